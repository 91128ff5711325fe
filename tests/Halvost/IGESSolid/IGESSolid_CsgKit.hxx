// What the tests of the constructive solids and analytic surfaces use: the
// files of the curve and surface tests read, checked, dumped, copied and
// written back through the solid protocol, and the values of a written
// record.
#ifndef IGESSolid_CsgKit_HeaderFile
#define IGESSolid_CsgKit_HeaderFile

#include "../IGESGeom/IGESGeom_TestKit.hxx"

#include <IGESSolid.hxx>
#include <Standard_Failure.hxx>
#include <gp_Dir.hxx>

#include <cstdlib>

namespace IGESSolidCsgTest {
using IGESGeomTest::Entity;
using IGESGeomTest::entity;
using IGESGeomTest::entityOf;
using IGESGeomTest::Has;
using IGESGeomTest::Keys;

inline Handle(IGESData_IGESModel) ReadSolids(const std::vector<Entity>& theEntities)
{
  IGESSolid::Init();
  const IGESTest::TempFile   aFile(IGESGeomTest::FileText(theEntities));
  Handle(IGESData_IGESModel) aModel = new IGESData_IGESModel();
  if (IGESFile_Read(aFile.Name(), aModel, IGESSolid::Protocol()) != 0)
    aModel.Nullify();
  return aModel;
}

// The read fails (or warnings) of entity theNum.
inline std::vector<std::string>
ReadKeys(const Handle(IGESData_IGESModel)& theModel, const Standard_Integer theNum, const bool theWarnings = false)
{
  return Keys(theModel->Check(theNum, Standard_False), theWarnings);
}

// The own fails of entity theNum (its directory rules and OwnCheck).
// (their unformatted texts, keys for keyed messages; theFinal: as shown).
inline std::vector<std::string>
CheckFails(const Handle(IGESData_IGESModel)& theModel, const Standard_Integer theNum, const bool theFinal = false)
{
  IGESSolid::Init();
  Interface_CheckTool     aTool(theModel, IGESSolid::Protocol());
  Interface_ShareTool     aShares(theModel, IGESSolid::Protocol());
  Handle(Interface_Check) aCheck = new Interface_Check(theModel->Entity(theNum));
  aTool.FillCheck(theModel->Entity(theNum), aShares, aCheck);
  std::vector<std::string> aRes;
  for (Standard_Integer i = 1; i <= aCheck->NbFails(); ++i)
    aRes.push_back(aCheck->CFail(i, theFinal ? Standard_True : Standard_False));
  return aRes;
}

inline std::string Dump(const Handle(IGESData_IGESModel)& theModel, const Standard_Integer theNum, const int theLevel)
{
  IGESSolid::Init();
  std::ostringstream        aStream;
  Handle(Message_Messenger) aMessenger = new Message_Messenger(aStream);
  IGESData_IGESDumper       aDumper(theModel, IGESSolid::Protocol());
  aDumper.OwnDump(theModel->Entity(theNum), aMessenger, theLevel);
  return aStream.str();
}

// The parameter text of every entity, written from its values (the
// entities put in a new model, so that one read with fails is not written
// from its raw parameters), by entity number.
inline std::map<int, std::string> Written(const Handle(IGESData_IGESModel)& theModel)
{
  IGESSolid::Init();
  const Handle(IGESData_IGESModel) aBuilt = new IGESData_IGESModel();
  for (Standard_Integer i = 1; i <= theModel->NbEntities(); ++i)
    aBuilt->AddEntity(theModel->Entity(i));
  IGESData_IGESWriter aWriter(aBuilt);
  aWriter.SendModel(IGESSolid::Protocol());
  std::ostringstream aStream;
  aWriter.Print(aStream);
  std::map<int, std::string> aRes;
  std::istringstream         aLines(aStream.str());
  std::string                aLine;
  while (std::getline(aLines, aLine))
  {
    if (aLine.size() < 80 || aLine[72] != 'P')
      continue;
    std::string aData = aLine.substr(0, 64);
    aData.erase(aData.find_last_not_of(' ') + 1);
    aRes[(std::stoi(aLine.substr(65, 7)) + 1) / 2] += aData;
  }
  return aRes;
}

// The values of a written record after its type number, up to the
// additional pointers (theNb values).
inline std::vector<double> Values(const std::string& theRecord, const std::size_t theNb)
{
  std::vector<double> aRes;
  std::size_t         aPos = theRecord.find(',');
  while (aPos != std::string::npos && aRes.size() < theNb)
  {
    aRes.push_back(std::strtod(theRecord.c_str() + aPos + 1, nullptr));
    aPos = theRecord.find(',', aPos + 1);
  }
  return aRes;
}

inline Handle(IGESData_IGESModel) CopyOf(const Handle(IGESData_IGESModel)& theModel)
{
  IGESSolid::Init();
  Handle(IGESData_IGESModel) aCopy = new IGESData_IGESModel();
  Interface_CopyTool         aTool(theModel, IGESSolid::Protocol());
  aTool.FillModel(aCopy);
  return aCopy;
}

template <class T>
Standard_Handle<T> Get(const Handle(IGESData_IGESModel)& theModel, const Standard_Integer theNum = 1)
{
  return entityOf<T>(theModel, theNum);
}

inline void expectDir(const gp_XYZ& theExpected, const gp_Dir& theGot, const char* theWhat)
{
  IGESGeomTest::expectNear(theExpected, theGot.XYZ(), theWhat);
}

// The number of times theWhat occurs in theText.
inline int Count(const std::string& theText, const std::string& theWhat)
{
  int aNb = 0;
  for (std::size_t aPos = theText.find(theWhat); aPos != std::string::npos; aPos = theText.find(theWhat, aPos + 1))
    ++aNb;
  return aNb;
}

// A translation by (1, 2, 3) and a quarter turn about Z followed by a
// translation by (5, 0, 0), as transformation matrices (type 124).
const char* const THE_SHIFT = "124,1.,0.,0.,1.,0.,1.,0.,2.,0.,0.,1.,3.;";
const char* const THE_TURN  = "124,0.,-1.,0.,5.,1.,0.,0.,0.,0.,0.,1.,0.;";
} // namespace IGESSolidCsgTest

#endif
