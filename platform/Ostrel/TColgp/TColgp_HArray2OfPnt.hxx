/*
 * Declares the handle-managed form of TColgp_Array2OfPnt, for sharing by reference count.
 */
#ifndef TColgp_HArray2OfPnt_HeaderFile
#define TColgp_HArray2OfPnt_HeaderFile
#include <TCollection_HArray2.hxx>
#include <TColgp_Array2OfPnt.hxx>
DEFINE_HARRAY2(TColgp_HArray2OfPnt, TColgp_Array2OfPnt)
#endif
