/*
 * Finds the curves that hold the centres of the circles tangent to two given circles. The
 * constructor orders the circles by radius, sorts their relative position into five cases and
 * stores the case and the number of loci; ThisSolution then builds the curve for one index each
 * time it is called. The counts set in the constructor bound the index that the switch in
 * ThisSolution reads, so the two must change together.
 */
#include <GccAna_Circ2dBisec.hxx>

#include <GccAna_Guard.hxx>
#include <GccInt_BCirc.hxx>
#include <GccInt_BElips.hxx>
#include <GccInt_BHyper.hxx>
#include <GccInt_BLine.hxx>
#include <Precision.hxx>
#include <StdFail_NotDone.hxx>
#include <Standard_OutOfRange.hxx>

#include <cmath>

GccAna_Circ2dBisec::GccAna_Circ2dBisec(const gp_Circ2d& Circ1, const gp_Circ2d& Circ2)
    : WellDone(Standard_False), NbrSol(0), intersection(0), sameradius(Standard_False), circle1(Circ1),
      circle2(Circ2)
{
  if (!GccAna_Guard::Finite(Circ1, Circ2))
    return;
  const Standard_Real Tol = Precision::Confusion();
  sameradius              = std::fabs(Circ1.Radius() - Circ2.Radius()) <= Tol;
  // From here on R1 >= R2, which the differences R1 - R2 here and in ThisSolution rely on; the
  // caller's order of the circles is not kept.
  if (Circ2.Radius() > Circ1.Radius())
  {
    circle1 = Circ2;
    circle2 = Circ1;
  }
  const Standard_Real R1   = circle1.Radius();
  const Standard_Real R2   = circle2.Radius();
  const Standard_Real dist = circle1.Location().Distance(circle2.Location());
  if (R1 - dist - R2 > Tol)
  {
    intersection = 0;
    NbrSol       = 2;
  }
  else if (std::fabs(R1 - dist - R2) <= Tol)
  {
    intersection = 1;
    // Circles of equal radius that touch from inside coincide: done, with no locus.
    NbrSol       = sameradius ? 0 : 2;
  }
  else if (dist + R2 - R1 > Tol && R1 - dist + R2 > Tol)
  {
    intersection = 2;
    NbrSol       = sameradius ? 2 : 3;
  }
  else if (std::fabs(R1 - dist + R2) <= Tol)
  {
    intersection = 3;
    NbrSol       = sameradius ? 2 : 3;
  }
  else
  {
    intersection = 4;
    NbrSol       = sameradius ? 3 : 4;
  }
  WellDone = Standard_True;
}

Standard_Integer GccAna_Circ2dBisec::NbSolutions() const
{
  if (!WellDone)
    StdFail_NotDone::Raise("");
  return NbrSol;
}

Handle_GccInt_Bisec GccAna_Circ2dBisec::ThisSolution(const Standard_Integer Index) const
{
  if (!WellDone)
    StdFail_NotDone::Raise("");
  if (Index <= 0 || Index > NbrSol)
    Standard_OutOfRange::Raise("");

  const Standard_Real R1 = circle1.Radius();
  const Standard_Real R2 = circle2.Radius();
  const gp_XY         O1 = circle1.Location().XY();
  const gp_XY         O2 = circle2.Location().XY();
  const Standard_Real d  = (O2 - O1).Modulus();
  const gp_Pnt2d      M((O1 + O2) * 0.5);
  gp_Dir2d            u, v;
  if (d > 1.0e-14)
  {
    u = gp_Dir2d(O2 - O1);
    v = gp_Dir2d(u.Y(), -u.X());
  }
  const gp_Ax2d A0(M, gp_Dir2d(1.0, 0.0));
  const gp_Ax2d A1(M, u);
  const gp_Ax2d A1r(M, u.Reversed());

  const auto ellipse = [&](const Standard_Real aMajor, const Standard_Real aMinor2) -> Handle_GccInt_Bisec {
    return new GccInt_BElips(gp_Elips2d(A1, aMajor, Sqrt(aMinor2)));
  };
  // The hyperbola branch towards O2, or its other branch towards O1.
  const auto branch = [&](const Standard_Real aMajor, const Standard_Real aMinor, const Standard_Boolean toO2)
    -> Handle_GccInt_Bisec { return new GccInt_BHyper(gp_Hypr2d(toO2 ? A1 : A1r, aMajor, aMinor)); };
  const auto line = [&](const gp_Pnt2d& P, const gp_Dir2d& D) -> Handle_GccInt_Bisec {
    return new GccInt_BLine(gp_Lin2d(P, D));
  };
  // Squared minor radii of ellipses with foci O1 and O2. With R1 = 5, R2 = 2 and d = 1, the major
  // radius is 3.5 and Eplus2 is 7 + 5 = 12, which is 3.5 squared less 0.5 squared; Eminus2 is 7 -
  // 5 = 2 for the major radius 1.5.
  const Standard_Real Eplus2  = (R1 * R1 + R2 * R2 - d * d) / 4.0 + R1 * R2 / 2.0;
  const Standard_Real Eminus2 = (R1 * R1 + R2 * R2 - d * d) / 4.0 - R1 * R2 / 2.0;
  // Read only in cases 2, 3 and 4, where d exceeds R1 - R2 and the root is real.
  const Standard_Real Hminus  = Sqrt(d * d - (R1 - R2) * (R1 - R2)) / 2.0;

  switch (intersection)
  {
    case 0: {
      // With no line of centres there is no axis for an ellipse; both loci become circles about
      // the common centre.
      const Standard_Boolean concentric =
        std::fabs(O2.X() - O1.X()) < 1.0e-14 && std::fabs(O2.Y() - O1.Y()) < 1.0e-14;
      if (Index == 1)
        return concentric ? Handle_GccInt_Bisec(new GccInt_BCirc(gp_Circ2d(A0, (R1 + R2) / 2.0)))
                          : ellipse((R1 + R2) / 2.0, Eplus2);
      return concentric ? Handle_GccInt_Bisec(new GccInt_BCirc(gp_Circ2d(A1, (R1 - R2) / 2.0)))
                        : ellipse((R1 - R2) / 2.0, Eminus2);
    }
    case 1:
      return Index == 1 ? ellipse((R1 + R2) / 2.0, Eplus2) : line(circle1.Location(), u);
    case 2:
      if (sameradius)
        return Index == 1 ? line(M, v) : ellipse(R1, R1 * R1 - d * d / 4.0);
      if (Index == 3)
        return ellipse((R1 + R2) / 2.0, Eplus2);
      return branch((R1 - R2) / 2.0, Hminus, Index == 1);
    case 3:
      if (sameradius)
        return line(M, Index == 1 ? u : v);
      if (Index == 1)
        return line(M, u);
      return branch((R1 - R2) / 2.0, Hminus, Index == 2);
    default:
      if (sameradius)
      {
        // With equal radii the pair of branches of major radius (R1 - R2) / 2 shrinks to one line,
        // the perpendicular bisector.
        if (Index == 1)
          return line(M, v);
        return branch(R1, Sqrt(d * d - 4.0 * R1 * R1) / 2.0, Index == 2);
      }
      if (Index <= 2)
        return branch((R1 - R2) / 2.0, Hminus, Index == 1);
      return branch((R1 + R2) / 2.0, Sqrt(d * d - (R1 + R2) * (R1 + R2)) / 2.0, Index == 3);
  }
}
