/*
 * Solves for the two free parameters in two stages and then decides whether the root is
 * acceptable. Newton runs first and the more general math_FunctionSetRoot takes over from the same
 * start if it fails. The root is snapped to the box, tested against it and, on request, tested for
 * its residual. myIsDone carries the verdict to Solution, which raises without it.
 */
#include <ProjLib_PrjResolve.hxx>

#include <ProjLib_PrjFunc.hxx>
#include <Standard_ConstructionError.hxx>
#include <StdFail_NotDone.hxx>
#include <math_FunctionSetRoot.hxx>
#include <math_NewtonFunctionSetRoot.hxx>
#include <math_Vector.hxx>

namespace
{
// x moved onto [lo, hi] when it lies less than tol outside it.
Standard_Real snapOnBox(const Standard_Real x, const Standard_Real lo, const Standard_Real hi,
                        const Standard_Real tol)
{
  // With lo = 0 and tol = 0.001, -0.0004 becomes 0 while -0.002 is returned unchanged for the
  // caller to reject.
  if (lo - tol < x && x < lo)
    return lo;
  if (hi < x && x < hi + tol)
    return hi;
  return x;
}
} // namespace

ProjLib_PrjResolve::ProjLib_PrjResolve(const Adaptor3d_Curve& C, const Adaptor3d_Surface& S,
                                       const Standard_Integer Fix)
    : myCurve(&C), mySurface(&S), myIsDone(Standard_False), myResult(0.0, 0.0), myFixedIndex(Fix)
{
  if (Fix < 1 || Fix > 3)
    Standard_ConstructionError::Raise("");
}

void ProjLib_PrjResolve::Perform(const Standard_Real t, const Standard_Real U, const Standard_Real V,
                                 const gp_Pnt2d& Tol, const gp_Pnt2d& Inf, const gp_Pnt2d& Sup,
                                 const Standard_Real FuncTol, const Standard_Boolean)
{
  // Cleared first, so that an early return cannot leave the answer of an earlier call valid.
  myIsDone = Standard_False;

  // The wider box leaves the iterations room around a root on the border: [0, 1] with tolerance
  // 0.01 becomes [-0.1, 1.1].
  Standard_Real aLo[2] = {Inf.X() - 10.0 * Tol.X(), Inf.Y() - 10.0 * Tol.Y()};
  Standard_Real aHi[2] = {Sup.X() + 10.0 * Tol.X(), Sup.Y() + 10.0 * Tol.Y()};
  Standard_Real aTol[2] = {Tol.X(), Tol.Y()};
  Standard_Real aStart[2];
  Standard_Real aFix;
  switch (myFixedIndex)
  {
    case 1: aStart[0] = U; aStart[1] = V; aFix = t; break;
    case 2: aStart[0] = t; aStart[1] = V; aFix = U; break;
    default: aStart[0] = t; aStart[1] = U; aFix = V; break;
  }
  const math_Vector aLoV(aLo, 1, 2), aHiV(aHi, 1, 2), aTolV(aTol, 1, 2), aStartV(aStart, 1, 2);

  ProjLib_PrjFunc aF(myCurve, aFix, mySurface, myFixedIndex);

  Standard_Real aRoot[2];
  {
    math_NewtonFunctionSetRoot aNewton(aF, aTolV, 1.e-10, 100);
    aNewton.Perform(aF, aStartV, aLoV, aHiV);
    if (aNewton.IsDone())
    {
      aRoot[0] = aNewton.Root()(1);
      aRoot[1] = aNewton.Root()(2);
    }
    else
    {
      math_FunctionSetRoot aSolver(aF, aTolV, 100);
      aSolver.Perform(aF, aStartV, aLoV, aHiV, Standard_False);
      if (!aSolver.IsDone())
        return;
      aRoot[0] = aSolver.Root()(1);
      aRoot[1] = aSolver.Root()(2);
    }
  }

  const Standard_Real x = snapOnBox(aRoot[0], Inf.X(), Sup.X(), Tol.X());
  const Standard_Real y = snapOnBox(aRoot[1], Inf.Y(), Sup.Y(), Tol.Y());
  myResult.SetCoord(x, y);
  myIsDone = Standard_True;

  if (x < Inf.X() - Tol.X() || x > Sup.X() + Tol.X() || y < Inf.Y() - Tol.Y() || y > Sup.Y() + Tol.Y())
  {
    myIsDone = Standard_False;
    return;
  }
  if (FuncTol > 0.0)
  {
    // The residual is taken again because snapping may have moved the point off the root. The
    // vectors are laid over these arrays, so Value writes straight into aVal.
    Standard_Real aX[2] = {x, y}, aVal[2];
    const math_Vector aXV(aX, 1, 2);
    math_Vector       aFV(aVal, 1, 2);
    aF.Value(aXV, aFV);
    if (aVal[0] * aVal[0] + aVal[1] * aVal[1] > FuncTol)
      myIsDone = Standard_False;
  }
}

gp_Pnt2d ProjLib_PrjResolve::Solution() const
{
  if (!myIsDone)
    StdFail_NotDone::Raise("");
  return myResult;
}
