// The march on a surface far longer than its parameter range: a plane of
// 240 x 240 written as a bilinear patch over [0, 1]^2, crossed by a strip
// 1.84 x 0.0066 (both from an exported model).  One march from the middle
// of their segment goes across the whole strip, from one of its sides to
// the other, whichever surface comes first, though it marches within the
// box of the segment's parameters.
#include <IntWalk_PWalking.hxx>

#include <GeomAdaptor_HSurface.hxx>
#include <Geom_BSplineSurface.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array2OfPnt.hxx>

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
Handle(Adaptor3d_HSurface) bilinear(const gp_Pnt& theP11, const gp_Pnt& theP21, const gp_Pnt& theP12,
                                    const gp_Pnt& theP22)
{
  TColgp_Array2OfPnt aPoles(1, 2, 1, 2);
  aPoles(1, 1) = theP11;
  aPoles(2, 1) = theP21;
  aPoles(1, 2) = theP12;
  aPoles(2, 2) = theP22;
  TColStd_Array1OfReal    aKnots(1, 2);
  TColStd_Array1OfInteger aMults(1, 2);
  aKnots(1) = 0.0;
  aKnots(2) = 1.0;
  aMults.Init(2);
  return new GeomAdaptor_HSurface(new Geom_BSplineSurface(aPoles, aKnots, aKnots, aMults, aMults, 1, 1));
}

TColStd_Array1OfReal params(const double u1, const double v1, const double u2, const double v2)
{
  TColStd_Array1OfReal aP(1, 4);
  aP(1) = u1;
  aP(2) = v1;
  aP(3) = u2;
  aP(4) = v2;
  return aP;
}
} // namespace

TEST(IntWalk_PWalkingTest, MarchOnALongPlanarPatchCrossesTheWholeStrip)
{
  const double                     y0     = -5.202885287568e-15;
  const Handle(Adaptor3d_HSurface) aPlane = bilinear(
      gp_Pnt(120.0000105868, y0, 119.9999902248), gp_Pnt(119.9999910364, y0, -120.0000097752),
      gp_Pnt(-119.9999991523, y0, 120.0000097752), gp_Pnt(-120.0000187028, y0, -119.9999902248));
  const Handle(Adaptor3d_HSurface) aStrip =
      bilinear(gp_Pnt(1.452922556521, 1.624685494375, 0.0004336563545777),
               gp_Pnt(0.9520728619497, -0.1475369288913, 0.0008019890023951),
               gp_Pnt(1.459217786463, 1.62290621783, -0.0004074197721496),
               gp_Pnt(0.9583680918924, -0.1493162054361, -3.908712433228e-05));
  // Near the middle of the segment: x = 0.997 on the plane (u, v) = ((120 - z) / 240,
  // (120 - x) / 240), the strip's (u, v) = (0.9162, 0.5).
  for (const bool isPlaneFirst : {true, false})
  {
    SCOPED_TRACE(isPlaneFirst ? "plane first" : "strip first");
    const Handle(Adaptor3d_HSurface)& aS1 = isPlaneFirst ? aPlane : aStrip;
    const Handle(Adaptor3d_HSurface)& aS2 = isPlaneFirst ? aStrip : aPlane;
    const double aPlaneU = (120.0 - 0.0004) / 240.0, aPlaneV = (120.0 - 0.997) / 240.0;
    const TColStd_Array1OfReal aStart =
        isPlaneFirst ? params(aPlaneU, aPlaneV, 0.9162, 0.5) : params(0.9162, 0.5, aPlaneU, aPlaneV);
    IntWalk_PWalking aW(aS1, aS2, 1e-7, 1e-7, 0.1, 0.001);
    IntSurf_PntOn2S  aFirst;
    ASSERT_TRUE(aW.PerformFirstPoint(aStart, aFirst));
    double u1, v1, u2, v2;
    aFirst.Parameters(u1, v1, u2, v2);
    // Within the box of the segment's parameters, as the surface
    // intersection marches within the box of a section line.
    const double aPlaneBox[4] = {0.499996, 0.49583, 0.500001, 0.49586};
    const double aStripBox[4] = {0.9157, 0.0, 0.9168, 1.0};
    const double* aB1         = isPlaneFirst ? aPlaneBox : aStripBox; // (u min, v min, u max, v max)
    const double* aB2         = isPlaneFirst ? aStripBox : aPlaneBox;
    aW.Perform(params(u1, v1, u2, v2), aB1[0], aB1[1], aB2[0], aB2[1], aB1[2], aB1[3], aB2[2], aB2[3]);
    ASSERT_TRUE(aW.IsDone());
    // Every point on both surfaces, and the ends on the strip's sides v = 0 and v = 1.
    for (int i = 1; i <= aW.NbPoints(); ++i)
    {
      aW.Value(i).Parameters(u1, v1, u2, v2);
      ASSERT_LT(aS1->Value(u1, v1).Distance(aS2->Value(u2, v2)), 1e-7) << i;
    }
    double aV[2];
    for (int k = 0; k < 2; ++k)
    {
      double u, v;
      const IntSurf_PntOn2S& anEnd = aW.Value(k == 0 ? 1 : aW.NbPoints());
      if (isPlaneFirst)
        anEnd.ParametersOnS2(u, v);
      else
        anEnd.ParametersOnS1(u, v);
      aV[k] = v;
    }
    EXPECT_NEAR(std::min(aV[0], aV[1]), 0.0, 1e-9) << aW.NbPoints() << " points";
    EXPECT_NEAR(std::max(aV[0], aV[1]), 1.0, 1e-9) << aW.NbPoints() << " points";
  }
}
