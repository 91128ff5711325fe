#include <Extrema_HArray2OfPOnCurv2d.hxx>
IMPLEMENT_HARRAY2(Extrema_HArray2OfPOnCurv2d)
