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
};

#endif
