/*
 * Emits the shared code of the 3D sampling solver declared extern.
 */
#include <Extrema_EPCOfELPCOfLocateExtPC.hxx>

template class Extrema_GenPCSampler<Extrema_CurveTool, Extrema_POnCurv, Extrema_PCFOfEPCOfELPCOfLocateExtPC>;
