/*
 * Does the whole search in the constructor: both curve stretches are loaded into adaptors, their
 * extrema are computed, and the number of the nearest pair is kept. The later calls only read
 * these stored results. Those that take an index check it against the count, while the
 * nearest-pair calls check the done flag and then use the kept number.
 */
#include <Geom2dAPI_ExtremaCurveCurve.hxx>

#include <Extrema_POnCurv2d.hxx>
#include <Geom2dAPI_Nearest.hxx>
#include <Standard_OutOfRange.hxx>
#include <StdFail_NotDone.hxx>

#include <cmath>

Geom2dAPI_ExtremaCurveCurve::Geom2dAPI_ExtremaCurveCurve(const Handle(Geom2d_Curve)& C1,
                                                         const Handle(Geom2d_Curve)& C2, const Standard_Real U1min,
                                                         const Standard_Real U1max, const Standard_Real U2min,
                                                         const Standard_Real U2max)
    : myIsDone(Standard_False),
      myIndex(0)
{
  myC1.Load(C1, U1min, U1max);
  myC2.Load(C2, U2min, U2max);
  myExtrema = Extrema_ExtCC2d(myC1, myC2, 1.0e-10, 1.0e-10);
  // A search that finished but found nothing also counts as not done. IsDone must be tested first,
  // because NbExt raises when the search did not finish.
  myIsDone  = myExtrema.IsDone() && myExtrema.NbExt() > 0;
  if (!myIsDone)
    return;
  myIndex = Geom2dAPI_Nearest::Index(myExtrema);
}

Standard_Integer Geom2dAPI_ExtremaCurveCurve::NbExtrema() const
{
  // Testing the flag first avoids that raise; the 0 also makes the range checks below refuse every
  // index.
  return myIsDone ? myExtrema.NbExt() : 0;
}

void Geom2dAPI_ExtremaCurveCurve::Points(const Standard_Integer Index, gp_Pnt2d& P1, gp_Pnt2d& P2) const
{
  if (Index < 1 || Index > NbExtrema())
    Standard_OutOfRange::Raise("Geom2dAPI_ExtremaCurveCurve::Points");
  Extrema_POnCurv2d aP1, aP2;
  myExtrema.Points(Index, aP1, aP2);
  P1 = aP1.Value();
  P2 = aP2.Value();
}

void Geom2dAPI_ExtremaCurveCurve::Parameters(const Standard_Integer Index, Standard_Real& U1,
                                             Standard_Real& U2) const
{
  if (Index < 1 || Index > NbExtrema())
    Standard_OutOfRange::Raise("Geom2dAPI_ExtremaCurveCurve::Parameters");
  Extrema_POnCurv2d aP1, aP2;
  myExtrema.Points(Index, aP1, aP2);
  U1 = aP1.Parameter();
  U2 = aP2.Parameter();
}

Standard_Real Geom2dAPI_ExtremaCurveCurve::Distance(const Standard_Integer Index) const
{
  if (Index < 1 || Index > NbExtrema())
    Standard_OutOfRange::Raise("Geom2dAPI_ExtremaCurveCurve:Distance");
  // The extrema hold squared distances: a stored 25 is returned as 5.
  return std::sqrt(myExtrema.SquareDistance(Index));
}

void Geom2dAPI_ExtremaCurveCurve::NearestPoints(gp_Pnt2d& P1, gp_Pnt2d& P2) const
{
  // This check must precede the use of myIndex, which is still 0 when not done.
  if (!myIsDone)
    StdFail_NotDone::Raise("Geom2dAPI_ExtremaCurveCurve:NearestPoints");
  Points(myIndex, P1, P2);
}

void Geom2dAPI_ExtremaCurveCurve::LowerDistanceParameters(Standard_Real& U1, Standard_Real& U2) const
{
  if (!myIsDone)
    StdFail_NotDone::Raise("Geom2dAPI_ExtremaCurveCurve:LowerDistanceParameters");
  Parameters(myIndex, U1, U2);
}

Standard_Real Geom2dAPI_ExtremaCurveCurve::LowerDistance() const
{
  if (!myIsDone)
    StdFail_NotDone::Raise("Geom2dAPI_ExtremaCurveCurve:LowerDistance");
  return std::sqrt(myExtrema.SquareDistance(myIndex));
}
