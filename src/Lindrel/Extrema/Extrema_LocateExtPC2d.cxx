#include <Extrema_LocateExtPC2d.hxx>

template class Extrema_GenLocateExtPC<Extrema_Curve2dTool, Extrema_POnCurv2d, Extrema_LocEPCOfLocateExtPC2d,
                                      Extrema_ELPCOfLocateExtPC2d>;
