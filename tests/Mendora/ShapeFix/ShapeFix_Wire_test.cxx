#include "../MendoraLoopMeasures.hxx"
#include "../MendoraTestShapes.hxx"
#include "../../Rudmark/BRepTools/BiconeShapes.hxx"

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepLib_MakeFace.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_Line.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_Circle.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_SphericalSurface.hxx>
#include <ShapeAnalysis_ShapeValidity.hxx>
#include <ShapeFix_Face.hxx>
#include <ShapeFix_Wire.hxx>
#include <Geom_Line.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopLoc_Location.hxx>
#include <gp_Trsf.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Vertex.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

using namespace MendoraTestShapes;

TEST(ShapeFix_Wire, ShuffledReversedEdgesWithSmallGapsBecomeAClosedOrderedWire)
{
  // Corners of the unit square; the fourth edge ends 1e-4 off corner 0 and
  // the third starts from its own copy of corner 2, 5e-5 away.
  const TopoDS_Vertex aC0 = vertex(0, 0), aC1 = vertex(1, 0), aC2 = vertex(1, 1), aC3 = vertex(0, 1);
  const TopoDS_Vertex aC2b = vertex(1.0 + 5.0e-5, 1.0), aC0b = vertex(0.0, 1.0e-4);
  const TopoDS_Edge   aE1 = edge(aC0, aC1), aE2 = edge(aC1, aC2), aE3 = edge(aC2b, aC3), aE4 = edge(aC3, aC0b);

  // Order 1, 3, 4, 2 with the fourth edge reversed.
  Handle(ShapeExtend_WireData) aData = new ShapeExtend_WireData();
  aData->Add(aE1);
  aData->Add(aE3);
  aData->Add(TopoDS::Edge(aE4.Reversed()));
  aData->Add(aE2);

  // Before healing the analyser finds joints that do not meet.
  ShapeAnalysis_Wire aBefore(aData, TopoDS_Face(), 1.0e-3);
  EXPECT_TRUE(aBefore.CheckConnected(2));
  EXPECT_TRUE(aBefore.LastCheckStatus(ShapeExtend_FAIL1));

  ShapeFix_Wire aFix;
  aFix.Load(aData);
  aFix.SetPrecision(1.0e-3);
  EXPECT_TRUE(aFix.Perform());
  ASSERT_EQ(aFix.WireData(), aData);
  ASSERT_EQ(aData->NbEdges(), 4);
  EXPECT_TRUE(aData->Edge(1).IsEqual(aE1));
  EXPECT_TRUE(aData->Edge(2).IsEqual(aE2));
  EXPECT_TRUE(aData->Edge(3).IsSame(aE3));
  EXPECT_TRUE(aData->Edge(4).IsSame(aE4));
  EXPECT_EQ(aData->Edge(4).Orientation(), TopAbs_FORWARD);
  EXPECT_EQ(aFix.NbConnected(), 2);
  expectClosedChain(aData);
  // The kept vertices (those of the preceding edges) grew to cover the gaps.
  EXPECT_GE(BRep_Tool::Tolerance(aC2), 5.0e-5);
  EXPECT_GE(BRep_Tool::Tolerance(aC0b), 1.0e-4);

  // The fixed wire walks the same chain.
  Standard_Integer aCount = 0;
  for (TopoDS_Iterator anIt(aFix.Wire()); anIt.More(); anIt.Next())
    ++aCount;
  EXPECT_EQ(aCount, 4);
}

TEST(ShapeFix_Wire, AValidWireIsLeftUntouched)
{
  const TopoDS_Vertex aC0 = vertex(0, 0), aC1 = vertex(1, 0), aC2 = vertex(1, 1);
  const TopoDS_Edge   aE1 = edge(aC0, aC1), aE2 = edge(aC1, aC2), aE3 = edge(aC2, aC0);
  Handle(ShapeExtend_WireData) aData = new ShapeExtend_WireData();
  aData->Add(aE1);
  aData->Add(aE2);
  aData->Add(aE3);
  ShapeFix_Wire aFix;
  aFix.Load(aData);
  aFix.SetPrecision(1.0e-3);
  EXPECT_FALSE(aFix.Perform());
  EXPECT_EQ(aFix.NbReordered(), 0);
  EXPECT_EQ(aFix.NbConnected(), 0);
  EXPECT_TRUE(aData->Edge(1).IsEqual(aE1));
  EXPECT_TRUE(aData->Edge(2).IsEqual(aE2));
  EXPECT_TRUE(aData->Edge(3).IsEqual(aE3));
  EXPECT_DOUBLE_EQ(BRep_Tool::Tolerance(aC0), 1.0e-7);
  expectClosedChain(aData);
}

TEST(ShapeFix_Wire, GapsBeyondThePrecisionAndOpenChainsStayOpen)
{
  // Corner 2 of the second edge misses by 0.1, above the precision.
  const TopoDS_Vertex aC0 = vertex(0, 0), aC1 = vertex(1, 0), aC1b = vertex(1.1, 0);
  const TopoDS_Edge   aE1 = edge(aC0, aC1), aE2 = edge(aC1b, vertex(1, 1));
  Handle(ShapeExtend_WireData) aData = new ShapeExtend_WireData();
  aData->Add(aE1);
  aData->Add(aE2);
  ShapeFix_Wire aFix;
  aFix.Load(aData);
  aFix.SetPrecision(1.0e-3);
  aFix.ClosedWireMode() = Standard_False;
  EXPECT_FALSE(aFix.FixConnected(2, -1.0));
  // With a larger precision the joint closes; joint 1 is not a joint of an
  // open chain.
  EXPECT_TRUE(aFix.FixConnected(2, 0.2));
  EXPECT_TRUE(TopExp::FirstVertex(aData->Edge(2), Standard_True).IsSame(aC1));
  EXPECT_FALSE(aFix.FixConnected(1, 10.0));
  // The new vertex sits at the start parameter of the line, 0.
  EXPECT_DOUBLE_EQ(BRep_Tool::Parameter(aC1, aData->Edge(2)), 0.0);
  EXPECT_GE(BRep_Tool::Tolerance(aC1), 0.1);
}

TEST(ShapeFix_Wire, TheJointsOfAPlacedWireAreClosedTheClosingOneIncluded)
{
  // The unit square with a vertex of its own at every corner, moved 20
  // along x as an instance places its definition: each joint, the last to
  // the first included, comes to share one vertex, and each edge keeps two.
  BRep_Builder aB;
  TopoDS_Wire  aWire;
  aB.MakeWire(aWire);
  const double aCorner[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  for (int i = 0; i < 4; ++i)
  {
    const double* aFrom = aCorner[i];
    const double* aTo   = aCorner[(i + 1) % 4];
    aB.Add(aWire, edge(vertex(aFrom[0], aFrom[1]), vertex(aTo[0], aTo[1])));
  }
  gp_Trsf aMove;
  aMove.SetTranslation(gp_Vec(20, 0, 0));
  const TopoDS_Wire aPlaced = TopoDS::Wire(aWire.Moved(TopLoc_Location(aMove)));

  ShapeFix_Wire aFix;
  aFix.Load(aPlaced);
  aFix.SetPrecision(1.0e-3);
  EXPECT_TRUE(aFix.FixConnected());
  EXPECT_EQ(aFix.NbConnected(), 4);
  expectClosedChain(aFix.WireData());
  for (Standard_Integer i = 1; i <= 4; ++i)
  {
    const TopoDS_Edge& anEdge = aFix.WireData()->Edge(i);
    Standard_Integer   aNbVertices = 0;
    for (TopoDS_Iterator anIt(anEdge); anIt.More(); anIt.Next())
      ++aNbVertices;
    EXPECT_EQ(aNbVertices, 2) << "edge " << i;
    // The shared vertices stand where the moved corners are, at the ends
    // of the edge's range.
    const TopoDS_Vertex aStart = TopExp::FirstVertex(anEdge, Standard_True);
    EXPECT_NEAR(BRep_Tool::Pnt(aStart).X(), 20.0 + aCorner[i - 1][0], 1e-12);
    EXPECT_NEAR(BRep_Tool::Parameter(aStart, anEdge), 0.0, 1e-12);
  }
}

// FixGaps2d: loops closed in the parameter space of their face.
namespace
{
constexpr double THE_PI = 3.14159265358979323846;

// The bilinear patch through four corners, u over [0, theU1], v over
// [0, theV1].
Handle(Geom_BSplineSurface) bilinear(const gp_Pnt& theP00, const gp_Pnt& theP10, const gp_Pnt& theP01,
                                     const gp_Pnt& theP11, const double theU1 = 1.0, const double theV1 = 1.0)
{
  TColgp_Array2OfPnt aPoles(1, 2, 1, 2);
  aPoles(1, 1) = theP00, aPoles(2, 1) = theP10, aPoles(1, 2) = theP01, aPoles(2, 2) = theP11;
  TColStd_Array1OfReal    aUKnots(1, 2), aVKnots(1, 2);
  TColStd_Array1OfInteger aMults(1, 2);
  aUKnots(1) = 0.0, aUKnots(2) = theU1, aVKnots(1) = 0.0, aVKnots(2) = theV1;
  aMults(1) = aMults(2) = 2;
  return new Geom_BSplineSurface(aPoles, aUKnots, aVKnots, aMults, aMults, 1, 1);
}

TopoDS_Vertex vertexAt(const gp_Pnt& theP, const double theTol = 1.0e-7)
{
  TopoDS_Vertex aV;
  BRep_Builder().MakeVertex(aV, theP, theTol);
  return aV;
}

// The edge from theV1 to theV2 with its 3D curve over [theF, theL] and its
// parameter curve on theFace over [thePF, thePL].
TopoDS_Edge edgeOn(const TopoDS_Face& theFace, const Handle(Geom_Curve)& theC, const double theF, const double theL,
                   const Handle(Geom2d_Curve)& thePC, const double thePF, const double thePL,
                   const TopoDS_Vertex& theV1, const TopoDS_Vertex& theV2)
{
  BRep_Builder aB;
  TopoDS_Edge  anE;
  aB.MakeEdge(anE, theC, 1.0e-7);
  aB.Range(anE, theF, theL);
  aB.UpdateEdge(anE, thePC, theFace, 1.0e-7);
  aB.Range(anE, theFace, thePF, thePL);
  aB.Add(anE, theV1.Oriented(TopAbs_FORWARD));
  aB.Add(anE, theV2.Oriented(TopAbs_REVERSED));
  return anE;
}

TopoDS_Wire wireOf(const std::vector<TopoDS_Edge>& theEdges)
{
  BRep_Builder aB;
  TopoDS_Wire  aW;
  aB.MakeWire(aW);
  for (const TopoDS_Edge& anE : theEdges)
    aB.Add(aW, anE);
  return aW;
}

// A face on theS bounded by theWire alone.
TopoDS_Face faceOf(const Handle(Geom_Surface)& theS, const TopoDS_Wire& theWire)
{
  BRep_Builder aB;
  TopoDS_Face  aF;
  aB.MakeFace(aF, theS, 1.0e-7);
  aB.Add(aF, theWire);
  return aF;
}

// Where a use starts (or ends) in the parameter space as its wire runs it.
gp_Pnt2d uvEnd(const TopoDS_Edge& theUse, const TopoDS_Face& theFace, const bool theAtEnd)
{
  Standard_Real              aF = 0.0, aL = 0.0;
  const Handle(Geom2d_Curve) aPC = BRep_Tool::CurveOnSurface(theUse, theFace, aF, aL);
  return aPC->Value((theUse.Orientation() == TopAbs_REVERSED) == theAtEnd ? aF : aL);
}

int nbOpenJointsUV(const TopoDS_Face& theFace)
{
  ShapeAnalysis_ShapeValidity aCheck;
  aCheck.Perform(theFace);
  int aNb = 0;
  for (const ShapeAnalysis_ShapeValidity::Defect& aDefect : aCheck.Defects())
    if (aDefect.What == ShapeAnalysis_ShapeValidity::ParameterGaps)
      ++aNb;
  return aNb;
}

// The degenerated edge FixGaps2d added to theData at theApex: its vertex
// both ways, no 3D curve, its parameter curve the chord from theFrom to
// theTo; the face made again with the fixed wire is checked for parameter
// gaps and its loop's area measured.
void expectPoleEdge(const ShapeFix_Wire& theFix, const TopoDS_Vertex& theApex, const gp_Pnt2d& theFrom,
                    const gp_Pnt2d& theTo, const double theArea)
{
  const Handle(ShapeExtend_WireData)& aData = theFix.WireData();
  EXPECT_EQ(theFix.NbDegenerated(), 1);
  EXPECT_EQ(theFix.NbGaps2d(), 1);
  ASSERT_EQ(aData->NbEdges(), 4);
  int aNbDegenerated = 0;
  for (int i = 1; i <= 4; ++i)
  {
    const TopoDS_Edge& anE = aData->Edge(i);
    if (!BRep_Tool::Degenerated(anE))
      continue;
    ++aNbDegenerated;
    EXPECT_TRUE(TopExp::FirstVertex(anE, Standard_True).IsSame(theApex));
    EXPECT_TRUE(TopExp::LastVertex(anE, Standard_True).IsSame(theApex));
    Standard_Real aF = 0.0, aL = 0.0;
    EXPECT_TRUE(BRep_Tool::Curve(anE, aF, aL).IsNull());
    EXPECT_LT(uvEnd(anE, theFix.Face(), false).Distance(theFrom), 1e-12);
    EXPECT_LT(uvEnd(anE, theFix.Face(), true).Distance(theTo), 1e-12);
    // A straight chord: its midpoint halfway.
    const Handle(Geom2d_Curve) aPC = BRep_Tool::CurveOnSurface(anE, theFix.Face(), aF, aL);
    EXPECT_LT(aPC->Value(0.5 * (aF + aL)).Distance(gp_Pnt2d(0.5 * (theFrom.XY() + theTo.XY()))), 1e-12);
  }
  EXPECT_EQ(aNbDegenerated, 1);
  expectClosedChain(aData);
  const TopoDS_Face aFixed = faceOf(BRep_Tool::Surface(theFix.Face()), theFix.Wire());
  EXPECT_EQ(nbOpenJointsUV(aFixed), 0);
  EXPECT_NEAR(MendoraLoopMeasures::loopArea(theFix.Wire(), aFixed), theArea, 1e-9);
}
} // namespace

// The patch over [0, 2] x [0, 1] whose side v = 1 collapses onto the apex
// (1, 1, 0): S(u, v) = (u (1 - v) + v, v, 0), the triangle (0, 0, 0),
// (2, 0, 0), (1, 1, 0).  Its sides u = 0 and u = 2 and its base v = 0 bound
// it, their chain leaving the chord from (2, 1) to (0, 1), which maps onto
// the apex: a degenerated edge goes there, after which the loop is the
// rectangle [0, 2] x [0, 1] of area 2.  The wire starts at the base, or
// after the collapsed joint (the closing joint then the open one), with the
// side u = 0 stored upwards and used reversed.
TEST(ShapeFix_Wire, FixGaps2dPutsADegeneratedEdgeOnACollapsedSide)
{
  const gp_Pnt                      aO(0, 0, 0), aX(2, 0, 0), anApex(1, 1, 0);
  const Handle(Geom_BSplineSurface) aPatch = bilinear(aO, aX, anApex, anApex, 2.0, 1.0);
  for (const int aCase : {0, 1, 2})
  {
    SCOPED_TRACE(aCase);
    BRep_Builder        aB;
    TopoDS_Face         aFace;
    aB.MakeFace(aFace, aPatch, 1.0e-7);
    const TopoDS_Vertex aV0 = vertexAt(aO), aV1 = vertexAt(aX), aVA = vertexAt(anApex);
    const TopoDS_Edge   aBase =
      edgeOn(aFace, segment(aO, aX), 0, 1, segment(gp_Pnt2d(0, 0), gp_Pnt2d(2, 0)), 0, 1, aV0, aV1);
    const TopoDS_Edge aRight =
      edgeOn(aFace, segment(aX, anApex), 0, 1, segment(gp_Pnt2d(2, 0), gp_Pnt2d(2, 1)), 0, 1, aV1, aVA);
    const TopoDS_Edge aLeft = aCase == 2
                                ? TopoDS::Edge(edgeOn(aFace, segment(aO, anApex), 0, 1,
                                                      segment(gp_Pnt2d(0, 0), gp_Pnt2d(0, 1)), 0, 1, aV0, aVA)
                                                 .Reversed())
                                : edgeOn(aFace, segment(anApex, aO), 0, 1, segment(gp_Pnt2d(0, 1), gp_Pnt2d(0, 0)), 0,
                                         1, aVA, aV0);
    const TopoDS_Wire aWire = aCase == 0 ? wireOf({aBase, aRight, aLeft}) : wireOf({aLeft, aBase, aRight});
    aB.Add(aFace, aWire);
    ASSERT_EQ(nbOpenJointsUV(aFace), 1);

    ShapeFix_Wire aFix(aWire, aFace, 1.0e-7);
    EXPECT_TRUE(aFix.FixGaps2d());
    EXPECT_TRUE(aFix.Bent().empty());
    expectPoleEdge(aFix, aVA, gp_Pnt2d(2, 1), gp_Pnt2d(0, 1), 2.0);
    // Between the side going up and the one coming down.
    const Handle(ShapeExtend_WireData)& aData = aFix.WireData();
    for (int i = 1; i <= 4; ++i)
      if (BRep_Tool::Degenerated(aData->Edge(i)))
      {
        EXPECT_TRUE(aData->Edge(i == 1 ? 4 : i - 1).IsSame(aRight));
        EXPECT_TRUE(aData->Edge(i == 4 ? 1 : i + 1).IsSame(aLeft));
      }
  }
}

// On the triangle patch above, a loop whose degenerated edge at the apex
// has no parameter curve yet: FixDegeneratedCurves gives it the segment
// from the end of the side before it to the start of the one after it,
// along the collapsed side v = 1 (the patch is closed in neither
// direction).  Where the two sides meet there (both at (1, 1)), the
// segment has no length, still starting and ending there.
TEST(ShapeFix_Wire, FixDegeneratedCurvesGivesTheSegmentBetweenTheNeighbours)
{
  const gp_Pnt                      aO(0, 0, 0), aX(2, 0, 0), anApex(1, 1, 0);
  const Handle(Geom_BSplineSurface) aPatch = bilinear(aO, aX, anApex, anApex, 2.0, 1.0);
  struct Case
  {
    const char* name;
    gp_Pnt2d    rightEnd, leftStart;
  };
  for (const Case& c : {Case{"apart", gp_Pnt2d(2, 1), gp_Pnt2d(0, 1)}, Case{"meeting", gp_Pnt2d(1, 1), gp_Pnt2d(1, 1)}})
  {
    SCOPED_TRACE(c.name);
    BRep_Builder  aB;
    TopoDS_Face   aFace;
    aB.MakeFace(aFace, aPatch, 1.0e-7);
    const TopoDS_Vertex aV0 = vertexAt(aO), aV1 = vertexAt(aX), aVA = vertexAt(anApex);
    TopoDS_Edge         aPole;
    aB.MakeEdge(aPole);
    aB.Add(aPole, aVA.Oriented(TopAbs_FORWARD));
    aB.Add(aPole, aVA.Oriented(TopAbs_REVERSED));
    aB.Degenerated(aPole, Standard_True);
    const TopoDS_Wire aWire = wireOf(
      {edgeOn(aFace, segment(aO, aX), 0, 1, segment(gp_Pnt2d(0, 0), gp_Pnt2d(2, 0)), 0, 1, aV0, aV1),
       edgeOn(aFace, segment(aX, anApex), 0, 1, segment(gp_Pnt2d(2, 0), c.rightEnd), 0, 1, aV1, aVA), aPole,
       edgeOn(aFace, segment(anApex, aO), 0, 1, segment(c.leftStart, gp_Pnt2d(0, 0)), 0, 1, aVA, aV0)});
    aB.Add(aFace, aWire);

    ShapeFix_Wire aFix(aWire, aFace, 1.0e-7);
    EXPECT_TRUE(aFix.FixDegeneratedCurves());
    EXPECT_EQ(aFix.NbDegenerated(), 1);
    Standard_Real              aF = 0.0, aL = 0.0;
    const Handle(Geom2d_Curve) aPC = BRep_Tool::CurveOnSurface(aPole, aFace, aF, aL);
    ASSERT_FALSE(aPC.IsNull());
    EXPECT_LT(uvEnd(aPole, aFace, false).Distance(c.rightEnd), 1e-12);
    EXPECT_LT(uvEnd(aPole, aFace, true).Distance(c.leftStart), 1e-12);
    EXPECT_LT(aPatch->Value(aPC->Value(0.5 * (aF + aL)).X(), aPC->Value(0.5 * (aF + aL)).Y()).Distance(anApex), 1e-12);
    EXPECT_EQ(nbOpenJointsUV(aFace), 0);
  }
}

// On the triangle patch above, the loop's edge at the apex not marked
// degenerated, its parameter curve a projection's guess along the
// collapsed side (0.4 to 0.6), the apex's vertex of tolerance 1e-3 and the
// fixer's precision as large.  An edge whose 3D curve is one point (a
// file's edge of no length) gets the segment from (2, 1) to (0, 1) between
// its neighbours, keeping its 3D curve, not degenerated, at the confusion
// tolerance; one whose 3D curve only lies within the vertex's tolerance of
// a point (1e-5 long) is left as it is (the patch is closed in neither
// direction).
TEST(ShapeFix_Wire, FixDegeneratedCurvesKeepsAnEdgeOfNoLengthAsGiven)
{
  const gp_Pnt                      aO(0, 0, 0), aX(2, 0, 0), anApex(1, 1, 0);
  const Handle(Geom_BSplineSurface) aPatch = bilinear(aO, aX, anApex, anApex, 2.0, 1.0);
  for (const double aLength : {0.0, 1.0e-5})
  {
    SCOPED_TRACE(aLength);
    BRep_Builder aB;
    TopoDS_Face  aFace;
    aB.MakeFace(aFace, aPatch, 1.0e-7);
    const TopoDS_Vertex aV0 = vertexAt(aO), aV1 = vertexAt(aX), aVA = vertexAt(anApex, 1.0e-3);
    const TopoDS_Edge   aPole = edgeOn(aFace, segment(anApex, anApex.Translated(gp_Vec(aLength, 0, 0))), 0, 1,
                                       segment(gp_Pnt2d(0.4, 1), gp_Pnt2d(0.6, 1)), 0, 1, aVA, aVA);
    const TopoDS_Wire   aWire = wireOf(
      {edgeOn(aFace, segment(aO, aX), 0, 1, segment(gp_Pnt2d(0, 0), gp_Pnt2d(2, 0)), 0, 1, aV0, aV1),
       edgeOn(aFace, segment(aX, anApex), 0, 1, segment(gp_Pnt2d(2, 0), gp_Pnt2d(2, 1)), 0, 1, aV1, aVA), aPole,
       edgeOn(aFace, segment(anApex, aO), 0, 1, segment(gp_Pnt2d(0, 1), gp_Pnt2d(0, 0)), 0, 1, aVA, aV0)});
    aB.Add(aFace, aWire);

    ShapeFix_Wire aFix(aWire, aFace, 1.0e-3);
    const bool    isPoint = aLength == 0.0;
    EXPECT_EQ(aFix.FixDegeneratedCurves(), isPoint);
    EXPECT_FALSE(BRep_Tool::Degenerated(aPole));
    Standard_Real aF = 0.0, aL = 0.0;
    EXPECT_FALSE(BRep_Tool::Curve(aPole, aF, aL).IsNull());
    EXPECT_LT(uvEnd(aPole, aFace, false).Distance(isPoint ? gp_Pnt2d(2, 1) : gp_Pnt2d(0.4, 1)), 1e-12);
    EXPECT_LT(uvEnd(aPole, aFace, true).Distance(isPoint ? gp_Pnt2d(0, 1) : gp_Pnt2d(0.6, 1)), 1e-12);
    if (!isPoint)
      continue;
    EXPECT_LE(BRep_Tool::Tolerance(aPole), 1.0e-7);
    EXPECT_EQ(nbOpenJointsUV(aFace), 0);
  }
}

// On the unit sphere (u the longitude, v the latitude), the face over the
// longitudes [0, a] of the northern hemisphere: the equator from 0 to a,
// the meridian u = a up to the pole and the meridian u = 0 back down (stored
// upwards, used reversed), without a degenerated edge: their chain leaves
// the chord from (a, pi/2) to (0, pi/2) at the pole, where an edge is
// added; the loop is then the rectangle [0, a] x [0, pi/2].  Past a = pi
// the chord is still the one back to 0, not the shorter one a period on
// (which took the loop round the sphere); run clockwise, the chord runs
// from 0 to a and the area is -a pi / 2.
TEST(ShapeFix_Wire, FixGaps2dPutsADegeneratedEdgeAtAPole)
{
  const Handle(Geom_SphericalSurface) aSphere = new Geom_SphericalSurface(gp_Ax3(), 1.0);
  for (const int aCase : {0, 1, 2, 3})
  {
    const double a           = (aCase < 2 ? 0.5 : 1.5) * THE_PI;
    const bool   isClockwise = aCase % 2 == 1;
    SCOPED_TRACE(aCase);
    BRep_Builder aB;
    TopoDS_Face  aFace;
    aB.MakeFace(aFace, aSphere, 1.0e-7);
    const gp_Dir        aToA(std::cos(a), std::sin(a), 0.0);
    const TopoDS_Vertex aV0 = vertexAt(gp_Pnt(1, 0, 0)), aVA = vertexAt(gp_Pnt(aToA.XYZ())),
                        aPole = vertexAt(gp_Pnt(0, 0, 1));
    // Each meridian in the plane of its longitude, from the equator up:
    // cos t along the longitude, sin t along z.
    const auto meridian = [](const gp_Dir& theTo) {
      return Handle(Geom_Curve)(new Geom_Circle(gp_Ax2(gp::Origin(), theTo.Crossed(gp::DZ()), theTo), 1.0));
    };
    const TopoDS_Edge anEquator = edgeOn(aFace, new Geom_Circle(gp_Ax2(), 1.0), 0, a,
                                         new Geom2d_Line(gp_Pnt2d(0, 0), gp_Dir2d(1, 0)), 0, a, aV0, aVA);
    const TopoDS_Edge anUp = edgeOn(aFace, meridian(aToA), 0, 0.5 * THE_PI,
                                    new Geom2d_Line(gp_Pnt2d(a, 0), gp_Dir2d(0, 1)), 0, 0.5 * THE_PI, aVA, aPole);
    const TopoDS_Edge aDown = edgeOn(aFace, meridian(gp::DX()), 0, 0.5 * THE_PI,
                                     new Geom2d_Line(gp_Pnt2d(0, 0), gp_Dir2d(0, 1)), 0, 0.5 * THE_PI, aV0, aPole);
    // The meridians' 3D curves meet the pole.
    Standard_Real aF = 0.0, aL = 0.0;
    ASSERT_LT(BRep_Tool::Curve(anUp, aF, aL)->Value(aL).Distance(BRep_Tool::Pnt(aPole)), 1e-15);
    ASSERT_LT(BRep_Tool::Curve(aDown, aF, aL)->Value(aL).Distance(BRep_Tool::Pnt(aPole)), 1e-15);
    const TopoDS_Wire aWire =
      isClockwise ? wireOf({aDown, TopoDS::Edge(anUp.Reversed()), TopoDS::Edge(anEquator.Reversed())})
                  : wireOf({anEquator, anUp, TopoDS::Edge(aDown.Reversed())});
    aB.Add(aFace, aWire);
    ASSERT_EQ(nbOpenJointsUV(aFace), 1);

    ShapeFix_Wire aFix(aWire, aFace, 1.0e-7);
    EXPECT_TRUE(aFix.FixGaps2d());
    const gp_Pnt2d aTopA(a, 0.5 * THE_PI), aTop0(0, 0.5 * THE_PI);
    if (isClockwise)
      expectPoleEdge(aFix, aPole, aTop0, aTopA, -a * 0.5 * THE_PI);
    else
      expectPoleEdge(aFix, aPole, aTopA, aTop0, a * 0.5 * THE_PI);
  }
}

// On the unit sphere, lunes bounded by two meridians only, from pole to
// pole: the loop runs down the meridian at A and up the one at B, so that
// the face lies east of A and west of B (on the loop's left), over
// (B - A) modulo 2 pi; given up A and down B, over the rest of the turn.
// Which lune that is does not depend on where the curves lie: B given
// below A (each curve in [0, 2 pi), across the seam), or a width of half
// a turn (no chord is shorter than the other).  FixGaps2d puts a
// degenerated edge at each pole, the southern one running east by the
// width, the northern one back; the face fixer then closes the loop joint
// by joint without turning it: its area in the parameter space is the
// width times pi.
TEST(ShapeFix_Wire, FixGaps2dRunsTheChordsOfALoopOfMeridiansTheWayTheLoopRuns)
{
  const Handle(Geom_SphericalSurface) aSphere = new Geom_SphericalSurface(gp_Ax3(), 1.0);
  struct Case
  {
    const char* name;
    double      a, b;   // the parameter curves' u
    bool        isDown; // down the meridian at a, else up it
    double      width;  // of the lune, eastwards from its western meridian
  };
  const Case aCases[] = {
    {"narrow", 1.0, 1.5, true, 0.5},
    {"wide", 0.3, 0.3 + 1.5 * THE_PI, true, 1.5 * THE_PI},
    {"half a turn", 1.0, 1.0 + THE_PI, true, THE_PI},
    {"across the seam, each curve in the first turn", 2.0 * THE_PI - 0.25, 0.25, true, 0.5},
    {"wide across the seam, each curve in the first turn", 1.25 * THE_PI, 0.75 * THE_PI, true, 1.5 * THE_PI},
    {"run the other way: the rest of the turn", 1.0, 1.5, false, 2.0 * THE_PI - 0.5},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.name);
    BRep_Builder aB;
    TopoDS_Face  aFace;
    aB.MakeFace(aFace, aSphere, 1.0e-7);
    const TopoDS_Vertex aSouth = vertexAt(gp_Pnt(0, 0, -1)), aNorth = vertexAt(gp_Pnt(0, 0, 1));
    const auto          meridian = [&](const double theU) {
      return edgeOn(aFace, aSphere->UIso(theU), -0.5 * THE_PI, 0.5 * THE_PI,
                    new Geom2d_Line(gp_Pnt2d(theU, 0.0), gp_Dir2d(0, 1)), -0.5 * THE_PI, 0.5 * THE_PI, aSouth,
                    aNorth);
    };
    const TopoDS_Edge aA = meridian(aCase.a), aBm = meridian(aCase.b);
    const TopoDS_Wire aWire = aCase.isDown ? wireOf({TopoDS::Edge(aA.Reversed()), aBm})
                                           : wireOf({aA, TopoDS::Edge(aBm.Reversed())});
    aB.Add(aFace, aWire);

    ShapeFix_Wire aFix(aWire, aFace, 1.0e-7);
    EXPECT_TRUE(aFix.FixGaps2d());
    EXPECT_EQ(aFix.NbDegenerated(), 2);
    const Handle(ShapeExtend_WireData)& aData = aFix.WireData();
    ASSERT_EQ(aData->NbEdges(), 4);
    for (int i = 1; i <= 4; ++i)
    {
      const TopoDS_Edge& anE = aData->Edge(i);
      if (!BRep_Tool::Degenerated(anE))
        continue;
      const gp_Pnt2d aFrom = uvEnd(anE, aFace, false), aTo = uvEnd(anE, aFace, true);
      const bool     isSouth = aFrom.Y() < 0.0;
      EXPECT_TRUE(TopExp::FirstVertex(anE, Standard_True).IsSame(isSouth ? aSouth : aNorth));
      EXPECT_NEAR(aTo.X() - aFrom.X(), isSouth ? aCase.width : -aCase.width, 1e-12);
      EXPECT_NEAR(aTo.Y(), aFrom.Y(), 1e-12);
    }

    // The loop closed joint by joint, counter-clockwise, nothing turned.
    TopoDS_Face aFixed;
    aB.MakeFace(aFixed, aSphere, 1.0e-7);
    aB.Add(aFixed, aFix.Wire());
    ShapeFix_Face aFixFace(aFixed);
    aFixFace.Perform();
    EXPECT_EQ(aFixFace.NbReversed(), 0);
    EXPECT_EQ(nbOpenJointsUV(aFixFace.Face()), 0);
    const MendoraLoopMeasures::FaceLoops aLoops = MendoraLoopMeasures::faceLoops(aFixFace.Face());
    ASSERT_EQ(aLoops.areas.size(), 1u);
    EXPECT_NEAR(aLoops.areas[0], aCase.width * THE_PI, 1e-9);
  }
}

namespace
{
// The unit square of the patch S(u, v) = (u, v, 0) (a bilinear B-spline),
// its corners' vertices and four edges (0, 0) -> (1, 0) -> (1, 1) ->
// (0, 1) -> (0, 0), all on lines; the first edge's curves are given.
struct SquareOnPatch
{
  TopoDS_Face   myFace;
  TopoDS_Vertex myV[4];
  TopoDS_Edge   myE[4];
  TopoDS_Wire   myWire;
  SquareOnPatch(const Handle(Geom_Curve)& theC1, const double theF1, const double theL1,
                const Handle(Geom2d_Curve)& thePC1, const double thePF1, const double thePL1,
                const bool isFirstReversed = false, const double theTolV1 = 0.011,
                const gp_Pnt& theV1 = gp_Pnt(1, 0, 0))
  {
    BRep_Builder aB;
    aB.MakeFace(myFace, bilinear(gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0), gp_Pnt(0, 1, 0), gp_Pnt(1, 1, 0)), 1.0e-7);
    const gp_Pnt aCorner[4] = {gp_Pnt(0, 0, 0), theV1, gp_Pnt(1, 1, 0), gp_Pnt(0, 1, 0)};
    for (int i = 0; i < 4; ++i)
      myV[i] = vertexAt(aCorner[i], i == 1 ? theTolV1 : 1.0e-7);
    myE[0] = isFirstReversed
               ? TopoDS::Edge(edgeOn(myFace, theC1, theF1, theL1, thePC1, thePF1, thePL1, myV[1], myV[0]).Reversed())
               : edgeOn(myFace, theC1, theF1, theL1, thePC1, thePF1, thePL1, myV[0], myV[1]);
    const gp_Pnt2d aUV[4] = {gp_Pnt2d(0, 0), gp_Pnt2d(1, 0), gp_Pnt2d(1, 1), gp_Pnt2d(0, 1)};
    for (int i = 1; i < 4; ++i)
    {
      const gp_Pnt2d& aP = aUV[i];
      const gp_Pnt2d& aQ = aUV[(i + 1) % 4];
      myE[i] = edgeOn(myFace, new Geom_Line(aCorner[i], gp_Dir(aQ.X() - aP.X(), aQ.Y() - aP.Y(), 0.0)), 0, 1,
                      new Geom2d_Line(aP, gp_Dir2d(aQ.X() - aP.X(), aQ.Y() - aP.Y())), 0, 1, myV[i],
                      myV[(i + 1) % 4]);
    }
    myWire = wireOf({myE[0], myE[1], myE[2], myE[3]});
    aB.Add(myFace, myWire);
  }
};

Handle(Geom2d_Curve) pcurveOf(const TopoDS_Edge& theEdge, const TopoDS_Face& theFace, double& theF, double& theL)
{
  return BRep_Tool::CurveOnSurface(theEdge, theFace, theF, theL);
}
Handle(Geom_Curve) curveOf(const TopoDS_Edge& theEdge)
{
  Standard_Real aF = 0.0, aL = 0.0;
  return BRep_Tool::Curve(theEdge, aF, aL);
}

// A cubic over [0, 1] with the knots 1/3 and 2/3, its poles at their
// Greville abscissae times 0.99 in u (so u(t) = 0.99 t) and raised by
// 0.001 in v in the middle: it ends at (0.99, 0).
Handle(Geom2d_BSplineCurve) shortCubic()
{
  TColStd_Array1OfReal    aKnots(1, 4);
  TColStd_Array1OfInteger aMults(1, 4);
  aKnots(1) = 0.0, aKnots(2) = 1.0 / 3.0, aKnots(3) = 2.0 / 3.0, aKnots(4) = 1.0;
  aMults(1) = aMults(4) = 4, aMults(2) = aMults(3) = 1;
  const double         aGreville[6] = {0.0, 1.0 / 9.0, 1.0 / 3.0, 2.0 / 3.0, 8.0 / 9.0, 1.0};
  const double         aRaise[6]    = {0.0, 0.0, 1.0e-3, 1.0e-3, 0.0, 0.0};
  TColgp_Array1OfPnt2d aPoles(1, 6);
  for (int i = 0; i < 6; ++i)
    aPoles(i + 1) = gp_Pnt2d(0.99 * aGreville[i], aRaise[i]);
  return new Geom2d_BSplineCurve(aPoles, aKnots, aMults, 3);
}
} // namespace

// On the unit square of a flat patch the first edge's parameter curve ends
// at (0.99, 0), 0.01 short of the corner (1, 0) where the next one starts;
// its vertex covers that in space (0.011).  The curve is bent onto the
// corner, the vertex's foot, linearly in the parameter: a line (over
// [0, 0.99]) becomes the segment to (1, 0), p / 0.99 along u; the cubic
// keeps its knots, its u becomes t, its v untouched (raised by 0.001 in
// the middle, within the edge's tolerance); the same line stored
// the other way and used reversed bends at its start.  The other end stays,
// the next edge is not touched, and the face is then valid.
TEST(ShapeFix_Wire, FixGaps2dBendsACurveEndingOffItsVertexOntoTheFoot)
{
  const Handle(Geom_Curve)          aBase = new Geom_Line(gp::Origin(), gp::DX());
  const Handle(Geom2d_BSplineCurve) aCubic = shortCubic();
  struct Case
  {
    const char*          name;
    SquareOnPatch        square;
    std::function<gp_Pnt2d(double)> expected; // the bent curve at its parameter
  };
  Case aCases[] = {
    {"line", SquareOnPatch(aBase, 0, 1, new Geom2d_Line(gp_Pnt2d(0, 0), gp_Dir2d(1, 0)), 0, 0.99),
     [](const double p) { return gp_Pnt2d(p / 0.99, 0.0); }},
    {"cubic", SquareOnPatch(aBase, 0, 1, aCubic, 0, 1),
     [&](const double t) { return gp_Pnt2d(t, aCubic->Value(t).Y()); }},
    {"reversed line",
     SquareOnPatch(new Geom_Line(gp_Pnt(1, 0, 0), -gp::DX()), 0, 1, new Geom2d_Line(gp_Pnt2d(0.99, 0), gp_Dir2d(-1, 0)),
                   0, 0.99, true),
     [](const double p) { return gp_Pnt2d(1.0 - p / 0.99, 0.0); }},
  };
  for (Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.name);
    const SquareOnPatch& aSq = aCase.square;
    // The cubic's raise covered: it need not be projected again.
    BRep_Builder aB;
    aB.UpdateEdge(aSq.myE[0], 1.5e-3);
    aB.UpdateVertex(aSq.myV[0], 1.5e-3);
    ASSERT_EQ(nbOpenJointsUV(aSq.myFace), 1);
    double                     aF = 0.0, aL = 0.0;
    const Handle(Geom2d_Curve) aBefore = pcurveOf(aSq.myE[0], aSq.myFace, aF, aL);
    const Handle(Geom2d_Curve) aNextBefore = pcurveOf(aSq.myE[1], aSq.myFace, aF, aL);
    const Handle(Geom_Curve)   aC3Before = curveOf(aSq.myE[0]);

    ShapeFix_Wire aFix(aSq.myWire, aSq.myFace, 1.0e-7);
    EXPECT_TRUE(aFix.FixGaps2d());
    EXPECT_EQ(aFix.NbGaps2d(), 1);
    EXPECT_EQ(aFix.NbDegenerated(), 0);
    ASSERT_EQ(aFix.Bent().size(), 1u);
    EXPECT_TRUE(aFix.Bent().front().IsSame(aSq.myE[0]));
    EXPECT_EQ(aFix.WireData()->NbEdges(), 4);

    const Handle(Geom2d_Curve) anAfter = pcurveOf(aSq.myE[0], aSq.myFace, aF, aL);
    ASSERT_NE(anAfter, aBefore);
    EXPECT_LT(uvEnd(aSq.myE[0], aSq.myFace, true).Distance(gp_Pnt2d(1, 0)), 1e-12);
    EXPECT_LT(uvEnd(aSq.myE[0], aSq.myFace, false).Distance(gp_Pnt2d(0, 0)), 1e-15);
    for (int k = 0; k <= 10; ++k)
    {
      const double p = aF + (aL - aF) * k / 10.0;
      EXPECT_LT(anAfter->Value(p).Distance(aCase.expected(p)), 1e-12) << p;
    }
    if (aCase.name == std::string("cubic"))
    {
      const Handle(Geom2d_BSplineCurve) aSpline = Handle(Geom2d_BSplineCurve)::DownCast(anAfter);
      ASSERT_FALSE(aSpline.IsNull());
      {
        ASSERT_EQ(aSpline->NbKnots(), aCubic->NbKnots());
        EXPECT_EQ(aSpline->Degree(), 3);
        for (int i = 1; i <= aCubic->NbKnots(); ++i)
        {
          EXPECT_EQ(aSpline->Knot(i), aCubic->Knot(i));
          EXPECT_EQ(aSpline->Multiplicity(i), aCubic->Multiplicity(i));
        }
      }
    }
    // The next edge and the 3D curve (ending at the vertex) are untouched.
    EXPECT_EQ(pcurveOf(aSq.myE[1], aSq.myFace, aF, aL), aNextBefore);
    EXPECT_EQ(curveOf(aSq.myE[0]), aC3Before);
    EXPECT_GE(BRep_Tool::Tolerance(aSq.myV[1]), 0.011);
    // Valid but for the tolerance given to the first edge (1.5e-3 for a
    // true distance of 0), which is the caller's to fit.
    ShapeAnalysis_ShapeValidity aCheck;
    aCheck.Perform(aSq.myFace);
    EXPECT_EQ(aCheck.Result().Failing(), unsigned(ShapeAnalysis_ShapeValidity::TrueDistance))
      << aCheck.Result().Line();
  }
}

// The square [0.2, 0.8]^2 of the saddle S(u, v) = (u, v, u v), its edges on
// the iso lines (lines in space too), the vertex of the corner (0.8, 0.2)
// lifted h = 0.002 off the surface along its normal (-v, -u, 1) with the
// tolerance 1e-7, the 3D curves ending there; the first parameter curve
// ends 0.01 short in u.  The foot of the vertex is (0.8, 0.2): the curve
// ends there, the next one, which starts there, is kept as it was (the
// search for the foot finds it to 1e-11 only), and the vertex's tolerance
// grows to h.
TEST(ShapeFix_Wire, FixGaps2dBendsOntoTheFootOfAVertexOffTheSurface)
{
  const Handle(Geom_BSplineSurface) aSaddle =
    bilinear(gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0), gp_Pnt(0, 1, 0), gp_Pnt(1, 1, 1));
  const double                      h       = 0.002;
  BRep_Builder                      aB;
  TopoDS_Face                       aFace;
  aB.MakeFace(aFace, aSaddle, 1.0e-7);
  const gp_Pnt2d aUV[4] = {gp_Pnt2d(0.2, 0.2), gp_Pnt2d(0.8, 0.2), gp_Pnt2d(0.8, 0.8), gp_Pnt2d(0.2, 0.8)};
  gp_Pnt         aP[4];
  for (int i = 0; i < 4; ++i)
    aP[i] = aSaddle->Value(aUV[i].X(), aUV[i].Y());
  aP[1].Translate(gp_Vec(-0.2, -0.8, 1.0).Normalized() * h);
  TopoDS_Vertex aV[4];
  for (int i = 0; i < 4; ++i)
    aV[i] = vertexAt(aP[i]);
  std::vector<TopoDS_Edge> anEdges;
  for (int i = 0; i < 4; ++i)
    anEdges.push_back(edgeOn(aFace, segment(aP[i], aP[(i + 1) % 4]), 0, 1,
                             segment(aUV[i], i == 0 ? gp_Pnt2d(0.79, 0.2) : aUV[(i + 1) % 4]), 0, 1, aV[i],
                             aV[(i + 1) % 4]));
  const TopoDS_Wire aWire = wireOf(anEdges);
  aB.Add(aFace, aWire);
  ASSERT_EQ(nbOpenJointsUV(aFace), 1);
  double                     aF0 = 0.0, aL0 = 0.0;
  const Handle(Geom2d_Curve) aNextBefore = pcurveOf(anEdges[1], aFace, aF0, aL0);

  ShapeFix_Wire aFix(aWire, aFace, 1.0e-7);
  EXPECT_TRUE(aFix.FixGaps2d());
  EXPECT_EQ(aFix.NbGaps2d(), 1);
  ASSERT_EQ(aFix.Bent().size(), 1u);
  EXPECT_TRUE(aFix.Bent().front().IsSame(anEdges[0]));
  EXPECT_LT(uvEnd(anEdges[0], aFace, true).Distance(aUV[1]), 1e-9);
  EXPECT_LT(uvEnd(anEdges[0], aFace, false).Distance(aUV[0]), 1e-15);
  // The next curve, already at the foot, is kept as it was: the joint
  // closes onto its start.
  double aF = 0.0, aL = 0.0;
  EXPECT_EQ(pcurveOf(anEdges[1], aFace, aF, aL), aNextBefore);
  EXPECT_EQ(uvEnd(anEdges[0], aFace, true).Distance(uvEnd(anEdges[1], aFace, false)), 0.0);
  EXPECT_GE(BRep_Tool::Tolerance(aV[1]), h);
  EXPECT_LE(BRep_Tool::Tolerance(aV[1]), h * (1.0 + 1.0e-6));
  EXPECT_EQ(nbOpenJointsUV(aFace), 0);
}

namespace
{
// The parameter curves of theFace's edges, each use's, in order.
std::vector<Handle(Geom2d_Curve)> pcurvesOf(const TopoDS_Face& theFace)
{
  std::vector<Handle(Geom2d_Curve)> aCurves;
  for (TopExp_Explorer anE(theFace, TopAbs_EDGE); anE.More(); anE.Next())
  {
    Standard_Real aF = 0.0, aL = 0.0;
    aCurves.push_back(BRep_Tool::CurveOnSurface(TopoDS::Edge(anE.Current()), theFace, aF, aL));
  }
  return aCurves;
}
} // namespace

// Closed loops are left as they are: the unit square, a cylinder's
// full-turn face through its seam (its joints a period apart), and a
// square whose first curve stops 1e-4 short of its corner, below a
// ten-thousandth of the loop's diagonal (1.41e-4); 2e-4 short, it is
// bent.  Without a face there is nothing to do.
TEST(ShapeFix_Wire, FixGaps2dLeavesClosedLoopsAlone)
{
  const TopoDS_Face aSquare = unitSquare();
  const TopoDS_Face aBand =
    BRepLib_MakeFace(new Geom_CylindricalSurface(gp_Ax3(), 2.0), 0.0, 2 * THE_PI, 0.0, 3.0, 1.0e-7);
  const SquareOnPatch aShort(new Geom_Line(gp::Origin(), gp::DX()), 0, 1,
                             new Geom2d_Line(gp_Pnt2d(0, 0), gp_Dir2d(1, 0)), 0, 1.0 - 1.0e-4);
  for (const TopoDS_Face& aFace : {aSquare, aBand, aShort.myFace})
  {
    const std::vector<Handle(Geom2d_Curve)> aBefore = pcurvesOf(aFace);
    ShapeFix_Wire aFix(TopoDS::Wire(TopoDS_Iterator(aFace).Value()), aFace, 1.0e-7);
    EXPECT_FALSE(aFix.FixGaps2d());
    EXPECT_EQ(aFix.NbGaps2d(), 0);
    EXPECT_EQ(aFix.NbDegenerated(), 0);
    EXPECT_TRUE(aFix.Bent().empty());
    EXPECT_TRUE(pcurvesOf(aFace) == aBefore);
  }
  const SquareOnPatch aLonger(new Geom_Line(gp::Origin(), gp::DX()), 0, 1,
                              new Geom2d_Line(gp_Pnt2d(0, 0), gp_Dir2d(1, 0)), 0, 1.0 - 2.0e-4);
  ShapeFix_Wire aFix(aLonger.myWire, aLonger.myFace, 1.0e-7);
  EXPECT_TRUE(aFix.FixGaps2d());
  EXPECT_EQ(aFix.NbGaps2d(), 1);

  ShapeFix_Wire aNoFace;
  aNoFace.Load(aLonger.myWire);
  EXPECT_FALSE(aNoFace.FixGaps2d());
}

// Bends beyond the maximal tolerance are not made.  The first edge's 3D
// curve follows its parameter curve to (0.99, 0, 0), 0.01 short of its
// vertex at the corner: within a maximal tolerance of 1e-3 neither its 3D
// curve can reach the vertex nor its parameter curve the corner without
// leaving the other by 0.01, and nothing changes; within 0.02 the 3D
// curve is bent onto the vertex first, then the parameter curve onto the
// corner.  The vertex lifted 0.01 off the corner has its foot there,
// further than 1e-3: nothing changes either, the 3D curves included.
TEST(ShapeFix_Wire, FixGaps2dMovesNothingBeyondTheMaximalTolerance)
{
  for (const double aMaxTol : {1.0e-3, 2.0e-2})
  {
    SCOPED_TRACE(aMaxTol);
    const SquareOnPatch aSq(new Geom_Line(gp::Origin(), gp::DX()), 0, 0.99,
                            new Geom2d_Line(gp_Pnt2d(0, 0), gp_Dir2d(1, 0)), 0, 0.99);
    const std::vector<Handle(Geom2d_Curve)> aBefore = pcurvesOf(aSq.myFace);
    const Handle(Geom_Curve)                aC3     = curveOf(aSq.myE[0]);
    ShapeFix_Wire                           aFix(aSq.myWire, aSq.myFace, 1.0e-7);
    aFix.SetMaxTolerance(aMaxTol);
    const bool isDone = aFix.FixGaps2d();
    EXPECT_EQ(isDone, aMaxTol > 0.01);
    if (!isDone)
    {
      EXPECT_TRUE(aFix.Bent().empty());
      EXPECT_TRUE(pcurvesOf(aSq.myFace) == aBefore);
      EXPECT_EQ(curveOf(aSq.myE[0]), aC3);
      EXPECT_EQ(BRep_Tool::Tolerance(aSq.myV[1]), 0.011);
      continue;
    }
    Standard_Real            aF = 0.0, aL = 0.0;
    const Handle(Geom_Curve) aBent = BRep_Tool::Curve(aSq.myE[0], aF, aL);
    EXPECT_LT(aBent->Value(aL).Distance(gp_Pnt(1, 0, 0)), 1e-12);
    EXPECT_LT(aBent->Value(aF).Distance(gp::Origin()), 1e-15);
    EXPECT_LT(uvEnd(aSq.myE[0], aSq.myFace, true).Distance(gp_Pnt2d(1, 0)), 1e-12);
    EXPECT_LT(ShapeAnalysis_ShapeValidity::Deviation(aSq.myE[0], aSq.myFace), 1e-12);
  }

  const SquareOnPatch aLifted(new Geom_Line(gp::Origin(), gp::DX()), 0, 1,
                              new Geom2d_Line(gp_Pnt2d(0, 0), gp_Dir2d(1, 0)), 0, 0.99, false, 0.015,
                              gp_Pnt(1, 0, 0.01));
  const std::vector<Handle(Geom2d_Curve)> aBefore = pcurvesOf(aLifted.myFace);
  const Handle(Geom_Curve)                aC3[2]  = {curveOf(aLifted.myE[0]), curveOf(aLifted.myE[1])};
  ShapeFix_Wire                           aFix(aLifted.myWire, aLifted.myFace, 1.0e-7);
  aFix.SetMaxTolerance(1.0e-3);
  EXPECT_FALSE(aFix.FixGaps2d());
  EXPECT_TRUE(aFix.Bent().empty());
  EXPECT_TRUE(pcurvesOf(aLifted.myFace) == aBefore);
  EXPECT_EQ(curveOf(aLifted.myE[0]), aC3[0]);
  EXPECT_EQ(curveOf(aLifted.myE[1]), aC3[1]);
  EXPECT_EQ(BRep_Tool::Tolerance(aLifted.myV[1]), 0.015);
}

// The cone of radius 5 at v = 0 about z, of semi-angle atan(1 / 2), to its
// apex (0, 0, -10) at v = -L, L = 5 sqrt(5) (within the surface's bounds):
// its base circle run backwards, the line from the base to the apex and
// back, that line given one parameter curve, u = 0.  The one curve leaves
// a step of a period at the base (the step at the apex is a pole's): the
// seam's second curve is the first moved by 2 pi, its reversed use on
// u = 2 pi; the loop then goes round once by its step at the apex, which a
// degenerated edge there closes, from (0, -L) to (2 pi, -L): the loop is
// the rectangle [0, 2 pi] x [-L, 0].  Before the seam is made, the step at
// the base is no pole's, and nothing closes.  The edges of the reversed
// wire, each turned, in the order stored, chain against that order: they
// are reordered into that chain, though the base and the apex each start
// two of them.
TEST(ShapeFix_Wire, ASeamToTheApexOfAConeGetsItsSecondCurveAndADegeneratedEdge)
{
  const double R = 5.0, L = 5.0 * std::sqrt(5.0);
  const Handle(Geom_ConicalSurface) aCone = new Geom_ConicalSurface(gp_Ax3(), std::atan(0.5), R);
  ASSERT_LT(aCone->Value(1.0, -L).Distance(gp_Pnt(0, 0, -10)), 1e-12);
  BRep_Builder aB;
  TopoDS_Face  aFace;
  aB.MakeFace(aFace, aCone, 1.0e-7);
  const TopoDS_Vertex aBase = vertexAt(gp_Pnt(R, 0, 0)), anApex = vertexAt(gp_Pnt(0, 0, -10));
  const TopoDS_Edge   aCircle = edgeOn(aFace, new Geom_Circle(gp_Ax2(), R), 0, 2 * THE_PI,
                                       new Geom2d_Line(gp_Pnt2d(0, 0), gp_Dir2d(1, 0)), 0, 2 * THE_PI, aBase, aBase);
  const TopoDS_Edge   aLine   = edgeOn(aFace, new Geom_Line(gp_Pnt(R, 0, 0), gp_Dir(-0.5, 0, -1)), 0, L,
                                       new Geom2d_Line(gp_Pnt2d(0, 0), gp_Dir2d(0, -1)), 0, L, aBase, anApex);
  const TopoDS_Wire   aWire = wireOf({TopoDS::Edge(aCircle.Reversed()), aLine, TopoDS::Edge(aLine.Reversed())});
  aB.Add(aFace, aWire);

  ShapeFix_Wire aFix(aWire, aFace, 1.0e-7);
  EXPECT_FALSE(aFix.FixPoleStep());
  EXPECT_EQ(aFix.WireData()->NbEdges(), 3);
  ASSERT_TRUE(aFix.FixSeams());
  EXPECT_EQ(aFix.NbSeams(), 1);
  ASSERT_TRUE(BRep_Tool::IsClosed(aLine, aFace));
  Standard_Real              aF = 0.0, aL = 0.0;
  const Handle(Geom2d_Curve) aForward  = BRep_Tool::CurveOnSurface(aLine, aFace, aF, aL);
  const Handle(Geom2d_Curve) aReversed = BRep_Tool::CurveOnSurface(TopoDS::Edge(aLine.Reversed()), aFace, aF, aL);
  for (const double t : {0.0, 0.5 * L, L})
  {
    EXPECT_LT(aForward->Value(t).Distance(gp_Pnt2d(0, -t)), 1e-12) << t;
    EXPECT_LT(aReversed->Value(t).Distance(gp_Pnt2d(2 * THE_PI, -t)), 1e-12) << t;
  }

  ASSERT_TRUE(aFix.FixPoleStep());
  const Handle(ShapeExtend_WireData)& aData = aFix.WireData();
  EXPECT_EQ(aFix.NbDegenerated(), 1);
  ASSERT_EQ(aData->NbEdges(), 4);
  const TopoDS_Edge& aPole = aData->Edge(3);
  ASSERT_TRUE(BRep_Tool::Degenerated(aPole));
  EXPECT_TRUE(TopExp::FirstVertex(aPole, Standard_True).IsSame(anApex));
  EXPECT_TRUE(TopExp::LastVertex(aPole, Standard_True).IsSame(anApex));
  EXPECT_LT(uvEnd(aPole, aFace, false).Distance(gp_Pnt2d(0, -L)), 1e-12);
  EXPECT_LT(uvEnd(aPole, aFace, true).Distance(gp_Pnt2d(2 * THE_PI, -L)), 1e-12);
  expectClosedChain(aData);
  const TopoDS_Face aFixed = faceOf(aCone, aFix.Wire());
  EXPECT_EQ(nbOpenJointsUV(aFixed), 0);
  EXPECT_NEAR(MendoraLoopMeasures::loopArea(aFix.Wire(), aFixed), 2 * THE_PI * L, 1e-9);
  EXPECT_FALSE(aFix.FixPoleStep()) << "closed already";

  // The reversed wire's edges in the order stored.
  Handle(ShapeExtend_WireData) aStored = new ShapeExtend_WireData();
  for (int i = 1; i <= 4; ++i)
    aStored->Add(TopoDS::Edge(aData->Edge(i).Reversed()));
  ShapeFix_Wire aReorder;
  aReorder.Load(aStored);
  EXPECT_TRUE(aReorder.FixReorder());
  ASSERT_EQ(aStored->NbEdges(), 4);
  for (int i = 1; i <= 4; ++i)
    EXPECT_TRUE(aStored->Edge(i).IsEqual(aData->Edge(i == 1 ? 1 : 6 - i).Reversed())) << i;
  expectClosedChain(aStored);
}


// Half of one cone of the bicone, u in [0, pi], below the inner pole (v in
// [1, 2]) or above it ([2, 3]), bounded by the rim's half circle and by the
// two generators at u = 0 and pi as one edge over the apex.  Its parameter
// curve passes the pole within 1e-9 of it, stepping by half a period there,
// as a projection gives it: the way the loop runs (the face on its left:
// towards -u below the pole, +u above, whichever bound of v lies nearer) or
// the other.  FixPolePassage turns the passage that runs the other way,
// the curve then ending where the rim starts, and leaves the other as it
// is; the edge stored either way.
TEST(ShapeFix_Wire, FixPolePassageTurnsAPassageOverAnInnerPoleTheWayTheLoopRuns)
{
  const Handle(Geom_Surface) aS = BiconeShapes::bicone();
  ASSERT_LT(aS->Value(0.5, 1.5).Distance(gp_Pnt(0.5 * std::cos(0.5), 0.5 * std::sin(0.5), -0.5)), 1e-12);
  ASSERT_LT(aS->Value(0.5, 2.5).Distance(gp_Pnt(0.5 * std::cos(0.5), 0.5 * std::sin(0.5), 0.5)), 1e-12);
  const double e = 1.0e-9;
  for (const bool isBelow : {true, false})
    for (const bool isGivenRight : {true, false})
      for (const bool isStoredBack : {false, true})
      {
        SCOPED_TRACE(std::string(isBelow ? "below" : "above") + (isGivenRight ? ", given right" : ", given wrong")
                     + (isStoredBack ? ", stored backwards" : ""));
        const double aRim = isBelow ? 1.0 : 3.0, aNear = isBelow ? 2.0 - e : 2.0 + e;
        // The loop runs over the apex from uStart to uEnd, then back along
        // the rim.
        const double aStart = isBelow ? THE_PI : 0.0, aWay = isBelow ? -1.0 : 1.0;
        const double anEnd = aStart + aWay * THE_PI, aGiven = aStart + (isGivenRight ? aWay : -aWay) * THE_PI;
        BRep_Builder aB;
        TopoDS_Face  aFace;
        aB.MakeFace(aFace, aS, 1.0e-7);
        const gp_Pnt        aP0 = aS->Value(aStart, aRim), aP1 = aS->Value(anEnd, aRim);
        const TopoDS_Vertex aV0 = vertexAt(aP0), aV1 = vertexAt(aP1);
        // Over the apex at t = 1 (t over [0, 2.5]: no sample of the fixer's
        // lands on the apex), as the wire runs it.
        std::vector<gp_Pnt>   aPoints{aP0, gp::Origin(), aP1};
        std::vector<double>   aParams{0.0, 1.0, 2.5};
        std::vector<gp_Pnt2d> aUV{gp_Pnt2d(aStart, aRim), gp_Pnt2d(aStart, aNear),
                                  gp_Pnt2d(aGiven, 2.0 + (aNear - 2.0) / 1.5), gp_Pnt2d(aGiven, aRim)};
        std::vector<double>   aUVParams{0.0, 1.0 - e, 1.0 + e, 2.5};
        if (isStoredBack)
        {
          std::reverse(aPoints.begin(), aPoints.end());
          std::reverse(aUV.begin(), aUV.end());
          aParams   = {0.0, 1.5, 2.5};
          aUVParams = {0.0, 1.5 - e, 1.5 + e, 2.5};
        }
        const Handle(Geom_Curve)   aC  = BiconeShapes::polyline(aPoints, aParams);
        const Handle(Geom2d_Curve) aPC = BiconeShapes::polyline(aUV, aUVParams);
        const TopoDS_Edge anOver = isStoredBack ? TopoDS::Edge(edgeOn(aFace, aC, 0, 2.5, aPC, 0, 2.5, aV1, aV0).Reversed())
                                                : edgeOn(aFace, aC, 0, 2.5, aPC, 0, 2.5, aV0, aV1);
        // The rim from uEnd back to uStart: the circle of radius 1 at z = -1
        // or 1, run towards +u below, -u above.
        const gp_Ax2      aRimAx(gp_Pnt(0, 0, aRim - 2.0), isBelow ? gp::DZ() : -gp::DZ(), isBelow ? gp::DX() : -gp::DX());
        const TopoDS_Edge aRimEdge =
          edgeOn(aFace, new Geom_Circle(aRimAx, 1.0), 0, THE_PI,
                 new Geom2d_Line(gp_Pnt2d(anEnd, aRim), gp_Dir2d(-aWay, 0)), 0, THE_PI, aV1, aV0);
        Standard_Real aF0 = 0.0, aL0 = 0.0;
        ASSERT_LT(BRep_Tool::Curve(aRimEdge, aF0, aL0)->Value(THE_PI).Distance(aP0), 1e-12);
        const TopoDS_Wire aWire = wireOf({anOver, aRimEdge});
        aB.Add(aFace, aWire);

        ShapeFix_Wire aFix(aWire, aFace, 1.0e-7);
        EXPECT_EQ(aFix.FixPolePassage(), !isGivenRight);
        // From the rim's end (up to a period: the part of the curve after
        // the passage moves) round the pole the loop's way.
        const gp_Pnt2d aFrom = uvEnd(anOver, aFace, false), aTo = uvEnd(anOver, aFace, true);
        const double   aShift = aFrom.X() - aStart;
        EXPECT_NEAR(aShift - 2 * THE_PI * std::round(aShift / (2 * THE_PI)), 0.0, 1e-12);
        EXPECT_NEAR(aFrom.Y(), aRim, 1e-12);
        EXPECT_NEAR(aTo.X() - aFrom.X(), aWay * THE_PI, 1e-9);
        EXPECT_NEAR(aTo.Y(), aRim, 1e-12);
      }
}

// On the unit sphere, the face over the longitudes [0, a] of the northern
// hemisphere (a = pi / 2): the equator, the meridian up at a, an edge of no
// length at the pole (a B-spline between two vertices there, not marked
// degenerated), the meridian down at 0.  The plane y = 0 beside it shares
// the meridian at 0 and the edge at the pole, keeping no parameter curve
// of its own: its loop runs out along x, up the meridian, over the edge at
// the pole and down z.  The face fixer of the sphere's face, whatever
// parameter curve the edge at the pole has there (none, the projection of
// its point, or a segment along the pole the way the loop runs), leaves
// that edge the one both faces use, with its 3D curve, not degenerated:
// on the sphere its curve runs along the pole from a back to 0.  Its
// tolerance still covers its distance to both surfaces: its 3D curve is a
// point at the pole, a point in the plane 5e-7 off the pole, or a segment
// 5e-7 long in the plane, the last two between vertices of 1e-6.
TEST(ShapeFix_Wire, AnEdgeOfNoLengthAtAPoleSharedWithAPlaneKeepsItsCurve)
{
  const double a = 0.5 * THE_PI, aTop = 0.5 * THE_PI;
  struct Case
  {
    const char* name;
    bool        hasCurve;
    gp_Pnt2d    from, to; // its curve on the sphere
    bool        isKept;
  };
  const Case aCases[] = {
    {"no parameter curve", false, gp_Pnt2d(), gp_Pnt2d(), false},
    {"its point's projection", true, gp_Pnt2d(0.3, aTop), gp_Pnt2d(0.3, aTop), false},
    {"along the pole the loop's way", true, gp_Pnt2d(a, aTop), gp_Pnt2d(0, aTop), true},
  };
  const Handle(Geom_SphericalSurface) aSphere = new Geom_SphericalSurface(gp_Ax3(), 1.0);
  const Handle(Geom_Plane) aPlane = new Geom_Plane(gp_Ax3(gp::Origin(), -gp::DY(), gp::DX()));
  struct Curve3d
  {
    const char* name;
    gp_Pnt      from, to;
    double      tol; // of the edge and its vertices
  };
  const gp_Pnt  aPole(0, 0, 1);
  const Curve3d aCurves[] = {{"a point at the pole", aPole, aPole, 1.0e-7},
                             {"a point off the pole", gp_Pnt(5.0e-7, 0, 1), gp_Pnt(5.0e-7, 0, 1), 1.0e-6},
                             {"a segment 5e-7 long", aPole, gp_Pnt(5.0e-7, 0, 1), 1.0e-6}};
  for (const Curve3d& aCurve : aCurves)
  for (const Case& c : aCases)
  {
    SCOPED_TRACE(std::string(c.name) + ", " + aCurve.name);
    const double aPoleTol = aCurve.tol;
    BRep_Builder aB;
    TopoDS_Face  aFace, aFlat;
    aB.MakeFace(aFace, aSphere, 1.0e-7);
    aB.MakeFace(aFlat, aPlane, 1.0e-7);
    const gp_Dir        aToA(std::cos(a), std::sin(a), 0.0);
    const TopoDS_Vertex aV0 = vertexAt(gp_Pnt(1, 0, 0)), aVA = vertexAt(gp_Pnt(aToA.XYZ())), aPoleA = vertexAt(aPole, aPoleTol),
                        aPole0 = vertexAt(aPole, aPoleTol), aCentre = vertexAt(gp::Origin());
    const auto meridian = [](const gp_Dir& theTo) {
      return Handle(Geom_Curve)(new Geom_Circle(gp_Ax2(gp::Origin(), theTo.Crossed(gp::DZ()), theTo), 1.0));
    };
    const TopoDS_Edge anEquator = edgeOn(aFace, new Geom_Circle(gp_Ax2(), 1.0), 0, a,
                                         new Geom2d_Line(gp_Pnt2d(0, 0), gp_Dir2d(1, 0)), 0, a, aV0, aVA);
    const TopoDS_Edge anUp      = edgeOn(aFace, meridian(aToA), 0, aTop,
                                         new Geom2d_Line(gp_Pnt2d(a, 0), gp_Dir2d(0, 1)), 0, aTop, aVA, aPoleA);
    const TopoDS_Edge aDown     = edgeOn(aFace, meridian(gp::DX()), 0, aTop,
                                         new Geom2d_Line(gp_Pnt2d(0, 0), gp_Dir2d(0, 1)), 0, aTop, aV0, aPole0);
    TopoDS_Edge       aTiny;
    aB.MakeEdge(aTiny, segment(aCurve.from, aCurve.to), aPoleTol);
    aB.Range(aTiny, 0.0, 1.0);
    aB.Add(aTiny, aPoleA.Oriented(TopAbs_FORWARD));
    aB.Add(aTiny, aPole0.Oriented(TopAbs_REVERSED));
    if (c.hasCurve)
    {
      aB.UpdateEdge(aTiny, segment(c.from, c.to), aFace, 1.0e-7);
      aB.Range(aTiny, aFace, 0.0, 1.0);
    }
    const TopoDS_Wire aWire = wireOf({anEquator, anUp, aTiny, TopoDS::Edge(aDown.Reversed())});
    aB.Add(aFace, aWire);
    // The plane's loop: the x axis, the meridian, the pole's edge, the z axis.
    TopoDS_Edge anX, aZ;
    aB.MakeEdge(anX, new Geom_Line(gp::Origin(), gp::DX()), 1.0e-7);
    aB.Range(anX, 0.0, 1.0);
    aB.Add(anX, aCentre.Oriented(TopAbs_FORWARD));
    aB.Add(anX, aV0.Oriented(TopAbs_REVERSED));
    aB.MakeEdge(aZ, new Geom_Line(aPole, -gp::DZ()), 1.0e-7);
    aB.Range(aZ, 0.0, 1.0);
    aB.Add(aZ, aPoleA.Oriented(TopAbs_FORWARD));
    aB.Add(aZ, aCentre.Oriented(TopAbs_REVERSED));
    aB.Add(aFlat, wireOf({anX, aDown, TopoDS::Edge(aTiny.Reversed()), aZ}));
    const auto isValid = [](const TopoDS_Face& theFace) {
      ShapeAnalysis_ShapeValidity aCheck;
      aCheck.Perform(theFace);
      if (aCheck.Result().Failing() != 0u)
        ADD_FAILURE() << aCheck.Result().Line();
      return aCheck.Result().Failing() == 0u;
    };
    ASSERT_TRUE(isValid(aFlat));

    // The wire fixer alone: the edge in the wire data as it was, with its
    // curve along the pole.
    ShapeFix_Wire aFix(aWire, aFace, 1.0e-7);
    EXPECT_EQ(aFix.FixDegeneratedCurves(), !c.isKept);
    const TopoDS_Edge& anAtPole = aFix.WireData()->Edge(3);
    EXPECT_TRUE(anAtPole.IsEqual(aTiny));
    EXPECT_TRUE(TopExp::FirstVertex(anAtPole, Standard_True).IsSame(aPoleA));
    EXPECT_TRUE(TopExp::LastVertex(anAtPole, Standard_True).IsSame(aPole0));
    EXPECT_LT(uvEnd(anAtPole, aFace, false).Distance(gp_Pnt2d(a, aTop)), 1e-12);
    EXPECT_LT(uvEnd(anAtPole, aFace, true).Distance(gp_Pnt2d(0, aTop)), 1e-12);
    Standard_Real aF = 0.0, aL = 0.0;
    EXPECT_FALSE(BRep_Tool::Degenerated(aTiny));
    EXPECT_FALSE(BRep_Tool::Curve(aTiny, aF, aL).IsNull());

    // The face fixer: both faces valid, sharing the edge, the sphere's loop
    // of area a pi / 2 in its parameters.
    ShapeFix_Face aFaceFix(aFace);
    aFaceFix.SetPrecision(1.0e-7);
    aFaceFix.Perform();
    EXPECT_FALSE(BRep_Tool::Degenerated(aTiny));
    EXPECT_FALSE(BRep_Tool::Curve(aTiny, aF, aL).IsNull());
    EXPECT_FALSE(BRep_Tool::CurveOnSurface(aTiny, aFlat, aF, aL).IsNull()); // worked out from the 3D curve
    EXPECT_TRUE(isValid(aFlat));
    EXPECT_TRUE(isValid(aFace));
    int aNbDegenerated = 0;
    for (TopExp_Explorer anE(aFace, TopAbs_EDGE); anE.More(); anE.Next())
      aNbDegenerated += BRep_Tool::Degenerated(TopoDS::Edge(anE.Current())) ? 1 : 0;
    EXPECT_EQ(aNbDegenerated, 0);
    bool isShared = false;
    for (TopExp_Explorer anE(aFace, TopAbs_EDGE); anE.More(); anE.Next())
      isShared = isShared || anE.Current().IsSame(aTiny);
    EXPECT_TRUE(isShared);
    EXPECT_GE(BRep_Tool::Tolerance(aTiny), aPoleTol);
    for (TopoDS_Iterator aW(aFace); aW.More(); aW.Next())
      EXPECT_NEAR(MendoraLoopMeasures::loopArea(TopoDS::Wire(aW.Value()), aFace), a * aTop, 1e-9);
  }
}
