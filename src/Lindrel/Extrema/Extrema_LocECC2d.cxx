#include <Extrema_LocECC2d.hxx>

template class Extrema_GenLocateExtCC<Extrema_Curve2dTool, Extrema_POnCurv2d, Extrema_CCLocFOfLocECC2d>;
