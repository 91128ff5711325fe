// A one-index array of arrays, shared by handle: each element is a handle of
// TheItem (an array class), null until set.  The elements are held as
// transients and cast back to TheItem on reading, so that an element never
// set reads as a null handle.  Bounds are fixed at creation (upper below
// lower: Standard_RangeError "TCollection_Array1::Create"); an index outside
// them raises Standard_OutOfRange.
//
// A named array of arrays is declared in one line of its header and one of
// its source:
//   DEFINE_HARRAY1OFHARRAY1(IGESBasic_HArray1OfHArray1OfReal, TColStd_HArray1OfReal)
//   IMPLEMENT_HARRAY1OFHARRAY1(IGESBasic_HArray1OfHArray1OfReal)
#ifndef IGESBasic_HArray1OfHArray1_HeaderFile
#define IGESBasic_HArray1OfHArray1_HeaderFile

#include <MMgt_TShared.hxx>
#include <TColStd_Array1OfTransient.hxx>

template <class TheItem>
class IGESBasic_HArray1OfHArray1 : public MMgt_TShared
{
public:
  IGESBasic_HArray1OfHArray1(const Standard_Integer theLower, const Standard_Integer theUpper)
      : myArray(theLower, theUpper)
  {
  }

  Standard_Integer Lower() const noexcept { return myArray.Lower(); }
  Standard_Integer Upper() const noexcept { return myArray.Upper(); }
  Standard_Integer Length() const noexcept { return myArray.Length(); }

  void SetValue(const Standard_Integer theNum, const Standard_Handle<TheItem>& theVal)
  {
    myArray.SetValue(theNum, theVal);
  }
  Standard_Handle<TheItem> Value(const Standard_Integer theNum) const
  {
    return Standard_Handle<TheItem>::DownCast(myArray.Value(theNum));
  }

private:
  TColStd_Array1OfTransient myArray;
};

#define DEFINE_HARRAY1OFHARRAY1(HClass, ItemClass)                                  \
  DEFINE_STANDARD_HANDLE(HClass, MMgt_TShared)                                     \
  class HClass : public IGESBasic_HArray1OfHArray1<ItemClass>                      \
  {                                                                                \
  public:                                                                          \
    using IGESBasic_HArray1OfHArray1<ItemClass>::IGESBasic_HArray1OfHArray1;       \
    DEFINE_STANDARD_RTTI(HClass)                                                   \
  };

#define IMPLEMENT_HARRAY1OFHARRAY1(HClass) IMPLEMENT_STANDARD_RTTI(HClass, MMgt_TShared)

#endif
