// The operations the conversion of intersection lines relies on: parameter
// curves of 3D curves, crossings with the surface boxes, restriction lines
// and their arcs, the nearest-point projector, the purge of repeated
// walking points and the split of walking lines at a seam.
#include "GeomInt_TestWLine.hxx"

#include <GeomInt_IntSS.hxx>
#include <GeomInt_IntSS_Curves.hxx>
#include <GeomInt_IntSS_ProjectPointOnSurf.hxx>
#include <GeomInt_IntSS_RLineArcs.hxx>
#include <GeomInt_IntSS_RemoveCoincidentPoints.hxx>
#include <GeomInt_IntSS_SplitWLine.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <Geom2dAdaptor_HCurve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Geom_SphericalSurface.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <gp_Ax3.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
Handle(Geom_Surface) planeXY() { return new Geom_Plane(gp_Ax3(gp::Origin(), gp::DZ(), gp::DX())); }

// Largest distance between C(t) and S(C2d(t)) over [f, l].
double backDistance(const Handle(Geom_Curve)& theC, const Handle(Geom2d_Curve)& theC2d,
                    const Handle(Geom_Surface)& theS, const double f, const double l)
{
  double aMax = 0;
  for (int k = 0; k <= 20; ++k)
  {
    const double   t  = f + (l - f) * k / 20.0;
    const gp_Pnt2d uv = theC2d->Value(t);
    aMax              = std::max(aMax, theS->Value(uv.X(), uv.Y()).Distance(theC->Value(t)));
  }
  return aMax;
}

Bnd_Box2d box(const double u1, const double v1, const double u2, const double v2)
{
  Bnd_Box2d aB;
  aB.Add(gp_Pnt2d(u1, v1));
  aB.Add(gp_Pnt2d(u2, v2));
  return aB;
}
} // namespace

TEST(GeomInt_IntSS_BuildPCurves, ProjectsShortAndLongRanges)
{
  const Handle(Geom_Surface) aPln = planeXY();
  // A line at height 0.5 above the plane.
  const Handle(Geom_Curve) aC = new Geom_Line(gp_Pnt(1, 2, 0.5), gp::DX());

  Handle(Geom2d_Curve) anOld = new Geom2d_Line(gp_Pnt2d(0, 0), gp_Dir2d(0, 1));
  Handle(Geom2d_Curve) aC2d  = anOld;
  double               aTol  = 1e-7;
  GeomInt_IntSS::BuildPCurves(0, 1, aTol, aPln, aC, aC2d);
  EXPECT_EQ(aC2d, anOld);
  EXPECT_EQ(aTol, 1e-7);

  // A range of 1e-9: the segment between the projections of the ends, the
  // tolerance raised to the height of the middle point.
  aC2d.Nullify();
  GeomInt_IntSS::BuildPCurves(0, 1e-9, aTol, aPln, aC, aC2d);
  Handle(Geom2d_BSplineCurve) aSeg = Handle(Geom2d_BSplineCurve)::DownCast(aC2d);
  ASSERT_FALSE(aSeg.IsNull());
  EXPECT_EQ(aSeg->Degree(), 1);
  EXPECT_EQ(aSeg->NbPoles(), 2);
  EXPECT_EQ(aSeg->FirstParameter(), 0.0);
  EXPECT_EQ(aSeg->LastParameter(), 1e-9);
  EXPECT_NEAR(aSeg->Pole(1).Distance(gp_Pnt2d(1, 2)), 0, 1e-12);
  EXPECT_NEAR(aSeg->Pole(2).Distance(gp_Pnt2d(1 + 1e-9, 2)), 0, 1e-12);
  EXPECT_NEAR(aTol, 0.5, 1e-9);

  // A plain range on a plane containing the curve.
  const Handle(Geom_Curve) aOn = new Geom_Line(gp_Pnt(1, 2, 0), gp_Dir(1, 1, 0));
  aC2d.Nullify();
  aTol = 1e-7;
  GeomInt_IntSS::BuildPCurves(-3, 4, aTol, aPln, aOn, aC2d);
  ASSERT_FALSE(aC2d.IsNull());
  EXPECT_LT(backDistance(aOn, aC2d, aPln, -3, 4), 1e-7);
}

TEST(GeomInt_IntSS_BuildPCurves, PCurveOnCylinderLiesInItsPeriod)
{
  // The circle z = 1 of the cylinder, over angles [-1.5, -0.5]: its
  // parameter curve is brought up into [0, 2 pi].
  const Handle(Geom_Surface) aCyl = new Geom_CylindricalSurface(gp_Ax3(gp::Origin(), gp::DZ(), gp::DX()), 2.0);
  const Handle(Geom_Curve)   aC   = new Geom_Circle(gp_Ax2(gp_Pnt(0, 0, 1), gp::DZ(), gp::DX()), 2.0);
  Handle(Geom2d_Curve)       aC2d;
  double                     aTol = 1e-7;
  GeomInt_IntSS::BuildPCurves(-1.5, -0.5, aTol, aCyl, aC, aC2d);
  ASSERT_FALSE(aC2d.IsNull());
  const double aU = aC2d->Value(-1.0).X();
  EXPECT_GE(aU, 0.0);
  EXPECT_LE(aU, 2 * M_PI);
  EXPECT_NEAR(aU, 2 * M_PI - 1.0, 1e-6);
  EXPECT_LT(backDistance(aC, aC2d, aCyl, -1.5, -0.5), 1e-6);
}

TEST(GeomInt_IntSS_TrimILineOnSurfBoundaries, CrossingsSorted)
{
  // y = 0.5 crosses the sides U = 0 and U = 1 of [0, 1]^2 at 1 and 2; the
  // segment from (0.5, 1) along X leaves [0, 2]^2 at 1.5.
  const Handle(Geom2d_Curve) aC1 = new Geom2d_Line(gp_Pnt2d(-1, 0.5), gp_Dir2d(1, 0));
  const Handle(Geom2d_Curve) aC2 =
      new Geom2d_TrimmedCurve(new Geom2d_Line(gp_Pnt2d(0.5, 1), gp_Dir2d(1, 0)), 0, 5, Standard_True, Standard_True);
  NCollection_Vector<Standard_Real> aParams;
  GeomInt_IntSS::TrimILineOnSurfBoundaries(aC2, aC1, box(0, 0, 2, 2), box(0, 0, 1, 1), aParams);
  ASSERT_EQ(aParams.Length(), 3);
  EXPECT_NEAR(aParams(0), 1.0, 1e-9);
  EXPECT_NEAR(aParams(1), 1.5, 1e-9);
  EXPECT_NEAR(aParams(2), 2.0, 1e-9);

  // A box open on every side has no edges; what was in the vector is sorted.
  Bnd_Box2d anOpen;
  anOpen.Add(gp_Pnt2d(0, 0));
  anOpen.OpenXmin();
  anOpen.OpenXmax();
  anOpen.OpenYmin();
  anOpen.OpenYmax();
  NCollection_Vector<Standard_Real> aKept;
  aKept.Append(3.0);
  aKept.Append(1.0);
  GeomInt_IntSS::TrimILineOnSurfBoundaries(aC1, Handle(Geom2d_Curve)(), anOpen, anOpen, aKept);
  ASSERT_EQ(aKept.Length(), 2);
  EXPECT_EQ(aKept(0), 1.0);
  EXPECT_EQ(aKept(1), 3.0);
}

namespace
{
// The restriction line on the side V = 0 of the plane z = 0 over [0, 1]^2,
// with vertices at the given arc parameters.
Handle(IntPatch_RLine) sideLine(const std::vector<double>& theVtx)
{
  Handle(IntPatch_RLine)     aL = new IntPatch_RLine(Standard_False);
  Handle(Adaptor2d_HCurve2d) anArc =
      new Geom2dAdaptor_HCurve(new Geom2d_Line(gp_Pnt2d(0, 0), gp_Dir2d(1, 0)), 0.0, 1.0);
  aL->SetArcOnS1(anArc);
  for (const double t : theVtx)
  {
    IntPatch_Point aV;
    aV.SetValue(gp_Pnt(t, 0, 0), 1e-7, Standard_False);
    aV.SetSurfaceParameters(t, 0, t, 0);
    aV.SetLineParameter(t);
    aV.SetArc(Standard_True, anArc, t, IntSurf_Transition(), IntSurf_Transition());
    aL->AddVertex(aV);
  }
  return aL;
}
} // namespace

TEST(GeomInt_IntSS_TreatRLine, CurveOverTheVertexRangeOrTheWholeArc)
{
  const Handle(GeomAdaptor_HSurface) aS1 = new GeomAdaptor_HSurface(planeXY(), 0, 1, 0, 1);
  // The plane y = 0, on which the side V = 0 of S1 also lies.
  const Handle(Geom_Surface) aXZ = new Geom_Plane(gp_Ax3(gp::Origin(), gp::DY(), gp::DX()));
  const Handle(GeomAdaptor_HSurface) aS2 = new GeomAdaptor_HSurface(aXZ, -5, 5, -5, 5);

  struct Case
  {
    std::vector<double> vtx;
    double              first, last;
  } aCases[] = {{{0.2, 0.8}, 0.2, 0.8}, {{}, 0.0, 1.0}};
  for (const Case& c : aCases)
  {
    Handle(Geom_Curve)   aC3d;
    Handle(Geom2d_Curve) aC2d1, aC2d2;
    double               aTol = 0;
    GeomInt_IntSS::TreatRLine(sideLine(c.vtx), aS1, aS2, aC3d, aC2d1, aC2d2, aTol);
    ASSERT_FALSE(aC3d.IsNull()) << c.vtx.size();
    EXPECT_NEAR(aC3d->FirstParameter(), c.first, 1e-12);
    EXPECT_NEAR(aC3d->LastParameter(), c.last, 1e-12);
    EXPECT_LT(aC3d->Value(0.5 * (c.first + c.last)).Distance(gp_Pnt(0.5 * (c.first + c.last), 0, 0)), 1e-7);
    ASSERT_FALSE(aC2d1.IsNull());
    ASSERT_FALSE(aC2d2.IsNull());
    EXPECT_LT(backDistance(aC3d, aC2d2, aXZ, c.first, c.last), 1e-6);
    EXPECT_GE(aTol, 1e-7);
  }

  // A line on no arc changes nothing.
  Handle(Geom_Curve)   aC3d;
  Handle(Geom2d_Curve) aC2d1, aC2d2;
  double               aTol = -1;
  GeomInt_IntSS::TreatRLine(new IntPatch_RLine(Standard_False), aS1, aS2, aC3d, aC2d1, aC2d2, aTol);
  EXPECT_TRUE(aC3d.IsNull());
  EXPECT_TRUE(aC2d1.IsNull());
  EXPECT_EQ(aTol, -1);
}

TEST(GeomInt_IntSS_RLineArcs, CutOnlyWithinTheCurveAndTheRanges)
{
  // The 3D curve of the side V = 0 between its vertices 0.2 and 0.8; its
  // parameter curve is the whole side, crossing the box edges at 0 and 1.
  TColgp_Array1OfPnt      aPoles(1, 2);
  TColStd_Array1OfReal    aKnots(1, 2);
  TColStd_Array1OfInteger aMults(1, 2);
  aPoles(1) = gp_Pnt(0.2, 0, 0);
  aPoles(2) = gp_Pnt(0.8, 0, 0);
  aKnots(1) = 0.2;
  aKnots(2) = 0.8;
  aMults(1) = aMults(2) = 2;
  const Handle(Geom_Curve)   aC3d = new Geom_BSplineCurve(aPoles, aKnots, aMults, 1);
  const Handle(Geom2d_Curve) aC2d = new Geom2d_Line(gp_Pnt2d(0, 0), gp_Dir2d(1, 0));

  struct Case
  {
    std::vector<double> ranges;
    double              first, last;
  } aCases[] = {{{-2e100, 2e100}, 0.2, 0.8}, {{0.3, 0.5}, 0.3, 0.5}};
  for (const Case& c : aCases)
  {
    TColStd_SequenceOfReal aRanges;
    for (const double p : c.ranges)
      aRanges.Append(p);
    TColGeom_SequenceOfCurve   aLines;
    TColGeom2d_SequenceOfCurve aLines1, aLines2;
    GeomInt_IntSS_RLineArcs::Perform(aC3d, aC2d, Handle(Geom2d_Curve)(), box(0, 0, 1, 1), box(0, 0, 1, 1), aRanges,
                                     Standard_True, Standard_True, aLines, aLines1, aLines2);
    ASSERT_EQ(aLines.Length(), 1);
    ASSERT_EQ(aLines1.Length(), 1);
    ASSERT_EQ(aLines2.Length(), 1);
    EXPECT_NEAR(aLines(1)->FirstParameter(), c.first, 1e-12);
    EXPECT_NEAR(aLines(1)->LastParameter(), c.last, 1e-12);
    ASSERT_FALSE(aLines1(1).IsNull());
    EXPECT_NEAR(aLines1(1)->FirstParameter(), c.first, 1e-12);
    EXPECT_TRUE(aLines2(1).IsNull());
  }
}

TEST(GeomInt_IntSS_ProjectPointOnSurf, NearestProjection)
{
  const Handle(Geom_Surface)       aSph = new Geom_SphericalSurface(gp_Ax3(gp::Origin(), gp::DZ(), gp::DX()), 1.0);
  GeomInt_IntSS_ProjectPointOnSurf aProj;
  aProj.Init(aSph, 0, 2 * M_PI, -M_PI / 2, M_PI / 2);
  EXPECT_FALSE(aProj.IsDone());
  try
  {
    aProj.LowerDistance();
    FAIL();
  }
  catch (const StdFail_NotDone& e)
  {
    EXPECT_STREQ(e.GetMessageString(), "GeomInt_IntSS::ProjectPointOnSurf::LowerDistance");
  }
  double u = 7, v = 7;
  EXPECT_THROW(aProj.LowerDistanceParameters(u, v), StdFail_NotDone);
  EXPECT_EQ(u, 7);

  // (2 cos 1, 2 sin 1, 0) is 1 from the sphere at (U, V) = (1, 0).
  aProj.Perform(gp_Pnt(2 * std::cos(1.0), 2 * std::sin(1.0), 0));
  ASSERT_TRUE(aProj.IsDone());
  EXPECT_NEAR(aProj.LowerDistance(), 1.0, 1e-9);
  aProj.LowerDistanceParameters(u, v);
  EXPECT_NEAR(u, 1.0, 1e-7);
  EXPECT_NEAR(v, 0.0, 1e-7);
}

namespace
{
// A walking line through the points (x, 0, 0) for the listed x.
Handle(IntPatch_WLine) pointsAt(const std::vector<double>& theX, const std::vector<double>& theVtx = {})
{
  std::vector<gp_Pnt2d> aPts;
  for (const double x : theX)
    aPts.emplace_back(x, 0.0);
  return GeomInt_TestWLine(aPts, theVtx);
}

std::vector<double> xs(const Handle(IntPatch_WLine)& theL)
{
  std::vector<double> aRes;
  for (int i = 1; i <= theL->PointCount(); ++i)
    aRes.push_back(theL->PointAt(i).Value().X());
  return aRes;
}
} // namespace

TEST(GeomInt_IntSS_RemoveCoincidentPoints, RepeatsWithinFivePointsGo)
{
  struct Case
  {
    std::vector<double> in, out;
  } aCases[] = {
      {{0, 1, 1, 2}, {0, 1, 2}},
      // The repeated end point goes too.
      {{0, 1, 1}, {0, 1}},
      {{0, 1, 2, 3, 4, 5, 0}, {0, 1, 2, 3, 4, 5, 0}},
      {{0, 1, 2, 3, 4, 0}, {0, 1, 2, 3, 4}},
      // Points apart by less than the smallest normal double coincide;
      // 1e-160 apart they do not, though the square of that underflows.
      {{1, 0, 1e-310, 2}, {1, 0, 2}},
      {{1, 0, 1e-160, 2}, {1, 0, 1e-160, 2}},
  };
  for (const Case& c : aCases)
  {
    const Handle(IntPatch_WLine) aL = GeomInt_IntSS_RemoveCoincidentPoints::Perform(pointsAt(c.in));
    ASSERT_FALSE(aL.IsNull());
    EXPECT_EQ(xs(aL), c.out);
  }
  // Fewer than two distinct points: nothing.
  for (const std::vector<double>& aIn : {std::vector<double>{}, {1}, {1, 1}, {1, 1, 1}})
    EXPECT_TRUE(GeomInt_IntSS_RemoveCoincidentPoints::Perform(pointsAt(aIn)).IsNull()) << aIn.size();

  // Point 5 repeats point 4: the vertices on it and after it move down.
  const Handle(IntPatch_WLine) anIn = pointsAt({0, 1, 2, 3, 3, 5, 6, 7}, {7.0, 4.0, 5.0});
  const Handle(IntPatch_WLine) aL   = GeomInt_IntSS_RemoveCoincidentPoints::Perform(anIn);
  ASSERT_FALSE(aL.IsNull());
  ASSERT_EQ(aL->VertexCount(), 3);
  EXPECT_EQ(aL->VertexAt(1).LineParameter(), 6.0);
  EXPECT_EQ(aL->VertexAt(2).LineParameter(), 4.0);
  EXPECT_EQ(aL->VertexAt(3).LineParameter(), 4.0);
  EXPECT_EQ(anIn->PointCount(), 8);
}

TEST(GeomInt_IntSS_SplitWLine, SmallOperations)
{
  double anOffset = 0;
  EXPECT_DOUBLE_EQ(GeomInt_IntSS_SplitWLine::FoldIntoPeriod(-1.0, 0, 2 * M_PI, 2 * M_PI, anOffset), 2 * M_PI - 1);
  EXPECT_DOUBLE_EQ(anOffset, 2 * M_PI);
  EXPECT_DOUBLE_EQ(GeomInt_IntSS_SplitWLine::FoldIntoPeriod(4 * M_PI + 1, 0, 2 * M_PI, 2 * M_PI, anOffset), 1.0);
  EXPECT_DOUBLE_EQ(anOffset, -4 * M_PI);

  Standard_Boolean isFirst = Standard_False;
  EXPECT_TRUE(GeomInt_IntSS_SplitWLine::IsNearBound(1e-8, 0, 1, 1e-7, isFirst));
  EXPECT_TRUE(isFirst);
  EXPECT_TRUE(GeomInt_IntSS_SplitWLine::IsNearBound(1 - 1e-8, 0, 1, 1e-7, isFirst));
  EXPECT_FALSE(isFirst);
  EXPECT_FALSE(GeomInt_IntSS_SplitWLine::IsNearBound(0.5, 0, 1, 1e-7, isFirst));
  EXPECT_TRUE(isFirst);

  struct Case
  {
    gp_Pnt2d a, b, n;
  } aCases[] = {
      {gp_Pnt2d(0.5, 0.5), gp_Pnt2d(0.6, 0.5), gp_Pnt2d(1.0, 0.5)},
      {gp_Pnt2d(0.5, 0.5), gp_Pnt2d(0.4, 0.6), gp_Pnt2d(0.0, 1.0)},
      {gp_Pnt2d(0.5, 0.5), gp_Pnt2d(0.5, 0.25), gp_Pnt2d(0.5, 0.0)},
      {gp_Pnt2d(0.2, 0.4), gp_Pnt2d(0.4, 0.5), gp_Pnt2d(1.0, 0.8)},
  };
  for (const Case& c : aCases)
  {
    gp_Pnt2d aN;
    ASSERT_TRUE(GeomInt_IntSS_SplitWLine::ProlongToBound(c.a, c.b, 0, 1, 0, 1, aN));
    EXPECT_NEAR(aN.Distance(c.n), 0, 1e-12) << c.n.X() << " " << c.n.Y();
  }
}

TEST(GeomInt_IntSS_SplitWLine, WalkingLineAcrossTheSeamOfACylinder)
{
  // The circle z = 0 of the unit cylinder on the plane z = 0, its angles
  // rising to 2 pi, then the seam point once more as 0, then on from 0.
  const Handle(GeomAdaptor_HSurface) aPln = new GeomAdaptor_HSurface(planeXY(), -5, 5, -5, 5);
  const Handle(GeomAdaptor_HSurface) aCyl = new GeomAdaptor_HSurface(
      new Geom_CylindricalSurface(gp_Ax3(gp::Origin(), gp::DZ(), gp::DX()), 1.0), 0, 2 * M_PI, -5, 5);
  Handle(IntSurf_LineOn2S) aPts = new IntSurf_LineOn2S();
  for (const double a : {5.8, 6.0, 6.2, 2 * M_PI, 0.0, 0.1, 0.3, 0.5})
  {
    IntSurf_PntOn2S aP;
    aP.SetValue(gp_Pnt(std::cos(a), std::sin(a), 0), std::cos(a), std::sin(a), a, 0.0);
    aPts->Add(aP);
  }
  Handle(IntPatch_WLine) aWL = new IntPatch_WLine(aPts, Standard_False);
  for (const double v : {1.0, 8.0})
  {
    IntPatch_Point aV;
    aV.SetLineParameter(v);
    aWL->AddVertex(aV);
  }
  GeomInt_LineConstructor aLC;
  aLC.Load(new Adaptor3d_TopolTool(aPln), new Adaptor3d_TopolTool(aCyl), aPln, aCyl);
  aLC.Perform(aWL);
  ASSERT_EQ(aLC.NbParts(), 1);

  IntPatch_SequenceOfLine aSplit;
  ASSERT_TRUE(GeomInt_IntSS_SplitWLine::Perform(aWL, aPln, aCyl, 2e-7, aLC, aSplit));
  ASSERT_EQ(aSplit.Length(), 2);
  const Handle(IntPatch_WLine) aFirst  = Handle(IntPatch_WLine)::DownCast(aSplit(1));
  const Handle(IntPatch_WLine) aSecond = Handle(IntPatch_WLine)::DownCast(aSplit(2));
  ASSERT_EQ(aFirst->PointCount(), 4);
  ASSERT_EQ(aSecond->PointCount(), 4);
  double u = 0, v = 0;
  aFirst->PointAt(4).ParametersOnS2(u, v);
  EXPECT_DOUBLE_EQ(u, 2 * M_PI);
  aSecond->PointAt(1).ParametersOnS2(u, v);
  EXPECT_EQ(u, 0.0);
  aSecond->PointAt(2).ParametersOnS2(u, v);
  EXPECT_DOUBLE_EQ(u, 0.1);

  // Away from the seam the points form one run: no split.
  IntPatch_SequenceOfLine aNone;
  const Handle(IntPatch_WLine) aPlain = aFirst;
  aLC.Perform(aPlain);
  Handle(IntSurf_LineOn2S) anInner = new IntSurf_LineOn2S();
  for (int i = 1; i <= 3; ++i)
    anInner->Add(aFirst->PointAt(i));
  EXPECT_FALSE(GeomInt_IntSS_SplitWLine::Perform(new IntPatch_WLine(anInner, Standard_False), aPln, aCyl, 2e-7, aLC,
                                                 aNone));
  EXPECT_EQ(aNone.Length(), 0);
}

TEST(GeomInt_IntSS_Curves, PolygonsAndPeriodShift)
{
  const Handle(IntPatch_WLine) aWL = pointsAt({0, 1, 3});
  const Handle(Geom_BSplineCurve) aC = GeomInt_IntSS_Curves::WLinePolygon3d(aWL, 2, 3);
  ASSERT_FALSE(aC.IsNull());
  EXPECT_EQ(aC->Degree(), 1);
  EXPECT_EQ(aC->NbPoles(), 2);
  EXPECT_EQ(aC->FirstParameter(), 0.0);
  EXPECT_EQ(aC->LastParameter(), 1.0);
  EXPECT_NEAR(aC->Value(0.5).X(), 2.0, 1e-15);
  // A range of one point is no polygon.
  EXPECT_TRUE(GeomInt_IntSS_Curves::WLinePolygon3d(aWL, 2, 2).IsNull());
  EXPECT_TRUE(GeomInt_IntSS_Curves::WLinePolygon2d(aWL, 3, 3, Standard_True).IsNull());

  // On the cylinder U in [0, 2 pi]: a curve a period below or above is
  // brought into the range; on a plane nothing moves.
  const Handle(Geom_Surface) aCyl = new Geom_CylindricalSurface(gp_Ax3(gp::Origin(), gp::DZ(), gp::DX()), 1.0);
  for (const double aU0 : {1.0 - 2 * M_PI, 1.0 + 2 * M_PI, 1.0})
  {
    const Handle(Geom2d_Curve) aLine =
        new Geom2d_TrimmedCurve(new Geom2d_Line(gp_Pnt2d(aU0, 0), gp_Dir2d(0, 1)), 0, 1, Standard_True, Standard_True);
    GeomInt_IntSS_Curves::ShiftPCurveIntoUPeriod(aCyl, aLine);
    EXPECT_NEAR(aLine->Value(0.5).X(), 1.0, 1e-12) << aU0;
    GeomInt_IntSS_Curves::ShiftPCurveIntoUPeriod(planeXY(), aLine);
    EXPECT_NEAR(aLine->Value(0.5).X(), 1.0, 1e-12) << aU0;
  }
  GeomInt_IntSS_Curves::ShiftPCurveIntoUPeriod(aCyl, Handle(Geom2d_Curve)());
}
