// The sewing boundary tool and the containers that hand it out.
#include "../IGESToBRep/IGESToBRep_TestTools.hxx"
#include "IGESControl_TestTools.hxx"

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepGProp.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <GProp_GProps.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <IGESGeom_BSplineCurve.hxx>
#include <IGESControl_AlgoContainer.hxx>
#include <IGESControl_IGESBoundary.hxx>
#include <IGESControl_ToolContainer.hxx>
#include <IGESData.hxx>
#include <IGESToBRep.hxx>
#include <ShapeAnalysis_Wire.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <gp_Ax3.hxx>
#include <gp_Pln.hxx>

#include <gtest/gtest.h>

#include <cmath>

using namespace IGESToBRepTest;

namespace
{
// The tool with its three results open to the test.
class Probe : public IGESControl_IGESBoundary
{
public:
  using IGESControl_IGESBoundary::IGESControl_IGESBoundary;
  Handle(ShapeExtend_WireData)& Result() { return resultWireData; }
  Handle(ShapeExtend_WireData)& Result3d() { return resultWireData3d; }
  Handle(ShapeExtend_WireData)& Result2d() { return resultWireData2d; }
};

struct Fixture
{
  TopoDS_Face                 face;
  IGESToBRep_CurveAndSurface  tool;
  Handle(IGESData_IGESEntity) entity = line(gp_XYZ(0, 0, 0), gp_XYZ(1, 0, 0));
  Standard_Handle<Probe>      boundary;

  explicit Fixture(const int theSurfaceCurve = 0, const int thePreference = 0, const int theContinuity = 0)
  {
    IGESData::Init();
    BRep_Builder().MakeFace(face, new Geom_Plane(gp_Ax3()), 1e-7);
    tool.SetSurfaceCurve(theSurfaceCurve);
    tool.SetContinuity(theContinuity);
    boundary = new Probe(tool);
    boundary->Init(tool, entity, face, gp_Trsf2d(), 1.0, thePreference);
  }

  // One piece from a model-space curve and a list of parameter curves.
  bool piece(const Handle(IGESData_IGESEntity)& theCurve3d, const Handle(IGESData_HArray1OfIGESEntity)& theCurves2d,
             const int theNumber, Standard_Boolean& theOk, Standard_Boolean& theOk3d, Standard_Boolean& theOk2d)
  {
    return boundary->Transfer(theOk, theOk3d, theOk2d, theCurve3d, false, theCurves2d, theNumber);
  }

  int warnings() const
  {
    const Handle(Interface_Check) aCheck = tool.GetTransferProcess()->Check(entity);
    return aCheck.IsNull() ? 0 : aCheck->NbWarnings();
  }
};

TopoDS_Edge edge(const gp_Pnt& theA, const gp_Pnt& theB)
{
  return BRepBuilderAPI_MakeEdge(new Geom_Line(theA, gp_Dir(gp_Vec(theA, theB))), 0.0, theA.Distance(theB)).Edge();
}

// Wire data of straight edges through the points in turn.
Handle(ShapeExtend_WireData) polyline(const std::vector<gp_Pnt>& thePoints)
{
  const Handle(ShapeExtend_WireData) aData = new ShapeExtend_WireData;
  for (size_t i = 0; i + 1 < thePoints.size(); ++i)
    aData->Add(edge(thePoints[i], thePoints[i + 1]));
  return aData;
}

bool isClosed(const Handle(ShapeExtend_WireData)& theData)
{
  const Handle(ShapeAnalysis_Wire) aSaw = new ShapeAnalysis_Wire(theData, TopoDS_Face(), 1e-4);
  aSaw->CheckConnected(1, 0.0);
  return !aSaw->LastCheckStatus(ShapeExtend_FAIL);
}
} // namespace

TEST(IGESControl_Containers, HandOutSewingBoundaryTools)
{
  const Handle(IGESControl_AlgoContainer) aAC = new IGESControl_AlgoContainer;
  const Handle(IGESControl_ToolContainer) aTC = Handle(IGESControl_ToolContainer)::DownCast(aAC->ToolContainer());
  ASSERT_FALSE(aTC.IsNull());
  const Handle(IGESToBRep_IGESBoundary) aB1 = aTC->IGESBoundary(), aB2 = aTC->IGESBoundary();
  EXPECT_FALSE(Handle(IGESControl_IGESBoundary)::DownCast(aB1).IsNull());
  EXPECT_NE(aB1.get(), aB2.get());

  IGESToBRep::Init();
  IGESToBRep::SetAlgoContainer(aAC);
  EXPECT_FALSE(Handle(IGESControl_IGESBoundary)::DownCast(IGESToBRep::AlgoContainer()->ToolContainer()->IGESBoundary())
                 .IsNull());
  EXPECT_STREQ(aAC->DynamicType()->Name(), "IGESControl_AlgoContainer");
  EXPECT_STREQ(aTC->DynamicType()->Name(), "IGESControl_ToolContainer");
  EXPECT_STREQ(aB1->DynamicType()->Name(), "IGESControl_IGESBoundary");
}

// A piece with no curve in either representation makes nothing and answers
// false, in both forms of Transfer.
TEST(IGESControl_IGESBoundary, PieceWithoutCurvesFails)
{
  Fixture          aF;
  Standard_Boolean isOk = true, isOk3d = true, isOk2d = true;
  EXPECT_FALSE(aF.piece(nullptr, nullptr, 1, isOk, isOk3d, isOk2d));
  EXPECT_FALSE(isOk);
  ASSERT_FALSE(aF.boundary->Result().IsNull());
  EXPECT_EQ(aF.boundary->Result()->NbEdges(), 0);

  isOk = true;
  Handle(ShapeExtend_WireData) aPiece;
  EXPECT_FALSE(aF.boundary->Transfer(isOk, isOk3d, isOk2d, new ShapeExtend_WireData, nullptr, false, 1, aPiece));
  EXPECT_FALSE(isOk);
  EXPECT_EQ(aPiece->NbEdges(), 0);
}

// Which representation makes the piece: a composite of three lines in model
// space against two parameter lines (different counts), with the
// surface-curve mode s and the file preference f.
TEST(IGESControl_IGESBoundary, RepresentationChoice)
{
  struct Case
  {
    int s, f, edges;
  };
  // 3 edges: the model-space curves; 2: the parameter curves.
  const Case aCases[] = {{0, 0, 2}, {3, 0, 3}, {0, 3, 3}, {2, 3, 2}, {0, 2, 2}, {-2, 3, 2}, {-3, 0, 3}};
  for (const Case& aCase : aCases)
  {
    Fixture aF(aCase.s, aCase.f);
    const Handle(IGESData_IGESEntity) a3d = composite({line(gp_XYZ(0, 0, 0), gp_XYZ(1, 0, 0)),
                                                       line(gp_XYZ(1, 0, 0), gp_XYZ(2, 0, 0)),
                                                       line(gp_XYZ(2, 0, 0), gp_XYZ(2, 1, 0))});
    const Handle(IGESData_HArray1OfIGESEntity) a2d =
      entities({line(gp_XYZ(0, 0, 0), gp_XYZ(2, 0, 0)), line(gp_XYZ(2, 0, 0), gp_XYZ(2, 1, 0))});
    Standard_Boolean isOk = true, isOk3d = true, isOk2d = true;
    EXPECT_TRUE(aF.piece(a3d, a2d, 1, isOk, isOk3d, isOk2d));
    EXPECT_EQ(aF.boundary->Result()->NbEdges(), aCase.edges) << "s " << aCase.s << " f " << aCase.f;
  }

  // Model-space curves alone: the parameter-space result stays empty.
  Fixture          aF;
  Standard_Boolean isOk = true, isOk3d = true, isOk2d = true;
  EXPECT_TRUE(aF.piece(line(gp_XYZ(0, 0, 0), gp_XYZ(1, 0, 0)), nullptr, 1, isOk, isOk3d, isOk2d));
  EXPECT_EQ(aF.boundary->Result()->NbEdges(), 1);
  EXPECT_EQ(aF.boundary->Result2d()->NbEdges(), 0);
}

// Both representations, curve by curve: the parameter curves end up on the
// model-space edges, and a second piece is joined to the first.
TEST(IGESControl_IGESBoundary, BothRepresentationsSewn)
{
  Fixture aF;
  const auto pair = [](const gp_XYZ& theA, const gp_XYZ& theB, const gp_XYZ& theC) {
    return std::make_pair(Handle(IGESData_IGESEntity)(composite({line(theA, theB), line(theB, theC)})),
                          entities({line(theA, theB), line(theB, theC)}));
  };
  const auto       aFirst  = pair(gp_XYZ(0, 0, 0), gp_XYZ(1, 0, 0), gp_XYZ(1, 1, 0));
  const auto       aSecond = pair(gp_XYZ(1, 1, 0), gp_XYZ(0, 1, 0), gp_XYZ(0, 0, 0));
  Standard_Boolean isOk = true, isOk3d = true, isOk2d = true;
  EXPECT_TRUE(aF.piece(aFirst.first, aFirst.second, 1, isOk, isOk3d, isOk2d));
  EXPECT_TRUE(aF.piece(aSecond.first, aSecond.second, 2, isOk, isOk3d, isOk2d));
  EXPECT_TRUE(isOk && isOk3d && isOk2d);
  const Handle(ShapeExtend_WireData) aResult = aF.boundary->Result();
  ASSERT_EQ(aResult->NbEdges(), 4);
  for (int i = 1; i <= 4; ++i)
  {
    double aP1 = 0, aP2 = 0;
    EXPECT_FALSE(BRep_Tool::CurveOnSurface(aResult->Edge(i), aF.face, aP1, aP2).IsNull()) << i;
    EXPECT_FALSE(BRep_Tool::Curve(aResult->Edge(i), aP1, aP2).IsNull()) << i;
  }
  EXPECT_TRUE(isClosed(aResult));
  aF.boundary->Check(isOk, true, isOk3d, isOk2d);
  EXPECT_EQ(aF.boundary->Result()->NbEdges(), 4);
  EXPECT_EQ(aF.warnings(), 0);
}

// A joint that fails inside a piece (a gap of 4 against the maximum
// tolerance 1, or a curve lost in both representations) rebuilds the piece
// as one whole fixed wire: each curve appears once, and the flags are true.
TEST(IGESControl_IGESBoundary, FailedJointKeepsEachCurveOnce)
{
  struct Case
  {
    const char*        name;
    std::vector<gp_XYZ> points; // pairs: start and end of each line
    int                 edges;
  };
  const Case aCases[] = {
    {"gap", {{0, 0, 0}, {1, 0, 0}, {5, 0, 0}, {5, 1, 0}, {5, 1, 0}, {6, 1, 0}}, 3},
    {"lost curve", {{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 1, 0}}, 2},
    {"gap at the end", {{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 1, 0}, {5, 5, 0}, {6, 5, 0}}, 3},
  };
  for (const Case& aCase : aCases)
  {
    Fixture                                  aF;
    std::vector<Handle(IGESData_IGESEntity)> a3d, a2d;
    for (size_t i = 0; i < aCase.points.size(); i += 2)
    {
      a3d.push_back(line(aCase.points[i], aCase.points[i + 1]));
      a2d.push_back(line(aCase.points[i], aCase.points[i + 1]));
    }
    Standard_Boolean isOk = true, isOk3d = true, isOk2d = true;
    EXPECT_TRUE(aF.piece(composite(a3d), entities(a2d), 1, isOk, isOk3d, isOk2d)) << aCase.name;
    EXPECT_TRUE(isOk && isOk3d && isOk2d) << aCase.name;
    EXPECT_EQ(aF.boundary->Result()->NbEdges(), aCase.edges) << aCase.name;
  }
}

// Check on results set up directly: a closed result stays; an open one
// falls back to a closed 3D alternative ("IGES_1070" with 3), else to the
// 2D one (with 2); with no alternative the result is empty and silent.
TEST(IGESControl_IGESBoundary, CheckFallsBackToAClosedAlternative)
{
  const std::vector<gp_Pnt> aSquare = {gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0), gp_Pnt(1, 1, 0), gp_Pnt(0, 1, 0),
                                       gp_Pnt(0, 0, 0)};
  const std::vector<gp_Pnt> aOpen   = {gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0), gp_Pnt(1, 5, 0)};
  struct Case
  {
    const char* name;
    bool        resultClosed, closed3d, empty2d, result;
    int         edges;    // of the result after Check
    const char* argument; // of the warning, or null for none
  };
  const Case aCases[] = {
    {"closed", true, false, false, true, 4, nullptr},
    {"3D closed", false, true, false, true, 4, "3"},
    {"3D open", false, false, false, true, 2, "2"},
    {"no alternative", false, false, true, false, 0, nullptr},
  };
  for (const Case& aCase : aCases)
  {
    Fixture aF;
    aF.boundary->Result()   = polyline(aCase.resultClosed ? aSquare : aOpen);
    aF.boundary->Result3d() = aCase.name == std::string("no alternative") ? new ShapeExtend_WireData
                                                                           : polyline(aCase.closed3d ? aSquare : aOpen);
    aF.boundary->Result2d() = aCase.empty2d ? new ShapeExtend_WireData : polyline(aOpen);
    const Handle(ShapeExtend_WireData) aBefore = aF.boundary->Result();
    aF.boundary->Check(aCase.result, true, true, true);
    EXPECT_EQ(aF.boundary->Result()->NbEdges(), aCase.edges) << aCase.name;
    if (aCase.argument == nullptr)
    {
      EXPECT_EQ(aF.warnings(), 0) << aCase.name;
      continue;
    }
    ASSERT_EQ(aF.warnings(), 1) << aCase.name;
    const Handle(Interface_Check) aCheck = aF.tool.GetTransferProcess()->Check(aF.entity);
    EXPECT_STREQ(aCheck->CWarning(1, false), "IGES_1070") << aCase.name;
    EXPECT_NE(std::string(aCheck->CWarning(1, true)).find(std::string(" ") + aCase.argument + "D "), std::string::npos)
      << aCheck->CWarning(1, true);
    EXPECT_EQ(aBefore->NbEdges(), 0) << aCase.name; // the former result was emptied
  }
}

namespace
{
// The quadratic B-spline (126) through (0, 0), (2, 0), (6, 0), (6, 4) at
// its double knots 0 .. 3: at knot 1 the tangent keeps its direction and
// doubles its length, at knot 2 it turns a right angle.
Handle(IGESGeom_BSplineCurve) turningSpline()
{
  const double                  aKnots[] = {0, 0, 0, 1, 1, 2, 2, 3, 3, 3};
  const gp_XYZ                  aPoles[] = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {4, 0, 0},
                                            {6, 0, 0}, {6, 2, 0}, {6, 4, 0}};
  Handle(TColStd_HArray1OfReal) aK       = new TColStd_HArray1OfReal(-2, 7);
  for (int i = -2; i <= 7; ++i)
    aK->SetValue(i, aKnots[i + 2]);
  Handle(TColStd_HArray1OfReal) aW = new TColStd_HArray1OfReal(0, 6, 1.0);
  Handle(TColgp_HArray1OfXYZ)   aP = new TColgp_HArray1OfXYZ(0, 6);
  for (int i = 0; i <= 6; ++i)
    aP->SetValue(i, aPoles[i]);
  Handle(IGESGeom_BSplineCurve) aC = new IGESGeom_BSplineCurve;
  aC->Init(6, 2, true, false, true, false, aK, aW, aP, 0.0, 3.0, gp_XYZ(0, 0, 1));
  return aC;
}

// The closed polygon of theNb vertices on the star r = 10 + 3 sin 5a about
// the origin, counter-clockwise in z = 0.
std::vector<gp_Pnt> starPolygon(const int theNb)
{
  std::vector<gp_Pnt> aPoints;
  for (int i = 0; i < theNb; ++i)
  {
    const double a = 2.0 * M_PI * i / theNb, r = 10.0 + 3.0 * std::sin(5.0 * a);
    aPoints.emplace_back(r * std::cos(a), r * std::sin(a), 0.0);
  }
  return aPoints;
}

// The plane face z = 0 bounded by thePolygon as one closed edge on a
// degree-1 B-spline, a corner at each knot.
TopoDS_Face polylineFace(const std::vector<gp_Pnt>& thePolygon)
{
  const int               aNb = static_cast<int>(thePolygon.size());
  TColgp_Array1OfPnt      aPoles(1, aNb + 1);
  TColStd_Array1OfReal    aKnots(1, aNb + 1);
  TColStd_Array1OfInteger aMults(1, aNb + 1);
  for (int i = 1; i <= aNb + 1; ++i)
  {
    aPoles(i) = thePolygon[static_cast<std::size_t>((i - 1) % aNb)];
    aKnots(i) = i - 1;
    aMults(i) = 1;
  }
  aMults(1) = aMults(aNb + 1) = 2;
  const TopoDS_Edge anEdge = BRepBuilderAPI_MakeEdge(new Geom_BSplineCurve(aPoles, aKnots, aMults, 1)).Edge();
  const BRep_Builder aB;
  TopoDS_Wire        aWire;
  aB.MakeWire(aWire);
  aB.Add(aWire, anEdge);
  return BRepBuilderAPI_MakeFace(gp_Pln(), aWire).Face();
}

// The shoelace area of thePolygon in the xy plane.
double shoelace(const std::vector<gp_Pnt>& thePolygon)
{
  double aTwice = 0.0;
  for (std::size_t i = 0; i < thePolygon.size(); ++i)
  {
    const gp_Pnt& a = thePolygon[i];
    const gp_Pnt& b = thePolygon[(i + 1) % thePolygon.size()];
    aTwice += a.X() * b.Y() - b.X() * a.Y();
  }
  return 0.5 * aTwice;
}

int count(const TopoDS_Shape& theShape, const TopAbs_ShapeEnum theType)
{
  TopTools_IndexedMapOfShape aMap;
  TopExp::MapShapes(theShape, theType, aMap);
  return aMap.Extent();
}
} // namespace

// A spline given in model space alone is cut where it turns a corner, not
// where it only changes speed, whenever the continuity asked for is 1 or
// more (2 cuts no more than 1: a spline is only ever cut into C1 pieces).
TEST(IGESControl_IGESBoundary, ModelSpaceSplineCutAtItsCornersOnly)
{
  struct Case
  {
    int continuity, edges;
  };
  for (const Case& aCase : {Case{0, 1}, Case{1, 2}, Case{2, 2}})
  {
    Fixture          aF(0, 0, aCase.continuity);
    Standard_Boolean isOk = true, isOk3d = true, isOk2d = true;
    EXPECT_TRUE(aF.piece(turningSpline(), nullptr, 1, isOk, isOk3d, isOk2d)) << aCase.continuity;
    const Handle(ShapeExtend_WireData) aResult = aF.boundary->Result();
    ASSERT_EQ(aResult->NbEdges(), aCase.edges) << aCase.continuity;
    if (aCase.edges == 2)
    {
      // The corner at (6, 0), where the quarter of the curve of [2, 3] starts.
      const TopoDS_Vertex aCorner = TopExp::LastVertex(aResult->Edge(1), true);
      EXPECT_LT(BRep_Tool::Pnt(aCorner).Distance(gp_Pnt(6, 0, 0)), 1e-12);
      double aF1 = 0.0, aL1 = 0.0, aF2 = 0.0, aL2 = 0.0;
      BRep_Tool::Range(aResult->Edge(1), aF1, aL1);
      BRep_Tool::Range(aResult->Edge(2), aF2, aL2);
      EXPECT_NEAR(aF1, 0.0, 1e-12);
      EXPECT_NEAR(aL1, 2.0, 1e-12);
      EXPECT_NEAR(aF2, 2.0, 1e-12);
      EXPECT_NEAR(aL2, 3.0, 1e-12);
    }
  }
}

// A plane face bounded by one closed polyline of 700 segments, written as
// faces with or without parameter curves, reads back with one edge per
// segment and the polygon's area.
TEST(IGESControl_IGESBoundary, ClosedPolylineReadsOneEdgePerSegment)
{
  constexpr int             THE_SEGMENTS = 700;
  const std::vector<gp_Pnt> aPolygon     = starPolygon(THE_SEGMENTS);
  const double              anArea       = shoelace(aPolygon);
  for (const bool isWithCurves : {false, true})
  {
    const TopoDS_Shape aShape = IGESControlTest::WrittenAndRead(polylineFace(aPolygon), 0, isWithCurves);
    ASSERT_FALSE(aShape.IsNull()) << isWithCurves;
    EXPECT_EQ(count(aShape, TopAbs_FACE), 1) << isWithCurves;
    EXPECT_EQ(count(aShape, TopAbs_EDGE), THE_SEGMENTS) << isWithCurves;
    GProp_GProps aProps;
    BRepGProp::SurfaceProperties(aShape, aProps);
    EXPECT_NEAR(aProps.Mass(), anArea, 1e-9 * anArea) << isWithCurves;
  }
}

// A polyline that gives one of its corners twice (a span of no length) is
// still cut there, once: the square of side 10 comes back as its four
// sides, with its area, whichever corner is given twice.
TEST(IGESControl_IGESBoundary, ACornerGivenTwiceIsCutOnce)
{
  const std::vector<gp_Pnt> aSquare = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
  for (std::size_t aTwice = 1; aTwice < aSquare.size(); ++aTwice)
  {
    std::vector<gp_Pnt> aPolygon = aSquare;
    aPolygon.insert(aPolygon.begin() + static_cast<std::ptrdiff_t>(aTwice), aSquare[aTwice]);
    for (const bool isWithCurves : {false, true})
    {
      const TopoDS_Shape aShape = IGESControlTest::WrittenAndRead(polylineFace(aPolygon), 0, isWithCurves);
      ASSERT_FALSE(aShape.IsNull()) << aTwice << isWithCurves;
      EXPECT_EQ(count(aShape, TopAbs_EDGE), 4) << "corner " << aTwice << ", curves " << isWithCurves;
      GProp_GProps aProps;
      BRepGProp::SurfaceProperties(aShape, aProps);
      EXPECT_NEAR(aProps.Mass(), 100.0, 1e-9) << aTwice << isWithCurves;
    }
  }
}
