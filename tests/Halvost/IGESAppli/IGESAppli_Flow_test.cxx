// Flow and piping flow associativities and flow line properties:
// layouts with default and empty counts, the common length of the piping
// lists, shared entities, checks, corrections, copies and dumps.
#include "IGESAppli_Lists_TestKit.hxx"

#include <IGESAppli_Flow.hxx>
#include <IGESAppli_FlowLineSpec.hxx>
#include <IGESAppli_HArray1OfFlow.hxx>
#include <IGESAppli_PipingFlow.hxx>
#include <IGESAppli_ToolFlow.hxx>
#include <IGESAppli_ToolPipingFlow.hxx>
#include <Standard_DimensionMismatch.hxx>
#include <Standard_OutOfRange.hxx>

using namespace IGESAppliTest;

namespace {
// Directory numbers 1, 3 and 5: a line, a connect point, a text template.
const char* const THE_LINE     = "110,0.,0.,0.,1.,0.,0.;";
const char* const THE_POINT    = "132,1.,2.,3.,0,1,1,2HID,0,4HNAME,0,7,1,1,0;";
const char* const THE_TEMPLATE = "312,2.,3.,5,0.5,0.25,0,1,1.,2.,3.;";

// The three fixtures take ranks 1 to 3, so the first flow has rank 4 and directory number 7, the
// key used with Written. The flows point to 1, 3 and 5, so the order of the fixtures must not
// change.
Handle(IGESData_IGESModel) readFlows(const std::vector<Entity>& theFlows)
{
  std::vector<Entity> aRecs = {entity(110, 0, THE_LINE), entity(132, 0, THE_POINT), entity(312, 0, THE_TEMPLATE)};
  aRecs.insert(aRecs.end(), theFlows.begin(), theFlows.end());
  return ReadAppli(aRecs);
}

// Makes a null string visible in a failed comparison instead of dereferencing it.
std::string textOf(const Handle(TCollection_HAsciiString)& theText)
{
  return theText.IsNull() ? std::string("<null>") : std::string(theText->ToCString());
}
} // namespace

TEST(IGESAppli_Flow, ReadsSharesCopiesAndDumpsItsLists)
{
  // After 402 come the 2 context flags, then six counts of 1, type 2 and function flag 1. The
  // items follow in the order of the counts: flow associativity 1, connect point 3, join 1, the
  // name, template 5 and continuation flow 1.
  const char* const                aParams = "402,2,1,1,1,1,1,1,2,1,1,3,1,4HMAIN,5,1;";
  const Handle(IGESData_IGESModel) aModel  = readFlows({entity(402, 18, aParams)});
  ASSERT_FALSE(aModel.IsNull());
  EXPECT_TRUE(ReadKeys(aModel, 4).empty());
  const Handle(IGESAppli_Flow) aFlow = entityOf<IGESAppli_Flow>(aModel, 4);
  ASSERT_FALSE(aFlow.IsNull());
  EXPECT_EQ(2, aFlow->NbContextFlags());
  EXPECT_EQ(2, aFlow->TypeOfFlow());
  EXPECT_EQ(1, aFlow->FunctionFlag());
  EXPECT_EQ(aModel->Entity(1), aFlow->FlowAssociativity(1));
  EXPECT_EQ(aModel->Entity(2), aFlow->ConnectPoint(1));
  EXPECT_EQ(aModel->Entity(3), aFlow->TextDisplayTemplate(1));
  EXPECT_EQ("MAIN", textOf(aFlow->FlowName(1)));
  EXPECT_THROW(aFlow->Join(2), Standard_OutOfRange);
  EXPECT_TRUE(Keys(CheckAppli(aModel, 4)).empty());
  EXPECT_EQ(aParams, Written(aModel).at(7));

  Interface_EntityIterator anIter;
  IGESAppli_ToolFlow().OwnShared(aFlow, anIter);
  std::vector<Handle(Standard_Transient)> aShared;
  for (; anIter.More(); anIter.Next())
    aShared.push_back(anIter.Value());
  // The order is that of the record, without the name, which is not an entity. The line comes
  // three times, as flow associativity, join and continuation flow, since repeats are not merged.
  const std::vector<Handle(Standard_Transient)> anExpected = {aModel->Entity(1), aModel->Entity(2), aModel->Entity(1),
                                                              aModel->Entity(3), aModel->Entity(1)};
  EXPECT_EQ(anExpected, aShared);

  const Handle(IGESData_IGESModel) aCopy = CopyAppli(aModel);
  EXPECT_EQ(Written(aModel), Written(aCopy));
  const Handle(IGESAppli_Flow) aCopied = entityOf<IGESAppli_Flow>(aCopy, 4);
  ASSERT_FALSE(aCopied.IsNull());
  EXPECT_EQ(aCopy->Entity(2), aCopied->ConnectPoint(1));
  // The name must be a new string, not one shared with the original.
  EXPECT_NE(aFlow->FlowName(1), aCopied->FlowName(1));

  const std::string aLevel6 = DumpAppli(aModel, 4, 6);
  EXPECT_NE(std::string::npos, aLevel6.find("Type of Flow : 2 (physical)\nFunction Flag : 1 (electrical signal)\n"));
  EXPECT_NE(std::string::npos, aLevel6.find("Flow Names :  (Count : 1) :\n[  1]:\"MAIN\"\n\n"));
  EXPECT_NE(std::string::npos, aLevel6.find("Connect Points :  (Count : 1) :\n[  1]:"));
  EXPECT_NE(std::string::npos,
            DumpAppli(aModel, 4, 4).find("Joins :  (Count : 1) [content : ask level > 4]\nFlow Names :  (Count : 1) "
                                         "[content : ask level > 4]\n"));
  // At level 0 the counts are printed without the hint about a higher level.
  EXPECT_NE(std::string::npos, DumpAppli(aModel, 4, 0).find("Joins :  (Count : 1)\n"));
}

TEST(IGESAppli_Flow, EmptyCountsDefaultsChecksAndCorrection)
{
  // Counts 1, 0, 2, 1, 0, 1: two fails, 1 + 2 + 1 + 1 items.
  const Handle(IGESData_IGESModel) aModel = readFlows({entity(402, 18, "402,2,1,0,2,1,0,1,2,1,1,1,1,4HMAIN,1;"),
                                                       entity(402, 18, "402,,1,1,1,1,1,0,3,7,1,3,1,1HN,5;"),
                                                       entity(402, 18, "402,3,1,1,1,1,1,1,,,1,3,1,1HN,5,1;")});
  ASSERT_FALSE(aModel.IsNull());
  // The order of the fails matters in this comparison: it follows the order of the counts in the
  // record, connect points before text displays.
  const std::vector<std::string> aFails = ReadKeys(aModel, 4);
  EXPECT_EQ(
    (std::vector<std::string>{"Number of Connect Points: Not Positive", "Number of Text Displays: Not Positive"}),
    aFails);
  const Handle(IGESAppli_Flow) aFlow = entityOf<IGESAppli_Flow>(aModel, 4);
  ASSERT_FALSE(aFlow.IsNull());
  EXPECT_EQ(0, aFlow->NbConnectPoints());
  EXPECT_EQ(2, aFlow->NbJoins());
  EXPECT_EQ(0, aFlow->NbTextDisplayTemplates());
  EXPECT_EQ(1, aFlow->NbContFlowAssociativities());
  EXPECT_THROW(aFlow->ConnectPoint(1), Standard_OutOfRange);
  // Entities 5 and 6 are left out, so that only the flow with empty lists is written and copied
  // here. It keeps rank 4 and directory number 7.
  const Handle(IGESData_IGESModel) anOwn = Fresh(aModel, {1, 2, 3, 4});
  // An empty list is written as a count of 0 and no item, so the items go straight from the flow
  // associativity to the two joins.
  EXPECT_EQ("402,2,1,0,2,1,0,1,2,1,1,1,1,4HMAIN,1;", Written(anOwn).at(7));
  expectCopyWritesAlike(anOwn);
  EXPECT_NE(std::string::npos, DumpAppli(aModel, 4, 6).find("Connect Points :  (Empty List)\n"));

  // A void count of context flags is 2, read at the next parameter the
  // count of flow associativities; the continuation flows of a flow have
  // their own text; type 3 and function 7 are reported.
  const Handle(IGESAppli_Flow) aDefault = entityOf<IGESAppli_Flow>(aModel, 5);
  EXPECT_EQ(2, aDefault->NbContextFlags());
  EXPECT_EQ(1, aDefault->NbFlowAssociativities());
  EXPECT_TRUE(Has(ReadKeys(aModel, 5), "Number of Continuation Flows Not Positive"));
  EXPECT_EQ(3, aDefault->TypeOfFlow());
  const std::vector<std::string> aChecks = Keys(CheckAppli(aModel, 5));
  EXPECT_TRUE(Has(aChecks, "Type of Flow != 0,1,2"));
  EXPECT_TRUE(Has(aChecks, "Function Flag != 0,1,2"));
  // The default taken for the void count satisfies the check, so no fail is added for it.
  EXPECT_FALSE(Has(aChecks, "Number of Context Flags != 2"));
  EXPECT_NE(std::string::npos,
            DumpAppli(aModel, 5, 1).find("Type of Flow : 3 (not specified)\nFunction Flag : 7 (not specified)\n"));

  // Void type and function flag read 0; three context flags are reported
  // and corrected once.
  const Handle(IGESAppli_Flow) aThree = entityOf<IGESAppli_Flow>(aModel, 6);
  EXPECT_TRUE(ReadKeys(aModel, 6).empty());
  EXPECT_EQ(0, aThree->TypeOfFlow());
  EXPECT_EQ(0, aThree->FunctionFlag());
  // Must come before the correction, which changes the entity in place from 3 flags to 2.
  EXPECT_TRUE(Has(Keys(CheckAppli(aModel, 6)), "Number of Context Flags != 2"));
  EXPECT_TRUE(Corrected(4, aThree));
  EXPECT_EQ(2, aThree->NbContextFlags());
  // The second call finds 2 flags and has nothing left to change, so it returns false.
  EXPECT_FALSE(Corrected(4, aThree));
}

TEST(IGESAppli_PipingFlow, ListsOfOneLengthAndTheirOwnTemplates)
{
  // One context flag, then counts 1, 1, 1, 1, 3, 1 and type 0. Unlike a flow, a piping flow has no
  // function flag, so the items start right after the type. The 3 templates show that their list
  // may differ in length from the others.
  const char* const                aParams = "402,1,1,1,1,1,3,1,0,1,3,1,4HPIPE,5,5,5,1;";
  const Handle(IGESData_IGESModel) aModel =
    readFlows({entity(402, 20, aParams), entity(402, 20, "402,,1,1,1,1,0,0,0,1,3,1,1HP;"),
               entity(402, 20, "402,2,1,1,1,1,1,1,0,1,3,1,1HP,5,1;")});
  ASSERT_FALSE(aModel.IsNull());
  EXPECT_TRUE(ReadKeys(aModel, 4).empty());
  const Handle(IGESAppli_PipingFlow) aPipe = entityOf<IGESAppli_PipingFlow>(aModel, 4);
  ASSERT_FALSE(aPipe.IsNull());
  EXPECT_EQ(1, aPipe->NbContextFlags());
  EXPECT_EQ(3, aPipe->NbTextDisplayTemplates());
  EXPECT_EQ("PIPE", textOf(aPipe->FlowName(1)));
  EXPECT_TRUE(Keys(CheckAppli(aModel, 4)).empty());
  EXPECT_EQ(aParams, Written(aModel).at(7));
  // Entity 5, whose void and zero counts change what is written, is left out and tested on its own
  // below.
  expectCopyWritesAlike(Fresh(aModel, {1, 2, 3, 4, 6}));
  // At level 0 the lists follow each other on one line, with a single line end after the last
  // count.
  EXPECT_NE(std::string::npos, DumpAppli(aModel, 4, 0).find("Type of Flow : 0\nFlow Associativities :  (Count : 1)"
                                                             "Connect Points :  (Count : 1)Joins :  (Count : 1)"
                                                             "Flow Names :  (Count : 1)Text Display Templates :  "
                                                             "(Count : 3)Continuation Flow Associativities :  "
                                                             "(Count : 1)\n"));

  // A void count of context flags is 1 for a piping flow, and its empty
  // continuation list has the fail with a colon; the entity is kept.
  const Handle(IGESAppli_PipingFlow) anEmpty = entityOf<IGESAppli_PipingFlow>(aModel, 5);
  ASSERT_FALSE(anEmpty.IsNull());
  EXPECT_EQ(1, anEmpty->NbContextFlags());
  EXPECT_EQ((std::vector<std::string>{"Number of Text Displays: Not Positive",
                                      "Number of Continuation Flows: Not Positive"}),
            ReadKeys(aModel, 5));
  EXPECT_EQ(0, anEmpty->NbContFlowAssociativities());
  // Entity 5 is the fourth of the new model, hence directory number 7. The void count of context
  // flags is written out as 1.
  EXPECT_EQ("402,1,1,1,1,1,0,0,0,1,3,1,1HP;", Written(Fresh(aModel, {1, 2, 3, 5})).at(7));

  const Handle(IGESAppli_PipingFlow) aTwo = entityOf<IGESAppli_PipingFlow>(aModel, 6);
  EXPECT_TRUE(Has(Keys(CheckAppli(aModel, 6)), "Number of Context Flags != 1"));
  // The correction brings the 2 flags down to the single one of a piping flow, so the second call
  // below returns false.
  EXPECT_TRUE(Corrected(17, aTwo));
  EXPECT_EQ(1, aTwo->NbContextFlags());
  EXPECT_FALSE(Corrected(17, aTwo));
}

TEST(IGESAppli_PipingFlow, InitRefusesListsOfDifferentLengths)
{
  // The slots are left null: these cases depend on the bounds of the lists, not on their content.
  const auto entities = [](const int theNb) { return new IGESData_HArray1OfIGESEntity(1, theNb); };
  const Handle(IGESAppli_PipingFlow) aPipe = new IGESAppli_PipingFlow();
  // Only the joins differ, 1 against 2 in the other lists. The null template list is not the
  // cause, as templates are not held to the common length.
  EXPECT_THROW(aPipe->Init(1, 0, entities(2), new IGESDraw_HArray1OfConnectPoint(1, 2), entities(1),
                           new Interface_HArray1OfHAsciiString(1, 2), nullptr, entities(2)),
               Standard_DimensionMismatch);
  // The type is still 0, so the refused Init stopped before setting type and form.
  EXPECT_EQ(0, aPipe->TypeNumber());
  // The five other lists agree on length 1; the template list is refused because its bounds start
  // at 0.
  EXPECT_THROW(aPipe->Init(1, 0, entities(1), new IGESDraw_HArray1OfConnectPoint(1, 1), entities(1),
                           new Interface_HArray1OfHAsciiString(1, 1), new IGESGraph_HArray1OfTextDisplayTemplate(0, 2),
                           entities(1)),
               Standard_DimensionMismatch);
  // The same lengths with the template bounds starting at 1 are accepted: 3 templates beside lists
  // of 1.
  aPipe->Init(1, 0, entities(1), new IGESDraw_HArray1OfConnectPoint(1, 1), entities(1),
              new Interface_HArray1OfHAsciiString(1, 1), new IGESGraph_HArray1OfTextDisplayTemplate(1, 3), entities(1));
  EXPECT_EQ(402, aPipe->TypeNumber());
  EXPECT_EQ(20, aPipe->FormNumber());
  EXPECT_EQ(3, aPipe->NbTextDisplayTemplates());

  // Read with such lists, the record fails and the entity keeps none.
  const Handle(IGESData_IGESModel) aModel =
    readFlows({entity(402, 20, "402,1,2,2,1,2,0,2,0,1,1,3,3,1,1HA,1HB,1,1;")});
  ASSERT_FALSE(aModel.IsNull());
  // The record gives counts 2, 2, 1, 2, 0, 2: again one join against two items elsewhere. The fail
  // is kept in the check of the entity, which stays in the model with empty lists.
  EXPECT_TRUE(aModel->Check(4, Standard_False)->HasFailed());
  const Handle(IGESAppli_PipingFlow) aRead = entityOf<IGESAppli_PipingFlow>(aModel, 4);
  ASSERT_FALSE(aRead.IsNull());
  EXPECT_EQ(0, aRead->NbFlowAssociativities());
}

TEST(IGESAppli_FlowLineSpec, NameAndModifiers)
{
  const Handle(IGESData_IGESModel) aModel =
    ReadAppli({entity(406, 14, "406,3,1HA,1HB,1HC;"), entity(406, 14, "406,0;")});
  ASSERT_FALSE(aModel.IsNull());
  const Handle(IGESAppli_FlowLineSpec) aSpec = entityOf<IGESAppli_FlowLineSpec>(aModel, 1);
  ASSERT_FALSE(aSpec.IsNull());
  EXPECT_EQ(3, aSpec->NbPropertyValues());
  EXPECT_EQ("A", textOf(aSpec->FlowLineName()));
  // The name and the modifiers share one list, and the index counts from its start: Modifier(1) is
  // the name itself and the first real modifier is Modifier(2).
  EXPECT_EQ("A", textOf(aSpec->Modifier(1)));
  EXPECT_EQ("C", textOf(aSpec->Modifier(3)));
  EXPECT_THROW(aSpec->Modifier(4), Standard_OutOfRange);
  EXPECT_EQ("406,3,1HA,1HB,1HC;", Written(aModel).at(1));
  expectCopyWritesAlike(Fresh(aModel, {1, 2}));
  // The whole dump is compared, so a change in spacing or in the final empty line fails here too.
  EXPECT_EQ("IGESAppli_FlowLineSpec\nName and Modifiers :  (Count : 3) :\n[  1]:\"A\"\n[  2]:\"B\"\n[  3]:\"C\"\n\n",
            DumpAppli(aModel, 1, 6));

  EXPECT_TRUE(Has(ReadKeys(aModel, 2), "Number of property values: Not Positive"));
  const Handle(IGESAppli_FlowLineSpec) anEmpty = entityOf<IGESAppli_FlowLineSpec>(aModel, 2);
  EXPECT_EQ(0, anEmpty->NbPropertyValues());
  // The name is the first value of the list, so with no value it throws instead of giving a null
  // string.
  EXPECT_THROW(anEmpty->FlowLineName(), Standard_OutOfRange);
  // Entity 2 is alone in the new model and so gets directory number 1.
  EXPECT_EQ("406,0;", Written(Fresh(aModel, {2})).at(1));
  // Two values, but with bounds 2 to 3: the list must start at 1.
  EXPECT_THROW(anEmpty->Init(new Interface_HArray1OfHAsciiString(2, 3)), Standard_DimensionMismatch);
}

TEST(IGESAppli_HArray1OfFlow, AssignsAndInitialises)
{
  const Handle(IGESAppli_Flow)          aFlow  = new IGESAppli_Flow();
  const Handle(IGESAppli_HArray1OfFlow) aFlows = new IGESAppli_HArray1OfFlow(1, 3);
  // Init puts the same handle in each slot; the last one, 3, is read back.
  aFlows->Init(aFlow);
  EXPECT_EQ(aFlow, aFlows->Value(3));
  IGESAppli_Array1OfFlow aTwo(1, 2);
  // Assign does not resize: 3 items into an array of 2 are refused.
  EXPECT_THROW(aTwo.Assign(aFlows->Array1()), Standard_DimensionMismatch);
  EXPECT_THROW(aFlows->Value(4), Standard_OutOfRange);
  EXPECT_TRUE(aFlows->IsKind(STANDARD_TYPE(MMgt_TShared)));
}
