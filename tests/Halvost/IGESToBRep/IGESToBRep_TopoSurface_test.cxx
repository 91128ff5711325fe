// Surfaces into faces: basic surfaces placed by their matrices, offsets,
// ruled, revolved and extruded surfaces, planes and perforated planes, and
// the parameter frame of a surface translated once and asked again.
#include "IGESToBRep_TestTools.hxx"

#include <BRepGProp.hxx>
#include <BRep_Tool.hxx>
#include <GProp_GProps.hxx>
#include <Geom2d_Curve.hxx>
#include <Geom_OffsetSurface.hxx>
#include <IGESBasic_SingleParent.hxx>
#include <IGESData.hxx>
#include <IGESGeom_Direction.hxx>
#include <IGESGeom_OffsetSurface.hxx>
#include <IGESGeom_Plane.hxx>
#include <IGESGeom_RuledSurface.hxx>
#include <IGESGeom_SurfaceOfRevolution.hxx>
#include <IGESGeom_TabulatedCylinder.hxx>
#include <IGESGeom_CurveOnSurface.hxx>
#include <IGESGeom_TrimmedSurface.hxx>
#include <IGESSolid_CylindricalSurface.hxx>
#include <IGESSolid_PlaneSurface.hxx>
#include <IGESToBRep_TopoSurface.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Vertex.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace IGESToBRepTest;

namespace
{
const double THE_PI = 3.14159265358979323846;

struct Fixture : public ::testing::Test
{
  static void SetUpTestSuite() { IGESData::Init(); }
};
using IGESToBRep_TopoSurface_Test = Fixture;

double area(const TopoDS_Shape& theShape)
{
  GProp_GProps aProps;
  BRepGProp::SurfaceProperties(theShape, aProps);
  return aProps.Mass();
}

Handle(IGESGeom_Direction) direction(const gp_XYZ& theD)
{
  Handle(IGESGeom_Direction) aDir = new IGESGeom_Direction;
  aDir->Init(theD);
  return aDir;
}

// The plane z = 0 as a solid plane surface (190).
Handle(IGESSolid_PlaneSurface) planeZ0()
{
  Handle(IGESSolid_PlaneSurface) aPlane = new IGESSolid_PlaneSurface;
  aPlane->Init(point(gp_XYZ(0, 0, 0)), direction(gp_XYZ(0, 0, 1)), nullptr);
  return aPlane;
}

Handle(IGESGeom_OffsetSurface) offset(const Handle(IGESData_IGESEntity)& theBasis, const double theDistance)
{
  Handle(IGESGeom_OffsetSurface) anOffset = new IGESGeom_OffsetSurface;
  anOffset->Init(gp_XYZ(0, 0, 1), theDistance, theBasis);
  return anOffset;
}

// The height of the face's surface over the XY plane at the parameters (0, 0).
double height(const TopoDS_Shape& theFace)
{
  return BRep_Tool::Surface(TopoDS::Face(theFace))->Value(0.0, 0.0).Z();
}

Handle(IGESGeom_Plane) boundedPlane(const double theRadius, const bool theIsHole)
{
  Handle(IGESGeom_Plane) aPlane = new IGESGeom_Plane;
  aPlane->Init(0, 0, 1, 0, arc(gp_XY(0, 0), gp_XY(theRadius, 0), gp_XY(theRadius, 0)), gp_XYZ(0, 0, 0), 0.0);
  if (theIsHole)
    aPlane->SetFormNumber(-1);
  return aPlane;
}
} // namespace

TEST_F(IGESToBRep_TopoSurface_Test, SecondFrameOfASharedSweptSurfaceEqualsTheFirst)
{
  // A tabulated cylinder of a unit line extruded to height 10, and a
  // surface of revolution of a line of length 2: the IGES point (0.5, 0.5)
  // lies at V = 5 on the first, the U factor of the second is 1 / 2, at
  // every request of their frames.
  Handle(IGESGeom_TabulatedCylinder) aTab = new IGESGeom_TabulatedCylinder;
  aTab->Init(line(gp_XYZ(0, 0, 0), gp_XYZ(1, 0, 0)), gp_XYZ(0, 0, 10));
  Handle(IGESGeom_SurfaceOfRevolution) aRev = new IGESGeom_SurfaceOfRevolution;
  aRev->Init(line(gp_XYZ(0, 0, 0), gp_XYZ(0, 0, 1)), line(gp_XYZ(1, 0, 0), gp_XYZ(1, 0, 2)), 0.0, 2.0 * THE_PI);

  IGESToBRep_TopoSurface aTool;
  for (int aCall = 1; aCall <= 2; ++aCall)
  {
    gp_Trsf2d    aTrans;
    double       aUFact = 0.0;
    TopoDS_Shape aFace  = aTool.ParamSurface(aTab, aTrans, aUFact);
    ASSERT_FALSE(aFace.IsNull());
    EXPECT_NEAR(gp_Pnt2d(0.5, 0.5).Transformed(aTrans).Y(), 5.0, 1e-9) << "call " << aCall;

    aTrans = gp_Trsf2d();
    aFace  = aTool.ParamSurface(aRev, aTrans, aUFact);
    ASSERT_FALSE(aFace.IsNull());
    EXPECT_NEAR(aUFact, 0.5, 1e-12) << "call " << aCall;
  }
  // The revolved face is the full cylinder of radius 1 and height 2.
  EXPECT_NEAR(area(aTool.TransferTopoSurface(aRev)), 4.0 * THE_PI, 1e-3);
}

TEST_F(IGESToBRep_TopoSurface_Test, OffsetsOfOneOffsetAddTheirDistancesApart)
{
  // B = 5 over z = 0; A = 1 and C = 2 over B: A at 6, C at 7, B stays at 5.
  const Handle(IGESGeom_OffsetSurface) aB = offset(planeZ0(), 5.0);
  const Handle(IGESGeom_OffsetSurface) aA = offset(aB, 1.0);
  const Handle(IGESGeom_OffsetSurface) aC = offset(aB, 2.0);
  IGESToBRep_TopoSurface               aTool;
  const TopoDS_Shape                   aFaceA = aTool.TransferTopoSurface(aA);
  const TopoDS_Shape                   aFaceC = aTool.TransferTopoSurface(aC);
  ASSERT_FALSE(aFaceA.IsNull());
  ASSERT_FALSE(aFaceC.IsNull());
  EXPECT_NEAR(height(aFaceA), 6.0, 1e-12);
  EXPECT_NEAR(height(aFaceC), 7.0, 1e-12);
  EXPECT_NEAR(height(aTool.TransferTopoSurface(aB)), 5.0, 1e-12);
  // One offset surface carries both distances.
  EXPECT_FALSE(Handle(Geom_OffsetSurface)::DownCast(BRep_Tool::Surface(TopoDS::Face(aFaceA)))
                 ->BasisSurface()
                 ->IsKind(STANDARD_TYPE(Geom_OffsetSurface)));
}

TEST_F(IGESToBRep_TopoSurface_Test, BasicSurfaceIsPlacedByItsMatrixInModelUnits)
{
  // Inch file: the translation (1, 0, 0) moves the face by 25.4 mm and
  // leaves its surface at the origin; a shear is refused with "IGES_1035".
  struct Case
  {
    std::array<double, 12> myRows;
    double                 myX;
    bool                   myRefused;
  };
  for (const Case& aCase : {Case{{1, 0, 0, 1, 0, 1, 0, 0, 0, 0, 1, 0}, 25.4, false},
                            Case{{1, 0.5, 0, 1, 0, 1, 0, 0, 0, 0, 1, 0}, 0.0, true}})
  {
    const Handle(IGESSolid_PlaneSurface) aPlane = planeZ0();
    aPlane->InitTransf(matrix(aCase.myRows));
    IGESToBRep_TopoSurface aTool;
    aTool.SetModel(inchModel());
    const TopoDS_Shape aFace = aTool.TransferTopoSurface(aPlane);
    ASSERT_FALSE(aFace.IsNull());
    EXPECT_NEAR(aFace.Location().Transformation().TranslationPart().X(), aCase.myX, 1e-9);
    TopLoc_Location aLoc;
    EXPECT_NEAR(BRep_Tool::Surface(TopoDS::Face(aFace), aLoc)->Value(0, 0).Distance(gp_Pnt(0, 0, 0)), 0.0, 1e-12);
    EXPECT_EQ(has(keys(aTool, aPlane, false), "IGES_1035"), aCase.myRefused);
    // The same entity again: the bound face, nothing recorded anew.
    const auto aWarnings = keys(aTool, aPlane, false).size();
    EXPECT_TRUE(aTool.TransferTopoSurface(aPlane).IsEqual(aFace));
    EXPECT_EQ(keys(aTool, aPlane, false).size(), aWarnings);
  }
}

TEST_F(IGESToBRep_TopoSurface_Test, PerforatedPlaneKeepsItsHoleOnItsFace)
{
  // Parent circle of radius 5 and hole circle of radius 1, both planes
  // moved by (10, 0, 0): area 24 pi, and the hole's vertex at (11, 0, 0).
  const Handle(IGESGeom_Plane) aParent = boundedPlane(5.0, false);
  const Handle(IGESGeom_Plane) aHole   = boundedPlane(1.0, true);
  aParent->InitTransf(matrix({1, 0, 0, 10, 0, 1, 0, 0, 0, 0, 1, 0}));
  aHole->InitTransf(matrix({1, 0, 0, 10, 0, 1, 0, 0, 0, 0, 1, 0}));
  Handle(IGESBasic_SingleParent) aPerforated = new IGESBasic_SingleParent;
  aPerforated->Init(1, aParent, entities({aHole, point(gp_XYZ(0, 0, 0))}));

  IGESToBRep_TopoSurface aTool;
  const TopoDS_Shape     aFace = aTool.TransferTopoSurface(aPerforated);
  ASSERT_FALSE(aFace.IsNull());
  ASSERT_EQ(aFace.ShapeType(), TopAbs_FACE);
  EXPECT_NEAR(area(aFace), 24.0 * THE_PI, 1e-2);
  // The point child is skipped with its position.
  EXPECT_TRUE(has(keys(aTool, aPerforated, false), "IGES_1285"));

  int aNbWires = 0;
  for (TopoDS_Iterator aWires(aFace); aWires.More(); aWires.Next(), ++aNbWires)
  {
    const TopoDS_Vertex aV = TopoDS::Vertex(TopExp_Explorer(aWires.Value(), TopAbs_VERTEX).Current());
    const gp_Pnt        aP = BRep_Tool::Pnt(aV);
    EXPECT_TRUE(aP.Distance(gp_Pnt(15, 0, 0)) < 1e-6 || aP.Distance(gp_Pnt(11, 0, 0)) < 1e-6)
      << aP.X() << " " << aP.Y() << " " << aP.Z();
  }
  EXPECT_EQ(aNbWires, 2);
}

TEST_F(IGESToBRep_TopoSurface_Test, PlaneBoundaryIsOrientedByItsRole)
{
  // A clockwise circle of radius 2: area 4 pi on an outer plane; the plane
  // without boundary is an unbounded face on z = 25.4 in an inch file.
  Handle(IGESGeom_Plane) aPlane = new IGESGeom_Plane;
  aPlane->Init(0, 0, 1, 0, arc(gp_XY(0, 0), gp_XY(2, 0), gp_XY(2, 0)), gp_XYZ(0, 0, 0), 0.0);
  Handle(IGESGeom_CircularArc) aCW = arc(gp_XY(0, 0), gp_XY(2, 0), gp_XY(2, 0));
  aCW->InitTransf(matrix({1, 0, 0, 0, 0, -1, 0, 0, 0, 0, -1, 0}));
  Handle(IGESGeom_Plane) aClockwise = new IGESGeom_Plane;
  aClockwise->Init(0, 0, 1, 0, aCW, gp_XYZ(0, 0, 0), 0.0);
  Handle(IGESGeom_Plane) aFree = new IGESGeom_Plane;
  aFree->Init(0, 0, 1, 1, nullptr, gp_XYZ(0, 0, 0), 0.0);

  IGESToBRep_TopoSurface aTool;
  EXPECT_NEAR(area(aTool.TransferTopoSurface(aPlane)), 4.0 * THE_PI, 1e-3);
  EXPECT_NEAR(area(aTool.TransferTopoSurface(aClockwise)), 4.0 * THE_PI, 1e-3);

  IGESToBRep_TopoSurface anInchTool;
  anInchTool.SetModel(inchModel());
  const TopoDS_Shape aFace = anInchTool.TransferTopoSurface(aFree);
  ASSERT_FALSE(aFace.IsNull());
  EXPECT_TRUE(aFace.TShape()->Infinite());
  EXPECT_FALSE(TopoDS_Iterator(aFace).More());
  EXPECT_NEAR(height(aFace), 25.4, 1e-9);
}

TEST_F(IGESToBRep_TopoSurface_Test, RuledSurfaceOverAOneMemberCompositeIsAFace)
{
  // Between the x axis segment (as a composite curve of one line) and the
  // segment one unit above it in y: the unit square.
  Handle(IGESGeom_RuledSurface) aRuled = new IGESGeom_RuledSurface;
  aRuled->Init(composite({line(gp_XYZ(0, 0, 0), gp_XYZ(1, 0, 0))}), line(gp_XYZ(0, 1, 0), gp_XYZ(1, 1, 0)), 0, 0);
  IGESToBRep_TopoSurface aTool;
  const TopoDS_Shape     aFace = aTool.TransferTopoSurface(aRuled);
  ASSERT_FALSE(aFace.IsNull());
  EXPECT_EQ(aFace.ShapeType(), TopAbs_FACE);
  EXPECT_NEAR(std::abs(area(aFace)), 1.0, 1e-6);
  const Handle(Geom_Surface) aSurf = BRep_Tool::Surface(TopoDS::Face(aFace));
  for (const double aU : {0.0, 0.3, 1.0})
    for (const double aV : {0.0, 0.6, 1.0})
      EXPECT_NEAR(aSurf->Value(aU, aV).Z(), 0.0, 1e-9);
}

TEST_F(IGESToBRep_TopoSurface_Test, DegenerateSweepsFailPerEntity)
{
  Handle(IGESGeom_TabulatedCylinder) aFlat = new IGESGeom_TabulatedCylinder;
  aFlat->Init(line(gp_XYZ(0, 0, 0), gp_XYZ(1, 0, 0)), gp_XYZ(0, 0, 0));
  Handle(IGESGeom_SurfaceOfRevolution) aNoAxis = new IGESGeom_SurfaceOfRevolution;
  aNoAxis->Init(nullptr, line(gp_XYZ(1, 0, 0), gp_XYZ(1, 0, 2)), 0.0, THE_PI);
  Handle(IGESGeom_RuledSurface) aHalf = new IGESGeom_RuledSurface;
  aHalf->Init(line(gp_XYZ(0, 0, 0), gp_XYZ(1, 0, 0)), nullptr, 0, 0);
  const Handle(IGESGeom_OffsetSurface) anOrphan = offset(nullptr, 1.0);
  // Angles a file's overflowing numbers give (read as infinite), or too
  // large for a parameter: refused before the generatrix is turned by them.
  const auto revolution = [](const double theStart, const double theEnd) {
    Handle(IGESGeom_SurfaceOfRevolution) aRev = new IGESGeom_SurfaceOfRevolution;
    aRev->Init(line(gp_XYZ(0, 0, 0), gp_XYZ(0, 0, 1)), line(gp_XYZ(1, 0, 0), gp_XYZ(1, 0, 2)), theStart, theEnd);
    return aRev;
  };
  const char* THE_ANGLES = "Surface of revolution : an angle is not finite or beyond any turn";

  IGESToBRep_TopoSurface aTool;
  struct Case
  {
    Handle(IGESData_IGESEntity) myEntity;
    const char*                 myKey;
  };
  for (const Case& aCase : {Case{aFlat, "Tabulated cylinder with zero length"}, Case{aNoAxis, "XSTEP_152"},
                            Case{aHalf, "XSTEP_149"}, Case{anOrphan, "XSTEP_164"},
                            Case{revolution(0.0, HUGE_VAL), THE_ANGLES}, Case{revolution(std::nan(""), THE_PI), THE_ANGLES},
                            Case{revolution(-1.0e300, 0.0), THE_ANGLES}})
  {
    EXPECT_TRUE(aTool.TransferTopoSurface(aCase.myEntity).IsNull()) << aCase.myKey;
    EXPECT_TRUE(has(keys(aTool, aCase.myEntity, true), aCase.myKey)) << aCase.myKey;
  }
}

TEST_F(IGESToBRep_TopoSurface_Test, TrimmedCylinderTakesItsContourInDegrees)
{
  // On the unit cylinder entity (192) the contour u in [0, 90] degrees,
  // v in [0, 2], given in parameter space: the face is a quarter of the
  // cylinder of height 2, area pi, every vertex at radius 1.
  Handle(IGESSolid_CylindricalSurface) aCylinder = new IGESSolid_CylindricalSurface;
  aCylinder->Init(point(gp_XYZ(0, 0, 0)), direction(gp_XYZ(0, 0, 1)), 1.0, nullptr);
  const Handle(IGESData_IGESEntity) aUV =
    composite({line(gp_XYZ(0, 0, 0), gp_XYZ(90, 0, 0)), line(gp_XYZ(90, 0, 0), gp_XYZ(90, 2, 0)),
               line(gp_XYZ(90, 2, 0), gp_XYZ(0, 2, 0)), line(gp_XYZ(0, 2, 0), gp_XYZ(0, 0, 0))});
  Handle(IGESGeom_CurveOnSurface) aContour = new IGESGeom_CurveOnSurface;
  aContour->Init(0, aCylinder, aUV, nullptr, 1);
  Handle(IGESGeom_TrimmedSurface) aTrimmed = new IGESGeom_TrimmedSurface;
  aTrimmed->Init(aCylinder, 1, aContour, nullptr);

  IGESToBRep_TopoSurface aTool;
  const TopoDS_Shape     aFace = aTool.TransferTopoSurface(aTrimmed);
  ASSERT_FALSE(aFace.IsNull());
  ASSERT_EQ(aFace.ShapeType(), TopAbs_FACE);
  EXPECT_NEAR(std::abs(area(aFace)), THE_PI, 1e-3);
  int aNbVertices = 0;
  for (TopExp_Explorer anExp(aFace, TopAbs_VERTEX); anExp.More(); anExp.Next(), ++aNbVertices)
  {
    const gp_Pnt aP = BRep_Tool::Pnt(TopoDS::Vertex(anExp.Current()));
    EXPECT_NEAR(std::hypot(aP.X(), aP.Y()), 1.0, 1e-6);
    EXPECT_TRUE(std::abs(aP.Z()) < 1e-6 || std::abs(aP.Z() - 2.0) < 1e-6) << aP.Z();
  }
  EXPECT_GT(aNbVertices, 0);
  // Without a basis surface the trimmed surface fails alone.
  Handle(IGESGeom_TrimmedSurface) anEmpty = new IGESGeom_TrimmedSurface;
  EXPECT_TRUE(aTool.TransferTopoSurface(anEmpty).IsNull());
  EXPECT_TRUE(has(keys(aTool, anEmpty, true), "XSTEP_169"));
}

namespace
{
// The sphere of radius 2 about Z as a surface of revolution (120) over the
// angles [2 pi - 2, 2 pi - 0.5], its generatrix the arc of the XZ plane from
// the south pole to the equator (a circular arc placed by its matrix, whose
// angles a reader takes from its points: [3 pi / 2, 2 pi]), trimmed by the
// rectangle of its parameters (s, t) over s in [theS0, theS1] and all its
// angles, given in parameter space only.
Handle(IGESGeom_TrimmedSurface) sphereZone(const double theS0, const double theS1)
{
  Handle(IGESGeom_CircularArc) aGeneratrix = arc(gp_XY(0, 0), gp_XY(0, -2), gp_XY(2, 0));
  aGeneratrix->InitTransf(matrix({1, 0, 0, 0, 0, 0, -1, 0, 0, 1, 0, 0}));
  Handle(IGESGeom_SurfaceOfRevolution) aSphere = new IGESGeom_SurfaceOfRevolution;
  const double                         aT0 = 2.0 * THE_PI - 2.0, aT1 = 2.0 * THE_PI - 0.5;
  aSphere->Init(line(gp_XYZ(0, 0, 1), gp_XYZ(0, 0, 0)), aGeneratrix, aT0, aT1);
  const Handle(IGESData_IGESEntity) aUV =
    composite({line(gp_XYZ(theS0, aT0, 0), gp_XYZ(theS1, aT0, 0)), line(gp_XYZ(theS1, aT0, 0), gp_XYZ(theS1, aT1, 0)),
               line(gp_XYZ(theS1, aT1, 0), gp_XYZ(theS0, aT1, 0)), line(gp_XYZ(theS0, aT1, 0), gp_XYZ(theS0, aT0, 0))});
  Handle(IGESGeom_CurveOnSurface) aContour = new IGESGeom_CurveOnSurface;
  aContour->Init(0, aSphere, aUV, nullptr, 1);
  Handle(IGESGeom_TrimmedSurface) aTrimmed = new IGESGeom_TrimmedSurface;
  aTrimmed->Init(aSphere, 1, aContour, nullptr);
  return aTrimmed;
}
} // namespace

TEST_F(IGESToBRep_TopoSurface_Test, CurvesWholeTurnsOffAnArcGeneratrixComeIntoItsRange)
{
  // The zone of latitudes [-1, -0.3] over 1.5 radians of longitude, area
  // 4 x 1.5 (sin -0.3 - sin -1), whose contour a file gives at the latitudes
  // themselves, one turn below the arc's range, or one above: read on the
  // revolution of the arc over [3 pi / 2, 2 pi], not periodic along it, at
  // [2 pi - 1, 2 pi - 0.3] every time.  A contour that crosses the arc's
  // start stays where the file puts it: moved by a turn it would not lie in
  // the range either.
  const double anArea = 6.0 * (std::sin(-0.3) - std::sin(-1.0));
  struct Case
  {
    double myS0, myS1; // along the generatrix, as the file gives it
    double myV0, myV1; // as read
    bool   myIsZone;   // the zone above (else a contour across the pole)
  };
  const double aTurn   = 2.0 * THE_PI;
  const Case   aCases[] = {{-1.0, -0.3, aTurn - 1.0, aTurn - 0.3, true},
                           {aTurn - 1.0, aTurn - 0.3, aTurn - 1.0, aTurn - 0.3, true},
                           {2.0 * aTurn - 1.0, 2.0 * aTurn - 0.3, aTurn - 1.0, aTurn - 0.3, true},
                           {4.5, 5.0, 4.5, 5.0, false}};
  for (const Case& aCase : aCases)
  {
    IGESToBRep_TopoSurface aTool;
    const TopoDS_Shape     aShape = aTool.TransferTopoSurface(sphereZone(aCase.myS0, aCase.myS1));
    ASSERT_FALSE(aShape.IsNull()) << aCase.myS0;
    ASSERT_EQ(aShape.ShapeType(), TopAbs_FACE) << aCase.myS0;
    const TopoDS_Face aFace = TopoDS::Face(aShape);
    double            aU0, aU1, aV0, aV1;
    BRep_Tool::Surface(aFace)->Bounds(aU0, aU1, aV0, aV1);
    EXPECT_NEAR(aV0, 1.5 * THE_PI, 1e-12);
    EXPECT_NEAR(aV1, aTurn, 1e-12);
    double aMin = 1e300, aMax = -1e300;
    for (TopExp_Explorer anExp(aFace, TopAbs_EDGE); anExp.More(); anExp.Next())
    {
      double                     aF = 0.0, aL = 0.0;
      const Handle(Geom2d_Curve) aPC = BRep_Tool::CurveOnSurface(TopoDS::Edge(anExp.Current()), aFace, aF, aL);
      ASSERT_FALSE(aPC.IsNull());
      for (const double aT : {aF, 0.5 * (aF + aL), aL})
      {
        aMin = std::min(aMin, aPC->Value(aT).Y());
        aMax = std::max(aMax, aPC->Value(aT).Y());
      }
    }
    EXPECT_NEAR(aMin, aCase.myV0, 1e-9) << aCase.myS0;
    EXPECT_NEAR(aMax, aCase.myV1, 1e-9) << aCase.myS0;
    if (aCase.myIsZone)
    {
      EXPECT_NEAR(std::abs(area(aFace)), anArea, 1e-6 * anArea) << aCase.myS0;
    }
  }
}
