#include "../MendoraTestShapes.hxx"

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <ShapeFix_Wire.hxx>
#include <Geom_Line.hxx>
#include <TopExp.hxx>
#include <TopLoc_Location.hxx>
#include <gp_Trsf.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Vertex.hxx>

#include <gtest/gtest.h>

using namespace MendoraTestShapes;

TEST(ShapeFix_Wire, ShuffledReversedEdgesWithSmallGapsBecomeAClosedOrderedWire)
{
  // Corners of the unit square; the fourth edge ends 1e-4 off corner 0 and
  // the third starts from its own copy of corner 2, 5e-5 away.
  const TopoDS_Vertex aC0 = vertex(0, 0), aC1 = vertex(1, 0), aC2 = vertex(1, 1), aC3 = vertex(0, 1);
  const TopoDS_Vertex aC2b = vertex(1.0 + 5.0e-5, 1.0), aC0b = vertex(0.0, 1.0e-4);
  const TopoDS_Edge   aE1 = edge(aC0, aC1), aE2 = edge(aC1, aC2), aE3 = edge(aC2b, aC3), aE4 = edge(aC3, aC0b);

  // Order 1, 3, 4, 2 with the fourth edge reversed.
  Handle(ShapeExtend_WireData) aData = new ShapeExtend_WireData();
  aData->Add(aE1);
  aData->Add(aE3);
  aData->Add(TopoDS::Edge(aE4.Reversed()));
  aData->Add(aE2);

  // Before healing the analyser finds joints that do not meet.
  ShapeAnalysis_Wire aBefore(aData, TopoDS_Face(), 1.0e-3);
  EXPECT_TRUE(aBefore.CheckConnected(2));
  EXPECT_TRUE(aBefore.LastCheckStatus(ShapeExtend_FAIL1));

  ShapeFix_Wire aFix;
  aFix.Load(aData);
  aFix.SetPrecision(1.0e-3);
  EXPECT_TRUE(aFix.Perform());
  ASSERT_EQ(aFix.WireData(), aData);
  ASSERT_EQ(aData->NbEdges(), 4);
  EXPECT_TRUE(aData->Edge(1).IsEqual(aE1));
  EXPECT_TRUE(aData->Edge(2).IsEqual(aE2));
  EXPECT_TRUE(aData->Edge(3).IsSame(aE3));
  EXPECT_TRUE(aData->Edge(4).IsSame(aE4));
  EXPECT_EQ(aData->Edge(4).Orientation(), TopAbs_FORWARD);
  EXPECT_EQ(aFix.NbConnected(), 2);
  expectClosedChain(aData);
  // The kept vertices (those of the preceding edges) grew to cover the gaps.
  EXPECT_GE(BRep_Tool::Tolerance(aC2), 5.0e-5);
  EXPECT_GE(BRep_Tool::Tolerance(aC0b), 1.0e-4);

  // The fixed wire walks the same chain.
  Standard_Integer aCount = 0;
  for (TopoDS_Iterator anIt(aFix.Wire()); anIt.More(); anIt.Next())
    ++aCount;
  EXPECT_EQ(aCount, 4);
}

TEST(ShapeFix_Wire, AValidWireIsLeftUntouched)
{
  const TopoDS_Vertex aC0 = vertex(0, 0), aC1 = vertex(1, 0), aC2 = vertex(1, 1);
  const TopoDS_Edge   aE1 = edge(aC0, aC1), aE2 = edge(aC1, aC2), aE3 = edge(aC2, aC0);
  Handle(ShapeExtend_WireData) aData = new ShapeExtend_WireData();
  aData->Add(aE1);
  aData->Add(aE2);
  aData->Add(aE3);
  ShapeFix_Wire aFix;
  aFix.Load(aData);
  aFix.SetPrecision(1.0e-3);
  EXPECT_FALSE(aFix.Perform());
  EXPECT_EQ(aFix.NbReordered(), 0);
  EXPECT_EQ(aFix.NbConnected(), 0);
  EXPECT_TRUE(aData->Edge(1).IsEqual(aE1));
  EXPECT_TRUE(aData->Edge(2).IsEqual(aE2));
  EXPECT_TRUE(aData->Edge(3).IsEqual(aE3));
  EXPECT_DOUBLE_EQ(BRep_Tool::Tolerance(aC0), 1.0e-7);
  expectClosedChain(aData);
}

TEST(ShapeFix_Wire, GapsBeyondThePrecisionAndOpenChainsStayOpen)
{
  // Corner 2 of the second edge misses by 0.1, above the precision.
  const TopoDS_Vertex aC0 = vertex(0, 0), aC1 = vertex(1, 0), aC1b = vertex(1.1, 0);
  const TopoDS_Edge   aE1 = edge(aC0, aC1), aE2 = edge(aC1b, vertex(1, 1));
  Handle(ShapeExtend_WireData) aData = new ShapeExtend_WireData();
  aData->Add(aE1);
  aData->Add(aE2);
  ShapeFix_Wire aFix;
  aFix.Load(aData);
  aFix.SetPrecision(1.0e-3);
  aFix.ClosedWireMode() = Standard_False;
  EXPECT_FALSE(aFix.FixConnected(2, -1.0));
  // With a larger precision the joint closes; joint 1 is not a joint of an
  // open chain.
  EXPECT_TRUE(aFix.FixConnected(2, 0.2));
  EXPECT_TRUE(TopExp::FirstVertex(aData->Edge(2), Standard_True).IsSame(aC1));
  EXPECT_FALSE(aFix.FixConnected(1, 10.0));
  // The new vertex sits at the start parameter of the line, 0.
  EXPECT_DOUBLE_EQ(BRep_Tool::Parameter(aC1, aData->Edge(2)), 0.0);
  EXPECT_GE(BRep_Tool::Tolerance(aC1), 0.1);
}

TEST(ShapeFix_Wire, TheJointsOfAPlacedWireAreClosedTheClosingOneIncluded)
{
  // The unit square with a vertex of its own at every corner, moved 20
  // along x as an instance places its definition: each joint, the last to
  // the first included, comes to share one vertex, and each edge keeps two.
  BRep_Builder aB;
  TopoDS_Wire  aWire;
  aB.MakeWire(aWire);
  const double aCorner[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  for (int i = 0; i < 4; ++i)
  {
    const double* aFrom = aCorner[i];
    const double* aTo   = aCorner[(i + 1) % 4];
    aB.Add(aWire, edge(vertex(aFrom[0], aFrom[1]), vertex(aTo[0], aTo[1])));
  }
  gp_Trsf aMove;
  aMove.SetTranslation(gp_Vec(20, 0, 0));
  const TopoDS_Wire aPlaced = TopoDS::Wire(aWire.Moved(TopLoc_Location(aMove)));

  ShapeFix_Wire aFix;
  aFix.Load(aPlaced);
  aFix.SetPrecision(1.0e-3);
  EXPECT_TRUE(aFix.FixConnected());
  EXPECT_EQ(aFix.NbConnected(), 4);
  expectClosedChain(aFix.WireData());
  for (Standard_Integer i = 1; i <= 4; ++i)
  {
    const TopoDS_Edge& anEdge = aFix.WireData()->Edge(i);
    Standard_Integer   aNbVertices = 0;
    for (TopoDS_Iterator anIt(anEdge); anIt.More(); anIt.Next())
      ++aNbVertices;
    EXPECT_EQ(aNbVertices, 2) << "edge " << i;
    // The shared vertices stand where the moved corners are, at the ends
    // of the edge's range.
    const TopoDS_Vertex aStart = TopExp::FirstVertex(anEdge, Standard_True);
    EXPECT_NEAR(BRep_Tool::Pnt(aStart).X(), 20.0 + aCorner[i - 1][0], 1e-12);
    EXPECT_NEAR(BRep_Tool::Parameter(aStart, anEdge), 0.0, 1e-12);
  }
}
