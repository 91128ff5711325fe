/*
 * Declares by macro a handle-managed class built on the plain surface array.
 */
#ifndef TColGeom_HArray1OfSurface_HeaderFile
#define TColGeom_HArray1OfSurface_HeaderFile
#include <TCollection_HArray1.hxx>
#include <TColGeom_Array1OfSurface.hxx>
DEFINE_HARRAY1(TColGeom_HArray1OfSurface, TColGeom_Array1OfSurface)
#endif
