#ifndef Extrema_HArray1OfPOnSurf_HeaderFile
#define Extrema_HArray1OfPOnSurf_HeaderFile
#include <TCollection_HArray1.hxx>
#include <Extrema_Array1OfPOnSurf.hxx>
DEFINE_HARRAY1(Extrema_HArray1OfPOnSurf, Extrema_Array1OfPOnSurf)
#endif
