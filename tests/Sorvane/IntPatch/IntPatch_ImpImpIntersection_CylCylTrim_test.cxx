// The trimmed cylinder/cylinder intersection: walking lines on both
// cylinders that cover the whole curve inside the boxes, the cases left to
// the general solver, and the degenerate inputs.
#include <IntPatch_ImpImpIntersection_CylCylTrim.hxx>

#include <IntPatch_WLine.hxx>
#include <Precision.hxx>

#include <gtest/gtest.h>

#include <cmath>

typedef IntPatch_ImpImpIntersection_CylCylTrim Trim;

namespace
{
const double THE_2PI = 2 * M_PI;

IntSurf_Quadric cylinder(const gp_Pnt& theP, const gp_Dir& theZ, const double theR)
{
  return IntSurf_Quadric(gp_Cylinder(gp_Ax3(theP, theZ), theR));
}

Bnd_Box2d box(const double theU0, const double theV0, const double theU1, const double theV1)
{
  Bnd_Box2d aB;
  aB.Update(theU0, theV0, theU1, theV1);
  return aB;
}

struct Output
{
  IntPatch_SequenceOfLine  lines;
  IntPatch_SequenceOfPoint points;
  Standard_Boolean         empty = Standard_True;
  Standard_Boolean         ok    = Standard_False;
};

Output run(const IntSurf_Quadric& theQ1, const IntSurf_Quadric& theQ2, const Bnd_Box2d& theB1,
           const Bnd_Box2d& theB2, const bool theRev = false, const double theTol2D = 1e-9)
{
  Output r;
  r.ok = Trim::IntCyCyTrim(theQ1, theQ2, 1e-7, theTol2D, theB1, theB2, theRev, r.empty, r.lines, r.points);
  return r;
}

// Every point lies on both cylinders at its own parameters, inside the
// boxes (with Q1 the solver's first cylinder); returns the point count.
int expectOnBoth(const Output& theR, const IntSurf_Quadric& theQ1, const IntSurf_Quadric& theQ2,
                 const Bnd_Box2d& theB1, const Bnd_Box2d& theB2, const bool theRev = false)
{
  int    aNb = 0;
  double b1[4], b2[4];
  theB1.Get(b1[0], b1[1], b1[2], b1[3]);
  theB2.Get(b2[0], b2[1], b2[2], b2[3]);
  for (int i = 1; i <= theR.lines.Length(); ++i)
  {
    Handle(IntPatch_WLine) aL = Handle(IntPatch_WLine)::DownCast(theR.lines.Value(i));
    EXPECT_FALSE(aL.IsNull());
    if (aL.IsNull())
      continue;
    EXPECT_GE(aL->PointCount(), 2);
    for (int j = 1; j <= aL->PointCount(); ++j, ++aNb)
    {
      double u1, v1, u2, v2;
      aL->PointAt(j).Parameters(u1, v1, u2, v2);
      if (theRev)
      {
        std::swap(u1, u2);
        std::swap(v1, v2);
      }
      const gp_Pnt& aP = aL->PointAt(j).Value();
      EXPECT_LT(theQ1.Value(u1, v1).Distance(aP), 1e-9);
      EXPECT_LT(theQ2.Value(u2, v2).Distance(aP), 1e-9);
      EXPECT_NEAR(theQ1.Distance(aP), 0.0, 1e-9);
      EXPECT_NEAR(theQ2.Distance(aP), 0.0, 1e-9);
      const double t = 1e-8;
      EXPECT_TRUE(u1 >= b1[0] - t && u1 <= b1[2] + t && v1 >= b1[1] - t && v1 <= b1[3] + t) << u1 << " " << v1;
      EXPECT_TRUE(u2 >= b2[0] - t && u2 <= b2[2] + t && v2 >= b2[1] - t && v2 <= b2[3] + t) << u2 << " " << v2;
    }
  }
  return aNb;
}

// The distance from theP to the nearest line point.
double nearest(const Output& theR, const gp_Pnt& theP)
{
  double aMin = 1e100;
  for (int i = 1; i <= theR.lines.Length(); ++i)
  {
    Handle(IntPatch_WLine) aL = Handle(IntPatch_WLine)::DownCast(theR.lines.Value(i));
    for (int j = 1; j <= aL->PointCount(); ++j)
      aMin = std::min(aMin, aL->PointAt(j).Value().Distance(theP));
  }
  return aMin;
}
} // namespace

TEST(IntPatch_ImpImpIntersection_CylCylTrimTest, ThinCylinderThroughAThickOneGivesTwoLoops)
{
  // R1 = 1 on Z through R2 = 1.5 on X: the points (cos t, sin t, +-sqrt(2.25
  // - sin^2 t)), two closed loops.
  const IntSurf_Quadric aQ1 = cylinder(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), 1.0);
  const IntSurf_Quadric aQ2 = cylinder(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0), 1.5);
  const Bnd_Box2d       aB1 = box(0, -5, THE_2PI, 5), aB2 = box(0, -5, THE_2PI, 5);
  for (const bool aRev : {false, true})
  {
    const Output aR = run(aQ1, aQ2, aB1, aB2, aRev);
    ASSERT_TRUE(aR.ok);
    EXPECT_FALSE(aR.empty);
    ASSERT_GE(aR.lines.Length(), 2);
    EXPECT_GE(expectOnBoth(aR, aQ1, aQ2, aB1, aB2, aRev), 2 * 200);
    // Nothing of the curve is lost.
    double aWorst = 0.0;
    for (int i = 0; i < 90; ++i)
    {
      const double t = THE_2PI * i / 90.0, z = std::sqrt(2.25 - std::sin(t) * std::sin(t));
      for (const double s : {1.0, -1.0})
        aWorst = std::max(aWorst, nearest(aR, gp_Pnt(std::cos(t), std::sin(t), s * z)));
    }
    EXPECT_LT(aWorst, 0.03);
  }
}

TEST(IntPatch_ImpImpIntersection_CylCylTrimTest, LinesEndOnTheVBoundsTheyLeaveBy)
{
  // Only z >= 1.3 of the upper loop (z runs from sqrt 1.25 to 1.5): lines
  // start and end on V1 = 1.3.
  const IntSurf_Quadric aQ1 = cylinder(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), 1.0);
  const IntSurf_Quadric aQ2 = cylinder(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0), 1.5);
  const Bnd_Box2d       aB1 = box(0, 1.3, THE_2PI, 5), aB2 = box(0, -5, THE_2PI, 5);
  const Output          aR  = run(aQ1, aQ2, aB1, aB2);
  ASSERT_TRUE(aR.ok);
  ASSERT_GE(aR.lines.Length(), 2);
  expectOnBoth(aR, aQ1, aQ2, aB1, aB2);
  int aNbOnBound = 0;
  for (int i = 1; i <= aR.lines.Length(); ++i)
  {
    Handle(IntPatch_WLine) aL = Handle(IntPatch_WLine)::DownCast(aR.lines.Value(i));
    for (const int j : {1, aL->PointCount()})
    {
      double u1, v1, u2, v2;
      aL->PointAt(j).Parameters(u1, v1, u2, v2);
      if (v1 == 1.3)
        ++aNbOnBound;
    }
  }
  EXPECT_GE(aNbOnBound, 2);
  // Both pieces of the loop above the bound, around t = 0 and t = pi.
  EXPECT_LT(nearest(aR, gp_Pnt(1, 0, 1.5)), 0.03);
  EXPECT_LT(nearest(aR, gp_Pnt(-1, 0, 1.5)), 0.03);
}

TEST(IntPatch_ImpImpIntersection_CylCylTrimTest, CasesOfTheGeneralSolverAreLeftAlone)
{
  const IntSurf_Quadric aQ1 = cylinder(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), 1.0);
  const Bnd_Box2d       aB  = box(0, -5, THE_2PI, 5);
  const IntSurf_Quadric aCases[] = {
      cylinder(gp_Pnt(3, 0, 0), gp_Dir(0, 0, 1), 1.0),  // parallel axes
      cylinder(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0), 1.0),  // equal radii, secant axes: ellipses
      cylinder(gp_Pnt(0, 0, 2), gp_Dir(1, 0, 0), 1.0),  // touching in one point
      // Axes 1e-13 apart in angle: parallel for the closed form, and too
      // close to parallel for the walk.
      cylinder(gp_Pnt(0, 0.5, 0), gp_Dir(1e-13, 0, 1), 1.2),
  };
  for (const IntSurf_Quadric& aQ2 : aCases)
  {
    Output aR;
    aR.lines.Append(new IntPatch_WLine(new IntSurf_LineOn2S(), Standard_False));
    ASSERT_NO_THROW(aR.ok = Trim::IntCyCyTrim(aQ1, aQ2, 1e-7, 1e-9, aB, aB, Standard_False, aR.empty, aR.lines,
                                              aR.points));
    EXPECT_FALSE(aR.ok);
    EXPECT_EQ(aR.lines.Length(), 1);
  }
}

TEST(IntPatch_ImpImpIntersection_CylCylTrimTest, FarApartCylindersGiveNothing)
{
  // Whether the closed form calls it empty (then the general solver
  // answers) or the walk finds no range, nothing is produced.
  Output          aR;
  const Bnd_Box2d aB = box(0, -5, THE_2PI, 5);
  aR.ok = Trim::IntCyCyTrim(cylinder(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), 1.0),
                            cylinder(gp_Pnt(0, 0, 5), gp_Dir(1, 0, 0), 1.0), 1e-7, 1e-9, aB, aB, Standard_False,
                            aR.empty, aR.lines, aR.points);
  EXPECT_TRUE(aR.empty);
  EXPECT_EQ(aR.lines.Length(), 0);
  EXPECT_EQ(aR.points.Length(), 0);
}

TEST(IntPatch_ImpImpIntersection_CylCylTrimTest, RangeEndsAtArgumentsOfExactlyOne)
{
  // R1 = 1 on Z, R2 = 50 on X through (0, 49.5, 0): B = 0.02, C = 0.99; the
  // walk starts where the arccosine argument is 1 exactly.
  const IntSurf_Quadric aQ1 = cylinder(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), 1.0);
  const IntSurf_Quadric aQ2 = cylinder(gp_Pnt(0, 49.5, 0), gp_Dir(1, 0, 0), 50.0);
  const Bnd_Box2d       aB1 = box(0, -20, THE_2PI, 20), aB2 = box(0, -20, THE_2PI, 20);
  Output                aR;
  ASSERT_NO_THROW(aR = run(aQ1, aQ2, aB1, aB2));
  ASSERT_TRUE(aR.ok);
  ASSERT_GE(aR.lines.Length(), 1);
  expectOnBoth(aR, aQ1, aQ2, aB1, aB2);
  // The curve runs where (y - 49.5)^2 <= 2500, that is y >= -0.5; at
  // t = pi / 2 (y = 1) its height is sqrt(2500 - 48.5^2) = sqrt 147.75.
  EXPECT_LT(nearest(aR, gp_Pnt(0, 1, std::sqrt(147.75))), 0.05);
}

TEST(IntPatch_ImpImpIntersection_CylCylTrimTest, ANullParametricToleranceStillEnds)
{
  const IntSurf_Quadric aQ1 = cylinder(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), 1.0);
  const IntSurf_Quadric aQ2 = cylinder(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0), 1.5);
  // A narrow U1 box (no wider than pi / 100: one step spans it).
  const Bnd_Box2d aB1 = box(1.0, -5, 1.02, 5), aB2 = box(0, -5, THE_2PI, 5);
  const Output    aR  = run(aQ1, aQ2, aB1, aB2, false, 0.0);
  ASSERT_TRUE(aR.ok);
  expectOnBoth(aR, aQ1, aQ2, aB1, aB2);
  EXPECT_GE(aR.lines.Length() + aR.points.Length(), 1);
}

TEST(IntPatch_ImpImpIntersection_CylCylTrimTest, LineDensityFollowsTheRadius)
{
  EXPECT_EQ(Trim::NbPointsOfLine(1.0), 200);
  EXPECT_EQ(Trim::NbPointsOfLine(5.0), 200);
  EXPECT_EQ(Trim::NbPointsOfLine(50.0), 1000);
  EXPECT_EQ(Trim::NbPointsOfLine(500.0), 2000);
  EXPECT_EQ(Trim::NbPointsOfLine(1e300), 2000);
}

TEST(IntPatch_ImpImpIntersection_CylCylTrimTest, InfiniteHeightsAreWalkedAsWell)
{
  // The V ranges of untrimmed cylinders.
  const IntSurf_Quadric aQ1 = cylinder(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), 1.0);
  const IntSurf_Quadric aQ2 = cylinder(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0), 1.5);
  const double          anInf = Precision::Infinite();
  const Bnd_Box2d       aB1 = box(0, -anInf, THE_2PI, anInf), aB2 = box(0, -anInf, THE_2PI, anInf);
  const Output          aR  = run(aQ1, aQ2, aB1, aB2);
  ASSERT_TRUE(aR.ok);
  ASSERT_GE(aR.lines.Length(), 2);
  expectOnBoth(aR, aQ1, aQ2, aB1, aB2);
  EXPECT_LT(nearest(aR, gp_Pnt(0, 1, std::sqrt(1.25))), 0.03);
  EXPECT_LT(nearest(aR, gp_Pnt(0, -1, -std::sqrt(1.25))), 0.03);
}

TEST(IntPatch_ImpImpIntersection_CylCylTrimTest, ABoxGrazingTheCurveKeepsItsPoints)
{
  // The upper loop peaks at z = 1.5 where sin t = 0; a V1 box from just
  // below the peak holds tiny pieces around t = 0 and t = pi only.
  const IntSurf_Quadric aQ1 = cylinder(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), 1.0);
  const IntSurf_Quadric aQ2 = cylinder(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0), 1.5);
  const Bnd_Box2d       aB1 = box(0, 1.5 - 1e-6, THE_2PI, 5), aB2 = box(0, -5, THE_2PI, 5);
  const Output          aR  = run(aQ1, aQ2, aB1, aB2);
  ASSERT_TRUE(aR.ok);
  expectOnBoth(aR, aQ1, aQ2, aB1, aB2);
  ASSERT_GE(aR.lines.Length() + aR.points.Length(), 1);
  EXPECT_FALSE(aR.empty);
  for (int i = 1; i <= aR.points.Length(); ++i)
  {
    const IntPatch_Point& aP = aR.points.Value(i);
    EXPECT_NEAR(aQ1.Distance(aP.Point3d()), 0.0, 1e-9);
    EXPECT_NEAR(aQ2.Distance(aP.Point3d()), 0.0, 1e-9);
    EXPECT_GT(aP.Point3d().Z(), 1.5 - 1e-6 - 1e-8);
  }
  // Whatever was found lies at one of the two peaks.
  for (int i = 1; i <= aR.lines.Length(); ++i)
  {
    Handle(IntPatch_WLine) aL = Handle(IntPatch_WLine)::DownCast(aR.lines.Value(i));
    for (int j = 1; j <= aL->PointCount(); ++j)
      EXPECT_LT(std::fabs(aL->PointAt(j).Value().Y()), 1e-2);
  }
}
