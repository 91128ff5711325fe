// The evaluation of one span of a B-spline curve from the curve's own
// arrays, shared by BSplCLib's evaluators and by the curve classes, which
// call it inline: one body, so that a parameter gets the same answer by
// every road.  The span is given by its local knots and the number of its
// first pole (the poles taken cyclically after the last one, as those of a
// periodic curve), or by its zero-based flat index (Span); the results go
// to theOut[(order + 1) * Dim], value first, then the derivatives, Dim the
// coordinates of the pole type (gp_Pnt, gp_Pnt2d, Standard_Real).  The
// degrees and orders curves mostly have are compiled with their bounds
// fixed: the curve classes inline the forms they pick (CombineFor,
// DeBoorFor), and BSplCLib's evaluators call the choice of every form
// (Combine, DeBoor), made once for the library in a unit of each pole type.
// Nothing is checked, nothing is allocated.
#ifndef BSplCLib_SpanKernel_HeaderFile
#define BSplCLib_SpanKernel_HeaderFile

#include <BSplCLib_CacheKernel.hxx>
#include <BSplCLib_SpanBasis.hxx>

#include <algorithm>

class BSplCLib_SpanKernel
{
  // A point of D coordinates for the blends of de Boor's scheme, for the
  // operations the scheme makes on whole points: the coordinates one by one
  // (Vector false), or two by two in the registers of the vector unit where
  // the processor has one.  Each coordinate gets the operation it would get
  // alone, rounded as alone.
#if defined(__SSE2__)
  template <int D, bool Vector = (D >= 2)>
#else
  template <int D, bool Vector = false>
#endif
  struct Lanes
  {
    Standard_Real C[D];

    static Lanes Load(const Standard_Real* theC) noexcept
    {
      Lanes aL;
      for (Standard_Integer d = 0; d < D; ++d)
        aL.C[d] = theC[d];
      return aL;
    }
    static Lanes Zero() noexcept
    {
      Lanes aL;
      for (Standard_Integer d = 0; d < D; ++d)
        aL.C[d] = 0.0;
      return aL;
    }
    void Store(Standard_Real* theC) const noexcept
    {
      for (Standard_Integer d = 0; d < D; ++d)
        theC[d] = C[d];
    }
    friend Lanes operator+(Lanes theA, const Lanes& theB) noexcept
    {
      for (Standard_Integer d = 0; d < D; ++d)
        theA.C[d] += theB.C[d];
      return theA;
    }
    friend Lanes operator-(Lanes theA, const Lanes& theB) noexcept
    {
      for (Standard_Integer d = 0; d < D; ++d)
        theA.C[d] -= theB.C[d];
      return theA;
    }
    friend Lanes operator*(Lanes theA, const Standard_Real theF) noexcept
    {
      for (Standard_Integer d = 0; d < D; ++d)
        theA.C[d] *= theF;
      return theA;
    }
  };
#if defined(__SSE2__)
  // An odd last coordinate pairs with a zero, never stored: the pairs then
  // all take the same operations.
  template <int D>
  struct Lanes<D, true>
  {
    static constexpr Standard_Integer NbPairs = (D + 1) / 2;
    __m128d                           Pair[NbPairs];

    static BSPLCLIB_ALWAYS_INLINE Lanes Load(const Standard_Real* theC) noexcept
    {
      Lanes aL;
      for (Standard_Integer i = 0; i < D / 2; ++i)
        aL.Pair[i] = _mm_loadu_pd(theC + 2 * i);
      if (D % 2 != 0)
        aL.Pair[NbPairs - 1] = _mm_load_sd(theC + D - 1);
      return aL;
    }
    static BSPLCLIB_ALWAYS_INLINE Lanes Zero() noexcept
    {
      Lanes aL;
      for (Standard_Integer i = 0; i < NbPairs; ++i)
        aL.Pair[i] = _mm_setzero_pd();
      return aL;
    }
    BSPLCLIB_ALWAYS_INLINE void Store(Standard_Real* theC) const noexcept
    {
      for (Standard_Integer i = 0; i < D / 2; ++i)
        _mm_storeu_pd(theC + 2 * i, Pair[i]);
      if (D % 2 != 0)
        _mm_store_sd(theC + D - 1, Pair[NbPairs - 1]);
    }
    friend BSPLCLIB_ALWAYS_INLINE Lanes operator+(Lanes theA, const Lanes& theB) noexcept
    {
      for (Standard_Integer i = 0; i < NbPairs; ++i)
        theA.Pair[i] = _mm_add_pd(theA.Pair[i], theB.Pair[i]);
      return theA;
    }
    friend BSPLCLIB_ALWAYS_INLINE Lanes operator-(Lanes theA, const Lanes& theB) noexcept
    {
      for (Standard_Integer i = 0; i < NbPairs; ++i)
        theA.Pair[i] = _mm_sub_pd(theA.Pair[i], theB.Pair[i]);
      return theA;
    }
    friend BSPLCLIB_ALWAYS_INLINE Lanes operator*(Lanes theA, const Standard_Real theF) noexcept
    {
      const __m128d aF = _mm_set1_pd(theF);
      for (Standard_Integer i = 0; i < NbPairs; ++i)
        theA.Pair[i] = _mm_mul_pd(theA.Pair[i], aF);
      return theA;
    }
  };
#endif

public:
  DEFINE_STANDARD_ALLOC

  // Value and derivatives up to N (0 .. 3) at theU on the span of
  // zero-based flat index theSpan of theFlatKnots, of degree p, poles
  // thePoles (theNbPoles of them, taken cyclically) and weights theW (null:
  // not rational).
  template <int N, class PoleT>
  BSPLCLIB_ALWAYS_INLINE static void Span(const Standard_Real theU, const Standard_Integer theSpan,
                                          const Standard_Integer p, const Standard_Real* theFlatKnots,
                                          const PoleT* thePoles, const Standard_Integer theNbPoles,
                                          const Standard_Real* theW, Standard_Real* theOut)
  {
    OnSpan<N>(theU, p, theFlatKnots + theSpan - p + 1, theSpan - p, thePoles, theNbPoles, theW, N, theOut);
  }

  // Coordinates of the pole types.
  template <class T>
  using PoleTraits = BSplCLib_CacheKernel::Coords<T>;

  // The derivatives of a rational curve from those of its homogeneous form:
  // theOut holds the first Dim coordinates of A(0) .. A(theN) on entry, and
  // A(k) (k <= nb, zero above) has its weight last.
  // C(k) = (A(k) - sum_{i=1..k} binom(k, i) W(i) C(k - i)) / W(0)
  template <Standard_Integer Dim, Standard_Integer D, class TheHomogeneous>
  BSPLCLIB_ALWAYS_INLINE static void RationalQuotient(const TheHomogeneous& aA, const Standard_Integer nb,
                                               const Standard_Integer theN, Standard_Real* theOut)
  {
    const Standard_Real anInvW = 1.0 / aA[0][D - 1];
    BSPLCLIB_UNROLL
    for (Standard_Integer k = 0; k <= theN; ++k)
    {
      Standard_Real          aBin = 1.0;
      const Standard_Integer aTop = k < nb ? k : nb;
      BSPLCLIB_UNROLL
      for (Standard_Integer i = 1; i <= aTop; ++i)
      {
        aBin                  = aBin * (k - i + 1) / i;
        const Standard_Real f = aBin * aA[i][D - 1];
        BSPLCLIB_UNROLL
        for (Standard_Integer d = 0; d < Dim; ++d)
          theOut[k * Dim + d] -= f * theOut[(k - i) * Dim + d];
      }
      BSPLCLIB_UNROLL
      for (Standard_Integer d = 0; d < Dim; ++d)
        theOut[k * Dim + d] *= anInvW;
    }
  }

  // Combines the basis of one span with its poles: value and derivatives up to
  // the order into theOut[(order + 1) * Dim], for poles from theFirst on
  // (wrapping after the last pole, as the poles of a periodic curve do),
  // rational when Rat (weights theW).  P >= 0 fixes the degree, N >= 0 the
  // order (N = -1: the order theOrder given at run time), so that the basis
  // and the sums of the usual degrees and orders unroll completely; without
  // Wrap the span's poles must follow each other in the array (no wrapping),
  // and are read at fixed offsets.
  template <int P, bool Rat, int N, class PoleT, bool Wrap = true>
  BSPLCLIB_ALWAYS_INLINE static void CombineFor(const Standard_Real theU, const Standard_Integer theP,
                                         const Standard_Real* theLK, const Standard_Integer theFirst,
                                         const PoleT* theP0, const Standard_Integer theNbPoles,
                                         const Standard_Real* theW, const Standard_Integer theOrder,
                                         Standard_Real* theOut)
  {
    typedef BSplCLib_SpanBasis SB;
    constexpr Standard_Integer Dim  = PoleTraits<PoleT>::Dim;
    constexpr Standard_Integer D    = Rat ? Dim + 1 : Dim;
    constexpr Standard_Integer M    = SB::Room<P>();
    const Standard_Integer     p    = SB::Degree<P>(theP);
    const Standard_Integer     theN = N >= 0 ? N : theOrder;
    // Orders and degrees are never negative; saying so lets the compiler see
    // that the basis rows read below are set.
    const Standard_Integer nb = std::max(0, std::min(theN, p));
    Standard_Real          aB[M * M];
    if (nb == 0)
      SB::Values<P>(theU, p, theLK, aB);
    else
      SB::Derivatives<P>(theU, p, nb, theLK, aB);
    // Homogeneous sums, accumulated locally: aA[k] for k <= nb.
    Standard_Real aA[M][D];
    BSPLCLIB_UNROLL
    for (Standard_Integer k = 0; k <= nb; ++k)
      BSPLCLIB_UNROLL
      for (Standard_Integer d = 0; d < D; ++d)
        aA[k][d] = 0.0;
    // The pole index wraps by a compare, not a division.
    Standard_Integer anIdx = !Wrap || theFirst < theNbPoles ? theFirst : theFirst % theNbPoles;
    BSPLCLIB_UNROLL
    for (Standard_Integer r = 0; r <= p; ++r)
    {
      Standard_Real c[D];
      PoleTraits<PoleT>::Get(theP0[anIdx], c);
      if (Rat)
      {
        const Standard_Real w = theW[anIdx];
        BSPLCLIB_UNROLL
        for (Standard_Integer d = 0; d < Dim; ++d)
          c[d] *= w;
        c[D - 1] = w;
      }
      ++anIdx;
      if (Wrap && anIdx == theNbPoles)
        anIdx = 0;
      BSPLCLIB_UNROLL
      for (Standard_Integer k = 0; k <= nb; ++k)
      {
        const Standard_Real b = aB[k * (p + 1) + r];
        BSPLCLIB_UNROLL
        for (Standard_Integer d = 0; d < D; ++d)
          aA[k][d] += b * c[d];
      }
    }
    BSPLCLIB_UNROLL
    for (Standard_Integer k = 0; k <= theN; ++k)
      BSPLCLIB_UNROLL
      for (Standard_Integer d = 0; d < Dim; ++d)
        theOut[k * Dim + d] = k <= nb ? aA[k][d] : 0.0;
    if (!Rat)
      return;
    RationalQuotient<Dim, D>(aA, nb, theN, theOut);
  }

  // The basis road: the value (fewer operations than de Boor's scheme) and
  // the orders given at run time (DN), with the degree fixed at compile time
  // for the degrees curves mostly have.  Out of line, as DeBoor.
  template <int N, class PoleT>
  static void Combine(const Standard_Real theU, const Standard_Integer p, const Standard_Real* theLK,
                      const Standard_Integer theFirst, const PoleT* theP, const Standard_Integer theNbPoles,
                      const Standard_Real* theW, const Standard_Integer theOrder, Standard_Real* theOut);

  // The same result by de Boor's scheme on the poles of the span, which costs
  // fewer operations than the basis for the value and its first derivatives:
  // the points of level m (r = m .. p) are the points of level m - 1 blended
  // two by two, X(r) = X(r-1) + a(m, r) (X(r) - X(r-1)), with
  // a(m, r) = (u - LK[r-1]) / (LK[p+r-m] - LK[r-1]).  Derivative k is p!/(p-k)!
  // times the k-th difference of the k + 1 points of level p - k, step s
  // dividing X(r) - X(r-1) by the same knot difference as a(p - k + s, r).
  // The reciprocals of the knot differences are taken once for both (two
  // divisions at a time where the processor divides pairs, each rounded as
  // alone).  The order N is fixed at compile time (0 .. 3); P >= 0 fixes the
  // degree, and Wrap tells how the poles are read, as for CombineFor.
  template <int P, bool Rat, int N, class PoleT, bool Wrap = true>
  BSPLCLIB_ALWAYS_INLINE static void DeBoorFor(const Standard_Real theU, const Standard_Integer theP,
                                        const Standard_Real* theLK, const Standard_Integer theFirst,
                                        const PoleT* theP0, const Standard_Integer theNbPoles,
                                        const Standard_Real* theW, Standard_Real* theOut)
  {
    static_assert(N >= 0 && N <= 3, "DeBoorFor: orders 0 to 3");
    typedef BSplCLib_SpanBasis SB;
    constexpr Standard_Integer Dim = PoleTraits<PoleT>::Dim;
    constexpr Standard_Integer D   = Rat ? Dim + 1 : Dim;
    constexpr Standard_Integer M   = SB::Room<P>();
    // Room for the reciprocals of the triangle, m = 1 .. p and r = m .. p,
    // and one place more rounded up to a whole pair.
    constexpr Standard_Integer T  = ((M - 1) * M / 2 + 2) & ~1;
    const Standard_Integer     p  = SB::Degree<P>(theP);
    const Standard_Integer     nb = std::max(0, std::min(N, p));
    // The reciprocal of level m, place r (r = m .. p), at anInv[row(m) + r].
    auto row = [p](const Standard_Integer m) { return (m - 1) * (p + 1) - (m - 1) * m / 2 - m; };
    // The knot differences, level after level, then their reciprocals; the
    // distances of u to the knots on the left.
    Standard_Real anInv[T], aLeft[M];
    BSPLCLIB_UNROLL
    for (Standard_Integer m = 1; m <= p; ++m)
      BSPLCLIB_UNROLL
      for (Standard_Integer r = m; r <= p; ++r)
        anInv[row(m) + r] = theLK[p + r - m] - theLK[r - 1];
    BSPLCLIB_UNROLL
    for (Standard_Integer r = 1; r <= p; ++r)
      aLeft[r] = theU - theLK[r - 1];
    const Standard_Integer aNbInv = p * (p + 1) / 2;
    BSplCLib_SpanBasis::Invert(anInv, aNbInv);

    // The poles of the span less its first pole (homogeneous when rational):
    // the differences that make the derivatives then carry no rounding of
    // the poles' distance to the origin.
    typedef Lanes<D>   L;
    L                  aX[M];
    Standard_Real      anOrigin[Dim];
    Standard_Integer   anIdx = !Wrap || theFirst < theNbPoles ? theFirst : theFirst % theNbPoles;
    PoleTraits<PoleT>::Get(theP0[anIdx], anOrigin);
    const Lanes<Dim> anOriginL = Lanes<Dim>::Load(anOrigin);
    BSPLCLIB_UNROLL
    for (Standard_Integer r = 0; r <= p; ++r)
    {
      Standard_Real c[D];
      PoleTraits<PoleT>::Get(theP0[anIdx], c);
      if constexpr (Rat)
      {
        const Standard_Real w = theW[anIdx];
        BSPLCLIB_UNROLL
        for (Standard_Integer d = 0; d < Dim; ++d)
          c[d] = r == 0 ? 0.0 : (c[d] - anOrigin[d]) * w;
        c[D - 1] = w;
        aX[r]    = L::Load(c);
      }
      else
        aX[r] = r == 0 ? L::Zero() : L::Load(c) - anOriginL;
      ++anIdx;
      if (Wrap && anIdx == theNbPoles)
        anIdx = 0;
    }
    // aS[k][i]: the point r = p - k + i of level p - k, for derivative k.
    L aS[N + 1][N + 1];
    BSPLCLIB_UNROLL
    for (Standard_Integer m = 1; m <= p; ++m)
    {
      // Level m - 1 is complete: keep it when a derivative starts from it.
      const Standard_Integer k = p - m + 1;
      if (k <= nb)
        BSPLCLIB_UNROLL
        for (Standard_Integer i = 0; i <= k; ++i)
          aS[k][i] = aX[m - 1 + i];
      BSPLCLIB_UNROLL
      for (Standard_Integer r = p; r >= m; --r)
      {
        const Standard_Real a = aLeft[r] * anInv[row(m) + r];
        aX[r]                 = aX[r - 1] + (aX[r] - aX[r - 1]) * a;
      }
    }
    // Homogeneous value and derivatives (0 above the degree).
    Standard_Real aA[N + 1][D] = {};
    aX[p].Store(aA[0]);
    Standard_Real aFactor = 1.0;
    BSPLCLIB_UNROLL
    for (Standard_Integer k = 1; k <= nb; ++k)
    {
      aFactor *= p - k + 1;
      L(&aY)[N + 1] = aS[k];
      BSPLCLIB_UNROLL
      for (Standard_Integer s = 1; s <= k; ++s)
      {
        BSPLCLIB_UNROLL
        for (Standard_Integer i = k; i >= s; --i)
          aY[i] = (aY[i] - aY[i - 1]) * anInv[row(p - k + s) + p - k + i];
      }
      (aY[k] * aFactor).Store(aA[k]);
    }
    if (!Rat)
    {
      (Lanes<Dim>::Load(aA[0]) + anOriginL).Store(theOut);
      BSPLCLIB_UNROLL
      for (Standard_Integer k = 1; k <= N; ++k)
        BSPLCLIB_UNROLL
        for (Standard_Integer d = 0; d < Dim; ++d)
          theOut[k * Dim + d] = aA[k][d];
      return;
    }
    BSPLCLIB_UNROLL
    for (Standard_Integer k = 0; k <= N; ++k)
      BSPLCLIB_UNROLL
      for (Standard_Integer d = 0; d < Dim; ++d)
        theOut[k * Dim + d] = aA[k][d];
    RationalQuotient<Dim, D>(aA, nb, N, theOut);
    BSPLCLIB_UNROLL
    for (Standard_Integer d = 0; d < Dim; ++d)
      theOut[d] += anOrigin[d];
  }

  // DeBoorFor with the degree fixed at compile time for the degrees curves
  // mostly have (rational or not up to 3, polynomial of 4 to 7 for the
  // approximated curves, read for their values and first two derivatives).
  // Out of line: each order and pole type is compiled once, in a unit of
  // its pole type (BSplCLib_SpanKernel_Pnt.cxx, _Pnt2d.cxx, _Real.cxx), and
  // BSplCLib's evaluators pay one call instead of a copy of every fixed
  // degree.
  template <int N, class PoleT>
  static void DeBoor(const Standard_Real theU, const Standard_Integer p, const Standard_Real* theLK,
                     const Standard_Integer theFirst, const PoleT* theP, const Standard_Integer theNbPoles,
                     const Standard_Real* theW, Standard_Real* theOut);

  // Evaluation on the span whose poles start at pole theFirst (taken
  // cyclically), of local knots theLK, into theOut as BSplCLib's evaluators
  // (order N, or theOrder for N = -1); nothing is checked.
  template <int N, class PoleT>
  BSPLCLIB_ALWAYS_INLINE static void OnSpan(const Standard_Real theU, const Standard_Integer p,
                                         const Standard_Real* theLK, const Standard_Integer theFirst,
                                         const PoleT* thePoles, const Standard_Integer theNbPoles,
                                         const Standard_Real* theW, const Standard_Integer theOrder,
                                         Standard_Real* theOut)
  {
    if constexpr (N <= 0)
      Combine<N>(theU, p, theLK, theFirst, thePoles, theNbPoles, theW, theOrder, theOut);
    else
      DeBoor<N>(theU, p, theLK, theFirst, thePoles, theNbPoles, theW, theOut);
  }
};

template <int N, class PoleT>
void BSplCLib_SpanKernel::Combine(const Standard_Real theU, const Standard_Integer p, const Standard_Real* theLK,
                                  const Standard_Integer theFirst, const PoleT* theP,
                                  const Standard_Integer theNbPoles, const Standard_Real* theW,
                                  const Standard_Integer theOrder, Standard_Real* theOut)
{
#define BSPLCLIB_COMBINE_FOR(PP, RAT, WRAP)                                                                          \
  CombineFor<PP, RAT, N, PoleT, WRAP>(theU, p, theLK, theFirst, theP, theNbPoles, theW, theOrder, theOut)
#define BSPLCLIB_COMBINE(PP)                                                                                         \
  if (p == PP)                                                                                                       \
  {                                                                                                                  \
    const bool aWrap = theFirst + PP >= theNbPoles;                                                                  \
    if (theW != nullptr)                                                                                             \
      return aWrap ? BSPLCLIB_COMBINE_FOR(PP, true, true) : BSPLCLIB_COMBINE_FOR(PP, true, false);                   \
    return aWrap ? BSPLCLIB_COMBINE_FOR(PP, false, true) : BSPLCLIB_COMBINE_FOR(PP, false, false);                   \
  }
  BSPLCLIB_COMBINE(3)
  BSPLCLIB_COMBINE(2)
  BSPLCLIB_COMBINE(1)
#undef BSPLCLIB_COMBINE
#undef BSPLCLIB_COMBINE_FOR
  // The higher degrees of approximated curves (polynomial, read for their
  // values and first two derivatives).
#define BSPLCLIB_COMBINE(PP)                                                                                         \
  if (p == PP)                                                                                                       \
    return CombineFor<PP, false, N>(theU, p, theLK, theFirst, theP, theNbPoles, theW, theOrder, theOut);
  if constexpr (N >= 0 && N <= 2)
  {
    if (theW == nullptr)
    {
      BSPLCLIB_COMBINE(5)
      BSPLCLIB_COMBINE(4)
      BSPLCLIB_COMBINE(6)
      BSPLCLIB_COMBINE(7)
    }
  }
#undef BSPLCLIB_COMBINE
  if (theW != nullptr)
    CombineFor<-1, true, N>(theU, p, theLK, theFirst, theP, theNbPoles, theW, theOrder, theOut);
  else
    CombineFor<-1, false, N>(theU, p, theLK, theFirst, theP, theNbPoles, theW, theOrder, theOut);
}

template <int N, class PoleT>
void BSplCLib_SpanKernel::DeBoor(const Standard_Real theU, const Standard_Integer p, const Standard_Real* theLK,
                                 const Standard_Integer theFirst, const PoleT* theP,
                                 const Standard_Integer theNbPoles, const Standard_Real* theW,
                                 Standard_Real* theOut)
{
#define BSPLCLIB_DEBOOR_FOR(PP, RAT, WRAP)                                                                           \
  DeBoorFor<PP, RAT, N, PoleT, WRAP>(theU, p, theLK, theFirst, theP, theNbPoles, theW, theOut)
#define BSPLCLIB_DEBOOR(PP)                                                                                          \
  if (p == PP)                                                                                                       \
  {                                                                                                                  \
    const bool aWrap = theFirst + PP >= theNbPoles;                                                                  \
    if (theW != nullptr)                                                                                             \
      return aWrap ? BSPLCLIB_DEBOOR_FOR(PP, true, true) : BSPLCLIB_DEBOOR_FOR(PP, true, false);                     \
    return aWrap ? BSPLCLIB_DEBOOR_FOR(PP, false, true) : BSPLCLIB_DEBOOR_FOR(PP, false, false);                     \
  }
  BSPLCLIB_DEBOOR(3)
  BSPLCLIB_DEBOOR(2)
  BSPLCLIB_DEBOOR(1)
#undef BSPLCLIB_DEBOOR
#undef BSPLCLIB_DEBOOR_FOR
#define BSPLCLIB_DEBOOR(PP)                                                                                          \
  if (p == PP)                                                                                                       \
    return DeBoorFor<PP, false, N>(theU, p, theLK, theFirst, theP, theNbPoles, theW, theOut);
  if constexpr (N <= 2)
  {
    if (theW == nullptr)
    {
      BSPLCLIB_DEBOOR(5)
      BSPLCLIB_DEBOOR(4)
      BSPLCLIB_DEBOOR(6)
      BSPLCLIB_DEBOOR(7)
    }
  }
#undef BSPLCLIB_DEBOOR
  if (theW != nullptr)
    DeBoorFor<-1, true, N>(theU, p, theLK, theFirst, theP, theNbPoles, theW, theOut);
  else
    DeBoorFor<-1, false, N>(theU, p, theLK, theFirst, theP, theNbPoles, theW, theOut);
}

// The forms made with the library for a pole type (KIND extern declares
// them, KIND empty makes them): the basis road of the values and of any
// order, de Boor's scheme of the first three derivatives.
#define BSPLCLIB_SPAN_ORDERS(KIND, PoleT)                                                                            \
  KIND template void BSplCLib_SpanKernel::Combine<0, PoleT>(                                                         \
    const Standard_Real, const Standard_Integer, const Standard_Real*, const Standard_Integer, const PoleT*,         \
    const Standard_Integer, const Standard_Real*, const Standard_Integer, Standard_Real*);                           \
  KIND template void BSplCLib_SpanKernel::Combine<-1, PoleT>(                                                        \
    const Standard_Real, const Standard_Integer, const Standard_Real*, const Standard_Integer, const PoleT*,         \
    const Standard_Integer, const Standard_Real*, const Standard_Integer, Standard_Real*);                           \
  KIND template void BSplCLib_SpanKernel::DeBoor<1, PoleT>(const Standard_Real, const Standard_Integer,              \
                                                           const Standard_Real*, const Standard_Integer,             \
                                                           const PoleT*, const Standard_Integer,                     \
                                                           const Standard_Real*, Standard_Real*);                    \
  KIND template void BSplCLib_SpanKernel::DeBoor<2, PoleT>(const Standard_Real, const Standard_Integer,              \
                                                           const Standard_Real*, const Standard_Integer,             \
                                                           const PoleT*, const Standard_Integer,                     \
                                                           const Standard_Real*, Standard_Real*);                    \
  KIND template void BSplCLib_SpanKernel::DeBoor<3, PoleT>(const Standard_Real, const Standard_Integer,              \
                                                           const Standard_Real*, const Standard_Integer,             \
                                                           const PoleT*, const Standard_Integer,                     \
                                                           const Standard_Real*, Standard_Real*);
BSPLCLIB_SPAN_ORDERS(extern, gp_Pnt)
BSPLCLIB_SPAN_ORDERS(extern, gp_Pnt2d)
BSPLCLIB_SPAN_ORDERS(extern, Standard_Real)

#endif
