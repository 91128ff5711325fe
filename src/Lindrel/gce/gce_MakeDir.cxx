#include <gce_MakeDir.hxx>

#include <gp.hxx>
#include <gp_Pnt.hxx>
#include <gp_Vec.hxx>
#include <gp_XYZ.hxx>

gce_MakeDir::gce_MakeDir(const gp_Vec& V)
{
  if (V.Magnitude() <= gp::Resolution())
  {
    TheError = gce_ZeroVector;
    return;
  }
  SetResult(gp_Dir(V));
}

gce_MakeDir::gce_MakeDir(const gp_XYZ& Coord)
{
  if (Coord.Modulus() <= gp::Resolution())
  {
    TheError = gce_ZeroVector;
    return;
  }
  SetResult(gp_Dir(Coord));
}

gce_MakeDir::gce_MakeDir(const Standard_Real Xv, const Standard_Real Yv, const Standard_Real Zv)
{
  // The test is on the plain sum of squares: a triple whose squares
  // underflow is refused even though its length could be normalised.
  if (Xv * Xv + Yv * Yv + Zv * Zv <= gp::Resolution())
  {
    TheError = gce_ZeroVector;
    return;
  }
  SetResult(gp_Dir(Xv, Yv, Zv));
}

gce_MakeDir::gce_MakeDir(const gp_Pnt& P1, const gp_Pnt& P2)
{
  if (P1.Distance(P2) <= gp::Resolution())
  {
    TheError = gce_CoincidentPoints;
    return;
  }
  SetResult(gp_Dir(P2.XYZ() - P1.XYZ()));
}
