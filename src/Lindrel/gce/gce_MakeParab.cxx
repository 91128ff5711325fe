/*
 * Builds a gp_Parab, turning a negative focal length into a status before gp_Parab sees it.
 */
#include <gce_MakeParab.hxx>

gce_MakeParab::gce_MakeParab(const gp_Ax2& A2, const Standard_Real Focal)
{
  if (Focal < 0.0)
  {
    TheError = gce_FocalBelowZero;
    return;
  }
  SetResult(gp_Parab(A2, Focal));
}

gce_MakeParab::gce_MakeParab(const gp_Ax1& D, const gp_Pnt& F)
{
  SetResult(gp_Parab(D, F));
}
