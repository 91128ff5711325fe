// The static services of the read side: the classification of entities,
// the flattening of composite curves, the transfer of a parameter curve
// between edges, the joining of a contour's pieces, the dump of a shape and
// the package algo container.
#include "IGESToBRep_TestTools.hxx"

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Geom2d_Line.hxx>
#include <Geom_Circle.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Line.hxx>
#include <IGESBasic_SingleParent.hxx>
#include <IGESGeom_Plane.hxx>
#include <IGESSolid_Loop.hxx>
#include <IGESSolid_PlaneSurface.hxx>
#include <IGESToBRep.hxx>
#include <IGESToBRep_Actor.hxx>
#include <ShapeBuild_Edge.hxx>
#include <TopoDS.hxx>
#include <gp_Ax3.hxx>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace IGESToBRepTest;

namespace
{
Handle(IGESGeom_Plane) plane()
{
  Handle(IGESGeom_Plane) aPlane = new IGESGeom_Plane;
  aPlane->Init(0, 0, 1, 0, nullptr, gp_XYZ(0, 0, 0), 1.0);
  return aPlane;
}

Handle(IGESBasic_SingleParent) singleParent(const Handle(IGESData_IGESEntity)&              theParent,
                                            const std::vector<Handle(IGESData_IGESEntity)>& theChildren)
{
  Handle(IGESBasic_SingleParent) aSP = new IGESBasic_SingleParent;
  aSP->Init(1, theParent, theChildren.empty() ? Handle(IGESData_HArray1OfIGESEntity)() : entities(theChildren));
  return aSP;
}
} // namespace

TEST(IGESToBRep, PredicatesClassifyByTool)
{
  const Handle(IGESData_IGESEntity) aLine  = line(gp_XYZ(0, 0, 0), gp_XYZ(1, 0, 0));
  const Handle(IGESData_IGESEntity) aPoint = point(gp_XYZ(1, 2, 3));
  struct Case
  {
    Handle(IGESData_IGESEntity) myEnt;
    bool myBasicCurve, myTopoCurve, myTopoSurface, myBRep;
  };
  const Case aCases[] = {
    {aLine, true, true, false, false},
    {aPoint, false, true, false, false},
    {composite({aLine}), false, true, false, false},
    {plane(), false, false, true, false},
    {new IGESSolid_PlaneSurface, false, false, true, false},
    {new IGESSolid_Loop, false, false, false, true},
    {singleParent(plane(), {plane(), plane()}), false, false, true, false},
    {singleParent(plane(), {}), false, false, true, false},
    {singleParent(plane(), {plane(), aLine}), false, false, false, false},
    {singleParent(nullptr, {plane()}), false, false, false, false},
    {nullptr, false, false, false, false},
  };
  int aRank = 0;
  for (const Case& aCase : aCases)
  {
    ++aRank;
    EXPECT_EQ(IGESToBRep::IsBasicCurve(aCase.myEnt), aCase.myBasicCurve) << aRank;
    EXPECT_EQ(IGESToBRep::IsTopoCurve(aCase.myEnt), aCase.myTopoCurve) << aRank;
    EXPECT_EQ(IGESToBRep::IsTopoSurface(aCase.myEnt), aCase.myTopoSurface) << aRank;
    EXPECT_EQ(IGESToBRep::IsBRepEntity(aCase.myEnt), aCase.myBRep) << aRank;
    EXPECT_EQ(IGESToBRep::IsCurveAndSurface(aCase.myEnt), aCase.myTopoCurve || aCase.myTopoSurface || aCase.myBRep)
      << aRank;
  }
}

TEST(IGESToBRep, CompositeCurvesFlattenIntoTheirCurves)
{
  const Handle(IGESData_IGESEntity) aLine = line(gp_XYZ(0, 0, 0), gp_XYZ(1, 0, 0));
  const Handle(IGESData_IGESEntity) anArc1 = arc(gp_XY(0, 0), gp_XY(1, 0), gp_XY(0, 1));
  const Handle(IGESData_IGESEntity) anArc2 = arc(gp_XY(0, 0), gp_XY(0, 1), gp_XY(-1, 0));
  const Handle(IGESData_IGESEntity) aComp =
    composite({aLine, composite({anArc1, anArc2}), point(gp_XYZ(0, 0, 0)), plane()});

  Handle(TColStd_HSequenceOfTransient) aSeq;
  EXPECT_EQ(IGESToBRep::IGESCurveToSequenceOfIGESCurve(aComp, aSeq), 3);
  ASSERT_EQ(aSeq->Length(), 3);
  EXPECT_EQ(aSeq->Value(1), aLine);
  EXPECT_EQ(aSeq->Value(2), anArc1);
  EXPECT_EQ(aSeq->Value(3), anArc2);
  // A point adds nothing but the length counts what was there.
  EXPECT_EQ(IGESToBRep::IGESCurveToSequenceOfIGESCurve(point(gp_XYZ(1, 1, 1)), aSeq), 3);
  EXPECT_EQ(IGESToBRep::IGESCurveToSequenceOfIGESCurve(nullptr, aSeq), 3);
}

TEST(IGESToBRep, CompositeCurvesFlattenThroughCyclesAndDeepNesting)
{
  // A composite that holds itself between its two lines: the lines alone.
  const Handle(IGESData_IGESEntity) aLine1 = line(gp_XYZ(0, 0, 0), gp_XYZ(1, 0, 0));
  const Handle(IGESData_IGESEntity) aLine2 = line(gp_XYZ(1, 0, 0), gp_XYZ(2, 0, 0));
  const Handle(IGESGeom_CompositeCurve) aSelf = composite({aLine1, aLine1, aLine2});
  aSelf->Init(entities({aLine1, aSelf, aLine2}));
  Handle(TColStd_HSequenceOfTransient) aSeq;
  EXPECT_EQ(IGESToBRep::IGESCurveToSequenceOfIGESCurve(aSelf, aSeq), 2);
  EXPECT_EQ(aSeq->Value(1), aLine1);
  EXPECT_EQ(aSeq->Value(2), aLine2);
  aSelf->Init(entities({aLine1})); // the cycle cut for the handles to be freed

  // 100000 composites each holding the next, the innermost a line.
  std::vector<Handle(IGESGeom_CompositeCurve)> aChain{composite({aLine1})};
  for (int i = 0; i < 100000; ++i)
    aChain.push_back(composite({aChain.back()}));
  aSeq.Nullify();
  EXPECT_EQ(IGESToBRep::IGESCurveToSequenceOfIGESCurve(aChain.back(), aSeq), 1);
  EXPECT_EQ(aSeq->Value(1), aLine1);
  // Freed from the outside in, one at a time.
  while (!aChain.empty())
    aChain.pop_back();
}

TEST(IGESToBRep, TransferPCurveGivesTheCurveAndTheRange)
{
  // A face on a cylinder of radius 1: no parameter curve is computed for
  // an edge that has none stored.
  TopoDS_Face        aFace;
  const BRep_Builder aB;
  aB.MakeFace(aFace, new Geom_CylindricalSurface(gp_Ax3(), 1.0), 1e-7);

  // The source: the iso-line u = 0.5 over v in [0, 1], given on the face.
  TopoDS_Edge aFrom;
  ShapeBuild_Edge().MakeEdge(aFrom, new Geom2d_Line(gp_Pnt2d(0.5, 0.0), gp_Dir2d(0, 1)), aFace, 0.0, 1.0);
  ASSERT_FALSE(aFrom.IsNull());

  // A target with a 3D curve of range [0, 2] and no curve on the face.
  const Handle(Geom_Line) aLine = new Geom_Line(gp_Pnt(std::cos(0.5), std::sin(0.5), 0), gp_Dir(0, 0, 1));
  const TopoDS_Edge       aTo   = BRepBuilderAPI_MakeEdge(aLine, 0.0, 2.0).Edge();
  EXPECT_TRUE(IGESToBRep::TransferPCurve(aFrom, aTo, aFace));
  double                     aF = 0, aL = 0;
  const Handle(Geom2d_Curve) aPC = BRep_Tool::CurveOnSurface(aTo, aFace, aF, aL);
  ASSERT_FALSE(aPC.IsNull());
  EXPECT_DOUBLE_EQ(aF, 0.0);
  EXPECT_DOUBLE_EQ(aL, 1.0);
  EXPECT_TRUE(aPC->Value(0.75).IsEqual(gp_Pnt2d(0.5, 0.75), 1e-12));
  EXPECT_FALSE(BRep_Tool::SameRange(aTo));

  // A reversed target that has its own curve: a pair with its own first.
  TopoDS_Edge aTarget;
  ShapeBuild_Edge().MakeEdge(aTarget, new Geom2d_Line(gp_Pnt2d(2.0, 0.0), gp_Dir2d(0, 1)), aFace, 0.0, 1.0);
  aTarget.Reverse();
  EXPECT_TRUE(IGESToBRep::TransferPCurve(aFrom, aTarget, aFace));
  ASSERT_TRUE(BRep_Tool::IsClosed(aTarget, aFace));
  TopoDS_Edge aForward = aTarget;
  aForward.Orientation(TopAbs_FORWARD);
  EXPECT_TRUE(BRep_Tool::CurveOnSurface(aForward, aFace, aF, aL)->Value(0.0).IsEqual(gp_Pnt2d(2.0, 0.0), 1e-12));
  EXPECT_TRUE(BRep_Tool::CurveOnSurface(aTarget, aFace, aF, aL)->Value(0.0).IsEqual(gp_Pnt2d(0.5, 0.0), 1e-12));
  EXPECT_TRUE(BRep_Tool::SameRange(aTarget)); // no 3D curve
}

// The chain of the segment (0,0,0)-(1,0,0) and the whole circle of radius 1
// about (1,1,0) from (1,0,0), whose two vertices lie 2e-14 and 1e-14 above
// its start (a closed piece, both of its ends at the chain's end): the
// circle goes as given, not turned for its end being the nearer by 1e-14;
// then the segment back from (1,0,0) to (0,0,0), which meets the chain at
// both of its ends, goes as given, the chain not turned either.  A piece
// given the wrong way round is still turned.
TEST(IGESToBRep, ConnectNextPieceKeepsTheWayOfPiecesThatMeetAtBothEnds)
{
  BRep_Builder  aB;
  TopoDS_Vertex aV0, aV1, aC0, aC1;
  aB.MakeVertex(aV0, gp_Pnt(0, 0, 0), 1.0e-7);
  aB.MakeVertex(aV1, gp_Pnt(1, 0, 0), 1.0e-7);
  aB.MakeVertex(aC0, gp_Pnt(1, 2.0e-14, 0), 1.0e-7);
  aB.MakeVertex(aC1, gp_Pnt(1, 1.0e-14, 0), 1.0e-7);
  const auto aLine = [](const TopoDS_Vertex& theFrom, const TopoDS_Vertex& theTo) {
    const gp_Pnt aP = BRep_Tool::Pnt(theFrom), aQ = BRep_Tool::Pnt(theTo);
    return BRepBuilderAPI_MakeEdge(Handle(Geom_Curve)(new Geom_Line(aP, gp_Dir(gp_Vec(aP, aQ)))), theFrom, theTo, 0.0,
                                   aP.Distance(aQ))
      .Edge();
  };
  const TopoDS_Edge aSegment = aLine(aV0, aV1);
  const TopoDS_Edge aCircle  = BRepBuilderAPI_MakeEdge(
                                Handle(Geom_Curve)(new Geom_Circle(gp_Ax2(gp_Pnt(1, 1, 0), gp_Dir(0, 0, 1)), 1.0)),
                                aC0, aC1, -0.5 * M_PI, 1.5 * M_PI)
                                .Edge();
  const TopoDS_Edge aBack = aLine(aV1, aV0);

  const Handle(ShapeExtend_WireData) aChain    = new ShapeExtend_WireData;
  const Handle(ShapeAnalysis_Wire)   anAnalyser = new ShapeAnalysis_Wire;
  anAnalyser->Load(aChain);
  anAnalyser->SetPrecision(1.0e-7);
  const auto aPiece = [](const TopoDS_Edge& theEdge) {
    const Handle(ShapeExtend_WireData) aData = new ShapeExtend_WireData;
    aData->Add(theEdge);
    return aData;
  };
  Standard_Real    aGap = -1.0;
  Standard_Boolean isChainReversed = Standard_True, isNextReversed = Standard_True;
  for (const TopoDS_Edge& anEdge : {aSegment, aCircle, aBack})
  {
    ASSERT_TRUE(IGESToBRep::ConnectNextPiece(anAnalyser, aPiece(anEdge), 1.0, aGap, isChainReversed, isNextReversed));
    EXPECT_FALSE(isChainReversed);
    EXPECT_FALSE(isNextReversed);
    EXPECT_LE(aGap, 1.0e-7);
  }
  ASSERT_EQ(aChain->NbEdges(), 3);
  for (int i = 1; i <= 3; ++i)
    EXPECT_EQ(aChain->Edge(i).Orientation(), TopAbs_FORWARD) << i;

  // The segment given from its far end joins turned.
  const Handle(ShapeExtend_WireData) aTwo = new ShapeExtend_WireData;
  anAnalyser->Load(aTwo);
  ASSERT_TRUE(IGESToBRep::ConnectNextPiece(anAnalyser, aPiece(aSegment), 1.0, aGap, isChainReversed, isNextReversed));
  ASSERT_TRUE(IGESToBRep::ConnectNextPiece(anAnalyser, aPiece(aSegment), 1.0, aGap, isChainReversed, isNextReversed));
  EXPECT_TRUE(isNextReversed || isChainReversed);
  EXPECT_EQ(aGap, 0.0);
}

TEST(IGESToBRep, WriteShapeDumpsToANumberedFile)
{
  const std::filesystem::path aHere = std::filesystem::current_path();
  const std::filesystem::path aDir  = std::filesystem::temp_directory_path() / "qvr_igestobrep_writeshape";
  std::filesystem::create_directories(aDir);
  std::filesystem::current_path(aDir);
  std::filesystem::remove("Shape_7");
  IGESToBRep::WriteShape(BRepBuilderAPI_MakeEdge(new Geom_Line(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0)), 0.0, 1.0).Edge(), 7);
  std::ifstream aFile("Shape_7");
  std::string   aFirst;
  std::getline(aFile, aFirst);
  std::filesystem::current_path(aHere);
  EXPECT_EQ(aFirst, "DBRep_DrawableShape");
}

TEST(IGESToBRep, AlgoContainerIsThereWithoutInit)
{
  // The reader may be used without the control subsystem's initialisation.
  const Handle(IGESToBRep_AlgoContainer) aContainer = IGESToBRep::AlgoContainer();
  ASSERT_FALSE(aContainer.IsNull());
  ASSERT_FALSE(aContainer->ToolContainer().IsNull());
  EXPECT_FALSE(aContainer->ToolContainer()->IGESBoundary().IsNull());
  IGESToBRep::Init();
  EXPECT_EQ(IGESToBRep::AlgoContainer(), aContainer); // Init after first use changes nothing

  // A replaced container is the one given out; a null one is made anew.
  const Handle(IGESToBRep_AlgoContainer) anOther = new IGESToBRep_AlgoContainer;
  IGESToBRep::SetAlgoContainer(anOther);
  EXPECT_EQ(IGESToBRep::AlgoContainer(), anOther);
  IGESToBRep::SetAlgoContainer(nullptr);
  EXPECT_FALSE(IGESToBRep::AlgoContainer().IsNull());
}
