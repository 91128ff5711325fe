/*
 * Cuts a B-spline curve into Bezier arcs in two stages: the constructors store a curve prepared
 * for the whole range or for a part of it, and the arcs and knots are then read from that stored
 * curve on request.
 */
#include <GeomConvert_BSplineCurveToBezierCurve.hxx>

#include <GeomConvert_CurveAlgo.hxx>
#include <GeomConvert_CurveTraits.hxx>

namespace
{
using Algo = GeomConvert_CurveAlgo<GeomConvert_CurveTraits>;
}

GeomConvert_BSplineCurveToBezierCurve::GeomConvert_BSplineCurveToBezierCurve(
    const Handle(Geom_BSplineCurve)& BasisCurve)
    : myCurve(Algo::PrepareBezier(BasisCurve))
{
}

GeomConvert_BSplineCurveToBezierCurve::GeomConvert_BSplineCurveToBezierCurve(
    const Handle(Geom_BSplineCurve)& BasisCurve, const Standard_Real U1, const Standard_Real U2,
    const Standard_Real ParametricTolerance)
    : myCurve(Algo::PrepareBezier(BasisCurve, U1, U2, ParametricTolerance))
{
}

Handle(Geom_BezierCurve) GeomConvert_BSplineCurveToBezierCurve::Arc(const Standard_Integer Index)
{
  return Algo::BezierArc(myCurve, Index);
}

void GeomConvert_BSplineCurveToBezierCurve::Arcs(TColGeom_Array1OfBezierCurve& Curves)
{
  for (Standard_Integer i = 1; i <= NbArcs(); ++i)
    Curves(i) = Arc(i);
}

// The knots are placed from the array's own lower bound, unlike Arcs, which writes from index 1.
// An array starting at 0 receives the first knot at 0.
void GeomConvert_BSplineCurveToBezierCurve::Knots(TColStd_Array1OfReal& TKnots) const
{
  for (Standard_Integer i = 1; i <= myCurve->NbKnots(); ++i)
    TKnots(TKnots.Lower() + i - 1) = myCurve->Knot(i);
}
