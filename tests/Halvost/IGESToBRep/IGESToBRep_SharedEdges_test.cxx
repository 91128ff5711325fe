// An edge that a face's edge list and a free composite curve both name by
// the same curve entity is one edge of the shape read, with the face's
// vertices.
#include <BRep_Tool.hxx>
#include <IGESControl_Controller.hxx>
#include <IGESControl_Reader.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>

#include <gtest/gtest.h>

#include <string>

namespace
{
// A square face of side 10 on a plane patch, its loop four lines of one
// edge list over one vertex list, and a free composite curve of the first
// two lines (from (0, 0, 0) to (10, 0, 0) and on to (10, 10, 0)).
const std::string THE_FILE = QVR_TEST_DATA_DIR "/iges/roundtrip/brep_edge_in_free_composite.igs";

TopoDS_Shape readShape()
{
  IGESControl_Controller::Init();
  IGESControl_Reader aReader;
  if (aReader.ReadFile(THE_FILE.c_str()) != IFSelect_RetDone)
    return TopoDS_Shape();
  aReader.TransferRoots();
  return aReader.OneShape();
}

// The face and the wire alone of the shape read (a shell with the face,
// and the wire).
bool split(const TopoDS_Shape& theShape, TopoDS_Face& theFace, TopoDS_Wire& theWire)
{
  TopExp_Explorer aF(theShape, TopAbs_FACE);
  TopExp_Explorer aW(theShape, TopAbs_WIRE, TopAbs_FACE);
  if (!aF.More() || !aW.More())
    return false;
  theFace = TopoDS::Face(aF.Current());
  theWire = TopoDS::Wire(aW.Current());
  return true;
}
} // namespace

TEST(IGESToBRep_SharedEdges, AFreeCompositeCurveTakesTheEdgesOfTheFaceItShares)
{
  const TopoDS_Shape aShape = readShape();
  TopoDS_Face        aFace;
  TopoDS_Wire        aWire;
  ASSERT_TRUE(split(aShape, aFace, aWire));

  // The square's 4 sides and 4 corners, the wire adding none.
  TopTools_IndexedMapOfShape anEdges, aVertices, aFaceEdges;
  TopExp::MapShapes(aShape, TopAbs_EDGE, anEdges);
  TopExp::MapShapes(aShape, TopAbs_VERTEX, aVertices);
  TopExp::MapShapes(aFace, TopAbs_EDGE, aFaceEdges);
  EXPECT_EQ(anEdges.Extent(), 4);
  EXPECT_EQ(aVertices.Extent(), 4);

  // Each edge of the wire is one of the face's, run the way the wire runs:
  // from (0, 0, 0) through (10, 0, 0) to (10, 10, 0).
  const gp_Pnt aWay[3] = {gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 0), gp_Pnt(10, 10, 0)};
  int          aNb     = 0;
  for (TopoDS_Iterator anIt(aWire); anIt.More(); anIt.Next(), ++aNb)
  {
    ASSERT_LT(aNb, 2);
    const TopoDS_Edge anEdge = TopoDS::Edge(anIt.Value());
    EXPECT_TRUE(aFaceEdges.Contains(anEdge));
    const gp_Pnt aFirst = BRep_Tool::Pnt(TopExp::FirstVertex(anEdge, Standard_True));
    const gp_Pnt aLast  = BRep_Tool::Pnt(TopExp::LastVertex(anEdge, Standard_True));
    EXPECT_LT(aFirst.Distance(aWay[aNb]), 1e-9) << "edge " << aNb;
    EXPECT_LT(aLast.Distance(aWay[aNb + 1]), 1e-9) << "edge " << aNb;
  }
  EXPECT_EQ(aNb, 2);
}
