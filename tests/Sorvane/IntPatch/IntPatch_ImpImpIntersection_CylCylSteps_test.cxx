// The step and boundary solvers of the cylinder/cylinder walk, checked
// against the exact curve.
#include <IntPatch_ImpImpIntersection_CylCylSteps.hxx>

#include <gtest/gtest.h>

#include <cmath>

typedef IntPatch_ImpImpIntersection_CylCylSteps Steps;
typedef IntPatch_ImpImpIntersection_CylCylCurve Curve;

namespace
{
// A thin cylinder on Z through a thicker one on a skew axis: every U1 has
// its two points.
const Curve& curve()
{
  static const Curve aC(gp_Cylinder(gp_Ax3(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), 1.0),
                        gp_Cylinder(gp_Ax3(gp_Pnt(0, 0.2, 0), gp_Dir(1, 0, 0.3)), 1.5));
  return aC;
}
} // namespace

TEST(IntPatch_ImpImpIntersection_CylCylStepsTest, StepMovesAHeightByItsIncrement)
{
  const Curve& aC  = curve();
  const double dV  = 1e-4;
  int          aNbDecreasing = 0;
  for (int i = 0; i < 16; ++i)
  {
    const double u1 = 0.2 + 2 * M_PI * i / 16.0;
    for (int k = 0; k < 2; ++k)
    {
      double u2 = 0, v1 = 0, v2 = 0;
      ASSERT_TRUE(aC.ComputeLinePoint(u1, k, u2, v1, v2));
      double aStep = -1.0;
      ASSERT_TRUE(Steps::ComputeStepToVBounds(Steps::Linearised(aC, u1, u2), v1, v2, dV, dV, aStep));
      ASSERT_GE(aStep, 0.0);
      // After the step one height has moved by dV (to first order), the
      // other by no more.
      double w2 = 0, w1 = 0, w2v = 0;
      aC.ComputeLinePoint(u1 + aStep, k, w2, w1, w2v);
      const double d1 = std::fabs(w1 - v1), d2 = std::fabs(w2v - v2);
      EXPECT_NEAR(std::max(d1, d2), dV, 2e-2 * dV) << i << " " << k;
      if (w1 < v1 && d1 > d2)
        ++aNbDecreasing;
    }
  }
  // Both directions of V1 were met.
  EXPECT_GT(aNbDecreasing, 0);
}

TEST(IntPatch_ImpImpIntersection_CylCylStepsTest, SingularSystemsFallBackOnTwoRows)
{
  // C1 = X and C2 = Y lie in the plane of the U columns: both 3 x 3 systems
  // are singular; rows 1 and 2 of dU1 X + dU2 Y = r give dU1 = r1.
  Steps::Linearised aM;
  aM.Col[0] = gp_XYZ(1, 0, 0);
  aM.Col[1] = gp_XYZ(0, 1, 0);
  aM.Col[2] = gp_XYZ(1, 0, 0);
  aM.Col[3] = gp_XYZ(0, 1, 0);
  aM.Col[4] = gp_XYZ(3, 5, 0);
  double aStep = 0.0;
  ASSERT_TRUE(Steps::ComputeStepToVBounds(aM, 0.0, 0.0, 1.0, 1.0, aStep));
  EXPECT_NEAR(aStep, 2.0, 1e-15); // r = (3 - 1, 5 - 1, 0)
  // Parallel U columns: no pair of rows decides.
  aM.Col[3] = gp_XYZ(2, 0, 0);
  EXPECT_FALSE(Steps::ComputeStepToVBounds(aM, 0.0, 0.0, 1.0, 1.0, aStep));
}

TEST(IntPatch_ImpImpIntersection_CylCylStepsTest, NewtonFindsWhereAHeightIsReached)
{
  const Curve& aC = curve();
  for (int k = 0; k < 2; ++k)
  {
    const double u1 = 1.3, uTarget = 1.25;
    double       u2 = 0, v1 = 0, v2 = 0, t2 = 0, tv1 = 0, tv2 = 0;
    aC.ComputeLinePoint(u1, k, u2, v1, v2);
    aC.ComputeLinePoint(uTarget, k, t2, tv1, tv2);
    for (const int anIndex : {1, 2})
    {
      double       anOut = 0.0;
      const double aVb   = anIndex == 1 ? tv1 : tv2;
      ASSERT_TRUE(Steps::FindU1OnVBound(anIndex, aC, aVb, anIndex == 1 ? v2 : v1, u2, u1, anOut)) << k;
      EXPECT_NEAR(anOut, uTarget, 1e-9) << k << " " << anIndex;
      // Started where the height already is the bound.
      ASSERT_TRUE(Steps::FindU1OnVBound(anIndex, aC, anIndex == 1 ? v1 : v2, anIndex == 1 ? v2 : v1, u2, u1, anOut));
      EXPECT_NEAR(anOut, u1, 1e-9);
    }
    double anOut = 0.0;
    EXPECT_FALSE(Steps::FindU1OnVBound(3, aC, v1, v2, u2, u1, anOut));
    EXPECT_EQ(anOut, u1);
  }
}
