// Translating an IGES file into shapes: 1 000 faces on bicubic B-spline
// surfaces, each trimmed to an inner patch of its parameter square by four
// boundary curves, are written once to a temporary file by the faces-mode
// shape translator and the IGES writer; each iteration reads the file and
// translates its roots.  items_per_second counts the trimmed surfaces; the
// counter "entities" gives how many entities the file holds.
//
// Then each IGES file of examples/data and tests/data that gives faces, and
// each file QVR_BENCH_IGES_FILES names (paths separated by ':'), read and
// translated as a user does (ReadFile, TransferRoots, OneShape, the default
// healing): one benchmark per file, items_per_second counting its faces.
#include "bench_iges_files.hxx"
#include "bench_iges_shapes.hxx"

#include <BRepToIGES_BREntity.hxx>
#include <IGESData.hxx>
#include <IGESData_IGESModel.hxx>
#include <IGESControl_Controller.hxx>
#include <IGESData_IGESWriter.hxx>
#include <IGESSelect_WorkLibrary.hxx>
#include <IGESToBRep_Reader.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <Message_Printer.hxx>
#include <TCollection_HAsciiString.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Face.hxx>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace
{
constexpr int THE_NB_FACES = 1000;

// Writes the file of the trimmed faces; gives the number of its entities,
// 0 when it could not be written.
int writeFile(const std::string& theName)
{
  const TopoDS_Compound aFaces = BenchIGES::TrimmedFaces(THE_NB_FACES, 40);

  Handle(IGESData_IGESModel) aModel   = new IGESData_IGESModel;
  IGESData_GlobalSection     aSection = aModel->GlobalSection();
  aSection.SetSendName(new TCollection_HAsciiString("BENCH"));
  aSection.SetFileName(new TCollection_HAsciiString("bench.igs"));
  aSection.SetSystemId(new TCollection_HAsciiString("QVR"));
  aSection.SetInterfaceVersion(new TCollection_HAsciiString("1.0"));
  aSection.SetReceiveName(new TCollection_HAsciiString("BENCH"));
  aSection.SetUnitFlag(2);
  aSection.SetUnitName(new TCollection_HAsciiString("MM"));
  aSection.SetDate(new TCollection_HAsciiString("20240101.120000"));
  aSection.SetResolution(1e-7);
  aSection.SetMaxCoord(100.0);
  aSection.SetAuthorName(new TCollection_HAsciiString("QVR"));
  aSection.SetCompanyName(new TCollection_HAsciiString("QVR"));
  aSection.SetLastChangeDate(new TCollection_HAsciiString("20240101.120000"));
  aModel->SetGlobalSection(aSection);

  BRepToIGES_BREntity aTool;
  aTool.SetModel(aModel);
  const Handle(IGESData_IGESEntity) anEnt = aTool.TransferShape(aFaces);
  if (anEnt.IsNull())
    return 0;
  const Handle(IGESData_Protocol) aProtocol = IGESSelect_WorkLibrary::DefineProtocol();
  aModel->AddWithRefs(anEnt, aProtocol);
  IGESData_IGESWriter aWriter(aModel);
  if (!aWriter.SendModel(aProtocol))
    return 0;
  std::ofstream anOut(theName, std::ios::binary);
  return aWriter.Print(anOut) && anOut.good() ? aModel->NbEntities() : 0;
}

void translateTrimmedSurfaces(benchmark::State& theState)
{
  IGESData::Init();
  Message::DefaultMessenger()->SetPrinter(Handle(Message_Printer)());
  const std::string aName  = "/tmp/qvr_bench_iges_to_shapes_" + std::to_string(::getpid()) + ".igs";
  const int         aNbEnt = writeFile(aName);
  if (aNbEnt == 0)
  {
    theState.SkipWithError("the IGES file could not be written");
    return;
  }
  int aNbFaces = 0;
  for (auto _ : theState)
  {
    IGESToBRep_Reader aReader;
    aReader.TransientProcess()->SetMessenger(new Message_Messenger(Handle(Message_Printer)()));
    if (aReader.LoadFile(aName.c_str()) != 0)
    {
      theState.SkipWithError("the IGES file could not be read");
      break;
    }
    aReader.TransferRoots();
    TopTools_IndexedMapOfShape aMap;
    TopExp::MapShapes(aReader.OneShape(), TopAbs_FACE, aMap);
    aNbFaces = aMap.Extent();
    benchmark::DoNotOptimize(aNbFaces);
  }
  std::remove(aName.c_str());
  if (aNbFaces != THE_NB_FACES)
    theState.SkipWithError("the file did not give one face per trimmed surface");
  theState.SetItemsProcessed(theState.iterations() * THE_NB_FACES);
  theState.counters["entities"] = aNbEnt;
}

void translateFile(benchmark::State& theState, const std::string& thePath)
{
  IGESControl_Controller::Init();
  Message::DefaultMessenger()->SetPrinter(Handle(Message_Printer)());
  int aNbFaces = 0;
  for (auto _ : theState)
  {
    aNbFaces = BenchIGES::NbFaces(BenchIGES::ReadShape(thePath.c_str()));
    benchmark::DoNotOptimize(aNbFaces);
  }
  if (aNbFaces == 0)
    theState.SkipWithError("the file gave no face");
  theState.SetItemsProcessed(theState.iterations() * aNbFaces);
  theState.counters["faces"] = aNbFaces;
}

// Registers the benchmarks of the files when the program starts: the files
// of the data folders that give faces (read once to tell), then the files
// named by the environment.
struct FileBenchmarks
{
  FileBenchmarks()
  {
    IGESControl_Controller::Init();
    Message::DefaultMessenger()->SetPrinter(Handle(Message_Printer)());
    const std::string aRoot = QVR_SOURCE_DIR;
    for (const std::string& aFile : BenchIGES::FilesUnder(aRoot, {"examples/data", "tests/data"}))
    {
      const std::string aPath = aRoot + "/" + aFile;
      if (BenchIGES::NbFaces(BenchIGES::ReadShape(aPath.c_str())) > 0)
        benchmark::RegisterBenchmark(("translateFile/" + aFile).c_str(), translateFile, aPath)
          ->Unit(benchmark::kMillisecond);
    }
    for (const std::string& aPath : BenchIGES::FilesNamedBy("QVR_BENCH_IGES_FILES"))
      benchmark::RegisterBenchmark(("translateFile/named/" + std::filesystem::path(aPath).filename().string()).c_str(),
                                   translateFile, aPath)
        ->Unit(benchmark::kMillisecond);
  }
};
const FileBenchmarks THE_FILE_BENCHMARKS;
} // namespace

BENCHMARK(translateTrimmedSurfaces)->Unit(benchmark::kMillisecond);
