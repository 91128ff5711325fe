#include <Extrema_HArray2OfPOnSurf.hxx>
IMPLEMENT_HARRAY2(Extrema_HArray2OfPOnSurf)
