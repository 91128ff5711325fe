// Circles of given radius tangent to one argument with the centre on a
// curve: the geometric solver and the public solver.
#include "Geom2dGcc_CircleChecks.hxx"
#include "Geom2dGcc_TestTools.hxx"

#include <GccEnt.hxx>
#include <GccEnt_BadQualifier.hxx>
#include <Geom2dGcc.hxx>
#include <Geom2dGcc_Circ2dTanOnRad.hxx>
#include <Geom2dGcc_Circ2dTanOnRadGeo.hxx>
#include <Geom2d_CartesianPoint.hxx>
#include <Standard_NegativeValue.hxx>
#include <StdFail_NotDone.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace Geom2dGccTest;

namespace
{
Geom2dAdaptor_Curve horizontal(const double a)
{
  return segment({-10.0, a}, {10.0, a});
}

// Each solution has radius R, its centre on the centre curve at its
// centre parameter and its tangency point on the solution.
template <class Solver>
void expectConsistent(const Solver& s, const Geom2dAdaptor_Curve& on, const double R)
{
  for (int i = 1; i <= s.NbSolutions(); ++i)
  {
    const gp_Circ2d S = s.ThisSolution(i);
    EXPECT_NEAR(S.Radius(), R, 1e-12);
    double   pc, ps, pa;
    gp_Pnt2d c, p;
    s.CenterOn3(i, pc, c);
    EXPECT_NEAR(c.Distance(S.Location()), 0.0, 1e-12);
    EXPECT_NEAR(on.Value(pc).Distance(c), 0.0, 1e-8);
    s.Tangency1(i, ps, pa, p);
    EXPECT_NEAR(ElCLib::CircleValue(ps, S.Position(), R).Distance(p), 0.0, 1e-9);
  }
}

// The absolute abscissae of the centres, sorted.
template <class Solver>
std::vector<double> centresX(const Solver& s)
{
  std::vector<double> x;
  for (int i = 1; i <= s.NbSolutions(); ++i)
    x.push_back(std::abs(s.ThisSolution(i).Location().X()));
  std::sort(x.begin(), x.end());
  return x;
}
} // namespace

TEST(Geom2dGcc_Circ2dTanOnRadGeo, CircleArguments)
{
  // Unqualified unit circle, radius 2, centres on y = -0.5: outside it at
  // distance 3 (|x| = 2.9580399), around it at distance 1 (|x| = 0.8660254).
  const Geom2dAdaptor_Curve         on = horizontal(-0.5);
  const Geom2dGcc_Circ2dTanOnRadGeo s(GccEnt::Unqualified(circ(0.0, 0.0, 1.0)), on, 2.0, 1e-9);
  ASSERT_TRUE(s.IsDone());
  ASSERT_EQ(s.NbSolutions(), 4);
  const std::vector<double> x = centresX(s);
  EXPECT_NEAR(x[0], std::sqrt(0.75), 1e-9);
  EXPECT_NEAR(x[3], std::sqrt(8.75), 1e-9);
  expectConsistent(s, on, 2.0);
  for (int i = 1; i <= 4; ++i)
  {
    GccEnt_Position q;
    s.WhichQualifier(i, q);
    EXPECT_EQ(q, std::abs(s.ThisSolution(i).Location().X()) > 2.0 ? GccEnt_outside : GccEnt_enclosing);
    double   ps, pa;
    gp_Pnt2d p;
    s.Tangency1(i, ps, pa, p);
    expectTangent(s.ThisSolution(i), circle(0.0, 0.0, 1.0), pa, p, 1e-9);
  }
  // A clockwise circle of radius 10, outside, centres on y = 11: touching
  // at (x/1.2, 11/1.2), at 5.1235268 on it for +x.
  const gp_Circ2d cw(gp_Ax22d(gp_Pnt2d(0.0, 0.0), gp_Dir2d(1.0, 0.0), gp_Dir2d(0.0, -1.0)), 10.0);
  const Geom2dGcc_Circ2dTanOnRadGeo t(GccEnt::Outside(cw), horizontal(11.0), 2.0, 1e-9);
  ASSERT_EQ(t.NbSolutions(), 2);
  for (int i = 1; i <= 2; ++i)
  {
    const gp_Pnt2d C = t.ThisSolution(i).Location();
    EXPECT_NEAR(std::abs(C.X()), std::sqrt(23.0), 1e-9);
    double   ps, pa;
    gp_Pnt2d p;
    t.Tangency1(i, ps, pa, p);
    EXPECT_NEAR(p.Distance(gp_Pnt2d(C.X() / 1.2, 11.0 / 1.2)), 0.0, 1e-9);
    if (C.X() > 0.0)
    {
      EXPECT_NEAR(pa, 2.0 * M_PI - std::atan2(11.0, std::sqrt(23.0)), 1e-9);
    }
  }
  // Enclosing the circle of radius 10 with radius 2: impossible, not done.
  const Geom2dGcc_Circ2dTanOnRadGeo e(GccEnt::Enclosing(circ(0.0, 0.0, 10.0)), horizontal(0.0), 2.0, 1e-9);
  EXPECT_FALSE(e.IsDone());
  EXPECT_THROW(e.ThisSolution(1), Standard_OutOfRange);
  GccEnt_Position q;
  EXPECT_THROW(e.WhichQualifier(1, q), StdFail_NotDone);
}

TEST(Geom2dGcc_Circ2dTanOnRadGeo, CurveLineAndPointArguments)
{
  // Inside the counter-clockwise circle of radius 5 (an ellipse), radius
  // 1.5, centres on y = 3: at distance 3.5 from the origin, |x| = 1.8027756.
  const Geom2dAdaptor_Curve         e5 = round(0.0, 0.0, 5.0), on3 = horizontal(3.0);
  const Geom2dGcc_Circ2dTanOnRadGeo s(Geom2dGcc_QCurve(e5, GccEnt_enclosed), on3, 1.5, 1e-9);
  ASSERT_EQ(s.NbSolutions(), 2);
  EXPECT_NEAR(centresX(s)[0], std::sqrt(3.25), 1e-9);
  expectConsistent(s, on3, 1.5);
  for (int i = 1; i <= 2; ++i)
  {
    double   ps, pa;
    gp_Pnt2d p;
    s.Tangency1(i, ps, pa, p);
    expectTangent(s.ThisSolution(i), e5, pa, p, 1e-9);
  }
  // Outside the unit circle, radius 1: centres at distance 2 from the
  // origin, on y = 1.5 (|x| = 1.3228757), on y = x and on the circle of
  // radius 1 about (2.5, 0) (x = 1.85).
  const Geom2dGcc_QCurve            u(round(0.0, 0.0, 1.0), GccEnt_outside);
  const Geom2dGcc_Circ2dTanOnRadGeo a(u, horizontal(1.5), 1.0, 1e-9);
  ASSERT_EQ(a.NbSolutions(), 2);
  EXPECT_NEAR(centresX(a)[1], std::sqrt(1.75), 1e-9);
  const Geom2dGcc_Circ2dTanOnRadGeo b(u, gp_Lin2d(gp_Pnt2d(0.0, 0.0), gp_Dir2d(1.0, 1.0)), 1.0, 1e-9);
  ASSERT_EQ(b.NbSolutions(), 2);
  EXPECT_NEAR(centresX(b)[0], std::sqrt(2.0), 1e-9);
  const Geom2dGcc_Circ2dTanOnRadGeo c(u, circ(2.5, 0.0, 1.0), 1.0, 1e-9);
  ASSERT_EQ(c.NbSolutions(), 2);
  EXPECT_NEAR(centresX(c)[0], 1.85, 1e-9);
  double   pc;
  gp_Pnt2d pcen;
  c.CenterOn3(1, pc, pcen);
  EXPECT_NEAR(ElCLib::CircleValue(pc, circ(2.5, 0.0, 1.0).Position(), 1.0).Distance(pcen), 0.0, 1e-9);
  // y = 0 towards +x, radius 2, centres on x = 1: enclosed (1, 2), outside
  // (1, -2), touching at (1, 0).
  const Geom2dAdaptor_Curve x1 = segment({1.0, -10.0}, {1.0, 10.0});
  const gp_Lin2d            L(gp_Pnt2d(0.0, 0.0), gp_Dir2d(1.0, 0.0));
  for (const GccEnt_Position q : {GccEnt_enclosed, GccEnt_outside})
  {
    const Geom2dGcc_Circ2dTanOnRadGeo l(GccEnt_QualifiedLin(L, q), x1, 2.0, 1e-9);
    ASSERT_EQ(l.NbSolutions(), 1);
    expectCircle(l.ThisSolution(1), 1.0, q == GccEnt_enclosed ? 2.0 : -2.0, 2.0, 1e-9);
    double   ps, pa;
    gp_Pnt2d p;
    l.Tangency1(1, ps, pa, p);
    EXPECT_NEAR(pa, 1.0, 1e-9);
    EXPECT_NEAR(p.Distance(gp_Pnt2d(1.0, 0.0)), 0.0, 1e-9);
  }
  // Through the origin, radius 2, centres on y = 1: (+-sqrt 3, 1).
  const Geom2dGcc_Circ2dTanOnRadGeo p(gp_Pnt2d(0.0, 0.0), horizontal(1.0), 2.0, 1e-9);
  ASSERT_EQ(p.NbSolutions(), 2);
  EXPECT_NEAR(centresX(p)[0], std::sqrt(3.0), 1e-9);
  GccEnt_Position q;
  p.WhichQualifier(1, q);
  EXPECT_EQ(q, GccEnt_noqualifier);
  // Radius 0.5 cannot reach y = 1: not done.
  EXPECT_FALSE(Geom2dGcc_Circ2dTanOnRadGeo(gp_Pnt2d(0.0, 0.0), horizontal(1.0), 0.5, 1e-9).IsDone());
  EXPECT_THROW(Geom2dGcc_Circ2dTanOnRadGeo(GccEnt_QualifiedLin(L, GccEnt_enclosing), x1, -1.0, 1e-9),
               GccEnt_BadQualifier);
  EXPECT_THROW(Geom2dGcc_Circ2dTanOnRadGeo(GccEnt::Outside(L), x1, -1.0, 1e-9), Standard_NegativeValue);
}

TEST(Geom2dGcc_Circ2dTanOnRad, Dispatch)
{
  // A circle argument and a line centre: the closed form.
  const Geom2dAdaptor_Curve   C = circle(0.0, 0.0, 1.0), on = line({0.0, 0.0}, {1.0, 1.0});
  const Geom2dGcc_Circ2dTanOnRad a(Geom2dGcc::Outside(C), on, 1.0, 1e-9);
  ASSERT_TRUE(a.IsDone());
  ASSERT_EQ(a.NbSolutions(), 2);
  expectConsistent(a, on, 1.0);
  // The same circle as a general curve goes to the geometric solver.
  const Geom2dGcc_Circ2dTanOnRad b(Geom2dGcc::Outside(round(0.0, 0.0, 1.0)), on, 1.0, 1e-9);
  ASSERT_EQ(b.NbSolutions(), 2);
  expectConsistent(b, on, 1.0);
  EXPECT_NEAR(centresX(b)[0], std::sqrt(2.0), 1e-9);
  // A point and a general centre curve.
  const Geom2dGcc_Circ2dTanOnRad p(new Geom2d_CartesianPoint(gp_Pnt2d(0.0, 0.0)), horizontal(1.0), 2.0, 1e-9);
  ASSERT_EQ(p.NbSolutions(), 2);
  GccEnt_Position q;
  p.WhichQualifier(2, q);
  EXPECT_EQ(q, GccEnt_noqualifier);
  double   ps, pa;
  gp_Pnt2d pt;
  p.Tangency1(2, ps, pa, pt);
  EXPECT_EQ(pt.Distance(gp_Pnt2d(0.0, 0.0)), 0.0);
  EXPECT_THROW(p.ThisSolution(3), Standard_OutOfRange);
  EXPECT_THROW(Geom2dGcc_Circ2dTanOnRad(Geom2dGcc::Enclosing(line({0.0, 0.0}, {1.0, 0.0})), on, -1.0, 1e-9),
               Standard_NegativeValue);
  EXPECT_THROW(Geom2dGcc_Circ2dTanOnRad(Geom2dGcc::Enclosing(line({0.0, 0.0}, {1.0, 0.0})), horizontal(1.0), 1.0,
                                        1e-9),
               GccEnt_BadQualifier);
  const Geom2dGcc_Circ2dTanOnRad n(Geom2dGcc::Enclosing(round(0.0, 0.0, 1.0)), horizontal(1.0), 1.0, 1e-9);
  EXPECT_FALSE(n.IsDone());
  EXPECT_THROW(n.ThisSolution(1), StdFail_NotDone);
}
