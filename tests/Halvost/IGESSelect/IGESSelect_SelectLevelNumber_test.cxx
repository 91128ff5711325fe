// The directory-attribute selections keep entities by level, name,
// subordinate switch and blank status, read from their directory entries.
#include "IGESSelect_SelectKit.hxx"

#include <IFSelect_IntParam.hxx>
#include <IGESBasic_Name.hxx>
#include <IGESGraph_DefinitionLevel.hxx>
#include <IGESSelect_SelectLevelNumber.hxx>
#include <IGESSelect_SelectName.hxx>
#include <IGESSelect_SelectSubordinate.hxx>
#include <IGESSelect_SelectVisibleStatus.hxx>

#include <gtest/gtest.h>

using namespace IGESSelectTest;

namespace
{
// A level list that is not a definition-levels property (it lists 5).
class OtherLevels : public IGESData_LevelListEntity
{
public:
  // One level, so a reader that walks the list by index finds exactly the value 5.
  Standard_Integer NbLevelNumbers() const override { return 1; }
  Standard_Integer LevelNumber(const Standard_Integer) const override { return 5; }
};

// Gives the level as a plain number with a null list, so the entity is on a single level; 0 stands
// for no level.
Ent onLevel(const int theLevel)
{
  Ent anEnt = typed(110);
  anEnt->InitLevel(Handle(IGESData_LevelListEntity)(), theLevel);
  return anEnt;
}

// Gives the levels through a definition-levels property instead of a number. The array runs from 1
// to the size of the list, so callers pass at least one level.
Ent onLevels(std::initializer_list<int> theLevels)
{
  Handle(TColStd_HArray1OfInteger) aValues = new TColStd_HArray1OfInteger(1, static_cast<int>(theLevels.size()));
  int                              i       = 1;
  for (const int aLevel : theLevels)
    aValues->SetValue(i++, aLevel);
  Handle(IGESGraph_DefinitionLevel) aList = new IGESGraph_DefinitionLevel();
  aList->Init(aValues);
  Ent anEnt = typed(110);
  anEnt->InitLevel(aList);
  return anEnt;
}

// The default theSub of -1 leaves the label without a subscript number; 0 or more would set one
// and change the name that is compared.
Ent named(const char* theLabel, const int theSub = -1)
{
  Ent anEnt = typed(110);
  anEnt->SetLabel(new TCollection_HAsciiString(theLabel), theSub);
  return anEnt;
}

// Sets the first two status fields only; use flag and hierarchy stay 0.
Ent withStatus(const int theBlank, const int theSubordinate)
{
  Ent anEnt = typed(110);
  anEnt->InitStatus(theBlank, theSubordinate, 0, 0);
  return anEnt;
}
} // namespace

TEST(IGESSelect_SelectLevelNumber, LevelNumbersAndLists)
{
  const Ent aNone = onLevel(0), a5 = onLevel(5), a6 = onLevel(6);
  const Ent aList5 = onLevels({3, 5, 7}), aList46 = onLevels({4, 6});
  // A level list of another kind than definition levels: level -1.
  Ent anOther = typed(110);
  anOther->InitLevel(new OtherLevels());
  // A transient that is no IGES entity, to see how the selection sorts what has no directory
  // entry.
  const Handle(Standard_Transient)        aNotIGES = new IFSelect_IntParam();
  const std::vector<Handle(Standard_Transient)> anAll = {aNone, a5, a6, aList5, aList46, anOther, aNotIGES};

  Handle(IGESSelect_SelectLevelNumber) aSel = new IGESSelect_SelectLevelNumber();
  // With no level parameter set the selection looks for level 0, which the foreign object does not
  // satisfy either.
  EXPECT_EQ(objects({aNone}), evaluate(aSel, anAll));
  EXPECT_STREQ("IGES Entity attached to no Level", aSel->ExtractLabel().ToCString());

  Handle(IFSelect_IntParam) aLevel = new IFSelect_IntParam(5);
  // The selection holds the parameter by handle, so the SetValue calls below act on it without
  // another SetLevelNumber.
  aSel->SetLevelNumber(aLevel);
  // a5 matches by its own number and aList5 because 5 is among 3, 5 and 7. anOther stays out
  // although its list also answers 5, since its kind of list is not searched.
  EXPECT_EQ(objects({a5, aList5}), evaluate(aSel, anAll));
  EXPECT_STREQ("IGES Entity, Level Number admitting 5", aSel->ExtractLabel().ToCString());
  aLevel->SetValue(-1); // read again at each evaluation
  EXPECT_EQ(objects({anOther}), evaluate(aSel, anAll));
  aLevel->SetValue(0);
  EXPECT_EQ(objects({aNone}), evaluate(aSel, anAll));
  aSel->SetDirect(Standard_False);
  // The reversed selection is the exact complement of the one above, so the object that is not an
  // IGES entity now comes in.
  EXPECT_EQ(objects({a5, a6, aList5, aList46, anOther, aNotIGES}), evaluate(aSel, anAll));
  EXPECT_TRUE(evaluate(new IGESSelect_SelectLevelNumber(), {}).empty());
}

TEST(IGESSelect_SelectName, EqualOnceTrailingBlanksAreIgnored)
{
  // Variations around BOLT: two trailing blanks, another case, one letter more and, below, one
  // letter less, a subscript and no label.
  const Ent anExact = named("BOLT"), aTrailing = named("BOLT  "), aCase = named("Bolt"), aLonger = named("BOLTS");
  const Ent aSub = named("BOLT", 3), aNoName = typed(110), aShort = named("BOL");
  // A name property takes the place of the label.
  Ent aProp = named("OTHER");
  // The entity's label is OTHER, so it can be found under BOLT through this property alone.
  Handle(IGESBasic_Name) aName = new IGESBasic_Name();
  aName->Init(1, new TCollection_HAsciiString("BOLT"));
  aProp->AddProperty(aName);
  const std::vector<Handle(Standard_Transient)> anAll = {anExact, aTrailing, aCase, aLonger, aSub, aNoName, aShort, aProp};

  Handle(IGESSelect_SelectName) aSel = new IGESSelect_SelectName();
  // An undefined name selects nothing, not even the entity that has no label.
  EXPECT_TRUE(evaluate(aSel, anAll).empty());
  EXPECT_STREQ("IGES Entity, Name : (undefined)", aSel->ExtractLabel().ToCString());
  aSel->SetName(new TCollection_HAsciiString("BOLT"));
  EXPECT_EQ(objects({anExact, aTrailing, aProp}), evaluate(aSel, anAll));
  aSel->SetName(new TCollection_HAsciiString("BOLT   "));
  // Trailing blanks are dropped on the criterion's side too: three blanks here still match labels
  // with none or two.
  EXPECT_EQ(objects({anExact, aTrailing, aProp}), evaluate(aSel, anAll));
  aSel->SetName(new TCollection_HAsciiString("BOLT(3)"));
  // The subscript is part of the compared name. Label BOLT with subscript 3 reads BOLT(3), which
  // is why plain BOLT did not keep aSub above.
  EXPECT_EQ(objects({aSub}), evaluate(aSel, anAll));
  EXPECT_STREQ("IGES Entity, Name : BOLT(3)", aSel->ExtractLabel().ToCString());
}

TEST(IGESSelect_SelectSubordinate, CodesAndLabels)
{
  std::vector<Handle(Standard_Transient)> anAll;
  // Entities are pushed in switch order, so the index in anAll equals the switch value; the
  // expected lists below rely on this.
  for (int aSwitch = 0; aSwitch <= 3; ++aSwitch)
    anAll.push_back(withStatus(0, aSwitch));
  anAll.push_back(new IFSelect_IntParam());
  struct Case
  {
    int              myCode;
    std::vector<int> mySwitches;
    const char*      myText;
  };
  // Codes 0 to 3 ask for one switch value, 4 to 6 for a union, and 9 is no known code: it selects
  // nothing and adds no text to the label.
  const Case aCases[] = {
    {0, {0}, "Independant (0)"},
    {1, {1}, "Physically only Dependant (1)"},
    {2, {2}, "Logically only Dependant (2) "},
    {3, {3}, "Both Phys. and Log. Dependant (3)"},
    {4, {1, 3}, "Physically Dependant (1 or 3)"},
    {5, {2, 3}, "Logically Dependant (2 or 3)"},
    {6, {1, 2, 3}, "Dependant in any way (1 or 2 or 3)"},
    {9, {}, ""},
  };
  for (const Case& aCase : aCases)
  {
    Objects anExpected;
    for (const int aSwitch : aCase.mySwitches)
      anExpected.push_back(anAll[static_cast<size_t>(aSwitch)].get());
    Handle(IGESSelect_SelectSubordinate) aSel = new IGESSelect_SelectSubordinate(aCase.myCode);
    EXPECT_EQ(anExpected, evaluate(aSel, anAll)) << "code " << aCase.myCode;
    // The whole text is compared, so the blank that ends the label of code 2 counts.
    EXPECT_EQ(std::string("IGESEntity, Subordinate ") + aCase.myText, aSel->ExtractLabel().ToCString());
    EXPECT_EQ(aCase.myCode, aSel->Status());
  }
}

TEST(IGESSelect_SelectVisibleStatus, VisibleOrReversed)
{
  // The visible entity has subordinate switch 2 and the blanked one 0, so a selection reading the
  // wrong status field would fail.
  const Ent                        aVisible = withStatus(0, 2), aBlanked = withStatus(1, 0);
  const Handle(Standard_Transient) aNotIGES = new IFSelect_IntParam();
  Handle(IGESSelect_SelectVisibleStatus) aSel = new IGESSelect_SelectVisibleStatus();
  EXPECT_EQ(objects({aVisible}), evaluate(aSel, {aVisible, aBlanked, aNotIGES}));
  EXPECT_STREQ("IGES Entity, Status Visible", aSel->ExtractLabel().ToCString());
  aSel->SetDirect(Standard_False);
  EXPECT_EQ(objects({aBlanked, aNotIGES}), evaluate(aSel, {aVisible, aBlanked, aNotIGES}));
  EXPECT_TRUE(evaluate(aSel, {}).empty());
}
