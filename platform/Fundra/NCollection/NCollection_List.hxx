// Singly linked list of items, nodes taken from the list's allocator.
//
// An Iterator walks the list from its first item and keeps the previous
// node, so that items can be removed or inserted where it stands.  After
// the list changes other than through an iterator, that iterator is not to
// be used.  The list operations that take another list (Append, Prepend,
// InsertBefore, InsertAfter) move its nodes without copying and leave it
// empty; the other list must draw on the same allocator, otherwise its
// items are copied instead (and it is emptied all the same).
//
// Failures: First / Last of an empty list: Standard_NoSuchObject
// "NCollection_List::First" / "NCollection_List::Last"; Remove, InsertBefore
// and InsertAfter at an iterator without a current item:
// Standard_NoSuchObject "NCollection_List::Remove" /
// "NCollection_List::InsertBefore" / "NCollection_List::InsertAfter";
// Iterator::Next and Iterator::Value without a current item:
// Standard_NoMoreObject / Standard_NoSuchObject "NCollection_List::Iterator".
#ifndef NCollection_List_HeaderFile
#define NCollection_List_HeaderFile

#include <NCollection_BaseAllocator.hxx>
#include <Standard_NoMoreObject.hxx>
#include <Standard_NoSuchObject.hxx>

#include <iterator>
#include <new>
#include <utility>

template <class TheItemType>
class NCollection_List
{
  struct Node
  {
    Node*       Next;
    TheItemType Item;

    template <class... Args>
    explicit Node(Args&&... theArgs) : Next(nullptr), Item(std::forward<Args>(theArgs)...)
    {
    }
  };

public:
  DEFINE_STANDARD_ALLOC

  typedef TheItemType value_type;

  class Iterator
  {
  public:
    DEFINE_STANDARD_ALLOC

    Iterator() noexcept : myCurrent(nullptr), myPrevious(nullptr) {}
    explicit Iterator(const NCollection_List& theList) noexcept
        : myCurrent(theList.myFirst), myPrevious(nullptr)
    {
    }

    void Initialize(const NCollection_List& theList) noexcept
    {
      myCurrent  = theList.myFirst;
      myPrevious = nullptr;
    }
    void Init(const NCollection_List& theList) noexcept { Initialize(theList); }

    Standard_Boolean More() const noexcept { return myCurrent != nullptr; }

    void Next()
    {
      if (myCurrent == nullptr)
        Standard_NoMoreObject::Raise("NCollection_List::Iterator");
      myPrevious = myCurrent;
      myCurrent  = myCurrent->Next;
    }

    const TheItemType& Value() const
    {
      if (myCurrent == nullptr)
        Standard_NoSuchObject::Raise("NCollection_List::Iterator");
      return myCurrent->Item;
    }

    TheItemType& ChangeValue() const
    {
      if (myCurrent == nullptr)
        Standard_NoSuchObject::Raise("NCollection_List::Iterator");
      return myCurrent->Item;
    }

  private:
    friend class NCollection_List;
    Node* myCurrent;
    Node* myPrevious;
  };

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
    bool operator==(const StdIterator& theOther) const noexcept { return myNode == theOther.myNode; }
    bool operator!=(const StdIterator& theOther) const noexcept { return myNode != theOther.myNode; }

  private:
    Node* myNode;
  };

  typedef StdIterator<false> iterator;
  typedef StdIterator<true>  const_iterator;

  NCollection_List() : NCollection_List(Handle_NCollection_BaseAllocator()) {}

  // An empty list whose nodes come from theAllocator (common when null).
  explicit NCollection_List(const Handle_NCollection_BaseAllocator& theAllocator)
      : myFirst(nullptr), myLast(nullptr), mySize(0),
        myAllocator(NCollection_BaseAllocator::OrCommon(theAllocator))
  {
  }

  // A copy of the items, on the other's allocator.
  NCollection_List(const NCollection_List& theOther)
      : myFirst(nullptr), myLast(nullptr), mySize(0), myAllocator(theOther.myAllocator)
  {
    appendCopies(theOther);
  }

  NCollection_List(NCollection_List&& theOther) noexcept
      : myFirst(theOther.myFirst), myLast(theOther.myLast), mySize(theOther.mySize),
        myAllocator(theOther.myAllocator)
  {
    theOther.forget();
  }

  ~NCollection_List() { Clear(); }

  NCollection_List& Assign(const NCollection_List& theOther)
  {
    if (&theOther != this)
    {
      Clear();
      appendCopies(theOther);
    }
    return *this;
  }

  NCollection_List& operator=(const NCollection_List& theOther) { return Assign(theOther); }

  NCollection_List& operator=(NCollection_List&& theOther) noexcept
  {
    if (&theOther != this)
    {
      Clear();
      myFirst     = theOther.myFirst;
      myLast      = theOther.myLast;
      mySize      = theOther.mySize;
      myAllocator = theOther.myAllocator;
      theOther.forget();
    }
    return *this;
  }

  void Clear() noexcept
  {
    Node* aNode = myFirst;
    while (aNode != nullptr)
    {
      Node* aNext = aNode->Next;
      deleteNode(aNode);
      aNode = aNext;
    }
    forget();
  }

  Standard_Integer Extent() const noexcept { return mySize; }
  Standard_Integer Size() const noexcept { return mySize; }
  Standard_Boolean IsEmpty() const noexcept { return mySize == 0; }

  const Handle_NCollection_BaseAllocator& Allocator() const noexcept { return myAllocator; }

  const TheItemType& First() const
  {
    if (myFirst == nullptr)
      Standard_NoSuchObject::Raise("NCollection_List::First");
    return myFirst->Item;
  }
  TheItemType& First()
  {
    if (myFirst == nullptr)
      Standard_NoSuchObject::Raise("NCollection_List::First");
    return myFirst->Item;
  }
  const TheItemType& Last() const
  {
    if (myLast == nullptr)
      Standard_NoSuchObject::Raise("NCollection_List::Last");
    return myLast->Item;
  }
  TheItemType& Last()
  {
    if (myLast == nullptr)
      Standard_NoSuchObject::Raise("NCollection_List::Last");
    return myLast->Item;
  }

  TheItemType& Append(const TheItemType& theItem) { return linkLast(newNode(theItem))->Item; }

  // Appends and leaves theIter on the new item.
  TheItemType& Append(const TheItemType& theItem, Iterator& theIter)
  {
    Node* aPrevLast   = myLast;
    Node* aNode       = linkLast(newNode(theItem));
    theIter.myCurrent  = aNode;
    theIter.myPrevious = aPrevLast;
    return aNode->Item;
  }

  // Moves the items of theOther behind this list's items.
  void Append(NCollection_List& theOther)
  {
    if (&theOther == this || theOther.IsEmpty())
      return;
    if (!sameAllocator(theOther))
    {
      // Nodes go back to the allocator they came from: copy, then move.
      NCollection_List aCopy(myAllocator);
      aCopy.appendCopies(theOther);
      theOther.Clear();
      Append(aCopy);
      return;
    }
    if (myLast != nullptr)
      myLast->Next = theOther.myFirst;
    else
      myFirst = theOther.myFirst;
    myLast = theOther.myLast;
    mySize += theOther.mySize;
    theOther.forget();
  }

  TheItemType& Prepend(const TheItemType& theItem) { return linkFirst(newNode(theItem))->Item; }

  // Prepends and leaves theIter on the new item.
  TheItemType& Prepend(const TheItemType& theItem, Iterator& theIter)
  {
    Node* aNode        = linkFirst(newNode(theItem));
    theIter.myCurrent  = aNode;
    theIter.myPrevious = nullptr;
    return aNode->Item;
  }

  // Moves the items of theOther in front of this list's items.
  void Prepend(NCollection_List& theOther)
  {
    if (&theOther == this || theOther.IsEmpty())
      return;
    NCollection_List aMoved(myAllocator);
    aMoved.Append(theOther); // copies when the allocators differ
    aMoved.myLast->Next = myFirst;
    if (myFirst == nullptr)
      myLast = aMoved.myLast;
    myFirst = aMoved.myFirst;
    mySize += aMoved.mySize;
    aMoved.forget();
  }

  // Removes the first item; nothing when the list is empty.
  void RemoveFirst() noexcept
  {
    if (myFirst == nullptr)
      return;
    Node* aNode = myFirst;
    myFirst     = aNode->Next;
    if (myFirst == nullptr)
      myLast = nullptr;
    --mySize;
    deleteNode(aNode);
  }

  // Removes the current item of theIter, which moves to the next item.
  void Remove(Iterator& theIter)
  {
    Node* aNode = theIter.myCurrent;
    if (aNode == nullptr)
      Standard_NoSuchObject::Raise("NCollection_List::Remove");
    Node* aPrev = theIter.myPrevious;
    if (aPrev == nullptr)
      myFirst = aNode->Next;
    else
      aPrev->Next = aNode->Next;
    if (aNode == myLast)
      myLast = aPrev;
    theIter.myCurrent = aNode->Next;
    --mySize;
    deleteNode(aNode);
  }

  // Inserts theItem before the current item of theIter; the new item
  // becomes the iterator's previous one.
  TheItemType& InsertBefore(const TheItemType& theItem, Iterator& theIter)
  {
    if (theIter.myCurrent == nullptr)
      Standard_NoSuchObject::Raise("NCollection_List::InsertBefore");
    Node* aNode = newNode(theItem);
    aNode->Next = theIter.myCurrent;
    if (theIter.myPrevious == nullptr)
      myFirst = aNode;
    else
      theIter.myPrevious->Next = aNode;
    theIter.myPrevious = aNode;
    ++mySize;
    return aNode->Item;
  }

  // Moves the items of theOther before the current item of theIter; the
  // iterator's previous item becomes theOther's former last one.
  void InsertBefore(NCollection_List& theOther, Iterator& theIter)
  {
    if (theIter.myCurrent == nullptr)
      Standard_NoSuchObject::Raise("NCollection_List::InsertBefore");
    if (&theOther == this || theOther.IsEmpty())
      return;
    NCollection_List aMoved(myAllocator);
    aMoved.Append(theOther);
    aMoved.myLast->Next = theIter.myCurrent;
    if (theIter.myPrevious == nullptr)
      myFirst = aMoved.myFirst;
    else
      theIter.myPrevious->Next = aMoved.myFirst;
    theIter.myPrevious = aMoved.myLast;
    mySize += aMoved.mySize;
    aMoved.forget();
  }

  // Inserts theItem after the current item of theIter (the iterator stays).
  TheItemType& InsertAfter(const TheItemType& theItem, Iterator& theIter)
  {
    Node* aCurrent = theIter.myCurrent;
    if (aCurrent == nullptr)
      Standard_NoSuchObject::Raise("NCollection_List::InsertAfter");
    if (aCurrent == myLast)
      return Append(theItem);
    Node* aNode     = newNode(theItem);
    aNode->Next     = aCurrent->Next;
    aCurrent->Next  = aNode;
    ++mySize;
    return aNode->Item;
  }

  // Moves the items of theOther after the current item of theIter.
  void InsertAfter(NCollection_List& theOther, Iterator& theIter)
  {
    Node* aCurrent = theIter.myCurrent;
    if (aCurrent == nullptr)
      Standard_NoSuchObject::Raise("NCollection_List::InsertAfter");
    if (&theOther == this || theOther.IsEmpty())
      return;
    if (aCurrent == myLast)
    {
      Append(theOther);
      return;
    }
    NCollection_List aMoved(myAllocator);
    aMoved.Append(theOther);
    aMoved.myLast->Next = aCurrent->Next;
    aCurrent->Next      = aMoved.myFirst;
    mySize += aMoved.mySize;
    aMoved.forget();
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
    if (myFirst == nullptr)
      myLast = theNode;
    myFirst = theNode;
    ++mySize;
    return theNode;
  }

  Standard_Boolean sameAllocator(const NCollection_List& theOther) const noexcept
  {
    return myAllocator == theOther.myAllocator;
  }

  void appendCopies(const NCollection_List& theOther)
  {
    for (Node* aNode = theOther.myFirst; aNode != nullptr; aNode = aNode->Next)
      linkLast(newNode(aNode->Item));
  }

  void forget() noexcept
  {
    myFirst = myLast = nullptr;
    mySize           = 0;
  }

  Node*                            myFirst;
  Node*                            myLast;
  Standard_Integer                 mySize;
  Handle_NCollection_BaseAllocator myAllocator;
};

#endif
