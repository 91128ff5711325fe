/*
 * Expands the macro that implements the handle-managed array of plane curves.
 */
#include <TColGeom2d_HArray1OfCurve.hxx>
IMPLEMENT_HARRAY1(TColGeom2d_HArray1OfCurve)
