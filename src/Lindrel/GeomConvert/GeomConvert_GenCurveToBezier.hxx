// A B-spline curve cut into its Bezier arcs, one per knot span of the whole
// curve or of [U1, U2] (a bound within ParametricTolerance / 2 of a knot
// inside the range moves onto it); written once for both twins.  Works on a
// private, non-periodic copy in which every knot has multiplicity the
// degree, so that arc k has the poles (k - 1) d + 1 .. k d + 1 of the copy
// and neighbouring arcs share one pole.
//
// A range shorter than the tolerance raises Standard_DomainError; Arc
// outside 1 .. NbArcs raises Standard_OutOfRange.
#ifndef GeomConvert_GenCurveToBezier_HeaderFile
#define GeomConvert_GenCurveToBezier_HeaderFile

#include <GeomConvert_CurveAlgo.hxx>

template <class T, class ArcArray>
class GeomConvert_GenCurveToBezier
{
  using Algo = GeomConvert_CurveAlgo<T>;

public:
  explicit GeomConvert_GenCurveToBezier(const typename Algo::HBSpline& BasisCurve)
      : myCurve(Algo::PrepareBezier(BasisCurve))
  {
  }

  GeomConvert_GenCurveToBezier(const typename Algo::HBSpline& BasisCurve, const Standard_Real U1,
                               const Standard_Real U2, const Standard_Real ParametricTolerance)
      : myCurve(Algo::PrepareBezier(BasisCurve, U1, U2, ParametricTolerance))
  {
  }

  typename Algo::HBezier Arc(const Standard_Integer Index) { return Algo::BezierArc(myCurve, Index); }

  // Element i gets Arc(i), i = 1 .. NbArcs.
  void Arcs(ArcArray& Curves)
  {
    for (Standard_Integer i = 1; i <= NbArcs(); ++i)
      Curves(i) = Arc(i);
  }

  // The knots of the copy, from the array's lower bound on.
  void Knots(TColStd_Array1OfReal& TKnots) const
  {
    for (Standard_Integer i = 1; i <= myCurve->NbKnots(); ++i)
      TKnots(TKnots.Lower() + i - 1) = myCurve->Knot(i);
  }

  Standard_Integer NbArcs() const { return myCurve->NbKnots() - 1; }

private:
  typename Algo::HBSpline myCurve;
};

#endif
