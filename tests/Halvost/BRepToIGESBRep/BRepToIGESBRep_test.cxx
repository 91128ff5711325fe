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

#include <gtest/gtest.h>

#include <cmath>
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
  TopoDS_Compound aCompound;
  aBuilder.MakeCompound(aCompound);
  aBuilder.Add(aCompound, box(1, 2, 3));
  aBuilder.Add(aCompound, anEmptyShell);
  BRepToIGESBRep_Entity   aTool;
  Handle(IGESBasic_Group) aGroup = Handle(IGESBasic_Group)::DownCast(aTool.TransferShape(aCompound));
  ASSERT_FALSE(aGroup.IsNull());
  ASSERT_EQ(aGroup->NbEntities(), 1);
  EXPECT_EQ(aGroup->Entity(1)->TypeNumber(), 186);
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
