/*
 * Declares the handle-managed form of TColgp_Array1OfPnt, for sharing by reference count.
 */
#ifndef TColgp_HArray1OfPnt_HeaderFile
#define TColgp_HArray1OfPnt_HeaderFile
#include <TCollection_HArray1.hxx>
#include <TColgp_Array1OfPnt.hxx>
DEFINE_HARRAY1(TColgp_HArray1OfPnt, TColgp_Array1OfPnt)
#endif
