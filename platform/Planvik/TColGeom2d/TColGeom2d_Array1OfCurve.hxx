/*
 * Names the array type for handles to general plane curves.
 */
#ifndef TColGeom2d_Array1OfCurve_HeaderFile
#define TColGeom2d_Array1OfCurve_HeaderFile
#include <TCollection_Array1.hxx>
#include <Geom2d_Curve.hxx>
typedef TCollection_Array1<Handle(Geom2d_Curve)> TColGeom2d_Array1OfCurve;
#endif
