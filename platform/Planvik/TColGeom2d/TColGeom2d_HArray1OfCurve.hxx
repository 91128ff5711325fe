/*
 * Declares an array of plane curves that is itself held by handle.
 */
#ifndef TColGeom2d_HArray1OfCurve_HeaderFile
#define TColGeom2d_HArray1OfCurve_HeaderFile
#include <TCollection_HArray1.hxx>
#include <TColGeom2d_Array1OfCurve.hxx>
DEFINE_HARRAY1(TColGeom2d_HArray1OfCurve, TColGeom2d_Array1OfCurve)
#endif
