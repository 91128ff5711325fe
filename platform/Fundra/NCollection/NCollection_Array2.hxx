// Two-dimensional array with row and column bounds chosen by the caller.
//
// Items lie in one block, row after row.  An array may have no row or no
// column (upper bound = lower bound - 1).  Access outside the bounds raises
// Standard_OutOfRange "NCollection_Array2::Value" (read) or
// "NCollection_Array2::ChangeValue" (write).  RowLength() is the number of
// columns (the length of a row), ColLength() the number of rows.  Owned
// items of trivially copyable types lie in a block of the kernel's
// allocator.
#ifndef NCollection_Array2_HeaderFile
#define NCollection_Array2_HeaderFile

#include <Standard_ArrayStorage.hxx>
#include <Standard_DefineAlloc.hxx>
#include <Standard_DimensionMismatch.hxx>
#include <Standard_OutOfRange.hxx>
#include <Standard_RangeError.hxx>

#include <climits>

template <class TheItemType>
class NCollection_Array2
{
public:
  DEFINE_STANDARD_ALLOC

  typedef TheItemType value_type;

  // An empty array: rows 1 .. 0, columns 1 .. 0.
  NCollection_Array2() noexcept
      : myLowerRow(1), myUpperRow(0), myLowerCol(1), myUpperCol(0), myData(nullptr),
        myIsOwner(Standard_False)
  {
  }

  // Standard_RangeError "NCollection_Array2::Create" when an upper bound is
  // below its lower bound - 1 or the number of items does not fit an int.
  NCollection_Array2(const Standard_Integer theRowLower, const Standard_Integer theRowUpper,
                     const Standard_Integer theColLower, const Standard_Integer theColUpper)
      : myLowerRow(theRowLower), myUpperRow(theRowUpper), myLowerCol(theColLower),
        myUpperCol(theColUpper), myData(nullptr), myIsOwner(Standard_True)
  {
    const Standard_Integer aSize = checkedSize(theRowLower, theRowUpper, theColLower, theColUpper);
    if (aSize > 0)
      myData = Standard_ArrayStorage::Create<TheItemType>(static_cast<Standard_Size>(aSize));
  }

  // An array over the caller's block starting at theBegin, row after row;
  // the items are neither copied nor released.
  NCollection_Array2(const TheItemType& theBegin, const Standard_Integer theRowLower,
                     const Standard_Integer theRowUpper, const Standard_Integer theColLower,
                     const Standard_Integer theColUpper)
      : myLowerRow(theRowLower), myUpperRow(theRowUpper), myLowerCol(theColLower),
        myUpperCol(theColUpper), myData(const_cast<TheItemType*>(&theBegin)), myIsOwner(Standard_False)
  {
    checkedSize(theRowLower, theRowUpper, theColLower, theColUpper);
  }

  NCollection_Array2(const NCollection_Array2& theOther)
      : myLowerRow(theOther.myLowerRow), myUpperRow(theOther.myUpperRow),
        myLowerCol(theOther.myLowerCol), myUpperCol(theOther.myUpperCol), myData(nullptr),
        myIsOwner(Standard_True)
  {
    const Standard_Integer aSize = theOther.Size();
    if (aSize > 0)
    {
      myData = Standard_ArrayStorage::Create<TheItemType>(static_cast<Standard_Size>(aSize));
      copyItems(theOther);
    }
  }

  NCollection_Array2(NCollection_Array2&& theOther) noexcept
      : myLowerRow(theOther.myLowerRow), myUpperRow(theOther.myUpperRow),
        myLowerCol(theOther.myLowerCol), myUpperCol(theOther.myUpperCol), myData(theOther.myData),
        myIsOwner(theOther.myIsOwner)
  {
    theOther.makeEmpty();
  }

  ~NCollection_Array2()
  {
    if (myIsOwner)
      Standard_ArrayStorage::Release(myData);
  }

  // Copy in storage order of an array with the same numbers of rows and
  // columns; Standard_DimensionMismatch "NCollection_Array2::Assign" else.
  NCollection_Array2& Assign(const NCollection_Array2& theOther)
  {
    if (&theOther == this)
      return *this;
    if (NbRows() != theOther.NbRows() || NbColumns() != theOther.NbColumns())
      Standard_DimensionMismatch::Raise("NCollection_Array2::Assign");
    copyItems(theOther);
    return *this;
  }

  NCollection_Array2& operator=(const NCollection_Array2& theOther) { return Assign(theOther); }

  NCollection_Array2& operator=(NCollection_Array2&& theOther) noexcept
  {
    if (&theOther != this)
    {
      if (myIsOwner)
        Standard_ArrayStorage::Release(myData);
      myLowerRow = theOther.myLowerRow;
      myUpperRow = theOther.myUpperRow;
      myLowerCol = theOther.myLowerCol;
      myUpperCol = theOther.myUpperCol;
      myData     = theOther.myData;
      myIsOwner  = theOther.myIsOwner;
      theOther.makeEmpty();
    }
    return *this;
  }

  void Init(const TheItemType& theValue)
  {
    const Standard_Integer aSize = Size();
    for (Standard_Integer i = 0; i < aSize; ++i)
      myData[i] = theValue;
  }

  Standard_Integer LowerRow() const noexcept { return myLowerRow; }
  Standard_Integer UpperRow() const noexcept { return myUpperRow; }
  Standard_Integer LowerCol() const noexcept { return myLowerCol; }
  Standard_Integer UpperCol() const noexcept { return myUpperCol; }
  Standard_Integer FirstRowIndex() const noexcept { return myLowerRow; }
  Standard_Integer FirstColumnIndex() const noexcept { return myLowerCol; }
  Standard_Integer NbRows() const noexcept { return myUpperRow - myLowerRow + 1; }
  Standard_Integer NbColumns() const noexcept { return myUpperCol - myLowerCol + 1; }
  Standard_Integer RowCount() const noexcept { return NbRows(); }
  Standard_Integer ColumnCount() const noexcept { return NbColumns(); }
  // Length of a row: the number of columns.
  Standard_Integer RowLength() const noexcept { return NbColumns(); }
  // Length of a column: the number of rows.
  Standard_Integer ColLength() const noexcept { return NbRows(); }
  Standard_Integer Size() const noexcept { return NbRows() * NbColumns(); }
  Standard_Integer Length() const noexcept { return Size(); }
  Standard_Boolean IsEmpty() const noexcept { return Size() == 0; }
  Standard_Boolean IsDeletable() const noexcept { return myIsOwner; }

  const TheItemType& Value(const Standard_Integer theRow, const Standard_Integer theCol) const
  {
    if (__builtin_expect(isOut(theRow, theCol), 0))
      Standard_OutOfRange::Raise("NCollection_Array2::Value");
    return myData[offset(theRow, theCol)];
  }

  TheItemType& ChangeValue(const Standard_Integer theRow, const Standard_Integer theCol)
  {
    if (__builtin_expect(isOut(theRow, theCol), 0))
      Standard_OutOfRange::Raise("NCollection_Array2::ChangeValue");
    return myData[offset(theRow, theCol)];
  }

  void SetValue(const Standard_Integer theRow, const Standard_Integer theCol, const TheItemType& theValue)
  {
    ChangeValue(theRow, theCol) = theValue;
  }

  const TheItemType& operator()(const Standard_Integer theRow, const Standard_Integer theCol) const
  {
    return Value(theRow, theCol);
  }
  TheItemType& operator()(const Standard_Integer theRow, const Standard_Integer theCol)
  {
    return ChangeValue(theRow, theCol);
  }

private:
  static Standard_Integer checkedSize(const Standard_Integer theRowLower, const Standard_Integer theRowUpper,
                                      const Standard_Integer theColLower, const Standard_Integer theColUpper)
  {
    const long long aRows = static_cast<long long>(theRowUpper) - theRowLower + 1;
    const long long aCols = static_cast<long long>(theColUpper) - theColLower + 1;
    if (aRows < 0 || aCols < 0 || aRows > INT_MAX || aCols > INT_MAX || aRows * aCols > INT_MAX)
      Standard_RangeError::Raise("NCollection_Array2::Create");
    return static_cast<Standard_Integer>(aRows * aCols);
  }

  Standard_Boolean isOut(const Standard_Integer theRow, const Standard_Integer theCol) const noexcept
  {
    return theRow < myLowerRow || theRow > myUpperRow || theCol < myLowerCol || theCol > myUpperCol;
  }

  Standard_Size offset(const Standard_Integer theRow, const Standard_Integer theCol) const noexcept
  {
    return static_cast<Standard_Size>(theRow - myLowerRow) * static_cast<Standard_Size>(NbColumns())
         + static_cast<Standard_Size>(theCol - myLowerCol);
  }

  void copyItems(const NCollection_Array2& theOther)
  {
    const Standard_Integer aSize = Size();
    for (Standard_Integer i = 0; i < aSize; ++i)
      myData[i] = theOther.myData[i];
  }

  void makeEmpty() noexcept
  {
    myLowerRow = myLowerCol = 1;
    myUpperRow = myUpperCol = 0;
    myData                  = nullptr;
    myIsOwner               = Standard_False;
  }

  Standard_Integer myLowerRow;
  Standard_Integer myUpperRow;
  Standard_Integer myLowerCol;
  Standard_Integer myUpperCol;
  TheItemType*     myData;
  Standard_Boolean myIsOwner;
};

#endif
