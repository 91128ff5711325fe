/*
 * Names a one-dimensional array of Extrema_POnSurf, indexed between its own lower and upper
 * bounds.
 */
#ifndef Extrema_Array1OfPOnSurf_HeaderFile
#define Extrema_Array1OfPOnSurf_HeaderFile
#include <TCollection_Array1.hxx>
#include <Extrema_POnSurf.hxx>
typedef TCollection_Array1<Extrema_POnSurf> Extrema_Array1OfPOnSurf;
#endif
