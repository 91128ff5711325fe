/*
 * Explicitly instantiates the root search template for the curve/surface difference function.
 */
#include <IntCurveSurface_TheExactHInter.hxx>

template class IntImp_CurveSurfaceRoot<IntCurveSurface_TheCSFunctionOfHInter>;
