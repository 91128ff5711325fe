// The (u, v) function of a curve beside an elementary surface: its first
// derivative is that of its values, checked by central differences, and a
// B-spline curve running beside a cylinder is fitted in a few pieces.
#include <ProjLib_ComputeApprox.hxx>
#include <ProjLib_Function.hxx>

#include <GeomAdaptor_HCurve.hxx>
#include <GeomAdaptor_HSurface.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Plane.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColgp_Array1OfPnt.hxx>

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// Eight poles winding about Z at distances 1.75 to 2.25 from it, climbing.
Handle(Geom_BSplineCurve) winding()
{
  TColgp_Array1OfPnt aPoles(1, 8);
  for (int i = 1; i <= 8; ++i)
  {
    const double a = 0.3 + 0.9 * (i - 1), r = 2.0 + 0.25 * std::sin(1.7 * i);
    aPoles(i)      = gp_Pnt(r * std::cos(a), r * std::sin(a), 0.2 + 0.1 * (i - 1));
  }
  TColStd_Array1OfReal    aKnots(1, 6);
  TColStd_Array1OfInteger aMults(1, 6);
  for (int i = 1; i <= 6; ++i)
  {
    aKnots(i) = i - 1.0;
    aMults(i) = (i == 1 || i == 6) ? 4 : 1;
  }
  return new Geom_BSplineCurve(aPoles, aKnots, aMults, 3);
}
} // namespace

TEST(ProjLib_FunctionTest, DerivativeOfACurveBesideTheSurface)
{
  const Handle(Adaptor3d_HCurve) aC = new GeomAdaptor_HCurve(winding());
  const Handle(Geom_Surface)     aSurfaces[] = {new Geom_Plane(gp_Ax3()), new Geom_CylindricalSurface(gp_Ax3(), 2.0),
                                                new Geom_SphericalSurface(gp_Ax3(), 3.0),
                                                new Geom_ToroidalSurface(gp_Ax3(), 2.0, 0.5)};
  for (const Handle(Geom_Surface)& aS : aSurfaces)
  {
    const ProjLib_Function       aF(aC, new GeomAdaptor_HSurface(aS));
    NCollection_Array1<gp_Pnt2d> aP0(1, 1), aP1(1, 1);
    NCollection_Array1<gp_Pnt>   aP3d(1, 1);
    NCollection_Array1<gp_Vec2d> aD(1, 1);
    NCollection_Array1<gp_Vec>   aD3d(1, 1);
    for (const double t : {0.4, 1.7, 3.2, 4.6})
    {
      const double h = 1e-6;
      aF.Value(t - h, aP0, aP3d);
      aF.Value(t + h, aP1, aP3d);
      ASSERT_TRUE(aF.D1(t, aD, aD3d));
      const gp_Vec2d aDiff(aP0(1), aP1(1));
      EXPECT_LT((aD(1) - aDiff / (2 * h)).Magnitude(), 1e-6 * (1.0 + aD(1).Magnitude()))
        << aS->DynamicType()->Name() << " t = " << t;
    }
  }
}

// With end tangents of the right length the fit needs few pieces: the
// joined B-spline has a few hundred poles at most (with tangents taken as
// for a curve on the surface it needed tens of thousands, and gave up).
TEST(ProjLib_FunctionTest, CurveBesideACylinderIsFittedInFewPieces)
{
  const Handle(Geom_BSplineCurve)  aCurve = winding();
  const Handle(Adaptor3d_HSurface) aS     = new GeomAdaptor_HSurface(new Geom_CylindricalSurface(gp_Ax3(), 2.0));
  const ProjLib_ComputeApprox      anApprox(new GeomAdaptor_HCurve(aCurve), aS, 1e-6);
  ASSERT_FALSE(anApprox.BSpline().IsNull());
  EXPECT_LT(anApprox.BSpline()->NbPoles(), 500);
  for (int i = 0; i <= 50; ++i)
  {
    const double   t   = 0.1 * i;
    const gp_Pnt   aQ  = aCurve->Value(t);
    const gp_Pnt2d aUV = anApprox.BSpline()->Value(t);
    EXPECT_NEAR(aUV.Y(), aQ.Z(), 2e-6);
    EXPECT_NEAR(std::remainder(aUV.X() - std::atan2(aQ.Y(), aQ.X()), 2 * M_PI), 0.0, 2e-6) << t;
  }
}
