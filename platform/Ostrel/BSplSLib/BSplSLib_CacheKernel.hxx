// The evaluation of the polynomial of one patch of a B-spline or Bezier
// surface in Taylor form (the cache of BSplSLib::BuildCache), shared by
// BSplSLib::CacheD0 .. CacheD2 and by the patch cache of the evaluating
// objects, which call it inline: one body, so that parameters get the same
// answer by either road.
#ifndef BSplSLib_CacheKernel_HeaderFile
#define BSplSLib_CacheKernel_HeaderFile

#include <BSplCLib_CacheKernel.hxx>
#include <BSplCLib_SpanBasis.hxx>
#include <gp_Pnt.hxx>

#if defined(__SSE2__)
  #include <emmintrin.h>
#endif

class BSplSLib_CacheKernel
{
public:
  DEFINE_STANDARD_ALLOC

  // Derivatives of the cached patch with respect to s and t, the triangle
  // a + b <= N of theH (x, y, z, w at (a * (N + 1) + b) * 4; w is 1 and its
  // derivatives 0 when not rational): along t on each row by Horner's scheme
  // with its derivatives, then along s.  P, Q >= 0 fix the degrees.
  template <int P, int Q, int N, bool Rat>
  static void Patch(const Standard_Real s, const Standard_Real t, const Standard_Integer theP,
                    const Standard_Integer theQ, const gp_Pnt* theC, const Standard_Integer theStride,
                    const Standard_Real* theW, const Standard_Integer theWStride, Standard_Real* theH)
  {
    constexpr Standard_Integer MU = BSplCLib_SpanBasis::Room<P>();
    constexpr Standard_Integer D  = Rat ? 4 : 3;
    const Standard_Integer     p = BSplCLib_SpanBasis::Degree<P>(theP), q = BSplCLib_SpanBasis::Degree<Q>(theQ);
    const Standard_Integer     kv = N < q ? N : q, ku = N < p ? N : p;
    // aRow[a][b]: t-derivative b (Horner sum) of row a.
    Standard_Real aRow[MU][N + 1][D];
    BSPLCLIB_UNROLL
    for (Standard_Integer a = 0; a <= p; ++a)
    {
      const gp_Pnt*        aLine  = theC + static_cast<size_t>(a) * theStride;
      const Standard_Real* aWLine = Rat ? theW + static_cast<size_t>(a) * theWStride : nullptr;
      Standard_Real(*R)[D]        = aRow[a];
      BSPLCLIB_UNROLL
      for (Standard_Integer b = 0; b <= N; ++b)
        BSPLCLIB_UNROLL
        for (Standard_Integer d = 0; d < D; ++d)
          R[b][d] = 0.0;
      BSPLCLIB_UNROLL
      for (Standard_Integer j = q; j >= 0; --j)
      {
        const Standard_Integer aTop = kv < q - j ? kv : q - j;
        BSPLCLIB_UNROLL
        for (Standard_Integer b = aTop; b >= 1; --b)
          BSPLCLIB_UNROLL
          for (Standard_Integer d = 0; d < D; ++d)
            R[b][d] = R[b][d] * t + R[b - 1][d];
        R[0][0] = R[0][0] * t + aLine[j].X();
        R[0][1] = R[0][1] * t + aLine[j].Y();
        R[0][2] = R[0][2] * t + aLine[j].Z();
        if (Rat)
          R[0][D - 1] = R[0][D - 1] * t + aWLine[j];
      }
    }
    Standard_Real anAcc[N + 1][N + 1][D] = {};
    BSPLCLIB_UNROLL
    for (Standard_Integer b = 0; b <= kv; ++b)
    {
      const Standard_Integer aMax = ku < N - b ? ku : N - b;
      BSPLCLIB_UNROLL
      for (Standard_Integer a = p; a >= 0; --a)
      {
        const Standard_Integer aTop = aMax < p - a ? aMax : p - a;
        BSPLCLIB_UNROLL
        for (Standard_Integer k = aTop; k >= 1; --k)
          BSPLCLIB_UNROLL
          for (Standard_Integer d = 0; d < D; ++d)
            anAcc[k][b][d] = anAcc[k][b][d] * s + anAcc[k - 1][b][d];
        BSPLCLIB_UNROLL
        for (Standard_Integer d = 0; d < D; ++d)
          anAcc[0][b][d] = anAcc[0][b][d] * s + aRow[a][b][d];
      }
    }
    BSPLCLIB_UNROLL
    for (Standard_Integer a = 0; a <= N; ++a)
      BSPLCLIB_UNROLL
      for (Standard_Integer b = 0; a + b <= N; ++b)
      {
        Standard_Real* e = theH + (a * (N + 1) + b) * 4;
        BSPLCLIB_UNROLL
        for (Standard_Integer d = 0; d < 3; ++d)
          e[d] = anAcc[a][b][d];
        e[3] = Rat ? anAcc[a][b][D - 1] : (a == 0 && b == 0 ? 1.0 : 0.0);
      }
  }

  template <int N, bool Rat>
  static void PatchFor(const Standard_Real s, const Standard_Real t, const Standard_Integer p, const Standard_Integer q,
                       const gp_Pnt* theC, const Standard_Integer theStride, const Standard_Real* theW,
                       const Standard_Integer theWStride, Standard_Real* theH)
  {
  #define BSPLSLIB_PATCH(PP, QQ)                                                                                        \
    if (p == PP && q == QQ)                                                                                             \
      return Patch<PP, QQ, N, Rat>(s, t, p, q, theC, theStride, theW, theWStride, theH);
    BSPLSLIB_PATCH(3, 3)
    BSPLSLIB_PATCH(2, 2)
    BSPLSLIB_PATCH(1, 1)
    BSPLSLIB_PATCH(3, 1)
    BSPLSLIB_PATCH(1, 3)
    // Rational arcs swept or turned: a quadratic one way.
    BSPLSLIB_PATCH(3, 2)
    BSPLSLIB_PATCH(2, 3)
    BSPLSLIB_PATCH(1, 2)
    BSPLSLIB_PATCH(2, 1)
  #undef BSPLSLIB_PATCH
    Patch<-1, -1, N, Rat>(s, t, p, q, theC, theStride, theW, theWStride, theH);
  }

  // The patch at (U, V) with its derivatives up to the order N (0 .. 2),
  // scaled to derivatives with respect to U and V, into theH (the triangle
  // of Patch; the homogeneous coordinates when rational).  A rational value
  // alone (N = 0) is divided out here; for N > 0 the quotient is left to the
  // caller (true returned).
  template <int N>
  BSPLCLIB_ALWAYS_INLINE static Standard_Boolean Scaled(const Standard_Real U, const Standard_Real V,
                                                        const Standard_Integer up, const Standard_Integer vp,
                                                        const Standard_Real theUParam, const Standard_Real theVParam,
                                                        const Standard_Real theULength, const Standard_Real theVLength,
                                                        const gp_Pnt* theC, const Standard_Integer theStride,
                                                        const Standard_Real* theW, const Standard_Integer theWStride,
                                                        Standard_Real* theH)
  {
    const Standard_Real s = (U - theUParam) / theULength, t = (V - theVParam) / theVLength;
    if (theW != nullptr)
      PatchFor<N, true>(s, t, up, vp, theC, theStride, theW, theWStride, theH);
    else
      PatchFor<N, false>(s, t, up, vp, theC, theStride, nullptr, 0, theH);
    // Factorials of the Horner derivatives, and the span scales.
    Standard_Real aFa = 1.0;
    for (Standard_Integer a = 0; a <= N; ++a)
    {
      if (a > 0)
        aFa *= a / theULength;
      Standard_Real aFb = 1.0;
      for (Standard_Integer b = 0; a + b <= N; ++b)
      {
        if (b > 0)
          aFb *= b / theVLength;
        if (a + b == 0)
          continue;
        const Standard_Real f = aFa * aFb;
        for (Standard_Integer d = 0; d < 4; ++d)
          theH[(a * (N + 1) + b) * 4 + d] *= f;
      }
    }
    if (theW == nullptr)
      return Standard_False;
    if (N > 0)
      return Standard_True;
    const Standard_Real anInv = 1.0 / theH[3];
    for (Standard_Integer d = 0; d < 3; ++d)
      theH[d] *= anInv;
    return Standard_False;
  }

  // The coefficients of a polynomial bicubic patch (4 x 4 of them, rows of
  // theStride) laid out by coordinate for BicubicD1: theK[(c * 4 + j) * 4 +
  // a] is coordinate c of the coefficient of s^a t^j.
  static void ByCoordinate(const gp_Pnt* theC, const Standard_Integer theStride, Standard_Real* theK)
  {
    for (Standard_Integer a = 0; a < 4; ++a)
      for (Standard_Integer j = 0; j < 4; ++j)
      {
        const gp_Pnt& aP          = theC[static_cast<size_t>(a) * theStride + j];
        theK[(0 * 4 + j) * 4 + a] = aP.X();
        theK[(1 * 4 + j) * 4 + a] = aP.Y();
        theK[(2 * 4 + j) * 4 + a] = aP.Z();
      }
  }

  // Scaled<1> of a polynomial bicubic patch laid out by ByCoordinate: the
  // point and its derivatives along U and V.  The same operations in the
  // same order as Patch<3, 3, 1, false> and the scaling after it, hence the
  // same bits; two rows at a time go through Horner's scheme along t, and a
  // row's value and t-derivative together along s.
  BSPLCLIB_ALWAYS_INLINE static void BicubicD1(const Standard_Real U, const Standard_Real V,
                                               const Standard_Real theUParam, const Standard_Real theVParam,
                                               const Standard_Real theULength, const Standard_Real theVLength,
                                               const Standard_Real* theK, Standard_Real* theP, Standard_Real* theDU,
                                               Standard_Real* theDV)
  {
    const Standard_Real s = (U - theUParam) / theULength, t = (V - theVParam) / theVLength;
    const Standard_Real aFu = 1.0 / theULength, aFv = 1.0 / theVLength;
  #if defined(__SSE2__)
    const __m128d aT = _mm_set1_pd(t), aS = _mm_set1_pd(s), aZero = _mm_setzero_pd();
    BSPLCLIB_UNROLL
    for (Standard_Integer c = 0; c < 3; ++c)
    {
      const Standard_Real* K = theK + c * 16;
      // Rows 0, 1 (a) and 2, 3 (b): their values R0 and t-derivatives R1.
      __m128d R0a = _mm_add_pd(_mm_mul_pd(aZero, aT), _mm_loadu_pd(K + 12));
      __m128d R0b = _mm_add_pd(_mm_mul_pd(aZero, aT), _mm_loadu_pd(K + 14));
      __m128d R1a = aZero, R1b = aZero;
      BSPLCLIB_UNROLL
      for (Standard_Integer j = 2; j >= 0; --j)
      {
        R1a = _mm_add_pd(_mm_mul_pd(R1a, aT), R0a);
        R1b = _mm_add_pd(_mm_mul_pd(R1b, aT), R0b);
        R0a = _mm_add_pd(_mm_mul_pd(R0a, aT), _mm_loadu_pd(K + j * 4));
        R0b = _mm_add_pd(_mm_mul_pd(R0b, aT), _mm_loadu_pd(K + j * 4 + 2));
      }
      // Along s: W the value and the t-derivative, D the s-derivative.
      const __m128d aRow[4] = {_mm_unpacklo_pd(R0a, R1a), _mm_unpackhi_pd(R0a, R1a), _mm_unpacklo_pd(R0b, R1b),
                               _mm_unpackhi_pd(R0b, R1b)};
      __m128d       W = _mm_add_pd(_mm_mul_pd(aZero, aS), aRow[3]), D = aZero;
      BSPLCLIB_UNROLL
      for (Standard_Integer a = 2; a >= 0; --a)
      {
        D = _mm_add_sd(_mm_mul_sd(D, aS), W);
        W = _mm_add_pd(_mm_mul_pd(W, aS), aRow[a]);
      }
      theP[c]  = _mm_cvtsd_f64(W);
      theDV[c] = _mm_cvtsd_f64(_mm_unpackhi_pd(W, W)) * aFv;
      theDU[c] = _mm_cvtsd_f64(D) * aFu;
    }
  #else
    for (Standard_Integer c = 0; c < 3; ++c)
    {
      const Standard_Real* K = theK + c * 16;
      Standard_Real        R0[4], R1[4];
      for (Standard_Integer a = 0; a < 4; ++a)
      {
        R0[a] = 0.0 * t + K[12 + a];
        R1[a] = 0.0;
        for (Standard_Integer j = 2; j >= 0; --j)
        {
          R1[a] = R1[a] * t + R0[a];
          R0[a] = R0[a] * t + K[j * 4 + a];
        }
      }
      Standard_Real W0 = 0.0 * s + R0[3], W1 = 0.0 * s + R1[3], D = 0.0;
      for (Standard_Integer a = 2; a >= 0; --a)
      {
        D  = D * s + W0;
        W0 = W0 * s + R0[a];
        W1 = W1 * s + R1[a];
      }
      theP[c]  = W0;
      theDV[c] = W1 * aFv;
      theDU[c] = D * aFu;
    }
  #endif
  }
};

#endif
