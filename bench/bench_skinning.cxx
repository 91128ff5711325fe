// Skinning through 10 circular sections of varying radius (a surface per
// iteration), and the N-sections law's derivative queries on it.
#include <GeomFill_NSections.hxx>
#include <Geom_Circle.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <gp_Ax2.hxx>

#include <benchmark/benchmark.h>

#include <cmath>

namespace
{
// Measures building a skinned surface and querying it, both on the same ten sections. The helper
// appends sections and parameters in step, so entry k of one sequence belongs to entry k of the
// other. The first benchmark constructs the law anew on each pass, while the second builds it once
// and times second-order evaluations.
void fill(TColGeom_SequenceOfCurve& theSections, TColStd_SequenceOfReal& theParams)
{
  for (int i = 0; i < 10; ++i)
  {
    const gp_Ax2 anAx(gp_Pnt(0.1 * std::sin(i), 0., i), gp_Dir(0., 0.05 * i, 1.));
    // Trimming to 0..3 radians leaves an open arc, short of the full turn of about 6.28.
    theSections.Append(new Geom_TrimmedCurve(new Geom_Circle(anAx, 1. + 0.3 * std::sin(0.7 * i)), 0., 3.));
    theParams.Append(i);
  }
}

void BM_SkinTenSections(benchmark::State& state)
{
  TColGeom_SequenceOfCurve aSections;
  TColStd_SequenceOfReal   aParams;
  fill(aSections, aParams);
  for (auto _ : state)
  {
    Handle(GeomFill_NSections) aLaw = new GeomFill_NSections(aSections, aParams, 0., 1., 0., 9.);
    benchmark::DoNotOptimize(aLaw->BSplineSurface().get());
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SkinTenSections);

void BM_SectionDerivatives(benchmark::State& state)
{
  TColGeom_SequenceOfCurve aSections;
  TColStd_SequenceOfReal   aParams;
  fill(aSections, aParams);
  Handle(GeomFill_NSections) aLaw = new GeomFill_NSections(aSections, aParams, 0., 1., 0., 9.);
  int                        n, k, d;
  // The pole count n sizes all the arrays that D2 fills.
  aLaw->SectionShape(n, k, d);
  TColgp_Array1OfPnt   aP(1, n);
  TColgp_Array1OfVec   aD1(1, n), aD2(1, n);
  TColStd_Array1OfReal aW(1, n), aDW(1, n), aD2W(1, n);
  double               v = 0.;
  for (auto _ : state)
  {
    // Wrapping at 8.9 keeps v inside the law's range of 0 to 9.
    v = v < 8.9 ? v + 0.01 : 0.;
    benchmark::DoNotOptimize(aLaw->D2(v, aP, aD1, aD2, aW, aDW, aD2W));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SectionDerivatives);
} // namespace
