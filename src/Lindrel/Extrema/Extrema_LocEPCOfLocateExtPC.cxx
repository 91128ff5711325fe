#include <Extrema_LocEPCOfLocateExtPC.hxx>

template class Extrema_GenLocEPC<Extrema_CurveTool, Extrema_POnCurv, Extrema_PCLocFOfLocEPCOfLocateExtPC>;
