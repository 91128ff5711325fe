#ifndef Extrema_HArray2OfPOnSurf_HeaderFile
#define Extrema_HArray2OfPOnSurf_HeaderFile
#include <TCollection_HArray2.hxx>
#include <Extrema_Array2OfPOnSurf.hxx>
DEFINE_HARRAY2(Extrema_HArray2OfPOnSurf, Extrema_Array2OfPOnSurf)
#endif
