/*
 * Declares the handle-managed form of TColgp_Array1OfLin2d, for sharing by reference count.
 */
#ifndef TColgp_HArray1OfLin2d_HeaderFile
#define TColgp_HArray1OfLin2d_HeaderFile
#include <TCollection_HArray1.hxx>
#include <TColgp_Array1OfLin2d.hxx>
DEFINE_HARRAY1(TColgp_HArray1OfLin2d, TColgp_Array1OfLin2d)
#endif
