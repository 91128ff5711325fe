// The evaluation of the polynomial of one span of a B-spline or Bezier
// curve in Taylor form (the cache of BSplCLib::BuildCache), shared by
// BSplCLib::CacheD0 .. CacheD3 and by the span caches of the evaluating
// objects, which call it inline: one body, so that a parameter gets the same
// answer by either road.  Coords gives the coordinates of the pole types
// (gp_Pnt, gp_Pnt2d, Standard_Real).
#ifndef BSplCLib_CacheKernel_HeaderFile
#define BSplCLib_CacheKernel_HeaderFile

#include <BSplCLib_SpanBasis.hxx>
#include <gp_Pnt.hxx>
#include <gp_Pnt2d.hxx>
#include <gp_Vec.hxx>
#include <gp_Vec2d.hxx>

class BSplCLib_CacheKernel
{
public:
  DEFINE_STANDARD_ALLOC

  template <class T>
  struct Coords;

  // The span scales of the derivatives: theScale[k - 1] = 1 / theLength^k
  // for k = 1 .. 3, each divided once more by the length, as Evaluate
  // needs them.  An evaluating object may keep them with its span.
  static void Scales(const Standard_Real theLength, Standard_Real theScale[3]) noexcept
  {
    Standard_Real aScale = 1.0;
    for (Standard_Integer k = 0; k < 3; ++k)
    {
      aScale /= theLength;
      theScale[k] = aScale;
    }
  }

  // Evaluation of a cache: value and derivatives up to theN (0 .. 3) with
  // respect to U, into theOut[(theN + 1) * Dim]: Horner's scheme with its
  // derivatives on local sums, then the quotient when rational, then the
  // span scale (theScale, from Scales).  P >= 0 fixes the degree; theN, the
  // highest derivative, is fixed too, so that every loop has bounds known at
  // compile time.
  template <int P, bool Rat, int theN, class PoleT>
  static void Evaluate(const Standard_Real theU, const Standard_Integer theP, const Standard_Real theParam,
                       const Standard_Real theLength, const Standard_Real* theScale, const PoleT* theC,
                       const Standard_Real* theW, Standard_Real* theOut)
  {
    constexpr Standard_Integer Dim = Coords<PoleT>::Dim;
    constexpr Standard_Integer D   = Rat ? Dim + 1 : Dim;
    const Standard_Integer     p   = BSplCLib_SpanBasis::Degree<P>(theP);
    const Standard_Real        t   = (theU - theParam) / theLength;
    const Standard_Integer     nb  = theN < p ? theN : p;
    Standard_Real              aR[theN + 1][D];
    BSPLCLIB_UNROLL
    for (Standard_Integer k = 0; k <= theN; ++k)
      BSPLCLIB_UNROLL
      for (Standard_Integer d = 0; d < D; ++d)
        aR[k][d] = 0.0;
    auto aCoef = [&](const Standard_Integer i, Standard_Real* c) {
      Coords<PoleT>::Get(theC[i], c);
      if (Rat)
        c[D - 1] = theW[i];
    };
    aCoef(p, aR[0]);
    BSPLCLIB_UNROLL
    for (Standard_Integer i = p - 1; i >= 0; --i)
    {
      Standard_Real c[D];
      aCoef(i, c);
      const Standard_Integer aTop = nb < p - i ? nb : p - i;
      BSPLCLIB_UNROLL
      for (Standard_Integer k = aTop; k >= 1; --k)
        BSPLCLIB_UNROLL
        for (Standard_Integer d = 0; d < D; ++d)
          aR[k][d] = aR[k][d] * t + aR[k - 1][d];
      BSPLCLIB_UNROLL
      for (Standard_Integer d = 0; d < D; ++d)
        aR[0][d] = aR[0][d] * t + c[d];
    }
    // Derivatives with respect to t: the Horner sums times k!.
    BSPLCLIB_UNROLL
    for (Standard_Integer k = 2; k <= nb; ++k)
      BSPLCLIB_UNROLL
      for (Standard_Integer d = 0; d < D; ++d)
        aR[k][d] *= (k == 2 ? 2.0 : 6.0);
    if (Rat)
    {
      const Standard_Real anInvW = 1.0 / aR[0][D - 1];
      for (Standard_Integer k = 0; k <= theN; ++k)
      {
        Standard_Real aBin = 1.0;
        for (Standard_Integer i = 1; i <= k; ++i)
        {
          aBin = aBin * (k - i + 1) / i;
          for (Standard_Integer d = 0; d < Dim; ++d)
            aR[k][d] -= aBin * aR[i][D - 1] * aR[k - i][d];
        }
        for (Standard_Integer d = 0; d < Dim; ++d)
          aR[k][d] *= anInvW;
      }
    }
    BSPLCLIB_UNROLL
    for (Standard_Integer k = 0; k <= theN; ++k)
      BSPLCLIB_UNROLL
      for (Standard_Integer d = 0; d < Dim; ++d)
        theOut[k * Dim + d] = k == 0 ? aR[0][d] : aR[k][d] * theScale[k > 0 ? k - 1 : 0];
  }

  // Evaluate with the degree p fixed at compile time when it is 1, 2 or 3;
  // always inline, so that the evaluating objects that call it in their
  // inner loops pay no call.
  template <int theN, class PoleT>
  BSPLCLIB_ALWAYS_INLINE static void OfDegree(const Standard_Real theU, const Standard_Integer p, const Standard_Real theParam,
                       const Standard_Real theLength, const Standard_Real* theScale, const PoleT* aC,
                       const Standard_Real* aW, Standard_Real* theOut)
  {
  #define BSPLCLIB_CACHE(PP)                                                                                            \
    if (p == PP)                                                                                                        \
    {                                                                                                                   \
      if (aW != nullptr)                                                                                                \
        return Evaluate<PP, true, theN>(theU, p, theParam, theLength, theScale, aC, aW, theOut);                        \
      return Evaluate<PP, false, theN>(theU, p, theParam, theLength, theScale, aC, aW, theOut);                         \
    }
    BSPLCLIB_CACHE(3)
    BSPLCLIB_CACHE(2)
    BSPLCLIB_CACHE(1)
  #undef BSPLCLIB_CACHE
    if (aW != nullptr)
      Evaluate<-1, true, theN>(theU, p, theParam, theLength, theScale, aC, aW, theOut);
    else
      Evaluate<-1, false, theN>(theU, p, theParam, theLength, theScale, aC, aW, theOut);
  }
};

template <>
struct BSplCLib_CacheKernel::Coords<gp_Pnt>
{
  static constexpr Standard_Integer Dim = 3;
  typedef gp_Vec                    Vec;
  static void Get(const gp_Pnt& theP, Standard_Real* theC) noexcept
  {
    theC[0] = theP.X();
    theC[1] = theP.Y();
    theC[2] = theP.Z();
  }
  static void Set(gp_Pnt& theP, const Standard_Real* theC) noexcept { theP.SetCoord(theC[0], theC[1], theC[2]); }
  static Vec  ToVec(const Standard_Real* theC) noexcept { return gp_Vec(theC[0], theC[1], theC[2]); }
  static void FromVec(const Vec& theV, Standard_Real* theC) noexcept
  {
    theC[0] = theV.X();
    theC[1] = theV.Y();
    theC[2] = theV.Z();
  }
};

template <>
struct BSplCLib_CacheKernel::Coords<gp_Pnt2d>
{
  static constexpr Standard_Integer Dim = 2;
  typedef gp_Vec2d                  Vec;
  static void Get(const gp_Pnt2d& theP, Standard_Real* theC) noexcept
  {
    theC[0] = theP.X();
    theC[1] = theP.Y();
  }
  static void Set(gp_Pnt2d& theP, const Standard_Real* theC) noexcept { theP.SetCoord(theC[0], theC[1]); }
  static Vec  ToVec(const Standard_Real* theC) noexcept { return gp_Vec2d(theC[0], theC[1]); }
  static void FromVec(const Vec& theV, Standard_Real* theC) noexcept
  {
    theC[0] = theV.X();
    theC[1] = theV.Y();
  }
};

template <>
struct BSplCLib_CacheKernel::Coords<Standard_Real>
{
  static constexpr Standard_Integer Dim = 1;
  typedef Standard_Real             Vec;
  static void Get(const Standard_Real& theP, Standard_Real* theC) noexcept { theC[0] = theP; }
  static void Set(Standard_Real& theP, const Standard_Real* theC) noexcept { theP = theC[0]; }
  static Vec  ToVec(const Standard_Real* theC) noexcept { return theC[0]; }
  static void FromVec(const Vec& theV, Standard_Real* theC) noexcept { theC[0] = theV; }
};

#endif
