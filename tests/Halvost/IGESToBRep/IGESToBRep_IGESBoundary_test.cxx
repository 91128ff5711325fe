// The boundary tool given ready model-space edges: each paired with its
// parameter curve, and parameter-space contours reversed on the face.
#include "IGESToBRep_TestTools.hxx"

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <IGESData.hxx>
#include <IGESToBRep_IGESBoundary.hxx>
#include <gp_Ax3.hxx>

#include <gtest/gtest.h>

using namespace IGESToBRepTest;

namespace
{
// The line is parametrised by length from theA, so the edge runs over [0, distance]: (1, 0, 0) to
// (1, 1, 0) gives [0, 1]. The two points must differ, since gp_Dir raises an exception on a zero
// vector.
TopoDS_Edge edge(const gp_Pnt& theA, const gp_Pnt& theB)
{
  return BRepBuilderAPI_MakeEdge(new Geom_Line(theA, gp_Dir(gp_Vec(theA, theB))), 0.0, theA.Distance(theB)).Edge();
}

// The ends of an edge on the face in the edge's direction.
void ends(const TopoDS_Edge& theEdge, const TopoDS_Face& theFace, gp_Pnt2d& theStart, gp_Pnt2d& theEnd)
{
  double                     aF = 0, aL = 0;
  const Handle(Geom2d_Curve) aC = BRep_Tool::CurveOnSurface(theEdge, theFace, aF, aL);
  // The assertion leaves only this helper, not the calling test; the two points then keep the
  // values the caller gave them.
  ASSERT_FALSE(aC.IsNull());
  // The range belongs to the curve and takes no account of the edge's orientation, so a reversed
  // edge starts at aL and ends at aF.
  const bool isReversed = theEdge.Orientation() == TopAbs_REVERSED;
  theStart              = aC->Value(isReversed ? aL : aF);
  theEnd                = aC->Value(isReversed ? aF : aL);
}
} // namespace

TEST(IGESToBRep_IGESBoundary, GivenEdgesWithTheirParameterCurves)
{
  IGESData::Init();
  TopoDS_Face aFace;
  // On the plane of the default axes (u, v) is the point (u, v, 0), so parameter curves and model
  // edges can be written with the same coordinates.
  BRep_Builder().MakeFace(aFace, new Geom_Plane(gp_Ax3()), 1e-7);
  const IGESToBRep_CurveAndSurface aTool;

  const Handle(ShapeExtend_WireData) aGiven = new ShapeExtend_WireData;
  aGiven->Add(edge(gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0)));
  aGiven->Add(edge(gp_Pnt(1, 0, 0), gp_Pnt(1, 1, 0)));
  // The second parameter curve cannot be made (a line of no length): that
  // edge is taken as it was given.
  const Handle(IGESData_HArray1OfIGESEntity) aCurves2d =
    entities({line(gp_XYZ(0, 0, 0), gp_XYZ(1, 0, 0)), line(gp_XYZ(1, 0, 0), gp_XYZ(1, 0, 0))});

  Handle(IGESToBRep_IGESBoundary) aIB = new IGESToBRep_IGESBoundary;
  aIB->Init(aTool, nullptr, aFace, gp_Trsf2d(), 1.0, 0);
  Standard_Boolean             isOk = true, isOk3d = true, isOk2d = true;
  Handle(ShapeExtend_WireData) aContour;
  EXPECT_TRUE(aIB->Transfer(isOk, isOk3d, isOk2d, aGiven, aCurves2d, false, 1, aContour));
  const Handle(ShapeExtend_WireData) aResult = aIB->ResultWireData();
  ASSERT_EQ(aResult->NbEdges(), 2);
  // IsSame compares the underlying shape and location but not the orientation: it shows that the
  // given edges themselves are in the result, not copies of them.
  EXPECT_TRUE(aResult->Edge(1).IsSame(aGiven->Edge(1)));
  EXPECT_TRUE(aResult->Edge(2).IsSame(aGiven->Edge(2)));

  // A second piece is appended to the contour.
  EXPECT_TRUE(aIB->Transfer(isOk, isOk3d, isOk2d, aGiven, aCurves2d, false, 2, aContour));
  // aContour is carried over from the first call, so its 2 edges and the 2 given again make 4.
  EXPECT_EQ(aIB->ResultWireData()->NbEdges(), 4);
}

TEST(IGESToBRep_IGESBoundary, ReversedParameterContourRunsBackwards)
{
  IGESData::Init();
  TopoDS_Face aFace;
  BRep_Builder().MakeFace(aFace, new Geom_Plane(gp_Ax3()), 1e-7);
  const IGESToBRep_CurveAndSurface aTool;
  Handle(IGESToBRep_IGESBoundary)  aIB = new IGESToBRep_IGESBoundary(aTool);
  aIB->Init(aTool, nullptr, aFace, gp_Trsf2d(), 1.0, 0);

  // (0, 0) -> (2, 0) -> (2, 1), given in parameter space only, reversed.
  const Handle(IGESData_HArray1OfIGESEntity) aCurves2d =
    entities({line(gp_XYZ(0, 0, 0), gp_XYZ(2, 0, 0)), line(gp_XYZ(2, 0, 0), gp_XYZ(2, 1, 0))});
  Standard_Boolean             isOk = true, isOk3d = true, isOk2d = true;
  Handle(ShapeExtend_WireData) aContour;
  // With no model-space edges, the result has to come from the parameter curves alone.
  aIB->Transfer(isOk, isOk3d, isOk2d, Handle(ShapeExtend_WireData)(), aCurves2d, true, 1, aContour);
  const Handle(ShapeExtend_WireData) aResult = aIB->ResultWireData();
  ASSERT_EQ(aResult->NbEdges(), 2);
  gp_Pnt2d aS1, aE1, aS2, aE2;
  ends(aResult->Edge(1), aFace, aS1, aE1);
  ends(aResult->Edge(2), aFace, aS2, aE2);
  // Both the order of the pieces and the direction of each are turned: edge 1 is the second line
  // run from (2, 1) to (2, 0), edge 2 the first line run from (2, 0) to (0, 0), so they still meet
  // at (2, 0).
  EXPECT_TRUE(aS1.IsEqual(gp_Pnt2d(2, 1), 1e-12));
  EXPECT_TRUE(aE1.IsEqual(gp_Pnt2d(2, 0), 1e-12));
  EXPECT_TRUE(aS2.IsEqual(gp_Pnt2d(2, 0), 1e-12));
  EXPECT_TRUE(aE2.IsEqual(gp_Pnt2d(0, 0), 1e-12));
}
