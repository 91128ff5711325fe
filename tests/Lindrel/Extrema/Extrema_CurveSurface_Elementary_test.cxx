// Closed-form extrema between lines, circles and hyperbolas and planes,
// cylinders and spheres.
#include <Extrema_ExtElCS.hxx>

#include <ElCLib.hxx>
#include <ElSLib.hxx>
#include <StdFail_InfiniteSolutions.hxx>
#include <Standard_NotImplemented.hxx>
#include <Standard_OutOfRange.hxx>
#include <gp_Ax2.hxx>
#include <gp_Ax3.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace
{
const double THE_PI = M_PI;

// Every result: the curve point lies on the curve at its parameter, the
// surface point on the surface at its parameters, and the squared distance
// is that between the two.
template <class Curve, class Surface>
void expectConsistent(const Extrema_ExtElCS& theExt, const Curve& theC, const Surface& theS)
{
  for (int i = 1; i <= theExt.NbExt(); ++i)
  {
    Extrema_POnCurv aPC;
    Extrema_POnSurf aPS;
    theExt.Points(i, aPC, aPS);
    double u = 0.0, v = 0.0;
    aPS.Parameters(u, v);
    EXPECT_LT(ElCLib::Value(aPC.Parameter(), theC).Distance(aPC.Value()), 1e-9) << "result " << i;
    EXPECT_LT(ElSLib::Value(u, v, theS).Distance(aPS.Value()), 1e-9) << "result " << i;
    EXPECT_NEAR(theExt.SquareDistance(i), aPC.Value().SquareDistance(aPS.Value()), 1e-9) << "result " << i;
  }
}

std::vector<double> squareDistances(const Extrema_ExtElCS& theExt)
{
  std::vector<double> aD;
  for (int i = 1; i <= theExt.NbExt(); ++i)
    aD.push_back(theExt.SquareDistance(i));
  return aD;
}

Extrema_POnCurv curvePoint(const Extrema_ExtElCS& theExt, const int N)
{
  Extrema_POnCurv aPC;
  Extrema_POnSurf aPS;
  theExt.Points(N, aPC, aPS);
  return aPC;
}

void expectParallel(const Extrema_ExtElCS& theExt, const double theSqDist)
{
  ASSERT_TRUE(theExt.IsDone());
  ASSERT_TRUE(theExt.IsParallel());
  EXPECT_NEAR(theExt.SquareDistance(1), theSqDist, 1e-12);
  EXPECT_THROW(theExt.NbExt(), StdFail_InfiniteSolutions);
  EXPECT_THROW(theExt.SquareDistance(2), StdFail_InfiniteSolutions);
  Extrema_POnCurv aPC;
  Extrema_POnSurf aPS;
  EXPECT_THROW(theExt.Points(1, aPC, aPS), StdFail_InfiniteSolutions);
}

const gp_Pln      THE_XOY;
const gp_Cylinder THE_CYLINDER(gp_Ax3(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), 1.0);
} // namespace

TEST(Extrema_CurveSurface_ExtElCS, DefaultHasNoResult)
{
  const Extrema_ExtElCS anExt;
  EXPECT_FALSE(anExt.IsDone());
  EXPECT_FALSE(anExt.IsParallel());
  EXPECT_EQ(anExt.NbExt(), 0);
  EXPECT_THROW(anExt.SquareDistance(1), Standard_OutOfRange);
}

//=============================================================================
// Line
//=============================================================================

TEST(Extrema_CurveSurface_ExtElCS, LineParallelToPlaneKeepsItsHeight)
{
  // Exactly parallel, and parallel within the angular tolerance only: both
  // at the height of the line's location.
  for (const double aTilt : {0.0, 5.0e-13})
  {
    const gp_Lin aLine(gp_Pnt(1, -2, 2), gp_Dir(1, 0, aTilt));
    expectParallel(Extrema_ExtElCS(aLine, THE_XOY), 4.0);
  }
  // The same on a tilted plane: the height is measured along its normal.
  const gp_Pln aPlane(gp_Pnt(0, 0, 1), gp_Dir(0, 1, 1));
  const gp_Lin aLine(gp_Pnt(0, 0, 1 + 3 * std::sqrt(2.0)), gp_Dir(1, 1, -1)); // 3 above it
  expectParallel(Extrema_ExtElCS(aLine, aPlane), 9.0);
}

TEST(Extrema_CurveSurface_ExtElCS, LineCrossingPlaneHasNoExtremum)
{
  const Extrema_ExtElCS anExt(gp_Lin(gp_Pnt(0, 0, 1), gp_Dir(1, 0, 1)), THE_XOY);
  ASSERT_TRUE(anExt.IsDone());
  EXPECT_FALSE(anExt.IsParallel());
  EXPECT_EQ(anExt.NbExt(), 0);
}

TEST(Extrema_CurveSurface_ExtElCS, LineParallelToCylinderAxis)
{
  const gp_Cylinder aCyl(gp_Ax3(gp_Pnt(1, 1, 0), gp_Dir(0, 0, 1)), 2.0);
  // 5 from the axis, radius 2: (5 - 2)^2.  A line inside: (2 - 0.5)^2.
  expectParallel(Extrema_ExtElCS(gp_Lin(gp_Pnt(4, 5, 7), gp_Dir(0, 0, -1)), aCyl), 9.0);
  expectParallel(Extrema_ExtElCS(gp_Lin(gp_Pnt(1.5, 1, 0), gp_Dir(0, 0, 1)), aCyl), 2.25);
}

TEST(Extrema_CurveSurface_ExtElCS, LineAgainstCylinder)
{
  struct Case
  {
    double              y;            // the line runs along X at this y, at z = 3
    int                 nbMeeting;    // meeting points, first in the results
    std::vector<double> extremaSqDist; // then the extrema of the point nearest the axis
  };
  const Case aCases[] = {
    {0.5, 2, {0.25, 2.25}}, // through the cylinder: 1 - 0.5 and 1 + 0.5
    {3.0, 0, {4.0, 16.0}},  // outside: 3 - 1 and 3 + 1
    {0.0, 2, {}},           // through the axis: no point/cylinder extrema
  };
  for (const Case& aCase : aCases)
  {
    const gp_Lin          aLine(gp_Pnt(-5, aCase.y, 3), gp_Dir(1, 0, 0));
    const Extrema_ExtElCS anExt(aLine, THE_CYLINDER);
    ASSERT_TRUE(anExt.IsDone());
    ASSERT_FALSE(anExt.IsParallel());
    ASSERT_EQ(anExt.NbExt(), aCase.nbMeeting + (int)aCase.extremaSqDist.size()) << "y = " << aCase.y;
    expectConsistent(anExt, aLine, THE_CYLINDER);
    // Meeting points at x = +/-sqrt(1 - y^2), line parameters 5 + x.
    std::vector<double> aT;
    for (int i = 1; i <= aCase.nbMeeting; ++i)
    {
      EXPECT_NEAR(anExt.SquareDistance(i), 0.0, 1e-20);
      aT.push_back(curvePoint(anExt, i).Parameter());
    }
    std::sort(aT.begin(), aT.end());
    const double x = std::sqrt(1.0 - aCase.y * aCase.y);
    if (aCase.nbMeeting == 2)
    {
      EXPECT_NEAR(aT[0], 5.0 - x, 1e-12);
      EXPECT_NEAR(aT[1], 5.0 + x, 1e-12);
    }
    for (std::size_t k = 0; k < aCase.extremaSqDist.size(); ++k)
    {
      const int i = aCase.nbMeeting + (int)k + 1;
      EXPECT_NEAR(anExt.SquareDistance(i), aCase.extremaSqDist[k], 1e-12) << "y = " << aCase.y;
      // On the curve side, the point of the line nearest the axis.
      EXPECT_NEAR(curvePoint(anExt, i).Parameter(), 5.0, 1e-12);
    }
  }
}

TEST(Extrema_CurveSurface_ExtElCS, LineAgainstSphere)
{
  const gp_Sphere aSphere(gp_Ax3(gp_Pnt(1, 2, 3), gp_Dir(0, 0, 1)), 2.0);
  // Through the centre: the two meeting points only, 2 on each side.
  {
    const gp_Lin          aLine(gp_Pnt(1, 2, 3), gp_Dir(1, 1, 1));
    const Extrema_ExtElCS anExt(aLine, aSphere);
    ASSERT_TRUE(anExt.IsDone());
    ASSERT_EQ(anExt.NbExt(), 2);
    expectConsistent(anExt, aLine, aSphere);
    EXPECT_NEAR(std::fabs(curvePoint(anExt, 1).Parameter()), 2.0, 1e-12);
    EXPECT_NEAR(curvePoint(anExt, 1).Parameter() + curvePoint(anExt, 2).Parameter(), 0.0, 1e-12);
  }
  // Passing 5 from the centre: (5 - 2)^2 and (5 + 2)^2 from the foot.
  {
    const gp_Lin          aLine(gp_Pnt(1, 7, 0), gp_Dir(0, 0, 1));
    const Extrema_ExtElCS anExt(aLine, aSphere);
    ASSERT_TRUE(anExt.IsDone());
    ASSERT_EQ(anExt.NbExt(), 2);
    expectConsistent(anExt, aLine, aSphere);
    EXPECT_NEAR(anExt.SquareDistance(1), 9.0, 1e-12);
    EXPECT_NEAR(anExt.SquareDistance(2), 49.0, 1e-12);
    EXPECT_NEAR(curvePoint(anExt, 1).Parameter(), 3.0, 1e-12);
  }
  // Tangent (distance from the centre equal to the radius): counted as
  // meeting; the results are the touching point, then the antipode at 4^2.
  {
    const gp_Lin          aLine(gp_Pnt(3, 2, 0), gp_Dir(0, 0, 1));
    const Extrema_ExtElCS anExt(aLine, aSphere);
    ASSERT_TRUE(anExt.IsDone());
    // Rounding may give the double meeting point twice, once or not at all.
    ASSERT_GE(anExt.NbExt(), 2);
    expectConsistent(anExt, aLine, aSphere);
    for (int i = 1; i < anExt.NbExt(); ++i)
    {
      EXPECT_NEAR(anExt.SquareDistance(i), 0.0, 1e-12);
      EXPECT_NEAR(curvePoint(anExt, i).Parameter(), 3.0, 1e-6);
    }
    EXPECT_NEAR(anExt.SquareDistance(anExt.NbExt()), 16.0, 1e-12);
  }
}

//=============================================================================
// Circle
//=============================================================================

TEST(Extrema_CurveSurface_ExtElCS, CircleParallelToPlane)
{
  const gp_Circ aCircle(gp_Ax2(gp_Pnt(4, 5, 3), gp_Dir(0, 0, -1)), 2.0);
  expectParallel(Extrema_ExtElCS(aCircle, THE_XOY), 9.0);
}

TEST(Extrema_CurveSurface_ExtElCS, TiltedCircleGivesItsHighestAndLowestPoints)
{
  // Radius 1, centre 3 above the plane, tilted by 30 degrees about the X
  // axis: heights 3 +/- sin(30 deg), whichever sense the X direction has.
  for (const double aSense : {1.0, -1.0})
  {
    const double  a = THE_PI / 6.0;
    const gp_Circ aCircle(gp_Ax2(gp_Pnt(1, 1, 3), gp_Dir(0, -std::sin(a), std::cos(a)), gp_Dir(aSense, 0, 0)),
                          1.0);
    const Extrema_ExtElCS anExt(aCircle, THE_XOY);
    ASSERT_TRUE(anExt.IsDone());
    ASSERT_FALSE(anExt.IsParallel());
    ASSERT_EQ(anExt.NbExt(), 2);
    expectConsistent(anExt, aCircle, THE_XOY);
    std::vector<double> aD = squareDistances(anExt);
    std::sort(aD.begin(), aD.end());
    EXPECT_NEAR(aD[0], 6.25, 1e-12);
    EXPECT_NEAR(aD[1], 12.25, 1e-12);
    // The two parameters are half a turn apart; each point is the height's
    // extremum: the circle's tangent there is parallel to the plane.
    const double t1 = curvePoint(anExt, 1).Parameter(), t2 = curvePoint(anExt, 2).Parameter();
    EXPECT_NEAR(t2 - t1, THE_PI, 1e-12);
    for (const double t : {t1, t2})
    {
      EXPECT_GE(t, 0.0);
      EXPECT_LE(t, 2.0 * THE_PI);
      EXPECT_NEAR(ElCLib::CircleDN(t, aCircle.Position(), 1.0, 1).Z(), 0.0, 1e-12);
    }
  }
}

TEST(Extrema_CurveSurface_ExtElCS, CircleCrossingPlane)
{
  // Centre 0.5 above the plane, tilted by 60 degrees: heights 0.5 +/- 0.866.
  const double  a = THE_PI / 3.0;
  const gp_Circ aCircle(gp_Ax2(gp_Pnt(0, 0, 0.5), gp_Dir(0, -std::sin(a), std::cos(a)), gp_Dir(1, 0, 0)), 1.0);
  const Extrema_ExtElCS anExt(aCircle, THE_XOY);
  ASSERT_TRUE(anExt.IsDone());
  ASSERT_EQ(anExt.NbExt(), 4);
  expectConsistent(anExt, aCircle, THE_XOY);
  const double h = std::sin(a);
  EXPECT_NEAR(std::min(anExt.SquareDistance(1), anExt.SquareDistance(2)), (h - 0.5) * (h - 0.5), 1e-12);
  EXPECT_NEAR(std::max(anExt.SquareDistance(1), anExt.SquareDistance(2)), (h + 0.5) * (h + 0.5), 1e-12);
  for (int i = 3; i <= 4; ++i)
  {
    EXPECT_NEAR(anExt.SquareDistance(i), 0.0, 1e-20);
    EXPECT_NEAR(curvePoint(anExt, i).Value().Z(), 0.0, 1e-12);
  }
}

TEST(Extrema_CurveSurface_ExtElCS, CircleAgainstCylinder)
{
  // Coaxial: the distance is r - R all along.
  expectParallel(Extrema_ExtElCS(gp_Circ(gp_Ax2(gp_Pnt(0, 0, 5), gp_Dir(0, 0, 1)), 3.0), THE_CYLINDER), 4.0);

  // Centre 3 from the axis, radius 1, in a plane normal to the axis: the
  // circle points nearest and farthest from the axis are 2 and 4 away;
  // each gives the far side (d + 1) and the near side (d - 1).
  {
    const gp_Circ         aCircle(gp_Ax2(gp_Pnt(3, 0, 2), gp_Dir(0, 0, 1)), 1.0);
    const Extrema_ExtElCS anExt(aCircle, THE_CYLINDER);
    ASSERT_TRUE(anExt.IsDone());
    ASSERT_FALSE(anExt.IsParallel());
    ASSERT_EQ(anExt.NbExt(), 4);
    expectConsistent(anExt, aCircle, THE_CYLINDER);
    std::vector<double> aD = squareDistances(anExt);
    EXPECT_GT(aD[0], aD[1]);
    EXPECT_GT(aD[2], aD[3]);
    std::sort(aD.begin(), aD.end());
    EXPECT_NEAR(aD[0], 1.0, 1e-12);
    EXPECT_NEAR(aD[1], 9.0, 1e-12);
    EXPECT_NEAR(aD[2], 9.0, 1e-12);
    EXPECT_NEAR(aD[3], 25.0, 1e-12);
  }
  // Centre 1 from the axis, radius 1: the farthest point (2 away) gives two
  // results, the point on the axis none; the circle meets the cylinder at
  // the parameters 2 pi / 3 and 4 pi / 3.
  {
    const gp_Circ         aCircle(gp_Ax2(gp_Pnt(1, 0, 0), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0)), 1.0);
    const Extrema_ExtElCS anExt(aCircle, THE_CYLINDER);
    ASSERT_TRUE(anExt.IsDone());
    ASSERT_EQ(anExt.NbExt(), 4);
    expectConsistent(anExt, aCircle, THE_CYLINDER);
    EXPECT_NEAR(anExt.SquareDistance(1), 9.0, 1e-12);
    EXPECT_NEAR(anExt.SquareDistance(2), 1.0, 1e-12);
    std::vector<double> aT;
    for (int i = 3; i <= 4; ++i)
    {
      EXPECT_NEAR(anExt.SquareDistance(i), 0.0, 1e-20);
      aT.push_back(curvePoint(anExt, i).Parameter());
    }
    std::sort(aT.begin(), aT.end());
    EXPECT_NEAR(aT[0], 2.0 * THE_PI / 3.0, 1e-9);
    EXPECT_NEAR(aT[1], 4.0 * THE_PI / 3.0, 1e-9);
  }
}

//=============================================================================
// Hyperbola
//=============================================================================

TEST(Extrema_CurveSurface_ExtElCS, HyperbolaAgainstPlane)
{
  // H(u) = (2 cosh u, sinh u, 0).
  const gp_Hypr aHypr(gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0)), 2.0, 1.0);

  // In a plane parallel to its own: the height of its location.
  expectParallel(Extrema_ExtElCS(aHypr, gp_Pln(gp_Pnt(0, 0, -3), gp_Dir(0, 0, 1))), 9.0);

  // The plane x = 1 misses the branch: the vertex (2, 0, 0) is the only
  // extremum, 1 away.
  {
    const gp_Pln          aPlane(gp_Pnt(1, 0, 0), gp_Dir(1, 0, 0));
    const Extrema_ExtElCS anExt(aHypr, aPlane);
    ASSERT_TRUE(anExt.IsDone());
    ASSERT_EQ(anExt.NbExt(), 1);
    expectConsistent(anExt, aHypr, aPlane);
    EXPECT_NEAR(anExt.SquareDistance(1), 1.0, 1e-12);
    EXPECT_NEAR(curvePoint(anExt, 1).Parameter(), 0.0, 1e-12);
  }
  // The plane x = 3 cuts the branch where 2 cosh u = 3: the vertex at 1^2,
  // then both crossings.
  {
    const gp_Pln          aPlane(gp_Pnt(3, 0, 0), gp_Dir(-1, 0, 0));
    const Extrema_ExtElCS anExt(aHypr, aPlane);
    ASSERT_TRUE(anExt.IsDone());
    ASSERT_EQ(anExt.NbExt(), 3);
    expectConsistent(anExt, aHypr, aPlane);
    EXPECT_NEAR(anExt.SquareDistance(1), 1.0, 1e-12);
    const double u = std::acosh(1.5);
    std::vector<double> aT = {curvePoint(anExt, 2).Parameter(), curvePoint(anExt, 3).Parameter()};
    std::sort(aT.begin(), aT.end());
    EXPECT_NEAR(aT[0], -u, 1e-12);
    EXPECT_NEAR(aT[1], u, 1e-12);
    EXPECT_NEAR(anExt.SquareDistance(2), 0.0, 1e-20);
    EXPECT_NEAR(anExt.SquareDistance(3), 0.0, 1e-20);
  }
  // A plane across the asymptotes' sector (|A| >= |B|): the height is
  // monotonic, so no extremum, but one crossing where sinh u = 0.5, and
  // one where 2 cosh u + sinh u = 2.5 for the tilted plane x + y = 2.5.
  {
    const gp_Pln          aPlane(gp_Pnt(0, 0.5, 0), gp_Dir(0, 1, 0));
    const Extrema_ExtElCS anExt(aHypr, aPlane);
    ASSERT_TRUE(anExt.IsDone());
    ASSERT_EQ(anExt.NbExt(), 1);
    expectConsistent(anExt, aHypr, aPlane);
    EXPECT_NEAR(curvePoint(anExt, 1).Parameter(), std::asinh(0.5), 1e-12);
    EXPECT_NEAR(anExt.SquareDistance(1), 0.0, 1e-20);
  }
  {
    // B = 2 / sqrt 2, A = 1 / sqrt 2 (|A| < |B|): the extremum where
    // tanh u = -1/2, and the two roots of 3 w^2 - 5 w + 1 = 0 (w = e^u).
    const gp_Pln          aPlane(gp_Pnt(2.5, 0, 0), gp_Dir(1, 1, 0));
    const Extrema_ExtElCS anExt(aHypr, aPlane);
    ASSERT_TRUE(anExt.IsDone());
    ASSERT_EQ(anExt.NbExt(), 3);
    expectConsistent(anExt, aHypr, aPlane);
    const double u0 = std::atanh(-0.5);
    EXPECT_NEAR(curvePoint(anExt, 1).Parameter(), u0, 1e-12);
    const double h0 = 2.0 * std::cosh(u0) + std::sinh(u0) - 2.5; // sqrt 3 - 2.5
    EXPECT_NEAR(anExt.SquareDistance(1), h0 * h0 / 2.0, 1e-12);
    std::vector<double> aT = {curvePoint(anExt, 2).Parameter(), curvePoint(anExt, 3).Parameter()};
    std::sort(aT.begin(), aT.end());
    EXPECT_NEAR(aT[0], std::log((5.0 - std::sqrt(13.0)) / 6.0), 1e-12);
    EXPECT_NEAR(aT[1], std::log((5.0 + std::sqrt(13.0)) / 6.0), 1e-12);
  }
}

//=============================================================================
// Unsupported pairs
//=============================================================================

TEST(Extrema_CurveSurface_ExtElCS, UnsupportedPairsRaiseAndKeepTheLastResult)
{
  const gp_Lin   aLine(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0));
  const gp_Circ  aCircle(gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), 1.0);
  const gp_Cone  aCone(gp_Ax3(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), 0.3, 1.0);
  const gp_Torus aTorus(gp_Ax3(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), 3.0, 1.0);
  const gp_Sphere aSphere(gp_Ax3(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), 1.0);

  Extrema_ExtElCS anExt(gp_Lin(gp_Pnt(0, 0, 2), gp_Dir(1, 0, 0)), THE_XOY);
  const std::function<void()> aCalls[] = {
    [&] { anExt.Perform(aLine, aCone); },     [&] { anExt.Perform(aLine, aTorus); },
    [&] { anExt.Perform(aCircle, aCone); },   [&] { anExt.Perform(aCircle, aSphere); },
    [&] { anExt.Perform(aCircle, aTorus); },
  };
  for (const auto& aCall : aCalls)
  {
    EXPECT_THROW(aCall(), Standard_NotImplemented);
    EXPECT_TRUE(anExt.IsParallel());
    EXPECT_NEAR(anExt.SquareDistance(1), 4.0, 1e-12);
  }
  EXPECT_THROW(Extrema_ExtElCS(aLine, aCone), Standard_NotImplemented);
}
