// Writing an IGES model: the generated file of about 10 MB (lines, arcs,
// B-spline curves and surfaces; see bench_iges_mixed.hxx) is read once into
// a model, which each iteration writes into a new file through the public
// writer (IGESControl_Writer::Write: the model's records formatted and
// printed).  Counters: the MB written per second, the entities and the
// time per entity.
#include "bench_iges_mixed.hxx"

#include <IGESControl_Reader.hxx>
#include <IGESControl_Writer.hxx>
#include <IGESData_IGESModel.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <Message_Printer.hxx>
#include <XSControl_WorkSession.hxx>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <unistd.h>

namespace
{
struct BenchModel
{
  std::string                myName = "/tmp/qvr_bench_iges_write_" + std::to_string(::getpid()) + ".igs";
  Handle(IGESData_IGESModel) myModel;

  BenchModel()
  {
    Message::DefaultMessenger()->SetPrinter(Handle(Message_Printer)());
    BenchIGESMixed::WriteFile(myName, 10.0);
    IGESControl_Reader aReader;
    if (aReader.ReadFile(myName.c_str()) == IFSelect_RetDone)
      myModel = aReader.IGESModel();
    std::remove(myName.c_str());
  }
};

const BenchModel& benchModel()
{
  static const BenchModel THE_MODEL;
  return THE_MODEL;
}

void BM_WriteIGES(benchmark::State& theState)
{
  const BenchModel& aModel = benchModel();
  if (aModel.myModel.IsNull())
  {
    theState.SkipWithError("the IGES file could not be read");
    return;
  }
  const std::string aName = aModel.myName + ".copy.igs";
  std::size_t       aSize = 0;
  for (auto _ : theState)
  {
    IGESControl_Writer aWriter(aModel.myModel);
    if (!aWriter.Write(aName.c_str()))
    {
      theState.SkipWithError("the model could not be written");
      break;
    }
    theState.PauseTiming();
    std::ifstream aFile(aName, std::ios::binary | std::ios::ate);
    aSize = aFile ? static_cast<std::size_t>(aFile.tellg()) : 0;
    theState.ResumeTiming();
  }
  std::remove(aName.c_str());
  const int aNbEnt = aModel.myModel->NbEntities();
  theState.SetBytesProcessed(static_cast<int64_t>(theState.iterations()) * static_cast<int64_t>(aSize));
  theState.counters["MB"]       = static_cast<double>(aSize) / 1.0e6;
  theState.counters["entities"] = aNbEnt;
  theState.counters["us/ent"]   = benchmark::Counter(1.0e-6 * aNbEnt, benchmark::Counter::kIsIterationInvariantRate
                                                                        | benchmark::Counter::kInvert);
}
} // namespace

BENCHMARK(BM_WriteIGES)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
