/*
 * Emits the shared code of the sampling solver for 3D curves.
 */
#include <Extrema_EPCOfExtPC.hxx>

template class Extrema_GenPCSampler<Extrema_CurveTool, Extrema_POnCurv, Extrema_PCFOfEPCOfExtPC>;
