/*
 * Builds the circles tangent to three arguments, each a circle, a line or a point, and records for
 * each solution its qualifiers, tangency points and parameters. Three circles are solved
 * algebraically: each way of touching fixes three signs, and solve() returns up to two centres
 * with radii. Three points use two perpendicular bisectors directly. The other combinations pass
 * through solveLoci(), which cuts two bisecting loci that share an argument, checks each meeting
 * point against all three arguments and hands the survivors to store(). Non-finite input, and
 * degenerate input that a constructor tests for, returns before WellDone is set, whereas a
 * completed search without solutions still counts as done.
 */
#include <GccAna_Circ2d3Tan.hxx>

#include <ElCLib.hxx>
#include <GccAna_Guard.hxx>
#include <GccAna_Report.hxx>
#include <StdFail_NotDone.hxx>
#include <GccAna_CircLin2dBisec.hxx>
#include <GccAna_CircPnt2dBisec.hxx>
#include <GccAna_Circ2dBisec.hxx>
#include <GccAna_Lin2dBisec.hxx>
#include <GccAna_LinPnt2dBisec.hxx>
#include <GccAna_Pnt2dBisec.hxx>
#include <IntAna2d_AnaIntersection.hxx>
#include <IntAna2d_Conic.hxx>
#include <Precision.hxx>
#include <math_DirectPolynomialRoots.hxx>

#include <algorithm>
#include <cmath>

namespace
{
// Ways of touching circles 1, 2, 3: false from inside or enclosing it (the
// centre at |r - Ri|), true from outside (at r + Ri).
const bool THE_WAYS[8][3] = {{false, false, false}, {true, false, false}, {false, true, false},
                             {false, false, true},  {true, true, false},  {true, false, true},
                             {false, true, true},   {true, true, true}};

// A candidate from solve(). The radius r may be negative there, since the squared equations admit
// it; the caller has to drop such roots.
struct Centre
{
  Standard_Real x, y, r;
};

// The circles (x, y, r) with |(x, y) - ci|^2 = (r + ti)^2 for i = 1, 2, 3:
// the differences of the equations are two planes in (x, y, r), cut along
// a line that the first equation meets in at most two points.  Aligned
// centres need no special treatment.
Standard_Integer solve(const gp_XY c[3], const Standard_Real t[3], const Standard_Real Tol, Centre theSol[2])
{
  // Row j is the equation of circle j + 1 minus that of circle 0, in which the squares of x, y and
  // r cancel. Example: unit circles at (0,0), (4,0) and (0,4), all touched from outside (t = 1, 1,
  // 1), give 8x = 16 and 8y = 16.
  Standard_Real n[2][3], e[2];
  for (int j = 0; j < 2; ++j)
  {
    const gp_XY& cj = c[j + 1];
    n[j][0]         = 2.0 * (cj.X() - c[0].X());
    n[j][1]         = 2.0 * (cj.Y() - c[0].Y());
    n[j][2]         = 2.0 * (t[j + 1] - t[0]);
    e[j]            = cj.SquareModulus() - c[0].SquareModulus() - (t[j + 1] * t[j + 1] - t[0] * t[0]);
  }
  // Direction of the line of the two planes, and its point nearest to the
  // origin of (x, y, r).
  const Standard_Real v[3] = {n[0][1] * n[1][2] - n[0][2] * n[1][1], n[0][2] * n[1][0] - n[0][0] * n[1][2],
                              n[0][0] * n[1][1] - n[0][1] * n[1][0]};
  // Gram matrix of the two plane normals. Its determinant equals the squared length of v, so it
  // vanishes exactly when the planes are parallel.
  const Standard_Real g00 = n[0][0] * n[0][0] + n[0][1] * n[0][1] + n[0][2] * n[0][2];
  const Standard_Real g11 = n[1][0] * n[1][0] + n[1][1] * n[1][1] + n[1][2] * n[1][2];
  const Standard_Real g01 = n[0][0] * n[1][0] + n[0][1] * n[1][1] + n[0][2] * n[1][2];
  const Standard_Real det = g00 * g11 - g01 * g01;
  // det is g00 * g11 times the squared sine of the angle between the planes, so the limit is
  // relative and means a sine of about 1e-12, whatever the size of the input. Equal centres with
  // equal t give a zero normal and end here too.
  if (det <= 1.0e-24 * g00 * g11 || det == 0.0)
    return 0;
  // Solves for the combination of the two normals that satisfies both planes. Being in the span of
  // the normals, p is the point of the line nearest the origin. In the example above p = (2, 2, 0)
  // and v = (0, 0, 64).
  const Standard_Real w0 = (g11 * e[0] - g01 * e[1]) / det, w1 = (g00 * e[1] - g01 * e[0]) / det;
  Standard_Real       p[3];
  for (int i = 0; i < 3; ++i)
    p[i] = n[0][i] * w0 + n[1][i] * w1;

  // First equation along the line p + s v.
  const Standard_Real px = p[0] - c[0].X(), py = p[1] - c[0].Y(), pr = p[2] + t[0];
  // Quadratic in s from |(x, y) - c0|^2 - (r + t0)^2 = 0. In the example r = 64s and the equation
  // becomes 7 - 2r - r^2 = 0, so r is 1.828 or -3.828; the first is the circle at (2, 2), whose
  // centre is 2.828 = r + 1 from each argument. A is 0 when the line runs parallel to the cone of
  // the first equation, which leaves at most one root.
  const Standard_Real A = v[0] * v[0] + v[1] * v[1] - v[2] * v[2];
  const Standard_Real B = 2.0 * (px * v[0] + py * v[1] - pr * v[2]);
  const Standard_Real C = px * px + py * py - pr * pr;
  Standard_Real       s[2];
  Standard_Integer    ns = 0;
  const math_DirectPolynomialRoots Roots(A, B, C);
  // Infinitely many roots mean that the whole line satisfies the equation, a family of circles
  // rather than a solution; s then stays empty.
  if (Roots.IsDone() && !Roots.HasInfiniteRoots())
    for (Standard_Integer k = 1; k <= Roots.NbSolutions() && ns < 2; ++k)
      s[ns++] = Roots.Value(k);
  if (ns == 0 && A != 0.0)
  {
    // Touching loci: a double root lost to rounding, kept when the first
    // equation holds there within what a move of Tol changes in it.
    const Standard_Real s0 = -B / (2.0 * A);
    // Value of the first equation at the vertex s0 of the parabola. Its derivatives are twice fx,
    // fy and fr, which is where the bound 2 * Tol * (|fx| + |fy| + |fr|) comes from.
    const Standard_Real fx = px + s0 * v[0], fy = py + s0 * v[1], fr = pr + s0 * v[2];
    if (std::fabs(fx * fx + fy * fy - fr * fr) <= 2.0 * Tol * (std::fabs(fx) + std::fabs(fy) + std::fabs(fr)))
      s[ns++] = s0;
  }
  for (Standard_Integer k = 0; k < ns; ++k)
    theSol[k] = Centre{p[0] + s[k] * v[0], p[1] + s[k] * v[1], p[2] + s[k] * v[2]};
  return ns;
}
} // namespace

// The public constructors delegate to this one, so the solution arrays have their capacity N
// before any search begins.
GccAna_Circ2d3Tan::GccAna_Circ2d3Tan(const Standard_Integer N)
    : GccAna_Circ2d3TanSolutions(N)
{
}

// The capacity of 16 is the 8 ways of touching times the 2 roots solve() can return. Solutions are
// appended here without a bounds check or a search for duplicates, so more ways or roots would
// need a larger capacity.
GccAna_Circ2d3Tan::GccAna_Circ2d3Tan(const GccEnt_QualifiedCirc& Qualified1, const GccEnt_QualifiedCirc& Qualified2,
                                     const GccEnt_QualifiedCirc& Qualified3, const Standard_Real Tolerance)
    : GccAna_Circ2d3Tan(16)
{
  const GccEnt_QualifiedCirc* Q[3] = {&Qualified1, &Qualified2, &Qualified3};
  for (const GccEnt_QualifiedCirc* q : Q)
    GccAna_Guard::CircleOfCircle(q->Qualifier());
  if (!GccAna_Guard::Finite(Qualified1, Qualified2, Qualified3, Tolerance))
    return;
  // A negative tolerance counts by its size.
  const Standard_Real Tol = std::fabs(Tolerance);
  gp_Circ2d           Circ[3];
  gp_XY               c[3];
  Standard_Real       R[3];
  for (int i = 0; i < 3; ++i)
  {
    Circ[i] = Q[i]->Qualified();
    c[i]    = Circ[i].Location().XY();
    R[i]    = Circ[i].Radius();
  }
  const int pairs[3][2] = {{0, 1}, {0, 2}, {1, 2}};
  // Two circles that coincide within the tolerance amount to one condition, which leaves a
  // one-parameter family of circles, so the object stays not done.
  for (const auto& pr : pairs)
    if (std::fabs(R[pr[0]] - R[pr[1]]) <= Tol && (c[pr[0]] - c[pr[1]]).Modulus() <= Tol)
      return;
  if (std::fabs((c[0] - c[1]).Crossed(c[0] - c[2])) <= Tol)
  {
    // Aligned circles that all touch at one point.
    bool In[3], Ex[3];
    for (int k = 0; k < 3; ++k)
    {
      const int           i = pairs[k][0], j = pairs[k][1];
      const Standard_Real d = (c[i] - c[j]).Modulus();
      In[k]                 = std::fabs(std::fabs(R[i] - R[j]) - d) <= Tol;
      Ex[k]                 = std::fabs(R[i] + R[j] - d) <= Tol;
    }
    if ((In[0] && In[1] && In[2]) || (In[0] && !In[1] && Ex[1] && Ex[2])
        || (!In[0] && Ex[0] && In[2] && Ex[1] && !(In[1] && Ex[2])))
      return;
  }

  for (const auto& way : THE_WAYS)
  {
    bool admitted = true;
    // An outside argument admits only the outer contact, an enclosed or enclosing one only the
    // inner contact, and any other qualifier admits both. Three unqualified circles therefore try
    // all 8 ways, three qualified ones a single way.
    for (int i = 0; i < 3; ++i)
      admitted = admitted && !(Q[i]->IsOutside() && !way[i]) && !((Q[i]->IsEnclosed() || Q[i]->IsEnclosing()) && way[i]);
    if (!admitted)
      continue;
    Standard_Real t[3];
    // The sign of t selects the contact: +R puts the centre at r + R, while -R puts it at |r - R|,
    // which covers both a solution inside the argument and one around it. The radii are compared
    // later to tell these two apart.
    for (int i = 0; i < 3; ++i)
      t[i] = way[i] ? R[i] : -R[i];
    Centre                 sol[2];
    const Standard_Integer ns = solve(c, t, Tol, sol);
    // Orders the roots by y, then x, so that the numbering of the solutions within one way does
    // not depend on the order in which the roots were found.
    std::sort(sol, sol + ns, [](const Centre& a, const Centre& b) { return a.y < b.y || (a.y == b.y && a.x < b.x); });
    for (Standard_Integer k = 0; k < ns; ++k)
    {
      const Standard_Real r = sol[k].r;
      // Drops the negative roots of the squared equations together with circles too small to tell
      // from a point.
      if (r <= Tol)
        continue;
      bool fits = true;
      // Inner contact alone does not say which circle is the larger. Enclosed requires r <= R and
      // enclosing requires r >= R; equal radii pass both tests.
      for (int i = 0; i < 3; ++i)
        fits = fits && !(Q[i]->IsEnclosed() && r > R[i]) && !(Q[i]->IsEnclosing() && R[i] > r);
      if (!fits)
        continue;
      ++NbrSol;
      const gp_Pnt2d C(sol[k].x, sol[k].y);
      cirsol(NbrSol) = GccAna_Report::Solution(C, r);
      for (int i = 0; i < 3; ++i)
      {
        const Standard_Real d = C.XY().Subtracted(c[i]).Modulus();
        qualifier[i](NbrSol)  = GccAna_Report::Circle(Q[i]->Qualifier(), d, r, R[i], Tol);
        // A solution with r > Tol can share the argument's centre only by inner contact with r
        // equal to R, so it is the argument itself. It has no single tangency point, and the
        // direction built below would have no length.
        if (d <= Tol)
        {
          TheSame[i](NbrSol) = 1;
          continue;
        }
        TheSame[i](NbrSol) = 0;
        // Unit vector from the solution's centre to the contact. It points towards the argument's
        // centre, except when the solution lies inside the argument. Example with R = 3 at the
        // origin and C = (2, 0): r = 1 gives T = (3, 0), and r = 5 gives T = (-3, 0).
        const gp_XY    u = gp_Dir2d(way[i] || r > R[i] ? c[i] - C.XY() : C.XY() - c[i]).XY();
        const gp_Pnt2d T(C.XY() + u * r);
        pnttgsol[i](NbrSol) = T;
        parsol[i](NbrSol)   = ElCLib::Parameter(cirsol(NbrSol), T);
        pararg[i](NbrSol)   = ElCLib::Parameter(Circ[i], T);
      }
    }
  }
  // Reached even when no circle was found: the search is complete and NbrSol may be 0.
  WellDone = Standard_True;
}

// One bisecting locus, held by value.
namespace
{
// Only the member that kind names is meaningful; the other curves keep their default values and
// must not be read.
struct Locus
{
  GccInt_IType kind = GccInt_Lin;
  gp_Lin2d     lin;
  gp_Circ2d    circ;
  gp_Elips2d   elips;
  gp_Parab2d   parab;
  gp_Hypr2d    hypr;

  static Locus of(const gp_Lin2d& L)
  {
    Locus l;
    l.lin = L;
    return l;
  }
  // Copies the curve out of the handle, so that the locus no longer depends on the bisector object
  // that produced it.
  static Locus of(const Handle_GccInt_Bisec& B)
  {
    Locus l;
    l.kind = B->ArcType();
    switch (l.kind)
    {
      case GccInt_Lin: l.lin = B->Line(); break;
      case GccInt_Cir: l.circ = B->Circle(); break;
      case GccInt_Ell: l.elips = B->Ellipse(); break;
      case GccInt_Par: l.parab = B->Parabola(); break;
      case GccInt_Hpr: l.hypr = B->Hyperbola(); break;
      default: break;
    }
    return l;
  }
  Standard_Boolean isConic() const { return kind == GccInt_Ell || kind == GccInt_Par || kind == GccInt_Hpr; }
  IntAna2d_Conic   conic() const
  {
    // Valid only when isConic() is true: a line or a circle would fall through to the unset
    // hyperbola.
    return kind == GccInt_Ell ? IntAna2d_Conic(elips) : kind == GccInt_Par ? IntAna2d_Conic(parab) : IntAna2d_Conic(hypr);
  }
  // The other curve, parametric, against this one's implicit equation.
  void cutWith(IntAna2d_AnaIntersection& I, const IntAna2d_Conic& C) const
  {
    switch (kind)
    {
      case GccInt_Lin: I.Perform(lin, C); break;
      case GccInt_Cir: I.Perform(circ, C); break;
      case GccInt_Ell: I.Perform(elips, C); break;
      case GccInt_Par: I.Perform(parab, C); break;
      default: I.Perform(hypr, C); break;
    }
  }
  // A hyperbola locus is one branch.
  Standard_Boolean holds(const gp_Pnt2d& P) const
  {
    // The implicit equation is satisfied by both branches, so a cut can return points of the wrong
    // one. The centre of the hyperbola lies between the branches, and the sign along its X axis
    // tells them apart. For x^2 - y^2/3 = 1, the point (2, 3) is kept and (-2, 3) is dropped.
    return kind != GccInt_Hpr || (P.XY() - hypr.Location().XY()).Dot(hypr.XAxis().Direction().XY()) > 0.0;
  }
};

// The points where two loci meet, each on both (hyperbola branches).
Standard_Integer meet(const Locus& a, const Locus& b, Standard_Boolean& theDone, gp_Pnt2d thePts[4])
{
  // An ellipse, parabola or hyperbola has to supply the implicit side, so b is used if it is one,
  // otherwise a with the roles exchanged. Lines and circles have direct intersections. Two conics
  // meet in at most four points unless they coincide, hence the size of thePts.
  IntAna2d_AnaIntersection I;
  if (b.isConic())
    a.cutWith(I, b.conic());
  else if (a.isConic())
    b.cutWith(I, a.conic());
  else if (a.kind == GccInt_Lin && b.kind == GccInt_Lin)
    I.Perform(a.lin, b.lin);
  else if (a.kind == GccInt_Lin)
    I.Perform(a.lin, b.circ);
  else if (b.kind == GccInt_Lin)
    I.Perform(b.lin, a.circ);
  else
    I.Perform(a.circ, b.circ);
  theDone = I.IsDone();
  Standard_Integer n = 0;
  // Empty or identical loci yield no points but still leave theDone true, so the caller can tell
  // them from a failed intersection.
  if (theDone && !I.IsEmpty() && !I.IsIdentical())
    for (Standard_Integer i = 1; i <= I.NbPoints(); ++i)
    {
      const gp_Pnt2d P = I.Point(i).Value();
      if (a.holds(P) && b.holds(P))
        thePts[n++] = P;
    }
  return n;
}
} // namespace

// The bisecting loci of one pair of arguments, copied from any of the bisector classes. The
// overloads of of() exist because those classes differ in how they report their solutions; a
// non-template overload wins over the template for its own class.
struct GccAna_Circ2d3Tan::Loci
{
  Standard_Boolean done = Standard_False;
  Standard_Integer nb   = 0;
  Locus            loc[4];

  template <class Bisector> static Loci of(const Bisector& B)
  {
    Loci l;
    l.done = B.IsDone();
    if (l.done)
      for (Standard_Integer i = 1; i <= B.NbSolutions() && i <= 4; ++i)
        l.loc[l.nb++] = Locus::of(B.ThisSolution(i));
    return l;
  }
  static Loci of(const GccAna_Lin2dBisec& B)
  {
    Loci l;
    l.done = B.IsDone();
    if (l.done)
      for (Standard_Integer i = 1; i <= B.NbSolutions(); ++i)
        l.loc[l.nb++] = Locus::of(B.ThisSolution(i));
    return l;
  }
  static Loci of(const GccAna_LinPnt2dBisec& B)
  {
    Loci l;
    l.done = B.IsDone();
    if (l.done)
      l.loc[l.nb++] = Locus::of(B.ThisSolution());
    return l;
  }
  static Loci of(const GccAna_Pnt2dBisec& B)
  {
    Loci l;
    // A bisector without a solution is treated as not done, which makes solveLoci() return without
    // touching WellDone.
    l.done = B.IsDone() && B.HasSolution();
    if (l.done)
      l.loc[l.nb++] = Locus::of(B.ThisSolution());
    return l;
  }
};

namespace
{
typedef GccAna_Report::Argument Arg;

// Radii of the circles centred at H touching A as qualified; with r >= 0,
// only those within t of r.
Standard_Integer radiiAt(const Arg& A, const gp_Pnt2d& H, const Standard_Real t, Standard_Real theR[2])
{
  // The loci are built from the bare curves, so it is here that the qualifiers take effect. A line
  // yields its distance to H, or no radius when H is on a side its qualifier excludes; a point
  // always yields its distance; a circle may yield two radii.
  switch (A.kind)
  {
    case Arg::Circle: return GccAna_Report::Radii(A.circ, A.qual, H.Distance(A.circ.Location()), t, theR);
    case Arg::Line:
      theR[0] = A.lin.Distance(H);
      return GccAna_Report::OnSide(A.lin, A.qual, H) ? 1 : 0;
    default: theR[0] = H.Distance(A.pnt); return 1;
  }
}
} // namespace

void GccAna_Circ2d3Tan::store(const gp_Pnt2d& M, const Standard_Real r, const Arg A[3], const Standard_Real Tol)
{
  // Different pairs of loci can lead to the same circle. It is a duplicate only if both centre and
  // radius agree within the tolerance, so concentric circles of different radii are both kept.
  for (Standard_Integer i = 1; i <= NbrSol; ++i)
    if (cirsol(i).Location().Distance(M) <= Tol && std::fabs(cirsol(i).Radius() - r) <= Tol)
      return;
  // Once the capacity chosen by the constructor is used up, further circles are dropped without
  // notice.
  if (NbrSol == cirsol.Upper())
    return;
  const Standard_Integer n = ++NbrSol;
  cirsol(n)                = GccAna_Report::Solution(M, r);
  for (int k = 0; k < 3; ++k)
  {
    qualifier[k](n) = GccAna_Report::Qualifier(A[k], M, r, Tol);
    // Only a circle argument can be the solution itself, and centre and radius must both agree.
    // The tangency point and both parameters of that argument are then left unset.
    TheSame[k](n)   = A[k].kind == Arg::Circle && M.Distance(A[k].circ.Location()) <= Tol
                      && std::fabs(r - A[k].circ.Radius()) <= Tol
                        ? 1
                        : 0;
    if (TheSame[k](n) != 0)
      continue;
    const gp_Pnt2d T = GccAna_Report::Tangency(A[k], M, r);
    pnttgsol[k](n)   = T;
    parsol[k](n)     = ElCLib::Parameter(cirsol(n), T);
    pararg[k](n)     = GccAna_Report::Parameter(A[k], T);
  }
}

// The loci must belong to two pairs that share an argument: a point on both is then a possible
// centre for all three. This is a necessary condition only, so each radius touching the first
// argument is checked against the other two. Example: for the lines y = 0, x = 0 and 4x + 3y = 12,
// the bisectors meet at (1, 1), which is at distance 1 from all three, and the circle of radius 1
// is stored.
void GccAna_Circ2d3Tan::solveLoci(const Arg A[3], const Loci& L1, const Loci& L2, const Standard_Real Tol,
                                  const Standard_Boolean theMeanRadius)
{
  if (!L1.done || !L2.done)
    return;
  for (Standard_Integer i = 0; i < L1.nb; ++i)
    for (Standard_Integer j = 0; j < L2.nb; ++j)
    {
      Standard_Boolean       done = Standard_False;
      gp_Pnt2d               H[4];
      const Standard_Integer nh = meet(L1.loc[i], L2.loc[j], done, H);
      if (!done)
        continue;
      // One pair of loci cut successfully is enough to mark the search done, even if it gave no
      // point and other pairs failed.
      WellDone = Standard_True;
      for (Standard_Integer h = 0; h < nh; ++h)
      {
        // A centre sent far away by nearly parallel loci is no solution.
        if (std::fabs(H[h].X()) > 1.0e10 || std::fabs(H[h].Y()) > 1.0e10)
          continue;
        Standard_Real          r1[2];
        const Standard_Integer n1 = radiiAt(A[0], H[h], Tol, r1);
        for (Standard_Integer k1 = 0; k1 < n1; ++k1)
        {
          // The same circle must touch the two other arguments as asked.
          Standard_Boolean fits = Standard_True;
          // Argument 0 proposed the radius; each of the others must offer a radius within Tol of
          // it. The loop stops at the first one that does not.
          for (int a = 1; a < 3 && fits; ++a)
          {
            Standard_Real          r[2];
            const Standard_Integer n = radiiAt(A[a], H[h], Tol, r);
            Standard_Boolean       match = Standard_False;
            for (Standard_Integer k = 0; k < n; ++k)
              match = match || std::fabs(r[k] - r1[k1]) <= Tol;
            fits = match;
          }
          if (!fits)
            continue;
          Standard_Real r = r1[k1];
          // Averaging the three distances spreads the rounding error of the centre evenly. It
          // reads the lin member of every argument, so the flag may be set only when all three are
          // lines.
          if (theMeanRadius)
            r = (A[0].lin.Distance(H[h]) + A[1].lin.Distance(H[h]) + A[2].lin.Distance(H[h])) / 3.0;
          store(H[h], r, A, Tol);
        }
      }
    }
}

GccAna_Circ2d3Tan::GccAna_Circ2d3Tan(const GccEnt_QualifiedCirc& Qualified1, const GccEnt_QualifiedCirc& Qualified2,
                                     const GccEnt_QualifiedLin& Qualified3, const Standard_Real Tolerance)
    : GccAna_Circ2d3Tan(16)
{
  const Arg A[3] = {GccAna_Report::Of(Qualified1), GccAna_Report::Of(Qualified2), GccAna_Report::Of(Qualified3)};
  if (!GccAna_Guard::Finite(Qualified1, Qualified2, Qualified3, Tolerance))
    return;
  // Both loci share the line. The circles are passed without their qualifiers, so the loci can
  // hold centres that the later radius check refuses.
  solveLoci(A, Loci::of(GccAna_CircLin2dBisec(A[0].circ, A[2].lin)),
            Loci::of(GccAna_CircLin2dBisec(A[1].circ, A[2].lin)), std::fabs(Tolerance), Standard_False);
}

GccAna_Circ2d3Tan::GccAna_Circ2d3Tan(const GccEnt_QualifiedCirc& Qualified1, const GccEnt_QualifiedLin& Qualified2,
                                     const GccEnt_QualifiedLin& Qualified3, const Standard_Real Tolerance)
    : GccAna_Circ2d3Tan(8)
{
  const Arg A[3] = {GccAna_Report::Of(Qualified1), GccAna_Report::Of(Qualified2), GccAna_Report::Of(Qualified3)};
  if (!GccAna_Guard::Finite(Qualified1, Qualified2, Qualified3, Tolerance))
    return;
  // The shared argument is the first line: one locus set pairs it with the circle, the other with
  // the second line.
  solveLoci(A, Loci::of(GccAna_CircLin2dBisec(A[0].circ, A[1].lin)), Loci::of(GccAna_Lin2dBisec(A[1].lin, A[2].lin)),
            std::fabs(Tolerance), Standard_False);
}

GccAna_Circ2d3Tan::GccAna_Circ2d3Tan(const GccEnt_QualifiedLin& Qualified1, const GccEnt_QualifiedLin& Qualified2,
                                     const GccEnt_QualifiedLin& Qualified3, const Standard_Real Tolerance)
    : GccAna_Circ2d3Tan(4)
{
  const Arg A[3] = {GccAna_Report::Of(Qualified1), GccAna_Report::Of(Qualified2), GccAna_Report::Of(Qualified3)};
  if (!GccAna_Guard::Finite(Qualified1, Qualified2, Qualified3, Tolerance))
    return;
  // Two intersecting lines have two bisectors, so two pairs sharing the first line give at most 2
  // x 2 = 4 centres: the inscribed circle and the three escribed ones of a triangle. That is the
  // capacity of 4.
  solveLoci(A, Loci::of(GccAna_Lin2dBisec(A[0].lin, A[1].lin)), Loci::of(GccAna_Lin2dBisec(A[0].lin, A[2].lin)),
            std::fabs(Tolerance), Standard_True);
}

GccAna_Circ2d3Tan::GccAna_Circ2d3Tan(const GccEnt_QualifiedCirc& Qualified1, const GccEnt_QualifiedCirc& Qualified2,
                                     const gp_Pnt2d& Point3, const Standard_Real Tolerance)
    : GccAna_Circ2d3Tan(20)
{
  const Arg A[3] = {GccAna_Report::Of(Qualified1), GccAna_Report::Of(Qualified2), GccAna_Report::Of(Point3)};
  if (!GccAna_Guard::Finite(Qualified1, Qualified2, Point3, Tolerance))
    return;
  // The first circle is shared, paired once with the second circle and once with the point.
  solveLoci(A, Loci::of(GccAna_Circ2dBisec(A[0].circ, A[1].circ)), Loci::of(GccAna_CircPnt2dBisec(A[0].circ, Point3)),
            std::fabs(Tolerance), Standard_False);
}

GccAna_Circ2d3Tan::GccAna_Circ2d3Tan(const GccEnt_QualifiedCirc& Qualified1, const GccEnt_QualifiedLin& Qualified2,
                                     const gp_Pnt2d& Point3, const Standard_Real Tolerance)
    : GccAna_Circ2d3Tan(4)
{
  const Arg A[3] = {GccAna_Report::Of(Qualified1), GccAna_Report::Of(Qualified2), GccAna_Report::Of(Point3)};
  if (!GccAna_Guard::Finite(Qualified1, Qualified2, Point3, Tolerance))
    return;
  // The line is shared here, paired once with the circle and once with the point.
  solveLoci(A, Loci::of(GccAna_CircLin2dBisec(A[0].circ, A[1].lin)), Loci::of(GccAna_LinPnt2dBisec(A[1].lin, Point3)),
            std::fabs(Tolerance), Standard_False);
}

GccAna_Circ2d3Tan::GccAna_Circ2d3Tan(const GccEnt_QualifiedLin& Qualified1, const GccEnt_QualifiedLin& Qualified2,
                                     const gp_Pnt2d& Point3, const Standard_Real Tolerance)
    : GccAna_Circ2d3Tan(2)
{
  const Arg A[3] = {GccAna_Report::Of(Qualified1), GccAna_Report::Of(Qualified2), GccAna_Report::Of(Point3)};
  if (!GccAna_Guard::Finite(Qualified1, Qualified2, Point3, Tolerance))
    return;
  solveLoci(A, Loci::of(GccAna_Lin2dBisec(A[0].lin, A[1].lin)), Loci::of(GccAna_LinPnt2dBisec(A[0].lin, Point3)),
            std::fabs(Tolerance), Standard_False);
}

GccAna_Circ2d3Tan::GccAna_Circ2d3Tan(const GccEnt_QualifiedCirc& Qualified1, const gp_Pnt2d& Point2,
                                     const gp_Pnt2d& Point3, const Standard_Real Tolerance)
    : GccAna_Circ2d3Tan(2)
{
  const Arg A[3] = {GccAna_Report::Of(Qualified1), GccAna_Report::Of(Point2), GccAna_Report::Of(Point3)};
  if (!GccAna_Guard::Finite(Qualified1, Point2, Point3, Tolerance))
    return;
  // Coinciding points have no perpendicular bisector and leave one condition too few, so the
  // object stays not done.
  if (Point2.IsEqual(Point3, Precision::Confusion()))
    return;
  solveLoci(A, Loci::of(GccAna_Pnt2dBisec(Point2, Point3)), Loci::of(GccAna_CircPnt2dBisec(A[0].circ, Point2)),
            std::fabs(Tolerance), Standard_False);
}

GccAna_Circ2d3Tan::GccAna_Circ2d3Tan(const GccEnt_QualifiedLin& Qualified1, const gp_Pnt2d& Point2,
                                     const gp_Pnt2d& Point3, const Standard_Real Tolerance)
    : GccAna_Circ2d3Tan(2)
{
  const Arg A[3] = {GccAna_Report::Of(Qualified1), GccAna_Report::Of(Point2), GccAna_Report::Of(Point3)};
  if (!GccAna_Guard::Finite(Qualified1, Point2, Point3, Tolerance))
    return;
  if (Point2.IsEqual(Point3, Precision::Confusion()))
    return;
  // The second point is shared: the centres lie on the bisector of the two points and on the locus
  // equidistant from that point and the line.
  solveLoci(A, Loci::of(GccAna_Pnt2dBisec(Point2, Point3)), Loci::of(GccAna_LinPnt2dBisec(A[0].lin, Point2)),
            std::fabs(Tolerance), Standard_False);
}

GccAna_Circ2d3Tan::GccAna_Circ2d3Tan(const gp_Pnt2d& Point1, const gp_Pnt2d& Point2, const gp_Pnt2d& Point3,
                                     const Standard_Real Tolerance)
    : GccAna_Circ2d3Tan(1)
{
  const Arg           A[3] = {GccAna_Report::Of(Point1), GccAna_Report::Of(Point2), GccAna_Report::Of(Point3)};
  if (!GccAna_Guard::Finite(Point1, Point2, Point3, Tolerance))
    return;
  const Standard_Real Tol  = std::fabs(Tolerance);
  const Standard_Real d12 = Point1.Distance(Point2), d13 = Point1.Distance(Point3), d23 = Point2.Distance(Point3);
  // Set before the tests below, so the first qualifier entries are defined even when the
  // constructor returns early.
  for (NCollection_Array1<GccEnt_Position>& q : qualifier)
    q(1) = GccEnt_noqualifier;
  // Two equal points (within the tolerance, and at least within
  // Precision::Confusion()) leave a whole family of circles through the
  // third, or through all three: no locus, not done.
  const Standard_Real aSame = std::max(Tol, Precision::Confusion());
  // Written as a negated comparison so that a distance that is not a number also returns here.
  if (!(d12 >= aSame && d13 >= aSame && d23 >= aSame))
    return;
  // The perpendicular bisectors of (1, 2) and (1, 3).
  const auto     normalTo = [](const gp_Pnt2d& P, const gp_Pnt2d& Q) { return gp_Dir2d(P.Y() - Q.Y(), Q.X() - P.X()); };
  const auto     middle   = [](const gp_Pnt2d& P, const gp_Pnt2d& Q) { return gp_Pnt2d((P.XY() + Q.XY()) * 0.5); };
  // normalTo turns the vector between the points by a quarter turn. Example: (0,0), (4,0) and
  // (0,2) give the lines x = 2 and y = 1, hence the centre (2, 1) and the radius sqrt(5).
  const gp_Lin2d La(middle(Point1, Point2), normalTo(Point1, Point2));
  const gp_Lin2d Lb(middle(Point1, Point3), normalTo(Point1, Point3));
  IntAna2d_AnaIntersection I(La, Lb);
  if (!I.IsDone())
    return;
  // Three distinct points on one line have parallel bisectors: the intersection is empty, and the
  // result is done with no solution.
  if (!I.IsEmpty())
    for (Standard_Integer i = 1; i <= I.NbPoints(); ++i)
      store(I.Point(i).Value(), I.Point(i).Value().Distance(Point1), A, Tol);
  WellDone = Standard_True;
}

