// Circles of given radius tangent to two arguments.  Every solution is
// checked against both arguments: radius, tangency as the reported qualifier
// says, tangency points on the argument and on the solution.
#include "GccAna_TestTools.hxx"

#include <GccAna_Circ2d2TanRad.hxx>
#include <GccEnt.hxx>
#include <GccEnt_BadQualifier.hxx>

#include <Standard_NegativeValue.hxx>
#include <Standard_OutOfRange.hxx>
#include <StdFail_NotDone.hxx>

#include <gtest/gtest.h>

using namespace GccAnaTest;

namespace
{
gp_Circ2d circ(double x, double y, double r) { return gp_Circ2d(gp_Ax2d(gp_Pnt2d(x, y), gp_Dir2d(1, 0)), r); }
gp_Lin2d  lin(double x, double y, double dx, double dy) { return gp_Lin2d(gp_Pnt2d(x, y), gp_Dir2d(dx, dy)); }


// Checks every solution against both arguments; returns the centres.
template <class A1, class A2>
std::vector<gp_XY> checkAll(const GccAna_Circ2d2TanRad& S, const A1& a1, const A2& a2, double R)
{
  std::vector<gp_XY> centres;
  for (int i = 1; i <= S.NbSolutions(); ++i)
  {
    const gp_Circ2d Sol = S.ThisSolution(i);
    EXPECT_NEAR(Sol.Radius(), R, 1e-12);
    GccEnt_Position q1, q2;
    S.WhichQualifier(i, q1, q2);
    EXPECT_TRUE(touches(Sol, a1, q1)) << "solution " << i << " argument 1, qualifier " << q1;
    EXPECT_TRUE(touches(Sol, a2, q2)) << "solution " << i << " argument 2, qualifier " << q2;
    double   u, a;
    gp_Pnt2d t;
    if (!S.IsTheSame1(i))
    {
      S.Tangency1(i, u, a, t);
      EXPECT_NEAR(onArg(t, a1), 0.0, 1e-7) << i;
      EXPECT_NEAR(dist(t.XY(), Sol), 0.0, 1e-7) << i;
    }
    if (!S.IsTheSame2(i))
    {
      S.Tangency2(i, u, a, t);
      EXPECT_NEAR(onArg(t, a2), 0.0, 1e-7) << i;
      EXPECT_NEAR(dist(t.XY(), Sol), 0.0, 1e-7) << i;
    }
    centres.push_back(Sol.Location().XY());
  }
  return centres;
}

GccEnt_QualifiedCirc q(const gp_Circ2d& C, GccEnt_Position p) { return GccEnt_QualifiedCirc(C, p); }
GccEnt_QualifiedLin  q(const gp_Lin2d& L, GccEnt_Position p) { return GccEnt_QualifiedLin(L, p); }
} // namespace

TEST(GccAna_Circ2d2TanRad, TwoCirclesEveryQualifierPair)
{
  // Secant circles and circles apart, every pair of qualifiers in both
  // orders: each solution touches both as reported, and the exchanged
  // order gives the same circles.
  const GccEnt_Position all[] = {GccEnt_unqualified, GccEnt_enclosing, GccEnt_enclosed, GccEnt_outside};
  const struct
  {
    gp_Circ2d c1, c2;
    double    R;
  } cases[] = {{circ(0, 0, 3), circ(2, 1, 2), 1.2}, {circ(0, 0, 1), circ(5, 0, 1.5), 2.0},
               {circ(0, 0, 1), circ(5, 0, 1.5), 4.0}, {circ(0, 0, 5), circ(1, 0.5, 1), 2.5}};
  for (const auto& c : cases)
    for (GccEnt_Position p1 : all)
      for (GccEnt_Position p2 : all)
      {
        GccAna_Circ2d2TanRad S(q(c.c1, p1), q(c.c2, p2), c.R, 1e-9), X(q(c.c2, p2), q(c.c1, p1), c.R, 1e-9);
        ASSERT_TRUE(S.IsDone());
        const std::vector<gp_XY> a = checkAll(S, c.c1, c.c2, c.R), b = checkAll(X, c.c2, c.c1, c.R);
        ASSERT_EQ(a.size(), b.size()) << p1 << " " << p2;
        for (const gp_XY& P : a)
        {
          bool found = false;
          for (const gp_XY& Q : b)
            found = found || (P - Q).Modulus() < 1e-9;
          EXPECT_TRUE(found);
        }
      }
  // Two unqualified circles apart with a radius that can enclose both: two
  // circles for each of the four ways of standing to them.
  EXPECT_EQ(GccAna_Circ2d2TanRad(GccEnt::Unqualified(circ(0, 0, 1)), GccEnt::Unqualified(circ(3, 0, 1)), 4, 1e-9)
              .NbSolutions(),
            8);
}

TEST(GccAna_Circ2d2TanRad, TwoCirclesDocumentedCases)
{
  {
    GccAna_Circ2d2TanRad S(GccEnt::Unqualified(circ(0, 0, 1)), GccEnt::Unqualified(circ(10, 0, 1)), 1, 1e-9);
    EXPECT_TRUE(S.IsDone());
    EXPECT_EQ(S.NbSolutions(), 0);
    EXPECT_THROW(S.ThisSolution(1), Standard_OutOfRange);
    GccAna_Circ2d2TanRad T(GccEnt::Unqualified(circ(0, 0, 1)), GccEnt::Unqualified(circ(10, 0, 1)), 4, 1e-9);
    ASSERT_EQ(T.NbSolutions(), 1);
    EXPECT_NEAR(T.ThisSolution(1).Location().X(), 5.0, 1e-9);
    GccEnt_Position q1, q2;
    T.WhichQualifier(1, q1, q2);
    EXPECT_EQ(q1, GccEnt_outside);
    EXPECT_EQ(q2, GccEnt_outside);
  }
  {
    const gp_Circ2d      A = circ(0, 0, 1), B = circ(3, 0, 1);
    GccAna_Circ2d2TanRad S(GccEnt::Unqualified(A), GccEnt::Unqualified(B), 1, 1e-9);
    const std::vector<gp_XY> c = checkAll(S, A, B, 1);
    ASSERT_EQ(c.size(), 2u);
    EXPECT_NEAR(c[0].X(), 1.5, 1e-9);
    EXPECT_NEAR(c[0].Y(), -c[1].Y(), 1e-9);
    EXPECT_NEAR(std::fabs(c[0].Y()), std::sqrt(4 - 2.25), 1e-9);
  }
  {
    // The enclosing-qualified circle inside the other, touching it, R its
    // own radius: the argument itself, in either order.
    const gp_Circ2d Big = circ(0, 0, 5), Small = circ(3, 0, 2);
    for (int order = 0; order < 2; ++order)
    {
      GccAna_Circ2d2TanRad S = order ? GccAna_Circ2d2TanRad(GccEnt::Enclosing(Small), GccEnt::Enclosed(Big), 2, 1e-9)
                                     : GccAna_Circ2d2TanRad(GccEnt::Enclosed(Big), GccEnt::Enclosing(Small), 2, 1e-9);
      ASSERT_EQ(S.NbSolutions(), 1);
      EXPECT_TRUE(order ? S.IsTheSame1(1) : S.IsTheSame2(1));
      double   u, a;
      gp_Pnt2d t;
      if (order)
        EXPECT_THROW(S.Tangency1(1, u, a, t), StdFail_NotDone);
      else
        EXPECT_THROW(S.Tangency2(1, u, a, t), StdFail_NotDone);
      // R between the radii: one circle tangent to both at their contact.
      GccAna_Circ2d2TanRad M = order ? GccAna_Circ2d2TanRad(GccEnt::Enclosing(Small), GccEnt::Enclosed(Big), 3, 1e-9)
                                     : GccAna_Circ2d2TanRad(GccEnt::Enclosed(Big), GccEnt::Enclosing(Small), 3, 1e-9);
      ASSERT_EQ(M.NbSolutions(), 1);
      EXPECT_NEAR(M.ThisSolution(1).Location().X(), 2.0, 1e-9);
    }
    EXPECT_EQ(GccAna_Circ2d2TanRad(GccEnt::Enclosed(Big), GccEnt::Enclosing(circ(4, 0, 2)), 3, 1e-9).NbSolutions(), 0);
  }
  EXPECT_EQ(GccAna_Circ2d2TanRad(GccEnt::Unqualified(circ(1, 1, 1)), GccEnt::Outside(circ(1, 1, 3)), 1, 1e-9)
              .NbSolutions(),
            0);
  EXPECT_THROW(GccAna_Circ2d2TanRad(GccEnt::Unqualified(circ(0, 0, 1)), GccEnt::Unqualified(circ(3, 0, 1)), -1, 1e-9),
               Standard_NegativeValue);
  EXPECT_THROW(GccAna_Circ2d2TanRad(q(circ(0, 0, 1), GccEnt_noqualifier), GccEnt::Unqualified(circ(3, 0, 1)), -1, 1e-9),
               GccEnt_BadQualifier);
}

TEST(GccAna_Circ2d2TanRad, ArgumentItselfOnlyWhenItTouchesTheOther)
{
  // The argument of the solution's radius counts only when it touches the
  // other argument.
  EXPECT_EQ(GccAna_Circ2d2TanRad(GccEnt::Enclosed(circ(0, 0, 5)), GccEnt::Unqualified(circ(1, 0, 1)), 5, 1e-9)
              .NbSolutions(),
            0);
  EXPECT_EQ(GccAna_Circ2d2TanRad(GccEnt::Enclosing(circ(0, 0, 1)), GccEnt::Unqualified(circ(10, 0, 1)), 1, 1e-9)
              .NbSolutions(),
            0);
  const gp_Circ2d      A = circ(0, 0, 1), B = circ(3, 0, 2);
  GccAna_Circ2d2TanRad S(GccEnt::Enclosing(A), GccEnt::Unqualified(B), 1, 1e-9);
  ASSERT_EQ(S.NbSolutions(), 1);
  EXPECT_TRUE(S.IsTheSame1(1));
  double   u, a;
  gp_Pnt2d t;
  S.Tangency2(1, u, a, t);
  EXPECT_NEAR(t.X(), 1.0, 1e-12);
}

TEST(GccAna_Circ2d2TanRad, TouchingConfigurationsKeepEverySolution)
{
  // A outside, B unqualified with A inside B touching it, R the distance of
  // the centres: one circle inside B beyond A, one outside both.
  const gp_Circ2d      A = circ(2, 0, 1), B = circ(0, 0, 3);
  GccAna_Circ2d2TanRad S(GccEnt::Outside(A), GccEnt::Unqualified(B), 2, 1e-9);
  const std::vector<gp_XY> c = checkAll(S, A, B, 2);
  ASSERT_EQ(c.size(), 2u);
  EXPECT_NEAR(c[0].X(), -1.0, 1e-12);
  EXPECT_NEAR(c[1].X(), 5.0, 1e-12);

  // Each touching configuration of the two-circle table gives one circle
  // tangent to both as qualified.
  const struct
  {
    GccEnt_QualifiedCirc a, b;
    double               R;
  } rows[] = {
    {GccEnt::Enclosed(circ(0, 0, 5)), GccEnt::Enclosed(circ(3, 0, 2)), 1},     // E2
    {GccEnt::Enclosed(circ(0, 0, 2)), GccEnt::Outside(circ(3, 0, 1)), 1},      // O2
    {GccEnt::Enclosing(circ(0, 0, 5)), GccEnt::Enclosing(circ(3, 0, 2)), 7},   // G1
    {GccEnt::Enclosing(circ(0, 0, 1)), GccEnt::Enclosing(circ(5, 0, 1)), 3.5}, // G2
    {GccEnt::Enclosing(circ(0, 0, 1)), GccEnt::Outside(circ(3, 0, 2)), 2},     // H2
    {GccEnt::Enclosing(circ(0, 0, 1)), GccEnt::Outside(circ(5, 0, 1)), 2.5},   // H3
    {GccEnt::Enclosing(circ(0, 0, 5)), GccEnt::Unqualified(circ(3, 0, 2)), 6}, // K2
    {GccEnt::Outside(circ(0, 0, 1)), GccEnt::Unqualified(circ(2, 0, 1)), 0.0}, // V2
  };
  for (const auto& r : rows)
  {
    GccAna_Circ2d2TanRad T(r.a, r.b, r.R, 1e-9);
    EXPECT_EQ(T.NbSolutions(), 1);
    checkAll(T, r.a.Qualified(), r.b.Qualified(), r.R);
  }
}

TEST(GccAna_Circ2d2TanRad, CircleAndLine)
{
  const GccEnt_Position all[] = {GccEnt_unqualified, GccEnt_enclosing, GccEnt_enclosed, GccEnt_outside};
  const GccEnt_Position lq[]  = {GccEnt_unqualified, GccEnt_enclosed, GccEnt_outside};
  const gp_Lin2d        L     = lin(0, -1, 1, 0.2);
  for (const gp_Circ2d& C : {circ(0, 1, 1.5), circ(0, 2, 3), circ(1, -4, 1)})
    for (GccEnt_Position p1 : all)
      for (GccEnt_Position p2 : lq)
        for (double R : {0.7, 2.5})
        {
          GccAna_Circ2d2TanRad S(q(C, p1), q(L, p2), R, 1e-9);
          checkAll(S, C, L, R);
        }
  // Unqualified circle of radius 1 at (0, 3) and the X axis, enclosed, R = 2:
  // centres on y = 2; the offset circles of radii 1 and 3 about (0, 3) meet
  // it at x = 0 (touching) and x = +-sqrt(8).
  GccAna_Circ2d2TanRad S(GccEnt::Unqualified(circ(0, 3, 1)), GccEnt::Enclosed(lin(0, 0, 1, 0)), 2, 1e-9);
  const std::vector<gp_XY> c = checkAll(S, circ(0, 3, 1), lin(0, 0, 1, 0), 2);
  ASSERT_EQ(c.size(), 3u);
  EXPECT_NEAR(c[0].X(), 0.0, 1e-9);
  EXPECT_NEAR(std::fabs(c[1].X()), std::sqrt(8.0), 1e-9);
  // A circle touching an enclosed line from its left, enclosed: the one
  // solution sits between them on the perpendicular, touching both at the
  // contact point.
  GccAna_Circ2d2TanRad T(GccEnt::Enclosed(circ(0, 1, 1)), GccEnt::Enclosed(lin(0, 0, 1, 0)), 0.5, 1e-9);
  ASSERT_EQ(T.NbSolutions(), 1);
  EXPECT_NEAR(T.ThisSolution(1).Location().Y(), 0.5, 1e-12);
  checkAll(T, circ(0, 1, 1), lin(0, 0, 1, 0), 0.5);
  // The circle on the right of an enclosed line, far from it.
  EXPECT_EQ(GccAna_Circ2d2TanRad(GccEnt::Unqualified(circ(0, -5, 1)), GccEnt::Enclosed(lin(0, 0, 1, 0)), 1, 1e-9)
              .NbSolutions(),
            0);
}

TEST(GccAna_Circ2d2TanRad, CircleAndPoint)
{
  const GccEnt_Position all[] = {GccEnt_unqualified, GccEnt_enclosing, GccEnt_enclosed, GccEnt_outside};
  for (const gp_Pnt2d& P : {gp_Pnt2d(3, 0), gp_Pnt2d(0.5, 0.5), gp_Pnt2d(0, 2)})
    for (GccEnt_Position p1 : all)
      for (double R : {0.8, 2.5})
        checkAll(GccAna_Circ2d2TanRad(q(circ(0, 0, 2), p1), P, R, 1e-9), circ(0, 0, 2), P, R);
  // The point on an unqualified circle with R = R1: the circle itself
  // first, then the one outside it through the point, centred at (0, 4).
  GccAna_Circ2d2TanRad S(GccEnt::Unqualified(circ(0, 0, 2)), gp_Pnt2d(0, 2), 2, 1e-9);
  ASSERT_EQ(S.NbSolutions(), 2);
  EXPECT_NEAR(S.ThisSolution(2).Location().Y(), 4.0, 1e-9);
  EXPECT_TRUE(S.IsTheSame1(1));
  checkAll(S, circ(0, 0, 2), gp_Pnt2d(0, 2), 2);
  // The point at 2R from the circle, outside and inside.
  EXPECT_EQ(GccAna_Circ2d2TanRad(GccEnt::Unqualified(circ(0, 0, 2)), gp_Pnt2d(4, 0), 1, 1e-9).NbSolutions(), 1);
  GccAna_Circ2d2TanRad In(GccEnt::Unqualified(circ(0, 0, 5)), gp_Pnt2d(1, 0), 2, 1e-9);
  ASSERT_EQ(In.NbSolutions(), 1);
  checkAll(In, circ(0, 0, 5), gp_Pnt2d(1, 0), 2);
}

TEST(GccAna_Circ2d2TanRad, Lines)
{
  const gp_Lin2d       X = lin(0, 0, 1, 0), Y = lin(0, 0, 0, 1);
  GccAna_Circ2d2TanRad S(GccEnt::Unqualified(X), GccEnt::Unqualified(Y), 1, 1e-9);
  const std::vector<gp_XY> c = checkAll(S, X, Y, 1);
  ASSERT_EQ(c.size(), 4u);
  const double want[4][2] = {{-1, 1}, {1, 1}, {-1, -1}, {1, -1}};
  for (int i = 0; i < 4; ++i)
  {
    EXPECT_NEAR(c[i].X(), want[i][0], 1e-12);
    EXPECT_NEAR(c[i].Y(), want[i][1], 1e-12);
  }
  GccAna_Circ2d2TanRad P(GccEnt::Enclosed(X), GccEnt::Unqualified(lin(0, 3, -1, 0)), 1, 1e9);
  EXPECT_TRUE(P.IsDone());
  EXPECT_EQ(P.NbSolutions(), 0);
}

TEST(GccAna_Circ2d2TanRad, LineAndPoint)
{
  const gp_Lin2d X = lin(0, 0, 1, 0);
  {
    GccAna_Circ2d2TanRad S(GccEnt::Unqualified(X), gp_Pnt2d(2, 0), 1, 1e-9);
    const std::vector<gp_XY> c = checkAll(S, X, gp_Pnt2d(2, 0), 1);
    ASSERT_EQ(c.size(), 2u);
    EXPECT_NEAR(c[0].Y(), 1.0, 1e-12);
    GccEnt_Position q1, q2;
    S.WhichQualifier(2, q1, q2);
    EXPECT_EQ(q1, GccEnt_outside);
  }
  {
    // Just beyond the diameter: the circle between the point and the line.
    GccAna_Circ2d2TanRad S(GccEnt::Enclosed(X), gp_Pnt2d(0, 2 + 5e-10), 1, 1e-9);
    ASSERT_EQ(S.NbSolutions(), 1);
    EXPECT_NEAR(S.ThisSolution(1).Location().Y(), 1 + 5e-10, 1e-15);
  }
  EXPECT_EQ(GccAna_Circ2d2TanRad(GccEnt::Enclosed(X), gp_Pnt2d(0, -1), 1, 1e-9).NbSolutions(), 0);
  EXPECT_EQ(GccAna_Circ2d2TanRad(GccEnt::Outside(X), gp_Pnt2d(0, 1), 1, 1e-9).NbSolutions(), 0);
  checkAll(GccAna_Circ2d2TanRad(GccEnt::Outside(X), gp_Pnt2d(1, -1), 3, 1e-9), X, gp_Pnt2d(1, -1), 3);

  // A point on a skew enclosed line, a rounding error off it on the right.
  const gp_Lin2d       L = lin(0, 0, 1, 5);
  const gp_Pnt2d       P(1.1, 5.5);
  GccAna_Circ2d2TanRad S(GccEnt::Enclosed(L), P, 1, 1e-9);
  ASSERT_EQ(S.NbSolutions(), 1);
  const gp_XY n = gp_XY(-5, 1) / std::sqrt(26.0);
  EXPECT_NEAR(S.ThisSolution(1).Location().X(), P.X() + n.X(), 1e-12);
  EXPECT_NEAR(S.ThisSolution(1).Location().Y(), P.Y() + n.Y(), 1e-12);
}

TEST(GccAna_Circ2d2TanRad, TwoPoints)
{
  {
    GccAna_Circ2d2TanRad S(gp_Pnt2d(0, 0), gp_Pnt2d(2, 0), 1, 1e-9);
    ASSERT_GE(S.NbSolutions(), 1);
    for (int i = 1; i <= S.NbSolutions(); ++i)
      EXPECT_NEAR(S.ThisSolution(i).Location().Distance(gp_Pnt2d(1, 0)), 0.0, 1e-7);
  }
  {
    GccAna_Circ2d2TanRad S(gp_Pnt2d(0, 0), gp_Pnt2d(2 + 5e-10, 0), 1, 1e-9);
    ASSERT_EQ(S.NbSolutions(), 1);
    EXPECT_NEAR(S.ThisSolution(1).Location().X(), 1 + 2.5e-10, 1e-15);
  }
  EXPECT_EQ(GccAna_Circ2d2TanRad(gp_Pnt2d(0, 0), gp_Pnt2d(2 + 2e-9, 0), 1, 1e-9).NbSolutions(), 0);
  GccAna_Circ2d2TanRad Same(gp_Pnt2d(1, 1), gp_Pnt2d(1, 1), 1, 1e-9);
  EXPECT_TRUE(Same.IsDone());
  EXPECT_EQ(Same.NbSolutions(), 0);
  GccAna_Circ2d2TanRad S(gp_Pnt2d(0, 0), gp_Pnt2d(2, 2), 2, 1e-9);
  const std::vector<gp_XY> c = checkAll(S, gp_Pnt2d(0, 0), gp_Pnt2d(2, 2), 2);
  ASSERT_EQ(c.size(), 2u);
  // Centres (0, 2) and (2, 0).
  EXPECT_NEAR(c[0].X() + c[1].X(), 2.0, 1e-12);
  EXPECT_NEAR(c[0].X() * c[1].X(), 0.0, 1e-12);
}
