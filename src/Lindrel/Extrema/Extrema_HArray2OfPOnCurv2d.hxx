#ifndef Extrema_HArray2OfPOnCurv2d_HeaderFile
#define Extrema_HArray2OfPOnCurv2d_HeaderFile
#include <TCollection_HArray2.hxx>
#include <Extrema_Array2OfPOnCurv2d.hxx>
DEFINE_HARRAY2(Extrema_HArray2OfPOnCurv2d, Extrema_Array2OfPOnCurv2d)
#endif
