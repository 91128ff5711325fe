// The line constructor: parts of walking, restriction, circle and straight
// lines within two surface domains, against domains and lines built by
// hand; the line tool's ranges and the periodic parameter move.
#include "GeomInt_SurfaceFixtures.hxx"
#include "GeomInt_TestWLine.hxx"

#include <GeomInt.hxx>
#include <GeomInt_LineConstructor.hxx>
#include <GeomInt_LineTool.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2dAdaptor_HCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <IntPatch_GLine.hxx>
#include <IntPatch_RLine.hxx>
#include <IntPatch_WLine.hxx>
#include <Standard_ConstructionError.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <gp_Ax3.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

namespace
{
using Parts = std::vector<std::pair<double, double>>;

Parts parts(const GeomInt_LineConstructor& theLC)
{
  Parts aRes;
  for (int i = 1; i <= theLC.NbParts(); ++i)
  {
    double f = 0, l = 0;
    theLC.Part(i, f, l);
    aRes.emplace_back(f, l);
  }
  return aRes;
}

Handle(GeomAdaptor_HSurface) box(const Handle(Geom_Surface)& theS, const double theU1, const double theU2,
                                 const double theV1, const double theV2)
{
  return new GeomAdaptor_HSurface(theS, theU1, theU2, theV1, theV2);
}

Handle(Geom_Surface) plane() { return new Geom_Plane(gp_Ax3(gp::Origin(), gp::DZ())); }

Handle(Geom_Surface) extrusion()
{
  return new Geom_SurfaceOfLinearExtrusion(new Geom_Line(gp_Ax1(gp::Origin(), gp::DX())), gp::DZ());
}

Handle(Geom_Surface) bspline()
{
  TColgp_Array2OfPnt aPoles(1, 2, 1, 2);
  aPoles(1, 1) = gp_Pnt(0, 0, 0);
  aPoles(2, 1) = gp_Pnt(10, 0, 0);
  aPoles(1, 2) = gp_Pnt(0, 10, 0);
  aPoles(2, 2) = gp_Pnt(10, 10, 0);
  return GeomIntTest::SingleSpanSurface(aPoles, 0.0, 10.0);
}

struct Constructor
{
  Handle(GeomAdaptor_HSurface) s1, s2;
  GeomInt_LineConstructor      lc;

  Constructor(const Handle(GeomAdaptor_HSurface)& theS1, const Handle(GeomAdaptor_HSurface)& theS2)
      : s1(theS1), s2(theS2)
  {
    lc.Load(new Adaptor3d_TopolTool(s1), new Adaptor3d_TopolTool(s2), s1, s2);
  }
  Parts perform(const Handle(IntPatch_Line)& theL)
  {
    lc.Perform(theL);
    EXPECT_TRUE(lc.IsDone());
    return parts(lc);
  }
};

// Points 1..n at (U, V) = (1, 1) on both surfaces, those listed in theOut
// at U = -5 (outside a domain starting at U = 0); vertices at theVtx.
Handle(IntPatch_WLine) walkingLine(const int theN, const std::vector<int>& theOut, const std::vector<double>& theVtx)
{
  std::vector<gp_Pnt2d> aPts;
  for (int i = 1; i <= theN; ++i)
    aPts.emplace_back(std::find(theOut.begin(), theOut.end(), i) != theOut.end() ? -5.0 : 1.0, 1.0);
  return GeomInt_TestWLine(aPts, theVtx);
}

IntPatch_Point vertex(const double theParam, const double theU, const double theV)
{
  IntPatch_Point aV;
  aV.SetValue(gp_Pnt(theU, theV, 0), 1e-7, Standard_False);
  aV.SetSurfaceParameters(theU, theV, theU, theV);
  aV.SetLineParameter(theParam);
  return aV;
}
} // namespace

TEST(GeomInt_AdjustPeriodic, MovesByWholePeriodsOnlyBeyondEps)
{
  const double T = 2 * M_PI;
  struct Case
  {
    double par, period, eps, newPar, offset;
    bool   result;
  } aCases[] = {
      {-0.1, T, 1e-9, T - 0.1, T, true},
      {T + 0.1, T, 1e-9, 0.1, -T, false},
      {-T - 0.1, T, 1e-9, T - 0.1, 2 * T, true},
      {T + 0.5e-9, T, 1e-9, T + 0.5e-9, 0.0, false},
      {1.0, T, 0.0, 1.0, 0.0, false},
      // A period that is not positive leaves the parameter alone.
      {-0.1, 0.0, 1e-9, -0.1, 0.0, false},
      {T + 0.1, -T, 1e-9, T + 0.1, 0.0, false},
  };
  for (const Case& c : aCases)
  {
    double aNew = 0, anOffset = 0;
    EXPECT_EQ(GeomInt::AdjustPeriodic(c.par, 0.0, T, c.period, aNew, anOffset, c.eps), c.result) << c.par;
    EXPECT_NEAR(aNew, c.newPar, 1e-12) << c.par;
    EXPECT_NEAR(anOffset, c.offset, 1e-12) << c.par;
  }
}

TEST(GeomInt_LineTool, RangesWithoutEndVertices)
{
  const Handle(IntPatch_Line) aStraight = new IntPatch_GLine(gp_Lin(gp::OX()), Standard_False);
  const Handle(IntPatch_Line) aCircle   = new IntPatch_GLine(gp_Circ(gp::XOY(), 1.0), Standard_False);
  const Handle(IntPatch_Line) aWalking  = walkingLine(7, {}, {});
  const Handle(IntPatch_Line) aRestr    = new IntPatch_RLine(Standard_False);
  EXPECT_EQ(GeomInt_LineTool::FirstParameter(aStraight), -2e100);
  EXPECT_EQ(GeomInt_LineTool::LastParameter(aStraight), 2e100);
  EXPECT_EQ(GeomInt_LineTool::FirstParameter(aCircle), 0.0);
  EXPECT_DOUBLE_EQ(GeomInt_LineTool::LastParameter(aCircle), 2 * M_PI);
  EXPECT_EQ(GeomInt_LineTool::FirstParameter(aWalking), 1.0);
  EXPECT_EQ(GeomInt_LineTool::LastParameter(aWalking), 7.0);
  EXPECT_EQ(GeomInt_LineTool::FirstParameter(aRestr), -2e100);
  EXPECT_EQ(GeomInt_LineTool::NbVertex(walkingLine(3, {}, {1.0, 2.5})), 2);
  EXPECT_EQ(GeomInt_LineTool::Vertex(walkingLine(3, {}, {1.0, 2.5}), 2).LineParameter(), 2.5);
}

TEST(GeomInt_LineConstructor, NotDoneBeforePerform)
{
  GeomInt_LineConstructor aLC;
  EXPECT_FALSE(aLC.IsDone());
  EXPECT_THROW(aLC.NbParts(), StdFail_NotDone);
  double f = 0, l = 0;
  EXPECT_THROW(aLC.Part(1, f, l), StdFail_NotDone);
}

TEST(GeomInt_LineConstructor, WalkingLineStretches)
{
  Constructor aC(box(plane(), 0, 10, 0, 10), box(bspline(), 0, 10, 0, 10));
  // Neighbouring vertices need both points inside; a longer stretch tests
  // its middle point only.
  EXPECT_EQ(aC.perform(walkingLine(10, {6}, {5, 6})), Parts());
  EXPECT_EQ(aC.perform(walkingLine(10, {}, {5, 6})), Parts({{5, 6}}));
  EXPECT_EQ(aC.perform(walkingLine(10, {5, 9}, {5, 9})), Parts({{5, 9}}));
  EXPECT_EQ(aC.perform(walkingLine(10, {7}, {5, 9})), Parts());
  // Without two vertices the whole line is one stretch, tested at its middle.
  EXPECT_EQ(aC.perform(walkingLine(9, {}, {})), Parts({{1, 9}}));
  EXPECT_EQ(aC.perform(walkingLine(9, {5}, {3})), Parts());
  // A plane and a B-spline surface keep touching parts apart.
  EXPECT_EQ(aC.perform(walkingLine(10, {}, {2, 5, 5.4, 9})), Parts({{2, 5}, {5, 5.4}, {5.4, 9}}));
}

TEST(GeomInt_LineConstructor, PlaneAndExtrusionJoinTouchingWalkingParts)
{
  Constructor aC(box(plane(), 0, 10, 0, 10), box(extrusion(), 0, 10, 0, 10));
  // Parts (2, 5), (5, 5.4), (5.4, 9) touch at points 5 and 5.4: one part.
  EXPECT_EQ(aC.perform(walkingLine(10, {}, {2, 5, 5.4, 9})), Parts({{2, 9}}));
  // Parts (2.3, 2.7) and (5, 8) do not touch: both stay.
  EXPECT_EQ(aC.perform(walkingLine(10, {3, 4}, {2.3, 2.7, 3.5, 5, 8})), Parts({{2.3, 2.7}, {5, 8}}));
  // (2, 5) and (5.4, 9), with (5, 5.4) dropped, share the point 5.
  EXPECT_EQ(aC.perform(walkingLine(10, {5}, {2, 5, 5.4, 9})), Parts({{2, 9}}));
}

TEST(GeomInt_LineConstructor, StraightLines)
{
  Constructor aC(box(plane(), 0, 10, 0, 10), box(plane(), 0, 10, 0, 10));
  Handle(IntPatch_GLine) aL = new IntPatch_GLine(gp_Lin(gp_Pnt(0, 1, 0), gp::DX()), Standard_False);
  EXPECT_EQ(aC.perform(aL), Parts({{-2e100, 2e100}}));
  // Vertices at x = -3, 2 and 12: only the stretch inside [0, 10] is kept.
  for (const double x : {-3.0, 2.0, 12.0})
    aL->AddVertex(vertex(x, x, 1.0));
  EXPECT_EQ(aC.perform(aL), Parts({{2, 12}}));

  // A surface that is no quadric cannot give the parameters of a point.
  Constructor aBS(box(plane(), 0, 10, 0, 10), box(bspline(), 0, 10, 0, 10));
  try
  {
    aBS.perform(aL);
    FAIL();
  }
  catch (const Standard_ConstructionError& e)
  {
    EXPECT_STREQ(e.GetMessageString(), "GeomInt_LineConstructor::Parameters");
  }
}

TEST(GeomInt_LineConstructor, CirclesAreCutAtTheirVertices)
{
  const Handle(Geom_Surface) aCyl = new Geom_CylindricalSurface(gp_Ax3(gp::Origin(), gp::DZ()), 2.0);
  const gp_Circ              aCirc(gp_Ax2(gp_Pnt(0, 0, 1), gp::DZ(), gp::DX()), 2.0);
  {
    // The plane z = 1 on the whole cylinder.
    Constructor            aC(box(plane(), -10, 10, -10, 10), box(aCyl, 0, 2 * M_PI, -5, 5));
    Handle(IntPatch_GLine) aL = new IntPatch_GLine(aCirc, Standard_False);
    const Parts            aWhole = aC.perform(aL);
    ASSERT_EQ(aWhole.size(), 1u);
    EXPECT_EQ(aWhole[0].first, 0.0);
    EXPECT_DOUBLE_EQ(aWhole[0].second, 2 * M_PI);
    for (const double t : {1.0, 4.0})
      aL->AddVertex(vertex(t, 2 * std::cos(t), 2 * std::sin(t)));
    const Parts aCut = aC.perform(aL);
    ASSERT_EQ(aCut.size(), 2u);
    EXPECT_EQ(aCut[0], std::make_pair(1.0, 4.0));
    EXPECT_EQ(aCut[1].first, 4.0);
    EXPECT_DOUBLE_EQ(aCut[1].second, 1.0 + 2 * M_PI);

    // A circle below the classification tolerance gives nothing.
    EXPECT_EQ(aC.perform(new IntPatch_GLine(gp_Circ(gp::XOY(), 1e-8), Standard_False)), Parts());
  }
  {
    // Half of the cylinder: the circle cut at 0 and pi keeps its first half.
    Constructor            aC(box(plane(), -10, 10, -10, 10), box(aCyl, 0, M_PI, -5, 5));
    Handle(IntPatch_GLine) aL = new IntPatch_GLine(aCirc, Standard_False);
    aL->AddVertex(vertex(0.0, 2, 0));
    aL->AddVertex(vertex(M_PI, -2, 0));
    const Parts aHalf = aC.perform(aL);
    ASSERT_EQ(aHalf.size(), 1u);
    EXPECT_EQ(aHalf[0].first, 0.0);
    EXPECT_DOUBLE_EQ(aHalf[0].second, M_PI);
  }
}

namespace
{
// A restriction line on the side V = 0 of the plane's box, its vertices
// at the given parameters with the given crossing of the domain of S1.
Handle(IntPatch_RLine) restriction(const std::vector<std::pair<double, IntSurf_TypeTrans>>& theVtx)
{
  Handle(IntPatch_RLine)     aL   = new IntPatch_RLine(Standard_False);
  Handle(Adaptor2d_HCurve2d) anArc = new Geom2dAdaptor_HCurve(new Geom2d_Line(gp_Pnt2d(0, 0), gp_Dir2d(1, 0)), 0, 10);
  aL->SetArcOnS1(anArc);
  for (const auto& aV : theVtx)
  {
    IntPatch_Point aP = vertex(aV.first, aV.first, 0.0);
    aP.SetArc(Standard_True, anArc, aV.first, IntSurf_Transition(Standard_False, aV.second),
              IntSurf_Transition(Standard_False, aV.second));
    aL->AddVertex(aP);
  }
  return aL;
}
} // namespace

TEST(GeomInt_LineConstructor, RestrictionLinesFollowTheirCrossings)
{
  Constructor aC(box(plane(), 0, 10, 0, 10), box(plane(), 0, 10, 0, 10));
  // Entering at 1 and leaving at 3 on S1, nothing known on S2 whose domain
  // holds the first vertex.
  EXPECT_EQ(aC.perform(restriction({{1.0, IntSurf_In}, {3.0, IntSurf_Out}})), Parts({{1.0, 3.0}}));
  // Without vertices: the whole line.
  EXPECT_EQ(aC.perform(new IntPatch_RLine(Standard_False)), Parts({{-2e100, 2e100}}));
  // Two close vertices of opposite crossings merge into one record without
  // information; entering at 2 the line stays inside to its end.
  EXPECT_EQ(aC.perform(restriction({{1.0, IntSurf_In}, {1.0 + 1e-8, IntSurf_Out}, {2.0, IntSurf_In}})),
            Parts({{2.0, 2e100}}));

  // No information at any vertex: one part when the first vertex off the
  // arcs of S2 is inside S2, none when it is outside.
  Constructor aNarrow(box(plane(), 0, 10, 0, 10), box(plane(), 5, 10, 0, 10));
  EXPECT_EQ(aNarrow.perform(restriction({{6.0, IntSurf_Undecided}, {8.0, IntSurf_Touch}})),
            Parts({{-2e100, 2e100}}));
  EXPECT_EQ(aNarrow.perform(restriction({{1.0, IntSurf_Undecided}, {8.0, IntSurf_Touch}})), Parts());
}
