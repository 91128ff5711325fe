// One-dimensional array with bounds chosen by the caller.
//
// Items are numbered Lower() .. Upper(); an array may be empty (Upper() =
// Lower() - 1, the state of a default-built array).  Access outside the
// bounds raises Standard_OutOfRange with the name of the operation:
// "NCollection_Array1::Value" for read access and
// "NCollection_Array1::ChangeValue" for write access (SetValue and the
// non-const call operator included).  The array owns its items, or lies
// over a block of the caller's, which it neither copies nor releases.
// Items of scalar types are not initialised at creation.  Owned items of
// trivially copyable types lie in a block of the kernel's allocator.
#ifndef NCollection_Array1_HeaderFile
#define NCollection_Array1_HeaderFile

#include <Standard_ArrayStorage.hxx>
#include <Standard_DefineAlloc.hxx>
#include <Standard_DimensionMismatch.hxx>
#include <Standard_OutOfRange.hxx>
#include <Standard_RangeError.hxx>

#include <climits>

template <class TheItemType>
class NCollection_Array1
{
public:
  DEFINE_STANDARD_ALLOC

  typedef TheItemType value_type;

  // An empty array, bounds 1 .. 0.
  NCollection_Array1() noexcept : myLower(1), myUpper(0), myData(nullptr), myIsOwner(Standard_False) {}

  // Upper - Lower + 1 default-built items; Upper = Lower - 1 gives an empty
  // array.  Standard_RangeError "NCollection_Array1::Create" when Upper is
  // below Lower - 1 or the length does not fit an int.
  NCollection_Array1(const Standard_Integer theLower, const Standard_Integer theUpper)
      : myLower(theLower), myUpper(theUpper), myData(nullptr), myIsOwner(Standard_True)
  {
    const Standard_Integer aLength = checkedLength(theLower, theUpper);
    if (aLength > 0)
      myData = Standard_ArrayStorage::Create<TheItemType>(static_cast<Standard_Size>(aLength));
  }

  // An array over the caller's items theBegin .. theBegin + (Upper - Lower).
  NCollection_Array1(const TheItemType& theBegin, const Standard_Integer theLower,
                     const Standard_Integer theUpper)
      : myLower(theLower),
        myUpper(theUpper),
        myData(const_cast<TheItemType*>(&theBegin)),
        myIsOwner(Standard_False)
  {
    checkedLength(theLower, theUpper);
  }

  // A copy owning its items, with the same bounds.
  NCollection_Array1(const NCollection_Array1& theOther)
      : myLower(theOther.myLower), myUpper(theOther.myUpper), myData(nullptr), myIsOwner(Standard_True)
  {
    const Standard_Integer aLength = theOther.Length();
    if (aLength > 0)
    {
      myData = Standard_ArrayStorage::Create<TheItemType>(static_cast<Standard_Size>(aLength));
      copyItems(theOther);
    }
  }

  NCollection_Array1(NCollection_Array1&& theOther) noexcept
      : myLower(theOther.myLower), myUpper(theOther.myUpper), myData(theOther.myData),
        myIsOwner(theOther.myIsOwner)
  {
    theOther.myLower   = 1;
    theOther.myUpper   = 0;
    theOther.myData    = nullptr;
    theOther.myIsOwner = Standard_False;
  }

  ~NCollection_Array1()
  {
    if (myIsOwner)
      Standard_ArrayStorage::Release(myData);
  }

  // Item-by-item copy of an array of the same length (the bounds may
  // differ); Standard_DimensionMismatch "NCollection_Array1::Assign" when
  // the lengths differ.
  NCollection_Array1& Assign(const NCollection_Array1& theOther)
  {
    if (&theOther == this)
      return *this;
    if (Length() != theOther.Length())
      Standard_DimensionMismatch::Raise("NCollection_Array1::Assign");
    copyItems(theOther);
    return *this;
  }

  NCollection_Array1& operator=(const NCollection_Array1& theOther) { return Assign(theOther); }

  // Takes over the other's items and bounds (it is left empty, bounds 1 .. 0).
  NCollection_Array1& operator=(NCollection_Array1&& theOther) noexcept
  {
    if (&theOther != this)
    {
      if (myIsOwner)
        Standard_ArrayStorage::Release(myData);
      myLower            = theOther.myLower;
      myUpper            = theOther.myUpper;
      myData             = theOther.myData;
      myIsOwner          = theOther.myIsOwner;
      theOther.myLower   = 1;
      theOther.myUpper   = 0;
      theOther.myData    = nullptr;
      theOther.myIsOwner = Standard_False;
    }
    return *this;
  }

  void Init(const TheItemType& theValue)
  {
    const Standard_Integer aLength = Length();
    for (Standard_Integer i = 0; i < aLength; ++i)
      myData[i] = theValue;
  }

  Standard_Integer Length() const noexcept { return myUpper - myLower + 1; }
  Standard_Integer Size() const noexcept { return Length(); }
  Standard_Boolean IsEmpty() const noexcept { return myUpper < myLower; }
  Standard_Integer Lower() const noexcept { return myLower; }
  Standard_Integer Upper() const noexcept { return myUpper; }

  // True when the array owns (and will release) its items.
  Standard_Boolean IsDeletable() const noexcept { return myIsOwner; }
  Standard_Boolean IsAllocated() const noexcept { return myIsOwner; }

  const TheItemType& Value(const Standard_Integer theIndex) const
  {
    if (__builtin_expect(theIndex < myLower || theIndex > myUpper, 0))
      Standard_OutOfRange::Raise("NCollection_Array1::Value");
    return myData[theIndex - myLower];
  }

  TheItemType& ChangeValue(const Standard_Integer theIndex)
  {
    if (__builtin_expect(theIndex < myLower || theIndex > myUpper, 0))
      Standard_OutOfRange::Raise("NCollection_Array1::ChangeValue");
    return myData[theIndex - myLower];
  }

  void SetValue(const Standard_Integer theIndex, const TheItemType& theValue)
  {
    ChangeValue(theIndex) = theValue;
  }

  const TheItemType& operator()(const Standard_Integer theIndex) const { return Value(theIndex); }
  TheItemType&       operator()(const Standard_Integer theIndex) { return ChangeValue(theIndex); }
  const TheItemType& operator[](const Standard_Integer theIndex) const { return Value(theIndex); }
  TheItemType&       operator[](const Standard_Integer theIndex) { return ChangeValue(theIndex); }

  const TheItemType& First() const { return Value(myLower); }
  const TheItemType& Last() const { return Value(myUpper); }
  TheItemType&       ChangeFirst() { return ChangeValue(myLower); }
  TheItemType&       ChangeLast() { return ChangeValue(myUpper); }

  // Items in index order, for range loops and standard algorithms.
  TheItemType*       begin() noexcept { return myData; }
  TheItemType*       end() noexcept { return myData + (IsEmpty() ? 0 : Length()); }
  const TheItemType* begin() const noexcept { return myData; }
  const TheItemType* end() const noexcept { return myData + (IsEmpty() ? 0 : Length()); }

private:
  static Standard_Integer checkedLength(const Standard_Integer theLower, const Standard_Integer theUpper)
  {
    const long long aLength = static_cast<long long>(theUpper) - theLower + 1;
    if (aLength < 0 || aLength > INT_MAX)
      Standard_RangeError::Raise("NCollection_Array1::Create");
    return static_cast<Standard_Integer>(aLength);
  }

  void copyItems(const NCollection_Array1& theOther)
  {
    const Standard_Integer aLength = Length();
    for (Standard_Integer i = 0; i < aLength; ++i)
      myData[i] = theOther.myData[i];
  }

  Standard_Integer myLower;
  Standard_Integer myUpper;
  TheItemType*     myData;
  Standard_Boolean myIsOwner;
};

#endif
