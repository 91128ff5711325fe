#include <GeomFill_PolynomialConvertor.hxx>
#include <GeomFill_QuasiAngularConvertor.hxx>
#include <Geom_BSplineCurve.hxx>
#include <gp_Ax1.hxx>

#include <gtest/gtest.h>

#include <cmath>

namespace
{
//! The segment of degree n - 1 on [-1, 1] of the poles (and weights).
Handle(Geom_BSplineCurve) segment(const TColgp_Array1OfPnt& theP, const TColStd_Array1OfReal* theW)
{
  TColStd_Array1OfReal    aK(1, 2);
  TColStd_Array1OfInteger aM(1, 2);
  aK(1) = -1.;
  aK(2) = 1.;
  aM.Init(theP.Length());
  if (theW != nullptr)
    return new Geom_BSplineCurve(theP, *theW, aK, aM, theP.Length() - 1);
  return new Geom_BSplineCurve(theP, aK, aM, theP.Length() - 1);
}

const gp_Pnt THE_CENTER(1., 2., 3.);
const gp_Dir THE_AXIS(1., 1., 1.);
//! A first point at distance 2 from the centre, in the plane normal to the
//! axis.
gp_Pnt firstPoint()
{
  const gp_Vec aX = gp_Vec(THE_AXIS) ^ gp_Vec(0., 0., 1.);
  return THE_CENTER.Translated(2. * aX.Normalized());
}
} // namespace

// Every point of the rational segment lies on the circle; it runs from the
// first point to the first point turned by the angle.
TEST(GeomFill_QuasiAngularConvertor, SegmentLiesOnTheCircle)
{
  GeomFill_QuasiAngularConvertor aConv;
  EXPECT_FALSE(aConv.Initialized());
  aConv.Init();
  aConv.Init();
  ASSERT_TRUE(aConv.Initialized());
  const gp_Pnt P1 = firstPoint();
  for (const double anAngle : {0.5, 2., 5., -1.2, 3e-6, 2 * M_PI - 2e-6})
  {
    TColgp_Array1OfPnt   aP(1, 7);
    TColStd_Array1OfReal aW(1, 7);
    aConv.Section(P1, THE_CENTER, gp_Vec(THE_AXIS), anAngle, aP, aW);
    const Handle(Geom_BSplineCurve) aC = segment(aP, &aW);
    for (int i = 0; i <= 40; i++)
    {
      const gp_Pnt p = aC->Value(-1. + i / 20.);
      EXPECT_NEAR(p.Distance(THE_CENTER), 2., 1e-12) << anAngle;
      EXPECT_NEAR(gp_Vec(THE_CENTER, p).Dot(gp_Vec(THE_AXIS)), 0., 1e-12) << anAngle;
    }
    for (int i = 1; i <= 3; i++)
      EXPECT_NEAR(aW(i), aW(8 - i), 1e-12 * aW(i));
    // Near a whole turn the shape coefficient no longer places the ends
    // exactly.
    if (std::abs(anAngle) < 6.)
    {
      EXPECT_NEAR(aC->Value(-1.).Distance(P1), 0., 1e-9) << anAngle;
      const gp_Pnt aLast = P1.Rotated(gp_Ax1(THE_CENTER, THE_AXIS), anAngle);
      EXPECT_NEAR(aC->Value(1.).Distance(aLast), 0., 1e-9) << anAngle;
    }
  }
  TColgp_Array1OfPnt   aP(1, 7);
  TColStd_Array1OfReal aW(1, 7);
  aConv.Section(P1, THE_CENTER, gp_Vec(THE_AXIS), 0., aP, aW);
  for (int i = 1; i <= 7; i++)
  {
    EXPECT_NEAR(aP(i).Distance(P1), 0., 1e-15);
    EXPECT_EQ(aW(i), 1.);
  }
}

// Hermite segment of a quarter circle: its ends and end tangents are the
// arc's, its inner poles come near the circle but off it.
TEST(GeomFill_PolynomialConvertor, QuarterCircle)
{
  GeomFill_PolynomialConvertor aConv;
  aConv.Init();
  ASSERT_TRUE(aConv.Initialized());
  const gp_Pnt       P1 = firstPoint();
  TColgp_Array1OfPnt aP(1, 8);
  aConv.Section(P1, THE_CENTER, gp_Vec(THE_AXIS), M_PI / 2, aP);
  const gp_Ax1 anAx(THE_CENTER, THE_AXIS);
  EXPECT_NEAR(aP(1).Distance(P1), 0., 1e-12);
  EXPECT_NEAR(aP(8).Distance(P1.Rotated(anAx, M_PI / 2)), 0., 1e-12);
  // d/dt of the arc at angle (t + 1) pi / 4 is pi / 4 times the arc's unit
  // speed vector, of length 2; the segment's is 7/2 (P2 - P1).
  const gp_Vec aTan0 = (M_PI / 4) * (gp_Vec(THE_AXIS) ^ gp_Vec(THE_CENTER, P1));
  EXPECT_LT((3.5 * gp_Vec(aP(1), aP(2)) - aTan0).Magnitude(), 1e-12);
  const Handle(Geom_BSplineCurve) aC = segment(aP, nullptr);
  double aMax = 0.;
  for (int i = 0; i <= 40; i++)
    aMax = std::max(aMax, std::abs(aC->Value(-1. + i / 20.).Distance(THE_CENTER) - 2.));
  EXPECT_GT(aMax, 1e-9);
  EXPECT_LT(aMax, 1e-4);

  aConv.Section(P1, THE_CENTER, gp_Vec(THE_AXIS), 0., aP);
  for (int i = 1; i <= 8; i++)
    EXPECT_NEAR(aP(i).Distance(P1), 0., 1e-12);
}
