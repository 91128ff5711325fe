#include <Extrema_PCLocFOfLocEPCOfLocateExtPC2d.hxx>

template class Extrema_GenPCFunction<Extrema_Curve2dTool, Extrema_POnCurv2d,
                                     Extrema_SeqPCOfPCLocFOfLocEPCOfLocateExtPC2d>;
