// The span and patch caches of the 3D adaptors: the same values as the
// geometry's own evaluation (to rounding) over walks through many spans,
// on knots, outside the range and outside the period; answers that agree
// to rounding whatever came before, a walk's the same bits as a fresh
// adaptor's and a jump's the geometry's own; calls that keep jumping about
// a long curve answered by the curve itself until a walk brings the
// polynomials back; copies and reloads that never answer from another
// object's cache; resolutions kept between calls that are those of the
// surface loaded now.
#include "GeomAdaptor_TestArrays.hxx"

#include <BSplCLib_CurveCache.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <GeomAdaptor_Surface.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_BezierSurface.hxx>
#include <Geom_OffsetSurface.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_TrimmedCurve.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace
{
using GeomAdaptorTest::ints;
using GeomAdaptorTest::reals;

// A net of NU x NV poles; theShift moves the heights (another surface on
// the same knots).
void net(const int NU, const int NV, const double theShift, TColgp_Array2OfPnt& theP, TColStd_Array2OfReal& theW)
{
  for (int i = 1; i <= NU; ++i)
    for (int j = 1; j <= NV; ++j)
    {
      theP(i, j) = gp_Pnt(i + 0.2 * std::sin(j), j, std::sin(0.8 * i) * std::cos(0.5 * j) + theShift * i);
      theW(i, j) = 1.0 + 0.4 * std::fabs(std::cos(1.1 * i + 0.6 * j));
    }
}

// Bicubic clamped, 7 x 6 poles (4 x 3 patches), knots 0, 1, 2, 3, 4 and
// 0, 0.5, 2, 3.
Handle(Geom_BSplineSurface) clamped(const bool theRational, const double theShift = 0.0)
{
  TColgp_Array2OfPnt   aP(1, 7, 1, 6);
  TColStd_Array2OfReal aW(1, 7, 1, 6);
  net(7, 6, theShift, aP, aW);
  const TColStd_Array1OfReal    aUK = reals({0, 1, 2, 3, 4}), aVK = reals({0, 0.5, 2, 3});
  const TColStd_Array1OfInteger aUM = ints({4, 1, 1, 1, 4}), aVM = ints({4, 1, 1, 4});
  if (theRational)
    return new Geom_BSplineSurface(aP, aW, aUK, aVK, aUM, aVM, 3, 3);
  return new Geom_BSplineSurface(aP, aUK, aVK, aUM, aVM, 3, 3);
}

// Periodic in U (degree 3, period 4, a double knot), quadratic clamped in V.
Handle(Geom_BSplineSurface) periodic(const bool theRational)
{
  TColgp_Array2OfPnt   aP(1, 5, 1, 4);
  TColStd_Array2OfReal aW(1, 5, 1, 4);
  net(5, 4, 0.0, aP, aW);
  const TColStd_Array1OfReal    aUK = reals({0, 1, 2, 2.5, 4}), aVK = reals({0, 1, 2});
  const TColStd_Array1OfInteger aUM = ints({1, 1, 2, 1, 1}), aVM = ints({3, 1, 3});
  if (theRational)
    return new Geom_BSplineSurface(aP, aW, aUK, aVK, aUM, aVM, 3, 2, Standard_True, Standard_False);
  return new Geom_BSplineSurface(aP, aUK, aVK, aUM, aVM, 3, 2, Standard_True, Standard_False);
}

Handle(Geom_BezierSurface) bezier(const bool theRational)
{
  TColgp_Array2OfPnt   aP(1, 4, 1, 3);
  TColStd_Array2OfReal aW(1, 4, 1, 3);
  net(4, 3, 0.0, aP, aW);
  if (theRational)
    return new Geom_BezierSurface(aP, aW);
  return new Geom_BezierSurface(aP);
}

// A walk that crosses patches back and forth, stops on knots, and leaves
// the box (parameters beyond the ends, or a period away).
std::vector<std::pair<double, double>> walk(const double u0, const double u1, const double v0, const double v1)
{
  std::vector<std::pair<double, double>> aRes;
  for (int i = 0; i <= 60; ++i)
  {
    const double f = 0.5 + 0.55 * std::sin(0.37 * i), g = 0.5 + 0.55 * std::cos(0.23 * i);
    aRes.emplace_back(u0 + f * (u1 - u0), v0 + g * (v1 - v0));
  }
  for (double k : {1.0, 2.0, 2.5, 3.0})
    aRes.emplace_back(k, 0.5 * (v0 + v1));
  aRes.emplace_back(u0, v0);
  aRes.emplace_back(u1, v1);
  aRes.emplace_back(u1 + 4.0, v0 + 0.3 * (v1 - v0));
  aRes.emplace_back(u0 - 8.0 + 0.7, v0 + 0.3 * (v1 - v0));
  return aRes;
}

// Bitwise equality of two triples.
bool same(const gp_XYZ& a, const gp_XYZ& b)
{
  return a.X() == b.X() && a.Y() == b.Y() && a.Z() == b.Z();
}

double rel(const gp_XYZ& a, const gp_XYZ& b, const double theScale)
{
  return (a - b).Modulus() / (1.0 + theScale);
}
} // namespace

TEST(GeomAdaptor_SurfaceCache, AgreesWithTheSurfaceOverWalks)
{
  struct Case
  {
    const char*          name;
    Handle(Geom_Surface) surface;
  };
  const std::vector<Case> aCases = {
    {"clamped", clamped(false)},          {"clamped rational", clamped(true)},
    {"periodic", periodic(false)},        {"periodic rational", periodic(true)},
    {"Bezier", bezier(false)},            {"Bezier rational", bezier(true)},
    {"trimmed", new Geom_RectangularTrimmedSurface(clamped(true), 0.5, 3.5, 0.2, 2.8)},
  };
  for (const Case& c : aCases)
  {
    SCOPED_TRACE(c.name);
    const GeomAdaptor_Surface aS(c.surface);
    const Adaptor3d_Surface&  aBase = aS;
    Standard_Real             u0, u1, v0, v1;
    c.surface->Bounds(u0, u1, v0, v1);
    double aMax = 0.0;
    for (const auto& uv : walk(u0, u1, v0, v1))
    {
      const double u = uv.first, v = uv.second;
      gp_Pnt       P, Q, P0, P1;
      gp_Vec       Pu, Pv, Puu, Pvv, Puv, Qu, Qv, Quu, Qvv, Quv, Ru, Rv;
      c.surface->D2(u, v, P, Pu, Pv, Puu, Pvv, Puv);
      aBase.D2(u, v, Q, Qu, Qv, Quu, Qvv, Quv);
      aBase.D1(u, v, P1, Ru, Rv);
      aBase.D0(u, v, P0);
      const double s = P.XYZ().Modulus() + Pu.Magnitude() + Pv.Magnitude();
      for (const double e : {rel(P.XYZ(), Q.XYZ(), s), rel(P.XYZ(), P0.XYZ(), s), rel(P.XYZ(), P1.XYZ(), s),
                             rel(Pu.XYZ(), Qu.XYZ(), s), rel(Pv.XYZ(), Qv.XYZ(), s), rel(Pu.XYZ(), Ru.XYZ(), s),
                             rel(Pv.XYZ(), Rv.XYZ(), s)})
        aMax = std::max(aMax, e);
      const double s2 = s + Puu.Magnitude() + Pvv.Magnitude() + Puv.Magnitude();
      for (const double e : {rel(Puu.XYZ(), Quu.XYZ(), s2), rel(Pvv.XYZ(), Qvv.XYZ(), s2),
                             rel(Puv.XYZ(), Quv.XYZ(), s2)})
        aMax = std::max(aMax, e);
      EXPECT_TRUE(same(aS.Value(u, v).XYZ(), P0.XYZ())) << "Value and D0 at (" << u << ", " << v << ")";
    }
    EXPECT_LT(aMax, 1e-12);
  }
}

// What was evaluated before changes the road, never the answer beyond
// rounding: the same parameters after a tour of other patches agree to
// rounding; a jump to a far patch is answered by the surface itself (the
// same bits), a second call in that patch by its polynomial, which then
// serves the walk through the neighbouring patches with the same bits as a
// fresh adaptor that walks there.
TEST(GeomAdaptor_SurfaceCache, AnswersAgreeWhateverCameBefore)
{
  for (const bool aRat : {false, true})
  {
    SCOPED_TRACE(aRat ? "rational" : "polynomial");
    const Handle(Geom_BSplineSurface) aSurf = clamped(aRat);
    const GeomAdaptor_Surface         aS(aSurf);
    gp_Pnt                            P1, P2, Q;
    gp_Vec                            U1, V1, U2, V2, QU, QV;
    aS.D1(1.3, 0.7, P1, U1, V1);
    for (const auto& uv : walk(0.0, 4.0, 0.0, 3.0))
    {
      gp_Pnt aP;
      aS.D0(uv.first, uv.second, aP);
    }
    aS.D1(1.3, 0.7, P2, U2, V2);
    EXPECT_LT(rel(P1.XYZ(), P2.XYZ(), P1.XYZ().Modulus()), 1e-14);
    EXPECT_LT(rel(U1.XYZ(), U2.XYZ(), U1.Magnitude()), 1e-14);
    EXPECT_LT(rel(V1.XYZ(), V2.XYZ(), V1.Magnitude()), 1e-14);

    // A jump from the patch (0, 0) to the patch (3, 2): the surface's bits.
    const GeomAdaptor_Surface aJumper(aSurf);
    aJumper.D1(0.2, 0.1, P1, U1, V1);
    aJumper.D1(3.6, 2.4, P2, U2, V2);
    aSurf->D1(3.6, 2.4, Q, QU, QV);
    EXPECT_TRUE(same(P2.XYZ(), Q.XYZ()) && same(U2.XYZ(), QU.XYZ()) && same(V2.XYZ(), QV.XYZ()));
    // Asked again in that patch, then a walk on to its neighbours: the bits
    // of a fresh adaptor that starts there.
    const GeomAdaptor_Surface aFresh(aSurf);
    for (const auto& uv : std::vector<std::pair<double, double>>{
           {3.7, 2.5}, {3.2, 2.2}, {2.8, 2.1}, {2.4, 1.9}, {2.1, 1.2}, {1.7, 0.9}})
    {
      aJumper.D1(uv.first, uv.second, P1, U1, V1);
      aFresh.D1(uv.first, uv.second, P2, U2, V2);
      EXPECT_TRUE(same(P1.XYZ(), P2.XYZ()) && same(U1.XYZ(), U2.XYZ()) && same(V1.XYZ(), V2.XYZ()))
        << uv.first << " " << uv.second;
    }
  }
}

// A patch is built only when the calls earn it: a grid that crosses each
// patch with one point is answered by the surface itself at every point
// after the first (its bits), in the patches next to the first one too; in
// a new patch the points of a D0 walk come from the surface until six of
// them have been asked there, first derivatives from the second call on,
// second derivatives likewise; from then on the polynomial answers, with
// the bits of a fresh adaptor that starts in that patch.
TEST(GeomAdaptor_SurfaceCache, PatchesAreBuiltWhenTheCallsEarnThem)
{
  for (const bool aRat : {false, true})
  {
    SCOPED_TRACE(aRat ? "rational" : "polynomial");
    const Handle(Geom_BSplineSurface) aSurf = clamped(aRat);
    const GeomAdaptor_Surface         aSparse(aSurf);
    gp_Pnt                            P, Q;
    aSparse.D0(0.5, 0.25, P);
    for (const double v : {0.25, 1.2, 2.6})
      for (const double u : {0.6, 1.5, 2.5, 3.5})
      {
        if (v == 0.25 && u == 0.6)
          continue; // the patch built by the first point
        aSparse.D0(u, v, P);
        aSurf->D0(u, v, Q);
        EXPECT_TRUE(same(P.XYZ(), Q.XYZ())) << u << " " << v;
      }

    // (order, calls answered by the surface before the polynomial answers)
    for (const auto& aCase : std::vector<std::pair<int, int>>{{0, 5}, {1, 1}, {2, 1}})
    {
      SCOPED_TRACE(aCase.first);
      const GeomAdaptor_Surface aJumper(aSurf);
      gp_Vec                    U1, V1, U2, V2, W1, W2, X1, X2, Y1, Y2;
      aJumper.D0(0.2, 0.1, P);
      for (int k = 0; k < 8; ++k)
      {
        const double u = 3.1 + 0.1 * k, v = 2.1 + 0.1 * k;
        const bool   aDirect = k < aCase.second;
        if (aCase.first == 0)
        {
          aJumper.D0(u, v, P);
          if (aDirect)
            aSurf->D0(u, v, Q);
          else
          {
            const GeomAdaptor_Surface aFresh(aSurf);
            aFresh.D0(u, v, Q);
          }
          EXPECT_TRUE(same(P.XYZ(), Q.XYZ())) << k;
          continue;
        }
        const GeomAdaptor_Surface aFresh(aSurf);
        if (aCase.first == 1)
        {
          aJumper.D1(u, v, P, U1, V1);
          if (aDirect)
            aSurf->D1(u, v, Q, U2, V2);
          else
            aFresh.D1(u, v, Q, U2, V2);
          EXPECT_TRUE(same(P.XYZ(), Q.XYZ()) && same(U1.XYZ(), U2.XYZ()) && same(V1.XYZ(), V2.XYZ())) << k;
          continue;
        }
        aJumper.D2(u, v, P, U1, V1, W1, X1, Y1);
        if (aDirect)
          aSurf->D2(u, v, Q, U2, V2, W2, X2, Y2);
        else
          aFresh.D2(u, v, Q, U2, V2, W2, X2, Y2);
        EXPECT_TRUE(same(P.XYZ(), Q.XYZ()) && same(U1.XYZ(), U2.XYZ()) && same(W1.XYZ(), W2.XYZ())
                    && same(Y1.XYZ(), Y2.XYZ()))
          << k;
      }
    }
  }
}

// A copy, a copy assignment and a Load never answer from the cache of the
// surface evaluated before: two surfaces on the same knots differ at every
// point tested.
TEST(GeomAdaptor_SurfaceCache, CopiesAndReloadsUseTheirOwnSurface)
{
  const Handle(Geom_BSplineSurface) aA = clamped(false), aB = clamped(false, 1.0);
  const double                      u = 1.4, v = 1.1;
  const gp_Pnt                      pA = aA->Value(u, v), pB = aB->Value(u, v);
  ASSERT_GT(pA.Distance(pB), 0.1);

  GeomAdaptor_Surface aS(aA);
  EXPECT_LT(aS.Value(u, v).Distance(pA), 1e-12);
  aS.Load(aB);
  EXPECT_LT(aS.Value(u, v).Distance(pB), 1e-12);

  GeomAdaptor_Surface aCopy(aS); // the cache of aB's patch stays with aS
  aCopy.Load(aA);
  EXPECT_LT(aCopy.Value(u, v).Distance(pA), 1e-12);
  EXPECT_LT(aS.Value(u, v).Distance(pB), 1e-12);
  aCopy = aS; // aCopy held aA's patch
  EXPECT_LT(aCopy.Value(u, v).Distance(pB), 1e-12);
  aS.Load(aA, 0.0, 4.0, 0.0, 3.0);
  EXPECT_LT(aS.Value(u, v).Distance(pA), 1e-12);
  EXPECT_LT(aCopy.Value(u, v).Distance(pB), 1e-12);
}

TEST(GeomAdaptor_SurfaceCache, ResolutionsAreThoseOfTheSurfaceLoaded)
{
  // More tolerances than the adaptor keeps, asked in turn U then V, V then
  // U, and again: every answer is the surface's own, bit for bit.
  const double THE_TOLS[] = {1e-7, 1e-3, 0.5, 2.0, 1e-7, 3.0, 1e-3, 0.0, -0.0, 1e-7};
  auto check = [&THE_TOLS](const GeomAdaptor_Surface& theA, const Geom_Surface& theS, const char* theName) {
    for (int aPass = 0; aPass < 2; ++aPass)
      for (const double t : THE_TOLS)
      {
        Standard_Real aU = 0.0, aV = 0.0;
        if (const Geom_BSplineSurface* aB = dynamic_cast<const Geom_BSplineSurface*>(&theS))
          aB->Resolution(t, aU, aV);
        else
          static_cast<const Geom_BezierSurface&>(theS).Resolution(t, aU, aV);
        const double aFirst = aPass == 0 ? theA.UResolution(t) : theA.VResolution(t);
        const double aSecond = aPass == 0 ? theA.VResolution(t) : theA.UResolution(t);
        const double aGotU = aPass == 0 ? aFirst : aSecond, aGotV = aPass == 0 ? aSecond : aFirst;
        EXPECT_TRUE(aGotU == aU && std::signbit(aGotU) == std::signbit(aU)) << theName << " " << t;
        EXPECT_TRUE(aGotV == aV && std::signbit(aGotV) == std::signbit(aV)) << theName << " " << t;
      }
  };
  const Handle(Geom_BSplineSurface) aA = clamped(false), aB = clamped(true, 3.0);
  const Handle(Geom_BezierSurface)  aZ = bezier(false);
  GeomAdaptor_Surface               aS(aA);
  check(aS, *aA, "first");
  aS.Load(aB);
  ASSERT_NE(aS.UResolution(1e-3), GeomAdaptor_Surface(aA).UResolution(1e-3));
  check(aS, *aB, "reloaded");
  GeomAdaptor_Surface aCopy(aS);
  aCopy.Load(aZ);
  check(aCopy, *aZ, "copy reloaded");
  check(aS, *aB, "after the copy's reload");

  // An offset surface answers from sampled derivatives, sampled again for
  // another surface.
  const Handle(Geom_Surface) aO1 = new Geom_OffsetSurface(aA, 0.5), aO2 = new Geom_OffsetSurface(aB, -2.0);
  GeomAdaptor_Surface        aOff(aO1);
  const double               aU1 = aOff.UResolution(1e-3), aV1 = aOff.VResolution(1e-3);
  aOff.Load(aO2);
  const GeomAdaptor_Surface aFresh(aO2);
  EXPECT_EQ(aOff.UResolution(1e-3), aFresh.UResolution(1e-3));
  EXPECT_EQ(aOff.VResolution(2e-3), aFresh.VResolution(2e-3));
  EXPECT_TRUE(aOff.UResolution(1e-3) != aU1 || aOff.VResolution(1e-3) != aV1);
}

TEST(GeomAdaptor_CurveCache, AgreesWithTheCurveOverWalks)
{
  TColgp_Array1OfPnt   aP(1, 9);
  TColStd_Array1OfReal aW(1, 9);
  for (int i = 1; i <= 9; ++i)
  {
    aP(i) = gp_Pnt(i, std::sin(1.3 * i), std::cos(0.7 * i) * i);
    aW(i) = 1.0 + 0.5 * std::fabs(std::sin(2.1 * i));
  }
  // Clamped cubic with a double knot; periodic cubic and quartic (9 poles);
  // Bezier.
  const TColStd_Array1OfReal    aK = reals({0, 1, 2, 2.5, 3, 4}), aPK = reals({0, 0.5, 1, 2, 3, 3.5, 4, 5});
  const TColStd_Array1OfInteger aM = ints({4, 1, 2, 1, 1, 4}), aPM = ints({2, 1, 1, 1, 1, 1, 2, 2});
  TColgp_Array1OfPnt            aBP(1, 5);
  TColStd_Array1OfReal          aBW(1, 5);
  for (int i = 1; i <= 5; ++i)
  {
    aBP(i) = aP(i);
    aBW(i) = aW(i);
  }
  struct Case
  {
    const char*        name;
    Handle(Geom_Curve) curve;
  };
  const std::vector<Case> aCases = {
    {"clamped", new Geom_BSplineCurve(aP, aK, aM, 3)},
    {"clamped rational", new Geom_BSplineCurve(aP, aW, aK, aM, 3)},
    {"periodic", new Geom_BSplineCurve(aP, aPK, aPM, 3, Standard_True)},
    {"periodic rational", new Geom_BSplineCurve(aP, aW, aPK, aPM, 3, Standard_True)},
    {"periodic quartic (not cached)", new Geom_BSplineCurve(aP, aW, aPK, aPM, 4, Standard_True)},
    {"Bezier", new Geom_BezierCurve(aBP)},
    {"Bezier rational", new Geom_BezierCurve(aBP, aBW)},
    {"trimmed", new Geom_TrimmedCurve(new Geom_BSplineCurve(aP, aW, aK, aM, 3), 0.5, 3.5)},
  };
  for (const Case& c : aCases)
  {
    SCOPED_TRACE(c.name);
    const GeomAdaptor_Curve aC(c.curve);
    const Adaptor3d_Curve&  aBase = aC;
    const double            a = c.curve->FirstParameter(), b = c.curve->LastParameter();
    std::vector<double>     aUs;
    for (int i = 0; i <= 80; ++i)
      aUs.push_back(a + (0.5 + 0.55 * std::sin(0.29 * i)) * (b - a));
    for (double k : {0.5, 1.0, 2.0, 2.5, 3.0})
      aUs.push_back(k);
    aUs.insert(aUs.end(), {a, b, b + 5.0, a - 10.0 + 0.3});
    double aMax = 0.0;
    for (const double u : aUs)
    {
      gp_Pnt P, Q, Q0, Q1, Q2;
      gp_Vec P1, P2, P3, V1, V2, V3, W1, X1, X2;
      c.curve->D3(u, P, P1, P2, P3);
      aBase.D3(u, Q, V1, V2, V3);
      aBase.D2(u, Q2, X1, X2);
      aBase.D1(u, Q1, W1);
      aBase.D0(u, Q0);
      const double s = P.XYZ().Modulus() + P1.Magnitude() + P2.Magnitude() + P3.Magnitude();
      for (const double e :
           {rel(P.XYZ(), Q.XYZ(), s), rel(P.XYZ(), Q0.XYZ(), s), rel(P.XYZ(), Q1.XYZ(), s),
            rel(P.XYZ(), Q2.XYZ(), s), rel(P1.XYZ(), V1.XYZ(), s), rel(P1.XYZ(), W1.XYZ(), s),
            rel(P1.XYZ(), X1.XYZ(), s), rel(P2.XYZ(), V2.XYZ(), s), rel(P2.XYZ(), X2.XYZ(), s),
            rel(P3.XYZ(), V3.XYZ(), s)})
        aMax = std::max(aMax, e);
      EXPECT_TRUE(same(aC.Value(u).XYZ(), Q0.XYZ())) << "Value and D0 at " << u;
    }
    EXPECT_LT(aMax, 1e-12);
  }
}

TEST(GeomAdaptor_CurveCache, CopiesAndReloadsUseTheirOwnCurve)
{
  TColgp_Array1OfPnt aP(1, 6), aQ(1, 6);
  for (int i = 1; i <= 6; ++i)
  {
    aP(i) = gp_Pnt(i, std::sin(1.3 * i), 0.0);
    aQ(i) = gp_Pnt(i, std::sin(1.3 * i), 1.0 + i);
  }
  const TColStd_Array1OfReal    aK = reals({0, 1, 2, 3});
  const TColStd_Array1OfInteger aM = ints({4, 1, 1, 4});
  const Handle(Geom_Curve)      aA = new Geom_BSplineCurve(aP, aK, aM, 3), aB = new Geom_BSplineCurve(aQ, aK, aM, 3);
  const double                  u  = 1.7;
  GeomAdaptor_Curve             aC(aA);
  EXPECT_LT(aC.Value(u).Distance(aA->Value(u)), 1e-12);
  GeomAdaptor_Curve aCopy(aC);
  aC.Load(aB);
  EXPECT_LT(aC.Value(u).Distance(aB->Value(u)), 1e-12);
  EXPECT_LT(aCopy.Value(u).Distance(aA->Value(u)), 1e-12);
  aCopy = aC;
  EXPECT_LT(aCopy.Value(u).Distance(aB->Value(u)), 1e-12);
}

// One adaptor loaded in turn with curves of fewer and more spans, and with
// other poles on the same knots (the spans it kept hold other polynomials
// then), answers each one bit for bit as a new adaptor making the same
// calls does, over a walk and over scattered parameters, and as the curve
// itself to rounding.
TEST(GeomAdaptor_CurveCache, ReloadsAnswerAsANewAdaptor)
{
  const auto aCurve = [](const int theNbPoles, const double theLift) -> Handle(Geom_Curve) {
    const int            n = theNbPoles - 2;
    TColStd_Array1OfReal aK(1, n);
    TColStd_Array1OfInteger aM(1, n);
    for (int i = 1; i <= n; ++i)
    {
      aK(i) = i - 1;
      aM(i) = (i == 1 || i == n) ? 4 : 1;
    }
    TColgp_Array1OfPnt aP(1, theNbPoles);
    for (int i = 1; i <= theNbPoles; ++i)
      aP(i) = gp_Pnt(i, std::sin(0.7 * i), theLift * std::cos(0.4 * i));
    return new Geom_BSplineCurve(aP, aK, aM, 3);
  };
  const std::vector<Handle(Geom_Curve)> aCurves = {aCurve(6, 1.0), aCurve(43, 1.0), aCurve(6, -2.0),
                                                   aCurve(90, 0.5), aCurve(43, 3.0), aCurve(6, 1.0)};
  GeomAdaptor_Curve aReloaded;
  for (std::size_t c = 0; c < aCurves.size(); ++c)
  {
    const Handle(Geom_Curve)& aC = aCurves[c];
    aReloaded.Load(aC);
    const GeomAdaptor_Curve aNew(aC);
    const double            aLast = aC->LastParameter();
    std::vector<double>     aParams;
    for (double u = 0.0; u <= aLast; u += 0.13)
      aParams.push_back(u);
    for (int k = 0; k < 200; ++k)
      aParams.push_back(std::fmod(k * 0.618034 * aLast, aLast));
    for (const double u : aParams)
    {
      gp_Pnt P, Q, R;
      gp_Vec P1, P2, Q1, Q2, R1, R2;
      aReloaded.D2(u, P, P1, P2);
      aNew.D2(u, Q, Q1, Q2);
      aC->D2(u, R, R1, R2);
      ASSERT_TRUE(same(P.XYZ(), Q.XYZ()) && same(P1.XYZ(), Q1.XYZ()) && same(P2.XYZ(), Q2.XYZ()))
        << "curve " << c << " at " << u;
      ASSERT_LT(rel(P.XYZ(), R.XYZ(), R.XYZ().Modulus()), 1e-13) << "curve " << c << " at " << u;
      ASSERT_LT(rel(P2.XYZ(), R2.XYZ(), R2.XYZ().Modulus()), 1e-10) << "curve " << c << " at " << u;
    }
  }
}

// The poles P0, P1, P2 of a quadratic and the weights of the quarter of the
// unit circle on them (the middle one sqrt(1/2)).
static void quarterArc(const gp_XYZ& P0, const gp_XYZ& P1, const gp_XYZ& P2, TColgp_Array1OfPnt& theP,
                       TColStd_Array1OfReal& theW)
{
  theP(1) = gp_Pnt(P0);
  theP(2) = gp_Pnt(P1);
  theP(3) = gp_Pnt(P2);
  theW(1) = theW(3) = 1.0;
  theW(2)           = std::sqrt(0.5);
}

// One adaptor loaded in turn with curves of every kind it caches or not
// (B-spline and Bezier, degree 1 to 9, rational or not, on the same range)
// answers each time from the curve loaded: the quadratic with poles
// P0 P1 P2 on [0, 1] (its degree raised) is the parabola
// (1 - u)^2 P0 + 2 u (1 - u) P1 + u^2 P2, and with the middle weight
// sqrt(1/2) and P0 = (1, 0), P1 = (1, 1), P2 = (0, 1) the unit circle:
// |C| = 1, C.C1 = 0, C.C2 + C1.C1 = 0 and C.C3 + 3 C1.C2 = 0.
TEST(GeomAdaptor_CurveCache, AReloadAnswersForTheKindLoaded)
{
  const gp_XYZ         P0(1, 0, 0), P1(1, 1, 0), P2(0, 1, 0);
  TColgp_Array1OfPnt   aP(1, 3);
  TColStd_Array1OfReal aW(1, 3);
  quarterArc(P0, P1, P2, aP, aW);
  // A walk, knots and a jump back.
  const std::vector<double> aUs = {0.05, 0.1, 0.3, 0.35, 0.5, 0.55, 0.9, 1.0, 0.2, 0.7, 0.0};
  GeomAdaptor_Curve         aC;
  auto check = [&](const Handle(Geom_Curve)& theCurve, const bool theCircle, const std::string& theWhat) {
    SCOPED_TRACE(theWhat);
    aC.Load(theCurve);
    const Adaptor3d_Curve& aBase = aC;
    for (const double u : aUs)
    {
      gp_Pnt P;
      gp_Vec V1, V2, V3;
      aBase.D3(u, P, V1, V2, V3);
      EXPECT_LT(aBase.Value(u).Distance(P), 1e-14) << u;
      if (theCircle)
      {
        const gp_Vec C(P.XYZ());
        const double s1 = V1.Magnitude(), s2 = V2.Magnitude(), s3 = V3.Magnitude();
        EXPECT_NEAR(C.Magnitude(), 1.0, 1e-14) << u;
        EXPECT_NEAR(C.Dot(V1), 0.0, 1e-13 * s1) << u;
        EXPECT_NEAR(C.Dot(V2) + V1.Dot(V1), 0.0, 1e-11 * (s2 + s1 * s1)) << u;
        EXPECT_NEAR(C.Dot(V3) + 3 * V1.Dot(V2), 0.0, 1e-10 * (s3 + s1 * s2)) << u;
        continue;
      }
      const gp_XYZ aD0 = P0 * ((1 - u) * (1 - u)) + P1 * (2 * u * (1 - u)) + P2 * (u * u);
      const gp_XYZ aD1 = (P1 - P0) * (2 * (1 - u)) + (P2 - P1) * (2 * u), aD2 = (P2 - P1 * 2 + P0) * 2;
      EXPECT_LT((P.XYZ() - aD0).Modulus(), 1e-14) << u;
      EXPECT_LT((V1.XYZ() - aD1).Modulus(), 1e-12) << u;
      EXPECT_LT((V2.XYZ() - aD2).Modulus(), 1e-10) << u;
      EXPECT_LT(V3.Magnitude(), 1e-9) << u;
    }
  };
  check(new Geom_BezierCurve(aP), false, "Bezier");
  check(new Geom_BezierCurve(aP, aW), true, "rational Bezier");
  {
    // The chord P0 P2 of degree 1, in two spans.
    TColgp_Array1OfPnt aL(1, 3);
    aL(1) = gp_Pnt(P0);
    aL(2) = gp_Pnt((P0 + P2) * 0.5);
    aL(3) = gp_Pnt(P2);
    aC.Load(new Geom_BSplineCurve(aL, reals({0, 0.5, 1}), ints({2, 1, 2}), 1));
    for (const double u : aUs)
      EXPECT_LT(aC.Value(u).Distance(gp_Pnt(P0 + (P2 - P0) * u)), 1e-15) << u;
  }
  for (int aDeg = 2; aDeg <= 9; ++aDeg)
  {
    Handle(Geom_BSplineCurve) aPoly = new Geom_BSplineCurve(aP, reals({0, 1}), ints({3, 3}), 2);
    Handle(Geom_BSplineCurve) anArc = new Geom_BSplineCurve(aP, aW, reals({0, 1}), ints({3, 3}), 2);
    aPoly->IncreaseDegree(aDeg);
    anArc->IncreaseDegree(aDeg);
    // Knots inside, so that there are spans to walk across.
    aPoly->InsertKnots(reals({0.3, 0.55}), ints({1, 2}));
    anArc->InsertKnots(reals({0.3, 0.55}), ints({1, 2}));
    check(aPoly, false, "degree " + std::to_string(aDeg));
    check(anArc, true, "rational degree " + std::to_string(aDeg));
  }
}

// More spans than the cache keeps (two and more per slot), on uneven knots
// with double ones, clamped and periodic: each parameter gets from an
// adaptor that has jumped about the curve the answer of a fresh one and
// the curve's own values to rounding, the curve's own bits when it has
// just jumped to a span far from the one before, and a walk across the
// double knots the bits of a fresh adaptor that walks there.  A reload with
// a curve of fewer spans answers from that curve.
TEST(GeomAdaptor_CurveCache, ManySpansAnswerAsAFreshAdaptor)
{
  // 141 knots with steps from 0.05 to 0.95; every 9th interior knot double.
  const int           K = 141;
  std::vector<double> aK(K);
  std::vector<int>    aM(K), aPM(K);
  for (int k = 0; k < K; ++k)
  {
    aK[k]  = k == 0 ? 0.0 : aK[k - 1] + 0.5 + 0.45 * std::sin(1.9 * k);
    aM[k]  = (k == 0 || k == K - 1) ? 4 : (k % 9 == 0 ? 2 : 1);
    aPM[k] = (k == 0 || k == K - 1) ? 1 : aM[k];
  }
  int aNb = -4, aNbPer = 0;
  for (int k = 0; k < K; ++k)
  {
    aNb += aM[k];
    aNbPer += k + 1 < K ? aPM[k] : 0;
  }
  TColgp_Array1OfPnt   aP(1, aNb);
  TColStd_Array1OfReal aW(1, aNb);
  for (int i = 1; i <= aNb; ++i)
  {
    aP(i) = gp_Pnt(i, 2.0 * std::sin(0.7 * i), std::cos(0.3 * i));
    aW(i) = 1.0 + 0.4 * std::fabs(std::sin(1.7 * i));
  }
  TColgp_Array1OfPnt   aPP(1, aNbPer);
  TColStd_Array1OfReal aPW(1, aNbPer);
  for (int i = 1; i <= aNbPer; ++i)
  {
    aPP(i) = aP(i);
    aPW(i) = aW(i);
  }
  const Handle(Geom_BSplineCurve) aCurves[] = {
    new Geom_BSplineCurve(aP, reals(aK), ints(aM), 3),
    new Geom_BSplineCurve(aPP, aPW, reals(aK), ints(aPM), 3, Standard_True),
  };
  for (const Handle(Geom_BSplineCurve)& c : aCurves)
  {
    SCOPED_TRACE(c->IsPeriodic() ? "periodic" : "clamped");
    const double        a = c->FirstParameter(), b = c->LastParameter();
    std::vector<double> aUs;
    for (int i = 0; i < 400; ++i)
      aUs.push_back(a + std::fmod(0.001 + i * 0.6180339887, 1.0) * (b - a));
    for (int k = 1; k <= c->NbKnots(); k += 7)
      aUs.push_back(c->Knot(k));
    aUs.insert(aUs.end(), {a - 1.0, b, b + 0.5, b + (b - a) * 0.3});
    const GeomAdaptor_Curve aWalker(c);
    double                  aMax = 0.0, aMaxFresh = 0.0;
    for (int aPass = 0; aPass < 2; ++aPass)
      for (const double u : aUs)
      {
        const GeomAdaptor_Curve aFresh(c);
        gp_Pnt                  P, Q, R;
        gp_Vec                  P1, P2, Q1, Q2, R1, R2;
        aWalker.D2(u, P, P1, P2);
        aFresh.D2(u, Q, Q1, Q2);
        c->D2(u, R, R1, R2);
        aMaxFresh = std::max({aMaxFresh, rel(P.XYZ(), Q.XYZ(), Q.XYZ().Modulus()),
                              rel(P1.XYZ(), Q1.XYZ(), Q1.Magnitude()), rel(P2.XYZ(), Q2.XYZ(), Q2.Magnitude())});
        aMax = std::max({aMax, rel(P.XYZ(), R.XYZ(), R.XYZ().Modulus()), rel(P1.XYZ(), R1.XYZ(), R1.Magnitude()),
                         rel(P2.XYZ(), R2.XYZ(), R2.Magnitude())});
      }
    EXPECT_LT(aMax, 1e-12);
    EXPECT_LT(aMaxFresh, 1e-12);

    // From the first span, a jump to the middle of the curve: the curve's
    // own bits.  Then a walk of small steps over the next 40 knots (double
    // ones among them): the bits of a fresh adaptor on the same walk.
    const GeomAdaptor_Curve aJumper(c), aFresh(c);
    gp_Pnt                  P, Q;
    gp_Vec                  P1, P2, Q1, Q2;
    const double            aMid = c->Knot(70) + 0.3 * (c->Knot(71) - c->Knot(70));
    aJumper.D2(a + 0.01, P, P1, P2);
    aJumper.D2(aMid, P, P1, P2);
    c->D2(aMid, Q, Q1, Q2);
    EXPECT_TRUE(same(P.XYZ(), Q.XYZ()) && same(P1.XYZ(), Q1.XYZ()) && same(P2.XYZ(), Q2.XYZ()));
    for (double u = aMid; u < c->Knot(110); u += 0.05)
    {
      aJumper.D2(u, P, P1, P2);
      aFresh.D2(u, Q, Q1, Q2);
      ASSERT_TRUE(same(P.XYZ(), Q.XYZ()) && same(P1.XYZ(), Q1.XYZ()) && same(P2.XYZ(), Q2.XYZ())) << u;
    }
  }
  // A reload with a curve of three spans after the long one.
  GeomAdaptor_Curve aC(aCurves[0]);
  for (const double u : {0.7, 1.6, 2.4, 40.0})
    aC.Value(u);
  TColgp_Array1OfPnt aS(1, 6);
  for (int i = 1; i <= 6; ++i)
    aS(i) = gp_Pnt(i, -std::cos(1.1 * i), 3.0);
  const Handle(Geom_Curve) aShort = new Geom_BSplineCurve(aS, reals({0, 1, 2, 3}), ints({4, 1, 1, 4}), 3);
  aC.Load(aShort);
  for (const double u : {0.7, 1.6, 2.4})
    EXPECT_LT(aC.Value(u).Distance(aShort->Value(u)), 1e-12) << u;
}

// Scattered calls on uneven knots, where the equal-span guess mostly names
// another span than the parameter's: clusters of short spans (several in
// the length of a mean span), triple knots where the cubic's first
// derivative jumps (a span taken for its neighbour would show), short end
// spans, clamped and periodic.  Every answer is the curve's own to
// rounding, on both sides of every knot, on a first pass and on a second
// one (most spans kept by then): the points and first derivatives closely,
// the second derivatives as the short spans' polynomials give them.
TEST(GeomAdaptor_CurveCache, UnevenKnotsAnswerForTheParametersSpan)
{
  std::vector<double> aK = {0.0, 1e-3};
  for (int k = 0; k < 30; ++k)
    aK.push_back(aK.back() + (k % 10 < 6 ? 1e-3 : 1.0 + 0.5 * std::sin(1.3 * k)));
  aK.push_back(aK.back() + 2e-3);
  const int        K = int(aK.size());
  std::vector<int> aM(K), aPM(K);
  for (int k = 0; k < K; ++k)
  {
    aM[k]  = (k == 0 || k == K - 1) ? 4 : (k % 11 == 5 ? 3 : 1);
    aPM[k] = (k == 0 || k == K - 1) ? 1 : aM[k];
  }
  int aNb = -4, aNbPer = 0;
  for (int k = 0; k < K; ++k)
  {
    aNb += aM[k];
    aNbPer += k + 1 < K ? aPM[k] : 0;
  }
  TColgp_Array1OfPnt   aP(1, std::max(aNb, aNbPer));
  TColStd_Array1OfReal aW(1, std::max(aNb, aNbPer));
  for (int i = aP.Lower(); i <= aP.Upper(); ++i)
  {
    aP(i) = gp_Pnt(i, 2.0 * std::sin(0.9 * i), std::cos(0.4 * i));
    aW(i) = 1.0 + 0.3 * std::fabs(std::sin(1.1 * i));
  }
  TColgp_Array1OfPnt   aCP(1, aNb), aPP(1, aNbPer);
  TColStd_Array1OfReal aPW(1, aNbPer);
  for (int i = 1; i <= aNb; ++i)
    aCP(i) = aP(i);
  for (int i = 1; i <= aNbPer; ++i)
  {
    aPP(i) = aP(i);
    aPW(i) = aW(i);
  }
  const Handle(Geom_BSplineCurve) aCurves[] = {
    new Geom_BSplineCurve(aCP, reals(aK), ints(aM), 3),
    new Geom_BSplineCurve(aPP, aPW, reals(aK), ints(aPM), 3, Standard_True),
  };
  for (const Handle(Geom_BSplineCurve)& c : aCurves)
  {
    SCOPED_TRACE(c->IsPeriodic() ? "periodic" : "clamped");
    const double        a = c->FirstParameter(), b = c->LastParameter();
    std::vector<double> aUs;
    for (int i = 0; i < 300; ++i)
      aUs.push_back(a + std::fmod(0.0007 + i * 0.6180339887, 1.0) * (b - a));
    for (int k = 1; k <= c->NbKnots(); ++k)
      aUs.insert(aUs.end(), {c->Knot(k), std::nextafter(c->Knot(k), a - 1.0), std::nextafter(c->Knot(k), b + 1.0),
                             a + std::fmod(0.37 + k * 0.6180339887, 1.0) * (b - a)});
    const GeomAdaptor_Curve aC(c);
    double                  aMax = 0.0, aMax2 = 0.0;
    for (int aPass = 0; aPass < 2; ++aPass)
      for (const double u : aUs)
      {
        gp_Pnt P, R;
        gp_Vec P1, P2, R1, R2;
        aC.D2(u, P, P1, P2);
        c->D2(u, R, R1, R2);
        aMax = std::max({aMax, rel(P.XYZ(), R.XYZ(), R.XYZ().Modulus()), rel(P1.XYZ(), R1.XYZ(), R1.Magnitude())});
        aMax2 = std::max(aMax2, rel(P2.XYZ(), R2.XYZ(), R2.Magnitude()));
      }
    // A span taken for its neighbour would miss the first derivative's
    // jump at a triple knot by far more.  The second derivatives of the
    // spans' polynomials on spans of 1e-3 next to spans of 1 agree with the
    // curve's to a few 1e-9 only.
    EXPECT_LT(aMax, 1e-11);
    EXPECT_LT(aMax2, 1e-8);
  }
}

// Which span a walk meets next, on a periodic cubic whose seam knot and one
// interior knot are double (empty spans between their flat copies): after
// a call in one span, the first call in a span that shares an end with it
// (across the double knot, across the seam either way) is answered by that
// span's polynomial, with the bits of a fresh adaptor that starts there;
// the first call in a span one further on (over a span, over the seam and
// a span) is answered by the curve itself, with its own bits.  The second
// parameters lie where the guess from the spans' mean length (ten flat
// spans over the period of 8) names their span, so that the inline guess
// decides, not the search.  The two roads differ in their last bits at
// these points, which makes the test see a neighbour taken for a far span
// or the reverse.
TEST(GeomAdaptor_CurveCache, AWalkBuildsTheNeighboursOnlyAcrossDoubleKnotsAndTheSeam)
{
  TColgp_Array1OfPnt aP(1, 10);
  for (int i = 1; i <= 10; ++i)
    aP(i) = gp_Pnt(100.0 + i, 3.0 * std::sin(0.9 * i), std::cos(1.7 * i));
  const Handle(Geom_BSplineCurve) c =
    new Geom_BSplineCurve(aP, reals({0, 1, 2, 3, 4, 5, 6, 7, 8}), ints({2, 1, 1, 2, 1, 1, 1, 1, 2}), 3, Standard_True);
  struct Step
  {
    double from, to;
    bool   neighbour;
  };
  const std::vector<Step> aSteps = {
    {7.9, 0.1, true},  {7.6, 0.7, true},  {0.2, 7.1, true},  {0.6, 7.15, true}, {2.4, 3.6, true},
    {2.9, 3.3, true},  {3.7, 2.3, true},  {3.3, 2.1, true},  {2.2, 4.5, false}, {7.5, 1.5, false},
    {0.5, 6.2, false}, {4.5, 2.3, false}, {-0.4, 1.2, false},
  };
  int aDiffer = 0;
  for (const Step& s : aSteps)
  {
    const GeomAdaptor_Curve aWalker(c), aFresh(c);
    gp_Pnt                  P, Q, R;
    gp_Vec                  P1, P2, Q1, Q2, R1, R2;
    aWalker.D2(s.from, P, P1, P2);
    aWalker.D2(s.to, P, P1, P2);
    aFresh.D2(s.to, Q, Q1, Q2);
    c->D2(s.to, R, R1, R2);
    const bool aPoly   = same(P.XYZ(), Q.XYZ()) && same(P1.XYZ(), Q1.XYZ()) && same(P2.XYZ(), Q2.XYZ());
    const bool aDirect = same(P.XYZ(), R.XYZ()) && same(P1.XYZ(), R1.XYZ()) && same(P2.XYZ(), R2.XYZ());
    EXPECT_TRUE(s.neighbour ? aPoly : aDirect) << s.from << " -> " << s.to;
    EXPECT_LT(rel(P1.XYZ(), R1.XYZ(), R1.Magnitude()), 1e-12) << s.from << " -> " << s.to;
    aDiffer += !(same(Q.XYZ(), R.XYZ()) && same(Q1.XYZ(), R1.XYZ()) && same(Q2.XYZ(), R2.XYZ()));
  }
  EXPECT_EQ(aDiffer, static_cast<int>(aSteps.size()));
}

// Calls that jump about a curve of more spans than the cache keeps, then a
// walk, on the parabola (1 - u)^2 P0 + 2 u (1 - u) P1 + u^2 P2 and the unit
// circle (the same poles, middle weight sqrt(1/2)) cut into 121 spans:
// every answer is the closed form's.  The jumps turn the cache to the
// curve's own evaluation; the walk's first WalkRun() - 1 calls in one span
// are still the curve's own bits, and from the next one on the walk gets
// the bits of a fresh adaptor that walks there (the span's polynomial,
// then its neighbours').  A reload answers for the curve loaded, a walk on
// it with the bits of a fresh adaptor.
TEST(GeomAdaptor_CurveCache, JumpsGoToTheCurveAndAWalkBringsThePolynomialsBack)
{
  const gp_XYZ         P0(1, 0, 0), P1(1, 1, 0), P2(0, 1, 0);
  TColgp_Array1OfPnt   aP(1, 3);
  TColStd_Array1OfReal aW(1, 3);
  quarterArc(P0, P1, P2, aP, aW);
  const int            NS = 121;
  TColStd_Array1OfReal aInner(1, NS - 1);
  TColStd_Array1OfInteger aOnes(1, NS - 1);
  for (int k = 1; k < NS; ++k)
  {
    aInner(k) = double(k) / NS;
    aOnes(k)  = 1;
  }
  Handle(Geom_BSplineCurve) aParabola = new Geom_BSplineCurve(aP, reals({0, 1}), ints({3, 3}), 2);
  Handle(Geom_BSplineCurve) aCircle   = new Geom_BSplineCurve(aP, aW, reals({0, 1}), ints({3, 3}), 2);
  aParabola->InsertKnots(aInner, aOnes);
  aCircle->InsertKnots(aInner, aOnes);
  ASSERT_EQ(aCircle->NbKnots(), NS + 1);
  typedef BSplCLib_CurveCache<gp_Pnt, gp_Vec> Cache;
  ASSERT_GT(NS, Cache::MaxSpans());

  auto closedForm = [&](const bool theCircle, const double u, const gp_Pnt& P, const gp_Vec& V1, const gp_Vec& V2) {
    if (theCircle)
    {
      const gp_Vec C(P.XYZ());
      EXPECT_NEAR(C.Magnitude(), 1.0, 1e-14) << u;
      EXPECT_NEAR(C.Dot(V1), 0.0, 1e-13 * V1.Magnitude()) << u;
      EXPECT_NEAR(C.Dot(V2) + V1.Dot(V1), 0.0, 1e-11 * (V2.Magnitude() + V1.SquareMagnitude())) << u;
      EXPECT_LT(std::fabs(P.Z()) + std::fabs(V1.Z()) + std::fabs(V2.Z()), 1e-15) << u;
      return;
    }
    const gp_XYZ aD0 = P0 * ((1 - u) * (1 - u)) + P1 * (2 * u * (1 - u)) + P2 * (u * u);
    const gp_XYZ aD1 = (P1 - P0) * (2 * (1 - u)) + (P2 - P1) * (2 * u), aD2 = (P2 - P1 * 2 + P0) * 2;
    EXPECT_LT((P.XYZ() - aD0).Modulus(), 1e-14) << u;
    EXPECT_LT((V1.XYZ() - aD1).Modulus(), 1e-13) << u;
    EXPECT_LT((V2.XYZ() - aD2).Modulus(), 1e-11) << u;
  };
  std::vector<double> aJumps;
  for (int i = 0; i < 300; ++i)
    aJumps.push_back(std::fmod(0.001 + i * 0.6180339887, 1.0));
  // Small steps from inside span 36, twenty to a span, over ten spans.
  std::vector<double> aWalk;
  for (int i = 0; i < 200; ++i)
    aWalk.push_back((36.1 + 0.05 * i) / NS);
  const int aRun = Cache::WalkRun();

  GeomAdaptor_Curve      aC;
  const Adaptor3d_Curve& aBase = aC;
  for (const bool aIsCircle : {true, false})
  {
    SCOPED_TRACE(aIsCircle ? "circle" : "parabola");
    const Handle(Geom_BSplineCurve)& c = aIsCircle ? aCircle : aParabola;
    aC.Load(c);
    gp_Pnt P, Q, R;
    gp_Vec P1, P2, Q1, Q2, R1, R2;
    for (const double u : aJumps)
    {
      aBase.D2(u, P, P1, P2);
      closedForm(aIsCircle, u, P, P1, P2);
    }
    const GeomAdaptor_Curve aFresh(c);
    int                     aDifferBefore = 0, aDifferAfter = 0;
    for (size_t i = 0; i < aWalk.size(); ++i)
    {
      const double u = aWalk[i];
      aBase.D2(u, P, P1, P2);
      aFresh.D2(u, Q, Q1, Q2);
      c->D2(u, R, R1, R2);
      closedForm(aIsCircle, u, P, P1, P2);
      const bool aPoly   = same(P.XYZ(), Q.XYZ()) && same(P1.XYZ(), Q1.XYZ()) && same(P2.XYZ(), Q2.XYZ());
      const bool aDirect = same(P.XYZ(), R.XYZ()) && same(P1.XYZ(), R1.XYZ()) && same(P2.XYZ(), R2.XYZ());
      const bool aEarly  = static_cast<int>(i) < aRun - 1;
      EXPECT_TRUE(aEarly ? aDirect : aPoly) << i << " " << u;
      const bool aRoadsDiffer = !(same(Q.XYZ(), R.XYZ()) && same(Q1.XYZ(), R1.XYZ()) && same(Q2.XYZ(), R2.XYZ()));
      (aEarly ? aDifferBefore : aDifferAfter) += aRoadsDiffer;
    }
    // Both roads met points where their bits differ: the test sees which
    // one answered.
    EXPECT_GT(aDifferBefore, 0);
    EXPECT_GT(aDifferAfter, 0);
  }

  // Jumps on the long circle, then a reload with the parabola of one span:
  // its walk is a fresh adaptor's, bit for bit, and its jumps the closed
  // form's.
  aC.Load(aCircle);
  for (const double u : aJumps)
    aC.Value(u);
  const Handle(Geom_Curve) aShort = new Geom_BSplineCurve(aP, reals({0, 1}), ints({3, 3}), 2);
  aC.Load(aShort);
  const GeomAdaptor_Curve aFresh(aShort);
  for (const double u : aWalk)
  {
    gp_Pnt P, Q;
    gp_Vec P1, P2, Q1, Q2;
    aBase.D2(u, P, P1, P2);
    aFresh.D2(u, Q, Q1, Q2);
    ASSERT_TRUE(same(P.XYZ(), Q.XYZ()) && same(P1.XYZ(), Q1.XYZ()) && same(P2.XYZ(), Q2.XYZ())) << u;
  }
  for (const double u : aJumps)
  {
    gp_Pnt P;
    gp_Vec P1, P2;
    aBase.D2(u, P, P1, P2);
    closedForm(false, u, P, P1, P2);
  }
}
