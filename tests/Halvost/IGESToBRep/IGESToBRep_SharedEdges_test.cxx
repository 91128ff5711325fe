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

namespace
{
// theName read and translated; theIndependent, when above 0, the number in
// the model of an entity marked independent before the translation.
TopoDS_Shape readSharing(const std::string& theName, const int theIndependent = 0)
{
  IGESControl_Controller::Init();
  IGESControl_Reader aReader;
  const std::string  aPath = QVR_TEST_DATA_DIR "/iges/sharing/" + theName;
  if (aReader.ReadFile(aPath.c_str()) != IFSelect_RetDone)
    return TopoDS_Shape();
  if (theIndependent > 0)
  {
    const Handle(IGESData_IGESEntity) anEnt = aReader.IGESModel()->Entity(theIndependent);
    anEnt->InitStatus(anEnt->BlankStatus(), 0, anEnt->UseFlag(), anEnt->HierarchyStatus());
  }
  aReader.TransferRoots();
  return aReader.OneShape();
}

// Whether each edge of theWire ends on the very vertex the next one starts
// from.
bool isJoined(const TopoDS_Wire& theWire)
{
  TopoDS_Vertex anEnd;
  for (TopoDS_Iterator anIt(theWire); anIt.More(); anIt.Next())
  {
    const TopoDS_Edge anEdge = TopoDS::Edge(anIt.Value());
    if (!anEnd.IsNull() && !anEnd.IsSame(TopExp::FirstVertex(anEdge, Standard_True)))
      return false;
    anEnd = TopExp::LastVertex(anEdge, Standard_True);
  }
  return true;
}
} // namespace

// Lines L1 (0,0,0)-(10,0,0), L2 (10,0,0)-(10,10,0), L3 (10,10,0)-(0,10,0)
// and L0 (20,0,0)-(10,0,0) in composites under one group, met in the
// group's order; every wire stays joined.
TEST(IGESToBRep_SharedEdges, ACurveInACompositeIsOneEdgeWhateverUsesItLater)
{
  struct Case
  {
    const char* myFile;
    int         myNbEdges;
    int         myNbVertices;
  };
  const Case aCases[] = {
    // Composite L1, L2, then L2 alone: L1 and L2 over 3 corners.
    {"composite_then_member_alone.igs", 2, 3},
    // Composites L1, L2 and L2, L3: three lines over 4 corners.
    {"composites_share_member.igs", 3, 4},
    // Composites L1, L2 and L0, L2: L0 is brought onto the vertex L1 and
    // L2 meet at, three lines over 4 corners.
    {"composites_share_member_apart.igs", 3, 4},
    // Composites L1, L2 and L5, L0 (L5 from (20,10,0) to (20,0,0)), then
    // L0, L2: the two taken lines meet on two vertices that their wires
    // hold, so the third composite makes lines of its own (3 wires of 2
    // edges and 3 vertices each).
    {"composite_of_two_taken_members.igs", 6, 9},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.myFile);
    const TopoDS_Shape aShape = readSharing(aCase.myFile);
    ASSERT_FALSE(aShape.IsNull());
    TopTools_IndexedMapOfShape anEdges, aVertices;
    TopExp::MapShapes(aShape, TopAbs_EDGE, anEdges);
    TopExp::MapShapes(aShape, TopAbs_VERTEX, aVertices);
    EXPECT_EQ(anEdges.Extent(), aCase.myNbEdges);
    EXPECT_EQ(aVertices.Extent(), aCase.myNbVertices);
    int aNbWires = 0;
    for (TopExp_Explorer aW(aShape, TopAbs_WIRE); aW.More(); aW.Next(), ++aNbWires)
      EXPECT_TRUE(isJoined(TopoDS::Wire(aW.Current()))) << "wire " << aNbWires;
  }
}

// The group lists the composite of L1 and L2 and then L2 alone.  The file
// marks L2 physically dependent: it comes within the composite alone.
// Marked independent, it comes on its own as well, and the edge standing
// for it is the composite's second one.
TEST(IGESToBRep_SharedEdges, AMemberListedAloneAfterItsCompositeIsTheCompositesEdge)
{
  {
    TopoDS_Iterator anIt(readSharing("composite_then_member_alone.igs"));
    ASSERT_TRUE(anIt.More());
    EXPECT_EQ(anIt.Value().ShapeType(), TopAbs_WIRE);
    anIt.Next();
    EXPECT_FALSE(anIt.More());
  }
  const TopoDS_Shape aShape = readSharing("composite_then_member_alone.igs", 2);
  TopoDS_Iterator    anIt(aShape);
  ASSERT_TRUE(anIt.More());
  const TopoDS_Shape aWire = anIt.Value();
  anIt.Next();
  ASSERT_TRUE(anIt.More());
  const TopoDS_Shape anAlone = anIt.Value();
  ASSERT_EQ(aWire.ShapeType(), TopAbs_WIRE);
  ASSERT_EQ(anAlone.ShapeType(), TopAbs_EDGE);
  TopoDS_Iterator anEdges(aWire);
  ASSERT_TRUE(anEdges.More());
  anEdges.Next();
  ASSERT_TRUE(anEdges.More());
  EXPECT_TRUE(anEdges.Value().IsSame(anAlone));
  EXPECT_EQ(anAlone.Orientation(), TopAbs_FORWARD);
  const gp_Pnt aFirst = BRep_Tool::Pnt(TopExp::FirstVertex(TopoDS::Edge(anAlone), Standard_True));
  EXPECT_LT(aFirst.Distance(gp_Pnt(10, 0, 0)), 1e-9);
}
