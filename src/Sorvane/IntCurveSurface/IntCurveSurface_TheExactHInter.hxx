// Refinement of an approximate curve/surface crossing by a Newton search of
// S(u, v) = C(w) inside parameter bounds, from the given start, then from
// the start moved to each end of the curve range (see
// IntImp_CurveSurfaceRoot for the bounds, tolerances and errors).
#ifndef IntCurveSurface_TheExactHInter_HeaderFile
#define IntCurveSurface_TheExactHInter_HeaderFile

#include <IntCurveSurface_TheCSFunctionOfHInter.hxx>
#include <IntImp_CurveSurfaceRoot.hxx>

class IntCurveSurface_TheExactHInter : public IntImp_CurveSurfaceRoot<IntCurveSurface_TheCSFunctionOfHInter>
{
public:
  using IntImp_CurveSurfaceRoot<IntCurveSurface_TheCSFunctionOfHInter>::IntImp_CurveSurfaceRoot;
};

#endif
