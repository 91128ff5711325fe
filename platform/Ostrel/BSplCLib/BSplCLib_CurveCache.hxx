// The polynomials of the spans of a B-spline or Bezier curve (points
// PoleT, gp_Pnt or gp_Pnt2d) last evaluated, kept by an evaluating object
// between calls.
//
// Hit(U) tells whether the current span answers for U as it stands, and
// Guess(U) whether the span that the curve's search of its spans settles
// without its binary search (the equal-span guess, or the table it keeps
// for uneven knots) settles U (kept: made current; not worth building: to
// evaluate directly); Locate brings U into the period, finds its span and
// makes that span current, building its polynomial unless it is still
// kept.
// Up to MaxSpans() spans are kept at a time (one slot per span number
// modulo that count), so that a search that goes back and forth between
// neighbouring spans, or returns to spans it has seen, builds each of them
// once.
//
// Building a span costs several direct evaluations, so a span is built only
// when it is likely to serve again: the first span asked after a Clear, a
// neighbour of the current span (a walk along the curve), or the span that
// the last refused Locate met (asked twice in a row).  Locate refuses the
// others, and the caller then evaluates the curve directly: scattered
// parameters cost a direct evaluation each, never a build.  A walk from
// span to neighbouring span goes through the polynomials alone, built the
// same way whenever they are built; the two roads agree to rounding.  The
// first and last spans of a non-periodic curve answer for the parameters
// beyond them, a Bezier curve's one span for every parameter, as the direct
// evaluators do.  The cache reads the curve's arrays when it builds a span;
// whoever changes them must Clear it.
//
// Calls that jump about a curve of more spans than the slots hold meet a
// kept span by chance, and a span built for them serves a call or two:
// such calls are cheapest evaluated directly, every one of them, without a
// look at the slots.  So the cache counts the calls it refuses since the
// last step of a walk (a span built next to the current one), and at
// ScatterRun() of them turns scattered: the current span still answers,
// and every other call is refused (Guess and Locate give its span for the
// direct evaluation).  WalkRun() calls in a row in one span bring the
// cache back (a span's polynomial pays for itself over about as many
// calls): the last of them makes its span current (built, unless it is
// kept) and the calls go on through the polynomials; the next refusal that
// no walk's step comes before makes the cache scattered again.  A walk
// never turns the cache scattered: it takes the same road, the same bits,
// whatever the curve; nor does a curve whose spans all have a slot (a
// span built stays kept).
//
// Only degrees up to MaxDegree() are cached (the degrees of fitted and
// projected curves included: a walk along such a curve meets each span many
// times, and its polynomial costs a few direct evaluations to build);
// Locate leaves curves of higher degree to the direct evaluators.
//
// The object is scratch state: a copy starts empty, and one object must not
// be used from two threads at once.  Its slots are allocated at the first
// Locate after a Clear, as many as the curve has spans up to MaxSpans().
#ifndef BSplCLib_CurveCache_HeaderFile
#define BSplCLib_CurveCache_HeaderFile

#include <BSplCLib.hxx>
#include <BSplCLib_CacheKernel.hxx>
#include <BSplCLib_SpanBasis.hxx>

#include <algorithm>
#include <cstdint>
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

  static constexpr Standard_Integer MaxDegree() noexcept { return 9; }
  static constexpr Standard_Integer MaxSpans() noexcept { return 64; } // a power of two
  // The refusals that make the cache scattered, and the calls landing
  // together that end that state (see the header comment).
  static constexpr Standard_Integer ScatterRun() noexcept { return 8; }
  static constexpr Standard_Integer WalkRun() noexcept { return 8; }

  // Forgets every span kept.
  void Clear() noexcept
  {
    myCurrent   = nullptr;
    mySpan      = -1;
    myLo        = std::numeric_limits<Standard_Real>::infinity();
    myHi        = -std::numeric_limits<Standard_Real>::infinity();
    myPrev      = -1;
    myNext      = -1;
    mySearch    = BSplCLib_SpanBasis::Spans();
    myKnots     = nullptr;
    myRefused   = -1;
    myScatter   = THE_NEVER;
    myToScatter = THE_NEVER;
    myScattered = Standard_False;
    // The slots stay made, as room for the next curve: the list of their
    // spans, made again at the first Locate, tells which hold a span.
    mySpanOf.clear();
  }

  Standard_Boolean Hit(const Standard_Real theU) const noexcept
  {
    // The two bounds tested together, one branch on both: a parameter that
    // jumps about falls on either side of the span at random, and a branch
    // per bound would be guessed wrong once in two.
#if defined(__SSE2__)
    const __m128d u = _mm_set_sd(theU);
    return (_mm_comige_sd(u, _mm_set_sd(myLo)) & _mm_comilt_sd(u, _mm_set_sd(myHi))) != 0;
#else
    return (static_cast<int>(theU >= myLo) & static_cast<int>(theU < myHi)) != 0;
#endif
  }

  // What Guess answers besides a span to evaluate directly.
  static constexpr Standard_Integer GuessHit  = -1;
  static constexpr Standard_Integer GuessMiss = -2;

  // The answer of Locate for theU without its binary search, when the
  // curve's search settles the span without it: GuessHit when that span
  // is kept (made current); the zero-based flat index of that span when
  // Locate would refuse it (recorded as refused, as Locate does), for a
  // direct evaluation on it; GuessMiss when Locate must settle (a span not
  // settled, a span to build, nothing kept yet, the end of the scattered
  // state).  One guess for all three, inline, for the evaluators to try
  // before Locate; in the scattered state the slots are not looked at.
  BSPLCLIB_ALWAYS_INLINE Standard_Integer Guess(const Standard_Real theU) noexcept
  {
    // Nothing kept yet: the search is empty and settles nothing.
    const Standard_Integer j = mySearch.Settle(myKnots, theU);
    if (j < 0)
      return GuessMiss;
    // In the scattered state the current span is tried by its number (Hit
    // answers nothing there: two bounds crossed at random cost a branch in
    // two).
    if (myScattered)
      return scatteredAnswer(j);
    // Below the count of spans, the mask names the slot of any span.
    const std::size_t s = static_cast<std::size_t>(j - mySearch.Lo) & myMask;
    if (mySpanOf[s] == j)
    {
      makeCurrent(mySlots[s]);
      return GuessHit;
    }
    if (j == myRefused || j == myPrev || j == myNext)
      return GuessMiss;
    myRefused = j;
    jumped();
    return j;
  }

  // Whether the cache is in the scattered state (see the header comment).
  Standard_Boolean Scattered() const noexcept { return myScattered; }

  // In the scattered state, after Guess missed its guess: the search of
  // the direct evaluators for theU within the range (the period), with the
  // answers of Guess; GuessMiss (for Locate) outside it.  Inline for the
  // evaluators' own out-of-line road.
  BSPLCLIB_ALWAYS_INLINE Standard_Integer Search(const Standard_Real theU) noexcept
  {
    if (!(myKnots[mySearch.Lo] <= theU && theU < myKnots[mySearch.Hi + 1]))
      return GuessMiss;
    return scatteredAnswer(BSplCLib_SpanBasis::LocateSpan(myKnots, mySearch.Lo, mySearch.Hi, theU));
  }

  // See the header comment.  theFlatKnots, theDegree, thePeriodic, thePoles
  // and theWeights (null: not rational) are those of the B-spline, and
  // theSpans the search of its spans (over flat knots Degree .. Length -
  // Degree - 2, as the curve's evaluators search them); theU is brought
  // into the period.  False (a span not worth building, a degree above
  // MaxDegree(), or knots that do not fit the degree) leaves the
  // evaluation to the direct evaluators.
  Standard_Boolean Locate(Standard_Real& theU, const Standard_Integer theDegree,
                          const Standard_Boolean thePeriodic, const TColStd_Array1OfReal& theFlatKnots,
                          const BSplCLib_SpanBasis::Spans& theSpans, const PoleArray& thePoles,
                          const TColStd_Array1OfReal* theWeights)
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
    const Standard_Integer j = theSpans.Find(t, theU);
    if (myScattered)
    {
      // The current span answers without being made current again, which
      // would give Hit its range back.
      if (j == mySpan)
        return Standard_True;
      if (scatteredAt(j))
      {
        myRefused = j;
        return Standard_False;
      }
    }
    Slot& aSlot = slot(j - aLo, aHi - aLo + 1);
    // Guess checks that the slot of the span it settles holds that span.
    if (myKnots == nullptr)
    {
      mySearch = theSpans;
      myKnots  = t;
    }
    if (held(aSlot) != j)
    {
      if (myCurrent != nullptr && j != myRefused
          && !BSplCLib_SpanBasis::Adjacent(t, j, myCurrent->Span, aLo, aHi, thePeriodic))
      {
        myRefused = j;
        jumped();
        return Standard_False;
      }
      // A walk's step (or the first span) starts the count of refusals
      // again; a span asked twice in a row does not.
      if (j != myRefused)
        myToScatter = myScatter;
      myRefused = -1;
      setKind(p, theWeights != nullptr);
      aSlot.Start      = t[j];
      aSlot.Length     = t[j + 1] - t[j];
      BSplCLib_CacheKernel::Scales(aSlot.Length, aSlot.Scale);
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
      setSpan(aSlot, j);
      neighbours(aSlot, t, aLo, aHi, thePeriodic);
    }
    makeCurrent(aSlot);
    return Standard_True;
  }

  // After a Locate that gave false: the zero-based flat index of the span
  // refused (for a direct evaluation on it, at the parameter Locate
  // brought into the period), or -1 when the curve is not cached at all.
  Standard_Integer Refused() const noexcept { return myRefused; }

  // The same for a Bezier curve (one span, on [0, 1]).
  Standard_Boolean LocateBezier(const PoleArray& thePoles, const TColStd_Array1OfReal* theWeights)
  {
    const Standard_Integer p = thePoles.Length() - 1;
    if (p < 0 || p > MaxDegree())
      return Standard_False;
    Slot& aSlot = slot(0, 1);
    if (held(aSlot) != 0)
    {
      setKind(p, theWeights != nullptr);
      aSlot.Start  = 0.0;
      aSlot.Length = 1.0;
      BSplCLib_CacheKernel::Scales(aSlot.Length, aSlot.Scale);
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
      setSpan(aSlot, 0);
    }
    makeCurrent(aSlot);
    return Standard_True;
  }

  // Evaluation of the current span (valid after Hit or Locate gave true),
  // by the kernel of BSplCLib::CacheD0 .. CacheD3 compiled for the degree
  // and rationality of the spans kept: one jump.
  void D0(const Standard_Real U, PoleT& theP) const { myEval->D0(*this, U, theP); }
  void D1(const Standard_Real U, PoleT& theP, VecT& theV1) const { myEval->D1(*this, U, theP, theV1); }
  void D2(const Standard_Real U, PoleT& theP, VecT& theV1, VecT& theV2) const
  {
    myEval->D2(*this, U, theP, theV1, theV2);
  }
  void D3(const Standard_Real U, PoleT& theP, VecT& theV1, VecT& theV2, VecT& theV3) const
  {
    myEval->D3(*this, U, theP, theV1, theV2, theV3);
  }

private:
  // The polynomial of one span: its flat-knot number (-1: none), the
  // cache parameter and span length with the scales of the derivatives, the
  // parameters it answers for, and the spans that share an end with it (the
  // spans a walk meets next, -1 for none; see neighbours).  A slot serves
  // every curve its cache is loaded with, and is written whole when a span
  // is built into it: it is made without filling its numbers first.
  struct Slot
  {
    Slot() noexcept {}
    Standard_Integer Span   = -1;
    Standard_Integer Prev   = -1, Next = -1;
    Standard_Real    Start, Length;
    Standard_Real    Scale[3];
    Standard_Real    Lo, Hi;
    PoleT            Poles[MaxDegree() + 1];
    Standard_Real    Weights[MaxDegree() + 1];
  };

  typedef BSplCLib_CacheKernel::Coords<PoleT> Tr;
  static constexpr Standard_Integer         Dim = Tr::Dim;

  // The evaluators of the current span, order by order.
  struct Evaluators
  {
    void (*D0)(const BSplCLib_CurveCache&, Standard_Real, PoleT&);
    void (*D1)(const BSplCLib_CurveCache&, Standard_Real, PoleT&, VecT&);
    void (*D2)(const BSplCLib_CurveCache&, Standard_Real, PoleT&, VecT&, VecT&);
    void (*D3)(const BSplCLib_CurveCache&, Standard_Real, PoleT&, VecT&, VecT&, VecT&);
  };

  // Value and derivatives up to N = sizeof...(theV) of the current span at
  // U, of degree P (-1: any), rational when Rat.
  template <int P, bool Rat, class... V>
  static void evaluator(const BSplCLib_CurveCache& theC, const Standard_Real U, PoleT& theP, V&... theV)
  {
    constexpr int N = static_cast<int>(sizeof...(V));
    const Slot&   s = *theC.myCurrent;
    Standard_Real r[(N + 1) * Dim];
    BSplCLib_CacheKernel::Evaluate<P, Rat, N>(U, theC.myDegree, s.Start, s.Length, s.Scale, s.Poles,
                                              Rat ? s.Weights : nullptr, r);
    Tr::Set(theP, r);
    if constexpr (N > 0)
    {
      const Standard_Real* aV = r;
      ((aV += Dim, theV = Tr::ToVec(aV)), ...);
    }
  }

  template <int P, bool Rat>
  static constexpr Evaluators evaluators() noexcept
  {
    return Evaluators{&evaluator<P, Rat>, &evaluator<P, Rat, VecT>, &evaluator<P, Rat, VecT, VecT>,
                      &evaluator<P, Rat, VecT, VecT, VecT>};
  }

  // The degree and rationality of the spans built from now on, and their
  // evaluators (degrees 1 to 3 compiled for themselves).
  void setKind(const Standard_Integer theDegree, const Standard_Boolean theRational) noexcept
  {
    static constexpr Evaluators anEval[2][4] = {
      {evaluators<-1, false>(), evaluators<1, false>(), evaluators<2, false>(), evaluators<3, false>()},
      {evaluators<-1, true>(), evaluators<1, true>(), evaluators<2, true>(), evaluators<3, true>()}};
    myDegree = theDegree;
    myEval       = &anEval[theRational ? 1 : 0][theDegree >= 1 && theDegree <= 3 ? theDegree : 0];
  }

  // The span theSlot holds for the curve loaded (-1: none).
  Standard_Integer held(const Slot& theSlot) const noexcept
  {
    return mySpanOf[static_cast<std::size_t>(&theSlot - mySlots.data())];
  }
  // The span held by theSlot, also in the list of the slots' spans.
  void setSpan(Slot& theSlot, const Standard_Integer theSpan) noexcept
  {
    theSlot.Span                                                 = theSpan;
    mySpanOf[static_cast<std::size_t>(&theSlot - mySlots.data())] = theSpan;
  }

  // A call refused (away from the current span and its neighbours).
  void jumped() noexcept
  {
    if (--myToScatter == 0)
    {
      myScattered = Standard_True;
      myLo        = std::numeric_limits<Standard_Real>::infinity();
      myHi        = -std::numeric_limits<Standard_Real>::infinity();
      myTrack     = THE_NO_TRACK;
    }
  }

  // In the scattered state, a call in span theSpan: true to evaluate it
  // directly, false when it ends that state (its span to be made current;
  // one refusal then starts it again unless a walk's step comes first).
  BSPLCLIB_ALWAYS_INLINE Standard_Boolean scatteredAt(const Standard_Integer theSpan) noexcept
  {
    // One compare and one store for a call in another span than the last.
    const std::uint32_t aSpan = static_cast<std::uint32_t>(theSpan);
    if (static_cast<std::uint32_t>(myTrack) != aSpan)
    {
      myTrack = aSpan;
      return Standard_True;
    }
    myTrack += std::uint64_t(1) << 32;
    if ((myTrack >> 32) < static_cast<std::uint64_t>(WalkRun() - 1))
      return Standard_True;
    myScattered = Standard_False;
    myToScatter = 1;
    myRefused   = theSpan;
    return Standard_False;
  }

  // In the scattered state, the answer of Guess and Search for a call in
  // span theSpan, found: the current span, the span to evaluate directly,
  // or GuessMiss when that call ends the state.
  BSPLCLIB_ALWAYS_INLINE Standard_Integer scatteredAnswer(const Standard_Integer theSpan) noexcept
  {
    if (theSpan == mySpan)
      return GuessHit;
    return scatteredAt(theSpan) ? theSpan : GuessMiss;
  }

  // theSlot made current, its bounds and neighbours copied for Hit and Guess.
  void makeCurrent(const Slot& theSlot) noexcept
  {
    myCurrent = &theSlot;
    mySpan    = theSlot.Span;
    myLo      = theSlot.Lo;
    myHi      = theSlot.Hi;
    myPrev    = theSlot.Prev;
    myNext    = theSlot.Next;
  }

  // The slot of span number theK (from 0) of a curve of theNbSpans spans;
  // the slots are laid out at the first call after a Clear (made when the
  // room is short).
  Slot& slot(const Standard_Integer theK, const Standard_Integer theNbSpans)
  {
    if (mySpanOf.empty())
    {
      const std::size_t aNb = static_cast<std::size_t>(std::min(std::max(theNbSpans, 1), MaxSpans()));
      if (mySlots.size() < aNb)
        mySlots.resize(aNb);
      mySpanOf.assign(aNb, -1);
      myScatter = theNbSpans > MaxSpans() ? ScatterRun() : THE_NEVER;
      myMask    = aNb == static_cast<std::size_t>(MaxSpans()) ? aNb - 1 : ~std::size_t(0);
    }
    return mySlots[index(theK)];
  }

  // The spans that BSplCLib_SpanBasis::Adjacent finds next to the span of
  // theSlot among the spans that hold parameters (the only ones Guess
  // names): the first non-empty span after it and the last one before it,
  // across the seam of a periodic curve.
  static void neighbours(Slot& theSlot, const Standard_Real* t, const Standard_Integer theLo,
                         const Standard_Integer theHi, const Standard_Boolean thePeriodic) noexcept
  {
    auto aNonEmpty = [t](const Standard_Integer i) { return t[i] < t[i + 1]; };
    Standard_Integer aNext = theSlot.Span + 1;
    while (aNext <= theHi && !aNonEmpty(aNext))
      ++aNext;
    if (aNext > theHi)
    {
      aNext = -1;
      for (Standard_Integer i = theLo; thePeriodic && i <= theHi && aNext < 0; ++i)
        aNext = aNonEmpty(i) ? i : -1;
    }
    Standard_Integer aPrev = theSlot.Span - 1;
    while (aPrev >= theLo && !aNonEmpty(aPrev))
      --aPrev;
    if (aPrev < theLo)
    {
      aPrev = -1;
      for (Standard_Integer i = theHi; thePeriodic && i >= theLo && aPrev < 0; --i)
        aPrev = aNonEmpty(i) ? i : -1;
    }
    theSlot.Prev = aPrev;
    theSlot.Next = aNext;
  }

  // The slot number of span number theK (from 0): theK modulo the count,
  // by a mask when there are MaxSpans() slots (a power of two), else theK
  // itself (fewer slots only for fewer spans).
  std::size_t index(const Standard_Integer theK) const noexcept
  {
    const std::size_t     k = static_cast<std::size_t>(theK), n = mySpanOf.size();
    constexpr std::size_t aMax = static_cast<std::size_t>(MaxSpans());
    return n == aMax ? k & (aMax - 1) : (k < n ? k : k % n);
  }

  const Slot*       myCurrent  = nullptr;
  // The parameters the current span answers for and its neighbours (none:
  // an empty range).
  Standard_Real    myLo   = std::numeric_limits<Standard_Real>::infinity();
  Standard_Real    myHi   = -std::numeric_limits<Standard_Real>::infinity();
  Standard_Integer myPrev = -1, myNext = -1;
  // The span of the current slot (-1: none).
  Standard_Integer mySpan = -1;
  const Evaluators* myEval     = nullptr;
  Standard_Integer  myDegree   = 0;
  // The search of the curve's spans (empty: none, a Bezier curve or
  // nothing kept) on the curve's flat knots myKnots, for Guess and Search.
  BSplCLib_SpanBasis::Spans mySearch;
  const Standard_Real*      myKnots = nullptr;
  // The slot of span number k is k & myMask below the count of spans.
  std::size_t myMask = 0;
  // The span of the last Locate refused (-1: none).
  Standard_Integer  myRefused   = -1;
  // The refusals that make the cache scattered (THE_NEVER, too many to
  // be met, when every span has a slot) and those still to come from the
  // last walk's step, the state, and in it the span of the last call (the
  // low 32 bits; THE_NO_TRACK: none) with the count of the calls in a row
  // before it in that span (the high bits).
  static constexpr std::int64_t  THE_NEVER    = std::numeric_limits<std::int64_t>::max();
  static constexpr std::uint64_t THE_NO_TRACK = 0xffffffffu;
  std::int64_t     myScatter   = THE_NEVER;
  std::int64_t     myToScatter = THE_NEVER;
  Standard_Boolean myScattered = Standard_False;
  std::uint64_t    myTrack     = THE_NO_TRACK;
  // The slots (as many as the largest curve loaded has needed), and the
  // span each holds for the curve loaded, in little room, for Guess to test
  // without reading the slot (as many as that curve uses; empty until its
  // first Locate).
  std::vector<Slot> mySlots;
  std::vector<Standard_Integer> mySpanOf;
};

#endif
