/*
 * Names a row and column grid of Extrema_POnSurf, addressed by two indices.
 */
#ifndef Extrema_Array2OfPOnSurf_HeaderFile
#define Extrema_Array2OfPOnSurf_HeaderFile
#include <TCollection_Array2.hxx>
#include <Extrema_POnSurf.hxx>
typedef TCollection_Array2<Extrema_POnSurf> Extrema_Array2OfPOnSurf;
#endif
