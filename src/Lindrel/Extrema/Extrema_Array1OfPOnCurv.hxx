/*
 * Names a one-dimensional array of Extrema_POnCurv whose index bounds are set at construction.
 */
#ifndef Extrema_Array1OfPOnCurv_HeaderFile
#define Extrema_Array1OfPOnCurv_HeaderFile
#include <TCollection_Array1.hxx>
#include <Extrema_POnCurv.hxx>
typedef TCollection_Array1<Extrema_POnCurv> Extrema_Array1OfPOnCurv;
#endif
