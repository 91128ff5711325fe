// Sequence: items held by value in a doubly linked list, numbered from 1.
//
// One node per item; a reference to an item stays valid until its node is
// removed (appending, inserting, exchanging and reversing do not move items).
// Value and ChangeValue leave the node they found in the cached position of
// TCollection_BaseSequence, even Value, which is a const operation: a
// sequence is not read from two threads at once.
//
// Errors: an index outside 1 .. Length() (0 .. Length() for InsertAfter)
// raises Standard_OutOfRange, First and Last of an empty sequence raise
// Standard_NoSuchObject, both with an empty message.
//
// A named sequence is declared in one line of its header and one of its
// source:
//   DEFINE_SEQUENCE(TColStd_SequenceOfReal, TColStd_SequenceNodeOfSequenceOfReal, Standard_Real)
//   IMPLEMENT_SEQUENCE(TColStd_SequenceOfReal, TColStd_SequenceNodeOfSequenceOfReal)
// The node class is transient, with its handle class and the descriptor named
// like it (ancestors TCollection_SeqNode, MMgt_TShared, Standard_Transient).
#ifndef TCollection_Sequence_HeaderFile
#define TCollection_Sequence_HeaderFile

#include <TCollection_BaseSequence.hxx>
#include <TCollection_SequenceNode.hxx>

#include <Standard_NoSuchObject.hxx>
#include <Standard_OutOfRange.hxx>

#include <cstddef>
#include <iterator>
#include <type_traits>

template <class Item, class Node>
class TCollection_Sequence : public TCollection_BaseSequence
{
public:
  typedef Item value_type;
  typedef Node node_type;

  TCollection_Sequence() noexcept {}

  // An empty sequence, then Assign.
  TCollection_Sequence(const TCollection_Sequence& theOther) : TCollection_BaseSequence()
  {
    Assign(theOther);
  }

  ~TCollection_Sequence() { Clear(); }

  void Clear() { TCollection_BaseSequence::Clear(&delNode); }

  // This sequence becomes an item-by-item copy of theOther; the cached
  // position is then the first item.
  const TCollection_Sequence& Assign(const TCollection_Sequence& theOther)
  {
    if (&theOther == this)
      return *this;
    Clear();
    for (const TCollection_SeqNode* aNode = theOther.FirstItem; aNode != nullptr;
         aNode                            = aNode->Next())
      PAppend(new Node(itemOf(aNode), nullptr, LastItem));
    CurrentItem  = FirstItem;
    CurrentIndex = FirstItem != nullptr ? 1 : 0;
    return *this;
  }

  const TCollection_Sequence& operator=(const TCollection_Sequence& theOther)
  {
    return Assign(theOther);
  }

  void Append(const Item& theItem) { PAppend(new Node(theItem, nullptr, LastItem)); }

  void Prepend(const Item& theItem) { PPrepend(new Node(theItem, FirstItem, nullptr)); }

  // Moves every item of theOther to the end of this sequence, in order;
  // theOther is left empty (nothing happens when it is this sequence).
  void Append(TCollection_Sequence& theOther)
  {
    if (&theOther != this && !theOther.IsEmpty())
      theOther.PSplit(1, *this);
  }

  // Moves every item of theOther to the front of this sequence, in order;
  // theOther is left empty (nothing happens when it is this sequence).
  void Prepend(TCollection_Sequence& theOther)
  {
    if (&theOther == this || theOther.IsEmpty())
      return;
    TCollection_Sequence aTail;
    if (!IsEmpty())
      PSplit(1, aTail);
    theOther.PSplit(1, *this);
    if (!aTail.IsEmpty())
      aTail.PSplit(1, *this);
    CurrentItem  = FirstItem;
    CurrentIndex = 1;
  }

  // Inserts after item theIndex; 0 puts the item first.
  void InsertAfter(const Standard_Integer theIndex, const Item& theItem)
  {
    if (theIndex < 0 || theIndex > Size)
      Standard_OutOfRange::Raise("");
    PInsertAfter(theIndex, new Node(theItem, nullptr, nullptr));
  }

  // Inserts so that the item becomes item theIndex (1 .. Length() + 1).
  void InsertBefore(const Standard_Integer theIndex, const Item& theItem)
  {
    InsertAfter(theIndex - 1, theItem);
  }

  const Item& First() const
  {
    if (Size == 0)
      Standard_NoSuchObject::Raise("");
    return itemOf(FirstItem);
  }

  const Item& Last() const
  {
    if (Size == 0)
      Standard_NoSuchObject::Raise("");
    return itemOf(LastItem);
  }

  const Item& Value(const Standard_Integer theIndex) const { return locate(theIndex); }

  Item& ChangeValue(const Standard_Integer theIndex) { return locate(theIndex); }

  void SetValue(const Standard_Integer theIndex, const Item& theItem)
  {
    ChangeValue(theIndex) = theItem;
  }

  const Item& operator()(const Standard_Integer theIndex) const { return Value(theIndex); }
  Item&       operator()(const Standard_Integer theIndex) { return ChangeValue(theIndex); }

  void Remove(const Standard_Integer theIndex)
  {
    TCollection_BaseSequence::Remove(theIndex, &delNode);
  }

  void Remove(const Standard_Integer theFrom, const Standard_Integer theTo)
  {
    TCollection_BaseSequence::Remove(theFrom, theTo, &delNode);
  }

  // theSub is emptied, then receives the items theIndex .. Length(), which
  // leave this sequence (theIndex in 1 .. Length() + 1).
  void Split(const Standard_Integer theIndex, TCollection_Sequence& theSub)
  {
    theSub.Clear();
    PSplit(theIndex, theSub);
  }

  // Forward iteration over the items in order, for range loops.
  template <bool IsConst>
  class Iterator
  {
  public:
    typedef std::forward_iterator_tag                            iterator_category;
    typedef Item                                                 value_type;
    typedef std::ptrdiff_t                                       difference_type;
    typedef typename std::conditional<IsConst, const Item*, Item*>::type pointer;
    typedef typename std::conditional<IsConst, const Item&, Item&>::type reference;

    Iterator() noexcept : myNode(nullptr) {}
    explicit Iterator(TCollection_SeqNode* theNode) noexcept : myNode(theNode) {}
    // A modifiable iterator converts to a read-only one.
    template <bool WasConst, class = typename std::enable_if<IsConst && !WasConst>::type>
    Iterator(const Iterator<WasConst>& theOther) noexcept : myNode(theOther.node())
    {
    }

    reference operator*() const noexcept { return itemOf(myNode); }
    pointer   operator->() const noexcept { return &itemOf(myNode); }
    Iterator& operator++() noexcept
    {
      myNode = myNode->Next();
      return *this;
    }
    Iterator operator++(int) noexcept
    {
      Iterator aCopy(*this);
      myNode = myNode->Next();
      return aCopy;
    }
    bool operator==(const Iterator& theOther) const noexcept { return myNode == theOther.myNode; }
    bool operator!=(const Iterator& theOther) const noexcept { return myNode != theOther.myNode; }

    TCollection_SeqNode* node() const noexcept { return myNode; }

  private:
    TCollection_SeqNode* myNode;
  };

  typedef Iterator<false> iterator;
  typedef Iterator<true>  const_iterator;

  iterator       begin() noexcept { return iterator(FirstItem); }
  iterator       end() noexcept { return iterator(); }
  const_iterator begin() const noexcept { return const_iterator(FirstItem); }
  const_iterator end() const noexcept { return const_iterator(); }
  const_iterator cbegin() const noexcept { return const_iterator(FirstItem); }
  const_iterator cend() const noexcept { return const_iterator(); }

private:
  static Item& itemOf(const TCollection_SeqNode* theNode) noexcept
  {
    return static_cast<const Node*>(theNode)->Value();
  }

  // Finds item theIndex and caches its node.
  Item& locate(const Standard_Integer theIndex) const
  {
    if (theIndex < 1 || theIndex > Size)
      Standard_OutOfRange::Raise("");
    TCollection_SeqNode* aNode = Find(theIndex);
    CurrentItem                = aNode;
    CurrentIndex               = theIndex;
    return itemOf(aNode);
  }

  static void delNode(TCollection_SeqNode* theNode)
  {
    delete theNode;
  }
};

// The named sequence Seq of Item, with its named node class Node.
#define DEFINE_SEQUENCE(Seq, Node, Item)                                              \
  DEFINE_STANDARD_HANDLE(Node, TCollection_SeqNode)                                  \
  class Node : public TCollection_SequenceNode<Item>                                  \
  {                                                                                  \
  public:                                                                            \
    Node(const Item& theItem, TCollection_SeqNode* theNext, TCollection_SeqNode* thePrevious) \
        : TCollection_SequenceNode<Item>(theItem, theNext, thePrevious)              \
    {                                                                                \
    }                                                                                \
    DEFINE_STANDARD_RTTI(Node)                                                       \
  };                                                                                 \
  class Seq : public TCollection_Sequence<Item, Node>                                \
  {                                                                                  \
  public:                                                                            \
    typedef TCollection_Sequence<Item, Node> base_type;                              \
    Seq() noexcept {}                                                                \
    Seq(const Seq& theOther) : base_type(theOther) {}                                \
    const Seq& Assign(const Seq& theOther)                                           \
    {                                                                                \
      base_type::Assign(theOther);                                                   \
      return *this;                                                                  \
    }                                                                                \
    const Seq& operator=(const Seq& theOther) { return Assign(theOther); }           \
  };

#define IMPLEMENT_SEQUENCE(Seq, Node) IMPLEMENT_STANDARD_RTTI(Node, TCollection_SeqNode)

#endif
