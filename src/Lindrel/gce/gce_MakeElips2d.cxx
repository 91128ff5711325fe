/*
 * Builds a plane ellipse from given radii, or from radii measured on three points. Checks run
 * before gp_Elips2d is called, and the first that fails decides the status.
 */
#include <gce_MakeElips2d.hxx>

#include <gp.hxx>
#include <gp_Dir2d.hxx>
#include <gp_Lin2d.hxx>
#include <gp_Vec2d.hxx>

gce_MakeElips2d::gce_MakeElips2d(const gp_Ax2d& MajorAxis, const Standard_Real MajorRadius,
                                 const Standard_Real MinorRadius, const Standard_Boolean Sense)
{
  // Radii -1 and 2 break both rules and report gce_RadiusBelowZero, because this test runs first.
  if (MajorRadius < 0.0)
  {
    TheError = gce_RadiusBelowZero;
    return;
  }
  if (MinorRadius > MajorRadius)
  {
    TheError = gce_RadiiOutOfOrder;
    return;
  }
  SetResult(gp_Elips2d(MajorAxis, MajorRadius, MinorRadius, Sense));
}

gce_MakeElips2d::gce_MakeElips2d(const gp_Ax22d& A, const Standard_Real MajorRadius,
                                 const Standard_Real MinorRadius)
{
  if (MajorRadius < 0.0)
  {
    TheError = gce_RadiusBelowZero;
    return;
  }
  if (MinorRadius > MajorRadius)
  {
    TheError = gce_RadiiOutOfOrder;
    return;
  }
  SetResult(gp_Elips2d(A, MajorRadius, MinorRadius));
}

gce_MakeElips2d::gce_MakeElips2d(const gp_Pnt2d& S1, const gp_Pnt2d& S2, const gp_Pnt2d& Center)
{
  const gp_Dir2d      aX(gp_Vec2d(Center, S1));
  const gp_Dir2d      aY(gp_Vec2d(Center, S2));
  const Standard_Real aD1 = S1.Distance(Center);
  const Standard_Real aD2 = gp_Lin2d(Center, aX).Distance(S2);
  // Equality passes, so both radii may be the same.
  if (aD2 > aD1)
  {
    TheError = gce_AxesOutOfOrder;
    return;
  }
  if (aD2 < gp::Resolution())
  {
    TheError = gce_AxisUndefined;
    return;
  }
  // aY need not be perpendicular to aX: gp_Ax22d keeps aX and uses aY only to pick the side. With
  // Center (0, 0), S1 (4, 0) and S2 (1, -2), Y becomes (0, -1) and the radii are 4 and 2.
  SetResult(gp_Elips2d(gp_Ax22d(Center, aX, aY), aD1, aD2));
}
