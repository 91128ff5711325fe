// A one-dimensional array shared by handle.
//
// A named handle array is declared in one line of its header and one of its
// source:
//   DEFINE_HARRAY1(TColStd_HArray1OfReal, TColStd_Array1OfReal)
//   IMPLEMENT_HARRAY1(TColStd_HArray1OfReal)
// Its descriptor is named like the class, with the ancestors MMgt_TShared and
// Standard_Transient.
#ifndef TCollection_HArray1_HeaderFile
#define TCollection_HArray1_HeaderFile

#include <MMgt_TShared.hxx>
#include <TCollection_Array1.hxx>

template <class Array>
class TCollection_HArray1 : public MMgt_TShared
{
public:
  typedef Array                           array_type;
  typedef typename Array::value_type      value_type;

  TCollection_HArray1(const Standard_Integer theLower, const Standard_Integer theUpper)
      : myArray(theLower, theUpper)
  {
  }
  TCollection_HArray1(const Standard_Integer theLower, const Standard_Integer theUpper,
                      const value_type& theValue)
      : myArray(theLower, theUpper)
  {
    myArray.Init(theValue);
  }
  explicit TCollection_HArray1(const Array& theArray) : myArray(theArray.Lower(), theArray.Upper())
  {
    myArray.Assign(theArray);
  }

  void Init(const value_type& theValue) { myArray.Init(theValue); }

  Standard_Integer Length() const noexcept { return myArray.Length(); }
  Standard_Integer Lower() const noexcept { return myArray.Lower(); }
  Standard_Integer Upper() const noexcept { return myArray.Upper(); }

  void SetValue(const Standard_Integer theIndex, const value_type& theValue)
  {
    myArray.SetValue(theIndex, theValue);
  }
  const value_type& Value(const Standard_Integer theIndex) const { return myArray.Value(theIndex); }
  value_type& ChangeValue(const Standard_Integer theIndex) { return myArray.ChangeValue(theIndex); }
  const value_type& operator()(const Standard_Integer theIndex) const { return myArray.Value(theIndex); }
  value_type& operator()(const Standard_Integer theIndex) { return myArray.ChangeValue(theIndex); }

  const Array& Array1() const noexcept { return myArray; }
  Array&       ChangeArray1() noexcept { return myArray; }

private:
  Array myArray;
};

#define DEFINE_HARRAY1(HClass, ArrayClass)                                          \
  DEFINE_STANDARD_HANDLE(HClass, MMgt_TShared)                                     \
  class HClass : public TCollection_HArray1<ArrayClass>                            \
  {                                                                                \
  public:                                                                          \
    using TCollection_HArray1<ArrayClass>::TCollection_HArray1;                    \
    DEFINE_STANDARD_RTTI(HClass)                                                   \
  };

#define IMPLEMENT_HARRAY1(HClass) IMPLEMENT_STANDARD_RTTI(HClass, MMgt_TShared)

#endif
