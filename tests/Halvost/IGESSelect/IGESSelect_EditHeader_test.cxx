// The global-section editor loads, keeps in step and writes back the
// header of a small model; lengths follow a change of unit.
#include <IFSelect_EditForm.hxx>
#include <IGESData_IGESModel.hxx>
#include <IGESSelect_EditHeader.hxx>
#include <TColStd_HSequenceOfHAsciiString.hxx>

#include <gtest/gtest.h>

#include <string>

namespace
{
// A model in inches: resolution 0.001, maximum coordinate 10, maximum line
// weight 0.02.
struct Header
{
  // The members initialised here exist before the constructor body runs, so the body can fill the
  // model and ask the editor for a form.
  Handle(IGESData_IGESModel)    myModel  = new IGESData_IGESModel();
  Handle(IGESSelect_EditHeader) myEditor = new IGESSelect_EditHeader();
  // Made last in the constructor: the form loads the header once, so the model must be filled
  // before.
  Handle(IFSelect_EditForm)     myForm;

  // With theMaxCoord false the coordinate is stored as 0.0, which the tests read back as no
  // maximum coordinate at all: a null field 22 and HasMaxCoord() false.
  explicit Header(const bool theMaxCoord = true)
  {
    // A copy of the section is changed and then given back; without SetGlobalSection the model
    // would keep its former header.
    IGESData_GlobalSection aGS = myModel->GlobalSection();
    // Flag and name must agree, since the editor derives each from the other: 1 goes with INCH, 2
    // with MM.
    aGS.SetUnitFlag(1);
    aGS.SetUnitName(new TCollection_HAsciiString("INCH"));
    aGS.SetResolution(0.001);
    aGS.SetMaxCoord(theMaxCoord ? 10.0 : 0.0);
    aGS.SetMaxLineWeight(0.02);
    aGS.SetIntegerBits(32);
    aGS.SetSeparator(',');
    aGS.SetIGESVersion(11);
    aGS.SetDraftingStandard(0);
    myModel->SetGlobalSection(aGS);
    myModel->AddStartLine("FIRST LINE");
    myForm = myEditor->Form(Standard_False);
    // EXPECT and not ASSERT, because a fatal assertion returns from the function and cannot be
    // used in a constructor. The entity is null since the header belongs to the model alone.
    EXPECT_TRUE(myForm->LoadData(Handle(Standard_Transient)(), myModel));
  }

  // A null value becomes "<null>", so that a cleared field differs from an empty text and no null
  // handle is dereferenced.
  std::string edited(const int theNum) const
  {
    const Handle(TCollection_HAsciiString) aText = myForm->EditedValue(theNum);
    return aText.IsNull() ? "<null>" : aText->ToCString();
  }
  // A null theText asks to clear the field. theEnforce is passed on for the unit fields, which the
  // form otherwise refuses to change.
  bool modify(const int theNum, const char* theText, const bool theEnforce = false)
  {
    return myForm->Modify(theNum,
                          theText ? new TCollection_HAsciiString(theText) : Handle(TCollection_HAsciiString)(),
                          theEnforce);
  }
  bool apply() { return myForm->ApplyData(Handle(Standard_Transient)(), myModel); }
  // Asks the model at each call, so that a check after apply() sees the header written back.
  const IGESData_GlobalSection& gs() const { return myModel->GlobalSection(); }
};

// Formats the expected number with the same string class as the library, so the tests do not
// depend on how many digits a real is given.
std::string realText(const double theValue)
{
  return TCollection_HAsciiString(theValue).ToCString();
}
} // namespace

TEST(IGESSelect_EditHeader, LoadsTheHeader)
{
  Header h(false);
  EXPECT_EQ(",", h.edited(2));
  EXPECT_EQ("INCH", h.edited(16));
  EXPECT_EQ(realText(h.gs().UnitValue()), h.edited(17));
  EXPECT_EQ("<null>", h.edited(22)); // no maximum coordinate
  // Field 26 is the readable form of the version flag in field 25: 11 reads as 5.3.
  EXPECT_EQ("5.3", h.edited(26));
  EXPECT_EQ("(None)", h.edited(28));
  // Fatal, as the next check dereferences the list.
  ASSERT_FALSE(h.myForm->EditedList(1).IsNull());
  EXPECT_STREQ("FIRST LINE", h.myForm->EditedList(1)->Value(1)->ToCString());
  // Field 1 holds the start lines, hence global parameter 14 at field 15. The derived fields 17,
  // 26 and 28 shift the later parameters further.
  EXPECT_STREQ("G14:UnitFlag", h.myEditor->Name(15, Standard_True));
  EXPECT_STREQ("Date of Creation/Change", h.myEditor->Name(29));

  // A null model is refused on both ways, by a new form that loads and by the editor called
  // directly with a loaded form.
  Handle(IFSelect_EditForm) aForm = h.myEditor->Form(Standard_False);
  EXPECT_FALSE(aForm->LoadData(Handle(Standard_Transient)(), Handle(Interface_InterfaceModel)()));
  EXPECT_FALSE(h.myEditor->Apply(h.myForm, Handle(Standard_Transient)(), Handle(Interface_InterfaceModel)()));
}

TEST(IGESSelect_EditHeader, DerivedFieldsFollowTheFlags)
{
  Header h;
  EXPECT_FALSE(h.modify(15, "2")); // a unit is taken only when enforced
  EXPECT_TRUE(h.modify(15, "1", true));
  EXPECT_EQ("INCH", h.edited(16));
  // The unit value is in metres: 0.0254 for an inch, 0.001 for a millimetre.
  EXPECT_EQ(realText(0.0254), h.edited(17));
  EXPECT_FALSE(h.modify(15, "3", true)); // flag 3 has no name
  // A refused flag must leave the name that depends on it as it was.
  EXPECT_EQ("INCH", h.edited(16));
  // The link also works from name to flag: MM gives flag 2 and value 0.001.
  EXPECT_TRUE(h.modify(16, "MM", true));
  EXPECT_EQ("2", h.edited(15));
  EXPECT_EQ(realText(0.001), h.edited(17));
  // Unit names are matched with their case.
  EXPECT_FALSE(h.modify(16, "mm", true));

  // The form refuses to clear these editable fields; the editor itself
  // reads a cleared version as flag 3 and a cleared drafting flag as 0.
  EXPECT_FALSE(h.modify(25, nullptr));
  // Calling Update on the editor skips the form's refusal; it returns true and rewrites the
  // dependent text in field 26.
  EXPECT_TRUE(h.myEditor->Update(h.myForm, 25, Handle(TCollection_HAsciiString)(), Standard_False));
  EXPECT_EQ("2.0", h.edited(26));
  EXPECT_TRUE(h.modify(27, "6"));
  EXPECT_EQ("DIN", h.edited(28));
  EXPECT_FALSE(h.modify(27, "8"));
  EXPECT_TRUE(h.myEditor->Update(h.myForm, 27, Handle(TCollection_HAsciiString)(), Standard_False));
  EXPECT_EQ("(None)", h.edited(28));
  EXPECT_FALSE(h.modify(17, "5.0")); // derived
}

TEST(IGESSelect_EditHeader, DateCheck)
{
  // The form is YYMMDD.HHNNSS or YYYYMMDD.HHNNSS, so 14 characters are refused. Zero month and day
  // pass, and the day is compared with 31 whatever the month: 991131 is accepted, 991232 is not. A
  // four-digit year starting with 3 is refused.
  const std::pair<const char*, bool> aDates[] = {
    {"991231.235959", true},  {"19991231.235959", true}, {"000000.000000", true},  {"991331.235959", false},
    {"991232.235959", false}, {"991231.245959", false},  {"991231.236059", false}, {"991231.235960", false},
    {"1991231.235959", false}, {"39991231.235959", false}, {"991231-235959", false}, {"9912a1.235959", false},
    {"991221.195959", true},  {"991131.235959", true}};
  for (const auto& aDate : aDates)
    EXPECT_EQ(aDate.second, IGESSelect_EditHeader::IsIGESDate(new TCollection_HAsciiString(aDate.first)))
      << aDate.first;
  EXPECT_FALSE(IGESSelect_EditHeader::IsIGESDate(Handle(TCollection_HAsciiString)()));
  Header h;
  // Field 20 goes through the same check: month 13 is refused when the value is entered, before
  // any Apply.
  EXPECT_FALSE(h.modify(20, "991331.235959"));
  EXPECT_TRUE(h.modify(20, "19991231.235959"));
}

TEST(IGESSelect_EditHeader, AppliesTheModifiedFields)
{
  Header h;
  EXPECT_TRUE(h.modify(2, ""));
  EXPECT_TRUE(h.modify(4, "SENDER"));
  EXPECT_TRUE(h.modify(22, nullptr));
  // Touch stores a value without the controls of Modify, so Apply meets values the form would not
  // have let in. Here the integer bits must stay 32.
  EXPECT_TRUE(h.myForm->Touch(8, Handle(TCollection_HAsciiString)())); // a cleared number is skipped
  EXPECT_TRUE(h.myForm->Touch(3, new TCollection_HAsciiString(";;")));
  // Field 26 is only derived, so Apply must not read a version from it: flag 11 stays.
  EXPECT_TRUE(h.myForm->Touch(26, new TCollection_HAsciiString("1.0")));
  Handle(TColStd_HSequenceOfHAsciiString) aStart = new TColStd_HSequenceOfHAsciiString();
  aStart->Append(new TCollection_HAsciiString("NEW"));
  aStart->Append(new TCollection_HAsciiString("START"));
  // The list replaces the start section as a whole; FIRST LINE is gone and the length is 2, not 3.
  EXPECT_TRUE(h.myForm->ModifyList(1, aStart));
  EXPECT_TRUE(h.apply());
  EXPECT_EQ(',', h.gs().Separator());
  EXPECT_EQ(';', h.gs().EndMark());
  EXPECT_STREQ("SENDER", h.gs().SendName()->ToCString());
  EXPECT_FALSE(h.gs().HasMaxCoord());
  EXPECT_EQ(32, h.gs().IntegerBits());
  EXPECT_EQ(11, h.gs().IGESVersion());
  ASSERT_EQ(2, h.myModel->StartSection()->Length());
  EXPECT_STREQ("START", h.myModel->StartSection()->Value(2)->ToCString());
}

TEST(IGESSelect_EditHeader, UnitChangeConvertsTheLengths)
{
  // Inches to millimetres: 1 in = 25.4 mm.
  {
    Header h;
    EXPECT_TRUE(h.modify(15, "2", true));
    EXPECT_TRUE(h.apply());
    EXPECT_EQ(2, h.gs().UnitFlag());
    EXPECT_STREQ("MM", h.gs().UnitName()->ToCString());
    // Each length is multiplied by 25.4: 0.001 gives 0.0254, 10 gives 254, 0.02 gives 0.508.
    EXPECT_NEAR(0.0254, h.gs().Resolution(), 1e-15);
    EXPECT_NEAR(254.0, h.gs().MaxCoord(), 1e-12);
    EXPECT_NEAR(0.508, h.gs().MaxLineWeight(), 1e-14);
  }
  // The same unit entered again changes no length, at each Apply.
  {
    Header h;
    // The second round would show a factor applied once more, for instance a resolution of 0.0254
    // instead of 0.001.
    for (int i = 0; i < 2; ++i)
    {
      EXPECT_TRUE(h.modify(16, "INCH", true));
      EXPECT_TRUE(h.apply());
    }
    EXPECT_DOUBLE_EQ(0.001, h.gs().Resolution());
    EXPECT_DOUBLE_EQ(10.0, h.gs().MaxCoord());
    EXPECT_DOUBLE_EQ(0.02, h.gs().MaxLineWeight());
  }
  // Millimetres to feet: 1 ft = 304.8 mm; no maximum coordinate stays none.
  {
    Header h(false);
    EXPECT_TRUE(h.modify(15, "2", true));
    EXPECT_TRUE(h.apply());
    // A new form is loaded from the changed model, so that the second conversion starts from
    // millimetres and not from inches.
    Handle(IFSelect_EditForm) aForm = h.myEditor->Form(Standard_False);
    ASSERT_TRUE(aForm->LoadData(Handle(Standard_Transient)(), h.myModel));
    EXPECT_TRUE(aForm->Modify(15, new TCollection_HAsciiString("4"), Standard_True));
    EXPECT_TRUE(aForm->ApplyData(Handle(Standard_Transient)(), h.myModel));
    // 0.001 in became 0.0254 mm, and divided by 304.8 this is about 8.33e-5 ft, that is 0.001 /
    // 12.
    EXPECT_NEAR(0.0254 / 304.8, h.gs().Resolution(), 1e-15);
    EXPECT_FALSE(h.gs().HasMaxCoord());
  }
}
