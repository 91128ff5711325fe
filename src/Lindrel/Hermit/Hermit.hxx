// Hermite correction of the weight function of rational B-spline curves.
//
// For a curve of weight function w (its knots mapped onto [0, 1]),
// Solution builds a cubic law h on [0, 1], stored as a planar B-spline whose
// poles have X = 0 and carry h in Y, with h = 1 / w and h' = (1 / w)' at
// both ends, so that h w is 1 with zero derivative there.  Where the
// Bernstein values of h would not stay positive, or their ratio would pass
// 1 / TolPoles, knots are inserted into (0, 1) and the inner poles made
// equal to the first.  The curve is only read.
//
// Both raise Standard_DimensionError "Hermit Impossible Tolerance" when the
// ratio cannot be brought within 1 / TolPoles, or when an inserted knot lies
// closer than TolKnots to an end of [0, 1].  Solutionbis runs the same
// analysis and writes only the knots bounding the part to correct (Knotmin,
// Knotmax; an output not found keeps the caller's value).
#ifndef Hermit_HeaderFile
#define Hermit_HeaderFile

#include <Geom2d_BSplineCurve.hxx>
#include <Geom_BSplineCurve.hxx>

class Hermit
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT static Handle(Geom2d_BSplineCurve) Solution(const Handle(Geom_BSplineCurve)& BS,
                                                              const Standard_Real TolPoles = 0.000001,
                                                              const Standard_Real TolKnots = 0.000001);

  Standard_EXPORT static Handle(Geom2d_BSplineCurve) Solution(const Handle(Geom2d_BSplineCurve)& BS,
                                                              const Standard_Real TolPoles = 0.000001,
                                                              const Standard_Real TolKnots = 0.000001);

  Standard_EXPORT static void Solutionbis(const Handle(Geom_BSplineCurve)& BS, Standard_Real& Knotmin,
                                          Standard_Real& Knotmax, const Standard_Real TolPoles = 0.000001,
                                          const Standard_Real TolKnots = 0.000001);
};

#endif
