#include <Extrema_PCLocFOfLocEPCOfLocateExtPC.hxx>

template class Extrema_GenPCFunction<Extrema_CurveTool, Extrema_POnCurv,
                                     Extrema_SeqPCOfPCLocFOfLocEPCOfLocateExtPC>;
