// Wire explorer order, parameter bounds, seams and the readable dump.
#include "BiconeShapes.hxx"

#include <BRepTools.hxx>
#include <BRepTools_WireExplorer.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Geom2d_Line.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Precision.hxx>
#include <TopExp.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Shell.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace
{
// A unit square in the plane z = 0: vertices 0 (0,0), 1 (1,0), 2 (1,1),
// 3 (0,1); edge i runs from vertex i to vertex i + 1.
struct UnitSquare
{
  BRep_Builder               B;
  std::vector<TopoDS_Vertex> V;
  std::vector<TopoDS_Edge>   E;

  UnitSquare()
  {
    const gp_Pnt aP[4] = {gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0), gp_Pnt(1, 1, 0), gp_Pnt(0, 1, 0)};
    for (const gp_Pnt& aQ : aP)
    {
      TopoDS_Vertex aV;
      B.MakeVertex(aV, aQ, 1e-7);
      V.push_back(aV);
    }
    for (int i = 0; i < 4; ++i)
    {
      TopoDS_Edge anE;
      B.MakeEdge(anE, new Geom_Line(aP[i], gp_Dir(gp_Vec(aP[i], aP[(i + 1) % 4]))), 1e-7);
      B.Range(anE, 0.0, 1.0);
      B.Add(anE, V[i]);
      B.Add(anE, V[(i + 1) % 4].Reversed());
      E.push_back(anE);
    }
  }

  TopoDS_Face face(const TopoDS_Wire& theW)
  {
    TopoDS_Face aF;
    B.MakeFace(aF, new Geom_Plane(gp::XOY()), 1e-7);
    B.Add(aF, theW);
    return aF;
  }
};
} // namespace

TEST(BRepToolsWireExplorer, ConnectionOrderWhateverTheStorageOrder)
{
  UnitSquare      aS;
  TopoDS_Wire aClosed, anOpen;
  aS.B.MakeWire(aClosed);
  for (const int i : {2, 0, 3, 1})
    aS.B.Add(aClosed, aS.E[i]);
  aS.B.MakeWire(anOpen); // 3 -> 2 -> 1 -> 0 along reversed edges, stored out of order
  aS.B.Add(anOpen, aS.E[0].Reversed());
  aS.B.Add(anOpen, aS.E[2].Reversed());
  aS.B.Add(anOpen, aS.E[1].Reversed());

  struct Case
  {
    TopoDS_Wire                                Wire;
    std::vector<std::pair<int, TopAbs_Orientation>> Expected;
  } const aCases[] = {
    {aClosed, {{2, TopAbs_FORWARD}, {3, TopAbs_FORWARD}, {0, TopAbs_FORWARD}, {1, TopAbs_FORWARD}}},
    // The open chain starts at its free end, vertex 3.
    {anOpen, {{2, TopAbs_REVERSED}, {1, TopAbs_REVERSED}, {0, TopAbs_REVERSED}}},
  };
  for (const Case& aC : aCases)
  {
    std::vector<std::pair<int, TopAbs_Orientation>> aSeen;
    for (BRepTools_WireExplorer aWE(aC.Wire); aWE.More(); aWE.Next())
      for (int i = 0; i < 4; ++i)
        if (aWE.Current().IsSame(aS.E[i]))
          aSeen.emplace_back(i, aWE.Orientation());
    EXPECT_EQ(aSeen, aC.Expected);
  }
}

TEST(BRepToolsWireExplorer, SeamPairGoesAroundTheFace)
{
  // A cylinder side over a full turn: bottom, seam, top reversed, seam reversed.
  const double  TWO_PI = 2 * M_PI, H = 2.0;
  BRep_Builder  aB;
  TopoDS_Vertex aV0, aV1;
  aB.MakeVertex(aV0, gp_Pnt(1, 0, 0), 1e-7);
  aB.MakeVertex(aV1, gp_Pnt(1, 0, H), 1e-7);
  TopoDS_Face aF;
  aB.MakeFace(aF, new Geom_CylindricalSurface(gp_Ax3(gp::XOY()), 1.0), 1e-7);
  const auto edge = [&](const TopoDS_Vertex& theA, const TopoDS_Vertex& theB) {
    TopoDS_Edge anE;
    aB.MakeEdge(anE);
    aB.Add(anE, theA);
    aB.Add(anE, theB.Reversed());
    return anE;
  };
  TopoDS_Edge aBottom = edge(aV0, aV0), aTop = edge(aV1, aV1), aSeam = edge(aV0, aV1);
  aB.UpdateEdge(aBottom, new Geom2d_Line(gp_Pnt2d(0, 0), gp::DX2d()), aF, 1e-7);
  aB.UpdateEdge(aTop, new Geom2d_Line(gp_Pnt2d(0, H), gp::DX2d()), aF, 1e-7);
  aB.UpdateEdge(aSeam, new Geom2d_Line(gp_Pnt2d(TWO_PI, 0), gp::DY2d()), new Geom2d_Line(gp_Pnt2d(0, 0), gp::DY2d()),
                aF, 1e-7);
  aB.Range(aBottom, 0, TWO_PI);
  aB.Range(aTop, 0, TWO_PI);
  aB.Range(aSeam, 0, H);
  TopoDS_Wire aW;
  aB.MakeWire(aW);
  aB.Add(aW, aSeam.Reversed()); // stored in an unhelpful order
  aB.Add(aW, aTop.Reversed());
  aB.Add(aW, aSeam);
  aB.Add(aW, aBottom);
  aB.Add(aF, aW);

  std::vector<TopoDS_Shape> aSeen;
  for (BRepTools_WireExplorer aWE(aW, aF); aWE.More(); aWE.Next())
    aSeen.push_back(aWE.Current());
  ASSERT_EQ(aSeen.size(), 4u);
  // Whatever the start, consecutive uses must join in the face's parameters.
  for (std::size_t k = 0; k < 4; ++k)
  {
    const TopoDS_Edge& anA = TopoDS::Edge(aSeen[k]);
    const TopoDS_Edge& aZ  = TopoDS::Edge(aSeen[(k + 1) % 4]);
    double             aF1, aL1, aF2, aL2;
    const gp_Pnt2d     anEnd = BRep_Tool::CurveOnSurface(anA, aF, aF1, aL1)
                             ->Value(anA.Orientation() == TopAbs_FORWARD ? aL1 : aF1);
    const gp_Pnt2d aStart = BRep_Tool::CurveOnSurface(aZ, aF, aF2, aL2)
                              ->Value(aZ.Orientation() == TopAbs_FORWARD ? aF2 : aL2);
    EXPECT_LT(anEnd.Distance(aStart), 1e-12) << k;
  }
  EXPECT_TRUE(BRepTools::IsReallyClosed(aSeam, aF));
  EXPECT_FALSE(BRepTools::IsReallyClosed(aBottom, aF));
  double aU0, aU1, aVmin, aVmax;
  BRepTools::UVBounds(aF, aU0, aU1, aVmin, aVmax);
  EXPECT_NEAR(aU0, 0.0, 1e-15);
  EXPECT_NEAR(aU1, TWO_PI, 1e-15);
  EXPECT_NEAR(aVmin, 0.0, 1e-15);
  EXPECT_NEAR(aVmax, H, 1e-15);
}

TEST(BRepTools, UVBoundsFromWiresOrSurface)
{
  UnitSquare      aS;
  TopoDS_Wire aW;
  aS.B.MakeWire(aW);
  for (const TopoDS_Edge& anE : aS.E)
    aS.B.Add(aW, anE);
  const TopoDS_Face aF = aS.face(aW);
  double            aU0, aU1, aV0, aV1;
  BRepTools::UVBounds(aF, aU0, aU1, aV0, aV1); // plane parameter curves worked out from the lines
  EXPECT_NEAR(aU0, 0.0, 1e-15);
  EXPECT_NEAR(aU1, 1.0, 1e-15);
  EXPECT_NEAR(aV0, 0.0, 1e-15);
  EXPECT_NEAR(aV1, 1.0, 1e-15);

  TopoDS_Face aBare;
  aS.B.MakeFace(aBare, new Geom_Plane(gp::XOY()), 1e-7);
  BRepTools::UVBounds(aBare, aU0, aU1, aV0, aV1);
  EXPECT_TRUE(Precision::IsInfinite(aU0) && Precision::IsInfinite(aU1));
}

TEST(BRepTools, DumpNumbersSharedShapesOnce)
{
  UnitSquare       aS;
  TopoDS_Wire  aW1, aW2;
  aS.B.MakeWire(aW1);
  aS.B.MakeWire(aW2);
  for (const int i : {0, 1, 2, 3})
    aS.B.Add(aW1, aS.E[i]);
  aS.B.Add(aW2, aS.E[0].Reversed());
  TopoDS_Shell aShell;
  aS.B.MakeShell(aShell);
  aS.B.Add(aShell, aS.face(aW1));
  aS.B.Add(aShell, aS.face(aW2).Reversed());

  std::ostringstream anOut;
  BRepTools::Write(aShell, anOut);
  const std::string aText = anOut.str();
  // 1 shell, 2 faces, 2 wires, 4 edges, 4 vertices: 13 distinct shapes.
  EXPECT_NE(aText.find("Shapes (13)"), std::string::npos) << aText;
  EXPECT_NE(aText.find("SHELL #1 FORWARD"), std::string::npos) << aText;
  EXPECT_NE(aText.find("FACE #"), std::string::npos);
  EXPECT_NE(aText.find("REVERSED (shared, see above)"), std::string::npos) << aText;
  EXPECT_NE(aText.find("tolerance 1e-07"), std::string::npos) << aText;
  EXPECT_NE(aText.find("curve Geom_Line range [0, 1]"), std::string::npos) << aText;
  // Each distinct shape has exactly one line of details.
  std::size_t aNbDetails = 0;
  std::istringstream aLines(aText);
  for (std::string aLine; std::getline(aLines, aLine);)
    if (!aLine.empty() && aLine[0] == '#')
      ++aNbDetails;
  EXPECT_EQ(aNbDetails, 13u);
}


// Lunes between two meridians of the bicone, below its inner pole (v in
// [0, 2]) or above it ([2, 4]), each given by its two meridians only: the
// joints at either pole are chords no edge stores.  The material lies on
// the loop's left, beside each pole on the side its meridians come from,
// whichever surface bound lies nearer: the bounds hold the lune's sheet and
// no more, and a narrow lune's own longitudes.
TEST(BRepTools, FaceBoundsCloseTheJointsAtAnInnerPoleOnTheFacesSide)
{
  struct Case
  {
    const char* name;
    double      u0, width, v0, v1;
  };
  const Case aCases[] = {
    {"narrow, below", 1.0, 0.5, 0.0, 2.0},
    {"wide, below", -0.8 * M_PI, 1.2 * M_PI, 0.0, 2.0},
    {"narrow, above", 1.0, 0.5, 2.0, 4.0},
    {"wide, above", -0.8 * M_PI, 1.2 * M_PI, 2.0, 4.0},
  };
  for (const Case& c : aCases)
  {
    SCOPED_TRACE(c.name);
    const Handle(Geom_Surface) aS = BiconeShapes::bicone();
    BRep_Builder               aB;
    TopoDS_Face                aF;
    aB.MakeFace(aF, aS, 1e-7);
    TopoDS_Vertex aLow, aHigh;
    aB.MakeVertex(aLow, aS->Value(0.0, c.v0), 1e-7);
    aB.MakeVertex(aHigh, aS->Value(0.0, c.v1), 1e-7);
    // The meridian at u from v0 to v1, its parameter curve the line u = const.
    const auto aMeridian = [&](const double u) {
      TopoDS_Edge anE;
      aB.MakeEdge(anE, new Geom_TrimmedCurve(aS->UIso(u), c.v0, c.v1), 1e-7);
      aB.UpdateEdge(anE, new Geom2d_Line(gp_Pnt2d(u, 0.0), gp_Dir2d(0, 1)), aF, 1e-7);
      aB.Range(anE, c.v0, c.v1);
      aB.Add(anE, aLow.Oriented(TopAbs_FORWARD));
      aB.Add(anE, aHigh.Oriented(TopAbs_REVERSED));
      return anE;
    };
    // Up the meridian at the lune's end (its left towards -u), down the one
    // at its start.
    TopoDS_Wire aW;
    aB.MakeWire(aW);
    aB.Add(aW, aMeridian(c.u0 + c.width));
    aB.Add(aW, aMeridian(c.u0).Reversed());
    aB.Add(aF, aW);

    double aU0, aU1, aV0, aV1;
    BRepTools::FaceBounds(aF, aU0, aU1, aV0, aV1);
    EXPECT_NEAR(aV0, c.v0, 1e-12);
    EXPECT_NEAR(aV1, c.v1, 1e-12);
    // The lune's longitudes, up to a period, lie in the bounds.
    for (int i = 0; i <= 16; ++i)
    {
      const double u = c.u0 + c.width * i / 16.0;
      bool         isIn = false;
      for (int k = -2; k <= 2; ++k)
        isIn = isIn || (u + 2 * M_PI * k >= aU0 - 1e-12 && u + 2 * M_PI * k <= aU1 + 1e-12);
      EXPECT_TRUE(isIn) << u;
    }
    if (c.width < M_PI)
    {
      EXPECT_NEAR(aU0, c.u0, 1e-12);
      EXPECT_NEAR(aU1, c.u0 + c.width, 1e-12);
    }
  }
}
