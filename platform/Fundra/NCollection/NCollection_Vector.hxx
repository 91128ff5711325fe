// Growable array of items indexed from 0, stored in blocks of a fixed number
// of items (256 unless told otherwise) taken from the vector's allocator.
//
// Growth adds blocks and never moves the items already stored, so a
// reference to an item stays valid until the vector is cleared or
// destroyed.  SetValue(N, item) with N at or beyond the length grows the
// vector so that indices 0..N exist: the new slots below N hold
// default-built items.  Index access is constant time.
//
// Failures: Standard_OutOfRange when an index is below 0 or (for reading
// and changing) not below Length(): "NCollection_Vector::Value",
// "NCollection_Vector::ChangeValue", "NCollection_Vector::SetValue";
// Standard_RangeError "NCollection_Vector::Create" for a block size below 1.
#ifndef NCollection_Vector_HeaderFile
#define NCollection_Vector_HeaderFile

#include <NCollection_BaseAllocator.hxx>
#include <Standard_NoMoreObject.hxx>
#include <Standard_NoSuchObject.hxx>
#include <Standard_OutOfRange.hxx>
#include <Standard_RangeError.hxx>

#include <cstddef>
#include <cstring>
#include <iterator>
#include <new>
#include <utility>

template <class TheItemType>
class NCollection_Vector
{
  static_assert(alignof(TheItemType) <= alignof(std::max_align_t),
                "NCollection_Vector: over-aligned item types are not supported");

public:
  DEFINE_STANDARD_ALLOC

  typedef TheItemType value_type;

  // Walks the items from index 0: More / Next / Value.
  class Iterator
  {
  public:
    DEFINE_STANDARD_ALLOC

    Iterator() noexcept : myVector(nullptr), myIndex(0) {}
    explicit Iterator(const NCollection_Vector& theVector) noexcept : myVector(&theVector), myIndex(0) {}

    void Init(const NCollection_Vector& theVector) noexcept
    {
      myVector = &theVector;
      myIndex  = 0;
    }

    Standard_Boolean More() const noexcept { return myVector != nullptr && myIndex < myVector->myLength; }

    void Next()
    {
      if (!More())
        Standard_NoMoreObject::Raise("NCollection_Vector::Iterator::Next");
      ++myIndex;
    }

    const TheItemType& Value() const
    {
      if (!More())
        Standard_NoSuchObject::Raise("NCollection_Vector::Iterator::Value");
      return *myVector->slot(myIndex);
    }

    TheItemType& ChangeValue() const
    {
      if (!More())
        Standard_NoSuchObject::Raise("NCollection_Vector::Iterator::ChangeValue");
      return *myVector->slot(myIndex);
    }

    Standard_Integer Index() const noexcept { return myIndex; }

  private:
    const NCollection_Vector* myVector;
    Standard_Integer          myIndex;
  };

  // Random-access iterator for range loops and standard algorithms (sort).
  template <bool IsConst>
  class StdIterator
  {
    typedef typename std::conditional<IsConst, const NCollection_Vector*, NCollection_Vector*>::type
      VectorPtr;

  public:
    DEFINE_STANDARD_ALLOC

    typedef std::random_access_iterator_tag iterator_category;
    typedef TheItemType                     value_type;
    typedef std::ptrdiff_t                  difference_type;
    typedef typename std::conditional<IsConst, const TheItemType*, TheItemType*>::type pointer;
    typedef typename std::conditional<IsConst, const TheItemType&, TheItemType&>::type reference;

    StdIterator() noexcept : myVector(nullptr), myIndex(0) {}
    StdIterator(VectorPtr theVector, const difference_type theIndex) noexcept
        : myVector(theVector), myIndex(theIndex)
    {
    }

    reference operator*() const noexcept { return *myVector->slot(static_cast<Standard_Integer>(myIndex)); }
    pointer   operator->() const noexcept { return myVector->slot(static_cast<Standard_Integer>(myIndex)); }
    reference operator[](const difference_type theOffset) const noexcept
    {
      return *myVector->slot(static_cast<Standard_Integer>(myIndex + theOffset));
    }

    StdIterator& operator++() noexcept { ++myIndex; return *this; }
    StdIterator& operator--() noexcept { --myIndex; return *this; }
    StdIterator  operator++(int) noexcept { StdIterator aCopy(*this); ++myIndex; return aCopy; }
    StdIterator  operator--(int) noexcept { StdIterator aCopy(*this); --myIndex; return aCopy; }
    StdIterator& operator+=(const difference_type theOffset) noexcept { myIndex += theOffset; return *this; }
    StdIterator& operator-=(const difference_type theOffset) noexcept { myIndex -= theOffset; return *this; }
    StdIterator  operator+(const difference_type theOffset) const noexcept
    {
      return StdIterator(myVector, myIndex + theOffset);
    }
    StdIterator operator-(const difference_type theOffset) const noexcept
    {
      return StdIterator(myVector, myIndex - theOffset);
    }
    friend StdIterator operator+(const difference_type theOffset, const StdIterator& theIter) noexcept
    {
      return theIter + theOffset;
    }
    difference_type operator-(const StdIterator& theOther) const noexcept { return myIndex - theOther.myIndex; }

    bool operator==(const StdIterator& theOther) const noexcept { return myIndex == theOther.myIndex; }
    bool operator!=(const StdIterator& theOther) const noexcept { return myIndex != theOther.myIndex; }
    bool operator<(const StdIterator& theOther) const noexcept { return myIndex < theOther.myIndex; }
    bool operator>(const StdIterator& theOther) const noexcept { return myIndex > theOther.myIndex; }
    bool operator<=(const StdIterator& theOther) const noexcept { return myIndex <= theOther.myIndex; }
    bool operator>=(const StdIterator& theOther) const noexcept { return myIndex >= theOther.myIndex; }

  private:
    VectorPtr       myVector;
    difference_type myIndex;
  };

  typedef StdIterator<false> iterator;
  typedef StdIterator<true>  const_iterator;

  // An empty vector of blocks of theIncrement items, on theAllocator (the
  // common allocator when null).
  explicit NCollection_Vector(const Standard_Integer                theIncrement = 256,
                              const Handle_NCollection_BaseAllocator& theAllocator = Handle_NCollection_BaseAllocator())
      : myIncrement(theIncrement), myLength(0), myBlocks(nullptr), myNbBlocks(0), myCapacity(0),
        myAllocator(NCollection_BaseAllocator::OrCommon(theAllocator))
  {
    if (theIncrement < 1)
      Standard_RangeError::Raise("NCollection_Vector::Create");
  }

  // A copy of the items, with the other's block size and allocator.
  NCollection_Vector(const NCollection_Vector& theOther)
      : myIncrement(theOther.myIncrement), myLength(0), myBlocks(nullptr), myNbBlocks(0), myCapacity(0),
        myAllocator(theOther.myAllocator)
  {
    appendCopies(theOther);
  }

  NCollection_Vector(NCollection_Vector&& theOther) noexcept
      : myIncrement(theOther.myIncrement), myLength(theOther.myLength), myBlocks(theOther.myBlocks),
        myNbBlocks(theOther.myNbBlocks), myCapacity(theOther.myCapacity), myAllocator(theOther.myAllocator)
  {
    theOther.forget();
  }

  ~NCollection_Vector() { Clear(); }

  // Replaces the items by copies of the other's (block size and allocator
  // of this vector are kept).
  NCollection_Vector& Assign(const NCollection_Vector& theOther)
  {
    if (&theOther != this)
    {
      Clear();
      appendCopies(theOther);
    }
    return *this;
  }

  NCollection_Vector& operator=(const NCollection_Vector& theOther) { return Assign(theOther); }

  NCollection_Vector& operator=(NCollection_Vector&& theOther) noexcept
  {
    if (&theOther != this)
    {
      Clear();
      myIncrement = theOther.myIncrement;
      myLength    = theOther.myLength;
      myBlocks    = theOther.myBlocks;
      myNbBlocks  = theOther.myNbBlocks;
      myCapacity  = theOther.myCapacity;
      myAllocator = theOther.myAllocator;
      theOther.forget();
    }
    return *this;
  }

  // Destroys every item and gives the blocks back to the allocator.
  void Clear() noexcept
  {
    for (Standard_Integer i = myLength - 1; i >= 0; --i)
      slot(i)->~TheItemType();
    for (Standard_Integer b = 0; b < myNbBlocks; ++b)
      myAllocator->Free(myBlocks[b]);
    myAllocator->Free(myBlocks);
    forget();
  }

  Standard_Integer Length() const noexcept { return myLength; }
  Standard_Integer Size() const noexcept { return myLength; }
  Standard_Integer Lower() const noexcept { return 0; }
  Standard_Integer Upper() const noexcept { return myLength - 1; }
  Standard_Boolean IsEmpty() const noexcept { return myLength == 0; }

  // Number of items per block.
  Standard_Integer BlockSize() const noexcept { return myIncrement; }

  const Handle_NCollection_BaseAllocator& Allocator() const noexcept { return myAllocator; }

  // Adds a copy of theItem at index Length(); returns the stored item.
  TheItemType& Append(const TheItemType& theItem)
  {
    reserveFor(myLength);
    TheItemType* aSlot = ::new (slot(myLength)) TheItemType(theItem);
    ++myLength;
    return *aSlot;
  }

  // Stores a copy of theItem at theIndex (>= 0), growing the vector when
  // theIndex is not below Length(); returns the stored item.
  TheItemType& SetValue(const Standard_Integer theIndex, const TheItemType& theItem)
  {
    if (theIndex < 0)
      Standard_OutOfRange::Raise("NCollection_Vector::SetValue");
    if (theIndex < myLength)
    {
      TheItemType& anItem = *slot(theIndex);
      anItem              = theItem;
      return anItem;
    }
    // Items already stored never move, so theItem may be one of them.
    reserveFor(theIndex);
    while (myLength < theIndex)
    {
      ::new (slot(myLength)) TheItemType();
      ++myLength;
    }
    TheItemType* aSlot = ::new (slot(theIndex)) TheItemType(theItem);
    ++myLength;
    return *aSlot;
  }

  const TheItemType& Value(const Standard_Integer theIndex) const
  {
    if (__builtin_expect(theIndex < 0 || theIndex >= myLength, 0))
      Standard_OutOfRange::Raise("NCollection_Vector::Value");
    return *slot(theIndex);
  }

  TheItemType& ChangeValue(const Standard_Integer theIndex)
  {
    if (__builtin_expect(theIndex < 0 || theIndex >= myLength, 0))
      Standard_OutOfRange::Raise("NCollection_Vector::ChangeValue");
    return *slot(theIndex);
  }

  const TheItemType& operator()(const Standard_Integer theIndex) const { return Value(theIndex); }
  TheItemType&       operator()(const Standard_Integer theIndex) { return ChangeValue(theIndex); }
  const TheItemType& operator[](const Standard_Integer theIndex) const { return Value(theIndex); }
  TheItemType&       operator[](const Standard_Integer theIndex) { return ChangeValue(theIndex); }

  const TheItemType& First() const { return Value(0); }
  TheItemType&       ChangeFirst() { return ChangeValue(0); }
  const TheItemType& Last() const { return Value(myLength - 1); }
  TheItemType&       ChangeLast() { return ChangeValue(myLength - 1); }

  iterator       begin() noexcept { return iterator(this, 0); }
  iterator       end() noexcept { return iterator(this, myLength); }
  const_iterator begin() const noexcept { return const_iterator(this, 0); }
  const_iterator end() const noexcept { return const_iterator(this, myLength); }
  const_iterator cbegin() const noexcept { return const_iterator(this, 0); }
  const_iterator cend() const noexcept { return const_iterator(this, myLength); }

private:
  TheItemType* slot(const Standard_Integer theIndex) const noexcept
  {
    return myBlocks[theIndex / myIncrement] + theIndex % myIncrement;
  }

  // Makes sure the blocks holding indices 0..theIndex exist.
  void reserveFor(const Standard_Integer theIndex)
  {
    const Standard_Integer aNeeded = theIndex / myIncrement + 1;
    if (aNeeded <= myNbBlocks)
      return;
    if (aNeeded > myCapacity)
    {
      Standard_Integer aCapacity = myCapacity < 4 ? 4 : myCapacity;
      while (aCapacity < aNeeded)
        aCapacity = aCapacity > (1 << 29) ? aNeeded : aCapacity * 2;
      TheItemType** aTable = static_cast<TheItemType**>(
        myAllocator->Allocate(static_cast<Standard_Size>(aCapacity) * sizeof(TheItemType*)));
      if (myNbBlocks > 0)
        std::memcpy(aTable, myBlocks, static_cast<Standard_Size>(myNbBlocks) * sizeof(TheItemType*));
      myAllocator->Free(myBlocks);
      myBlocks   = aTable;
      myCapacity = aCapacity;
    }
    while (myNbBlocks < aNeeded)
    {
      myBlocks[myNbBlocks] = static_cast<TheItemType*>(
        myAllocator->Allocate(static_cast<Standard_Size>(myIncrement) * sizeof(TheItemType)));
      ++myNbBlocks;
    }
  }

  void appendCopies(const NCollection_Vector& theOther)
  {
    if (theOther.myLength > 0)
      reserveFor(theOther.myLength - 1);
    for (Standard_Integer i = 0; i < theOther.myLength; ++i)
    {
      ::new (slot(myLength)) TheItemType(*theOther.slot(i));
      ++myLength;
    }
  }

  void forget() noexcept
  {
    myLength   = 0;
    myBlocks   = nullptr;
    myNbBlocks = 0;
    myCapacity = 0;
  }

  Standard_Integer                 myIncrement; // items per block
  Standard_Integer                 myLength;    // items constructed: indices 0..myLength-1
  TheItemType**                    myBlocks;    // table of blocks
  Standard_Integer                 myNbBlocks;  // blocks allocated
  Standard_Integer                 myCapacity;  // entries of the block table
  Handle_NCollection_BaseAllocator myAllocator;
};

#endif
