// Circles tangent to two arguments with the centre on a line or a circle.
// Every solution is checked against both arguments (tangency as reported,
// tangency points on both curves) and against the centre locus; expected
// centres and radii are worked out from the distance equations.
#include "GccAna_TestTools.hxx"

#include <GccAna_Circ2d2TanOn.hxx>
#include <GccEnt.hxx>
#include <GccEnt_BadQualifier.hxx>

#include <Standard_OutOfRange.hxx>

#include <gtest/gtest.h>

using namespace GccAnaTest;

namespace
{
gp_Circ2d circ(double x, double y, double r) { return gp_Circ2d(gp_Ax2d(gp_Pnt2d(x, y), gp_Dir2d(1, 0)), r); }
gp_Lin2d  lin(double x, double y, double dx, double dy) { return gp_Lin2d(gp_Pnt2d(x, y), gp_Dir2d(dx, dy)); }


struct Sol
{
  double x, y, r;
};

template <class A1, class A2, class On>
std::vector<Sol> checkAll(const GccAna_Circ2d2TanOn& S, const A1& a1, const A2& a2, const On& on,
                          GccEnt_Position w1 = GccEnt_unqualified, GccEnt_Position w2 = GccEnt_unqualified)
{
  std::vector<Sol> out;
  for (int i = 1; i <= S.NbSolutions(); ++i)
  {
    const gp_Circ2d C = S.ThisSolution(i);
    GccEnt_Position q1, q2;
    S.WhichQualifier(i, q1, q2);
    // The side each argument asks for, and the one reported.
    EXPECT_TRUE(touches(C, a1, w1)) << "solution " << i;
    EXPECT_TRUE(touches(C, a2, w2)) << "solution " << i;
    EXPECT_TRUE(touches(C, a1, q1)) << "solution " << i << " reported " << q1;
    EXPECT_TRUE(touches(C, a2, q2)) << "solution " << i << " reported " << q2;
    double   u, a;
    gp_Pnt2d t, c;
    S.CenterOn3(i, u, c);
    EXPECT_NEAR(c.Distance(C.Location()), 0.0, 1e-12);
    EXPECT_NEAR(dist(c.XY(), on), 0.0, 1e-7);
    if (!S.IsTheSame1(i))
    {
      S.Tangency1(i, u, a, t);
      EXPECT_NEAR(onArg(t, a1), 0.0, 1e-7) << i;
      EXPECT_NEAR(dist(t.XY(), C), 0.0, 1e-7) << i;
    }
    if (!S.IsTheSame2(i))
    {
      S.Tangency2(i, u, a, t);
      EXPECT_NEAR(onArg(t, a2), 0.0, 1e-7) << i;
      EXPECT_NEAR(dist(t.XY(), C), 0.0, 1e-7) << i;
    }
    out.push_back({C.Location().X(), C.Location().Y(), C.Radius()});
  }
  return out;
}

// The solutions found are exactly the expected ones, in any order.
void expectSet(const std::vector<Sol>& got, std::initializer_list<Sol> want)
{
  EXPECT_EQ(got.size(), want.size());
  for (const Sol& w : want)
  {
    bool found = false;
    for (const Sol& g : got)
      found = found || (std::fabs(g.x - w.x) < 1e-8 && std::fabs(g.y - w.y) < 1e-8 && std::fabs(g.r - w.r) < 1e-8);
    EXPECT_TRUE(found) << w.x << " " << w.y << " " << w.r;
  }
}

GccEnt_QualifiedLin q(const gp_Lin2d& L, GccEnt_Position p) { return GccEnt_QualifiedLin(L, p); }
} // namespace

TEST(GccAna_Circ2d2TanOn, TwoCirclesOnALine)
{
  const gp_Lin2d X = lin(0, 0, 1, 0);
  {
    // Line of centres parallel to the locus: centre 1.5 with two radii, and
    // 1.5 -/+ sqrt(3/8) with one each.
    const gp_Circ2d     C1 = circ(0, 1, 0.5), C2 = circ(3, 1, 0.5);
    GccAna_Circ2d2TanOn S(GccEnt::Unqualified(C1), GccEnt::Unqualified(C2), X, 1e-9);
    EXPECT_TRUE(S.IsDone());
    expectSet(checkAll(S, C1, C2, X), {{1.5, 0, std::sqrt(3.25) - 0.5},
                                       {1.5, 0, std::sqrt(3.25) + 0.5},
                                       {1.5 + std::sqrt(0.375), 0, 1.837117307087},
                                       {1.5 - std::sqrt(0.375), 0, 1.837117307087}});
  }
  {
    // Four hyperbola branches cut by x = 7, each point once.
    const gp_Circ2d     C1 = circ(0, 0, 2), C2 = circ(10, 0, 1);
    const gp_Lin2d      On = lin(7, 0, 0, 1);
    GccAna_Circ2d2TanOn S(GccEnt::Unqualified(C1), GccEnt::Unqualified(C2), On, 1e-9);
    // |M - c1| - |M - c2| = 3 gives y^2 = 37/0.36 - ... worked out: r = 18.5
    // (outside C1, enclosing C2... ) and r = 37/6.
    expectSet(checkAll(S, C1, C2, On), {{7, 19.267848867998, 18.5},
                                        {7, -19.267848867998, 18.5},
                                        {7, 4.206476488041, 37.0 / 6},
                                        {7, -4.206476488041, 37.0 / 6}});
  }
  {
    // Every solution found touches both (no circle through the foot of c1
    // that touches neither), and a hyperbola branch running along the locus
    // gives no far centre.
    const gp_Circ2d     C1 = circ(0, 1, 0.5), C2 = circ(2, 3, 2.5);
    GccAna_Circ2d2TanOn S(GccEnt::Unqualified(C1), GccEnt::Unqualified(C2), X, 1e-9);
    for (const Sol& s : checkAll(S, C1, C2, X))
    {
      EXPECT_FALSE(std::fabs(s.x + 1) < 1e-9 && std::fabs(s.r - 0.5) < 1e-9);
      EXPECT_LT(s.r, 100.0);
    }
  }
  {
    // Two points mirrored by the locus: the circle through both centred at
    // their common foot.
    GccAna_Circ2d2TanOn S(GccEnt::Unqualified(circ(0, 1, 0)), GccEnt::Unqualified(circ(0, -1, 0)), X, 1e-9);
    expectSet(checkAll(S, circ(0, 1, 0), circ(0, -1, 0), X), {{0, 0, 1}});
  }
  {
    // Concentric arguments: the ring circles centred on the locus.
    const gp_Circ2d     C1 = circ(0, 0, 1), C2 = circ(0, 0, 3);
    GccAna_Circ2d2TanOn S(GccEnt::Unqualified(C1), GccEnt::Unqualified(C2), X, 1e-9);
    expectSet(checkAll(S, C1, C2, X), {{2, 0, 1}, {-2, 0, 1}, {1, 0, 2}, {-1, 0, 2}});
  }
  // Qualified: outside both, among the four of the first case.
  const gp_Circ2d     C1 = circ(0, 1, 0.5), C2 = circ(3, 1, 0.5);
  GccAna_Circ2d2TanOn O(GccEnt::Outside(C1), GccEnt::Outside(C2), X, 1e-9);
  expectSet(checkAll(O, C1, C2, X, GccEnt_outside, GccEnt_outside), {{1.5, 0, std::sqrt(3.25) - 0.5}});
}

TEST(GccAna_Circ2d2TanOn, CircleAndLineOnALine)
{
  const gp_Lin2d X = lin(0, 0, 1, 0);
  {
    const gp_Circ2d     C = circ(0, 3, 1);
    const gp_Lin2d      L = lin(0, -5, 1, 0);
    GccAna_Circ2d2TanOn S(GccEnt::Unqualified(C), GccEnt::Enclosed(L), X, 1e-9);
    expectSet(checkAll(S, C, L, X, GccEnt_unqualified, GccEnt_enclosed),
              {{std::sqrt(27.0), 0, 5}, {-std::sqrt(27.0), 0, 5}, {std::sqrt(7.0), 0, 5}, {-std::sqrt(7.0), 0, 5}});
  }
  {
    // C1 spans y from 2 to 4: no circle centred on y = 0 lies inside it.
    GccAna_Circ2d2TanOn S(GccEnt::Enclosed(circ(0, 3, 1)), GccEnt::Enclosed(lin(0, -2, 1, 0)), X, 1e-9);
    EXPECT_EQ(S.NbSolutions(), 0);
  }
  {
    const gp_Circ2d     C = circ(0, 3, 1);
    const gp_Lin2d      On = lin(0, 3, 1, 0);
    GccAna_Circ2d2TanOn S(GccEnt::Enclosing(C), GccEnt::Unqualified(X), On, 1e-9);
    expectSet(checkAll(S, C, X, On, GccEnt_enclosing), {{2, 3, 3}, {-2, 3, 3}});
  }
}

TEST(GccAna_Circ2d2TanOn, CircleAndPointOnALine)
{
  {
    // Only the circle through the point counts.
    const gp_Circ2d     C = circ(0, 0, 1);
    const gp_Lin2d      On = lin(0, 1, 1, 0);
    GccAna_Circ2d2TanOn S(GccEnt::Outside(C), gp_Pnt2d(3, 0), On, 1e-9);
    expectSet(checkAll(S, C, gp_Pnt2d(3, 0), On, GccEnt_outside), {{1.5 + std::sqrt(0.375), 1, 1.337117307087}});
  }
  {
    // The foot of the point is a solution, and so is the enclosing one.
    const gp_Circ2d     C = circ(4, 0, 1);
    GccAna_Circ2d2TanOn S(GccEnt::Unqualified(C), gp_Pnt2d(0, 3), lin(0, 0, 1, 0), 1e-9);
    expectSet(checkAll(S, C, gp_Pnt2d(0, 3), lin(0, 0, 1, 0)), {{0, 0, 3}, {1.6, 0, 3.4}});
  }
}

TEST(GccAna_Circ2d2TanOn, LineAndPointOnALine)
{
  const gp_Lin2d      X = lin(0, 0, 1, 0), On = lin(4, 5, -3, 4);
  GccAna_Circ2d2TanOn S(GccEnt::Unqualified(X), gp_Pnt2d(0, 2), On, 1e-9);
  expectSet(checkAll(S, X, gp_Pnt2d(0, 2), On), {{4, 5, 5}, {-28.0 / 3, 205.0 / 9, 205.0 / 9}});
  // A line along the locus, in its sense: not done.
  GccAna_Circ2d2TanOn N(GccEnt::Unqualified(X), gp_Pnt2d(0, 2), lin(3, 0, 1, 0), 1e-9);
  EXPECT_FALSE(N.IsDone());
  // On the wrong side of an enclosed line, the parabola's points are kept
  // out.
  GccAna_Circ2d2TanOn W(GccEnt::Enclosed(X), gp_Pnt2d(0, -2), lin(0, 0, 0, 1), 1e-9);
  EXPECT_EQ(W.NbSolutions(), 0);
}

TEST(GccAna_Circ2d2TanOn, TwoLinesAndTwoPointsOnALine)
{
  const gp_Lin2d      X = lin(0, 0, 1, 0), Y = lin(0, 0, 0, 1), On = lin(0, 2, 1, 0);
  GccAna_Circ2d2TanOn U(GccEnt::Unqualified(X), GccEnt::Unqualified(Y), On, 1e-9);
  expectSet(checkAll(U, X, Y, On), {{2, 2, 2}, {-2, 2, 2}});
  GccAna_Circ2d2TanOn E(GccEnt::Enclosed(X), GccEnt::Outside(Y), On, 1e-9);
  expectSet(checkAll(E, X, Y, On, GccEnt_enclosed, GccEnt_outside), {{2, 2, 2}});

  GccAna_Circ2d2TanOn P(gp_Pnt2d(0, 0), gp_Pnt2d(2, 0), On, 1e-9);
  expectSet(checkAll(P, gp_Pnt2d(0, 0), gp_Pnt2d(2, 0), On), {{1, 2, std::sqrt(5.0)}});
  GccAna_Circ2d2TanOn Close(gp_Pnt2d(0, 0), gp_Pnt2d(1e-10, 0), On, 1e-9);
  EXPECT_TRUE(Close.IsDone());
  EXPECT_EQ(Close.NbSolutions(), 0);
  GccAna_Circ2d2TanOn Same(gp_Pnt2d(1, 1), gp_Pnt2d(1, 3), On, 1e-9);
  EXPECT_TRUE(Same.IsDone());
  EXPECT_EQ(Same.NbSolutions(), 0);
  // Slots past the count hold the default circle; past the capacity raise.
  EXPECT_NO_THROW(P.ThisSolution(2));
  EXPECT_THROW(P.ThisSolution(3), Standard_OutOfRange);
  EXPECT_THROW(P.ThisSolution(0), Standard_OutOfRange);
  EXPECT_THROW(GccAna_Circ2d2TanOn(q(X, GccEnt_enclosing), gp_Pnt2d(0, 2), On, 1e-9), GccEnt_BadQualifier);
}

TEST(GccAna_Circ2d2TanOn, TwoLinesOnACircleKeepTheQualifiedSides)
{
  const gp_Circ2d On = circ(0, 0, 1);
  const double    h  = std::sqrt(0.5);
  {
    GccAna_Circ2d2TanOn S(GccEnt::Enclosed(lin(0, 0, 1, 0)), GccEnt::Enclosed(lin(0, 0, 0, 1)), On, 1e-9);
    expectSet(checkAll(S, lin(0, 0, 1, 0), lin(0, 0, 0, 1), On, GccEnt_enclosed, GccEnt_enclosed), {{-h, h, h}});
  }
  // Every qualified pair, for a right angle either way and a skew pair:
  // one circle on the asked sides when both are qualified, two when one is,
  // four when none is.
  const GccEnt_Position all[] = {GccEnt_unqualified, GccEnt_enclosed, GccEnt_outside};
  const gp_Lin2d pairsOfLines[3][2] = {{lin(0, 0, 1, 0), lin(0, 0, 0, 1)},
                                       {lin(0, 0, 1, 0), lin(0, 0, 0, -1)},
                                       {lin(0, 0, 1, 0.3), lin(0, 0, -0.2, -1)}};
  for (const auto& L : pairsOfLines)
    for (GccEnt_Position p1 : all)
      for (GccEnt_Position p2 : all)
      {
        GccAna_Circ2d2TanOn S(q(L[0], p1), q(L[1], p2), On, 1e-9);
        const int unq = (p1 == GccEnt_unqualified) + (p2 == GccEnt_unqualified);
        EXPECT_EQ(S.NbSolutions(), 1 << unq) << p1 << " " << p2;
        checkAll(S, L[0], L[1], On, p1, p2);
      }
}

TEST(GccAna_Circ2d2TanOn, OnACircle)
{
  const gp_Circ2d On = circ(0, 0, 1);
  {
    GccAna_Circ2d2TanOn S(gp_Pnt2d(0.5, 0), gp_Pnt2d(-2.5, 0), On, 1e-9);
    expectSet(checkAll(S, gp_Pnt2d(0.5, 0), gp_Pnt2d(-2.5, 0), On), {{-1, 0, 1.5}});
  }
  {
    const gp_Circ2d     C1 = circ(3, 0, 1), C2 = circ(-3, 0, 1);
    GccAna_Circ2d2TanOn S(GccEnt::Unqualified(C1), GccEnt::Unqualified(C2), On, 1e-9);
    // The perpendicular bisector x = 0 meets the locus at (0, +-1), radius
    // sqrt(10) -/+ 1; the ellipse and hyperbola loci add the others.
    const std::vector<Sol> s = checkAll(S, C1, C2, On);
    EXPECT_GE(s.size(), 4u);
    const gp_Circ2d     C = circ(2, 1, 0.5);
    GccAna_Circ2d2TanOn L(GccEnt::Unqualified(C), GccEnt::Enclosed(lin(0, -2, 1, 0)), circ(0, 0, 3), 1e-9);
    EXPECT_EQ(L.NbSolutions(), 4);
    checkAll(L, C, lin(0, -2, 1, 0), circ(0, 0, 3), GccEnt_unqualified, GccEnt_enclosed);
    GccAna_Circ2d2TanOn P(GccEnt::Outside(C), gp_Pnt2d(-1, 2), circ(0, 0, 3), 1e-9);
    EXPECT_GE(P.NbSolutions(), 1);
    checkAll(P, C, gp_Pnt2d(-1, 2), circ(0, 0, 3), GccEnt_outside);
    GccAna_Circ2d2TanOn LP(GccEnt::Enclosed(lin(0, -2, 1, 0)), gp_Pnt2d(-1, 2), circ(0, 0, 3), 1e-9);
    EXPECT_GE(LP.NbSolutions(), 1);
    checkAll(LP, lin(0, -2, 1, 0), gp_Pnt2d(-1, 2), circ(0, 0, 3), GccEnt_enclosed);
  }
}
