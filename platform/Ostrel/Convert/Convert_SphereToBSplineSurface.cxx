/*
 * Picks two unit arcs, one around the axis and one along the meridian, and passes them to the
 * inherited sweep and circle. The meridian takes 0.0 where a torus gives its major radius. A bad
 * range raises while the arcs are built, before sweep is entered.
 */
#include <Convert_SphereToBSplineSurface.hxx>

#include <Convert_UnitArc.hxx>

#include <cmath>

Convert_SphereToBSplineSurface::Convert_SphereToBSplineSurface(const gp_Sphere& theSphere)
{
  // The meridian spans pi, and pi / (2 pi / 3) = 1.5 rounds up to two quadratic spans, hence five
  // poles with clamped ends.
  sweep(theSphere.Position(), Convert_UnitArc::PeriodicCircle(),
        circle(Convert_UnitArc(Convert_TgtThetaOver2, -M_PI / 2.0, M_PI / 2.0), 0.0, theSphere.Radius()));
}

Convert_SphereToBSplineSurface::Convert_SphereToBSplineSurface(const gp_Sphere& theSphere, const Standard_Real theParam1,
                                                               const Standard_Real    theParam2,
                                                               const Standard_Boolean theUTrim)
{
  if (theUTrim)
    sweep(theSphere.Position(), Convert_UnitArc(Convert_TgtThetaOver2, theParam1, theParam2),
          circle(Convert_UnitArc(Convert_TgtThetaOver2, -M_PI / 2.0, M_PI / 2.0), 0.0, theSphere.Radius()));
  else
    sweep(theSphere.Position(), Convert_UnitArc::PeriodicCircle(),
          circle(Convert_UnitArc(Convert_TgtThetaOver2, theParam1, theParam2), 0.0, theSphere.Radius()));
}

Convert_SphereToBSplineSurface::Convert_SphereToBSplineSurface(const gp_Sphere& theSphere, const Standard_Real theU1,
                                                               const Standard_Real theU2, const Standard_Real theV1,
                                                               const Standard_Real theV2)
{
  // Both arcs are clamped here, so even a U range of 2 pi gives seven poles, not the six of
  // PeriodicCircle.
  sweep(theSphere.Position(), Convert_UnitArc(Convert_TgtThetaOver2, theU1, theU2),
        circle(Convert_UnitArc(Convert_TgtThetaOver2, theV1, theV2), 0.0, theSphere.Radius()));
}
