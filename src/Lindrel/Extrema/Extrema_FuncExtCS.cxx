/*
 * Supplies a root finder with the three residuals and the 3x3 Jacobian of the curve/surface
 * distance problem, and keeps the roots it reports. Value and Values leave the evaluated
 * parameters and both points in the myCur fields, and GetStateNumber reads nothing else, so the
 * last evaluation before it must be the one at the root. Three sequences grow and are cleared
 * together, so index N names the same solution in each of them.
 */
#include <Extrema_FuncExtCS.hxx>

#include <Adaptor3d_Curve.hxx>
#include <Adaptor3d_Surface.hxx>
#include <Precision.hxx>
#include <Standard_TypeMismatch.hxx>
#include <gp_Vec.hxx>
#include <math_Matrix.hxx>
#include <math_Vector.hxx>

Extrema_FuncExtCS::Extrema_FuncExtCS()
    : myCurve(nullptr),
      mySurface(nullptr),
      myCurT(0.0),
      myCurU(0.0),
      myCurV(0.0),
      myCurveSet(Standard_False),
      mySurfaceSet(Standard_False)
{
}

Extrema_FuncExtCS::Extrema_FuncExtCS(const Adaptor3d_Curve& C, const Adaptor3d_Surface& S)
    : Extrema_FuncExtCS()
{
  Initialize(C, S);
}

// The myCur fields keep the previous evaluation, so an evaluation must come before the next
// GetStateNumber, or a point of the old inputs would be stored.
void Extrema_FuncExtCS::Initialize(const Adaptor3d_Curve& C, const Adaptor3d_Surface& S)
{
  myCurve      = &C;
  mySurface    = &S;
  myCurveSet   = Standard_True;
  mySurfaceSet = Standard_True;
  mySolSqDist.Clear();
  myCurveSolutions.Clear();
  mySurfSolutions.Clear();
}

Standard_Integer Extrema_FuncExtCS::NbVariables() const
{
  return 3;
}

Standard_Integer Extrema_FuncExtCS::NbEquations() const
{
  return 3;
}

void Extrema_FuncExtCS::checkInputs() const
{
  if (!myCurveSet || !mySurfaceSet)
    Standard_TypeMismatch::Raise("");
}

Standard_Boolean Extrema_FuncExtCS::Value(const math_Vector& X, math_Vector& F)
{
  checkInputs();
  const Standard_Real* x = X.Data();
  myCurT                 = x[0];
  myCurU                 = x[1];
  myCurV                 = x[2];
  gp_Vec Dt, Du, Dv;
  myCurve->D1(myCurT, myCurCurvePnt, Dt);
  mySurface->D1(myCurU, myCurV, myCurSurfPnt, Du, Dv);
  // Runs from the surface to the curve, and the Jacobian signs depend on that direction. With C(t)
  // = (0, 0, t) and S(u, v) = (u, v, 0), X = (2, 1, 3) gives W = (-1, -3, 2) and F = (2, -1, -3).
  const gp_Vec   W(myCurSurfPnt, myCurCurvePnt);
  Standard_Real* f = F.ChangeData();
  f[0]             = W.Dot(Dt);
  f[1]             = W.Dot(Du);
  f[2]             = W.Dot(Dv);
  return Standard_True;
}

Standard_Boolean Extrema_FuncExtCS::Derivatives(const math_Vector& X, math_Matrix& D)
{
  Standard_Real aValues[3] = {0.0, 0.0, 0.0};
  // Receives the residuals Values has to write; they are dropped. The call still moves the current
  // point.
  math_Vector   F(aValues, 1, 3);
  return Values(X, F, D);
}

Standard_Boolean Extrema_FuncExtCS::Values(const math_Vector& X, math_Vector& F, math_Matrix& D)
{
  checkInputs();
  const Standard_Real* x = X.Data();
  myCurT                 = x[0];
  myCurU                 = x[1];
  myCurV                 = x[2];
  gp_Vec Dt, Dtt, Du, Dv, Duu, Dvv, Duv;
  myCurve->D2(myCurT, myCurCurvePnt, Dt, Dtt);
  mySurface->D2(myCurU, myCurV, myCurSurfPnt, Du, Dv, Duu, Dvv, Duv);
  const gp_Vec   W(myCurSurfPnt, myCurCurvePnt);
  Standard_Real* f = F.ChangeData();
  f[0]             = W.Dot(Dt);
  f[1]             = W.Dot(Du);
  f[2]             = W.Dot(Dv);

  const Standard_Integer r = D.LowerRow(), c = D.LowerCol();
  const Standard_Real    aDuDt = Du.Dot(Dt), aDvDt = Dv.Dot(Dt);
  // By the product rule, W grows by Dt along t but shrinks by Du and Dv along u and v, hence the
  // minus signs in columns 2 and 3. In the example at Value the matrix is diag(1, -1, -1), and one
  // Newton step from (2, 1, 3) reaches the root (0, 0, 0).
  D(r, c)                      = Dt.SquareMagnitude() + W.Dot(Dtt);
  D(r, c + 1)                  = -aDuDt;
  D(r, c + 2)                  = -aDvDt;
  D(r + 1, c)                  = aDuDt;
  D(r + 2, c)                  = aDvDt;
  D(r + 1, c + 1)              = -Du.SquareMagnitude() + W.Dot(Duu);
  D(r + 1, c + 2)              = -Dv.Dot(Du) + W.Dot(Duv);
  // Duv serves both mixed entries, so this copy needs the entry above it written first.
  D(r + 2, c + 1)              = D(r + 1, c + 2);
  D(r + 2, c + 2)              = -Dv.SquareMagnitude() + W.Dot(Dvv);
  return Standard_True;
}

Standard_Integer Extrema_FuncExtCS::GetStateNumber()
{
  checkInputs();
  const Standard_Real    aTol2 = Precision::PConfusion() * Precision::PConfusion();
  const Standard_Integer aNb   = myCurveSolutions.Length();
  for (Standard_Integer i = 1; i <= aNb; ++i)
  {
    const Standard_Real aDt = myCurT - myCurveSolutions.Value(i).Parameter();
    if (aDt * aDt <= aTol2)
      return 0;
  }
  mySolSqDist.Append(myCurCurvePnt.SquareDistance(myCurSurfPnt));
  myCurveSolutions.Append(Extrema_POnCurv(myCurT, myCurCurvePnt));
  mySurfSolutions.Append(Extrema_POnSurf(myCurU, myCurV, myCurSurfPnt));
  return 0;
}

Standard_Real Extrema_FuncExtCS::SquareDistance(const Standard_Integer N) const
{
  checkInputs();
  return mySolSqDist.Value(N);
}

const Extrema_POnCurv& Extrema_FuncExtCS::PointOnCurve(const Standard_Integer N) const
{
  checkInputs();
  return myCurveSolutions.Value(N);
}

const Extrema_POnSurf& Extrema_FuncExtCS::PointOnSurface(const Standard_Integer N) const
{
  checkInputs();
  return mySurfSolutions.Value(N);
}
