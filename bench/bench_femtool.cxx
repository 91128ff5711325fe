// Cost of the finite-element tools (items: the operation named).
// - Assembly: a two-dimensional curve of NbElements elements of degree 9 in
//   a C1 Hermite-Jacobi base, flexion Hessians plus a small diagonal,
//   four constraints (both end points fixed); filling, Solve and Solution
//   per iteration, as one smoothing step with a new matrix does.
// - Curve D0 at 1000 increasing parameters over 50 elements.
// - Flexion energy of one element of degree 14.
#include <FEmTool_Assembly.hxx>
#include <FEmTool_Curve.hxx>
#include <FEmTool_LinearFlexion.hxx>
#include <PLib_HermitJacobi.hxx>

#include <benchmark/benchmark.h>

#include <cmath>

namespace
{
constexpr int THE_W = 9;

// Element e of one dimension: left end rows 0, 1, right end rows 2, 3,
// interior rows 4..W; unknowns numbered along the curve.
Handle(FEmTool_HAssemblyTable) curveTable(const int theNbEl, int& theNbVar)
{
  Handle(FEmTool_HAssemblyTable) aTable = new FEmTool_HAssemblyTable(1, 2, 1, theNbEl);
  const int                      aPerDim = 2 * (theNbEl + 1) + (THE_W - 3) * theNbEl;
  for (int d = 1; d <= 2; ++d)
  {
    int aNext = (d - 1) * aPerDim + 1;
    for (int e = 1; e <= theNbEl; ++e)
    {
      Handle(TColStd_HArray1OfInteger) aNums = new TColStd_HArray1OfInteger(0, THE_W);
      aNums->SetValue(0, aNext);
      aNums->SetValue(1, aNext + 1);
      for (int k = 4; k <= THE_W; ++k)
        aNums->SetValue(k, aNext + 2 + k - 4);
      aNums->SetValue(2, aNext + 2 + THE_W - 3);
      aNums->SetValue(3, aNext + 3 + THE_W - 3);
      aTable->SetValue(d, e, aNums);
      aNext += 2 + THE_W - 3;
    }
  }
  theNbVar = 2 * aPerDim;
  return aTable;
}

void BM_FEmTool_AssemblySolve(benchmark::State& theState)
{
  const int                            aNbEl = static_cast<int>(theState.range(0));
  int                                  aNbVar = 0;
  const Handle(FEmTool_HAssemblyTable) aTable = curveTable(aNbEl, aNbVar);
  TColStd_Array2OfInteger              aDep(1, 2, 1, 2);
  aDep.Init(0);
  aDep(1, 1) = aDep(2, 2) = 1;
  FEmTool_Assembly anAssembly(aDep, aTable);

  Handle(FEmTool_LinearFlexion) aFlex  = new FEmTool_LinearFlexion(THE_W, GeomAbs_C1);
  Handle(TColStd_HArray2OfReal) aCoeff = new TColStd_HArray2OfReal(0, THE_W, 1, 2, 0.0);
  aFlex->Set(aCoeff);
  aFlex->Set(0.0, 1.0 / aNbEl);
  math_Matrix aH(0, THE_W, 0, THE_W);
  aFlex->Hessian(1, 1, aH);
  for (int i = 0; i <= THE_W; ++i)
    aH(i, i) += 1e-3;
  math_Vector aB(0, THE_W), anEnd(0, THE_W, 0.0), aX(1, aNbVar);
  for (int i = 0; i <= THE_W; ++i)
    aB(i) = std::sin(1.0 + i);
  for (auto _ : theState)
  {
    anAssembly.NullifyMatrix();
    anAssembly.NullifyVector();
    anAssembly.ResetConstraint();
    for (int e = 1; e <= aNbEl; ++e)
      for (int d = 1; d <= 2; ++d)
      {
        anAssembly.AddMatrix(e, d, d, aH);
        anAssembly.AddVector(e, d, aB);
      }
    int c = 0;
    for (int d = 1; d <= 2; ++d)
    {
      anEnd(0) = 1.0;
      anAssembly.AddConstraint(++c, 1, d, anEnd, 0.5);
      anEnd(0) = 0.0;
      anEnd(2) = 1.0;
      anAssembly.AddConstraint(++c, aNbEl, d, anEnd, -0.5);
      anEnd(2) = 0.0;
    }
    benchmark::DoNotOptimize(anAssembly.Solve());
    anAssembly.Solution(aX);
    benchmark::DoNotOptimize(aX);
  }
  theState.counters["unknowns"] = aNbVar;
}
BENCHMARK(BM_FEmTool_AssemblySolve)->Arg(10)->Arg(100);

void BM_FEmTool_CurveD0(benchmark::State& theState)
{
  const int             aNbEl  = 50;
  Handle(FEmTool_Curve) aCurve = new FEmTool_Curve(3, aNbEl, new PLib_HermitJacobi(THE_W, GeomAbs_C1), 0.0);
  for (int i = 1; i <= aNbEl + 1; ++i)
    aCurve->Knots()(i) = i - 1.0;
  TColStd_Array2OfReal aRows(0, THE_W, 1, 3);
  for (int k = 0; k <= THE_W; ++k)
    for (int d = 1; d <= 3; ++d)
      aRows(k, d) = std::cos(k + d);
  for (int e = 1; e <= aNbEl; ++e)
    aCurve->SetElement(e, aRows);
  TColStd_Array1OfReal aP(1, 3);
  for (auto _ : theState)
  {
    double aSum = 0.0;
    for (int s = 0; s < 1000; ++s)
    {
      aCurve->D0(aNbEl * s / 1000.0, aP);
      aSum += aP(1);
    }
    benchmark::DoNotOptimize(aSum);
  }
  theState.SetItemsProcessed(theState.iterations() * 1000);
}
BENCHMARK(BM_FEmTool_CurveD0);

void BM_FEmTool_FlexionValue(benchmark::State& theState)
{
  Handle(FEmTool_LinearFlexion) aFlex  = new FEmTool_LinearFlexion(14, GeomAbs_C2);
  Handle(TColStd_HArray2OfReal) aCoeff = new TColStd_HArray2OfReal(0, 14, 1, 3);
  for (int k = 0; k <= 14; ++k)
    for (int d = 1; d <= 3; ++d)
      aCoeff->SetValue(k, d, std::sin(k * d + 0.5));
  aFlex->Set(aCoeff);
  aFlex->Set(0.2, 1.7);
  for (auto _ : theState)
  {
    double aV = aFlex->Value();
    benchmark::DoNotOptimize(aV);
  }
  theState.SetItemsProcessed(theState.iterations());
}
BENCHMARK(BM_FEmTool_FlexionValue);
} // namespace
