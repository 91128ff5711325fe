// The crossing rule of new lines and the re-seating of circles on the frame
// of the surface they lie on.
#include <IntPatch_ImpImpIntersection_Frame.hxx>

#include <gtest/gtest.h>

#include <cmath>

typedef IntPatch_ImpImpIntersection_Frame Frame;

TEST(IntPatch_ImpImpIntersection_FrameTest, CrossingRuleByThreshold)
{
  // Plane z = 0 (N1 = +Z) and plane x = 0 (N2 = +X): N2 x N1 = -Y, so d is
  // minus the Y component of the tangent.
  const IntSurf_Quadric aQ1(gp_Pln(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)));
  const IntSurf_Quadric aQ2(gp_Pln(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0)));
  struct Case
  {
    double            ty, tz, threshold;
    IntSurf_TypeTrans t1, t2;
  } aCases[] = {
      {-1.0, 0.0, 0.0, IntSurf_Out, IntSurf_In},          // d = 1
      {1.0, 0.0, 0.0, IntSurf_In, IntSurf_Out},           // d = -1
      {0.0, 1.0, 0.0, IntSurf_In, IntSurf_Out},           // d = 0: strict rule
      {-1e-9, 1.0, 1e-8, IntSurf_Undecided, IntSurf_Undecided},
      {-2e-8, 1.0, 1e-8, IntSurf_Out, IntSurf_In},
      {2e-8, 1.0, 1e-8, IntSurf_In, IntSurf_Out},
  };
  for (const Case& c : aCases)
  {
    IntSurf_TypeTrans t1, t2;
    Frame::CrossingTypes(aQ1, aQ2, gp_Pnt(0, 0, 0), gp_Vec(0, c.ty, c.tz), c.threshold, t1, t2);
    EXPECT_EQ(t1, c.t1) << c.ty << " " << c.threshold;
    EXPECT_EQ(t2, c.t2) << c.ty << " " << c.threshold;
  }
}

TEST(IntPatch_ImpImpIntersection_FrameTest, CirclesTakeTheSurfaceFrame)
{
  const gp_Ax3 aPos(gp_Pnt(1, 2, 3), gp_Dir(0, 0, 1), gp_Dir(0, 1, 0));
  const gp_Pnt aCentre(1, 2, 5);

  gp_Circ aC(gp_Ax2(aCentre, gp_Dir(0, 0, -1), gp_Dir(1, 0, 0)), 2.0);
  Frame::SeatCircleOnCylinder(gp_Cylinder(aPos, 2.0), aC);
  EXPECT_TRUE(aC.Location().IsEqual(aCentre, 0.0));
  EXPECT_EQ(aC.Radius(), 2.0);
  EXPECT_TRUE(aC.Axis().Direction().IsEqual(gp_Dir(0, 0, 1), 1e-15));
  // The parameter origin is the surface's X direction.
  EXPECT_TRUE(ElCLib::Value(0.0, aC).IsEqual(gp_Pnt(1, 4, 5), 1e-14));

  // A sphere seats only a circle whose axis is its main direction.
  const gp_Sphere aSph(aPos, 3.0);
  gp_Circ         anOblique(gp_Ax2(aCentre, gp_Dir(1, 0, 1), gp_Dir(1, 0, -1)), 1.0);
  const gp_Circ   aBefore = anOblique;
  Frame::SeatCircleOnSphere(aSph, anOblique, 1e-8);
  EXPECT_TRUE(anOblique.Axis().Direction().IsEqual(aBefore.Axis().Direction(), 0.0));
  gp_Circ aParallel(gp_Ax2(aCentre, gp_Dir(0, 0, -1), gp_Dir(1, 0, 0)), 1.0);
  Frame::SeatCircleOnSphere(aSph, aParallel, 1e-8);
  EXPECT_TRUE(aParallel.Axis().Direction().IsEqual(gp_Dir(0, 0, 1), 1e-15));
  EXPECT_TRUE(aParallel.XAxis().Direction().IsEqual(gp_Dir(0, 1, 0), 1e-15));
}

TEST(IntPatch_ImpImpIntersection_FrameTest, PointsCarryTheParametersOfBothQuadrics)
{
  const IntSurf_Quadric aCyl(gp_Cylinder(gp_Ax3(), 2.0));
  const IntSurf_Quadric aPln(gp_Pln(gp_Pnt(0, 0, 1), gp_Dir(0, 0, 1)));
  const IntPatch_Point  aP = Frame::MakePoint(aCyl, aPln, gp_Pnt(0, 2, 1), 1e-6, Standard_True);
  double                u1, v1, u2, v2;
  aP.SurfaceParameters(u1, v1, u2, v2);
  EXPECT_NEAR(u1, M_PI / 2, 1e-15);
  EXPECT_NEAR(v1, 1.0, 1e-15);
  EXPECT_TRUE(aPln.Value(u2, v2).IsEqual(gp_Pnt(0, 2, 1), 1e-15));
  EXPECT_TRUE(aP.IsTangentPoint());
  EXPECT_EQ(aP.PointTolerance(), 1e-6);
}
