// A plane against a plane, a cylinder, a sphere and a cone: the conics on
// both surfaces, their crossing types or situations, the apex half-lines.
#include <IntPatch_ImpImpIntersection_PlanePairs.hxx>

#include "IntPatch_ImpImpIntersection_Fixtures.hxx"

using namespace IntPatch_ImpImpFixtures;
// Runs the four plane/quadric solvers on planes placed so that the exact answer can be worked out
// by hand, and compares line kind, count, crossing type and position with it. The return value
// says that a pair was solved, not that something was found: a miss also returns true and is told
// by the empty flag. Lines and points are appended to a fresh Result for each call, and the shared
// expectOnBoth then measures sampled points against both surfaces.
typedef IntPatch_ImpImpIntersection_PlanePairs Pairs;

namespace
{
const double THE_TOL_ANG = 1e-8;
const double THE_TOL     = 1e-7;
const double THE_30      = M_PI / 6.0;

IntSurf_Quadric plane(const gp_Pnt& theP, const gp_Dir& theN)
{
  return IntSurf_Quadric(gp_Pln(theP, theN));
}

// Cone with its apex at the origin, axis Z, half-angle 30 degrees.
IntSurf_Quadric cone()
{
  // A reference radius of 0 puts the apex at the origin of the frame; the surface is x^2 + y^2 =
  // z^2 / 3 and has both nappes.
  return IntSurf_Quadric(gp_Cone(gp_Ax3(), THE_30, 0.0));
}

// Success comes back through theOk because the fatal ASSERT macros only work in functions
// returning void; each test asserts it before reading the result. The plane is always the first
// surface here, so S1 means the plane and S2 the cone.
Result planeCone(const IntSurf_Quadric& thePln, bool& theOk)
{
  Result r;
  theOk = Pairs::IntersectPlaneCone(thePln, cone(), THE_TOL_ANG, THE_TOL, Standard_False, r.empty, r.multpoint,
                                    r.lines, r.points);
  return r;
}
} // namespace

TEST(IntPatch_ImpImpIntersection_PlanePairsTest, PlanePlane)
{
  Result aR;
  ASSERT_TRUE(Pairs::IntersectPlanePlane(plane(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)),
                                         plane(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0)), THE_TOL_ANG, THE_TOL, aR.same,
                                         aR.lines));
  ASSERT_EQ(aR.lines.Length(), 1);
  const Handle(IntPatch_GLine) aL = gline(aR, 1);
  // IsParallel accepts either sense, so the solver may run the line along +Y or -Y; the expected
  // transitions are then chosen from the sense it took.
  EXPECT_TRUE(aL->AsLine().Direction().IsParallel(gp_Dir(0, 1, 0), 1e-15));
  // d = T . (X x Z) = -Ty: the line along -Y crosses out of S1.
  const bool alongMinusY = aL->AsLine().Direction().Y() < 0;
  EXPECT_EQ(aL->TransitionTypeOnS1(), alongMinusY ? IntSurf_Out : IntSurf_In);
  EXPECT_EQ(aL->TransitionTypeOnS2(), alongMinusY ? IntSurf_In : IntSurf_Out);

  // Parallel planes leave Empty alone; coincident ones are the same surface.
  Result aPar;
  aPar.empty = Standard_False;
  ASSERT_TRUE(Pairs::IntersectPlanePlane(plane(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)),
                                         plane(gp_Pnt(0, 0, 1), gp_Dir(0, 0, -1)), THE_TOL_ANG, THE_TOL, aPar.same,
                                         aPar.lines));
  EXPECT_EQ(aPar.lines.Length(), 0);
  EXPECT_FALSE(aPar.same);
  EXPECT_FALSE(aPar.empty);
  Result aSame;
  // The origin (5, 1, 0) lies in z = 0 and the normal is reversed: neither a shifted origin nor an
  // opposite normal makes it another surface.
  ASSERT_TRUE(Pairs::IntersectPlanePlane(plane(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)),
                                         plane(gp_Pnt(5, 1, 0), gp_Dir(0, 0, -1)), THE_TOL_ANG, THE_TOL, aSame.same,
                                         aSame.lines));
  EXPECT_TRUE(aSame.same);
  EXPECT_EQ(aSame.lines.Length(), 0);
}

TEST(IntPatch_ImpImpIntersection_PlanePairsTest, PlaneCylinder)
{
  // The cylinder's X direction is +Y, so its circles start at (0, R, z).
  const IntSurf_Quadric aCyl(gp_Cylinder(gp_Ax3(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), gp_Dir(0, 1, 0)), 1.0));

  // The plane x = 1 touches along a generatrix.  At P = (1, y, z): V = P ->
  // axis = -X, Np = Nc = +X, so a = false, b = true: the plane is Outside
  // (a xor b), the cylinder Inside (a), whichever order the two come in.
  const IntSurf_Quadric aTouch = plane(gp_Pnt(1, 0, 0), gp_Dir(1, 0, 0));
  // The flag has to match the argument order: true means that the cylinder is passed first. S1 and
  // S2 follow the arguments, so the expected situations swap with it.
  for (const bool aRev : {false, true})
  {
    Result aR;
    ASSERT_TRUE(Pairs::IntersectPlaneCylinder(aRev ? aCyl : aTouch, aRev ? aTouch : aCyl, THE_TOL_ANG, THE_TOL, aRev,
                                              aR.empty, aR.lines, 0.0));
    ASSERT_EQ(aR.lines.Length(), 1);
    const Handle(IntPatch_GLine) aL = gline(aR, 1);
    EXPECT_TRUE(aL->IsTangentLine());
    EXPECT_EQ(aL->SituationOnS1(), aRev ? IntSurf_Inside : IntSurf_Outside);
    EXPECT_EQ(aL->SituationOnS2(), aRev ? IntSurf_Outside : IntSurf_Inside);
    EXPECT_FALSE(aR.empty);
  }

  // The plane x = 0.5 cuts the generatrices at y = +-sqrt 0.75, z = 3 is square to the axis and
  // gives a circle, and the normal tilted by 30 degrees gives an ellipse with semi-axes 1 and 1 /
  // cos 30 = 1.155.
  struct Case
  {
    IntSurf_Quadric   pln;
    int               nbLines;
    IntPatch_LineKind kind;
  } aCases[] = {
      {plane(gp_Pnt(0.5, 0, 0), gp_Dir(1, 0, 0)), 2, IntPatch_KindLine},
      {plane(gp_Pnt(0, 0, 3), gp_Dir(0, 0, 1)), 1, IntPatch_KindCircle},
      {plane(gp_Pnt(0, 0, 3), gp_Dir(0, 0.5, std::sqrt(0.75))), 1, IntPatch_KindEllipse},
  };
  for (const Case& c : aCases)
  {
    Result aR;
    ASSERT_TRUE(Pairs::IntersectPlaneCylinder(c.pln, aCyl, THE_TOL_ANG, THE_TOL, Standard_False, aR.empty, aR.lines,
                                              0.0));
    ASSERT_EQ(aR.lines.Length(), c.nbLines);
    for (int i = 1; i <= c.nbLines; ++i)
    {
      EXPECT_EQ(gline(aR, i)->Kind(), c.kind);
      // None of these planes is tangent, so each line must have a definite In or Out.
      EXPECT_NE(gline(aR, i)->TransitionTypeOnS1(), IntSurf_Undecided);
    }
    expectOnBoth(aR, c.pln, aCyl);
    if (c.kind == IntPatch_KindCircle)
    {
      EXPECT_TRUE(ElCLib::Value(0.0, gline(aR, 1)->AsCircle()).IsEqual(gp_Pnt(0, 1, 3), 1e-15));
    }
  }

  Result aMiss;
  // Result starts with empty set to true, so it is cleared first; otherwise the check below would
  // pass even if the solver never wrote the flag. The plane x = 2 is 1 away from the cylinder of
  // radius 1.
  aMiss.empty = Standard_False;
  ASSERT_TRUE(Pairs::IntersectPlaneCylinder(plane(gp_Pnt(2, 0, 0), gp_Dir(1, 0, 0)), aCyl, THE_TOL_ANG, THE_TOL,
                                            Standard_False, aMiss.empty, aMiss.lines, 0.0));
  EXPECT_TRUE(aMiss.empty);
}

TEST(IntPatch_ImpImpIntersection_PlanePairsTest, PlaneSphere)
{
  const IntSurf_Quadric aSph(gp_Sphere(gp_Ax3(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), gp_Dir(0, 1, 0)), 2.0));

  Result aTouch;
  // The plane touches the sphere at its pole, where the section shrinks to a point: it must come
  // out as a tangent point and not as a circle of radius zero. The sphere is passed first, hence
  // the true flag.
  ASSERT_TRUE(Pairs::IntersectPlaneSphere(aSph, plane(gp_Pnt(0, 0, 2), gp_Dir(0, 0, 1)), THE_TOL_ANG, THE_TOL,
                                          Standard_True, aTouch.empty, aTouch.lines, aTouch.points));
  ASSERT_EQ(aTouch.points.Length(), 1);
  EXPECT_EQ(aTouch.lines.Length(), 0);
  EXPECT_TRUE(aTouch.points.Value(1).IsTangentPoint());
  EXPECT_TRUE(aTouch.points.Value(1).Point3d().IsEqual(gp_Pnt(0, 0, 2), 1e-12));

  // Perpendicular to the main direction: seated (starts on the sphere's X
  // direction at (0, sqrt 3, 1)).
  const IntSurf_Quadric aCut = plane(gp_Pnt(0, 0, 1), gp_Dir(0, 0, 1));
  Result                aR;
  ASSERT_TRUE(Pairs::IntersectPlaneSphere(aCut, aSph, THE_TOL_ANG, THE_TOL, Standard_False, aR.empty, aR.lines,
                                          aR.points));
  ASSERT_EQ(aR.lines.Length(), 1);
  EXPECT_TRUE(ElCLib::Value(0.0, gline(aR, 1)->AsCircle()).IsEqual(gp_Pnt(0, std::sqrt(3.0), 1), 1e-14));
  expectOnBoth(aR, aCut, aSph);

  Result aMiss;
  aMiss.empty = Standard_False;
  ASSERT_TRUE(Pairs::IntersectPlaneSphere(plane(gp_Pnt(0, 0, 3), gp_Dir(0, 0, 1)), aSph, THE_TOL_ANG, THE_TOL,
                                          Standard_False, aMiss.empty, aMiss.lines, aMiss.points));
  EXPECT_TRUE(aMiss.empty);
  EXPECT_EQ(aMiss.lines.Length() + aMiss.points.Length(), 0);

  // This plane is 1 / sqrt 3 from the centre, so the circle has radius sqrt(4 - 1/3) = 1.915. Its
  // axis is not the sphere's main direction, so no starting point is expected, only that it lies
  // on both surfaces.
  const IntSurf_Quadric anOblique = plane(gp_Pnt(0, 0, 1), gp_Dir(1, 1, 1));
  Result                anO;
  ASSERT_TRUE(Pairs::IntersectPlaneSphere(anOblique, aSph, THE_TOL_ANG, THE_TOL, Standard_False, anO.empty,
                                          anO.lines, anO.points));
  ASSERT_EQ(anO.lines.Length(), 1);
  expectOnBoth(anO, anOblique, aSph);
}

TEST(IntPatch_ImpImpIntersection_PlanePairsTest, PlaneThroughTheConeApex)
{
  // The plane y = 0 cuts two generatrices: four half-lines from one
  // multiple apex vertex.
  bool   anOk = false;
  Result aR   = planeCone(plane(gp_Pnt(0, 0, 0), gp_Dir(0, 1, 0)), anOk);
  ASSERT_TRUE(anOk);
  ASSERT_EQ(aR.lines.Length(), 4);
  EXPECT_TRUE(aR.multpoint);
  for (int i = 1; i <= 4; ++i)
  {
    const Handle(IntPatch_GLine) aL = gline(aR, i);
    ASSERT_EQ(aL->VertexCount(), 1);
    EXPECT_TRUE(aL->FirstVertex().IsMultiplePoint());
    EXPECT_TRUE(aL->FirstVertex().Point3d().IsEqual(gp_Pnt(0, 0, 0), 1e-12));
    // The vertex parameter must be the apex's parameter on this very line, since it marks where
    // the half-line starts.
    EXPECT_NEAR(aL->FirstVertex().LineParameter(), ElCLib::Parameter(aL->AsLine(), gp_Pnt(0, 0, 0)), 1e-12);
    EXPECT_NE(aL->TransitionTypeOnS1(), IntSurf_Undecided);
  }
  // The two halves of one generatrix point opposite ways.
  EXPECT_NEAR(gline(aR, 1)->AsLine().Direction().Dot(gline(aR, 2)->AsLine().Direction()), -1.0, 1e-15);
  // The samples at -2 to 2 are taken on the unbounded line and ignore the apex vertex, so they
  // also test the other nappe.
  expectOnBoth(aR, plane(gp_Pnt(0, 0, 0), gp_Dir(0, 1, 0)), cone());

  // Tangent along the generatrix (sin 30, 0, cos 30): two tangent half-lines
  // with opposite situations.
  Result aT = planeCone(plane(gp_Pnt(0, 0, 0), gp_Dir(std::cos(THE_30), 0, -std::sin(THE_30))), anOk);
  ASSERT_TRUE(anOk);
  ASSERT_EQ(aT.lines.Length(), 2);
  for (int i = 1; i <= 2; ++i)
    EXPECT_TRUE(gline(aT, i)->IsTangentLine());
  EXPECT_NE(gline(aT, 1)->SituationOnS1(), gline(aT, 2)->SituationOnS1());
  EXPECT_NE(gline(aT, 1)->SituationOnS2(), gline(aT, 2)->SituationOnS2());

  // Only the apex.
  Result anA = planeCone(plane(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), anOk);
  ASSERT_TRUE(anOk);
  ASSERT_EQ(anA.points.Length(), 1);
  EXPECT_EQ(anA.lines.Length(), 0);
  EXPECT_FALSE(anA.points.Value(1).IsTangentPoint());
}

TEST(IntPatch_ImpImpIntersection_PlanePairsTest, PlaneConeSections)
{
  // The angle between plane and axis, against the half-angle of 30 degrees, decides the conic: 90
  // gives the circle, about 78.5 the ellipse, exactly 30 the parabola and 0 the hyperbola, whose
  // two branches are separate lines. All four planes miss the apex, which would give lines or a
  // point instead.
  struct Case
  {
    IntSurf_Quadric   pln;
    int               nbLines;
    IntPatch_LineKind kind;
  } aCases[] = {
      {plane(gp_Pnt(0, 0, 2), gp_Dir(0, 0, 1)), 1, IntPatch_KindCircle},
      {plane(gp_Pnt(0, 0, 2), gp_Dir(std::sin(0.2), 0, std::cos(0.2))), 1, IntPatch_KindEllipse},
      {plane(gp_Pnt(0, 0, 1), gp_Dir(std::cos(THE_30), 0, -std::sin(THE_30))), 1, IntPatch_KindParabola},
      {plane(gp_Pnt(1, 0, 0), gp_Dir(1, 0, 0)), 2, IntPatch_KindHyperbola},
  };
  for (const Case& c : aCases)
  {
    bool   anOk = false;
    Result aR   = planeCone(c.pln, anOk);
    ASSERT_TRUE(anOk) << c.kind;
    ASSERT_EQ(aR.lines.Length(), c.nbLines) << c.kind;
    for (int i = 1; i <= c.nbLines; ++i)
      EXPECT_EQ(gline(aR, i)->Kind(), c.kind);
    // At parameter 2 the hyperbola samples are already at |z| = sqrt 3 * cosh 2, about 6.5; the
    // tolerance here is ten times the default of expectOnBoth.
    expectOnBoth(aR, c.pln, cone(), 1e-8);
  }
}
