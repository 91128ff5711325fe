// Lines tangent to two arguments.  Each solution is checked by its
// property: tangent to every circle at its stored point, with the circle on
// the side its qualifier asks (left: enclosing, right: outside).
#include "GccAna_TestTools.hxx"

#include <GccAna_Lin2d2Tan.hxx>
#include <GccEnt.hxx>
#include <GccEnt_BadQualifier.hxx>

#include <ElCLib.hxx>
#include <Standard_ConstructionError.hxx>
#include <Standard_OutOfRange.hxx>
#include <StdFail_NotDone.hxx>

#include <gtest/gtest.h>

using namespace GccAnaTest;

namespace
{
// Tests lines through two points, through a point and tangent to a circle, and tangent to two
// circles. Lines are directed, so one geometric line can count twice, once in each sense, and the
// signed distance from side tells which side a circle is on. expectTangent combines that sign with
// the stored contact point, while tables of signs fix the order in which solutions are returned.
// The two-circle cases then move from separate circles through touching and crossing ones to
// nested ones, where tangents merge or vanish.
gp_Circ2d circ(double x, double y, double r) { return gp_Circ2d(gp_Ax2d(gp_Pnt2d(x, y), gp_Dir2d(1, 0)), r); }

// The line touches C at T with C on side s (+1 left, -1 right).
void expectTangent(const gp_Lin2d& L, const gp_Circ2d& C, const gp_Pnt2d& T, double s)
{
  // The distance is signed, so a line tangent to C but running the wrong way fails here.
  EXPECT_NEAR(side(C.Location().XY(), L), s * C.Radius(), 1e-9);
  EXPECT_NEAR(dist(T.XY(), L), 0.0, 1e-9);
  EXPECT_NEAR(dist(T.XY(), C), 0.0, 1e-9);
}

void expectPoint(const gp_Pnt2d& P, double x, double y)
{
  EXPECT_NEAR(P.X(), x, 1e-9);
  EXPECT_NEAR(P.Y(), y, 1e-9);
}
} // namespace

TEST(GccAna_Lin2d2Tan, TwoPoints)
{
  // The points are exactly 5 apart, and a tolerance equal to that distance is still accepted.
  GccAna_Lin2d2Tan L(gp_Pnt2d(1, 1), gp_Pnt2d(4, 5), 5.0);
  ASSERT_TRUE(L.IsDone());
  ASSERT_EQ(L.NbSolutions(), 1);
  double   u, a;
  gp_Pnt2d p;
  L.Tangency2(1, u, a, p);
  // The parameter runs along the solution from the first point, so the second point sits at their
  // distance.
  EXPECT_NEAR(u, 5.0, 1e-12);
  EXPECT_EQ(a, 0.0);
  GccEnt_Position q1, q2;
  L.WhichQualifier(1, q1, q2);
  EXPECT_EQ(q1, GccEnt_noqualifier);
  EXPECT_EQ(q2, GccEnt_noqualifier);

  // A tolerance of -5.1, larger in size than the distance 5, leaves the solver not done. Tangency1
  // then raises NotDone, whereas ThisSolution reports an index out of range.
  GccAna_Lin2d2Tan N(gp_Pnt2d(1, 1), gp_Pnt2d(4, 5), -5.1);
  EXPECT_FALSE(N.IsDone());
  EXPECT_EQ(N.NbSolutions(), 0);
  EXPECT_THROW(N.Tangency1(1, u, a, p), StdFail_NotDone);
  EXPECT_THROW(N.ThisSolution(1), Standard_OutOfRange);
  // Identical points with a zero tolerance: no direction, not done.
  EXPECT_FALSE(GccAna_Lin2d2Tan(gp_Pnt2d(1, 1), gp_Pnt2d(1, 1), 0.0).IsDone());
}

TEST(GccAna_Lin2d2Tan, CircleAndPoint)
{
  const gp_Circ2d C = circ(0, 0, 1);
  GccAna_Lin2d2Tan U(GccEnt::Unqualified(C), gp_Pnt2d(3, 0), 1e-9);
  ASSERT_EQ(U.NbSolutions(), 2);
  // From (3, 0) the contacts have x = 1/3 and y = -/+ sqrt(8)/3. The lower one comes first and has
  // the circle on its left.
  const double sides[] = {1, -1}, ys[] = {-2 * std::sqrt(2.0) / 3, 2 * std::sqrt(2.0) / 3};
  for (int i = 1; i <= 2; ++i)
  {
    double   u1, a1, u2, a2;
    gp_Pnt2d t, p;
    U.Tangency1(i, u1, a1, t);
    U.Tangency2(i, u2, a2, p);
    expectPoint(t, 1.0 / 3, ys[i - 1]);
    expectTangent(U.ThisSolution(i), C, t, sides[i - 1]);
    // The tangent length from contact to point is sqrt(9 - 1) = 2 * sqrt(2).
    EXPECT_NEAR(u2, 2 * std::sqrt(2.0), 1e-9);
    EXPECT_NEAR(a1, ElCLib::Parameter(C, t), 1e-12);
    GccEnt_Position q1, q2;
    U.WhichQualifier(i, q1, q2);
    // The requested qualifier is handed back as it was given, not resolved to enclosing or
    // outside.
    EXPECT_EQ(q1, GccEnt_unqualified);
    EXPECT_EQ(q2, GccEnt_noqualifier);
  }
  GccAna_Lin2d2Tan E(GccEnt::Enclosing(C), gp_Pnt2d(3, 0), 1e-9), O(GccEnt::Outside(C), gp_Pnt2d(3, 0), 1e-9);
  ASSERT_EQ(E.NbSolutions(), 1);
  ASSERT_EQ(O.NbSolutions(), 1);
  // The origin of each solution is its contact on C, so its y tells which of the two unqualified
  // tangents was kept.
  EXPECT_NEAR(E.ThisSolution(1).Location().Y(), ys[0], 1e-9);
  EXPECT_NEAR(O.ThisSolution(1).Location().Y(), ys[1], 1e-9);

  // No tangent passes through a point inside the circle; the solver is done with none.
  GccAna_Lin2d2Tan In(GccEnt::Unqualified(C), gp_Pnt2d(0.5, 0), 1e-9);
  EXPECT_TRUE(In.IsDone());
  EXPECT_EQ(In.NbSolutions(), 0);
  EXPECT_THROW(GccAna_Lin2d2Tan(GccEnt::Enclosed(C), gp_Pnt2d(3, 0), 1e-9), GccEnt_BadQualifier);
  EXPECT_THROW(GccAna_Lin2d2Tan(GccEnt_QualifiedCirc(C, GccEnt_noqualifier), gp_Pnt2d(3, 0), 1e-9),
               GccEnt_BadQualifier);
}

TEST(GccAna_Lin2d2Tan, PointOnTheCircleKeepsTheQualifiedSide)
{
  // The line through the point itself has the circle on its left when
  // enclosing or unqualified, on its right when outside.
  const gp_Circ2d C = circ(0, 0, 1);
  struct Row
  {
    GccEnt_QualifiedCirc q;
    double               dy;
  };
  const Row rows[] = {{GccEnt::Enclosing(C), 1}, {GccEnt::Unqualified(C), 1}, {GccEnt::Outside(C), -1}};
  for (const Row& r : rows)
  {
    // The two tangents from an outer point merge here, so even the unqualified circle gives one
    // solution. At (1, 0) a line going up has the circle on its left, hence dy = 1.
    GccAna_Lin2d2Tan L(r.q, gp_Pnt2d(1, 0), 1e-7);
    ASSERT_EQ(L.NbSolutions(), 1);
    EXPECT_NEAR(L.ThisSolution(1).Direction().Y(), r.dy, 1e-12);
    EXPECT_NEAR(L.ThisSolution(1).Location().X(), 1.0, 1e-12);
    GccEnt_Position q1, q2;
    L.WhichQualifier(1, q1, q2);
    EXPECT_EQ(q1, r.q.Qualifier());
  }
}

TEST(GccAna_Lin2d2Tan, TwoCirclesApart)
{
  const gp_Circ2d  C1 = circ(0, 0, 1), C2 = circ(5, 0, 2);
  GccAna_Lin2d2Tan L(GccEnt::Unqualified(C1), GccEnt::Unqualified(C2), 1e-9);
  ASSERT_EQ(L.NbSolutions(), 4);
  // The signs of one column belong to one solution: both left, C1 right and C2 left, both right,
  // C1 left and C2 right.
  const double s1[] = {1, -1, -1, 1}, s2[] = {1, 1, -1, -1};
  for (int i = 1; i <= 4; ++i)
  {
    double   u1, a1, u2, a2;
    gp_Pnt2d t1, t2;
    L.Tangency1(i, u1, a1, t1);
    L.Tangency2(i, u2, a2, t2);
    expectTangent(L.ThisSolution(i), C1, t1, s1[i - 1]);
    expectTangent(L.ThisSolution(i), C2, t2, s2[i - 1]);
    // Each line starts at its contact with C1 and runs towards C2, so the second parameter is not
    // negative.
    EXPECT_NEAR(u1, 0.0, 1e-12);
    EXPECT_GE(u2, 0.0);
  }
  gp_Pnt2d t;
  double   u, a;
  L.Tangency1(1, u, a, t);
  // Outer tangent: the contact direction has x = (1 - 2) / 5 = -0.2, which puts the contact on C2
  // at 5 - 2 * 0.2 = 4.6.
  expectPoint(t, -0.2, -std::sqrt(0.96));
  L.Tangency2(1, u, a, t);
  expectPoint(t, 4.6, -2 * std::sqrt(0.96));
  L.Tangency1(2, u, a, t);
  // Inner tangent: x = (1 + 2) / 5 = 0.6. On C2 the contact is on the opposite side, 5 - 2 * 0.6 =
  // 3.8.
  expectPoint(t, 0.6, 0.8);
  L.Tangency2(2, u, a, t);
  expectPoint(t, 3.8, -1.6);

  // This pair of qualifiers selects the fourth unqualified solution, the mirror image of the
  // second.
  GccAna_Lin2d2Tan EO(GccEnt::Enclosing(C1), GccEnt::Outside(C2), 1e-9);
  ASSERT_EQ(EO.NbSolutions(), 1);
  EO.Tangency1(1, u, a, t);
  expectPoint(t, 0.6, -0.8);
  EO.Tangency2(1, u, a, t);
  expectPoint(t, 3.8, 1.6);
  GccEnt_Position q1, q2;
  EO.WhichQualifier(1, q1, q2);
  EXPECT_EQ(q1, GccEnt_enclosing);
  EXPECT_EQ(q2, GccEnt_outside);
}

TEST(GccAna_Lin2d2Tan, TouchingAndCrossingCircles)
{
  const gp_Circ2d C1 = circ(0, 0, 1);
  {
    // Touching from outside: the common tangent x = 1 is a crossing tangent
    // in both senses for the unqualified pair.
    const gp_Circ2d  C2 = circ(3, 0, 2);
    GccAna_Lin2d2Tan U(GccEnt::Unqualified(C1), GccEnt::Unqualified(C2), 1e-9);
    // The centre distance 3 equals 1 + 2. The two inner tangents coincide in x = 1 but stay
    // separate solutions, the second going down and the fourth going up.
    ASSERT_EQ(U.NbSolutions(), 4);
    EXPECT_NEAR(U.ThisSolution(2).Location().X(), 1.0, 1e-12);
    EXPECT_NEAR(U.ThisSolution(2).Direction().Y(), -1.0, 1e-12);
    EXPECT_NEAR(U.ThisSolution(4).Location().X(), 1.0, 1e-12);
    EXPECT_NEAR(U.ThisSolution(4).Direction().Y(), 1.0, 1e-12);
    const double s1[] = {1, -1, -1, 1}, s2[] = {1, 1, -1, -1};
    for (int i = 1; i <= 4; ++i)
    {
      double   u, a;
      gp_Pnt2d t1, t2;
      U.Tangency1(i, u, a, t1);
      U.Tangency2(i, u, a, t2);
      expectTangent(U.ThisSolution(i), C1, t1, s1[i - 1]);
      expectTangent(U.ThisSolution(i), C2, t2, s2[i - 1]);
    }
    GccAna_Lin2d2Tan EO(GccEnt::Enclosing(C1), GccEnt::Outside(C2), 1e-9);
    ASSERT_EQ(EO.NbSolutions(), 1);
    EXPECT_NEAR(EO.ThisSolution(1).Direction().Y(), 1.0, 1e-12);
    GccAna_Lin2d2Tan OE(GccEnt::Outside(C1), GccEnt::Enclosing(C2), 1e-9);
    EXPECT_NEAR(OE.ThisSolution(1).Direction().Y(), -1.0, 1e-12);
    // Enclosing on one side, unqualified on the other: the outer tangent
    // and the contact line with C1 on its left.
    GccAna_Lin2d2Tan EU(GccEnt::Enclosing(C1), GccEnt::Unqualified(C2), 1e-9);
    ASSERT_EQ(EU.NbSolutions(), 2);
    EXPECT_NEAR(EU.ThisSolution(2).Direction().Y(), 1.0, 1e-12);
  }
  {
    // The distance 2 lies between 2 - 1 and 2 + 1: the inner tangents vanish and the two outer
    // ones remain.
    const gp_Circ2d C2 = circ(2, 0, 2); // crossing
    EXPECT_EQ(GccAna_Lin2d2Tan(GccEnt::Enclosing(C1), GccEnt::Outside(C2), 1e-9).NbSolutions(), 0);
    EXPECT_EQ(GccAna_Lin2d2Tan(GccEnt::Unqualified(C1), GccEnt::Unqualified(C2), 1e-9).NbSolutions(), 2);
  }
  {
    const gp_Circ2d C2 = circ(1, 0, 2); // touching internally at (-1, 0)
    GccAna_Lin2d2Tan EE(GccEnt::Enclosing(C1), GccEnt::Enclosing(C2), 1e-9);
    ASSERT_EQ(EE.NbSolutions(), 1);
    // Going down at x = -1, the line has both circles on its left, as enclosing asks; the outside
    // pair below therefore goes up.
    EXPECT_NEAR(EE.ThisSolution(1).Location().X(), -1.0, 1e-12);
    EXPECT_NEAR(EE.ThisSolution(1).Direction().Y(), -1.0, 1e-12);
    GccAna_Lin2d2Tan OO(GccEnt::Outside(C1), GccEnt::Outside(C2), 1e-9);
    EXPECT_NEAR(OO.ThisSolution(1).Direction().Y(), 1.0, 1e-12);
    // Both circles lie on the same side of the contact line, so opposite sides cannot be met.
    EXPECT_EQ(GccAna_Lin2d2Tan(GccEnt::Enclosing(C1), GccEnt::Outside(C2), 1e-9).NbSolutions(), 0);
    GccAna_Lin2d2Tan U(GccEnt::Unqualified(C1), GccEnt::Unqualified(C2), 1e-9);
    // The outer tangents have merged into x = -1, returned once in each sense.
    ASSERT_EQ(U.NbSolutions(), 2);
    EXPECT_NEAR(U.ThisSolution(1).Direction().Y(), -1.0, 1e-9);
    EXPECT_NEAR(U.ThisSolution(2).Direction().Y(), 1.0, 1e-9);
    EXPECT_NEAR(U.ThisSolution(1).Location().X(), -1.0, 1e-9);
  }
  // One inside the other, and concentric circles of one radius: done, none.
  EXPECT_EQ(GccAna_Lin2d2Tan(GccEnt::Unqualified(C1), GccEnt::Unqualified(circ(0.5, 0, 3)), 1e-9).NbSolutions(), 0);
  GccAna_Lin2d2Tan Same(GccEnt::Unqualified(C1), GccEnt::Unqualified(circ(0, 0, 1)), 1e-9);
  // Coincident circles share endlessly many tangents, yet the result is done with no solution.
  EXPECT_TRUE(Same.IsDone());
  EXPECT_EQ(Same.NbSolutions(), 0);
  EXPECT_THROW(GccAna_Lin2d2Tan(GccEnt::Unqualified(C1), GccEnt::Enclosed(circ(5, 0, 1)), 1e-9),
               GccEnt_BadQualifier);
}
