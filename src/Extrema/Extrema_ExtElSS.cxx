/*
 * Answers extremal distance queries between two elementary surfaces, with a computed result for
 * two planes and an exception for the pairs that involve a sphere. Each constructor with surfaces
 * starts from the empty state and calls the matching Perform, which resets the results first. The
 * queries check myIsDone, then separate parallel planes, which have one distance but no single
 * pair of points, from a result without extrema.
 */
#include <Extrema_ExtElSS.hxx>

#include <Precision.hxx>
#include <StdFail_InfiniteSolutions.hxx>
#include <StdFail_NotDone.hxx>
#include <Standard_NotImplemented.hxx>
#include <Standard_OutOfRange.hxx>
#include <gp_Cone.hxx>
#include <gp_Cylinder.hxx>
#include <gp_Pln.hxx>
#include <gp_Sphere.hxx>
#include <gp_Torus.hxx>

Extrema_ExtElSS::Extrema_ExtElSS()
    : myIsDone(Standard_False),
      myIsParallel(Standard_False),
      myNbResults(0)
{
}

Extrema_ExtElSS::Extrema_ExtElSS(const gp_Pln& S1, const gp_Pln& S2)
    : Extrema_ExtElSS()
{
  Perform(S1, S2);
}

Extrema_ExtElSS::Extrema_ExtElSS(const gp_Pln& S1, const gp_Sphere& S2)
    : Extrema_ExtElSS()
{
  Perform(S1, S2);
}

Extrema_ExtElSS::Extrema_ExtElSS(const gp_Sphere& S1, const gp_Sphere& S2)
    : Extrema_ExtElSS()
{
  Perform(S1, S2);
}

Extrema_ExtElSS::Extrema_ExtElSS(const gp_Sphere& S1, const gp_Cylinder& S2)
    : Extrema_ExtElSS()
{
  Perform(S1, S2);
}

Extrema_ExtElSS::Extrema_ExtElSS(const gp_Sphere& S1, const gp_Cone& S2)
    : Extrema_ExtElSS()
{
  Perform(S1, S2);
}

Extrema_ExtElSS::Extrema_ExtElSS(const gp_Sphere& S1, const gp_Torus& S2)
    : Extrema_ExtElSS()
{
  Perform(S1, S2);
}

void Extrema_ExtElSS::Perform(const gp_Pln& S1, const gp_Pln& S2)
{
  myIsDone     = Standard_True;
  myIsParallel = Standard_False;
  myNbResults  = 0;
  myResultSqDist.Nullify();
  myPointsOnS1.Nullify();
  myPointsOnS2.Nullify();

  // Opposite normals count as parallel too. Planes that cross leave a finished result with no
  // extrema, so NbExt returns 0.
  if (!S1.Axis().IsParallel(S2.Axis(), Precision::Angular()))
    return;

  // Parallel within the angular tolerance: the distance is measured along
  // the first normal, also when the normals are not exactly parallel.
  myIsParallel   = Standard_True;
  myNbResults    = 1;
  myResultSqDist = new TColStd_HArray1OfReal(1, 1);
  // For the planes z = 0 and z = 3 the stored value is 9.
  myResultSqDist->SetValue(1, S1.SquareDistance(S2.Location()));
}

void Extrema_ExtElSS::notImplemented()
{
  // The state is set before the raise, so an existing object whose Perform raised answers NbExt
  // with 0 once the exception is caught.
  myIsDone     = Standard_True;
  myIsParallel = Standard_False;
  myNbResults  = 0;
  myResultSqDist.Nullify();
  myPointsOnS1.Nullify();
  myPointsOnS2.Nullify();
  Standard_NotImplemented::Raise("");
}

void Extrema_ExtElSS::Perform(const gp_Pln&, const gp_Sphere&)
{
  notImplemented();
}

void Extrema_ExtElSS::Perform(const gp_Sphere&, const gp_Sphere&)
{
  notImplemented();
}

void Extrema_ExtElSS::Perform(const gp_Sphere&, const gp_Cylinder&)
{
  notImplemented();
}

void Extrema_ExtElSS::Perform(const gp_Sphere&, const gp_Cone&)
{
  notImplemented();
}

void Extrema_ExtElSS::Perform(const gp_Sphere&, const gp_Torus&)
{
  notImplemented();
}

Standard_Boolean Extrema_ExtElSS::IsParallel() const
{
  if (!myIsDone)
    StdFail_NotDone::Raise("");
  return myIsParallel;
}

Standard_Integer Extrema_ExtElSS::NbExt() const
{
  if (!myIsDone)
    StdFail_NotDone::Raise("");
  // Parallel planes have infinitely many closest pairs, so the count is refused although
  // myNbResults is 1; test IsParallel before calling.
  if (myIsParallel)
    StdFail_InfiniteSolutions::Raise("");
  return myNbResults;
}

Standard_Real Extrema_ExtElSS::SquareDistance(const Standard_Integer N) const
{
  if (!myIsDone)
    StdFail_NotDone::Raise("");
  // The common distance of parallel planes is read with N = 1; another index raises this
  // exception, not the out-of-range one.
  if (myIsParallel && N != 1)
    StdFail_InfiniteSolutions::Raise("");
  // With no results every N is rejected here, so the null distance array is not read.
  if (N < 1 || N > myNbResults)
    Standard_OutOfRange::Raise("");
  return myResultSqDist->Value(N);
}

void Extrema_ExtElSS::Points(const Standard_Integer N, Extrema_POnSurf& P1, Extrema_POnSurf& P2) const
{
  if (!myIsDone)
    StdFail_NotDone::Raise("");
  if (myIsParallel)
    StdFail_InfiniteSolutions::Raise("");
  if (N < 1 || N > myNbResults || myPointsOnS1.IsNull() || myPointsOnS2.IsNull())
    Standard_OutOfRange::Raise("");
  // Both outputs are written only after every check has passed; a raise leaves them as the caller
  // had them.
  P1 = myPointsOnS1->Value(N);
  P2 = myPointsOnS2->Value(N);
}
