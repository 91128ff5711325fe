#include <Geom2dHatch_FClass2dOfClassifier.hxx>

#include <cfloat>

void Geom2dHatch_FClass2dOfClassifier::Reset(const gp_Lin2d& L, const Standard_Real P, const Standard_Real Tol)
{
  myLin            = L;
  myParam          = P;
  myTol            = Tol;
  myState          = TopAbs_UNKNOWN;
  myIsFirstCompare = Standard_True;
  myIsFirstTrans   = Standard_True;
  myNearest        = 0;
  myIsAtEnd        = Standard_False;
  myIsRetained     = Standard_False;
}

void Geom2dHatch_FClass2dOfClassifier::Compare(const Geom2dAdaptor_Curve& E, const TopAbs_Orientation Or)
{
  myNearest    = 0;
  myIsRetained = Standard_False;
  myIntersector.Perform(myLin, myParam, myTol, E);
  if (!myIntersector.IsDone() || myIntersector.IsEmpty())
    return;

  // The nearest crossing along the line; one at the head of the segment
  // puts the point on the element.
  Standard_Real                     aParMin = DBL_MAX;
  const IntRes2d_IntersectionPoint* aNear   = nullptr;
  const Standard_Integer            aNbPnt  = myIntersector.NbPoints();
  const Standard_Integer            aNbSeg  = myIntersector.NbSegments();
  for (Standard_Integer i = 1; i <= aNbPnt + aNbSeg; ++i)
  {
    const IntRes2d_IntersectionPoint& aP =
      i <= aNbPnt ? myIntersector.Point(i) : myIntersector.Segment(i - aNbPnt).FirstPoint();
    const Standard_Integer aRank = i <= aNbPnt ? i : aNbPnt + 2 * (i - aNbPnt) - 1;
    if (aP.TransitionOfFirst().PositionOnCurve() == IntRes2d_Head)
    {
      myNearest    = aRank;
      myState      = TopAbs_ON;
      myIsRetained = Standard_True;
      return;
    }
    if (aP.ParamOnFirst() < aParMin)
    {
      myNearest = aRank;
      aParMin   = aP.ParamOnFirst();
      aNear     = &aP;
    }
  }
  if (myNearest == 0)
    return;

  if (Or == TopAbs_INTERNAL || Or == TopAbs_EXTERNAL)
  {
    myState = Or == TopAbs_INTERNAL ? TopAbs_IN : TopAbs_OUT;
    return;
  }
  if (!myIsFirstCompare && aParMin > myParam)
    return; // a nearer crossing is already known

  myIsFirstCompare = Standard_False;
  myIsRetained     = Standard_True;
  if (myParam > aParMin)
    myIsFirstTrans = Standard_True; // a strictly nearer crossing restarts the transition
  myParam = aParMin;

  const IntRes2d_Position aPosOnE = aNear->TransitionOfSecond().PositionOnCurve();
  myIsAtEnd                       = aPosOnE == IntRes2d_Head || aPosOnE == IntRes2d_End;

  const Standard_Boolean    isForward = Or == TopAbs_FORWARD;
  const IntRes2d_Transition& aTrL     = aNear->TransitionOfFirst();
  TopAbs_Orientation        aT        = TopAbs_FORWARD;
  switch (aTrL.TransitionType())
  {
    case IntRes2d_In:
      aT = isForward ? TopAbs_FORWARD : TopAbs_REVERSED;
      break;
    case IntRes2d_Out:
      aT = isForward ? TopAbs_REVERSED : TopAbs_FORWARD;
      break;
    case IntRes2d_Touch:
      switch (aTrL.Situation())
      {
        case IntRes2d_Inside:
          aT = isForward ? TopAbs_INTERNAL : TopAbs_EXTERNAL;
          break;
        case IntRes2d_Outside:
          aT = isForward ? TopAbs_EXTERNAL : TopAbs_INTERNAL;
          break;
        case IntRes2d_Undetermined:
          return;
      }
      break;
    case IntRes2d_Undecided:
      return;
  }

  if (!myIsAtEnd)
  {
    // The point lies before the crossing: entering the material means out.
    myState = (aT == TopAbs_FORWARD || aT == TopAbs_EXTERNAL) ? TopAbs_OUT : TopAbs_IN;
    return;
  }

  // At a vertex every element met there goes into the transition.
  gp_Dir2d      aTan(1.0, 0.0), aNorm(1.0, 0.0);
  Standard_Real aCurv = 0.0;
  myIntersector.LocalGeometry(E, aNear->ParamOnSecond(), aTan, aNorm, aCurv);
  if (myIsFirstTrans)
  {
    const gp_Dir2d& aD = myLin.Direction();
    myTrans.Reset(gp_Dir(aD.X(), aD.Y(), 0.0));
    myIsFirstTrans = Standard_False;
  }
  myTrans.Compare(DBL_EPSILON, gp_Dir(aTan.X(), aTan.Y(), 0.0), gp_Dir(aNorm.X(), aNorm.Y(), 0.0), aCurv, aT,
                  aPosOnE == IntRes2d_Head ? TopAbs_FORWARD : TopAbs_REVERSED);
  myState = myTrans.StateBefore();
}
