// Trimming of unbounded surfaces: sampling of the bounded partner, the size
// taken from its projections, the clamp of isoline ranges and the trim of
// a pair of unbounded surfaces.
#include <IntPatch_Intersection_Trim.hxx>

#include <GeomAdaptor_HSurface.hxx>
#include <Geom_BezierSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_OffsetSurface.hxx>
#include <Geom_Plane.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <Precision.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <gp_Ax3.hxx>
#include <gp_Pln.hxx>

#include "IntPatch_ArchFixtures.hxx"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
using IntPatch_ArchFixtures::archExtrusion;

typedef IntPatch_Intersection_Trim Trim;

const double THE_INF = Precision::Infinite();

// The plane z = 0 with U along X and V along Y, over the given box.
Handle(Adaptor3d_HSurface) planeZ0(const double theU1 = -THE_INF, const double theU2 = THE_INF,
                                   const double theV1 = -THE_INF, const double theV2 = THE_INF)
{
  return new GeomAdaptor_HSurface(new Geom_Plane(gp_Pln(gp_Ax3())), theU1, theU2, theV1, theV2);
}

void expectBox(const Handle(Adaptor3d_HSurface)& theS, const double theU1, const double theU2, const double theV1,
               const double theV2)
{
  const double aTol = 1e-9 * std::max(1.0, std::max(std::abs(theU2), std::abs(theV2)));
  EXPECT_NEAR(theS->FirstUParameter(), theU1, aTol);
  EXPECT_NEAR(theS->LastUParameter(), theU2, aTol);
  EXPECT_NEAR(theS->FirstVParameter(), theV1, aTol);
  EXPECT_NEAR(theS->LastVParameter(), theV2, aTol);
}

} // namespace

TEST(IntPatch_Intersection_TrimTest, SampleExtremePointsOnTheFiveByFiveGrid)
{
  struct Case
  {
    double U1, U2, V1, V2;
    gp_Pnt Nearest, Farthest;
  };
  // On z = 0 the samples are (x, y) = (U, V); the nearest and the farthest
  // follow from |(x, y)| over the grid values.
  const Case aCases[] = {
      {1, 3, 2, 6, gp_Pnt(1, 2, 0), gp_Pnt(3, 6, 0)},
      // Grid values -4, -2, 0, 2, 4 in U: the nearest sits on x = 0.
      {-4, 4, 1, 5, gp_Pnt(0, 1, 0), gp_Pnt(-4, 5, 0)},
      // A range of zero width is sampled once instead of never advancing.
      {2, 2, -1, 3, gp_Pnt(2, 0, 0), gp_Pnt(2, 3, 0)},
      {-5, 5, 7, 7, gp_Pnt(0, 7, 0), gp_Pnt(-5, 7, 0)},
      {1, 1, 1, 1, gp_Pnt(1, 1, 0), gp_Pnt(1, 1, 0)},
  };
  for (const Case& aC : aCases)
  {
    gp_Pnt aNearest(9, 9, 9), aFarthest(9, 9, 9);
    Trim::SampleExtremePoints(planeZ0(aC.U1, aC.U2, aC.V1, aC.V2), aNearest, aFarthest);
    EXPECT_LT(aNearest.Distance(aC.Nearest), 1e-12) << aC.U1 << " " << aC.V1;
    EXPECT_LT(aFarthest.Distance(aC.Farthest), 1e-12) << aC.U1 << " " << aC.V1;
  }
}

TEST(IntPatch_Intersection_TrimTest, SampleExtremePointsReachesTheLastBounds)
{
  // Over [0.1, 0.8], adding 0.175 four times ends at 0.625 + 0.175 above
  // 0.8 by rounding, so the stepping would stop after four columns; the
  // last column must still be the bound itself, where the farthest point
  // lies.
  gp_Pnt aNearest, aFarthest;
  Trim::SampleExtremePoints(planeZ0(0.1, 0.8, 0.1, 0.8), aNearest, aFarthest);
  EXPECT_EQ(aFarthest.X(), 0.8);
  EXPECT_EQ(aFarthest.Y(), 0.8);
  EXPECT_EQ(aNearest.X(), 0.1);
  EXPECT_EQ(aNearest.Y(), 0.1);
}

TEST(IntPatch_Intersection_TrimTest, UnboundedPlaneTakesItsSizeFromTheProjections)
{
  // Nearest (1, 2, 5) and farthest (3, 6, 5) project onto z = 0 at their
  // (x, y); the corners (+-R, +-R, +-R) of the cube holding the ball
  // through the farthest point, R = sqrt(70), project at (+-R, +-R).  So
  // TP = R and the plane becomes [-1000 R, 1000 R] both ways.
  Handle(Adaptor3d_HSurface) aTrimmed;
  const Handle(Adaptor3d_HSurface) aPlane = planeZ0();
  Trim::TrimUnboundedSurface(gp_Pnt(1, 2, 5), gp_Pnt(3, 6, 5), aPlane, 7.0, aTrimmed);
  const double tp = 1000.0 * std::sqrt(70.0);
  expectBox(aTrimmed, -tp, tp, -tp, tp);
  // The caller's adaptor is untouched.
  expectBox(aPlane, -THE_INF, THE_INF, -THE_INF, THE_INF);
}

TEST(IntPatch_Intersection_TrimTest, ZeroSizeFromTheTwoExtremePointsIsNotLeftUnbounded)
{
  // The patch with corners (0, 0, 1), (50, 0, 1) and (0, 0, 100) has its
  // nearest and farthest samples on the Z axis: both project at (0, 0).
  // Its corner (50, 0, 1) projects at (50, 0), which the trim must keep;
  // the plane must not stay unbounded either.
  TColgp_Array2OfPnt aPoles(1, 2, 1, 2);
  aPoles(1, 1) = gp_Pnt(0, 0, 1);
  aPoles(2, 1) = gp_Pnt(50, 0, 1);
  aPoles(1, 2) = gp_Pnt(0, 0, 100);
  aPoles(2, 2) = gp_Pnt(0, 0, 100);
  gp_Pnt aNearest, aFarthest;
  Trim::SampleExtremePoints(new GeomAdaptor_HSurface(new Geom_BezierSurface(aPoles)), aNearest, aFarthest);
  ASSERT_LT(aNearest.Distance(gp_Pnt(0, 0, 1)), 1e-12);
  ASSERT_LT(aFarthest.Distance(gp_Pnt(0, 0, 100)), 1e-12);

  Handle(Adaptor3d_HSurface) aTrimmed;
  Trim::TrimUnboundedSurface(aNearest, aFarthest, planeZ0(), 1.0, aTrimmed);
  // The cube corners (+-100, +-100, +-100) project at (+-100, +-100).
  expectBox(aTrimmed, -1.0e5, 1.0e5, -1.0e5, 1.0e5);
}

TEST(IntPatch_Intersection_TrimTest, SizeFallsBackToTheGivenSize)
{
  struct Case
  {
    const char*                Name;
    Handle(Adaptor3d_HSurface) G;
    gp_Pnt                     Nearest, Farthest;
    double                     AP;
    double                     U1, U2, V1, V2;
  };
  const Case aCases[] = {
      // Every point projects outside the half plane U >= 10: each search is
      // done with no extremum, which must not give a size of 1e100.
      {"no extremum", planeZ0(10.0, THE_INF), gp_Pnt(-3, 0, 1), gp_Pnt(-5, 0, 1), 2.0, 10.0, 2000.0, -2000.0,
       2000.0},
      // Both points at the origin project at (0, 0).
      {"all at zero", planeZ0(), gp_Pnt(0, 0, 0), gp_Pnt(0, 0, 0), 3.0, -3000.0, 3000.0, -3000.0, 3000.0},
      {"zero size", planeZ0(), gp_Pnt(0, 0, 0), gp_Pnt(0, 0, 0), 0.0, -1000.0, 1000.0, -1000.0, 1000.0},
  };
  for (const Case& aC : aCases)
  {
    SCOPED_TRACE(aC.Name);
    Handle(Adaptor3d_HSurface) aTrimmed;
    Trim::TrimUnboundedSurface(aC.Nearest, aC.Farthest, aC.G, aC.AP, aTrimmed);
    expectBox(aTrimmed, aC.U1, aC.U2, aC.V1, aC.V2);
  }
}

TEST(IntPatch_Intersection_TrimTest, OnlyTheInfiniteBoundsAreTrimmed)
{
  // Unit cylinder about Z over V in [0, inf).  The points (2, 0, 3) and
  // (2, 0, 7) project at V = 3 and 7; the cube corners with z = R =
  // sqrt(53) at V = R, those with z = -R fall outside V >= 0.  Every U
  // lies in [0, 2 pi] < R, so TP = R and only the last V bound moves.
  const Handle(Adaptor3d_HSurface) aCyl =
      new GeomAdaptor_HSurface(new Geom_CylindricalSurface(gp_Ax3(), 1.0), 0.0, 2.0 * M_PI, 0.0, THE_INF);
  Handle(Adaptor3d_HSurface) aTrimmed;
  Trim::TrimUnboundedSurface(gp_Pnt(2, 0, 3), gp_Pnt(2, 0, 7), aCyl, 1.0, aTrimmed);
  expectBox(aTrimmed, 0.0, 2.0 * M_PI, 0.0, 1000.0 * std::sqrt(53.0));

  // A bounded surface is handed back as it is.
  const Handle(Adaptor3d_HSurface) aPatch = planeZ0(0, 1, 0, 1);
  Trim::TrimUnboundedSurface(gp_Pnt(2, 0, 3), gp_Pnt(2, 0, 7), aPatch, 1.0, aTrimmed);
  EXPECT_EQ(aTrimmed.get(), aPatch.get());
}

TEST(IntPatch_Intersection_TrimTest, ClampIsoRange)
{
  struct Case
  {
    GeomAbs_CurveType Type;
    double            First, Last, NewFirst, NewLast;
    bool              Trim;
  };
  const double TV      = 1e8;
  const Case   aCases[] = {
      {GeomAbs_Line, 5, 1e10, 5, 100000005, true},
      {GeomAbs_Line, -1e10, -5, -100000005, -5, true},
      {GeomAbs_Line, -1e10, 1e10, -1e8, 1e8, true},
      {GeomAbs_Parabola, -3, 1e10, -3, 1e8, true},
      // A length of exactly TV is not clamped.
      {GeomAbs_Line, 0, 1e8, 0, 1e8, false},
      // Inside [-TV, TV] but longer than TV.
      {GeomAbs_Line, -9e7, 9e7, -9e7, 9e7, true},
      {GeomAbs_Hyperbola, 6, 100, 6, 100, false},
      {GeomAbs_Hyperbola, 1, 100, 1, 4, true},
      {GeomAbs_Hyperbola, -100, 100, -4, 4, true},
      {GeomAbs_Hyperbola, -100, -2, -4, -2, true},
      {GeomAbs_Hyperbola, -100, -6, -100, -6, false},
      {GeomAbs_Hyperbola, 2, 9, 2, 9, false},
      {GeomAbs_Circle, -1e10, 1e10, -1e10, 1e10, false},
      {GeomAbs_BSplineCurve, -1e10, 1e10, -1e10, 1e10, false},
  };
  for (const Case& aC : aCases)
  {
    double aF = 0.0, aL = 0.0;
    bool   isTrim = !aC.Trim;
    Trim::ClampIsoRange(aC.Type, aC.First, aC.Last, TV, aF, aL, isTrim);
    EXPECT_EQ(aF, aC.NewFirst) << aC.Type << " [" << aC.First << ", " << aC.Last << "]";
    EXPECT_EQ(aL, aC.NewLast) << aC.Type << " [" << aC.First << ", " << aC.Last << "]";
    EXPECT_EQ(isTrim, aC.Trim) << aC.Type << " [" << aC.First << ", " << aC.Last << "]";
  }
}

TEST(IntPatch_Intersection_TrimTest, PairIsTrimmedAlongItsStraightIsolines)
{
  // A plane has straight isolines both ways; the arch extrusion only along
  // Z (its V), and an offset of it answers by that basis.
  const Handle(Adaptor3d_HSurface) aPlane = planeZ0();
  const Handle(Adaptor3d_HSurface) anExtr = new GeomAdaptor_HSurface(archExtrusion());
  const Handle(Adaptor3d_HSurface) anOffset =
      new GeomAdaptor_HSurface(new Geom_OffsetSurface(archExtrusion(), 0.5));
  ASSERT_TRUE(Precision::IsInfinite(anExtr->LastVParameter()));
  ASSERT_TRUE(Precision::IsInfinite(anOffset->LastVParameter()));
  const double TV = 1e5;

  Handle(Adaptor3d_HSurface) aT1 = aPlane, aT2 = anExtr;
  Trim::TrimUnboundedPair(aPlane, GeomAbs_Plane, anExtr, GeomAbs_SurfaceOfExtrusion, TV, aT1, aT2);
  expectBox(aT1, -TV, TV, -TV, TV);
  expectBox(aT2, 0.0, 1.0, -TV, TV);
  expectBox(aPlane, -THE_INF, THE_INF, -THE_INF, THE_INF);

  aT1 = anOffset;
  aT2 = anExtr;
  Trim::TrimUnboundedPair(anOffset, GeomAbs_OffsetSurface, anExtr, GeomAbs_SurfaceOfExtrusion, TV, aT1, aT2);
  expectBox(aT1, 0.0, 1.0, -TV, TV);
  expectBox(aT2, 0.0, 1.0, -TV, TV);
}
