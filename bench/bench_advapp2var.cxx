// Cost of the two-variable approximation (items: approximations): the
// surface (u, v, sin u cos v) over [0, pi] x [0, pi], C2 in both directions,
// maximum degrees 8, up to 100 patches, cut in the middle, at a tolerance of
// 1e-4 and of 1e-6 (how the cost grows with the tolerance).  The counters
// give the patches of the result and the evaluator calls per approximation.
#include <AdvApp2Var_ApproxAFunc2Var.hxx>
#include <AdvApp2Var_EvaluatorFunc2Var.hxx>
#include <AdvApprox_DichoCutting.hxx>

#include <benchmark/benchmark.h>

#include <cmath>

namespace
{
class SinCos : public AdvApp2Var_EvaluatorFunc2Var
{
public:
  void Evaluate(int* Dimension, double*, double*, int* FavorIso, double* ConstParam, int* NbParams,
                double* Parameters, int* UOrder, int* VOrder, double* Result, int* ErrorCode) const override
  {
    ++myNbCalls;
    *ErrorCode = 0;
    for (int l = 0; l < *NbParams; ++l)
    {
      const double u  = *FavorIso == 1 ? *ConstParam : Parameters[l];
      const double v  = *FavorIso == 1 ? Parameters[l] : *ConstParam;
      double*      aR = Result + *Dimension * l;
      aR[0]           = *VOrder == 0 ? (*UOrder == 0 ? u : (*UOrder == 1 ? 1.0 : 0.0)) : 0.0;
      aR[1]           = *UOrder == 0 ? (*VOrder == 0 ? v : (*VOrder == 1 ? 1.0 : 0.0)) : 0.0;
      aR[2]           = derivative(std::sin(u), std::cos(u), *UOrder) * derivative(std::cos(v), -std::sin(v), *VOrder);
    }
  }

  mutable long myNbCalls = 0;

private:
  // Derivative of order k of a function with value f and first derivative d
  // whose second derivative is -f (sine and cosine).
  static double derivative(const double f, const double d, const int k)
  {
    switch (k % 4)
    {
      case 0:
        return f;
      case 1:
        return d;
      case 2:
        return -f;
      default:
        return -d;
    }
  }
};

void BM_ApproxSinCos(benchmark::State& state)
{
  const double                  aTol = state.range(0) == 4 ? 1e-4 : 1e-6;
  Handle(TColStd_HArray1OfReal) aNull1;
  Handle(TColStd_HArray2OfReal) aNull2;
  Handle(TColStd_HArray1OfReal) aTol3D   = new TColStd_HArray1OfReal(1, 1, aTol);
  Handle(TColStd_HArray2OfReal) aFront3D = new TColStd_HArray2OfReal(1, 1, 1, 4, aTol);
  SinCos                        aFunc;
  AdvApprox_DichoCutting        aCut;
  int                           aNbPatches = 0;
  for (auto _ : state)
  {
    AdvApp2Var_ApproxAFunc2Var anApprox(0, 0, 1, aNull1, aNull1, aTol3D, aNull2, aNull2, aFront3D, 0.0, M_PI, 0.0,
                                        M_PI, GeomAbs_IsoV, GeomAbs_C2, GeomAbs_C2, 1, 8, 8, 100, aFunc, aCut, aCut);
    const Handle(Geom_BSplineSurface) S = anApprox.Surface(1);
    aNbPatches                          = (S->NbUKnots() - 1) * (S->NbVKnots() - 1);
    benchmark::DoNotOptimize(S);
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["patches"]    = aNbPatches;
  state.counters["evaluations"] = double(aFunc.myNbCalls) / double(state.iterations());
}
BENCHMARK(BM_ApproxSinCos)->Arg(4)->Arg(6)->ArgName("tol1e-");
} // namespace
