#include <Extrema_LocECC.hxx>

template class Extrema_GenLocateExtCC<Extrema_CurveTool, Extrema_POnCurv, Extrema_CCLocFOfLocECC>;
