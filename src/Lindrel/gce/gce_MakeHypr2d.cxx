/*
 * Builds a plane hyperbola from three points or from given radii. The radius order is checked only
 * for points, the sign only for given radii, since measured distances cannot be negative.
 */
#include <gce_MakeHypr2d.hxx>

#include <gp_Dir2d.hxx>
#include <gp_Lin2d.hxx>
#include <gp_Vec2d.hxx>

gce_MakeHypr2d::gce_MakeHypr2d(const gp_Pnt2d& S1, const gp_Pnt2d& S2, const gp_Pnt2d& Center)
{
  const gp_Dir2d      aX(gp_Vec2d(Center, S1));
  const gp_Dir2d      aY(gp_Vec2d(Center, S2));
  // aY only selects the side of Y. With Center (0, 0), S1 (3, 0) and S2 (1, 2), Y is (0, 1) and
  // the radii are 3 and 2.
  const gp_Ax22d      aPos(Center, aX, aY);
  const Standard_Real aD1 = S1.Distance(Center);
  const Standard_Real aD2 = gp_Lin2d(Center, aX).Distance(S2);
  if (aD1 < aD2)
  {
    TheError = gce_AxesOutOfOrder;
    return;
  }
  SetResult(gp_Hypr2d(aPos, aD1, aD2));
}

gce_MakeHypr2d::gce_MakeHypr2d(const gp_Ax2d& MajorAxis, const Standard_Real MajorRadius,
                               const Standard_Real MinorRadius, const Standard_Boolean Sense)
{
  // Radii 2 and 5 pass, as no order is required here.
  if (MajorRadius < 0.0 || MinorRadius < 0.0)
  {
    TheError = gce_RadiusBelowZero;
    return;
  }
  SetResult(gp_Hypr2d(MajorAxis, MajorRadius, MinorRadius, Sense));
}

gce_MakeHypr2d::gce_MakeHypr2d(const gp_Ax22d& A, const Standard_Real MajorRadius, const Standard_Real MinorRadius)
{
  if (MajorRadius < 0.0 || MinorRadius < 0.0)
  {
    TheError = gce_RadiusBelowZero;
    return;
  }
  SetResult(gp_Hypr2d(A, MajorRadius, MinorRadius));
}
