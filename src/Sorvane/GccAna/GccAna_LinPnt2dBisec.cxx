/*
 * Chooses the locus by the distance from the point to the line, builds it once in the constructor
 * and hands it out through a handle.
 */
#include <GccAna_LinPnt2dBisec.hxx>

#include <GccAna_Guard.hxx>
#include <GccInt_BLine.hxx>
#include <GccInt_BParab.hxx>
#include <StdFail_NotDone.hxx>

#include <cmath>

GccAna_LinPnt2dBisec::GccAna_LinPnt2dBisec(const gp_Lin2d& Line1, const gp_Pnt2d& Point2)
    : WellDone(Standard_False)
{
  if (!GccAna_Guard::Finite(Line1, Point2))
    return;
  const gp_XY&        d = Line1.Direction().XY();
  const gp_XY         n(-d.Y(), d.X());
  const Standard_Real side = n.Dot(Point2.XY() - Line1.Location().XY());
  const Standard_Real dist = std::fabs(side);
  if (dist > 1.0e-10)
  {
    const Standard_Real s = side > 0.0 ? 1.0 : -1.0;
    // The vertex lies halfway between line and point, and the axis points away from the line. For
    // the x axis and the point (3, 4), dist is 4, the vertex (3, 2), the axis (0, 1) and the focal
    // length 2.
    const gp_Pnt2d      aVertex(Point2.XY() - n * (s * dist / 2.0));
    bissol = new GccInt_BParab(gp_Parab2d(gp_Ax2d(aVertex, gp_Dir2d(n * s)), dist / 2.0));
  }
  else
    bissol = new GccInt_BLine(gp_Lin2d(Point2, gp_Dir2d(n)));
  WellDone = Standard_True;
}

Handle_GccInt_Bisec GccAna_LinPnt2dBisec::ThisSolution() const
{
  if (!WellDone)
    StdFail_NotDone::Raise("");
  return bissol;
}
