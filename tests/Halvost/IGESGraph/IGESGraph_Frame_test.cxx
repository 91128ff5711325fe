// The package frame: registration, protocol, recognition, dispatch, and the
// generated arrays.
#include "IGESGraph_TestKit.hxx"

#include <IGESBasic.hxx>
#include <IGESData_SpecificLib.hxx>
#include <IGESGraph_Color.hxx>
#include <IGESGraph_GeneralModule.hxx>
#include <IGESGraph_HArray1OfColor.hxx>
#include <IGESGraph_HArray1OfTextDisplayTemplate.hxx>
#include <IGESGraph_HArray1OfTextFontDef.hxx>
#include <IGESGraph_HighLight.hxx>
#include <IGESGraph_LineFontDefTemplate.hxx>
#include <IGESGraph_LineFontPredefined.hxx>
#include <IGESGraph_ReadWriteModule.hxx>
#include <IGESGraph_SpecificModule.hxx>
#include <IGESGraph_UniformRectGrid.hxx>
#include <Interface_Category.hxx>
#include <Interface_GeneralLib.hxx>

#include <gtest/gtest.h>

// Tests how the parts of the package fit together around one set of case numbers, 1 to 14, with 0
// for anything not recognised. The read-write module turns an IGES type and form into a case, the
// general module creates an entity from a case, and the protocol turns the entity's class back
// into the same number. The specific module corrects by that number too. Tests that depend on the
// registered protocol call IGESGraph::Init first. The derived colour class serves to show that a
// subclass is not recognised as its parent, and the last test covers the arrays of handles.
DEFINE_STANDARD_HANDLE(IGESGraphTest_DerivedColor, IGESGraph_Color)
class IGESGraphTest_DerivedColor : public IGESGraph_Color
{
public:
  // Gives the class a type descriptor of its own. Without it the class would answer with the type
  // of its parent, and the test of exact recognition would lose its subject.
  DEFINE_STANDARD_RTTI(IGESGraphTest_DerivedColor)
};
IMPLEMENT_STANDARD_RTTI(IGESGraphTest_DerivedColor, IGESGraph_Color)

namespace
{
TEST(IGESGraphFrame, RegistrationOnce)
{
  IGESGraph::Init();
  // The second call must add nothing; the module counts below would show 2 if it registered the
  // modules again.
  IGESGraph::Init();
  const Handle(IGESGraph_Protocol) aProtocol = IGESGraph::Protocol();
  ASSERT_FALSE(aProtocol.IsNull());
  EXPECT_EQ(aProtocol, IGESGraph::Protocol());
  EXPECT_EQ(1, aProtocol->NbResources());
  // The cast brings both sides to the same handle type, so the comparison is one of identity.
  EXPECT_EQ(Handle(Interface_Protocol)(IGESBasic::Protocol()), aProtocol->Resource(1));
  // The index is not looked at: 7 gives the same protocol as 1, although there is only one
  // resource.
  EXPECT_EQ(Handle(Interface_Protocol)(IGESBasic::Protocol()), aProtocol->Resource(7));

  // One module of the package in each library.
  Standard_Integer     aNbGeneral = 0;
  // The library also gathers the modules of the protocol's resources, so the loop counts by class
  // instead of counting all it meets.
  Interface_GeneralLib aGeneral(aProtocol);
  for (aGeneral.Start(); aGeneral.More(); aGeneral.Next())
    aNbGeneral += aGeneral.Module()->IsKind(STANDARD_TYPE(IGESGraph_GeneralModule)) ? 1 : 0;
  EXPECT_EQ(1, aNbGeneral);
  Standard_Integer     aNbSpecific = 0;
  IGESData_SpecificLib aSpecific(aProtocol);
  for (aSpecific.Start(); aSpecific.More(); aSpecific.Next())
    aNbSpecific += aSpecific.Module()->IsKind(STANDARD_TYPE(IGESGraph_SpecificModule)) ? 1 : 0;
  EXPECT_EQ(1, aNbSpecific);
}

TEST(IGESGraphFrame, CaseNumbers)
{
  Handle(IGESGraph_ReadWriteModule) aModule = new IGESGraph_ReadWriteModule();
  struct Case
  {
    int myType, myForm, myCase;
  };
  // The form decides for types 304 and 406: 304 gives 9 for form 1, 7 for form 2 and 0 for forms 0
  // and 3. For 310, 312 and 314 the form plays no part, so 310 with form 7 is still 13. The types
  // 308, 402 and 110 do not belong to the package and give 0.
  const Case aCases[] = {{304, 0, 0},   {304, 1, 9},  {304, 2, 7},  {304, 3, 0},  {310, 0, 13}, {310, 7, 13},
                         {312, 0, 12},  {312, 5, 12}, {314, 0, 1},  {314, 3, 1},  {406, 1, 2},  {406, 13, 10},
                         {406, 16, 3},  {406, 17, 4}, {406, 18, 6}, {406, 19, 8}, {406, 20, 5}, {406, 21, 11},
                         {406, 22, 14}, {406, 2, 0},  {406, 14, 0}, {406, 15, 0}, {406, 23, 0}, {406, 0, 0},
                         {308, 0, 0},   {402, 1, 0},  {110, 0, 0}};
  for (const Case& aCase : aCases)
    EXPECT_EQ(aCase.myCase, aModule->CaseIGES(aCase.myType, aCase.myForm)) << aCase.myType << "/" << aCase.myForm;

  // Recognition, creation and the protocol's numbering agree for every case.
  IGESGraph::Init();
  const Handle(IGESGraph_Protocol) aProtocol = IGESGraph::Protocol();
  Handle(IGESGraph_GeneralModule)  aGeneral  = new IGESGraph_GeneralModule();
  for (const Case& aCase : aCases)
  {
    // Case 0 stands for no class, so there is nothing to create.
    if (aCase.myCase == 0)
      continue;
    Handle(Standard_Transient) anEnt;
    ASSERT_TRUE(aGeneral->NewVoid(aCase.myCase, anEnt));
    EXPECT_EQ(aCase.myCase, aProtocol->TypeNumber(anEnt->DynamicType()));
  }
  // The loop compares numbers only and would still pass if two classes were swapped in both the
  // creation and the protocol. These lines tie numbers to named classes.
  EXPECT_EQ(8, aProtocol->TypeNumber(STANDARD_TYPE(IGESGraph_LineFontPredefined)));
  EXPECT_EQ(9, aProtocol->TypeNumber(STANDARD_TYPE(IGESGraph_LineFontDefTemplate)));
  // Recognition goes by the exact type: a class derived from the colour is not case 1.
  EXPECT_EQ(0, aProtocol->TypeNumber(STANDARD_TYPE(IGESGraphTest_DerivedColor)));
  EXPECT_EQ(0, aProtocol->TypeNumber(STANDARD_TYPE(IGESData_IGESEntity)));
}

TEST(IGESGraphFrame, GeneralModule)
{
  IGESGraph::Init();
  Handle(IGESGraph_GeneralModule)  aModule = new IGESGraph_GeneralModule();
  Handle(Standard_Transient)       anEnt   = new IGESGraph_Color();
  // A second handle on the same colour, to prove that a refused NewVoid leaves its argument
  // untouched.
  const Handle(Standard_Transient) aKept   = anEnt;
  EXPECT_FALSE(aModule->NewVoid(0, anEnt));
  // 15 is the first number past the last case, as 0 is the one before the first.
  EXPECT_FALSE(aModule->NewVoid(15, anEnt));
  EXPECT_EQ(aKept, anEnt);
  ASSERT_TRUE(aModule->NewVoid(14, anEnt));
  EXPECT_TRUE(anEnt->IsInstance(STANDARD_TYPE(IGESGraph_UniformRectGrid)));

  Handle(IGESData_IGESModel) aModel = new IGESData_IGESModel();
  Interface_ShareTool        aShares(aModel, IGESGraph::Protocol());
  // The entity stays the grid throughout and the numbers include 0 and 15, so the category is
  // shown to depend on neither a valid nor a matching case.
  for (Standard_Integer aCase = 0; aCase <= 15; ++aCase)
    EXPECT_EQ(Interface_Category::Number("Drawing"), aModule->CategoryNumber(aCase, anEnt, aShares)) << aCase;

  // A case that names another class is ignored.
  Handle(IGESGraph_Color) aColor = new IGESGraph_Color();
  // Case 2 is the definition level. The colour does not fit it, so the checker comes back unset,
  // while case 1 on the next line gives a set one.
  EXPECT_FALSE(aModule->DirChecker(2, aColor).IsSet());
  EXPECT_TRUE(aModule->DirChecker(1, aColor).IsSet());
}

TEST(IGESGraphFrame, OwnCorrectOnlyWhereAToolHasOne)
{
  IGESGraph::Init();
  Handle(IGESGraph_SpecificModule) aModule  = new IGESGraph_SpecificModule();
  Handle(IGESGraph_GeneralModule)  aGeneral = new IGESGraph_GeneralModule();
  // Indexed by case number, so slot 0 is only a filler. The true slots 3, 4, 5, 6, 8, 10, 11 and
  // 14 are the property entities of type 406, except the definition level, case 2.
  const Standard_Boolean           aCorrects[15] =
      {false, false, false, true, true, true, true, false, true, false, true, true, false, false, true};
  for (Standard_Integer aCase = 1; aCase <= 14; ++aCase)
  {
    Handle(Standard_Transient) anEnt;
    ASSERT_TRUE(aGeneral->NewVoid(aCase, anEnt));
    // A new entity has a property count of 0: every correction changes it.
    EXPECT_EQ(aCorrects[aCase], aModule->OwnCorrect(aCase, Handle(IGESData_IGESEntity)::DownCast(anEnt))) << aCase;
  }
  Handle(IGESGraph_HighLight) aHighLight = new IGESGraph_HighLight();
  // The refused calls come first and must leave the count at 0; otherwise the matching call with
  // case 5 would find nothing to change and return false.
  EXPECT_FALSE(aModule->OwnCorrect(11, aHighLight)); // not a pick
  EXPECT_FALSE(aModule->OwnCorrect(0, aHighLight));
  EXPECT_TRUE(aModule->OwnCorrect(5, aHighLight));
  EXPECT_EQ(1, aHighLight->NbPropertyValues());
}

TEST(IGESGraphFrame, Arrays)
{
  Handle(IGESGraph_Color) aRed   = new IGESGraph_Color();
  Handle(IGESGraph_Color) aGreen = new IGESGraph_Color();
  IGESGraph_Array1OfColor aFirst(1, 3);
  // Has the same length as aFirst but starts at 0, while aLonger has one element more. Assign
  // needs equal lengths, not equal bounds.
  IGESGraph_Array1OfColor aSecond(0, 2);
  IGESGraph_Array1OfColor aLonger(1, 4);
  aFirst.Init(aRed);
  aFirst.SetValue(2, aGreen);
  aSecond.Init(aGreen);
  // Assigning an array to itself has to return the same array with its contents intact.
  EXPECT_EQ(&aFirst, &aFirst.Assign(aFirst));
  EXPECT_EQ(aGreen, aFirst.Value(2));
  aSecond.Assign(aFirst);
  // Elements are copied by position: index 1 of aFirst lands at index 0 here, and green moves from
  // 2 to 1.
  EXPECT_EQ(aRed, aSecond.Value(0));
  EXPECT_EQ(aGreen, aSecond.Value(1));
  EXPECT_EQ(aRed, aSecond.Value(2));
  EXPECT_THROW(aLonger.Assign(aFirst), Standard_DimensionMismatch);
  EXPECT_THROW(aFirst.Value(0), Standard_OutOfRange);
  EXPECT_THROW(aFirst.Value(4), Standard_OutOfRange);

  Handle(IGESGraph_HArray1OfColor) aColors = new IGESGraph_HArray1OfColor(1, 2, aRed);
  EXPECT_EQ(aRed, aColors->Value(2));
  EXPECT_STREQ("IGESGraph_HArray1OfColor", aColors->DynamicType()->Name());
  // The detour through the base handle makes DownCast decide by the dynamic type: the colour array
  // is found again, the font array gives null.
  const Handle(Standard_Transient) anAny = aColors;
  EXPECT_FALSE(Handle(IGESGraph_HArray1OfColor)::DownCast(anAny).IsNull());
  EXPECT_TRUE(Handle(IGESGraph_HArray1OfTextFontDef)::DownCast(anAny).IsNull());
  Handle(IGESGraph_HArray1OfTextDisplayTemplate) aTemplates = new IGESGraph_HArray1OfTextDisplayTemplate(1, 1);
  // Without an initial value the elements are null handles.
  EXPECT_TRUE(aTemplates->Value(1).IsNull());
}
} // namespace
