/*
 * Keeps a piecewise polynomial curve as Hermite-Jacobi coefficients per element and works out
 * points, derivatives and arc lengths from power-basis forms. SetElement, SetDegree and a
 * ReduceDegree that lowers the degree drop the element's derived data; evaluation, Length and
 * GetPolynom rebuild through update what they lack. The knots must be filled before SetElement or
 * GetElement, since both scale derivative rows by the element's length. Evaluation also remembers
 * the last element found, so D0, D1 and D2 change the object.
 */
#include <FEmTool_Curve.hxx>

#include <PLib.hxx>
#include <PLib_HermitJacobi.hxx>
#include <Standard_ConstructionError.hxx>
#include <Standard_OutOfRange.hxx>

#include <algorithm>
#include <cmath>

IMPLEMENT_STANDARD_RTTI(FEmTool_Curve, MMgt_TShared)

namespace
{
// A null base ends here too, because the down-cast of a null handle is null. The constructor reads
// the working degree before this call, hence its own null test there.
Standard_Integer nivConstrOf(const Handle(PLib_Base)& theBase)
{
  const Handle(PLib_HermitJacobi) aHJ = Handle(PLib_HermitJacobi)::DownCast(theBase);
  if (aHJ.IsNull())
    Standard_ConstructionError::Raise("FEmTool_Curve");
  return aHJ->NivConstr();
}
} // namespace

FEmTool_Curve::FEmTool_Curve(const Standard_Integer theDimension, const Standard_Integer theNbElements,
                             const Handle(PLib_Base)& theBase, const Standard_Real)
    : myNbElements(theNbElements),
      myDimension(theDimension),
      myBase(theBase),
      myKnots(new TColStd_HArray1OfReal(1, theNbElements + 1)),
      myDegree(1, theNbElements),
      myUFirst(0.0),
      myULast(0.0),
      myInvLength(0.0),
      myUSum(0.0),
      myCachedElement(0),
      myWorkDegree(theBase.IsNull() ? 0 : theBase->WorkDegree()),
      myNivConstr(nivConstrOf(theBase))
{
  const size_t aN = static_cast<size_t>(theNbElements);
  const size_t aD = static_cast<size_t>(theDimension);
  const size_t aW = static_cast<size_t>(myWorkDegree);
  myDegree.Init(myWorkDegree);
  // Blocks are sized by the working degree, not the current one, so a change of degree never moves
  // them. With 2 elements, dimension 3 and working degree 5 there are 36 reals and element 2
  // starts at 18.
  myCoeff.assign(aN * aD * (aW + 1), 0.0);
  myPoly.assign(aN * aD * (aW + 1), 0.0);
  // At least one entry each, so that a block start exists for the
  // (empty) derivative forms of degree-1 bases.
  myDeri.assign(std::max<size_t>(1, aN * aD * aW), 0.0);
  // The test on aW avoids the unsigned wrap-around of aW - 1 when the working degree is 0.
  myDsecn.assign(std::max<size_t>(1, aN * aD * (aW > 0 ? aW - 1 : 0)), 0.0);
  myHasPoly.assign(aN, 0);
  myHasDeri.assign(aN, 0);
  myHasSecn.assign(aN, 0);
  myLength.assign(aN, -1.0);
}

TColStd_Array1OfReal& FEmTool_Curve::Knots() const
{
  // Callers write through this reference without the curve being told, so locate compares its
  // cached ends with the current knots. Coefficients already stored keep the scaling of the knots
  // in force when SetElement ran.
  return myKnots->ChangeArray1();
}

//=================================================================================================

void FEmTool_Curve::invalidate(const Standard_Integer theElement)
{
  // Only the marks are reset; the buffers stay and are overwritten by the next update. The cached
  // element position depends on the knots alone and remains valid.
  const size_t e = static_cast<size_t>(theElement - 1);
  myHasPoly[e] = myHasDeri[e] = myHasSecn[e] = 0;
  myLength[e]                                = -1.0;
}

void FEmTool_Curve::SetElement(const Standard_Integer theIndexOfElement, const TColStd_Array2OfReal& theCoeffs)
{
  if (theIndexOfElement < 1 || theIndexOfElement > myNbElements)
    Standard_OutOfRange::Raise("");
  // The current degree decides how many rows are read, so a lower degree has to be set before the
  // coefficients are given.
  const Standard_Integer aDeg   = myDegree(theIndexOfElement);
  Standard_Real*         aBlock = &myCoeff[static_cast<size_t>(theIndexOfElement - 1) * (myWorkDegree + 1) * myDimension];
  for (Standard_Integer k = 0; k <= aDeg; ++k)
    for (Standard_Integer d = 0; d < myDimension; ++d)
      aBlock[k * myDimension + d] = theCoeffs(theCoeffs.LowerRow() + k, theCoeffs.LowerCol() + d);

  // Since dU/dt = h/2, a derivative of order i relative to U becomes one relative to t when
  // multiplied by (h/2)^i. For knots 2 and 6 the first derivatives are doubled and the second ones
  // multiplied by 4.
  const Standard_Real aHalf = 0.5 * (myKnots->Value(theIndexOfElement + 1) - myKnots->Value(theIndexOfElement));
  Standard_Real       aMult = 1.0;
  for (Standard_Integer i = 1; i <= myNivConstr; ++i)
  {
    aMult *= aHalf;
    // For constraint order 2, i = 1 scales rows 1 and 4 and i = 2 rows 2 and 5; end values and the
    // rows from 6 on are unscaled. The degree test leaves out rows that were not copied above.
    for (const Standard_Integer aRow : {i, myNivConstr + 1 + i})
      if (aRow <= aDeg)
        for (Standard_Integer d = 0; d < myDimension; ++d)
          aBlock[aRow * myDimension + d] *= aMult;
  }
  invalidate(theIndexOfElement);
}

void FEmTool_Curve::GetElement(const Standard_Integer theIndexOfElement, TColStd_Array2OfReal& theCoeffs)
{
  if (theIndexOfElement < 1 || theIndexOfElement > myNbElements)
    Standard_OutOfRange::Raise("");
  const Standard_Integer aDeg = myDegree(theIndexOfElement);
  const Standard_Real*   aBlock =
    &myCoeff[static_cast<size_t>(theIndexOfElement - 1) * (myWorkDegree + 1) * myDimension];
  for (Standard_Integer k = 0; k <= aDeg; ++k)
    for (Standard_Integer d = 0; d < myDimension; ++d)
      theCoeffs(theCoeffs.LowerRow() + k, theCoeffs.LowerCol() + d) = aBlock[k * myDimension + d];

  // The inverse factor is applied to the caller's copy only; the stored rows stay relative to t.
  const Standard_Real aInvHalf = 2.0 / (myKnots->Value(theIndexOfElement + 1) - myKnots->Value(theIndexOfElement));
  Standard_Real       aMult    = 1.0;
  for (Standard_Integer i = 1; i <= myNivConstr; ++i)
  {
    aMult *= aInvHalf;
    for (const Standard_Integer aRow : {i, myNivConstr + 1 + i})
      if (aRow <= aDeg)
        for (Standard_Integer d = 0; d < myDimension; ++d)
          theCoeffs(theCoeffs.LowerRow() + aRow, theCoeffs.LowerCol() + d) *= aMult;
  }
}

//=================================================================================================

void FEmTool_Curve::update(const Standard_Integer theElement, const Standard_Integer theOrder)
{
  // Each form is built from the one before it, so the order of the three steps matters: a request
  // for order 2 on a changed element fills all three.
  const size_t           e    = static_cast<size_t>(theElement - 1);
  const Standard_Integer aDeg = myDegree(theElement);
  const Standard_Integer aD   = myDimension;
  const size_t           aW   = static_cast<size_t>(myWorkDegree);
  Standard_Real*         aPoly = &myPoly[e * (aW + 1) * aD];
  if (!myHasPoly[e])
  {
    if (aDeg >= 0)
    {
      // Both arrays are views on the member buffers, not copies, so the conversion writes straight
      // into myPoly.
      const TColStd_Array1OfReal aIn(myCoeff[e * (aW + 1) * aD], 0, (aDeg + 1) * aD - 1);
      TColStd_Array1OfReal       aOut(*aPoly, 0, (aDeg + 1) * aD - 1);
      myBase->ToCoefficients(aD, aDeg, aIn, aOut);
    }
    myHasPoly[e] = 1;
  }
  if (theOrder >= 1 && !myHasDeri[e] && aW >= 1)
  {
    Standard_Real* aDeri = &myDeri[e * aW * aD];
    // Coefficient i of the power form, times i, becomes coefficient i - 1 of the derivative. In
    // one dimension 3 + 2t + 5t^2 gives 2, 10 here and then 10 for the second derivative.
    for (Standard_Integer i = 1; i <= aDeg; ++i)
      for (Standard_Integer d = 0; d < aD; ++d)
        aDeri[(i - 1) * aD + d] = i * aPoly[i * aD + d];
    myHasDeri[e] = 1;
  }
  if (theOrder >= 2 && !myHasSecn[e] && aW >= 2)
  {
    const Standard_Real* aDeri = &myDeri[e * aW * aD];
    Standard_Real*       aSecn = &myDsecn[e * (aW - 1) * aD];
    for (Standard_Integer i = 1; i <= aDeg - 1; ++i)
      for (Standard_Integer d = 0; d < aD; ++d)
        aSecn[(i - 1) * aD + d] = i * aDeri[i * aD + d];
    myHasSecn[e] = 1;
  }
}

Standard_Real FEmTool_Curve::locate(const Standard_Real theU)
{
  const TColStd_Array1OfReal& aKnots = myKnots->Array1();
  // The last element is reused while it holds U and its two knots are unchanged, which makes runs
  // of nearby parameters cheap. Parameters beyond the knots search again unless the cached end
  // element holds them.
  if (myCachedElement == 0 || theU < myUFirst || theU > myULast || aKnots(myCachedElement) != myUFirst
      || aKnots(myCachedElement + 1) != myULast)
  {
    Standard_Integer anElem = 1;
    if (myNbElements > 1 && theU > aKnots(2))
    {
      // The first element e >= 2 with knots(e) <= U <= knots(e+1), the last
      // one when U lies beyond the knots.
      const Standard_Real* aFirst = &aKnots(3);
      const Standard_Real* aLast  = &aKnots(myNbElements + 1) + 1;
      // With knots 0, 1, 2, 3, U = 1.5 hits knots(3) at offset 0 and gives element 2; U = 2 gives
      // element 2 as well, and U = 5 hits nothing and gives element 3.
      const Standard_Real* aHit   = std::lower_bound(aFirst, aLast, theU);
      anElem = aHit == aLast ? myNbElements : static_cast<Standard_Integer>(aHit - aFirst) + 2;
    }
    myCachedElement = anElem;
    myUFirst        = aKnots(anElem);
    myULast         = aKnots(anElem + 1);
    myInvLength     = 1.0 / (myULast - myUFirst);
    myUSum          = myUFirst + myULast;
  }
  return (2.0 * theU - myUSum) * myInvLength;
}

void FEmTool_Curve::evaluate(const Standard_Real theU, const Standard_Integer theOrder, TColStd_Array1OfReal& theOut)
{
  const Standard_Real t = locate(theU);
  const size_t        e = static_cast<size_t>(myCachedElement - 1);
  const std::vector<char>& aValid = theOrder == 0 ? myHasPoly : (theOrder == 1 ? myHasDeri : myHasSecn);
  if (!aValid[e])
    update(myCachedElement, theOrder);
  // The canonical form of order theOrder has W + 1 - theOrder coefficients
  // per coordinate and element, degree(e) - theOrder of them meaningful.
  const std::vector<Standard_Real>& aCoeff = theOrder == 0 ? myPoly : (theOrder == 1 ? myDeri : myDsecn);
  const Standard_Integer            aDeg   = myDegree(myCachedElement) - theOrder;
  PLib::NoDerivativeEvalPolynomial(t, aDeg, myDimension, aDeg * myDimension,
                                   aCoeff[e * (myWorkDegree + 1 - theOrder) * myDimension], theOut(theOut.Lower()));
  if (theOrder == 0)
    return;
  // dt/dU = 2 / (last - first).
  const Standard_Real aScale = theOrder == 1 ? 2.0 * myInvLength : 4.0 * myInvLength * myInvLength;
  for (Standard_Integer i = theOut.Lower(); i <= theOut.Upper(); ++i)
    theOut(i) *= aScale;
}

void FEmTool_Curve::D0(const Standard_Real theU, TColStd_Array1OfReal& thePnt)
{
  evaluate(theU, 0, thePnt);
}

void FEmTool_Curve::D1(const Standard_Real theU, TColStd_Array1OfReal& theVec)
{
  evaluate(theU, 1, theVec);
}

void FEmTool_Curve::D2(const Standard_Real theU, TColStd_Array1OfReal& theVec)
{
  evaluate(theU, 2, theVec);
}

//=================================================================================================

Standard_Real FEmTool_Curve::localParameter(const Standard_Integer theElement, const Standard_Real theU) const
{
  // Unlike locate, this leaves the cached element alone, so Length does not influence which side a
  // later evaluation takes at an inner knot.
  const Standard_Real aFirst = myKnots->Value(theElement), aLast = myKnots->Value(theElement + 1);
  return (2.0 * theU - (aFirst + aLast)) / (aLast - aFirst);
}

Standard_Real FEmTool_Curve::elementLength(const Standard_Integer theElement)
{
  const size_t e = static_cast<size_t>(theElement - 1);
  if (myLength[e] < 0.0)
  {
    if (!myHasPoly[e])
      update(theElement, 0);
    // Arc length does not depend on the parametrisation, so integrating in t needs no knot factor
    // and the kept value survives a change of knots.
    PLib::EvalLength(myDegree(theElement), myDimension, myPoly[e * (myWorkDegree + 1) * myDimension], -1.0, 1.0,
                     myLength[e]);
  }
  return myLength[e];
}

void FEmTool_Curve::Length(const Standard_Real theFirstU, const Standard_Real theLastU, Standard_Real& theLength)
{
  if (theFirstU > theLastU)
    Standard_OutOfRange::Raise("FEmTool_Curve::Length");
  const TColStd_Array1OfReal& aKnots = myKnots->Array1();
  // The first element from theFrom holding theU, the last one when none does.
  const auto anElementOf = [&](const Standard_Real theU, const Standard_Integer theFrom) {
    // Without this test a parameter before the first knot would match no element and fall through
    // to the last one.
    if (theU < aKnots(1))
      return 1;
    for (Standard_Integer e = theFrom; e <= myNbElements; ++e)
      if (aKnots(e) <= theU && theU <= aKnots(e + 1))
        return e;
    return myNbElements;
  };
  const Standard_Integer aLow  = anElementOf(theFirstU, 1);
  // The last parameter is not below the first, so its element cannot come earlier and the search
  // resumes at aLow.
  const Standard_Integer aHigh = anElementOf(theLastU, aLow);
  const Standard_Real    t1    = localParameter(aLow, theFirstU);
  const Standard_Real    t2    = localParameter(aHigh, theLastU);

  const auto aPartial = [&](const Standard_Integer theE, const Standard_Real theA, const Standard_Real theB) {
    const size_t e = static_cast<size_t>(theE - 1);
    if (!myHasPoly[e])
      update(theE, 0);
    Standard_Real aLen = 0.0;
    PLib::EvalLength(myDegree(theE), myDimension, myPoly[e * (myWorkDegree + 1) * myDimension], theA, theB, aLen);
    return aLen;
  };

  theLength = 0.0;
  // An interval lying wholly before or after the knots also ends here, as both ends then fall on
  // the same end element.
  if (aLow == aHigh)
  {
    theLength = aPartial(aLow, t1, t2);
    return;
  }
  // An end beyond the knots adds the extrapolated piece to the whole element. For knots 0, 2, 4
  // and the interval -1 to 3, t1 = -2 gives the piece from -2 to -1 plus all of element 1, and t2
  // = 0 gives the first half, in t, of element 2.
  theLength += t1 >= -1.0 ? aPartial(aLow, t1, 1.0) : aPartial(aLow, t1, -1.0) + elementLength(aLow);
  theLength += t2 <= 1.0 ? aPartial(aHigh, -1.0, t2) : aPartial(aHigh, 1.0, t2) + elementLength(aHigh);
  for (Standard_Integer e = aLow + 1; e < aHigh; ++e)
    theLength += elementLength(e);
}

//=================================================================================================

void FEmTool_Curve::GetPolynom(TColStd_Array1OfReal& theCoeffs)
{
  // Every element is converted first, because the copy below takes the whole buffer; the caller's
  // array needs room for N (W + 1) D reals.
  for (Standard_Integer e = 1; e <= myNbElements; ++e)
    if (!myHasPoly[static_cast<size_t>(e - 1)])
      update(e, 0);
  for (size_t i = 0; i < myPoly.size(); ++i)
    theCoeffs(theCoeffs.Lower() + static_cast<Standard_Integer>(i)) = myPoly[i];
}

Standard_Integer FEmTool_Curve::NbElements() const
{
  return myNbElements;
}

Standard_Integer FEmTool_Curve::Dimension() const
{
  return myDimension;
}

Handle(PLib_Base) FEmTool_Curve::Base() const
{
  return myBase;
}

Standard_Integer FEmTool_Curve::Degree(const Standard_Integer theIndexOfElement) const
{
  return myDegree(theIndexOfElement);
}

void FEmTool_Curve::SetDegree(const Standard_Integer theIndexOfElement, const Standard_Integer theDegree)
{
  if (theDegree > myWorkDegree)
    Standard_OutOfRange::Raise("FEmTool_Curve::SetDegree");
  // The stored coefficients are not touched, so raising the degree makes those already held in the
  // added rows count again.
  myDegree(theIndexOfElement) = theDegree;
  invalidate(theIndexOfElement);
}

void FEmTool_Curve::ReduceDegree(const Standard_Integer theIndexOfElement, const Standard_Real theTolerance,
                                 Standard_Integer& theNewDegree, Standard_Real& theMaxErr)
{
  const Standard_Integer aDeg = myDegree(theIndexOfElement);
  myBase->ReduceDegree(myDimension, aDeg, theTolerance,
                       myCoeff[static_cast<size_t>(theIndexOfElement - 1) * (myWorkDegree + 1) * myDimension],
                       theNewDegree, theMaxErr);
  // Rows 0 to 2n + 1 carry the end values and derivatives, and dropping one would break the end
  // constraints. For n = 2 the degree reported is at least 5.
  theNewDegree = std::max(theNewDegree, 2 * myNivConstr + 1);
  if (theNewDegree < aDeg)
  {
    myDegree(theIndexOfElement) = theNewDegree;
    invalidate(theIndexOfElement);
  }
}
