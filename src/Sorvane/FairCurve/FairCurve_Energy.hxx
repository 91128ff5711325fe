// The objective of a fair-curve minimisation over the poles of a planar
// B-spline.
//
// The first and last poles are fixed.  At each end the constraint order is
// 0 (free), 1 (the tangent direction is imposed: P(2) = P(1) + lambda1 T(0))
// or 2 (tangent and curvature: also P(3) = P(1) + (lambda1 + rho1) T(0) +
// lambda1^2 Q(0)), the same at the end with T(1), Q(1), P(n - 1), P(n - 2).
// The variables are, in order: lambda1, rho1 (as the start order asks), the
// x and y of each free pole, lambda2, rho2 (as the end order asks), and the
// sliding length when it is free.  T(0) = (cos A1, sin A1) points from P(1)
// into the curve and T(1) = (-cos A2, sin A2) from P(n) back into it; Q lies
// along the left normal of the travel, scaled by the curvature and
// d / (d - 1).
//
// Every evaluation first rewrites the shared poles from the variables; the
// subclass integrates the energy over the poles (Compute), and the chain
// rule turns it into the value, gradient and Hessian over the variables.
// The Hessian is the full one, the couplings of the start and end
// constraints included.
#ifndef FairCurve_Energy_HeaderFile
#define FairCurve_Energy_HeaderFile

#include <FairCurve_AnalysisCode.hxx>
#include <TColgp_HArray1OfPnt2d.hxx>
#include <gp_Vec2d.hxx>
#include <math_FunctionSet.hxx>
#include <math_MultipleVarFunctionWithHessian.hxx>

#include <vector>

class FairCurve_Energy : public math_MultipleVarFunctionWithHessian
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_Integer NbVariables() const override { return MyNbVar; }

  Standard_EXPORT Standard_Boolean Value(const math_Vector& X, Standard_Real& E) override;
  Standard_EXPORT Standard_Boolean Gradient(const math_Vector& X, math_Vector& G) override;
  Standard_EXPORT Standard_Boolean Values(const math_Vector& X, Standard_Real& E, math_Vector& G) override;
  Standard_EXPORT Standard_Boolean Values(const math_Vector& X, Standard_Real& E, math_Vector& G,
                                          math_Matrix& H) override;

  //! The variables of the current poles (lambdas as distances).
  Standard_EXPORT virtual Standard_Boolean Variable(math_Vector& X) const;

  const Handle(TColgp_HArray1OfPnt2d)& Poles() const noexcept { return MyPoles; }

protected:
  Standard_EXPORT FairCurve_Energy(const Handle(TColgp_HArray1OfPnt2d)& Poles, const Standard_Integer ConstrOrder1,
                                   const Standard_Integer ConstrOrder2, const Standard_Boolean WithAuxValue,
                                   const Standard_Real Angle1, const Standard_Real Angle2,
                                   const Standard_Integer Degree, const Standard_Real Curvature1,
                                   const Standard_Real Curvature2);

  //! Rewrites poles 2 .. n - 1 from the variables.
  Standard_EXPORT virtual void ComputePoles(const math_Vector& X);

  //! The energy at the current poles and its derivatives up to
  //! DerivativeOrder, in the value layout (from index 0).
  virtual Standard_Boolean Compute(const Standard_Integer DerivativeOrder, math_Vector& Result) = 0;

  Standard_EXPORT void Gradient1(const math_Vector& TheVector, math_Vector& G) const;
  Standard_EXPORT void Hessian1(const math_Vector& TheVector, math_Matrix& H) const;

  Standard_EXPORT void ComputePolesG1(const Standard_Integer Side, const Standard_Real Lambda, const gp_Pnt2d& P1,
                                      gp_Pnt2d& P2) const;
  Standard_EXPORT void ComputePolesG2(const Standard_Integer Side, const Standard_Real Lambda,
                                      const Standard_Real Rho, const gp_Pnt2d& P1, gp_Pnt2d& P2) const;

  //! The sliding limits of the concrete energies: false, with the status
  //! FairCurve_InfiniteSliding, beyond 10 times the reference; raised to
  //! 1/100 of it below.
  Standard_EXPORT static Standard_Boolean checkSliding(Standard_Real& theSliding, const Standard_Real theReference,
                                                       FairCurve_AnalysisCode& theStatus);

  //! Result := sum of theWeights[i] times the integral over [0, 1] of
  //! density i, by 24-point Gauss rules on (n - 1)/12 + 1 equal
  //! sub-intervals; false as soon as an integration fails.
  Standard_EXPORT Standard_Boolean integrate(const Standard_Integer theNb, math_FunctionSet* const* theDensities,
                                             const Standard_Real* theWeights, math_Vector& Result) const;

  Handle(TColgp_HArray1OfPnt2d) MyPoles;
  Standard_Integer              MyContrOrder1;
  Standard_Integer              MyContrOrder2;
  Standard_Boolean              MyWithAuxValue;
  Standard_Integer              MyNbVar;

private:
  //! The values each variable moves, with the rate: the columns of the
  //! derivative of the values by the variables at the current lambdas.
  struct Column
  {
    Standard_Integer myNb = 0;
    Standard_Integer myValue[4];
    Standard_Real    myRate[4];
    void             Add(const Standard_Integer theValue, const Standard_Real theRate)
    {
      myValue[myNb]  = theValue;
      myRate[myNb++] = theRate;
    }
  };
  void columns(std::vector<Column>& theColumns) const;

  Standard_Integer MyNbValues;
  gp_Vec2d         MyLinearForm[2];
  gp_Vec2d         MyQuadForm[2];
  math_Vector      MyGradient;
  math_Vector      MyHessian;
  // The signed lambdas of the last ComputePoles.
  Standard_Real    myLambda1;
  Standard_Real    myLambda2;
};

#endif
