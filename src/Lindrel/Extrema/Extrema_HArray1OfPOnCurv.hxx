#ifndef Extrema_HArray1OfPOnCurv_HeaderFile
#define Extrema_HArray1OfPOnCurv_HeaderFile
#include <TCollection_HArray1.hxx>
#include <Extrema_Array1OfPOnCurv.hxx>
DEFINE_HARRAY1(Extrema_HArray1OfPOnCurv, Extrema_Array1OfPOnCurv)
#endif
