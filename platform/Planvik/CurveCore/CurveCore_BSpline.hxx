// The body of the B-spline curves of the plane and of space, written once
// over the type of their poles: the data, its checks, the editing that does
// not depend on the dimension, the queries and the evaluation.  The curve
// classes derive from it and override their base's operations with its
// own; what they do differently (the refusals of RemoveKnot, SetPeriodic)
// stays with them.  They declare its instantiation extern in their header
// and make it in their source, so that the longer operations are compiled
// once.
//
// Traits gives the types (Pnt, Vec, Array1OfPnt, HArray1OfPnt), Name (the
// class name used in messages) and AllowsBreaks: whether an interior knot
// (every knot of a periodic curve) may reach multiplicity Degree + 1, where
// the curve may break, or stops at the degree.
//
// Data: poles P(1..n), optional weights, distinct increasing knots K(1..k)
// with multiplicities M(1..k), the degree p (1 .. MaxDegree()), all numbered
// from 1 and owned by the curve.  The knot vector is BSplCLib's: a
// non-periodic curve has n = sum(M) - p - 1 poles and the range
// [K(FirstUKnotIndex), K(LastUKnotIndex)]; a periodic curve has
// n = M(1) + ... + M(k-1) poles, M(1) = M(k), and the range [K(1), K(k)] is
// one period.  Weights exceed gp::Resolution().  Data that break these rules
// raise Standard_ConstructionError; indices out of range raise
// Standard_OutOfRange, arrays of the wrong length Standard_DimensionError.
// An operation that raises leaves the curve as it was.
#ifndef CurveCore_BSpline_HeaderFile
#define CurveCore_BSpline_HeaderFile

#include <BSplCLib.hxx>
#include <BSplCLib_SpanBasis.hxx>
#include <BSplCLib_SpanKernel.hxx>
#include <CurveCore.hxx>
#include <ElCLib.hxx>
#include <Precision.hxx>
#include <Standard_ConstructionError.hxx>
#include <Standard_DefineAlloc.hxx>
#include <Standard_DimensionError.hxx>
#include <Standard_DomainError.hxx>
#include <Standard_OutOfRange.hxx>
#include <Standard_RangeError.hxx>
#include <TColStd_HArray1OfInteger.hxx>
#include <TColStd_HArray1OfReal.hxx>
#include <gp.hxx>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <string>
#include <utility>

#if defined(__SSE2__)
  #include <emmintrin.h>
#endif

template <class Traits>
class CurveCore_BSpline
{
public:
  using Pnt          = typename Traits::Pnt;
  using Vec          = typename Traits::Vec;
  using Array1OfPnt  = typename Traits::Array1OfPnt;
  using HArray1OfPnt = typename Traits::HArray1OfPnt;

  DEFINE_STANDARD_ALLOC

  static constexpr Standard_Integer MaxDegree() { return 25; }

  // ---- editing

  // Raises the degree without changing the shape; a non-periodic curve
  // comes out clamped on its range.  A degree below the current one or
  // above MaxDegree() raises Standard_ConstructionError.
  void IncreaseDegree(const Standard_Integer theDegree);

  // Raises the multiplicity of knot theIndex (of each knot theI1 .. theI2)
  // to theM; knots already at theM or above are left.
  void IncreaseMultiplicity(const Standard_Integer theIndex, const Standard_Integer theM)
  {
    IncreaseMultiplicity(theIndex, theIndex, theM);
  }
  void IncreaseMultiplicity(const Standard_Integer theI1, const Standard_Integer theI2, const Standard_Integer theM)
  {
    insertAtKnots(theI1, theI2, theM, Standard_False, "::IncreaseMultiplicity");
  }
  // Adds theStep to the multiplicities of knots theI1 .. theI2.
  void IncrementMultiplicity(const Standard_Integer theI1, const Standard_Integer theI2,
                             const Standard_Integer theStep)
  {
    insertAtKnots(theI1, theI2, theStep, Standard_True, "::IncrementMultiplicity");
  }

  // Inserts U with multiplicity theM (added to an existing knot within
  // theParametricTolerance when theAdd, else raising it to at least theM).
  // Multiplicities are capped at the largest one the curve allows (end
  // knots of a non-periodic curve at Degree + 1), so inserting at an end of
  // a clamped curve, or at a full knot, changes nothing.  A knot outside
  // the range of a non-periodic curve or a negative multiplicity raises
  // Standard_ConstructionError, before any change.
  void InsertKnot(const Standard_Real U, const Standard_Integer theM = 1,
                  const Standard_Real theParametricTolerance = 0.0, const Standard_Boolean theAdd = Standard_True)
  {
    const TColStd_Array1OfReal    aK(U, 1, 1);
    const TColStd_Array1OfInteger aM(theM, 1, 1);
    InsertKnots(aK, aM, theParametricTolerance, theAdd);
  }
  void InsertKnots(const TColStd_Array1OfReal& theKnots, const TColStd_Array1OfInteger& theMults,
                   const Standard_Real theParametricTolerance = 0.0, const Standard_Boolean theAdd = Standard_False);

  // Restricts the curve in place to [U1, U2] (non-periodic, clamped, same
  // parameterisation).  On a periodic curve U2 - U1 may exceed the period
  // by Precision::PConfusion() at most; the knots of the piece start at U1.
  // Bounds outside the range of a non-periodic curve (beyond
  // Precision::PConfusion(), else they are brought onto it), or U1 >= U2,
  // raise Standard_DomainError.
  void Segment(const Standard_Real U1, const Standard_Real U2);

  // The pieces of a non-periodic curve between its successive knots
  // theBreaks(i) and theBreaks(i + 1) (knot indices, increasing, in
  // FirstUKnotIndex() .. LastUKnotIndex(), at least two), each clamped on
  // its range, with the curve's parameters: every break is raised to
  // multiplicity Degree in one insertion and each piece takes its poles and
  // knots from the result, so the cost is that of the curve, not of the
  // curve per piece.  theTake(Poles, Weights, Knots, Mults) receives the
  // pieces in order (arrays numbered from 1, Weights null for a polynomial
  // curve), valid during the call only.  A periodic curve or other breaks
  // raise Standard_DomainError, before any piece.
  template <class Take>
  void SplitAtKnots(const TColStd_Array1OfInteger& theBreaks, Take&& theTake) const;

  // New knot values (same count, strictly increasing, else
  // Standard_ConstructionError); the poles stay, so the shape changes.
  void SetKnot(const Standard_Integer theIndex, const Standard_Real theK)
  {
    checkIndex(theIndex, NbKnots(), "::SetKnot");
    const Standard_Real aEps = Epsilon(std::abs(theK));
    if ((theIndex > 1 && !(theK - myKnots->Value(theIndex - 1) > aEps))
        || (theIndex < NbKnots() && !(myKnots->Value(theIndex + 1) - theK > aEps)))
      raise<Standard_ConstructionError>("::SetKnot: knots not increasing");
    if (theK == myKnots->Value(theIndex))
      return;
    myKnots->SetValue(theIndex, theK);
    updateKnots();
  }
  void SetKnot(const Standard_Integer theIndex, const Standard_Real theK, const Standard_Integer theM)
  {
    SetKnot(theIndex, theK);
    IncreaseMultiplicity(theIndex, theM);
  }
  void SetKnots(const TColStd_Array1OfReal& theK);

  // The same curve as a clamped non-periodic one over its period; nothing
  // is done for a non-periodic curve.
  void SetNotPeriodic();

  // A weight not above gp::Resolution() raises Standard_ConstructionError.
  // Weights that all become equal make the curve polynomial.
  void SetPole(const Standard_Integer theIndex, const Pnt& theP)
  {
    checkIndex(theIndex, NbPoles(), "::SetPole");
    myPoles->SetValue(theIndex, theP);
  }
  void SetPole(const Standard_Integer theIndex, const Pnt& theP, const Standard_Real theWeight)
  {
    checkIndex(theIndex, NbPoles(), "::SetPole");
    checkWeight(theWeight);
    myPoles->SetValue(theIndex, theP);
    SetWeight(theIndex, theWeight);
  }
  void SetWeight(const Standard_Integer theIndex, const Standard_Real theWeight);

  // ---- queries

  Standard_Boolean IsRational() const { return !myWeights.IsNull(); }
  Standard_Integer Degree() const { return myDeg; }
  Standard_Integer NbPoles() const { return myPoles->Length(); }
  Standard_Integer NbKnots() const { return myKnots->Length(); }

  // The knots that bound the range: 1 and NbKnots for a periodic curve.
  Standard_Integer FirstUKnotIndex() const
  {
    return myPeriodic ? 1 : BSplCLib::FirstUKnotIndex(myDeg, myMults->Array1());
  }
  Standard_Integer LastUKnotIndex() const
  {
    return myPeriodic ? NbKnots() : BSplCLib::LastUKnotIndex(myDeg, myMults->Array1());
  }

  Standard_Real Knot(const Standard_Integer theIndex) const
  {
    checkIndex(theIndex, NbKnots(), "::Knot");
    return myKnots->Value(theIndex);
  }
  void Knots(TColStd_Array1OfReal& theK) const { copyTo(myKnots->Array1(), theK, "::Knots"); }
  // The flat knots: NbPoles + Degree + 1 values, or NbPoles + 2 Degree + 1
  // for a periodic curve.
  void KnotSequence(TColStd_Array1OfReal& theK) const { copyTo(myFlatKnots->Array1(), theK, "::KnotSequence"); }
  Standard_Integer Multiplicity(const Standard_Integer theIndex) const
  {
    checkIndex(theIndex, NbKnots(), "::Multiplicity");
    return myMults->Value(theIndex);
  }
  void Multiplicities(TColStd_Array1OfInteger& theM) const
  {
    copyTo(myMults->Array1(), theM, "::Multiplicities");
  }
  const Pnt& Pole(const Standard_Integer theIndex) const
  {
    checkIndex(theIndex, NbPoles(), "::Pole");
    return myPoles->Value(theIndex);
  }
  void          Poles(Array1OfPnt& theP) const { copyTo(myPoles->Array1(), theP, "::Poles"); }
  Standard_Real Weight(const Standard_Integer theIndex) const
  {
    checkIndex(theIndex, NbPoles(), "::Weight");
    return myWeights.IsNull() ? 1.0 : myWeights->Value(theIndex);
  }
  // All 1 for a polynomial curve.
  void Weights(TColStd_Array1OfReal& theW) const
  {
    if (theW.Length() != NbPoles())
      raise<Standard_DimensionError>("::Weights");
    if (myWeights.IsNull())
      theW.Init(1.0);
    else
      copyTo(myWeights->Array1(), theW, "::Weights");
  }

  const Array1OfPnt&             Poles() const { return myPoles->Array1(); }
  const TColStd_Array1OfReal&    Knots() const { return myKnots->Array1(); }
  const TColStd_Array1OfInteger& Multiplicities() const { return myMults->Array1(); }
  const TColStd_Array1OfReal&    KnotSequence() const { return myFlatKnots->Array1(); }
  // The weights, nullptr for a polynomial curve.
  const TColStd_Array1OfReal* WeightsArray() const { return myWeights.IsNull() ? nullptr : &myWeights->Array1(); }

  // The distinct knots around U: I1 = I2 = i when U is within
  // |theParametricTolerance| of knot i; otherwise K(I1) < U < K(I2), with
  // I1 = 0 below the first knot and I2 = NbKnots + 1 above the last.  A
  // periodic U is first brought into the period.  With theWithKnotRepetition
  // the indices refer to the flat knots.
  void LocateU(const Standard_Real U, const Standard_Real theParametricTolerance, Standard_Integer& theI1,
               Standard_Integer& theI2, const Standard_Boolean theWithKnotRepetition = Standard_False) const;

  // A parameter step that moves the point by at most theTolerance.
  void Resolution(const Standard_Real theTolerance, Standard_Real& theUTolerance) const
  {
    BSplCLib::Resolution(myPoles->Array1(), WeightsArray(), NbPoles(), myFlatKnots->Array1(), myDeg, theTolerance,
                         theUTolerance);
  }

  // ---- the curve interface (the classes override their base with these)

  void Reverse();
  Standard_Real ReversedParameter(const Standard_Real U) const { return FirstParameter() + LastParameter() - U; }

  Standard_Real    FirstParameter() const { return myFlatKnots->Value(myDeg + 1); }
  Standard_Real    LastParameter() const { return myFlatKnots->Value(myFlatKnots->Length() - myDeg); }
  Standard_Boolean IsClosed() const
  {
    return myPeriodic || StartPoint().Distance(EndPoint()) <= Precision::Confusion();
  }
  // From the highest multiplicity m of an interior knot (every knot of a
  // periodic curve is interior): Degree - m = 0 or less gives C0, 1 C1, 2 C2,
  // more C3; no interior knot gives CN.
  GeomAbs_Shape Continuity() const
  {
    return myMaxInteriorMult == 0 ? GeomAbs_CN : CurveCore::Shape(myDeg - myMaxInteriorMult);
  }
  // For N >= 0.
  Standard_Boolean IsCN(const Standard_Integer N) const
  {
    return myMaxInteriorMult == 0 || N <= myDeg - myMaxInteriorMult;
  }

  // The span of U is guessed from the spans' mean length and checked
  // against the knots (a binary search when the guess misses), then the
  // evaluation jumps to the kernel chosen for the curve's kind (degree,
  // rational or not, periodic or not) when its data were set, which runs on
  // that span with the curve's own arrays.
  BSPLCLIB_ALWAYS_INLINE void D0(const Standard_Real U, Pnt& theP) const { evaluate<0>(U, theP); }
  BSPLCLIB_ALWAYS_INLINE void D1(const Standard_Real U, Pnt& theP, Vec& theV1) const { evaluate<1>(U, theP, theV1); }
  BSPLCLIB_ALWAYS_INLINE void D2(const Standard_Real U, Pnt& theP, Vec& theV1, Vec& theV2) const
  {
    evaluate<2>(U, theP, theV1, theV2);
  }
  BSPLCLIB_ALWAYS_INLINE void D3(const Standard_Real U, Pnt& theP, Vec& theV1, Vec& theV2, Vec& theV3) const
  {
    evaluate<3>(U, theP, theV1, theV2, theV3);
  }
  // The same on the span of zero-based flat index theSpan (of KnotSequence()),
  // for callers that found it themselves (U within the period of a periodic
  // curve, inside that span or beyond the end of the range the span ends);
  // nothing is checked.  Inline: one jump to the kernel of the curve's kind.
  void D0OnSpan(const Standard_Real U, const Standard_Integer theSpan, Pnt& theP) const
  {
    myKernels->D0(*this, U, theP, theSpan);
  }
  void D1OnSpan(const Standard_Real U, const Standard_Integer theSpan, Pnt& theP, Vec& theV1) const
  {
    myKernels->D1(*this, U, theP, theV1, theSpan);
  }
  void D2OnSpan(const Standard_Real U, const Standard_Integer theSpan, Pnt& theP, Vec& theV1, Vec& theV2) const
  {
    myKernels->D2(*this, U, theP, theV1, theV2, theSpan);
  }
  void D3OnSpan(const Standard_Real U, const Standard_Integer theSpan, Pnt& theP, Vec& theV1, Vec& theV2,
                Vec& theV3) const
  {
    myKernels->D3(*this, U, theP, theV1, theV2, theV3, theSpan);
  }
  // The spans of KnotSequence() as the evaluators search them, for
  // callers that search the spans themselves (it reads the table that the
  // curve keeps for uneven knots: valid while the curve is unchanged).
  const BSplCLib_SpanBasis::Spans& KnotSpans() const noexcept { return mySpans; }
  // N below 1 raises Standard_RangeError.
  Vec DN(const Standard_Real U, const Standard_Integer N) const
  {
    if (N < 1)
      raise<Standard_RangeError>("::DN");
    Vec aV;
    BSplCLib::DN(U, N, 0, myDeg, myPeriodic, myPoles->Array1(), WeightsArray(), myFlatKnots->Array1(),
                 BSplCLib::NoMults(), aV);
    return aV;
  }

  // The end poles when the ends are clamped; a periodic curve ends where it
  // starts.
  Pnt StartPoint() const
  {
    if (myMults->Value(1) == myDeg + 1)
      return myPoles->Value(1);
    Pnt aP;
    D0(FirstParameter(), aP);
    return aP;
  }
  Pnt EndPoint() const
  {
    if (myPeriodic)
      return StartPoint();
    if (myMults->Value(NbKnots()) == myDeg + 1)
      return myPoles->Value(NbPoles());
    Pnt aP;
    D0(LastParameter(), aP);
    return aP;
  }

  template <class Trsf>
  void Transform(const Trsf& theT)
  {
    for (Pnt& aP : myPoles->ChangeArray1())
      aP.Transform(theT);
  }

protected:
  // The arrays of a new state of the curve, numbered from 1.
  struct Arrays
  {
    Standard_Handle<HArray1OfPnt>    Poles;
    Handle(TColStd_HArray1OfReal)    Weights;
    Handle(TColStd_HArray1OfReal)    Knots;
    Handle(TColStd_HArray1OfInteger) Mults;

    Arrays() = default;
    Arrays(const Standard_Integer theNbPoles, const Standard_Integer theNbKnots, const Standard_Boolean theRational)
        : Poles(new HArray1OfPnt(1, theNbPoles)),
          Knots(new TColStd_HArray1OfReal(1, theNbKnots)),
          Mults(new TColStd_HArray1OfInteger(1, theNbKnots))
    {
      if (theRational)
        Weights = new TColStd_HArray1OfReal(1, theNbPoles);
    }
    TColStd_Array1OfReal* ChangeWeights() const { return Weights.IsNull() ? nullptr : &Weights->ChangeArray1(); }
  };

  CurveCore_BSpline() = default;

  // Checks the data and takes renumbered copies of the arrays.
  void init(const Array1OfPnt& thePoles, const TColStd_Array1OfReal* theWeights,
            const TColStd_Array1OfReal& theKnots, const TColStd_Array1OfInteger& theMults,
            const Standard_Integer theDegree, const Standard_Boolean thePeriodic,
            const Standard_Boolean theCheckRational);

  // A deep copy of theOther.
  void copyData(const CurveCore_BSpline& theOther);

  // Installs new arrays (for the degree and periodicity already set) and
  // updates what derives from them.
  void setData(const Arrays& theData)
  {
    myPoles   = theData.Poles;
    myWeights = theData.Weights;
    myKnots   = theData.Knots;
    myMults   = theData.Mults;
    updateKnots();
  }
  void setData(Arrays&& theData)
  {
    myPoles   = std::move(theData.Poles);
    myWeights = std::move(theData.Weights);
    myKnots   = std::move(theData.Knots);
    myMults   = std::move(theData.Mults);
    updateKnots();
  }

  // Drops the weights when they are all equal.
  void checkRational()
  {
    if (!myWeights.IsNull() && !BSplCLib::IsRational(myWeights->Array1(), 1, myWeights->Length()))
      myWeights.Nullify();
    chooseKernels();
  }

  // Lowers knot theIndex (in 1 .. NbKnots) to multiplicity theM >= 0 when
  // the curve moves by at most theTolerance: true when done, also when the
  // multiplicity is already at most theM.  False, the curve unchanged, for
  // an end knot of a non-periodic curve, the removal of the seam of a
  // periodic one, too few poles left, or a move beyond the tolerance.
  Standard_Boolean removeKnot(const Standard_Integer theIndex, const Standard_Integer theM,
                              const Standard_Real theTolerance);

  Standard_Handle<HArray1OfPnt>    myPoles;
  Handle(TColStd_HArray1OfReal)    myWeights;
  Handle(TColStd_HArray1OfReal)    myKnots;
  Handle(TColStd_HArray1OfInteger) myMults;
  Handle(TColStd_HArray1OfReal)    myFlatKnots;
  Standard_Boolean                 myPeriodic = Standard_False;
  Standard_Integer                 myDeg      = 0;
  // The highest multiplicity of an interior knot; 0 without one.
  Standard_Integer myMaxInteriorMult = 0;
  // The spans of the flat knots, for the span search of the evaluators.
  BSplCLib_SpanBasis::IndexedSpans mySpans;

private:
  // Flat knots and continuity from the knots.
  void updateKnots();
  typedef BSplCLib_CacheKernel::Coords<Pnt> Tr;
  static constexpr Standard_Integer         Dim = Tr::Dim;

  // The evaluation kernels of one kind of curve, order by order: value and
  // derivatives at U on the span of zero-based flat index theSpan (last, so
  // that an evaluator that found the span passes its other arguments on
  // unmoved).  Each is compiled for its degree, rational or not, and for the
  // way the span's poles are read (cyclically for a periodic curve); the
  // curve keeps the set of its kind (chooseKernels) so that an evaluation
  // settles its kind by one jump.
  struct Kernels
  {
    void (*D0)(const CurveCore_BSpline&, Standard_Real, Pnt&, Standard_Integer);
    void (*D1)(const CurveCore_BSpline&, Standard_Real, Pnt&, Vec&, Standard_Integer);
    void (*D2)(const CurveCore_BSpline&, Standard_Real, Pnt&, Vec&, Vec&, Standard_Integer);
    void (*D3)(const CurveCore_BSpline&, Standard_Real, Pnt&, Vec&, Vec&, Vec&, Standard_Integer);
  };

  template <int N>
  auto kernelOf() const noexcept
  {
    if constexpr (N == 0)
      return myKernels->D0;
    else if constexpr (N == 1)
      return myKernels->D1;
    else if constexpr (N == 2)
      return myKernels->D2;
    else
      return myKernels->D3;
  }

  // Value and derivatives up to N = sizeof...(theV) at U: the span search
  // inline, then the kernel.  A parameter outside the period of a periodic
  // curve goes to evaluateInPeriod, out of line, so that this path calls
  // nothing but the kernel, by a jump.
  template <int N, class... V>
  BSPLCLIB_ALWAYS_INLINE void evaluate(const Standard_Real U, Pnt& theP, V&... theV) const
  {
    const Standard_Real* t = myFlatKnots->Array1().begin();
    if (myPeriodic && !(U >= t[mySpans.Lo] && U < t[mySpans.Hi + 1]))
      return evaluateInPeriod<N>(U, theP, theV...);
    kernelOf<N>()(*this, U, theP, theV..., mySpans.Find(t, U));
  }
  template <int N, class... V>
  [[gnu::noinline]] void evaluateInPeriod(const Standard_Real U, Pnt& theP, V&... theV) const
  {
    const Standard_Real* t = myFlatKnots->Array1().begin();
    Standard_Real        u = U;
    BSplCLib_LocalBasis::ToPeriod(u, t[mySpans.Lo], t[mySpans.Hi + 1]);
    kernelOf<N>()(*this, u, theP, theV..., mySpans.Find(t, u));
  }

  // The kernel of degree P (-1: any), rational when Rat, reading the poles
  // cyclically when Wrap, for the order N = sizeof...(V): the value into
  // theP, the derivatives into theV.  P = -1 and Wrap on a non-periodic
  // curve give the same bits as a fixed degree and straight reading: the
  // same operations on the same numbers.
  template <int P, bool Rat, bool Wrap, class... V>
  static void kernel(const CurveCore_BSpline& theC, const Standard_Real U, Pnt& theP, V&... theV,
                     const Standard_Integer theSpan)
  {
    constexpr int          N = static_cast<int>(sizeof...(V));
    const Standard_Integer p = P >= 0 ? P : theC.myDeg;
    Standard_Real          r[(N + 1) * Dim];
    const Standard_Real*   aLK    = theC.myFlatKnots->Array1().begin() + theSpan - p + 1;
    const Pnt*             aPoles = theC.myPoles->Array1().begin();
    // Straight reading needs no count of poles.
    const Standard_Integer aNb = Wrap ? theC.myPoles->Length() : 0;
    const Standard_Real*   aW  = Rat ? theC.myWeights->Array1().begin() : nullptr;
    if constexpr (N == 0)
      BSplCLib_SpanKernel::CombineFor<P, Rat, 0, Pnt, Wrap>(U, p, aLK, theSpan - p, aPoles, aNb, aW, 0, r);
    else
      BSplCLib_SpanKernel::DeBoorFor<P, Rat, N, Pnt, Wrap>(U, p, aLK, theSpan - p, aPoles, aNb, aW, r);
    Tr::Set(theP, r);
    if constexpr (N > 0)
    {
      const Standard_Real* aV = r;
      ((aV += Dim, theV = Tr::ToVec(aV)), ...);
    }
  }

  // The kernels of degree P (D3: of degree P3), rational when Rat, reading
  // the poles cyclically when Wrap.
  template <int P, bool Rat, bool Wrap, int P3 = P>
  static constexpr Kernels kernels() noexcept
  {
    return Kernels{&kernel<P, Rat, Wrap>, &kernel<P, Rat, Wrap, Vec>, &kernel<P, Rat, Wrap, Vec, Vec>,
                   &kernel<P3, Rat, Wrap, Vec, Vec, Vec>};
  }

  // The kernels of the curve's kind.  The degrees compiled are those curves
  // mostly have: 1 to 3 rational or not, 4 to 7 polynomial (approximated
  // curves, read for their values and first two derivatives); the others
  // take the kernels of any degree.
  void chooseKernels() noexcept
  {
    static constexpr Kernels aPolynomial[2][8] = {
      {kernels<-1, false, false>(), kernels<1, false, false>(), kernels<2, false, false>(),
       kernels<3, false, false>(), kernels<4, false, false, -1>(), kernels<5, false, false, -1>(),
       kernels<6, false, false, -1>(), kernels<7, false, false, -1>()},
      {kernels<-1, false, true>(), kernels<1, false, true>(), kernels<2, false, true>(), kernels<3, false, true>(),
       kernels<4, false, true, -1>(), kernels<5, false, true, -1>(), kernels<6, false, true, -1>(),
       kernels<7, false, true, -1>()}};
    static constexpr Kernels aRational[2][4] = {
      {kernels<-1, true, false>(), kernels<1, true, false>(), kernels<2, true, false>(), kernels<3, true, false>()},
      {kernels<-1, true, true>(), kernels<1, true, true>(), kernels<2, true, true>(), kernels<3, true, true>()}};
    const Standard_Integer aPer = myPeriodic ? 1 : 0;
    myKernels = myWeights.IsNull() ? &aPolynomial[aPer][myDeg >= 1 && myDeg <= 7 ? myDeg : 0]
                                   : &aRational[aPer][myDeg >= 1 && myDeg <= 3 ? myDeg : 0];
  }

  // The kernels of the curve's kind, set with its data.
  const Kernels* myKernels = nullptr;

  // The largest multiplicity of an interior knot (of every knot of a
  // periodic curve).
  Standard_Integer maxInteriorMult() const { return Traits::AllowsBreaks ? myDeg + 1 : myDeg; }

  template <class Failure>
  [[noreturn]] static void raise(const char* theWhat)
  {
    Failure::Raise((std::string(Traits::Name) + theWhat).c_str());
  }

  static void checkIndex(const Standard_Integer theIndex, const Standard_Integer theUpper, const char* theWhat)
  {
    if (theIndex < 1 || theIndex > theUpper)
      raise<Standard_OutOfRange>(theWhat);
  }

  static void checkWeight(const Standard_Real theW)
  {
    if (!(theW > gp::Resolution()))
      raise<Standard_ConstructionError>(": weight not positive");
  }

  static void checkIncreasing(const TColStd_Array1OfReal& theK);

  // The sum of the multiplicities when they run from 1 to the largest
  // allowed (Degree + 1 at the ends of a non-periodic curve), periodic ends
  // equal; -1 otherwise.  At least two of them.
  Standard_Integer sumOfMults(const TColStd_Array1OfInteger& theM) const;

  void insertAtKnots(const Standard_Integer theI1, const Standard_Integer theI2, const Standard_Integer theM,
                     const Standard_Boolean theAdd, const char* theWhat);

  template <class HArray, class Array>
  static Standard_Handle<HArray> renumbered(const Array& theA)
  {
    Standard_Handle<HArray> aH = new HArray(1, theA.Length());
    std::copy(theA.begin(), theA.end(), aH->ChangeArray1().begin());
    return aH;
  }

  template <class Array>
  static void copyTo(const Array& theFrom, Array& theTo, const char* theWhat)
  {
    if (theTo.Length() != theFrom.Length())
      raise<Standard_DimensionError>(theWhat);
    for (Standard_Integer i = 0; i < theFrom.Length(); ++i)
      theTo(theTo.Lower() + i) = theFrom(theFrom.Lower() + i);
  }
};

template <class Traits>
void CurveCore_BSpline<Traits>::IncreaseDegree(const Standard_Integer theDegree)
{
  if (theDegree == myDeg)
    return;
  if (theDegree < myDeg || theDegree > MaxDegree())
    raise<Standard_ConstructionError>("::IncreaseDegree");
  const TColStd_Array1OfInteger& aMults = myMults->Array1();
  const Standard_Integer         aStep  = theDegree - myDeg;
  Standard_Integer               aNbPoles;
  if (myPeriodic)
    aNbPoles = NbPoles() + aStep * (NbKnots() - 1);
  else
  {
    // Clamped on the range: ends theDegree + 1, interior multiplicities
    // raised by the step.
    const Standard_Integer aFirst = FirstUKnotIndex(), aLast = LastUKnotIndex();
    aNbPoles                      = theDegree + 1;
    for (Standard_Integer i = aFirst + 1; i < aLast; ++i)
      aNbPoles += aMults(i) + aStep;
  }
  const Arrays aNew(aNbPoles, BSplCLib::IncreaseDegreeCountKnots(myDeg, theDegree, myPeriodic, aMults),
                    IsRational());
  BSplCLib::IncreaseDegree(myDeg, theDegree, myPeriodic, myPoles->Array1(), WeightsArray(), myKnots->Array1(),
                           aMults, aNew.Poles->ChangeArray1(), aNew.ChangeWeights(), aNew.Knots->ChangeArray1(),
                           aNew.Mults->ChangeArray1());
  myDeg = theDegree;
  setData(aNew);
}

template <class Traits>
void CurveCore_BSpline<Traits>::InsertKnots(const TColStd_Array1OfReal& theKnots,
                                            const TColStd_Array1OfInteger& theMults,
                                            const Standard_Real theParametricTolerance, const Standard_Boolean theAdd)
{
  if (theKnots.Length() != theMults.Length())
    raise<Standard_ConstructionError>("::InsertKnots: knots and multiplicities");
  // All knots are checked before the curve changes.
  for (Standard_Integer i = theKnots.Lower(); i <= theKnots.Upper(); ++i)
  {
    if (theMults(theMults.Lower() + i - theKnots.Lower()) < 0)
      raise<Standard_ConstructionError>("::InsertKnots: negative multiplicity");
    const Standard_Real U = theKnots(i);
    if (!myPeriodic
        && (U < FirstParameter() - theParametricTolerance || U > LastParameter() + theParametricTolerance))
      raise<Standard_ConstructionError>("::InsertKnots: knot out of the range");
  }
  // One knot after the other, so that each multiplicity is capped after
  // the merges of the previous ones; the end knots of a clamped curve do
  // not grow.
  for (Standard_Integer i = theKnots.Lower(); i <= theKnots.Upper(); ++i)
  {
    Standard_Real          U  = theKnots(i);
    const Standard_Integer aM = theMults(theMults.Lower() + i - theKnots.Lower());
    Standard_Integer       i1 = 0, i2 = 0;
    LocateU(U, theParametricTolerance, i1, i2);
    const Standard_Boolean isKnot = (i1 == i2);
    const Standard_Integer aCur   = isKnot ? myMults->Value(i1) : 0;
    const Standard_Boolean isEnd  = isKnot && !myPeriodic && (i1 == 1 || i1 == NbKnots());
    const Standard_Integer aCap   = isEnd ? myDeg + 1 : maxInteriorMult();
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
      raise<Standard_ConstructionError>("::InsertKnots");
    if (aNbP == NbPoles() && aNbK == NbKnots())
      continue;
    const Arrays aNew(aNbP, aNbK, IsRational());
    BSplCLib::InsertKnots(myDeg, myPeriodic, myPoles->Array1(), WeightsArray(), myKnots->Array1(),
                          myMults->Array1(), aK, &aMult, aNew.Poles->ChangeArray1(), aNew.ChangeWeights(),
                          aNew.Knots->ChangeArray1(), aNew.Mults->ChangeArray1(), 0.0, Standard_True);
    setData(aNew);
  }
}

template <class Traits>
void CurveCore_BSpline<Traits>::Segment(const Standard_Real U1, const Standard_Real U2)
{
  if (!(U1 < U2))
    raise<Standard_DomainError>("::Segment: U1 >= U2");
  const Standard_Real aTol = Precision::PConfusion();
  Standard_Real       aU1 = U1, aU2 = U2, aPeriod = 0.0;
  if (myPeriodic)
  {
    aPeriod = LastParameter() - FirstParameter();
    if (aU2 - aU1 > aPeriod + aTol)
      raise<Standard_DomainError>("::Segment: longer than the period");
    if (aU2 - aU1 > aPeriod)
      aU2 = aU1 + aPeriod;
  }
  else
  {
    const Standard_Real aFirst = FirstParameter(), aLast = LastParameter();
    if (aU1 < aFirst - aTol || aU2 > aLast + aTol)
      raise<Standard_DomainError>("::Segment: bounds outside the range");
    aU1 = std::max(aU1, aFirst);
    aU2 = std::min(aU2, aLast);
    if (!(aU1 < aU2))
      raise<Standard_DomainError>("::Segment: U1 >= U2");
  }
  Standard_Integer aNbK = 0, aNbP = 0;
  BSplCLib::PrepareTrimming(myDeg, myPeriodic, myKnots->Array1(), myMults->Array1(), aU1, aU2, aNbK, aNbP);
  const Arrays aNew(aNbP, aNbK, IsRational());
  BSplCLib::Trimming(myDeg, myPeriodic, myKnots->Array1(), myMults->Array1(), myPoles->Array1(), WeightsArray(),
                     aU1, aU2, aNew.Knots->ChangeArray1(), aNew.Mults->ChangeArray1(), aNew.Poles->ChangeArray1(),
                     aNew.ChangeWeights());
  if (myPeriodic)
  {
    // The piece is cut in the first period: its knots go back by whole
    // periods so that the parameters keep their meaning.
    const Standard_Real aShift = std::round((aU1 - aNew.Knots->Value(1)) / aPeriod) * aPeriod;
    if (aShift != 0.0)
      for (Standard_Integer i = 1; i <= aNbK; ++i)
        aNew.Knots->ChangeValue(i) += aShift;
  }
  myPeriodic = Standard_False;
  setData(aNew);
}

template <class Traits>
template <class Take>
void CurveCore_BSpline<Traits>::SplitAtKnots(const TColStd_Array1OfInteger& theBreaks, Take&& theTake) const
{
  const Standard_Integer aNbBreaks = theBreaks.Length();
  if (myPeriodic || aNbBreaks < 2)
    raise<Standard_DomainError>("::SplitAtKnots");
  const Standard_Integer* const aB = theBreaks.begin();
  if (aB[0] < FirstUKnotIndex() || aB[aNbBreaks - 1] > LastUKnotIndex())
    raise<Standard_DomainError>("::SplitAtKnots: break outside the range");
  for (Standard_Integer j = 1; j < aNbBreaks; ++j)
    if (aB[j] <= aB[j - 1])
      raise<Standard_DomainError>("::SplitAtKnots: breaks not increasing");

  // Every break at multiplicity Degree at least: the curve passes through
  // a pole there, the last of the piece before and the first of the next.
  const Standard_Integer  p = myDeg;
  TColStd_Array1OfReal    anAddK(1, aNbBreaks);
  TColStd_Array1OfInteger anAddM(1, aNbBreaks);
  for (Standard_Integer j = 0; j < aNbBreaks; ++j)
  {
    anAddK(j + 1) = myKnots->Value(aB[j]);
    anAddM(j + 1) = p;
  }
  Standard_Integer aNbP = 0, aNbK = 0;
  if (!BSplCLib::PrepareInsertKnots(p, Standard_False, myKnots->Array1(), myMults->Array1(), anAddK, &anAddM, aNbP,
                                    aNbK, 0.0, Standard_False)
      || aNbK != NbKnots())
    raise<Standard_DomainError>("::SplitAtKnots");
  const Arrays aNew(aNbP, aNbK, IsRational());
  BSplCLib::InsertKnots(p, Standard_False, myPoles->Array1(), WeightsArray(), myKnots->Array1(), myMults->Array1(),
                        anAddK, &anAddM, aNew.Poles->ChangeArray1(), aNew.ChangeWeights(),
                        aNew.Knots->ChangeArray1(), aNew.Mults->ChangeArray1(), 0.0, Standard_False);

  // A piece from knot a to knot b has the poles from the one at a's last
  // copy less the degree to the one before b's first copy.
  TColStd_Array1OfInteger& aMults = aNew.Mults->ChangeArray1();
  Standard_Integer         aSum   = 0; // multiplicities of the knots 1 .. aB[j]
  for (Standard_Integer i = 1; i <= aB[0]; ++i)
    aSum += aMults(i);
  for (Standard_Integer j = 0; j + 1 < aNbBreaks; ++j)
  {
    const Standard_Integer a = aB[j], b = aB[j + 1];
    Standard_Integer       aBefore = aSum; // up to b - 1
    for (Standard_Integer i = a + 1; i < b; ++i)
      aBefore += aMults(i);
    const Standard_Integer aFirstPole = aSum - p, aNbPiece = aBefore - aSum + p + 1;
    const Array1OfPnt      aPoles(aNew.Poles->Value(aFirstPole), 1, aNbPiece);
    const TColStd_Array1OfReal  aKnots(aNew.Knots->Value(a), 1, b - a + 1);
    const Standard_Integer      aMa = aMults(a), aMb = aMults(b);
    aMults(a) = aMults(b) = p + 1;
    const TColStd_Array1OfInteger aPieceMults(aMults(a), 1, b - a + 1);
    if (IsRational())
    {
      const TColStd_Array1OfReal aWeights(aNew.Weights->Value(aFirstPole), 1, aNbPiece);
      theTake(aPoles, &aWeights, aKnots, aPieceMults);
    }
    else
      theTake(aPoles, static_cast<const TColStd_Array1OfReal*>(nullptr), aKnots, aPieceMults);
    aMults(a) = aMa;
    aMults(b) = aMb;
    aSum      = aBefore + aMb;
  }
}

template <class Traits>
void CurveCore_BSpline<Traits>::SetKnots(const TColStd_Array1OfReal& theK)
{
  if (theK.Length() != NbKnots())
    raise<Standard_ConstructionError>("::SetKnots: number of knots");
  checkIncreasing(theK);
  for (Standard_Integer i = 1; i <= NbKnots(); ++i)
    myKnots->SetValue(i, theK(theK.Lower() + i - 1));
  updateKnots();
}

template <class Traits>
void CurveCore_BSpline<Traits>::SetNotPeriodic()
{
  if (!myPeriodic)
    return;
  Standard_Integer aNbK = 0, aNbP = 0;
  BSplCLib::PrepareUnperiodize(myDeg, myMults->Array1(), aNbK, aNbP);
  const Arrays aNew(aNbP, aNbK, IsRational());
  BSplCLib::Unperiodize(myDeg, myMults->Array1(), myKnots->Array1(), myPoles->Array1(), WeightsArray(),
                        aNew.Mults->ChangeArray1(), aNew.Knots->ChangeArray1(), aNew.Poles->ChangeArray1(),
                        aNew.ChangeWeights());
  myPeriodic = Standard_False;
  setData(aNew);
}

template <class Traits>
void CurveCore_BSpline<Traits>::SetWeight(const Standard_Integer theIndex, const Standard_Real theWeight)
{
  checkIndex(theIndex, NbPoles(), "::SetWeight");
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

template <class Traits>
void CurveCore_BSpline<Traits>::LocateU(const Standard_Real U, const Standard_Real theParametricTolerance,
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

template <class Traits>
void CurveCore_BSpline<Traits>::Reverse()
{
  const Standard_Integer aLast = myPeriodic ? NbPoles() + myDeg + 1 - myMults->Value(1) : NbPoles();
  BSplCLib::Reverse(myKnots->ChangeArray1());
  BSplCLib::Reverse(myMults->ChangeArray1());
  BSplCLib::Reverse(myPoles->ChangeArray1(), aLast);
  if (!myWeights.IsNull())
    BSplCLib::Reverse(myWeights->ChangeArray1(), aLast);
  updateKnots();
}

template <class Traits>
void CurveCore_BSpline<Traits>::init(const Array1OfPnt& thePoles, const TColStd_Array1OfReal* theWeights,
                                     const TColStd_Array1OfReal& theKnots, const TColStd_Array1OfInteger& theMults,
                                     const Standard_Integer theDegree, const Standard_Boolean thePeriodic,
                                     const Standard_Boolean theCheckRational)
{
  if (theDegree < 1 || theDegree > MaxDegree())
    raise<Standard_ConstructionError>(": degree out of range");
  if (theKnots.Length() < 2 || theKnots.Length() != theMults.Length())
    raise<Standard_ConstructionError>(": knots and multiplicities");
  checkIncreasing(theKnots);
  myDeg      = theDegree;
  myPeriodic = thePeriodic;
  const Standard_Integer aSum = sumOfMults(theMults);
  if (aSum < 0)
    raise<Standard_ConstructionError>(": multiplicities");
  const Standard_Integer aNb = thePeriodic ? aSum - theMults(theMults.Upper()) : aSum - theDegree - 1;
  if (aNb < 2 || aNb != thePoles.Length())
    raise<Standard_ConstructionError>(": pole count does not match the knots");
  Arrays aData;
  if (theWeights != nullptr)
  {
    if (theWeights->Length() != aNb)
      raise<Standard_ConstructionError>(": weights and poles differ in number");
    for (Standard_Integer i = theWeights->Lower(); i <= theWeights->Upper(); ++i)
      checkWeight((*theWeights)(i));
    aData.Weights = renumbered<TColStd_HArray1OfReal>(*theWeights);
  }
  aData.Poles = renumbered<HArray1OfPnt>(thePoles);
  aData.Knots = renumbered<TColStd_HArray1OfReal>(theKnots);
  aData.Mults = renumbered<TColStd_HArray1OfInteger>(theMults);
  setData(std::move(aData));
  if (theCheckRational)
    checkRational();
}

template <class Traits>
void CurveCore_BSpline<Traits>::copyData(const CurveCore_BSpline& theOther)
{
  Arrays aData;
  aData.Poles = new HArray1OfPnt(theOther.myPoles->Array1());
  if (!theOther.myWeights.IsNull())
    aData.Weights = new TColStd_HArray1OfReal(theOther.myWeights->Array1());
  aData.Knots = new TColStd_HArray1OfReal(theOther.myKnots->Array1());
  aData.Mults = new TColStd_HArray1OfInteger(theOther.myMults->Array1());
  myDeg       = theOther.myDeg;
  myPeriodic  = theOther.myPeriodic;
  setData(std::move(aData));
}

template <class Traits>
Standard_Boolean CurveCore_BSpline<Traits>::removeKnot(const Standard_Integer theIndex, const Standard_Integer theM,
                                                       const Standard_Real theTolerance)
{
  const Standard_Integer aCur = myMults->Value(theIndex);
  if (theM >= aCur)
    return Standard_True;
  if (!myPeriodic && (theIndex <= FirstUKnotIndex() || theIndex >= LastUKnotIndex()))
    return Standard_False;
  if (myPeriodic && theM == 0 && (theIndex == 1 || theIndex == NbKnots()))
    return Standard_False;
  const Standard_Integer aNbP = NbPoles() - (aCur - theM);
  if (aNbP < 2)
    return Standard_False;
  const Arrays aNew(aNbP, NbKnots() - (theM == 0 ? 1 : 0), IsRational());
  if (!BSplCLib::RemoveKnot(theIndex, theM, myDeg, myPeriodic, myPoles->Array1(), WeightsArray(),
                            myKnots->Array1(), myMults->Array1(), aNew.Poles->ChangeArray1(), aNew.ChangeWeights(),
                            aNew.Knots->ChangeArray1(), aNew.Mults->ChangeArray1(), theTolerance))
    return Standard_False;
  setData(aNew);
  return Standard_True;
}

template <class Traits>
void CurveCore_BSpline<Traits>::updateKnots()
{
  const TColStd_Array1OfInteger& aM   = myMults->Array1();
  const Standard_Integer         aNbK = aM.Length();
  // Interior knots all simple (most curves of fits and interpolations):
  // the flat knots are the end knots repeated and the interior ones as
  // they are, the interior in one copy.
  // (A curve's multiplicities are at least 1.)
  auto anAllOnes = [](const Standard_Integer* theM, const Standard_Integer theNb) {
    Standard_Integer i = 0, anAll = 1;
#if defined(__SSE2__)
    const __m128i anOne = _mm_set1_epi32(1);
    __m128i       anEq  = _mm_set1_epi32(-1);
    for (; i + 4 <= theNb; i += 4)
      anEq = _mm_and_si128(anEq, _mm_cmpeq_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(theM + i)), anOne));
    anAll = _mm_movemask_epi8(anEq) == 0xffff;
#endif
    for (; i < theNb; ++i)
      anAll &= theM[i] == 1;
    return anAll != 0;
  };
  const Standard_Integer aMaxIn =
    myPeriodic || aNbK <= 2                 ? 0
    : anAllOnes(aM.begin() + 1, aNbK - 2) ? 1
                                            : BSplCLib::MaxKnotMult(aM, aM.Lower() + 1, aM.Upper() - 1);
  const Standard_Boolean aSimple = !myPeriodic && aMaxIn <= 1;
  const Standard_Integer aLen =
    aSimple ? aM(aM.Lower()) + aM(aM.Upper()) + (aNbK - 2) : BSplCLib::KnotSequenceLength(aM, myDeg, myPeriodic);
  if (myFlatKnots.IsNull() || myFlatKnots->Length() != aLen)
    myFlatKnots = new TColStd_HArray1OfReal(1, aLen);
  if (aSimple)
  {
    const Standard_Real* const aK = myKnots->Array1().begin();
    Standard_Real*             f  = myFlatKnots->ChangeArray1().begin();
    const Standard_Integer     aM1 = aM(aM.Lower()), aMn = aM(aM.Upper());
    for (Standard_Integer c = 0; c < aM1; ++c)
      *f++ = aK[0];
    std::memcpy(f, aK + 1, sizeof(Standard_Real) * static_cast<std::size_t>(aNbK - 2));
    f += aNbK - 2;
    for (Standard_Integer c = 0; c < aMn; ++c)
      *f++ = aK[aNbK - 1];
  }
  else
    BSplCLib::KnotSequence(myKnots->Array1(), aM, myDeg, myPeriodic, myFlatKnots->ChangeArray1());
  mySpans.Take(myFlatKnots->Array1().begin(), myDeg, aLen - myDeg - 2);
  chooseKernels();
  // Every knot of a periodic curve, its seam included, joins two spans.
  if (myPeriodic)
    myMaxInteriorMult = BSplCLib::MaxKnotMult(aM, 1, aM.Upper());
  else
  {
    const Standard_Integer aFirst = FirstUKnotIndex(), aLast = LastUKnotIndex();
    if (aFirst == aM.Lower() && aLast == aM.Upper())
      myMaxInteriorMult = aMaxIn;
    else
      myMaxInteriorMult = aLast - aFirst > 1 ? BSplCLib::MaxKnotMult(aM, aFirst + 1, aLast - 1) : 0;
  }
}

template <class Traits>
void CurveCore_BSpline<Traits>::checkIncreasing(const TColStd_Array1OfReal& theK)
{
  // A step above |k| 2^-52 exceeds the spacing of the doubles at a normal
  // k, and one above 2^-1074 that at a k below the normal doubles: only
  // the smaller steps (and NaN) need the exact spacing.  Every step is
  // screened so first, without a branch (the screen runs on several steps
  // at once), and the exact spacing looked at when one fails it.
  const Standard_Real* const aK     = theK.begin();
  const Standard_Integer     aNb    = theK.Length();
  Standard_Real              aClear = 1.0;
  Standard_Integer           i0     = 0;
#if defined(__SSE2__)
  // Two steps at a time: the same screen (a knot that is not a number or
  // infinite fails it in both forms).
  {
    const __m128d anAbs = _mm_castsi128_pd(_mm_set1_epi64x(0x7fffffffffffffffLL));
    const __m128d aRel = _mm_set1_pd(0x1p-52), aTiny = _mm_set1_pd(0x1p-1074);
    __m128d       aPass = _mm_castsi128_pd(_mm_set1_epi64x(-1));
    for (; i0 + 2 < aNb; i0 += 2)
    {
      const __m128d a = _mm_loadu_pd(aK + i0), b = _mm_loadu_pd(aK + i0 + 1);
      const __m128d aLimit = _mm_max_pd(_mm_mul_pd(_mm_and_pd(a, anAbs), aRel), aTiny);
      aPass                = _mm_and_pd(aPass, _mm_cmpgt_pd(_mm_sub_pd(b, a), aLimit));
    }
    aClear = _mm_movemask_pd(aPass) == 3 ? 1.0 : 0.0;
  }
#endif
  for (Standard_Integer i = i0; i + 1 < aNb; ++i)
  {
    const Standard_Real aStep = aK[i + 1] - aK[i], aMag = std::abs(aK[i]);
    aClear = aStep > std::max(aMag * 0x1p-52, 0x1p-1074) ? aClear : 0.0;
  }
  if (aClear != 0.0)
    return;
  for (Standard_Integer i = 0; i + 1 < aNb; ++i)
  {
    const Standard_Real aStep = aK[i + 1] - aK[i], aMag = std::abs(aK[i]);
    if (!(aStep > aMag * 0x1p-52 && aMag >= DBL_MIN) && !(aStep > Epsilon(aMag)))
      raise<Standard_ConstructionError>(": knots not increasing");
  }
}

template <class Traits>
Standard_Integer CurveCore_BSpline<Traits>::sumOfMults(const TColStd_Array1OfInteger& theM) const
{
  const Standard_Integer* const aM    = theM.begin();
  const Standard_Integer        aLast = theM.Length() - 1;
  const Standard_Integer        anIn  = maxInteriorMult(), anEnd = myPeriodic ? anIn : myDeg + 1;
  Standard_Boolean anOk = aM[0] >= 1 && aM[0] <= anEnd && aM[aLast] >= 1 && aM[aLast] <= anEnd
                          && (!myPeriodic || aM[0] == aM[aLast]);
  // The interior ones by their least and largest, without a branch (the
  // loop runs on several at once).
  Standard_Integer aSum = aM[0] + aM[aLast], aLeast = anIn, aLargest = 1;
  Standard_Integer i0 = 1;
#if defined(__SSE2__)
  // Four at a time: each in [1, anIn], and their sum (the same integers).
  {
    const __m128i aZero = _mm_setzero_si128(), aTop = _mm_set1_epi32(anIn + 1);
    __m128i       anIn4 = _mm_set1_epi32(-1), aSum4 = aZero;
    for (; i0 + 4 <= aLast; i0 += 4)
    {
      const __m128i m = _mm_loadu_si128(reinterpret_cast<const __m128i*>(aM + i0));
      anIn4           = _mm_and_si128(anIn4, _mm_and_si128(_mm_cmpgt_epi32(m, aZero), _mm_cmpgt_epi32(aTop, m)));
      aSum4           = _mm_add_epi32(aSum4, m);
    }
    aSum4 = _mm_add_epi32(aSum4, _mm_shuffle_epi32(aSum4, _MM_SHUFFLE(1, 0, 3, 2)));
    aSum4 = _mm_add_epi32(aSum4, _mm_shuffle_epi32(aSum4, _MM_SHUFFLE(2, 3, 0, 1)));
    aSum += _mm_cvtsi128_si32(aSum4);
    if (_mm_movemask_epi8(anIn4) != 0xffff)
      anOk = Standard_False;
  }
#endif
  for (Standard_Integer i = i0; i < aLast; ++i)
  {
    aLeast   = std::min(aLeast, aM[i]);
    aLargest = std::max(aLargest, aM[i]);
    aSum += aM[i];
  }
  return anOk && aLeast >= 1 && aLargest <= anIn ? aSum : -1;
}

template <class Traits>
void CurveCore_BSpline<Traits>::insertAtKnots(const Standard_Integer theI1, const Standard_Integer theI2,
                                              const Standard_Integer theM, const Standard_Boolean theAdd,
                                              const char* theWhat)
{
  if (theI1 < 1 || theI2 > NbKnots() || theI1 > theI2)
    raise<Standard_OutOfRange>(theWhat);
  if (!myPeriodic)
  {
    // Knots of the curve only: each target is known from its own
    // multiplicity, and the whole raise is one insertion.
    if (theM < 0)
      raise<Standard_ConstructionError>("::InsertKnots: negative multiplicity");
    TColStd_Array1OfReal    aK(theI1, theI2);
    TColStd_Array1OfInteger aM(theI1, theI2);
    Standard_Boolean        aChange = Standard_False;
    for (Standard_Integer i = theI1; i <= theI2; ++i)
    {
      const Standard_Integer aCur = myMults->Value(i);
      const Standard_Integer aCap = i == 1 || i == NbKnots() ? myDeg + 1 : maxInteriorMult();
      aK(i)                       = myKnots->Value(i);
      aM(i)                       = std::max(aCur, theAdd ? std::min(aCur + theM, aCap) : std::min(theM, aCap));
      aChange                     = aChange || aM(i) > aCur;
    }
    if (!aChange)
      return;
    Standard_Integer aNbP = 0, aNbK = 0;
    if (!BSplCLib::PrepareInsertKnots(myDeg, myPeriodic, myKnots->Array1(), myMults->Array1(), aK, &aM, aNbP, aNbK,
                                      0.0, Standard_False))
      raise<Standard_ConstructionError>("::InsertKnots");
    const Arrays aNew(aNbP, aNbK, IsRational());
    BSplCLib::InsertKnots(myDeg, myPeriodic, myPoles->Array1(), WeightsArray(), myKnots->Array1(),
                          myMults->Array1(), aK, &aM, aNew.Poles->ChangeArray1(), aNew.ChangeWeights(),
                          aNew.Knots->ChangeArray1(), aNew.Mults->ChangeArray1(), 0.0, Standard_False);
    setData(aNew);
    return;
  }
  TColStd_Array1OfReal    aK(theI1, theI2);
  TColStd_Array1OfInteger aM(theI1, theI2);
  for (Standard_Integer i = theI1; i <= theI2; ++i)
  {
    aK(i) = myKnots->Value(i);
    aM(i) = theM;
  }
  InsertKnots(aK, aM, 0.0, theAdd);
}

#endif
