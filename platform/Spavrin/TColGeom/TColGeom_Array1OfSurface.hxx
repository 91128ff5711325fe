/*
 * Names a one-dimensional array of handles to surfaces of any kind.
 */
#ifndef TColGeom_Array1OfSurface_HeaderFile
#define TColGeom_Array1OfSurface_HeaderFile
#include <TCollection_Array1.hxx>
#include <Geom_Surface.hxx>
typedef TCollection_Array1<Handle(Geom_Surface)> TColGeom_Array1OfSurface;
#endif
