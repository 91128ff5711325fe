// One-dimensional array with bounds chosen by the caller.
//
// Items are numbered from Lower() to Upper(); access outside the bounds
// raises Standard_OutOfRange with no message.  The array either owns its
// items or lies over a block given by the caller.  Items of scalar types are
// not initialised at creation.  Owned items of trivially copyable types lie
// in a block of the kernel's allocator.
#ifndef TCollection_Array1_HeaderFile
#define TCollection_Array1_HeaderFile

#include <Standard_ArrayStorage.hxx>
#include <Standard_DimensionMismatch.hxx>
#include <Standard_OutOfRange.hxx>
#include <Standard_RangeError.hxx>

#include <cstring>
#include <utility>

template <class T>
class TCollection_Array1
{
public:
  DEFINE_STANDARD_ALLOC

  typedef T value_type;

  TCollection_Array1(const Standard_Integer theLower, const Standard_Integer theUpper)
      : myLowerBound(theLower), myUpperBound(theUpper), myStart(nullptr), myIsAllocated(Standard_True)
  {
    checkBounds(theLower, theUpper);
    myStart = Standard_ArrayStorage::Create<T>(
      static_cast<Standard_Size>(static_cast<long long>(theUpper) - theLower + 1));
  }

  // An array over the caller's items theFirst .. theFirst + (Upper - Lower):
  // the items are neither copied nor released.
  TCollection_Array1(const T& theFirst, const Standard_Integer theLower, const Standard_Integer theUpper)
      : myLowerBound(theLower),
        myUpperBound(theUpper),
        myStart(const_cast<T*>(&theFirst)),
        myIsAllocated(Standard_False)
  {
    checkBounds(theLower, theUpper);
  }

  TCollection_Array1(const TCollection_Array1& theOther)
      : myLowerBound(theOther.myLowerBound),
        myUpperBound(theOther.myUpperBound),
        myStart(Standard_ArrayStorage::Create<T>(static_cast<Standard_Size>(theOther.Length()))),
        myIsAllocated(Standard_True)
  {
    if constexpr (std::is_trivially_copyable<T>::value)
      std::memcpy(static_cast<void*>(myStart), theOther.myStart, sizeof(T) * static_cast<Standard_Size>(Length()));
    else
      copyFrom(theOther);
  }

  TCollection_Array1(TCollection_Array1&& theOther) noexcept
      : myLowerBound(theOther.myLowerBound),
        myUpperBound(theOther.myUpperBound),
        myStart(theOther.myStart),
        myIsAllocated(theOther.myIsAllocated)
  {
    theOther.myStart       = nullptr;
    theOther.myIsAllocated = Standard_False;
  }

  ~TCollection_Array1() { Destroy(); }

  // Releases the items when the array owns them.
  void Destroy()
  {
    if (myIsAllocated)
      Standard_ArrayStorage::Release(myStart);
    myStart       = nullptr;
    myIsAllocated = Standard_False;
  }

  Standard_Boolean IsAllocated() const noexcept { return myIsAllocated; }

  void Init(const T& theValue)
  {
    const Standard_Integer aLen = Length();
    for (Standard_Integer i = 0; i < aLen; ++i)
      myStart[i] = theValue;
  }

  // Item-by-item copy of an array of the same length (the bounds may differ).
  const TCollection_Array1& Assign(const TCollection_Array1& theOther)
  {
    if (&theOther == this)
      return *this;
    if (Length() != theOther.Length())
      Standard_DimensionMismatch::Raise("DimensionMismatch in Array1::Operator=");
    copyFrom(theOther);
    return *this;
  }

  const TCollection_Array1& operator=(const TCollection_Array1& theOther) { return Assign(theOther); }

  Standard_Integer Length() const noexcept { return myUpperBound - myLowerBound + 1; }
  Standard_Integer Size() const noexcept { return Length(); }
  Standard_Boolean IsEmpty() const noexcept { return Length() <= 0; }
  Standard_Integer Lower() const noexcept { return myLowerBound; }
  Standard_Integer Upper() const noexcept { return myUpperBound; }

  void SetValue(const Standard_Integer theIndex, const T& theValue) { ChangeValue(theIndex) = theValue; }

  const T& Value(const Standard_Integer theIndex) const
  {
    checkIndex(theIndex);
    return myStart[theIndex - myLowerBound];
  }

  T& ChangeValue(const Standard_Integer theIndex)
  {
    checkIndex(theIndex);
    return myStart[theIndex - myLowerBound];
  }

  const T& operator()(const Standard_Integer theIndex) const { return Value(theIndex); }
  T&       operator()(const Standard_Integer theIndex) { return ChangeValue(theIndex); }

  const T& First() const { return Value(myLowerBound); }
  const T& Last() const { return Value(myUpperBound); }

  // Items in storage order, for range loops and standard algorithms.
  T*       begin() noexcept { return myStart; }
  T*       end() noexcept { return myStart + Length(); }
  const T* begin() const noexcept { return myStart; }
  const T* end() const noexcept { return myStart + Length(); }

private:
  static void checkBounds(const Standard_Integer theLower, const Standard_Integer theUpper)
  {
    if (theUpper < theLower)
      Standard_RangeError::Raise("TCollection_Array1::Create");
  }

  void checkIndex(const Standard_Integer theIndex) const
  {
    if (__builtin_expect(theIndex < myLowerBound || theIndex > myUpperBound, 0))
      Standard_OutOfRange::Raise();
  }

  void copyFrom(const TCollection_Array1& theOther)
  {
    const Standard_Integer aLen = Length();
    for (Standard_Integer i = 0; i < aLen; ++i)
      myStart[i] = theOther.myStart[i];
  }

  Standard_Integer myLowerBound;
  Standard_Integer myUpperBound;
  T*               myStart;
  Standard_Boolean myIsAllocated;
};

#endif
