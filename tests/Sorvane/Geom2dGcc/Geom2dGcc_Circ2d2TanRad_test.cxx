// Circles of given radius tangent to two arguments: the geometric solver
// and the public solver.
#include "Geom2dGcc_CircleChecks.hxx"
#include "Geom2dGcc_TestTools.hxx"

#include <Adaptor3d_OffsetCurve.hxx>
#include <GccAna_Circ2d2TanRad.hxx>
#include <GccEnt.hxx>
#include <GccEnt_BadQualifier.hxx>
#include <Geom2dAPI_Interpolate.hxx>
#include <Geom2dAdaptor_HCurve.hxx>
#include <Geom2dGcc.hxx>
#include <Geom2dGcc_Circ2d2TanRad.hxx>
#include <Geom2dGcc_Circ2d2TanRadGeo.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_CartesianPoint.hxx>
#include <Standard_NegativeValue.hxx>
#include <StdFail_NotDone.hxx>
#include <TColgp_HArray1OfPnt2d.hxx>

#include <gtest/gtest.h>

#include <cmath>

using namespace Geom2dGccTest;

namespace
{
Handle(Geom2d_Point) pnt(const double x, const double y)
{
  return new Geom2d_CartesianPoint(gp_Pnt2d(x, y));
}

// The horizontal segment y = a from x = -10 to x = 10.
Geom2dAdaptor_Curve horizontal(const double a)
{
  return segment({-10.0, a}, {10.0, a});
}

// Every solution of the public solver touches both arguments with the given
// radius.
void expectAllTangent(const Geom2dGcc_Circ2d2TanRad& s, const Geom2dAdaptor_Curve& c1, const Geom2dAdaptor_Curve& c2,
                      const double R)
{
  for (int i = 1; i <= s.NbSolutions(); ++i)
  {
    const gp_Circ2d S = s.ThisSolution(i);
    EXPECT_NEAR(S.Radius(), R, 1e-12);
    double   ps, pa;
    gp_Pnt2d p;
    s.Tangency1(i, ps, pa, p);
    expectTangent(S, c1, pa, p, 1e-7);
    EXPECT_NEAR(ElCLib::CircleValue(ps, S.Position(), R).Distance(p), 0.0, 1e-9);
    s.Tangency2(i, ps, pa, p);
    expectTangent(S, c2, pa, p, 1e-7);
  }
}

template <class Solver>
bool hasCentre(const Solver& s, const double x, const double y, const double tol)
{
  for (int i = 1; i <= s.NbSolutions(); ++i)
    if (s.ThisSolution(i).Location().Distance(gp_Pnt2d(x, y)) < tol)
      return true;
  return false;
}
} // namespace

TEST(Geom2dGcc_Circ2d2TanRadGeo, CircleAndCurve)
{
  // Unit circle and the segment y = 1.5, radius 2: outside it at distance 3
  // from its centre, (+-2.9580399, -0.5); around it at distance 1,
  // (+-0.8660254, -0.5).  The locus R1 - R of radius -1 does not exist.
  const Geom2dGcc_Circ2d2TanRadGeo s(GccEnt::Unqualified(circ(0.0, 0.0, 1.0)),
                                     Geom2dGcc_QCurve(horizontal(1.5), GccEnt_unqualified), 2.0, 1e-9);
  ASSERT_TRUE(s.IsDone());
  ASSERT_EQ(s.NbSolutions(), 4);
  for (int i = 1; i <= 4; ++i)
  {
    const gp_Pnt2d C = s.ThisSolution(i).Location();
    EXPECT_NEAR(C.Y(), -0.5, 1e-9);
    const bool outside = std::abs(C.X()) > 2.0;
    EXPECT_NEAR(std::abs(C.X()), outside ? std::sqrt(8.75) : std::sqrt(0.75), 1e-9);
    GccEnt_Position q1, q2;
    s.WhichQualifier(i, q1, q2);
    EXPECT_EQ(q1, outside ? GccEnt_outside : GccEnt_enclosing);
    EXPECT_EQ(q2, GccEnt_unqualified);
    EXPECT_FALSE(s.IsTheSame1(i) || s.IsTheSame2(i));
    double   ps, pa;
    gp_Pnt2d p;
    s.Tangency1(i, ps, pa, p);
    expectTangent(s.ThisSolution(i), circle(0.0, 0.0, 1.0), pa, p, 1e-9);
    s.Tangency2(i, ps, pa, p);
    expectTangent(s.ThisSolution(i), horizontal(1.5), pa, p, 1e-9);
  }
  // A clockwise circle of radius 10: its tangency point and parameter are
  // its own.  The centres (+-4.7958315, 11) touch it at (+-3.9965263,
  // 9.1666667), at 5.1235268 on it for +x.
  const gp_Circ2d cw(gp_Ax22d(gp_Pnt2d(0.0, 0.0), gp_Dir2d(1.0, 0.0), gp_Dir2d(0.0, -1.0)), 10.0);
  const Geom2dGcc_Circ2d2TanRadGeo t(GccEnt::Outside(cw), Geom2dGcc_QCurve(horizontal(13.0), GccEnt_unqualified), 2.0,
                                     1e-9);
  ASSERT_TRUE(t.IsDone());
  ASSERT_EQ(t.NbSolutions(), 2);
  for (int i = 1; i <= 2; ++i)
  {
    const gp_Pnt2d C = t.ThisSolution(i).Location();
    EXPECT_NEAR(std::abs(C.X()), std::sqrt(23.0), 1e-9);
    EXPECT_NEAR(C.Y(), 11.0, 1e-9);
    double   ps, pa;
    gp_Pnt2d p;
    t.Tangency1(i, ps, pa, p);
    EXPECT_NEAR(p.Distance(gp_Pnt2d(C.X() / 1.2, 11.0 / 1.2)), 0.0, 1e-9);
    if (C.X() > 0.0)
    {
      EXPECT_NEAR(pa, 2.0 * M_PI - std::atan2(11.0, std::sqrt(23.0)), 1e-9);
    }
  }
  // Enclosed in the circle of radius 10 with radius 2: the locus of radius
  // 8, cut by y = 3 and y = 7.
  const Geom2dGcc_Circ2d2TanRadGeo u(GccEnt::Enclosed(circ(0.0, 0.0, 10.0)),
                                     Geom2dGcc_QCurve(horizontal(5.0), GccEnt_unqualified), 2.0, 1e-9);
  ASSERT_EQ(u.NbSolutions(), 4);
  EXPECT_TRUE(hasCentre(u, std::sqrt(55.0), 3.0, 1e-9));
  EXPECT_TRUE(hasCentre(u, -std::sqrt(15.0), 7.0, 1e-9));
}

TEST(Geom2dGcc_Circ2d2TanRadGeo, SidesOfCurvesAndLines)
{
  // Inside the counter-clockwise circle of radius 5 (an ellipse) and
  // through (0, 3), radius 1.5: centres (+-1.4907120, 19/6).
  const Geom2dAdaptor_Curve e5 = round(0.0, 0.0, 5.0);
  const Geom2dGcc_Circ2d2TanRadGeo s(Geom2dGcc_QCurve(e5, GccEnt_enclosed), gp_Pnt2d(0.0, 3.0), 1.5, 1e-9);
  ASSERT_TRUE(s.IsDone());
  ASSERT_EQ(s.NbSolutions(), 2);
  for (int i = 1; i <= 2; ++i)
  {
    const gp_Pnt2d C = s.ThisSolution(i).Location();
    EXPECT_NEAR(std::abs(C.X()), std::sqrt(12.25 - 361.0 / 36.0), 1e-9);
    EXPECT_NEAR(C.Y(), 19.0 / 6.0, 1e-9);
    GccEnt_Position q1, q2;
    s.WhichQualifier(i, q1, q2);
    EXPECT_EQ(q2, GccEnt_noqualifier);
    double   ps, pa;
    gp_Pnt2d p;
    s.Tangency1(i, ps, pa, p);
    expectTangent(s.ThisSolution(i), e5, pa, p, 1e-9);
    s.Tangency2(i, ps, pa, p);
    EXPECT_EQ(pa, 0.0);
    EXPECT_EQ(p.Distance(gp_Pnt2d(0.0, 3.0)), 0.0);
  }
  // Outside it: the circles of radius 1.5 through (0, 3) cannot be.
  EXPECT_EQ(Geom2dGcc_Circ2d2TanRadGeo(Geom2dGcc_QCurve(e5, GccEnt_outside), gp_Pnt2d(0.0, 3.0), 1.5, 1e-9)
              .NbSolutions(),
            0);
  // y = 0 towards +x has the centres of radius 3 on its left (enclosed),
  // touching the unit circle about (0, 5) from outside: (+-2 sqrt 3, 3).
  const Geom2dAdaptor_Curve c = round(0.0, 5.0, 1.0);
  for (const GccEnt_Position q : {GccEnt_enclosed, GccEnt_unqualified})
  {
    const Geom2dGcc_Circ2d2TanRadGeo l(GccEnt_QualifiedLin(gp_Lin2d(gp_Pnt2d(0.0, 0.0), gp_Dir2d(1.0, 0.0)), q),
                                       Geom2dGcc_QCurve(c, GccEnt_outside), 3.0, 1e-9);
    ASSERT_EQ(l.NbSolutions(), 2);
    for (int i = 1; i <= 2; ++i)
    {
      EXPECT_NEAR(std::abs(l.ThisSolution(i).Location().X()), 2.0 * std::sqrt(3.0), 1e-9);
      EXPECT_NEAR(l.ThisSolution(i).Location().Y(), 3.0, 1e-9);
      GccEnt_Position q1, q2;
      l.WhichQualifier(i, q1, q2);
      EXPECT_EQ(q1, GccEnt_enclosed);
      double   ps, pa;
      gp_Pnt2d p;
      l.Tangency1(i, ps, pa, p);
      EXPECT_NEAR(p.Distance(gp_Pnt2d(l.ThisSolution(i).Location().X(), 0.0)), 0.0, 1e-9);
      EXPECT_NEAR(pa, p.X(), 1e-9);
    }
  }
  EXPECT_EQ(Geom2dGcc_Circ2d2TanRadGeo(GccEnt::Outside(gp_Lin2d(gp_Pnt2d(0.0, 0.0), gp_Dir2d(1.0, 0.0))),
                                       Geom2dGcc_QCurve(c, GccEnt_outside), 3.0, 1e-9)
              .NbSolutions(),
            0);
}

TEST(Geom2dGcc_Circ2d2TanRadGeo, TwoCurvesAgreeWithTheClosedForm)
{
  // Outside two unit circles at (-3, 0) and (3, 0), radius 2.5: centres
  // (0, +-sqrt(3.25)), as the closed-form solver finds them.
  const Geom2dAdaptor_Curve  a = round(-3.0, 0.0, 1.0), b = round(3.0, 0.0, 1.0);
  const Geom2dGcc_Circ2d2TanRadGeo s(Geom2dGcc_QCurve(a, GccEnt_outside), Geom2dGcc_QCurve(b, GccEnt_outside), 2.5,
                                     1e-9);
  ASSERT_TRUE(s.IsDone());
  ASSERT_EQ(s.NbSolutions(), 2);
  const GccAna_Circ2d2TanRad ana(GccEnt::Outside(circ(-3.0, 0.0, 1.0)), GccEnt::Outside(circ(3.0, 0.0, 1.0)), 2.5,
                                 1e-9);
  ASSERT_EQ(ana.NbSolutions(), 2);
  for (int i = 1; i <= 2; ++i)
  {
    EXPECT_TRUE(hasCentre(s, ana.ThisSolution(i).Location().X(), ana.ThisSolution(i).Location().Y(), 1e-9));
    EXPECT_NEAR(std::abs(s.ThisSolution(i).Location().Y()), std::sqrt(3.25), 1e-9);
    double   ps, pa;
    gp_Pnt2d p;
    s.Tangency1(i, ps, pa, p);
    expectTangent(s.ThisSolution(i), a, pa, p, 1e-9);
    s.Tangency2(i, ps, pa, p);
    expectTangent(s.ThisSolution(i), b, pa, p, 1e-9);
  }
  // Enclosing curves give no locus: not done, nothing raised.
  const Geom2dGcc_Circ2d2TanRadGeo e(Geom2dGcc_QCurve(a, GccEnt_enclosing), Geom2dGcc_QCurve(b, GccEnt_outside), 2.5,
                                     1e-9);
  EXPECT_FALSE(e.IsDone());
  EXPECT_EQ(e.NbSolutions(), 0);
  EXPECT_THROW(e.ThisSolution(1), StdFail_NotDone);
}

TEST(Geom2dGcc_Circ2d2TanRadGeo, RefineTouchingLoci)
{
  // The circles of radius 3 about (-3, 0) and (3, 0) touch at the origin:
  // from parameters where they run within 0.0005 radian of parallel, the
  // search reaches it.
  const Adaptor3d_OffsetCurve o1(new Geom2dAdaptor_HCurve(round(-3.0, 0.0, 1.0)), 2.0);
  const Adaptor3d_OffsetCurve o2(new Geom2dAdaptor_HCurve(round(3.0, 0.0, 1.0)), 2.0);
  double                      u = 0.001, v = M_PI + 0.0015;
  const double                before = o1.Value(u).Distance(o2.Value(v));
  Geom2dGcc_Circ2d2TanRadGeo::Refine(o1, o2, u, v);
  EXPECT_LT(o1.Value(u).Distance(o2.Value(v)), before * 1e-3);
  EXPECT_NEAR(o1.Value(u).Distance(gp_Pnt2d(0.0, 0.0)), 0.0, 1e-4);
  // Crossing loci are left alone.
  double x = 1.0, y = 2.0;
  Geom2dGcc_Circ2d2TanRadGeo::Refine(o1, o2, x, y);
  EXPECT_EQ(x, 1.0);
  EXPECT_EQ(y, 2.0);
}

TEST(Geom2dGcc_Circ2d2TanRadGeo, Errors)
{
  const Geom2dGcc_QCurve q(horizontal(1.0), GccEnt_unqualified);
  const gp_Lin2d         L(gp_Pnt2d(0.0, 0.0), gp_Dir2d(1.0, 0.0));
  EXPECT_THROW(Geom2dGcc_Circ2d2TanRadGeo(GccEnt_QualifiedLin(L, GccEnt_enclosing), q, -1.0, 1e-9),
               GccEnt_BadQualifier);
  EXPECT_THROW(Geom2dGcc_Circ2d2TanRadGeo(GccEnt::Outside(L), q, -1.0, 1e-9), Standard_NegativeValue);
  EXPECT_THROW(Geom2dGcc_Circ2d2TanRadGeo(q, gp_Pnt2d(0.0, 0.0), -1.0, 1e-9), Standard_NegativeValue);
}

TEST(Geom2dGcc_Circ2d2TanRad, CallersOrder)
{
  // A general curve first and a circle second: the geometric solver takes
  // the circle first, the answers come back in the caller's order.
  const Geom2dAdaptor_Curve H = horizontal(1.5), C = circle(0.0, 0.0, 1.0);
  const Geom2dGcc_Circ2d2TanRad s(Geom2dGcc::Unqualified(H), Geom2dGcc::Outside(C), 2.0, 1e-9);
  ASSERT_TRUE(s.IsDone());
  ASSERT_EQ(s.NbSolutions(), 2);
  expectAllTangent(s, H, C, 2.0);
  for (int i = 1; i <= 2; ++i)
  {
    GccEnt_Position q1, q2;
    s.WhichQualifier(i, q1, q2);
    EXPECT_EQ(q1, GccEnt_unqualified);
    EXPECT_EQ(q2, GccEnt_outside);
  }
  // A line first and a circle second go to the closed form, swapped back.
  const Geom2dAdaptor_Curve L = line({0.0, -3.0}, {1.0, 0.0});
  const Geom2dGcc_Circ2d2TanRad l(Geom2dGcc::Unqualified(L), Geom2dGcc::Unqualified(C), 1.5, 1e-9);
  ASSERT_TRUE(l.IsDone());
  ASSERT_GT(l.NbSolutions(), 0);
  expectAllTangent(l, L, C, 1.5);
  // A circle argument that is a solution.
  const Geom2dGcc_Circ2d2TanRad same(Geom2dGcc::Unqualified(circle(0.0, 0.0, 2.0)),
                                     Geom2dGcc::Unqualified(line({0.0, -2.0}, {1.0, 0.0})), 2.0, 1e-9);
  ASSERT_TRUE(same.IsDone());
  for (int i = 1; i <= same.NbSolutions(); ++i)
  {
    double   ps, pa;
    gp_Pnt2d p;
    if (same.IsTheSame1(i))
    {
      EXPECT_THROW(same.Tangency1(i, ps, pa, p), StdFail_NotDone);
    }
  }
  EXPECT_THROW(same.ThisSolution(0), Standard_OutOfRange);
  EXPECT_THROW(same.ThisSolution(same.NbSolutions() + 1), Standard_OutOfRange);
  // Two points.
  const Geom2dGcc_Circ2d2TanRad p(pnt(-1.0, 0.0), pnt(1.0, 0.0), std::sqrt(2.0), 1e-9);
  ASSERT_EQ(p.NbSolutions(), 2);
  EXPECT_TRUE(hasCentre(p, 0.0, 1.0, 1e-9) && hasCentre(p, 0.0, -1.0, 1e-9));
}

TEST(Geom2dGcc_Circ2d2TanRad, Errors)
{
  const Geom2dAdaptor_Curve L = line({0.0, 0.0}, {1.0, 0.0});
  EXPECT_THROW(Geom2dGcc_Circ2d2TanRad(Geom2dGcc::Unqualified(L), Geom2dGcc::Unqualified(L), -1.0, 1e-9),
               Standard_NegativeValue);
  EXPECT_THROW(Geom2dGcc_Circ2d2TanRad(Geom2dGcc::Enclosed(L), Geom2dGcc::Enclosing(L), 1.0, 1e-9),
               GccEnt_BadQualifier);
  EXPECT_THROW(Geom2dGcc_Circ2d2TanRad(pnt(0.0, 0.0), pnt(1.0, 0.0), -1.0, 1e-9), Standard_NegativeValue);
}

TEST(Geom2dGcc_Circ2d2TanRad, MoreSolutionsThanEight)
{
  // The curve r = 3 + cos 5t and the origin, radius 1.5: the centres lie
  // at 1.5 from the origin and 1.5 inside the curve, where the circle of
  // radius 1.5 crosses the inner offset ten times.
  const int                     N = 200;
  Handle(TColgp_HArray1OfPnt2d) aP = new TColgp_HArray1OfPnt2d(1, N);
  for (int i = 1; i <= N; ++i)
  {
    const double t = 2.0 * M_PI * (i - 1) / N, r = 3.0 + std::cos(5.0 * t);
    aP->SetValue(i, gp_Pnt2d(r * std::cos(t), r * std::sin(t)));
  }
  Geom2dAPI_Interpolate anI(aP, Standard_True, 1e-9);
  anI.Perform();
  ASSERT_TRUE(anI.IsDone());
  const Geom2dAdaptor_Curve     c(anI.Curve());
  const Geom2dGcc_Circ2d2TanRad s(Geom2dGcc::Enclosed(c), pnt(0.0, 0.0), 1.5, 1e-9);
  ASSERT_TRUE(s.IsDone());
  EXPECT_EQ(s.NbSolutions(), 10);
  for (int i = 1; i <= s.NbSolutions(); ++i)
  {
    EXPECT_NEAR(s.ThisSolution(i).Location().Distance(gp_Pnt2d(0.0, 0.0)), 1.5, 1e-7);
    double   ps, pa;
    gp_Pnt2d p;
    s.Tangency1(i, ps, pa, p);
    expectTangent(s.ThisSolution(i), c, pa, p, 1e-6);
  }
}
