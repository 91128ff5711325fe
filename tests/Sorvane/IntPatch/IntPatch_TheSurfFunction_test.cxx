// The quadric distance over a parametric surface: values, Jacobian,
// tangency and the tangent of the intersection.
#include <IntPatch_TheSurfFunction.hxx>

#include "IntPatch_DomainFixtures.hxx"

#include <StdFail_UndefinedDerivative.hxx>

#include <gtest/gtest.h>

#include <cmath>

using namespace IntPatch_DomainFixtures;

TEST(IntPatch_TheSurfFunctionTest, ValueAndJacobian)
{
  // The plane z = 0 under the sphere of radius 2 at (0, 0, 1):
  // F = sqrt(u^2 + v^2 + 1) - 2, J = (u, v) / sqrt(u^2 + v^2 + 1).
  const Handle(Adaptor3d_HSurface) aS = xyPatch(-5, 5, -5, 5);
  const IntSurf_Quadric            aQ = sphere(2, gp_Pnt(0, 0, 1));
  IntPatch_TheSurfFunction         aF(aS, aQ);
  aF.SetTolerance(1e-9);
  EXPECT_EQ(aF.RootTolerance(), 1e-9);
  EXPECT_EQ(aF.NbVariables(), 2);
  EXPECT_EQ(aF.NbEquations(), 1);

  // Vectors and matrices numbered from other bounds than 1.
  math_Vector X(3, 4), Fv(2, 2), Fv2(2, 2);
  math_Matrix J(0, 0, 5, 6), J2(0, 0, 5, 6);
  X(3) = 1.5;
  X(4) = -0.5;
  const double r = std::sqrt(1.5 * 1.5 + 0.25 + 1);
  ASSERT_TRUE(aF.Value(X, Fv));
  EXPECT_NEAR(Fv(2), r - 2, 1e-14);
  EXPECT_NEAR(aF.Root(), r - 2, 1e-14);
  EXPECT_NEAR(aF.Point().Distance(gp_Pnt(1.5, -0.5, 0)), 0, 1e-15);
  ASSERT_TRUE(aF.Derivatives(X, J));
  ASSERT_TRUE(aF.Values(X, Fv2, J2));
  EXPECT_NEAR(Fv2(2), r - 2, 1e-14);
  for (const math_Matrix* M : {&J, &J2})
  {
    EXPECT_NEAR((*M)(0, 5), 1.5 / r, 1e-14);
    EXPECT_NEAR((*M)(0, 6), -0.5 / r, 1e-14);
  }

  // At a point of the circle u^2 + v^2 = 3 the tangent is normal to (u, v).
  X(3) = std::sqrt(3.0) * std::cos(0.3);
  X(4) = std::sqrt(3.0) * std::sin(0.3);
  aF.Values(X, Fv, J);
  ASSERT_FALSE(aF.IsTangent());
  const gp_Dir2d d = aF.TangentDirection2d();
  EXPECT_NEAR(d.X() * std::cos(0.3) + d.Y() * std::sin(0.3), 0.0, 1e-14);
  const gp_Vec d3 = aF.TangentDirection3d();
  EXPECT_NEAR(d3.Angle(gp_Vec(d.X(), d.Y(), 0)), 0.0, 1e-12);
}

TEST(IntPatch_TheSurfFunctionTest, TangentAfterAValueUsesTheGradientThere)
{
  // The plane z = 0 and the unit sphere at the origin: the intersection is
  // the unit circle.  After Values at (1, 0) (gradient (1, 0, 0)), a Value
  // at (0, 1) must give the circle's tangent there, +-(1, 0), not (0, -1).
  const Handle(Adaptor3d_HSurface) aS = xyPatch(-5, 5, -5, 5);
  const IntSurf_Quadric            aQ = sphere(1, gp_Pnt(0, 0, 0));
  IntPatch_TheSurfFunction         aF(aQ);
  aF.SetSurface(aS);
  math_Vector X(1, 2), Fv(1, 1);
  math_Matrix J(1, 1, 1, 2);
  X(1) = 1;
  X(2) = 0;
  aF.Values(X, Fv, J);
  X(1) = 0;
  X(2) = 1;
  aF.Value(X, Fv);
  ASSERT_FALSE(aF.IsTangent());
  EXPECT_NEAR(std::abs(aF.TangentDirection2d().X()), 1.0, 1e-14);
  EXPECT_NEAR(aF.TangentDirection2d().Y(), 0.0, 1e-14);
  EXPECT_NEAR(aF.TangentDirection3d().Y(), 0.0, 1e-14);
}

TEST(IntPatch_TheSurfFunctionTest, TouchingSurfacesHaveNoTangent)
{
  // The unit sphere at (0, 0, 1) touches the plane z = 0 at the origin.
  const Handle(Adaptor3d_HSurface) aS = xyPatch(-5, 5, -5, 5);
  const IntSurf_Quadric            aQ = sphere(1, gp_Pnt(0, 0, 1));
  IntPatch_TheSurfFunction         aF(aS, aQ);
  math_Vector                      X(1, 2, 0.0), Fv(1, 1);
  aF.Value(X, Fv);
  EXPECT_NEAR(Fv(1), 0.0, 1e-15);
  EXPECT_TRUE(aF.IsTangent());
  EXPECT_THROW(aF.TangentDirection2d(), StdFail_UndefinedDerivative);
  EXPECT_THROW(aF.TangentDirection3d(), StdFail_UndefinedDerivative);
}
