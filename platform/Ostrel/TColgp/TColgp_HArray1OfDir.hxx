/*
 * Declares the handle-managed form of TColgp_Array1OfDir, for sharing by reference count.
 */
#ifndef TColgp_HArray1OfDir_HeaderFile
#define TColgp_HArray1OfDir_HeaderFile
#include <TCollection_HArray1.hxx>
#include <TColgp_Array1OfDir.hxx>
DEFINE_HARRAY1(TColgp_HArray1OfDir, TColgp_Array1OfDir)
#endif
