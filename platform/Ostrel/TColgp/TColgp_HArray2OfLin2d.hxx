/*
 * Declares the handle-managed form of TColgp_Array2OfLin2d, for sharing by reference count.
 */
#ifndef TColgp_HArray2OfLin2d_HeaderFile
#define TColgp_HArray2OfLin2d_HeaderFile
#include <TCollection_HArray2.hxx>
#include <TColgp_Array2OfLin2d.hxx>
DEFINE_HARRAY2(TColgp_HArray2OfLin2d, TColgp_Array2OfLin2d)
#endif
