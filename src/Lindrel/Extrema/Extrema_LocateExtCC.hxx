// The local extremum of the distance between two curves of space near a
// start pair (U0, V0), the parameter tolerances being the resolutions of
// the curves for Precision::Confusion().  Computed in the constructor.
#ifndef Extrema_LocateExtCC_HeaderFile
#define Extrema_LocateExtCC_HeaderFile

#include <Extrema_POnCurv.hxx>
#include <Standard_DefineAlloc.hxx>

class Adaptor3d_Curve;

class Extrema_LocateExtCC
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT Extrema_LocateExtCC(const Adaptor3d_Curve& C1, const Adaptor3d_Curve& C2, const Standard_Real U0,
                                      const Standard_Real V0);

  Standard_Boolean IsDone() const noexcept { return myDone; }

  // StdFail_NotDone when not done.
  Standard_EXPORT Standard_Real SquareDistance() const;

  // StdFail_NotDone when not done.
  Standard_EXPORT void Point(Extrema_POnCurv& P1, Extrema_POnCurv& P2) const;

private:
  Standard_Boolean myDone;
  Standard_Real    mySqDist;
  Extrema_POnCurv  myPoint1;
  Extrema_POnCurv  myPoint2;
};

#endif
