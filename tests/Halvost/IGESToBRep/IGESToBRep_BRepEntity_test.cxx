// Boundary-represented solids into shapes: edge lists bounded by their
// vertex lists, loops, faces and shells sharing their edges, the failures
// kept per entity, and solids written by the shape writer read back.
#include "IGESToBRep_TestTools.hxx"
#include "../BRepToIGES/BRepToIGES_TestShapes.hxx"

#include <BRepBndLib.hxx>
#include <BRepGProp.hxx>
#include <GProp_GProps.hxx>
#include <Geom_Circle.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <gp_Ax3.hxx>
#include <BRepToIGESBRep_Entity.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <IGESData.hxx>
#include <IGESGeom_TrimmedSurface.hxx>
#include <IGESSolid_HArray1OfFace.hxx>
#include <IGESSolid_HArray1OfVertexList.hxx>
#include <IGESToBRep_BRepEntity.hxx>
#include <TColStd_HArray1OfInteger.hxx>
#include <TColgp_HArray1OfXYZ.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Vertex.hxx>

#include <gtest/gtest.h>

using namespace IGESToBRepTest;

namespace
{
struct Fixture : public ::testing::Test
{
  static void SetUpTestSuite() { IGESData::Init(); }
};
using IGESToBRep_BRepEntity_Test = Fixture;

Handle(IGESSolid_VertexList) vertexList(const std::vector<gp_XYZ>& thePoints)
{
  Handle(TColgp_HArray1OfXYZ) aPts = new TColgp_HArray1OfXYZ(1, static_cast<int>(thePoints.size()));
  for (std::size_t i = 0; i < thePoints.size(); ++i)
    aPts->SetValue(static_cast<int>(i) + 1, thePoints[i]);
  Handle(IGESSolid_VertexList) aList = new IGESSolid_VertexList;
  aList->Init(aPts);
  return aList;
}

Handle(TColStd_HArray1OfInteger) integers(const std::vector<int>& theValues)
{
  Handle(TColStd_HArray1OfInteger) anArr = new TColStd_HArray1OfInteger(1, static_cast<int>(theValues.size()));
  for (std::size_t i = 0; i < theValues.size(); ++i)
    anArr->SetValue(static_cast<int>(i) + 1, theValues[i]);
  return anArr;
}

// Edges over one vertex list: curves with their start and end positions.
Handle(IGESSolid_EdgeList) edgeList(const std::vector<Handle(IGESData_IGESEntity)>& theCurves,
                                    const Handle(IGESSolid_VertexList)& theVertices, const std::vector<int>& theStarts,
                                    const std::vector<int>& theEnds)
{
  Handle(IGESSolid_HArray1OfVertexList) aLists =
    new IGESSolid_HArray1OfVertexList(1, static_cast<int>(theCurves.size()));
  aLists->Init(theVertices);
  Handle(IGESSolid_EdgeList) anEdges = new IGESSolid_EdgeList;
  anEdges->Init(entities(theCurves), aLists, integers(theStarts), aLists, integers(theEnds));
  return anEdges;
}

gp_Pnt pnt(const TopoDS_Vertex& theV)
{
  return BRep_Tool::Pnt(theV);
}
} // namespace

TEST_F(IGESToBRep_BRepEntity_Test, EdgesRunFromTheirStartToTheirEndVertex)
{
  // Square corners 1..4.  Edge 1 along its curve, edge 2 on a curve drawn
  // backwards, edge 3 with the missing start index 0, edge 4 a composite
  // of two lines (a wire), edge 5 after them all.
  const Handle(IGESSolid_VertexList) aVertices =
    vertexList({gp_XYZ(0, 0, 0), gp_XYZ(1, 0, 0), gp_XYZ(1, 1, 0), gp_XYZ(0, 1, 0)});
  const Handle(IGESSolid_EdgeList) anEdges = edgeList(
    {line(gp_XYZ(0, 0, 0), gp_XYZ(1, 0, 0)), line(gp_XYZ(1, 1, 0), gp_XYZ(1, 0, 0)),
     line(gp_XYZ(1, 1, 0), gp_XYZ(0, 1, 0)),
     composite({line(gp_XYZ(0, 1, 0), gp_XYZ(0, 0.5, 0)), line(gp_XYZ(0, 0.5, 0), gp_XYZ(0, 0, 0))}),
     line(gp_XYZ(0, 1, 0), gp_XYZ(0, 0, 0))},
    aVertices, {1, 2, 0, 4, 4}, {2, 3, 4, 1, 1});

  IGESToBRep_BRepEntity aTool;
  struct Case
  {
    int    myIndex;
    gp_Pnt myStart, myEnd;
    bool   myShared;
  };
  for (const Case& aCase : {Case{1, gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0), true},
                            Case{2, gp_Pnt(1, 0, 0), gp_Pnt(1, 1, 0), true},
                            Case{3, gp_Pnt(1, 1, 0), gp_Pnt(0, 1, 0), false},
                            Case{5, gp_Pnt(0, 1, 0), gp_Pnt(0, 0, 0), true}})
  {
    const TopoDS_Shape anEdge = aTool.TransferEdge(anEdges, aCase.myIndex);
    ASSERT_FALSE(anEdge.IsNull()) << aCase.myIndex;
    TopoDS_Vertex aV1, aV2;
    TopExp::Vertices(TopoDS::Edge(anEdge), aV1, aV2, Standard_True);
    EXPECT_LT(pnt(aV1).Distance(aCase.myStart), 1e-9) << aCase.myIndex;
    EXPECT_LT(pnt(aV2).Distance(aCase.myEnd), 1e-9) << aCase.myIndex;
    // The list's own vertices, except for the entry whose start is missing.
    EXPECT_EQ(aV1.IsSame(aTool.TransferVertex(aVertices, anEdges->StartVertexIndex(aCase.myIndex))), aCase.myShared)
      << aCase.myIndex;
    // The curve's points between the vertices lie on the segment.
    double                   aF = 0, aL = 0;
    const Handle(Geom_Curve) aC = BRep_Tool::Curve(TopoDS::Edge(anEdge), aF, aL);
    const gp_Pnt             aMid = aC->Value(0.5 * (aF + aL));
    EXPECT_LT(aMid.Distance(gp_Pnt((aCase.myStart.XYZ() + aCase.myEnd.XYZ()) / 2)), 1e-9) << aCase.myIndex;
  }
  // Edge 2 is reversed on its curve.
  EXPECT_EQ(aTool.TransferEdge(anEdges, 2).Orientation(), TopAbs_REVERSED);
  // The wire entry gives nothing, with its position.
  EXPECT_TRUE(aTool.TransferEdge(anEdges, 4).IsNull());
  EXPECT_TRUE(has(keys(aTool, anEdges, false), "IGES_1325"));
  // A missing vertex list, or an index outside it: a null vertex.
  EXPECT_TRUE(aTool.TransferVertex(nullptr, 1).IsNull());
  EXPECT_TRUE(aTool.TransferVertex(aVertices, 0).IsNull());
  EXPECT_TRUE(has(keys(aTool, aVertices, false), "IGES_1156"));
}

TEST_F(IGESToBRep_BRepEntity_Test, FailuresStayWithTheirEntity)
{
  IGESToBRep_BRepEntity              aTool;
  const Handle(IGESSolid_VertexList) aVertices = vertexList({gp_XYZ(0, 0, 0)});
  // Not a face, shell or solid.
  EXPECT_TRUE(aTool.TransferBRepEntity(aVertices).IsNull());
  EXPECT_TRUE(has(keys(aTool, aVertices, true), "IGES_1005"));

  // A face on a trimmed surface entity is refused; its shell is open.
  Handle(IGESSolid_Face) aBadFace = new IGESSolid_Face;
  aBadFace->Init(new IGESGeom_TrimmedSurface, Standard_False, nullptr);
  Handle(IGESSolid_HArray1OfFace) aFaces = new IGESSolid_HArray1OfFace(1, 1);
  aFaces->SetValue(1, aBadFace);
  Handle(IGESSolid_Shell) aShell = new IGESSolid_Shell;
  aShell->Init(aFaces, integers({1}));
  const TopoDS_Shape aShape = aTool.TransferBRepEntity(aShell);
  ASSERT_FALSE(aShape.IsNull());
  EXPECT_FALSE(aShape.Closed());
  EXPECT_TRUE(has(keys(aTool, aBadFace, false), "XSTEP_196"));
  EXPECT_TRUE(has(keys(aTool, aBadFace, true), "IGES_1156"));
  EXPECT_TRUE(has(keys(aTool, aShell, true), "IGES_1360"));

  // A shell without faces.
  Handle(IGESSolid_Shell) anEmpty = new IGESSolid_Shell;
  EXPECT_TRUE(aTool.TransferBRepEntity(anEmpty).IsNull());
  EXPECT_TRUE(has(keys(aTool, anEmpty, true), "XSTEP_200"));
  EXPECT_TRUE(has(keys(aTool, anEmpty, true), "IGES_1156"));
}

namespace
{
// theShape written as a manifold solid in theModel and read back.
TopoDS_Shape readBack(const TopoDS_Shape& theShape, const Handle(IGESData_IGESModel)& theModel)
{
  BRepToIGESBRep_Entity aWriter;
  aWriter.SetModel(theModel);
  const Handle(IGESData_IGESEntity) anEntity = aWriter.TransferShape(theShape);
  if (anEntity.IsNull())
    return TopoDS_Shape();
  IGESToBRep_BRepEntity aTool;
  aTool.SetModel(aWriter.GetModel());
  return aTool.TransferBRepEntity(anEntity);
}

// A closed solid of the given counts, every edge used once in each sense,
// with the bounding box of theOriginal scaled by theScale.
void expectClosedSolid(const TopoDS_Shape& theSolid, const std::array<int, 3>& theCounts,
                       const TopoDS_Shape& theOriginal, const double theScale)
{
  ASSERT_FALSE(theSolid.IsNull());
  EXPECT_EQ(theSolid.ShapeType(), TopAbs_SOLID);
  TopTools_IndexedMapOfShape aFaces, anEdges, aVertices;
  TopExp::MapShapes(theSolid, TopAbs_FACE, aFaces);
  TopExp::MapShapes(theSolid, TopAbs_EDGE, anEdges);
  TopExp::MapShapes(theSolid, TopAbs_VERTEX, aVertices);
  EXPECT_EQ(aFaces.Extent(), theCounts[0]);
  EXPECT_EQ(anEdges.Extent(), theCounts[1]);
  EXPECT_EQ(aVertices.Extent(), theCounts[2]);

  std::vector<int> aForward(anEdges.Extent() + 1, 0), aReversed(anEdges.Extent() + 1, 0);
  for (int f = 1; f <= aFaces.Extent(); ++f)
    for (TopExp_Explorer anExp(aFaces(f), TopAbs_EDGE); anExp.More(); anExp.Next())
    {
      const int anIndex = anEdges.FindIndex(anExp.Current());
      ++(anExp.Current().Orientation() == TopAbs_FORWARD ? aForward : aReversed)[anIndex];
    }
  for (int i = 1; i <= anEdges.Extent(); ++i)
  {
    EXPECT_EQ(aForward[i], 1) << i;
    EXPECT_EQ(aReversed[i], 1) << i;
  }

  const auto corners = [](const TopoDS_Shape& theShape) {
    Bnd_Box aBox;
    BRepBndLib::Add(theShape, aBox);
    std::array<double, 6> aCorners;
    aBox.Get(aCorners[0], aCorners[1], aCorners[2], aCorners[3], aCorners[4], aCorners[5]);
    return aCorners;
  };
  const std::array<double, 6> aRead = corners(theSolid), anOriginal = corners(theOriginal);
  for (int i = 0; i < 6; ++i)
    EXPECT_NEAR(aRead[i], anOriginal[i] * theScale, 1e-3) << i;
}
} // namespace

TEST_F(IGESToBRep_BRepEntity_Test, WrittenBoxReadsBackAsAClosedSolid)
{
  // A box 1 x 2 x 3 inches in an inch file: 6 faces, 12 edges, 8 vertices,
  // the box in millimetres.
  const TopoDS_Shape aBox = BRepToIGESTest::box(25.4, 50.8, 76.2);
  expectClosedSolid(readBack(aBox, BRepToIGESTest::inchModel()), {6, 12, 8}, aBox, 1.0);
}

TEST_F(IGESToBRep_BRepEntity_Test, WrittenCylinderReadsBackWithItsSeam)
{
  // A solid cylinder of radius 2 and height 3: 3 faces, 3 edges (two
  // circles and the seam), 2 vertices; area 12 pi + 2 x 4 pi.
  const TopoDS_Face aSide =
    BRepLib_MakeFace(new Geom_CylindricalSurface(gp_Ax3(), 2.0), 0.0, 2.0 * M_PI, 0.0, 3.0, 1e-7).Face();
  BRep_Builder aB;
  TopoDS_Shell aShell;
  aB.MakeShell(aShell);
  aB.Add(aShell, aSide);
  // The caps on the side's circles: the bottom one seen from below.
  for (TopExp_Explorer anExp(aSide, TopAbs_EDGE); anExp.More(); anExp.Next())
  {
    double                   aF = 0, aL = 0;
    const TopoDS_Edge        anEdge = TopoDS::Edge(anExp.Current());
    const Handle(Geom_Curve) aCurve = BRep_Tool::Curve(anEdge, aF, aL);
    if (!aCurve->IsKind(STANDARD_TYPE(Geom_Circle)))
      continue;
    const bool  isTop = aCurve->Value(aF).Z() > 1.5;
    TopoDS_Wire aWire;
    aB.MakeWire(aWire);
    aB.Add(aWire, anEdge.Oriented(isTop ? TopAbs_FORWARD : TopAbs_REVERSED));
    aB.Add(aShell, BRepLib_MakeFace(gp_Pln(gp_Pnt(0, 0, isTop ? 3 : 0), gp_Dir(0, 0, isTop ? 1 : -1)), aWire,
                                    Standard_True)
                     .Face());
  }
  TopoDS_Solid aCylinder;
  aB.MakeSolid(aCylinder);
  aB.Add(aCylinder, aShell);

  const TopoDS_Shape aSolid = readBack(aCylinder, BRepToIGESTest::model(2));
  expectClosedSolid(aSolid, {3, 3, 2}, aCylinder, 1.0);
  GProp_GProps aProps;
  BRepGProp::SurfaceProperties(aSolid, aProps);
  EXPECT_NEAR(aProps.Mass(), 12.0 * M_PI + 2.0 * 4.0 * M_PI, 1e-2);
}
