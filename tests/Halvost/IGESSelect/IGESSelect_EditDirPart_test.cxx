// The directory-part editor loads, keeps in step and writes back the
// directory entry of an entity of a small model.
#include "IGESSelect_SelectKit.hxx"

#include <IFSelect_EditForm.hxx>
#include <IFSelect_IntParam.hxx>
#include <IGESGeom_TransformationMatrix.hxx>
#include <IGESGraph_DefinitionLevel.hxx>
#include <IGESGraph_LineFontDefPattern.hxx>
#include <IGESSelect_EditDirPart.hxx>

#include <gtest/gtest.h>

#include <string>

using namespace IGESSelectTest;

namespace
{
// Entity 1 (label "D1") is edited; 2 ("D3") a line font, 3 ("D5") a level
// list, 4 ("D7") a transformation, 5 ("D9") another line.
struct Model
{
  Handle(IGESData_IGESModel)            myModel = new IGESData_IGESModel();
  Ent                                   myEnt   = typed(110);
  Handle(IGESGraph_LineFontDefPattern)  myFont  = new IGESGraph_LineFontDefPattern();
  Handle(IGESGraph_DefinitionLevel)     myLevels = new IGESGraph_DefinitionLevel();
  Handle(IGESGeom_TransformationMatrix) myTransf = new IGESGeom_TransformationMatrix();
  Ent                                   myOther  = typed(110);
  Handle(IGESSelect_EditDirPart)        myEditor = new IGESSelect_EditDirPart();
  Handle(IFSelect_EditForm)             myForm;

  Model()
  {
    for (const Ent& anEnt : {myEnt, Ent(myFont), Ent(myLevels), Ent(myTransf), myOther})
      myModel->AddEntity(anEnt);
    myEnt->InitLineFont(myFont);
    myEnt->InitLevel(myLevels);
    myEnt->InitTransf(myTransf);
    myEnt->InitStatus(1, 2, 3, 1);
    myEnt->SetLabel(new TCollection_HAsciiString("BOLT"), 7);
    myForm = myEditor->Form(Standard_False);
    EXPECT_TRUE(myForm->LoadData(myEnt, myModel));
  }

  std::string edited(const int theNum) const
  {
    const Handle(TCollection_HAsciiString) aText = myForm->EditedValue(theNum);
    return aText.IsNull() ? "<null>" : aText->ToCString();
  }
  bool modify(const int theNum, const char* theText, const bool theEnforce = false)
  {
    return myForm->Modify(theNum,
                          theText ? new TCollection_HAsciiString(theText) : Handle(TCollection_HAsciiString)(),
                          theEnforce);
  }
  bool apply() { return myForm->ApplyData(myEnt, myModel); }
};
} // namespace

TEST(IGESSelect_EditDirPart, LoadsTheDirectoryEntry)
{
  Model m;
  const std::pair<int, const char*> aLoaded[] = {
    {1, "110"}, {2, "0"},  {3, "<null>"}, {4, "Entity"}, {5, "-1"}, {6, "D3"},  {7, "List"}, {8, "-1"},
    {9, "D5"},  {10, "None"}, {11, "<null>"}, {12, "D7"}, {14, "1"}, {15, "2"}, {16, "3"},    {17, "1"},
    {19, "Void"}, {20, "0"}, {21, "<null>"}, {22, "BOLT"}, {23, "7"}};
  for (const auto& aField : aLoaded)
    EXPECT_EQ(aField.second, m.edited(aField.first)) << "field " << aField.first;
  EXPECT_STREQ("D4:LineFont", m.myEditor->Name(4, Standard_True));
  EXPECT_STREQ("Subscript Number", m.myEditor->Name(23));
  EXPECT_STREQ("IGES Header", m.myEditor->Label().ToCString());

  // Neither a non-IGES entity nor a non-IGES model is loaded or changed.
  Handle(IFSelect_EditForm) aForm = m.myEditor->Form(Standard_False);
  EXPECT_FALSE(aForm->LoadData(new IFSelect_IntParam(), m.myModel));
  EXPECT_FALSE(m.myEditor->Apply(m.myForm, m.myEnt, Handle(Interface_InterfaceModel)()));
}

TEST(IGESSelect_EditDirPart, KindFieldsFollowTheEdits)
{
  Model m;
  EXPECT_TRUE(m.modify(6, nullptr));
  EXPECT_EQ("Void", m.edited(4));
  EXPECT_TRUE(m.modify(8, "3"));
  EXPECT_EQ("One", m.edited(7));
  EXPECT_TRUE(m.modify(11, "D9"));
  EXPECT_EQ("One", m.edited(10));
  EXPECT_TRUE(m.modify(21, "D9"));
  EXPECT_EQ("Entity", m.edited(19));
  // Shown-only and derived fields are not edited by hand.
  EXPECT_FALSE(m.modify(1, "126"));
  EXPECT_FALSE(m.modify(4, "Value"));
}

TEST(IGESSelect_EditDirPart, AppliesTheModifiedFields)
{
  {
    // Cleared line font; level number in place of the list; a label that
    // is not a transformation removes it.
    Model m;
    EXPECT_TRUE(m.modify(6, nullptr));
    EXPECT_TRUE(m.modify(8, "3"));
    EXPECT_TRUE(m.modify(12, "D9"));
    EXPECT_TRUE(m.modify(15, "0", true)); // protected: enforced
    EXPECT_TRUE(m.apply());
    EXPECT_EQ(0, m.myEnt->RankLineFont());
    EXPECT_TRUE(m.myEnt->LineFont().IsNull());
    EXPECT_EQ(3, m.myEnt->Level());
    EXPECT_TRUE(m.myEnt->LevelList().IsNull());
    EXPECT_FALSE(m.myEnt->HasTransf());
    EXPECT_EQ(1, m.myEnt->BlankStatus());
    EXPECT_EQ(0, m.myEnt->SubordinateStatus());
    EXPECT_EQ(3, m.myEnt->UseFlag());
    EXPECT_EQ(1, m.myEnt->HierarchyStatus());
    EXPECT_EQ(7, m.myEnt->SubScriptNumber()); // label group untouched
  }
  {
    // A line font of another kind, and labels found nowhere, change nothing.
    Model m;
    EXPECT_TRUE(m.modify(6, "D9"));
    EXPECT_EQ("Entity", m.edited(4));
    EXPECT_TRUE(m.modify(12, "D99"));
    EXPECT_TRUE(m.modify(9, "D99"));
    EXPECT_TRUE(m.modify(1, "126") == false);
    EXPECT_TRUE(m.apply());
    EXPECT_EQ(m.myFont.get(), m.myEnt->LineFont().get());
    EXPECT_EQ(m.myTransf.get(), m.myEnt->Transf().get());
    EXPECT_EQ(m.myLevels.get(), m.myEnt->LevelList().get());
    EXPECT_EQ(110, m.myEnt->TypeNumber());
  }
  {
    // A cleared subscript keeps the label; a cleared status value (only the
    // editor can clear it) keeps the entity's own.
    Model m;
    EXPECT_TRUE(m.modify(23, nullptr));
    EXPECT_TRUE(m.myForm->Touch(16, Handle(TCollection_HAsciiString)()));
    EXPECT_TRUE(m.modify(14, "0"));
    EXPECT_TRUE(m.apply());
    EXPECT_STREQ("BOLT", m.myEnt->ShortLabel()->ToCString());
    EXPECT_FALSE(m.myEnt->HasSubScriptNumber());
    EXPECT_EQ(0, m.myEnt->BlankStatus());
    EXPECT_EQ(3, m.myEnt->UseFlag());
  }
}
