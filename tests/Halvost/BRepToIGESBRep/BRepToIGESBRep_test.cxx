// Shapes written as boundary-represented solid entities: a box as one
// manifold solid over one vertex list and one edge list, and what has no
// such form left out without losing the rest.
#include "../BRepToIGES/BRepToIGES_TestShapes.hxx"

#include <BRepToIGESBRep_Entity.hxx>
#include <IGESBasic_Group.hxx>
#include <IGESData.hxx>
#include <BRep_Tool.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_SphericalSurface.hxx>
#include <IGESToBRep_BasicCurve.hxx>
#include <IGESGeom_Line.hxx>
#include <TopoDS_Compound.hxx>
#include "../IGESControl/IGESControl_TestTools.hxx"

#include <BRepGProp.hxx>
#include <GProp_GProps.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom2d_Line.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <IGESControl_Reader.hxx>
#include <IGESControl_Writer.hxx>
#include <IGESGeom_CompositeCurve.hxx>
#include <IGESSolid_Face.hxx>
#include <IGESSolid_Loop.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS_Iterator.hxx>
#include <gp.hxx>
#include <gp_Lin2d.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>

using BRepToIGESTest::box;
using BRepToIGESTest::messages;

namespace
{
struct Fixture : public ::testing::Test
{
  static void SetUpTestSuite() { IGESData::Init(); }
};
using BRepToIGESBRep_Test = Fixture;

// The box [0, 1] x [0, 2] x [0, 3] and thePart in a compound, which
// theTool writes as a group of the box's solid alone: that solid (null
// after a failed expectation).
Handle(IGESSolid_ManifoldSolid) boxAlone(BRepToIGESBRep_Entity& theTool, const TopoDS_Shape& thePart)
{
  BRep_Builder    aBuilder;
  TopoDS_Compound aCompound;
  aBuilder.MakeCompound(aCompound);
  aBuilder.Add(aCompound, box(1, 2, 3));
  aBuilder.Add(aCompound, thePart);
  const Handle(IGESBasic_Group) aGroup = Handle(IGESBasic_Group)::DownCast(theTool.TransferShape(aCompound));
  if (aGroup.IsNull() || aGroup->NbEntities() != 1)
  {
    ADD_FAILURE() << "not a group of one entity";
    return nullptr;
  }
  EXPECT_EQ(aGroup->Entity(1)->TypeNumber(), 186);
  return Handle(IGESSolid_ManifoldSolid)::DownCast(aGroup->Entity(1));
}
} // namespace

TEST_F(BRepToIGESBRep_Test, BoxSharesItsVerticesAndEdges)
{
  BRepToIGESBRep_Entity aTool;
  aTool.SetModel(BRepToIGESTest::inchModel());
  const TopoDS_Solid              aBox   = box(25.4, 50.8, 76.2);
  Handle(IGESSolid_ManifoldSolid) aSolid = Handle(IGESSolid_ManifoldSolid)::DownCast(aTool.TransferShape(aBox));
  ASSERT_FALSE(aSolid.IsNull());
  EXPECT_EQ(aSolid->NbVoidShells(), 0);
  const Handle(IGESSolid_Shell) aShell = aSolid->Shell();
  ASSERT_FALSE(aShell.IsNull());
  ASSERT_EQ(aShell->NbFaces(), 6);

  Handle(IGESSolid_VertexList) aVertices;
  Handle(IGESSolid_EdgeList)   anEdges;
  // For each edge, the sum over its uses of +1 (used along the face's
  // forward sense) or -1: a closed, consistently oriented shell gives 0.
  std::map<int, int> aBalance, aUses;
  for (int f = 1; f <= 6; ++f)
  {
    const Handle(IGESSolid_Face) aFace = aShell->Face(f);
    ASSERT_EQ(aFace->NbLoops(), 1);
    EXPECT_TRUE(aFace->HasOuterLoop());
    const int aSurfaceType = aFace->Surface()->TypeNumber();
    EXPECT_TRUE(aSurfaceType == 190 || aSurfaceType == 122) << aSurfaceType;
    const Handle(IGESSolid_Loop) aLoop = aFace->Loop(1);
    ASSERT_EQ(aLoop->NbEdges(), 4);
    for (int k = 1; k <= 4; ++k)
    {
      EXPECT_EQ(aLoop->EdgeType(k), 0);
      anEdges = Handle(IGESSolid_EdgeList)::DownCast(aLoop->Edge(k));
      ASSERT_FALSE(anEdges.IsNull());
      const int aSense = (aLoop->Orientation(k) == aShell->Orientation(f)) ? 1 : -1;
      aBalance[aLoop->ListIndex(k)] += aSense;
      ++aUses[aLoop->ListIndex(k)];
    }
  }
  ASSERT_EQ(anEdges->NbEdges(), 12);
  EXPECT_EQ(aUses.size(), 12u);
  for (const auto& anEdge : aBalance)
  {
    EXPECT_EQ(aUses[anEdge.first], 2) << anEdge.first;
    EXPECT_EQ(anEdge.second, 0) << anEdge.first;
  }

  // The vertex list: the eight corners in inches; each edge-list entry runs
  // along its line from its start vertex to its end vertex.
  aVertices = anEdges->StartVertexList(1);
  ASSERT_EQ(aVertices->NbVertices(), 8);
  for (int i = 1; i <= 8; ++i)
  {
    const gp_Pnt aP = aVertices->Vertex(i);
    for (const double aC : {aP.X(), aP.Y() / 2, aP.Z() / 3})
      EXPECT_TRUE(std::abs(aC) < 1e-12 || std::abs(aC - 1) < 1e-12) << i;
  }
  for (int e = 1; e <= 12; ++e)
  {
    Handle(IGESGeom_Line) aLine = Handle(IGESGeom_Line)::DownCast(anEdges->Curve(e));
    ASSERT_FALSE(aLine.IsNull()) << e;
    EXPECT_EQ(anEdges->EndVertexList(e), aVertices);
    EXPECT_TRUE(aLine->StartPoint().IsEqual(aVertices->Vertex(anEdges->StartVertexIndex(e)), 1e-12)) << e;
    EXPECT_TRUE(aLine->EndPoint().IsEqual(aVertices->Vertex(anEdges->EndVertexIndex(e)), 1e-12)) << e;
  }

  // A second shape on the same translator adds to the same lists.
  EXPECT_FALSE(aTool.TransferShape(box(1, 1, 1)).IsNull());
  EXPECT_EQ(aVertices->NbVertices(), 16);
  EXPECT_EQ(anEdges->NbEdges(), 24);
}

TEST_F(BRepToIGESBRep_Test, WhatHasNoFormIsLeftOutAndTheRestWritten)
{
  BRep_Builder aBuilder;

  // A compound of a box and an empty shell: the shell is left out with a
  // fail, the box is written.
  TopoDS_Shell anEmptyShell;
  aBuilder.MakeShell(anEmptyShell);
  BRepToIGESBRep_Entity aTool;
  ASSERT_FALSE(boxAlone(aTool, anEmptyShell).IsNull());
  EXPECT_EQ(messages(aTool, anEmptyShell, true), std::vector<std::string>{" no Face associated to the Shell"});

  // A face whose only wire has no vertex: no loop made from it, the face
  // written with an empty outer loop.
  TopoDS_Face aFace = BRepLib_MakeFace(gp_Pln(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)),
                                       BRepToIGESTest::polygon({gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0), gp_Pnt(0, 1, 0)}),
                                       Standard_True)
                        .Face();
  TopoDS_Face anEmptyFace;
  aBuilder.MakeFace(anEmptyFace, BRep_Tool::Surface(aFace), TopLoc_Location(), 1e-7);
  TopoDS_Wire anEmptyWire;
  aBuilder.MakeWire(anEmptyWire);
  aBuilder.Add(anEmptyFace, anEmptyWire);
  Handle(IGESSolid_Face) aFaceEntity = Handle(IGESSolid_Face)::DownCast(aTool.TransferShape(anEmptyFace));
  ASSERT_FALSE(aFaceEntity.IsNull());
  EXPECT_FALSE(aFaceEntity->HasOuterLoop());
  EXPECT_EQ(aFaceEntity->NbLoops(), 1);
  EXPECT_EQ(aFaceEntity->Loop(1)->NbEdges(), 0);
  EXPECT_EQ(messages(aTool, anEmptyWire), std::vector<std::string>{" no Vertex associated to the Wire"});

  // A lone wire: the faces-mode entity, with a warning; no list is filled.
  BRepToIGESBRep_Entity aFresh;
  const TopoDS_Wire     aWire = BRepToIGESTest::polygon({gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0), gp_Pnt(0, 1, 0)});
  EXPECT_EQ(aFresh.TransferShape(aWire)->TypeNumber(), 102);
  EXPECT_EQ(messages(aFresh, aWire), std::vector<std::string>{" An Wire alone is not a IGESBRep Entity"});
  EXPECT_EQ(aFresh.IndexVertex(TopoDS::Vertex(TopExp_Explorer(aWire, TopAbs_VERTEX).Current())), 0);
  EXPECT_TRUE(aFresh.TransferShape(TopoDS_Shape()).IsNull());
}

namespace
{
// A straight parameter curve of a kind of its own, which the writer cannot
// convert to a B-spline: a curve of another system's kind.
class ForeignLine2d : public Geom2d_Curve
{
public:
  explicit ForeignLine2d(const gp_Lin2d& theLine) : myLine(theLine) {}
  void             Reverse() override { myLine.Reverse(); }
  Standard_Real    ReversedParameter(const Standard_Real theU) const override { return -theU; }
  Standard_Real    FirstParameter() const override { return -Precision::Infinite(); }
  Standard_Real    LastParameter() const override { return Precision::Infinite(); }
  Standard_Boolean IsClosed() const override { return Standard_False; }
  Standard_Boolean IsPeriodic() const override { return Standard_False; }
  GeomAbs_Shape    Continuity() const override { return GeomAbs_CN; }
  Standard_Boolean IsCN(const Standard_Integer) const override { return Standard_True; }
  void             D0(const Standard_Real theU, gp_Pnt2d& theP) const override
  {
    theP = gp_Pnt2d(myLine.Location().XY() + theU * myLine.Direction().XY());
  }
  void D1(const Standard_Real theU, gp_Pnt2d& theP, gp_Vec2d& theV1) const override
  {
    D0(theU, theP);
    theV1 = gp_Vec2d(myLine.Direction());
  }
  void D2(const Standard_Real theU, gp_Pnt2d& theP, gp_Vec2d& theV1, gp_Vec2d& theV2) const override
  {
    D1(theU, theP, theV1);
    theV2 = gp_Vec2d(0.0, 0.0);
  }
  void D3(const Standard_Real theU, gp_Pnt2d& theP, gp_Vec2d& theV1, gp_Vec2d& theV2, gp_Vec2d& theV3) const override
  {
    D2(theU, theP, theV1, theV2);
    theV3 = gp_Vec2d(0.0, 0.0);
  }
  gp_Vec2d DN(const Standard_Real, const Standard_Integer theN) const override
  {
    return theN == 1 ? gp_Vec2d(myLine.Direction()) : gp_Vec2d(0.0, 0.0);
  }
  // Rigid motions only.
  void                    Transform(const gp_Trsf2d& theT) override { myLine.Transform(theT); }
  Handle(Geom2d_Geometry) Copy() const override { return new ForeignLine2d(myLine); }

private:
  gp_Lin2d myLine;
};
} // namespace

// A face whose translation fails once the first edges of its loop are in
// the lists: a patch of a cylinder whose last edge has a parameter curve
// of a kind the writer cannot convert (to be written in degrees on the
// cylindrical surface entity).  The face gives null with a fail naming it
// and leaves nothing in the lists, which hold the box's 12 edges and 8
// vertices that come before it in the compound, and no more.
TEST_F(BRepToIGESBRep_Test, AFaceThatFailsLeavesNothingInTheLists)
{
  const Handle(Geom_Surface) aCylinder = new Geom_CylindricalSurface(gp_Ax3(gp_Pnt(5, 0, 0), gp::DZ()), 1.0);
  const TopoDS_Face          aBad      = BRepLib_MakeFace(aCylinder, 0.0, 1.0, 0.0, 1.0, 1e-7).Face();
  TopoDS_Edge                aLast;
  for (TopoDS_Iterator anIt(TopoDS_Iterator(aBad).Value()); anIt.More(); anIt.Next())
    aLast = TopoDS::Edge(anIt.Value());
  Standard_Real                   aFirst = 0.0, anEnd = 0.0;
  const Handle(Geom2d_Line)       aLine =
    Handle(Geom2d_Line)::DownCast(BRep_Tool::CurveOnSurface(aLast, aBad, aFirst, anEnd));
  ASSERT_FALSE(aLine.IsNull());
  BRep_Builder().UpdateEdge(aLast, new ForeignLine2d(aLine->Lin2d()), aBad, 1e-7);
  BRep_Builder().Range(aLast, aBad, aFirst, anEnd);

  BRepToIGESBRep_Entity                 aTool;
  const Handle(IGESSolid_ManifoldSolid) aSolid = boxAlone(aTool, aBad);
  ASSERT_FALSE(aSolid.IsNull());
  EXPECT_EQ(messages(aTool, aBad, true), std::vector<std::string>{"not written, Standard_DomainError: No such curve"});
  for (TopExp_Explorer anExp(aBad, TopAbs_EDGE); anExp.More(); anExp.Next())
    EXPECT_EQ(aTool.IndexEdge(TopoDS::Edge(anExp.Current())), 0);
  for (TopExp_Explorer anExp(aBad, TopAbs_VERTEX); anExp.More(); anExp.Next())
    EXPECT_EQ(aTool.IndexVertex(TopoDS::Vertex(anExp.Current())), 0);
  const Handle(IGESSolid_EdgeList) anEdges =
    Handle(IGESSolid_EdgeList)::DownCast(aSolid->Shell()->Face(1)->Loop(1)->Edge(1));
  ASSERT_FALSE(anEdges.IsNull());
  EXPECT_EQ(anEdges->NbEdges(), 12);
  EXPECT_EQ(anEdges->StartVertexList(1)->NbVertices(), 8);
}

TEST_F(BRepToIGESBRep_Test, CylinderFaceOnTheSolidCylinderTakesDegrees)
{
  // On the cylindrical surface entity (192) the parameter curves keep
  // (u, v) with u in degrees.
  Handle(Geom_CylindricalSurface) aCylinder = new Geom_CylindricalSurface(gp_Ax3(), 2.0);
  const TopoDS_Face               aFace     = BRepLib_MakeFace(aCylinder, 0.5, 2.0, 1.0, 3.0, 1e-7).Face();
  BRepToIGESBRep_Entity           aTool;
  Handle(IGESSolid_Face)          aFaceEntity = Handle(IGESSolid_Face)::DownCast(aTool.TransferShape(aFace));
  ASSERT_FALSE(aFaceEntity.IsNull());
  EXPECT_EQ(aFaceEntity->Surface()->TypeNumber(), 192);
  const Handle(IGESSolid_Loop) aLoop = aFaceEntity->Loop(1);
  ASSERT_EQ(aLoop->NbEdges(), 4);
  IGESToBRep_BasicCurve aReader;
  for (int k = 1; k <= 4; ++k)
  {
    ASSERT_EQ(aLoop->NbParameterCurves(k), 1);
    const Handle(Geom2d_Curve) aCurve = aReader.Transfer2dBasicCurve(aLoop->ParametricCurve(k, 1));
    ASSERT_FALSE(aCurve.IsNull());
    for (const double t : {aCurve->FirstParameter(), aCurve->LastParameter()})
    {
      const gp_Pnt2d aP = aCurve->Value(t);
      const double   aU = aP.X() * 3.141592653589793 / 180.0;
      EXPECT_TRUE(std::abs(aU - 0.5) < 1e-12 || std::abs(aU - 2.0) < 1e-12) << aP.X();
      EXPECT_TRUE(std::abs(aP.Y() - 1.0) < 1e-12 || std::abs(aP.Y() - 3.0) < 1e-12) << aP.Y();
    }
  }
}

TEST_F(BRepToIGESBRep_Test, SpherePolesAreVertexMembers)
{
  // The whole sphere: its poles are degenerated edges (vertex members, not
  // in the edge list), its seam one edge used twice, in both senses.
  Handle(Geom_SphericalSurface) aSphere = new Geom_SphericalSurface(gp_Ax3(gp_Pnt(1, 2, 3), gp_Dir(0, 0, 1)), 5.0);
  const TopoDS_Face             aFace   = BRepLib_MakeFace(aSphere, 1e-7).Face();
  BRepToIGESBRep_Entity         aTool;
  Handle(IGESSolid_Face)        aFaceEntity = Handle(IGESSolid_Face)::DownCast(aTool.TransferShape(aFace));
  ASSERT_FALSE(aFaceEntity.IsNull());
  EXPECT_EQ(aFaceEntity->Surface()->TypeNumber(), 196);
  const Handle(IGESSolid_Loop) aLoop = aFaceEntity->Loop(1);
  ASSERT_EQ(aLoop->NbEdges(), 4);
  int aNbVertexMembers = 0, aSenses = 0;
  Handle(IGESSolid_VertexList) aVertices;
  Handle(IGESSolid_EdgeList)   anEdges;
  for (int k = 1; k <= 4; ++k)
    if (aLoop->EdgeType(k) == 1)
    {
      ++aNbVertexMembers;
      aVertices = Handle(IGESSolid_VertexList)::DownCast(aLoop->Edge(k));
      ASSERT_FALSE(aVertices.IsNull());
      // A pole: the centre plus or minus the radius along the axis.
      EXPECT_NEAR(std::abs(aVertices->Vertex(aLoop->ListIndex(k)).Z() - 3.0), 5.0, 1e-9);
    }
    else
    {
      anEdges = Handle(IGESSolid_EdgeList)::DownCast(aLoop->Edge(k));
      ASSERT_FALSE(anEdges.IsNull());
      EXPECT_EQ(aLoop->ListIndex(k), 1);
      aSenses += aLoop->Orientation(k) ? 1 : -1;
    }
  EXPECT_EQ(aNbVertexMembers, 2);
  EXPECT_EQ(aSenses, 0);
  ASSERT_FALSE(anEdges.IsNull());
  EXPECT_EQ(anEdges->NbEdges(), 1);
  EXPECT_EQ(aVertices->NbVertices(), 2);
}

namespace
{
// theShape written in B-rep mode and read back.
TopoDS_Shape writtenAndRead(const TopoDS_Shape& theShape)
{
  IGESControlTest::TempFile aFile("brep");
  IGESControl_Writer        aWriter("MM", 1);
  if (!aWriter.AddShape(theShape) || !aWriter.Write(aFile.Name()))
    return TopoDS_Shape();
  IGESControl_Reader aReader;
  if (aReader.ReadFile(aFile.Name()) != IFSelect_RetDone)
    return TopoDS_Shape();
  aReader.TransferRoots();
  return aReader.OneShape();
}

double area(const TopoDS_Shape& theShape)
{
  GProp_GProps aProps;
  BRepGProp::SurfaceProperties(theShape, aProps);
  return aProps.Mass();
}

int nbEdges(const TopoDS_Shape& theShape)
{
  TopTools_IndexedMapOfShape anEdges;
  TopExp::MapShapes(theShape, TopAbs_EDGE, anEdges);
  return anEdges.Extent();
}

// The loops of the B-rep entities of theModel.
std::vector<Handle(IGESSolid_Loop)> loops(const Handle(IGESData_IGESModel)& theModel)
{
  std::vector<Handle(IGESSolid_Loop)> aLoops;
  for (int i = 1; i <= theModel->NbEntities(); ++i)
    if (const Handle(IGESSolid_Loop) aLoop = Handle(IGESSolid_Loop)::DownCast(theModel->Entity(i)))
      aLoops.push_back(aLoop);
  return aLoops;
}
} // namespace

// A patch u in [0.5, 2], v in [v0, v1] of a surface of revolution about z,
// bounded by two meridians and two parallels.  Turned from a B-spline (the
// parabolic arc x = 2 + 4 v - 4 v^2, z = 4 v) its loop goes without
// parameter curves, which the reader's projection makes again; turned from
// a circle (the torus of radii 6 and 2) the loop keeps them; turned from
// the polyline (2, 0) (3, 2) (2, 4) in (x, z), the meridians, whose corner
// the reader would split them at, keep theirs.  Each time the face read
// back has the area of its closed form: 1.5 times the integral of x |g'|
// over v, (9 sqrt 2 + 13 asinh 1) / 2 for the arc, 2 (6 x 1.5 + 2 (sin 2 -
// sin 0.5)) for the torus and 5 sqrt 5 for the two frusta.
TEST_F(BRepToIGESBRep_Test, ProjectedParameterCurvesAreLeftOutOnRevolutionsOfABSpline)
{
  IGESControl_Controller::Init();
  TColgp_Array1OfPnt aPoles(1, 3);
  aPoles(1) = gp_Pnt(2, 0, 0);
  aPoles(2) = gp_Pnt(4, 0, 2);
  aPoles(3) = gp_Pnt(2, 0, 4);
  TColStd_Array1OfReal    aKnots(1, 2);
  TColStd_Array1OfInteger aMults(1, 2);
  aKnots(1) = 0.0;
  aKnots(2) = 1.0;
  aMults.Init(3);
  const Handle(Geom_Curve) anArc    = new Geom_BSplineCurve(aPoles, aKnots, aMults, 2);
  aPoles(2) = gp_Pnt(3, 0, 2);
  TColStd_Array1OfReal    aPolylineKnots(1, 3);
  TColStd_Array1OfInteger aPolylineMults(1, 3);
  for (int i = 1; i <= 3; ++i)
  {
    aPolylineKnots(i) = i - 1;
    aPolylineMults(i) = i == 2 ? 1 : 2;
  }
  const Handle(Geom_Curve) aPolyline = new Geom_BSplineCurve(aPoles, aPolylineKnots, aPolylineMults, 1);
  const Handle(Geom_Curve) aCircle  = new Geom_Circle(gp_Ax2(gp_Pnt(6, 0, 0), gp::DY(), gp::DX()), 2.0);
  const gp_Ax1             anAxis   = gp::OZ();
  struct Case
  {
    const char*        name;
    Handle(Geom_Curve) generatrix;
    double             v0, v1;
    int                onParallels, onMeridians; // parameter curves per member
    double             area, margin; // the integration's over a crease is 0.15 % off
  };
  const Case aCases[] = {
    {"B-spline arc", anArc, 0.0, 1.0, 0, 0, 0.75 * (9.0 * std::sqrt(2.0) + 13.0 * std::asinh(1.0)), 1e-6},
    {"circle", aCircle, 0.5, 2.0, 1, 1, 3.0 * (9.0 + 2.0 * (std::sin(2.0) - std::sin(0.5))), 1e-6},
    {"polyline", aPolyline, 0.0, 2.0, 0, 1, 7.5 * std::sqrt(5.0), 3e-3},
  };
  for (const Case& aCase : aCases)
  {
    const Handle(Geom_Surface) aSurface = new Geom_SurfaceOfRevolution(aCase.generatrix, anAxis);
    const TopoDS_Face          aFace    = BRepLib_MakeFace(aSurface, 0.5, 2.0, aCase.v0, aCase.v1, 1e-7).Face();
    const double anArea = area(aFace);
    ASSERT_NEAR(anArea, aCase.area, aCase.margin * aCase.area) << aCase.name;

    IGESControl_Writer aWriter("MM", 1);
    ASSERT_TRUE(aWriter.AddShape(aFace)) << aCase.name;
    const std::vector<Handle(IGESSolid_Loop)> aLoops = loops(aWriter.Model());
    ASSERT_EQ(aLoops.size(), 1u) << aCase.name;
    ASSERT_EQ(aLoops[0]->NbEdges(), 4) << aCase.name;
    const Handle(IGESSolid_EdgeList) anEdges = Handle(IGESSolid_EdgeList)::DownCast(aLoops[0]->Edge(1));
    ASSERT_FALSE(anEdges.IsNull()) << aCase.name;
    for (int k = 1; k <= 4; ++k)
    {
      const bool isParallel = anEdges->Curve(aLoops[0]->ListIndex(k))->TypeNumber() == 100;
      EXPECT_EQ(aLoops[0]->NbParameterCurves(k), isParallel ? aCase.onParallels : aCase.onMeridians)
        << aCase.name << ", member " << k;
    }

    const TopoDS_Shape aBack = writtenAndRead(aFace);
    ASSERT_FALSE(aBack.IsNull()) << aCase.name;
    EXPECT_EQ(nbEdges(aBack), 4) << aCase.name;
    EXPECT_NEAR(area(aBack), anArea, 1e-6 * anArea) << aCase.name;
  }
}

// The cylinder of radius 5 and height 10, turned from a straight B-spline,
// with a hole bounded by 48 straight chords given in model space only (the
// round-trip fixture): the hole's members go without the parameter curves
// the first reading projected, the seam keeps its two, and read back the
// face keeps its 51 edges and the area 100 pi less the polygon's,
// 24 x 1.5^2 x sin(2 pi / 48) (the hole turned the wrong way would add
// it); the file is under five times the fixture (13 times with the
// projected curves written).
TEST_F(BRepToIGESBRep_Test, PolygonHoleGoesWithoutItsProjectedCurves)
{
  IGESControl_Controller::Init();
  const std::string  aPath = std::string(QVR_TEST_DATA_DIR) + "/iges/roundtrip/cylinder_polygon_hole.igs";
  IGESControl_Reader aReader;
  ASSERT_EQ(aReader.ReadFile(aPath.c_str()), IFSelect_RetDone);
  aReader.TransferRoots();
  const TopoDS_Shape aShape = aReader.OneShape();
  ASSERT_EQ(nbEdges(aShape), 51);

  IGESControl_Writer aWriter("MM", 1);
  ASSERT_TRUE(aWriter.AddShape(aShape));
  int aNbHoles = 0;
  for (const Handle(IGESSolid_Loop)& aLoop : loops(aWriter.Model()))
  {
    if (aLoop->NbEdges() == 48)
    {
      ++aNbHoles;
      for (int k = 1; k <= 48; ++k)
        EXPECT_EQ(aLoop->NbParameterCurves(k), 0) << k;
      continue;
    }
    // The outer loop: two circles and the seam used both ways.
    ASSERT_EQ(aLoop->NbEdges(), 4);
    std::map<int, int> aUses;
    for (int k = 1; k <= 4; ++k)
    {
      if (++aUses[aLoop->ListIndex(k)] == 2)
      {
        EXPECT_EQ(aLoop->NbParameterCurves(k), 1) << k;
      }
    }
    EXPECT_EQ(aUses.size(), 3u);
  }
  EXPECT_EQ(aNbHoles, 1);

  IGESControlTest::TempFile aFile("brep");
  ASSERT_TRUE(aWriter.Write(aFile.Name()));
  EXPECT_LT(std::filesystem::file_size(aFile.Name()), 5 * std::filesystem::file_size(aPath));
  const TopoDS_Shape aBack = writtenAndRead(aShape);
  EXPECT_EQ(nbEdges(aBack), 51);
  const double THE_PI = 3.141592653589793;
  const double anArea = 100.0 * THE_PI - 24.0 * 2.25 * std::sin(2.0 * THE_PI / 48.0);
  EXPECT_NEAR(area(aBack), anArea, 1e-6 * anArea);
}

// The rectangle [0, 4] x [0, 3] bounded by pieces of B-splines of degree
// 1: A B and D A within one span of the polyline A B C D A, B C D across
// its corner C, and the side A B taken from a polyline B A E run the other
// way, used reversed.  The straight pieces go in the edge list as lines
// from the edge's start vertex to its end vertex along its own curve, the
// one across the corner as a B-spline; read back, the face has its three
// edges and the area 12.
TEST_F(BRepToIGESBRep_Test, StraightPiecesOfPolylinesAreWrittenAsLines)
{
  IGESControl_Controller::Init();
  const gp_Pnt A(0, 0, 0), B(4, 0, 0), C(4, 3, 0), D(0, 3, 0), E(9, 9, 0);
  const auto   polyline = [](const std::vector<gp_Pnt>& thePoints) {
    TColgp_Array1OfPnt      aPoles(1, static_cast<int>(thePoints.size()));
    TColStd_Array1OfReal    aKnots(1, static_cast<int>(thePoints.size()));
    TColStd_Array1OfInteger aMults(1, static_cast<int>(thePoints.size()));
    for (int i = 1; i <= aPoles.Upper(); ++i)
    {
      aPoles(i) = thePoints[i - 1];
      aKnots(i) = i - 1;
      aMults(i) = (i == 1 || i == aPoles.Upper()) ? 2 : 1;
    }
    return Handle(Geom_Curve)(new Geom_BSplineCurve(aPoles, aKnots, aMults, 1));
  };
  const Handle(Geom_Curve) aLoop    = polyline({A, B, C, D, A});
  const Handle(Geom_Curve) aReverse = polyline({B, A, E});
  BRep_Builder             aB;
  TopoDS_Vertex            aVA, aVB, aVD;
  aB.MakeVertex(aVA, A, 1e-7);
  aB.MakeVertex(aVB, B, 1e-7);
  aB.MakeVertex(aVD, D, 1e-7);
  const TopoDS_Edge anAB = BRepBuilderAPI_MakeEdge(aReverse, aVB, aVA, 0.0, 1.0).Edge();
  const TopoDS_Edge aBCD = BRepBuilderAPI_MakeEdge(aLoop, aVB, aVD, 1.0, 3.0).Edge();
  const TopoDS_Edge aDA  = BRepBuilderAPI_MakeEdge(aLoop, aVD, aVA, 3.0, 4.0).Edge();
  TopoDS_Wire       aWire;
  aB.MakeWire(aWire);
  aB.Add(aWire, anAB.Reversed());
  aB.Add(aWire, aBCD);
  aB.Add(aWire, aDA);
  const TopoDS_Face aFace = BRepLib_MakeFace(gp_Pln(gp::XOY()), aWire, Standard_True).Face();
  ASSERT_NEAR(area(aFace), 12.0, 1e-9);

  BRepToIGESBRep_Entity        aTool;
  const Handle(IGESSolid_Face) aFaceEntity = Handle(IGESSolid_Face)::DownCast(aTool.TransferShape(aFace));
  ASSERT_FALSE(aFaceEntity.IsNull());
  const Handle(IGESSolid_EdgeList) anEdges = Handle(IGESSolid_EdgeList)::DownCast(aFaceEntity->Loop(1)->Edge(1));
  ASSERT_FALSE(anEdges.IsNull());
  ASSERT_EQ(anEdges->NbEdges(), 3);
  const Handle(IGESSolid_VertexList) aVertices = anEdges->StartVertexList(1);
  for (const TopoDS_Edge& anEdge : {anAB, aDA})
  {
    const int             anIndex = aTool.IndexEdge(anEdge);
    Handle(IGESGeom_Line) aLine   = Handle(IGESGeom_Line)::DownCast(anEdges->Curve(anIndex));
    ASSERT_FALSE(aLine.IsNull()) << anIndex;
    const gp_Pnt aStart = aVertices->Vertex(anEdges->StartVertexIndex(anIndex));
    const gp_Pnt anEnd  = aVertices->Vertex(anEdges->EndVertexIndex(anIndex));
    EXPECT_TRUE(aLine->StartPoint().IsEqual(aStart, 1e-12)) << anIndex;
    EXPECT_TRUE(aLine->EndPoint().IsEqual(anEnd, 1e-12)) << anIndex;
  }
  EXPECT_TRUE(aVertices->Vertex(anEdges->StartVertexIndex(aTool.IndexEdge(anAB))).IsEqual(B, 1e-12));
  EXPECT_EQ(anEdges->Curve(aTool.IndexEdge(aBCD))->TypeNumber(), 126);

  const TopoDS_Shape aBack = writtenAndRead(aFace);
  EXPECT_EQ(nbEdges(aBack), 3);
  EXPECT_NEAR(area(aBack), 12.0, 1e-9);
}

// A compound of the unit square's face and, free, a wire of its bottom
// edge (taken the way of its curve) and a new edge, and its left edge
// alone taken against its curve: the wire's member is the bottom edge's
// edge-list curve itself, while the left edge, run the other way, has a
// curve of its own.
TEST_F(BRepToIGESBRep_Test, FreeUseOfAFaceEdgeSharesItsCurve)
{
  const TopoDS_Wire aSquare =
    BRepToIGESTest::polygon({gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0), gp_Pnt(1, 1, 0), gp_Pnt(0, 1, 0)});
  const TopoDS_Face aFace = BRepLib_MakeFace(gp_Pln(gp::XOY()), aSquare, Standard_True).Face();
  std::vector<TopoDS_Edge> aSides;
  for (TopoDS_Iterator anIt(aSquare); anIt.More(); anIt.Next())
    aSides.push_back(TopoDS::Edge(anIt.Value()));
  ASSERT_EQ(aSides.size(), 4u);
  const TopoDS_Edge& aBottom = aSides[0];
  const TopoDS_Edge& aLeft   = aSides[3];
  ASSERT_EQ(aBottom.Orientation(), TopAbs_FORWARD);
  ASSERT_EQ(aLeft.Orientation(), TopAbs_FORWARD);
  TopoDS_Vertex aV1, aV2;
  TopExp::Vertices(aBottom, aV1, aV2);
  BRep_Builder  aB;
  TopoDS_Vertex aFar;
  aB.MakeVertex(aFar, gp_Pnt(2, -1, 0), 1e-7);
  const gp_Pnt      aP2 = BRep_Tool::Pnt(aV2), aPFar = BRep_Tool::Pnt(aFar);
  const TopoDS_Edge aTail =
    BRepBuilderAPI_MakeEdge(new Geom_Line(aP2, gp_Dir(gp_Vec(aP2, aPFar))), aV2, aFar, 0.0, aP2.Distance(aPFar))
      .Edge();
  TopoDS_Wire       aWire;
  aB.MakeWire(aWire);
  aB.Add(aWire, aBottom);
  aB.Add(aWire, aTail);
  TopoDS_Compound aCompound;
  aB.MakeCompound(aCompound);
  aB.Add(aCompound, aFace);
  aB.Add(aCompound, aWire);
  aB.Add(aCompound, aLeft.Reversed());

  BRepToIGESBRep_Entity   aTool;
  Handle(IGESBasic_Group) aGroup = Handle(IGESBasic_Group)::DownCast(aTool.TransferShape(aCompound));
  ASSERT_FALSE(aGroup.IsNull());
  ASSERT_EQ(aGroup->NbEntities(), 3);
  const Handle(IGESSolid_Face) aFaceEntity = Handle(IGESSolid_Face)::DownCast(aGroup->Entity(1));
  ASSERT_FALSE(aFaceEntity.IsNull());
  const Handle(IGESSolid_EdgeList) anEdges = Handle(IGESSolid_EdgeList)::DownCast(aFaceEntity->Loop(1)->Edge(1));
  ASSERT_FALSE(anEdges.IsNull());
  const Handle(IGESGeom_CompositeCurve) aComposite = Handle(IGESGeom_CompositeCurve)::DownCast(aGroup->Entity(2));
  ASSERT_FALSE(aComposite.IsNull());
  ASSERT_EQ(aComposite->NbCurves(), 2);
  EXPECT_EQ(aComposite->Curve(1), anEdges->Curve(aTool.IndexEdge(aBottom)));
  const Handle(IGESGeom_Line) aLeftLine = Handle(IGESGeom_Line)::DownCast(aGroup->Entity(3));
  ASSERT_FALSE(aLeftLine.IsNull());
  EXPECT_NE(aLeftLine, anEdges->Curve(aTool.IndexEdge(aLeft)));
  // Run against the curve: from (0, 0) to (0, 1).
  EXPECT_TRUE(aLeftLine->StartPoint().IsEqual(gp_Pnt(0, 0, 0), 1e-12));
  EXPECT_TRUE(aLeftLine->EndPoint().IsEqual(gp_Pnt(0, 1, 0), 1e-12));
}

// With the surfaces of revolution ("write.convertsurface.mode" on), faces of
// a tilted sphere and torus below, across and above v = 0 go on revolutions
// of a circular arc: every parameter curve of their loops lies in the range
// a reader gives the arc from its points (its start in [0, 2 pi)), not
// whole turns off, and its ends are the face's vertices on the surface that
// reader makes.
TEST_F(BRepToIGESBRep_Test, CurvesOnArcRevolutionsLieInTheArcsRangeAsRead)
{
  const IGESControlTest::StaticValue aConvert("write.convertsurface.mode", "On");
  struct Case
  {
    bool   myIsTorus;
    double myU1, myU2, myV1, myV2;
  };
  const double aPi     = M_PI;
  const Case   aCases[] = {{false, 0.5, 2.0, -1.0, -0.3},       {false, aPi, 2.0 * aPi, -0.5 * aPi, 0.0},
                           {false, 0.0, 2.0 * aPi, -0.6, 0.7}, {false, 0.5, 2.0, 0.2, 1.2},
                           {true, 0.5, 2.0, -0.5, 0.8},        {true, 0.0, 2.0 * aPi, -2.0, -0.5}};
  for (const Case& aCase : aCases)
  {
    const TopoDS_Face aFace = BRepToIGESTest::zoneFace(aCase.myIsTorus, aCase.myU1, aCase.myU2, aCase.myV1, aCase.myV2);
    BRepToIGESBRep_Entity        aTool;
    const Handle(IGESSolid_Face) aFaceEntity = Handle(IGESSolid_Face)::DownCast(aTool.TransferShape(aFace));
    ASSERT_FALSE(aFaceEntity.IsNull());
    std::vector<Handle(IGESData_IGESEntity)> aCurves;
    for (int i = 1; i <= aFaceEntity->NbLoops(); ++i)
    {
      const Handle(IGESSolid_Loop) aLoop = aFaceEntity->Loop(i);
      for (int k = 1; k <= aLoop->NbEdges(); ++k)
        for (int j = 1; j <= aLoop->NbParameterCurves(k); ++j)
          aCurves.push_back(aLoop->ParametricCurve(k, j));
    }
    const BRepToIGESTest::RevolutionCurves aFigures =
      BRepToIGESTest::onRevolution(aFaceEntity->Surface(), aCurves, aFace);
    EXPECT_GE(aFigures.myNbCurves, 3) << aCase.myV1;
    EXPECT_LT(aFigures.myBeyond, 1e-9) << aCase.myV1;
    EXPECT_LT(aFigures.myOff, 1e-7) << aCase.myV1;
  }
}
