// Positions on a domain, transitions from derivatives, and normalisation of
// parameters on closed domains.
#include <IntImpParGen.hxx>

#include <gtest/gtest.h>

#include <cmath>

namespace
{
const double THE_2PI = 6.283185307179586;
}

TEST(IntImpParGen, DeterminePosition)
{
  IntRes2d_Position aPos;
  // Ends far apart: only the distance in the plane decides.
  const IntRes2d_Domain aD(gp_Pnt2d(0, 0), 0.0, 1e-3, gp_Pnt2d(10, 0), 10.0, 1e-3);
  IntImpParGen::DeterminePosition(aPos, aD, gp_Pnt2d(5e-4, 5e-4), 123.0);
  EXPECT_EQ(aPos, IntRes2d_Head);
  IntImpParGen::DeterminePosition(aPos, aD, gp_Pnt2d(10, 2e-3), 10.0);
  EXPECT_EQ(aPos, IntRes2d_Middle);
  IntImpParGen::DeterminePosition(aPos, aD, gp_Pnt2d(10, 0), 0.0);
  EXPECT_EQ(aPos, IntRes2d_End);

  // Both ends on the point: the parameter chooses, a tie keeps Head.
  const IntRes2d_Domain aLoop(gp_Pnt2d(1, 0), 0.0, 1e-7, gp_Pnt2d(1, 0), 6.28, 1e-7);
  const struct
  {
    double            param;
    IntRes2d_Position pos;
  } aCases[] = {{6.2, IntRes2d_End}, {0.1, IntRes2d_Head}, {3.14, IntRes2d_Head}};
  for (const auto& c : aCases)
  {
    IntImpParGen::DeterminePosition(aPos, aLoop, gp_Pnt2d(1, 0), c.param);
    EXPECT_EQ(aPos, c.pos) << c.param;
  }

  IntImpParGen::DeterminePosition(aPos, IntRes2d_Domain(), gp_Pnt2d(0, 0), 0.0);
  EXPECT_EQ(aPos, IntRes2d_Middle);
  const IntRes2d_Domain aLastOnly(gp_Pnt2d(0, 0), 0.0, 1.0, Standard_False);
  IntImpParGen::DeterminePosition(aPos, aLastOnly, gp_Pnt2d(0.5, 0), 0.0);
  EXPECT_EQ(aPos, IntRes2d_End);
}

TEST(IntImpParGen, NormalizeOnDomain)
{
  IntRes2d_Domain aD(gp_Pnt2d(1, 0), 0.0, 1e-9, gp_Pnt2d(1, 0), THE_2PI, 1e-9);
  double          u = 7.0;
  EXPECT_EQ(IntImpParGen::NormalizeOnDomain(u, aD), 7.0); // open domain
  aD.SetEquivalentParameters(0.0, THE_2PI);
  EXPECT_DOUBLE_EQ(IntImpParGen::NormalizeOnDomain(u, aD), 7.0 - THE_2PI);
  EXPECT_EQ(u, 7.0);
  u = -0.5;
  EXPECT_DOUBLE_EQ(IntImpParGen::NormalizeOnDomain(u, aD), -0.5 + THE_2PI);
  u = 3.0;
  EXPECT_EQ(IntImpParGen::NormalizeOnDomain(u, aD), 3.0);
  u = 40.0; // several turns
  EXPECT_NEAR(IntImpParGen::NormalizeOnDomain(u, aD), 40.0 - 6 * THE_2PI, 1e-12);
  u = -20.0;
  EXPECT_NEAR(IntImpParGen::NormalizeOnDomain(u, aD), -20.0 + 4 * THE_2PI, 1e-12);
  // Far-away parameters come back into the domain at once, where a shift by
  // one period at a time would never end (u + T == u).
  for (const double aFar : {1e300, -1e300, 1e17, -3e16})
  {
    u                = aFar;
    const double aN  = IntImpParGen::NormalizeOnDomain(u, aD);
    EXPECT_GE(aN, 0.0) << aFar;
    EXPECT_LE(aN, THE_2PI) << aFar;
  }
  // A parameter of 1e6 turns: the same as the remainder of the division.
  u = 1e6 * THE_2PI + 1.0;
  EXPECT_NEAR(IntImpParGen::NormalizeOnDomain(u, aD), 1.0, 1e-8);

  // A domain shorter than the period: a value the shift would carry past the
  // other bound stays as it is.
  IntRes2d_Domain aShort(gp_Pnt2d(1, 0), 1.0, 1e-9, gp_Pnt2d(-1, 0), 3.0, 1e-9);
  aShort.SetEquivalentParameters(1.0, 1.0 + THE_2PI);
  u = 0.5;
  EXPECT_EQ(IntImpParGen::NormalizeOnDomain(u, aShort), 0.5);
  u = 1.0 + THE_2PI + 0.5;
  EXPECT_DOUBLE_EQ(IntImpParGen::NormalizeOnDomain(u, aShort), 1.5);
}

TEST(IntImpParGen, TransitionFromTangents)
{
  IntRes2d_Transition T1, T2;
  // x axis against y axis at the origin: the first curve leaves the left
  // side of the second (cross product +1).
  EXPECT_TRUE(IntImpParGen::DetermineTransition(IntRes2d_Head, gp_Vec2d(1, 0), T1, IntRes2d_End, gp_Vec2d(0, 1),
                                                T2, 1e-7));
  EXPECT_EQ(T1.TransitionType(), IntRes2d_Out);
  EXPECT_EQ(T2.TransitionType(), IntRes2d_In);
  EXPECT_EQ(T1.PositionOnCurve(), IntRes2d_Head);
  EXPECT_EQ(T2.PositionOnCurve(), IntRes2d_End);
  EXPECT_FALSE(T1.IsTangent());
  EXPECT_TRUE(IntImpParGen::DetermineTransition(IntRes2d_Middle, gp_Vec2d(0, 1), T1, IntRes2d_Middle,
                                                gp_Vec2d(1, 0), T2, 1e-7));
  EXPECT_EQ(T1.TransitionType(), IntRes2d_In);
  EXPECT_EQ(T2.TransitionType(), IntRes2d_Out);

  // Parallel or null tangents: undecided here, only the positions are set.
  IntRes2d_Transition P1, P2;
  EXPECT_FALSE(IntImpParGen::DetermineTransition(IntRes2d_Head, gp_Vec2d(1, 0), P1, IntRes2d_End, gp_Vec2d(2, 0),
                                                 P2, 1e-7));
  EXPECT_EQ(P1.PositionOnCurve(), IntRes2d_Head);
  EXPECT_EQ(P2.PositionOnCurve(), IntRes2d_End);
  EXPECT_EQ(P1.TransitionType(), IntRes2d_Undecided);
  EXPECT_FALSE(IntImpParGen::DetermineTransition(IntRes2d_Head, gp_Vec2d(1e-13, 0), P1, IntRes2d_End,
                                                 gp_Vec2d(0, 1), P2, 1e-7));
  // A small angle still crosses: sin(1e-6) is far above 1e-8.
  EXPECT_TRUE(IntImpParGen::DetermineTransition(IntRes2d_Middle, gp_Vec2d(1, 0), P1, IntRes2d_Middle,
                                                gp_Vec2d(std::cos(1e-6), -std::sin(1e-6)), P2, 1e-7));
  EXPECT_EQ(P1.TransitionType(), IntRes2d_In);
}

TEST(IntImpParGen, TransitionWithCurvatures)
{
  // Parabolas y = x^2/2 and y = x^2 touching at the origin: the second is
  // inside the first (curvatures 1 and 2 on the common normal).
  IntRes2d_Transition T1, T2;
  gp_Vec2d            aTan1(1, 0), aTan2(1, 0);
  IntImpParGen::DetermineTransition(IntRes2d_Middle, aTan1, gp_Vec2d(0, 1), T1, IntRes2d_Middle, aTan2,
                                    gp_Vec2d(0, 2), T2, 1e-7);
  EXPECT_EQ(T1.TransitionType(), IntRes2d_Touch);
  EXPECT_EQ(T2.Situation(), IntRes2d_Inside);
  EXPECT_EQ(T1.Situation(), IntRes2d_Outside);
  EXPECT_FALSE(T1.IsOpposite());
  EXPECT_TRUE(T1.IsTangent());
  // The second run backwards: the first becomes inside, both opposite.
  aTan2 = gp_Vec2d(-1, 0);
  IntImpParGen::DetermineTransition(IntRes2d_Middle, aTan1, gp_Vec2d(0, 1), T1, IntRes2d_Middle, aTan2,
                                    gp_Vec2d(0, 2), T2, 1e-7);
  EXPECT_EQ(T2.Situation(), IntRes2d_Inside);
  EXPECT_EQ(T1.Situation(), IntRes2d_Inside);
  EXPECT_TRUE(T1.IsOpposite() && T2.IsOpposite());
  // Swapping the curvatures swaps the sides.
  aTan2 = gp_Vec2d(1, 0);
  IntImpParGen::DetermineTransition(IntRes2d_Middle, aTan1, gp_Vec2d(0, 2), T1, IntRes2d_Middle, aTan2,
                                    gp_Vec2d(0, 1), T2, 1e-7);
  EXPECT_EQ(T2.Situation(), IntRes2d_Outside);
  EXPECT_EQ(T1.Situation(), IntRes2d_Inside);
  // Equal curvatures: undetermined.
  IntImpParGen::DetermineTransition(IntRes2d_Middle, aTan1, gp_Vec2d(0, 1), T1, IntRes2d_Middle, aTan2,
                                    gp_Vec2d(3, 1), T2, 1e-7);
  EXPECT_EQ(T1.Situation(), IntRes2d_Undetermined);
  EXPECT_EQ(T2.Situation(), IntRes2d_Undetermined);
  // Crossing curves are handled like the tangent-only form.
  aTan2 = gp_Vec2d(0, 1);
  IntImpParGen::DetermineTransition(IntRes2d_Head, aTan1, gp_Vec2d(0, 1), T1, IntRes2d_End, aTan2, gp_Vec2d(0, 2),
                                    T2, 1e-7);
  EXPECT_EQ(T1.TransitionType(), IntRes2d_Out);
  EXPECT_EQ(T2.TransitionType(), IntRes2d_In);
}

TEST(IntImpParGen, TransitionWithANullTangent)
{
  // A cusp whose tangent vanishes: the second derivative stands in for it.
  IntRes2d_Transition T1, T2;
  gp_Vec2d            aTan1(sqrt(1e-13), 0), aTan2(1, 0);
  IntImpParGen::DetermineTransition(IntRes2d_Middle, aTan1, gp_Vec2d(0, 3), T1, IntRes2d_Middle, aTan2,
                                    gp_Vec2d(0, 1), T2, 1e-7);
  EXPECT_EQ(aTan1.X(), 0.0);
  EXPECT_EQ(aTan1.Y(), 3.0);
  EXPECT_EQ(T1.TransitionType(), IntRes2d_In); // (0,3) x (1,0) < 0
  // Both tangents null, curvature only on one side: tangent but no side.
  aTan1 = gp_Vec2d(0, 0);
  aTan2 = gp_Vec2d(0, 0);
  IntImpParGen::DetermineTransition(IntRes2d_Middle, aTan1, gp_Vec2d(1, 0), T1, IntRes2d_Middle, aTan2,
                                    gp_Vec2d(-2, 0), T2, 1e-7);
  EXPECT_EQ(T1.Situation(), IntRes2d_Undetermined);
  EXPECT_TRUE(T1.IsOpposite());
  // No tangent and no second derivative: undecided.
  aTan1 = gp_Vec2d(0, 0);
  IntImpParGen::DetermineTransition(IntRes2d_Head, aTan1, gp_Vec2d(0, 0), T1, IntRes2d_End, aTan2,
                                    gp_Vec2d(0, 1), T2, 1e-7);
  EXPECT_EQ(T1.TransitionType(), IntRes2d_Undecided);
  EXPECT_EQ(T2.TransitionType(), IntRes2d_Undecided);
  EXPECT_EQ(T2.PositionOnCurve(), IntRes2d_End);
}
