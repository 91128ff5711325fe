/*
 * Names the Extrema_POnCurv2d counterpart, a one-dimensional array that need not start at index 0.
 */
#ifndef Extrema_Array1OfPOnCurv2d_HeaderFile
#define Extrema_Array1OfPOnCurv2d_HeaderFile
#include <TCollection_Array1.hxx>
#include <Extrema_POnCurv2d.hxx>
typedef TCollection_Array1<Extrema_POnCurv2d> Extrema_Array1OfPOnCurv2d;
#endif
