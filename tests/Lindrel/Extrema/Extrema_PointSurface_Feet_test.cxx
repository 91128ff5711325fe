// The nearest foot of a point on patches whose feet the sampling solver used
// to miss: a thin planar bicubic patch with a side collapsed to a point, on
// which the root finder crawled from a start beside the foot and gave up
// (another, farther foot came back, or none); and a quintic trough of many
// spans seen from its axis of curvature, where the only foot is flat or a
// saddle of the distance and every start on the patch's sides failed (no
// answer at all).  Expected values are closed forms.

#include <Extrema_ExtPS.hxx>
#include <Extrema_GenExtPS.hxx>
#include <Geom_BezierSurface.hxx>
#include <GeomAdaptor_Surface.hxx>
#include <Geom_BSplineSurface.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array2OfPnt.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace
{
// A single-span bicubic patch in the plane z = 0, long (2700) and thin (about
// 60): its side v = 0 is the point (0, 0, 0), its side v = 1 the segment from
// (0, -50) to (2700, -50).  Its two first derivatives are within a degree of
// each other over much of it.
Handle(Geom_BSplineSurface) collapsedSliver()
{
  const Standard_Real     aRows[4][4][2] = {{{0, 0}, {0, 0}, {0, 0}, {0, 0}},
                                            {{0, 18}, {300, 12}, {600, 6}, {900, 0}},
                                            {{0, -70}, {600, -53}, {1200, -36}, {1800, -19}},
                                            {{0, -50}, {900, -50}, {1800, -50}, {2700, -50}}};
  TColgp_Array2OfPnt      aPoles(1, 4, 1, 4);
  for (Standard_Integer j = 0; j < 4; ++j)
    for (Standard_Integer i = 0; i < 4; ++i)
      aPoles(i + 1, j + 1) = gp_Pnt(aRows[j][i][0], aRows[j][i][1], 0.0);
  TColStd_Array1OfReal    aKnots(1, 2);
  TColStd_Array1OfInteger aMults(1, 2);
  aKnots(1) = 0.0;
  aKnots(2) = 1.0;
  aMults.Init(4);
  return new Geom_BSplineSurface(aPoles, aKnots, aKnots, aMults, aMults, 3, 3);
}

// The trough z = C v^2 over [0, 140] x [V0, V1], made of degree 5 in both
// directions with 20 spans in u (interior knots of multiplicity 3, as
// exporters write them) and 2 in v.
const Standard_Real THE_C = 0.5, THE_V0 = -0.3, THE_V1 = 0.6;

Handle(Geom_BSplineSurface) quinticTrough()
{
  TColgp_Array2OfPnt aPoles(1, 2, 1, 3);
  const Standard_Real aVm = 0.5 * (THE_V0 + THE_V1);
  for (Standard_Integer i = 0; i < 2; ++i)
  {
    // The parabola's Bezier poles: its ends and the meeting point of their
    // tangents.
    aPoles(i + 1, 1) = gp_Pnt(140.0 * i, THE_V0, THE_C * THE_V0 * THE_V0);
    aPoles(i + 1, 2) = gp_Pnt(140.0 * i, aVm, THE_C * THE_V0 * THE_V1);
    aPoles(i + 1, 3) = gp_Pnt(140.0 * i, THE_V1, THE_C * THE_V1 * THE_V1);
  }
  TColStd_Array1OfReal    aUKnots(1, 2), aVKnots(1, 2);
  TColStd_Array1OfInteger aUMults(1, 2), aVMults(1, 2);
  aUKnots(1) = 0.0;
  aUKnots(2) = 140.0;
  aVKnots(1) = THE_V0;
  aVKnots(2) = THE_V1;
  aUMults.Init(2);
  aVMults.Init(3);
  Handle(Geom_BSplineSurface) aS = new Geom_BSplineSurface(aPoles, aUKnots, aVKnots, aUMults, aVMults, 1, 2);
  aS->IncreaseDegree(5, 5);
  for (Standard_Integer k = 1; k < 20; ++k)
    aS->InsertUKnot(7.0 * k, 3, 1.0e-9, Standard_True);
  aS->InsertVKnot(aVm, 3, 1.0e-9, Standard_True);
  return aS;
}

// The nearest solution: its distance and point; false when not done or none.
bool nearest(const Extrema_ExtPS& theExt, Standard_Real& theDist, gp_Pnt& thePnt)
{
  if (!theExt.IsDone() || theExt.NbExt() == 0)
    return false;
  Standard_Integer aBest = 1;
  for (Standard_Integer i = 2; i <= theExt.NbExt(); ++i)
    if (theExt.SquareDistance(i) < theExt.SquareDistance(aBest))
      aBest = i;
  theDist = std::sqrt(theExt.SquareDistance(aBest));
  thePnt  = theExt.Point(aBest).Value();
  return true;
}

const char* algoName(const Extrema_ExtAlgo theAlgo)
{
  return theAlgo == Extrema_SampleGrid ? "grid" : "tree";
}
} // namespace

TEST(Extrema_PointSurfaceFeet, CollapsedSliverGivesTheFootOnAndAbovePoints)
{
  // Points S(u, v) + h z: the plane's foot S(u, v) lies on the patch, so the
  // nearest distance is |h| and the nearest point S(u, v) (the patch may
  // cover it twice: its point is then the same).  Rows beside the collapsed
  // side (v up to 0.15) and away from it.
  struct Row
  {
    Standard_Real U, V;
  };
  const Row               aRows[] = {{0.2, 0.01}, {0.6, 0.03}, {0.95, 0.06}, {0.4, 0.1},  {0.8, 0.15},
                                     {0.6, 0.13}, {0.05, 0.3}, {0.5, 0.5},  {0.95, 0.7}, {0.3, 0.9}};
  const Standard_Real     aHeights[] = {0.0, 0.5, -3.0};
  const GeomAdaptor_Surface aS(collapsedSliver());
  // The parametric tolerances of the projection on a whole surface and on
  // a rectangle of it.
  for (const Extrema_ExtAlgo anAlgo : {Extrema_SampleGrid, Extrema_SampleTree})
    for (const Standard_Real aTol : {1.0e-7, 1.0e-9})
    {
      Extrema_ExtPS anExt;
      anExt.SetAlgo(anAlgo);
      anExt.Initialize(aS, 0.0, 1.0, 0.0, 1.0, aTol, aTol);
      for (const Row& aRow : aRows)
        for (const Standard_Real aH : aHeights)
        {
          const gp_Pnt aFoot = aS.Value(aRow.U, aRow.V);
          const gp_Pnt aP(aFoot.X(), aFoot.Y(), aH);
          anExt.Perform(aP);
          const std::string aCase = std::string(algoName(anAlgo)) + (aTol > 1.0e-8 ? " tol 1e-7" : " tol 1e-9")
                                    + " u " + std::to_string(aRow.U) + " v " + std::to_string(aRow.V) + " h "
                                    + std::to_string(aH);
          Standard_Real aDist = 0.0;
          gp_Pnt        aPnt;
          ASSERT_TRUE(nearest(anExt, aDist, aPnt)) << aCase;
          EXPECT_NEAR(aDist, std::fabs(aH), 1.0e-7) << aCase;
          EXPECT_NEAR(aPnt.Distance(aFoot), 0.0, 1.0e-7) << aCase;
        }
    }
}

TEST(Extrema_PointSurfaceFeet, QuinticTroughSeenFromItsAxisOfCurvature)
{
  // P = (u, 0, H) above the trough's bottom line.  The feet are (u, 0) at
  // distance H and (u, +-w) with C w^2 = H - 1/(2C) when that lies in
  // [V0, V1].  Below 1/(2C) = 1 the bottom is a minimum, at 1 a flat one
  // (its fourth derivative alone is not zero), above it a saddle; from
  // H = 1.18 on, where w passes V1, the saddle is the only foot in the patch
  // and the patch's sides are nearer.
  struct Row
  {
    Standard_Real U, H;
  };
  const Row                 aRows[] = {{13.0, 0.4},  {89.6, 0.4}, {13.0, 1.0},  {89.6, 1.0},  {71.3, 1.0},
                                       {13.0, 1.1},  {89.6, 1.15}, {71.3, 1.5}, {89.6, 3.0}};
  const GeomAdaptor_Surface aS(quinticTrough());
  for (const Extrema_ExtAlgo anAlgo : {Extrema_SampleGrid, Extrema_SampleTree})
    for (const Row& aRow : aRows)
    {
      const gp_Pnt        aP(aRow.U, 0.0, aRow.H);
      Standard_Real       anExpected = aRow.H;
      const Standard_Real aW2        = (aRow.H - 0.5 / THE_C) / THE_C;
      if (aW2 > 0.0 && std::sqrt(aW2) <= THE_V1)
        anExpected = std::sqrt(aW2 + (THE_C * aW2 - aRow.H) * (THE_C * aW2 - aRow.H));
      const Extrema_ExtPS anExt(aP, aS, 1.0e-7, 1.0e-7, Extrema_SeekBoth, anAlgo);
      const std::string   aCase =
        std::string(algoName(anAlgo)) + " u " + std::to_string(aRow.U) + " H " + std::to_string(aRow.H);
      Standard_Real aDist = 0.0;
      gp_Pnt        aPnt;
      ASSERT_TRUE(nearest(anExt, aDist, aPnt)) << aCase;
      EXPECT_NEAR(aDist, anExpected, 1.0e-7) << aCase;
    }
}

TEST(Extrema_PointSurfaceFeet, SaddleBesideNearerMinimaInOneCell)
{
  // The saddle z = k (u - 1/2) (v - 1/2) over [0, 1]^2 (a bilinear patch), P
  // = (1/2, 1/2, H) above its centre.  With s = u - 1/2, t = v - 1/2 the
  // squared distance is s^2 + t^2 + (k s t - H)^2: for k H > 1 the centre is
  // a saddle of it, at distance H, and its minima lie on the diagonal s = t,
  // where k s^2 = H - 1/k, at distance sqrt(2 k H - 1) / k.  A grid of one
  // cell starts from the centre only, whose root search ends on the saddle
  // at once; the minima lie within that cell.
  struct Row
  {
    Standard_Real K, H;
  };
  const Row aRows[] = {{4.0, 0.5}, {4.0, 0.3}, {2.0, 0.9}, {8.0, 0.2}, {3.0, 1.0}};
  for (const Row& aRow : aRows)
  {
    TColgp_Array2OfPnt aPoles(1, 2, 1, 2);
    for (Standard_Integer i = 0; i < 2; ++i)
      for (Standard_Integer j = 0; j < 2; ++j)
        aPoles(i + 1, j + 1) = gp_Pnt(i, j, aRow.K * (i - 0.5) * (j - 0.5));
    const GeomAdaptor_Surface aS(new Geom_BezierSurface(aPoles));
    const gp_Pnt              aP(0.5, 0.5, aRow.H);
    const Standard_Real       aS2      = (aRow.K * aRow.H - 1.0) / (aRow.K * aRow.K);
    ASSERT_LE(std::sqrt(aS2), 0.5);
    const Standard_Real anExpected = std::sqrt(2.0 * aRow.K * aRow.H - 1.0) / aRow.K;
    for (const Standard_Integer aNb : {2, 3})
      for (const Extrema_ExtAlgo anAlgo : {Extrema_SampleGrid, Extrema_SampleTree})
      {
        const Extrema_GenExtPS anExt(aP, aS, aNb, aNb, 1.0e-9, 1.0e-9, Extrema_SeekMinimum, anAlgo);
        const std::string aCase = std::string(algoName(anAlgo)) + " k " + std::to_string(aRow.K) + " H "
                                  + std::to_string(aRow.H) + " lines " + std::to_string(aNb);
        ASSERT_TRUE(anExt.IsDone()) << aCase;
        Standard_Real aLeast = RealLast();
        for (Standard_Integer n = 1; n <= anExt.NbExt(); ++n)
          aLeast = Min(aLeast, std::sqrt(anExt.SquareDistance(n)));
        EXPECT_NEAR(aLeast, anExpected, 1.0e-7) << aCase;
      }
  }
}
