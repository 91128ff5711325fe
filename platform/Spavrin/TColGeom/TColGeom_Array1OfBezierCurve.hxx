/*
 * Names a one-dimensional array of Bezier curve handles, elements sharing their curves.
 */
#ifndef TColGeom_Array1OfBezierCurve_HeaderFile
#define TColGeom_Array1OfBezierCurve_HeaderFile
#include <TCollection_Array1.hxx>
#include <Geom_BezierCurve.hxx>
typedef TCollection_Array1<Handle(Geom_BezierCurve)> TColGeom_Array1OfBezierCurve;
#endif
