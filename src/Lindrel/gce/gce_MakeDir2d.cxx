/*
 * Normalises a plane vector, given in one of several forms, after testing that it is long enough
 * to divide by; gp_Dir2d would raise on a null one.
 */
#include <gce_MakeDir2d.hxx>

#include <gp.hxx>
#include <gp_Pnt2d.hxx>
#include <gp_Vec2d.hxx>
#include <gp_XY.hxx>

gce_MakeDir2d::gce_MakeDir2d(const gp_Vec2d& V)
{
  if (V.Magnitude() <= gp::Resolution())
  {
    TheError = gce_ZeroVector;
    return;
  }
  SetResult(gp_Dir2d(V));
}

gce_MakeDir2d::gce_MakeDir2d(const gp_XY& Coord)
{
  if (Coord.Modulus() <= gp::Resolution())
  {
    TheError = gce_ZeroVector;
    return;
  }
  SetResult(gp_Dir2d(Coord));
}

// The pair (1e-160, 0) squares to about 1e-320 and is refused here, though the gp_XY overload,
// which tests the length, accepts it.
gce_MakeDir2d::gce_MakeDir2d(const Standard_Real Xv, const Standard_Real Yv)
{
  // The test is on the plain sum of squares, as in 3D.
  if (Xv * Xv + Yv * Yv <= gp::Resolution())
  {
    TheError = gce_ZeroVector;
    return;
  }
  SetResult(gp_Dir2d(Xv, Yv));
}

gce_MakeDir2d::gce_MakeDir2d(const gp_Pnt2d& P1, const gp_Pnt2d& P2)
{
  if (P1.Distance(P2) <= gp::Resolution())
  {
    TheError = gce_CoincidentPoints;
    return;
  }
  // Points (1, 1) and (4, 5) differ by (3, 4), giving (0.6, 0.8); swapping them reverses the
  // direction.
  SetResult(gp_Dir2d(P2.XY() - P1.XY()));
}
