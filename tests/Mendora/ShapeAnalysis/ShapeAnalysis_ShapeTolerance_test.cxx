#include "../MendoraTestShapes.hxx"

#include <ShapeAnalysis_ShapeTolerance.hxx>
#include <ShapeFix_ShapeTolerance.hxx>
#include <TopoDS_Wire.hxx>

using namespace MendoraTestShapes;

namespace
{
// A wire of two edges through three vertices, with chosen tolerances:
// vertices 1e-3, 2e-3, 6e-3; edges 1e-7 (as made) raised to 4e-3 and 1e-7.
struct TwoEdgeWire
{
  TopoDS_Vertex myV[3];
  TopoDS_Edge   myE[2];
  TopoDS_Wire   myWire;
  TwoEdgeWire()
  {
    myV[0] = vertex(0, 0, 1.0e-3);
    myV[1] = vertex(1, 0, 2.0e-3);
    myV[2] = vertex(1, 1, 6.0e-3);
    myE[0] = edge(myV[0], myV[1]);
    myE[1] = edge(myV[1], myV[2]);
    BRep_Builder aB;
    aB.UpdateEdge(myE[0], 4.0e-3);
    aB.MakeWire(myWire);
    aB.Add(myWire, myE[0]);
    aB.Add(myWire, myE[1]);
  }
};
} // namespace

TEST(ShapeAnalysis_ShapeTolerance, SmallestAverageAndLargestOfEachKindCountEachSubShapeOnce)
{
  const TwoEdgeWire           aW;
  ShapeAnalysis_ShapeTolerance aTool;
  struct Case
  {
    Standard_Integer myMode;
    TopAbs_ShapeEnum myKind;
    Standard_Real    myValue;
  };
  // The middle vertex is shared by both edges and counts once.
  const Case aCases[] = {
    {-1, TopAbs_VERTEX, 1.0e-3}, {0, TopAbs_VERTEX, 3.0e-3},          {1, TopAbs_VERTEX, 6.0e-3},
    {-1, TopAbs_EDGE, 1.0e-7},   {0, TopAbs_EDGE, (4.0e-3 + 1.0e-7) / 2}, {1, TopAbs_EDGE, 4.0e-3},
    {-1, TopAbs_SHAPE, 1.0e-7},  {0, TopAbs_SHAPE, (9.0e-3 + 4.0e-3 + 1.0e-7) / 5}, {1, TopAbs_SHAPE, 6.0e-3},
    {1, TopAbs_FACE, 0.0},
  };
  for (const Case& aCase : aCases)
    EXPECT_NEAR(aTool.Tolerance(aW.myWire, aCase.myMode, aCase.myKind), aCase.myValue, 1.0e-15)
      << aCase.myMode << " " << aCase.myKind;
  EXPECT_EQ(aTool.Tolerance(TopoDS_Shape(), 1), 0.0);
}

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
