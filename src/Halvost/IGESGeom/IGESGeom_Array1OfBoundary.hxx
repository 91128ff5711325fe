/*
 * Names the array type for handles to boundaries, null until set.
 */
#ifndef IGESGeom_Array1OfBoundary_HeaderFile
#define IGESGeom_Array1OfBoundary_HeaderFile
#include <IGESGeom_Boundary.hxx>
#include <TCollection_Array1.hxx>
typedef TCollection_Array1<Handle(IGESGeom_Boundary)> IGESGeom_Array1OfBoundary;
#endif
