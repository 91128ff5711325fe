// The span cache of the 2D adaptor: the same values as the curve's own
// evaluation (to rounding) over walks through many spans, on knots, outside
// the range and a period away; the same answer whatever came before; jumps
// about a long curve answered by the curve itself until a walk brings the
// polynomials back; copies and reloads that never answer from another
// curve's cache.
#include <BSplCLib_CurveCache.hxx>
#include <Geom2dAdaptor_Curve.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_BezierCurve.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace
{
TColStd_Array1OfReal reals(const std::vector<double>& v)
{
  TColStd_Array1OfReal a(1, static_cast<int>(v.size()));
  for (size_t i = 0; i < v.size(); ++i)
    a(static_cast<int>(i) + 1) = v[i];
  return a;
}

TColStd_Array1OfInteger ints(const std::vector<int>& v)
{
  TColStd_Array1OfInteger a(1, static_cast<int>(v.size()));
  for (size_t i = 0; i < v.size(); ++i)
    a(static_cast<int>(i) + 1) = v[i];
  return a;
}

double rel(const gp_XY& a, const gp_XY& b, const double theScale)
{
  return (a - b).Modulus() / (1.0 + theScale);
}
} // namespace

TEST(Geom2dAdaptor_CurveCache, AgreesWithTheCurveOverWalks)
{
  TColgp_Array1OfPnt2d aP(1, 9);
  TColStd_Array1OfReal aW(1, 9);
  for (int i = 1; i <= 9; ++i)
  {
    aP(i) = gp_Pnt2d(i + std::sin(1.3 * i), std::cos(0.7 * i) * i);
    aW(i) = 1.0 + 0.5 * std::fabs(std::sin(2.1 * i));
  }
  const TColStd_Array1OfReal    aK = reals({0, 1, 2, 2.5, 3, 4}), aPK = reals({0, 0.5, 1, 2, 3, 3.5, 4, 5});
  const TColStd_Array1OfInteger aM = ints({4, 1, 2, 1, 1, 4}), aPM = ints({2, 1, 1, 1, 1, 1, 2, 2});
  TColgp_Array1OfPnt2d          aBP(1, 4);
  TColStd_Array1OfReal          aBW(1, 4);
  for (int i = 1; i <= 4; ++i)
  {
    aBP(i) = aP(i);
    aBW(i) = aW(i);
  }
  const std::vector<Handle(Geom2d_Curve)> aCurves = {
    new Geom2d_BSplineCurve(aP, aK, aM, 3),
    new Geom2d_BSplineCurve(aP, aW, aK, aM, 3),
    new Geom2d_BSplineCurve(aP, aPK, aPM, 3, Standard_True),
    new Geom2d_BSplineCurve(aP, aW, aPK, aPM, 3, Standard_True),
    new Geom2d_BezierCurve(aBP),
    new Geom2d_BezierCurve(aBP, aBW),
  };
  for (size_t n = 0; n < aCurves.size(); ++n)
  {
    SCOPED_TRACE("curve " + std::to_string(n));
    const Handle(Geom2d_Curve)& aG = aCurves[n];
    const Geom2dAdaptor_Curve   aC(aG);
    const Adaptor2d_Curve2d&    aBase = aC;
    const double                a = aG->FirstParameter(), b = aG->LastParameter();
    std::vector<double>         aUs;
    for (int i = 0; i <= 80; ++i)
      aUs.push_back(a + (0.5 + 0.55 * std::sin(0.29 * i)) * (b - a));
    for (double k : {0.5, 1.0, 2.0, 2.5, 3.0})
      aUs.push_back(k);
    aUs.insert(aUs.end(), {a, b, b + 5.0, a - 10.0 + 0.3});
    double aMax = 0.0;
    for (const double u : aUs)
    {
      gp_Pnt2d P, Q, Q0, Q1, Q2;
      gp_Vec2d P1, P2, P3, V1, V2, V3, W1, X1, X2;
      aG->D3(u, P, P1, P2, P3);
      aBase.D3(u, Q, V1, V2, V3);
      aBase.D2(u, Q2, X1, X2);
      aBase.D1(u, Q1, W1);
      aBase.D0(u, Q0);
      const double s = P.XY().Modulus() + P1.Magnitude() + P2.Magnitude() + P3.Magnitude();
      for (const double e : {rel(P.XY(), Q.XY(), s), rel(P.XY(), Q0.XY(), s), rel(P.XY(), Q1.XY(), s),
                             rel(P.XY(), Q2.XY(), s), rel(P1.XY(), V1.XY(), s), rel(P1.XY(), W1.XY(), s),
                             rel(P1.XY(), X1.XY(), s), rel(P2.XY(), V2.XY(), s), rel(P2.XY(), X2.XY(), s),
                             rel(P3.XY(), V3.XY(), s)})
        aMax = std::max(aMax, e);
      const gp_Pnt2d aV = aC.Value(u);
      EXPECT_TRUE(aV.X() == Q0.X() && aV.Y() == Q0.Y()) << "Value and D0 at " << u;
    }
    EXPECT_LT(aMax, 1e-12);
    // The same parameter after a tour of the other spans: the same bits.
    gp_Pnt2d R1, R2;
    gp_Vec2d T1, T2;
    aC.D1(0.3, R1, T1);
    for (const double u : aUs)
      aC.Value(u);
    aC.D1(0.3, R2, T2);
    EXPECT_TRUE(R1.X() == R2.X() && R1.Y() == R2.Y() && T1.X() == T2.X() && T1.Y() == T2.Y());
  }
}

TEST(Geom2dAdaptor_CurveCache, CopiesAndReloadsUseTheirOwnCurve)
{
  TColgp_Array1OfPnt2d aP(1, 6), aQ(1, 6);
  for (int i = 1; i <= 6; ++i)
  {
    aP(i) = gp_Pnt2d(i, std::sin(1.3 * i));
    aQ(i) = gp_Pnt2d(i, 1.0 + i);
  }
  const TColStd_Array1OfReal    aK = reals({0, 1, 2, 3});
  const TColStd_Array1OfInteger aM = ints({4, 1, 1, 4});
  const Handle(Geom2d_Curve)    aA = new Geom2d_BSplineCurve(aP, aK, aM, 3);
  const Handle(Geom2d_Curve)    aB = new Geom2d_BSplineCurve(aQ, aK, aM, 3);
  const double                  u  = 1.7;
  ASSERT_GT(aA->Value(u).Distance(aB->Value(u)), 0.5);
  Geom2dAdaptor_Curve aC(aA);
  EXPECT_LT(aC.Value(u).Distance(aA->Value(u)), 1e-12);
  Geom2dAdaptor_Curve aCopy(aC);
  aC.Load(aB, 0.0, 3.0);
  EXPECT_LT(aC.Value(u).Distance(aB->Value(u)), 1e-12);
  EXPECT_LT(aCopy.Value(u).Distance(aA->Value(u)), 1e-12);
  aCopy = aC;
  EXPECT_LT(aCopy.Value(u).Distance(aB->Value(u)), 1e-12);
}

// The unit circle as a rational quadratic cut into 121 spans (more than the
// cache keeps): after calls that jump about it, a walk of small steps; the
// closed form throughout (|C| = 1, C.C1 = 0, C.C2 + C1.C1 = 0), the
// curve's own bits for the walk's first WalkRun() - 1 calls in one span and
// a fresh adaptor's from then on.
TEST(Geom2dAdaptor_CurveCache, JumpsGoToTheCurveAndAWalkBringsThePolynomialsBack)
{
  TColgp_Array1OfPnt2d aP(1, 3);
  aP(1) = gp_Pnt2d(1, 0);
  aP(2) = gp_Pnt2d(1, 1);
  aP(3) = gp_Pnt2d(0, 1);
  TColStd_Array1OfReal aW(1, 3);
  aW(1) = aW(3) = 1.0;
  aW(2)         = std::sqrt(0.5);
  const int               NS = 121;
  TColStd_Array1OfReal    aInner(1, NS - 1);
  TColStd_Array1OfInteger aOnes(1, NS - 1);
  for (int k = 1; k < NS; ++k)
  {
    aInner(k) = double(k) / NS;
    aOnes(k)  = 1;
  }
  const Handle(Geom2d_BSplineCurve) c = new Geom2d_BSplineCurve(aP, aW, reals({0, 1}), ints({3, 3}), 2);
  c->InsertKnots(aInner, aOnes);
  typedef BSplCLib_CurveCache<gp_Pnt2d, gp_Vec2d> Cache;
  ASSERT_GT(c->NbKnots() - 1, Cache::MaxSpans());
  auto same = [](const gp_XY& a, const gp_XY& b) { return a.X() == b.X() && a.Y() == b.Y(); };

  const Geom2dAdaptor_Curve aC(c), aFresh(c);
  const Adaptor2d_Curve2d&  aBase = aC;
  gp_Pnt2d                  P, Q, R;
  gp_Vec2d                  P1, P2, Q1, Q2, R1, R2;
  auto closedForm = [&](const double u) {
    const gp_Vec2d C(P.XY());
    EXPECT_NEAR(C.Magnitude(), 1.0, 1e-14) << u;
    EXPECT_NEAR(C.Dot(P1), 0.0, 1e-13 * P1.Magnitude()) << u;
    EXPECT_NEAR(C.Dot(P2) + P1.Dot(P1), 0.0, 1e-11 * (P2.Magnitude() + P1.SquareMagnitude())) << u;
  };
  for (int i = 0; i < 300; ++i)
  {
    const double u = std::fmod(0.001 + i * 0.6180339887, 1.0);
    aBase.D2(u, P, P1, P2);
    closedForm(u);
  }
  for (int i = 0; i < 200; ++i)
  {
    const double u = (36.1 + 0.05 * i) / NS;
    aBase.D2(u, P, P1, P2);
    aFresh.D2(u, Q, Q1, Q2);
    c->D2(u, R, R1, R2);
    closedForm(u);
    const bool aPoly   = same(P.XY(), Q.XY()) && same(P1.XY(), Q1.XY()) && same(P2.XY(), Q2.XY());
    const bool aDirect = same(P.XY(), R.XY()) && same(P1.XY(), R1.XY()) && same(P2.XY(), R2.XY());
    EXPECT_TRUE(i < Cache::WalkRun() - 1 ? aDirect : aPoly) << i << " " << u;
  }
}
