// Evaluation by every road against the Cox-de Boor recursion: B-spline
// curves and surfaces of degrees 1 to 9, clamped or periodic, polynomial or
// rational, uneven knots with a double one, at every knot, between knots and
// at scattered parameters.  The geometry's own evaluation, an adaptor that
// walks the parameters in order (through its span caches where the degree
// has them) and an adaptor that jumps about must all agree with the
// recursion to a few units of rounding of the size of the derivative.
#include "../../Ostrel/BSplCLib/BSplineReference.hxx"
#include "GeomAdaptor_TestArrays.hxx"

#include <GeomAdaptor_Curve.hxx>
#include <GeomAdaptor_Surface.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace
{
const double THE_EPS = std::numeric_limits<double>::epsilon();

// A direction of degree p: distinct knots of uneven steps, the middle one
// double (when the degree allows), clamped ends or periodic ones.
struct Dir
{
  int                 p;
  bool                per;
  std::vector<double> K;
  std::vector<int>    M;

  Dir(const int theP, const bool thePer, const int theNbKnots)
      : p(theP),
        per(thePer)
  {
    for (int i = 0; i < theNbKnots; ++i)
    {
      K.push_back(i == 0 ? 0.0 : K.back() + 1.0 + 0.6 * std::sin(1.7 * i));
      M.push_back(i == theNbKnots / 2 ? std::min(2, p) : 1);
    }
    if (!per)
      M.front() = M.back() = p + 1;
  }
  int NbPoles() const
  {
    int s = 0;
    for (int m : M)
      s += m;
    return per ? s - M.back() : s - p - 1;
  }
  double First() const { return K.front(); }
  double Last() const { return K.back(); }
  // The smallest span.
  double Step() const
  {
    double h = K.back() - K.front();
    for (size_t i = 1; i < K.size(); ++i)
      h = std::min(h, K[i] - K[i - 1]);
    return h;
  }
  // Every knot, the points at a quarter and a half of each span, and
  // scattered ones, in increasing order.
  std::vector<double> Params() const
  {
    std::vector<double> aRes;
    for (size_t i = 0; i + 1 < K.size(); ++i)
      for (double f : {0.0, 0.25, 0.5})
        aRes.push_back(K[i] + f * (K[i + 1] - K[i]));
    aRes.push_back(K.back() * (per ? 1.0 - 1e-12 : 1.0));
    for (int i = 0; i < 24; ++i)
      aRes.push_back(First() + std::fmod(0.013 + i * 0.6180339887, 1.0) * (Last() - First()));
    std::sort(aRes.begin(), aRes.end());
    return aRes;
  }
  // Flat knots of the recursion and the index of each basis function's
  // pole (the poles of a periodic direction repeated over five periods).
  void Reference(std::vector<double>& theFlat, std::vector<int>& thePole) const
  {
    const int           n = NbPoles();
    std::vector<double> aIdx(static_cast<size_t>(n)), aPoles, aWeights;
    for (int i = 0; i < n; ++i)
      aIdx[static_cast<size_t>(i)] = i;
    if (per)
      ref::Unwrap(K, M, p, aIdx, {}, 1, theFlat, aPoles, aWeights);
    else
    {
      theFlat = ref::Flat(K, M);
      aPoles  = aIdx;
    }
    thePole.assign(aPoles.begin(), aPoles.end());
  }
};

using GeomAdaptorTest::ints;
using GeomAdaptorTest::reals;

double weight(const int i, const int j = 0)
{
  return 1.0 + 0.5 * std::pow(std::sin(1.3 * i + 0.7 * j), 2);
}

// Largest distance of a to b, in units of theScale rounding.
double ulps(const gp_XYZ& a, const gp_XYZ& b, const double theScale)
{
  return (a - b).Modulus() / (THE_EPS * theScale);
}

struct CurveCase
{
  int  p;
  bool per, rat;
};

std::string name(const CurveCase& c)
{
  return "degree " + std::to_string(c.p) + (c.per ? ", periodic" : ", clamped") + (c.rat ? ", rational" : "");
}
} // namespace

// The point and three derivatives of curves of degrees 1 to 9 by the curve,
// by an adaptor walking in order and by an adaptor jumping from end to end.
TEST(GeomAdaptor_Evaluation, CurvesOfEveryDegreeAgreeWithTheRecursion)
{
  std::vector<CurveCase> aCases;
  for (int p = 1; p <= 9; ++p)
    for (bool aPer : {false, true})
      for (bool aRat : {false, true})
        aCases.push_back({p, aPer, aRat});
  double aWorst = 0.0;
  for (const CurveCase& c : aCases)
  {
    SCOPED_TRACE(name(c));
    const Dir          aD(c.p, c.per, c.p + 9);
    const int          n = aD.NbPoles();
    TColgp_Array1OfPnt aP(1, n);
    std::vector<double> aPV, aWV;
    for (int i = 1; i <= n; ++i)
    {
      aP(i) = gp_Pnt(3.0 * i, 2.0 * std::sin(0.9 * i), std::cos(0.4 * i) + 1.0);
      aWV.push_back(weight(i));
    }
    TColStd_Array1OfReal           aW  = reals(aWV);
    const Handle(Geom_BSplineCurve) aC =
      c.rat ? new Geom_BSplineCurve(aP, aW, reals(aD.K), ints(aD.M), c.p, c.per)
            : new Geom_BSplineCurve(aP, reals(aD.K), ints(aD.M), c.p, c.per);
    ASSERT_EQ(aC->IsRational(), c.rat);
    std::vector<double> t, aPoles, aWeights;
    std::vector<int>    aIdx;
    aD.Reference(t, aIdx);
    for (const int i : aIdx)
    {
      const gp_Pnt& q = aP(i + 1);
      aPoles.insert(aPoles.end(), {q.X(), q.Y(), q.Z()});
      if (c.rat)
        aWeights.push_back(aWV[static_cast<size_t>(i)]);
    }
    // The scale of derivative k: the poles' size over the smallest span's
    // share of the degree, to the power k; the weights' spread adds to it.
    double aSize = 0.0;
    for (int i = 1; i <= n; ++i)
      aSize = std::max(aSize, aP(i).XYZ().Modulus());
    const double aRate = (c.rat ? 3.0 : 1.0) * c.p / aD.Step();

    const GeomAdaptor_Curve aWalker(aC), aJumper(aC);
    const std::vector<double> aUs = aD.Params();
    for (size_t k = 0; k < aUs.size(); ++k)
    {
      const double u = aUs[k];
      // The parameter of the jumper's call before: the far end of the range.
      const double aFar = u < 0.5 * (aD.First() + aD.Last()) ? aD.Last() - 1e-3 : aD.First() + 1e-3;
      const std::vector<std::vector<double>> R = ref::Curve(t, c.p, aPoles, 3, aWeights, u);
      gp_Pnt                                 P[3];
      gp_Vec                                 V1[3], V2[3], V3[3];
      aC->D3(u, P[0], V1[0], V2[0], V3[0]);
      aWalker.D3(u, P[1], V1[1], V2[1], V3[1]);
      gp_Pnt aQ;
      aJumper.D0(aFar, aQ);
      aJumper.D3(u, P[2], V1[2], V2[2], V3[2]);
      const char* aRoads[] = {"curve", "walking adaptor", "jumping adaptor"};
      for (int r = 0; r < 3; ++r)
      {
        SCOPED_TRACE(std::string(aRoads[r]) + " at u = " + std::to_string(u));
        const gp_XYZ aGot[4] = {P[r].XYZ(), V1[r].XYZ(), V2[r].XYZ(), V3[r].XYZ()};
        double       aScale  = aSize;
        for (int d = 0; d <= 3; ++d, aScale *= aRate)
        {
          const double e = ulps(aGot[d], gp_XYZ(R[d][0], R[d][1], R[d][2]), aScale);
          aWorst         = std::max(aWorst, e);
          EXPECT_LT(e, 64.0) << "derivative " << d;
        }
        // D0, D1 and D2 give the leading terms of D3.
        gp_Pnt Q;
        gp_Vec Q1, Q2;
        if (r == 0)
          aC->D2(u, Q, Q1, Q2);
        else
          (r == 1 ? aWalker : aJumper).D2(u, Q, Q1, Q2);
        EXPECT_LT(ulps(Q.XYZ(), P[r].XYZ(), aSize), 64.0);
        EXPECT_LT(ulps(Q2.XYZ(), V2[r].XYZ(), aSize * aRate * aRate), 64.0);
      }
    }
  }
  RecordProperty("worst_ulps", std::to_string(aWorst));
}

// The point and first derivatives of surfaces of degrees (p, q) from 1 to
// 9, periodic in U or clamped, polynomial or rational, by the surface and
// by a walking and a jumping adaptor.
TEST(GeomAdaptor_Evaluation, SurfacesOfEveryDegreeAgreeWithTheRecursion)
{
  struct SurfaceCase
  {
    int  p, q;
    bool per, rat;
  };
  std::vector<SurfaceCase> aCases;
  for (int p = 1; p <= 9; ++p)
    for (bool aRat : {false, true})
    {
      aCases.push_back({p, 10 - p, false, aRat});
      aCases.push_back({p, p == 3 ? 3 : 1 + (p % 4), true, aRat});
    }
  double aWorst = 0.0;
  for (const SurfaceCase& c : aCases)
  {
    SCOPED_TRACE("degrees " + std::to_string(c.p) + ", " + std::to_string(c.q) + (c.per ? ", periodic in U" : "")
                 + (c.rat ? ", rational" : ""));
    const Dir          aU(c.p, c.per, c.p + 5), aV(c.q, false, c.q + 4);
    const int          NU = aU.NbPoles(), NV = aV.NbPoles();
    TColgp_Array2OfPnt aP(1, NU, 1, NV);
    TColStd_Array2OfReal aW(1, NU, 1, NV);
    double               aSize = 0.0;
    for (int i = 1; i <= NU; ++i)
      for (int j = 1; j <= NV; ++j)
      {
        aP(i, j) = gp_Pnt(2.0 * i + 0.3 * std::sin(j), 1.5 * j, std::sin(0.8 * i) * std::cos(0.5 * j) + 1.0);
        aW(i, j) = weight(i, j);
        aSize    = std::max(aSize, aP(i, j).XYZ().Modulus());
      }
    const Handle(Geom_BSplineSurface) aS =
      c.rat ? new Geom_BSplineSurface(aP, aW, reals(aU.K), reals(aV.K), ints(aU.M), ints(aV.M), c.p, c.q, c.per)
            : new Geom_BSplineSurface(aP, reals(aU.K), reals(aV.K), ints(aU.M), ints(aV.M), c.p, c.q, c.per);
    std::vector<double> tu, tv;
    std::vector<int>    iu, iv;
    aU.Reference(tu, iu);
    aV.Reference(tv, iv);
    const double aRate = (c.rat ? 3.0 : 1.0) * std::max(c.p / aU.Step(), c.q / aV.Step());

    // The basis functions and their derivatives at each parameter.
    auto aBasis = [](const std::vector<double>& t, const size_t theNb, const int p, const double x) {
      std::vector<std::array<double, 2>> aRes(theNb);
      for (size_t a = 0; a < theNb; ++a)
        aRes[a] = {ref::Basis(t, static_cast<int>(a), p, 0, x), ref::Basis(t, static_cast<int>(a), p, 1, x)};
      return aRes;
    };
    const GeomAdaptor_Surface aWalker(aS), aJumper(aS);
    const std::vector<double> aUs = aU.Params();
    std::vector<double>       aVs;
    for (const double v : aV.Params())
      if (aVs.size() % 3 == 0 || v == aV.Last())
        aVs.push_back(v);
    std::vector<std::vector<std::array<double, 2>>> aBv;
    for (const double v : aVs)
      aBv.push_back(aBasis(tv, iv.size(), c.q, v));
    for (const double u : aUs)
    {
      const std::vector<std::array<double, 2>> aBu = aBasis(tu, iu.size(), c.p, u);
      for (size_t k = 0; k < aVs.size(); ++k)
      {
        const double v = aVs[k];
        // The recursion: homogeneous sums and their first derivatives.
        double A[3][4] = {};
        for (size_t a = 0; a < iu.size(); ++a)
        {
          const std::array<double, 2>& bu = aBu[a];
          if (bu[0] == 0.0 && bu[1] == 0.0)
            continue;
          for (size_t b = 0; b < iv.size(); ++b)
          {
            const std::array<double, 2>& bv = aBv[k][b];
            const int                    i = iu[a] + 1, j = iv[b] + 1;
            const double w = c.rat ? aW(i, j) : 1.0;
            const double h[4] = {aP(i, j).X() * w, aP(i, j).Y() * w, aP(i, j).Z() * w, w};
            for (int d = 0; d < 4; ++d)
            {
              A[0][d] += bu[0] * bv[0] * h[d];
              A[1][d] += bu[1] * bv[0] * h[d];
              A[2][d] += bu[0] * bv[1] * h[d];
            }
          }
        }
        gp_XYZ R[3];
        R[0] = gp_XYZ(A[0][0], A[0][1], A[0][2]) / A[0][3];
        R[1] = (gp_XYZ(A[1][0], A[1][1], A[1][2]) - R[0] * A[1][3]) / A[0][3];
        R[2] = (gp_XYZ(A[2][0], A[2][1], A[2][2]) - R[0] * A[2][3]) / A[0][3];

        gp_Pnt P[3];
        gp_Vec DU[3], DV[3];
        aS->D1(u, v, P[0], DU[0], DV[0]);
        aWalker.D1(u, v, P[1], DU[1], DV[1]);
        gp_Pnt aQ;
        aJumper.D0(u < 0.5 * (aU.First() + aU.Last()) ? aU.Last() : aU.First(),
                   v < 0.5 * (aV.First() + aV.Last()) ? aV.Last() : aV.First(), aQ);
        aJumper.D1(u, v, P[2], DU[2], DV[2]);
        for (int r = 0; r < 3; ++r)
        {
          SCOPED_TRACE("road " + std::to_string(r) + " at (" + std::to_string(u) + ", " + std::to_string(v) + ")");
          EXPECT_LT(ulps(P[r].XYZ(), R[0], aSize), 64.0);
          EXPECT_LT(ulps(DU[r].XYZ(), R[1], aSize * aRate), 64.0);
          EXPECT_LT(ulps(DV[r].XYZ(), R[2], aSize * aRate), 64.0);
          aWorst = std::max({aWorst, ulps(P[r].XYZ(), R[0], aSize), ulps(DU[r].XYZ(), R[1], aSize * aRate),
                             ulps(DV[r].XYZ(), R[2], aSize * aRate)});
        }
      }
    }
  }
  RecordProperty("worst_ulps", std::to_string(aWorst));
}
