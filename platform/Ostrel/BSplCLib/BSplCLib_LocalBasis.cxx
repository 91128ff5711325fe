/*
 * Turns a parameter, or a span index given by the caller, into the 2p knots around that span and
 * the index of its first pole. Flat knots are copied straight from the array; distinct knots are
 * expanded by two walks outward from the span, each repeating a knot by its multiplicity. The span
 * is settled first, since both walks and the pole index start from it.
 */
#include <BSplCLib_LocalBasis.hxx>

#include <Standard_OutOfRange.hxx>

namespace
{
Standard_NORETURN void raiseSpan()
{
  Standard_OutOfRange::Raise("BSplCLib: no span of the knots at that index");
}
} // namespace

Standard_Integer BSplCLib_LocalBasis::Prepare(Standard_Real& theU, const Standard_Integer theIndex,
                                              const Standard_Integer         theDegree,
                                              const Standard_Boolean         thePeriodic,
                                              const TColStd_Array1OfReal&    theKnots,
                                              const TColStd_Array1OfInteger* theMults,
                                              Standard_Real*                 theLK)
{
  const Standard_Integer p = theDegree;
  if (p < 0 || p > MaxDegree)
    Standard_OutOfRange::Raise("BSplCLib: degree out of range");
  const Standard_Integer aLen = theKnots.Length();
  const Standard_Real*   t    = theKnots.begin();

  if (theMults == nullptr)
  {
    // Flat knots: spans p .. n-1 (zero-based), n = aLen - p - 1 poles.
    if (aLen < 2 * p + 2)
      Standard_OutOfRange::Raise("BSplCLib: too few flat knots");
    Standard_Integer j;
    if (theIndex == 0)
    {
      // With p = 3 and 8 flat knots, aLo = aHi = 3: a single span.
      const Standard_Integer aLo = p, aHi = aLen - p - 2;
      if (thePeriodic)
        ToPeriod(theU, t[aLo], t[aHi + 1]);
      j = LocateSpan(t, aLo, aHi, theU);
    }
    else
    {
      j = theIndex - theKnots.Lower();
      if (j - p + 1 < 0 || j + p > aLen - 1)
        raiseSpan();
    }
    for (Standard_Integer k = 0; k < 2 * p; ++k)
      theLK[k] = t[j - p + 1 + k];
    return j - p;
  }

  // Distinct knots and multiplicities.
  const TColStd_Array1OfInteger& aM = *theMults;
  if (aM.Length() != aLen || aLen < 2)
    Standard_OutOfRange::Raise("BSplCLib: knots and multiplicities do not match");
  const Standard_Integer* m    = aM.begin();
  const Standard_Real     aPer = t[aLen - 1] - t[0];
  Standard_Integer        k; // zero-based knot index of the span
  if (theIndex == 0)
  {
    Standard_Integer aLo = 0, aHi = aLen - 1;
    if (thePeriodic)
      ToPeriod(theU, t[0], t[aLen - 1]);
    else
    {
      // The domain starts at the knot where the running multiplicity reaches p + 1: a cubic with
      // multiplicities 1, 1, 2 starts at knot 2. The end is found likewise from the back. Sums
      // that never get there leave aLo >= aHi, which raises below.
      Standard_Integer aSum = 0;
      for (aLo = 0; aLo < aLen; ++aLo)
      {
        aSum += m[aLo];
        if (aSum >= p + 1)
          break;
      }
      aSum = 0;
      for (aHi = aLen - 1; aHi >= 0; --aHi)
      {
        aSum += m[aHi];
        if (aSum >= p + 1)
          break;
      }
    }
    if (aLo >= aHi)
      raiseSpan();
    k = LocateSpan(t, aLo, aHi - 1, theU);
  }
  else
    k = theIndex - theKnots.Lower();
  if (k < 0 || k >= aLen)
    raiseSpan();

  // Backward: t(j), t(j-1), ... into theLK[p-1], theLK[p-2], ...
  {
    // Multiplicities 4, 1, 4 with p = 3 and k = 1 give t[1], t[0], t[0] here, and t[2] three times
    // in the forward walk.
    Standard_Integer anIdx = k, aCnt = m[k];
    Standard_Real    anOff = 0.0;
    for (Standard_Integer aPos = p - 1; aPos >= 0; --aPos)
    {
      while (aCnt <= 0)
      {
        if (--anIdx < 0)
        {
          if (!thePeriodic)
            raiseSpan();
          // The last knot is the first one a period later, so the walk skips it; otherwise that
          // knot would be counted twice.
          anIdx = aLen - 2;
          anOff -= aPer;
        }
        aCnt = m[anIdx];
      }
      theLK[aPos] = t[anIdx] + anOff;
      --aCnt;
    }
  }
  // Forward: t(j+1), ... into theLK[p], theLK[p+1], ...
  {
    Standard_Integer anIdx = k, aCnt = 0;
    Standard_Real    anOff = 0.0;
    for (Standard_Integer aPos = p; aPos < 2 * p; ++aPos)
    {
      while (aCnt <= 0)
      {
        if (++anIdx > aLen - 1)
        {
          if (!thePeriodic)
            raiseSpan();
          anIdx = 1;
          anOff += aPer;
        }
        aCnt = m[anIdx];
      }
      theLK[aPos] = t[anIdx] + anOff;
      --aCnt;
    }
  }
  Standard_Integer aFirst = 0;
  if (thePeriodic)
  {
    // m[0] is left out, so span 0 starts at pole 0.
    for (Standard_Integer i = 1; i <= k; ++i)
      aFirst += m[i];
  }
  else
  {
    // The last copy of knot k has flat index sum - 1, and the first pole lies p before it:
    // multiplicities 4, 1 with p = 3 give 5 - 4 = 1.
    for (Standard_Integer i = 0; i <= k; ++i)
      aFirst += m[i];
    aFirst -= p + 1;
  }
  return aFirst;
}
