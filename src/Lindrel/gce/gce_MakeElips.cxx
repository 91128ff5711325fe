/*
 * Builds a space ellipse after checking that its radii are ordered and usable; a failed check
 * leaves only a status.
 */
#include <gce_MakeElips.hxx>

#include <gp.hxx>
#include <gp_Dir.hxx>
#include <gp_Lin.hxx>
#include <gp_Vec.hxx>

gce_MakeElips::gce_MakeElips(const gp_Ax2& A2, const Standard_Real MajorRadius, const Standard_Real MinorRadius)
{
  if (MinorRadius > MajorRadius)
  {
    TheError = gce_RadiiOutOfOrder;
    return;
  }
  // MajorRadius needs no test of its own: it is at least MinorRadius by now.
  if (MinorRadius < 0.0)
  {
    TheError = gce_RadiusBelowZero;
    return;
  }
  SetResult(gp_Elips(A2, MajorRadius, MinorRadius));
}

gce_MakeElips::gce_MakeElips(const gp_Pnt& S1, const gp_Pnt& S2, const gp_Pnt& Center)
{
  const Standard_Real aD1 = S1.Distance(Center);
  if (aD1 < gp::Resolution())
  {
    TheError = gce_AxisUndefined;
    return;
  }
  const gp_Dir        aX(gp_Vec(Center, S1));
  const Standard_Real aD2 = gp_Lin(Center, aX).Distance(S2);
  // The lower bound also keeps S2 off the major axis, where the cross product below would be null
  // and have no direction.
  if (aD2 > aD1 || aD2 < gp::Resolution())
  {
    TheError = gce_AxesOutOfOrder;
    return;
  }
  const gp_Dir aN(aX.XYZ().Crossed(gp_Dir(gp_Vec(Center, S2)).XYZ()));
  SetResult(gp_Elips(gp_Ax2(Center, aN, aX), aD1, aD2));
}
