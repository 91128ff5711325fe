// Lines tangent to a curve at an angle to a reference line.
#include "Geom2dGcc_TestTools.hxx"

#include <GccAna_Lin2dTanObl.hxx>
#include <GccEnt.hxx>
#include <GccEnt_BadQualifier.hxx>
#include <Geom2dGcc.hxx>
#include <Geom2dGcc_FunctionTanObl.hxx>
#include <Geom2dGcc_IsParallel.hxx>
#include <Geom2dGcc_Lin2dTanObl.hxx>
#include <Geom2dGcc_Lin2dTanOblIter.hxx>
#include <Geom2d_Ellipse.hxx>
#include <Standard_OutOfRange.hxx>
#include <StdFail_NotDone.hxx>

#include <gtest/gtest.h>

#include <cmath>

using namespace Geom2dGccTest;

namespace
{
const gp_Lin2d xAxis(gp_Pnt2d(0.0, 0.0), gp_Dir2d(1.0, 0.0));

// y = x^2 over x = 2s - 1, s in [0, 1].
Geom2dAdaptor_Curve unitParabola()
{
  return Geom2dAdaptor_Curve(bezier({{-1, 1}, {0, -1}, {1, 1}}));
}

// The ellipse with radii 2 and 1 centred at the origin.
Geom2dAdaptor_Curve ellipse()
{
  return Geom2dAdaptor_Curve(new Geom2d_Ellipse(gp_Elips2d(gp_Ax2d(gp_Pnt2d(0, 0), gp_Dir2d(1, 0)), 2.0, 1.0)));
}
} // namespace

TEST(Geom2dGcc_FunctionTanObl, DerivativeOfTheValue)
{
  // At s = 1: T = (2, 4), N = (0, 8); F = 4/sqrt(20), F' = 1.6/sqrt(20).
  Geom2dGcc_FunctionTanObl f(unitParabola(), gp_Dir2d(1.0, 0.0));
  double                   F, D;
  f.Values(1.0, F, D);
  EXPECT_NEAR(F, 4.0 / std::sqrt(20.0), 1e-14);
  EXPECT_NEAR(D, 1.6 / std::sqrt(20.0), 1e-14);
  double a, b;
  f.Value(0.3 + 1e-6, a);
  f.Value(0.3 - 1e-6, b);
  f.Derivative(0.3, D);
  EXPECT_NEAR(D, (a - b) / 2e-6, 1e-7);
}

TEST(Geom2dGcc_Lin2dTanOblIter, TangentAtAnAngleAndItsCrossing)
{
  // At 45 degrees the tangent of y = x^2 is at x = 0.5 (s = 0.75); that
  // line cuts the x-axis at (0.25, 0).
  const Geom2dGcc_Lin2dTanOblIter s(Geom2dGcc_QCurve(unitParabola(), GccEnt_unqualified), xAxis, 1.0, 1e-10,
                                    M_PI / 4.0);
  ASSERT_TRUE(s.IsDone());
  EXPECT_FALSE(s.IsParallel2());
  double   ps, pa;
  gp_Pnt2d p;
  s.Tangency1(ps, pa, p);
  EXPECT_NEAR(pa, 0.75, 1e-9);
  EXPECT_EQ(ps, 0.0);
  EXPECT_NEAR(p.Distance(gp_Pnt2d(0.5, 0.25)), 0.0, 1e-9);
  s.Intersection2(ps, pa, p);
  EXPECT_NEAR(p.Distance(gp_Pnt2d(0.25, 0.0)), 0.0, 1e-9);
  EXPECT_NEAR(pa, 0.25, 1e-9);
  EXPECT_NEAR(ps, -0.25 * std::sqrt(2.0), 1e-9);

  // Qualifiers: the parabola lies on the left of the line directed at 45
  // degrees, so the line encloses it.
  struct Row
  {
    GccEnt_Position q;
    bool            done;
  };
  for (const Row& r : {Row{GccEnt_enclosing, true}, Row{GccEnt_outside, false}, Row{GccEnt_enclosed, false}})
    EXPECT_EQ(Geom2dGcc_Lin2dTanOblIter(Geom2dGcc_QCurve(unitParabola(), r.q), xAxis, 1.0, 1e-10, M_PI / 4.0)
                .IsDone(),
              r.done);
  EXPECT_THROW(Geom2dGcc_Lin2dTanOblIter(Geom2dGcc_QCurve(unitParabola(), GccEnt_noqualifier), xAxis, 1.0, 1e-10,
                                         0.5),
               GccEnt_BadQualifier);
}

TEST(Geom2dGcc_Lin2dTanOblIter, RightAnglesAreExact)
{
  for (const double a : {M_PI / 2.0 + 1e-10, -M_PI / 2.0 - 1e-10})
  {
    const Geom2dGcc_Lin2dTanOblIter s(Geom2dGcc_QCurve(ellipse(), GccEnt_unqualified), xAxis, 0.3, 1e-9, a);
    ASSERT_TRUE(s.IsDone());
    EXPECT_EQ(s.ThisSolution().Direction().X(), 0.0);
    EXPECT_EQ(s.ThisSolution().Direction().Y(), a > 0 ? 1.0 : -1.0);
    EXPECT_NEAR(std::abs(s.ThisSolution().Location().X()), 2.0, 1e-9);
  }
}

TEST(Geom2dGcc_Lin2dTanObl, ParallelSolutionsAreKept)
{
  // At angle 0 the ellipse has the tangents y = 1 and y = -1.
  const Geom2dGcc_Lin2dTanOblIter it(Geom2dGcc_QCurve(ellipse(), GccEnt_unqualified), xAxis, 1.0, 1e-9, 0.0);
  ASSERT_TRUE(it.IsDone());
  EXPECT_TRUE(it.IsParallel2());
  double   ps, pa;
  gp_Pnt2d p;
  it.Tangency1(ps, pa, p);
  EXPECT_NEAR(pa, M_PI / 2.0, 1e-8);
  EXPECT_THROW(it.Intersection2(ps, pa, p), Geom2dGcc_IsParallel);

  for (const double a : {0.0, M_PI})
  {
    const Geom2dGcc_Lin2dTanObl s(Geom2dGcc::Unqualified(ellipse()), xAxis, 1e-9, a);
    ASSERT_TRUE(s.IsDone());
    ASSERT_EQ(s.NbSolutions(), 2);
    double y[2];
    for (int i = 1; i <= 2; ++i)
    {
      EXPECT_TRUE(s.IsParallel2(i));
      EXPECT_THROW(s.Intersection2(i, ps, pa, p), Geom2dGcc_IsParallel);
      s.Tangency1(i, ps, pa, p);
      y[i - 1] = p.Y();
      EXPECT_NEAR(std::abs(p.X()), 0.0, 1e-8);
    }
    EXPECT_NEAR(std::abs(y[0] - y[1]), 2.0, 1e-8);
  }
}

TEST(Geom2dGcc_Lin2dTanObl, SweepAndOneStart)
{
  // At 45 degrees the ellipse x^2/4 + y^2 = 1 has tangents where
  // (-2 sin t, cos t) is parallel to (1, 1): tan t = -1/2, points
  // +-(4, -1)/sqrt(5).
  const Geom2dGcc_Lin2dTanObl s(Geom2dGcc::Unqualified(ellipse()), xAxis, 1e-9, M_PI / 4.0);
  ASSERT_EQ(s.NbSolutions(), 2);
  for (int i = 1; i <= 2; ++i)
  {
    double   ps, pa;
    gp_Pnt2d p, q;
    s.Tangency1(i, ps, pa, p);
    EXPECT_NEAR(std::abs(p.X()), 4.0 / std::sqrt(5.0), 1e-8);
    EXPECT_NEAR(p.X() + 4.0 * p.Y(), 0.0, 1e-8);
    s.Intersection2(i, ps, pa, q);
    EXPECT_NEAR(q.Y(), 0.0, 1e-9);
    EXPECT_NEAR(pa, p.X() - p.Y(), 1e-8); // the 45-degree line through p cuts y = 0 at x - y
    EXPECT_FALSE(s.IsParallel2(i));
  }
  EXPECT_THROW(s.ThisSolution(3), Standard_OutOfRange);

  const Geom2dGcc_Lin2dTanObl one(Geom2dGcc::Unqualified(unitParabola()), xAxis, 1.0, 1e-10, M_PI / 4.0);
  ASSERT_EQ(one.NbSolutions(), 1);
  double   ps, pa;
  gp_Pnt2d p;
  one.Tangency1(1, ps, pa, p);
  EXPECT_NEAR(pa, 0.75, 1e-9);

  // No tangent of y = x^2 is steeper than slope 2 inside the range.
  const Geom2dGcc_Lin2dTanObl none(Geom2dGcc::Unqualified(unitParabola()), xAxis, 1e-10, 1.2);
  EXPECT_FALSE(none.IsDone());
  EXPECT_THROW(none.Tangency1(1, ps, pa, p), StdFail_NotDone);
}

TEST(Geom2dGcc_Lin2dTanObl, CircleGoesToTheClosedForm)
{
  const Geom2dGcc_Lin2dTanObl s(Geom2dGcc::Outside(circle(1.0, 2.0, 3.0)), xAxis, 1e-9, 0.7);
  const GccAna_Lin2dTanObl    a(GccEnt::Outside(circ(1.0, 2.0, 3.0)), xAxis, 0.7);
  ASSERT_EQ(s.NbSolutions(), a.NbSolutions());
  ASSERT_GT(s.NbSolutions(), 0);
  for (int i = 1; i <= s.NbSolutions(); ++i)
  {
    double   p1, p2, q1, q2;
    gp_Pnt2d u, v;
    s.Intersection2(i, p1, p2, u);
    a.Intersection2(i, q1, q2, v);
    EXPECT_EQ(p2, q2);
    EXPECT_EQ(u.X(), v.X());
    EXPECT_EQ(s.ThisSolution(i).Location().Y(), a.ThisSolution(i).Location().Y());
  }
  EXPECT_THROW(Geom2dGcc_Lin2dTanObl(Geom2dGcc::Enclosed(circle(0, 0, 1)), xAxis, 1e-9, 0.7), GccEnt_BadQualifier);
}
