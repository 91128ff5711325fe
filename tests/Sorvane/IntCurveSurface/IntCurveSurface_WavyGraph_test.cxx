// The polygon/polyhedron path on a wavy cubic of 4n poles weaving through
// a wavy graph of n x n poles: bicubic at n = 10, 20 and 40 and three
// degrees of waviness, of other degrees, and of more knot spans than the
// sampling's usual cap (n = 60 and 80).  The crossings are counted
// independently by the sign changes of the curve's height above the graph
// on a dense sampling, and every point must lie on both objects, in its
// own sign change, with the transition of the height's direction there.
#include "IntCurveSurfaceTransition.hxx"
#include "IntCurveSurfaceWavyGraph.hxx"

#include <IntCurveSurface_HInter.hxx>
#include <GeomAdaptor_HCurve.hxx>
#include <GeomAdaptor_HSurface.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace
{
using namespace IntCurveSurfaceWavyGraph;

// A graph z = a sin(fx x) cos(fy y) of n x n poles and degrees p x q.
struct Graph
{
  int    n;
  double a, fx, fy;
  int    p, q;
};
} // namespace

// The graph's x and y are those of (u, v) scaled by the side: the height
// above a point is read at one parameter pair.
TEST(IntCurveSurface_WavyGraphTest, TheGraphIsParameterisedByItsXAndY)
{
  const Handle(Geom_BSplineSurface) aS = surface(20);
  for (const double u : {0.0, 0.137, 0.5, 0.91, 1.0})
    for (const double v : {0.0, 0.42, 1.0})
    {
      const gp_Pnt aP = aS->Value(u, v);
      EXPECT_NEAR(aP.X(), side(20) * u, 1e-12);
      EXPECT_NEAR(aP.Y(), side(20) * v, 1e-12);
    }
}

namespace
{
// The points of the intersection of aC with aS by increasing W, with no
// segment (empty when the intersection fails).
std::vector<IntCurveSurface_IntersectionPoint> crossings(const Handle(Geom_BSplineCurve)&   aC,
                                                         const Handle(Geom_BSplineSurface)& aS)
{
  IntCurveSurface_HInter aHInter;
  aHInter.Perform(new GeomAdaptor_HCurve(aC), new GeomAdaptor_HSurface(aS));
  EXPECT_TRUE(aHInter.IsDone());
  EXPECT_EQ(aHInter.NbSegments(), 0);
  std::vector<IntCurveSurface_IntersectionPoint> aPoints;
  for (int i = 1; aHInter.IsDone() && i <= aHInter.NbPoints(); ++i)
    aPoints.push_back(aHInter.Point(i));
  std::sort(aPoints.begin(), aPoints.end(),
            [](const IntCurveSurface_IntersectionPoint& a, const IntCurveSurface_IntersectionPoint& b) {
              return a.W() < b.W();
            });
  return aPoints;
}

// Every sign change of the height of aC above the graph aS of n x n poles,
// counted on 10 000 n samples, holds exactly one point of the intersection,
// on both objects, with the transition of the height's direction there; no
// segment.  There are at least theMin sign changes.  With theScale, the
// intersection is that of the two scaled by it about the origin (the same
// parameters).
void checkEveryCrossing(const int n, const Handle(Geom_BSplineCurve)& theC,
                        const Handle(Geom_BSplineSurface)& theS, const size_t theMin, const double theScale = 1.0)
{
  const Handle(Geom_BSplineCurve)&   aC = theC;
  const Handle(Geom_BSplineSurface)& aS = theS;
  const double L = side(n);

  // The sign changes of the height along the curve (2 500 samples a pole
  // of the curve of 4n poles).
  const int           aNbSamples = 10000 * n;
  std::vector<double> aLo, aHi;
  std::vector<bool>   isDown;
  double              aPrev = heightAbove(aC, aS, L, 0.0);
  for (int k = 1; k <= aNbSamples; ++k)
  {
    const double t = double(k) / aNbSamples, h = heightAbove(aC, aS, L, t);
    if ((h < 0.0) != (aPrev < 0.0))
    {
      aLo.push_back(double(k - 1) / aNbSamples);
      aHi.push_back(t);
      isDown.push_back(h < 0.0);
    }
    aPrev = h;
  }
  ASSERT_GE(aLo.size(), theMin);

  Handle(Geom_BSplineCurve)   aSC = aC;
  Handle(Geom_BSplineSurface) aSS = aS;
  if (theScale != 1.0)
  {
    aSC = Handle(Geom_BSplineCurve)::DownCast(aC->Copy());
    aSS = Handle(Geom_BSplineSurface)::DownCast(aS->Copy());
    aSC->Scale(gp::Origin(), theScale);
    aSS->Scale(gp::Origin(), theScale);
  }
  const std::vector<IntCurveSurface_IntersectionPoint> aPoints = crossings(aSC, aSS);
  ASSERT_EQ(aPoints.size(), aLo.size());
  const double aTol = 1e-12 * std::max(theScale, 1.0);
  for (size_t k = 0; k < aPoints.size(); ++k)
  {
    const IntCurveSurface_IntersectionPoint& aP = aPoints[k];
    EXPECT_LE(aSC->Value(aP.W()).Distance(aSS->Value(aP.U(), aP.V())), aTol) << "point " << k;
    EXPECT_LE(aP.Pnt().Distance(aSC->Value(aP.W())), aTol) << "point " << k;
    EXPECT_GE(aP.W(), aLo[k]) << "point " << k;
    EXPECT_LE(aP.W(), aHi[k]) << "point " << k;
    // The graph's normal D1U x D1V points up: down through it is In.
    EXPECT_EQ(transitionOf(aP), isDown[k] ? IntCurveSurface_In : IntCurveSurface_Out) << "point " << k;
  }
}
} // namespace

TEST(IntCurveSurface_WavyGraphTest, EveryCrossingOnceOnBothObjects)
{
  std::vector<Graph> aGraphs;
  for (const Graph& aW : {Graph{0, 1.0, 1.7, 1.3, 3, 3}, Graph{0, 0.3, 0.9, 0.7, 3, 3}, Graph{0, 0.7, 3.0, 2.5, 3, 3}})
    for (const int n : {10, 20, 40})
      aGraphs.push_back({n, aW.a, aW.fx, aW.fy, aW.p, aW.q});
  // Other degrees, and graphs of more knot spans than the sampling's 50
  // samples a direction.
  for (const Graph& aG : {Graph{12, 0.8, 1.1, 0.9, 1, 1}, Graph{15, 0.8, 1.3, 0.6, 2, 5},
                          Graph{20, 1.0, 1.7, 1.3, 5, 2}, Graph{25, 0.5, 2.1, 1.7, 4, 4},
                          Graph{60, 1.0, 1.7, 1.3, 3, 3}, Graph{80, 0.6, 0.9, 0.7, 3, 3}})
    aGraphs.push_back(aG);
  for (const Graph& aW : aGraphs)
  {
    const int n = aW.n;
    SCOPED_TRACE(testing::Message() << "n = " << n << ", degrees " << aW.p << " x " << aW.q << ", z = " << aW.a
                                    << " sin(" << aW.fx << " x) cos(" << aW.fy << " y)");
    // The curve makes n half-waves: about as many crossings.
    checkEveryCrossing(n, curve(n), surface(n, aW.a, aW.fx, aW.fy, aW.p, aW.q), size_t(n - 1));
  }
}

// Curves of more half-waves than the polygon has segments: two crossings a
// few hundredths of the curve apart fall within one segment and its
// triangles, whose start points all lead to, or are taken for, the first
// of them.  The second lies between two crossings that pass the graph the
// same way (twice on the graph of 85 poles), or beyond the last crossing
// on the side the curve left (74 poles, the last crossing left out).
TEST(IntCurveSurface_WavyGraphTest, CloseCrossingsOfAFinerCurve)
{
  struct Case
  {
    int    n;
    double a, fx, fy;
    int    nbPoles;
    double b, halfWaves, phase;
    size_t nbCrossings;
  };
  for (const Case& aK : {Case{23, 0.831, 2.060, 0.562, 200, 0.294, 34.861, 6.092, 32},
                         Case{30, 0.972, 1.672, 2.360, 68, 0.263, 17.508, 1.068, 17},
                         Case{39, 1.376, 0.600, 2.589, 231, 0.363, 55.683, 0.065, 51},
                         Case{48, 0.885, 1.278, 1.882, 137, 0.203, 43.965, 2.190, 36},
                         Case{62, 0.4925, 0.720, 0.746, 607, 0.205, 120.04, 0.407, 71},
                         Case{66, 1.005, 2.109, 1.014, 171, 0.376, 38.512, 0.589, 42},
                         Case{72, 0.869, 1.934, 1.385, 165, 0.368, 77.453, 1.350, 69},
                         Case{85, 1.458, 0.587, 1.792, 407, 0.306, 96.285, 0.945, 62},
                         Case{74, 1.3374501470766533, 2.35871576946169, 2.0376349110582135, 257,
                              0.40926286649042559, 88.823682464653118, 2.1676804749659171, 90}})
  {
    SCOPED_TRACE(testing::Message() << "n = " << aK.n << ", " << aK.nbPoles << " poles, " << aK.halfWaves
                                    << " half-waves");
    // The count found by the sign changes of the dense sampling alone.
    checkEveryCrossing(aK.n, curve(aK.n, aK.nbPoles, aK.b, aK.halfWaves, aK.phase),
                       surface(aK.n, aK.a, aK.fx, aK.fy), aK.nbCrossings);
  }
}

// Crossings close to others on steep graphs:
// - curves running close to the graph over a stretch that the polygon takes
//   in one long segment: several crossings lie within it, and the start
//   points between them match the linear model of the first one found from
//   afar (two crossings left out together keep the senses alternating,
//   which hides them from the check for crossings left out);
// - a graph of degree 2 across, cut into patches at its knots: a crossing
//   left out next to one on a neighbouring patch, each patch holding one
//   of the two crossings of the same sense around it;
// - a crossing near either end of the curve, beyond every start point:
//   none stands on the side the curve reaches through it;
// - two crossings close together between two found, on graphs whose waves
//   the curve follows closely or that are steeper than their sampling,
//   where the local searches from the starts near them find nothing;
// - two crossings within one cell of the polyhedron, the curve's polygon
//   passing over the cell in one long segment: the only starts lie on the
//   cell's edges and are taken for the crossings around it;
// - on graphs scaled down, whose polygon and polyhedron are coarser for
//   their size: three crossings left out between two that pass the same
//   way (the one found between splits the stretch, each piece holding one
//   more), four between two that pass opposite ways (the middle of the
//   stretch on the usual side, a quarter not), four beyond the last
//   crossing (the end on the usual side), one beyond the last crossing and
//   every start, one before the first crossing of a graph cut into patches
//   (the patch under the curve's start finds none of its own);
// - a crossing near the end of a curve across a steep graph, where the
//   steps to the foot under the end shrink slowly;
// - a crossing at 1.8e-3 along the curve from one at a small angle, on a
//   graph of degree 1 across (a patch at each knot): the check across the
//   patches left the one at a small angle out, and the two around them
//   pass the surface opposite ways;
// - two crossings 1e-3 apart along the curve on a bilinear graph (a patch
//   at each knot each way): a patch sampled by its corners alone (its share
//   of the surface's samples) left them out.
TEST(IntCurveSurface_WavyGraphTest, CloseCrossingsOnSteepGraphs)
{
  struct Case
  {
    int    n;
    double a, fx, fy;
    int    p, q, nbPoles;
    double b, halfWaves, phase, scale;
    size_t nbCrossings;
  };
  for (const Case& aK : {Case{46, 1.0934035011342553, 2.800088859867047, 1.6963138667735893, 3, 3, 93,
                              1.2707766265611686, 90.57420715553674, 4.9575025645449005, 1.0, 79},
                         Case{44, 2.235670522521704, 2.5807970843389745, 0.93885406670059612, 2, 3, 299,
                              0.39369371134065656, 82.220178964263525, 2.5798688109048555, 1.0, 56},
                         Case{22, 1.6206249514825544, 2.1722144109549015, 0.72955458439671583, 2, 4, 131,
                              0.94736001468493747, 39.058959224594858, 3.3689168329749672, 0.33886148438148761, 39},
                         Case{28, 1.6621280743589013, 1.1657650717268524, 2.5423558055161282, 3, 3, 78,
                              0.287245569064773, 18.24874494297659, 0.9370636379924101, 1.0, 20},
                         Case{47, 0.83282808076276971, 1.4428396956492928, 2.2429660240085942, 5, 4, 290,
                              0.53713638812353348, 80.336275339370431, 1.7943498151832833, 0.17091124680955438,
                              80},
                         Case{57, 0.22926240033898215, 2.9513905977586257, 2.0438479305257586, 3, 3, 147,
                              0.21033670335625818, 106.23899940499804, 1.1595364349544131, 1.0, 106},
                         Case{59, 2.8340523927536125, 2.8904608212922067, 0.94804572472285398, 3, 3, 123,
                              0.41687752773299469, 64.752345413821615, 0.26424166808977023, 1.0, 61},
                         Case{35, 0.5127819978948458, 2.2949503476400852, 2.7438600262340747, 3, 3, 71,
                              0.34364678821602845, 66.134600439937145, 1.963218620088131, 0.50679093854792179,
                              64},
                         Case{59, 2.8501322632808472, 2.8887267457663417, 2.6108877809799398, 3, 3, 312,
                              0.43505903940493956, 105.72489903290726, 1.5797157999728813, 0.057843307290868326,
                              106},
                         Case{55, 0.2749115204616347, 0.69537368173886738, 1.2789108057696894, 3, 3, 356,
                              0.37464036532653244, 97.498418250101466, 5.5053001382709645, 0.078493999474361961,
                              98},
                         Case{60, 1.0173043659270979, 1.2191255652233992, 2.9888376971851107, 3, 3, 317,
                              0.36316796534018558, 102.11768073220381, 5.5831263051162567, 0.0017147424506094239,
                              102},
                         Case{58, 1.6982829237736428, 1.6689393078689634, 1.2683865086528268, 3, 3, 346,
                              0.3530815574839814, 37.209985621743314, 3.227963780808941, 1.0, 39},
                         Case{43, 1.2889894249926475, 2.303898017132834, 2.9403485536528304, 2, 4, 112,
                              1.122900392561994, 69.551345802938883, 1.3034139276802885, 0.060814122113211994, 70},
                         Case{36, 2.9658093238044003, 0.88187841762727592, 2.5106495012550227, 2, 1, 243,
                              1.9535341809550435, 62.694389285945839, 4.9964899929242979, 1.0, 60},
                         Case{55, 0.72767497144486692, 1.0266848818738465, 1.6571678631095861, 1, 1, 339,
                              0.29719548361755571, 67.699322615590987, 4.0033431398502923, 1.0, 49}})
  {
    SCOPED_TRACE(testing::Message() << "n = " << aK.n << ", " << aK.nbPoles << " poles");
    checkEveryCrossing(aK.n, curve(aK.n, aK.nbPoles, aK.b, aK.halfWaves, aK.phase),
                       surface(aK.n, aK.a, aK.fx, aK.fy, aK.p, aK.q), aK.nbCrossings, aK.scale);
  }
}

// A curve over a corner of a graph of many patches (a patch at each knot,
// degree 1 or 2 across): the patches away from the curve, which give no
// start, are passed by, and every crossing is found.
TEST(IntCurveSurface_WavyGraphTest, CrossingsOverAFewPatchesOfMany)
{
  for (const int aDeg : {1, 2})
  {
    SCOPED_TRACE(testing::Message() << "degree " << aDeg);
    checkEveryCrossing(40, curve(10), surface(40, 1.0, 1.7, 1.3, aDeg, aDeg), 8);
  }
}

// The same crossing scaled: the parameters of the crossings do not depend
// on the size of the objects.  Below a size of a few times the curve
// sampling's deflection, a polygon of a handful of chords across all the
// curve's waves would take two neighbouring crossings for one.
TEST(IntCurveSurface_WavyGraphTest, TheCrossingsDoNotDependOnTheScale)
{
  for (const int n : {20, 40})
  {
    const Handle(Geom_BSplineCurve)   aC = curve(n);
    const Handle(Geom_BSplineSurface) aS = surface(n);
    // The sign changes of the height at the size built: one crossing in each.
    checkEveryCrossing(n, aC, aS, size_t(n));
    const std::vector<IntCurveSurface_IntersectionPoint> aRef = crossings(aC, aS);
    for (const double aScale : {1e-3, 1e-2, 0.05, 10.0})
    {
      SCOPED_TRACE(testing::Message() << "n = " << n << ", scale " << aScale);
      const Handle(Geom_BSplineCurve)   aSC = Handle(Geom_BSplineCurve)::DownCast(aC->Copy());
      const Handle(Geom_BSplineSurface) aSS = Handle(Geom_BSplineSurface)::DownCast(aS->Copy());
      aSC->Scale(gp::Origin(), aScale);
      aSS->Scale(gp::Origin(), aScale);
      const std::vector<IntCurveSurface_IntersectionPoint> aPoints = crossings(aSC, aSS);
      ASSERT_EQ(aPoints.size(), aRef.size());
      for (size_t k = 0; k < aPoints.size(); ++k)
      {
        const IntCurveSurface_IntersectionPoint& aP = aPoints[k];
        EXPECT_LE(aSC->Value(aP.W()).Distance(aSS->Value(aP.U(), aP.V())), 1e-11 * std::max(aScale, 1.0));
        EXPECT_NEAR(aP.W(), aRef[k].W(), 1e-9) << "point " << k;
      }
    }
  }
}
