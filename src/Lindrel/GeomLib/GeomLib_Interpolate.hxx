// A non-periodic B-spline curve of odd degree through points at given
// parameters, built in the constructor.
//
// The curve's degree is Degree when odd, Degree - 1 when even (at least 3);
// its knots are the first NumPoints parameters (end multiplicities
// degree + 1, interior ones 1).  Besides passing through the points, the
// derivatives of orders (degree + 1) / 2 + 1 .. degree vanish at both ends
// (the third derivative of a cubic, the fourth and fifth of a quintic).
//
// Failures leave IsDone false and the curve null:
// - GeomLib_InterpolateTooFewPoints: NumPoints < Degree, or an array that
//   does not start at 1 or ends before NumPoints;
// - GeomLib_InterpolateDegreeTooLow: Degree < 3;
// - GeomLib_InterpolateSingularSystem: parameters that are not strictly
//   increasing (not given to the solver), or a singular linear system.
#ifndef GeomLib_Interpolate_HeaderFile
#define GeomLib_Interpolate_HeaderFile

#include <GeomLib_InterpolateStatus.hxx>
#include <Geom_BSplineCurve.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>

class GeomLib_Interpolate
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT GeomLib_Interpolate(const Standard_Integer Degree, const Standard_Integer NumPoints,
                                      const TColgp_Array1OfPnt& Points, const TColStd_Array1OfReal& Parameters);

  Standard_Boolean                 IsDone() const { return myIsDone; }
  const Handle(Geom_BSplineCurve)& Curve() const { return myCurve; }
  GeomLib_InterpolateStatus        Status() const { return myStatus; }

private:
  Handle(Geom_BSplineCurve) myCurve;
  Standard_Boolean          myIsDone;
  GeomLib_InterpolateStatus myStatus;
};

#endif
