/*
 * Names the array type for handles to curves on surfaces, null until set.
 */
#ifndef IGESGeom_Array1OfCurveOnSurface_HeaderFile
#define IGESGeom_Array1OfCurveOnSurface_HeaderFile
#include <IGESGeom_CurveOnSurface.hxx>
#include <TCollection_Array1.hxx>
typedef TCollection_Array1<Handle(IGESGeom_CurveOnSurface)> IGESGeom_Array1OfCurveOnSurface;
#endif
