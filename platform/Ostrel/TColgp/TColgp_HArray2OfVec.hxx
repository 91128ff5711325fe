/*
 * Declares the handle-managed form of TColgp_Array2OfVec, for sharing by reference count.
 */
#ifndef TColgp_HArray2OfVec_HeaderFile
#define TColgp_HArray2OfVec_HeaderFile
#include <TCollection_HArray2.hxx>
#include <TColgp_Array2OfVec.hxx>
DEFINE_HARRAY2(TColgp_HArray2OfVec, TColgp_Array2OfVec)
#endif
