// The sampling point/surface solver with the tree of node spheres: the
// nearest and the farthest grid node found in the tree, each refined once;
// the tree built once per surface (reseeding the C generator) and kept
// consistent when the caller switches between the grid and the tree.

#include "Extrema_PointSurface_SamplingFixtures.hxx"

#include <Extrema_GenExtPS.hxx>
#include <GeomAdaptor_Surface.hxx>
#include <Geom_Plane.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <gp_Ax3.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

using namespace Extrema_PointSurfaceFixtures;

namespace
{

const Standard_Real THE_TOL = 1e-9;
const Standard_Real THE_PI  = 3.14159265358979323846;

} // namespace

TEST(Extrema_PointSurface_Tree, NearestNodeIsRefinedToTheNearestPoint)
{
  const GeomAdaptor_Surface aSurf(WavySurface());
  const gp_Pnt              aPoints[] = {gp_Pnt(3.3, 4.7, 2.0), gp_Pnt(6.0, 3.0, 2.5), gp_Pnt(5.5, 5.5, 0.8),
                                         gp_Pnt(1.8, 8.3, 1.2), gp_Pnt(9.1, 9.4, -0.4),
                                         aSurf.Value(0.37, 0.81)}; // on the surface
  for (const gp_Pnt& aP : aPoints)
  {
    SCOPED_TRACE(testing::Message() << "P = " << aP.X() << " " << aP.Y() << " " << aP.Z());
    const Reference        aRef = ExtremeSqDist(aSurf, aP, 0.0, 1.0, 0.0, 1.0);
    const Extrema_GenExtPS anExt(aP, aSurf, 20, 20, THE_TOL, THE_TOL, Extrema_SeekMinimum, Extrema_SampleTree);
    ASSERT_TRUE(anExt.IsDone());
    ASSERT_EQ(anExt.NbExt(), 1);
    EXPECT_NEAR(anExt.SquareDistance(1), aRef.SqDist, 1e-9);
    Standard_Real u = 0.0, v = 0.0;
    anExt.Point(1).Parameters(u, v);
    EXPECT_NEAR(u, aRef.U, 1e-6);
    EXPECT_NEAR(v, aRef.V, 1e-6);
  }
}

TEST(Extrema_PointSurface_Tree, FarthestNodeIsFoundWhereverItLies)
{
  // Seen from far below, the farthest point is the top of the highest bump,
  // well inside the patch and far from node (1, 1); the point under the
  // corner (1.5, 1.5) has node (1, 1) among its nearest nodes.
  const GeomAdaptor_Surface aSurf(BumpySurface());
  const gp_Pnt aPoints[] = {gp_Pnt(5.2, 4.6, -20.0), gp_Pnt(2.0, 8.0, -40.0), gp_Pnt(1.5, 1.5, -40.0),
                            gp_Pnt(8.5, 8.5, -40.0)};
  for (const gp_Pnt& aP : aPoints)
  {
    SCOPED_TRACE(testing::Message() << "P = " << aP.X() << " " << aP.Y() << " " << aP.Z());
    const Reference        aRef = ExtremeSqDist(aSurf, aP, 0.0, 1.0, 0.0, 1.0, true);
    const Extrema_GenExtPS anExt(aP, aSurf, 20, 20, THE_TOL, THE_TOL, Extrema_SeekMaximum, Extrema_SampleTree);
    ASSERT_TRUE(anExt.IsDone());
    ASSERT_EQ(anExt.NbExt(), 1);
    EXPECT_NEAR(anExt.SquareDistance(1), aRef.SqDist, 1e-8);
    Standard_Real u = 0.0, v = 0.0;
    anExt.Point(1).Parameters(u, v);
    EXPECT_NEAR(u, aRef.U, 1e-6);
    EXPECT_NEAR(v, aRef.V, 1e-6);
  }
}

TEST(Extrema_PointSurface_Tree, BothSearchesGiveTheMinimumFirst)
{
  // P inside a sphere of radius R, at e from its centre O in the direction
  // of the surface point (u, v) = (1, 0.3): the nearest point is there, at
  // R - e, the farthest is the antipode (1 + pi, -0.3), at R + e.
  const Standard_Real R = 2.0, e = 0.6;
  const gp_Ax3        anAxes(gp_Pnt(1.0, -2.0, 0.5), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0));
  const GeomAdaptor_Surface aSphere(new Geom_SphericalSurface(anAxes, R));
  const gp_Pnt  anO = anAxes.Location();
  const gp_Vec  aDir(anO, aSphere.Value(1.0, 0.3));
  const gp_Pnt  aP  = anO.Translated(aDir.Normalized() * e);

  const Extrema_GenExtPS anExt(aP, aSphere, 20, 20, THE_TOL, THE_TOL, Extrema_SeekBoth, Extrema_SampleTree);
  ASSERT_TRUE(anExt.IsDone());
  ASSERT_EQ(anExt.NbExt(), 2);
  Standard_Real u = 0.0, v = 0.0;
  EXPECT_NEAR(anExt.SquareDistance(1), (R - e) * (R - e), 1e-12);
  anExt.Point(1).Parameters(u, v);
  EXPECT_NEAR(u, 1.0, 1e-8);
  EXPECT_NEAR(v, 0.3, 1e-8);
  EXPECT_NEAR(anExt.SquareDistance(2), (R + e) * (R + e), 1e-12);
  anExt.Point(2).Parameters(u, v);
  EXPECT_NEAR(u, 1.0 + THE_PI, 1e-8);
  EXPECT_NEAR(v, -0.3, 1e-8);
}

TEST(Extrema_PointSurface_Tree, TreeIsBuiltOncePerSurfaceAndReseedsTheGenerator)
{
  // A 5 x 7 grid on a plane: the tree is filled with 35 draws after srand(1).
  const GeomAdaptor_Surface aLow(new Geom_Plane(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), 0.0, 1.0, 0.0, 1.0);
  const GeomAdaptor_Surface aHigh(new Geom_Plane(gp_Pnt(0, 0, 1), gp_Dir(0, 0, 1)), 0.0, 1.0, 0.0, 1.0);
  std::srand(1);
  for (Standard_Integer i = 0; i < 35; ++i)
    std::rand();
  const int aNextAfterFill = std::rand();

  Extrema_GenExtPS anExt;
  anExt.SetAlgo(Extrema_SampleTree);
  anExt.SetFlag(Extrema_SeekMinimum);
  anExt.Initialize(aLow, 5, 7, THE_TOL, THE_TOL);
  anExt.Perform(gp_Pnt(0.3, 0.4, 2.0));
  EXPECT_EQ(std::rand(), aNextAfterFill);
  ASSERT_EQ(anExt.NbExt(), 1);
  EXPECT_NEAR(anExt.SquareDistance(1), 4.0, 1e-14);

  // A second point on the same surface reuses the tree: the generator is
  // left alone.
  std::srand(77);
  const int aFirst = std::rand(), aSecond = std::rand();
  std::srand(77);
  EXPECT_EQ(std::rand(), aFirst);
  anExt.Perform(gp_Pnt(0.8, 0.1, -3.0));
  EXPECT_EQ(std::rand(), aSecond);
  ASSERT_EQ(anExt.NbExt(), 1);
  EXPECT_NEAR(anExt.SquareDistance(1), 9.0, 1e-14);

  // Another surface gets its own tree.
  anExt.Initialize(aHigh, 5, 7, THE_TOL, THE_TOL);
  anExt.Perform(gp_Pnt(0.3, 0.4, 2.0));
  EXPECT_EQ(std::rand(), aNextAfterFill);
  ASSERT_EQ(anExt.NbExt(), 1);
  EXPECT_NEAR(anExt.SquareDistance(1), 1.0, 1e-14);
  Standard_Real u = 0.0, v = 0.0;
  anExt.Point(1).Parameters(u, v);
  EXPECT_NEAR(u, 0.3, THE_TOL);
  EXPECT_NEAR(v, 0.4, THE_TOL);
}

TEST(Extrema_PointSurface_Tree, SwitchingToTheGridAndBackKeepsTheTreeRight)
{
  // The grid takes its U lines from the crowded knots of the basis curve,
  // where the tree has uniform ones: the tree's nodes must still be read on
  // its own lines.  Two minima: 0.9 from P on the segment y = 1 (the global
  // one) and 1.6 from P on the lobe along y = -1.5.
  const GeomAdaptor_Surface anExtrusion(
    new Geom_SurfaceOfLinearExtrusion(CrowdedKnotCurve(), gp_Dir(0, 0, 1)), 0.0, 1.0, 0.0, 2.0);
  for (const gp_Pnt& aP : {gp_Pnt(0.3, 0.1, 1.0), gp_Pnt(-1.2, 0.3, 0.7)})
  {
    SCOPED_TRACE(testing::Message() << "P = " << aP.X() << " " << aP.Y() << " " << aP.Z());
    const Reference aRef = ExtremeSqDist(anExtrusion, aP, 0.0, 1.0, 0.0, 2.0);

    Extrema_GenExtPS anExt;
    anExt.SetFlag(Extrema_SeekMinimum);
    anExt.Initialize(anExtrusion, 32, 10, THE_TOL, THE_TOL);
    for (const Extrema_ExtAlgo anAlgo : {Extrema_SampleTree, Extrema_SampleGrid, Extrema_SampleTree})
    {
      anExt.SetAlgo(anAlgo);
      anExt.Perform(aP);
      ASSERT_TRUE(anExt.IsDone());
      ASSERT_GE(anExt.NbExt(), 1);
      Standard_Real aMin = RealLast();
      for (Standard_Integer i = 1; i <= anExt.NbExt(); ++i)
        aMin = std::min(aMin, anExt.SquareDistance(i));
      EXPECT_NEAR(aMin, aRef.SqDist, 1e-9) << "algorithm " << anAlgo;
    }
  }
}
