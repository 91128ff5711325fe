// Vertices at the crossings of walking and restriction lines with the
// restriction arcs of a domain: the crossing points on both surfaces, the
// arcs, arc parameters, transitions and line parameters given to them, an
// existing vertex taking the arc, periodic surfaces and the errors.
#include <IntPatch_RstInt.hxx>

#include "IntPatch_CrossingFixtures.hxx"
#include "IntPatch_DomainFixtures.hxx"
#include "IntPatch_Fixtures.hxx"

#include <Geom2d_BSplineCurve.hxx>
#include <Geom_ConicalSurface.hxx>
#include <IntPatch_GLine.hxx>
#include <IntPatch_RLine.hxx>
#include <IntPatch_WLine.hxx>
#include <Standard_DomainError.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace IntPatch_CrossingFixtures;
using IntPatch_DomainFixtures::arcsOf;
using IntPatch_DomainFixtures::ListDomain;
using IntPatch_DomainFixtures::Handle_ListDomain;

namespace
{
// The line y = 0.5 of the plane z = 0 (S1, parameters (x, 0.5)) where it
// meets the plane y = 0.5 (S2, (s, t) -> (s, 0.5, t), parameters (x, 0)),
// sampled at x = -0.5, -0.4, ..., 1.5.
Handle(IntSurf_LineOn2S) acrossTheSquare()
{
  Handle(IntSurf_LineOn2S) aL = new IntSurf_LineOn2S();
  for (int k = 0; k <= 20; ++k)
  {
    const double    x = -0.5 + 0.1 * k;
    IntSurf_PntOn2S aP;
    aP.SetValue(gp_Pnt(x, 0.5, 0), x, 0.5, x, 0.0);
    aL->Add(aP);
  }
  return aL;
}

Handle(Adaptor3d_HSurface) planeY05()
{
  return new GeomAdaptor_HSurface(new Geom_Plane(gp_Ax3(gp_Pnt(0, 0.5, 0), gp_Dir(0, -1, 0), gp_Dir(1, 0, 0))), -10,
                                  10, -10, 10);
}

// The vertices of a line on an arc of its first surface.
template <class L>
std::vector<IntPatch_Point> onBoundS1(const L& theL)
{
  std::vector<IntPatch_Point> aV;
  for (int i = 1; i <= theL.VertexCount(); ++i)
    if (theL.VertexAt(i).IsOnBoundS1())
      aV.push_back(theL.VertexAt(i));
  return aV;
}

// The transition of a line of tangent theT crossing, on the plane z = 0,
// an arc running along +y: (+y ^ T) . z < 0 for T along +x, so the line
// leaves (type Out) and the arc enters.
void expectCrossingOfY(const IntPatch_Point& theV)
{
  EXPECT_EQ(theV.LineTransitionOnS1().TransitionType(), IntSurf_Out);
  EXPECT_EQ(theV.ArcTransitionOnS1().TransitionType(), IntSurf_In);
  EXPECT_FALSE(theV.LineTransitionOnS1().IsTangent());
}
} // namespace

TEST(IntPatch_RstIntTest, WalkingLineAcrossASquareDomain)
{
  const Handle(Adaptor3d_HSurface)  aS = planeXY(0.0, 0, 1, 0, 1);
  const Handle(Adaptor3d_TopolTool) aD = new Adaptor3d_TopolTool(aS);
  const auto                        anArcs = arcsOf(aD);
  ASSERT_EQ(anArcs.size(), 4u);
  Handle(IntPatch_WLine) aL = new IntPatch_WLine(acrossTheSquare(), Standard_False);

  IntPatch_RstInt::PutVertexOnLine(aL, aS, aD, planeY05(), Standard_True, 1e-6, Standard_False);

  // The sides u = 1 (second arc, along +v) and u = 0 (fourth arc, along +v)
  // are crossed at (1, 0.5, 0) and (0, 0.5, 0): curve points 16 and 6.
  const std::vector<IntPatch_Point> aV = onBoundS1(*aL);
  ASSERT_EQ(aV.size(), 2u);
  const struct
  {
    double                            x, param;
    const Handle(Adaptor2d_HCurve2d)* arc;
  } anExpected[2] = {{0.0, 6.0, &anArcs[3]}, {1.0, 16.0, &anArcs[1]}};
  for (int k = 0; k < 2; ++k)
  {
    const IntPatch_Point& V = aV[k];
    EXPECT_NEAR(V.Point3d().Distance(gp_Pnt(anExpected[k].x, 0.5, 0)), 0.0, 1e-9) << k;
    EXPECT_EQ(V.LineParameter(), anExpected[k].param) << k;
    EXPECT_EQ(V.GetArcOnS1(), *anExpected[k].arc) << k;
    EXPECT_FALSE(V.IsOnBoundS2());
    EXPECT_FALSE(V.HasVertexOnS1());
    // The arc parameter is v; the arc's point there is the crossing.
    EXPECT_NEAR(V.ArcParameterOnS1(), 0.5, 1e-9) << k;
    EXPECT_TRUE(V.GetArcOnS1()->Value(V.ArcParameterOnS1()).IsEqual(gp_Pnt2d(anExpected[k].x, 0.5), 1e-9));
    double u1, v1, u2, v2;
    V.SurfaceParameters(u1, v1, u2, v2);
    EXPECT_NEAR(u1, anExpected[k].x, 1e-9);
    EXPECT_NEAR(v1, 0.5, 1e-9);
    EXPECT_NEAR(u2, anExpected[k].x, 1e-9);
    EXPECT_NEAR(v2, 0.0, 1e-9);
    EXPECT_NEAR(V.PointTolerance(), 1e-6, 1e-15);
    expectCrossingOfY(V);
  }
  // A plane has no periods; the line was finished.
  EXPECT_EQ(aL->U1Period(), 0.0);
  EXPECT_EQ(aL->V2Period(), 0.0);
  ASSERT_TRUE(aL->HasFirstVertex());
  EXPECT_EQ(aL->FirstVertex().LineParameter(), 1.0);
  EXPECT_EQ(aL->LastVertex().LineParameter(), 21.0);
  EXPECT_FALSE(aL->HasArcOnS1());
}

// The same crossings seen from the second surface of the line: the arcs go
// to the S2 side of the vertices.
TEST(IntPatch_RstIntTest, DomainOfTheSecondSurface)
{
  const Handle(Adaptor3d_HSurface)  aS = planeXY(0.0, 0, 1, 0, 1);
  const Handle(Adaptor3d_TopolTool) aD = new Adaptor3d_TopolTool(aS);
  // The same points with the surfaces swapped.
  Handle(IntSurf_LineOn2S) aC = acrossTheSquare();
  for (int i = 1; i <= aC->NbPoints(); ++i)
  {
    IntSurf_PntOn2S aP = aC->Value(i);
    double          u1, v1, u2, v2;
    aP.Parameters(u1, v1, u2, v2);
    aP.SetValue(u2, v2, u1, v1);
    aC->Value(i, aP);
  }
  Handle(IntPatch_WLine) aL = new IntPatch_WLine(aC, Standard_False);
  IntPatch_RstInt::PutVertexOnLine(aL, aS, aD, planeY05(), Standard_False, 1e-6, Standard_False);
  int aNb = 0;
  for (int i = 1; i <= aL->VertexCount(); ++i)
  {
    const IntPatch_Point& V = aL->VertexAt(i);
    EXPECT_FALSE(V.IsOnBoundS1());
    if (!V.IsOnBoundS2())
      continue;
    ++aNb;
    double u, v;
    V.UVOnS2(u, v);
    EXPECT_NEAR(v, 0.5, 1e-9);
    EXPECT_NEAR(V.Point3d().Distance(gp_Pnt(u, 0.5, 0)), 0.0, 1e-9);
    EXPECT_EQ(V.LineTransitionOnS2().TransitionType(), IntSurf_Out);
  }
  EXPECT_EQ(aNb, 2);
}

// A vertex of the line within its tolerance of a crossing takes the arc; its
// point and place stay.  The line is crossed at (1, 0.5, 0).
TEST(IntPatch_RstIntTest, ExistingVertexTakesTheArc)
{
  const Handle(Adaptor3d_HSurface)  aS = planeXY(0.0, 0, 1, 0, 1);
  const Handle(Adaptor3d_TopolTool) aD = new Adaptor3d_TopolTool(aS);
  const auto                        anArcs = arcsOf(aD);
  Handle(IntPatch_WLine)            aL     = new IntPatch_WLine(acrossTheSquare(), Standard_False);
  IntPatch_Point                    anOld;
  anOld.SetValue(gp_Pnt(1.0005, 0.5, 0), 1e-3, Standard_False);
  anOld.SetSurfaceParameters(1.0005, 0.5, 1.0005, 0.0);
  anOld.SetLineParameter(16.005);
  aL->AddVertex(anOld);

  IntPatch_RstInt::PutVertexOnLine(aL, aS, aD, planeY05(), Standard_True, 1e-6, Standard_False);
  const std::vector<IntPatch_Point> aV = onBoundS1(*aL);
  ASSERT_EQ(aV.size(), 2u);
  const IntPatch_Point& V = aV[1];
  EXPECT_EQ(V.GetArcOnS1(), anArcs[1]);
  EXPECT_TRUE(V.Point3d().IsEqual(gp_Pnt(1.0005, 0.5, 0), 0.0));
  EXPECT_EQ(V.PointTolerance(), 1e-3);
  // The arc parameter is that of the refined crossing.
  EXPECT_NEAR(V.ArcParameterOnS1(), 0.5, 1e-9);
  // No other vertex lies near the crossing.
  int aNear = 0;
  for (int i = 1; i <= aL->VertexCount(); ++i)
    if (aL->VertexAt(i).Point3d().Distance(gp_Pnt(1, 0.5, 0)) < 0.01)
      ++aNear;
  EXPECT_EQ(aNear, 1);
}

TEST(IntPatch_RstIntTest, RestrictionLineOnAnArcOfTheOtherSurface)
{
  const Handle(Adaptor3d_HSurface)  aS = planeXY(0.0, 0, 1, 0, 1);
  const Handle(Adaptor3d_TopolTool) aD = new Adaptor3d_TopolTool(aS);
  const auto                        anArcs = arcsOf(aD);
  // On S2 the line is the arc t = 0 from s = -0.5: arc parameter x + 0.5.
  Handle(IntPatch_RLine) aL = new IntPatch_RLine(Standard_False);
  aL->SetCurve(acrossTheSquare());
  aL->SetArcOnS2(lineArc(gp_Pnt2d(-0.5, 0), gp_Dir2d(1, 0), 0, 2));

  IntPatch_RstInt::PutVertexOnLine(aL, aS, aD, planeY05(), Standard_True, 1e-6, Standard_False);
  ASSERT_EQ(aL->VertexCount(), 2);
  const double anX[2] = {0.0, 1.0};
  for (int k = 0; k < 2; ++k)
  {
    const IntPatch_Point& V = aL->VertexAt(k + 1);
    EXPECT_NEAR(V.LineParameter(), anX[k] + 0.5, 1e-9);
    EXPECT_NEAR(V.Point3d().Distance(gp_Pnt(anX[k], 0.5, 0)), 0.0, 1e-9);
    EXPECT_EQ(V.GetArcOnS1(), anArcs[k == 0 ? 3 : 1]);
    expectCrossingOfY(V);
  }
  EXPECT_EQ(aL->FirstVertex().LineParameter(), aL->VertexAt(1).LineParameter());
  EXPECT_EQ(aL->LastVertex().LineParameter(), aL->VertexAt(2).LineParameter());

  // The line is located on its arc within the arc tolerance: an arc 1e-5
  // off the crossings is too far for 1e-6, near enough for 1e-4.
  for (const double aTol : {1e-6, 1e-4})
  {
    Handle(IntPatch_RLine) anOff = new IntPatch_RLine(Standard_False);
    anOff->SetCurve(acrossTheSquare());
    anOff->SetArcOnS2(lineArc(gp_Pnt2d(-0.5, 1e-5), gp_Dir2d(1, 0), 0, 2));
    IntPatch_RstInt::PutVertexOnLine(anOff, aS, aD, planeY05(), Standard_True, aTol, Standard_False);
    EXPECT_EQ(anOff->VertexCount(), aTol > 1e-5 ? 2 : 0) << aTol;
  }

  // Without its arc the line cannot be located: nothing is placed.
  Handle(IntPatch_RLine) aBare = new IntPatch_RLine(Standard_False);
  aBare->SetCurve(acrossTheSquare());
  IntPatch_RstInt::PutVertexOnLine(aBare, aS, aD, planeY05(), Standard_True, 1e-6, Standard_False);
  EXPECT_EQ(aBare->VertexCount(), 0);
}

TEST(IntPatch_RstIntTest, ErrorsAndEmptyDomain)
{
  const Handle(Adaptor3d_HSurface)  aS = planeXY(0.0, 0, 1, 0, 1);
  const Handle(Adaptor3d_TopolTool) aD = new Adaptor3d_TopolTool(aS);
  const Handle(IntPatch_Line) aG = new IntPatch_GLine(gp_Lin(gp_Pnt(0, 0.5, 0), gp_Dir(1, 0, 0)), Standard_False);
  EXPECT_THROW(IntPatch_RstInt::PutVertexOnLine(aG, aS, aD, planeY05(), Standard_True, 1e-6, Standard_False),
               Standard_DomainError);
  // A restriction line without points, before anything is changed.
  Handle(IntPatch_RLine) aR = new IntPatch_RLine(Standard_False);
  aR->AddVertex(IntPatch_Fixtures::vertex(0.5, gp_Pnt(0, 0.5, 0)));
  EXPECT_THROW(IntPatch_RstInt::PutVertexOnLine(aR, aS, aD, planeY05(), Standard_True, 1e-6, Standard_False),
               Standard_DomainError);
  EXPECT_EQ(aR->VertexCount(), 1);

  // A domain without arcs: the walking line gets the periods of its
  // surfaces (a cylinder: 2 pi in U) and is finished.
  const Handle(Adaptor3d_HSurface) aCyl = cylinder(1.0);
  Handle(IntPatch_WLine)           aL   = new IntPatch_WLine(IntPatch_Fixtures::straightCurve(4), Standard_False);
  IntPatch_RstInt::PutVertexOnLine(aL, aS, new ListDomain(), aCyl, Standard_True, 1e-6, Standard_False);
  EXPECT_EQ(aL->U1Period(), 0.0);
  EXPECT_EQ(aL->U2Period(), 2 * M_PI);
  EXPECT_EQ(aL->V2Period(), 0.0);
  EXPECT_TRUE(aL->HasFirstVertex());
  EXPECT_TRUE(aL->HasLastVertex());
  for (int i = 1; i <= aL->VertexCount(); ++i)
    EXPECT_FALSE(aL->VertexAt(i).IsOnBoundS1());

  // A walking line of one point has a polygon without segments: it crosses
  // nothing.
  Handle(IntPatch_WLine) aDot = new IntPatch_WLine(IntPatch_Fixtures::straightCurve(1), Standard_False);
  EXPECT_NO_THROW(
      IntPatch_RstInt::PutVertexOnLine(aDot, aS, aD, planeY05(), Standard_True, 1e-6, Standard_False));
  for (int i = 1; i <= aDot->VertexCount(); ++i)
    EXPECT_FALSE(aDot->VertexAt(i).IsOnBoundS1());
}

// The circle z = 0 of the unit cylinder (S1, parameters (u, 0)) walked from
// u = 2 pi - 0.5 to 2 pi + 0.5, past the seam, with the plane z = 0 (S2,
// parameters (cos u, sin u)).  The side u = 2 pi of the domain is crossed
// as it is, the side u = 0 once shifted by a period: both at (1, 0, 0).
TEST(IntPatch_RstIntTest, PeriodicSurfaceIsSearchedOverThePeriods)
{
  const Handle(Adaptor3d_HSurface)  aCyl = cylinder(1.0, -1, 1);
  const Handle(Adaptor3d_TopolTool) aD   = new Adaptor3d_TopolTool(aCyl);
  const auto                        anArcs = arcsOf(aD);
  ASSERT_EQ(anArcs.size(), 4u);
  Handle(IntSurf_LineOn2S) aC = new IntSurf_LineOn2S();
  for (int k = 0; k <= 20; ++k)
  {
    const double    u = 2 * M_PI - 0.5 + 0.05 * k;
    IntSurf_PntOn2S aP;
    aP.SetValue(gp_Pnt(std::cos(u), std::sin(u), 0), u, 0.0, std::cos(u), std::sin(u));
    aC->Add(aP);
  }
  Handle(IntPatch_WLine) aL = new IntPatch_WLine(aC, Standard_False);
  IntPatch_RstInt::PutVertexOnLine(aL, aCyl, aD, planeXY(0.0), Standard_True, 1e-6, Standard_False);

  EXPECT_EQ(aL->U1Period(), 2 * M_PI);
  EXPECT_EQ(aL->V1Period(), 0.0);
  bool onSeamEnd = false, onSeamStart = false;
  for (int i = 1; i <= aL->VertexCount(); ++i)
  {
    const IntPatch_Point& V = aL->VertexAt(i);
    if (!V.IsOnBoundS1())
      continue;
    EXPECT_NEAR(V.Point3d().Distance(gp_Pnt(1, 0, 0)), 0.0, 1e-9);
    EXPECT_NEAR(V.LineParameter(), 11.0, 1e-9);
    // The parameters on the cylinder are those of the line's turn.
    double u, v;
    V.UVOnS1(u, v);
    EXPECT_NEAR(u, 2 * M_PI, 1e-9);
    EXPECT_NEAR(v, 0.0, 1e-9);
    onSeamEnd |= V.GetArcOnS1() == anArcs[1];
    onSeamStart |= V.GetArcOnS1() == anArcs[3];
  }
  EXPECT_TRUE(onSeamEnd);
  EXPECT_TRUE(onSeamStart);
}

// A B-spline arc of no parameter length among the arcs: it is sampled like
// any arc without a share of its knots, and the other arcs are crossed.
TEST(IntPatch_RstIntTest, DegenerateBSplineArc)
{
  TColgp_Array1OfPnt2d    aPoles(1, 2);
  TColStd_Array1OfReal    aKnots(1, 2);
  TColStd_Array1OfInteger aMults(1, 2);
  aPoles(1) = gp_Pnt2d(1, 0);
  aPoles(2) = gp_Pnt2d(1, 1);
  aKnots(1) = 0;
  aKnots(2) = 1;
  aMults(1) = aMults(2) = 2;
  const Handle(Adaptor2d_HCurve2d) aPoint =
      new Geom2dAdaptor_HCurve(new Geom2d_BSplineCurve(aPoles, aKnots, aMults, 1), 0.5, 0.5);
  ASSERT_EQ(aPoint->GetType(), GeomAbs_BSplineCurve);
  ASSERT_EQ(aPoint->LastParameter(), aPoint->FirstParameter());
  Handle(ListDomain) aD = new ListDomain();
  aD->AddArc(aPoint);
  aD->AddArc(lineArc(gp_Pnt2d(0, 0), gp_Dir2d(0, 1), 0, 1));

  const Handle(Adaptor3d_HSurface) aS = planeXY(0.0, 0, 1, 0, 1);
  Handle(IntPatch_WLine)           aL = new IntPatch_WLine(acrossTheSquare(), Standard_False);
  IntPatch_RstInt::PutVertexOnLine(aL, aS, aD, planeY05(), Standard_True, 1e-6, Standard_False);
  const std::vector<IntPatch_Point> aV = onBoundS1(*aL);
  ASSERT_GE(aV.size(), 1u);
  bool aCrossed = false;
  for (const IntPatch_Point& V : aV)
    aCrossed |= V.Point3d().Distance(gp_Pnt(0, 0.5, 0)) < 1e-9;
  EXPECT_TRUE(aCrossed);
}

namespace
{
// A domain given arc by arc, with or without 3D tolerances (1e-7).
class ToleranceDomain : public ListDomain
{
public:
  explicit ToleranceDomain(const bool theHas3d) : myHas3d(theHas3d) {}
  Standard_Boolean Has3d() const override { return myHas3d; }
  Standard_Real    Tol3d(const Handle(Adaptor2d_HCurve2d)&) const override { return 1e-7; }
  Standard_Real    Tol3d(const Handle(Adaptor3d_HVertex)&) const override { return 1e-7; }

private:
  bool myHas3d;
};
typedef Standard_Handle<ToleranceDomain> Handle_ToleranceDomain;

// 150 points of the plane z = 0 at u = 0.1 + 0.005 (k - 1), running along
// the side v = 0 from point 70 to point theK1 and rising steeply (0.01 per
// point) on both sides; the same (u, v) on both surfaces.
Handle(IntPatch_WLine) alongTheSide(const int theK1)
{
  Handle(IntSurf_LineOn2S) aL = new IntSurf_LineOn2S();
  for (int k = 1; k <= 150; ++k)
  {
    const double    u = 0.1 + 0.005 * (k - 1);
    const double    v = k < 70 ? 0.01 * (70 - k) : (k > theK1 ? 0.01 * (k - theK1) : 0.0);
    IntSurf_PntOn2S aP;
    aP.SetValue(gp_Pnt(u, v, 0), u, v, u, v);
    aL->Add(aP);
  }
  return new IntPatch_WLine(aL, Standard_False);
}
} // namespace

// Where the line runs along the arc, the interference gives a tangent zone
// from about 0.09 segment before point 70 to 0.09 after point theK1.  A
// zone of fewer than 10 segments and fewer than 150 / 100 = 1.5 is short:
// one vertex at its middle; a longer one gives a vertex at each end and
// the line lies on the arc.  Without 3D tolerances any zone shorter than
// the line is short.
TEST(IntPatch_RstIntTest, StretchAlongAnArc)
{
  const struct
  {
    int  k1;
    bool has3d;
    int  nbVertices;
  } aCases[] = {{71, true, 1}, {72, true, 2}, {90, true, 2}, {90, false, 1}};
  const Handle(Adaptor3d_HSurface) aS = planeXY(0.0, 0, 1, 0, 1);
  for (const auto& aC : aCases)
  {
    Handle(ToleranceDomain) aD = new ToleranceDomain(aC.has3d);
    aD->AddArc(lineArc(gp_Pnt2d(0, 0), gp_Dir2d(1, 0), 0, 1));
    Handle(IntPatch_WLine) aL = alongTheSide(aC.k1);
    IntPatch_RstInt::PutVertexOnLine(aL, aS, aD, planeXY(0.0), Standard_True, 1e-7, Standard_False);
    const std::vector<IntPatch_Point> aV = onBoundS1(*aL);
    ASSERT_EQ(static_cast<int>(aV.size()), aC.nbVertices) << aC.k1 << " " << aC.has3d;
    EXPECT_EQ(aL->HasArcOnS1(), aC.nbVertices == 2) << aC.k1 << " " << aC.has3d;
    const double u70 = 0.445, uK1 = 0.1 + 0.005 * (aC.k1 - 1);
    if (aC.nbVertices == 1)
    {
      // Refined onto the arc.
      EXPECT_NEAR(aV[0].Point3d().Distance(gp_Pnt(0.5 * (u70 + uK1), 0, 0)), 0.0, 1e-3);
      EXPECT_NEAR(aV[0].Point3d().Y(), 0.0, 1e-9);
      continue;
    }
    // The ends are taken on the line, where the zone begins and ends.
    EXPECT_NEAR(aV[0].Point3d().Distance(gp_Pnt(u70, 0, 0)), 0.0, 1e-3);
    EXPECT_NEAR(aV[1].Point3d().Distance(gp_Pnt(uK1, 0, 0)), 0.0, 1e-3);
  }
}

// The generator u = pi of the cone of semi-angle pi/4 and radius 1 (S1,
// parameters (pi, v)), where the plane y = 0 (S2, (s, t) -> (s, 0, t))
// meets it, walked from v = -0.5 to 1.5: it crosses the sides v = 0 and
// v = 1 of the domain at (-(1 + v sin a), 0, v cos a).  On a cone a vertex
// of the line within tolerance of a crossing does not take the arc: the
// crossing makes a vertex of its own, at the refined point.
TEST(IntPatch_RstIntTest, ConeAlwaysMakesANewVertex)
{
  const double                     a = M_PI / 4;
  const Handle(Adaptor3d_HSurface) aCone =
      new GeomAdaptor_HSurface(new Geom_ConicalSurface(gp_Ax3(), a, 1.0), 0, 2 * M_PI, 0, 1);
  const Handle(Adaptor3d_TopolTool) aD = new Adaptor3d_TopolTool(aCone);
  auto                              onCone = [&](const double v) {
    return gp_Pnt(-(1 + v * std::sin(a)), 0, v * std::cos(a));
  };
  Handle(IntSurf_LineOn2S) aC = new IntSurf_LineOn2S();
  for (int k = 0; k <= 20; ++k)
  {
    const double    v = -0.5 + 0.1 * k;
    const gp_Pnt    P = onCone(v);
    IntSurf_PntOn2S aP;
    aP.SetValue(P, M_PI, v, P.X(), P.Z());
    aC->Add(aP);
  }
  Handle(IntPatch_WLine) aL   = new IntPatch_WLine(aC, Standard_False);
  const gp_Pnt           aTop = onCone(1.0);
  IntPatch_Point         anOld;
  anOld.SetValue(gp_Pnt(aTop.X() - 2e-4, 0, aTop.Z()), 1e-3, Standard_False);
  anOld.SetSurfaceParameters(M_PI, 1.0, aTop.X() - 2e-4, aTop.Z());
  anOld.SetLineParameter(16.0);
  aL->AddVertex(anOld);

  IntPatch_RstInt::PutVertexOnLine(aL, aCone, aD, planeXZ(), Standard_True, 1e-6, Standard_False);
  const std::vector<IntPatch_Point> aV = onBoundS1(*aL);
  ASSERT_EQ(aV.size(), 2u);
  for (const IntPatch_Point& V : aV)
  {
    double u, v;
    V.UVOnS1(u, v);
    EXPECT_NEAR(u, M_PI, 1e-9);
    EXPECT_NEAR(V.Point3d().Distance(onCone(v)), 0.0, 1e-9);
    EXPECT_NEAR(std::abs(v - 0.5), 0.5, 1e-9);
  }
  EXPECT_EQ(aL->U1Period(), 2 * M_PI);
}
