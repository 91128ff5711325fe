// The geometric API in a few calls: a B-spline curve interpolated through
// points and another fitted to them, a point projected on the curve and on
// a sphere, and a line intersected with the sphere.  Prints the results and
// fails when one of them is not what geometry says.
#include <GeomAPI_IntCS.hxx>
#include <GeomAPI_Interpolate.hxx>
#include <GeomAPI_PointsToBSpline.hxx>
#include <GeomAPI_ProjectPointOnCurve.hxx>
#include <GeomAPI_ProjectPointOnSurf.hxx>
#include <Geom_Line.hxx>
#include <Geom_SphericalSurface.hxx>
#include <gp_Ax3.hxx>

#include <cmath>
#include <iostream>

int main()
{
  // Points on a quarter of the unit circle.
  const int                   aNb     = 9;
  Handle(TColgp_HArray1OfPnt) aPoints = new TColgp_HArray1OfPnt(1, aNb);
  for (int i = 1; i <= aNb; ++i)
  {
    const double t = 0.5 * M_PI * (i - 1) / (aNb - 1);
    aPoints->SetValue(i, gp_Pnt(std::cos(t), std::sin(t), 0.0));
  }

  GeomAPI_Interpolate anInterpolation(aPoints, Standard_False, 1.0e-7);
  anInterpolation.Perform();
  const Handle(Geom_BSplineCurve)& aCurve = anInterpolation.Curve();
  std::cout << "interpolated:  degree " << aCurve->Degree() << ", " << aCurve->NbPoles() << " poles\n";

  GeomAPI_PointsToBSpline          aFit(aPoints->Array1(), 3, 8, GeomAbs_C2, 1.0e-4);
  const Handle(Geom_BSplineCurve)& aFitted = aFit.Curve();
  std::cout << "fitted:        degree " << aFitted->Degree() << ", " << aFitted->NbPoles() << " poles\n";

  // (2, 2, 0) is nearest to the circle at 45 degrees, at 2 sqrt(2) - 1.
  const gp_Pnt                P(2.0, 2.0, 0.0);
  GeomAPI_ProjectPointOnCurve anOnCurve(P, aCurve);
  const gp_Pnt                aFoot = anOnCurve.NearestPoint();
  std::cout << "on the curve:  (" << aFoot.X() << ", " << aFoot.Y() << ", " << aFoot.Z() << ") at "
            << anOnCurve.LowerDistance() << "\n";

  const Handle(Geom_Surface) aSphere = new Geom_SphericalSurface(gp_Ax3(), 1.0);
  GeomAPI_ProjectPointOnSurf anOnSphere(gp_Pnt(0.0, 0.0, 3.0), aSphere);
  std::cout << "on the sphere: distance " << anOnSphere.LowerDistance() << "\n";

  GeomAPI_IntCS anIntersection(new Geom_Line(gp_Pnt(-2.0, 0.5, 0.0), gp_Dir(1.0, 0.0, 0.0)), aSphere);
  std::cout << "line x sphere: " << anIntersection.NbPoints() << " points\n";
  for (int i = 1; i <= anIntersection.NbPoints(); ++i)
  {
    const gp_Pnt& Q = anIntersection.Point(i);
    std::cout << "  (" << Q.X() << ", " << Q.Y() << ", " << Q.Z() << ")\n";
  }

  const bool anOk = std::abs(anOnCurve.LowerDistance() - (2.0 * std::sqrt(2.0) - 1.0)) < 1.0e-4
                    && std::abs(anOnSphere.LowerDistance() - 2.0) < 1.0e-9 && anIntersection.NbPoints() == 2;
  return anOk ? 0 : 1;
}
