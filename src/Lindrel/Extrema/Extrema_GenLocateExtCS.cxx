/*
 * Refines one start triple into a single extremum between a curve and a surface. Perform packs the
 * start, tolerances and bounds for the solver, runs it once and copies the solution from the local
 * function object into the members. The accessors give out those copies only while myIsDone is
 * set.
 */
#include <Extrema_GenLocateExtCS.hxx>

#include <Adaptor3d_Curve.hxx>
#include <Adaptor3d_Surface.hxx>
#include <Extrema_FuncExtCS.hxx>
#include <StdFail_NotDone.hxx>
#include <math_FunctionSetRoot.hxx>
#include <math_Vector.hxx>

Extrema_GenLocateExtCS::Extrema_GenLocateExtCS()
    : myIsDone(Standard_False), mySolSqDist(0.0)
{
}

Extrema_GenLocateExtCS::Extrema_GenLocateExtCS(const Adaptor3d_Curve& C, const Adaptor3d_Surface& S,
                                               const Standard_Real T, const Standard_Real U,
                                               const Standard_Real V, const Standard_Real Tol1,
                                               const Standard_Real Tol2)
    : Extrema_GenLocateExtCS()
{
  Perform(C, S, T, U, V, Tol1, Tol2);
}

void Extrema_GenLocateExtCS::Perform(const Adaptor3d_Curve& C, const Adaptor3d_Surface& S, const Standard_Real T,
                                     const Standard_Real U, const Standard_Real V, const Standard_Real Tol1,
                                     const Standard_Real Tol2)
{
  // An earlier solution stays in the members if this run fails, but with the flag cleared the
  // accessors refuse to return it.
  myIsDone = Standard_False;
  Extrema_FuncExtCS aFunc(C, S);

  // Views over local blocks: no allocation for the four vectors.
  const Standard_Real aTolData[3]   = {Tol1, Tol2, Tol2};
  // The order curve parameter, surface u, surface v is shared by all four blocks and must match
  // the unknowns of aFunc.
  const Standard_Real aStartData[3] = {T, U, V};
  const Standard_Real aLowData[3]   = {C.FirstParameter(), S.FirstUParameter(), S.FirstVParameter()};
  const Standard_Real anUppData[3]  = {C.LastParameter(), S.LastUParameter(), S.LastVParameter()};
  const math_Vector   aTol(aTolData, 1, 3), aStart(aStartData, 1, 3), aLow(aLowData, 1, 3), anUpp(anUppData, 1, 3);

  math_FunctionSetRoot aSolver(aFunc, aTol, 100);
  aSolver.Perform(aFunc, aStart, aLow, anUpp, Standard_False);
  // Convergence alone is not enough: aFunc must also have recorded a solution before number 1 can
  // be read.
  if (!aSolver.IsDone() || aFunc.NbExt() < 1)
    return;
  // Copied out because aFunc is destroyed when Perform returns.
  mySolSqDist     = aFunc.SquareDistance(1);
  myCurveSolution = aFunc.PointOnCurve(1);
  mySurfSolution  = aFunc.PointOnSurface(1);
  myIsDone        = Standard_True;
}

Standard_Real Extrema_GenLocateExtCS::SquareDistance() const
{
  if (!myIsDone)
    StdFail_NotDone::Raise("");
  return mySolSqDist;
}

// The reference is to a member, so a later successful Perform changes the point seen through it.
const Extrema_POnCurv& Extrema_GenLocateExtCS::PointOnCurve() const
{
  if (!myIsDone)
    StdFail_NotDone::Raise("");
  return myCurveSolution;
}

const Extrema_POnSurf& Extrema_GenLocateExtCS::PointOnSurface() const
{
  if (!myIsDone)
    StdFail_NotDone::Raise("");
  return mySurfSolution;
}
