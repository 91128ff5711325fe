#include <Extrema_HArray1OfPOnSurf.hxx>
IMPLEMENT_HARRAY1(Extrema_HArray1OfPOnSurf)
