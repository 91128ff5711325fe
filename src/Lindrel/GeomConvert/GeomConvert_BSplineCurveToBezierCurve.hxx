// A B-spline curve of space cut into its Bezier arcs, one per knot span of
// the whole curve or of [U1, U2] (bounds within ParametricTolerance / 2 of
// a knot inside the range move onto it).  Works on a private, non-periodic
// copy in which every knot has multiplicity the degree, so that arc k has
// the poles (k - 1) d + 1 .. k d + 1 of the copy.
//
// A range shorter than the tolerance raises Standard_DomainError; Arc
// outside 1 .. NbArcs raises Standard_OutOfRange.
#ifndef GeomConvert_BSplineCurveToBezierCurve_HeaderFile
#define GeomConvert_BSplineCurveToBezierCurve_HeaderFile

#include <Geom_BSplineCurve.hxx>
#include <Geom_BezierCurve.hxx>
#include <TColGeom_Array1OfBezierCurve.hxx>
#include <TColStd_Array1OfReal.hxx>

class GeomConvert_BSplineCurveToBezierCurve
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT explicit GeomConvert_BSplineCurveToBezierCurve(const Handle(Geom_BSplineCurve)& BasisCurve);

  Standard_EXPORT GeomConvert_BSplineCurveToBezierCurve(const Handle(Geom_BSplineCurve)& BasisCurve,
                                                        const Standard_Real U1, const Standard_Real U2,
                                                        const Standard_Real ParametricTolerance);

  Standard_EXPORT Handle(Geom_BezierCurve) Arc(const Standard_Integer Index);

  // Element i gets Arc(i), i = 1 .. NbArcs.
  Standard_EXPORT void Arcs(TColGeom_Array1OfBezierCurve& Curves);

  // The knots of the copy, from the array's lower bound on.
  Standard_EXPORT void Knots(TColStd_Array1OfReal& TKnots) const;

  Standard_Integer NbArcs() const { return myCurve->NbKnots() - 1; }

private:
  Handle(Geom_BSplineCurve) myCurve;
};

#endif
