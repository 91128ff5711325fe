/*
 * Compiles the point/space-curve solver that the header declares as extern.
 */
#include <Extrema_ExtPC.hxx>

template class Extrema_GenExtPC<Extrema_CurveTool, Extrema_ExtPElC, Extrema_POnCurv,
                                Extrema_SequenceOfPOnCurv, Extrema_EPCOfExtPC>;
