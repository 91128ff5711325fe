/*
 * Declares the handle-managed form of TColgp_Array2OfDir2d, for sharing by reference count.
 */
#ifndef TColgp_HArray2OfDir2d_HeaderFile
#define TColgp_HArray2OfDir2d_HeaderFile
#include <TCollection_HArray2.hxx>
#include <TColgp_Array2OfDir2d.hxx>
DEFINE_HARRAY2(TColgp_HArray2OfDir2d, TColgp_Array2OfDir2d)
#endif
