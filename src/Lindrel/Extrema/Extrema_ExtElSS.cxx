/*
 * Settles a pair of planes by comparing their normals, and refuses the other declared pairs by
 * raising. Every Perform first puts the object back to done with no result, so a reused object
 * keeps nothing from its previous pair. The queries test the done state first, then the parallel
 * state or the index, and that order decides which exception a caller sees.
 */
#include <Extrema_ExtElSS.hxx>

#include <Extrema_ResultChecks.hxx>
#include <Precision.hxx>
#include <Standard_NotImplemented.hxx>
#include <gp_Pln.hxx>

Extrema_ExtElSS::Extrema_ExtElSS()
    : myIsDone(Standard_False),
      myIsParallel(Standard_False),
      myNbResults(0)
{
}

void Extrema_ExtElSS::setNoResult() noexcept
{
  myIsDone     = Standard_True;
  myIsParallel = Standard_False;
  myNbResults  = 0;
  myResultSqDist.Nullify();
  myPointsOnS1.Nullify();
  myPointsOnS2.Nullify();
}

void Extrema_ExtElSS::Perform(const gp_Pln& S1, const gp_Pln& S2)
{
  setNoResult();

  if (!S1.Axis().IsParallel(S2.Axis(), Precision::Angular()))
    return;

  // Parallel within the angular tolerance: the distance is measured along
  // the first normal, also when the normals are not exactly parallel.
  myIsParallel   = Standard_True;
  // This count only serves SquareDistance, since NbExt and Points raise in the parallel state.
  myNbResults    = 1;
  myResultSqDist = new TColStd_HArray1OfReal(1, 1);
  // For the planes z = 0 and z = 3 this stores 9.
  myResultSqDist->SetValue(1, S1.SquareDistance(S2.Location()));
}

void Extrema_ExtElSS::notImplemented()
{
  // Runs before the raise, so a caller that catches the exception finds IsDone true and NbExt 0.
  setNoResult();
  Standard_NotImplemented::Raise("");
}

Standard_Boolean Extrema_ExtElSS::IsParallel() const
{
  Extrema_ResultChecks::Done(myIsDone);
  return myIsParallel;
}

Standard_Integer Extrema_ExtElSS::NbExt() const
{
  Extrema_ResultChecks::Done(myIsDone);
  Extrema_ResultChecks::NotParallel(myIsParallel);
  return myNbResults;
}

Standard_Real Extrema_ExtElSS::SquareDistance(const Standard_Integer N) const
{
  Extrema_ResultChecks::Done(myIsDone);
  Extrema_ResultChecks::DistanceIndex(myIsParallel, N, myNbResults);
  return myResultSqDist->Value(N);
}

void Extrema_ExtElSS::Points(const Standard_Integer N, Extrema_POnSurf& P1, Extrema_POnSurf& P2) const
{
  Extrema_ResultChecks::Done(myIsDone);
  Extrema_ResultChecks::NotParallel(myIsParallel);
  // No implemented case stores points.
  Extrema_ResultChecks::Index(N, myPointsOnS1.IsNull() || myPointsOnS2.IsNull() ? 0 : myNbResults);
  P1 = myPointsOnS1->Value(N);
  P2 = myPointsOnS2->Value(N);
}
