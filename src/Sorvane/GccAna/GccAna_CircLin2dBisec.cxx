/*
 * Finds the curves of points equally far from a circle and a line. The constructor stores the
 * input and ThisSolution derives each curve from the centre's distance to the line and the radius.
 */
#include <GccAna_CircLin2dBisec.hxx>

#include <GccAna_Guard.hxx>
#include <GccInt_BLine.hxx>
#include <GccInt_BParab.hxx>
#include <StdFail_NotDone.hxx>
#include <Standard_OutOfRange.hxx>

#include <cfloat>
#include <cmath>

GccAna_CircLin2dBisec::GccAna_CircLin2dBisec(const gp_Circ2d& Circle, const gp_Lin2d& Line)
    : WellDone(GccAna_Guard::Finite(Circle, Line)), NbrSol(WellDone ? 2 : 0), circle(Circle), line(Line)
{
}

Handle_GccInt_Bisec GccAna_CircLin2dBisec::ThisSolution(const Standard_Integer Index) const
{
  if (!WellDone)
    StdFail_NotDone::Raise("");
  if (Index <= 0 || Index > NbrSol)
    Standard_OutOfRange::Raise("");

  const gp_XY&        C = circle.Location().XY();
  const Standard_Real R = circle.Radius();
  const gp_XY&        d = line.Direction().XY();
  const gp_XY         n(-d.Y(), d.X());
  const Standard_Real side = n.Dot(C - line.Location().XY());
  const Standard_Real dist = std::fabs(side);
  const Standard_Real s    = side > 0.0 ? 1.0 : -1.0;

  if (Index == 1 && std::fabs(dist - R) <= DBL_MIN)
    return new GccInt_BLine(gp_Lin2d(circle.Location(), gp_Dir2d(n)));

  // Focus C; directrix the line moved by R away from C (index 1) or towards it.
  Standard_Real aHalf = (dist + R) / 2.0;
  // n * s points from the line to the centre. With C at (0, 3), the line y = 0 and R = 1, index 1
  // has its vertex at (0, 1) and index 2 at (0, 2).
  gp_XY         anAxis = n * s;
  // At dist == R the difference would give a zero focal length, so index 2 keeps the sum.
  if (Index == 2 && dist != R)
  {
    aHalf = (dist - R) / 2.0;
    // A negative aHalf puts the vertex beyond C, so the axis turns back towards the focus.
    if (R > dist)
      anAxis = anAxis * -1.0;
  }
  const gp_Pnt2d aVertex(C - n * (s * aHalf));
  return new GccInt_BParab(gp_Parab2d(gp_Ax2d(aVertex, gp_Dir2d(anAxis)), std::fabs(aHalf)));
}
