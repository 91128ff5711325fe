// Small IGES files written by the tests of the solid entities, and the
// operations the tests run on the models read from them with the solid
// protocol: checks, dumps, copies and the parameter records written back.
// The file form and the check keys are those of the curve and surface
// tests.
#ifndef IGESSolid_TestKit_HeaderFile
#define IGESSolid_TestKit_HeaderFile

#include "../IGESGeom/IGESGeom_TestKit.hxx"

#include <IGESSolid.hxx>

namespace IGESSolidTest {
using IGESGeomTest::entity;
using IGESGeomTest::Entity;
using IGESGeomTest::entityOf;
using IGESGeomTest::Has;
using IGESGeomTest::Keys;
using IGESGeomTest::ReadKeys;

inline Handle(IGESData_Protocol) protocol()
{
  IGESSolid::Init();
  return IGESSolid::Protocol();
}

// Reads theEntities through a file with the solid protocol.
inline Handle(IGESData_IGESModel) ReadFile(const std::vector<Entity>& theEntities)
{
  const Handle(IGESData_Protocol) aProtocol = protocol();
  const IGESTest::TempFile        aFile(IGESGeomTest::FileText(theEntities));
  Handle(IGESData_IGESModel)      aModel = new IGESData_IGESModel();
  if (IGESFile_Read(aFile.Name(), aModel, aProtocol) != 0)
    aModel.Nullify();
  return aModel;
}

// The check of entity theNum: its directory rules and its own checks.
inline Handle(Interface_Check) CheckOf(const Handle(IGESData_IGESModel)& theModel, const Standard_Integer theNum)
{
  Interface_CheckTool     aTool(theModel, protocol());
  Interface_ShareTool     aShares(theModel, protocol());
  Handle(Interface_Check) aCheck = new Interface_Check(theModel->Entity(theNum));
  aTool.FillCheck(theModel->Entity(theNum), aShares, aCheck);
  return aCheck;
}

// The own dump of theEnt at theLevel.
inline std::string DumpOf(const Handle(IGESData_IGESModel)&  theModel,
                          const Handle(IGESData_IGESEntity)& theEnt,
                          const Standard_Integer             theLevel)
{
  std::ostringstream        aStream;
  Handle(Message_Messenger) aMessenger = new Message_Messenger(aStream);
  IGESData_IGESDumper       aDumper(theModel, protocol());
  aDumper.OwnDump(theEnt, aMessenger, theLevel);
  return aStream.str();
}

// The parameter text of every entity of the written file, by directory
// number.
inline std::map<int, std::string> WrittenParams(const Handle(IGESData_IGESModel)& theModel)
{
  IGESData_IGESWriter aWriter(theModel);
  aWriter.SendModel(protocol());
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

// The form numbers of the directory entries of the written file, by
// directory number.
inline std::map<int, int> WrittenForms(const Handle(IGESData_IGESModel)& theModel)
{
  IGESData_IGESWriter aWriter(theModel);
  aWriter.SendModel(protocol());
  std::ostringstream aStream;
  aWriter.Print(aStream);
  std::map<int, int> aRes;
  std::istringstream aLines(aStream.str());
  std::string        aLine;
  while (std::getline(aLines, aLine))
  {
    // The second line of an entry holds the form number in columns 33-40.
    if (aLine.size() < 80 || aLine[72] != 'D')
      continue;
    const int aNum = std::stoi(aLine.substr(73, 7));
    if (aNum % 2 == 0)
      aRes[aNum - 1] = std::stoi(aLine.substr(32, 8));
  }
  return aRes;
}

// A copy of the whole model.
inline Handle(IGESData_IGESModel) CopyOf(const Handle(IGESData_IGESModel)& theModel)
{
  Handle(IGESData_IGESModel) aCopy = new IGESData_IGESModel();
  Interface_CopyTool         aTool(theModel, protocol());
  aTool.FillModel(aCopy);
  return aCopy;
}

// Written, read back and written again, a model gives the same records and
// the same forms.
inline void expectStableRecords(const Handle(IGESData_IGESModel)& theModel)
{
  const std::map<int, std::string> aFirst = WrittenParams(theModel);
  std::vector<Entity>              aBack;
  for (Standard_Integer i = 1; i <= theModel->NbEntities(); ++i)
  {
    const Handle(IGESData_IGESEntity) anEnt = theModel->Entity(i);
    Entity                            aRec  = entity(anEnt->TypeNumber(), anEnt->FormNumber(), aFirst.at(2 * i - 1));
    aRec.myStatus[1]                        = anEnt->SubordinateStatus();
    aBack.push_back(aRec);
  }
  const Handle(IGESData_IGESModel) aModel = ReadFile(aBack);
  ASSERT_FALSE(aModel.IsNull());
  EXPECT_EQ(aFirst, WrittenParams(aModel));
  EXPECT_EQ(WrittenForms(theModel), WrittenForms(aModel));
}
} // namespace IGESSolidTest

#endif
