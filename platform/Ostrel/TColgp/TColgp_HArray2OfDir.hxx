/*
 * Declares the handle-managed form of TColgp_Array2OfDir, for sharing by reference count.
 */
#ifndef TColgp_HArray2OfDir_HeaderFile
#define TColgp_HArray2OfDir_HeaderFile
#include <TCollection_HArray2.hxx>
#include <TColgp_Array2OfDir.hxx>
DEFINE_HARRAY2(TColgp_HArray2OfDir, TColgp_Array2OfDir)
#endif
