// Planarity of surfaces, against planes known by construction.
#include <GeomLib_IsPlanarSurface.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_BezierSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Line.hxx>
#include <Geom_OffsetSurface.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <StdFail_NotDone.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColgp_Array2OfPnt.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace
{
// The frame of the test plane: origin O, in-plane E1 and E2, normal E3.
const gp_XYZ O(1, -1, 2);
const gp_Dir E3(1, 2, 2);
const gp_Dir E1(2, -1, 0);
const gp_Dir E2 = E3.Crossed(E1);

gp_Pnt onPlane(double x, double y, double z = 0)
{
  return gp_Pnt(O + x * E1.XYZ() + y * E2.XYZ() + z * E3.XYZ());
}

// A bicubic B-spline of 5 x 4 poles in the plane, irregularly spaced, the
// pole (3, 2) lifted by theBend along the normal.
Handle(Geom_BSplineSurface) flatBSpline(double theBend = 0.0)
{
  TColgp_Array2OfPnt P(1, 5, 1, 4);
  for (int i = 1; i <= 5; ++i)
    for (int j = 1; j <= 4; ++j)
      P(i, j) = onPlane(i * i * 0.5, j + 0.1 * i, (i == 3 && j == 2) ? theBend : 0.0);
  TColStd_Array1OfReal    UK(1, 3), VK(1, 2);
  TColStd_Array1OfInteger UM(1, 3), VM(1, 2);
  UK(1) = 0, UK(2) = 0.4, UK(3) = 1, UM(1) = 4, UM(2) = 1, UM(3) = 4;
  VK(1) = 0, VK(2) = 1, VM(1) = 4, VM(2) = 4;
  return new Geom_BSplineSurface(P, UK, VK, UM, VM, 3, 3);
}
} // namespace

TEST(GeomLibIsPlanarSurface, PlanesQuadricsAndTheirErrors)
{
  const Handle(Geom_Plane) aPl = new Geom_Plane(gp_Ax3(gp_Pnt(O), E3, E1));
  for (double aTol : {0.0, 1e-7, 10.0})
  {
    const GeomLib_IsPlanarSurface T(aPl, aTol);
    ASSERT_TRUE(T.IsPlanar());
    EXPECT_TRUE(T.Plan().Position().IsCoplanar(aPl->Position(), 0, 0));
    EXPECT_TRUE(T.Plan().Position().XDirection().IsEqual(E1, 0));
  }
  EXPECT_FALSE(GeomLib_IsPlanarSurface(new Geom_CylindricalSurface(gp_Ax3(), 1e6), 1.0).IsPlanar());
  const GeomLib_IsPlanarSurface aSph(new Geom_SphericalSurface(gp_Ax3(), 1.0), 10.0);
  EXPECT_FALSE(aSph.IsPlanar());
  try
  {
    aSph.Plan();
    ADD_FAILURE() << "no exception";
  }
  catch (const StdFail_NotDone& e)
  {
    EXPECT_EQ(std::string(e.GetMessageString()), " GeomLib_IsPlanarSurface");
  }
}

TEST(GeomLibIsPlanarSurface, FlatAndBentBSplines)
{
  const Handle(Geom_BSplineSurface) S = flatBSpline();
  const GeomLib_IsPlanarSurface     T(S, 1e-7);
  ASSERT_TRUE(T.IsPlanar());
  const gp_Ax3& A = T.Plan().Position();
  // The origin is the barycentre of the poles, computed here.
  gp_XYZ aG(0, 0, 0);
  for (int i = 1; i <= 5; ++i)
    for (int j = 1; j <= 4; ++j)
      aG += S->Pole(i, j).XYZ();
  aG /= 20.0;
  EXPECT_LT(A.Location().XYZ().Subtracted(aG).Modulus(), 1e-12);
  EXPECT_TRUE(A.Direction().IsParallel(E3, 1e-12));
  // X is the principal axis nearer DU at the middle, pointing its way;
  // the normal agrees with X and the axis pointing along DV.
  gp_Pnt P;
  gp_Vec DU, DV;
  S->D1(0.5, 0.5, P, DU, DV);
  const gp_Vec aX(A.XDirection());
  EXPECT_GT(aX.Dot(DU), 0.0);
  const auto fold = [](double a) { return a > M_PI / 2 ? M_PI - a : a; };
  EXPECT_LE(fold(aX.Angle(DU)), fold(gp_Vec(A.YDirection()).Angle(DU)));
  EXPECT_GT(gp_Vec(A.YDirection()).Dot(DV), 0.0);
  EXPECT_GT(gp_Vec(A.Direction()).Dot(DU.Crossed(DV)), 0.0);

  // Bent by 1e-3: not planar at 1e-6, planar at 1e-2.
  EXPECT_FALSE(GeomLib_IsPlanarSurface(flatBSpline(1e-3), 1e-6).IsPlanar());
  const GeomLib_IsPlanarSurface aLoose(flatBSpline(1e-3), 1e-2);
  ASSERT_TRUE(aLoose.IsPlanar());
  EXPECT_TRUE(aLoose.Plan().Position().Direction().IsParallel(E3, 1e-3));

  // Poles on one line span no plane.
  TColgp_Array2OfPnt L(1, 3, 1, 2);
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 2; ++j)
      L(i, j) = onPlane(i + 2 * j, 0);
  EXPECT_FALSE(GeomLib_IsPlanarSurface(new Geom_BezierSurface(L), 1e-7).IsPlanar());
}

TEST(GeomLibIsPlanarSurface, RevolutionExtrusionAndSampledSurfaces)
{
  // A flat ring: the segment from 1 to 2 on X, perpendicular to the Z axis.
  const Handle(Geom_Curve) aSeg =
    new Geom_TrimmedCurve(new Geom_Line(gp_Pnt(1, 0, 0.5), gp_Dir(1, 0, 0)), 0.0, 1.0);
  const Handle(Geom_SurfaceOfRevolution) aRing = new Geom_SurfaceOfRevolution(aSeg, gp_Ax1(gp_Pnt(), gp_Dir(0, 0, 1)));
  const GeomLib_IsPlanarSurface          R(aRing, 1e-7);
  ASSERT_TRUE(R.IsPlanar());
  EXPECT_TRUE(R.Plan().Position().Direction().IsParallel(gp_Dir(0, 0, 1), 1e-12));
  EXPECT_NEAR(R.Plan().Location().Z(), 0.5, 1e-12);
  gp_Pnt P;
  gp_Vec DU, DV;
  aRing->D1(M_PI, 0.5, P, DU, DV);
  EXPECT_GT(gp_Vec(R.Plan().Position().Direction()).Dot(DU.Crossed(DV)), 0.0);
  // A tilted segment makes a cone, not a plane.
  const Handle(Geom_Curve) aTilt =
    new Geom_TrimmedCurve(new Geom_Line(gp_Pnt(1, 0, 0), gp_Dir(1, 0, 0.01)), 0.0, 1.0);
  EXPECT_FALSE(GeomLib_IsPlanarSurface(new Geom_SurfaceOfRevolution(aTilt, gp_Ax1()), 1e-7).IsPlanar());

  // A segment extruded across it, trimmed: planar; untrimmed (infinite in
  // V): not planar, and no infinite evaluation.
  const Handle(Geom_SurfaceOfLinearExtrusion) aExt = new Geom_SurfaceOfLinearExtrusion(aSeg, gp_Dir(0, 1, 1));
  const GeomLib_IsPlanarSurface E(new Geom_RectangularTrimmedSurface(aExt, 0.0, 1.0, -2.0, 3.0), 1e-7);
  ASSERT_TRUE(E.IsPlanar());
  EXPECT_TRUE(E.Plan().Position().Direction().IsParallel(gp_Dir(0, 1, -1), 1e-12));
  EXPECT_FALSE(GeomLib_IsPlanarSurface(aExt, 1e-7).IsPlanar());
  EXPECT_FALSE(GeomLib_IsPlanarSurface(new Geom_SurfaceOfLinearExtrusion(new Geom_Line(gp_Ax1()), gp_Dir(0, 1, 0)),
                                       1e-7)
                 .IsPlanar());

  // An offset of the flat B-spline goes to the sampled test: the plane
  // moved by the offset along the normal.
  const Handle(Geom_BSplineSurface) S = flatBSpline();
  gp_Pnt                            Q;
  S->D1(0.5, 0.5, Q, DU, DV);
  const double                  aSide = gp_Vec(E3).Dot(DU.Crossed(DV)) > 0 ? 1.0 : -1.0;
  const GeomLib_IsPlanarSurface O2(new Geom_OffsetSurface(S, 0.25), 1e-7);
  ASSERT_TRUE(O2.IsPlanar());
  EXPECT_TRUE(O2.Plan().Position().Direction().IsParallel(E3, 1e-9));
  EXPECT_NEAR(gp_Vec(E3).Dot(gp_Vec(gp_Pnt(O), O2.Plan().Location())), 0.25 * aSide, 1e-9);
}
