#include <Extrema_PCFOfEPCOfELPCOfLocateExtPC.hxx>

template class Extrema_GenPCFunction<Extrema_CurveTool, Extrema_POnCurv,
                                     Extrema_SeqPCOfPCFOfEPCOfELPCOfLocateExtPC>;
