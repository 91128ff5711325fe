#include <Geom2d_BSplineCurve.hxx>

#include <BSplCLib.hxx>
#include <ElCLib.hxx>
#include <Precision.hxx>
#include <Standard_ConstructionError.hxx>
#include <Standard_DimensionError.hxx>
#include <Standard_DomainError.hxx>
#include <Standard_OutOfRange.hxx>
#include <Standard_RangeError.hxx>
#include <gp.hxx>

#include <algorithm>
#include <cmath>

IMPLEMENT_STANDARD_RTTI(Geom2d_BSplineCurve, Geom2d_BoundedCurve)

namespace
{
void checkWeight(const Standard_Real theW)
{
  if (!(theW > gp::Resolution()))
    Standard_ConstructionError::Raise("Geom2d_BSplineCurve: weight");
}

void checkIncreasing(const TColStd_Array1OfReal& theK)
{
  for (Standard_Integer i = theK.Lower(); i < theK.Upper(); ++i)
    if (!(theK(i + 1) - theK(i) > Epsilon(std::abs(theK(i)))))
      Standard_ConstructionError::Raise("Geom2d_BSplineCurve: knots not increasing");
}

// Interior multiplicities (every one for a periodic curve) at most the
// degree, end ones at most degree + 1, periodic ends equal.
Standard_Boolean checkMults(const TColStd_Array1OfInteger& theM, const Standard_Integer theDeg,
                            const Standard_Boolean thePeriodic)
{
  const Standard_Integer aL = theM.Lower(), aU = theM.Upper();
  for (Standard_Integer i = aL; i <= aU; ++i)
  {
    const Standard_Boolean isEnd = (i == aL || i == aU);
    const Standard_Integer aMax  = (isEnd && !thePeriodic) ? theDeg + 1 : theDeg;
    if (theM(i) < 1 || theM(i) > aMax)
      return Standard_False;
  }
  return !thePeriodic || theM(aL) == theM(aU);
}

template <class Array, class HArray>
Standard_Handle<HArray> renumbered(const Array& theA)
{
  Standard_Handle<HArray> aH = new HArray(1, theA.Length());
  for (Standard_Integer i = 1; i <= theA.Length(); ++i)
    aH->SetValue(i, theA(theA.Lower() + i - 1));
  return aH;
}

TColStd_Array1OfReal* changeArray(const Handle(TColStd_HArray1OfReal)& theH)
{
  return theH.IsNull() ? nullptr : &theH->ChangeArray1();
}
} // namespace

Geom2d_BSplineCurve::Geom2d_BSplineCurve(const TColgp_Array1OfPnt2d& thePoles, const TColStd_Array1OfReal& theKnots,
                                         const TColStd_Array1OfInteger& theMults, const Standard_Integer theDegree,
                                         const Standard_Boolean thePeriodic)
    : Geom2d_BSplineCurve()
{
  init(thePoles, nullptr, theKnots, theMults, theDegree, thePeriodic);
}

Geom2d_BSplineCurve::Geom2d_BSplineCurve(const TColgp_Array1OfPnt2d& thePoles, const TColStd_Array1OfReal& theWeights,
                                         const TColStd_Array1OfReal&    theKnots,
                                         const TColStd_Array1OfInteger& theMults, const Standard_Integer theDegree,
                                         const Standard_Boolean thePeriodic, const Standard_Boolean theCheckRational)
    : Geom2d_BSplineCurve()
{
  init(thePoles, &theWeights, theKnots, theMults, theDegree, thePeriodic);
  if (theCheckRational)
    checkRational();
}

void Geom2d_BSplineCurve::init(const TColgp_Array1OfPnt2d& thePoles, const TColStd_Array1OfReal* theWeights,
                               const TColStd_Array1OfReal& theKnots, const TColStd_Array1OfInteger& theMults,
                               const Standard_Integer theDegree, const Standard_Boolean thePeriodic)
{
  if (theDegree < 1 || theDegree > MaxDegree())
    Standard_ConstructionError::Raise("Geom2d_BSplineCurve: degree");
  if (theKnots.Length() < 2 || theKnots.Length() != theMults.Length())
    Standard_ConstructionError::Raise("Geom2d_BSplineCurve: knots and multiplicities");
  checkIncreasing(theKnots);
  if (!checkMults(theMults, theDegree, thePeriodic))
    Standard_ConstructionError::Raise("Geom2d_BSplineCurve: multiplicities");
  const Standard_Integer aNb = BSplCLib::NbPoles(theDegree, thePeriodic, theMults);
  if (aNb < 2 || aNb != thePoles.Length())
    Standard_ConstructionError::Raise("Geom2d_BSplineCurve: number of poles");
  Handle(TColStd_HArray1OfReal) aWeights;
  if (theWeights != nullptr)
  {
    if (theWeights->Length() != aNb)
      Standard_ConstructionError::Raise("Geom2d_BSplineCurve: number of weights");
    for (Standard_Integer i = theWeights->Lower(); i <= theWeights->Upper(); ++i)
      checkWeight((*theWeights)(i));
    aWeights = renumbered<TColStd_Array1OfReal, TColStd_HArray1OfReal>(*theWeights);
  }
  setData(renumbered<TColgp_Array1OfPnt2d, TColgp_HArray1OfPnt2d>(thePoles), aWeights,
          renumbered<TColStd_Array1OfReal, TColStd_HArray1OfReal>(theKnots),
          renumbered<TColStd_Array1OfInteger, TColStd_HArray1OfInteger>(theMults), theDegree, thePeriodic);
}

void Geom2d_BSplineCurve::setData(const Handle(TColgp_HArray1OfPnt2d)&    thePoles,
                                  const Handle(TColStd_HArray1OfReal)&    theWeights,
                                  const Handle(TColStd_HArray1OfReal)&    theKnots,
                                  const Handle(TColStd_HArray1OfInteger)& theMults, const Standard_Integer theDegree,
                                  const Standard_Boolean thePeriodic)
{
  myPoles    = thePoles;
  myWeights  = theWeights;
  myKnots    = theKnots;
  myMults    = theMults;
  myDeg      = theDegree;
  myPeriodic = thePeriodic;
  updateKnots();
}

void Geom2d_BSplineCurve::updateKnots()
{
  const TColStd_Array1OfInteger& aM = myMults->Array1();
  const Standard_Integer         aLen = BSplCLib::KnotSequenceLength(aM, myDeg, myPeriodic);
  myFlatKnots                          = new TColStd_HArray1OfReal(1, aLen);
  BSplCLib::KnotSequence(myKnots->Array1(), aM, myDeg, myPeriodic, myFlatKnots->ChangeArray1());

  Standard_Integer aFrom = 1, aTo = 0;
  if (myPeriodic)
    aTo = NbKnots() - 1;
  else
  {
    aFrom = BSplCLib::FirstUKnotIndex(myDeg, aM) + 1;
    aTo   = BSplCLib::LastUKnotIndex(myDeg, aM) - 1;
  }
  mySmooth = aFrom <= aTo ? myDeg - BSplCLib::MaxKnotMult(aM, aFrom, aTo) : MaxDegree() + 1;
}

void Geom2d_BSplineCurve::checkRational()
{
  if (!myWeights.IsNull() && !BSplCLib::IsRational(myWeights->Array1(), 1, myWeights->Length()))
    myWeights.Nullify();
}

void Geom2d_BSplineCurve::clamp()
{
  if (myPeriodic)
    return;
  if (myMults->Value(1) != myDeg + 1 || myMults->Value(NbKnots()) != myDeg + 1)
    Segment(FirstParameter(), LastParameter());
}

//=================================================================== editing

void Geom2d_BSplineCurve::IncreaseDegree(const Standard_Integer theDegree)
{
  if (theDegree == myDeg)
    return;
  if (theDegree < myDeg || theDegree > MaxDegree())
    Standard_ConstructionError::Raise("Geom2d_BSplineCurve::IncreaseDegree");
  clamp();
  const Standard_Integer aNbK =
    BSplCLib::IncreaseDegreeCountKnots(myDeg, theDegree, myPeriodic, myMults->Array1());
  const Standard_Integer aNbP = NbPoles() + (theDegree - myDeg) * (NbKnots() - 1);
  Handle(TColgp_HArray1OfPnt2d)    aPoles = new TColgp_HArray1OfPnt2d(1, aNbP);
  Handle(TColStd_HArray1OfReal)    aWeights;
  Handle(TColStd_HArray1OfReal)    aKnots = new TColStd_HArray1OfReal(1, aNbK);
  Handle(TColStd_HArray1OfInteger) aMults = new TColStd_HArray1OfInteger(1, aNbK);
  if (IsRational())
    aWeights = new TColStd_HArray1OfReal(1, aNbP);
  BSplCLib::IncreaseDegree(myDeg, theDegree, myPeriodic, myPoles->Array1(), WeightsArray(), myKnots->Array1(),
                           myMults->Array1(), aPoles->ChangeArray1(), changeArray(aWeights),
                           aKnots->ChangeArray1(), aMults->ChangeArray1());
  setData(aPoles, aWeights, aKnots, aMults, theDegree, myPeriodic);
}

void Geom2d_BSplineCurve::IncreaseMultiplicity(const Standard_Integer theIndex, const Standard_Integer theM)
{
  IncreaseMultiplicity(theIndex, theIndex, theM);
}

void Geom2d_BSplineCurve::IncreaseMultiplicity(const Standard_Integer theI1, const Standard_Integer theI2,
                                               const Standard_Integer theM)
{
  if (theI1 < 1 || theI2 > NbKnots() || theI1 > theI2)
    Standard_OutOfRange::Raise("Geom2d_BSplineCurve::IncreaseMultiplicity");
  TColStd_Array1OfReal    aK(theI1, theI2);
  TColStd_Array1OfInteger aM(theI1, theI2);
  for (Standard_Integer i = theI1; i <= theI2; ++i)
  {
    aK(i) = myKnots->Value(i);
    aM(i) = theM;
  }
  InsertKnots(aK, aM, 0.0, Standard_False);
}

void Geom2d_BSplineCurve::IncrementMultiplicity(const Standard_Integer theI1, const Standard_Integer theI2,
                                                const Standard_Integer theStep)
{
  if (theI1 < 1 || theI2 > NbKnots() || theI1 > theI2)
    Standard_OutOfRange::Raise("Geom2d_BSplineCurve::IncrementMultiplicity");
  TColStd_Array1OfReal    aK(theI1, theI2);
  TColStd_Array1OfInteger aM(theI1, theI2);
  for (Standard_Integer i = theI1; i <= theI2; ++i)
  {
    aK(i) = myKnots->Value(i);
    aM(i) = theStep;
  }
  InsertKnots(aK, aM, 0.0, Standard_True);
}

void Geom2d_BSplineCurve::InsertKnot(const Standard_Real U, const Standard_Integer theM,
                                     const Standard_Real theParametricTolerance, const Standard_Boolean theAdd)
{
  const TColStd_Array1OfReal    aK(U, 1, 1);
  const TColStd_Array1OfInteger aM(theM, 1, 1);
  InsertKnots(aK, aM, theParametricTolerance, theAdd);
}

void Geom2d_BSplineCurve::InsertKnots(const TColStd_Array1OfReal& theKnots, const TColStd_Array1OfInteger& theMults,
                                      const Standard_Real theParametricTolerance, const Standard_Boolean theAdd)
{
  if (theKnots.Length() != theMults.Length())
    Standard_ConstructionError::Raise("Geom2d_BSplineCurve::InsertKnots: knots and multiplicities");
  // All knots are checked before the curve changes.
  for (Standard_Integer i = theKnots.Lower(); i <= theKnots.Upper(); ++i)
  {
    const Standard_Integer aM = theMults(theMults.Lower() + i - theKnots.Lower());
    if (aM < 0)
      Standard_ConstructionError::Raise("Geom2d_BSplineCurve::InsertKnots: negative multiplicity");
    const Standard_Real U = theKnots(i);
    if (!myPeriodic
        && (U < FirstParameter() - theParametricTolerance || U > LastParameter() + theParametricTolerance))
      Standard_ConstructionError::Raise("Geom2d_BSplineCurve::InsertKnots: knot out of the range");
  }
  // One knot after the other, so that each multiplicity is capped at the
  // degree (the curve stays continuous) after the merges of the previous
  // ones; the end knots of a clamped curve do not grow.
  for (Standard_Integer i = theKnots.Lower(); i <= theKnots.Upper(); ++i)
  {
    Standard_Real          U  = theKnots(i);
    const Standard_Integer aM = theMults(theMults.Lower() + i - theKnots.Lower());
    Standard_Integer       i1 = 0, i2 = 0;
    LocateU(U, theParametricTolerance, i1, i2);
    const Standard_Boolean isKnot = (i1 == i2);
    const Standard_Integer aCur   = isKnot ? myMults->Value(i1) : 0;
    const Standard_Boolean isEnd  = isKnot && !myPeriodic && (i1 == 1 || i1 == NbKnots());
    const Standard_Integer aCap   = isEnd ? myDeg + 1 : myDeg;
    const Standard_Integer aAdd   = theAdd ? std::min(aM, aCap - aCur) : std::min(aM, aCap) - aCur;
    if (aAdd <= 0)
      continue;
    if (isKnot)
      U = myKnots->Value(i1);
    const TColStd_Array1OfReal    aK(U, 1, 1);
    const TColStd_Array1OfInteger aMult(aAdd, 1, 1);
    Standard_Integer              aNbP = 0, aNbK = 0;
    if (!BSplCLib::PrepareInsertKnots(myDeg, myPeriodic, myKnots->Array1(), myMults->Array1(), aK, &aMult, aNbP,
                                      aNbK, 0.0, Standard_True))
      Standard_ConstructionError::Raise("Geom2d_BSplineCurve::InsertKnots");
    if (aNbP == NbPoles() && aNbK == NbKnots())
      continue;
    Handle(TColgp_HArray1OfPnt2d)    aPoles = new TColgp_HArray1OfPnt2d(1, aNbP);
    Handle(TColStd_HArray1OfReal)    aWeights;
    Handle(TColStd_HArray1OfReal)    aKnots = new TColStd_HArray1OfReal(1, aNbK);
    Handle(TColStd_HArray1OfInteger) aMults = new TColStd_HArray1OfInteger(1, aNbK);
    if (IsRational())
      aWeights = new TColStd_HArray1OfReal(1, aNbP);
    BSplCLib::InsertKnots(myDeg, myPeriodic, myPoles->Array1(), WeightsArray(), myKnots->Array1(),
                          myMults->Array1(), aK, &aMult, aPoles->ChangeArray1(), changeArray(aWeights),
                          aKnots->ChangeArray1(), aMults->ChangeArray1(), 0.0, Standard_True);
    setData(aPoles, aWeights, aKnots, aMults, myDeg, myPeriodic);
  }
}

Standard_Boolean Geom2d_BSplineCurve::RemoveKnot(const Standard_Integer theIndex, const Standard_Integer theM,
                                                 const Standard_Real theTolerance)
{
  if (theIndex < 1 || theIndex > NbKnots())
    Standard_OutOfRange::Raise("Geom2d_BSplineCurve::RemoveKnot");
  if (theM < 0)
    Standard_ConstructionError::Raise("Geom2d_BSplineCurve::RemoveKnot: negative multiplicity");
  const Standard_Integer aCur = myMults->Value(theIndex);
  if (theM >= aCur)
    return Standard_True;
  const Standard_Boolean isEnd = (theIndex == 1 || theIndex == NbKnots());
  if (!myPeriodic && (theIndex <= FirstUKnotIndex() || theIndex >= LastUKnotIndex()))
    return Standard_False;
  if (myPeriodic && isEnd && theM == 0)
    return Standard_False;
  const Standard_Integer           aNbP   = NbPoles() - (aCur - theM);
  const Standard_Integer           aNbK   = NbKnots() - (theM == 0 ? 1 : 0);
  if (aNbP < 2)
    return Standard_False;
  Handle(TColgp_HArray1OfPnt2d)    aPoles = new TColgp_HArray1OfPnt2d(1, aNbP);
  Handle(TColStd_HArray1OfReal)    aWeights;
  Handle(TColStd_HArray1OfReal)    aKnots = new TColStd_HArray1OfReal(1, aNbK);
  Handle(TColStd_HArray1OfInteger) aMults = new TColStd_HArray1OfInteger(1, aNbK);
  if (IsRational())
    aWeights = new TColStd_HArray1OfReal(1, aNbP);
  if (!BSplCLib::RemoveKnot(theIndex, theM, myDeg, myPeriodic, myPoles->Array1(), WeightsArray(),
                            myKnots->Array1(), myMults->Array1(), aPoles->ChangeArray1(), changeArray(aWeights),
                            aKnots->ChangeArray1(), aMults->ChangeArray1(), theTolerance))
    return Standard_False;
  setData(aPoles, aWeights, aKnots, aMults, myDeg, myPeriodic);
  return Standard_True;
}

void Geom2d_BSplineCurve::Segment(const Standard_Real U1, const Standard_Real U2)
{
  if (!(U1 < U2))
    Standard_DomainError::Raise("Geom2d_BSplineCurve::Segment: U1 >= U2");
  Standard_Integer aNbK = 0, aNbP = 0;
  BSplCLib::PrepareTrimming(myDeg, myPeriodic, myKnots->Array1(), myMults->Array1(), U1, U2, aNbK, aNbP);
  Handle(TColgp_HArray1OfPnt2d)    aPoles = new TColgp_HArray1OfPnt2d(1, aNbP);
  Handle(TColStd_HArray1OfReal)    aWeights;
  Handle(TColStd_HArray1OfReal)    aKnots = new TColStd_HArray1OfReal(1, aNbK);
  Handle(TColStd_HArray1OfInteger) aMults = new TColStd_HArray1OfInteger(1, aNbK);
  if (IsRational())
    aWeights = new TColStd_HArray1OfReal(1, aNbP);
  BSplCLib::Trimming(myDeg, myPeriodic, myKnots->Array1(), myMults->Array1(), myPoles->Array1(), WeightsArray(), U1,
                     U2, aKnots->ChangeArray1(), aMults->ChangeArray1(), aPoles->ChangeArray1(),
                     changeArray(aWeights));
  if (myPeriodic)
  {
    // The piece is cut in the first period: move its knots back by whole
    // periods so that the parameters keep their meaning.
    const Standard_Real aPeriod = LastParameter() - FirstParameter();
    const Standard_Real aShift  = std::round((U1 - aKnots->Value(1)) / aPeriod) * aPeriod;
    if (aShift != 0.0)
      for (Standard_Integer i = 1; i <= aNbK; ++i)
        aKnots->ChangeValue(i) += aShift;
  }
  setData(aPoles, aWeights, aKnots, aMults, myDeg, Standard_False);
}

void Geom2d_BSplineCurve::SetKnot(const Standard_Integer theIndex, const Standard_Real theK)
{
  if (theIndex < 1 || theIndex > NbKnots())
    Standard_OutOfRange::Raise("Geom2d_BSplineCurve::SetKnot");
  const Standard_Real aEps = Epsilon(std::abs(theK));
  if ((theIndex > 1 && !(theK - myKnots->Value(theIndex - 1) > aEps))
      || (theIndex < NbKnots() && !(myKnots->Value(theIndex + 1) - theK > aEps)))
    Standard_ConstructionError::Raise("Geom2d_BSplineCurve::SetKnot: knots not increasing");
  myKnots->SetValue(theIndex, theK);
  updateKnots();
}

void Geom2d_BSplineCurve::SetKnot(const Standard_Integer theIndex, const Standard_Real theK,
                                  const Standard_Integer theM)
{
  SetKnot(theIndex, theK);
  IncreaseMultiplicity(theIndex, theM);
}

void Geom2d_BSplineCurve::SetKnots(const TColStd_Array1OfReal& theK)
{
  if (theK.Length() != NbKnots())
    Standard_ConstructionError::Raise("Geom2d_BSplineCurve::SetKnots: number of knots");
  checkIncreasing(theK);
  for (Standard_Integer i = 1; i <= NbKnots(); ++i)
    myKnots->SetValue(i, theK(theK.Lower() + i - 1));
  updateKnots();
}

void Geom2d_BSplineCurve::SetPeriodic()
{
  if (myPeriodic)
    return;
  clamp();
  const Standard_Integer aNbP = NbPoles() - 1;
  if (aNbP < 2)
    Standard_ConstructionError::Raise("Geom2d_BSplineCurve::SetPeriodic: too few poles");
  Handle(TColgp_HArray1OfPnt2d) aPoles = new TColgp_HArray1OfPnt2d(1, aNbP);
  Handle(TColStd_HArray1OfReal) aWeights;
  if (IsRational())
    aWeights = new TColStd_HArray1OfReal(1, aNbP);
  for (Standard_Integer i = 1; i <= aNbP; ++i)
  {
    aPoles->SetValue(i, myPoles->Value(i));
    if (!aWeights.IsNull())
      aWeights->SetValue(i, myWeights->Value(i));
  }
  Handle(TColStd_HArray1OfInteger) aMults = new TColStd_HArray1OfInteger(myMults->Array1());
  aMults->SetValue(1, myDeg);
  aMults->SetValue(NbKnots(), myDeg);
  setData(aPoles, aWeights, myKnots, aMults, myDeg, Standard_True);
  checkRational();
}

void Geom2d_BSplineCurve::SetNotPeriodic()
{
  if (!myPeriodic)
    return;
  Standard_Integer aNbK = 0, aNbP = 0;
  BSplCLib::PrepareUnperiodize(myDeg, myMults->Array1(), aNbK, aNbP);
  Handle(TColgp_HArray1OfPnt2d)    aPoles = new TColgp_HArray1OfPnt2d(1, aNbP);
  Handle(TColStd_HArray1OfReal)    aWeights;
  Handle(TColStd_HArray1OfReal)    aKnots = new TColStd_HArray1OfReal(1, aNbK);
  Handle(TColStd_HArray1OfInteger) aMults = new TColStd_HArray1OfInteger(1, aNbK);
  if (IsRational())
    aWeights = new TColStd_HArray1OfReal(1, aNbP);
  BSplCLib::Unperiodize(myDeg, myMults->Array1(), myKnots->Array1(), myPoles->Array1(), WeightsArray(),
                        aMults->ChangeArray1(), aKnots->ChangeArray1(), aPoles->ChangeArray1(),
                        changeArray(aWeights));
  setData(aPoles, aWeights, aKnots, aMults, myDeg, Standard_False);
}

void Geom2d_BSplineCurve::SetPole(const Standard_Integer theIndex, const gp_Pnt2d& theP)
{
  if (theIndex < 1 || theIndex > NbPoles())
    Standard_OutOfRange::Raise("Geom2d_BSplineCurve::SetPole");
  myPoles->SetValue(theIndex, theP);
}

void Geom2d_BSplineCurve::SetPole(const Standard_Integer theIndex, const gp_Pnt2d& theP,
                                  const Standard_Real theWeight)
{
  if (theIndex < 1 || theIndex > NbPoles())
    Standard_OutOfRange::Raise("Geom2d_BSplineCurve::SetPole");
  checkWeight(theWeight);
  myPoles->SetValue(theIndex, theP);
  SetWeight(theIndex, theWeight);
}

void Geom2d_BSplineCurve::SetWeight(const Standard_Integer theIndex, const Standard_Real theWeight)
{
  if (theIndex < 1 || theIndex > NbPoles())
    Standard_OutOfRange::Raise("Geom2d_BSplineCurve::SetWeight");
  checkWeight(theWeight);
  if (myWeights.IsNull())
  {
    if (theWeight == 1.0)
      return;
    myWeights = new TColStd_HArray1OfReal(1, NbPoles(), 1.0);
  }
  myWeights->SetValue(theIndex, theWeight);
  checkRational();
}

//=================================================================== queries

GeomAbs_BSplKnotDistribution Geom2d_BSplineCurve::KnotDistribution() const
{
  Standard_Integer aForm = 0, aMaxMult = 0;
  BSplCLib::KnotAnalysis(myDeg, myPeriodic, myKnots->Array1(), myMults->Array1(), aForm, aMaxMult);
  switch (aForm)
  {
    case 1:
      return GeomAbs_Uniform;
    case 2:
      return GeomAbs_QuasiUniform;
    case 3:
      return GeomAbs_PiecewiseBezier;
    default:
      return GeomAbs_NonUniform;
  }
}

Standard_Integer Geom2d_BSplineCurve::FirstUKnotIndex() const
{
  return myPeriodic ? 1 : BSplCLib::FirstUKnotIndex(myDeg, myMults->Array1());
}

Standard_Integer Geom2d_BSplineCurve::LastUKnotIndex() const
{
  return myPeriodic ? NbKnots() : BSplCLib::LastUKnotIndex(myDeg, myMults->Array1());
}

Standard_Real Geom2d_BSplineCurve::Knot(const Standard_Integer theIndex) const
{
  if (theIndex < 1 || theIndex > NbKnots())
    Standard_OutOfRange::Raise("Geom2d_BSplineCurve::Knot");
  return myKnots->Value(theIndex);
}

void Geom2d_BSplineCurve::Knots(TColStd_Array1OfReal& theK) const
{
  if (theK.Length() != NbKnots())
    Standard_DimensionError::Raise("Geom2d_BSplineCurve::Knots");
  for (Standard_Integer i = 1; i <= NbKnots(); ++i)
    theK(theK.Lower() + i - 1) = myKnots->Value(i);
}

void Geom2d_BSplineCurve::KnotSequence(TColStd_Array1OfReal& theK) const
{
  const Standard_Integer aLen = myFlatKnots->Length();
  if (theK.Length() != aLen)
    Standard_DimensionError::Raise("Geom2d_BSplineCurve::KnotSequence");
  for (Standard_Integer i = 1; i <= aLen; ++i)
    theK(theK.Lower() + i - 1) = myFlatKnots->Value(i);
}

Standard_Integer Geom2d_BSplineCurve::Multiplicity(const Standard_Integer theIndex) const
{
  if (theIndex < 1 || theIndex > NbKnots())
    Standard_OutOfRange::Raise("Geom2d_BSplineCurve::Multiplicity");
  return myMults->Value(theIndex);
}

void Geom2d_BSplineCurve::Multiplicities(TColStd_Array1OfInteger& theM) const
{
  if (theM.Length() != NbKnots())
    Standard_DimensionError::Raise("Geom2d_BSplineCurve::Multiplicities");
  for (Standard_Integer i = 1; i <= NbKnots(); ++i)
    theM(theM.Lower() + i - 1) = myMults->Value(i);
}

const gp_Pnt2d& Geom2d_BSplineCurve::Pole(const Standard_Integer theIndex) const
{
  if (theIndex < 1 || theIndex > NbPoles())
    Standard_OutOfRange::Raise("Geom2d_BSplineCurve::Pole");
  return myPoles->Value(theIndex);
}

void Geom2d_BSplineCurve::Poles(TColgp_Array1OfPnt2d& theP) const
{
  if (theP.Length() != NbPoles())
    Standard_DimensionError::Raise("Geom2d_BSplineCurve::Poles");
  for (Standard_Integer i = 1; i <= NbPoles(); ++i)
    theP(theP.Lower() + i - 1) = myPoles->Value(i);
}

Standard_Real Geom2d_BSplineCurve::Weight(const Standard_Integer theIndex) const
{
  if (theIndex < 1 || theIndex > NbPoles())
    Standard_OutOfRange::Raise("Geom2d_BSplineCurve::Weight");
  return myWeights.IsNull() ? 1.0 : myWeights->Value(theIndex);
}

void Geom2d_BSplineCurve::Weights(TColStd_Array1OfReal& theW) const
{
  if (theW.Length() != NbPoles())
    Standard_DimensionError::Raise("Geom2d_BSplineCurve::Weights");
  for (Standard_Integer i = 1; i <= NbPoles(); ++i)
    theW(theW.Lower() + i - 1) = myWeights.IsNull() ? 1.0 : myWeights->Value(i);
}

void Geom2d_BSplineCurve::LocateU(const Standard_Real U, const Standard_Real theParametricTolerance,
                                  Standard_Integer& theI1, Standard_Integer& theI2,
                                  const Standard_Boolean theWithKnotRepetition) const
{
  const Standard_Real aU = myPeriodic ? ElCLib::InPeriod(U, FirstParameter(), LastParameter()) : U;
  const TColStd_Array1OfReal& aTable = theWithKnotRepetition ? myFlatKnots->Array1() : myKnots->Array1();
  const Standard_Real         aTol   = std::abs(theParametricTolerance);
  Standard_Integer            anIdx  = aTable.Lower();
  BSplCLib::Hunt(aTable, aU, anIdx);
  if (anIdx >= aTable.Lower() && std::abs(aU - aTable(anIdx)) <= aTol)
    theI1 = theI2 = anIdx;
  else if (anIdx < aTable.Upper() && std::abs(aTable(anIdx + 1) - aU) <= aTol)
    theI1 = theI2 = anIdx + 1;
  else
  {
    theI1 = anIdx;
    theI2 = anIdx + 1;
  }
}

void Geom2d_BSplineCurve::Resolution(const Standard_Real theToler2d, Standard_Real& theUTolerance) const
{
  BSplCLib::Resolution(myPoles->Array1(), WeightsArray(), NbPoles(), myFlatKnots->Array1(), myDeg, theToler2d,
                       theUTolerance);
}

void Geom2d_BSplineCurve::Reverse()
{
  const Standard_Integer aLast = myPeriodic ? NbPoles() + myDeg + 1 - myMults->Value(1) : NbPoles();
  BSplCLib::Reverse(myKnots->ChangeArray1());
  BSplCLib::Reverse(myMults->ChangeArray1());
  BSplCLib::Reverse(myPoles->ChangeArray1(), aLast);
  if (!myWeights.IsNull())
    BSplCLib::Reverse(myWeights->ChangeArray1(), aLast);
  updateKnots();
}

Standard_Real Geom2d_BSplineCurve::ReversedParameter(const Standard_Real U) const
{
  return FirstParameter() + LastParameter() - U;
}

Standard_Real Geom2d_BSplineCurve::FirstParameter() const
{
  return myFlatKnots->Value(myDeg + 1);
}

Standard_Real Geom2d_BSplineCurve::LastParameter() const
{
  return myFlatKnots->Value(myFlatKnots->Length() - myDeg);
}

Standard_Boolean Geom2d_BSplineCurve::IsClosed() const
{
  return myPeriodic || StartPoint().Distance(EndPoint()) <= Precision::Confusion();
}

Standard_Boolean Geom2d_BSplineCurve::IsPeriodic() const
{
  return myPeriodic;
}

GeomAbs_Shape Geom2d_BSplineCurve::Continuity() const
{
  if (mySmooth > MaxDegree())
    return GeomAbs_CN;
  switch (mySmooth)
  {
    case 0:
      return GeomAbs_C0;
    case 1:
      return GeomAbs_C1;
    case 2:
      return GeomAbs_C2;
    default:
      return GeomAbs_C3;
  }
}

Standard_Boolean Geom2d_BSplineCurve::IsCN(const Standard_Integer N) const
{
  return mySmooth >= N;
}

void Geom2d_BSplineCurve::D0(const Standard_Real U, gp_Pnt2d& theP) const
{
  BSplCLib::D0(U, 0, myDeg, myPeriodic, myPoles->Array1(), WeightsArray(), myFlatKnots->Array1(),
               BSplCLib::NoMults(), theP);
}

void Geom2d_BSplineCurve::D1(const Standard_Real U, gp_Pnt2d& theP, gp_Vec2d& theV1) const
{
  BSplCLib::D1(U, 0, myDeg, myPeriodic, myPoles->Array1(), WeightsArray(), myFlatKnots->Array1(),
               BSplCLib::NoMults(), theP, theV1);
}

void Geom2d_BSplineCurve::D2(const Standard_Real U, gp_Pnt2d& theP, gp_Vec2d& theV1, gp_Vec2d& theV2) const
{
  BSplCLib::D2(U, 0, myDeg, myPeriodic, myPoles->Array1(), WeightsArray(), myFlatKnots->Array1(),
               BSplCLib::NoMults(), theP, theV1, theV2);
}

void Geom2d_BSplineCurve::D3(const Standard_Real U, gp_Pnt2d& theP, gp_Vec2d& theV1, gp_Vec2d& theV2,
                             gp_Vec2d& theV3) const
{
  BSplCLib::D3(U, 0, myDeg, myPeriodic, myPoles->Array1(), WeightsArray(), myFlatKnots->Array1(),
               BSplCLib::NoMults(), theP, theV1, theV2, theV3);
}

gp_Vec2d Geom2d_BSplineCurve::DN(const Standard_Real U, const Standard_Integer N) const
{
  if (N < 1)
    Standard_RangeError::Raise("Geom2d_BSplineCurve::DN");
  gp_Vec2d aV;
  BSplCLib::DN(U, N, 0, myDeg, myPeriodic, myPoles->Array1(), WeightsArray(), myFlatKnots->Array1(),
               BSplCLib::NoMults(), aV);
  return aV;
}

gp_Pnt2d Geom2d_BSplineCurve::EndPoint() const
{
  if (!myPeriodic && myMults->Value(NbKnots()) == myDeg + 1)
    return myPoles->Value(NbPoles());
  return Value(LastParameter());
}

gp_Pnt2d Geom2d_BSplineCurve::StartPoint() const
{
  if (!myPeriodic && myMults->Value(1) == myDeg + 1)
    return myPoles->Value(1);
  return Value(FirstParameter());
}

void Geom2d_BSplineCurve::Transform(const gp_Trsf2d& theT)
{
  for (Standard_Integer i = 1; i <= NbPoles(); ++i)
    myPoles->ChangeValue(i).Transform(theT);
}

Handle(Geom2d_Geometry) Geom2d_BSplineCurve::Copy() const
{
  Handle(Geom2d_BSplineCurve) aC = new Geom2d_BSplineCurve();
  Handle(TColStd_HArray1OfReal) aWeights;
  if (!myWeights.IsNull())
    aWeights = new TColStd_HArray1OfReal(myWeights->Array1());
  aC->setData(new TColgp_HArray1OfPnt2d(myPoles->Array1()), aWeights, new TColStd_HArray1OfReal(myKnots->Array1()),
              new TColStd_HArray1OfInteger(myMults->Array1()), myDeg, myPeriodic);
  return aC;
}
