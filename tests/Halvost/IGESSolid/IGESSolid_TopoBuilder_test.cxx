// The step-by-step builder of boundary-represented solids.
#include "IGESSolid_TestKit.hxx"

#include <IGESGeom_Line.hxx>
#include <IGESGeom_Plane.hxx>
#include <IGESSolid_TopoBuilder.hxx>
#include <Standard_DimensionError.hxx>
#include <Standard_DimensionMismatch.hxx>
#include <Standard_DomainError.hxx>

#include <functional>

namespace {
using namespace IGESSolidTest;

// Runs theCall and requires a Standard_DomainError whose message names theOperation. Exceptions
// outside that family are not caught here and reach the test framework.
void expectRefused(const std::function<void()>& theCall, const std::string& theOperation)
{
  try
  {
    theCall();
    ADD_FAILURE() << "no exception, expected " << theOperation;
  }
  catch (const Standard_DomainError& anExc)
  {
    // The whole message is compared because the class alone is too wide: Standard_DimensionError,
    // for one, derives from Standard_DomainError and would be caught here too. The prefix shows
    // that the builder itself refused the call.
    EXPECT_EQ("IGESSolid_TopoBuilder : " + theOperation, anExc.GetMessageString());
  }
}

// The tetrahedron on the unit axes: faces opposite each vertex, each
// bounded by one loop of three edges, oriented outwards.
struct Tetrahedron
{
  IGESSolid_TopoBuilder myBuilder;
  // Vertex numbers start at 1, and the order of each triple sets the side of the normal. For {1,
  // 3, 2} the cross product (0, 1, 0) x (1, 0, 0) is (0, 0, -1), which points out of the solid
  // through z = 0.
  int                   myFaces[4][3] = {{1, 3, 2}, {1, 2, 4}, {1, 4, 3}, {2, 3, 4}};
  // The position in this table plus 1 is the edge number in the builder. The six pairs cover each
  // pair of vertices once, from the lower number to the higher.
  int                   myEdges[6][2] = {{1, 2}, {1, 3}, {1, 4}, {2, 3}, {2, 4}, {3, 4}};

  Tetrahedron()
  {
    // Vertices get the numbers 1 to 4 in the order of these calls, and both tables rely on it.
    // They must exist before the edges, since AddEdge refuses a vertex number that is not there
    // yet.
    myBuilder.AddVertex(gp_XYZ(0.0, 0.0, 0.0));
    myBuilder.AddVertex(gp_XYZ(1.0, 0.0, 0.0));
    myBuilder.AddVertex(gp_XYZ(0.0, 1.0, 0.0));
    myBuilder.AddVertex(gp_XYZ(0.0, 0.0, 1.0));
    for (const auto& anEdge : myEdges)
    {
      Handle(IGESGeom_Line) aLine = new IGESGeom_Line();
      aLine->Init(myBuilder.Vertex(anEdge[0]), myBuilder.Vertex(anEdge[1]));
      myBuilder.AddEdge(aLine, anEdge[0], anEdge[1]);
    }
    myBuilder.MakeShell();
    for (const auto& aFace : myFaces)
    {
      // The plane of the face, its normal along the loop's turn.
      const gp_XYZ aA = myBuilder.Vertex(aFace[0]), aB = myBuilder.Vertex(aFace[1]), aC = myBuilder.Vertex(aFace[2]);
      const gp_XYZ aN               = (aB - aA).Crossed(aC - aA);
      Handle(IGESGeom_Plane) aPlane = new IGESGeom_Plane();
      // The plane is A x + B y + C z = D with D = N . A. For the face {2, 3, 4} the normal is (1,
      // 1, 1) and D is 1, so the plane is x + y + z = 1.
      aPlane->Init(aN.X(), aN.Y(), aN.Z(), aN.Dot(aA), nullptr, gp_XYZ(0.0, 0.0, 0.0), 0.0);
      myBuilder.MakeFace(aPlane);
      myBuilder.MakeLoop();
      for (int i = 0; i < 3; ++i)
      {
        // The remainder closes the loop: {1, 3, 2} gives the steps 1 to 3, 3 to 2 and 2 to 1.
        const int aFrom = aFace[i], aTo = aFace[(i + 1) % 3];
        // One edge joins the two vertices, stored in either direction, so each step adds one
        // member. The flag is 1 when the edge starts at aFrom. The step 3 to 2 finds edge 4,
        // stored as {2, 3}, and uses it with flag 0.
        for (int e = 0; e < 6; ++e)
          if ((myEdges[e][0] == aFrom && myEdges[e][1] == aTo) || (myEdges[e][0] == aTo && myEdges[e][1] == aFrom))
            myBuilder.MakeEdge(0, e + 1, myEdges[e][0] == aFrom ? 1 : 0);
        myBuilder.EndEdge();
      }
      // SetOuter ends the current loop as the outer one and needs at least one member in it. It
      // must come before EndFace, which closes the face and adds it to the shell.
      myBuilder.SetOuter();
      myBuilder.EndFace(1);
    }
    // The open shell becomes the main shell of the solid with orientation flag 1. Afterwards the
    // builder has no current shell, and EndSolid can complete the solid because a main shell is
    // set.
    myBuilder.SetMainShell(1);
    myBuilder.EndSolid();
  }
};

TEST(IGESSolidTopoBuilder, ClosedSolid)
{
  Tetrahedron                            aTetra;
  const Handle(IGESSolid_ManifoldSolid)& aSolid = aTetra.myBuilder.Solid();
  EXPECT_EQ(186, aSolid->TypeNumber());
  EXPECT_TRUE(aSolid->OrientationFlag());
  EXPECT_EQ(0, aSolid->NbVoidShells());
  EXPECT_TRUE(aTetra.myBuilder.Shell().IsNull());
  const Handle(IGESSolid_Shell)      aShell    = aSolid->Shell();
  const Handle(IGESSolid_EdgeList)   anEdges   = aTetra.myBuilder.EdgeList();
  const Handle(IGESSolid_VertexList) aVertices = aTetra.myBuilder.VertexList();
  ASSERT_FALSE(aShell.IsNull());
  EXPECT_TRUE(aShell->IsClosed());
  // Euler: V - E + F = 2 for a closed shell of genus 0.
  EXPECT_EQ(2, aVertices->NbVertices() - anEdges->NbEdges() + aShell->NbFaces());

  // Each edge is used once along and once against its curve, and the start
  // of each member (by its orientation) is the end of the previous one.
  int aUses[6][2] = {};
  for (Standard_Integer f = 1; f <= aShell->NbFaces(); ++f)
  {
    const Handle(IGESSolid_Face) aFace = aShell->Face(f);
    EXPECT_TRUE(aShell->Orientation(f));
    EXPECT_TRUE(aFace->HasOuterLoop());
    ASSERT_EQ(1, aFace->NbLoops());
    const Handle(IGESSolid_Loop) aLoop = aFace->Loop(1);
    ASSERT_EQ(3, aLoop->NbEdges());
    for (Standard_Integer m = 1; m <= 3; ++m)
    {
      EXPECT_EQ(Handle(IGESData_IGESEntity)(anEdges), aLoop->Edge(m));
      const Standard_Integer e = aLoop->ListIndex(m);
      // Edge numbers start at 1 and the table at 0. Column 0 counts the uses along the curve and
      // column 1 those against it.
      ++aUses[e - 1][aLoop->Orientation(m) ? 0 : 1];
      // Gives the vertex at which a member starts or ends when the loop is followed. A reversed
      // member swaps the ends of its edge: edge 4 runs from 2 to 3, so with orientation false its
      // start is 3 and its end is 2.
      const auto endOf = [&](const Standard_Integer theMember, const bool theStart) {
        const Standard_Integer anEdge = aLoop->ListIndex(theMember);
        return (aLoop->Orientation(theMember) == theStart) ? anEdges->StartVertexIndex(anEdge)
                                                           : anEdges->EndVertexIndex(anEdge);
      };
      // m % 3 + 1 is the next member and wraps from 3 to 1, so the closing step of the loop is
      // tested as well.
      EXPECT_EQ(endOf(m % 3 + 1, true), endOf(m, false));
    }
  }
  for (int e = 0; e < 6; ++e)
  {
    EXPECT_EQ(1, aUses[e][0]) << e;
    EXPECT_EQ(1, aUses[e][1]) << e;
    EXPECT_EQ(aVertices, anEdges->StartVertexList(e + 1));
    EXPECT_EQ(aVertices, anEdges->EndVertexList(e + 1));
    // The edge's curve runs between its vertices.
    const Handle(IGESGeom_Line) aLine = Handle(IGESGeom_Line)::DownCast(anEdges->Curve(e + 1));
    EXPECT_EQ(0.0, aLine->EndPoint().Distance(aVertices->Vertex(anEdges->EndVertexIndex(e + 1))));
  }
}

// The built entities, put in a model, are written and read back to the same
// records.
TEST(IGESSolidTopoBuilder, BuiltSolidIsWrittenAndReadBack)
{
  Tetrahedron                      aTetra;
  const IGESSolid_TopoBuilder&     aBuilder = aTetra.myBuilder;
  const Handle(IGESData_IGESModel) aModel   = new IGESData_IGESModel();
  // Entities are numbered in the order of adding, and entity k is written at directory entry 2k -
  // 1. The vertex list is at 1, the curves at 3 to 13, the edge list at 15, the first face's
  // plane, loop and face at 17, 19 and 21, the shell at 41 and the solid at 43. Another order
  // changes the expected texts below.
  const auto                       add = [&](const Handle(IGESData_IGESEntity)& theEnt) { aModel->AddEntity(theEnt); };
  add(aBuilder.VertexList());
  for (Standard_Integer e = 1; e <= 6; ++e)
    add(aBuilder.EdgeList()->Curve(e));
  add(aBuilder.EdgeList());
  const Handle(IGESSolid_Shell) aShell = aBuilder.Solid()->Shell();
  for (Standard_Integer f = 1; f <= 4; ++f)
  {
    add(aShell->Face(f)->Surface());
    add(aShell->Face(f)->Loop(1));
    add(aShell->Face(f));
  }
  add(aShell);
  add(aBuilder.Solid());
  const std::map<int, std::string> aWritten = WrittenParams(aModel);
  // After the count 6, each edge takes five values: curve, start list, start index, end list and
  // end index. The first edge, "3,1,1,1,2", has its curve at entry 3 and runs from vertex 1 to
  // vertex 2 of the list at entry 1.
  EXPECT_EQ("504,6,3,1,1,1,2,5,1,1,1,3,7,1,1,1,4,9,1,2,1,3,11,1,2,1,4,13,1,3,1,4;", aWritten.at(15));
  // Each of the three members takes five values: type 0 for an edge, the list at 15, the edge
  // number, the orientation and the count of parameter curves. Edge 2 is used along its curve,
  // edges 4 and 1 against it.
  EXPECT_EQ("508,3,0,15,2,1,0,0,15,4,0,0,0,15,1,0,0;", aWritten.at(19)); // the face 1-3-2
  EXPECT_EQ("108,0.,0.,-1.,0.,0,0.,0.,0.,0.;", aWritten.at(17));         // z = 0, seen from below
  EXPECT_EQ("186,41,1,0;", aWritten.at(43));
  expectStableRecords(aModel);
}

TEST(IGESSolidTopoBuilder, MembersCurvesAndLoops)
{
  IGESSolid_TopoBuilder aBuilder;
  for (int i = 0; i < 3; ++i)
    aBuilder.AddVertex(gp_XYZ(i, 0.0, 0.0));
  Handle(IGESGeom_Line) aLine = new IGESGeom_Line();
  // The line has no end points of its own and is shared by both edges: AddEdge tests that the
  // curve is not null and that the vertex numbers exist.
  aBuilder.AddEdge(aLine, 1, 2);
  aBuilder.AddEdge(aLine, 2, 3);
  expectRefused([&] { aBuilder.AddEdge(aLine, 1, 4); }, "AddEdge");
  expectRefused([&] { aBuilder.AddEdge(nullptr, 1, 2); }, "AddEdge");
  EXPECT_EQ(2, aBuilder.NbEdges());
  Handle(IGESData_IGESEntity) aCurve = aLine;
  // 7 and 8 are not vertex numbers of this build, so they show whether Edge has written to its
  // arguments. The numbers 0 and 3 lie outside the two edges and must leave them as they are.
  Standard_Integer            aStart = 7, anEnd = 8;
  aBuilder.Edge(0, aCurve, aStart, anEnd);
  aBuilder.Edge(3, aCurve, aStart, anEnd);
  EXPECT_EQ(7, aStart);
  EXPECT_EQ(8, anEnd);
  aBuilder.Edge(2, aCurve, aStart, anEnd);
  EXPECT_EQ(2, aStart);
  EXPECT_EQ(3, anEnd);

  expectRefused([&] { aBuilder.MakeFace(nullptr); }, "MakeFace");
  // No MakeShell comes before this face; the shell checked at the end holds it all the same.
  aBuilder.MakeFace(new IGESGeom_Plane());
  aBuilder.MakeLoop();
  // A loop is open but has no open member yet, so there is nothing that could take a curve or be
  // ended.
  expectRefused([&] { aBuilder.AddCurveUV(aLine, 0); }, "AddCurveUV");
  expectRefused([&] { aBuilder.EndEdge(); }, "EndEdge");
  expectRefused([&] { aBuilder.SetOuter(); }, "SetOuter"); // no member
  // Just two edges exist. The refused call must not leave a half-made member, which the count of
  // three members below confirms.
  expectRefused([&] { aBuilder.MakeEdge(0, 3, 1); }, "MakeEdge");
  // A vertex member names a vertex: 3 exists, 4 does not.
  expectRefused([&] { aBuilder.MakeEdge(1, 4, 1); }, "MakeEdge");
  aBuilder.MakeEdge(1, 3, 1);
  aBuilder.EndEdge();
  // A member of two curves; the next MakeEdge ends it.
  Handle(IGESGeom_Line) aUV1 = new IGESGeom_Line(), aUV2 = new IGESGeom_Line();
  // Edge 2 is used against its curve. The flags 1 and 0 given with the two parameter curves
  // differ, so that mixed-up entries would show in the isoparametric checks.
  aBuilder.MakeEdge(0, 2, 0);
  aBuilder.AddCurveUV(aUV1, 1);
  aBuilder.AddCurveUV(aUV2, 0);
  aBuilder.MakeEdge(0, 1, 1);
  // The refusal leaves the member open and without a curve, hence the last 0 in aCounts.
  expectRefused([&] { aBuilder.AddCurveUV(nullptr, 0); }, "AddCurveUV");
  aBuilder.AddInner(); // ends the open member
  // The outer loop, closed after the inner one, becomes the first.
  aBuilder.MakeLoop();
  aBuilder.MakeEdge(0, 1, 1);
  aBuilder.SetOuter();
  aBuilder.EndFace(0);
  // The face was closed by the call before, so no face is open to be ended again.
  expectRefused([&] { aBuilder.EndFace(0); }, "EndFace");
  aBuilder.EndSimpleShell();

  const Handle(IGESSolid_Shell) aShell = aBuilder.Shell();
  ASSERT_EQ(1, aShell->NbFaces());
  EXPECT_FALSE(aShell->Orientation(1));
  const Handle(IGESSolid_Face) aFace = aShell->Face(1);
  EXPECT_TRUE(aFace->HasOuterLoop());
  ASSERT_EQ(2, aFace->NbLoops());
  // The single member identifies the outer loop, although it was built second. The inner loop with
  // its three members has moved to place 2.
  EXPECT_EQ(1, aFace->Loop(1)->NbEdges());
  const Handle(IGESSolid_Loop) aLoop = aFace->Loop(2);
  ASSERT_EQ(3, aLoop->NbEdges());
  EXPECT_EQ(Handle(IGESData_IGESEntity)(aBuilder.VertexList()), aLoop->Edge(1));
  EXPECT_EQ(3, aLoop->ListIndex(1));
  EXPECT_EQ(Handle(IGESData_IGESEntity)(aBuilder.EdgeList()), aLoop->Edge(2));
  EXPECT_EQ(Handle(IGESData_IGESEntity)(aBuilder.EdgeList()), aLoop->Edge(3));
  const int aCounts[] = {0, 2, 0};
  for (Standard_Integer m = 1; m <= 3; ++m)
    EXPECT_EQ(aCounts[m - 1], aLoop->NbParameterCurves(m));
  // A member without parameter curves answers with a null handle and does not raise.
  EXPECT_TRUE(aLoop->ParametricCurve(1, 1).IsNull());
  EXPECT_EQ(Handle(IGESData_IGESEntity)(aUV2), aLoop->ParametricCurve(2, 2));
  EXPECT_TRUE(aLoop->IsIsoparametric(2, 1));
  EXPECT_FALSE(aLoop->IsIsoparametric(2, 2));
  EXPECT_TRUE(aLoop->ParametricCurve(3, 1).IsNull());
  EXPECT_FALSE(aLoop->Orientation(2));
  // The built edge list points into the vertex list.
  EXPECT_EQ(aBuilder.VertexList(), aBuilder.EdgeList()->StartVertexList(2));
  EXPECT_EQ(3, aBuilder.EdgeList()->EndVertexIndex(2));
}

TEST(IGESSolidTopoBuilder, SolidsWithVoidsAndMisuse)
{
  IGESSolid_TopoBuilder aBuilder;
  aBuilder.AddVertex(gp_XYZ(0.0, 0.0, 0.0));
  // An edge may start and end at the same vertex, so one vertex and one edge are enough for the
  // loops of this test.
  aBuilder.AddEdge(new IGESGeom_Line(), 1, 1);
  // Builds a new shell of one face and leaves it open, so that the caller can make it the main
  // shell or a void shell.
  const auto aShellOfOneFace = [&]() {
    aBuilder.MakeShell();
    aBuilder.MakeFace(new IGESGeom_Plane());
    aBuilder.MakeLoop();
    aBuilder.MakeEdge(0, 1, 1);
    aBuilder.SetOuter();
    aBuilder.EndFace(1);
  };
  expectRefused([&] { aBuilder.EndSolid(); }, "EndSolid");
  aBuilder.MakeShell();
  expectRefused([&] { aBuilder.SetMainShell(1); }, "SetMainShell"); // no face
  aShellOfOneFace();
  aBuilder.SetMainShell(0);
  expectRefused([&] { aBuilder.AddVoidShell(1); }, "AddVoidShell"); // no open shell
  aShellOfOneFace();
  // The handle is taken while this shell is still the current one, because the next MakeShell puts
  // another in its place.
  const Handle(IGESSolid_Shell) aFirst = aBuilder.Shell();
  aBuilder.AddVoidShell(1);
  aShellOfOneFace();
  const Handle(IGESSolid_Shell) aSecond = aBuilder.Shell();
  // The first void shell has flag 1 and this one 0, so the checks below notice shells or flags
  // stored in the wrong order.
  aBuilder.AddVoidShell(0);
  aBuilder.EndSolid();
  const Handle(IGESSolid_ManifoldSolid) aSolid = aBuilder.Solid();
  EXPECT_FALSE(aSolid->OrientationFlag());
  ASSERT_EQ(2, aSolid->NbVoidShells());
  EXPECT_EQ(aFirst, aSolid->VoidShell(1));
  EXPECT_TRUE(aSolid->VoidOrientationFlag(1));
  EXPECT_EQ(aSecond, aSolid->VoidShell(2));
  EXPECT_FALSE(aSolid->VoidOrientationFlag(2));

  // After Clear the main shell of the previous build is not reused, and
  // the lists cannot end empty.
  const Handle(IGESSolid_ManifoldSolid) aKept = aBuilder.Solid();
  aBuilder.Clear();
  // Clear starts another solid and does not empty the old one: the kept handle still has its two
  // void shells.
  EXPECT_NE(aKept, aBuilder.Solid());
  EXPECT_EQ(2, aKept->NbVoidShells());
  expectRefused([&] { aBuilder.EndSolid(); }, "EndSolid");
  aBuilder.AddVertex(gp_XYZ(0.0, 0.0, 0.0));
  aBuilder.AddEdge(new IGESGeom_Line(), 1, 1);
  aShellOfOneFace();
  aBuilder.SetMainShell(1);
  aBuilder.EndSolid();
  EXPECT_NE(aKept->Shell(), aBuilder.Solid()->Shell());

  // The using-declaration makes EndLists callable from the test, so that it can be run apart from
  // EndSimpleShell.
  struct Exposed : IGESSolid_TopoBuilder
  {
    using IGESSolid_TopoBuilder::EndLists;
  } anEmpty;
  anEmpty.MakeShell();
  // The shell has no face, and the builder refuses it under its own name before the lists are
  // ended.
  expectRefused([&] { anEmpty.EndSimpleShell(); }, "EndSimpleShell");
  EXPECT_THROW(anEmpty.EndLists(), Standard_DimensionMismatch); // no vertex
  // A shell on a vertex alone: the edge list cannot end without edges.
  anEmpty.AddVertex(gp_XYZ(1.0, 2.0, 3.0));
  anEmpty.MakeFace(new IGESGeom_Plane());
  anEmpty.MakeLoop();
  anEmpty.MakeEdge(1, 1, 1);
  anEmpty.SetOuter();
  anEmpty.EndFace(1);
  // The shell now has a face and the vertex list has its point, so the earlier conditions are met
  // and the empty edge list is what raises.
  EXPECT_THROW(anEmpty.EndSimpleShell(), Standard_DimensionError);
}
} // namespace
