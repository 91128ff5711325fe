/*
 * Fits the surface image of a curve, going from a point function through Bezier pieces to one
 * joined B-spline. The surface is fixed at construction; Load replaces the curve, then sets the
 * done flag that guards reading the result.
 */
#include <ProjLib_ProjectOnSurface.hxx>

#include <Approx_FitAndDivide.hxx>
#include <Precision.hxx>
#include <ProjLib_FitPieces.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <ProjLib_OnSurface.hxx>
#include <Standard_NoSuchObject.hxx>

ProjLib_ProjectOnSurface::ProjLib_ProjectOnSurface() : myTolerance(0.0), myIsDone(Standard_False) {}

ProjLib_ProjectOnSurface::ProjLib_ProjectOnSurface(const Handle(Adaptor3d_HSurface)& S)
    : mySurface(S), myTolerance(0.0), myIsDone(Standard_False)
{
}

void ProjLib_ProjectOnSurface::Delete() {}

ProjLib_ProjectOnSurface::~ProjLib_ProjectOnSurface()
{
  // Inside a destructor this runs the class's own Delete, not an override in a derived class.
  Delete();
}

void ProjLib_ProjectOnSurface::Load(const Handle(Adaptor3d_HCurve)& C, const Standard_Real Tolerance)
{
  myTolerance = Tolerance;
  myCurve     = C;
  // Cleared before the surface test, so that a Load which stops early also withdraws an earlier
  // result.
  myIsDone    = Standard_False;
  if (mySurface.IsNull())
    return;
  const ProjLib_OnSurface   aF(myCurve, mySurface);
  const Approx_FitAndDivide aFit(aF, 8, 8, Precision::Approximation(),
                                 Precision::Parametric(Precision::Approximation()), Standard_True,
                                 AppParCurves_ConstraintTangency, AppParCurves_ConstraintTangency);
  myResult = ProjLib_FitPieces::ToBSpline<TColgp_Array1OfPnt, Geom_BSplineCurve>(aFit);
  myIsDone = !myResult.IsNull();
}

Handle(Geom_BSplineCurve) ProjLib_ProjectOnSurface::BSpline() const
{
  if (!myIsDone)
    throw Standard_NoSuchObject("ProjLib_ProjectOnSurface:BSpline");
  return myResult;
}
