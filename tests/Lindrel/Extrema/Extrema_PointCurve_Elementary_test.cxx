// Closed-form extrema between a point and a line, circle, ellipse, hyperbola
// or parabola, in space and in the plane.  Expected values are worked out
// by hand from the parametrisations of the curves.

#include <Extrema_ExtPElC.hxx>
#include <Extrema_ExtPElC2d.hxx>
#include <StdFail_NotDone.hxx>
#include <Standard_OutOfRange.hxx>
#include <gp_Ax2.hxx>
#include <gp_Ax22d.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{

const gp_Ax2   THE_XOY(gp_Pnt(0.0, 0.0, 0.0), gp_Dir(0.0, 0.0, 1.0), gp_Dir(1.0, 0.0, 0.0));
const gp_Ax22d THE_XY2D(gp_Pnt2d(0.0, 0.0), gp_Dir2d(1.0, 0.0), gp_Dir2d(0.0, 1.0));

struct Found
{
  Standard_Real    U;
  Standard_Real    SqDist;
  Standard_Boolean IsMin;
};

// The extrema sorted by parameter, each checked for consistency: the point
// is the curve point at the parameter and the squared distance is that of
// the point.
template <class Solver, class Pnt, class Curve>
std::vector<Found> collect(const Solver& theSolver, const Pnt& P, const Curve& C)
{
  std::vector<Found> aRes;
  EXPECT_TRUE(theSolver.IsDone());
  if (!theSolver.IsDone())
    return aRes;
  for (Standard_Integer i = 1; i <= theSolver.NbExt(); ++i)
  {
    const Standard_Real U = theSolver.Point(i).Parameter();
    EXPECT_LT(theSolver.Point(i).Value().Distance(ElCLib::Value(U, C)), 1.0e-9);
    EXPECT_NEAR(theSolver.SquareDistance(i), P.SquareDistance(theSolver.Point(i).Value()), 1.0e-9);
    aRes.push_back({U, theSolver.SquareDistance(i), theSolver.IsMin(i)});
  }
  std::sort(aRes.begin(), aRes.end(), [](const Found& a, const Found& b) { return a.U < b.U; });
  return aRes;
}

void expectFound(const std::vector<Found>& theGot, const std::vector<Found>& theExpected)
{
  ASSERT_EQ(theGot.size(), theExpected.size());
  for (std::size_t i = 0; i < theGot.size(); ++i)
  {
    EXPECT_NEAR(theGot[i].U, theExpected[i].U, 1.0e-8) << "extremum " << i;
    EXPECT_NEAR(theGot[i].SqDist, theExpected[i].SqDist, 1.0e-8) << "extremum " << i;
    EXPECT_EQ(theGot[i].IsMin, theExpected[i].IsMin) << "extremum " << i;
  }
}

} // namespace

TEST(Extrema_ExtPElC, LineRangeIsWidenedByTolInBothDimensions)
{
  const Standard_Real Tol = 1.0e-7;
  const gp_Lin        aLine(gp_Pnt(1.0, 0.0, 0.0), gp_Dir(1.0, 0.0, 0.0));
  // The foot is at U = 2 + Tol exactly: on the widened range.
  Extrema_ExtPElC anExt(gp_Pnt(3.0 + Tol, 4.0, 0.0), aLine, Tol, 0.0, 2.0);
  ASSERT_TRUE(anExt.IsDone());
  ASSERT_EQ(anExt.NbExt(), 1);
  EXPECT_NEAR(anExt.Point(1).Parameter(), 2.0 + Tol, 1.0e-15);
  EXPECT_NEAR(anExt.SquareDistance(1), 16.0, 1.0e-12);
  EXPECT_TRUE(anExt.IsMin(1));

  // Slightly beyond: the space solver is not done, the plane one is done
  // with nothing.
  anExt.Perform(gp_Pnt(3.0 + 3.0 * Tol, 4.0, 0.0), aLine, Tol, 0.0, 2.0);
  EXPECT_FALSE(anExt.IsDone());
  EXPECT_THROW(anExt.NbExt(), StdFail_NotDone);
  EXPECT_THROW(anExt.Point(1), StdFail_NotDone);

  const gp_Lin2d    aLine2d(gp_Pnt2d(1.0, 0.0), gp_Dir2d(1.0, 0.0));
  Extrema_ExtPElC2d anExt2d(gp_Pnt2d(3.0 + 3.0 * Tol, 4.0), aLine2d, Tol, 0.0, 2.0);
  ASSERT_TRUE(anExt2d.IsDone());
  EXPECT_EQ(anExt2d.NbExt(), 0);
  EXPECT_THROW(anExt2d.Point(1), Standard_OutOfRange);
}

TEST(Extrema_ExtPElC, AccessorErrors)
{
  const Extrema_ExtPElC aDefault;
  EXPECT_FALSE(aDefault.IsDone());
  EXPECT_THROW(aDefault.NbExt(), StdFail_NotDone);
  EXPECT_THROW(aDefault.SquareDistance(1), StdFail_NotDone);

  const Extrema_ExtPElC anExt(gp_Pnt(3.0, 0.0, 0.0), gp_Circ(THE_XOY, 1.0), 1.0e-7, 0.0, 2.0 * M_PI);
  ASSERT_EQ(anExt.NbExt(), 2);
  for (const Standard_Integer N : {0, 3})
  {
    try
    {
      anExt.IsMin(N);
      ADD_FAILURE() << N;
    }
    catch (const Standard_OutOfRange& anExc)
    {
      EXPECT_STREQ(anExc.GetMessageString(), "");
    }
  }
}

TEST(Extrema_ExtPElC, CircleInSpace)
{
  const Standard_Real R = 2.0;
  const gp_Circ       aCircle(THE_XOY, R);

  // Above the circle point at U = 1, at height 3: the nearest point is that
  // one (9), the opposite point is at (2R)^2 + 9.
  const gp_Pnt    P(R * std::cos(1.0), R * std::sin(1.0), 3.0);
  Extrema_ExtPElC anExt(P, aCircle, 1.0e-7, 0.0, 2.0 * M_PI);
  ASSERT_TRUE(anExt.IsDone());
  ASSERT_EQ(anExt.NbExt(), 2);
  EXPECT_NEAR(anExt.Point(1).Parameter(), 1.0, 1.0e-12);
  EXPECT_NEAR(anExt.SquareDistance(1), 9.0, 1.0e-12);
  EXPECT_TRUE(anExt.IsMin(1));
  EXPECT_NEAR(anExt.Point(2).Parameter(), 1.0 + M_PI, 1.0e-12);
  EXPECT_NEAR(anExt.SquareDistance(2), 16.0 + 9.0, 1.0e-12);
  EXPECT_FALSE(anExt.IsMin(2));

  // The nearest point at angle -pi/2 comes back in [0, 2 pi) as 3 pi / 2.
  anExt.Perform(gp_Pnt(0.0, -5.0, 1.0), aCircle, 1.0e-7, 0.0, 2.0 * M_PI);
  ASSERT_EQ(anExt.NbExt(), 2);
  EXPECT_NEAR(anExt.Point(1).Parameter(), 1.5 * M_PI, 1.0e-12);
  EXPECT_NEAR(anExt.Point(2).Parameter(), 0.5 * M_PI, 1.0e-12);

  // Within Tol / R of Uinf + 2 pi: reported as Uinf.
  anExt.Perform(gp_Pnt(5.0 * std::cos(-1.0e-9), 5.0 * std::sin(-1.0e-9), 0.0), aCircle, 1.0e-7, 0.0,
                2.0 * M_PI);
  ASSERT_EQ(anExt.NbExt(), 2);
  EXPECT_EQ(anExt.Point(1).Parameter(), 0.0);

  // Only the nearest point lies in a quarter range around it.
  anExt.Perform(P, aCircle, 1.0e-7, 0.5, 1.5);
  ASSERT_EQ(anExt.NbExt(), 1);
  EXPECT_TRUE(anExt.IsMin(1));

  // On the axis, or within Tol of it: infinitely many solutions, not done.
  anExt.Perform(gp_Pnt(0.0, 0.0, 7.0), aCircle, 1.0e-7, 0.0, 2.0 * M_PI);
  EXPECT_FALSE(anExt.IsDone());
  anExt.Perform(gp_Pnt(5.0e-8, 0.0, 7.0), aCircle, 1.0e-7, 0.0, 2.0 * M_PI);
  EXPECT_FALSE(anExt.IsDone());
  EXPECT_THROW(anExt.NbExt(), StdFail_NotDone);
}

TEST(Extrema_ExtPElC2d, CircleReportsFarthestFirst)
{
  const gp_Circ2d   aCircle(THE_XY2D, 2.0);
  Extrema_ExtPElC2d anExt(gp_Pnt2d(0.0, 5.0), aCircle, 1.0e-7, 0.0, 2.0 * M_PI);
  ASSERT_TRUE(anExt.IsDone());
  ASSERT_EQ(anExt.NbExt(), 2);
  EXPECT_NEAR(anExt.Point(1).Parameter(), 1.5 * M_PI, 1.0e-12);
  EXPECT_NEAR(anExt.SquareDistance(1), 49.0, 1.0e-12);
  EXPECT_FALSE(anExt.IsMin(1));
  EXPECT_NEAR(anExt.Point(2).Parameter(), 0.5 * M_PI, 1.0e-12);
  EXPECT_NEAR(anExt.SquareDistance(2), 9.0, 1.0e-12);
  EXPECT_TRUE(anExt.IsMin(2));

  anExt.Perform(gp_Pnt2d(5.0e-8, 0.0), aCircle, 1.0e-7, 0.0, 2.0 * M_PI);
  EXPECT_FALSE(anExt.IsDone());
}

TEST(Extrema_ExtPElC, EllipseVerticesFromTheCentre)
{
  // From the centre, 2 b cos U sin U = 0: the four vertices; the ends of the
  // minor axis (distance B) are the minima.
  const Standard_Real A = 3.0, B = 1.0;
  const gp_Elips      anEllipse(THE_XOY, A, B);
  const gp_Elips2d    anEllipse2d(THE_XY2D, A, B);
  const gp_Pnt        P(0.0, 0.0, 2.0); // above the centre: heights add 4
  const gp_Pnt2d      P2d(0.0, 0.0);
  const std::vector<Found> anExpected3d = {{0.0, A * A + 4.0, false},
                                           {0.5 * M_PI, B * B + 4.0, true},
                                           {M_PI, A * A + 4.0, false},
                                           {1.5 * M_PI, B * B + 4.0, true}};
  const std::vector<Found> anExpected2d = {
    {0.0, A * A, false}, {0.5 * M_PI, B * B, true}, {M_PI, A * A, false}, {1.5 * M_PI, B * B, true}};

  // One period; then ranges longer than a period: every extremum once, and
  // never more than four.
  for (const Standard_Real aSup : {2.0 * M_PI, 4.0 * M_PI, 7.0 * M_PI})
  {
    SCOPED_TRACE(aSup);
    const Extrema_ExtPElC anExt(P, anEllipse, 1.0e-7, 0.0, aSup);
    expectFound(collect(anExt, P, anEllipse), anExpected3d);
    const Extrema_ExtPElC2d anExt2d(P2d, anEllipse2d, 1.0e-7, 0.0, aSup);
    expectFound(collect(anExt2d, P2d, anEllipse2d), anExpected2d);
  }
}

TEST(Extrema_ExtPElC, EllipseRootsAtBothEndsOfThePeriodCountOnce)
{
  // On the major axis beyond the vertex: extrema at U = 0 (= 2 pi) and pi.
  const gp_Elips      anEllipse(THE_XOY, 2.0, 1.0);
  const gp_Pnt        P(5.0, 0.0, 0.0);
  const Extrema_ExtPElC anExt(P, anEllipse, 1.0e-7, 0.0, 2.0 * M_PI);
  expectFound(collect(anExt, P, anEllipse), {{0.0, 9.0, true}, {M_PI, 49.0, false}});
}

TEST(Extrema_ExtPElC, EllipseDegenerateCases)
{
  // Equal radii and the point on the axis (space) or at the centre (plane).
  Extrema_ExtPElC anExt(gp_Pnt(0.0, 0.0, 4.0), gp_Elips(THE_XOY, 2.0, 2.0), 1.0e-7, 0.0, 2.0 * M_PI);
  EXPECT_FALSE(anExt.IsDone());
  Extrema_ExtPElC2d anExt2d(gp_Pnt2d(0.0, 0.0), gp_Elips2d(THE_XY2D, 2.0, 2.0), 1.0e-7, 0.0, 2.0 * M_PI);
  EXPECT_FALSE(anExt2d.IsDone());
}

TEST(Extrema_ExtPElC, MinimumFlagNearTheCentreOfCurvature)
{
  // Ellipse A = 2, B = 1: the centre of curvature of the vertex U = 0 is at
  // x = A - B^2 / A = 1.5.  From x = 1.499 the vertex is a local maximum and
  // the minima are at cos U = 2 x / 3, symmetric about the axis.
  {
    const gp_Elips           anEllipse(THE_XOY, 2.0, 1.0);
    const Standard_Real      x = 1.499;
    const gp_Pnt             P(x, 0.0, 0.0);
    const Standard_Real      U = std::acos(2.0 * x / 3.0);
    const Standard_Real      dMin = std::pow(2.0 * std::cos(U) - x, 2) + std::pow(std::sin(U), 2);
    const Extrema_ExtPElC    anExt(P, anEllipse, 1.0e-7, -M_PI, M_PI);
    expectFound(collect(anExt, P, anEllipse), {{-M_PI, (2.0 + x) * (2.0 + x), false},
                                                {-U, dMin, true},
                                                {0.0, (2.0 - x) * (2.0 - x), false},
                                                {U, dMin, true}});
    const gp_Elips2d         anEllipse2d(THE_XY2D, 2.0, 1.0);
    const gp_Pnt2d           P2d(x, 0.0);
    const Extrema_ExtPElC2d  anExt2d(P2d, anEllipse2d, 1.0e-7, -0.5, 0.5);
    expectFound(collect(anExt2d, P2d, anEllipse2d),
                {{-U, dMin, true}, {0.0, (2.0 - x) * (2.0 - x), false}, {U, dMin, true}});
  }
  // Parabola F = 1 (x = U^2 / 4, y = U): the derivative of half the squared
  // distance to (a, 0) is U (U^2 / 4 - (a - 2)).  For a = 2.01 the vertex is
  // a maximum and U = +-0.2 are the minima.
  {
    const gp_Parab     aParab(THE_XOY, 1.0);
    const gp_Pnt       P(2.01, 0.0, 0.0);
    const Standard_Real dMin = std::pow(0.01 - 2.01, 2) + 0.04;
    const Extrema_ExtPElC anExt(P, aParab, 1.0e-7, -10.0, 10.0);
    expectFound(collect(anExt, P, aParab),
                {{-0.2, dMin, true}, {0.0, 2.01 * 2.01, false}, {0.2, dMin, true}});
    const gp_Parab2d   aParab2d(THE_XY2D, 1.0);
    const gp_Pnt2d     P2d(2.01, 0.0);
    const Extrema_ExtPElC2d anExt2d(P2d, aParab2d, 1.0e-7, -10.0, 10.0);
    expectFound(collect(anExt2d, P2d, aParab2d),
                {{-0.2, dMin, true}, {0.0, 2.01 * 2.01, false}, {0.2, dMin, true}});
  }
}

TEST(Extrema_ExtPElC, ParabolaOnItsAxis)
{
  const gp_Parab aParab(THE_XOY, 1.0);
  // a = 10: U = 0 and U^2 = 4 (a - 2) = 32.
  {
    const gp_Pnt          P(10.0, 0.0, 0.0);
    const Standard_Real   U = std::sqrt(32.0);
    const Standard_Real   dMin = std::pow(8.0 - 10.0, 2) + 32.0;
    const Extrema_ExtPElC anExt(P, aParab, 1.0e-7, -100.0, 100.0);
    expectFound(collect(anExt, P, aParab), {{-U, dMin, true}, {0.0, 100.0, false}, {U, dMin, true}});
  }
  // a = 1: the vertex alone; a = 2 (the centre of curvature, a triple
  // root): the vertex is a flat minimum.
  for (const Standard_Real a : {1.0, 2.0})
  {
    const gp_Pnt          P(a, 0.0, 0.0);
    const Extrema_ExtPElC anExt(P, aParab, 1.0e-7, -100.0, 100.0);
    expectFound(collect(anExt, P, aParab), {{0.0, a * a, true}});
  }
  // Roots outside the range are dropped.
  const Extrema_ExtPElC anExt(gp_Pnt(10.0, 0.0, 0.0), aParab, 1.0e-7, -1.0, 100.0);
  EXPECT_EQ(anExt.NbExt(), 2);
}

TEST(Extrema_ExtPElC, Hyperbola)
{
  // A = B = 1 and P = (a, 0): the quartic factors as (v^2 - 1)(v^2 - a v + 1),
  // so v = 1 (the vertex), v = -1 (dropped) and cosh U = a / 2.
  const gp_Hypr   aHypr(THE_XOY, 1.0, 1.0);
  const gp_Hypr2d aHypr2d(THE_XY2D, 1.0, 1.0);
  {
    const Standard_Real a = 10.0;
    const Standard_Real U = std::acosh(a / 2.0);
    // (cosh U - a)^2 + sinh^2 U = 25 + 24
    const std::vector<Found> anExpected = {{-U, 49.0, true}, {0.0, 81.0, false}, {U, 49.0, true}};
    const gp_Pnt             P(a, 0.0, -1.0);
    const Extrema_ExtPElC    anExt(P, aHypr, 1.0e-7, -10.0, 10.0);
    std::vector<Found>       anExpected3d = anExpected;
    for (Found& aF : anExpected3d)
      aF.SqDist += 1.0;
    expectFound(collect(anExt, P, aHypr), anExpected3d);
    const gp_Pnt2d          P2d(a, 0.0);
    const Extrema_ExtPElC2d anExt2d(P2d, aHypr2d, 1.0e-7, -10.0, 10.0);
    expectFound(collect(anExt2d, P2d, aHypr2d), anExpected);
  }
  // From the centre: v^4 = 1, the vertex only.
  {
    const gp_Pnt          P(0.0, 0.0, 0.0);
    const Extrema_ExtPElC anExt(P, aHypr, 1.0e-7, -10.0, 10.0);
    expectFound(collect(anExt, P, aHypr), {{0.0, 1.0, true}});
  }
  // A tolerance larger than the gap between the three points keeps one.
  const Extrema_ExtPElC2d anExt2d(gp_Pnt2d(10.0, 0.0), aHypr2d, 100.0, -10.0, 10.0);
  ASSERT_TRUE(anExt2d.IsDone());
  EXPECT_EQ(anExt2d.NbExt(), 1);
}
