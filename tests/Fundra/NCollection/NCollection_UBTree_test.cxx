/*
 * Tests a tree of bounding volumes, NCollection_UBTree, and its filler, with one-dimensional
 * intervals as volumes. Object i has the interval [i, i + 0.5], so the answer to a query can be
 * counted directly by bruteForce and compared with what OverlapSelector collected. checkNode and
 * shapeOf walk the nodes to verify containment, parent links and depth, and to compare two trees.
 * The filler tests depend on the state of the global rand generator, so the order of the srand and
 * rand calls matters.
 */
#include "NCollection_TestTools.hxx"

#include <NCollection_Handle.hxx>
#include <NCollection_UBTree.hxx>
#include <NCollection_UBTreeFiller.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

using NCollectionTest::CountingAllocator;
using NCollectionTest::messageOf;

namespace
{
// A closed interval [Lo, Hi] as bounding volume.
struct Interval
{
  double Lo;
  double Hi;

  Interval(double theLo, double theHi) : Lo(theLo), Hi(theHi) {}

  void Add(const Interval& theOther)
  {
    Lo = std::min(Lo, theOther.Lo);
    Hi = std::max(Hi, theOther.Hi);
  }
  // Intervals that only touch are not out: the query [0.5, 0.5] still meets object 0, which ends
  // at 0.5.
  bool   IsOut(const Interval& theOther) const { return theOther.Hi < Lo || theOther.Lo > Hi; }
  double SquareExtent() const { return (Hi - Lo) * (Hi - Lo); }
  bool   Contains(const Interval& theOther) const { return Lo <= theOther.Lo && theOther.Hi <= Hi; }
};

typedef NCollection_UBTree<int, Interval>       TreeOfInt;
typedef NCollection_UBTreeFiller<int, Interval> FillerOfInt;

// The interval of object i: [i, i + 0.5].
Interval itemBox(int theIndex)
{
  return Interval(theIndex, theIndex + 0.5);
}

// Selects the objects whose volume meets a query interval; records what it
// is offered, accepts only what passes a filter, and may stop after a given
// number of accepted objects.
class OverlapSelector : public TreeOfInt::Selector
{
public:
  // A negative theStopAfter means that the selector does not set the stop flag.
  OverlapSelector(const Interval& theQuery, int theStopAfter = -1, bool theEvenOnly = false)
      : myQuery(theQuery), myStopAfter(theStopAfter), myEvenOnly(theEvenOnly)
  {
  }

  bool Reject(const Interval& theBnd) override
  {
    ++myNbRejectCalls;
    return myQuery.IsOut(theBnd);
  }

  bool Accept(const int& theObject) override
  {
    // Recorded before the filter, so myOffered also holds the objects that are turned down.
    myOffered.push_back(theObject);
    if (myEvenOnly && theObject % 2 != 0)
      return false;
    myAccepted.push_back(theObject);
    // The object that reaches the limit is itself accepted, so the count returned by Select equals
    // the limit.
    if (myStopAfter >= 0 && static_cast<int>(myAccepted.size()) >= myStopAfter)
      myStop = true;
    return true;
  }

  Interval         myQuery;
  int              myStopAfter;
  bool             myEvenOnly;
  int              myNbRejectCalls = 0;
  std::vector<int> myOffered;
  std::vector<int> myAccepted;
};

// The objects meeting theQuery among 0..theNb-1, counted directly.
std::vector<int> bruteForce(int theNb, const Interval& theQuery)
{
  // Comes out in ascending order, while a selection follows the tree, so callers sort the selected
  // objects before comparing.
  std::vector<int> aFound;
  for (int i = 0; i < theNb; ++i)
    if (!theQuery.IsOut(itemBox(i)))
      aFound.push_back(i);
  return aFound;
}

// Checks the shape rules and collects the leaves' objects (depth first).
void checkNode(const TreeOfInt::TreeNode& theNode, std::vector<int>& theLeaves, int theDepth, int& theMaxDepth)
{
  // The root counts as depth 0. theMaxDepth and theLeaves gather over the whole recursion, so
  // callers pass 0 and an empty vector.
  theMaxDepth = std::max(theMaxDepth, theDepth);
  if (theNode.IsLeaf())
  {
    theLeaves.push_back(theNode.Object());
    EXPECT_TRUE(theNode.Bnd().Contains(itemBox(theNode.Object())));
    return;
  }
  for (int c = 0; c < 2; ++c)
  {
    const TreeOfInt::TreeNode& aChild = theNode.Child(c);
    // Compares addresses, so the parent must be this very node and not an equal one.
    EXPECT_EQ(&aChild.Parent(), &theNode);
    EXPECT_TRUE(theNode.Bnd().Contains(aChild.Bnd()));
    checkNode(aChild, theLeaves, theDepth + 1, theMaxDepth);
  }
}

// Leaves and inner nodes in depth-first order: -1 marks an inner node.
std::vector<int> shapeOf(const TreeOfInt& theTree)
{
  std::vector<int>                        aShape;
  // Needs a tree with at least one leaf, since Root raises on an empty one. Objects must not be
  // -1, or they would be mistaken for inner nodes.
  std::vector<const TreeOfInt::TreeNode*> aStack{&theTree.Root()};
  while (!aStack.empty())
  {
    const TreeOfInt::TreeNode* aNode = aStack.back();
    aStack.pop_back();
    if (aNode->IsLeaf())
      aShape.push_back(aNode->Object());
    else
    {
      aShape.push_back(-1);
      // Child 1 is pushed first so that child 0 is popped first. A root with leaves 4 and 7 gives
      // -1, 4, 7.
      aStack.push_back(&aNode->Child(1));
      aStack.push_back(&aNode->Child(0));
    }
  }
  return aShape;
}

// Works on its own copy, so the caller keeps the order in which objects were selected.
std::vector<int> sorted(std::vector<int> theItems)
{
  std::sort(theItems.begin(), theItems.end());
  return theItems;
}
} // namespace

TEST(NCollectionUBTree, SelectCountsTheAcceptedLeaves)
{
  const int aNb = 300;
  TreeOfInt aTree;
  for (int i = 0; i < aNb; ++i)
    aTree.Add(i, itemBox(i));
  EXPECT_EQ(aTree.NbLeaves(), aNb);

  // Covers an inner range, a miss on the left, a touch at the end of object 0, a touch at the end
  // of object 299, the whole tree, and the gap between 7.5 and 8 where nothing lies.
  const Interval aQueries[] = {{10.2, 20.1}, {-5.0, -1.0}, {0.5, 0.5}, {299.5, 1000.0}, {-1.0, 400.0}, {7.6, 7.9}};
  for (const Interval& aQuery : aQueries)
  {
    OverlapSelector aSelector(aQuery);
    const int       aCount = aTree.Select(aSelector);
    const std::vector<int> anExpected = bruteForce(aNb, aQuery);
    EXPECT_EQ(aCount, static_cast<int>(anExpected.size())) << aQuery.Lo << " " << aQuery.Hi;
    EXPECT_EQ(sorted(aSelector.myAccepted), anExpected) << aQuery.Lo << " " << aQuery.Hi;
  }

  // Only accepted leaves count, though every surviving leaf is offered.
  OverlapSelector anEven(Interval(10.2, 20.1), -1, true);
  EXPECT_EQ(aTree.Select(anEven), 6); // 10, 12, .., 20
  // Objects 10 to 20 meet the query, which makes 11 offers, of which the six even ones are
  // accepted.
  EXPECT_EQ(anEven.myOffered.size(), 11u);

  // A rejected root ends the walk at once.
  OverlapSelector aFar(Interval(1000.0, 1001.0));
  EXPECT_EQ(aTree.Select(aFar), 0);
  // A single call means that the children of the rejected root were not asked.
  EXPECT_EQ(aFar.myNbRejectCalls, 1);
  EXPECT_TRUE(aFar.myOffered.empty());
}

TEST(NCollectionUBTree, StopFlagEndsTheSelection)
{
  TreeOfInt aTree;
  for (int i = 0; i < 100; ++i)
    aTree.Add(i, itemBox(i));

  OverlapSelector aFresh(Interval(0.0, 1.0));
  EXPECT_FALSE(aFresh.Stop());

  for (int aStopAfter : {1, 5, 37})
  {
    OverlapSelector aSelector(Interval(-1.0, 200.0), aStopAfter);
    EXPECT_EQ(aTree.Select(aSelector), aStopAfter);
    // This selector has no filter, so equal numbers show that no leaf was offered after the flag
    // was set.
    EXPECT_EQ(static_cast<int>(aSelector.myOffered.size()), aStopAfter);
  }
  // Without the flag every leaf is offered.
  OverlapSelector anAll(Interval(-1.0, 200.0));
  EXPECT_EQ(aTree.Select(anAll), 100);
}

TEST(NCollectionUBTree, ShapeRulesAndEmptyTree)
{
  Handle(CountingAllocator) anAllocator = new CountingAllocator();
  {
    TreeOfInt anEmpty(anAllocator);
    OverlapSelector aSelector(Interval(-1e9, 1e9));
    EXPECT_EQ(anEmpty.Select(aSelector), 0);
    // Without a root there is no volume to ask about.
    EXPECT_EQ(aSelector.myNbRejectCalls, 0);
    EXPECT_EQ(messageOf<Standard_NoSuchObject>([&] { anEmpty.Root(); }), "NCollection_UBTree::Root");

    // 29 and 64 share no factor, so (i * 29) % 64 yields each object from 0 to 63 once. anEmpty
    // uses the same allocator, so the count of 127 also shows that it holds no block.
    TreeOfInt aTree(anAllocator);
    // Objects added out of order, with overlapping volumes.
    for (int i = 0; i < 64; ++i)
      aTree.Add((i * 29) % 64, itemBox((i * 29) % 64));
    // n leaves need n - 1 inner nodes.
    EXPECT_EQ(anAllocator->NbOutstanding(), 2 * 64 - 1);
    std::vector<int> aLeaves;
    int              aDepth = 0;
    checkNode(aTree.Root(), aLeaves, 0, aDepth);
    EXPECT_EQ(sorted(aLeaves), bruteForce(64, Interval(-1.0, 100.0)));
    EXPECT_TRUE(aTree.Root().IsRoot());
    EXPECT_EQ(messageOf<Standard_NoSuchObject>([&] { aTree.Root().Parent(); }),
              "NCollection_UBTree::TreeNode::Parent");
    EXPECT_EQ(messageOf<Standard_OutOfRange>([&] { aTree.Root().Child(2); }),
              "NCollection_UBTree::TreeNode::Child");

    aTree.Clear();
    EXPECT_TRUE(aTree.IsEmpty());
    // The tree object still exists here, so Clear itself gave the nodes back.
    EXPECT_EQ(anAllocator->NbOutstanding(), 0);
    aTree.Add(1, itemBox(1));
    EXPECT_TRUE(aTree.Root().IsLeaf());
  }
  EXPECT_EQ(anAllocator->NbOutstanding(), 0);
}

TEST(NCollectionUBTreeFiller, SeedsTheGeneratorAndFillsReproducibly)
{
  std::srand(1);
  // The first number after srand(1) is the reference for the state the filler must leave behind.
  const int aFirstDraw = std::rand();

  const int aNb = 200;
  // As the extrema search holds it: the tree behind a shared handle.
  NCollection_Handle<TreeOfInt> aTree1(new TreeOfInt());
  TreeOfInt                     aTree2, aTree3;
  std::vector<std::vector<int>> aShapes, anOrders;
  for (TreeOfInt* aTree : {aTree1.get(), &aTree2, &aTree3})
  {
    // Starts from another seed, so that a match with aFirstDraw can only come from the filler's
    // constructor.
    std::srand(12345);
    FillerOfInt aFiller(*aTree);
    if (aTree == &aTree3)
      std::srand(2); // another seed before Fill must give another order
    else
    {
      EXPECT_EQ(std::rand(), aFirstDraw) << "the filler reseeds with srand(1)";
      std::srand(1); // back to the state the filler left
    }
    for (int i = 0; i < aNb; ++i)
      aFiller.Add(i, itemBox(i));
    EXPECT_EQ(aFiller.NbPairs(), aNb);
    // Add on the filler only collects pairs; the tree stays empty until Fill.
    EXPECT_EQ(aTree->NbLeaves(), 0);
    EXPECT_EQ(aFiller.Fill(), aNb);
    EXPECT_EQ(aFiller.NbPairs(), 0);
    // The pairs were used up by the first Fill, so a second one adds nothing.
    EXPECT_EQ(aFiller.Fill(), 0);
    EXPECT_EQ(aTree->NbLeaves(), aNb);

    OverlapSelector aSelector(Interval(-1.0, 1000.0));
    EXPECT_EQ(aTree->Select(aSelector), aNb);
    anOrders.push_back(aSelector.myAccepted);
    aShapes.push_back(shapeOf(*aTree));
  }
  // Entries 0 and 1 were filled from the same generator state, entry 2 from seed 2.
  EXPECT_EQ(anOrders[0], anOrders[1]);
  EXPECT_EQ(aShapes[0], aShapes[1]);
  EXPECT_NE(anOrders[0], anOrders[2]);
  std::vector<int> aNatural(aNb);
  for (int i = 0; i < aNb; ++i)
    aNatural[i] = i;
  EXPECT_NE(anOrders[0], aNatural);
  // The random order must still contain each object once.
  EXPECT_EQ(sorted(anOrders[0]), aNatural);

  // Random filling keeps a grid-ordered input shallow; the natural order
  // makes a path as long as the input.
  int aRandomDepth = 0, aNaturalDepth = 0;
  {
    std::vector<int> aLeaves;
    checkNode(aTree1->Root(), aLeaves, 0, aRandomDepth);
  }
  TreeOfInt aNaturalTree;
  for (int i = 0; i < aNb; ++i)
    aNaturalTree.Add(i, itemBox(i));
  {
    std::vector<int> aLeaves;
    checkNode(aNaturalTree.Root(), aLeaves, 0, aNaturalDepth);
  }
  // With 200 leaves, a path puts the deepest one at depth 199, against fewer than 40 for the
  // random filling.
  EXPECT_EQ(aNaturalDepth, aNb - 1);
  EXPECT_LT(aRandomDepth, 40);

  // Selecting draws nothing from the generator.
  std::srand(5);
  // The number that must come next after srand(5); if Select drew from the generator, the final
  // rand would return a later one.
  const int aFifth = std::rand();
  std::srand(5);
  OverlapSelector aSelector(Interval(3.0, 9.0));
  aTree2.Select(aSelector);
  EXPECT_EQ(std::rand(), aFifth);
}

TEST(NCollectionUBTreeFiller, OrderedModeKeepsTheAdditionOrder)
{
  TreeOfInt   anOrdered, aDirect;
  // The last argument turns random filling off, so the tree must get the same shape as one built
  // by direct additions in the same order.
  FillerOfInt aFiller(anOrdered, Handle(NCollection_BaseAllocator)(), false);
  for (int i = 0; i < 50; ++i)
  {
    aFiller.Add((i * 13) % 50, itemBox((i * 13) % 50));
    aDirect.Add((i * 13) % 50, itemBox((i * 13) % 50));
  }
  aFiller.Fill();
  EXPECT_EQ(shapeOf(anOrdered), shapeOf(aDirect));
}
