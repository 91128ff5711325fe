/*
 * Checks the doubly linked sequence built by DEFINE_SEQUENCE, whose indices start at 1. Besides
 * its nodes the sequence keeps a cached position, a node with its index, which even a const read
 * moves and which changes to the chain must keep right. ProbeSequence opens that state, and its
 * Defect names the first broken rule; tests call it after operations that could upset the links or
 * the cache. A sequence of Counted items shows through a shared counter whether items are copied,
 * moved or lost. The random run compares a probe with a std::vector step by step.
 */
#include <TColStd_SequenceOfInteger.hxx>
#include <TColStd_SequenceOfTransient.hxx>
#include <TCollection_Sequence.hxx>

#include <Standard_NoSuchObject.hxx>
#include <Standard_OutOfRange.hxx>
#include <Standard_Type.hxx>

#include <gtest/gtest.h>

#include <functional>
#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace
{
// The message of the failure raised by theCall, "<null>" when it has none.
template <class Exception, class Call> std::string messageOf(Call theCall)
{
  try
  {
    theCall();
  }
  catch (const Exception& aFailure)
  {
    return aFailure.GetMessageString() == nullptr ? "<null>" : aFailure.GetMessageString();
  }
  catch (...)
  {
    return "<other exception>";
  }
  return "<no exception>";
}

// An item that counts its live copies, so that a lost or doubly destroyed
// node shows.
int theLiveItems = 0;

struct Counted
{
  int myValue;
  Counted() : myValue(0) { ++theLiveItems; }
  // A plain int converts to an item, so calls such as InsertAfter(4, 9) compile. The temporary is
  // counted too, and is gone when the statement ends or an exception leaves it.
  Counted(const int theValue) : myValue(theValue) { ++theLiveItems; }
  Counted(const Counted& theOther) : myValue(theOther.myValue) { ++theLiveItems; }
  Counted& operator=(const Counted& theOther)
  {
    myValue = theOther.myValue;
    return *this;
  }
  ~Counted() { --theLiveItems; }
};
} // namespace

DEFINE_SEQUENCE(QATest_SequenceOfCounted, QATest_SequenceNodeOfSequenceOfCounted, Counted)
IMPLEMENT_SEQUENCE(QATest_SequenceOfCounted, QATest_SequenceNodeOfSequenceOfCounted)

namespace
{
std::vector<int> valuesOf(const QATest_SequenceOfCounted& theSeq)
{
  std::vector<int> aValues;
  // Indices run from 1 to Length, so an empty sequence skips the loop and gives an empty vector.
  for (int i = 1; i <= theSeq.Length(); ++i)
    aValues.push_back(theSeq.Value(i).myValue);
  return aValues;
}

QATest_SequenceOfCounted sequenceOf(const std::vector<int>& theValues)
{
  QATest_SequenceOfCounted aSeq;
  for (const int aValue : theValues)
    aSeq.Append(aValue);
  return aSeq;
}

// Opens the members of the base sequence to the checks: the links must form
// one chain both ways, and the cached position must name the node that is
// really at its index.
class ProbeSequence : public TColStd_SequenceOfInteger
{
public:
  // The order of the checks matters: links first, then the size, the last node and the cache,
  // whose index can be walked to only once the chain is known to be whole.
  std::string Defect() const
  {
    int                        aCount = 0;
    const TCollection_SeqNode* aPrev  = nullptr;
    for (const TCollection_SeqNode* aNode = FirstItem; aNode != nullptr; aNode = aNode->Next())
    {
      if (aNode->Previous() != aPrev)
        return "broken previous link at " + std::to_string(aCount + 1);
      aPrev = aNode;
      ++aCount;
      // Ends the walk even if the chain runs in a circle, since the count then passes Size.
      if (aCount > Size)
        return "chain longer than the size";
    }
    if (aCount != Size)
      return "chain shorter than the size";
    // aPrev is the last node reached, or null when there was none; an empty sequence must
    // therefore have a null LastItem too.
    if (LastItem != aPrev)
      return "wrong last node";
    if (Size == 0)
      return CurrentItem == nullptr && CurrentIndex == 0 ? "" : "cache set on an empty sequence";
    if (CurrentIndex < 1 || CurrentIndex > Size)
      return "cache index out of range";
    // Walks the links instead of calling Find, so the check does not lean on the lookup it is
    // judging. With CurrentIndex 3 it takes two steps from the first node.
    const TCollection_SeqNode* aNode = FirstItem;
    for (int i = 1; i < CurrentIndex; ++i)
      aNode = aNode->Next();
    return aNode == CurrentItem ? "" : "cache node is not at the cache index";
  }

  int                        CachedIndex() const { return CurrentIndex; }
  const TCollection_SeqNode* CachedNode() const { return CurrentItem; }
  // Goes through the sequence's own lookup, so a test of the cached index should read CachedIndex
  // first.
  const TCollection_SeqNode* NodeAt(const int theIndex) const { return Find(theIndex); }
};
} // namespace

TEST(TCollectionSequence, IndexAndEmptinessErrorsCarryAnEmptyText)
{
  const int aLiveBefore = theLiveItems;
  {
    QATest_SequenceOfCounted aSeq = sequenceOf({1, 2, 3});
    QATest_SequenceOfCounted anEmpty;
    // Taken with the three items in place; a refused call must bring the counter back to it, the
    // temporary made from 9 included.
    const int                aLiveFull = theLiveItems;

    struct Case
    {
      const char*           name;
      std::function<void()> call;
    };
    // The calls lie outside the accepted ranges: for a length of 3, InsertAfter takes 0 to 3,
    // InsertBefore and Split take 1 to 4, and the others 1 to 3. Remove(2, 4) has one end inside,
    // and Remove(3, 2) has valid indices in the wrong order. The lambdas hold references, so they
    // work on the same sequences in turn.
    const Case theOutOfRange[] = {
      {"InsertAfter(-1)", [&] { aSeq.InsertAfter(-1, 9); }},
      {"InsertAfter(Length + 1)", [&] { aSeq.InsertAfter(4, 9); }},
      {"InsertBefore(0)", [&] { aSeq.InsertBefore(0, 9); }},
      {"Value(0)", [&] { aSeq.Value(0); }},
      {"Value(Length + 1)", [&] { aSeq.Value(4); }},
      {"ChangeValue(0)", [&] { aSeq.ChangeValue(0); }},
      {"ChangeValue(Length + 1)", [&] { aSeq.ChangeValue(4); }},
      {"SetValue(Length + 1)", [&] { aSeq.SetValue(4, 9); }},
      {"Value on empty", [&] { anEmpty.Value(1); }},
      {"InsertAfter(1) on empty", [&] { anEmpty.InsertAfter(1, 9); }},
      {"Remove(0)", [&] { aSeq.Remove(0); }},
      {"Remove(Length + 1)", [&] { aSeq.Remove(4); }},
      {"Remove(2, 4)", [&] { aSeq.Remove(2, 4); }},
      {"Remove(3, 2)", [&] { aSeq.Remove(3, 2); }},
      {"Exchange(0, 1)", [&] { aSeq.Exchange(0, 1); }},
      {"Exchange(1, Length + 1)", [&] { aSeq.Exchange(1, 4); }},
      {"Split(Length + 2)", [&] { QATest_SequenceOfCounted aSub; aSeq.Split(5, aSub); }},
      {"Split(0)", [&] { QATest_SequenceOfCounted aSub; aSeq.Split(0, aSub); }},
    };
    for (const Case& aCase : theOutOfRange)
    {
      EXPECT_EQ(messageOf<Standard_OutOfRange>(aCase.call), "") << aCase.name;
      // A call that raises halfway could already have changed the links, so the contents are
      // compared after each case.
      EXPECT_EQ(valuesOf(aSeq), (std::vector<int>{1, 2, 3})) << aCase.name;
      EXPECT_EQ(theLiveItems, aLiveFull) << aCase.name << ": a node was made or lost";
    }

    EXPECT_EQ(messageOf<Standard_NoSuchObject>([&] { anEmpty.First(); }), "");
    EXPECT_EQ(messageOf<Standard_NoSuchObject>([&] { anEmpty.Last(); }), "");

    QATest_SequenceOfCounted aSingle = sequenceOf({7});
    EXPECT_EQ(aSingle.First().myValue, 7);
    EXPECT_EQ(aSingle.Last().myValue, 7);
  }
  EXPECT_EQ(theLiveItems, aLiveBefore);
}

TEST(TCollectionSequence, InsertionPlacesItems)
{
  QATest_SequenceOfCounted aSeq;
  aSeq.Append(1);
  aSeq.Prepend(2);
  EXPECT_EQ(valuesOf(aSeq), (std::vector<int>{2, 1}));

  // InsertAfter accepts 0 and Length: {2, 1} becomes {3, 2, 1}, then {3, 2, 1, 4}, and 5 goes in
  // behind the 2.
  aSeq.InsertAfter(0, 3);            // first
  aSeq.InsertAfter(aSeq.Length(), 4); // last
  aSeq.InsertAfter(2, 5);            // after the second
  EXPECT_EQ(valuesOf(aSeq), (std::vector<int>{3, 2, 5, 1, 4}));

  aSeq.InsertBefore(aSeq.Length() + 1, 6); // appends
  aSeq.InsertBefore(1, 7);                 // prepends
  EXPECT_EQ(valuesOf(aSeq), (std::vector<int>{7, 3, 2, 5, 1, 4, 6}));
  EXPECT_EQ(aSeq.First().myValue, 7);
  EXPECT_EQ(aSeq.Last().myValue, 6);

  QATest_SequenceOfCounted anEmpty;
  anEmpty.InsertAfter(0, 8);
  EXPECT_EQ(valuesOf(anEmpty), (std::vector<int>{8}));
}

TEST(TCollectionSequence, RemoveRenumbersTheRest)
{
  QATest_SequenceOfCounted aSeq = sequenceOf({1, 2, 3, 4, 5});
  // Both bounds are removed, here items 2 and 3. What follows moves up, so index 3 below names the
  // 5.
  aSeq.Remove(2, 3);
  EXPECT_EQ(valuesOf(aSeq), (std::vector<int>{1, 4, 5}));
  aSeq.Remove(3);
  aSeq.Remove(1);
  EXPECT_EQ(valuesOf(aSeq), (std::vector<int>{4}));
  aSeq.Remove(1, 1);
  EXPECT_TRUE(aSeq.IsEmpty());
  aSeq.Append(9); // the ends were reset
  EXPECT_EQ(aSeq.First().myValue, 9);
  EXPECT_EQ(aSeq.Last().myValue, 9);
}

TEST(TCollectionSequence, AssignCopiesAndResetsTheCache)
{
  const int aLiveBefore = theLiveItems;
  {
    QATest_SequenceOfCounted aSource = sequenceOf({1, 2, 3});
    QATest_SequenceOfCounted aCopy   = sequenceOf({9, 9});
    aCopy.Assign(aSource);
    EXPECT_EQ(valuesOf(aCopy), (std::vector<int>{1, 2, 3}));
    aCopy.ChangeValue(2).myValue = 20;
    EXPECT_EQ(aSource.Value(2).myValue, 2);

    // Must leave the items alone; clearing the target first would destroy the source.
    aCopy = aCopy;
    EXPECT_EQ(valuesOf(aCopy), (std::vector<int>{1, 20, 3}));

    QATest_SequenceOfCounted aCopied(aSource);
    EXPECT_EQ(valuesOf(aCopied), (std::vector<int>{1, 2, 3}));

    QATest_SequenceOfCounted anEmpty;
    aCopy.Assign(anEmpty);
    EXPECT_TRUE(aCopy.IsEmpty());
    EXPECT_EQ(messageOf<Standard_NoSuchObject>([&] { aCopy.First(); }), "");
  }
  EXPECT_EQ(theLiveItems, aLiveBefore);

  ProbeSequence aProbe;
  for (int i = 1; i <= 4; ++i)
    aProbe.Append(i);
  ProbeSequence aTarget;
  // Puts the source's cache at 3, so that the 1 expected below shows the target starting afresh.
  // An index taken over from the source would go with a node of another sequence.
  aProbe.Value(3);
  aTarget.Assign(aProbe);
  EXPECT_EQ(aTarget.CachedIndex(), 1);
  EXPECT_EQ(aTarget.Defect(), "");
}

TEST(TCollectionSequence, ReadingThroughAConstSequenceMovesTheCache)
{
  ProbeSequence aSeq;
  for (int i = 1; i <= 10; ++i)
    aSeq.Append(i * 10);
  const ProbeSequence& aConst = aSeq;
  // A const read still changes the object, so constness must not be taken to mean that nothing is
  // written, for instance when threads share a sequence.
  EXPECT_EQ(aConst.Value(7), 70);
  EXPECT_EQ(aSeq.CachedIndex(), 7);
  EXPECT_EQ(aSeq.CachedNode(), aSeq.NodeAt(7));
  aSeq.ChangeValue(4) = 41;
  EXPECT_EQ(aSeq.CachedIndex(), 4);
  EXPECT_EQ(aSeq.Defect(), "");
}

TEST(TCollectionSequence, ReferencesSurviveEverythingButTheirRemoval)
{
  ProbeSequence aSeq;
  for (int i = 1; i <= 5; ++i)
    aSeq.Append(i);
  // A reference to an item lasts as long as its node, so the operations below have to relink nodes
  // and not move values between them.
  int& aSecond = aSeq.ChangeValue(2);
  aSeq.Prepend(0);          // 0 1 2 3 4 5
  aSeq.InsertAfter(3, 100); // 0 1 2 100 3 4 5
  aSeq.Append(6);
  // Index 3 holds 2 and index 6 holds 4. Swapping values instead of nodes would leave aSecond
  // reading 4.
  aSeq.Exchange(3, 6);      // 0 1 4 100 3 2 5 6
  aSeq.Reverse();           // 6 5 2 3 100 4 1 0
  EXPECT_EQ(aSecond, 2);
  aSecond = 22;
  EXPECT_EQ(aSeq.Value(3), 22);
  // Takes away 6 and 5, which leaves 22 in first place; index 5 is then the item 1.
  aSeq.Remove(1, 2);
  aSeq.Remove(5);
  EXPECT_EQ(aSeq.Value(1), 22);
  EXPECT_EQ(aSeq.Defect(), "");
}

// Every operation against a plain vector, with the chain and the cache
// checked after each step.
TEST(TCollectionSequence, RandomOperationsMatchAVector)
{
  std::mt19937                    aGen(12345);
  std::uniform_int_distribution<> anOp(0, 10);
  ProbeSequence                   aSeq;
  std::vector<int>                aModel;
  int                             aNext = 0;
  // theLow must not be above theHigh, which is why operations that need an item are guarded by
  // aSize > 0.
  auto pick = [&](const int theLow, const int theHigh) {
    return std::uniform_int_distribution<>(theLow, theHigh)(aGen);
  };
  for (int aStep = 0; aStep < 4000; ++aStep)
  {
    const int aSize = static_cast<int>(aModel.size());
    switch (anOp(aGen))
    {
      case 0:
        aSeq.Append(aNext);
        aModel.push_back(aNext++);
        break;
      case 1:
        aSeq.Prepend(aNext);
        aModel.insert(aModel.begin(), aNext++);
        break;
      case 2: {
        const int anIndex = pick(0, aSize);
        // Index 0 puts the item first; the same number is the new item's 0-based place in the
        // vector.
        aSeq.InsertAfter(anIndex, aNext);
        aModel.insert(aModel.begin() + anIndex, aNext++);
        break;
      }
      case 3:
        if (aSize > 0)
        {
          const int anIndex = pick(1, aSize);
          aSeq.Remove(anIndex);
          aModel.erase(aModel.begin() + anIndex - 1);
        }
        break;
      case 4:
        if (aSize > 0)
        {
          const int aFrom = pick(1, aSize);
          // Limits a removal to six items. The range includes aTo, while erase stops before its
          // end: 2 to 4 here is offsets 1, 2 and 3 in the vector.
          const int aTo   = pick(aFrom, std::min(aSize, aFrom + 5));
          aSeq.Remove(aFrom, aTo);
          aModel.erase(aModel.begin() + aFrom - 1, aModel.begin() + aTo);
        }
        break;
      case 5:
        if (aSize > 0)
        {
          const int I = pick(1, aSize), J = pick(1, aSize);
          aSeq.Exchange(I, J);
          std::swap(aModel[I - 1], aModel[J - 1]);
        }
        break;
      case 6:
        aSeq.Reverse();
        std::reverse(aModel.begin(), aModel.end());
        break;
      case 7:
      case 8:
        if (aSize > 0)
        {
          // Besides the comparison, the read leaves the cache at a random index, so later
          // operations start from varied cached positions.
          const int anIndex = pick(1, aSize);
          ASSERT_EQ(aSeq.Value(anIndex), aModel[anIndex - 1]) << "step " << aStep;
        }
        break;
      case 9: {
        // Split off a tail, check it, and put it back.
        const int     anIndex = pick(1, aSize + 1);
        ProbeSequence aTail;
        aTail.Append(-1); // emptied by Split
        aSeq.Split(anIndex, aTail);
        ASSERT_EQ(aTail.Defect(), "") << "step " << aStep;
        ASSERT_EQ(aTail.Length(), aSize - anIndex + 1);
        // With anIndex 3, the tail's item 1 is compared with aModel[2], the third value.
        for (int i = 1; i <= aTail.Length(); ++i)
          ASSERT_EQ(aTail.Value(i), aModel[anIndex - 2 + i]);
        // Checked before the tail is put back, as appending could cover up a last node or cache
        // left wrong by Split.
        ASSERT_EQ(aSeq.Defect(), "") << "step " << aStep;
        for (int i = 1; i <= aTail.Length(); ++i)
          aSeq.Append(aTail.Value(i));
        break;
      }
      case 10:
        // Waits for more than forty items, so that the run works on longer chains before starting
        // from empty again.
        if (aSize > 40)
        {
          aSeq.Clear();
          aModel.clear();
        }
        break;
    }
    ASSERT_EQ(aSeq.Defect(), "") << "step " << aStep;
    ASSERT_EQ(aSeq.Length(), static_cast<int>(aModel.size())) << "step " << aStep;
  }
  std::vector<int> aValues(aSeq.begin(), aSeq.end());
  EXPECT_EQ(aValues, aModel);
}

TEST(TCollectionSequence, SplitMovesTheTail)
{
  QATest_SequenceOfCounted aSeq = sequenceOf({1, 2, 3, 4});
  QATest_SequenceOfCounted aSub = sequenceOf({9});
  // The third item and those after it move over, and the 9 that aSub held is dropped.
  aSeq.Split(3, aSub);
  EXPECT_EQ(valuesOf(aSeq), (std::vector<int>{1, 2}));
  EXPECT_EQ(valuesOf(aSub), (std::vector<int>{3, 4}));
  aSeq.Split(1, aSub);
  EXPECT_TRUE(aSeq.IsEmpty());
  EXPECT_EQ(valuesOf(aSub), (std::vector<int>{1, 2}));
  aSub.Split(aSub.Length() + 1, aSeq);
  EXPECT_EQ(aSub.Length(), 2);
  EXPECT_TRUE(aSeq.IsEmpty());
}

TEST(TCollectionSequence, AppendAndPrependOfASequenceMoveItsItems)
{
  QATest_SequenceOfCounted aSeq   = sequenceOf({3, 4});
  QATest_SequenceOfCounted anOther = sequenceOf({5, 6});
  // Four items exist. The later {1, 2} goes into an emptied anOther, so the total becomes 4 + 2 =
  // 6 as long as the moves copy nothing.
  const int                aLive  = theLiveItems;
  aSeq.Append(anOther);
  EXPECT_TRUE(anOther.IsEmpty());
  EXPECT_EQ(valuesOf(aSeq), (std::vector<int>{3, 4, 5, 6}));
  anOther = sequenceOf({1, 2});
  aSeq.Prepend(anOther);
  EXPECT_TRUE(anOther.IsEmpty());
  EXPECT_EQ(valuesOf(aSeq), (std::vector<int>{1, 2, 3, 4, 5, 6}));
  // Reading both ends by index shows whether the cached index was brought in line with the two
  // items added in front.
  EXPECT_EQ(aSeq.Value(6).myValue, 6);
  EXPECT_EQ(aSeq.Value(1).myValue, 1);
  EXPECT_EQ(theLiveItems, aLive + 2); // moved, not copied
  // Into an empty sequence, from an empty one, and onto itself.
  QATest_SequenceOfCounted anEmpty;
  anEmpty.Prepend(aSeq);
  EXPECT_EQ(valuesOf(anEmpty), (std::vector<int>{1, 2, 3, 4, 5, 6}));
  // aSeq is empty by now, and the next two calls name the sequence itself; none of the three may
  // change anything.
  anEmpty.Append(aSeq);
  anEmpty.Prepend(anEmpty);
  anEmpty.Append(anEmpty);
  EXPECT_EQ(anEmpty.Length(), 6);
}

TEST(TCollectionSequence, RangeIterationWalksInOrder)
{
  QATest_SequenceOfCounted aSeq = sequenceOf({3, 1, 4, 1, 5});
  int                      aSum = 0;
  for (Counted& anItem : aSeq)
    anItem.myValue *= 2;
  const QATest_SequenceOfCounted& aConst = aSeq;
  for (const Counted& anItem : aConst)
    aSum += anItem.myValue;
  // The items add up to 14 and the first loop doubles them in place through its references.
  EXPECT_EQ(aSum, 28);
  EXPECT_EQ(valuesOf(aSeq), (std::vector<int>{6, 2, 8, 2, 10}));
  QATest_SequenceOfCounted anEmpty;
  EXPECT_TRUE(anEmpty.begin() == anEmpty.end());
}

TEST(TCollectionSequence, HandleItemsShareTheirObject)
{
  Handle(Standard_Transient) anObject = new MMgt_TShared();
  {
    TColStd_SequenceOfTransient aSeq;
    aSeq.Append(anObject);
    aSeq.Append(anObject);
    // One count for anObject and one for each of the two items.
    EXPECT_EQ(anObject->GetRefCount(), 3);
    TColStd_SequenceOfTransient aCopy(aSeq);
    EXPECT_EQ(aCopy.Value(1), anObject);
    EXPECT_EQ(anObject->GetRefCount(), 5);
    aSeq.Remove(1);
    EXPECT_EQ(anObject->GetRefCount(), 4);
    aSeq.SetValue(1, Handle(Standard_Transient)());
    // Putting a null handle in place of the item releases its count, which leaves anObject and the
    // two items of aCopy.
    EXPECT_EQ(anObject->GetRefCount(), 3);
  }
  EXPECT_EQ(anObject->GetRefCount(), 1);
}

TEST(TCollectionSequence, NodeClassIsRegisteredUnderItsName)
{
  const Handle(Standard_Type)& aType = STANDARD_TYPE(QATest_SequenceNodeOfSequenceOfCounted);
  EXPECT_STREQ(aType->Name(), "QATest_SequenceNodeOfSequenceOfCounted");
  // Both ways of asking must lead to one descriptor object, not to two equal ones.
  EXPECT_EQ(aType.get(), QATest_SequenceNodeOfSequenceOfCounted_Type_().get());
  ASSERT_EQ(aType->Ancestors().size(), 3u);
  EXPECT_EQ(aType->Ancestors()[0], STANDARD_TYPE(TCollection_SeqNode));
  EXPECT_EQ(aType->Ancestors()[1], STANDARD_TYPE(MMgt_TShared));
  EXPECT_EQ(aType->Ancestors()[2], STANDARD_TYPE(Standard_Transient));
  EXPECT_EQ(aType->Parent(), STANDARD_TYPE(TCollection_SeqNode));

  Handle(QATest_SequenceNodeOfSequenceOfCounted) aNode =
    new QATest_SequenceNodeOfSequenceOfCounted(Counted(5), nullptr, nullptr);
  EXPECT_EQ(aNode->DynamicType(), aType);
  EXPECT_EQ(aNode->Value().myValue, 5);

  // The cast back from the root class must return the same node for its own class, and a null
  // handle for another node class, for a null handle and for an unrelated object.
  Handle(Standard_Transient) asTransient = aNode;
  EXPECT_EQ(Handle(QATest_SequenceNodeOfSequenceOfCounted)::DownCast(asTransient), aNode);
  EXPECT_TRUE(Handle(TColStd_SequenceNodeOfSequenceOfInteger)::DownCast(asTransient).IsNull());
  EXPECT_TRUE(
    Handle(QATest_SequenceNodeOfSequenceOfCounted)::DownCast(Handle(Standard_Transient)()).IsNull());
  Handle(Standard_Transient) anOther = new MMgt_TShared();
  EXPECT_TRUE(Handle(QATest_SequenceNodeOfSequenceOfCounted)::DownCast(anOther).IsNull());
}
