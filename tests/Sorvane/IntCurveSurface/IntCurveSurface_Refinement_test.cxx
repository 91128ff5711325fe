// Refinement of curve/surface crossings by Newton iterations, and the roots
// of a quadric's distance along a curve.
#include "IntCurveSurfaceWavyGraph.hxx"

#include <IntCurveSurface_TheExactHInter.hxx>
#include <IntCurveSurface_TheQuadCurvExactHInter.hxx>

#include <ElSLib.hxx>
#include <GeomAdaptor_HCurve.hxx>
#include <GeomAdaptor_HSurface.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <IntSurf_Quadric.hxx>
#include <Precision.hxx>
#include <StdFail_NotDone.hxx>
#include <Standard_DomainError.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <math_Matrix.hxx>
#include <math_Vector.hxx>

#include <gtest/gtest.h>

#include <cmath>

namespace
{
Handle(Adaptor3d_HSurface) unitSphere()
{
  return new GeomAdaptor_HSurface(new Geom_SphericalSurface(gp_Ax3(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), 1.0));
}

Handle(Geom_Plane) planeZ0()
{
  return new Geom_Plane(gp_Ax3(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0)));
}

// A degree-1 B-spline through the given points, its knots at theKnots.
Handle(Adaptor3d_HCurve) polyline(const std::vector<gp_Pnt>& thePoints, const std::vector<double>& theKnots)
{
  const int               n = int(thePoints.size());
  TColgp_Array1OfPnt      aPoles(1, n);
  TColStd_Array1OfReal    aKnots(1, n);
  TColStd_Array1OfInteger aMults(1, n);
  for (int i = 1; i <= n; ++i)
  {
    aPoles(i) = thePoints[size_t(i - 1)];
    aKnots(i) = theKnots[size_t(i - 1)];
    aMults(i) = (i == 1 || i == n) ? 2 : 1;
  }
  return new GeomAdaptor_HCurve(new Geom_BSplineCurve(aPoles, aKnots, aMults, 1));
}
} // namespace

TEST(IntCurveSurface_TheCSFunctionOfHInterTest, ValuesAndJacobian)
{
  // S(u, v) = (u, v, 0), C(w) = (w, 2w, w - 1).
  const Handle(Adaptor3d_HSurface) aS = new GeomAdaptor_HSurface(planeZ0());
  const Handle(Adaptor3d_HCurve)   aC = new GeomAdaptor_HCurve(
      new Geom_Line(gp_Pnt(0, 0, -1), gp_Dir(gp_Vec(1, 2, 1) / std::sqrt(6.0))));
  IntCurveSurface_TheCSFunctionOfHInter aF(aS, aC);
  EXPECT_EQ(aF.NbVariables(), 3);
  EXPECT_EQ(aF.Root(), 0.0);
  math_Vector X(1, 3), F(1, 3), F2(1, 3);
  math_Matrix D(1, 3, 1, 3);
  X(1)            = 0.5;
  X(2)            = 3.0;
  X(3)            = std::sqrt(6.0); // C = (1, 2, 0)
  ASSERT_TRUE(aF.Values(X, F, D));
  const double anF[3] = {-0.5, 1.0, 0.0};
  for (int i = 1; i <= 3; ++i)
    EXPECT_NEAR(F(i), anF[i - 1], 1e-14);
  EXPECT_NEAR(aF.Root(), 1.25, 1e-14);
  EXPECT_NEAR(aF.Point().Distance(gp_Pnt(0.75, 2.5, 0)), 0.0, 1e-14);
  const double aJ[3][3] = {{1, 0, -1 / std::sqrt(6.0)}, {0, 1, -2 / std::sqrt(6.0)}, {0, 0, -1 / std::sqrt(6.0)}};
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j)
      EXPECT_NEAR(D(i, j), aJ[i - 1][j - 1], 1e-14);
  ASSERT_TRUE(aF.Value(X, F2));
  ASSERT_TRUE(aF.Derivatives(X, D));
  EXPECT_NEAR(F2(2), 1.0, 1e-14);
  EXPECT_NEAR(D(2, 3), aJ[1][2], 1e-14);
}

TEST(IntCurveSurface_TheExactHInterTest, NewtonOnASphere)
{
  // The line through the origin along (1, 1, 1) meets the unit sphere at
  // w = +-1; from a start near w = 0.9 the search finds w = 1.
  const Handle(Adaptor3d_HSurface) aS = unitSphere();
  const Handle(Adaptor3d_HCurve)   aC =
      new GeomAdaptor_HCurve(new Geom_Line(gp_Pnt(0, 0, 0), gp_Dir(1, 1, 1)), -3.0, 3.0);
  const IntCurveSurface_TheCSFunctionOfHInter aF(aS, aC);
  const double                                aV0 = std::asin(1 / std::sqrt(3.0));
  const IntCurveSurface_TheExactHInter        anE(M_PI / 4 + 0.1, aV0 - 0.1, 0.9, aF, 1e-8, 0.0);
  ASSERT_TRUE(anE.IsDone());
  ASSERT_FALSE(anE.IsEmpty());
  EXPECT_NEAR(anE.ParameterOnCurve(), 1.0, 1e-9);
  double u, v;
  anE.ParameterOnSurface(u, v);
  EXPECT_NEAR(u, M_PI / 4, 1e-9);
  EXPECT_NEAR(v, aV0, 1e-9);
  const gp_Pnt aPS = aS->Value(u, v), aPC = aC->Value(anE.ParameterOnCurve());
  EXPECT_LE(aPS.Distance(aPC), Precision::Confusion());
  EXPECT_NEAR(anE.Point().Distance(gp_Pnt((aPS.XYZ() + aPC.XYZ()) / 2)), 0.0, 1e-15);
  EXPECT_NEAR(anE.Point().Distance(gp_Pnt(0, 0, 0)), 1.0, 1e-7);
}

TEST(IntCurveSurface_TheExactHInterTest, MarginAndFailures)
{
  // The plane z = 0 bounded in U by [0, 1], V unbounded; the line x = 1.05,
  // y = 0.5 crosses it outside U but inside a margin of 0.1.
  const Handle(Adaptor3d_HSurface) aS =
      new GeomAdaptor_HSurface(planeZ0(), 0.0, 1.0, -Precision::Infinite(), Precision::Infinite());
  const Handle(Adaptor3d_HCurve) aC =
      new GeomAdaptor_HCurve(new Geom_Line(gp_Pnt(1.05, 0.5, -1), gp_Dir(0, 0, 1)), 0.0, 2.0);
  const IntCurveSurface_TheCSFunctionOfHInter aF(aS, aC);
  const IntCurveSurface_TheExactHInter        aWithMargin(0.9, 0.5, 0.8, aF, 1e-8, 0.1);
  ASSERT_TRUE(aWithMargin.IsDone());
  double u, v;
  aWithMargin.ParameterOnSurface(u, v);
  EXPECT_NEAR(u, 1.05, 1e-9);
  EXPECT_NEAR(aWithMargin.ParameterOnCurve(), 1.0, 1e-9);

  const IntCurveSurface_TheExactHInter aNoMargin(0.9, 0.5, 0.8, aF, 1e-8, 0.0);
  EXPECT_FALSE(aNoMargin.IsDone());
  EXPECT_THROW(aNoMargin.IsEmpty(), StdFail_NotDone);
  EXPECT_THROW(aNoMargin.Point(), StdFail_NotDone);

  // Built without a search: done and empty.
  const IntCurveSurface_TheExactHInter aBare(aF, 1e-8);
  EXPECT_TRUE(aBare.IsDone());
  EXPECT_TRUE(aBare.IsEmpty());
  EXPECT_THROW(aBare.Point(), Standard_DomainError);
  EXPECT_THROW(aBare.ParameterOnCurve(), Standard_DomainError);
}

TEST(IntCurveSurface_TheQuadCurvExactHInterTest, RootsOnQuadrics)
{
  // The line (t, 0.6, 0) meets the unit sphere where t^2 = 0.64.
  const Handle(Adaptor3d_HCurve) aLine =
      new GeomAdaptor_HCurve(new Geom_Line(gp_Pnt(0, 0.6, 0), gp_Dir(1, 0, 0)), -2.0, 2.0);
  const IntCurveSurface_TheQuadCurvExactHInter aQ(unitSphere(), aLine);
  ASSERT_TRUE(aQ.IsDone());
  ASSERT_EQ(aQ.NbRoots(), 2);
  EXPECT_EQ(aQ.NbIntervals(), 0);
  EXPECT_NEAR(aQ.Root(1), -0.8, 1e-9);
  EXPECT_NEAR(aQ.Root(2), 0.8, 1e-9);
  EXPECT_THROW(aQ.Root(3), Standard_OutOfRange);

  // The segment (-2, 0, 0)-(2, 0, 0) as a degree-1 B-spline of one span:
  // the distance is 1 at both ends, -1 in the middle; roots 0.25 and 0.75.
  const IntCurveSurface_TheQuadCurvExactHInter aSeg(
      unitSphere(), polyline({gp_Pnt(-2, 0, 0), gp_Pnt(2, 0, 0)}, {0.0, 1.0}));
  ASSERT_EQ(aSeg.NbRoots(), 2);
  EXPECT_NEAR(aSeg.Root(1), 0.25, 1e-9);
  EXPECT_NEAR(aSeg.Root(2), 0.75, 1e-9);

  // Two C1 pieces (a corner at t = 0.5): each meets the sphere once, where
  // s = (8 - sqrt 13) / 8.5 of the way along its first piece; the first
  // piece's root comes first.
  const IntCurveSurface_TheQuadCurvExactHInter aCorner(
      unitSphere(), polyline({gp_Pnt(-2, 0, 0), gp_Pnt(0, 0.5, 0), gp_Pnt(2, 0, 0)}, {0.0, 0.5, 1.0}));
  ASSERT_EQ(aCorner.NbRoots(), 2);
  const double s = (8.0 - std::sqrt(13.0)) / 8.5;
  EXPECT_NEAR(aCorner.Root(1), 0.5 * s, 1e-9);
  EXPECT_NEAR(aCorner.Root(2), 1.0 - 0.5 * s, 1e-9);

  // A line lying in a plane: one null interval, no root; a torus is no
  // quadric here, so its distance is 0 everywhere.
  const Handle(Adaptor3d_HSurface) aPlane = new GeomAdaptor_HSurface(planeZ0());
  const IntCurveSurface_TheQuadCurvExactHInter anIn(aPlane, aLine);
  ASSERT_TRUE(anIn.IsDone());
  EXPECT_EQ(anIn.NbRoots(), 0);
  ASSERT_EQ(anIn.NbIntervals(), 1);
  double a, b;
  anIn.Intervals(1, a, b);
  EXPECT_NEAR(a, -2.0, 1e-9);
  EXPECT_NEAR(b, 2.0, 1e-9);
  const Handle(Adaptor3d_HSurface) aTorus =
      new GeomAdaptor_HSurface(new Geom_ToroidalSurface(gp_Ax3(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), 3.0, 1.0));
  const Handle(Adaptor3d_HCurve) aFar =
      new GeomAdaptor_HCurve(new Geom_Line(gp_Pnt(0, 0, 9), gp_Dir(1, 0, 0)), 0.0, 1.0);
  EXPECT_EQ(IntCurveSurface_TheQuadCurvExactHInter(aTorus, aFar).NbIntervals(), 1);
}

// Wiggly cubic curves across a sphere, a cylinder, a cone and a plane: every
// sign change of the distance along the curve, counted on 200 000 samples,
// holds one root.  Sampled by the curve tool's count alone (about Degree
// samples a knot span), two crossings close together, or a dip and a bump
// between two samples, were left out.
TEST(IntCurveSurface_TheQuadCurvExactHInterTest, EveryCrossingOfAWigglyCurve)
{
  const Handle(Adaptor3d_HSurface) aQuadrics[4] = {
      new GeomAdaptor_HSurface(new Geom_SphericalSurface(gp_Ax3(gp::XOY()), 3.0)),
      new GeomAdaptor_HSurface(new Geom_CylindricalSurface(gp_Ax3(gp::XOY()), 2.5)),
      new GeomAdaptor_HSurface(new Geom_ConicalSurface(gp_Ax3(gp_Pnt(0, 0, -6), gp::DZ()), 0.5, 1.0)),
      new GeomAdaptor_HSurface(new Geom_Plane(gp_Ax3(gp_Pnt(0, 0, 0.3), gp_Dir(0.2, -0.1, 1.0))))};
  int aNbChecked = 0;
  for (int k = 0; k < 6; ++k)
  {
    // Poles scattered over [-7, 7]^2 x [-6, 6] by incommensurate sines.
    const int          aNbPoles = 20 + 7 * k;
    TColgp_Array1OfPnt aPoles(1, aNbPoles);
    for (int i = 1; i <= aNbPoles; ++i)
      aPoles(i) = gp_Pnt(7.0 * std::sin(2.3 * i + k), 7.0 * std::sin(1.7 * i + 2.0 * k + 1.0),
                         6.0 * std::sin(3.1 * i + 0.5 * k));
    TColStd_Array1OfReal    aKnots(1, aNbPoles - 2);
    TColStd_Array1OfInteger aMults(1, aNbPoles - 2);
    std::vector<double>     aGreville;
    IntCurveSurfaceWavyGraph::cubicKnots(aNbPoles, aKnots, aMults, aGreville);
    const Handle(Geom_BSplineCurve) aC = new Geom_BSplineCurve(aPoles, aKnots, aMults, 3);
    for (int q = 0; q < 4; ++q)
    {
      SCOPED_TRACE(testing::Message() << aNbPoles << " poles, quadric " << q);
      IntSurf_Quadric aQuadric;
      switch (q)
      {
        case 0: aQuadric.SetValue(aQuadrics[q]->Sphere()); break;
        case 1: aQuadric.SetValue(aQuadrics[q]->Cylinder()); break;
        case 2: aQuadric.SetValue(aQuadrics[q]->Cone()); break;
        default: aQuadric.SetValue(aQuadrics[q]->Plane()); break;
      }
      const int aNbSamples = 200000;
      int       aNbSigns   = 0;
      double    aPrev      = aQuadric.Distance(aC->Value(0.0));
      for (int i = 1; i <= aNbSamples; ++i)
      {
        const double aD = aQuadric.Distance(aC->Value(double(i) / aNbSamples));
        if ((aD < 0.0) != (aPrev < 0.0))
          ++aNbSigns;
        aPrev = aD;
      }
      const IntCurveSurface_TheQuadCurvExactHInter aRoots(aQuadrics[q], new GeomAdaptor_HCurve(aC));
      ASSERT_TRUE(aRoots.IsDone());
      EXPECT_EQ(aRoots.NbIntervals(), 0);
      EXPECT_EQ(aRoots.NbRoots(), aNbSigns);
      for (int i = 1; i <= aRoots.NbRoots(); ++i)
        EXPECT_LE(std::abs(aQuadric.Distance(aC->Value(aRoots.Root(i)))), 1e-9);
      aNbChecked += aNbSigns;
    }
  }
  EXPECT_GT(aNbChecked, 200);
}

