// Small IGES files written by the tests of the curve and surface entities,
// and the operations the tests run on the models read from them: checks,
// dumps, copies and the parameter records written back.
#ifndef IGESGeom_TestKit_HeaderFile
#define IGESGeom_TestKit_HeaderFile

#include "../IGESFile/IGESFile_TestFile.hxx"

#include <IGESData_IGESDumper.hxx>
#include <IGESData_IGESModel.hxx>
#include <IGESData_IGESWriter.hxx>
#include <IGESData_TransfEntity.hxx>
#include <IGESFile_Read.hxx>
#include <IGESGeom.hxx>
#include <Interface_Check.hxx>
#include <Interface_CheckTool.hxx>
#include <Interface_CopyTool.hxx>
#include <Interface_ShareTool.hxx>
#include <Message_Messenger.hxx>
#include <gp_XYZ.hxx>

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace IGESGeomTest {
// One entity of a file: the directory fields that matter here and the
// parameter text (type number first, ending with ";").
struct Entity
{
  int         myType = 0;
  int         myForm = 0;
  std::string myParams;
  int         myFont      = 0; // line font field
  int         myStatus[4] = {0, 0, 0, 0};
  int         myTransf    = 0; // directory pointer of a transformation
};

// The text of a whole file holding theEntities in order (entity n has the
// directory number 2n - 1).
inline std::string FileText(const std::vector<Entity>& theEntities)
{
  std::vector<IGESTest::Entity> aRecs;
  for (const Entity& anEnt : theEntities)
  {
    IGESTest::Entity aRec;
    aRec.myDir.myType   = anEnt.myType;
    aRec.myDir.myForm   = anEnt.myForm;
    aRec.myDir.myFont   = anEnt.myFont;
    aRec.myDir.myTransf = anEnt.myTransf;
    aRec.myDir.myBlank  = anEnt.myStatus[0];
    aRec.myDir.mySub    = anEnt.myStatus[1];
    aRec.myDir.myUse    = anEnt.myStatus[2];
    aRec.myDir.myHier   = anEnt.myStatus[3];
    aRec.myParams       = anEnt.myParams;
    aRecs.push_back(aRec);
  }
  return IGESTest::Join(IGESTest::FileRecords({"QVR geometry test file"}, IGESTest::GlobalText(), aRecs));
}

// The protocol of the package, registered.  Each operation below takes the
// protocol to work with, this one by default (the packages that rest on
// this one pass their own).
inline Handle(IGESData_Protocol) GeomProtocol()
{
  IGESGeom::Init();
  return IGESGeom::Protocol();
}

// Reads theEntities through a file with the protocol.
inline Handle(IGESData_IGESModel) Read(const std::vector<Entity>&       theEntities,
                                       const Handle(IGESData_Protocol)& theProtocol = GeomProtocol())
{
  const IGESTest::TempFile   aFile(FileText(theEntities));
  Handle(IGESData_IGESModel) aModel  = new IGESData_IGESModel();
  const Standard_Integer     aStatus = IGESFile_Read(aFile.Name(), aModel, theProtocol);
  if (aStatus != 0)
    aModel.Nullify();
  return aModel;
}

// The message keys (or literal texts) of the fails, or warnings, of a check.
inline std::vector<std::string> Keys(const Handle(Interface_Check)& theCheck, const bool theWarnings = false)
{
  std::vector<std::string> aRes;
  if (theCheck.IsNull())
    return aRes;
  const Standard_Integer aNb = theWarnings ? theCheck->NbWarnings() : theCheck->NbFails();
  for (Standard_Integer i = 1; i <= aNb; ++i)
    aRes.push_back(theWarnings ? theCheck->CWarning(i, Standard_False) : theCheck->CFail(i, Standard_False));
  return aRes;
}

// The keys of the reading fails (or warnings) of entity theNum.
inline std::vector<std::string>
ReadKeys(const Handle(IGESData_IGESModel)& theModel, const Standard_Integer theNum, const bool theWarnings = false)
{
  return Keys(theModel->Check(theNum, Standard_False), theWarnings);
}

// Whether theKeys holds theKey.
inline bool Has(const std::vector<std::string>& theKeys, const std::string& theKey)
{
  for (const std::string& aKey : theKeys)
    if (aKey == theKey)
      return true;
  return false;
}

// The check of entity theNum: its directory rules and its own checks.
inline Handle(Interface_Check) CheckOf(const Handle(IGESData_IGESModel)& theModel,
                                       const Standard_Integer            theNum,
                                       const Handle(IGESData_Protocol)&  theProtocol = GeomProtocol())
{
  Interface_CheckTool     aTool(theModel, theProtocol);
  Interface_ShareTool     aShares(theModel, theProtocol);
  Handle(Interface_Check) aCheck = new Interface_Check(theModel->Entity(theNum));
  aTool.FillCheck(theModel->Entity(theNum), aShares, aCheck);
  return aCheck;
}

// The own dump of theEnt at theLevel.
inline std::string DumpOf(const Handle(IGESData_IGESModel)&  theModel,
                          const Handle(IGESData_IGESEntity)& theEnt,
                          const Standard_Integer             theLevel,
                          const Handle(IGESData_Protocol)&   theProtocol = GeomProtocol())
{
  std::ostringstream        aStream;
  Handle(Message_Messenger) aMessenger = new Message_Messenger(aStream);
  IGESData_IGESDumper       aDumper(theModel, theProtocol);
  aDumper.OwnDump(theEnt, aMessenger, theLevel);
  return aStream.str();
}

// The parameter text of every entity of the written file, by directory
// number: the data columns of its records joined, trailing blanks removed.
inline std::map<int, std::string> WrittenParams(const Handle(IGESData_IGESModel)& theModel,
                                                const Handle(IGESData_Protocol)&  theProtocol = GeomProtocol())
{
  IGESData_IGESWriter aWriter(theModel);
  aWriter.SendModel(theProtocol);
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
    aRes[std::stoi(aLine.substr(65, 7))] += aData;
  }
  return aRes;
}

// A copy of the whole model.
inline Handle(IGESData_IGESModel) CopyOf(const Handle(IGESData_IGESModel)& theModel,
                                         const Handle(IGESData_Protocol)&  theProtocol = GeomProtocol())
{
  Handle(IGESData_IGESModel) aCopy = new IGESData_IGESModel();
  Interface_CopyTool         aTool(theModel, theProtocol);
  aTool.FillModel(aCopy);
  return aCopy;
}

// An entity of the given type, form, parameters and transformation.
inline Entity entity(const int theType, const int theForm, const std::string& theParams, const int theTransf = 0)
{
  Entity anEnt;
  anEnt.myType   = theType;
  anEnt.myForm   = theForm;
  anEnt.myParams = theParams;
  anEnt.myTransf = theTransf;
  return anEnt;
}

// Entity theNum of the model as a T (null for another class).
template <class T>
inline Standard_Handle<T> entityOf(const Handle(IGESData_IGESModel)& theModel, const Standard_Integer theNum)
{
  return Standard_Handle<T>::DownCast(theModel->Value(theNum));
}

inline void expectNear(const gp_XYZ& theExpected, const gp_XYZ& theGot, const char* theWhat)
{
  EXPECT_NEAR(theExpected.X(), theGot.X(), 1e-12) << theWhat;
  EXPECT_NEAR(theExpected.Y(), theGot.Y(), 1e-12) << theWhat;
  EXPECT_NEAR(theExpected.Z(), theGot.Z(), 1e-12) << theWhat;
}

// Written, read back and written again, a model gives the same records.
inline void expectStableRecords(const Handle(IGESData_IGESModel)& theModel,
                                const Handle(IGESData_Protocol)&  theProtocol = GeomProtocol())
{
  const std::map<int, std::string> aFirst = WrittenParams(theModel, theProtocol);
  std::vector<Entity>              aBack;
  for (Standard_Integer i = 1; i <= theModel->NbEntities(); ++i)
  {
    const Handle(IGESData_IGESEntity) anEnt = theModel->Entity(i);
    Entity                            aRec  = entity(anEnt->TypeNumber(), anEnt->FormNumber(), aFirst.at(2 * i - 1));
    aRec.myFont                             = anEnt->RankLineFont();
    if (anEnt->HasTransf())
      aRec.myTransf = 2 * theModel->Number(anEnt->Transf()) - 1;
    aBack.push_back(aRec);
  }
  const Handle(IGESData_IGESModel) aModel = Read(aBack, theProtocol);
  ASSERT_FALSE(aModel.IsNull());
  EXPECT_EQ(aFirst, WrittenParams(aModel, theProtocol));
}
} // namespace IGESGeomTest

#endif
