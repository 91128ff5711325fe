/*
 * Stores a one-dimensional B-spline function, rational or not, periodic or not, and evaluates and
 * edits it through BSplCLib. Values and the first three derivatives run through evalGlobal, which
 * leaves the span to be searched, or evalLocal, which is confined to given knots; both end in
 * evalSpan on the flat knots. Edits that touch the knots or the degree put new arrays into the
 * fields and finish with updateKnots, which derives the flat knots, the continuity and the
 * rational flag again. A null weights array means the function is polynomial. The internal arrays
 * are numbered from 1, whatever numbering the caller's arrays have.
 */
#include <Law_BSpline.hxx>

#include <BSplCLib.hxx>
#include <ElCLib.hxx>
#include <Standard_ConstructionError.hxx>
#include <Standard_DimensionError.hxx>
#include <Standard_DomainError.hxx>
#include <Standard_NoSuchObject.hxx>
#include <Standard_OutOfRange.hxx>
#include <Standard_RangeError.hxx>
#include <Standard_Real.hxx>

#include <algorithm>
#include <cmath>

IMPLEMENT_STANDARD_RTTI(Law_BSpline, MMgt_TShared)

namespace
{
// The smallest positive normal double: weights must exceed it, and two
// weights closer than it are equal.
constexpr Standard_Real THE_TINY = 2.2250738585072014e-308;

// Construction check shared by the constructors and SetKnots.
void checkCurveData(const Standard_Integer theNbPoles, const TColStd_Array1OfReal& theKnots,
                    const TColStd_Array1OfInteger& theMults, const Standard_Integer theDegree,
                    const Standard_Boolean thePeriodic)
{
  if (theDegree < 1 || theDegree > Law_BSpline::MaxDegree())
    Standard_ConstructionError::Raise("");
  if (theNbPoles < 2)
    Standard_ConstructionError::Raise("");
  if (theKnots.Length() != theMults.Length())
    Standard_ConstructionError::Raise("");
  // Knots must rise by more than the Epsilon of the lower one. A repeated knot is therefore
  // refused here: it has to be given once, with its multiplicity.
  for (Standard_Integer i = theKnots.Lower(); i < theKnots.Upper(); ++i)
    if (theKnots(i + 1) - theKnots(i) <= Epsilon(theKnots(i)))
      Standard_ConstructionError::Raise("");
  // An interior knot of multiplicity above the degree would break the
  // function in two.
  for (Standard_Integer i = theMults.Lower() + 1; i < theMults.Upper(); ++i)
    if (theMults(i) > theDegree)
      Standard_ConstructionError::Raise("");
  // The multiplicities fix the number of poles. Without periodicity it is their sum less degree +
  // 1: degree 3 with multiplicities 4, 1, 4 needs 9 - 4 = 5 poles. For a periodic function it is
  // the sum with one end left out.
  if (theNbPoles != BSplCLib::NbPoles(theDegree, thePeriodic, theMults))
    Standard_ConstructionError::Raise("");
}

// Whether some two consecutive weights differ by more than the tiny value.
Standard_Boolean weightsDiffer(const TColStd_Array1OfReal& theWeights)
{
  // Equal weights cancel in the quotient of a rational function, so a false answer lets the caller
  // drop the array. Weights 2, 2, 2 give false; 1, 1, 2 give true at the second pair.
  for (Standard_Integer i = theWeights.Lower(); i < theWeights.Upper(); ++i)
    if (std::fabs(theWeights(i + 1) - theWeights(i)) > THE_TINY)
      return Standard_True;
  return Standard_False;
}

// Makes a new array numbered from 1, so the rest of the class can index from 1 and shares no
// storage with the caller. An array numbered 0 to 2 ends up at 1 to 3.
template <class HArray, class Array>
Standard_Handle<HArray> copyFromOne(const Array& theArray)
{
  Standard_Handle<HArray> aCopy = new HArray(1, theArray.Length());
  for (Standard_Integer i = 0; i < theArray.Length(); ++i)
    aCopy->ChangeValue(i + 1) = theArray(theArray.Lower() + i);
  return aCopy;
}

Handle(TColStd_HArray1OfReal) copyReals(const TColStd_Array1OfReal& theArray)
{
  return copyFromOne<TColStd_HArray1OfReal>(theArray);
}

Handle(TColStd_HArray1OfInteger) copyInts(const TColStd_Array1OfInteger& theArray)
{
  return copyFromOne<TColStd_HArray1OfInteger>(theArray);
}

// Entries theFrom .. theTo of an array, renumbered from 1.
template <class HArray>
Standard_Handle<HArray> sliceOf(const Standard_Handle<HArray>& theArray, const Standard_Integer theFrom, const Standard_Integer theTo)
{
  Standard_Handle<HArray> aSlice = new HArray(1, theTo - theFrom + 1);
  for (Standard_Integer i = theFrom; i <= theTo; ++i)
    aSlice->ChangeValue(i - theFrom + 1) = theArray->Value(i);
  return aSlice;
}

// The array query: theSource into theTarget of the same length.
template <class HArray, class Array>
void copyOut(const Standard_Handle<HArray>& theSource, Array& theTarget, const char* theWhere)
{
  // The source is numbered from 1, the target from wherever its owner began it. Just the lengths
  // have to agree: a target numbered 0 to 2 accepts three entries.
  if (theTarget.Length() != theSource->Length())
    Standard_DimensionError::Raise(theWhere);
  for (Standard_Integer i = 1; i <= theSource->Length(); ++i)
    theTarget(theTarget.Lower() + i - 1) = theSource->Value(i);
}

// The entry query: entry theIndex of theSource, numbered from 1.
template <class HArray>
typename HArray::value_type checkedValue(const Standard_Handle<HArray>& theSource, const Standard_Integer theIndex,
                                         const char* theWhere)
{
  if (theIndex < 1 || theIndex > theSource->Length())
    Standard_OutOfRange::Raise(theWhere);
  return theSource->Value(theIndex);
}
} // namespace

//=================================================================================================

Law_BSpline::Law_BSpline(const TColStd_Array1OfReal& Poles, const TColStd_Array1OfReal& Knots,
                         const TColStd_Array1OfInteger& Multiplicities, const Standard_Integer Degree,
                         const Standard_Boolean Periodic)
    : myRational(Standard_False),
      myPeriodic(Periodic),
      myKnotSet(GeomAbs_NonUniform),
      mySmooth(GeomAbs_C0),
      myDeg(Degree)
{
  // The check comes first because updateKnots indexes the arrays by degree and multiplicity and
  // relies on consistent sizes.
  checkCurveData(Poles.Length(), Knots, Multiplicities, Degree, Periodic);
  myPoles = copyReals(Poles);
  myKnots = copyReals(Knots);
  myMults = copyInts(Multiplicities);
  updateKnots();
}

Law_BSpline::Law_BSpline(const TColStd_Array1OfReal& Poles, const TColStd_Array1OfReal& Weights,
                         const TColStd_Array1OfReal& Knots, const TColStd_Array1OfInteger& Multiplicities,
                         const Standard_Integer Degree, const Standard_Boolean Periodic)
    : myRational(Standard_False),
      myPeriodic(Periodic),
      myKnotSet(GeomAbs_NonUniform),
      mySmooth(GeomAbs_C0),
      myDeg(Degree)
{
  checkCurveData(Poles.Length(), Knots, Multiplicities, Degree, Periodic);
  if (Weights.Length() != Poles.Length())
    Standard_ConstructionError::Raise("Law_BSpline");
  for (Standard_Integer i = Weights.Lower(); i <= Weights.Upper(); ++i)
    if (Weights(i) <= THE_TINY)
      Standard_ConstructionError::Raise("Law_BSpline");
  // Equal weights are not stored. The null handle left behind is what updateKnots reads to mark
  // the function as polynomial, so weights 2, 2, 2 build the same object as no weights.
  if (weightsDiffer(Weights))
    myWeights = copyReals(Weights);
  myPoles = copyReals(Poles);
  myKnots = copyReals(Knots);
  myMults = copyInts(Multiplicities);
  updateKnots();
}

Handle(Law_BSpline) Law_BSpline::Copy() const
{
  // The constructors copy the arrays they are given, so the result shares no poles, weights or
  // knots with this object and either can be edited alone.
  if (IsRational())
    return new Law_BSpline(myPoles->Array1(), myWeights->Array1(), myKnots->Array1(), myMults->Array1(), myDeg,
                           myPeriodic);
  return new Law_BSpline(myPoles->Array1(), myKnots->Array1(), myMults->Array1(), myDeg, myPeriodic);
}

//=================================================================================================

void Law_BSpline::updateKnots()
{
  // Everything set here is derived from the weights, knots, multiplicities, degree and periodic
  // flag, so an edit must have put all of these in place before it calls this method. The poles
  // are not read.
  myRational = !myWeights.IsNull();

  const TColStd_Array1OfReal&    aKnots = myKnots->Array1();
  const TColStd_Array1OfInteger& aMults = myMults->Array1();
  const Standard_Integer         aNbK   = aKnots.Length();

  myKnotSet = GeomAbs_NonUniform;
  // A named knot form needs evenly spaced knots; with uneven spacing the form stays non-uniform
  // and the multiplicities are not looked at.
  if (BSplCLib::KnotForm(aKnots, 1, aNbK) == BSplCLib_Uniform)
  {
    switch (BSplCLib::MultForm(aMults, 1, aNbK))
    {
      case BSplCLib_Constant:
        if (aNbK == 2)
          myKnotSet = GeomAbs_PiecewiseBezier;
        else if (aMults(1) == 1)
          myKnotSet = GeomAbs_Uniform;
        break;
      case BSplCLib_QuasiConstant:
        // For degree 3, multiplicities 4, 3, 3, 4 are piecewise Bezier and 4, 1, 1, 4
        // quasi-uniform, while 4, 2, 2, 4 keep the non-uniform form set above.
        if (aMults(1) == myDeg + 1)
        {
          if (aMults(2) == myDeg)
            myKnotSet = GeomAbs_PiecewiseBezier;
          else if (aMults(2) == 1)
            myKnotSet = GeomAbs_QuasiUniform;
        }
        break;
      default:
        break;
    }
  }

  const Standard_Integer aFirst   = myPeriodic ? 1 : BSplCLib::FirstUKnotIndex(myDeg, aMults);
  const Standard_Integer aLast    = myPeriodic ? aNbK : BSplCLib::LastUKnotIndex(myDeg, aMults);
  // The continuity depends on the knots strictly inside the usable range. With one span there are
  // none, and 0 stands for that case; it becomes CN below.
  const Standard_Integer aMaxMult = aLast - aFirst <= 1 ? 0 : BSplCLib::MaxKnotMult(aMults, aFirst + 1, aLast - 1);

  // A uniform, non-periodic function has simple knots, so its flat knots are the knots themselves
  // and one array serves both fields. Code that changes a knot must therefore work on a copy and
  // not write through myKnots. In the other cases the sequence repeats each knot by its
  // multiplicity and gets its own array.
  if (myKnotSet != GeomAbs_Uniform || myPeriodic)
  {
    myFlatKnots = new TColStd_HArray1OfReal(1, BSplCLib::KnotSequenceLength(aMults, myDeg, myPeriodic));
    BSplCLib::KnotSequence(aKnots, aMults, myDeg, myPeriodic, myFlatKnots->ChangeArray1());
  }
  else
    myFlatKnots = myKnots;

  if (aMaxMult == 0)
    mySmooth = GeomAbs_CN;
  else
  {
    // A knot of multiplicity m leaves degree - m continuous derivatives. With degree 3, a largest
    // multiplicity of 1 gives C2, 2 gives C1 and 3 gives C0. Differences of 3 and above are all
    // recorded as C3, which is why IsCN counts again for higher orders.
    switch (myDeg - aMaxMult)
    {
      case 0:
        mySmooth = GeomAbs_C0;
        break;
      case 1:
        mySmooth = GeomAbs_C1;
        break;
      case 2:
        mySmooth = GeomAbs_C2;
        break;
      default:
        mySmooth = GeomAbs_C3;
        break;
    }
  }
}

// The knot algorithms combine poles linearly, which holds for a rational function only on the
// pairs (pole * weight, weight). A pole 3 of weight 2 is packed as 6, 2. A polynomial function is
// returned as a plain copy, one real per pole.
TColStd_Array1OfReal Law_BSpline::packedPoles() const
{
  const Standard_Integer aNb = NbPoles();
  if (!myRational)
    return TColStd_Array1OfReal(myPoles->Array1());
  TColStd_Array1OfReal aPacked(1, 2 * aNb);
  for (Standard_Integer i = 1; i <= aNb; ++i)
  {
    const Standard_Real aW = myWeights->Value(i);
    aPacked(2 * i - 1)     = myPoles->Value(i) * aW;
    aPacked(2 * i)         = aW;
  }
  return aPacked;
}

// Undoes packedPoles: the pair 6, 2 becomes pole 3 with weight 2. The layout is chosen by
// myRational, so the flag must still be the one under which the poles were packed; callers run
// this before updateKnots.
void Law_BSpline::unpackPoles(const TColStd_Array1OfReal& thePacked)
{
  if (!myRational)
  {
    myPoles = copyReals(thePacked);
    return;
  }
  const Standard_Integer        aNb      = thePacked.Length() / 2;
  Handle(TColStd_HArray1OfReal) aPoles   = new TColStd_HArray1OfReal(1, aNb);
  Handle(TColStd_HArray1OfReal) aWeights = new TColStd_HArray1OfReal(1, aNb);
  for (Standard_Integer i = 1; i <= aNb; ++i)
  {
    const Standard_Real aW = thePacked(thePacked.Lower() + 2 * i - 1);
    aWeights->ChangeValue(i) = aW;
    aPoles->ChangeValue(i)   = thePacked(thePacked.Lower() + 2 * i - 2) / aW;
  }
  myPoles   = aPoles;
  myWeights = aWeights;
}

//=================================================================================================

void Law_BSpline::PeriodicNormalization(Standard_Real& U) const
{
  if (!myPeriodic)
    return;
  // Both ends of the period are kept as they are. With a period from 0 to 4, U = 4 stays 4 and is
  // not turned into 0, 9.5 becomes 1.5 and -1 becomes 3.
  const Standard_Real aFirst = FirstParameter();
  const Standard_Real aLast  = LastParameter();
  // Inside the closed period nothing moves; beyond it the shift is a whole
  // number of periods, found at once (a non-finite U stays as it is).
  if (U > aLast || U < aFirst)
    U = ElCLib::InPeriod(U, aFirst, aLast);
}

// Value and derivatives up to theOrder at U on span theSpan (0: located).
void Law_BSpline::evalSpan(const Standard_Real U, const Standard_Integer theSpan, const Standard_Integer theOrder,
                           Standard_Real* theOut) const
{
  // The span index counts in the flat knots, which is why NoMults is passed in place of the
  // multiplicities. theOut must have room for theOrder + 1 reals, value first; 3 is the highest
  // order served.
  const TColStd_Array1OfReal& aPoles = myPoles->Array1();
  const TColStd_Array1OfReal& aFlat  = myFlatKnots->Array1();
  const auto*                 aNo    = BSplCLib::NoMults();
  switch (theOrder)
  {
    case 0:
      BSplCLib::D0(U, theSpan, myDeg, myPeriodic, aPoles, weights(), aFlat, aNo, theOut[0]);
      break;
    case 1:
      BSplCLib::D1(U, theSpan, myDeg, myPeriodic, aPoles, weights(), aFlat, aNo, theOut[0], theOut[1]);
      break;
    case 2:
      BSplCLib::D2(U, theSpan, myDeg, myPeriodic, aPoles, weights(), aFlat, aNo, theOut[0], theOut[1], theOut[2]);
      break;
    default:
      BSplCLib::D3(U, theSpan, myDeg, myPeriodic, aPoles, weights(), aFlat, aNo, theOut[0], theOut[1], theOut[2],
                   theOut[3]);
      break;
  }
}

void Law_BSpline::evalGlobal(const Standard_Real U, const Standard_Integer theOrder, Standard_Real* theOut) const
{
  // The shift into the period is made on a copy, and span 0 leaves the search to BSplCLib. On a
  // knot the caller has no say in which side is used; evalLocal gives that choice.
  Standard_Real aU = U;
  PeriodicNormalization(aU);
  evalSpan(aU, 0, theOrder, theOut);
}

void Law_BSpline::evalLocal(const Standard_Real U, const Standard_Integer FromK1, const Standard_Integer ToK2,
                            const char* theWhere, const Standard_Integer theOrder, Standard_Real* theOut) const
{
  Standard_Integer aSpan;
  Standard_Real    aU;
  // The span is fixed before evaluation, so a U on the knot shared by two spans gives the
  // derivatives of the span between FromK1 and ToK2. This is how one-sided derivatives are
  // obtained at a knot of low continuity.
  locateLocal(U, FromK1, ToK2, theWhere, aSpan, aU);
  evalSpan(aU, aSpan, theOrder, theOut);
}

Standard_Real Law_BSpline::Value(const Standard_Real U) const
{
  Standard_Real aP;
  D0(U, aP);
  return aP;
}

void Law_BSpline::D0(const Standard_Real U, Standard_Real& P) const
{
  evalGlobal(U, 0, &P);
}

void Law_BSpline::D1(const Standard_Real U, Standard_Real& P, Standard_Real& V1) const
{
  Standard_Real aR[2];
  evalGlobal(U, 1, aR);
  P  = aR[0];
  V1 = aR[1];
}

void Law_BSpline::D2(const Standard_Real U, Standard_Real& P, Standard_Real& V1, Standard_Real& V2) const
{
  Standard_Real aR[3];
  evalGlobal(U, 2, aR);
  P  = aR[0];
  V1 = aR[1];
  V2 = aR[2];
}

void Law_BSpline::D3(const Standard_Real U, Standard_Real& P, Standard_Real& V1, Standard_Real& V2,
                     Standard_Real& V3) const
{
  Standard_Real aR[4];
  evalGlobal(U, 3, aR);
  P  = aR[0];
  V1 = aR[1];
  V2 = aR[2];
  V3 = aR[3];
}

Standard_Real Law_BSpline::DN(const Standard_Real U, const Standard_Integer N) const
{
  Standard_Real aV;
  BSplCLib::DN(U, N, 0, myDeg, myPeriodic, myPoles->Array1(), weights(), myFlatKnots->Array1(),
               BSplCLib::NoMults(), aV);
  return aV;
}

void Law_BSpline::locateLocal(const Standard_Real U, const Standard_Integer FromK1, const Standard_Integer ToK2,
                              const char* theWhere, Standard_Integer& theSpan, Standard_Real& theU) const
{
  // Two equal indices enclose no span, so there is nothing to evaluate on.
  if (FromK1 == ToK2)
    Standard_DomainError::Raise(theWhere);
  Standard_Integer anIndex = 0;
  // The search is confined to the knots FromK1 to ToK2. theU receives the parameter to evaluate
  // at, which for a periodic function may be U moved by a period, so callers must go on with theU
  // and not with U.
  BSplCLib::LocateParameter(myDeg, myKnots->Array1(), myMults->Array1(), U, myPeriodic, FromK1, ToK2, anIndex,
                            theU);
  // Turns the knot index into the flat index of the last copy of that knot, as evalSpan and DN
  // expect. With degree 2 and multiplicities 3, 1, 3, knot 1 becomes flat index 3 and knot 2
  // becomes 4.
  theSpan = BSplCLib::FlatIndex(myDeg, anIndex, myMults->Array1(), myPeriodic);
}

Standard_Real Law_BSpline::LocalValue(const Standard_Real U, const Standard_Integer FromK1,
                                      const Standard_Integer ToK2) const
{
  Standard_Real aP;
  LocalD0(U, FromK1, ToK2, aP);
  return aP;
}

void Law_BSpline::LocalD0(const Standard_Real U, const Standard_Integer FromK1, const Standard_Integer ToK2,
                          Standard_Real& P) const
{
  evalLocal(U, FromK1, ToK2, "Law_BSpline::LocalValue", 0, &P);
}

void Law_BSpline::LocalD1(const Standard_Real U, const Standard_Integer FromK1, const Standard_Integer ToK2,
                          Standard_Real& P, Standard_Real& V1) const
{
  Standard_Real aR[2];
  evalLocal(U, FromK1, ToK2, "Law_BSpline::LocalD1", 1, aR);
  P  = aR[0];
  V1 = aR[1];
}

void Law_BSpline::LocalD2(const Standard_Real U, const Standard_Integer FromK1, const Standard_Integer ToK2,
                          Standard_Real& P, Standard_Real& V1, Standard_Real& V2) const
{
  Standard_Real aR[3];
  evalLocal(U, FromK1, ToK2, "Law_BSpline::LocalD2", 2, aR);
  P  = aR[0];
  V1 = aR[1];
  V2 = aR[2];
}

void Law_BSpline::LocalD3(const Standard_Real U, const Standard_Integer FromK1, const Standard_Integer ToK2,
                          Standard_Real& P, Standard_Real& V1, Standard_Real& V2, Standard_Real& V3) const
{
  Standard_Real aR[4];
  evalLocal(U, FromK1, ToK2, "Law_BSpline::LocalD3", 3, aR);
  P  = aR[0];
  V1 = aR[1];
  V2 = aR[2];
  V3 = aR[3];
}

Standard_Real Law_BSpline::LocalDN(const Standard_Real U, const Standard_Integer FromK1,
                                   const Standard_Integer ToK2, const Standard_Integer N) const
{
  Standard_Integer aSpan;
  Standard_Real    aU;
  locateLocal(U, FromK1, ToK2, "Law_BSpline::LocalD3", aSpan, aU);
  Standard_Real aV;
  BSplCLib::DN(aU, N, aSpan, myDeg, myPeriodic, myPoles->Array1(), weights(), myFlatKnots->Array1(),
               BSplCLib::NoMults(), aV);
  return aV;
}

//=================================================================================================

Standard_Real Law_BSpline::StartPoint() const
{
  // An end knot of multiplicity degree + 1 makes the function pass through its end pole, so no
  // evaluation is needed. A smaller multiplicity, as in a periodic function, gives no such
  // guarantee and the value is computed.
  if (myMults->Value(1) == myDeg + 1)
    return myPoles->Value(1);
  return Value(FirstParameter());
}

Standard_Real Law_BSpline::EndPoint() const
{
  if (myMults->Value(NbKnots()) == myDeg + 1)
    return myPoles->Value(NbPoles());
  return Value(LastParameter());
}

Standard_Boolean Law_BSpline::IsClosed() const
{
  // The threshold is the tiny value and not a modelling tolerance: ends of 1.0 and 1.0 + 1e-15 are
  // reported as not closed.
  return std::fabs(StartPoint() - EndPoint()) <= THE_TINY;
}

Standard_Boolean Law_BSpline::IsCN(const Standard_Integer N) const
{
  if (N < 0)
    Standard_RangeError::Raise("Law_BSpline::IsCN");
  switch (mySmooth)
  {
    case GeomAbs_C0:
    case GeomAbs_G1:
      return N == 0;
    case GeomAbs_C1:
    case GeomAbs_G2:
      return N <= 1;
    case GeomAbs_C2:
      return N <= 2;
    case GeomAbs_C3:
      // C3 stands for three or more, so orders above 3 are decided from the largest inner
      // multiplicity. With degree 6 and a double inner knot the limit is 6 - 2 = 4: N = 4 is true,
      // N = 5 false.
      return N <= 3 ? Standard_True
                    : N <= myDeg - BSplCLib::MaxKnotMult(myMults->Array1(), myMults->Lower() + 1,
                                                         myMults->Upper() - 1);
    case GeomAbs_CN:
      return Standard_True;
    default:
      return Standard_False;
  }
}

Standard_Integer Law_BSpline::FirstUKnotIndex() const
{
  return myPeriodic ? 1 : BSplCLib::FirstUKnotIndex(myDeg, myMults->Array1());
}

Standard_Integer Law_BSpline::LastUKnotIndex() const
{
  return myPeriodic ? NbKnots() : BSplCLib::LastUKnotIndex(myDeg, myMults->Array1());
}

Standard_Real Law_BSpline::FirstParameter() const
{
  // The first full span begins at flat knot degree + 1, and the last one ends as far from the
  // other end. Degree 2 with simple knots 0, 1, 2, 3, 4, 5 is thus defined from 2 to 3, while flat
  // knots 0, 0, 0, 1, 2, 2, 2 give 0 to 2.
  return myFlatKnots->Value(myDeg + 1);
}

Standard_Real Law_BSpline::LastParameter() const
{
  return myFlatKnots->Value(myFlatKnots->Upper() - myDeg);
}

Standard_Real Law_BSpline::Knot(const Standard_Integer Index) const
{
  return checkedValue(myKnots, Index, "Law_BSpline::Knot");
}

void Law_BSpline::Knots(TColStd_Array1OfReal& K) const
{
  copyOut(myKnots, K, "Law_BSpline::Knots");
}

void Law_BSpline::KnotSequence(TColStd_Array1OfReal& K) const
{
  copyOut(myFlatKnots, K, "Law_BSpline::KnotSequence");
}

Standard_Integer Law_BSpline::Multiplicity(const Standard_Integer Index) const
{
  return checkedValue(myMults, Index, "Law_BSpline::Multiplicity");
}

void Law_BSpline::Multiplicities(TColStd_Array1OfInteger& M) const
{
  copyOut(myMults, M, "Law_BSpline::Multiplicities");
}

Standard_Real Law_BSpline::Pole(const Standard_Integer Index) const
{
  return checkedValue(myPoles, Index, "Law_BSpline::Pole");
}

void Law_BSpline::Poles(TColStd_Array1OfReal& P) const
{
  copyOut(myPoles, P, "Law_BSpline::Poles");
}

Standard_Real Law_BSpline::Weight(const Standard_Integer Index) const
{
  if (Index < 1 || Index > NbPoles())
    Standard_OutOfRange::Raise("Law_BSpline::Weight");
  return IsRational() ? myWeights->Value(Index) : 1.0;
}

void Law_BSpline::Weights(TColStd_Array1OfReal& W) const
{
  if (W.Length() != NbPoles())
    Standard_DimensionError::Raise("Law_BSpline::Weights");
  for (Standard_Integer i = 1; i <= NbPoles(); ++i)
    W(W.Lower() + i - 1) = IsRational() ? myWeights->Value(i) : 1.0;
}

// Equal indices mean U lies on a knot within the tolerance; otherwise they are its two neighbours,
// and 0 or length + 1 marks the missing one outside the knots. For knots 0, 1, 2, 3 without
// periodicity and a tiny tolerance, 1 gives 2, 2, 1.5 gives 2, 3, -1 gives 0, 1 and 4 gives 4, 5.
// The indices count in the flat knots when WithKnotRepetition is true.
void Law_BSpline::LocateU(const Standard_Real U, const Standard_Real ParametricTolerance, Standard_Integer& I1,
                          Standard_Integer& I2, const Standard_Boolean WithKnotRepetition) const
{
  const TColStd_Array1OfReal& anArr = WithKnotRepetition ? myFlatKnots->Array1() : myKnots->Array1();
  const Standard_Real         aTol  = std::fabs(ParametricTolerance);
  Standard_Real               aNewU = U;
  PeriodicNormalization(aNewU);
  const Standard_Integer aL  = anArr.Length();
  const Standard_Real    aK1 = anArr(1);
  const Standard_Real    aKL = anArr(aL);
  // The ends are compared with U as given, before the shift into the period, so a U on either end
  // knot keeps the index of that end.
  if (std::fabs(U - aK1) <= aTol)
    I1 = I2 = 1;
  else if (std::fabs(U - aKL) <= aTol)
    I1 = I2 = aL;
  else if (aNewU < aK1 - aTol)
  {
    I1 = 0;
    I2 = 1;
  }
  else if (aNewU > aKL + aTol)
  {
    I1 = aL;
    I2 = aL + 1;
  }
  else
  {
    I1 = 1;
    BSplCLib::Hunt(anArr, aNewU, I1);
    I1 = std::max(I1, 1);
    // Hunt compares without a tolerance, so a U slightly below a knot is placed in the span before
    // it; this step moves it up. In the flat knots it also runs on to the last copy of a repeated
    // knot.
    while (I1 < aL && std::fabs(anArr(I1 + 1) - aNewU) <= aTol)
      ++I1;
    I2 = std::fabs(anArr(I1) - aNewU) <= aTol ? I1 : I1 + 1;
  }
}

void Law_BSpline::Resolution(const Standard_Real Tolerance3D, Standard_Real& UTolerance) const
{
  // The poles are handed over as a bare row of reals starting at the first one, with dimension 1.
  // The weights go separately here, not packed with the poles.
  BSplCLib::Resolution(myPoles->Value(1), 1, NbPoles(), weights(), myFlatKnots->Array1(), myDeg, Tolerance3D,
                       UTolerance);
}

//=================================================================================================
// Editing

void Law_BSpline::IncreaseDegree(const Standard_Integer Degree)
{
  if (Degree == myDeg)
    return;
  if (Degree < myDeg || Degree > MaxDegree())
    Standard_ConstructionError::Raise("");

  // Every usable span gains one pole per degree added. Going from degree 2 to 3 with
  // multiplicities 3, 1, 3 turns 4 poles into 4 + 1 * 2 = 6, which matches the new multiplicities
  // 4, 2, 4.
  const Standard_Integer aNbPoles =
    NbPoles() + (Degree - myDeg) * (LastUKnotIndex() - FirstUKnotIndex());
  const Standard_Integer aNbKnots =
    BSplCLib::IncreaseDegreeCountKnots(myDeg, Degree, myPeriodic, myMults->Array1());
  const Standard_Integer aDim = dimension();

  TColStd_Array1OfReal             aNewPoles(1, aDim * aNbPoles);
  Handle(TColStd_HArray1OfReal)    aNewKnots = new TColStd_HArray1OfReal(1, aNbKnots);
  Handle(TColStd_HArray1OfInteger) aNewMults = new TColStd_HArray1OfInteger(1, aNbKnots);
  BSplCLib::IncreaseDegree(myDeg, Degree, myPeriodic, aDim, packedPoles(), myKnots->Array1(), myMults->Array1(),
                           aNewPoles, aNewKnots->ChangeArray1(), aNewMults->ChangeArray1());
  // The degree changes only now because the pole and knot counts and the conversion itself read
  // the old one. From here to updateKnots the fields do not fit together, so nothing may be
  // evaluated in between.
  myDeg   = Degree;
  unpackPoles(aNewPoles);
  myKnots = aNewKnots;
  myMults = aNewMults;
  updateKnots();
}

void Law_BSpline::InsertKnots(const TColStd_Array1OfReal& Knots, const TColStd_Array1OfInteger& Mults,
                              const Standard_Real ParametricTolerance, const Standard_Boolean Add)
{
  Standard_Integer aNbPoles = 0, aNbKnots = 0;
  // This call checks the request and counts the new poles and knots. Add = true puts Mults on top
  // of what a knot has, false raises it to Mults: with degree 3, a simple knot and a given 2 end
  // at 3 or at 2.
  if (!BSplCLib::PrepareInsertKnots(myDeg, myPeriodic, myKnots->Array1(), myMults->Array1(), Knots, &Mults,
                                    aNbPoles, aNbKnots, ParametricTolerance, Add))
    Standard_ConstructionError::Raise("Law_BSpline::InsertKnots");
  // Each unit of multiplicity gained adds a pole, so an equal count means the request is already
  // met and the arrays can stay.
  if (aNbPoles == NbPoles())
    return;

  // Always into fresh arrays: the routine never reads what it writes.
  const Standard_Integer           aDim = dimension();
  TColStd_Array1OfReal             aNewPoles(1, aDim * aNbPoles);
  Handle(TColStd_HArray1OfReal)    aNewKnots = new TColStd_HArray1OfReal(1, aNbKnots);
  Handle(TColStd_HArray1OfInteger) aNewMults = new TColStd_HArray1OfInteger(1, aNbKnots);
  // The tolerance and Add must be the same as in the preparing call, since the arrays were sized
  // from its answer.
  BSplCLib::InsertKnots(myDeg, myPeriodic, aDim, packedPoles(), myKnots->Array1(), myMults->Array1(), Knots,
                        &Mults, aNewPoles, aNewKnots->ChangeArray1(), aNewMults->ChangeArray1(),
                        ParametricTolerance, Add);
  unpackPoles(aNewPoles);
  myKnots = aNewKnots;
  myMults = aNewMults;
  updateKnots();
}

void Law_BSpline::InsertKnot(const Standard_Real U, const Standard_Integer M,
                             const Standard_Real ParametricTolerance, const Standard_Boolean Add)
{
  TColStd_Array1OfReal    aKnots(1, 1);
  TColStd_Array1OfInteger aMults(1, 1);
  aKnots(1) = U;
  aMults(1) = M;
  InsertKnots(aKnots, aMults, ParametricTolerance, Add);
}

void Law_BSpline::IncreaseMultiplicity(const Standard_Integer Index, const Standard_Integer M)
{
  IncreaseMultiplicity(Index, Index, M);
}

void Law_BSpline::IncreaseMultiplicity(const Standard_Integer I1, const Standard_Integer I2,
                                       const Standard_Integer M)
{
  // Each knot is raised to at least M.
  TColStd_Array1OfReal    aKnots(I1, I2);
  TColStd_Array1OfInteger aMults(I1, I2);
  for (Standard_Integer i = I1; i <= I2; ++i)
  {
    aKnots(i) = myKnots->Value(i);
    aMults(i) = M;
  }
  // False makes M a target: a knot that already has multiplicity 3 is left alone by M = 2. The
  // values come straight from the knots, so a minimal tolerance is enough to find them again.
  InsertKnots(aKnots, aMults, Epsilon(1.0), Standard_False);
}

void Law_BSpline::IncrementMultiplicity(const Standard_Integer I1, const Standard_Integer I2,
                                        const Standard_Integer Step)
{
  TColStd_Array1OfReal    aKnots(I1, I2);
  TColStd_Array1OfInteger aMults(I1, I2);
  for (Standard_Integer i = I1; i <= I2; ++i)
  {
    aKnots(i) = myKnots->Value(i);
    aMults(i) = Step;
  }
  // True makes Step an increase: a simple knot with Step 2 is asked to reach multiplicity 3, where
  // IncreaseMultiplicity with 2 would stop at 2.
  InsertKnots(aKnots, aMults, Epsilon(1.0), Standard_True);
}

Standard_Boolean Law_BSpline::RemoveKnot(const Standard_Integer Index, const Standard_Integer M,
                                         const Standard_Real Tolerance)
{
  if (M < 0)
    return Standard_True;
  const Standard_Integer aFirst = FirstUKnotIndex();
  const Standard_Integer aLast  = LastUKnotIndex();
  // Without periodicity the first and last usable knots bound the function and are refused, like
  // those outside them. A periodic function accepts its end knots as well.
  if (myPeriodic ? (Index < aFirst || Index > aLast) : (Index <= aFirst || Index >= aLast))
    Standard_OutOfRange::Raise("");
  // aStep is the number of multiplicity units to take away, and one pole goes with each: lowering
  // 3 to 1 on 6 poles leaves 4. When the knot is already at M or below, the request counts as
  // done.
  const Standard_Integer aStep = myMults->Value(Index) - M;
  if (aStep <= 0)
    return Standard_True;
  // The seam of a periodic function can be lowered, not removed.
  if (M == 0 && myPeriodic && (Index == 1 || Index == NbKnots()))
    return Standard_False;

  const Standard_Integer           aDim     = dimension();
  const Standard_Integer           aNbKnots = M == 0 ? NbKnots() - 1 : NbKnots();
  TColStd_Array1OfReal             aNewPoles(1, aDim * (NbPoles() - aStep));
  Handle(TColStd_HArray1OfReal)    aNewKnots = new TColStd_HArray1OfReal(1, aNbKnots);
  Handle(TColStd_HArray1OfInteger) aNewMults = new TColStd_HArray1OfInteger(1, aNbKnots);
  // BSplCLib refuses when the function would move by more than Tolerance. It writes to the new
  // arrays, so a false result leaves this object unchanged.
  if (!BSplCLib::RemoveKnot(Index, M, myDeg, myPeriodic, aDim, packedPoles(), myKnots->Array1(),
                            myMults->Array1(), aNewPoles, aNewKnots->ChangeArray1(), aNewMults->ChangeArray1(),
                            Tolerance))
    return Standard_False;
  unpackPoles(aNewPoles);
  myKnots = aNewKnots;
  myMults = aNewMults;
  updateKnots();
  return Standard_True;
}

void Law_BSpline::Reverse()
{
  // The count of poles the reversal turns over, taken cyclically for a
  // periodic function: NbPoles + Degree + 1 - (seam multiplicity).
  const Standard_Integer aLast =
    myPeriodic ? NbPoles() + myDeg + 1 - myMults->Value(1) : NbPoles();
  // The knots array may also be the flat knots: reverse fresh copies.
  Handle(TColStd_HArray1OfReal)    aKnots = copyReals(myKnots->Array1());
  Handle(TColStd_HArray1OfInteger) aMults = copyInts(myMults->Array1());
  // The spacings are mirrored while the end values stay: knots 0, 1, 3 become 0, 2, 3. The
  // multiplicities below just change order.
  BSplCLib::Reverse(aKnots->ChangeArray1());
  BSplCLib::Reverse(aMults->ChangeArray1());
  // aLast may exceed the number of poles and is then taken round the period. With 4 poles, degree
  // 2 and a simple seam it is 4 + 3 - 1 = 6, meaning pole 2, and the new order is 2, 1, 4, 3. The
  // weights must follow with the same aLast to stay with their poles.
  BSplCLib::Reverse(myPoles->ChangeArray1(), aLast);
  if (myRational)
    BSplCLib::Reverse(myWeights->ChangeArray1(), aLast);
  myKnots = aKnots;
  myMults = aMults;
  updateKnots();
}

Standard_Real Law_BSpline::ReversedParameter(const Standard_Real U) const
{
  // Mirrors U about the middle of the range: from 1 to 3, U = 1.5 gives 2.5. The result depends on
  // the bounds held at the time of the call.
  return FirstParameter() + LastParameter() - U;
}

void Law_BSpline::Segment(const Standard_Real U1, const Standard_Real U2)
{
  if (U1 > U2)
    Standard_DomainError::Raise("Law_BSpline::Segment");
  // The smallest accepted length grows with the size of the parameters, since bounds far from zero
  // are spaced more coarsely.
  const Standard_Real Eps   = Epsilon(std::max(std::fabs(U1), std::fabs(U2)));
  const Standard_Real Delta = U2 - U1;
  // An empty segment would keep a single knot and no span.
  if (Delta <= Eps)
    Standard_DomainError::Raise("Law_BSpline::Segment");

  Standard_Integer anIndex = 0;
  Standard_Real    aNewU1 = U1, aNewU2 = U2;
  BSplCLib::LocateParameter(myDeg, myKnots->Array1(), myMults->Array1(), U1, myPeriodic, 1, NbKnots(), anIndex,
                            aNewU1);
  anIndex = 0;
  BSplCLib::LocateParameter(myDeg, myKnots->Array1(), myMults->Array1(), U2, myPeriodic, 1, NbKnots(), anIndex,
                            aNewU2);

  TColStd_Array1OfReal    aKnots(1, 2);
  TColStd_Array1OfInteger aMults(1, 2);
  // For a periodic function the end may wrap to before the start: with a period from 0 to 4, the
  // segment 3 to 5 is located at 3 and 1. The knots to insert must be in increasing order, hence
  // 1, 3.
  aKnots(1) = std::min(aNewU1, aNewU2);
  aKnots(2) = std::max(aNewU1, aNewU2);
  // A multiplicity equal to the degree makes the function pass through a pole at each bound, so
  // the wanted part can later be cut out by copying poles. False in the call below keeps knots
  // that already have it.
  aMults(1) = aMults(2) = myDeg;
  InsertKnots(aKnots, aMults, Eps, Standard_False);

  // NewU1 + Delta and the knots inserted at the bounds may differ by the
  // rounding of the sum: knots that close are the bound.
  const Standard_Real aTol =
    4.0 * Epsilon(std::max({std::fabs(U1), std::fabs(U2), std::fabs(aNewU1), std::fabs(aNewU1 + Delta)}));
  if (myPeriodic)
  {
    // The insertion has shifted the knot indices, so the start is located again. Making it the
    // origin and then opening the function puts the segment in one unbroken run: 3 to 5 in the
    // example above, with knots now going from 3 to 7.
    Standard_Real aU = U1;
    anIndex          = 0;
    BSplCLib::LocateParameter(myDeg, myKnots->Array1(), myMults->Array1(), U1, myPeriodic, 1, NbKnots(),
                              anIndex, aU);
    if (std::fabs(myKnots->Value(anIndex + 1) - aU) < aTol)
      ++anIndex;
    SetOrigin(anIndex);
    SetNotPeriodic();
  }

  Standard_Integer i1 = 0, i2 = 0;
  Standard_Real    aU = aNewU1;
  BSplCLib::LocateParameter(myDeg, myKnots->Array1(), myMults->Array1(), aNewU1, myPeriodic, 1, NbKnots(), i1,
                            aU);
  if (std::fabs(myKnots->Value(i1 + 1) - aU) < aTol)
    ++i1;
  // The end is computed as start plus length because aNewU2 may have wrapped. In the example it is
  // 3 + 2 = 5, where aNewU2 is 1.
  BSplCLib::LocateParameter(myDeg, myKnots->Array1(), myMults->Array1(), aNewU1 + Delta, myPeriodic, 1,
                            NbKnots(), i2, aU);
  if (std::fabs(myKnots->Value(i2 + 1) - aU) < aTol)
    ++i2;

  Handle(TColStd_HArray1OfReal)    aNewKnots = sliceOf(myKnots, i1, i2);
  Handle(TColStd_HArray1OfInteger) aNewMults = sliceOf(myMults, i1, i2);
  // The cut ends have multiplicity degree from the insertion. One more makes them the ends of a
  // function that stands alone and starts and stops on its end poles.
  aNewMults->ChangeValue(1)                  = myDeg + 1;
  aNewMults->ChangeValue(aNewMults->Upper()) = myDeg + 1;

  // The poles of the kept spans, counted from the new multiplicities.
  const Standard_Integer aP1 = BSplCLib::PoleIndex(myDeg, i1, myPeriodic, myMults->Array1()) + 1;
  // With degree 2 and multiplicities 3, 2, 2, 3 after insertion there are 7 poles. Keeping knots 2
  // to 3 gives aP1 = 3 and new multiplicities 3, 3, hence 3 poles: 3 to 5. The old multiplicities
  // are needed for this, so the fields are replaced afterwards.
  const Standard_Integer aP2 =
    std::min(aP1 + BSplCLib::NbPoles(myDeg, Standard_False, aNewMults->Array1()) - 1, NbPoles());
  myPoles = sliceOf(myPoles, aP1, aP2);
  if (myRational)
    myWeights = sliceOf(myWeights, aP1, aP2);
  myKnots = aNewKnots;
  myMults = aNewMults;
  updateKnots();
}

void Law_BSpline::SetKnot(const Standard_Integer Index, const Standard_Real K)
{
  if (Index < 1 || Index > NbKnots())
    Standard_OutOfRange::Raise("");
  // The new value must stay clear of both neighbours by its own Epsilon, which keeps the knots
  // strictly increasing. The poles are not adjusted, so moving a knot changes the function.
  const Standard_Real DK = Epsilon(K);
  if (Index == 1)
  {
    if (K >= myKnots->Value(2) - DK)
      Standard_ConstructionError::Raise("");
  }
  else if (Index == NbKnots())
  {
    if (K <= myKnots->Value(NbKnots() - 1) + DK)
      Standard_ConstructionError::Raise("");
  }
  else if (K <= myKnots->Value(Index - 1) + DK || K >= myKnots->Value(Index + 1) - DK)
    Standard_ConstructionError::Raise("");
  if (K != myKnots->Value(Index))
  {
    // The knots array may also be the flat knots.
    Handle(TColStd_HArray1OfReal) aKnots = copyReals(myKnots->Array1());
    aKnots->ChangeValue(Index)           = K;
    myKnots                              = aKnots;
    updateKnots();
  }
}

void Law_BSpline::SetKnot(const Standard_Integer Index, const Standard_Real K, const Standard_Integer M)
{
  // The multiplicity is raised first, at the old knot value, where the insertion finds the knot
  // and leaves the function as it is. No distinct knot is added, so Index still names the same
  // one. If SetKnot then refuses K, the raised multiplicity stays.
  IncreaseMultiplicity(Index, M);
  SetKnot(Index, K);
}

void Law_BSpline::SetKnots(const TColStd_Array1OfReal& K)
{
  // The new knots are checked against the current multiplicities, so their number cannot change
  // here. A refusal comes before any field is touched.
  checkCurveData(NbPoles(), K, myMults->Array1(), myDeg, myPeriodic);
  myKnots = copyReals(K);
  updateKnots();
}

void Law_BSpline::SetPeriodic()
{
  const Standard_Integer aFirst = FirstUKnotIndex();
  const Standard_Integer aLast  = LastUKnotIndex();

  // Knots outside the usable range are left behind, so the kept knots run from the start to the
  // end of one period.
  Handle(TColStd_HArray1OfReal)    aKnots = sliceOf(myKnots, aFirst, aLast);
  Handle(TColStd_HArray1OfInteger) aMults = sliceOf(myMults, aFirst, aLast);
  const Standard_Integer aSeam = std::max(aMults->Value(1), aMults->Value(aMults->Upper()));
  aMults->ChangeValue(1)                = aSeam;
  aMults->ChangeValue(aMults->Upper()) = aSeam;

  const Standard_Integer aNb = BSplCLib::NbPoles(myDeg, Standard_True, aMults->Array1());
  if (aNb < 2 || aNb > NbPoles())
    Standard_ConstructionError::Raise("");
  myPoles = sliceOf(myPoles, 1, aNb);
  if (myRational)
    myWeights = sliceOf(myWeights, 1, aNb);
  myKnots    = aKnots;
  myMults    = aMults;
  // The flag changes after the index queries above, which answer differently for a periodic
  // function, and before updateKnots, which builds the flat knots from it.
  myPeriodic = Standard_True;
  updateKnots();
}

void Law_BSpline::SetOrigin(const Standard_Integer Index)
{
  if (!myPeriodic)
    Standard_NoSuchObject::Raise("Law_BSpline::SetOrigin");
  const Standard_Integer aFirst = FirstUKnotIndex();
  const Standard_Integer aLast  = LastUKnotIndex();
  if (Index < aFirst || Index > aLast)
    Standard_DomainError::Raise("Law_BSpline::SetOrigine");

  const Standard_Integer           aNbK    = NbKnots();
  const Standard_Real              aPeriod = myKnots->Value(aLast) - myKnots->Value(aFirst);
  Handle(TColStd_HArray1OfReal)    aKnots  = new TColStd_HArray1OfReal(1, aNbK);
  Handle(TColStd_HArray1OfInteger) aMults  = new TColStd_HArray1OfInteger(1, aNbK);
  Standard_Integer                 k       = 1;
  for (Standard_Integer i = Index; i <= aLast; ++i, ++k)
  {
    aKnots->ChangeValue(k) = myKnots->Value(i);
    aMults->ChangeValue(k) = myMults->Value(i);
  }
  // Knots passed over by the new origin come back one period later, so the sequence keeps rising:
  // 0, 1, 3, 4 with Index 3 becomes 3, 4, 5, 7. The loop starts after aFirst because that knot is
  // the same point of the period as aLast, already copied.
  for (Standard_Integer i = aFirst + 1; i <= Index; ++i, ++k)
  {
    aKnots->ChangeValue(k) = myKnots->Value(i) + aPeriod;
    aMults->ChangeValue(k) = myMults->Value(i);
  }

  // Each knot passed moves the first pole on by its multiplicity. With simple knots and Index 3 it
  // is 1 + 1 + 1 = 3, so three poles are taken in the order 3, 1, 2. When Index is the last knot,
  // the modulo below brings the start back to pole 1.
  Standard_Integer aStart = 1;
  for (Standard_Integer i = aFirst + 1; i <= Index; ++i)
    aStart += myMults->Value(i);
  const Standard_Integer        aNbP   = NbPoles();
  Handle(TColStd_HArray1OfReal) aPoles = new TColStd_HArray1OfReal(1, aNbP);
  Handle(TColStd_HArray1OfReal) aWeights;
  if (myRational)
    aWeights = new TColStd_HArray1OfReal(1, aNbP);
  for (Standard_Integer i = 0; i < aNbP; ++i)
  {
    const Standard_Integer aSrc = (aStart - 1 + i) % aNbP + 1;
    aPoles->ChangeValue(i + 1)  = myPoles->Value(aSrc);
    if (myRational)
      aWeights->ChangeValue(i + 1) = myWeights->Value(aSrc);
  }
  myKnots   = aKnots;
  myMults   = aMults;
  myPoles   = aPoles;
  myWeights = aWeights;
  updateKnots();
}

void Law_BSpline::SetNotPeriodic()
{
  if (!myPeriodic)
    return;
  Standard_Integer aNbKnots = 0, aNbPoles = 0;
  // The open form writes out knots and poles that the periodic one leaves implied, so both counts
  // are asked for before the arrays are made.
  BSplCLib::PrepareUnperiodize(myDeg, myMults->Array1(), aNbKnots, aNbPoles);
  const Standard_Integer           aDim = dimension();
  TColStd_Array1OfReal             aNewPoles(1, aDim * aNbPoles);
  Handle(TColStd_HArray1OfReal)    aNewKnots = new TColStd_HArray1OfReal(1, aNbKnots);
  Handle(TColStd_HArray1OfInteger) aNewMults = new TColStd_HArray1OfInteger(1, aNbKnots);
  BSplCLib::Unperiodize(myDeg, aDim, myMults->Array1(), myKnots->Array1(), packedPoles(),
                        aNewMults->ChangeArray1(), aNewKnots->ChangeArray1(), aNewPoles);
  unpackPoles(aNewPoles);
  myKnots    = aNewKnots;
  myMults    = aNewMults;
  // The flag is cleared before updateKnots; otherwise the new arrays would be expanded as if they
  // still described one period.
  myPeriodic = Standard_False;
  updateKnots();
}

void Law_BSpline::SetPole(const Standard_Integer Index, const Standard_Real P)
{
  if (Index < 1 || Index > NbPoles())
    Standard_OutOfRange::Raise("");
  // Written in place: the flat knots, the continuity and the rational flag do not depend on pole
  // values, so updateKnots is not needed.
  myPoles->ChangeValue(Index) = P;
}

void Law_BSpline::SetPole(const Standard_Integer Index, const Standard_Real P, const Standard_Real Weight)
{
  SetPole(Index, P);
  SetWeight(Index, Weight);
}

void Law_BSpline::SetWeight(const Standard_Integer Index, const Standard_Real Weight)
{
  if (Index < 1 || Index > NbPoles())
    Standard_OutOfRange::Raise("");
  if (Weight <= THE_TINY)
    Standard_ConstructionError::Raise("");
  if (!myRational && std::fabs(Weight - 1.0) <= THE_TINY)
    return;
  // The first weight that differs from 1 turns a polynomial function into a rational one. The
  // other poles start at weight 1, which leaves their part in the function as it was.
  if (!myRational)
    myWeights = new TColStd_HArray1OfReal(1, NbPoles(), 1.0);
  myWeights->ChangeValue(Index) = Weight;
  // Setting the last differing weight back makes the array pointless: 1, 1, 2 with the third set
  // to 1 is dropped, and the function is polynomial again.
  if (!weightsDiffer(myWeights->Array1()))
    myWeights.Nullify();
  myRational = !myWeights.IsNull();
}

void Law_BSpline::MovePointAndTangent(const Standard_Real U, const Standard_Real NewValue,
                                      const Standard_Real NewDerivative, const Standard_Real Tolerance,
                                      const Standard_Integer StartingCondition,
                                      const Standard_Integer EndingCondition, Standard_Integer& ErrorStatus)
{
  Standard_Real aV = 0.0, aD = 0.0;
  D1(U, aV, aD);
  // BSplCLib takes displacements and not targets: a value of 2 that should become 5 is passed as
  // 3.
  const Standard_Real  aDeltaV = NewValue - aV;
  const Standard_Real  aDeltaD = NewDerivative - aD;
  TColStd_Array1OfReal aNewPoles(1, NbPoles());
  BSplCLib::MovePointAndTangent(U, 1, aDeltaV, aDeltaD, Tolerance, myDeg, myRational, StartingCondition,
                                EndingCondition, myPoles->Array1(), weights(), myFlatKnots->Array1(), aNewPoles,
                                ErrorStatus);
  // The result goes to a separate array and is taken over only on status 0, so with another status
  // the poles stay as they were and the caller must look at ErrorStatus.
  if (ErrorStatus == 0)
    myPoles->ChangeArray1() = aNewPoles;
}
