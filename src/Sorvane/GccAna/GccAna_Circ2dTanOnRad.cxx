/*
 * Finds the circles of a given radius R that touch a circle or a line, or pass through a point,
 * and have their centre on a given line or circle. A constructor settles the cases with no
 * solution, places the centre directly where it singles out a touching case, and otherwise cuts
 * the centre locus with an offset line or with a circle about the argument. Solutions go in
 * through add, whose returned index is then given to tangency. The public constructors delegate to
 * the capacity constructor, which sizes the arrays that the accessors read.
 */
#include <GccAna_Circ2dTanOnRad.hxx>

#include <ElCLib.hxx>
#include <GccAna_Guard.hxx>
#include <GccAna_Report.hxx>
#include <IntAna2d_AnaIntersection.hxx>
#include <Precision.hxx>
#include <math_DirectPolynomialRoots.hxx>

#include <cmath>

// Sizes the parallel arrays for the most solutions a public constructor can store: 4 where two
// offset loci are cut in two points each, 2 otherwise. add does not test this bound.
GccAna_Circ2dTanOnRad::GccAna_Circ2dTanOnRad(const Standard_Integer theCapacity)
    : WellDone(Standard_False), NbrSol(0), cirsol(1, theCapacity), qualifier1(1, theCapacity),
      TheSame1(1, theCapacity), pnttg1sol(1, theCapacity), pntcen3(1, theCapacity), par1sol(1, theCapacity),
      pararg1(1, theCapacity), parcen3(1, theCapacity)
{
  // The solvers write only 1, for a solution that is the argument itself; the other solutions rely
  // on this 0.
  TheSame1.Init(0);
}

// Appends a solution and returns its index, from 1. Contact data is not written here: tangency
// does that afterwards, as it reads the stored circle.
Standard_Integer GccAna_Circ2dTanOnRad::add(const gp_Circ2d& Sol, const GccEnt_Position Q, const gp_Pnt2d& C,
                                            const Standard_Real ParOn)
{
  ++NbrSol;
  cirsol(NbrSol)     = Sol;
  qualifier1(NbrSol) = Q;
  pntcen3(NbrSol)    = C;
  parcen3(NbrSol)    = ParOn;
  return NbrSol;
}

void GccAna_Circ2dTanOnRad::tangency(const Standard_Integer i, const gp_Pnt2d& T, const Standard_Real ParArg)
{
  pnttg1sol(i) = T;
  par1sol(i)   = ElCLib::Parameter(cirsol(i), T);
  pararg1(i)   = ParArg;
}

// Puts in theRoots the points of L at distance rho from PQ, by substituting the line equation into
// that of the circle. A line that misses the circle gives True with theNb 0; False means that the
// polynomial solver failed or reported infinitely many roots.
Standard_Boolean GccAna_Circ2dTanOnRad::lineRoots(const gp_Lin2d& L, const gp_XY& PQ, const Standard_Real rho,
                                                  gp_XY theRoots[2], Standard_Integer& theNb)
{
  // L: a x + b y + c = 0, solved for the coordinate whose coefficient is
  // the larger in magnitude.
  Standard_Real  a = L.Direction().Y(), b = -L.Direction().X();
  const Standard_Real c = -(a * L.Location().X() + b * L.Location().Y());
  Standard_Real  p = PQ.X(), q = PQ.Y();
  // The direction has unit length, so after the swap the divisor a is at least 0.7 in magnitude,
  // even for a horizontal line.
  const Standard_Boolean swap = std::fabs(a) < std::fabs(b);
  if (swap)
  {
    std::swap(a, b);
    std::swap(p, q);
  }
  // The leading coefficient is at least 1, so the equation stays quadratic. For direction (1, 0)
  // through (0, 3), PQ = (0, 0) and rho = 5, the swap gives a = -1, b = 0, c = 3 and w * w - 16 =
  // 0, hence the points (-4, 3) and (4, 3).
  const math_DirectPolynomialRoots Sol((a * a + b * b) / (a * a), 2.0 * (b * c / (a * a) + (b / a) * p - q),
                                       p * p + q * q + c * c / (a * a) - rho * rho + 2.0 * c * p / a);
  theNb = 0;
  if (!Sol.IsDone() || Sol.HasInfiniteRoots())
    return Standard_False;
  for (Standard_Integer k = 1; k <= Sol.NbSolutions() && theNb < 2; ++k)
  {
    const Standard_Real w = Sol.Value(k), z = -(b / a) * w - c / a;
    theRoots[theNb++]     = swap ? gp_XY(w, z) : gp_XY(z, w);
  }
  return Standard_True;
}

// The centre must be on OnLine at |R1 - R| from O1 for an inner contact, or at R1 + R for an outer
// one. No point of the line is nearer to O1 than d0, so v compares d0 with the wanted distance:
// above Tol nothing fits, near 0 the foot of O1 is the one centre, and below that the quadratic
// gives the centres.
GccAna_Circ2dTanOnRad::GccAna_Circ2dTanOnRad(const GccEnt_QualifiedCirc& Qualified1, const gp_Lin2d& OnLine,
                                             const Standard_Real Radius, const Standard_Real Tolerance)
    : GccAna_Circ2dTanOnRad(4)
{
  GccAna_Guard::CircleOfCircle(Qualified1.Qualifier());
  GccAna_Guard::Radius(Radius);
  if (!GccAna_Guard::Finite(Qualified1, OnLine, Radius, Tolerance))
    return;
  const Standard_Real   Tol = std::fabs(Tolerance), R = Radius;
  const gp_Circ2d       C1  = Qualified1.Qualified();
  const GccEnt_Position Q   = Qualified1.Qualifier();
  const Standard_Real   R1  = C1.Radius();
  const gp_Pnt2d&       O1  = C1.Location();
  const Standard_Real   d0  = OnLine.Distance(O1);

  // sign of the tangency point along unit(C - O1), or no touching case.
  Standard_Real   s = 0.0;
  Standard_Real   rho[2];
  Standard_Integer nrho = 0;
  if (Q == GccEnt_enclosed)
  {
    // With R1 = 5 and R = 2 the centre must be 3 from O1: d0 = 4 gives v = 1 and no solution, d0 =
    // 3 gives one, d0 = 1 two.
    const Standard_Real v = R - R1 + d0;
    if (v > Tol)
    {
      WellDone = Standard_True;
      return;
    }
    if (std::fabs(v) <= Tol)
      s = 1.0;
    else
      rho[nrho++] = std::fabs(R1 - R);
  }
  else if (Q == GccEnt_enclosing)
  {
    const Standard_Real v = R1 + d0 - R;
    if (v > Tol)
    {
      WellDone = Standard_True;
      return;
    }
    if (v > 0.0)
      s = -1.0;
    else
      rho[nrho++] = std::fabs(R - R1);
  }
  else
  {
    const Standard_Real v = d0 - R1 - R;
    if (v > Tol)
      return;
    if (std::fabs(v) <= Tol)
      s = -1.0;
    else if (Q == GccEnt_outside)
      rho[nrho++] = R1 + R;
    else
    {
      // Both contacts are tried, inner first; a distance smaller than d0 yields no root.
      rho[nrho++] = std::fabs(R - R1);
      rho[nrho++] = R + R1;
    }
  }

  if (s != 0.0)
  {
    const gp_Pnt2d         C = GccAna_Report::Foot(O1, OnLine);
    const Standard_Integer i = add(GccAna_Report::Solution(C, R),
                                   GccAna_Report::Circle(Q, O1.Distance(C), R, R1, Tol), C,
                                   ElCLib::Parameter(OnLine, C));
    // C falls on O1 within Tol here, so C - O1 gives no usable direction for a contact point.
    if (std::fabs(R - R1) <= Tol && d0 <= Tol)
      TheSame1(i) = 1;
    else
    {
      const gp_Pnt2d T(C.XY() + gp_Dir2d(C.XY() - O1.XY()).XY() * (s * R));
      tangency(i, T, ElCLib::Parameter(C1, T));
    }
    WellDone = Standard_True;
    return;
  }

  for (Standard_Integer k = 0; k < nrho; ++k)
  {
    gp_XY            roots[2];
    Standard_Integer nb = 0;
    if (!lineRoots(OnLine, O1.XY(), rho[k], roots, nb))
      continue;
    for (Standard_Integer j = 0; j < nb; ++j)
    {
      const gp_Pnt2d C(roots[j]);
      // Drops a root that rounding has moved off the line.
      if (OnLine.Distance(C) > Tol)
        continue;
      const Standard_Real    dc = C.Distance(O1);
      const Standard_Integer i  = add(GccAna_Report::Solution(C, R), GccAna_Report::Circle(Q, dc, R, R1, Tol), C,
                                      ElCLib::Parameter(OnLine, C));
      if (dc <= gp::Resolution())
      {
        TheSame1(i) = 1; // the centre at O1: the argument itself
        continue;
      }
      const gp_Dir2d u(C.XY() - O1.XY());
      // The contact is towards O1 when the solution is larger than C1 or centred outside it, else
      // away from O1: R1 = 5 and R = 2 give 7 - 2 = 5 for dc = 7 and 3 + 2 = 5 for dc = 3.
      const gp_Pnt2d T(C.XY() + u.XY() * (R > R1 || dc > R1 ? -R : R));
      tangency(i, T, ElCLib::Parameter(C1, T));
    }
    WellDone = Standard_True;
  }
}

namespace
{
// The tangency point of a circle centred at C with the line L on which its
// radius R stands: the foot of C on L.
gp_Pnt2d lineTangency(const gp_Pnt2d& C, const gp_Lin2d& L, const Standard_Real R)
{
  const gp_XY& D = L.Direction().XY();
  const gp_XY  n(-D.Y(), D.X());
  // Steps by R, not by the measured distance, so the point stays on the solution circle even when
  // C is slightly off the offset line.
  return gp_Pnt2d(C.XY() + n * (GccAna_Report::Side(C, L) < 0.0 ? R : -R));
}

// Offset sides of a line argument: enclosed the left, outside the right,
// unqualified the right then the left.
Standard_Integer lineSides(const GccEnt_Position Q, Standard_Real theSides[2])
{
  if (Q == GccEnt_enclosed)
  {
    theSides[0] = 1.0;
    return 1;
  }
  if (Q == GccEnt_outside)
  {
    theSides[0] = -1.0;
    return 1;
  }
  // Right before left here sets the order in which lineOffsets stores the solutions.
  theSides[0] = -1.0;
  theSides[1] = 1.0;
  return 2;
}
} // namespace

// The centres are where the parallels to L1 at distance R meet On, a line or a circle. With L1 the
// X axis, enclosed, R = 2 and On the line x = 3, the offset is y = 2, the centre (3, 2) and the
// contact (3, 0). A failed cut is skipped; one computed cut, even an empty one, makes the object
// done.
template <class Locus>
void GccAna_Circ2dTanOnRad::lineOffsets(const GccEnt_QualifiedLin& Qualified1, const Locus& On, const Standard_Real R)
{
  const gp_Lin2d         L1 = Qualified1.Qualified();
  const gp_XY&           D1 = L1.Direction().XY();
  const gp_XY            n(-D1.Y(), D1.X());
  Standard_Real          sides[2];
  const Standard_Integer ns = lineSides(Qualified1.Qualifier(), sides);
  for (Standard_Integer k = 0; k < ns; ++k)
  {
    const gp_Lin2d           Off(gp_Pnt2d(L1.Location().XY() + n * (sides[k] * R)), L1.Direction());
    IntAna2d_AnaIntersection Intp(Off, On);
    if (!Intp.IsDone())
      continue;
    if (!Intp.IsEmpty())
      for (Standard_Integer j = 1; j <= Intp.NbPoints(); ++j)
      {
        const gp_Pnt2d         C = Intp.Point(j).Value();
        const Standard_Integer i = add(GccAna_Report::Solution(C, R), GccAna_Report::Line(Qualified1.Qualifier(), C, L1),
                                       C, ElCLib::Parameter(On, C));
        const gp_Pnt2d         T = lineTangency(C, L1, R);
        tangency(i, T, ElCLib::Parameter(L1, T));
      }
    WellDone = Standard_True;
  }
}

GccAna_Circ2dTanOnRad::GccAna_Circ2dTanOnRad(const GccEnt_QualifiedLin& Qualified1, const gp_Lin2d& OnLine,
                                             const Standard_Real Radius, const Standard_Real Tolerance)
    : GccAna_Circ2dTanOnRad(2)
{
  GccAna_Guard::Line(Qualified1.Qualifier());
  GccAna_Guard::Radius(Radius);
  if (!GccAna_Guard::Finite(Qualified1, OnLine, Radius, Tolerance))
    return;
  const Standard_Real Tol = std::fabs(Tolerance), R = Radius;
  const gp_Lin2d      L1  = Qualified1.Qualified();
  const Standard_Real a   = std::fabs(OnLine.Direction().Angle(L1.Direction()));
  // Tol is used as an angle in radians here. An offset parallel to OnLine either misses it or
  // coincides with it, and both are reported as done with no solution.
  if (a <= Tol || M_PI - a <= Tol)
  {
    WellDone = Standard_True;
    return;
  }
  lineOffsets(Qualified1, OnLine, R);
}

// The distance dp from Point1 to the line decides the count. With dp = 3, R = 5 gives two centres,
// 4 to either side of the foot of Point1, R = 3 gives one at the foot, and R = 2 gives none.
GccAna_Circ2dTanOnRad::GccAna_Circ2dTanOnRad(const gp_Pnt2d& Point1, const gp_Lin2d& OnLine,
                                             const Standard_Real Radius, const Standard_Real Tolerance)
    : GccAna_Circ2dTanOnRad(2)
{
  GccAna_Guard::Radius(Radius);
  if (!GccAna_Guard::Finite(Point1, OnLine, Radius, Tolerance))
    return;
  const Standard_Real Tol = std::fabs(Tolerance), R = Radius;
  const Standard_Real dp  = OnLine.Distance(Point1);
  if (dp > R + Tol)
  {
    WellDone = Standard_True;
    return;
  }
  const auto store = [&](const gp_Circ2d& Sol) {
    const gp_Pnt2d&        C = Sol.Location();
    const Standard_Integer i = add(Sol, GccEnt_noqualifier, C, ElCLib::Parameter(OnLine, C));
    // The given point is itself the contact; it has no parameter of its own, hence the 0.
    tangency(i, Point1, 0.0);
  };
  if (std::fabs(dp - R) <= Tol)
    store(GccAna_Report::Solution(GccAna_Report::Foot(Point1, OnLine), R));
  else if (dp <= Tol)
  {
    // Through a point of the locus: the circles take the locus direction.
    for (const Standard_Real s : {1.0, -1.0})
    {
      // Point1 may be up to Tol off the line, so the centre is projected back onto it.
      const gp_Pnt2d C = GccAna_Report::Foot(gp_Pnt2d(Point1.XY() + OnLine.Direction().XY() * (s * R)), OnLine);
      store(gp_Circ2d(gp_Ax2d(C, OnLine.Direction()), R));
    }
  }
  else
  {
    gp_XY            roots[2];
    Standard_Integer nb = 0;
    if (!lineRoots(OnLine, Point1.XY(), R, roots, nb))
      return;
    for (Standard_Integer j = 0; j < nb; ++j)
      store(GccAna_Report::Solution(gp_Pnt2d(roots[j]), R));
  }
  WellDone = Standard_True;
}

// A centre on OnCirc is between |d - R2| and d + R2 from O1, and the qualifier fixes the distance
// wanted: R1 - R, R - R1 or R1 + R. Where that matches d - R2 or d + R2 within Tol, sigma picks
// the centre on the line of centres: 1 for the point of OnCirc towards O1, -1 for the opposite
// one. Otherwise rho holds the distances to cut with.
GccAna_Circ2dTanOnRad::GccAna_Circ2dTanOnRad(const GccEnt_QualifiedCirc& Qualified1, const gp_Circ2d& OnCirc,
                                             const Standard_Real Radius, const Standard_Real Tolerance)
    : GccAna_Circ2dTanOnRad(4)
{
  GccAna_Guard::CircleOfCircle(Qualified1.Qualifier());
  GccAna_Guard::Radius(Radius);
  if (!GccAna_Guard::Finite(Qualified1, OnCirc, Radius, Tolerance))
    return;
  const Standard_Real   Tol = std::fabs(Tolerance), R = Radius;
  const gp_Circ2d       C1  = Qualified1.Qualified();
  const GccEnt_Position Q   = Qualified1.Qualifier();
  const Standard_Real   R1 = C1.Radius(), R2 = OnCirc.Radius();
  const gp_Pnt2d&       O1 = C1.Location();
  const gp_Pnt2d&       O2 = OnCirc.Location();
  const Standard_Real   d  = O1.Distance(O2);
  // Concentric arguments have no line of centres: the touching cases are
  // skipped and the offset circles decide.
  const Standard_Boolean concentric = d <= Precision::Confusion();

  Standard_Real    sigma = 0.0;
  Standard_Boolean itself = Standard_False;
  Standard_Real    rho[2];
  Standard_Integer nrho = 0;
  const auto none = [&]() { WellDone = Standard_True; };
  // A solution of radius R1 with inner contact coincides with C1, so its centre O1 has to be on
  // OnCirc.
  const Standard_Boolean onLocus = std::fabs(d - R2) <= Tol;
  switch (Q)
  {
    case GccEnt_enclosed:
      // The wanted distance R1 - R must not be negative nor exceed d + R2: with R1 = 10, R = 4, d
      // = 2 and R2 = 3, 6 exceeds 5 and nothing fits.
      if (R - R1 > Tol || R1 - d - R2 - R > Tol)
      {
        none();
        return;
      }
      if (std::fabs(R - R1) <= Tol)
      {
        if (!onLocus)
          return;
        itself = Standard_True;
      }
      else if (!concentric && std::fabs(R1 - d - R2 - R) <= Tol)
        sigma = -1.0;
      else
        rho[nrho++] = std::fabs(R1 - R);
      break;
    case GccEnt_enclosing:
      if (R1 - R > Tol || R1 + d - R2 - R > Tol || R - R1 - d - R2 > Tol)
      {
        none();
        return;
      }
      if (std::fabs(R - R1) <= Tol)
      {
        if (!onLocus)
        {
          none();
          return;
        }
        itself = Standard_True;
      }
      else if (!concentric && std::fabs(R1 + d - R2 - R) <= Tol)
        sigma = 1.0;
      else if (!concentric && std::fabs(R - R1 - d - R2) <= Tol)
        sigma = -1.0;
      else
        rho[nrho++] = std::fabs(R1 - R);
      break;
    case GccEnt_outside:
      // The wanted distance is R1 + R: with R1 = 2, R = 1, d = 10 and R2 = 3, 3 falls short of the
      // nearest centre at 7.
      if (d - R2 - R1 - R > Tol || R - d - R2 + R1 > Tol)
      {
        none();
        return;
      }
      if (!concentric && std::fabs(R1 - d - R2 + R) <= Tol)
        sigma = -1.0;
      else if (!concentric && std::fabs(d - R1 - R2 - R) <= Tol)
        sigma = 1.0;
      else
        rho[nrho++] = R1 + R;
      break;
    default:
      // Either contact is allowed, so this returns only when both wanted distances are out of
      // range.
      if (d - R2 - R1 - R > Tol || R - d - R1 - R2 > Tol || (R1 - d - R2 > Tol && R1 - R2 - d - R > Tol))
      {
        none();
        return;
      }
      if (!concentric && std::fabs(d - R1 - R2 - R) <= Tol)
        sigma = 1.0;
      else if (!concentric && d + R1 + R2 - R < 0.0)
        sigma = -1.0;
      else if (!concentric && R1 - d + R2 > 0.0 && R1 - R2 - d - R > 0.0)
        sigma = -1.0;
      else
      {
        rho[nrho++] = R1 + R;
        rho[nrho++] = std::fabs(R1 - R);
      }
      break;
  }

  // Tangency point of the solution i centred at C, along v towards O1.
  const auto touch = [&](const Standard_Integer i, const gp_Pnt2d& C, const gp_XY& v) {
    // The contact is away from O1 only for a smaller circle centred inside C1: with R1 = 5, R = 2
    // and C at 3 from O1 it falls at 3 + 2 = 5.
    const Standard_Real g = R1 > R && C.Distance(O1) <= R1 ? -1.0 : 1.0;
    const gp_Pnt2d      T(C.XY() + v * (g * R));
    tangency(i, T, ElCLib::Parameter(C1, T));
  };
  if (itself)
  {
    TheSame1(add(C1, Q, O1, ElCLib::Parameter(OnCirc, O1))) = 1;
    WellDone                                                 = Standard_True;
    return;
  }
  if (sigma != 0.0)
  {
    const gp_XY            u12 = gp_Dir2d(O1.XY() - O2.XY()).XY();
    // Where the loci just touch, rounding could make a cut give no point or two close ones; the
    // line of centres gives exactly one.
    const gp_Pnt2d         C(O2.XY() + u12 * (sigma * R2));
    const Standard_Integer i = add(GccAna_Report::Solution(C, R), GccAna_Report::Circle(Q, C.Distance(O1), R, R1, Tol),
                                   C, ElCLib::Parameter(OnCirc, C));
    // u12 also points from C to O1: when sigma is 1, d exceeds R2, so C lies between O2 and O1.
    touch(i, C, u12);
    WellDone = Standard_True;
    return;
  }
  for (Standard_Integer k = 0; k < nrho; ++k)
  {
    // Solution serves here as a plain circle about O1 with the wanted distance as its radius. An
    // unqualified argument gets its outer contacts first.
    IntAna2d_AnaIntersection Intp(OnCirc, GccAna_Report::Solution(O1, rho[k]));
    if (!Intp.IsDone())
      continue;
    if (!Intp.IsEmpty())
      for (Standard_Integer j = 1; j <= Intp.NbPoints(); ++j)
      {
        const gp_Pnt2d         C  = Intp.Point(j).Value();
        const Standard_Real    dc = C.Distance(O1);
        const Standard_Integer i  = add(GccAna_Report::Solution(C, R), GccAna_Report::Circle(Q, dc, R, R1, Tol), C,
                                        ElCLib::Parameter(OnCirc, C));
        // A centre at O1 (a solution of the argument's own radius) is the
        // argument itself.
        if (dc <= gp::Resolution())
          TheSame1(i) = 1;
        else
          touch(i, C, gp_Dir2d(O1.XY() - C.XY()).XY());
      }
    WellDone = Standard_True;
  }
}

GccAna_Circ2dTanOnRad::GccAna_Circ2dTanOnRad(const GccEnt_QualifiedLin& Qualified1, const gp_Circ2d& OnCirc,
                                             const Standard_Real Radius, const Standard_Real Tolerance)
    : GccAna_Circ2dTanOnRad(4)
{
  GccAna_Guard::Line(Qualified1.Qualifier());
  GccAna_Guard::Radius(Radius);
  if (!GccAna_Guard::Finite(Qualified1, OnCirc, Radius, Tolerance))
    return;
  const Standard_Real Tol = std::fabs(Tolerance), R = Radius;
  const gp_Lin2d      L1  = Qualified1.Qualified();
  const Standard_Real d2  = L1.Distance(OnCirc.Location());
  // With d2 = 3 and a locus of radius 1, the centres are 2 to 4 from L1, so R = 1 and R = 5 have
  // no solution.
  if (d2 - OnCirc.Radius() - R > Tol || R - d2 - OnCirc.Radius() > Tol)
  {
    WellDone = Standard_True;
    return;
  }
  lineOffsets(Qualified1, OnCirc, R);
}

GccAna_Circ2dTanOnRad::GccAna_Circ2dTanOnRad(const gp_Pnt2d& Point1, const gp_Circ2d& OnCirc,
                                             const Standard_Real Radius, const Standard_Real Tolerance)
    : GccAna_Circ2dTanOnRad(2)
{
  GccAna_Guard::Radius(Radius);
  if (!GccAna_Guard::Finite(Point1, OnCirc, Radius, Tolerance))
    return;
  const Standard_Real Tol = std::fabs(Tolerance), R = Radius;
  const gp_Pnt2d&     O2  = OnCirc.Location();
  const Standard_Real R2  = OnCirc.Radius();
  const Standard_Real dp  = Point1.Distance(O2);
  // Distances from Point1 to the near and the far point of OnCirc, e1 being negative when Point1
  // is inside. With dp = 5 and R2 = 2 they are 3 and 7, so only an R from 3 to 7 fits, and either
  // end gives a single circle.
  const Standard_Real e1 = dp - R2, e2 = dp + R2;
  WellDone               = Standard_True;
  if (e1 - R > Tol || R - e2 > Tol)
    return;
  const auto store = [&](const gp_Pnt2d& C) {
    const Standard_Integer i = add(GccAna_Report::Solution(C, R), GccEnt_noqualifier, C, ElCLib::Parameter(OnCirc, C));
    tangency(i, Point1, 0.0);
  };
  if (std::fabs(e1 - R) <= Tol)
    store(gp_Pnt2d(O2.XY() + gp_Dir2d(Point1.XY() - O2.XY()).XY() * R2));
  else if (std::fabs(e2 - R) <= Tol)
    store(gp_Pnt2d(O2.XY() - gp_Dir2d(Point1.XY() - O2.XY()).XY() * R2));
  else
  {
    IntAna2d_AnaIntersection Intp(OnCirc, GccAna_Report::Solution(Point1, R));
    if (Intp.IsDone() && !Intp.IsEmpty())
      for (Standard_Integer j = 1; j <= Intp.NbPoints(); ++j)
        store(Intp.Point(j).Value());
  }
}

gp_Circ2d GccAna_Circ2dTanOnRad::ThisSolution(const Standard_Integer Index) const
{
  GccAna_Guard::Index(Index, NbrSol);
  return cirsol(Index);
}

void GccAna_Circ2dTanOnRad::WhichQualifier(const Standard_Integer Index, GccEnt_Position& Qualif1) const
{
  GccAna_Guard::DoneIndex(WellDone, Index, NbrSol);
  Qualif1 = qualifier1(Index);
}

void GccAna_Circ2dTanOnRad::Tangency1(const Standard_Integer Index, Standard_Real& ParSol, Standard_Real& ParArg,
                                      gp_Pnt2d& PntSol) const
{
  GccAna_Guard::DoneIndex(WellDone, Index, NbrSol);
  ParSol = par1sol(Index);
  ParArg = pararg1(Index);
  PntSol = pnttg1sol(Index);
}

// Gives the centre and its parameter on the line or circle that the constructor took as the centre
// locus.
void GccAna_Circ2dTanOnRad::CenterOn3(const Standard_Integer Index, Standard_Real& ParArg, gp_Pnt2d& PntSol) const
{
  GccAna_Guard::DoneIndex(WellDone, Index, NbrSol);
  ParArg = parcen3(Index);
  PntSol = pntcen3(Index);
}

Standard_Boolean GccAna_Circ2dTanOnRad::IsTheSame1(const Standard_Integer Index) const
{
  GccAna_Guard::DoneIndex(WellDone, Index, NbrSol);
  return TheSame1(Index) != 0;
}
