// Costs of the kernel's basic services: handles, down-casting, sequences,
// arrays and the allocator.
#include <Geom_BSplineSurface.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <MMgt_TShared.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColStd_HSequenceOfReal.hxx>
#include <TColStd_SequenceOfReal.hxx>
#include <Standard.hxx>

#include <benchmark/benchmark.h>

#include <vector>

namespace
{
class Bench_Base : public MMgt_TShared
{
};
class Bench_Derived : public Bench_Base
{
};
class Bench_Other : public MMgt_TShared
{
};

void HandleCopy(benchmark::State& theState)
{
  Handle(Standard_Transient) anObject = new Bench_Derived();
  for (auto _ : theState)
  {
    Handle(Standard_Transient) aCopy = anObject;
    benchmark::DoNotOptimize(aCopy);
  }
}
BENCHMARK(HandleCopy);

void DownCastHit(benchmark::State& theState)
{
  Handle(Standard_Transient) anObject = new Bench_Derived();
  for (auto _ : theState)
  {
    Standard_Handle<Bench_Base> aBase = Standard_Handle<Bench_Base>::DownCast(anObject);
    benchmark::DoNotOptimize(aBase);
  }
}
BENCHMARK(DownCastHit);

void DownCastMiss(benchmark::State& theState)
{
  Handle(Standard_Transient) anObject = new Bench_Other();
  for (auto _ : theState)
  {
    Standard_Handle<Bench_Base> aBase = Standard_Handle<Bench_Base>::DownCast(anObject);
    benchmark::DoNotOptimize(aBase);
  }
}
BENCHMARK(DownCastMiss);

// Down-casting a kernel surface, whose classes and descriptors live in
// another library: to its own class, to an ancestor two levels up, and to
// classes it is not (a sibling, another branch of the hierarchy).
void DownCastKernelSurface(benchmark::State& theState)
{
  const Handle(Geom_Surface) aS =
    new Geom_SurfaceOfRevolution(new Geom_Line(gp_Pnt(1, 0, 0), gp_Dir(0, 0, 1)), gp_Ax1());
  int aHits = 0;
  for (auto _ : theState)
  {
    aHits += !Handle(Geom_SurfaceOfRevolution)::DownCast(aS).IsNull();
    aHits += !Handle(Geom_SweptSurface)::DownCast(aS).IsNull();
    aHits += !Handle(Geom_Plane)::DownCast(aS).IsNull();
    aHits += !Handle(Geom_BSplineSurface)::DownCast(aS).IsNull();
    aHits += !Handle(Geom_BoundedSurface)::DownCast(aS).IsNull();
    benchmark::DoNotOptimize(aHits);
  }
  theState.SetItemsProcessed(theState.iterations() * 5);
}
BENCHMARK(DownCastKernelSurface);

void SequenceAppend(benchmark::State& theState)
{
  const int aCount = static_cast<int>(theState.range(0));
  for (auto _ : theState)
  {
    TColStd_SequenceOfReal aSeq;
    for (int i = 1; i <= aCount; ++i)
      aSeq.Append(i);
    benchmark::DoNotOptimize(aSeq.Length());
  }
  theState.SetItemsProcessed(theState.iterations() * aCount);
}
BENCHMARK(SequenceAppend)->Arg(1000);

// Walking by index relies on the cached position: each Value is one step
// from the previous one.
void SequenceIterateByIndex(benchmark::State& theState)
{
  const int              aCount = static_cast<int>(theState.range(0));
  TColStd_SequenceOfReal aSeq;
  for (int i = 1; i <= aCount; ++i)
    aSeq.Append(i);
  for (auto _ : theState)
  {
    double aSum = 0.0;
    for (int i = 1; i <= aCount; ++i)
      aSum += aSeq.Value(i);
    benchmark::DoNotOptimize(aSum);
  }
  theState.SetItemsProcessed(theState.iterations() * aCount);
}
BENCHMARK(SequenceIterateByIndex)->Arg(1000)->Arg(100000);

void SequenceIterateByIterator(benchmark::State& theState)
{
  const int              aCount = static_cast<int>(theState.range(0));
  TColStd_SequenceOfReal aSeq;
  for (int i = 1; i <= aCount; ++i)
    aSeq.Append(i);
  for (auto _ : theState)
  {
    double aSum = 0.0;
    for (const double aValue : aSeq)
      aSum += aValue;
    benchmark::DoNotOptimize(aSum);
  }
  theState.SetItemsProcessed(theState.iterations() * aCount);
}
BENCHMARK(SequenceIterateByIterator)->Arg(1000)->Arg(100000);

void Array1FillAndSum(benchmark::State& theState)
{
  const int            aCount = static_cast<int>(theState.range(0));
  TColStd_Array1OfReal anArray(1, aCount);
  for (auto _ : theState)
  {
    for (int i = 1; i <= aCount; ++i)
      anArray.SetValue(i, i * 0.5);
    double aSum = 0.0;
    for (int i = anArray.Lower(); i <= anArray.Upper(); ++i)
      aSum += anArray.Value(i);
    benchmark::DoNotOptimize(aSum);
  }
  theState.SetItemsProcessed(theState.iterations() * aCount);
}
BENCHMARK(Array1FillAndSum)->Arg(1000);

// One block of the given size taken and released at once: the common path
// of the pool (from 16 bytes to a span of 64 KB) and a kept large block.
void AllocateFree(benchmark::State& theState)
{
  const std::size_t aSize = static_cast<std::size_t>(theState.range(0));
  for (auto _ : theState)
  {
    void* aBlock = Standard::Allocate(aSize);
    benchmark::DoNotOptimize(aBlock);
    Standard::Free(aBlock);
  }
}
BENCHMARK(AllocateFree)->Arg(16)->Arg(200)->Arg(4000)->Arg(70000)->Arg(3 << 20);

// Many blocks taken, then released in the order taken: the runs and the
// ranges of the pool are carved and walked, freed blocks go back through
// the thread's cache and the shared store.
void AllocateMany(benchmark::State& theState)
{
  const std::size_t  aSize  = static_cast<std::size_t>(theState.range(0));
  const std::size_t  aCount = 100000;
  std::vector<void*> aBlocks(aCount);
  for (auto _ : theState)
  {
    for (void*& aBlock : aBlocks)
      aBlock = Standard::Allocate(aSize);
    benchmark::DoNotOptimize(aBlocks.data());
    for (void* aBlock : aBlocks)
      Standard::Free(aBlock);
  }
  theState.SetItemsProcessed(theState.iterations() * static_cast<std::int64_t>(aCount));
}
BENCHMARK(AllocateMany)->Arg(48)->Arg(1000);

} // namespace
