// Ruled faces and shells against the closed form (1 - v) C1(u) + v C2(u).
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepFill.hxx>
#include <BRepGProp.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Line.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
TopoDS_Edge segment(const gp_Pnt& theP, const gp_Pnt& theQ)
{
  return BRepBuilderAPI_MakeEdge(new Geom_Line(theP, gp_Dir(gp_Vec(theP, theQ))), 0.0, theP.Distance(theQ)).Edge();
}

gp_Pnt lerp(const gp_Pnt& theA, const gp_Pnt& theB, const double theT)
{
  return gp_Pnt(theA.XYZ() * (1 - theT) + theB.XYZ() * theT);
}

// The closed square wire through the four points, edges shared at corners.
TopoDS_Wire loop(const std::vector<gp_Pnt>& theP)
{
  BRep_Builder               aB;
  std::vector<TopoDS_Vertex> aV(theP.size());
  for (std::size_t i = 0; i < theP.size(); ++i)
    aB.MakeVertex(aV[i], theP[i], 1e-7);
  TopoDS_Wire aW;
  aB.MakeWire(aW);
  for (std::size_t i = 0; i < theP.size(); ++i)
  {
    const std::size_t j = (i + 1) % theP.size();
    aB.Add(aW, BRepBuilderAPI_MakeEdge(new Geom_Line(theP[i], gp_Dir(gp_Vec(theP[i], theP[j]))), aV[i], aV[j], 0.0,
                                       theP[i].Distance(theP[j]))
                 .Edge());
  }
  return aW;
}
} // namespace

TEST(BRepFillFace, RuledSurfaceBetweenTwoEdges)
{
  // C1(u) = (u, 0, 0) and C2(u) = (u, 1, 1 - u): S = (u, v, v (1 - u)).
  const gp_Pnt aA0(0, 0, 0), aA1(1, 0, 0), aB0(0, 1, 1), aB1(1, 1, 0);
  struct Case
  {
    const char* Name;
    TopoDS_Edge E1, E2;
    gp_Pnt      Start2, End2; // C2 in the sense the face follows
  } const aCases[] = {
    {"both forward", segment(aA0, aA1), segment(aB0, aB1), aB0, aB1},
    {"second given reversed", segment(aA0, aA1), TopoDS::Edge(segment(aB1, aB0).Reversed()), aB0, aB1},
    {"second crossing", segment(aA0, aA1), segment(aB1, aB0), aB1, aB0},
  };
  for (const Case& aC : aCases)
  {
    const TopoDS_Face aF = BRepFill::Face(aC.E1, aC.E2);
    ASSERT_FALSE(aF.IsNull()) << aC.Name;
    const Handle(Geom_Surface) aS = BRep_Tool::Surface(aF);
    for (int i = 0; i <= 4; ++i)
      for (int j = 0; j <= 4; ++j)
      {
        const double u = i / 4.0, v = j / 4.0;
        const gp_Pnt anExact = lerp(lerp(aA0, aA1, u), lerp(aC.Start2, aC.End2, u), v);
        EXPECT_LT(aS->Value(u, v).Distance(anExact), 1e-14) << aC.Name << " " << u << " " << v;
      }
    // The two edges are the face's own, with parameter curves that run over them.
    int aNbGiven = 0;
    for (TopExp_Explorer anEx(aF, TopAbs_EDGE); anEx.More(); anEx.Next())
    {
      const TopoDS_Edge& anE = TopoDS::Edge(anEx.Current());
      aNbGiven += (anE.IsSame(aC.E1) || anE.IsSame(aC.E2)) ? 1 : 0;
      double                     aF0, aL0;
      const Handle(Geom2d_Curve) aPC = BRep_Tool::CurveOnSurface(anE, aF, aF0, aL0);
      const Handle(Geom_Curve)   aC3 = BRep_Tool::Curve(anE, aF0, aL0);
      ASSERT_FALSE(aPC.IsNull());
      for (int k = 0; k <= 4; ++k)
      {
        const double   aT  = aF0 + (aL0 - aF0) * k / 4;
        const gp_Pnt2d aUV = aPC->Value(aT);
        EXPECT_LT(aS->Value(aUV.X(), aUV.Y()).Distance(aC3->Value(aT)), 1e-12) << aC.Name;
      }
    }
    EXPECT_EQ(aNbGiven, 2) << aC.Name;
  }
  // A circle is not taken: the callers hand B-splines.
  EXPECT_TRUE(
    BRepFill::Face(segment(aA0, aA1), BRepBuilderAPI_MakeEdge(new Geom_Circle(gp_Ax2(), 1.0)).Edge()).IsNull());
}

TEST(BRepFillShell, RuledShellBetweenTwoSquares)
{
  // Two unit squares, at z = 0 and z = 2: the four sides of a box.
  const TopoDS_Wire aLow  = loop({gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0), gp_Pnt(1, 1, 0), gp_Pnt(0, 1, 0)});
  const TopoDS_Wire aHigh = loop({gp_Pnt(0, 0, 2), gp_Pnt(1, 0, 2), gp_Pnt(1, 1, 2), gp_Pnt(0, 1, 2)});
  const TopoDS_Shell aShell = BRepFill::Shell(aLow, aHigh);
  ASSERT_FALSE(aShell.IsNull());
  TopTools_IndexedMapOfShape anEdges, aFaces;
  TopExp::MapShapes(aShell, TopAbs_EDGE, anEdges);
  TopExp::MapShapes(aShell, TopAbs_FACE, aFaces);
  EXPECT_EQ(aFaces.Extent(), 4);
  EXPECT_EQ(anEdges.Extent(), 12); // 4 + 4 given, 4 rulings shared by neighbours
  // Each ruling is used once in each sense, and there are four of them.
  int aNbRulings = 0;
  for (int i = 1; i <= anEdges.Extent(); ++i)
  {
    int aForward = 0, aReversed = 0;
    for (TopExp_Explorer anEx(aShell, TopAbs_EDGE); anEx.More(); anEx.Next())
      if (anEx.Current().IsSame(anEdges(i)))
        (anEx.Current().Orientation() == TopAbs_FORWARD ? aForward : aReversed)++;
    if (aForward + aReversed == 1)
      continue; // a given edge: one face only
    EXPECT_EQ(aForward, 1);
    EXPECT_EQ(aReversed, 1);
    ++aNbRulings;
  }
  EXPECT_EQ(aNbRulings, 4);
  GProp_GProps aProps;
  BRepGProp::SurfaceProperties(aShell, aProps);
  EXPECT_NEAR(std::fabs(aProps.Mass()), 8.0, 1e-12);

  const TopoDS_Wire aTriangle = loop({gp_Pnt(0, 0, 2), gp_Pnt(1, 0, 2), gp_Pnt(0, 1, 2)});
  EXPECT_TRUE(BRepFill::Shell(aLow, aTriangle).IsNull());
}
