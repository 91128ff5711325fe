// Explorers visit sub-shapes depth first, in order, with composed
// orientations; avoided kinds are skipped; maps number a shape once.
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Geom_Line.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopTools_MapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>

#include <gtest/gtest.h>

#include <vector>

namespace
{
// A triangle wire 0 -> 1 -> 2 -> 0 and a face holding it.
struct Triangle
{
  BRep_Builder               B;
  std::vector<TopoDS_Vertex> V;
  std::vector<TopoDS_Edge>   E;
  TopoDS_Wire                W;
  TopoDS_Face                F;

  // Vertices come first because edges i - 1 and i must share vertex i, not hold equal copies: the
  // map counts below rest on that sharing.
  Triangle()
  {
    const gp_Pnt aP[3] = {gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0), gp_Pnt(0, 1, 0)};
    for (const gp_Pnt& aQ : aP)
    {
      TopoDS_Vertex aV;
      B.MakeVertex(aV, aQ, 1e-7);
      V.push_back(aV);
    }
    B.MakeWire(W);
    for (int i = 0; i < 3; ++i)
    {
      const gp_Pnt& aA = aP[i];
      const gp_Pnt& aZ = aP[(i + 1) % 3];
      TopoDS_Edge   anE;
      B.MakeEdge(anE, new Geom_Line(aA, gp_Dir(gp_Vec(aA, aZ))), 1e-7);
      // gp_Dir is normalised, so the parameter is the length along the line: edge 1, from (1, 0,
      // 0) to (0, 1, 0), ends at the square root of 2.
      B.Range(anE, 0.0, aA.Distance(aZ));
      B.Add(anE, V[i]);
      // Orientation marks the role: forward for the start of the edge, reversed for its end. For i
      // = 2 the modulo gives vertex 0, which closes the loop.
      B.Add(anE, V[(i + 1) % 3].Reversed());
      E.push_back(anE);
      B.Add(W, anE);
    }
    // The face gets no surface, as the tests walk only the topology.
    B.MakeFace(F);
    B.Add(F, W);
  }
};
} // namespace

TEST(TopExpExplorer, OrderAvoidanceAndComposedOrientation)
{
  Triangle        aT;
  TopoDS_Compound aC;
  aT.B.MakeCompound(aC);
  aT.B.Add(aC, aT.W);
  // The same wire is now reached by two paths, directly and through the reversed face.
  aT.B.Add(aC, aT.F.Reversed());

  std::vector<TopoDS_Shape> aSeen;
  for (TopExp_Explorer anEx(aC, TopAbs_EDGE); anEx.More(); anEx.Next())
    aSeen.push_back(anEx.Current());
  ASSERT_EQ(aSeen.size(), 6u); // three in the free wire, three in the face
  for (int i = 0; i < 3; ++i)
  {
    EXPECT_TRUE(aSeen[i].IsEqual(aT.E[i])) << i;
    EXPECT_TRUE(aSeen[i + 3].IsSame(aT.E[i])) << i;
    EXPECT_EQ(aSeen[i + 3].Orientation(), TopAbs_REVERSED) << "orientation composed with the reversed face";
  }
  int aNbFree = 0;
  // The third argument is the kind not to enter: the face is passed over with its three edges,
  // leaving those of the free wire.
  for (TopExp_Explorer anEx(aC, TopAbs_EDGE, TopAbs_FACE); anEx.More(); anEx.Next())
    ++aNbFree;
  EXPECT_EQ(aNbFree, 3);
  int aNbVertices = 0;
  for (TopExp_Explorer anEx(aC, TopAbs_VERTEX); anEx.More(); anEx.Next())
    ++aNbVertices;
  // An explorer repeats shared shapes: 2 uses of the wire, times 3 edges, times 2 vertices each.
  EXPECT_EQ(aNbVertices, 12);

  // A shape of the kind sought is given itself; a smaller kind finds nothing.
  TopExp_Explorer aSelf(aT.E[0], TopAbs_EDGE);
  ASSERT_TRUE(aSelf.More());
  EXPECT_TRUE(aSelf.Current().IsEqual(aT.E[0]));
  aSelf.Next();
  EXPECT_FALSE(aSelf.More());
  EXPECT_FALSE(TopExp_Explorer(aT.E[0], TopAbs_FACE).More());

  TopTools_IndexedMapOfShape anEdges, aVertices;
  TopExp::MapShapes(aC, TopAbs_EDGE, anEdges);
  TopExp::MapShapes(aC, TopAbs_VERTEX, aVertices);
  EXPECT_EQ(anEdges.Extent(), 3);
  EXPECT_EQ(aVertices.Extent(), 3);
  // Indices start at 1 in the order of first meeting, and the lookup ignores orientation, so edge
  // 1 reversed is still found as number 2.
  EXPECT_EQ(anEdges.FindIndex(aT.E[1].Reversed()), 2);
  TopTools_MapOfShape aMap;
  EXPECT_TRUE(aMap.Add(aT.E[0]));
  EXPECT_FALSE(aMap.Add(aT.E[0].Reversed()));
}

TEST(TopExpExplorer, SeamMetTwiceAndEdgeVertices)
{
  Triangle    aT;
  TopoDS_Wire aW;
  aT.B.MakeWire(aW);
  aT.B.Add(aW, aT.E[0]);
  aT.B.Add(aW, aT.E[0].Reversed());
  int aNb = 0;
  for (TopExp_Explorer anEx(aW, TopAbs_EDGE); anEx.More(); anEx.Next())
    ++aNb;
  // Both uses of the edge count, though they differ only in orientation.
  EXPECT_EQ(aNb, 2);

  TopoDS_Vertex aV1, aV2;
  TopExp::Vertices(TopoDS::Edge(aT.E[0].Reversed()), aV1, aV2);
  EXPECT_TRUE(aV1.IsSame(aT.V[0])); // along the curve, orientation ignored
  EXPECT_TRUE(aV2.IsSame(aT.V[1]));
  TopExp::Vertices(TopoDS::Edge(aT.E[0].Reversed()), aV1, aV2, Standard_True);
  EXPECT_TRUE(aV1.IsSame(aT.V[1]));
  EXPECT_TRUE(aV2.IsSame(aT.V[0]));

  // An open wire's ends; a closed one starts and ends on the same vertex.
  TopoDS_Wire anOpen;
  aT.B.MakeWire(anOpen);
  // Stored against the direction of travel: 1 -> 2, then 0 -> 1. The ends must come from the
  // vertices, where 1 is the end of one edge and the start of the other, leaving 0 and 2.
  aT.B.Add(anOpen, aT.E[1]);
  aT.B.Add(anOpen, aT.E[0]);
  TopExp::Vertices(anOpen, aV1, aV2);
  EXPECT_TRUE(aV1.IsSame(aT.V[0]));
  EXPECT_TRUE(aV2.IsSame(aT.V[2]));
  TopExp::Vertices(aT.W, aV1, aV2);
  EXPECT_TRUE(aV1.IsSame(aV2));
}
