// The sampling point/surface solver on its grid of samples: start points
// from the cells and nodes, refinement, reuse of the grid for many points,
// and its errors.  References come from closed forms or from a dense scan of
// the surface polished by a derivative-free search.

#include "Extrema_PointSurface_SamplingFixtures.hxx"

#include <Extrema_GenExtPS.hxx>
#include <GeomAdaptor_Surface.hxx>
#include <Geom_BezierSurface.hxx>
#include <Geom_OffsetSurface.hxx>
#include <Geom_Plane.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <StdFail_NotDone.hxx>
#include <Standard_OutOfRange.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace Extrema_PointSurfaceFixtures;

namespace
{

const Standard_Real THE_TOL = 1e-9;

struct Solution
{
  Standard_Real U, V, SqDist;
};

std::vector<Solution> solutionsOf(const Extrema_GenExtPS& theExt)
{
  std::vector<Solution> aList;
  for (Standard_Integer i = 1; i <= theExt.NbExt(); ++i)
  {
    Standard_Real u = 0.0, v = 0.0;
    theExt.Point(i).Parameters(u, v);
    aList.push_back(Solution{u, v, theExt.SquareDistance(i)});
  }
  return aList;
}

Standard_Real leastSqDist(const Extrema_GenExtPS& theExt)
{
  Standard_Real aMin = RealLast();
  for (Standard_Integer i = 1; i <= theExt.NbExt(); ++i)
    aMin = std::min(aMin, theExt.SquareDistance(i));
  return aMin;
}

// Every solution is a point of S inside the rectangle, its squared distance
// is that of the point, and the distance is stationary there.
void expectCriticalPoints(const Extrema_GenExtPS& theExt, const Adaptor3d_Surface& S, const gp_Pnt& P,
                          const Standard_Real U1, const Standard_Real U2, const Standard_Real V1,
                          const Standard_Real V2)
{
  for (Standard_Integer i = 1; i <= theExt.NbExt(); ++i)
  {
    Standard_Real u = 0.0, v = 0.0;
    theExt.Point(i).Parameters(u, v);
    EXPECT_GE(u, U1 - THE_TOL);
    EXPECT_LE(u, U2 + THE_TOL);
    EXPECT_GE(v, V1 - THE_TOL);
    EXPECT_LE(v, V2 + THE_TOL);
    gp_Pnt aPnt;
    gp_Vec aDu, aDv;
    S.D1(u, v, aPnt, aDu, aDv);
    EXPECT_LT(aPnt.Distance(theExt.Point(i).Pnt()), 1e-12);
    EXPECT_NEAR(theExt.SquareDistance(i), P.SquareDistance(aPnt), 1e-12);
    const gp_Vec aW(P, aPnt);
    EXPECT_LT(std::fabs(aW.Dot(aDu)), 1e-6 * aDu.Magnitude());
    EXPECT_LT(std::fabs(aW.Dot(aDv)), 1e-6 * aDv.Magnitude());
  }
}


// The point at signed distance theDist from S(u, v) along the normal.
gp_Pnt offPoint(const Adaptor3d_Surface& S, const Standard_Real u, const Standard_Real v, const Standard_Real theDist)
{
  gp_Pnt aPnt;
  gp_Vec aDu, aDv;
  S.D1(u, v, aPnt, aDu, aDv);
  return aPnt.Translated(aDu.Crossed(aDv).Normalized() * theDist);
}

} // namespace

TEST(Extrema_PointSurface_Sampling, PlanePatchHasTheFootAsOnlyMinimum)
{
  // z = 0 over [0, 1] x [0, 1]: S(u, v) = (u, v, 0); the foot of P is
  // (0.5, 0.5) at the height of P.
  const GeomAdaptor_Surface aPlane(new Geom_Plane(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), 0.0, 1.0, 0.0, 1.0);
  const Standard_Real       h = 0.7;
  const gp_Pnt              aP(0.5, 0.5, h);
  for (const Extrema_ExtAlgo anAlgo : {Extrema_SampleGrid, Extrema_SampleTree})
  {
    SCOPED_TRACE(anAlgo);
    const Extrema_GenExtPS anExt(aP, aPlane, 32, 32, THE_TOL, THE_TOL, Extrema_SeekMinimum, anAlgo);
    ASSERT_TRUE(anExt.IsDone());
    ASSERT_EQ(anExt.NbExt(), 1);
    Standard_Real u = 0.0, v = 0.0;
    anExt.Point(1).Parameters(u, v);
    EXPECT_NEAR(u, 0.5, THE_TOL);
    EXPECT_NEAR(v, 0.5, THE_TOL);
    EXPECT_NEAR(anExt.SquareDistance(1), h * h, 1e-14);
    EXPECT_LT(anExt.Point(1).Pnt().Distance(gp_Pnt(0.5, 0.5, 0.0)), 1e-9);
  }
}

TEST(Extrema_PointSurface_Sampling, GridFindsTheNearestPointOfABicubicPatch)
{
  const GeomAdaptor_Surface aSurf(WavySurface());
  struct Case
  {
    gp_Pnt        P;
    Standard_Real U1, U2, V1, V2;
  };
  const Case aCases[] = {
    {gp_Pnt(3.3, 4.7, 2.0), 0.0, 1.0, 0.0, 1.0},   {gp_Pnt(7.2, 2.1, -1.5), 0.0, 1.0, 0.0, 1.0},
    {gp_Pnt(5.5, 5.5, 0.8), 0.0, 1.0, 0.0, 1.0},   {gp_Pnt(1.8, 8.3, 1.2), 0.0, 1.0, 0.0, 1.0},
    {gp_Pnt(9.1, 9.4, -0.4), 0.0, 1.0, 0.0, 1.0},  // near a corner of the patch
    {gp_Pnt(4.0, 6.0, 1.5), 0.2, 0.6, 0.3, 0.9},   // a sub-rectangle
  };
  for (const Case& c : aCases)
  {
    SCOPED_TRACE(testing::Message() << "P = " << c.P.X() << " " << c.P.Y() << " " << c.P.Z());
    const Reference aRef = ExtremeSqDist(aSurf, c.P, c.U1, c.U2, c.V1, c.V2);
    for (const Extrema_ExtFlag aFlag : {Extrema_SeekMinimum, Extrema_SeekBoth})
    {
      const Extrema_GenExtPS anExt(c.P, aSurf, 20, 20, c.U1, c.U2, c.V1, c.V2, THE_TOL, THE_TOL, aFlag);
      ASSERT_TRUE(anExt.IsDone());
      ASSERT_GE(anExt.NbExt(), 1);
      EXPECT_NEAR(leastSqDist(anExt), aRef.SqDist, 1e-9);
      expectCriticalPoints(anExt, aSurf, c.P, c.U1, c.U2, c.V1, c.V2);
    }
  }
}

TEST(Extrema_PointSurface_Sampling, GridFindsTheFarthestPointAndListsMinimaFirst)
{
  // From far below, every bump top is a local maximum of the distance.
  const GeomAdaptor_Surface aSurf(BumpySurface());
  for (const gp_Pnt& aP : {gp_Pnt(5.2, 4.6, -20.0), gp_Pnt(2.0, 8.0, -40.0), gp_Pnt(1.5, 1.5, -40.0)})
  {
    const Reference aRef = ExtremeSqDist(aSurf, aP, 0.0, 1.0, 0.0, 1.0, true);

    const Extrema_GenExtPS aMax(aP, aSurf, 20, 20, THE_TOL, THE_TOL, Extrema_SeekMaximum);
    ASSERT_TRUE(aMax.IsDone());
    Standard_Real aFar = 0.0;
    for (Standard_Integer i = 1; i <= aMax.NbExt(); ++i)
      aFar = std::max(aFar, aMax.SquareDistance(i));
    EXPECT_NEAR(aFar, aRef.SqDist, 1e-8);
    expectCriticalPoints(aMax, aSurf, aP, 0.0, 1.0, 0.0, 1.0);

    // Both: the minimum search's solutions, then the maximum search's ones
    // that are new, each in its own order.  Each search has an adaptor of
    // its own: the last bits of an evaluation depend on the span the
    // adaptor's cache holds, which the evaluations of another search move.
    const GeomAdaptor_Surface   aSurfMin(BumpySurface()), aSurfBoth(BumpySurface());
    const Extrema_GenExtPS      aMin(aP, aSurfMin, 20, 20, THE_TOL, THE_TOL, Extrema_SeekMinimum);
    const Extrema_GenExtPS      aBoth(aP, aSurfBoth, 20, 20, THE_TOL, THE_TOL, Extrema_SeekBoth);
    std::vector<Solution>       anExpected = solutionsOf(aMin);
    const std::vector<Solution> aMaxList   = solutionsOf(aMax);
    for (const Solution& s : aMaxList)
    {
      bool isNew = true;
      for (const Solution& t : anExpected)
        isNew = isNew && (s.U - t.U) * (s.U - t.U) + (s.V - t.V) * (s.V - t.V) > 1e-18;
      if (isNew)
        anExpected.push_back(s);
    }
    const std::vector<Solution> aBothList = solutionsOf(aBoth);
    ASSERT_EQ(aBothList.size(), anExpected.size());
    for (std::size_t i = 0; i < anExpected.size(); ++i)
    {
      EXPECT_EQ(aBothList[i].U, anExpected[i].U);
      EXPECT_EQ(aBothList[i].V, anExpected[i].V);
      EXPECT_EQ(aBothList[i].SqDist, anExpected[i].SqDist);
    }
  }
}

TEST(Extrema_PointSurface_Sampling, GridLinesFromKnotsOnOtherSurfaceKinds)
{
  // A Bezier patch with only two lines asked for (its knots give more), an
  // offset of the bicubic patch, and an extrusion whose U lines follow the
  // crowded knots of its basis curve.
  TColgp_Array2OfPnt aBezPoles(1, 4, 1, 3);
  for (Standard_Integer i = 1; i <= 4; ++i)
    for (Standard_Integer j = 1; j <= 3; ++j)
      aBezPoles(i, j) = gp_Pnt(i, 2.0 * j, std::sin(1.7 * i + 0.9 * j));
  const GeomAdaptor_Surface aBezier(new Geom_BezierSurface(aBezPoles));
  const GeomAdaptor_Surface anOffset(new Geom_OffsetSurface(WavySurface(), 0.3));
  const GeomAdaptor_Surface anExtrusion(new Geom_SurfaceOfLinearExtrusion(CrowdedKnotCurve(), gp_Dir(0, 0, 1)),
                                        0.0, 1.0, 0.0, 2.0);
  struct Case
  {
    const GeomAdaptor_Surface* S;
    Standard_Integer           NbU, NbV;
    gp_Pnt                     P;
  };
  const Case aCases[] = {
    {&aBezier, 2, 2, gp_Pnt(2.4, 3.1, 1.5)},       {&aBezier, 2, 2, offPoint(aBezier, 0.35, 0.6, 0.3)},
    {&aBezier, 2, 2, offPoint(aBezier, 0.8, 0.25, -0.2)},
    {&anOffset, 20, 20, gp_Pnt(4.4, 3.3, 2.0)},    {&anOffset, 20, 20, gp_Pnt(8.1, 6.7, -1.8)},
    {&anExtrusion, 32, 10, gp_Pnt(0.3, 0.1, 1.0)}, {&anExtrusion, 32, 10, gp_Pnt(2.5, -2.0, 0.4)},
  };
  for (const Case& c : aCases)
  {
    SCOPED_TRACE(testing::Message() << "type " << c.S->GetType() << ", P = " << c.P.X() << " " << c.P.Y());
    const Standard_Real U1 = c.S->FirstUParameter(), U2 = c.S->LastUParameter();
    const Standard_Real V1 = c.S->FirstVParameter(), V2 = c.S->LastVParameter();
    const Reference     aRef = ExtremeSqDist(*c.S, c.P, U1, U2, V1, V2);
    const Extrema_GenExtPS anExt(c.P, *c.S, c.NbU, c.NbV, THE_TOL, THE_TOL, Extrema_SeekMinimum);
    ASSERT_TRUE(anExt.IsDone());
    ASSERT_GE(anExt.NbExt(), 1);
    EXPECT_NEAR(leastSqDist(anExt), aRef.SqDist, 1e-8);
    expectCriticalPoints(anExt, *c.S, c.P, U1, U2, V1, V2);
  }
}

TEST(Extrema_PointSurface_Sampling, OneGridServesManyPoints)
{
  const GeomAdaptor_Surface aSurf(WavySurface());
  const gp_Pnt              aP1(3.3, 4.7, 2.0), aP2(7.2, 2.1, -1.5);

  Extrema_GenExtPS anExt;
  anExt.Initialize(aSurf, 20, 20, THE_TOL, THE_TOL);
  auto sameAsFresh = [&](const gp_Pnt& P, const Extrema_ExtFlag F) {
    anExt.SetFlag(F);
    anExt.Perform(P);
    const Extrema_GenExtPS      aFresh(P, aSurf, 20, 20, THE_TOL, THE_TOL, F);
    const std::vector<Solution> a = solutionsOf(anExt), b = solutionsOf(aFresh);
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i)
    {
      EXPECT_EQ(a[i].U, b[i].U);
      EXPECT_EQ(a[i].V, b[i].V);
      EXPECT_EQ(a[i].SqDist, b[i].SqDist);
    }
  };
  sameAsFresh(aP1, Extrema_SeekBoth);
  sameAsFresh(aP2, Extrema_SeekMaximum); // no edge or cell samples for this one
  sameAsFresh(aP1, Extrema_SeekMinimum);
  sameAsFresh(aP2, Extrema_SeekBoth);

  // A copy keeps its own solutions when the original computes again.
  anExt.Perform(aP1);
  const Extrema_GenExtPS      aCopy(anExt);
  const std::vector<Solution> aBefore = solutionsOf(aCopy);
  anExt.Perform(aP2);
  const std::vector<Solution> anAfter = solutionsOf(aCopy);
  ASSERT_EQ(aBefore.size(), anAfter.size());
  for (std::size_t i = 0; i < aBefore.size(); ++i)
    EXPECT_EQ(aBefore[i].SqDist, anAfter[i].SqDist);
  sameAsFresh(aP1, Extrema_SeekBoth);
}

TEST(Extrema_PointSurface_Sampling, Errors)
{
  const GeomAdaptor_Surface aPlane(new Geom_Plane(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), 0.0, 1.0, 0.0, 1.0);

  Extrema_GenExtPS anExt;
  EXPECT_FALSE(anExt.IsDone());
  EXPECT_THROW(anExt.NbExt(), StdFail_NotDone);
  EXPECT_THROW(anExt.SquareDistance(1), StdFail_NotDone);
  EXPECT_THROW(anExt.Point(1), StdFail_NotDone);
  EXPECT_THROW(anExt.Perform(gp_Pnt(0, 0, 1)), StdFail_NotDone); // no surface yet

  const Standard_Integer aBadCounts[][2] = {{1, 5}, {5, 1}, {0, 0}, {-3, 7}};
  for (const auto& n : aBadCounts)
    EXPECT_THROW(anExt.Initialize(aPlane, n[0], n[1], THE_TOL, THE_TOL), Standard_OutOfRange);

  anExt.Initialize(aPlane, 8, 8, THE_TOL, THE_TOL);
  EXPECT_THROW(anExt.NbExt(), StdFail_NotDone); // initialised, not performed
  anExt.Perform(gp_Pnt(0.3, 0.6, 2.0));
  ASSERT_TRUE(anExt.IsDone());
  const Standard_Integer aNb = anExt.NbExt();
  ASSERT_GE(aNb, 1);
  EXPECT_THROW(anExt.SquareDistance(0), Standard_OutOfRange);
  EXPECT_THROW(anExt.SquareDistance(aNb + 1), Standard_OutOfRange);
  EXPECT_THROW(anExt.Point(0), Standard_OutOfRange);
  EXPECT_THROW(anExt.Point(aNb + 1), Standard_OutOfRange);
}
