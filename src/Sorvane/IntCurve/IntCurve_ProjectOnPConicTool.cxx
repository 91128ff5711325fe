/*
 * Finds the parameter of a point in closed form from the conic's type, frame and lengths, without
 * iterating from a start value. The ranged overload then limits the result to the given bounds.
 */
#include <IntCurve_ProjectOnPConicTool.hxx>

#include <IntCurve_ConicEvaluation.gxx>

#include <algorithm>

Standard_Real IntCurve_ProjectOnPConicTool::FindParameter(const IntCurve_PConic& C, const gp_Pnt2d& P,
                                                          const Standard_Real)
{
  return IntCurve_ConicEvaluation::Parameter(C.TypeCurve(), C.Axis2(), C.Param1(), C.Param2(), P);
}

Standard_Real IntCurve_ProjectOnPConicTool::FindParameter(const IntCurve_PConic& C, const gp_Pnt2d& P,
                                                          const Standard_Real LowParameter,
                                                          const Standard_Real HighParameter, const Standard_Real)
{
  const Standard_Real u = IntCurve_ConicEvaluation::Parameter(C.TypeCurve(), C.Axis2(), C.Param1(), C.Param2(), P);
  // Bounds may come in either order: 5 and 2 give [2, 5], where u = 7 returns 5.
  const Standard_Real lo = std::min(LowParameter, HighParameter);
  const Standard_Real hi = std::max(LowParameter, HighParameter);
  // Exactly equal bounds count as no range, so u comes back unclamped.
  if (lo == hi)
    return u;
  return u < lo ? lo : (u > hi ? hi : u);
}
