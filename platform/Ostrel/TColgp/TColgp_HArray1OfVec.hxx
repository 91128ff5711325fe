/*
 * Declares the handle-managed form of TColgp_Array1OfVec, for sharing by reference count.
 */
#ifndef TColgp_HArray1OfVec_HeaderFile
#define TColgp_HArray1OfVec_HeaderFile
#include <TCollection_HArray1.hxx>
#include <TColgp_Array1OfVec.hxx>
DEFINE_HARRAY1(TColgp_HArray1OfVec, TColgp_Array1OfVec)
#endif
