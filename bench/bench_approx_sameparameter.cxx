// Cost of the same-parameter fitting (items: fittings): a 2D curve on a
// bicubic B-spline patch of 5 x 5 poles runs along an iso curve of it with
// another parameterisation, and on [10, 11] instead of [0, 1]; it is fitted
// within 1e-6.  A second case measures the direct test alone, on a 2D curve
// that is already same parameter.  A third fits a straight 2D curve, the
// line v = 1 along the angle of a cylinder of radius 2, to the quarter
// circle it runs along, given as a rational quadratic at another speed than
// its angle, within 3e-6.  A fourth runs the same-parameter fix of an
// edge (ShapeFix_Edge::FixSameParameter) whose 3D curve, a cubic of 12
// spans along the x axis, leaves the plane z = 0 by up to 6.7e-4 over a
// third of its length above its parameter curve, the line x = t: no
// fitting can bring the curves nearer, and the fix measures the distance.
#include "../tests/Lindrel/Approx/ApproxQuarterArc.hxx"
#include "../tests/Mendora/ShapeFix/ShapeFixLiftedSegment.hxx"

#include <Approx_SameParameter.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Geom_Plane.hxx>
#include <ShapeFix_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_BSplineSurface.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <TColgp_Array2OfPnt.hxx>

#include <benchmark/benchmark.h>

#include <cmath>

namespace
{

Handle(Geom_BSplineSurface) makeBicubic()
{
  TColgp_Array2OfPnt aPoles(1, 5, 1, 5);
  for (int i = 1; i <= 5; ++i)
    for (int j = 1; j <= 5; ++j)
      aPoles(i, j) = gp_Pnt((i - 1) / 4.0, (j - 1) / 4.0, 0.3 * std::sin(1.3 * i) * std::cos(0.7 * j + 0.2 * i));
  TColStd_Array1OfReal    aKnots(1, 3);
  TColStd_Array1OfInteger aMults(1, 3);
  aKnots(1) = 0.0;
  aKnots(2) = 0.5;
  aKnots(3) = 1.0;
  aMults(1) = aMults(3) = 4;
  aMults(2)             = 1;
  return new Geom_BSplineSurface(aPoles, aKnots, aKnots, aMults, aMults, 3, 3);
}

// From (0, v0) to (1, v0) on [10, 11], middle pole (m, v0).
Handle(Geom2d_BSplineCurve) makeIsoLaw(const double theM, const double theV0)
{
  TColgp_Array1OfPnt2d    aPoles(1, 3);
  TColStd_Array1OfReal    aKnots(1, 2);
  TColStd_Array1OfInteger aMults(1, 2);
  aPoles(1) = gp_Pnt2d(0.0, theV0);
  aPoles(2) = gp_Pnt2d(theM, theV0);
  aPoles(3) = gp_Pnt2d(1.0, theV0);
  aKnots(1) = 10.0;
  aKnots(2) = 11.0;
  aMults.Init(3);
  return new Geom2d_BSplineCurve(aPoles, aKnots, aMults, 2);
}

void run(benchmark::State& theState, const double theM)
{
  const Handle(Geom_BSplineSurface) aSurf = makeBicubic();
  const Handle(Geom_Curve)          aC3d  = aSurf->VIso(0.35);
  const Handle(Geom2d_Curve)        aC2d  = makeIsoLaw(theM, 0.35);
  for (auto _ : theState)
  {
    const Approx_SameParameter aSP(aC3d, aC2d, aSurf, 1.e-6);
    if (aSP.IsSameParameter() == aSP.IsDone())
      theState.SkipWithError("unexpected outcome");
    benchmark::DoNotOptimize(aSP.ToleranceReached());
  }
  theState.SetItemsProcessed(theState.iterations());
}

void BM_SameParameterRefit(benchmark::State& theState)
{
  run(theState, 0.1);
}
BENCHMARK(BM_SameParameterRefit);

void BM_SameParameterAlreadySame(benchmark::State& theState)
{
  run(theState, 0.5);
}
BENCHMARK(BM_SameParameterAlreadySame);

void BM_SameParameterStraightOnCylinder(benchmark::State& theState)
{
  const Handle(Geom_CylindricalSurface) aCyl = new Geom_CylindricalSurface(gp_Ax3(), 2.0);
  const Handle(Geom_Curve)   aC3d = ApproxQuarterArc::Curve();
  const Handle(Geom2d_Curve) aC2d =
    new Geom2d_TrimmedCurve(new Geom2d_Line(gp_Pnt2d(0.0, 1.0), gp_Dir2d(1.0, 0.0)), 0.0, M_PI / 2);
  for (auto _ : theState)
  {
    const Approx_SameParameter aSP(aC3d, aC2d, aCyl, 3.e-6);
    if (!aSP.IsDone())
      theState.SkipWithError("not fitted");
    benchmark::DoNotOptimize(aSP.ToleranceReached());
  }
  theState.SetItemsProcessed(theState.iterations());
}
BENCHMARK(BM_SameParameterStraightOnCylinder);

void BM_FixSameParameterCurveOffItsSurface(benchmark::State& theState)
{
  const Handle(Geom_Curve)   aC3d   = ShapeFixLiftedSegment::Curve(1.0e-3);
  const Handle(Geom2d_Curve) aC2d   = new Geom2d_Line(gp_Pnt2d(0.0, 0.0), gp_Dir2d(1.0, 0.0));
  const Handle(Geom_Plane)   aPlane = new Geom_Plane(gp_Ax3());
  BRep_Builder               aB;
  TopoDS_Face                aFace;
  aB.MakeFace(aFace, aPlane, 1.0e-7);
  ShapeFix_Edge aFix;
  for (auto _ : theState)
  {
    const TopoDS_Edge anEdge = BRepBuilderAPI_MakeEdge(aC3d, 0.0, 1.0).Edge();
    aB.UpdateEdge(anEdge, aC2d, aFace, 1.0e-7);
    aB.Range(anEdge, aFace, 0.0, 1.0);
    aB.SameParameter(anEdge, Standard_False);
    aFix.FixSameParameter(anEdge);
    if (!BRep_Tool::SameParameter(anEdge))
      theState.SkipWithError("not same parameter");
    benchmark::DoNotOptimize(BRep_Tool::Tolerance(anEdge));
  }
  theState.SetItemsProcessed(theState.iterations());
}
BENCHMARK(BM_FixSameParameterCurveOffItsSurface);

} // namespace
