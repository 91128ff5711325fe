/*
 * Declares a reference-counted two-dimensional array built on TColgp_Array2OfXYZ, shared through
 * handles.
 */
#ifndef TColgp_HArray2OfXYZ_HeaderFile
#define TColgp_HArray2OfXYZ_HeaderFile
#include <TCollection_HArray2.hxx>
#include <TColgp_Array2OfXYZ.hxx>
DEFINE_HARRAY2(TColgp_HArray2OfXYZ, TColgp_Array2OfXYZ)
#endif
