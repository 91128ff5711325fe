/*
 * Refines a start (U0, V0) into one point-to-surface extremum, all within the constructor. The
 * local Extrema_FuncExtPS is both the system being solved and the store the solution is read from.
 * Results reach the members only on convergence, and the accessors test myIsDone before giving
 * them out.
 */
#include <Extrema_GenLocateExtPS.hxx>

#include <Adaptor3d_Surface.hxx>
#include <Extrema_FuncExtPS.hxx>
#include <StdFail_NotDone.hxx>
#include <math_FunctionSetRoot.hxx>
#include <math_Vector.hxx>

Extrema_GenLocateExtPS::Extrema_GenLocateExtPS(const gp_Pnt& P, const Adaptor3d_Surface& S,
                                               const Standard_Real U0, const Standard_Real V0,
                                               const Standard_Real TolU, const Standard_Real TolV)
    : myIsDone(Standard_False), mySolSqDist(0.0), mySolution()
{
  Extrema_FuncExtPS aFunc(P, S);

  // Views over local blocks: no allocation for the four vectors.
  const Standard_Real aTolData[2]   = {TolU, TolV};
  const Standard_Real aStartData[2] = {U0, V0};
  const Standard_Real anInfData[2]  = {S.FirstUParameter(), S.FirstVParameter()};
  const Standard_Real aSupData[2]   = {S.LastUParameter(), S.LastVParameter()};
  // Index 1 is U and index 2 is V; the arrays above must stay in scope until the solve ends.
  const math_Vector   aTol(aTolData, 1, 2), aStart(aStartData, 1, 2), aInf(anInfData, 1, 2), aSup(aSupData, 1, 2);

  math_FunctionSetRoot aSolver(aFunc, aTol, 100);
  aSolver.Perform(aFunc, aStart, aInf, aSup, Standard_False);
  // A failed solve still leaves a constructed object, so callers have to test IsDone.
  if (!aSolver.IsDone())
    return;

  // The root finder has recorded its root in the function before reporting
  // success.
  mySolSqDist = aFunc.SquareDistance(1);
  mySolution  = aFunc.Point(1);
  myIsDone   = Standard_True;
}

Standard_Real Extrema_GenLocateExtPS::SquareDistance() const
{
  if (!myIsDone)
    StdFail_NotDone::Raise("");
  return mySolSqDist;
}

const Extrema_POnSurf& Extrema_GenLocateExtPS::Point() const
{
  if (!myIsDone)
    StdFail_NotDone::Raise("");
  return mySolution;
}
