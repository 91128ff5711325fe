// Circles tangent to three arguments: the tangency equations, the one-start
// solver and the public solver.
#include "Geom2dGcc_CircleChecks.hxx"
#include "Geom2dGcc_TestTools.hxx"

#include <GccAna_Circ2d3Tan.hxx>
#include <GccEnt.hxx>
#include <GccEnt_BadQualifier.hxx>
#include <Geom2dGcc.hxx>
#include <Geom2dGcc_Circ2d3Tan.hxx>
#include <Geom2dGcc_Circ2d3TanIter.hxx>
#include <Geom2dGcc_FunctionTanCuCuCu.hxx>
#include <Geom2d_CartesianPoint.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <StdFail_NotDone.hxx>
#include <math_Matrix.hxx>
#include <math_Vector.hxx>

#include <gtest/gtest.h>

#include <cmath>

using namespace Geom2dGccTest;

namespace
{
const double s3 = std::sqrt(3.0), r2 = std::sqrt(2.0), c = 8.0 - 2.0 * r2;

gp_Lin2d lin(const double x, const double y, const double dx, const double dy)
{
  return gp_Lin2d(gp_Pnt2d(x, y), gp_Dir2d(dx, dy));
}

gp_Circ2d pointCirc(const double x, const double y)
{
  return gp_Circ2d(gp_Ax2d(gp_Pnt2d(x, y), gp_Dir2d(1.0, 0.0)), 0.0);
}

Handle(Geom2d_Point) pnt(const double x, const double y)
{
  return new Geom2d_CartesianPoint(gp_Pnt2d(x, y));
}

} // namespace

TEST(Geom2dGcc_FunctionTanCuCuCu, JacobianIsTheDerivativeOfTheValues)
{
  const Geom2dAdaptor_Curve   e = round(0.0, 0.0, 1.0), b = Geom2dAdaptor_Curve(bezier({{-2, 6}, {0, -2}, {2, 6}}));
  Geom2dGcc_FunctionTanCuCuCu kinds[] = {
    Geom2dGcc_FunctionTanCuCuCu(e, b, round(4.0, 1.0, 2.0)),
    Geom2dGcc_FunctionTanCuCuCu(circ(-3.0, 0.0, 1.0), b, e),
    Geom2dGcc_FunctionTanCuCuCu(circ(-3.0, 0.0, 1.0), circ(0.0, 5.0, 2.0), b),
    Geom2dGcc_FunctionTanCuCuCu(circ(-3.0, 0.0, 1.0), lin(0.0, -2.0, 1.0, 0.2), b),
    Geom2dGcc_FunctionTanCuCuCu(lin(0.0, -2.0, 1.0, 0.0), lin(-4.0, 0.0, 0.3, 1.0), b),
    Geom2dGcc_FunctionTanCuCuCu(lin(0.0, -2.0, 1.0, 0.0), e, b),
    // Points: one, then two, passed as circles of radius 0.
    Geom2dGcc_FunctionTanCuCuCu(pointCirc(1.0, 4.0), lin(-4.0, 0.0, 0.3, 1.0), b),
    Geom2dGcc_FunctionTanCuCuCu(pointCirc(1.0, 4.0), pointCirc(-2.0, 3.0), b)};
  const double h = 1e-6;
  for (Geom2dGcc_FunctionTanCuCuCu& f : kinds)
  {
    EXPECT_EQ(f.NbVariables(), 3);
    EXPECT_EQ(f.NbEquations(), 3);
    math_Vector X(1, 3), F(1, 3), G(1, 3), Fp(1, 3), Fm(1, 3);
    X(1) = 0.7;
    X(2) = 0.3;
    X(3) = 0.6;
    math_Matrix D(1, 3, 1, 3), E(1, 3, 1, 3);
    ASSERT_TRUE(f.Values(X, F, D));
    ASSERT_TRUE(f.Value(X, G));
    ASSERT_TRUE(f.Derivatives(X, E));
    for (int j = 1; j <= 3; ++j)
    {
      math_Vector Xp = X, Xm = X;
      Xp(j) += h;
      Xm(j) -= h;
      f.Value(Xp, Fp);
      f.Value(Xm, Fm);
      for (int i = 1; i <= 3; ++i)
      {
        EXPECT_NEAR(D(i, j), (Fp(i) - Fm(i)) / (2.0 * h), 1e-6) << &f - kinds << " " << i << j;
        EXPECT_EQ(D(i, j), E(i, j));
        EXPECT_EQ(F(i), G(i));
      }
    }
  }
  // A point's own variable moves nothing.
  math_Vector X(1, 3);
  X(1) = 0.7;
  X(2) = 0.3;
  X(3) = 0.6;
  math_Matrix D(1, 3, 1, 3);
  kinds[7].Derivatives(X, D);
  for (int i = 1; i <= 3; ++i)
  {
    EXPECT_EQ(D(i, 1), 0.0);
    EXPECT_EQ(D(i, 2), 0.0);
  }
}

TEST(Geom2dGcc_FunctionTanCuCuCu, ZeroOnACircleThroughTheThreePoints)
{
  // Tangent lines to the unit circle at the angles a1, a2 and the circle
  // itself at a3, each line in either direction: the residual vanishes.
  const double a1 = 0.4, a2 = 2.6, a3 = 4.4;
  for (const double s : {1.0, -1.0})
  {
    const gp_Lin2d L1 = lin(std::cos(a1), std::sin(a1), -s * std::sin(a1), s * std::cos(a1));
    const gp_Lin2d L2 = lin(std::cos(a2), std::sin(a2), std::sin(a2), -std::cos(a2));
    Geom2dGcc_FunctionTanCuCuCu f(L1, L2, round(0.0, 0.0, 1.0));
    math_Vector                 X(1, 3), F(1, 3);
    X(1) = 0.0;
    X(2) = 0.0;
    X(3) = a3;
    f.Value(X, F);
    for (int i = 1; i <= 3; ++i)
      EXPECT_NEAR(F(i), 0.0, 1e-15);
  }
  // Two coincident tangency points: their chord contributes nothing.
  Geom2dGcc_FunctionTanCuCuCu f(lin(1.0, 0.0, 0.0, 1.0), lin(1.0, 0.0, 1.0, 1.0), round(0.0, 0.0, 1.0));
  math_Vector                 X(1, 3), F(1, 3);
  X(1) = 0.0;
  X(2) = 0.0;
  X(3) = 2.0;
  f.Value(X, F);
  EXPECT_EQ(F(1), 0.0);
}

TEST(Geom2dGcc_FunctionTanCuCuCu, PointsAreHonoured)
{
  // The circle of centre (sqrt 6, 2.5) and radius 2.5 passes through
  // (0, 2) and (0, 3) and touches the unit circle at C / 3.5.
  const double                u = std::atan2(2.5, std::sqrt(6.0));
  Geom2dGcc_FunctionTanCuCuCu f(pointCirc(0.0, 2.0), pointCirc(0.0, 3.0), round(0.0, 0.0, 1.0));
  math_Vector                 X(1, 3), F(1, 3);
  X(1) = M_PI;
  X(2) = M_PI;
  X(3) = u;
  f.Value(X, F);
  for (int i = 1; i <= 3; ++i)
    EXPECT_NEAR(F(i), 0.0, 1e-15) << i;
  // Two unit circles at (-3, 0) and (3, 0), the point (0, 5): the circle of
  // centre (0, 2.25) and radius 2.75 touches both.
  const double                v = std::atan2(0.6, 0.8);
  Geom2dGcc_FunctionTanCuCuCu g(pointCirc(0.0, 5.0), round(-3.0, 0.0, 1.0), round(3.0, 0.0, 1.0));
  X(2) = v;
  X(3) = M_PI - v;
  g.Value(X, F);
  for (int i = 1; i <= 3; ++i)
    EXPECT_NEAR(F(i), 0.0, 1e-15) << i;
}

TEST(Geom2dGcc_Circ2d3TanIter, CurveAndTwoPoints)
{
  // Circles through (0, 2) and (0, 3) touching the unit circle from
  // outside: centres (+-sqrt 6, 2.5), radius 2.5.
  const Geom2dAdaptor_Curve e = round(0.0, 0.0, 1.0);
  for (const double x : {std::sqrt(6.0), -std::sqrt(6.0)})
  {
    const Geom2dGcc_Circ2d3TanIter s(Geom2dGcc_QCurve(e, GccEnt_outside), gp_Pnt2d(0.0, 2.0), gp_Pnt2d(0.0, 3.0),
                                     x > 0.0 ? 0.7 : 2.4, 1e-9);
    ASSERT_TRUE(s.IsDone());
    expectCircle(s.ThisSolution(), x, 2.5, 2.5, 1e-9);
    GccEnt_Position q1, q2, q3;
    s.WhichQualifier(q1, q2, q3);
    EXPECT_EQ(q1, GccEnt_outside);
    EXPECT_EQ(q2, GccEnt_noqualifier);
    EXPECT_EQ(q3, GccEnt_noqualifier);
    double   ps, pa;
    gp_Pnt2d p;
    s.Tangency1(ps, pa, p);
    expectTangent(s.ThisSolution(), e, pa, p, 1e-9);
    EXPECT_NEAR(p.Distance(gp_Pnt2d(x / 3.5, 2.5 / 3.5)), 0.0, 1e-9);
    s.Tangency2(ps, pa, p);
    EXPECT_EQ(pa, 0.0);
    EXPECT_EQ(p.Y(), 2.0);
    // The parameter on the solution locates the point on it.
    EXPECT_NEAR(ElCLib::CircleValue(ps, s.ThisSolution().Position(), 2.5).Distance(p), 0.0, 1e-12);
    EXPECT_FALSE(s.IsTheSame1() || s.IsTheSame2() || s.IsTheSame3());
  }
  // The same circle cannot enclose or lie inside the unit circle.
  const Geom2dGcc_Circ2d3TanIter s(Geom2dGcc_QCurve(e, GccEnt_enclosed), gp_Pnt2d(0.0, 2.0), gp_Pnt2d(0.0, 3.0),
                                   0.7, 1e-9);
  EXPECT_FALSE(s.IsDone());
  EXPECT_NO_THROW(s.ThisSolution());
  GccEnt_Position q;
  EXPECT_THROW(s.WhichQualifier(q, q, q), StdFail_NotDone);
  double   ps, pa;
  gp_Pnt2d p;
  EXPECT_THROW(s.Tangency3(ps, pa, p), StdFail_NotDone);
  EXPECT_THROW(s.IsTheSame2(), StdFail_NotDone);
}

TEST(Geom2dGcc_Circ2d3TanIter, TwoCurvesAndAPoint)
{
  // Unit circles at (-3, 0) and (3, 0) and the point (0, 5): centre (0, 2.25),
  // radius 2.75, tangency points at 1/3.75 of the way to the centre.
  const Geom2dAdaptor_Curve a = round(-3.0, 0.0, 1.0), b = round(3.0, 0.0, 1.0);
  const Geom2dGcc_Circ2d3TanIter s(Geom2dGcc_QCurve(a, GccEnt_unqualified), Geom2dGcc_QCurve(b, GccEnt_outside),
                                   gp_Pnt2d(0.0, 5.0), 0.5, 2.5, -1e-9);
  ASSERT_TRUE(s.IsDone());
  expectCircle(s.ThisSolution(), 0.0, 2.25, 2.75, 1e-9);
  double   ps, pa;
  gp_Pnt2d p;
  s.Tangency1(ps, pa, p);
  expectTangent(s.ThisSolution(), a, pa, p, 1e-9);
  EXPECT_NEAR(p.Distance(gp_Pnt2d(-2.2, 0.6)), 0.0, 1e-9);
  s.Tangency2(ps, pa, p);
  expectTangent(s.ThisSolution(), b, pa, p, 1e-9);
  s.Tangency3(ps, pa, p);
  EXPECT_NEAR(ps, M_PI / 2.0, 1e-12);
}

TEST(Geom2dGcc_Circ2d3TanIter, ThreeCurvesAgreeWithTheClosedForm)
{
  // The circle inside three unit circles at the corners of a triangle of
  // side 4: centre (2, 2/sqrt 3), radius 4/sqrt 3 - 1; it touches them at
  // the angles 210, 330 and 90 degrees of its own parameterisation.
  const Geom2dAdaptor_Curve c[3] = {round(0.0, 0.0, 1.0), round(4.0, 0.0, 1.0), round(2.0, 2.0 * s3, 1.0)};
  const Geom2dGcc_Circ2d3TanIter s(Geom2dGcc_QCurve(c[0], GccEnt_outside), Geom2dGcc_QCurve(c[1], GccEnt_outside),
                                   Geom2dGcc_QCurve(c[2], GccEnt_outside), 0.4, 2.7, 4.9, 1e-9);
  ASSERT_TRUE(s.IsDone());
  expectCircle(s.ThisSolution(), 2.0, 2.0 / s3, 4.0 / s3 - 1.0, 1e-9);
  const double angles[3] = {7.0 * M_PI / 6.0, 11.0 * M_PI / 6.0, M_PI / 2.0};
  double       ps[3], pa[3];
  gp_Pnt2d     p[3];
  s.Tangency1(ps[0], pa[0], p[0]);
  s.Tangency2(ps[1], pa[1], p[1]);
  s.Tangency3(ps[2], pa[2], p[2]);
  for (int k = 0; k < 3; ++k)
  {
    EXPECT_NEAR(ps[k], angles[k], 1e-9) << k;
    expectTangent(s.ThisSolution(), c[k], pa[k], p[k], 1e-9);
  }
  // The closed-form solver has the same circle among its outside solutions.
  const GccAna_Circ2d3Tan ana(GccEnt::Outside(circ(0.0, 0.0, 1.0)), GccEnt::Outside(circ(4.0, 0.0, 1.0)),
                              GccEnt::Outside(circ(2.0, 2.0 * s3, 1.0)), 1e-9);
  ASSERT_TRUE(ana.IsDone());
  bool found = false;
  for (int i = 1; i <= ana.NbSolutions(); ++i)
    found = found
            || (ana.ThisSolution(i).Location().Distance(s.ThisSolution().Location()) < 1e-8
                && std::abs(ana.ThisSolution(i).Radius() - s.ThisSolution().Radius()) < 1e-8);
  EXPECT_TRUE(found);
  // Enclosing them all is another circle, which this start does not reach.
  const Geom2dGcc_Circ2d3TanIter t(Geom2dGcc_QCurve(c[0], GccEnt_enclosed), Geom2dGcc_QCurve(c[1], GccEnt_outside),
                                   Geom2dGcc_QCurve(c[2], GccEnt_outside), 0.4, 2.7, 4.9, 1e-9);
  EXPECT_FALSE(t.IsDone());
}

TEST(Geom2dGcc_Circ2d3TanIter, CollinearTangencyPointsAreNotASolution)
{
  // Three ellipses resting on the line y = 0: the common tangent is a root
  // of the equations, and no circle passes through its three points.
  auto ellipse = [](const double x) {
    return Geom2dAdaptor_Curve(new Geom2d_Ellipse(gp_Ax2d(gp_Pnt2d(x, 1.0), gp_Dir2d(1.0, 0.0)), 2.0, 1.0));
  };
  const double u = 3.0 * M_PI / 2.0;
  EXPECT_NO_THROW({
    const Geom2dGcc_Circ2d3TanIter s(Geom2dGcc_QCurve(ellipse(-5.0), GccEnt_unqualified),
                                     Geom2dGcc_QCurve(ellipse(0.0), GccEnt_unqualified),
                                     Geom2dGcc_QCurve(ellipse(5.0), GccEnt_unqualified), u, u, u, 1e-9);
    EXPECT_FALSE(s.IsDone());
  });
}

TEST(Geom2dGcc_Circ2d3TanIter, FormsWithCirclesAndLines)
{
  // The circle of centre (0, 8) and radius 2 lies inside the circle of
  // radius 10 and touches the segments x + y = 8 - 2 sqrt 2 (at 225 degrees
  // on it) and x = 2 (run downwards, so that the centre is on its right).
  // No two of its tangency points are opposite, where the equations are
  // singular.
  const Geom2dAdaptor_Curve v = segment({-6.0, c + 6.0}, {6.0, c - 6.0}), w = segment({2.0, 16.0}, {2.0, 0.0});
  const gp_Circ2d           big = circ(0.0, 0.0, 10.0);
  struct Row
  {
    GccEnt_Position q;
    bool            done;
  };
  for (const Row& r : {Row{GccEnt_enclosed, true}, Row{GccEnt_outside, false}, Row{GccEnt_enclosing, false},
                       Row{GccEnt_unqualified, true}})
  {
    const Geom2dGcc_Circ2d3TanIter s(GccEnt_QualifiedCirc(big, r.q), Geom2dGcc_QCurve(v, GccEnt_unqualified),
                                     Geom2dGcc_QCurve(w, GccEnt_unqualified), 1.5, 0.4, 0.45, 1e-9);
    ASSERT_EQ(s.IsDone(), r.done) << r.q;
    if (!r.done)
      continue;
    expectCircle(s.ThisSolution(), 0.0, 8.0, 2.0, 1e-9);
    double   ps, pa;
    gp_Pnt2d p;
    s.Tangency1(ps, pa, p);
    EXPECT_NEAR(p.Distance(gp_Pnt2d(0.0, 10.0)), 0.0, 1e-9);
    EXPECT_NEAR(ps, M_PI / 2.0, 1e-9);
    EXPECT_NEAR(pa, M_PI / 2.0, 1e-9);
  }
  // With the lines as lines: the diagonal towards (-1, 1) has the centre
  // on its right (outside), x = 2 upwards on its left (enclosed).
  const gp_Lin2d y6 = lin(-r2, 8.0 - r2, -1.0, 1.0), x2 = lin(2.0, 0.0, 0.0, 1.0);
  const Geom2dGcc_Circ2d3TanIter s(GccEnt::Enclosed(big), GccEnt::Outside(y6), Geom2dGcc_QCurve(w, GccEnt_outside),
                                   1.5, 0.1, 0.45, 1e-9);
  ASSERT_TRUE(s.IsDone());
  expectCircle(s.ThisSolution(), 0.0, 8.0, 2.0, 1e-9);
  const Geom2dGcc_Circ2d3TanIter t(GccEnt::Outside(y6), GccEnt::Enclosed(x2),
                                   Geom2dGcc_QCurve(round(0.0, 0.0, 10.0), GccEnt_enclosed), 0.1, 7.5, 1.5, 1e-9);
  ASSERT_TRUE(t.IsDone());
  expectCircle(t.ThisSolution(), 0.0, 8.0, 2.0, 1e-9);
  double   ps, pa;
  gp_Pnt2d p;
  t.Tangency2(ps, pa, p);
  EXPECT_NEAR(pa, 8.0, 1e-9);
  const Geom2dGcc_Circ2d3TanIter u(GccEnt::Outside(y6), GccEnt::Outside(x2),
                                   Geom2dGcc_QCurve(round(0.0, 0.0, 10.0), GccEnt_enclosed), 0.1, 7.5, 1.5, 1e-9);
  EXPECT_FALSE(u.IsDone());
  // A line, a curve and a point: the circle of centre (0, 2) and radius 2
  // touches y = 0 at the origin and the unit circle at (0, 5) from outside,
  // and passes through (2, 2).
  const Geom2dGcc_Circ2d3TanIter l(GccEnt::Unqualified(lin(-5.0, 0.0, 1.0, 0.0)),
                                   Geom2dGcc_QCurve(round(0.0, 5.0, 1.0), GccEnt_outside), gp_Pnt2d(2.0, 2.0), 4.0,
                                   4.5, 1e-9);
  ASSERT_TRUE(l.IsDone());
  expectCircle(l.ThisSolution(), 0.0, 2.0, 2.0, 1e-9);
  l.Tangency1(ps, pa, p);
  EXPECT_NEAR(pa, 5.0, 1e-9);
  // A circle, a curve and a point: the same circle, the line replaced by
  // the circle of radius 1 at (0, -1) it touches at the origin.
  const Geom2dGcc_Circ2d3TanIter c(GccEnt::Outside(circ(0.0, -1.0, 1.0)),
                                   Geom2dGcc_QCurve(round(0.0, 5.0, 1.0), GccEnt_outside), gp_Pnt2d(2.0, 2.0), 1.4,
                                   4.5, 1e-9);
  ASSERT_TRUE(c.IsDone());
  expectCircle(c.ThisSolution(), 0.0, 2.0, 2.0, 1e-9);
}

TEST(Geom2dGcc_Circ2d3TanIter, BadQualifiers)
{
  const Geom2dAdaptor_Curve w = segment({0.0, 2.0}, {16.0, 2.0});
  const gp_Lin2d            L = lin(0.0, 0.0, 1.0, 0.0);
  EXPECT_THROW(Geom2dGcc_Circ2d3TanIter(GccEnt_QualifiedLin(L, GccEnt_enclosing), GccEnt::Unqualified(L),
                                        Geom2dGcc_QCurve(w, GccEnt_unqualified), 0.0, 0.0, 0.0, 1e-9),
               GccEnt_BadQualifier);
  EXPECT_THROW(Geom2dGcc_Circ2d3TanIter(GccEnt::Unqualified(L), Geom2dGcc_QCurve(w, GccEnt_noqualifier),
                                        gp_Pnt2d(0.0, 0.0), 0.0, 0.0, 1e-9),
               GccEnt_BadQualifier);
}

TEST(Geom2dGcc_Circ2d3Tan, ClosedFormResultsInTheCallersOrder)
{
  // Each solution's tangency k is on the caller's argument k, whatever the
  // order the closed-form solver takes them in.
  const Geom2dAdaptor_Curve L1 = line({0.0, 0.0}, {1.0, 0.0}), L2 = line({-4.0, 0.0}, {0.0, 1.0});
  const Geom2dAdaptor_Curve C1 = circle(2.0, 4.0, 1.0), C2 = circle(6.0, 3.0, 1.5);
  struct Row
  {
    const Geom2dAdaptor_Curve *a, *b, *c;
  };
  const Row rows[] = {{&L1, &C1, &C2}, {&L1, &L2, &C1}, {&C1, &L1, &C2}, {&L1, &C1, &L2}, {&C1, &C2, &L1}};
  for (const Row& r : rows)
  {
    const Geom2dGcc_Circ2d3Tan s(Geom2dGcc::Unqualified(*r.a), Geom2dGcc::Unqualified(*r.b),
                                 Geom2dGcc::Unqualified(*r.c), 1e-9, 0.0, 0.0, 0.0);
    ASSERT_TRUE(s.IsDone());
    ASSERT_GT(s.NbSolutions(), 1);
    for (int i = 1; i <= s.NbSolutions(); ++i)
    {
      const gp_Circ2d S = s.ThisSolution(i);
      double          ps, pa;
      gp_Pnt2d        p;
      s.Tangency1(i, ps, pa, p);
      expectTangent(S, *r.a, pa, p, 1e-8);
      s.Tangency2(i, ps, pa, p);
      expectTangent(S, *r.b, pa, p, 1e-8);
      s.Tangency3(i, ps, pa, p);
      expectTangent(S, *r.c, pa, p, 1e-8);
    }
  }
  // The qualifiers land with their arguments: the line first, enclosed.
  const Geom2dGcc_Circ2d3Tan s(Geom2dGcc::Enclosed(L1), Geom2dGcc::Unqualified(C1), Geom2dGcc::Outside(C2), 1e-9, 0.0,
                               0.0, 0.0);
  ASSERT_TRUE(s.IsDone());
  ASSERT_GE(s.NbSolutions(), 1);
  for (int i = 1; i <= s.NbSolutions(); ++i)
  {
    GccEnt_Position q1, q2, q3;
    s.WhichQualifier(i, q1, q2, q3);
    EXPECT_EQ(q1, GccEnt_enclosed);
    EXPECT_EQ(q3, GccEnt_outside);
    EXPECT_GT(s.ThisSolution(i).Location().Y(), 0.0);
  }
  EXPECT_THROW(s.ThisSolution(0), Standard_OutOfRange);
  EXPECT_THROW(s.ThisSolution(s.NbSolutions() + 1), Standard_OutOfRange);
}

TEST(Geom2dGcc_Circ2d3Tan, PointForms)
{
  // A curve and two points (the issue of points never being honoured).
  const Geom2dGcc_Circ2d3Tan a(Geom2dGcc::Unqualified(round(0.0, 0.0, 1.0)), pnt(0.0, 2.0), pnt(0.0, 3.0), 1e-9, 0.7);
  ASSERT_TRUE(a.IsDone());
  ASSERT_EQ(a.NbSolutions(), 1);
  expectCircle(a.ThisSolution(1), std::sqrt(6.0), 2.5, 2.5, 1e-9);
  // Two curves and a point.
  const Geom2dGcc_Circ2d3Tan b(Geom2dGcc::Unqualified(round(-3.0, 0.0, 1.0)), Geom2dGcc::Outside(round(3.0, 0.0, 1.0)),
                               pnt(0.0, 5.0), 1e-9, 0.5, 2.5);
  ASSERT_TRUE(b.IsDone());
  expectCircle(b.ThisSolution(1), 0.0, 2.25, 2.75, 1e-9);
  GccEnt_Position q1, q2, q3;
  b.WhichQualifier(1, q1, q2, q3);
  EXPECT_EQ(q2, GccEnt_outside);
  EXPECT_EQ(q3, GccEnt_noqualifier);
  EXPECT_FALSE(b.IsTheSame3(1));
  // Three points: the circumcircle of (1, 0), (0, 1), (-1, 0).
  const Geom2dGcc_Circ2d3Tan c(pnt(1.0, 0.0), pnt(0.0, 1.0), pnt(-1.0, 0.0), 1e-9);
  ASSERT_TRUE(c.IsDone());
  ASSERT_EQ(c.NbSolutions(), 1);
  expectCircle(c.ThisSolution(1), 0.0, 0.0, 1.0, 1e-12);
  // A trimmed circle reports the type circle and goes to the closed form.
  const Geom2dAdaptor_Curve arc(new Geom2d_TrimmedCurve(new Geom2d_Circle(circ(0.0, 0.0, 1.0)), 0.0, M_PI));
  const Geom2dGcc_Circ2d3Tan d(Geom2dGcc::Outside(arc), pnt(0.0, 2.0), pnt(0.0, 3.0), 1e-9, 0.0);
  ASSERT_TRUE(d.IsDone());
  ASSERT_EQ(d.NbSolutions(), 2);
  for (int i = 1; i <= 2; ++i)
    EXPECT_NEAR(std::abs(d.ThisSolution(i).Location().X()), std::sqrt(6.0), 1e-9);
}

TEST(Geom2dGcc_Circ2d3Tan, IterativeForms)
{
  // A line, a circle and a general curve all go to the iterative solver:
  // the circle of centre (0, 8) and radius 2 again, from starts on each.
  const Geom2dGcc_Circ2d3Tan s(Geom2dGcc::Unqualified(line({-r2, 8.0 - r2}, {1.0, -1.0})),
                               Geom2dGcc::Enclosed(circle(0.0, 0.0, 10.0)),
                               Geom2dGcc::Unqualified(segment({2.0, 16.0}, {2.0, 0.0})), 1e-9, 0.1, 1.5, 0.45);
  ASSERT_TRUE(s.IsDone());
  ASSERT_EQ(s.NbSolutions(), 1);
  expectCircle(s.ThisSolution(1), 0.0, 8.0, 2.0, 1e-9);
  EXPECT_FALSE(s.IsTheSame1(1) || s.IsTheSame2(1) || s.IsTheSame3(1));
  double   ps, pa;
  gp_Pnt2d p;
  EXPECT_NO_THROW(s.Tangency3(1, ps, pa, p));
  EXPECT_NEAR(p.Distance(gp_Pnt2d(2.0, 8.0)), 0.0, 1e-9);
  // A failing solve still counts one solution, which cannot be read.
  const Geom2dGcc_Circ2d3Tan f(Geom2dGcc::Unqualified(line({-r2, 8.0 - r2}, {1.0, -1.0})),
                               Geom2dGcc::Outside(circle(0.0, 0.0, 10.0)),
                               Geom2dGcc::Unqualified(segment({2.0, 16.0}, {2.0, 0.0})), 1e-9, 0.1, 1.5, 0.45);
  EXPECT_FALSE(f.IsDone());
  EXPECT_EQ(f.NbSolutions(), 1);
  EXPECT_THROW(f.ThisSolution(1), StdFail_NotDone);
  EXPECT_THROW(f.Tangency1(1, ps, pa, p), StdFail_NotDone);
}
