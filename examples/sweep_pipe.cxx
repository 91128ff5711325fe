// Sweeps a circle of radius 0.2 along a cubic B-spline path with the pipe
// front, prints the surface's degrees and size, and measures how far it is
// from the exact tube: every point of the tube lies at the radius from the
// path point of its V parameter, in the plane normal to the path there.
#include <GeomFill_Pipe.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Standard_Failure.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>

#include <algorithm>
#include <cmath>
#include <iostream>

namespace
{
// A wavy path of 12 poles, clamped at both ends.
Handle(Geom_BSplineCurve) wavyPath()
{
  const int               NbPoles = 12, NbKnots = NbPoles - 2;
  TColgp_Array1OfPnt      P(1, NbPoles);
  TColStd_Array1OfReal    K(1, NbKnots);
  TColStd_Array1OfInteger M(1, NbKnots);
  for (int i = 1; i <= NbPoles; ++i)
    P(i) = gp_Pnt(i, std::sin(0.6 * i), 0.5 * std::cos(0.4 * i));
  for (int i = 1; i <= NbKnots; ++i)
  {
    K(i) = i - 1;
    M(i) = 1;
  }
  M(1) = M(NbKnots) = 4;
  return new Geom_BSplineCurve(P, K, M, 3);
}
} // namespace

int main()
{
  const double              aRadius = 0.2;
  Handle(Geom_BSplineCurve) aPath   = wavyPath();
  try
  {
    GeomFill_Pipe aPipe(aPath, aRadius);
    // Tolerance 1e-4, continuity C1, degree at most 11; the path turns
    // quickly, so more than the default 30 segments are allowed.
    aPipe.Perform(1e-4, false, GeomAbs_C1, 11, 100);
    Handle(Geom_BSplineSurface) aSurface = Handle(Geom_BSplineSurface)::DownCast(aPipe.Surface());
    if (aSurface.IsNull())
    {
      std::cout << "the pipe is not a B-spline surface\n";
      return 1;
    }
    std::cout << "pipe of radius " << aRadius << " along a path of " << aPath->NbPoles() << " poles\n";
    std::cout << "  degrees U " << aSurface->UDegree() << ", V " << aSurface->VDegree() << "\n";
    std::cout << "  poles " << aSurface->NbUPoles() << " x " << aSurface->NbVPoles() << ", rational "
              << (aSurface->IsURational() || aSurface->IsVRational() ? "yes" : "no") << "\n";
    std::cout << "  reported error " << aPipe.ErrorOnSurface() << "\n";

    double u1, u2, v1, v2;
    aSurface->Bounds(u1, u2, v1, v2);
    double aRadial = 0., aNormal = 0.;
    for (int i = 0; i <= 60; ++i)
      for (int j = 0; j <= 200; ++j)
      {
        const double u = u1 + (u2 - u1) * i / 60., v = v1 + (v2 - v1) * j / 200.;
        gp_Pnt       C;
        gp_Vec       T;
        aPath->D1(v, C, T);
        const gp_Vec R(C, aSurface->Value(u, v));
        aRadial = std::max(aRadial, std::abs(R.Magnitude() - aRadius));
        aNormal = std::max(aNormal, std::abs(R.Dot(T)) / T.Magnitude());
      }
    std::cout << "  deviation from the exact tube: radial " << aRadial << ", along the path " << aNormal << "\n";
    return aRadial < 1e-3 && aNormal < 1e-3 ? 0 : 1;
  }
  catch (const Standard_Failure& e)
  {
    std::cout << "the pipe failed: " << e.GetMessageString() << "\n";
    return 1;
  }
}
