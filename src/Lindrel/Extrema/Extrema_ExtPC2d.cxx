/*
 * Compiles the point/plane-curve solver that the header declares as extern.
 */
#include <Extrema_ExtPC2d.hxx>

template class Extrema_GenExtPC<Extrema_Curve2dTool, Extrema_ExtPElC2d, Extrema_POnCurv2d,
                                Extrema_SequenceOfPOnCurv2d, Extrema_EPCOfExtPC2d>;
