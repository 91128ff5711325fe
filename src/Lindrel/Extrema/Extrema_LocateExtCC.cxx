#include <Extrema_LocateExtCC.hxx>

#include <Extrema_LocECC.hxx>
#include <Precision.hxx>
#include <StdFail_NotDone.hxx>

Extrema_LocateExtCC::Extrema_LocateExtCC(const Adaptor3d_Curve& C1, const Adaptor3d_Curve& C2,
                                         const Standard_Real U0, const Standard_Real V0)
    : myDone(Standard_False),
      mySqDist(0.0)
{
  const Standard_Real  aTolU = Extrema_CurveTool::Resolution(C1, Precision::Confusion());
  const Standard_Real  aTolV = Extrema_CurveTool::Resolution(C2, Precision::Confusion());
  const Extrema_LocECC aLoc(C1, C2, U0, V0, aTolU, aTolV);
  myDone = aLoc.IsDone();
  if (myDone)
  {
    mySqDist = aLoc.SquareDistance();
    aLoc.Point(myPoint1, myPoint2);
  }
}

Standard_Real Extrema_LocateExtCC::SquareDistance() const
{
  if (!myDone)
    StdFail_NotDone::Raise("");
  return mySqDist;
}

void Extrema_LocateExtCC::Point(Extrema_POnCurv& P1, Extrema_POnCurv& P2) const
{
  if (!myDone)
    StdFail_NotDone::Raise("");
  P1 = myPoint1;
  P2 = myPoint2;
}
