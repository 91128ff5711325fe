// Fills an NCollection_UBTree in a pseudo-random order.
//
// Inserting objects in their natural order (along a grid, a curve) makes an
// unbalanced tree deep; the filler collects the (object, volume) pairs and
// Fill inserts them all in an order drawn from the C run-time generator
// rand.  Making a filler reseeds that generator with srand(1), for the
// whole process: the order is reproducible, and any other user of rand
// sees its sequence restarted.
//
// In fully random mode (the default) Fill draws each next pair among all
// pairs not yet inserted: with n pairs left, rand() % n picks one, and the
// last pair not yet inserted takes its place.  With the mode off, the pairs
// are inserted in the order they were added.  Pairs not yet filled are
// dropped with the filler.
#ifndef NCollection_UBTreeFiller_HeaderFile
#define NCollection_UBTreeFiller_HeaderFile

#include <NCollection_UBTree.hxx>
#include <NCollection_Vector.hxx>

#include <cstdlib>

template <class TheObjType, class TheBndType>
class NCollection_UBTreeFiller
{
public:
  DEFINE_STANDARD_ALLOC

  typedef NCollection_UBTree<TheObjType, TheBndType> UBTree;

  // A filler of theTree (which must outlive it); the pairs are kept on
  // theAllocator (common when null).  Calls srand(1).
  explicit NCollection_UBTreeFiller(UBTree&                                 theTree,
                                    const Handle_NCollection_BaseAllocator& theAllocator =
                                      Handle_NCollection_BaseAllocator(),
                                    const Standard_Boolean isFullRandom = Standard_True)
      : myTree(theTree), myPairs(256, theAllocator), myIsFullRandom(isFullRandom)
  {
    std::srand(1);
  }

  NCollection_UBTreeFiller(const NCollection_UBTreeFiller&)            = delete;
  NCollection_UBTreeFiller& operator=(const NCollection_UBTreeFiller&) = delete;

  // Collects a pair for the next Fill.
  void Add(const TheObjType& theObject, const TheBndType& theBnd) { myPairs.Append(Pair(theObject, theBnd)); }

  // Inserts every collected pair into the tree and forgets them; the number
  // of pairs inserted.
  Standard_Integer Fill()
  {
    const Standard_Integer aNbPairs = myPairs.Length();
    if (myIsFullRandom)
    {
      for (Standard_Integer aNbLeft = aNbPairs; aNbLeft > 0; --aNbLeft)
      {
        const Standard_Integer aPick = std::rand() % aNbLeft;
        const Pair&            aPair = myPairs.Value(aPick);
        myTree.Add(aPair.Object, aPair.Bnd);
        if (aPick != aNbLeft - 1)
          myPairs.ChangeValue(aPick) = myPairs.Value(aNbLeft - 1);
      }
    }
    else
    {
      for (Standard_Integer i = 0; i < aNbPairs; ++i)
        myTree.Add(myPairs.Value(i).Object, myPairs.Value(i).Bnd);
    }
    myPairs.Clear();
    return aNbPairs;
  }

  // Number of pairs collected and not yet filled.
  Standard_Integer NbPairs() const noexcept { return myPairs.Length(); }

private:
  struct Pair
  {
    Pair(const TheObjType& theObject, const TheBndType& theBnd) : Object(theObject), Bnd(theBnd) {}

    TheObjType Object;
    TheBndType Bnd;
  };

  UBTree&                  myTree;
  NCollection_Vector<Pair> myPairs;
  Standard_Boolean         myIsFullRandom;
};

#endif
