// Lines under a direction constraint: oblique, parallel, perpendicular.
#include "GccAna_TestTools.hxx"

#include <GccAna_Lin2dTanObl.hxx>
#include <GccAna_Lin2dTanPar.hxx>
#include <GccAna_Lin2dTanPer.hxx>
#include <GccEnt.hxx>
#include <GccEnt_BadQualifier.hxx>

#include <Standard_OutOfRange.hxx>
#include <Standard_RangeError.hxx>

#include <gtest/gtest.h>

using namespace GccAnaTest;

namespace
{
// Tests lines through a point or tangent to a circle whose direction is set by a reference line or
// circle. The reference fixes the direction, and an enclosing or outside qualifier then picks the
// tangent with the circle on its left or right. expectCut checks where a solution meets its
// reference, by the parameters on both lines and the point itself. The order of unqualified
// solutions differs between the solvers, so each test pins its own.
gp_Circ2d circ(double x, double y, double r) { return gp_Circ2d(gp_Ax2d(gp_Pnt2d(x, y), gp_Dir2d(1, 0)), r); }
gp_Lin2d  lin(double x, double y, double dx, double dy) { return gp_Lin2d(gp_Pnt2d(x, y), gp_Dir2d(dx, dy)); }
// Sine and cosine of 45 degrees, the components of the oblique directions below.
const double h = std::sqrt(0.5);

// ps is measured along the solution from its own origin, pa along the reference. A template serves
// both the oblique and the perpendicular solver.
template <class S> void expectCut(const S& s, int i, double ps, double pa, double x, double y)
{
  double   u, a;
  gp_Pnt2d p;
  s.Intersection2(i, u, a, p);
  EXPECT_NEAR(u, ps, 1e-9);
  EXPECT_NEAR(a, pa, 1e-9);
  EXPECT_NEAR(p.X(), x, 1e-9);
  EXPECT_NEAR(p.Y(), y, 1e-9);
}
} // namespace

TEST(GccAna_Lin2dTanObl, ThroughAPoint)
{
  GccAna_Lin2dTanObl A(gp_Pnt2d(0, 3), lin(0, 0, 1, 0), M_PI / 4);
  ASSERT_EQ(A.NbSolutions(), 1);
  EXPECT_NEAR(A.ThisSolution(1).Direction().X(), h, 1e-12);
  EXPECT_NEAR(A.ThisSolution(1).Direction().Y(), h, 1e-12);
  // Going back from (0, 3) along (h, h), y = 0 is reached after 3 * sqrt(2), at x = -3; hence the
  // negative parameters.
  expectCut(A, 1, -3 * std::sqrt(2.0), -3, -3, 0);
  GccEnt_Position q;
  A.WhichQualifier(1, q);
  EXPECT_EQ(q, GccEnt_noqualifier);
  GccAna_Lin2dTanObl B(gp_Pnt2d(0, 3), lin(0, 0, 1, 0), -M_PI / 4);
  expectCut(B, 1, 3 * std::sqrt(2.0), 3, 3, 0);
  // Parallel to the reference: still a solution, cut data from the origin.
  GccAna_Lin2dTanObl P(gp_Pnt2d(0, 3), lin(0, 0, 1, 0), M_PI);
  ASSERT_EQ(P.NbSolutions(), 1);
  EXPECT_NEAR(P.ThisSolution(1).Direction().X(), -1.0, 1e-12);
  // There is no crossing point, so zeros and the reference origin are expected.
  expectCut(P, 1, 0.0, 0.0, 0, 0);
  EXPECT_THROW(P.ThisSolution(2), Standard_OutOfRange);
}

TEST(GccAna_Lin2dTanObl, TangentToACircle)
{
  const gp_Circ2d    C = circ(0, 0, 1);
  GccAna_Lin2dTanObl U(GccEnt::Unqualified(C), lin(0, -3, 1, 0), M_PI / 4);
  ASSERT_EQ(U.NbSolutions(), 2);
  double   u, a;
  gp_Pnt2d t;
  U.Tangency1(1, u, a, t);
  EXPECT_NEAR(t.X(), h, 1e-12);
  EXPECT_NEAR(t.Y(), -h, 1e-12);
  EXPECT_NEAR(side(C.Location().XY(), U.ThisSolution(1)), 1.0, 1e-12);
  // From the contact (h, -h), y = -3 is reached at t = (h - 3) / h = 1 - 3 * sqrt(2), where x = 2h
  // - 3 = sqrt(2) - 3.
  expectCut(U, 1, 1 - 3 * std::sqrt(2.0), std::sqrt(2.0) - 3, std::sqrt(2.0) - 3, -3);
  U.Tangency1(2, u, a, t);
  EXPECT_NEAR(t.X(), -h, 1e-12);
  EXPECT_NEAR(side(C.Location().XY(), U.ThisSolution(2)), -1.0, 1e-12);
  GccEnt_Position q;
  U.WhichQualifier(1, q);
  // For an unqualified circle the solver reports the side it resolved for each solution.
  EXPECT_EQ(q, GccEnt_enclosing);
  U.WhichQualifier(2, q);
  EXPECT_EQ(q, GccEnt_outside);
  expectCut(U, 2, -1 - 3 * std::sqrt(2.0), -std::sqrt(2.0) - 3, -std::sqrt(2.0) - 3, -3);
  EXPECT_EQ(GccAna_Lin2dTanObl(GccEnt::Enclosing(C), lin(0, -3, 1, 0), M_PI / 4).NbSolutions(), 1);
  EXPECT_THROW(GccAna_Lin2dTanObl(GccEnt::Enclosed(C), lin(0, -3, 1, 0), 1.0), GccEnt_BadQualifier);
}

TEST(GccAna_Lin2dTanPar, PointAndCircle)
{
  GccAna_Lin2dTanPar P(gp_Pnt2d(2, 3), lin(0, 0, 0.6, 0.8));
  ASSERT_EQ(P.NbSolutions(), 1);
  EXPECT_NEAR(P.ThisSolution(1).Direction().X(), 0.6, 1e-12);
  double   u, a;
  gp_Pnt2d t;
  P.Tangency1(1, u, a, t);
  // The given point is the origin of the solution, so its parameter is 0.
  EXPECT_EQ(u, 0.0);
  EXPECT_EQ(a, 0.0);
  GccAna_Lin2dTanPar U(GccEnt::Unqualified(circ(0, 0, 1)), lin(0, 5, 1, 0));
  ASSERT_EQ(U.NbSolutions(), 2);
  // Here the outside line comes first: running towards +x at y = 1, it has the circle on its
  // right. The oblique solver starts with the enclosing one.
  EXPECT_NEAR(U.ThisSolution(1).Location().Y(), 1.0, 1e-12);
  EXPECT_NEAR(U.ThisSolution(2).Location().Y(), -1.0, 1e-12);
  GccEnt_Position q;
  U.WhichQualifier(1, q);
  EXPECT_EQ(q, GccEnt_outside);
  U.WhichQualifier(2, q);
  EXPECT_EQ(q, GccEnt_enclosing);
  EXPECT_THROW(U.ThisSolution(3), Standard_OutOfRange);
  EXPECT_THROW(GccAna_Lin2dTanPar(GccEnt_QualifiedCirc(circ(0, 0, 1), GccEnt_noqualifier), lin(0, 5, 1, 0)),
               GccEnt_BadQualifier);
}

TEST(GccAna_Lin2dTanPer, PointsAndCircles)
{
  GccAna_Lin2dTanPer A(gp_Pnt2d(1, 2), lin(0, 0, 1, 0));
  // The direction is the reference turned by +90 degrees, so +x gives +y.
  EXPECT_NEAR(A.ThisSolution(1).Direction().Y(), 1.0, 1e-12);
  expectCut(A, 1, -2, 1, 1, 0);
  GccAna_Lin2dTanPer B(gp_Pnt2d(3, 0), circ(0, 0, 1));
  // The line runs from the point towards the centre of the circle and meets it after 3 - 1 = 2.
  EXPECT_NEAR(B.ThisSolution(1).Direction().X(), -1.0, 1e-12);
  double   u, a;
  gp_Pnt2d p;
  B.Intersection2(1, u, a, p);
  EXPECT_NEAR(u, 2.0, 1e-12);
  EXPECT_NEAR(p.X(), 1.0, 1e-12);
  GccAna_Lin2dTanPer B2(gp_Pnt2d(0.5, 0), circ(0, 0, 1));
  B2.Intersection2(1, u, a, p);
  // From inside, the crossing on the point's own side of the centre is kept; it lies behind the
  // origin, hence -0.5.
  EXPECT_NEAR(u, -0.5, 1e-12);
  EXPECT_NEAR(p.X(), 1.0, 1e-12);

  const gp_Circ2d    C = circ(0, 0, 1);
  GccAna_Lin2dTanPer E(GccEnt::Enclosing(C), lin(5, 5, 1, 0));
  ASSERT_EQ(E.NbSolutions(), 1);
  EXPECT_NEAR(E.ThisSolution(1).Location().X(), 1.0, 1e-12);
  EXPECT_NEAR(E.ThisSolution(1).Direction().Y(), 1.0, 1e-12);
  // The line x = 1 meets y = 5 five units above its contact (1, 0), and 1 - 5 = -4 along the
  // reference from (5, 5).
  expectCut(E, 1, 5, -4, 1, 5);
  GccAna_Lin2dTanPer O(GccEnt::Outside(C), lin(5, 5, 1, 0));
  EXPECT_NEAR(O.ThisSolution(1).Location().X(), -1.0, 1e-12);
  GccEnt_Position q;
  O.WhichQualifier(1, q);
  EXPECT_EQ(q, GccEnt_outside);
  // No qualifier counts as unqualified here.
  GccAna_Lin2dTanPer N(GccEnt_QualifiedCirc(C, GccEnt_noqualifier), lin(5, 5, 1, 0));
  ASSERT_EQ(N.NbSolutions(), 2);
  EXPECT_NEAR(N.ThisSolution(1).Location().X(), 1.0, 1e-12);
  EXPECT_THROW(N.ThisSolution(3), Standard_RangeError);

  GccAna_Lin2dTanPer EC(GccEnt::Enclosing(C), circ(2, 0, 2));
  ASSERT_EQ(EC.NbSolutions(), 1);
  EC.Intersection2(1, u, a, p);
  EXPECT_NEAR(p.X(), 1.0, 1e-12);
  // On x = 1, (1 - 2)^2 + y^2 = 4 gives y = -/+ sqrt(3); the lower crossing is the one reported.
  EXPECT_NEAR(p.Y(), -std::sqrt(3.0), 1e-12);
  EXPECT_NEAR(u, -std::sqrt(3.0), 1e-12);
  GccAna_Lin2dTanPer UC(GccEnt::Unqualified(C), circ(2, 0, 2));
  ASSERT_EQ(UC.NbSolutions(), 2);
  UC.WhichQualifier(2, q);
  EXPECT_EQ(q, GccEnt_outside);
  // The line x = -1 does not reach the circle spanning x = 0 to 4, yet it still counts as a
  // solution.
  EXPECT_NEAR(UC.ThisSolution(2).Location().X(), -1.0, 1e-12);
  EXPECT_THROW(GccAna_Lin2dTanPer(GccEnt::Enclosed(C), circ(2, 0, 2)), GccEnt_BadQualifier);
  EXPECT_THROW(GccAna_Lin2dTanPer(GccEnt::Enclosed(C), lin(0, 0, 1, 0)), GccEnt_BadQualifier);
}
