/*
 * Declares the handle-managed form of TColgp_Array1OfCirc2d, for sharing by reference count.
 */
#ifndef TColgp_HArray1OfCirc2d_HeaderFile
#define TColgp_HArray1OfCirc2d_HeaderFile
#include <TCollection_HArray1.hxx>
#include <TColgp_Array1OfCirc2d.hxx>
DEFINE_HARRAY1(TColgp_HArray1OfCirc2d, TColgp_Array1OfCirc2d)
#endif
