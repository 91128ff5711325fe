// Costs of B-spline evaluation and editing: curve points (cubic, 100 poles),
// surface points (bicubic, 20 x 20 poles), knot insertion.  Items are
// evaluations or insertions.
#include <BSplCLib.hxx>
#include <BSplSLib.hxx>

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace
{
// Clamped uniform knots of degree p for theNbPoles poles on [0, 1].
void uniformKnots(const int p, const int theNbPoles, TColStd_Array1OfReal& theKnots, TColStd_Array1OfInteger& theMults,
                  TColStd_Array1OfReal& theFlat)
{
  // A clamped spline of degree p has N - p + 1 distinct knots: 98 for the 100-pole cubic, 18 for
  // the 20 poles of a surface side. At least p + 1 poles are needed, otherwise n - 1 below is zero
  // or negative.
  const int n = theNbPoles - p + 1;
  for (int i = 1; i <= n; ++i)
  {
    theKnots(i) = double(i - 1) / (n - 1);
    // The multiplicities must sum to poles + p + 1, here 4 + 96 * 1 + 4 = 104 for 100 poles;
    // theFlat has to have exactly that length.
    theMults(i) = (i == 1 || i == n) ? p + 1 : 1;
  }
  // Writes each knot as often as its multiplicity, so both arrays must be filled first.
  BSplCLib::KnotSequence(theKnots, theMults, theFlat);
}

// Input of the curve benchmarks. Each one builds its own const copy before its loop, so
// construction is not timed.
struct CurveData
{
  // The member initializers below size the 1-based arrays from these constants, so changing p or N
  // resizes them all together.
  static constexpr int    p = 3, N = 100, NK = N - p + 1;
  TColgp_Array1OfPnt      poles{1, N};
  TColStd_Array1OfReal    weights{1, N};
  TColStd_Array1OfReal    knots{1, NK};
  TColStd_Array1OfInteger mults{1, NK};
  TColStd_Array1OfReal    flat{1, N + p + 1};
  std::vector<double>     params;

  CurveData()
  {
    for (int i = 1; i <= N; ++i)
    {
      poles(i)   = gp_Pnt(i, std::sin(0.3 * i), std::cos(0.2 * i));
      // Weights stay within 1 and 1.3: positive, and unequal so that the curve is truly rational.
      weights(i) = 1.0 + 0.3 * std::sin(0.7 * i) * std::sin(0.7 * i);
    }
    uniformKnots(p, N, knots, mults, flat);
    // Multiples of the golden ratio's fraction fill [0, 1) evenly, yet neighbours lie far apart
    // (0, 0.618, 0.236, 0.854), so successive evaluations change span. The count is a power of two
    // because the loops wrap their index with & 1023.
    for (int k = 0; k < 1024; ++k)
      params.push_back(std::fmod(k * 0.6180339887, 1.0));
  }
};

void CurveD0Flat(benchmark::State& theState)
{
  const CurveData d;
  size_t          k = 0;
  for (auto _ : theState)
  {
    gp_Pnt P;
    // Span index 0 makes the call locate the span from the parameter, so the search is part of the
    // cost. Null multiplicities mean that the knots are passed flat.
    BSplCLib::D0(d.params[k++ & 1023], 0, d.p, false, d.poles, nullptr, d.flat, nullptr, P);
    benchmark::DoNotOptimize(P);
  }
  theState.SetItemsProcessed(theState.iterations());
}
BENCHMARK(CurveD0Flat);

void CurveD0Rational(benchmark::State& theState)
{
  const CurveData d;
  size_t          k = 0;
  for (auto _ : theState)
  {
    gp_Pnt P;
    // Passing the weights selects the rational form, which adds a fourth coordinate and a division
    // to the work of CurveD0Flat.
    BSplCLib::D0(d.params[k++ & 1023], 0, d.p, false, d.poles, &d.weights, d.flat, nullptr, P);
    benchmark::DoNotOptimize(P);
  }
  theState.SetItemsProcessed(theState.iterations());
}
BENCHMARK(CurveD0Rational);

void CurveD0KnotsAndMults(benchmark::State& theState)
{
  const CurveData d;
  size_t          k = 0;
  for (auto _ : theState)
  {
    gp_Pnt P;
    // Takes the distinct knots with their multiplicities instead of the flat sequence; the curve
    // and parameters are those of CurveD0Flat, so the two times compare directly.
    BSplCLib::D0(d.params[k++ & 1023], 0, d.p, false, d.poles, nullptr, d.knots, &d.mults, P);
    benchmark::DoNotOptimize(P);
  }
  theState.SetItemsProcessed(theState.iterations());
}
BENCHMARK(CurveD0KnotsAndMults);

void CurveD2Flat(benchmark::State& theState)
{
  const CurveData d;
  size_t          k = 0;
  for (auto _ : theState)
  {
    gp_Pnt P;
    gp_Vec V1, V2;
    BSplCLib::D2(d.params[k++ & 1023], 0, d.p, false, d.poles, nullptr, d.flat, nullptr, P, V1, V2);
    benchmark::DoNotOptimize(P);
    benchmark::DoNotOptimize(V2);
  }
  theState.SetItemsProcessed(theState.iterations());
}
BENCHMARK(CurveD2Flat);

// Repeated evaluation on one span through its polynomial cache.
void CurveCacheD0(benchmark::State& theState)
{
  const CurveData    d;
  TColgp_Array1OfPnt aCache(1, d.p + 1);
  // An inner span, from 39/97 to 40/97.
  const double       aStart = d.knots(40), aLength = d.knots(41) - d.knots(40);
  // Built once outside the loop, so only the evaluation of the four cached coefficients is timed.
  BSplCLib::BuildCache(aStart, aLength, false, d.p, d.flat, d.poles, nullptr, aCache, nullptr);
  size_t k = 0;
  for (auto _ : theState)
  {
    gp_Pnt P;
    // The table values are below 1, so scaling them by the span length keeps the parameter in the
    // span for which the cache holds.
    BSplCLib::CacheD0(aStart + aLength * d.params[k++ & 1023], d.p, aStart, aLength, aCache, nullptr, P);
    benchmark::DoNotOptimize(P);
  }
  theState.SetItemsProcessed(theState.iterations());
}
BENCHMARK(CurveCacheD0);

struct SurfaceData
{
  // 18 knots make 17 spans a side; u and v share one set of knots, which works because the net is
  // square.
  static constexpr int    p = 3, N = 20, NK = N - p + 1;
  TColgp_Array2OfPnt      poles{1, N, 1, N};
  TColStd_Array2OfReal    weights{1, N, 1, N};
  TColStd_Array1OfReal    knots{1, NK};
  TColStd_Array1OfInteger mults{1, NK};
  TColStd_Array1OfReal    flat{1, N + p + 1};
  std::vector<double>     params;

  SurfaceData()
  {
    for (int i = 1; i <= N; ++i)
      for (int j = 1; j <= N; ++j)
      {
        poles(i, j)   = gp_Pnt(i, j, std::sin(0.4 * i) * std::cos(0.3 * j));
        weights(i, j) = 1.0 + 0.2 * std::sin(0.5 * i + 0.3 * j) * std::sin(0.5 * i + 0.3 * j);
      }
    uniformKnots(p, N, knots, mults, flat);
    for (int k = 0; k < 1024; ++k)
      params.push_back(std::fmod(k * 0.6180339887, 1.0));
  }
};

void SurfaceD0Flat(benchmark::State& theState)
{
  const SurfaceData d;
  size_t            k = 0;
  for (auto _ : theState)
  {
    // As 7 is odd, v also runs through all 1024 entries. The two indices differ by 6k + 3, an odd
    // number, so u and v never take the same entry and the points stay off the diagonal.
    const double u = d.params[k & 1023], v = d.params[(k * 7 + 3) & 1023];
    ++k;
    gp_Pnt P;
    BSplSLib::D0(u, v, 0, 0, d.poles, nullptr, d.flat, d.flat, nullptr, nullptr, d.p, d.p, false, false, false,
                 false, P);
    benchmark::DoNotOptimize(P);
  }
  theState.SetItemsProcessed(theState.iterations());
}
BENCHMARK(SurfaceD0Flat);

void SurfaceD0Rational(benchmark::State& theState)
{
  const SurfaceData d;
  size_t            k = 0;
  for (auto _ : theState)
  {
    const double u = d.params[k & 1023], v = d.params[(k * 7 + 3) & 1023];
    ++k;
    gp_Pnt P;
    // The first two flags declare the surface rational in u and v and go together with the
    // weights; the last two say that it is not periodic.
    BSplSLib::D0(u, v, 0, 0, d.poles, &d.weights, d.flat, d.flat, nullptr, nullptr, d.p, d.p, true, true, false,
                 false, P);
    benchmark::DoNotOptimize(P);
  }
  theState.SetItemsProcessed(theState.iterations());
}
BENCHMARK(SurfaceD0Rational);

void SurfaceD1Flat(benchmark::State& theState)
{
  const SurfaceData d;
  size_t            k = 0;
  for (auto _ : theState)
  {
    const double u = d.params[k & 1023], v = d.params[(k * 7 + 3) & 1023];
    ++k;
    gp_Pnt P;
    gp_Vec Du, Dv;
    BSplSLib::D1(u, v, 0, 0, d.poles, nullptr, d.flat, d.flat, nullptr, nullptr, d.p, d.p, false, false, false,
                 false, P, Du, Dv);
    benchmark::DoNotOptimize(P);
    benchmark::DoNotOptimize(Dv);
  }
  theState.SetItemsProcessed(theState.iterations());
}
BENCHMARK(SurfaceD1Flat);

void SurfaceD2Flat(benchmark::State& theState)
{
  const SurfaceData d;
  size_t            k = 0;
  for (auto _ : theState)
  {
    const double u = d.params[k & 1023], v = d.params[(k * 7 + 3) & 1023];
    ++k;
    gp_Pnt P;
    gp_Vec Du, Dv, Duu, Dvv, Duv;
    BSplSLib::D2(u, v, 0, 0, d.poles, nullptr, d.flat, d.flat, nullptr, nullptr, d.p, d.p, false, false, false,
                 false, P, Du, Dv, Duu, Dvv, Duv);
    benchmark::DoNotOptimize(P);
    benchmark::DoNotOptimize(Duv);
  }
  theState.SetItemsProcessed(theState.iterations());
}
BENCHMARK(SurfaceD2Flat);

// The polynomial of one bicubic patch (what an adaptor pays on leaving a
// patch).
void SurfaceBuildCache(benchmark::State& theState)
{
  const SurfaceData  d;
  TColgp_Array2OfPnt aCache(1, d.p + 1, 1, d.p + 1);
  size_t             k = 0;
  for (auto _ : theState)
  {
    // In the flat knots, entries 1 to 4 are 0 and entry 4 + m is m / 17. So i = 4 to 18 names
    // spans of length 1/17, from [0, 1/17] to [14/17, 15/17], and never an empty one among the
    // repeated end knots.
    const int i = 4 + static_cast<int>(k++ % 15);
    // The same i serves u and v, so the patches lie along the diagonal. Passing it as the span
    // index spares the search, leaving the cost of the polynomial itself.
    BSplSLib::BuildCache(d.flat(i), d.flat(i), d.flat(i + 1) - d.flat(i), d.flat(i + 1) - d.flat(i), false, false,
                         d.p, d.p, i, i, d.flat, d.flat, d.poles, nullptr, aCache, nullptr);
    benchmark::DoNotOptimize(aCache(1, 1));
  }
  theState.SetItemsProcessed(theState.iterations());
}
BENCHMARK(SurfaceBuildCache);

void SurfaceCacheD0(benchmark::State& theState)
{
  const SurfaceData    d;
  TColgp_Array2OfPnt   aCache(1, d.p + 1, 1, d.p + 1);
  // One inner patch, from 7/17 to 8/17 in both directions; u and v below are scaled into it, as in
  // CurveCacheD0.
  const double         aStart = d.knots(8), aLength = d.knots(9) - d.knots(8);
  BSplSLib::BuildCache(aStart, aStart, aLength, aLength, false, false, d.p, d.p, 0, 0, d.flat, d.flat, d.poles,
                       nullptr, aCache, nullptr);
  size_t k = 0;
  for (auto _ : theState)
  {
    const double u = aStart + aLength * d.params[k & 1023], v = aStart + aLength * d.params[(k * 7 + 3) & 1023];
    ++k;
    gp_Pnt P;
    BSplSLib::CacheD0(u, v, d.p, d.p, aStart, aStart, aLength, aLength, aCache, nullptr, P);
    benchmark::DoNotOptimize(P);
  }
  theState.SetItemsProcessed(theState.iterations());
}
BENCHMARK(SurfaceCacheD0);

// One knot inserted into the cubic of 100 poles (new arrays each time).
void InsertOneKnot(benchmark::State& theState)
{
  const CurveData         d;
  TColStd_Array1OfReal    aAdd(1, 1);
  // One inserted knot adds one pole and, when it meets no existing knot, one distinct knot.
  TColgp_Array1OfPnt      aNewPoles(1, d.N + 1);
  TColStd_Array1OfReal    aNewKnots(1, d.NK + 1);
  TColStd_Array1OfInteger aNewMults(1, d.NK + 1);
  size_t                  k = 0;
  for (auto _ : theState)
  {
    // Maps the table to [0.001, 0.999), clear of the end knots, which already have full
    // multiplicity.
    aAdd(1) = 0.001 + 0.998 * d.params[k++ & 1023];
    // Null multiplicities insert each knot once. The source arrays are const, so every iteration
    // starts from the same 100 poles.
    BSplCLib::InsertKnots(d.p, false, d.poles, nullptr, d.knots, d.mults, aAdd, nullptr, aNewPoles, nullptr,
                          aNewKnots, aNewMults, 0.0, true);
    benchmark::DoNotOptimize(aNewPoles(1));
  }
  theState.SetItemsProcessed(theState.iterations());
}
BENCHMARK(InsertOneKnot);

// Twenty knots at once into the same curve (items: knots inserted).
void InsertTwentyKnots(benchmark::State& theState)
{
  const CurveData         d;
  TColStd_Array1OfReal    aAdd(1, 20);
  // Increasing values 0.026, 0.076, ... 0.976. None is a multiple of 1/97, so all twenty are new
  // knots and fill the 20 extra places in the arrays below.
  for (int i = 1; i <= 20; ++i)
    aAdd(i) = (i - 0.5) / 20.0 + 1e-3;
  TColgp_Array1OfPnt      aNewPoles(1, d.N + 20);
  TColStd_Array1OfReal    aNewKnots(1, d.NK + 20);
  TColStd_Array1OfInteger aNewMults(1, d.NK + 20);
  for (auto _ : theState)
  {
    BSplCLib::InsertKnots(d.p, false, d.poles, nullptr, d.knots, d.mults, aAdd, nullptr, aNewPoles, nullptr,
                          aNewKnots, aNewMults, 0.0, true);
    benchmark::DoNotOptimize(aNewPoles(1));
  }
  // Counts knots rather than calls, so the rate compares with that of InsertOneKnot.
  theState.SetItemsProcessed(theState.iterations() * 20);
}
BENCHMARK(InsertTwentyKnots);
} // namespace
