// Projects a point on a cubic B-spline curve and prints the nearest point of
// the curve and its distance.
#include <Extrema_ExtPC.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColgp_Array1OfPnt.hxx>

#include <cmath>
#include <iomanip>
#include <iostream>

int main()
{
  // A wave in the plane z = 0 over the knots 0 .. 4.
  TColgp_Array1OfPnt aPoles(1, 7);
  for (int i = 1; i <= 7; ++i)
    aPoles(i) = gp_Pnt(i - 1.0, (i % 2 == 0) ? 1.5 : -0.5, 0.0);
  TColStd_Array1OfReal    aKnots(1, 5);
  TColStd_Array1OfInteger aMults(1, 5);
  for (int i = 1; i <= 5; ++i)
  {
    aKnots(i) = i - 1.0;
    aMults(i) = (i == 1 || i == 5) ? 4 : 1;
  }
  const GeomAdaptor_Curve aCurve(new Geom_BSplineCurve(aPoles, aKnots, aMults, 3));

  const gp_Pnt        aPoint(2.7, 2.0, 0.5);
  const Extrema_ExtPC anExtrema(aPoint, aCurve, 1.0e-10);
  if (!anExtrema.IsDone() || anExtrema.NbExt() == 0)
  {
    std::cout << "no extremum found\n";
    return 1;
  }

  std::cout << std::fixed << std::setprecision(6);
  std::cout << "point (" << aPoint.X() << ", " << aPoint.Y() << ", " << aPoint.Z() << ")\n";
  int aBest = 1;
  for (int i = 2; i <= anExtrema.NbExt(); ++i)
    if (anExtrema.SquareDistance(i) < anExtrema.SquareDistance(aBest))
      aBest = i;
  std::cout << anExtrema.NbExt() << " extrema of the distance found\n";

  // The ends of the curve may be nearer than any interior extremum.
  double aD1, aD2;
  gp_Pnt aP1, aP2;
  anExtrema.TrimmedSquareDistances(aD1, aD2, aP1, aP2);
  double aParam = anExtrema.Point(aBest).Parameter();
  gp_Pnt aNearest = anExtrema.Point(aBest).Value();
  double aSqDist  = anExtrema.SquareDistance(aBest);
  if (aD1 < aSqDist)
  {
    aParam = aCurve.FirstParameter(), aNearest = aP1, aSqDist = aD1;
  }
  if (aD2 < aSqDist)
  {
    aParam = aCurve.LastParameter(), aNearest = aP2, aSqDist = aD2;
  }
  std::cout << "nearest point (" << aNearest.X() << ", " << aNearest.Y() << ", " << aNearest.Z()
            << ") at u = " << aParam << ", distance " << std::sqrt(aSqDist) << "\n";
  return 0;
}
