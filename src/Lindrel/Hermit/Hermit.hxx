// Hermite correction of the weights of rational B-spline curves.
//
// For a curve of weight function w, with its range mapped onto [0, 1], the
// cubic f matching 1/w and (1/w)' at both ends is checked: its Bernstein
// values must stay positive and within the ratio 1/TolPoles of each other.
// Where they do not, knots are found at which f is split and corrected.
//
// Solution returns the corrected f as a planar B-spline of degree 3 on
// [0, 1] whose poles have X = 0 and carry the values in Y (the poles other
// than the first two and the last two take the first pole's value).
// Solutionbis returns only the two knot values bounding the part to correct
// (an output not found keeps the caller's value).  Both raise
// Standard_DimensionError "Hermit Impossible Tolerance" when the values
// cannot be brought within the ratio, or when a knot to insert lies closer
// than TolKnots to an end of [0, 1].
#ifndef Hermit_HeaderFile
#define Hermit_HeaderFile

#include <Geom2d_BSplineCurve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Standard_DefineAlloc.hxx>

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
