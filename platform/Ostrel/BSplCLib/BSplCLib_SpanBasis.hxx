// The fast kernel of the direct evaluators: the span of a parameter in flat
// knots, and the basis functions of one span with their derivatives.
//
// Local knots and results are laid out as in BSplCLib_LocalBasis: the span
// of degree p is [theLK[p-1], theLK[p]] of the 2p local knots theLK, and the
// p+1 functions that live on it are listed in order.  The knot differences
// of the span are inverted once, all at the same time, so that the
// Cox-de Boor triangle and the derivatives that follow from it need only
// products.  A non-empty span never has a zero difference.
//
// The degree is a template argument for the common small degrees (the loops
// then unroll), or -1 for a degree given at run time (0 .. MaxDegree).
// Everything lives on the stack.
#ifndef BSplCLib_SpanBasis_HeaderFile
#define BSplCLib_SpanBasis_HeaderFile

#include <BSplCLib_LocalBasis.hxx>
#include <Standard_Macro.hxx>

#include <cstdint>

#if defined(__SSE2__)
  #include <emmintrin.h>
#endif

// Full unrolling of the short loops over degrees and coordinates, which
// -O2 leaves rolled.  Not under the address sanitizer: there the checks of
// every access, multiplied by the unrolling of the nested loops, cost the
// optimiser minutes an object, and rolled loops get the same checks.
#if defined(__SANITIZE_ADDRESS__)
  #define BSPLCLIB_SANITIZED
#elif defined(__has_feature)
  #if __has_feature(address_sanitizer)
    #define BSPLCLIB_SANITIZED
  #endif
#endif
#if defined(BSPLCLIB_SANITIZED)
  #define BSPLCLIB_UNROLL
#elif defined(__clang__)
  #define BSPLCLIB_UNROLL _Pragma("unroll 8")
#elif defined(__GNUC__)
  #define BSPLCLIB_UNROLL _Pragma("GCC unroll 8")
#else
  #define BSPLCLIB_UNROLL
#endif

// Inlining of the small kernels into their callers, where the degree and
// the order become constants.
#if defined(__GNUC__) || defined(__clang__)
  #define BSPLCLIB_ALWAYS_INLINE inline __attribute__((always_inline))
#else
  #define BSPLCLIB_ALWAYS_INLINE inline
#endif

class BSplCLib_SpanBasis
{
public:
  DEFINE_STANDARD_ALLOC

  static constexpr Standard_Integer MaxDegree = BSplCLib_LocalBasis::MaxDegree;

  // The degree to use: the template one, else the run-time one.
  template <int P>
  static constexpr Standard_Integer Degree(const Standard_Integer theDegree) noexcept
  {
    return P >= 0 ? P : theDegree;
  }

  // Room for p + 1 values.
  template <int P>
  static constexpr Standard_Integer Room() noexcept
  {
    return (P >= 0 ? P : MaxDegree) + 1;
  }

  // As BSplCLib_LocalBasis::LocateSpan (same answers, NaN included), with a
  // search whose steps do not depend on the data, so that scattered
  // parameters cost no mispredicted branches.
  static Standard_Integer LocateSpan(const Standard_Real* t, const Standard_Integer theLo,
                                     const Standard_Integer theHi, const Standard_Real theU) noexcept
  {
    if (theU < t[theLo])
    {
      Standard_Integer j = theLo;
      while (j < theHi && t[j] == t[j + 1])
        ++j;
      return j;
    }
    // t[b] <= theU, and the answer lies in [b, b + n).
    const Standard_Real* b = t + theLo;
    Standard_Integer     n = theHi - theLo + 1;
    while (n > 1)
    {
      const Standard_Integer h = n >> 1;
      b                        = b[h] <= theU ? b + h : b;
      n -= h;
    }
    Standard_Integer j = static_cast<Standard_Integer>(b - t);
    while (j > theLo && t[j] == t[j + 1])
      --j;
    return j;
  }

  // The same, trying span theHint first: when theU lies in it (theHint a
  // span of [theLo, theHi] with t[theHint] <= theU < t[theHint + 1]), that
  // span is the answer of the search, which is then skipped.
  static Standard_Integer LocateSpan(const Standard_Real* t, const Standard_Integer theLo,
                                     const Standard_Integer theHi, const Standard_Real theU,
                                     const Standard_Integer theHint) noexcept
  {
    if (theHint >= theLo && theHint <= theHi && t[theHint] <= theU && theU < t[theHint + 1])
      return theHint;
    return LocateSpan(t, theLo, theHi, theU);
  }

  // The same answer, trying first the span that equally long spans would
  // give (the span itself on uniform knots, found by one division and one
  // check, where the search takes log2 of the spans' count steps).
  // A single span is the answer itself, and a few spans are searched
  // directly: two or three steps of the search cost less than the
  // division.
  BSPLCLIB_ALWAYS_INLINE static Standard_Integer FindSpan(const Standard_Real* t, const Standard_Integer theLo,
                                                          const Standard_Integer theHi,
                                                          const Standard_Real    theU) noexcept
  {
    const Standard_Integer aNb = theHi - theLo + 1;
    if (aNb <= 1)
      return theLo;
    if (aNb <= 4)
      return LocateSpan(t, theLo, theHi, theU);
    const Standard_Real aFirst = t[theLo];
    const Standard_Real    aK     = (theU - aFirst) / (t[theHi + 1] - aFirst) * aNb;
    if (aK >= 0.0 && aK < aNb)
    {
      const Standard_Integer j = theLo + static_cast<Standard_Integer>(aK);
      if (t[j] <= theU && theU < t[j + 1])
        return j;
    }
    return LocateSpan(t, theLo, theHi, theU);
  }

  // The spans of flat knots t over [t[Lo], t[Hi + 1]) for repeated
  // searches: the spans per unit of parameter, were they equally long,
  // taken once (Take) so that a search guesses its span by a product, not
  // a division.  Find gives LocateSpan's answer (the guess is checked
  // against the knots, a guess that misses or a parameter outside the
  // range costs the binary search): a guess taken before the knots were
  // moved in place is slower, never wrong.
  //
  // On uneven knots, where that guess misses the span of many parameters,
  // an IndexedSpans keeps a table of short equal buckets of the range
  // instead, each with the first span that reaches it: a parameter's
  // bucket, by a product, names a span at most Steps spans before its own,
  // and as many steps along the knots end on it.  A Spans copied from an
  // IndexedSpans reads the table where its owner keeps it, as it reads the
  // knots.
  struct Spans
  {
    // Buckets a span, and the steps from a bucket's first span (a knot of
    // a cubic's full multiplicity, alone in its bucket, takes three).
    static constexpr Standard_Integer Buckets = 4;
    static constexpr Standard_Integer Steps   = 3;

    // With a table, PerLength is the buckets per unit of parameter and
    // Count 0 (the guess is not tried).
    Standard_Real    First = 0.0, PerLength = 0.0, Count = 0.0;
    Standard_Integer Lo = 0, Hi = -1;
    // For each of the Buckets * (Hi - Lo + 1) buckets, the first span that
    // reaches it, counted from Lo (null: no table).
    const std::uint16_t* Table = nullptr;

    void Take(const Standard_Real* t, const Standard_Integer theLo, const Standard_Integer theHi) noexcept
    {
      Lo         = theLo;
      Hi         = theHi;
      First      = t[theLo];
      Count      = static_cast<Standard_Real>(theHi - theLo + 1);
      PerLength  = Count / (t[theHi + 1] - First);
      Table      = nullptr;
    }

    // The span of theU when the guess or the table settles it without the
    // search; -1 otherwise (a guess that misses without a table, a
    // parameter outside the range or NaN, nothing taken).
    BSPLCLIB_ALWAYS_INLINE Standard_Integer Settle(const Standard_Real* t, const Standard_Real theU) const noexcept
    {
      const Standard_Real aK = (theU - First) * PerLength;
      if (aK >= 0.0 && aK < Count)
      {
        const Standard_Integer j = Lo + static_cast<Standard_Integer>(aK);
        if (t[j] <= theU && theU < t[j + 1])
          return j;
      }
      if (Table == nullptr || !(t[Lo] <= theU && theU < t[Hi + 1]))
        return -1;
      // Every step passes a knot at most theU: the steps stop at the span
      // of theU whatever their number beyond the need.
      Standard_Integer j = Lo + Table[static_cast<std::size_t>(Bucket(theU))];
      for (Standard_Integer s = 0; s < Steps; ++s)
        if (t[j + 1] <= theU)
          ++j;
      return j;
    }

    BSPLCLIB_ALWAYS_INLINE Standard_Integer Find(const Standard_Real* t, const Standard_Real theU) const noexcept
    {
      const Standard_Integer j = Settle(t, theU);
      return j >= 0 ? j : LocateSpan(t, Lo, Hi, theU);
    }

    // The table's bucket of theU within the range (a parameter of the
    // range's end rounded beyond the last bucket is kept in it).
    Standard_Integer Bucket(const Standard_Real theU) const noexcept
    {
      const Standard_Integer k = static_cast<Standard_Integer>((theU - First) * PerLength);
      const Standard_Integer aLast = Buckets * (Hi - Lo + 1) - 1;
      return k < aLast ? k : aLast;
    }
  };

  // Spans that own their table: Take makes it where it pays (the guess
  // would miss the span of an eighth of the parameters, and no bucket
  // meets more than Steps knots), two bytes a bucket, from the kernel's
  // allocator.  A copy has a table of its own; a move takes the table.
  struct IndexedSpans : Spans
  {
    IndexedSpans() = default;
    IndexedSpans(const IndexedSpans& theOther)
        : Spans(theOther)
    {
      Table = copied(theOther);
    }
    IndexedSpans& operator=(const IndexedSpans& theOther)
    {
      if (this != &theOther)
      {
        const std::uint16_t* aTable = copied(theOther);
        release();
        Spans::operator=(theOther);
        Table = aTable;
      }
      return *this;
    }
    IndexedSpans(IndexedSpans&& theOther) noexcept
        : Spans(theOther)
    {
      theOther.Table = nullptr;
    }
    IndexedSpans& operator=(IndexedSpans&& theOther) noexcept
    {
      if (this != &theOther)
      {
        release();
        Spans::operator=(theOther);
        theOther.Table = nullptr;
      }
      return *this;
    }
    ~IndexedSpans() { release(); }

    Standard_EXPORT void Take(const Standard_Real* t, const Standard_Integer theLo, const Standard_Integer theHi);

  private:
    Standard_EXPORT static const std::uint16_t* copied(const Spans& theOther);
    Standard_EXPORT void release() noexcept;
  };

  // The same, trying span theHint first (as LocateSpan with a hint).
  BSPLCLIB_ALWAYS_INLINE static Standard_Integer FindSpan(const Standard_Real* t, const Standard_Integer theLo,
                                                          const Standard_Integer theHi, const Standard_Real theU,
                                                          const Standard_Integer theHint) noexcept
  {
    if (theHint >= theLo && theHint <= theHi && t[theHint] <= theU && theU < t[theHint + 1])
      return theHint;
    return FindSpan(t, theLo, theHi, theU);
  }

  // The span of the fast road of the direct evaluators: for flat knots
  // (theMults null) that hold a span of degree p, the zero-based flat index
  // of the span of theU (theIndex 0: found, theU first brought into the
  // period of a periodic function) or of the flat index theIndex given (one
  // with its local knots in the array, theU taken as it is); -1 for the
  // other forms, left to BSplCLib_LocalBasis::Prepare (which also reports
  // a given index without local knots).
  BSPLCLIB_ALWAYS_INLINE static Standard_Integer FlatSpan(Standard_Real& theU, const Standard_Integer theIndex,
                                                          const Standard_Integer p, const Standard_Boolean thePeriodic,
                                                          const TColStd_Array1OfReal&    theKnots,
                                                          const TColStd_Array1OfInteger* theMults) noexcept
  {
    const Standard_Integer aLen = theKnots.Length();
    if (theMults != nullptr || p < 0 || p > MaxDegree || aLen < 2 * p + 2)
      return -1;
    const Standard_Real* t = theKnots.begin();
    if (theIndex != 0)
    {
      const Standard_Integer j = theIndex - theKnots.Lower();
      return j - p + 1 >= 0 && j + p <= aLen - 1 ? j : -1;
    }
    const Standard_Integer aLo = p, aHi = aLen - p - 2;
    if (thePeriodic)
      BSplCLib_LocalBasis::ToPeriod(theU, t[aLo], t[aHi + 1]);
    return FindSpan(t, aLo, aHi, theU);
  }

  // True when the spans of flat knots theJ and theK of [theLo, theHi] share
  // an end (across the seam of a periodic function too), empty spans
  // between them or not: the span a walk meets next.
  static Standard_Boolean Adjacent(const Standard_Real* t, const Standard_Integer theJ, const Standard_Integer theK,
                                   const Standard_Integer theLo, const Standard_Integer theHi,
                                   const Standard_Boolean thePeriodic) noexcept
  {
    if (t[theJ] == t[theK + 1] || t[theJ + 1] == t[theK])
      return Standard_True;
    const Standard_Real aFirst = t[theLo], aLast = t[theHi + 1];
    return thePeriodic
           && ((t[theJ] == aFirst && t[theK + 1] == aLast) || (t[theK] == aFirst && t[theJ + 1] == aLast));
  }

  // The p + 1 basis values at theU into theN[0 .. p].
  template <int P>
  BSPLCLIB_ALWAYS_INLINE static void Values(const Standard_Real theU, const Standard_Integer theDegree,
                                            const Standard_Real* theLK, Standard_Real* theN) noexcept
  {
    constexpr Standard_Integer M = Room<P>();
    const Standard_Integer     p = Degree<P>(theDegree);
    Standard_Real              anInv[Triangle<P>()], aLeft[M], aRight[M];
    reciprocals<P>(theU, p, theLK, anInv, aLeft, aRight);
    theN[0] = 1.0;
    BSPLCLIB_UNROLL
    for (Standard_Integer j = 1; j <= p; ++j)
    {
      const Standard_Real* anI    = anInv + row(j);
      Standard_Real        aSaved = 0.0;
      BSPLCLIB_UNROLL
      for (Standard_Integer r = 0; r < j; ++r)
      {
        const Standard_Real aTemp = theN[r] * anI[r];
        theN[r]                   = aSaved + aRight[r + 1] * aTemp;
        aSaved                    = aLeft[j - r] * aTemp;
      }
      theN[j] = aSaved;
    }
  }

  // The basis values and their derivatives up to theOrder (at most the
  // degree) at theU: derivative k of function r into theD[k * (p + 1) + r].
  template <int P>
  BSPLCLIB_ALWAYS_INLINE static void Derivatives(const Standard_Real theU, const Standard_Integer theDegree,
                                                 const Standard_Integer theOrder, const Standard_Real* theLK,
                                                 Standard_Real* theD) noexcept
  {
    constexpr Standard_Integer M = Room<P>();
    const Standard_Integer     p = Degree<P>(theDegree);
    Standard_Real              anInv[Triangle<P>()], aLeft[M], aRight[M];
    reciprocals<P>(theU, p, theLK, anInv, aLeft, aRight);
    Raise<P, Standard_Real>(
      p, theOrder, anInv, aLeft, aRight, [](const Standard_Real a) { return a; },
      [theD, aW = p + 1](const Standard_Integer k, const Standard_Integer r, const Standard_Real x) {
        theD[k * aW + r] = x;
      });
  }

  // The functions of degree p at the span and their derivatives up to
  // theTop, from the reciprocals and distances of reciprocals(), on lanes
  // of type T: one real, or several (one span each) that go through the
  // same operations in the same order.  theLane makes a T of a real;
  // derivative k of function r is handed to theStore(k, r, value).
  template <int P, class T, class Lane, class Store>
  BSPLCLIB_ALWAYS_INLINE static void Raise(const Standard_Integer p, const Standard_Integer theTop, const T* anInv,
                                           const T* aLeft, const T* aRight, Lane theLane, Store theStore) noexcept
  {
    constexpr Standard_Integer M = Room<P>();
    // aT[j][r]: the functions of degree j on the span.
    T aT[M][M];
    aT[0][0] = theLane(1.0);
    BSPLCLIB_UNROLL
    for (Standard_Integer j = 1; j <= p; ++j)
    {
      const T* anI    = anInv + row(j);
      T        aSaved = theLane(0.0);
      BSPLCLIB_UNROLL
      for (Standard_Integer r = 0; r < j; ++r)
      {
        const T aTemp = aT[j - 1][r] * anI[r];
        aT[j][r]      = aSaved + aRight[r + 1] * aTemp;
        aSaved        = aLeft[j - r] * aTemp;
      }
      aT[j][j] = aSaved;
    }
    BSPLCLIB_UNROLL
    for (Standard_Integer r = 0; r <= p; ++r)
      theStore(0, r, aT[p][r]);
    // Derivative k of degree p: the functions of degree p - k raised k
    // times by N'(m, r) = m (N(m-1, r-1) / d(m, r-1) - N(m-1, r) / d(m, r)).
    BSPLCLIB_UNROLL
    for (Standard_Integer k = 1; k <= theTop; ++k)
    {
      T x[M];
      BSPLCLIB_UNROLL
      for (Standard_Integer r = 0; r <= p - k; ++r)
        x[r] = aT[p - k][r];
      BSPLCLIB_UNROLL
      for (Standard_Integer m = p - k + 1; m <= p; ++m)
      {
        const T* anI   = anInv + row(m);
        const T  aM    = theLane(static_cast<Standard_Real>(m));
        T        aPrev = theLane(0.0);
        BSPLCLIB_UNROLL
        for (Standard_Integer r = 0; r < m; ++r)
        {
          const T aTemp = x[r] * anI[r];
          x[r]          = aM * (aPrev - aTemp);
          aPrev         = aTemp;
        }
        x[m] = aM * aPrev;
      }
      BSPLCLIB_UNROLL
      for (Standard_Integer r = 0; r <= p; ++r)
        theStore(k, r, x[r]);
    }
  }

  // theValues[0 .. theNb - 1] replaced by their reciprocals, two at a time
  // where the vector unit allows: the array has room for theNb + 1 values
  // when theNb is odd (the place after the last gets a harmless 1).
  static BSPLCLIB_ALWAYS_INLINE void Invert(Standard_Real* theValues, const Standard_Integer theNb) noexcept
  {
#if defined(__SSE2__)
    if (theNb & 1)
      theValues[theNb] = 1.0;
    const __m128d anOne = _mm_set1_pd(1.0);
    BSPLCLIB_UNROLL
    for (Standard_Integer k = 0; k < theNb; k += 2)
      _mm_storeu_pd(theValues + k, _mm_div_pd(anOne, _mm_loadu_pd(theValues + k)));
#else
    for (Standard_Integer k = 0; k < theNb; ++k)
      theValues[k] = 1.0 / theValues[k];
#endif
  }

private:
  // Room for the reciprocals of the knot differences: row j = 1 .. p of
  // the triangle holds j of them, from offset row(j), and one place more
  // rounded up to a whole pair.
  template <int P>
  static constexpr Standard_Integer Triangle() noexcept
  {
    return ((P >= 0 ? P : MaxDegree) * ((P >= 0 ? P : MaxDegree) + 1) / 2 + 2) & ~1;
  }
  static constexpr Standard_Integer row(const Standard_Integer j) noexcept { return j * (j - 1) / 2; }

  // anInv[row(j) + r] = 1 / (theLK[p + r] - theLK[p - j + r]) for
  // j = 1 .. p, r < j, and the distances of theU to the knots.  The
  // divisions are independent, and run two at a time where the processor
  // divides pairs (each quotient rounded as alone).
  template <int P>
  BSPLCLIB_ALWAYS_INLINE static void reciprocals(const Standard_Real theU, const Standard_Integer p,
                                                 const Standard_Real* theLK, Standard_Real* anInv,
                                                 Standard_Real* aLeft, Standard_Real* aRight) noexcept
  {
    BSPLCLIB_UNROLL
    for (Standard_Integer j = 1; j <= p; ++j)
    {
      BSPLCLIB_UNROLL
      for (Standard_Integer r = 0; r < j; ++r)
        anInv[row(j) + r] = theLK[p + r] - theLK[p - j + r];
      aLeft[j]  = theU - theLK[p - j];
      aRight[j] = theLK[p - 1 + j] - theU;
    }
    const Standard_Integer aNb = row(p + 1);
    Invert(anInv, aNb);
  }
};

#endif
