// Two-dimensional array with row and column bounds chosen by the caller.
//
// Items lie in one block in row order.  Access outside the bounds raises
// Standard_OutOfRange with no message.  RowLength() is the number of columns
// (the length of a row), ColLength() the number of rows.  Owned items of
// trivially copyable types lie in a block of the kernel's allocator.
#ifndef TCollection_Array2_HeaderFile
#define TCollection_Array2_HeaderFile

#include <Standard_ArrayStorage.hxx>
#include <Standard_DimensionMismatch.hxx>
#include <Standard_OutOfMemory.hxx>
#include <Standard_OutOfRange.hxx>
#include <Standard_RangeError.hxx>

#include <new>

template <class T>
class TCollection_Array2
{
public:
  DEFINE_STANDARD_ALLOC

  typedef T value_type;

  TCollection_Array2(const Standard_Integer theR1, const Standard_Integer theR2,
                     const Standard_Integer theC1, const Standard_Integer theC2)
      : myLowerRow(theR1), myLowerColumn(theC1), myUpperRow(theR2), myUpperColumn(theC2),
        myIsAllocated(Standard_True), myData(nullptr)
  {
    checkBounds(theR1, theR2, theC1, theC2);
    try
    {
      myData = Standard_ArrayStorage::Create<T>(blockSize());
    }
    catch (const std::bad_alloc&)
    {
      Standard_OutOfMemory::Raise("Array2 : Allocation failed");
    }
  }

  // An array over the caller's block starting at theFirst, in row order;
  // the items are neither copied nor released.
  TCollection_Array2(const T& theFirst, const Standard_Integer theR1, const Standard_Integer theR2,
                     const Standard_Integer theC1, const Standard_Integer theC2)
      : myLowerRow(theR1), myLowerColumn(theC1), myUpperRow(theR2), myUpperColumn(theC2),
        myIsAllocated(Standard_False), myData(const_cast<T*>(&theFirst))
  {
    checkBounds(theR1, theR2, theC1, theC2);
  }

  TCollection_Array2(const TCollection_Array2& theOther)
      : myLowerRow(theOther.myLowerRow), myLowerColumn(theOther.myLowerColumn),
        myUpperRow(theOther.myUpperRow), myUpperColumn(theOther.myUpperColumn),
        myIsAllocated(Standard_True), myData(Standard_ArrayStorage::Create<T>(theOther.blockSize()))
  {
    copyFrom(theOther);
  }

  TCollection_Array2(TCollection_Array2&& theOther) noexcept
      : myLowerRow(theOther.myLowerRow), myLowerColumn(theOther.myLowerColumn),
        myUpperRow(theOther.myUpperRow), myUpperColumn(theOther.myUpperColumn),
        myIsAllocated(theOther.myIsAllocated), myData(theOther.myData)
  {
    theOther.myData        = nullptr;
    theOther.myIsAllocated = Standard_False;
  }

  ~TCollection_Array2() { Destroy(); }

  void Destroy()
  {
    if (myIsAllocated)
      Standard_ArrayStorage::Release(myData);
    myData        = nullptr;
    myIsAllocated = Standard_False;
  }

  void Init(const T& theValue)
  {
    const Standard_Size aSize = blockSize();
    for (Standard_Size i = 0; i < aSize; ++i)
      myData[i] = theValue;
  }

  // Copy in storage order of an array with the same numbers of rows and columns.
  const TCollection_Array2& Assign(const TCollection_Array2& theOther)
  {
    if (&theOther == this)
      return *this;
    if (RowCount() != theOther.RowCount() || ColumnCount() != theOther.ColumnCount())
      Standard_DimensionMismatch::Raise("Array2::Operator=");
    copyFrom(theOther);
    return *this;
  }

  const TCollection_Array2& operator=(const TCollection_Array2& theOther) { return Assign(theOther); }

  Standard_Integer LowerRow() const noexcept { return myLowerRow; }
  Standard_Integer UpperRow() const noexcept { return myUpperRow; }
  Standard_Integer LowerCol() const noexcept { return myLowerColumn; }
  Standard_Integer UpperCol() const noexcept { return myUpperColumn; }
  Standard_Integer FirstRowIndex() const noexcept { return myLowerRow; }
  Standard_Integer FirstColumnIndex() const noexcept { return myLowerColumn; }
  Standard_Integer RowCount() const noexcept { return myUpperRow - myLowerRow + 1; }
  Standard_Integer ColumnCount() const noexcept { return myUpperColumn - myLowerColumn + 1; }
  Standard_Integer NbRows() const noexcept { return RowCount(); }
  Standard_Integer NbColumns() const noexcept { return ColumnCount(); }
  // Length of a row: the number of columns.
  Standard_Integer RowLength() const noexcept { return ColumnCount(); }
  // Length of a column: the number of rows.
  Standard_Integer ColLength() const noexcept { return RowCount(); }
  Standard_Integer Length() const noexcept { return RowCount() * ColumnCount(); }

  void SetValue(const Standard_Integer theRow, const Standard_Integer theCol, const T& theValue)
  {
    ChangeValue(theRow, theCol) = theValue;
  }

  const T& Value(const Standard_Integer theRow, const Standard_Integer theCol) const
  {
    return myData[offset(theRow, theCol)];
  }

  T& ChangeValue(const Standard_Integer theRow, const Standard_Integer theCol)
  {
    return myData[offset(theRow, theCol)];
  }

  const T& operator()(const Standard_Integer theRow, const Standard_Integer theCol) const
  {
    return Value(theRow, theCol);
  }
  T& operator()(const Standard_Integer theRow, const Standard_Integer theCol)
  {
    return ChangeValue(theRow, theCol);
  }

  Standard_Boolean IsAllocated() const noexcept { return myIsAllocated; }

private:
  static void checkBounds(const Standard_Integer theR1, const Standard_Integer theR2,
                          const Standard_Integer theC1, const Standard_Integer theC2)
  {
    // A span that does not fit a positive count (including an upper bound
    // below the lower one) is refused.
    const unsigned int aRowSpan = static_cast<unsigned int>(theR2) - static_cast<unsigned int>(theR1);
    const unsigned int aColSpan = static_cast<unsigned int>(theC2) - static_cast<unsigned int>(theC1);
    if (theR2 < theR1 || theC2 < theC1 || aRowSpan > 2147483646u || aColSpan > 2147483646u)
      Standard_RangeError::Raise("TCollection_Array2::Create");
  }

  Standard_Size blockSize() const noexcept
  {
    return static_cast<Standard_Size>(RowCount()) * static_cast<Standard_Size>(ColumnCount());
  }

  Standard_Size offset(const Standard_Integer theRow, const Standard_Integer theCol) const
  {
    if (__builtin_expect(theRow < myLowerRow || theRow > myUpperRow || theCol < myLowerColumn
                           || theCol > myUpperColumn,
                         0))
      Standard_OutOfRange::Raise();
    return static_cast<Standard_Size>(theRow - myLowerRow) * static_cast<Standard_Size>(ColumnCount())
         + static_cast<Standard_Size>(theCol - myLowerColumn);
  }

  void copyFrom(const TCollection_Array2& theOther)
  {
    const Standard_Size aSize = blockSize();
    for (Standard_Size i = 0; i < aSize; ++i)
      myData[i] = theOther.myData[i];
  }

  Standard_Integer myLowerRow;
  Standard_Integer myLowerColumn;
  Standard_Integer myUpperRow;
  Standard_Integer myUpperColumn;
  Standard_Boolean myIsAllocated;
  T*               myData;
};

#endif
