/*
 * Turns a 2D crossing into a record seen from the element, then compares and prints such records.
 * The parameter and position come from the element's side of the crossing, while the states before
 * and after come from the hatching's transition. The position is read first because it decides
 * both the kind of crossing and how a touch is resolved.
 */
#include <HatchGen_PointOnElement.hxx>

#include <IntRes2d_IntersectionPoint.hxx>

#include <cmath>
#include <iostream>

// The index stays 0 and the segment flags false here; IsIdentical compares them too, so they need
// setting before records are compared.
HatchGen_PointOnElement::HatchGen_PointOnElement(const IntRes2d_IntersectionPoint& Point)
{
  const IntRes2d_Transition& aTrH = Point.TransitionOfFirst();
  const IntRes2d_Transition& aTrE = Point.TransitionOfSecond();
  myParam                         = Point.ParamOnSecond();
  myPosit                         = PositionOf(aTrE.PositionOnCurve());

  switch (aTrH.TransitionType())
  {
    case IntRes2d_In:
      myBefore = TopAbs_OUT;
      myAfter  = TopAbs_IN;
      // FORWARD and REVERSED both give TOUCH, as either is an end of the element; the states do
      // not depend on the position.
      myType   = myPosit == TopAbs_INTERNAL ? HatchGen_TRUE : HatchGen_TOUCH;
      break;
    case IntRes2d_Out:
      myBefore = TopAbs_IN;
      myAfter  = TopAbs_OUT;
      myType   = myPosit == TopAbs_INTERNAL ? HatchGen_TRUE : HatchGen_TOUCH;
      break;
    case IntRes2d_Touch:
    {
      myType                       = HatchGen_TANGENT;
      const IntRes2d_Situation aSit = aTrH.Situation();
      // The kind is already TANGENT at this point, but both states stay UNKNOWN.
      if (aSit == IntRes2d_Undetermined)
        break;
      const bool isInside = aSit == IntRes2d_Inside;
      if (myPosit == TopAbs_INTERNAL)
      {
        // A touch in the interior of the element does not change sides, so both states are equal.
        myBefore = myAfter = isInside ? TopAbs_IN : TopAbs_OUT;
        break;
      }
      // At an end of the element: the hatching comes from inside when the
      // parity of (inside, at the start, opposite tangents) is odd.
      const bool isOpposite = aTrE.IsOpposite();
      const bool isAtStart  = myPosit == TopAbs_FORWARD;
      // Inside, at the start, opposite tangents: true == (true == true) gives IN then OUT. With
      // tangents in the same direction, true == (true == false) is false and gives OUT then IN.
      const bool isInBefore = isInside == (isAtStart == isOpposite);
      myBefore              = isInBefore ? TopAbs_IN : TopAbs_OUT;
      myAfter               = isInBefore ? TopAbs_OUT : TopAbs_IN;
      break;
    }
    // The defaults remain: kind UNDETERMINED and both states UNKNOWN.
    case IntRes2d_Undecided:
      break;
  }
}

Standard_Boolean HatchGen_PointOnElement::IsIdentical(const HatchGen_PointOnElement& Point,
                                                      const Standard_Real Tolerance) const noexcept
{
  // The bound is inclusive: parameters 2.0 and 2.5 match at Tolerance 0.5 if all the other fields
  // are equal.
  return std::abs(myParam - Point.myParam) <= Tolerance && myIndex == Point.myIndex
      && myPosit == Point.myPosit && myType == Point.myType && myBefore == Point.myBefore
      && myAfter == Point.myAfter && mySegBeg == Point.mySegBeg && mySegEnd == Point.mySegEnd;
}

void HatchGen_PointOnElement::Dump(const Standard_Integer Index) const
{
  std::ostream& aS = std::cout;
  dumpHeader(aS, "    --- Point on element ", Index, "---------------");
  aS << "        Index of the element = " << myIndex << "\n";
  aS << "        Parameter on element = " << myParam << "\n";
  aS << "        Position  on element = " << positionLabel(myPosit) << "\n";
  aS << "        Intersection Type    = ";
  switch (myType)
  {
    case HatchGen_TRUE:
      aS << "TRUE";
      break;
    case HatchGen_TOUCH:
      aS << "TOUCH";
      break;
    case HatchGen_TANGENT:
      aS << "TANGENT";
      break;
    case HatchGen_UNDETERMINED:
      aS << "UNDETERMINED";
      break;
  }
  aS << "\n";
  aS << "        State Before         = " << stateLabel(myBefore) << "\n";
  aS << "        State After          = " << stateLabel(myAfter) << "\n";
  aS << "        Beginning of segment = " << boolLabel(mySegBeg) << "\n";
  aS << "        End       of segment = " << boolLabel(mySegEnd) << "\n";
  aS << "    ------------------------------------------" << "\n";
}
