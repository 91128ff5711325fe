/*
 * Finds the lines through two points, through a point and tangent to a circle, or tangent to two
 * circles. Each constructor checks its input, picks the tangents its qualifiers allow and stores
 * them with add, then calls parameters once to fill in the positions along the lines and circles.
 * The sign +1 stands for a circle on the left of the directed line and -1 for one on the right;
 * enclosing asks for the left and outside for the right. The queries only read the stored arrays.
 */
#include <GccAna_Lin2d2Tan.hxx>

#include <ElCLib.hxx>
#include <GccAna_Guard.hxx>

#include <algorithm>
#include <cmath>

namespace
{
// With u pointing from a circle's centre to a point on it, the tangent along turnedLeft(u) has the
// circle on its left, and turnedRight(u) has it on its right.
gp_Dir2d turnedLeft(const gp_Dir2d& D) { return gp_Dir2d(-D.Y(), D.X()); }
gp_Dir2d turnedRight(const gp_Dir2d& D) { return gp_Dir2d(D.Y(), -D.X()); }
} // namespace

GccAna_Lin2d2Tan::GccAna_Lin2d2Tan(const gp_Pnt2d& ThePoint1, const gp_Pnt2d& ThePoint2,
                                   const Standard_Real Tolerance)
    : WellDone(Standard_False), NbrSol(0), linsol(1, 1), qualifier1(1, 1), qualifier2(1, 1), pnttg1sol(1, 1),
      pnttg2sol(1, 1), par1sol(1, 1), par2sol(1, 1), pararg1(1, 1), pararg2(1, 1)
{
  const Standard_Real t = std::fabs(Tolerance);
  qualifier1(1)         = GccEnt_noqualifier;
  qualifier2(1)         = GccEnt_noqualifier;
  if (!GccAna_Guard::Finite(ThePoint1, ThePoint2, Tolerance))
    return;
  const Standard_Real d = ThePoint1.Distance(ThePoint2);
  // Two identical points reach no direction, whatever the tolerance.
  if (d < t || d == 0.0)
    return;
  // The line runs from the first point to the second, so swapping the points reverses it.
  add(ThePoint1, gp_Dir2d(ThePoint2.XY() - ThePoint1.XY()), ThePoint2, GccEnt_noqualifier, GccEnt_noqualifier);
  parameters(nullptr, nullptr);
  WellDone = Standard_True;
}

GccAna_Lin2d2Tan::GccAna_Lin2d2Tan(const GccEnt_QualifiedCirc& Qualified1, const gp_Pnt2d& ThePoint,
                                   const Standard_Real Tolerance)
    : WellDone(Standard_False), NbrSol(0), linsol(1, 2), qualifier1(1, 2), qualifier2(1, 2), pnttg1sol(1, 2),
      pnttg2sol(1, 2), par1sol(1, 2), par2sol(1, 2), pararg1(1, 2), pararg2(1, 2)
{
  const Standard_Real t = std::fabs(Tolerance);
  // The qualifier is checked before the numbers, so a bad one raises even when a coordinate is a
  // NaN.
  GccAna_Guard::CircleOfLine(Qualified1.Qualifier());
  if (!GccAna_Guard::Finite(Qualified1, ThePoint, Tolerance))
    return;
  const gp_Circ2d       C = Qualified1.Qualified();
  const GccEnt_Position Q = Qualified1.Qualifier();
  const Standard_Real   R = C.Radius();
  const gp_Pnt2d&       O = C.Location();
  const Standard_Real   d = ThePoint.Distance(O);
  // From here on an empty result means done with no solution, as for a point inside the circle by
  // more than t.
  WellDone                = Standard_True;
  if (R - d > t)
    return;
  if (std::fabs(d - R) <= t)
  {
    // The line through the point itself, with the circle on the side the
    // qualifier asks: left for enclosing (and unqualified), right for outside.
    const gp_Dir2d u(ThePoint.XY() - O.XY());
    add(ThePoint, Q == GccEnt_outside ? turnedRight(u) : turnedLeft(u), ThePoint, Q, GccEnt_noqualifier);
  }
  else
  {
    for (const Standard_Real s : {1.0, -1.0})
    {
      if ((s > 0.0 && Q == GccEnt_outside) || (s < 0.0 && Q == GccEnt_enclosing))
        continue;
      // Turning the centre about the point by asin(R / d) gives the tangent's direction, and T
      // lies at the tangent length Sqrt(d * d - R * R) from the point. With O (0, 0), R = 3, the
      // point (5, 0) and s = 1, Orot is (1, -3), w is (0.8, 0.6) and T is (1.8, -2.4). Here d
      // exceeds R by more than t, so the arcsine and the root are defined.
      const gp_Pnt2d Orot = O.Rotated(ThePoint, ASin(s * R / d));
      const gp_Dir2d w(ThePoint.XY() - Orot.XY());
      const gp_Pnt2d T(Orot.XY() + w.XY() * (d - Sqrt(d * d - R * R)));
      add(T, gp_Dir2d(ThePoint.XY() - T.XY()), ThePoint, Q, GccEnt_noqualifier);
    }
  }
  parameters(&C, nullptr);
}

GccAna_Lin2d2Tan::GccAna_Lin2d2Tan(const GccEnt_QualifiedCirc& Qualified1, const GccEnt_QualifiedCirc& Qualified2,
                                   const Standard_Real Tolerance)
    : WellDone(Standard_False), NbrSol(0), linsol(1, 4), qualifier1(1, 4), qualifier2(1, 4), pnttg1sol(1, 4),
      pnttg2sol(1, 4), par1sol(1, 4), par2sol(1, 4), pararg1(1, 4), pararg2(1, 4)
{
  const Standard_Real t = std::fabs(Tolerance);
  GccAna_Guard::CircleOfLine(Qualified1.Qualifier());
  GccAna_Guard::CircleOfLine(Qualified2.Qualifier());
  if (!GccAna_Guard::Finite(Qualified1, Qualified2, Tolerance))
    return;
  const gp_Circ2d       C1 = Qualified1.Qualified(), C2 = Qualified2.Qualified();
  const GccEnt_Position Q1 = Qualified1.Qualifier(), Q2 = Qualified2.Qualifier();
  const Standard_Real   R1 = C1.Radius(), R2 = C2.Radius();
  const gp_XY&          O1 = C1.Location().XY();
  const gp_XY&          O2 = C2.Location().XY();
  const Standard_Real   d  = (O2 - O1).Modulus();
  const Standard_Real   Rmax = std::max(R1, R2), Rmin = std::min(R1, R2);
  WellDone                   = Standard_True;
  // One circle inside the other, or two concentric circles of one radius
  // (every line through the common centre direction is undefined).
  if (Rmax - d - Rmin > t || d == 0.0)
    return;

  // Common tangent at the contact point of circles one inside the other,
  // with both on the left (s = +1) or the right (s = -1).
  const auto internal = [&](const Standard_Real s) {
    // u points from the larger circle's centre to the smaller one's, and so on to the contact
    // point; with equal radii it runs from O1 to O2.
    const gp_Dir2d u(R2 > R1 ? O1 - O2 : O2 - O1);
    const gp_Pnt2d T(O1 + u.XY() * R1);
    add(T, s > 0.0 ? turnedLeft(u) : turnedRight(u), T, Q1, Q2);
  };
  // Common tangent at the contact point of circles outside each other, with
  // C1 on the side s1.
  const auto external = [&](const Standard_Real s1) {
    const gp_Dir2d u(O2 - O1);
    const gp_Pnt2d T(O1 + u.XY() * R1);
    add(T, s1 > 0.0 ? turnedLeft(u) : turnedRight(u), T, Q1, Q2);
  };
  const auto general = [&](const Standard_Real s1, const Standard_Real s2) {
    // The centre line is turned until the signed distances of the centres from it differ by s1 *
    // R1 - s2 * R2, then moved to touch both circles. With O1 (0, 0), R1 = 4, O2 (5, 0), R2 = 1
    // and both signs +1, D is (0.8, 0.6) and the contacts are (2.4, -3.2) and (5.6, -0.8).
    const gp_Pnt2d O2r = gp_Pnt2d(O2).Rotated(gp_Pnt2d(O1), ASin((s1 * R1 - s2 * R2) / d));
    const gp_Dir2d D(O2r.XY() - O1);
    const gp_XY    n(-D.Y(), D.X());
    add(gp_Pnt2d(O1 - n * (s1 * R1)), D, gp_Pnt2d(O2 - n * (s2 * R2)), Q1, Q2);
  };
  // A crossing tangent exists for circles apart; for circles touching from
  // outside it is the tangent at the contact point.
  const Standard_Boolean touching = std::fabs(d - R1 - R2) <= t && d >= t;
  // Circles that overlap by more than the tolerance add nothing here, so two unqualified ones then
  // yield two solutions instead of four.
  const auto crossing = [&](const Standard_Real s1, const Standard_Real s2) {
    if (touching)
      external(s1);
    else if (d > R1 + R2)
      general(s1, s2);
  };

  // Zero when the smaller circle touches the larger from within; the two outer tangents then merge
  // into one.
  const Standard_Real inner = std::fabs(d + Rmin - Rmax);
  const bool          enc1 = Q1 == GccEnt_enclosing, out1 = Q1 == GccEnt_outside;
  const bool          enc2 = Q2 == GccEnt_enclosing, out2 = Q2 == GccEnt_outside;
  if (!enc1 && !out1 && !enc2 && !out2)
  {
    // Callers see this order as the solution numbers: both circles left, C1 right, both right, C1
    // left.
    general(1.0, 1.0);
    crossing(-1.0, 1.0);
    general(-1.0, -1.0);
    crossing(1.0, -1.0);
  }
  else if (enc1 && enc2)
  {
    if (inner <= t && d >= t)
      internal(1.0);
    else
      general(1.0, 1.0);
  }
  else if (out1 && out2)
  {
    if (inner < t && d > t)
      internal(-1.0);
    else
      general(-1.0, -1.0);
  }
  else if ((enc1 && out2) || (out1 && enc2))
  {
    // The circles must lie on opposite sides, so only a crossing tangent can serve, and none
    // exists once they overlap.
    const Standard_Real s1 = enc1 ? 1.0 : -1.0;
    if (R1 + R2 - d > t)
      return;
    if (std::fabs(d - R1 - R2) < t && d > t)
      external(s1);
    else
      general(s1, -s1);
  }
  else if (enc1 || enc2)
  {
    if (inner < t && d > t)
      internal(1.0);
    else
    {
      // The enclosing circle must stay on the left while the unqualified one may take either side,
      // which gives at most two lines.
      general(1.0, 1.0);
      if (enc1)
        crossing(1.0, -1.0);
      else
        crossing(-1.0, 1.0);
    }
  }
  else
  {
    if (inner <= t && d >= t)
      internal(-1.0);
    else
    {
      // The mirror case: the outside circle stays on the right and the other may take either side.
      general(-1.0, -1.0);
      if (out1)
        crossing(-1.0, 1.0);
      else
        crossing(1.0, -1.0);
    }
  }
  parameters(&C1, &C2);
}

void GccAna_Lin2d2Tan::add(const gp_Pnt2d& T1, const gp_Dir2d& D, const gp_Pnt2d& T2, const GccEnt_Position Q1,
                           const GccEnt_Position Q2)
{
  // There is no capacity check: the arrays hold 1, 2 or 4 entries to suit the constructor. T1
  // becomes the line's origin, so its parameter on the line is 0 and that of T2 is the signed
  // distance between the contacts.
  ++NbrSol;
  linsol(NbrSol)     = gp_Lin2d(T1, D);
  pnttg1sol(NbrSol)  = T1;
  pnttg2sol(NbrSol)  = T2;
  qualifier1(NbrSol) = Q1;
  qualifier2(NbrSol) = Q2;
}

void GccAna_Lin2d2Tan::parameters(const gp_Circ2d* C1, const gp_Circ2d* C2)
{
  for (Standard_Integer i = 1; i <= NbrSol; ++i)
  {
    par1sol(i) = ElCLib::Parameter(linsol(i), pnttg1sol(i));
    par2sol(i) = ElCLib::Parameter(linsol(i), pnttg2sol(i));
    // A null circle stands for a point argument, whose own parameter is reported as 0.
    pararg1(i) = C1 ? ElCLib::Parameter(*C1, pnttg1sol(i)) : 0.0;
    pararg2(i) = C2 ? ElCLib::Parameter(*C2, pnttg2sol(i)) : 0.0;
  }
}

gp_Lin2d GccAna_Lin2d2Tan::ThisSolution(const Standard_Integer Index) const
{
  // An object that is not done has a count of 0, so it raises Standard_OutOfRange here, not
  // StdFail_NotDone as in the other queries.
  GccAna_Guard::Index(Index, NbrSol);
  return linsol(Index);
}

void GccAna_Lin2d2Tan::WhichQualifier(const Standard_Integer Index, GccEnt_Position& Qualif1,
                                      GccEnt_Position& Qualif2) const
{
  GccAna_Guard::DoneIndex(WellDone, Index, NbrSol);
  // These are the qualifiers as given: unqualified is not resolved to the side found.
  Qualif1 = qualifier1(Index);
  Qualif2 = qualifier2(Index);
}

void GccAna_Lin2d2Tan::Tangency1(const Standard_Integer Index, Standard_Real& ParSol, Standard_Real& ParArg,
                                 gp_Pnt2d& PntSol) const
{
  GccAna_Guard::DoneIndex(WellDone, Index, NbrSol);
  ParSol = par1sol(Index);
  ParArg = pararg1(Index);
  PntSol = pnttg1sol(Index);
}

void GccAna_Lin2d2Tan::Tangency2(const Standard_Integer Index, Standard_Real& ParSol, Standard_Real& ParArg,
                                 gp_Pnt2d& PntSol) const
{
  GccAna_Guard::DoneIndex(WellDone, Index, NbrSol);
  ParSol = par2sol(Index);
  ParArg = pararg2(Index);
  PntSol = pnttg2sol(Index);
}
