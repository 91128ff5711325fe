// The surface/surface front: two planes in closed form (parallel, nearly
// parallel, meeting), the generic path on restricted boxes and periodic
// surfaces, and the errors.

#include "Extrema_SurfaceSurface_Fixtures.hxx"

#include <Extrema_ExtElSS.hxx>
#include <Extrema_ExtSS.hxx>
#include <Extrema_GenExtSS.hxx>
#include <GeomAdaptor_Surface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Plane.hxx>
#include <StdFail_InfiniteSolutions.hxx>
#include <StdFail_NotDone.hxx>
#include <Standard_NotImplemented.hxx>
#include <Standard_OutOfRange.hxx>
#include <gp_Ax3.hxx>
#include <gp_Cone.hxx>
#include <gp_Cylinder.hxx>
#include <gp_Pln.hxx>
#include <gp_Sphere.hxx>
#include <gp_Torus.hxx>

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <functional>

namespace
{

const gp_Pln THE_XY(gp_Pnt(0.0, 0.0, 0.0), gp_Dir(0.0, 0.0, 1.0));

// A ridge over [0, 1]^2 with two bumps along u, z = G(u) W(v): the taller
// near u = 0.26 and a lower one near u = 0.76, with a valley near u = 0.53
// between them; W(v) = 3 v (1 - v) peaks at v = 0.5.
Handle(Geom_BSplineSurface) twoBumps()
{
  const double                     g[7] = {0, 0.4, 1.3, 0.2, 0.9, 0.5, 0};
  const double                     w[4] = {0, 1, 1, 0};
  std::vector<std::vector<double>> h(7, std::vector<double>(4));
  for (int i = 0; i < 7; ++i)
    for (int j = 0; j < 4; ++j)
      h[i][j] = g[i] * w[j];
  return ssfix::heightField(h);
}

// The plane z = 2, parametrised by (u, v) -> (u, v, 2).
Handle(Geom_Plane) planeAt2()
{
  return new Geom_Plane(gp_Ax3(gp_Pnt(0.0, 0.0, 2.0), gp_Dir(0.0, 0.0, 1.0), gp_Dir(1.0, 0.0, 0.0)));
}

double minOf(const Extrema_ExtSS& theExt, int& theIndex)
{
  double aMin = DBL_MAX;
  theIndex    = 0;
  for (int i = 1; i <= theExt.NbExt(); ++i)
    if (theExt.SquareDistance(i) < aMin)
    {
      aMin     = theExt.SquareDistance(i);
      theIndex = i;
    }
  return aMin;
}

} // namespace

//=============================================================================
// Two planes in closed form
//=============================================================================

// The squared distance of parallel planes is measured along the first
// normal: (N1 . (O2 - O1))^2, also when the normals differ by less than the
// angular tolerance.
TEST(Extrema_SurfaceSurface_ExtElSS, PlanePairs)
{
  const double aTilt = 5.0e-13; // below Precision::Angular()
  struct Case
  {
    const char* Name;
    gp_Pln      S2;
    bool        Parallel;
    double      SqDist;
  } aCases[] = {
      {"same normal, offset 3", gp_Pln(gp_Pnt(1.0, 2.0, 3.0), gp_Dir(0.0, 0.0, 1.0)), true, 9.0},
      {"opposite normal, offset 2", gp_Pln(gp_Pnt(-4.0, 0.0, -2.0), gp_Dir(0.0, 0.0, -1.0)), true, 4.0},
      {"coincident", gp_Pln(gp_Pnt(5.0, -1.0, 0.0), gp_Dir(0.0, 0.0, 1.0)), true, 0.0},
      {"tilted within 1e-12, offset 3", gp_Pln(gp_Pnt(0.0, 0.0, 3.0), gp_Dir(0.0, std::sin(aTilt), std::cos(aTilt))),
       true, 9.0},
      {"tilted by 1e-6", gp_Pln(gp_Pnt(0.0, 0.0, 3.0), gp_Dir(0.0, std::sin(1e-6), std::cos(1e-6))), false, 0.0},
      {"perpendicular", gp_Pln(gp_Pnt(0.0, 0.0, 3.0), gp_Dir(1.0, 0.0, 0.0)), false, 0.0},
  };
  for (const Case& c : aCases)
  {
    SCOPED_TRACE(c.Name);
    Extrema_ExtElSS anExt(THE_XY, c.S2);
    ASSERT_TRUE(anExt.IsDone());
    ASSERT_EQ(anExt.IsParallel(), c.Parallel);
    Extrema_POnSurf P1, P2;
    if (c.Parallel)
    {
      EXPECT_NEAR(anExt.SquareDistance(1), c.SqDist, 1e-12);
      EXPECT_THROW(anExt.SquareDistance(2), StdFail_InfiniteSolutions);
      EXPECT_THROW(anExt.NbExt(), StdFail_InfiniteSolutions);
      EXPECT_THROW(anExt.Points(1, P1, P2), StdFail_InfiniteSolutions);
    }
    else
    {
      EXPECT_EQ(anExt.NbExt(), 0);
      // There is no result to read: refused, not read from a missing array.
      EXPECT_THROW(anExt.SquareDistance(1), Standard_OutOfRange);
      EXPECT_THROW(anExt.Points(1, P1, P2), Standard_OutOfRange);
    }
  }
}

// A new pair replaces the old results: parallel then meeting.
TEST(Extrema_SurfaceSurface_ExtElSS, PerformReplacesResults)
{
  Extrema_ExtElSS anExt(THE_XY, gp_Pln(gp_Pnt(0.0, 0.0, 1.0), gp_Dir(0.0, 0.0, 1.0)));
  ASSERT_TRUE(anExt.IsParallel());
  anExt.Perform(THE_XY, gp_Pln(gp_Pnt(0.0, 0.0, 1.0), gp_Dir(0.0, 1.0, 1.0)));
  EXPECT_FALSE(anExt.IsParallel());
  EXPECT_EQ(anExt.NbExt(), 0);
  EXPECT_THROW(anExt.SquareDistance(1), Standard_OutOfRange);
}

TEST(Extrema_SurfaceSurface_ExtElSS, Errors)
{
  Extrema_ExtElSS anExt;
  Extrema_POnSurf P1, P2;
  EXPECT_FALSE(anExt.IsDone());
  EXPECT_THROW(anExt.IsParallel(), StdFail_NotDone);
  EXPECT_THROW(anExt.NbExt(), StdFail_NotDone);
  EXPECT_THROW(anExt.SquareDistance(1), StdFail_NotDone);
  EXPECT_THROW(anExt.Points(1, P1, P2), StdFail_NotDone);

  // The declared pairs with a sphere leave the object done with no result
  // and raise.
  const gp_Sphere                                         aSph(gp_Ax3(), 1.0);
  const std::function<void(Extrema_ExtElSS&)> aPairs[] = {
      [&](Extrema_ExtElSS& e) { e.Perform(THE_XY, aSph); },
      [&](Extrema_ExtElSS& e) { e.Perform(aSph, gp_Sphere(gp_Ax3(gp_Pnt(3, 0, 0), gp_Dir(0, 0, 1)), 1.0)); },
      [&](Extrema_ExtElSS& e) { e.Perform(aSph, gp_Cylinder(gp_Ax3(), 2.0)); },
      [&](Extrema_ExtElSS& e) { e.Perform(aSph, gp_Cone(gp_Ax3(), 0.5, 1.0)); },
      [&](Extrema_ExtElSS& e) { e.Perform(aSph, gp_Torus(gp_Ax3(), 3.0, 1.0)); },
  };
  for (const auto& aPair : aPairs)
  {
    Extrema_ExtElSS e;
    EXPECT_THROW(aPair(e), Standard_NotImplemented);
    EXPECT_TRUE(e.IsDone());
    EXPECT_FALSE(e.IsParallel());
    EXPECT_EQ(e.NbExt(), 0);
  }
  EXPECT_THROW(Extrema_ExtElSS(aSph, aSph), Standard_NotImplemented);
}

//=============================================================================
// Front: two planes
//=============================================================================

TEST(Extrema_SurfaceSurface_ExtSS, PlanesThroughTheFront)
{
  GeomAdaptor_Surface S1(new Geom_Plane(THE_XY));
  GeomAdaptor_Surface S2(new Geom_Plane(gp_Pln(gp_Pnt(0.0, 0.0, 3.0), gp_Dir(0.0, std::sin(5e-13),
                                                                               std::cos(5e-13)))));
  Extrema_ExtSS anExt(S1, S2, 1e-9, 1e-9);
  ASSERT_TRUE(anExt.IsDone());
  ASSERT_TRUE(anExt.IsParallel());
  ASSERT_EQ(anExt.NbExt(), 1);
  EXPECT_NEAR(anExt.SquareDistance(1), 9.0, 1e-12);
  EXPECT_THROW(anExt.SquareDistance(2), StdFail_InfiniteSolutions);
  Extrema_POnSurf P1, P2;
  EXPECT_THROW(anExt.Points(1, P1, P2), Standard_OutOfRange);

  GeomAdaptor_Surface S3(new Geom_Plane(gp_Pln(gp_Pnt(0.0, 0.0, 3.0), gp_Dir(1.0, 0.0, 1.0))));
  Extrema_ExtSS aMeet(S1, S3, 1e-9, 1e-9);
  ASSERT_TRUE(aMeet.IsDone());
  EXPECT_FALSE(aMeet.IsParallel());
  EXPECT_EQ(aMeet.NbExt(), 0);
}

//=============================================================================
// Front: generic path
//=============================================================================

// A restricted box keeps its own extremum: against the plane z = 2, the
// nearest point of the whole ridge is the top of the taller bump (outside
// u in [0.55, 1]); on that box it is the top of the lower bump.  Both agree
// with exhaustive searches of the same boxes.
TEST(Extrema_SurfaceSurface_ExtSS, RestrictedBoxKeepsItsOwnExtremum)
{
  GeomAdaptor_Surface S1(twoBumps()), S2(planeAt2());
  const ssfix::Box    aPlaneBox{-1.0, 2.0, -1.0, 2.0};
  const ssfix::Box    aWhole{0.0, 1.0, 0.0, 1.0}, aRight{0.55, 1.0, 0.0, 1.0};

  const ssfix::PairRef aRefWhole = ssfix::bruteForceMin(S1, aWhole, S2, aPlaneBox, 41);
  const ssfix::PairRef aRefRight = ssfix::bruteForceMin(S1, aRight, S2, aPlaneBox, 41);
  ASSERT_LT(aRefWhole.U1, 0.4);
  ASSERT_GT(aRefRight.U1, 0.7);
  ASSERT_LT(aRefRight.U1, 0.8);

  Extrema_ExtSS anExt;
  anExt.Initialize(S2, aPlaneBox.UMin, aPlaneBox.UMax, aPlaneBox.VMin, aPlaneBox.VMax, 1e-9);
  for (const auto& aCase : {std::make_pair(aWhole, aRefWhole), std::make_pair(aRight, aRefRight)})
  {
    const ssfix::Box& aBox = aCase.first;
    anExt.Perform(S1, aBox.UMin, aBox.UMax, aBox.VMin, aBox.VMax, 1e-9);
    ASSERT_TRUE(anExt.IsDone());
    ASSERT_FALSE(anExt.IsParallel());
    int          aBest = 0;
    const double aMin  = minOf(anExt, aBest);
    ASSERT_GT(aBest, 0) << "box starting at u = " << aBox.UMin;
    EXPECT_NEAR(aMin, aCase.second.SqDist, 1e-10);
    Extrema_POnSurf P1, P2;
    anExt.Points(aBest, P1, P2);
    double u, v;
    P1.Parameters(u, v);
    EXPECT_NEAR(u, aCase.second.U1, 1e-4);
    EXPECT_NEAR(v, 0.5, 1e-6);
    // The nearest point of a plane is the foot of the perpendicular.
    EXPECT_TRUE(P2.Pnt().IsEqual(gp_Pnt(P1.Pnt().X(), P1.Pnt().Y(), 2.0), 1e-9));
    for (int i = 1; i <= anExt.NbExt(); ++i)
    {
      anExt.Points(i, P1, P2);
      P1.Parameters(u, v);
      EXPECT_GE(u, aBox.UMin - 1e-9);
      EXPECT_LE(u, aBox.UMax + 1e-9);
    }
  }
}

// After two parallel planes, a Perform on the generic path is not reported
// parallel, and all its results can be read.
TEST(Extrema_SurfaceSurface_ExtSS, ParallelStateDoesNotOutliveItsPerform)
{
  GeomAdaptor_Surface S2(planeAt2()), aFlat(new Geom_Plane(THE_XY)), aRidge(twoBumps());
  Extrema_ExtSS       anExt;
  anExt.Initialize(S2, -1.0, 2.0, -1.0, 2.0, 1e-9);
  anExt.Perform(aFlat, -1.0, 2.0, -1.0, 2.0, 1e-9);
  ASSERT_TRUE(anExt.IsParallel());
  EXPECT_NEAR(anExt.SquareDistance(1), 4.0, 1e-14);

  anExt.Perform(aRidge, 0.0, 1.0, 0.0, 1.0, 1e-9);
  ASSERT_TRUE(anExt.IsDone());
  EXPECT_FALSE(anExt.IsParallel());
  ASSERT_GE(anExt.NbExt(), 1);
  for (int i = 1; i <= anExt.NbExt(); ++i)
    EXPECT_NO_THROW(anExt.SquareDistance(i));
}

// A cylinder of radius 1 about Z (u the angle) against the plane x = 5, the
// cylinder on u in [-0.3, 2 pi + 0.05]: the nearest pair, at squared
// distance (5 - 1)^2 at angle 0, is reached by the solver at u = 2 pi (the
// nearest sample is there) and reported in the period starting at -0.3,
// that is at u = 0.
TEST(Extrema_SurfaceSurface_ExtSS, PeriodicParameterBroughtIntoTheBox)
{
  GeomAdaptor_Surface S1(new Geom_CylindricalSurface(gp_Ax3(), 1.0));
  GeomAdaptor_Surface S2(
      new Geom_Plane(gp_Ax3(gp_Pnt(5.0, 0.0, 0.0), gp_Dir(1.0, 0.0, 0.0), gp_Dir(0.0, 1.0, 0.0))));
  const double aUinf = -0.3, aUsup = 2.0 * M_PI + 0.05;

  // The solver itself, on the same boxes, ends at 2 pi.
  Extrema_GenExtSS aGen(S1, S2, 10, 10, aUinf, aUsup, 0.0, 1.0, -1.0, 1.0, -0.5, 1.5, 1e-10, 1e-10);
  ASSERT_TRUE(aGen.IsDone());
  ASSERT_GE(aGen.NbExt(), 1);
  double u, v;
  aGen.PointOnS1(1).Parameters(u, v);
  ASSERT_NEAR(u, 2.0 * M_PI, 1e-8);

  Extrema_ExtSS anExt(S1, S2, aUinf, aUsup, 0.0, 1.0, -1.0, 1.0, -0.5, 1.5, 1e-10, 1e-10);
  ASSERT_TRUE(anExt.IsDone());
  int          aBest = 0;
  const double aMin  = minOf(anExt, aBest);
  ASSERT_GT(aBest, 0);
  EXPECT_NEAR(aMin, 16.0, 1e-12);
  Extrema_POnSurf P1, P2;
  anExt.Points(aBest, P1, P2);
  P1.Parameters(u, v);
  EXPECT_NEAR(u, 0.0, 1e-8);
  EXPECT_TRUE(P1.Pnt().IsEqual(gp_Pnt(1.0, 0.0, v), 1e-9));
  for (int i = 1; i <= anExt.NbExt(); ++i)
  {
    anExt.Points(i, P1, P2);
    P1.Parameters(u, v);
    EXPECT_GE(u, aUinf);
    EXPECT_LT(u, aUinf + 2.0 * M_PI);
  }
}

TEST(Extrema_SurfaceSurface_ExtSS, Errors)
{
  Extrema_ExtSS   anExt;
  Extrema_POnSurf P1, P2;
  EXPECT_FALSE(anExt.IsDone());
  EXPECT_THROW(anExt.NbExt(), StdFail_NotDone);
  EXPECT_THROW(anExt.SquareDistance(1), StdFail_NotDone);
  EXPECT_THROW(anExt.Points(1, P1, P2), StdFail_NotDone);
  GeomAdaptor_Surface S1(twoBumps()), S2(planeAt2(), -1.0, 2.0, -1.0, 2.0);
  EXPECT_THROW(anExt.Perform(S1, 0.0, 1.0, 0.0, 1.0, 1e-9), StdFail_NotDone);

  Extrema_ExtSS aDone(S1, S2, 1e-9, 1e-9);
  ASSERT_TRUE(aDone.IsDone());
  EXPECT_THROW(aDone.SquareDistance(0), Standard_OutOfRange);
  EXPECT_THROW(aDone.SquareDistance(aDone.NbExt() + 1), Standard_OutOfRange);
  EXPECT_THROW(aDone.Points(aDone.NbExt() + 1, P1, P2), Standard_OutOfRange);
}
