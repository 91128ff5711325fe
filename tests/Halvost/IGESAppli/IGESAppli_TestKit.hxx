// The test kit of the application entities: the small files of the curve
// and surface tests, read, written, checked, copied and dumped with the
// application protocol.
#ifndef IGESAppli_TestKit_HeaderFile
#define IGESAppli_TestKit_HeaderFile

#include "../IGESGeom/IGESGeom_TestKit.hxx"

#include <IGESAppli.hxx>

namespace IGESAppliTest {
using namespace IGESGeomTest;

// The package protocol, registered.
inline Handle(IGESData_Protocol) AppliProtocol()
{
  IGESAppli::Init();
  return IGESAppli::Protocol();
}

inline Handle(IGESData_IGESModel) ReadAppli(const std::vector<Entity>& theEntities)
{
  return Read(theEntities, AppliProtocol());
}

// Reads records given with every directory field (subscripts, use flags).
inline Handle(IGESData_IGESModel) ReadRecords(const std::vector<IGESTest::Entity>& theRecords)
{
  const IGESTest::TempFile aFile(
    IGESTest::Join(IGESTest::FileRecords({"QVR application test file"}, IGESTest::GlobalText(), theRecords)));
  Handle(IGESData_IGESModel) aModel = new IGESData_IGESModel();
  if (IGESFile_Read(aFile.Name(), aModel, AppliProtocol()) != 0)
    aModel.Nullify();
  return aModel;
}

// A record of the type and form with its parameters.
inline IGESTest::Entity record(const int theType, const int theForm, const std::string& theParams)
{
  IGESTest::Entity aRec;
  aRec.myDir.myType = theType;
  aRec.myDir.myForm = theForm;
  aRec.myParams     = theParams;
  return aRec;
}

inline std::map<int, std::string> Written(const Handle(IGESData_IGESModel)& theModel)
{
  return WrittenParams(theModel, AppliProtocol());
}

inline Handle(Interface_Check) CheckAppli(const Handle(IGESData_IGESModel)& theModel, const Standard_Integer theNum)
{
  return CheckOf(theModel, theNum, AppliProtocol());
}

inline std::string DumpAppli(const Handle(IGESData_IGESModel)& theModel,
                             const Standard_Integer            theNum,
                             const Standard_Integer            theLevel)
{
  return DumpOf(theModel, theModel->Entity(theNum), theLevel, AppliProtocol());
}

inline Handle(IGESData_IGESModel) CopyAppli(const Handle(IGESData_IGESModel)& theModel)
{
  return CopyOf(theModel, AppliProtocol());
}

// Whether one of theKeys contains thePart.
inline bool Contains(const std::vector<std::string>& theKeys, const std::string& thePart)
{
  for (const std::string& aKey : theKeys)
    if (aKey.find(thePart) != std::string::npos)
      return true;
  return false;
}

// A model of the same entities without their read checks: the writer
// and the copier then use the entities themselves, not the records of the
// entities that failed to read.
inline Handle(IGESData_IGESModel) Fresh(const Handle(IGESData_IGESModel)& theModel)
{
  const Handle(IGESData_IGESModel) aFresh = new IGESData_IGESModel();
  for (Standard_Integer i = 1; i <= theModel->NbEntities(); ++i)
    aFresh->AddEntity(theModel->Entity(i));
  return aFresh;
}

// A copy of the model writes the records of the model.
inline void expectCopyWritesAlike(const Handle(IGESData_IGESModel)& theModel)
{
  const Handle(IGESData_IGESModel) aCopy = CopyAppli(theModel);
  ASSERT_EQ(theModel->NbEntities(), aCopy->NbEntities());
  EXPECT_EQ(Written(theModel), Written(aCopy));
}
} // namespace IGESAppliTest

#endif
