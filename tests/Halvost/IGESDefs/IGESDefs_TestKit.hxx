// The test kit of the definition entities: the small files of the curve and
// surface tests, read and written with the definition protocol.
#ifndef IGESDefs_TestKit_HeaderFile
#define IGESDefs_TestKit_HeaderFile

#include "../IGESGeom/IGESGeom_TestKit.hxx"

#include <IGESDefs.hxx>

namespace IGESDefsTest {
using namespace IGESGeomTest;

// The package protocol, registered.
inline Handle(IGESData_Protocol) DefsProtocol()
{
  IGESDefs::Init();
  return IGESDefs::Protocol();
}

inline Handle(IGESData_IGESModel) ReadDefs(const std::vector<Entity>& theEntities)
{
  return Read(theEntities, DefsProtocol());
}

// Reads theEntities with a pointer to the directory number theStructures[n]
// (0 for none) in the Structure field of entity n + 1.
inline Handle(IGESData_IGESModel) ReadWithStructures(const std::vector<Entity>& theEntities,
                                                     const std::vector<int>&    theStructures)
{
  std::vector<IGESTest::Entity> aRecs;
  for (std::size_t i = 0; i < theEntities.size(); ++i)
  {
    IGESTest::Entity aRec;
    aRec.myDir.myType      = theEntities[i].myType;
    aRec.myDir.myForm      = theEntities[i].myForm;
    aRec.myDir.myStructure = i < theStructures.size() ? -theStructures[i] : 0;
    aRec.myParams          = theEntities[i].myParams;
    aRecs.push_back(aRec);
  }
  const IGESTest::TempFile aFile(
    IGESTest::Join(IGESTest::FileRecords({"QVR definition test file"}, IGESTest::GlobalText(), aRecs)));
  Handle(IGESData_IGESModel) aModel = new IGESData_IGESModel();
  if (IGESFile_Read(aFile.Name(), aModel, DefsProtocol()) != 0)
    aModel.Nullify();
  return aModel;
}

inline std::map<int, std::string> Written(const Handle(IGESData_IGESModel)& theModel)
{
  return WrittenParams(theModel, DefsProtocol());
}

inline Handle(Interface_Check) CheckDefs(const Handle(IGESData_IGESModel)& theModel, const Standard_Integer theNum)
{
  return CheckOf(theModel, theNum, DefsProtocol());
}

inline std::string DumpDefs(const Handle(IGESData_IGESModel)& theModel, const Standard_Integer theNum,
                            const Standard_Integer theLevel)
{
  return DumpOf(theModel, theModel->Entity(theNum), theLevel, DefsProtocol());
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
  const Handle(IGESData_IGESModel) aCopy = CopyOf(theModel, DefsProtocol());
  ASSERT_EQ(theModel->NbEntities(), aCopy->NbEntities());
  EXPECT_EQ(Written(theModel), Written(aCopy));
}
} // namespace IGESDefsTest

#endif
