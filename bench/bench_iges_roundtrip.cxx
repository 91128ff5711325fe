// An IGES file of about 10 MB read into shapes and written back, through
// the public reader and writer.
//
// The file holds faces on bicubic B-spline surfaces, each trimmed to an
// inner patch of its parameter square (faces mode: a trimmed surface with
// its boundary curves in model and parameter space).  It is made once, by
// the IGES writer, in a temporary file: a first small file measures the
// bytes per face, then as many faces as make about 10 MB are written.
//   readIGESToShapes   reads the file and translates its roots;
//   writeShapesToIGES  translates the shapes read and writes a new file.
// bytes_per_second gives the MB/s of each way (the file's size per
// iteration); the counters give the size and the number of faces.
#include "bench_iges_shapes.hxx"

#include <IGESControl_Reader.hxx>
#include <IGESControl_Writer.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <Message_Printer.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <unistd.h>

namespace
{
constexpr double THE_TARGET_BYTES = 10.0e6;

// Writes theShape in faces mode; gives the size of the file, 0 on failure.
std::size_t writeFile(const TopoDS_Shape& theShape, const std::string& theName)
{
  IGESControl_Writer aWriter("MM", 0);
  if (!aWriter.AddShape(theShape) || !aWriter.Write(theName.c_str()))
    return 0;
  std::ifstream aFile(theName, std::ios::binary | std::ios::ate);
  return aFile ? static_cast<std::size_t>(aFile.tellg()) : 0;
}

int nbFaces(const TopoDS_Shape& theShape)
{
  TopTools_IndexedMapOfShape aMap;
  if (!theShape.IsNull())
    TopExp::MapShapes(theShape, TopAbs_FACE, aMap);
  return aMap.Extent();
}

// The file of about 10 MB, made at first use and removed at exit.
struct BenchFile
{
  std::string  myName = "/tmp/qvr_bench_iges_roundtrip_" + std::to_string(::getpid()) + ".igs";
  std::size_t  mySize = 0;
  int          myNbFaces = 0;
  TopoDS_Shape myShapes; // the shapes read from it

  BenchFile()
  {
    Message::DefaultMessenger()->SetPrinter(Handle(Message_Printer)());
    const int         aProbe     = 200;
    const std::size_t aProbeSize = writeFile(BenchIGES::TrimmedFaces(aProbe, 60), myName);
    if (aProbeSize == 0)
      return;
    myNbFaces = static_cast<int>(THE_TARGET_BYTES * aProbe / static_cast<double>(aProbeSize));
    mySize    = writeFile(BenchIGES::TrimmedFaces(myNbFaces, 60), myName);
    IGESControl_Reader aReader;
    if (mySize == 0 || aReader.ReadFile(myName.c_str()) != IFSelect_RetDone)
    {
      mySize = 0;
      return;
    }
    aReader.TransferRoots();
    myShapes = aReader.OneShape();
  }
  ~BenchFile() { std::remove(myName.c_str()); }
};

const BenchFile& benchFile()
{
  static const BenchFile THE_FILE;
  return THE_FILE;
}

void readIGESToShapes(benchmark::State& theState)
{
  const BenchFile& aFile = benchFile();
  if (aFile.mySize == 0)
  {
    theState.SkipWithError("the IGES file could not be made");
    return;
  }
  int aFaces = 0;
  for (auto _ : theState)
  {
    IGESControl_Reader aReader;
    aReader.WS()->MapReader()->SetMessenger(new Message_Messenger(Handle(Message_Printer)()));
    if (aReader.ReadFile(aFile.myName.c_str()) != IFSelect_RetDone)
    {
      theState.SkipWithError("the IGES file could not be read");
      break;
    }
    aReader.TransferRoots();
    aFaces = nbFaces(aReader.OneShape());
    benchmark::DoNotOptimize(aFaces);
  }
  if (aFaces != aFile.myNbFaces)
    theState.SkipWithError("the file did not give one face per trimmed surface");
  theState.SetBytesProcessed(static_cast<int64_t>(theState.iterations()) * static_cast<int64_t>(aFile.mySize));
  theState.counters["MB"]    = static_cast<double>(aFile.mySize) / 1.0e6;
  theState.counters["faces"] = aFile.myNbFaces;
}

void writeShapesToIGES(benchmark::State& theState)
{
  const BenchFile& aFile = benchFile();
  if (aFile.mySize == 0 || nbFaces(aFile.myShapes) != aFile.myNbFaces)
  {
    theState.SkipWithError("the IGES file could not be made or read");
    return;
  }
  const std::string aName = aFile.myName + ".copy.igs";
  std::size_t       aSize = 0;
  for (auto _ : theState)
  {
    aSize = writeFile(aFile.myShapes, aName);
    if (aSize == 0)
    {
      theState.SkipWithError("the shapes could not be written");
      break;
    }
  }
  std::remove(aName.c_str());
  theState.SetBytesProcessed(static_cast<int64_t>(theState.iterations()) * static_cast<int64_t>(aSize));
  theState.counters["MB"]    = static_cast<double>(aSize) / 1.0e6;
  theState.counters["faces"] = aFile.myNbFaces;
}
} // namespace

BENCHMARK(readIGESToShapes)->Unit(benchmark::kMillisecond);
BENCHMARK(writeShapesToIGES)->Unit(benchmark::kMillisecond);
