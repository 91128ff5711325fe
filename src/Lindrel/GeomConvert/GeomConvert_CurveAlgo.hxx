// The B-spline curve algorithms that the plane and space share, written once
// for both: Bezier to B-spline, splitting, knot splitting, Bezier cutting,
// the join of the composite builders, the weight law and closing
// reparameterisation, the concatenation of chains and the cutting of a curve
// at its C0 knots.
//
// Traits (GeomConvert_CurveTraits, Geom2dConvert_CurveTraits) give the curve
// and point types, the junction test, the composite builder call and the
// texts and rules in which the two twins differ.
#ifndef GeomConvert_CurveAlgo_HeaderFile
#define GeomConvert_CurveAlgo_HeaderFile

#include <BSplCLib.hxx>
#include <BSplCLib_EvaluatorFunction.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <PLib.hxx>
#include <Precision.hxx>
#include <Standard_ConstructionError.hxx>
#include <Standard_DomainError.hxx>
#include <Standard_OutOfRange.hxx>
#include <Standard_RangeError.hxx>
#include <TColStd_Array1OfBoolean.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColStd_HArray1OfInteger.hxx>
#include <TColStd_HArray1OfReal.hxx>
#include <gp.hxx>

#include <cmath>
#include <utility>

// The polynomial c + b t + a t^2 of a change of parameter.
class GeomConvert_reparameterise_evaluator : public BSplCLib_EvaluatorFunction
{
public:
  explicit GeomConvert_reparameterise_evaluator(const Standard_Real theCoef[3])
  {
    for (int i = 0; i < 3; ++i)
      myCoef[i] = theCoef[i];
  }

  void Evaluate(const Standard_Integer theDerivativeRequest, const Standard_Real*, const Standard_Real theParameter,
                Standard_Real& theResult, Standard_Integer& theErrorCode) const override
  {
    theErrorCode = 0;
    PLib::EvalPolynomial(theParameter, theDerivativeRequest, 2, 1, myCoef[0], theResult);
  }

private:
  Standard_Real myCoef[3];
};

// The second coordinate of a planar law, values only, inside the span.
class GeomConvert_law_evaluator : public BSplCLib_EvaluatorFunction
{
public:
  explicit GeomConvert_law_evaluator(const Handle(Geom2d_BSplineCurve)& theLaw) : myLaw(theLaw) {}

  void Evaluate(const Standard_Integer theDerivativeRequest, const Standard_Real* theStartEnd,
                const Standard_Real theParameter, Standard_Real& theResult,
                Standard_Integer& theErrorCode) const override
  {
    theErrorCode = 0;
    if (!myLaw.IsNull() && theDerivativeRequest == 0 && theParameter >= theStartEnd[0]
        && theParameter <= theStartEnd[1])
    {
      gp_Pnt2d aP;
      myLaw->D0(theParameter, aP);
      theResult = aP.Y();
    }
    else
      theErrorCode = 1;
  }

private:
  Handle(Geom2d_BSplineCurve) myLaw;
};

template <class T>
class GeomConvert_CurveAlgo
{
public:
  using BSpline      = typename T::BSplineCurve;
  using Bezier       = typename T::BezierCurve;
  using HBSpline     = Standard_Handle<BSpline>;
  using HBezier      = Standard_Handle<Bezier>;
  using Pnt          = typename T::Pnt;
  using Vec          = typename T::Vec;
  using Array1OfPnt  = typename T::Array1OfPnt;
  using CurveArray   = typename T::Array1OfBSplineCurve;
  using HCurveArray  = typename T::HArray1OfBSplineCurve;
  using HHCurveArray = Standard_Handle<HCurveArray>;

  // ---------------------------------------------------------------- basics

  static HBSpline Copy(const HBSpline& theC) { return HBSpline::DownCast(theC->Copy()); }

  // The B-spline of a Bezier curve on [0, 1], its weights when rational.
  static HBSpline FromBezier(const HBezier& theB)
  {
    const Standard_Integer  d = theB->Degree();
    TColStd_Array1OfReal    aK(1, 2);
    TColStd_Array1OfInteger aM(1, 2);
    aK(1) = 0.0;
    aK(2) = 1.0;
    aM(1) = aM(2) = d + 1;
    if (theB->IsRational())
    {
      TColStd_Array1OfReal aW(1, theB->NbPoles());
      theB->Weights(aW);
      return new BSpline(theB->Poles(), aW, aK, aM, d);
    }
    return new BSpline(theB->Poles(), aK, aM, d);
  }

  // Makes a private B-spline non-periodic and clamped, so that its first and
  // last poles are its end points.
  static void MakeClamped(const HBSpline& theC)
  {
    if (theC->IsPeriodic())
      theC->SetNotPeriodic();
    const Standard_Integer d = theC->Degree();
    if (theC->Multiplicity(1) <= d || theC->Multiplicity(theC->NbKnots()) <= d)
      theC->Segment(theC->FirstParameter(), theC->LastParameter());
  }

  // ------------------------------------------------------------- splitting

  static HBSpline SplitByKnots(const HBSpline& theC, const Standard_Integer theFrom, const Standard_Integer theTo,
                               const Standard_Boolean theSameOrientation)
  {
    if (theFrom == theTo)
      Standard_DomainError::Raise("");
    const Standard_Integer aFirst = std::min(theFrom, theTo), aLast = std::max(theFrom, theTo);
    if (aFirst < theC->FirstUKnotIndex() || aLast > theC->LastUKnotIndex())
      T::RaiseKnotIndexRange();
    HBSpline aPiece = Copy(theC);
    aPiece->Segment(theC->Knot(aFirst), theC->Knot(aLast));
    orient(theC, aPiece, theFrom > theTo, theSameOrientation);
    return aPiece;
  }

  static HBSpline SplitByParameters(const HBSpline& theC, const Standard_Real theFrom, const Standard_Real theTo,
                                    const Standard_Boolean theSameOrientation)
  {
    HBSpline aPiece = Copy(theC);
    aPiece->Segment(std::min(theFrom, theTo), std::max(theFrom, theTo));
    orient(theC, aPiece, theFrom > theTo, theSameOrientation);
    return aPiece;
  }

  // --------------------------------------------------------- knot splitting

  // The knot indices, First .. Last, at which a function of degree theDegree
  // with these multiplicities is less than C^theCont.
  static Handle(TColStd_HArray1OfInteger) KnotSplits(const Standard_Integer theFirst, const Standard_Integer theLast,
                                                     const Standard_Integer         theDegree,
                                                     const TColStd_Array1OfInteger& theMults,
                                                     const Standard_Integer         theCont)
  {
    Standard_Integer aNb = 2;
    const Standard_Boolean aAll =
        theCont == 0 || theDegree - BSplCLib::MaxKnotMult(theMults, theFirst, theLast) >= theCont;
    if (!aAll)
      for (Standard_Integer j = theFirst + 1; j < theLast; ++j)
        if (theDegree - theMults(j) < theCont)
          ++aNb;
    Handle(TColStd_HArray1OfInteger) aSplits = new TColStd_HArray1OfInteger(1, aNb);
    Standard_Integer                 k       = 1;
    aSplits->SetValue(k++, theFirst);
    if (!aAll)
      for (Standard_Integer j = theFirst + 1; j < theLast; ++j)
        if (theDegree - theMults(j) < theCont)
          aSplits->SetValue(k++, j);
    aSplits->SetValue(k, theLast);
    return aSplits;
  }

  // --------------------------------------------------------- Bezier cutting

  // The private copy of a Bezier decomposition, over its whole range or over
  // [U1, U2] with bounds snapped inward onto knots within theTol / 2.
  static HBSpline PrepareBezier(const HBSpline& theC)
  {
    HBSpline aC = Copy(theC);
    if (aC->IsPeriodic())
      aC->SetNotPeriodic();
    aC->Segment(aC->FirstParameter(), aC->LastParameter());
    aC->IncreaseMultiplicity(aC->FirstUKnotIndex(), aC->LastUKnotIndex(), aC->Degree());
    return aC;
  }

  static HBSpline PrepareBezier(const HBSpline& theC, const Standard_Real U1, const Standard_Real U2,
                                const Standard_Real theTol)
  {
    if (U2 - U1 < theTol)
      Standard_DomainError::Raise(T::BezierRangeText);
    Standard_Real    aUf = U1, aUl = U2;
    const Standard_Real aHalf = theTol / 2.0;
    HBSpline         aC   = Copy(theC);
    if (aC->IsPeriodic())
      aC->SetNotPeriodic();
    Standard_Integer aI1 = 0, aI2 = 0;
    aC->LocateU(U1, aHalf, aI1, aI2, Standard_False);
    if (aI1 == aI2 && aC->Knot(aI1) > U1)
      aUf = aC->Knot(aI1);
    aC->LocateU(U2, aHalf, aI1, aI2, Standard_False);
    if (aI1 == aI2 && aC->Knot(aI1) < U2)
      aUl = aC->Knot(aI1);
    aC->Segment(aUf, aUl);
    aC->IncreaseMultiplicity(aC->FirstUKnotIndex(), aC->LastUKnotIndex(), aC->Degree());
    return aC;
  }

  static HBezier BezierArc(const HBSpline& theC, const Standard_Integer theIndex)
  {
    if (theIndex < 1 || theIndex > theC->NbKnots() - 1)
      Standard_OutOfRange::Raise(T::BezierArcText);
    const Standard_Integer d = theC->Degree();
    Array1OfPnt            aP(1, d + 1);
    for (Standard_Integer i = 1; i <= d + 1; ++i)
      aP(i) = theC->Pole((theIndex - 1) * d + i);
    if (!theC->IsRational())
      return new Bezier(aP);
    TColStd_Array1OfReal aW(1, d + 1);
    for (Standard_Integer i = 1; i <= d + 1; ++i)
      aW(i) = theC->Weight((theIndex - 1) * d + i);
    return new Bezier(aP, aW);
  }

  // ------------------------------------------------------ composite join

  // The curve made of F followed by S (F's end on S's start), at common
  // degree, S's knots continuing F's (or F's preceding S's when theAfter is
  // false), the spans of the added curve scaled by the derivative ratio at
  // the junction when theWithRatio; then the junction knot lowered as far as
  // theTol allows, down to theMinM.  A curve of lower degree is raised in
  // place.  theGuard separates knots that the maps bring too close.
  static HBSpline Join(const HBSpline& F, const HBSpline& S, const Standard_Boolean theAfter,
                       const Standard_Boolean theWithRatio, const Standard_Integer theMinM,
                       const Standard_Real theTol, const Standard_Boolean theGuard)
  {
    const Standard_Integer d = std::max(F->Degree(), S->Degree());
    if (F->Degree() < d)
      F->IncreaseDegree(d);
    if (S->Degree() < d)
      S->IncreaseDegree(d);
    const Standard_Integer aNbP1 = F->NbPoles(), aNbP2 = S->NbPoles();
    const Standard_Integer aNbK1 = F->NbKnots(), aNbK2 = S->NbKnots();

    Standard_Real r = 1.0;
    if (theWithRatio)
    {
      const Standard_Real aD1 = F->DN(F->LastParameter(), 1).Magnitude();
      const Standard_Real aD2 = S->DN(S->FirstParameter(), 1).Magnitude();
      if (aD1 > Precision::Confusion() && aD2 > Precision::Confusion())
        r = aD1 / aD2;
      if (r < Precision::Confusion() || r > 1.0 / Precision::Confusion())
        r = 1.0;
    }
    // knot -> A k - B for each curve
    Standard_Real aA1 = 1.0, aB1 = 0.0, aA2 = 1.0, aB2 = 0.0, aU = 0.0;
    if (theAfter)
    {
      aA2 = 1.0 / r;
      aB2 = aA2 * S->Knot(1) - F->Knot(aNbK1);
      aU  = F->LastParameter();
    }
    else
    {
      aA1 = r;
      aB1 = aA1 * F->Knot(aNbK1) - S->Knot(1);
      aU  = S->FirstParameter();
    }
    TColStd_Array1OfReal    aK(1, aNbK1 + aNbK2 - 1);
    TColStd_Array1OfInteger aM(1, aNbK1 + aNbK2 - 1);
    for (Standard_Integer i = 1; i < aNbK1; ++i)
    {
      aK(i) = aA1 * F->Knot(i) - aB1;
      if (i >= 2 && theGuard)
        guard(aK, i, Standard_True);
      aM(i) = F->Multiplicity(i);
    }
    aK(aNbK1) = aU;
    if (theGuard)
      guard(aK, aNbK1, Standard_False);
    aM(aNbK1) = d;
    for (Standard_Integer i = 2; i <= aNbK2; ++i)
    {
      const Standard_Integer j = aNbK1 + i - 1;
      aK(j)                    = aA2 * S->Knot(i) - aB2;
      if (theGuard)
        guard(aK, j, Standard_True);
      aM(j) = S->Multiplicity(i);
    }
    Array1OfPnt          aP(1, aNbP1 + aNbP2 - 1);
    TColStd_Array1OfReal aW(1, aNbP1 + aNbP2 - 1);
    const Standard_Real  w = F->Weight(aNbP1) / S->Weight(1);
    for (Standard_Integer i = 1; i < aNbP1; ++i)
    {
      aP(i) = F->Pole(i);
      aW(i) = F->Weight(i);
    }
    for (Standard_Integer i = 1; i <= aNbP2; ++i)
    {
      aP(aNbP1 - 1 + i) = S->Pole(i);
      aW(aNbP1 - 1 + i) = w * S->Weight(i);
    }
    HBSpline         aRes = new BSpline(aP, aW, aK, aM, d);
    Standard_Integer aMul = aM(aNbK1);
    Standard_Boolean aOk  = Standard_True;
    while (aMul > theMinM && aOk)
    {
      --aMul;
      aOk = aRes->RemoveKnot(aNbK1, aMul, theTol);
    }
    return aRes;
  }

  // ---------------------------------------------------------- weight laws

  // True for a rational curve whose weights differ and whose two first or two
  // last weights are not 1 (within Precision::Confusion()).
  static Standard_Boolean HasNonUnitEndWeights(const HBSpline& theC)
  {
    if (!theC->IsRational())
      return Standard_False;
    const Standard_Integer     n  = theC->NbPoles();
    const TColStd_Array1OfReal& aW = *theC->WeightsArray();
    if (!BSplCLib::IsRational(aW, 1, n, 0.0))
      return Standard_False;
    const Standard_Integer anIdx[4] = {1, 2, n - 1, n};
    for (const Standard_Integer i : anIdx)
      if (aW(i) < 1.0 - Precision::Confusion() || aW(i) > 1.0 + Precision::Confusion())
        return Standard_True;
    return Standard_False;
  }

  // The curve C with numerator and denominator multiplied by the second
  // coordinate of theLaw (its knots mapped onto C's range): same points,
  // degree p + q.
  static HBSpline ApplyWeightLaw(const Handle(Geom2d_BSplineCurve)& theLaw, const HBSpline& theC,
                                 const Standard_Real theKnotTol)
  {
    const Standard_Integer p = theC->Degree(), q = theLaw->Degree();
    TColStd_Array1OfReal   aLawK(theLaw->Knots());
    BSplCLib::Reparametrize(theC->FirstParameter(), theC->LastParameter(), aLawK);
    Handle(Geom2d_BSplineCurve) anAnchored =
        new Geom2d_BSplineCurve(theLaw->Poles(), aLawK, theLaw->Multiplicities(), q);
    const Standard_Real aStart = theC->Knot(1), anEnd = theC->Knot(theC->NbKnots());
    Standard_Integer    aN     = 0;
    Handle(TColStd_HArray1OfReal)    aNewK;
    Handle(TColStd_HArray1OfInteger) aNewM;
    BSplCLib::MergeBSplineKnots(theKnotTol, aStart, anEnd, q, aLawK, theLaw->Multiplicities(), p, theC->Knots(),
                                theC->Multiplicities(), aN, aNewK, aNewM);
    TColStd_Array1OfReal aFlat(1, aN + p + q + 1);
    BSplCLib::KnotSequence(aNewK->Array1(), aNewM->Array1(), aFlat);
    Array1OfPnt          aHom(1, theC->NbPoles());
    TColStd_Array1OfReal aW(1, theC->NbPoles());
    homogeneous(theC, aHom, aW);
    GeomConvert_law_evaluator anEval(anAnchored);
    Array1OfPnt               aNum(1, aN);
    TColStd_Array1OfReal      aDen(1, aN);
    Standard_Integer          aStatus = 0;
    BSplCLib::FunctionMultiply(anEval, p, theC->KnotSequence(), aHom, aFlat, p + q, aNum, aStatus);
    BSplCLib::FunctionMultiply(anEval, p, theC->KnotSequence(), aW, aFlat, p + q, aDen, aStatus);
    for (Standard_Integer i = 1; i <= aN; ++i)
      aNum(i) = divided(aNum(i), aDen(i));
    return new BSpline(aNum, aDen, aNewK->Array1(), aNewM->Array1(), p + q);
  }

  // The derivative lengths |C'(start)| / |P'(end)| and |F'(start)| /
  // |C'(end)| of the closing reparameterisation; false when one of the four
  // lengths is too small to divide by.
  static Standard_Boolean ClosingRatios(const HBSpline& P, const HBSpline& C, const HBSpline& F,
                                        Standard_Real& theLambda, Standard_Real& theLambda2)
  {
    const Standard_Real aCs = C->DN(C->FirstParameter(), 1).Magnitude();
    const Standard_Real aPe = P->DN(P->LastParameter(), 1).Magnitude();
    const Standard_Real aFs = F->DN(F->FirstParameter(), 1).Magnitude();
    const Standard_Real aCe = C->DN(C->LastParameter(), 1).Magnitude();
    if (aCs <= Precision::Confusion() || aPe <= Precision::Confusion() || aFs <= Precision::Confusion()
        || aCe <= Precision::Confusion())
      return Standard_False;
    theLambda  = aCs / aPe;
    theLambda2 = aFs / aCe;
    return Standard_True;
  }

  // Whether the last curve C of a loop must be reparameterised so that the
  // closed composite is C1 at its seam: the speeds at both ends of C differ
  // from those of its neighbours in the loop.
  static Standard_Boolean ClosingNeedsReparameterisation(const HBSpline& P, const HBSpline& C, const HBSpline& F)
  {
    Standard_Real aL = 1.0, aL2 = 1.0;
    return ClosingRatios(P, C, F, aL, aL2) && std::abs(aL * aL2 - 1.0) > Precision::Confusion();
  }

  // C reparameterised by u(t) = c + b t + a t^2 over [0, tmax], degree 2p,
  // its first derivative as long as P's at its start and as F's at its end.
  static HBSpline ReparameteriseClosingCurve(const HBSpline& P, const HBSpline& C, const HBSpline& F)
  {
    Standard_Real aL = 1.0, aL2 = 1.0;
    ClosingRatios(P, C, F, aL, aL2);
    const Standard_Integer p    = C->Degree();
    const Standard_Real    aMin = C->FirstParameter(), aMax = C->LastParameter();
    const Standard_Real    aTMax = 2.0 * aL * (aMax - aMin) / (1.0 + aL * aL2);
    const Standard_Real    a     = (aL * aL2 - 1.0) / (2.0 * aL * aTMax);
    const Standard_Real    b = 1.0 / aL, c = aMin;
    const Standard_Integer aNbK = C->NbKnots();
    TColStd_Array1OfReal   aK(1, aNbK);
    TColStd_Array1OfInteger aM(1, aNbK);
    for (Standard_Integer i = 1; i <= aNbK; ++i)
    {
      const Standard_Real aD = C->Knot(i) - c;
      // the root of u(t) = K, in the form without cancellation (exact for a = 0)
      aK(i) = i == 1 ? 0.0 : 2.0 * aD / (b + std::sqrt(std::max(0.0, b * b + 4.0 * a * aD)));
      aM(i) = C->Multiplicity(i) + p;
    }
    const Standard_Integer aFlatLen = C->NbPoles() + p + 1 + p * aNbK;
    TColStd_Array1OfReal   aFlat(1, aFlatLen);
    BSplCLib::KnotSequence(aK, aM, aFlat);
    const Standard_Integer aN = aFlatLen - (2 * p + 1);
    Array1OfPnt            aHom(1, C->NbPoles());
    TColStd_Array1OfReal   aW(1, C->NbPoles());
    homogeneous(C, aHom, aW);
    const Standard_Real                  aCoef[3] = {c, b, a};
    GeomConvert_reparameterise_evaluator anEval(aCoef);
    Array1OfPnt                          aNewP(1, aN);
    TColStd_Array1OfReal                 aNewW(1, aN);
    Standard_Integer                     aStatus = 0;
    BSplCLib::FunctionReparameterise(anEval, p, C->KnotSequence(), aHom, aFlat, 2 * p, aNewP, aStatus);
    BSplCLib::FunctionReparameterise(anEval, p, C->KnotSequence(), aW, aFlat, 2 * p, aNewW, aStatus);
    for (Standard_Integer i = 1; i <= aN; ++i)
      aNewP(i) = divided(aNewP(i), aNewW(i));
    return new BSpline(aNewP, aNewW, aK, aM, 2 * p);
  }

  // ---------------------------------------------------------- concatenation

  // Joins every run of G1 junctions of a chain into one curve (see the
  // package class of each twin).  theIndices is null for the G1 form.
  static void Concat(CurveArray& theCurves, const TColStd_Array1OfReal& theTols,
                     Handle(TColStd_HArray1OfInteger)* theIndices, HHCurveArray& theResult,
                     const Standard_Boolean theClosedG1, const Standard_Real theClosingTol,
                     const Standard_Real theAngularTol)
  {
    const Standard_Boolean isC1 = theIndices != nullptr;
    const Standard_Integer n    = theCurves.Length();
    if (n < 2)
      Standard_RangeError::Raise("TCollection_Array1::Create");
    // One tolerance and one flag per junction, the closing one (n - 1) included.
    TColStd_Array1OfBoolean aFlags(0, n - 1);
    TColStd_Array1OfReal    aT(0, n - 1);
    for (Standard_Integer i = 0; i < n - 1; ++i)
      aT(i) = theTols(i);
    aT(n - 1)      = theClosingTol;
    aFlags(n - 1)  = theClosedG1;
    for (Standard_Integer i = 1; i < n; ++i)
      aFlags(i - 1) = T::JunctionIsTangent(theCurves(i - 1), theCurves(i), aT(i - 1), theAngularTol, isC1);

    Standard_Integer g = 0, c0 = 0;
    for (Standard_Integer index = 0; index <= n - 1;)
    {
      const Standard_Integer aCount = runLength(aFlags, index, n);
      ++g;
      if (index == 0)
        c0 = aCount;
      index += aCount + 1;
    }
    const Standard_Boolean isLoop = theClosedG1 && g == 1;
    if (theClosedG1 && g != 1)
    {
      --g;
      rotate(theCurves, aT, aFlags, c0);
    }
    if (isC1)
      *theIndices = new TColStd_HArray1OfInteger(0, g);
    theResult = new HCurveArray(0, g - 1);
    normalizeEndWeights(theCurves);

    if (isLoop)
    {
      if (isC1)
      {
        (*theIndices)->SetValue(0, 0);
        (*theIndices)->SetValue(1, 0);
      }
      Standard_Integer m = 0;
      for (Standard_Integer i = 0; i < n; ++i)
        if (theCurves(i)->Degree() <= theCurves(m)->Degree())
          m = i;
      if (m != n - 1)
        rotate(theCurves, aT, aFlags, m);
      HBSpline anA = weighted(theCurves(0), isC1);
      for (Standard_Integer j = 1; j < n; ++j)
      {
        HBSpline aC = weighted(theCurves(j), isC1);
        if (j == n - 1 && ClosingNeedsReparameterisation(anA, aC, theCurves(0)))
          aC = ReparameteriseClosingCurve(anA, aC, theCurves(0));
        if (!T::AddToComposite(anA, aC, aT(j - 1), Standard_False, anA))
          Standard_ConstructionError::Raise(T::ConcatErrorText);
      }
      anA->SetPeriodic();
      const Standard_Integer aLast = anA->LastUKnotIndex();
      anA->RemoveKnot(aLast, anA->Multiplicity(aLast) - 1, Precision::Confusion());
      theResult->SetValue(0, anA);
      return;
    }

    Standard_Integer index = 0;
    for (Standard_Integer i = 0; i < g; ++i)
    {
      const Standard_Integer aCount = runLength(aFlags, index, n);
      if (isC1)
      {
        const Standard_Integer aShift = theClosedG1 ? c0 + 1 : 0;
        (*theIndices)->SetValue(i, index + aShift);
        if (i == g - 1)
          (*theIndices)->SetValue(g, aShift);
      }
      for (Standard_Integer j = index; j <= index + aCount; ++j)
      {
        const HBSpline aC = weighted(theCurves(j), isC1);
        if (j == index)
        {
          theResult->SetValue(i, aC);
          continue;
        }
        HBSpline anA = theResult->Value(i);
        if (!T::AddToComposite(anA, aC, aT(j - 1), T::RunsJoinAfter, anA))
          Standard_ConstructionError::Raise(T::ConcatErrorText);
        theResult->SetValue(i, anA);
      }
      index += aCount + 1;
    }
  }

  // ------------------------------------------------------ C0 to C1 cutting

  // Number of pieces of a cut at the knots of multiplicity degree (or more)
  // inside the range.
  static Standard_Integer NbC0Pieces(const HBSpline& theC)
  {
    const Standard_Integer p  = theC->Degree();
    Standard_Integer       nb = 1;
    for (Standard_Integer i = theC->FirstUKnotIndex() + 1; i < theC->LastUKnotIndex(); ++i)
      if (theC->Multiplicity(i) >= p)
        ++nb;
    return nb;
  }

  // Cuts theC into theNb pieces at those knots, with theNb - 1 junction
  // tolerances theTol; tells whether the chain closes with a tangent seam.
  static void CutAtC0(const HBSpline& theC, const Standard_Integer theNb, const Standard_Real theTol,
                      const Standard_Real theClosedAngle, CurveArray& thePieces, TColStd_Array1OfReal& theTols,
                      Standard_Boolean& theClosed)
  {
    const Standard_Integer p = theC->Degree(), l = theC->LastUKnotIndex();
    Standard_Real          aU2 = theC->FirstParameter();
    Standard_Integer       k   = theC->FirstUKnotIndex() + 1;
    for (Standard_Integer i = 0; i < theNb; ++i)
    {
      const Standard_Real aU1 = aU2;
      while (k < l && theC->Multiplicity(k) < p)
        ++k;
      aU2 = theC->Knot(k);
      ++k;
      HBSpline aPiece = Copy(theC);
      aPiece->Segment(aU1, aU2);
      thePieces(i) = aPiece;
    }
    for (Standard_Integer i = 0; i < theNb - 1; ++i)
      theTols(i) = theTol;
    Pnt aP;
    Vec aV1, aV2;
    theC->D1(theC->FirstParameter(), aP, aV1);
    theC->D1(theC->LastParameter(), aP, aV2);
    // A seam is tangent when the end tangents agree in direction: opposite
    // tangents are a cusp.
    theClosed = theC->IsClosed() && aV1.Magnitude() > gp::Resolution() && aV2.Magnitude() > gp::Resolution()
                && aV1.IsParallel(aV2, theClosedAngle) && aV1.Dot(aV2) > 0.0;
  }

  // Cuts theC at its C0 knots and rejoins the tangent runs with the C1
  // concatenation; false, theResult untouched, when there is no inner C0
  // knot.  theClosedAngle is the angle of the closed-seam test.
  static Standard_Boolean RejoinC0Pieces(const HBSpline& theC, const Standard_Real theTol,
                                         const Standard_Real theClosedAngle, const Standard_Real theAngularTol,
                                         HHCurveArray& theResult)
  {
    const Standard_Integer aNb = std::min(NbC0Pieces(theC), theC->NbKnots() - 1);
    if (aNb < 2)
      return Standard_False;
    CurveArray           aPieces(0, aNb - 1);
    TColStd_Array1OfReal aTols(0, aNb - 2);
    Standard_Boolean     aClosed = Standard_False;
    CutAtC0(theC, aNb, theTol, theClosedAngle, aPieces, aTols, aClosed);
    Handle(TColStd_HArray1OfInteger) anIndices;
    Concat(aPieces, aTols, &anIndices, theResult, aClosed, theTol, theAngularTol);
    return Standard_True;
  }

private:
  static void orient(const HBSpline& theC, const HBSpline& thePiece, const Standard_Boolean theDecreasing,
                     const Standard_Boolean theSameOrientation)
  {
    if (theC->IsPeriodic() ? !theSameOrientation : theDecreasing)
      thePiece->Reverse();
  }

  // Moves K(j) up when it lies within the spacing of doubles at K(j - 1)
  // (raised to 5e-10 with theFloor) of it.
  static void guard(TColStd_Array1OfReal& theK, const Standard_Integer j, const Standard_Boolean theFloor)
  {
    const Standard_Real aPrev = std::abs(theK(j - 1));
    Standard_Real       e     = std::nextafter(aPrev, 2.0 * aPrev + 1.0) - aPrev;
    if (theFloor && e < 5.0e-10)
      e = 5.0e-10;
    if (e >= theK(j) - theK(j - 1))
      theK(j) += e;
  }

  static void homogeneous(const HBSpline& theC, Array1OfPnt& thePoles, TColStd_Array1OfReal& theW)
  {
    for (Standard_Integer i = 1; i <= theC->NbPoles(); ++i)
    {
      theW(i)     = theC->Weight(i);
      thePoles(i) = theC->Pole(i);
      thePoles(i).ChangeCoord().Multiply(theW(i));
    }
  }

  static Pnt divided(const Pnt& theP, const Standard_Real theW)
  {
    Pnt aP = theP;
    aP.ChangeCoord().Divide(theW);
    return aP;
  }

  static Standard_Integer runLength(const TColStd_Array1OfBoolean& theFlags, const Standard_Integer theIndex,
                                    const Standard_Integer n)
  {
    Standard_Integer aCount = 0;
    while (theIndex + aCount <= n - 2 && theFlags(theIndex + aCount))
      ++aCount;
    return aCount;
  }

  // Rotates the chain so that old curve s + 1 comes first and old curve s
  // last, the junction tolerances and flags (the closing one included) with
  // it, in the caller's array.
  static void rotate(CurveArray& theCurves, TColStd_Array1OfReal& theT, TColStd_Array1OfBoolean& theG,
                     const Standard_Integer s)
  {
    const Standard_Integer  n = theCurves.Length();
    const CurveArray        aC(theCurves);
    const TColStd_Array1OfReal    aT(theT);
    const TColStd_Array1OfBoolean aG(theG);
    for (Standard_Integer i = 0; i < n; ++i)
    {
      const Standard_Integer k = (i + s + 1) % n;
      theCurves(i)             = aC(k);
      theT(i)                  = aT(k);
      theG(i)                  = aG(k);
    }
  }

  // Brings to 1 the weights of rational curves whose two first and two last
  // weights are equal, in place (the first weight read once).
  static void normalizeEndWeights(CurveArray& theCurves)
  {
    for (Standard_Integer i = theCurves.Lower(); i <= theCurves.Upper(); ++i)
    {
      const HBSpline& aC = theCurves(i);
      if (!aC->IsRational())
        continue;
      const Standard_Integer n = aC->NbPoles();
      const Standard_Real    a = aC->Weight(1);
      if (a == 1.0 || aC->Weight(2) != a || aC->Weight(n - 1) != a || aC->Weight(n) != a)
        continue;
      for (Standard_Integer j = 1; j <= n; ++j)
        aC->SetWeight(j, aC->Weight(j) / a);
    }
  }

  static HBSpline weighted(const HBSpline& theC, const Standard_Boolean theC1)
  {
    if (!theC1 || !HasNonUnitEndWeights(theC))
      return theC;
    return ApplyWeightLaw(T::HermitLaw(theC), theC, T::WeightLawTolerance(theC));
  }
};

#endif
