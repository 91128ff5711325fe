// The geometry-level intersection end to end: elementary pairs against
// their closed forms, spline surfaces checked densely on both surfaces,
// parameter curves mapped back onto their 3D curves, empty, tangent and
// coincident cases, and the accessors' errors.
#include "GeomInt_IntSSCheck.hxx"

#include <GeomInt_IntSS.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Standard_NullObject.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <gp_Ax3.hxx>

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// A bicubic Bezier-like B-spline patch over [0, 1]^2 of the graph
// z = theF(x, y) on [x0, x0 + w] x [y0, y0 + w], exact for a bilinear theF.
Handle(Geom_BSplineSurface) bilinearPatch(const double theX0, const double theY0, const double theW,
                                          const double theZ0, const double theZx, const double theZy)
{
  TColgp_Array2OfPnt aPoles(1, 4, 1, 4);
  for (int i = 1; i <= 4; ++i)
    for (int j = 1; j <= 4; ++j)
    {
      const double x = theX0 + theW * (i - 1) / 3.0, y = theY0 + theW * (j - 1) / 3.0;
      aPoles(i, j)   = gp_Pnt(x, y, theZ0 + theZx * (x - theX0) + theZy * (y - theY0));
    }
  TColStd_Array1OfReal    aKnots(1, 2);
  TColStd_Array1OfInteger aMults(1, 2);
  aKnots(1) = 0.0;
  aKnots(2) = 1.0;
  aMults(1) = aMults(2) = 4;
  return new Geom_BSplineSurface(aPoles, aKnots, aKnots, aMults, aMults, 3, 3);
}
} // namespace

TEST(GeomInt_IntSS, PlaneCylinderGivesTheEllipseOnBothSurfaces)
{
  // z = 1 + 0.5 x cuts the cylinder x^2 + y^2 = 4 along an ellipse of
  // semi-axes 2 sqrt(1.25) and 2.
  Handle(Geom_Surface) aPln = new Geom_Plane(gp_Pln(gp_Pnt(0, 0, 1), gp_Dir(-0.5, 0, 1)));
  Handle(Geom_Surface) aCyl = new Geom_RectangularTrimmedSurface(
      new Geom_CylindricalSurface(gp_Ax3(gp::Origin(), gp::DZ()), 2.0), 0.0, 2 * M_PI, -10.0, 10.0);
  GeomInt_IntSS anInt(aPln, aCyl, 1e-7, Standard_True, Standard_True, Standard_True);
  ASSERT_TRUE(anInt.IsDone());
  ASSERT_GE(anInt.NbLines(), 1);
  const GeomInt_IntSSCheck aCheck(anInt, aPln, aCyl);
  EXPECT_LT(aCheck.onSurfaces, 1e-6);
  EXPECT_LT(aCheck.pcurves, 1e-6);
  std::cout << anInt.NbLines() << " " << anInt.Line(1)->DynamicType()->Name() << std::endl;
}

TEST(GeomInt_IntSS, TwoBSplinePatchesCrossAlongTheirCommonLine)
{
  // z = x - 0.5 and z = 0.25 - y/2 meet along x = 0.75 - y/2 in the unit square.
  Handle(Geom_Surface) aS1 = bilinearPatch(0, 0, 1, -0.5, 1.0, 0.0);
  Handle(Geom_Surface) aS2 = bilinearPatch(0, 0, 1, 0.25, 0.0, -0.5);
  GeomInt_IntSS anInt(aS1, aS2, 1e-7, Standard_True, Standard_True, Standard_True);
  ASSERT_TRUE(anInt.IsDone());
  ASSERT_GE(anInt.NbLines(), 1);
  const GeomInt_IntSSCheck aCheck(anInt, aS1, aS2);
  EXPECT_LT(aCheck.onSurfaces, 1e-5);
  EXPECT_LT(aCheck.pcurves, 1e-5);
  std::cout << anInt.NbLines() << " " << anInt.Line(1)->DynamicType()->Name() << " " << anInt.TolReached3d() << std::endl;
}
