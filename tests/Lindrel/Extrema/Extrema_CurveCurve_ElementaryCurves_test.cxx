// Closed-form extrema between elementary curves, in space and in the plane.
#include <Extrema_ExtElC.hxx>
#include <Extrema_ExtElC2d.hxx>

#include <ElCLib.hxx>
#include <StdFail_InfiniteSolutions.hxx>
#include <StdFail_NotDone.hxx>
#include <Standard_NotImplemented.hxx>
#include <Standard_OutOfRange.hxx>
#include <gp_Ax2.hxx>
#include <gp_Ax22d.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <type_traits>
#include <cmath>
#include <vector>

namespace
{
const double THE_PI = M_PI;

gp_Ax2 frameAt(const gp_Pnt& theO, const gp_Dir& theZ = gp_Dir(0, 0, 1), const gp_Dir& theX = gp_Dir(1, 0, 0))
{
  return gp_Ax2(theO, theZ, theX);
}

// Every pair of a done, non-parallel solver: the points lie on their curves
// at their parameters and the squared distance is theirs.
template <class Solver, class C1, class C2>
void expectConsistentPairs(const Solver& theExt, const C1& theC1, const C2& theC2)
{
  for (int i = 1; i <= theExt.NbExt(); ++i)
  {
    typename std::conditional<std::is_same<C1, gp_Lin>::value || std::is_same<C1, gp_Circ>::value,
                              Extrema_POnCurv, Extrema_POnCurv2d>::type aP1,
      aP2;
    theExt.Points(i, aP1, aP2);
    EXPECT_LT(ElCLib::Value(aP1.Parameter(), theC1).Distance(aP1.Value()), 1e-9) << "pair " << i;
    EXPECT_LT(ElCLib::Value(aP2.Parameter(), theC2).Distance(aP2.Value()), 1e-9) << "pair " << i;
    EXPECT_NEAR(theExt.SquareDistance(i), aP1.Value().SquareDistance(aP2.Value()), 1e-9) << "pair " << i;
  }
}
} // namespace

//=============================================================================
// Space: line / line
//=============================================================================

TEST(Extrema_CurveCurve_ExtElC, SkewLinesGiveTheCommonPerpendicular)
{
  const gp_Lin   aL1(gp_Pnt(1, 2, 3), gp_Dir(1, 1, 0));
  const gp_Lin   aL2(gp_Pnt(-2, 0, 1), gp_Dir(0, 1, 2));
  Extrema_ExtElC anExt(aL1, aL2, 1e-12);
  ASSERT_TRUE(anExt.IsDone());
  ASSERT_FALSE(anExt.IsParallel());
  ASSERT_EQ(anExt.NbExt(), 1);
  Extrema_POnCurv aP1, aP2;
  anExt.Points(1, aP1, aP2);
  const gp_Vec aSeg(aP1.Value(), aP2.Value());
  EXPECT_NEAR(aSeg.Dot(gp_Vec(aL1.Direction())), 0.0, 1e-12);
  EXPECT_NEAR(aSeg.Dot(gp_Vec(aL2.Direction())), 0.0, 1e-12);
  // Distance of skew lines: |W . (D1 x D2)| / |D1 x D2|.
  const gp_Vec aN = gp_Vec(aL1.Direction()).Crossed(gp_Vec(aL2.Direction()));
  const double aD = std::fabs(gp_Vec(aL1.Location(), aL2.Location()).Dot(aN)) / aN.Magnitude();
  EXPECT_NEAR(anExt.SquareDistance(1), aD * aD, 1e-12);
  expectConsistentPairs(anExt, aL1, aL2);
}

TEST(Extrema_CurveCurve_ExtElC, CrossingLinesMeet)
{
  const gp_Lin   aL1(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0));
  const gp_Lin   aL2(gp_Pnt(5, -3, 0), gp_Dir(0, 1, 0));
  Extrema_ExtElC anExt(aL1, aL2, 1e-12);
  ASSERT_EQ(anExt.NbExt(), 1);
  Extrema_POnCurv aP1, aP2;
  anExt.Points(1, aP1, aP2);
  EXPECT_NEAR(anExt.SquareDistance(1), 0.0, 1e-24);
  EXPECT_NEAR(aP1.Parameter(), 5.0, 1e-12);
  EXPECT_NEAR(aP2.Parameter(), 3.0, 1e-12);
}

TEST(Extrema_CurveCurve_ExtElC, ParallelLinesGiveTheConstantDistance)
{
  // The distance from the first line's location (0, 0, 0) to the second line.
  const gp_Pnt aO2(4, 3, 0);
  const gp_Dir aDirs[] = {gp_Dir(1, 0, 0), gp_Dir(-1, 0, 0), gp_Dir(1, 1e-13, 0)};
  for (const gp_Dir& aD2 : aDirs)
  {
    Extrema_ExtElC anExt(gp_Lin(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0)), gp_Lin(aO2, aD2), 1e-12);
    ASSERT_TRUE(anExt.IsDone());
    ASSERT_TRUE(anExt.IsParallel());
    EXPECT_NEAR(anExt.SquareDistance(1), 9.0, 1e-9);
    EXPECT_NEAR(anExt.SquareDistance(2), 9.0, 1e-9);
    EXPECT_THROW(anExt.NbExt(), StdFail_InfiniteSolutions);
    EXPECT_THROW(anExt.SquareDistance(3), Standard_OutOfRange);
    EXPECT_THROW(anExt.SquareDistance(0), Standard_OutOfRange);
    Extrema_POnCurv aP1, aP2;
    EXPECT_THROW(anExt.Points(1, aP1, aP2), StdFail_InfiniteSolutions);
    EXPECT_THROW(anExt.Points(0, aP1, aP2), Standard_OutOfRange);
  }
}

TEST(Extrema_CurveCurve_ExtElC, NotDoneRaisesOnEveryResult)
{
  const Extrema_ExtElC anExt;
  EXPECT_FALSE(anExt.IsDone());
  EXPECT_THROW(anExt.IsParallel(), StdFail_NotDone);
  EXPECT_THROW(anExt.NbExt(), StdFail_NotDone);
  EXPECT_THROW(anExt.SquareDistance(1), StdFail_NotDone);
  Extrema_POnCurv aP1, aP2;
  EXPECT_THROW(anExt.Points(1, aP1, aP2), StdFail_NotDone);
}

//=============================================================================
// Space: line / conic
//=============================================================================

TEST(Extrema_CurveCurve_ExtElC, LineOnACircleAxisIsParallel)
{
  const gp_Circ  aC(frameAt(gp_Pnt(1, 2, 3), gp_Dir(1, 1, 1)), 2.5);
  Extrema_ExtElC anExt(gp_Lin(gp_Pnt(1, 2, 3).Translated(gp_Vec(-2, -2, -2)), gp_Dir(1, 1, 1)), aC, 1e-12);
  ASSERT_TRUE(anExt.IsDone());
  ASSERT_TRUE(anExt.IsParallel());
  EXPECT_NEAR(anExt.SquareDistance(1), 6.25, 1e-12);
  EXPECT_NEAR(anExt.SquareDistance(2), 6.25, 1e-12);
}

TEST(Extrema_CurveCurve_ExtElC, LineInTheCirclePlaneGivesFourPairsInOrder)
{
  // Unit circle, line y = 0.5: the squared distance (sin u - 0.5)^2 is
  // extremal at pi/6 and 5 pi/6 (crossings), pi/2 (0.25) and 3 pi/2 (2.25).
  const gp_Circ  aC(frameAt(gp_Pnt(0, 0, 0)), 1.0);
  const gp_Lin   aL(gp_Pnt(-3, 0.5, 0), gp_Dir(1, 0, 0));
  Extrema_ExtElC anExt(aL, aC, 1e-12);
  ASSERT_TRUE(anExt.IsDone());
  ASSERT_EQ(anExt.NbExt(), 4);
  const double aU[4] = {THE_PI / 6, THE_PI / 2, 5 * THE_PI / 6, 3 * THE_PI / 2};
  const double aD[4] = {0.0, 0.25, 0.0, 2.25};
  for (int i = 1; i <= 4; ++i)
  {
    Extrema_POnCurv aP1, aP2;
    anExt.Points(i, aP1, aP2);
    EXPECT_NEAR(aP2.Parameter(), aU[i - 1], 1e-7) << i;
    EXPECT_NEAR(anExt.SquareDistance(i), aD[i - 1], 1e-12) << i;
  }
  expectConsistentPairs(anExt, aL, aC);
}

TEST(Extrema_CurveCurve_ExtElC, LineAndEllipse)
{
  // Ellipse A = 3, B = 1; line x = 1 along Z.  Squared distance
  // (3 cos u - 1)^2 + sin^2 u, stationary where sin u (6 - 16 cos u) = 0.
  const gp_Elips anE(frameAt(gp_Pnt(0, 0, 0)), 3.0, 1.0);
  const gp_Lin   aL(gp_Pnt(1, 0, -4), gp_Dir(0, 0, 1));
  Extrema_ExtElC anExt(aL, anE);
  ASSERT_TRUE(anExt.IsDone());
  ASSERT_EQ(anExt.NbExt(), 4);
  const double a    = std::acos(0.375);
  const double aU[] = {0.0, a, THE_PI, 2 * THE_PI - a};
  const double aD[] = {4.0, 0.875, 16.0, 0.875};
  for (int i = 1; i <= 4; ++i)
  {
    Extrema_POnCurv aP1, aP2;
    anExt.Points(i, aP1, aP2);
    EXPECT_NEAR(aP2.Parameter(), aU[i - 1], 1e-7) << i;
    EXPECT_NEAR(anExt.SquareDistance(i), aD[i - 1], 1e-10) << i;
  }
  expectConsistentPairs(anExt, aL, anE);
}

TEST(Extrema_CurveCurve_ExtElC, LineAndHyperbolaSkipNonPositiveRoots)
{
  // Hyperbola A = 2, B = 1 and the line x = 5 of its plane: |2 cosh u - 5|
  // is extremal at u = 0 (squared distance 9) and crosses at cosh u = 2.5.
  const gp_Hypr  aH(frameAt(gp_Pnt(0, 0, 0)), 2.0, 1.0);
  const gp_Lin   aL(gp_Pnt(5, 0, 0), gp_Dir(0, 1, 0));
  Extrema_ExtElC anExt(aL, aH);
  ASSERT_TRUE(anExt.IsDone());
  ASSERT_EQ(anExt.NbExt(), 3);
  std::vector<double> aU;
  for (int i = 1; i <= 3; ++i)
  {
    Extrema_POnCurv aP1, aP2;
    anExt.Points(i, aP1, aP2);
    aU.push_back(aP2.Parameter());
    EXPECT_NEAR(anExt.SquareDistance(i), std::fabs(aP2.Parameter()) < 1e-6 ? 9.0 : 0.0, 1e-9);
  }
  std::sort(aU.begin(), aU.end());
  EXPECT_NEAR(aU[0], -std::acosh(2.5), 1e-8);
  EXPECT_NEAR(aU[1], 0.0, 1e-8);
  EXPECT_NEAR(aU[2], std::acosh(2.5), 1e-8);
  expectConsistentPairs(anExt, aL, aH);
}

TEST(Extrema_CurveCurve_ExtElC, LineAndParabola)
{
  // Parabola of focal length 1 (points (y^2/4, y)); line x = 3 along Z.
  // Squared distance (y^2/4 - 3)^2 + y^2: stationary at y = 0 (9) and
  // y = +-2 (8).
  const gp_Parab aP(frameAt(gp_Pnt(0, 0, 0)), 1.0);
  const gp_Lin   aL(gp_Pnt(3, 0, 7), gp_Dir(0, 0, 1));
  Extrema_ExtElC anExt(aL, aP);
  ASSERT_TRUE(anExt.IsDone());
  ASSERT_EQ(anExt.NbExt(), 3);
  for (int i = 1; i <= 3; ++i)
  {
    Extrema_POnCurv aP1, aP2;
    anExt.Points(i, aP1, aP2);
    const double y = aP2.Parameter();
    EXPECT_TRUE(std::fabs(y) < 1e-9 || std::fabs(std::fabs(y) - 2.0) < 1e-9) << y;
    EXPECT_NEAR(anExt.SquareDistance(i), std::fabs(y) < 1e-6 ? 9.0 : 8.0, 1e-9);
  }
  expectConsistentPairs(anExt, aL, aP);
}

//=============================================================================
// Space: circle / circle
//=============================================================================

TEST(Extrema_CurveCurve_ExtElC, CoplanarCirclesApart)
{
  const gp_Circ  aC1(frameAt(gp_Pnt(0, 0, 0)), 3.0);
  const gp_Circ  aC2(frameAt(gp_Pnt(10, 0, 0)), 2.0);
  Extrema_ExtElC anExt(aC1, aC2);
  ASSERT_TRUE(anExt.IsDone());
  ASSERT_EQ(anExt.NbExt(), 4);
  const double aD[4] = {121, 225, 25, 81};
  for (int i = 1; i <= 4; ++i)
    EXPECT_NEAR(anExt.SquareDistance(i), aD[i - 1], 1e-9) << i;
  expectConsistentPairs(anExt, aC1, aC2);

  // Radii exchanged: the second circle is the big one, the pairs still
  // list the point of the first circle first.
  const gp_Circ  aS1(frameAt(gp_Pnt(0, 0, 0)), 2.0);
  const gp_Circ  aB2(frameAt(gp_Pnt(10, 0, 0)), 3.0);
  Extrema_ExtElC anInv(aS1, aB2);
  ASSERT_EQ(anInv.NbExt(), 4);
  for (int i = 1; i <= 4; ++i)
  {
    EXPECT_NEAR(anInv.SquareDistance(i), aD[i - 1], 1e-9) << i;
    Extrema_POnCurv aP1, aP2;
    anInv.Points(i, aP1, aP2);
    EXPECT_NEAR(aP1.Value().Distance(gp_Pnt(0, 0, 0)), 2.0, 1e-12);
    EXPECT_NEAR(aP2.Value().Distance(gp_Pnt(10, 0, 0)), 3.0, 1e-12);
  }
  expectConsistentPairs(anInv, aS1, aB2);
}

TEST(Extrema_CurveCurve_ExtElC, CoplanarCirclesCrossingTouchingAndInside)
{
  struct Case
  {
    double R1, X2, R2;
    int    NbExt;
  };
  // Crossing (centre distance 4 < 3 + 2), touching outside (5), a gap of
  // 5e-8 (within the tolerance: one touching pair, not two), inside.
  const Case aCases[] = {{3, 4, 2, 6}, {3, 5, 2, 5}, {3, 5 + 5e-8, 2, 5}, {5, 1, 1, 4}};
  for (const Case& aCase : aCases)
  {
    const gp_Circ  aC1(frameAt(gp_Pnt(0, 0, 0)), aCase.R1);
    const gp_Circ  aC2(frameAt(gp_Pnt(aCase.X2, 0, 0)), aCase.R2);
    Extrema_ExtElC anExt(aC1, aC2);
    ASSERT_TRUE(anExt.IsDone());
    ASSERT_EQ(anExt.NbExt(), aCase.NbExt) << aCase.X2;
    for (int i = 5; i <= anExt.NbExt(); ++i)
    {
      Extrema_POnCurv aP1, aP2;
      anExt.Points(i, aP1, aP2);
      EXPECT_EQ(anExt.SquareDistance(i), 0.0);
      // A common point of both circles (within the touching tolerance).
      EXPECT_NEAR(aP1.Value().Distance(aC1.Location()), aCase.R1, 1e-7);
      EXPECT_NEAR(aP1.Value().Distance(aC2.Location()), aCase.R2, 1e-7);
    }
    if (aCase.NbExt == 6)
    {
      // x = (R1^2 - R2^2 + d^2) / 2d, y = +-sqrt(R1^2 - x^2).
      Extrema_POnCurv aP1, aP2, aQ1, aQ2;
      anExt.Points(5, aP1, aP2);
      anExt.Points(6, aQ1, aQ2);
      const double x = (9.0 - 4.0 + 16.0) / 8.0, y = std::sqrt(9.0 - x * x);
      EXPECT_NEAR(aP1.Value().X(), x, 1e-12);
      EXPECT_NEAR(aQ1.Value().X(), x, 1e-12);
      EXPECT_NEAR(std::fabs(aP1.Value().Y()), y, 1e-12);
      EXPECT_NEAR(aP1.Value().Y(), -aQ1.Value().Y(), 1e-12);
    }
  }
}

TEST(Extrema_CurveCurve_ExtElC, ConcentricAndNonCoplanarCircles)
{
  Extrema_ExtElC aConcentric(gp_Circ(frameAt(gp_Pnt(1, 1, 1)), 2.0), gp_Circ(frameAt(gp_Pnt(1, 1, 1)), 3.0));
  ASSERT_TRUE(aConcentric.IsDone());
  ASSERT_TRUE(aConcentric.IsParallel());
  EXPECT_NEAR(aConcentric.SquareDistance(1), 1.0, 1e-12);
  EXPECT_NEAR(aConcentric.SquareDistance(2), 25.0, 1e-12);

  // Parallel planes 1e-7 apart, and a tilted plane: not done.
  Extrema_ExtElC aShifted(gp_Circ(frameAt(gp_Pnt(0, 0, 0)), 2.0), gp_Circ(frameAt(gp_Pnt(5, 0, 1e-7)), 1.0));
  EXPECT_FALSE(aShifted.IsDone());
  Extrema_ExtElC aTilted(gp_Circ(frameAt(gp_Pnt(0, 0, 0)), 2.0),
                         gp_Circ(frameAt(gp_Pnt(5, 0, 0), gp_Dir(0, 1, 1), gp_Dir(1, 0, 0)), 1.0));
  EXPECT_FALSE(aTilted.IsDone());
  EXPECT_THROW(aTilted.NbExt(), StdFail_NotDone);

  // Equal radii: the first circle counts as the big one.
  Extrema_ExtElC anEqual(gp_Circ(frameAt(gp_Pnt(0, 0, 0)), 1.0), gp_Circ(frameAt(gp_Pnt(4, 0, 0)), 1.0));
  ASSERT_EQ(anEqual.NbExt(), 4);
  Extrema_POnCurv aP1, aP2;
  anEqual.Points(1, aP1, aP2);
  EXPECT_NEAR(aP1.Value().X(), -1.0, 1e-12); // Pb - Rb d on the first circle
  EXPECT_NEAR(aP2.Value().X(), 3.0, 1e-12);
}

TEST(Extrema_CurveCurve_ExtElC, PairsWithoutClosedFormAreNotImplemented)
{
  const gp_Circ  aC(frameAt(gp_Pnt(0, 0, 0)), 1.0);
  const gp_Elips anE(frameAt(gp_Pnt(0, 0, 0)), 2.0, 1.0);
  const gp_Hypr  aH(frameAt(gp_Pnt(0, 0, 0)), 2.0, 1.0);
  const gp_Parab aP(frameAt(gp_Pnt(0, 0, 0)), 1.0);
  EXPECT_THROW(Extrema_ExtElC(aC, anE), Standard_NotImplemented);
  EXPECT_THROW(Extrema_ExtElC(aC, aP), Standard_NotImplemented);
  EXPECT_THROW(Extrema_ExtElC(anE, aH), Standard_NotImplemented);
  EXPECT_THROW(Extrema_ExtElC(aP, aP), Standard_NotImplemented);
}

//=============================================================================
// Plane
//=============================================================================

namespace
{
gp_Ax22d frame2d(const gp_Pnt2d& theO)
{
  return gp_Ax22d(theO, gp_Dir2d(1, 0), gp_Dir2d(0, 1));
}
} // namespace

TEST(Extrema_CurveCurve_ExtElC2d, Lines)
{
  Extrema_ExtElC2d aCrossing(gp_Lin2d(gp_Pnt2d(0, 0), gp_Dir2d(1, 0)), gp_Lin2d(gp_Pnt2d(1, 1), gp_Dir2d(1, 1)),
                             1e-12);
  ASSERT_TRUE(aCrossing.IsDone());
  EXPECT_FALSE(aCrossing.IsParallel());
  EXPECT_EQ(aCrossing.NbExt(), 0);
  // No pair: no distance to read, not an unset value.
  EXPECT_THROW(aCrossing.SquareDistance(1), Standard_OutOfRange);

  Extrema_ExtElC2d aParallel(gp_Lin2d(gp_Pnt2d(0, 0), gp_Dir2d(1, 0)),
                             gp_Lin2d(gp_Pnt2d(7, 3), gp_Dir2d(-1, 0)), 1e-12);
  ASSERT_TRUE(aParallel.IsParallel());
  EXPECT_NEAR(aParallel.SquareDistance(1), 9.0, 1e-12);
  EXPECT_THROW(aParallel.SquareDistance(2), StdFail_InfiniteSolutions);
  EXPECT_THROW(aParallel.NbExt(), StdFail_InfiniteSolutions);
  EXPECT_THROW(aParallel.SquareDistance(0), Standard_OutOfRange);

  const Extrema_ExtElC2d aNone;
  EXPECT_THROW(aNone.SquareDistance(1), StdFail_NotDone);
  EXPECT_THROW(aNone.IsParallel(), StdFail_NotDone);
}

TEST(Extrema_CurveCurve_ExtElC2d, LineAndCircleGiveTheTangentParallelPoints)
{
  const gp_Circ2d  aC(frame2d(gp_Pnt2d(0, 0)), 1.0);
  const gp_Lin2d   aL(gp_Pnt2d(0, 0), gp_Dir2d(1, 0));
  Extrema_ExtElC2d anExt(aL, aC, 1e-12);
  ASSERT_EQ(anExt.NbExt(), 2);
  const double aU[2] = {THE_PI / 2, 3 * THE_PI / 2};
  for (int i = 1; i <= 2; ++i)
  {
    Extrema_POnCurv2d aP1, aP2;
    anExt.Points(i, aP1, aP2);
    EXPECT_NEAR(aP1.Parameter(), 0.0, 1e-12);
    EXPECT_NEAR(aP1.Value().Distance(gp_Pnt2d(0, 0)), 0.0, 1e-12);
    EXPECT_NEAR(aP2.Parameter(), aU[i - 1], 1e-12);
    EXPECT_NEAR(anExt.SquareDistance(i), 1.0, 1e-12);
  }

  // A crossing line still gives only the two tangent-parallel points.
  const gp_Lin2d   aCross(gp_Pnt2d(0, 0.3), gp_Dir2d(1, 1));
  Extrema_ExtElC2d aCrossExt(aCross, aC, 1e-12);
  ASSERT_EQ(aCrossExt.NbExt(), 2);
  for (int i = 1; i <= 2; ++i)
  {
    Extrema_POnCurv2d aP1, aP2;
    aCrossExt.Points(i, aP1, aP2);
    // The tangent (-sin u, cos u) is parallel to (1, 1).
    EXPECT_NEAR(-std::sin(aP2.Parameter()) - std::cos(aP2.Parameter()), 0.0, 1e-12);
    EXPECT_GT(aCrossExt.SquareDistance(i), 1e-3);
  }
  expectConsistentPairs(aCrossExt, aCross, aC);
}

TEST(Extrema_CurveCurve_ExtElC2d, LineAndConics)
{
  // Ellipse A = 2, B = 1: the tangent (-2 sin u, cos u) parallel to (1, 1).
  const gp_Elips2d anE(frame2d(gp_Pnt2d(0, 0)), 2.0, 1.0);
  const gp_Lin2d   aL(gp_Pnt2d(3, 0), gp_Dir2d(1, 1));
  Extrema_ExtElC2d anExtE(aL, anE);
  ASSERT_EQ(anExtE.NbExt(), 2);
  for (int i = 1; i <= 2; ++i)
  {
    Extrema_POnCurv2d aP1, aP2;
    anExtE.Points(i, aP1, aP2);
    EXPECT_NEAR(-2 * std::sin(aP2.Parameter()) - std::cos(aP2.Parameter()), 0.0, 1e-12);
  }
  expectConsistentPairs(anExtE, aL, anE);

  // Hyperbola A = B = 1: the tangent (sinh u, cosh u) is parallel to
  // (0.5, 1) at tanh u = 0.5, u = ln sqrt 3.
  const gp_Hypr2d  aH(frame2d(gp_Pnt2d(0, 0)), 1.0, 1.0);
  const gp_Lin2d   aLH(gp_Pnt2d(0, 5), gp_Dir2d(0.5, 1));
  Extrema_ExtElC2d anExtH(aLH, aH);
  ASSERT_TRUE(anExtH.IsDone());
  ASSERT_EQ(anExtH.NbExt(), 1);
  Extrema_POnCurv2d aP1, aP2;
  anExtH.Points(1, aP1, aP2);
  EXPECT_NEAR(aP2.Parameter(), std::log(std::sqrt(3.0)), 1e-12);
  expectConsistentPairs(anExtH, aLH, aH);

  // No tangent of the branch is parallel to a line steeper than the
  // asymptotes: done without extremum (the vertex is not one).
  Extrema_ExtElC2d aSteep(gp_Lin2d(gp_Pnt2d(0, 5), gp_Dir2d(1, 0.5)), aH);
  ASSERT_TRUE(aSteep.IsDone());
  EXPECT_EQ(aSteep.NbExt(), 0);

  // Parabola of focal length 1 (p = 2): tangent (y / 2, 1) parallel to
  // (1, 1) at y = 2; a line along the axis has no such point.
  const gp_Parab2d aP(gp_Ax22d(gp_Pnt2d(0, 0), gp_Dir2d(1, 0), gp_Dir2d(0, 1)), 1.0);
  Extrema_ExtElC2d anExtP(gp_Lin2d(gp_Pnt2d(0, 4), gp_Dir2d(1, 1)), aP);
  ASSERT_EQ(anExtP.NbExt(), 1);
  anExtP.Points(1, aP1, aP2);
  EXPECT_NEAR(aP2.Parameter(), 2.0, 1e-12);
  Extrema_ExtElC2d anAlongAxis(gp_Lin2d(gp_Pnt2d(0, 4), gp_Dir2d(1, 0)), aP);
  EXPECT_FALSE(anAlongAxis.IsDone());
}

TEST(Extrema_CurveCurve_ExtElC2d, Circles)
{
  Extrema_ExtElC2d aConcentric(gp_Circ2d(frame2d(gp_Pnt2d(1, 1)), 2.0), gp_Circ2d(frame2d(gp_Pnt2d(1, 1)), 5.0));
  ASSERT_TRUE(aConcentric.IsParallel());
  EXPECT_NEAR(aConcentric.SquareDistance(1), 9.0, 1e-12);

  // Crossing circles: the four points on the line of centres only.
  const gp_Circ2d  aC1(frame2d(gp_Pnt2d(0, 0)), 3.0);
  const gp_Circ2d  aC2(frame2d(gp_Pnt2d(4, 0)), 2.0);
  Extrema_ExtElC2d anExt(aC1, aC2);
  ASSERT_EQ(anExt.NbExt(), 4);
  // (Q1+, Q2+), (Q1+, Q2-), (Q1-, Q2+), (Q1-, Q2-) with Q1+- = (+-3, 0),
  // Q2+- = (4 +- 2, 0).
  const double aD[4] = {9, 1, 81, 25};
  for (int i = 1; i <= 4; ++i)
    EXPECT_NEAR(anExt.SquareDistance(i), aD[i - 1], 1e-12) << i;
  expectConsistentPairs(anExt, aC1, aC2);
}

TEST(Extrema_CurveCurve_ExtElC2d, CircleAndEllipseSharingTheirCentre)
{
  // The centre sees the four vertices of the ellipse; each vertex sees the
  // nearest and the farthest point of the circle.
  const gp_Circ2d  aC(frame2d(gp_Pnt2d(0, 0)), 1.5);
  const gp_Elips2d anE(frame2d(gp_Pnt2d(0, 0)), 2.0, 1.0);
  Extrema_ExtElC2d anExt(aC, anE);
  ASSERT_TRUE(anExt.IsDone());
  ASSERT_EQ(anExt.NbExt(), 8);
  std::vector<double> aD;
  for (int i = 1; i <= 8; ++i)
    aD.push_back(anExt.SquareDistance(i));
  std::sort(aD.begin(), aD.end());
  const double anExpected[8] = {0.25, 0.25, 0.25, 0.25, 6.25, 6.25, 12.25, 12.25};
  for (int i = 0; i < 8; ++i)
    EXPECT_NEAR(aD[i], anExpected[i], 1e-9) << i;
  expectConsistentPairs(anExt, aC, anE);

  // Circle of radius 1 centred at (6, 0) and the parabola x = y^2 / 4: the
  // centre sees the parabola points y = 0 and y = +-4 ((y^2/4 - 6)^2 + y^2
  // is stationary there), at distances 6 and sqrt(20); each gives the
  // nearest and the farthest point of the circle.
  const gp_Parab2d aP(frame2d(gp_Pnt2d(0, 0)), 1.0);
  const gp_Circ2d  aFar(frame2d(gp_Pnt2d(6, 0)), 1.0);
  Extrema_ExtElC2d anExtP(aFar, aP);
  ASSERT_TRUE(anExtP.IsDone());
  ASSERT_EQ(anExtP.NbExt(), 6);
  aD.clear();
  for (int i = 1; i <= 6; ++i)
    aD.push_back(anExtP.SquareDistance(i));
  std::sort(aD.begin(), aD.end());
  const double r = std::sqrt(20.0);
  const double anExpectedP[6] = {(r - 1) * (r - 1), (r - 1) * (r - 1), 25,
                                 (r + 1) * (r + 1), (r + 1) * (r + 1), 49};
  for (int i = 0; i < 6; ++i)
    EXPECT_NEAR(aD[i], anExpectedP[i], 1e-9) << i;
  expectConsistentPairs(anExtP, aFar, aP);
}

TEST(Extrema_CurveCurve_ExtElC2d, PairsWithoutClosedFormAreNotImplemented)
{
  const gp_Elips2d anE(frame2d(gp_Pnt2d(0, 0)), 2.0, 1.0);
  const gp_Hypr2d  aH(frame2d(gp_Pnt2d(0, 0)), 2.0, 1.0);
  const gp_Parab2d aP(frame2d(gp_Pnt2d(0, 0)), 1.0);
  EXPECT_THROW(Extrema_ExtElC2d(anE, anE), Standard_NotImplemented);
  EXPECT_THROW(Extrema_ExtElC2d(aH, aP), Standard_NotImplemented);
  EXPECT_THROW(Extrema_ExtElC2d(aP, aP), Standard_NotImplemented);
}
