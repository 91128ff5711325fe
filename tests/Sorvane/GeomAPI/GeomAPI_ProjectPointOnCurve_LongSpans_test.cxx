// Projection of a point on quintic B-spline curves of two long spans that
// hook back (edges of a wing): each a curve of 9 poles on the knots 0, the
// middle and the end (multiplicities 6, 3, 6).  The feet were found by a
// brute force of 200 000 samples refined by Newton; the test checks first
// that each is a perpendicular foot, then that the projection finds it.

#include <GeomAPI_ProjectPointOnCurve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>

#include <gtest/gtest.h>

#include <cmath>

namespace
{

struct LongSpanCase
{
  const char*   name;
  double        poles[9][3];
  double        end;      // the range is [0, end], the middle knot at end / 2
  double        point[3];
  double        footT;    // the nearest perpendicular foot
  double        footDist;
};

const LongSpanCase THE_CASES[] = {
  // The range's end t = 0 is nearer still (1.4033) but is no foot; a
  // maximum of the distance lies at t = 2.0359, between it and the foot.
  {"hook near the start",
   {{2135.137464, 8854.950817, -2009.185448},
    {2137.811652, 8854.346808, -2010.231622},
    {2135.277286, 8855.06092, -2008.994743},
    {2127.534366, 8857.093154, -2005.474812},
    {2122.465634, 8860.480541, -1999.607685},
    {2127.534366, 8862.961915, -1995.309819},
    {2129.928909, 8864.088135, -1993.359148},
    {2132.463275, 8864.95325, -1991.860726},
    {2135.137464, 8865.557259, -1990.814552}},
   29.34380872,
   {2134.3781825377118, 8854.2574108741555, -2010.140356649257},
   3.9097408665666458,
   1.6125426744766875},
  // The distance falls over the whole second span as sampled at 6 points,
  // with a minimum, a maximum and a minimum inside its last two steps.
  {"hook near the end",
   {{2045.274928, 10.6064417, 3018.370896},
    {2039.926551, 9.398423916, 3016.278548},
    {2034.857819, 7.668195042, 3013.281703},
    {2030.068732, 5.415755076, 3009.380363},
    {2019.931268, 0.4530066678, 3000.784631},
    {2030.068732, -6.321768411, 2989.050376},
    {2045.554573, -10.38623505, 2982.010513},
    {2050.623305, -11.81445948, 2979.536756},
    {2045.274928, -10.6064417, 2981.629104}},
   58.68761743,
   {2046.7072913569336, -7.7536114268899095, 2982.2989171130325},
   51.07835318454552,
   2.9540176833445431},
};

Handle(Geom_BSplineCurve) longSpanCurve(const LongSpanCase& theCase)
{
  TColgp_Array1OfPnt aPoles(1, 9);
  for (int i = 0; i < 9; ++i)
    aPoles(i + 1) = gp_Pnt(theCase.poles[i][0], theCase.poles[i][1], theCase.poles[i][2]);
  TColStd_Array1OfReal    aKnots(1, 3);
  TColStd_Array1OfInteger aMults(1, 3);
  aKnots(1) = 0.0;
  aKnots(2) = 0.5 * theCase.end;
  aKnots(3) = theCase.end;
  aMults(1) = 6;
  aMults(2) = 3;
  aMults(3) = 6;
  return new Geom_BSplineCurve(aPoles, aKnots, aMults, 5);
}

} // namespace

TEST(GeomAPI_ProjectPointOnCurve, FeetOnLongQuinticSpansThatHookBack)
{
  for (const LongSpanCase& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.name);
    const Handle(Geom_BSplineCurve) aCurve = longSpanCurve(aCase);
    const gp_Pnt                    P(aCase.point[0], aCase.point[1], aCase.point[2]);

    // The fixture: a perpendicular foot at the distance given.
    gp_Pnt Q;
    gp_Vec V;
    aCurve->D1(aCase.footT, Q, V);
    ASSERT_NEAR(Q.Distance(P), aCase.footDist, 1.0e-7);
    ASSERT_NEAR(gp_Vec(P, Q).Dot(V) / V.Magnitude(), 0.0, 1.0e-6);

    GeomAPI_ProjectPointOnCurve aProj(P, aCurve, 0.0, aCase.end);
    ASSERT_GE(aProj.NbPoints(), 1);
    EXPECT_NEAR(aProj.LowerDistance(), aCase.footDist, 1.0e-7);
    EXPECT_NEAR(aProj.LowerDistanceParameter(), aCase.footT, 1.0e-5);
  }
}
