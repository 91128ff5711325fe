/*
 * Declares the handle-managed form of TColgp_Array1OfPnt2d, for sharing by reference count.
 */
#ifndef TColgp_HArray1OfPnt2d_HeaderFile
#define TColgp_HArray1OfPnt2d_HeaderFile
#include <TCollection_HArray1.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
DEFINE_HARRAY1(TColgp_HArray1OfPnt2d, TColgp_Array1OfPnt2d)
#endif
