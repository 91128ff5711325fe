#include <Extrema_LocEPCOfLocateExtPC2d.hxx>

template class Extrema_GenLocEPC<Extrema_Curve2dTool, Extrema_POnCurv2d,
                                 Extrema_PCLocFOfLocEPCOfLocateExtPC2d>;
