// Reading large IGES files: files of lines, arcs, B-spline curves and
// B-spline surfaces of about 10, 25 and 50 MB are generated once in the
// temporary directory and read into a model, as undefined entities (the
// data model alone) and as entities of the curve and surface package.  The
// time per MB must stay the same from one size to the next (linear
// reading).
//
// Each cold reading runs in a fresh process (this program started again,
// told to read the file once): its memory comes from the system as a first
// reading's does, whatever the benchmark process did before.  Counters: the
// bytes read per second, the entities, the first touches of memory pages
// during the reading (faults), the peak of the process's resident memory
// during the reading per entity and over the file (peak/file at most 2
// leaves the bound of twice the file plus the model met whatever the
// model), and the resident memory held while the model lives per entity
// (the model and what the allocator keeps of the reading).  The reading and
// the release of its model are timed.
//
// In the warm variants a reading follows another one, released, in the same
// process, as in an application that reads one file after another.
#include <IGESData.hxx>
#include <IGESData_IGESModel.hxx>
#include <IGESFile_Read.hxx>
#include <IGESGeom.hxx>
#include <Message.hxx>
#include <Message_Printer.hxx>

#include "bench_iges_mixed.hxx"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace
{
long statusKB(const char* theField)
{
  std::ifstream anIn("/proc/self/status");
  std::string   aLine;
  while (std::getline(anIn, aLine))
    if (aLine.rfind(theField, 0) == 0)
      return std::stol(aLine.substr(std::string(theField).size()));
  return 0;
}

long minorFaults()
{
  rusage aUsage{};
  ::getrusage(RUSAGE_SELF, &aUsage);
  return aUsage.ru_minflt;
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

// What a reading in a child process measured.
struct ChildReading
{
  double           mySeconds = 0.0; // reading and release
  long             myPeakKB  = 0;
  long             myHeldKB  = 0;
  long             myFaults  = 0;
  Standard_Integer myNbEnt   = 0;
  Standard_Integer myStatus  = -1;
};

ChildReading readOnce(const std::string& theName, const bool theGeom, const bool theMeasure)
{
  ChildReading aResult;
  long         aBase = 0;
  if (theMeasure)
  {
    resetPeak();
    aBase = statusKB("VmRSS:");
  }
  const long aFaults = minorFaults();
  const auto aStart  = std::chrono::steady_clock::now();
  {
    Handle(IGESData_IGESModel) aModel = new IGESData_IGESModel();
    aResult.myStatus                  = IGESFile_Read(theName.c_str(), aModel, protocolOf(theGeom));
    aResult.myNbEnt                   = aModel->NbEntities();
    if (theMeasure)
    {
      const auto aPaused = std::chrono::steady_clock::now();
      aResult.myPeakKB   = statusKB("VmHWM:") - aBase;
      aResult.myHeldKB   = statusKB("VmRSS:") - aBase;
      aResult.mySeconds -= std::chrono::duration<double>(std::chrono::steady_clock::now() - aPaused).count();
    }
  }
  aResult.mySeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - aStart).count();
  aResult.myFaults = minorFaults() - aFaults;
  return aResult;
}

void initReading()
{
  static bool isInit = false;
  if (!isInit)
  {
    IGESData::Init();
    IGESGeom::Init();
    Message::DefaultMessenger()->SetPrinter(Handle(Message_Printer)());
    isInit = true;
  }
}

constexpr const char* THE_CHILD_FLAG = "--qvr-read-once";

// The child's side: one reading, its figures written to the standard
// output.
int readAsChild(const char* theName, const bool theGeom)
{
  initReading();
  const ChildReading aResult = readOnce(theName, theGeom, true);
  return ::write(1, &aResult, sizeof(aResult)) == sizeof(aResult) ? 0 : 1;
}

// A reading in a fresh process, its figures sent back through a pipe.
bool readInChild(const std::string& theName, const bool theGeom, ChildReading& theResult)
{
  int aPipe[2];
  if (::pipe(aPipe) != 0)
    return false;
  posix_spawn_file_actions_t anActions;
  posix_spawn_file_actions_init(&anActions);
  posix_spawn_file_actions_adddup2(&anActions, aPipe[1], 1);
  posix_spawn_file_actions_addclose(&anActions, aPipe[0]);
  std::string aGeom = theGeom ? "1" : "0";
  std::string aSelf = "/proc/self/exe", aFlag = THE_CHILD_FLAG, aName = theName;
  char*       anArgs[] = {aSelf.data(), aFlag.data(), aName.data(), aGeom.data(), nullptr};
  pid_t       aChild   = 0;
  const int   aSpawned = posix_spawn(&aChild, aSelf.c_str(), &anActions, nullptr, anArgs, environ);
  posix_spawn_file_actions_destroy(&anActions);
  ::close(aPipe[1]);
  if (aSpawned != 0)
  {
    ::close(aPipe[0]);
    return false;
  }
  std::size_t aGot = 0;
  char*       anAt = reinterpret_cast<char*>(&theResult);
  while (aGot < sizeof(theResult))
  {
    const ssize_t aRead = ::read(aPipe[0], anAt + aGot, sizeof(theResult) - aGot);
    if (aRead <= 0)
      break;
    aGot += static_cast<std::size_t>(aRead);
  }
  ::close(aPipe[0]);
  int aStatus = 0;
  ::waitpid(aChild, &aStatus, 0);
  return aGot == sizeof(theResult) && WIFEXITED(aStatus) && WEXITSTATUS(aStatus) == 0;
}

void readIGES(benchmark::State& theState, const bool theGeom, const bool theWarm = false)
{
  initReading();
  const int         aMB   = static_cast<int>(theState.range(0));
  const std::string aName = "/tmp/qvr_bench_iges_" + std::to_string(::getpid()) + "_" + std::to_string(aMB) + ".igs";
  const std::size_t aSize = BenchIGESMixed::WriteFile(aName, aMB);
  if (theWarm)
    readOnce(aName, theGeom, false); // a former reading, released
  ChildReading aLast;
  for (auto _ : theState)
  {
    ChildReading aReading;
    if (theWarm)
      aReading = readOnce(aName, theGeom, false);
    else if (!readInChild(aName, theGeom, aReading))
      theState.SkipWithError("no child process");
    if (aReading.myStatus != 0)
      theState.SkipWithError("reading failed");
    theState.SetIterationTime(aReading.mySeconds);
    aLast = aReading;
  }
  std::remove(aName.c_str());
  theState.SetBytesProcessed(static_cast<int64_t>(theState.iterations()) * static_cast<int64_t>(aSize));
  theState.counters["MB"]       = static_cast<double>(aSize) / 1e6;
  theState.counters["entities"] = aLast.myNbEnt;
  theState.counters["faults"]   = static_cast<double>(aLast.myFaults);
  if (!theWarm && aLast.myNbEnt > 0)
  {
    // A warm reading takes its memory from the process: no peak to show.
    theState.counters["peak_B/ent"] = 1024.0 * static_cast<double>(aLast.myPeakKB) / aLast.myNbEnt;
    theState.counters["peak/file"]  = 1024.0 * static_cast<double>(aLast.myPeakKB) / static_cast<double>(aSize);
    theState.counters["held_B/ent"] = 1024.0 * static_cast<double>(aLast.myHeldKB) / aLast.myNbEnt;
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

// The sizes are in MB.
BENCHMARK(BM_ReadIGES)->Arg(10)->Arg(25)->Arg(50)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();
BENCHMARK(BM_ReadIGESWarm)->Arg(10)->Arg(25)->Arg(50)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();
BENCHMARK(BM_ReadIGESGeom)->Arg(10)->Arg(25)->Arg(50)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();
BENCHMARK(BM_ReadIGESGeomWarm)->Arg(10)->Arg(25)->Arg(50)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();

int main(int argc, char** argv)
{
  if (argc == 4 && std::strcmp(argv[1], THE_CHILD_FLAG) == 0)
    return readAsChild(argv[2], std::strcmp(argv[3], "1") == 0);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
