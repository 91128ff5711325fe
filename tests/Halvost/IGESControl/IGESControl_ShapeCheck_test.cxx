// The shape check on shapes whose figures follow from their construction
// (areas of polygons, of a circle, of the natural faces of a cylinder and a
// sphere; an edge lifted a known height off its plane; a parameter curve
// running at another speed), then on every IGES file of the data folders,
// read and translated as a user does.  With QVR_SHAPE_CHECK_FILES set (paths
// separated by ':'), the file test measures those files instead and only
// prints their figures; with QVR_SHAPE_CHECK_FACES set too, it lists the
// faces whose loops are judged wrong or not judged.
#include "IGESControl_ShapeCheck.hxx"
#include "IGESControl_TestTools.hxx"

#include <BRepLib_MakeEdge.hxx>
#include <BRepLib_MakeFace.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <BRep_TEdge.hxx>
#include <BRep_Tool.hxx>
#include <Geom2d_BezierCurve.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Line.hxx>
#include <Geom_Circle.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Geom_SphericalSurface.hxx>
#include <IGESControl_Controller.hxx>
#include <IGESControl_Reader.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>
#include <gp_Ax2d.hxx>
#include <gp_Ax3.hxx>
#include <gp_Pln.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <string>
#include <vector>

namespace
{
using IGESControlTest::dataFiles;
using IGESControlTest::namedFiles;
using IGESControlShapeCheck::Figures;
using IGESControlShapeCheck::Loop;
namespace Check = IGESControlShapeCheck;

constexpr double THE_PI  = 3.14159265358979323846;
constexpr double THE_TOL = 1.0e-7;

// ---- shapes of known figures

// A face on the plane z = 0 (u = x, v = y) bounded by theLoops, each a
// polygon run in the order given, every edge with its parameter curve.
// With theOwnClosingVertex the last edge of the first loop ends on a vertex
// of its own at the loop's first point.
TopoDS_Face polygonFace(const std::vector<std::vector<gp_Pnt2d>>& theLoops, const bool theOwnClosingVertex = false)
{
  BRep_Builder aB;
  TopoDS_Face  aFace;
  aB.MakeFace(aFace, new Geom_Plane(gp_Pln()), THE_TOL);
  for (std::size_t l = 0; l < theLoops.size(); ++l)
  {
    const std::vector<gp_Pnt2d>& aPts = theLoops[l];
    std::vector<TopoDS_Vertex>   aVs(aPts.size() + 1);
    for (std::size_t i = 0; i < aPts.size(); ++i)
      aB.MakeVertex(aVs[i], gp_Pnt(aPts[i].X(), aPts[i].Y(), 0.0), THE_TOL);
    if (l == 0 && theOwnClosingVertex)
      aB.MakeVertex(aVs.back(), gp_Pnt(aPts[0].X(), aPts[0].Y(), 0.0), THE_TOL);
    else
      aVs.back() = aVs[0];
    TopoDS_Wire aW;
    aB.MakeWire(aW);
    for (std::size_t i = 0; i < aPts.size(); ++i)
    {
      const gp_Pnt2d& a = aPts[i];
      const gp_Pnt2d& b = aPts[(i + 1) % aPts.size()];
      const gp_Dir2d  aD(b.X() - a.X(), b.Y() - a.Y());
      const TopoDS_Edge anE = BRepLib_MakeEdge(new Geom_Line(gp_Pnt(a.X(), a.Y(), 0.0), gp_Dir(aD.X(), aD.Y(), 0.0)),
                                               aVs[i], aVs[i + 1], 0.0, a.Distance(b));
      aB.UpdateEdge(anE, new Geom2d_Line(a, aD), aFace, THE_TOL);
      aB.Add(aW, anE);
    }
    aB.Add(aFace, aW);
  }
  return aFace;
}

std::vector<gp_Pnt2d> square(const double theX, const double theY, const double theSide, const bool theCcw)
{
  std::vector<gp_Pnt2d> aPts = {gp_Pnt2d(theX, theY), gp_Pnt2d(theX + theSide, theY),
                                gp_Pnt2d(theX + theSide, theY + theSide), gp_Pnt2d(theX, theY + theSide)};
  if (!theCcw)
    std::reverse(aPts.begin() + 1, aPts.end());
  return aPts;
}

// The first edge of theFace's first wire.
TopoDS_Edge firstEdge(const TopoDS_Face& theFace)
{
  TopoDS_Iterator aW(theFace);
  return TopoDS::Edge(TopoDS_Iterator(aW.Value()).Value());
}

std::vector<double> areas(const TopoDS_Face& theFace)
{
  std::vector<double> anAreas;
  for (const Loop& aLoop : Check::MeasureLoops(theFace))
    anAreas.push_back(aLoop.area);
  return anAreas;
}
} // namespace

// Loops of polygons and a circle: the areas are those of the figures, signed
// by the way each loop runs; the outer loop is judged on its sign, holes on
// theirs and on lying inside it.  Parameter curves that do not meet at a
// joint leave a gap that the vertex's tolerance must cover.
TEST(IGESControl_ShapeCheck, LoopAreasAndOrientationOfPlanarFaces)
{
  struct Case
  {
    const char*                        name;
    std::vector<std::vector<gp_Pnt2d>> loops;
    std::vector<double>                areas;
    int                                negative, outerWay, outside;
  };
  // A U of area 6 x 6 - 2 x 4 = 28, each side cut in five, enough sides for
  // a hole to be told inside an arm or in the notch between them only by
  // the sides at its own height.
  std::vector<gp_Pnt2d> aU;
  {
    const gp_Pnt2d aCorners[] = {gp_Pnt2d(0, 0), gp_Pnt2d(6, 0), gp_Pnt2d(6, 6), gp_Pnt2d(4, 6),
                                 gp_Pnt2d(4, 2), gp_Pnt2d(2, 2), gp_Pnt2d(2, 6), gp_Pnt2d(0, 6)};
    for (std::size_t i = 0; i < 8; ++i)
      for (int k = 0; k < 5; ++k)
      {
        const gp_Pnt2d& a = aCorners[i];
        const gp_Pnt2d& b = aCorners[(i + 1) % 8];
        aU.emplace_back(a.X() + 0.2 * k * (b.X() - a.X()), a.Y() + 0.2 * k * (b.Y() - a.Y()));
      }
  }
  const std::vector<Case> aCases = {
    {"U with a hole in an arm", {aU, square(0.5, 3, 1, false)}, {28.0, -1.0}, 0, 0, 0},
    {"U with a hole in its notch", {aU, square(2.5, 3, 1, false)}, {28.0, -1.0}, 0, 0, 1},
    {"U with a hole above it", {aU, square(4.5, 6.5, 1, false)}, {28.0, -1.0}, 0, 0, 1},
    {"unit square, counter-clockwise", {square(0, 0, 1, true)}, {1.0}, 0, 0, 0},
    {"unit square, clockwise", {square(0, 0, 1, false)}, {-1.0}, 1, 0, 0},
    {"square with a clockwise hole", {square(0, 0, 4, true), square(1, 1, 1, false)}, {16.0, -1.0}, 0, 0, 0},
    {"hole first, then the outer loop", {square(1, 1, 1, false), square(0, 0, 4, true)}, {-1.0, 16.0}, 0, 0, 0},
    {"hole running the outer loop's way", {square(0, 0, 4, true), square(1, 1, 1, true)}, {16.0, 1.0}, 0, 1, 0},
    {"hole outside the outer loop", {square(0, 0, 4, true), square(5, 5, 1, false)}, {16.0, -1.0}, 0, 0, 1},
    {"triangle, clockwise", {{gp_Pnt2d(0, 0), gp_Pnt2d(0, 3), gp_Pnt2d(2, 0)}}, {-3.0}, 1, 0, 0},
  };
  for (const Case& aCase : aCases)
  {
    const TopoDS_Face         face    = polygonFace(aCase.loops);
    const std::vector<double> anAreas = areas(face);
    EXPECT_EQ(anAreas.size(), aCase.areas.size()) << aCase.name;
    for (std::size_t i = 0; i < aCase.areas.size() && i < anAreas.size(); ++i)
      EXPECT_NEAR(anAreas[i], aCase.areas[i], 1e-12) << aCase.name << ", loop " << i;
    const Figures aFig = Check::Measure(face);
    EXPECT_EQ(aFig.facesNegative, aCase.negative) << aCase.name;
    EXPECT_EQ(aFig.holesOuterWay, aCase.outerWay) << aCase.name;
    EXPECT_EQ(aFig.holesOutside, aCase.outside) << aCase.name;
    EXPECT_EQ(aFig.Failing(), aCase.negative + aCase.outerWay + aCase.outside > 0 ? Check::LoopOrientation : 0u)
      << aCase.name << ": " << aFig.Line();
    // Taken reversed, the face gives the same figures: it is judged forward.
    EXPECT_EQ(Check::Measure(face.Reversed()).Failing(), aFig.Failing()) << aCase.name;
  }

  // A circular hole of radius 1 in the square [-2, 2]^2, run clockwise.
  TopoDS_Face         aFace = polygonFace({square(-2, -2, 4, true)});
  BRep_Builder        aB;
  const TopoDS_Edge   aCircle = BRepLib_MakeEdge(new Geom_Circle(gp_Ax2(), 1.0));
  aB.UpdateEdge(aCircle, new Geom2d_Circle(gp_Ax2d(), 1.0), aFace, THE_TOL);
  TopoDS_Wire aW;
  aB.MakeWire(aW);
  aB.Add(aW, aCircle.Reversed());
  aB.Add(aFace, aW);
  const std::vector<double> anAreas = areas(aFace);
  ASSERT_EQ(anAreas.size(), 2u);
  EXPECT_NEAR(anAreas[0], 16.0, 1e-12);
  EXPECT_NEAR(anAreas[1], -THE_PI, 1e-10);
  EXPECT_EQ(Check::Measure(aFace).Failing(), 0u) << Check::Measure(aFace).Line();

  // The unit square's first parameter curve moved up by 0.05, within the
  // edge's tolerance 0.1: a chain with gaps on a surface that does not close
  // up is judged, its area that of the square above the moved side.
  const TopoDS_Face aGaps = polygonFace({square(0, 0, 1, true)});
  aB.UpdateEdge(firstEdge(aGaps), new Geom2d_Line(gp_Pnt2d(0, 0.05), gp_Dir2d(1, 0)), aGaps, 0.1);
  ASSERT_EQ(areas(aGaps).size(), 1u);
  EXPECT_NEAR(areas(aGaps)[0], 0.95, 1e-12);
  const Figures aGapFig = Check::Measure(aGaps);
  EXPECT_EQ(aGapFig.facesOpenLoops, 0) << aGapFig.Line();
  EXPECT_EQ(aGapFig.facesNegative, 0) << aGapFig.Line();
  // Its two joints leave the vertices, whose tolerance is 1e-7, by 0.05 on
  // the plane: parameter gaps; vertices of tolerance 0.06 cover them in
  // space, but the loop stays open by 0.05 in the parameter space.
  EXPECT_EQ(aGapFig.jointsInParameterSpace, 4) << aGapFig.Line();
  EXPECT_EQ(aGapFig.parameterGaps, 2) << aGapFig.Line();
  EXPECT_NEAR(aGapFig.worstGap, 0.05, 1e-12) << aGapFig.Line();
  EXPECT_TRUE(aGapFig.Failing() & Check::ParameterGaps) << aGapFig.Line();
  for (TopExp_Explorer aV(aGaps, TopAbs_VERTEX); aV.More(); aV.Next())
    aB.UpdateVertex(TopoDS::Vertex(aV.Current()), 0.06);
  const Figures aCovered = Check::Measure(aGaps);
  EXPECT_EQ(aCovered.parameterGaps, 2) << aCovered.Line();
  EXPECT_EQ(aCovered.openJointsUV, 2) << aCovered.Line();
  EXPECT_NEAR(aCovered.worstGapUV, 0.05, 1e-12) << aCovered.Line();
  EXPECT_NEAR(aCovered.worstGapTolerance, 0.06, 1e-12) << aCovered.Line();
}

// Faces the kernel makes on closed surfaces: a cylinder's over a full turn
// (a seam used twice) has the area 2 pi h of its parameter rectangle, a
// sphere's (two degenerated edges at the poles) 2 pi x pi; a band bounded
// by two circles and no seam goes round twice, once each way: it is
// bounded, its area from the line integrals along the circles 2 pi x 3.
// A seam left with one parameter curve and a use without one are faults.
// A joint whose parameter curves jump by a period, or meet at a pole where
// the surface shrinks to the vertex, leaves no parameter gap.
TEST(IGESControl_ShapeCheck, FacesOnClosedSurfaces)
{
  const Handle(Geom_CylindricalSurface) aCyl = new Geom_CylindricalSurface(gp_Ax3(), 2.0);
  const TopoDS_Face                     aCylFace = BRepLib_MakeFace(aCyl, 0.0, 2 * THE_PI, 0.0, 3.0, THE_TOL);
  ASSERT_EQ(areas(aCylFace).size(), 1u);
  EXPECT_NEAR(areas(aCylFace)[0], 6 * THE_PI, 1e-10);
  Figures aFig = Check::Measure(aCylFace);
  EXPECT_EQ(aFig.seamUses, 1) << aFig.Line();
  EXPECT_EQ(aFig.facesOpenLoops, 0) << aFig.Line();
  EXPECT_EQ(aFig.Failing(), 0u) << aFig.Line();
  EXPECT_LT(aFig.maxTrueDistance, 1e-12) << aFig.Line();

  const TopoDS_Face aSphere =
    BRepLib_MakeFace(new Geom_SphericalSurface(gp_Ax3(), 5.0), 0.0, 2 * THE_PI, -THE_PI / 2, THE_PI / 2, THE_TOL);
  ASSERT_EQ(areas(aSphere).size(), 1u);
  EXPECT_NEAR(areas(aSphere)[0], 2 * THE_PI * THE_PI, 1e-10);
  aFig = Check::Measure(aSphere);
  EXPECT_EQ(aFig.degenerated, 2) << aFig.Line();
  EXPECT_EQ(aFig.Failing(), 0u) << aFig.Line();

  // The band: the circles v = 0 and v = 3, the upper one run backwards.
  BRep_Builder aB;
  TopoDS_Face  aBand;
  aB.MakeFace(aBand, aCyl, THE_TOL);
  for (const double aV : {0.0, 3.0})
  {
    const TopoDS_Edge anE = BRepLib_MakeEdge(new Geom_Circle(gp_Ax2(gp_Pnt(0, 0, aV), gp::DZ()), 2.0));
    aB.UpdateEdge(anE, new Geom2d_Line(gp_Pnt2d(0, aV), gp_Dir2d(1, 0)), aBand, THE_TOL);
    TopoDS_Wire aW;
    aB.MakeWire(aW);
    aB.Add(aW, aV == 0.0 ? TopoDS_Shape(anE) : anE.Reversed());
    aB.Add(aBand, aW);
  }
  aFig = Check::Measure(aBand);
  EXPECT_EQ(aFig.facesOpenLoops, 0) << aFig.Line();
  EXPECT_EQ(aFig.facesUnbounded, 0) << aFig.Line();
  {
    const std::vector<Loop> aLoops = Check::MeasureLoops(aBand);
    ASSERT_EQ(aLoops.size(), 2u);
    EXPECT_EQ(aLoops[0].turnU + aLoops[1].turnU, 0);
    EXPECT_EQ(std::abs(aLoops[0].turnU), 1);
    EXPECT_NEAR(aLoops[0].roundArea + aLoops[1].roundArea, 6 * THE_PI, 1e-9);
  }
  // Each circle's joint jumps by the period, which is no gap.
  EXPECT_EQ(aFig.jointsInParameterSpace, 2) << aFig.Line();
  EXPECT_EQ(aFig.Failing(), 0u) << aFig.Line();

  // The seam of a copy of the cylinder's face left with one curve.
  const TopoDS_Face aOneCurve = BRepLib_MakeFace(aCyl, 0.0, 2 * THE_PI, 0.0, 3.0, THE_TOL);
  TopoDS_Edge       aSeam, aCircle;
  for (TopExp_Explorer anE(aOneCurve, TopAbs_EDGE); anE.More(); anE.Next())
    (BRepTools::IsReallyClosed(TopoDS::Edge(anE.Current()), aOneCurve) ? aSeam : aCircle) =
      TopoDS::Edge(anE.Current());
  ASSERT_FALSE(aSeam.IsNull());
  aB.UpdateEdge(aSeam, new Geom2d_Line(gp_Pnt2d(0, 0), gp_Dir2d(0, 1)), aOneCurve, THE_TOL);
  aFig = Check::Measure(aOneCurve);
  EXPECT_EQ(aFig.seamUses, 1) << aFig.Line();
  EXPECT_EQ(aFig.seamsOnePCurve, 1) << aFig.Line();
  EXPECT_TRUE(aFig.Failing() & Check::Seams) << aFig.Line();

  // A circle of another copy without its parameter curve.
  const TopoDS_Face aNoCurve = BRepLib_MakeFace(aCyl, 0.0, 2 * THE_PI, 0.0, 3.0, THE_TOL);
  for (TopExp_Explorer anE(aNoCurve, TopAbs_EDGE); anE.More(); anE.Next())
    if (!BRepTools::IsReallyClosed(TopoDS::Edge(anE.Current()), aNoCurve))
    {
      aB.UpdateEdge(TopoDS::Edge(anE.Current()), Handle(Geom2d_Curve)(), aNoCurve, THE_TOL);
      break;
    }
  aFig = Check::Measure(aNoCurve);
  EXPECT_EQ(aFig.usesWithoutPCurve, 1) << aFig.Line();
  EXPECT_EQ(aFig.facesNoArea, 1) << aFig.Line();
  EXPECT_EQ(aFig.Failing(), unsigned(Check::ParameterCurves)) << aFig.Line();
}

// The edge y = 0 of the unit square: its parameter curve replaced by
// (t^2, 0) (the same line at another speed) is t (1 - t) off at t, 0.25 at
// most, 49 x 50 / 99^2 on the 100 samples, while the 3D curve lies on the
// plane; lifted to z = 0.01 the 3D curve is 0.01 off the plane everywhere.
// Tolerances are then judged against those distances, and against each
// other.
TEST(IGESControl_ShapeCheck, SameParameterTrueDistanceAndTolerances)
{
  BRep_Builder aB;
  {
    const TopoDS_Face face = polygonFace({square(0, 0, 1, true)});
    const TopoDS_Edge anE  = firstEdge(face);
    TColgp_Array1OfPnt2d aPoles(1, 3);
    aPoles(1) = aPoles(2) = gp_Pnt2d(0, 0);
    aPoles(3)             = gp_Pnt2d(1, 0);
    aB.UpdateEdge(anE, new Geom2d_BezierCurve(aPoles), face, THE_TOL);
    EXPECT_NEAR(Check::Deviation(anE, face), 49.0 * 50.0 / (99.0 * 99.0), 1e-12);
    Figures aFig = Check::Measure(face);
    EXPECT_EQ(aFig.usesBeyond, 1) << aFig.Line();
    EXPECT_EQ(aFig.edgesOverTolerant, 0) << aFig.Line();
    EXPECT_LT(aFig.maxTrueDistance, 1e-12) << aFig.Line();
    EXPECT_EQ(aFig.Failing(), unsigned(Check::SameParameter)) << aFig.Line();

    // Covered by a tolerance of 0.3: far above the true distance 0, and
    // above the tolerances of the edge's two vertices.
    aB.UpdateEdge(anE, 0.3);
    aFig = Check::Measure(face);
    EXPECT_EQ(aFig.usesBeyond, 0) << aFig.Line();
    EXPECT_EQ(aFig.edgesOverTolerant, 1) << aFig.Line();
    EXPECT_EQ(aFig.worstTolerance, 0.3) << aFig.Line();
    EXPECT_EQ(aFig.verticesBelowEdge, 2) << aFig.Line();
    EXPECT_EQ(aFig.Failing(), unsigned(Check::TrueDistance | Check::ToleranceOrder)) << aFig.Line();
  }
  {
    const TopoDS_Face face = polygonFace({square(0, 0, 1, true)});
    const TopoDS_Edge anE  = firstEdge(face);
    aB.UpdateEdge(anE, Handle(Geom_Curve)(new Geom_Line(gp_Pnt(0, 0, 0.01), gp::DX())), THE_TOL);
    // 0.015 covers the distance without exceeding twice it; 0.05 does.
    for (const double aTol : {0.015, 0.05})
    {
      aB.UpdateEdge(anE, aTol);
      for (TopExp_Explorer aV(anE, TopAbs_VERTEX); aV.More(); aV.Next())
        aB.UpdateVertex(TopoDS::Vertex(aV.Current()), aTol);
      const Figures aFig = Check::Measure(face);
      EXPECT_NEAR(aFig.maxTrueDistance, 0.01, 1e-12) << aTol << ": " << aFig.Line();
      EXPECT_NEAR(aFig.maxDeviation, 0.01, 1e-12) << aTol << ": " << aFig.Line();
      EXPECT_EQ(aFig.edgesOverTolerant, aTol > 0.02001 ? 1 : 0) << aTol << ": " << aFig.Line();
      EXPECT_EQ(aFig.Failing(), aTol > 0.02001 ? unsigned(Check::TrueDistance) : 0u) << aTol << ": " << aFig.Line();
    }
  }
  {
    // An edge below the floor, and so below its face.
    const TopoDS_Face face = polygonFace({square(0, 0, 1, true)});
    Handle(BRep_TEdge)::DownCast(firstEdge(face).TShape())->Tolerance(1e-14);
    const Figures aFig = Check::Measure(face);
    EXPECT_EQ(aFig.belowFloor, 1) << aFig.Line();
    EXPECT_EQ(aFig.minTolerance, 1e-14) << aFig.Line();
    EXPECT_EQ(aFig.edgesBelowFace, 1) << aFig.Line();
    EXPECT_EQ(aFig.Failing(), unsigned(Check::ToleranceFloor | Check::ToleranceOrder)) << aFig.Line();
  }
}

// A loop whose last edge ends on a vertex of its own: three joints of four
// shared; the area is still that of the square.
TEST(IGESControl_ShapeCheck, ClosingJointWithTwoVertices)
{
  const TopoDS_Face face = polygonFace({square(0, 0, 2, true)}, true);
  const Figures     aFig = Check::Measure(face);
  EXPECT_EQ(aFig.joints, 4) << aFig.Line();
  EXPECT_EQ(aFig.sharedJoints, 3) << aFig.Line();
  EXPECT_EQ(aFig.Failing(), unsigned(Check::Joints)) << aFig.Line();
  EXPECT_NEAR(areas(face)[0], 4.0, 1e-12);
}

namespace
{
// Read, TransferRoots and OneShape with the default healing, and the figures.
Figures checkFile(const std::string& thePath, const std::string& theLabel)
{
  const auto         aStart = std::chrono::steady_clock::now();
  IGESControl_Reader aReader;
  TopoDS_Shape       aShape;
  if (aReader.ReadFile(thePath.c_str()) == IFSelect_RetDone)
  {
    aReader.TransferRoots();
    aShape = aReader.OneShape();
  }
  const double  aRead = std::chrono::duration<double>(std::chrono::steady_clock::now() - aStart).count();
  const Figures aFig  = Check::Measure(aShape, std::getenv("QVR_SHAPE_CHECK_FACES") ? &std::cout : nullptr);
  std::cout << theLabel << " (read and translated in " << aRead << " s): " << aFig.Line()
            << "; failing: " << Check::Names(aFig.Failing()) << std::endl;
  return aFig;
}
} // namespace

// Every IGES file of the data folders translates to a shape that passes
// every criterion, but for the criteria the table below gives for a file
// (what the translation does not mend yet); an entry that passes must go.
TEST(IGESControl_ShapeCheck, EveryDataFileGivesAValidShape)
{
  IGESControl_Controller::Init();
  if (const char* aList = std::getenv("QVR_SHAPE_CHECK_FILES"))
  {
    for (const std::string& aPath : namedFiles(aList))
      checkFile(aPath, aPath);
    return;
  }
  // What the translation does not mend yet.
  const std::map<std::string, unsigned> aKnown = {
    // The offset surface cannot be evaluated at points of its face (its
    // basis has no normal there): three of its four edges run through such
    // points and get no 3D curve, rightly.
    {"tests/data/iges/transfer/offset_undefined_inside.igs", Check::Curves3d},
    // An edge shared by two faces whose 3D curve lies 2 off both, beyond
    // the maximal tolerance 1, made so to be reported: each face gets the
    // projection of the 3D curve as its parameter curve, 2 from it, the
    // edge's tolerance held at 1, and the loops stay open by 2 in the
    // parameter space at its ends.
    {"tests/data/iges/healing/validate_edge_off_both_faces.igs", Check::SameParameter | Check::ParameterGaps},
    // A band between two circles given as a manifold solid of a shell of
    // that one face: the solid's shell is open at both circles, rightly
    // reported.
    {"tests/data/iges/roundtrip/band_between_circles_no_pcurves.igs", Check::ShellClosure},
  };
  const std::string aRoot =
    std::filesystem::path(QVR_TEST_DATA_DIR).parent_path().parent_path().generic_string() + "/";
  const std::vector<std::string> aFiles = dataFiles();
  EXPECT_FALSE(aFiles.empty());
  for (const std::string& aFile : aFiles)
  {
    const Figures                                   aFig     = checkFile(aRoot + aFile, aFile);
    const std::map<std::string, unsigned>::const_iterator anEntry = aKnown.find(aFile);
    const unsigned aAllowed = anEntry == aKnown.end() ? 0u : anEntry->second;
    EXPECT_EQ(aFig.Failing() & ~aAllowed, 0u)
      << aFile << " fails " << Check::Names(aFig.Failing() & ~aAllowed) << ": " << aFig.Line();
    EXPECT_EQ(aFig.Failing() & aAllowed, aAllowed)
      << aFile << " passes " << Check::Names(aAllowed & ~aFig.Failing()) << " now: take it out of the known failures";
  }
}
