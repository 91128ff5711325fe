/*
 * Names a row and column grid of Extrema_POnCurv2d, each dimension having its own bounds.
 */
#ifndef Extrema_Array2OfPOnCurv2d_HeaderFile
#define Extrema_Array2OfPOnCurv2d_HeaderFile
#include <TCollection_Array2.hxx>
#include <Extrema_POnCurv2d.hxx>
typedef TCollection_Array2<Extrema_POnCurv2d> Extrema_Array2OfPOnCurv2d;
#endif
