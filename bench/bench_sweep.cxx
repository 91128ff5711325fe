// A circle of radius 0.2 swept along a 50-pole cubic B-spline path: the
// approximated sweep (Frenet frame, tolerance 1e-3), the pipe front (its
// corrected Frenet frame, tolerance 1e-4), and the sections of the pipe
// generated along the path and fitted segment by segment; and the pipe
// skinned through ten circles along a line.
#include <AppBlend_SectionApprox.hxx>
#include <GeomAdaptor_HCurve.hxx>
#include <GeomFill_Frenet.hxx>
#include <GeomFill_Pipe.hxx>
#include <GeomFill_CurveAndTrihedron.hxx>
#include <GeomFill_Sweep.hxx>
#include <GeomFill_SweepSectionGenerator.hxx>
#include <GeomFill_UniformSection.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Line.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <TColGeom_SequenceOfCurve.hxx>
#include <Standard_Failure.hxx>
#include <Standard_Transient.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <gp_Ax2.hxx>

#include <benchmark/benchmark.h>

#include <cmath>

namespace
{
// Times four ways of building a tube-like surface, three of them along the same wavy path and the
// last through circles on a straight line. Paths and sections are prepared before each loop, and
// each pass creates a new builder, so no result carries over between passes. Failure is reported
// in two ways: the sweep and the fit are asked whether they are done, while the pipes signal it by
// an exception.
Handle(Geom_BSplineCurve) wavyPath()
{
  const int               NbPoles = 50, NbKnots = NbPoles - 2;
  TColgp_Array1OfPnt      P(1, NbPoles);
  TColStd_Array1OfReal    K(1, NbKnots);
  TColStd_Array1OfInteger M(1, NbKnots);
  for (int i = 1; i <= NbPoles; ++i)
    P(i) = gp_Pnt(0.5 * i, std::sin(0.4 * i), 0.3 * std::cos(0.3 * i));
  for (int i = 1; i <= NbKnots; ++i)
  {
    K(i) = i - 1;
    M(i) = 1;
  }
  // End multiplicities of 4 plus 46 simple knots sum to 54, the 50 poles + 3 + 1 that a cubic
  // needs. The path then starts at its first pole, ends at its last and has parameters from 0 to
  // 47.
  M(1) = M(NbKnots) = 4;
  return new Geom_BSplineCurve(P, K, M, 3);
}

// Stands in for the line that the fitting template walks along: it knows how many sections there
// are and hands each index back as the point, so the section generator can be addressed by index.
// It derives from Standard_Transient so that a handle can own it.
class SectionLine : public Standard_Transient
{
public:
  explicit SectionLine(int theN) : myN(theN) {}
  int NbPoints() const { return myN; }
  int Point(int i) const { return i; }

private:
  int myN;
};
} // namespace

static void BM_SweepCircleAlongBSpline(benchmark::State& state)
{
  Handle(Geom_BSplineCurve)          Path = wavyPath();
  // The location law must have its curve set before the sweep uses it.
  Handle(GeomFill_CurveAndTrihedron) Loc  = new GeomFill_CurveAndTrihedron(new GeomFill_Frenet());
  Loc->SetCurve(new GeomAdaptor_HCurve(Path));
  // The circle is given in the moving frame, centred on the path with its normal along the local Z
  // axis. Its parameter range is taken from the path so that both laws cover the same interval.
  Handle(GeomFill_UniformSection) Sec = new GeomFill_UniformSection(
      new Geom_Circle(gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), 0.2), Path->FirstParameter(), Path->LastParameter());
  for (auto _ : state)
  {
    GeomFill_Sweep Sw(Loc, Standard_False);
    Sw.SetTolerance(1e-3);
    // The result may use degree up to 10 and up to 100 segments to reach C2 within the tolerance
    // set above.
    Sw.Build(Sec, GeomFill_SectionBySurface, GeomAbs_C2, 10, 100);
    if (!Sw.IsDone())
      state.SkipWithError("sweep not done");
    benchmark::DoNotOptimize(Sw.Surface());
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SweepCircleAlongBSpline)->Unit(benchmark::kMillisecond);

static void BM_PipeSectionsFittedBySegments(benchmark::State& state)
{
  GeomFill_SweepSectionGenerator G(wavyPath(), 0.2);
  // The sections are generated before their count is read for the line, and outside the loop, so
  // the timing covers the fit alone.
  G.Perform();
  Standard_Handle<SectionLine> L = new SectionLine(G.NbSections());
  for (auto _ : state)
  {
    AppBlend_SectionApprox<GeomFill_SweepSectionGenerator, SectionLine> A(4, 8, 1e-4, 1e-5, 0, Standard_True);
    A.Perform(L, G, 30);
    if (!A.IsDone())
      state.SkipWithError("approximation not done");
    benchmark::DoNotOptimize(A.SurfPoles());
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PipeSectionsFittedBySegments)->Unit(benchmark::kMillisecond);

static void BM_PipeCircleAlongBSpline(benchmark::State& state)
{
  Handle(Geom_BSplineCurve) Path = wavyPath();
  for (auto _ : state)
  {
    GeomFill_Pipe aPipe(Path, 0.2);
    try
    {
      aPipe.Perform(1e-4, Standard_False, GeomAbs_C1, 11, 400);
    }
    catch (const Standard_Failure&)
    {
      state.SkipWithError("pipe not built");
      // Leaving the loop here keeps Surface() from being read on a pipe that was not built.
      break;
    }
    benchmark::DoNotOptimize(aPipe.Surface());
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PipeCircleAlongBSpline)->Unit(benchmark::kMillisecond);

static void BM_PipeThroughTenSections(benchmark::State& state)
{
  Handle(Geom_Curve)       Path = new Geom_TrimmedCurve(new Geom_Line(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), 0., 10.);
  TColGeom_SequenceOfCurve Sections;
  // The centres lie at z = 0.5 to 9.5, inside the path's 0 to 10 and in increasing order along it.
  for (int i = 0; i < 10; ++i)
    Sections.Append(new Geom_Circle(gp_Ax2(gp_Pnt(0, 0, i + 0.5), gp_Dir(0, 0, 1)), 1. + 0.3 * std::sin(i)));
  for (auto _ : state)
  {
    GeomFill_Pipe aPipe(Path, Sections);
    try
    {
      aPipe.Perform(1e-4, Standard_False);
    }
    catch (const Standard_Failure&)
    {
      state.SkipWithError("pipe not built");
      break;
    }
    benchmark::DoNotOptimize(aPipe.Surface());
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PipeThroughTenSections)->Unit(benchmark::kMillisecond);
