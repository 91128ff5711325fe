// Implicit quadric coefficients and their change of coordinates.  The
// expected values come from the surfaces' equations written out by hand, and
// the change of frame is checked by evaluating both equations at the same
// points (local coordinates mapped to absolute ones through the frame's axes).
#include <IntAna_Quadric.hxx>

#include <gp_Ax3.hxx>
#include <gp_Cone.hxx>
#include <gp_Cylinder.hxx>
#include <gp_Pln.hxx>
#include <gp_Sphere.hxx>

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace
{
typedef std::array<double, 10> Coefs;

Coefs coefsOf(const IntAna_Quadric& theQ)
{
  Coefs c;
  theQ.Coefficients(c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8], c[9]);
  return c;
}

Coefs transformed(Coefs c, const gp_Ax3& theAxis)
{
  IntAna_Quadric aAny; // the object's own coefficients play no part
  aAny.NewCoefficients(c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8], c[9], theAxis);
  return c;
}

double evaluate(const Coefs& c, const gp_XYZ& p)
{
  const double x = p.X(), y = p.Y(), z = p.Z();
  return c[0] * x * x + c[1] * y * y + c[2] * z * z + 2.0 * (c[3] * x * y + c[4] * x * z + c[5] * y * z)
         + 2.0 * (c[6] * x + c[7] * y + c[8] * z) + c[9];
}

// The absolute point whose coordinates relative to theAxis are theLocal.
gp_XYZ toAbsolute(const gp_Ax3& theAxis, const gp_XYZ& theLocal)
{
  return theAxis.Location().XYZ() + theAxis.XDirection().XYZ() * theLocal.X()
         + theAxis.YDirection().XYZ() * theLocal.Y() + theAxis.Direction().XYZ() * theLocal.Z();
}

gp_Ax3 obliqueFrame(const bool theDirect)
{
  gp_Ax3 anAx(gp_Pnt(1.5, -2.0, 0.75), gp_Dir(1.0, 2.0, -0.5), gp_Dir(2.0, -1.0, 0.0));
  if (!theDirect)
    anAx.YReverse();
  return anAx;
}

void expectCoefs(const Coefs& theActual, const Coefs& theExpected, const double theTol)
{
  for (size_t i = 0; i < 10; ++i)
    EXPECT_NEAR(theActual[i], theExpected[i], theTol) << "coefficient " << i;
}
} // namespace

TEST(IntAna_QuadricTest, DefaultIsTheEquationOneEqualsZeroInEveryFrame)
{
  const Coefs anExpected = {0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
  EXPECT_EQ(coefsOf(IntAna_Quadric()), anExpected);
  expectCoefs(transformed(coefsOf(IntAna_Quadric()), obliqueFrame(true)), anExpected, 0.0);
  expectCoefs(transformed(coefsOf(IntAna_Quadric()), obliqueFrame(false)), anExpected, 0.0);
}

TEST(IntAna_QuadricTest, PlaneTakesItsOrientedNormal)
{
  const gp_Ax3 aDirect(gp_Pnt(0, 0, 5), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0));
  gp_Ax3       anIndirect = aDirect;
  anIndirect.YReverse();
  ASSERT_FALSE(anIndirect.Direct());

  expectCoefs(coefsOf(IntAna_Quadric(gp_Pln(aDirect))), {0, 0, 0, 0, 0, 0, 0, 0, 0.5, -5}, 1e-15);
  expectCoefs(coefsOf(IntAna_Quadric(gp_Pln(anIndirect))), {0, 0, 0, 0, 0, 0, 0, 0, -0.5, 5}, 1e-15);

  // SetQuadric replaces all ten coefficients.
  IntAna_Quadric aQ(gp_Sphere(gp_Ax3(), 3.0));
  aQ.SetQuadric(gp_Pln(aDirect));
  expectCoefs(coefsOf(aQ), {0, 0, 0, 0, 0, 0, 0, 0, 0.5, -5}, 1e-15);
}

TEST(IntAna_QuadricTest, SurfacesVanishOnTheirOwnPoints)
{
  // Points built from each surface's parametrisation satisfy its equation.
  const gp_Ax3 anAx = obliqueFrame(true);
  const double R = 1.75, A = 0.4;
  const IntAna_Quadric aSph(gp_Sphere(anAx, R)), aCyl(gp_Cylinder(anAx, R)), aCone(gp_Cone(anAx, A, R));
  for (double u = 0.1; u < 6.3; u += 0.7)
    for (double v = -2.0; v <= 2.0; v += 0.8)
    {
      const gp_XYZ aS(R * std::cos(v) * std::cos(u), R * std::cos(v) * std::sin(u), R * std::sin(v));
      const gp_XYZ aC(R * std::cos(u), R * std::sin(u), v);
      const double r = R + v * std::sin(A);
      const gp_XYZ aK(r * std::cos(u), r * std::sin(u), v * std::cos(A));
      EXPECT_NEAR(evaluate(coefsOf(aSph), toAbsolute(anAx, aS)), 0.0, 1e-12);
      EXPECT_NEAR(evaluate(coefsOf(aCyl), toAbsolute(anAx, aC)), 0.0, 1e-12);
      EXPECT_NEAR(evaluate(coefsOf(aCone), toAbsolute(anAx, aK)), 0.0, 1e-12);
    }
}

TEST(IntAna_QuadricTest, NewCoefficientsInTheAbsoluteFrameChangeNothing)
{
  const Coefs aGiven = {1.5, -2.0, 0.25, 0.5, -0.75, 3.0, 1.0, -4.0, 2.5, -7.0};
  expectCoefs(transformed(aGiven, gp_Ax3()), aGiven, 1e-15);
}

TEST(IntAna_QuadricTest, NewCoefficientsDescribeTheSameSurfaceInTheNewFrame)
{
  // Arbitrary coefficients (not those of the object): for every local point,
  // the local equation equals the absolute equation at the mapped point.
  const Coefs aGiven = {1.5, -2.0, 0.25, 0.5, -0.75, 3.0, 1.0, -4.0, 2.5, -7.0};
  for (const bool aDirect : {true, false})
  {
    const gp_Ax3 anAx     = obliqueFrame(aDirect);
    const Coefs  aLocal   = transformed(aGiven, anAx);
    for (double x = -2.0; x <= 2.0; x += 1.3)
      for (double y = -1.5; y <= 2.0; y += 1.1)
        for (double z = -1.0; z <= 3.0; z += 1.7)
        {
          const gp_XYZ aP(x, y, z);
          const double anAbs = evaluate(aGiven, toAbsolute(anAx, aP));
          EXPECT_NEAR(evaluate(aLocal, aP), anAbs, 1e-11 * (1.0 + std::fabs(anAbs)));
        }
  }
}

TEST(IntAna_QuadricTest, SphereAndCylinderInTheirOwnFramesTakeTheirCanonicalForm)
{
  const double R = 2.5;
  for (const bool aDirect : {true, false})
  {
    const gp_Ax3 anAx = obliqueFrame(aDirect);
    // Sphere centred at the frame's origin: x^2 + y^2 + z^2 - R^2, whatever the axes.
    const Coefs aSph = coefsOf(IntAna_Quadric(gp_Sphere(gp_Ax3(anAx.Location(), gp_Dir(0, 0, 1)), R)));
    expectCoefs(transformed(aSph, anAx), {aSph[0], aSph[0], aSph[0], 0, 0, 0, 0, 0, 0, -R * R * aSph[0]}, 1e-13);
    // Cylinder on the frame itself: x^2 + y^2 - R^2.
    const Coefs aCyl = coefsOf(IntAna_Quadric(gp_Cylinder(anAx, R)));
    expectCoefs(transformed(aCyl, anAx), {1, 1, 0, 0, 0, 0, 0, 0, 0, -R * R}, 1e-13);
  }
}
