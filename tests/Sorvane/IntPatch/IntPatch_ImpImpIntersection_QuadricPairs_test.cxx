// Cylinders, spheres and cones against each other: conics and analytic
// lines on both surfaces, the touching situations, the ellipses of equal
// cylinders, the apex half-lines of two cones and the common generatrix.
#include <IntPatch_ImpImpIntersection_QuadricPairs.hxx>

#include "IntPatch_ImpImpIntersection_Fixtures.hxx"

#include <IntAna_IntQuadQuad.hxx>
#include <IntAna_Quadric.hxx>

using namespace IntPatch_ImpImpFixtures;
typedef IntPatch_ImpImpIntersection_QuadricPairs Pairs;

namespace
{
const double THE_TOL = 1e-7;
const double THE_30  = M_PI / 6.0;

IntSurf_Quadric cylinder(const gp_Pnt& theP, const gp_Dir& theZ, const double theR)
{
  return IntSurf_Quadric(gp_Cylinder(gp_Ax3(theP, theZ), theR));
}
IntSurf_Quadric sphere(const gp_Pnt& theP, const double theR)
{
  return IntSurf_Quadric(gp_Sphere(gp_Ax3(theP, gp_Dir(0, 0, 1)), theR));
}
IntSurf_Quadric cone(const gp_Pnt& theApex, const gp_Dir& theZ, const double theAngle)
{
  return IntSurf_Quadric(gp_Cone(gp_Ax3(theApex, theZ), theAngle, 0.0));
}

Result cylCyl(const IntSurf_Quadric& theQ1, const IntSurf_Quadric& theQ2)
{
  Result r;
  EXPECT_TRUE(Pairs::IntersectCylinderCylinder(theQ1, theQ2, THE_TOL, r.empty, r.same, r.multpoint, r.lines,
                                               r.points));
  return r;
}
Result coneCone(const IntSurf_Quadric& theQ1, const IntSurf_Quadric& theQ2)
{
  Result r;
  EXPECT_TRUE(
      Pairs::IntersectConeCone(theQ1, theQ2, THE_TOL, r.empty, r.same, r.multpoint, r.lines, r.points));
  return r;
}

int nbMultipleAt(const Result& theR, const gp_Pnt& theP)
{
  int aNb = 0;
  for (int i = 1; i <= theR.lines.Length(); ++i)
  {
    Handle(IntPatch_ALine) aL = Handle(IntPatch_ALine)::DownCast(theR.lines.Value(i));
    for (int j = 1; !aL.IsNull() && j <= aL->VertexCount(); ++j)
      if (aL->VertexAt(j).IsMultiplePoint() && aL->VertexAt(j).Point3d().Distance(theP) < 1e-6)
        ++aNb;
  }
  return aNb;
}
} // namespace

TEST(IntPatch_ImpImpIntersection_QuadricPairsTest, SwapCylindersPicksTheParametrisedOne)
{
  const gp_Cylinder aSmallZ(gp_Ax3(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), 1.0);
  const gp_Cylinder aBigX(gp_Ax3(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0)), 2.0);
  const gp_Cylinder anEqualX(gp_Ax3(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0)), 1.0 + 1e-9);
  EXPECT_FALSE(Pairs::SwapCylinders(aSmallZ, aBigX, THE_TOL));
  EXPECT_TRUE(Pairs::SwapCylinders(aBigX, aSmallZ, THE_TOL));
  // Equal radii: the one whose axis is further from Z carries the curve.
  EXPECT_TRUE(Pairs::SwapCylinders(aSmallZ, anEqualX, THE_TOL));
  EXPECT_FALSE(Pairs::SwapCylinders(anEqualX, aSmallZ, THE_TOL));
  EXPECT_FALSE(Pairs::SwapCylinders(aSmallZ, aSmallZ, THE_TOL));
}

TEST(IntPatch_ImpImpIntersection_QuadricPairsTest, EqualCylindersAtRightAnglesGiveTwoEllipses)
{
  const IntSurf_Quadric aQ1 = cylinder(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), 1.0);
  const IntSurf_Quadric aQ2 = cylinder(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0), 1.0);
  const Result          aR  = cylCyl(aQ1, aQ2);
  ASSERT_EQ(aR.lines.Length(), 2);
  EXPECT_TRUE(aR.multpoint);
  EXPECT_FALSE(aR.empty);
  expectOnBoth(aR, aQ1, aQ2);
  for (int i = 1; i <= 2; ++i)
  {
    const Handle(IntPatch_GLine) aL = gline(aR, i);
    ASSERT_EQ(aL->Kind(), IntPatch_KindEllipse);
    ASSERT_EQ(aL->VertexCount(), 4);
    EXPECT_EQ(aL->FirstVertex().LineParameter(), 0.0);
    EXPECT_EQ(aL->LastVertex().LineParameter(), 2 * M_PI);
    EXPECT_TRUE(aL->FirstVertex().Point3d().IsEqual(aL->LastVertex().Point3d(), 0.0));
    // The two crossing points (0, +-1, 0) of the ellipses, multiple.
    for (int j = 3; j <= 4; ++j)
    {
      const IntPatch_Point& aV = aL->VertexAt(j);
      EXPECT_TRUE(aV.IsMultiplePoint());
      EXPECT_NEAR(std::fabs(aV.Point3d().Y()), 1.0, 1e-12);
      EXPECT_TRUE(aV.Point3d().IsEqual(conicPoint(aL, aV.LineParameter()), 1e-12));
    }
  }
  // The first ellipse carries the exchanged codes of its own sign test, the
  // second its own: normals (x, y, 0) and (0, y, z) at the sample point.
  for (int i = 1; i <= 2; ++i)
  {
    const Handle(IntPatch_GLine) aL = gline(aR, i);
    const double                 u  = i == 1 ? 0.0 : (aL->VertexAt(3).LineParameter() < M_PI ? M_PI : 0.0);
    gp_Pnt                       aP;
    gp_Vec                       aT;
    ElCLib::D1(u, aL->AsEllipse(), aP, aT);
    const double d = crossing(aT, gp_Vec(aP.X(), aP.Y(), 0), gp_Vec(0, aP.Y(), aP.Z()));
    ASSERT_GT(std::fabs(d), 1e-3);
    const bool aPositive = (d > 0) != (i == 1);
    EXPECT_EQ(aL->TransitionTypeOnS1(), aPositive ? IntSurf_Out : IntSurf_In) << i;
    EXPECT_EQ(aL->TransitionTypeOnS2(), aPositive ? IntSurf_In : IntSurf_Out) << i;
  }
}

TEST(IntPatch_ImpImpIntersection_QuadricPairsTest, TouchingCylindersTakeTheSituationsOfEachSide)
{
  // Outer contact (each outside the other), with the axis locations away
  // from the contact point; a small one inside a big one: the small one is
  // Inside, the big one Outside, whichever comes first.
  struct Case
  {
    IntSurf_Quadric   q1, q2;
    IntSurf_Situation s1, s2;
  } aCases[] = {
      {cylinder(gp_Pnt(0, 0, 100), gp_Dir(0, 0, 1), 1.0), cylinder(gp_Pnt(2, 0, -50), gp_Dir(0, 0, 1), 1.0),
       IntSurf_Outside, IntSurf_Outside},
      {cylinder(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), 1.0), cylinder(gp_Pnt(-1, 0, 0), gp_Dir(0, 0, 1), 2.0),
       IntSurf_Inside, IntSurf_Outside},
      {cylinder(gp_Pnt(-1, 0, 0), gp_Dir(0, 0, 1), 2.0), cylinder(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), 1.0),
       IntSurf_Outside, IntSurf_Inside},
  };
  for (const Case& c : aCases)
  {
    const Result aR = cylCyl(c.q1, c.q2);
    ASSERT_EQ(aR.lines.Length(), 1);
    const Handle(IntPatch_GLine) aL = gline(aR, 1);
    EXPECT_TRUE(aL->IsTangentLine());
    EXPECT_EQ(aL->SituationOnS1(), c.s1);
    EXPECT_EQ(aL->SituationOnS2(), c.s2);
    expectOnBoth(aR, c.q1, c.q2);
  }
}

TEST(IntPatch_ImpImpIntersection_QuadricPairsTest, CylindersWithoutClosedForm)
{
  // Different radii on crossing axes: analytic lines with their end vertices.
  const IntSurf_Quadric aQ1 = cylinder(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), 1.0);
  const IntSurf_Quadric aQ2 = cylinder(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0), 1.5);
  const Result          aR  = cylCyl(aQ1, aQ2);
  ASSERT_GE(aR.lines.Length(), 1);
  for (int i = 1; i <= aR.lines.Length(); ++i)
  {
    Handle(IntPatch_ALine) aL = Handle(IntPatch_ALine)::DownCast(aR.lines.Value(i));
    ASSERT_FALSE(aL.IsNull());
    EXPECT_TRUE(aL->HasFirstVertex());
    EXPECT_TRUE(aL->HasLastVertex());
  }
  expectOnBoth(aR, aQ1, aQ2);

  // Parallel axes: the same surface, then no intersection.
  EXPECT_TRUE(cylCyl(aQ1, cylinder(gp_Pnt(0, 0, 5), gp_Dir(0, 0, -1), 1.0)).same);
  const Result aFar = cylCyl(aQ1, cylinder(gp_Pnt(5, 0, 0), gp_Dir(0, 0, 1), 1.0));
  EXPECT_TRUE(aFar.empty);
  EXPECT_FALSE(aFar.same);
}

TEST(IntPatch_ImpImpIntersection_QuadricPairsTest, CylinderSphere)
{
  const IntSurf_Quadric aCyl = cylinder(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), 1.0);

  // The unit sphere inscribed: one touching circle.  At P: V = -P, Nc = Ns =
  // P, so a = false, b = true: the cylinder Outside, the sphere Inside.
  for (const bool aRev : {false, true})
  {
    const IntSurf_Quadric aSph = sphere(gp_Pnt(0, 0, 0), 1.0);
    Result                aR;
    ASSERT_TRUE(Pairs::IntersectCylinderSphere(aRev ? aSph : aCyl, aRev ? aCyl : aSph, THE_TOL, aRev, aR.empty,
                                               aR.multpoint, aR.lines, aR.points));
    ASSERT_EQ(aR.lines.Length(), 1);
    EXPECT_TRUE(gline(aR, 1)->IsTangentLine());
    EXPECT_EQ(gline(aR, 1)->SituationOnS1(), aRev ? IntSurf_Inside : IntSurf_Outside);
    EXPECT_EQ(gline(aR, 1)->SituationOnS2(), aRev ? IntSurf_Outside : IntSurf_Inside);
  }

  // A sphere away from the cylinder.
  Result aMiss;
  ASSERT_TRUE(Pairs::IntersectCylinderSphere(aCyl, sphere(gp_Pnt(5, 0, 0), 1.0), THE_TOL, Standard_False, aMiss.empty,
                                             aMiss.multpoint, aMiss.lines, aMiss.points));
  EXPECT_TRUE(aMiss.empty);
  EXPECT_EQ(aMiss.lines.Length() + aMiss.points.Length(), 0);

  // Radius 2: circles at z = +-sqrt 3; then an off-axis sphere.
  for (const IntSurf_Quadric& aSph : {sphere(gp_Pnt(0, 0, 0), 2.0), sphere(gp_Pnt(0.5, 0, 0), 1.2)})
  {
    Result aR;
    ASSERT_TRUE(Pairs::IntersectCylinderSphere(aCyl, aSph, THE_TOL, Standard_False, aR.empty, aR.multpoint,
                                               aR.lines, aR.points));
    ASSERT_GE(aR.lines.Length(), 1);
    expectOnBoth(aR, aCyl, aSph);
    if (aR.lines.Value(1)->Kind() == IntPatch_KindCircle)
    {
      ASSERT_EQ(aR.lines.Length(), 2);
      EXPECT_NEAR(std::fabs(gline(aR, 1)->AsCircle().Location().Z()), std::sqrt(3.0), 1e-12);
      EXPECT_NE(gline(aR, 1)->TransitionTypeOnS1(), IntSurf_Undecided);
    }
  }
}

TEST(IntPatch_ImpImpIntersection_QuadricPairsTest, CylinderCone)
{
  const IntSurf_Quadric aCone = cone(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), THE_30);
  struct Case
  {
    IntSurf_Quadric cyl;
    bool            throughApex;
  } aCases[] = {
      {cylinder(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), 1.0), false},  // two circles at z = +-sqrt 3
      {cylinder(gp_Pnt(0, 0, 2), gp_Dir(1, 0, 0), 0.5), false},  // a general curve
      {cylinder(gp_Pnt(1, 0, 0), gp_Dir(0, 0, 1), 1.0), true},   // through the apex
  };
  for (const Case& c : aCases)
  {
    Result aR;
    ASSERT_TRUE(Pairs::IntersectCylinderCone(c.cyl, aCone, THE_TOL, Standard_False, aR.empty, aR.multpoint,
                                             aR.lines, aR.points));
    ASSERT_GE(aR.lines.Length(), 1);
    expectOnBoth(aR, c.cyl, aCone, 1e-8);
    if (c.throughApex)
    {
      // The lines meet at the apex, which they share as a multiple vertex.
      EXPECT_TRUE(aR.multpoint);
      EXPECT_GE(nbMultipleAt(aR, gp_Pnt(0, 0, 0)), 2);
    }
  }
}

TEST(IntPatch_ImpImpIntersection_QuadricPairsTest, SphereSphere)
{
  const IntSurf_Quadric aS = sphere(gp_Pnt(0, 0, 0), 1.0);
  struct Case
  {
    IntSurf_Quadric other;
    int             nbLines, nbPoints;
    bool            same, empty;
  } aCases[] = {
      {sphere(gp_Pnt(2, 0, 0), 1.0), 0, 1, false, false},
      {sphere(gp_Pnt(1, 0, 0), 1.0), 1, 0, false, false},
      {sphere(gp_Pnt(0, 0, 0), 1.0), 0, 0, true, false},
      {sphere(gp_Pnt(5, 0, 0), 1.0), 0, 0, false, true},
  };
  for (const Case& c : aCases)
  {
    Result aR;
    ASSERT_TRUE(Pairs::IntersectSphereSphere(aS, c.other, THE_TOL, aR.empty, aR.same, aR.lines, aR.points));
    EXPECT_EQ(aR.lines.Length(), c.nbLines);
    ASSERT_EQ(aR.points.Length(), c.nbPoints);
    EXPECT_EQ(aR.same, c.same);
    EXPECT_EQ(aR.empty, c.empty);
    if (c.nbPoints == 1)
    {
      EXPECT_TRUE(aR.points.Value(1).IsTangentPoint());
    }
    expectOnBoth(aR, aS, c.other);
  }
}

TEST(IntPatch_ImpImpIntersection_QuadricPairsTest, SphereConeKeepsTheNappeOfTheAxis)
{
  const IntSurf_Quadric aCone = cone(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), THE_30);
  // Unit spheres through the apex, centred on the axis: in front of the
  // apex the circle stays, behind it only the apex.
  for (const double z : {1.0, -1.0})
  {
    const IntSurf_Quadric aSph = sphere(gp_Pnt(0, 0, z), 1.0);
    for (const bool aRev : {false, true})
    {
      Result aR;
      ASSERT_TRUE(Pairs::IntersectSphereCone(aRev ? aSph : aCone, aRev ? aCone : aSph, THE_TOL, aRev, aR.empty,
                                             aR.multpoint, aR.lines, aR.points));
      ASSERT_EQ(aR.points.Length(), 1);
      EXPECT_TRUE(aR.points.Value(1).Point3d().IsEqual(gp_Pnt(0, 0, 0), 1e-12));
      EXPECT_FALSE(aR.points.Value(1).IsTangentPoint());
      ASSERT_EQ(aR.lines.Length(), z > 0 ? 1 : 0);
      expectOnBoth(aR, aSph, aCone);
    }
  }
  // On the axis at 5 from the apex, the cone is 5 sin 30 = 2.5 away: a
  // sphere of radius 1 misses it, one of radius 2.5 touches it along a circle.
  Result aMiss;
  ASSERT_TRUE(Pairs::IntersectSphereCone(aCone, sphere(gp_Pnt(0, 0, 5), 1.0), THE_TOL, Standard_False, aMiss.empty,
                                         aMiss.multpoint, aMiss.lines, aMiss.points));
  EXPECT_TRUE(aMiss.empty);
  EXPECT_EQ(aMiss.lines.Length() + aMiss.points.Length(), 0);
  const IntSurf_Quadric aTouching = sphere(gp_Pnt(0, 0, 5), 2.5);
  Result                aTouch;
  ASSERT_TRUE(Pairs::IntersectSphereCone(aCone, aTouching, THE_TOL, Standard_False, aTouch.empty, aTouch.multpoint,
                                         aTouch.lines, aTouch.points));
  EXPECT_FALSE(aTouch.empty);
  ASSERT_GE(aTouch.lines.Length() + aTouch.points.Length(), 1);
  expectOnBoth(aTouch, aCone, aTouching, 1e-8);

  // Off the axis: analytic lines.
  const IntSurf_Quadric aSph = sphere(gp_Pnt(1, 0, 2), 1.0);
  Result                aR;
  ASSERT_TRUE(Pairs::IntersectSphereCone(aCone, aSph, THE_TOL, Standard_False, aR.empty, aR.multpoint, aR.lines,
                                         aR.points));
  ASSERT_GE(aR.lines.Length(), 1);
  EXPECT_EQ(aR.lines.Value(1)->Kind(), IntPatch_KindAnalytic);
  expectOnBoth(aR, aCone, aSph, 1e-8);
}

TEST(IntPatch_ImpImpIntersection_QuadricPairsTest, ConesThroughACommonApexCrossOnEachHalfLine)
{
  // Two lines through the common apex: across the apex both normals change
  // sides and the tangent turns, so the two halves of one line cross the
  // other way round.
  const IntSurf_Quadric aQ1 = cone(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), THE_30);
  const double          a40 = 40 * M_PI / 180;
  const IntSurf_Quadric aQ2 = cone(gp_Pnt(0, 0, 0), gp_Dir(std::sin(a40), 0, std::cos(a40)), 25 * M_PI / 180);
  const Result          aR  = coneCone(aQ1, aQ2);
  ASSERT_EQ(aR.lines.Length(), 4);
  EXPECT_TRUE(aR.multpoint);
  expectOnBoth(aR, aQ1, aQ2, 1e-8);
  for (int i = 1; i <= 4; i += 2)
  {
    const Handle(IntPatch_GLine) aA = gline(aR, i), aB = gline(aR, i + 1);
    EXPECT_NEAR(aA->AsLine().Direction().Dot(aB->AsLine().Direction()), -1.0, 1e-15);
    EXPECT_NE(aA->TransitionTypeOnS1(), aB->TransitionTypeOnS1()) << i;
    EXPECT_NE(aA->TransitionTypeOnS2(), aB->TransitionTypeOnS2()) << i;
    for (const Handle(IntPatch_GLine)& aL : {aA, aB})
    {
      ASSERT_EQ(aL->VertexCount(), 1);
      EXPECT_TRUE(aL->FirstVertex().IsMultiplePoint());
    }
  }
}

TEST(IntPatch_ImpImpIntersection_QuadricPairsTest, IdenticalConesAreTheSameSurface)
{
  const IntSurf_Quadric aQ = cone(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), THE_30);
  const Result          aR = coneCone(aQ, cone(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), THE_30));
  EXPECT_TRUE(aR.same);
  EXPECT_FALSE(aR.empty);
  EXPECT_EQ(aR.lines.Length(), 0);
}

TEST(IntPatch_ImpImpIntersection_QuadricPairsTest, ConesSharingAGeneratrix)
{
  // The second apex on the first cone (at 2 g, g its generatrix in XZ), its
  // axis through (0, 0, 4) and its half-angle such that it holds the first
  // apex.
  const IntSurf_Quadric aQ1 = cone(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), THE_30);
  const gp_Pnt          anA2(2 * std::sin(THE_30), 0, 2 * std::cos(THE_30));
  const gp_Dir          anAxis2(gp_Vec(anA2, gp_Pnt(0, 0, 4)));
  double                aBeta = anAxis2.Angle(gp_Dir(gp_Vec(anA2, gp_Pnt(0, 0, 0))));
  if (aBeta > M_PI / 2)
    aBeta = M_PI - aBeta;
  const IntSurf_Quadric aQ2 = cone(anA2, anAxis2, aBeta);
  const Result          aR  = coneCone(aQ1, aQ2);
  ASSERT_GE(aR.lines.Length(), 2);
  expectOnBoth(aR, aQ1, aQ2, 1e-7);
  // The last line runs through both apexes, tangent and undecided, with one
  // vertex on it.
  const Handle(IntPatch_GLine) aGen = gline(aR, aR.lines.Length());
  ASSERT_EQ(aGen->Kind(), IntPatch_KindLine);
  EXPECT_TRUE(aGen->IsTangentLine());
  EXPECT_EQ(aGen->TransitionTypeOnS1(), IntSurf_Undecided);
  EXPECT_EQ(aGen->TransitionTypeOnS2(), IntSurf_Undecided);
  EXPECT_LT(aGen->AsLine().Distance(gp_Pnt(0, 0, 0)), 1e-12);
  EXPECT_LT(aGen->AsLine().Distance(anA2), 1e-12);
  ASSERT_EQ(aGen->VertexCount(), 1);
  EXPECT_TRUE(aGen->VertexAt(1).Point3d().IsEqual(conicPoint(aGen, aGen->VertexAt(1).LineParameter()), 1e-12));
  // The conic lines carry a vertex at the characteristic point, at 0.
  for (int i = 1; i < aR.lines.Length(); ++i)
  {
    ASSERT_EQ(gline(aR, i)->VertexCount(), 1);
    EXPECT_TRUE(gline(aR, i)->VertexAt(1).Point3d().IsEqual(aGen->VertexAt(1).Point3d(), 0.0));
    EXPECT_EQ(gline(aR, i)->VertexAt(1).LineParameter(), 0.0);
  }
}
