// Circles tangent to three arguments of mixed kinds.  Every solution must
// touch every argument as the argument's qualifier asks and as reported.
#include "GccAna_TestTools.hxx"

#include <GccAna_Circ2d3Tan.hxx>
#include <GccEnt.hxx>
#include <GccEnt_BadQualifier.hxx>

#include <Standard_OutOfRange.hxx>
#include <StdFail_NotDone.hxx>

#include <gtest/gtest.h>

#include <limits>

using namespace GccAnaTest;

namespace
{
gp_Circ2d circ(double x, double y, double r) { return gp_Circ2d(gp_Ax2d(gp_Pnt2d(x, y), gp_Dir2d(1, 0)), r); }
gp_Lin2d  lin(double x, double y, double dx, double dy) { return gp_Lin2d(gp_Pnt2d(x, y), gp_Dir2d(dx, dy)); }


GccEnt_Position asked(const GccEnt_QualifiedCirc& q) { return q.Qualifier(); }
GccEnt_Position asked(const GccEnt_QualifiedLin& q) { return q.Qualifier(); }
GccEnt_Position asked(const gp_Pnt2d&) { return GccEnt_unqualified; }
gp_Circ2d       curve(const GccEnt_QualifiedCirc& q) { return q.Qualified(); }
gp_Lin2d        curve(const GccEnt_QualifiedLin& q) { return q.Qualified(); }
gp_Pnt2d        curve(const gp_Pnt2d& p) { return p; }

template <class A> void checkArg(const GccAna_Circ2d3Tan& S, int i, int k, const A& a, GccEnt_Position reported)
{
  const gp_Circ2d Sol = S.ThisSolution(i);
  EXPECT_TRUE(touches(Sol, curve(a), asked(a))) << "solution " << i << " argument " << k;
  EXPECT_TRUE(touches(Sol, curve(a), reported)) << "solution " << i << " argument " << k;
  const bool same = k == 1 ? S.IsTheSame1(i) : k == 2 ? S.IsTheSame2(i) : S.IsTheSame3(i);
  if (same)
    return;
  double   u, p;
  gp_Pnt2d t;
  if (k == 1)
    S.Tangency1(i, u, p, t);
  else if (k == 2)
    S.Tangency2(i, u, p, t);
  else
    S.Tangency3(i, u, p, t);
  EXPECT_NEAR(onArg(t, curve(a)), 0.0, 1e-7);
  EXPECT_NEAR(dist(t.XY(), Sol), 0.0, 1e-7);
}

// Solves, checks every solution, and returns their number.
template <class A1, class A2, class A3> int solveAndCheck(const A1& a1, const A2& a2, const A3& a3, double tol = 1e-9)
{
  GccAna_Circ2d3Tan S(a1, a2, a3, tol);
  for (int i = 1; i <= S.NbSolutions(); ++i)
  {
    GccEnt_Position q1, q2, q3;
    S.WhichQualifier(i, q1, q2, q3);
    checkArg(S, i, 1, a1, q1);
    checkArg(S, i, 2, a2, q2);
    checkArg(S, i, 3, a3, q3);
  }
  return S.NbSolutions();
}
} // namespace

TEST(GccAna_Circ2d3Tan, ThreePoints)
{
  GccAna_Circ2d3Tan S(gp_Pnt2d(0, 0), gp_Pnt2d(2, 0), gp_Pnt2d(0, 2), 1e-6);
  ASSERT_EQ(S.NbSolutions(), 1);
  EXPECT_NEAR(S.ThisSolution(1).Location().Distance(gp_Pnt2d(1, 1)), 0.0, 1e-12);
  EXPECT_NEAR(S.ThisSolution(1).Radius(), std::sqrt(2.0), 1e-12);
  GccEnt_Position q1, q2, q3;
  S.WhichQualifier(1, q1, q2, q3);
  EXPECT_EQ(q1, GccEnt_noqualifier);
  EXPECT_EQ(q3, GccEnt_noqualifier);
  double   u, a;
  gp_Pnt2d t;
  S.Tangency2(1, u, a, t);
  EXPECT_EQ(a, 0.0);
  EXPECT_FALSE(S.IsTheSame1(1));

  GccAna_Circ2d3Tan L(gp_Pnt2d(0, 0), gp_Pnt2d(1, 0), gp_Pnt2d(3, 0), 1e-6);
  EXPECT_TRUE(L.IsDone());
  EXPECT_EQ(L.NbSolutions(), 0);
}

TEST(GccAna_Circ2d3Tan, ThreePointsWithTwoEqualAreNotDone)
{
  // Two equal points leave a family of circles (every circle through the
  // third point whose centre is on the bisector, or every circle through a
  // single point): no answer, not done, whichever pair is equal, within
  // the tolerance or exactly, and with a tolerance of 0.  NaN too.
  const gp_Pnt2d p(1, 2), q(4, -1), pNear(1 + 1e-8, 2);
  const double   aNaN = std::numeric_limits<double>::quiet_NaN();
  struct Case
  {
    gp_Pnt2d A, B, C;
    double   Tol;
  };
  for (const Case& c : {Case{p, p, q, 1e-6}, Case{p, q, p, 1e-6}, Case{q, p, p, 1e-6}, Case{p, p, p, 1e-6},
                        Case{p, pNear, q, 1e-6}, Case{p, pNear, gp_Pnt2d(1, 2 + 1e-8), 1e-6}, Case{p, p, q, 0.0},
                        Case{p, gp_Pnt2d(aNaN, 0), q, 1e-6}, Case{p, gp_Pnt2d(2, 5), q, aNaN}})
  {
    GccAna_Circ2d3Tan S(c.A, c.B, c.C, c.Tol);
    EXPECT_FALSE(S.IsDone()) << c.A.X() << " " << c.B.X() << " " << c.C.X() << " " << c.Tol;
    EXPECT_EQ(S.NbSolutions(), 0);
  }
}

TEST(GccAna_Circ2d3Tan, ThreeLinesOfATriangle)
{
  // The triangle (0, 0), (4, 0), (0, 3), its sides counter-clockwise: the
  // incircle (radius 1 at (1, 1)) and three excircles.
  const gp_Lin2d L1 = lin(0, 0, 1, 0), L2 = lin(4, 0, -4, 3), L3 = lin(0, 3, 0, -1);
  GccAna_Circ2d3Tan U(GccEnt::Unqualified(L1), GccEnt::Unqualified(L2), GccEnt::Unqualified(L3), 1e-9);
  EXPECT_EQ(solveAndCheck(GccEnt::Unqualified(L1), GccEnt::Unqualified(L2), GccEnt::Unqualified(L3)), 4);
  GccAna_Circ2d3Tan E(GccEnt::Enclosed(L1), GccEnt::Enclosed(L2), GccEnt::Enclosed(L3), 1e-9);
  ASSERT_EQ(E.NbSolutions(), 1);
  EXPECT_NEAR(E.ThisSolution(1).Location().Distance(gp_Pnt2d(1, 1)), 0.0, 1e-12);
  EXPECT_NEAR(E.ThisSolution(1).Radius(), 1.0, 1e-12);
  GccEnt_Position q1, q2, q3;
  E.WhichQualifier(1, q1, q2, q3);
  EXPECT_EQ(q2, GccEnt_enclosed);
  // Radii of the excircles: area / (s - a) = 6 / (6 - a) for sides 3, 4, 5.
  std::vector<double> r;
  for (int i = 1; i <= U.NbSolutions(); ++i)
    r.push_back(U.ThisSolution(i).Radius());
  std::sort(r.begin(), r.end());
  EXPECT_NEAR(r[0], 1.0, 1e-12);
  EXPECT_NEAR(r[1], 2.0, 1e-12);
  EXPECT_NEAR(r[2], 3.0, 1e-12);
  EXPECT_NEAR(r[3], 6.0, 1e-12);
}

TEST(GccAna_Circ2d3Tan, CirclesPointsAndLinesTogether)
{
  // Circle, two points: only the circle through both points that touches.
  {
    GccAna_Circ2d3Tan S(GccEnt::Outside(circ(0, 0, 1)), gp_Pnt2d(3, 0), gp_Pnt2d(3, 2), 1e-9);
    ASSERT_EQ(S.NbSolutions(), 1);
    EXPECT_NEAR(S.ThisSolution(1).Location().X(), 1.5 + std::sqrt(0.375), 1e-9);
    EXPECT_NEAR(S.ThisSolution(1).Location().Y(), 1.0, 1e-9);
    EXPECT_NEAR(S.ThisSolution(1).Radius(), 1.337117307087, 1e-9);
  }
  EXPECT_FALSE(GccAna_Circ2d3Tan(GccEnt::Outside(circ(0, 0, 1)), gp_Pnt2d(3, 0), gp_Pnt2d(3, 0), 1e-9).IsDone());
  EXPECT_FALSE(GccAna_Circ2d3Tan(GccEnt::Outside(lin(0, 0, 1, 0)), gp_Pnt2d(3, 0), gp_Pnt2d(3, 0), 1e-9).IsDone());

  // Circle, circle, line: C1 cannot reach a circle tangent to the X axis
  // and to C2 with its centre where the loci cross.
  EXPECT_EQ(solveAndCheck(GccEnt::Enclosed(circ(0, 3, 2)), GccEnt::Unqualified(circ(4, 5.5, 2.5)),
                          GccEnt::Unqualified(lin(0, 0, 1, 0))),
            0);
  // Circle, line, point: the candidates below an enclosed line are dropped.
  EXPECT_EQ(solveAndCheck(GccEnt::Unqualified(circ(0, -5, 1)), GccEnt::Enclosed(lin(0, 0, 1, 0)), gp_Pnt2d(0, -1)),
            0);

  const GccEnt_Position cq[] = {GccEnt_unqualified, GccEnt_enclosing, GccEnt_enclosed, GccEnt_outside};
  const GccEnt_Position lq[] = {GccEnt_unqualified, GccEnt_enclosed, GccEnt_outside};
  const gp_Circ2d       C1 = circ(0, 0, 1), C2 = circ(4, 1, 1.5);
  const gp_Lin2d        L  = lin(0, -3, 1, 0.1), M = lin(-3, 0, 0.2, 1);
  const gp_Pnt2d        P(1, 4), Q(-1, 3);
  int total = 0;
  for (GccEnt_Position a : cq)
  {
    for (GccEnt_Position b : cq)
    {
      total += solveAndCheck(GccEnt_QualifiedCirc(C1, a), GccEnt_QualifiedCirc(C2, b), GccEnt_QualifiedLin(L, lq[0]));
      total += solveAndCheck(GccEnt_QualifiedCirc(C1, a), GccEnt_QualifiedCirc(C2, b), P);
    }
    for (GccEnt_Position b : lq)
    {
      total += solveAndCheck(GccEnt_QualifiedCirc(C1, a), GccEnt_QualifiedLin(L, b), GccEnt::Unqualified(M));
      total += solveAndCheck(GccEnt_QualifiedCirc(C1, a), GccEnt_QualifiedLin(L, b), P);
    }
    total += solveAndCheck(GccEnt_QualifiedCirc(C1, a), P, Q);
  }
  for (GccEnt_Position a : lq)
  {
    total += solveAndCheck(GccEnt_QualifiedLin(L, a), GccEnt::Unqualified(M), P);
    total += solveAndCheck(GccEnt_QualifiedLin(L, a), P, Q);
  }
  EXPECT_GT(total, 40);
  // Known counts: through two points tangent to a line, 2; two lines and a
  // point inside their angle, 2; circle, circle and line apart, 8.
  EXPECT_EQ(solveAndCheck(GccEnt::Unqualified(L), P, Q), 2);
  EXPECT_EQ(solveAndCheck(GccEnt::Unqualified(lin(0, 0, 1, 0)), GccEnt::Unqualified(lin(0, 0, 0, 1)), gp_Pnt2d(1, 2)), 2);
  EXPECT_EQ(solveAndCheck(GccEnt::Unqualified(circ(0, 2, 1)), GccEnt::Unqualified(circ(5, 3, 1)),
                          GccEnt::Unqualified(lin(0, 0, 1, 0))),
            8);
  EXPECT_THROW(GccAna_Circ2d3Tan(GccEnt_QualifiedLin(L, GccEnt_enclosing), P, Q, 1e-9), GccEnt_BadQualifier);
}
