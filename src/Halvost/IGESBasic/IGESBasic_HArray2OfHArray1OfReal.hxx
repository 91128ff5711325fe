/*
 * Names the handle-managed form of the two-index array whose elements are arrays of reals.
 */
#ifndef IGESBasic_HArray2OfHArray1OfReal_HeaderFile
#define IGESBasic_HArray2OfHArray1OfReal_HeaderFile

#include <IGESBasic_Array2OfHArray1OfReal.hxx>
#include <TCollection_HArray2.hxx>

DEFINE_HARRAY2(IGESBasic_HArray2OfHArray1OfReal, IGESBasic_Array2OfHArray1OfReal)

#endif
