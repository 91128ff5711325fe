#include "../MendoraTestShapes.hxx"

#include <ShapeAnalysis_ShapeTolerance.hxx>
#include <ShapeFix_ShapeTolerance.hxx>

using namespace MendoraTestShapes;

TEST(ShapeFix_ShapeTolerance, LimitBringsEveryToleranceIntoTheIntervalAndSetGivesOneValue)
{
  const TwoEdgeWire       aW;
  ShapeFix_ShapeTolerance aFix;
  ShapeAnalysis_ShapeTolerance aTool;
  // Nothing to do within the interval.
  EXPECT_FALSE(aFix.LimitTolerance(aW.myWire, 0.0, 1.0, TopAbs_SHAPE));
  EXPECT_TRUE(aFix.LimitTolerance(aW.myWire, 0.0, 3.0e-3, TopAbs_SHAPE));
  EXPECT_DOUBLE_EQ(BRep_Tool::Tolerance(aW.myV[0]), 1.0e-3);
  EXPECT_DOUBLE_EQ(BRep_Tool::Tolerance(aW.myV[1]), 2.0e-3);
  EXPECT_DOUBLE_EQ(BRep_Tool::Tolerance(aW.myV[2]), 3.0e-3);
  EXPECT_DOUBLE_EQ(BRep_Tool::Tolerance(aW.myE[0]), 3.0e-3);
  EXPECT_DOUBLE_EQ(BRep_Tool::Tolerance(aW.myE[1]), 1.0e-7);
  // A lower bound on the edges only.
  EXPECT_TRUE(aFix.LimitTolerance(aW.myWire, 1.0e-5, 0.0, TopAbs_EDGE));
  EXPECT_DOUBLE_EQ(BRep_Tool::Tolerance(aW.myE[1]), 1.0e-5);
  EXPECT_DOUBLE_EQ(BRep_Tool::Tolerance(aW.myE[0]), 3.0e-3);
  EXPECT_DOUBLE_EQ(BRep_Tool::Tolerance(aW.myV[0]), 1.0e-3);

  // Setting: the edges of the first edge's kind only, then everything, also
  // lowering.
  aFix.SetTolerance(aW.myE[0], 1.0e-7, TopAbs_VERTEX);
  EXPECT_DOUBLE_EQ(BRep_Tool::Tolerance(aW.myV[0]), 1.0e-7);
  EXPECT_DOUBLE_EQ(BRep_Tool::Tolerance(aW.myV[1]), 1.0e-7);
  EXPECT_DOUBLE_EQ(BRep_Tool::Tolerance(aW.myV[2]), 3.0e-3);
  EXPECT_DOUBLE_EQ(BRep_Tool::Tolerance(aW.myE[0]), 3.0e-3);
  aFix.SetTolerance(aW.myWire, 1.0e-7, TopAbs_SHAPE);
  EXPECT_DOUBLE_EQ(aTool.Tolerance(aW.myWire, 1, TopAbs_SHAPE), 1.0e-7);
  EXPECT_DOUBLE_EQ(aTool.Tolerance(aW.myWire, -1, TopAbs_SHAPE), 1.0e-7);
}

TEST(ShapeFix_ShapeTolerance, HierarchyRaisesEdgesToTheirFacesAndVerticesToTheirEdges)
{
  ShapeFix_ShapeTolerance aFix;
  {
    // Outside a face: vertices 1e-3, 2e-3, 6e-3 under edges 4e-3 and 1e-7.
    const TwoEdgeWire aW;
    EXPECT_TRUE(aFix.FixHierarchy(aW.myWire));
    EXPECT_DOUBLE_EQ(BRep_Tool::Tolerance(aW.myV[0]), 4.0e-3);
    EXPECT_DOUBLE_EQ(BRep_Tool::Tolerance(aW.myV[1]), 4.0e-3);
    EXPECT_DOUBLE_EQ(BRep_Tool::Tolerance(aW.myV[2]), 6.0e-3);
    EXPECT_DOUBLE_EQ(BRep_Tool::Tolerance(aW.myE[0]), 4.0e-3);
    EXPECT_DOUBLE_EQ(BRep_Tool::Tolerance(aW.myE[1]), 1.0e-7);
    EXPECT_FALSE(aFix.FixHierarchy(aW.myWire));
  }
  {
    // In a face of 5e-3: both edges rise to it, and the vertices with them,
    // the one of 6e-3 excepted.
    const TwoEdgeWire aW;
    TopoDS_Face       aFace = planeFace();
    BRep_Builder      aB;
    aB.Add(aFace, aW.myWire);
    aB.UpdateFace(aFace, 5.0e-3);
    EXPECT_TRUE(aFix.FixHierarchy(aFace));
    for (const TopoDS_Edge& anE : aW.myE)
      EXPECT_DOUBLE_EQ(BRep_Tool::Tolerance(anE), 5.0e-3);
    EXPECT_DOUBLE_EQ(BRep_Tool::Tolerance(aW.myV[0]), 5.0e-3);
    EXPECT_DOUBLE_EQ(BRep_Tool::Tolerance(aW.myV[1]), 5.0e-3);
    EXPECT_DOUBLE_EQ(BRep_Tool::Tolerance(aW.myV[2]), 6.0e-3);
    EXPECT_DOUBLE_EQ(BRep_Tool::Tolerance(aFace), 5.0e-3);
  }
  EXPECT_FALSE(aFix.FixHierarchy(TopoDS_Shape()));
}
