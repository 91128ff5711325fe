// The local extremum of the distance between two curves of the plane near a
// start pair (U0, V0), the parameter tolerances being the resolutions of
// the curves for Precision::Confusion().  Computed in the constructor.
#ifndef Extrema_LocateExtCC2d_HeaderFile
#define Extrema_LocateExtCC2d_HeaderFile

#include <Extrema_POnCurv2d.hxx>
#include <Standard_DefineAlloc.hxx>

class Adaptor2d_Curve2d;

class Extrema_LocateExtCC2d
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT Extrema_LocateExtCC2d(const Adaptor2d_Curve2d& C1, const Adaptor2d_Curve2d& C2,
                                        const Standard_Real U0, const Standard_Real V0);

  Standard_Boolean IsDone() const noexcept { return myDone; }

  // StdFail_NotDone when not done.
  Standard_EXPORT Standard_Real SquareDistance() const;

  // StdFail_NotDone when not done.
  Standard_EXPORT void Point(Extrema_POnCurv2d& P1, Extrema_POnCurv2d& P2) const;

private:
  Standard_Boolean  myDone;
  Standard_Real     mySqDist;
  Extrema_POnCurv2d myPoint1;
  Extrema_POnCurv2d myPoint2;
};

#endif
