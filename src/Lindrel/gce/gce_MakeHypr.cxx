/*
 * Builds a space hyperbola whose minor radius may not exceed the major one, from given radii or
 * from three points.
 */
#include <gce_MakeHypr.hxx>

#include <gp_Dir.hxx>
#include <gp_Lin.hxx>
#include <gp_Vec.hxx>

gce_MakeHypr::gce_MakeHypr(const gp_Ax2& A2, const Standard_Real MajorRadius, const Standard_Real MinorRadius)
{
  if (MinorRadius > MajorRadius)
  {
    TheError = gce_RadiiOutOfOrder;
    return;
  }
  if (MajorRadius < 0.0)
  {
    TheError = gce_RadiusBelowZero;
    return;
  }
  SetResult(gp_Hypr(A2, MajorRadius, MinorRadius));
}

gce_MakeHypr::gce_MakeHypr(const gp_Pnt& S1, const gp_Pnt& S2, const gp_Pnt& Center)
{
  const gp_Dir        aX(gp_Vec(Center, S1));
  const Standard_Real aD2 = gp_Lin(Center, aX).Distance(S2);
  const Standard_Real aD1 = S1.Distance(Center);
  if (aD2 > aD1)
  {
    TheError = gce_AxesOutOfOrder;
    return;
  }
  // Crossing X with the direction to S2 gives the normal that puts Y on S2's side; S2 need not lie
  // square to the major axis.
  const gp_Dir aN(aX.XYZ().Crossed(gp_Dir(gp_Vec(Center, S2)).XYZ()));
  SetResult(gp_Hypr(gp_Ax2(Center, aN, aX), aD1, aD2));
}
