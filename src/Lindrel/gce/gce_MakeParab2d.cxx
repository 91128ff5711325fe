/*
 * Builds a gp_Parab2d and stores it with SetResult, or returns early with an error status and the
 * default-built result. Negative and degenerate focal data are tested first.
 */
#include <gce_MakeParab2d.hxx>

#include <gp.hxx>
#include <gp_Dir2d.hxx>
#include <gp_Vec2d.hxx>

gce_MakeParab2d::gce_MakeParab2d(const gp_Ax2d& SymmetryAxis, const Standard_Real Focal,
                                 const Standard_Boolean Sense)
{
  if (Focal < 0.0)
  {
    TheError = gce_FocalBelowZero;
    return;
  }
  SetResult(gp_Parab2d(SymmetryAxis, Focal, Sense));
}

gce_MakeParab2d::gce_MakeParab2d(const gp_Ax22d& A, const Standard_Real Focal)
{
  if (Focal < 0.0)
  {
    TheError = gce_FocalBelowZero;
    return;
  }
  SetResult(gp_Parab2d(A, Focal));
}

gce_MakeParab2d::gce_MakeParab2d(const gp_Ax2d& D, const gp_Pnt2d& F, const Standard_Boolean Sense)
{
  SetResult(gp_Parab2d(D, F, Sense));
}

gce_MakeParab2d::gce_MakeParab2d(const gp_Ax22d& D, const gp_Pnt2d& F)
{
  SetResult(gp_Parab2d(D, F));
}

gce_MakeParab2d::gce_MakeParab2d(const gp_Pnt2d& S1, const gp_Pnt2d& Center, const Standard_Boolean Sense)
{
  const Standard_Real aFocal = S1.Distance(Center);
  // The test comes before gp_Dir2d is built, because a zero vector has no direction and would
  // raise.
  if (aFocal < gp::Resolution())
  {
    TheError = gce_AxisUndefined;
    return;
  }
  // With Center (0, 0) and S1 (3, 4) the focal length is 5 and the axis direction (0.6, 0.8).
  SetResult(gp_Parab2d(gp_Ax2d(Center, gp_Dir2d(gp_Vec2d(Center, S1))), aFocal, Sense));
}
