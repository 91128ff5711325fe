// Curves into topology: vertices, edges and wires in model space and on a
// face, composite curves joined member by member, offset curves, and the
// contours of curves on surfaces and boundaries.
#include "IGESToBRep_TestTools.hxx"

#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Plane.hxx>
#include <IGESBasic_HArray1OfHArray1OfIGESEntity.hxx>
#include <IGESData.hxx>
#include <IGESGeom_Boundary.hxx>
#include <IGESGeom_CopiousData.hxx>
#include <IGESGeom_CurveOnSurface.hxx>
#include <IGESGeom_OffsetCurve.hxx>
#include <IGESGeom_Plane.hxx>
#include <IGESSolid_CylindricalSurface.hxx>
#include <IGESToBRep_TopoCurve.hxx>
#include <Interface_Static.hxx>
#include <TColStd_HArray1OfInteger.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>
#include <gp_Ax3.hxx>

#include <gtest/gtest.h>

#include <cmath>

using namespace IGESToBRepTest;

namespace
{
const double THE_PI = 3.14159265358979323846;

int nbEdges(const TopoDS_Shape& theShape)
{
  int aNb = 0;
  for (TopExp_Explorer anExp(theShape, TopAbs_EDGE); anExp.More(); anExp.Next())
    ++aNb;
  return aNb;
}

TopoDS_Edge firstEdge(const TopoDS_Shape& theShape)
{
  return TopoDS::Edge(TopExp_Explorer(theShape, TopAbs_EDGE).Current());
}

// The point of an edge at the fraction theT of its range, location applied.
gp_Pnt edgePoint(const TopoDS_Edge& theEdge, const double theT)
{
  double                   aF = 0, aL = 0;
  const Handle(Geom_Curve) aC = BRep_Tool::Curve(theEdge, aF, aL);
  return aC->Value(aF + (aL - aF) * theT);
}

Handle(IGESGeom_OffsetCurve) offset(const Handle(IGESData_IGESEntity)& theBasis, const double theDist,
                                    const gp_XYZ& theNormal, const double theT1, const double theT2,
                                    const int theType = 1)
{
  Handle(IGESGeom_OffsetCurve) anOffset = new IGESGeom_OffsetCurve;
  anOffset->Init(theBasis, theType, nullptr, 0, 0, theDist, 0.0, theDist, 0.0, theNormal, theT1, theT2);
  return anOffset;
}

TopoDS_Face planeFace()
{
  TopoDS_Face aFace;
  BRep_Builder().MakeFace(aFace, new Geom_Plane(gp_Ax3()), 1e-7);
  return aFace;
}

class IGESToBRep_TopoCurveTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    IGESData::Init();
    Interface_Static::SetRVal("read.maxprecision.val", 1.0);
    myTool.UpdateMinMaxTol();
  }

  std::vector<std::string> fails(const Handle(Standard_Transient)& theEnt) const { return keys(myTool, theEnt, true); }
  std::vector<std::string> warnings(const Handle(Standard_Transient)& theEnt) const
  {
    return keys(myTool, theEnt, false);
  }

  IGESToBRep_TopoCurve myTool;
};
} // namespace

TEST_F(IGESToBRep_TopoCurveTest, PointsInModelSpaceAndOnAFace)
{
  myTool.SetModel(inchModel());
  const Handle(IGESGeom_Point) aPoint = point(gp_XYZ(1, 2, 3));
  aPoint->InitTransf(matrix({1, 0, 0, 1, 0, 1, 0, 0, 0, 0, 1, 0}));
  // Transfer mode on: the stored point in millimetres, moved by the
  // location (translation 25.4).
  const TopoDS_Vertex aPlaced = myTool.TransferPoint(aPoint);
  EXPECT_FALSE(aPlaced.Location().IsIdentity());
  EXPECT_TRUE(BRep_Tool::Pnt(aPlaced).IsEqual(gp_Pnt(50.8, 50.8, 76.2), 1e-9));
  // Mode off: the transformed point, no location.
  myTool.SetModeTransfer(false);
  const TopoDS_Vertex aBuilt = myTool.TransferPoint(aPoint);
  EXPECT_TRUE(aBuilt.Location().IsIdentity());
  EXPECT_TRUE(BRep_Tool::Pnt(aBuilt).IsEqual(gp_Pnt(50.8, 50.8, 76.2), 1e-9));
  // In 2D: the transformed X and Y, Z 0, no unit.
  EXPECT_TRUE(BRep_Tool::Pnt(myTool.Transfer2dPoint(aPoint)).IsEqual(gp_Pnt(2, 2, 0), 1e-12));
  EXPECT_TRUE(myTool.TransferPoint(nullptr).IsNull());
  EXPECT_EQ(myTool.TransferTopoCurve(aPoint).ShapeType(), TopAbs_VERTEX);
}

TEST_F(IGESToBRep_TopoCurveTest, BasicCurvesBecomeEdgesOrWires)
{
  EXPECT_FALSE(myTool.BadCase());
  // A line: one edge on it.
  const TopoDS_Shape anEdge = myTool.TransferTopoCurve(line(gp_XYZ(1, 0, 0), gp_XYZ(1, 4, 0)));
  ASSERT_EQ(anEdge.ShapeType(), TopAbs_EDGE);
  EXPECT_TRUE(edgePoint(TopoDS::Edge(anEdge), 0.25).IsEqual(gp_Pnt(1, 1, 0), 1e-12));
  EXPECT_EQ(myTool.NbCurves(), 1);
  EXPECT_TRUE(myTool.Curve(0).IsNull());
  EXPECT_TRUE(myTool.Curve(2).IsNull());

  // An open arc leaves the bad-case flag, a closed one sets it.
  const TopoDS_Shape anOpen = myTool.TransferTopoCurve(arc(gp_XY(0, 0), gp_XY(2, 0), gp_XY(0, 2)));
  ASSERT_EQ(anOpen.ShapeType(), TopAbs_EDGE);
  EXPECT_NEAR(edgePoint(TopoDS::Edge(anOpen), 0.5).Distance(gp_Pnt(0, 0, 0)), 2.0, 1e-12);
  EXPECT_FALSE(myTool.BadCase());
  EXPECT_EQ(myTool.TransferTopoCurve(arc(gp_XY(0, 0), gp_XY(2, 0), gp_XY(2, 0))).ShapeType(), TopAbs_EDGE);
  EXPECT_TRUE(myTool.BadCase());

  // A polyline of two spans: one edge as it is; a wire of two straight
  // edges (with warning "IGES_1120") when degree-1 curves are approximated
  // or when C0 curves are split for continuity 1.
  const std::vector<gp_XYZ> aPoints = {gp_XYZ(0, 0, 0), gp_XYZ(1, 0, 0), gp_XYZ(1, 1, 0)};
  EXPECT_EQ(myTool.TransferTopoCurve(copious(aPoints)).ShapeType(), TopAbs_EDGE);
  for (int aMode = 0; aMode < 2; ++aMode)
  {
    IGESToBRep_TopoCurve aTool;
    if (aMode == 0)
      aTool.SetModeApprox(true);
    else
      aTool.SetContinuity(1);
    const Handle(IGESGeom_CopiousData) aPoly = copious(aPoints);
    const TopoDS_Shape                 aWire = aTool.TransferTopoCurve(aPoly);
    ASSERT_EQ(aWire.ShapeType(), TopAbs_WIRE) << aMode;
    EXPECT_EQ(nbEdges(aWire), 2);
    EXPECT_EQ(keys(aTool, aPoly, false), std::vector<std::string>{"IGES_1120"});
    for (TopExp_Explorer anExp(aWire, TopAbs_EDGE); anExp.More(); anExp.Next())
    {
      // Each edge is one of the two straight spans.
      const gp_Pnt aMid = edgePoint(TopoDS::Edge(anExp.Current()), 0.5);
      EXPECT_TRUE(aMid.IsEqual(gp_Pnt(0.5, 0, 0), 1e-9) || aMid.IsEqual(gp_Pnt(1, 0.5, 0), 1e-9)) << aMode;
    }
  }
}

TEST_F(IGESToBRep_TopoCurveTest, BasicCurvesOnAPlaneFaceAreScaled)
{
  myTool.SetModel(inchModel());
  const TopoDS_Face  aFace  = planeFace();
  const TopoDS_Shape anEdge = myTool.Transfer2dTopoCurve(line(gp_XYZ(0, 1, 0), gp_XYZ(2, 1, 0)), aFace, gp_Trsf2d(), 1.0);
  ASSERT_EQ(anEdge.ShapeType(), TopAbs_EDGE);
  double                     aF = 0, aL = 0;
  const Handle(Geom2d_Curve) aPC = BRep_Tool::CurveOnSurface(TopoDS::Edge(anEdge), aFace, aF, aL);
  ASSERT_FALSE(aPC.IsNull());
  EXPECT_TRUE(aPC->Value(aF).IsEqual(gp_Pnt2d(0, 25.4), 1e-9));
  EXPECT_TRUE(aPC->Value(aL).IsEqual(gp_Pnt2d(50.8, 25.4), 1e-9));
  // The frame is applied first: a translation by (1, 0), in file units.
  gp_Trsf2d aMove;
  aMove.SetTranslation(gp_Vec2d(1, 0));
  const TopoDS_Shape aMoved = myTool.Transfer2dTopoCurve(line(gp_XYZ(0, 1, 0), gp_XYZ(2, 1, 0)), aFace, aMove, 1.0);
  const Handle(Geom2d_Curve) aPC2 = BRep_Tool::CurveOnSurface(TopoDS::Edge(aMoved), aFace, aF, aL);
  EXPECT_TRUE(aPC2->Value(aF).IsEqual(gp_Pnt2d(25.4, 25.4), 1e-9));
}

TEST_F(IGESToBRep_TopoCurveTest, CompositeCurvesJoinTheirMembers)
{
  const Handle(IGESData_IGESEntity) aFirst = line(gp_XYZ(0, 0, 0), gp_XYZ(1, 0, 0));
  // The same member twice in a row, a point, and a member that runs the
  // other way: two edges, one warning for each oddity.
  const Handle(IGESGeom_CompositeCurve) aComp =
    composite({aFirst, aFirst, point(gp_XYZ(5, 5, 5)), line(gp_XYZ(1, 1, 0), gp_XYZ(1, 0, 0))});
  const TopoDS_Shape aWire = myTool.TransferTopoCurve(aComp);
  ASSERT_EQ(aWire.ShapeType(), TopAbs_WIRE);
  EXPECT_EQ(nbEdges(aWire), 2);
  EXPECT_EQ(warnings(aComp), (std::vector<std::string>{"IGES_1045", "IGES_1050"}));
  EXPECT_TRUE(myTool.HasShapeResult(aComp));

  // Only points: an empty wire, not a null shape.
  const TopoDS_Shape anEmpty = myTool.TransferTopoCurve(composite({point(gp_XYZ(0, 0, 0))}));
  ASSERT_FALSE(anEmpty.IsNull());
  EXPECT_EQ(nbEdges(anEmpty), 0);

  // A gap above the precision but within the maximal tolerance (1) is
  // accepted with a warning; a larger one fails.
  const Handle(IGESGeom_CompositeCurve) aGap =
    composite({aFirst, line(gp_XYZ(1.01, 0, 0), gp_XYZ(2, 0, 0))});
  EXPECT_EQ(nbEdges(myTool.TransferTopoCurve(aGap)), 2);
  EXPECT_EQ(warnings(aGap), std::vector<std::string>{"IGES_1055"});
  const Handle(IGESGeom_CompositeCurve) aFar = composite({aFirst, line(gp_XYZ(5, 0, 0), gp_XYZ(6, 0, 0))});
  EXPECT_TRUE(myTool.TransferTopoCurve(aFar).IsNull());
  EXPECT_EQ(fails(aFar), std::vector<std::string>{"IGES_1060"});

  // A triangle whose last side ends 5e-5 short of the first corner, within
  // the precision 1e-4: the closing joint shares the first edge's vertex.
  // One that stops 0.5 short, within the maximal tolerance but above the
  // precision, stays an open chain of three vertices at its ends.
  for (const double aShort : {5.0e-5, 0.5})
  {
    const TopoDS_Shape aTriangle = myTool.TransferTopoCurve(
      composite({aFirst, line(gp_XYZ(1, 0, 0), gp_XYZ(0, 1, 0)), line(gp_XYZ(0, 1, 0), gp_XYZ(0, aShort, 0))}));
    ASSERT_EQ(nbEdges(aTriangle), 3) << aShort;
    std::vector<TopoDS_Edge> aSides;
    for (TopoDS_Iterator anIt(aTriangle); anIt.More(); anIt.Next())
      aSides.push_back(TopoDS::Edge(anIt.Value()));
    const TopoDS_Vertex aStart = TopExp::FirstVertex(aSides.front(), Standard_True);
    const TopoDS_Vertex anEnd  = TopExp::LastVertex(aSides.back(), Standard_True);
    EXPECT_EQ(aStart.IsSame(anEnd), aShort < 1.0e-4) << aShort;
    for (std::size_t i = 1; i < aSides.size(); ++i)
      EXPECT_TRUE(TopExp::LastVertex(aSides[i - 1], Standard_True).IsSame(TopExp::FirstVertex(aSides[i], Standard_True)))
        << aShort << ", joint " << i;
    if (aShort < 1.0e-4)
    {
      EXPECT_GE(BRep_Tool::Tolerance(aStart), aShort);
    }
  }

  // A null member fails; so does, on a face, a curve on surface.
  const Handle(IGESGeom_CompositeCurve) aNull = composite({aFirst, nullptr});
  EXPECT_TRUE(myTool.TransferTopoCurve(aNull).IsNull());
  EXPECT_EQ(fails(aNull), std::vector<std::string>{"IGES_1040"});
  const Handle(IGESGeom_CompositeCurve) aCOS = composite({aFirst, new IGESGeom_CurveOnSurface});
  EXPECT_TRUE(myTool.Transfer2dTopoCurve(aCOS, planeFace(), gp_Trsf2d(), 1.0).IsNull());
  EXPECT_EQ(fails(aCOS), std::vector<std::string>{"IGES_1040"});
}

TEST_F(IGESToBRep_TopoCurveTest, OffsetCurves)
{
  // The basis: the line from (0, 0, 0) to (10, 0, 0), parameterised by length.
  const Handle(IGESData_IGESEntity) aBasis = line(gp_XYZ(0, 0, 0), gp_XYZ(10, 0, 0));
  const TopoDS_Shape aSingle = myTool.TransferTopoCurve(offset(aBasis, 1.0, gp_XYZ(0, 0, 1), 2.0, 6.0));
  ASSERT_EQ(aSingle.ShapeType(), TopAbs_EDGE);
  const gp_Pnt aStart = edgePoint(TopoDS::Edge(aSingle), 0.0);
  EXPECT_NEAR(aStart.X(), 2.0, 1e-12);
  EXPECT_NEAR(std::hypot(aStart.Y(), aStart.Z()), 1.0, 1e-12);
  EXPECT_NEAR(aStart.Z(), 0.0, 1e-12); // in the plane normal to the given normal
  EXPECT_NEAR(edgePoint(TopoDS::Edge(aSingle), 1.0).X(), 6.0, 1e-12);

  // Nested: an inner offset of 1 along -Z under an outer one of 2 along +Z
  // is the offset 1 on the outer normal's side (not 3).
  const TopoDS_Shape aNested =
    myTool.TransferTopoCurve(offset(offset(aBasis, 1.0, gp_XYZ(0, 0, -1), 0.0, 10.0), 2.0, gp_XYZ(0, 0, 1), 2.0, 6.0));
  ASSERT_EQ(aNested.ShapeType(), TopAbs_EDGE);
  EXPECT_TRUE(edgePoint(TopoDS::Edge(aNested), 0.0).IsEqual(aStart, 1e-12));
  // Two offsets along the same normal add up.
  const TopoDS_Shape aSum =
    myTool.TransferTopoCurve(offset(offset(aBasis, 1.0, gp_XYZ(0, 0, 1), 0.0, 10.0), 2.0, gp_XYZ(0, 0, 1), 2.0, 6.0));
  EXPECT_TRUE(edgePoint(TopoDS::Edge(aSum), 0.0).IsEqual(gp_Pnt(2, 3 * aStart.Y(), 0), 1e-12));

  // Over a wire of two edges of lengths 10 and 5 the range [8, 12] takes
  // [8, 10] of the first and [0, 2] of the second.
  const Handle(IGESData_IGESEntity) aCorner =
    composite({aBasis, line(gp_XYZ(10, 0, 0), gp_XYZ(10, 5, 0))});
  const TopoDS_Shape aWire = myTool.TransferTopoCurve(offset(aCorner, 1.0, gp_XYZ(0, 0, 1), 8.0, 12.0));
  ASSERT_EQ(aWire.ShapeType(), TopAbs_WIRE);
  ASSERT_EQ(nbEdges(aWire), 2);
  double aLength = 0.0;
  for (TopExp_Explorer anExp(aWire, TopAbs_EDGE); anExp.More(); anExp.Next())
  {
    double aF = 0, aL = 0;
    BRep_Tool::Curve(TopoDS::Edge(anExp.Current()), aF, aL);
    aLength += aL - aF;
  }
  EXPECT_NEAR(aLength, 4.0, 1e-12);
  const Handle(IGESGeom_OffsetCurve) aBeyond = offset(aCorner, 1.0, gp_XYZ(0, 0, 1), 20.0, 30.0);
  EXPECT_TRUE(myTool.TransferTopoCurve(aBeyond).IsNull());
  EXPECT_EQ(fails(aBeyond), std::vector<std::string>{"IGES_1105"});

  // Other offset types: a fail in model space; on a face the fail and an
  // offset at the first distance times the U factor.
  const Handle(IGESGeom_OffsetCurve) aTapered = offset(aBasis, 4.0, gp_XYZ(0, 0, 1), 0.0, 10.0, 2);
  EXPECT_TRUE(myTool.TransferTopoCurve(aTapered).IsNull());
  EXPECT_EQ(fails(aTapered), std::vector<std::string>{"IGES_1100"});
  const TopoDS_Face  aFace   = planeFace();
  const Handle(IGESGeom_OffsetCurve) aTapered2d = offset(aBasis, 4.0, gp_XYZ(0, 0, 1), 0.0, 10.0, 2);
  const TopoDS_Shape anOnFace = myTool.Transfer2dTopoCurve(aTapered2d, aFace, gp_Trsf2d(), 0.5);
  ASSERT_EQ(anOnFace.ShapeType(), TopAbs_EDGE);
  EXPECT_EQ(fails(aTapered2d), std::vector<std::string>{"IGES_1100"});
  double                     aF = 0, aL = 0;
  const Handle(Geom2d_Curve) aPC = BRep_Tool::CurveOnSurface(TopoDS::Edge(anOnFace), aFace, aF, aL);
  // The basis runs along u (stretched by the U factor 0.5); the offset is
  // 2 away from it.
  EXPECT_NEAR(std::abs(aPC->Value(aF).Y()), 2.0, 1e-12);

  // A null normal cannot give a direction: through the dispatcher the
  // entity fails, nothing raises.
  const Handle(IGESGeom_OffsetCurve) aNoNormal = offset(aBasis, 1.0, gp_XYZ(0, 0, 0), 0.0, 1.0);
  EXPECT_TRUE(myTool.TransferGeometry(aNoNormal).IsNull());
  EXPECT_EQ(fails(aNoNormal), std::vector<std::string>{"IGES_1015"});

  // A basis that is no curve.
  const Handle(IGESGeom_OffsetCurve) aNoCurve = offset(new IGESGeom_Plane, 1.0, gp_XYZ(0, 0, 1), 0.0, 1.0);
  EXPECT_TRUE(myTool.TransferTopoCurve(aNoCurve).IsNull());
  EXPECT_EQ(fails(aNoCurve), std::vector<std::string>{"XSTEP_110"});
}

namespace
{
// A cylinder of radius 1 about Z and its face, bound to a solid cylinder
// entity in the tool's process so that the surface tool gives it back.
struct Cylinder
{
  Handle(IGESSolid_CylindricalSurface) myEntity = new IGESSolid_CylindricalSurface;
  TopoDS_Face                          myFace;

  explicit Cylinder(IGESToBRep_CurveAndSurface& theTool)
  {
    BRep_Builder().MakeFace(myFace, new Geom_CylindricalSurface(gp_Ax3(), 1.0), 1e-7);
    theTool.SetShapeResult(myEntity, myFace);
  }
};

Handle(IGESGeom_CurveOnSurface) curveOnSurface(const Handle(IGESData_IGESEntity)& theSurface,
                                               const Handle(IGESData_IGESEntity)& theUV,
                                               const Handle(IGESData_IGESEntity)& the3d, const int thePreference)
{
  Handle(IGESGeom_CurveOnSurface) aCOS = new IGESGeom_CurveOnSurface;
  aCOS->Init(0, theSurface, theUV, the3d, thePreference);
  return aCOS;
}
} // namespace

TEST_F(IGESToBRep_TopoCurveTest, CurvesOnSurfacesTakeARepresentation)
{
  const Cylinder aCyl(myTool);
  // The generator u = 0 of the cylinder from z = 0 to 2, in both forms.
  const Handle(IGESData_IGESEntity) a3d = line(gp_XYZ(1, 0, 0), gp_XYZ(1, 0, 2));
  const Handle(IGESData_IGESEntity) aUV = line(gp_XYZ(0, 0, 0), gp_XYZ(0, 2, 0));
  const Handle(IGESGeom_CurveOnSurface) aCOS = curveOnSurface(aCyl.myEntity, aUV, a3d, 0);
  const TopoDS_Shape                    aWire = myTool.TransferTopoCurve(aCOS);
  ASSERT_EQ(aWire.ShapeType(), TopAbs_WIRE);
  ASSERT_EQ(nbEdges(aWire), 1);
  // The model-space edge, given the parameter curve on the face.
  const TopoDS_Edge anEdge = firstEdge(aWire);
  double            aF = 0, aL = 0;
  EXPECT_FALSE(BRep_Tool::Curve(anEdge, aF, aL).IsNull());
  const Handle(Geom2d_Curve) aPC = BRep_Tool::CurveOnSurface(anEdge, aCyl.myFace, aF, aL);
  ASSERT_FALSE(aPC.IsNull());
  EXPECT_TRUE(aPC->Value(aF).IsEqual(gp_Pnt2d(0, 0), 1e-12));
  EXPECT_TRUE(aPC->Value(aL).IsEqual(gp_Pnt2d(0, 2), 1e-12));
  EXPECT_TRUE(myTool.GetShapeResult(aCOS).IsSame(aWire));

  // Two model-space curves against one parameter curve: the preference
  // decides (mode 2, model space; 1 and 0, parameter space).
  const Handle(IGESData_IGESEntity) aTwo =
    composite({line(gp_XYZ(1, 0, 0), gp_XYZ(1, 0, 1)), line(gp_XYZ(1, 0, 1), gp_XYZ(1, 0, 2))});
  for (const int aMode : {0, 1, 2})
  {
    TopoDS_Face        aFace = TopoDS::Face(aCyl.myFace.EmptyCopied());
    const TopoDS_Shape aContour =
      myTool.TransferCurveOnFace(aFace, curveOnSurface(aCyl.myEntity, aUV, aTwo, aMode), gp_Trsf2d(), 1.0, true);
    ASSERT_FALSE(aContour.IsNull()) << aMode;
    EXPECT_EQ(nbEdges(aContour), aMode == 2 ? 2 : 1) << aMode;
    EXPECT_EQ(nbEdges(aFace), nbEdges(aContour)) << aMode; // the face got the wire
    EXPECT_EQ(BRep_Tool::Curve(firstEdge(aContour), aF, aL).IsNull(), aMode != 2) << aMode;
  }

  // A surface of no kind.
  const Handle(IGESGeom_CurveOnSurface) aNoSurface = curveOnSurface(a3d, aUV, a3d, 0);
  EXPECT_TRUE(myTool.TransferTopoCurve(aNoSurface).IsNull());
  EXPECT_EQ(fails(aNoSurface), std::vector<std::string>{"XSTEP_131"});
}

TEST_F(IGESToBRep_TopoCurveTest, CurveOnSurfaceWithoutASingleFace)
{
  // A surface that gave a shell of two faces.
  const Handle(IGESData_IGESEntity) aSurf = new IGESSolid_CylindricalSurface;
  TopoDS_Shell                      aShell;
  const BRep_Builder                aB;
  aB.MakeShell(aShell);
  for (int i = 0; i < 2; ++i)
  {
    TopoDS_Face aFace;
    aB.MakeFace(aFace, new Geom_Plane(gp_Ax3()), 1e-7);
    aB.Add(aShell, aFace);
  }
  myTool.SetShapeResult(aSurf, aShell);
  const Handle(IGESData_IGESEntity)     aUV   = line(gp_XYZ(0, 0, 0), gp_XYZ(1, 0, 0));
  const Handle(IGESGeom_CurveOnSurface) aWith = curveOnSurface(aSurf, aUV, line(gp_XYZ(0, 0, 0), gp_XYZ(0, 0, 3)), 0);
  const TopoDS_Shape                    aShape = myTool.TransferTopoCurve(aWith);
  ASSERT_EQ(aShape.ShapeType(), TopAbs_EDGE);
  EXPECT_EQ(warnings(aWith), std::vector<std::string>{"IGES_1062"});
  const Handle(IGESGeom_CurveOnSurface) aWithout = curveOnSurface(aSurf, aUV, nullptr, 0);
  EXPECT_TRUE(myTool.TransferTopoCurve(aWithout).IsNull());
  EXPECT_EQ(fails(aWithout), std::vector<std::string>{"IGES_1061"});
}

TEST_F(IGESToBRep_TopoCurveTest, ContourPlacementIsInModelUnits)
{
  // An inch file: a curve on surface translated by one inch moves by 25.4.
  myTool.SetModel(inchModel());
  const Cylinder                        aCyl(myTool);
  const Handle(IGESGeom_CurveOnSurface) aCOS =
    curveOnSurface(aCyl.myEntity, nullptr, line(gp_XYZ(1, 0, 0), gp_XYZ(1, 0, 2)), 0);
  aCOS->InitTransf(matrix({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 1}));
  const TopoDS_Shape aWire = myTool.TransferTopoCurve(aCOS);
  ASSERT_FALSE(aWire.IsNull());
  EXPECT_TRUE(gp_Pnt(aWire.Location().Transformation().TranslationPart()).IsEqual(gp_Pnt(0, 0, 25.4), 1e-12));
  EXPECT_TRUE(edgePoint(firstEdge(aWire), 0.0).IsEqual(gp_Pnt(25.4, 0, 25.4), 1e-9));
}

namespace
{
Handle(IGESGeom_Boundary) boundary(const Handle(IGESData_IGESEntity)& theSurface, const int theType,
                                   const std::vector<Handle(IGESData_IGESEntity)>& theCurves,
                                   const std::vector<int>& theSenses,
                                   const std::vector<Handle(IGESData_IGESEntity)>& theUV)
{
  const int                                      aNb     = static_cast<int>(theCurves.size());
  Handle(TColStd_HArray1OfInteger)               aSenses = new TColStd_HArray1OfInteger(1, aNb);
  Handle(IGESBasic_HArray1OfHArray1OfIGESEntity) aUV     = new IGESBasic_HArray1OfHArray1OfIGESEntity(1, aNb);
  for (int i = 1; i <= aNb; ++i)
  {
    aSenses->SetValue(i, theSenses[i - 1]);
    if (!theUV[i - 1].IsNull())
      aUV->SetValue(i, entities({theUV[i - 1]}));
  }
  Handle(IGESGeom_Boundary) aBoundary = new IGESGeom_Boundary;
  aBoundary->Init(theType, 0, theSurface, entities(theCurves), aSenses, aUV);
  return aBoundary;
}
} // namespace

TEST_F(IGESToBRep_TopoCurveTest, BoundariesOnTheirSurface)
{
  const Cylinder aCyl(myTool);
  // Three generators and arcs forming a strip: u from 0 to pi/2, z 0 to 2.
  const Handle(IGESData_IGESEntity) aUp   = line(gp_XYZ(1, 0, 0), gp_XYZ(1, 0, 2));
  const Handle(IGESData_IGESEntity) aTop  = arc(gp_XY(0, 0), gp_XY(1, 0), gp_XY(0, 1), 2.0);
  const Handle(IGESData_IGESEntity) aDown = line(gp_XYZ(0, 1, 2), gp_XYZ(0, 1, 0));
  const Handle(IGESData_IGESEntity) aUVUp = line(gp_XYZ(0, 0, 0), gp_XYZ(0, 2, 0));

  // Type 0 is refused.
  const Handle(IGESGeom_Boundary) aType0 = boundary(aCyl.myEntity, 0, {aUp}, {1}, {nullptr});
  EXPECT_TRUE(myTool.TransferTopoCurve(aType0).IsNull());
  EXPECT_EQ(fails(aType0), std::vector<std::string>{"IGES_1125"});

  // Type 1: the second and third curves lack parameter curves; the first
  // runs against the boundary (sense 2) and is reversed.
  const Handle(IGESGeom_Boundary) aStrip = boundary(aCyl.myEntity, 1, {aDown, aTop, aUp}, {1, 1, 2},
                                                    {nullptr, nullptr, aUVUp});
  const TopoDS_Shape aWire = myTool.TransferTopoCurve(aStrip);
  ASSERT_EQ(aWire.ShapeType(), TopAbs_WIRE);
  EXPECT_EQ(warnings(aStrip), (std::vector<std::string>{"IGES_1135", "IGES_1135"}));
  // The three pieces in order: down, top, then the generator downwards.
  std::vector<TopoDS_Edge> anEdges;
  for (TopoDS_Iterator anIt(aWire); anIt.More(); anIt.Next())
    anEdges.push_back(TopoDS::Edge(anIt.Value()));
  ASSERT_EQ(anEdges.size(), 3u);
  auto aFirstPoint = [](const TopoDS_Edge& theEdge) {
    return edgePoint(theEdge, theEdge.Orientation() == TopAbs_REVERSED ? 1.0 : 0.0);
  };
  auto aLastPoint = [](const TopoDS_Edge& theEdge) {
    return edgePoint(theEdge, theEdge.Orientation() == TopAbs_REVERSED ? 0.0 : 1.0);
  };
  EXPECT_TRUE(aFirstPoint(anEdges[0]).IsEqual(gp_Pnt(0, 1, 2), 1e-9));
  EXPECT_TRUE(aFirstPoint(anEdges[1]).IsEqual(gp_Pnt(1, 0, 2), 1e-9));
  EXPECT_TRUE(aFirstPoint(anEdges[2]).IsEqual(gp_Pnt(1, 0, 2), 1e-9));
  EXPECT_TRUE(aLastPoint(anEdges[2]).IsEqual(gp_Pnt(1, 0, 0), 1e-9));
  // The reversed piece keeps its orientation and runs on a reversed curve.
  EXPECT_EQ(anEdges[2].Orientation(), TopAbs_FORWARD);
  EXPECT_TRUE(myTool.GetShapeResult(aStrip).IsSame(aWire));

  // A surface that is no surface entity.
  const Handle(IGESGeom_Boundary) aNoSurface = boundary(aUp, 1, {aUp}, {1}, {aUVUp});
  EXPECT_TRUE(myTool.TransferTopoCurve(aNoSurface).IsNull());
  EXPECT_EQ(fails(aNoSurface), std::vector<std::string>{"XSTEP_124"});
}
