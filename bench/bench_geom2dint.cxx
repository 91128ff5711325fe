// Cost of intersecting two 2D cubic B-spline curves of 50 poles that cross
// 10 times (a wave about y = 0 against a straight B-spline along y = 0):
// items are intersections of the pair.  The straight curve is moved a
// little between calls so that every call solves a new problem.  Both go
// through the general intersector, which sends such a pair to the polygon
// method; the second benchmark calls the polygon method directly.
#include <Geom2dInt_GInter.hxx>

#include <Geom2d_BSplineCurve.hxx>
#include <Geom2dAdaptor_Curve.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt2d.hxx>

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace
{
const double THE_PI = 3.14159265358979323846;

// A clamped cubic B-spline with uniform knots on [0, 1] and 50 poles at
// x = (i - 1) / 49, y = theAmplitude * cos(10 pi x) + theShift.
Handle(Geom2d_BSplineCurve) cubicCurve(const double theAmplitude, const double theShift)
{
  const int               n = 50, p = 3, aNbKnots = n - p + 1;
  TColgp_Array1OfPnt2d    aPoles(1, n);
  TColStd_Array1OfReal    aKnots(1, aNbKnots);
  TColStd_Array1OfInteger aMults(1, aNbKnots);
  for (int i = 1; i <= n; ++i)
  {
    const double x = double(i - 1) / (n - 1);
    aPoles(i)      = gp_Pnt2d(x, theAmplitude * std::cos(10.0 * THE_PI * x) + theShift);
  }
  for (int k = 1; k <= aNbKnots; ++k)
  {
    aKnots(k) = double(k - 1) / (aNbKnots - 1);
    aMults(k) = (k == 1 || k == aNbKnots) ? p + 1 : 1;
  }
  return new Geom2d_BSplineCurve(aPoles, aKnots, aMults, p);
}

IntRes2d_Domain domainOf(const Adaptor2d_Curve2d& C)
{
  const double u0 = C.FirstParameter(), u1 = C.LastParameter();
  return IntRes2d_Domain(C.Value(u0), u0, 1e-9, C.Value(u1), u1, 1e-9);
}

// The wave and 16 straight curves moved by up to 0.01 about y = 0.
struct Fixture
{
  Fixture() : Wave(cubicCurve(1.0, 0.0)), WaveDom(domainOf(Wave))
  {
    for (int k = 0; k < 16; ++k)
      Lines.emplace_back(cubicCurve(0.0, 0.01 * (k - 8) / 8.0));
    for (const Geom2dAdaptor_Curve& aLine : Lines)
      LineDoms.push_back(domainOf(aLine));
  }
  Geom2dAdaptor_Curve              Wave;
  IntRes2d_Domain                  WaveDom;
  std::vector<Geom2dAdaptor_Curve> Lines;
  std::vector<IntRes2d_Domain>     LineDoms;
};

template <class Inter>
void run(benchmark::State& theState)
{
  const Fixture F;
  Inter         anInter;
  size_t        k = 0, aNbPoints = 0;
  for (auto _ : theState)
  {
    const size_t i = k++ % F.Lines.size();
    anInter.Perform(F.Wave, F.WaveDom, F.Lines[i], F.LineDoms[i], 1e-9, 1e-9);
    aNbPoints += size_t(anInter.NbPoints());
    benchmark::DoNotOptimize(aNbPoints);
  }
  theState.SetItemsProcessed(int64_t(theState.iterations()));
  theState.counters["points_per_call"] =
      benchmark::Counter(double(aNbPoints) / double(theState.iterations() ? theState.iterations() : 1));
}

void Geom2dInt_GInter_TwoCubicBSplines50Crossing10(benchmark::State& theState)
{
  run<Geom2dInt_GInter>(theState);
}

void Geom2dInt_PolygonMethod_TwoCubicBSplines50Crossing10(benchmark::State& theState)
{
  run<Geom2dInt_TheIntPCurvePCurveOfGInter>(theState);
}
} // namespace

BENCHMARK(Geom2dInt_GInter_TwoCubicBSplines50Crossing10);
BENCHMARK(Geom2dInt_PolygonMethod_TwoCubicBSplines50Crossing10);
