// Circles tangent to two arguments with the centre on a curve: the
// tangency equations, the one-start solver, the geometric solver and the
// public solver.
#include "Geom2dGcc_CircleChecks.hxx"
#include "Geom2dGcc_TestTools.hxx"

#include <GccAna_Circ2d2TanOn.hxx>
#include <GccEnt.hxx>
#include <GccEnt_BadQualifier.hxx>
#include <Geom2dGcc.hxx>
#include <Geom2dGcc_Circ2d2TanOn.hxx>
#include <Geom2dGcc_Circ2d2TanOnGeo.hxx>
#include <Geom2dGcc_Circ2d2TanOnIter.hxx>
#include <Geom2dGcc_FunctionTanCuCuOnCu.hxx>
#include <Geom2d_CartesianPoint.hxx>
#include <StdFail_NotDone.hxx>
#include <math_Matrix.hxx>
#include <math_Vector.hxx>

#include <gtest/gtest.h>

#include <cmath>

using namespace Geom2dGccTest;

namespace
{
gp_Lin2d lin(const double x, const double y, const double dx, const double dy)
{
  return gp_Lin2d(gp_Pnt2d(x, y), gp_Dir2d(dx, dy));
}

Handle(Geom2d_Point) pnt(const double x, const double y)
{
  return new Geom2d_CartesianPoint(gp_Pnt2d(x, y));
}

// The vertical segment x = a from y = -10 to y = 10 (parameter 0.5 at y = 0).
Geom2dAdaptor_Curve vertical(const double a)
{
  return segment({a, -10.0}, {a, 10.0});
}

// Whether one of the solutions is the circle (x, y, r).
template <class Solver>
bool hasCircle(const Solver& s, const double x, const double y, const double r, const double tol)
{
  for (int i = 1; i <= s.NbSolutions(); ++i)
  {
    const gp_Circ2d c = s.ThisSolution(i);
    if (c.Location().Distance(gp_Pnt2d(x, y)) < tol && std::abs(c.Radius() - r) < tol)
      return true;
  }
  return false;
}
} // namespace

TEST(Geom2dGcc_FunctionTanCuCuOnCu, JacobianIsTheDerivativeOfTheValues)
{
  const Geom2dAdaptor_Curve     e = round(0.0, 0.0, 1.0), b = Geom2dAdaptor_Curve(bezier({{-2, 6}, {0, -2}, {2, 6}}));
  const gp_Circ2d               c = circ(-3.0, 1.0, 2.0);
  const gp_Lin2d                l = lin(0.0, -2.0, 1.0, 0.3), on = lin(1.0, 1.0, 0.2, 1.0);
  const gp_Pnt2d                p(1.0, 4.0);
  Geom2dGcc_FunctionTanCuCuOnCu kinds[] = {
    {e, b, round(3.0, 3.0, 2.0), 2.0}, {c, b, e, 2.0},  {l, b, e, 2.0},  {e, p, b, 2.0},
    {e, b, on, 2.0},                   {c, b, on, 2.0}, {l, b, on, 2.0}, {e, p, on, 2.0},
    {e, b, c, 2.0},                    {c, b, c, 2.0},  {l, b, c, 2.0},  {e, p, c, 2.0}};
  const double h = 1e-6;
  for (Geom2dGcc_FunctionTanCuCuOnCu& f : kinds)
  {
    EXPECT_EQ(f.NbVariables(), 4);
    EXPECT_EQ(f.NbEquations(), 4);
    math_Vector X(1, 4), F(1, 4), G(1, 4), Fp(1, 4), Fm(1, 4);
    X(1) = 0.7;
    X(2) = 0.3;
    X(3) = 0.6;
    X(4) = 1.7;
    math_Matrix D(1, 4, 1, 4), E(1, 4, 1, 4);
    ASSERT_TRUE(f.Values(X, F, D));
    f.Value(X, G);
    f.Derivatives(X, E);
    for (int j = 1; j <= 4; ++j)
    {
      math_Vector Xp = X, Xm = X;
      Xp(j) += h;
      Xm(j) -= h;
      f.Value(Xp, Fp);
      f.Value(Xm, Fm);
      for (int i = 1; i <= 4; ++i)
      {
        ASSERT_TRUE(std::isfinite(F(i)));
        EXPECT_NEAR(D(i, j), (Fp(i) - Fm(i)) / (2.0 * h), 1e-6) << &f - kinds << " " << i << j;
        EXPECT_EQ(D(i, j), E(i, j));
        EXPECT_EQ(F(i), G(i));
      }
    }
  }
}

TEST(Geom2dGcc_FunctionTanCuCuOnCu, ZeroAtASolutionWhateverTheScale)
{
  // The circle of centre (4, 0) and radius 5 through (0, 3) touches the
  // unit circle at (-1, 0); its centre is at abscissa 4 on y = 0.
  const gp_Lin2d on = lin(0.0, 0.0, 1.0, 0.0);
  math_Vector    X(1, 4), F(1, 4), G(1, 4);
  X(1) = M_PI;
  X(2) = 0.0;
  X(3) = 4.0;
  X(4) = 5.0;
  Geom2dGcc_FunctionTanCuCuOnCu f(round(0.0, 0.0, 1.0), gp_Pnt2d(0.0, 3.0), on, 2.0);
  f.Value(X, F);
  for (int i = 1; i <= 4; ++i)
    EXPECT_NEAR(F(i), 0.0, 1e-15);
  // Away from it the residuals scale as 1/R0^2 and 1/R0.
  X(4) = 4.0;
  X(1) = 3.0;
  Geom2dGcc_FunctionTanCuCuOnCu g(round(0.0, 0.0, 1.0), gp_Pnt2d(0.0, 3.0), on, 4.0);
  f.Value(X, F);
  g.Value(X, G);
  EXPECT_NEAR(G(1), F(1) / 4.0, 1e-15);
  EXPECT_NEAR(G(2), F(2) / 4.0, 1e-15);
  EXPECT_NEAR(G(3), F(3) / 2.0, 1e-15);
  // A start radius of 0 scales by 1.
  Geom2dGcc_FunctionTanCuCuOnCu z(round(0.0, 0.0, 1.0), gp_Pnt2d(0.0, 3.0), on, 0.0);
  z.Value(X, G);
  EXPECT_NEAR(G(1), F(1) * 4.0, 1e-14);
  EXPECT_NEAR(G(3), F(3) * 2.0, 1e-14);
}

TEST(Geom2dGcc_Circ2d2TanOnIter, CircleInsideACircle)
{
  // The circle of centre (8, 0) and radius 2 lies inside the circle of
  // radius 10 and touches the segment x = 6; its centre is on y = 0.
  struct Row
  {
    GccEnt_Position q;
    bool            done;
  };
  for (const Row& r : {Row{GccEnt_enclosed, true}, Row{GccEnt_outside, false}, Row{GccEnt_enclosing, false},
                       Row{GccEnt_unqualified, true}})
  {
    const Geom2dGcc_Circ2d2TanOnIter s(GccEnt_QualifiedCirc(circ(0.0, 0.0, 10.0), r.q),
                                       Geom2dGcc_QCurve(vertical(6.0), GccEnt_unqualified),
                                       lin(0.0, 0.0, 1.0, 0.0), 0.0, 0.5, 8.0, 1e-6);
    ASSERT_EQ(s.IsDone(), r.done) << r.q;
    if (!r.done)
    {
      EXPECT_EQ(s.ThisSolution().Radius(), gp_Circ2d().Radius());
      EXPECT_THROW(s.IsTheSame1(), StdFail_NotDone);
      continue;
    }
    expectCircle(s.ThisSolution(), 8.0, 0.0, 2.0, 1e-9);
    double   ps, pa;
    gp_Pnt2d p;
    s.Tangency1(ps, pa, p);
    EXPECT_NEAR(p.Distance(gp_Pnt2d(10.0, 0.0)), 0.0, 1e-9);
    s.Tangency2(ps, pa, p);
    EXPECT_NEAR(ps, M_PI, 1e-9);
    EXPECT_NEAR(pa, 0.5, 1e-9);
    s.CenterOn3(pa, p);
    EXPECT_NEAR(pa, 8.0, 1e-9);
    GccEnt_Position q1, q2;
    s.WhichQualifier(q1, q2);
    EXPECT_EQ(q1, r.q);
    EXPECT_EQ(q2, GccEnt_unqualified);
  }
}

TEST(Geom2dGcc_Circ2d2TanOnIter, CurveAndPoint)
{
  // Circles through (0, 3) around the unit circle, centred on y = 0: the
  // centre (4, 0), radius 5, touching at (-1, 0).  The same centre is on
  // the circle of radius 3 about (4, 3) and on the segment x = 4.
  const Geom2dAdaptor_Curve e = round(0.0, 0.0, 1.0);
  const gp_Pnt2d            P(0.0, 3.0);
  const Geom2dGcc_QCurve    Q(e, GccEnt_enclosing);
  const Geom2dGcc_Circ2d2TanOnIter s[] = {
    Geom2dGcc_Circ2d2TanOnIter(Q, P, lin(0.0, 0.0, 1.0, 0.0), 3.0, 3.5, 1e-9),
    Geom2dGcc_Circ2d2TanOnIter(Q, P, circ(4.0, 3.0, 3.0), 3.0, 4.5, 1e-9),
    Geom2dGcc_Circ2d2TanOnIter(Q, P, vertical(4.0), 3.0, 0.45, 1e-9)};
  for (const Geom2dGcc_Circ2d2TanOnIter& x : s)
  {
    ASSERT_TRUE(x.IsDone()) << &x - s;
    expectCircle(x.ThisSolution(), 4.0, 0.0, 5.0, 1e-9);
    double   ps, pa;
    gp_Pnt2d p;
    x.Tangency1(ps, pa, p);
    expectTangent(x.ThisSolution(), e, pa, p, 1e-9);
    x.Tangency2(ps, pa, p);
    EXPECT_EQ(p.Distance(P), 0.0);
    EXPECT_EQ(pa, 0.0);
    GccEnt_Position q1, q2;
    x.WhichQualifier(q1, q2);
    EXPECT_EQ(q1, GccEnt_enclosing);
    EXPECT_EQ(q2, GccEnt_noqualifier);
  }
  // The solution encloses the unit circle: not outside it.
  EXPECT_FALSE(Geom2dGcc_Circ2d2TanOnIter(Geom2dGcc_QCurve(e, GccEnt_outside), P, lin(0.0, 0.0, 1.0, 0.0), 3.0, 3.5,
                                          1e-9)
                 .IsDone());
}

TEST(Geom2dGcc_Circ2d2TanOnIter, TwoCurvesAndLineForms)
{
  // Outside two unit circles at (-3, 0) and (3, 0) with the centre on
  // y = x + 2: the centre (0, 2), radius sqrt 13 - 1.
  const Geom2dAdaptor_Curve a = round(-3.0, 0.0, 1.0), b = round(3.0, 0.0, 1.0);
  const double              r = std::sqrt(13.0) - 1.0;
  const Geom2dGcc_Circ2d2TanOnIter s(Geom2dGcc_QCurve(a, GccEnt_outside), Geom2dGcc_QCurve(b, GccEnt_outside),
                                     lin(-2.0, 0.0, 1.0, 1.0), 0.5, 2.6, 2.5, 1e-9);
  ASSERT_TRUE(s.IsDone());
  expectCircle(s.ThisSolution(), 0.0, 2.0, r, 1e-9);
  double   ps, pa;
  gp_Pnt2d p;
  s.Tangency1(ps, pa, p);
  expectTangent(s.ThisSolution(), a, pa, p, 1e-9);
  s.Tangency2(ps, pa, p);
  expectTangent(s.ThisSolution(), b, pa, p, 1e-9);
  // A line, a curve and a line locus, with a negative tolerance: the circle
  // of centre (0, 2) and radius 2 touches y = 0 and, from outside, the unit
  // circle about (0, 5); its centre is on x = 0.
  const Geom2dAdaptor_Curve  c = round(0.0, 5.0, 1.0);
  const Geom2dGcc_Circ2d2TanOnIter t(GccEnt::Unqualified(lin(-5.0, 0.0, 1.0, 0.0)), Geom2dGcc_QCurve(c, GccEnt_outside),
                                     lin(0.0, 0.0, 0.0, 1.0), 4.8, 4.6, 1.8, -1e-6);
  ASSERT_TRUE(t.IsDone());
  expectCircle(t.ThisSolution(), 0.0, 2.0, 2.0, 1e-9);
  t.Tangency1(ps, pa, p);
  EXPECT_NEAR(pa, 5.0, 1e-9);
  // The same with the line as a circle of radius 1 about (0, -1), and as
  // a line with the centre on a circle locus.
  const Geom2dGcc_Circ2d2TanOnIter u(GccEnt::Outside(circ(0.0, -1.0, 1.0)), Geom2dGcc_QCurve(c, GccEnt_outside),
                                     lin(0.0, 0.0, 0.0, 1.0), 1.4, 4.6, 1.8, 1e-9);
  ASSERT_TRUE(u.IsDone());
  expectCircle(u.ThisSolution(), 0.0, 2.0, 2.0, 1e-9);
  const Geom2dGcc_Circ2d2TanOnIter v(GccEnt::Enclosed(lin(-5.0, 0.0, 1.0, 0.0)), Geom2dGcc_QCurve(c, GccEnt_outside),
                                     circ(2.0, 2.0, 2.0), 4.8, 4.6, 3.0, 1e-9);
  ASSERT_TRUE(v.IsDone());
  expectCircle(v.ThisSolution(), 0.0, 2.0, 2.0, 1e-9);
  EXPECT_THROW(Geom2dGcc_Circ2d2TanOnIter(GccEnt_QualifiedLin(lin(0.0, 0.0, 1.0, 0.0), GccEnt_enclosing),
                                          Geom2dGcc_QCurve(c, GccEnt_outside), circ(2.0, 2.0, 2.0), 4.8, 4.6, 3.0,
                                          1e-9),
               GccEnt_BadQualifier);
}

TEST(Geom2dGcc_Circ2d2TanOnGeo, CircleQualifiersFollowTheTangency)
{
  // Circles through (0, 1) touching the circle of radius 2 about the
  // origin, centred on x = 0: (0, 1.5) r 0.5 and (0, -0.5) r 1.5, both
  // inside it, touching it at (0, 2) and (0, -2).
  const gp_Circ2d c2 = circ(0.0, 0.0, 2.0);
  for (const GccEnt_Position q : {GccEnt_enclosed, GccEnt_unqualified})
  {
    const Geom2dGcc_Circ2d2TanOnGeo s(GccEnt_QualifiedCirc(c2, q), gp_Pnt2d(0.0, 1.0), vertical(0.0), 1e-9);
    ASSERT_TRUE(s.IsDone());
    ASSERT_EQ(s.NbSolutions(), 2);
    for (int i = 1; i <= 2; ++i)
    {
      const gp_Circ2d S = s.ThisSolution(i);
      const double    y = S.Location().Y() > 0.0 ? 2.0 : -2.0;
      expectCircle(S, 0.0, y > 0.0 ? 1.5 : -0.5, y > 0.0 ? 0.5 : 1.5, 1e-9);
      GccEnt_Position q1, q2;
      s.WhichQualifier(i, q1, q2);
      EXPECT_EQ(q1, GccEnt_enclosed);
      EXPECT_EQ(q2, GccEnt_noqualifier);
      double   ps, pa;
      gp_Pnt2d p;
      s.Tangency1(i, ps, pa, p);
      EXPECT_NEAR(p.Distance(gp_Pnt2d(0.0, y)), 0.0, 1e-9);
      EXPECT_NEAR(pa, y > 0.0 ? M_PI / 2.0 : 3.0 * M_PI / 2.0, 1e-9);
      EXPECT_NEAR(ps, pa, 1e-9);
      s.CenterOn3(i, pa, p);
      EXPECT_NEAR(vertical(0.0).Value(pa).Distance(p), 0.0, 1e-9);
    }
  }
  struct Row
  {
    GccEnt_Position q;
    double          px;
    double          line; // centre curve x = line
  };
  // None of these circles encloses, or lies outside, its circle argument.
  for (const Row& r : {Row{GccEnt_enclosing, 0.0, 0.0}, Row{GccEnt_outside, 5.0, 1.5}})
  {
    const Geom2dGcc_Circ2d2TanOnGeo s(GccEnt_QualifiedCirc(circ(0.0, 0.0, r.q == GccEnt_outside ? 1.0 : 2.0), r.q),
                                      gp_Pnt2d(r.px, r.q == GccEnt_outside ? 0.0 : 1.0), vertical(r.line), 1e-9);
    EXPECT_TRUE(s.IsDone());
    EXPECT_EQ(s.NbSolutions(), 0) << r.q;
  }
  // Unqualified, those outside the unit circle and through (5, 0) enclose it.
  const Geom2dGcc_Circ2d2TanOnGeo u(GccEnt::Unqualified(circ(0.0, 0.0, 1.0)), gp_Pnt2d(5.0, 0.0), vertical(1.5), 1e-9);
  ASSERT_EQ(u.NbSolutions(), 2);
  for (int i = 1; i <= 2; ++i)
  {
    expectCircle(u.ThisSolution(i), 1.5, u.ThisSolution(i).Location().Y() > 0 ? 4.2426407 : -4.2426407, 5.5, 1e-7);
    GccEnt_Position q1, q2;
    u.WhichQualifier(i, q1, q2);
    EXPECT_EQ(q1, GccEnt_enclosing);
  }
  // A circle inside the circle of radius 2 cannot reach y = -5.
  const Geom2dGcc_Circ2d2TanOnGeo l(GccEnt::Enclosed(c2), GccEnt::Unqualified(lin(0.0, -5.0, 1.0, 0.0)), vertical(0.0),
                                    1e-9);
  EXPECT_TRUE(l.IsDone());
  EXPECT_EQ(l.NbSolutions(), 0);
}

TEST(Geom2dGcc_Circ2d2TanOnGeo, CentreOnALineArgument)
{
  // Lines x = 0 and y = 0 and the centre curve y = x + x^2/10: the centre
  // (0, 0) of radius 0, where both bisectors cross, and (-20, 20) of
  // radius 20 touching the lines at (0, 20) and (-20, 0).
  const Geom2dAdaptor_Curve on(bezier({{-30.0, 60.0}, {-10.0, -40.0}, {10.0, 20.0}}));
  const auto                run = [&] {
    const Geom2dGcc_Circ2d2TanOnGeo s(GccEnt::Unqualified(lin(0.0, 0.0, 0.0, 1.0)),
                                      GccEnt::Unqualified(lin(0.0, 0.0, 1.0, 0.0)), on, 1e-9);
    ASSERT_TRUE(s.IsDone());
    ASSERT_EQ(s.NbSolutions(), 2);
    for (int i = 1; i <= 2; ++i)
    {
      const gp_Circ2d S = s.ThisSolution(i);
      double          ps, pa;
      gp_Pnt2d        p1, p2;
      s.Tangency1(i, ps, pa, p1);
      s.Tangency2(i, ps, pa, p2);
      if (S.Radius() < 1.0)
      {
        expectCircle(S, 0.0, 0.0, 0.0, 1e-9);
        EXPECT_NEAR(p1.Distance(gp_Pnt2d(0.0, 0.0)), 0.0, 1e-9);
        GccEnt_Position q1, q2;
        s.WhichQualifier(i, q1, q2);
        EXPECT_EQ(q1, GccEnt_enclosed);
        continue;
      }
      expectCircle(S, -20.0, 20.0, 20.0, 1e-8);
      EXPECT_NEAR(p1.Distance(gp_Pnt2d(0.0, 20.0)), 0.0, 1e-8);
      EXPECT_NEAR(p2.Distance(gp_Pnt2d(-20.0, 0.0)), 0.0, 1e-8);
      EXPECT_NEAR(pa, -20.0, 1e-8);
    }
  };
  EXPECT_NO_THROW(run());
}

TEST(Geom2dGcc_Circ2d2TanOnGeo, AgreesWithTheClosedFormOnAStraightCentreCurve)
{
  // A straight B-spline centre curve gives the circles the closed-form
  // solver gives on the line it runs along.
  const gp_Circ2d c1 = circ(0.0, 0.0, 1.0), c2 = circ(5.0, 1.0, 1.5);
  const gp_Lin2d  L1 = lin(0.0, -3.0, 1.0, 0.0);
  const gp_Lin2d  on = lin(-50.0, -10.0, 1.0, 0.4);
  const Geom2dAdaptor_Curve onCurve = segment(on.Location(), ElCLib::Value(120.0, on));
  const GccAna_Circ2d2TanOn a1(GccEnt::Unqualified(c1), GccEnt::Unqualified(c2), on, 1e-9);
  const Geom2dGcc_Circ2d2TanOnGeo g1(GccEnt::Unqualified(c1), GccEnt::Unqualified(c2), onCurve, 1e-9);
  const GccAna_Circ2d2TanOn a2(GccEnt::Outside(c1), GccEnt::Unqualified(L1), on, 1e-9);
  const Geom2dGcc_Circ2d2TanOnGeo g2(GccEnt::Outside(c1), GccEnt::Unqualified(L1), onCurve, 1e-9);
  const GccAna_Circ2d2TanOn a3(gp_Pnt2d(1.0, 2.0), gp_Pnt2d(3.0, -1.0), on, 1e-9);
  const Geom2dGcc_Circ2d2TanOnGeo g3(gp_Pnt2d(1.0, 2.0), gp_Pnt2d(3.0, -1.0), onCurve, 1e-9);
  const auto same = [](const auto& a, const auto& g) {
    ASSERT_TRUE(a.IsDone());
    ASSERT_TRUE(g.IsDone());
    ASSERT_GT(a.NbSolutions(), 0);
    ASSERT_EQ(a.NbSolutions(), g.NbSolutions());
    for (int i = 1; i <= a.NbSolutions(); ++i)
    {
      const gp_Circ2d c = a.ThisSolution(i);
      EXPECT_TRUE(hasCircle(g, c.Location().X(), c.Location().Y(), c.Radius(), 1e-7)) << i;
    }
  };
  same(a1, g1);
  same(a2, g2);
  same(a3, g3);
}

TEST(Geom2dGcc_Circ2d2TanOnGeo, NothingFound)
{
  // Two circles whose loci miss the centre curve: not done; a circle and a
  // line in the same case: done without solutions.
  const Geom2dAdaptor_Curve far = segment({100.0, 100.0}, {101.0, 100.0});
  EXPECT_FALSE(
    Geom2dGcc_Circ2d2TanOnGeo(GccEnt::Outside(circ(0.0, 0.0, 1.0)), GccEnt::Outside(circ(5.0, 0.0, 1.0)), far, 1e-9)
      .IsDone());
  const Geom2dGcc_Circ2d2TanOnGeo l(GccEnt::Outside(circ(0.0, 0.0, 1.0)), GccEnt::Outside(lin(0.0, -3.0, 1.0, 0.0)),
                                    far, 1e-9);
  EXPECT_TRUE(l.IsDone());
  EXPECT_EQ(l.NbSolutions(), 0);
  EXPECT_THROW(l.ThisSolution(1), Standard_OutOfRange);
  // Two identical points.
  const Geom2dGcc_Circ2d2TanOnGeo p(gp_Pnt2d(1.0, 1.0), gp_Pnt2d(1.0, 1.0), vertical(0.0), 1e-9);
  EXPECT_FALSE(p.IsDone());
  EXPECT_THROW(p.ThisSolution(1), StdFail_NotDone);
  EXPECT_THROW(Geom2dGcc_Circ2d2TanOnGeo(GccEnt_QualifiedLin(lin(0.0, 0.0, 1.0, 0.0), GccEnt_enclosing),
                                         gp_Pnt2d(1.0, 1.0), vertical(0.0), 1e-9),
               GccEnt_BadQualifier);
}

TEST(Geom2dGcc_Circ2d2TanOn, ArgumentsInTheCallersOrder)
{
  // A line first and a circle second, with a general and a straight
  // centre curve: tangency 1 is on the line, its qualifier first.  On the
  // parabola y = -0.08 x^2 the centres are at x^2 = 9.756 and 3.030, on
  // y = 0.5 at x^2 = 20 and 6.
  const Geom2dAdaptor_Curve L = line({0.0, -3.0}, {1.0, 0.0}), C = circle(0.0, 0.0, 1.0);
  const Geom2dAdaptor_Curve ons[] = {Geom2dAdaptor_Curve(bezier({{-10.0, -8.0}, {0.0, 8.0}, {10.0, -8.0}})),
                                     line({-10.0, 0.5}, {1.0, 0.0})};
  for (const Geom2dAdaptor_Curve& on : ons)
  {
    const Geom2dGcc_Circ2d2TanOn s(Geom2dGcc::Enclosed(L), Geom2dGcc::Unqualified(C), on, 1e-9, 0.0, 0.0, 0.0);
    ASSERT_TRUE(s.IsDone());
    ASSERT_EQ(s.NbSolutions(), 4);
    for (int i = 1; i <= s.NbSolutions(); ++i)
    {
      const gp_Circ2d S = s.ThisSolution(i);
      double          ps, pa;
      gp_Pnt2d        p;
      s.Tangency1(i, ps, pa, p);
      expectTangent(S, L, pa, p, 1e-8);
      s.Tangency2(i, ps, pa, p);
      expectTangent(S, C, pa, p, 1e-8);
      GccEnt_Position q1, q2;
      s.WhichQualifier(i, q1, q2);
      EXPECT_EQ(q1, GccEnt_enclosed);
      EXPECT_FALSE(s.IsTheSame1(i));
      s.CenterOn3(i, pa, p);
      EXPECT_NEAR(p.Distance(S.Location()), 0.0, 1e-12);
      EXPECT_NEAR(on.Value(pa).Distance(p), 0.0, 1e-8);
    }
  }
  // Two points on a general centre curve: circles through both.
  const Geom2dGcc_Circ2d2TanOn p(pnt(-1.0, 0.0), pnt(1.0, 0.0), ons[0], 1e-9);
  ASSERT_TRUE(p.IsDone());
  ASSERT_EQ(p.NbSolutions(), 1);
  // x = 0 meets the parabola y = -0.08 x^2 at the origin.
  expectCircle(p.ThisSolution(1), 0.0, 0.0, 1.0, 1e-9);
}

TEST(Geom2dGcc_Circ2d2TanOn, IterativeForms)
{
  // A general curve sends both arguments, the circle included, to the
  // one-start solver: the circle of centre (8, 0) and radius 2 again.
  const Geom2dGcc_Circ2d2TanOn s(Geom2dGcc::Enclosed(circle(0.0, 0.0, 10.0)), Geom2dGcc::Unqualified(vertical(6.0)),
                                 line({0.0, 0.0}, {1.0, 0.0}), 1e-9, 0.1, 0.5, 8.0);
  ASSERT_TRUE(s.IsDone());
  ASSERT_EQ(s.NbSolutions(), 1);
  expectCircle(s.ThisSolution(1), 8.0, 0.0, 2.0, 1e-9);
  // A curve and a point, centre on a general curve.
  const Geom2dGcc_Circ2d2TanOn p(Geom2dGcc::Enclosing(round(0.0, 0.0, 1.0)), pnt(0.0, 3.0), vertical(4.0), 1e-9, 3.0,
                                 0.45);
  ASSERT_TRUE(p.IsDone());
  expectCircle(p.ThisSolution(1), 4.0, 0.0, 5.0, 1e-9);
  GccEnt_Position q1, q2;
  p.WhichQualifier(1, q1, q2);
  EXPECT_EQ(q2, GccEnt_noqualifier);
  // A failing solve still counts one solution, which cannot be read.
  const Geom2dGcc_Circ2d2TanOn f(Geom2dGcc::Outside(circle(0.0, 0.0, 10.0)), Geom2dGcc::Unqualified(vertical(6.0)),
                                 line({0.0, 0.0}, {1.0, 0.0}), 1e-9, 0.1, 0.5, 8.0);
  EXPECT_FALSE(f.IsDone());
  EXPECT_EQ(f.NbSolutions(), 1);
  EXPECT_THROW(f.ThisSolution(1), StdFail_NotDone);
}
