// A two-dimensional array shared by handle; declared like the handle arrays
// of one dimension:
//   DEFINE_HARRAY2(TColStd_HArray2OfReal, TColStd_Array2OfReal)
//   IMPLEMENT_HARRAY2(TColStd_HArray2OfReal)
#ifndef TCollection_HArray2_HeaderFile
#define TCollection_HArray2_HeaderFile

#include <MMgt_TShared.hxx>
#include <TCollection_Array2.hxx>

template <class Array>
class TCollection_HArray2 : public MMgt_TShared
{
public:
  typedef Array                      array_type;
  typedef typename Array::value_type value_type;

  TCollection_HArray2(const Standard_Integer theR1, const Standard_Integer theR2,
                      const Standard_Integer theC1, const Standard_Integer theC2)
      : myArray(theR1, theR2, theC1, theC2)
  {
  }
  TCollection_HArray2(const Standard_Integer theR1, const Standard_Integer theR2,
                      const Standard_Integer theC1, const Standard_Integer theC2,
                      const value_type& theValue)
      : myArray(theR1, theR2, theC1, theC2)
  {
    myArray.Init(theValue);
  }
  explicit TCollection_HArray2(const Array& theArray)
      : myArray(theArray.LowerRow(), theArray.UpperRow(), theArray.LowerCol(), theArray.UpperCol())
  {
    myArray.Assign(theArray);
  }

  void Init(const value_type& theValue) { myArray.Init(theValue); }

  Standard_Integer LowerRow() const noexcept { return myArray.LowerRow(); }
  Standard_Integer UpperRow() const noexcept { return myArray.UpperRow(); }
  Standard_Integer LowerCol() const noexcept { return myArray.LowerCol(); }
  Standard_Integer UpperCol() const noexcept { return myArray.UpperCol(); }
  Standard_Integer RowLength() const noexcept { return myArray.RowLength(); }
  Standard_Integer ColLength() const noexcept { return myArray.ColLength(); }
  Standard_Integer RowCount() const noexcept { return myArray.RowCount(); }
  Standard_Integer ColumnCount() const noexcept { return myArray.ColumnCount(); }
  Standard_Integer NbRows() const noexcept { return myArray.NbRows(); }
  Standard_Integer NbColumns() const noexcept { return myArray.NbColumns(); }

  void SetValue(const Standard_Integer theRow, const Standard_Integer theCol, const value_type& theValue)
  {
    myArray.SetValue(theRow, theCol, theValue);
  }
  const value_type& Value(const Standard_Integer theRow, const Standard_Integer theCol) const
  {
    return myArray.Value(theRow, theCol);
  }
  value_type& ChangeValue(const Standard_Integer theRow, const Standard_Integer theCol)
  {
    return myArray.ChangeValue(theRow, theCol);
  }
  const value_type& operator()(const Standard_Integer theRow, const Standard_Integer theCol) const
  {
    return myArray.Value(theRow, theCol);
  }
  value_type& operator()(const Standard_Integer theRow, const Standard_Integer theCol)
  {
    return myArray.ChangeValue(theRow, theCol);
  }

  const Array& Array2() const noexcept { return myArray; }
  Array&       ChangeArray2() noexcept { return myArray; }

private:
  Array myArray;
};

#define DEFINE_HARRAY2(HClass, ArrayClass)                                          \
  DEFINE_STANDARD_HANDLE(HClass, MMgt_TShared)                                     \
  class HClass : public TCollection_HArray2<ArrayClass>                            \
  {                                                                                \
  public:                                                                          \
    using TCollection_HArray2<ArrayClass>::TCollection_HArray2;                    \
    DEFINE_STANDARD_RTTI(HClass)                                                   \
  };

#define IMPLEMENT_HARRAY2(HClass) IMPLEMENT_STANDARD_RTTI(HClass, MMgt_TShared)

#endif
