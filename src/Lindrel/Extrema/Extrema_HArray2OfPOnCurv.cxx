#include <Extrema_HArray2OfPOnCurv.hxx>
IMPLEMENT_HARRAY2(Extrema_HArray2OfPOnCurv)
