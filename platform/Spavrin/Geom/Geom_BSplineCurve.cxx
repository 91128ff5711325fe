#include <Geom_BSplineCurve.hxx>

#include <BSplCLib.hxx>
#include <Precision.hxx>
#include <Standard_ConstructionError.hxx>
#include <Standard_DimensionError.hxx>
#include <Standard_DomainError.hxx>
#include <Standard_NoSuchObject.hxx>
#include <Standard_OutOfRange.hxx>
#include <Standard_RangeError.hxx>

#include <algorithm>
#include <cfloat>
#include <cmath>

IMPLEMENT_STANDARD_RTTI(Geom_BSplineCurve, Geom_BoundedCurve)

namespace
{
// Weights must exceed the smallest normal double; two weights closer than
// it are equal.
const Standard_Real THE_TINY = DBL_MIN;

void checkCurve(const Standard_Integer theDegree, const Standard_Integer theNbPoles,
                const TColStd_Array1OfReal& theKnots, const TColStd_Array1OfInteger& theMults,
                const Standard_Boolean thePeriodic)
{
  if (theDegree < 1 || theDegree > Geom_BSplineCurve::MaxDegree())
    Standard_ConstructionError::Raise("Geom_BSplineCurve: degree out of range");
  if (theNbPoles < 2)
    Standard_ConstructionError::Raise("Geom_BSplineCurve: fewer than 2 poles");
  if (theKnots.Length() != theMults.Length())
    Standard_ConstructionError::Raise("Geom_BSplineCurve: knots and multiplicities differ in length");
  for (Standard_Integer i = theKnots.Lower(); i < theKnots.Upper(); ++i)
    if (theKnots(i + 1) - theKnots(i) <= Epsilon(std::fabs(theKnots(i))))
      Standard_ConstructionError::Raise("Geom_BSplineCurve: knots not increasing");
  if (theNbPoles != BSplCLib::NbPoles(theDegree, thePeriodic, theMults))
    Standard_ConstructionError::Raise("Geom_BSplineCurve: pole count does not match the knots");
}

// True when the weights of theW all compare equal.
Standard_Boolean allEqual(const TColStd_Array1OfReal& theW)
{
  for (Standard_Integer i = theW.Lower(); i < theW.Upper(); ++i)
    if (std::fabs(theW(i + 1) - theW(i)) > THE_TINY)
      return Standard_False;
  return Standard_True;
}

template <class HArray, class Array>
Standard_Handle<HArray> copyFrom1(const Array& theA)
{
  Standard_Handle<HArray> aRes = new HArray(1, theA.Length());
  Standard_Integer k  = 1;
  for (Standard_Integer i = theA.Lower(); i <= theA.Upper(); ++i)
    aRes->SetValue(k++, theA(i));
  return aRes;
}
} // namespace

Geom_BSplineCurve::Geom_BSplineCurve(const TColgp_Array1OfPnt& thePoles, const TColStd_Array1OfReal& theKnots,
                                     const TColStd_Array1OfInteger& theMults, const Standard_Integer theDegree,
                                     const Standard_Boolean thePeriodic)
    : myPeriodic(thePeriodic), myDeg(theDegree), mySmooth(GeomAbs_CN), myMaxInteriorMult(0)
{
  checkCurve(theDegree, thePoles.Length(), theKnots, theMults, thePeriodic);
  setData(copyFrom1<TColgp_HArray1OfPnt>(thePoles), Handle(TColStd_HArray1OfReal)(),
          copyFrom1<TColStd_HArray1OfReal>(theKnots), copyFrom1<TColStd_HArray1OfInteger>(theMults));
}

Geom_BSplineCurve::Geom_BSplineCurve(const TColgp_Array1OfPnt& thePoles, const TColStd_Array1OfReal& theWeights,
                                     const TColStd_Array1OfReal& theKnots, const TColStd_Array1OfInteger& theMults,
                                     const Standard_Integer theDegree, const Standard_Boolean thePeriodic,
                                     const Standard_Boolean theCheckRational)
    : myPeriodic(thePeriodic), myDeg(theDegree), mySmooth(GeomAbs_CN), myMaxInteriorMult(0)
{
  checkCurve(theDegree, thePoles.Length(), theKnots, theMults, thePeriodic);
  if (theWeights.Length() != thePoles.Length())
    Standard_ConstructionError::Raise("Geom_BSplineCurve: weights and poles differ in number");
  for (Standard_Integer i = theWeights.Lower(); i <= theWeights.Upper(); ++i)
    if (theWeights(i) <= THE_TINY)
      Standard_ConstructionError::Raise("Geom_BSplineCurve: weight not positive");
  Handle(TColStd_HArray1OfReal) aWeights;
  if (!theCheckRational || !allEqual(theWeights))
    aWeights = copyFrom1<TColStd_HArray1OfReal>(theWeights);
  setData(copyFrom1<TColgp_HArray1OfPnt>(thePoles), aWeights, copyFrom1<TColStd_HArray1OfReal>(theKnots),
          copyFrom1<TColStd_HArray1OfInteger>(theMults));
}

void Geom_BSplineCurve::setData(const Handle(TColgp_HArray1OfPnt)& thePoles,
                                const Handle(TColStd_HArray1OfReal)& theWeights,
                                const Handle(TColStd_HArray1OfReal)& theKnots,
                                const Handle(TColStd_HArray1OfInteger)& theMults)
{
  myPoles   = thePoles;
  myWeights = theWeights;
  myKnots   = theKnots;
  myMults   = theMults;
  updateKnots();
}

void Geom_BSplineCurve::updateKnots()
{
  const TColStd_Array1OfReal&    aKnots = myKnots->Array1();
  const TColStd_Array1OfInteger& aMults = myMults->Array1();
  const Standard_Integer         aLen   = BSplCLib::KnotSequenceLength(aMults, myDeg, myPeriodic);
  if (myFlatKnots.IsNull() || myFlatKnots->Length() != aLen)
    myFlatKnots = new TColStd_HArray1OfReal(1, aLen);
  BSplCLib::KnotSequence(aKnots, aMults, myDeg, myPeriodic, myFlatKnots->ChangeArray1());

  // Every knot of a periodic curve, its seam included, joins two spans.
  if (myPeriodic)
    myMaxInteriorMult = BSplCLib::MaxKnotMult(aMults, 1, aMults.Upper());
  else
  {
    const Standard_Integer aFirst = FirstUKnotIndex(), aLast = LastUKnotIndex();
    myMaxInteriorMult = aLast - aFirst > 1 ? BSplCLib::MaxKnotMult(aMults, aFirst + 1, aLast - 1) : 0;
  }
  if (myMaxInteriorMult == 0)
    mySmooth = GeomAbs_CN;
  else
  {
    const Standard_Integer aGap = myDeg - myMaxInteriorMult;
    mySmooth = aGap <= 0 ? GeomAbs_C0 : aGap == 1 ? GeomAbs_C1 : aGap == 2 ? GeomAbs_C2 : GeomAbs_C3;
  }
}

// ---- editing ----------------------------------------------------------------

void Geom_BSplineCurve::IncreaseDegree(const Standard_Integer theDegree)
{
  if (theDegree == myDeg)
    return;
  if (theDegree < myDeg || theDegree > MaxDegree())
    Standard_ConstructionError::Raise("Geom_BSplineCurve::IncreaseDegree");

  const TColStd_Array1OfInteger& aMults = myMults->Array1();
  const Standard_Integer aStep = theDegree - myDeg;
  const Standard_Integer aNbKnots = BSplCLib::IncreaseDegreeCountKnots(myDeg, theDegree, myPeriodic, aMults);
  Standard_Integer       aNbPoles = 0;
  if (myPeriodic)
    aNbPoles = NbPoles() + aStep * (NbKnots() - 1);
  else
  {
    // Clamped on the definition range: ends theDegree + 1, interior
    // multiplicities raised by the step.
    const Standard_Integer aFirst = FirstUKnotIndex(), aLast = LastUKnotIndex();
    aNbPoles                      = theDegree + 1;
    for (Standard_Integer i = aFirst + 1; i < aLast; ++i)
      aNbPoles += aMults(i) + aStep;
  }

  Handle(TColgp_HArray1OfPnt)      aPoles = new TColgp_HArray1OfPnt(1, aNbPoles);
  Handle(TColStd_HArray1OfReal)    aWeights;
  Handle(TColStd_HArray1OfReal)    aKnots = new TColStd_HArray1OfReal(1, aNbKnots);
  Handle(TColStd_HArray1OfInteger) aNewMults = new TColStd_HArray1OfInteger(1, aNbKnots);
  if (IsRational())
    aWeights = new TColStd_HArray1OfReal(1, aNbPoles);
  BSplCLib::IncreaseDegree(myDeg, theDegree, myPeriodic, myPoles->Array1(), Weights(), myKnots->Array1(), aMults,
                           aPoles->ChangeArray1(), aWeights.IsNull() ? nullptr : &aWeights->ChangeArray1(),
                           aKnots->ChangeArray1(), aNewMults->ChangeArray1());
  myDeg = theDegree;
  setData(aPoles, aWeights, aKnots, aNewMults);
}

void Geom_BSplineCurve::IncreaseMultiplicity(const Standard_Integer theIndex, const Standard_Integer theM)
{
  IncreaseMultiplicity(theIndex, theIndex, theM);
}

void Geom_BSplineCurve::IncreaseMultiplicity(const Standard_Integer theI1, const Standard_Integer theI2,
                                             const Standard_Integer theM)
{
  if (theI1 > theI2)
    Standard_RangeError::Raise("Geom_BSplineCurve::IncreaseMultiplicity");
  TColStd_Array1OfReal    aK(1, theI2 - theI1 + 1);
  TColStd_Array1OfInteger aM(1, theI2 - theI1 + 1);
  for (Standard_Integer i = theI1; i <= theI2; ++i)
  {
    aK(i - theI1 + 1) = Knot(i);
    aM(i - theI1 + 1) = theM;
  }
  InsertKnots(aK, aM, Epsilon(1.0), Standard_False);
}

void Geom_BSplineCurve::IncrementMultiplicity(const Standard_Integer theI1, const Standard_Integer theI2,
                                              const Standard_Integer theStep)
{
  if (theI1 > theI2)
    Standard_RangeError::Raise("Geom_BSplineCurve::IncrementMultiplicity");
  TColStd_Array1OfReal    aK(1, theI2 - theI1 + 1);
  TColStd_Array1OfInteger aM(1, theI2 - theI1 + 1);
  for (Standard_Integer i = theI1; i <= theI2; ++i)
  {
    aK(i - theI1 + 1) = Knot(i);
    aM(i - theI1 + 1) = theStep;
  }
  InsertKnots(aK, aM, Epsilon(1.0), Standard_True);
}

void Geom_BSplineCurve::InsertKnot(const Standard_Real U, const Standard_Integer theM,
                                   const Standard_Real theParametricTolerance, const Standard_Boolean theAdd)
{
  TColStd_Array1OfReal    aK(1, 1);
  TColStd_Array1OfInteger aM(1, 1);
  aK(1) = U;
  aM(1) = theM;
  InsertKnots(aK, aM, theParametricTolerance, theAdd);
}

void Geom_BSplineCurve::InsertKnots(const TColStd_Array1OfReal& theKnots, const TColStd_Array1OfInteger& theMults,
                                    const Standard_Real theParametricTolerance, const Standard_Boolean theAdd)
{
  Standard_Integer aNbPoles = 0, aNbKnots = 0;
  if (!BSplCLib::PrepareInsertKnots(myDeg, myPeriodic, myKnots->Array1(), myMults->Array1(), theKnots, &theMults,
                                    aNbPoles, aNbKnots, theParametricTolerance, theAdd))
    Standard_ConstructionError::Raise("Geom_BSplineCurve::InsertKnots");
  if (aNbPoles == NbPoles())
    return;

  Handle(TColgp_HArray1OfPnt)      aPoles = new TColgp_HArray1OfPnt(1, aNbPoles);
  Handle(TColStd_HArray1OfReal)    aWeights;
  Handle(TColStd_HArray1OfReal)    aKnots = new TColStd_HArray1OfReal(1, aNbKnots);
  Handle(TColStd_HArray1OfInteger) aMults = new TColStd_HArray1OfInteger(1, aNbKnots);
  if (IsRational())
    aWeights = new TColStd_HArray1OfReal(1, aNbPoles);
  BSplCLib::InsertKnots(myDeg, myPeriodic, myPoles->Array1(), Weights(), myKnots->Array1(), myMults->Array1(),
                        theKnots, &theMults, aPoles->ChangeArray1(),
                        aWeights.IsNull() ? nullptr : &aWeights->ChangeArray1(), aKnots->ChangeArray1(),
                        aMults->ChangeArray1(), theParametricTolerance, theAdd);
  setData(aPoles, aWeights, aKnots, aMults);
}

Standard_Boolean Geom_BSplineCurve::RemoveKnot(const Standard_Integer theIndex, const Standard_Integer theM,
                                               const Standard_Real theTolerance)
{
  if (theM < 0)
    return Standard_True;
  const Standard_Integer aFirst = FirstUKnotIndex(), aLast = LastUKnotIndex();
  if (myPeriodic ? (theIndex < aFirst || theIndex > aLast) : (theIndex <= aFirst || theIndex >= aLast))
    Standard_OutOfRange::Raise("Geom_BSplineCurve::RemoveKnot");
  const Standard_Integer aStep = Multiplicity(theIndex) - theM;
  if (aStep <= 0)
    return Standard_True;
  // The seam of a periodic curve can be lowered but not removed.
  if (myPeriodic && theM == 0 && (theIndex == 1 || theIndex == NbKnots()))
    return Standard_False;

  const Standard_Integer           aNbPoles = NbPoles() - aStep;
  const Standard_Integer           aNbKnots = theM == 0 ? NbKnots() - 1 : NbKnots();
  Handle(TColgp_HArray1OfPnt)      aPoles   = new TColgp_HArray1OfPnt(1, aNbPoles);
  Handle(TColStd_HArray1OfReal)    aWeights;
  Handle(TColStd_HArray1OfReal)    aKnots = new TColStd_HArray1OfReal(1, aNbKnots);
  Handle(TColStd_HArray1OfInteger) aMults = new TColStd_HArray1OfInteger(1, aNbKnots);
  if (IsRational())
    aWeights = new TColStd_HArray1OfReal(1, aNbPoles);
  if (!BSplCLib::RemoveKnot(theIndex, theM, myDeg, myPeriodic, myPoles->Array1(), Weights(), myKnots->Array1(),
                            myMults->Array1(), aPoles->ChangeArray1(),
                            aWeights.IsNull() ? nullptr : &aWeights->ChangeArray1(), aKnots->ChangeArray1(),
                            aMults->ChangeArray1(), theTolerance))
    return Standard_False;
  setData(aPoles, aWeights, aKnots, aMults);
  return Standard_True;
}

void Geom_BSplineCurve::Segment(const Standard_Real U1, const Standard_Real U2)
{
  if (!(U1 < U2))
    Standard_DomainError::Raise("Geom_BSplineCurve::Segment");
  Standard_Real aU1 = U1, aU2 = U2;
  Standard_Real aPeriod = 0.0;
  if (myPeriodic)
  {
    aPeriod = LastParameter() - FirstParameter();
    if (aU2 - aU1 > aPeriod + Precision::PConfusion())
      Standard_DomainError::Raise("Geom_BSplineCurve::Segment");
    aU2 = aU1 + std::min(aU2 - aU1, aPeriod);
  }
  else
  {
    const Standard_Real aFirst = FirstParameter(), aLast = LastParameter();
    const Standard_Real aTol   = Precision::PConfusion();
    if (aU1 < aFirst - aTol || aU2 > aLast + aTol)
      Standard_DomainError::Raise("Geom_BSplineCurve::Segment");
    aU1 = std::max(aU1, aFirst);
    aU2 = std::min(aU2, aLast);
    if (!(aU1 < aU2))
      Standard_DomainError::Raise("Geom_BSplineCurve::Segment");
  }

  Standard_Integer aNbKnots = 0, aNbPoles = 0;
  BSplCLib::PrepareTrimming(myDeg, myPeriodic, myKnots->Array1(), myMults->Array1(), aU1, aU2, aNbKnots, aNbPoles);
  Handle(TColgp_HArray1OfPnt)      aPoles = new TColgp_HArray1OfPnt(1, aNbPoles);
  Handle(TColStd_HArray1OfReal)    aWeights;
  Handle(TColStd_HArray1OfReal)    aKnots = new TColStd_HArray1OfReal(1, aNbKnots);
  Handle(TColStd_HArray1OfInteger) aMults = new TColStd_HArray1OfInteger(1, aNbKnots);
  if (IsRational())
    aWeights = new TColStd_HArray1OfReal(1, aNbPoles);
  BSplCLib::Trimming(myDeg, myPeriodic, myKnots->Array1(), myMults->Array1(), myPoles->Array1(), Weights(), aU1,
                     aU2, aKnots->ChangeArray1(), aMults->ChangeArray1(), aPoles->ChangeArray1(),
                     aWeights.IsNull() ? nullptr : &aWeights->ChangeArray1());
  if (myPeriodic)
  {
    // The trimming works in the first period: the knots go back by whole
    // periods to the parameters asked.
    const Standard_Real aShift = std::round((aU1 - aKnots->Value(1)) / aPeriod) * aPeriod;
    if (aShift != 0.0)
      for (Standard_Integer i = 1; i <= aNbKnots; ++i)
        aKnots->ChangeValue(i) += aShift;
  }
  myPeriodic = Standard_False;
  setData(aPoles, aWeights, aKnots, aMults);
}

void Geom_BSplineCurve::SetKnot(const Standard_Integer theIndex, const Standard_Real theK)
{
  if (theIndex < 1 || theIndex > NbKnots())
    Standard_OutOfRange::Raise("Geom_BSplineCurve::SetKnot");
  const Standard_Real aDK = Epsilon(std::fabs(theK));
  const Standard_Integer aNb = NbKnots();
  if ((theIndex > 1 && theK <= Knot(theIndex - 1) + aDK) || (theIndex < aNb && theK >= Knot(theIndex + 1) - aDK))
    Standard_ConstructionError::Raise("Geom_BSplineCurve::SetKnot");
  if (theK == Knot(theIndex))
    return;
  myKnots->SetValue(theIndex, theK);
  updateKnots();
}

void Geom_BSplineCurve::SetKnot(const Standard_Integer theIndex, const Standard_Real theK,
                                const Standard_Integer theM)
{
  IncreaseMultiplicity(theIndex, theM);
  SetKnot(theIndex, theK);
}

void Geom_BSplineCurve::SetKnots(const TColStd_Array1OfReal& theK)
{
  checkCurve(myDeg, NbPoles(), theK, myMults->Array1(), myPeriodic);
  Standard_Integer k = 1;
  for (Standard_Integer i = theK.Lower(); i <= theK.Upper(); ++i)
    myKnots->SetValue(k++, theK(i));
  updateKnots();
}

void Geom_BSplineCurve::SetPeriodic()
{
  const Standard_Integer aFirst = FirstUKnotIndex(), aLast = LastUKnotIndex();
  const Standard_Integer aNbKnots = aLast - aFirst + 1;
  Handle(TColStd_HArray1OfReal)    aKnots = new TColStd_HArray1OfReal(1, aNbKnots);
  Handle(TColStd_HArray1OfInteger) aMults = new TColStd_HArray1OfInteger(1, aNbKnots);
  for (Standard_Integer i = aFirst; i <= aLast; ++i)
  {
    aKnots->SetValue(i - aFirst + 1, Knot(i));
    aMults->SetValue(i - aFirst + 1, Multiplicity(i));
  }
  const Standard_Integer anEnd = std::max(aMults->Value(1), aMults->Value(aNbKnots));
  aMults->SetValue(1, anEnd);
  aMults->SetValue(aNbKnots, anEnd);
  const Standard_Integer aNbPoles = BSplCLib::NbPoles(myDeg, Standard_True, aMults->Array1());
  if (aNbPoles < 2 || aNbPoles > NbPoles())
    Standard_ConstructionError::Raise("Geom_BSplineCurve::SetPeriodic");

  Handle(TColgp_HArray1OfPnt)   aPoles = new TColgp_HArray1OfPnt(1, aNbPoles);
  Handle(TColStd_HArray1OfReal) aWeights;
  if (IsRational())
    aWeights = new TColStd_HArray1OfReal(1, aNbPoles);
  for (Standard_Integer i = 1; i <= aNbPoles; ++i)
  {
    aPoles->SetValue(i, Pole(i));
    if (!aWeights.IsNull())
      aWeights->SetValue(i, myWeights->Value(i));
  }
  myPeriodic = Standard_True;
  setData(aPoles, aWeights, aKnots, aMults);
}

void Geom_BSplineCurve::SetNotPeriodic()
{
  if (!myPeriodic)
    return;
  Standard_Integer aNbKnots = 0, aNbPoles = 0;
  BSplCLib::PrepareUnperiodize(myDeg, myMults->Array1(), aNbKnots, aNbPoles);
  Handle(TColgp_HArray1OfPnt)      aPoles = new TColgp_HArray1OfPnt(1, aNbPoles);
  Handle(TColStd_HArray1OfReal)    aWeights;
  Handle(TColStd_HArray1OfReal)    aKnots = new TColStd_HArray1OfReal(1, aNbKnots);
  Handle(TColStd_HArray1OfInteger) aMults = new TColStd_HArray1OfInteger(1, aNbKnots);
  if (IsRational())
    aWeights = new TColStd_HArray1OfReal(1, aNbPoles);
  BSplCLib::Unperiodize(myDeg, myMults->Array1(), myKnots->Array1(), myPoles->Array1(), Weights(),
                        aMults->ChangeArray1(), aKnots->ChangeArray1(), aPoles->ChangeArray1(),
                        aWeights.IsNull() ? nullptr : &aWeights->ChangeArray1());
  myPeriodic = Standard_False;
  setData(aPoles, aWeights, aKnots, aMults);
}

void Geom_BSplineCurve::SetOrigin(const Standard_Integer theIndex)
{
  if (!myPeriodic)
    Standard_NoSuchObject::Raise("Geom_BSplineCurve::SetOrigin");
  const Standard_Integer aNbKnots = NbKnots();
  if (theIndex < 1 || theIndex > aNbKnots)
    Standard_DomainError::Raise("Geom_BSplineCurve::SetOrigin");
  if (theIndex == 1 || theIndex == aNbKnots)
    return;

  const Standard_Real              aPeriod = Knot(aNbKnots) - Knot(1);
  Handle(TColStd_HArray1OfReal)    aKnots  = new TColStd_HArray1OfReal(1, aNbKnots);
  Handle(TColStd_HArray1OfInteger) aMults  = new TColStd_HArray1OfInteger(1, aNbKnots);
  Standard_Integer                 k       = 1;
  for (Standard_Integer i = theIndex; i <= aNbKnots; ++i, ++k)
  {
    aKnots->SetValue(k, Knot(i));
    aMults->SetValue(k, Multiplicity(i));
  }
  for (Standard_Integer i = 2; i <= theIndex; ++i, ++k)
  {
    aKnots->SetValue(k, Knot(i) + aPeriod);
    aMults->SetValue(k, Multiplicity(i));
  }

  // The span that starts at knot theIndex begins with the pole after the
  // multiplicities of knots 2 .. theIndex.
  const Standard_Integer aNbPoles = NbPoles();
  Standard_Integer       aStart   = 0;
  for (Standard_Integer i = 2; i <= theIndex; ++i)
    aStart += Multiplicity(i);
  Handle(TColgp_HArray1OfPnt)   aPoles = new TColgp_HArray1OfPnt(1, aNbPoles);
  Handle(TColStd_HArray1OfReal) aWeights;
  if (IsRational())
    aWeights = new TColStd_HArray1OfReal(1, aNbPoles);
  for (Standard_Integer i = 1; i <= aNbPoles; ++i)
  {
    const Standard_Integer anOld = (aStart + i - 1) % aNbPoles + 1;
    aPoles->SetValue(i, Pole(anOld));
    if (!aWeights.IsNull())
      aWeights->SetValue(i, myWeights->Value(anOld));
  }
  setData(aPoles, aWeights, aKnots, aMults);
}

void Geom_BSplineCurve::SetPole(const Standard_Integer theIndex, const gp_Pnt& theP)
{
  if (theIndex < 1 || theIndex > NbPoles())
    Standard_OutOfRange::Raise("Geom_BSplineCurve::SetPole");
  myPoles->SetValue(theIndex, theP);
}

void Geom_BSplineCurve::SetPole(const Standard_Integer theIndex, const gp_Pnt& theP, const Standard_Real theW)
{
  if (theIndex < 1 || theIndex > NbPoles())
    Standard_OutOfRange::Raise("Geom_BSplineCurve::SetPole");
  if (theW <= THE_TINY)
    Standard_ConstructionError::Raise("Geom_BSplineCurve::SetPole");
  myPoles->SetValue(theIndex, theP);
  SetWeight(theIndex, theW);
}

void Geom_BSplineCurve::SetWeight(const Standard_Integer theIndex, const Standard_Real theW)
{
  if (theIndex < 1 || theIndex > NbPoles())
    Standard_OutOfRange::Raise("Geom_BSplineCurve::SetWeight");
  if (theW <= THE_TINY)
    Standard_ConstructionError::Raise("Geom_BSplineCurve::SetWeight");
  if (myWeights.IsNull())
  {
    if (std::fabs(theW - 1.0) <= THE_TINY)
      return;
    myWeights = new TColStd_HArray1OfReal(1, NbPoles(), 1.0);
  }
  myWeights->SetValue(theIndex, theW);
  if (allEqual(myWeights->Array1()))
    myWeights.Nullify();
}

// ---- queries ----------------------------------------------------------------

const gp_Pnt& Geom_BSplineCurve::Pole(const Standard_Integer theIndex) const
{
  if (theIndex < 1 || theIndex > NbPoles())
    Standard_OutOfRange::Raise("Geom_BSplineCurve::Pole");
  return myPoles->Value(theIndex);
}

void Geom_BSplineCurve::Poles(TColgp_Array1OfPnt& theP) const
{
  if (theP.Length() != NbPoles())
    Standard_DimensionError::Raise("Geom_BSplineCurve::Poles");
  Standard_Integer k = 1;
  for (Standard_Integer i = theP.Lower(); i <= theP.Upper(); ++i)
    theP(i) = myPoles->Value(k++);
}

Standard_Real Geom_BSplineCurve::Weight(const Standard_Integer theIndex) const
{
  if (theIndex < 1 || theIndex > NbPoles())
    Standard_OutOfRange::Raise("Geom_BSplineCurve::Weight");
  return myWeights.IsNull() ? 1.0 : myWeights->Value(theIndex);
}

void Geom_BSplineCurve::Weights(TColStd_Array1OfReal& theW) const
{
  if (theW.Length() != NbPoles())
    Standard_DimensionError::Raise("Geom_BSplineCurve::Weights");
  Standard_Integer k = 1;
  for (Standard_Integer i = theW.Lower(); i <= theW.Upper(); ++i, ++k)
    theW(i) = myWeights.IsNull() ? 1.0 : myWeights->Value(k);
}

Standard_Real Geom_BSplineCurve::Knot(const Standard_Integer theIndex) const
{
  if (theIndex < 1 || theIndex > NbKnots())
    Standard_OutOfRange::Raise("Geom_BSplineCurve::Knot");
  return myKnots->Value(theIndex);
}

void Geom_BSplineCurve::Knots(TColStd_Array1OfReal& theK) const
{
  if (theK.Length() != NbKnots())
    Standard_DimensionError::Raise("Geom_BSplineCurve::Knots");
  Standard_Integer k = 1;
  for (Standard_Integer i = theK.Lower(); i <= theK.Upper(); ++i)
    theK(i) = myKnots->Value(k++);
}

Standard_Integer Geom_BSplineCurve::Multiplicity(const Standard_Integer theIndex) const
{
  if (theIndex < 1 || theIndex > NbKnots())
    Standard_OutOfRange::Raise("Geom_BSplineCurve::Multiplicity");
  return myMults->Value(theIndex);
}

void Geom_BSplineCurve::Multiplicities(TColStd_Array1OfInteger& theM) const
{
  if (theM.Length() != NbKnots())
    Standard_DimensionError::Raise("Geom_BSplineCurve::Multiplicities");
  Standard_Integer k = 1;
  for (Standard_Integer i = theM.Lower(); i <= theM.Upper(); ++i)
    theM(i) = myMults->Value(k++);
}

void Geom_BSplineCurve::KnotSequence(TColStd_Array1OfReal& theK) const
{
  if (theK.Length() != myFlatKnots->Length())
    Standard_DimensionError::Raise("Geom_BSplineCurve::KnotSequence");
  Standard_Integer k = 1;
  for (Standard_Integer i = theK.Lower(); i <= theK.Upper(); ++i)
    theK(i) = myFlatKnots->Value(k++);
}

Standard_Integer Geom_BSplineCurve::FirstUKnotIndex() const
{
  return myPeriodic ? 1 : BSplCLib::FirstUKnotIndex(myDeg, myMults->Array1());
}

Standard_Integer Geom_BSplineCurve::LastUKnotIndex() const
{
  return myPeriodic ? NbKnots() : BSplCLib::LastUKnotIndex(myDeg, myMults->Array1());
}

void Geom_BSplineCurve::LocateU(const Standard_Real U, const Standard_Real theParametricTolerance,
                                Standard_Integer& theI1, Standard_Integer& theI2,
                                const Standard_Boolean theWithKnotRepetition) const
{
  const TColStd_Array1OfReal& anArr = theWithKnotRepetition ? myFlatKnots->Array1() : myKnots->Array1();
  const Standard_Real         aTol  = std::fabs(theParametricTolerance);
  const Standard_Integer      aLen  = anArr.Length();
  Standard_Real               aNewU = U;
  PeriodicNormalization(aNewU);
  const Standard_Real aK1 = anArr(1), aKL = anArr(aLen);
  if (std::fabs(U - aK1) <= aTol)
    theI1 = theI2 = 1;
  else if (std::fabs(U - aKL) <= aTol)
    theI1 = theI2 = aLen;
  else if (aNewU < aK1 - aTol)
  {
    theI1 = 0;
    theI2 = 1;
  }
  else if (aNewU > aKL + aTol)
  {
    theI1 = aLen;
    theI2 = aLen + 1;
  }
  else
  {
    theI1 = 1;
    BSplCLib::Hunt(anArr, aNewU, theI1);
    theI1 = std::max(1, std::min(theI1, aLen));
    while (theI1 < aLen && std::fabs(anArr(theI1 + 1) - aNewU) <= aTol)
      ++theI1;
    theI2 = std::fabs(anArr(theI1) - aNewU) <= aTol ? theI1 : theI1 + 1;
  }
}

void Geom_BSplineCurve::PeriodicNormalization(Standard_Real& U) const
{
  if (!myPeriodic)
    return;
  const Standard_Real aFirst = FirstParameter(), aLast = LastParameter();
  const Standard_Real aPeriod = aLast - aFirst;
  if (U > aLast || U < aFirst)
    U -= std::floor((U - aFirst) / aPeriod) * aPeriod;
  if (U >= aLast)
    U -= aPeriod;
  if (U < aFirst)
    U = aFirst;
}

void Geom_BSplineCurve::Resolution(const Standard_Real theTolerance3D, Standard_Real& theUTolerance) const
{
  BSplCLib::Resolution(myPoles->Array1(), Weights(), NbPoles(), myFlatKnots->Array1(), myDeg, theTolerance3D,
                       theUTolerance);
}

// ---- Geom_Curve -------------------------------------------------------------

void Geom_BSplineCurve::Reverse()
{
  const Standard_Integer aLast = myPeriodic ? NbPoles() + myDeg + 1 - Multiplicity(1) : NbPoles();
  BSplCLib::Reverse(myKnots->ChangeArray1());
  BSplCLib::Reverse(myMults->ChangeArray1());
  BSplCLib::Reverse(myPoles->ChangeArray1(), aLast);
  if (!myWeights.IsNull())
    BSplCLib::Reverse(myWeights->ChangeArray1(), aLast);
  updateKnots();
}

Standard_Real Geom_BSplineCurve::ReversedParameter(const Standard_Real U) const
{
  return FirstParameter() + LastParameter() - U;
}

Standard_Real Geom_BSplineCurve::FirstParameter() const
{
  return myFlatKnots->Value(myDeg + 1);
}

Standard_Real Geom_BSplineCurve::LastParameter() const
{
  return myFlatKnots->Value(myFlatKnots->Length() - myDeg);
}

Standard_Boolean Geom_BSplineCurve::IsClosed() const
{
  return myPeriodic || StartPoint().Distance(EndPoint()) <= Precision::Confusion();
}

Standard_Boolean Geom_BSplineCurve::IsPeriodic() const
{
  return myPeriodic;
}

GeomAbs_Shape Geom_BSplineCurve::Continuity() const
{
  return mySmooth;
}

Standard_Boolean Geom_BSplineCurve::IsCN(const Standard_Integer N) const
{
  if (N < 0)
    Standard_RangeError::Raise("Geom_BSplineCurve::IsCN");
  return mySmooth == GeomAbs_CN || N <= myDeg - myMaxInteriorMult;
}

void Geom_BSplineCurve::D0(const Standard_Real U, gp_Pnt& theP) const
{
  BSplCLib::D0(U, 0, myDeg, myPeriodic, myPoles->Array1(), Weights(), myFlatKnots->Array1(), BSplCLib::NoMults(),
               theP);
}

void Geom_BSplineCurve::D1(const Standard_Real U, gp_Pnt& theP, gp_Vec& theV1) const
{
  BSplCLib::D1(U, 0, myDeg, myPeriodic, myPoles->Array1(), Weights(), myFlatKnots->Array1(), BSplCLib::NoMults(),
               theP, theV1);
}

void Geom_BSplineCurve::D2(const Standard_Real U, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2) const
{
  BSplCLib::D2(U, 0, myDeg, myPeriodic, myPoles->Array1(), Weights(), myFlatKnots->Array1(), BSplCLib::NoMults(),
               theP, theV1, theV2);
}

void Geom_BSplineCurve::D3(const Standard_Real U, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2, gp_Vec& theV3) const
{
  BSplCLib::D3(U, 0, myDeg, myPeriodic, myPoles->Array1(), Weights(), myFlatKnots->Array1(), BSplCLib::NoMults(),
               theP, theV1, theV2, theV3);
}

gp_Vec Geom_BSplineCurve::DN(const Standard_Real U, const Standard_Integer N) const
{
  if (N < 1)
    Standard_RangeError::Raise("Geom_BSplineCurve::DN");
  gp_Vec aV;
  BSplCLib::DN(U, N, 0, myDeg, myPeriodic, myPoles->Array1(), Weights(), myFlatKnots->Array1(),
               BSplCLib::NoMults(), aV);
  return aV;
}

gp_Pnt Geom_BSplineCurve::StartPoint() const
{
  if (Multiplicity(1) == myDeg + 1)
    return myPoles->Value(1);
  return Value(FirstParameter());
}

gp_Pnt Geom_BSplineCurve::EndPoint() const
{
  if (myPeriodic)
    return StartPoint();
  if (Multiplicity(NbKnots()) == myDeg + 1)
    return myPoles->Value(NbPoles());
  return Value(LastParameter());
}

void Geom_BSplineCurve::Transform(const gp_Trsf& theT)
{
  TColgp_Array1OfPnt& aPoles = myPoles->ChangeArray1();
  for (gp_Pnt& aP : aPoles)
    aP.Transform(theT);
}

Handle(Geom_Geometry) Geom_BSplineCurve::Copy() const
{
  if (IsRational())
    return new Geom_BSplineCurve(myPoles->Array1(), myWeights->Array1(), myKnots->Array1(), myMults->Array1(),
                                 myDeg, myPeriodic, Standard_False);
  return new Geom_BSplineCurve(myPoles->Array1(), myKnots->Array1(), myMults->Array1(), myDeg, myPeriodic);
}
