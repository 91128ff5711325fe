// Quasi-uniform deflection: closed forms for straight curves and circles,
// every chord of the recursive subdivisions within the deflection by dense
// sampling (C0 and C1 tests, an S-shaped Bezier span whose end tangents
// agree, a wavy B-spline, a helix, a plane curve), piecewise curves cut at
// their C2 bounds, unresolvable parameters and non-positive deflections.
#include <GCPnts_QuasiUniformDeflection.hxx>
#include <Geom2dAdaptor_Curve.hxx>
#include <Geom2d_BezierCurve.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Line.hxx>
#include <StdFail_NotDone.hxx>

#include <gtest/gtest.h>

#include "GCPnts_TestCurves.hxx"

#include <cmath>

using namespace gcpnts_test;

namespace
{
// Reading the count raises StdFail_NotDone on a result that is not done, so a caller that has not
// checked IsDone() first fails its test with that exception.
std::vector<double> paramsOf(const GCPnts_QuasiUniformDeflection& theU)
{
  std::vector<double> aP;
  for (int i = 1; i <= theU.NbPoints(); ++i)
    aP.push_back(theU.Parameter(i));
  return aP;
}

// Checks that point i is the curve's own point at parameter i, and that parameters strictly rise,
// so a repeated or swapped sample fails. It serves space and plane curves alike through PointOf.
template <class TheCurve>
void expectPaired(const TheCurve& theC, const GCPnts_QuasiUniformDeflection& theU)
{
  for (int i = 1; i <= theU.NbPoints(); ++i)
  {
    EXPECT_LT(theU.Value(i).Distance(PointOf(theC, theU.Parameter(i))), 1e-12) << i;
    if (i > 1)
    {
      EXPECT_LT(theU.Parameter(i - 1), theU.Parameter(i)) << i;
    }
  }
}

// The cubic Bezier (0,0) (1,1) (2,-1) (3,0): end tangents both (3, 3), the
// middle B(1/2) = (3/2, 0) on the chord, and y(t) = 3 t (1 - t) (1 - 2 t)
// reaching sqrt(3) / 6 = 0.2887 at t = 1/2 -+ sqrt(3)/6.
Handle(Geom_BezierCurve) sShape()
{
  // The two ends alone would be a wrong sample: the chord lies on the x axis and the curve leaves
  // it by 0.2887, far above the largest deflection tried on it, 0.05. A test of the middle point
  // or of the end tangents alone would not notice.
  TColgp_Array1OfPnt aP(1, 4);
  aP(1) = gp_Pnt(0, 0, 0);
  aP(2) = gp_Pnt(1, 1, 0);
  aP(3) = gp_Pnt(2, -1, 0);
  aP(4) = gp_Pnt(3, 0, 0);
  return new Geom_BezierCurve(aP);
}
} // namespace

TEST(GCPnts_QuasiUniformDeflection, StraightCurvesAndCircles)
{
  GeomAdaptor_Curve  aLine(new Geom_Line(gp_Pnt(1, 2, 3), gp_Dir(1, 0, 0)), -2.0, 5.0);
  TColgp_Array1OfPnt aTwo(1, 2);
  aTwo(1) = gp_Pnt(0, 0, 0);
  aTwo(2) = gp_Pnt(1, 1, 1);
  GeomAdaptor_Curve aSegment(new Geom_BezierCurve(aTwo));
  for (Adaptor3d_Curve* aC : {static_cast<Adaptor3d_Curve*>(&aLine), static_cast<Adaptor3d_Curve*>(&aSegment)})
  {
    // The bounds are passed last to first, yet the result must ascend; a straight curve needs its
    // two ends only, however small the deflection.
    GCPnts_QuasiUniformDeflection aU(*aC, 1e-6, aC->LastParameter(), aC->FirstParameter(), GeomAbs_C1);
    ASSERT_TRUE(aU.IsDone());
    EXPECT_EQ(paramsOf(aU), (std::vector<double>{aC->FirstParameter(), aC->LastParameter()}));
  }

  const double      R = 2.0;
  GeomAdaptor_Curve aCircle(new Geom_Circle(gp_Ax2(gp_Pnt(0, 0, 1), gp_Dir(0, 1, 0)), R));
  // The deflection exceeds the radius: 2 acos(1 - 2.5 / 2) = 3.65 goes 1.7 times into 2 pi, which
  // the count rule used below would turn into 2 steps. A full circle is expected to get 3 all the
  // same.
  GCPnts_QuasiUniformDeflection aCoarse(aCircle, 2.5, GeomAbs_C1);
  ASSERT_EQ(aCoarse.NbPoints(), 4);
  for (int i = 1; i <= 4; ++i)
    EXPECT_NEAR(aCoarse.Parameter(i), 2.0 * M_PI * (i - 1) / 3.0, 1e-12);
  EXPECT_EQ(aCoarse.Parameter(4), 2.0 * M_PI);

  for (const double D : {0.3, 1e-3})
  {
    GCPnts_QuasiUniformDeflection aU(aCircle, D, 4.0, 1.0, GeomAbs_C0);
    const int    n     = aU.NbPoints();
    const double anArc = 2.0 * std::acos(1.0 - D / R);
    // The cast truncates and the 1 rounds up, so a step never exceeds anArc. For D = 0.3, anArc =
    // 1.11 and 3 / 1.11 = 2.7, giving 3 steps of 1.0 with a sagitta of 0.245; for D = 1e-3, 47.4
    // gives 48 steps.
    EXPECT_EQ(n - 1, static_cast<int>(3.0 / anArc) + 1);
    for (int i = 1; i < n; ++i)
    {
      const double a = aU.Parameter(i + 1) - aU.Parameter(i);
      EXPECT_LE(a, anArc);
      EXPECT_LE(R * (1.0 - std::cos(a / 2.0)), D);
    }
    EXPECT_EQ(aU.Parameter(1), 1.0);
    EXPECT_EQ(aU.Parameter(n), 4.0);
    expectPaired(aCircle, aU);
  }
}

TEST(GCPnts_QuasiUniformDeflection, EveryChordHoldsTheDeflection)
{
  GeomAdaptor_Curve  anS(sShape());
  GeomAdaptor_Curve  aSpline(MakeBSpline(WavyPoles(12), 3));
  HelixAdaptor       aHelix(1.0, 0.2, 0.0, 12.0);
  TColgp_Array1OfPnt2d aP2d(1, 5);
  aP2d(1) = gp_Pnt2d(0, 0);
  aP2d(2) = gp_Pnt2d(1, 2);
  aP2d(3) = gp_Pnt2d(2, -2);
  aP2d(4) = gp_Pnt2d(3, 2);
  aP2d(5) = gp_Pnt2d(4, 0);
  Geom2dAdaptor_Curve aPlane(new Geom2d_BezierCurve(aP2d));
  // The bound on the chords is the same whichever continuity is asked for.
  for (const GeomAbs_Shape aCont : {GeomAbs_C0, GeomAbs_C1, GeomAbs_C2})
  {
    for (const double D : {0.05, 0.01, 1e-4})
    {
      GCPnts_QuasiUniformDeflection aS(anS, D, aCont);
      ASSERT_TRUE(aS.IsDone());
      EXPECT_LT(MaxChordDeviation(anS, paramsOf(aS)), D) << aCont << " " << D;
      expectPaired(anS, aS);

      // The curve runs from 0 to 9, so both ends fall inside a knot span, and the range is given
      // backward. Both ends must still come out exactly, in ascending order.
      GCPnts_QuasiUniformDeflection aB(aSpline, D, 8.5, 0.5, aCont);
      ASSERT_TRUE(aB.IsDone());
      EXPECT_EQ(aB.Parameter(1), 0.5);
      EXPECT_EQ(aB.Parameter(aB.NbPoints()), 8.5);
      EXPECT_LT(MaxChordDeviation(aSpline, paramsOf(aB)), D) << aCont << " " << D;
      expectPaired(aSpline, aB);

      GCPnts_QuasiUniformDeflection aH(aHelix, D, aCont);
      EXPECT_LT(MaxChordDeviation(aHelix, paramsOf(aH)), D) << aCont << " " << D;

      GCPnts_QuasiUniformDeflection a2d(aPlane, D, aCont);
      EXPECT_LT(MaxChordDeviation(aPlane, paramsOf(a2d)), D) << aCont << " " << D;
      // Value() gives a space point for a plane curve too, with Z exactly zero.
      for (int i = 1; i <= a2d.NbPoints(); ++i)
        EXPECT_EQ(a2d.Value(i).Z(), 0.0);
      expectPaired(aPlane, a2d);
    }
  }
}

TEST(GCPnts_QuasiUniformDeflection, PiecewiseCurvesAreCutAtTheirBounds)
{
  // Triple knots at 1 and 2: C0 there, three pieces.
  GeomAdaptor_Curve aC(MakeBSpline(WavyPoles(10), 3, 3));
  ASSERT_EQ(aC.NbIntervals(GeomAbs_C1), 3);
  // The ends tried are the end of the curve, a knot where two pieces meet, and a place inside the
  // second piece.
  for (const double aEnd : {3.0, 2.0, 1.7})
  {
    GCPnts_QuasiUniformDeflection aU(aC, 0.01, 0.2, aEnd, GeomAbs_C1);
    ASSERT_TRUE(aU.IsDone());
    const std::vector<double> aP = paramsOf(aU);
    EXPECT_EQ(aP.front(), 0.2);
    EXPECT_EQ(aP.back(), aEnd);
    // Neighbouring pieces share a bound, which must appear once and be exactly the knot. With the
    // end at 2.0 the knot is also the last sample and still counts once; with 1.7 it is out of
    // range and must be absent.
    EXPECT_EQ(std::count(aP.begin(), aP.end(), 1.0), 1) << aEnd;
    EXPECT_EQ(std::count(aP.begin(), aP.end(), 2.0), aEnd >= 2.0 ? 1 : 0) << aEnd;
    EXPECT_LT(MaxChordDeviation(aC, aP), 0.01) << aEnd;
    expectPaired(aC, aU);
  }
  // The polyline: C0 at every inner knot, each straight piece the two
  // chords a degree-1 span starts with.
  GeomAdaptor_Curve             aPolyline(MakeBSpline(PolylinePoles(), 1));
  // Four spans give nine points. The two-pole Bezier curve of the first test, equally straight,
  // gets only its ends.
  GCPnts_QuasiUniformDeflection aU(aPolyline, 1e-3, GeomAbs_C0);
  EXPECT_EQ(paramsOf(aU), (std::vector<double>{0, 0.5, 1, 1.5, 2, 2.5, 3, 3.5, 4}));
}

TEST(GCPnts_QuasiUniformDeflection, UnresolvableOrNonPositiveRequestsAreNotDone)
{
  // Knots near 1e12: neighbouring doubles there are 1.2e-4 apart, far more
  // than the parametric resolution of 1e-7 on this curve.
  Handle(Geom_BSplineCurve) aFar = MakeBSpline(WavyPoles(6), 3);
  TColStd_Array1OfReal      aK(1, aFar->NbKnots());
  // Only the position of the knots changes: their spacing stays 1, so the curve keeps its shape
  // and the size of the parameters alone makes the request unresolvable.
  for (int i = 1; i <= aK.Length(); ++i)
    aK(i) = 1e12 + (i - 1);
  aFar->SetKnots(aK);
  GeomAdaptor_Curve             aC(aFar);
  GCPnts_QuasiUniformDeflection aU(aC, 0.01, GeomAbs_C1);
  EXPECT_FALSE(aU.IsDone());
  EXPECT_THROW(aU.NbPoints(), StdFail_NotDone);

  // A point-like B-spline ends, from its first parameter to its last.
  GeomAdaptor_Curve             aPoint(MakeBSpline(std::vector<gp_Pnt>(7, gp_Pnt(1, 2, 3)), 3));
  // All chords have zero length here, so they give no direction to measure a deviation from. Only
  // the ends are checked; the number of points between them is left open.
  GCPnts_QuasiUniformDeflection aP(aPoint, 0.01, GeomAbs_C1);
  ASSERT_TRUE(aP.IsDone());
  EXPECT_EQ(aP.Parameter(1), 0.0);
  EXPECT_EQ(aP.Parameter(aP.NbPoints()), 4.0);

  GeomAdaptor_Curve aSpline(MakeBSpline(WavyPoles(6), 3));
  GeomAdaptor_Curve aCircle(new Geom_Circle(gp_Ax2(), 1.0));
  for (const double D : {0.0, -0.1})
  {
    // The spline is subdivided while the circle has a closed form, so each path has to refuse the
    // deflection by itself.
    for (Adaptor3d_Curve* aCurve :
         {static_cast<Adaptor3d_Curve*>(&aSpline), static_cast<Adaptor3d_Curve*>(&aCircle)})
    {
      GCPnts_QuasiUniformDeflection aBad(*aCurve, D, GeomAbs_C0);
      EXPECT_FALSE(aBad.IsDone());
      EXPECT_THROW(aBad.NbPoints(), StdFail_NotDone);
      EXPECT_THROW(aBad.Parameter(1), StdFail_NotDone);
      try
      {
        aBad.Value(1);
        // Unlike FAIL, this does not leave the test, so the remaining curves and deflections are
        // still tried.
        ADD_FAILURE() << "no exception";
      }
      catch (const StdFail_NotDone& theE)
      {
        EXPECT_STREQ(theE.GetMessageString(), "GCPnts_QuasiUniformAbscissa::Parameter()");
      }
    }
  }
}
