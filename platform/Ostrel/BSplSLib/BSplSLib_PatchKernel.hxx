// The evaluation of one patch (a span in each direction) of a B-spline
// surface from the surface's own arrays, shared by BSplSLib's evaluators
// and by the surface class, which calls it inline: one body, so that a
// parameter gets the same answer by every road.
//
// A span is given by its parameter, its local knots (the 2p knots around
// it, as BSplCLib_LocalBasis lays them out) and the zero-based number of
// its first pole; the poles of a periodic direction are taken cyclically
// after the last one.  The net is NU rows of NV poles (rows follow U),
// weights the same shape or null.  The results are homogeneous
// derivatives, entry (a, b) at theH[(a * (nv + 1) + b) * 4] (numerator,
// then denominator), and DivideOut turns them into the derivatives of the
// rational surface.  The degrees and orders surfaces mostly have are
// compiled with their bounds fixed, once for the library, in the units
// BSplSLib_PatchKernel_D0.cxx .. _DN.cxx (see PatchFor); only the
// polynomial bicubic patch is inlined into the evaluators (PatchAt).
// Nothing is checked, nothing is allocated.
#ifndef BSplSLib_PatchKernel_HeaderFile
#define BSplSLib_PatchKernel_HeaderFile

#include <BSplCLib_SpanBasis.hxx>
#include <gp_Pnt.hxx>

#include <algorithm>
#include <cstring>

#if defined(__GNUC__) || defined(__clang__)
  #define BSPLSLIB_NOINLINE __attribute__((noinline))
#elif defined(_MSC_VER)
  #define BSPLSLIB_NOINLINE __declspec(noinline)
#else
  #define BSPLSLIB_NOINLINE
#endif

#if defined(__SSE2__)
  #include <emmintrin.h>
#endif

class BSplSLib_PatchKernel
{
public:
  DEFINE_STANDARD_ALLOC

  // Two reals that go through the same operations, two at a time where the
  // machine allows: each lane rounds as the scalar operation would.
  struct Pair
  {
#if defined(__SSE2__)
    __m128d x;
    static Pair   Of(const Standard_Real a, const Standard_Real b) noexcept { return {_mm_set_pd(b, a)}; }
    static Pair   All(const Standard_Real a) noexcept { return {_mm_set1_pd(a)}; }
    static Pair   Load(const Standard_Real* a) noexcept { return {_mm_loadu_pd(a)}; }
    // Two reals from the bytes of an object that holds them in a row.
    static Pair   Bytes(const char* a) noexcept
    {
      Standard_Real aTwo[2];
      std::memcpy(aTwo, a, sizeof(aTwo));
      return Load(aTwo);
    }
    void          Store(Standard_Real* a) const noexcept { _mm_storeu_pd(a, x); }
    Pair          operator*(const Pair& o) const noexcept { return {_mm_mul_pd(x, o.x)}; }
    Pair          operator+(const Pair& o) const noexcept { return {_mm_add_pd(x, o.x)}; }
    Pair          operator-(const Pair& o) const noexcept { return {_mm_sub_pd(x, o.x)}; }
    Pair          operator/(const Pair& o) const noexcept { return {_mm_div_pd(x, o.x)}; }
    Standard_Real Lo() const noexcept { return _mm_cvtsd_f64(x); }
    Standard_Real Hi() const noexcept { return _mm_cvtsd_f64(_mm_unpackhi_pd(x, x)); }
    // The upper half of a and the lower half of b.
    static Pair Join(const Pair& a, const Pair& b) noexcept { return {_mm_shuffle_pd(a.x, b.x, 1)}; }
#else
    Standard_Real a0, a1;
    static Pair   Of(const Standard_Real a, const Standard_Real b) noexcept { return {a, b}; }
    static Pair   All(const Standard_Real a) noexcept { return {a, a}; }
    static Pair   Load(const Standard_Real* a) noexcept { return {a[0], a[1]}; }
    static Pair   Bytes(const char* a) noexcept
    {
      Standard_Real aTwo[2];
      std::memcpy(aTwo, a, sizeof(aTwo));
      return Load(aTwo);
    }
    void          Store(Standard_Real* a) const noexcept { a[0] = a0, a[1] = a1; }
    Pair          operator*(const Pair& o) const noexcept { return {a0 * o.a0, a1 * o.a1}; }
    Pair          operator+(const Pair& o) const noexcept { return {a0 + o.a0, a1 + o.a1}; }
    Pair          operator-(const Pair& o) const noexcept { return {a0 - o.a0, a1 - o.a1}; }
    Pair          operator/(const Pair& o) const noexcept { return {a0 / o.a0, a1 / o.a1}; }
    Standard_Real Lo() const noexcept { return a0; }
    Standard_Real Hi() const noexcept { return a1; }
    static Pair   Join(const Pair& a, const Pair& b) noexcept { return {a.a1, b.a0}; }
#endif
  };

  // The span of one direction.
  struct Span
  {
    Standard_Real        u;
    const Standard_Real* lk;
    Standard_Integer     first;
  };

  // The span of zero-based flat index theJ of flat knots theFlat, of degree p.
  static Span OnFlat(const Standard_Real U, const Standard_Integer theJ, const Standard_Integer p,
                     const Standard_Real* theFlat) noexcept
  {
    return {U, theFlat + theJ - p + 1, theJ - p};
  }

  // Homogeneous derivatives of the patch: entry (a, b), a <= nu, b <= nv,
  // for a + b <= nt (other entries are left alone).  Non-rational patches
  // get the denominator 1 and its derivatives 0.  The rows of the patch are
  // combined first along U, then the q + 1 column sums along V.  N >= 0
  // fixes nu = nv = nt = N, and N = -2 the whole rectangle of the degrees
  // (nu = p, nv = q).  Without Wrap the patch's poles lie in the net
  // without wrapping around in either direction, and are read in place.
  template <int P, int Q, int N, bool Rat, bool Wrap>
  BSPLCLIB_ALWAYS_INLINE static void Patch(const Span& theU, const Span& theV, const Standard_Integer theP,
                                           const Standard_Integer theQ, const Standard_Integer theNu,
                                           const Standard_Integer theNv, const Standard_Integer theNt,
                                           const gp_Pnt* thePoles, const Standard_Real* theWeights,
                                           const Standard_Integer NU, const Standard_Integer NV,
                                           Standard_Real* theH)
  {
    typedef BSplCLib_SpanBasis SB;
    constexpr Standard_Integer MU = SB::Room<P>(), MV = SB::Room<Q>();
    constexpr Standard_Integer D  = Rat ? 4 : 3;
    const Standard_Integer     p = SB::Degree<P>(theP), q = SB::Degree<Q>(theQ);
    const Standard_Integer     nu = N >= 0 ? N : (N == -2 ? p : theNu), nv = N >= 0 ? N : (N == -2 ? q : theNv);
    const Standard_Integer     nt = N >= 0 ? N : (N == -2 ? p + q : theNt);
    // Degrees and orders are never negative; saying so lets the compiler see
    // that the row sums below are set before they are read.
    const Standard_Integer ku = std::max(0, std::min(nu, p)), kv = std::max(0, std::min(nv, q));
    // (The degrees are never negative either: the sums below start at r = 0.)
#if defined(__GNUC__) || defined(__clang__)
    if (p < 0 || q < 0)
      __builtin_unreachable();
#endif

    Standard_Real aBu[MU * MU], aBv[MV * MV];
    if constexpr (P == Q && P >= 0 && N >= 0)
      pairedBasis<P>(theU, theV, ku, aBu, aBv);
    else
    {
      basis<P>(theU, p, ku, aBu);
      basis<Q>(theV, q, kv, aBv);
    }

    // The rows of the patch are summed along U first, each row of
    // homogeneous poles as one run of (q + 1) * D reals taken two at a
    // time: aSum[a][k] the pair k of the run summed with the derivatives of
    // order a <= ku (the last real of an odd run in aTail[a]).  Then each
    // entry (a, b) is the sum of the run aSum[a] weighted along V.
    constexpr Standard_Integer WV = MV * D, PV = (WV + 1) / 2;
    const Standard_Integer     aW = (q + 1) * D, aNbPairs = aW / 2;
    static_assert(sizeof(gp_Pnt) == 3 * sizeof(Standard_Real), "gp_Pnt holds its three coordinates alone");
    Pair          aSum[MU][PV];
    Standard_Real aTail[MU];
    if constexpr (!Rat && !Wrap && N != 0)
    {
      // The poles read in place, pair after pair of the runs, each pair
      // read once for every order: the sums of one pair stay in registers.
      BSPLCLIB_UNROLL
      for (Standard_Integer k = 0; k < aNbPairs; ++k)
        BSPLCLIB_UNROLL
        for (Standard_Integer r = 0; r <= p; ++r)
        {
          const Pair aPair = Pair::Bytes(bytesOf(thePoles, theU.first + r, NV, theV.first) + k * sizeof(Pair));
          BSPLCLIB_UNROLL
          for (Standard_Integer a = 0; a <= ku; ++a)
          {
            const Pair aProd = Pair::All(aBu[a * (p + 1) + r]) * aPair;
            aSum[a][k]       = r == 0 ? aProd : aSum[a][k] + aProd;
          }
        }
      if (aW & 1)
        BSPLCLIB_UNROLL
        for (Standard_Integer r = 0; r <= p; ++r)
        {
          const Standard_Real z = thePoles[static_cast<size_t>(theU.first + r) * NV + theV.first + q].Z();
          BSPLCLIB_UNROLL
          for (Standard_Integer a = 0; a <= ku; ++a)
          {
            const Standard_Real f = aBu[a * (p + 1) + r];
            aTail[a]              = r == 0 ? f * z : aTail[a] + f * z;
          }
        }
    }
    else
    {
      Standard_Integer aCols[MV];
      BSPLCLIB_UNROLL
      for (Standard_Integer s = 0; s <= q; ++s)
      {
        Standard_Integer c = theV.first + s;
        if (Wrap && c >= NV)
          c %= NV;
        aCols[s] = c;
      }
      BSPLCLIB_UNROLL
      for (Standard_Integer r = 0; r <= p; ++r)
      {
        Standard_Integer aRow = theU.first + r;
        if (Wrap && aRow >= NU)
          aRow %= NU;
        // The run of the row as pairs: read in place when the poles follow
        // each other, weighted pole by pole (x y, z w) when rational, else
        // gathered.
        Pair          aRun[PV];
        Standard_Real aLast = 0.0;
        if constexpr (Rat)
        {
          BSPLCLIB_UNROLL
          for (Standard_Integer s = 0; s <= q; ++s)
          {
            const size_t        k = static_cast<size_t>(aRow) * NV + aCols[s];
            const gp_Pnt&       aPole = thePoles[k];
            const Standard_Real w     = theWeights[k];
            aRun[2 * s]               = Pair::Bytes(reinterpret_cast<const char*>(&aPole)) * Pair::All(w);
            aRun[2 * s + 1]           = Pair::Of(aPole.Z() * w, w);
          }
        }
        else if constexpr (!Wrap)
        {
          const char* aBytes = bytesOf(thePoles, aRow, NV, theV.first);
          BSPLCLIB_UNROLL
          for (Standard_Integer k = 0; k < aNbPairs; ++k)
            aRun[k] = Pair::Bytes(aBytes + k * sizeof(Pair));
          aLast = thePoles[static_cast<size_t>(aRow) * NV + theV.first + q].Z();
        }
        else
        {
          Standard_Real c[WV + 1];
          BSPLCLIB_UNROLL
          for (Standard_Integer s = 0; s <= q; ++s)
          {
            const gp_Pnt& aPole = thePoles[static_cast<size_t>(aRow) * NV + aCols[s]];
            c[3 * s]            = aPole.X();
            c[3 * s + 1]        = aPole.Y();
            c[3 * s + 2]        = aPole.Z();
          }
          BSPLCLIB_UNROLL
          for (Standard_Integer k = 0; k < aNbPairs; ++k)
            aRun[k] = Pair::Load(c + 2 * k);
          aLast = c[aW - 1];
        }
        BSPLCLIB_UNROLL
        for (Standard_Integer a = 0; a <= ku; ++a)
        {
          const Standard_Real f = aBu[a * (p + 1) + r];
          const Pair          F = Pair::All(f);
          BSPLCLIB_UNROLL
          for (Standard_Integer k = 0; k < aNbPairs; ++k)
            aSum[a][k] = r == 0 ? F * aRun[k] : aSum[a][k] + F * aRun[k];
          // Only polynomial runs are odd: the z of the last pole.
          if (aW & 1)
            aTail[a] = r == 0 ? f * aLast : aTail[a] + f * aLast;
        }
      }
    }
    // Entry (a, b) for a <= ku, b <= kv, a + b <= nt: x and y as a pair, z
    // alone (z and w as a pair when rational), read from the run's pairs.
    for (Standard_Integer a = 0; a <= nu; ++a)
      for (Standard_Integer b = 0; b <= nv && a + b <= nt; ++b)
      {
        Standard_Real* e = theH + (a * (nv + 1) + b) * 4;
        if (a > ku || b > kv)
        {
          e[0] = e[1] = e[2] = e[3] = 0.0;
          continue;
        }
        const Standard_Real* f = aBv + b * (q + 1);
        const Pair*          S = aSum[a];
        if constexpr (Rat)
        {
          Pair aXY = Pair::All(f[0]) * S[0], aZW = Pair::All(f[0]) * S[1];
          BSPLCLIB_UNROLL
          for (Standard_Integer s = 1; s <= q; ++s)
          {
            const Pair Fs = Pair::All(f[s]);
            aXY           = aXY + Fs * S[2 * s];
            aZW           = aZW + Fs * S[2 * s + 1];
          }
          aXY.Store(e);
          aZW.Store(e + 2);
        }
        else
        {
          // Pole s starts at real 3 s: pair 3 s / 2, or the upper half of
          // pair (3 s - 1) / 2 and the lower of the next for s odd.
          auto aXYOf = [&](const Standard_Integer s) {
            return (s & 1) ? Pair::Join(S[(3 * s - 1) / 2], S[(3 * s + 1) / 2]) : S[3 * s / 2];
          };
          auto aZOf = [&](const Standard_Integer s) {
            const Standard_Integer k = 3 * s + 2;
            return (aW & 1) && k == aW - 1 ? aTail[a] : ((k & 1) ? S[k / 2].Hi() : S[k / 2].Lo());
          };
          Pair          aXY = Pair::All(f[0]) * aXYOf(0);
          Standard_Real aZ  = f[0] * aZOf(0);
          BSPLCLIB_UNROLL
          for (Standard_Integer s = 1; s <= q; ++s)
          {
            aXY = aXY + Pair::All(f[s]) * aXYOf(s);
            aZ  = aZ + f[s] * aZOf(s);
          }
          aXY.Store(e);
          e[2] = aZ;
          e[3] = a == 0 && b == 0 ? 1.0 : 0.0;
        }
      }
  }

  // Patch for the degrees: the common ones (linear, quadratic, cubic and
  // quintic directions, as exchanged surfaces mostly have them) fixed at
  // compile time for the orders of the hot paths (values, first and second
  // derivatives; the caches' builds for the lower degrees), a run-time
  // degree otherwise; the poles read in place when the patch does not wrap
  // around the net.  Out of line: each order is compiled once, in a unit of
  // its own (BSplSLib_PatchKernel_D0.cxx .. _DN.cxx), and its callers pay
  // one call instead of a copy of every fixed degree.
  template <int N, bool Rat>
  static void PatchFor(const Span& theU, const Span& theV, const Standard_Integer p, const Standard_Integer q,
                       const Standard_Integer theNu, const Standard_Integer theNv, const Standard_Integer theNt,
                       const gp_Pnt* thePoles, const Standard_Real* theWeights, const Standard_Integer NU,
                       const Standard_Integer NV, Standard_Real* theH);

  // PatchFor as the evaluators call it: the polynomial bicubic patch that
  // does not wrap around the net, the form surfaces are mostly evaluated
  // in, inline at the values and first and second derivatives (the same
  // operations as PatchFor's, without its call); every other by the call.
  template <int N, bool Rat>
  BSPLCLIB_ALWAYS_INLINE static void PatchAt(const Span& theU, const Span& theV, const Standard_Integer p,
                                             const Standard_Integer q, const Standard_Integer theNu,
                                             const Standard_Integer theNv, const Standard_Integer theNt,
                                             const gp_Pnt* thePoles, const Standard_Real* theWeights,
                                             const Standard_Integer NU, const Standard_Integer NV,
                                             Standard_Real* theH)
  {
    if constexpr (!Rat && N >= 0 && N <= 2)
      if (p == 3 && q == 3 && theU.first + 3 < NU && theV.first + 3 < NV)
        return Patch<3, 3, N, false, false>(theU, theV, p, q, theNu, theNv, theNt, thePoles, nullptr, NU, NV, theH);
    PatchFor<N, Rat>(theU, theV, p, q, theNu, theNv, theNt, thePoles, theWeights, NU, NV, theH);
  }

  // The patch of any degree, out of line: its arrays are sized for the
  // largest degree, and kept out of the frames of the evaluators that
  // inline the fixed degrees.
  template <int N, bool Rat>
  BSPLSLIB_NOINLINE static void AnyDegree(const bool theWrap, const Span& theU, const Span& theV,
                                          const Standard_Integer p, const Standard_Integer q,
                                          const Standard_Integer theNu, const Standard_Integer theNv,
                                          const Standard_Integer theNt, const gp_Pnt* thePoles,
                                          const Standard_Real* theWeights, const Standard_Integer NU,
                                          const Standard_Integer NV, Standard_Real* theH)
  {
    if (theWrap)
      Patch<-1, -1, N, Rat, true>(theU, theV, p, q, theNu, theNv, theNt, thePoles, theWeights, NU, NV, theH);
    else
      Patch<-1, -1, N, Rat, false>(theU, theV, p, q, theNu, theNv, theNt, thePoles, theWeights, NU, NV, theH);
  }

  // In place: the homogeneous entries (a, b) with a + b <= theNt of theH
  // become the derivatives of the rational surface (first three reals of
  // each entry).  N >= 0 fixes theNu = theNv = theNt = N, so that the loops
  // unroll and the binomial factors become constants.
  template <int N>
  BSPLCLIB_ALWAYS_INLINE static void Quotient(const Standard_Integer theNu, const Standard_Integer theNv,
                                              const Standard_Integer theNt, Standard_Real* theH)
  {
    const Standard_Integer nu = N >= 0 ? N : theNu, nv = N >= 0 ? N : theNv, nt = N >= 0 ? N : theNt;
    const Standard_Integer aW = nv + 1;
    auto anAt = [&](const Standard_Integer a, const Standard_Integer b) { return theH + (a * aW + b) * 4; };
    const Standard_Real anInv = 1.0 / anAt(0, 0)[3];
    BSPLCLIB_UNROLL
    for (Standard_Integer k = 0; k <= nu; ++k)
    {
      const Standard_Integer aTop = std::min(nv, nt - k);
      BSPLCLIB_UNROLL
      for (Standard_Integer l = 0; l <= aTop; ++l)
      {
        Standard_Real* S     = anAt(k, l);
        Standard_Real  aBinI = 1.0;
        BSPLCLIB_UNROLL
        for (Standard_Integer i = 0; i <= k; ++i)
        {
          if (i > 0)
            aBinI = aBinI * (k - i + 1) / i;
          Standard_Real aBinJ = 1.0;
          BSPLCLIB_UNROLL
          for (Standard_Integer j = 0; j <= l; ++j)
          {
            if (j > 0)
              aBinJ = aBinJ * (l - j + 1) / j;
            if (i == 0 && j == 0)
              continue;
            const Standard_Real  f = aBinI * aBinJ * anAt(i, j)[3];
            const Standard_Real* Q = anAt(k - i, l - j);
            BSPLCLIB_UNROLL
            for (Standard_Integer d = 0; d < 3; ++d)
              S[d] -= f * Q[d];
          }
        }
        BSPLCLIB_UNROLL
        for (Standard_Integer d = 0; d < 3; ++d)
          S[d] *= anInv;
      }
    }
  }

  // The homogeneous derivatives in theH become those of the surface when
  // rational: the triangle a + b <= N for N >= 0, the rectangle theNu x
  // theNv else.
  template <int N>
  BSPLCLIB_ALWAYS_INLINE static void DivideOut(const Standard_Boolean theRational, const Standard_Integer theNu,
                                               const Standard_Integer theNv, Standard_Real* theH)
  {
    if (!theRational)
      return;
    if (N == 0)
    {
      const Standard_Real anInv = 1.0 / theH[3];
      for (Standard_Integer d = 0; d < 3; ++d)
        theH[d] *= anInv;
    }
    else
      Quotient<N>(theNu, theNv, N >= 0 ? N : theNu + theNv, theH);
  }

  // The derivatives of the surface on the patch of the spans theU, theV
  // (see Patch), rational when theWeights is not null: the triangle
  // a + b <= N for N >= 0 (0 .. 3), the rectangle theNu x theNv for N = -1.
  template <int N>
  BSPLCLIB_ALWAYS_INLINE static void Eval(const Span& theU, const Span& theV, const Standard_Integer p,
                                          const Standard_Integer q, const gp_Pnt* thePoles,
                                          const Standard_Real* theWeights, const Standard_Integer NU,
                                          const Standard_Integer NV, const Standard_Integer theNu,
                                          const Standard_Integer theNv, Standard_Real* theH)
  {
    const Standard_Integer aNt = N >= 0 ? N : theNu + theNv;
    if (theWeights != nullptr)
    {
      PatchAt<N, true>(theU, theV, p, q, theNu, theNv, aNt, thePoles, theWeights, NU, NV, theH);
      DivideOut<N>(Standard_True, theNu, theNv, theH);
    }
    else
      PatchAt<N, false>(theU, theV, p, q, theNu, theNv, aNt, thePoles, nullptr, NU, NV, theH);
  }

private:
  // The basis of the two spans of a patch of equal degrees P in U and V,
  // with its derivatives up to theOrder, U in the lower and V in the upper
  // lane of each pair: the operations of BSplCLib_SpanBasis::Values and
  // Derivatives in their order (the same bits), two directions at a time.
  template <int P>
  BSPLCLIB_ALWAYS_INLINE static void pairedBasis(const Span& theU, const Span& theV, const Standard_Integer theOrder,
                                                 Standard_Real* theBu, Standard_Real* theBv) noexcept
  {
    constexpr Standard_Integer p = P, M = P + 1;
    auto row = [](const Standard_Integer j) { return j * (j - 1) / 2; };
    const Standard_Real *lu = theU.lk, *lv = theV.lk;
    // The reciprocals of the knot differences, row j = 1 .. p from row(j),
    // and the distances of the parameters to the knots.
    Pair anInv[p * (p + 1) / 2 + 1], aLeft[M], aRight[M];
    BSPLCLIB_UNROLL
    for (Standard_Integer j = 1; j <= p; ++j)
    {
      BSPLCLIB_UNROLL
      for (Standard_Integer r = 0; r < j; ++r)
        anInv[row(j) + r] = Pair::Of(lu[p + r] - lu[p - j + r], lv[p + r] - lv[p - j + r]);
      aLeft[j]  = Pair::Of(theU.u - lu[p - j], theV.u - lv[p - j]);
      aRight[j] = Pair::Of(lu[p - 1 + j] - theU.u, lv[p - 1 + j] - theV.u);
    }
    const Pair anOne = Pair::All(1.0);
    BSPLCLIB_UNROLL
    for (Standard_Integer k = 0; k < p * (p + 1) / 2; ++k)
      anInv[k] = anOne / anInv[k];
    BSplCLib_SpanBasis::Raise<P, Pair>(
      p, std::min(theOrder, p), anInv, aLeft, aRight, [](const Standard_Real a) { return Pair::All(a); },
      [theBu, theBv](const Standard_Integer k, const Standard_Integer r, const Pair& x) {
        theBu[k * M + r] = x.Lo();
        theBv[k * M + r] = x.Hi();
      });
  }

  // The bytes of the poles of row theRow from column theCol on.
  static const char* bytesOf(const gp_Pnt* thePoles, const Standard_Integer theRow, const Standard_Integer NV,
                             const Standard_Integer theCol) noexcept
  {
    return reinterpret_cast<const char*>(thePoles + static_cast<size_t>(theRow) * NV + theCol);
  }

  // Basis values (theK = 0) or values and derivatives up to theK.
  template <int P>
  BSPLCLIB_ALWAYS_INLINE static void basis(const Span& theSpan, const Standard_Integer p, const Standard_Integer theK,
                                           Standard_Real* theB) noexcept
  {
    if (theK == 0)
      BSplCLib_SpanBasis::Values<P>(theSpan.u, p, theSpan.lk, theB);
    else
      BSplCLib_SpanBasis::Derivatives<P>(theSpan.u, p, theK, theSpan.lk, theB);
  }
};

template <int N, bool Rat>
void BSplSLib_PatchKernel::PatchFor(const Span& theU, const Span& theV, const Standard_Integer p,
                                    const Standard_Integer q, const Standard_Integer theNu,
                                    const Standard_Integer theNv, const Standard_Integer theNt,
                                    const gp_Pnt* thePoles, const Standard_Real* theWeights,
                                    const Standard_Integer NU, const Standard_Integer NV, Standard_Real* theH)
{
  const bool aWrap = theU.first + p >= NU || theV.first + q >= NV;
#define BSPLSLIB_PATCH(PP, QQ)                                                                                       \
  if (p == PP && q == QQ)                                                                                            \
  {                                                                                                                  \
    if (aWrap)                                                                                                       \
      Patch<PP, QQ, N, Rat, true>(theU, theV, p, q, theNu, theNv, theNt, thePoles, theWeights, NU, NV, theH);        \
    else                                                                                                             \
      Patch<PP, QQ, N, Rat, false>(theU, theV, p, q, theNu, theNv, theNt, thePoles, theWeights, NU, NV, theH);       \
    return;                                                                                                          \
  }
  if constexpr (N <= 2 && N != -1)
  {
    BSPLSLIB_PATCH(3, 3)
    BSPLSLIB_PATCH(2, 2)
    BSPLSLIB_PATCH(1, 1)
    BSPLSLIB_PATCH(3, 1)
    BSPLSLIB_PATCH(1, 3)
  }
  if constexpr (N >= 0 && N <= 2)
  {
    BSPLSLIB_PATCH(3, 2)
    BSPLSLIB_PATCH(2, 3)
    BSPLSLIB_PATCH(5, 5)
    BSPLSLIB_PATCH(5, 3)
    BSPLSLIB_PATCH(3, 5)
  }
#undef BSPLSLIB_PATCH
  AnyDegree<N, Rat>(aWrap, theU, theV, p, q, theNu, theNv, theNt, thePoles, theWeights, NU, NV, theH);
}

// The orders made with the library, rational or not (KIND extern declares
// them, KIND empty makes them): values, first and second derivatives, the
// third, any order (DN) and the rectangle of the degrees (the caches).
#define BSPLSLIB_PATCH_ORDER(KIND, N)                                                                                \
  KIND template void BSplSLib_PatchKernel::PatchFor<N, false>(                                                       \
    const BSplSLib_PatchKernel::Span&, const BSplSLib_PatchKernel::Span&, const Standard_Integer,                     \
    const Standard_Integer, const Standard_Integer, const Standard_Integer, const Standard_Integer, const gp_Pnt*,    \
    const Standard_Real*, const Standard_Integer, const Standard_Integer, Standard_Real*);                           \
  KIND template void BSplSLib_PatchKernel::PatchFor<N, true>(                                                        \
    const BSplSLib_PatchKernel::Span&, const BSplSLib_PatchKernel::Span&, const Standard_Integer,                     \
    const Standard_Integer, const Standard_Integer, const Standard_Integer, const Standard_Integer, const gp_Pnt*,    \
    const Standard_Real*, const Standard_Integer, const Standard_Integer, Standard_Real*);
BSPLSLIB_PATCH_ORDER(extern, 0)
BSPLSLIB_PATCH_ORDER(extern, 1)
BSPLSLIB_PATCH_ORDER(extern, 2)
BSPLSLIB_PATCH_ORDER(extern, 3)
BSPLSLIB_PATCH_ORDER(extern, -1)
BSPLSLIB_PATCH_ORDER(extern, -2)

#endif
