#include <Extrema_PCFOfEPCOfELPCOfLocateExtPC2d.hxx>

template class Extrema_GenPCFunction<Extrema_Curve2dTool, Extrema_POnCurv2d,
                                     Extrema_SeqPCOfPCFOfEPCOfELPCOfLocateExtPC2d>;
