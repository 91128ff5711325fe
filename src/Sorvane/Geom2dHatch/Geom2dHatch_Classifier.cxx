#include <Geom2dHatch_Classifier.hxx>

#include <Standard_DomainError.hxx>

namespace
{
// The crossing of rank n of a line intersection: isolated points first,
// then the two ends of each segment.
const IntRes2d_IntersectionPoint& crossingOfRank(const IntRes2d_Intersection& theInter, const Standard_Integer n)
{
  const Standard_Integer m = theInter.NbPoints();
  if (n <= m)
    return theInter.Point(n);
  const Standard_Integer             d    = n - m;
  const IntRes2d_IntersectionSegment& aSeg = theInter.Segment((d + 1) / 2);
  return (d % 2 == 1) ? aSeg.FirstPoint() : aSeg.LastPoint();
}
} // namespace

void Geom2dHatch_Classifier::Perform(Geom2dHatch_Elements& F, const gp_Pnt2d& P, const Standard_Real Tol)
{
  myIsRejected = F.Reject(P);
  if (myIsRejected)
    return;

  gp_Lin2d            aLin;
  Standard_Real       aPar   = 0.0;
  Standard_Boolean    aFound = F.Segment(P, aLin, aPar);
  Geom2dAdaptor_Curve anEdge;
  TopAbs_State        aState = TopAbs_UNKNOWN;
  myHasNoWires               = Standard_True;

  while (aFound)
  {
    myClassifier.Reset(aLin, aPar, Tol);
    for (F.InitWires(); F.MoreWires(); F.NextWire())
    {
      myHasNoWires = Standard_False;
      if (F.RejectWire(aLin, myClassifier.SearchParameter()))
        continue;
      for (F.InitEdges(); F.MoreEdges(); F.NextEdge())
      {
        if (F.RejectEdge(aLin, myClassifier.SearchParameter()))
          continue;
        TopAbs_Orientation anOr = TopAbs_FORWARD;
        F.CurrentEdge(anEdge, anOr);
        if (anOr != TopAbs_FORWARD && anOr != TopAbs_REVERSED)
          continue;
        myClassifier.Compare(anEdge, anOr);
        if (myClassifier.NearestIndex() != 0 && myClassifier.NearestRetained())
        {
          myEdge = anEdge;
          const IntRes2d_IntersectionPoint& aP =
            crossingOfRank(myClassifier.LineIntersector(), myClassifier.NearestIndex());
          myPosition  = aP.TransitionOfSecond().PositionOnCurve();
          myEdgeParam = aP.ParamOnSecond();
        }
        aState = myClassifier.CurrentState();
        if (aState == TopAbs_ON)
          return;
      }
      aState = myClassifier.CurrentState();
      if (aState == TopAbs_OUT)
        return;
    }
    if (!myClassifier.NearestAtEnd() && aState != TopAbs_UNKNOWN)
      return;
    aFound = F.OtherSegment(P, aLin, aPar);
  }
}

TopAbs_State Geom2dHatch_Classifier::State() const
{
  if (myIsRejected)
    return TopAbs_OUT;
  if (myHasNoWires)
    return TopAbs_IN;
  return myClassifier.CurrentState();
}

const Geom2dAdaptor_Curve& Geom2dHatch_Classifier::Edge() const
{
  if (myIsRejected)
    Standard_DomainError::Raise("TopClass_FaceClassifier::Edge:rejected");
  return myEdge;
}

Standard_Real Geom2dHatch_Classifier::EdgeParameter() const
{
  if (myIsRejected)
    Standard_DomainError::Raise("TopClass_FaceClassifier::EdgeParameter:rejected");
  return myEdgeParam;
}
