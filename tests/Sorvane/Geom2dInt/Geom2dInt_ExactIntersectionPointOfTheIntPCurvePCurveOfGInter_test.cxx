// Refinement of a section point of two curve polygons into a common point
// of the curves.
#include <Geom2dInt_ExactIntersectionPointOfTheIntPCurvePCurveOfGInter.hxx>

#include <Geom2dInt_ThePolygon2dOfTheIntPCurvePCurveOfGInter.hxx>

#include <Geom2d_BezierCurve.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2dAdaptor_Curve.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <math_Matrix.hxx>
#include <math_Vector.hxx>

#include <gtest/gtest.h>

namespace
{
typedef Geom2dInt_ThePolygon2dOfTheIntPCurvePCurveOfGInter           Polygon;
typedef Geom2dInt_ExactIntersectionPointOfTheIntPCurvePCurveOfGInter Refiner;

IntRes2d_Domain domainOf(const Adaptor2d_Curve2d& C, double u0, double u1)
{
  return IntRes2d_Domain(C.Value(u0), u0, 1e-7, C.Value(u1), u1, 1e-7);
}

// The x axis, x = u, and the vertical line x = 0.37, y = v - 0.5: they
// cross at u = 0.37, v = 0.5.
struct Cross : public ::testing::Test
{
  Cross()
      : C1(new Geom2d_Line(gp_Pnt2d(0, 0), gp_Dir2d(1, 0)), 0, 1),
        C2(new Geom2d_Line(gp_Pnt2d(0.37, -0.5), gp_Dir2d(0, 1)), 0, 1),
        P1(C1, 10, domainOf(C1, 0, 1), 1e-7),
        P2(C2, 10, domainOf(C2, 0, 1), 1e-7)
  {
  }
  // The refiner has found the crossing.
  static void expectCrossing(const Refiner& R)
  {
    ASSERT_EQ(R.NbRoots(), 1);
    double u, v;
    R.Roots(u, v);
    EXPECT_NEAR(u, 0.37, 1e-10);
    EXPECT_NEAR(v, 0.5, 1e-10);
  }
  Geom2dAdaptor_Curve C1, C2;
  Polygon             P1, P2;
};
} // namespace

TEST(Geom2dInt_TheDistBetweenPCurvesOfTheIntPCurvePCurveOfGInter, ValueAndJacobian)
{
  // Two lines give the difference and the Jacobian in closed form.
  Geom2dAdaptor_Curve C1(new Geom2d_Line(gp_Pnt2d(1, 2), gp_Dir2d(0.6, 0.8)));
  Geom2dAdaptor_Curve C2(new Geom2d_Line(gp_Pnt2d(0, 0), gp_Dir2d(1, 0)));
  Geom2dInt_TheDistBetweenPCurvesOfTheIntPCurvePCurveOfGInter F(C1, C2);
  EXPECT_EQ(F.NbVariables(), 2);
  EXPECT_EQ(F.NbEquations(), 2);
  math_Vector X(1, 2), V(1, 2), W(1, 2);
  X(1) = 5;
  X(2) = 3;
  math_Matrix D(1, 2, 1, 2);
  ASSERT_TRUE(F.Values(X, V, D));
  ASSERT_TRUE(F.Value(X, W));
  // C1(5) = (4, 6), C2(3) = (3, 0).
  EXPECT_NEAR(V(1), 1.0, 1e-14);
  EXPECT_NEAR(V(2), 6.0, 1e-14);
  EXPECT_NEAR(W(1), 1.0, 1e-14);
  EXPECT_NEAR(W(2), 6.0, 1e-14);
  EXPECT_NEAR(D(1, 1), 0.6, 1e-15);
  EXPECT_NEAR(D(1, 2), -1.0, 1e-15);
  EXPECT_NEAR(D(2, 1), 0.8, 1e-15);
  EXPECT_NEAR(D(2, 2), 0.0, 1e-15);
}

TEST_F(Cross, RootInTheFirstBox)
{
  Refiner R(C1, C2, 1e-7);
  int     s1 = 4, s2 = 5;
  double  t1 = 0.33, t2 = 0.5;
  R.Perform(P1, P2, s1, s2, t1, t2);
  expectCrossing(R);
  EXPECT_FALSE(R.AnErrorOccurred());
}

TEST_F(Cross, SegmentNumbersBroughtBackAndWidening)
{
  Refiner R(C1, C2, 1e-7);
  // The start of the last segment is the end of the one before; segment 0
  // is the start of the polygon.
  int    s1 = 9, s2 = 0;
  double t1 = 0.0, t2 = 0.4;
  R.Perform(P1, P2, s1, s2, t1, t2);
  EXPECT_EQ(s1, 8);
  EXPECT_DOUBLE_EQ(t1, 1.0);
  EXPECT_EQ(s2, 1);
  EXPECT_DOUBLE_EQ(t2, 0.0);
  // The boxes widen on one curve at a time, so from these far ends none
  // holds the crossing: no root, and the failed solves are reported.
  EXPECT_EQ(R.NbRoots(), 0);
  ASSERT_TRUE(R.AnErrorOccurred());

  // Segment 1 of curve 1 with the right segment of curve 2: the first box
  // (u up to 0.222) and the lower widening fail, the upper widening reaches
  // u = 0.37.  A refinement that ends with a root reports no error, even
  // after failed solves and after an earlier failed refinement.
  s1 = 1, s2 = 5, t1 = 0.0, t2 = 0.5;
  R.Perform(P1, P2, s1, s2, t1, t2);
  expectCrossing(R);
  EXPECT_FALSE(R.AnErrorOccurred());
}

TEST_F(Cross, DirectSolve)
{
  Refiner R(C1, C2, 1e-7);
  R.Perform(0.3, 0.6, 0.0, 0.0, 1.0, 1.0);
  expectCrossing(R);
  // A box holding no crossing gives no root.
  R.Perform(0.8, 0.9, 0.7, 0.8, 1.0, 1.0);
  EXPECT_EQ(R.NbRoots(), 0);
}

// Newton's steps alone: the crossing from inside its box; no root, and no
// error, from a start outside the box, for a box the steps leave, and for
// parallel curves (the x axis and y = 0.2).
TEST_F(Cross, NewtonStepsAlone)
{
  Refiner R(C1, C2, 1e-7);
  R.PerformNewton(0.2, 0.9, 0.0, 0.0, 1.0, 1.0);
  expectCrossing(R);
  R.PerformNewton(1.5, 0.5, 0.0, 0.0, 1.0, 1.0);
  EXPECT_EQ(R.NbRoots(), 0);
  R.PerformNewton(0.2, 0.9, 0.0, 0.6, 1.0, 1.0); // v = 0.5 lies below the box
  EXPECT_EQ(R.NbRoots(), 0);
  EXPECT_FALSE(R.AnErrorOccurred());

  Geom2dAdaptor_Curve aParallel(new Geom2d_Line(gp_Pnt2d(0, 0.2), gp_Dir2d(1, 0)), 0, 1);
  Refiner             aP(C1, aParallel, 1e-7);
  aP.PerformNewton(0.3, 0.3, 0.0, 0.0, 1.0, 1.0);
  EXPECT_EQ(aP.NbRoots(), 0);
  EXPECT_FALSE(aP.AnErrorOccurred());
}
