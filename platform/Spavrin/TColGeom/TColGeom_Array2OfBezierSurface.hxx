/*
 * Names a two-dimensional array of Bezier surface handles, such as a grid of patches.
 */
#ifndef TColGeom_Array2OfBezierSurface_HeaderFile
#define TColGeom_Array2OfBezierSurface_HeaderFile
#include <TCollection_Array2.hxx>
#include <Geom_BezierSurface.hxx>
typedef TCollection_Array2<Handle(Geom_BezierSurface)> TColGeom_Array2OfBezierSurface;
#endif
