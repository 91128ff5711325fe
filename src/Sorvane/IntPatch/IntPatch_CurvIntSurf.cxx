/*
 * Holds the explicit instantiation of the root search for IntPatch_CSFunction.
 */
#include <IntPatch_CurvIntSurf.hxx>

template class IntImp_CurveSurfaceRoot<IntPatch_CSFunction>;
