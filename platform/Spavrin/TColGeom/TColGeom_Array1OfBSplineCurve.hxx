/*
 * Names a one-dimensional array of B-spline curve handles; copied elements share their curve.
 */
#ifndef TColGeom_Array1OfBSplineCurve_HeaderFile
#define TColGeom_Array1OfBSplineCurve_HeaderFile
#include <TCollection_Array1.hxx>
#include <Geom_BSplineCurve.hxx>
typedef TCollection_Array1<Handle(Geom_BSplineCurve)> TColGeom_Array1OfBSplineCurve;
#endif
