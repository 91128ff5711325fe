// The intersection curve of two cylinders by the angle on the first: the
// record against the cylinders themselves, the closed clamp at +-1, the
// periodic shifting helpers and the critical values.
#include <IntPatch_ImpImpIntersection_CylCylCurve.hxx>

#include <ElSLib.hxx>
#include <Precision.hxx>
#include <Standard_Failure.hxx>

#include <gtest/gtest.h>

#include <cmath>

typedef IntPatch_ImpImpIntersection_CylCylCurve Curve;

namespace
{
const double THE_2PI = 2 * M_PI;

gp_Cylinder cyl(const gp_Pnt& theP, const gp_Dir& theZ, const double theR)
{
  return gp_Cylinder(gp_Ax3(theP, theZ), theR);
}

// Configurations of each choice of minor, all meeting for every U1 (the
// first cylinder is the thinner one and crosses the second's axis).
struct Pair
{
  gp_Cylinder c1, c2;
};
const Pair THE_PAIRS[] = {
    {cyl(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0), 1.0), cyl(gp_Pnt(0, 0, 0), gp_Dir(0, 1, 0), 1.5)},     // d12
    {cyl(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), 1.0), cyl(gp_Pnt(0, 0.2, 0), gp_Dir(1, 0, 0), 1.5)},   // d13
    {cyl(gp_Pnt(0.1, 0, 0), gp_Dir(0, 1, 0), 1.0), cyl(gp_Pnt(0, 0, 0.3), gp_Dir(0, 0.6, 0.8), 2.0)}, // d23
    {cyl(gp_Pnt(0.3, -0.2, 0.1), gp_Dir(1, 2, 3), 0.7), cyl(gp_Pnt(0, 0, 0), gp_Dir(-2, 1, 0.5), 1.2)},
};
} // namespace

TEST(IntPatch_ImpImpIntersection_CylCylCurveTest, CurvePointsLieOnBothCylinders)
{
  for (const Pair& p : THE_PAIRS)
  {
    const Curve aC(p.c1, p.c2);
    EXPECT_GT(aC.B, 0.0);
    for (int i = 0; i < 24; ++i)
    {
      const double u1 = THE_2PI * i / 24.0;
      for (int k = 0; k < 2; ++k)
      {
        double u2, v1, v2;
        ASSERT_TRUE(aC.ComputeLinePoint(u1, k, u2, v1, v2));
        const gp_Pnt aP1 = ElSLib::Value(u1, v1, p.c1);
        const gp_Pnt aP2 = ElSLib::Value(u2, v2, p.c2);
        EXPECT_LT(aP1.Distance(aP2), 1e-12) << i << " " << k;
      }
    }
    double u2;
    EXPECT_FALSE(aC.ComputeParameters(0.0, 2, u2));
  }
  // The world X and Y axes: B = R1 / R2, C = 0 (the axes meet).
  const Curve aXY(THE_PAIRS[0].c1, THE_PAIRS[0].c2);
  EXPECT_NEAR(aXY.B, 1.0 / 1.5, 1e-15);
  EXPECT_NEAR(aXY.C, 0.0, 1e-15);
  EXPECT_THROW(Curve(cyl(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), 1), cyl(gp_Pnt(3, 0, 0), gp_Dir(0, 0, 1), 1)),
               Standard_Failure);
}

TEST(IntPatch_ImpImpIntersection_CylCylCurveTest, CosineForm)
{
  struct Case
  {
    double a, b, amp, phase;
  } aCases[] = {{1, 0, 1, 0},          {0, 1, 1, M_PI / 2},     {-1, 0, 1, M_PI}, {0, -1, 1, 3 * M_PI / 2},
                {0, 0, 0, 0},          {1, 1, std::sqrt(2.0), M_PI / 4}, {-1, 1, std::sqrt(2.0), 3 * M_PI / 4},
                {-1, -1, std::sqrt(2.0), 5 * M_PI / 4}, {1, -1, std::sqrt(2.0), 7 * M_PI / 4}};
  for (const Case& c : aCases)
  {
    double anAmp, aPhase;
    Curve::CosineForm(c.a, c.b, anAmp, aPhase);
    EXPECT_NEAR(anAmp, c.amp, 1e-15) << c.a << " " << c.b;
    EXPECT_NEAR(aPhase, c.phase, 1e-15) << c.a << " " << c.b;
    // a cos x + b sin x = amp cos(x - phase) at a few x.
    for (const double x : {0.3, 2.0, 4.5})
      EXPECT_NEAR(c.a * std::cos(x) + c.b * std::sin(x), anAmp * std::cos(x - aPhase), 1e-14);
  }
}

TEST(IntPatch_ImpImpIntersection_CylCylCurveTest, ArgumentsOfExactlyOneAreClamped)
{
  // R1 = 1 on Z, R2 = 50 on X through (0, 49.5, 0): B = R1 / R2 = 0.02,
  // C = 49.5 / 50 = 0.99, and at U1 - FI1 = pi / 3 the argument
  // 0.02 cos(pi / 3) + 0.99 rounds to 1 exactly, at the end of a range.
  const Curve aC(cyl(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), 1.0), cyl(gp_Pnt(0, 49.5, 0), gp_Dir(1, 0, 0), 50.0));
  EXPECT_NEAR(aC.B, 0.02, 1e-15);
  EXPECT_NEAR(aC.C, 0.99, 1e-15);
  const double u1 = aC.FI1 + M_PI / 3;
  ASSERT_EQ(aC.B * std::cos(u1 - aC.FI1) + aC.C, 1.0);
  for (int k = 0; k < 2; ++k)
  {
    double u2 = 0.0, aDelta = -1.0;
    ASSERT_NO_THROW(aC.ComputeParameters(u1, k, u2, &aDelta));
    EXPECT_EQ(aDelta, 0.0);
    EXPECT_EQ(u2, aC.FI2);
  }
  // At the other end of the range, and past it.
  double u2 = 0.0, aDelta = -1.0;
  ASSERT_NO_THROW(aC.ComputeParameters(aC.FI1 + 5 * M_PI / 3, 1, u2, &aDelta));
  EXPECT_EQ(aDelta, 0.0);
  EXPECT_NEAR(u2, aC.FI2, 1e-7);

  // Inside the range the uncertainty is positive.
  ASSERT_TRUE(aC.ComputeParameters(aC.FI1 + M_PI, 0, u2, &aDelta));
  EXPECT_GT(aDelta, 0.0);
  EXPECT_NEAR(u2, aC.FI2 + std::acos(0.97), 1e-12);
  ASSERT_TRUE(aC.ComputeParameters(aC.FI1 + M_PI, 1, u2));
  EXPECT_NEAR(u2, aC.FI2 - std::acos(0.97), 1e-12);
}

TEST(IntPatch_ImpImpIntersection_CylCylCurveTest, U2IncreasesAsTheCurveShows)
{
  for (const Pair& p : THE_PAIRS)
  {
    const Curve aC(p.c1, p.c2);
    for (int i = 0; i < 12; ++i)
    {
      const double u1 = aC.FI1 + 0.1 + THE_2PI * i / 12.0;
      for (int k = 0; k < 2; ++k)
      {
        double a, b;
        aC.ComputeParameters(u1 - 1e-6, k, a);
        aC.ComputeParameters(u1 + 1e-6, k, b);
        Standard_Boolean anInc = Standard_False;
        ASSERT_TRUE(aC.U2Increases(u1, k, THE_2PI, anInc));
        EXPECT_EQ(anInc, b > a) << i << " " << k;
      }
    }
  }
}

TEST(IntPatch_ImpImpIntersection_CylCylCurveTest, FittingIntoRanges)
{
  struct Case
  {
    double first, last, u, period;
    bool   forced, ok;
    double result;
  } aCases[] = {
      {0, THE_2PI, -0.1, THE_2PI, false, true, THE_2PI - 0.1},
      {0, THE_2PI, 1.0, THE_2PI, false, true, 1.0},
      {0, 2 * THE_2PI, 1.0, THE_2PI, true, true, 1.0 + THE_2PI},
      {0, THE_2PI, 1.0, THE_2PI, true, true, 1.0},
      {0, THE_2PI, 100.0, THE_2PI, false, true, 100.0 - 15 * THE_2PI},
      {0, 1, 3.0, THE_2PI, false, false, 3.0 - THE_2PI + THE_2PI},
      {0, 1, 3.0, 0.0, false, false, 3.0},
      {0, 1, 2e100, THE_2PI, false, false, 2e100},
  };
  for (const Case& c : aCases)
  {
    double u = c.u;
    EXPECT_EQ(Curve::FitParameterIntoRange(c.first, c.last, u, 1e-9, c.period, c.forced), c.ok) << c.u;
    if (c.ok || c.period == 0.0)
    {
      EXPECT_NEAR(u, c.result, 1e-12) << c.u;
    }
  }
  double s = -1.0, e = 0.5;
  ASSERT_TRUE(Curve::FitRangeIntoRange(0, THE_2PI, s, e, 1e-9, THE_2PI));
  EXPECT_NEAR(s, THE_2PI - 1.0, 1e-14);
  EXPECT_NEAR(e, THE_2PI + 0.5, 1e-14);
  s = 10.0;
  e = 12.0;
  EXPECT_FALSE(Curve::FitRangeIntoRange(0, 1, s, e, 1e-9, 0.0));
  EXPECT_EQ(s, 10.0);
  EXPECT_EQ(e, 12.0);
}

TEST(IntPatch_ImpImpIntersection_CylCylCurveTest, CriticalValuesAreSeamCrossings)
{
  for (const Pair& p : THE_PAIRS)
  {
    const Curve aC(p.c1, p.c2);
    double      a[10];
    std::fill(a, a + 10, Precision::Infinite());
    int aCount = 0;
    aC.ComputeCriticalU1(0.0, THE_2PI, 0.0, THE_2PI, THE_2PI, 1e-9, aCount, a);
    // 0, 2 pi and the U1 box ends make one value 0.
    ASSERT_LT(aCount, 10);
    ASSERT_GE(aCount, 1);
    EXPECT_NEAR(a[0], 0.0, 1e-12);
    for (int i = 1; i < aCount; ++i)
    {
      EXPECT_GT(a[i], a[i - 1]);
      EXPECT_LT(a[i], THE_2PI);
      // Every other value is where one line crosses the seam U2 = 0.
      double aDist = 1e9;
      for (int k = 0; k < 2; ++k)
      {
        double u2;
        aC.ComputeParameters(a[i], k, u2);
        const double r = std::remainder(u2, THE_2PI);
        aDist          = std::min(aDist, std::fabs(r));
      }
      EXPECT_LT(aDist, 1e-6) << i;
    }
  }
}
