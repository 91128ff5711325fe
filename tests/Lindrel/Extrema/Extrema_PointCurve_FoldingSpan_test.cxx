// Point/curve extrema on a quadratic B-spline whose poles zigzag, so that
// its long span folds back on itself: a point beside the fold has two
// minima of the distance on that span, with a maximum between them, all
// within two of the span's sampling steps.  The reference is a dense scan
// of the curve's points, each local minimum refined by golden section.

#include <Extrema_ExtPC.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
// Poles alternating about the z axis, drifting up: x = (-1)^i (1 + 2i/7),
// z = 0.3 i / 7; three spans of 1e-5 first, then one of length 1 and two
// more of 1e-5.
Handle(Geom_BSplineCurve) zigzag()
{
  TColgp_Array1OfPnt aPoles(1, 8);
  for (int i = 0; i < 8; ++i)
    aPoles(i + 1) = gp_Pnt((i % 2 == 0 ? 1.0 : -1.0) * (1.0 + 2.0 * i / 7.0), 0.0, 0.3 * i / 7.0);
  const double            aKnotValues[] = {0.0, 1e-5, 2e-5, 3e-5, 1.00003, 1.00004, 1.00005};
  TColStd_Array1OfReal    aKnots(1, 7);
  TColStd_Array1OfInteger aMults(1, 7);
  for (int i = 1; i <= 7; ++i)
  {
    aKnots(i) = aKnotValues[i - 1];
    aMults(i) = i == 1 || i == 7 ? 3 : 1;
  }
  return new Geom_BSplineCurve(aPoles, aKnots, aMults, 2);
}

// The local minima of the distance from theP over the curve's range.
std::vector<double> minimaByScan(const Geom_BSplineCurve& theC, const gp_Pnt& theP)
{
  const double a = theC.FirstParameter(), b = theC.LastParameter();
  const int    aNb = 200000;
  const auto   aDist = [&](const double u) { return theC.Value(u).Distance(theP); };
  std::vector<double> aMinima;
  for (int i = 1; i < aNb; ++i)
  {
    const double u0 = a + (b - a) * (i - 1) / aNb, u1 = a + (b - a) * i / aNb, u2 = a + (b - a) * (i + 1) / aNb;
    if (!(aDist(u1) < aDist(u0) && aDist(u1) <= aDist(u2)))
      continue;
    double lo = u0, hi = u2;
    for (int k = 0; k < 100; ++k)
    {
      const double m1 = lo + (hi - lo) * 0.381966, m2 = hi - (hi - lo) * 0.381966;
      (aDist(m1) < aDist(m2) ? hi : lo) = aDist(m1) < aDist(m2) ? m2 : m1;
    }
    aMinima.push_back(aDist(0.5 * (lo + hi)));
  }
  return aMinima;
}
} // namespace

TEST(Extrema_ExtPC, BothMinimaOfASpanThatFoldsBackAreFound)
{
  const Handle(Geom_BSplineCurve) aCurve = zigzag();
  const gp_Pnt                    aP(-0.0603073, -0.00426096, 0.166891);
  const std::vector<double>       aExpected = minimaByScan(*aCurve, aP);
  ASSERT_GE(aExpected.size(), 2u);

  const GeomAdaptor_Curve anAdaptor(aCurve);
  const Extrema_ExtPC     anExt(aP, anAdaptor, aCurve->FirstParameter(), aCurve->LastParameter(), 1.0e-10);
  ASSERT_TRUE(anExt.IsDone());
  for (const double aMin : aExpected)
  {
    bool isFound = false;
    for (int i = 1; i <= anExt.NbExt() && !isFound; ++i)
      isFound = anExt.IsMin(i) && std::abs(std::sqrt(anExt.SquareDistance(i)) - aMin) < 1e-9;
    EXPECT_TRUE(isFound) << "the minimum at distance " << aMin;
  }
  double aNearest = 1e100;
  for (int i = 1; i <= anExt.NbExt(); ++i)
    aNearest = std::min(aNearest, std::sqrt(anExt.SquareDistance(i)));
  double aTrue = 1e100;
  for (const double aMin : aExpected)
    aTrue = std::min(aTrue, aMin);
  EXPECT_NEAR(aNearest, aTrue, 1e-9);
}
