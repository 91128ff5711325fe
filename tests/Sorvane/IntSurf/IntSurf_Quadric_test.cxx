// The implicit quadrics: signed distances and gradients against closed
// forms, indirect frames, degenerate points, the default quadric and the
// tolerance of the quadric tool.
#include <IntSurf_Quadric.hxx>
#include <IntSurf_QuadricTool.hxx>

#include <Standard_ConstructionError.hxx>

#include <gtest/gtest.h>

#include <cmath>

namespace
{
void expectVec(const gp_Vec& theV, const double x, const double y, const double z, const double theTol = 1e-12)
{
  EXPECT_NEAR(theV.X(), x, theTol);
  EXPECT_NEAR(theV.Y(), y, theTol);
  EXPECT_NEAR(theV.Z(), z, theTol);
}

// The frame at the origin with main direction Z and X direction X, made
// indirect by taking -Y as its Y direction.
gp_Ax3 indirectFrame()
{
  gp_Ax3 anA(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0));
  anA.YReverse();
  return anA;
}
} // namespace

TEST(IntSurf_QuadricTest, DefaultAnswersNothing)
{
  const IntSurf_Quadric aQ;
  EXPECT_EQ(aQ.Distance(gp_Pnt(1, 2, 3)), 0.0);
  expectVec(aQ.Gradient(gp_Pnt(1, 2, 3)), 0, 0, 0);
  expectVec(aQ.Normale(gp_Pnt(1, 2, 3)), 0, 0, 0);
  expectVec(aQ.DN(1, 1, 1, 0), 0, 0, 0);
  double u = 7, v = 8, d = 9;
  gp_Vec aG(1, 1, 1);
  aQ.Parameters(gp_Pnt(1, 2, 3), u, v);
  aQ.ValAndGrad(gp_Pnt(1, 2, 3), d, aG);
  EXPECT_EQ(u + v + d, 24.0);
  expectVec(aG, 1, 1, 1);
  EXPECT_EQ(IntSurf_QuadricTool::Tolerance(aQ), 1e-6);
}

TEST(IntSurf_QuadricTest, PlaneSidesFollowTheFrame)
{
  const IntSurf_Quadric aDirect(gp_Pln(gp_Ax3(gp_Pnt(0, 0, 2), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0))));
  const IntSurf_Quadric anIndirect(gp_Pln(gp_Ax3(indirectFrame()).Translated(gp_Vec(0, 0, 2))));
  EXPECT_NEAR(aDirect.Distance(gp_Pnt(5, 5, 5)), 3.0, 1e-14);
  EXPECT_NEAR(anIndirect.Distance(gp_Pnt(5, 5, 5)), -3.0, 1e-14);
  expectVec(anIndirect.Gradient(gp_Pnt()), 0, 0, -1);
  expectVec(anIndirect.Normale(0.0, 0.0), 0, 0, -1);
  // The point at (u, v) on the indirect frame has y = -v.
  EXPECT_NEAR(anIndirect.Value(1.0, 2.0).Y(), -2.0, 1e-14);
}

TEST(IntSurf_QuadricTest, CylinderSphereTorusDistances)
{
  const IntSurf_Quadric aCyl(gp_Cylinder(gp_Ax3(), 5.0));
  EXPECT_NEAR(aCyl.Distance(gp_Pnt(3, 4, 7)), 0.0, 1e-14);
  EXPECT_NEAR(aCyl.Distance(gp_Pnt(6, 8, -1)), 5.0, 1e-14);
  expectVec(aCyl.Gradient(gp_Pnt(6, 8, -1)), 0.6, 0.8, 0);
  expectVec(aCyl.Gradient(gp_Pnt(0, 0, 3)), 0, 0, 0);
  EXPECT_THROW(aCyl.Normale(gp_Pnt(0, 0, 3)), Standard_ConstructionError);
  EXPECT_NEAR(IntSurf_QuadricTool::Tolerance(aCyl), 1e-5, 1e-20);

  const IntSurf_Quadric aSph(gp_Sphere(gp_Ax3(), 2.0));
  const IntSurf_Quadric aSphInd(gp_Sphere(indirectFrame(), 2.0));
  EXPECT_NEAR(aSph.Distance(gp_Pnt(3, 0, 0)), 1.0, 1e-14);
  expectVec(aSph.Gradient(gp_Pnt(3, 0, 0)), 1, 0, 0);
  expectVec(aSphInd.Normale(gp_Pnt(3, 0, 0)), -1, 0, 0);
  expectVec(aSphInd.Gradient(gp_Pnt(3, 0, 0)), 1, 0, 0);
  EXPECT_THROW(aSph.Normale(gp_Pnt()), Standard_ConstructionError);

  // Torus R = 3, r = 1: the point (0, 5, 1) is at distance sqrt(4 + 1) - 1
  // from the tube; a point on the axis measures from (3, 0, 0).
  const IntSurf_Quadric aTor(gp_Torus(gp_Ax3(), 3.0, 1.0));
  EXPECT_NEAR(aTor.Distance(gp_Pnt(0, 5, 1)), std::sqrt(5.0) - 1.0, 1e-14);
  EXPECT_NEAR(aTor.Distance(gp_Pnt(0, 0, 4)), 5.0 - 1.0, 1e-14);
  expectVec(aTor.Gradient(gp_Pnt(0, 0, 4)), -0.6, 0, 0.8);
  expectVec(aTor.Normale(gp_Pnt(0, 3, 0)), 0, 0, 1);
  expectVec(aTor.Gradient(gp_Pnt(0, 3, 0)), 0, 0, 0);
}

TEST(IntSurf_QuadricTest, ConeDistanceAndApex)
{
  // Semi-angle 45 degrees, reference radius 1 at z = 0: apex at z = -1.
  const IntSurf_Quadric aCone(gp_Cone(gp_Ax3(), M_PI / 4.0, 1.0));
  // (3, 0, 0) lies 2 radially off the radius-1 circle: 2 cos 45 from the cone.
  EXPECT_NEAR(aCone.Distance(gp_Pnt(3, 0, 0)), 2.0 * std::cos(M_PI / 4.0), 1e-12);
  const gp_Vec aG = aCone.Gradient(gp_Pnt(3, 0, 0));
  EXPECT_NEAR(aG.Magnitude(), 1.0, 1e-14);
  EXPECT_NEAR(aG.X(), std::cos(M_PI / 4.0), 1e-12);
  EXPECT_NEAR(aG.Z(), -std::sin(M_PI / 4.0), 1e-12);
  double aD;
  gp_Vec aVG;
  aCone.ValAndGrad(gp_Pnt(3, 0, 0), aD, aVG);
  EXPECT_NEAR(aD, 2.0 * std::cos(M_PI / 4.0), 1e-12);
  expectVec(aVG, aG.X(), aG.Y(), aG.Z());

  // The apex: v = -1 / sin 45 on the ElSLib parametrisation.
  const double v = -1.0 / std::sin(M_PI / 4.0);
  expectVec(aCone.Normale(0.3, v), 0, 0, 0);
  // A cone whose apex is its reference point: exactly null derivatives there.
  const IntSurf_Quadric anApexCone(gp_Cone(gp_Ax3(), M_PI / 4.0, 0.0));
  EXPECT_THROW(anApexCone.Gradient(gp_Pnt(0, 0, 0)), Standard_ConstructionError);
  anApexCone.ValAndGrad(gp_Pnt(0, 0, 0), aD, aVG);
  EXPECT_EQ(aVG.Magnitude(), 0.0);
  EXPECT_EQ(IntSurf_QuadricTool::Tolerance(aCone), 1e-6);
}

TEST(IntSurf_QuadricTest, ParametersInvertValue)
{
  const IntSurf_Quadric aQuads[] = {IntSurf_Quadric(gp_Pln(gp_Ax3())), IntSurf_Quadric(gp_Cylinder(gp_Ax3(), 2.0)),
                                    IntSurf_Quadric(gp_Cone(gp_Ax3(), 0.3, 1.0)),
                                    IntSurf_Quadric(gp_Sphere(gp_Ax3(), 2.0)),
                                    IntSurf_Quadric(gp_Torus(gp_Ax3(), 3.0, 1.0))};
  for (const IntSurf_Quadric& aQ : aQuads)
  {
    const gp_Pnt aP = aQ.Value(0.7, 0.4);
    EXPECT_NEAR(aQ.Distance(aP), 0.0, 1e-12) << aQ.TypeQuadric();
    double u, v;
    aQ.Parameters(aP, u, v);
    EXPECT_NEAR(u, 0.7, 1e-12) << aQ.TypeQuadric();
    EXPECT_NEAR(v, 0.4, 1e-12) << aQ.TypeQuadric();
    gp_Pnt aP1;
    gp_Vec aDu, aDv;
    aQ.D1(0.7, 0.4, aP1, aDu, aDv);
    // The gradient is normal to the surface.
    const gp_Vec aG = aQ.Gradient(aP);
    EXPECT_NEAR(aG.Dot(aDu), 0.0, 1e-12);
    EXPECT_NEAR(aG.Dot(aDv), 0.0, 1e-12);
    EXPECT_NEAR((aQ.DN(0.7, 0.4, 1, 0) - aDu).Magnitude(), 0.0, 1e-12);
  }
}
