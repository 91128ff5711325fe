// The sampling search of the smallest curve/surface distance.
#include "Extrema_CurveSurface_Fixtures.hxx"

#include <Extrema_GenExtCS.hxx>

#include <GeomAdaptor_Curve.hxx>
#include <GeomAdaptor_Surface.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Geom_SphericalSurface.hxx>
#include <StdFail_NotDone.hxx>
#include <Standard_OutOfRange.hxx>
#include <gp_Ax2.hxx>
#include <gp_Ax3.hxx>

#include <gtest/gtest.h>

#include <cmath>

using namespace Extrema_CurveSurfaceFixtures;

namespace
{
// The result of smallest squared distance (there is at least one).
int nearest(const Extrema_GenExtCS& theExt)
{
  int aBest = 1;
  for (int i = 2; i <= theExt.NbExt(); ++i)
    if (theExt.SquareDistance(i) < theExt.SquareDistance(aBest))
      aBest = i;
  return aBest;
}

// Result N is a pair of points of the curve and the surface at their
// parameters, at its squared distance.
void expectOnBoth(const Extrema_GenExtCS& theExt, const int N, const Adaptor3d_Curve& C,
                  const Adaptor3d_Surface& S)
{
  const Extrema_POnCurv& aPC = theExt.PointOnCurve(N);
  const Extrema_POnSurf& aPS = theExt.PointOnSurface(N);
  double                 u = 0.0, v = 0.0;
  aPS.Parameters(u, v);
  EXPECT_LT(C.Value(aPC.Parameter()).Distance(aPC.Value()), 1e-12);
  EXPECT_LT(S.Value(u, v).Distance(aPS.Value()), 1e-12);
  EXPECT_NEAR(theExt.SquareDistance(N), aPC.Value().SquareDistance(aPS.Value()), 1e-14);
}
} // namespace

TEST(Extrema_CurveSurface_GenExtCS, BSplineCurveOverBSplinePatchMatchesBruteForce)
{
  const GeomAdaptor_Curve   aCurve(dippingCurve());
  const GeomAdaptor_Surface aPatch(wavyPatch());
  const Reference           aRef = bruteForceMinimum(aCurve, aPatch, 0, 1, 0, 1, 0, 1);
  // The minimum lies inside all three ranges: it is a root of the equations.
  ASSERT_GT(std::fmin(aRef.T, 1 - aRef.T), 0.05);
  ASSERT_GT(std::fmin(aRef.U, 1 - aRef.U), 0.05);
  ASSERT_GT(std::fmin(aRef.V, 1 - aRef.V), 0.05);

  const Extrema_GenExtCS anExt(aCurve, aPatch, 10, 10, 10, 1e-10, 1e-10);
  ASSERT_TRUE(anExt.IsDone());
  ASSERT_GE(anExt.NbExt(), 1);
  const int i = nearest(anExt);
  expectOnBoth(anExt, i, aCurve, aPatch);
  EXPECT_NEAR(anExt.SquareDistance(i), aRef.SqDist, 1e-10);
  double u = 0.0, v = 0.0;
  anExt.PointOnSurface(i).Parameters(u, v);
  EXPECT_NEAR(anExt.PointOnCurve(i).Parameter(), aRef.T, 1e-5);
  EXPECT_NEAR(u, aRef.U, 1e-5);
  EXPECT_NEAR(v, aRef.V, 1e-5);
}

TEST(Extrema_CurveSurface_GenExtCS, CurveCrossingPatchMeetsIt)
{
  // Deep enough to pass through the patch.
  const GeomAdaptor_Curve   aCurve(dippingCurve(-0.4));
  const GeomAdaptor_Surface aPatch(wavyPatch());
  const Extrema_GenExtCS    anExt(aCurve, aPatch, 10, 10, 10, 1e-10, 1e-10);
  ASSERT_TRUE(anExt.IsDone());
  ASSERT_GE(anExt.NbExt(), 1);
  const int i = nearest(anExt);
  expectOnBoth(anExt, i, aCurve, aPatch);
  EXPECT_NEAR(anExt.SquareDistance(i), 0.0, 1e-18);
}

TEST(Extrema_CurveSurface_GenExtCS, SegmentOutsideSphereGivesItsNearestPoint)
{
  // The segment x = 3, z = 1 passes 3 from the centre of a sphere of radius
  // 1 (at y = 0): the nearest distance is 3 - 1 = 2, not the farthest 4.
  const GeomAdaptor_Curve   aLine(new Geom_Line(gp_Pnt(3, -4, 1), gp_Dir(0, 1, 0)), 0.0, 8.0);
  const GeomAdaptor_Surface aSphere(new Geom_SphericalSurface(gp_Ax3(gp_Pnt(0, 0, 1), gp_Dir(0, 0, 1)), 1.0));
  const Extrema_GenExtCS    anExt(aLine, aSphere, 10, 10, 10, 1e-10, 1e-10);
  ASSERT_TRUE(anExt.IsDone());
  ASSERT_EQ(anExt.NbExt(), 1);
  expectOnBoth(anExt, 1, aLine, aSphere);
  EXPECT_NEAR(anExt.SquareDistance(1), 4.0, 1e-12);
  EXPECT_NEAR(anExt.PointOnCurve(1).Parameter(), 4.0, 1e-8);
}

TEST(Extrema_CurveSurface_GenExtCS, ArcOverUnboundedPlane)
{
  // A circle of radius 1 centred 3 above an infinite plane, tilted by 30
  // degrees: its lowest point is 2.5 above.  The plane is searched on
  // [-1e10, 1e10] in both directions.
  const double              a = M_PI / 6.0;
  const GeomAdaptor_Curve   aCircle(new Geom_Circle(
    gp_Ax2(gp_Pnt(7, -2, 3), gp_Dir(0, -std::sin(a), std::cos(a)), gp_Dir(1, 0, 0)), 1.0));
  const GeomAdaptor_Surface aPlane(new Geom_Plane(gp_Ax3(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1))));
  const Extrema_GenExtCS    anExt(aCircle, aPlane, 13, 10, 10, 1e-10, 1e-10);
  ASSERT_TRUE(anExt.IsDone());
  ASSERT_GE(anExt.NbExt(), 1);
  const int i = nearest(anExt);
  expectOnBoth(anExt, i, aCircle, aPlane);
  EXPECT_NEAR(anExt.SquareDistance(i), 6.25, 1e-10);
  // The lowest point is at the circle parameter 3 pi / 2 (its Y direction
  // climbs).
  EXPECT_NEAR(anExt.PointOnCurve(i).Parameter(), 1.5 * M_PI, 1e-6);
}

TEST(Extrema_CurveSurface_GenExtCS, OneGridServesSeveralCurves)
{
  const GeomAdaptor_Surface aPatch(wavyPatch());
  Extrema_GenExtCS          anExt;
  anExt.Initialize(aPatch, 10, 10, 1e-10);
  for (const double aDepth : {0.45, 0.7})
  {
    const GeomAdaptor_Curve aCurve(dippingCurve(aDepth));
    anExt.Perform(aCurve, 10, 1e-10);
    ASSERT_TRUE(anExt.IsDone());
    ASSERT_GE(anExt.NbExt(), 1);
    const Reference aRef = bruteForceMinimum(aCurve, aPatch, 0, 1, 0, 1, 0, 1, 100, 50);
    EXPECT_NEAR(anExt.SquareDistance(nearest(anExt)), aRef.SqDist, 1e-10) << aDepth;
    expectOnBoth(anExt, nearest(anExt), aCurve, aPatch);
  }
}

TEST(Extrema_CurveSurface_GenExtCS, RestrictedCurveRangeIsSearchedOnItsOwn)
{
  // The segment passing the sphere, searched on [0, 3] only: the foot of
  // the perpendicular from the centre (t = 4), where every root lies, is
  // outside; the search stays inside and reports nothing.
  const GeomAdaptor_Curve   aLine(new Geom_Line(gp_Pnt(3, -4, 1), gp_Dir(0, 1, 0)), 0.0, 8.0);
  const GeomAdaptor_Surface aSphere(new Geom_SphericalSurface(gp_Ax3(gp_Pnt(0, 0, 1), gp_Dir(0, 0, 1)), 1.0));
  Extrema_GenExtCS          anExt;
  anExt.Initialize(aSphere, 10, 10, 1e-10);
  anExt.Perform(aLine, 10, 0.0, 3.0, 1e-10);
  ASSERT_TRUE(anExt.IsDone());
  EXPECT_EQ(anExt.NbExt(), 0);
  // The whole segment again: the foot is found.
  anExt.Perform(aLine, 10, 0.0, 8.0, 1e-10);
  ASSERT_EQ(anExt.NbExt(), 1);
  EXPECT_NEAR(anExt.SquareDistance(1), 4.0, 1e-12);
}

TEST(Extrema_CurveSurface_GenExtCS, NoSearchRaisesNotDone)
{
  Extrema_GenExtCS anExt;
  EXPECT_FALSE(anExt.IsDone());
  EXPECT_THROW(anExt.NbExt(), StdFail_NotDone);
  EXPECT_THROW(anExt.SquareDistance(1), StdFail_NotDone);
  EXPECT_THROW(anExt.PointOnCurve(1), StdFail_NotDone);
  EXPECT_THROW(anExt.PointOnSurface(1), StdFail_NotDone);
  // No surface yet.
  const GeomAdaptor_Curve aLine(new Geom_Line(gp_Pnt(0, 0, 0), gp_Dir(0, 1, 0)), 0.0, 1.0);
  EXPECT_THROW(anExt.Perform(aLine, 10, 1e-10), StdFail_NotDone);

  const GeomAdaptor_Surface aSphere(new Geom_SphericalSurface(gp_Ax3(gp_Pnt(3, 0, 0), gp_Dir(0, 0, 1)), 1.0));
  anExt.Initialize(aSphere, 10, 10, 1e-10);
  anExt.Perform(aLine, 10, 1e-10);
  ASSERT_TRUE(anExt.IsDone());
  EXPECT_THROW(anExt.SquareDistance(anExt.NbExt() + 1), Standard_OutOfRange);
}
