// A box and a closed cylinder built face by face with the builder from
// their surfaces and curves: the shells must be closed (every edge used
// once in each sense), the wires connected, and each parameter curve must
// run on its surface over the edge's 3D curve.
#include <BRepTools_WireExplorer.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Geom2d_Line.hxx>
#include <Geom_Circle.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Shell.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <utility>
#include <vector>

namespace
{
const double THE_TOL = 1.0e-7;

// A box [0, A] x [0, B] x [0, C]: vertex i has the coordinates of its bits.
struct Box
{
  double                     A = 2.0, B = 3.0, C = 5.0;
  std::vector<TopoDS_Vertex> Vertices;
  std::map<std::pair<int, int>, TopoDS_Edge> Edges; // key (low, high) vertex numbers
  TopoDS_Shell               Shell;

  gp_Pnt point(const int i) const { return gp_Pnt((i & 1) * A, ((i >> 1) & 1) * B, ((i >> 2) & 1) * C); }

  // The edge from vertex i to vertex j, made on first use, oriented i -> j.
  TopoDS_Edge edge(const BRep_Builder& theB, const int i, const int j)
  {
    const std::pair<int, int> aKey(std::min(i, j), std::max(i, j));
    auto                      anIt = Edges.find(aKey);
    if (anIt == Edges.end())
    {
      const gp_Pnt aP = point(aKey.first), aQ = point(aKey.second);
      TopoDS_Edge  anE;
      theB.MakeEdge(anE, new Geom_Line(aP, gp_Dir(gp_Vec(aP, aQ))), THE_TOL);
      theB.Range(anE, 0.0, aP.Distance(aQ));
      theB.Add(anE, Vertices[aKey.first].Oriented(TopAbs_FORWARD));
      theB.Add(anE, Vertices[aKey.second].Oriented(TopAbs_REVERSED));
      anIt = Edges.emplace(aKey, anE).first;
    }
    return TopoDS::Edge(i < j ? anIt->second.Oriented(TopAbs_FORWARD) : anIt->second.Oriented(TopAbs_REVERSED));
  }

  // A face through four vertices counterclockwise about its outer normal.
  TopoDS_Face face(const BRep_Builder& theB, const int (&theLoop)[4])
  {
    const gp_Pnt aO = point(theLoop[0]);
    const gp_Dir aX(gp_Vec(aO, point(theLoop[1])));
    const gp_Dir aY(gp_Vec(aO, point(theLoop[3])));
    const Handle(Geom_Plane) aPlane = new Geom_Plane(gp_Ax3(aO, aX.Crossed(aY), aX));
    TopoDS_Face              aF;
    theB.MakeFace(aF, aPlane, THE_TOL);
    TopoDS_Wire aW;
    theB.MakeWire(aW);
    for (int k = 0; k < 4; ++k)
    {
      const int   i = theLoop[k], j = theLoop[(k + 1) % 4];
      TopoDS_Edge anE = edge(theB, i, j);
      // The parameter curve of the edge's own line, in the plane's frame.
      const gp_Pnt aP = point(std::min(i, j)), aQ = point(std::max(i, j));
      const gp_Vec aD(aP, aQ);
      const gp_Vec aOP(aO, aP);
      const Handle(Geom2d_Line) aPC = new Geom2d_Line(
        gp_Pnt2d(aOP.Dot(gp_Vec(aX)), aOP.Dot(gp_Vec(aY))), gp_Dir2d(aD.Dot(gp_Vec(aX)), aD.Dot(gp_Vec(aY))));
      theB.UpdateEdge(anE, aPC, aF, THE_TOL);
      theB.Add(aW, anE);
    }
    theB.Add(aF, aW);
    return aF;
  }

  Box()
  {
    BRep_Builder aB;
    for (int i = 0; i < 8; ++i)
    {
      TopoDS_Vertex aV;
      aB.MakeVertex(aV, point(i), THE_TOL);
      Vertices.push_back(aV);
    }
    const int aLoops[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
    aB.MakeShell(Shell);
    for (const auto& aLoop : aLoops)
      aB.Add(Shell, face(aB, aLoop));
    Shell.Closed(Standard_True);
  }
};

// Every edge of theS is used exactly twice, once in each sense, and lies in
// theNbFaces distinct faces (a seam lies in one).
void expectClosedShell(const TopoDS_Shape& theS)
{
  TopTools_IndexedMapOfShape anEdges;
  TopExp::MapShapes(theS, TopAbs_EDGE, anEdges);
  std::vector<int> aForward(anEdges.Extent() + 1, 0), aReversed(anEdges.Extent() + 1, 0);
  for (TopExp_Explorer aFaces(theS, TopAbs_FACE); aFaces.More(); aFaces.Next())
    for (TopExp_Explorer anEx(aFaces.Current(), TopAbs_EDGE); anEx.More(); anEx.Next())
    {
      const int anIndex = anEdges.FindIndex(anEx.Current());
      ASSERT_GT(anIndex, 0);
      (anEx.Current().Orientation() == TopAbs_FORWARD ? aForward : aReversed)[anIndex]++;
    }
  for (int i = 1; i <= anEdges.Extent(); ++i)
  {
    EXPECT_EQ(aForward[i], 1) << "edge " << i;
    EXPECT_EQ(aReversed[i], 1) << "edge " << i;
  }
}

// Each face's wire is a connected loop in the wire explorer's order, and
// each parameter curve runs on the surface over the 3D curve.
void expectFacesConsistent(const TopoDS_Shape& theS, const int theNbPCurvesExpected)
{
  int aNbPCurves = 0;
  for (TopExp_Explorer aFaces(theS, TopAbs_FACE); aFaces.More(); aFaces.Next())
  {
    const TopoDS_Face&          aF = TopoDS::Face(aFaces.Current());
    const Handle(Geom_Surface) aS = BRep_Tool::Surface(aF);
    for (TopExp_Explorer aWires(aF, TopAbs_WIRE); aWires.More(); aWires.Next())
    {
      std::vector<TopoDS_Edge> anOrder;
      for (BRepTools_WireExplorer aWE(TopoDS::Wire(aWires.Current()), aF); aWE.More(); aWE.Next())
        anOrder.push_back(aWE.Current());
      ASSERT_FALSE(anOrder.empty());
      for (std::size_t k = 0; k < anOrder.size(); ++k)
      {
        TopoDS_Vertex aF1, aL1, aF2, aL2;
        TopExp::Vertices(anOrder[k], aF1, aL1, Standard_True);
        TopExp::Vertices(anOrder[(k + 1) % anOrder.size()], aF2, aL2, Standard_True);
        EXPECT_TRUE(aL1.IsSame(aF2)) << "wire broken after edge " << k;
      }
      for (const TopoDS_Edge& anE : anOrder)
      {
        double                     aFirst = 0, aLast = 0, aPFirst = 0, aPLast = 0;
        const Handle(Geom_Curve)   aC  = BRep_Tool::Curve(anE, aFirst, aLast);
        const Handle(Geom2d_Curve) aPC = BRep_Tool::CurveOnSurface(anE, aF, aPFirst, aPLast);
        ASSERT_FALSE(aC.IsNull());
        ASSERT_FALSE(aPC.IsNull());
        EXPECT_DOUBLE_EQ(aPFirst, aFirst);
        EXPECT_DOUBLE_EQ(aPLast, aLast);
        ++aNbPCurves;
        for (int i = 0; i <= 4; ++i)
        {
          const double   aT  = aFirst + (aLast - aFirst) * i / 4.0;
          const gp_Pnt2d aUV = aPC->Value(aT);
          EXPECT_LE(aS->Value(aUV.X(), aUV.Y()).Distance(aC->Value(aT)), BRep_Tool::Tolerance(anE));
        }
      }
    }
  }
  EXPECT_EQ(aNbPCurves, theNbPCurvesExpected);
}
} // namespace

TEST(BRepSolids, BoxFaceByFace)
{
  Box aBox;
  TopTools_IndexedMapOfShape aVertices, anEdges, aFaces;
  TopExp::MapShapes(aBox.Shell, TopAbs_VERTEX, aVertices);
  TopExp::MapShapes(aBox.Shell, TopAbs_EDGE, anEdges);
  TopExp::MapShapes(aBox.Shell, TopAbs_FACE, aFaces);
  EXPECT_EQ(aVertices.Extent(), 8);
  EXPECT_EQ(anEdges.Extent(), 12);
  EXPECT_EQ(aFaces.Extent(), 6);
  expectClosedShell(aBox.Shell);
  expectFacesConsistent(aBox.Shell, 24);

  // Each face's loop runs counterclockwise in its parameters (the plane's
  // normal is its outer normal): the shoelace area is the face's area.
  for (int i = 1; i <= aFaces.Extent(); ++i)
  {
    const TopoDS_Face& aF = TopoDS::Face(aFaces(i));
    double             aTwiceArea = 0.0;
    for (TopExp_Explorer anEx(aF, TopAbs_EDGE); anEx.More(); anEx.Next())
    {
      TopoDS_Vertex aV1, aV2;
      TopExp::Vertices(TopoDS::Edge(anEx.Current()), aV1, aV2, Standard_True);
      const gp_Pnt2d aP = BRep_Tool::Parameters(aV1, aF), aQ = BRep_Tool::Parameters(aV2, aF);
      aTwiceArea += aP.X() * aQ.Y() - aQ.X() * aP.Y();
    }
    const double aAreas[] = {aBox.A * aBox.B, aBox.A * aBox.C, aBox.B * aBox.C};
    const double anArea   = aTwiceArea / 2.0;
    EXPECT_GT(anArea, 0.0);
    EXPECT_TRUE(std::fabs(anArea - aAreas[0]) < 1e-12 || std::fabs(anArea - aAreas[1]) < 1e-12
                || std::fabs(anArea - aAreas[2]) < 1e-12)
      << anArea;
  }
}

TEST(BRepSolids, CylinderWithSeamFaceByFace)
{
  const double R = 1.5, H = 4.0, TWO_PI = 2.0 * M_PI;
  BRep_Builder aB;
  TopoDS_Vertex aV0, aV1; // on the seam, at the bottom and at the top
  aB.MakeVertex(aV0, gp_Pnt(R, 0, 0), THE_TOL);
  aB.MakeVertex(aV1, gp_Pnt(R, 0, H), THE_TOL);

  // The lateral face: S(u, v) = (R cos u, R sin u, v), normal outwards.
  const Handle(Geom_CylindricalSurface) aCyl = new Geom_CylindricalSurface(gp_Ax3(gp::XOY()), R);
  TopoDS_Face                           aSide;
  aB.MakeFace(aSide, aCyl, THE_TOL);

  TopoDS_Edge aSeam, aBottom, aTop;
  aB.MakeEdge(aSeam, new Geom_Line(gp_Pnt(R, 0, 0), gp::DZ()), THE_TOL);
  aB.Range(aSeam, 0.0, H);
  aB.Add(aSeam, aV0.Oriented(TopAbs_FORWARD));
  aB.Add(aSeam, aV1.Oriented(TopAbs_REVERSED));
  aB.UpdateEdge(aSeam, new Geom2d_Line(gp_Pnt2d(TWO_PI, 0), gp::DY2d()), new Geom2d_Line(gp_Pnt2d(0, 0), gp::DY2d()),
                aSide, THE_TOL);

  const auto circle = [&](TopoDS_Edge& theE, const double theZ, const TopoDS_Vertex& theV) {
    aB.MakeEdge(theE, new Geom_Circle(gp_Ax2(gp_Pnt(0, 0, theZ), gp::DZ(), gp::DX()), R), THE_TOL);
    aB.Range(theE, 0.0, TWO_PI);
    aB.Add(theE, theV.Oriented(TopAbs_FORWARD));
    aB.Add(theE, theV.Oriented(TopAbs_REVERSED));
    aB.UpdateEdge(theE, new Geom2d_Line(gp_Pnt2d(0, theZ), gp::DX2d()), aSide, THE_TOL);
  };
  circle(aBottom, 0.0, aV0);
  circle(aTop, H, aV1);

  TopoDS_Wire aSideWire;
  aB.MakeWire(aSideWire);
  aB.Add(aSideWire, aBottom);
  aB.Add(aSideWire, aSeam);
  aB.Add(aSideWire, aTop.Reversed());
  aB.Add(aSideWire, aSeam.Reversed());
  aB.Add(aSide, aSideWire);

  // The caps: their parameter curves are not stored, the plane gives them.
  const auto cap = [&](const double theZ, const gp_Dir& theN, const TopoDS_Shape& theCircle) {
    TopoDS_Face aF;
    aB.MakeFace(aF, new Geom_Plane(gp_Pnt(0, 0, theZ), theN), THE_TOL);
    TopoDS_Wire aW;
    aB.MakeWire(aW);
    aB.Add(aW, theCircle);
    aB.Add(aF, aW);
    return aF;
  };
  TopoDS_Shell aShell;
  aB.MakeShell(aShell);
  aB.Add(aShell, aSide);
  aB.Add(aShell, cap(0.0, -gp::DZ(), aBottom.Reversed()));
  aB.Add(aShell, cap(H, gp::DZ(), aTop));

  expectClosedShell(aShell);
  expectFacesConsistent(aShell, 6);

  // The seam: one curve per use, u = 2 pi forward and u = 0 reversed.
  EXPECT_TRUE(BRep_Tool::IsClosed(aSeam, aSide));
  EXPECT_FALSE(BRep_Tool::IsClosed(aBottom, aSide));
  double aF = 0, aL = 0;
  EXPECT_NEAR(BRep_Tool::CurveOnSurface(aSeam, aSide, aF, aL)->Value(1.0).X(), TWO_PI, 1e-15);
  EXPECT_NEAR(BRep_Tool::CurveOnSurface(TopoDS::Edge(aSeam.Reversed()), aSide, aF, aL)->Value(1.0).X(), 0.0,
              1e-15);
  // The closed circle has its single vertex at both ends.
  TopoDS_Vertex aFirst, aLast;
  TopExp::Vertices(aBottom, aFirst, aLast);
  EXPECT_TRUE(aFirst.IsSame(aLast));
  EXPECT_DOUBLE_EQ(BRep_Tool::Parameter(aFirst, aBottom), 0.0);
  EXPECT_DOUBLE_EQ(BRep_Tool::Parameter(aLast, aBottom), TWO_PI);
  // The seam's vertex in the lateral face's parameters (through the bottom circle: u = 0).
  const gp_Pnt2d aUV = BRep_Tool::Parameters(aV1, aSide);
  EXPECT_NEAR(aUV.Y(), H, 1e-15);
}
