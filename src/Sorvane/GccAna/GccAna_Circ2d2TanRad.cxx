/*
 * Finds the circles of a given radius that touch, or pass through, two arguments, each a circle, a
 * line or a point. A centre must lie at a fixed distance from each argument, so a constructor
 * first rejects impossible configurations, settles touching ones directly, and otherwise
 * intersects the two offset curves on which the centre can lie. Each solution takes the next slot
 * in a set of parallel arrays, which holds its circle, qualifiers, same-as-argument flags and
 * tangency points. The parameters are computed from those points in a last pass, so the points
 * have to be stored first. The accessors read the slots by a 1-based index and depend on the done
 * flag and the count the constructor leaves.
 */
#include <GccAna_Circ2d2TanRad.hxx>

#include <ElCLib.hxx>
#include <GccAna_Guard.hxx>
#include <GccAna_Report.hxx>
#include <IntAna2d_AnaIntersection.hxx>
#include <Precision.hxx>
#include <StdFail_NotDone.hxx>

#include <algorithm>
#include <cmath>

namespace
{
// Order in which the pairs of qualifiers of two circles are named.
int rank(const GccEnt_Position Q)
{
  // These values make up the case numbers rank(QA) * 4 + rank(QB) in the two-circle constructor,
  // so changing one here means renumbering the cases there.
  switch (Q)
  {
    case GccEnt_enclosed: return 0;
    case GccEnt_enclosing: return 1;
    case GccEnt_outside: return 2;
    default: return 3;
  }
}

// The parameter t is a signed distance only while u has unit length; the callers pass normalized
// directions or their opposites.
gp_Pnt2d along(const gp_Pnt2d& P, const gp_XY& u, const Standard_Real t) { return gp_Pnt2d(P.XY() + u * t); }

// Tangency point of the solution of radius R centred at P with the circle of
// centre c and radius r: on the side of c when the solution lies inside.
gp_Pnt2d circleTangency(const gp_Pnt2d& P, const Standard_Real R, const gp_Pnt2d& c, const Standard_Real r)
{
  // v points from c to P, and gp_Dir2d raises on a null vector, so P must differ from c. With c =
  // (0, 0) and r = 5, a solution inside with R = 2 and P = (3, 0) gives 3 + 2, the point (5, 0).
  // One outside with P = (7, 0) gives 7 - 2, the same point. For r = 2, R = 5 and P = (3, 0) the
  // result is (-2, 0), the far side of the enclosed circle.
  const gp_XY        v  = gp_Dir2d(P.XY() - c.XY()).XY();
  const Standard_Real dc = P.Distance(c);
  return along(P, v, dc < r && R < r ? R : -R);
}

// Left-hand normal of a line, and the line shifted along it by k.
gp_XY    normal(const gp_Lin2d& L) { return gp_XY(-L.Direction().Y(), L.Direction().X()); }
// A positive k moves the line to the left of its direction, which is the enclosed side in sidesOf.
// The direction is kept, so normal() gives the same vector for the shifted line.
gp_Lin2d shifted(const gp_Lin2d& L, const Standard_Real k)
{
  return gp_Lin2d(along(L.Location(), normal(L), k), L.Direction());
}

// Sides of the solutions' centres for a line qualifier.
Standard_Integer sidesOf(const GccEnt_Position Q, Standard_Real theSides[2])
{
  // Enclosed means left of the line (+1) and outside means right (-1). Any other qualifier allows
  // both sides. The return value is the number of entries written, so theSides[1] stays unset when
  // it is 1.
  if (Q == GccEnt_enclosed || Q == GccEnt_outside)
  {
    theSides[0] = Q == GccEnt_enclosed ? 1.0 : -1.0;
    return 1;
  }
  theSides[0] = 1.0;
  theSides[1] = -1.0;
  return 2;
}
} // namespace

// The public constructors delegate here with the largest number of slots their cuts can fill: 8
// for two circles, from 4 radius pairs with 2 points each, and 4 for two lines, from 2 sides by 2
// sides. WellDone starts false, so an early return leaves the object not done.
GccAna_Circ2d2TanRad::GccAna_Circ2d2TanRad(const Standard_Integer theCapacity, const Standard_Real Radius)
    : WellDone(Standard_False), qualifier1(1, theCapacity), qualifier2(1, theCapacity), TheSame1(1, theCapacity),
      TheSame2(1, theCapacity), NbrSol(0), cirsol(1, theCapacity), pnttg1sol(1, theCapacity),
      pnttg2sol(1, theCapacity), par1sol(1, theCapacity), par2sol(1, theCapacity), pararg1(1, theCapacity),
      pararg2(1, theCapacity), myRadius(Radius)
{
  TheSame1.Init(0);
  TheSame2.Init(0);
}

// Takes the next slot and returns its 1-based index, through which the caller then stores the
// tangency points and any same-as-argument flag. The capacity is not tested here, so a constructor
// that gains a new source of solutions needs a larger one.
Standard_Integer GccAna_Circ2d2TanRad::add(const gp_Pnt2d& C, const GccEnt_Position Q1, const GccEnt_Position Q2)
{
  ++NbrSol;
  cirsol(NbrSol)     = GccAna_Report::Solution(C, myRadius);
  qualifier1(NbrSol) = Q1;
  qualifier2(NbrSol) = Q2;
  TheSame1(NbrSol)   = 0;
  TheSame2(NbrSol)   = 0;
  return NbrSol;
}

// Stores a solution worked out in terms of A and B under the caller's argument numbers. With
// theSwap set, A is the second argument, so qualifiers, flags and points all change places
// together.
void GccAna_Circ2d2TanRad::addAB(const Standard_Boolean theSwap, const gp_Pnt2d& C, const GccEnt_Position QA,
                                 const GccEnt_Position QB, const gp_Pnt2d& TA, const gp_Pnt2d& TB,
                                 const Standard_Integer FlagA, const Standard_Integer FlagB)
{
  const Standard_Integer i = theSwap ? add(C, QB, QA) : add(C, QA, QB);
  TheSame1(i)              = theSwap ? FlagB : FlagA;
  TheSame2(i)              = theSwap ? FlagA : FlagB;
  pnttg1sol(i)             = theSwap ? TB : TA;
  pnttg2sol(i)             = theSwap ? TA : TB;
}

// Runs over every stored solution, so one call at the end of a constructor is enough. The
// arguments come in the caller's order, not as A and B.
void GccAna_Circ2d2TanRad::parameters(const Arg& A1, const Arg& A2)
{
  for (Standard_Integer i = 1; i <= NbrSol; ++i)
  {
    const Arg*                   args[2]  = {&A1, &A2};
    const TColStd_Array1OfInteger* same[2] = {&TheSame1, &TheSame2};
    TColgp_Array1OfPnt2d*         pnt[2]  = {&pnttg1sol, &pnttg2sol};
    TColStd_Array1OfReal*         psol[2] = {&par1sol, &par2sol};
    TColStd_Array1OfReal*         parg[2] = {&pararg1, &pararg2};
    for (int k = 0; k < 2; ++k)
    {
      // A solution identical to its argument has no single tangency point; its point and both
      // parameters stay unset, and tangency() refuses to return them.
      if ((*same[k])(i) != 0)
        continue;
      const gp_Pnt2d& T = (*pnt[k])(i);
      (*psol[k])(i)     = ElCLib::Parameter(cirsol(i), T);
      // The parameter is an angle on a circle and a signed distance from the location on a line. A
      // point argument has neither member set and gets 0.
      if (args[k]->circ)
        (*parg[k])(i) = ElCLib::Parameter(*args[k]->circ, T);
      else if (args[k]->lin)
        (*parg[k])(i) = ElCLib::Parameter(*args[k]->lin, T);
      else
        (*parg[k])(i) = 0.0;
    }
  }
}

GccAna_Circ2d2TanRad::GccAna_Circ2d2TanRad(const GccEnt_QualifiedCirc& Qualified1,
                                           const GccEnt_QualifiedCirc& Qualified2, const Standard_Real Radius,
                                           const Standard_Real Tolerance)
    : GccAna_Circ2d2TanRad(8, Radius)
{
  const Standard_Real T = std::fabs(Tolerance);
  GccAna_Guard::CircleOfCircle(Qualified1.Qualifier());
  GccAna_Guard::CircleOfCircle(Qualified2.Qualifier());
  GccAna_Guard::Radius(Radius);
  // Leaving here keeps WellDone false, which tells bad input apart from a pair that has no
  // solution.
  if (!GccAna_Guard::Finite(Qualified1, Qualified2, Radius, Tolerance))
    return;
  const Standard_Real R  = Radius;
  const gp_Circ2d     C1 = Qualified1.Qualified(), C2 = Qualified2.Qualified();
  // Concentric circles are reported as done with no solution. The test also protects the direction
  // u below, which cannot be built from coincident centres.
  if (C1.Location().Distance(C2.Location()) <= Precision::Confusion())
  {
    WellDone = Standard_True;
    return;
  }
  // A is the argument whose qualifier is named first in the pair.
  const Standard_Boolean swap = rank(Qualified1.Qualifier()) > rank(Qualified2.Qualifier());
  const gp_Circ2d&       CA = swap ? C2 : C1;
  const gp_Circ2d&       CB = swap ? C1 : C2;
  const GccEnt_Position  QA = swap ? Qualified2.Qualifier() : Qualified1.Qualifier();
  const GccEnt_Position  QB = swap ? Qualified1.Qualifier() : Qualified2.Qualifier();
  const gp_Pnt2d&        cA = CA.Location();
  const gp_Pnt2d&        cB = CB.Location();
  // Not const, because the case of two unqualified circles may widen it by up to T; the cut and
  // the tangency points below then use the widened value.
  Standard_Real          RA = CA.Radius();
  const Standard_Real    RB = CB.Radius();
  const Standard_Real    d  = cA.Distance(cB);
  // Positions on the line of centres are written as cA plus a multiple of u: cB lies at d, and the
  // points of B on that line at d - RB and d + RB.
  const gp_XY            u  = gp_Dir2d(cB.XY() - cA.XY()).XY();
  const Standard_Real    Rmax = std::max(RA, RB), Rmin = std::min(RA, RB);
  // From the larger circle's centre towards the smaller's, and the point of
  // the larger circle in that direction (the contact point of circles
  // touching from inside).
  const gp_XY    w = RA >= RB ? u : u * -1.0;
  const gp_Pnt2d X = along(RA >= RB ? cA : cB, w, Rmax);

  // Set before decide() runs, so a pair ruled out there counts as done with zero solutions.
  WellDone         = Standard_True;
  // Stores one finished solution, computes its parameters and returns false, so that a case in
  // decide() can settle the result and cancel the cut in a single return statement.
  const auto one = [&](const gp_Pnt2d& C, const gp_Pnt2d& TA, const gp_Pnt2d& TB, const Standard_Integer FA,
                       const Standard_Integer FB) {
    addAB(swap, C, QA, QB, TA, TB, FA, FB);
    const Arg a1{&C1, nullptr}, a2{&C2, nullptr};
    parameters(a1, a2);
    return Standard_False;
  };
  // A solution equal to A when A touches B: the contact point is the
  // tangency point with B; no solution otherwise.
  const auto itselfA = [&](const Standard_Integer FB) {
    gp_Pnt2d TB;
    // The first two tests, circles touching from outside and B touching A from inside, both put
    // the contact at RA along u. When A touches B from inside, the contact is on the opposite side
    // of A.
    if (std::fabs(d - RA - RB) <= T || std::fabs(RA - d - RB) <= T)
      TB = along(cA, u, RA);
    else if (std::fabs(RB - d - RA) <= T)
      TB = along(cA, u, -RA);
    else
      return Standard_False;
    // The callers have checked that R equals RA within T. Moving the centre by RA - R makes a
    // circle of radius R still pass exactly through the point of A at RA along u.
    return one(along(cA, u, RA - R), gp_Pnt2d(), TB, 1, FB);
  };

  // Each pair holds the distances of a solution's centre from cA and cB: the difference of the
  // radii when one circle lies inside the other, the sum when they lie apart. Four rows are enough
  // for two unqualified circles, the case with the most pairs.
  Standard_Real    pairs[4][2];
  Standard_Integer np = 0;
  const auto       pair = [&](const Standard_Real x, const Standard_Real y) {
    pairs[np][0] = x;
    pairs[np][1] = y;
    ++np;
  };

  // Whether the offset pairs are to be cut: not after a no-solution
  // condition or a touching configuration.
  const auto decide = [&]() -> Standard_Boolean {
    // Since A never ranks after B, the possible values are 0, 1, 2, 3, 5, 6, 7, 10, 11 and 15, and
    // the default label stands for 15. Within a case the order matters: impossible configurations
    // go first, then touching ones, and only what remains is cut.
    switch (rank(QA) * 4 + rank(QB))
    {
      case 0: // enclosed, enclosed
        // The solution has to fit in the overlap of the two circles, whose width on the line of
        // centres is RA + RB - d. For RA = 5, RB = 4 and d = 6 that is 3, so R can reach 1.5; R =
        // 1 gives the pair (4, 3). A smaller circle strictly inside the larger leaves no circle
        // that touches both from within.
        if (2 * R - std::fabs(RA + RB - d) > T || d - RA - RB > T || Rmax - d - Rmin > T)
          return Standard_False;
        // The overlap has shrunk to nothing, and the test above has left only a radius of at most
        // T. The centre goes midway between the two nearly touching points.
        if (std::fabs(d - RA - RB) <= T)
          return one(along(cB, u, -(RB + (d - RA - RB) / 2)), along(cB, u, -RB), along(cA, u, RA), 0, 0);
        if (std::fabs(Rmax - d - Rmin) <= T)
          return one(along(X, w, -R), X, X, 0, 0);
        pair(std::fabs(R - RA), std::fabs(R - RB));
        return Standard_True;
      case 1: // enclosed, enclosing
        // B must lie inside A and the solution between them. For RA = 5, RB = 1 and d = 2, the
        // diameter runs from RA + RB - d = 4 to RA + d + RB = 8. R = 3 gives the pair (2, 2),
        // while R = 4 is the widest fit, centred at -1 and touching A at -5 and B at 3.
        if (RB - R > T || R - RA > T || d + RB - RA > T || 2 * R - RA - d - RB > T || RA + RB - d - 2 * R > T)
          return Standard_False;
        // When R equals RB, the bounds above leave only a B that touches A from inside, so the
        // solution is B itself and the flag goes to B. The next test does the same for A.
        if (std::fabs(RB - R) <= T)
          return one(cB, along(cB, u, RB), gp_Pnt2d(), 0, 1);
        if (std::fabs(RA - R) <= T)
          return one(cA, gp_Pnt2d(), along(cA, u, RA), 1, 0);
        if (std::fabs(RB + d - RA) <= T)
          return one(along(cA, u, RA - R), along(cA, u, RA), along(cB, u, RB), 0, 0);
        if (std::fabs(2 * R - RA - d - RB) <= T)
          return one(along(cA, u, R - RA), along(cA, u, -RA), along(cB, u, RB), 0, 0);
        pair(std::fabs(R - RA), std::fabs(R - RB));
        return Standard_True;
      case 2: // enclosed, outside
        // Inside A the room beside B is RA - RB + d on its wide side and RA - RB - d on its narrow
        // side. For RA = 5, RB = 1 and d = 2 these are 6 and 2, so R runs from 1 to 3. Both
        // extremes are single solutions, handled below.
        if (R - RA > T || d - RA - RB > T || RB + 2 * R - RA - d > T || RA - RB - d - 2 * R > T)
          return Standard_False;
        if (std::fabs(RA - RB + d - 2 * R) <= T)
          return one(along(cA, u, R - RA), along(cA, u, -RA), along(cB, u, -RB), 0, 0);
        if (std::fabs(d - RA - RB) <= T)
          return one(along(cA, u, RA - R), along(cA, u, RA), along(cA, u, RA), 0, 0);
        if (std::fabs(RA - RB - d - 2 * R) <= T)
          return one(along(cA, u, RA - R), along(cA, u, RA), along(cB, u, RB), 0, 0);
        pair(std::fabs(R - RA), R + RB);
        return Standard_True;
      case 3: // enclosed, unqualified
        // With B unqualified, the solution may contain B, lie in it or lie apart from it, hence
        // the two pairs further down. Only the relation to A and the reach of B can rule it out.
        if (R - RA > T || d - RA - RB > T)
          return Standard_False;
        if (std::fabs(R - RA) <= T)
          return itselfA(0);
        if (std::fabs(d - RA - RB) <= T)
          return one(along(cA, u, RA - R), along(cA, u, RA), along(cA, u, d - RB), 0, 0);
        pair(std::fabs(R - RA), std::fabs(R - RB));
        pair(std::fabs(R - RA), R + RB);
        return Standard_True;
      case 5: // enclosing, enclosing
        // The smallest circle round both spans d + RA + RB on the line of centres. For RA = 3, RB
        // = 2 and d = 5 this is 10, so R must be at least 5; at R = 5 the centre is at 2, with
        // contacts at -3 and 7.
        if (Rmax - R > T || Rmax - d - Rmin > T || d + RA + RB - 2 * R > T)
          return Standard_False;
        if (std::fabs(Rmin + d - Rmax) <= T)
          return one(along(X, w, -R), X, X, 0, 0);
        if (std::fabs(RA + RB + d - 2 * R) <= T)
          return one(along(cA, u, R - RA), along(cA, u, -RA), along(cB, u, RB), 0, 0);
        if (std::fabs(R - Rmax) <= T)
        {
          if (RA > RB)
            return one(cA, gp_Pnt2d(), along(cA, u, d + RB), 1, 0);
          return one(cB, along(cA, u, -RA), gp_Pnt2d(), 0, 1);
        }
        pair(std::fabs(R - RA), std::fabs(R - RB));
        return Standard_True;
      case 6: // enclosing, outside
        // The solution must reach from the far side of A to the near side of B, a span of d - RB +
        // RA. For RA = RB = 1 and d = 4 this is 4, so R = 2 is the least radius, centred at 1 with
        // contacts at -1 and 3.
        if (RA - R > T || RA + RB - d > T || d - RB + RA - 2 * R > T)
          return Standard_False;
        if (std::fabs(RA - R) <= T)
          return one(along(cA, u, RA - R), gp_Pnt2d(), along(cA, u, d - RB), 1, 0);
        if (std::fabs(RA + RB - d) <= T)
          return one(along(cA, u, RA - R), along(cA, u, RA), along(cA, u, RA), 0, 0);
        if (std::fabs(d - RB + RA - 2 * R) <= T)
          return one(along(cA, u, R - RA), along(cA, u, -RA), along(cB, u, -RB), 0, 0);
        pair(std::fabs(R - RA), R + RB);
        return Standard_True;
      case 7: // enclosing, unqualified
        // A circle round A cannot touch a B that lies strictly inside A. If R equals RA, the only
        // candidate is A itself, which counts only when it touches B.
        if (RA - d - RB > T || RA - R > T)
          return Standard_False;
        if (std::fabs(RA - R) <= T)
          return itselfA(std::fabs(R - RB) <= T && d <= T ? 1 : 0);
        if (std::fabs(RA - d - RB) <= T)
          return one(along(cA, u, RA - R), along(cA, u, RA), along(cA, u, RA), 0, 0);
        pair(std::fabs(R - RA), std::fabs(R - RB));
        pair(std::fabs(R - RA), R + RB);
        return Standard_True;
      case 10: // outside, outside
        // Either one circle lies strictly inside the other, so nothing outside both can touch the
        // inner one, or the gap d - RA - RB is wider than the diameter.
        if (Rmax - d - Rmin > T || d - RA - RB - 2 * R > T)
          return Standard_False;
        if (std::fabs(Rmin + d - Rmax) <= T)
        {
          // The contact point lies beyond the smaller circle: along u when B is the smaller,
          // against u when A is.
          const Standard_Real s = RB > RA ? -1.0 : 1.0;
          return one(along(cA, u, s * (R + RA)), along(cA, u, s * RA), along(cA, u, s * RA), 0, 0);
        }
        if (std::fabs(d - RA - RB - 2 * R) <= T)
          return one(along(cA, u, R + RA), along(cA, u, RA), along(cB, u, -RB), 0, 0);
        pair(R + RA, R + RB);
        return Standard_True;
      case 11: // outside, unqualified
        // For A strictly inside B, the solution must fit in the widest space between them, RB + d
        // - RA. For separate circles the gap must not exceed the diameter.
        if (RA - d - RB > T || (RB - d - RA > T && 2 * R - RB - d + RA > T)
            || (d - RA - RB > T && d - RA - RB - 2 * R > T))
          return Standard_False;
        if (std::fabs(RA - RB - d) <= T)
          return one(along(cA, u, R + RA), along(cA, u, RA), along(cA, u, d + RB), 0, 0);
        if (std::fabs(d - RA - RB) <= T && std::fabs(2 * R - d + RA + RB) <= T)
          return one(along(cA, u, R + RA), along(cA, u, RA), along(cA, u, RA), 0, 0);
        // A touches B from inside and the diameter fills the space opposite the contact. For RA =
        // 1, RB = 3, d = 2 and R = 2, B runs from -1 to 5 and A from -1 to 1, so one solution is
        // centred at 3, from 1 to 5, and the other at -3.
        if (std::fabs(d + RA - RB) <= T && std::fabs(RB + d - RA - 2 * R) <= T)
        {
          // A inside B: the solution beyond A inside B, and the one outside
          // both on the other side of A.
          addAB(swap, along(cA, u, R + RA), QA, QB, along(cA, u, RA), along(cA, u, d + RB), 0, 0);
          // one() runs parameters() over all stored solutions, so this call also completes the one
          // added just before.
          return one(along(cA, u, -(R + RA)), along(cA, u, -RA), along(cA, u, -RA), 0, 0);
        }
        pair(R + RA, std::fabs(R - RB));
        pair(R + RA, R + RB);
        return Standard_True;
      default: // unqualified, unqualified
        // Both qualifiers are free, so only distance rules a pair out: the gap between separate
        // circles, or the narrowest space between nested ones whose outer gap exceeds 2R.
        if ((d - RA - RB > T && d - RA - RB - 2 * R > T) || (Rmax - d - Rmin > T && Rmax - d - Rmin - 2 * R > T))
          return Standard_False;
        // A gap wider than the diameter by at most T: the offset circles are
        // made to touch.
        if (d - RA - RB > 0.0 && 2 * R - d + RA + RB < 0.0)
          RA = d - RB - 2 * R;
        // All combinations of inner and outer contact are tried. If RA was widened above, R + RA
        // and R + RB add up to d exactly, so the last pair meets in one point.
        pair(std::fabs(R - RA), std::fabs(R - RB));
        pair(std::fabs(R - RA), R + RB);
        pair(R + RA, std::fabs(R - RB));
        pair(R + RA, R + RB);
        return Standard_True;
    }
  };
  if (!decide())
    return;

  // A centre lies where the circle of the first radius round cA meets the circle of the second
  // round cB. A failed intersection skips only its own pair, since WellDone is already set.
  for (Standard_Integer k = 0; k < np; ++k)
  {
    IntAna2d_AnaIntersection Intp(GccAna_Report::Solution(cA, pairs[k][0]), GccAna_Report::Solution(cB, pairs[k][1]));
    if (!Intp.IsDone())
      continue;
    if (!Intp.IsEmpty())
      for (Standard_Integer j = 1; j <= Intp.NbPoints(); ++j)
      {
        const gp_Pnt2d P = Intp.Point(j).Value();
        // A centre at an argument's centre is that argument itself.
        const Standard_Integer FA = P.Distance(cA) <= gp::Resolution() ? 1 : 0;
        const Standard_Integer FB = P.Distance(cB) <= gp::Resolution() ? 1 : 0;
        addAB(swap, P, GccAna_Report::Circle(QA, P.Distance(cA), R, RA, T),
              GccAna_Report::Circle(QB, P.Distance(cB), R, RB, T), FA ? gp_Pnt2d() : circleTangency(P, R, cA, RA),
              FB ? gp_Pnt2d() : circleTangency(P, R, cB, RB), FA, FB);
      }
  }
  const Arg a1{&C1, nullptr}, a2{&C2, nullptr};
  parameters(a1, a2);
}

GccAna_Circ2d2TanRad::GccAna_Circ2d2TanRad(const GccEnt_QualifiedCirc& Qualified1,
                                           const GccEnt_QualifiedLin& Qualified2, const Standard_Real Radius,
                                           const Standard_Real Tolerance)
    : GccAna_Circ2d2TanRad(8, Radius)
{
  const Standard_Real T = std::fabs(Tolerance);
  GccAna_Guard::CircleOfCircle(Qualified1.Qualifier());
  GccAna_Guard::Line(Qualified2.Qualifier());
  GccAna_Guard::Radius(Radius);
  if (!GccAna_Guard::Finite(Qualified1, Qualified2, Radius, Tolerance))
    return;
  const Standard_Real   R  = Radius;
  const gp_Circ2d       C1 = Qualified1.Qualified();
  const gp_Lin2d        L2 = Qualified2.Qualified();
  const GccEnt_Position Q1 = Qualified1.Qualifier(), Q2 = Qualified2.Qualifier();
  const gp_Pnt2d&       c1 = C1.Location();
  const Standard_Real   R1 = C1.Radius();
  const Standard_Real   s  = GccAna_Report::Side(c1, L2);
  const Standard_Real   d  = std::fabs(s);
  const gp_XY           n  = normal(L2);
  const Arg             a1{&C1, nullptr}, a2{nullptr, &L2};
  // The gap between the circle and the line is d - R1. Once it exceeds the diameter by more than
  // T, no solution reaches both, whatever the qualifiers.
  if (d - (2 * R + R1) > T)
  {
    WellDone = Standard_True;
    return;
  }

  // The pair's no-solution and single-solution conditions, offset radii and
  // sides (enclosed, enclosing, outside, unqualified circle; then line).
  Standard_Boolean none = Standard_False, single = Standard_False;
  Standard_Real    rho[2] = {0.0, 0.0};
  Standard_Integer nrho   = 1;
  const bool       lE = Q2 == GccEnt_enclosed, lO = Q2 == GccEnt_outside;
  switch (Q1)
  {
    case GccEnt_enclosed:
      rho[0] = R1 - R;
      if (lE)
      {
        // The solution must fit in the part of C1 lying on the line's side. Its height is R1 - d
        // when c1 is on the other side and R1 + d when it is on the same one. With R1 = 5 and s =
        // -2 it is 3, so R can reach 1.5.
        none   = d - R1 > T || (s < 0 && 2 * R - R1 + d > T) || (s > 0 && 2 * R - R1 - d > T) || R - R1 > T;
        single = (s < 0 && 2 * R > R1 - d) || std::fabs(d - R1) < T;
      }
      else if (lO)
      {
        // The same conditions as for an enclosed line, with the sign of s reversed.
        none   = d > R1 + T || (s > 0 && 2 * R - R1 + d > T) || (s < 0 && 2 * R - R1 - d > T) || R - R1 > T;
        single = (s > 0 && 2 * R > R1 - d) || std::fabs(R1 - R) < T || (s < 0 && 2 * R > R1 + d)
                 || std::fabs(d - R1) < T;
      }
      else
      {
        // Either side of the line will do, so the taller part of C1, of height R1 + d, sets the
        // limit.
        none   = d - R1 > T || 2 * R - R1 - d > T || R - R1 > T;
        single = d > R1;
      }
      break;
    case GccEnt_enclosing:
      rho[0] = R - R1;
      if (lE)
      {
        // A circle that holds C1 and touches the line spans at least d + R1. With R1 = 2 and d = 3
        // that is 5, so R must be at least 2.5. The line may not cut C1, and c1 must be on the
        // line's own side.
        none   = R1 - T > d || R1 - R > T || d + R1 - T > 2 * R || s < 0;
        single = R1 > d || R1 > R || d + R1 > 2 * R;
      }
      else if (lO)
      {
        none   = R1 - d > T || d + R1 - 2 * R > T || R1 - R > T || s > 0;
        single = R1 > d || d + R1 > 2 * R || R1 > R;
      }
      else
      {
        none   = R1 - T > d || d + R1 - T > 2 * R || R1 - T > R;
        single = R1 > d || d + R1 > 2 * R;
      }
      break;
    default: {
      if (Q1 == GccEnt_outside)
        rho[0] = R + R1;
      else
      {
        rho[0] = std::fabs(R - R1);
        rho[1] = R + R1;
        nrho   = 2;
      }
      const Standard_Real near = lE ? -1.0 : 1.0; // the side of c1 that the line's own side excludes
      if (lE || lO)
      {
        // When c1 lies across the line from the solutions, C1 has to reach the line itself, so d
        // may not exceed R1. When it lies on their side, the gap may be as wide as the diameter.
        none   = (near * s > 0 && d > R1 + T) || d > R1 + 2 * R + T;
        single = (near * s > 0 && d > R1) || (near * s < 0 && d > R1 + 2 * R);
      }
      else
      {
        none   = d > R1 + 2 * R + T;
        single = d > R1 + 2 * R;
      }
      break;
    }
  }
  // This test has to come before the one for a single solution: conditions such as d > R1 carry no
  // tolerance and hold just as well for configurations that are ruled out here.
  if (none)
  {
    WellDone = Standard_True;
    return;
  }
  if (single)
  {
    // Centre on the perpendicular from c1, at R on the line's side: the
    // qualified one, or the circle's own side for an unqualified line.
    const gp_Pnt2d      F = GccAna_Report::Foot(c1, L2);
    const Standard_Real k = lE ? 1.0 : lO ? -1.0 : (s < 0.0 ? -1.0 : 1.0);
    const gp_Pnt2d      C = along(F, n, k * R);
    const Standard_Integer i = add(C, Q1, Q2);
    if ((Q1 == GccEnt_enclosed || Q1 == GccEnt_enclosing) && R == R1)
      TheSame1(i) = 1;
    else
    {
      const Standard_Real dc = C.Distance(c1);
      // The farthest point of C1 when the solution encloses it.
      const gp_XY v = dc > gp::Resolution() ? gp_Dir2d(C.XY() - c1.XY()).XY() : n;
      // v points from c1 to the solution's centre. For R1 = 2 and R = 2.5 with the centre 0.5
      // away, the solution reaches back to -2, so the contact is at -R1 along v. When the centres
      // coincide, the line's normal stands in for v.
      pnttg1sol(i)  = along(c1, v, R > R1 && dc < R ? -R1 : R1);
    }
    pnttg2sol(i) = F;
    WellDone     = Standard_True;
    parameters(a1, a2);
    return;
  }

  Standard_Real          sides[2];
  const Standard_Integer ns = sidesOf(Q2, sides);
  for (Standard_Integer r = 0; r < nrho; ++r)
  {
    // For an enclosed circle R1 - R can be as low as -T at this point. Skipping radii below T
    // keeps a negative one from being used to build a circle.
    if (T > rho[r])
      continue;
    for (Standard_Integer k = 0; k < ns; ++k)
    {
      IntAna2d_AnaIntersection Intp(shifted(L2, sides[k] * R), GccAna_Report::Solution(c1, rho[r]));
      if (!Intp.IsDone())
        continue;
      // Set after the first intersection that could be computed, even an empty one, so finding no
      // common point still counts as done.
      WellDone = Standard_True;
      if (Intp.IsEmpty())
        continue;
      for (Standard_Integer j = 1; j <= Intp.NbPoints(); ++j)
      {
        const gp_Pnt2d         P  = Intp.Point(j).Value();
        const Standard_Real    dc = P.Distance(c1);
        const Standard_Integer i =
          add(P, GccAna_Report::Circle(Q1, dc, R, R1, T), GccAna_Report::Line(Q2, P, L2));
        // With the centre at c1, the solution is C1 itself, and a direction taken from c1 to P
        // could not be built.
        if (dc <= gp::Resolution())
          TheSame1(i) = 1;
        else
          pnttg1sol(i) = along(P, gp_Dir2d(P.XY() - c1.XY()).XY(), R < R1 && dc <= R1 ? R : -R);
        // P lies on the line shifted by sides[k] * R, so stepping back by the same amount lands on
        // L2.
        pnttg2sol(i) = along(P, n, -sides[k] * R);
      }
    }
  }
  parameters(a1, a2);
}

GccAna_Circ2d2TanRad::GccAna_Circ2d2TanRad(const GccEnt_QualifiedCirc& Qualified1, const gp_Pnt2d& Point2,
                                           const Standard_Real Radius, const Standard_Real Tolerance)
    : GccAna_Circ2d2TanRad(4, Radius)
{
  const Standard_Real T = std::fabs(Tolerance);
  GccAna_Guard::CircleOfCircle(Qualified1.Qualifier());
  GccAna_Guard::Radius(Radius);
  if (!GccAna_Guard::Finite(Qualified1, Point2, Radius, Tolerance))
    return;
  const gp_Circ2d       C1 = Qualified1.Qualified();
  const GccEnt_Position Q1 = Qualified1.Qualifier();
  const gp_Pnt2d&       c1 = C1.Location();
  const Standard_Real   R1 = C1.Radius();
  // e1 is the distance from the point to c1, and e2 its distance to the circle itself, inside or
  // outside. A solution joins the two, so e2 may not exceed its diameter.
  const Standard_Real   e1 = Point2.Distance(c1), e2 = std::fabs(e1 - R1);
  const gp_XY           u  = gp_Dir2d(Point2.XY() - c1.XY()).XY();
  const Standard_Real R = Radius;
  const Arg           a1{&C1, nullptr}, a2{nullptr, nullptr};
  WellDone              = Standard_True;
  if (e2 - 2 * R > T)
    return;

  // One solution centred at c1 + D u, touching C1 on the side g.
  const auto one = [&](const Standard_Real D, const Standard_Real g) {
    // D is the signed distance of the centre from c1 along u. For a point on C1, D = R1 - R and g
    // = 1 place the contact at R1, where the point is. An outside solution reaches the same
    // contact with D = R1 + R and g = -1.
    const gp_Pnt2d         C = along(c1, u, D);
    const Standard_Integer i = add(C, Q1, GccEnt_noqualifier);
    if (std::fabs(D) <= T && std::fabs(R - R1) <= T)
      TheSame1(i) = 1;
    else
      pnttg1sol(i) = along(C, u, g * R);
    pnttg2sol(i) = Point2;
    parameters(a1, a2);
  };
  Standard_Real    pairs[2];
  Standard_Integer np = 0;
  switch (Q1)
  {
    case GccEnt_enclosed:
      // The solution lies within C1, so the point must do so too and R cannot exceed R1. The
      // enclosing case below reverses both conditions.
      if (e1 - R1 > T || R - R1 > T)
        return;
      if (std::fabs(e1 - R1) < T)
      {
        one(R1 - R, 1.0);
        return;
      }
      pairs[np++] = std::fabs(R - R1);
      break;
    case GccEnt_enclosing:
      if (R1 - e1 > T || R1 - R > T)
        return;
      if (std::fabs(e1 - R1) < T)
      {
        one(R1 - R, 1.0);
        return;
      }
      pairs[np++] = std::fabs(R - R1);
      break;
    case GccEnt_outside:
      if (R1 - e1 > T)
        return;
      if (std::fabs(e1 - R1) < T || std::fabs(e2 - 2 * R) < T)
      {
        one(R1 + R, -1.0);
        return;
      }
      pairs[np++] = R + R1;
      break;
    default:
      // The point is a full diameter away from C1, so the solution lies along u between them and
      // is the only one. It is outside C1 when the point is, and inside C1 otherwise.
      if (std::fabs(e2 - 2 * R) < T)
      {
        if (e1 >= R1)
        {
          const gp_Pnt2d         C = along(c1, u, e1 - R);
          const Standard_Integer i = add(C, std::fabs(C.Distance(c1) - R1) < T ? GccEnt_enclosed : GccEnt_outside,
                                         GccEnt_noqualifier);
          pnttg1sol(i)             = along(C, u, -R);
          pnttg2sol(i)             = Point2;
        }
        else
        {
          // P inside C1 at 2R from it: the solution between P and C1.
          const gp_Pnt2d         C = along(c1, u, e1 + R);
          const Standard_Integer i = add(C, GccEnt_enclosed, GccEnt_noqualifier);
          pnttg1sol(i)             = along(c1, u, R1);
          pnttg2sol(i)             = Point2;
        }
        parameters(a1, a2);
        return;
      }
      // C1 already has the wanted radius and passes through the point, so it is stored itself and
      // its zero offset radius is not cut. The outer pair is still tried and supplies the circle
      // touching C1 at the point from outside.
      if (std::fabs(R1 - R) < T && std::fabs(e1 - R1) < T)
      {
        const Standard_Integer i = add(c1, GccEnt_unqualified, GccEnt_noqualifier);
        cirsol(i)                = C1;
        TheSame1(i)              = 1;
        pnttg2sol(i)             = Point2;
      }
      else
        pairs[np++] = std::fabs(R - R1);
      pairs[np++] = R + R1;
      break;
  }
  // A centre lies at a distance R from the point and at an offset radius from c1, so it is a
  // common point of two circles.
  for (Standard_Integer k = 0; k < np; ++k)
  {
    IntAna2d_AnaIntersection Intp(GccAna_Report::Solution(c1, pairs[k]), GccAna_Report::Solution(Point2, R));
    if (!Intp.IsDone() || Intp.IsEmpty())
      continue;
    for (Standard_Integer j = 1; j <= Intp.NbPoints(); ++j)
    {
      const gp_Pnt2d         P  = Intp.Point(j).Value();
      const Standard_Real    dc = P.Distance(c1);
      const Standard_Integer i  = add(P, GccAna_Report::Circle(Q1, dc, R, R1, T), GccEnt_noqualifier);
      if (dc <= gp::Resolution())
        TheSame1(i) = 1;
      else
        pnttg1sol(i) = circleTangency(P, R, c1, R1);
      pnttg2sol(i) = Point2;
    }
  }
  parameters(a1, a2);
}

GccAna_Circ2d2TanRad::GccAna_Circ2d2TanRad(const GccEnt_QualifiedLin& Qualified1,
                                           const GccEnt_QualifiedLin& Qualified2, const Standard_Real Radius,
                                           const Standard_Real Tolerance)
    : GccAna_Circ2d2TanRad(4, Radius)
{
  GccAna_Guard::Line(Qualified1.Qualifier());
  GccAna_Guard::Line(Qualified2.Qualifier());
  GccAna_Guard::Radius(Radius);
  if (!GccAna_Guard::Finite(Qualified1, Qualified2, Radius, Tolerance))
    return;
  const Standard_Real R  = Radius;
  const gp_Lin2d      L1 = Qualified1.Qualified(), L2 = Qualified2.Qualified();
  const Arg           a1{nullptr, &L1}, a2{nullptr, &L2};
  const Standard_Real a = std::fabs(L1.Direction().Angle(L2.Direction()));
  // Parallel and opposite directions end here as done with no solution, so the shifted lines below
  // cross in one point.
  if (a <= Precision::Angular() || M_PI - a <= Precision::Angular())
  {
    WellDone = Standard_True;
    return;
  }
  Standard_Real          s1[2], s2[2];
  const Standard_Integer n1 = sidesOf(Qualified1.Qualifier(), s1), n2 = sidesOf(Qualified2.Qualifier(), s2);
  for (Standard_Integer k1 = 0; k1 < n1; ++k1)
    for (Standard_Integer k2 = 0; k2 < n2; ++k2)
    {
      // Each allowed combination of sides gives one centre. For the X and Y axes directed
      // positively, both enclosed and R = 1, the shifted lines are y = 1 and x = -1, which gives
      // the centre (-1, 1); with both unqualified, the centres are the four points (±1, ±1).
      IntAna2d_AnaIntersection Intp(shifted(L1, s1[k1] * R), shifted(L2, s2[k2] * R));
      if (!Intp.IsDone())
        continue;
      WellDone = Standard_True;
      if (Intp.IsEmpty())
        continue;
      const gp_Pnt2d         P = Intp.Point(1).Value();
      const Standard_Integer i = add(P, GccAna_Report::Line(Qualified1.Qualifier(), P, L1),
                                     GccAna_Report::Line(Qualified2.Qualifier(), P, L2));
      pnttg1sol(i)             = along(P, normal(L1), -s1[k1] * R);
      pnttg2sol(i)             = along(P, normal(L2), -s2[k2] * R);
    }
  parameters(a1, a2);
}

GccAna_Circ2d2TanRad::GccAna_Circ2d2TanRad(const GccEnt_QualifiedLin& Qualified1, const gp_Pnt2d& Point2,
                                           const Standard_Real Radius, const Standard_Real Tolerance)
    : GccAna_Circ2d2TanRad(2, Radius)
{
  const Standard_Real T = std::fabs(Tolerance);
  GccAna_Guard::Line(Qualified1.Qualifier());
  GccAna_Guard::Radius(Radius);
  if (!GccAna_Guard::Finite(Qualified1, Point2, Radius, Tolerance))
    return;
  const Standard_Real   R  = Radius;
  const gp_Lin2d        L1 = Qualified1.Qualified();
  const GccEnt_Position Q1 = Qualified1.Qualifier();
  const gp_XY           n  = normal(L1);
  const Standard_Real   s  = GccAna_Report::Side(Point2, L1);
  const Standard_Real   e  = std::fabs(s);
  const Arg             a1{nullptr, &L1}, a2{nullptr, nullptr};
  // A point within rounding of the line counts as on it, not on a side.
  const Standard_Real onLine = 1.0e-10;
  // No solution reaches a point more than a diameter from the line, and a solution held to one
  // side of the line cannot pass through a point on the other.
  if (e - 2 * R > T || (Q1 == GccEnt_enclosed && s < -onLine) || (Q1 == GccEnt_outside && s > onLine))
  {
    WellDone = Standard_True;
    return;
  }
  // The qualifier to report: the caller's own, or for an unqualified line the side on which the
  // centre lies, left being enclosed.
  const auto ownOr = [&](const Standard_Real k) {
    return Q1 != GccEnt_unqualified ? Q1 : (k > 0.0 ? GccEnt_enclosed : GccEnt_outside);
  };
  if (e - 2 * R > 0.0)
  {
    // Beyond the diameter by at most T: the circle between the point and
    // the line.
    const Standard_Real    k = Q1 == GccEnt_enclosed ? 1.0 : Q1 == GccEnt_outside ? -1.0 : (s > 0.0 ? 1.0 : -1.0);
    // The centre is placed R from the point towards the line, and the contact another R further.
    // The radius stays exact, and the contact may stop short of the line by up to T.
    const gp_Pnt2d         C = along(Point2, n, -k * R);
    const Standard_Integer i = add(C, ownOr(k), GccEnt_noqualifier);
    pnttg1sol(i)             = along(C, n, -k * R);
    pnttg2sol(i)             = Point2;
    WellDone                 = Standard_True;
    parameters(a1, a2);
    return;
  }
  Standard_Real          sides[2];
  const Standard_Integer ns = sidesOf(Q1, sides);
  for (Standard_Integer k = 0; k < ns; ++k)
  {
    // A solution through a point on the line must touch the line at that point, so the centre is
    // simply R along the normal. The cut is avoided because its line and circle would merely graze
    // each other.
    if (e < onLine)
    {
      const Standard_Integer i = add(along(Point2, n, sides[k] * R), ownOr(sides[k]), GccEnt_noqualifier);
      pnttg1sol(i)             = Point2;
      pnttg2sol(i)             = Point2;
      WellDone                 = Standard_True;
      continue;
    }
    IntAna2d_AnaIntersection Intp(shifted(L1, sides[k] * R), GccAna_Report::Solution(Point2, R));
    if (!Intp.IsDone())
      continue;
    WellDone = Standard_True;
    if (Intp.IsEmpty())
      continue;
    // The line shifted away from the point is R + e from it and should contribute nothing. The
    // limit on NbrSol keeps the writes within the two slots of this constructor.
    for (Standard_Integer j = 1; j <= Intp.NbPoints() && NbrSol < 2; ++j)
    {
      const gp_Pnt2d         P = Intp.Point(j).Value();
      const Standard_Integer i = add(P, GccAna_Report::Line(Q1, P, L1), GccEnt_noqualifier);
      pnttg1sol(i)             = along(P, n, -sides[k] * R);
      pnttg2sol(i)             = Point2;
    }
  }
  parameters(a1, a2);
}

GccAna_Circ2d2TanRad::GccAna_Circ2d2TanRad(const gp_Pnt2d& Point1, const gp_Pnt2d& Point2,
                                           const Standard_Real Radius, const Standard_Real Tolerance)
    : GccAna_Circ2d2TanRad(2, Radius)
{
  const Standard_Real T = std::fabs(Tolerance);
  GccAna_Guard::Radius(Radius);
  if (!GccAna_Guard::Finite(Point1, Point2, Radius, Tolerance))
    return;
  const Standard_Real R = Radius;
  const Standard_Real e = Point1.Distance(Point2);
  const Arg           a{nullptr, nullptr};
  // Two points more than a diameter apart cannot lie on one circle of radius R, so the result is
  // done with no solution.
  if (e - 2 * R > T)
  {
    WellDone = Standard_True;
    return;
  }
  const auto store = [&](const gp_Pnt2d& C) {
    const Standard_Integer i = add(C, GccEnt_noqualifier, GccEnt_noqualifier);
    pnttg1sol(i)             = Point1;
    pnttg2sol(i)             = Point2;
  };
  if (e - 2 * R > 0.0)
  {
    // The points are beyond a diameter apart by at most T, so the circles round them would miss
    // each other. The midpoint serves as the single centre, and each point is off the solution by
    // at most T / 2.
    store(gp_Pnt2d((Point1.XY() + Point2.XY()) * 0.5));
    WellDone = Standard_True;
  }
  else
  {
    // The centres are the points at a distance R from both. For (0, 0), (6, 0) and R = 5 they are
    // (3, 4) and (3, -4).
    IntAna2d_AnaIntersection Intp(GccAna_Report::Solution(Point1, R), GccAna_Report::Solution(Point2, R));
    if (Intp.IsDone())
    {
      WellDone = Standard_True;
      if (!Intp.IsEmpty())
        for (Standard_Integer j = 1; j <= Intp.NbPoints(); ++j)
          store(Intp.Point(j).Value());
    }
  }
  parameters(a, a);
}

gp_Circ2d GccAna_Circ2d2TanRad::ThisSolution(const Standard_Integer Index) const
{
  // The guard is given the number of solutions found, not the capacity of the arrays.
  GccAna_Guard::DoneIndex(WellDone, Index, NbrSol);
  return cirsol(Index);
}

void GccAna_Circ2d2TanRad::WhichQualifier(const Standard_Integer Index, GccEnt_Position& Qualif1,
                                          GccEnt_Position& Qualif2) const
{
  GccAna_Guard::DoneIndex(WellDone, Index, NbrSol);
  Qualif1 = qualifier1(Index);
  Qualif2 = qualifier2(Index);
}

void GccAna_Circ2d2TanRad::tangency(const Standard_Integer k, const Standard_Integer Index, Standard_Real& ParSol,
                                    Standard_Real& ParArg, gp_Pnt2d& PntSol) const
{
  // IsTheSame also checks the done flag and the index, so it has to come before the arrays are
  // read. For a solution equal to its argument the call raises and the output parameters are left
  // untouched.
  if (IsTheSame(k, Index))
    StdFail_NotDone::Raise("");
  ParSol = (k == 1 ? par1sol : par2sol)(Index);
  ParArg = (k == 1 ? pararg1 : pararg2)(Index);
  PntSol = (k == 1 ? pnttg1sol : pnttg2sol)(Index);
}

Standard_Boolean GccAna_Circ2d2TanRad::IsTheSame(const Standard_Integer k, const Standard_Integer Index) const
{
  GccAna_Guard::DoneIndex(WellDone, Index, NbrSol);
  // Any k other than 1 selects the second argument.
  return (k == 1 ? TheSame1 : TheSame2)(Index) != 0;
}

void GccAna_Circ2d2TanRad::Tangency1(const Standard_Integer Index, Standard_Real& ParSol, Standard_Real& ParArg,
                                     gp_Pnt2d& PntSol) const
{
  tangency(1, Index, ParSol, ParArg, PntSol);
}

void GccAna_Circ2d2TanRad::Tangency2(const Standard_Integer Index, Standard_Real& ParSol, Standard_Real& ParArg,
                                     gp_Pnt2d& PntSol) const
{
  tangency(2, Index, ParSol, ParArg, PntSol);
}

Standard_Boolean GccAna_Circ2d2TanRad::IsTheSame1(const Standard_Integer Index) const { return IsTheSame(1, Index); }

// Can be true only for a pair of circles, because the other constructors leave the second flag at
// 0.
Standard_Boolean GccAna_Circ2d2TanRad::IsTheSame2(const Standard_Integer Index) const { return IsTheSame(2, Index); }
