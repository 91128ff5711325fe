// The deflection iterator: the straight segment's steps, chords within the
// deflection on a parabola and a cubic B-spline (dense sampling of every
// span, with and without chord control, over ranges that end in every kind
// of last batch), the iteration protocol, plane curves, degenerate ranges
// and deflections.
#include <CPnts_UniformDeflection.hxx>
#include <Geom2dAdaptor_Curve.hxx>
#include <Geom2d_Circle.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <Geom_Line.hxx>
#include <Geom_Parabola.hxx>
#include <StdFail_NotDone.hxx>
#include <Standard_OutOfRange.hxx>

#include <gtest/gtest.h>

#include "../GCPnts/GCPnts_TestCurves.hxx"

using namespace gcpnts_test;

namespace
{
struct Walk
{
  std::vector<double> params;
  std::vector<gp_Pnt> points;
};

template <class TheCurve>
Walk walkOf(const TheCurve& theC, const double theD, const double theU1, const double theU2,
            const bool theControl, const double theRes = 1e-9)
{
  Walk                    aW;
  CPnts_UniformDeflection anIt(theC, theD, theU1, theU2, theRes, theControl);
  for (; anIt.More(); anIt.Next())
  {
    aW.params.push_back(anIt.Value());
    aW.points.push_back(anIt.Point());
  }
  return aW;
}
} // namespace

TEST(CPnts_UniformDeflection, StraightSegmentSteps)
{
  GeomAdaptor_Curve aLine(new Geom_Line(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0)), 0.0, 1.0);
  // Zero second derivative: the step only grows (0.5, 0.75, 1).
  EXPECT_EQ(walkOf(aLine, 0.01, 0.0, 1.0, false).params, (std::vector<double>{0.0, 0.75, 1.0}));
  EXPECT_EQ(walkOf(aLine, 0.01, 0.0, 1.0, true).params, (std::vector<double>{0.0, 1.0}));
  // Reversed bounds, and a range of zero width.
  EXPECT_EQ(walkOf(aLine, 0.01, 1.0, 0.0, true).params, (std::vector<double>{0.0, 1.0}));
  EXPECT_EQ(walkOf(aLine, 0.01, 0.4, 0.4, true).params, (std::vector<double>{0.4, 0.4}));
}

TEST(CPnts_UniformDeflection, ChordsStayWithinTheDeflection)
{
  // A gentle parabola: its curvature falls off along it, which once let the
  // step grow without bound.  A wavy cubic B-spline with inflections, whose
  // S-shaped spans a middle test alone lets through.  A helix.
  GeomAdaptor_Curve aParab(new Geom_Parabola(gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0)), 1.0),
                           -30.0, 30.0);
  GeomAdaptor_Curve  aSpline(MakeBSpline(WavyPoles(12), 3));
  const HelixAdaptor aHelix(2.0, 0.3, 0.0, 20.0);
  for (const double D : {0.1, 0.01, 0.001})
  {
    // With chord control every chord holds its span within D; the ranges
    // end in every kind of last batch.
    for (const double aEnd : {30.0, 29.3, 17.1, 3.7})
    {
      const Walk aW = walkOf(aParab, D, -30.0, aEnd, true);
      EXPECT_EQ(aW.params.front(), -30.0);
      EXPECT_EQ(aW.params.back(), aEnd);
      EXPECT_LE(MaxChordDeviation(aParab, aW.params), D) << D << " " << aEnd;
    }
    for (const double aEnd : {9.0, 8.55, 6.2, 1.3})
    {
      const Walk aW = walkOf(aSpline, D, 0.0, aEnd, true);
      EXPECT_EQ(aW.params.back(), aEnd);
      EXPECT_LE(MaxChordDeviation(aSpline, aW.params), D) << D << " " << aEnd;
      const Walk aH = walkOf(aHelix, D, 0.0, 2.0 * aEnd, true);
      EXPECT_LE(MaxChordDeviation(aHelix, aH.params), D) << D << " " << aEnd;
    }

    // Without it the step comes from the curvature at its start only (and
    // grows by 1.5 at most): near D on convex curves, a few D across the
    // inflections of the spline.  Unbounded growth once missed the
    // parabola by nearly a hundred D.
    EXPECT_LE(MaxChordDeviation(aParab, walkOf(aParab, D, -30.0, 30.0, false).params), 1.5 * D) << D;
    EXPECT_LE(MaxChordDeviation(aHelix, walkOf(aHelix, D, 0.0, 20.0, false).params), 1.5 * D) << D;
    EXPECT_LE(MaxChordDeviation(aSpline, walkOf(aSpline, D, 0.0, 9.0, false).params), 4.0 * D) << D;
  }
}

TEST(CPnts_UniformDeflection, IterationProtocolAndPlaneCurves)
{
  Geom2dAdaptor_Curve aCircle(new Geom2d_Circle(gp_Ax22d(gp_Pnt2d(1, 2), gp_Dir2d(1, 0)), 3.0));
  CPnts_UniformDeflection anIt(aCircle, 0.05, 1e-9, Standard_True);
  ASSERT_TRUE(anIt.IsDone());
  std::vector<double> aParams;
  for (; anIt.More(); anIt.Next())
  {
    const gp_Pnt2d aP = aCircle.Value(anIt.Value());
    EXPECT_EQ(anIt.Point().Z(), 0.0);
    EXPECT_NEAR(anIt.Point().Distance(gp_Pnt(aP.X(), aP.Y(), 0.0)), 0.0, 1e-12);
    if (!aParams.empty())
    {
      // The sagitta of a step of angle a on radius 3 is 3 (1 - cos(a / 2)).
      const double a = anIt.Value() - aParams.back();
      EXPECT_GT(a, 0.0);
      EXPECT_LE(3.0 * (1.0 - std::cos(a / 2.0)), 0.05 + 1e-12);
    }
    aParams.push_back(anIt.Value());
  }
  EXPECT_EQ(aParams.front(), 0.0);
  EXPECT_EQ(aParams.back(), 2.0 * M_PI);
  EXPECT_FALSE(anIt.More());
  EXPECT_THROW(anIt.Next(), Standard_OutOfRange);
  EXPECT_THROW(anIt.Value(), Standard_OutOfRange);

  CPnts_UniformDeflection aNone;
  EXPECT_FALSE(aNone.IsDone());
  EXPECT_FALSE(aNone.More());
  EXPECT_THROW(aNone.Value(), StdFail_NotDone);
  EXPECT_THROW(aNone.Point(), StdFail_NotDone);

  // No positive deflection or resolution: nothing to walk.
  for (const double D : {0.0, -0.1})
  {
    CPnts_UniformDeflection aBad(aCircle, D, 1e-9, Standard_True);
    EXPECT_FALSE(aBad.IsDone());
    EXPECT_FALSE(aBad.More());
  }
  EXPECT_FALSE(CPnts_UniformDeflection(aCircle, 0.1, 0.0, Standard_False).IsDone());
}
