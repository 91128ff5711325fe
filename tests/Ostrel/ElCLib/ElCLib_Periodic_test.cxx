// Periodic parameters (InPeriod, AdjustPeriodic) and the lifting of plane
// elements into a frame of space.
#include <ElCLib.hxx>

#include <gtest/gtest.h>

#include <cmath>

namespace
{
const double THE_2PI = 2.0 * M_PI;
}

TEST(ElCLib_InPeriod, ShiftsByWholePeriodsIntoHalfOpenRange)
{
  struct Case
  {
    double u, a, b, expected;
  };
  const Case aCases[] = {
    {-0.1, 0.0, THE_2PI, THE_2PI - 0.1},         // below the range
    {THE_2PI - 0.1, 0.0, THE_2PI, THE_2PI - 0.1}, // inside: unchanged
    {0.0, 0.0, THE_2PI, 0.0},                     // on the lower end
    {THE_2PI, 0.0, THE_2PI, 0.0},                 // on the upper end
    {-THE_2PI, 0.0, THE_2PI, 0.0},
    {7.5, 1.0, 3.0, 1.5},
    {-7.5, 1.0, 3.0, 2.5},
    {3.0, 1.0, 3.0, 1.0},
    {1.0, 1.0, 3.0, 1.0},
    {-1e-17, 0.0, THE_2PI, 0.0},                  // rounds onto the upper end
    {1e6 + 0.25, -0.5, 0.5, 0.25},
  };
  for (const Case& c : aCases)
  {
    const double r = ElCLib::InPeriod(c.u, c.a, c.b);
    EXPECT_NEAR(r, c.expected, 1e-9) << c.u << " in [" << c.a << ", " << c.b << ")";
    EXPECT_GE(r, c.a);
    EXPECT_LT(r, c.b);
  }
  // Exact results where the arithmetic allows them.
  EXPECT_EQ(ElCLib::InPeriod(THE_2PI - 0.1, 0.0, THE_2PI), THE_2PI - 0.1);
  EXPECT_EQ(ElCLib::InPeriod(THE_2PI, 0.0, THE_2PI), 0.0);
  EXPECT_EQ(ElCLib::InPeriod(-0.1, 0.0, THE_2PI), -0.1 + THE_2PI);
  EXPECT_EQ(ElCLib::InPeriod(3.0 * M_PI, -M_PI, M_PI), -M_PI);
  // No period: the value is returned.
  EXPECT_EQ(ElCLib::InPeriod(5.0, 1.0, 1.0), 5.0);
}

TEST(ElCLib_AdjustPeriodic, FirstIntoPeriodSecondAfterIt)
{
  const double aTol = 1e-9;
  struct Case
  {
    double u1, u2, e1, e2;
  };
  const Case aCases[] = {
    {0.0, THE_2PI, 0.0, THE_2PI},                      // the full range stays full
    {0.0, 0.0, 0.0, THE_2PI},                          // congruent ends: a whole period
    {1.0, 1.0, 1.0, 1.0 + THE_2PI},
    {-1.0, 0.5, THE_2PI - 1.0, THE_2PI + 0.5},         // U1 moved, U2 follows it
    {7.0, 8.0, 7.0 - THE_2PI, 8.0 - THE_2PI},
    {2.0, 1.0, 2.0, 1.0 + THE_2PI},                    // U2 before U1
    {2.0, 2.0 + 3.0 * THE_2PI, 2.0, 2.0 + THE_2PI},
    {-0.5e-9, 1.0, -0.5e-9, 1.0},                      // U1 within precision of the start stays
    {THE_2PI - 0.5e-9, 1.0, -0.5e-9, 1.0},             // U1 within precision of the end wraps
    {1.0, 1.0 + 0.5e-9, 1.0, 1.0 + 0.5e-9 + THE_2PI},  // U2 within precision of U1 wraps
    {1.0, 1.0 + THE_2PI + 0.5e-9, 1.0, 1.0 + THE_2PI + 0.5e-9},
  };
  for (const Case& c : aCases)
  {
    double u1 = c.u1, u2 = c.u2;
    ElCLib::AdjustPeriodic(0.0, THE_2PI, aTol, u1, u2);
    EXPECT_NEAR(u1, c.e1, 1e-12) << c.u1 << ", " << c.u2;
    EXPECT_NEAR(u2, c.e2, 1e-12) << c.u1 << ", " << c.u2;
    EXPECT_GT(u2, u1);
    EXPECT_LE(u2 - u1, THE_2PI + aTol);
  }

  // The full range of a non-2pi period comes back bit for bit.
  double u1 = 0.3, u2 = 1.7;
  ElCLib::AdjustPeriodic(0.3, 1.7, 1e-7, u1, u2);
  EXPECT_EQ(u1, 0.3);
  EXPECT_EQ(u2, 1.7);

  // A solution on the start of the period, with a tolerance check like the
  // extrema's: Ui congruent to Uinf comes back as Uinf + period.
  double aStart = 2.0, aUi = 2.0 - THE_2PI;
  ElCLib::AdjustPeriodic(2.0, 2.0 + THE_2PI, aTol, aStart, aUi);
  EXPECT_EQ(aStart, 2.0);
  EXPECT_NEAR(aUi - THE_2PI - 2.0, 0.0, aTol);
}

TEST(ElCLib_To3d, LiftsPlaneElementsKeepingParameters)
{
  const gp_Ax2 aPos(gp_Pnt(1.0, 2.0, 3.0), gp_Dir(0.0, 0.0, 1.0), gp_Dir(0.0, 1.0, 0.0));
  // x -> +Y of space, y -> X ^ ... = N ^ X = (0,0,1) ^ (0,1,0) = (-1, 0, 0).
  const gp_Pnt aP = ElCLib::To3d(aPos, gp_Pnt2d(2.0, 5.0));
  EXPECT_NEAR(aP.Distance(gp_Pnt(1.0 - 5.0, 2.0 + 2.0, 3.0)), 0.0, 1e-14);
  const gp_Vec aV = ElCLib::To3d(aPos, gp_Vec2d(1.0, 1.0));
  EXPECT_NEAR((aV - gp_Vec(-1.0, 1.0, 0.0)).Magnitude(), 0.0, 1e-15);
  const gp_Lin aL = ElCLib::To3d(aPos, gp_Lin2d(gp_Pnt2d(1.0, 0.0), gp_Dir2d(0.0, 1.0)));
  EXPECT_NEAR(aL.Direction().X(), -1.0, 1e-15);

  for (const bool aDirect : {true, false})
  {
    const gp_Ax22d   aFrame(gp_Pnt2d(0.5, -1.0), gp_Dir2d(0.6, 0.8), aDirect);
    const gp_Circ2d  aC2(aFrame, 2.0);
    const gp_Elips2d anE2(aFrame, 3.0, 1.0);
    const gp_Hypr2d  aH2(aFrame, 2.0, 0.5);
    const gp_Parab2d aP2(aFrame, 0.7);
    const gp_Circ    aC3 = ElCLib::To3d(aPos, aC2);
    const gp_Elips   anE3 = ElCLib::To3d(aPos, anE2);
    const gp_Hypr    aH3 = ElCLib::To3d(aPos, aH2);
    const gp_Parab   aP3 = ElCLib::To3d(aPos, aP2);
    // An indirect plane conic lifts with the normal opposite to Pos's.
    EXPECT_NEAR(aC3.Axis().Direction().Dot(aPos.Direction()), aDirect ? 1.0 : -1.0, 1e-15);
    EXPECT_EQ(aC3.Radius(), 2.0);
    EXPECT_EQ(aP3.Focal(), 0.7);
    for (const double u : {-1.0, 0.0, 0.8, 2.0})
    {
      EXPECT_NEAR(ElCLib::Value(u, aC3).Distance(ElCLib::To3d(aPos, ElCLib::Value(u, aC2))), 0.0, 1e-14);
      EXPECT_NEAR(ElCLib::Value(u, anE3).Distance(ElCLib::To3d(aPos, ElCLib::Value(u, anE2))), 0.0, 1e-14);
      EXPECT_NEAR(ElCLib::Value(u, aH3).Distance(ElCLib::To3d(aPos, ElCLib::Value(u, aH2))), 0.0, 1e-13);
      EXPECT_NEAR(ElCLib::Value(u, aP3).Distance(ElCLib::To3d(aPos, ElCLib::Value(u, aP2))), 0.0, 1e-14);
    }
  }
}
