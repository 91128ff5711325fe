// Sequence of items numbered from 1, held in a doubly linked chain of nodes
// taken from the sequence's allocator.
//
// The sequence remembers the last node it looked up by index (its current
// position) and starts the next look-up from whichever of the first node,
// the last node and the current position is nearest, so walking the items
// by index costs one step per item.  An item stays at the same address
// until it is removed (Exchange swaps the values of two nodes).
//
// Failures (Standard_OutOfRange unless said otherwise):
//   Value            "NCollection_Sequence::Value"        index outside 1..Length
//   ChangeValue      "NCollection_Sequence::ChangeValue"  index outside 1..Length (SetValue too)
//   InsertAfter      "NCollection_Sequence::InsertAfter"  index outside 0..Length
//                    (InsertBefore(i) is InsertAfter(i - 1) and reports the same)
//   Remove           "NCollection_Sequence::Remove"
//   Exchange         "NCollection_Sequence::Exchange"
//   Split            "NCollection_Sequence::Split"        index outside 1..Length
//   First, Last      Standard_NoSuchObject "NCollection_Sequence::First" / "::Last" when empty
// A failing operation leaves the sequence unchanged.
#ifndef NCollection_Sequence_HeaderFile
#define NCollection_Sequence_HeaderFile

#include <NCollection_BaseAllocator.hxx>
#include <Standard_DomainError.hxx>
#include <Standard_NoMoreObject.hxx>
#include <Standard_NoSuchObject.hxx>
#include <Standard_OutOfRange.hxx>

#include <iterator>
#include <new>
#include <utility>

template <class TheItemType>
class NCollection_Sequence
{
  struct Node
  {
    Node*       Next;
    Node*       Prev;
    TheItemType Item;

    template <class... Args>
    explicit Node(Args&&... theArgs) : Next(nullptr), Prev(nullptr), Item(std::forward<Args>(theArgs)...)
    {
    }
  };

public:
  DEFINE_STANDARD_ALLOC

  typedef TheItemType value_type;

  // Walks the items from the first one: More / Next / Value.
  class Iterator
  {
  public:
    DEFINE_STANDARD_ALLOC

    Iterator() noexcept : myNode(nullptr) {}
    explicit Iterator(const NCollection_Sequence& theSeq) noexcept : myNode(theSeq.myFirst) {}

    void Init(const NCollection_Sequence& theSeq) noexcept { myNode = theSeq.myFirst; }

    Standard_Boolean More() const noexcept { return myNode != nullptr; }

    void Next()
    {
      if (myNode == nullptr)
        Standard_NoMoreObject::Raise("NCollection_Sequence::Iterator::Next");
      myNode = myNode->Next;
    }

    const TheItemType& Value() const
    {
      if (myNode == nullptr)
        Standard_NoSuchObject::Raise("NCollection_Sequence::Iterator::Value");
      return myNode->Item;
    }

    TheItemType& ChangeValue() const
    {
      if (myNode == nullptr)
        Standard_NoSuchObject::Raise("NCollection_Sequence::Iterator::ChangeValue");
      return myNode->Item;
    }

  private:
    Node* myNode;
  };

  // Forward iterator for range loops and standard algorithms.
  template <bool IsConst>
  class StdIterator
  {
  public:
    DEFINE_STANDARD_ALLOC

    typedef std::forward_iterator_tag iterator_category;
    typedef TheItemType               value_type;
    typedef std::ptrdiff_t            difference_type;
    typedef typename std::conditional<IsConst, const TheItemType*, TheItemType*>::type pointer;
    typedef typename std::conditional<IsConst, const TheItemType&, TheItemType&>::type reference;

    StdIterator() noexcept : myNode(nullptr) {}
    explicit StdIterator(Node* theNode) noexcept : myNode(theNode) {}
    // A mutable iterator converts to a constant one.
    template <bool IsOtherConst, class = typename std::enable_if<IsConst && !IsOtherConst>::type>
    StdIterator(const StdIterator<IsOtherConst>& theOther) noexcept : myNode(theOther.node())
    {
    }

    reference    operator*() const noexcept { return myNode->Item; }
    pointer      operator->() const noexcept { return &myNode->Item; }
    StdIterator& operator++() noexcept
    {
      myNode = myNode->Next;
      return *this;
    }
    StdIterator operator++(int) noexcept
    {
      StdIterator aCopy(*this);
      myNode = myNode->Next;
      return aCopy;
    }
    bool  operator==(const StdIterator& theOther) const noexcept { return myNode == theOther.myNode; }
    bool  operator!=(const StdIterator& theOther) const noexcept { return myNode != theOther.myNode; }
    Node* node() const noexcept { return myNode; }

  private:
    Node* myNode;
  };

  typedef StdIterator<false> iterator;
  typedef StdIterator<true>  const_iterator;

  // An empty sequence on the common allocator.
  NCollection_Sequence() : NCollection_Sequence(Handle_NCollection_BaseAllocator()) {}

  // An empty sequence whose nodes come from theAllocator (the common
  // allocator when it is null).
  explicit NCollection_Sequence(const Handle_NCollection_BaseAllocator& theAllocator)
      : myFirst(nullptr), myLast(nullptr), myCurrent(nullptr), myCurrentIndex(0), mySize(0),
        myAllocator(NCollection_BaseAllocator::OrCommon(theAllocator))
  {
  }

  // A copy of the items, on the other's allocator.
  NCollection_Sequence(const NCollection_Sequence& theOther)
      : myFirst(nullptr), myLast(nullptr), myCurrent(nullptr), myCurrentIndex(0), mySize(0),
        myAllocator(theOther.myAllocator)
  {
    appendCopies(theOther);
  }

  // Takes over the other's nodes and allocator; the other is left empty.
  NCollection_Sequence(NCollection_Sequence&& theOther) noexcept
      : myFirst(theOther.myFirst), myLast(theOther.myLast), myCurrent(theOther.myCurrent),
        myCurrentIndex(theOther.myCurrentIndex), mySize(theOther.mySize),
        myAllocator(theOther.myAllocator)
  {
    theOther.forget();
  }

  ~NCollection_Sequence() { Clear(); }

  // Replaces the items by copies of the other's (this allocator is kept).
  NCollection_Sequence& Assign(const NCollection_Sequence& theOther)
  {
    if (&theOther != this)
    {
      Clear();
      appendCopies(theOther);
    }
    return *this;
  }

  NCollection_Sequence& operator=(const NCollection_Sequence& theOther) { return Assign(theOther); }

  NCollection_Sequence& operator=(NCollection_Sequence&& theOther) noexcept
  {
    if (&theOther != this)
    {
      Clear();
      myFirst        = theOther.myFirst;
      myLast         = theOther.myLast;
      myCurrent      = theOther.myCurrent;
      myCurrentIndex = theOther.myCurrentIndex;
      mySize         = theOther.mySize;
      myAllocator    = theOther.myAllocator;
      theOther.forget();
    }
    return *this;
  }

  // Removes every item.
  void Clear() noexcept
  {
    Node* aNode = myFirst;
    while (aNode != nullptr)
    {
      Node* aNext = aNode->Next;
      deleteNode(aNode);
      aNode = aNext;
    }
    myFirst = myLast = myCurrent = nullptr;
    myCurrentIndex = mySize = 0;
  }

  Standard_Integer Length() const noexcept { return mySize; }
  Standard_Integer Size() const noexcept { return mySize; }
  Standard_Boolean IsEmpty() const noexcept { return mySize == 0; }
  Standard_Integer Lower() const noexcept { return 1; }
  Standard_Integer Upper() const noexcept { return mySize; }

  const Handle_NCollection_BaseAllocator& Allocator() const noexcept { return myAllocator; }

  TheItemType& Append(const TheItemType& theItem) { return linkLast(newNode(theItem))->Item; }
  TheItemType& Append(TheItemType&& theItem) { return linkLast(newNode(std::move(theItem)))->Item; }

  TheItemType& Prepend(const TheItemType& theItem) { return linkFirst(newNode(theItem))->Item; }
  TheItemType& Prepend(TheItemType&& theItem) { return linkFirst(newNode(std::move(theItem)))->Item; }

  // Inserts a copy of theItem after item theIndex (0: at the front); the new
  // item gets number theIndex + 1.
  TheItemType& InsertAfter(const Standard_Integer theIndex, const TheItemType& theItem)
  {
    if (theIndex < 0 || theIndex > mySize)
      Standard_OutOfRange::Raise("NCollection_Sequence::InsertAfter");
    if (theIndex == 0)
      return Prepend(theItem);
    if (theIndex == mySize)
      return Append(theItem);
    Node* aPrev = find(theIndex);
    Node* aNode = newNode(theItem);
    aNode->Prev       = aPrev;
    aNode->Next       = aPrev->Next;
    aPrev->Next->Prev = aNode;
    aPrev->Next       = aNode;
    ++mySize;
    myCurrent      = aNode;
    myCurrentIndex = theIndex + 1;
    return aNode->Item;
  }

  // Inserts a copy of theItem so that it becomes item theIndex
  // (1..Length + 1); the same as InsertAfter(theIndex - 1, theItem).
  TheItemType& InsertBefore(const Standard_Integer theIndex, const TheItemType& theItem)
  {
    if (theIndex < 1)
      Standard_OutOfRange::Raise("NCollection_Sequence::InsertAfter");
    return InsertAfter(theIndex - 1, theItem);
  }

  const TheItemType& First() const
  {
    if (myFirst == nullptr)
      Standard_NoSuchObject::Raise("NCollection_Sequence::First");
    return myFirst->Item;
  }

  TheItemType& ChangeFirst()
  {
    if (myFirst == nullptr)
      Standard_NoSuchObject::Raise("NCollection_Sequence::First");
    return myFirst->Item;
  }

  const TheItemType& Last() const
  {
    if (myLast == nullptr)
      Standard_NoSuchObject::Raise("NCollection_Sequence::Last");
    return myLast->Item;
  }

  TheItemType& ChangeLast()
  {
    if (myLast == nullptr)
      Standard_NoSuchObject::Raise("NCollection_Sequence::Last");
    return myLast->Item;
  }

  // Item theIndex; the node found becomes the current position.
  const TheItemType& Value(const Standard_Integer theIndex) const
  {
    if (__builtin_expect(theIndex < 1 || theIndex > mySize, 0))
      Standard_OutOfRange::Raise("NCollection_Sequence::Value");
    return find(theIndex)->Item;
  }

  TheItemType& ChangeValue(const Standard_Integer theIndex)
  {
    if (__builtin_expect(theIndex < 1 || theIndex > mySize, 0))
      Standard_OutOfRange::Raise("NCollection_Sequence::ChangeValue");
    return find(theIndex)->Item;
  }

  void SetValue(const Standard_Integer theIndex, const TheItemType& theItem)
  {
    ChangeValue(theIndex) = theItem;
  }

  const TheItemType& operator()(const Standard_Integer theIndex) const { return Value(theIndex); }
  TheItemType&       operator()(const Standard_Integer theIndex) { return ChangeValue(theIndex); }

  // Removes item theIndex (1..Length).
  void Remove(const Standard_Integer theIndex)
  {
    if (theIndex < 1 || theIndex > mySize)
      Standard_OutOfRange::Raise("NCollection_Sequence::Remove");
    removeRange(theIndex, theIndex);
  }

  // Removes the items theFrom..theTo (1 <= theFrom <= theTo <= Length).
  void Remove(const Standard_Integer theFrom, const Standard_Integer theTo)
  {
    if (theFrom < 1 || theFrom > theTo || theTo > mySize)
      Standard_OutOfRange::Raise("NCollection_Sequence::Remove");
    removeRange(theFrom, theTo);
  }

  // Reverses the order of the items.
  void Reverse() noexcept
  {
    for (Node* aNode = myFirst; aNode != nullptr; aNode = aNode->Prev)
      std::swap(aNode->Next, aNode->Prev);
    std::swap(myFirst, myLast);
    if (myCurrent != nullptr)
      myCurrentIndex = mySize + 1 - myCurrentIndex;
  }

  // Swaps the values of items theI and theJ (both in 1..Length).
  void Exchange(const Standard_Integer theI, const Standard_Integer theJ)
  {
    if (theI < 1 || theI > mySize || theJ < 1 || theJ > mySize)
      Standard_OutOfRange::Raise("NCollection_Sequence::Exchange");
    if (theI == theJ)
      return;
    Node* aNodeI = find(theI);
    Node* aNodeJ = find(theJ);
    using std::swap;
    swap(aNodeI->Item, aNodeJ->Item);
  }

  // Moves the items theIndex..Length (theIndex in 1..Length) into theSeq,
  // which is emptied first and then takes this sequence's allocator (the
  // moved nodes came from it).  This sequence keeps items 1..theIndex - 1.
  void Split(const Standard_Integer theIndex, NCollection_Sequence& theSeq)
  {
    if (&theSeq == this)
      Standard_DomainError::Raise("NCollection_Sequence::Split");
    if (theIndex < 1 || theIndex > mySize)
      Standard_OutOfRange::Raise("NCollection_Sequence::Split");
    theSeq.Clear();
    theSeq.myAllocator = myAllocator;

    Node* aHead = find(theIndex);
    theSeq.myFirst        = aHead;
    theSeq.myLast         = myLast;
    theSeq.mySize         = mySize - theIndex + 1;
    theSeq.myCurrent      = aHead;
    theSeq.myCurrentIndex = 1;

    myLast = aHead->Prev;
    if (myLast != nullptr)
      myLast->Next = nullptr;
    else
      myFirst = nullptr;
    aHead->Prev    = nullptr;
    mySize         = theIndex - 1;
    myCurrent      = myLast;
    myCurrentIndex = mySize;
  }

  iterator       begin() noexcept { return iterator(myFirst); }
  iterator       end() noexcept { return iterator(); }
  const_iterator begin() const noexcept { return const_iterator(myFirst); }
  const_iterator end() const noexcept { return const_iterator(); }
  const_iterator cbegin() const noexcept { return const_iterator(myFirst); }
  const_iterator cend() const noexcept { return const_iterator(); }

private:
  template <class... Args> Node* newNode(Args&&... theArgs)
  {
    void* aMemory = myAllocator->Allocate(sizeof(Node));
    try
    {
      return ::new (aMemory) Node(std::forward<Args>(theArgs)...);
    }
    catch (...)
    {
      myAllocator->Free(aMemory);
      throw;
    }
  }

  void deleteNode(Node* theNode) noexcept
  {
    theNode->~Node();
    myAllocator->Free(theNode);
  }

  Node* linkLast(Node* theNode) noexcept
  {
    theNode->Prev = myLast;
    if (myLast != nullptr)
      myLast->Next = theNode;
    else
      myFirst = theNode;
    myLast = theNode;
    ++mySize;
    return theNode;
  }

  Node* linkFirst(Node* theNode) noexcept
  {
    theNode->Next = myFirst;
    if (myFirst != nullptr)
      myFirst->Prev = theNode;
    else
      myLast = theNode;
    myFirst = theNode;
    ++mySize;
    if (myCurrent != nullptr)
      ++myCurrentIndex;
    return theNode;
  }

  // The node of item theIndex (1..Length), reached from the nearest of the
  // first node, the last node and the current position, which it becomes.
  Node* find(const Standard_Integer theIndex) const noexcept
  {
    Node*            aNode;
    Standard_Integer anIndex;
    const Standard_Integer aFromFirst = theIndex - 1;
    const Standard_Integer aFromLast  = mySize - theIndex;
    const Standard_Integer aFromCurrent =
      myCurrent != nullptr ? (theIndex > myCurrentIndex ? theIndex - myCurrentIndex : myCurrentIndex - theIndex)
                           : mySize;
    if (aFromCurrent < aFromFirst && aFromCurrent < aFromLast)
    {
      aNode   = myCurrent;
      anIndex = myCurrentIndex;
    }
    else if (aFromFirst <= aFromLast)
    {
      aNode   = myFirst;
      anIndex = 1;
    }
    else
    {
      aNode   = myLast;
      anIndex = mySize;
    }
    for (; anIndex < theIndex; ++anIndex)
      aNode = aNode->Next;
    for (; anIndex > theIndex; --anIndex)
      aNode = aNode->Prev;
    myCurrent      = aNode;
    myCurrentIndex = theIndex;
    return aNode;
  }

  // Unlinks and deletes items theFrom..theTo (valid range).
  void removeRange(const Standard_Integer theFrom, const Standard_Integer theTo) noexcept
  {
    Node* aNode = find(theFrom);
    Node* aPrev = aNode->Prev;
    for (Standard_Integer i = theFrom; i <= theTo; ++i)
    {
      Node* aNext = aNode->Next;
      deleteNode(aNode);
      aNode = aNext;
    }
    // aNode is now the node after the removed range.
    if (aPrev != nullptr)
      aPrev->Next = aNode;
    else
      myFirst = aNode;
    if (aNode != nullptr)
      aNode->Prev = aPrev;
    else
      myLast = aPrev;
    mySize -= theTo - theFrom + 1;
    if (aNode != nullptr)
    {
      myCurrent      = aNode;
      myCurrentIndex = theFrom;
    }
    else
    {
      myCurrent      = aPrev;
      myCurrentIndex = aPrev != nullptr ? theFrom - 1 : 0;
    }
  }

  void appendCopies(const NCollection_Sequence& theOther)
  {
    for (Node* aNode = theOther.myFirst; aNode != nullptr; aNode = aNode->Next)
      linkLast(newNode(aNode->Item));
  }

  void forget() noexcept
  {
    myFirst = myLast = myCurrent = nullptr;
    myCurrentIndex = mySize = 0;
  }

  Node*                            myFirst;
  Node*                            myLast;
  mutable Node*                    myCurrent;
  mutable Standard_Integer         myCurrentIndex;
  Standard_Integer                 mySize;
  Handle_NCollection_BaseAllocator myAllocator;
};

#endif
