// Walking lines from marched lines: the end vertices on path points (their
// arcs and transitions), the single-vertex ends, the alignment of periodic
// vertex parameters and the marking of tangent ends that meet.
#include <IntPatch_ImpPrmIntersection_WalkingLines.hxx>

#include "IntPatch_Fixtures.hxx"
#include "IntPatch_ImpPrmIntersection_Fixtures.hxx"

#include <Adaptor3d_TopolTool.hxx>
#include <Geom_Plane.hxx>
#include <IntPatch_ArcFunction.hxx>
#include <IntPatch_RLine.hxx>
#include <Standard_ProgramError.hxx>
#include <gp_Ax3.hxx>
#include <gp_Pln.hxx>

#include <cmath>

using namespace IntPatch_ImpPrmFixtures;
typedef IntPatch_ImpPrmIntersection_WalkingLines WalkingLines;

namespace
{
const double THE_TWO_PI = 6.283185307179586;

// The marched points (x, y, x^2 + y^2) of the paraboloid, (x, y) on the
// parametric side (S2).
Handle(IntPatch_TheIWLineOfTheIWalking) marchedLine(const std::vector<gp_Pnt2d>& theUV)
{
  Handle(IntPatch_TheIWLineOfTheIWalking) aL = new IntPatch_TheIWLineOfTheIWalking();
  for (const gp_Pnt2d& aUV : theUV)
  {
    IntSurf_PntOn2S aP;
    aP.SetValue(gp_Pnt(aUV.X(), aUV.Y(), aUV.X() * aUV.X() + aUV.Y() * aUV.Y()), Standard_False, aUV.X(), aUV.Y());
    aL->AddPoint(aP);
  }
  return aL;
}

IntSurf_Quadric planeZ(const double theZ)
{
  return IntSurf_Quadric(gp_Pln(gp_Pnt(0, 0, theZ), gp_Dir(0, 0, 1)));
}
} // namespace

TEST(IntPatch_ImpPrmIntersection_WalkingLines, EndsOnTangentPathPointsGetOneVertex)
{
  // A quarter of the circle x^2 + y^2 = 1/2 of the paraboloid and the plane
  // z = 1/2, anticlockwise; both ends on tangent path points although the
  // line is not tangent there.  The directions of such path points are
  // undefined, so each end is one vertex at its own point.
  const Handle(Adaptor3d_HSurface) aP = paraboloid();
  const double                     r = std::sqrt(0.5);
  std::vector<gp_Pnt2d>            aUV;
  for (int k = 0; k <= 8; ++k)
    aUV.emplace_back(r * std::cos(k * M_PI / 16.0), r * std::sin(k * M_PI / 16.0));
  const Handle(IntPatch_TheIWLineOfTheIWalking) aL = marchedLine(aUV);
  IntSurf_SequenceOfPathPoint                   aPath;
  aPath.Append(IntSurf_PathPoint(aL->Value(1).Value(), aUV.front().X(), aUV.front().Y()));
  aPath.Append(IntSurf_PathPoint(aL->Value(9).Value(), aUV.back().X(), aUV.back().Y()));
  ASSERT_TRUE(aPath.Value(1).IsTangent());
  aL->SetFirstStatus(Standard_False, Standard_True, 1, aPath.Value(1));
  aL->SetLastStatus(Standard_True, 2, aPath.Value(2));
  // No tangent point named: the crossing types are taken at point 9 / 2.
  aL->SetTangentVector(gp_Vec(-1, 0, 0), 0);

  const IntSurf_Quadric         aQ = planeZ(0.5);
  const IntPatch_TheSOnBounds   aNoBounds;
  TColStd_Array1OfInteger       aDest(1, 1);
  aDest.Init(0);
  Handle(IntPatch_WLine) aW;
  ASSERT_NO_THROW(aW = WalkingLines::MakeWalkingLine(aL, new GeomAdaptor_HSurface(new Geom_Plane(gp_Pln())), aP, aQ,
                                                     Standard_False, aPath, aNoBounds, aDest, 1e-6, -1e100,
                                                     1e100));
  ASSERT_EQ(aW->VertexCount(), 2);
  EXPECT_EQ(aW->Curve(), aL->Line());
  for (const int aEnd : {1, 2})
  {
    const IntPatch_Point& aV = aEnd == 1 ? aW->FirstVertex() : aW->LastVertex();
    EXPECT_EQ(aV.LineParameter(), aEnd == 1 ? 1.0 : 9.0);
    EXPECT_FALSE(aV.IsTangentPoint());
    EXPECT_FALSE(aV.IsOnBoundS2());
    EXPECT_EQ(aV.PointTolerance(), 1e-6);
    EXPECT_LT(aV.Point3d().Distance(aL->Value(aEnd == 1 ? 1 : 9).Value()), 1e-15);
  }
  // At point 4, (x, y) = r (cos 3pi/16, sin 3pi/16): T = (-1, 0, 0), N1 = (0, 0, 1),
  // N2 = (-2x, -2y, 1): T . (N2 x N1) = 2y > 0, so 1 on S1 and 0 on S2.
  EXPECT_EQ(aW->TransitionTypeOnS1(), IntSurf_Out);
  EXPECT_EQ(aW->TransitionTypeOnS2(), IntSurf_In);
  // The quadric parameters come from the 3D points: the plane's (x, y).
  for (int j = 1; j <= aW->PointCount(); ++j)
  {
    double aU, aV;
    aW->PointAt(j).ParametersOnS1(aU, aV);
    EXPECT_NEAR(aU, aUV[j - 1].X(), 1e-12);
    EXPECT_NEAR(aV, aUV[j - 1].Y(), 1e-12);
  }
}

TEST(IntPatch_ImpPrmIntersection_WalkingLines, EndsOnPathPointsSitOnTheirArcs)
{
  // The plane x = 0.3 crosses the paraboloid patch along (0.3, t, 0.09 +
  // t^2), entering through the side v = -1 and leaving through v = 1.
  const Handle(Adaptor3d_HSurface)  aP = paraboloid();
  const Handle(Adaptor3d_TopolTool) aD = new Adaptor3d_TopolTool(aP);
  // The plane's V is y: its X direction is -Z.
  const IntSurf_Quadric aQ(gp_Pln(gp_Ax3(gp_Pnt(0.3, 0, 0), gp_Dir(1, 0, 0), gp_Dir(0, 0, -1))));
  IntPatch_ArcFunction              aF;
  aF.SetQuadric(aQ);
  aF.SetSurface(aP);
  IntPatch_TheSOnBounds aBounds;
  aBounds.Perform(aF, aD, 1e-7, 1e-7);
  ASSERT_TRUE(aBounds.IsDone());
  ASSERT_EQ(aBounds.NbPoints(), 2);
  const int iLow = aBounds.Point(1).Point3d().Y() < 0.0 ? 1 : 2;

  std::vector<gp_Pnt2d> aUV;
  for (int k = 0; k <= 8; ++k)
    aUV.emplace_back(0.3, -1.0 + k * 0.25);
  const Handle(IntPatch_TheIWLineOfTheIWalking) aL = marchedLine(aUV);
  IntSurf_SequenceOfPathPoint                   aPath;
  IntSurf_PathPoint                             aStart(aL->Value(1).Value(), 0.3, -1.0), aEnd(aL->Value(9).Value(), 0.3, 1.0);
  // Directions into the domain: along the line at its start, back along it
  // at its end.
  aStart.SetDirections(gp_Vec(0, 1, -2), gp_Dir2d(0, 1));
  aEnd.SetDirections(gp_Vec(0, -1, -2), gp_Dir2d(0, -1));
  aPath.Append(aStart);
  aPath.Append(aEnd);
  aL->SetFirstStatus(Standard_False, Standard_True, 1, aStart);
  aL->SetLastStatus(Standard_True, 2, aEnd);
  aL->SetTangentVector(gp_Vec(0, 1, 0), 5);
  TColStd_Array1OfInteger aDest(1, 3);
  aDest.Init(0);
  aDest(iLow)     = 1;
  aDest(3 - iLow) = 2;

  // The quadric's V range: y = 1 lies 5e-15 beyond its top and is clamped
  // onto it; y = -1 lies 2e-14 beyond its bottom and stays.
  const Handle(Adaptor3d_HSurface) aQS  = new GeomAdaptor_HSurface(new Geom_Plane(aQ.Plane()));
  const double                     aTop = 1.0 - 5e-15, aBottom = -1.0 + 2e-14;
  const Handle(IntPatch_WLine)     aW =
      WalkingLines::MakeWalkingLine(aL, aQS, aP, aQ, Standard_False, aPath, aBounds, aDest, 1e-6, aBottom, aTop);
  double aU, aV;
  aW->PointAt(9).ParametersOnS1(aU, aV);
  EXPECT_EQ(aV, aTop);
  aW->PointAt(1).ParametersOnS1(aU, aV);
  EXPECT_EQ(aV, -1.0);
  ASSERT_EQ(aW->VertexCount(), 2);
  for (const int aSide : {0, 1})
  {
    const IntPatch_Point& aV = aSide == 0 ? aW->FirstVertex() : aW->LastVertex();
    const int             i  = aSide == 0 ? iLow : 3 - iLow;
    EXPECT_EQ(aV.LineParameter(), aSide == 0 ? 1.0 : 9.0);
    ASSERT_TRUE(aV.IsOnBoundS2());
    EXPECT_FALSE(aV.IsOnBoundS1());
    EXPECT_EQ(aV.GetArcOnS2(), aBounds.Point(i).GetArc());
    EXPECT_NEAR(aV.ArcParameterOnS2(), aBounds.Point(i).ArcParameter(), 1e-12);
    // R = (1, 0, 0.6) along the side, the line T = (0, 1, -+2), the normal
    // N ~ (-0.6, -+2, 1): (R x T) . N > 0 at both ends, so the line enters
    // each side's arc as it runs along increasing u.
    EXPECT_EQ(aV.LineTransitionOnS2().TransitionType(), IntSurf_In);
    EXPECT_EQ(aV.ArcTransitionOnS2().TransitionType(), IntSurf_Out);
    double aU1, aV1, aU2, aV2;
    aV.SurfaceParameters(aU1, aV1, aU2, aV2);
    EXPECT_NEAR(aU2, 0.3, 1e-12);
    EXPECT_NEAR(aV2, aSide == 0 ? -1.0 : 1.0, 1e-12);
    EXPECT_EQ(aV1, aSide == 0 ? -1.0 : aTop);
    EXPECT_LE(aQ.Value(aU1, aV1).Distance(aV.Point3d()), 1e-12);
  }

  // Two boundary points for a path point of one (U, V) pair cannot be
  // matched to pairs.
  aDest(3 - iLow) = 1;
  EXPECT_THROW(
      WalkingLines::MakeWalkingLine(aL, aQS, aP, aQ, Standard_False, aPath, aBounds, aDest, 1e-6, aBottom, aTop),
      Standard_ProgramError);
}

TEST(IntPatch_ImpPrmIntersection_WalkingLines, AlignVertexParametersMovesPeriodicParametersByTurns)
{
  // The reference point has parameters (0.1, 0.2) on S1 and (6.0, 0.3) on S2.
  Handle(IntPatch_TheIWLineOfTheIWalking) aL = new IntPatch_TheIWLineOfTheIWalking();
  IntSurf_PntOn2S                         aP;
  aP.SetValue(gp_Pnt(0, 0, 0), 0.1, 0.2, 6.0, 0.3);
  aL->AddPoint(aP);
  struct Case
  {
    GeomAbs_SurfaceType t1, t2;
    double              in[4], out[4];
  };
  const double T = THE_TWO_PI;
  const Case   aCases[] = {
      {GeomAbs_Cylinder, GeomAbs_BSplineSurface, {0.4 + 2 * T, 0.2 + T, 6.0 - T, 0.3}, {0.4, 0.2 + T, 6.0 - T, 0.3}},
      {GeomAbs_Torus, GeomAbs_Sphere, {0.1 - T, 0.2 + T, 5.9 - T, 0.3 + T}, {0.1, 0.2, 5.9, 0.3 + T}},
      {GeomAbs_Plane, GeomAbs_Cone, {0.1 + T, 0.2, 6.0 + T, 0.3}, {0.1 + T, 0.2, 6.0, 0.3}},
      // 3 pi / 2 = 4.712...: 4.7 away stays, 4.75 away moves by a turn.
      {GeomAbs_Sphere, GeomAbs_Cylinder, {0.1 + 4.7, 0.2, 6.0 - 4.75, 0.3}, {0.1 + 4.7, 0.2, 6.0 - 4.75 + T, 0.3}},
  };
  for (const Case& c : aCases)
  {
    IntPatch_Point aV;
    WalkingLines::AlignVertexParameters(aV, aL, 1, c.t1, c.t2, c.in[0], c.in[1], c.in[2], c.in[3]);
    double aR[4];
    aV.SurfaceParameters(aR[0], aR[1], aR[2], aR[3]);
    for (int k = 0; k < 4; ++k)
      EXPECT_NEAR(aR[k], c.out[k], 1e-12) << "types " << c.t1 << ", " << c.t2 << ", parameter " << k;
  }
}

TEST(IntPatch_ImpPrmIntersection_WalkingLines, TangentEndsThatMeetBecomeMultiple)
{
  using IntPatch_Fixtures::straightCurve;
  using IntPatch_Fixtures::vertex;
  const gp_Pnt O(0, 0, 0), aFar(5, 0, 0);
  const auto   tangent = [](IntPatch_Point theV) {
    theV.SetValue(theV.Point3d(), 1e-7, Standard_True);
    return theV;
  };
  // Line 1: tangent first end at O.  Line 2: tangent last end 1e-8 from O,
  // tangent first end far away.  Line 3: a non-tangent end at O.  Line 4: a
  // tangent end 1e-6 from O, beyond the tolerance 1e-7.
  std::vector<Handle(IntPatch_WLine)> aW;
  for (int i = 0; i < 4; ++i)
    aW.push_back(new IntPatch_WLine(straightCurve(3), Standard_False));
  const IntPatch_Point aEnds[4][2] = {{tangent(vertex(1, O)), vertex(3, aFar)},
                                      {tangent(vertex(1, aFar)), tangent(vertex(3, gp_Pnt(1e-8, 0, 0)))},
                                      {vertex(1, O), vertex(3, aFar)},
                                      {tangent(vertex(1, gp_Pnt(0, 1e-6, 0))), vertex(3, gp_Pnt(7, 0, 0))}};
  IntPatch_SequenceOfLine aLines;
  for (int i = 0; i < 4; ++i)
  {
    aW[i]->AddVertex(aEnds[i][0]);
    aW[i]->AddVertex(aEnds[i][1]);
    aW[i]->SetFirstVertex(1);
    aW[i]->SetLastVertex(2);
    aLines.Append(aW[i]);
  }
  // A restriction line among them is passed over.
  aLines.InsertBefore(2, new IntPatch_RLine(Standard_False));
  WalkingLines::MarkMultipleTangentEnds(aLines, 1e-7);
  const bool aExpected[4][2] = {{true, false}, {false, true}, {false, false}, {false, false}};
  for (int i = 0; i < 4; ++i)
    for (int e = 0; e < 2; ++e)
      EXPECT_EQ(aW[i]->VertexAt(e + 1).IsMultiplePoint(), aExpected[i][e]) << "line " << i + 1 << " end " << e;
}
