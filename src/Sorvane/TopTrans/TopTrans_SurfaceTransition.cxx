/*
 * Sorts the faces meeting along a tangent line into four sectors and derives the state before and
 * after the crossing. Reset fixes the frame and empties the sectors; Compare turns a face into an
 * angle about the tangent, and visit offers it to the sectors given by the signs of its cosine
 * (row) and sine (column). flatRule or curvRule decides whether it replaces, merges with or loses
 * to the face kept there, and crossingState reads the rows. A conflict or a missing curvature
 * clears myDefined, and both states stay unknown until the next Reset.
 */
#include <TopTrans_SurfaceTransition.hxx>

#include <Precision.hxx>
#include <TopAbs.hxx>

#include <cmath>

namespace
{
// Marks an empty sector; real angles stay within -pi to pi, and the value is stored and compared
// unchanged, so the exact equality tests hold.
const Standard_Real THE_NO_ANGLE = 100.0;

// The sector index of a cosine or a sine: 0 when nearly null, 1 positive, 2 negative.
Standard_Integer sectorIndex(const Standard_Real theValue)
{
  if (std::abs(theValue) < Precision::Angular())
    return 0;
  return theValue > 0.0 ? 1 : 2;
}

Standard_Integer otherIndex(const Standard_Integer theIndex)
{
  return theIndex == 0 ? 0 : 3 - theIndex;
}

// The curvature of a surface across a tangent: along the principal
// direction orthogonal to it (the minimum wins when both are).
Standard_Boolean curvatureAcross(const gp_Dir& theTgt, const gp_Dir& MaxD, const gp_Dir& MinD,
                                 const Standard_Real MaxCurv, const Standard_Real MinCurv, Standard_Real& theK)
{
  const Standard_Real    aTola   = Precision::Angular();
  const Standard_Boolean isAlongMax = std::abs(MaxD.Dot(theTgt)) < aTola;
  const Standard_Boolean isAlongMin = std::abs(MinD.Dot(theTgt)) < aTola;
  // A tangent oblique to both principal directions leaves theK unset, and the callers then mark
  // the transition undefined.
  if (!isAlongMax && !isAlongMin)
    return Standard_False;
  theK = isAlongMin ? MinCurv : MaxCurv;
  return Standard_True;
}

TopAbs_State exchangeInOut(const TopAbs_State theS)
{
  if (theS == TopAbs_IN)
    return TopAbs_OUT;
  if (theS == TopAbs_OUT)
    return TopAbs_IN;
  return theS;
}
} // namespace

TopTrans_SurfaceTransition::TopTrans_SurfaceTransition()
    : myTgt(1.0, 0.0, 0.0), myNorm(0.0, 0.0, 1.0), beafter(0.0, 1.0, 0.0), myCurvRef(0.0), myAng(1, 2, 1, 2),
      myCurv(1, 2, 1, 2), myOri(1, 2, 1, 2), myTouchFlag(Standard_False), myDefined(Standard_False)
{
  myAng.Init(THE_NO_ANGLE);
  myCurv.Init(0.0);
  myOri.Init(TopAbs_FORWARD);
}

void TopTrans_SurfaceTransition::Reset(const gp_Dir& Tgt, const gp_Dir& Norm, const gp_Dir& MaxD,
                                       const gp_Dir& MinD, const Standard_Real MaxCurv, const Standard_Real MinCurv)
{
  const Standard_Real aTola = Precision::Angular();
  myDefined                 = Standard_True;
  // A flat reference needs no principal direction orthogonal to Tgt, so this test comes before
  // curvatureAcross could refuse it.
  if (std::abs(MaxCurv) < aTola && std::abs(MinCurv) < aTola)
  {
    Reset(Tgt, Norm);
    return;
  }
  Standard_Real aK = 0.0;
  if (!curvatureAcross(Tgt, MaxD, MinD, MaxCurv, MinCurv, aK))
  {
    myDefined = Standard_False;
    return;
  }
  myCurvRef = std::abs(aK);
  if (myCurvRef < aTola)
    myCurvRef = 0.0;
  myNorm  = Norm;
  myTgt   = Tgt;
  beafter = Norm.Crossed(Tgt);
  // Clearing the angles is enough to empty the sectors, as myOri is read only after the angle
  // test.
  myAng.Init(THE_NO_ANGLE);
  myTouchFlag = Standard_False;
}

void TopTrans_SurfaceTransition::Reset(const gp_Dir& Tgt, const gp_Dir& Norm)
{
  myDefined = Standard_True;
  myNorm    = Norm;
  myTgt     = Tgt;
  beafter   = Norm.Crossed(Tgt);
  myAng.Init(THE_NO_ANGLE);
  myCurvRef   = 0.0;
  myTouchFlag = Standard_False;
}

// The angle is signed about myTgt and starts at beafter: a face with the reference normal gives 0,
// or a half turn when REVERSED.
Standard_Real TopTrans_SurfaceTransition::faceAngle(const gp_Dir& Norm, const TopAbs_Orientation O) const
{
  gp_Dir aD = Norm.Crossed(myTgt);
  if (O == TopAbs_REVERSED)
    aD.Reverse();
  return beafter.AngleWithRef(aD, myTgt);
}

void TopTrans_SurfaceTransition::Compare(const Standard_Real, const gp_Dir& Norm, const gp_Dir& MaxD,
                                         const gp_Dir& MinD, const Standard_Real MaxCurv,
                                         const Standard_Real MinCurv, const TopAbs_Orientation S,
                                         const TopAbs_Orientation O)
{
  if (!myDefined)
    return;
  Standard_Real aK = 0.0;
  if (!curvatureAcross(myTgt, MaxD, MinD, MaxCurv, MinCurv, aK))
  {
    myDefined = Standard_False;
    return;
  }
  // curvRule tests for a flat face with theK == 0.0, so near-zero values must be exact zeros.
  if (std::abs(aK) < Precision::Angular())
    aK = 0.0;
  visit(faceAngle(Norm, O), S, O, Standard_True, aK);
}

void TopTrans_SurfaceTransition::Compare(const Standard_Real, const gp_Dir& Norm, const TopAbs_Orientation S,
                                         const TopAbs_Orientation O)
{
  if (!myDefined)
    return;
  visit(faceAngle(Norm, O), S, O, Standard_False, 0.0);
}

void TopTrans_SurfaceTransition::visit(const Standard_Real theAng, const TopAbs_Orientation S,
                                       const TopAbs_Orientation O, const Standard_Boolean theCurvForm,
                                       const Standard_Real theK)
{
  Standard_Integer       i       = sectorIndex(std::cos(theAng));
  Standard_Integer       j       = sectorIndex(std::sin(theAng));
  const Standard_Integer aPasses = O == TopAbs_INTERNAL ? 2 : 1;
  for (Standard_Integer aPass = 0; aPass < aPasses; ++aPass)
  {
    // The opposite half of an INTERNAL face flips both signs; theAng can stay as it is because the
    // rules use only the absolute cosine.
    if (aPass == 1)
    {
      i = otherIndex(i);
      j = otherIndex(j);
    }
    // A face on a sector border is offered to both sides: angle 0 has a null sine and goes to (1,
    // 1) and (1, 2).
    const Standard_Integer aSteps = (i == 0 || j == 0) ? 2 : 1;
    for (Standard_Integer k = 1; k <= aSteps; ++k)
    {
      const Standard_Integer aI = i == 0 ? k : i;
      const Standard_Integer aJ = j == 0 ? k : j;
      const Standard_Integer aVerdict =
          theCurvForm ? curvRule(aI, aJ, theAng, S, theK) : flatRule(aI, aJ, theAng, S);
      if (aVerdict == -100)
      {
        myDefined = Standard_False;
        return;
      }
      if (aVerdict > 0)
      {
        myAng(aI, aJ) = theAng;
        myOri(aI, aJ) = aVerdict == 10 ? TopAbs_INTERNAL : S;
        if (theCurvForm)
          myCurv(aI, aJ) = theK;
      }
    }
  }
}

Standard_Integer TopTrans_SurfaceTransition::flatRule(const Standard_Integer i, const Standard_Integer j,
                                                      const Standard_Real theAng,
                                                      const TopAbs_Orientation S) const
{
  const Standard_Real aKeptAng = myAng(i, j);
  if (aKeptAng == THE_NO_ANGLE)
    return 1;
  const Standard_Real aCosKept = std::abs(std::cos(aKeptAng));
  const Standard_Real aCos     = std::abs(std::cos(theAng));
  // At equal cosines, FORWARD meeting a kept REVERSED merges to INTERNAL (10), while two FORWARD
  // faces contradict each other (-100).
  if (std::abs(aCosKept - aCos) < Precision::Angular())
    return TopAbs::Complement(S) == myOri(i, j) ? 10 : -100;
  // The face nearer the beafter axis wins: 30 degrees (0.87) replaces 60 degrees (0.5).
  return aCosKept > aCos ? 0 : 1;
}

Standard_Integer TopTrans_SurfaceTransition::curvRule(const Standard_Integer i, const Standard_Integer j,
                                                      const Standard_Real theAng, const TopAbs_Orientation S,
                                                      const Standard_Real theK)
{
  const Standard_Real    aTola    = Precision::Angular();
  const Standard_Boolean isSame   = i == j;
  const Standard_Boolean isNullK  = theK == 0.0;
  const Standard_Boolean isKpos   = theK > aTola;
  const Standard_Boolean isKneg   = theK < -aTola;
  const Standard_Real    aCos     = std::abs(std::cos(theAng));
  const Standard_Real    aKeptAng = myAng(i, j);
  if (aKeptAng == THE_NO_ANGLE)
  {
    // A face tangent to the reference bends to one side only: at angle 0 a curvature of 2 is taken
    // in (1, 1) and refused in (1, 2), while a flat face takes both.
    if (std::abs(1.0 - aCos) < aTola)
      return ((isSame && isKneg) || (!isSame && isKpos)) ? 0 : 1;
    if (aCos < aTola)
    {
      // With a curved reference, column 1 also takes the bend refused below: curvature 2 at a
      // right angle enters (1, 1) here, but not against a flat reference.
      if (myCurvRef != 0.0 && j == 1 && isSame && (isKpos || isNullK))
        return 1;
      if (myCurvRef != 0.0 && j == 1 && !isSame && (isKneg || isNullK))
        return 1;
      return ((isSame && isKpos) || (!isSame && isKneg)) ? 0 : 1;
    }
    return 1;
  }
  const Standard_Real aCosKept = std::abs(std::cos(aKeptAng));
  if (std::abs(aCosKept - aCos) < aTola)
  {
    const Standard_Real aKeptK = myCurv(i, j);
    if (std::abs(aKeptK - theK) < 1e-4)
      return TopAbs::Complement(S) == myOri(i, j) ? 10 : -100;
    // Equal indices keep the larger curvature, unequal ones the smaller: a new 3 can replace a
    // kept 1 in (1, 1) but not in (1, 2).
    if ((isSame && aKeptK > theK) || (!isSame && theK > aKeptK))
      return 0;
    if (aCos < aTola && myCurvRef != 0.0)
    {
      if ((j == 2 && myCurvRef > std::abs(theK)) || (j == 1 && std::abs(theK) > myCurvRef))
        return 0;
    }
    return 1;
  }
  // Recorded even when the new face loses; crossingState uses it to swap its fallback.
  if (myOri(i, j) != S)
    myTouchFlag = Standard_True;
  return aCosKept > aCos ? 0 : 1;
}

TopAbs_State TopTrans_SurfaceTransition::GetBefore(const TopAbs_Orientation Tran) noexcept
{
  return Tran == TopAbs_REVERSED || Tran == TopAbs_INTERNAL ? TopAbs_IN : TopAbs_OUT;
}

TopAbs_State TopTrans_SurfaceTransition::GetAfter(const TopAbs_Orientation Tran) noexcept
{
  return Tran == TopAbs_FORWARD || Tran == TopAbs_INTERNAL ? TopAbs_IN : TopAbs_OUT;
}

TopAbs_State TopTrans_SurfaceTransition::rowState(const Standard_Integer theRow,
                                                  const Standard_Boolean theBefore) const
{
  const Standard_Boolean isEmpty1 = myAng(theRow, 1) == THE_NO_ANGLE;
  const Standard_Boolean isEmpty2 = myAng(theRow, 2) == THE_NO_ANGLE;
  if (isEmpty1 && isEmpty2)
    return TopAbs_UNKNOWN;
  auto aStateOf = [theBefore](const TopAbs_Orientation theO) {
    return theBefore ? GetBefore(theO) : GetAfter(theO);
  };
  if (isEmpty1)
    return aStateOf(myOri(theRow, 2));
  if (isEmpty2)
    return aStateOf(myOri(theRow, 1));
  const TopAbs_State aS1 = aStateOf(myOri(theRow, 1));
  const TopAbs_State aS2 = aStateOf(myOri(theRow, 2));
  // FORWARD beside REVERSED gives OUT and IN before the crossing, so the row cannot decide.
  return aS1 == aS2 ? aS1 : TopAbs_UNKNOWN;
}

TopAbs_State TopTrans_SurfaceTransition::crossingState(const Standard_Boolean theBefore) const
{
  if (!myDefined)
    return TopAbs_UNKNOWN;
  // Row 2 holds the faces before the crossing, row 1 those after it.
  const Standard_Integer aRow   = theBefore ? 2 : 1;
  const TopAbs_State     aState = rowState(aRow, theBefore);
  if (aState != TopAbs_UNKNOWN)
    return aState;
  // When its own row is empty or divided, the state comes from the other row, still with the same
  // before or after reading.
  const TopAbs_State aFallback = rowState(3 - aRow, theBefore);
  return myTouchFlag ? exchangeInOut(aFallback) : aFallback;
}

TopAbs_State TopTrans_SurfaceTransition::StateBefore() const
{
  return crossingState(Standard_True);
}

TopAbs_State TopTrans_SurfaceTransition::StateAfter() const
{
  return crossingState(Standard_False);
}
