// The equations of an extremum of the distance between a curve C(t) and a
// surface S(u, v), as functions of (t, u, v), with their Jacobian, for the
// root finder.  With W = C(t) - S(u, v) and the tangents Dt, Du, Dv:
//   F(1) = W . Dt,  F(2) = W . Du,  F(3) = W . Dv,
// all zero where W is perpendicular to the curve and to the surface.  The
// equations are not normalised: at a pole of the surface or a singular point
// of the curve they are evaluated as they stand.
//
// The function is also the store of the solutions: each time the root finder
// has converged it calls GetStateNumber, which records the last evaluated
// point unless its curve parameter is within Precision::PConfusion() of a
// recorded one.  Initialize empties the store; nothing else does.
//
// The curve and the surface are held by address: the caller keeps them alive
// and unchanged.  Evaluations and the solution queries raise
// Standard_TypeMismatch while the curve or the surface is not set.
#ifndef Extrema_FuncExtCS_HeaderFile
#define Extrema_FuncExtCS_HeaderFile

#include <Extrema_POnCurv.hxx>
#include <Extrema_POnSurf.hxx>
#include <Extrema_SequenceOfPOnCurv.hxx>
#include <Extrema_SequenceOfPOnSurf.hxx>
#include <Standard_DefineAlloc.hxx>
#include <TColStd_SequenceOfReal.hxx>
#include <gp_Pnt.hxx>
#include <math_FunctionSetWithDerivatives.hxx>

class Adaptor3d_Curve;
class Adaptor3d_Surface;

class Extrema_FuncExtCS : public math_FunctionSetWithDerivatives
{
public:
  DEFINE_STANDARD_ALLOC

  // Nothing set, no solutions.
  Standard_EXPORT Extrema_FuncExtCS();

  Standard_EXPORT Extrema_FuncExtCS(const Adaptor3d_Curve& C, const Adaptor3d_Surface& S);

  // Sets both inputs and empties the solution store.
  Standard_EXPORT void Initialize(const Adaptor3d_Curve& C, const Adaptor3d_Surface& S);

  Standard_EXPORT Standard_Integer NbVariables() const override;
  Standard_EXPORT Standard_Integer NbEquations() const override;

  // X = (t, u, v), entries by position.  Always true.
  Standard_EXPORT Standard_Boolean Value(const math_Vector& X, math_Vector& F) override;

  // The Jacobian through Values.
  Standard_EXPORT Standard_Boolean Derivatives(const math_Vector& X, math_Matrix& D) override;

  // F and its exact Jacobian (rows 1..3 for the equations, columns 1..3 for
  // t, u, v).  Always true.
  Standard_EXPORT Standard_Boolean Values(const math_Vector& X, math_Vector& F, math_Matrix& D) override;

  // Records the last evaluated point unless it repeats a solution; 0.
  Standard_EXPORT Standard_Integer GetStateNumber() override;

  Standard_Integer NbExt() const noexcept { return mySolSqDist.Length(); }

  // Solution N, 1..NbExt (Standard_OutOfRange otherwise).
  Standard_EXPORT Standard_Real          SquareDistance(const Standard_Integer N) const;
  Standard_EXPORT const Extrema_POnCurv& PointOnCurve(const Standard_Integer N) const;
  Standard_EXPORT const Extrema_POnSurf& PointOnSurface(const Standard_Integer N) const;

private:
  void checkInputs() const;

  const Adaptor3d_Curve*    myCurve;
  const Adaptor3d_Surface*  mySurface;
  gp_Pnt                    myCurCurvePnt;
  gp_Pnt                    myCurSurfPnt;
  Standard_Real             myCurT;
  Standard_Real             myCurU;
  Standard_Real             myCurV;
  TColStd_SequenceOfReal    mySolSqDist;
  Extrema_SequenceOfPOnCurv myCurveSolutions;
  Extrema_SequenceOfPOnSurf mySurfSolutions;
  Standard_Boolean          myCurveSet;
  Standard_Boolean          mySurfaceSet;
};

#endif
