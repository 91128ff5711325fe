/*
 * Finds the circles that touch, or pass through, two arguments (circles, lines or points) and have
 * their centre on a given line or circle. Each public constructor wraps its inputs as Arg values,
 * runs a guard and calls the solver for that pair. A solver cuts the bisecting loci of the two
 * arguments with the centre locus and filters the points by qualifier; those with a circle, or
 * with a line and a point, try special centres first. Accepted circles go through add into
 * parallel arrays that share one index, from 1 to NbrSol, which the accessors read.
 */
#include <GccAna_Circ2d2TanOn.hxx>

#include <ElCLib.hxx>
#include <GccAna_Circ2dBisec.hxx>
#include <GccAna_CircLin2dBisec.hxx>
#include <GccAna_CircPnt2dBisec.hxx>
#include <GccAna_Guard.hxx>
#include <GccAna_Lin2dBisec.hxx>
#include <GccAna_LinPnt2dBisec.hxx>
#include <GccAna_Report.hxx>
#include <IntAna2d_AnaIntersection.hxx>
#include <IntAna2d_Conic.hxx>
#include <Precision.hxx>

#include <cmath>

namespace
{
typedef GccAna_Circ2d2TanOn::Arg Arg;

Arg circleArg(const GccEnt_QualifiedCirc& Q) { return GccAna_Report::Of(Q); }
Arg lineArg(const GccEnt_QualifiedLin& Q) { return GccAna_Report::Of(Q); }
Arg pointArg(const gp_Pnt2d& P) { return GccAna_Report::Of(P); }

// Up to four points where a bisecting locus meets the centre locus.  A
// hyperbola locus is one branch: the points of the other branch, which the
// implicit equation also holds, are dropped.  Returns whether the cut was
// done; identical or parallel curves give no point.
struct Cut
{
  // Stays false when no intersection was run, so a caller can tell a failed cut from one that gave
  // no points.
  Standard_Boolean done = Standard_False;
  Standard_Integer nb   = 0;
  // Two distinct conics meet in at most four points, which sets the size.
  gp_Pnt2d         pts[4];

  void take(const IntAna2d_AnaIntersection& I)
  {
    // Identical or empty results keep done true with nb at 0: the caller counts the cut as made
    // but gets no centre from it.
    done = I.IsDone();
    nb   = 0;
    if (done && !I.IsEmpty() && !I.IsIdentical())
      for (Standard_Integer i = 1; i <= I.NbPoints(); ++i)
        pts[nb++] = I.Point(i).Value();
  }
  void keepBranch(const gp_Hypr2d& H)
  {
    // Must run after take. The sign of the projection on the major axis tells the branches apart:
    // with the centre at the origin and the axis along x, a point at x = 3 stays and one at x = -3
    // goes. Kept points are packed in place, which works because k never passes i.
    Standard_Integer k = 0;
    for (Standard_Integer i = 0; i < nb; ++i)
      if ((pts[i].XY() - H.Location().XY()).Dot(H.XAxis().Direction().XY()) > 0.0)
        pts[k++] = pts[i];
    nb = k;
  }
};

// The general template has no body; only a line and a circle are supported as centre locus,
// through the two specialisations below.
template <class Locus> Cut cutLine(const gp_Lin2d& B, const Locus& On);
template <> Cut cutLine(const gp_Lin2d& B, const gp_Lin2d& On)
{
  Cut c;
  c.take(IntAna2d_AnaIntersection(On, B));
  return c;
}
template <> Cut cutLine(const gp_Lin2d& B, const gp_Circ2d& On)
{
  Cut c;
  c.take(IntAna2d_AnaIntersection(B, On));
  return c;
}

// Intersects one bisecting locus with the centre locus, choosing the call by the kind of curve the
// bisector holds. The result is a list of candidate centres only; radius and qualifier are left to
// the solver.
template <class Locus> Cut cut(const Handle_GccInt_Bisec& B, const Locus& On)
{
  Cut c;
  switch (B->ArcType())
  {
    // A line bisector has its own function because the intersection takes the line first when the
    // other curve is a circle, while the cases below can put On first.
    case GccInt_Lin: return cutLine(B->Line(), On);
    case GccInt_Cir: c.take(IntAna2d_AnaIntersection(On, B->Circle())); break;
    // Ellipse, parabola and hyperbola are passed as an implicit conic equation, the form the
    // intersection accepts for them.
    case GccInt_Ell: c.take(IntAna2d_AnaIntersection(On, IntAna2d_Conic(B->Ellipse()))); break;
    case GccInt_Par: c.take(IntAna2d_AnaIntersection(On, IntAna2d_Conic(B->Parabola()))); break;
    case GccInt_Hpr: {
      const gp_Hypr2d H = B->Hyperbola();
      c.take(IntAna2d_AnaIntersection(On, IntAna2d_Conic(H)));
      c.keepBranch(H);
      break;
    }
    // A kind of bisector without a case here leaves done false, and the solvers skip that
    // solution.
    default: break;
  }
  return c;
}

// Radii common to two lists within t (their means), each once.
Standard_Integer pairs(const Standard_Real* r1, const Standard_Integer n1, const Standard_Real* r2,
                       const Standard_Integer n2, const Standard_Real t, Standard_Real theR[2])
{
  // With t = 0.001, the lists {1, 3} and {3.0002, 7} share one radius, stored as the mean 3.0001.
  // An empty list gives 0.
  Standard_Integer n = 0;
  for (Standard_Integer i = 0; i < n1; ++i)
    for (Standard_Integer j = 0; j < n2; ++j)
    {
      if (std::fabs(r1[i] - r2[j]) > t)
        continue;
      const Standard_Real r   = (r1[i] + r2[j]) / 2.0;
      bool                 seen = false;
      // Two radii of one list may both match the same radius of the other when they lie close
      // together; the second mean is then dropped. The output has room for two, hence the bound on
      // n.
      for (Standard_Integer k = 0; k < n; ++k)
        seen = seen || std::fabs(theR[k] - r) <= t;
      if (!seen && n < 2)
        theR[n++] = r;
    }
  return n;
}

// The foot of P on the centre locus, for the special candidates.
gp_Pnt2d footOn(const gp_Pnt2d& P, const gp_Lin2d& On) { return GccAna_Report::Foot(P, On); }
} // namespace

// Shared start of the public constructors: it sizes the arrays from 1 to theCapacity and leaves
// the object not done, which is the state a caller sees if a public constructor returns early. The
// absolute value makes a negative tolerance act like the positive one.
GccAna_Circ2d2TanOn::GccAna_Circ2d2TanOn(const Standard_Integer theCapacity, const Standard_Real Tolerance)
    : WellDone(Standard_False), NbrSol(0), myTol(std::fabs(Tolerance)), cirsol(1, theCapacity),
      qualifier1(1, theCapacity), qualifier2(1, theCapacity), TheSame1(1, theCapacity), TheSame2(1, theCapacity),
      pnttg1sol(1, theCapacity), pnttg2sol(1, theCapacity), pntcen(1, theCapacity), par1sol(1, theCapacity),
      par2sol(1, theCapacity), pararg1(1, theCapacity), pararg2(1, theCapacity), parcen3(1, theCapacity)
{
  // add writes these flags for each stored circle; the zeros cover the unused places.
  TheSame1.Init(0);
  TheSame2.Init(0);
}

// Stores one circle with all the data the accessors return. It records the position of the circle
// relative to each argument but does not reject on it, so the solver must have checked the
// qualifiers before. The first test scales with the tolerance: at 1e-6, a radius of 2e6 gives 2
// and is dropped.
template <class Locus>
void GccAna_Circ2d2TanOn::add(const gp_Pnt2d& M, const Standard_Real r, const Arg& A1, const Arg& A2,
                              const Locus& On)
{
  // A centre the cut finds where a locus runs along the centre locus lies
  // out of reach of the tolerance: no circle.
  if (r * myTol >= 1.0)
    return;
  // The same circle can come from a special centre and from a cut, or from two bisectors; the
  // first one stored wins. Centre and radius must both agree, so concentric circles of different
  // radii are all kept.
  for (Standard_Integer i = 1; i <= NbrSol; ++i)
    if (pntcen(i).Distance(M) <= myTol && std::fabs(cirsol(i).Radius() - r) <= myTol)
      return;
  // The count is raised only after the circle is in its place, so NbrSol does not cover an
  // unfilled entry should building the solution throw.
  const Standard_Integer i = NbrSol + 1;
  cirsol(i)                = GccAna_Report::Solution(M, r);
  NbrSol                   = i;
  pntcen(i)                = M;
  parcen3(i)               = ElCLib::Parameter(On, M);
  // These tables pair the arrays of the first argument with index 0 and those of the second with
  // index 1, so one loop body fills both sets.
  const Arg*                 args[2]  = {&A1, &A2};
  GccEnt_Array1OfPosition*   qual[2]  = {&qualifier1, &qualifier2};
  TColStd_Array1OfInteger*   same[2]  = {&TheSame1, &TheSame2};
  TColgp_Array1OfPnt2d*      pnt[2]   = {&pnttg1sol, &pnttg2sol};
  TColStd_Array1OfReal*      psol[2]  = {&par1sol, &par2sol};
  TColStd_Array1OfReal*      parg[2]  = {&pararg1, &pararg2};
  for (int k = 0; k < 2; ++k)
  {
    // A solution is the same as a circle argument when centre and radius both agree within the
    // tolerance. Lines and points can never set this flag.
    const Arg& A  = *args[k];
    (*qual[k])(i) = GccAna_Report::Qualifier(A, M, r, myTol);
    (*same[k])(i) = A.kind == Arg::Circle && M.Distance(A.circ.Location()) <= myTol
                        && std::fabs(r - A.circ.Radius()) <= myTol
                      ? 1
                      : 0;
    // Coincident circles touch everywhere and have no single contact point. The contact arrays are
    // left unset for this entry, and tangency tests the flag before it reads them.
    if ((*same[k])(i) != 0)
      continue;
    // The contact point is kept with two parameters, its position along the solution circle and
    // its position along the argument.
    const gp_Pnt2d T = GccAna_Report::Tangency(A, M, r);
    (*pnt[k])(i)     = T;
    (*psol[k])(i)    = ElCLib::Parameter(cirsol(i), T);
    (*parg[k])(i)    = GccAna_Report::Parameter(A, T);
  }
}

// Special candidates: the centre on the locus that the cut of the loci
// finds only to rounding.
namespace
{
// Two circles on a line: the common foot of both centres, when the feet
// coincide (then the distances of the foot to the centres are those to the
// line).
Standard_Integer special2C(const gp_Circ2d& C1, const gp_Circ2d& C2, const gp_Lin2d& On, const Standard_Real t,
                           gp_Pnt2d theM[2])
{
  // Centres (0, 3) and (0, -2) over the x axis share the foot (0, 0), at distances 3 and 2. This
  // proposes a centre only; the caller still looks for a radius that touches both circles. The
  // foot is written even when the result is 0, so read theM only up to the returned count.
  theM[0] = footOn(C1.Location(), On);
  return theM[0].Distance(footOn(C2.Location(), On)) <= t ? 1 : 0;
}

// On a circle: the points of the locus on the line from the centre of an
// argument through the locus centre, nearer one first, kept when residual
// (a function of the point) holds.
template <class Fit>
Standard_Integer specialOnCirc(const gp_Pnt2d& c, const gp_Circ2d& On, const Fit& fits, gp_Pnt2d theM[2])
{
  const Standard_Real dOn = c.Distance(On.Location());
  // With both centres at one place there is no direction to follow, and building gp_Dir2d from a
  // null vector would throw.
  if (dOn <= Precision::Confusion())
    return 0;
  const gp_XY v = gp_Dir2d(On.Location().XY() - c.XY()).XY();
  for (const Standard_Real s : {-1.0, 1.0})
  {
    // For c at the origin and a locus of radius 2 centred at (5, 0), the first candidate is (3, 0)
    // and the second (7, 0). Only theM[0] is ever written, and the first point that fits ends the
    // search.
    theM[0] = gp_Pnt2d(c.XY() + v * (dOn + s * On.Radius()));
    if (fits(theM[0]))
      return 1;
  }
  return 0;
}

Standard_Integer special2C(const gp_Circ2d& C1, const gp_Circ2d& C2, const gp_Circ2d& On, const Standard_Real t,
                           gp_Pnt2d theM[2])
{
  // All four ways of touching both circles agree at once.
  return specialOnCirc(C1.Location(), On, [&](const gp_Pnt2d& M) {
    // The first two tests differ by 2 * R2 on one side, so they can hold together only when R2 is
    // at most t. The first and third likewise need d1 or R1 to be at most t.
    const Standard_Real d1 = M.Distance(C1.Location()), d2 = M.Distance(C2.Location());
    const Standard_Real R1 = C1.Radius(), R2 = C2.Radius();
    return std::fabs(d2 - R2 - std::fabs(d1 - R1)) <= t && std::fabs(d2 + R2 - std::fabs(d1 - R1)) <= t
           && std::fabs(d2 - R2 - (d1 + R1)) <= t && std::fabs(d2 + R2 - (d1 + R1)) <= t;
  }, theM);
}
} // namespace

// Finds the centres first and the radii afterwards: fromCentre asks which radii touch each circle
// as qualified from a given centre, and keeps those common to both. Special centres and cut points
// take this same path, so one found twice is merged in add.
template <class Locus> void GccAna_Circ2d2TanOn::twoCircles(const Arg& A1, const Arg& A2, const Locus& On)
{
  const gp_Circ2d& C1 = A1.circ;
  const gp_Circ2d& C2 = A2.circ;
  // Solutions centred at M: the radii that touch both circles as asked.
  const auto fromCentre = [&](const gp_Pnt2d& M) {
    Standard_Real          r1[2], r2[2], r[2];
    const Standard_Integer n1 = GccAna_Report::Radii(C1, A1.qual, M.Distance(C1.Location()), myTol, r1);
    // Without a radius for the first circle nothing can match, so the second is not examined.
    if (n1 == 0)
      return;
    const Standard_Integer n2 = GccAna_Report::Radii(C2, A2.qual, M.Distance(C2.Location()), myTol, r2);
    const Standard_Integer n  = pairs(r1, n1, r2, n2, myTol, r);
    for (Standard_Integer k = 0; k < n; ++k)
      add(M, r[k], A1, A2, On);
  };
  gp_Pnt2d               Ms[2];
  const Standard_Integer ns = special2C(C1, C2, On, myTol, Ms);
  for (Standard_Integer k = 0; k < ns; ++k)
    fromCentre(Ms[k]);
  // Set before the bisectors are tried, so circles found from a special centre remain readable
  // even if the bisector computation fails.
  WellDone = NbrSol > 0;

  GccAna_Circ2dBisec Bis(C1, C2);
  if (!Bis.IsDone())
    return;
  for (Standard_Integer l = 1; l <= Bis.NbSolutions(); ++l)
  {
    const Cut c = cut(Bis.ThisSolution(l), On);
    // One failed cut does not end the search; the remaining bisectors are still tried.
    if (!c.done)
      continue;
    // A single cut that could be made marks the result as done, so done with NbrSol at 0 means
    // that no circle was found.
    WellDone = Standard_True;
    for (Standard_Integer k = 0; k < c.nb; ++k)
      fromCentre(c.pts[k]);
  }
}

namespace
{
// Circle and line on a line: the foot of the circle's centre, when the
// circle of radius its distance to the line fits both arguments.
Standard_Integer specialCL(const Arg& A1, const Arg& A2, const gp_Lin2d& On, const Standard_Real t,
                           gp_Pnt2d theM[2], Standard_Real theR[2])
{
  const gp_Circ2d&    C1 = A1.circ;
  const gp_Lin2d&     L1 = A2.lin;
  // M is the foot of the centre of C1, so d1 is also the distance between the centres of C1 and of
  // the candidate circle.
  const Standard_Real R1 = C1.Radius(), d1 = On.Distance(C1.Location());
  const gp_Pnt2d      M  = footOn(C1.Location(), On);
  const Standard_Real dL = L1.Distance(M);
  // The candidate has radius dL. With R1 = 5, it is enclosed for d1 = 2 and dL = 3, since 2 + 3 =
  // 5; outside for d1 = 8 and dL = 3, since 8 = 5 + 3; and enclosing for d1 = 2 and dL = 7, since
  // 7 = 2 + 5.
  const bool          enclosed = std::fabs(R1 - d1 - dL) <= t, outside = std::fabs(d1 - R1 - dL) <= t;
  const bool          enclosing = std::fabs(dL - d1 - R1) <= t;
  const bool          fitC = A1.qual == GccEnt_enclosed    ? enclosed
                             : A1.qual == GccEnt_outside   ? outside
                             : A1.qual == GccEnt_enclosing ? enclosing
                                                           : enclosed || outside || enclosing;
  // w points to the left of L1. Moving from M by dL along w reaches the line only from its right
  // side, the outside one; moving against w reaches it only from the left. For L1 along the x
  // axis, M = (0, -2) passes as outside.
  const gp_XY w(-L1.Direction().Y(), L1.Direction().X());
  const bool  fitL = (A2.qual == GccEnt_outside && L1.Distance(gp_Pnt2d(M.XY() + w * dL)) <= t)
                    || (A2.qual == GccEnt_enclosed && L1.Distance(gp_Pnt2d(M.XY() - w * dL)) <= t);
  theM[0] = M;
  theR[0] = dL;
  return fitC && fitL ? 1 : 0;
}

// Circle and line on a circle: a point of the locus where both ways of
// touching the circle agree with the distance to the line, on the side the
// line asks.
Standard_Integer specialCL(const Arg& A1, const Arg& A2, const gp_Circ2d& On, const Standard_Real t,
                           gp_Pnt2d theM[2], Standard_Real theR[2])
{
  const gp_Circ2d&    C1 = A1.circ;
  const gp_Lin2d&     L1 = A2.lin;
  const Standard_Real R1 = C1.Radius();
  gp_Pnt2d            M;
  // Passing &M as an array of two works because specialOnCirc writes only its first entry. The two
  // distance tests differ by twice the smaller of dc and R1, so both hold only when that smaller
  // value is at most t. The side of the line is checked once a point has been found.
  if (specialOnCirc(C1.Location(), On, [&](const gp_Pnt2d& P) {
        const Standard_Real dL = L1.Distance(P), dc = P.Distance(C1.Location());
        return std::fabs(dL - std::fabs(dc - R1)) <= t && std::fabs(dL - (dc + R1)) <= t;
      }, &M) == 0
      || !GccAna_Report::OnSide(L1, A2.qual, M))
    return 0;
  Standard_Real          r[2];
  const Standard_Real    dL = L1.Distance(M);
  // RealLast() is given in place of the working tolerance, so the real choice among the radii is
  // the comparison with dL below.
  const Standard_Integer n  = GccAna_Report::Radii(C1, A1.qual, M.Distance(C1.Location()), RealLast(), r);
  Standard_Integer       k  = 0;
  for (Standard_Integer i = 0; i < n; ++i)
    if (std::fabs(r[i] - dL) <= t)
    {
      // Two radii that both fit give two entries with the same centre; add merges them if they
      // agree within its tolerance.
      theM[k]   = M;
      theR[k++] = r[i];
    }
  return k;
}
} // namespace

// The distance from a centre to the line is the radius, so every candidate touches the line by
// construction. What remains to check is the contact with the circle and the side of the line.
template <class Locus> void GccAna_Circ2d2TanOn::circleLine(const Arg& A1, const Arg& A2, const Locus& On)
{
  const gp_Circ2d&       C1 = A1.circ;
  const gp_Lin2d&        L1 = A2.lin;
  gp_Pnt2d               Ms[2];
  Standard_Real          Rs[2];
  // Unlike twoCircles, the special case returns finished radii, and they are stored without
  // passing through the tests of the loop below.
  const Standard_Integer ns = specialCL(A1, A2, On, myTol, Ms, Rs);
  for (Standard_Integer k = 0; k < ns; ++k)
    add(Ms[k], Rs[k], A1, A2, On);
  WellDone = NbrSol > 0;

  GccAna_CircLin2dBisec Bis(C1, L1);
  if (!Bis.IsDone())
    return;
  const Standard_Real R1 = C1.Radius();
  for (Standard_Integer l = 1; l <= Bis.NbSolutions(); ++l)
  {
    const Cut c = cut(Bis.ThisSolution(l), On);
    if (!c.done)
      continue;
    WellDone = Standard_True;
    for (Standard_Integer k = 0; k < c.nb; ++k)
    {
      const gp_Pnt2d&     M  = c.pts[k];
      const Standard_Real dc = M.Distance(C1.Location()), dl = L1.Distance(M);
      bool                fits = true;
      // The bisectors cover several ways of touching the circle, so each qualifier picks its own.
      // With R1 = 5, enclosed accepts dc = 2 and dl = 3, outside accepts dc = 8 and dl = 3, and
      // enclosing accepts dc = 2 and dl = 7. With another qualifier, the point is taken as the
      // bisector gives it.
      switch (A1.qual)
      {
        case GccEnt_enclosed: fits = dc - R1 <= myTol && std::fabs(std::fabs(R1 - dc) - dl) <= myTol; break;
        case GccEnt_outside: fits = R1 - dc <= myTol && std::fabs(std::fabs(R1 - dc) - dl) <= myTol; break;
        case GccEnt_enclosing: fits = std::fabs(dc + R1 - dl) <= myTol; break;
        default: break;
      }
      if (fits && GccAna_Report::OnSide(L1, A2.qual, M))
        add(M, dl, A1, A2, On);
    }
  }
}

// Has no special centres, because the bisectors of two lines are themselves lines and can be cut
// directly: two of them when the lines cross, one when they are parallel.
template <class Locus> void GccAna_Circ2d2TanOn::twoLines(const Arg& A1, const Arg& A2, const Locus& On)
{
  const gp_Lin2d&   L1 = A1.lin;
  const gp_Lin2d&   L2 = A2.lin;
  GccAna_Lin2dBisec Bis(L1, L2);
  // Returning here leaves WellDone false, which differs from a search that ran and found no
  // circle.
  if (!Bis.IsDone() || Bis.NbSolutions() < 1 || Bis.NbSolutions() > 2)
    return;
  for (Standard_Integer l = 1; l <= Bis.NbSolutions(); ++l)
  {
    const Cut c = cutLine(Bis.ThisSolution(l), On);
    if (!c.done)
      continue;
    WellDone = Standard_True;
    for (Standard_Integer k = 0; k < c.nb; ++k)
    {
      const gp_Pnt2d&     M = c.pts[k];
      const Standard_Real r = L1.Distance(M);
      // A centre on the lines gives no circle.
      if (L1.Contains(M, myTol))
        continue;
      // M lies on a bisector, so r is also its distance to L2. The side tests choose between the
      // angular sectors formed by the two lines.
      if (GccAna_Report::OnSide(L1, A1.qual, M) && GccAna_Report::OnSide(L2, A2.qual, M))
        add(M, r, A1, A2, On);
    }
  }
}

namespace
{
// Circle and point on a line: the foot of the point, when the circle through
// the point touches the circle as asked.
Standard_Integer specialCP(const Arg& A1, const Arg& A2, const gp_Lin2d& On, const Standard_Real t,
                           gp_Pnt2d theM[2], Standard_Real theR[2])
{
  const gp_Circ2d&    C1 = A1.circ;
  const gp_Pnt2d      M  = footOn(A2.pnt, On);
  // The circle must pass through the point, so dp is its radius, and the three tests compare dp
  // with the same sums and differences of dc and R1 as for a circle and a line.
  const Standard_Real dp = M.Distance(A2.pnt), dc = M.Distance(C1.Location()), R1 = C1.Radius();
  const bool          enclosed = std::fabs(R1 - dc - dp) <= t, enclosing = std::fabs(R1 + dc - dp) <= t;
  const bool          outside  = std::fabs(dc - R1 - dp) <= t;
  // A qualifier other than these three accepts any way of touching.
  const bool          fit      = A1.qual == GccEnt_enclosed    ? enclosed
                                 : A1.qual == GccEnt_enclosing ? enclosing
                                 : A1.qual == GccEnt_outside   ? outside
                                                               : enclosed || enclosing || outside;
  theM[0] = M;
  theR[0] = dp;
  return fit ? 1 : 0;
}

// Circle and point on a circle: a point of the locus where both ways of
// touching the circle agree with the distance to the point.
Standard_Integer specialCP(const Arg& A1, const Arg& A2, const gp_Circ2d& On, const Standard_Real t,
                           gp_Pnt2d theM[2], Standard_Real theR[2])
{
  const gp_Circ2d&    C1 = A1.circ;
  const Standard_Real R1 = C1.Radius();
  gp_Pnt2d            M;
  // Same pattern as for a circle and a line on a circle, with the distance to the point in place
  // of the distance to the line and no side to check.
  if (specialOnCirc(C1.Location(), On, [&](const gp_Pnt2d& P) {
        const Standard_Real dp = P.Distance(A2.pnt), dc = P.Distance(C1.Location());
        return std::fabs(dp - std::fabs(dc - R1)) <= t && std::fabs(dp - (dc + R1)) <= t;
      }, &M) == 0)
    return 0;
  Standard_Real          r[2];
  const Standard_Real    dp = M.Distance(A2.pnt);
  // The loose tolerance again leaves the choice to the comparison with dp, which keeps only radii
  // whose circle passes through the point.
  const Standard_Integer n  = GccAna_Report::Radii(C1, A1.qual, M.Distance(C1.Location()), RealLast(), r);
  Standard_Integer       k  = 0;
  for (Standard_Integer i = 0; i < n; ++i)
    if (std::fabs(r[i] - dp) <= t)
    {
      theM[k]   = M;
      theR[k++] = r[i];
    }
  return k;
}
} // namespace

// Stores the special centre first, then checks each cut point in two ways: it must lie on the
// centre locus, and one of the radii that touch the circle as asked must equal its distance to the
// point.
template <class Locus> void GccAna_Circ2d2TanOn::circlePoint(const Arg& A1, const Arg& A2, const Locus& On)
{
  const gp_Circ2d&       C1 = A1.circ;
  gp_Pnt2d               Ms[2];
  Standard_Real          Rs[2];
  const Standard_Integer ns = specialCP(A1, A2, On, myTol, Ms, Rs);
  for (Standard_Integer k = 0; k < ns; ++k)
    add(Ms[k], Rs[k], A1, A2, On);
  WellDone = NbrSol > 0;

  GccAna_CircPnt2dBisec Bis(C1, A2.pnt);
  if (!Bis.IsDone())
    return;
  for (Standard_Integer l = 1; l <= Bis.NbSolutions(); ++l)
  {
    const Cut c = cut(Bis.ThisSolution(l), On);
    if (!c.done)
      continue;
    WellDone = Standard_True;
    for (Standard_Integer k = 0; k < c.nb; ++k)
    {
      const gp_Pnt2d&     M  = c.pts[k];
      const Standard_Real dc = M.Distance(C1.Location()), dp = M.Distance(A2.pnt);
      // Centres that coincide with that of C1 are left out, as are cut points that rounding has
      // moved off the centre locus by more than the tolerance.
      if (dc <= Precision::Confusion() || On.Distance(M) > myTol)
        continue;
      // A circle through the point that touches the circle as asked.
      Standard_Real          r[2];
      const Standard_Integer n = GccAna_Report::Radii(C1, A1.qual, dc, myTol, r);
      // One match is enough for a centre: the stored radius is dp whichever r[i] fits, so a second
      // match would repeat the circle. The bound on NbrSol stops storing once the arrays are full.
      for (Standard_Integer i = 0; i < n; ++i)
        if (std::fabs(r[i] - dp) <= myTol && NbrSol < cirsol.Upper())
        {
          add(M, dp, A1, A2, On);
          break;
        }
    }
  }
}

namespace
{
// Line and point on a line: the foot of the point, when its distance to the
// point is its distance to the line, on the side the line asks.
Standard_Integer specialLP(const Arg& A1, const Arg& A2, const gp_Lin2d& On, const Standard_Real t,
                           gp_Pnt2d theM[2], Standard_Real theR[2])
{
  const gp_Lin2d&     L1 = A1.lin;
  const gp_Pnt2d      M  = footOn(A2.pnt, On);
  const Standard_Real dp = M.Distance(A2.pnt), dl = L1.Distance(M);
  // The sign is turned round so that a negative s means enclosed and a positive one outside. With
  // s at 0 only an unqualified line passes.
  const Standard_Real s  = -GccAna_Report::Side(M, L1);
  const bool          side = A1.qual == GccEnt_unqualified || (A1.qual == GccEnt_enclosed && s < 0.0)
                    || (A1.qual == GccEnt_outside && s > 0.0);
  theM[0] = M;
  theR[0] = dp;
  return std::fabs(dl - dp) <= t && side ? 1 : 0;
}

// Line and point on a circle: the point of the locus beyond its centre
// seen from the point, when its distance to the line is its distance to the
// point, on the side the line asks.
Standard_Integer specialLP(const Arg& A1, const Arg& A2, const gp_Circ2d& On, const Standard_Real t,
                           gp_Pnt2d theM[2], Standard_Real theR[2])
{
  const gp_Lin2d&     L1 = A1.lin;
  const Standard_Real dp = A2.pnt.Distance(On.Location());
  // If the point is the centre of the locus, all points of the locus are equally far from it and
  // no direction is defined.
  if (dp <= Precision::Confusion())
    return 0;
  // This is the point of the locus farthest from the argument. For a point at the origin and a
  // locus of radius 1 centred at (4, 0), M is (5, 0), and the line must then also lie at distance
  // 5.
  const gp_Pnt2d M(A2.pnt.XY() + gp_Dir2d(On.Location().XY() - A2.pnt.XY()).XY() * (dp + On.Radius()));
  theM[0] = M;
  theR[0] = L1.Distance(M);
  return std::fabs(theR[0] - (dp + On.Radius())) <= t && GccAna_Report::OnSide(L1, A1.qual, M) ? 1 : 0;
}
} // namespace

// A line and a point have a single bisecting locus, so there is one cut instead of a loop over
// solutions.
template <class Locus> void GccAna_Circ2d2TanOn::linePoint(const Arg& A1, const Arg& A2, const Locus& On)
{
  const gp_Lin2d&        L1 = A1.lin;
  gp_Pnt2d               Ms[2];
  Standard_Real          Rs[2];
  const Standard_Integer ns = specialLP(A1, A2, On, myTol, Ms, Rs);
  for (Standard_Integer k = 0; k < ns; ++k)
    add(Ms[k], Rs[k], A1, A2, On);
  WellDone = NbrSol > 0;

  GccAna_LinPnt2dBisec Bis(L1, A2.pnt);
  if (!Bis.IsDone())
    return;
  const Cut c = cut(Bis.ThisSolution(), On);
  if (!c.done)
    return;
  WellDone = Standard_True;
  // On the bisector the distances to the line and to the point are equal, so the distance to the
  // line serves as radius and only the side needs a test.
  for (Standard_Integer k = 0; k < c.nb; ++k)
    if (GccAna_Report::OnSide(L1, A1.qual, c.pts[k]))
      add(c.pts[k], L1.Distance(c.pts[k]), A1, A2, On);
}

template <class Locus> void GccAna_Circ2d2TanOn::twoPoints(const Arg& A1, const Arg& A2, const Locus& On)
{
  const gp_Pnt2d& P1 = A1.pnt;
  const gp_Pnt2d& P2 = A2.pnt;
  // Points closer together than the tolerance define no usable bisector; the result is done with
  // no circle. The second test matters when the tolerance is 0, since equal points would otherwise
  // give gp_Dir2d a null vector.
  if (myTol > P1.Distance(P2) || P1.Distance(P2) == 0.0)
  {
    WellDone = Standard_True;
    return;
  }
  // The direction is P2 - P1 turned by a quarter turn. For (0, 0) and (2, 0), the bisector passes
  // through (1, 0) along (0, 1).
  const gp_Lin2d Bisector(gp_Pnt2d((P1.XY() + P2.XY()) * 0.5), gp_Dir2d(P1.Y() - P2.Y(), P2.X() - P1.X()));
  const Cut      c = cutLine(Bisector, On);
  if (!c.done)
    return;
  WellDone = Standard_True;
  // Points on the bisector are equally far from P1 and P2, so either distance could serve as the
  // radius.
  for (Standard_Integer k = 0; k < c.nb; ++k)
    add(c.pts[k], P1.Distance(c.pts[k]), A1, A2, On);
}

GccAna_Circ2d2TanOn::GccAna_Circ2d2TanOn(const GccEnt_QualifiedCirc& Qualified1,
                                         const GccEnt_QualifiedCirc& Qualified2, const gp_Lin2d& OnLine,
                                         const Standard_Real Tolerance)
    : GccAna_Circ2d2TanOn(4, Tolerance)
{
  const Arg A1 = circleArg(Qualified1), A2 = circleArg(Qualified2);
  // If the guard refuses the inputs, the object keeps the state set by the delegated constructor:
  // not done, with no solutions. The other public constructors follow the same pattern.
  if (!GccAna_Guard::Finite(Qualified1, Qualified2, OnLine, Tolerance))
    return;
  twoCircles(A1, A2, OnLine);
}

GccAna_Circ2d2TanOn::GccAna_Circ2d2TanOn(const GccEnt_QualifiedCirc& Qualified1,
                                         const GccEnt_QualifiedLin& Qualified2, const gp_Lin2d& OnLine,
                                         const Standard_Real Tolerance)
    : GccAna_Circ2d2TanOn(4, Tolerance)
{
  const Arg A1 = circleArg(Qualified1), A2 = lineArg(Qualified2);
  if (!GccAna_Guard::Finite(Qualified1, Qualified2, OnLine, Tolerance))
    return;
  circleLine(A1, A2, OnLine);
}

// Two places are enough: at most two bisectors, each crossing the centre line at most once.
GccAna_Circ2d2TanOn::GccAna_Circ2d2TanOn(const GccEnt_QualifiedLin& Qualified1,
                                         const GccEnt_QualifiedLin& Qualified2, const gp_Lin2d& OnLine,
                                         const Standard_Real Tolerance)
    : GccAna_Circ2d2TanOn(2, Tolerance)
{
  const Arg A1 = lineArg(Qualified1), A2 = lineArg(Qualified2);
  if (!GccAna_Guard::Finite(Qualified1, Qualified2, OnLine, Tolerance))
    return;
  twoLines(A1, A2, OnLine);
}

GccAna_Circ2d2TanOn::GccAna_Circ2d2TanOn(const GccEnt_QualifiedCirc& Qualified1, const gp_Pnt2d& Point2,
                                         const gp_Lin2d& OnLine, const Standard_Real Tolerance)
    : GccAna_Circ2d2TanOn(4, Tolerance)
{
  const Arg A1 = circleArg(Qualified1), A2 = pointArg(Point2);
  if (!GccAna_Guard::Finite(Qualified1, Point2, OnLine, Tolerance))
    return;
  circlePoint(A1, A2, OnLine);
}

GccAna_Circ2d2TanOn::GccAna_Circ2d2TanOn(const GccEnt_QualifiedLin& Qualified1, const gp_Pnt2d& Point2,
                                         const gp_Lin2d& OnLine, const Standard_Real Tolerance)
    : GccAna_Circ2d2TanOn(4, Tolerance)
{
  const Arg A1 = lineArg(Qualified1), A2 = pointArg(Point2);
  if (!GccAna_Guard::Finite(Qualified1, Point2, OnLine, Tolerance))
    return;
  // A line lying along the centre line, in its sense: no circle is found.
  const gp_Lin2d& L1 = A1.lin;
  // Centres on such a line would be at distance 0 from it and give no radius. Only the same sense
  // is caught here; a line running the opposite way goes on to linePoint.
  if (L1.Direction().IsEqual(OnLine.Direction(), Precision::Confusion())
      && OnLine.Distance(L1.Location()) < Precision::Confusion())
    return;
  linePoint(A1, A2, OnLine);
}

GccAna_Circ2d2TanOn::GccAna_Circ2d2TanOn(const gp_Pnt2d& Point1, const gp_Pnt2d& Point2, const gp_Lin2d& OnLine,
                                         const Standard_Real Tolerance)
    : GccAna_Circ2d2TanOn(2, Tolerance)
{
  if (!GccAna_Guard::Finite(Point1, Point2, OnLine, Tolerance))
    return;
  twoPoints(pointArg(Point1), pointArg(Point2), OnLine);
}

GccAna_Circ2d2TanOn::GccAna_Circ2d2TanOn(const GccEnt_QualifiedCirc& Qualified1,
                                         const GccEnt_QualifiedCirc& Qualified2, const gp_Circ2d& OnCirc,
                                         const Standard_Real Tolerance)
    : GccAna_Circ2d2TanOn(8, Tolerance)
{
  const Arg A1 = circleArg(Qualified1), A2 = circleArg(Qualified2);
  if (!GccAna_Guard::Finite(Qualified1, Qualified2, OnCirc, Tolerance))
    return;
  twoCircles(A1, A2, OnCirc);
}

GccAna_Circ2d2TanOn::GccAna_Circ2d2TanOn(const GccEnt_QualifiedCirc& Qualified1,
                                         const GccEnt_QualifiedLin& Qualified2, const gp_Circ2d& OnCirc,
                                         const Standard_Real Tolerance)
    : GccAna_Circ2d2TanOn(4, Tolerance)
{
  const Arg A1 = circleArg(Qualified1), A2 = lineArg(Qualified2);
  if (!GccAna_Guard::Finite(Qualified1, Qualified2, OnCirc, Tolerance))
    return;
  circleLine(A1, A2, OnCirc);
}

// Each of the two possible bisectors can cross a circle twice, hence four places against two for a
// centre line.
GccAna_Circ2d2TanOn::GccAna_Circ2d2TanOn(const GccEnt_QualifiedLin& Qualified1,
                                         const GccEnt_QualifiedLin& Qualified2, const gp_Circ2d& OnCirc,
                                         const Standard_Real Tolerance)
    : GccAna_Circ2d2TanOn(4, Tolerance)
{
  const Arg A1 = lineArg(Qualified1), A2 = lineArg(Qualified2);
  if (!GccAna_Guard::Finite(Qualified1, Qualified2, OnCirc, Tolerance))
    return;
  twoLines(A1, A2, OnCirc);
}

GccAna_Circ2d2TanOn::GccAna_Circ2d2TanOn(const GccEnt_QualifiedCirc& Qualified1, const gp_Pnt2d& Point2,
                                         const gp_Circ2d& OnCirc, const Standard_Real Tolerance)
    : GccAna_Circ2d2TanOn(4, Tolerance)
{
  const Arg A1 = circleArg(Qualified1), A2 = pointArg(Point2);
  if (!GccAna_Guard::Finite(Qualified1, Point2, OnCirc, Tolerance))
    return;
  circlePoint(A1, A2, OnCirc);
}

GccAna_Circ2d2TanOn::GccAna_Circ2d2TanOn(const GccEnt_QualifiedLin& Qualified1, const gp_Pnt2d& Point2,
                                         const gp_Circ2d& OnCirc, const Standard_Real Tolerance)
    : GccAna_Circ2d2TanOn(4, Tolerance)
{
  const Arg A1 = lineArg(Qualified1), A2 = pointArg(Point2);
  if (!GccAna_Guard::Finite(Qualified1, Point2, OnCirc, Tolerance))
    return;
  linePoint(A1, A2, OnCirc);
}

// The single bisector of the points can cross the circle twice, hence two places.
GccAna_Circ2d2TanOn::GccAna_Circ2d2TanOn(const gp_Pnt2d& Point1, const gp_Pnt2d& Point2, const gp_Circ2d& OnCirc,
                                         const Standard_Real Tolerance)
    : GccAna_Circ2d2TanOn(2, Tolerance)
{
  if (!GccAna_Guard::Finite(Point1, Point2, OnCirc, Tolerance))
    return;
  twoPoints(pointArg(Point1), pointArg(Point2), OnCirc);
}

gp_Circ2d GccAna_Circ2d2TanOn::ThisSolution(const Standard_Integer Index) const { return cirsol(Index); }

void GccAna_Circ2d2TanOn::WhichQualifier(const Standard_Integer Index, GccEnt_Position& Qualif1,
                                         GccEnt_Position& Qualif2) const
{
  // The check comes first, so the output arguments are written only after the state and the index
  // have been accepted.
  GccAna_Guard::DoneIndex(WellDone, Index, NbrSol);
  Qualif1 = qualifier1(Index);
  Qualif2 = qualifier2(Index);
}

void GccAna_Circ2d2TanOn::tangency(const Standard_Integer k, const Standard_Integer Index, Standard_Real& ParSol,
                                   Standard_Real& ParArg, gp_Pnt2d& PntSol) const
{
  // IsTheSame checks the state and the index before the flag is used. A solution that coincides
  // with the argument is then refused, because add stored no contact point for it.
  GccAna_Guard::Done(!IsTheSame(k, Index));
  ParSol = (k == 1 ? par1sol : par2sol)(Index);
  ParArg = (k == 1 ? pararg1 : pararg2)(Index);
  PntSol = (k == 1 ? pnttg1sol : pnttg2sol)(Index);
}

Standard_Boolean GccAna_Circ2d2TanOn::IsTheSame(const Standard_Integer k, const Standard_Integer Index) const
{
  GccAna_Guard::DoneIndex(WellDone, Index, NbrSol);
  // Any k other than 1 selects the second argument; callers here pass 1 or 2.
  return (k == 1 ? TheSame1 : TheSame2)(Index) != 0;
}

void GccAna_Circ2d2TanOn::Tangency1(const Standard_Integer Index, Standard_Real& ParSol, Standard_Real& ParArg,
                                    gp_Pnt2d& PntSol) const
{
  tangency(1, Index, ParSol, ParArg, PntSol);
}

void GccAna_Circ2d2TanOn::Tangency2(const Standard_Integer Index, Standard_Real& ParSol, Standard_Real& ParArg,
                                    gp_Pnt2d& PntSol) const
{
  tangency(2, Index, ParSol, ParArg, PntSol);
}

void GccAna_Circ2d2TanOn::CenterOn3(const Standard_Integer Index, Standard_Real& ParArg, gp_Pnt2d& PntSol) const
{
  GccAna_Guard::DoneIndex(WellDone, Index, NbrSol);
  // The centre and its parameter on the locus are stored for every solution, so they can be read
  // even when the circle coincides with an argument and Tangency1 or Tangency2 cannot answer.
  ParArg = parcen3(Index);
  PntSol = pntcen(Index);
}

Standard_Boolean GccAna_Circ2d2TanOn::IsTheSame1(const Standard_Integer Index) const { return IsTheSame(1, Index); }

Standard_Boolean GccAna_Circ2d2TanOn::IsTheSame2(const Standard_Integer Index) const { return IsTheSame(2, Index); }
