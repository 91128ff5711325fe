// A closed shell with an edge of no length at a pole that a plane shares:
// the eighth of the unit sphere over x, y, z >= 0 and the three quarter
// discs of the coordinate planes.  At the north pole the sphere's loop
// runs over an edge 5e-7 long between two vertices of tolerance 1e-6, not
// marked degenerated, which the plane y = 0 runs over too.  Written in
// B-rep mode, with and without parameter curves, and read back, the shell
// stays closed: every edge used by two faces, once each way, and the
// check clean.
#include "../../Mendora/MendoraLoopMeasures.hxx"
#include "../../Mendora/MendoraTestShapes.hxx"
#include "IGESControl_ShapeCheck.hxx"
#include "IGESControl_TestTools.hxx"

#include <BRepGProp.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <GProp_GProps.hxx>
#include <Geom2d_Line.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Ax3.hxx>
#include <gp_Pnt2d.hxx>
#include <Geom2d_Curve.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <utility>
#include <vector>

namespace
{
using MendoraTestShapes::segment;

constexpr double THE_HALF_PI = 1.5707963267948966;

TopoDS_Vertex vertexAt(const gp_Pnt& theP, const double theTol)
{
  TopoDS_Vertex aV;
  BRep_Builder().MakeVertex(aV, theP, theTol);
  return aV;
}

// An edge along theC over [theF, theL] from theV1 to theV2, of tolerance
// 1e-7.
TopoDS_Edge edgeAlong(const Handle(Geom_Curve)& theC, const double theF, const double theL, const TopoDS_Vertex& theV1,
                      const TopoDS_Vertex& theV2)
{
  const BRep_Builder aB;
  TopoDS_Edge        anEdge;
  aB.MakeEdge(anEdge, theC, 1.0e-7);
  aB.Range(anEdge, theF, theL);
  aB.Add(anEdge, theV1.Oriented(TopAbs_FORWARD));
  aB.Add(anEdge, theV2.Oriented(TopAbs_REVERSED));
  return anEdge;
}

TopoDS_Face faceOf(const Handle(Geom_Surface)& theS, const std::vector<TopoDS_Shape>& theUses)
{
  const BRep_Builder aB;
  TopoDS_Wire        aWire;
  aB.MakeWire(aWire);
  for (const TopoDS_Shape& aUse : theUses)
    aB.Add(aWire, aUse);
  TopoDS_Face aFace;
  aB.MakeFace(aFace, theS, 1.0e-7);
  aB.Add(aFace, aWire);
  return aFace;
}

// The shell, each face's normal outwards and each loop counter-clockwise
// seen from outside.  The sphere's loop: the equator from x to y, the
// meridian up at y to the pole's first vertex, the edge of no length to
// its second (its curve on the sphere along the pole, or else the
// projection of its point, as a projection gives it), the meridian at x
// down.  The planes keep no parameter curve of their own.
TopoDS_Shell eighthOfSphere(const bool isAlongThePole = true)
{
  const BRep_Builder                  aB;
  const Handle(Geom_SphericalSurface) aSphere = new Geom_SphericalSurface(gp_Ax3(), 1.0);
  const gp_Pnt                        aPole(0, 0, 1);
  const TopoDS_Vertex aO = vertexAt(gp::Origin(), 1e-7), aX = vertexAt(gp_Pnt(1, 0, 0), 1e-7),
                      aY = vertexAt(gp_Pnt(0, 1, 0), 1e-7), aPoleY = vertexAt(aPole, 1e-6),
                      aPoleX = vertexAt(aPole, 1e-6);
  const TopoDS_Edge anEquator = edgeAlong(new Geom_Circle(gp_Ax2(), 1.0), 0, THE_HALF_PI, aX, aY);
  const TopoDS_Edge anUpY =
    edgeAlong(new Geom_Circle(gp_Ax2(gp::Origin(), gp::DX(), gp::DY()), 1.0), 0, THE_HALF_PI, aY, aPoleY);
  const TopoDS_Edge anUpX =
    edgeAlong(new Geom_Circle(gp_Ax2(gp::Origin(), -gp::DY(), gp::DX()), 1.0), 0, THE_HALF_PI, aX, aPoleX);
  TopoDS_Edge aTiny = edgeAlong(segment(aPole, gp_Pnt(5.0e-7, 0, 1)), 0, 1, aPoleY, aPoleX);
  aB.UpdateEdge(aTiny, 1.0e-6);
  const TopoDS_Edge anAxisX = edgeAlong(new Geom_Line(gp::Origin(), gp::DX()), 0, 1, aO, aX);
  const TopoDS_Edge anAxisY = edgeAlong(new Geom_Line(gp::Origin(), gp::DY()), 0, 1, aO, aY);
  const TopoDS_Edge anAxisZ = edgeAlong(new Geom_Line(aPole, -gp::DZ()), 0, 1, aPoleY, aO);

  const TopoDS_Face aSphereFace = faceOf(aSphere, {anEquator, anUpY, aTiny, anUpX.Reversed()});
  const auto        onSphere    = [&](const TopoDS_Edge& theE, const gp_Pnt2d& theAt, const gp_Dir2d& theDir) {
    aB.UpdateEdge(theE, new Geom2d_Line(theAt, theDir), aSphereFace, BRep_Tool::Tolerance(theE));
  };
  onSphere(anEquator, gp_Pnt2d(0, 0), gp_Dir2d(1, 0));
  onSphere(anUpY, gp_Pnt2d(THE_HALF_PI, 0), gp_Dir2d(0, 1));
  onSphere(anUpX, gp_Pnt2d(0, 0), gp_Dir2d(0, 1));
  // Along the pole from y back to x, or the projection of its point there.
  aB.UpdateEdge(aTiny,
                isAlongThePole ? segment(gp_Pnt2d(THE_HALF_PI, THE_HALF_PI), gp_Pnt2d(0, THE_HALF_PI))
                               : segment(gp_Pnt2d(0.3, THE_HALF_PI), gp_Pnt2d(0.3, THE_HALF_PI)),
                aSphereFace, 1.0e-6);

  TopoDS_Shell aShell;
  aB.MakeShell(aShell);
  aB.Add(aShell, aSphereFace);
  aB.Add(aShell, faceOf(new Geom_Plane(gp_Ax3(gp::Origin(), -gp::DZ(), gp::DX())),
                        {anAxisY, anEquator.Reversed(), anAxisX.Reversed()}));
  aB.Add(aShell, faceOf(new Geom_Plane(gp_Ax3(gp::Origin(), -gp::DY(), gp::DX())),
                        {anAxisX, anUpX, aTiny.Reversed(), anAxisZ}));
  aB.Add(aShell, faceOf(new Geom_Plane(gp_Ax3(gp::Origin(), -gp::DX(), gp::DZ())),
                        {anAxisZ.Reversed(), anUpY.Reversed(), anAxisY.Reversed()}));
  aShell.Closed(Standard_True);
  return aShell;
}

// The number of edges of theShape, and of those not used by exactly two
// of its faces, once each way (degenerated ones counted too: a pole's
// edge that one face alone uses leaves the shell open).
struct EdgeUses
{
  int edges = 0, notTwice = 0;
};
EdgeUses edgeUses(const TopoDS_Shape& theShape)
{
  TopTools_IndexedMapOfShape         anEdges;
  std::map<int, std::pair<int, int>> aWays; // forward, reversed
  for (TopExp_Explorer aF(theShape, TopAbs_FACE); aF.More(); aF.Next())
    for (TopExp_Explorer anE(aF.Current(), TopAbs_EDGE); anE.More(); anE.Next())
    {
      std::pair<int, int>& aWay = aWays[anEdges.Add(anE.Current())];
      ++(anE.Current().Orientation() == TopAbs_FORWARD ? aWay.first : aWay.second);
    }
  EdgeUses aUses;
  aUses.edges = anEdges.Extent();
  for (const auto& anItem : aWays)
    aUses.notTwice += anItem.second == std::make_pair(1, 1) ? 0 : 1;
  return aUses;
}
} // namespace

TEST(IGESControl_ReadClosedShellPole, AnEdgeOfNoLengthAtAPoleSharedWithAPlaneKeepsTheShellClosed)
{
  const TopoDS_Shell aShell = eighthOfSphere();
  {
    const IGESControlShapeCheck::Figures aFig = IGESControlShapeCheck::Measure(aShell);
    ASSERT_EQ(aFig.Failing(), 0u) << aFig.Line();
    ASSERT_EQ(aFig.closedShells, 1);
    const EdgeUses aUses = edgeUses(aShell);
    ASSERT_EQ(aUses.edges, 7);
    ASSERT_EQ(aUses.notTwice, 0);
  }
  // The sphere's eighth and three quarter discs of radius 1.
  const double anArea = 4.0 * M_PI / 8.0 + 3.0 * M_PI / 4.0;

  // Without parameter curves the reader finds the edge at the pole with no
  // curve on the sphere; with them, the one written.
  struct Case
  {
    const char* name;
    bool        hasCurves, isAlongThePole;
  };
  const Case aCases[] = {{"without parameter curves", false, true},
                         {"with parameter curves", true, true},
                         {"with the projection of the pole's point", true, false}};
  for (const Case& c : aCases)
  {
    SCOPED_TRACE(c.name);
    const TopoDS_Shape aBack = IGESControlTest::WrittenAndRead(eighthOfSphere(c.isAlongThePole), 1, c.hasCurves);
    ASSERT_FALSE(aBack.IsNull());
    const IGESControlShapeCheck::Figures aFig = IGESControlShapeCheck::Measure(aBack);
    EXPECT_EQ(aFig.Failing(), 0u) << aFig.Line() << " (" << IGESControlShapeCheck::Names(aFig.Failing()) << ")";
    EXPECT_EQ(aFig.faces, 4);
    EXPECT_EQ(aFig.closedShells, 1);
    EXPECT_EQ(aFig.freeEdges, 0);
    EXPECT_EQ(aFig.usesWithoutPCurve, 0);
    const EdgeUses aUses = edgeUses(aBack);
    EXPECT_EQ(aUses.edges, 7);
    EXPECT_EQ(aUses.notTwice, 0);
    int aNbShells = 0;
    for (TopExp_Explorer aSh(aBack, TopAbs_SHELL); aSh.More(); aSh.Next(), ++aNbShells)
      EXPECT_TRUE(MendoraLoopMeasures::usesEachEdgeOnceEachWay(aSh.Current()));
    EXPECT_EQ(aNbShells, 1);
    GProp_GProps aProps;
    BRepGProp::SurfaceProperties(aBack, aProps);
    EXPECT_NEAR(aProps.Mass(), anArea, 1e-6 * anArea);
    // On the sphere the edge at the pole runs along it, a quarter turn.
    int aNbAtPole = 0;
    for (TopExp_Explorer aF(aBack, TopAbs_FACE); aF.More(); aF.Next())
    {
      const TopoDS_Face aFace = TopoDS::Face(aF.Current());
      if (!BRep_Tool::Surface(aFace)->IsKind(STANDARD_TYPE(Geom_SphericalSurface)))
        continue;
      for (TopExp_Explorer anE(aFace, TopAbs_EDGE); anE.More(); anE.Next())
      {
        const TopoDS_Edge& anEdge = TopoDS::Edge(anE.Current());
        Standard_Real      aF3 = 0.0, aL3 = 0.0, aF2 = 0.0, aL2 = 0.0;
        const Handle(Geom_Curve) aC = BRep_Tool::Curve(anEdge, aF3, aL3);
        EXPECT_FALSE(aC.IsNull()) << "a degenerated edge";
        if (aC.IsNull() || aC->Value(aF3).Distance(aC->Value(aL3)) > 1e-6)
          continue;
        ++aNbAtPole;
        const Handle(Geom2d_Curve) aPC = BRep_Tool::CurveOnSurface(anEdge, aFace, aF2, aL2);
        ASSERT_FALSE(aPC.IsNull());
        const gp_Pnt2d aFrom = aPC->Value(aF2), aTo = aPC->Value(aL2);
        EXPECT_NEAR(aFrom.Y(), THE_HALF_PI, 1e-9);
        EXPECT_NEAR(aTo.Y(), THE_HALF_PI, 1e-9);
        EXPECT_NEAR(std::abs(aTo.X() - aFrom.X()), THE_HALF_PI, 1e-9);
      }
    }
    EXPECT_EQ(aNbAtPole, 1);
  }
}
