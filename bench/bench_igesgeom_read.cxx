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

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{
// The parameter text cut into data areas of at most 64 columns, after a
// delimiter.
std::vector<std::string> areas(const std::string& theText)
{
  std::vector<std::string> aLines;
  std::string              aLine, aToken;
  for (const char c : theText)
  {
    aToken += c;
    if (c == ',' || c == ';')
    {
      if (aLine.size() + aToken.size() > 64)
      {
        aLines.push_back(aLine);
        aLine.clear();
      }
      aLine += aToken;
      aToken.clear();
    }
  }
  aLines.push_back(aLine);
  return aLines;
}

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
  const std::vector<std::string> aParams[2] = {areas(aCurve), areas(aSurface)};
  const int                      aTypes[2]  = {126, 128};

  std::ofstream aOut(theName, std::ios::binary);
  char          aRec[96];
  const auto    record = [&](const std::string& theData, const char theLetter, const int theSeq) {
    std::snprintf(aRec, sizeof(aRec), "%-72.72s%c%07d\n", theData.c_str(), theLetter, theSeq);
    aOut << aRec;
  };
  record("QVR benchmark file", 'S', 1);
  record(",,5HBENCH,9Hbench.igs,3HQVR,3H1.0,32,38,6,308,15,5HBENCH,1.,2,2HMM,1,0.01,", 'G', 1);
  record("15H20240101.120000,0.0001,1000.,3HQVR,3HQVR,11,0,15H20240101.120000;", 'G', 2);
  const int aNbEnt = 2 * theNbPairs;
  int       aPLine = 1;
  for (int i = 0; i < aNbEnt; ++i)
  {
    const int aKind = i % 2;
    std::snprintf(aRec, sizeof(aRec), "%8d%8d%8d%8d%8d%8d%8d%8d%8.8dD%07d\n", aTypes[aKind], aPLine, 0, 1, 0, 0, 0, 0,
                  0, 2 * i + 1);
    aOut << aRec;
    std::snprintf(aRec, sizeof(aRec), "%8d%8d%8d%8d%8d%8s%8s%8s%8sD%07d\n", aTypes[aKind], 0, 2,
                  static_cast<int>(aParams[aKind].size()), 0, "", "", "BSPLINE", "", 2 * i + 2);
    aOut << aRec;
    aPLine += static_cast<int>(aParams[aKind].size());
  }
  int aP = 1;
  for (int i = 0; i < aNbEnt; ++i)
    for (const std::string& aLine : aParams[i % 2])
    {
      std::snprintf(aRec, sizeof(aRec), "%-64.64s %07dP%07d\n", aLine.c_str(), 2 * i + 1, aP++);
      aOut << aRec;
    }
  std::snprintf(aRec, sizeof(aRec), "S%7dG%7dD%7dP%7d", 1, 2, 2 * aNbEnt, aP - 1);
  record(aRec, 'T', 1);
  aOut.flush();
  return static_cast<std::size_t>(aOut.tellp());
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
