// Intersects a cylinder with a wavy bicubic B-spline surface and prints the
// intersection curves: their number, their kind and degree, and how far
// each stays from the two surfaces (sampled), with the tolerances the
// intersection reports.
#include <GeomAPI_ProjectPointOnSurf.hxx>
#include <GeomInt_IntSS.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <gp_Ax3.hxx>

#include <algorithm>
#include <cmath>
#include <iostream>

namespace
{
// Bicubic surface over [-2, 2]^2 through poles on z = 0.3 sin(x) cos(y).
Handle(Geom_BSplineSurface) wavySurface()
{
  const int          n = 8;
  TColgp_Array2OfPnt aPoles(1, n, 1, n);
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j)
    {
      const double x = -2.0 + 4.0 * (i - 1) / (n - 1), y = -2.0 + 4.0 * (j - 1) / (n - 1);
      aPoles(i, j)   = gp_Pnt(x, y, 0.3 * std::sin(x) * std::cos(y));
    }
  TColStd_Array1OfReal    aKnots(1, n - 2);
  TColStd_Array1OfInteger aMults(1, n - 2);
  for (int k = 1; k <= n - 2; ++k)
  {
    aKnots(k) = k - 1;
    aMults(k) = 1;
  }
  aMults(1) = aMults(n - 2) = 4;
  return new Geom_BSplineSurface(aPoles, aKnots, aKnots, aMults, aMults, 3, 3);
}

double distanceTo(const gp_Pnt& theP, const Handle(Geom_Surface)& theS)
{
  GeomAPI_ProjectPointOnSurf aProj(theP, theS);
  return aProj.NbPoints() > 0 ? aProj.LowerDistance() : 1e100;
}
} // namespace

int main()
{
  // The cylinder of radius 1 around the Z axis, cut at z = -1 and z = 1.
  const Handle(Geom_Surface) aCylinder = new Geom_RectangularTrimmedSurface(
      new Geom_CylindricalSurface(gp_Ax3(gp::Origin(), gp::DZ(), gp::DX()), 1.0), 0.0, 2 * M_PI, -1.0, 1.0);
  const Handle(Geom_Surface) aSpline = wavySurface();

  GeomInt_IntSS anInter(aCylinder, aSpline, 1e-7, Standard_True, Standard_True, Standard_True);
  if (!anInter.IsDone())
  {
    std::cout << "intersection failed\n";
    return 1;
  }
  std::cout << "curves: " << anInter.NbLines() << "\n";
  double aMaxAll = 0.0;
  for (int i = 1; i <= anInter.NbLines(); ++i)
  {
    const Handle(Geom_Curve)&       aC  = anInter.Line(i);
    const Handle(Geom_BSplineCurve) aBS = Handle(Geom_BSplineCurve)::DownCast(aC);
    double                          aMax = 0.0;
    const double                    f = aC->FirstParameter(), l = aC->LastParameter();
    for (int k = 0; k <= 100; ++k)
    {
      const gp_Pnt aP = aC->Value(f + (l - f) * k / 100.0);
      aMax            = std::max({aMax, distanceTo(aP, aCylinder), distanceTo(aP, aSpline)});
    }
    aMaxAll = std::max(aMaxAll, aMax);
    std::cout << "  curve " << i << ": " << aC->DynamicType()->Name();
    if (!aBS.IsNull())
      std::cout << ", degree " << aBS->Degree() << ", " << aBS->NbPoles() << " poles";
    std::cout << ", parameter curves " << (anInter.HasLineOnS1(i) ? "yes" : "no") << "/"
              << (anInter.HasLineOnS2(i) ? "yes" : "no") << ", deviation " << aMax << "\n";
  }
  std::cout << "maximum deviation: " << aMaxAll << "\n";
  std::cout << "reported tolerances: 3D " << anInter.TolReached3d() << ", 2D " << anInter.TolReached2d() << "\n";
  return anInter.NbLines() > 0 ? 0 : 1;
}
