// Circles with a given centre.
#include "GccAna_TestTools.hxx"

#include <GccAna_Circ2dTanCen.hxx>
#include <GccEnt.hxx>
#include <GccEnt_BadQualifier.hxx>

#include <Standard_OutOfRange.hxx>
#include <StdFail_NotDone.hxx>

#include <gtest/gtest.h>

using namespace GccAnaTest;

namespace
{
// Tests circles of a given centre that touch a circle or a line, or pass through a point.
// Hand-worked rows go to check, which reads the solutions by 1-based index and compares radius,
// qualifier and tangency point before testing the contact itself. Because rows are matched by
// position, they also fix the order of the solutions. Cases with no solution, or whose solution is
// the argument itself, are asserted directly in the tests.
gp_Circ2d circ(double x, double y, double r) { return gp_Circ2d(gp_Ax2d(gp_Pnt2d(x, y), gp_Dir2d(1, 0)), r); }

struct Expect
{
  double          r;
  GccEnt_Position q;
  double          tx;
};

void check(const GccAna_Circ2dTanCen& S, const gp_Circ2d& C, std::initializer_list<Expect> rows, double tol = 1e-12)
{
  // A failed ASSERT leaves only this helper, so the calling test goes on to its next case. The
  // count has to match before solutions are read by index.
  ASSERT_TRUE(S.IsDone());
  ASSERT_EQ(S.NbSolutions(), static_cast<int>(rows.size()));
  int i = 0;
  for (const Expect& e : rows)
  {
    ++i;
    const gp_Circ2d Sol = S.ThisSolution(i);
    EXPECT_NEAR(Sol.Radius(), e.r, 1e-12);
    GccEnt_Position q;
    S.WhichQualifier(i, q);
    EXPECT_EQ(q, e.q);
    double   u, a;
    gp_Pnt2d t;
    S.Tangency1(i, u, a, t);
    // tol loosens only the comparisons that involve C; the radius and the fit on the solution stay
    // at 1e-12.
    EXPECT_NEAR(t.X(), e.tx, tol);
    EXPECT_NEAR(dist(t.XY(), C), 0.0, tol);
    EXPECT_NEAR(dist(t.XY(), Sol), 0.0, 1e-12);
    EXPECT_TRUE(tangentAs(Sol, C, e.q, tol));
  }
}
} // namespace

TEST(GccAna_Circ2dTanCen, UnqualifiedCircle)
{
  const gp_Circ2d C = circ(0, 0, 5);
  // The centre is 3 from the middle of C: 5 - 3 = 2 touches at x = 5, and 5 + 3 = 8 touches at x =
  // -5.
  check(GccAna_Circ2dTanCen(GccEnt::Unqualified(C), gp_Pnt2d(3, 0), 1e-7), C,
        {{2, GccEnt_enclosed, 5}, {8, GccEnt_enclosing, -5}});
  check(GccAna_Circ2dTanCen(GccEnt::Unqualified(C), gp_Pnt2d(8, 0), 1e-7), C,
        {{3, GccEnt_outside, 5}, {13, GccEnt_enclosing, -5}});
  // A centre on C gives a smaller circle of radius 0, which still counts as a solution.
  check(GccAna_Circ2dTanCen(GccEnt::Unqualified(C), gp_Pnt2d(5, 0), 1e-7), C,
        {{0, GccEnt_enclosed, 5}, {10, GccEnt_enclosing, -5}});
  // A zero tolerance still recognises exact tangencies.
  check(GccAna_Circ2dTanCen(GccEnt::Unqualified(C), gp_Pnt2d(3, 0), 0.0), C,
        {{2, GccEnt_enclosed, 5}, {8, GccEnt_enclosing, -5}});

  // Concentric with C, the solution is C itself: there is no single contact point, so Tangency1
  // raises, and the qualifier stays unqualified instead of being resolved.
  GccAna_Circ2dTanCen Same(GccEnt::Unqualified(C), gp_Pnt2d(0, 0), 1e-7);
  ASSERT_EQ(Same.NbSolutions(), 1);
  EXPECT_TRUE(Same.IsTheSame1(1));
  double   u, a;
  gp_Pnt2d t;
  EXPECT_THROW(Same.Tangency1(1, u, a, t), StdFail_NotDone);
  GccEnt_Position q;
  Same.WhichQualifier(1, q);
  EXPECT_EQ(q, GccEnt_unqualified);
  EXPECT_THROW(Same.ThisSolution(0), Standard_OutOfRange);
  EXPECT_THROW(Same.ThisSolution(2), Standard_OutOfRange);
}

TEST(GccAna_Circ2dTanCen, QualifiedCircle)
{
  const gp_Circ2d C = circ(0, 0, 5);
  EXPECT_EQ(GccAna_Circ2dTanCen(GccEnt::Enclosed(C), gp_Pnt2d(6, 0), 1e-7).NbSolutions(), 0);
  // Just outside within the tolerance: the tangency point lies beyond the
  // centre, off the circle by twice the gap.
  check(GccAna_Circ2dTanCen(GccEnt::Enclosed(C), gp_Pnt2d(5 + 5e-8, 0), 1e-7), C,
        {{5e-8, GccEnt_enclosed, 5 + 1e-7}}, 2e-7);
  check(GccAna_Circ2dTanCen(GccEnt::Enclosed(C), gp_Pnt2d(3, 0), 1e-7), C, {{2, GccEnt_enclosed, 5}});
  check(GccAna_Circ2dTanCen(GccEnt::Enclosing(C), gp_Pnt2d(3, 0), 1e-7), C, {{8, GccEnt_enclosing, -5}});
  check(GccAna_Circ2dTanCen(GccEnt::Outside(C), gp_Pnt2d(8, 0), 1e-7), C, {{3, GccEnt_outside, 5}});
  GccAna_Circ2dTanCen In(GccEnt::Outside(C), gp_Pnt2d(3, 0), 1e-7);
  EXPECT_TRUE(In.IsDone());
  EXPECT_EQ(In.NbSolutions(), 0);
  GccAna_Circ2dTanCen Same(GccEnt::Enclosing(C), gp_Pnt2d(0, 0), 1e-7);
  ASSERT_EQ(Same.NbSolutions(), 1);
  EXPECT_TRUE(Same.IsTheSame1(1));
  EXPECT_DOUBLE_EQ(Same.ThisSolution(1).Radius(), 5.0);
  EXPECT_THROW(GccAna_Circ2dTanCen(GccEnt_QualifiedCirc(C, GccEnt_noqualifier), gp_Pnt2d(3, 0), 1e-7),
               GccEnt_BadQualifier);
}

TEST(GccAna_Circ2dTanCen, LineAndPoint)
{
  const gp_Lin2d L(gp_Pnt2d(1, 1), gp_Dir2d(0.6, 0.8));
  // The first two points are 5 away from L; the last two lie on it and give circles of radius 0.
  for (const gp_Pnt2d& P : {gp_Pnt2d(5, -2), gp_Pnt2d(-3, 4), gp_Pnt2d(1, 1), gp_Pnt2d(4, 5)})
  {
    GccAna_Circ2dTanCen S(L, P);
    ASSERT_EQ(S.NbSolutions(), 1);
    const double r = dist(P.XY(), L);
    EXPECT_NEAR(S.ThisSolution(1).Radius(), r, 1e-12);
    double   u, a;
    gp_Pnt2d t;
    S.Tangency1(1, u, a, t);
    EXPECT_NEAR(dist(t.XY(), L), 0.0, 1e-12);
    EXPECT_NEAR(t.Distance(P), r, 1e-12);
    // a is the signed distance along L from its origin: 3 * 0.6 + 4 * 0.8 = 5 for the point (4,
    // 5).
    EXPECT_NEAR(a, (t.XY() - L.Location().XY()).Dot(L.Direction().XY()), 1e-12);
    GccEnt_Position q;
    S.WhichQualifier(1, q);
    EXPECT_EQ(q, GccEnt_noqualifier);
  }
  GccAna_Circ2dTanCen S(gp_Pnt2d(3, 4), gp_Pnt2d(0, 0));
  EXPECT_NEAR(S.ThisSolution(1).Radius(), 5.0, 1e-12);
  double   u, a;
  gp_Pnt2d t;
  S.Tangency1(1, u, a, t);
  EXPECT_EQ(a, 0.0);
  EXPECT_NEAR(u, std::atan2(4.0, 3.0), 1e-12);
}
