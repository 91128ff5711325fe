// The face fixer: seams given their second parameter curve, loops turned to
// run counter-clockwise (outer) and clockwise (holes) in the parameter space,
// undecidable faces reported.  Areas are measured
// by Green's formula on the parameter curves (MendoraLoopMeasures), against
// the areas of the domains worked out by hand.
#include "../MendoraLoopMeasures.hxx"
#include "../MendoraTestShapes.hxx"

#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Geom2d_Curve.hxx>
#include <Geom2d_Line.hxx>
#include <Geom_Circle.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_SphericalSurface.hxx>
#include <gp_Ax2.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <ShapeExtend_WireData.hxx>
#include <ShapeFix_Face.hxx>
#include <ShapeFix_Wire.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>
#include <gp_Ax3.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace MendoraTestShapes;
using MendoraLoopMeasures::faceLoops;
using MendoraLoopMeasures::loopArea;

namespace
{
// The closed polygon through the points of the plane z = 0, in their order.
TopoDS_Wire polygonWire(const std::vector<gp_Pnt2d>& thePoints)
{
  std::vector<TopoDS_Vertex> aV;
  for (const gp_Pnt2d& aP : thePoints)
    aV.push_back(vertex(aP.X(), aP.Y()));
  BRep_Builder aB;
  TopoDS_Wire  aWire;
  aB.MakeWire(aWire);
  for (std::size_t i = 0; i < aV.size(); ++i)
    aB.Add(aWire, edge(aV[i], aV[(i + 1) % aV.size()]));
  return aWire;
}

std::vector<gp_Pnt2d> square(const double theA, const double theB, const bool theCounterClockwise)
{
  std::vector<gp_Pnt2d> aP = {gp_Pnt2d(theA, theA), gp_Pnt2d(theB, theA), gp_Pnt2d(theB, theB), gp_Pnt2d(theA, theB)};
  if (!theCounterClockwise)
    std::swap(aP[1], aP[3]);
  return aP;
}

TopoDS_Face planeFaceOf(const std::vector<TopoDS_Wire>& theWires)
{
  TopoDS_Face aFace = planeFace();
  for (const TopoDS_Wire& aW : theWires)
    BRep_Builder().Add(aFace, aW);
  return aFace;
}

std::vector<TopoDS_Shape> wiresOf(const TopoDS_Face& theFace)
{
  std::vector<TopoDS_Shape> aList;
  for (TopoDS_Iterator anIt(theFace); anIt.More(); anIt.Next())
    aList.push_back(anIt.Value());
  return aList;
}

// A face on a surface closed in U (and V when theTorus), over the period
// square [0, P]^2 (or [0, 2pi] x [0, 1] for a cylinder): the loop
// a, b, a reversed, b reversed, where a runs along V = 0 and b along U = P,
// each with the one parameter curve of its first use.
struct SeamFace
{
  TopoDS_Face face;
  TopoDS_Edge a, b;
  double      expectedArea;
};

SeamFace seamFace(const bool theTorus)
{
  SeamFace            aS;
  const double        aP = 2.0 * M_PI;
  const double        aH = theTorus ? aP : 1.0;
  Handle(Geom_Surface) aSurf;
  if (theTorus)
    aSurf = new Geom_ToroidalSurface(gp_Ax3(), 10.0, 3.0);
  else
    aSurf = new Geom_CylindricalSurface(gp_Ax3(), 2.0);
  BRep_Builder aB;
  aB.MakeFace(aS.face, aSurf, 1.0e-7);
  const TopoDS_Vertex aV0 = vertex(0, 0), aV1 = vertex(0, 1);
  aS.a = uvEdge(aS.face, gp_Pnt2d(0, 0), gp_Dir2d(1, 0), aP, aV0, aV0);
  aS.b = uvEdge(aS.face, gp_Pnt2d(aP, 0), gp_Dir2d(0, 1), aH, aV0, theTorus ? aV0 : aV1);
  TopoDS_Wire aW;
  aB.MakeWire(aW);
  if (theTorus)
  {
    aB.Add(aW, aS.a);
    aB.Add(aW, aS.b);
    aB.Add(aW, aS.a.Reversed());
    aB.Add(aW, aS.b.Reversed());
  }
  else
  {
    // The top circle is an edge of its own; b is the seam.
    const TopoDS_Edge aTop = uvEdge(aS.face, gp_Pnt2d(0, 1), gp_Dir2d(1, 0), aP, aV1, aV1);
    aB.Add(aW, aS.a);
    aB.Add(aW, aS.b);
    aB.Add(aW, aTop.Reversed());
    aB.Add(aW, aS.b.Reversed());
  }
  aB.Add(aS.face, aW);
  aS.expectedArea = aP * aH;
  return aS;
}

// A face of the cylinder of radius 2 bounded by circles, each given by its
// level v and the sense it runs in u (+1 or -1).
TopoDS_Face cylinderBand(const std::vector<std::pair<double, int>>& theCircles)
{
  Handle(Geom_Surface) aCyl = new Geom_CylindricalSurface(gp_Ax3(), 2.0);
  TopoDS_Face          aBand;
  BRep_Builder         aB;
  aB.MakeFace(aBand, aCyl, 1.0e-7);
  for (const auto& aCircle : theCircles)
  {
    const double        v  = aCircle.first;
    const TopoDS_Vertex aV = vertex(2, v);
    TopoDS_Wire         aW;
    aB.MakeWire(aW);
    aB.Add(aW, uvEdge(aBand, gp_Pnt2d(aCircle.second > 0 ? 0.0 : 2.0 * M_PI, v), gp_Dir2d(aCircle.second, 0),
                      2.0 * M_PI, aV, aV));
    aB.Add(aBand, aW);
  }
  return aBand;
}

TopoDS_Wire onlyWire(const TopoDS_Face& theFace)
{
  TopoDS_Iterator anIt(theFace);
  return TopoDS::Wire(anIt.Value());
}
} // namespace

TEST(ShapeFix_Face, WrongLoopsAreReversedAndTheOuterOneIsFoundByContainment)
{
  // Outer square [0, 10]^2 and hole [4, 6]^2; the hole comes first in the
  // face, and each is given in the wrong sense, alone or together.
  struct Case
  {
    bool outerCcw, holeCcw;
    int  nbReversed;
  };
  for (const Case& aCase : {Case{false, false, 1}, Case{true, true, 1}, Case{false, true, 2}, Case{true, false, 0}})
  {
    const TopoDS_Wire aHole  = polygonWire(square(4, 6, aCase.holeCcw));
    const TopoDS_Wire anOuter = polygonWire(square(0, 10, aCase.outerCcw));
    const TopoDS_Face aFace  = planeFaceOf({aHole, anOuter});
    const auto        aBefore = wiresOf(aFace);

    ShapeFix_Face aFix(aFace);
    EXPECT_EQ(aFix.FixOrientation(), aCase.nbReversed > 0);
    EXPECT_EQ(aFix.NbReversed(), aCase.nbReversed);
    EXPECT_FALSE(aFix.Status(ShapeExtend_FAIL));
    EXPECT_TRUE(aFix.Face().IsSame(aFace));
    EXPECT_EQ(aFix.Face().Orientation(), TopAbs_FORWARD);

    const auto aLoops = faceLoops(aFace);
    ASSERT_EQ(aLoops.areas.size(), 2u);
    // The order of the wires is kept: the hole first.
    EXPECT_NEAR(aLoops.areas[0], -4.0, 1e-9);
    EXPECT_NEAR(aLoops.areas[1], 100.0, 1e-9);
    if (aCase.nbReversed == 0)
    {
      const auto aAfter = wiresOf(aFace);
      ASSERT_EQ(aAfter.size(), aBefore.size());
      for (std::size_t i = 0; i < aAfter.size(); ++i)
        EXPECT_TRUE(aAfter[i].IsEqual(aBefore[i]));
    }
  }
}

TEST(ShapeFix_Face, LoopsThatCannotBeToldApartAreLeftWithAFailure)
{
  // Two disjoint squares (neither holds the other), two equal squares, and
  // a face of a cylinder bounded by one circle (round the closed direction,
  // without a second loop to bound a band with).
  const TopoDS_Face aDisjoint =
    planeFaceOf({polygonWire(square(0, 1, false)), polygonWire({gp_Pnt2d(3, 0), gp_Pnt2d(3, 1), gp_Pnt2d(4, 1), gp_Pnt2d(4, 0)})});
  const TopoDS_Face anEqual = planeFaceOf({polygonWire(square(0, 1, false)), polygonWire(square(0, 1, false))});

  const TopoDS_Face aBand = cylinderBand({{0.0, 1}});

  for (const TopoDS_Face& aFace : {aDisjoint, anEqual, aBand})
  {
    const auto    aBefore = wiresOf(aFace);
    ShapeFix_Face aFix(aFace);
    EXPECT_FALSE(aFix.FixOrientation());
    EXPECT_TRUE(aFix.Status(ShapeExtend_FAIL1));
    EXPECT_FALSE(aFix.Reason().empty());
    const auto aAfter = wiresOf(aFace);
    ASSERT_EQ(aAfter.size(), aBefore.size());
    for (std::size_t i = 0; i < aAfter.size(); ++i)
      EXPECT_TRUE(aAfter[i].IsEqual(aBefore[i]));
  }
}

TEST(ShapeFix_Face, SeamsGetTheirSecondCurveAndKeepItOnReversal)
{
  // A cylinder of radius 2 over [0, 2pi] x [0, 1] whose seam has one curve,
  // and a torus face over the whole period square whose two edges each have
  // one: before, both uses of an edge lie on the same curve and the loop
  // does not close in the parameter plane.
  for (const bool isTorus : {false, true})
  {
    SeamFace aS = seamFace(isTorus);
    double   aGap = 0.0, anArea = 0.0;
    ASSERT_TRUE(ShapeFix_Face::LoopArea(onlyWire(aS.face), aS.face, anArea, aGap));
    EXPECT_GT(aGap, 1.0);

    ShapeFix_Face aFix(aS.face);
    EXPECT_TRUE(aFix.Perform());
    EXPECT_TRUE(aFix.Status(ShapeExtend_DONE3));
    EXPECT_FALSE(aFix.Status(ShapeExtend_DONE1));
    EXPECT_TRUE(BRep_Tool::IsClosed(aS.b, aS.face));
    EXPECT_EQ(BRep_Tool::IsClosed(aS.a, aS.face), isTorus);
    EXPECT_NEAR(loopArea(onlyWire(aS.face), aS.face), aS.expectedArea, 1e-9);

    // The seam's second curve is the first moved by a whole period along U
    // (a torus: also its edge a along V).
    Standard_Real aF = 0.0, aL = 0.0;
    const gp_Pnt2d aP1 = BRep_Tool::CurveOnSurface(aS.b, aS.face, aF, aL)->Value(0.5);
    const gp_Pnt2d aP2 = BRep_Tool::CurveOnSurface(TopoDS::Edge(aS.b.Reversed()), aS.face, aF, aL)->Value(0.5);
    EXPECT_NEAR(std::abs(aP1.X() - aP2.X()), 2.0 * M_PI, 1e-12);
    EXPECT_NEAR(aP1.Y(), aP2.Y(), 1e-12);

    // Reversing the wire on the face gives exactly the opposite area: each
    // use stays on its side of the period.
    Handle(ShapeExtend_WireData) aData = new ShapeExtend_WireData(onlyWire(aS.face));
    aData->Reverse(aS.face);
    EXPECT_NEAR(loopArea(aData->Wire(), aS.face), -aS.expectedArea, 1e-9);
  }
}

TEST(ShapeFix_Face, ASeamWhoseTwoCurvesCoincideGetsItsSecondOne)
{
  // The torus face whose edges were each given the same curve twice.
  SeamFace     aS = seamFace(true);
  BRep_Builder aB;
  for (const TopoDS_Edge& anEdge : {aS.a, aS.b})
  {
    Standard_Real              aF = 0.0, aL = 0.0;
    const Handle(Geom2d_Curve) aPC = BRep_Tool::CurveOnSurface(anEdge, aS.face, aF, aL);
    aB.UpdateEdge(anEdge, aPC, Handle(Geom2d_Curve)::DownCast(aPC->Copy()), aS.face, 1.0e-7);
  }
  EXPECT_NEAR(loopArea(onlyWire(aS.face), aS.face), 0.0, 1e-9);
  EXPECT_TRUE(ShapeFix_Face(aS.face).FixSeams());
  EXPECT_NEAR(loopArea(onlyWire(aS.face), aS.face), aS.expectedArea, 1e-9);
}

TEST(ShapeFix_Face, ASeamWhoseOneCurveLiesOnTheReversedUsesSideIsMovedForItsForwardUse)
{
  // The cylinder face whose seam b carries its one curve at u = 0, where
  // its reversed use runs: the forward use (from the end of a at u = 2pi)
  // gets the curve moved by the period, the reversed use keeps it.
  SeamFace aS = seamFace(false);
  BRep_Builder().UpdateEdge(aS.b, new Geom2d_Line(gp_Pnt2d(0, 0), gp_Dir2d(0, 1)), aS.face, 1.0e-7);
  EXPECT_TRUE(ShapeFix_Face(aS.face).FixSeams());
  EXPECT_NEAR(loopArea(onlyWire(aS.face), aS.face), aS.expectedArea, 1e-9);
  Standard_Real aF = 0.0, aL = 0.0;
  EXPECT_NEAR(BRep_Tool::CurveOnSurface(aS.b, aS.face, aF, aL)->Value(0.5).X(), 2.0 * M_PI, 1e-12);
  EXPECT_NEAR(BRep_Tool::CurveOnSurface(TopoDS::Edge(aS.b.Reversed()), aS.face, aF, aL)->Value(0.5).X(), 0.0, 1e-12);
}

TEST(ShapeFix_Face, AClockwiseSeamLoopIsReversedWithItsSeams)
{
  // The cylinder loop run the other way round (its seam made first): the
  // fixer reverses it and the area comes back to 2pi x 1.
  SeamFace aS = seamFace(false);
  ShapeFix_Face(aS.face).FixSeams();
  const TopoDS_Wire            aW = onlyWire(aS.face);
  Handle(ShapeExtend_WireData) aData = new ShapeExtend_WireData(aW);
  aData->Reverse(aS.face);
  BRep_Builder aB;
  aB.Remove(aS.face, aW);
  aB.Add(aS.face, aData->Wire());
  EXPECT_NEAR(loopArea(onlyWire(aS.face), aS.face), -aS.expectedArea, 1e-9);

  ShapeFix_Face aFix(aS.face);
  EXPECT_TRUE(aFix.FixOrientation());
  EXPECT_EQ(aFix.NbReversed(), 1);
  EXPECT_NEAR(loopArea(onlyWire(aS.face), aS.face), aS.expectedArea, 1e-9);
}

TEST(ShapeFix_Face, InShellModeTheFaceTurnsWithItsLoopsOrNotAtAll)
{
  // A square face whose loop runs clockwise: the wire is reversed and the
  // face itself turned, so that each edge keeps its orientation as seen
  // from the face's user.  With a hole running the outer loop's way
  // (clockwise too) nothing changes.
  const TopoDS_Face aFace = planeFaceOf({polygonWire(square(0, 10, false))});
  std::vector<TopAbs_Orientation> aSeen;
  for (TopExp_Explorer anE(aFace, TopAbs_EDGE); anE.More(); anE.Next())
    aSeen.push_back(anE.Current().Orientation());

  ShapeFix_Face aFix(aFace);
  aFix.ShellMode() = Standard_True;
  EXPECT_TRUE(aFix.FixOrientation());
  EXPECT_TRUE(aFix.Status(ShapeExtend_DONE2));
  EXPECT_EQ(aFix.Face().Orientation(), TopAbs_REVERSED);
  EXPECT_NEAR(loopArea(onlyWire(aFace), aFace), 100.0, 1e-9);
  std::vector<TopAbs_Orientation> aSeenAfter;
  for (TopExp_Explorer anE(aFix.Face(), TopAbs_EDGE); anE.More(); anE.Next())
    aSeenAfter.push_back(anE.Current().Orientation());
  // The edges are walked the other way round: the same orientations, in
  // reverse order.
  ASSERT_EQ(aSeenAfter.size(), aSeen.size());
  EXPECT_TRUE(std::equal(aSeen.begin(), aSeen.end(), aSeenAfter.rbegin()));

  const TopoDS_Face aMixed = planeFaceOf({polygonWire(square(0, 10, false)), polygonWire(square(4, 6, false))});
  ShapeFix_Face     aFix2(aMixed);
  aFix2.ShellMode() = Standard_True;
  EXPECT_FALSE(aFix2.FixOrientation());
  EXPECT_TRUE(aFix2.Status(ShapeExtend_FAIL1));
  EXPECT_EQ(aFix2.Face().Orientation(), TopAbs_FORWARD);
}

TEST(ShapeFix_Face, ABandRoundTheClosedDirectionTakesItsSenseFromTheSurface)
{
  // The band between v = 0 and v = 1 round the cylinder, the lower circle
  // first: it is to run towards +u, the upper towards -u, whatever the
  // senses given.  In the shell mode the face turns when both loops are
  // wrong, and nothing changes when only one is.
  struct Case
  {
    int  lower, upper;
    bool shell;
    int  nbReversed;
    bool turned, failed;
  };
  const Case aCases[] = {{1, -1, false, 0, false, false},  {-1, 1, false, 2, false, false},
                         {-1, -1, false, 1, false, false}, {1, 1, false, 1, false, false},
                         {-1, 1, true, 2, true, false},    {1, 1, true, 0, false, true}};
  for (const Case& aCase : aCases)
  {
    const TopoDS_Face aFace = cylinderBand({{0.0, aCase.lower}, {1.0, aCase.upper}});
    ShapeFix_Face     aFix(aFace);
    aFix.ShellMode() = aCase.shell;
    EXPECT_EQ(aFix.FixOrientation(), aCase.nbReversed > 0) << aCase.lower << " " << aCase.upper;
    EXPECT_EQ(aFix.NbReversed(), aCase.nbReversed) << aCase.lower << " " << aCase.upper;
    EXPECT_EQ(aFix.Status(ShapeExtend_DONE2), aCase.turned);
    EXPECT_EQ(aFix.Status(ShapeExtend_FAIL1), aCase.failed) << aFix.Reason();
    EXPECT_EQ(aFix.Reason().find("band") != std::string::npos, aCase.failed) << aFix.Reason();
    const std::vector<TopoDS_Shape> aWires = wiresOf(aFace);
    ASSERT_EQ(aWires.size(), 2u);
    if (aCase.failed)
      continue;
    // The order of the wires is kept: the lower circle first.
    EXPECT_NEAR(MendoraLoopMeasures::travelInU(TopoDS::Wire(aWires[0]), aFace).u, 2.0 * M_PI, 1e-12);
    EXPECT_NEAR(MendoraLoopMeasures::travelInU(TopoDS::Wire(aWires[1]), aFace).u, -2.0 * M_PI, 1e-12);
  }
}

namespace
{
// An edge on the sphere of radius theR about the origin: its 3D curve
// theCurve over [theF, theL], its one parameter curve the line through
// theAt along theDir over the same range.
TopoDS_Edge sphereEdge(const TopoDS_Face& theFace, const Handle(Geom_Curve)& theCurve, const Standard_Real theF,
                       const Standard_Real theL, const TopoDS_Vertex& theV1, const TopoDS_Vertex& theV2,
                       const gp_Pnt2d& theAt, const gp_Dir2d& theDir)
{
  BRep_Builder aB;
  TopoDS_Edge  anEdge;
  aB.MakeEdge(anEdge, theCurve, 1.0e-7);
  aB.Add(anEdge, theV1.Oriented(TopAbs_FORWARD));
  aB.Add(anEdge, theV2.Oriented(TopAbs_REVERSED));
  aB.Range(anEdge, theF, theL);
  aB.UpdateEdge(anEdge, new Geom2d_Line(theAt, theDir), theFace, 1.0e-7);
  aB.Range(anEdge, theFace, theF, theL);
  return anEdge;
}
} // namespace

TEST(ShapeFix_Face, ASeamUpToAPoleGetsItsSecondCurve)
{
  // The upper half of the sphere of radius 2 (u the longitude, v the
  // latitude up to the pole at pi/2), bounded by the equator and by the
  // meridian u = 0 run up to the pole and back, without an edge at the
  // pole: the gap the seam's two uses leave along the pole's side closes
  // there, whatever its length.  In the plain case the equator runs once
  // round from u = 0 and the seam's one curve lies at u = 0; in the other
  // the equator comes in three pieces from u = 1, the seam's curve at
  // 2pi and the piece after the seam drawn a period on, at [2pi, 2pi + 0.5]:
  // no move of the seam's uses alone brings the ends nearer, the walk
  // across the pole moves that piece back to [0, 0.5] with the seam's use.
  const double R = 2.0;
  for (const bool isPieces : {false, true})
  {
    SCOPED_TRACE(isPieces ? "equator in pieces" : "equator whole");
    TopoDS_Face aFace;
    BRep_Builder aB;
    aB.MakeFace(aFace, new Geom_SphericalSurface(gp_Ax3(), R), 1.0e-7);
    const Handle(Geom_Curve) anEquator = new Geom_Circle(gp_Ax2(), R);
    const Handle(Geom_Curve) aMeridian = new Geom_Circle(gp_Ax2(gp_Pnt(), gp_Dir(0, -1, 0), gp_Dir(1, 0, 0)), R);
    const auto               onEquator = [&](const double u) {
      TopoDS_Vertex aV;
      aB.MakeVertex(aV, gp_Pnt(R * std::cos(u), R * std::sin(u), 0.0), 1.0e-7);
      return aV;
    };
    const TopoDS_Vertex aV0 = onEquator(0.0), aPole = [&]() {
      TopoDS_Vertex aV;
      aB.MakeVertex(aV, gp_Pnt(0, 0, R), 1.0e-7);
      return aV;
    }();
    const double aSeamU = isPieces ? 2.0 * M_PI : 0.0;
    const TopoDS_Edge aSeam =
      sphereEdge(aFace, aMeridian, 0.0, M_PI / 2, aV0, aPole, gp_Pnt2d(aSeamU, 0.0), gp_Dir2d(0, 1));
    std::vector<TopoDS_Edge> aUses;
    TopoDS_Edge              aPiece; // the piece drawn a period on
    if (!isPieces)
      aUses = {sphereEdge(aFace, anEquator, 0.0, 2.0 * M_PI, aV0, aV0, gp_Pnt2d(0, 0), gp_Dir2d(1, 0)), aSeam,
               TopoDS::Edge(aSeam.Reversed())};
    else
    {
      const TopoDS_Vertex aV1 = onEquator(1.0), aV05 = onEquator(0.5);
      aPiece = sphereEdge(aFace, anEquator, 0.0, 0.5, aV0, aV05, gp_Pnt2d(2.0 * M_PI, 0), gp_Dir2d(1, 0));
      aUses = {sphereEdge(aFace, anEquator, 1.0, 2.0 * M_PI, aV1, aV0, gp_Pnt2d(0, 0), gp_Dir2d(1, 0)), aSeam,
               TopoDS::Edge(aSeam.Reversed()), aPiece,
               sphereEdge(aFace, anEquator, 0.5, 1.0, aV05, aV1, gp_Pnt2d(0, 0), gp_Dir2d(1, 0))};
    }
    TopoDS_Wire aWire;
    aB.MakeWire(aWire);
    for (const TopoDS_Edge& anEdge : aUses)
      aB.Add(aWire, anEdge);
    aB.Add(aFace, aWire);

    EXPECT_TRUE(ShapeFix_Face(aFace).FixSeams());
    ASSERT_TRUE(BRep_Tool::IsClosed(aSeam, aFace));
    // The use up to the pole continues the equator's end at u = 2pi, the
    // use down from it leads into the equator's start at u = 0.
    Standard_Real aF = 0.0, aL = 0.0;
    const gp_Pnt2d anUp = BRep_Tool::CurveOnSurface(aSeam, aFace, aF, aL)->Value(0.5);
    const gp_Pnt2d aDown = BRep_Tool::CurveOnSurface(TopoDS::Edge(aSeam.Reversed()), aFace, aF, aL)->Value(0.5);
    EXPECT_NEAR(anUp.X(), 2.0 * M_PI, 1e-12);
    EXPECT_NEAR(aDown.X(), 0.0, 1e-12);
    EXPECT_NEAR(anUp.Y(), 0.5, 1e-12);
    if (isPieces)
    {
      const Handle(Geom2d_Curve) aPC = BRep_Tool::CurveOnSurface(aPiece, aFace, aF, aL);
      EXPECT_NEAR(aPC->Value(aF).X(), 0.0, 1e-12);
      EXPECT_NEAR(aPC->Value(aL).X(), 0.5, 1e-12);
    }
  }
}

// Half a cylinder of radius 2, u in [2 pi, 3 pi] and v in [0, 5], with a
// hole whose curves were made each in its own period: the rectangle u in
// [1, 1.5], v in [2, 3], a whole period short of the outer loop that holds
// it.  The face fixer moves the hole by the period into the outer loop and
// keeps both loops' senses: the outer loop's area 5 pi, the hole's -0.5,
// each of the hole's curves now within [2 pi + 1, 2 pi + 1.5].
TEST(ShapeFix_Face, AHoleAPeriodFromTheOuterLoopIsMovedIntoIt)
{
  const Handle(Geom_Surface) aCyl = new Geom_CylindricalSurface(gp_Ax3(), 2.0);
  TopoDS_Face                aFace;
  BRep_Builder               aB;
  aB.MakeFace(aFace, aCyl, 1.0e-7);
  const double p = 2.0 * M_PI;
  // The corners of a rectangle of the parameter plane, in the order run.
  const auto aLoop = [&](const std::vector<gp_Pnt2d>& theCorners) {
    std::vector<TopoDS_Vertex> aV;
    for (const gp_Pnt2d& aC : theCorners)
    {
      TopoDS_Vertex aVertex;
      aB.MakeVertex(aVertex, aCyl->Value(aC.X(), aC.Y()), 1.0e-7);
      aV.push_back(aVertex);
    }
    TopoDS_Wire aW;
    aB.MakeWire(aW);
    for (std::size_t i = 0; i < theCorners.size(); ++i)
    {
      const gp_Pnt2d& aFrom = theCorners[i];
      const gp_Pnt2d& aTo   = theCorners[(i + 1) % theCorners.size()];
      aB.Add(aW, uvEdge(aFace, aFrom, gp_Dir2d(gp_Vec2d(aFrom, aTo)), aFrom.Distance(aTo), aV[i],
                        aV[(i + 1) % aV.size()]));
    }
    return aW;
  };
  aB.Add(aFace, aLoop({gp_Pnt2d(p, 0), gp_Pnt2d(p + M_PI, 0), gp_Pnt2d(p + M_PI, 5), gp_Pnt2d(p, 5)}));
  aB.Add(aFace, aLoop({gp_Pnt2d(1, 2), gp_Pnt2d(1, 3), gp_Pnt2d(1.5, 3), gp_Pnt2d(1.5, 2)}));

  ShapeFix_Face aFix(aFace);
  aFix.Perform();
  EXPECT_FALSE(aFix.Status(ShapeExtend_FAIL)) << aFix.Reason();
  const auto aLoops = faceLoops(aFix.Face());
  ASSERT_EQ(aLoops.areas.size(), 2u);
  EXPECT_NEAR(aLoops.areas[0], 5.0 * M_PI, 1e-9);
  EXPECT_NEAR(aLoops.areas[1], -0.5, 1e-9);
  const std::vector<TopoDS_Shape> aWires = wiresOf(aFix.Face());
  ASSERT_EQ(aWires.size(), 2u);
  int aNbHoleEdges = 0;
  for (TopExp_Explorer anE(aWires[1], TopAbs_EDGE); anE.More(); anE.Next(), ++aNbHoleEdges)
  {
    Standard_Real              aF = 0.0, aL = 0.0;
    const Handle(Geom2d_Curve) aPC = BRep_Tool::CurveOnSurface(TopoDS::Edge(anE.Current()), aFix.Face(), aF, aL);
    for (const Standard_Real t : {aF, aL})
    {
      EXPECT_GE(aPC->Value(t).X(), p + 1.0 - 1e-9);
      EXPECT_LE(aPC->Value(t).X(), p + 1.5 + 1e-9);
    }
  }
  EXPECT_EQ(aNbHoleEdges, 4);
}
