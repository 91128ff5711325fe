#ifndef Extrema_HArray1OfPOnCurv2d_HeaderFile
#define Extrema_HArray1OfPOnCurv2d_HeaderFile
#include <TCollection_HArray1.hxx>
#include <Extrema_Array1OfPOnCurv2d.hxx>
DEFINE_HARRAY1(Extrema_HArray1OfPOnCurv2d, Extrema_Array1OfPOnCurv2d)
#endif
