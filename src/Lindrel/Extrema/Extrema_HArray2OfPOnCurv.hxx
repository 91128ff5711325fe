#ifndef Extrema_HArray2OfPOnCurv_HeaderFile
#define Extrema_HArray2OfPOnCurv_HeaderFile
#include <TCollection_HArray2.hxx>
#include <Extrema_Array2OfPOnCurv.hxx>
DEFINE_HARRAY2(Extrema_HArray2OfPOnCurv, Extrema_Array2OfPOnCurv)
#endif
