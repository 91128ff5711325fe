// Parameters of points on curves and surfaces: points are made at known
// parameters (or at known distances) from the definitions.
#include <GeomLib_Tool.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Line.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_Circle.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <TColgp_Array2OfPnt.hxx>

#include <gtest/gtest.h>

#include <cmath>

namespace
{
class DerivedLine;
DEFINE_STANDARD_HANDLE(DerivedLine, Geom_Line)
class DerivedLine : public Geom_Line
{
public:
  DerivedLine() : Geom_Line(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0)) {}
  DEFINE_STANDARD_RTTI(DerivedLine)
};
IMPLEMENT_STANDARD_RTTI(DerivedLine, Geom_Line)

Handle(Geom_BSplineCurve) cubic3d()
{
  TColgp_Array1OfPnt      P(1, 5);
  TColStd_Array1OfReal    K(1, 3);
  TColStd_Array1OfInteger M(1, 3);
  P(1) = gp_Pnt(0, 0, 0), P(2) = gp_Pnt(1, 2, 0), P(3) = gp_Pnt(2, -1, 1), P(4) = gp_Pnt(3, 1, 0),
  P(5) = gp_Pnt(4, 0, 2);
  K(1) = 0, K(2) = 0.5, K(3) = 2;
  M(1) = 4, M(2) = 1, M(3) = 4;
  return new Geom_BSplineCurve(P, K, M, 3);
}
} // namespace

TEST(GeomLibTool, CurveParametersAndTheDistanceLimit)
{
  const gp_Dir             D(2, 1, 2);
  const Handle(Geom_Line)  aL = new Geom_Line(gp_Pnt(1, 1, 1), D);
  const gp_Dir             aN = gp_Dir(1, -2, 0); // normal to D
  const gp_Pnt             aOn(gp_Pnt(1, 1, 1).XYZ() + 1.5 * D.XYZ());
  double                   U  = -1;
  EXPECT_TRUE(GeomLib_Tool::Parameter(aL, aOn, 1e-7, U));
  EXPECT_NEAR(U, 1.5, 1e-14);
  // 1e-3 away: rejected whatever the limit asked, the limit being 1e-4 at most.
  const gp_Pnt aOff = aOn.Translated(gp_Vec(aN) * 1e-3);
  EXPECT_FALSE(GeomLib_Tool::Parameter(aL, aOff, 1.0, U));
  EXPECT_EQ(U, 0.0);
  EXPECT_FALSE(GeomLib_Tool::Parameter(aL, aOff, 0.01, U));
  EXPECT_TRUE(GeomLib_Tool::Parameter(aL, aOn.Translated(gp_Vec(aN) * 5e-5), 1.0, U));
  // A negative limit is no wider limit: 5e-5 away is rejected at -1.
  EXPECT_FALSE(GeomLib_Tool::Parameter(aL, aOn.Translated(gp_Vec(aN) * 5e-5), -1.0, U));
  EXPECT_TRUE(GeomLib_Tool::Parameter(aL, aOn, -1.0, U));
  // A limit of 0 accepts a point exactly on the line only.
  EXPECT_TRUE(GeomLib_Tool::Parameter(new Geom_Line(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0)), gp_Pnt(3, 0, 0), 0.0, U));
  EXPECT_EQ(U, 3.0);
  EXPECT_FALSE(GeomLib_Tool::Parameter(new Geom_Line(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0)), gp_Pnt(3, 1e-9, 0), 0.0, U));

  // A circle: its angle.
  const Handle(Geom_Circle) aC = new Geom_Circle(gp_Ax2(gp_Pnt(1, 2, 3), gp_Dir(0, 0, 1)), 2.0);
  EXPECT_TRUE(GeomLib_Tool::Parameter(aC, gp_Pnt(1 + 2 * std::cos(2.5), 2 + 2 * std::sin(2.5), 3), 1e-6, U));
  EXPECT_NEAR(U, 2.5, 1e-12);
  EXPECT_FALSE(GeomLib_Tool::Parameter(aC, gp_Pnt(1, 2, 3), 1e-6, U)); // the centre

  // An ellipse: a point 0.5 beyond the end of its major axis is rejected,
  // its parameter (0) computed all the same.
  const Handle(Geom_Ellipse) aE = new Geom_Ellipse(gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), 3.0, 1.0);
  U                             = 7;
  EXPECT_FALSE(GeomLib_Tool::Parameter(aE, gp_Pnt(3.5, 0, 0), 1e-6, U));
  EXPECT_NEAR(U, 0.0, 1e-14);
  EXPECT_TRUE(GeomLib_Tool::Parameter(aE, gp_Pnt(0, 1, 0), 1e-6, U));
  EXPECT_NEAR(U, M_PI / 2, 1e-12);

  // The extrema route: a B-spline, a trimmed line on its trimmed range only.
  const Handle(Geom_BSplineCurve) aB = cubic3d();
  EXPECT_TRUE(GeomLib_Tool::Parameter(aB, aB->Value(1.234), 1e-6, U));
  EXPECT_NEAR(U, 1.234, 1e-8);
  const Handle(Geom_TrimmedCurve) aT = new Geom_TrimmedCurve(aL, 0.0, 1.0);
  EXPECT_TRUE(GeomLib_Tool::Parameter(aT, aL->Value(0.25), 1e-6, U));
  EXPECT_NEAR(U, 0.25, 1e-8);
  EXPECT_FALSE(GeomLib_Tool::Parameter(aT, aOn, 1e-6, U));

  // A null handle leaves U alone; another type gives U = 0.
  U = 42;
  EXPECT_FALSE(GeomLib_Tool::Parameter(Handle(Geom_Curve)(), aOn, 1e-6, U));
  EXPECT_EQ(U, 42.0);
  EXPECT_FALSE(GeomLib_Tool::Parameter(new DerivedLine(), gp_Pnt(1, 0, 0), 1e-6, U));
  EXPECT_EQ(U, 0.0);
}

TEST(GeomLibTool, PlaneCurves)
{
  double                      U  = -1;
  const Handle(Geom2d_Circle) aC = new Geom2d_Circle(gp_Ax2d(gp_Pnt2d(1, 1), gp_Dir2d(0, 1)), 3.0);
  EXPECT_TRUE(GeomLib_Tool::Parameter(aC, gp_Pnt2d(1 - 3, 1), 1e-6, U)); // a quarter turn from +Y
  EXPECT_NEAR(U, M_PI / 2, 1e-12);
  EXPECT_FALSE(GeomLib_Tool::Parameter(aC, gp_Pnt2d(1 - 3.001, 1), 1.0, U));
  const Handle(Geom2d_Line) aL = new Geom2d_Line(gp_Pnt2d(0, 1), gp_Dir2d(3, 4));
  EXPECT_TRUE(GeomLib_Tool::Parameter(aL, gp_Pnt2d(3, 5), 1e-6, U));
  EXPECT_NEAR(U, 5.0, 1e-14);

  TColgp_Array1OfPnt2d    P(1, 4);
  TColStd_Array1OfReal    K(1, 2);
  TColStd_Array1OfInteger M(1, 2);
  P(1) = gp_Pnt2d(0, 0), P(2) = gp_Pnt2d(1, 3), P(3) = gp_Pnt2d(2, -3), P(4) = gp_Pnt2d(3, 0);
  K(1) = 1, K(2) = 3, M(1) = M(2) = 4;
  const Handle(Geom2d_BSplineCurve) aB = new Geom2d_BSplineCurve(P, K, M, 3);
  EXPECT_TRUE(GeomLib_Tool::Parameter(aB, aB->Value(2.7), 1e-6, U));
  EXPECT_NEAR(U, 2.7, 1e-8);
  U = 9;
  EXPECT_FALSE(GeomLib_Tool::Parameter(Handle(Geom2d_Curve)(), gp_Pnt2d(), 1e-6, U));
  EXPECT_EQ(U, 9.0);
}

TEST(GeomLibTool, SurfaceParameters)
{
  double U = -1, V = -1;
  const Handle(Geom_Plane) aPl = new Geom_Plane(gp_Ax3(gp_Pnt(1, 0, 0), gp_Dir(0, 0, 1), gp_Dir(0, 1, 0)));
  EXPECT_TRUE(GeomLib_Tool::Parameters(aPl, gp_Pnt(3, 5, 0), 1e-6, U, V));
  EXPECT_NEAR(U, 5.0, 1e-14);
  EXPECT_NEAR(V, -2.0, 1e-14);
  EXPECT_FALSE(GeomLib_Tool::Parameters(aPl, gp_Pnt(3, 5, 1e-3), 1.0, U, V));
  EXPECT_EQ(U, 0.0);
  EXPECT_EQ(V, 0.0);

  // A cylinder of radius 2: (2 cos u, 2 sin u, v).
  const Handle(Geom_CylindricalSurface) aCyl = new Geom_CylindricalSurface(gp_Ax3(), 2.0);
  EXPECT_TRUE(GeomLib_Tool::Parameters(aCyl, gp_Pnt(2 * std::cos(4.0), 2 * std::sin(4.0), -1.5), 1e-6, U, V));
  EXPECT_NEAR(U, 4.0, 1e-12);
  EXPECT_NEAR(V, -1.5, 1e-14);
  // 0.5 outside: rejected with the parameters of the point kept.
  EXPECT_FALSE(GeomLib_Tool::Parameters(aCyl, gp_Pnt(2.5 * std::cos(1.0), 2.5 * std::sin(1.0), 3), 1e-6, U, V));
  EXPECT_NEAR(U, 1.0, 1e-12);
  EXPECT_NEAR(V, 3.0, 1e-14);
  const Handle(Geom_SphericalSurface) aSph = new Geom_SphericalSurface(gp_Ax3(), 1.0);
  EXPECT_TRUE(GeomLib_Tool::Parameters(aSph, aSph->Value(0.5, -0.25), 1e-6, U, V));
  EXPECT_NEAR(U, 0.5, 1e-12);
  EXPECT_NEAR(V, -0.25, 1e-12);

  // A B-spline surface through the extrema.
  TColgp_Array2OfPnt P(1, 4, 1, 4);
  for (int i = 1; i <= 4; ++i)
    for (int j = 1; j <= 4; ++j)
      P(i, j) = gp_Pnt(i, j, 0.3 * std::sin(i * j));
  TColStd_Array1OfReal    K(1, 2);
  TColStd_Array1OfInteger M(1, 2);
  K(1) = 0, K(2) = 1, M(1) = M(2) = 4;
  const Handle(Geom_BSplineSurface) aB = new Geom_BSplineSurface(P, K, K, M, M, 3, 3);
  EXPECT_TRUE(GeomLib_Tool::Parameters(aB, aB->Value(0.3, 0.65), 1e-6, U, V));
  EXPECT_NEAR(U, 0.3, 1e-6);
  EXPECT_NEAR(V, 0.65, 1e-6);
  U = V = 5;
  EXPECT_FALSE(GeomLib_Tool::Parameters(Handle(Geom_Surface)(), gp_Pnt(), 1e-6, U, V));
  EXPECT_EQ(U, 5.0);
}
