/*
 * Emits the global search code once; its arguments must match the header's extern declaration.
 */
#include <Extrema_ECC.hxx>

template class Extrema_GenExtCC<Extrema_CurveTool, Extrema_POnCurv>;
