// Cost of approximating a helix by a B-spline within 1e-7 (approximations
// per second), for the continuities the callers ask for.
#include <AdvApprox_ApproxAFunction.hxx>
#include <AdvApprox_EvaluatorFunction.hxx>
#include <AdvApprox_PrefAndRec.hxx>

#include <benchmark/benchmark.h>

#include <cmath>

namespace
{
// Radius 3, pitch 2, four turns.
class HelixEvaluator : public AdvApprox_EvaluatorFunction
{
public:
  void Evaluate(Standard_Integer*, Standard_Real*, Standard_Real* theParameter, Standard_Integer* theOrder,
                Standard_Real* theResult, Standard_Integer* theErrorCode) override
  {
    const double u = *theParameter, c = std::cos(u), s = std::sin(u), R = 3.0, P = 2.0 / 6.283185307179586;
    switch (*theOrder)
    {
      case 0:
        theResult[0] = R * c, theResult[1] = R * s, theResult[2] = P * u;
        break;
      case 1:
        theResult[0] = -R * s, theResult[1] = R * c, theResult[2] = P;
        break;
      default:
        theResult[0] = -R * c, theResult[1] = -R * s, theResult[2] = 0.0;
        break;
    }
    *theErrorCode = 0;
  }
};

void HelixApproximation(benchmark::State& theState)
{
  const GeomAbs_Shape                 aCont  = static_cast<GeomAbs_Shape>(theState.range(0));
  const double                        aFirst = 0.0, aLast = 4 * 6.283185307179586;
  const Handle(TColStd_HArray1OfReal) aTol3d = new TColStd_HArray1OfReal(1, 1, 1e-7);
  TColStd_Array1OfReal                aBounds(1, 2);
  aBounds(1) = aFirst;
  aBounds(2) = aLast;
  const AdvApprox_PrefAndRec aCut(aBounds, aBounds, 5.0);
  HelixEvaluator             anEval;
  int                        aNbKnots = 0;
  for (auto _ : theState)
  {
    AdvApprox_ApproxAFunction anApprox(0, 0, 1, nullptr, nullptr, aTol3d, aFirst, aLast, aCont, 14, 100, anEval,
                                       aCut);
    aNbKnots = anApprox.NbKnots();
    benchmark::DoNotOptimize(anApprox.MaxError(3, 1));
  }
  theState.SetItemsProcessed(theState.iterations());
  theState.counters["knots"] = aNbKnots;
}
BENCHMARK(HelixApproximation)->Arg(GeomAbs_C0)->Arg(GeomAbs_C1)->Arg(GeomAbs_C2);
} // namespace
