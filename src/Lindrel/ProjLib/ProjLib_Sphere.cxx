/*
 * Turns a circle on a sphere into a 2D line by reading the circle's X and Y directions in the
 * sphere's frame. Init stores the sphere and clears the state, Project(gp_Circ) then tries the
 * meridian and the parallel case, and SetInBounds adjusts the stored line afterwards. The other
 * curve kinds go to the base class.
 */
#include <ProjLib_Sphere.hxx>

#include <ElCLib.hxx>
#include <Precision.hxx>
#include <StdFail_NotDone.hxx>
#include <gp.hxx>
#include <gp_Trsf2d.hxx>
#include <gp_Vec2d.hxx>

#include <algorithm>
#include <cmath>

namespace
{
// Sphere parameters of the point of the unit sphere in direction theW.
gp_Pnt2d directionParameters(const gp_Ax3& thePos, const gp_Dir& theW)
{
  const Standard_Real aX = theW.Dot(thePos.XDirection()), aY = theW.Dot(thePos.YDirection());
  // Rounding can push the dot product of two unit vectors just past 1, where asin would give NaN.
  const Standard_Real aZ  = std::clamp(theW.Dot(thePos.Direction()), -1.0, 1.0);
  const Standard_Real aPC = Precision::PConfusion();
  // At a pole both components are near zero and atan2 would return an angle made of rounding
  // noise, so U is set to 0 and the caller has to supply a meaningful one.
  const Standard_Real aU =
    std::fabs(aX) > aPC || std::fabs(aY) > aPC ? ElCLib::InPeriod(std::atan2(aY, aX), 0.0, 2.0 * M_PI) : 0.0;
  return gp_Pnt2d(aU, std::asin(aZ));
}
} // namespace

ProjLib_Sphere::ProjLib_Sphere() = default;

ProjLib_Sphere::ProjLib_Sphere(const gp_Sphere& Sp)
{
  Init(Sp);
}

ProjLib_Sphere::ProjLib_Sphere(const gp_Sphere& Sp, const gp_Circ& C)
{
  Init(Sp);
  Project(C);
}

void ProjLib_Sphere::Init(const gp_Sphere& Sp)
{
  // Project(gp_Circ) clears nothing itself, so this reset is what drops the result of an earlier
  // circle.
  reset();
  mySphere = Sp;
}

void ProjLib_Sphere::Project(const gp_Circ& C)
{
  const gp_Ax3&       aPos = mySphere.Position();
  const gp_Dir&       aZ   = aPos.Direction();
  const gp_Dir&       aXc  = C.Position().XDirection();
  const gp_Dir&       aYc  = C.Position().YDirection();
  const Standard_Real aTol = Precision::Confusion();
  const Standard_Real aPC  = Precision::PConfusion();

  if (C.Position().Direction().IsNormal(aZ, aTol) && C.Location().Distance(aPos.Location()) <= aTol)
  {
    // The two directions are a quarter turn apart on the meridian. If the first is at a pole its U
    // is arbitrary, and the U of the second is taken.
    gp_Pnt2d aP1 = directionParameters(aPos, aXc), aP2 = directionParameters(aPos, aYc);
    if (std::fabs(aP1.Y() - M_PI / 2.0) < aPC || std::fabs(aP1.Y() + M_PI / 2.0) < aPC)
      aP1.SetX(aP2.X());
    else if (std::fabs(std::fabs(aP1.X() - aP2.X()) - M_PI) < aPC)
    {
      // The Y direction lies on the other half-meridian: reach it over the pole.
      aP2.SetX(aP1.X());
      // V is continued past the pole so that the line stays straight: with X at V = pi/4 and Y at
      // V = pi/4 on the opposite half, Y becomes 3 pi/4 and the line runs upward.
      aP2.SetY(aP2.Y() < 0.0 ? -M_PI - aP2.Y() : M_PI - aP2.Y());
    }
    else
      aP2.SetX(aP1.X());
    setLine(gp_Lin2d(aP1, gp_Dir2d(gp_Vec2d(aP1, aP2))));
    return;
  }
  if (aXc.IsNormal(aZ, aTol) && aYc.IsNormal(aZ, aTol))
  {
    // X cross Y, unlike the main direction, follows the sense of growing U in a left-handed frame
    // too.
    const gp_Dir  aRef = aPos.XDirection().Crossed(aPos.YDirection());
    Standard_Real aU0  = aPos.XDirection().AngleWithRef(aXc, aRef);
    if (aU0 < 0.0)
      aU0 += 2.0 * M_PI;
    // Height of the circle's plane over the radius is sin(V): a height of 1 on a sphere of radius
    // 2 gives V = pi/6.
    const Standard_Real aH =
      (C.Location().XYZ() - aPos.Location().XYZ()).Dot(aZ.XYZ()) / mySphere.Radius();
    const Standard_Real aV0 = std::asin(std::clamp(aH, -1.0, 1.0));
    setLine(gp_Lin2d(gp_Pnt2d(aU0, aV0), gp_Dir2d(C.Position().Direction().Dot(aRef), 0.0)));
  }
}

void ProjLib_Sphere::Project(const gp_Lin& L)
{
  ProjLib_Projector::Project(L);
}

void ProjLib_Sphere::Project(const gp_Elips& E)
{
  ProjLib_Projector::Project(E);
}

void ProjLib_Sphere::Project(const gp_Parab& P)
{
  ProjLib_Projector::Project(P);
}

void ProjLib_Sphere::Project(const gp_Hypr& H)
{
  ProjLib_Projector::Project(H);
}

void ProjLib_Sphere::SetInBounds(const Standard_Real U)
{
  if (!isDone)
    StdFail_NotDone::Raise("ProjLib_Sphere:SetInBounds");

  const Standard_Real aV = ElCLib::LineValue(U, myLin.Position()).Y();
  myLin.Translate(gp_Vec2d(0.0, ElCLib::InPeriod(aV, -M_PI, M_PI) - aV));

  const gp_Pnt2d      aP    = ElCLib::LineValue(U, myLin.Position());
  const gp_Dir2d&     aD    = myLin.Direction();
  const Standard_Real aTol  = 1.e-7;
  // Angle to the +V direction: 0 for a rising line, pi for a falling one, pi/2 for a parallel.
  // Exactly on a pole it tells a line that is about to cross from one that is leaving.
  const Standard_Real anUp  = std::fabs(aD.Angle(gp::DY2d()));
  Standard_Real       aPole = 0.0;
  if (aP.Y() - M_PI / 2.0 > aTol || (std::fabs(aP.Y() - M_PI / 2.0) < aTol && anUp <= aTol))
    aPole = M_PI / 2.0;
  else if (aP.Y() + M_PI / 2.0 < -aTol || (std::fabs(aP.Y() + M_PI / 2.0) < aTol && anUp >= M_PI - aTol))
    aPole = -M_PI / 2.0;
  else
    return;

  // Reflecting in the pole's V and adding pi to U names the same points of the sphere: (0, 3 pi/4)
  // becomes (pi, pi/4), and a rising line now falls.
  gp_Trsf2d aMirror;
  aMirror.SetMirror(gp_Ax2d(gp_Pnt2d(0.0, aPole), gp::DX2d()));
  myLin.Transform(aMirror);
  myLin.Translate(gp_Vec2d(M_PI, 0.0));
  const Standard_Real aU = ElCLib::LineValue(U, myLin.Position()).X();
  myLin.Translate(gp_Vec2d(ElCLib::InPeriod(aU, 0.0, 2.0 * M_PI) - aU, 0.0));
}
