/*
 * Builds a gp_Pln from a frame, a normal, coefficients, points or another plane. Input that may
 * leave the normal undefined is tested first and gives a status instead of an exception from
 * gp_Dir.
 */
#include <gce_MakePln.hxx>

#include <gp.hxx>
#include <gp_Ax1.hxx>
#include <gp_Ax2.hxx>
#include <gp_Ax3.hxx>
#include <gp_Dir.hxx>
#include <gp_Pnt.hxx>

gce_MakePln::gce_MakePln(const gp_Ax2& A2) { SetResult(gp_Pln(gp_Ax3(A2))); }

gce_MakePln::gce_MakePln(const gp_Pnt& P, const gp_Dir& V) { SetResult(gp_Pln(P, V)); }

gce_MakePln::gce_MakePln(const Standard_Real A, const Standard_Real B, const Standard_Real C,
                         const Standard_Real D)
{
  // The squared length of the normal is compared, not the length.
  if (A * A + B * B + C * C <= gp::Resolution())
  {
    TheError = gce_NoPlaneNormal;
    return;
  }
  SetResult(gp_Pln(A, B, C, D));
}

gce_MakePln::gce_MakePln(const gp_Pln& Pln, const gp_Pnt& Point)
{
  // A right-handed frame whatever the handedness of Pln's own position.
  const gp_Ax3& aPos = Pln.Position();
  SetResult(gp_Pln(gp_Ax3(Point, aPos.Direction(), aPos.XDirection())));
}

gce_MakePln::gce_MakePln(const gp_Pln& Pln, const Standard_Real Dist)
{
  const gp_Ax3& aPos = Pln.Position();
  // The normal is a unit vector, so Dist is a signed distance: origin z = 2, normal +Z and Dist =
  // -3 give z = -1.
  const gp_Pnt  anOrigin(aPos.Location().XYZ() + aPos.Direction().XYZ() * Dist);
  SetResult(gp_Pln(gp_Ax3(anOrigin, aPos.Direction(), aPos.XDirection())));
}

gce_MakePln::gce_MakePln(const gp_Pnt& P1, const gp_Pnt& P2, const gp_Pnt& P3)
{
  const gp_XYZ aU = P2.XYZ() - P1.XYZ();
  const gp_XYZ aW = P3.XYZ() - P1.XYZ();
  // The cross product vanishes for aligned points and also when two of the points coincide.
  const gp_XYZ aN = aU.Crossed(aW);
  if (aN.Modulus() < gp::Resolution())
  {
    TheError = gce_AlignedPoints;
    return;
  }
  // aU is perpendicular to aN and not zero here, so it can serve as the X direction.
  SetResult(gp_Pln(gp_Ax3(P1, gp_Dir(aN), gp_Dir(aU))));
}

gce_MakePln::gce_MakePln(const gp_Pnt& P1, const gp_Pnt& P2)
{
  if (P1.Distance(P2) <= gp::Resolution())
  {
    TheError = gce_CoincidentPoints;
    return;
  }
  SetResult(gp_Pln(P1, gp_Dir(P2.XYZ() - P1.XYZ())));
}

gce_MakePln::gce_MakePln(const gp_Ax1& A1) { SetResult(gp_Pln(A1.Location(), A1.Direction())); }
