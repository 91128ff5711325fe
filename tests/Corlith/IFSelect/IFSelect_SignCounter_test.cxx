// Signatures and counters over the group model: counts worked out from the
// model drawn in IFSelectTestKit.hxx; reports in the order of insertion.
#include "IFSelectTestKit.hxx"

#include <IFSelect_SelectModelRoots.hxx>
#include <IFSelect_SignCounter.hxx>
#include <IFSelect_SignMultiple.hxx>
#include <IFSelect_SignType.hxx>

#include <gtest/gtest.h>

#include <sstream>

namespace
{
// Copies into a vector so that whole lists can be compared at once. The sequences count from 1.
std::vector<std::string> textsOf(const Handle(TColStd_HSequenceOfHAsciiString)& theList)
{
  std::vector<std::string> aTexts;
  for (Standard_Integer i = 1; i <= theList->Length(); ++i)
    aTexts.emplace_back(theList->Value(i)->ToCString());
  return aTexts;
}
} // namespace

TEST(IFSelect_SignCounter, CountsByTypeAndByValueWithNulls)
{
  GroupModel aM;

  // The last argument asks for the entities to be kept per value. Entities("KitLeaf") below
  // depends on it; the second counter goes without and gets null.
  const Handle(IFSelect_SignCounter) aTypes = new IFSelect_SignCounter(new IFSelect_SignType(), Standard_True,
                                                                       Standard_True);
  aTypes->AddModel(aM.myModel);
  EXPECT_STREQ(aTypes->Name(), "Class Type");
  EXPECT_EQ(aTypes->NbTotal(), 7);
  EXPECT_EQ(aTypes->NbTimes("KitLeaf"), 2);
  EXPECT_EQ(aTypes->NbTimes("KitNode"), 5);
  EXPECT_EQ(aTypes->NbTimes("KitRaw"), 0);
  // The first entity is a leaf: "KitLeaf" comes first.
  EXPECT_EQ(textsOf(aTypes->List()), (std::vector<std::string>{"KitLeaf", "KitNode"}));
  const Handle(TColStd_HSequenceOfTransient) aLeaves = aTypes->Entities("KitLeaf");
  ASSERT_FALSE(aLeaves.IsNull());
  ASSERT_EQ(aLeaves->Length(), 2);
  EXPECT_EQ(aLeaves->Value(2), Handle(Standard_Transient)(aM.myL2));

  // Leaves give no value: they are nulls.
  const Handle(IFSelect_SignCounter) aValues = new IFSelect_SignCounter(new SignValue(), Standard_True,
                                                                        Standard_False);
  aValues->AddModel(aM.myModel);
  EXPECT_EQ(aValues->NbNulls(), 2);
  EXPECT_EQ(aValues->NbTexts(), 5);
  // Values stand in the order they are first met, which is the order of the nodes in the model: A,
  // G, H, S, E. Sorting them would give another list.
  EXPECT_EQ(textsOf(aValues->List()), (std::vector<std::string>{"10", "-1", "-2", "20", "-3"}));
  // The argument keeps the values that begin with it, here the three negative ones.
  EXPECT_EQ(textsOf(aValues->List("-")), (std::vector<std::string>{"-1", "-2", "-3"}));
  EXPECT_TRUE(aValues->Entities("10").IsNull()); // built without lists

  // Counting from a selection: the roots H, S, E give -2, 20, -3.
  const Handle(IFSelect_SignCounter) aRootValues = new IFSelect_SignCounter(new SignValue());
  const Interface_Graph              aGraph(aM.myModel);
  aRootValues->AddFromSelection(new IFSelect_SelectModelRoots(), aGraph);
  EXPECT_EQ(textsOf(aRootValues->List()), (std::vector<std::string>{"-2", "20", "-3"}));
}

TEST(IFSelect_SignCounter, MapCountsEachEntityOnce)
{
  GroupModel aM;
  // What to expect once the model of seven entities has been added twice: 7 when the map remembers
  // them, 14 when it does not.
  struct Case
  {
    Standard_Boolean myWithMap;
    Standard_Integer myTotal;
    Standard_Boolean mySecondAdd;
  };
  for (const Case& aCase : {Case{Standard_True, 7, Standard_False}, Case{Standard_False, 14, Standard_True}})
  {
    SCOPED_TRACE(aCase.myWithMap ? "with map" : "without map");
    const Handle(IFSelect_SignCounter) aCounter = new IFSelect_SignCounter(new IFSelect_SignType(), aCase.myWithMap);
    aCounter->AddModel(aM.myModel);
    aCounter->AddModel(aM.myModel);
    EXPECT_EQ(aCounter->NbTotal(), aCase.myTotal);
    // A is in the model already, so the map refuses it and the call gives False; without a map it
    // is counted again.
    EXPECT_EQ(aCounter->AddEntity(aM.myA, aM.myModel), aCase.mySecondAdd);
    // Clear has to empty the map as well as the counts. If it did not, the next AddEntity of A
    // would be refused in the first case.
    aCounter->Clear();
    EXPECT_EQ(aCounter->NbTotal(), 0);
    EXPECT_TRUE(aCounter->AddEntity(aM.myA, aM.myModel));
    EXPECT_FALSE(aCounter->AddEntity(nullptr, aM.myModel));
  }
}

TEST(IFSelect_SignCounter, ReportKeepsTheOrderOfInsertion)
{
  const Handle(IFSelect_SignatureList) aList = new IFSelect_SignatureList();
  aList->SetName("Words");
  // One entity serves for the seven additions: the plain list counts what it is given and does not
  // look for repeated entities.
  const Handle(KitLeaf) anEnt = new KitLeaf();
  // The empty word counts as a null, not as a value of its own.
  for (const char* aWord : {"zeta", "alpha", "zeta", "", "mu", "alpha", "zeta"})
    aList->Add(anEnt, aWord);
  EXPECT_EQ(textsOf(aList->List()), (std::vector<std::string>{"zeta", "alpha", "mu"}));
  EXPECT_STREQ(aList->LastValue(), "zeta");

  std::ostringstream              aStream;
  const Handle(Message_Messenger) aMessenger = new Message_Messenger(aStream);
  aList->PrintCount(aMessenger);
  // The total of 7 includes the null, 3 + 2 + 1 + 1, while the number of items counts just the
  // three different words.
  EXPECT_EQ(aStream.str(), "Count of Words:\n"
                           "  Nb Total:7  for 3 items\n"
                           "     3  zeta\n"
                           "     2  alpha\n"
                           "     1  mu\n"
                           "  Nulls : 1\n");
  aStream.str("");
  aList->PrintSum(aMessenger);
  // The sum leaves out the line for nulls but not the null itself, so the three counts add up to 6
  // against a total of 7.
  EXPECT_EQ(aStream.str(), "Summary of Words:\nzeta : 3\nalpha : 2\nmu : 1\nTotal : 7\n");
}

TEST(IFSelect_SignCounter, SignaturesTypeMultipleAndIntegers)
{
  GroupModel aM;
  EXPECT_STREQ(IFSelect_Signature::IntValue(-42), "-42");
  EXPECT_STREQ(IFSelect_Signature::IntValue(0), "0");

  const Handle(IFSelect_SignType) aType = new IFSelect_SignType();
  EXPECT_STREQ(aType->Value(aM.myA, aM.myModel), "KitNode");
  // The type is read from the entity, so no model is needed; a null entity gives an empty text.
  EXPECT_STREQ(aType->Value(aM.myA, nullptr), "KitNode");
  EXPECT_STREQ(aType->Value(nullptr, aM.myModel), "");
  EXPECT_EQ(aType->Text(aM.myL1, aM.myModel), "KitLeaf");

  // Set to True and 1 first, so that the False expected below must have been written by IsIntCase
  // and is not just a starting value.
  Standard_Boolean aHasMin = Standard_True, aHasMax = Standard_True;
  Standard_Integer aMin = 1, aMax = 1;
  EXPECT_TRUE(SignValue().IsIntCase(aHasMin, aMin, aHasMax, aMax));
  EXPECT_FALSE(aHasMin);
  EXPECT_FALSE(aHasMax);
  EXPECT_FALSE(aType->IsIntCase());

  // "KitNode" padded to 8, a blank, then the value.
  const Handle(IFSelect_SignMultiple) aMulti = new IFSelect_SignMultiple("Type Value");
  aMulti->Add(aType, 8);
  aMulti->Add(new SignValue());
  EXPECT_STREQ(aMulti->Name(), "Type Value");
  // "KitNode" has 7 letters, so padding to 8 adds one blank and the separator a second one, giving
  // two before the 10.
  EXPECT_STREQ(aMulti->Value(aM.myA, aM.myModel), "KitNode  10");
  // The leaf has no value, but the padding and the separator remain as two trailing blanks.
  EXPECT_STREQ(aMulti->Value(aM.myL1, aM.myModel), "KitLeaf  ");
  EXPECT_TRUE(aMulti->Matches(aM.myA, aM.myModel, "KitNode  10", Standard_True));
  // An exact match counts blanks, so one instead of two fails; the inexact match below looks for
  // the text anywhere, finding "20" in "KitNode  20".
  EXPECT_FALSE(aMulti->Matches(aM.myA, aM.myModel, "KitNode 10", Standard_True));
  EXPECT_TRUE(aMulti->Matches(aM.myS, aM.myModel, "20", Standard_False));
  EXPECT_FALSE(aMulti->Matches(aM.myL1, aM.myModel, "20", Standard_False));

  // A width with theMaxi cuts the value.
  const Handle(IFSelect_SignMultiple) aCut = new IFSelect_SignMultiple("Cut");
  // The width of 3 turns "KitNode" into "Kit" when the third argument is True; otherwise a width
  // just pads.
  aCut->Add(aType, 3, Standard_True);
  EXPECT_STREQ(aCut->Value(aM.myA, aM.myModel), "Kit");
}
