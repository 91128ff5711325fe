#include <Extrema_HArray1OfPOnCurv.hxx>
IMPLEMENT_HARRAY1(Extrema_HArray1OfPOnCurv)
