/*
 * Declares the handle-managed form of TColgp_Array1OfXYZ, for sharing by reference count.
 */
#ifndef TColgp_HArray1OfXYZ_HeaderFile
#define TColgp_HArray1OfXYZ_HeaderFile
#include <TCollection_HArray1.hxx>
#include <TColgp_Array1OfXYZ.hxx>
DEFINE_HARRAY1(TColgp_HArray1OfXYZ, TColgp_Array1OfXYZ)
#endif
