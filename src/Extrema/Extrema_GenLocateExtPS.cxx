/*
 * Refines one start point (U0, V0) into an extremum of the point-to-surface distance, with all the
 * work done in the constructor. The accessors only hand out the stored result, or raise
 * StdFail_NotDone when the search failed.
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

  math_Vector aTol(1, 2), aStart(1, 2), aInf(1, 2), aSup(1, 2);
  aTol(1)   = TolU;
  aTol(2)   = TolV;
  aStart(1) = U0;
  aStart(2) = V0;
  // The search is held to the surface's own parameter rectangle, not to a neighbourhood of the
  // start point.
  aInf(1)   = S.FirstUParameter();
  aInf(2)   = S.FirstVParameter();
  aSup(1)   = S.LastUParameter();
  aSup(2)   = S.LastVParameter();

  math_FunctionSetRoot aSolver(aFunc, aTol, 100);
  aSolver.Perform(aFunc, aStart, aInf, aSup, Standard_False);
  if (!aSolver.IsDone())
    return;

  // The root finder has recorded its root in the function before reporting
  // success.
  mySolSqDist = aFunc.SquareDistance(1);
  // Taken out of aFunc here because the function object ends with the constructor, while Point
  // returns a reference into this object.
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
