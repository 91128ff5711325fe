// The roads of the surface adaptor's evaluation: scattered calls evaluated
// directly, walks through the patch cache, and the changes between them;
// every road checked against closed forms (a paraboloid as a bicubic
// B-spline, a part of a sphere as a rational biquadratic one), whatever
// came before, and after Load of another surface.
#include "GeomAdaptor_TestArrays.hxx"

#include <GeomAdaptor_Surface.hxx>
#include <Geom_BSplineSurface.hxx>
#include <TColStd_Array2OfReal.hxx>
#include <TColgp_Array2OfPnt.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace
{
using GeomAdaptorTest::ints;
using GeomAdaptorTest::reals;

// Distances to the closed forms; a polynomial extrapolated outside its
// range carries a few more roundings.
const double THE_TOL = 1e-11, THE_OUT_TOL = 1e-10;

// Interior knots k / n, k = 1 .. n - 1, each once.
void refine(const Handle(Geom_BSplineSurface)& theS, const int theNu, const int theNv)
{
  std::vector<double> aU, aV;
  for (int k = 1; k < theNu; ++k)
    aU.push_back(double(k) / theNu);
  for (int k = 1; k < theNv; ++k)
    aV.push_back(double(k) / theNv);
  if (!aU.empty())
    theS->InsertUKnots(reals(aU), ints(std::vector<int>(aU.size(), 1)));
  if (!aV.empty())
    theS->InsertVKnots(reals(aV), ints(std::vector<int>(aV.size(), 1)));
}

// z = x^2 + y^2 over [0, 1]^2, x = u, y = v: one biquadratic Bezier patch
// (the Bernstein coefficients of u are 0, 1/2, 1 and of u^2 0, 0, 1) raised
// to bicubic and cut into theN x theN patches.
Handle(Geom_BSplineSurface) paraboloid(const int theN)
{
  TColgp_Array2OfPnt aP(1, 3, 1, 3);
  const double       c[3] = {0.0, 0.5, 1.0}, s[3] = {0.0, 0.0, 1.0};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      aP(i + 1, j + 1) = gp_Pnt(c[i], c[j], s[i] + s[j]);
  Handle(Geom_BSplineSurface) aS =
    new Geom_BSplineSurface(aP, reals({0.0, 1.0}), reals({0.0, 1.0}), ints({3, 3}), ints({3, 3}), 2, 2);
  aS->IncreaseDegree(3, 3);
  refine(aS, theN, theN);
  return aS;
}

// The quarter circle from (1, 0) to (0, 1), rational quadratic on [0, 1]:
// its homogeneous poles and its point, in closed form, at t.
const double THE_W = std::sqrt(0.5);
void arc(const double t, double& x, double& y)
{
  const double b0 = (1 - t) * (1 - t), b1 = 2 * t * (1 - t), b2 = t * t;
  const double d = b0 + THE_W * b1 + b2;
  x              = (b0 + THE_W * b1) / d;
  y              = (THE_W * b1 + b2) / d;
}

// The part of the sphere of radius theR about the origin with longitude and
// latitude in [0, pi/2]: the arc along u swept by the arc along v (the
// meridian (cos, sin) of the latitude), cut into theN x theN patches.
// S(u, v) = R (m_x(v) a_x(u), m_x(v) a_y(u), m_y(v)), a and m the arc.
Handle(Geom_BSplineSurface) sphere(const double theR, const int theN)
{
  const double       ax[3] = {1.0, 1.0, 0.0}, ay[3] = {0.0, 1.0, 1.0}, aw[3] = {1.0, THE_W, 1.0};
  TColgp_Array2OfPnt aP(1, 3, 1, 3);
  TColStd_Array2OfReal aW(1, 3, 1, 3);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
    {
      aP(i + 1, j + 1) = gp_Pnt(theR * ax[j] * ax[i], theR * ax[j] * ay[i], theR * ay[j]);
      aW(i + 1, j + 1) = aw[i] * aw[j];
    }
  Handle(Geom_BSplineSurface) aS =
    new Geom_BSplineSurface(aP, aW, reals({0.0, 1.0}), reals({0.0, 1.0}), ints({3, 3}), ints({3, 3}), 2, 2);
  refine(aS, theN, theN);
  return aS;
}

struct UV
{
  double u, v;
};

// Phases of calls: scattered points, then rows of increasing u each of
// increasing v (many calls per patch), then scattered again, then a walk of
// small steps.
std::vector<UV> phases()
{
  std::vector<UV>                        aRes;
  std::mt19937_64                        aGen(2027);
  std::uniform_real_distribution<double> aDist(0.0, 1.0);
  for (int i = 0; i < 400; ++i)
    aRes.push_back({aDist(aGen), aDist(aGen)});
  for (int i = 0; i < 20; ++i)
    for (int j = 0; j < 50; ++j)
      aRes.push_back({(i + 0.5) / 20, j / 49.0});
  for (int i = 0; i < 300; ++i)
    aRes.push_back({aDist(aGen), aDist(aGen)});
  for (int i = 0; i < 800; ++i)
    aRes.push_back({0.05 + 0.9 * i / 799.0, 0.5 + 0.4 * std::sin(i * 0.01)});
  return aRes;
}

void expectNear(const gp_Vec& theA, const gp_XYZ& theB, const double theTol, const std::string& theAt)
{
  EXPECT_NEAR(theA.X(), theB.X(), theTol) << theAt;
  EXPECT_NEAR(theA.Y(), theB.Y(), theTol) << theAt;
  EXPECT_NEAR(theA.Z(), theB.Z(), theTol) << theAt;
}

// The adaptor's D0, D1 and D2 on the paraboloid against its closed form,
// the orders taken in turn so that every road meets every order.
void checkParaboloid(const Adaptor3d_Surface& theA, const std::vector<UV>& thePts, const std::string& theWhat)
{
  int k = 0;
  for (const UV& p : thePts)
  {
    const std::string at = theWhat + " at (" + std::to_string(p.u) + ", " + std::to_string(p.v) + ")";
    const gp_XYZ      aP(p.u, p.v, p.u * p.u + p.v * p.v);
    const double      aTol = p.u < 0 || p.u > 1 || p.v < 0 || p.v > 1 ? THE_OUT_TOL : THE_TOL;
    gp_Pnt            P;
    gp_Vec            DU, DV, DUU, DVV, DUV;
    switch (k++ % 3)
    {
      case 0:
        theA.D0(p.u, p.v, P);
        break;
      case 1:
        theA.D1(p.u, p.v, P, DU, DV);
        expectNear(DU, gp_XYZ(1, 0, 2 * p.u), aTol, at);
        expectNear(DV, gp_XYZ(0, 1, 2 * p.v), aTol, at);
        break;
      default:
        theA.D2(p.u, p.v, P, DU, DV, DUU, DVV, DUV);
        expectNear(DU, gp_XYZ(1, 0, 2 * p.u), aTol, at);
        expectNear(DV, gp_XYZ(0, 1, 2 * p.v), aTol, at);
        expectNear(DUU, gp_XYZ(0, 0, 2), 1e-9, at);
        expectNear(DVV, gp_XYZ(0, 0, 2), 1e-9, at);
        expectNear(DUV, gp_XYZ(0, 0, 0), 1e-9, at);
        break;
    }
    EXPECT_NEAR(P.Distance(gp_Pnt(aP)), 0.0, aTol) << at;
  }
}

// The adaptor on the sphere part: the point in closed form, and the
// identities of a sphere about the origin, S.S = R^2 differentiated:
// S.Su = S.Sv = 0, Su.Su + S.Suu = 0, Sv.Sv + S.Svv = 0, Su.Sv + S.Suv = 0.
void checkSphere(const Adaptor3d_Surface& theA, const double theR, const std::vector<UV>& thePts,
                 const std::string& theWhat)
{
  int k = 0;
  for (const UV& p : thePts)
  {
    const std::string at = theWhat + " at (" + std::to_string(p.u) + ", " + std::to_string(p.v) + ")";
    double            ax, ay, mx, my;
    arc(p.u, ax, ay);
    arc(p.v, mx, my);
    const gp_Pnt aP(theR * mx * ax, theR * mx * ay, theR * my);
    gp_Pnt       P;
    gp_Vec       DU, DV, DUU, DVV, DUV;
    if (k++ % 2 == 0)
      theA.D1(p.u, p.v, P, DU, DV);
    else
    {
      theA.D2(p.u, p.v, P, DU, DV, DUU, DVV, DUV);
      const gp_Vec S(P.XYZ());
      const double aScale = theR * theR;
      EXPECT_NEAR((DU.Dot(DU) + S.Dot(DUU)) / aScale, 0.0, 1e-9) << at;
      EXPECT_NEAR((DV.Dot(DV) + S.Dot(DVV)) / aScale, 0.0, 1e-9) << at;
      EXPECT_NEAR((DU.Dot(DV) + S.Dot(DUV)) / aScale, 0.0, 1e-9) << at;
    }
    EXPECT_NEAR(P.Distance(aP) / theR, 0.0, THE_TOL) << at;
    const gp_Vec S(P.XYZ());
    EXPECT_NEAR(S.Dot(DV) / (theR * DV.Magnitude()), 0.0, THE_TOL) << at;
    if (p.v == 1.0)
    {
      // The pole: every longitude meets there.
      EXPECT_NEAR(DU.Magnitude() / theR, 0.0, THE_TOL) << at;
      continue;
    }
    EXPECT_NEAR(S.Dot(DU) / (theR * DU.Magnitude()), 0.0, THE_TOL) << at;
    // Along u the latitude stays: the u-derivative is horizontal.
    EXPECT_NEAR(DU.Z() / DU.Magnitude(), 0.0, THE_TOL) << at;
  }
}
// The unit sphere part of theN x theN patches loaded into theA and checked
// at theFirst, then scaled by theFactor in place, loaded again and checked
// at theThen.
void checkSphereScaledInPlace(GeomAdaptor_Surface& theA, const int theN, const std::vector<UV>& theFirst,
                              const std::vector<UV>& theThen, const double theFactor)
{
  Handle(Geom_BSplineSurface) aS = sphere(1.0, theN);
  theA.Load(aS);
  checkSphere(theA, 1.0, theFirst, "unit sphere");
  gp_Trsf aScale;
  aScale.SetScale(gp_Pnt(0, 0, 0), theFactor);
  aS->Transform(aScale);
  theA.Load(aS);
  checkSphere(theA, theFactor, theThen, "sphere scaled in place and loaded again");
}
} // namespace

TEST(GeomAdaptor_SurfaceRoads, ScatteredThenWalksGiveTheClosedForms)
{
  const std::vector<UV> aPts = phases();
  for (const int n : {1, 6, 40})
  {
    const GeomAdaptor_Surface aPar(paraboloid(n));
    checkParaboloid(aPar, aPts, "paraboloid " + std::to_string(n) + "^2 patches");
    const GeomAdaptor_Surface aSph(sphere(2.5, n));
    checkSphere(aSph, 2.5, aPts, "sphere " + std::to_string(n) + "^2 patches");
  }
}

// After scattered calls, a walk that comes back to the patch last refused,
// or to the patch cached before them, is answered by that patch's own
// polynomial or a new one: never by another patch's.
TEST(GeomAdaptor_SurfaceRoads, ReturnsToRefusedAndCachedPatches)
{
  const GeomAdaptor_Surface aA(paraboloid(10));
  std::vector<UV>           aPts;
  for (int j = 0; j < 30; ++j) // a dense walk in patch (2, 2): its cache is built
    aPts.push_back({0.21 + 0.002 * j, 0.25});
  for (int i = 0; i < 12; ++i) // points in other patches, one each
    aPts.push_back({0.05 + 0.08 * i, 0.95 - 0.08 * i});
  aPts.push_back({0.27, 0.22}); // back in the cached patch
  aPts.push_back({0.91, 0.07}); // a new patch twice (its build earned), then its neighbour
  aPts.push_back({0.92, 0.08});
  aPts.push_back({0.93, 0.09});
  aPts.push_back({0.95, 0.11});
  aPts.push_back({0.97, 0.12});
  aPts.push_back({0.55, 0.55}); // a point alone, then outside the range on either side
  aPts.push_back({-0.3, 1.4});
  aPts.push_back({-0.3, 1.4});
  aPts.push_back({1.2, -0.5});
  aPts.push_back({1.25, -0.4});
  aPts.push_back({1.2, -0.5});
  checkParaboloid(aA, aPts, "returns");
}

// Load of another surface (and of the same surface changed in place) after
// a walk and after scattered calls: the adaptor answers for the surface
// loaded now at the parameters of the cached and of the refused patch.
TEST(GeomAdaptor_SurfaceRoads, LoadOfAnotherSurfaceAnswersForIt)
{
  const std::vector<UV> aPts = phases();
  GeomAdaptor_Surface   aA(paraboloid(8));
  checkParaboloid(aA, aPts, "paraboloid first");
  aA.Load(sphere(1.5, 8));
  checkSphere(aA, 1.5, aPts, "sphere after the paraboloid");
  aA.Load(paraboloid(5));
  checkParaboloid(aA, aPts, "paraboloid after the sphere");

  // The same surface moved in place, then loaded again.
  checkSphereScaledInPlace(aA, 8, aPts, aPts, 3.0);
}

// A periodic surface: parameters whole periods away from those of a walk
// answer as the walk's own, through the cache of its patch or directly.
TEST(GeomAdaptor_SurfaceRoads, PeriodsAwayAnswerAsInThePeriod)
{
  // A uniform periodic bicubic over 6 x 5 poles, periods 6 and 5.
  TColgp_Array2OfPnt aP(1, 6, 1, 5);
  for (int i = 1; i <= 6; ++i)
    for (int j = 1; j <= 5; ++j)
      aP(i, j) = gp_Pnt(std::cos(i) + 0.1 * j, std::sin(1.3 * i * j), 0.3 * i - 0.2 * j);
  const Handle(Geom_BSplineSurface) aS =
    new Geom_BSplineSurface(aP, reals({0, 1, 2, 3, 4, 5, 6}), reals({0, 1, 2, 3, 4, 5}), ints({1, 1, 1, 1, 1, 1, 1}),
                            ints({1, 1, 1, 1, 1, 1}), 3, 3, Standard_True, Standard_True);
  const GeomAdaptor_Surface aA(aS);
  std::mt19937_64           aGen(5);
  std::uniform_int_distribution<int> aShift(-3, 3);
  for (int k = 0; k < 600; ++k)
  {
    // Walks of 20 calls, each call moved by whole periods at random: the
    // shifted ones fall in the cached patch a period away, or scatter.
    const double u = 0.3 + 0.01 * k, v = 4.9 - 0.007 * k;
    const double su = u + 6.0 * aShift(aGen), sv = v + 5.0 * (k % 20 < 10 ? 0 : aShift(aGen));
    gp_Pnt       P, Q;
    gp_Vec       DU, DV, EU, EV;
    aA.D1(su, sv, P, DU, DV);
    aS->D1(u, v, Q, EU, EV);
    const std::string at = "at (" + std::to_string(su) + ", " + std::to_string(sv) + ")";
    EXPECT_NEAR(P.Distance(Q), 0.0, 1e-12) << at;
    EXPECT_NEAR((DU - EU).Magnitude(), 0.0, 1e-11) << at;
    EXPECT_NEAR((DV - EV).Magnitude(), 0.0, 1e-11) << at;
  }
}

// Rows of a grid over many patches, each row crossing the patches of the row
// before with a few calls in each: the patches built for one row serve the
// next ones, and a surface changed in place and loaded again answers for
// itself, not with the patches kept for it before (each walk starts where
// the one before ended, among the patches it built last).
TEST(GeomAdaptor_SurfaceRoads, RowsOverManyPatchesAfterChangesInPlace)
{
  std::vector<UV> aRows, aBack;
  for (int i = 0; i < 90; ++i)
    for (int j = 0; j < 150; ++j)
    {
      aRows.push_back({(i + 0.5) / 90, j / 149.0});
      aBack.push_back({(89 - i + 0.5) / 90, j / 149.0});
    }
  GeomAdaptor_Surface aA(paraboloid(36));
  checkParaboloid(aA, aRows, "rows over the paraboloid");
  aA.Load(paraboloid(36));
  checkParaboloid(aA, aBack, "rows back over another paraboloid of the same knots");

  checkSphereScaledInPlace(aA, 36, aRows, aBack, 2.0);
}
