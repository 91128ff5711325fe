/*
 * Evaluates the two point/surface extremum equations and their Jacobian, and collects the distinct
 * roots a root finder reaches. Each evaluation overwrites the current parameters and surface
 * point, which GetStateNumber then compares with the stored solutions and appends. Changing the
 * point or the surface empties both sequences, since stored distances hold for one pair of inputs.
 */
#include <Extrema_FuncExtPS.hxx>

#include <Adaptor3d_Surface.hxx>
#include <Precision.hxx>
#include <Standard_TypeMismatch.hxx>
#include <gp_Vec.hxx>

Extrema_FuncExtPS::Extrema_FuncExtPS()
    : myTarget(), mySurface(nullptr), myCurU(0.0), myCurV(0.0), myCurPnt(), myTargetSet(Standard_False),
      mySurfaceSet(Standard_False)
{
}

Extrema_FuncExtPS::Extrema_FuncExtPS(const gp_Pnt& P, const Adaptor3d_Surface& S)
    : myTarget(P), mySurface(&S), myCurU(0.0), myCurV(0.0), myCurPnt(), myTargetSet(Standard_True),
      mySurfaceSet(Standard_True)
{
}

void Extrema_FuncExtPS::Initialize(const Adaptor3d_Surface& S)
{
  mySurface    = &S;
  mySurfaceSet = Standard_True;
  mySolSqDist.Clear();
  mySolutions.Clear();
}

// The surface stays set, so one object can serve many points in turn; the next GetStateNumber
// needs a fresh evaluation first.
void Extrema_FuncExtPS::SetPoint(const gp_Pnt& P)
{
  myTarget    = P;
  myTargetSet = Standard_True;
  mySolSqDist.Clear();
  mySolutions.Clear();
}

void Extrema_FuncExtPS::checkSet() const
{
  if (!myTargetSet || !mySurfaceSet)
    Standard_TypeMismatch::Raise("");
}

Standard_Boolean Extrema_FuncExtPS::Value(const math_Vector& UV, math_Vector& F)
{
  checkSet();
  myCurU = UV(UV.Lower());
  myCurV = UV(UV.Lower() + 1);

  gp_Vec aDu, aDv;
  mySurface->D1(myCurU, myCurV, myCurPnt, aDu, aDv);
  // Points from the target to the surface. For the target (0, 0, 5) and S(u, v) = (u, v, 0), UV =
  // (3, 4) gives W = (3, 4, -5) and F = (3, 4); the root is (0, 0), at squared distance 25.
  const gp_Vec aW(myTarget, myCurPnt);
  F(F.Lower())     = aW.Dot(aDu);
  F(F.Lower() + 1) = aW.Dot(aDv);
  return Standard_True;
}

Standard_Boolean Extrema_FuncExtPS::Derivatives(const math_Vector& UV, math_Matrix& DF)
{
  Standard_Real aValues[2] = {0.0, 0.0};
  math_Vector   aF(aValues, 1, 2);
  return Values(UV, aF, DF);
}

Standard_Boolean Extrema_FuncExtPS::Values(const math_Vector& UV, math_Vector& F, math_Matrix& DF)
{
  checkSet();
  myCurU = UV(UV.Lower());
  myCurV = UV(UV.Lower() + 1);

  gp_Vec aDu, aDv, aDuu, aDvv, aDuv;
  mySurface->D2(myCurU, myCurV, myCurPnt, aDu, aDv, aDuu, aDvv, aDuv);
  const gp_Vec aW(myTarget, myCurPnt);
  F(F.Lower())     = aW.Dot(aDu);
  F(F.Lower() + 1) = aW.Dot(aDv);

  const Standard_Integer aR = DF.LowerRow();
  const Standard_Integer aC = DF.LowerCol();
  // F is a gradient, so its Jacobian is a symmetric Hessian and one cross term fills both
  // off-diagonal entries.
  const Standard_Real    aCross = aDv.Dot(aDu) + aW.Dot(aDuv);
  DF(aR, aC)         = aDu.SquareMagnitude() + aW.Dot(aDuu);
  DF(aR, aC + 1)     = aCross;
  DF(aR + 1, aC)     = aCross;
  DF(aR + 1, aC + 1) = aDv.SquareMagnitude() + aW.Dot(aDvv);
  return Standard_True;
}

Standard_Integer Extrema_FuncExtPS::GetStateNumber()
{
  checkSet();
  const Standard_Real aTol  = Precision::Parametric(Precision::Confusion());
  const Standard_Real aTol2 = aTol * aTol;
  for (const Extrema_POnSurf& aSol : mySolutions)
  {
    Standard_Real aU, aV;
    aSol.Parameters(aU, aV);
    const Standard_Real dU = myCurU - aU;
    const Standard_Real dV = myCurV - aV;
    // Squares are compared to avoid a root. Offsets of (6e-10, 6e-10) sum to 7.2e-19, within
    // 1e-18, and count as a repeat; (1e-9, 1e-9) sums to 2e-18 and is stored.
    if (dU * dU + dV * dV <= aTol2)
      return 0;
  }
  mySolSqDist.Append(myTarget.SquareDistance(myCurPnt));
  mySolutions.Append(Extrema_POnSurf(myCurU, myCurV, myCurPnt));
  return 0;
}

Standard_Real Extrema_FuncExtPS::SquareDistance(const Standard_Integer N) const
{
  checkSet();
  return mySolSqDist.Value(N);
}

const Extrema_POnSurf& Extrema_FuncExtPS::Point(const Standard_Integer N) const
{
  checkSet();
  return mySolutions.Value(N);
}
