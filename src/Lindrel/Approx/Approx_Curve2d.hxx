// A 2D curve on [First, Last] approximated by one non-rational,
// non-periodic B-spline curve, its u and v within their own tolerances,
// through AdvApprox_ApproxAFunction (cut preferably at the curve's C3
// breaks, by recommendation at its C2 breaks).
//
// HasResult() when the service produced a curve, IsDone() when it is within
// the tolerances too; without a result Curve() is null and the errors 0.
#ifndef Approx_Curve2d_HeaderFile
#define Approx_Curve2d_HeaderFile

#include <Adaptor2d_HCurve2d.hxx>
#include <GeomAbs_Shape.hxx>
#include <Geom2d_BSplineCurve.hxx>

class Approx_Curve2d
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT Approx_Curve2d(const Handle(Adaptor2d_HCurve2d)& theC2D, const Standard_Real theFirst,
                                 const Standard_Real theLast, const Standard_Real theTolU,
                                 const Standard_Real theTolV, const GeomAbs_Shape theContinuity,
                                 const Standard_Integer theMaxDegree, const Standard_Integer theMaxSegments);

  Standard_Boolean                   IsDone() const noexcept { return myIsDone; }
  Standard_Boolean                   HasResult() const noexcept { return myHasResult; }
  const Handle(Geom2d_BSplineCurve)& Curve() const noexcept { return myCurve; }
  Standard_Real                      MaxError2dU() const noexcept { return myMaxError2dU; }
  Standard_Real                      MaxError2dV() const noexcept { return myMaxError2dV; }

private:
  Handle(Geom2d_BSplineCurve) myCurve;
  Standard_Boolean            myIsDone;
  Standard_Boolean            myHasResult;
  Standard_Real               myMaxError2dU;
  Standard_Real               myMaxError2dV;
};

#endif
