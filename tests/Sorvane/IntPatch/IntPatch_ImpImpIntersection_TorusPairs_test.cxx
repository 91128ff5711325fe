// A torus against the other quadrics: circles on both surfaces, seated on
// the torus frame where the Parts of the pair ask it, and the failures.
#include <IntPatch_ImpImpIntersection_TorusPairs.hxx>

#include "IntPatch_ImpImpIntersection_Fixtures.hxx"

using namespace IntPatch_ImpImpFixtures;
typedef IntPatch_ImpImpIntersection_TorusPairs Pairs;

namespace
{
const double THE_TOL = 1e-7;

// Major radius 3, minor 1, axis Z, X direction +Y.
const gp_Torus THE_TORUS(gp_Ax3(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), gp_Dir(0, 1, 0)), 3.0, 1.0);
} // namespace

TEST(IntPatch_ImpImpIntersection_TorusPairsTest, PlaneTorus)
{
  const IntSurf_Quadric aTor(THE_TORUS);
  struct Case
  {
    gp_Pln pln;
    int    nbLines;
    bool   ok, empty, seated;
  } aCases[] = {
      {gp_Pln(gp_Pnt(0, 0, 0.5), gp_Dir(0, 0, -1)), 2, true, false, true},  // across the axis
      {gp_Pln(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0)), 2, true, false, false},    // a meridian plane
      {gp_Pln(gp_Pnt(0, 0, 2), gp_Dir(0, 0, 1)), 0, true, true, false},     // above the torus
      {gp_Pln(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 1)), 0, false, false, false},   // no closed form
  };
  for (const Case& c : aCases)
  {
    for (const bool aRev : {false, true})
    {
      const IntSurf_Quadric aPln(c.pln);
      Result                aR;
      aR.empty = Standard_False;
      ASSERT_EQ(Pairs::IntersectPlaneTorus(aRev ? aTor : aPln, aRev ? aPln : aTor, THE_TOL, aRev, aR.empty,
                                           aR.lines),
                c.ok);
      if (!c.ok)
        continue;
      EXPECT_EQ(aR.empty, c.empty);
      ASSERT_EQ(aR.lines.Length(), c.nbLines);
      expectOnBoth(aR, aPln, aTor);
      for (int i = 1; i <= c.nbLines; ++i)
      {
        const gp_Circ aC = gline(aR, i)->AsCircle();
        EXPECT_NE(gline(aR, i)->TransitionTypeOnS1(), IntSurf_Undecided);
        if (c.seated)
        {
          // The circle starts on the torus X direction and turns about its axis.
          EXPECT_TRUE(aC.Axis().Direction().IsEqual(gp_Dir(0, 0, 1), 1e-15));
          EXPECT_NEAR(ElCLib::Value(0.0, aC).X(), 0.0, 1e-14);
          EXPECT_GT(ElCLib::Value(0.0, aC).Y(), 0.0);
        }
      }
    }
  }
}

TEST(IntPatch_ImpImpIntersection_TorusPairsTest, CircleAnswersOfTheOtherQuadrics)
{
  const IntSurf_Quadric aTor(THE_TORUS);
  // A coaxial cylinder, cone and sphere, each meeting the torus in circles.
  const IntSurf_Quadric aCyl(gp_Cylinder(gp_Ax3(), 3.0));
  const IntSurf_Quadric aSph(gp_Sphere(gp_Ax3(), 3.0));
  const IntSurf_Quadric aCone(gp_Cone(gp_Ax3(gp_Pnt(0, 0, -3), gp_Dir(0, 0, 1)), M_PI / 4, 0.0));
  struct Case
  {
    const IntSurf_Quadric* other;
    int                    kind;
  } aCases[] = {{&aCyl, 0}, {&aCone, 1}, {&aSph, 2}};
  for (const Case& c : aCases)
  {
    for (const bool aRev : {false, true})
    {
      const IntSurf_Quadric& aQ1 = aRev ? aTor : *c.other;
      const IntSurf_Quadric& aQ2 = aRev ? *c.other : aTor;
      Result                 aR;
      Standard_Boolean       anOk = Standard_False;
      if (c.kind == 0)
        anOk = Pairs::IntersectCylinderTorus(aQ1, aQ2, THE_TOL, aRev, aR.empty, aR.lines);
      else if (c.kind == 1)
        anOk = Pairs::IntersectConeTorus(aQ1, aQ2, THE_TOL, aRev, aR.empty, aR.lines);
      else
        anOk = Pairs::IntersectSphereTorus(aQ1, aQ2, THE_TOL, aRev, aR.empty, aR.lines);
      ASSERT_TRUE(anOk) << c.kind;
      EXPECT_FALSE(aR.empty);
      ASSERT_GE(aR.lines.Length(), 1) << c.kind;
      expectOnBoth(aR, aQ1, aQ2, 1e-8);
    }
  }
}

TEST(IntPatch_ImpImpIntersection_TorusPairsTest, TorusTorus)
{
  const IntSurf_Quadric aTor(THE_TORUS);
  Result                aSame;
  ASSERT_TRUE(Pairs::IntersectTorusTorus(aTor, aTor, THE_TOL, aSame.same, aSame.empty, aSame.lines));
  EXPECT_TRUE(aSame.same);
  EXPECT_FALSE(aSame.empty);
  EXPECT_EQ(aSame.lines.Length(), 0);

  // Coaxial tori: circles seated on the first one.
  const IntSurf_Quadric aTop(gp_Torus(gp_Ax3(gp_Pnt(0, 0, 1), gp_Dir(0, 0, 1)), 3.0, 1.0));
  Result                aR;
  const Standard_Boolean anOk = Pairs::IntersectTorusTorus(aTor, aTop, THE_TOL, aR.same, aR.empty, aR.lines);
  ASSERT_TRUE(anOk);
  EXPECT_FALSE(aR.same);
  ASSERT_GE(aR.lines.Length(), 1);
  expectOnBoth(aR, aTor, aTop);
  for (int i = 1; i <= aR.lines.Length(); ++i)
    EXPECT_GT(ElCLib::Value(0.0, gline(aR, i)->AsCircle()).Y(), 0.0);
}
