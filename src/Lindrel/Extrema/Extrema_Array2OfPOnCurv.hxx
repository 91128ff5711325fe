/*
 * Names a row and column grid of Extrema_POnCurv with caller-chosen bounds.
 */
#ifndef Extrema_Array2OfPOnCurv_HeaderFile
#define Extrema_Array2OfPOnCurv_HeaderFile
#include <TCollection_Array2.hxx>
#include <Extrema_POnCurv.hxx>
typedef TCollection_Array2<Extrema_POnCurv> Extrema_Array2OfPOnCurv;
#endif
