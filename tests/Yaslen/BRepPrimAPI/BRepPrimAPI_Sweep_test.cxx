// Prisms and revolutions of vertices, edges and wires, checked against the
// exact surfaces swept and their areas in closed form.
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepGProp.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <BRepPrimAPI_MakeRevol.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Geom_Line.hxx>
#include <StdFail_NotDone.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace
{
TopoDS_Edge segment(const gp_Pnt& theP, const gp_Pnt& theQ)
{
  return BRepBuilderAPI_MakeEdge(new Geom_Line(theP, gp_Dir(gp_Vec(theP, theQ))), 0.0, theP.Distance(theQ)).Edge();
}

double area(const TopoDS_Shape& theS)
{
  GProp_GProps aProps;
  BRepGProp::SurfaceProperties(theS, aProps);
  return aProps.Mass();
}

int count(const TopoDS_Shape& theS, const TopAbs_ShapeEnum theKind)
{
  TopTools_IndexedMapOfShape aMap;
  TopExp::MapShapes(theS, theKind, aMap);
  return aMap.Extent();
}

// Every point of the face's surface over its parameter bounds satisfies
// theOnExact (distance to the exact surface), and every parameter curve
// runs over its edge's 3D curve.
void expectFace(const TopoDS_Face& theF, const std::function<double(const gp_Pnt&)>& theOffExact)
{
  const Handle(Geom_Surface) aS = BRep_Tool::Surface(theF);
  double                     aU0, aU1, aV0, aV1;
  BRepTools::UVBounds(theF, aU0, aU1, aV0, aV1);
  for (int i = 0; i <= 4; ++i)
    for (int j = 0; j <= 4; ++j)
      EXPECT_LT(theOffExact(aS->Value(aU0 + (aU1 - aU0) * i / 4, aV0 + (aV1 - aV0) * j / 4)), 1e-12);
  for (TopExp_Explorer anEx(theF, TopAbs_EDGE); anEx.More(); anEx.Next())
  {
    const TopoDS_Edge&         anE = TopoDS::Edge(anEx.Current());
    double                     aF, aL;
    const Handle(Geom2d_Curve) aPC = BRep_Tool::CurveOnSurface(anE, theF, aF, aL);
    ASSERT_FALSE(aPC.IsNull());
    const Handle(Geom_Curve) aC = BRep_Tool::Curve(anE, aF, aL);
    TopoDS_Vertex            aV;
    if (aC.IsNull())
      aV = TopExp::FirstVertex(anE);
    for (int k = 0; k <= 4; ++k)
    {
      const double   aT  = aF + (aL - aF) * k / 4;
      const gp_Pnt2d aUV = aPC->Value(aT);
      EXPECT_LT(aS->Value(aUV.X(), aUV.Y()).Distance(aC.IsNull() ? BRep_Tool::Pnt(aV) : aC->Value(aT)), 1e-9);
    }
  }
}
} // namespace

TEST(BRepPrimAPIMakePrism, EdgeWireAndVertex)
{
  const gp_Vec V(0, 0, 3);
  // A segment of length 2 along X swept up by 3: the rectangle y = 0.
  BRepPrimAPI_MakePrism anEdgePrism(segment(gp_Pnt(0, 0, 0), gp_Pnt(2, 0, 0)), V);
  ASSERT_TRUE(anEdgePrism.IsDone());
  const TopoDS_Face& aF = TopoDS::Face(anEdgePrism.Shape());
  expectFace(aF, [](const gp_Pnt& theP) {
    const bool isIn = theP.X() > -1e-12 && theP.X() < 2 + 1e-12 && theP.Z() > -1e-12 && theP.Z() < 3 + 1e-12;
    return isIn ? std::fabs(theP.Y()) : 1.0;
  });
  EXPECT_NEAR(std::fabs(area(aF)), 6.0, 1e-12);
  EXPECT_EQ(count(aF, TopAbs_EDGE), 4);
  EXPECT_EQ(count(aF, TopAbs_VERTEX), 4);
  double aU0, aU1, aV0, aV1;
  BRepTools::UVBounds(aF, aU0, aU1, aV0, aV1);
  EXPECT_NEAR(aV0, 0.0, 1e-15); // on positive V
  EXPECT_NEAR(aV1, 3.0, 1e-15);

  // An L of two edges: two faces sharing the edge swept by the corner.
  BRep_Builder aB;
  TopoDS_Wire  aW;
  aB.MakeWire(aW);
  const TopoDS_Edge anA = segment(gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0));
  TopoDS_Vertex     aCorner;
  TopExp::Vertices(anA, aCorner, aCorner);
  TopoDS_Edge aSecond;
  aB.MakeEdge(aSecond, new Geom_Line(gp_Pnt(1, 0, 0), gp::DY()), 1e-7);
  aB.Range(aSecond, 0.0, 1.0);
  aB.Add(aSecond, TopExp::LastVertex(anA).Oriented(TopAbs_FORWARD));
  TopoDS_Vertex anEnd;
  aB.MakeVertex(anEnd, gp_Pnt(1, 1, 0), 1e-7);
  aB.Add(aSecond, anEnd.Oriented(TopAbs_REVERSED));
  aB.Add(aW, anA);
  aB.Add(aW, aSecond);
  BRepPrimAPI_MakePrism aWirePrism(aW, V);
  ASSERT_TRUE(aWirePrism.IsDone());
  EXPECT_EQ(aWirePrism.Shape().ShapeType(), TopAbs_SHELL);
  EXPECT_EQ(count(aWirePrism.Shape(), TopAbs_FACE), 2);
  EXPECT_EQ(count(aWirePrism.Shape(), TopAbs_EDGE), 7); // 2 + 2 on top + 3 swept
  EXPECT_NEAR(area(aWirePrism.Shape()), 6.0, 1e-12);
  EXPECT_EQ(aWirePrism.LastShape().ShapeType(), TopAbs_WIRE);
  // The edge swept by the corner is used once in each sense.
  int aForward = 0, aReversed = 0;
  for (TopExp_Explorer anEx(aWirePrism.Shape(), TopAbs_EDGE); anEx.More(); anEx.Next())
  {
    TopoDS_Vertex aV1, aV2;
    TopExp::Vertices(TopoDS::Edge(anEx.Current()), aV1, aV2);
    if (aV1.IsSame(TopExp::LastVertex(anA)) && BRep_Tool::Pnt(aV2).Distance(gp_Pnt(1, 0, 3)) < 1e-12)
      (anEx.Current().Orientation() == TopAbs_FORWARD ? aForward : aReversed)++;
  }
  EXPECT_EQ(aForward, 1);
  EXPECT_EQ(aReversed, 1);

  BRepPrimAPI_MakePrism aVertexPrism(aCorner, V);
  ASSERT_TRUE(aVertexPrism.IsDone());
  double aF0, aL0;
  BRep_Tool::Range(TopoDS::Edge(aVertexPrism.Shape()), aF0, aL0);
  EXPECT_DOUBLE_EQ(aL0 - aF0, 3.0);

  BRepPrimAPI_MakePrism aNull(anA, gp_Vec(0, 0, 0));
  EXPECT_FALSE(aNull.IsDone());
  EXPECT_THROW(aNull.Shape(), StdFail_NotDone);
}

TEST(BRepPrimAPIMakeRevol, FullTurnGivesASeamAndTheAxisADegeneratedEdge)
{
  const double R = 2.0, H = 3.0;
  const gp_Ax1 anAxis(gp_Pnt(0, 0, 0), gp::DZ());
  const auto   offAxis = [&](const gp_Pnt& theP) {
    return std::fabs(std::hypot(theP.X(), theP.Y()) - R) + (theP.Z() < -1e-12 || theP.Z() > H + 1e-12 ? 1.0 : 0.0);
  };
  // A segment parallel to the axis: the cylinder of radius R.
  const TopoDS_Edge     aProfile = segment(gp_Pnt(R, 0, 0), gp_Pnt(R, 0, H));
  BRepPrimAPI_MakeRevol aFull(aProfile, anAxis);
  ASSERT_TRUE(aFull.IsDone());
  const TopoDS_Face& aF = TopoDS::Face(aFull.Shape());
  expectFace(aF, offAxis);
  EXPECT_TRUE(BRep_Tool::IsClosed(aProfile, aF)) << "the profile is the seam";
  EXPECT_EQ(count(aF, TopAbs_EDGE), 3);
  EXPECT_NEAR(std::fabs(area(aF)), 2 * M_PI * R * H, 1e-10);

  // A quarter turn of the same segment: four edges, a quarter of the area.
  BRepPrimAPI_MakeRevol aQuarter(aProfile, anAxis, M_PI / 2);
  ASSERT_TRUE(aQuarter.IsDone());
  expectFace(TopoDS::Face(aQuarter.Shape()), offAxis);
  EXPECT_EQ(count(aQuarter.Shape(), TopAbs_EDGE), 4);
  EXPECT_NEAR(std::fabs(area(aQuarter.Shape())), M_PI * R * H / 2, 1e-10);

  // From a point of the axis: a cone, its apex a degenerated edge.  Lateral
  // area of the full cone: pi R s, s the slant height.
  BRepPrimAPI_MakeRevol aCone(segment(gp_Pnt(0, 0, 0), gp_Pnt(R, 0, H)), anAxis);
  ASSERT_TRUE(aCone.IsDone());
  int aNbDegenerated = 0;
  for (TopExp_Explorer anEx(aCone.Shape(), TopAbs_EDGE); anEx.More(); anEx.Next())
    aNbDegenerated += BRep_Tool::Degenerated(TopoDS::Edge(anEx.Current())) ? 1 : 0;
  EXPECT_EQ(aNbDegenerated, 1);
  expectFace(TopoDS::Face(aCone.Shape()),
             [&](const gp_Pnt& theP) { return std::fabs(std::hypot(theP.X(), theP.Y()) - R * theP.Z() / H); });
  EXPECT_NEAR(std::fabs(area(aCone.Shape())), M_PI * R * std::hypot(R, H), 1e-9);

  EXPECT_FALSE(BRepPrimAPI_MakeRevol(aProfile, anAxis, 0.0).IsDone());
  EXPECT_FALSE(BRepPrimAPI_MakeRevol(aProfile, anAxis, 7.0).IsDone());
  EXPECT_FALSE(BRepPrimAPI_MakeRevol(aF, anAxis).IsDone()) << "faces are not swept";
}
