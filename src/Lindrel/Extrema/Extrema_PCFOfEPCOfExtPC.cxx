#include <Extrema_PCFOfEPCOfExtPC.hxx>

template class Extrema_GenPCFunction<Extrema_CurveTool, Extrema_POnCurv, Extrema_SeqPCOfPCFOfEPCOfExtPC>;
