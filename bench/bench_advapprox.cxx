// Cost of approximating a function of one parameter by a B-spline within
// 1e-7 (approximations per second): a helix, in few pieces, for the
// continuities the callers ask for, and a chirp, which needs many pieces cut
// one after the other.  The counters give the result (knots, poles, degree,
// error bound) and the evaluations of the function it took.
#include <AdvApprox_ApproxAFunction.hxx>
#include <AdvApprox_DichoCutting.hxx>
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
    ++myCalls;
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
  long myCalls = 0;
};

// (u, sin u^2, u^3 / 10) on [0, 6]: the wave shortens along the range.
class ChirpEvaluator : public AdvApprox_EvaluatorFunction
{
public:
  void Evaluate(Standard_Integer*, Standard_Real*, Standard_Real* theParameter, Standard_Integer* theOrder,
                Standard_Real* theResult, Standard_Integer* theErrorCode) override
  {
    ++myCalls;
    const double u = *theParameter, c = std::cos(u * u), s = std::sin(u * u);
    switch (*theOrder)
    {
      case 0:
        theResult[0] = u, theResult[1] = s, theResult[2] = u * u * u / 10;
        break;
      case 1:
        theResult[0] = 1.0, theResult[1] = 2 * u * c, theResult[2] = 3 * u * u / 10;
        break;
      default:
        theResult[0] = 0.0, theResult[1] = 2 * c - 4 * u * u * s, theResult[2] = 6 * u / 10;
        break;
    }
    *theErrorCode = 0;
  }
  long myCalls = 0;
};

// Runs the approximation of theEval over and over; the counters describe one.
template <class Evaluator>
void run(benchmark::State& theState, Evaluator& theEval, const double theFirst, const double theLast,
         const GeomAbs_Shape theCont, const int theMaxDegree, const int theMaxSegments, const AdvApprox_Cutting& theCut)
{
  const Handle(TColStd_HArray1OfReal) aTol3d = new TColStd_HArray1OfReal(1, 1, 1e-7);
  int                                 aNbKnots = 0, aNbPoles = 0, aDegree = 0;
  double                              anError  = 0.0;
  for (auto _ : theState)
  {
    const AdvApprox_ApproxAFunction anApprox(0, 0, 1, nullptr, nullptr, aTol3d, theFirst, theLast, theCont,
                                             theMaxDegree, theMaxSegments, theEval, theCut);
    aNbKnots = anApprox.NbKnots();
    aNbPoles = anApprox.NbPoles();
    aDegree  = anApprox.Degree();
    anError  = anApprox.MaxError(3, 1);
    benchmark::DoNotOptimize(anError);
  }
  theState.SetItemsProcessed(theState.iterations());
  theState.counters["knots"]  = aNbKnots;
  theState.counters["poles"]  = aNbPoles;
  theState.counters["degree"] = aDegree;
  theState.counters["error"]  = anError;
  theState.counters["evals"]  = static_cast<double>(theEval.myCalls) / static_cast<double>(theState.iterations());
}

void HelixApproximation(benchmark::State& theState)
{
  const double         aFirst = 0.0, aLast = 4 * 6.283185307179586;
  TColStd_Array1OfReal aBounds(1, 2);
  aBounds(1) = aFirst;
  aBounds(2) = aLast;
  const AdvApprox_PrefAndRec aCut(aBounds, aBounds, 5.0);
  HelixEvaluator             anEval;
  run(theState, anEval, aFirst, aLast, static_cast<GeomAbs_Shape>(theState.range(0)), 14, 100, aCut);
}
BENCHMARK(HelixApproximation)->Arg(GeomAbs_C0)->Arg(GeomAbs_C1)->Arg(GeomAbs_C2);

// Degree 11 and up to 200 pieces, as a 3D curve is built from a curve on a
// surface.
void ChirpApproximation(benchmark::State& theState)
{
  const AdvApprox_DichoCutting aCut;
  ChirpEvaluator               anEval;
  run(theState, anEval, 0.0, 6.0, static_cast<GeomAbs_Shape>(theState.range(0)), 11, 200, aCut);
}
BENCHMARK(ChirpApproximation)->Arg(GeomAbs_C0)->Arg(GeomAbs_C1)->Arg(GeomAbs_C2);
} // namespace
