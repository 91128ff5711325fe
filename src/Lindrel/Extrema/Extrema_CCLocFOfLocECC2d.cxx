/*
 * Supplies the plane-curve instantiation that the header's extern declaration keeps including
 * units from generating.
 */
#include <Extrema_CCLocFOfLocECC2d.hxx>

template class Extrema_FuncExtCC<Extrema_Curve2dTool, Extrema_POnCurv2d, Extrema_SeqPOnCOfCCLocFOfLocECC2d>;
