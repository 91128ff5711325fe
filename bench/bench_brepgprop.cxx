// Areas of faces of many knot spans: a bicubic B-spline surface of 24 x 24
// spans bounded by a parameter curve of 60 knots, and the same surface on
// its bounds, a plane face bounded by a 3D B-spline of as many, and a cap
// of a sphere; a panel of 40 spans with a bump between the lines a rule
// would sample, bounded by a quadrilateral; a thin strip winding 10 to 300
// turns round a tube swept by a periodic cubic of 8 spans (an extrusion,
// and a B-spline surface periodic in u).
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepGProp.hxx>
#include <BRepLib_MakeFace.hxx>
#include <BRep_Builder.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_Line.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <Precision.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Wire.hxx>

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace
{
constexpr int THE_KNOTS = 60;

// The poles, knots and multiplicities of a closed cubic of THE_KNOTS knots
// (doubled inside) round (theCu, theCv), of radius about theR.
template <class Array, class Make>
void wobbly(const double theCu, const double theCv, const double theR, const Make& theMake, Array& thePoles,
            TColStd_Array1OfReal& theKnots, TColStd_Array1OfInteger& theMults)
{
  for (int i = 1; i <= thePoles.Upper(); ++i)
  {
    const double t = 2 * M_PI * (i - 1) / (thePoles.Upper() - 1), r = theR * (1 + 0.3 * std::cos(5 * t));
    thePoles(i)    = theMake(theCu + r * std::cos(t), theCv + r * std::sin(t));
  }
  thePoles(thePoles.Upper()) = thePoles(1);
  for (int i = 1; i <= THE_KNOTS; ++i)
  {
    theKnots(i) = i - 1;
    theMults(i) = i == 1 || i == THE_KNOTS ? 4 : 2;
  }
}

Handle(Geom_BSplineSurface) splineSurface()
{
  const int          aN = 24;
  TColgp_Array2OfPnt aPoles(1, aN + 3, 1, aN + 3);
  for (int i = 1; i <= aN + 3; ++i)
    for (int j = 1; j <= aN + 3; ++j)
      aPoles(i, j) = gp_Pnt(i, j, 0.3 * std::sin(0.7 * i) * std::cos(0.5 * j));
  TColStd_Array1OfReal    aKnots(1, aN + 1);
  TColStd_Array1OfInteger aMults(1, aN + 1);
  for (int i = 1; i <= aN + 1; ++i)
  {
    aKnots(i) = i - 1;
    aMults(i) = i == 1 || i == aN + 1 ? 4 : 1;
  }
  return new Geom_BSplineSurface(aPoles, aKnots, aKnots, aMults, aMults, 3, 3);
}

TopoDS_Face splineFace()
{
  BRep_Builder aB;
  TopoDS_Face  aF;
  aB.MakeFace(aF, splineSurface(), Precision::Confusion());
  TColgp_Array1OfPnt2d    aPC2d(1, 2 * THE_KNOTS);
  TColStd_Array1OfReal    aCKnots(1, THE_KNOTS);
  TColStd_Array1OfInteger aCMults(1, THE_KNOTS);
  wobbly(12.0, 12.0, 8.0, [](const double u, const double v) { return gp_Pnt2d(u, v); }, aPC2d, aCKnots, aCMults);
  const Handle(Geom2d_BSplineCurve) aPC = new Geom2d_BSplineCurve(aPC2d, aCKnots, aCMults, 3);
  TopoDS_Edge anE;
  aB.MakeEdge(anE);
  aB.UpdateEdge(anE, aPC, aF, Precision::Confusion());
  aB.Range(anE, aPC->FirstParameter(), aPC->LastParameter());
  TopoDS_Wire aW;
  aB.MakeWire(aW);
  aB.Add(aW, anE);
  aB.Add(aF, aW);
  return aF;
}

TopoDS_Face planeFace()
{
  TColgp_Array1OfPnt      aPoles(1, 2 * THE_KNOTS);
  TColStd_Array1OfReal    aKnots(1, THE_KNOTS);
  TColStd_Array1OfInteger aMults(1, THE_KNOTS);
  wobbly(0.0, 0.0, 1.0, [](const double x, const double y) { return gp_Pnt(x, y, 0); }, aPoles, aKnots, aMults);
  const Handle(Geom_BSplineCurve) aC = new Geom_BSplineCurve(aPoles, aKnots, aMults, 3);
  BRep_Builder aB;
  TopoDS_Wire  aW;
  aB.MakeWire(aW);
  aB.Add(aW, BRepBuilderAPI_MakeEdge(aC).Edge());
  return BRepLib_MakeFace(gp_Pln(gp::XOY()), aW, Standard_False).Face();
}

TopoDS_Face capFace()
{
  BRep_Builder aB;
  TopoDS_Face  aF;
  aB.MakeFace(aF, new Geom_SphericalSurface(gp_Ax3(gp::XOY()), 2.0), Precision::Confusion());
  TopoDS_Edge anE;
  aB.MakeEdge(anE);
  aB.UpdateEdge(anE, new Geom2d_Line(gp_Pnt2d(0, 0.4), gp::DX2d()), aF, Precision::Confusion());
  aB.Range(anE, 0.0, 2 * M_PI);
  TopoDS_Wire aW;
  aB.MakeWire(aW);
  aB.Add(aW, anE);
  aB.Add(aF, aW);
  return aF;
}

// A face of theS bounded by the polygon thePoints of its parameter plane.
TopoDS_Face polygonFace(const Handle(Geom_Surface)& theS, const std::vector<gp_Pnt2d>& thePoints)
{
  BRep_Builder aB;
  TopoDS_Face  aF;
  aB.MakeFace(aF, theS, Precision::Confusion());
  TopoDS_Wire aW;
  aB.MakeWire(aW);
  for (std::size_t i = 0; i < thePoints.size(); ++i)
  {
    const gp_Pnt2d& aP = thePoints[i];
    const gp_Pnt2d& aQ = thePoints[(i + 1) % thePoints.size()];
    TopoDS_Edge     anE;
    aB.MakeEdge(anE);
    aB.UpdateEdge(anE, new Geom2d_Line(aP, gp_Dir2d(gp_Vec2d(aP, aQ))), aF, Precision::Confusion());
    aB.Range(anE, 0.0, aP.Distance(aQ));
    aB.Add(aW, anE);
  }
  aB.Add(aF, aW);
  return aF;
}

// The panel x = 3u, y = v over [0, 1] x [0, 40], bicubic, flat but for the
// pole (2, 19) raised by 5 (a bump about v = 17), bounded by (0, 0) (1, 0)
// (1, 40) (0.3, 40).
TopoDS_Face bumpFace()
{
  TColStd_Array1OfReal    aUKnots(1, 2), aVKnots(1, 41);
  TColStd_Array1OfInteger aUMults(1, 2), aVMults(1, 41);
  aUKnots(1) = 0.0;
  aUKnots(2) = 1.0;
  aUMults(1) = aUMults(2) = 4;
  for (int j = 1; j <= 41; ++j)
  {
    aVKnots(j) = j - 1.0;
    aVMults(j) = j == 1 || j == 41 ? 4 : 1;
  }
  TColgp_Array2OfPnt aPoles(1, 4, 1, 43);
  for (int j = 1; j <= 43; ++j)
  {
    const double y = j == 1 ? 0.0 : j == 2 ? 1.0 / 3 : j == 42 ? 40.0 - 1.0 / 3 : j == 43 ? 40.0 : j - 2.0;
    for (int i = 1; i <= 4; ++i)
      aPoles(i, j) = gp_Pnt(i - 1.0, y, i == 2 && j == 19 ? 5.0 : 0.0);
  }
  return polygonFace(new Geom_BSplineSurface(aPoles, aUKnots, aVKnots, aUMults, aVMults, 3, 3),
                     {gp_Pnt2d(0, 0), gp_Pnt2d(1, 0), gp_Pnt2d(1, 40), gp_Pnt2d(0.3, 40)});
}

// The strip of width 0.01 along v = u / 8 over theTurns turns of a tube
// swept along Z by a periodic cubic of 8 spans: an extrusion, or (isSpline)
// a B-spline surface periodic in u, of degree 1 in v.
TopoDS_Face stripFace(const int theTurns, const bool isSpline)
{
  TColgp_Array1OfPnt      aPoles(1, 8);
  TColStd_Array1OfReal    aKnots(1, 9);
  TColStd_Array1OfInteger aMults(1, 9);
  for (int i = 1; i <= 8; ++i)
  {
    const double t = 2 * M_PI * (i - 1) / 8.0, r = 2.0 + 0.5 * std::cos(3 * t);
    aPoles(i)      = gp_Pnt(r * std::cos(t), 1.3 * r * std::sin(t), 0.0);
  }
  for (int i = 1; i <= 9; ++i)
  {
    aKnots(i) = i - 1.0;
    aMults(i) = 1;
  }
  Handle(Geom_Surface) aTube =
    new Geom_SurfaceOfLinearExtrusion(new Geom_BSplineCurve(aPoles, aKnots, aMults, 3, Standard_True), gp::DZ());
  if (isSpline)
  {
    TColgp_Array2OfPnt      aNet(1, 8, 1, 2);
    TColStd_Array1OfReal    aVKnots(1, 2);
    TColStd_Array1OfInteger aVMults(1, 2);
    for (int i = 1; i <= 8; ++i)
    {
      aNet(i, 1) = aPoles(i);
      aNet(i, 2) = aPoles(i).Translated(gp_Vec(0, 0, 400));
    }
    aVKnots(1) = 0.0;
    aVKnots(2) = 400.0;
    aVMults(1) = aVMults(2) = 2;
    aTube = new Geom_BSplineSurface(aNet, aKnots, aVKnots, aMults, aVMults, 3, 1, Standard_True, Standard_False);
  }
  const double n = theTurns;
  return polygonFace(aTube, {gp_Pnt2d(0, 0), gp_Pnt2d(8 * n, n), gp_Pnt2d(8 * n, n + 0.01), gp_Pnt2d(0, 0.01)});
}

void run(benchmark::State& theState, const TopoDS_Face& theF)
{
  for (auto _ : theState)
  {
    GProp_GProps aProps;
    BRepGProp::SurfaceProperties(theF, aProps);
    benchmark::DoNotOptimize(aProps.Mass());
  }
}

void SurfaceProperties_SplineFace(benchmark::State& theState) { run(theState, splineFace()); }
void SurfaceProperties_SplinePatch(benchmark::State& theState)
{
  run(theState, BRepLib_MakeFace(splineSurface(), Precision::Confusion()).Face());
}
void SurfaceProperties_PlaneOfManyKnots(benchmark::State& theState) { run(theState, planeFace()); }
void SurfaceProperties_SphereCap(benchmark::State& theState) { run(theState, capFace()); }
void SurfaceProperties_BumpBetweenLines(benchmark::State& theState) { run(theState, bumpFace()); }
void SurfaceProperties_StripOfExtrusion(benchmark::State& theState)
{
  run(theState, stripFace(static_cast<int>(theState.range(0)), false));
}
void SurfaceProperties_StripOfSpline(benchmark::State& theState)
{
  run(theState, stripFace(static_cast<int>(theState.range(0)), true));
}
} // namespace

BENCHMARK(SurfaceProperties_SplineFace);
BENCHMARK(SurfaceProperties_SplinePatch);
BENCHMARK(SurfaceProperties_PlaneOfManyKnots);
BENCHMARK(SurfaceProperties_SphereCap);
BENCHMARK(SurfaceProperties_BumpBetweenLines);
BENCHMARK(SurfaceProperties_StripOfExtrusion)->Arg(10)->Arg(61)->Arg(62)->Arg(300)->Unit(benchmark::kMillisecond);
BENCHMARK(SurfaceProperties_StripOfSpline)->Arg(10)->Arg(61)->Arg(62)->Arg(300)->Unit(benchmark::kMillisecond);
