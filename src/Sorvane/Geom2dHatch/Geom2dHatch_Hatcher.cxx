/*
 * Cuts hatch curves with boundary curves and turns the crossings into the stretches of each
 * hatching that lie inside. Trim intersects a hatching with the bound elements, collects the
 * crossings as sorted points, and has GlobalTransition settle the state before and after each
 * point. ComputeDomains trims a hatching first if that is still to be done, then walks its points
 * in order, opening and closing domains. Changes to elements or tolerances drop the points,
 * changes to the keep options drop just the domains, and myUnsettled marks hatchings whose states
 * must be settled again before the next walk.
 */
#include <Geom2dHatch_Hatcher.hxx>

#include <Geom2dHatch_Classifier.hxx>
#include <Precision.hxx>
#include <StdFail_NotDone.hxx>
#include <Standard_DomainError.hxx>
#include <TopTrans_CurveTransition.hxx>

#include <cmath>
#include <iostream>

namespace
{
TopAbs_Orientation positionOn(const IntRes2d_Position theFirst, const IntRes2d_Position theLast) noexcept
{
  // A point made of an overlap lies where its first end lies, or, from the
  // middle, where its last end lies.
  return HatchGen_IntersectionPoint::PositionOf(theFirst == IntRes2d_Middle ? theLast : theFirst);
}

// The remaining transition types, touch and undecided, give no direction through the other curve,
// so they do not count as a crossing.
bool isCrossing(const IntRes2d_TypeTrans theType) noexcept
{
  return theType == IntRes2d_In || theType == IntRes2d_Out;
}

void writeIntersectorFailure()
{
  std::cout << " Intersector -> Done = False ";
}

// Whether some element record of the point is not a tangency.
bool hasCrossingRecord(const HatchGen_PointOnHatching& thePoint)
{
  for (Standard_Integer i = 1; i <= thePoint.NbPoints(); ++i)
    if (thePoint.Point(i).IntersectionType() != HatchGen_TANGENT)
      return true;
  return false;
}
} // namespace

Geom2dHatch_Hatcher::Geom2dHatch_Hatcher(const Geom2dHatch_Intersector& Intersector, const Standard_Real Confusion2d,
                                         const Standard_Real Confusion3d, const Standard_Boolean KeepPnt,
                                         const Standard_Boolean KeepSeg)
    : myIntersector(Intersector), myConfusion2d(Confusion2d), myConfusion3d(Confusion3d), myKeepPoints(KeepPnt),
      myKeepSegments(KeepSeg)
{
}

// ClrPoints also resets the trim flag, which makes the next ComputeDomains intersect again. That
// trimming settles all states itself, so pending marks in myUnsettled can go. Numbers freed by a
// removal give a null pointer and are passed over.
void Geom2dHatch_Hatcher::clrPointsOfAll()
{
  for (Standard_Integer i = 1; i <= myNbHatchings; ++i)
    if (Geom2dHatch_Hatching* aH = myHatchings.ChangeFind1(i))
      aH->ClrPoints();
  myUnsettled.clear();
}

// Points and trim flags stay, so the next ComputeDomains walks the points it already has without a
// new intersection.
void Geom2dHatch_Hatcher::clrDomainsOfAll()
{
  for (Standard_Integer i = 1; i <= myNbHatchings; ++i)
    if (Geom2dHatch_Hatching* aH = myHatchings.ChangeFind1(i))
      aH->ClrDomains();
}

void Geom2dHatch_Hatcher::Intersector(const Geom2dHatch_Intersector& Intersector)
{
  myIntersector = Intersector;
  clrPointsOfAll();
}

void Geom2dHatch_Hatcher::Confusion2d(const Standard_Real Confusion)
{
  myConfusion2d = Confusion;
  clrPointsOfAll();
}

void Geom2dHatch_Hatcher::Confusion3d(const Standard_Real Confusion)
{
  // This tolerance takes part in trimming, where it decides whether a short overlap becomes one
  // point, so points found with the former value are dropped.
  myConfusion3d = Confusion;
  clrPointsOfAll();
}

void Geom2dHatch_Hatcher::KeepPoints(const Standard_Boolean Keep)
{
  // The keep options are read by the domain walk and not by trimming, so the points remain valid
  // and clearing the domains is enough.
  myKeepPoints = Keep;
  clrDomainsOfAll();
}

void Geom2dHatch_Hatcher::KeepSegments(const Standard_Boolean Keep)
{
  myKeepSegments = Keep;
  clrDomainsOfAll();
}

Standard_Integer Geom2dHatch_Hatcher::AddElement(const Geom2dAdaptor_Curve& Curve,
                                                 const TopAbs_Orientation   Orientation)
{
  // myNbElements is the upper bound of the numbers in use, not a count of bound elements, so loops
  // up to it must test IsBound. With 1, 2 and 3 bound and 2 removed, the next element gets 2 and
  // the bound stays 3; with no gap it gets 4.
  Standard_Integer anIndex = 1;
  while (anIndex <= myNbElements && myElements.IsBound(anIndex))
    ++anIndex;
  if (anIndex > myNbElements)
    anIndex = ++myNbElements;
  myElements.Bind(anIndex, Geom2dHatch_Element(Curve, Orientation));
  // A new element may cut any hatching, so points found without it cannot be kept.
  clrPointsOfAll();
  return anIndex;
}

void Geom2dHatch_Hatcher::RemElement(const Standard_Integer IndE)
{
  for (Standard_Integer IndH = 1; IndH <= myNbHatchings; ++IndH)
  {
    Geom2dHatch_Hatching* aH = myHatchings.ChangeFind1(IndH);
    if (aH == nullptr)
      continue;
    Standard_Boolean isChanged = Standard_False;
    // Points and records are walked from the last to the first, because a removal shifts the
    // numbers behind it. Going upwards, removing record 2 of 3 would move record 3 to place 2 and
    // the walk would miss it.
    for (Standard_Integer iP = aH->NbPoints(); iP >= 1; --iP)
    {
      HatchGen_PointOnHatching& aP = aH->ChangePoint(iP);
      for (Standard_Integer iE = aP.NbPoints(); iE >= 1; --iE)
        if (aP.Point(iE).Index() == IndE)
        {
          aP.RemPoint(iE);
          isChanged = Standard_True;
        }
      // A point without records is crossed by no element any more and must not take part in the
      // domain walk.
      if (aP.NbPoints() == 0)
        aH->RemPoint(iP);
    }
    if (isChanged)
    {
      aH->ClrDomains();
      // The remaining points were settled with the removed records.
      if (aH->TrimDone())
        myUnsettled.insert(IndH);
    }
  }
  myElements.UnBind(IndE);
  if (IndE == myNbElements)
    --myNbElements;
}

void Geom2dHatch_Hatcher::ClrElements()
{
  if (myNbElements == 0)
    return;
  // Points name elements by number, and GlobalTransition looks these numbers up, so the points go
  // before the elements do.
  if (myNbHatchings != 0)
    clrPointsOfAll();
  myElements.Clear();
  myNbElements = 0;
}

Standard_Integer Geom2dHatch_Hatcher::AddHatching(const Geom2dAdaptor_Curve& Curve)
{
  // Numbers are given as for elements: the lowest gap first, else one past the upper bound.
  Standard_Integer anIndex = 1;
  while (anIndex <= myNbHatchings && myHatchings.IsBound(anIndex))
    ++anIndex;
  if (anIndex > myNbHatchings)
    anIndex = ++myNbHatchings;
  myHatchings.Bind(anIndex, Geom2dHatch_Hatching(Curve));
  return anIndex;
}

void Geom2dHatch_Hatcher::RemHatching(const Standard_Integer IndH)
{
  myHatchings.ChangeFind(IndH).ClrPoints();
  myHatchings.UnBind(IndH);
  // AddHatching may give this number out again, and a mark left behind would then apply to the new
  // hatching.
  myUnsettled.erase(IndH);
  if (IndH == myNbHatchings)
    --myNbHatchings;
}

void Geom2dHatch_Hatcher::ClrHatchings()
{
  if (myNbHatchings == 0)
    return;
  clrPointsOfAll();
  myHatchings.Clear();
  myNbHatchings = 0;
}

void Geom2dHatch_Hatcher::Trim()
{
  for (Standard_Integer IndH = 1; IndH <= myNbHatchings; ++IndH)
    if (myHatchings.IsBound(IndH))
      Trim(IndH);
}

Standard_Integer Geom2dHatch_Hatcher::Trim(const Geom2dAdaptor_Curve& Curve)
{
  const Standard_Integer IndH = AddHatching(Curve);
  Trim(IndH);
  return IndH;
}

// Builds the points of one hatching from nothing, so calling it again does not pile up crossings.
// States are settled after the last element, since a point where several elements meet needs the
// records of all of them.
void Geom2dHatch_Hatcher::Trim(const Standard_Integer IndH)
{
  Geom2dHatch_Hatching& aH = myHatchings.ChangeFind(IndH);
  aH.ClrPoints();
  myUnsettled.erase(IndH);

  // The call stands left of the && so that it runs even after an earlier failure. One failed
  // element therefore does not keep the crossings of the others from being collected.
  Standard_Boolean isOk = Standard_True;
  for (Standard_Integer IndE = 1; IndE <= myNbElements; ++IndE)
    if (myElements.IsBound(IndE))
      isOk = Trim(IndH, IndE) && isOk;

  // Set after a failure too, so ComputeDomains reports the trim failure instead of intersecting
  // again. It takes a direct Trim, or points cleared by another change, to try anew.
  aH.TrimDone(Standard_True);
  aH.TrimFailed(!isOk);
  // ClrPoints keeps the old status, and TrimFailed changes it just for a failure, so success has
  // to overwrite it here.
  if (isOk)
    aH.Status(settleStates(aH) ? HatchGen_NoProblem : HatchGen_TransitionFailure);
}

Standard_Boolean Geom2dHatch_Hatcher::settleStates(Geom2dHatch_Hatching& H)
{
  // Goes on after a point that cannot be settled, so the others still get their states. A hatching
  // without points counts as settled.
  Standard_Boolean isOk = Standard_True;
  for (Standard_Integer iP = 1; iP <= H.NbPoints(); ++iP)
    isOk = GlobalTransition(H.ChangePoint(iP)) && isOk;
  return isOk;
}

// Adds the crossings of one hatching with one element and returns false when they could not be
// worked out. The hatching is passed to the intersector as the first curve and the element as the
// second, so the First values below belong to the hatching and the Second values to the element.
// Swapping the arguments would swap all of them.
Standard_Boolean Geom2dHatch_Hatcher::Trim(const Standard_Integer IndH, const Standard_Integer IndE)
{
  Geom2dHatch_Hatching&      aH = myHatchings.ChangeFind(IndH);
  const Geom2dHatch_Element& anE = myElements.Find(IndE);
  const Geom2dAdaptor_Curve  aCurveH(aH.Curve());
  const Geom2dAdaptor_Curve  aCurveE(anE.Curve());
  myIntersector.IntersectCurves(aCurveH, aCurveE);
  if (!myIntersector.IsDone())
  {
    writeIntersectorFailure();
    return Standard_False;
  }
  // Not meeting the element is a valid result, not a failure.
  if (myIntersector.IsEmpty())
    return Standard_True;

  // Records a crossing, seen from both curves, in the hatching.
  const auto addCrossing = [&](const IntRes2d_IntersectionPoint& thePnt, const Standard_Boolean theSegBeg,
                               const Standard_Boolean theSegEnd) {
    HatchGen_PointOnElement aPE(thePnt);
    aPE.SetIndex(IndE);
    aPE.SetSegmentBeginning(theSegBeg);
    aPE.SetSegmentEnd(theSegEnd);
    // The element record must be in the hatching point before that point is added. When the
    // hatching already holds a point within tolerance, it takes over just the records of the new
    // one, and a point without records would leave no trace there.
    HatchGen_PointOnHatching aPH(thePnt);
    aPH.SetIndex(IndH);
    aPH.AddPoint(aPE, myConfusion2d);
    aH.AddPoint(aPH, myConfusion2d);
  };

  try
  {
    for (Standard_Integer i = 1; i <= myIntersector.NbPoints(); ++i)
      addCrossing(myIntersector.Point(i), Standard_False, Standard_False);

    for (Standard_Integer i = 1; i <= myIntersector.NbSegments(); ++i)
    {
      const IntRes2d_IntersectionSegment& aSeg = myIntersector.Segment(i);
      // An overlap lacking either end has no pair of points to record and adds nothing.
      if (!aSeg.HasFirstPoint() || !aSeg.HasLastPoint())
        continue;
      const IntRes2d_IntersectionPoint& aF   = aSeg.FirstPoint();
      const IntRes2d_IntersectionPoint& aL   = aSeg.LastPoint();
      const IntRes2d_TypeTrans          aTH1 = aF.TransitionOfFirst().TransitionType();
      const IntRes2d_TypeTrans          aTE1 = aF.TransitionOfSecond().TransitionType();
      const IntRes2d_TypeTrans          aTH2 = aL.TransitionOfFirst().TransitionType();
      const IntRes2d_TypeTrans          aTE2 = aL.TransitionOfSecond().TransitionType();

      // The overlap is one point if its ends are close in the hatching's parameter: with a
      // tolerance of 0.001, ends at 2.0 and 2.0004 are. A wider parameter gap can still be a tiny
      // length on a slowly running curve, so the distance is tried too, but just when both ends
      // cross in the same direction on both curves.
      Standard_Boolean isPoint = std::abs(aF.ParamOnFirst() - aL.ParamOnFirst()) <= myConfusion2d;
      if (!isPoint && isCrossing(aTH1) && isCrossing(aTE1) && isCrossing(aTH2) && isCrossing(aTE2)
          && aTH1 == aTH2 && aTE1 == aTE2)
        isPoint = aF.Value().Distance(aL.Value()) <= myConfusion3d;

      if (!isPoint)
      {
        // A longer overlap gives two points marked as its beginning and end. ComputeDomains needs
        // these marks to tell a stretch along the boundary from plain crossings.
        addCrossing(aF, Standard_True, Standard_False);
        addCrossing(aL, Standard_False, Standard_True);
        continue;
      }

      // An overlap short enough to be one crossing.
      HatchGen_PointOnElement aPE;
      aPE.SetIndex(IndE);
      // The merged point takes the middle of both parameter ranges: ends at 2.0 and 2.0004 give
      // 2.0002.
      aPE.SetParameter((aF.ParamOnSecond() + aL.ParamOnSecond()) * 0.5);
      aPE.SetPosition(positionOn(aF.TransitionOfSecond().PositionOnCurve(),
                                 aL.TransitionOfSecond().PositionOnCurve()));
      aPE.SetIntersectionType(aPE.Position() == TopAbs_INTERNAL ? HatchGen_TRUE : HatchGen_TOUCH);
      // The state before comes from the first end and the state after from the last. In at both
      // ends gives out then in, and Out at both ends gives in then out. In followed by Out gives
      // out on both sides, a touch from outside.
      aPE.SetStateBefore(aTH1 == IntRes2d_In ? TopAbs_OUT : TopAbs_IN);
      aPE.SetStateAfter(aTH2 == IntRes2d_Out ? TopAbs_OUT : TopAbs_IN);
      HatchGen_PointOnHatching aPH;
      aPH.SetIndex(IndH);
      aPH.SetParameter((aF.ParamOnFirst() + aL.ParamOnFirst()) * 0.5);
      aPH.SetPosition(positionOn(aF.TransitionOfFirst().PositionOnCurve(),
                                 aL.TransitionOfFirst().PositionOnCurve()));
      aPH.AddPoint(aPE, myConfusion2d);
      aH.AddPoint(aPH, myConfusion2d);
    }
  }
  catch (const Standard_DomainError&)
  {
    // A touch of the hatching that the element does not see as a touch:
    // the crossing cannot be described, the intersection counts as failed.
    writeIntersectorFailure();
    // Crossings already added for this element stay in the hatching, but the caller marks the
    // trimming as failed, so no domains are built from them.
    return Standard_False;
  }
  return Standard_True;
}

// Settles on which sides of the point the hatching is inside, with all elements that meet there
// taken together. The hatching's local geometry is the reference, each element is compared with
// it, and TopTrans_CurveTransition yields the states from the elements nearest to the hatching on
// either side. On failure the point is left unchanged.
Standard_Boolean Geom2dHatch_Hatcher::GlobalTransition(HatchGen_PointOnHatching& Point)
{
  Standard_Boolean aSegBeg = Standard_False, aSegEnd = Standard_False;

  gp_Dir2d      aTan(1.0, 0.0), aNorm(1.0, 0.0);
  Standard_Real aCurv = 0.0;
  myIntersector.LocalGeometry(myHatchings.Find(Point.Index()).Curve(), Point.Parameter(), aTan, aNorm, aCurv);
  const gp_Dir aTan3d(aTan.X(), aTan.Y(), 0.0);
  // A nearly straight curve has no meaningful curvature normal, so the tangent turned by a quarter
  // turn is used: tangent (1, 0) gives normal (0, 1).
  const gp_Dir aNorm3d = Precision::Confusion() > aCurv ? gp_Dir(-aTan.Y(), aTan.X(), 0.0)
                                                        : gp_Dir(aNorm.X(), aNorm.Y(), 0.0);
  TopTrans_CurveTransition aTrans;
  aTrans.Reset(aTan3d, aNorm3d, aCurv);

  for (Standard_Integer i = 1; i <= Point.NbPoints(); ++i)
  {
    const HatchGen_PointOnElement& aPE = Point.Point(i);
    // One element is enough to set a mark. Both marks are set where one overlap ends and another
    // begins.
    aSegBeg                            = aSegBeg || aPE.SegmentBeginning();
    aSegEnd                            = aSegEnd || aPE.SegmentEnd();

    const Geom2dHatch_Element& anElem = myElements.Find(aPE.Index());
    const TopAbs_Orientation   anOr   = anElem.Orientation();
    const Standard_Boolean     isRev  = anOr == TopAbs_REVERSED;
    // Where the tangent is not defined the previous geometry is kept.
    myIntersector.LocalGeometry(anElem.Curve(), aPE.Parameter(), aTan, aNorm, aCurv);

    // aS tells how the hatching passes the element. Internal and external elements hand over their
    // own orientation. A tangency in the middle of an element keeps the hatching on one side;
    // otherwise it changes sides, so in before a forward element means leaving, REVERSED. A
    // reversed element swaps each answer.
    TopAbs_Orientation aS = TopAbs_EXTERNAL;
    if (anOr == TopAbs_INTERNAL || anOr == TopAbs_EXTERNAL)
      aS = anOr;
    else if (aPE.IntersectionType() == HatchGen_TANGENT && aPE.Position() == TopAbs_INTERNAL)
    {
      if (aPE.StateBefore() == TopAbs_IN)
        aS = isRev ? TopAbs_EXTERNAL : TopAbs_INTERNAL;
      else if (aPE.StateBefore() == TopAbs_OUT)
        aS = isRev ? TopAbs_INTERNAL : TopAbs_EXTERNAL;
    }
    else
    {
      if (aPE.StateBefore() == TopAbs_IN)
        aS = isRev ? TopAbs_FORWARD : TopAbs_REVERSED;
      else if (aPE.StateBefore() == TopAbs_OUT)
        aS = isRev ? TopAbs_REVERSED : TopAbs_FORWARD;
    }

    // aO tells whether the element starts at the point, ends there or runs through it. Reversing
    // an element exchanges its start and end, so FORWARD and REVERSED change places.
    TopAbs_Orientation aO = TopAbs_FORWARD;
    switch (aPE.Position())
    {
      case TopAbs_FORWARD:
        aO = isRev ? TopAbs_REVERSED : TopAbs_FORWARD;
        break;
      case TopAbs_REVERSED:
        aO = isRev ? TopAbs_FORWARD : TopAbs_REVERSED;
        break;
      case TopAbs_INTERNAL:
        aO = TopAbs_INTERNAL;
        break;
      case TopAbs_EXTERNAL:
        aO = TopAbs_FORWARD;
        break;
    }

    // The tangent must follow the element's orientation just as aS and aO do. The normal is not
    // turned, since reversing a curve leaves its centre of curvature on the same side.
    const gp_Dir anElemTan = isRev ? gp_Dir(-aTan.X(), -aTan.Y(), 0.0) : gp_Dir(aTan.X(), aTan.Y(), 0.0);
    aTrans.Compare(Precision::Angular(), anElemTan, gp_Dir(aNorm.X(), aNorm.Y(), 0.0), aCurv, aS, aO);
  }

  const TopAbs_State aBefore = aTrans.StateBefore();
  const TopAbs_State anAfter = aTrans.StateAfter();
  // Later steps need in or out on both sides, so any other state makes the point fail before
  // anything is written to it.
  if ((aBefore != TopAbs_IN && aBefore != TopAbs_OUT) || (anAfter != TopAbs_IN && anAfter != TopAbs_OUT))
    return Standard_False;
  Point.SetStateBefore(aBefore);
  Point.SetStateAfter(anAfter);
  Point.SetSegmentBeginning(aSegBeg);
  Point.SetSegmentEnd(aSegEnd);
  return Standard_True;
}

void Geom2dHatch_Hatcher::ComputeDomains()
{
  for (Standard_Integer IndH = 1; IndH <= myNbHatchings; ++IndH)
    if (myHatchings.IsBound(IndH))
      ComputeDomains(IndH);
}

// Walks the sorted points once and keeps at most one domain open. Points out-in and in-out give a
// single domain between them. With a touch from inside in between, keep points gives two domains
// sharing that point, and without it the domain runs through.
void Geom2dHatch_Hatcher::ComputeDomains(const Standard_Integer IndH)
{
  Geom2dHatch_Hatching& aH = myHatchings.ChangeFind(IndH);
  aH.ClrDomains();
  // Parity and state failures are outcomes of this computation: computed anew.
  if (aH.Status() == HatchGen_IncoherentParity || aH.Status() == HatchGen_IncompatibleStates)
    aH.Status(HatchGen_NoProblem);

  // Settling alone is enough when records were merely removed. The mark is erased before the
  // status is tested, so it is used up even if trimming had failed; that failure stays, since
  // settling cannot supply the lost crossings.
  if (!aH.TrimDone())
    Trim(IndH);
  else if (myUnsettled.erase(IndH) != 0 && aH.Status() != HatchGen_TrimFailure)
    aH.Status(settleStates(aH) ? HatchGen_NoProblem : HatchGen_TransitionFailure);
  // The hatching is left not done here, so NbDomains and Domain raise for it.
  if (aH.Status() != HatchGen_NoProblem)
    return;

  const Standard_Integer aNbPnt = aH.NbPoints();
  if (aNbPnt == 0)
  {
    // Without crossings the hatching lies wholly on one side, so one point decides. A domain with
    // neither end set stands for the whole curve; an outside hatching is done with no domains.
    const Geom2dHatch_Classifier aClassifier(myElements, aH.ClassificationPoint(), 1e-7);
    if (aClassifier.State() == TopAbs_IN)
      aH.AddDomain(HatchGen_Domain());
    aH.IsDone(Standard_True);
    return;
  }

  // Two points out on both sides are taken as out-in and in-out, unless
  // both are genuine touches.
  const Standard_Boolean isMendable =
    aNbPnt == 2 && hasCrossingRecord(aH.Point(1)) && hasCrossingRecord(aH.Point(2));

  // aSaved is the number of the point where the open domain starts, or 0 when it starts with the
  // hatching itself. aNbSeg goes up at the beginning of an overlap and down at its end, and is
  // read when a point touches from inside.
  Standard_Integer aSaved = 0;
  Standard_Boolean isOpen = Standard_False;
  Standard_Integer aNbSeg = 0;

  for (Standard_Integer i = 1; i <= aNbPnt; ++i)
  {
    // The states are copied because the walk may adjust them below; the stored point keeps its
    // settled states.
    const HatchGen_PointOnHatching& aP       = aH.Point(i);
    TopAbs_State                    aB       = aP.StateBefore();
    TopAbs_State                    anA      = aP.StateAfter();
    const Standard_Boolean          isSB     = aP.SegmentBeginning();
    const Standard_Boolean          isSE     = aP.SegmentEnd();
    const Standard_Boolean          isFirst  = i == 1;
    const Standard_Boolean          isLast   = i == aNbPnt;
    const Standard_Boolean          noDomain = aH.NbDomains() == 0;

    HatchGen_Domain  aD;
    Standard_Boolean toAppend = Standard_False;

    // The hatching's states along it contradict each other: the domains
    // found so far are kept, and the hatching is done when there are any.
    const auto parity = [&]() {
      aH.Status(HatchGen_IncoherentParity);
      if (!noDomain)
        aH.IsDone(Standard_True);
    };
    // Reads aSaved, so it has to run before openAt or shut replaces it. With aSaved at 0 the first
    // point stays unset and the domain begins where the hatching begins.
    const auto close = [&]() {
      if (aSaved != 0)
        aD.SetFirstPoint(aH.Point(aSaved));
      aD.SetSecondPoint(aP);
      toAppend = Standard_True;
    };
    const auto openAt = [&](const Standard_Integer theRank) {
      isOpen = Standard_True;
      aSaved = theRank;
    };
    const auto shut = [&]() {
      isOpen = Standard_False;
      aSaved = 0;
    };
    const auto pointDomain = [&]() {
      aD.SetPoints(aP, aP);
      toAppend = Standard_True;
      shut();
    };

    // Decides whether the hatching is already inside before its first point. If that point goes
    // from in to out, a domain is opened from 0 and closed right here.
    if (isFirst)
    {
      shut();
      aNbSeg = 0;
      if (isSE && isSB)
      {
        if (anA == TopAbs_UNKNOWN)
          anA = TopAbs_IN;
        if (aB == TopAbs_UNKNOWN)
          aB = TopAbs_IN;
        if (myKeepSegments)
          openAt(0);
      }
      else if (isSE)
      {
        if (anA == TopAbs_UNKNOWN)
          anA = TopAbs_IN;
        if (myKeepSegments)
          openAt(0);
      }
      else if (isSB)
      {
        if (aB == TopAbs_UNKNOWN)
          aB = TopAbs_IN;
        if (aB == TopAbs_IN)
          openAt(0);
      }
      else if (aB == TopAbs_IN)
        openAt(0);
    }
    if (isLast)
    {
      if (isSE && anA == TopAbs_UNKNOWN)
        anA = TopAbs_IN;
      if (isSB && aB == TopAbs_UNKNOWN)
        aB = TopAbs_IN;
    }

    const Standard_Boolean isIn  = aB == TopAbs_IN && anA == TopAbs_IN;
    bool                   toEnd = false; // the computation of this hatching ends here
    if (isSE && isSB)
    {
      if (aB != TopAbs_IN && anA != TopAbs_IN)
      {
        aH.Status(HatchGen_IncompatibleStates);
        return;
      }
      // One overlap passes into the next. Keeping both splits the domain at this point, keeping
      // points alone makes the point a domain of its own, and without keep points nothing is cut
      // here.
      if (myKeepPoints && myKeepSegments)
      {
        if (!isOpen)
          toEnd = true;
        else
        {
          close();
          openAt(i);
        }
      }
      else if (myKeepPoints)
      {
        if (isOpen && !isIn)
          toEnd = true;
        else
          pointDomain();
      }
    }
    else if (isSE)
    {
      if (myKeepSegments && anA == TopAbs_OUT)
      {
        if (!isOpen)
          toEnd = true;
        else
          close();
      }
      else if (myKeepSegments)
      {
        if (myKeepPoints)
        {
          close();
          openAt(i);
        }
      }
      else if (anA == TopAbs_IN)
        openAt(i);
      --aNbSeg;
    }
    else if (isSB)
    {
      // A kept overlap entered from outside starts a domain at its beginning. Entered from inside,
      // it continues the open domain, which is split here just with keep points.
      if (myKeepSegments && aB == TopAbs_OUT)
        openAt(i);
      else if (myKeepSegments)
      {
        if (myKeepPoints)
        {
          if (!isOpen)
            toEnd = true;
          else
          {
            close();
            openAt(i);
          }
        }
      }
      else if (aB == TopAbs_IN)
      {
        // Overlaps are not kept, so the domain that led up to this one ends at its beginning.
        if (!isOpen)
          toEnd = true;
        else
        {
          close();
          openAt(i);
        }
      }
      ++aNbSeg;
    }
    else
    {
      if (aB == TopAbs_OUT && anA == TopAbs_OUT && isMendable)
      {
        // Two points that are both out-out become out-in and in-out, which gives one domain from
        // point 1 to point 2.
        if (isFirst)
          anA = TopAbs_IN;
        else
          aB = TopAbs_IN;
      }
      if (aB == TopAbs_OUT && anA == TopAbs_OUT)
      {
        // A touch from outside: a domain of its own with keep points.
        if (isOpen)
          toEnd = true;
        else if (myKeepPoints)
          pointDomain();
      }
      else if (aB == TopAbs_OUT && anA == TopAbs_IN)
        openAt(i);
      else if (aB == TopAbs_IN && anA == TopAbs_OUT)
      {
        // Leaving the inside needs an open domain; without one the states along the hatching do
        // not agree.
        if (!isOpen)
          toEnd = true;
        else
        {
          close();
          shut();
        }
      }
      else if (isIn)
      {
        // Touched from inside: with keep points, an end splitting the domain.
        if (myKeepPoints && aNbSeg == 0)
        {
          if (!isOpen)
          {
            // A parity mark: reported, and the walk goes on.
            parity();
            continue;
          }
          close();
          openAt(i);
        }
        else if (myKeepPoints && myKeepSegments)
        {
          if (!isOpen)
            toEnd = true;
          else
          {
            close();
            openAt(i);
          }
        }
        else if (myKeepPoints)
        {
          if (isOpen)
            toEnd = true;
          else
            pointDomain();
        }
      }
      else
      {
        // All pairs of in and out are handled above, so this takes pairs with some other state.
        // Domains found earlier stay stored, but the hatching is not marked as done.
        aH.Status(HatchGen_IncompatibleStates);
        return;
      }
    }
    if (toEnd)
    {
      parity();
      return;
    }

    // Appended after the parity exit above, so a point that contradicts the walk adds no domain.
    if (toAppend)
      aH.AddDomain(aD);

    if (isLast)
    {
      // After the last point the hatching may still run inside to its own end. Past a plain point
      // or the end of an overlap the state after decides; past the beginning of an overlap the
      // rest lies along the boundary and counts when segments are kept.
      const Standard_Boolean isOpenEnd = (isSE && isSB) ? myKeepSegments
                                       : isSE           ? anA == TopAbs_IN
                                       : isSB           ? myKeepSegments
                                                        : anA == TopAbs_IN;
      if (isOpenEnd)
      {
        if (!isOpen)
        {
          parity();
          return;
        }
        // The second point stays unset, meaning that the domain reaches the end of the hatching. A
        // single out-in point gives one domain from that point onwards.
        HatchGen_Domain anEnd;
        if (aSaved != 0)
          anEnd.SetFirstPoint(aH.Point(aSaved));
        aH.AddDomain(anEnd);
      }
    }
  }
  aH.IsDone(Standard_True);
}

Standard_Integer Geom2dHatch_Hatcher::NbDomains(const Standard_Integer IndH) const
{
  // The test separates a computed hatching that lies outside, which returns 0, from one whose
  // computation failed or has not run.
  const Geom2dHatch_Hatching& aH = myHatchings.Find(IndH);
  if (!aH.IsDone())
    StdFail_NotDone::Raise("Geom2dHatch_Hatcher::NbDomains");
  return aH.NbDomains();
}

// The reference leads into the hatching's own list, so it must not be used after the domains are
// cleared or computed again.
const HatchGen_Domain& Geom2dHatch_Hatcher::Domain(const Standard_Integer IndH, const Standard_Integer IDom) const
{
  const Geom2dHatch_Hatching& aH = myHatchings.Find(IndH);
  if (!aH.IsDone())
    StdFail_NotDone::Raise("Geom2dHatch_Hatcher::Domain");
  return aH.Domain(IDom);
}

void Geom2dHatch_Hatcher::Dump() const
{
  std::ostream&     aS = std::cout;
  const std::string aRule(56, '=');
  const auto        heading = [&](const char* theTitle) {
    aS << "\n" << aRule << "\n" << theTitle << "\n" << aRule << "\n\n";
  };
  heading("=== Dump of the hatcher ================================");
  aS << "The points   are " << (myKeepPoints ? "    " : "not ") << "considered." << "\n";
  aS << "The segments are " << (myKeepSegments ? "    " : "not ") << "considered." << "\n";
  aS << "2D Confusion tolerance : " << myConfusion2d << "\n";
  aS << "3D Confusion tolerance : " << myConfusion3d << "\n";
  aS << myNbHatchings << " hatching" << (myNbHatchings == 1 ? "" : "s") << "\n";
  aS << myNbElements << " element" << (myNbElements == 1 ? "" : "s") << "\n";
  heading("=== Hatchings ==========================================");
  // Numbers freed by a removal are still visited and listed as not bound, so the printed numbers
  // match those used by callers.
  for (Standard_Integer IndH = 1; IndH <= myNbHatchings; ++IndH)
  {
    aS << "Hatching # " << IndH;
    const Geom2dHatch_Hatching* aH = myHatchings.Find1(IndH);
    if (aH == nullptr)
    {
      aS << " is not bound" << "\n";
      continue;
    }
    aS << " contains " << aH->NbPoints() << " restriction points :" << "\n";
    for (Standard_Integer iP = 1; iP <= aH->NbPoints(); ++iP)
      aH->Point(iP).Dump(iP);
    aS << std::string(46, '-') << "\n";
  }
  heading("=== Elements ===========================================");
  for (Standard_Integer IndE = 1; IndE <= myNbElements; ++IndE)
  {
    aS << "Element # " << IndE;
    if (!myElements.IsBound(IndE))
    {
      aS << " is not bound" << "\n";
      continue;
    }
    switch (myElements.Find(IndE).Orientation())
    {
      case TopAbs_FORWARD:
        aS << " is FORWARD";
        break;
      case TopAbs_REVERSED:
        aS << " is REVERSED";
        break;
      case TopAbs_INTERNAL:
        aS << " is INTERNAL";
        break;
      case TopAbs_EXTERNAL:
        aS << " is EXTERNAL";
        break;
    }
    aS << "\n";
  }
  aS << "\n";
}
