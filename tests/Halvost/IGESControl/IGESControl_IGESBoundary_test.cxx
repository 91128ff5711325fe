// The sewing boundary tool and the containers that hand it out.
#include "../IGESToBRep/IGESToBRep_TestTools.hxx"

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <IGESControl_AlgoContainer.hxx>
#include <IGESControl_IGESBoundary.hxx>
#include <IGESControl_ToolContainer.hxx>
#include <IGESData.hxx>
#include <IGESToBRep.hxx>
#include <ShapeAnalysis_Wire.hxx>
#include <gp_Ax3.hxx>

#include <gtest/gtest.h>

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

  explicit Fixture(const int theSurfaceCurve = 0, const int thePreference = 0)
  {
    IGESData::Init();
    BRep_Builder().MakeFace(face, new Geom_Plane(gp_Ax3()), 1e-7);
    tool.SetSurfaceCurve(theSurfaceCurve);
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
