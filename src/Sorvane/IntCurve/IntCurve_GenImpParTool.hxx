// The function studied by the implicit/parametric curve intersector, written
// once for every kind of parametric curve: the implicit value of a conic at
// the curve point of parameter s, and its derivative in s.  TheCurveTool
// reads TheCurve (point with first derivative).  The curve is held by
// address and must outlive the function.
#ifndef IntCurve_GenImpParTool_HeaderFile
#define IntCurve_GenImpParTool_HeaderFile

#include <IntCurve_IConicTool.hxx>
#include <math_FunctionWithDerivative.hxx>

template <class TheCurve, class TheCurveTool>
class IntCurve_GenImpParTool : public math_FunctionWithDerivative
{
public:
  DEFINE_STANDARD_ALLOC

  IntCurve_GenImpParTool(const IntCurve_IConicTool& IT, const TheCurve& PC) : TheParCurve(&PC), TheImpTool(IT) {}

  // f = the conic's implicit value at the curve point.
  Standard_Boolean Value(const Standard_Real Param, Standard_Real& F) override
  {
    F = TheImpTool.Distance(TheCurveTool::Value(*TheParCurve, Param));
    return Standard_True;
  }

  // f' = the conic's gradient at the curve point, dotted with the curve's
  // first derivative.
  Standard_Boolean Derivative(const Standard_Real Param, Standard_Real& D) override
  {
    gp_Pnt2d P;
    gp_Vec2d T;
    TheCurveTool::D1(*TheParCurve, Param, P, T);
    D = TheImpTool.GradDistance(P).Dot(T);
    return Standard_True;
  }

  // Both from one evaluation of the curve.
  Standard_Boolean Values(const Standard_Real Param, Standard_Real& F, Standard_Real& D) override
  {
    gp_Pnt2d P;
    gp_Vec2d T;
    TheCurveTool::D1(*TheParCurve, Param, P, T);
    F = TheImpTool.Distance(P);
    D = TheImpTool.GradDistance(P).Dot(T);
    return Standard_True;
  }

private:
  const TheCurve*     TheParCurve;
  IntCurve_IConicTool TheImpTool;
};

#endif
