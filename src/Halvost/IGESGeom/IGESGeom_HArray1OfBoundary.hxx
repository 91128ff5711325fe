/*
 * Declares an array of boundaries managed by handle, so several owners can share it.
 */
#ifndef IGESGeom_HArray1OfBoundary_HeaderFile
#define IGESGeom_HArray1OfBoundary_HeaderFile
#include <IGESGeom_Array1OfBoundary.hxx>
#include <TCollection_HArray1.hxx>
DEFINE_HARRAY1(IGESGeom_HArray1OfBoundary, IGESGeom_Array1OfBoundary)
#endif
