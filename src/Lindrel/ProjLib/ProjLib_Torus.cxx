/*
 * Maps a circle on a torus to a 2D line, working from the circle's centre, axis and directions in
 * the torus's frame. Project(gp_Circ) first separates meridians from parallels, then finds a start
 * point and a sense along U or V, and stores both through setLine. Init must supply the torus
 * beforehand.
 */
#include <ProjLib_Torus.hxx>

#include <Precision.hxx>
#include <gp_VectorWithNullMagnitude.hxx>

#include <cmath>

namespace
{
gp_Dir unit(const gp_XYZ& theV)
{
  if (theV.Modulus() <= gp::Resolution())
    gp_VectorWithNullMagnitude::Raise(" ");
  return gp_Dir(theV);
}

// Angle in [0, 2 pi) from theFrom to theTo about theRef.
Standard_Real positiveAngle(const gp_XYZ& theFrom, const gp_XYZ& theTo, const gp_XYZ& theRef)
{
  // AngleWithRef answers in (-pi, pi], so -pi/2 becomes 3 pi/2.
  const Standard_Real anA = unit(theFrom).AngleWithRef(unit(theTo), unit(theRef));
  return anA < 0.0 ? anA + 2.0 * M_PI : anA;
}

// Angle of a direction about the torus's axis, in (-pi, pi].
Standard_Real torusAngle(const gp_Ax3& thePos, const gp_Dir& theD)
{
  const Standard_Real aX = theD.Dot(thePos.XDirection()), aY = theD.Dot(thePos.YDirection());
  const Standard_Real aPC = Precision::PConfusion();
  return std::fabs(aX) > aPC || std::fabs(aY) > aPC ? std::atan2(aY, aX) : 0.0;
}
} // namespace

ProjLib_Torus::ProjLib_Torus() = default;

ProjLib_Torus::ProjLib_Torus(const gp_Torus& To)
{
  Init(To);
}

ProjLib_Torus::ProjLib_Torus(const gp_Torus& To, const gp_Circ& C)
{
  Init(To);
  Project(C);
}

void ProjLib_Torus::Init(const gp_Torus& To)
{
  reset();
  myTorus = To;
}

void ProjLib_Torus::Project(const gp_Circ& C)
{
  const gp_Ax3& aPos = myTorus.Position();
  const gp_XYZ& aZ   = aPos.Direction().XYZ();
  const gp_XYZ  aW   = C.Location().XYZ() - aPos.Location().XYZ();
  const gp_Dir& aXc  = C.Position().XDirection();
  myType             = GeomAbs_Line;

  if (aW.Modulus() >= Precision::Confusion()
      && !C.Position().Direction().IsParallel(aPos.Direction(), Precision::Angular()))
  {
    const gp_XYZ        aRef = aPos.XDirection().XYZ().Crossed(aPos.YDirection().XYZ());
    const Standard_Real aU0  = positiveAngle(aPos.XDirection().XYZ(), aW, aRef);
    // About this vector a turn leads from the outward direction to the torus's axis direction,
    // which is how V grows. For a centre on +X and axis +Z, a circle whose X direction is +Z
    // starts at V = pi/2.
    const gp_XYZ        aWZ  = aW.Crossed(aZ);
    const Standard_Real aV0  = positiveAngle(aW, aXc.XYZ(), aWZ);
    const Standard_Real aDV  = aWZ.Dot(C.Position().Direction().XYZ()) < 0.0 ? -1.0 : 1.0;
    setLine(gp_Lin2d(gp_Pnt2d(aU0, aV0), gp_Dir2d(0.0, aDV)));
    return;
  }

  Standard_Real       aU1 = torusAngle(aPos, aXc);
  const Standard_Real aU2 = torusAngle(aPos, C.Position().YDirection());
  const Standard_Real aS  = aW.Dot(aZ) / myTorus.MinorRadius();
  Standard_Real       aV0 = aS > 1.0 ? M_PI / 2.0 : (aS < -1.0 ? -M_PI / 2.0 : std::asin(aS));
  // asin covers the outer half of the tube only. With radii 10 and 2 and height 1 it gives pi/6,
  // and a circle of radius below 10 gets 5 pi/6 instead. The inner values already lie in [pi/2, 3
  // pi/2] and need no shift.
  if (myTorus.MajorRadius() > C.Radius())
    aV0 = M_PI - aV0;
  else if (aV0 < 0.0)
    aV0 += 2.0 * M_PI;
  // The angles differ by a quarter turn unless they straddle pi: 3 pi/4 and -3 pi/4 differ by -3
  // pi/2, though the circle advances in +U, hence the reversal. Moving aU1 into [0, 2 pi) before
  // this comparison would spoil it.
  gp_Dir2d aD(aU2 - aU1, 0.0);
  if (std::fabs(aU1 - aU2) > M_PI)
    aD.Reverse();
  if (aU1 < 0.0)
    aU1 += 2.0 * M_PI;
  setLine(gp_Lin2d(gp_Pnt2d(aU1, aV0), aD));
}

void ProjLib_Torus::Project(const gp_Lin& L)
{
  ProjLib_Projector::Project(L);
}

void ProjLib_Torus::Project(const gp_Elips& E)
{
  ProjLib_Projector::Project(E);
}

void ProjLib_Torus::Project(const gp_Parab& P)
{
  ProjLib_Projector::Project(P);
}

void ProjLib_Torus::Project(const gp_Hypr& H)
{
  ProjLib_Projector::Project(H);
}
