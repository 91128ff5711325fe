/*
 * Unpacks an IntCurve_PConic into type code, frame and two lengths and hands them to the shared
 * conic evaluation. The tool keeps no state, so the type code and lengths must agree with that
 * evaluation's conventions.
 */
#include <IntCurve_PConicTool.hxx>

#include <IntCurve_ConicEvaluation.gxx>

gp_Pnt2d IntCurve_PConicTool::Value(const IntCurve_PConic& C, const Standard_Real X)
{
  gp_Pnt2d P(0.0, 0.0);
  IntCurve_ConicEvaluation::Value(C.TypeCurve(), C.Axis2(), C.Param1(), C.Param2(), X, P);
  return P;
}

void IntCurve_PConicTool::D1(const IntCurve_PConic& C, const Standard_Real U, gp_Pnt2d& P, gp_Vec2d& T)
{
  IntCurve_ConicEvaluation::D1(C.TypeCurve(), C.Axis2(), C.Param1(), C.Param2(), U, P, T);
}

void IntCurve_PConicTool::D2(const IntCurve_PConic& C, const Standard_Real U, gp_Pnt2d& P, gp_Vec2d& T,
                             gp_Vec2d& N)
{
  IntCurve_ConicEvaluation::D2(C.TypeCurve(), C.Axis2(), C.Param1(), C.Param2(), U, P, T, N);
}
