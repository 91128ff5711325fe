// Circles with a given centre tangent to a curve.
#include "Geom2dGcc_CircleChecks.hxx"
#include "Geom2dGcc_TestTools.hxx"

#include <Geom2dGcc.hxx>
#include <Geom2dGcc_Circ2dTanCen.hxx>
#include <Geom2dGcc_Circ2dTanCenGeo.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_CartesianPoint.hxx>
#include <StdFail_NotDone.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>

#include <gtest/gtest.h>

#include <cmath>

using namespace Geom2dGccTest;

namespace
{
// The straight B-spline of degree 1 from p to q.
Geom2dAdaptor_Curve straight(const gp_Pnt2d& p, const gp_Pnt2d& q)
{
  TColgp_Array1OfPnt2d    aP(1, 2);
  TColStd_Array1OfReal    aK(1, 2);
  TColStd_Array1OfInteger aM(1, 2);
  aP(1) = p;
  aP(2) = q;
  aK(1) = 0.0;
  aK(2) = 1.0;
  // At degree 1, a multiplicity of 2 at both end knots clamps the curve: it starts at p for
  // parameter 0 and ends at q for parameter 1. The parameter is then the fraction of the way from
  // p to q.
  aM(1) = aM(2) = 2;
  return Geom2dAdaptor_Curve(new Geom2d_BSplineCurve(aP, aK, aM, 1));
}

Handle(Geom2d_Point) pnt(const double x, const double y)
{
  return new Geom2d_CartesianPoint(gp_Pnt2d(x, y));
}
} // namespace

TEST(Geom2dGcc_Circ2dTanCen, EllipseFromAFocus)
{
  // Semi-axes 2 and sqrt 3, focus (1, 0): radii a - c = 1, then a + c = 3.
  const Geom2dAdaptor_Curve e(
    new Geom2d_Ellipse(gp_Ax2d(gp_Pnt2d(0.0, 0.0), gp_Dir2d(1.0, 0.0)), 2.0, std::sqrt(3.0)));
  // The extrema of the distance from (1, 0) are the ends of the major axis: (2, 0) at distance 1
  // and (-2, 0) at distance 3. The checks below rely on the smaller circle coming first.
  const Geom2dGcc_Circ2dTanCen s(Geom2dGcc::Unqualified(e), pnt(1.0, 0.0), 1e-9);
  ASSERT_TRUE(s.IsDone());
  ASSERT_EQ(s.NbSolutions(), 2);
  expectCircle(s.ThisSolution(1), 1.0, 0.0, 1.0, 1e-9);
  expectCircle(s.ThisSolution(2), 1.0, 0.0, 3.0, 1e-9);
  for (int i = 1; i <= 2; ++i)
  {
    double   ps, pa;
    gp_Pnt2d p;
    s.Tangency1(i, ps, pa, p);
    expectTangent(s.ThisSolution(i), e, pa, p, 1e-9);
    // ps is a parameter on the solution and pa one on the ellipse; both must lead to the same
    // point p.
    EXPECT_NEAR(ElCLib::CircleValue(ps, s.ThisSolution(i).Position(), s.ThisSolution(i).Radius()).Distance(p), 0.0,
                1e-9);
    EXPECT_FALSE(s.IsTheSame1(i));
  }
  // The focus is inside, on the left of the ellipse's direction: enclosed
  // passes, outside does not.
  EXPECT_EQ(Geom2dGcc_Circ2dTanCen(Geom2dGcc::Enclosed(e), pnt(1.0, 0.0), 1e-9).NbSolutions(), 2);
  // With every candidate rejected by the qualifier the solver is not done, so asking for a
  // solution raises StdFail_NotDone, where the geometric solver in the next test raises
  // Standard_OutOfRange.
  const Geom2dGcc_Circ2dTanCen o(Geom2dGcc::Outside(e), pnt(1.0, 0.0), 1e-9);
  EXPECT_FALSE(o.IsDone());
  EXPECT_THROW(o.ThisSolution(1), StdFail_NotDone);
}

TEST(Geom2dGcc_Circ2dTanCen, FewExtrema)
{
  // No extremal distance from (2, 1) within the segment (0, 0)-(1, 0).
  EXPECT_NO_THROW({
    const Geom2dGcc_Circ2dTanCenGeo s(Geom2dGcc_QCurve(straight({0.0, 0.0}, {1.0, 0.0}), GccEnt_unqualified),
                                      gp_Pnt2d(2.0, 1.0), 1e-9);
    EXPECT_FALSE(s.IsDone());
    EXPECT_EQ(s.NbSolutions(), 0);
    EXPECT_THROW(s.ThisSolution(1), Standard_OutOfRange);
  });
  // A centre on the segment (0, 0)-(2, 0): its only extremum, at distance 0.
  const Geom2dGcc_Circ2dTanCenGeo c(Geom2dGcc_QCurve(straight({0.0, 0.0}, {2.0, 0.0}), GccEnt_unqualified),
                                    gp_Pnt2d(1.0, 0.0), 1e-9);
  ASSERT_TRUE(c.IsDone());
  ASSERT_EQ(c.NbSolutions(), 1);
  // The zero distance is kept as a solution: a circle of radius 0 at the centre itself.
  expectCircle(c.ThisSolution(1), 1.0, 0.0, 0.0, 1e-9);
  // From (1, 1): the foot (1, 0), radius 1.
  const Geom2dGcc_Circ2dTanCenGeo f(Geom2dGcc_QCurve(straight({0.0, 0.0}, {2.0, 0.0}), GccEnt_enclosed),
                                    gp_Pnt2d(1.0, 1.0), 1e-9);
  // The centre (1, 1) is on the left of the segment directed along +x, so the enclosed qualifier
  // keeps the solution.
  ASSERT_EQ(f.NbSolutions(), 1);
  double   ps, pa;
  gp_Pnt2d p;
  f.Tangency1(1, ps, pa, p);
  // The foot (1, 0) is halfway from (0, 0) to (2, 0), hence 0.5. Seen from the centre it is
  // straight down, hence the angle 3 pi/2 on the solution.
  EXPECT_NEAR(pa, 0.5, 1e-9);
  EXPECT_NEAR(ps, 3.0 * M_PI / 2.0, 1e-9);
}

TEST(Geom2dGcc_Circ2dTanCen, LinesAndCircles)
{
  // The centre is on the left of the line, yet Outside still yields the circle, with the distance
  // 2 as radius, and the qualifier reported is noqualifier.
  const Geom2dGcc_Circ2dTanCen l(Geom2dGcc::Outside(line({0.0, 0.0}, {1.0, 0.0})), pnt(3.0, 2.0), 1e-9);
  ASSERT_EQ(l.NbSolutions(), 1);
  expectCircle(l.ThisSolution(1), 3.0, 2.0, 2.0, 1e-12);
  GccEnt_Position q;
  l.WhichQualifier(1, q);
  EXPECT_EQ(q, GccEnt_noqualifier);
  // The centre is that of the argument, so every point of the circle is at distance 2 and the
  // solution coincides with the argument. No single point of tangency exists, and Tangency1 raises
  // although the solver is done.
  const Geom2dGcc_Circ2dTanCen c(Geom2dGcc::Unqualified(circle(1.0, 1.0, 2.0)), pnt(1.0, 1.0), 1e-9);
  ASSERT_TRUE(c.IsDone());
  ASSERT_GE(c.NbSolutions(), 1);
  EXPECT_TRUE(c.IsTheSame1(1));
  double   ps, pa;
  gp_Pnt2d p;
  EXPECT_THROW(c.Tangency1(1, ps, pa, p), StdFail_NotDone);
  // Solutions are numbered from 1, so index 0 is out of range even after a successful solve.
  EXPECT_THROW(c.ThisSolution(0), Standard_OutOfRange);
}
