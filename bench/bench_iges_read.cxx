// Reading large IGES files: files of lines, arcs and B-spline curves of
// about 12, 25 and 50 MB are generated once in the temporary directory and
// read into a model, as undefined entities (the data model alone) and, for
// 50 MB, as entities of the curve and surface package.  Counters: the bytes
// read per second, the entities, the peak memory of a reading per entity,
// the memory the model keeps per entity, and what the reading needs beyond
// the model in file sizes (peak less model, over the file); the time per MB
// must stay the same from one size to the next (linear reading).
//
// Each reading starts cold (the memory of the former reading given back to
// the system first), except in the warm variants: there a reading follows
// another one whose memory was released but kept by the process, as in an
// application that reads one file after another.
#include <IGESData.hxx>
#include <IGESData_IGESModel.hxx>
#include <IGESFile_Read.hxx>
#include <IGESGeom.hxx>
#include <Message.hxx>
#include <Message_Printer.hxx>

#include "bench_iges_files.hxx"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <malloc.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{
// Writes a file of theNbGroups groups (a line, an arc, a B-spline curve of
// 12 poles) and gives its size in bytes.
std::size_t writeFile(const std::string& theName, const int theNbGroups)
{
  std::string aSpline = "126,11,3,0,0,1,0";
  for (int k = 0; k < 16; ++k)
    aSpline += "," + std::to_string(k < 4 ? 0 : (k > 11 ? 9 : k - 3)) + ".";
  for (int k = 0; k < 12; ++k)
    aSpline += ",1.";
  for (int k = 0; k < 12; ++k)
    aSpline += "," + std::to_string(k) + ".5," + std::to_string(k % 3) + ".25,0.";
  aSpline += ",0.,9.,0.,0.,1.;";
  return BenchIGES::WriteFile(theName,
                              {{110, "110,1.25,-3.5,0.,10.75,4.125,0.;"},
                               {100, "100,0.,5.,5.,10.,5.,5.,10.,5.;"},
                               {126, aSpline}},
                              3 * theNbGroups, "CURVE");
}

long statusKB(const char* theField)
{
  std::ifstream anIn("/proc/self/status");
  std::string   aLine;
  while (std::getline(anIn, aLine))
    if (aLine.rfind(theField, 0) == 0)
      return std::stol(aLine.substr(std::string(theField).size()));
  return 0;
}

void resetPeak()
{
  std::ofstream aClear("/proc/self/clear_refs");
  aClear << "5";
}

// The data model alone, or with the curve and surface package.
Handle(IGESData_Protocol) protocolOf(const bool theGeom)
{
  return theGeom ? Handle(IGESData_Protocol)(IGESGeom::Protocol()) : IGESData::Protocol();
}

void readIGES(benchmark::State& theState, const bool theGeom, const bool theWarm = false)
{
  static bool isInit = false;
  if (!isInit)
  {
    IGESData::Init();
    IGESGeom::Init();
    Message::DefaultMessenger()->SetPrinter(Handle(Message_Printer)());
    isInit = true;
  }
  const int         aNbGroups = static_cast<int>(theState.range(0));
  const std::string aName     = "/tmp/qvr_bench_iges_" + std::to_string(::getpid()) + "_" + std::to_string(aNbGroups) + ".igs";
  const std::size_t aSize     = writeFile(aName, aNbGroups);
  long              aPeakKB   = 0;
  double            aModelB   = 0.0; // bytes in use while the model is alive
  Standard_Integer  aNbEnt    = 0;
  if (theWarm)
  {
    // A former reading, released.
    Handle(IGESData_IGESModel) aModel = new IGESData_IGESModel();
    IGESFile_Read(aName.c_str(), aModel, protocolOf(theGeom));
  }
  for (auto _ : theState)
  {
    // The memory counts are taken outside the timing; the reading and the
    // release of its model are timed.
    theState.PauseTiming();
    if (!theWarm)
      malloc_trim(0); // memory freed by a former reading is not counted again
    resetPeak();
    const long   aBase  = statusKB("VmRSS:");
    const double anUsed = static_cast<double>(mallinfo2().uordblks);
    theState.ResumeTiming();
    Handle(IGESData_IGESModel) aModel = new IGESData_IGESModel();
    if (IGESFile_Read(aName.c_str(), aModel, protocolOf(theGeom)) != 0)
      theState.SkipWithError("reading failed");
    theState.PauseTiming();
    aNbEnt  = aModel->NbEntities();
    aPeakKB = std::max(aPeakKB, statusKB("VmHWM:") - aBase);
    aModelB = static_cast<double>(mallinfo2().uordblks) - anUsed;
    theState.ResumeTiming();
    benchmark::DoNotOptimize(aModel);
  }
  std::remove(aName.c_str());
  theState.SetBytesProcessed(static_cast<int64_t>(theState.iterations()) * static_cast<int64_t>(aSize));
  theState.counters["MB"]          = static_cast<double>(aSize) / 1e6;
  theState.counters["entities"]    = aNbEnt;
  theState.counters["model_B/ent"] = aNbEnt > 0 ? aModelB / aNbEnt : 0.0;
  if (!theWarm)
  {
    // A warm reading takes its memory from the process: no peak to show.
    theState.counters["peak_B/ent"]      = aNbEnt > 0 ? 1024.0 * static_cast<double>(aPeakKB) / aNbEnt : 0.0;
    theState.counters["over_model/file"] = (1024.0 * static_cast<double>(aPeakKB) - aModelB) / static_cast<double>(aSize);
  }
  theState.counters["s/MB"] = benchmark::Counter(static_cast<double>(aSize) / 1e6,
                                                  benchmark::Counter::kIsIterationInvariantRate
                                                    | benchmark::Counter::kInvert);
}

void BM_ReadIGES(benchmark::State& theState)
{
  readIGES(theState, false);
}

void BM_ReadIGESGeom(benchmark::State& theState)
{
  readIGES(theState, true);
}

void BM_ReadIGESWarm(benchmark::State& theState)
{
  readIGES(theState, false, true);
}

void BM_ReadIGESGeomWarm(benchmark::State& theState)
{
  readIGES(theState, true, true);
}
} // namespace

// About 1.05 kB a group: 12000, 24000 and 48000 groups give about 12.6,
// 25 and 50.5 MB.
BENCHMARK(BM_ReadIGES)->Arg(12000)->Arg(24000)->Arg(48000)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_ReadIGESGeom)->Arg(48000)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_ReadIGESWarm)->Arg(48000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ReadIGESGeomWarm)->Arg(48000)->Unit(benchmark::kMillisecond)->Iterations(3);
