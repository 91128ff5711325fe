#include <Extrema_HArray1OfPOnCurv2d.hxx>
IMPLEMENT_HARRAY1(Extrema_HArray1OfPOnCurv2d)
