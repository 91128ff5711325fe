// Bounded curves of space joined end to end into one B-spline curve.
//
// Each added curve is copied (a B-spline) or converted
// (GeomConvert::CurveToBSplineCurve), reversed where needed so that it
// continues the composite at the end it touches, raised to a common degree,
// its knots moved to continue the composite's (its spans scaled so that the
// first-derivative lengths agree at the junction with the ratio flag), and
// joined through a knot of multiplicity the degree, which is then lowered as
// far as the tolerance allows, down to the minimal multiplicity.  The
// composite keeps its own parameterisation.  The end tests compare the end
// poles; a periodic or unclamped curve is made clamped and non-periodic
// (same shape) before it is joined.
//
// Add answers false, leaving the composite as it was, when neither end of
// the new curve lies strictly within the tolerance of an end of the
// composite; when both ends of the composite qualify, theAfter chooses.
// BSplineCurve is the composite itself (shared, null while empty); a later
// join may raise its degree in place.
#ifndef GeomConvert_CompCurveToBSplineCurve_HeaderFile
#define GeomConvert_CompCurveToBSplineCurve_HeaderFile

#include <Convert_ParameterisationType.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BoundedCurve.hxx>

class GeomConvert_CompCurveToBSplineCurve
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT explicit GeomConvert_CompCurveToBSplineCurve(
      const Convert_ParameterisationType theParameterisation = Convert_TgtThetaOver2);

  Standard_EXPORT GeomConvert_CompCurveToBSplineCurve(
      const Handle(Geom_BoundedCurve)& theBasisCurve,
      const Convert_ParameterisationType theParameterisation = Convert_TgtThetaOver2);

  Standard_EXPORT Standard_Boolean Add(const Handle(Geom_BoundedCurve)& theNewCurve, const Standard_Real theTolerance,
                                       const Standard_Boolean theAfter = Standard_False,
                                       const Standard_Boolean theWithRatio = Standard_True,
                                       const Standard_Integer theMinM = 0);

  const Handle(Geom_BSplineCurve)& BSplineCurve() const { return myCurve; }

  void Clear() { myCurve.Nullify(); }

private:
  Handle(Geom_BSplineCurve) toBSpline(const Handle(Geom_BoundedCurve)& theC) const;

  void Add(Handle(Geom_BSplineCurve)& theFirst, Handle(Geom_BSplineCurve)& theSecond, const Standard_Boolean theAfter,
           const Standard_Boolean theWithRatio, const Standard_Integer theMinM);

  Handle(Geom_BSplineCurve)    myCurve;
  Standard_Real                myTol;
  Convert_ParameterisationType myType;
};

#endif
