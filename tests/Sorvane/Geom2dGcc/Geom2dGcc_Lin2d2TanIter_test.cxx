// The tangent-line equations and the one-start tangent-line solver.
#include "Geom2dGcc_TestTools.hxx"
#include "../../Lindrel/Extrema/Extrema_BoundedRun.hxx"

#include <GccEnt.hxx>
#include <GccEnt_BadQualifier.hxx>
#include <Geom2dGcc_FunctionTanCirCu.hxx>
#include <Geom2dGcc_FunctionTanCuCu.hxx>
#include <Geom2dGcc_FunctionTanCuPnt.hxx>
#include <Geom2dGcc_Lin2d2TanIter.hxx>
#include <StdFail_NotDone.hxx>
#include <math_Matrix.hxx>
#include <math_Vector.hxx>

#include <gtest/gtest.h>

#include <cmath>

using namespace Geom2dGccTest;

namespace
{
const double h = 1e-6;

// Central difference quotient of a one-variable function at x.
template <class F>
double quotient(F& f, const double x)
{
  double a, b;
  f.Value(x + h, a);
  f.Value(x - h, b);
  return (a - b) / (2.0 * h);
}

// The parabola y = x^2 + 2 over x in [-2, 2], x = 4t - 2.
Geom2dAdaptor_Curve parabola()
{
  return Geom2dAdaptor_Curve(bezier({{-2, 6}, {0, -2}, {2, 6}}));
}
} // namespace

TEST(Geom2dGcc_FunctionTanCuCu, JacobianIsTheDerivativeOfTheValues)
{
  const Geom2dAdaptor_Curve c1 = circle(0.0, 0.0, 1.0), c2 = circle(5.0, 0.0, 2.0);
  Geom2dGcc_FunctionTanCuCu kinds[] = {Geom2dGcc_FunctionTanCuCu(c1, c2),
                                       Geom2dGcc_FunctionTanCuCu(circ(0.0, 0.0, 1.0), c2),
                                       Geom2dGcc_FunctionTanCuCu(parabola(), c2)};
  for (Geom2dGcc_FunctionTanCuCu& f : kinds)
  {
    EXPECT_EQ(f.NbVariables(), 2);
    EXPECT_EQ(f.NbEquations(), 2);
    math_Vector X(1, 2), F(1, 2), G(1, 2), Fp(1, 2), Fm(1, 2);
    X(1) = 0.3;
    X(2) = 2.0;
    if (&f != &kinds[2])
      X(1) = 1.0;
    math_Matrix D(1, 2, 1, 2), E(1, 2, 1, 2);
    ASSERT_TRUE(f.Values(X, F, D));
    f.Value(X, G);
    f.Derivatives(X, E);
    for (int j = 1; j <= 2; ++j)
    {
      math_Vector Xp = X, Xm = X;
      Xp(j) += h;
      Xm(j) -= h;
      f.Value(Xp, Fp);
      f.Value(Xm, Fm);
      for (int i = 1; i <= 2; ++i)
      {
        EXPECT_NEAR(D(i, j), (Fp(i) - Fm(i)) / (2.0 * h), 1e-7) << i << j;
        EXPECT_EQ(D(i, j), E(i, j));
        EXPECT_EQ(F(i), G(i));
      }
    }
  }
  // The first row at (1, 2) for the two circles, by the values alone.
  math_Vector X(1, 2), F(1, 2);
  X(1) = 1.0;
  X(2) = 2.0;
  math_Matrix D(1, 2, 1, 2);
  kinds[0].Values(X, F, D);
  EXPECT_NEAR(D(1, 1), -0.249398, 1e-6);
  EXPECT_NEAR(D(1, 2), 0.087764, 1e-6);
}

TEST(Geom2dGcc_FunctionTanCuPnt, ValueAndDerivative)
{
  // Unit circle and the point (2, 0): F is the sine of the angle from the
  // tangent to the direction from the point, zero at the tangency angle pi/3.
  Geom2dGcc_FunctionTanCuPnt f(circle(0.0, 0.0, 1.0), gp_Pnt2d(2.0, 0.0));
  double                     F, D;
  f.Values(M_PI / 3.0, F, D);
  EXPECT_NEAR(F, 0.0, 1e-15);
  for (const double u : {0.5, 1.0, 2.5})
  {
    f.Values(u, F, D);
    EXPECT_NEAR(D, quotient(f, u), 1e-7);
    const double px = std::cos(u), py = std::sin(u);
    const double vx = px - 2.0, vy = py;
    EXPECT_NEAR(F, (vx * px + vy * py) / std::hypot(vx, vy), 1e-14); // V x (-sin, cos)
  }
}

TEST(Geom2dGcc_FunctionTanCirCu, ValueAndDerivative)
{
  Geom2dGcc_FunctionTanCirCu f(circ(0.0, 0.0, 1.0), parabola());
  // The tangent to y = x^2 + 2 at x0 is at distance 1 from the origin
  // where x0^2 = 4 - sqrt(13).
  const double x0 = std::sqrt(4.0 - std::sqrt(13.0));
  double       F, D;
  f.Values((x0 + 2.0) / 4.0, F, D);
  EXPECT_NEAR(F, 0.0, 1e-14);
  for (const double t : {0.2, 0.5, 0.9})
  {
    f.Values(t, F, D);
    EXPECT_NEAR(D, quotient(f, t), 1e-6 * std::max(1.0, std::abs(D)));
  }
}

TEST(Geom2dGcc_FunctionTanCirCu, CurveReducedToOneParameter)
{
  // A range of one parameter makes the sampling step 0: the scale is still
  // made of the curve's samples, all at that parameter, and the
  // construction ends (it used to loop for ever).
  const BoundedRun::Outcome aRun = BoundedRun::Run([] {
    const Geom2dAdaptor_Curve  aPoint(bezier({{-2, 6}, {0, -2}, {2, 6}}), 0.5, 0.5);
    Geom2dGcc_FunctionTanCirCu f(circ(0.0, 0.0, 1.0), aPoint);
    double                     F = 0.0, D = 0.0;
    return f.Values(0.5, F, D) ? 0 : 1;
  });
  EXPECT_TRUE(aRun.Ok()) << aRun.Describe();
}

TEST(Geom2dGcc_Lin2d2TanIter, TwoCurvesCommonTangent)
{
  const Geom2dAdaptor_Curve c1 = circle(0.0, 0.0, 1.0), c2 = circle(5.0, 0.0, 1.0);
  struct Row
  {
    GccEnt_Position q1, q2;
    bool            done;
  };
  // The line y = 1, directed along +x, has both circles on its right.
  const Row rows[] = {{GccEnt_unqualified, GccEnt_unqualified, true},
                      {GccEnt_outside, GccEnt_outside, true},
                      {GccEnt_outside, GccEnt_enclosing, false},
                      {GccEnt_enclosed, GccEnt_outside, false}};
  for (const Row& r : rows)
  {
    const Geom2dGcc_Lin2d2TanIter s(Geom2dGcc_QCurve(c1, r.q1), Geom2dGcc_QCurve(c2, r.q2), 1.4, 1.7, 1e-9);
    ASSERT_EQ(s.IsDone(), r.done);
    if (!r.done)
      continue;
    const gp_Lin2d L = s.ThisSolution();
    EXPECT_NEAR(L.Location().Distance(gp_Pnt2d(0.0, 1.0)), 0.0, 1e-8);
    EXPECT_NEAR(L.Direction().X(), 1.0, 1e-12);
    GccEnt_Position w1, w2;
    s.WhichQualifier(w1, w2);
    EXPECT_EQ(w1, r.q1);
    EXPECT_EQ(w2, r.q2);
    double   ps, pa;
    gp_Pnt2d p;
    s.Tangency1(ps, pa, p);
    EXPECT_EQ(ps, 0.0);
    EXPECT_NEAR(pa, M_PI / 2.0, 1e-8);
    s.Tangency2(ps, pa, p);
    EXPECT_NEAR(ps, 5.0, 1e-8);
    EXPECT_NEAR(pa, M_PI / 2.0, 1e-8);
    EXPECT_NEAR(p.Distance(gp_Pnt2d(5.0, 1.0)), 0.0, 1e-8);
  }
}

TEST(Geom2dGcc_Lin2d2TanIter, StraightArgumentIsMeasuredWithoutAngle)
{
  // The line y = 0 touches the circle centred (0, 1) of radius 1: it is its
  // own answer, and its second derivative is null.
  const Geom2dAdaptor_Curve    l = line(gp_Pnt2d(0.0, 0.0), gp_Dir2d(1.0, 0.0));
  const Geom2dAdaptor_Curve    c = circle(0.0, 1.0, 1.0);
  for (const GccEnt_Position q : {GccEnt_unqualified, GccEnt_enclosing})
  {
    const Geom2dGcc_Lin2d2TanIter s(Geom2dGcc_QCurve(l, q), Geom2dGcc_QCurve(c, GccEnt_unqualified), 2.0, 4.5,
                                    1e-9);
    ASSERT_TRUE(s.IsDone());
    const gp_Lin2d L = s.ThisSolution();
    EXPECT_NEAR(std::abs(L.Direction().Y()), 0.0, 1e-9);
    EXPECT_NEAR(L.Distance(gp_Pnt2d(5.0, 0.0)), 0.0, 1e-9);
  }
}

TEST(Geom2dGcc_Lin2d2TanIter, FarStartOnALineFindsNoFalseTangent)
{
  // No line touches both y = 0 and the circle centred (0, 3) of radius 1;
  // far along the line the first residual is only 4e-10.
  const Geom2dGcc_Lin2d2TanIter s(Geom2dGcc_QCurve(line(gp_Pnt2d(0.0, 0.0), gp_Dir2d(1.0, 0.0)), GccEnt_unqualified),
                                  Geom2dGcc_QCurve(circle(0.0, 3.0, 1.0), GccEnt_unqualified), -1e5, M_PI / 2.0,
                                  1e-6);
  EXPECT_FALSE(s.IsDone());
  EXPECT_THROW(s.ThisSolution(), StdFail_NotDone);
}

TEST(Geom2dGcc_Lin2d2TanIter, CurveAndPoint)
{
  // From (2, 0) to the unit circle: tangency at angle pi/3, length sqrt(3);
  // the circle lies on the right of the line directed towards the point.
  const Geom2dAdaptor_Curve c = circle(0.0, 0.0, 1.0);
  struct Row
  {
    GccEnt_Position q;
    bool            done;
  };
  const Row rows[] = {{GccEnt_unqualified, true}, {GccEnt_outside, true}, {GccEnt_enclosing, false},
                      {GccEnt_enclosed, false}};
  for (const Row& r : rows)
  {
    const Geom2dGcc_Lin2d2TanIter s(Geom2dGcc_QCurve(c, r.q), gp_Pnt2d(2.0, 0.0), 1.0, 1e-9);
    ASSERT_EQ(s.IsDone(), r.done);
    if (!r.done)
      continue;
    GccEnt_Position w1, w2;
    s.WhichQualifier(w1, w2);
    EXPECT_EQ(w1, r.q);
    EXPECT_EQ(w2, GccEnt_noqualifier);
    double   ps, pa;
    gp_Pnt2d p;
    s.Tangency1(ps, pa, p);
    EXPECT_NEAR(pa, M_PI / 3.0, 1e-8);
    EXPECT_NEAR(p.Distance(gp_Pnt2d(0.5, std::sqrt(3.0) / 2.0)), 0.0, 1e-8);
    s.Tangency2(ps, pa, p);
    EXPECT_NEAR(ps, std::sqrt(3.0), 1e-8);
    EXPECT_EQ(pa, 0.0);
    EXPECT_EQ(p.X(), 2.0);
    EXPECT_NEAR(s.ThisSolution().Distance(gp_Pnt2d(0.0, 0.0)), 1.0, 1e-8);
  }
}

TEST(Geom2dGcc_Lin2d2TanIter, CircleAndCurveLocateTheirPoints)
{
  // The unit circle and y = x^2 + 2: tangency at x0^2 = 4 - sqrt(13); the
  // circle point is the foot of the perpendicular from the origin, and the
  // line runs from it away from the curve point.
  const double x0 = std::sqrt(4.0 - std::sqrt(13.0));
  const double k  = (2.0 - x0 * x0) / (4.0 * x0 * x0 + 1.0);
  const gp_Pnt2d Q(-2.0 * x0 * k, k), P(x0, x0 * x0 + 2.0);
  struct Row
  {
    GccEnt_Position q;
    bool            done;
  };
  const Row rows[] = {{GccEnt_unqualified, true}, {GccEnt_enclosing, true}, {GccEnt_outside, false}};
  for (const Row& r : rows)
  {
    const Geom2dGcc_Lin2d2TanIter s(GccEnt_QualifiedCirc(circ(0.0, 0.0, 1.0), r.q),
                                    Geom2dGcc_QCurve(parabola(), GccEnt_unqualified), 0.65, 1e-9);
    ASSERT_EQ(s.IsDone(), r.done);
    if (!r.done)
      continue;
    double   ps, pa;
    gp_Pnt2d p;
    s.Tangency1(ps, pa, p);
    EXPECT_NEAR(p.Distance(Q), 0.0, 1e-8);
    EXPECT_NEAR(pa, std::atan2(Q.Y(), Q.X()), 1e-8);
    EXPECT_EQ(ps, 0.0);
    s.Tangency2(ps, pa, p);
    EXPECT_NEAR(p.Distance(P), 0.0, 1e-8);
    EXPECT_NEAR(ps, -Q.Distance(P), 1e-8);
    EXPECT_NEAR(pa, (x0 + 2.0) / 4.0, 1e-8);
    const gp_Lin2d L = s.ThisSolution();
    EXPECT_NEAR(L.Distance(gp_Pnt2d(0.0, 0.0)), 1.0, 1e-8);
    EXPECT_NEAR(L.Distance(P), 0.0, 1e-8);
  }
}

TEST(Geom2dGcc_Lin2d2TanIter, BadQualifiersRaise)
{
  const Geom2dAdaptor_Curve c = circle(0.0, 0.0, 1.0), d = circle(5.0, 0.0, 1.0);
  EXPECT_THROW(Geom2dGcc_Lin2d2TanIter(Geom2dGcc_QCurve(c, GccEnt_noqualifier), Geom2dGcc_QCurve(d, GccEnt_outside),
                                       1.0, 1.0, 1e-6),
               GccEnt_BadQualifier);
  EXPECT_THROW(Geom2dGcc_Lin2d2TanIter(Geom2dGcc_QCurve(c, GccEnt_outside), Geom2dGcc_QCurve(d, GccEnt_noqualifier),
                                       1.0, 1.0, 1e-6),
               GccEnt_BadQualifier);
  EXPECT_THROW(Geom2dGcc_Lin2d2TanIter(Geom2dGcc_QCurve(c, GccEnt_noqualifier), gp_Pnt2d(3, 0), 1.0, 1e-6),
               GccEnt_BadQualifier);
  for (const GccEnt_Position q : {GccEnt_unqualified, GccEnt_noqualifier})
    EXPECT_THROW(Geom2dGcc_Lin2d2TanIter(GccEnt::Enclosed(circ(0, 0, 1)), Geom2dGcc_QCurve(d, q), 1.0, 1e-6),
                 GccEnt_BadQualifier);
}

TEST(Geom2dGcc_Lin2d2TanIter, QueriesOfAFailedSolveRaise)
{
  // A point inside the circle has no tangent through it.
  const Geom2dGcc_Lin2d2TanIter s(Geom2dGcc_QCurve(circle(0, 0, 1), GccEnt_unqualified), gp_Pnt2d(0.2, 0.1), 1.0,
                                  1e-9);
  ASSERT_FALSE(s.IsDone());
  GccEnt_Position q1, q2;
  double          a, b;
  gp_Pnt2d        p;
  EXPECT_THROW(s.ThisSolution(), StdFail_NotDone);
  EXPECT_THROW(s.WhichQualifier(q1, q2), StdFail_NotDone);
  EXPECT_THROW(s.Tangency1(a, b, p), StdFail_NotDone);
  EXPECT_THROW(s.Tangency2(a, b, p), StdFail_NotDone);
}
