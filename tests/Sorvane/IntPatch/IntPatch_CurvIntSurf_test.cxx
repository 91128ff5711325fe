// The arc/surface function and its Newton solver: values and Jacobian
// against closed forms, the crossing found, the fall-back starts at the
// arc ends, the widened bounds and the errors of a search without result.
#include <IntPatch_CurvIntSurf.hxx>

#include "IntPatch_CrossingFixtures.hxx"

#include <Precision.hxx>
#include <StdFail_NotDone.hxx>
#include <Standard_DomainError.hxx>
#include <math_FunctionSetRoot.hxx>
#include <math_Matrix.hxx>
#include <math_Vector.hxx>

#include <gtest/gtest.h>

#include <cmath>

using namespace IntPatch_CrossingFixtures;

namespace
{
math_Vector vec3(const double a, const double b, const double c)
{
  math_Vector aX(1, 3);
  aX(1) = a;
  aX(2) = b;
  aX(3) = c;
  return aX;
}

// A plane adaptor whose U bounds are reported in decreasing order.
class ReversedU : public GeomAdaptor_Surface
{
public:
  ReversedU(const Handle(Geom_Surface)& theS, double u1, double u2, double v1, double v2)
      : GeomAdaptor_Surface(theS, u1, u2, v1, v2)
  {
  }
  Standard_Real FirstUParameter() const override { return GeomAdaptor_Surface::LastUParameter(); }
  Standard_Real LastUParameter() const override { return GeomAdaptor_Surface::FirstUParameter(); }
};

class ReversedUHSurface : public Adaptor3d_HSurface
{
public:
  explicit ReversedUHSurface(const ReversedU& theS) : mySurface(theS) {}
  const Adaptor3d_Surface& Surface() const override { return mySurface; }

private:
  ReversedU mySurface;
};

// The helix w -> (R cos(w/sqrt2), R sin(w/sqrt2), w/sqrt2), the line
// (w, w)/sqrt2 on a cylinder of radius 2, and the plane z = 0.5 it crosses.
struct Helix
{
  const double                     R = 2.0, c = 0.5;
  const Handle(Adaptor3d_HSurface) plane = planeXY(c);
  const Handle(Adaptor3d_HSurface) cyl   = cylinder(R);
  const Handle(Adaptor2d_HCurve2d) arc   = lineArc(gp_Pnt2d(0, 0), gp_Dir2d(1, 1), -5, 5);
};

// The point of the surface theS carrying the arc theC, at w on the arc.
gp_Pnt onArc(const Handle(Adaptor3d_HSurface)& theS, const Handle(Adaptor2d_HCurve2d)& theC, const double w)
{
  const gp_Pnt2d aUV = theC->Value(w);
  return theS->Value(aUV.X(), aUV.Y());
}
} // namespace

TEST(IntPatch_CSFunctionTest, ValuesAndJacobianOfAHelixAgainstAPlane)
{
  const Helix         aH;
  const double        R = aH.R, c = aH.c, s2 = std::sqrt(2.0);
  IntPatch_CSFunction aF(aH.plane, aH.arc, aH.cyl);
  EXPECT_EQ(aF.NbVariables(), 3);
  EXPECT_EQ(aF.NbEquations(), 3);
  EXPECT_EQ(&aF.AuxillarSurface(), &aH.plane);
  EXPECT_EQ(&aF.AuxillarCurve(), &aH.arc);
  EXPECT_EQ(aF.Root(), 0.0);

  const double u = 0.3, v = -1.1, w = 0.9, a = w / s2;
  const gp_Pnt aPs(u, v, c), aPc(R * std::cos(a), R * std::sin(a), a);
  math_Vector  aVal(1, 3), aVal2(1, 3);
  math_Matrix  aD(1, 3, 1, 3), aD2(1, 3, 1, 3);
  ASSERT_TRUE(aF.Value(vec3(u, v, w), aVal));
  for (int k = 1; k <= 3; ++k)
    EXPECT_NEAR(aVal(k), aPs.Coord(k) - aPc.Coord(k), 1e-14);
  EXPECT_NEAR(aF.Root(), aPs.SquareDistance(aPc), 1e-13);
  EXPECT_NEAR(aF.Point().Distance(gp_Pnt((aPs.XYZ() + aPc.XYZ()) / 2)), 0.0, 1e-14);

  // Derivatives alone keep the point and the root of the last Value.
  const gp_Pnt aKept = aF.Point();
  const double aRoot = aF.Root();
  ASSERT_TRUE(aF.Derivatives(vec3(-2, 4, 3), aD));
  EXPECT_EQ(aF.Root(), aRoot);
  EXPECT_TRUE(aF.Point().IsEqual(aKept, 0.0));

  // Columns: dS1/du, dS1/dv, minus the derivative of the helix.
  ASSERT_TRUE(aF.Values(vec3(u, v, w), aVal2, aD));
  const double aExpected[3][3] = {{1, 0, R * std::sin(a) / s2}, {0, 1, -R * std::cos(a) / s2}, {0, 0, -1 / s2}};
  for (int i = 1; i <= 3; ++i)
  {
    EXPECT_NEAR(aVal2(i), aVal(i), 1e-15);
    for (int j = 1; j <= 3; ++j)
      EXPECT_NEAR(aD(i, j), aExpected[i - 1][j - 1], 1e-12) << i << "," << j;
  }
  ASSERT_TRUE(aF.Derivatives(vec3(u, v, w), aD2));
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j)
      EXPECT_EQ(aD2(i, j), aD(i, j));
}

TEST(IntPatch_CurvIntSurfTest, FindsTheHelixCrossing)
{
  const Helix         aH;
  const double        R = aH.R, c = aH.c, s2 = std::sqrt(2.0);
  IntPatch_CSFunction aF(aH.plane, aH.arc, aH.cyl);

  IntPatch_CurvIntSurf aSol(1.6, 1.2, 0.5, aF, 1e-7, 0.0);
  ASSERT_TRUE(aSol.IsDone());
  ASSERT_FALSE(aSol.IsEmpty());
  double u = 0, v = 0;
  aSol.ParameterOnSurface(u, v);
  EXPECT_NEAR(aSol.ParameterOnCurve(), c * s2, 1e-9);
  EXPECT_NEAR(u, R * std::cos(c), 1e-9);
  EXPECT_NEAR(v, R * std::sin(c), 1e-9);
  EXPECT_NEAR(aSol.Point().Distance(gp_Pnt(R * std::cos(c), R * std::sin(c), c)), 0.0, 1e-9);
  // The solver works on its own copy of the function.
  EXPECT_EQ(aF.Root(), 0.0);
  EXPECT_LE(aSol.Function().Root(), 1e-13);
}

// The graph s -> (s, 0, z(s)) with z = (s - 0.1)(s - 0.75)^2 + 0.01 against
// the plane z = 0: z has a positive local minimum at s = 0.75 and a single
// root in (0, 0.1).
TEST(IntPatch_CurvIntSurfTest, FallsBackToTheArcEnds)
{
  const Handle(Adaptor3d_HSurface) aPlane = planeXY(0.0);
  const Handle(Adaptor3d_HSurface) aCarrier = planeXZ();
  const Handle(Adaptor2d_HCurve2d) anArc    = cubicGraph(-0.04625, 0.7125, -1.6, 1.0);
  auto                             z        = [](double s) { return (s - 0.1) * (s - 0.75) * (s - 0.75) + 0.01; };
  double                           lo = 0.0, hi = 0.1;
  for (int i = 0; i < 80; ++i)
    (z(0.5 * (lo + hi)) < 0 ? lo : hi) = 0.5 * (lo + hi);
  const double aRoot = 0.5 * (lo + hi);
  ASSERT_GT(aRoot, 0.05);

  IntPatch_CSFunction  aF(aPlane, anArc, aCarrier);
  IntPatch_CurvIntSurf aSol(0.75, 0.0, 0.75, aF, 1e-7, 0.0);
  ASSERT_TRUE(aSol.IsDone());
  ASSERT_FALSE(aSol.IsEmpty());
  EXPECT_NEAR(aSol.ParameterOnCurve(), aRoot, 1e-8);
  double u = 0, v = 1;
  aSol.ParameterOnSurface(u, v);
  EXPECT_NEAR(u, aRoot, 1e-8);
  EXPECT_NEAR(v, 0.0, 1e-8);
  EXPECT_LE(aSol.Point().Distance(onArc(aCarrier, anArc, aSol.ParameterOnCurve())), 1e-7);
}

TEST(IntPatch_CurvIntSurfTest, NoSolutionAndTheTwoArgumentForm)
{
  // The parabola s -> (2s, 0, h + (1 - 2s)^2) passes h = 1e-3 above the
  // plane z = 0: the closest approach is no crossing within 1e-4.
  const Handle(Adaptor3d_HSurface) aPlane   = planeXY(0.0);
  const Handle(Adaptor3d_HSurface) aCarrier = planeXZ();
  const double                     h        = 1e-3;
  const Handle(Adaptor2d_HCurve2d) anArc =
      bezierArc({gp_Pnt2d(0, h + 1), gp_Pnt2d(1, h - 1), gp_Pnt2d(2, h + 1)});
  IntPatch_CSFunction  aF(aPlane, anArc, aCarrier);
  IntPatch_CurvIntSurf aMiss(1.0, 0.0, 0.5, aF, 1e-4, 0.0);
  EXPECT_FALSE(aMiss.IsDone());
  EXPECT_THROW(aMiss.IsEmpty(), StdFail_NotDone);
  EXPECT_THROW(aMiss.Point(), StdFail_NotDone);
  EXPECT_THROW(aMiss.ParameterOnCurve(), StdFail_NotDone);
  double u = 0, v = 0;
  EXPECT_THROW(aMiss.ParameterOnSurface(u, v), StdFail_NotDone);

  // Built without a start: done and empty until a search.
  IntPatch_CurvIntSurf aLater(aF, 1e-2);
  ASSERT_TRUE(aLater.IsDone());
  EXPECT_TRUE(aLater.IsEmpty());
  EXPECT_THROW(aLater.Point(), Standard_DomainError);
  EXPECT_THROW(aLater.ParameterOnCurve(), Standard_DomainError);
  EXPECT_THROW(aLater.ParameterOnSurface(u, v), Standard_DomainError);

  // A search of its own on a crossing arc succeeds; a failed one after it
  // leaves the object not done.
  const Handle(Adaptor2d_HCurve2d) aCrossing = lineArc(gp_Pnt2d(0.5, -1), gp_Dir2d(0, 1), 0, 2);
  IntPatch_CSFunction              aG(aPlane, aCrossing, aCarrier);
  IntPatch_CurvIntSurf             aSearch(aG, 1e-7);
  math_FunctionSetRoot             aSolver(aSearch.Function(), 100);
  aSearch.Perform(0.4, 0.1, 0.3, aSolver, -1, 1, -1, 1, 0, 2);
  ASSERT_TRUE(aSearch.IsDone());
  ASSERT_FALSE(aSearch.IsEmpty());
  EXPECT_NEAR(aSearch.ParameterOnCurve(), 1.0, 1e-9);
  aSearch.Perform(0.4, 0.1, 0.3, aSolver, -1, 1, -1, 1, 0, 0.5);
  EXPECT_FALSE(aSearch.IsDone());
}

// The vertical segment s -> (1.05, 0, s - 1) crosses z = 0 at u = 1.05,
// v = 0 (arc parameter 1), just beyond a plane whose U range is [0, 1].
TEST(IntPatch_CurvIntSurfTest, MarginWidensTheSurfaceBoundsOutwards)
{
  const Handle(Adaptor3d_HSurface) aCarrier = planeXZ();
  const Handle(Adaptor2d_HCurve2d) anArc    = lineArc(gp_Pnt2d(1.05, -1), gp_Dir2d(0, 1), 0, 2);
  const Handle(Geom_Surface)       aGeom =
      new Geom_Plane(gp_Ax3(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0)));
  const Handle(Adaptor3d_HSurface) aForward  = planeXY(0.0, 0.0, 1.0, -1.0, 1.0);
  const Handle(Adaptor3d_HSurface) aReversed = new ReversedUHSurface(ReversedU(aGeom, 0.0, 1.0, -1.0, 1.0));
  // Unbounded in U, bounded in V: the crossing's v lies outside [0.05, 1].
  const Handle(Adaptor3d_HSurface) aHalf =
      new GeomAdaptor_HSurface(aGeom, -Precision::Infinite(), Precision::Infinite(), 0.05, 1.0);
  struct Case
  {
    const char*                       name;
    const Handle(Adaptor3d_HSurface)* surface;
    double                            margin;
    bool                              found;
  } aCases[] = {
      {"forward, margin 0.1", &aForward, 0.1, true},
      {"forward, no margin", &aForward, 0.0, false},
      {"forward, negative margin", &aForward, -0.5, false},
      {"decreasing bounds, margin 0.1", &aReversed, 0.1, true},
      {"infinite U, V widened", &aHalf, 0.1, true},
      {"infinite U, V too short", &aHalf, 0.01, false},
  };
  for (const Case& aC : aCases)
  {
    IntPatch_CSFunction  aF(*aC.surface, anArc, aCarrier);
    IntPatch_CurvIntSurf aSol(0.95, 0.2, 0.8, aF, 1e-7, aC.margin);
    ASSERT_EQ(aSol.IsDone(), aC.found) << aC.name;
    if (!aC.found)
      continue;
    double u = 0, v = 1;
    aSol.ParameterOnSurface(u, v);
    EXPECT_NEAR(u, 1.05, 1e-9) << aC.name;
    EXPECT_NEAR(v, 0.0, 1e-9) << aC.name;
    EXPECT_NEAR(aSol.ParameterOnCurve(), 1.0, 1e-9) << aC.name;
  }
}
