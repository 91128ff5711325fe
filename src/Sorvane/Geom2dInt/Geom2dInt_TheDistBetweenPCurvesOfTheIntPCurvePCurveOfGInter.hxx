// The difference of two 2D curve points as a function of their parameters:
// F(u, v) = C1(u) - C2(v), with the Jacobian (C1'(u), -C2'(v)).  Its roots
// are the intersections of the two curves.  The curves are not owned.
#ifndef Geom2dInt_TheDistBetweenPCurvesOfTheIntPCurvePCurveOfGInter_HeaderFile
#define Geom2dInt_TheDistBetweenPCurvesOfTheIntPCurvePCurveOfGInter_HeaderFile

#include <Adaptor2d_Curve2d.hxx>
#include <math_FunctionSetWithDerivatives.hxx>

class Geom2dInt_TheDistBetweenPCurvesOfTheIntPCurvePCurveOfGInter : public math_FunctionSetWithDerivatives
{
public:
  DEFINE_STANDARD_ALLOC

  Geom2dInt_TheDistBetweenPCurvesOfTheIntPCurvePCurveOfGInter(const Adaptor2d_Curve2d& curve1,
                                                              const Adaptor2d_Curve2d& curve2) noexcept
      : thecurve1(&curve1), thecurve2(&curve2)
  {
  }

  Standard_Integer NbVariables() const override { return 2; }
  Standard_Integer NbEquations() const override { return 2; }

  Standard_EXPORT Standard_Boolean Value(const math_Vector& X, math_Vector& F) override;
  Standard_EXPORT Standard_Boolean Derivatives(const math_Vector& X, math_Matrix& D) override;
  Standard_EXPORT Standard_Boolean Values(const math_Vector& X, math_Vector& F, math_Matrix& D) override;

private:
  const Adaptor2d_Curve2d* thecurve1;
  const Adaptor2d_Curve2d* thecurve2;
};

#endif
