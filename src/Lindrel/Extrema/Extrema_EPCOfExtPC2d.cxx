/*
 * Emits the shared code of the sampling solver for planar curves.
 */
#include <Extrema_EPCOfExtPC2d.hxx>

template class Extrema_GenPCSampler<Extrema_Curve2dTool, Extrema_POnCurv2d, Extrema_PCFOfEPCOfExtPC2d>;
