/*
 * Turns a line or a circle on a cylinder into a 2D line, measuring U around the axis and V along
 * it from the cylinder's origin. The radius is never read. Init has to store the cylinder before
 * Project uses its position, as the constructors do.
 */
#include <ProjLib_Cylinder.hxx>

#include <Precision.hxx>

#include <cmath>

ProjLib_Cylinder::ProjLib_Cylinder() = default;

ProjLib_Cylinder::ProjLib_Cylinder(const gp_Cylinder& Cyl)
{
  Init(Cyl);
}

ProjLib_Cylinder::ProjLib_Cylinder(const gp_Cylinder& Cyl, const gp_Lin& L)
{
  Init(Cyl);
  Project(L);
}

ProjLib_Cylinder::ProjLib_Cylinder(const gp_Cylinder& Cyl, const gp_Circ& C)
{
  Init(Cyl);
  Project(C);
}

ProjLib_Cylinder::ProjLib_Cylinder(const gp_Cylinder& Cyl, const gp_Elips& E)
{
  Init(Cyl);
  Project(E);
}

void ProjLib_Cylinder::Init(const gp_Cylinder& Cyl)
{
  reset();
  myCylinder = Cyl;
}

void ProjLib_Cylinder::Project(const gp_Lin& L)
{
  const gp_Ax3&       aPos = myCylinder.Position();
  const gp_XYZ        aW   = L.Location().XYZ() - aPos.Location().XYZ();
  const Standard_Real aX = aW.Dot(aPos.XDirection().XYZ()), aY = aW.Dot(aPos.YDirection().XYZ());
  const Standard_Real aPC = Precision::PConfusion();
  // Only the line's origin gives U; one within PConfusion of the axis in both coordinates has no
  // usable angle and takes 0. For aX = 0, aY = -2, atan2 gives -pi/2, moved to 3 pi/2 below.
  Standard_Real       aU0 = std::fabs(aX) > aPC || std::fabs(aY) > aPC ? std::atan2(aY, aX) : 0.0;
  if (aU0 < 0.0)
    aU0 += 2.0 * M_PI;
  const Standard_Real aV0 = aW.Dot(aPos.Direction().XYZ());
  setLine(gp_Lin2d(gp_Pnt2d(aU0, aV0), gp_Dir2d(0.0, L.Direction().Dot(aPos.Direction()) > 0.0 ? 1.0 : -1.0)));
}

void ProjLib_Cylinder::Project(const gp_Circ& C)
{
  const gp_Ax3&       aPos = myCylinder.Position();
  const gp_Dir        aRef = aPos.XDirection().Crossed(aPos.YDirection());
  // U grows about X ^ Y, which is opposite to the axis direction in a left-handed frame, so the
  // angle and the sense below are both taken about aRef.
  const Standard_Real aU0  = aPos.XDirection().AngleWithRef(C.XAxis().Direction(), aRef);
  const Standard_Real aV0  = (C.Location().XYZ() - aPos.Location().XYZ()).Dot(aPos.Direction().XYZ());
  const Standard_Real aSense = aRef.Dot(C.Position().Direction());
  setLine(gp_Lin2d(gp_Pnt2d(aU0, aV0), gp_Dir2d(aSense > 0.0 ? 1.0 : -1.0, 0.0)));
}

void ProjLib_Cylinder::Project(const gp_Elips& E)
{
  ProjLib_Projector::Project(E);
}

void ProjLib_Cylinder::Project(const gp_Parab& P)
{
  ProjLib_Projector::Project(P);
}

void ProjLib_Cylinder::Project(const gp_Hypr& H)
{
  ProjLib_Projector::Project(H);
}
