// Surfaces written as IGES entities: B-spline and solid surfaces read back
// by the reader's surface tool, surfaces of revolution rebuilt in the test
// from their axis, generatrix and angles, and the other entities checked
// against the equations of their surfaces.
#include "GeomToIGES_TestTools.hxx"

#include <GeomToIGES_GeomSurface.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <Geom_Line.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <IGESData.hxx>
#include <IGESGeom_BSplineSurface.hxx>
#include <IGESGeom_Line.hxx>
#include <IGESGeom_OffsetSurface.hxx>
#include <IGESGeom_Plane.hxx>
#include <IGESGeom_SurfaceOfRevolution.hxx>
#include <IGESGeom_TabulatedCylinder.hxx>
#include <IGESSolid_ConicalSurface.hxx>
#include <IGESSolid_CylindricalSurface.hxx>
#include <IGESSolid_PlaneSurface.hxx>
#include <IGESSolid_ToroidalSurface.hxx>
#include <Interface_Static.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColStd_Array2OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <gp_GTrsf.hxx>
#include <gp_Trsf.hxx>

#include <gtest/gtest.h>

#include <cmath>

using GeomToIGESTest::farthest;
using GeomToIGESTest::model;
using GeomToIGESTest::readCurve;
using GeomToIGESTest::readSurface;

namespace
{
const double THE_PI = 3.14159265358979323846;

gp_Ax3 tiltedFrame()
{
  return gp_Ax3(gp_Pnt(3, -2, 5), gp_Dir(1, 2, 2), gp_Dir(2, -1, 0));
}

// A bicubic-by-quadratic patch, rational when asked; periodic in U (period
// 1, four spans) when asked.
Handle(Geom_BSplineSurface) patch(const bool theRational, const bool thePeriodicU = false)
{
  const int               aNU = thePeriodicU ? 4 : 5, aNV = 3;
  TColgp_Array2OfPnt      aPoles(1, aNU, 1, aNV);
  TColStd_Array2OfReal    aWeights(1, aNU, 1, aNV);
  for (int i = 1; i <= aNU; ++i)
    for (int j = 1; j <= aNV; ++j)
    {
      const double anAngle = 2 * THE_PI * (i - 1) / aNU;
      aPoles(i, j)         = thePeriodicU ? gp_Pnt((4 + j) * std::cos(anAngle), (4 + j) * std::sin(anAngle), j * j)
                                          : gp_Pnt(i * 2.0, j * 3.0, (i * j) % 3 - 1.0);
      aWeights(i, j)       = theRational ? 1.0 + 0.25 * ((i + j) % 3) : 1.0;
    }
  TColStd_Array1OfReal    aUKnots(1, thePeriodicU ? 5 : 3), aVKnots(1, 2);
  TColStd_Array1OfInteger aUMults(1, aUKnots.Length()), aVMults(1, 2);
  if (thePeriodicU)
    for (int i = 1; i <= 5; ++i)
    {
      aUKnots(i) = (i - 1) * 0.25;
      aUMults(i) = 1;
    }
  else
  {
    aUKnots(1) = 0;
    aUKnots(2) = 0.4;
    aUKnots(3) = 1;
    aUMults(1) = aUMults(3) = 4;
    aUMults(2)              = 1;
  }
  aVKnots(1) = 0;
  aVKnots(2) = 2;
  aVMults(1) = aVMults(2) = 3;
  return new Geom_BSplineSurface(aPoles, aWeights, aUKnots, aVKnots, aUMults, aVMults, 3, 2, thePeriodicU, false);
}

// The point of a written surface of revolution at angle theAngle and
// generatrix point theP (file units), placed by the entity's matrix.
gp_Pnt revolved(const Handle(IGESGeom_SurfaceOfRevolution)& theSurface, const gp_Pnt& theP, const double theAngle)
{
  const Handle(IGESGeom_Line)& anAxis = theSurface->AxisOfRevolution();
  gp_Trsf                      aTurn;
  aTurn.SetRotation(gp_Ax1(anAxis->StartPoint(), gp_Vec(anAxis->StartPoint(), anAxis->EndPoint())), theAngle);
  gp_XYZ aXYZ = theP.Transformed(aTurn).XYZ();
  theSurface->Location().Transforms(aXYZ);
  return gp_Pnt(aXYZ);
}

struct Fixture : public ::testing::Test
{
  static void SetUpTestSuite() { IGESData::Init(); }
};
using GeomToIGES_GeomSurface_Test = Fixture;
} // namespace

TEST_F(GeomToIGES_GeomSurface_Test, BSplineSurfacesReadBackOverTheirRange)
{
  const Handle(IGESData_IGESModel) anInch = model(1);
  const struct
  {
    const char*                 name;
    Handle(Geom_BSplineSurface) surface;
    double                      u1, u2, v1, v2; // asked
    double                      e1, e2;         // U range expected
    bool                        periodicU;
  } aCases[] = {
    {"polynomial", patch(false), 0.0, 1.0, 0.0, 2.0, 0.0, 1.0, false},
    {"wider than its bounds", patch(false), -3.0, 4.0, -1.0, 5.0, 0.0, 1.0, false},
    {"rational", patch(true), 0.0, 1.0, 0.0, 2.0, 0.0, 1.0, false},
    {"periodic, one period", patch(false, true), 0.0, 1.0, 0.0, 2.0, 0.0, 1.0, true},
    {"periodic, across the seam", patch(false, true), 0.5, 1.3, 0.0, 2.0, 0.5, 1.3, false},
    {"periodic, a period later", patch(false, true), 1.5, 2.3, 0.0, 2.0, 0.5, 1.3, false},
  };
  for (const auto& aCase : aCases)
  {
    GeomToIGES_GeomSurface aTool;
    aTool.SetModel(anInch);
    Handle(IGESGeom_BSplineSurface) anEntity = Handle(IGESGeom_BSplineSurface)::DownCast(
      aTool.TransferSurface(aCase.surface, aCase.u1, aCase.u2, aCase.v1, aCase.v2));
    ASSERT_FALSE(anEntity.IsNull()) << aCase.name;
    EXPECT_DOUBLE_EQ(aTool.Length(), 1.0);
    EXPECT_NEAR(anEntity->UMin(), aCase.e1, 1e-12) << aCase.name;
    EXPECT_NEAR(anEntity->UMax(), aCase.e2, 1e-12) << aCase.name;
    EXPECT_NEAR(anEntity->VMin(), 0.0, 1e-12) << aCase.name;
    EXPECT_NEAR(anEntity->VMax(), 2.0, 1e-12) << aCase.name;
    EXPECT_EQ(anEntity->IsPeriodicU(), aCase.periodicU) << aCase.name;
    EXPECT_EQ(anEntity->IsPolynomial(Standard_True), !aCase.surface->IsURational() && !aCase.surface->IsVRational());
    const Handle(Geom_Surface) aRead = readSurface(anEntity, anInch);
    ASSERT_FALSE(aRead.IsNull()) << aCase.name;
    // Same parameters, same points, in millimetres again.
    for (int i = 0; i <= 8; ++i)
      for (int j = 0; j <= 4; ++j)
      {
        const double u = aCase.e1 + (aCase.e2 - aCase.e1) * i / 8.0, v = 2.0 * j / 4.0;
        EXPECT_LT(aRead->Value(u, v).Distance(aCase.surface->Value(u, v)), 1e-9 * 10) << aCase.name << " " << u;
      }
  }
}

TEST_F(GeomToIGES_GeomSurface_Test, SurfacesOfRevolutionRebuiltFromTheirParts)
{
  // Written with the unit 2: the rebuilt points, doubled, lie on the
  // surface, and the corners of the written patch are the surface's.
  const struct
  {
    const char*          name;
    Handle(Geom_Surface) surface;
    double               u1, u2, v1, v2, length;
    bool                 matrix;
  } aCases[] = {
    {"cylinder", new Geom_CylindricalSurface(tiltedFrame(), 3.0), 0.5, 2.0, 0.0, 10.0, 10.0, true},
    {"standard cylinder", new Geom_CylindricalSurface(gp_Ax3(), 3.0), 0.0, 2 * THE_PI, -1.0, 4.0, 5.0, false},
    {"cone", new Geom_ConicalSurface(tiltedFrame(), 0.3, 2.0), 1.0, 4.0, -1.0, 3.0, 4.0, true},
    {"sphere", new Geom_SphericalSurface(tiltedFrame(), 4.0), 0.0, 3.0, -1.0, 1.2, 1.0, true},
    {"torus", new Geom_ToroidalSurface(tiltedFrame(), 6.0, 1.5), 0.2, 5.0, 0.5, 4.0, 1.0, true},
  };
  for (const auto& aCase : aCases)
  {
    GeomToIGES_GeomSurface aTool;
    aTool.SetUnit(2.0);
    Handle(IGESGeom_SurfaceOfRevolution) anEntity = Handle(IGESGeom_SurfaceOfRevolution)::DownCast(
      aTool.TransferSurface(aCase.surface, aCase.u1, aCase.u2, aCase.v1, aCase.v2));
    ASSERT_FALSE(anEntity.IsNull()) << aCase.name;
    EXPECT_NEAR(aTool.Length(), aCase.length, 1e-12) << aCase.name;
    EXPECT_EQ(anEntity->HasTransf(), aCase.matrix) << aCase.name;
    EXPECT_NEAR(anEntity->StartAngle(), 2 * THE_PI - aCase.u2, 1e-15);
    EXPECT_NEAR(anEntity->EndAngle(), 2 * THE_PI - aCase.u1, 1e-15);

    const Handle(Geom_Curve) aGeneratrix = readCurve(anEntity->Generatrix(), nullptr);
    ASSERT_FALSE(aGeneratrix.IsNull()) << aCase.name;
    const double aF = aGeneratrix->FirstParameter(), aL = aGeneratrix->LastParameter();
    auto         aPoint = [&](const double theAngle, const double theT) {
      return gp_Pnt(revolved(anEntity, aGeneratrix->Value(theT), theAngle).XYZ() * 2.0);
    };
    EXPECT_LT(aPoint(anEntity->EndAngle(), aF).Distance(aCase.surface->Value(aCase.u1, aCase.v1)), 1e-9)
      << aCase.name;
    EXPECT_LT(aPoint(anEntity->StartAngle(), aL).Distance(aCase.surface->Value(aCase.u2, aCase.v2)), 1e-9)
      << aCase.name;
    for (int i = 0; i <= 6; ++i)
      for (int j = 0; j <= 6; ++j)
      {
        const gp_Pnt aP = aPoint(anEntity->StartAngle() + (anEntity->EndAngle() - anEntity->StartAngle()) * i / 6.0,
                                 aF + (aL - aF) * j / 6.0);
        GeomAPI_ProjectPointOnSurf aProj(aP, aCase.surface);
        ASSERT_GT(aProj.NbPoints(), 0) << aCase.name;
        EXPECT_LT(aProj.LowerDistance(), 1e-9) << aCase.name;
      }
  }

  // A surface of revolution of a line: axis and generatrix in model
  // coordinates, no matrix, the length of the generating segment.
  Handle(Geom_Line)                aLine = new Geom_Line(gp_Pnt(2, 0, 0), gp_Dir(0, 0.6, 0.8));
  Handle(Geom_SurfaceOfRevolution) aRevolution =
    new Geom_SurfaceOfRevolution(new Geom_TrimmedCurve(aLine, -5, 5), gp_Ax1(gp_Pnt(0, 0, 1), gp_Dir(0, 0, 1)));
  GeomToIGES_GeomSurface aTool;
  aTool.SetUnit(2.0);
  Handle(IGESGeom_SurfaceOfRevolution) anEntity =
    Handle(IGESGeom_SurfaceOfRevolution)::DownCast(aTool.TransferSurface(aRevolution, 0.0, 1.0, 1.0, 4.0));
  ASSERT_FALSE(anEntity.IsNull());
  EXPECT_FALSE(anEntity->HasTransf());
  EXPECT_DOUBLE_EQ(aTool.Length(), 3.0);
  EXPECT_TRUE(anEntity->AxisOfRevolution()->StartPoint().IsEqual(gp_Pnt(0, 0, 0.5), 1e-15));
  EXPECT_TRUE(anEntity->AxisOfRevolution()->EndPoint().IsEqual(gp_Pnt(0, 0, 0), 1e-15));
  const Handle(Geom_Curve) aGeneratrix = readCurve(anEntity->Generatrix(), nullptr);
  EXPECT_TRUE(aGeneratrix->Value(aGeneratrix->FirstParameter()).IsEqual(gp_Pnt(1, 0.3, 0.4), 1e-14));
  const gp_Pnt aCorner = revolved(anEntity, aGeneratrix->Value(aGeneratrix->LastParameter()), anEntity->StartAngle());
  EXPECT_LT(gp_Pnt(aCorner.XYZ() * 2.0).Distance(aRevolution->Value(1.0, 4.0)), 1e-12);

  // The revolution of an arc of a circle (radius 1 about (3, 0, 0), angles
  // 0 to 1) asked over a V range a little wider than the arc (a face's
  // curve bulging 1e-4 past it): the generatrix is written over the arc
  // alone, so that it starts at the angle 0 (read over [2 pi - 1e-4, ...]
  // it would lie a period off the face's curves).
  {
    Handle(Geom_Circle) aCircle = new Geom_Circle(gp_Ax2(gp_Pnt(3, 0, 0), gp_Dir(0, -1, 0), gp_Dir(1, 0, 0)), 1.0);
    Handle(Geom_SurfaceOfRevolution) anArcRevolution =
      new Geom_SurfaceOfRevolution(new Geom_TrimmedCurve(aCircle, 0.0, 1.0), gp_Ax1(gp::Origin(), gp::DZ()));
    GeomToIGES_GeomSurface               anArcTool;
    Handle(IGESGeom_SurfaceOfRevolution) anArcEntity = Handle(IGESGeom_SurfaceOfRevolution)::DownCast(
      anArcTool.TransferSurface(anArcRevolution, 0.0, 1.0, -1.0e-4, 1.0 + 1.0e-4));
    ASSERT_FALSE(anArcEntity.IsNull());
    const Handle(Geom_Curve) anArc = readCurve(anArcEntity->Generatrix(), nullptr);
    ASSERT_FALSE(anArc.IsNull());
    EXPECT_TRUE(anArc->Value(anArc->FirstParameter()).IsEqual(gp_Pnt(4, 0, 0), 1e-12));
    EXPECT_TRUE(anArc->Value(anArc->LastParameter()).IsEqual(aCircle->Value(1.0), 1e-12));
  }

  // A sphere of radius 2 whose face's curve bulges 1e-4 past a pole (V
  // asked over [-pi / 2 - 1e-4, pi / 2 + 1e-4], and over [0.3, pi / 2 +
  // 1e-4]): its meridian, not periodic, is written within [-pi / 2, pi / 2],
  // ending at the poles (0, 0, -2) and (0, 0, 2); a range within it is
  // kept (its ends at the angles -0.4 and 0.5 in the meridian's plane
  // y = 0).
  for (const auto& aRange : {std::make_pair(-0.5 * M_PI - 1.0e-4, 0.5 * M_PI + 1.0e-4),
                             std::make_pair(0.3, 0.5 * M_PI + 1.0e-4), std::make_pair(-0.4, 0.5)})
  {
    SCOPED_TRACE(aRange.first);
    GeomToIGES_GeomSurface               aSphereTool;
    Handle(IGESGeom_SurfaceOfRevolution) aSphereEntity = Handle(IGESGeom_SurfaceOfRevolution)::DownCast(
      aSphereTool.TransferSurface(Handle(Geom_Surface)(new Geom_SphericalSurface(gp_Ax3(), 2.0)), 0.0, 2.0 * M_PI,
                                  aRange.first, aRange.second));
    ASSERT_FALSE(aSphereEntity.IsNull());
    const Handle(Geom_Curve) aMeridian = readCurve(aSphereEntity->Generatrix(), nullptr);
    ASSERT_FALSE(aMeridian.IsNull());
    const auto atAngle = [](const double a) { return gp_Pnt(2.0 * std::cos(a), 0.0, 2.0 * std::sin(a)); };
    const double aFrom = std::max(aRange.first, -0.5 * M_PI), aTo = std::min(aRange.second, 0.5 * M_PI);
    EXPECT_TRUE(aMeridian->Value(aMeridian->FirstParameter()).IsEqual(atAngle(aFrom), 1e-12));
    EXPECT_TRUE(aMeridian->Value(aMeridian->LastParameter()).IsEqual(atAngle(aTo), 1e-12));
    EXPECT_NEAR(aMeridian->LastParameter() - aMeridian->FirstParameter(), aTo - aFrom, 1e-12);
  }

  // An infinite cylinder: the generatrix from -2e100 to 2e100.
  Handle(IGESGeom_SurfaceOfRevolution) anInfinite = Handle(IGESGeom_SurfaceOfRevolution)::DownCast(
    aTool.TransferSurface(Handle(Geom_Surface)(new Geom_CylindricalSurface(gp_Ax3(), 1.0)), 0, 1, -1e300, 1e300));
  Handle(IGESGeom_Line) aGenLine = Handle(IGESGeom_Line)::DownCast(anInfinite->Generatrix());
  ASSERT_FALSE(aGenLine.IsNull());
  EXPECT_DOUBLE_EQ(aGenLine->StartPoint().Z(), -1e100);
  EXPECT_DOUBLE_EQ(aGenLine->EndPoint().Z(), 1e100);
}

TEST_F(GeomToIGES_GeomSurface_Test, PlanesExtrusionsAndOffsets)
{
  // Plane through (3, -2, 5) of normal (1, 2, 2) / 3: x + 2y + 2z = 9, in
  // file units 4.5 with the unit 2.
  Handle(Geom_Plane)     aPlane = new Geom_Plane(tiltedFrame());
  GeomToIGES_GeomSurface aTool;
  aTool.SetUnit(2.0);
  Handle(IGESGeom_Plane) anEquation = Handle(IGESGeom_Plane)::DownCast(aTool.TransferSurface(aPlane, 0, 1, 0, 1));
  ASSERT_FALSE(anEquation.IsNull());
  EXPECT_EQ(anEquation->FormNumber(), 0);
  double A, B, C, D;
  anEquation->Equation(A, B, C, D);
  EXPECT_NEAR(A, 1.0 / 3.0, 1e-15);
  EXPECT_NEAR(B, 2.0 / 3.0, 1e-15);
  EXPECT_NEAR(C, 2.0 / 3.0, 1e-15);
  EXPECT_NEAR(D, 9.0 / 3.0 / 2.0, 1e-14);

  // As a B-spline: the corners of the rectangle asked, infinite bounds
  // stopped at 2e100.
  ASSERT_TRUE(Interface_Static::SetIVal("write.iges.plane.mode", 1));
  Handle(IGESGeom_BSplineSurface) aPatch =
    Handle(IGESGeom_BSplineSurface)::DownCast(aTool.TransferSurface(aPlane, -1, 2, 3, 5));
  ASSERT_FALSE(aPatch.IsNull());
  EXPECT_TRUE(aPatch->Pole(0, 1).IsEqual(gp_Pnt(aPlane->Value(-1, 5).XYZ() / 2.0), 1e-14));
  EXPECT_TRUE(aPatch->Pole(1, 0).IsEqual(gp_Pnt(aPlane->Value(2, 3).XYZ() / 2.0), 1e-14));
  EXPECT_DOUBLE_EQ(aPatch->KnotU(-1), -1.0);
  EXPECT_DOUBLE_EQ(aPatch->KnotV(2), 5.0);
  Handle(IGESGeom_BSplineSurface) anUnbounded =
    Handle(IGESGeom_BSplineSurface)::DownCast(aTool.TransferSurface(aPlane, -1e300, 1e300, -1e300, 1e300));
  EXPECT_DOUBLE_EQ(anUnbounded->UMin(), -2e100);
  EXPECT_DOUBLE_EQ(anUnbounded->VMax(), 2e100);
  EXPECT_TRUE(std::isfinite(anUnbounded->Pole(1, 1).X()));
  Interface_Static::SetIVal("write.iges.plane.mode", 0);

  // Extrusion of a circle along Z, asked for a part of its U range and V
  // from 1 to 3: the whole circle lifted to V = 1, the end point at V = 3.
  Handle(Geom_Circle) aCircle = new Geom_Circle(gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), 2.0);
  Handle(Geom_SurfaceOfLinearExtrusion) anExtrusion = new Geom_SurfaceOfLinearExtrusion(aCircle, gp_Dir(0, 0, 1));
  Handle(IGESGeom_TabulatedCylinder) aTabulated =
    Handle(IGESGeom_TabulatedCylinder)::DownCast(aTool.TransferSurface(anExtrusion, 0.5, 1.0, 1.0, 3.0));
  ASSERT_FALSE(aTabulated.IsNull());
  EXPECT_TRUE(aTabulated->EndPoint().IsEqual(gp_Pnt(1, 0, 1.5), 1e-14));
  const Handle(Geom_Curve) aDirectrix = readCurve(aTabulated->Directrix(), nullptr);
  EXPECT_TRUE(aDirectrix->Value(aDirectrix->FirstParameter()).IsEqual(gp_Pnt(1, 0, 0.5), 1e-14));
  EXPECT_NEAR(aDirectrix->LastParameter() - aDirectrix->FirstParameter(), 2 * THE_PI, 1e-12);

  // Extrusion of an unbounded line: the directrix spans the asked U bounds,
  // not the conventional infinity.
  Handle(Geom_SurfaceOfLinearExtrusion) aStrip =
    new Geom_SurfaceOfLinearExtrusion(new Geom_Line(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0)), gp_Dir(0, 0, 1));
  Handle(IGESGeom_TabulatedCylinder) aStripEntity =
    Handle(IGESGeom_TabulatedCylinder)::DownCast(aTool.TransferSurface(aStrip, -2.0, 6.0, 0.0, 4.0));
  Handle(IGESGeom_Line) aStripLine = Handle(IGESGeom_Line)::DownCast(aStripEntity->Directrix());
  ASSERT_FALSE(aStripLine.IsNull());
  EXPECT_TRUE(aStripLine->StartPoint().IsEqual(gp_Pnt(-1, 0, 0), 1e-15));
  EXPECT_TRUE(aStripLine->EndPoint().IsEqual(gp_Pnt(3, 0, 0), 1e-15));
  EXPECT_TRUE(aStripEntity->EndPoint().IsEqual(gp_Pnt(-1, 0, 2), 1e-15));

  // Offset of a plane: the basis entity, the distance and the normal in
  // file units.
  Handle(Geom_OffsetSurface)     anOffset = new Geom_OffsetSurface(aPlane, 3.0);
  Handle(IGESGeom_OffsetSurface) anOffsetEntity =
    Handle(IGESGeom_OffsetSurface)::DownCast(aTool.TransferSurface(anOffset, 0, 1, 0, 1));
  ASSERT_FALSE(anOffsetEntity.IsNull());
  EXPECT_DOUBLE_EQ(anOffsetEntity->Distance(), 1.5);
  EXPECT_TRUE(anOffsetEntity->OffsetIndicator().XYZ().IsEqual(gp_XYZ(1, 2, 2) / 6.0, 1e-15));
  EXPECT_EQ(anOffsetEntity->Surface()->TypeNumber(), 108);
  // Offset of a cone whose apex lies at the middle of its bounds (u = pi,
  // v = 0): no normal there, the zero indicator, as a reader takes a missing
  // one, and the entity all the same.
  Handle(Geom_OffsetSurface) anApexOffset =
    new Geom_OffsetSurface(new Geom_ConicalSurface(gp_Ax3(), THE_PI / 6.0, 0.0), 1.0);
  Handle(IGESGeom_OffsetSurface) anApexEntity =
    Handle(IGESGeom_OffsetSurface)::DownCast(aTool.TransferSurface(anApexOffset, 0, 2 * THE_PI, -1, 1));
  ASSERT_FALSE(anApexEntity.IsNull());
  EXPECT_TRUE(anApexEntity->OffsetIndicator().XYZ().IsEqual(gp_XYZ(0, 0, 0), 0.0));
  EXPECT_DOUBLE_EQ(anApexEntity->Distance(), 0.5);

  // Null surfaces: nothing, the length 1 after a leaf.
  aTool.TransferSurface(Handle(Geom_Surface)(new Geom_CylindricalSurface(gp_Ax3(), 1.0)), 0, 1, 0, 7);
  EXPECT_DOUBLE_EQ(aTool.Length(), 7.0);
  EXPECT_TRUE(aTool.TransferSurface(Handle(Geom_Surface)(), 0, 1, 0, 1).IsNull());
  EXPECT_DOUBLE_EQ(aTool.Length(), 7.0);
  EXPECT_TRUE(aTool.TransferSurface(Handle(Geom_CylindricalSurface)(), 0, 1, 0, 1).IsNull());
  EXPECT_DOUBLE_EQ(aTool.Length(), 1.0);
}

TEST_F(GeomToIGES_GeomSurface_Test, SolidSurfacesInBRepMode)
{
  const Handle(IGESData_IGESModel) anInch = model(1);
  GeomToIGES_GeomSurface           aTool;
  aTool.SetModel(anInch);
  aTool.SetBRepMode(Standard_True);

  // A plane is always a plane surface in BRep mode; a cylinder needs the
  // analytic mode as well.
  Handle(Geom_Plane) aPlane = new Geom_Plane(gp_Ax3(gp_Pnt(254, 0, 0), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0)));
  Handle(IGESSolid_PlaneSurface) aPlaneSurface =
    Handle(IGESSolid_PlaneSurface)::DownCast(aTool.TransferSurface(Handle(Geom_Surface)(aPlane), 0, 1, 0, 1));
  ASSERT_FALSE(aPlaneSurface.IsNull());
  EXPECT_EQ(aPlaneSurface->FormNumber(), 1);
  EXPECT_TRUE(aPlaneSurface->LocationPoint()->Value().IsEqual(gp_Pnt(10, 0, 0), 1e-14));
  EXPECT_TRUE(aPlaneSurface->Normal()->Value().XYZ().IsEqual(gp_XYZ(0, 0, 1), 0.0));
  EXPECT_TRUE(aPlaneSurface->ReferenceDir()->Value().XYZ().IsEqual(gp_XYZ(1, 0, 0), 0.0));
  Handle(Geom_CylindricalSurface) aCylinder = new Geom_CylindricalSurface(tiltedFrame(), 5.0);
  EXPECT_EQ(aTool.TransferSurface(Handle(Geom_Surface)(aCylinder), 0, 1, 0, 1)->TypeNumber(), 120);
  aTool.SetAnalyticMode(Standard_True);

  // Read back (in millimetres) to the same surfaces; a cone of negative
  // semi-angle is written from the other side of its apex.
  const struct
  {
    const char*          name;
    Handle(Geom_Surface) surface;
    int                  type;
  } aCases[] = {
    {"plane", aPlane, 190},
    {"cylinder", aCylinder, 192},
    {"cone", new Geom_ConicalSurface(tiltedFrame(), 0.5, 20.0), 194},
    {"cone, negative angle", new Geom_ConicalSurface(tiltedFrame(), -0.5, 20.0), 194},
    {"sphere", new Geom_SphericalSurface(tiltedFrame(), 30.0), 196},
    {"torus", new Geom_ToroidalSurface(tiltedFrame(), 60.0, 15.0), 198},
  };
  for (const auto& aCase : aCases)
  {
    const Handle(IGESData_IGESEntity) anEntity = aTool.TransferSurface(aCase.surface, 0, 1, 0, 1);
    ASSERT_FALSE(anEntity.IsNull()) << aCase.name;
    EXPECT_EQ(anEntity->TypeNumber(), aCase.type) << aCase.name;
    EXPECT_EQ(anEntity->FormNumber(), 1) << aCase.name;
    EXPECT_DOUBLE_EQ(aTool.Length(), 1.0);
    const Handle(Geom_Surface) aRead = readSurface(anEntity, anInch);
    ASSERT_FALSE(aRead.IsNull()) << aCase.name;
    EXPECT_LT(farthest(aCase.surface, 0.0, 2 * THE_PI, -1.0, 1.0, aRead), 1e-7) << aCase.name;
  }

  // Radii in file units, directions not; angles in degrees.
  Handle(IGESSolid_CylindricalSurface) aWritten =
    Handle(IGESSolid_CylindricalSurface)::DownCast(aTool.TransferSurface(Handle(Geom_Surface)(aCylinder), 0, 1, 0, 1));
  EXPECT_DOUBLE_EQ(aWritten->Radius(), 5.0 / 25.4);
  EXPECT_TRUE(aWritten->Axis()->Value().XYZ().IsEqual(gp_XYZ(1, 2, 2) / 3.0, 1e-15));
  Handle(Geom_ConicalSurface)      aNegative = new Geom_ConicalSurface(tiltedFrame(), -0.5, 25.4);
  Handle(IGESSolid_ConicalSurface) aCone =
    Handle(IGESSolid_ConicalSurface)::DownCast(aTool.TransferSurface(Handle(Geom_Surface)(aNegative), 0, 1, 0, 1));
  EXPECT_DOUBLE_EQ(aCone->SemiAngle(), 28.64788975654116);
  EXPECT_DOUBLE_EQ(aCone->Radius(), 1.0);
  // The apex lies 25.4 / tan 0.5 along the axis; the location is mirrored
  // through it, the reference direction turned.
  const gp_XYZ anApex = gp_XYZ(3, -2, 5) + gp_XYZ(1, 2, 2) / 3.0 * (25.4 / std::tan(0.5));
  EXPECT_TRUE(aCone->LocationPoint()->Value().XYZ().IsEqual((2 * anApex - gp_XYZ(3, -2, 5)) / 25.4, 1e-12));
  EXPECT_TRUE(aCone->ReferenceDir()->Value().XYZ().IsEqual(gp_XYZ(-2, 1, 0) / std::sqrt(5.0), 1e-15));
  Handle(IGESSolid_ToroidalSurface) aTorus = Handle(IGESSolid_ToroidalSurface)::DownCast(
    aTool.TransferSurface(Handle(Geom_Surface)(new Geom_ToroidalSurface(tiltedFrame(), 50.8, 25.4)), 0, 1, 0, 1));
  EXPECT_DOUBLE_EQ(aTorus->MajorRadius(), 2.0);
  EXPECT_DOUBLE_EQ(aTorus->MinorRadius(), 1.0);
  EXPECT_TRUE(aTorus->Center()->Value().XYZ().IsEqual(gp_XYZ(3, -2, 5) / 25.4, 1e-15));
}
