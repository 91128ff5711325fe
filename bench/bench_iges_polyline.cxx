// Reading a face bounded by a polyline of many segments, as converters of
// meshed or scanned data write it: one trimmed surface (144) of a plane
// given as a bilinear B-spline surface (128), its outer boundary a curve on
// the surface (142) whose parameter curve and model curve are both one
// closed degree-1 B-spline (126) of N segments.  The file is written once
// to a temporary file; each iteration reads it and translates its roots as
// a user does (ReadFile, TransferRoots, OneShape, the default healing).
// The second benchmark reads a face given in model space alone: a plane
// face bounded by one closed edge on a degree-1 B-spline of N segments,
// written as faces without parameter curves (write.surfacecurve.mode 0),
// which the reader cuts at each corner.  The translation should grow with
// N, not faster: the complexity lines fit the times to N.
#include "bench_iges_shapes.hxx"

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <Geom_BSplineCurve.hxx>
#include <IGESControl_Controller.hxx>
#include <IGESControl_Writer.hxx>
#include <IGESGeom_BSplineCurve.hxx>
#include <IGESGeom_BSplineSurface.hxx>
#include <IGESGeom_CurveOnSurface.hxx>
#include <IGESGeom_TrimmedSurface.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <Message_Printer.hxx>
#include <ShapeAnalysis_ShapeValidity.hxx>
#include <Interface_Static.hxx>
#include <TColStd_HArray2OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_HArray2OfXYZ.hxx>
#include <gp_Pln.hxx>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <unistd.h>

namespace
{
constexpr double THE_SIZE = 100.0; // the plane's side in model space

// The plane z = 0 over [0, THE_SIZE]^2 as the bilinear patch of the unit
// parameter square.
Handle(IGESGeom_BSplineSurface) plane()
{
  Handle(TColStd_HArray1OfReal) aKnots = new TColStd_HArray1OfReal(-1, 2);
  aKnots->SetValue(-1, 0.0);
  aKnots->SetValue(0, 0.0);
  aKnots->SetValue(1, 1.0);
  aKnots->SetValue(2, 1.0);
  Handle(TColStd_HArray2OfReal) aW = new TColStd_HArray2OfReal(0, 1, 0, 1, 1.0);
  Handle(TColgp_HArray2OfXYZ)   aP = new TColgp_HArray2OfXYZ(0, 1, 0, 1);
  for (int i = 0; i <= 1; ++i)
    for (int j = 0; j <= 1; ++j)
      aP->SetValue(i, j, gp_XYZ(THE_SIZE * i, THE_SIZE * j, 0.0));
  Handle(IGESGeom_BSplineSurface) aS = new IGESGeom_BSplineSurface;
  aS->Init(1, 1, 1, 1, false, false, true, false, false, aKnots, aKnots, aW, aP, 0, 1, 0, 1);
  return aS;
}

// The closed polyline of theNb segments through the points of a wavy
// circle about the middle of the parameter square, in parameters
// (theScale 1, z 0) or in model space (theScale THE_SIZE), parametrized by
// the segment count.
Handle(IGESGeom_BSplineCurve) polyline(const int theNb, const double theScale)
{
  Handle(TColStd_HArray1OfReal) aKnots = new TColStd_HArray1OfReal(-1, theNb + 1);
  aKnots->SetValue(-1, 0.0);
  for (int i = 0; i <= theNb; ++i)
    aKnots->SetValue(i, i);
  aKnots->SetValue(theNb + 1, theNb);
  Handle(TColStd_HArray1OfReal) aW = new TColStd_HArray1OfReal(0, theNb, 1.0);
  Handle(TColgp_HArray1OfXYZ)   aP = new TColgp_HArray1OfXYZ(0, theNb);
  for (int i = 0; i < theNb; ++i)
  {
    const double a = 2.0 * M_PI * i / theNb;
    const double r = 0.35 + 0.05 * std::sin(7.0 * a);
    aP->SetValue(i, theScale * gp_XYZ(0.5 + r * std::cos(a), 0.5 + r * std::sin(a), 0.0));
  }
  aP->SetValue(theNb, aP->Value(0));
  Handle(IGESGeom_BSplineCurve) aC = new IGESGeom_BSplineCurve;
  aC->Init(theNb, 1, true, true, true, false, aKnots, aW, aP, 0, theNb, gp_XYZ(0, 0, 1));
  return aC;
}

// Writes the file of the face bounded by theNb segments; false on failure.
bool writeFile(const int theNb, const std::string& theName)
{
  const Handle(IGESGeom_BSplineSurface) aS   = plane();
  Handle(IGESGeom_CurveOnSurface)       aCOS = new IGESGeom_CurveOnSurface;
  aCOS->Init(2, aS, polyline(theNb, 1.0), polyline(theNb, THE_SIZE), 2);
  Handle(IGESGeom_TrimmedSurface) aT = new IGESGeom_TrimmedSurface;
  aT->Init(aS, 1, aCOS, nullptr);
  IGESControl_Writer aWriter("MM", 0);
  return aWriter.AddEntity(aT) && aWriter.Write(theName.c_str());
}

// The plane face bounded by a closed polyline of theNb segments through
// the points of an ellipse, one closed edge on a degree-1 B-spline in model
// space (the polygon is convex: it turns at every point, so that each of
// its segments is an edge), written as faces without parameter curves;
// false on failure.
bool writeModelSpaceFile(const int theNb, const std::string& theName)
{
  TColgp_Array1OfPnt      aPoles(1, theNb + 1);
  TColStd_Array1OfReal    aKnots(1, theNb + 1);
  TColStd_Array1OfInteger aMults(1, theNb + 1);
  for (int i = 0; i <= theNb; ++i)
  {
    const double a = 2.0 * M_PI * (i % theNb) / theNb;
    aPoles(i + 1)  = gp_Pnt(0.5 * THE_SIZE + 0.4 * THE_SIZE * std::cos(a), 0.5 * THE_SIZE + 0.3 * THE_SIZE * std::sin(a), 0.0);
    aKnots(i + 1)  = i;
    aMults(i + 1) = i == 0 || i == theNb ? 2 : 1;
  }
  const TopoDS_Edge  anEdge = BRepBuilderAPI_MakeEdge(new Geom_BSplineCurve(aPoles, aKnots, aMults, 1)).Edge();
  const BRep_Builder aB;
  TopoDS_Wire        aWire;
  aB.MakeWire(aWire);
  aB.Add(aWire, anEdge);
  const TopoDS_Face  aFace  = BRepBuilderAPI_MakeFace(gp_Pln(), aWire).Face();
  const std::string  aSaved = Interface_Static::CVal("write.surfacecurve.mode");
  Interface_Static::SetCVal("write.surfacecurve.mode", "0");
  IGESControl_Writer aWriter("MM", 0);
  const bool         isDone = aWriter.AddShape(aFace) && aWriter.Write(theName.c_str());
  Interface_Static::SetCVal("write.surfacecurve.mode", aSaved.c_str());
  return isDone;
}

// Reads the file that theWrite writes for the state's segment count, and
// checks that it gives one valid face with one edge per segment.
template <class Write>
void translateFile(benchmark::State& theState, const char* theTag, Write&& theWrite)
{
  IGESControl_Controller::Init();
  Message::DefaultMessenger()->SetPrinter(Handle(Message_Printer)());
  const int         aNb   = static_cast<int>(theState.range(0));
  const std::string aName = std::string("/tmp/qvr_bench_iges_") + theTag + "_" + std::to_string(::getpid()) + ".igs";
  if (!theWrite(aNb, aName))
  {
    theState.SkipWithError("the IGES file could not be written");
    return;
  }
  TopoDS_Shape aShape;
  for (auto _ : theState)
  {
    aShape = BenchIGES::ReadShape(aName.c_str());
    benchmark::DoNotOptimize(aShape);
  }
  std::remove(aName.c_str());
  TopTools_IndexedMapOfShape anEdges;
  TopExp::MapShapes(aShape, TopAbs_EDGE, anEdges);
  if (BenchIGES::NbFaces(aShape) != 1)
    theState.SkipWithError("the file did not give one face");
  else if (anEdges.Extent() != aNb)
    theState.SkipWithError("the face read has not one edge per segment");
  else
  {
    ShapeAnalysis_ShapeValidity aValidity;
    aValidity.Perform(aShape);
    if (aValidity.Result().Failing() != 0)
      theState.SkipWithError("the face read is not valid");
  }
  theState.SetComplexityN(aNb);
  theState.counters["segments"] = aNb;
}

void translatePolylineBoundary(benchmark::State& theState)
{
  translateFile(theState, "polyline", writeFile);
}

void translateModelSpacePolylineBoundary(benchmark::State& theState)
{
  translateFile(theState, "polyline3d", writeModelSpaceFile);
}
} // namespace

BENCHMARK(translatePolylineBoundary)
  ->Arg(2000)
  ->Arg(16000)
  ->Unit(benchmark::kMillisecond)
  ->Complexity(benchmark::oN);

BENCHMARK(translateModelSpacePolylineBoundary)
  ->Arg(1000)
  ->Arg(8000)
  ->Unit(benchmark::kMillisecond)
  ->Complexity(benchmark::oN);
