// Views visible associativities (with and without attributes, segmented),
// planar and label display associativities: reading, writing, references
// (shared and implied), checks, corrections, copies and dumps.
#include "IGESDraw_TestKit.hxx"

#include <IGESDraw_GeneralModule.hxx>
#include <IGESDraw_LabelDisplay.hxx>
#include <IGESDraw_Planar.hxx>
#include <IGESDraw_SegmentedViewsVisible.hxx>
#include <IGESDraw_SpecificModule.hxx>
#include <IGESDraw_ToolLabelDisplay.hxx>
#include <IGESDraw_ToolPlanar.hxx>
#include <IGESDraw_ToolSegmentedViewsVisible.hxx>
#include <IGESDraw_ToolViewsVisible.hxx>
#include <IGESDraw_ToolViewsVisibleWithAttr.hxx>
#include <IGESDraw_View.hxx>
#include <IGESDraw_ViewsVisible.hxx>
#include <IGESDraw_ViewsVisibleWithAttr.hxx>
#include <IGESGraph_Color.hxx>
#include <Standard_DimensionMismatch.hxx>

using namespace IGESDrawTest;

namespace {
// Pointers inside these records are directory numbers (1, 3, 5 and so on), so a record's meaning
// depends on where it stands in the list given to ReadDraw.
const char* const THE_VIEW  = "410,1,1.,0,0,0,0,0,0;";
const char* const THE_LINE  = "110,0.,0.,0.,1.,0.,0.;";
const char* const THE_COLOR = "314,10.,20.,30.;";
const char* const THE_MOVE  = "124,1.,0.,0.,10.,0.,1.,0.,0.,0.,0.,1.,0.;"; // translation (10, 0, 0)
const char* const THE_TURN  = "124,0.,-1.,0.,0.,1.,0.,0.,0.,0.,0.,1.,0.;"; // a quarter turn about Z

// A line font pattern (its directory names line font rank 1).
Entity pattern()
{
  // The font rank belongs to the directory part, not to the parameters, so it has to be set on the
  // entity after it is built.
  Entity anEnt = entity(304, 2, "304,2,1.,1.,1H5;");
  anEnt.myFont = 1;
  return anEnt;
}

// DE 1 and 3 views, 5 a line, 7 a colour, 9 a line font pattern, 11 a
// line, then theRecord (DE 13) of form theForm.
Handle(IGESData_IGESModel) readWithKit(const int theForm, const std::string& theRecord)
{
  // Two numberings meet here. Pointers and the keys of Written use directory numbers, while
  // Entity, Value, ReadKeys and dump use the rank. Directory number 2n - 1 is rank n: pointer 9 is
  // Entity(5), the pattern, and the record under test is Entity(7), written at 13. Inserting an
  // entity before the last one would shift the numbers the tests rely on.
  return ReadDraw({entity(410, 0, THE_VIEW), entity(410, 0, "410,2,1.,0,0,0,0,0,0;"), entity(110, 0, THE_LINE),
                   entity(314, 0, THE_COLOR), pattern(), entity(110, 0, THE_LINE), entity(402, theForm, theRecord)});
}

// The iterator is restarted here, so a caller may pass one that was just filled. The order is kept
// because the tests compare sequences, not sets.
std::vector<Handle(Standard_Transient)> items(Interface_EntityIterator& theIter)
{
  std::vector<Handle(Standard_Transient)> aRes;
  for (theIter.Start(); theIter.More(); theIter.Next())
    aRes.push_back(theIter.Value());
  return aRes;
}

// A part of the key is enough, which suits messages whose remaining words are not under test.
bool contains(const std::vector<std::string>& theKeys, const std::string& thePart)
{
  for (const std::string& aKey : theKeys)
    if (aKey.find(thePart) != std::string::npos)
      return true;
  return false;
}

std::string dump(const Handle(IGESData_IGESModel)& theModel, const int theNum, const int theLevel)
{
  return DumpOf(theModel, theModel->Entity(theNum), theLevel, DrawProtocol());
}

// A copy of the entities of theModel themselves (a model read with fails
// copies the raw records of the entities that failed).
Handle(IGESData_IGESModel) ownCopy(const Handle(IGESData_IGESModel)& theModel)
{
  // The new model holds the same entity handles in the same order, so ranks are unchanged, but not
  // the reading report of the source. That makes the copy start from the entities' own values.
  const Handle(IGESData_IGESModel) anOwn = new IGESData_IGESModel();
  for (Standard_Integer i = 1; i <= theModel->NbEntities(); ++i)
    anOwn->AddEntity(theModel->Value(i));
  return CopyOf(anOwn, DrawProtocol());
}

void expectStable(const Handle(IGESData_IGESModel)& theModel)
{
  expectStableRecords(theModel, DrawProtocol());
}
} // namespace

// ----------------------------------------------------------------- form 3

TEST(IGESDraw_ViewsVisible, ReadsViewsAndDisplayedEntitiesAndWritesThemBack)
{
  // Displayed pointers 5, 0 and 11: the zero pointer is dropped silently.
  const Handle(IGESData_IGESModel) aModel = readWithKit(3, "402,2,3,1,3,5,0,11;");
  ASSERT_FALSE(aModel.IsNull());
  const Handle(IGESDraw_ViewsVisible) anEnt = entityOf<IGESDraw_ViewsVisible>(aModel, 7);
  ASSERT_FALSE(anEnt.IsNull());
  // The messages are asked for twice, with and without the last argument, because they are kept in
  // two lists. The dropped pointer must appear in neither.
  EXPECT_TRUE(ReadKeys(aModel, 7).empty());
  EXPECT_TRUE(ReadKeys(aModel, 7, true).empty());
  EXPECT_FALSE(anEnt->IsSingle());
  ASSERT_EQ(2, anEnt->NbViews());
  EXPECT_EQ(aModel->Entity(1), anEnt->ViewItem(1));
  EXPECT_EQ(aModel->Entity(2), anEnt->ViewItem(2));
  // The record announces three displayed entities. The list is closed up after the zero pointer is
  // dropped, so 11 moves from third to second place and index 3 no longer exists.
  ASSERT_EQ(2, anEnt->NbDisplayedEntities());
  EXPECT_EQ(aModel->Entity(3), anEnt->DisplayedEntity(1));
  EXPECT_EQ(aModel->Entity(6), anEnt->DisplayedEntity(2));
  EXPECT_THROW(anEnt->DisplayedEntity(3), Standard_OutOfRange);
  // The count is written from the list that was kept, hence 2 and not the 3 that was read; a stale
  // 3 would make the next reader look for a pointer beyond the record.
  EXPECT_EQ("402,2,2,1,3,5,11;", Written(aModel).at(13));
  expectStable(aModel);

  // The views are shared, the displayed entities implied only.
  Interface_EntityIterator aShared, anImplied;
  // The tool is called directly, with no module in between. What it puts under shared is copied
  // along with the associativity; what it puts under implied is only linked again afterwards, as
  // the renewal test shows.
  IGESDraw_ToolViewsVisible().OwnShared(anEnt, aShared);
  IGESDraw_ToolViewsVisible().OwnImplied(anEnt, anImplied);
  EXPECT_EQ((std::vector<Handle(Standard_Transient)>{aModel->Entity(1), aModel->Entity(2)}), items(aShared));
  EXPECT_EQ((std::vector<Handle(Standard_Transient)>{aModel->Entity(3), aModel->Entity(6)}), items(anImplied));

  // Dumped at level 4: the counts without content.
  const std::string aDump = dump(aModel, 7, 4);
  EXPECT_NE(std::string::npos, aDump.find("Views Visible :  (Count : 2) [content : ask level > 4]")) << aDump;
  EXPECT_NE(std::string::npos, aDump.find("Entities Displayed :  (Count : 2) [content : ask level > 4]")) << aDump;

  // Deletion releases the displayed entities.
  IGESDraw_ToolViewsVisible().OwnWhenDelete(anEnt);
  // This stays last because it empties the list that the earlier checks use. The views, being
  // ordinary references, are left in place.
  EXPECT_EQ(0, anEnt->NbDisplayedEntities());
  EXPECT_EQ(2, anEnt->NbViews());
}

// The record announces two views, leaves the displayed count void and gives the pointers 1 and 0.
// The void count becomes 0 with a message in one list, and the null view is reported in the other.
TEST(IGESDraw_ViewsVisible, VoidDisplayedCountAndNullViewAreReported)
{
  const Handle(IGESData_IGESModel) aModel = readWithKit(3, "402,2,,1,0;");
  ASSERT_FALSE(aModel.IsNull());
  const Handle(IGESDraw_ViewsVisible) anEnt = entityOf<IGESDraw_ViewsVisible>(aModel, 7);
  ASSERT_FALSE(anEnt.IsNull());
  EXPECT_TRUE(Has(ReadKeys(aModel, 7, true), "Number of Entities Displayed : undefined, set to Zero"));
  EXPECT_TRUE(contains(ReadKeys(aModel, 7), "View Entity"));
  ASSERT_EQ(2, anEnt->NbViews());
  // A null view keeps its place in the list, unlike a zero displayed pointer, which is dropped.
  // The count of views therefore stays 2, and code that walks the views has to expect a null
  // handle.
  EXPECT_TRUE(anEnt->ViewItem(2).IsNull());
  EXPECT_EQ(0, anEnt->NbDisplayedEntities());
  // Type and form are set in spite of the reported messages, so the entity can still be recognised
  // by its numbers.
  EXPECT_EQ(402, anEnt->TypeNumber());
  EXPECT_EQ(3, anEnt->FormNumber());
}

TEST(IGESDraw_ViewsVisible, InitRefusesListsNotFromOne)
{
  const Handle(IGESDraw_ViewsVisible)            anEnt  = new IGESDraw_ViewsVisible();
  // The array runs from 0 to 1 and so has a sensible length of two; the lower bound alone makes
  // Init refuse it.
  const Handle(IGESDraw_HArray1OfViewKindEntity) aViews = new IGESDraw_HArray1OfViewKindEntity(0, 1);
  EXPECT_THROW(anEnt->Init(aViews, Handle(IGESData_HArray1OfIGESEntity)()), Standard_DimensionMismatch);
  EXPECT_EQ(0, anEnt->TypeNumber());
  // InitImplied replaces the displayed list by itself and needs the same test, since
  // DisplayedEntity and its siblings count from 1.
  EXPECT_THROW(anEnt->InitImplied(new IGESData_HArray1OfIGESEntity(2, 3)), Standard_DimensionMismatch);
  const Handle(IGESDraw_ViewsVisibleWithAttr) anAttr = new IGESDraw_ViewsVisibleWithAttr();
  const Handle(IGESDraw_HArray1OfViewKindEntity) aTwo = new IGESDraw_HArray1OfViewKindEntity(1, 2);
  const Handle(TColStd_HArray1OfInteger)         aInts = new TColStd_HArray1OfInteger(1, 2, 0);
  // A colour list one short of the views.
  EXPECT_THROW(anAttr->Init(aTwo, aInts, new IGESBasic_HArray1OfLineFontEntity(1, 2), new TColStd_HArray1OfInteger(1, 1),
                            new IGESGraph_HArray1OfColor(1, 2), aInts, Handle(IGESData_HArray1OfIGESEntity)()),
               Standard_DimensionMismatch);
  EXPECT_EQ(0, anAttr->NbViews());
}

// A displayed entity that names another view: the check counts it, the
// correction drops the whole displayed list once.
TEST(IGESDraw_ViewsVisible, DisplayedEntitiesNamingAnotherViewAreCheckedAndCorrected)
{
  // Forms 3 and 4 hold their views differently but follow one rule for the displayed entities, so
  // the same steps are run on both.
  for (const int aForm : {3, 4})
  {
    // Both records display the pointers 3, 5 and 11, which are ranks 2, 3 and 6. Form 4 needs a
    // block of five parameters for its view, here view 1 followed by four zeros, where form 3 has
    // only the pointer.
    const std::string aRecord = aForm == 3 ? "402,1,3,1,3,5,11;" : "402,1,3,1,0,0,0,0,3,5,11;";
    const Handle(IGESData_IGESModel) aModel = readWithKit(aForm, aRecord);
    ASSERT_FALSE(aModel.IsNull()) << aForm;
    const Handle(IGESData_ViewKindEntity) anEnt = Handle(IGESData_ViewKindEntity)::DownCast(aModel->Entity(7));
    ASSERT_FALSE(anEnt.IsNull());
    // The view of an entity is a directory field that the kit leaves unset, so it is set by hand.
    // Ranks 2 and 3 name the associativity and agree with it; rank 6 names the plain view 1 and is
    // the one mismatch.
    aModel->Entity(2)->InitView(anEnt);
    aModel->Entity(3)->InitView(anEnt);
    aModel->Entity(6)->InitView(Handle(IGESData_ViewKindEntity)::DownCast(aModel->Entity(1)));
    const Handle(Interface_Check) aCheck = CheckOf(aModel, 7, DrawProtocol());
    EXPECT_TRUE(Has(Keys(aCheck), "Mismatch for %d Entities displayed")) << aForm;
    ASSERT_EQ(1, aCheck->NbFails()) << aForm;
    // The key keeps the "%d" pattern, while the final text carries the number. Both are tested,
    // because a right key could still hide a wrong count.
    EXPECT_STREQ("Mismatch for 1 Entities displayed", aCheck->CFail(1, Standard_True)) << aForm;
    const Handle(IGESDraw_SpecificModule) aModule = new IGESDraw_SpecificModule();
    // The modules choose the entity class by a case number: 13 for form 3, 14 for form 4.
    const Standard_Integer aCase = aForm == 3 ? 13 : 14;
    EXPECT_TRUE(aModule->OwnCorrect(aCase, aModel->Entity(7))) << aForm;
    // The result of a correction tells whether something was changed. The second call finds no
    // mismatch left and must answer false.
    EXPECT_FALSE(aModule->OwnCorrect(aCase, aModel->Entity(7))) << aForm;
    Interface_EntityIterator anImplied;
    Handle(IGESDraw_GeneralModule)(new IGESDraw_GeneralModule())->OwnImpliedCase(aCase, aModel->Entity(7), anImplied);
    // The whole list goes, including the two entities that agreed with the associativity, and not
    // just the one that named another view.
    EXPECT_EQ(0, anImplied.NbEntities()) << aForm;
    EXPECT_FALSE(contains(Keys(CheckOf(aModel, 7, DrawProtocol())), "Mismatch")) << aForm;
  }
}

// ----------------------------------------------------------------- form 4

// Every block has five parameters, the line font definition among them
// whatever the line font value, as the writer sends them.
TEST(IGESDraw_ViewsVisibleWithAttr, BlocksOfFiveParametersReadAsWritten)
{
  // Block 1: view 1, font 2 without definition, colour 3, weight 1.
  // Block 2: view 3, font 0 with the pattern, the colour entity, weight 4.
  const Handle(IGESData_IGESModel) aModel = readWithKit(4, "402,2,1,1,2,0,3,1,3,0,9,-7,4,5;");
  ASSERT_FALSE(aModel.IsNull());
  const Handle(IGESDraw_ViewsVisibleWithAttr) anEnt = entityOf<IGESDraw_ViewsVisibleWithAttr>(aModel, 7);
  ASSERT_FALSE(anEnt.IsNull());
  EXPECT_TRUE(ReadKeys(aModel, 7).empty());
  // After the counts 2 and 1 the record splits into 1,2,0,3,1 and 3,0,9,-7,4, with 5 left as the
  // displayed entity. If the definition were skipped when the font value is nonzero, the 0 of
  // block 1 would be taken for its colour and the values after it would shift by one place.
  ASSERT_EQ(2, anEnt->NbViews());
  EXPECT_EQ(aModel->Entity(1), anEnt->ViewItem(1));
  EXPECT_EQ(2, anEnt->LineFontValue(1));
  EXPECT_FALSE(anEnt->IsFontDefinition(1));
  EXPECT_EQ(3, anEnt->ColorValue(1));
  EXPECT_FALSE(anEnt->IsColorDefinition(1));
  EXPECT_EQ(1, anEnt->LineWeightItem(1));
  EXPECT_EQ(aModel->Entity(2), anEnt->ViewItem(2));
  EXPECT_EQ(0, anEnt->LineFontValue(2));
  EXPECT_EQ(aModel->Entity(5), anEnt->FontDefinition(2));
  // The value -1 only marks that a definition exists. The pointer itself, -7 in the record, is
  // resolved to Entity(4) and rebuilt from that entity on writing.
  EXPECT_EQ(-1, anEnt->ColorValue(2));
  EXPECT_EQ(aModel->Entity(4), anEnt->ColorDefinition(2));
  EXPECT_EQ(4, anEnt->LineWeightItem(2));
  ASSERT_EQ(1, anEnt->NbDisplayedEntities());
  EXPECT_EQ(aModel->Entity(3), anEnt->DisplayedEntity(1));
  EXPECT_FALSE(contains(Keys(CheckOf(aModel, 7, DrawProtocol())), "Line Font Definition Mismatch"));
  EXPECT_EQ("402,2,1,1,2,0,3,1,3,0,9,-7,4,5;", Written(aModel).at(13));
  expectStable(aModel);

  Interface_EntityIterator aShared;
  IGESDraw_ToolViewsVisibleWithAttr().OwnShared(anEnt, aShared);
  // The sequence matters: view 1, view 3, then the pattern and the colour of block 2. Block 1 adds
  // no null handles for the definitions it lacks, and the displayed line is missing because it is
  // implied.
  EXPECT_EQ((std::vector<Handle(Standard_Transient)>{aModel->Entity(1), aModel->Entity(2), aModel->Entity(5),
                                                     aModel->Entity(4)}),
            items(aShared));

  const std::string aDump = dump(aModel, 7, 5);
  EXPECT_NE(std::string::npos, aDump.find("Count of View Blocks : 2")) << aDump;
  EXPECT_NE(std::string::npos, aDump.find("Line Font Value       : 2")) << aDump;
  EXPECT_NE(std::string::npos, aDump.find("Color Value      : 3")) << aDump;
  EXPECT_NE(std::string::npos, aDump.find("Color Definition : ")) << aDump;
  EXPECT_EQ(std::string::npos, dump(aModel, 7, 4).find("[1]: ")) << aDump;
}

// The single block gives font value 2 and also the pattern at pointer 9. Reading keeps both, so
// colour 3 and weight 1 stay in their places; the contradiction is left for the check to report.
TEST(IGESDraw_ViewsVisibleWithAttr, DefinitionBesideNonZeroFontIsKeptAndReported)
{
  const Handle(IGESData_IGESModel) aModel = readWithKit(4, "402,1,0,1,2,9,3,1;");
  ASSERT_FALSE(aModel.IsNull());
  const Handle(IGESDraw_ViewsVisibleWithAttr) anEnt = entityOf<IGESDraw_ViewsVisibleWithAttr>(aModel, 7);
  ASSERT_FALSE(anEnt.IsNull());
  EXPECT_EQ(2, anEnt->LineFontValue(1));
  EXPECT_EQ(aModel->Entity(5), anEnt->FontDefinition(1));
  EXPECT_EQ(3, anEnt->ColorValue(1));
  EXPECT_EQ(1, anEnt->LineWeightItem(1));
  EXPECT_TRUE(Has(Keys(CheckOf(aModel, 7, DrawProtocol())),
                  "At least one Line Font Definition Mismatch (both Value and Entity"));
  // Nothing is resolved silently: the record goes out with the value and the definition just as
  // they came in.
  EXPECT_EQ("402,1,0,1,2,9,3,1;", Written(aModel).at(13));
}

// A negative colour (or line font) that designates no definition keeps the
// fail and the value 0: written back, it never designates an entity.
TEST(IGESDraw_ViewsVisible, RefusedDefinitionPointersBecomeZero)
{
  {
    // The colour -5 points to directory number 5, which is a line and not a colour.
    const Handle(IGESData_IGESModel) aModel = readWithKit(4, "402,1,0,1,0,0,-5,2;");
    ASSERT_FALSE(aModel.IsNull());
    const Handle(IGESDraw_ViewsVisibleWithAttr) anEnt = entityOf<IGESDraw_ViewsVisibleWithAttr>(aModel, 7);
    ASSERT_FALSE(anEnt.IsNull());
    EXPECT_TRUE(Has(ReadKeys(aModel, 7), "A Color Definition Entity is incorrect"));
    // The value must not stay at -1, since that would announce a definition while the handle is
    // null. Zero says that there is no definition.
    EXPECT_EQ(0, anEnt->ColorValue(1));
    EXPECT_FALSE(anEnt->IsColorDefinition(1));
    EXPECT_EQ("402,1,0,1,0,0,0,2;", WrittenOwn(aModel).at(13));
  }
  {
    // Colour -9 is the line font pattern, line font -7 the colour.
    const Handle(IGESData_IGESModel) aModel = readWithKit(19, "402,1,1,0.5,1,-9,-7,2;");
    // The block reads view 1, breakpoint 0.5, display flag 1, colour -9, line font -7 and weight
    // 2. The two pointers lead to existing entities of the wrong kind, so finding an entity is not
    // enough; its type is tested as well.
    ASSERT_FALSE(aModel.IsNull());
    const Handle(IGESDraw_SegmentedViewsVisible) anEnt = entityOf<IGESDraw_SegmentedViewsVisible>(aModel, 7);
    ASSERT_FALSE(anEnt.IsNull());
    EXPECT_TRUE(Has(ReadKeys(aModel, 7), "A Color Definition Entity is incorrect"));
    EXPECT_TRUE(Has(ReadKeys(aModel, 7), "A Line Font Definition Entity is incorrect"));
    EXPECT_EQ(0, anEnt->ColorValue(1));
    EXPECT_EQ(0, anEnt->LineFontValue(1));
    EXPECT_FALSE(anEnt->IsColorDefinition(1) || anEnt->IsFontDefinition(1));
    // The weight 2 after the two refused pointers is still read, so a refusal neither ends the
    // block nor shifts its parameters.
    EXPECT_EQ("402,1,1,0.5,1,0,0,2;", WrittenOwn(aModel).at(13));
  }
}

// ------------------------------------------------------------ block counts

// A count whose blocks cannot lie in the record is refused before any list
// is made from it; the products are counted in 64 bits (858993460 blocks of
// five parameters make 4 in 32 bits).  The displayed entities behind it
// are not looked for among the parameters of the views.
TEST(IGESDraw_ViewsVisible, CountsBeyondTheRecordAreRefusedBeforeAllocation)
{
  struct Case
  {
    int         myForm;
    const char* myRecord;
    // The name begins both expected messages, which differ between the forms only in this part.
    const char* myName;
  };
  // A label takes seven parameters, so 1000000000 of them need 7000000000. In signed 32 bits that
  // wraps to -1589934592, which would pass a plain test against the length of the record.
  const Case THE_CASES[] = {
    {3, "402,2000000000,2,1,3;", "Number Of Views Visible"},
    {4, "402,858993460,1,1,0,0,0,0;", "Number Of Blocks"},
    {19, "402,2000000000;", "No. of View/segment blocks"},
    {19, "402,715827883,1,0.,0,0,0,0;", "No. of View/segment blocks"}, // 6 x 715827883 makes 2 in 32 bits
    {5, "402,1000000000;", "No. of Label placements"},
  };
  for (const Case& aCase : THE_CASES)
  {
    const Handle(IGESData_IGESModel) aModel = readWithKit(aCase.myForm, aCase.myRecord);
    ASSERT_FALSE(aModel.IsNull()) << aCase.myRecord;
    const std::vector<std::string> aKeys = ReadKeys(aModel, 7);
    EXPECT_TRUE(Has(aKeys, std::string(aCase.myName) + " : count exceeds the parameters of the record"))
      << aCase.myRecord;
    // The refused count is replaced by 0, so the ordinary test for a positive count reports it a
    // second time. Both messages are expected.
    EXPECT_TRUE(Has(aKeys, std::string(aCase.myName) + " : Not Positive")) << aCase.myRecord;
    const Handle(IGESData_IGESEntity) anEnt = aModel->Entity(7);
    ASSERT_FALSE(anEnt.IsNull());
    // The entity keeps its own class and form with empty lists; it is not replaced by an undefined
    // entity because of the bad count.
    EXPECT_EQ(aCase.myForm, anEnt->FormNumber()) << anEnt->DynamicType()->Name();
    // Forms 3, 4 and 19 can be asked for their views through the common base class. Form 5 is no
    // view kind, so the cast gives a null handle and the labels are counted instead.
    if (const Handle(IGESData_ViewKindEntity) aViews = Handle(IGESData_ViewKindEntity)::DownCast(anEnt))
    {
      EXPECT_EQ(0, aViews->NbViews()) << aCase.myRecord;
    }
    else
    {
      const Handle(IGESDraw_LabelDisplay) aLabels = Handle(IGESDraw_LabelDisplay)::DownCast(anEnt);
      ASSERT_FALSE(aLabels.IsNull()) << anEnt->DynamicType()->Name();
      EXPECT_EQ(0, aLabels->NbLabels()) << aCase.myRecord;
    }
    if (const Handle(IGESDraw_ViewsVisible) aForm3 = Handle(IGESDraw_ViewsVisible)::DownCast(anEnt))
    {
      // The form 3 record also claims two displayed entities and ends with 1 and 3. Once its views
      // are refused, those two pointers must not be taken for the displayed list.
      EXPECT_EQ(0, aForm3->NbDisplayedEntities());
    }
    if (const Handle(IGESDraw_ViewsVisibleWithAttr) aForm4 = Handle(IGESDraw_ViewsVisibleWithAttr)::DownCast(anEnt))
    {
      EXPECT_EQ(0, aForm4->NbDisplayedEntities());
    }
  }
}

// Entities without views or blocks hold no lists: they write a count of 0,
// list nothing, dump a count of 0 and copy to entities of the same form.
TEST(IGESDraw_ViewsVisible, EntitiesWithoutViewsCopyWriteAndDump)
{
  // Each case pairs a record with what must be written back and with a piece of its dump. The two
  // counts of -2 show that a negative number is brought to 0 and not written out again.
  struct Case
  {
    int         myForm;
    const char* myRecord;
    const char* myWritten;
    const char* myDumped;
  };
  const Case THE_CASES[] = {
    {3, "402,0,0;", "402,0,0;", "Views Visible :  (Empty List)"},
    {4, "402,-2,0;", "402,0,0;", "Count of View Blocks : 0"},
    {19, "402,0;", "402,0;", "Count Of Blocks = 0"},
    {5, "402,-2;", "402,0;", "Displayed Entities  : Count = 0"},
  };
  for (const Case& aCase : THE_CASES)
  {
    const Handle(IGESData_IGESModel) aModel = readWithKit(aCase.myForm, aCase.myRecord);
    ASSERT_FALSE(aModel.IsNull()) << aCase.myRecord;
    // A count of zero or less is reported in each of these cases, yet the entity stays usable for
    // the steps that follow.
    EXPECT_FALSE(ReadKeys(aModel, 7).empty()) << aCase.myRecord;
    EXPECT_EQ(aCase.myWritten, WrittenOwn(aModel).at(13)) << aCase.myRecord;
    EXPECT_NE(std::string::npos, dump(aModel, 7, 6).find(aCase.myDumped)) << aCase.myRecord;
    Handle(IGESData_IGESModel) aCopy;
    // Without views the lists are null handles, so a copy that asked one for its length would
    // throw here.
    ASSERT_NO_THROW(aCopy = ownCopy(aModel)) << aCase.myRecord;
    ASSERT_EQ(7, aCopy->NbEntities());
    const Handle(IGESData_IGESEntity) aCopied = aCopy->Entity(7);
    EXPECT_EQ(aModel->Entity(7)->DynamicType(), aCopied->DynamicType()) << aCase.myRecord;
    EXPECT_EQ(402, aCopied->TypeNumber()) << aCase.myRecord;
    // The numbers have to survive the copy even though there is no list content to carry over;
    // without the form, the copy could not be matched to its own class when written.
    EXPECT_EQ(aCase.myForm, aCopied->FormNumber()) << aCase.myRecord;
    EXPECT_EQ(aCase.myWritten, Written(aCopy).at(13)) << aCase.myRecord;
  }
  // Built without views, the same.
  const Handle(IGESDraw_ViewsVisible) anEnt = new IGESDraw_ViewsVisible();
  // Init accepts null for both lists, and this is the way to build an associativity without views
  // from code. The copy must then behave as it does for one that was read.
  anEnt->Init(Handle(IGESDraw_HArray1OfViewKindEntity)(), Handle(IGESData_HArray1OfIGESEntity)());
  const Handle(IGESData_IGESModel) aModel = new IGESData_IGESModel();
  aModel->AddEntity(anEnt);
  Handle(IGESData_IGESModel) aCopy;
  ASSERT_NO_THROW(aCopy = CopyOf(aModel, DrawProtocol()));
  EXPECT_EQ(0, entityOf<IGESDraw_ViewsVisible>(aCopy, 1)->NbViews());
}

// ----------------------------------------------------------------- renewal

// The copy of an associativity is given the copies of its displayed
// entities that the copy made, in order, and no others.
TEST(IGESDraw_ViewsVisible, RenewalKeepsTheCopiedDisplayedEntitiesInOrder)
{
  // The displayed entities are implied references, so copying the associativity does not bring
  // them along. A later step links those that were copied for another reason.
  for (const int aForm : {3, 4})
  {
    const std::string aRecord = aForm == 3 ? "402,1,3,1,3,5,11;" : "402,1,3,1,0,0,0,0,3,5,11;";
    const Handle(IGESData_IGESModel) aModel = readWithKit(aForm, aRecord);
    ASSERT_FALSE(aModel.IsNull());
    const Handle(Standard_Transient) anAssoc = aModel->Value(7);
    // The displayed list is read through the module, by case number, because the two classes share
    // no accessor used here. The same call then serves the source and its copy.
    auto displayedOf = [aForm](const Handle(Standard_Transient)& theEnt) {
      std::vector<Handle(Standard_Transient)> aRes;
      Interface_EntityIterator                anIter;
      Handle(IGESDraw_GeneralModule)(new IGESDraw_GeneralModule())
        ->OwnImpliedCase(aForm == 3 ? 13 : 14, Handle(IGESData_IGESEntity)::DownCast(theEnt), anIter);
      return items(anIter);
    };
    {
      // Two of three copied: the copies of those two, in the source's order.
      Interface_CopyTool               aTool(aModel, DrawProtocol());
      const Handle(Standard_Transient) aCopy = aTool.Transferred(anAssoc);
      // The last displayed entity is copied before the first, so the order of copying differs from
      // the order of the source. The result can then show which of the two orders is followed.
      const Handle(Standard_Transient) aLast = aTool.Transferred(aModel->Value(6));
      const Handle(Standard_Transient) aFirst = aTool.Transferred(aModel->Value(2));
      // Until the implied references are renewed, the copy displays nothing, even though copies of
      // two displayed entities already exist.
      EXPECT_TRUE(displayedOf(aCopy).empty());
      // Renewal has to come after the transfers, since it looks up which displayed entities have a
      // copy. Ranks 2 and 6 have one and are linked in that order; rank 3 has none and is left out
      // without a gap.
      aTool.RenewImpliedRefs();
      EXPECT_EQ((std::vector<Handle(Standard_Transient)>{aFirst, aLast}), displayedOf(aCopy)) << aForm;
      // The source keeps its own.
      EXPECT_EQ((std::vector<Handle(Standard_Transient)>{aModel->Value(2), aModel->Value(3), aModel->Value(6)}),
                displayedOf(anAssoc));
    }
    {
      // None copied: none.
      Interface_CopyTool               aTool(aModel, DrawProtocol());
      const Handle(Standard_Transient) aCopy = aTool.Transferred(anAssoc);
      // The associativity alone was copied here, so its displayed list stays empty. Renewal
      // neither makes the lacking copies nor falls back on the source entities.
      aTool.RenewImpliedRefs();
      EXPECT_TRUE(displayedOf(aCopy).empty()) << aForm;
    }
    // The whole model: all three, written as the source.
    const Handle(IGESData_IGESModel) aCopy = CopyOf(aModel, DrawProtocol());
    EXPECT_EQ(Written(aModel).at(13), Written(aCopy).at(13)) << aForm;
  }
}

// --------------------------------------------------------------- segmented

TEST(IGESDraw_SegmentedViewsVisible, ReadsBlocksWithValuesAndDefinitions)
{
  // Block 1: colour 3, line font 0; block 2: the colour entity and the
  // line font pattern.
  const Handle(IGESData_IGESModel) aModel = readWithKit(19, "402,2,1,0.5,1,3,0,1,3,1.5,0,-7,-9,2;");
  // A segmented block has six parameters: view, breakpoint, display flag, colour, line font and
  // weight. After the count 2 the record splits into 1,0.5,1,3,0,1 and 3,1.5,0,-7,-9,2, with no
  // displayed entities behind them.
  ASSERT_FALSE(aModel.IsNull());
  const Handle(IGESDraw_SegmentedViewsVisible) anEnt = entityOf<IGESDraw_SegmentedViewsVisible>(aModel, 7);
  ASSERT_FALSE(anEnt.IsNull());
  EXPECT_TRUE(ReadKeys(aModel, 7).empty());
  ASSERT_EQ(2, anEnt->NbSegmentBlocks());
  // Views are counted by block, so NbViews and NbSegmentBlocks agree.
  EXPECT_EQ(2, anEnt->NbViews());
  EXPECT_FALSE(anEnt->IsSingle());
  EXPECT_EQ(aModel->Entity(1), anEnt->ViewItem(1));
  EXPECT_EQ(0.5, anEnt->BreakpointParameter(1));
  EXPECT_EQ(1, anEnt->DisplayFlag(1));
  EXPECT_EQ(3, anEnt->ColorValue(1));
  EXPECT_FALSE(anEnt->IsColorDefinition(1));
  EXPECT_EQ(0, anEnt->LineFontValue(1));
  EXPECT_FALSE(anEnt->IsFontDefinition(1));
  EXPECT_EQ(1, anEnt->LineWeightItem(1));
  EXPECT_EQ(aModel->Entity(2), anEnt->ViewItem(2));
  EXPECT_EQ(1.5, anEnt->BreakpointParameter(2));
  EXPECT_EQ(-1, anEnt->ColorValue(2));
  EXPECT_EQ(aModel->Entity(4), anEnt->ColorDefinition(2));
  // Here a line font definition is given as a negative value, as a colour is, and is marked by -1.
  // Form 4 differs: it has a separate parameter for the font definition and keeps the value 0
  // beside it.
  EXPECT_EQ(-1, anEnt->LineFontValue(2));
  EXPECT_EQ(aModel->Entity(5), anEnt->LineFontDefinition(2));
  EXPECT_THROW(anEnt->DisplayFlag(3), Standard_OutOfRange);
  EXPECT_EQ("402,2,1,0.5,1,3,0,1,3,1.5,0,-7,-9,2;", Written(aModel).at(13));
  expectStable(aModel);

  // Block 1 lists its view only, block 2 its view and both definitions.
  Interface_EntityIterator aShared;
  IGESDraw_ToolSegmentedViewsVisible().OwnShared(anEnt, aShared);
  // Within block 2 the colour comes before the line font, the reverse of form 4, because the list
  // follows the layout of the block.
  EXPECT_EQ((std::vector<Handle(Standard_Transient)>{aModel->Entity(1), aModel->Entity(2), aModel->Entity(4),
                                                     aModel->Entity(5)}),
            items(aShared));

  // The copy keeps the values and takes the copies of the definitions.
  const Handle(IGESData_IGESModel) aCopy = CopyOf(aModel, DrawProtocol());
  const Handle(IGESDraw_SegmentedViewsVisible) aCopied = entityOf<IGESDraw_SegmentedViewsVisible>(aCopy, 7);
  ASSERT_FALSE(aCopied.IsNull());
  // Comparing with the entities of aCopy shows that the definitions were replaced by their copies;
  // handles kept from the source would fail here.
  EXPECT_EQ(aCopy->Entity(4), aCopied->ColorDefinition(2));
  EXPECT_EQ(aCopy->Entity(5), aCopied->LineFontDefinition(2));
  EXPECT_EQ(Written(aModel).at(13), Written(aCopy).at(13));
}

// The dump grows by steps: the count alone at level 3, a hint to ask for a higher level at 4, and
// the blocks themselves from 5 on.
TEST(IGESDraw_SegmentedViewsVisible, DumpPrintsBlocksFromLevelFive)
{
  const Handle(IGESData_IGESModel) aModel = readWithKit(19, "402,2,1,0.5,1,3,0,1,3,1.5,0,-7,-9,2;");
  ASSERT_FALSE(aModel.IsNull());
  const std::string aThree = dump(aModel, 7, 3);
  EXPECT_NE(std::string::npos, aThree.find("Count Of Blocks = 2")) << aThree;
  EXPECT_EQ(std::string::npos, aThree.find("ask level")) << aThree;
  EXPECT_EQ(std::string::npos, aThree.find("[1]:")) << aThree;
  // The hint belongs to level 4 only among the levels tried here; level 3 must stay silent about
  // the content it leaves out.
  EXPECT_NE(std::string::npos, dump(aModel, 7, 4).find(" [ for content, ask level > 4 ]"));
  for (const int aLevel : {5, 6, 7})
  {
    const std::string aDump = dump(aModel, 7, aLevel);
    EXPECT_NE(std::string::npos, aDump.find("[1]:\n")) << aLevel << aDump;
    EXPECT_NE(std::string::npos, aDump.find("Color Value : 3")) << aLevel;
    EXPECT_NE(std::string::npos, aDump.find("LineFont Definition : ")) << aLevel;
  }
  // Nothing more is added above level 6, so the two texts must be equal to the last character.
  EXPECT_EQ(dump(aModel, 7, 6), dump(aModel, 7, 7));
}

TEST(IGESDraw_SegmentedViewsVisible, InitRequiresParallelListsFromOne)
{
  // Eight lists run side by side and describe block i at index i, so they must share the length
  // and start at 1. The arrays are built to fit, and then one of them at a time is exchanged for a
  // wrong one.
  const Standard_Integer aNb = 2;
  const Handle(IGESDraw_HArray1OfViewKindEntity)  aViews = new IGESDraw_HArray1OfViewKindEntity(1, aNb);
  const Handle(TColStd_HArray1OfReal)             aReals = new TColStd_HArray1OfReal(1, aNb, 0.0);
  const Handle(TColStd_HArray1OfInteger)          aInts  = new TColStd_HArray1OfInteger(1, aNb, 0);
  const Handle(IGESGraph_HArray1OfColor)          aCols  = new IGESGraph_HArray1OfColor(1, aNb);
  const Handle(IGESBasic_HArray1OfLineFontEntity) aFonts = new IGESBasic_HArray1OfLineFontEntity(1, aNb);
  const Handle(IGESDraw_SegmentedViewsVisible)    anEnt  = new IGESDraw_SegmentedViewsVisible();
  // A display-flag list one short; a colour-value list from 0.
  EXPECT_THROW(anEnt->Init(aViews, aReals, new TColStd_HArray1OfInteger(1, 1), aInts, aCols, aInts, aFonts, aInts),
               Standard_DimensionMismatch);
  // The list from 0 to 1 has the right length of two, so comparing lengths alone would let it
  // through and block 2 would read past its end.
  EXPECT_THROW(anEnt->Init(aViews, aReals, aInts, new TColStd_HArray1OfInteger(0, 1), aCols, aInts, aFonts, aInts),
               Standard_DimensionMismatch);
  // Two refused calls have left no trace: the entity is still empty and can be initialised
  // properly by the next line.
  EXPECT_EQ(0, anEnt->NbSegmentBlocks());
  // One integer list serves for display flags, colour values, font values and weights, which shows
  // that the lists have to match in bounds but need not be distinct. The null views, colours and
  // fonts inside the arrays are accepted too.
  anEnt->Init(aViews, aReals, aInts, aInts, aCols, aInts, aFonts, aInts);
  EXPECT_EQ(2, anEnt->NbSegmentBlocks());
  EXPECT_EQ(19, anEnt->FormNumber());
}

// ------------------------------------------------------------------ planar

TEST(IGESDraw_Planar, ReadsMatrixAndEntitiesAndCorrectsTheMatrixCount)
{
  // The last record announces 2 matrices and 3 entities but holds a single matrix pointer, 1,
  // followed by 3, 0 and 5.
  const Handle(IGESData_IGESModel) aModel =
    ReadDraw({entity(124, 0, THE_MOVE), entity(110, 0, THE_LINE), entity(110, 0, THE_LINE),
              entity(402, 16, "402,2,3,1,3,0,5;")});
  ASSERT_FALSE(aModel.IsNull());
  const Handle(IGESDraw_Planar) anEnt = entityOf<IGESDraw_Planar>(aModel, 4);
  ASSERT_FALSE(anEnt.IsNull());
  const std::vector<std::string> aKeys = ReadKeys(aModel, 4);
  EXPECT_TRUE(Has(aKeys, "No. of Transformation matrices != 1"));
  EXPECT_EQ(1u, aKeys.size()); // no fail for the null entity pointer
  // The wrong count is kept as read so that the check can report it, but one matrix pointer is
  // taken whatever the count says. Taking two would have used up the line at pointer 3 as a
  // matrix.
  EXPECT_EQ(2, anEnt->NbMatrices());
  EXPECT_FALSE(anEnt->IsIdentityMatrix());
  EXPECT_EQ(aModel->Entity(1), anEnt->TransformMatrix());
  ASSERT_EQ(2, anEnt->NbEntities());
  EXPECT_EQ(aModel->Entity(2), anEnt->Entity(1));
  EXPECT_EQ(aModel->Entity(3), anEnt->Entity(2));
  EXPECT_TRUE(Has(Keys(CheckOf(aModel, 4, DrawProtocol())), "No. of Transformation matrices : Value != 1"));

  const Handle(IGESDraw_SpecificModule) aModule = new IGESDraw_SpecificModule();
  // Case 9 is the planar associativity. The correction only sets the matrix count to 1; the matrix
  // and the entities stay as they are, and a second call finds nothing to do.
  EXPECT_TRUE(aModule->OwnCorrect(9, anEnt));
  EXPECT_EQ(1, anEnt->NbMatrices());
  EXPECT_EQ(aModel->Entity(1), anEnt->TransformMatrix());
  EXPECT_EQ(2, anEnt->NbEntities());
  EXPECT_EQ(aModel->Entity(3), anEnt->Entity(2));
  EXPECT_FALSE(aModule->OwnCorrect(9, anEnt));
  // The planar entity is fourth in its model, hence the key 7. The corrected matrix count 1 is
  // written, and the entity count is 2 because the null pointer was dropped.
  EXPECT_EQ("402,1,2,1,3,5;", WrittenOwn(aModel).at(7));

  const std::string aFive = dump(aModel, 4, 5);
  EXPECT_NE(std::string::npos, aFive.find("Array of Entities on the specified plane :  (Count : 2) :")) << aFive;
  EXPECT_NE(std::string::npos, dump(aModel, 4, 6).find("\n[  1]:")) << dump(aModel, 4, 6);
}

// The record "402,1,0,0;" has a proper matrix count of 1, no entities and a null matrix pointer.
// The null pointer stands for the identity and is no error, whereas the empty entity list is
// reported.
TEST(IGESDraw_Planar, WithoutMatrixOrEntities)
{
  const Handle(IGESData_IGESModel) aModel = ReadDraw({entity(402, 16, "402,1,0,0;")});
  ASSERT_FALSE(aModel.IsNull());
  const Handle(IGESDraw_Planar) anEnt = entityOf<IGESDraw_Planar>(aModel, 1);
  ASSERT_FALSE(anEnt.IsNull());
  EXPECT_TRUE(Has(ReadKeys(aModel, 1), "No. of Entities in this plane : Not Positive"));
  EXPECT_TRUE(anEnt->IsIdentityMatrix());
  EXPECT_EQ(0, anEnt->NbEntities());
  EXPECT_EQ("402,1,0,0;", WrittenOwn(aModel).at(1));
  const std::string aDump = dump(aModel, 1, 6);
  EXPECT_NE(std::string::npos, aDump.find("i.e. : Null Handle")) << aDump;
  EXPECT_NE(std::string::npos, aDump.find(" (Empty List)")) << aDump;
  // The model was read with a fail, so the entities are copied through a fresh model; otherwise
  // the raw record would be copied and the entity's own handling of a null matrix and a null list
  // would go untested.
  const Handle(IGESData_IGESModel) aCopy   = ownCopy(aModel);
  const Handle(IGESDraw_Planar)    aCopied = entityOf<IGESDraw_Planar>(aCopy, 1);
  ASSERT_FALSE(aCopied.IsNull());
  EXPECT_TRUE(aCopied->IsIdentityMatrix());
  EXPECT_EQ(0, aCopied->NbEntities());
  // The null matrix is valid, as the entity read above shows, so the list starting at 0 is what
  // causes the exception.
  EXPECT_THROW(anEnt->Init(1, Handle(IGESGeom_TransformationMatrix)(), new IGESData_HArray1OfIGESEntity(0, 1)),
               Standard_DimensionMismatch);
}

// ----------------------------------------------------------- label display

TEST(IGESDraw_LabelDisplay, ReadsLabelsAndPlacesTextInTheView)
{
  // DE 1 a translation, DE 3 a view moved by it, DE 5 a views visible
  // associativity (a view of another kind), DE 7 a leader, DE 9 a line,
  // DE 11 a quarter turn, DE 13 the label display, turned.
  Entity aView = entity(410, 0, THE_VIEW, 1);
  // A label takes seven parameters: view, three coordinates, leader, level and displayed entity.
  // The two labels are 3,1.,2.,3.,7,4,9 and 5,1.,2.,3.,7,6,9, which differ in view and level only.
  // The final argument 11 gives the label display its own matrix, so the view's matrix and the
  // entity's can be told apart.
  const Handle(IGESData_IGESModel) aModel =
    ReadDraw({entity(124, 0, THE_MOVE), aView, entity(402, 3, "402,1,0,3;"),
              entity(214, 1, "214,1,1.,1.,0.,0.,0.,1.,1.;"), entity(110, 0, THE_LINE), entity(124, 0, THE_TURN),
              entity(402, 5, "402,2,3,1.,2.,3.,7,4,9,5,1.,2.,3.,7,6,9;", 11)});
  ASSERT_FALSE(aModel.IsNull());
  const Handle(IGESDraw_LabelDisplay) anEnt = entityOf<IGESDraw_LabelDisplay>(aModel, 7);
  ASSERT_FALSE(anEnt.IsNull());
  EXPECT_TRUE(ReadKeys(aModel, 7).empty());
  ASSERT_EQ(2, anEnt->NbLabels());
  EXPECT_EQ(aModel->Entity(2), anEnt->ViewItem(1));
  expectNear(gp_XYZ(1.0, 2.0, 3.0), anEnt->TextLocation(1).XYZ(), "text location");
  EXPECT_EQ(aModel->Entity(4), anEnt->LeaderEntity(1));
  EXPECT_EQ(4, anEnt->LabelLevel(1));
  EXPECT_EQ(aModel->Entity(5), anEnt->DisplayedEntity(1));
  // The view moves (1, 2, 3) by (10, 0, 0); the entity's own quarter turn
  // plays no part.  A view of another kind gives the origin.
  expectNear(gp_XYZ(11.0, 2.0, 3.0), anEnt->TransformedTextLocation(1).XYZ(), "in the view");
  // Label 2 has the same stored location as label 1, so the origin can only come from the kind of
  // its view and not from its coordinates.
  expectNear(gp_XYZ(0.0, 0.0, 0.0), anEnt->TransformedTextLocation(2).XYZ(), "other kind");
  EXPECT_THROW(anEnt->LabelLevel(3), Standard_OutOfRange);
  EXPECT_EQ("402,2,3,1.,2.,3.,7,4,9,5,1.,2.,3.,7,6,9;", Written(aModel).at(13));

  Interface_EntityIterator aShared;
  IGESDraw_ToolLabelDisplay().OwnShared(anEnt, aShared);
  // The references are listed label by label, as view, leader and displayed entity. The leader and
  // the line serve both labels and appear twice; repeats are not merged at this stage.
  EXPECT_EQ((std::vector<Handle(Standard_Transient)>{aModel->Entity(2), aModel->Entity(4), aModel->Entity(5),
                                                     aModel->Entity(3), aModel->Entity(4), aModel->Entity(5)}),
            items(aShared));

  // Level 4: the six header lines only; level 6: the location turned by
  // the entity's own matrix, (1, 2, 3) to (-2, 1, 3).
  const std::string aFour = dump(aModel, 7, 4);
  EXPECT_NE(std::string::npos, aFour.find("Displayed Entities  : Count = 2")) << aFour;
  EXPECT_EQ(std::string::npos, aFour.find("[1]:")) << aFour;
  const std::string aSix = dump(aModel, 7, 6);
  // This transformed point is not the one TransformedTextLocation returns: the dump applies the
  // label display's own matrix, while the method applies the matrix of the view and gives (11, 2,
  // 3) for the same location.
  EXPECT_NE(std::string::npos, aSix.find("Text Location in View :  (1,2,3)  Transformed : (-2,1,3)")) << aSix;
  EXPECT_EQ(std::string::npos, dump(aModel, 7, 5).find("Transformed")) << aSix;

  const Handle(IGESData_IGESModel)    aCopy   = CopyOf(aModel, DrawProtocol());
  const Handle(IGESDraw_LabelDisplay) aCopied = entityOf<IGESDraw_LabelDisplay>(aCopy, 7);
  ASSERT_FALSE(aCopied.IsNull());
  EXPECT_EQ(aCopy->Entity(2), aCopied->ViewItem(1));
  // Both labels share one leader, and in the copy label 2 still leads to the single copied leader
  // at rank 4.
  EXPECT_EQ(aCopy->Entity(4), aCopied->LeaderEntity(2));
  EXPECT_EQ(Written(aModel).at(13), Written(aCopy).at(13));
}

// The five lists give label i its parts at index i. Only the text locations are one short here, so
// the exception is owed to comparing that list with the others.
TEST(IGESDraw_LabelDisplay, InitRequiresParallelLists)
{
  const Handle(IGESDraw_LabelDisplay) anEnt = new IGESDraw_LabelDisplay();
  EXPECT_THROW(anEnt->Init(new IGESDraw_HArray1OfViewKindEntity(1, 2), new TColgp_HArray1OfXYZ(1, 1),
                           new IGESDimen_HArray1OfLeaderArrow(1, 2), new TColStd_HArray1OfInteger(1, 2),
                           new IGESData_HArray1OfIGESEntity(1, 2)),
               Standard_DimensionMismatch);
  // No labels and a type number of 0 show that the lists are compared before the entity takes any
  // of them or receives its numbers.
  EXPECT_EQ(0, anEnt->NbLabels());
  EXPECT_EQ(0, anEnt->TypeNumber());
}
