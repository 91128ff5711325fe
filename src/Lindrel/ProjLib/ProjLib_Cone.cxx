/*
 * Turns a line or a circle on a cone into a 2D line, reading U and V from its position and
 * direction in the cone's frame. Init stores the cone that Project reads, so it has to come first,
 * as in the constructors. The other conics go to the base class.
 */
#include <ProjLib_Cone.hxx>

#include <ElSLib.hxx>
#include <Precision.hxx>
#include <gp.hxx>
#include <gp_Trsf.hxx>

#include <cmath>

ProjLib_Cone::ProjLib_Cone() = default;

ProjLib_Cone::ProjLib_Cone(const gp_Cone& Co)
{
  Init(Co);
}

ProjLib_Cone::ProjLib_Cone(const gp_Cone& Co, const gp_Lin& L)
{
  Init(Co);
  Project(L);
}

ProjLib_Cone::ProjLib_Cone(const gp_Cone& Co, const gp_Circ& C)
{
  Init(Co);
  Project(C);
}

void ProjLib_Cone::Init(const gp_Cone& Co)
{
  reset();
  myCone = Co;
}

void ProjLib_Cone::Project(const gp_Lin& L)
{
  const gp_Ax3&       aPos    = myCone.Position();
  const Standard_Real anAngle = myCone.SemiAngle();
  const Standard_Real aV0 =
    (L.Location().XYZ() - aPos.Location().XYZ()).Dot(aPos.Direction().XYZ()) / std::cos(anAngle);

  // The line's direction in a direct frame on X ^ Y, turned upward and
  // flattened onto the plane of X and Y.
  const gp_Dir aRef = aPos.XDirection().Crossed(aPos.YDirection());
  gp_Trsf      aT;
  aT.SetTransformation(gp_Ax3(aPos.Location(), aRef, aPos.XDirection()));
  gp_XYZ aD = L.Direction().Transformed(aT).XYZ();
  // A line and its reverse share one U, so a downward one is flipped; its sense comes back below
  // as the sign of the V direction.
  if (aD.Z() < 0.0)
    aD.Reverse();
  aD.SetZ(0.0);
  Standard_Real aU0 = gp::DX().AngleWithRef(gp_Dir(aD), gp::DZ());

  const Standard_Real aS1 = aRef.Angle(aPos.Direction()) <= Precision::Angular() ? 1.0 : -1.0;
  const Standard_Real aS2 = anAngle > 0.0 ? 1.0 : -1.0;
  // Climbing along X ^ Y leads away from the axis for a direct frame and a positive angle. If just
  // one of these is reversed it leads inward, and U is half a turn away; if both are, the effects
  // cancel.
  if (aS1 * aS2 < 0.0)
    aU0 -= M_PI;
  if (aU0 < 0.0)
    aU0 += 2.0 * M_PI;

  gp_Pnt aP;
  gp_Vec aD1U, aD1V;
  ElSLib::ConeD1(aU0, aV0, aPos, myCone.RefRadius(), anAngle, aP, aD1U, aD1V);
  const Standard_Real aGap = gp_Dir(aD1V).Angle(L.Direction());
  if (aGap <= Precision::Angular() || M_PI - aGap <= Precision::Angular())
    setLine(gp_Lin2d(gp_Pnt2d(aU0, aV0), gp_Dir2d(0.0, L.Direction().Dot(aPos.Direction()) > 0.0 ? 1.0 : -1.0)));
}

void ProjLib_Cone::Project(const gp_Circ& C)
{
  const gp_Ax3&       aPos = myCone.Position();
  const gp_Dir&       aXc  = C.Position().XDirection();
  const Standard_Real aX = aPos.XDirection().Dot(aXc), aY = aPos.YDirection().Dot(aXc);
  const Standard_Real aZ = (C.Location().XYZ() - aPos.Location().XYZ()).Dot(aPos.Direction().XYZ());
  Standard_Real       aU0 = 0.0;
  // The signed radius at height aZ is RefRadius + aZ tan(angle); when negative, U points opposite
  // to the circle's X direction. With radius 1, 45 degrees and aZ = -3 it is -2, so a circle
  // starting along the cone's X gets U = pi.
  if (aX != 0.0 || aY != 0.0)
    aU0 = -myCone.RefRadius() > aZ * std::tan(myCone.SemiAngle()) ? std::atan2(-aY, -aX) : std::atan2(aY, aX);
  if (aU0 < 0.0)
    aU0 += 2.0 * M_PI;
  const Standard_Real aV0    = aZ / std::cos(myCone.SemiAngle());
  const Standard_Real aSense = aPos.XDirection().Crossed(aPos.YDirection()).Dot(C.Position().Direction());
  setLine(gp_Lin2d(gp_Pnt2d(aU0, aV0), gp_Dir2d(aSense > 0.0 ? 1.0 : -1.0, 0.0)));
}

void ProjLib_Cone::Project(const gp_Elips& E)
{
  ProjLib_Projector::Project(E);
}

void ProjLib_Cone::Project(const gp_Parab& P)
{
  ProjLib_Projector::Project(P);
}

void ProjLib_Cone::Project(const gp_Hypr& H)
{
  ProjLib_Projector::Project(H);
}
