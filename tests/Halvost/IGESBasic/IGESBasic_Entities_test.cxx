// Every entity type of the package read from a small file (every form),
// checked, copied and written back to the same records.
#include "IGESBasic_TestKit.hxx"

#include <IGESBasic_AssocGroupType.hxx>
#include <IGESBasic_ExternalRefFile.hxx>
#include <IGESBasic_ExternalRefFileIndex.hxx>
#include <IGESBasic_ExternalRefFileName.hxx>
#include <IGESBasic_ExternalRefLibName.hxx>
#include <IGESBasic_ExternalRefName.hxx>
#include <IGESBasic_ExternalReferenceFile.hxx>
#include <IGESBasic_GroupWithoutBackP.hxx>
#include <IGESBasic_Hierarchy.hxx>
#include <IGESBasic_Name.hxx>
#include <IGESBasic_OrderedGroup.hxx>
#include <IGESBasic_OrderedGroupWithoutBackP.hxx>
#include <IGESBasic_SingleParent.hxx>
#include <IGESBasic_SingularSubfigure.hxx>
#include <IGESBasic_SubfigureDef.hxx>

#include <gtest/gtest.h>

#include <functional>

using namespace IGESBasicTest;

namespace
{
// The model is passed beside the entity because references are checked by their number in that
// model. The same function runs on the model read and on its copy, so it can't rely on object
// identity.
typedef std::function<void(const Handle(IGESData_IGESModel)&, const Handle(IGESData_IGESEntity)&)> Verify;

// One file and what is expected of it. Record n of myFile becomes entity n of the model and is
// pointed to by its directory number 2n-1: the pointers 3, 5 and 7 in the parameters name entities
// 2, 3 and 4.
struct FileCase
{
  // Compared with the dynamic type name, so the class must match exactly; a base class or a
  // derived one fails the row.
  const char*      myClass;
  std::vector<Ent> myFile; // the entity of the case first
  // Dereferences its cast at once, so the class it casts to must fit myClass.
  Verify           myVerify;
};

// A member of the lists: an entity of the package, so that its copy is
// made by the package too.
const Ent THE_POINT = {406, 15, "406,1,1HP;"};

// A missing text reads as "<null>", which keeps it apart from an empty text and turns it into a
// failed comparison rather than a null access.
std::string text(const Handle(TCollection_HAsciiString)& theText)
{
  return theText.IsNull() ? "<null>" : theText->ToCString();
}

// The members of a list given by theEnt(i), as model numbers.
std::vector<int> numbers(const Handle(IGESData_IGESModel)& theModel,
                         const int                          theNb,
                         const std::function<Handle(IGESData_IGESEntity)(int)>& theEnt)
{
  std::vector<int> aRes;
  // The lists of the package count from 1 up to and including theNb. A count of 0 gives an empty
  // vector.
  for (int i = 1; i <= theNb; ++i)
    aRes.push_back(theModel->Number(theEnt(i)));
  return aRes;
}

// DownCast gives a null handle when the entity is of another class, and the verifiers below use
// the result without testing it.
template <class T>
Standard_Handle<T> as(const Handle(IGESData_IGESEntity)& theEnt)
{
  return Standard_Handle<T>::DownCast(theEnt);
}

// The parameter texts serve as input and as expected output, so a new row has to be spelled the
// way the writer spells it: reals as "1." and "2.5", texts with their length, no spaces.
std::vector<FileCase> cases()
{
  // Shared by the four group classes, which works because they all cast to IGESBasic_Group. In
  // "402,3,3,5,3;" the first 3 is the count and the pointers 3, 5, 3 are the entities 2, 3, 2.
  const auto aGroupVerify = [](const Handle(IGESData_IGESModel)& theModel, const Handle(IGESData_IGESEntity)& theEnt) {
    const Handle(IGESBasic_Group) aGroup = as<IGESBasic_Group>(theEnt);
    // The same member twice stays twice.
    EXPECT_EQ((std::vector<int>{2, 3, 2}),
              numbers(theModel, aGroup->NbEntities(), [&](int i) { return aGroup->Entity(i); }));
  };
  return {
    {"IGESBasic_AssocGroupType",
     {{406, 23, "406,2,12,5HGROUP;"}},
     [](const Handle(IGESData_IGESModel)&, const Handle(IGESData_IGESEntity)& theEnt) {
       const Handle(IGESBasic_AssocGroupType) anEnt = as<IGESBasic_AssocGroupType>(theEnt);
       EXPECT_EQ(2, anEnt->NbData());
       EXPECT_EQ(12, anEnt->AssocType());
       // 5HGROUP is a Hollerith text: the 5 counts the characters after the H, and neither is part
       // of the value.
       EXPECT_EQ("GROUP", text(anEnt->Name()));
     }},
    {"IGESBasic_ExternalRefFile",
     {{416, 1, "416,8Hpart.igs;"}},
     [](const Handle(IGESData_IGESModel)&, const Handle(IGESData_IGESEntity)& theEnt) {
       EXPECT_EQ("part.igs", text(as<IGESBasic_ExternalRefFile>(theEnt)->FileId()));
     }},
    {"IGESBasic_ExternalRefFileIndex",
     {{402, 12, "402,2,4HBOLT,3,3HNUT,5;"}, THE_POINT, THE_POINT},
     [](const Handle(IGESData_IGESModel)& theModel, const Handle(IGESData_IGESEntity)& theEnt) {
       const Handle(IGESBasic_ExternalRefFileIndex) anEnt = as<IGESBasic_ExternalRefFileIndex>(theEnt);
       // ASSERT here leaves only this lambda, before an index beyond the list is used; the test
       // goes on with its next step.
       ASSERT_EQ(2, anEnt->NbEntries());
       EXPECT_EQ("BOLT", text(anEnt->Name(1)));
       EXPECT_EQ("NUT", text(anEnt->Name(2)));
       // Names and pointers alternate in the record: BOLT goes with pointer 3, entity 2, and NUT
       // with pointer 5, entity 3. A reader that lost the step of two would mix them up.
       EXPECT_EQ((std::vector<int>{2, 3}), numbers(theModel, 2, [&](int i) { return anEnt->Entity(i); }));
     }},
    {"IGESBasic_ExternalRefFileName",
     {{416, 0, "416,8Hpart.igs,4HBOLT;"}},
     [](const Handle(IGESData_IGESModel)&, const Handle(IGESData_IGESEntity)& theEnt) {
       const Handle(IGESBasic_ExternalRefFileName) anEnt = as<IGESBasic_ExternalRefFileName>(theEnt);
       EXPECT_EQ("part.igs", text(anEnt->FileId()));
       EXPECT_EQ("BOLT", text(anEnt->ReferenceName()));
       // Form 0 and form 2 share this class and the same parameters, so the form has to be stored
       // in the entity. This row and the next one differ in nothing else.
       EXPECT_EQ(0, anEnt->FormNumber());
     }},
    {"IGESBasic_ExternalRefFileName",
     {{416, 2, "416,8Hpart.igs,4HBOLT;"}},
     [](const Handle(IGESData_IGESModel)&, const Handle(IGESData_IGESEntity)& theEnt) {
       EXPECT_EQ(2, theEnt->FormNumber());
     }},
    {"IGESBasic_ExternalRefLibName",
     {{416, 4, "416,5HSTDLB,4HBOLT;"}},
     [](const Handle(IGESData_IGESModel)&, const Handle(IGESData_IGESEntity)& theEnt) {
       const Handle(IGESBasic_ExternalRefLibName) anEnt = as<IGESBasic_ExternalRefLibName>(theEnt);
       // The record has the same shape as that of a file name reference, two texts in a row. Form
       // 4 alone makes the first of them a library name.
       EXPECT_EQ("STDLB", text(anEnt->LibraryName()));
       EXPECT_EQ("BOLT", text(anEnt->ReferenceName()));
     }},
    {"IGESBasic_ExternalRefName",
     {{416, 3, "416,4HBOLT;"}},
     [](const Handle(IGESData_IGESModel)&, const Handle(IGESData_IGESEntity)& theEnt) {
       // As with form 1, the record is a single text, so nothing but form 3 tells that it is a
       // reference name and not a file.
       EXPECT_EQ("BOLT", text(as<IGESBasic_ExternalRefName>(theEnt)->ReferenceName()));
     }},
    {"IGESBasic_ExternalReferenceFile",
     {{406, 12, "406,3,5Ha.igs,5Hb.igs,5Hc.igs;"}},
     [](const Handle(IGESData_IGESModel)&, const Handle(IGESData_IGESEntity)& theEnt) {
       const Handle(IGESBasic_ExternalReferenceFile) anEnt = as<IGESBasic_ExternalReferenceFile>(theEnt);
       ASSERT_EQ(3, anEnt->NbListEntries());
       EXPECT_EQ("a.igs", text(anEnt->Name(1)));
       EXPECT_EQ("c.igs", text(anEnt->Name(3)));
     }},
    {"IGESBasic_Group", {{402, 1, "402,3,3,5,3;"}, THE_POINT, THE_POINT}, aGroupVerify},
    {"IGESBasic_GroupWithoutBackP", {{402, 7, "402,3,3,5,3;"}, THE_POINT, THE_POINT}, aGroupVerify},
    {"IGESBasic_OrderedGroup", {{402, 14, "402,3,3,5,3;"}, THE_POINT, THE_POINT}, aGroupVerify},
    {"IGESBasic_OrderedGroupWithoutBackP", {{402, 15, "402,3,3,5,3;"}, THE_POINT, THE_POINT}, aGroupVerify},
    {"IGESBasic_Hierarchy",
     {{406, 10, "406,6,0,1,0,1,0,1;"}},
     [](const Handle(IGESData_IGESModel)&, const Handle(IGESData_IGESEntity)& theEnt) {
       const Handle(IGESBasic_Hierarchy) anEnt = as<IGESBasic_Hierarchy>(theEnt);
       // The first 6 is the count of values, followed by six switches. They alternate between 0
       // and 1, so that two neighbours exchanged by the reader would show.
       EXPECT_EQ((std::vector<int>{6, 0, 1, 0, 1, 0, 1}),
                 (std::vector<int>{anEnt->NbPropertyValues(), anEnt->NewLineFont(), anEnt->NewView(),
                                   anEnt->NewEntityLevel(), anEnt->NewBlankStatus(), anEnt->NewLineWeight(),
                                   anEnt->NewColorNum()}));
     }},
    {"IGESBasic_Name",
     {{406, 15, "406,1,4HNAME;"}},
     [](const Handle(IGESData_IGESModel)&, const Handle(IGESData_IGESEntity)& theEnt) {
       const Handle(IGESBasic_Name) anEnt = as<IGESBasic_Name>(theEnt);
       EXPECT_EQ(1, anEnt->NbPropertyValues());
       EXPECT_EQ("NAME", text(anEnt->Value()));
     }},
    {"IGESBasic_SingleParent",
     {{402, 9, "402,1,2,3,5,7;"}, THE_POINT, THE_POINT, THE_POINT},
     [](const Handle(IGESData_IGESModel)& theModel, const Handle(IGESData_IGESEntity)& theEnt) {
       // Both counts come before any pointer: 1 parent, 2 children, then the parent 3 (entity 2)
       // and the children 5 and 7 (entities 3 and 4).
       const Handle(IGESBasic_SingleParent) anEnt = as<IGESBasic_SingleParent>(theEnt);
       EXPECT_EQ(1, anEnt->NbParentEntities());
       EXPECT_EQ(2, theModel->Number(anEnt->SingleParent()));
       EXPECT_EQ((std::vector<int>{3, 4}), numbers(theModel, anEnt->NbChildren(), [&](int i) { return anEnt->Child(i); }));
     }},
    {"IGESBasic_SingularSubfigure",
     {{408, 0, "408,3,1.,2.5,-3.,2.;"}, {308, 0, "308,1,3HSUB,1,5;"}, THE_POINT},
     [](const Handle(IGESData_IGESModel)& theModel, const Handle(IGESData_IGESEntity)& theEnt) {
       // The references form a chain here: this entity names the definition, entity 2, and the
       // definition in turn names entity 3 by its pointer 5. Reading, copying and writing have to
       // follow both steps.
       const Handle(IGESBasic_SingularSubfigure) anEnt = as<IGESBasic_SingularSubfigure>(theEnt);
       EXPECT_EQ(2, theModel->Number(anEnt->Subfigure()));
       // Exact comparison of reals holds because 1, 2.5, -3 and 2 have exact binary values. A row
       // using a value such as 0.1 would depend on the rounding of the reader.
       EXPECT_EQ(1.0, anEnt->Translation().X());
       EXPECT_EQ(2.5, anEnt->Translation().Y());
       EXPECT_EQ(-3.0, anEnt->Translation().Z());
       EXPECT_TRUE(anEnt->HasScaleFactor());
       EXPECT_EQ(2.0, anEnt->ScaleFactor());
     }},
    {"IGESBasic_SingularSubfigure",
     {{408, 0, "408,3,0.,0.,0.,1.;"}, {308, 0, "308,0,,0;"}},
     [](const Handle(IGESData_IGESModel)&, const Handle(IGESData_IGESEntity)& theEnt) {
       // A scale of 1.0 given in the file is kept as given.
       EXPECT_TRUE(as<IGESBasic_SingularSubfigure>(theEnt)->HasScaleFactor());
     }},
    {"IGESBasic_SubfigureDef",
     {{308, 0, "308,1,3HSUB,2,3,5;"}, THE_POINT, THE_POINT},
     [](const Handle(IGESData_IGESModel)& theModel, const Handle(IGESData_IGESEntity)& theEnt) {
       // In "308,1,3HSUB,2,3,5;" the depth 1 and the name come first, then the count 2 and the
       // pointers 3 and 5, which are entities 2 and 3.
       const Handle(IGESBasic_SubfigureDef) anEnt = as<IGESBasic_SubfigureDef>(theEnt);
       EXPECT_EQ(1, anEnt->Depth());
       EXPECT_EQ("SUB", text(anEnt->Name()));
       EXPECT_EQ((std::vector<int>{2, 3}),
                 numbers(theModel, anEnt->NbEntities(), [&](int i) { return anEnt->AssociatedEntity(i); }));
     }},
  };
}

// Parameters of the records in file order, which is also the order of the model, so that the
// result can be compared as a whole with what is written.
std::vector<std::string> paramsOf(const std::vector<Ent>& theFile)
{
  std::vector<std::string> aRes;
  for (const Ent& anEnt : theFile)
    aRes.push_back(anEnt.myParams);
  return aRes;
}
} // namespace

// Each row goes through reading, checking, writing and copying, and the copy then passes the same
// verifier and is written again. A failed ASSERT ends the whole test, and the rows after it aren't
// run.
TEST(IGESBasic_Entities, ReadCheckCopyAndWriteBack)
{
  for (const FileCase& aCase : cases())
  {
    // Traced by the parameters and not by the class, since several rows can share one class.
    SCOPED_TRACE(aCase.myFile.front().myParams);
    const Handle(IGESData_IGESModel) aModel = Read(aCase.myFile);
    ASSERT_FALSE(aModel.IsNull());
    // Comes before Entity(1) is asked for: an empty model has no such entity. It also shows that
    // the referenced records were loaded.
    ASSERT_EQ(static_cast<int>(aCase.myFile.size()), aModel->NbEntities());
    const Handle(IGESData_IGESEntity) anEnt = aModel->Entity(1);
    EXPECT_STREQ(aCase.myClass, anEnt->DynamicType()->Name());
    EXPECT_EQ(aCase.myFile.front().myType, anEnt->TypeNumber());
    EXPECT_EQ(aCase.myFile.front().myForm, anEnt->FormNumber());
    // The messages kept by the model from the reading of entity 1. Both texts are joined, so an
    // empty result means neither a fail nor a warning.
    EXPECT_EQ("", Fails(aModel->Check(1)) + Warnings(aModel->Check(1)));
    // The parameters end where the file says: nothing taken as pointers.
    EXPECT_FALSE(anEnt->ArePresentAssociativities());
    EXPECT_FALSE(anEnt->ArePresentProperties());
    aCase.myVerify(aModel, anEnt);
    // Unlike the messages looked at above, this check is run on the entity as it now stands, after
    // the reading.
    EXPECT_EQ("", Fails(Check(aModel, anEnt)) + Warnings(Check(aModel, anEnt)));
    // The referenced records are compared too, so a change in their order or pointers fails as
    // well.
    EXPECT_EQ(paramsOf(aCase.myFile), WrittenParams(aModel));

    // The copy holds copies of the referenced entities, in the same places.
    Interface_CopyTool               aTC(aModel, IGESBasic::Protocol());
    // Starts empty; FillModel puts the copied entities in it. The tool gets the protocol of the
    // package because it is through the protocol that it finds the module able to copy its
    // classes.
    const Handle(IGESData_IGESModel) aCopy = new IGESData_IGESModel();
    aTC.FillModel(aCopy);
    ASSERT_EQ(aModel->NbEntities(), aCopy->NbEntities());
    const Handle(IGESData_IGESEntity) aCopied = aCopy->Entity(1);
    // Handles compare by address: the copy must be another object, while its type descriptor,
    // compared next, is the same one for both.
    EXPECT_NE(anEnt, aCopied);
    EXPECT_EQ(anEnt->DynamicType(), aCopied->DynamicType());
    // The form is data of the entity and doesn't follow from the class, as the two rows of
    // IGESBasic_ExternalRefFileName show, so the copy has to carry it over.
    EXPECT_EQ(anEnt->FormNumber(), aCopied->FormNumber());
    // The members are numbered in the copied model this time. A member still pointing to an entity
    // of the first model isn't found there, and its number would not match.
    aCase.myVerify(aCopy, aCopied);
    EXPECT_EQ(paramsOf(aCase.myFile), WrittenParams(aCopy));
  }
}
