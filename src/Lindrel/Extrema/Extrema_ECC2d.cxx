/*
 * Emits the one shared instantiation of the planar global curve/curve search.
 */
#include <Extrema_ECC2d.hxx>

template class Extrema_GenExtCC<Extrema_Curve2dTool, Extrema_POnCurv2d>;
