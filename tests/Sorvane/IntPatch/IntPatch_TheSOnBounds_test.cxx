// Solutions on domain boundaries: isolated roots on arcs, vertices
// recognised and shared, null stretches as segments, the whole-boundary
// flag, infinite arcs, and a straight edge tangent to a cylinder.
#include <IntPatch_ArcFunction.hxx>
#include <IntPatch_TheSOnBounds.hxx>

#include "IntPatch_DomainFixtures.hxx"

#include <BRep_Builder.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom_Line.hxx>
#include <Standard_OutOfRange.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColgp_Array1OfPnt2d.hxx>

#include <gtest/gtest.h>

#include <cmath>

using namespace IntPatch_DomainFixtures;

namespace
{
IntPatch_ArcFunction arcFunction(const Handle(Adaptor3d_HSurface)& theS, const IntSurf_Quadric& theQ)
{
  IntPatch_ArcFunction aF;
  aF.SetSurface(theS);
  aF.SetQuadric(theQ);
  return aF;
}

// The degree-1 plane curve through thePoles, knot i at parameter theKnots[i].
Handle(Adaptor2d_HCurve2d) polyline(const std::vector<gp_Pnt2d>& thePoles, const std::vector<double>& theKnots)
{
  const int               n = int(thePoles.size());
  TColgp_Array1OfPnt2d    aP(1, n);
  TColStd_Array1OfReal    aK(1, n);
  TColStd_Array1OfInteger aM(1, n);
  for (int i = 1; i <= n; ++i)
  {
    aP(i) = thePoles[i - 1];
    aK(i) = theKnots[i - 1];
    aM(i) = (i == 1 || i == n) ? 2 : 1;
  }
  return new Geom2dAdaptor_HCurve(new Geom2d_BSplineCurve(aP, aK, aM, 1));
}

// A straight edge along theL on [f, l].
TopoDS_Edge lineEdge(const gp_Lin& theL, const double f, const double l)
{
  BRep_Builder aB;
  TopoDS_Edge  anE;
  aB.MakeEdge(anE, new Geom_Line(theL), 1e-7);
  aB.Range(anE, f, l);
  return anE;
}
} // namespace

TEST(IntPatch_TheSOnBoundsTest, ResultsNeedASearch)
{
  IntPatch_TheSOnBounds aS;
  EXPECT_FALSE(aS.IsDone());
  EXPECT_THROW(aS.NbPoints(), StdFail_NotDone);
  EXPECT_THROW(aS.Point(1), StdFail_NotDone);
  EXPECT_THROW(aS.NbSegments(), StdFail_NotDone);
  EXPECT_THROW(aS.Segment(1), StdFail_NotDone);
  EXPECT_THROW(aS.WholeBoundarySolution(), StdFail_NotDone);

  // A domain without arcs: done, empty, not a whole-boundary solution.
  IntPatch_ArcFunction aF = arcFunction(xyPatch(0, 1, 0, 1), sphere(1));
  aS.Perform(aF, new ListDomain(), 1e-6, 1e-6);
  ASSERT_TRUE(aS.IsDone());
  EXPECT_EQ(aS.NbPoints(), 0);
  EXPECT_EQ(aS.NbSegments(), 0);
  EXPECT_FALSE(aS.WholeBoundarySolution());
  EXPECT_THROW(aS.Point(1), Standard_OutOfRange);
}

TEST(IntPatch_TheSOnBoundsTest, RootsOnTheSidesOfARectangle)
{
  // The rectangle [-2, 2] x [-1, 1] of the plane z = 0 and spheres at the
  // origin.  Radius 1.5: the circle crosses the sides v = -1 and v = 1 at
  // u = +-sqrt(1.25) and stays clear of the sides u = +-2.  Radius sqrt 5:
  // it passes through the four corners only; each corner is a vertex point
  // of both arcs through it, and the roots at the arc ends add nothing.
  const Handle(Adaptor3d_HSurface)  aSurf   = xyPatch(-2, 2, -1, 1);
  const Handle(Adaptor3d_TopolTool) aDomain = new Adaptor3d_TopolTool(aSurf);
  const std::vector<Handle(Adaptor2d_HCurve2d)> anArcs = arcsOf(aDomain);
  ASSERT_EQ(anArcs.size(), 4u);

  struct Case
  {
    double radius;
    int    nbNew, nbVertex;
  };
  for (const Case c : {Case{1.5, 4, 0}, Case{std::sqrt(5.0), 0, 8}})
  {
    IntPatch_ArcFunction  aF = arcFunction(aSurf, sphere(c.radius));
    IntPatch_TheSOnBounds aS;
    aS.Perform(aF, aDomain, 1e-7, 1e-7);
    ASSERT_TRUE(aS.IsDone());
    EXPECT_EQ(aS.NbSegments(), 0);
    EXPECT_FALSE(aS.WholeBoundarySolution());
    int aNbNew = 0, aNbVertex = 0;
    for (int i = 1; i <= aS.NbPoints(); ++i)
    {
      const IntPatch_ThePathPointOfTheSOnBounds& aP = aS.Point(i);
      aP.IsNewPoint() ? ++aNbNew : ++aNbVertex;
      // On the sphere, on the plane, and above its arc at its parameter.
      const gp_Pnt& aQ = aP.Point3d();
      EXPECT_NEAR(aQ.Distance(gp_Pnt(0, 0, 0)), c.radius, 1e-7);
      EXPECT_NEAR(aQ.Z(), 0.0, 1e-15);
      const gp_Pnt2d anUV = aP.GetArc()->Value(aP.ArcParameter());
      EXPECT_NEAR(aQ.Distance(gp_Pnt(anUV.X(), anUV.Y(), 0)), 0.0, 1e-12);
      if (aP.IsNewPoint())
      {
        // The line v = +-1 meets the circle where u^2 = r^2 - 1.
        EXPECT_NEAR(std::abs(aQ.X()), std::sqrt(c.radius * c.radius - 1), 1e-7);
        EXPECT_NEAR(std::abs(aQ.Y()), 1.0, 1e-15);
        EXPECT_TRUE(aP.GetArc() == anArcs[0] || aP.GetArc() == anArcs[2]);
        EXPECT_NEAR(aP.PointTolerance(), 1e-4, 1e-18);
      }
      else
      {
        EXPECT_NEAR(std::abs(aQ.X()), 2.0, 1e-12);
        EXPECT_NEAR(std::abs(aQ.Y()), 1.0, 1e-12);
        EXPECT_EQ(aP.PointTolerance(), 1e-7);
      }
    }
    EXPECT_EQ(aNbNew, c.nbNew) << c.radius;
    EXPECT_EQ(aNbVertex, c.nbVertex) << c.radius;
  }
}

TEST(IntPatch_TheSOnBoundsTest, ArcsOnTheQuadricAreSegmentsBetweenTheirVertices)
{
  // The rectangle lies in the quadric plane: each side is one segment,
  // limited by the vertex points found at its corners, and the whole
  // boundary is a solution.
  const Handle(Adaptor3d_HSurface)  aSurf   = xyPatch(0, 3, 0, 1);
  const Handle(Adaptor3d_TopolTool) aDomain = new Adaptor3d_TopolTool(aSurf);
  IntPatch_ArcFunction aF = arcFunction(aSurf, IntSurf_Quadric(gp_Pln(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1))));
  IntPatch_TheSOnBounds aS;
  aS.Perform(aF, aDomain, 1e-7, 1e-7);
  ASSERT_TRUE(aS.IsDone());
  EXPECT_TRUE(aS.WholeBoundarySolution());
  ASSERT_EQ(aS.NbSegments(), 4);
  EXPECT_EQ(aS.NbPoints(), 8); // two corners per arc, none added by the segments
  for (int i = 1; i <= 4; ++i)
  {
    const IntPatch_TheSegmentOfTheSOnBounds& aSeg = aS.Segment(i);
    ASSERT_TRUE(aSeg.HasFirstLimitPoint());
    ASSERT_TRUE(aSeg.HasLastLimitPoint());
    const double f = aSeg.GetArc()->FirstParameter(), l = aSeg.GetArc()->LastParameter();
    EXPECT_FALSE(aSeg.FirstLimitPoint().IsNewPoint());
    EXPECT_FALSE(aSeg.LastLimitPoint().IsNewPoint());
    EXPECT_TRUE(aSeg.FirstLimitPoint().GetArc() == aSeg.GetArc());
    EXPECT_NEAR(aSeg.FirstLimitPoint().ArcParameter(), f, 1e-9);
    EXPECT_NEAR(aSeg.LastLimitPoint().ArcParameter(), l, 1e-9);
  }

  // Moved off the plane by 0.01 (beyond the widened margin of 0.001 plus
  // the tolerances), nothing is found.
  aF.SetQuadric(IntSurf_Quadric(gp_Pln(gp_Pnt(0, 0, 0.01), gp_Dir(0, 0, 1))));
  aS.Perform(aF, aDomain, 1e-7, 1e-7);
  EXPECT_EQ(aS.NbPoints(), 0);
  EXPECT_EQ(aS.NbSegments(), 0);
  EXPECT_FALSE(aS.WholeBoundarySolution());
}

TEST(IntPatch_TheSOnBoundsTest, NullStretchAndIsolatedRootOnOneArc)
{
  // The quadric plane y = 0 over the plane z = 0, and a polyline arc from
  // (0, 0) along the axis to (2, 0) (null), then up to (3, 1) and down to
  // (4, -1), crossing y = 0 at t = 3.5.  With the recheck off the arc gives
  // only its isolated root; with it on but no regular edge, the root and the
  // null stretch.
  const Handle(Adaptor3d_HSurface) aSurf = xyPatch(-10, 10, -10, 10);
  const Handle(Adaptor2d_HCurve2d) anArc =
      polyline({gp_Pnt2d(0, 0), gp_Pnt2d(2, 0), gp_Pnt2d(3, 1), gp_Pnt2d(4, -1)}, {0, 2, 3, 4});
  const Handle(Adaptor3d_HVertex) aV0 = new Adaptor3d_HVertex(gp_Pnt2d(0, 0), TopAbs_FORWARD, 1e-6);
  const Handle(Adaptor3d_HVertex) aV1 = new Adaptor3d_HVertex(gp_Pnt2d(4, -1), TopAbs_REVERSED, 1e-6);
  const Handle(ListDomain)        aDomain = new ListDomain();
  aDomain->AddArc(anArc, {aV0, aV1});
  IntPatch_ArcFunction aF = arcFunction(aSurf, IntSurf_Quadric(gp_Pln(gp_Pnt(0, 0, 0), gp_Dir(0, 1, 0))));

  for (const bool aRecheck : {false, true})
  {
    IntPatch_TheSOnBounds aS;
    aS.Perform(aF, aDomain, 1e-7, 1e-7, aRecheck);
    ASSERT_TRUE(aS.IsDone());
    EXPECT_FALSE(aS.WholeBoundarySolution());
    // The vertex at t = 0 (F = 0 there), then the root, then the end of the
    // null stretch.
    ASSERT_EQ(aS.NbPoints(), aRecheck ? 3 : 2) << aRecheck;
    EXPECT_TRUE(aS.Point(1).GetVertex() == aV0);
    EXPECT_TRUE(aS.Point(2).IsNewPoint());
    EXPECT_NEAR(aS.Point(2).ArcParameter(), 3.5, 1e-9);
    EXPECT_NEAR(aS.Point(2).Point3d().Distance(gp_Pnt(3.5, 0, 0)), 0.0, 1e-9);
    ASSERT_EQ(aS.NbSegments(), aRecheck ? 1 : 0);
    if (aRecheck)
    {
      // [0, 2]: its first limit is the vertex point, its last a new point.
      const IntPatch_TheSegmentOfTheSOnBounds& aSeg = aS.Segment(1);
      EXPECT_TRUE(aSeg.FirstLimitPoint().GetVertex() == aV0);
      EXPECT_TRUE(aSeg.LastLimitPoint().IsNewPoint());
      EXPECT_NEAR(aSeg.LastLimitPoint().ArcParameter(), 2.0, 1e-6);
    }
  }
}

TEST(IntPatch_TheSOnBoundsTest, RecheckOnARegularEdgeTakesANearlyNullArcAsASegment)
{
  // F = -1e-4 (t - 1) / |n| on the arc [0, 4] of the x axis: an isolated
  // root at t = 1 at tight tolerance, but within 0.0005 of zero all along.
  const Handle(Adaptor3d_HSurface) aSurf = xyPatch(-10, 10, -10, 10);
  const Handle(Adaptor2d_HCurve2d) anArc = segment(gp_Pnt2d(0, 0), gp_Dir2d(1, 0), 0, 4);
  TopoDS_Edge                      anEdge = lineEdge(gp_Lin(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0)), 0, 4);
  BRep_Builder().Continuity(anEdge, xyPlane(), xyPlane(), TopLoc_Location(), TopLoc_Location(), GeomAbs_C1);
  const Handle(ListDomain) aDomain = new ListDomain();
  aDomain->AddArc(anArc, {}, anEdge);
  IntPatch_ArcFunction aF =
      arcFunction(aSurf, IntSurf_Quadric(gp_Pln(gp_Pnt(1, 0, 0), gp_Dir(-1e-4, 0, 1))));

  IntPatch_TheSOnBounds aS;
  aS.Perform(aF, aDomain, 1e-7, 1e-7, Standard_False);
  ASSERT_EQ(aS.NbPoints(), 1);
  EXPECT_NEAR(aS.Point(1).ArcParameter(), 1.0, 1e-6);
  EXPECT_EQ(aS.NbSegments(), 0);
  EXPECT_FALSE(aS.WholeBoundarySolution());

  aS.Perform(aF, aDomain, 1e-7, 1e-7, Standard_True);
  ASSERT_EQ(aS.NbSegments(), 1);
  EXPECT_TRUE(aS.WholeBoundarySolution());
  // The ends snapped onto the arc bounds; new points of the recheck's
  // tolerance, min(1000 x 0.0005, 0.005).
  EXPECT_EQ(aS.Segment(1).FirstLimitPoint().ArcParameter(), 0.0);
  EXPECT_EQ(aS.Segment(1).LastLimitPoint().ArcParameter(), 4.0);
  EXPECT_EQ(aS.Segment(1).FirstLimitPoint().PointTolerance(), 0.005);
  EXPECT_EQ(aS.NbPoints(), 2);
}

TEST(IntPatch_TheSOnBoundsTest, InfiniteArcs)
{
  const Handle(Adaptor3d_HSurface) aSurf = new GeomAdaptor_HSurface(xyPlane());
  const Handle(Adaptor2d_HCurve2d) anAxis =
      new Geom2dAdaptor_HCurve(new Geom2d_Line(gp_Pnt2d(0, 0), gp_Dir2d(1, 0)));
  ASSERT_TRUE(Precision::IsInfinite(anAxis->FirstParameter()));
  const Handle(ListDomain) aDomain = new ListDomain();
  aDomain->AddArc(anAxis);

  // An infinite line lying on the quadric: the function is constant, the
  // arc is searched on [-1e10, 1e10] and is one segment from end to end.
  IntPatch_ArcFunction  aF = arcFunction(aSurf, IntSurf_Quadric(gp_Pln(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1))));
  IntPatch_TheSOnBounds aS;
  aS.Perform(aF, aDomain, 1e-7, 1e-7);
  ASSERT_TRUE(aS.IsDone());
  ASSERT_EQ(aS.NbSegments(), 1);
  EXPECT_EQ(aS.Segment(1).FirstLimitPoint().ArcParameter(), -1e10);
  EXPECT_EQ(aS.Segment(1).LastLimitPoint().ArcParameter(), 1e10);
  EXPECT_TRUE(aS.WholeBoundarySolution());

  // Infinite lines crossing spheres and planes: the crossings of the x axis.
  struct Case
  {
    const char*     name;
    IntSurf_Quadric quadric;
    double          roots[2];
    int             nb;
  };
  const Case aCases[] = {
      {"plane x = 3", IntSurf_Quadric(gp_Pln(gp_Pnt(3, 0, 0), gp_Dir(1, 0, 0))), {3, 0}, 1},
      {"sphere of radius 2 at (5, 1, 0)", sphere(2, gp_Pnt(5, 1, 0)), {5 - std::sqrt(3.0), 5 + std::sqrt(3.0)}, 2},
  };
  for (const Case& c : aCases)
  {
    aF.SetQuadric(c.quadric);
    aS.Perform(aF, aDomain, 1e-7, 1e-7);
    ASSERT_EQ(aS.NbPoints(), c.nb) << c.name;
    for (int i = 1; i <= c.nb; ++i)
      EXPECT_NEAR(aS.Point(i).ArcParameter(), c.roots[i - 1], 1e-6) << c.name;
    EXPECT_EQ(aS.NbSegments(), 0);
  }
}

TEST(IntPatch_TheSOnBoundsTest, StraightEdgeTangentToACylinder)
{
  // The cylinder of radius 1 about the z axis and the arc x = 1 of the
  // plane z = 0, y from -2 to 2 (parameter y + 2): a double root at y = 0.
  // The straight edge behind the arc gives the tangency point (1, 0, 0) at
  // its own parameter 2, and nothing else.
  const Handle(Adaptor3d_HSurface) aSurf = xyPatch(-5, 5, -5, 5);
  const IntSurf_Quadric            aCyl(gp_Cylinder(gp_Ax3(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), 1.0));
  const Handle(Adaptor2d_HCurve2d) anArc = segment(gp_Pnt2d(1, -2), gp_Dir2d(0, 1), 0, 4);
  const Handle(ListDomain)         aDomain = new ListDomain();
  aDomain->AddArc(anArc, {}, lineEdge(gp_Lin(gp_Pnt(1, -2, 0), gp_Dir(0, 1, 0)), 0, 4));
  IntPatch_ArcFunction  aF = arcFunction(aSurf, aCyl);
  IntPatch_TheSOnBounds aS;
  aS.Perform(aF, aDomain, 1e-6, 1e-6);
  ASSERT_TRUE(aS.IsDone());
  ASSERT_EQ(aS.NbPoints(), 1);
  EXPECT_TRUE(aS.Point(1).IsNewPoint());
  EXPECT_NEAR(aS.Point(1).Point3d().Distance(gp_Pnt(1, 0, 0)), 0.0, 1e-12);
  EXPECT_NEAR(aS.Point(1).ArcParameter(), 2.0, 1e-12);
  EXPECT_NEAR(aS.Point(1).PointTolerance(), 0.001, 1e-15);

  // An edge parallel to the axis, at the radius, says nothing of a
  // tangency, even with a null tolerance: no point at the edge's end, and
  // the roots of the arc are kept (x = 1 meets the circle of radius 1.25 at
  // y = +-0.75).
  const Handle(ListDomain) aParallel = new ListDomain();
  aParallel->AddArc(anArc, {}, lineEdge(gp_Lin(gp_Pnt(1.25, 0, 0), gp_Dir(0, 0, 1)), 0, 4));
  aF.SetQuadric(IntSurf_Quadric(gp_Cylinder(gp_Ax3(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), 1.25)));
  aS.Perform(aF, aParallel, 0.0, 0.0);
  ASSERT_TRUE(aS.IsDone());
  ASSERT_EQ(aS.NbPoints(), 2);
  EXPECT_NEAR(aS.Point(1).ArcParameter(), 2 - 0.75, 1e-7);
  EXPECT_NEAR(aS.Point(2).ArcParameter(), 2 + 0.75, 1e-7);
}

TEST(IntPatch_TheSOnBoundsTest, CloseRootsMergeAndDegenerateInput)
{
  // The line v = 1 - 1e-7 under the unit sphere: roots at +-sqrt(2e-7 - 1e-14),
  // 9e-4 apart, whose middle is 1e-7 from zero: one path point between them.
  const Handle(Adaptor3d_HSurface) aSurf = xyPatch(-5, 5, -5, 5);
  const Handle(ListDomain)         aDomain = new ListDomain();
  aDomain->AddArc(segment(gp_Pnt2d(0, 1 - 1e-7), gp_Dir2d(1, 0), -1, 1.5));
  IntPatch_ArcFunction  aF = arcFunction(aSurf, sphere(1));
  IntPatch_TheSOnBounds aS;
  aS.Perform(aF, aDomain, 1e-6, 1e-6);
  ASSERT_EQ(aS.NbPoints(), 1);
  EXPECT_LE(std::abs(aS.Point(1).ArcParameter()), std::sqrt(2e-7));
  EXPECT_NEAR(aS.Point(1).Point3d().Distance(gp_Pnt(0, 0, 0)), 1.0, 1e-6);

  // An arc of null length, null and negative tolerances: no hang, no raise.
  const Handle(ListDomain) aPoint = new ListDomain();
  aPoint->AddArc(segment(gp_Pnt2d(1, 0), gp_Dir2d(1, 0), 0, 0));
  for (const double aTol : {0.0, -1e-6})
  {
    aS.Perform(aF, aPoint, aTol, aTol);
    EXPECT_TRUE(aS.IsDone());
    aS.Perform(aF, aDomain, aTol, aTol);
    EXPECT_TRUE(aS.IsDone());
  }
}
