// Unbalanced binary tree of bounding volumes.
//
// Every leaf holds an object with its bounding volume; every inner node has
// exactly two children and holds a volume enclosing theirs.  Add inserts a
// leaf: it walks down from the root, growing each inner volume on its way
// with the new one and going into the child that the new volume meets
// (or, when it meets both or neither, the child whose volume grows least,
// the smaller one on a tie, else the first), then splits the leaf reached
// into an inner node with the old leaf and the new one as children.  The
// shape of the tree depends on the order of insertion; filling it in a
// random order (NCollection_UBTreeFiller) keeps it shallow on average.
//
// Select walks the tree from the root, depth first, first child before
// second, with a Selector: a volume the selector rejects is skipped with
// its whole subtree, and the object of every leaf reached is offered to
// the selector.  Select returns the number of objects accepted; it stops
// early only when the selector raises its stop flag.
//
// Requirements on the volume type TheBndType (copied by value):
//   void Add(const TheBndType& theOther)            grows to contain theOther;
//   Standard_Boolean IsOut(const TheBndType&) const true when the two volumes
//                                                   certainly do not meet;
//   Standard_Real SquareExtent() const              a size measure (for
//                                                   instance the squared
//                                                   diameter) that Add never
//                                                   decreases.
// The object type TheObjType is copied by value.  Nodes come from the
// tree's allocator.
#ifndef NCollection_UBTree_HeaderFile
#define NCollection_UBTree_HeaderFile

#include <NCollection_BaseAllocator.hxx>
#include <Standard_NoSuchObject.hxx>
#include <Standard_OutOfRange.hxx>

#include <new>

template <class TheObjType, class TheBndType>
class NCollection_UBTree
{
public:
  DEFINE_STANDARD_ALLOC

  // Base of the selectors that drive Select.  A selector owns the stop
  // flag (false when the selector is made); raising it (myStop = true) in
  // Reject or Accept ends the selection after that call.
  class Selector
  {
  public:
    DEFINE_STANDARD_ALLOC

    Selector() noexcept : myStop(Standard_False) {}

    // True when nothing under a node of volume theBnd is wanted.
    virtual Standard_Boolean Reject(const TheBndType& theBnd) = 0;

    // Offers the object of a leaf whose volume was not rejected; true when
    // the selector takes it (it is then counted by Select).
    virtual Standard_Boolean Accept(const TheObjType& theObject) = 0;

    virtual ~Selector() {}

    Standard_Boolean Stop() const noexcept { return myStop; }

  protected:
    Standard_Boolean myStop;
  };

  // A node of the tree: a leaf (object and volume) or an inner node (volume
  // and two children).  The object of an inner node is the one it held as
  // a leaf before it was split and has no meaning for the tree.
  class TreeNode
  {
  public:
    DEFINE_STANDARD_ALLOC

    Standard_Boolean IsLeaf() const noexcept { return myChildren[0] == nullptr; }
    Standard_Boolean IsRoot() const noexcept { return myParent == nullptr; }

    const TheBndType& Bnd() const noexcept { return myBnd; }
    const TheObjType& Object() const noexcept { return myObject; }

    // Child 0 or 1 of an inner node.
    const TreeNode& Child(const Standard_Integer theIndex) const
    {
      if (IsLeaf() || theIndex < 0 || theIndex > 1)
        Standard_OutOfRange::Raise("NCollection_UBTree::TreeNode::Child");
      return *myChildren[theIndex];
    }

    const TreeNode& Parent() const
    {
      if (myParent == nullptr)
        Standard_NoSuchObject::Raise("NCollection_UBTree::TreeNode::Parent");
      return *myParent;
    }

  private:
    friend class NCollection_UBTree;

    TreeNode(const TheObjType& theObject, const TheBndType& theBnd, TreeNode* theParent)
        : myBnd(theBnd), myObject(theObject), myParent(theParent)
    {
      myChildren[0] = myChildren[1] = nullptr;
    }

    TheBndType myBnd;
    TheObjType myObject;
    TreeNode*  myChildren[2];
    TreeNode*  myParent;
  };

  // An empty tree whose nodes come from theAllocator (common when null).
  NCollection_UBTree() : NCollection_UBTree(Handle_NCollection_BaseAllocator()) {}

  explicit NCollection_UBTree(const Handle_NCollection_BaseAllocator& theAllocator)
      : myRoot(nullptr), myNbLeaves(0), myAllocator(NCollection_BaseAllocator::OrCommon(theAllocator))
  {
  }

  NCollection_UBTree(const NCollection_UBTree&)            = delete;
  NCollection_UBTree& operator=(const NCollection_UBTree&) = delete;

  ~NCollection_UBTree() { Clear(); }

  // Inserts a leaf of theObject with volume theBnd; always true.
  Standard_Boolean Add(const TheObjType& theObject, const TheBndType& theBnd)
  {
    if (myRoot == nullptr)
    {
      myRoot     = newNode(theObject, theBnd, nullptr);
      myNbLeaves = 1;
      return Standard_True;
    }

    TreeNode* aNode = myRoot;
    while (!aNode->IsLeaf())
    {
      // The volume of every node on the path grows; a failure further down
      // leaves volumes that enclose more than needed, still a valid tree.
      aNode->myBnd.Add(theBnd);
      aNode = aNode->myChildren[chooseChild(*aNode, theBnd)];
    }

    TreeNode* aFirst = newNode(aNode->myObject, aNode->myBnd, aNode);
    TreeNode* aSecond;
    try
    {
      aSecond = newNode(theObject, theBnd, aNode);
    }
    catch (...)
    {
      deleteNode(aFirst);
      throw;
    }
    aNode->myBnd.Add(theBnd);
    aNode->myChildren[0] = aFirst;
    aNode->myChildren[1] = aSecond;
    ++myNbLeaves;
    return Standard_True;
  }

  // The number of leaves accepted by theSelector (see the file comment).
  Standard_Integer Select(Selector& theSelector) const
  {
    Standard_Integer aNbAccepted = 0;
    if (myRoot == nullptr)
      return aNbAccepted;

    const TreeNode*  aNode   = myRoot;
    Standard_Boolean toEnter = !theSelector.Reject(aNode->myBnd);
    if (theSelector.Stop())
      return aNbAccepted;
    for (;;)
    {
      if (toEnter)
      {
        if (!aNode->IsLeaf())
        {
          aNode   = aNode->myChildren[0];
          toEnter = !theSelector.Reject(aNode->myBnd);
          if (theSelector.Stop())
            return aNbAccepted;
          continue;
        }
        if (theSelector.Accept(aNode->myObject))
          ++aNbAccepted;
        if (theSelector.Stop())
          return aNbAccepted;
      }
      // The subtree of aNode is done: go on with the nearest second child
      // not yet visited.
      while (aNode != myRoot && aNode == aNode->myParent->myChildren[1])
        aNode = aNode->myParent;
      if (aNode == myRoot)
        return aNbAccepted;
      aNode   = aNode->myParent->myChildren[1];
      toEnter = !theSelector.Reject(aNode->myBnd);
      if (theSelector.Stop())
        return aNbAccepted;
    }
  }

  // Removes every node.
  void Clear() noexcept
  {
    TreeNode* aNode = myRoot;
    while (aNode != nullptr)
    {
      if (aNode->myChildren[0] != nullptr)
      {
        TreeNode* aChild      = aNode->myChildren[0];
        aNode->myChildren[0] = nullptr;
        aNode                = aChild;
      }
      else if (aNode->myChildren[1] != nullptr)
      {
        TreeNode* aChild      = aNode->myChildren[1];
        aNode->myChildren[1] = nullptr;
        aNode                = aChild;
      }
      else
      {
        TreeNode* aParent = aNode->myParent;
        deleteNode(aNode);
        aNode = aParent;
      }
    }
    myRoot     = nullptr;
    myNbLeaves = 0;
  }

  Standard_Boolean IsEmpty() const noexcept { return myRoot == nullptr; }

  // Number of leaves (objects added since the last Clear).
  Standard_Integer NbLeaves() const noexcept { return myNbLeaves; }

  // The root node; Standard_NoSuchObject "NCollection_UBTree::Root" when
  // the tree is empty.
  const TreeNode& Root() const
  {
    if (myRoot == nullptr)
      Standard_NoSuchObject::Raise("NCollection_UBTree::Root");
    return *myRoot;
  }

  const Handle_NCollection_BaseAllocator& Allocator() const noexcept { return myAllocator; }

private:
  // Index of the child of theNode to descend into with a new volume theBnd.
  static Standard_Integer chooseChild(const TreeNode& theNode, const TheBndType& theBnd)
  {
    const TheBndType&      aBnd0  = theNode.myChildren[0]->myBnd;
    const TheBndType&      aBnd1  = theNode.myChildren[1]->myBnd;
    const Standard_Boolean isOut0 = aBnd0.IsOut(theBnd);
    const Standard_Boolean isOut1 = aBnd1.IsOut(theBnd);
    if (isOut0 != isOut1)
      return isOut0 ? 1 : 0;

    const Standard_Real anExt0 = aBnd0.SquareExtent();
    const Standard_Real anExt1 = aBnd1.SquareExtent();
    TheBndType          aGrown0(aBnd0);
    TheBndType          aGrown1(aBnd1);
    aGrown0.Add(theBnd);
    aGrown1.Add(theBnd);
    const Standard_Real aGrowth0 = aGrown0.SquareExtent() - anExt0;
    const Standard_Real aGrowth1 = aGrown1.SquareExtent() - anExt1;
    if (aGrowth0 != aGrowth1)
      return aGrowth1 < aGrowth0 ? 1 : 0;
    return anExt1 < anExt0 ? 1 : 0;
  }

  TreeNode* newNode(const TheObjType& theObject, const TheBndType& theBnd, TreeNode* theParent)
  {
    void* aMemory = myAllocator->Allocate(sizeof(TreeNode));
    try
    {
      return ::new (aMemory) TreeNode(theObject, theBnd, theParent);
    }
    catch (...)
    {
      myAllocator->Free(aMemory);
      throw;
    }
  }

  void deleteNode(TreeNode* theNode) noexcept
  {
    theNode->~TreeNode();
    myAllocator->Free(theNode);
  }

  TreeNode*                        myRoot;
  Standard_Integer                 myNbLeaves;
  Handle_NCollection_BaseAllocator myAllocator;
};

#endif
