#include <Extrema_LocateExtPC.hxx>

template class Extrema_GenLocateExtPC<Extrema_CurveTool, Extrema_POnCurv, Extrema_LocEPCOfLocateExtPC,
                                      Extrema_ELPCOfLocateExtPC>;
