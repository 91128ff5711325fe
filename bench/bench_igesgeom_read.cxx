// Reading a file of rational B-spline curves and surfaces into a model with
// the curve and surface entities registered: each entity is built through
// its Tool (knots, weights and poles).  A file of about 50 MB (half curves
// of 12 poles, half surfaces of 6 x 6 poles, by size) is generated once in
// the temporary directory.  Counters: bytes read per second and entities.
#include <IGESData_IGESModel.hxx>
#include <IGESFile_Read.hxx>
#include <IGESGeom.hxx>
#include <IGESGeom_BSplineSurface.hxx>
#include <Message.hxx>
#include <Message_Printer.hxx>

#include "bench_iges_files.hxx"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{
// A clamped uniform knot sequence of theNbPoles poles of degree 3.
std::string knots(const int theNbPoles)
{
  std::string aRes;
  for (int k = 0; k < theNbPoles + 4; ++k)
    aRes += "," + std::to_string(k < 4 ? 0 : (k >= theNbPoles ? theNbPoles - 3 : k - 3)) + ".";
  return aRes;
}

// Writes theNbPairs pairs (a curve, a surface) and gives the file's size.
std::size_t writeFile(const std::string& theName, const int theNbPairs)
{
  std::string aCurve = "126,11,3,0,0,0,0" + knots(12);
  for (int k = 0; k < 12; ++k)
    aCurve += k % 2 == 0 ? ",1." : ",0.75";
  for (int k = 0; k < 12; ++k)
    aCurve += "," + std::to_string(k) + ".5," + std::to_string(k % 3) + ".25,-1.125";
  aCurve += ",0.,9.,0.,0.,1.;";
  std::string aSurface = "128,5,5,3,3,0,0,0,0,0" + knots(6) + knots(6);
  for (int k = 0; k < 36; ++k)
    aSurface += k % 5 == 0 ? ",0.5" : ",1.";
  for (int j = 0; j < 6; ++j)
    for (int i = 0; i < 6; ++i)
      aSurface += "," + std::to_string(i) + ".25," + std::to_string(j) + ".75," + std::to_string((i * j) % 4) + ".5";
  aSurface += ",0.,3.,0.,3.;";
  return BenchIGES::WriteFile(theName, {{126, aCurve}, {128, aSurface}}, 2 * theNbPairs, "BSPLINE");
}

void BM_ReadBSplines(benchmark::State& theState)
{
  IGESGeom::Init();
  Message::DefaultMessenger()->SetPrinter(Handle(Message_Printer)());
  const int         aNbPairs = static_cast<int>(theState.range(0));
  const std::string aName    = "/tmp/qvr_bench_igesgeom_" + std::to_string(::getpid()) + ".igs";
  const std::size_t aSize    = writeFile(aName, aNbPairs);
  Standard_Integer  aNbEnt   = 0;
  for (auto _ : theState)
  {
    Handle(IGESData_IGESModel) aModel = new IGESData_IGESModel();
    if (IGESFile_Read(aName.c_str(), aModel, IGESGeom::Protocol()) != 0 ||
        Handle(IGESGeom_BSplineSurface)::DownCast(aModel->Value(2)).IsNull())
      theState.SkipWithError("reading failed");
    aNbEnt = aModel->NbEntities();
    benchmark::DoNotOptimize(aModel);
  }
  std::remove(aName.c_str());
  theState.SetBytesProcessed(static_cast<int64_t>(theState.iterations()) * static_cast<int64_t>(aSize));
  theState.counters["MB"]       = static_cast<double>(aSize) / 1e6;
  theState.counters["entities"] = aNbEnt;
}
} // namespace

// About 1.78 kB a pair: 28000 pairs give about 50 MB.
BENCHMARK(BM_ReadBSplines)->Arg(28000)->Unit(benchmark::kMillisecond)->Iterations(2);
