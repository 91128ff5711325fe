// The lean least-squares fit the B-spline driver probes knot counts with:
// exact reproduction of sampled B-splines, closed-form fits, reuse from
// fit to fit, and the systems it refuses.
#include <AppDef_BandedSplineFit.hxx>

#include <Geom2d_BSplineCurve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array1OfPnt2d.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace
{
struct Knots
{
  TColStd_Array1OfReal    knots;
  TColStd_Array1OfInteger mults;
};

// theNbSpans uniform spans on [0, 1], inner multiplicity theMult.
Knots uniform(const int theNbSpans, const int theDegree, const int theMult)
{
  Knots aK{TColStd_Array1OfReal(1, theNbSpans + 1), TColStd_Array1OfInteger(1, theNbSpans + 1)};
  for (int k = 1; k <= theNbSpans + 1; ++k)
  {
    aK.knots(k) = static_cast<double>(k - 1) / theNbSpans;
    aK.mults(k) = k == 1 || k == theNbSpans + 1 ? theDegree + 1 : theMult;
  }
  return aK;
}

int nbPoles(const Knots& theK, const int theDegree)
{
  int aSum = 0;
  for (int k = theK.mults.Lower(); k <= theK.mults.Upper(); ++k)
    aSum += theK.mults(k);
  return aSum - theDegree - 1;
}

// Loads one 3D point and, with theWith2d, one 2D point per parameter.
void load(AppDef_BandedSplineFit& theFit, const std::vector<gp_Pnt>& theP3, const std::vector<gp_Pnt2d>& theP2)
{
  const int n = static_cast<int>(theP3.size());
  theFit.SetSize(n, 1, theP2.empty() ? 0 : 1);
  for (int i = 1; i <= n; ++i)
  {
    double* aRow = theFit.ChangeRow(i);
    theP3[i - 1].Coord(aRow[0], aRow[1], aRow[2]);
    if (!theP2.empty())
      theP2[i - 1].Coord(aRow[3], aRow[4]);
  }
}
} // namespace

// Points sampled (at uneven parameters) on a 3D and a 2D B-spline of the
// fitted knots come back as those curves: the poles, free or passed-through
// ends, for a cubic of one knot per span and a quintic C2 (inner
// multiplicity 3).  The same for a 3D curve alone (loops of fixed length
// for one 3D curve) and at degrees from 1 to 12 (fixed lengths up to 9,
// general loops above), on one span (fewer unknown poles than a span's
// basis functions when both ends are passed through) or several.
TEST(AppDef_BandedSplineFit, ReproducesSampledSplines)
{
  struct Case
  {
    int  degree, spans, mult;
    bool fixFirst, fixLast, with2d;
  };
  const Case aCases[] = {
    {3, 4, 1, false, false, true}, {3, 4, 1, true, true, true},    {5, 3, 3, false, true, true},
    {5, 3, 3, true, false, true},  {1, 5, 1, true, true, false},   {3, 4, 1, false, false, false},
    {3, 4, 1, true, true, false},  {8, 3, 6, true, true, false},   {9, 2, 7, false, true, false},
    {9, 3, 7, true, false, true},  {8, 1, 9, true, true, false},   {4, 1, 5, false, true, true},
    {10, 2, 8, true, true, false}, {12, 1, 13, true, true, true},  {11, 3, 2, false, false, false},
  };
  for (const Case& c : aCases)
  {
    SCOPED_TRACE(testing::Message() << c.degree << " " << c.spans << " " << c.fixFirst << c.fixLast << c.with2d);
    // The normal equations square a condition that grows with the degree.
    const double aTol = c.degree <= 9 ? 1e-9 : 1e-7, aErrorTol = c.degree <= 5 ? 1e-12 : 1e-2 * aTol;
    const Knots          aK = uniform(c.spans, c.degree, c.mult);
    const int            aNb = nbPoles(aK, c.degree);
    TColgp_Array1OfPnt   aPoles(1, aNb);
    TColgp_Array1OfPnt2d aPoles2d(1, aNb);
    for (int j = 1; j <= aNb; ++j)
    {
      aPoles(j)   = gp_Pnt(j, std::sin(j), 0.1 * j * j);
      aPoles2d(j) = gp_Pnt2d(std::cos(j), -0.5 * j);
    }
    const Handle(Geom_BSplineCurve)   aC   = new Geom_BSplineCurve(aPoles, aK.knots, aK.mults, c.degree);
    const Handle(Geom2d_BSplineCurve) aC2d = new Geom2d_BSplineCurve(aPoles2d, aK.knots, aK.mults, c.degree);
    const int                         n    = 120;
    std::vector<double>               aU(n);
    std::vector<gp_Pnt>               aP3(n);
    std::vector<gp_Pnt2d>             aP2(n);
    for (int i = 0; i < n; ++i)
    {
      aU[i]  = std::pow(static_cast<double>(i) / (n - 1), 1.5);
      aP3[i] = aC->Value(aU[i]);
      aP2[i] = aC2d->Value(aU[i]);
    }
    if (!c.with2d)
      aP2.clear();
    AppDef_BandedSplineFit aFit;
    load(aFit, aP3, aP2);
    ASSERT_TRUE(aFit.Perform(aU.data(), aK.knots, aK.mults, c.degree, c.fixFirst, c.fixLast));
    ASSERT_EQ(aFit.NbPoles(), aNb);
    EXPECT_LT(aFit.MaxError3d(), aErrorTol);
    EXPECT_LT(aFit.MaxError2d(), aErrorTol);
    for (int j = 1; j <= aNb; ++j)
    {
      EXPECT_NEAR(aFit.Pole(j, 1), aPoles(j).X(), aTol) << j;
      EXPECT_NEAR(aFit.Pole(j, 2), aPoles(j).Y(), aTol) << j;
      EXPECT_NEAR(aFit.Pole(j, 3), aPoles(j).Z(), aTol) << j;
      if (!c.with2d)
        continue;
      EXPECT_NEAR(aFit.Pole(j, 4), aPoles2d(j).X(), aTol) << j;
      EXPECT_NEAR(aFit.Pole(j, 5), aPoles2d(j).Y(), aTol) << j;
    }
  }
}

// y = x^2 at x = i / (n - 1) (parameter x), fitted in closed form:
// - by a straight segment with free ends, the regression line
//   y = a + b x, b = Sxy / Sxx, a = mean(y) - b mean(x);
// - by a polyline of two spans through (0, 0) and (1, 1), whose middle pole
//   alone is free: y2 = sum N(x) r / sum N(x)^2 over the inner points, with N
//   the hat function of the middle knot and r = x^2 - x (the part of the
//   end poles taken away).
// The largest distances are those of the closed forms; at 11 points and
// at 41 (the points of a span taken in blocks of pairs, the last pair
// of an odd run a single point).
TEST(AppDef_BandedSplineFit, LeastSquaresInClosedForm)
{
  for (const int n : {11, 41})
  {
    SCOPED_TRACE(n);
    std::vector<double>   aU(n);
    std::vector<gp_Pnt>   aP(n);
    std::vector<gp_Pnt2d> aNo2d;
    for (int i = 0; i < n; ++i)
    {
      aU[i] = static_cast<double>(i) / (n - 1);
      aP[i] = gp_Pnt(aU[i], aU[i] * aU[i], 0.0);
    }
    AppDef_BandedSplineFit aFit;
    load(aFit, aP, aNo2d);

    double aMx = 0, aMy = 0;
    for (int i = 0; i < n; ++i)
    {
      aMx += aU[i] / n;
      aMy += aU[i] * aU[i] / n;
    }
    double aSxy = 0, aSxx = 0;
    for (int i = 0; i < n; ++i)
    {
      aSxy += (aU[i] - aMx) * (aU[i] * aU[i] - aMy);
      aSxx += (aU[i] - aMx) * (aU[i] - aMx);
    }
    const double b = aSxy / aSxx, a = aMy - b * aMx;
    double       aLineErr = 0;
    for (int i = 0; i < n; ++i)
      aLineErr = std::max(aLineErr, std::fabs(aU[i] * aU[i] - a - b * aU[i]));
    const Knots aSegment = uniform(1, 1, 1);
    ASSERT_TRUE(aFit.Perform(aU.data(), aSegment.knots, aSegment.mults, 1, false, false));
    EXPECT_NEAR(aFit.Pole(1, 2), a, 1e-14);
    EXPECT_NEAR(aFit.Pole(2, 2), a + b, 1e-14);
    EXPECT_NEAR(aFit.Pole(1, 1), 0.0, 1e-14);
    EXPECT_NEAR(aFit.Pole(2, 1), 1.0, 1e-14);
    EXPECT_NEAR(aFit.MaxError3d(), aLineErr, 1e-14);

    double aNum = 0, aDen = 0;
    for (int i = 1; i < n - 1; ++i)
    {
      const double aHat = 1.0 - std::fabs(aU[i] - 0.5) / 0.5;
      aNum += aHat * (aU[i] * aU[i] - aU[i]);
      aDen += aHat * aHat;
    }
    // The polyline's middle pole, as an offset from the chord y = x.
    const double aY2 = 0.5 + aNum / aDen;
    double       aPolyErr = 0;
    for (int i = 1; i < n - 1; ++i)
    {
      const double aHat = 1.0 - std::fabs(aU[i] - 0.5) / 0.5;
      const double aFitY = aU[i] + aHat * (aY2 - 0.5);
      aPolyErr           = std::max(aPolyErr, std::fabs(aU[i] * aU[i] - aFitY));
    }
    const Knots aTwo = uniform(2, 1, 1);
    ASSERT_TRUE(aFit.Perform(aU.data(), aTwo.knots, aTwo.mults, 1, true, true));
    EXPECT_NEAR(aFit.Pole(1, 2), 0.0, 0.0);
    EXPECT_NEAR(aFit.Pole(2, 2), aY2, 1e-14);
    EXPECT_NEAR(aFit.Pole(3, 2), 1.0, 0.0);
    EXPECT_NEAR(aFit.MaxError3d(), aPolyErr, 1e-14);
  }
}

// One object fitting degree 8, then 3, then 8 again (and once cleared and
// loaded again) gives what fresh objects give, bit for bit (nothing of an
// earlier fit stays in its buffers); the points in reverse order,
// parameters falling, give the same poles.
TEST(AppDef_BandedSplineFit, ReuseAndUnsortedParameters)
{
  const int             n = 400;
  std::vector<double>   aU(n), aRevU(n);
  std::vector<gp_Pnt>   aP(n), aRevP(n);
  std::vector<gp_Pnt2d> aNo2d;
  for (int i = 0; i < n; ++i)
  {
    aU[i] = static_cast<double>(i) / (n - 1);
    aP[i] = gp_Pnt(aU[i], std::sin(9.0 * aU[i]), std::cos(5.0 * aU[i]));
  }
  for (int i = 0; i < n; ++i)
  {
    aRevU[i] = aU[n - 1 - i];
    aRevP[i] = aP[n - 1 - i];
  }
  const Knots aK8 = uniform(6, 8, 6), aK3 = uniform(20, 3, 1);

  AppDef_BandedSplineFit aReused, aFresh8, aFresh3, aReversed;
  load(aReused, aP, aNo2d);
  load(aFresh8, aP, aNo2d);
  load(aFresh3, aP, aNo2d);
  load(aReversed, aRevP, aNo2d);
  ASSERT_TRUE(aFresh8.Perform(aU.data(), aK8.knots, aK8.mults, 8, true, true));
  ASSERT_TRUE(aFresh3.Perform(aU.data(), aK3.knots, aK3.mults, 3, false, false));
  ASSERT_TRUE(aReused.Perform(aU.data(), aK8.knots, aK8.mults, 8, true, true));
  ASSERT_TRUE(aReused.Perform(aU.data(), aK3.knots, aK3.mults, 3, false, false));
  for (int j = 1; j <= aFresh3.NbPoles(); ++j)
    for (int c = 1; c <= 3; ++c)
      EXPECT_EQ(aReused.Pole(j, c), aFresh3.Pole(j, c));
  EXPECT_EQ(aReused.MaxError3d(), aFresh3.MaxError3d());
  ASSERT_TRUE(aReused.Perform(aU.data(), aK8.knots, aK8.mults, 8, true, true));
  ASSERT_EQ(aReused.NbPoles(), aFresh8.NbPoles());
  for (int j = 1; j <= aFresh8.NbPoles(); ++j)
    for (int c = 1; c <= 3; ++c)
      EXPECT_EQ(aReused.Pole(j, c), aFresh8.Pole(j, c));
  EXPECT_EQ(aReused.MaxError3d(), aFresh8.MaxError3d());
  EXPECT_GT(aFresh8.MaxError3d(), 0.0);

  // Cleared, it holds no point and fits nothing until loaded again.
  aReused.Clear();
  EXPECT_EQ(aReused.NbPoints(), 0);
  EXPECT_FALSE(aReused.Perform(aU.data(), aK3.knots, aK3.mults, 3, false, false));
  load(aReused, aP, aNo2d);
  ASSERT_TRUE(aReused.Perform(aU.data(), aK3.knots, aK3.mults, 3, false, false));
  EXPECT_EQ(aReused.MaxError3d(), aFresh3.MaxError3d());

  // Reversed: the first point is now the one at parameter 1.
  ASSERT_TRUE(aReversed.Perform(aRevU.data(), aK3.knots, aK3.mults, 3, false, false));
  for (int j = 1; j <= aFresh3.NbPoles(); ++j)
    for (int c = 1; c <= 3; ++c)
      EXPECT_NEAR(aReversed.Pole(j, c), aFresh3.Pole(j, c), 1e-11);
  EXPECT_NEAR(aReversed.MaxError3d(), aFresh3.MaxError3d(), 1e-12);
}

// Systems that cannot be solved leave the fit failed: fewer equations than
// unknown poles, a pole no point reaches, a NaN coordinate or parameter,
// end multiplicities that are not the degree + 1, a point in a span of zero
// length.
TEST(AppDef_BandedSplineFit, RefusedSystems)
{
  const double          aNaN = std::numeric_limits<double>::quiet_NaN();
  const int             n    = 30;
  std::vector<double>   aU(n), aLow(n);
  std::vector<gp_Pnt>   aP(n);
  std::vector<gp_Pnt2d> aNo2d;
  for (int i = 0; i < n; ++i)
  {
    aU[i]   = static_cast<double>(i) / (n - 1);
    aLow[i] = 0.3 * aU[i];
    aP[i]   = gp_Pnt(aU[i], aU[i] * aU[i], 0.0);
  }
  const Knots aGood = uniform(5, 3, 1), aMany = uniform(40, 3, 1);
  Knots       aBadEnd = uniform(5, 3, 1);
  aBadEnd.mults(1)    = 3;
  Knots aZero{TColStd_Array1OfReal(1, 3), TColStd_Array1OfInteger(1, 3)};
  aZero.knots(1) = 0.0;
  aZero.knots(2) = 1.0;
  aZero.knots(3) = 1.0;
  aZero.mults(1) = aZero.mults(3) = 4;
  aZero.mults(2)                  = 1;

  AppDef_BandedSplineFit aFit;
  load(aFit, aP, aNo2d);
  ASSERT_TRUE(aFit.Perform(aU.data(), aGood.knots, aGood.mults, 3, true, true));
  const double aErr = aFit.MaxError3d();
  EXPECT_FALSE(aFit.Perform(aU.data(), aMany.knots, aMany.mults, 3, false, false)) << "43 poles, 30 points";
  EXPECT_FALSE(aFit.Perform(aLow.data(), aGood.knots, aGood.mults, 3, false, false)) << "poles out of reach";
  EXPECT_FALSE(aFit.Perform(aU.data(), aBadEnd.knots, aBadEnd.mults, 3, false, false)) << "end multiplicity";
  EXPECT_FALSE(aFit.Perform(aU.data(), aZero.knots, aZero.mults, 3, false, false)) << "zero span";
  std::vector<double> aBadU = aU;
  aBadU[7]                  = aNaN;
  EXPECT_FALSE(aFit.Perform(aBadU.data(), aGood.knots, aGood.mults, 3, false, false)) << "NaN parameter";
  EXPECT_EQ(aFit.MaxError3d(), aErr);
  aFit.ChangeRow(9)[1] = aNaN;
  EXPECT_FALSE(aFit.Perform(aU.data(), aGood.knots, aGood.mults, 3, false, false)) << "NaN point";
}

// The fits from the sums by span against the fits point by point (the
// basis of each point on the flat knots): the same poles and distances on
// a table of degrees, multiplicities, ends passed through, 3D and 2D
// coordinates, unsorted parameters and parameters on the knots and past
// the ends; the same refusals.  Points sampled on a B-spline of the fitted
// degree are reproduced.
TEST(AppDef_BandedSplineFit, SumsBySpanAgreeWithPointByPoint)
{
  struct Case
  {
    const char* name;
    int         nbSpans, maxDegree, degree, mult;
    bool        fixFirst, fixLast, with2d, unsorted;
  };
  const Case aCases[] = {
    {"C2 cubic on 4 spans, ends free", 4, 8, 3, 1, false, false, false, false},
    {"C2 degrees 3 to 8 on 6 spans, ends passed", 6, 8, 8, 6, true, true, false, false},
    {"degree 5 below the sums' 8, C2", 6, 8, 5, 3, true, false, false, false},
    {"degree 4 C0, last end passed, 2D too", 3, 6, 4, 4, false, true, true, false},
    {"one Bezier span of degree 9", 1, 9, 9, 1, true, true, false, false},
    {"degree 1 under sums of degree 3", 5, 3, 1, 1, false, false, true, false},
    {"degree 7, unsorted parameters", 5, 8, 7, 5, true, true, false, true},
    {"degree 6 C3 under sums of degree 9", 8, 9, 6, 2, false, true, false, false},
  };
  for (const Case& c : aCases)
  {
    SCOPED_TRACE(c.name);
    const int           n = 400;
    std::vector<gp_Pnt> aP3(n);
    std::vector<gp_Pnt2d> aP2;
    std::vector<double> aU(n);
    for (int i = 0; i < n; ++i)
    {
      // Uneven, with points on every knot (i a multiple of 40 when the
      // spans are a divisor of 10) and a little past both ends.
      const double s = double(i) / (n - 1);
      aU[i]          = i == 0 ? -1e-3 : i == n - 1 ? 1.0 + 1e-3 : s * s * (3.0 - 2.0 * s);
      if (i % 40 == 0 && i > 0 && i < n - 1)
        aU[i] = std::round(aU[i] * c.nbSpans) / c.nbSpans;
      const double t = 7.0 * aU[i];
      aP3[i]         = gp_Pnt(std::cos(t), std::sin(1.3 * t), 0.2 * t * t);
      if (c.with2d)
        aP2.push_back(gp_Pnt2d(t, std::sin(2.0 * t)));
    }
    if (c.unsorted)
      for (int i = 1; i + 2 < n; i += 7)
      {
        std::swap(aU[i], aU[i + 2]);
        std::swap(aP3[i], aP3[i + 2]);
      }
    const Knots            aK = uniform(c.nbSpans, c.degree, c.mult);
    AppDef_BandedSplineFit aByPoint, aBySpan;
    load(aByPoint, aP3, aP2);
    load(aBySpan, aP3, aP2);
    ASSERT_TRUE(aByPoint.Perform(aU.data(), aK.knots, aK.mults, c.degree, c.fixFirst, c.fixLast));
    ASSERT_TRUE(aBySpan.PrepareSpans(aU.data(), aK.knots, c.maxDegree, c.fixFirst, c.fixLast));
    ASSERT_TRUE(aBySpan.HasSpans(aK.knots.Length(), c.degree));
    ASSERT_TRUE(aBySpan.PerformOnSpans(aK.mults, c.degree));
    ASSERT_EQ(aBySpan.NbPoles(), nbPoles(aK, c.degree));
    ASSERT_EQ(aBySpan.NbPoles(), aByPoint.NbPoles());
    const int aNbCoords = c.with2d ? 5 : 3;
    double    aLargest  = 0.0;
    for (int j = 1; j <= aByPoint.NbPoles(); ++j)
      for (int k = 1; k <= aNbCoords; ++k)
      {
        aLargest = std::max(aLargest, std::abs(aByPoint.Pole(j, k)));
        EXPECT_NEAR(aBySpan.Pole(j, k), aByPoint.Pole(j, k), 1e-9 * (1.0 + std::abs(aByPoint.Pole(j, k))))
          << j << " " << k;
      }
    EXPECT_GT(aLargest, 0.1);
    EXPECT_NEAR(aBySpan.MaxError3d(), aByPoint.MaxError3d(), 1e-12);
    EXPECT_NEAR(aBySpan.MaxError2d(), aByPoint.MaxError2d(), 1e-12);
    EXPECT_GT(aBySpan.MaxError3d(), 1e-6);
  }

  // A cubic B-spline sampled at its own parameters is reproduced.
  {
    const Knots        aK = uniform(5, 3, 1);
    TColgp_Array1OfPnt aPoles(1, nbPoles(aK, 3));
    for (int j = 1; j <= aPoles.Length(); ++j)
      aPoles(j) = gp_Pnt(j, std::sin(double(j)), 0.5 * j * j);
    const Geom_BSplineCurve aCurve(aPoles, aK.knots, aK.mults, 3);
    std::vector<gp_Pnt>     aP3;
    std::vector<double>     aU;
    for (int i = 0; i < 60; ++i)
    {
      aU.push_back(std::pow(i / 59.0, 1.5));
      aP3.push_back(aCurve.Value(aU.back()));
    }
    AppDef_BandedSplineFit aFit;
    load(aFit, aP3, {});
    ASSERT_TRUE(aFit.PrepareSpans(aU.data(), aK.knots, 8, false, false));
    ASSERT_TRUE(aFit.PerformOnSpans(aK.mults, 3));
    EXPECT_LT(aFit.MaxError3d(), 1e-12);
    for (int j = 1; j <= aPoles.Length(); ++j)
      EXPECT_LT(gp_Pnt(aFit.Pole(j, 1), aFit.Pole(j, 2), aFit.Pole(j, 3)).Distance(aPoles(j)), 1e-10) << j;
  }

  // Refusals: knots not increasing, a degree above the sums', more
  // unknowns than points, a pole that no point reaches (both fits refuse
  // it), a parameter that is not finite.
  {
    std::vector<gp_Pnt> aP3;
    std::vector<double> aU;
    for (int i = 0; i < 30; ++i)
    {
      aU.push_back(0.3 * i / 29.0);
      aP3.push_back(gp_Pnt(aU.back(), aU.back() * aU.back(), 0.0));
    }
    aU.back() = 1.0;
    AppDef_BandedSplineFit aFit;
    load(aFit, aP3, {});
    Knots aK = uniform(4, 3, 1);
    aK.knots(3) = aK.knots(2);
    EXPECT_FALSE(aFit.PrepareSpans(aU.data(), aK.knots, 8, false, false));
    EXPECT_FALSE(aFit.HasSpans(aK.knots.Length(), 3));
    aK = uniform(4, 3, 1);
    EXPECT_FALSE(aFit.PrepareSpans(aU.data(), aK.knots, 10, false, false));
    ASSERT_TRUE(aFit.PrepareSpans(aU.data(), aK.knots, 3, false, false));
    const Knots aK4 = uniform(4, 4, 1);
    EXPECT_FALSE(aFit.PerformOnSpans(aK4.mults, 4));
    // Spans 3 and 4 hold only the last point: poles there are unreached.
    EXPECT_FALSE(aFit.Perform(aU.data(), aK.knots, aK.mults, 3, false, false));
    EXPECT_FALSE(aFit.PerformOnSpans(aK.mults, 3));
    const Knots aMany = uniform(40, 3, 1);
    ASSERT_TRUE(aFit.PrepareSpans(aU.data(), aMany.knots, 3, false, false));
    EXPECT_FALSE(aFit.PerformOnSpans(aMany.mults, 3));
    aU[5] = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(aFit.PrepareSpans(aU.data(), aK.knots, 3, false, false));
  }
}
