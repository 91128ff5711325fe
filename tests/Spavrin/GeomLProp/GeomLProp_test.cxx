// Local properties of curves and surfaces against closed forms (circle,
// ellipse, sphere, cylinder, torus, direct and indirect frames), and the
// continuity at curve junctions.
#include <GeomLProp.hxx>
#include <GeomLProp_CLProps.hxx>
#include <GeomLProp_SLProps.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Line.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Standard_DomainError.hxx>
#include <Standard_OutOfRange.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
const gp_Ax3 THE_DIRECT(gp_Pnt(1, 2, -1), gp_Dir(0, 1, 1), gp_Dir(1, 0, 0));
const gp_Ax3 THE_INDIRECT(gp_Pnt(1, 2, -1), gp_Dir(0, -1, -1), gp_Dir(1, 0, 0));

TColgp_Array1OfPnt poles(const std::vector<gp_Pnt>& theP)
{
  TColgp_Array1OfPnt aA(1, static_cast<Standard_Integer>(theP.size()));
  for (std::size_t i = 0; i < theP.size(); ++i)
    aA(static_cast<Standard_Integer>(i) + 1) = theP[i];
  return aA;
}
} // namespace

TEST(GeomLPropSLProps, SphereNormalAndCurvatures)
{
  // Outward normal for the direct frame (D1U ^ D1V points out), inward for
  // the indirect one; the normal curvature along that normal is -1/R
  // outward and +1/R inward, every point umbilic.
  const Standard_Real R = 2.5;
  for (const gp_Ax3& aPos : {THE_DIRECT, THE_INDIRECT})
  {
    const Handle(Geom_Surface) aS    = new Geom_SphericalSurface(aPos, R);
    const Standard_Real        aSign = aPos.Direct() ? 1.0 : -1.0;
    for (const Standard_Real u : {0.3, 2.0, 4.5})
      for (const Standard_Real v : {-1.2, 0.0, 0.7})
      {
        GeomLProp_SLProps aProps(aS, u, v, 2, 1e-9);
        ASSERT_TRUE(aProps.IsNormalDefined());
        const gp_XYZ anOut = (aProps.Value().XYZ() - aPos.Location().XYZ()) / R;
        EXPECT_LT((aProps.Normal().XYZ() - anOut * aSign).Modulus(), 1e-12);
        ASSERT_TRUE(aProps.IsCurvatureDefined());
        EXPECT_TRUE(aProps.IsUmbilic());
        EXPECT_NEAR(aProps.MaxCurvature(), -aSign / R, 1e-12);
        EXPECT_NEAR(aProps.MinCurvature(), -aSign / R, 1e-12);
        EXPECT_NEAR(aProps.GaussianCurvature(), 1.0 / (R * R), 1e-12);
        gp_Dir aMax, aMin;
        aProps.CurvatureDirections(aMax, aMin);
        EXPECT_NEAR(aMax.Dot(aProps.Normal()), 0.0, 1e-12);
        EXPECT_NEAR(aMin.Dot(aMax), 0.0, 1e-12);
      }
    // At a pole D1U vanishes: no normal from the first derivatives.
    GeomLProp_SLProps aPole(aS, 1.0, M_PI / 2, 2, 1e-9);
    EXPECT_FALSE(aPole.IsNormalDefined());
    EXPECT_THROW(aPole.Normal(), Standard_DomainError);
    EXPECT_THROW(aPole.MaxCurvature(), Standard_DomainError);
  }
}

TEST(GeomLPropSLProps, CylinderAndTorusPrincipalCurvatures)
{
  const Standard_Real R = 1.5;
  for (const gp_Ax3& aPos : {THE_DIRECT, THE_INDIRECT})
  {
    const Standard_Real aSign = aPos.Direct() ? 1.0 : -1.0;
    // Cylinder: 0 along the axis, -1/R (outward normal) around it.
    const Handle(Geom_Surface) aCyl = new Geom_CylindricalSurface(aPos, R);
    for (const Standard_Real u : {0.0, 1.1, 3.9})
    {
      GeomLProp_SLProps aProps(aCyl, u, 0.8, 2, 1e-9);
      const gp_XYZ      aRadial = aProps.Value().XYZ() - aPos.Location().XYZ()
                             - aPos.Direction().XYZ() * (aProps.Value().XYZ() - aPos.Location().XYZ())
                                                          .Dot(aPos.Direction().XYZ());
      EXPECT_LT((aProps.Normal().XYZ() - aRadial.Normalized() * aSign).Modulus(), 1e-12);
      EXPECT_FALSE(aProps.IsUmbilic());
      const Standard_Real aK[2] = {0.0, -aSign / R};
      EXPECT_NEAR(aProps.MaxCurvature(), std::max(aK[0], aK[1]), 1e-12);
      EXPECT_NEAR(aProps.MinCurvature(), std::min(aK[0], aK[1]), 1e-12);
      EXPECT_NEAR(aProps.MeanCurvature(), -aSign / (2 * R), 1e-12);
      gp_Dir aMax, aMin;
      aProps.CurvatureDirections(aMax, aMin);
      // The direction of curvature 0 is the axis; the other is tangent to the
      // circle.
      const gp_Dir& anAxisDir = aSign > 0 ? aMax : aMin;
      const gp_Dir& aRoundDir = aSign > 0 ? aMin : aMax;
      EXPECT_NEAR(std::abs(anAxisDir.Dot(aPos.Direction())), 1.0, 1e-12);
      EXPECT_NEAR(aRoundDir.Dot(aPos.Direction()), 0.0, 1e-12);
      EXPECT_NEAR(aRoundDir.XYZ().Dot(aRadial), 0.0, 1e-12);
    }
    // Torus at the outer equator (v = 0): -1/r along the meridian and
    // -1/(R + r) along the parallel; at the inner one (v = pi), -1/r and
    // +1/(R - r) (a saddle), with the outward normal of the direct frame.
    const Standard_Real        aMaj = 3.0, aMin = 1.0;
    const Handle(Geom_Surface) aTor = new Geom_ToroidalSurface(aPos, aMaj, aMin);
    GeomLProp_SLProps          anOuter(aTor, 0.7, 0.0, 2, 1e-9);
    EXPECT_NEAR(anOuter.MaxCurvature(), aSign > 0 ? -1.0 / (aMaj + aMin) : 1.0 / aMin, 1e-12);
    EXPECT_NEAR(anOuter.MinCurvature(), aSign > 0 ? -1.0 / aMin : 1.0 / (aMaj + aMin), 1e-12);
    GeomLProp_SLProps anInner(aTor, 0.7, M_PI, 2, 1e-9);
    EXPECT_NEAR(anInner.GaussianCurvature(), -1.0 / (aMin * (aMaj - aMin)), 1e-12);
  }
}

TEST(GeomLPropSLProps, RepositioningAndOrders)
{
  // Built on an order and a resolution, then given its surface and points.
  GeomLProp_SLProps aProps(2, 1e-7);
  aProps.SetSurface(new Geom_SphericalSurface(gp::XOY(), 1.0));
  aProps.SetParameters(0.0, 0.0);
  EXPECT_LT(aProps.Value().Distance(gp_Pnt(1, 0, 0)), 1e-15);
  EXPECT_LT(aProps.Normal().XYZ().Subtracted(gp_XYZ(1, 0, 0)).Modulus(), 1e-15);
  aProps.SetParameters(M_PI / 2, 0.0);
  EXPECT_LT(aProps.Normal().XYZ().Subtracted(gp_XYZ(0, 1, 0)).Modulus(), 1e-15);
  gp_Dir aTU;
  aProps.TangentU(aTU);
  EXPECT_LT(aTU.XYZ().Subtracted(gp_XYZ(-1, 0, 0)).Modulus(), 1e-15);

  // Order 1: the normal, but no second derivatives nor curvatures.
  GeomLProp_SLProps aFirst(new Geom_CylindricalSurface(gp::XOY(), 2.0), 0.5, 0.5, 1, 1e-7);
  EXPECT_TRUE(aFirst.IsNormalDefined());
  EXPECT_THROW(aFirst.D2U(), Standard_OutOfRange);
  EXPECT_THROW(aFirst.IsCurvatureDefined(), Standard_OutOfRange);
  EXPECT_THROW(GeomLProp_SLProps(3, 1e-7), Standard_OutOfRange);
}

TEST(GeomLPropCLProps, CurvatureNormalAndCentre)
{
  // Circle: curvature 1/R, normal and centre of curvature to the centre.
  const gp_Ax2             aFrame(gp_Pnt(1, -1, 2), gp_Dir(1, 1, 0), gp_Dir(0, 0, 1));
  const Handle(Geom_Curve) aCircle = new Geom_Circle(aFrame, 3.0);
  for (const Standard_Real u : {0.0, 1.0, 5.0})
  {
    GeomLProp_CLProps aProps(aCircle, u, 2, 1e-9);
    EXPECT_NEAR(aProps.Curvature(), 1.0 / 3.0, 1e-14);
    gp_Dir aN, aT;
    aProps.Normal(aN);
    aProps.Tangent(aT);
    EXPECT_LT((aN.XYZ() - (aFrame.Location().XYZ() - aProps.Value().XYZ()) / 3.0).Modulus(), 1e-14);
    EXPECT_NEAR(aT.Dot(aN), 0.0, 1e-15);
    gp_Pnt aC;
    aProps.CentreOfCurvature(aC);
    EXPECT_LT(aC.Distance(aFrame.Location()), 1e-13);
  }
  // Ellipse at the end of its major axis: a / b^2; at the end of the minor
  // axis: b / a^2.
  const Handle(Geom_Curve) anEllipse = new Geom_Ellipse(aFrame, 4.0, 2.0);
  EXPECT_NEAR(GeomLProp_CLProps(anEllipse, 0.0, 2, 1e-9).Curvature(), 4.0 / 4.0, 1e-14);
  EXPECT_NEAR(GeomLProp_CLProps(anEllipse, M_PI / 2, 2, 1e-9).Curvature(), 2.0 / 16.0, 1e-14);

  // A line has no normal; a stop (null first derivative, the tangent from
  // the second) has infinite curvature.
  GeomLProp_CLProps aLine(new Geom_Line(gp::OX()), 1.0, 2, 1e-9);
  EXPECT_EQ(aLine.Curvature(), 0.0);
  gp_Dir aN;
  EXPECT_THROW(aLine.Normal(aN), Standard_DomainError);
  const Handle(Geom_Curve) aStop =
    new Geom_BezierCurve(poles({gp_Pnt(0, 0, 0), gp_Pnt(0, 0, 0), gp_Pnt(1, 1, 0)}));
  GeomLProp_CLProps aAtStop(aStop, 0.0, 2, 1e-9);
  EXPECT_TRUE(aAtStop.IsTangentDefined());
  gp_Dir aT;
  aAtStop.Tangent(aT);
  EXPECT_LT((aT.XYZ() - gp_XYZ(1, 1, 0).Normalized()).Modulus(), 1e-15);
  EXPECT_EQ(aAtStop.Curvature(), RealLast());
  EXPECT_THROW(GeomLProp_CLProps(aCircle, 0.0, 1, 1e-9).D2(), Standard_OutOfRange);
}

TEST(GeomLPropContinuity, JunctionsOfCurves)
{
  const Handle(Geom_Curve) aCircle = new Geom_Circle(gp::XOY(), 1.0);
  // Lines as degree-1 Bezier curves: their speed is their length.
  auto segment = [](const gp_Pnt& a, const gp_Pnt& b) -> Handle(Geom_Curve) {
    return new Geom_BezierCurve(poles({a, b}));
  };
  struct Case
  {
    Handle(Geom_Curve) c1, c2;
    Standard_Real      u1, u2;
    GeomAbs_Shape      expected;
  };
  const std::vector<Case> aCases = {
    // A gap.
    {segment(gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0)), segment(gp_Pnt(1, 0.1, 0), gp_Pnt(2, 0, 0)), 1, 0, GeomAbs_NonC0},
    // A kink.
    {segment(gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0)), segment(gp_Pnt(1, 0, 0), gp_Pnt(2, 1, 0)), 1, 0, GeomAbs_C0},
    // Collinear, different speeds: geometric only (both curvatures null).
    {segment(gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0)), segment(gp_Pnt(1, 0, 0), gp_Pnt(3, 0, 0)), 1, 0, GeomAbs_G2},
    // Collinear, same speed: every derivative agrees.
    {segment(gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0)), segment(gp_Pnt(1, 0, 0), gp_Pnt(2, 0, 0)), 1, 0, GeomAbs_C3},
    // A unit circle then its tangent line at unit speed: C1, not C2.
    {aCircle, segment(gp_Pnt(0, 1, 0), gp_Pnt(-1, 1, 0)), M_PI / 2, 0, GeomAbs_C1},
    // The same line at twice the speed: tangent continuous only.
    {aCircle, segment(gp_Pnt(0, 1, 0), gp_Pnt(-2, 1, 0)), M_PI / 2, 0, GeomAbs_G1},
    // Two arcs of one circle.
    {new Geom_TrimmedCurve(aCircle, 0.0, 1.0), new Geom_TrimmedCurve(aCircle, 1.0, 2.0), 1.0, 1.0, GeomAbs_C3},
    // The unit circle and a circle of radius 2 tangent to it at (1, 0, 0):
    // curvatures 1 and 1/2.
    {aCircle, new Geom_Circle(gp_Ax2(gp_Pnt(-1, 0, 0), gp::DZ()), 2.0), 0.0, 0.0, GeomAbs_G1},
  };
  for (std::size_t i = 0; i < aCases.size(); ++i)
  {
    const Case& aCase = aCases[i];
    EXPECT_EQ(GeomLProp::Continuity(aCase.c1, aCase.c2, aCase.u1, aCase.u2, Standard_True, Standard_True),
              aCase.expected)
      << "case " << i;
  }
  // The unit circle then the rational quarter of it, whose speed at the
  // start is sqrt(2): same curvature vector, different speed, G2.
  TColStd_Array1OfReal aW(1, 3);
  aW(1) = 1.0;
  aW(2) = std::sqrt(0.5);
  aW(3) = 1.0;
  const Handle(Geom_Curve) aQuarter =
    new Geom_BezierCurve(poles({gp_Pnt(1, 0, 0), gp_Pnt(1, 1, 0), gp_Pnt(0, 1, 0)}), aW);
  EXPECT_EQ(GeomLProp::Continuity(new Geom_TrimmedCurve(aCircle, -1.0, 0.0), aQuarter, 0.0, 0.0, Standard_True,
                                  Standard_True),
            GeomAbs_G2);
  // The linear tolerance of the eight-argument form decides the gap.
  EXPECT_EQ(GeomLProp::Continuity(aCases[0].c1, aCases[0].c2, 1, 0, Standard_True, Standard_True, 0.2, 0.01),
            GeomAbs_C0);
}
