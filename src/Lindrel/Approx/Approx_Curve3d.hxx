// A 3D curve over its whole domain approximated by one non-rational,
// non-periodic B-spline curve within a 3D tolerance, through
// AdvApprox_ApproxAFunction (cut preferably at the curve's C3 breaks, by
// recommendation at its C2 breaks).  Note the order of the arguments: the
// maximum number of segments comes before the maximum degree.
//
// HasResult() when the service produced a curve, IsDone() when it is within
// the tolerance too; without a result Curve() is null and MaxError() 0.
#ifndef Approx_Curve3d_HeaderFile
#define Approx_Curve3d_HeaderFile

#include <Adaptor3d_HCurve.hxx>
#include <GeomAbs_Shape.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Standard_OStream.hxx>

class Approx_Curve3d
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT Approx_Curve3d(const Handle(Adaptor3d_HCurve)& theCurve, const Standard_Real theTol3d,
                                 const GeomAbs_Shape theOrder, const Standard_Integer theMaxSegments,
                                 const Standard_Integer theMaxDegree);

  Standard_Boolean                 IsDone() const noexcept { return myIsDone; }
  Standard_Boolean                 HasResult() const noexcept { return myHasResult; }
  const Handle(Geom_BSplineCurve)& Curve() const noexcept { return myCurve; }
  Standard_Real                    MaxError() const noexcept { return myMaxError; }

  // The degree, the number of spans and the error; with a result only.
  Standard_EXPORT void Dump(Standard_OStream& theO) const;

private:
  Standard_Boolean          myIsDone;
  Standard_Boolean          myHasResult;
  Handle(Geom_BSplineCurve) myCurve;
  Standard_Real             myMaxError;
};

#endif
