/*
 * Init loads the surface and binds the extrema search to it, Perform runs that search for one
 * point and hands over to FindLowest, and the two readers fetch the extremum at the index stored
 * there.
 */
#include <GeomInt_IntSS_ProjectPointOnSurf.hxx>

#include <StdFail_NotDone.hxx>

#include <cmath>

void GeomInt_IntSS_ProjectPointOnSurf::Init(const Handle(Geom_Surface)& theSurf, const Standard_Real theUmin,
                                            const Standard_Real theUmax, const Standard_Real theVmin,
                                            const Standard_Real theVmax, const Standard_Real theTol)
{
  myGeomAdaptor.Load(theSurf, theUmin, theUmax, theVmin, theVmax, 0.0, 0.0);
  myExtPS.SetAlgo(Extrema_SampleGrid);
  myExtPS.Initialize(myGeomAdaptor, theUmin, theUmax, theVmin, theVmax, theTol, theTol);
  // Makes the readers raise until the next Perform, so no answer from an earlier surface is
  // returned.
  myIsDone = Standard_False;
  myIndex  = 0;
}

void GeomInt_IntSS_ProjectPointOnSurf::Perform(const gp_Pnt& thePoint)
{
  myExtPS.Perform(thePoint);
  FindLowest();
}

void GeomInt_IntSS_ProjectPointOnSurf::FindLowest()
{
  // A search that succeeds with no extremum also counts as not done; myIndex then keeps its old
  // value, which the readers refuse to use.
  myIsDone = myExtPS.IsDone() && myExtPS.NbExt() > 0;
  if (!myIsDone)
    return;
  myIndex            = 1;
  Standard_Real aMin = myExtPS.SquareDistance(1);
  for (Standard_Integer i = 2; i <= myExtPS.NbExt(); ++i)
  {
    const Standard_Real aD = myExtPS.SquareDistance(i);
    // Strict comparison of squared distances: 4, 1, 1 gives index 2.
    if (aD < aMin)
    {
      aMin    = aD;
      myIndex = i;
    }
  }
}

Standard_Real GeomInt_IntSS_ProjectPointOnSurf::LowerDistance() const
{
  if (!myIsDone)
    StdFail_NotDone::Raise("GeomInt_IntSS::ProjectPointOnSurf::LowerDistance");
  return std::sqrt(myExtPS.SquareDistance(myIndex));
}

void GeomInt_IntSS_ProjectPointOnSurf::LowerDistanceParameters(Standard_Real& theU, Standard_Real& theV) const
{
  if (!myIsDone)
    StdFail_NotDone::Raise("GeomInt_IntSS::ProjectPointOnSurf::LowerDistanceParameters");
  myExtPS.Point(myIndex).Parameter(theU, theV);
}
