// Projects a cubic B-spline curve winding near a cylinder onto the cylinder
// and prints the 2D parameter curve (its poles and knots) and the largest
// distance between the surface points of the 2D curve and the feet of the
// normals from the 3D curve.
#include <GeomProjLib.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColgp_Array1OfPnt.hxx>

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <iostream>

int main()
{
  const double                           aRadius = 2.0;
  const Handle(Geom_CylindricalSurface) aCylinder = new Geom_CylindricalSurface(gp_Ax3(), aRadius);

  // Eight poles around the axis, at distances 1.8 to 2.3, climbing.
  const int          aNbPoles = 8;
  TColgp_Array1OfPnt aPoles(1, aNbPoles);
  for (int i = 1; i <= aNbPoles; ++i)
  {
    const double a = 0.9 * (i - 1), r = 2.0 + 0.25 * std::sin(1.7 * i);
    aPoles(i)      = gp_Pnt(r * std::cos(a), r * std::sin(a), 0.4 * (i - 1));
  }
  TColStd_Array1OfReal    aKnots(1, aNbPoles - 2);
  TColStd_Array1OfInteger aMults(1, aNbPoles - 2);
  for (int i = 1; i <= aNbPoles - 2; ++i)
  {
    aKnots(i) = i - 1.0;
    aMults(i) = (i == 1 || i == aNbPoles - 2) ? 4 : 1;
  }
  const Handle(Geom_BSplineCurve) aCurve = new Geom_BSplineCurve(aPoles, aKnots, aMults, 3);

  double                     aTol  = 1.0e-6;
  const Handle(Geom2d_Curve) aC2d  = GeomProjLib::Curve2d(aCurve, aCurve->FirstParameter(), aCurve->LastParameter(),
                                                          aCylinder, aTol);
  const Handle(Geom2d_BSplineCurve) aB = Handle(Geom2d_BSplineCurve)::DownCast(aC2d);
  if (aB.IsNull())
  {
    std::cout << "no 2D B-spline curve\n";
    return 1;
  }

  std::cout << std::fixed << std::setprecision(6);
  std::cout << "2D curve: degree " << aB->Degree() << ", " << aB->NbPoles() << " poles, " << aB->NbKnots()
            << " knots, range [" << aB->FirstParameter() << ", " << aB->LastParameter() << "]\n";
  for (int i = 1; i <= aB->NbPoles(); ++i)
    std::cout << "  pole " << std::setw(3) << i << "  (" << aB->Pole(i).X() << ", " << aB->Pole(i).Y() << ")\n";
  for (int i = 1; i <= aB->NbKnots(); ++i)
    std::cout << "  knot " << std::setw(3) << i << "  " << aB->Knot(i) << " x" << aB->Multiplicity(i) << "\n";

  // The foot of the normal from P onto the cylinder about Z.
  double aMaxDist = 0.0;
  for (int i = 0; i <= 1000; ++i)
  {
    const double   t   = aCurve->FirstParameter() + (aCurve->LastParameter() - aCurve->FirstParameter()) * i / 1000.0;
    const gp_Pnt   aP  = aCurve->Value(t);
    const double   a   = std::atan2(aP.Y(), aP.X());
    const gp_Pnt   aFoot(aRadius * std::cos(a), aRadius * std::sin(a), aP.Z());
    const gp_Pnt2d aUV = aB->Value(t);
    aMaxDist           = std::max(aMaxDist, aCylinder->Value(aUV.X(), aUV.Y()).Distance(aFoot));
  }
  std::cout << std::scientific << std::setprecision(3);
  std::cout << "tolerance reached " << aTol << "\n";
  std::cout << "maximum distance " << aMaxDist << "\n";
  return aMaxDist < 1.0e-4 ? 0 : 1;
}
