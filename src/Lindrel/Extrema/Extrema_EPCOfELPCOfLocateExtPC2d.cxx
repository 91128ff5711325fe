/*
 * Emits the shared code of the planar sampling solver declared extern.
 */
#include <Extrema_EPCOfELPCOfLocateExtPC2d.hxx>

template class Extrema_GenPCSampler<Extrema_Curve2dTool, Extrema_POnCurv2d,
                                    Extrema_PCFOfEPCOfELPCOfLocateExtPC2d>;
