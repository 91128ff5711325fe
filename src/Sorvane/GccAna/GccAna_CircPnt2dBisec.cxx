/*
 * Finds the curves of points equally far from a circle and a point. Both constructors lead to
 * DefineSolutions, which compares the point's distance to the centre with the radius and records
 * the case and the count. ThisSolution relies on that case to choose the curve and computes it
 * anew at each call.
 */
#include <GccAna_CircPnt2dBisec.hxx>

#include <GccAna_Guard.hxx>
#include <GccInt_BCirc.hxx>
#include <GccInt_BElips.hxx>
#include <GccInt_BHyper.hxx>
#include <GccInt_BLine.hxx>
#include <StdFail_NotDone.hxx>
#include <Standard_OutOfRange.hxx>

#include <cmath>

GccAna_CircPnt2dBisec::GccAna_CircPnt2dBisec(const gp_Circ2d& Circle, const gp_Pnt2d& Point)
    : WellDone(Standard_False), NbrSol(0), circle(Circle), point(Point), theposition(0), myTolerance(1.0e-10)
{
  DefineSolutions();
}

GccAna_CircPnt2dBisec::GccAna_CircPnt2dBisec(const gp_Circ2d& Circle, const gp_Pnt2d& Point,
                                             const Standard_Real Tolerance)
    : WellDone(Standard_False), NbrSol(0), circle(Circle), point(Point), theposition(0),
      myTolerance(Tolerance > 1.0e-10 ? Tolerance : 1.0e-10)
{
  // The argument itself is tested, since a NaN fails the comparison above and myTolerance would
  // then hold a finite 1e-10.
  if (GccAna_Guard::Finite(Tolerance))
    DefineSolutions();
}

void GccAna_CircPnt2dBisec::DefineSolutions()
{
  if (!GccAna_Guard::Finite(circle, point, myTolerance))
    return;
  const Standard_Real diff = circle.Radius() - point.Distance(circle.Location());
  if (std::fabs(diff) < myTolerance)
  {
    theposition = 0;
    NbrSol      = 1;
  }
  else if (diff > 0.0)
  {
    theposition = -1;
    NbrSol      = 1;
  }
  else
  {
    theposition = 1;
    NbrSol      = 2;
  }
  WellDone = Standard_True;
}

Handle_GccInt_Bisec GccAna_CircPnt2dBisec::ThisSolution(const Standard_Integer Index) const
{
  if (!WellDone)
    StdFail_NotDone::Raise("");
  if (Index <= 0 || Index > NbrSol)
    Standard_OutOfRange::Raise("");

  const Standard_Real R = circle.Radius();
  const gp_XY&        C = circle.Location().XY();
  const gp_XY&        P = point.XY();
  const Standard_Real d = (P - C).Modulus();
  // This must come before toP, as a null vector has no direction.
  if (d < myTolerance)
    return new GccInt_BCirc(gp_Circ2d(gp_Ax2d(point, gp_Dir2d(1.0, 0.0)), R / 2.0));

  const gp_Pnt2d M((P + C) * 0.5);
  const gp_Dir2d toP(P - C);
  // The foci are the centre and the point. R = 5 and d = 3 give radii 2.5 and 2.
  if (theposition == -1)
    return new GccInt_BElips(gp_Elips2d(gp_Ax2d(M, toP), R / 2.0, Sqrt(R * R - d * d) / 2.0));
  if (theposition == 0)
    return new GccInt_BLine(gp_Lin2d(point, circle.IsDirect() ? toP.Reversed() : toP));
  // Reversing the axis selects the other branch. R = 3 and d = 5 give radii 1.5 and 2.
  const gp_Dir2d anAxis = Index == 1 ? toP : toP.Reversed();
  return new GccInt_BHyper(gp_Hypr2d(gp_Ax2d(M, anAxis), R / 2.0, Sqrt(d * d - R * R) / 2.0));
}
