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
