// The fast span kernel of the curve evaluators (branch-free span search,
// fixed and run-time degrees) against the Cox-de Boor recursion, and the
// span caches against the direct evaluation, at knots and inside spans,
// periodic or not, rational or not.
#include "BSplineReference.hxx"

#include <BSplCLib.hxx>
#include <BSplCLib_SpanBasis.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace
{
struct CurveCase
{
  const char*         name;
  int                 p;
  std::vector<double> K;
  std::vector<int>    M;
  bool                per;
};

// Degrees 1 to 7 take the compile-time kernels (4 to 7 when not rational),
// 8 the run-time one; one span, a few and many, even and uneven, exercise
// each way of finding the span.
const std::vector<CurveCase>& cases()
{
  static const std::vector<CurveCase> aCases = {
    {"linear", 1, {0, 1, 2, 3}, {2, 1, 1, 2}, false},
    {"quadratic, double knot", 2, {0, 0.5, 1.2, 2}, {3, 2, 1, 3}, false},
    {"cubic, uniform", 3, {0, 1, 2, 3, 4, 5}, {4, 1, 1, 1, 1, 4}, false},
    {"cubic, periodic", 3, {0, 1, 2, 2.5, 4}, {1, 1, 2, 1, 1}, true},
    {"quartic, unclamped", 4, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, false},
    {"quintic, periodic", 5, {0, 0.7, 1.1, 2, 3.2, 4}, {2, 1, 1, 2, 1, 2}, true},
    {"cubic, uneven spans", 3, {0, 0.1, 0.15, 1, 2.7, 3, 4}, {4, 1, 1, 2, 1, 1, 4}, false},
    {"sextic, one span", 6, {-1, 2}, {7, 7}, false},
    {"septic, three spans", 7, {0, 0.4, 0.5, 2}, {8, 3, 1, 8}, false},
    {"degree 8", 8, {0, 1, 3}, {9, 4, 9}, false},
  };
  return aCases;
}

struct Curve
{
  const CurveCase&        c;
  TColStd_Array1OfReal    knots, flat, weights;
  TColStd_Array1OfInteger mults;
  TColgp_Array1OfPnt      poles;
  int                     nbPoles;

  static int count(const CurveCase& c)
  {
    int s = 0;
    for (int m : c.M)
      s += m;
    return c.per ? s - c.M.back() : s - c.p - 1;
  }

  static TColStd_Array1OfReal flatOf(const CurveCase& c)
  {
    TColStd_Array1OfReal    aK(1, static_cast<int>(c.K.size()));
    TColStd_Array1OfInteger aM(1, static_cast<int>(c.M.size()));
    for (size_t i = 0; i < c.K.size(); ++i)
    {
      aK(static_cast<int>(i) + 1) = c.K[i];
      aM(static_cast<int>(i) + 1) = c.M[i];
    }
    TColStd_Array1OfReal aFlat(1, BSplCLib::KnotSequenceLength(aM, c.p, c.per));
    BSplCLib::KnotSequence(aK, aM, c.p, c.per, aFlat);
    return aFlat;
  }

  explicit Curve(const CurveCase& theC)
      : c(theC), knots(1, static_cast<int>(theC.K.size())), flat(flatOf(theC)), weights(1, count(theC)),
        mults(1, static_cast<int>(theC.M.size())), poles(1, count(theC)), nbPoles(count(theC))
  {
    for (size_t i = 0; i < c.K.size(); ++i)
    {
      knots(static_cast<int>(i) + 1) = c.K[i];
      mults(static_cast<int>(i) + 1) = c.M[i];
    }
    for (int i = 1; i <= nbPoles; ++i)
    {
      poles(i)   = gp_Pnt(i + 0.3 * std::sin(2.1 * i), std::cos(1.3 * i), 0.5 * i * i - 3.0);
      weights(i) = 1.0 + 0.6 * std::fabs(std::sin(1.7 * i));
    }
  }

  double First() const { return c.per ? c.K.front() : flat(c.p + 1); }
  double Last() const { return c.per ? c.K.back() : flat(flat.Length() - c.p); }

  // Reference value and derivatives 0..3 at u in [First, Last).
  std::vector<std::vector<double>> Reference(const double u, const bool theRational) const
  {
    std::vector<double> P, w;
    for (int i = 1; i <= nbPoles; ++i)
    {
      for (int d = 1; d <= 3; ++d)
        P.push_back(poles(i).Coord(d));
      w.push_back(weights(i));
    }
    if (!theRational)
      w.clear();
    if (!c.per)
    {
      std::vector<double> t;
      for (int i = 1; i <= flat.Length(); ++i)
        t.push_back(flat(i));
      return ref::Curve(t, c.p, P, 3, w, u);
    }
    std::vector<double> t, aP, aW;
    ref::Unwrap(c.K, c.M, c.p, P, w, 3, t, aP, aW);
    return ref::Curve(t, c.p, aP, 3, aW, u);
  }

  // Parameters: inside spans, on every knot of the range, the ends.
  std::vector<double> Params() const
  {
    std::vector<double> aRes;
    const double        a = First(), b = Last();
    for (double f : {0.0, 0.13, 0.37, 0.5, 0.71, 0.94})
      aRes.push_back(a + f * (b - a));
    for (double k : c.K)
      if (k > a && k < b)
        aRes.push_back(k);
    if (!c.per)
      aRes.push_back(b);
    return aRes;
  }
};

double scaleOf(const std::vector<double>& v)
{
  return 1.0 + std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
}

void expectVec(const gp_XYZ& theV, const std::vector<double>& theR, const double theRelTol, const std::string& what)
{
  const double aTol = theRelTol * scaleOf(theR);
  EXPECT_NEAR(theV.X(), theR[0], aTol) << what;
  EXPECT_NEAR(theV.Y(), theR[1], aTol) << what;
  EXPECT_NEAR(theV.Z(), theR[2], aTol) << what;
}
} // namespace

namespace
{
// Parameters that try a span search on flat knots t: far beyond the ends,
// NaN, every knot and its two neighbours, and the points at theFractions
// of every span.
std::vector<double> probes(const std::vector<double>& t, const std::vector<double>& theFractions)
{
  std::vector<double> aUs = {-1e300, t.front() - 1.0, t.back() + 1.0, 1e300,
                             std::numeric_limits<double>::quiet_NaN()};
  for (size_t i = 0; i < t.size(); ++i)
  {
    aUs.push_back(t[i]);
    aUs.push_back(std::nextafter(t[i], -1e300));
    aUs.push_back(std::nextafter(t[i], 1e300));
    if (i + 1 < t.size())
      for (double f : theFractions)
        aUs.push_back(t[i] + f * (t[i + 1] - t[i]));
  }
  return aUs;
}
} // namespace

TEST(BSplCLib_SpanBasis, LocateSpanAgreesWithTheBinarySearchOfTheLocalBasis)
{
  // Repeated values at both ends and inside, an empty span in the middle.
  const std::vector<std::vector<double>> aTables = {
    {0, 0, 0, 0, 1, 2, 2, 2, 3, 4, 4, 4, 4},
    {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17},
    {-2, -1, -1, 0.5, 0.5, 0.5, 3, 7},
    {5, 5, 6},
  };
  for (const auto& t : aTables)
  {
    const int aLo = 1, aHi = static_cast<int>(t.size()) - 2;
    for (double u : probes(t, {0.5}))
      EXPECT_EQ(BSplCLib_SpanBasis::LocateSpan(t.data(), aLo, aHi, u),
                BSplCLib_LocalBasis::LocateSpan(t.data(), aLo, aHi, u))
        << "u = " << u << ", table of " << t.size();
  }
}

namespace
{
// Flat knots of degree 3 (ends quadruple) with the interior steps given.
std::vector<double> flatKnots(const std::vector<double>& theSteps, const double theFrom)
{
  std::vector<double> t(4, theFrom);
  for (double aStep : theSteps)
    t.push_back(t.back() + aStep);
  for (int i = 0; i < 3; ++i)
    t.push_back(t.back());
  return t;
}
} // namespace

// The spans' search with its table for uneven knots gives the binary
// search's span at knots, next to them, inside spans, beyond the ends and
// at NaN; the table is made where the equal-span guess misses (not on even
// knots, nor where knots cluster so that a bucket meets many), and a copy
// answers alike from a table of its own, as does a move.
TEST(BSplCLib_SpanBasis, IndexedSpansFindTheSpanOfTheBinarySearch)
{
  struct Case
  {
    const char*         name;
    std::vector<double> t;
    bool                table;
  };
  std::vector<double> anUneven, aDoubled, aTripled, aClustered, anEven, aFar, aFew, aLong;
  for (int i = 0; i < 300; ++i)
    anUneven.push_back(1.0 + 0.8 * std::sin(2.3 * i));
  for (int i = 0; i < 40; ++i)
  {
    aDoubled.push_back(i % 5 == 0 ? 0.0 : 1.0 + 0.7 * std::cos(1.7 * i)); // empty spans: double knots
    aTripled.push_back(i % 8 == 1 || i % 8 == 2 ? 0.0 : 1.0 + 0.7 * std::cos(1.7 * i)); // triple knots
    aClustered.push_back(i % 10 == 0 ? 1.0 : 1e-3);
    anEven.push_back(0.25);
    aFar.push_back(1e-3 * (1.0 + 0.8 * std::sin(2.3 * i)));
    aLong.push_back(i == 20 || i == 38 ? 12.0 : 1.0 + 0.5 * std::cos(1.7 * i)); // spans of many buckets
  }
  aFew = {1.0, 0.2, 1.8, 0.3, 1.5};
  const std::vector<Case> aCases = {{"uneven", flatKnots(anUneven, 0.0), true},
                                    {"double knots", flatKnots(aDoubled, -3.0), true},
                                    {"triple knots", flatKnots(aTripled, 2.0), true},
                                    {"clustered", flatKnots(aClustered, 0.0), false},
                                    {"even", flatKnots(anEven, 0.0), false},
                                    {"far from zero", flatKnots(aFar, 1e8), true},
                                    {"few spans", flatKnots(aFew, 0.0), false},
                                    {"long spans, one near the end", flatKnots(aLong, 0.0), true}};
  for (const Case& aCase : aCases)
  {
    const std::vector<double>& t   = aCase.t;
    const int                  aLo = 3, aHi = static_cast<int>(t.size()) - 5;
    auto                       anOwn = std::make_unique<BSplCLib_SpanBasis::IndexedSpans>();
    anOwn->Take(t.data(), aLo, aHi);
    EXPECT_EQ(anOwn->Table != nullptr, aCase.table) << aCase.name;
    BSplCLib_SpanBasis::IndexedSpans aCopy(*anOwn), anAssigned, aTaken(*anOwn), aMoved;
    anAssigned = *anOwn;
    BSplCLib_SpanBasis::IndexedSpans aMovedIn(std::move(aTaken));
    aMoved = std::move(aMovedIn);
    EXPECT_EQ(aMovedIn.Table, nullptr) << aCase.name;
    const BSplCLib_SpanBasis::Spans aView = *anOwn;
    if (aCase.table)
    {
      EXPECT_NE(aCopy.Table, anOwn->Table) << aCase.name;
    }

    std::vector<double> aUs = probes(t, {0.5, 0.01, 0.99});
    for (int k = 0; k <= 4000; ++k)
      aUs.push_back(t[aLo] + (t[aHi + 1] - t[aLo]) * k / 4000.0);
    for (double u : aUs)
    {
      const int aRef = BSplCLib_LocalBasis::LocateSpan(t.data(), aLo, aHi, u);
      ASSERT_EQ(anOwn->Find(t.data(), u), aRef) << aCase.name << ", u = " << u;
      ASSERT_EQ(aView.Find(t.data(), u), aRef) << aCase.name << ", u = " << u;
      const int aSettled = anOwn->Settle(t.data(), u);
      ASSERT_TRUE(aSettled == -1 || aSettled == aRef) << aCase.name << ", u = " << u;
      if (aCase.table && t[aLo] <= u && u < t[aHi + 1])
      {
        ASSERT_EQ(aSettled, aRef) << aCase.name << ", u = " << u;
      }
    }
    anOwn.reset();
    for (double u : aUs)
    {
      const int aRef = BSplCLib_LocalBasis::LocateSpan(t.data(), aLo, aHi, u);
      ASSERT_EQ(aCopy.Find(t.data(), u), aRef) << aCase.name << ", u = " << u;
      ASSERT_EQ(anAssigned.Find(t.data(), u), aRef) << aCase.name << ", u = " << u;
      ASSERT_EQ(aMoved.Find(t.data(), u), aRef) << aCase.name << ", u = " << u;
    }
  }
}

TEST(BSplCLib_SpanEvaluation, DirectFormsMatchTheRecursion)
{
  for (const CurveCase& aCase : cases())
  {
    const Curve C(aCase);
    for (const bool aRat : {false, true})
    {
      SCOPED_TRACE(std::string(aCase.name) + (aRat ? ", rational" : ""));
      const TColStd_Array1OfReal* aW = aRat ? &C.weights : nullptr;
      for (const double u : C.Params())
      {
        const auto        R  = C.Reference(u, aRat);
        const std::string at = "u = " + std::to_string(u);
        for (const bool aFlat : {true, false})
        {
          const TColStd_Array1OfReal&    aK = aFlat ? C.flat : C.knots;
          const TColStd_Array1OfInteger* aM = aFlat ? nullptr : &C.mults;
          gp_Pnt                         p0, p1, p2, p3;
          gp_Vec                         d1, d2, d3, e1, e2, f1;
          BSplCLib::D0(u, 0, aCase.p, aCase.per, C.poles, aW, aK, aM, p0);
          BSplCLib::D1(u, 0, aCase.p, aCase.per, C.poles, aW, aK, aM, p1, f1);
          BSplCLib::D2(u, 0, aCase.p, aCase.per, C.poles, aW, aK, aM, p2, e1, e2);
          BSplCLib::D3(u, 0, aCase.p, aCase.per, C.poles, aW, aK, aM, p3, d1, d2, d3);
          for (const gp_Pnt& p : {p0, p1, p2, p3})
            expectVec(p.XYZ(), R[0], 1e-12, at + " P");
          for (const gp_Vec& v : {f1, e1, d1})
            expectVec(v.XYZ(), R[1], 1e-10, at + " D1");
          for (const gp_Vec& v : {e2, d2})
            expectVec(v.XYZ(), R[2], 1e-9, at + " D2");
          expectVec(d3.XYZ(), R[3], 1e-8, at + " D3");
        }
      }
    }
  }
}

// Each span's cache, built from any parameter of it, answers like the
// direct evaluation on that span, inside it, at its ends and (for the end
// spans of a non-periodic curve) beyond them.
TEST(BSplCLib_SpanEvaluation, CacheOfEverySpanMatchesTheDirectEvaluation)
{
  for (const CurveCase& aCase : cases())
  {
    const Curve            C(aCase);
    const int              p = aCase.p;
    const Standard_Real*   t = C.flat.begin();
    const int              aLo = p, aHi = C.flat.Length() - p - 2;
    for (const bool aRat : {false, true})
    {
      SCOPED_TRACE(std::string(aCase.name) + (aRat ? ", rational" : ""));
      const TColStd_Array1OfReal* aW = aRat ? &C.weights : nullptr;
      for (int j = aLo; j <= aHi; ++j)
      {
        if (!(t[j] < t[j + 1]))
          continue;
        // The cache parameter need not be the start of the span.
        const double       a = t[j], h = t[j + 1] - t[j], c0 = a + 0.4 * h;
        TColgp_Array1OfPnt aCache(1, p + 1);
        TColStd_Array1OfReal aCW(1, p + 1);
        BSplCLib::BuildCache(c0, h, aCase.per, p, C.flat, C.poles, aW, aCache, aRat ? &aCW : nullptr);
        std::vector<double> aUs = {a, a + 0.25 * h, a + 0.8 * h, t[j + 1]};
        if (!aCase.per && j == aLo)
          aUs.push_back(a - 0.3 * h);
        if (!aCase.per && t[j + 1] == t[aHi + 1])
          aUs.push_back(t[j + 1] + 0.3 * h);
        for (const double u : aUs)
        {
          // The span's polynomial directly: its flat index, u as it is.
          gp_Pnt P, Q;
          gp_Vec V1, V2, V3, W1, W2, W3;
          BSplCLib::D3(u, j + 1, p, aCase.per, C.poles, aW, C.flat, BSplCLib::NoMults(), P, V1, V2, V3);
          BSplCLib::CacheD3(u, p, c0, h, aCache, aRat ? &aCW : nullptr, Q, W1, W2, W3);
          const std::string at = "span " + std::to_string(j) + ", u = " + std::to_string(u);
          const double      s  = 1.0 + P.XYZ().Modulus();
          EXPECT_LE(P.Distance(Q), 1e-12 * s) << at;
          EXPECT_LE((V1 - W1).Magnitude(), 1e-12 * (s + V1.Magnitude())) << at;
          EXPECT_LE((V2 - W2).Magnitude(), 1e-11 * (s + V2.Magnitude())) << at;
          EXPECT_LE((V3 - W3).Magnitude(), 1e-10 * (s + V3.Magnitude())) << at;
          gp_Pnt Q0, Q1, Q2;
          gp_Vec X1, Y1, Y2;
          BSplCLib::CacheD0(u, p, c0, h, aCache, aRat ? &aCW : nullptr, Q0);
          BSplCLib::CacheD1(u, p, c0, h, aCache, aRat ? &aCW : nullptr, Q1, X1);
          BSplCLib::CacheD2(u, p, c0, h, aCache, aRat ? &aCW : nullptr, Q2, Y1, Y2);
          for (const gp_Pnt& q : {Q0, Q1, Q2})
            EXPECT_LE(q.Distance(Q), 1e-14 * s) << at;
          EXPECT_LE((X1 - W1).Magnitude(), 1e-13 * (s + W1.Magnitude())) << at;
          EXPECT_LE((Y2 - W2).Magnitude(), 1e-13 * (s + W2.Magnitude())) << at;
        }
      }
    }
  }
}
