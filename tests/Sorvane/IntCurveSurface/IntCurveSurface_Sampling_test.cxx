// Curve sampling (sample counts and parameters), the curve polygon and the
// surface polyhedron.
#include "IntCurveSurfaceWavyGraph.hxx"

#include <Adaptor3d_TopolTool.hxx>
#include <IntCurveSurface_ThePolygonToolOfHInter.hxx>
#include <IntCurveSurface_ThePolyhedronToolOfHInter.hxx>
#include <IntCurveSurface_TheHCurveTool.hxx>

#include <GeomAdaptor_HCurve.hxx>
#include <GeomAdaptor_HSurface.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Geom_SphericalSurface.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColgp_Array2OfPnt.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

namespace
{
Handle(Adaptor3d_HCurve) lineCurve()
{
  return new GeomAdaptor_HCurve(new Geom_Line(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0)), 0.0, 10.0);
}

Handle(Adaptor3d_HCurve) circleCurve(const double theR)
{
  return new GeomAdaptor_HCurve(new Geom_Circle(gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), theR));
}

Handle(Adaptor3d_HCurve) bezierCurve(const int theNbPoles)
{
  TColgp_Array1OfPnt aPoles(1, theNbPoles);
  for (int i = 1; i <= theNbPoles; ++i)
    aPoles(i) = gp_Pnt(i, (i % 2) * 0.5, 0);
  return new GeomAdaptor_HCurve(new Geom_BezierCurve(aPoles));
}

// A B-spline of the given degree with theNbKnots uniform knots on [0, 1],
// its poles on theBump (z = theBump * sin) or on a straight line.
Handle(Adaptor3d_HCurve) bsplineCurve(const int theDegree, const int theNbKnots, const double theBump)
{
  TColStd_Array1OfReal    aKnots(1, theNbKnots);
  TColStd_Array1OfInteger aMults(1, theNbKnots);
  for (int i = 1; i <= theNbKnots; ++i)
  {
    aKnots(i) = double(i - 1) / (theNbKnots - 1);
    aMults(i) = (i == 1 || i == theNbKnots) ? theDegree + 1 : 1;
  }
  const int          aNbPoles = theDegree + theNbKnots - 1;
  TColgp_Array1OfPnt aPoles(1, aNbPoles);
  for (int i = 1; i <= aNbPoles; ++i)
    aPoles(i) = gp_Pnt(i, 0, theBump * std::sin(1.3 * i));
  return new GeomAdaptor_HCurve(new Geom_BSplineCurve(aPoles, aKnots, aMults, theDegree));
}

double distanceToChord(const gp_Pnt& theP, const gp_Pnt& theA, const gp_Pnt& theB)
{
  const gp_Vec aD(theA, theB);
  return gp_Vec(theA, theP).Crossed(aD).Magnitude() / aD.Magnitude();
}

Handle(Adaptor3d_HSurface) cylinder(const double theR)
{
  return new GeomAdaptor_HSurface(new Geom_CylindricalSurface(gp_Ax3(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), theR));
}

Handle(Adaptor3d_HSurface) plane()
{
  return new GeomAdaptor_HSurface(new Geom_Plane(gp_Ax3(gp_Pnt(0, 0, 1), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0))));
}
} // namespace

TEST(IntCurveSurface_TheHCurveToolTest, NbSamples)
{
  EXPECT_EQ(IntCurveSurface_TheHCurveTool::NbSamples(lineCurve(), 0.0, 10.0), 2);
  EXPECT_EQ(IntCurveSurface_TheHCurveTool::NbSamples(lineCurve(), 3.0, 3.5), 2);
  EXPECT_EQ(IntCurveSurface_TheHCurveTool::NbSamples(circleCurve(1), 0.0, 1.0), 10);
  EXPECT_EQ(IntCurveSurface_TheHCurveTool::NbSamples(bezierCurve(5), 0.0, 1.0), 8);
  EXPECT_EQ(IntCurveSurface_TheHCurveTool::NbSamples(bezierCurve(26), 0.0, 1.0), 29); // the largest Bezier
  // 4 knots, degree 3: 12 on the whole range, 24 on its half, 120 (so 50) on
  // a tenth; 2 knots, degree 1: 2.
  const Handle(Adaptor3d_HCurve) aBS = bsplineCurve(3, 4, 1.0);
  EXPECT_EQ(IntCurveSurface_TheHCurveTool::NbSamples(aBS, 0.0, 1.0), 12);
  EXPECT_EQ(IntCurveSurface_TheHCurveTool::NbSamples(aBS, 0.25, 0.75), 24);
  EXPECT_EQ(IntCurveSurface_TheHCurveTool::NbSamples(aBS, 0.0, 0.1), 50);
  EXPECT_EQ(IntCurveSurface_TheHCurveTool::NbSamples(bsplineCurve(1, 2, 0.0), 0.0, 1.0), 2);
  EXPECT_EQ(IntCurveSurface_TheHCurveTool::NbSamples(aBS, 0.5, 0.5), 50);
}

TEST(IntCurveSurface_TheHCurveToolTest, SamplePars)
{
  Handle(TColStd_HArray1OfReal) aPars;
  // Other types: their count, uniform.
  IntCurveSurface_TheHCurveTool::SamplePars(circleCurve(1), 1.0, 4.0, 0.1, 10, aPars);
  ASSERT_EQ(aPars->Length(), 10);
  EXPECT_EQ(aPars->Value(1), 1.0);
  EXPECT_EQ(aPars->Value(10), 4.0);
  EXPECT_NEAR(aPars->Value(4), 2.0, 1e-15);
  IntCurveSurface_TheHCurveTool::SamplePars(lineCurve(), 1.0, 4.0, 0.1, 10, aPars);
  EXPECT_EQ(aPars->Length(), 2);

  // A straight B-spline keeps its two ends only: 5 uniform parameters.
  IntCurveSurface_TheHCurveTool::SamplePars(bsplineCurve(3, 6, 0.0), 0.1, 0.9, 0.1, 10, aPars);
  ASSERT_EQ(aPars->Length(), 5);
  EXPECT_NEAR(aPars->Value(3), 0.5, 1e-15);
  EXPECT_EQ(aPars->Value(5), 0.9);

  // A wavy B-spline: fewer knot candidates (4) than MinCount (30), so 30
  // uniform candidates, thinned; every candidate lies within Df of the chord
  // of the two selected parameters around it, and increasing order.
  for (const double aDf : {0.01, 0.1})
  {
    const Handle(Adaptor3d_HCurve) aC = bsplineCurve(3, 2, 2.0);
    IntCurveSurface_TheHCurveTool::SamplePars(aC, 0.0, 1.0, aDf, 30, aPars);
    ASSERT_GE(aPars->Length(), 5);
    EXPECT_EQ(aPars->Value(1), 0.0);
    EXPECT_EQ(aPars->Value(aPars->Length()), 1.0);
    EXPECT_LT(aPars->Length(), 30);
    int aSeg = 1;
    for (int k = 0; k < 30; ++k)
    {
      const double u = k == 29 ? 1.0 : k / 29.0;
      while (aSeg < aPars->Length() - 1 && u > aPars->Value(aSeg + 1) + 1e-12)
        ++aSeg;
      const double aD = distanceToChord(aC->Value(u), aC->Value(aPars->Value(aSeg)), aC->Value(aPars->Value(aSeg + 1)));
      EXPECT_LE(aD, aDf * (1 + 1e-9)) << aDf << " " << u;
    }
    for (int i = 1; i < aPars->Length(); ++i)
      EXPECT_LT(aPars->Value(i), aPars->Value(i + 1));
  }
  // Knot-based candidates: 8 spans of a cubic give 25; a curve with a sharp
  // bump keeps more points where it bends.
  IntCurveSurface_TheHCurveTool::SamplePars(bsplineCurve(3, 9, 2.0), 0.0, 1.0, 0.01, 10, aPars);
  EXPECT_GT(aPars->Length(), 5);
  EXPECT_LE(aPars->Length(), 25);
}

TEST(IntCurveSurface_ThePolygonOfHInterTest, UniformPolygonOfACircle)
{
  // 13 points on a circle of radius 2: chords of 30 degrees, the arc's
  // middle 2 (1 - cos 15 deg) from the chord.
  const Handle(Adaptor3d_HCurve)           aC = circleCurve(2.0);
  const IntCurveSurface_ThePolygonOfHInter aPol(aC, 13);
  ASSERT_EQ(aPol.NbSegments(), 12);
  const double aDefl = 2.0 * (1.0 - std::cos(M_PI / 12));
  EXPECT_NEAR(aPol.DeflectionOverEstimation(), aDefl, 1e-14);
  double x0, y0, z0, x1, y1, z1;
  aPol.Bounding().Get(x0, y0, z0, x1, y1, z1);
  EXPECT_NEAR(x1, 2.0 + 1.5 * aDefl, 1e-14);
  EXPECT_NEAR(z1, 1.5 * aDefl, 1e-14);
  EXPECT_NEAR(aPol.SegmentStart(4).Distance(gp_Pnt(0, 2, 0)), 0.0, 1e-14);
  EXPECT_NEAR(aPol.SegmentEnd(12).Distance(gp_Pnt(2, 0, 0)), 0.0, 1e-13);
  EXPECT_NEAR(aPol.ApproxParamOnCurve(4, 0.5), 3.5 * M_PI / 6, 1e-14);
  EXPECT_NEAR(aPol.ApproxParamOnCurve(13, 0.0), 2 * M_PI, 1e-14);
  EXPECT_FALSE(aPol.Closed());
  EXPECT_THROW(aPol.SegmentEnd(13), Standard_OutOfRange);

  // Asked for 2 points: 5, on [1, 3].
  const IntCurveSurface_ThePolygonOfHInter aSmall(aC, 1.0, 3.0, 2);
  EXPECT_EQ(aSmall.NbSegments(), 4);
  EXPECT_EQ(aSmall.FirstParameter(), 1.0);
  EXPECT_NEAR(aSmall.ApproxParamOnCurve(2, 0.25), 1.625, 1e-15);
}

TEST(IntCurveSurface_ThePolygonOfHInterTest, PolygonOnParameters)
{
  const Handle(Adaptor3d_HCurve) aC = circleCurve(1.0);
  // Three parameters: no deflection, the box enlarged by 1e-10.
  TColStd_Array1OfReal aThree(0, 2);
  aThree(0) = 0.0;
  aThree(1) = M_PI / 2;
  aThree(2) = M_PI;
  const IntCurveSurface_ThePolygonOfHInter aPol(aC, aThree);
  EXPECT_EQ(aPol.NbSegments(), 2);
  EXPECT_EQ(aPol.DeflectionOverEstimation(), 0.0);
  double x0, y0, z0, x1, y1, z1;
  aPol.Bounding().Get(x0, y0, z0, x1, y1, z1);
  EXPECT_NEAR(y1, 1.0 + 1e-10, 1e-15);
  EXPECT_NEAR(aPol.ApproxParamOnCurve(2, 0.5), 0.75 * M_PI, 1e-15);
  EXPECT_EQ(aPol.ApproxParamOnCurve(3, 0.0), M_PI);

  // Unequal steps: the deflection of the widest chord (90 degrees), measured
  // at its middle parameter; a repeated parameter is skipped.
  TColStd_Array1OfReal aFive(1, 5);
  const double         aP[] = {0.0, 0.1, 0.1, M_PI / 2 + 0.1, M_PI / 2 + 0.2};
  for (int i = 1; i <= 5; ++i)
    aFive(i) = aP[i - 1];
  const IntCurveSurface_ThePolygonOfHInter aPol5(aC, aFive);
  EXPECT_NEAR(aPol5.DeflectionOverEstimation(), 1.0 - std::cos(M_PI / 4), 1e-14);

  // The dump: a header with the dump number and the segment count, the
  // deflection, then one line per point.
  testing::internal::CaptureStdout();
  IntCurveSurface_ThePolygonToolOfHInter::Dump(aPol);
  IntCurveSurface_ThePolygonToolOfHInter::Dump(aPol);
  const std::string  anOut = testing::internal::GetCapturedStdout();
  std::istringstream aStream(anOut);
  std::string        aWord;
  int                aCounter = 0, aCounter2 = 0, aNb = 0, anIndex = 0;
  aStream >> aWord >> aCounter >> aNb;
  EXPECT_EQ(aWord, "pol2d");
  EXPECT_EQ(aNb, 2);
  EXPECT_EQ(anOut.substr(0, 7), "\npol2d ");
  double aDefl = 1;
  aStream >> aWord >> aDefl;
  EXPECT_EQ(aWord, "Deflection");
  EXPECT_EQ(aDefl, 0.0);
  for (int i = 1; i <= 3; ++i)
  {
    int    aC2 = 0;
    double x, y, z;
    aStream >> aWord >> aC2 >> anIndex >> x >> y >> z;
    EXPECT_EQ(aWord, "pnt");
    EXPECT_EQ(aC2, aCounter);
    EXPECT_EQ(anIndex, i);
  }
  aStream >> aWord >> aCounter2;
  EXPECT_EQ(aCounter2, aCounter + 1);
}

TEST(IntCurveSurface_ThePolyhedronOfHInterTest, NumberingAndBounds)
{
  IntCurveSurface_ThePolyhedronOfHInter aPolyh(plane(), 1, 2, 0.0, 0.0, 3.0, 3.0);
  int                                   nu, nv;
  aPolyh.Size(nu, nv);
  EXPECT_EQ(nu, 3);
  EXPECT_EQ(nv, 3);
  EXPECT_EQ(aPolyh.NbPoints(), 16);
  EXPECT_EQ(aPolyh.NbTriangles(), 18);
  EXPECT_EQ(aPolyh.DeflectionOverEstimation(), 0.0001);
  EXPECT_EQ(aPolyh.BorderDeflection(), 0.0);
  struct Tri
  {
    int t, p1, p2, p3;
  };
  for (const Tri& aT : {Tri{1, 1, 5, 6}, Tri{2, 1, 6, 2}, Tri{7, 5, 9, 10}, Tri{18, 11, 16, 12}})
  {
    int p1, p2, p3;
    aPolyh.Triangle(aT.t, p1, p2, p3);
    EXPECT_EQ(p1, aT.p1) << aT.t;
    EXPECT_EQ(p2, aT.p2) << aT.t;
    EXPECT_EQ(p3, aT.p3) << aT.t;
  }
  double u, v;
  EXPECT_NEAR(aPolyh.Point(7, u, v).Distance(gp_Pnt(1, 2, 1)), 0.0, 1e-15);
  EXPECT_EQ(u, 1.0);
  EXPECT_EQ(v, 2.0);
  struct Bound
  {
    int  i1, i2;
    bool onBound;
  };
  for (const Bound& aB : {Bound{4, 5, false}, Bound{5, 4, false}, Bound{1, 2, true}, Bound{6, 7, false},
                          Bound{1, 5, true}, Bound{4, 8, true}, Bound{2, 6, false}, Bound{1, 3, false}})
    EXPECT_EQ(aPolyh.IsOnBound(aB.i1, aB.i2), aB.onBound) << aB.i1 << " " << aB.i2;

  // Planes of the triangles, containment, boxes.
  gp_XYZ aN;
  double aDist = 0;
  aPolyh.PlaneEquation(1, aN, aDist);
  EXPECT_NEAR(std::abs(aN.Z()), 1.0, 1e-15);
  EXPECT_NEAR(aDist, aN.Z(), 1e-15);
  EXPECT_TRUE(aPolyh.Contain(1, gp_Pnt(0.9, 0.1, 1)));
  EXPECT_FALSE(aPolyh.Contain(1, gp_Pnt(0.1, 0.9, 1)));
  double x0, y0, z0, x1, y1, z1;
  aPolyh.ComponentsBounding()->Value(1).Get(x0, y0, z0, x1, y1, z1);
  EXPECT_NEAR(x1, 1.0 + 0.0001, 1e-15); // the gap is the deflection
  aPolyh.Bounding().Get(x0, y0, z0, x1, y1, z1);
  EXPECT_NEAR(z0, 1.0 - 0.0001, 1e-15);
  aPolyh.DeflectionOverEstimation(0.5);
  aPolyh.Bounding().Get(x0, y0, z0, x1, y1, z1);
  EXPECT_NEAR(z0, 0.5, 1e-15);

  // Neighbouring triangles.
  int aTn = -1, aC = -1;
  EXPECT_EQ(aPolyh.TriConnex(0, 1, 0, aTn, aC), 1);
  EXPECT_EQ(aC, 5);
  EXPECT_EQ(aPolyh.TriConnex(1, 1, 6, aTn, aC), 2);
  EXPECT_EQ(aC, 2);

  testing::internal::CaptureStdout();
  aPolyh.Point(gp_Pnt(), 1, 1, 0.0, 0.0);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "\n IntCurveSurface_Polyhedron::Point : Ne dois pas etre appelle\n");
  aPolyh.Destroy();
  aPolyh.Destroy();
}

TEST(IntCurveSurface_ThePolyhedronOfHInterTest, DeflectionsAndNormalsOfACylinder)
{
  // A quarter of a cylinder of radius 2 in 3 x 3 intervals (dU = 30 deg):
  // each triangle lies in the plane of a chord, at 2 cos 15 deg from the
  // axis; its mean parameter is 5 deg off the chord's middle, so its
  // deflection is 2 (cos 5 deg - cos 15 deg); the V-isoparametric borders
  // are arcs with a sag of 2 (1 - cos 15 deg), the others are straight.
  const double                          dU = M_PI / 6;
  const IntCurveSurface_ThePolyhedronOfHInter aPolyh(cylinder(2.0), 3, 3, 0.0, 0.0, M_PI / 2, 1.0);
  EXPECT_NEAR(aPolyh.DeflectionOverEstimation(), 1.2 * 2.0 * (std::cos(dU / 6) - std::cos(dU / 2)), 1e-13);
  EXPECT_NEAR(aPolyh.BorderDeflection(), 2.0 * (1.0 - std::cos(dU / 2)), 1e-13);
  EXPECT_NEAR(IntCurveSurface_ThePolyhedronToolOfHInter::DeflectionOverEstimation(aPolyh),
              aPolyh.DeflectionOverEstimation(), 0.0);
  // Each triangle of cell column i lies in the plane of the chord from
  // i dU to (i + 1) dU: its unit normal is radial at the chord's middle
  // angle, and the plane's distance from the axis is 2 cos 15 deg.
  for (int t = 1; t <= aPolyh.NbTriangles(); ++t)
  {
    const double a = ((t - 1) / 6 + 0.5) * dU;
    const gp_XYZ aN = aPolyh.TriangleNormal(t);
    EXPECT_NEAR(std::abs(aN.Dot(gp_XYZ(std::cos(a), std::sin(a), 0.0))), 1.0, 1e-14) << t;
    EXPECT_NEAR(aN.Modulus(), 1.0, 1e-15) << t;
    gp_XYZ aPlaneN;
    double aDist = 0.0;
    aPolyh.PlaneEquation(t, aPlaneN, aDist);
    EXPECT_EQ((aPlaneN - aN).Modulus(), 0.0) << t;
    EXPECT_NEAR(std::abs(aDist), 2.0 * std::cos(dU / 2), 1e-14) << t;
  }

  // On given parameters, unevenly spread.
  TColStd_Array1OfReal aU(1, 3), aV(1, 2);
  aU(1) = 0.0;
  aU(2) = dU;
  aU(3) = 3 * dU;
  aV(1) = 0.0;
  aV(2) = 1.0;
  const IntCurveSurface_ThePolyhedronOfHInter aGiven(cylinder(2.0), aU, aV);
  EXPECT_EQ(aGiven.NbTriangles(), 4);
  EXPECT_NEAR(aGiven.DeflectionOverEstimation(), 1.2 * 2.0 * (std::cos(2 * dU / 6) - std::cos(dU)), 1e-13);
}

TEST(IntCurveSurface_ThePolyhedronOfHInterTest, NormalsAndBoxesOfEveryTriangleOfASphere)
{
  // A sphere of radius 2 in 4 x 3 intervals: the cells are not flat, so
  // the two triangles of a cell differ, and the first V row (A = B at the
  // south pole) and the last (C = D at the north pole) each hold one
  // degenerate triangle per cell: 2 x 4 of the 24.  Each other triangle's
  // normal is that of (P2 - P1) x (P3 - P1), its box its points' bounds
  // widened by the deflection.
  const Handle(Adaptor3d_HSurface) aS =
      new GeomAdaptor_HSurface(new Geom_SphericalSurface(gp_Ax3(gp::XOY()), 2.0));
  const IntCurveSurface_ThePolyhedronOfHInter aPolyh(aS, 4, 3, 0.0, -M_PI / 2, 2 * M_PI, M_PI / 2);
  ASSERT_EQ(aPolyh.NbTriangles(), 24);
  const double d          = aPolyh.DeflectionOverEstimation();
  int          aNbDegen   = 0;
  for (int t = 1; t <= aPolyh.NbTriangles(); ++t)
  {
    int i1, i2, i3;
    aPolyh.Triangle(t, i1, i2, i3);
    const gp_Pnt &P1 = aPolyh.Point(i1), &P2 = aPolyh.Point(i2), &P3 = aPolyh.Point(i3);
    const Bnd_Box& aBox = aPolyh.ComponentsBounding()->Value(t);
    const gp_XYZ   aN   = aPolyh.TriangleNormal(t);
    if (P1.Distance(P2) < 1e-7 || P2.Distance(P3) < 1e-7 || P3.Distance(P1) < 1e-7)
    {
      ++aNbDegen;
      EXPECT_EQ(aN.Modulus(), 0.0) << t;
      EXPECT_TRUE(aBox.IsVoid()) << t;
      continue;
    }
    const gp_XYZ aCross = (P2.XYZ() - P1.XYZ()).Crossed(P3.XYZ() - P1.XYZ());
    EXPECT_NEAR((aN - aCross / aCross.Modulus()).Modulus(), 0.0, 1e-14) << t;
    double x0, y0, z0, x1, y1, z1;
    aBox.Get(x0, y0, z0, x1, y1, z1);
    EXPECT_EQ(x0, std::min({P1.X(), P2.X(), P3.X()}) - d) << t;
    EXPECT_EQ(y0, std::min({P1.Y(), P2.Y(), P3.Y()}) - d) << t;
    EXPECT_EQ(z0, std::min({P1.Z(), P2.Z(), P3.Z()}) - d) << t;
    EXPECT_EQ(x1, std::max({P1.X(), P2.X(), P3.X()}) + d) << t;
    EXPECT_EQ(y1, std::max({P1.Y(), P2.Y(), P3.Y()}) + d) << t;
    EXPECT_EQ(z1, std::max({P1.Z(), P2.Z(), P3.Z()}) + d) << t;
  }
  EXPECT_EQ(aNbDegen, 8);
}

TEST(IntCurveSurface_ThePolyhedronOfHInterTest, FlatTrianglesDoNotRaise)
{
  // A bilinear patch folded onto the X axis, S(u, v) = (u + v, 0, 0): every
  // triangle has three distinct points on one line.
  TColgp_Array2OfPnt aPoles(1, 2, 1, 2);
  aPoles(1, 1) = gp_Pnt(0, 0, 0);
  aPoles(2, 1) = gp_Pnt(1, 0, 0);
  aPoles(1, 2) = gp_Pnt(1, 0, 0);
  aPoles(2, 2) = gp_Pnt(2, 0, 0);
  TColStd_Array1OfReal    aKnots(1, 2);
  TColStd_Array1OfInteger aMults(1, 2);
  aKnots(1) = 0.0;
  aKnots(2) = 1.0;
  aMults.Init(2);
  const Handle(Adaptor3d_HSurface) aS =
      new GeomAdaptor_HSurface(new Geom_BSplineSurface(aPoles, aKnots, aKnots, aMults, aMults, 1, 1));
  const IntCurveSurface_ThePolyhedronOfHInter aPolyh(aS, 4, 3, 0.0, 0.0, 1.0, 1.0);
  EXPECT_EQ(aPolyh.DeflectionOverEstimation(), 0.0001);
  for (int t = 1; t <= aPolyh.NbTriangles(); ++t)
  {
    EXPECT_TRUE(aPolyh.ComponentsBounding()->Value(t).IsVoid()) << t;
    EXPECT_EQ(aPolyh.TriangleNormal(t).Modulus(), 0.0) << t;
  }
  gp_XYZ aN;
  double aDist = 7.0;
  aPolyh.PlaneEquation(3, aN, aDist);
  EXPECT_EQ(aN.X(), 1.0);
  EXPECT_EQ(aDist, 7.0);
}

// The polyhedron on a topological tool's samples takes the points the
// sampling evaluated: each is the surface's point at its parameters, and
// the polyhedron is the one built on the same parameters by evaluation,
// on the whole surface and on a part of it sampled through a restriction.
TEST(IntCurveSurface_ThePolyhedronOfHInterTest, OnTheSamplesOfATopologicalTool)
{
  const Handle(Geom_BSplineSurface) aBS = IntCurveSurfaceWavyGraph::surface(20);
  const Handle(Adaptor3d_HSurface)  aS  = new GeomAdaptor_HSurface(aBS);
  struct Part
  {
    double u1, u2, v1, v2;
  };
  for (const Part& aPart : {Part{0.0, 1.0, 0.0, 1.0}, Part{0.13, 0.71, 0.4, 0.95}})
  {
    SCOPED_TRACE(testing::Message() << "[" << aPart.u1 << ", " << aPart.u2 << "] x [" << aPart.v1 << ", "
                                    << aPart.v2 << "]");
    const Handle(Adaptor3d_HSurface) aPartS =
        new GeomAdaptor_HSurface(aBS, aPart.u1, aPart.u2, aPart.v1, aPart.v2);
    for (const double aDefl : {0.5, 0.1, 0.01})
    {
      Adaptor3d_TopolTool aTool(aPartS);
      aTool.SamplePnts(aDefl, 10, 10);
      const int            aNU = aTool.NbSamplesU(), aNV = aTool.NbSamplesV();
      TColStd_Array1OfReal aU(1, aNU), aV(1, aNV);
      aTool.UParameters(aU);
      aTool.VParameters(aV);
      const IntCurveSurface_ThePolyhedronOfHInter aShared(aS, aTool);
      const IntCurveSurface_ThePolyhedronOfHInter anEvaluated(aS, aU, aV);
      ASSERT_EQ(aShared.NbPoints(), aNU * aNV);
      ASSERT_EQ(anEvaluated.NbPoints(), aNU * aNV);
      for (int i = 1; i <= aShared.NbPoints(); ++i)
      {
        double u, v, u2, v2;
        const gp_Pnt& aP = aShared.Point(i, u, v);
        anEvaluated.Parameters(i, u2, v2);
        EXPECT_EQ(u, u2);
        EXPECT_EQ(v, v2);
        EXPECT_EQ(u, aU(1 + (i - 1) / aNV));
        EXPECT_EQ(v, aV(1 + (i - 1) % aNV));
        EXPECT_LE(aP.Distance(aBS->Value(u, v)), 1e-13);
      }
      EXPECT_NEAR(aShared.DeflectionOverEstimation(), anEvaluated.DeflectionOverEstimation(), 1e-14);
      EXPECT_NEAR(aShared.BorderDeflection(), anEvaluated.BorderDeflection(), 1e-14);
    }
  }
}
