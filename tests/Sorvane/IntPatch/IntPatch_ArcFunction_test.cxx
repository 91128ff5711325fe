// The arc function: the quadric distance above an arc, its derivative, the
// recorded points and the sample count.
#include <IntPatch_ArcFunction.hxx>

#include "IntPatch_DomainFixtures.hxx"

#include <Geom_ToroidalSurface.hxx>
#include <Standard_OutOfRange.hxx>

#include <gtest/gtest.h>

#include <cmath>

using namespace IntPatch_DomainFixtures;

TEST(IntPatch_ArcFunctionTest, DistanceAndSlopeAboveAnArc)
{
  // The arc (t, t) / sqrt 2 of the plane z = 0 under the sphere of radius 2
  // centred at (0, 0, 1): F = sqrt(t^2 + 1) - 2, F' = t / sqrt(t^2 + 1).
  IntPatch_ArcFunction aF;
  aF.SetSurface(xyPatch(-5, 5, -5, 5));
  aF.SetQuadric(IntSurf_Quadric(gp_Sphere(gp_Ax3(gp_Pnt(0, 0, 1), gp_Dir(0, 0, 1)), 2.0)));
  aF.SetArc(segment(gp_Pnt2d(0, 0), gp_Dir2d(1, 1), -3, 3));
  for (const double t : {-2.5, 0.0, 0.7, 3.0})
  {
    const double f = std::sqrt(t * t + 1) - 2, g = t / std::sqrt(t * t + 1);
    double       aV = 0, aD = 0, aV2 = 0, aD2 = 0;
    EXPECT_TRUE(aF.Value(t, aV));
    EXPECT_TRUE(aF.Derivative(t, aD));
    EXPECT_TRUE(aF.Values(t, aV2, aD2));
    EXPECT_NEAR(aV, f, 1e-14) << t;
    EXPECT_NEAR(aV2, f, 1e-14) << t;
    EXPECT_NEAR(aD, g, 1e-14) << t;
    EXPECT_NEAR(aD2, g, 1e-14) << t;
  }

  // States number the points of the evaluations they follow.
  double f = 0;
  aF.Value(1.0, f);
  EXPECT_EQ(aF.GetStateNumber(), 1);
  aF.Derivative(-2.0, f);
  EXPECT_EQ(aF.GetStateNumber(), 2);
  EXPECT_NEAR(aF.StoredPoint(1).Distance(gp_Pnt(M_SQRT1_2, M_SQRT1_2, 0)), 0, 1e-15);
  EXPECT_NEAR(aF.StoredPoint(2).Distance(gp_Pnt(-M_SQRT2, -M_SQRT2, 0)), 0, 1e-15);
  EXPECT_THROW(aF.StoredPoint(3), Standard_OutOfRange);

  // Loading the arc, the surface or the quadric forgets them.
  aF.SetArc(segment(gp_Pnt2d(0, 0), gp_Dir2d(1, 0), 0, 1));
  EXPECT_THROW(aF.StoredPoint(1), Standard_OutOfRange);
  aF.Value(0.5, f);
  EXPECT_EQ(aF.GetStateNumber(), 1);
  aF.SetQuadric(IntSurf_Quadric(gp_Pln(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1))));
  EXPECT_THROW(aF.StoredPoint(1), Standard_OutOfRange);
  EXPECT_EQ(aF.GetQuadric().QuadricType(), GeomAbs_Plane);
}

TEST(IntPatch_ArcFunctionTest, SampleCountIsTheLargestOfSurfaceAndArc)
{
  IntPatch_ArcFunction aF;
  aF.SetArc(segment(gp_Pnt2d(0, 0), gp_Dir2d(1, 0), 0, 1));
  aF.SetSurface(xyPatch(0, 1, 0, 1));
  EXPECT_EQ(aF.NbSamples(), 2);
  aF.SetSurface(new GeomAdaptor_HSurface(new Geom_ToroidalSurface(gp_Ax3(), 3.0, 1.0)));
  EXPECT_EQ(aF.NbSamples(), 20);
}
