#include <Extrema_LocateExtCC2d.hxx>

#include <Extrema_LocECC2d.hxx>
#include <Precision.hxx>
#include <StdFail_NotDone.hxx>

Extrema_LocateExtCC2d::Extrema_LocateExtCC2d(const Adaptor2d_Curve2d& C1, const Adaptor2d_Curve2d& C2,
                                             const Standard_Real U0, const Standard_Real V0)
    : myDone(Standard_False),
      mySqDist(0.0)
{
  const Standard_Real    aTolU = Extrema_Curve2dTool::Resolution(C1, Precision::Confusion());
  const Standard_Real    aTolV = Extrema_Curve2dTool::Resolution(C2, Precision::Confusion());
  const Extrema_LocECC2d aLoc(C1, C2, U0, V0, aTolU, aTolV);
  myDone = aLoc.IsDone();
  if (myDone)
  {
    mySqDist = aLoc.SquareDistance();
    aLoc.Point(myPoint1, myPoint2);
  }
}

Standard_Real Extrema_LocateExtCC2d::SquareDistance() const
{
  if (!myDone)
    StdFail_NotDone::Raise("");
  return mySqDist;
}

void Extrema_LocateExtCC2d::Point(Extrema_POnCurv2d& P1, Extrema_POnCurv2d& P2) const
{
  if (!myDone)
    StdFail_NotDone::Raise("");
  P1 = myPoint1;
  P2 = myPoint2;
}
