/*
 * Names the array type whose items are handles to plane B-spline curves.
 */
#ifndef TColGeom2d_Array1OfBSplineCurve_HeaderFile
#define TColGeom2d_Array1OfBSplineCurve_HeaderFile
#include <TCollection_Array1.hxx>
#include <Geom2d_BSplineCurve.hxx>
typedef TCollection_Array1<Handle(Geom2d_BSplineCurve)> TColGeom2d_Array1OfBSplineCurve;
#endif
