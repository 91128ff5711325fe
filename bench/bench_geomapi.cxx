// The geometric API's fronts: GeomAPI_ProjectPointOnSurf on a bicubic
// B-spline surface of 10 x 10 poles, set up once and reused from point to
// point (items are projected points), and GeomAPI_Interpolate through
// 1000 points of a helix, without and with tangents at every point (items
// are interpolated curves).
#include <GeomAPI_Interpolate.hxx>
#include <GeomAPI_ProjectPointOnSurf.hxx>

#include <Geom_BSplineSurface.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array2OfPnt.hxx>

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace
{
// Times projection of points onto a surface and interpolation of a curve through points. The
// projector is initialised once and then fed a cycle of prepared points, so its setup stays
// outside the measurement. The interpolator is built anew in each iteration, so its construction
// is part of the cost. The benchmark argument selects the search algorithm in the first case and
// the use of tangents in the second.
Handle(Geom_BSplineSurface) bicubic()
{
  // A clamped cubic with N poles has N - 2 distinct knots: here 8 knots with multiplicities 4 + 6
  // x 1 + 4 = 14 = 10 + 3 + 1.
  const int               N = 10, NK = N - 2;
  TColgp_Array2OfPnt      aPoles(1, N, 1, N);
  TColStd_Array1OfReal    aKnots(1, NK);
  TColStd_Array1OfInteger aMults(1, NK);
  for (int k = 1; k <= NK; ++k)
  {
    aKnots(k) = double(k - 1) / (NK - 1);
    aMults(k) = (k == 1 || k == NK) ? 4 : 1;
  }
  for (int i = 1; i <= N; ++i)
    for (int j = 1; j <= N; ++j)
      aPoles(i, j) = gp_Pnt(i, j, 0.7 * std::sin(0.9 * i) * std::cos(0.7 * j));
  return new Geom_BSplineSurface(aPoles, aKnots, aKnots, aMults, aMults, 3, 3);
}

void ProjectPointOnSurf(benchmark::State& theState)
{
  const Handle(Geom_BSplineSurface) aS = bicubic();
  std::vector<gp_Pnt>               aPoints;
  for (int i = 0; i < 16; ++i)
    for (int j = 0; j < 16; ++j)
    {
      // Centres of a 16 x 16 grid of cells, from 0.03125 to 0.96875, which keeps the feet off the
      // borders.
      const double u = (i + 0.5) / 16, v = (j + 0.5) / 16;
      gp_Pnt       P;
      gp_Vec       Du, Dv;
      aS->D1(u, v, P, Du, Dv);
      // Moves the point 0.3 along the unit normal. The normal cannot vanish here, because pole x
      // grows only with i and pole y only with j.
      aPoints.push_back(P.Translated(gp_Vec(Du.Crossed(Dv).Normalized()) * 0.3));
    }
  GeomAPI_ProjectPointOnSurf aProj;
  aProj.Init(aS, 0.0, 1.0, 0.0, 1.0, static_cast<Extrema_ExtAlgo>(theState.range(0)));
  size_t anIndex = 0;
  for (auto _ : theState)
  {
    aProj.Perform(aPoints[anIndex]);
    benchmark::DoNotOptimize(aProj.LowerDistance());
    // One projection per iteration, cycling through the 256 points so the time averages over the
    // surface.
    anIndex = (anIndex + 1) % aPoints.size();
  }
  theState.SetItemsProcessed(theState.iterations());
}
BENCHMARK(ProjectPointOnSurf)->Arg(Extrema_SampleGrid)->Arg(Extrema_SampleTree);

void Interpolate1000(benchmark::State& theState)
{
  const int                   aNb     = 1000;
  Handle(TColgp_HArray1OfPnt) aPoints = new TColgp_HArray1OfPnt(1, aNb);
  TColgp_Array1OfVec          aTangents(1, aNb);
  for (int i = 1; i <= aNb; ++i)
  {
    // The parameter ends at 20, a little over three turns. Neighbours lie about 0.02 apart, far
    // above the 1e-7 tolerance given to the interpolator.
    const double t = 0.02 * i;
    aPoints->SetValue(i, gp_Pnt(std::cos(t), std::sin(t), 0.1 * t));
    aTangents(i) = gp_Vec(-std::sin(t), std::cos(t), 0.1);
  }
  const bool                       aWithTangents = theState.range(0) != 0;
  Handle(TColStd_HArray1OfBoolean) aFlags        = new TColStd_HArray1OfBoolean(1, aNb);
  for (auto _ : theState)
  {
    GeomAPI_Interpolate anInt(aPoints, Standard_False, 1.0e-7);
    if (aWithTangents)
    {
      // The flags are handed over by handle, so they are refilled to start each iteration with a
      // tangent imposed at every point.
      aFlags->Init(Standard_True);
      anInt.Load(aTangents, aFlags, Standard_True);
    }
    anInt.Perform();
    benchmark::DoNotOptimize(anInt.Curve());
  }
  theState.SetItemsProcessed(theState.iterations());
}
BENCHMARK(Interpolate1000)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
} // namespace
