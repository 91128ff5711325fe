/*
 * Instantiates the template that the header declares extern; without it, including units could
 * fail to link.
 */
#include <Extrema_CCLocFOfLocECC.hxx>

template class Extrema_FuncExtCC<Extrema_CurveTool, Extrema_POnCurv, Extrema_SeqPOnCOfCCLocFOfLocECC>;
