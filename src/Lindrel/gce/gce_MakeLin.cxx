/*
 * Wraps gp_Lin construction in a status; only the two-point form can set an error.
 */
#include <gce_MakeLin.hxx>

#include <gp.hxx>
#include <gp_Ax1.hxx>
#include <gp_Dir.hxx>
#include <gp_Pnt.hxx>

gce_MakeLin::gce_MakeLin(const gp_Ax1& A1) { SetResult(gp_Lin(A1)); }

gce_MakeLin::gce_MakeLin(const gp_Pnt& P, const gp_Dir& V) { SetResult(gp_Lin(P, V)); }

gce_MakeLin::gce_MakeLin(const gp_Lin& Lin, const gp_Pnt& P) { SetResult(gp_Lin(P, Lin.Direction())); }

gce_MakeLin::gce_MakeLin(const gp_Pnt& P1, const gp_Pnt& P2)
{
  // Tested before gp_Dir, which would raise on coincident points instead of leaving a status.
  if (P1.Distance(P2) < gp::Resolution())
  {
    TheError = gce_CoincidentPoints;
    return;
  }
  SetResult(gp_Lin(P1, gp_Dir(P2.XYZ() - P1.XYZ())));
}
