// The meeting point of a restriction arc with another surface, refined by a
// Newton search on an IntPatch_CSFunction from an approximate start: first
// from the start given, then from the start moved to each end of the arc
// (see IntImp_CurveSurfaceRoot for the bounds, tolerances and errors).
// Point() is the midpoint of the two surface points at the solution.
#ifndef IntPatch_CurvIntSurf_HeaderFile
#define IntPatch_CurvIntSurf_HeaderFile

#include <IntImp_CurveSurfaceRoot.hxx>
#include <IntPatch_CSFunction.hxx>

class IntPatch_CurvIntSurf : public IntImp_CurveSurfaceRoot<IntPatch_CSFunction>
{
public:
  using IntImp_CurveSurfaceRoot<IntPatch_CSFunction>::IntImp_CurveSurfaceRoot;
};

#endif
