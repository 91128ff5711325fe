/*
 * Names the array type whose items are handles to plane Bezier curves.
 */
#ifndef TColGeom2d_Array1OfBezierCurve_HeaderFile
#define TColGeom2d_Array1OfBezierCurve_HeaderFile
#include <TCollection_Array1.hxx>
#include <Geom2d_BezierCurve.hxx>
typedef TCollection_Array1<Handle(Geom2d_BezierCurve)> TColGeom2d_Array1OfBezierCurve;
#endif
