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

// y = x^2 at x = i / 10 (parameter x), fitted in closed form:
// - by a straight segment with free ends, the regression line
//   y = a + b x, b = Sxy / Sxx, a = mean(y) - b mean(x);
// - by a polyline of two spans through (0, 0) and (1, 1), whose middle pole
//   alone is free: y2 = sum N(x) r / sum N(x)^2 over the inner points, with N
//   the hat function of the middle knot and r = x^2 - x (the part of the
//   end poles taken away).
// The largest distances are those of the closed forms.
TEST(AppDef_BandedSplineFit, LeastSquaresInClosedForm)
{
  const int             n = 11;
  std::vector<double>   aU(n);
  std::vector<gp_Pnt>   aP(n);
  std::vector<gp_Pnt2d> aNo2d;
  for (int i = 0; i < n; ++i)
  {
    aU[i] = i / 10.0;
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
