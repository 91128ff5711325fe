/*
 * Declares a reference-counted two-dimensional array built on TColgp_Array2OfXY, shared through
 * handles.
 */
#ifndef TColgp_HArray2OfXY_HeaderFile
#define TColgp_HArray2OfXY_HeaderFile
#include <TCollection_HArray2.hxx>
#include <TColgp_Array2OfXY.hxx>
DEFINE_HARRAY2(TColgp_HArray2OfXY, TColgp_Array2OfXY)
#endif
