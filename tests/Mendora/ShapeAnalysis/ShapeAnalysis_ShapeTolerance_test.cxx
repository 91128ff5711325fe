/*
 * Checks the tolerance statistics of a two-edge wire against a table of hand-computed values, one
 * row per mode and sub-shape kind.
 */
#include "../MendoraTestShapes.hxx"

#include <ShapeAnalysis_ShapeTolerance.hxx>

using namespace MendoraTestShapes;

TEST(ShapeAnalysis_ShapeTolerance, SmallestAverageAndLargestOfEachKindCountEachSubShapeOnce)
{
  const TwoEdgeWire           aW;
  ShapeAnalysis_ShapeTolerance aTool;
  struct Case
  {
    // -1 asks for the smallest, 0 the average, 1 the largest: three vertices totalling 9e-3
    // average 3e-3.
    Standard_Integer myMode;
    // TopAbs_SHAPE pools three vertices and two edges, hence the division by 5; faces, absent from
    // a wire, give 0.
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
  // A null shape must yield exactly 0, not an exception.
  EXPECT_EQ(aTool.Tolerance(TopoDS_Shape(), 1), 0.0);
}
