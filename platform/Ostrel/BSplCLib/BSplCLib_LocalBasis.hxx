// The evaluation kernel shared by the curve and surface routines: the span
// that holds a parameter, its local knots, and the basis functions of that
// span with their derivatives.
//
// A span of a B-spline of degree p is a non-empty interval [t(j), t(j+1)) of
// its flat knots t.  Its local knots are the 2p flat knots t(j-p+1) .. t(j+p),
// kept in LK[0 .. 2p-1], so that the span itself is [LK[p-1], LK[p]].  The
// p+1 basis functions that do not vanish on the span belong to the poles
// j-p .. j (flat numbering from 1); every result lists them in that order.
// At a parameter outside the span the span's polynomials are continued.
//
// Nothing here allocates: the local knots of a span fit in 2 * MaxDegree
// reals, and the basis tables in fixed arrays on the stack.
#ifndef BSplCLib_LocalBasis_HeaderFile
#define BSplCLib_LocalBasis_HeaderFile

#include <Standard_DefineAlloc.hxx>
#include <Standard_Real.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>

#include <cmath>
#include <type_traits>

class BSplCLib_LocalBasis
{
public:
  DEFINE_STANDARD_ALLOC

  static constexpr Standard_Integer MaxDegree = 25;

  // Prepares an evaluation at theU on the knots of a function of degree
  // theDegree (0 .. MaxDegree).  With theMults given, theKnots are the
  // distinct knots and theIndex (when not 0) a knot index; with theMults
  // null, theKnots are flat knots and theIndex a flat index into that array.
  // theIndex 0 locates the span from theU, which is first brought into the
  // period of a periodic function; a span given by the caller is taken as it
  // is, and so is theU.  Fills theLocalKnots (2 * theDegree reals) and
  // returns the zero-based index of the span's first pole; for a periodic
  // function it lies in [0, NbPoles) and later poles wrap around.  Knots too
  // few for one span, or a span index that has no local knots, raise
  // Standard_OutOfRange.
  Standard_EXPORT static Standard_Integer Prepare(Standard_Real&                 theU,
                                                  const Standard_Integer         theIndex,
                                                  const Standard_Integer         theDegree,
                                                  const Standard_Boolean         thePeriodic,
                                                  const TColStd_Array1OfReal&    theKnots,
                                                  const TColStd_Array1OfInteger* theMults,
                                                  Standard_Real*                 theLocalKnots);

  // Brings theU into [theA, theB) for a period theB - theA > 0.
  static void ToPeriod(Standard_Real& theU, const Standard_Real theA, const Standard_Real theB) noexcept
  {
    if (theU >= theA && theU < theB)
      return;
    const Standard_Real aT = theB - theA;
    if (!(aT > 0.0))
      return;
    theU = theA + std::fmod(theU - theA, aT);
    if (theU < theA)
      theU += aT;
    if (theU >= theB)
      theU -= aT;
  }

  // In an ascending table t, the last index j of [theLo, theHi] with
  // t[j] <= theU whose span [t[j], t[j+1]) is not empty (binary search):
  // the first non-empty span below t[theLo], the last one at or above
  // t[theHi + 1].
  static Standard_Integer LocateSpan(const Standard_Real* t, const Standard_Integer theLo,
                                     const Standard_Integer theHi, const Standard_Real theU) noexcept
  {
    Standard_Integer j;
    if (theU < t[theLo])
    {
      j = theLo;
      while (j < theHi && t[j] == t[j + 1])
        ++j;
      return j;
    }
    if (theU >= t[theHi])
      j = theHi;
    else
    {
      Standard_Integer aLo = theLo, aHi = theHi; // t[aLo] <= theU < t[aHi]
      while (aHi - aLo > 1)
      {
        const Standard_Integer aMid = (aLo + aHi) / 2;
        if (t[aMid] <= theU)
          aLo = aMid;
        else
          aHi = aMid;
      }
      j = aLo;
    }
    while (j > theLo && t[j] == t[j + 1])
      --j;
    return j;
  }

  // The p+1 basis values at theU into theN[0 .. p].  The cubic, the most
  // frequent, runs with its degree known, its loops unrolled: the same
  // operations in the same order, so the same values.
  static void Values(const Standard_Real theU, const Standard_Integer theDegree,
                     const Standard_Real* theLK, Standard_Real* theN) noexcept
  {
    if (theDegree == 3)
      values(theU, std::integral_constant<Standard_Integer, 3>(), theLK, theN);
    else
      values(theU, theDegree, theLK, theN);
  }

  // The basis values and their derivatives up to theOrder (at most the
  // degree) at theU: derivative k of basis function r into
  // theD[k * (p + 1) + r].
  static void Derivatives(const Standard_Real theU, const Standard_Integer theDegree,
                          const Standard_Integer theOrder, const Standard_Real* theLK,
                          Standard_Real* theD) noexcept
  {
    const Standard_Integer p = theDegree;
    if (theOrder == 0)
    {
      Values(theU, p, theLK, theD);
      return;
    }
    // aNdu[j][r] (r <= j): basis values of degree j in the upper triangle,
    // knot differences in the lower one.
    Standard_Real aNdu[MaxDegree + 1][MaxDegree + 1];
    Standard_Real aLeft[MaxDegree + 1], aRight[MaxDegree + 1];
    aNdu[0][0] = 1.0;
    for (Standard_Integer j = 1; j <= p; ++j)
    {
      aLeft[j]             = theU - theLK[p - j];
      aRight[j]            = theLK[p - 1 + j] - theU;
      Standard_Real aSaved = 0.0;
      for (Standard_Integer r = 0; r < j; ++r)
      {
        aNdu[j][r]                = aRight[r + 1] + aLeft[j - r];
        const Standard_Real aTemp = aNdu[r][j - 1] / aNdu[j][r];
        aNdu[r][j]                = aSaved + aRight[r + 1] * aTemp;
        aSaved                    = aLeft[j - r] * aTemp;
      }
      aNdu[j][j] = aSaved;
    }
    const Standard_Integer aW = p + 1;
    for (Standard_Integer j = 0; j <= p; ++j)
      theD[j] = aNdu[j][p];

    // Every coefficient is written before it is read; the two rows are
    // cleared over the degree all the same, which the compiler cannot tell.
    Standard_Real aA[2][MaxDegree + 1];
    for (Standard_Integer j = 0; j <= p; ++j)
      aA[0][j] = aA[1][j] = 0.0;
    for (Standard_Integer r = 0; r <= p; ++r)
    {
      Standard_Integer s1 = 0, s2 = 1;
      aA[0][0]            = 1.0;
      for (Standard_Integer k = 1; k <= theOrder; ++k)
      {
        Standard_Real          d  = 0.0;
        const Standard_Integer rk = r - k;
        const Standard_Integer pk = p - k;
        if (r >= k)
        {
          aA[s2][0] = aA[s1][0] / aNdu[pk + 1][rk];
          d         = aA[s2][0] * aNdu[rk][pk];
        }
        const Standard_Integer j1 = (rk >= -1) ? 1 : -rk;
        const Standard_Integer j2 = (r - 1 <= pk) ? k - 1 : p - r;
        for (Standard_Integer j = j1; j <= j2; ++j)
        {
          aA[s2][j] = (aA[s1][j] - aA[s1][j - 1]) / aNdu[pk + 1][rk + j];
          d += aA[s2][j] * aNdu[rk + j][pk];
        }
        if (r <= pk)
        {
          aA[s2][k] = -aA[s1][k - 1] / aNdu[pk + 1][r];
          d += aA[s2][k] * aNdu[r][pk];
        }
        theD[k * aW + r] = d;
        const Standard_Integer aSwap = s1;
        s1                           = s2;
        s2                           = aSwap;
      }
    }
    Standard_Real aFactor = p;
    for (Standard_Integer k = 1; k <= theOrder; ++k)
    {
      for (Standard_Integer j = 0; j <= p; ++j)
        theD[k * aW + j] *= aFactor;
      aFactor *= (p - k);
    }
  }

private:
  // Values on a degree given as a number or as a constant (Degree converts
  // to Standard_Integer either way).
  template <class Degree>
  static void values(const Standard_Real theU, const Degree theDegree, const Standard_Real* theLK,
                     Standard_Real* theN) noexcept
  {
    Standard_Real aLeft[MaxDegree + 1], aRight[MaxDegree + 1];
    theN[0] = 1.0;
    for (Standard_Integer j = 1; j <= theDegree; ++j)
    {
      aLeft[j]            = theU - theLK[theDegree - j];
      aRight[j]           = theLK[theDegree - 1 + j] - theU;
      Standard_Real aSaved = 0.0;
      for (Standard_Integer r = 0; r < j; ++r)
      {
        const Standard_Real aTemp = theN[r] / (aRight[r + 1] + aLeft[j - r]);
        theN[r]                   = aSaved + aRight[r + 1] * aTemp;
        aSaved                    = aLeft[j - r] * aTemp;
      }
      theN[j] = aSaved;
    }
  }
};

#endif
