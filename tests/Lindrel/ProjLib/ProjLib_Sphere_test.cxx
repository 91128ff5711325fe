// Meridians and parallels of a sphere, and the move of a meridian into the
// canonical ranges.  Every 2D line evaluated on the sphere gives the circle
// at the same parameter.
#include <ProjLib_Sphere.hxx>
#include <StdFail_NotDone.hxx>

#include "ProjLib_TestTools.hxx"

#include <cmath>
#include <limits>

using ProjLib_TestTools::expectImage;
using ProjLib_TestTools::expectText;

namespace
{
const gp_Sphere theSphere(gp_Ax3(gp_Pnt(1, 2, 3), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0)), 2.0);

gp_Dir dirAt(const double theU, const double theV)
{
  return gp_Dir(std::cos(theV) * std::cos(theU), std::cos(theV) * std::sin(theU), std::sin(theV));
}

// The meridian circle through the sphere directions theX then theY.
gp_Circ meridian(const gp_Dir& theX, const gp_Dir& theY)
{
  return gp_Circ(gp_Ax2(theSphere.Location(), theX.Crossed(theY), theX), theSphere.Radius());
}
} // namespace

TEST(ProjLibSphere, Parallels)
{
  // The equator, both senses: V = 0 from the angle of Xc.
  for (const double aSense : {1.0, -1.0})
  {
    const gp_Circ  aC(gp_Ax2(theSphere.Location(), gp_Dir(0, 0, aSense), dirAt(2.0, 0)), 2.0);
    ProjLib_Sphere aP(theSphere, aC);
    ASSERT_TRUE(aP.IsDone());
    EXPECT_FALSE(aP.IsPeriodic());
    EXPECT_NEAR(aP.Line().Location().X(), 2.0, 1e-15);
    EXPECT_NEAR(aP.Line().Location().Y(), 0.0, 1e-15);
    EXPECT_EQ(aP.Line().Direction().X(), aSense);
    expectImage(theSphere, aP.Line(), aC);
  }
  // At height R/2: V0 = pi/6; the X direction at angle -1 gives U0 = 2 pi - 1.
  const gp_Circ  aC(gp_Ax2(gp_Pnt(1, 2, 4), gp_Dir(0, 0, 1), dirAt(-1.0, 0)), std::sqrt(3.0));
  ProjLib_Sphere aP(theSphere, aC);
  EXPECT_NEAR(aP.Line().Location().Y(), M_PI / 6, 1e-15);
  EXPECT_NEAR(aP.Line().Location().X(), 2 * M_PI - 1, 1e-15);
  expectImage(theSphere, aP.Line(), aC);

  // A parallel whose height quotient exceeds 1 by rounding sits on the pole
  // (an unclamped arc sine gives NaN).
  const double   aZ = 3.0 + 2.0 * (1.0 + 4 * std::numeric_limits<double>::epsilon());
  ProjLib_Sphere aPole(theSphere, gp_Circ(gp_Ax2(gp_Pnt(1, 2, aZ), gp_Dir(0, 0, 1)), 1e-9));
  ASSERT_TRUE(aPole.IsDone());
  EXPECT_EQ(aPole.Line().Location().Y(), M_PI / 2);
}

TEST(ProjLibSphere, Meridians)
{
  // X direction to the north pole: the line takes the U of Yc and runs down.
  {
    const gp_Circ  aC = meridian(gp_Dir(0, 0, 1), dirAt(0.7, 0));
    ProjLib_Sphere aP(theSphere, aC);
    ASSERT_TRUE(aP.IsDone());
    EXPECT_NEAR(aP.Line().Location().X(), 0.7, 1e-15);
    EXPECT_NEAR(aP.Line().Location().Y(), M_PI / 2, 1e-15);
    EXPECT_NEAR(aP.Line().Direction().Y(), -1.0, 0.0);
    expectImage(theSphere, aP.Line(), aC);
  }
  // Y direction on the other half-meridian: reached over the pole, so the
  // line stays at the U of Xc and V grows past pi/2.
  {
    const gp_Circ  aC = meridian(dirAt(5.0, 0.5), dirAt(5.0 - M_PI, M_PI / 2 - 0.5));
    ProjLib_Sphere aP(theSphere, aC);
    EXPECT_NEAR(aP.Line().Location().X(), 5.0, 1e-14);
    EXPECT_NEAR(aP.Line().Location().Y(), 0.5, 1e-14);
    EXPECT_NEAR(aP.Line().Direction().Y(), 1.0, 0.0);
    expectImage(theSphere, aP.Line(), aC);
  }
  // Both senses from a point on the equator.
  for (const double aV : {-1.2, 1.2})
  {
    const gp_Circ  aC = meridian(dirAt(3.0, 0), dirAt(3.0, aV > 0 ? M_PI / 2 : -M_PI / 2));
    ProjLib_Sphere aP(theSphere, aC);
    EXPECT_NEAR(aP.Line().Direction().Y(), aV > 0 ? 1.0 : -1.0, 0.0);
    expectImage(theSphere, aP.Line(), aC);
  }
  // Neither a meridian nor a parallel.
  ProjLib_Sphere aP(theSphere, gp_Circ(gp_Ax2(gp_Pnt(1, 2, 3.5), gp_Dir(0, 1, 1)), 1.0));
  EXPECT_FALSE(aP.IsDone());
  EXPECT_EQ(aP.GetType(), GeomAbs_OtherCurve);
}

TEST(ProjLibSphere, SetInBounds)
{
  expectText<StdFail_NotDone>([] { ProjLib_Sphere(theSphere).SetInBounds(0.0); }, "ProjLib_Sphere:SetInBounds");

  struct Case
  {
    double aV;      // V of the curve's start on the unmoved line
    double aDir;    // V direction of the line
    double aVAfter; // V expected at the start afterwards
    bool   isOver;  // carried onto the other half-meridian
  };
  const Case aCases[] = {
    {3 * M_PI / 4, 1.0, M_PI / 4, true},            // beyond the north pole
    {-3 * M_PI / 4, -1.0, -M_PI / 4, true},         // beyond the south pole
    {M_PI / 2, 1.0, M_PI / 2, true},                // on the north pole, heading over it
    {M_PI / 2, -1.0, M_PI / 2, false},              // on the north pole, coming back
    {-M_PI / 2, -1.0, -M_PI / 2, true},             // on the south pole, heading over it
    {0.3 + 2 * M_PI, 1.0, 0.3, false},              // a whole period up
    {5 * M_PI / 4 - 2 * M_PI, -1.0, -M_PI / 4, true} // below -pi/2 after the period move
  };
  for (const Case& c : aCases)
  {
    // A meridian at U = 1 starting (curve parameter 0.25) at V = c.aV.
    const double   aU0 = 0.25;
    const double   aVStart = c.aV - c.aDir * aU0;
    const gp_Circ  aC = meridian(dirAt(1.0, aVStart), dirAt(1.0, aVStart + c.aDir * M_PI / 2));
    ProjLib_Sphere aP(theSphere, aC);
    ASSERT_TRUE(aP.IsDone());
    aP.SetInBounds(aU0);
    const gp_Pnt2d aS = ElCLib::Value(aU0, aP.Line());
    EXPECT_NEAR(aS.Y(), c.aVAfter, 1e-13) << c.aV;
    EXPECT_NEAR(aS.X(), c.isOver ? 1.0 + M_PI : 1.0, 1e-13) << c.aV;
    expectImage(theSphere, aP.Line(), aC);
  }
}
