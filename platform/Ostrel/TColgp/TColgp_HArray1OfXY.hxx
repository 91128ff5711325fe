/*
 * Declares the handle-managed form of TColgp_Array1OfXY, for sharing by reference count.
 */
#ifndef TColgp_HArray1OfXY_HeaderFile
#define TColgp_HArray1OfXY_HeaderFile
#include <TCollection_HArray1.hxx>
#include <TColgp_Array1OfXY.hxx>
DEFINE_HARRAY1(TColgp_HArray1OfXY, TColgp_Array1OfXY)
#endif
