// Circles tangent to three circles.  Every solution must touch every
// argument as its reported qualifier says; counts are those of known
// Apollonius configurations.
#include "GccAna_TestTools.hxx"

#include <GccAna_Circ2d3Tan.hxx>
#include <GccEnt.hxx>
#include <GccEnt_BadQualifier.hxx>

#include <Standard_OutOfRange.hxx>
#include <StdFail_NotDone.hxx>

#include <gtest/gtest.h>

using namespace GccAnaTest;

namespace
{
gp_Circ2d circ(double x, double y, double r) { return gp_Circ2d(gp_Ax2d(gp_Pnt2d(x, y), gp_Dir2d(1, 0)), r); }

// C must list the circles in the order they were given to the solver, because qualifier k and
// tangency k are compared with C[k]. With no solutions the loop checks nothing, so callers assert
// the count themselves.
void checkAll(const GccAna_Circ2d3Tan& S, const gp_Circ2d C[3])
{
  for (int i = 1; i <= S.NbSolutions(); ++i)
  {
    const gp_Circ2d Sol = S.ThisSolution(i);
    GccEnt_Position q[3];
    S.WhichQualifier(i, q[0], q[1], q[2]);
    for (int k = 0; k < 3; ++k)
    {
      EXPECT_TRUE(tangentAs(Sol, C[k], q[k], 1e-8)) << "solution " << i << " argument " << k + 1;
      // A solution that coincides with argument k has no single contact point, and its tangency
      // call throws StdFail_NotDone, so this test has to come before the calls below.
      const bool same = k == 0 ? S.IsTheSame1(i) : k == 1 ? S.IsTheSame2(i) : S.IsTheSame3(i);
      if (same)
        continue;
      double   u, a;
      gp_Pnt2d t;
      if (k == 0)
        S.Tangency1(i, u, a, t);
      else if (k == 1)
        S.Tangency2(i, u, a, t);
      else
        S.Tangency3(i, u, a, t);
      EXPECT_NEAR(dist(t.XY(), C[k]), 0.0, 1e-8);
      EXPECT_NEAR(dist(t.XY(), Sol), 0.0, 1e-8);
    }
  }
}
} // namespace

TEST(GccAna_Circ2d3Tan, ApolloniusCounts)
{
  // Counts checked by a separate Newton search over the 27 ways of
  // touching three circles.
  const struct
  {
    gp_Circ2d c[3];
    int       n;
  } rows[] = {
    {{circ(0, 0, 1), circ(4, 0, 1), circ(0, 4, 1)}, 8},       // apart
    {{circ(0, 0, 1), circ(5, 1, 1.5), circ(2, 6, 0.5)}, 8},   // apart, unequal
    {{circ(0, 0, 1), circ(1.5, 0, 1), circ(0.7, 5, 1)}, 4},   // two crossing, one apart
    {{circ(0, 0, 1), circ(1.2, 0, 1), circ(0.6, 0.9, 1)}, 8}, // three crossing, with a common part
    {{circ(0, 0, 10), circ(0, 0, 1), circ(5, 0, 1)}, 8},      // in the ring of two concentric ones
    {{circ(0, 0, 10), circ(-3, 0, 1), circ(4, 1, 1.5)}, 8},   // two inside a third
    {{circ(0, 0, 3), circ(1, 0, 1), circ(3.5, 0, 1)}, 4},     // one inside, one across the first
    {{circ(0, 0, 1), circ(3, 0, 1), circ(6, 0, 1)}, 6},       // aligned equal circles
    {{circ(0, 0, 10), circ(1, 0, 1), circ(15, 0, 1)}, 0},     // one inside, one outside the first
  };
  // The aligned row loses the all-enclosing and all-outside patterns, since no point is equally
  // far from three collinear centres. Its 6 are three pairs mirrored in the X axis: radius 4.5
  // enclosing the first two circles only, 4.5 enclosing the last two only, and 2.25 enclosing only
  // the middle one, centred at (3, +-1.25).
  for (const auto& r : rows)
  {
    GccAna_Circ2d3Tan S(GccEnt::Unqualified(r.c[0]), GccEnt::Unqualified(r.c[1]), GccEnt::Unqualified(r.c[2]), 1e-9);
    // A count of 0 is a valid answer in the last row, but a solver that is not done reports 0 too;
    // only this flag tells them apart.
    ASSERT_TRUE(S.IsDone());
    // The printed X of the second circle identifies the row; two rows share X = 1, but they expect
    // 4 and 0.
    EXPECT_EQ(S.NbSolutions(), r.n) << r.c[1].Location().X();
    checkAll(S, r.c);
  }
}

TEST(GccAna_Circ2d3Tan, SymmetricCaseInOrder)
{
  const gp_Circ2d   C[3] = {circ(0, 0, 1), circ(4, 0, 1), circ(0, 4, 1)};
  GccAna_Circ2d3Tan S(GccEnt::Unqualified(C[0]), GccEnt::Unqualified(C[1]), GccEnt::Unqualified(C[2]), 1e-6);
  ASSERT_EQ(S.NbSolutions(), 8);
  // The centres are all 2 * sqrt(2) from (2, 2), so one circle about that point encloses all three
  // at that distance plus 1, and another stays outside all three at that distance minus 1. The
  // test fixes their places as first and last.
  const gp_Circ2d First = S.ThisSolution(1), Last = S.ThisSolution(8);
  EXPECT_NEAR(First.Location().Distance(gp_Pnt2d(2, 2)), 0.0, 1e-9);
  EXPECT_NEAR(First.Radius(), 1 + 2 * std::sqrt(2.0), 1e-9);
  EXPECT_NEAR(Last.Location().Distance(gp_Pnt2d(2, 2)), 0.0, 1e-9);
  EXPECT_NEAR(Last.Radius(), 2 * std::sqrt(2.0) - 1, 1e-9);
  GccEnt_Position q1, q2, q3;
  // Unqualified arguments come back with the position the solution really has.
  S.WhichQualifier(1, q1, q2, q3);
  EXPECT_EQ(q1, GccEnt_enclosing);
  EXPECT_EQ(q3, GccEnt_enclosing);
  S.WhichQualifier(8, q1, q2, q3);
  EXPECT_EQ(q2, GccEnt_outside);
  EXPECT_THROW(S.ThisSolution(0), Standard_OutOfRange);
  EXPECT_THROW(S.ThisSolution(9), Standard_OutOfRange);

  GccAna_Circ2d3Tan E(GccEnt::Enclosing(C[0]), GccEnt::Enclosing(C[1]), GccEnt::Enclosing(C[2]), 1e-6);
  ASSERT_EQ(E.NbSolutions(), 1);
  EXPECT_NEAR(E.ThisSolution(1).Radius(), 1 + 2 * std::sqrt(2.0), 1e-9);
  // The third circle is left free: one solution has it outside, the other encloses it.
  GccAna_Circ2d3Tan O(GccEnt::Outside(C[0]), GccEnt::Outside(C[1]), GccEnt::Unqualified(C[2]), 1e-6);
  EXPECT_EQ(O.NbSolutions(), 2);
  checkAll(O, C);
  // A negative tolerance counts by its size.
  EXPECT_EQ(GccAna_Circ2d3Tan(GccEnt::Unqualified(C[0]), GccEnt::Unqualified(C[1]), GccEnt::Unqualified(C[2]), -1e-6)
              .NbSolutions(),
            8);
}

TEST(GccAna_Circ2d3Tan, DegenerateArguments)
{
  // All three circles touch at (3, 0): 0 + 3 = 1 + 2 = 2 + 1. Any circle centred on the X axis
  // through that point touches them all, so there is no finite answer.
  GccAna_Circ2d3Tan N(GccEnt::Unqualified(circ(0, 0, 3)), GccEnt::Unqualified(circ(1, 0, 2)),
                      GccEnt::Unqualified(circ(2, 0, 1)), 1e-6);
  EXPECT_FALSE(N.IsDone());
  EXPECT_EQ(N.NbSolutions(), 0);
  GccAna_Circ2d3Tan Same(GccEnt::Unqualified(circ(0, 0, 1)), GccEnt::Unqualified(circ(0, 0, 1)),
                         GccEnt::Unqualified(circ(5, 0, 1)), 1e-6);
  EXPECT_FALSE(Same.IsDone());
  EXPECT_THROW(Same.ThisSolution(1), StdFail_NotDone);
  EXPECT_THROW(GccAna_Circ2d3Tan(GccEnt::Unqualified(circ(0, 0, 1)), GccEnt_QualifiedCirc(circ(3, 0, 1), GccEnt_noqualifier),
                                 GccEnt::Unqualified(circ(5, 0, 1)), 1e-6),
               GccEnt_BadQualifier);

  // A solution that is argument 1 itself: circle 1 touches the other two.
  const gp_Circ2d   C[3] = {circ(0, 0, 2), circ(3, 0, 1), circ(0, 3, 1)};
  // Circle 1 touches the others externally, as 2 + 1 = 3 is the distance between centres.
  GccAna_Circ2d3Tan S(GccEnt::Unqualified(C[0]), GccEnt::Unqualified(C[1]), GccEnt::Unqualified(C[2]), 1e-9);
  checkAll(S, C);
  int same = 0;
  for (int i = 1; i <= S.NbSolutions(); ++i)
    if (S.IsTheSame1(i))
    {
      ++same;
      double   u, a;
      gp_Pnt2d t;
      EXPECT_THROW(S.Tangency1(i, u, a, t), StdFail_NotDone);
      EXPECT_NO_THROW(S.Tangency2(i, u, a, t));
    }
  // The coinciding circle must be reported exactly once, not repeated for several qualifier
  // patterns.
  EXPECT_EQ(same, 1);
}
