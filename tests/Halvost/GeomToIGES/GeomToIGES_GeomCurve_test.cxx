// Curves written as IGES entities and read back by the reader's curve tool
// to the same geometry, and the fields of the entities checked against
// the mathematics of each kind.
#include "GeomToIGES_TestTools.hxx"

#include <ElCLib.hxx>
#include <GeomConvert.hxx>
#include <GeomToIGES_GeomCurve.hxx>
#include <IGESData.hxx>
#include <IGESGeom_BSplineCurve.hxx>
#include <IGESGeom_CircularArc.hxx>
#include <IGESGeom_ConicArc.hxx>
#include <IGESGeom_Line.hxx>
#include <IGESGeom_OffsetCurve.hxx>
#include <IGESGeom_TransformationMatrix.hxx>
#include <Interface_Static.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <gp_GTrsf.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <vector>

using GeomToIGESTest::model;
using GeomToIGESTest::readCurve;

namespace
{
const double THE_PI = 3.14159265358979323846;

// A frame tilted out of every absolute plane, away from the origin.
gp_Ax2 tiltedFrame()
{
  return gp_Ax2(gp_Pnt(3, -2, 5), gp_Dir(1, 2, 2), gp_Dir(2, -1, 0));
}

Handle(Geom_BSplineCurve) cubic(const std::vector<gp_Pnt>& thePoles, const std::vector<double>& theKnots,
                                const std::vector<int>& theMults, const bool thePeriodic = false,
                                const std::vector<double>& theWeights = {})
{
  TColgp_Array1OfPnt      aPoles(1, static_cast<int>(thePoles.size()));
  TColStd_Array1OfReal    aKnots(1, static_cast<int>(theKnots.size()));
  TColStd_Array1OfInteger aMults(1, static_cast<int>(theMults.size()));
  for (int i = 0; i < aPoles.Length(); ++i)
    aPoles(i + 1) = thePoles[i];
  for (int i = 0; i < aKnots.Length(); ++i)
  {
    aKnots(i + 1) = theKnots[i];
    aMults(i + 1) = theMults[i];
  }
  if (theWeights.empty())
    return new Geom_BSplineCurve(aPoles, aKnots, aMults, 3, thePeriodic);
  TColStd_Array1OfReal aWeights(1, aPoles.Length());
  for (int i = 0; i < aWeights.Length(); ++i)
    aWeights(i + 1) = theWeights[i];
  return new Geom_BSplineCurve(aPoles, aWeights, aKnots, aMults, 3, thePeriodic);
}

// A periodic cubic of period 1 (knots 0, 0.25, .., 1) through no special
// points, out of any plane.
Handle(Geom_BSplineCurve) periodicCubic()
{
  return cubic({gp_Pnt(0, 0, 0), gp_Pnt(4, 0, 1), gp_Pnt(4, 4, 0), gp_Pnt(0, 4, 2)}, {0, 0.25, 0.5, 0.75, 1},
               {1, 1, 1, 1, 1}, true);
}

Handle(IGESData_IGESEntity) write(const Handle(Geom_Curve)& theCurve, const double theU1, const double theU2,
                                  const double theUnit = 1.0)
{
  GeomToIGES_GeomCurve aTool;
  aTool.SetUnit(theUnit);
  return aTool.TransferCurve(theCurve, theU1, theU2);
}

struct Fixture : public ::testing::Test
{
  static void SetUpTestSuite() { IGESData::Init(); }
};
using GeomToIGES_GeomCurve_Test = Fixture;
} // namespace

TEST_F(GeomToIGES_GeomCurve_Test, EveryKindReadsBackToTheSameGeometry)
{
  struct Case
  {
    const char*        name;
    Handle(Geom_Curve) curve;
    double             u1, u2;
    int                type; // of the entity written
    double             tol;  // relative to the size, about 10
  };
  const gp_Ax2              aFrame = tiltedFrame();
  Handle(Geom_BSplineCurve) aCubic =
    cubic({gp_Pnt(0, 0, 0), gp_Pnt(1, 3, 1), gp_Pnt(4, 3, -1), gp_Pnt(6, 0, 2), gp_Pnt(9, 1, 0)}, {0, 0.4, 1},
          {4, 1, 4});
  Handle(Geom_BSplineCurve) aRational =
    cubic({gp_Pnt(0, 0, 0), gp_Pnt(1, 3, 1), gp_Pnt(4, 3, -1), gp_Pnt(6, 0, 2)}, {0, 1}, {4, 4}, false,
          {1, 2, 0.5, 1});
  TColgp_Array1OfPnt aBezierPoles(1, 4);
  aBezierPoles(1) = gp_Pnt(0, 0, 0);
  aBezierPoles(2) = gp_Pnt(2, 5, 1);
  aBezierPoles(3) = gp_Pnt(6, 5, -1);
  aBezierPoles(4) = gp_Pnt(8, 0, 0);
  Handle(Geom_Curve) aCircle = new Geom_Circle(aFrame, 4.0);
  const Case         aCases[] = {
    {"line", new Geom_Line(gp_Pnt(1, 2, 3), gp_Dir(1, -1, 2)), -2.0, 3.0, 110, 1e-9},
    {"circle arc", aCircle, 0.3, 2.0, 100, 1e-9},
    {"full circle", aCircle, 1.0, 1.0 + 2 * THE_PI, 100, 1e-9},
    {"trimmed circle", new Geom_TrimmedCurve(aCircle, 0.0, 1.0), 0.5, 2.5, 100, 1e-9},
    {"ellipse arc", new Geom_Ellipse(aFrame, 5.0, 2.0), 0.5, 2.5, 104, 1e-9},
    {"full ellipse", new Geom_Ellipse(aFrame, 5.0, 2.0), 0.7, 0.7 + 2 * THE_PI, 126, 1e-6},
    {"hyperbola", new Geom_Hyperbola(aFrame, 3.0, 2.0), -1.0, 1.5, 104, 1e-9},
    {"parabola", new Geom_Parabola(aFrame, 1.5), -2.0, 3.0, 104, 1e-9},
    {"cubic", aCubic, 0.1, 0.9, 126, 1e-9},
    {"rational", aRational, 0.0, 1.0, 126, 1e-9},
    {"bezier", new Geom_BezierCurve(aBezierPoles), 0.2, 0.7, 126, 1e-9},
    {"periodic across the seam", periodicCubic(), 0.6, 1.3, 126, 1e-9},
  };
  // Written to an inch file and read back from it: millimetres again.
  const Handle(IGESData_IGESModel) anInch = model(1);
  for (const Case& aCase : aCases)
  {
    GeomToIGES_GeomCurve aTool;
    aTool.SetModel(anInch);
    ASSERT_DOUBLE_EQ(aTool.GetUnit(), 25.4);
    const Handle(IGESData_IGESEntity) anEntity = aTool.TransferCurve(aCase.curve, aCase.u1, aCase.u2);
    ASSERT_FALSE(anEntity.IsNull()) << aCase.name;
    EXPECT_EQ(anEntity->TypeNumber(), aCase.type) << aCase.name;
    const Handle(Geom_Curve) aRead = readCurve(anEntity, anInch);
    ASSERT_FALSE(aRead.IsNull()) << aCase.name;
    // Every kind keeps a parameter in proportion to the curve's own, so
    // the read range maps linearly onto [U1, U2].
    const double aF = aRead->FirstParameter(), aL = aRead->LastParameter();
    double       aMax = 0.0;
    for (int k = 0; k <= 64; ++k)
      aMax = std::max(aMax, aRead->Value(aF + (aL - aF) * k / 64.0)
                              .Distance(aCase.curve->Value(aCase.u1 + (aCase.u2 - aCase.u1) * k / 64.0)));
    EXPECT_LT(aMax, aCase.tol * 10.0) << aCase.name;
  }
}

TEST_F(GeomToIGES_GeomCurve_Test, PeriodicBSplineAcrossTheSeamIsWrittenWhole)
{
  // Period 1; [0.5, 1.5] is a whole turn starting mid-curve, [-0.5, 0.5]
  // the same turn one period earlier, [0.6, 1.3] part of one across the
  // seam, [0.2, 0.7] inside one period.
  const Handle(Geom_BSplineCurve) aCurve = periodicCubic();
  const struct
  {
    double u1, u2, start, end;
    bool   periodic;
  } aCases[] = {
    {0.5, 1.5, 0.5, 1.5, false},
    {-0.5, 0.5, 0.5, 1.5, false},
    {0.6, 1.3, 0.6, 1.3, false},
    {0.2, 0.7, 0.2, 0.7, true},
  };
  for (const auto& aCase : aCases)
  {
    Handle(IGESGeom_BSplineCurve) anEntity = Handle(IGESGeom_BSplineCurve)::DownCast(write(aCurve, aCase.u1, aCase.u2));
    ASSERT_FALSE(anEntity.IsNull());
    EXPECT_NEAR(anEntity->UMin(), aCase.start, 1e-12) << aCase.u1;
    EXPECT_NEAR(anEntity->UMax(), aCase.end, 1e-12) << aCase.u1;
    EXPECT_EQ(anEntity->IsPeriodic(), aCase.periodic) << aCase.u1;
    const Handle(Geom_Curve) aRead = readCurve(anEntity, nullptr);
    ASSERT_FALSE(aRead.IsNull());
    // Every point of the asked range is on the written curve, in order.
    for (int k = 0; k <= 20; ++k)
    {
      const double t = aCase.u1 + (aCase.u2 - aCase.u1) * k / 20.0;
      const double s = aRead->FirstParameter() + (aRead->LastParameter() - aRead->FirstParameter()) * k / 20.0;
      EXPECT_LT(aRead->Value(s).Distance(aCurve->Value(t)), 1e-9) << aCase.u1 << " at " << t;
    }
  }
}

TEST_F(GeomToIGES_GeomCurve_Test, BSplineRangesFlagsAndNormals)
{
  const Handle(Geom_BSplineCurve) aCubic =
    cubic({gp_Pnt(0, 0, 0), gp_Pnt(1, 3, 0), gp_Pnt(4, 3, 0), gp_Pnt(6, 0, 0), gp_Pnt(9, 1, 0)}, {0, 0.4, 1},
          {4, 1, 4});
  // Whole range, wider than it, and 1e-10 above its start: written uncut.
  for (const double aU1 : {0.0, -5.0, 1e-10})
  {
    Handle(IGESGeom_BSplineCurve) anEntity = Handle(IGESGeom_BSplineCurve)::DownCast(write(aCubic, aU1, 3.0));
    EXPECT_EQ(anEntity->NbPoles(), 5) << aU1;
    EXPECT_DOUBLE_EQ(anEntity->UMin(), 0.0) << aU1;
    EXPECT_DOUBLE_EQ(anEntity->UMax(), 1.0) << aU1;
    EXPECT_TRUE(anEntity->IsPolynomial(Standard_True));
    EXPECT_DOUBLE_EQ(anEntity->Weight(2), 1.0);
  }
  // Poles in z = 0 turning clockwise: planar, the normal turned up.
  Handle(IGESGeom_BSplineCurve) aPlanar = Handle(IGESGeom_BSplineCurve)::DownCast(write(aCubic, 0.0, 1.0));
  EXPECT_TRUE(aPlanar->IsPlanar());
  EXPECT_TRUE(aPlanar->Normal().IsEqual(gp_XYZ(0, 0, 1), 1e-12));

  // Two poles: planar, the normal perpendicular to the segment P1 - P2 =
  // (X, Y, Z): (Z, 0, -X) normalised.
  TColgp_Array1OfPnt      aTwo(1, 2);
  TColStd_Array1OfReal    aK(1, 2);
  TColStd_Array1OfInteger aM(1, 2);
  aTwo(1) = gp_Pnt(0, 0, 0);
  aTwo(2) = gp_Pnt(3, 1, 4);
  aK(1) = 0;
  aK(2) = 1;
  aM(1) = aM(2) = 2;
  Handle(IGESGeom_BSplineCurve) aSegment =
    Handle(IGESGeom_BSplineCurve)::DownCast(write(new Geom_BSplineCurve(aTwo, aK, aM, 1), 0, 1));
  EXPECT_TRUE(aSegment->IsPlanar());
  EXPECT_TRUE(aSegment->Normal().IsEqual(gp_XYZ(-4, 0, 3) / 5.0, 1e-12));
  EXPECT_NEAR(aSegment->Normal().Dot(gp_XYZ(3, 1, 4)), 0.0, 1e-12);

  // Poles on one line: no plane, the normal (0, 0, 1).
  Handle(IGESGeom_BSplineCurve) aStraight = Handle(IGESGeom_BSplineCurve)::DownCast(write(
    cubic({gp_Pnt(0, 0, 0), gp_Pnt(1, 1, 1), gp_Pnt(2, 2, 2), gp_Pnt(3, 3, 3)}, {0, 1}, {4, 4}), 0, 1));
  EXPECT_FALSE(aStraight->IsPlanar());
  EXPECT_TRUE(aStraight->Normal().IsEqual(gp_XYZ(0, 0, 1), 1e-12));

  // A periodic curve asked for its period: the periodic flag with the
  // poles of its clamped form (4 spans of degree 3: 7 poles).
  Handle(IGESGeom_BSplineCurve) aPeriodic = Handle(IGESGeom_BSplineCurve)::DownCast(write(periodicCubic(), 0, 1));
  EXPECT_TRUE(aPeriodic->IsPeriodic());
  EXPECT_TRUE(aPeriodic->IsClosed());
  EXPECT_EQ(aPeriodic->NbPoles(), 7);

  // Rational: its weights, divided by nothing; poles divided by the unit.
  Handle(Geom_BSplineCurve) aRational =
    cubic({gp_Pnt(0, 0, 0), gp_Pnt(2, 4, 0), gp_Pnt(4, 4, 0), gp_Pnt(6, 0, 0)}, {0, 1}, {4, 4}, false,
          {1, 2, 0.5, 1});
  Handle(IGESGeom_BSplineCurve) aWritten = Handle(IGESGeom_BSplineCurve)::DownCast(write(aRational, 0, 1, 2.0));
  EXPECT_FALSE(aWritten->IsPolynomial(Standard_True));
  EXPECT_DOUBLE_EQ(aWritten->Weight(1), 2.0);
  EXPECT_DOUBLE_EQ(aWritten->Weight(2), 0.5);
  EXPECT_TRUE(aWritten->Pole(1).IsEqual(gp_Pnt(1, 2, 0), 1e-15));
}

TEST_F(GeomToIGES_GeomCurve_Test, BezierSegmentRunsFromZeroToOne)
{
  TColgp_Array1OfPnt aPoles(1, 3);
  aPoles(1) = gp_Pnt(0, 0, 0);
  aPoles(2) = gp_Pnt(1, 2, 0);
  aPoles(3) = gp_Pnt(2, 0, 0);
  Handle(Geom_BezierCurve)      aBezier = new Geom_BezierCurve(aPoles);
  Handle(IGESGeom_BSplineCurve) anEntity = Handle(IGESGeom_BSplineCurve)::DownCast(write(aBezier, 0.2, 0.7));
  ASSERT_FALSE(anEntity.IsNull());
  EXPECT_DOUBLE_EQ(anEntity->UMin(), 0.0);
  EXPECT_DOUBLE_EQ(anEntity->UMax(), 1.0);
  EXPECT_EQ(anEntity->Degree(), 2);
  for (int i = -2; i <= 0; ++i)
    EXPECT_DOUBLE_EQ(anEntity->Knot(i), 0.0);
  for (int i = 1; i <= 3; ++i)
    EXPECT_DOUBLE_EQ(anEntity->Knot(i), 1.0);
  // The segment's poles by de Casteljau: ends at B(0.2), B(0.7), middle the
  // intersection of the end tangents.
  auto aB = [](const double t) { return gp_Pnt(2 * t, 4 * t * (1 - t), 0); };
  EXPECT_TRUE(anEntity->Pole(0).IsEqual(aB(0.2), 1e-14));
  EXPECT_TRUE(anEntity->Pole(2).IsEqual(aB(0.7), 1e-14));
  // P1 = B(0.2) + (0.5 / 2) B'(0.2), with B'(t) = (2, 4 - 8t).
  EXPECT_TRUE(anEntity->Pole(1).IsEqual(gp_Pnt(0.4 + 0.25 * 2, 0.64 + 0.25 * 2.4, 0), 1e-14));
}

TEST_F(GeomToIGES_GeomCurve_Test, ConicsAreWrittenInTheirFrame)
{
  // In the absolute frame: no matrix.
  Handle(Geom_Circle) aStandard = new Geom_Circle(gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0)), 2.0);
  Handle(IGESGeom_CircularArc) aFull = Handle(IGESGeom_CircularArc)::DownCast(write(aStandard, 0.0, 2 * THE_PI));
  ASSERT_FALSE(aFull.IsNull());
  EXPECT_FALSE(aFull->HasTransf());
  EXPECT_TRUE(aFull->StartPoint().IsEqual(aFull->EndPoint(), 0.0));
  EXPECT_TRUE(aFull->StartPoint().IsEqual(gp_Pnt2d(2, 0), 1e-15));
  EXPECT_NEAR(aFull->ZPlane(), 0.0, 1e-15);

  // Elsewhere: a matrix that maps the frame, its translation in file units.
  Handle(Geom_Circle) aMoved = new Geom_Circle(tiltedFrame(), 2.54);
  Handle(IGESGeom_CircularArc) anArc = Handle(IGESGeom_CircularArc)::DownCast(write(aMoved, 0.0, 1.0, 25.4));
  ASSERT_TRUE(anArc->HasTransf());
  EXPECT_TRUE(anArc->Center().IsEqual(gp_Pnt2d(0, 0), 1e-14));
  EXPECT_TRUE(anArc->StartPoint().IsEqual(gp_Pnt2d(0.1, 0), 1e-14));
  EXPECT_TRUE(anArc->EndPoint().IsEqual(gp_Pnt2d(0.1 * std::cos(1.0), 0.1 * std::sin(1.0)), 1e-14));
  gp_XYZ aCentre(0, 0, 0);
  anArc->Location().Transforms(aCentre);
  EXPECT_TRUE(aCentre.IsEqual(gp_XYZ(3, -2, 5) / 25.4, 1e-14));

  // Ellipse x^2/a^2 + y^2/b^2 = 1, hyperbola x^2/a^2 - y^2/b^2 = 1 and
  // parabola y^2 = 4 f x in the frame, up to a factor; a focal length of
  // 25.4 with the unit 25.4 is y^2 - 4 x = 0.
  const struct
  {
    Handle(Geom_Curve) curve;
    int                form;
    double             a2, c2, d; // the coefficients of x^2, y^2 and x, divided by that of y^2
  } aCases[] = {
    {new Geom_Ellipse(tiltedFrame(), 5.0 * 25.4, 2.0 * 25.4), 1, 4.0 / 25.0, 1.0, 0.0},
    {new Geom_Hyperbola(tiltedFrame(), 3.0 * 25.4, 2.0 * 25.4), 2, -4.0 / 9.0, 1.0, 0.0},
    {new Geom_Parabola(tiltedFrame(), 25.4), 3, 0.0, 1.0, -4.0},
  };
  for (const auto& aCase : aCases)
  {
    Handle(IGESGeom_ConicArc) aConic = Handle(IGESGeom_ConicArc)::DownCast(write(aCase.curve, 0.2, 0.9, 25.4));
    ASSERT_FALSE(aConic.IsNull()) << aCase.form;
    EXPECT_EQ(aConic->FormNumber(), aCase.form);
    EXPECT_TRUE(aConic->HasTransf());
    EXPECT_DOUBLE_EQ(aConic->ZPlane(), 0.0);
    double A, B, C, D, E, F;
    aConic->Equation(A, B, C, D, E, F);
    EXPECT_NEAR(A / C, aCase.a2, 1e-14);
    EXPECT_NEAR(B / C, 0.0, 1e-14);
    EXPECT_NEAR(D / C, aCase.d, 1e-14);
    EXPECT_NEAR(E / C, 0.0, 1e-14);
    // The end points satisfy the equation, in file units.
    for (const gp_Pnt2d& aP : {aConic->StartPoint(), aConic->EndPoint()})
      EXPECT_NEAR(A * aP.X() * aP.X() + B * aP.X() * aP.Y() + C * aP.Y() * aP.Y() + D * aP.X() + E * aP.Y() + F,
                  0.0, 1e-12 * std::abs(C));
  }
}

TEST_F(GeomToIGES_GeomCurve_Test, FullEllipseKeepsItsOwnParameter)
{
  // The B-spline of a full ellipse from U1 runs over [U1, U1 + 2 pi] and
  // gives at each t the ellipse's point of t.
  Handle(Geom_Ellipse) anEllipse = new Geom_Ellipse(tiltedFrame(), 5.0, 2.0);
  for (const double aU1 : {0.0, 0.7, -2.0})
  {
    Handle(IGESGeom_BSplineCurve) anEntity =
      Handle(IGESGeom_BSplineCurve)::DownCast(write(anEllipse, aU1, aU1 + 2 * THE_PI));
    ASSERT_FALSE(anEntity.IsNull()) << aU1;
    EXPECT_NEAR(anEntity->UMin(), aU1, 1e-12);
    EXPECT_NEAR(anEntity->UMax(), aU1 + 2 * THE_PI, 1e-12);
    const Handle(Geom_Curve) aRead = readCurve(anEntity, nullptr);
    for (int k = 0; k <= 32; ++k)
    {
      const double t = aU1 + 2 * THE_PI * k / 32.0;
      EXPECT_LT(aRead->Value(t).Distance(anEllipse->Value(t)), 1e-5) << aU1 << " at " << t;
    }
  }
}

TEST_F(GeomToIGES_GeomCurve_Test, InfiniteBoundsAndOffsetCurves)
{
  // An unbounded line stops 2e100 before and after its location.
  Handle(IGESGeom_Line) aLine = Handle(IGESGeom_Line)::DownCast(
    write(new Geom_Line(gp_Pnt(1, 0, 0), gp_Dir(0, 1, 0)), -1e300, 1e300));
  ASSERT_FALSE(aLine.IsNull());
  EXPECT_DOUBLE_EQ(aLine->StartPoint().Y(), -2e100);
  EXPECT_DOUBLE_EQ(aLine->EndPoint().Y(), 2e100);
  EXPECT_DOUBLE_EQ(aLine->EndPoint().X(), 1.0);

  // A hyperbola asked for infinite bounds has no finite end: nothing is
  // written rather than infinite coordinates.
  EXPECT_TRUE(write(new Geom_Hyperbola(tiltedFrame(), 3.0, 2.0), -1e300, 1e300).IsNull());

  // Offset of a circle (planar basis): a B-spline by default; with
  // "write.iges.offset.mode" 1 an offset entity on the whole circle.
  Handle(Geom_Circle)      aCircle = new Geom_Circle(gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), 5.0);
  Handle(Geom_OffsetCurve) anOffset = new Geom_OffsetCurve(aCircle, 2.0, gp_Dir(0, 0, 1));
  const Handle(IGESData_IGESEntity) aDefault = write(anOffset, 0.5, 2.0, 2.0);
  ASSERT_FALSE(aDefault.IsNull());
  EXPECT_EQ(aDefault->TypeNumber(), 126);
  // The offset of a circle of radius 5 by 2 is a circle of radius 7 (or 3).
  const Handle(Geom_Curve) aRead = readCurve(aDefault, nullptr);
  const double             aR    = aRead->Value(aRead->FirstParameter()).Distance(gp_Pnt(0, 0, 0));
  EXPECT_NEAR(aR, anOffset->Value(0.5).Distance(gp_Pnt(0, 0, 0)) / 2.0, 1e-4);

  ASSERT_TRUE(Interface_Static::SetIVal("write.iges.offset.mode", 1));
  Handle(IGESGeom_OffsetCurve) anEntity = Handle(IGESGeom_OffsetCurve)::DownCast(write(anOffset, 0.5, 2.0, 2.0));
  ASSERT_FALSE(anEntity.IsNull());
  EXPECT_EQ(anEntity->OffsetType(), 1);
  EXPECT_DOUBLE_EQ(anEntity->FirstOffsetDistance(), 1.0);
  EXPECT_DOUBLE_EQ(anEntity->SecondOffsetDistance(), 1.0);
  EXPECT_DOUBLE_EQ(anEntity->StartParameter(), 0.5);
  EXPECT_DOUBLE_EQ(anEntity->EndParameter(), 2.0);
  EXPECT_TRUE(anEntity->NormalVector().XYZ().IsEqual(gp_XYZ(0, 0, -1), 1e-15));
  Handle(IGESGeom_CircularArc) aBase = Handle(IGESGeom_CircularArc)::DownCast(anEntity->BaseCurve());
  ASSERT_FALSE(aBase.IsNull());
  EXPECT_TRUE(aBase->StartPoint().IsEqual(aBase->EndPoint(), 0.0));

  // A basis out of any plane still becomes a B-spline.
  Handle(Geom_OffsetCurve) aTwisted = new Geom_OffsetCurve(
    cubic({gp_Pnt(0, 0, 0), gp_Pnt(1, 3, 1), gp_Pnt(4, 3, -1), gp_Pnt(6, 0, 2)}, {0, 1}, {4, 4}), 0.1,
    gp_Dir(0, 0, 1));
  EXPECT_EQ(write(aTwisted, 0.0, 1.0)->TypeNumber(), 126);
  Interface_Static::SetIVal("write.iges.offset.mode", 0);

  // Null handles give nothing.
  EXPECT_TRUE(write(Handle(Geom_Curve)(), 0, 1).IsNull());
  GeomToIGES_GeomCurve aTool;
  EXPECT_TRUE(aTool.TransferCurve(Handle(Geom_Circle)(), 0, 1).IsNull());
  EXPECT_DOUBLE_EQ(aTool.GetUnit(), 1.0);
}

namespace
{
// theCurve's poles with pole theIndex moved by theShift.
Handle(Geom_BSplineCurve) withPoleMoved(const Handle(Geom_BSplineCurve)& theCurve, const int theIndex,
                                        const gp_Vec& theShift)
{
  Handle(Geom_BSplineCurve) aCopy = Handle(Geom_BSplineCurve)::DownCast(theCurve->Copy());
  aCopy->SetPole(theIndex, aCopy->Pole(theIndex).Translated(theShift));
  return aCopy;
}
} // namespace

// Conics given as rational B-splines of degree 2, a span each a piece of
// the conic between double knots: those on one circle are found again
// with the circle's frame and the angle swept, over the whole curve or a
// part of it; any other curve is not a circle.
TEST_F(GeomToIGES_GeomCurve_Test, RationalQuadraticOnOneCircleIsThatCircle)
{
  const gp_Ax2              aFrame = tiltedFrame();
  const Handle(Geom_Circle) aCircle = new Geom_Circle(aFrame, 2.5);
  // Arcs of the circle from angle 0.3: of 2.5 (three spans) and one turn.
  const Handle(Geom_BSplineCurve) anArc =
    GeomConvert::CurveToBSplineCurve(new Geom_TrimmedCurve(aCircle, 0.3, 2.8), Convert_TgtThetaOver2);
  const Handle(Geom_BSplineCurve) aTurn =
    GeomConvert::CurveToBSplineCurve(new Geom_TrimmedCurve(aCircle, 0.3, 0.3 + 2 * THE_PI), Convert_TgtThetaOver2);
  ASSERT_EQ(anArc->Degree(), 2);
  ASSERT_TRUE(anArc->IsRational());
  ASSERT_GT(anArc->NbKnots(), 2);
  ASSERT_EQ(anArc->Multiplicity(2), 2);
  Handle(Geom_BSplineCurve) aReversed = Handle(Geom_BSplineCurve)::DownCast(anArc->Reversed());
  const double              aF = anArc->FirstParameter(), aL = anArc->LastParameter();
  // A part of the arc: the angles of its ends on the circle itself.
  const double aU1 = aF + 0.2 * (aL - aF), aU2 = aF + 0.9 * (aL - aF);
  const double aPart = ElCLib::Parameter(aCircle->Circ(), anArc->Value(aU2))
                     - ElCLib::Parameter(aCircle->Circ(), anArc->Value(aU1));

  const Handle(Geom_BSplineCurve) anEllipse = GeomConvert::CurveToBSplineCurve(
    new Geom_TrimmedCurve(new Geom_Ellipse(aFrame, 3.0, 2.0), 0.3, 2.8), Convert_TgtThetaOver2);
  TColgp_Array1OfPnt      aPoles(1, 3);
  TColStd_Array1OfReal    aKnots(1, 2);
  TColStd_Array1OfInteger aMults(1, 2);
  aPoles(1) = gp_Pnt(2.5, 0, 0);
  aPoles(2) = gp_Pnt(2.5, 2.5, 0);
  aPoles(3) = gp_Pnt(0, 2.5, 0);
  aKnots(1) = 0.0;
  aKnots(2) = 1.0;
  aMults(1) = aMults(2) = 3;
  const Handle(Geom_BSplineCurve) aPolynomial = new Geom_BSplineCurve(aPoles, aKnots, aMults, 2);

  struct Case
  {
    const char*               name;
    Handle(Geom_BSplineCurve) curve;
    double                    u1, u2, tol;
    bool                      isCircle;
    double                    sweep;
    gp_Dir                    axis;
  };
  const gp_Dir aZ = aFrame.Direction();
  const Case   aCases[] = {
    {"an arc of 2.5", anArc, aF, aL, 1e-7, true, 2.5, aZ},
    {"a part of it", anArc, aU1, aU2, 1e-7, true, aPart, aZ},
    {"the arc reversed", aReversed, aReversed->FirstParameter(), aReversed->LastParameter(), 1e-7, true, 2.5,
     aZ.Reversed()},
    {"a whole turn", aTurn, aTurn->FirstParameter(), aTurn->LastParameter(), 1e-7, true, 2 * THE_PI, aZ},
    {"a pole moved 1e-4 off the circle", withPoleMoved(anArc, 4, gp_Vec(aZ) * 1e-4), aF, aL, 1e-7, false, 0, aZ},
    {"the same within 1e-3", withPoleMoved(anArc, 4, gp_Vec(aZ) * 1e-4), aF, aL, 1e-3, true, 2.5, aZ},
    {"an ellipse", anEllipse, anEllipse->FirstParameter(), anEllipse->LastParameter(), 1e-7, false, 0, aZ},
    {"a parabola, not rational", aPolynomial, 0.0, 1.0, 1e-7, false, 0, aZ},
    {"a range past the curve", anArc, aF, aL + 1.0, 1e-7, false, 0, aZ},
  };
  for (const Case& aCase : aCases)
  {
    double                    aSweep = -1.0;
    const Handle(Geom_Circle) aFound = GeomToIGES_GeomCurve::CircleOf(aCase.curve, aCase.u1, aCase.u2, aCase.tol, aSweep);
    ASSERT_EQ(!aFound.IsNull(), aCase.isCircle) << aCase.name;
    if (aFound.IsNull())
      continue;
    EXPECT_LT(aFound->Location().Distance(aFrame.Location()), 1e-12 + aCase.tol) << aCase.name;
    EXPECT_NEAR(aFound->Radius(), 2.5, 1e-12 + aCase.tol) << aCase.name;
    EXPECT_TRUE(aFound->Axis().Direction().IsEqual(aCase.axis, 1e-9 + aCase.tol)) << aCase.name;
    EXPECT_NEAR(aSweep, aCase.sweep, 1e-9 + aCase.tol) << aCase.name;
    // Its angles 0 and the sweep at the curve's ends, and written and read
    // back over them, every point of the curve on it.
    EXPECT_LT(aFound->Value(0.0).Distance(aCase.curve->Value(aCase.u1)), 1e-12 + aCase.tol) << aCase.name;
    EXPECT_LT(aFound->Value(aSweep).Distance(aCase.curve->Value(aCase.u2)), 1e-9 + aCase.tol) << aCase.name;
    const Handle(Geom_Curve) aRead = readCurve(write(aFound, 0.0, aSweep), nullptr);
    ASSERT_FALSE(aRead.IsNull()) << aCase.name;
    EXPECT_LT(GeomToIGESTest::farthest(aCase.curve, aCase.u1, aCase.u2, aRead), 1e-9 + aCase.tol) << aCase.name;
    EXPECT_LT(aRead->Value(aRead->FirstParameter()).Distance(aCase.curve->Value(aCase.u1)), 1e-9 + aCase.tol)
      << aCase.name;
    EXPECT_LT(aRead->Value(aRead->LastParameter()).Distance(aCase.curve->Value(aCase.u2)), 1e-9 + aCase.tol)
      << aCase.name;
  }
  // Nothing for an empty range or a null curve.
  double aSweep = 0.0;
  EXPECT_TRUE(GeomToIGES_GeomCurve::CircleOf(anArc, aF, aF, 1e-7, aSweep).IsNull());
  EXPECT_TRUE(GeomToIGES_GeomCurve::CircleOf(nullptr, 0.0, 1.0, 1e-7, aSweep).IsNull());
}
