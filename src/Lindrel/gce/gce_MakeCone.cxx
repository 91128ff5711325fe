#include <gce_MakeCone.hxx>

#include <gce_AxisRule.hxx>
#include <gp.hxx>
#include <gp_Ax3.hxx>
#include <gp_Dir.hxx>
#include <gp_Vec.hxx>

#include <cfloat>
#include <cmath>

namespace
{
constexpr Standard_Real THE_RIGHT_ANGLE = 1.5707963267948966;
constexpr Standard_Real THE_EPSILON     = DBL_EPSILON;
} // namespace

gce_MakeCone::gce_MakeCone(const gp_Ax2& A2, const Standard_Real Ang, const Standard_Real Radius)
{
  if (Radius < 0.0)
  {
    TheError = gce_RadiusBelowZero;
    return;
  }
  if (!(Ang > gp::Resolution()) || !(THE_RIGHT_ANGLE - Ang > gp::Resolution()))
  {
    TheError = gce_SemiAngleOutOfRange;
    return;
  }
  SetResult(gp_Cone(gp_Ax3(A2), Ang, Radius));
}

gce_MakeCone::gce_MakeCone(const gp_Cone& Cone, const gp_Pnt& Point)
{
  // In the frame of the cone, the section at axial coordinate v has radius
  // R + v tan(a); the radius of the section through Point is its distance
  // from the axis.
  const gp_Ax3&       aPos    = Cone.Position();
  const gp_XYZ        aRel    = Point.XYZ() - aPos.Location().XYZ();
  const Standard_Real aV      = aRel.Dot(aPos.Direction().XYZ());
  const Standard_Real aRho    = aRel.Crossed(aPos.Direction().XYZ()).Modulus();
  const Standard_Real aRadius = aRho - aV * std::tan(Cone.SemiAngle());
  if (aRadius < 0.0)
  {
    TheError = gce_RadiusBelowZero;
    return;
  }
  gp_Cone aCone(Cone);
  aCone.SetRadius(aRadius);
  SetResult(aCone);
}

gce_MakeCone::gce_MakeCone(const gp_Cone& Cone, const Standard_Real Dist)
{
  const Standard_Real aRadius = Cone.RefRadius() + Dist;
  if (aRadius < 0.0)
  {
    TheError = gce_RadiusBelowZero;
    return;
  }
  gp_Cone aCone(Cone);
  aCone.SetRadius(aRadius);
  SetResult(aCone);
}

gce_MakeCone::gce_MakeCone(const gp_Pnt& P1, const gp_Pnt& P2, const gp_Pnt& P3, const gp_Pnt& P4)
{
  if (P1.Distance(P2) < THE_EPSILON || P3.Distance(P4) < THE_EPSILON)
  {
    TheError = gce_CoincidentPoints;
    return;
  }
  const gp_Dir aD(gp_Vec(P1, P2));

  // Signed axial coordinates of P4 and P3 from P1: the two points may lie on
  // either side of P1, and only their signed gap is the height of the cone
  // between their sections.
  const Standard_Real aS4 = aD.Dot(gp_Dir(gp_Vec(P1, P4))) * P1.Distance(P4);
  const Standard_Real aS3 = aD.Dot(gp_Dir(gp_Vec(P1, P3))) * P1.Distance(P3);
  if (std::fabs(aS3 - aS4) < THE_EPSILON)
  {
    TheError = gce_DegenerateCone;
    return;
  }
  const gp_Lin        anAxis(P1, aD);
  const Standard_Real aR3 = anAxis.Distance(P3);
  const Standard_Real aR4 = anAxis.Distance(P4);
  const Standard_Real anA = std::atan(std::fabs(aR4 - aR3) / std::fabs(aS4 - aS3));
  if (std::fabs(THE_RIGHT_ANGLE - anA) < THE_EPSILON || std::fabs(anA) < THE_EPSILON)
  {
    TheError = gce_DegenerateSemiAngle;
    return;
  }
  // The axis runs from the section of P3 to that of P4.
  const gp_Dir aE = aS4 > aS3 ? aD : aD.Reversed();
  const gp_Pnt aH3(P1.XYZ() + aD.XYZ() * aS3);
  SetResult(gp_Cone(gce_AxisRule::Position(aH3, aE), aR3 > aR4 ? -anA : anA, aR3));
}

gce_MakeCone::gce_MakeCone(const gp_Ax1& Axis, const gp_Pnt& P1, const gp_Pnt& P2)
{
  const gp_Pnt       aL = Axis.Location();
  const gce_MakeCone aMaker(aL, gp_Pnt(aL.XYZ() + Axis.Direction().XYZ()), P1, P2);
  if (!aMaker.IsDone())
  {
    TheError = aMaker.Status();
    return;
  }
  SetResult(aMaker.Value());
}

gce_MakeCone::gce_MakeCone(const gp_Lin& Axis, const gp_Pnt& P1, const gp_Pnt& P2)
    : gce_MakeCone(Axis.Position(), P1, P2)
{
}

gce_MakeCone::gce_MakeCone(const gp_Pnt& P1, const gp_Pnt& P2, const Standard_Real R1, const Standard_Real R2)
{
  const Standard_Real aDist = P1.Distance(P2);
  if (aDist < THE_EPSILON)
  {
    TheError = gce_AxisUndefined;
    return;
  }
  if (R1 < 0.0 || R2 < 0.0)
  {
    TheError = gce_RadiusBelowZero;
    return;
  }
  const Standard_Real anA = std::fabs(std::atan((R1 - R2) / aDist));
  if (std::fabs(THE_RIGHT_ANGLE - anA) < THE_EPSILON || std::fabs(anA) < THE_EPSILON)
  {
    TheError = gce_DegenerateCone;
    return;
  }
  const gp_Dir aD(gp_Vec(P1, P2));
  SetResult(gp_Cone(gce_AxisRule::Position(P1, aD), R1 > R2 ? -anA : anA, R1));
}
