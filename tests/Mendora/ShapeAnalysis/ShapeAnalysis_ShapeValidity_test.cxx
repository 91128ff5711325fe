// The shape validity analysis on small shapes whose figures follow from
// their construction: a square loop run clockwise (area -1), a cylinder's
// face whose seam lost a parameter curve, a parameter curve moved off its
// 3D curve by a known distance, the cube's closed shell opened or with a
// face turned, faces marked natural that are not, and a cylinder band's
// seam with its curves swapped or its loop round twice.
#include "../MendoraTestShapes.hxx"

#include <BRepLib_MakeFace.hxx>
#include <BRepTools.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_BezierCurve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_Circle.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <Geom2d_Circle.hxx>
#include <Precision.hxx>
#include <Standard_NumericError.hxx>
#include <ShapeAnalysis_ShapeValidity.hxx>
#include <ShapeFix_Face.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <TopoDS_Iterator.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace
{
using Validity = ShapeAnalysis_ShapeValidity;
using namespace MendoraTestShapes;

constexpr double THE_PI = 3.14159265358979323846;

std::vector<Validity::Defect> defectsOf(const Validity& theCheck, const Validity::Criterion theWhat)
{
  std::vector<Validity::Defect> aList;
  for (const Validity::Defect& aDefect : theCheck.Defects())
    if (aDefect.What == theWhat)
      aList.push_back(aDefect);
  return aList;
}

// The plane face between the edge theAxis, (0, 0) to (1, 0), and theTop
// with thePC on the face: the axis forward and theTop back, or, turned,
// theTop forward and the axis back.
TopoDS_Face faceUnder(const TopoDS_Edge& theAxis, const TopoDS_Edge& theTop, const Handle(Geom2d_Curve)& thePC,
                      const bool isTurned)
{
  TopoDS_Face  aFace = planeFace();
  BRep_Builder aB;
  aB.UpdateEdge(theAxis, new Geom2d_Line(gp_Pnt2d(0, 0), gp_Dir2d(1, 0)), aFace, 1.0e-7);
  aB.UpdateEdge(theTop, thePC, aFace, 1.0e-7);
  TopoDS_Wire aW;
  aB.MakeWire(aW);
  aB.Add(aW, isTurned ? theTop : theAxis);
  aB.Add(aW, isTurned ? theAxis.Reversed() : theTop.Reversed());
  aB.Add(aFace, aW);
  return aFace;
}
} // namespace

// A clockwise square: its one loop has area -1, reported on the face with
// the loop's number; counter-clockwise, nothing is reported.
TEST(ShapeAnalysis_ShapeValidity, LoopRunClockwiseIsReportedWithItsArea)
{
  Validity aCheck;
  aCheck.Perform(unitSquare(false));
  EXPECT_EQ(aCheck.Result().Failing(), 0u) << aCheck.Result().Line();
  EXPECT_TRUE(aCheck.Defects().empty());

  const TopoDS_Face aFace = unitSquare(true);
  aCheck.Perform(aFace);
  EXPECT_EQ(aCheck.Result().Failing(), unsigned(Validity::LoopOrientation)) << aCheck.Result().Line();
  ASSERT_EQ(aCheck.Defects().size(), 1u);
  const Validity::Defect& aDefect = aCheck.Defects()[0];
  EXPECT_EQ(aDefect.What, Validity::LoopOrientation);
  EXPECT_TRUE(aDefect.Shape.IsSame(aFace));
  EXPECT_EQ(aDefect.Index, 1);
  EXPECT_NEAR(aDefect.Figure, -1.0, 1e-12);
  // Judged forward: the reversed face is the same fault.
  aCheck.Perform(aFace.Reversed());
  EXPECT_EQ(aCheck.Result().facesNegative, 1);
}

// The region of the plane between y = 0 and a curve y(x) over [0, 1], run
// counter-clockwise: along the axis, then back along the curve (its edge
// reversed).  The curves are parameterised by x (their poles at the
// Greville abscissae), so the area is the sum of the poles' heights times
// the integrals of their basis functions, (t[i+p+1] - t[i]) / (p + 1): a
// polyline of degree 1 (0.4 x 1/2 = 0.2), a parabola as a Bezier curve
// (0.5 x 1/3), a cubic of two spans (knots 0, 0.5, 1; heights 0, 0.3,
// 0.6, 0.2, 0 over 1/8, 1/4, 1/4, 1/4, 1/8: 0.275), a curve of degree 8
// of one span (each basis function 1/9: the heights' sum 2.3 over 9) and
// one of degree 10 of two spans (the end functions 1/22, the others 1/11:
// 3.1 / 11).
TEST(ShapeAnalysis_ShapeValidity, LoopAreaUnderPolynomialCurvesOfOneOrMoreSpans)
{
  struct Case
  {
    int                 degree;
    std::vector<double> knots;
    std::vector<int>    mults;
    std::vector<double> heights;
    bool                isBezier;
    double              area;
  };
  const Case aCases[] = {{1, {0.0, 0.5, 1.0}, {2, 1, 2}, {0.0, 0.4, 0.0}, false, 0.2},
                         {2, {0.0, 1.0}, {3, 3}, {0.0, 0.5, 0.0}, true, 0.5 / 3.0},
                         {3, {0.0, 0.5, 1.0}, {4, 1, 4}, {0.0, 0.3, 0.6, 0.2, 0.0}, false, 0.275},
                         {8, {0.0, 1.0}, {9, 9}, {0.0, 0.2, 0.5, 0.1, 0.4, 0.3, 0.6, 0.2, 0.0}, false, 2.3 / 9.0},
                         {10,
                          {0.0, 0.5, 1.0},
                          {11, 1, 11},
                          {0.0, 0.1, 0.3, 0.2, 0.5, 0.4, 0.6, 0.3, 0.2, 0.4, 0.1, 0.0},
                          false,
                          3.1 / 11.0}};
  for (const Case& aCase : aCases)
  {
    const int            aNbPoles = static_cast<int>(aCase.heights.size());
    TColStd_Array1OfReal aKnots(1, static_cast<int>(aCase.knots.size()));
    TColStd_Array1OfInteger aMults(1, aKnots.Length());
    std::vector<double>  aFlat;
    for (int i = 0; i < aKnots.Length(); ++i)
    {
      aKnots(i + 1) = aCase.knots[static_cast<std::size_t>(i)];
      aMults(i + 1) = aCase.mults[static_cast<std::size_t>(i)];
      for (int m = 0; m < aMults(i + 1); ++m)
        aFlat.push_back(aKnots(i + 1));
    }
    TColgp_Array1OfPnt2d aPoles2d(1, aNbPoles);
    TColgp_Array1OfPnt   aPoles3d(1, aNbPoles);
    for (int i = 0; i < aNbPoles; ++i)
    {
      double aGreville = 0.0;
      for (int k = 1; k <= aCase.degree; ++k)
        aGreville += aFlat[static_cast<std::size_t>(i + k)];
      aGreville /= aCase.degree;
      aPoles2d(i + 1) = gp_Pnt2d(aGreville, aCase.heights[static_cast<std::size_t>(i)]);
      aPoles3d(i + 1) = gp_Pnt(aGreville, aCase.heights[static_cast<std::size_t>(i)], 0.0);
    }
    const Handle(Geom2d_Curve) aPC = aCase.isBezier ? Handle(Geom2d_Curve)(new Geom2d_BezierCurve(aPoles2d))
                                                    : Handle(Geom2d_Curve)(new Geom2d_BSplineCurve(
                                                        aPoles2d, aKnots, aMults, aCase.degree));
    const TopoDS_Vertex aV0 = vertex(0, 0), aV1 = vertex(1, 0);
    const TopoDS_Edge   anAxis = edge(aV0, aV1);
    const TopoDS_Edge aTop =
      BRepBuilderAPI_MakeEdge(Handle(Geom_Curve)(new Geom_BSplineCurve(aPoles3d, aKnots, aMults, aCase.degree)), aV0, aV1, 0.0, 1.0).Edge();
    const TopoDS_Face                 aFace  = faceUnder(anAxis, aTop, aPC, false);
    const std::vector<Validity::Loop> aLoops = Validity::MeasureLoops(aFace);
    ASSERT_EQ(aLoops.size(), 1u);
    EXPECT_NEAR(aLoops[0].area, aCase.area, 1e-14) << "degree " << aCase.degree;
    // Taken the other way, the same area negative.
    const TopoDS_Face aTurned = faceUnder(anAxis, aTop, aPC, true);
    EXPECT_NEAR(Validity::MeasureLoops(aTurned)[0].area, -aCase.area, 1e-14) << "degree " << aCase.degree;
  }
}

// The cylinder of radius 2 over a full turn and a height of 3: its seam
// with one parameter curve for both uses is a seam defect, and the loop
// steps a period away at each end of the use carrying the wrong curve (two
// joints open in the parameter space by 2 pi, adding up to nothing); with
// none, each use lacks its parameter curve and the face has no area.
TEST(ShapeAnalysis_ShapeValidity, SeamOfACylinderBandWithoutItsParameterCurves)
{
  const Handle(Geom_CylindricalSurface) aCyl = new Geom_CylindricalSurface(gp_Ax3(), 2.0);
  const auto                            seamOf = [](const TopoDS_Face& theFace) {
    for (TopExp_Explorer anE(theFace, TopAbs_EDGE); anE.More(); anE.Next())
      if (BRepTools::IsReallyClosed(TopoDS::Edge(anE.Current()), theFace))
        return TopoDS::Edge(anE.Current());
    return TopoDS_Edge();
  };
  BRep_Builder aB;
  {
    const TopoDS_Face aFace = BRepLib_MakeFace(aCyl, 0.0, 2 * THE_PI, 0.0, 3.0, 1.0e-7);
    Validity          aCheck;
    aCheck.Perform(aFace);
    EXPECT_EQ(aCheck.Result().Failing(), 0u) << aCheck.Result().Line();
    const TopoDS_Edge aSeam = seamOf(aFace);
    ASSERT_FALSE(aSeam.IsNull());
    aB.UpdateEdge(aSeam, new Geom2d_Line(gp_Pnt2d(0, 0), gp_Dir2d(0, 1)), aFace, 1.0e-7);
    aCheck.Perform(aFace);
    EXPECT_EQ(aCheck.Result().Failing(), unsigned(Validity::Seams | Validity::ParameterGaps))
      << aCheck.Result().Line();
    EXPECT_EQ(aCheck.Result().periodJoints, 2) << aCheck.Result().Line();
    EXPECT_EQ(aCheck.Result().loopsPeriodAway, 1) << aCheck.Result().Line();
    for (const Validity::Defect& aDefect : defectsOf(aCheck, Validity::ParameterGaps))
      EXPECT_NEAR(aDefect.Distance, 2 * THE_PI, 1e-9);
    const std::vector<Validity::Defect> aSeams = defectsOf(aCheck, Validity::Seams);
    ASSERT_EQ(aSeams.size(), 1u);
    EXPECT_TRUE(aSeams[0].Shape.IsSame(aSeam));
    EXPECT_TRUE(aSeams[0].Face.IsSame(aFace));
    EXPECT_EQ(aSeams[0].Index, 1);
  }
  {
    const TopoDS_Face aFace = BRepLib_MakeFace(aCyl, 0.0, 2 * THE_PI, 0.0, 3.0, 1.0e-7);
    const TopoDS_Edge aSeam = seamOf(aFace);
    ASSERT_FALSE(aSeam.IsNull());
    aB.UpdateEdge(aSeam, Handle(Geom2d_Curve)(), aFace, 1.0e-7);
    Validity aCheck;
    aCheck.Perform(aFace);
    EXPECT_EQ(aCheck.Result().facesNoArea, 1) << aCheck.Result().Line();
    const std::vector<Validity::Defect> aMissing = defectsOf(aCheck, Validity::ParameterCurves);
    ASSERT_GE(aMissing.size(), 1u) << aCheck.Result().Line();
    for (const Validity::Defect& aDefect : aMissing)
      EXPECT_TRUE(aDefect.Shape.IsSame(aSeam));
    // The seam's 3D curve still lies on the surface.
    EXPECT_LT(aCheck.Result().maxTrueDistance, 1e-12) << aCheck.Result().Line();
  }
}

// On the cylinder of radius 2, a loop of the one circle v = 0, its
// parameter curve u from 0 to 2 pi: its joint jumps by one period in
// parameter space while the surface points meet, so it is open there,
// against the face's extent (2 pi) or any given one below 100 x 2 pi; the
// band's loop through its seam is closed.
TEST(ShapeAnalysis_ShapeValidity, LoopJumpingByAPeriodIsOpenInParameterSpace)
{
  const Handle(Geom_CylindricalSurface) aCyl = new Geom_CylindricalSurface(gp_Ax3(), 2.0);
  BRep_Builder                          aB;
  TopoDS_Face                           aFace;
  aB.MakeFace(aFace, aCyl, 1.0e-7);
  const TopoDS_Vertex aV = vertex(2, 0);
  const TopoDS_Edge   aCircle =
    BRepBuilderAPI_MakeEdge(Handle(Geom_Curve)(new Geom_Circle(gp_Ax2(), 2.0)), aV, aV, 0.0, 2 * THE_PI).Edge();
  aB.UpdateEdge(aCircle, new Geom2d_Line(gp_Pnt2d(0, 0), gp_Dir2d(1, 0)), aFace, 1.0e-7);
  TopoDS_Wire aW;
  aB.MakeWire(aW);
  aB.Add(aW, aCircle);
  aB.Add(aFace, aW);
  const std::vector<Validity::Loop> aLoops = Validity::MeasureLoops(aFace);
  ASSERT_EQ(aLoops.size(), 1u);
  EXPECT_FALSE(aLoops[0].closed);
  EXPECT_FALSE(Validity::MeasureLoop(aFace, aW, 100.0).closed);
  EXPECT_TRUE(Validity::MeasureLoop(aFace, aW, 1000.0).closed);

  const TopoDS_Face aBand = BRepLib_MakeFace(aCyl, 0.0, 2 * THE_PI, 0.0, 3.0, 1.0e-7);
  const std::vector<Validity::Loop> aBandLoops = Validity::MeasureLoops(aBand);
  ASSERT_EQ(aBandLoops.size(), 1u);
  EXPECT_TRUE(aBandLoops[0].closed);
}

// The band of the cylinder of radius 2 between v = 0 and v = 3, its loop
// through its seam: with the seam's two curves swapped each use meets its
// neighbours a period off (a seam defect), the developed loop keeping its
// area, 2 pi x 3.  Made of two circles and two edges along the seam (u =
// 2 pi going up, u = 0 coming down), the loop is closed with that area;
// run with both circles the same way (the circles' images of a turned
// contour: top back, down at 2 pi, bottom back, up at 0) it goes round the
// cylinder twice, which no simple loop does: a loop the wrong way.
TEST(ShapeAnalysis_ShapeValidity, SeamCurvesSwappedAndLoopRoundTwiceAreReported)
{
  const Handle(Geom_CylindricalSurface) aCyl = new Geom_CylindricalSurface(gp_Ax3(), 2.0);
  BRep_Builder                          aB;
  {
    const TopoDS_Face aFace = BRepLib_MakeFace(aCyl, 0.0, 2 * THE_PI, 0.0, 3.0, 1.0e-7);
    TopoDS_Edge       aSeam;
    for (TopExp_Explorer anE(aFace, TopAbs_EDGE); anE.More() && aSeam.IsNull(); anE.Next())
      if (BRepTools::IsReallyClosed(TopoDS::Edge(anE.Current()), aFace))
        aSeam = TopoDS::Edge(anE.Current());
    ASSERT_FALSE(aSeam.IsNull());
    Validity aCheck;
    aCheck.Perform(aFace);
    EXPECT_EQ(aCheck.Result().Failing(), 0u) << aCheck.Result().Line();
    EXPECT_EQ(aCheck.Result().seamsSwapped, 0);

    Standard_Real              aF = 0.0, aL = 0.0;
    const Handle(Geom2d_Curve) aForward = BRep_Tool::CurveOnSurface(TopoDS::Edge(aSeam.Oriented(TopAbs_FORWARD)), aFace, aF, aL);
    const Handle(Geom2d_Curve) aBack = BRep_Tool::CurveOnSurface(TopoDS::Edge(aSeam.Oriented(TopAbs_REVERSED)), aFace, aF, aL);
    aB.UpdateEdge(aSeam, aBack, aForward, aFace, 1.0e-7);
    aCheck.Perform(aFace);
    // Its joints step by periods too: the loop is two pieces in (u, v).
    EXPECT_EQ(aCheck.Result().Failing(), unsigned(Validity::Seams | Validity::ParameterGaps))
      << aCheck.Result().Line();
    EXPECT_EQ(aCheck.Result().loopsPeriodAway, 1) << aCheck.Result().Line();
    EXPECT_EQ(aCheck.Result().seamsSwapped, 1);
    const std::vector<Validity::Defect> aSeams = defectsOf(aCheck, Validity::Seams);
    ASSERT_EQ(aSeams.size(), 1u);
    EXPECT_TRUE(aSeams[0].Shape.IsSame(aSeam));
    const std::vector<Validity::Loop> aLoops = Validity::MeasureLoops(aFace);
    ASSERT_EQ(aLoops.size(), 1u);
    EXPECT_TRUE(aLoops[0].closed);
    EXPECT_NEAR(aLoops[0].area, 6 * THE_PI, 1e-9);
  }

  const TopoDS_Vertex aV0 = vertex(2, 0);
  TopoDS_Vertex       aV1;
  aB.MakeVertex(aV1, gp_Pnt(2, 0, 3), 1.0e-7);
  const auto          aCircle = [&](const TopoDS_Vertex& theV, const double theZ) {
    return BRepBuilderAPI_MakeEdge(Handle(Geom_Curve)(new Geom_Circle(gp_Ax2(gp_Pnt(0, 0, theZ), gp_Dir(0, 0, 1)), 2.0)),
                                   theV, theV, 0.0, 2 * THE_PI)
      .Edge();
  };
  const TopoDS_Edge aBottom = aCircle(aV0, 0.0), aTop = aCircle(aV1, 3.0);
  const TopoDS_Edge aUp = edge(aV0, aV1), aDown = edge(aV0, aV1); // both from v = 0 to v = 3
  struct Case
  {
    TopoDS_Edge edges[4];
    bool        isGood;
  };
  const Case aCases[] = {
    {{aBottom, aUp, TopoDS::Edge(aTop.Reversed()), TopoDS::Edge(aDown.Reversed())}, true},
    {{TopoDS::Edge(aTop.Reversed()), TopoDS::Edge(aUp.Reversed()), TopoDS::Edge(aBottom.Reversed()), aDown}, false},
  };
  for (const Case& aCase : aCases)
  {
    TopoDS_Face aFace;
    aB.MakeFace(aFace, aCyl, 1.0e-7);
    aB.UpdateEdge(aBottom, new Geom2d_Line(gp_Pnt2d(0, 0), gp_Dir2d(1, 0)), aFace, 1.0e-7);
    aB.UpdateEdge(aTop, new Geom2d_Line(gp_Pnt2d(0, 3), gp_Dir2d(1, 0)), aFace, 1.0e-7);
    aB.UpdateEdge(aUp, new Geom2d_Line(gp_Pnt2d(2 * THE_PI, 0), gp_Dir2d(0, 1)), aFace, 1.0e-7);
    aB.UpdateEdge(aDown, new Geom2d_Line(gp_Pnt2d(0, 0), gp_Dir2d(0, 1)), aFace, 1.0e-7);
    TopoDS_Wire aW;
    aB.MakeWire(aW);
    for (const TopoDS_Edge& anEdge : aCase.edges)
      aB.Add(aW, anEdge);
    aB.Add(aFace, aW);
    Validity aCheck;
    aCheck.Perform(aFace);
    const std::vector<Validity::Loop> aLoops = Validity::MeasureLoops(aFace);
    ASSERT_EQ(aLoops.size(), 1u);
    EXPECT_TRUE(aLoops[0].closed);
    EXPECT_EQ(aLoops[0].simple, aCase.isGood);
    if (aCase.isGood)
    {
      EXPECT_NEAR(aLoops[0].area, 6 * THE_PI, 1e-9);
      EXPECT_EQ(aCheck.Result().Failing() & Validity::LoopOrientation, 0u) << aCheck.Result().Line();
    }
    else
    {
      EXPECT_EQ(aCheck.Result().facesNegative, 1) << aCheck.Result().Line();
      EXPECT_EQ(defectsOf(aCheck, Validity::LoopOrientation).size(), 1u);
    }
  }
}

// The edge y = 0 of the unit square with its parameter curve moved to
// v = 0.01: the 3D curve lies on the plane (true distance 0) and 0.01 from
// the surface along the parameter curve.  Within the tolerance 1e-7 it is a
// same-parameter defect (figures 0.01, 1e-7, 0); covered by 0.02 it is an
// edge over-tolerant (0.02 > 2 x 0 + 1e-5), which the point the parameter
// curve gives settles without a projection.  The 3D curve lifted to z =
// 0.01 with the tolerance 0.015 (not above 2 x 0.01 + 1e-5) needs the
// projection to be judged, and passes.
TEST(ShapeAnalysis_ShapeValidity, ParameterCurveOffsetByAKnownDistance)
{
  BRep_Builder      aB;
  const TopoDS_Face aFace = unitSquare(false);
  const TopoDS_Edge anE   = firstEdge(aFace);
  aB.UpdateEdge(anE, new Geom2d_Line(gp_Pnt2d(0, 0.01), gp_Dir2d(1, 0)), aFace, 1.0e-7);
  Validity aCheck;
  aCheck.Perform(aFace);
  const std::vector<Validity::Defect> aSP = defectsOf(aCheck, Validity::SameParameter);
  ASSERT_EQ(aSP.size(), 1u) << aCheck.Result().Line();
  EXPECT_TRUE(aSP[0].Shape.IsSame(anE));
  EXPECT_NEAR(aSP[0].Figure, 0.01, 1e-12);
  EXPECT_EQ(aSP[0].Tolerance, 1.0e-7);
  EXPECT_NEAR(aSP[0].Distance, 0.0, 1e-12);
  // The two ends leave their vertices by 0.01 on the plane.
  const std::vector<Validity::Defect> aGaps = defectsOf(aCheck, Validity::ParameterGaps);
  ASSERT_EQ(aGaps.size(), 2u) << aCheck.Result().Line();
  for (const Validity::Defect& aGap : aGaps)
    EXPECT_NEAR(aGap.Figure, 0.01, 1e-12);
  EXPECT_EQ(aCheck.Result().Failing(), unsigned(Validity::SameParameter | Validity::ParameterGaps));

  aB.UpdateEdge(anE, 0.02);
  for (TopExp_Explorer aV(aFace, TopAbs_VERTEX); aV.More(); aV.Next())
    aB.UpdateVertex(TopoDS::Vertex(aV.Current()), 0.02);
  aCheck.Perform(aFace);
  // Covered in space, the joints stay open by 0.01 in the parameter space.
  EXPECT_EQ(aCheck.Result().Failing(), unsigned(Validity::TrueDistance | Validity::ParameterGaps))
    << aCheck.Result().Line();
  const std::vector<Validity::Defect> anOpen = defectsOf(aCheck, Validity::ParameterGaps);
  ASSERT_EQ(anOpen.size(), 2u);
  for (const Validity::Defect& aGap : anOpen)
  {
    EXPECT_LT(aGap.Figure, aGap.Tolerance);
    EXPECT_NEAR(aGap.Distance, 0.01, 1e-12);
  }
  const std::vector<Validity::Defect> anOver = defectsOf(aCheck, Validity::TrueDistance);
  ASSERT_EQ(anOver.size(), 1u);
  EXPECT_TRUE(anOver[0].Shape.IsSame(anE));
  EXPECT_EQ(anOver[0].Tolerance, 0.02);
  EXPECT_NEAR(anOver[0].Distance, 0.0, 1e-12);
  EXPECT_EQ(aCheck.Result().projections, 0) << aCheck.Result().Line();
  // A larger absolute term (a coarse file's resolution) allows it.
  aCheck.SetAbsoluteTerm(0.03);
  aCheck.Perform(aFace);
  EXPECT_EQ(aCheck.Result().Failing(), 0u) << aCheck.Result().Line();

  const TopoDS_Face aLifted = unitSquare(false);
  const TopoDS_Edge anUp    = firstEdge(aLifted);
  aB.UpdateEdge(anUp, Handle(Geom_Curve)(new Geom_Line(gp_Pnt(0, 0, 0.01), gp::DX())), 0.015);
  for (TopExp_Explorer aV(anUp, TopAbs_VERTEX); aV.More(); aV.Next())
    aB.UpdateVertex(TopoDS::Vertex(aV.Current()), 0.015);
  Validity aLiftedCheck;
  aLiftedCheck.Perform(aLifted);
  EXPECT_EQ(aLiftedCheck.Result().Failing(), 0u) << aLiftedCheck.Result().Line();
  EXPECT_NEAR(aLiftedCheck.Result().maxTrueDistance, 0.01, 1e-12);
  EXPECT_GT(aLiftedCheck.Result().projections, 0);
  // The point the parameter curve gives refines onto the foot straight
  // below: no search over the face.
  EXPECT_EQ(aLiftedCheck.Result().gridProjections, 0);
  EXPECT_NEAR(Validity::CurveToSurfaceDistance(anUp, aLifted), 0.01, 1e-12);
}

// The unit square on the plane, two of its edges lifted off it: y = 0 by
// 0.01 (tolerance 0.015) and x = 1 by 0.004 with its parameter curve moved
// to u = 1.005 (tolerance 1e-7, a same-parameter defect).  The second
// edge's points along the parameter curve lie sqrt(0.005^2 + 0.004^2) =
// 0.0064 away, below the largest true distance 0.01 already found, yet its
// defect carries its own true distance 0.004.  On the square trimmed to
// [0, 1] x [0, 1], the edge y = 0 moved out to y = -0.01, z = 0.01 has no
// orthogonal foot on the surface: the refinement stops on the border
// v = 0, sqrt(2) x 0.01 away, which settles it without a search.
TEST(ShapeAnalysis_ShapeValidity, TrueDistanceOfEachEdgeFromItsFootOrTheBorder)
{
  BRep_Builder      aB;
  const TopoDS_Face aFace = unitSquare(false);
  std::vector<TopoDS_Edge> anEdges;
  for (TopoDS_Iterator anIt(TopoDS_Iterator(aFace).Value()); anIt.More(); anIt.Next())
    anEdges.push_back(TopoDS::Edge(anIt.Value()));
  ASSERT_EQ(anEdges.size(), 4u);
  const auto raise = [&](const TopoDS_Edge& theEdge, const double theTol) {
    aB.UpdateEdge(theEdge, theTol);
    for (TopExp_Explorer aV(theEdge, TopAbs_VERTEX); aV.More(); aV.Next())
      aB.UpdateVertex(TopoDS::Vertex(aV.Current()), 0.02);
  };
  aB.UpdateEdge(anEdges[0], Handle(Geom_Curve)(new Geom_Line(gp_Pnt(0, 0, 0.01), gp::DX())), 0.015);
  raise(anEdges[0], 0.015);
  aB.UpdateEdge(anEdges[1], Handle(Geom_Curve)(new Geom_Line(gp_Pnt(1, 0, 0.004), gp::DY())), 1.0e-7);
  aB.UpdateEdge(anEdges[1], new Geom2d_Line(gp_Pnt2d(1.005, 0), gp_Dir2d(0, 1)), aFace, 1.0e-7);
  raise(anEdges[1], 1.0e-7);
  Validity aCheck;
  aCheck.Perform(aFace);
  EXPECT_NEAR(aCheck.Result().maxTrueDistance, 0.01, 1e-12) << aCheck.Result().Line();
  const std::vector<Validity::Defect> aSP = defectsOf(aCheck, Validity::SameParameter);
  ASSERT_EQ(aSP.size(), 1u) << aCheck.Result().Line();
  EXPECT_TRUE(aSP[0].Shape.IsSame(anEdges[1]));
  EXPECT_NEAR(aSP[0].Figure, std::hypot(0.005, 0.004), 1e-12);
  EXPECT_NEAR(aSP[0].Distance, 0.004, 1e-12);
  EXPECT_EQ(aCheck.Result().edgesOverTolerant, 0) << aCheck.Result().Line();

  const Handle(Geom_Surface) aTrimmed =
    new Geom_RectangularTrimmedSurface(new Geom_Plane(gp_Pnt(0, 0, 0), gp::DZ()), 0.0, 1.0, 0.0, 1.0);
  TopoDS_Face aBounded;
  aB.MakeFace(aBounded, aTrimmed, 1.0e-7);
  TopoDS_Wire aWire = TopoDS::Wire(TopoDS_Iterator(unitSquare(false)).Value());
  // The square's edges carry their parameter curves on the plane's face:
  // put them on the trimmed one.
  for (TopoDS_Iterator anIt(aWire); anIt.More(); anIt.Next())
  {
    const TopoDS_Edge& anE = TopoDS::Edge(anIt.Value());
    Standard_Real      aF = 0.0, aL = 0.0;
    const Handle(Geom_Curve) aC = BRep_Tool::Curve(anE, aF, aL);
    const gp_Pnt             aP = aC->Value(aF), aQ = aC->Value(aL);
    aB.UpdateEdge(anE, new Geom2d_Line(gp_Pnt2d(aP.X(), aP.Y()), gp_Dir2d(aQ.X() - aP.X(), aQ.Y() - aP.Y())),
                  aBounded, 1.0e-7);
  }
  aB.Add(aBounded, aWire);
  const TopoDS_Edge anOut = firstEdge(aBounded);
  aB.UpdateEdge(anOut, Handle(Geom_Curve)(new Geom_Line(gp_Pnt(0, -0.01, 0.01), gp::DX())), 0.02);
  raise(anOut, 0.02);
  aCheck.Perform(aBounded);
  EXPECT_NEAR(aCheck.Result().maxTrueDistance, std::sqrt(2.0) * 0.01, 1e-9) << aCheck.Result().Line();
  EXPECT_GT(aCheck.Result().projections, 0) << aCheck.Result().Line();
  EXPECT_EQ(aCheck.Result().gridProjections, 0) << aCheck.Result().Line();
  EXPECT_EQ(aCheck.Result().edgesOverTolerant, 0) << aCheck.Result().Line();
  EXPECT_NEAR(Validity::CurveToSurfaceDistance(anOut, aBounded), std::sqrt(2.0) * 0.01, 1e-9);
}

// The parabolic trough z = y^2 as a B-spline surface (cubic in x over
// three spans, quadratic in y over four, both exact), and lines along x at
// (y0, z0) off it, their parameter curves straight below them at v = y0:
// the point they give is no foot, so the distance is refined over several
// steps and patches.  The true distance, the minimum over y of
// (y - y0)^2 + (y^2 - z0)^2, is found here by a dense search and golden
// sections; with or without the search over the face, the measure agrees.
TEST(ShapeAnalysis_ShapeValidity, DistanceToACurvedSplineSurfaceIsItsFoot)
{
  // Poles at the Greville abscissae, from the blossoms of x and y^2.
  const double aX[6] = {0.0, 1.0 / 9.0, 1.0 / 3.0, 2.0 / 3.0, 8.0 / 9.0, 1.0};
  const double aY[6] = {-1.0, -0.75, -0.25, 0.25, 0.75, 1.0};
  const double aZ[6] = {1.0, 0.5, 0.0, 0.0, 0.5, 1.0};
  TColgp_Array2OfPnt aPoles(1, 6, 1, 6);
  for (int i = 1; i <= 6; ++i)
    for (int j = 1; j <= 6; ++j)
      aPoles(i, j) = gp_Pnt(aX[i - 1], aY[j - 1], aZ[j - 1]);
  TColStd_Array1OfReal    aUKnots(1, 4), aVKnots(1, 5);
  TColStd_Array1OfInteger aUMults(1, 4), aVMults(1, 5);
  for (int i = 1; i <= 4; ++i)
  {
    aUKnots(i) = (i - 1) / 3.0;
    aUMults(i) = (i == 1 || i == 4) ? 4 : 1;
  }
  for (int i = 1; i <= 5; ++i)
  {
    aVKnots(i) = -1.0 + 0.5 * (i - 1);
    aVMults(i) = (i == 1 || i == 5) ? 3 : 1;
  }
  const Handle(Geom_Surface) aTrough = new Geom_BSplineSurface(aPoles, aUKnots, aVKnots, aUMults, aVMults, 3, 2);
  ASSERT_NEAR(aTrough->Value(0.4, 0.7).Z(), 0.49, 1e-14);
  const TopoDS_Face aFace = BRepLib_MakeFace(aTrough, 1.0e-7).Face();

  const auto trueDistance = [](const double y0, const double z0) {
    const auto g = [&](const double y) { return std::hypot(y - y0, y * y - z0); };
    double aBest = -1.0;
    for (int k = 0; k <= 20000; ++k)
      if (aBest < -0.5 || g(-1.0 + k * 1.0e-4) < g(aBest))
        aBest = -1.0 + k * 1.0e-4;
    double a = aBest - 1.0e-4, b = aBest + 1.0e-4;
    const double r = 0.5 * (std::sqrt(5.0) - 1.0);
    for (int k = 0; k < 100; ++k)
    {
      const double c = b - r * (b - a), d = a + r * (b - a);
      (g(c) < g(d) ? b : a) = g(c) < g(d) ? d : c;
    }
    return g(0.5 * (a + b));
  };
  const struct
  {
    double y0, z0;
  } THE_CASES[] = {{0.3, 0.14}, {0.6, 0.31}, {-0.2, 0.5}};
  for (const auto& aCase : THE_CASES)
  {
    BRep_Builder aB;
    TopoDS_Edge  anEdge;
    aB.MakeEdge(anEdge, new Geom_Line(gp_Pnt(0.0, aCase.y0, aCase.z0), gp::DX()), 0.2);
    aB.UpdateEdge(anEdge, new Geom2d_Line(gp_Pnt2d(0.0, aCase.y0), gp_Dir2d(1.0, 0.0)), aFace, 0.2);
    aB.Range(anEdge, 0.0, 1.0);
    const double aTrue = trueDistance(aCase.y0, aCase.z0);
    EXPECT_NEAR(Validity::CurveToSurfaceDistance(anEdge, aFace, Standard_False), aTrue, 1e-10)
      << aCase.y0 << " " << aCase.z0;
    EXPECT_NEAR(Validity::CurveToSurfaceDistance(anEdge, aFace), aTrue, 1e-10) << aCase.y0 << " " << aCase.z0;
  }
}

// A recheck after changes finds what a full measure finds: an edge left as
// it was keeps its verdict unsampled, one whose tolerance, 3D curve or
// parameter curve changed is measured again (the unit square, one edge
// changed at a time: over-tolerant, lifted off the plane, its parameter
// curve moved off its 3D curve).
TEST(ShapeAnalysis_ShapeValidity, RecheckMeasuresAgainWhatChanged)
{
  BRep_Builder aB;
  const auto   loosen = [&](const TopoDS_Edge& theEdge, const double theTol) {
    aB.UpdateEdge(theEdge, theTol);
    for (TopExp_Explorer aV(theEdge, TopAbs_VERTEX); aV.More(); aV.Next())
      aB.UpdateVertex(TopoDS::Vertex(aV.Current()), theTol);
  };
  const struct
  {
    const char*         name;
    Validity::Criterion what;
    std::function<void(const TopoDS_Face&, const TopoDS_Edge&)> change;
  } THE_CHANGES[] = {
    {"tolerance", Validity::TrueDistance, [&](const TopoDS_Face&, const TopoDS_Edge& theE) { loosen(theE, 0.02); }},
    {"3D curve", Validity::SameParameter,
     [&](const TopoDS_Face&, const TopoDS_Edge& theE) {
       aB.UpdateEdge(theE, Handle(Geom_Curve)(new Geom_Line(gp_Pnt(0, 0, 0.01), gp::DX())), 1.0e-7);
     }},
    {"parameter curve", Validity::SameParameter,
     [&](const TopoDS_Face& theF, const TopoDS_Edge& theE) {
       aB.UpdateEdge(theE, new Geom2d_Line(gp_Pnt2d(0, 0.01), gp_Dir2d(1, 0)), theF, 1.0e-7);
     }}};
  for (const auto& aChange : THE_CHANGES)
  {
    const TopoDS_Face aFace = unitSquare(false);
    Validity          aCheck;
    aCheck.Perform(aFace);
    ASSERT_EQ(aCheck.Result().Failing(), 0u) << aCheck.Result().Line();
    aCheck.Recheck(aFace);
    EXPECT_EQ(aCheck.Result().Failing(), 0u) << aChange.name;
    EXPECT_EQ(aCheck.Result().uses, 0) << aChange.name;

    const TopoDS_Edge anEdge = firstEdge(aFace);
    aChange.change(aFace, anEdge);
    aCheck.Recheck(aFace);
    Validity aFull;
    aFull.Perform(aFace);
    EXPECT_TRUE(aCheck.Result().Failing() & aChange.what) << aChange.name << ": " << aCheck.Result().Line();
    EXPECT_EQ(aCheck.Result().Failing(), aFull.Result().Failing()) << aChange.name;
    ASSERT_EQ(aCheck.Defects().size(), aFull.Defects().size()) << aChange.name;
    for (std::size_t i = 0; i < aFull.Defects().size(); ++i)
    {
      EXPECT_EQ(aCheck.Defects()[i].What, aFull.Defects()[i].What) << aChange.name;
      EXPECT_TRUE(aCheck.Defects()[i].Shape.IsSame(aFull.Defects()[i].Shape)) << aChange.name;
      EXPECT_EQ(aCheck.Defects()[i].Figure, aFull.Defects()[i].Figure) << aChange.name;
    }
    // Only the changed edge was sampled again.
    EXPECT_EQ(aCheck.Result().uses, 1) << aChange.name;
  }
}

// The cube's closed shell is valid; without one face its four edges are
// free; with one face reversed in the shell its four edges are used twice
// the same way.  A shell not marked closed is not judged.
TEST(ShapeAnalysis_ShapeValidity, ClosedShellOpenOrWithAFaceTurned)
{
  Validity aCheck;
  {
    const CubeShell aCube;
    aCheck.Perform(aCube.myShell);
    EXPECT_EQ(aCheck.Result().Failing(), 0u) << aCheck.Result().Line();
    EXPECT_EQ(aCheck.Result().closedShells, 1);
    EXPECT_EQ(aCheck.Result().faces, 6);
  }
  {
    CubeShell aCube(2);
    aCheck.Perform(aCube.myShell);
    EXPECT_EQ(aCheck.Result().Failing(), unsigned(Validity::ShellClosure)) << aCheck.Result().Line();
    EXPECT_EQ(aCheck.Result().freeEdges, 4);
    const std::vector<Validity::Defect> aClosure = defectsOf(aCheck, Validity::ShellClosure);
    ASSERT_EQ(aClosure.size(), 1u);
    EXPECT_TRUE(aClosure[0].Shape.IsSame(aCube.myShell));
    EXPECT_EQ(aClosure[0].Index, 4);
    EXPECT_EQ(aClosure[0].Figure, 0.0);
    aCube.myShell.Closed(Standard_False);
    aCheck.Perform(aCube.myShell);
    EXPECT_EQ(aCheck.Result().Failing(), 0u) << aCheck.Result().Line();
  }
  {
    // The face y = 0 (the third) taken out and put back reversed.
    CubeShell    aCube;
    BRep_Builder aB;
    aB.Remove(aCube.myShell, aCube.myFaces[2]);
    aB.Add(aCube.myShell, aCube.myFaces[2].Reversed());
    aCube.myShell.Closed(Standard_True);
    aCheck.Perform(aCube.myShell);
    EXPECT_EQ(aCheck.Result().Failing(), unsigned(Validity::ShellOrientation)) << aCheck.Result().Line();
    EXPECT_EQ(aCheck.Result().edgesSameWay, 4);
    const std::vector<Validity::Defect> anOri = defectsOf(aCheck, Validity::ShellOrientation);
    ASSERT_EQ(anOri.size(), 1u);
    EXPECT_EQ(anOri[0].Index, 4);
  }
}

// The full sphere made on its natural bounds is valid; a half sphere (u in
// [0, pi]) marked natural is pi short of the period in u; a square marked
// natural on its infinite plane lies infinitely far from the bounds.
TEST(ShapeAnalysis_ShapeValidity, FaceMarkedNaturalWhoseWiresAreNotTheBounds)
{
  const Handle(Geom_SphericalSurface) aSphere = new Geom_SphericalSurface(gp_Ax3(), 5.0);
  Validity                            aCheck;
  const TopoDS_Face aWhole = BRepLib_MakeFace(aSphere, 0.0, 2 * THE_PI, -THE_PI / 2, THE_PI / 2, 1.0e-7);
  ASSERT_TRUE(BRep_Tool::NaturalRestriction(aWhole));
  aCheck.Perform(aWhole);
  EXPECT_EQ(aCheck.Result().Failing(), 0u) << aCheck.Result().Line();

  const TopoDS_Face aHalf = BRepLib_MakeFace(aSphere, 0.0, THE_PI, -THE_PI / 2, THE_PI / 2, 1.0e-7);
  BRep_Builder().NaturalRestriction(aHalf, Standard_True);
  aCheck.Perform(aHalf);
  EXPECT_EQ(aCheck.Result().Failing(), unsigned(Validity::NaturalBounds)) << aCheck.Result().Line();
  std::vector<Validity::Defect> aNatural = defectsOf(aCheck, Validity::NaturalBounds);
  ASSERT_EQ(aNatural.size(), 1u);
  EXPECT_EQ(aNatural[0].Index, 1);
  EXPECT_NEAR(aNatural[0].Figure, THE_PI, 1e-9);

  const TopoDS_Face aSquare = unitSquare(false);
  BRep_Builder().NaturalRestriction(aSquare, Standard_True);
  aCheck.Perform(aSquare);
  aNatural = defectsOf(aCheck, Validity::NaturalBounds);
  ASSERT_EQ(aNatural.size(), 1u);
  EXPECT_TRUE(Precision::IsInfinite(aNatural[0].Figure));
}

// A wavy B-spline edge over the plane and its parameter curve, the same
// B-spline with every pole moved by 0.01 across it: by affine invariance
// the two lie exactly 0.01 apart at every parameter, so any sample taken on
// the wrong span of either curve shows as another deviation.  Degrees with
// and without span polynomials, and more spans than samples (spans the
// samples skip).
TEST(ShapeAnalysis_ShapeValidity, SameParameterDeviationAlongManySpans)
{
  struct Case
  {
    int degree;
    int spans;
  };
  for (const Case aCase : {Case{2, 7}, Case{3, 150}, Case{3, 13}, Case{5, 40}})
  {
    const int               p = aCase.degree, n = aCase.spans;
    TColStd_Array1OfReal    aKnots(1, n + 1);
    TColStd_Array1OfInteger aMults(1, n + 1);
    std::vector<double>     aFlat;
    for (int i = 0; i <= n; ++i)
    {
      aKnots(i + 1) = double(i) / n;
      aMults(i + 1) = i == 0 || i == n ? p + 1 : 1;
      for (int m = 0; m < aMults(i + 1); ++m)
        aFlat.push_back(aKnots(i + 1));
    }
    const int            aNbPoles = n + p;
    TColgp_Array1OfPnt2d aPoles2d(1, aNbPoles);
    TColgp_Array1OfPnt   aPoles3d(1, aNbPoles);
    for (int i = 0; i < aNbPoles; ++i)
    {
      double aGreville = 0.0;
      for (int k = 1; k <= p; ++k)
        aGreville += aFlat[static_cast<std::size_t>(i + k)];
      aGreville /= p;
      const double h  = i == 0 || i + 1 == aNbPoles ? 0.0 : 0.3 * std::sin(1.7 * i);
      aPoles3d(i + 1) = gp_Pnt(aGreville, h, 0.0);
      aPoles2d(i + 1) = gp_Pnt2d(aGreville, h + 0.01);
    }
    const TopoDS_Vertex aV0 = vertex(0, 0), aV1 = vertex(1, 0);
    const TopoDS_Edge   aWavy =
      BRepBuilderAPI_MakeEdge(Handle(Geom_Curve)(new Geom_BSplineCurve(aPoles3d, aKnots, aMults, p)), aV0, aV1,
                              0.0, 1.0)
        .Edge();
    const TopoDS_Face aFace =
      faceUnder(edge(aV0, aV1), aWavy, new Geom2d_BSplineCurve(aPoles2d, aKnots, aMults, p), false);
    Validity aCheck;
    aCheck.Perform(aFace);
    const std::vector<Validity::Defect> aSP = defectsOf(aCheck, Validity::SameParameter);
    ASSERT_EQ(aSP.size(), 1u) << "degree " << p << ", " << n << " spans: " << aCheck.Result().Line();
    EXPECT_TRUE(aSP[0].Shape.IsSame(aWavy));
    EXPECT_NEAR(aSP[0].Figure, 0.01, 1e-12) << "degree " << p << ", " << n << " spans";
    EXPECT_NEAR(aCheck.Result().maxDeviation, 0.01, 1e-12) << "degree " << p << ", " << n << " spans";
    EXPECT_EQ(aCheck.Result().usesBeyond, 1);
  }
}

// The first edge of the unit square lifted off the plane by a narrow bump:
// its 3D curve the cubic B-spline x = t, z = h N(t), N the uniform cubic
// basis function on the knots 0.225 + 0.006 k, k = -2 .. 2 (its peak 2/3 at
// 0.225, nothing outside [0.213, 0.237]; the poles at the Greville
// abscissae keep x = t).  Its foot is straight below, so the true distance
// peaks at 2 h / 3, between the twentieths of the edge, where the curve
// lies on the plane.  A tolerance of 1.05 x the peak (what the curves need)
// is not above what the geometry allows: the samples of the check see the
// bump, however sparser ones would not.  Three times the peak is.
TEST(ShapeAnalysis_ShapeValidity, TrueDistanceSeesANarrowBumpBetweenSparseSamples)
{
  constexpr double        THE_C = 0.225, THE_K = 0.006, THE_H = 4.5e-4, THE_PEAK = 2.0 * THE_H / 3.0;
  const double            aFlat[13] = {0, 0, 0, 0, THE_C - 2 * THE_K, THE_C - THE_K, THE_C, THE_C + THE_K,
                                       THE_C + 2 * THE_K, 1, 1, 1, 1};
  TColStd_Array1OfReal    aKnots(1, 7);
  TColStd_Array1OfInteger aMults(1, 7);
  for (int i = 1; i <= 7; ++i)
  {
    aKnots(i) = aFlat[i + 2];
    aMults(i) = i == 1 || i == 7 ? 4 : 1;
  }
  TColgp_Array1OfPnt aPoles(1, 9);
  for (int i = 1; i <= 9; ++i)
  {
    const double aGreville = (aFlat[i] + aFlat[i + 1] + aFlat[i + 2]) / 3.0;
    aPoles(i)              = gp_Pnt(aGreville, 0.0, i == 5 ? THE_H : 0.0);
  }
  const Handle(Geom_Curve) aBump = new Geom_BSplineCurve(aPoles, aKnots, aMults, 3);
  ASSERT_NEAR(aBump->Value(THE_C).Z(), THE_PEAK, 1e-15);
  ASSERT_NEAR(aBump->Value(0.3).X(), 0.3, 1e-15);
  for (int k = 0; k <= 20; ++k)
    ASSERT_EQ(aBump->Value(k / 20.0).Z(), 0.0) << k;
  for (const double aFactor : {1.05, 3.0})
  {
    BRep_Builder      aB;
    const TopoDS_Face aFace = unitSquare(false);
    const TopoDS_Edge anE   = firstEdge(aFace);
    const double      aTol  = aFactor * THE_PEAK;
    aB.UpdateEdge(anE, aBump, aTol);
    for (TopExp_Explorer aV(aFace, TopAbs_VERTEX); aV.More(); aV.Next())
      aB.UpdateVertex(TopoDS::Vertex(aV.Current()), aTol);
    Validity aCheck;
    aCheck.Perform(aFace);
    EXPECT_EQ(aCheck.Result().edgesOverTolerant, aFactor > 2.0 ? 1 : 0) << aFactor << ": " << aCheck.Result().Line();
    EXPECT_LE(aCheck.Result().maxTrueDistance, THE_PEAK * (1.0 + 1e-12)) << aFactor;
    EXPECT_GT(aCheck.Result().maxTrueDistance, 0.5 * THE_PEAK) << aFactor;
    const double aSampled = Validity::CurveToSurfaceDistance(anE, aFace);
    EXPECT_LE(aSampled, THE_PEAK * (1.0 + 1e-12)) << aFactor;
    EXPECT_GT(aSampled, 0.5 * THE_PEAK) << aFactor;
  }
}

// A torus (major radius 5, minor 1) less two disks: two loops, circles of
// radius 0.3 about (1, 1) and (4, 4) in the parameter plane, each a closed
// edge with its 3D curve built from its parameter curve.  Run clockwise
// (the face on the left of each, outside both) they bound the torus less
// the disks: no outer loop, and no defect of the loops.  Run
// counter-clockwise they would bound two disks apart, and one of them is
// reported as lying outside the other; one clockwise and one not is a hole
// the outer loop's way or outside it.
TEST(ShapeAnalysis_ShapeValidity, TorusLessTwoHolesHasNoOuterLoop)
{
  const Handle(Geom_ToroidalSurface) aTorus = new Geom_ToroidalSurface(gp_Ax3(), 5.0, 1.0);
  BRep_Builder                       aB;
  const auto hole = [&](TopoDS_Face& theFace, const gp_Pnt2d& theCentre, const bool isClockwise) {
    const Handle(Geom2d_Circle) aCircle =
      new Geom2d_Circle(gp_Ax2d(theCentre, gp_Dir2d(1, 0)), 0.3, isClockwise ? Standard_False : Standard_True);
    const gp_Pnt2d aUV = aCircle->Value(0.0);
    TopoDS_Vertex  aV;
    aB.MakeVertex(aV, aTorus->Value(aUV.X(), aUV.Y()), 1.0e-7);
    TopoDS_Edge anEdge;
    aB.MakeEdge(anEdge);
    aB.UpdateEdge(anEdge, aCircle, theFace, 1.0e-7);
    aB.Range(anEdge, 0.0, 2.0 * THE_PI);
    aB.Add(anEdge, aV.Oriented(TopAbs_FORWARD));
    aB.Add(anEdge, aV.Oriented(TopAbs_REVERSED));
    TopoDS_Wire aW;
    aB.MakeWire(aW);
    aB.Add(aW, anEdge);
    aB.Add(theFace, aW);
  };
  struct Case
  {
    bool     isClockwise1, isClockwise2;
    unsigned failing;
  };
  for (const Case& aCase : {Case{true, true, 0u}, Case{false, false, unsigned(Validity::LoopOrientation)},
                            Case{true, false, unsigned(Validity::LoopOrientation)}})
  {
    TopoDS_Face aFace;
    aB.MakeFace(aFace, aTorus, 1.0e-7);
    hole(aFace, gp_Pnt2d(1, 1), aCase.isClockwise1);
    hole(aFace, gp_Pnt2d(4, 4), aCase.isClockwise2);
    const std::vector<Validity::Loop> aLoops = Validity::MeasureLoops(aFace);
    ASSERT_EQ(aLoops.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i)
      EXPECT_NEAR(std::abs(aLoops[i].area), THE_PI * 0.09, 1e-9);
    Validity aCheck;
    aCheck.Perform(aFace);
    EXPECT_EQ(aCheck.Result().Failing() & Validity::LoopOrientation, aCase.failing) << aCheck.Result().Line();
    if (aCase.failing == 0u)
    {
      // The face fixer leaves it as it is, without calling it undecidable.
      ShapeFix_Face aFix(aFace);
      EXPECT_FALSE(aFix.Perform());
      EXPECT_FALSE(aFix.Status(ShapeExtend_FAIL)) << aFix.Reason();
    }
  }
}

// The joints measured in the parameter space, whatever the vertex's
// tolerance.  The unit square's first edge ends (both its curves) g short
// of the corner (1, 0), whose vertex (1e-3) covers that in space: the joint
// is open there when g exceeds a ten-thousandth of the diagonal of the
// box of the curves' ends (1.41e-4; the plane's resolution of the absolute
// term, 1e-5, is smaller), with the chord g as the defect's distance; an
// absolute term of 3e-4 allows 2e-4.  The face of the sphere over the
// longitudes [0, pi/2] of the northern hemisphere, bounded by the equator
// and two meridians without a degenerated edge: the chord along the pole,
// of length pi/2, maps onto the pole's vertex (a gap of 0 in space), and
// is open.
TEST(ShapeAnalysis_ShapeValidity, JointsOpenInTheParameterSpaceWhateverTheVertexTolerance)
{
  const struct
  {
    double g, term;
    bool   isOpen;
  } THE_CASES[] = {{1.0e-4, 1.0e-5, false}, {2.0e-4, 1.0e-5, true}, {2.0e-4, 3.0e-4, false}, {1.0e-2, 1.0e-5, true}};
  BRep_Builder aB;
  for (const auto& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.g);
    SCOPED_TRACE(aCase.term);
    const TopoDS_Face aFace = unitSquare(false);
    const TopoDS_Edge anE   = firstEdge(aFace);
    aB.UpdateEdge(anE, Handle(Geom_Curve)(new Geom_Line(gp::Origin(), gp::DX())), 1.0e-7);
    aB.Range(anE, 0.0, 1.0 - aCase.g);
    aB.UpdateVertex(TopExp::LastVertex(anE), 1.0e-3);
    Validity aCheck;
    aCheck.SetAbsoluteTerm(aCase.term);
    aCheck.Perform(aFace);
    const std::vector<Validity::Defect> aGaps = defectsOf(aCheck, Validity::ParameterGaps);
    EXPECT_EQ(aCheck.Result().Failing(), aCase.isOpen ? unsigned(Validity::ParameterGaps) : 0u)
      << aCheck.Result().Line();
    EXPECT_EQ(aCheck.Result().openJointsUV, aCase.isOpen ? 1 : 0);
    if (!aCase.isOpen)
      continue;
    ASSERT_EQ(aGaps.size(), 1u);
    EXPECT_TRUE(aGaps[0].Shape.IsSame(TopExp::LastVertex(anE)));
    EXPECT_NEAR(aGaps[0].Figure, aCase.g, 1e-12);
    EXPECT_EQ(aGaps[0].Tolerance, 1.0e-3);
    EXPECT_NEAR(aGaps[0].Distance, aCase.g, 1e-12);
    EXPECT_NEAR(aCheck.Result().worstGapUV, aCase.g, 1e-12);
  }

  const Handle(Geom_SphericalSurface) aSphere = new Geom_SphericalSurface(gp_Ax3(), 1.0);
  TopoDS_Face                         aFace;
  aB.MakeFace(aFace, aSphere, 1.0e-7);
  TopoDS_Vertex aV0, aV1, aPole;
  aB.MakeVertex(aV0, gp_Pnt(1, 0, 0), 1.0e-7);
  aB.MakeVertex(aV1, gp_Pnt(0, 1, 0), 1.0e-7);
  aB.MakeVertex(aPole, gp_Pnt(0, 0, 1), 1.0e-7);
  const auto edgeOn = [&](const Handle(Geom_Curve)& theC, const gp_Pnt2d& theP, const gp_Dir2d& theD,
                          const TopoDS_Vertex& theV1, const TopoDS_Vertex& theV2) {
    TopoDS_Edge anE;
    aB.MakeEdge(anE, theC, 1.0e-7);
    aB.UpdateEdge(anE, new Geom2d_Line(theP, theD), aFace, 1.0e-7);
    aB.Range(anE, 0.0, 0.5 * THE_PI);
    aB.Add(anE, theV1.Oriented(TopAbs_FORWARD));
    aB.Add(anE, theV2.Oriented(TopAbs_REVERSED));
    return anE;
  };
  // The meridians from the equator up, cos t along their longitude, sin t
  // along z.
  const TopoDS_Edge anEquator =
    edgeOn(new Geom_Circle(gp_Ax2(), 1.0), gp_Pnt2d(0, 0), gp_Dir2d(1, 0), aV0, aV1);
  const TopoDS_Edge anUp =
    edgeOn(new Geom_Circle(gp_Ax2(gp::Origin(), gp::DX(), gp::DY()), 1.0), gp_Pnt2d(0.5 * THE_PI, 0), gp_Dir2d(0, 1),
           aV1, aPole);
  const TopoDS_Edge aDown =
    edgeOn(new Geom_Circle(gp_Ax2(gp::Origin(), -gp::DY(), gp::DX()), 1.0), gp_Pnt2d(0, 0), gp_Dir2d(0, 1), aV0, aPole);
  TopoDS_Wire aW;
  aB.MakeWire(aW);
  aB.Add(aW, anEquator);
  aB.Add(aW, anUp);
  aB.Add(aW, aDown.Reversed());
  aB.Add(aFace, aW);
  Validity aCheck;
  aCheck.Perform(aFace);
  EXPECT_EQ(aCheck.Result().Failing(), unsigned(Validity::ParameterGaps)) << aCheck.Result().Line();
  const std::vector<Validity::Defect> aGaps = defectsOf(aCheck, Validity::ParameterGaps);
  ASSERT_EQ(aGaps.size(), 1u);
  EXPECT_TRUE(aGaps[0].Shape.IsSame(aPole));
  EXPECT_LT(aGaps[0].Figure, 1e-12);
  EXPECT_NEAR(aGaps[0].Distance, 0.5 * THE_PI, 1e-12);
  EXPECT_EQ(aCheck.Result().openJointsUV, 1);
}

// The face u in [0, 1.5], v in [0, 3] of the cylinder of radius 2, the
// parameter curve of its side u = 0 moved a period on, to u = 2 pi: the
// surface points still meet, but in (u, v) the loop is two pieces, its two
// joints at that side open by the whole step 2 pi (adding up to nothing:
// an edge a period away).  Moved back beside its neighbours by the face's
// fixer, the side is at u = 0 again and the loop encloses 1.5 x 3.
TEST(ShapeAnalysis_ShapeValidity, EdgeAPeriodAwayLeavesTheLoopOpenInParameterSpace)
{
  const Handle(Geom_CylindricalSurface) aCyl  = new Geom_CylindricalSurface(gp_Ax3(), 2.0);
  const TopoDS_Face                     aFace = BRepLib_MakeFace(aCyl, 0.0, 1.5, 0.0, 3.0, 1.0e-7);
  BRep_Builder                          aB;
  TopoDS_Edge                           aSide;
  for (TopExp_Explorer anE(aFace, TopAbs_EDGE); anE.More() && aSide.IsNull(); anE.Next())
  {
    Standard_Real              aF = 0.0, aL = 0.0;
    const Handle(Geom2d_Curve) aPC = BRep_Tool::CurveOnSurface(TopoDS::Edge(anE.Current()), aFace, aF, aL);
    if (std::abs(aPC->Value(aF).X()) < 1e-12 && std::abs(aPC->Value(aL).X()) < 1e-12)
    {
      aSide = TopoDS::Edge(anE.Current());
      aB.UpdateEdge(aSide, Handle(Geom2d_Curve)::DownCast(aPC->Translated(gp_Vec2d(2 * THE_PI, 0.0))), aFace, 1.0e-7);
    }
  }
  ASSERT_FALSE(aSide.IsNull());
  Validity aCheck;
  aCheck.Perform(aFace);
  EXPECT_EQ(aCheck.Result().Failing(), unsigned(Validity::ParameterGaps)) << aCheck.Result().Line();
  EXPECT_EQ(aCheck.Result().periodJoints, 2) << aCheck.Result().Line();
  EXPECT_EQ(aCheck.Result().loopsPeriodAway, 1) << aCheck.Result().Line();
  const std::vector<Validity::Defect> aGaps = defectsOf(aCheck, Validity::ParameterGaps);
  ASSERT_EQ(aGaps.size(), 2u);
  for (const Validity::Defect& aGap : aGaps)
  {
    EXPECT_NEAR(aGap.Distance, 2 * THE_PI, 1e-9);
    EXPECT_LT(aGap.Figure, 1e-9); // the surface points meet
  }

  ShapeFix_Face aFix(aFace);
  EXPECT_TRUE(aFix.FixPeriods());
  EXPECT_TRUE(aFix.Status(ShapeExtend_DONE4));
  Standard_Real              aF = 0.0, aL = 0.0;
  const Handle(Geom2d_Curve) aPC = BRep_Tool::CurveOnSurface(aSide, aFace, aF, aL);
  EXPECT_NEAR(aPC->Value(aF).X(), 0.0, 1e-12);
  EXPECT_NEAR(aPC->Value(aL).X(), 0.0, 1e-12);
  aCheck.Perform(aFace);
  EXPECT_EQ(aCheck.Result().Failing(), 0u) << aCheck.Result().Line();
  const std::vector<Validity::Loop> aLoops = Validity::MeasureLoops(aFace);
  ASSERT_EQ(aLoops.size(), 1u);
  EXPECT_TRUE(aLoops[0].closed);
  EXPECT_NEAR(aLoops[0].area, 4.5, 1e-9);
}

// One circle round a closed surface, run towards +u, bounds the side above
// it only when that side collapses to a point: on the sphere of radius 3
// the equator (v = 0) bounds the northern half, a cap whose area in the
// parameter space (the pole's line closing it at v = pi / 2) is 2 pi x
// pi / 2; on the torus of radii 5 and 1 the outer circle (v = 0) leaves
// the side v = 2 pi, the same circle 12 across, open: the face is not
// bounded.
TEST(ShapeAnalysis_ShapeValidity, LoopRoundAClosedSurfaceBoundsACapOnlyOverAPole)
{
  BRep_Builder aB;
  const auto   aFaceRound = [&](const Handle(Geom_Surface)& theS, const double theRadius) {
    TopoDS_Face aFace;
    aB.MakeFace(aFace, theS, 1.0e-7);
    const TopoDS_Vertex aV = vertex(theRadius, 0);
    const TopoDS_Edge   aCircle =
      BRepBuilderAPI_MakeEdge(Handle(Geom_Curve)(new Geom_Circle(gp_Ax2(), theRadius)), aV, aV, 0.0, 2 * THE_PI).Edge();
    aB.UpdateEdge(aCircle, new Geom2d_Line(gp_Pnt2d(0, 0), gp_Dir2d(1, 0)), aFace, 1.0e-7);
    TopoDS_Wire aW;
    aB.MakeWire(aW);
    aB.Add(aW, aCircle);
    aB.Add(aFace, aW);
    return aFace;
  };
  const TopoDS_Face aCap = aFaceRound(new Geom_SphericalSurface(gp_Ax3(), 3.0), 3.0);
  Validity          aCheck;
  aCheck.Perform(aCap);
  EXPECT_EQ(aCheck.Result().Failing(), 0u) << aCheck.Result().Line();
  std::vector<Validity::Loop> aLoops = Validity::MeasureLoops(aCap);
  ASSERT_EQ(aLoops.size(), 1u);
  EXPECT_FALSE(aLoops[0].closed);
  EXPECT_EQ(aLoops[0].turnU, 1);
  EXPECT_NEAR(aLoops[0].roundArea + 2 * THE_PI * (THE_PI / 2), THE_PI * THE_PI, 1e-9);

  const TopoDS_Face aRing = aFaceRound(new Geom_ToroidalSurface(gp_Ax3(), 5.0, 1.0), 6.0);
  aCheck.Perform(aRing);
  EXPECT_EQ(aCheck.Result().Failing(), unsigned(Validity::Bounds)) << aCheck.Result().Line();
  EXPECT_EQ(aCheck.Result().facesUnbounded, 1);
  const std::vector<Validity::Defect> aBounds = defectsOf(aCheck, Validity::Bounds);
  ASSERT_EQ(aBounds.size(), 1u);
  EXPECT_EQ(aBounds[0].Index, 1);
  EXPECT_NEAR(aBounds[0].Figure, 12.0, 1e-9);
}

// A plane face bounded by one closed polyline given as a parameter curve of
// degree 1 through (0, 0), (1, 0), theCorner, (0, 1), its heights v taken
// to theHalf (2 v - 1).  A corner that is not finite gives samples that are not: the
// loop cannot be measured, MeasureLoop raises and the check reports the
// face unmeasured.  Heights of +-1e308 give finite samples whose span is
// beyond the doubles: the check ends, the enclosure of the loop's points
// banded in one band.
TEST(ShapeAnalysis_ShapeValidity, LoopWhosePointsAreNotFiniteOrSpanBeyondTheDoubles)
{
  const auto aFaceOf = [](const gp_Pnt2d& theCorner, const double theHalf) {
    TColgp_Array1OfPnt2d aPoles(1, 5);
    aPoles(1) = gp_Pnt2d(0, 0);
    aPoles(2) = gp_Pnt2d(1, 0);
    aPoles(3) = theCorner;
    aPoles(4) = gp_Pnt2d(0, 1);
    aPoles(5) = gp_Pnt2d(0, 0);
    for (int i = 1; i <= 5; ++i)
      aPoles(i).SetY(theHalf * (2.0 * aPoles(i).Y() - 1.0));
    TColStd_Array1OfReal    aKnots(1, 5);
    TColStd_Array1OfInteger aMults(1, 5);
    for (int i = 1; i <= 5; ++i)
    {
      aKnots(i) = i - 1;
      aMults(i) = (i == 1 || i == 5) ? 2 : 1;
    }
    TopoDS_Face   aFace = planeFace();
    BRep_Builder  aB;
    TopoDS_Vertex aV;
    aB.MakeVertex(aV, gp_Pnt(0, -theHalf, 0), 1.0e-7);
    TopoDS_Edge anEdge;
    aB.MakeEdge(anEdge);
    aB.UpdateEdge(anEdge, new Geom2d_BSplineCurve(aPoles, aKnots, aMults, 1), aFace, 1.0e-7);
    aB.Range(anEdge, 0.0, 4.0);
    aB.Add(anEdge, aV.Oriented(TopAbs_FORWARD));
    aB.Add(anEdge, aV.Oriented(TopAbs_REVERSED));
    TopoDS_Wire aW;
    aB.MakeWire(aW);
    aB.Add(aW, anEdge);
    aB.Add(aFace, aW);
    return aFace;
  };
  for (const gp_Pnt2d& aCorner : {gp_Pnt2d(HUGE_VAL, 1.0), gp_Pnt2d(1.0, std::nan("")), gp_Pnt2d(-HUGE_VAL, HUGE_VAL)})
  {
    const TopoDS_Face aFace = aFaceOf(aCorner, 0.5);
    EXPECT_THROW(Validity::MeasureLoops(aFace), Standard_NumericError);
    Validity aCheck;
    aCheck.Perform(aFace);
    EXPECT_EQ(aCheck.Result().unmeasuredFaces, 1) << aCheck.Result().Line();
    const std::vector<Validity::Defect> aDefects = defectsOf(aCheck, Validity::Unmeasured);
    EXPECT_EQ(aDefects.size(), 1u);
    for (const Validity::Defect& aDefect : aDefects)
      EXPECT_TRUE(aDefect.Shape.IsSame(aFace));
  }

  // The unit square's sides as lines, its heights taken to +-1e308, the
  // upright sides each in two halves: finite points whose span, 2e308, is
  // beyond the doubles.
  const double        aM    = 1.0e308;
  TopoDS_Face         aTall = planeFace();
  BRep_Builder        aB;
  TopoDS_Wire         aW;
  const TopoDS_Vertex aV[6] = {vertex(0, -aM), vertex(1, -aM), vertex(1, 0), vertex(1, aM), vertex(0, aM), vertex(0, 0)};
  const gp_Dir2d      aDirs[6] = {{1, 0}, {0, 1}, {0, 1}, {-1, 0}, {0, -1}, {0, -1}};
  aB.MakeWire(aW);
  for (int i = 0; i < 6; ++i)
  {
    const gp_Pnt  aP = BRep_Tool::Pnt(aV[i]);
    TopoDS_Edge   anEdge;
    aB.MakeEdge(anEdge);
    aB.UpdateEdge(anEdge, new Geom2d_Line(gp_Pnt2d(aP.X(), aP.Y()), aDirs[i]), aTall, 1.0e-7);
    aB.Range(anEdge, aTall, 0.0, i % 3 == 0 ? 1.0 : aM);
    aB.Add(anEdge, aV[i].Oriented(TopAbs_FORWARD));
    aB.Add(anEdge, aV[(i + 1) % 6].Oriented(TopAbs_REVERSED));
    aB.Add(aW, anEdge);
  }
  aB.Add(aTall, aW);
  Validity aCheck;
  aCheck.Perform(aTall);
  EXPECT_EQ(aCheck.Result().faces, 1);
  EXPECT_EQ(aCheck.Result().unmeasuredFaces, 1) << aCheck.Result().Line();
  EXPECT_EQ(aCheck.Result().facesNegative, 0) << aCheck.Result().Line();
}

// A loop of one line of a cylinder's parameter plane from (0, 0) to
// (1e300, 0): its closing step is some 1.6e299 whole periods, beyond
// counting: the loop is taken as round more than once, without a turn.
TEST(ShapeAnalysis_ShapeValidity, LoopRoundAClosedSurfaceBeyondCountingHasNoTurn)
{
  TopoDS_Face  aFace;
  BRep_Builder aB;
  aB.MakeFace(aFace, new Geom_CylindricalSurface(gp_Ax3(), 1.0), 1.0e-7);
  TopoDS_Vertex aV;
  aB.MakeVertex(aV, gp_Pnt(1, 0, 0), 1.0e-7);
  TopoDS_Edge anEdge;
  aB.MakeEdge(anEdge);
  aB.UpdateEdge(anEdge, new Geom2d_Line(gp_Pnt2d(0, 0), gp_Dir2d(1, 0)), aFace, 1.0e-7);
  aB.Range(anEdge, aFace, 0.0, 1.0e300);
  aB.Add(anEdge, aV.Oriented(TopAbs_FORWARD));
  aB.Add(anEdge, aV.Oriented(TopAbs_REVERSED));
  TopoDS_Wire aW;
  aB.MakeWire(aW);
  aB.Add(aW, anEdge);
  aB.Add(aFace, aW);
  const std::vector<Validity::Loop> aLoops = Validity::MeasureLoops(aFace);
  ASSERT_EQ(aLoops.size(), 1u);
  EXPECT_FALSE(aLoops[0].simple);
  EXPECT_EQ(aLoops[0].turnU, 0);
  EXPECT_EQ(aLoops[0].turnV, 0);
  Validity aCheck;
  aCheck.Perform(aFace);
  EXPECT_EQ(aCheck.Result().unmeasuredFaces, 1) << aCheck.Result().Line();
  EXPECT_EQ(aCheck.Result().facesNegative, 0) << aCheck.Result().Line();
}
