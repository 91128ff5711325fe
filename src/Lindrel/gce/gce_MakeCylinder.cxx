/*
 * Turns each set of inputs into an axis placement and a radius, then hands the cylinder to
 * SetResult. A refused input sets TheError and returns before a cylinder is built or altered.
 */
#include <gce_MakeCylinder.hxx>

#include <gce_AxisRule.hxx>
#include <gp.hxx>
#include <gp_Ax3.hxx>
#include <gp_Dir.hxx>
#include <gp_Lin.hxx>
#include <gp_Vec.hxx>

gce_MakeCylinder::gce_MakeCylinder(const gp_Ax2& A2, const Standard_Real Radius)
{
  // Zero passes this test and gives a cylinder reduced to its axis.
  if (Radius < 0.0)
  {
    TheError = gce_RadiusBelowZero;
    return;
  }
  SetResult(gp_Cylinder(gp_Ax3(A2), Radius));
}

gce_MakeCylinder::gce_MakeCylinder(const gp_Cylinder& Cyl, const gp_Pnt& Point)
{
  gp_Cylinder aCyl(Cyl);
  // A distance cannot be negative, so no test is needed; a Point on the axis gives radius 0.
  aCyl.SetRadius(gp_Lin(Cyl.Axis()).Distance(Point));
  SetResult(aCyl);
}

gce_MakeCylinder::gce_MakeCylinder(const gp_Cylinder& Cyl, const Standard_Real Dist)
{
  const Standard_Real aRadius = Cyl.Radius() + Dist;
  // With radius 5, Dist -5 gives 0 and passes, while Dist -6 gives -1 and is refused.
  if (aRadius < 0.0)
  {
    TheError = gce_RadiusBelowZero;
    return;
  }
  gp_Cylinder aCyl(Cyl);
  aCyl.SetRadius(aRadius);
  SetResult(aCyl);
}

gce_MakeCylinder::gce_MakeCylinder(const gp_Pnt& P1, const gp_Pnt& P2, const gp_Pnt& P3)
{
  if (P1.Distance(P2) < gp::Resolution())
  {
    TheError = gce_CoincidentPoints;
    return;
  }
  // The test above must come first, because gp_Dir raises on a null vector.
  const gp_Dir aD(gp_Vec(P1, P2));
  SetResult(gp_Cylinder(gce_AxisRule::Position(P1, aD), gp_Lin(P1, aD).Distance(P3)));
}

gce_MakeCylinder::gce_MakeCylinder(const gp_Ax1& Axis, const Standard_Real Radius)
{
  if (Radius < 0.0)
  {
    TheError = gce_RadiusBelowZero;
    return;
  }
  SetResult(gp_Cylinder(gce_AxisRule::Position(Axis.Location(), Axis.Direction()), Radius));
}

gce_MakeCylinder::gce_MakeCylinder(const gp_Circ& Circ)
{
  SetResult(gp_Cylinder(gp_Ax3(Circ.Position()), Circ.Radius()));
}
