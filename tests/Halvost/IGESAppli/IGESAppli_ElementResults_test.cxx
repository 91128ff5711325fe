// Element results: the layout of the values by element, layer and
// location, the form rules, the checks of layers and locations, counts of
// 0, the dimension checks of Init, copies and dumps.
#include "IGESAppli_Lists_TestKit.hxx"

#include <IGESAppli_ElementResults.hxx>
#include <IGESAppli_ToolElementResults.hxx>
#include <Standard_DimensionMismatch.hxx>
#include <Standard_OutOfRange.hxx>


using namespace IGESAppliTest;

namespace {
// Directory numbers 1 and 3: nodes; 5: a beam between them; 7: a note.
std::vector<Entity> withFixture(const std::vector<Entity>& theResults)
{
  // An entity takes two directory lines, so the entity of rank n has directory number 2n - 1.
  // These four hold numbers 1 to 7, and the first result added gets rank 5 and number 9, the key
  // used with Written below. A record inserted here shifts those ranks and numbers.
  std::vector<Entity> aRecs = {entity(134, 0, "134,0.,0.,0.,0;"), entity(134, 0, "134,1.,0.,0.,0;"),
                               entity(136, 0, "136,1,2,1,3,4HBEAM;"),
                               entity(212, 0, "212,1,2,1.,1.,1,0.,0.,0,0,0.,0.,0.,2HAB;")};
  // Taken by value, since the status is changed below and the caller's list is const.
  for (Entity aRec : theResults)
  {
    aRec.myStatus[2] = 3; // results are logical data
    aRecs.push_back(aRec);
  }
  return aRecs;
}

// Two elements of form 3 (three values): element 1 of 2 layers and one
// location, element 2 of 1 layer and two locations.
const char* const THE_RESULTS = "148,7,2,1.5,3,0,2,11,5,1,2,4,1,0,6,1.,2.,3.,4.,5.,6.,"
                                "12,5,1,1,0,2,1,2,6,7.,8.,9.,10.,11.,12.;";

// The bounds are theLower to theLower + size - 1, so {1, 2} with lower bound 0 gives 0 to 1, which
// the Init test uses as a refused list. An empty vector would give an upper bound below the lower
// one, so initInto tests for it first.
Handle(TColStd_HArray1OfInteger) ints(const std::vector<int>& theValues, const int theLower = 1)
{
  const Handle(TColStd_HArray1OfInteger) aList =
    new TColStd_HArray1OfInteger(theLower, theLower + static_cast<int>(theValues.size()) - 1);
  for (std::size_t i = 0; i < theValues.size(); ++i)
    aList->SetValue(theLower + static_cast<int>(i), theValues[i]);
  return aList;
}

// One element with the given counts and lists (null for an empty vector).
struct OneElement
{
  // The defaults agree with each other: 1 value x 1 layer x 1 location = 1 result. A case that
  // changes one of these numbers must also set myNbResults to the new product, or Init throws.
  int              myNbValues = 1, myReportFlag = 0, myNbLayers = 1, myLayerFlag = 0;
  std::vector<int> myLocs     = {0};
  int              myNbResults = 1;

  // Fills theEnt in place, so an entity that already belongs to a model is changed where
  // CheckAppli sees it. The lists are built anew at each call and the cases share only theElem.
  void initInto(const Handle(IGESAppli_ElementResults)& theEnt, const Handle(IGESAppli_FiniteElement)& theElem) const
  {
    const Handle(IGESBasic_HArray1OfHArray1OfInteger) aLocs    = new IGESBasic_HArray1OfHArray1OfInteger(1, 1);
    const Handle(IGESBasic_HArray1OfHArray1OfReal)    aResults = new IGESBasic_HArray1OfHArray1OfReal(1, 1);
    // Without locations the slot stays null, and the count passed to Init below is then 0, as it
    // is taken from the size of myLocs.
    if (!myLocs.empty())
      aLocs->SetValue(1, ints(myLocs));
    if (myNbResults > 0)
      aResults->SetValue(1, new TColStd_HArray1OfReal(1, myNbResults, 0.5));
    const Handle(IGESAppli_HArray1OfFiniteElement) anElems = new IGESAppli_HArray1OfFiniteElement(1, 1);
    anElems->SetValue(1, theElem);
    theEnt->Init(nullptr, 1, 0.0, myNbValues, myReportFlag, ints({1}), anElems, ints({1}), ints({myNbLayers}),
                 ints({myLayerFlag}), ints({static_cast<int>(myLocs.size())}), aLocs, aResults);
  }
};

} // namespace

TEST(IGESAppli_ElementResults, ValuesByElementLayerAndLocation)
{
  // The first element's numbers 11,5,1,2,4,1,0,6 are identifier 11, the element at directory
  // number 5, topology 1, 2 layers, layer flag 4, 1 location, location number 0 and 6 results. The
  // six values follow, then the same layout for element 2.
  const Handle(IGESData_IGESModel) aModel = ReadAppli(withFixture({entity(148, 3, THE_RESULTS)}));
  ASSERT_FALSE(aModel.IsNull());
  EXPECT_TRUE(ReadKeys(aModel, 5).empty());
  const Handle(IGESAppli_ElementResults) aRes = entityOf<IGESAppli_ElementResults>(aModel, 5);
  ASSERT_FALSE(aRes.IsNull());
  EXPECT_EQ(aModel->Entity(4), aRes->Note());
  EXPECT_EQ(2, aRes->SubCaseNumber());
  EXPECT_DOUBLE_EQ(1.5, aRes->Time());
  ASSERT_EQ(2, aRes->NbElements());
  // Both elements of the record point to directory number 5, the entity of rank 3, so they are the
  // same beam and only the identifiers 11 and 12 differ.
  EXPECT_EQ(aModel->Entity(3), aRes->Element(2));
  EXPECT_EQ(12, aRes->ElementIdentifier(2));
  EXPECT_EQ(2, aRes->ResultDataLoc(2, 2));
  // 3 values x 2 layers x 1 location.
  EXPECT_EQ(6, aRes->NbResults(1));

  // The values of one location and layer are consecutive, then the layers,
  // then the locations: rank = NVal + NV (NLay + NL NLoc), the value stored
  // at rank r of these records being r (element 1) and 6 + r (element 2).
  EXPECT_EQ(1, aRes->ResultRank(1, 1, 0, 0));
  // Here the formula alone is tested: element 1 has one location, so location index 1 gives rank
  // 11, past its 6 stored values. Value numbers start at 1, layer and location indexes at 0.
  EXPECT_EQ(2 + 3 * (1 + 2 * 1), aRes->ResultRank(1, 2, 1, 1));
  EXPECT_DOUBLE_EQ(5.0, aRes->ResultData(1, 2, 1, 0)); // 2 + 3 * 1
  EXPECT_DOUBLE_EQ(6.0 + 6.0, aRes->ResultData(2, 3, 0, 1)); // 3 + 3 * (0 + 1 * 1)
  EXPECT_DOUBLE_EQ(6.0 + 1.0, aRes->ResultList(2)->Value(1));
  // Each of the three calls goes one past the end: 6 values in element 1, 2 elements, 1 location
  // in element 1.
  EXPECT_THROW(aRes->ResultData(1, 7), Standard_OutOfRange);
  EXPECT_THROW(aRes->NbLayers(3), Standard_OutOfRange);
  EXPECT_THROW(aRes->ResultDataLoc(1, 2), Standard_OutOfRange);

  EXPECT_TRUE(Keys(CheckAppli(aModel, 5)).empty());
  EXPECT_EQ(THE_RESULTS, Written(aModel).at(9));

  const Handle(IGESData_IGESModel) aCopy = CopyAppli(aModel);
  EXPECT_EQ(Written(aModel), Written(aCopy));
  const Handle(IGESAppli_ElementResults) aCopied = entityOf<IGESAppli_ElementResults>(aCopy, 5);
  ASSERT_FALSE(aCopied.IsNull());
  EXPECT_EQ(3, aCopied->FormNumber());
  EXPECT_EQ(aCopy->Entity(3), aCopied->Element(1));
  EXPECT_EQ(aCopy->Entity(4), aCopied->Note());
  // Handles are compared, not values: the copy must have a result list of its own.
  EXPECT_NE(aRes->ResultList(1), aCopied->ResultList(1));

  Interface_EntityIterator anIter;
  // The note and the beam twice, once for each element that refers to it: the iterator does not
  // merge repeats.
  IGESAppli_ToolElementResults().OwnShared(aRes, anIter);
  EXPECT_EQ(3, anIter.NbEntities());
}

// Detail does not simply grow with the level: level 2 prints the layer numbers 2 and 1, level 4
// only how many there are, level 5 adds the locations of each element and level 6 the result
// values.
TEST(IGESAppli_ElementResults, DumpsByLevel)
{
  const Handle(IGESData_IGESModel) aModel = ReadAppli(withFixture({entity(148, 3, THE_RESULTS)}));
  ASSERT_FALSE(aModel.IsNull());
  const std::string aLevel4 = DumpAppli(aModel, 5, 4);
  const std::string anEnd4  = "Result Data Locations :  TO BE DONE   [ ask level > 4 for more, > 5 for complete ]\n";
  // Needed before the substr below: with a shorter dump the unsigned difference would wrap round
  // and substr would throw instead of giving a readable failure.
  ASSERT_GE(aLevel4.size(), anEnd4.size());
  EXPECT_EQ(anEnd4, aLevel4.substr(aLevel4.size() - anEnd4.size()));
  EXPECT_NE(std::string::npos, aLevel4.find("Numbers of Layers      :  (Count : 2) [content : ask level > 4]\n"));
  EXPECT_NE(std::string::npos, DumpAppli(aModel, 5, 2).find("Numbers of Layers      :  (Count : 2) : 2 1\n"));

  const std::string aLevel5 = DumpAppli(aModel, 5, 5);
  EXPECT_NE(std::string::npos, aLevel5.find(" TO BE DONE   [1:NbLoc=1]: 0\n [2:NbLoc=2]: 1 2\nResult Data : "));
  EXPECT_NE(std::string::npos, aLevel5.find(" [2:NbRes=6]: [ ask level > 5 for complete Data ]\n"));

  const std::string aLevel6 = DumpAppli(aModel, 5, 6);
  const std::size_t aData   = aLevel6.find("Result Data :  [1:NbRes=6]: 1");
  ASSERT_NE(std::string::npos, aData);
  // The values of both elements run on one line to the end of the dump, with no line end after
  // them.
  EXPECT_EQ(std::string::npos, aLevel6.find('\n', aData));
  EXPECT_NE(std::string::npos, aLevel6.find(" [2:NbRes=6]: 7", aData));
}

TEST(IGESAppli_ElementResults, FormsAndTheirNumberOfValues)
{
  const Handle(IGESData_IGESModel) aModel = ReadAppli(withFixture({entity(148, 3, THE_RESULTS)}));
  ASSERT_FALSE(aModel.IsNull());
  const Handle(IGESAppli_ElementResults) aRes = entityOf<IGESAppli_ElementResults>(aModel, 5);
  const Handle(IGESAppli_FiniteElement)  anElem = entityOf<IGESAppli_FiniteElement>(aModel, 3);
  const std::string                      aCount = "Incorrect count of real values in array V for FEM node";
  // The number of values each form asks for, per the forms of the format.
  const struct
  {
    // Form 16 takes 1 value, so 3 values fail; form 34 takes 9, so 6 fail. Form 0 accepts 0 values
    // as well as 7.
    int myForm, myNbValues;
    bool myValid;
  } aCases[] = {{0, 0, true},  {0, 7, true},  {1, 1, true},  {16, 1, true}, {16, 3, false}, {3, 3, true},
                {22, 3, true}, {4, 6, true},  {4, 3, false}, {23, 6, true}, {28, 6, true},  {29, 9, true},
                {34, 9, true}, {34, 6, false}, {12, 3, true}, {13, 1, true}};
  for (const auto& aCase : aCases)
  {
    OneElement anElement;
    // With one layer and one location, the number of results equals the number of values. For 0
    // values initInto leaves the result list null.
    anElement.myNbValues  = aCase.myNbValues;
    anElement.myNbResults = aCase.myNbValues;
    anElement.initInto(aRes, anElem);
    // The check compares the form with the number of values, so both must be set before CheckAppli
    // runs. The entity is reused from case to case.
    aRes->SetFormNumber(aCase.myForm);
    EXPECT_EQ(!aCase.myValid, Has(Keys(CheckAppli(aModel, 5)), aCount)) << aCase.myForm << "/" << aCase.myNbValues;
  }
  EXPECT_THROW(aRes->SetFormNumber(35), Standard_OutOfRange);
  EXPECT_THROW(aRes->SetFormNumber(-1), Standard_OutOfRange);
  // 13 is the form of the last case: the two refused calls must leave it unchanged.
  EXPECT_EQ(13, aRes->FormNumber());

  // A form outside the range comes only from the directory entry.
  const Handle(IGESData_IGESModel) aForm40 = ReadAppli(withFixture({entity(148, 40, THE_RESULTS)}));
  ASSERT_FALSE(aForm40.IsNull());
  EXPECT_TRUE(Has(ReadKeys(aForm40, 5, true), "XSTEP_71"));
  const std::vector<std::string> aFails = Keys(CheckAppli(aForm40, 5));
  EXPECT_TRUE(Has(aFails, "Incorrect Form Number"));
  // For an unknown form the check reports the form alone and does not judge the 3 values.
  EXPECT_FALSE(Has(aFails, aCount));
}

TEST(IGESAppli_ElementResults, LayerAndLocationChecks)
{
  const Handle(IGESData_IGESModel) aModel = ReadAppli(withFixture({entity(148, 3, THE_RESULTS)}));
  ASSERT_FALSE(aModel.IsNull());
  const Handle(IGESAppli_ElementResults) aRes   = entityOf<IGESAppli_ElementResults>(aModel, 5);
  const Handle(IGESAppli_FiniteElement)  anElem = entityOf<IGESAppli_FiniteElement>(aModel, 3);
  const std::string aFlags  = "One of the Data Layer Flags not in [0-4]";
  const std::string aLayers = "Nb. of Layers n0.1 not ONE while Data Layer Flag is in [0-3]";
  const std::string aLocs   = "Result Data Locs n0.1 incorrect for Result Report = 1 or 2";
  const struct
  {
    // A flag of 5 with 3 layers fails on the flag alone, a flag of -1 on both the flag and the
    // layers: the one-layer rule applies to a flag below 4.
    int              myLayerFlag, myNbLayers, myReportFlag;
    std::vector<int> myLocs;
    bool             myFlagFail, myLayerFail, myLocFail;
  } aCases[] = {{4, 3, 0, {0}, false, false, false},   {2, 3, 0, {0}, false, true, false},
                {5, 3, 0, {0}, true, false, false},    {-1, 3, 0, {0}, true, true, false},
                {0, 1, 1, {0}, false, false, false},   {0, 1, 1, {2}, false, false, true},
                {0, 1, 2, {0, 0}, false, false, true}, {0, 1, 0, {2}, false, false, false},
                {0, 1, 3, {2, 2}, false, false, false}};
  for (const auto& aCase : aCases)
  {
    OneElement anElement;
    anElement.myLayerFlag  = aCase.myLayerFlag;
    anElement.myNbLayers   = aCase.myNbLayers;
    anElement.myReportFlag = aCase.myReportFlag;
    anElement.myLocs       = aCase.myLocs;
    // The number of values stays 1, so the product is layers x locations: 3 x 1 = 3 for the first
    // case, 1 x 2 = 2 for {0, 0}. Another number would make Init throw before the check is
    // reached.
    anElement.myNbResults  = aCase.myNbLayers * static_cast<int>(aCase.myLocs.size());
    anElement.initInto(aRes, anElem);
    // The entity was read as form 3, which takes three values; form 1 takes the single value used
    // here.
    aRes->SetFormNumber(1);
    const std::vector<std::string> aFails = Keys(CheckAppli(aModel, 5));
    EXPECT_EQ(aCase.myFlagFail, Has(aFails, aFlags)) << aCase.myLayerFlag;
    EXPECT_EQ(aCase.myLayerFail, Has(aFails, aLayers)) << aCase.myLayerFlag;
    // Report flags 1 and 2 need exactly one location, numbered 0: {2} fails on the number and {0,
    // 0} on the count. Flags 0 and 3 accept other lists.
    EXPECT_EQ(aCase.myLocFail, Has(aFails, aLocs)) << aCase.myReportFlag;
  }
  OneElement aBadFlag;
  aBadFlag.myReportFlag = 4;
  aBadFlag.initInto(aRes, anElem);
  EXPECT_TRUE(Has(Keys(CheckAppli(aModel, 5)), "Result Report Flag not in [0-3]"));
}

TEST(IGESAppli_ElementResults, InitTestsTheListsInOrder)
{
  const Handle(IGESAppli_ElementResults) aRes = new IGESAppli_ElementResults();
  // Calls Init on the shared aRes and returns the text of the exception, or an empty string when
  // Init succeeds. Only slot 1 of the inner lists is filled, so the calls with more elements are
  // expected to fail on the outer lists.
  const auto anInit = [&](const Handle(TColStd_HArray1OfInteger)& theIdents, const int theNbElems,
                          const int theNbValues, const std::vector<int>& theLocs, const int theNbResults) {
    const Handle(IGESBasic_HArray1OfHArray1OfInteger) aLocs    = new IGESBasic_HArray1OfHArray1OfInteger(1, theNbElems);
    const Handle(IGESBasic_HArray1OfHArray1OfReal)    aResults = new IGESBasic_HArray1OfHArray1OfReal(1, theNbElems);
    aLocs->SetValue(1, ints(theLocs));
    aResults->SetValue(1, new TColStd_HArray1OfReal(1, theNbResults));
    // One list of ones serves as topology types, numbers of layers and layer flags.
    const Handle(TColStd_HArray1OfInteger) aPerElem = new TColStd_HArray1OfInteger(1, theNbElems, 1);
    const Handle(TColStd_HArray1OfInteger) aNbLocs  = new TColStd_HArray1OfInteger(1, theNbElems, 2);
    return messageOf([&]() {
      aRes->Init(nullptr, 1, 0.0, theNbValues, 0, theIdents, new IGESAppli_HArray1OfFiniteElement(1, theNbElems),
                 aPerElem, aPerElem, aPerElem, aNbLocs, aLocs, aResults);
    });
  };
  EXPECT_EQ("IGESAppli_ElementsResults : Init", anInit(ints({1, 2}), 3, 2, {1, 2}, 4));
  // Two identifiers for two elements, but with bounds 0 to 1: the length is right and the lower
  // bound is refused.
  EXPECT_EQ("IGESAppli_ElementsResults : Init", anInit(ints({1, 2}, 0), 2, 2, {1, 2}, 4));
  // NV 2, one layer, two locations: 4 values.
  EXPECT_EQ("IGESAppli_ElementsResults : Results", anInit(ints({1}), 1, 2, {1, 2}, 3));
  // Both inner lists are wrong here, 3 locations for a count of 2 and 3 results instead of 4. The
  // DataLoc text shows that the locations are tested first.
  EXPECT_EQ("IGESAppli_ElementsResults : DataLoc", anInit(ints({1}), 1, 2, {1, 2, 3}, 3));
  EXPECT_EQ("", anInit(ints({1}), 1, 2, {1, 2}, 4));
  EXPECT_EQ(1, aRes->NbElements());
}

TEST(IGESAppli_ElementResults, CountsOfZero)
{
  // Form 0 with no value per location: the element has no result list;
  // no element at all: no list; a negative count of locations is refused.
  const char* const                aNoValue = "148,7,2,1.5,0,0,1,11,5,1,1,0,1,0,0;";
  const Handle(IGESData_IGESModel) aModel =
    ReadAppli(withFixture({entity(148, 0, aNoValue), entity(148, 3, "148,7,2,1.5,3,0,0;"),
                           entity(148, 3, "148,7,2,1.5,3,0,1,11,5,1,1,0,-1,0;")}));
  ASSERT_FALSE(aModel.IsNull());
  EXPECT_TRUE(ReadKeys(aModel, 5).empty());
  const Handle(IGESAppli_ElementResults) aNone = entityOf<IGESAppli_ElementResults>(aModel, 5);
  ASSERT_FALSE(aNone.IsNull());
  // 0 values x 1 layer x 1 location = 0, which the record states too. Callers must be ready for a
  // null result list, as the next line shows.
  EXPECT_EQ(0, aNone->NbResults(1));
  EXPECT_TRUE(aNone->ResultList(1).IsNull());
  EXPECT_THROW(aNone->ResultData(1, 1), Standard_OutOfRange);
  EXPECT_TRUE(Keys(CheckAppli(aModel, 5)).empty());
  EXPECT_EQ(aNoValue, Written(aModel).at(9));

  EXPECT_TRUE(Has(ReadKeys(aModel, 6), "Number of Finite Elements: Not Positive"));
  const Handle(IGESAppli_ElementResults) anEmpty = entityOf<IGESAppli_ElementResults>(aModel, 6);
  EXPECT_EQ(0, anEmpty->NbElements());
  EXPECT_THROW(anEmpty->Element(1), Standard_OutOfRange);

  EXPECT_TRUE(Contains(ReadKeys(aModel, 7), "Nb. of result data locations : negative count of values"));
  const Handle(IGESAppli_ElementResults) aNegative = entityOf<IGESAppli_ElementResults>(aModel, 7);
  ASSERT_EQ(1, aNegative->NbElements());
  // The count of -1 is kept as 0 and the element itself stays in the entity.
  EXPECT_EQ(0, aNegative->NbResultDataLocs(1));

  // Entity 7, with its negative count, is left out. Entity 6 keeps its rank and so has directory
  // number 11.
  const Handle(IGESData_IGESModel) anOwn = Fresh(aModel, {1, 2, 3, 4, 5, 6});
  EXPECT_EQ("148,7,2,1.5,3,0,0;", Written(anOwn).at(11));
  expectCopyWritesAlike(anOwn);
  EXPECT_NE(std::string::npos, DumpAppli(anOwn, 6, 6).find("Elements :  (Empty List)\n"));
}
