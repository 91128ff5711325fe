// Costs of the boundary representation: building a planar face bounded by
// 100 cubic B-spline edges (vertices shared between neighbours), and
// exploring it with the explorer, the wire explorer and a shape map.
// Items are faces built or explored.
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepLib_MakeFace.hxx>
#include <BRepTools_WireExplorer.hxx>
#include <BRep_Builder.hxx>
#include <Geom_BSplineCurve.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace
{
const int THE_NB_EDGES = 100;

// The point at angle theA on a wavy loop about the origin of z = 0.
gp_Pnt loopPoint(const double theA)
{
  const double aR = 10.0 + std::sin(7.0 * theA);
  return gp_Pnt(aR * std::cos(theA), aR * std::sin(theA), 0.0);
}

// The cubic B-spline (one span) through the loop from angle theA to theB.
Handle(Geom_BSplineCurve) arc(const double theA, const double theB)
{
  TColgp_Array1OfPnt aPoles(1, 4);
  for (int i = 0; i < 4; ++i)
    aPoles(i + 1) = loopPoint(theA + (theB - theA) * i / 3.0);
  TColStd_Array1OfReal aKnots(1, 2);
  aKnots(1) = 0.0;
  aKnots(2) = 1.0;
  TColStd_Array1OfInteger aMults(1, 2);
  aMults.Init(4);
  return new Geom_BSplineCurve(aPoles, aKnots, aMults, 3);
}

struct Loop
{
  std::vector<Handle(Geom_BSplineCurve)> Curves;
  Loop()
  {
    for (int i = 0; i < THE_NB_EDGES; ++i)
      Curves.push_back(arc(2 * M_PI * i / THE_NB_EDGES, 2 * M_PI * (i + 1) / THE_NB_EDGES));
  }

  TopoDS_Face build() const
  {
    BRep_Builder               aB;
    std::vector<TopoDS_Vertex> aV(THE_NB_EDGES);
    for (int i = 0; i < THE_NB_EDGES; ++i)
      aB.MakeVertex(aV[i], Curves[i]->StartPoint(), 1e-7);
    TopoDS_Wire aW;
    aB.MakeWire(aW);
    for (int i = 0; i < THE_NB_EDGES; ++i)
      aB.Add(aW, BRepBuilderAPI_MakeEdge(Curves[i], aV[i], aV[(i + 1) % THE_NB_EDGES], 0.0, 1.0).Edge());
    return BRepLib_MakeFace(gp_Pln(gp::XOY()), aW, Standard_False).Face();
  }
};

const Loop& theLoop()
{
  static const Loop THE_LOOP;
  return THE_LOOP;
}

void BM_BuildFace100BSplineEdges(benchmark::State& theState)
{
  for (auto _ : theState)
    benchmark::DoNotOptimize(theLoop().build());
  theState.SetItemsProcessed(theState.iterations());
}
BENCHMARK(BM_BuildFace100BSplineEdges);

void BM_ExploreEdgesAndVertices(benchmark::State& theState)
{
  const TopoDS_Face aF = theLoop().build();
  for (auto _ : theState)
  {
    int aNb = 0;
    for (TopExp_Explorer anEx(aF, TopAbs_EDGE); anEx.More(); anEx.Next())
      ++aNb;
    for (TopExp_Explorer anEx(aF, TopAbs_VERTEX); anEx.More(); anEx.Next())
      ++aNb;
    benchmark::DoNotOptimize(aNb);
  }
  theState.SetItemsProcessed(theState.iterations());
}
BENCHMARK(BM_ExploreEdgesAndVertices);

void BM_WireExplorerInConnectionOrder(benchmark::State& theState)
{
  const TopoDS_Face aF = theLoop().build();
  const TopoDS_Wire aW = TopoDS::Wire(TopExp_Explorer(aF, TopAbs_WIRE).Current());
  for (auto _ : theState)
  {
    int aNb = 0;
    for (BRepTools_WireExplorer anEx(aW); anEx.More(); anEx.Next())
      ++aNb;
    benchmark::DoNotOptimize(aNb);
  }
  theState.SetItemsProcessed(theState.iterations());
}
BENCHMARK(BM_WireExplorerInConnectionOrder);

void BM_MapEdgesAndVertices(benchmark::State& theState)
{
  const TopoDS_Face aF = theLoop().build();
  for (auto _ : theState)
  {
    TopTools_IndexedMapOfShape aMap;
    TopExp::MapShapes(aF, aMap);
    benchmark::DoNotOptimize(aMap.Extent());
  }
  theState.SetItemsProcessed(theState.iterations());
}
BENCHMARK(BM_MapEdgesAndVertices);
} // namespace
