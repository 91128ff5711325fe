// The curve/surface extrema front: dispatch, bounds, periodic parameters,
// the parallel state and the errors.
#include "Extrema_CurveSurface_Fixtures.hxx"

#include <Extrema_ExtCS.hxx>

#include <ElSLib.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <GeomAdaptor_Surface.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_Circle.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Hyperbola.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Geom_SphericalSurface.hxx>
#include <StdFail_InfiniteSolutions.hxx>
#include <StdFail_NotDone.hxx>
#include <Standard_OutOfRange.hxx>
#include <gp_Ax2.hxx>
#include <gp_Ax3.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace Extrema_CurveSurfaceFixtures;

namespace
{
const double THE_PI = M_PI;

struct Result
{
  double SqDist, T, U, V;
  gp_Pnt OnCurve, OnSurf;
};

std::vector<Result> results(const Extrema_ExtCS& theExt)
{
  std::vector<Result> aRes;
  for (int i = 1; i <= theExt.NbExt(); ++i)
  {
    Extrema_POnCurv aPC;
    Extrema_POnSurf aPS;
    theExt.Points(i, aPC, aPS);
    Result r{theExt.SquareDistance(i), aPC.Parameter(), 0.0, 0.0, aPC.Value(), aPS.Value()};
    aPS.Parameters(r.U, r.V);
    aRes.push_back(r);
  }
  return aRes;
}

// Each result: its points lie on the curve and the surface at its
// parameters (up to the shift of a period), at its squared distance.
void expectConsistent(const Extrema_ExtCS& theExt, const Adaptor3d_Curve& C, const Adaptor3d_Surface& S)
{
  for (const Result& r : results(theExt))
  {
    EXPECT_LT(C.Value(r.T).Distance(r.OnCurve), 1e-9);
    EXPECT_LT(S.Value(r.U, r.V).Distance(r.OnSurf), 1e-9);
    EXPECT_NEAR(r.SqDist, r.OnCurve.SquareDistance(r.OnSurf), 1e-9);
  }
}

Result nearest(const std::vector<Result>& theRes)
{
  return *std::min_element(theRes.begin(), theRes.end(),
                           [](const Result& a, const Result& b) { return a.SqDist < b.SqDist; });
}

Handle(Geom_Plane) xoy()
{
  return new Geom_Plane(gp_Ax3(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0)));
}
} // namespace

//=============================================================================
// Lines
//=============================================================================

TEST(Extrema_CurveSurface_ExtCS, LineParallelToPlane)
{
  const GeomAdaptor_Surface aPlane(xoy());
  const GeomAdaptor_Curve   aLine(new Geom_Line(gp_Pnt(1, 2, -3), gp_Dir(1, 1, 0)));
  const Extrema_ExtCS       anExt(aLine, aPlane, 1e-9, 1e-9);
  ASSERT_TRUE(anExt.IsDone());
  ASSERT_TRUE(anExt.IsParallel());
  EXPECT_EQ(anExt.NbExt(), 0);
  EXPECT_NEAR(anExt.SquareDistance(1), 9.0, 1e-12);
  EXPECT_THROW(anExt.SquareDistance(2), StdFail_InfiniteSolutions);
  Extrema_POnCurv aPC;
  Extrema_POnSurf aPS;
  EXPECT_THROW(anExt.Points(1, aPC, aPS), Standard_OutOfRange);
}

TEST(Extrema_CurveSurface_ExtCS, EachPerformStartsWithoutTheParallelState)
{
  const GeomAdaptor_Surface aPlane(xoy());
  const GeomAdaptor_Curve   aParallel(new Geom_Line(gp_Pnt(0, 0, 2), gp_Dir(1, 0, 0)), -5.0, 5.0);
  // Crossing at (2, 0, 0), t = 2 sqrt 2.
  const GeomAdaptor_Curve aCrossing(new Geom_Line(gp_Pnt(0, 0, 2), gp_Dir(1, 0, -1)), -5.0, 5.0);
  Extrema_ExtCS           anExt;
  anExt.Initialize(aPlane, -10, 10, -10, 10, 1e-9, 1e-9);
  anExt.Perform(aParallel, -5.0, 5.0);
  ASSERT_TRUE(anExt.IsParallel());
  anExt.Perform(aCrossing, -5.0, 5.0);
  ASSERT_TRUE(anExt.IsDone());
  EXPECT_FALSE(anExt.IsParallel());
  ASSERT_GE(anExt.NbExt(), 1);
  const Result r = nearest(results(anExt));
  EXPECT_NEAR(r.SqDist, 0.0, 1e-18);
  EXPECT_NEAR(r.T, 2.0 * std::sqrt(2.0), 1e-8);
  EXPECT_NEAR(r.U, 2.0, 1e-8);
  EXPECT_NEAR(r.V, 0.0, 1e-8);
}

TEST(Extrema_CurveSurface_ExtCS, UnboundedLineCrossingSurfaces)
{
  // Through the infinite plane (its box is infinite: the line is searched
  // on [-1e50, 1e50]) and through a B-spline patch (the line is cut to the
  // projections of the patch's box).
  const GeomAdaptor_Surface aPlane(xoy());
  const GeomAdaptor_Surface aPatch(wavyPatch());
  {
    const GeomAdaptor_Curve aLine(new Geom_Line(gp_Pnt(3, -1, 4), gp_Dir(1, 2, -2)));
    const Extrema_ExtCS     anExt(aLine, aPlane, 1e-9, 1e-9);
    ASSERT_TRUE(anExt.IsDone());
    EXPECT_FALSE(anExt.IsParallel());
    ASSERT_GE(anExt.NbExt(), 1);
    expectConsistent(anExt, aLine, aPlane);
    const Result r = nearest(results(anExt));
    EXPECT_NEAR(r.SqDist, 0.0, 1e-12);
    EXPECT_LT(r.OnCurve.Distance(gp_Pnt(5, 3, 0)), 1e-6);
  }
  {
    // The patch is z = f(x, y): the vertical line at (0.4, 0.6) meets it at
    // the height of its point there.
    const GeomAdaptor_Curve aLine(new Geom_Line(gp_Pnt(0.4, 0.6, 0), gp_Dir(0, 0, 1)));
    const Extrema_ExtCS     anExt(aLine, aPatch, 1e-9, 1e-9);
    ASSERT_TRUE(anExt.IsDone());
    ASSERT_GE(anExt.NbExt(), 1);
    expectConsistent(anExt, aLine, aPatch);
    const Result r = nearest(results(anExt));
    EXPECT_NEAR(r.SqDist, 0.0, 1e-16);
    const gp_Pnt aHit = aPatch.Value(r.U, r.V);
    EXPECT_NEAR(aHit.X(), 0.4, 1e-7);
    EXPECT_NEAR(aHit.Y(), 0.6, 1e-7);
    EXPECT_NEAR(r.T, aHit.Z(), 1e-7);
  }
}

TEST(Extrema_CurveSurface_ExtCS, SegmentThroughCylinderKeepsWhatLiesInItsBounds)
{
  // The line y = 0.5, z = 3 along X meets the unit cylinder at t = 5 -/+
  // sqrt(0.75); the point nearest the axis (t = 5) gives 0.5^2 and 1.5^2.
  // On [0, 5] the second meeting point is dropped.
  const GeomAdaptor_Surface aCyl(
    new Geom_CylindricalSurface(gp_Ax3(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0)), 1.0));
  const GeomAdaptor_Curve aLine(new Geom_Line(gp_Pnt(-5, 0.5, 3), gp_Dir(1, 0, 0)));
  Extrema_ExtCS           anExt;
  anExt.Initialize(aCyl, aCyl.FirstUParameter(), aCyl.LastUParameter(), aCyl.FirstVParameter(),
                   aCyl.LastVParameter(), 1e-9, 1e-9);
  anExt.Perform(aLine, 0.0, 5.0);
  ASSERT_TRUE(anExt.IsDone());
  const std::vector<Result> aRes = results(anExt);
  ASSERT_EQ(aRes.size(), 3u);
  expectConsistent(anExt, aLine, aCyl);
  EXPECT_NEAR(aRes[0].SqDist, 0.0, 1e-20);
  EXPECT_NEAR(aRes[0].T, 5.0 - std::sqrt(0.75), 1e-12);
  EXPECT_NEAR(aRes[1].SqDist, 0.25, 1e-12);
  EXPECT_NEAR(aRes[2].SqDist, 2.25, 1e-12);
  // Both extrema are on the circle z = 3 at the parameters pi / 2, 3 pi / 2.
  EXPECT_NEAR(aRes[1].U, THE_PI / 2.0, 1e-12);
  EXPECT_NEAR(aRes[2].U, 1.5 * THE_PI, 1e-12);
  EXPECT_NEAR(aRes[1].V, 3.0, 1e-12);

  // A V range below the line leaves only what lies in it: nothing.
  anExt.Initialize(aCyl, 0.0, 2.0 * THE_PI, -1.0, 1.0, 1e-9, 1e-9);
  anExt.Perform(aLine, 0.0, 5.0);
  ASSERT_TRUE(anExt.IsDone());
  EXPECT_EQ(anExt.NbExt(), 0);
}

TEST(Extrema_CurveSurface_ExtCS, LineTangentToSphereIsReportedOnce)
{
  // The touching point comes from the intersection and from the point
  // extrema: the filter keeps one, then the antipode 2^2 away.
  const GeomAdaptor_Surface aSphere(
    new Geom_SphericalSurface(gp_Ax3(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0)), 1.0));
  const GeomAdaptor_Curve aLine(new Geom_Line(gp_Pnt(-3, 1, 0), gp_Dir(1, 0, 0)), -10.0, 10.0);
  const Extrema_ExtCS     anExt(aLine, aSphere, 1e-6, 1e-6);
  ASSERT_TRUE(anExt.IsDone());
  const std::vector<Result> aRes = results(anExt);
  ASSERT_EQ(aRes.size(), 2u);
  EXPECT_NEAR(aRes[0].SqDist, 0.0, 1e-12);
  EXPECT_NEAR(aRes[0].T, 3.0, 1e-6);
  EXPECT_NEAR(aRes[1].SqDist, 4.0, 1e-12);
}

//=============================================================================
// Circles
//=============================================================================

TEST(Extrema_CurveSurface_ExtCS, ArcWithoutItsExtremaAgainstPlaneGivesItsEnds)
{
  // Radius 1, centre 3 above the plane, tilted 30 degrees: the height is
  // 3 + 0.5 sin t, extreme at pi / 2 and 3 pi / 2, both outside [2, 3].
  const double            a = THE_PI / 6.0;
  const GeomAdaptor_Curve aCircle(
    new Geom_Circle(gp_Ax2(gp_Pnt(1, 1, 3), gp_Dir(0, -std::sin(a), std::cos(a)), gp_Dir(1, 0, 0)), 1.0), 2.0,
    3.0);
  const GeomAdaptor_Surface aPlane(xoy());
  const Extrema_ExtCS       anExt(aCircle, aPlane, 1e-9, 1e-9);
  ASSERT_TRUE(anExt.IsDone());
  const std::vector<Result> aRes = results(anExt);
  ASSERT_EQ(aRes.size(), 2u);
  expectConsistent(anExt, aCircle, aPlane);
  for (int k = 0; k < 2; ++k)
  {
    const double t = 2.0 + k; // the lower bound first
    EXPECT_DOUBLE_EQ(aRes[k].T, t);
    const double h = 3.0 + 0.5 * std::sin(t);
    EXPECT_NEAR(aRes[k].SqDist, h * h, 1e-12);
  }
}

TEST(Extrema_CurveSurface_ExtCS, ExtremumJustBelowTheLowerBoundIsKept)
{
  // The same tilted circle, highest at t = pi / 2 (3.5 above the plane),
  // on an arc starting 1e-10 after it: within the 1e-9 tolerance, the
  // extremum stays at pi / 2 rather than being shifted a period up and out.
  const double            a = THE_PI / 6.0;
  const GeomAdaptor_Curve aCircle(
    new Geom_Circle(gp_Ax2(gp_Pnt(1, 1, 3), gp_Dir(0, -std::sin(a), std::cos(a)), gp_Dir(1, 0, 0)), 1.0),
    THE_PI / 2.0 + 1e-10, THE_PI);
  const GeomAdaptor_Surface aPlane(xoy());
  const Extrema_ExtCS       anExt(aCircle, aPlane, 1e-9, 1e-9);
  ASSERT_TRUE(anExt.IsDone());
  const std::vector<Result> aRes = results(anExt);
  ASSERT_EQ(aRes.size(), 1u);
  EXPECT_NEAR(aRes[0].T, THE_PI / 2.0, 1e-12);
  EXPECT_NEAR(aRes[0].SqDist, 12.25, 1e-12);
}

TEST(Extrema_CurveSurface_ExtCS, CircleAgainstCylinderOnShiftedAndPartialPeriods)
{
  // Centre 3 from the unit cylinder's axis: the far point (t = 0) gives
  // 5^2 and 3^2, the near point (t = pi) 3^2 and 1^2.
  const GeomAdaptor_Surface aCyl(
    new Geom_CylindricalSurface(gp_Ax3(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0)), 1.0));
  const Handle(Geom_Circle) aCircle = new Geom_Circle(gp_Ax2(gp_Pnt(3, 0, 2), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0)), 1.0);
  struct Case
  {
    double              t0, t1;
    std::vector<double> sqDist; // sorted
    std::vector<double> params; // sorted, distinct
  };
  const Case aCases[] = {
    {THE_PI, 3.0 * THE_PI, {1, 9, 9, 25}, {THE_PI, 2.0 * THE_PI}}, // t = 0 comes as 2 pi
    {0.5 * THE_PI, 1.5 * THE_PI, {1, 9}, {THE_PI}},                 // the far point is outside
  };
  for (const Case& aCase : aCases)
  {
    const GeomAdaptor_Curve anArc(aCircle, aCase.t0, aCase.t1);
    const Extrema_ExtCS     anExt(anArc, aCyl, 1e-9, 1e-9);
    ASSERT_TRUE(anExt.IsDone());
    expectConsistent(anExt, anArc, aCyl);
    std::vector<double> aD, aT;
    for (const Result& r : results(anExt))
    {
      aD.push_back(r.SqDist);
      if (std::none_of(aT.begin(), aT.end(), [&](double t) { return std::fabs(t - r.T) < 1e-9; }))
        aT.push_back(r.T);
    }
    std::sort(aD.begin(), aD.end());
    std::sort(aT.begin(), aT.end());
    ASSERT_EQ(aD.size(), aCase.sqDist.size()) << aCase.t0;
    for (std::size_t k = 0; k < aD.size(); ++k)
      EXPECT_NEAR(aD[k], aCase.sqDist[k], 1e-12);
    ASSERT_EQ(aT.size(), aCase.params.size());
    for (std::size_t k = 0; k < aT.size(); ++k)
      EXPECT_NEAR(aT[k], aCase.params[k], 1e-12);
  }
}

TEST(Extrema_CurveSurface_ExtCS, CircleAgainstSphereIsSearched)
{
  // Radius 2 about the origin in XOY; the unit sphere at (0, 5, 0): the
  // nearest circle point is (0, 2, 0) at t = pi / 2, (5 - 2 - 1)^2 away.
  const GeomAdaptor_Curve aCircle(
    new Geom_Circle(gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0)), 2.0));
  const GeomAdaptor_Surface aSphere(new Geom_SphericalSurface(gp_Ax3(gp_Pnt(0, 5, 0), gp_Dir(0, 0, 1)), 1.0));
  const Extrema_ExtCS       anExt(aCircle, aSphere, 1e-9, 1e-9);
  ASSERT_TRUE(anExt.IsDone());
  EXPECT_FALSE(anExt.IsParallel());
  ASSERT_GE(anExt.NbExt(), 1);
  expectConsistent(anExt, aCircle, aSphere);
  const Result r = nearest(results(anExt));
  EXPECT_NEAR(r.SqDist, 4.0, 1e-12);
  EXPECT_NEAR(r.T, THE_PI / 2.0, 1e-7);
}

TEST(Extrema_CurveSurface_ExtCS, RestrictedEllipseKeepsItsOwnMinimumOverSphere)
{
  // E(t) = (4 cos t, sin t, 0) against the unit sphere at (0, 0.5, 3).  The
  // squared distance to the centre is 16 cos^2 t + (sin t - 0.5)^2 + 9 =
  // 25.25 - 15 s^2 - s with s = sin t, concave in s: on [pi, 2 pi]
  // (s in [-1, 0]) its least value is at s = -1, t = 3 pi / 2: 11.25.  The
  // whole ellipse has its minimum elsewhere (s = 1: 9.25).
  const GeomAdaptor_Curve aEllipse(
    new Geom_Ellipse(gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0)), 4.0, 1.0));
  const GeomAdaptor_Surface aSphere(new Geom_SphericalSurface(gp_Ax3(gp_Pnt(0, 0.5, 3), gp_Dir(0, 0, 1)), 1.0));
  Extrema_ExtCS             anExt;
  anExt.Initialize(aSphere, aSphere.FirstUParameter(), aSphere.LastUParameter(), aSphere.FirstVParameter(),
                   aSphere.LastVParameter(), 1e-9, 1e-9);

  anExt.Perform(aEllipse, THE_PI, 2.0 * THE_PI);
  ASSERT_TRUE(anExt.IsDone());
  ASSERT_GE(anExt.NbExt(), 1);
  expectConsistent(anExt, aEllipse, aSphere);
  const double aRestricted = std::pow(std::sqrt(11.25) - 1.0, 2);
  EXPECT_NEAR(aRestricted, 5.5418, 1e-4);
  const Result r = nearest(results(anExt));
  EXPECT_NEAR(r.SqDist, aRestricted, 1e-10);
  EXPECT_NEAR(r.T, 1.5 * THE_PI, 1e-6);

  anExt.Perform(aEllipse, 0.0, 2.0 * THE_PI);
  ASSERT_TRUE(anExt.IsDone());
  ASSERT_GE(anExt.NbExt(), 1);
  const Result aWhole = nearest(results(anExt));
  EXPECT_NEAR(aWhole.SqDist, std::pow(std::sqrt(9.25) - 1.0, 2), 1e-10);
  EXPECT_NEAR(aWhole.T, THE_PI / 2.0, 1e-6);
}

//=============================================================================
// Hyperbolas
//=============================================================================

TEST(Extrema_CurveSurface_ExtCS, HyperbolaCrossingPlaneWithinBounds)
{
  // H(u) = (2 cosh u, sinh u, 0) against the plane x = 3: the vertex at 1^2
  // and the crossings at u = -/+ acosh 1.5; on [0, 5] the negative one goes.
  const GeomAdaptor_Surface aPlane(new Geom_Plane(gp_Ax3(gp_Pnt(3, 0, 0), gp_Dir(1, 0, 0))));
  const Handle(Geom_Hyperbola) aHypr =
    new Geom_Hyperbola(gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0)), 2.0, 1.0);
  const GeomAdaptor_Curve aCurve(aHypr);
  Extrema_ExtCS           anExt;
  anExt.Initialize(aPlane, aPlane.FirstUParameter(), aPlane.LastUParameter(), aPlane.FirstVParameter(),
                   aPlane.LastVParameter(), 1e-9, 1e-9);
  const double u = std::acosh(1.5);
  anExt.Perform(aCurve, -5.0, 5.0);
  ASSERT_TRUE(anExt.IsDone());
  std::vector<Result> aRes = results(anExt);
  ASSERT_EQ(aRes.size(), 3u);
  expectConsistent(anExt, aCurve, aPlane);
  EXPECT_NEAR(aRes[0].SqDist, 1.0, 1e-12);
  EXPECT_NEAR(std::fabs(aRes[1].T), u, 1e-12);
  EXPECT_NEAR(aRes[1].T + aRes[2].T, 0.0, 1e-12);
  EXPECT_NEAR(aRes[1].SqDist, 0.0, 1e-20);

  anExt.Perform(aCurve, 0.0, 5.0);
  aRes = results(anExt);
  ASSERT_EQ(aRes.size(), 2u);
  EXPECT_NEAR(aRes[0].T, 0.0, 1e-12);
  EXPECT_NEAR(aRes[1].T, u, 1e-12);
}

TEST(Extrema_CurveSurface_ExtCS, HyperbolaAgainstCylinderIsSearchedOnItsMiddle)
{
  // H(u) = (2 cosh u, sinh u, 0) and the unit cylinder of axis Z through
  // (10, 0): the squared distance to the axis, (2 cosh u - 10)^2 + sinh^2 u,
  // is least where 5 cosh u = 20: 19 at u = +/- acosh 4.
  const GeomAdaptor_Curve aCurve(
    new Geom_Hyperbola(gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0)), 2.0, 1.0));
  const GeomAdaptor_Surface aCyl(new Geom_CylindricalSurface(gp_Ax3(gp_Pnt(10, 0, 0), gp_Dir(0, 0, 1)), 1.0));
  const Extrema_ExtCS       anExt(aCurve, aCyl, 1e-9, 1e-9);
  ASSERT_TRUE(anExt.IsDone());
  ASSERT_GE(anExt.NbExt(), 1);
  expectConsistent(anExt, aCurve, aCyl);
  for (const Result& r : results(anExt))
    EXPECT_LE(std::fabs(r.T), 20.0);
  const Result r = nearest(results(anExt));
  EXPECT_NEAR(r.SqDist, std::pow(std::sqrt(19.0) - 1.0, 2), 1e-10);
  EXPECT_NEAR(std::fabs(r.T), std::acosh(4.0), 1e-6);
}

//=============================================================================
// Free-form curves and surfaces
//=============================================================================

TEST(Extrema_CurveSurface_ExtCS, BSplineCurveOverBSplinePatch)
{
  const GeomAdaptor_Curve   aCurve(dippingCurve());
  const GeomAdaptor_Surface aPatch(wavyPatch());
  const Reference           aRef = bruteForceMinimum(aCurve, aPatch, 0, 1, 0, 1, 0, 1);
  const Extrema_ExtCS       anExt(aCurve, aPatch, 1e-9, 1e-9);
  ASSERT_TRUE(anExt.IsDone());
  ASSERT_GE(anExt.NbExt(), 1);
  expectConsistent(anExt, aCurve, aPatch);
  const Result r = nearest(results(anExt));
  EXPECT_NEAR(r.SqDist, aRef.SqDist, 1e-10);
  EXPECT_NEAR(r.T, aRef.T, 1e-5);
  EXPECT_NEAR(r.U, aRef.U, 1e-5);
  EXPECT_NEAR(r.V, aRef.V, 1e-5);
}

TEST(Extrema_CurveSurface_ExtCS, RestrictedPatchKeepsItsOwnMinimum)
{
  // Two bumps along U, the first the higher; a segment above them along X.
  // The whole patch has its nearest point on the first bump; the patch
  // restricted to U in [0.45, 1] has its own, on the second.
  const double            aBump[] = {0.0, 0.6, 0.0, -0.2, 0.4, 0.0, 0.0};
  const double            aFade[] = {0.2, 1.0, 1.0, 0.2};
  TColgp_Array2OfPnt      aPoles(1, 7, 1, 4);
  for (int i = 1; i <= 7; ++i)
    for (int j = 1; j <= 4; ++j)
      aPoles(i, j) = gp_Pnt((i - 1) / 6.0, (j - 1) / 3.0, aBump[i - 1] * aFade[j - 1]);
  const ClampedKnots        aKU(7, 3), aKV(4, 3);
  const GeomAdaptor_Surface aPatch(
    new Geom_BSplineSurface(aPoles, aKU.Knots, aKV.Knots, aKU.Mults, aKV.Mults, 3, 3));
  const GeomAdaptor_Curve aLine(new Geom_Line(gp_Pnt(-0.2, 0.5, 0.8), gp_Dir(1, 0, 0)), 0.0, 1.4);

  const Reference aWhole = bruteForceMinimum(aLine, aPatch, 0.0, 1.4, 0.0, 1.0, 0.0, 1.0);
  const Reference aPart  = bruteForceMinimum(aLine, aPatch, 0.0, 1.4, 0.45, 1.0, 0.0, 1.0);
  ASSERT_LT(aWhole.U, 0.45);
  ASSERT_GT(std::fmin(aPart.U - 0.45, 1.0 - aPart.U), 0.05); // a root inside the restricted patch
  ASSERT_GT(std::fmin(aPart.V, 1.0 - aPart.V), 0.05);
  ASSERT_GT(aPart.SqDist, aWhole.SqDist + 1e-3);

  Extrema_ExtCS anExt;
  anExt.Initialize(aPatch, 0.45, 1.0, 0.0, 1.0, 1e-9, 1e-9);
  anExt.Perform(aLine, 0.0, 1.4);
  ASSERT_TRUE(anExt.IsDone());
  ASSERT_GE(anExt.NbExt(), 1);
  expectConsistent(anExt, aLine, aPatch);
  const Result r = nearest(results(anExt));
  EXPECT_NEAR(r.SqDist, aPart.SqDist, 1e-10);
  EXPECT_NEAR(r.U, aPart.U, 1e-5);
  EXPECT_NEAR(r.V, aPart.V, 1e-5);
}

TEST(Extrema_CurveSurface_ExtCS, PolylineBreaksKeepTheNearestAndTheFarthest)
{
  // A degree-1 B-spline through heights 3, 1, 2, 0.5, 4 over the plane: its
  // three inner corners project at 1^2, 2^2 and 0.5^2.  Only the nearest
  // (t = 3) and then the farthest (t = 2) stay.
  const double            aZ[] = {3, 1, 2, 0.5, 4};
  TColgp_Array1OfPnt      aPoles(1, 5);
  TColStd_Array1OfReal    aKnots(1, 5);
  TColStd_Array1OfInteger aMults(1, 5);
  for (int i = 1; i <= 5; ++i)
  {
    aPoles(i) = gp_Pnt(i - 1, 0.3 * (i - 1), aZ[i - 1]);
    aKnots(i) = i - 1;
    aMults(i) = (i == 1 || i == 5) ? 2 : 1;
  }
  const GeomAdaptor_Curve   aCurve(new Geom_BSplineCurve(aPoles, aKnots, aMults, 1));
  const GeomAdaptor_Surface aPlane(xoy());
  const Extrema_ExtCS       anExt(aCurve, aPlane, 1e-9, 1e-9);
  ASSERT_TRUE(anExt.IsDone());
  // The straight pieces have no extremum of their own over the plane.
  const std::vector<Result> aRes = results(anExt);
  ASSERT_EQ(aRes.size(), 2u);
  expectConsistent(anExt, aCurve, aPlane);
  EXPECT_NEAR(aRes[0].SqDist, 0.25, 1e-12);
  EXPECT_NEAR(aRes[0].T, 3.0, 1e-12);
  EXPECT_LT(aRes[0].OnSurf.Distance(gp_Pnt(3, 0.9, 0)), 1e-12);
  EXPECT_NEAR(aRes[1].SqDist, 4.0, 1e-12);
  EXPECT_NEAR(aRes[1].T, 2.0, 1e-12);
}

//=============================================================================
// Errors
//=============================================================================

TEST(Extrema_CurveSurface_ExtCS, Errors)
{
  Extrema_ExtCS anExt;
  EXPECT_FALSE(anExt.IsDone());
  EXPECT_FALSE(anExt.IsParallel());
  EXPECT_THROW(anExt.NbExt(), StdFail_NotDone);
  EXPECT_THROW(anExt.SquareDistance(1), StdFail_NotDone);
  Extrema_POnCurv aPC;
  Extrema_POnSurf aPS;
  EXPECT_THROW(anExt.Points(1, aPC, aPS), StdFail_NotDone);
  const GeomAdaptor_Curve aLine(new Geom_Line(gp_Pnt(0, 0, 2), gp_Dir(1, 0, 1)), 0.0, 1.0);
  EXPECT_THROW(anExt.Perform(aLine, 0.0, 1.0), StdFail_NotDone);

  const GeomAdaptor_Surface aSphere(new Geom_SphericalSurface(gp_Ax3(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), 1.0));
  anExt.Initialize(aSphere, 0, 2 * THE_PI, -THE_PI / 2, THE_PI / 2, 1e-9, 1e-9);
  anExt.Perform(aLine, -10.0, 10.0);
  ASSERT_TRUE(anExt.IsDone());
  const int n = anExt.NbExt();
  ASSERT_GE(n, 1);
  EXPECT_THROW(anExt.SquareDistance(0), Standard_OutOfRange);
  EXPECT_THROW(anExt.SquareDistance(n + 1), Standard_OutOfRange);
  EXPECT_THROW(anExt.Points(n + 1, aPC, aPS), Standard_OutOfRange);
}
