#include "../MendoraTestShapes.hxx"

#include <ShapeAnalysis_Wire.hxx>
#include <TopExp.hxx>
#include <TopoDS.hxx>

using namespace MendoraTestShapes;

TEST(ShapeAnalysis_Wire, CheckConnectedTellsSharedNearAndBrokenJoints)
{
  // A chain along the x axis; each joint is of another kind.  Vertex
  // tolerances 1e-7 (sum 2e-7); precision 1e-3.
  const TopoDS_Vertex aV0 = vertex(0, 0), aV1 = vertex(1, 0);
  const TopoDS_Vertex aV1near = vertex(1.0 + 1.0e-7, 0), aV2 = vertex(2, 0);
  const TopoDS_Vertex aV2gap = vertex(2.0 + 5.0e-4, 0), aV3 = vertex(3, 0);
  const TopoDS_Vertex aV3far = vertex(3.1, 0), aV4 = vertex(4, 0);
  Handle(ShapeExtend_WireData) aData = new ShapeExtend_WireData();
  aData->Add(edge(aV0, aV1));
  aData->Add(edge(aV1, aV2));     // joint 2: shared
  aData->Add(edge(aV2gap, aV3));  // joint 3: 5e-4, within the precision
  aData->Add(edge(aV3far, aV4));  // joint 4: 0.1, beyond it
  aData->Add(TopoDS::Edge(edge(aV1near, aV4).Reversed())); // reversed: from aV4 to aV1near
  // joint 5: aV4 shared through the reversed edge; joint 1 (last to first):
  // aV1near to aV0, 1 apart.

  Handle(ShapeAnalysis_Wire) anAnalyser = new ShapeAnalysis_Wire(aData, TopoDS_Face(), 1.0e-3);
  struct Case
  {
    Standard_Integer   myJoint;
    ShapeExtend_Status myStatus;
    Standard_Real      myGap;
  };
  const Case aCases[] = {{2, ShapeExtend_OK, 0.0}, {3, ShapeExtend_DONE2, 5.0e-4}, {4, ShapeExtend_FAIL1, 0.1},
                         {5, ShapeExtend_OK, 0.0}, {1, ShapeExtend_FAIL1, 1.0 + 1.0e-7}};
  for (const Case& aCase : aCases)
  {
    EXPECT_EQ(anAnalyser->CheckConnected(aCase.myJoint), aCase.myStatus != ShapeExtend_OK) << aCase.myJoint;
    EXPECT_TRUE(anAnalyser->LastCheckStatus(aCase.myStatus)) << aCase.myJoint;
    EXPECT_NEAR(anAnalyser->Gap(), aCase.myGap, 1.0e-12) << aCase.myJoint;
    // The failure status (18) is held exactly by the broken joints.
    EXPECT_EQ(ShapeExtend::DecodeStatus(anAnalyser->LastCheckStatus(), 18), aCase.myStatus == ShapeExtend_FAIL1);
  }
  // A given precision replaces the analyser's; 0 means the analyser's.
  anAnalyser->CheckConnected(4, 0.2);
  EXPECT_TRUE(anAnalyser->LastCheckStatus(ShapeExtend_DONE2));
  anAnalyser->CheckConnected(4, 0.0);
  EXPECT_TRUE(anAnalyser->LastCheckStatus(ShapeExtend_FAIL1));

  // Points within the two vertex tolerances: DONE1.
  Handle(ShapeExtend_WireData) aTouching = new ShapeExtend_WireData();
  aTouching->Add(edge(aV0, aV1));
  aTouching->Add(edge(aV1near, aV2));
  anAnalyser->Load(aTouching);
  anAnalyser->CheckConnected(2);
  EXPECT_TRUE(anAnalyser->LastCheckStatus(ShapeExtend_DONE1));

  // Nothing to check: FAIL2, which is a failure too.
  for (const Standard_Integer aJoint : {0, 3})
  {
    EXPECT_TRUE(anAnalyser->CheckConnected(aJoint));
    EXPECT_TRUE(anAnalyser->LastCheckStatus(ShapeExtend_FAIL2));
    EXPECT_TRUE(anAnalyser->LastCheckStatus(ShapeExtend_FAIL));
  }
  anAnalyser->Load(Handle(ShapeExtend_WireData)());
  EXPECT_TRUE(anAnalyser->CheckConnected(1));
  EXPECT_TRUE(anAnalyser->LastCheckStatus(ShapeExtend_FAIL2));
}

TEST(ShapeAnalysis_Wire, AClosedWireOfOneEdgePassesTheClosureCheckAndAnOpenOneFails)
{
  const TopoDS_Vertex aV0 = vertex(0, 0);
  Handle(ShapeExtend_WireData) aData = new ShapeExtend_WireData();
  aData->Add(edge(aV0, vertex(1, 0)));
  ShapeAnalysis_Wire anAnalyser;
  anAnalyser.Load(aData);
  anAnalyser.SetPrecision(0.5);
  anAnalyser.CheckConnected(1, 0.0);
  EXPECT_TRUE(ShapeExtend::DecodeStatus(anAnalyser.LastCheckStatus(), ShapeExtend_FAIL));
  // Closing the wire with a second edge back to the very first vertex.
  aData->Add(edge(TopExp::LastVertex(aData->Edge(1)), aV0));
  anAnalyser.CheckConnected(1, 0.0);
  EXPECT_TRUE(anAnalyser.LastCheckStatus(ShapeExtend_OK));
}
