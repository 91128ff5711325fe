// The polynomials of the spans of a B-spline or Bezier curve (points
// PoleT, gp_Pnt or gp_Pnt2d) last evaluated, kept by an evaluating object
// between calls.
//
// Hit(U) tells whether the current span answers for U as it stands; Locate
// then brings U into the period, finds its span and makes that span
// current, building its polynomial unless it is still kept.  Up to
// MaxSpans() spans are kept at a time (one slot per span number modulo that
// count), so that a search that goes back and forth between neighbouring
// spans, or returns to spans it has seen, builds each of them once.  Every
// evaluation goes through a span's polynomial, built the same way whenever
// it is built, so that a parameter gets the same answer whatever was
// evaluated before.  The first and last spans of a non-periodic curve answer
// for the parameters beyond them, a Bezier curve's one span for every
// parameter, as the direct evaluators do.  The cache reads the curve's
// arrays when it builds a span; whoever changes them must Clear it.
//
// Only degrees up to MaxDegree() are cached: a span of higher degree costs
// many evaluations to build, and Locate leaves such curves to the direct
// evaluators (always, so that the answers still do not depend on history).
//
// The object is scratch state: a copy starts empty, and one object must not
// be used from two threads at once.  Its slots are allocated at the first
// Locate after a Clear, as many as the curve has spans up to MaxSpans().
#ifndef BSplCLib_CurveCache_HeaderFile
#define BSplCLib_CurveCache_HeaderFile

#include <BSplCLib.hxx>
#include <BSplCLib_SpanBasis.hxx>

#include <algorithm>
#include <limits>
#include <vector>

template <class PoleT, class VecT>
class BSplCLib_CurveCache
{
public:
  DEFINE_STANDARD_ALLOC

  typedef TCollection_Array1<PoleT> PoleArray;

  BSplCLib_CurveCache() {}
  BSplCLib_CurveCache(const BSplCLib_CurveCache&) {}
  BSplCLib_CurveCache& operator=(const BSplCLib_CurveCache&)
  {
    Clear();
    return *this;
  }

  static constexpr Standard_Integer MaxDegree() noexcept { return 3; }
  static constexpr Standard_Integer MaxSpans() noexcept { return 64; }

  // Forgets every span kept.
  void Clear() noexcept
  {
    myCurrent = nullptr;
    mySlots.clear();
  }

  Standard_Boolean Hit(const Standard_Real theU) const noexcept
  {
    return myCurrent != nullptr && theU >= myCurrent->Lo && theU < myCurrent->Hi;
  }

  // See the header comment.  theFlatKnots, theDegree, thePeriodic, thePoles
  // and theWeights (null: not rational) are those of the B-spline; theU is
  // brought into the period.  False (a degree above MaxDegree(), or knots
  // that do not fit the degree) leaves the evaluation to the direct
  // evaluators.
  Standard_Boolean Locate(Standard_Real& theU, const Standard_Integer theDegree,
                          const Standard_Boolean thePeriodic, const TColStd_Array1OfReal& theFlatKnots,
                          const PoleArray& thePoles, const TColStd_Array1OfReal* theWeights)
  {
    const Standard_Integer p = theDegree, aLen = theFlatKnots.Length();
    if (p < 0 || p > MaxDegree() || aLen < 2 * p + 2)
      return Standard_False; // left to the direct evaluator (which reports bad knots)
    const Standard_Real*   t   = theFlatKnots.begin();
    const Standard_Integer aLo = p, aHi = aLen - p - 2;
    if (thePeriodic)
    {
      BSplCLib_LocalBasis::ToPeriod(theU, t[aLo], t[aHi + 1]);
      if (Hit(theU))
        return Standard_True;
    }
    if (neighbour(theU, aLo, aHi))
      return Standard_True;
    const Standard_Integer j     = BSplCLib_SpanBasis::LocateSpan(t, aLo, aHi, theU);
    Slot&                  aSlot = slot(j - aLo, aHi - aLo + 1);
    if (aSlot.Span != j)
    {
      myDegree         = p;
      myRational       = theWeights != nullptr;
      aSlot.Start      = t[j];
      aSlot.Length     = t[j + 1] - t[j];
      PoleArray aPoles(aSlot.Poles[0], 1, p + 1);
      if (theWeights != nullptr)
      {
        TColStd_Array1OfReal aWeights(aSlot.Weights[0], 1, p + 1);
        BSplCLib::BuildCache(aSlot.Start, aSlot.Length, thePeriodic, p, theFlatKnots, thePoles, theWeights,
                             aPoles, &aWeights);
      }
      else
        BSplCLib::BuildCache(aSlot.Start, aSlot.Length, thePeriodic, p, theFlatKnots, thePoles, nullptr, aPoles,
                             nullptr);
      const Standard_Real anInf = std::numeric_limits<Standard_Real>::infinity();
      aSlot.Lo                  = !thePeriodic && t[aLo] == t[j] ? -anInf : t[j];
      aSlot.Hi                  = !thePeriodic && t[j + 1] == t[aHi + 1] ? anInf : t[j + 1];
      aSlot.Span                = j;
    }
    myCurrent = &aSlot;
    return Standard_True;
  }

  // The same for a Bezier curve (one span, on [0, 1]).
  Standard_Boolean LocateBezier(const PoleArray& thePoles, const TColStd_Array1OfReal* theWeights)
  {
    const Standard_Integer p = thePoles.Length() - 1;
    if (p < 0 || p > MaxDegree())
      return Standard_False;
    Slot& aSlot = slot(0, 1);
    if (aSlot.Span != 0)
    {
      myDegree     = p;
      myRational   = theWeights != nullptr;
      aSlot.Start  = 0.0;
      aSlot.Length = 1.0;
      PoleArray aPoles(aSlot.Poles[0], 1, p + 1);
      if (theWeights != nullptr)
      {
        TColStd_Array1OfReal aWeights(aSlot.Weights[0], 1, p + 1);
        BSplCLib::PolesCoefficients(thePoles, theWeights, aPoles, &aWeights);
      }
      else
        BSplCLib::PolesCoefficients(thePoles, nullptr, aPoles, nullptr);
      aSlot.Lo   = -std::numeric_limits<Standard_Real>::infinity();
      aSlot.Hi   = std::numeric_limits<Standard_Real>::infinity();
      aSlot.Span = 0;
    }
    myCurrent = &aSlot;
    return Standard_True;
  }

  // Evaluation of the current span (valid after Hit or Locate gave true).
  void D0(const Standard_Real U, PoleT& theP) const
  {
    evaluate([&](const Slot& s, const PoleArray& c, const TColStd_Array1OfReal* w) {
      BSplCLib::CacheD0(U, myDegree, s.Start, s.Length, c, w, theP);
    });
  }
  void D1(const Standard_Real U, PoleT& theP, VecT& theV1) const
  {
    evaluate([&](const Slot& s, const PoleArray& c, const TColStd_Array1OfReal* w) {
      BSplCLib::CacheD1(U, myDegree, s.Start, s.Length, c, w, theP, theV1);
    });
  }
  void D2(const Standard_Real U, PoleT& theP, VecT& theV1, VecT& theV2) const
  {
    evaluate([&](const Slot& s, const PoleArray& c, const TColStd_Array1OfReal* w) {
      BSplCLib::CacheD2(U, myDegree, s.Start, s.Length, c, w, theP, theV1, theV2);
    });
  }
  void D3(const Standard_Real U, PoleT& theP, VecT& theV1, VecT& theV2, VecT& theV3) const
  {
    evaluate([&](const Slot& s, const PoleArray& c, const TColStd_Array1OfReal* w) {
      BSplCLib::CacheD3(U, myDegree, s.Start, s.Length, c, w, theP, theV1, theV2, theV3);
    });
  }

private:
  // The polynomial of one span: its flat-knot number (-1: none), the
  // cache parameter and span length, the parameters it answers for.
  struct Slot
  {
    Standard_Integer Span   = -1;
    Standard_Real    Start  = 0.0, Length = 1.0;
    Standard_Real    Lo     = 0.0, Hi = 0.0;
    PoleT            Poles[MaxDegree() + 1];
    Standard_Real    Weights[MaxDegree() + 1];
  };

  // Calls theEval with the current span, its coefficients and its weights
  // (null when not rational).
  template <class Eval>
  void evaluate(const Eval& theEval) const
  {
    const Slot&     s = *myCurrent;
    const PoleArray aPoles(s.Poles[0], 1, myDegree + 1);
    if (myRational)
    {
      const TColStd_Array1OfReal aWeights(s.Weights[0], 1, myDegree + 1);
      theEval(s, aPoles, &aWeights);
    }
    else
      theEval(s, aPoles, nullptr);
  }

  // True, with the span after or before the current one made current, when
  // that span is kept and answers for theU (as it answers for the
  // parameters that LocateSpan would give it).
  Standard_Boolean neighbour(const Standard_Real theU, const Standard_Integer theLo,
                             const Standard_Integer theHi) noexcept
  {
    if (myCurrent == nullptr)
      return Standard_False;
    const Standard_Integer aSpan = myCurrent->Span;
    const Standard_Integer j     = theU >= myCurrent->Hi ? aSpan + 1 : aSpan - 1;
    if (j < theLo || j > theHi)
      return Standard_False;
    const Slot& aSlot = mySlots[static_cast<std::size_t>(j - theLo) % mySlots.size()];
    if (aSlot.Span != j || !(theU >= aSlot.Lo && theU < aSlot.Hi))
      return Standard_False;
    myCurrent = &aSlot;
    return Standard_True;
  }

  // The slot of span number theK (from 0) of a curve of theNbSpans spans;
  // the slots are made at the first call after a Clear.
  Slot& slot(const Standard_Integer theK, const Standard_Integer theNbSpans)
  {
    if (mySlots.empty())
      mySlots.resize(static_cast<std::size_t>(std::min(std::max(theNbSpans, 1), MaxSpans())));
    return mySlots[static_cast<std::size_t>(theK) % mySlots.size()];
  }

  const Slot*       myCurrent  = nullptr;
  Standard_Boolean  myRational = Standard_False;
  Standard_Integer  myDegree   = 0;
  std::vector<Slot> mySlots;
};

#endif
