// Bounded curves of the plane joined end to end into one B-spline curve.
//
// Each added curve is copied (a B-spline) or converted
// (Geom2dConvert::CurveToBSplineCurve), made non-periodic and clamped, and
// joined at the end of the composite it meets within the tolerance: an open
// composite is tried at its end first, then at its start; a closed one at
// the end the After flag chooses.  The added curve is reversed where needed,
// raised to the common degree, its spans scaled so that the first
// derivatives agree in length at the joint, and the joint knot lowered as
// far as the tolerance allows.  The composite keeps its parameterisation.
// Add answers false, leaving the composite unchanged, when no end is near
// enough.  BSplineCurve is the composite itself (null while empty).
#ifndef Geom2dConvert_CompCurveToBSplineCurve_HeaderFile
#define Geom2dConvert_CompCurveToBSplineCurve_HeaderFile

#include <Convert_ParameterisationType.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_BoundedCurve.hxx>

class Geom2dConvert_CompCurveToBSplineCurve
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT explicit Geom2dConvert_CompCurveToBSplineCurve(
      const Convert_ParameterisationType theParameterisation = Convert_TgtThetaOver2);

  Standard_EXPORT Geom2dConvert_CompCurveToBSplineCurve(
      const Handle(Geom2d_BoundedCurve)& theBasisCurve,
      const Convert_ParameterisationType theParameterisation = Convert_TgtThetaOver2);

  Standard_EXPORT Standard_Boolean Add(const Handle(Geom2d_BoundedCurve)& theNewCurve, const Standard_Real theTolerance,
                                       const Standard_Boolean theAfter = Standard_False);

  const Handle(Geom2d_BSplineCurve)& BSplineCurve() const { return myCurve; }

  void Clear() { myCurve.Nullify(); }

private:
  Handle(Geom2d_BSplineCurve) toBSpline(const Handle(Geom2d_BoundedCurve)& theC) const;

  void Add(Handle(Geom2d_BSplineCurve)& theFirst, Handle(Geom2d_BSplineCurve)& theSecond,
           const Standard_Boolean theAfter);

  Handle(Geom2d_BSplineCurve)  myCurve;
  Standard_Real                myTol;
  Convert_ParameterisationType myType;
};

#endif
