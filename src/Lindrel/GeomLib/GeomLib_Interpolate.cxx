/*
 * Sets up one linear condition per pole and lets BSplCLib solve them for the poles. Each given
 * point supplies one condition, and vanishing high derivatives at the two ends supply the rest.
 * Every failure sets the status and returns before the curve is created.
 */
#include <GeomLib_Interpolate.hxx>

#include <BSplCLib.hxx>
#include <TColStd_Array1OfInteger.hxx>

GeomLib_Interpolate::GeomLib_Interpolate(const Standard_Integer Degree, const Standard_Integer NumPoints,
                                         const TColgp_Array1OfPnt& Points, const TColStd_Array1OfReal& Parameters)
    : myIsDone(Standard_False),
      myStatus(GeomLib_InterpolateNoError)
{
  const Standard_Integer n = NumPoints;
  // This test comes first, so Degree 2 with one point reports too few points, not a low degree.
  if (n < Degree || Points.Lower() != 1 || Points.Upper() < n || Parameters.Lower() != 1
      || Parameters.Upper() < n)
  {
    myStatus = GeomLib_InterpolateTooFewPoints;
    return;
  }
  if (Degree < 3)
  {
    myStatus = GeomLib_InterpolateDegreeTooLow;
    return;
  }
  // The negated comparison also refuses parameters that are not numbers.
  for (Standard_Integer i = 1; i < n; ++i)
    if (!(Parameters(i) < Parameters(i + 1)))
    {
      myStatus = GeomLib_InterpolateSingularSystem;
      return;
    }

  // Degree 5 and 6 points give o = 6, h = 3 and m = 10; Degree 4 gives o = 4, a cubic.
  const Standard_Integer o = (Degree + 1) % 2 == 0 ? Degree + 1 : Degree; // even order
  const Standard_Integer h = o / 2;
  const Standard_Integer m = n + o - 2; // poles

  TColStd_Array1OfReal    aKnots(1, n);
  TColStd_Array1OfInteger aMults(1, n);
  for (Standard_Integer i = 1; i <= n; ++i)
  {
    aKnots(i) = Parameters(i);
    aMults(i) = 1;
  }
  aMults(1) = aMults(n) = o;

  TColStd_Array1OfReal aFlat(1, n + 2 * o - 2);
  Standard_Integer     k = 1;
  for (Standard_Integer i = 1; i <= n; ++i)
    for (Standard_Integer j = 1; j <= aMults(i); ++j)
      aFlat(k++) = Parameters(i);

  TColStd_Array1OfReal    aParams(1, m);
  TColStd_Array1OfInteger aOrders(1, m);
  TColgp_Array1OfPnt      aValues(1, m);
  // Fills h rows at each end, working inwards. For o = 6 the orders are 3, 4, 5 from each end, and
  // order 3 is replaced below by the end point itself. The n - 2 interior points complete the m
  // rows.
  for (Standard_Integer i = 1; i <= h; ++i)
  {
    aParams(i)         = Parameters(1);
    aOrders(i)         = h + i - 1;
    aValues(i)         = gp_Pnt(0.0, 0.0, 0.0);
    aParams(m + 1 - i) = Parameters(n);
    aOrders(m + 1 - i) = h + i - 1;
    aValues(m + 1 - i) = gp_Pnt(0.0, 0.0, 0.0);
  }
  for (Standard_Integer i = 2; i <= n - 1; ++i)
  {
    aParams(h + i - 1) = Parameters(i);
    aOrders(h + i - 1) = 0;
    aValues(h + i - 1) = Points(i);
  }
  aOrders(1) = 0;
  aValues(1) = Points(1);
  aOrders(m) = 0;
  aValues(m) = Points(n);

  Standard_Integer aInversion = 0;
  // The solver works in place: aValues holds the conditions on entry and the poles on return, so
  // it can go straight to the curve.
  BSplCLib::Interpolate(o - 1, aFlat, aParams, aOrders, aValues, aInversion);
  if (aInversion != 0)
  {
    myStatus = GeomLib_InterpolateSingularSystem;
    return;
  }
  myCurve  = new Geom_BSplineCurve(aValues, aKnots, aMults, o - 1, Standard_False);
  myIsDone = Standard_True;
}
