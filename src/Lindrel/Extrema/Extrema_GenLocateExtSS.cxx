/*
 * Solves for one parameter pair on each of two surfaces together, as four unknowns ordered U1, V1,
 * U2, V2. Perform fills bounds, tolerances and start in that order, runs the root finder on a
 * local Extrema_FuncExtSS and copies its first recorded extremum into the members. The object can
 * be reused, and the accessors answer only while the latest run succeeded.
 */
#include <Extrema_GenLocateExtSS.hxx>

#include <Adaptor3d_Surface.hxx>
#include <Extrema_FuncExtSS.hxx>
#include <StdFail_NotDone.hxx>
#include <math_FunctionSetRoot.hxx>
#include <math_Vector.hxx>

Extrema_GenLocateExtSS::Extrema_GenLocateExtSS()
    : myIsDone(Standard_False),
      myResultSqDist(0.0)
{
}

Extrema_GenLocateExtSS::Extrema_GenLocateExtSS(const Adaptor3d_Surface& S1, const Adaptor3d_Surface& S2,
                                               const Standard_Real U1, const Standard_Real V1,
                                               const Standard_Real U2, const Standard_Real V2,
                                               const Standard_Real Tol1, const Standard_Real Tol2)
    : Extrema_GenLocateExtSS()
{
  Perform(S1, S2, U1, V1, U2, V2, Tol1, Tol2);
}

void Extrema_GenLocateExtSS::Perform(const Adaptor3d_Surface& S1, const Adaptor3d_Surface& S2,
                                     const Standard_Real U1, const Standard_Real V1, const Standard_Real U2,
                                     const Standard_Real V2, const Standard_Real Tol1, const Standard_Real Tol2)
{
  // Cleared first, because after a failed rerun the members still hold the earlier result and only
  // this flag hides it.
  myIsDone = Standard_False;

  math_Vector aTol(1, 4), anInf(1, 4), aSup(1, 4), aStart(1, 4);
  anInf(1) = S1.FirstUParameter();
  anInf(2) = S1.FirstVParameter();
  anInf(3) = S2.FirstUParameter();
  anInf(4) = S2.FirstVParameter();
  aSup(1)  = S1.LastUParameter();
  aSup(2)  = S1.LastVParameter();
  aSup(3)  = S2.LastUParameter();
  aSup(4)  = S2.LastVParameter();
  // Each tolerance serves both parameters of its surface: Tol1 = 1e-6 and Tol2 = 1e-4 give (1e-6,
  // 1e-6, 1e-4, 1e-4).
  aTol(1)  = Tol1;
  aTol(2)  = Tol1;
  aTol(3)  = Tol2;
  aTol(4)  = Tol2;
  aStart(1) = U1;
  aStart(2) = V1;
  aStart(3) = U2;
  aStart(4) = V2;

  Extrema_FuncExtSS    aFunc(S1, S2);
  math_FunctionSetRoot aSolver(aFunc, aTol, 100);
  aSolver.Perform(aFunc, aStart, anInf, aSup, Standard_False);
  // Convergence alone is not enough, since extremum 1 is read below and must have been recorded.
  if (!aSolver.IsDone() || aFunc.NbExt() < 1)
    return;

  myResultSqDist = aFunc.SquareDistance(1);
  mySolution1    = aFunc.PointOnS1(1);
  mySolution2    = aFunc.PointOnS2(1);
  myIsDone       = Standard_True;
}

Standard_Real Extrema_GenLocateExtSS::SquareDistance() const
{
  if (!myIsDone)
    StdFail_NotDone::Raise("");
  return myResultSqDist;
}

// The reference is to a member, so a later successful Perform changes the point seen through it.
const Extrema_POnSurf& Extrema_GenLocateExtSS::PointOnS1() const
{
  if (!myIsDone)
    StdFail_NotDone::Raise("");
  return mySolution1;
}

const Extrema_POnSurf& Extrema_GenLocateExtSS::PointOnS2() const
{
  if (!myIsDone)
    StdFail_NotDone::Raise("");
  return mySolution2;
}
