/*
 * Works on B-spline and Bezier functions given as bare arrays of poles, knots, multiplicities and
 * optional weights. Evaluation finds the span and its local knots, then calls the span or cache
 * kernels. Editing copies the arrays into a Spl, changes it by single knot insertions and
 * removals, and writes it to the caller's arrays at the end. Rational functions are edited as
 * homogeneous poles, coordinates times weight followed by the weight. Interpolation solves a
 * banded system, with a shorter way for cubics through their knots. Private helpers count from
 * zero, while public indices follow the bounds of the arrays.
 */
#include <BSplCLib.hxx>

#include <BSplCLib_CacheKernel.hxx>
#include <BSplCLib_LocalBasis.hxx>
#include <BSplCLib_SpanBasis.hxx>
#include <BSplCLib_SpanKernel.hxx>
#include <Standard_BlockDeleter.hxx>
#include <Standard_ConstructionError.hxx>
#include <Standard_DimensionError.hxx>
#include <Standard_DomainError.hxx>
#include <Standard_OutOfRange.hxx>
#include <math_Matrix.hxx>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#if defined(__SSE2__)
  #include <emmintrin.h>
#endif

namespace
{
//=========================================================== work helpers

inline Standard_Integer floorMod(const Standard_Integer a, const Standard_Integer b)
{
  // The % operator keeps the sign of a, which would give negative pole indices below the seam of a
  // periodic function. For a = -1 and b = 5 it yields -1, corrected here to 4. b must be positive.
  const Standard_Integer r = a % b;
  return r < 0 ? r + b : r;
}

inline Standard_Integer floorDiv(const Standard_Integer a, const Standard_Integer b)
{
  // Rounds towards minus infinity, unlike the division operator: for a = -1 and b = 5 the
  // remainder is 4 and the result (-1 - 4) / 5 = -1. flatKnots uses it as the number of the
  // period.
  return (a - floorMod(a, b)) / b;
}

inline void toPeriod(Standard_Real& theU, const Standard_Real theA, const Standard_Real theB)
{
  BSplCLib_LocalBasis::ToPeriod(theU, theA, theB);
}

inline Standard_Integer locateSpan(const Standard_Real* t, const Standard_Integer theLo, const Standard_Integer theHi,
                                   const Standard_Real theU)
{
  return BSplCLib_LocalBasis::LocateSpan(t, theLo, theHi, theU);
}

// A B-spline function being edited: distinct knots, multiplicities and
// poles of dim reals each.
struct Spl
{
  Standard_Integer              p     = 0;
  Standard_Integer              dim   = 1;
  Standard_Integer              block = 0; // deviation measured per block of reals (0: whole pole)
  Standard_Boolean              per   = Standard_False;
  // K is strictly ascending and M runs parallel to it. For a periodic function the last knot is
  // the first one a period later, so the first and last multiplicities must stay equal and the
  // last does not count for the poles.
  std::vector<Standard_Real>    K;
  std::vector<Standard_Integer> M;
  // The poles lie one after another, dim reals each. A rational function has its weight as the
  // last real of a pole, with the coordinates already multiplied by it, so editing steps treat all
  // the reals alike.
  std::vector<Standard_Real>    P;

  Standard_Integer NbKnots() const { return static_cast<Standard_Integer>(K.size()); }
  Standard_Integer NbPoles() const { return static_cast<Standard_Integer>(P.size() / static_cast<size_t>(dim)); }
  Standard_Real    Period() const { return K.back() - K.front(); }
};

// Flat knots of the function, zero-based (the periodic layout of the header).
std::vector<Standard_Real> flatKnots(const Spl& c)
{
  // Repeats the knots by their multiplicities; a periodic function also gets knots of the
  // neighbouring periods on both sides, so that a full set of basis functions exists over the
  // whole period.
  std::vector<Standard_Real> t;
  const Standard_Integer     n = c.NbKnots();
  if (!c.per)
  {
    for (Standard_Integer i = 0; i < n; ++i)
      for (Standard_Integer k = 0; k < c.M[i]; ++k)
        t.push_back(c.K[i]);
    return t;
  }
  // One period of flat knots. The last knot is left out, because it is the first one of the next
  // period; the number collected is then also the number of poles.
  std::vector<Standard_Real> aB;
  for (Standard_Integer i = 0; i + 1 < n; ++i)
    for (Standard_Integer k = 0; k < c.M[i]; ++k)
      aB.push_back(c.K[i]);
  const Standard_Integer N = static_cast<Standard_Integer>(aB.size());
  if (N < 1)
    Standard_ConstructionError::Raise("BSplCLib: periodic knots without poles");
  // Number of flat knots in front of the first copy of K[0]. It puts the last copy of K[0] at
  // index p, where the period begins in this layout.
  const Standard_Integer s = c.p + 1 - c.M[0];
  const Standard_Real    T = c.Period();
  // With p = 2 and simple knots 0, 1, 2, 3 there are N = 3 poles and s = 2. The eight flat knots
  // are -2, -1, 0, 1, 2, 3, 4, 5, and the period runs from t[2] = 0 to t[5] = 3.
  t.resize(static_cast<size_t>(N + 2 * c.p + 1));
  for (Standard_Integer f = 0; f < N + 2 * c.p + 1; ++f)
  {
    const Standard_Integer q = f - s;
    const Standard_Integer k = floorDiv(q, N);
    t[f]                     = k == 0 ? aB[floorMod(q, N)] : aB[floorMod(q, N)] + k * T;
  }
  return t;
}
} // namespace

namespace
{
constexpr Standard_Integer THE_MAX_DEG = BSplCLib_LocalBasis::MaxDegree;
// Size of a table of basis values and derivatives: order k of function r stands at k * (p + 1) +
// r, for orders and functions from 0 to p.
constexpr Standard_Integer THE_BASIS   = (THE_MAX_DEG + 1) * (THE_MAX_DEG + 1);

// Coordinates of the pole types.
template <class T>
using PoleTraits = BSplCLib_CacheKernel::Coords<T>;

// Evaluation of a B-spline form into theOut[(order + 1) * Dim], the order N
// (or theOrder for N = -1).  Flat knots with no span given are read in
// place, the span of theU tried first where equal spans would put it.
template <int N, class PoleT>
BSPLCLIB_ALWAYS_INLINE void evalCurve(Standard_Real theU, const Standard_Integer theIndex, const Standard_Integer p,
               const Standard_Boolean thePeriodic, const TCollection_Array1<PoleT>& thePoles,
               const TColStd_Array1OfReal* theWeights, const TColStd_Array1OfReal& theKnots,
               const TColStd_Array1OfInteger* theMults, const Standard_Integer theOrder, Standard_Real* theOut)
{
  // Holds the 2 * p local knots when they must be assembled. For flat knots whose span FlatSpan
  // could find, aLK is pointed into the caller's array instead and this buffer stays unused.
  Standard_Real        aBuf[2 * THE_MAX_DEG];
  const Standard_Real* aLK = aBuf;
  Standard_Integer     aFirst;
  const Standard_Integer aSpan = BSplCLib_SpanBasis::FlatSpan(theU, theIndex, p, thePeriodic, theKnots, theMults);
  if (aSpan >= 0)
  {
    // The local knots run from t[aSpan - p + 1] to t[aSpan + p]. For degree 3 and span 5 they are
    // t[3] to t[8], and the first of the four poles that matter is number 2.
    aLK    = theKnots.begin() + aSpan - p + 1;
    aFirst = aSpan - p;
  }
  else
    aFirst = BSplCLib_LocalBasis::Prepare(theU, theIndex, p, thePeriodic, theKnots, theMults, aBuf);
  const Standard_Integer aNb = thePoles.Length();
  const Standard_Real*   aW  = nullptr;
  if (theWeights != nullptr)
  {
    // The weights are read through a bare pointer from here on, so their number must be checked
    // now.
    if (theWeights->Length() != aNb)
      Standard_DimensionError::Raise("BSplCLib: weights and poles differ in number");
    aW = theWeights->begin();
  }
  // A periodic function may run past its last pole, since the indices wrap round. Otherwise all
  // the p + 1 poles from aFirst must exist.
  if (thePeriodic ? (aFirst < 0 || aNb < 1) : (aFirst < 0 || aFirst + p >= aNb))
    Standard_OutOfRange::Raise("BSplCLib: poles and knots do not match");
  BSplCLib_SpanKernel::OnSpan<N>(theU, p, aLK, aFirst, thePoles.begin(), aNb, aW, theOrder, theOut);
}

// Evaluation of a Bezier form (degree = number of poles - 1, on [0, 1]).
template <int N, class PoleT>
void evalBezier(const Standard_Real theU, const TCollection_Array1<PoleT>& thePoles,
                const TColStd_Array1OfReal* theWeights, Standard_Real* theOut)
{
  // The degree follows from the number of poles, so an empty array gives -1 and is refused
  // together with degrees beyond the stack buffers.
  const Standard_Integer p = thePoles.Length() - 1;
  if (p < 0 || p > THE_MAX_DEG)
    Standard_OutOfRange::Raise("BSplCLib: Bezier degree out of range");
  Standard_Real aLK[2 * THE_MAX_DEG];
  // A Bezier form is a B-spline of one span: its local knots are p zeros followed by p ones.
  // Degree 3 gives 0, 0, 0, 1, 1, 1, and degree 0 needs none.
  for (Standard_Integer k = 0; k < p; ++k)
  {
    aLK[k]     = 0.0;
    aLK[p + k] = 1.0;
  }
  const Standard_Real* aW = nullptr;
  if (theWeights != nullptr)
  {
    if (theWeights->Length() != p + 1)
      Standard_DimensionError::Raise("BSplCLib: weights and poles differ in number");
    aW = theWeights->begin();
  }
  // A value alone is summed from the basis functions; with derivatives the poles are reduced by de
  // Boor's scheme, which yields them together.
  if constexpr (N == 0)
    BSplCLib_SpanKernel::Combine<N>(theU, p, aLK, 0, thePoles.begin(), p + 1, aW, N, theOut);
  else
    BSplCLib_SpanKernel::DeBoor<N>(theU, p, aLK, 0, thePoles.begin(), p + 1, aW, theOut);
}

// One derivative of order theN. Orders 1 to 3 reuse D1 to D3, so that DN and those methods give
// identical numbers; the rest go through evalCurve with an order known at run time.
template <class PoleT>
void evalDN(const Standard_Real theU, const Standard_Integer theN, const Standard_Integer theIndex,
            const Standard_Integer p, const Standard_Boolean thePeriodic,
            const TCollection_Array1<PoleT>& thePoles, const TColStd_Array1OfReal* theWeights,
            const TColStd_Array1OfReal& theKnots, const TColStd_Array1OfInteger* theMults,
            typename PoleTraits<PoleT>::Vec& theVN)
{
  constexpr Standard_Integer Dim = PoleTraits<PoleT>::Dim;
  if (theN < 0)
    Standard_OutOfRange::Raise("BSplCLib::DN: negative order");
  // A polynomial of degree p has zero derivatives above p, so no span is needed. A rational
  // function does not end like that, hence the test on the weights.
  if (theWeights == nullptr && theN > p)
  {
    const Standard_Real aZero[Dim] = {};
    theVN                          = PoleTraits<PoleT>::ToVec(aZero);
    return;
  }
  // Number of orders that fit the stack buffer, the value included.
  constexpr Standard_Integer aSmall = 2 * THE_MAX_DEG + 2;
  Standard_Real              aBuf[aSmall * Dim];
  // The first orders by D1 .. D3, with their answers.
  if (theN >= 1 && theN <= 3)
  {
    PoleT                              aP;
    typename PoleTraits<PoleT>::Vec aV[3];
    if (theN == 1)
      BSplCLib::D1(theU, theIndex, p, thePeriodic, thePoles, theWeights, theKnots, theMults, aP, aV[0]);
    else if (theN == 2)
      BSplCLib::D2(theU, theIndex, p, thePeriodic, thePoles, theWeights, theKnots, theMults, aP, aV[0], aV[1]);
    else
      BSplCLib::D3(theU, theIndex, p, thePeriodic, thePoles, theWeights, theKnots, theMults, aP, aV[0], aV[1],
                   aV[2]);
    theVN = aV[theN - 1];
    return;
  }
  std::vector<Standard_Real> aBig;
  Standard_Real*             anOut = aBuf;
  // Only a rational function can come here with so high an order, since the others have returned
  // zero above the degree.
  if (theN + 1 > aSmall)
  {
    aBig.resize(static_cast<size_t>(theN + 1) * Dim);
    anOut = aBig.data();
  }
  evalCurve<-1>(theU, theIndex, p, thePeriodic, thePoles, theWeights, theKnots, theMults, theN, anOut);
  // The results lie by ascending order, Dim reals each, so the wanted one starts at theN * Dim.
  theVN = PoleTraits<PoleT>::ToVec(anOut + theN * Dim);
}

template <class PoleT>
void evalCache(const Standard_Real theU, const Standard_Integer p, const Standard_Real theParam,
               const Standard_Real theLength, const TCollection_Array1<PoleT>& thePoles,
               const TColStd_Array1OfReal* theWeights, const Standard_Integer theN, Standard_Real* theOut)
{
  // The cache must have a coefficient for each power from 0 to p; a longer array is accepted and
  // its rest ignored.
  if (p < 0 || p > THE_MAX_DEG || thePoles.Length() < p + 1
      || (theWeights != nullptr && theWeights->Length() < p + 1))
    Standard_DimensionError::Raise("BSplCLib: cache too small for the degree");
  const PoleT*         aC = thePoles.begin();
  const Standard_Real* aW = theWeights != nullptr ? theWeights->begin() : nullptr;
  Standard_Real        aScale[3];
  // The factors that turn derivatives in the cache's own parameter into derivatives in U are made
  // once here, for the kernels below.
  BSplCLib_CacheKernel::Scales(theLength, aScale);
  switch (theN)
  {
    case 0:
      return BSplCLib_CacheKernel::OfDegree<0>(theU, p, theParam, theLength, aScale, aC, aW, theOut);
    case 1:
      return BSplCLib_CacheKernel::OfDegree<1>(theU, p, theParam, theLength, aScale, aC, aW, theOut);
    case 2:
      return BSplCLib_CacheKernel::OfDegree<2>(theU, p, theParam, theLength, aScale, aC, aW, theOut);
    // Also serves order 3; the callers in this code ask for 0 to 3.
    default:
      return BSplCLib_CacheKernel::OfDegree<3>(theU, p, theParam, theLength, aScale, aC, aW, theOut);
  }
}

template <class PoleT>
void buildCache(Standard_Real theU, const Standard_Real theSpan, const Standard_Boolean thePeriodic,
                const Standard_Integer p, const TColStd_Array1OfReal& theFlatKnots,
                const TCollection_Array1<PoleT>& thePoles, const TColStd_Array1OfReal* theWeights,
                TCollection_Array1<PoleT>& theCache, TColStd_Array1OfReal* theCacheWeights)
{
  // Expands the function about theU into its Taylor coefficients over the length theSpan, which
  // evalCache can later evaluate as plain powers. The coefficient k is the derivative k times
  // theSpan^k / k!.
  constexpr Standard_Integer Dim = PoleTraits<PoleT>::Dim;
  if (theCache.Length() < p + 1 || (theCacheWeights != nullptr && theCacheWeights->Length() < p + 1))
    Standard_DimensionError::Raise("BSplCLib::BuildCache: cache too small for the degree");
  // Without weights in the cache the denominator would be lost, and the coefficients alone would
  // describe another curve.
  if (theWeights != nullptr && theCacheWeights == nullptr)
    Standard_ConstructionError::Raise("BSplCLib::BuildCache: rational poles need cache weights");
  Standard_Real          aLK[2 * THE_MAX_DEG];
  // Index 0 lets Prepare look for the span of theU itself.
  const Standard_Integer aFirst =
    BSplCLib_LocalBasis::Prepare(theU, 0, p, thePeriodic, theFlatKnots, nullptr, aLK);
  const Standard_Integer aNb = thePoles.Length();
  if (thePeriodic ? aFirst < 0 : (aFirst < 0 || aFirst + p >= aNb))
    Standard_OutOfRange::Raise("BSplCLib: poles and knots do not match");
  if (theWeights != nullptr && theWeights->Length() != aNb)
    Standard_DimensionError::Raise("BSplCLib: weights and poles differ in number");
  Standard_Real aB[THE_BASIS];
  // All derivatives up to the degree are wanted. Degrees 2 and 3 take the forms whose degree is
  // known at compile time; the results have the same layout in aB.
  switch (p)
  {
    case 3:
      BSplCLib_SpanBasis::Derivatives<3>(theU, p, p, aLK, aB);
      break;
    case 2:
      BSplCLib_SpanBasis::Derivatives<2>(theU, p, p, aLK, aB);
      break;
    default:
      BSplCLib_SpanBasis::Derivatives<-1>(theU, p, p, aLK, aB);
      break;
  }
  // The poles of the span (homogeneous when rational), then their sums.
  constexpr Standard_Integer D = Dim + 1;
  Standard_Real              aP[(THE_MAX_DEG + 1) * D];
  for (Standard_Integer r = 0; r <= p; ++r)
  {
    // A span of a periodic function may reach past the last pole and goes on with the first ones.
    Standard_Integer anIdx = aFirst + r;
    if (anIdx >= aNb)
      anIdx %= aNb;
    Standard_Real* c = aP + r * D;
    PoleTraits<PoleT>::Get(thePoles.begin()[anIdx], c);
    // Without weights the extra coordinate is 1, so one loop below serves both kinds.
    c[Dim] = 1.0;
    if (theWeights != nullptr)
    {
      const Standard_Real w = theWeights->begin()[anIdx];
      for (Standard_Integer d = 0; d < Dim; ++d)
        c[d] *= w;
      c[Dim] = w;
    }
  }
  // Grows to theSpan^k / k! from step to step. For a span of 0.5 it is 1, then 0.5, then 0.5 * 0.5
  // / 2 = 0.125.
  Standard_Real aScale = 1.0;
  for (Standard_Integer k = 0; k <= p; ++k)
  {
    if (k > 0)
      aScale *= theSpan / k;
    Standard_Real        aSum[D] = {};
    const Standard_Real* aBk     = aB + k * (p + 1);
    for (Standard_Integer r = 0; r <= p; ++r)
      for (Standard_Integer d = 0; d < D; ++d)
        aSum[d] += aBk[r] * aP[r * D + d];
    for (Standard_Integer d = 0; d < D; ++d)
      aSum[d] *= aScale;
    PoleTraits<PoleT>::Set(theCache.begin()[k], aSum);
    // A polynomial function asked to fill weights gets those of the constant 1: the first
    // coefficient 1, the others 0.
    if (theCacheWeights != nullptr)
      theCacheWeights->begin()[k] = theWeights != nullptr ? aSum[Dim] : (k == 0 ? 1.0 : 0.0);
  }
}

template <class PoleT>
void polesCoefficients(const TCollection_Array1<PoleT>& thePoles, const TColStd_Array1OfReal* theWeights,
                       TCollection_Array1<PoleT>& theCache, TColStd_Array1OfReal* theCacheWeights)
{
  // Power coefficients of a Bezier form, found by building a cache about 0 with length 1. Two
  // poles P and Q give P and Q - P.
  const Standard_Integer p = thePoles.Length() - 1;
  if (p < 0 || p > THE_MAX_DEG)
    Standard_OutOfRange::Raise("BSplCLib: Bezier degree out of range");
  // The flat knots of one Bezier span, p + 1 zeros and p + 1 ones.
  TColStd_Array1OfReal aFlat(1, 2 * p + 2);
  for (Standard_Integer k = 1; k <= p + 1; ++k)
  {
    aFlat(k)         = 0.0;
    aFlat(k + p + 1) = 1.0;
  }
  buildCache(0.0, 1.0, Standard_False, p, aFlat, thePoles, theWeights, theCache, theCacheWeights);
}

template <class PoleT>
void buildEval(const Standard_Integer p, const Standard_Integer theIndex,
               const TCollection_Array1<PoleT>& thePoles, const TColStd_Array1OfReal* theWeights,
               Standard_Real* theLP)
{
  // Gathers the p + 1 poles of a span into the caller's buffer for a later local scheme such as
  // Bohm, as homogeneous poles when there are weights. theLP must have room for p + 1 tuples of
  // aStride reals.
  constexpr Standard_Integer Dim = PoleTraits<PoleT>::Dim;
  const Standard_Integer     aNb = thePoles.Length();
  if (aNb < 1 || (theWeights != nullptr && theWeights->Length() != aNb))
    Standard_DimensionError::Raise("BSplCLib::BuildEval: poles and weights do not match");
  // A rational pole takes one real more, for its weight.
  const Standard_Integer aStride = theWeights != nullptr ? Dim + 1 : Dim;
  for (Standard_Integer r = 0; r <= p; ++r)
  {
    // Wraps indices on both sides, so theIndex may be negative or run past the last pole, as it
    // does for a periodic function.
    const Standard_Integer anIdx = floorMod(theIndex + r, aNb);
    Standard_Real*         aLP   = theLP + r * aStride;
    PoleTraits<PoleT>::Get(thePoles.begin()[anIdx], aLP);
    if (theWeights != nullptr)
    {
      const Standard_Real w = theWeights->begin()[anIdx];
      for (Standard_Integer d = 0; d < Dim; ++d)
        aLP[d] *= w;
      aLP[Dim] = w;
    }
  }
}

// Last index j of [theLo, theHi] such that t[j] <= theU, skipping empty spans.
Standard_Integer locateInTable(const Standard_Real* t, const Standard_Integer theLo, const Standard_Integer theHi,
                               const Standard_Real theU, const Standard_Integer theGuess)
{
  // Tests the caller's guess before the search, which pays when parameters come close together. An
  // empty span fails the test by itself, as no value lies between equal knots. The entry t[theHi +
  // 1] must exist.
  if (theGuess >= theLo && theGuess <= theHi && t[theGuess] <= theU && theU < t[theGuess + 1])
    return theGuess;
  return locateSpan(t, theLo, theHi, theU);
}
} // namespace

//=================================================================== knots

void BSplCLib::Hunt(const TColStd_Array1OfReal& theArray, const Standard_Real theX, Standard_Integer& theIndex)
{
  // Finds the index i with a(i) <= theX < a(i + 1) in an ascending array. Below the first value,
  // or for an empty array, the answer is one less than the lower bound.
  const Standard_Integer aLen = theArray.Length();
  const Standard_Real*   a    = theArray.begin();
  const Standard_Integer aLo  = theArray.Lower();
  if (aLen <= 0 || theX < a[0])
  {
    theIndex = aLo - 1;
    return;
  }
  // From the last value upwards the answer is the upper bound, so the steps below can rely on an
  // item on both sides of theX.
  if (theX >= a[aLen - 1])
  {
    theIndex = theArray.Upper();
    return;
  }
  // On entry theIndex is a guess; when it already fits, it is left as it is.
  const Standard_Integer aGuess = theIndex - aLo;
  if (aGuess >= 0 && aGuess < aLen - 1 && a[aGuess] <= theX && theX < a[aGuess + 1])
    return;
  // Bisection that keeps the last of equal values. In the one-based array 0, 1, 1, 2 with theX =
  // 1, i moves from 0 to 1 and then to 2, which gives the index 3.
  Standard_Integer i = 0, j = aLen - 1; // a[i] <= X < a[j]
  while (j - i > 1)
  {
    const Standard_Integer m = (i + j) / 2;
    if (a[m] <= theX)
      i = m;
    else
      j = m;
  }
  theIndex = aLo + i;
}

Standard_Integer BSplCLib::FirstUKnotIndex(const Standard_Integer theDegree, const TColStd_Array1OfInteger& theMults)
{
  // The definition range begins where degree + 1 flat knots have been counted. Degree 3 with
  // multiplicities 4, 1, 4 begins at the first knot, while a row of simple knots begins at the
  // fourth.
  Standard_Integer aSum = 0;
  for (Standard_Integer i = theMults.Lower(); i <= theMults.Upper(); ++i)
  {
    aSum += theMults(i);
    if (aSum >= theDegree + 1)
      return i;
  }
  // Too few knots for the degree: the last index is given rather than an error.
  return theMults.Upper();
}

Standard_Integer BSplCLib::LastUKnotIndex(const Standard_Integer theDegree, const TColStd_Array1OfInteger& theMults)
{
  // The same count from the other end, which finds the knot where the definition range stops; the
  // first index is the answer when the count is not reached.
  Standard_Integer aSum = 0;
  for (Standard_Integer i = theMults.Upper(); i >= theMults.Lower(); --i)
  {
    aSum += theMults(i);
    if (aSum >= theDegree + 1)
      return i;
  }
  return theMults.Lower();
}

Standard_Integer BSplCLib::FlatIndex(const Standard_Integer theDegree, const Standard_Integer theIndex,
                                     const TColStd_Array1OfInteger& theMults, const Standard_Boolean thePeriodic)
{
  // Counts the flat knots up to and including the last copy of knot theIndex, which is the
  // one-based place of that copy in the flat sequence.
  Standard_Integer aSum = 0;
  for (Standard_Integer i = theMults.Lower(); i <= theIndex; ++i)
    aSum += theMults(i);
  // The periodic layout has this many knots in front of the first one. For degree 2 and a simple
  // first knot, index 1 gives 1 + 2 = 3, the third flat knot.
  if (thePeriodic)
    aSum += theDegree + 1 - theMults(theMults.Lower());
  return aSum;
}

void BSplCLib::LocateParameter(const Standard_Integer, const TColStd_Array1OfReal& theKnots,
                               const TColStd_Array1OfInteger&, const Standard_Real theU,
                               const Standard_Boolean thePeriodic, const Standard_Integer theFromK1,
                               const Standard_Integer theToK2, Standard_Integer& theKnotIndex,
                               Standard_Real& theNewU)
{
  // This form takes distinct knots, so neither the degree nor the multiplicities are needed and
  // both are left unnamed.
  const Standard_Integer aLo = theKnots.Lower();
  const Standard_Real*   t   = theKnots.begin();
  // The parameter is handed back as it was used: for a periodic function, moved into the period
  // that the knots cover.
  theNewU                    = theU;
  if (thePeriodic)
    toPeriod(theNewU, t[0], t[theKnots.Length() - 1]);
  // The search limits are cut to the array and made zero-based, so wider limits than the knots are
  // accepted.
  const Standard_Integer aFrom = std::max(theFromK1, aLo) - aLo;
  const Standard_Integer aTo   = std::min(theToK2, theKnots.Upper()) - aLo;
  // With no span between the limits the lower one is the answer, whatever the parameter.
  if (aTo <= aFrom)
  {
    theKnotIndex = aFrom + aLo;
    return;
  }
  // The old value of theKnotIndex serves as the guess. The last admissible span begins at aTo - 1,
  // so a parameter at the end belongs to the span before it.
  theKnotIndex = aLo + locateInTable(t, aFrom, aTo - 1, theNewU, theKnotIndex - aLo);
}

void BSplCLib::LocateParameter(const Standard_Integer theDegree, const TColStd_Array1OfReal& theFlatKnots,
                               const Standard_Real theU, const Standard_Boolean thePeriodic,
                               const Standard_Integer theFromK1, const Standard_Integer theToK2,
                               Standard_Integer& theKnotIndex, Standard_Real& theNewU)
{
  const Standard_Integer aLo  = theFlatKnots.Lower();
  const Standard_Integer aLen = theFlatKnots.Length();
  const Standard_Real*   t    = theFlatKnots.begin();
  // For flat knots the period runs from the knot at index p to the one p places before the last.
  // In the sequence -2, -1, 0, 1, 2, 3, 4, 5 of degree 2 these are 0 and 3.
  theNewU                     = theU;
  // An array too short to hold such a range leaves the parameter unmoved.
  if (thePeriodic && aLen > 2 * theDegree + 1)
    toPeriod(theNewU, t[theDegree], t[aLen - 1 - theDegree]);
  const Standard_Integer aFrom = std::max(theFromK1, aLo) - aLo;
  const Standard_Integer aTo   = std::min(theToK2, theFlatKnots.Upper()) - aLo;
  if (aTo <= aFrom)
  {
    theKnotIndex = aFrom + aLo;
    return;
  }
  theKnotIndex = aLo + locateInTable(t, aFrom, aTo - 1, theNewU, theKnotIndex - aLo);
}

void BSplCLib::LocateParameter(const Standard_Integer theDegree, const TColStd_Array1OfReal& theKnots,
                               const TColStd_Array1OfInteger* theMults, const Standard_Real theU,
                               const Standard_Boolean thePeriodic, const Standard_Integer theFromK1,
                               const Standard_Integer theToK2, Standard_Integer& theKnotIndex,
                               Standard_Real& theNewU)
{
  // The absence of multiplicities is the sign that theKnots are flat, which selects the form above
  // that needs the degree to find the period.
  if (theMults == nullptr)
    LocateParameter(theDegree, theKnots, theU, thePeriodic, theFromK1, theToK2, theKnotIndex, theNewU);
  else
    LocateParameter(theDegree, theKnots, *theMults, theU, thePeriodic, theFromK1, theToK2, theKnotIndex,
                    theNewU);
}

Standard_Integer BSplCLib::MaxKnotMult(const TColStd_Array1OfInteger& theMults, const Standard_Integer theK1,
                                       const Standard_Integer theK2)
{
  // The item at theK1 counts even when theK2 is smaller, so an inverted range answers with that
  // one multiplicity.
  Standard_Integer aMax = theMults(theK1);
  if (theK2 > theK1)
  {
    theMults(theK2); // raises when out of the bounds
    // Shifted by the lower bound, so aM[i] is the same item as theMults(i) in the loop.
    const Standard_Integer* const aM = theMults.begin() - theMults.Lower();
    for (Standard_Integer i = theK1 + 1; i <= theK2; ++i)
      aMax = std::max(aMax, aM[i]);
  }
  return aMax;
}

Standard_Integer BSplCLib::MinKnotMult(const TColStd_Array1OfInteger& theMults, const Standard_Integer theK1,
                                       const Standard_Integer theK2)
{
  // The bounds are inclusive, and as in MaxKnotMult an inverted range yields the multiplicity at
  // theK1.
  Standard_Integer aMin = theMults(theK1);
  for (Standard_Integer i = theK1 + 1; i <= theK2; ++i)
    aMin = std::min(aMin, theMults(i));
  return aMin;
}

Standard_Integer BSplCLib::NbPoles(const Standard_Integer theDegree, const Standard_Boolean thePeriodic,
                                   const TColStd_Array1OfInteger& theMults)
{
  // Zero is the answer for data that do not describe a function, so callers can test it instead of
  // catching an error. makeSpl does so.
  const Standard_Integer aLo = theMults.Lower(), anUp = theMults.Upper();
  if (anUp - aLo < 1 || theDegree < 0)
    return 0;
  Standard_Integer aSum = 0;
  for (const Standard_Integer m : theMults)
  {
    // A multiplicity above degree + 1 would leave a pole without influence, so the whole set is
    // refused.
    if (m < 1 || m > theDegree + 1)
      return 0;
    aSum += m;
  }
  if (thePeriodic)
  {
    // The two end knots are the same knot of a periodic function, so they must agree, and the last
    // is not counted. Simple knots 0, 1, 2, 3 make three poles.
    if (theMults(aLo) != theMults(anUp))
      return 0;
    return aSum - theMults(anUp);
  }
  // A basis function takes degree + 2 flat knots, which leaves the total less degree + 1. Degree 3
  // with 4, 1, 4 has 9 - 4 = 5 poles.
  const Standard_Integer aNb = aSum - theDegree - 1;
  return aNb > 0 ? aNb : 0;
}

Standard_Integer BSplCLib::KnotSequenceLength(const TColStd_Array1OfInteger& theMults,
                                              const Standard_Integer theDegree, const Standard_Boolean thePeriodic)
{
  // Gives the size that KnotSequence needs for its result.
  Standard_Integer aSum = 0;
  for (const Standard_Integer m : theMults)
    aSum += m;
  if (!thePeriodic)
    return aSum;
  // The poles of one period plus 2 * degree + 1 knots, the length that flatKnots produces. Four
  // simple knots of degree 2 need 4 - 1 + 4 + 1 = 8.
  return aSum - theMults(theMults.Upper()) + 2 * theDegree + 1;
}

void BSplCLib::KnotSequence(const TColStd_Array1OfReal& theKnots, const TColStd_Array1OfInteger& theMults,
                            TColStd_Array1OfReal& theFlatKnots)
{
  if (theKnots.Length() != theMults.Length())
    Standard_DimensionError::Raise("BSplCLib::KnotSequence: knots and multiplicities differ in number");
  // The two arrays may have different bounds, so they are walked by pointers from their first
  // items.
  const Standard_Real* const    aK  = theKnots.begin();
  const Standard_Integer* const aM  = theMults.begin();
  const Standard_Integer        aNb = theKnots.Length();
  Standard_Integer              aSum = 0;
  // A negative multiplicity counts as zero, in agreement with the copying loop, which writes
  // nothing for it.
  for (Standard_Integer i = 0; i < aNb; ++i)
    aSum += std::max(aM[i], 0);
  // A longer array is accepted; the places after the last knot keep what they held.
  if (theFlatKnots.Length() < aSum)
    Standard_DimensionError::Raise("BSplCLib::KnotSequence: flat knot array too short");
  // Simple knots, the most of them, are copied without the inner loop.
  Standard_Real* f = theFlatKnots.begin();
  for (Standard_Integer i = 0; i < aNb; ++i)
  {
    const Standard_Integer m = aM[i];
    if (m == 1)
      *f++ = aK[i];
    else
      for (Standard_Integer c = 0; c < m; ++c)
        *f++ = aK[i];
  }
}

void BSplCLib::KnotSequence(const TColStd_Array1OfReal& theKnots, const TColStd_Array1OfInteger& theMults,
                            const Standard_Integer theDegree, const Standard_Boolean thePeriodic,
                            TColStd_Array1OfReal& theFlatKnots)
{
  if (!thePeriodic)
  {
    KnotSequence(theKnots, theMults, theFlatKnots);
    return;
  }
  // At least two knots are needed, since the period is the distance between the first and the
  // last.
  if (theKnots.Length() != theMults.Length() || theKnots.Length() < 2)
    Standard_DimensionError::Raise("BSplCLib::KnotSequence: knots and multiplicities differ in number");
  // Only the degree, the periodic flag, the knots and the multiplicities are filled, for flatKnots
  // reads nothing else.
  Spl aSpl;
  aSpl.p = theDegree;
  aSpl.dim = 1;
  aSpl.per = Standard_True;
  aSpl.K.assign(theKnots.begin(), theKnots.end());
  aSpl.M.assign(theMults.begin(), theMults.end());
  const std::vector<Standard_Real> aFlat = flatKnots(aSpl);
  if (theFlatKnots.Length() < static_cast<Standard_Integer>(aFlat.size()))
    Standard_DimensionError::Raise("BSplCLib::KnotSequence: flat knot array too short");
  for (size_t i = 0; i < aFlat.size(); ++i)
    theFlatKnots(theFlatKnots.Lower() + static_cast<Standard_Integer>(i)) = aFlat[i];
}

Standard_Integer BSplCLib::KnotsLength(const TColStd_Array1OfReal& theFlatKnots, const Standard_Boolean thePeriodic)
{
  // Periodic flat knots contain copies of neighbouring periods, and where these start depends on
  // the degree, which is not an argument here.
  if (thePeriodic)
    Standard_DomainError::Raise("BSplCLib::KnotsLength: periodic flat knots need the degree");
  if (theFlatKnots.Length() <= 0)
    return 0;
  // Counts the places where the value changes. The comparison is exact, so knots that differ by
  // rounding count as two.
  Standard_Integer aNb = 1;
  for (Standard_Integer i = theFlatKnots.Lower() + 1; i <= theFlatKnots.Upper(); ++i)
    if (theFlatKnots(i) != theFlatKnots(i - 1))
      ++aNb;
  return aNb;
}

void BSplCLib::Knots(const TColStd_Array1OfReal& theFlatKnots, TColStd_Array1OfReal& theKnots,
                     TColStd_Array1OfInteger& theMults, const Standard_Boolean thePeriodic)
{
  // The inverse of the non-periodic KnotSequence: runs of equal flat knots become one knot with a
  // multiplicity. 0, 0, 0, 1, 1, 1 gives the knots 0, 1 with 3, 3.
  const Standard_Integer aNb = KnotsLength(theFlatKnots, thePeriodic);
  if (theKnots.Length() < aNb || theMults.Length() < aNb)
    Standard_DimensionError::Raise("BSplCLib::Knots: arrays too short");
  // Each result array has an index of its own, because their lower bounds may differ.
  Standard_Integer k = theKnots.Lower(), m = theMults.Lower();
  theKnots(k)        = theFlatKnots(theFlatKnots.Lower());
  theMults(m)        = 1;
  for (Standard_Integer i = theFlatKnots.Lower() + 1; i <= theFlatKnots.Upper(); ++i)
  {
    if (theFlatKnots(i) == theKnots(k))
      ++theMults(m);
    else
    {
      theKnots(++k) = theFlatKnots(i);
      theMults(++m) = 1;
    }
  }
}

BSplCLib_KnotDistribution BSplCLib::KnotForm(const TColStd_Array1OfReal& theKnots, const Standard_Integer theFrom,
                                             const Standard_Integer theTo)
{
  // A single interval has nothing to be compared with and counts as uniform.
  if (theTo - theFrom < 2)
    return BSplCLib_Uniform;
  const Standard_Real aMag = std::max(std::fabs(theKnots(theFrom)), std::fabs(theKnots(theTo)));
  // The allowance grows with the larger end knot, since the rounding of a difference depends on
  // the size of the knots and not on that of the gap.
  const Standard_Real aTol = 4.0 * Epsilon(aMag);
  const Standard_Real aGap = theKnots(theFrom + 1) - theKnots(theFrom);
  // All gaps are compared with the first one, so small deviations cannot add up unnoticed along
  // the sequence.
  for (Standard_Integer i = theFrom + 1; i < theTo; ++i)
    if (std::fabs((theKnots(i + 1) - theKnots(i)) - aGap) > aTol)
      return BSplCLib_NonUniform;
  return BSplCLib_Uniform;
}

BSplCLib_MultDistribution BSplCLib::MultForm(const TColStd_Array1OfInteger& theMults, const Standard_Integer theFrom,
                                             const Standard_Integer theTo)
{
  // Sorts the multiplicities into three patterns: 1, 1, 1 is constant; 4, 1, 1, 4 is
  // quasi-constant, with equal ends and equal inner knots; 4, 1, 2, 4 is neither.
  Standard_Boolean anAllEqual = Standard_True;
  for (Standard_Integer i = theFrom + 1; i <= theTo; ++i)
    if (theMults(i) != theMults(theFrom))
      anAllEqual = Standard_False;
  if (anAllEqual)
    return BSplCLib_Constant;
  // The quasi-constant pattern needs an inner knot and equal ends. Two unequal knots fall out here
  // too.
  if (theTo - theFrom < 2 || theMults(theFrom) != theMults(theTo))
    return BSplCLib_NonConstant;
  for (Standard_Integer i = theFrom + 2; i < theTo; ++i)
    if (theMults(i) != theMults(theFrom + 1))
      return BSplCLib_NonConstant;
  return BSplCLib_QuasiConstant;
}

void BSplCLib::KnotAnalysis(const Standard_Integer theDegree, const Standard_Boolean thePeriodic,
                            const TColStd_Array1OfReal& theKnots, const TColStd_Array1OfInteger& theMults,
                            Standard_Integer& theKnotForm, Standard_Integer& theMaxKnotMult)
{
  // Derives a form code from the spacing and the multiplicities. The code stays 0 unless the knots
  // are evenly spaced and one of the patterns below applies.
  const Standard_Integer aLo = theKnots.Lower(), anUp = theKnots.Upper();
  theKnotForm                = 0;
  if (KnotForm(theKnots, aLo, anUp) == BSplCLib_Uniform)
  {
    const Standard_Integer aLoM = theMults.Lower(), anUpM = theMults.Upper();
    switch (MultForm(theMults, aLoM, anUpM))
    {
      case BSplCLib_Constant:
        // Two knots of equal multiplicity give 3 at once, before the test for simple knots, which
        // gives 1. Three or more equal multiplicities above one leave 0.
        theKnotForm = (anUp - aLo == 1) ? 3 : (theMults(aLoM) == 1 ? 1 : 0);
        break;
      case BSplCLib_QuasiConstant:
        // Clamped ends are required here. Inner knots as high as the degree are tested before
        // simple ones, so for degree 1, where both hold, the answer is 3.
        if (theMults(aLoM) == theDegree + 1)
        {
          if (theMults(aLoM + 1) == theDegree)
            theKnotForm = 3;
          else if (theMults(aLoM + 1) == 1)
            theKnotForm = 2;
        }
        break;
      default:
        break;
    }
  }
  // The largest multiplicity is taken strictly inside the definition range. For a non-periodic
  // function its ends are found first, as knots before them may exist; with no inner knot the
  // result is 0.
  const Standard_Integer aFirst = thePeriodic ? theMults.Lower() : FirstUKnotIndex(theDegree, theMults);
  const Standard_Integer aLast  = thePeriodic ? theMults.Upper() : LastUKnotIndex(theDegree, theMults);
  theMaxKnotMult                = (aLast - aFirst > 1) ? MaxKnotMult(theMults, aFirst + 1, aLast - 1) : 0;
}

void BSplCLib::Reparametrize(const Standard_Real theU1, const Standard_Real theU2, TColStd_Array1OfReal& theKnots)
{
  const Standard_Integer aLo = theKnots.Lower(), anUp = theKnots.Upper();
  const Standard_Real    aK1 = theKnots(aLo), aK2 = theKnots(anUp);
  // The first and last knots must differ, as their distance divides here. Mapping 0, 1, 4 to the
  // range 0 to 2 has the ratio 0.5 and moves the inner knot to 0.5.
  const Standard_Real    aRatio = (theU2 - theU1) / (aK2 - aK1);
  for (Standard_Integer i = aLo + 1; i < anUp; ++i)
    theKnots(i) = theU1 + (theKnots(i) - aK1) * aRatio;
  // The ends are assigned and not computed, so they match the requested range exactly and
  // comparisons with it hold.
  theKnots(aLo)  = theU1;
  theKnots(anUp) = theU2;
}

void BSplCLib::Reverse(TColStd_Array1OfReal& theKnots)
{
  const Standard_Integer     aLo = theKnots.Lower(), anUp = theKnots.Upper();
  // A knot k goes to first + last - k, so the range stays while the spacing is mirrored: 0, 1, 4
  // becomes 0, 3, 4.
  const Standard_Real        aSum = theKnots(aLo) + theKnots(anUp);
  // The loop reads from the far end values that it has already overwritten in the array, so it
  // works from a copy.
  std::vector<Standard_Real> anOld(theKnots.begin(), theKnots.end());
  const Standard_Integer     aLen = theKnots.Length();
  for (Standard_Integer i = 0; i < aLen; ++i)
    theKnots(aLo + i) = aSum - anOld[aLen - 1 - i];
  // The rounding of the sum could shift the ends, so they are restored from the copy.
  theKnots(aLo)  = anOld[0];
  theKnots(anUp) = anOld[aLen - 1];
}

void BSplCLib::Reverse(TColStd_Array1OfInteger& theMults)
{
  std::reverse(theMults.begin(), theMults.end());
}

namespace
{
template <class T>
void reverseCyclic(TCollection_Array1<T>& theArray, const Standard_Integer theLast)
{
  // Mirrors poles that may belong to a closed ring, with old pole theLast coming first. Poles A B
  // C D with theLast = 4 become D C B A; with theLast = 2 they become B A D C.
  const Standard_Integer aLen = theArray.Length();
  if (aLen <= 0)
    return;
  // A copy is needed because the cyclic order does not pair the items off for swapping.
  const std::vector<T> anOld(theArray.begin(), theArray.end());
  // pole i (from 1) := old pole theLast + 1 - i, cyclically.
  for (Standard_Integer i = 1; i <= aLen; ++i)
    theArray.begin()[i - 1] = anOld[static_cast<size_t>(floorMod(theLast - i, aLen))];
}
} // namespace

void BSplCLib::Reverse(TColgp_Array1OfPnt& thePoles, const Standard_Integer theLast)
{
  reverseCyclic(thePoles, theLast);
}

void BSplCLib::Reverse(TColgp_Array1OfPnt2d& thePoles, const Standard_Integer theLast)
{
  reverseCyclic(thePoles, theLast);
}

void BSplCLib::Reverse(TColStd_Array1OfReal& thePoles, const Standard_Integer theLast)
{
  reverseCyclic(thePoles, theLast);
}

Standard_Integer BSplCLib::PoleIndex(const Standard_Integer theDegree, const Standard_Integer theIndex,
                                     const Standard_Boolean thePeriodic, const TColStd_Array1OfInteger& theMults)
{
  // Answers how many poles precede those used by the span that starts at knot theIndex.
  Standard_Integer aSum = 0;
  if (thePeriodic)
  {
    // The first knot of the period uses the poles from the first on, so counting begins with the
    // second knot.
    for (Standard_Integer i = theMults.Lower() + 1; i <= theIndex; ++i)
      aSum += theMults(i);
    return aSum;
  }
  for (Standard_Integer i = theMults.Lower(); i <= theIndex; ++i)
    aSum += theMults(i);
  // Degree 3 with multiplicities 4, 1, 4 gives 4 - 4 = 0 for the first knot and 5 - 4 = 1 for the
  // second. A knot before the definition range would give a negative count and is held at 0.
  return std::max(aSum - theDegree - 1, 0);
}

Standard_Boolean BSplCLib::IsRational(const TColStd_Array1OfReal& theWeights, const Standard_Integer theI1,
                                      const Standard_Integer theI2, const Standard_Real theEpsilon)
{
  // Weights that are all equal cancel in the quotient, so what matters is their spread and not
  // their size: three weights of 2 are not rational.
  Standard_Real aMin = theWeights(theI1), aMax = aMin;
  for (Standard_Integer i = theI1 + 1; i <= theI2; ++i)
  {
    aMin = std::min(aMin, theWeights(i));
    aMax = std::max(aMax, theWeights(i));
  }
  return aMax - aMin > theEpsilon;
}

namespace
{
// Derivative bound of the function of theNb poles (theDim reals each) and
// parameter tolerance.
void resolution(const Standard_Real* thePoles, const Standard_Integer theDim, const Standard_Integer theNb,
                const TColStd_Array1OfReal* theWeights, const TColStd_Array1OfReal& theFlat,
                const Standard_Integer p, const Standard_Real theTol, Standard_Real& theUTol)
{
  // Finds a parameter step that moves the function by no more than theTol, by dividing it by a
  // bound on the first derivative taken from the poles.
  const Standard_Integer aLen  = theFlat.Length();
  const Standard_Real*   t     = theFlat.begin();
  const Standard_Real    aWide = aLen > 0 ? t[aLen - 1] - t[0] : 0.0;
  // A periodic sequence uses more poles than there are, the further ones being the first ones
  // again.
  const Standard_Integer anExt = aLen - p - 1; // poles used, cyclically beyond theNb
  // A function of degree 0 or with a single pole gives no derivative to divide by, so the whole
  // width of the knots is the answer.
  if (theNb < 1 || p < 1 || anExt < 2)
  {
    theUTol = aWide;
    return;
  }
  const Standard_Real* w = nullptr;
  Standard_Real aWMin = 1.0, aWMax = 1.0, aDiam = 0.0;
  if (theWeights != nullptr)
  {
    if (theWeights->Length() < theNb)
      Standard_DimensionError::Raise("BSplCLib::Resolution: too few weights");
    w     = theWeights->begin();
    aWMin = aWMax = w[0];
    for (Standard_Integer i = 1; i < theNb; ++i)
    {
      aWMin = std::min(aWMin, w[i]);
      aWMax = std::max(aWMax, w[i]);
    }
    // Diagonal of the box around the poles, a bound for the distance between two points of the
    // curve when the weights are positive. It is needed for the rational bound alone.
    Standard_Real aBox = 0.0;
    for (Standard_Integer d = 0; d < theDim; ++d)
    {
      Standard_Real aMin = thePoles[d], aMax = thePoles[d];
      for (Standard_Integer i = 1; i < theNb; ++i)
      {
        aMin = std::min(aMin, thePoles[i * theDim + d]);
        aMax = std::max(aMax, thePoles[i * theDim + d]);
      }
      aBox += (aMax - aMin) * (aMax - aMin);
    }
    aDiam = std::sqrt(aBox);
  }
  Standard_Real aMaxDer = 0.0;
  for (Standard_Integer i = 0; i + 1 < anExt; ++i)
  {
    const Standard_Real dt = t[i + p + 1] - t[i + 1];
    // A knot of full multiplicity leaves no interval here, and the two poles are then not joined
    // by a derivative.
    if (!(dt > 0.0))
      continue;
    // The remainder makes the last pole of a period neighbour the first.
    const Standard_Integer i0 = i % theNb, i1 = (i + 1) % theNb;
    Standard_Real          aDiff = 0.0;
    for (Standard_Integer d = 0; d < theDim; ++d)
    {
      const Standard_Real c = thePoles[i1 * theDim + d] - thePoles[i0 * theDim + d];
      aDiff += c * c;
    }
    aDiff = std::sqrt(aDiff);
    Standard_Real aVal;
    // The derivative has the poles p * (P1 - P0) / dt, and its length cannot exceed the largest of
    // them. With weights, the second term accounts for the change of the weight pulling the point
    // across the diameter.
    if (w == nullptr)
      aVal = p * aDiff / dt;
    else
      aVal = p * (aWMax * aDiff + std::fabs(w[i1] - w[i0]) * aDiam) / (dt * aWMin);
    aMaxDer = std::max(aMaxDer, aVal);
  }
  // For degree 1, poles 10 apart over an interval of 2 give the speed 5, so a tolerance of 0.01
  // becomes 0.002. A constant function may move over the whole width.
  theUTol = aMaxDer > 0.0 ? theTol / aMaxDer : aWide;
}

template <class PoleT>
std::vector<Standard_Real> flatten(const TCollection_Array1<PoleT>& thePoles)
{
  // Lays the coordinates out as plain reals, Dim per pole in order, so that one routine without
  // templates can serve both point types.
  constexpr Standard_Integer Dim = PoleTraits<PoleT>::Dim;
  // Appended pole by pole (a vector of the whole size made at once, its
  // size unknown to the compiler, draws a false warning at -O3).
  std::vector<Standard_Real> aRes;
  aRes.reserve(static_cast<size_t>(thePoles.Length()) * Dim);
  for (Standard_Integer i = 0; i < thePoles.Length(); ++i)
  {
    Standard_Real aC[Dim];
    PoleTraits<PoleT>::Get(thePoles.begin()[i], aC);
    aRes.insert(aRes.end(), aC, aC + Dim);
  }
  return aRes;
}
} // namespace

void BSplCLib::Resolution(const Standard_Real& thePoles, const Standard_Integer theArrayDimension,
                          const Standard_Integer theNbPoles, const TColStd_Array1OfReal* theWeights,
                          const TColStd_Array1OfReal& theFlatKnots, const Standard_Integer theDegree,
                          const Standard_Real theTolerance3D, Standard_Real& theUTolerance)
{
  // thePoles is the first of theNbPoles * theArrayDimension consecutive reals of the caller.
  resolution(&thePoles, theArrayDimension, theNbPoles, theWeights, theFlatKnots, theDegree, theTolerance3D,
             theUTolerance);
}

void BSplCLib::Resolution(const TColgp_Array1OfPnt& thePoles, const TColStd_Array1OfReal* theWeights,
                          const Standard_Integer theNbPoles, const TColStd_Array1OfReal& theFlatKnots,
                          const Standard_Integer theDegree, const Standard_Real theTolerance3D,
                          Standard_Real& theUTolerance)
{
  // The pole count is limited to what the array holds, since the common routine sees only a
  // pointer.
  const std::vector<Standard_Real> aP = flatten(thePoles);
  resolution(aP.data(), 3, std::min(theNbPoles, thePoles.Length()), theWeights, theFlatKnots, theDegree,
             theTolerance3D, theUTolerance);
}

void BSplCLib::Resolution(const TColgp_Array1OfPnt2d& thePoles, const TColStd_Array1OfReal* theWeights,
                          const Standard_Integer theNbPoles, const TColStd_Array1OfReal& theFlatKnots,
                          const Standard_Integer theDegree, const Standard_Real theTolerance2D,
                          Standard_Real& theUTolerance)
{
  // The plane form differs from the one above only in the two reals per pole.
  const std::vector<Standard_Real> aP = flatten(thePoles);
  resolution(aP.data(), 2, std::min(theNbPoles, thePoles.Length()), theWeights, theFlatKnots, theDegree,
             theTolerance2D, theUTolerance);
}

void BSplCLib::MergeBSplineKnots(const Standard_Real theTolerance, const Standard_Real theStartValue,
                                 const Standard_Real theEndValue, const Standard_Integer theDegree1,
                                 const TColStd_Array1OfReal& theKnots1, const TColStd_Array1OfInteger& theMults1,
                                 const Standard_Integer theDegree2, const TColStd_Array1OfReal& theKnots2,
                                 const TColStd_Array1OfInteger& theMults2, Standard_Integer& theNbPoles,
                                 Handle(TColStd_HArray1OfReal)& theNewKnots,
                                 Handle(TColStd_HArray1OfInteger)& theNewMults)
{
  // Builds knots on which the product of two B-splines can be represented exactly: the union of
  // both knot sets, with multiplicities raised for the sum of the degrees.
  if (theKnots1.Length() != theMults1.Length() || theKnots2.Length() != theMults2.Length()
      || theKnots1.Length() < 2 || theKnots2.Length() < 2)
    Standard_DimensionError::Raise("BSplCLib::MergeBSplineKnots: knots and multiplicities do not match");
  // Both knot sets are moved to the common range on copies, so the caller's knots keep their
  // values.
  TColStd_Array1OfReal aK1(theKnots1.Lower(), theKnots1.Upper());
  TColStd_Array1OfReal aK2(theKnots2.Lower(), theKnots2.Upper());
  aK1.Assign(theKnots1);
  aK2.Assign(theKnots2);
  Reparametrize(theStartValue, theEndValue, aK1);
  Reparametrize(theStartValue, theEndValue, aK2);
  const Standard_Integer aDeg = theDegree1 + theDegree2;

  std::vector<Standard_Real>    aK;
  std::vector<Standard_Integer> aM;
  Standard_Integer              i = aK1.Lower(), j = aK2.Lower();
  while (i <= aK1.Upper() || j <= aK2.Upper())
  {
    Standard_Real    aValue;
    Standard_Integer aMult;
    // A knot found in both sets within the tolerance becomes one, with the value of the first set,
    // and both indices advance.
    if (i <= aK1.Upper() && j <= aK2.Upper() && std::fabs(aK1(i) - aK2(j)) <= theTolerance)
    {
      aValue = aK1(i);
      // A product is only as smooth as its rougher factor. A knot of multiplicity m in a factor of
      // degree d has d - m continuous derivatives, and raising m by the other degree keeps that
      // number for the summed degree. A simple knot of a cubic times a quadratic becomes
      // multiplicity 3 at degree 5, both C2.
      aMult  = std::max(theMults1(theMults1.Lower() + i - aK1.Lower()) + theDegree2,
                        theMults2(theMults2.Lower() + j - aK2.Lower()) + theDegree1);
      ++i;
      ++j;
    }
    else if (j > aK2.Upper() || (i <= aK1.Upper() && aK1(i) < aK2(j)))
    {
      aValue = aK1(i);
      aMult  = theMults1(theMults1.Lower() + i - aK1.Lower()) + theDegree2;
      ++i;
    }
    else
    {
      aValue = aK2(j);
      aMult  = theMults2(theMults2.Lower() + j - aK2.Lower()) + theDegree1;
      ++j;
    }
    // Knots of one set closer than the tolerance are drawn together too, so the result does not
    // hold nearly empty spans.
    if (!aK.empty() && std::fabs(aValue - aK.back()) <= theTolerance)
      aM.back() = std::max(aM.back(), aMult);
    else
    {
      aK.push_back(aValue);
      aM.push_back(aMult);
    }
  }
  // The ends are set exactly and given full multiplicity, which clamps the result whatever the
  // ends of the two factors were.
  aK.front() = theStartValue;
  aK.back()  = theEndValue;
  aM.front() = aDeg + 1;
  aM.back()  = aDeg + 1;
  const Standard_Integer aNb = static_cast<Standard_Integer>(aK.size());
  theNewKnots                = new TColStd_HArray1OfReal(1, aNb);
  theNewMults                = new TColStd_HArray1OfInteger(1, aNb);
  Standard_Integer aSum      = 0;
  for (Standard_Integer k = 0; k < aNb; ++k)
  {
    // More copies than degree + 1 would add poles without influence.
    aM[k] = std::min(aM[k], aDeg + 1);
    theNewKnots->SetValue(k + 1, aK[k]);
    theNewMults->SetValue(k + 1, aM[k]);
    aSum += aM[k];
  }
  // The pole count of a non-periodic function, the same rule as in NbPoles.
  theNbPoles = aSum - aDeg - 1;
}

void BSplCLib::BuildSchoenbergPoints(const Standard_Integer theDegree, const TColStd_Array1OfReal& theFlatKnots,
                                     TColStd_Array1OfReal& theParameters)
{
  // One parameter for each pole, the mean of the degree inner knots of its basis function. They
  // suit interpolation because each lies within the support of its own function.
  const Standard_Integer aNb = theFlatKnots.Length() - theDegree - 1;
  if (aNb < 1 || theParameters.Length() < aNb)
    Standard_DimensionError::Raise("BSplCLib::BuildSchoenbergPoints: wrong number of parameters");
  const Standard_Real* t = theFlatKnots.begin();
  for (Standard_Integer i = 0; i < aNb; ++i)
  {
    Standard_Real aSum = 0.0;
    // Degree 0 has no inner knots, so the middle of the span is taken.
    if (theDegree == 0)
      aSum = 0.5 * (t[i] + t[i + 1]);
    else
    {
      // For degree 2 on 0, 0, 0, 1, 1, 1 the parameters are 0, 0.5 and 1: the means of 0, 0, then
      // 0, 1, then 1, 1.
      for (Standard_Integer k = 1; k <= theDegree; ++k)
        aSum += t[i + k];
      aSum /= theDegree;
    }
    theParameters(theParameters.Lower() + i) = aSum;
  }
}

//============================================================== evaluation

#define BSPLCLIB_EVAL_FORMS(PoleArray, PntT, VecT)                                                         \
  void BSplCLib::D0(const Standard_Real U, const Standard_Integer theIndex, const Standard_Integer theDegree,   \
                    const Standard_Boolean thePeriodic, const PoleArray& thePoles,                             \
                    const TColStd_Array1OfReal* theWeights, const TColStd_Array1OfReal& theKnots,              \
                    const TColStd_Array1OfInteger* theMults, PntT& theP)                                       \
  {                                                                                                            \
    typedef PoleTraits<PoleArray::value_type> Tr;                                                              \
    Standard_Real                             r[Tr::Dim];                                                      \
    evalCurve<0>(U, theIndex, theDegree, thePeriodic, thePoles, theWeights, theKnots, theMults, 0, r);         \
    Tr::Set(theP, r);                                                                                          \
  }                                                                                                            \
  void BSplCLib::D1(const Standard_Real U, const Standard_Integer theIndex, const Standard_Integer theDegree,   \
                    const Standard_Boolean thePeriodic, const PoleArray& thePoles,                             \
                    const TColStd_Array1OfReal* theWeights, const TColStd_Array1OfReal& theKnots,              \
                    const TColStd_Array1OfInteger* theMults, PntT& theP, VecT& theV)                           \
  {                                                                                                            \
    typedef PoleTraits<PoleArray::value_type> Tr;                                                              \
    Standard_Real                             r[2 * Tr::Dim];                                                  \
    evalCurve<1>(U, theIndex, theDegree, thePeriodic, thePoles, theWeights, theKnots, theMults, 1, r);         \
    Tr::Set(theP, r);                                                                                          \
    theV = Tr::ToVec(r + Tr::Dim);                                                                             \
  }                                                                                                            \
  void BSplCLib::D2(const Standard_Real U, const Standard_Integer theIndex, const Standard_Integer theDegree,   \
                    const Standard_Boolean thePeriodic, const PoleArray& thePoles,                             \
                    const TColStd_Array1OfReal* theWeights, const TColStd_Array1OfReal& theKnots,              \
                    const TColStd_Array1OfInteger* theMults, PntT& theP, VecT& theV1, VecT& theV2)             \
  {                                                                                                            \
    typedef PoleTraits<PoleArray::value_type> Tr;                                                              \
    Standard_Real                             r[3 * Tr::Dim];                                                  \
    evalCurve<2>(U, theIndex, theDegree, thePeriodic, thePoles, theWeights, theKnots, theMults, 2, r);         \
    Tr::Set(theP, r);                                                                                          \
    theV1 = Tr::ToVec(r + Tr::Dim);                                                                            \
    theV2 = Tr::ToVec(r + 2 * Tr::Dim);                                                                        \
  }                                                                                                            \
  void BSplCLib::D3(const Standard_Real U, const Standard_Integer theIndex, const Standard_Integer theDegree,   \
                    const Standard_Boolean thePeriodic, const PoleArray& thePoles,                             \
                    const TColStd_Array1OfReal* theWeights, const TColStd_Array1OfReal& theKnots,              \
                    const TColStd_Array1OfInteger* theMults, PntT& theP, VecT& theV1, VecT& theV2,             \
                    VecT& theV3)                                                                               \
  {                                                                                                            \
    typedef PoleTraits<PoleArray::value_type> Tr;                                                              \
    Standard_Real                             r[4 * Tr::Dim];                                                  \
    evalCurve<3>(U, theIndex, theDegree, thePeriodic, thePoles, theWeights, theKnots, theMults, 3, r);         \
    Tr::Set(theP, r);                                                                                          \
    theV1 = Tr::ToVec(r + Tr::Dim);                                                                            \
    theV2 = Tr::ToVec(r + 2 * Tr::Dim);                                                                        \
    theV3 = Tr::ToVec(r + 3 * Tr::Dim);                                                                        \
  }                                                                                                            \
  void BSplCLib::DN(const Standard_Real U, const Standard_Integer theN, const Standard_Integer theIndex,        \
                    const Standard_Integer theDegree, const Standard_Boolean thePeriodic,                      \
                    const PoleArray& thePoles, const TColStd_Array1OfReal* theWeights,                         \
                    const TColStd_Array1OfReal& theKnots, const TColStd_Array1OfInteger* theMults, VecT& theVN) \
  {                                                                                                            \
    evalDN(U, theN, theIndex, theDegree, thePeriodic, thePoles, theWeights, theKnots, theMults, theVN);        \
  }                                                                                                            \
  void BSplCLib::BuildEval(const Standard_Integer theDegree, const Standard_Integer theIndex,                  \
                           const PoleArray& thePoles, const TColStd_Array1OfReal* theWeights,                  \
                           Standard_Real& theLP)                                                               \
  {                                                                                                            \
    buildEval(theDegree, theIndex, thePoles, theWeights, &theLP);                                              \
  }                                                                                                            \
  void BSplCLib::BuildCache(const Standard_Real U, const Standard_Real theSpanDomain,                          \
                            const Standard_Boolean thePeriodic, const Standard_Integer theDegree,              \
                            const TColStd_Array1OfReal& theFlatKnots, const PoleArray& thePoles,               \
                            const TColStd_Array1OfReal* theWeights, PoleArray& theCachePoles,                  \
                            TColStd_Array1OfReal* theCacheWeights)                                             \
  {                                                                                                            \
    buildCache(U, theSpanDomain, thePeriodic, theDegree, theFlatKnots, thePoles, theWeights, theCachePoles,    \
               theCacheWeights);                                                                               \
  }                                                                                                            \
  void BSplCLib::PolesCoefficients(const PoleArray& thePoles, const TColStd_Array1OfReal* theWeights,          \
                                   PoleArray& theCachePoles, TColStd_Array1OfReal* theCacheWeights)            \
  {                                                                                                            \
    polesCoefficients(thePoles, theWeights, theCachePoles, theCacheWeights);                                   \
  }                                                                                                            \
  void BSplCLib::CacheD0(const Standard_Real U, const Standard_Integer theDegree,                              \
                         const Standard_Real theCacheParameter, const Standard_Real theSpanLength,             \
                         const PoleArray& thePoles, const TColStd_Array1OfReal* theWeights, PntT& theP)        \
  {                                                                                                            \
    typedef PoleTraits<PoleArray::value_type> Tr;                                                              \
    Standard_Real                             r[Tr::Dim];                                                      \
    evalCache(U, theDegree, theCacheParameter, theSpanLength, thePoles, theWeights, 0, r);                     \
    Tr::Set(theP, r);                                                                                          \
  }                                                                                                            \
  void BSplCLib::CacheD1(const Standard_Real U, const Standard_Integer theDegree,                              \
                         const Standard_Real theCacheParameter, const Standard_Real theSpanLength,             \
                         const PoleArray& thePoles, const TColStd_Array1OfReal* theWeights, PntT& theP,        \
                         VecT& theV)                                                                           \
  {                                                                                                            \
    typedef PoleTraits<PoleArray::value_type> Tr;                                                              \
    Standard_Real                             r[2 * Tr::Dim];                                                  \
    evalCache(U, theDegree, theCacheParameter, theSpanLength, thePoles, theWeights, 1, r);                     \
    Tr::Set(theP, r);                                                                                          \
    theV = Tr::ToVec(r + Tr::Dim);                                                                             \
  }                                                                                                            \
  void BSplCLib::CacheD2(const Standard_Real U, const Standard_Integer theDegree,                              \
                         const Standard_Real theCacheParameter, const Standard_Real theSpanLength,             \
                         const PoleArray& thePoles, const TColStd_Array1OfReal* theWeights, PntT& theP,        \
                         VecT& theV1, VecT& theV2)                                                             \
  {                                                                                                            \
    typedef PoleTraits<PoleArray::value_type> Tr;                                                              \
    Standard_Real                             r[3 * Tr::Dim];                                                  \
    evalCache(U, theDegree, theCacheParameter, theSpanLength, thePoles, theWeights, 2, r);                     \
    Tr::Set(theP, r);                                                                                          \
    theV1 = Tr::ToVec(r + Tr::Dim);                                                                            \
    theV2 = Tr::ToVec(r + 2 * Tr::Dim);                                                                        \
  }                                                                                                            \
  void BSplCLib::CacheD3(const Standard_Real U, const Standard_Integer theDegree,                              \
                         const Standard_Real theCacheParameter, const Standard_Real theSpanLength,             \
                         const PoleArray& thePoles, const TColStd_Array1OfReal* theWeights, PntT& theP,        \
                         VecT& theV1, VecT& theV2, VecT& theV3)                                                \
  {                                                                                                            \
    typedef PoleTraits<PoleArray::value_type> Tr;                                                              \
    Standard_Real                             r[4 * Tr::Dim];                                                  \
    evalCache(U, theDegree, theCacheParameter, theSpanLength, thePoles, theWeights, 3, r);                     \
    Tr::Set(theP, r);                                                                                          \
    theV1 = Tr::ToVec(r + Tr::Dim);                                                                            \
    theV2 = Tr::ToVec(r + 2 * Tr::Dim);                                                                        \
    theV3 = Tr::ToVec(r + 3 * Tr::Dim);                                                                        \
  }

// Each use defines the evaluation methods for one pole type, D0 to D3, DN, BuildEval, BuildCache,
// PolesCoefficients and CacheD0 to CacheD3. Their results arrive in one array r, the value first
// and then the derivatives by order, Dim reals each, and are unpacked from there. The order is
// part of the template argument, so the size of r and the work of the kernel are fixed at compile
// time.
BSPLCLIB_EVAL_FORMS(TColgp_Array1OfPnt, gp_Pnt, gp_Vec)
BSPLCLIB_EVAL_FORMS(TColgp_Array1OfPnt2d, gp_Pnt2d, gp_Vec2d)
BSPLCLIB_EVAL_FORMS(TColStd_Array1OfReal, Standard_Real, Standard_Real)

#undef BSPLCLIB_EVAL_FORMS

#define BSPLCLIB_SPAN_FORMS(PntT, VecT)                                                                    \
  void BSplCLib::SpanD0(const Standard_Real U, const Standard_Integer theSpan, const Standard_Integer theDegree, \
                        const Standard_Real* theFlatKnots, const PntT* thePoles,                               \
                        const Standard_Integer theNbPoles, const Standard_Real* theWeights, PntT& theP)         \
  {                                                                                                            \
    typedef PoleTraits<PntT> Tr;                                                                               \
    Standard_Real            r[Tr::Dim];                                                                       \
    BSplCLib_SpanKernel::Span<0>(U, theSpan, theDegree, theFlatKnots, thePoles, theNbPoles, theWeights, r);    \
    Tr::Set(theP, r);                                                                                          \
  }                                                                                                            \
  void BSplCLib::SpanD1(const Standard_Real U, const Standard_Integer theSpan, const Standard_Integer theDegree, \
                        const Standard_Real* theFlatKnots, const PntT* thePoles,                               \
                        const Standard_Integer theNbPoles, const Standard_Real* theWeights, PntT& theP,         \
                        VecT& theV)                                                                            \
  {                                                                                                            \
    typedef PoleTraits<PntT> Tr;                                                                               \
    Standard_Real            r[2 * Tr::Dim];                                                                   \
    BSplCLib_SpanKernel::Span<1>(U, theSpan, theDegree, theFlatKnots, thePoles, theNbPoles, theWeights, r);    \
    Tr::Set(theP, r);                                                                                          \
    theV = Tr::ToVec(r + Tr::Dim);                                                                             \
  }                                                                                                            \
  void BSplCLib::SpanD2(const Standard_Real U, const Standard_Integer theSpan, const Standard_Integer theDegree, \
                        const Standard_Real* theFlatKnots, const PntT* thePoles,                               \
                        const Standard_Integer theNbPoles, const Standard_Real* theWeights, PntT& theP,         \
                        VecT& theV1, VecT& theV2)                                                              \
  {                                                                                                            \
    typedef PoleTraits<PntT> Tr;                                                                               \
    Standard_Real            r[3 * Tr::Dim];                                                                   \
    BSplCLib_SpanKernel::Span<2>(U, theSpan, theDegree, theFlatKnots, thePoles, theNbPoles, theWeights, r);    \
    Tr::Set(theP, r);                                                                                          \
    theV1 = Tr::ToVec(r + Tr::Dim);                                                                            \
    theV2 = Tr::ToVec(r + 2 * Tr::Dim);                                                                        \
  }                                                                                                            \
  void BSplCLib::SpanD3(const Standard_Real U, const Standard_Integer theSpan, const Standard_Integer theDegree, \
                        const Standard_Real* theFlatKnots, const PntT* thePoles,                               \
                        const Standard_Integer theNbPoles, const Standard_Real* theWeights, PntT& theP,         \
                        VecT& theV1, VecT& theV2, VecT& theV3)                                                 \
  {                                                                                                            \
    typedef PoleTraits<PntT> Tr;                                                                               \
    Standard_Real            r[4 * Tr::Dim];                                                                   \
    BSplCLib_SpanKernel::Span<3>(U, theSpan, theDegree, theFlatKnots, thePoles, theNbPoles, theWeights, r);    \
    Tr::Set(theP, r);                                                                                          \
    theV1 = Tr::ToVec(r + Tr::Dim);                                                                            \
    theV2 = Tr::ToVec(r + 2 * Tr::Dim);                                                                        \
    theV3 = Tr::ToVec(r + 3 * Tr::Dim);                                                                        \
  }

BSPLCLIB_SPAN_FORMS(gp_Pnt, gp_Vec)
BSPLCLIB_SPAN_FORMS(gp_Pnt2d, gp_Vec2d)

#undef BSPLCLIB_SPAN_FORMS

#define BSPLCLIB_BEZIER_FORMS(PoleArray, PntT, VecT)                                                       \
  void BSplCLib::D0(const Standard_Real U, const PoleArray& thePoles, const TColStd_Array1OfReal* theWeights, \
                    PntT& theP)                                                                              \
  {                                                                                                          \
    typedef PoleTraits<PoleArray::value_type> Tr;                                                            \
    Standard_Real                             r[Tr::Dim];                                                    \
    evalBezier<0>(U, thePoles, theWeights, r);                                                               \
    Tr::Set(theP, r);                                                                                        \
  }                                                                                                          \
  void BSplCLib::D1(const Standard_Real U, const PoleArray& thePoles, const TColStd_Array1OfReal* theWeights, \
                    PntT& theP, VecT& theV)                                                                  \
  {                                                                                                          \
    typedef PoleTraits<PoleArray::value_type> Tr;                                                            \
    Standard_Real                             r[2 * Tr::Dim];                                                \
    evalBezier<1>(U, thePoles, theWeights, r);                                                               \
    Tr::Set(theP, r);                                                                                        \
    theV = Tr::ToVec(r + Tr::Dim);                                                                           \
  }                                                                                                          \
  void BSplCLib::D2(const Standard_Real U, const PoleArray& thePoles, const TColStd_Array1OfReal* theWeights, \
                    PntT& theP, VecT& theV1, VecT& theV2)                                                    \
  {                                                                                                          \
    typedef PoleTraits<PoleArray::value_type> Tr;                                                            \
    Standard_Real                             r[3 * Tr::Dim];                                                \
    evalBezier<2>(U, thePoles, theWeights, r);                                                               \
    Tr::Set(theP, r);                                                                                        \
    theV1 = Tr::ToVec(r + Tr::Dim);                                                                          \
    theV2 = Tr::ToVec(r + 2 * Tr::Dim);                                                                      \
  }                                                                                                          \
  void BSplCLib::D3(const Standard_Real U, const PoleArray& thePoles, const TColStd_Array1OfReal* theWeights, \
                    PntT& theP, VecT& theV1, VecT& theV2, VecT& theV3)                                       \
  {                                                                                                          \
    typedef PoleTraits<PoleArray::value_type> Tr;                                                            \
    Standard_Real                             r[4 * Tr::Dim];                                                \
    evalBezier<3>(U, thePoles, theWeights, r);                                                               \
    Tr::Set(theP, r);                                                                                        \
    theV1 = Tr::ToVec(r + Tr::Dim);                                                                          \
    theV2 = Tr::ToVec(r + 2 * Tr::Dim);                                                                      \
    theV3 = Tr::ToVec(r + 3 * Tr::Dim);                                                                      \
  }

BSPLCLIB_BEZIER_FORMS(TColgp_Array1OfPnt, gp_Pnt, gp_Vec)
BSPLCLIB_BEZIER_FORMS(TColgp_Array1OfPnt2d, gp_Pnt2d, gp_Vec2d)

#undef BSPLCLIB_BEZIER_FORMS

void BSplCLib::Eval(const Standard_Real U, const Standard_Boolean thePeriodic,
                    const Standard_Integer theDerivativeRequest, Standard_Integer& theExtrapMode,
                    const Standard_Integer theDegree, const TColStd_Array1OfReal& theFlatKnots,
                    const Standard_Integer theArrayDimension, Standard_Real& thePoles, Standard_Real& theResult)
{
  // Evaluates a function of any dimension with its derivatives, written to theResult as blocks of
  // aDim reals for the orders 0 to aN. The caller must provide room for (aN + 1) * aDim reals.
  const Standard_Integer p    = theDegree;
  const Standard_Integer aDim = theArrayDimension;
  const Standard_Integer aN   = theDerivativeRequest;
  Standard_Real          u    = U;
  Standard_Real          aLK[2 * THE_MAX_DEG];
  const Standard_Integer aFirst = BSplCLib_LocalBasis::Prepare(u, 0, p, thePeriodic, theFlatKnots, nullptr, aLK);
  const Standard_Integer aLen   = theFlatKnots.Length();
  // The pole count follows from the length of the flat knots, in the layouts that KnotSequence
  // writes: 2 * p + 1 extra knots when periodic, p + 1 otherwise.
  const Standard_Integer aNb    = thePeriodic ? aLen - 2 * p - 1 : aLen - p - 1;
  if (aNb < 1)
    Standard_OutOfRange::Raise("BSplCLib::Eval: too few flat knots");
  const Standard_Real* aP   = &thePoles;
  Standard_Real*       aRes = &theResult;
  const Standard_Real* t    = theFlatKnots.begin();

  // Taylor extrapolation of order theExtrapMode[side] below the degree.
  const Standard_Integer* aMode  = &theExtrapMode;
  // anOrder equal to the degree means no extrapolation by Taylor series: the polynomial of the end
  // span is then simply continued.
  Standard_Real           anEnd  = 0.0;
  Standard_Integer        anOrder = p;
  if (!thePeriodic)
  {
    // theExtrapMode is the first of two integers, for the side before the range and the side after
    // it. A negative order is read as 0, which holds the end value.
    if (u < t[p] && aMode[0] < p)
    {
      anEnd   = t[p];
      anOrder = std::max(aMode[0], 0);
    }
    else if (u > t[aLen - p - 1] && aMode[1] < p)
    {
      anEnd   = t[aLen - p - 1];
      anOrder = std::max(aMode[1], 0);
    }
  }
  const Standard_Boolean aTaylor = anOrder < p;
  // In the Taylor case the derivatives are taken at the end of the range and not at u.
  const Standard_Real    anAt    = aTaylor ? anEnd : u;
  const Standard_Integer nb      = aTaylor ? anOrder : std::min(aN, p);
  Standard_Real          aB[THE_BASIS];
  BSplCLib_LocalBasis::Derivatives(anAt, p, nb, aLK, aB);

  // Sums basis values times poles for theCount orders. Orders above nb were not computed and stay
  // zero, which is right for derivatives beyond the degree.
  auto aDers = [&](Standard_Real* theOut, const Standard_Integer theCount) {
    for (Standard_Integer i = 0; i < theCount * aDim; ++i)
      theOut[i] = 0.0;
    for (Standard_Integer r = 0; r <= p; ++r)
    {
      // The remainder matters for a periodic function, whose last spans use the first poles again.
      const Standard_Integer anIdx = (aFirst + r) % aNb;
      const Standard_Real*   aPole = aP + static_cast<size_t>(anIdx) * aDim;
      for (Standard_Integer k = 0; k < theCount && k <= nb; ++k)
      {
        const Standard_Real b = aB[k * (p + 1) + r];
        for (Standard_Integer d = 0; d < aDim; ++d)
          theOut[k * aDim + d] += b * aPole[d];
      }
    }
  };
  if (!aTaylor)
  {
    aDers(aRes, aN + 1);
    return;
  }
  std::vector<Standard_Real> aD(static_cast<size_t>(nb + 1) * aDim);
  aDers(aD.data(), nb + 1);
  const Standard_Real h = u - anEnd;
  // Derivative dr of the Taylor polynomial at distance h. With order 1, end value 2, slope 3 and h
  // = 0.5, the results are 3.5 for the value, 3 for the first derivative and 0 for the second.
  for (Standard_Integer dr = 0; dr <= aN; ++dr)
  {
    for (Standard_Integer d = 0; d < aDim; ++d)
    {
      Standard_Real aSum = 0.0, aPow = 1.0;
      for (Standard_Integer k = dr; k <= nb; ++k)
      {
        aSum += aD[static_cast<size_t>(k) * aDim + d] * aPow;
        // Keeps aPow at h^m / m!, with m counting from 0 for the term k = dr.
        aPow *= h / (k - dr + 1);
      }
      aRes[dr * aDim + d] = aSum;
    }
  }
}

Standard_Integer BSplCLib::EvalBsplineBasis(const Standard_Integer theSide, const Standard_Integer theDerivativeOrder,
                                            const Standard_Integer theOrder, const TColStd_Array1OfReal& theFlatKnots,
                                            const Standard_Real theParameter, Standard_Integer& theFirstNonZeroIndex,
                                            math_Matrix& theBasis, const Standard_Boolean thePeriodic)
{
  const Standard_Integer p = theOrder - 1;
  // Unsuitable arguments are reported by the return value 1 and not by an exception; theBasis is
  // then unchanged.
  if (p < 0 || p > THE_MAX_DEG || theDerivativeOrder < 0 || (theSide != 1 && theSide != -1))
    return 1;
  const Standard_Integer aLen = theFlatKnots.Length();
  if (aLen < 2 * p + 2 || theBasis.RowNumber() < theDerivativeOrder + 1 || theBasis.ColNumber() < theOrder)
    return 1;
  const Standard_Real* t = theFlatKnots.begin();
  Standard_Real        u = theParameter;
  // First and last span of the definition range as zero-based flat knot indices.
  const Standard_Integer aLo = p, aHi = aLen - p - 2;
  if (thePeriodic)
    toPeriod(u, t[aLo], t[aHi + 1]);
  Standard_Integer j = locateSpan(t, aLo, aHi, u);
  // At a knot the search gives the span on its right. Side -1 asks for the left one, so the index
  // steps back and then past empty spans of a multiple knot; at the start of the range there is
  // nothing to the left.
  if (theSide == -1 && u == t[j] && j > aLo)
  {
    --j;
    while (j > aLo && t[j] == t[j + 1])
      --j;
  }
  const Standard_Integer nb = std::min(theDerivativeOrder, p);
  Standard_Real          aB[THE_BASIS];
  BSplCLib_LocalBasis::Derivatives(u, p, nb, t + j - p + 1, aB);
  const Standard_Integer aR0 = theBasis.LowerRow(), aC0 = theBasis.LowerCol();
  // The rows for orders above the degree are filled with zeros, so that the caller finds all the
  // rows it asked for.
  for (Standard_Integer k = 0; k <= theDerivativeOrder; ++k)
    for (Standard_Integer r = 0; r <= p; ++r)
      theBasis(aR0 + k, aC0 + r) = k <= nb ? aB[k * (p + 1) + r] : 0.0;
  // The functions j - p to j are those not zero on the span j; the result counts them from one.
  theFirstNonZeroIndex = j - p + 1;
  return 0;
}

void BSplCLib::BuildKnots(const Standard_Integer theDegree, const Standard_Integer theIndex,
                          const Standard_Boolean thePeriodic, const TColStd_Array1OfReal& theKnots,
                          const TColStd_Array1OfInteger* theMults, Standard_Real& theLK)
{
  // Index 0 elsewhere means that the span is to be found from the parameter. No parameter is given
  // here, so it is refused.
  if (theIndex == 0)
    Standard_OutOfRange::Raise("BSplCLib::BuildKnots: the span must be given");
  // A placeholder, since the span comes from theIndex. theLK receives the local knots, two per
  // degree.
  Standard_Real u = 0.0;
  BSplCLib_LocalBasis::Prepare(u, theIndex, theDegree, thePeriodic, theKnots, theMults, &theLK);
}

void BSplCLib::Bohm(const Standard_Real U, const Standard_Integer theDegree, const Standard_Integer theN,
                    Standard_Real& theLK, const Standard_Integer theDimension, Standard_Real& theLP)
{
  // Turns the p + 1 local poles in theLP into the value and the first derivatives at U, in the
  // same storage. The poles are thus lost, and a second parameter needs them gathered again, as by
  // BuildEval.
  const Standard_Integer p = theDegree;
  if (p < 0 || p > THE_MAX_DEG || theN < 0)
    Standard_OutOfRange::Raise("BSplCLib::Bohm: degree or order out of range");
  // Orders above the degree are not written; those places keep what they held.
  const Standard_Integer nb = std::min(theN, p);
  Standard_Real          aB[THE_BASIS];
  BSplCLib_LocalBasis::Derivatives(U, p, nb, &theLK, aB);
  // Stack room for results of up to 16 reals per pole; larger dimensions take the heap.
  constexpr Standard_Integer aSmall = (THE_MAX_DEG + 1) * 16;
  Standard_Real              aBuf[aSmall];
  std::vector<Standard_Real> aBig;
  const Standard_Integer     aCount = (nb + 1) * theDimension;
  Standard_Real*             aRes   = aBuf;
  if (aCount > aSmall)
  {
    aBig.resize(static_cast<size_t>(aCount));
    aRes = aBig.data();
  }
  Standard_Real* aLP = &theLP;
  // The results are collected apart, because the sums read all the poles until the last term and
  // would otherwise find some of them overwritten.
  for (Standard_Integer i = 0; i < aCount; ++i)
    aRes[i] = 0.0;
  for (Standard_Integer r = 0; r <= p; ++r)
    for (Standard_Integer k = 0; k <= nb; ++k)
    {
      const Standard_Real b = aB[k * (p + 1) + r];
      for (Standard_Integer d = 0; d < theDimension; ++d)
        aRes[k * theDimension + d] += b * aLP[r * theDimension + d];
    }
  for (Standard_Integer i = 0; i < aCount; ++i)
    aLP[i] = aRes[i];
}

//================================================================= editing

namespace
{
Standard_Real binomial(const Standard_Integer n, const Standard_Integer k)
{
  // Outside the triangle the coefficient is zero, so callers need no test of their own.
  if (k < 0 || k > n)
    return 0.0;
  Standard_Real aRes = 1.0;
  // Multiplies and divides in turns to keep the numbers small. For 5 over 2 it goes 1, 4, 10. The
  // final rounding removes any fraction left by a division.
  for (Standard_Integer i = 1; i <= k; ++i)
    aRes = aRes * (n - k + i) / i;
  return std::round(aRes);
}

// Largest Euclidean distance between the blocks of theBlock reals (the
// whole tuple when theBlock is 0).
Standard_Real distance(const Standard_Real* a, const Standard_Real* b, const Standard_Integer theDim,
                       const Standard_Integer theBlock)
{
  // A block size of 0, or one not smaller than the tuple, measures the tuple as a whole. A tuple
  // of 6 with blocks of 3 is measured as two space points, and the larger distance counts.
  const Standard_Integer aBlock = (theBlock > 0 && theBlock < theDim) ? theBlock : theDim;
  Standard_Real          aMax   = 0.0;
  for (Standard_Integer d0 = 0; d0 < theDim; d0 += aBlock)
  {
    Standard_Real aSum = 0.0;
    for (Standard_Integer d = d0; d < std::min(d0 + aBlock, theDim); ++d)
      aSum += (a[d] - b[d]) * (a[d] - b[d]);
    aMax = std::max(aMax, aSum);
  }
  return std::sqrt(aMax);
}

// Index of the knot equal to theU, or -1.
Standard_Integer knotIndex(const Spl& c, const Standard_Real theU)
{
  // The comparison is exact. Callers must pass a value taken from the knots or snapped to one; a
  // value off by rounding would be treated as a new knot.
  const auto anIt = std::lower_bound(c.K.begin(), c.K.end(), theU);
  if (anIt != c.K.end() && *anIt == theU)
    return static_cast<Standard_Integer>(anIt - c.K.begin());
  return -1;
}

// First and last knot index of the definition range of a non-periodic function.
void rangeIndices(const Spl& c, Standard_Integer& theF, Standard_Integer& theL)
{
  // The zero-based counterpart of FirstUKnotIndex and LastUKnotIndex. Six simple knots of degree 2
  // have the range from index 2 to index 3.
  const Standard_Integer n    = c.NbKnots();
  Standard_Integer       aSum = 0;
  for (theF = 0; theF < n - 1; ++theF)
  {
    aSum += c.M[theF];
    if (aSum >= c.p + 1)
      break;
  }
  aSum = 0;
  for (theL = n - 1; theL > 0; --theL)
  {
    aSum += c.M[theL];
    if (aSum >= c.p + 1)
      break;
  }
}

// Inserts theU once (Boehm).  theU lies in the definition range (in
// [K(0), K(n-1)) for a periodic function, whose copies in the other periods
// are inserted at the same time).
void insertOnce(Spl& c, const Standard_Real theU)
{
  const Standard_Integer           p = c.p, aDim = c.dim, N = c.NbPoles();
  const std::vector<Standard_Real> t = flatKnots(c);
  std::vector<Standard_Real>       aQ(static_cast<size_t>(N + 1) * aDim);
  const Standard_Real*             P = c.P.data();
  // Sets new pole theI to the blend theAlpha of old pole theA and the rest of old pole theB; a
  // plain copy is a blend of a pole with itself.
  auto aSet = [&](const Standard_Integer theI, const Standard_Integer theA, const Standard_Integer theB,
                  const Standard_Real theAlpha) {
    Standard_Real*       q  = &aQ[static_cast<size_t>(theI) * aDim];
    const Standard_Real* pa = P + static_cast<size_t>(theA) * aDim;
    const Standard_Real* pb = P + static_cast<size_t>(theB) * aDim;
    for (Standard_Integer d = 0; d < aDim; ++d)
      q[d] = theAlpha * pa[d] + (1.0 - theAlpha) * pb[d];
  };
  if (!c.per)
  {
    // The limits p and N - 1 keep the span inside the definition range, also for theU at its end.
    const Standard_Integer k = locateSpan(t.data(), p, N - 1, theU);
    for (Standard_Integer i = 0; i <= N; ++i)
    {
      // Poles up to k - p stay, the next p are blends of two neighbours, and those after k move up
      // by one. For degree 2 on 0, 0, 0, 1, 1, 1 and theU = 0.5, the poles A B C become A, (A + B)
      // / 2, (B + C) / 2, C.
      if (i <= k - p)
        aSet(i, i, i, 1.0);
      else if (i <= k)
        aSet(i, i, i - 1, (theU - t[i]) / (t[i + p] - t[i]));
      else
        aSet(i, i - 1, i - 1, 1.0);
    }
  }
  else
  {
    // The periodic layout has N + 2 * p + 1 flat knots, so its last span starts at index N + p -
    // 1.
    const Standard_Integer j     = locateSpan(t.data(), p, N + p - 1, theU);
    const Standard_Boolean aSeam = theU == c.K[0];
    // The p blended poles start here; the remaining ones of the period are copied.
    const Standard_Integer aBase = j - p + 1;
    for (Standard_Integer ip = 0; ip <= N; ++ip)
    {
      // Index in the sequence anchored below the inserted knot; the layout
      // moves by one when the first knot itself gains a copy.
      const Standard_Integer i = aBase + floorMod(ip + (aSeam ? 1 : 0) - aBase, N + 1);
      // Pole numbers are taken modulo N, since the blended group may cross the seam. This holds as
      // long as the group does not meet itself, which periodicOp ensures by repeating short
      // periods.
      if (i <= j)
        aSet(ip, i % N, (i - 1) % N, (theU - t[i]) / (t[i + p] - t[i]));
      else
        aSet(ip, (i - 1) % N, (i - 1) % N, 1.0);
    }
  }
  c.P.swap(aQ);
  // The seam knot stands at both ends of K, so both multiplicities rise together.
  if (c.per && theU == c.K[0])
  {
    ++c.M.front();
    ++c.M.back();
    return;
  }
  const Standard_Integer anIdx = knotIndex(c, theU);
  if (anIdx >= 0)
    ++c.M[anIdx];
  else
  {
    // Position in the knots where the new value keeps them ascending; the same offset is used in
    // M.
    const auto anIt  = std::lower_bound(c.K.begin(), c.K.end(), theU);
    const auto aPos  = anIt - c.K.begin();
    c.K.insert(anIt, theU);
    c.M.insert(c.M.begin() + aPos, 1);
  }
}

// Removes one copy of knot theK (Tiller), when the function moves by at most
// theTol; theErr receives the deviation found.  For a periodic function
// knot 0 and knot n-1 are one knot, whose last copy cannot be removed.
Standard_Boolean removeOnce(Spl& c, Standard_Integer theK, const Standard_Real theTol, Standard_Real& theErr)
{
  const Standard_Integer p = c.p, aDim = c.dim, N = c.NbPoles(), n = c.NbKnots();
  // The last knot of a period is the first one, and the first is the one handled from here on.
  if (c.per && theK == n - 1)
    theK = 0;
  const Standard_Boolean aSeam = c.per && theK == 0;
  // A seam knot must keep one copy, because without it the period would have no first and last
  // knot.
  if (c.M[theK] < 1 || (aSeam && c.M[0] <= 1))
    return Standard_False;
  const std::vector<Standard_Real> t = flatKnots(c);
  const Standard_Real              u = c.K[theK];
  // Becomes the flat index of the last copy of the knot. The periodic layout has further knots in
  // front, added after the loop.
  Standard_Integer                 r = -1;
  for (Standard_Integer i = 0; i <= theK; ++i)
    r += c.M[i];
  if (c.per)
    r += p + 1 - c.M[0];
  const Standard_Integer s = c.M[theK];
  // The poles aFirst to aLast are those that the removed copy influences; anOff is the unchanged
  // neighbour on the left.
  const Standard_Integer aFirst = r - p, aLast = r - s, anOff = aFirst - 1;
  // Both neighbours must exist as fixed starting values, which is not so at the ends of a
  // non-periodic function.
  if (c.per ? (aFirst < 0 || N < 2) : (anOff < 0 || aLast + 1 > N - 1))
    return Standard_False;
  auto aPole = [&](const Standard_Integer i) -> const Standard_Real* {
    return c.P.data() + static_cast<size_t>(c.per ? floorMod(i, N) : i) * aDim;
  };

  // Slot k stands for pole anOff + k. The first and last slots get the two unchanged neighbours,
  // and the loop below fills the others from both sides.
  std::vector<Standard_Real> aTmp(static_cast<size_t>(aLast - anOff + 2) * aDim);
  auto aT = [&](const Standard_Integer k) { return aTmp.data() + static_cast<size_t>(k) * aDim; };
  std::copy(aPole(anOff), aPole(anOff) + aDim, aT(0));
  std::copy(aPole(aLast + 1), aPole(aLast + 1) + aDim, aT(aLast + 1 - anOff));
  // Solves the insertion rule backwards, one step from the left and one from the right per round,
  // so errors grow over half the group only.
  Standard_Integer i = aFirst, j = aLast, ii = 1, jj = aLast - anOff;
  while (j - i > 0)
  {
    const Standard_Real ai = (u - t[i]) / (t[i + p + 1] - t[i]);
    const Standard_Real aj = (u - t[j]) / (t[j + p + 1] - t[j]);
    for (Standard_Integer d = 0; d < aDim; ++d)
    {
      aT(ii)[d] = (aPole(i)[d] - (1.0 - ai) * aT(ii - 1)[d]) / ai;
      aT(jj)[d] = (aPole(j)[d] - aj * aT(jj + 1)[d]) / (1.0 - aj);
    }
    ++i;
    ++ii;
    --j;
    --jj;
  }
  // An even number of poles lets the two sides pass each other, and the last results of both must
  // agree. With an odd number one pole remains in the middle, which must equal the blend of its
  // two neighbours.
  if (j - i < 0)
    theErr = distance(aT(ii - 1), aT(jj + 1), aDim, c.block);
  else
  {
    const Standard_Real        ai = (u - t[i]) / (t[i + p + 1] - t[i]);
    std::vector<Standard_Real> aMid(static_cast<size_t>(aDim));
    for (Standard_Integer d = 0; d < aDim; ++d)
      aMid[d] = ai * aT(ii + 1)[d] + (1.0 - ai) * aT(ii - 1)[d];
    theErr = distance(aPole(i), aMid.data(), aDim, c.block);
  }
  // Written as a negation so that a NaN deviation is refused. Up to here c has not been changed.
  if (!(theErr <= theTol))
    return Standard_False;

  // New poles at the new positions aFirst .. aLast - 1.
  const Standard_Integer     aCount = aLast - aFirst;
  std::vector<Standard_Real> aLoc(static_cast<size_t>(std::max(aCount, 0)) * aDim);
  for (Standard_Integer q = aFirst; q < aLast; ++q)
  {
    // The left side computed the new pole in the place of old pole q, the right side in that of
    // old pole q + 1. Where both have one, the mean is used, which divides the remaining
    // difference between them.
    const Standard_Boolean aHasL = q <= aFirst + ii - 2;
    const Standard_Boolean aHasR = q >= anOff + jj;
    Standard_Real*         aDst  = aLoc.data() + static_cast<size_t>(q - aFirst) * aDim;
    for (Standard_Integer d = 0; d < aDim; ++d)
    {
      if (aHasL && aHasR)
        aDst[d] = 0.5 * (aT(q - aFirst + 1)[d] + aT(q - anOff + 1)[d]);
      else
        aDst[d] = aHasL ? aT(q - aFirst + 1)[d] : aT(q - anOff + 1)[d];
    }
  }
  std::vector<Standard_Real> aNew(static_cast<size_t>(N - 1) * aDim);
  for (Standard_Integer qp = 0; qp < N - 1; ++qp)
  {
    Standard_Integer q = qp;
    // Maps the stored pole number to the sequence anchored at the changed group; the stored order
    // shifts by one when the seam knot itself loses a copy.
    if (c.per)
      q = aFirst + floorMod(qp - (aSeam ? 1 : 0) - aFirst, N - 1);
    const Standard_Real* aSrc;
    // Before the group the poles keep their number, after it they move down by one.
    if (q < aFirst)
      aSrc = aPole(q);
    else if (q < aLast)
      aSrc = aLoc.data() + static_cast<size_t>(q - aFirst) * aDim;
    else
      aSrc = aPole(q + 1);
    std::copy(aSrc, aSrc + aDim, aNew.data() + static_cast<size_t>(qp) * aDim);
  }
  c.P.swap(aNew);
  // Both ends of K hold the seam knot, so both lose a copy. Another knot disappears from K and M
  // with its last copy.
  if (aSeam)
  {
    --c.M.front();
    --c.M.back();
  }
  else if (--c.M[theK] == 0)
  {
    c.K.erase(c.K.begin() + theK);
    c.M.erase(c.M.begin() + theK);
  }
  return Standard_True;
}

// Factor by which the period of a periodic function is multiplied so that
// the single-knot operations never see a pole twice.
Standard_Integer periodFactor(const Spl& c)
{
  // At least p + 3 poles are wanted. Degree 3 with two poles gives the factor 3, as 2 * 2 = 4 is
  // fewer than 6.
  const Standard_Integer N = std::max(c.NbPoles(), 1);
  Standard_Integer       f = 1;
  while (f * N < c.p + 3)
    ++f;
  return f;
}

// The same periodic function seen with theF periods per period.
Spl expandPeriod(const Spl& c, const Standard_Integer theF)
{
  // The copy carries over degree, dimension, block size and the periodic flag; knots,
  // multiplicities and poles are then written anew.
  Spl                    e = c;
  const Standard_Integer n = c.NbKnots();
  const Standard_Real    T = c.Period();
  e.K.clear();
  e.M.clear();
  e.P.clear();
  for (Standard_Integer cc = 0; cc < theF; ++cc)
  {
    for (Standard_Integer i = 0; i + 1 < n; ++i)
    {
      // The copies are the first knots plus a multiple of T. insertTimes forms its values by the
      // same expression, so they compare equal exactly.
      e.K.push_back(cc == 0 ? c.K[i] : c.K[i] + cc * T);
      e.M.push_back(c.M[i]);
    }
    e.P.insert(e.P.end(), c.P.begin(), c.P.end());
  }
  e.K.push_back(c.K[0] + theF * T);
  e.M.push_back(c.M[0]);
  return e;
}

// Back to one period: the first knots and poles; theLastKnot is the stored
// last knot of the period.
void contractPeriod(Spl& e, const Standard_Integer theF, const Standard_Real theLastKnot)
{
  // Relies on the copies having been changed alike: the knots without the last, and the poles, are
  // then multiples of theF.
  const Standard_Integer n = (e.NbKnots() - 1) / theF + 1;
  const Standard_Integer N = e.NbPoles() / theF;
  e.K.resize(static_cast<size_t>(n));
  e.M.resize(static_cast<size_t>(n));
  // The last knot was formed as a sum and may be rounded, so the stored value is put back.
  e.K.back() = theLastKnot;
  e.P.resize(static_cast<size_t>(N) * e.dim);
}

// Applies theOp(e, f, T) to the function seen with enough periods; theOp must
// treat the f copies of every knot alike.
template <class Op>
void periodicOp(Spl& c, Op theOp)
{
  // Short periods are repeated before single-knot steps, then cut back. With enough poles the
  // operation runs on c directly.
  const Standard_Integer f     = periodFactor(c);
  const Standard_Real    aLast = c.K.back();
  const Standard_Real    T     = c.Period();
  if (f == 1)
  {
    theOp(c, 1, T);
    return;
  }
  Spl e = expandPeriod(c, f);
  theOp(e, f, T);
  contractPeriod(e, f, aLast);
  // Assigned at the end, so an exception within theOp leaves c as it was in the repeated case.
  c = e;
}

// Inserts theU theTimes (all its periodic copies for a periodic function).
void insertTimes(Spl& c, const Standard_Real theU, const Standard_Integer theTimes)
{
  // Callers pass differences such as p - M, which may be zero or negative when enough copies are
  // there already.
  if (theTimes <= 0)
    return;
  if (!c.per)
  {
    for (Standard_Integer r = 0; r < theTimes; ++r)
      insertOnce(c, theU);
    return;
  }
  // In each round all copies of the knot gain one, one period after another. At the end of the
  // round the periods are alike again, as contractPeriod requires.
  periodicOp(c, [&](Spl& e, const Standard_Integer f, const Standard_Real T) {
    for (Standard_Integer r = 0; r < theTimes; ++r)
      for (Standard_Integer cc = 0; cc < f; ++cc)
        insertOnce(e, cc == 0 ? theU : theU + cc * T);
  });
}

// Removes theTimes copies of knot theK; false (c unchanged) when the summed
// deviation would exceed theTol.
Standard_Boolean removeTimes(Spl& c, const Standard_Integer theK, const Standard_Integer theTimes,
                             const Standard_Real theTol)
{
  if (theTimes <= 0)
    return Standard_True;
  // Works on a copy, so a failure after several successful removals does not leave c half changed.
  Spl              aWork = c;
  Standard_Boolean anOk  = Standard_True;
  if (!c.per)
  {
    Standard_Real aSum = 0.0;
    for (Standard_Integer r = 0; r < theTimes && anOk; ++r)
    {
      Standard_Real anErr = 0.0;
      // Each removal gets what the earlier ones left of the tolerance. With 0.01 in all and a
      // first deviation of 0.004, the second may deviate by 0.006.
      anOk                = removeOnce(aWork, theK, theTol - aSum, anErr);
      aSum += anErr;
    }
  }
  else
  {
    // The last knot of the period is replaced by the first, whose copies are found at multiples of
    // the knots per period.
    const Standard_Integer aK = theK == c.NbKnots() - 1 ? 0 : theK;
    periodicOp(aWork, [&](Spl& e, const Standard_Integer f, const Standard_Real) {
      Standard_Real aSum = 0.0;
      for (Standard_Integer r = 0; r < theTimes && anOk; ++r)
      {
        // Computed anew in each round, as a knot that lost its last copy makes the period shorter.
        const Standard_Integer aPer = (e.NbKnots() - 1) / f;
        Standard_Real          aMax = 0.0;
        // From the last period to the first, so a knot that disappears does not shift the index of
        // the copies still to be treated.
        for (Standard_Integer cc = f - 1; cc >= 0 && anOk; --cc)
        {
          Standard_Real anErr = 0.0;
          anOk                = removeOnce(e, aK + cc * aPer, theTol - aSum, anErr);
          aMax                = std::max(aMax, anErr);
        }
        // All the copies show the same deviation of one real removal, so the largest is counted
        // once and not their sum.
        aSum += aMax;
      }
    });
  }
  if (anOk)
    c = aWork;
  return anOk;
}

// A periodic function made clamped over its period.
void unperiodize(Spl& c)
{
  // Raising the seam knot to p + 1 copies makes the poles independent across the seam. The pole
  // count is then the same by the periodic and the non-periodic rule, so clearing the flag needs
  // no other change.
  insertTimes(c, c.K[0], c.p + 1 - c.M[0]);
  c.per = Standard_False;
}

// A non-periodic function made clamped over its definition range.
void clampRange(Spl& c)
{
  Standard_Integer aF, aL;
  rangeIndices(c, aF, aL);
  // Too few knots for the degree leave nothing between the ends.
  if (aF >= aL)
    Standard_ConstructionError::Raise("BSplCLib: empty definition range");
  const Standard_Real aKF = c.K[aF], aKL = c.K[aL];
  // Inserting a value that is already a knot adds no entry to K, so the indices aF and aL stay
  // valid through both insertions.
  insertTimes(c, aKF, c.p + 1 - c.M[aF]);
  insertTimes(c, aKL, c.p + 1 - c.M[aL]);
  Standard_Integer a = 0, b = 0;
  // a and b count the flat knots before the two ends. They bound the poles to keep. Six simple
  // knots of degree 2 become 1, 1, 3, 3, 1, 1, so a = 2, b = 5, and three poles remain for the one
  // span.
  for (Standard_Integer i = 0; i < aF; ++i)
    a += c.M[i];
  for (Standard_Integer i = 0; i < aL; ++i)
    b += c.M[i];
  c.P = std::vector<Standard_Real>(c.P.begin() + static_cast<std::ptrdiff_t>(a) * c.dim,
                                   c.P.begin() + static_cast<std::ptrdiff_t>(b) * c.dim);
  c.K = std::vector<Standard_Real>(c.K.begin() + aF, c.K.begin() + aL + 1);
  c.M = std::vector<Standard_Integer>(c.M.begin() + aF, c.M.begin() + aL + 1);
}

// Degree elevation of one Bezier segment of degree theP by theT.
void elevateSegment(const Standard_Real* theP, const Standard_Integer theDegree, const Standard_Integer theT,
                    const Standard_Integer theDim, Standard_Real* theQ)
{
  // theQ needs room for theDegree + theT + 1 poles and must not overlap theP, which is read again
  // for later poles.
  const Standard_Integer aNew = theDegree + theT;
  for (Standard_Integer i = 0; i <= aNew; ++i)
  {
    for (Standard_Integer d = 0; d < theDim; ++d)
      theQ[i * theDim + d] = 0.0;
    const Standard_Real aDen = binomial(aNew, i);
    // The limits leave out the terms whose binomials are zero. Raising a segment with poles A, B
    // by one gives A, (A + B) / 2, B, the middle from two factors of 0.5.
    for (Standard_Integer j = std::max(0, i - theT); j <= std::min(theDegree, i); ++j)
    {
      const Standard_Real f = binomial(theDegree, j) * binomial(theT, i - j) / aDen;
      for (Standard_Integer d = 0; d < theDim; ++d)
        theQ[i * theDim + d] += f * theP[j * theDim + d];
    }
  }
}

void removeExactly(Spl& c, const Standard_Integer theK, const Standard_Integer theTimes)
{
  // Used where the copies are known to be redundant, so any deviation is rounding and the
  // tolerance is infinite. An error then means that the removal was structurally impossible.
  if (!removeTimes(c, theK, theTimes, std::numeric_limits<Standard_Real>::infinity()))
    Standard_ConstructionError::Raise("BSplCLib: knot removal failed");
}

void elevate(Spl& c, const Standard_Integer theT)
{
  if (!c.per)
  {
    // The function is first cut to its definition range, even for theT = 0, which is why
    // IncreaseDegreeCountKnots counts the knots of that range alone.
    clampRange(c);
    if (theT == 0)
      return;
    const Standard_Integer              n     = c.NbKnots();
    const std::vector<Standard_Integer> anOld = c.M;
    // Inner knots of multiplicity p split the function into Bezier segments that share their end
    // poles.
    for (Standard_Integer i = 1; i + 1 < n; ++i)
      insertTimes(c, c.K[i], c.p - c.M[i]);
    const Standard_Integer p = c.p, aNew = p + theT, aDim = c.dim;
    // Neighbouring segments share a pole, hence n - 1 times the new degree plus one. Two segments
    // raised from degree 2 to 3 have 7 poles.
    std::vector<Standard_Real> aQ(static_cast<size_t>((n - 1) * aNew + 1) * aDim);
    // A segment writes its last pole where the next one writes its first; both are the same point
    // of the curve.
    for (Standard_Integer s = 0; s + 1 < n; ++s)
      elevateSegment(c.P.data() + static_cast<size_t>(s * p) * aDim, p, theT, aDim,
                     aQ.data() + static_cast<size_t>(s * aNew) * aDim);
    c.P.swap(aQ);
    c.p = aNew;
    for (Standard_Integer i = 0; i < n; ++i)
      c.M[i] = (i == 0 || i == n - 1) ? aNew + 1 : aNew;
    // A knot keeps its continuity when its multiplicity grows as much as the degree. From degree 3
    // to 4 a simple knot stands at 4 copies here and must end at 2, so two are removed.
    for (Standard_Integer i = 1; i + 1 < n; ++i)
      removeExactly(c, i, c.M[i] - (anOld[i] + theT));
    return;
  }
  if (theT == 0)
    return;
  const Standard_Integer              n     = c.NbKnots();
  const std::vector<Standard_Integer> anOld = c.M;
  // The seam knot is split as well, but the last entry is skipped, as it follows the first.
  for (Standard_Integer i = 0; i + 1 < n; ++i)
    insertTimes(c, c.K[i], c.p - c.M[i]);
  const Standard_Integer p = c.p, aNew = p + theT, aDim = c.dim;
  // A closed ring of n - 1 segments has no extra end pole, unlike the clamped case above.
  const Standard_Integer N = (n - 1) * p, aNewN = (n - 1) * aNew;
  if (c.NbPoles() != N)
    Standard_ConstructionError::Raise("BSplCLib: periodic degree elevation failed");
  std::vector<Standard_Real> aQ(static_cast<size_t>(aNewN) * aDim);
  std::vector<Standard_Real> aSeg(static_cast<size_t>(p + 1) * aDim), anOut(static_cast<size_t>(aNew + 1) * aDim);
  for (Standard_Integer g = 0; g + 1 < n; ++g)
  {
    // The last pole of the last segment is the first pole of the ring, which the remainder finds.
    for (Standard_Integer r = 0; r <= p; ++r)
      std::copy(c.P.begin() + static_cast<std::ptrdiff_t>((g * p + r) % N) * aDim,
                c.P.begin() + static_cast<std::ptrdiff_t>((g * p + r) % N + 1) * aDim,
                aSeg.begin() + static_cast<std::ptrdiff_t>(r) * aDim);
    elevateSegment(aSeg.data(), p, theT, aDim, anOut.data());
    // The same wrap on writing puts the end of the last segment on pole 0 again.
    for (Standard_Integer r = 0; r <= aNew; ++r)
      std::copy(anOut.begin() + static_cast<std::ptrdiff_t>(r) * aDim,
                anOut.begin() + static_cast<std::ptrdiff_t>(r + 1) * aDim,
                aQ.begin() + static_cast<std::ptrdiff_t>((g * aNew + r) % aNewN) * aDim);
  }
  c.P.swap(aQ);
  c.p = aNew;
  for (Standard_Integer i = 0; i < n; ++i)
    c.M[i] = aNew;
  // Starts at 0, because the seam knot also got more copies than its continuity asks for.
  for (Standard_Integer i = 0; i + 1 < n; ++i)
    removeExactly(c, i, c.M[i] - (anOld[i] + theT));
}

// Snaps theU to a knot within a few units of rounding.
Standard_Real snapToKnot(const Spl& c, const Standard_Real theU)
{
  // A bound that misses a knot by rounding would otherwise be inserted beside it and leave a span
  // of almost no length.
  for (const Standard_Real k : c.K)
    if (std::fabs(k - theU) <= 4.0 * Epsilon(std::max(std::fabs(k), std::fabs(theU))))
      return k;
  return theU;
}

// The part between theU1 < theU2, clamped.
void trim(Spl& c, Standard_Real theU1, Standard_Real theU2)
{
  // The negation refuses NaN bounds too.
  if (!(theU1 < theU2))
    Standard_DomainError::Raise("BSplCLib::Trimming: empty range");
  if (c.per)
  {
    const Standard_Real T = c.Period();
    if (theU2 - theU1 > T + 4.0 * Epsilon(std::max(std::fabs(theU1), std::fabs(theU2))))
      Standard_DomainError::Raise("BSplCLib::Trimming: range longer than the period");
    // A range that exceeds the period by rounding is cut to it, after the test above has refused
    // longer ones.
    const Standard_Real aLength = std::min(theU2 - theU1, T);
    // Only the start is moved into the period; the end follows from the length. On the period 0 to
    // 3, the range 5.5 to 7 becomes 2.5 to 4.
    toPeriod(theU1, c.K.front(), c.K.back());
    // Two periods in a row make such a range contiguous, and without the periodic flag the rest is
    // the same as for an open function.
    c = expandPeriod(c, 2);
    unperiodize(c);
    theU2 = std::min(theU1 + aLength, c.K.back());
  }
  else
  {
    clampRange(c);
    // Bounds may stick out by rounding and are then drawn back to the ends.
    const Standard_Real aTol = 4.0 * Epsilon(std::max(std::fabs(c.K.front()), std::fabs(c.K.back())));
    if (theU1 < c.K.front() - aTol || theU2 > c.K.back() + aTol)
      Standard_DomainError::Raise("BSplCLib::Trimming: bounds outside the definition range");
    theU1 = std::max(theU1, c.K.front());
    theU2 = std::min(theU2, c.K.back());
  }
  theU1 = snapToKnot(c, theU1);
  theU2 = snapToKnot(c, theU2);
  // Snapping may have brought two close bounds onto the same knot, so the order is tested again.
  if (!(theU1 < theU2))
    Standard_DomainError::Raise("BSplCLib::Trimming: empty range");
  // Each bound gets p + 1 copies, which separates the poles inside from those outside. A bound
  // that is not yet a knot gets them all.
  for (const Standard_Real u : {theU1, theU2})
  {
    const Standard_Integer k = knotIndex(c, u);
    insertTimes(c, u, c.p + 1 - (k >= 0 ? c.M[k] : 0));
  }
  // Looked up after the insertions, as a new knot for the first bound moves the index of the
  // second.
  const Standard_Integer i1 = knotIndex(c, theU1), i2 = knotIndex(c, theU2);
  Standard_Integer       a = 0, b = 0;
  for (Standard_Integer i = 0; i < i1; ++i)
    a += c.M[i];
  for (Standard_Integer i = 0; i < i2; ++i)
    b += c.M[i];
  // The flat knots before each bound number the first pole to keep and the first one behind, as in
  // clampRange.
  c.P = std::vector<Standard_Real>(c.P.begin() + static_cast<std::ptrdiff_t>(a) * c.dim,
                                   c.P.begin() + static_cast<std::ptrdiff_t>(b) * c.dim);
  c.K = std::vector<Standard_Real>(c.K.begin() + i1, c.K.begin() + i2 + 1);
  c.M = std::vector<Standard_Integer>(c.M.begin() + i1, c.M.begin() + i2 + 1);
}

// The knot vector after inserting theAddKnots (PrepareInsertKnots' rules).
Standard_Boolean planInsertion(const Standard_Integer p, const Standard_Boolean thePeriodic,
                               const TColStd_Array1OfReal& theKnots, const TColStd_Array1OfInteger& theMults,
                               const TColStd_Array1OfReal& theAddKnots, const TColStd_Array1OfInteger* theAddMults,
                               const Standard_Real theEpsilon, const Standard_Boolean theAdd,
                               std::vector<Standard_Real>& theK, std::vector<Standard_Integer>& theM)
{
  // Impossible requests answer false here; PrepareInsertKnots passes that on, whereas the
  // inserting methods raise an error.
  if (theKnots.Length() != theMults.Length() || theKnots.Length() < 2)
    return Standard_False;
  if (theAddMults != nullptr && theAddMults->Length() != theAddKnots.Length())
    return Standard_False;
  theK.assign(theKnots.begin(), theKnots.end());
  theM.assign(theMults.begin(), theMults.end());
  // Filled only as far as rangeIndices reads it.
  Spl aRange;
  aRange.p = p;
  aRange.K = theK;
  aRange.M = theM;
  Standard_Integer aF = 0, aL = static_cast<Standard_Integer>(theK.size()) - 1;
  if (!thePeriodic)
    rangeIndices(aRange, aF, aL);
  if (aF >= aL)
    return Standard_False;
  // The limits stay those of the given knots. The indices aF and aL are moved along below when
  // knots are inserted before them.
  const Standard_Real aLo = theK[aF], aHi = theK[aL];
  for (Standard_Integer a = 0; a < theAddKnots.Length(); ++a)
  {
    Standard_Real          u = theAddKnots(theAddKnots.Lower() + a);
    const Standard_Integer m = theAddMults != nullptr ? (*theAddMults)(theAddMults->Lower() + a) : 1;
    if (m < 0)
      return Standard_False;
    if (thePeriodic)
    {
      // A value at the end of the period is the first knot, within theEpsilon as well.
      toPeriod(u, aLo, aHi);
      if (std::fabs(u - aHi) <= theEpsilon)
        u = aLo;
    }
    else if (u < aLo - theEpsilon || u > aHi + theEpsilon)
      return Standard_False;
    // The nearest knot within theEpsilon.
    const auto       anIt   = std::lower_bound(theK.begin(), theK.end(), u);
    // Since the knots ascend, the two around the insertion place are the only candidates. At equal
    // distance the upper one is taken, as it is tested last with <=.
    Standard_Integer aNear  = -1;
    Standard_Real    aBest  = theEpsilon;
    const auto       aCheck = [&](const Standard_Integer i) {
      if (i >= 0 && i < static_cast<Standard_Integer>(theK.size()) && std::fabs(theK[i] - u) <= aBest)
      {
        aBest = std::fabs(theK[i] - u);
        aNear = i;
      }
    };
    const Standard_Integer aPos = static_cast<Standard_Integer>(anIt - theK.begin());
    aCheck(aPos - 1);
    aCheck(aPos);
    // The seam is handled through its first entry, and the last one is updated with it below.
    if (thePeriodic && aNear == static_cast<Standard_Integer>(theK.size()) - 1)
      aNear = 0;
    if (aNear >= 0)
    {
      // With one copy present and m = 2, adding gives 3, while raising gives 2. Raising to fewer
      // copies than are there changes nothing.
      Standard_Integer aTarget = theAdd ? theM[aNear] + m : std::max(theM[aNear], m);
      // At the ends of the range the surplus is dropped silently, while an inner knot beyond p + 1
      // copies makes the request impossible.
      const Standard_Boolean anEnd = !thePeriodic && (aNear <= aF || aNear >= aL);
      if (anEnd)
        aTarget = std::min(aTarget, p + 1);
      else if (aTarget > p + 1)
        return Standard_False;
      theM[aNear] = aTarget;
      if (thePeriodic && aNear == 0)
        theM.back() = aTarget;
    }
    else if (m > 0)
    {
      // A new knot with m = 0 is skipped by the condition above, and one with too many copies is
      // refused.
      if (m > p + 1)
        return Standard_False;
      theK.insert(theK.begin() + aPos, u);
      theM.insert(theM.begin() + aPos, m);
      // Keeps aF and aL on the same knots as before the insertion.
      if (aPos <= aF)
        ++aF;
      if (aPos <= aL)
        ++aL;
    }
  }
  return Standard_True;
}

Standard_Integer polesOf(const Standard_Integer p, const Standard_Boolean thePeriodic,
                         const std::vector<Standard_Integer>& theM)
{
  // The rule of NbPoles without its tests, for multiplicities that planInsertion has accepted.
  Standard_Integer aSum = 0;
  for (const Standard_Integer m : theM)
    aSum += m;
  return thePeriodic ? aSum - theM.back() : aSum - p - 1;
}

Spl makeSpl(const Standard_Integer p, const Standard_Boolean thePeriodic, const Standard_Integer theDim,
            const TColStd_Array1OfReal& thePoles, const TColStd_Array1OfReal& theKnots,
            const TColStd_Array1OfInteger& theMults)
{
  // The stack buffers of the basis are sized by the largest degree, so the degree is tested before
  // anything uses it.
  if (p < 0 || p > THE_MAX_DEG)
    Standard_ConstructionError::Raise("BSplCLib: degree out of range");
  if (theKnots.Length() != theMults.Length())
    Standard_DimensionError::Raise("BSplCLib: knots and multiplicities differ in number");
  // Zero from NbPoles covers multiplicities out of range, unequal periodic ends and too few knots.
  const Standard_Integer aNb = BSplCLib::NbPoles(p, thePeriodic, theMults);
  if (aNb < 1 || theDim < 1)
    Standard_ConstructionError::Raise("BSplCLib: inconsistent multiplicities");
  // The length must fit exactly; what follows trusts that P holds NbPoles() whole tuples.
  if (thePoles.Length() != aNb * theDim)
    Standard_DimensionError::Raise("BSplCLib: poles and knots do not match");
  Spl c;
  c.p   = p;
  c.dim = theDim;
  c.per = thePeriodic;
  // The Spl owns copies, so a failed edit does not touch the caller's arrays.
  c.K.assign(theKnots.begin(), theKnots.end());
  c.M.assign(theMults.begin(), theMults.end());
  c.P.assign(thePoles.begin(), thePoles.end());
  return c;
}

template <class PoleT>
Spl makeSplPoints(const Standard_Integer p, const Standard_Boolean thePeriodic,
                  const TCollection_Array1<PoleT>& thePoles, const TColStd_Array1OfReal* theWeights,
                  const TColStd_Array1OfReal& theKnots, const TColStd_Array1OfInteger& theMults)
{
  constexpr Standard_Integer Dim  = PoleTraits<PoleT>::Dim;
  // A weight makes the tuple one real longer, and the editing steps then treat it as one more
  // coordinate.
  const Standard_Integer     aDim = theWeights != nullptr ? Dim + 1 : Dim;
  if (theWeights != nullptr && theWeights->Length() != thePoles.Length())
    Standard_DimensionError::Raise("BSplCLib: weights and poles differ in number");
  // An array needs at least one item, so an empty pole array gets one here and is refused a few
  // lines below.
  TColStd_Array1OfReal aFlat(1, std::max(thePoles.Length() * aDim, 1));
  for (Standard_Integer i = 0; i < thePoles.Length(); ++i)
  {
    Standard_Real* aDst = aFlat.begin() + static_cast<size_t>(i) * aDim;
    PoleTraits<PoleT>::Get(thePoles.begin()[i], aDst);
    if (theWeights != nullptr)
    {
      // Insertion, removal and elevation are linear in the poles, and for rational functions that
      // holds only for coordinates multiplied by the weight. writePoints divides again.
      const Standard_Real w = theWeights->begin()[i];
      for (Standard_Integer d = 0; d < Dim; ++d)
        aDst[d] *= w;
      aDst[Dim] = w;
    }
  }
  if (thePoles.Length() == 0)
    Standard_ConstructionError::Raise("BSplCLib: no pole");
  return makeSpl(p, thePeriodic, aDim, aFlat, theKnots, theMults);
}

void writeKnots(const Spl& c, TColStd_Array1OfReal& theKnots, TColStd_Array1OfInteger& theMults)
{
  // The sizes must match exactly, as the Prepare methods and counts report them; the test comes
  // before anything is written.
  if (theKnots.Length() != c.NbKnots() || theMults.Length() != c.NbKnots())
    Standard_DimensionError::Raise("BSplCLib: wrong size of the new knot arrays");
  std::copy(c.K.begin(), c.K.end(), theKnots.begin());
  std::copy(c.M.begin(), c.M.end(), theMults.begin());
}

void writePoles(const Spl& c, TColStd_Array1OfReal& thePoles)
{
  // Compares the number of reals, that is poles times dimension.
  if (thePoles.Length() != static_cast<Standard_Integer>(c.P.size()))
    Standard_DimensionError::Raise("BSplCLib: wrong size of the new pole array");
  std::copy(c.P.begin(), c.P.end(), thePoles.begin());
}

template <class PoleT>
void writePoints(const Spl& c, const Standard_Boolean theRational, TCollection_Array1<PoleT>& thePoles,
                 TColStd_Array1OfReal* theWeights)
{
  constexpr Standard_Integer Dim = PoleTraits<PoleT>::Dim;
  const Standard_Integer     aNb = c.NbPoles();
  if (thePoles.Length() != aNb || (theWeights != nullptr && theWeights->Length() != aNb))
    Standard_DimensionError::Raise("BSplCLib: wrong size of the new pole arrays");
  // The new poles alone would not describe a rational result.
  if (theRational && theWeights == nullptr)
    Standard_ConstructionError::Raise("BSplCLib: rational poles need new weights");
  for (Standard_Integer i = 0; i < aNb; ++i)
  {
    const Standard_Real* aSrc = c.P.data() + static_cast<size_t>(i) * c.dim;
    Standard_Real        aC[Dim];
    if (theRational)
    {
      // The pole (6, 2, 2) in homogeneous form is written as the point (3, 1) with the weight 2.
      const Standard_Real w = aSrc[Dim];
      for (Standard_Integer d = 0; d < Dim; ++d)
        aC[d] = aSrc[d] / w;
      theWeights->begin()[i] = w;
    }
    else
    {
      for (Standard_Integer d = 0; d < Dim; ++d)
        aC[d] = aSrc[d];
      // A caller may offer a weight array for a polynomial function, which is then filled with
      // ones.
      if (theWeights != nullptr)
        theWeights->begin()[i] = 1.0;
    }
    PoleTraits<PoleT>::Set(thePoles.begin()[i], aC);
  }
}

// Inserts the ascending values theX (a value repeated for a multiplicity)
// into the non-periodic function c, all in one sweep from the right: the
// poles right of the new knots move once to their final place, and each
// new knot blends the Degree poles before it (Boehm's rule), so the cost
// is that of the poles plus Degree per new knot.  c's knots are left to the
// caller.
void insertAll(Spl& c, const std::vector<Standard_Real>& theX)
{
  // Index of the last new knot, so that r + 1 is the number of poles gained.
  const Standard_Integer r = static_cast<Standard_Integer>(theX.size()) - 1;
  if (r < 0)
    return;
  const Standard_Integer           p = c.p, aDim = c.dim, n = c.NbPoles() - 1;
  const std::vector<Standard_Real> U = flatKnots(c);
  // The spans of the first and last new knots bound the part that changes; b is one past the
  // latter.
  const Standard_Integer           a = locateSpan(U.data(), p, n, theX.front());
  const Standard_Integer           b = locateSpan(U.data(), p, n, theX.back()) + 1;
  // New flat knots, only those the blends read.
  std::vector<Standard_Real> aNewU(U.size() + static_cast<size_t>(r + 1));
  std::vector<Standard_Real> aQ(static_cast<size_t>(n + r + 2) * aDim);
  const Standard_Real*       P   = c.P.data();
  auto                       aQi = [&](const Standard_Integer i) { return aQ.data() + static_cast<size_t>(i) * aDim; };
  // Poles up to a - p lie before every new knot's influence, and those from b - 1 on lie behind
  // it, moved by the number of new knots.
  std::copy(P, P + static_cast<size_t>(a - p + 1) * aDim, aQ.data());
  std::copy(P + static_cast<size_t>(b - 1) * aDim, P + static_cast<size_t>(n + 1) * aDim, aQi(b - 1 + r + 1));
  std::copy(U.begin(), U.begin() + a + 1, aNewU.begin());
  std::copy(U.begin() + b + p, U.end(), aNewU.begin() + b + p + r + 1);
  // i reads the old knots and k writes the new ones, both downwards. The gap between them is the
  // number of knots still to insert.
  Standard_Integer i = b + p - 1, k = b + p + r;
  for (Standard_Integer j = r; j >= 0; --j)
  {
    const Standard_Real x = theX[static_cast<size_t>(j)];
    // Old knots not below x are moved first, each with its pole, so x is placed in front of equal
    // ones.
    for (; x <= U[i] && i > a; --i, --k)
    {
      std::copy(P + static_cast<size_t>(i - p - 1) * aDim, P + static_cast<size_t>(i - p) * aDim, aQi(k - p - 1));
      aNewU[k] = U[i];
    }
    // Opens a place for the pole that the new knot adds; the blends below then fill the p poles
    // from there.
    std::copy(aQi(k - p), aQi(k - p) + aDim, aQi(k - p - 1));
    for (Standard_Integer l = 1; l <= p; ++l)
    {
      Standard_Real* q0 = aQi(k - p + l - 1);
      Standard_Real* q1 = aQi(k - p + l);
      // A zero distance means that the pole is taken over from its right neighbour, and it avoids
      // a quotient of zeros at multiple knots.
      Standard_Real  w  = aNewU[k + l] - x;
      if (w == 0.0)
        std::copy(q1, q1 + aDim, q0);
      else
      {
        // With degree 2 on 0, 0, 0, 1, 1, 1 and x = 0.5 both weights are 0.5 / 1, which gives the
        // same poles as two blends of insertOnce.
        w /= aNewU[k + l] - U[i - p + l];
        for (Standard_Integer d = 0; d < aDim; ++d)
          q0[d] = w * q0[d] + (1.0 - w) * q1[d];
      }
    }
    aNewU[k] = x;
    --k;
  }
  c.P.swap(aQ);
}

// Inserts the planned knots into c.
void applyInsertion(Spl& c, const std::vector<Standard_Real>& theK, const std::vector<Standard_Integer>& theM)
{
  if (!c.per)
  {
    // The missing copies of all planned knots in one ascending list, as insertAll expects. Old
    // knots keep their exact value in the plan, so knotIndex finds them.
    std::vector<Standard_Real> aX;
    for (size_t i = 0; i < theK.size(); ++i)
    {
      const Standard_Integer anOldIdx = knotIndex(c, theK[i]);
      for (Standard_Integer t = anOldIdx >= 0 ? c.M[anOldIdx] : 0; t < theM[i]; ++t)
        aX.push_back(theK[i]);
    }
    insertAll(c, aX);
    // insertAll reads the old knots, so the new ones are set after it.
    c.K = theK;
    c.M = theM;
    return;
  }
  // The number of copies to insert is measured against the function as it was, since c changes
  // during the loop.
  const Spl              anOld = c;
  const Standard_Integer n     = static_cast<Standard_Integer>(theK.size());
  for (Standard_Integer i = 0; i < n; ++i)
  {
    if (c.per && i == n - 1)
      break; // the last knot is the first one
    const Standard_Integer anOldIdx = knotIndex(anOld, theK[i]);
    const Standard_Integer aTimes   = theM[i] - (anOldIdx >= 0 ? anOld.M[anOldIdx] : 0);
    insertTimes(c, theK[i], aTimes);
  }
  // The planned arrays are what the caller was told to expect, so they replace the ones built up
  // by the insertions.
  c.K = theK;
  c.M = theM;
}

// Homogeneous tolerance for a rational function of poles (w.P, w).
Standard_Real homogeneousTolerance(const Spl& c, const Standard_Integer theDim, const Standard_Real theTol)
{
  // The deviation is measured on homogeneous tuples, while the caller's tolerance is meant for
  // points. Dividing by the weight enlarges an error, and more so for points far from the origin.
  Standard_Real aWMin = RealLast(), aPMax = 0.0;
  for (Standard_Integer i = 0; i < c.NbPoles(); ++i)
  {
    const Standard_Real* aP = c.P.data() + static_cast<size_t>(i) * c.dim;
    const Standard_Real  w  = aP[theDim];
    aWMin                   = std::min(aWMin, w);
    Standard_Real aNorm     = 0.0;
    for (Standard_Integer d = 0; d < theDim; ++d)
      aNorm += (aP[d] / w) * (aP[d] / w);
    aPMax = std::max(aPMax, std::sqrt(aNorm));
  }
  // With a tolerance of 0.01, a smallest weight of 0.5 and the farthest pole at distance 4, the
  // bound is 0.01 * 0.5 / 5 = 0.001.
  return theTol * aWMin / (1.0 + aPMax);
}

Standard_Boolean removeKnot(Spl& c, const Standard_Integer theIndex, const Standard_Integer theMult,
                            const Standard_Real theTol)
{
  const Standard_Integer k = theIndex;
  const Standard_Integer n = c.NbKnots();
  if (k < 0 || k >= n)
    return Standard_False;
  // theMult is the multiplicity to be left, not the number of copies to remove. When it is already
  // that low the answer is true and nothing changes.
  const Standard_Integer aTarget = std::max(theMult, 0);
  if (aTarget >= c.M[k])
    return Standard_True;
  if (!c.per)
  {
    Standard_Integer aF, aL;
    rangeIndices(c, aF, aL);
    // The ends of the definition range and the knots outside it are not removed, as the function
    // would lose its range.
    if (k <= aF || k >= aL)
      return Standard_False;
  }
  else if ((k == 0 || k == n - 1) && aTarget == 0)
    return Standard_False;
  // The copies go one by one under a common tolerance, and c stays as it was on failure.
  return removeTimes(c, k, c.M[k] - aTarget, theTol);
}
} // namespace

Standard_Boolean BSplCLib::PrepareInsertKnots(const Standard_Integer theDegree, const Standard_Boolean thePeriodic,
                                              const TColStd_Array1OfReal& theKnots,
                                              const TColStd_Array1OfInteger& theMults,
                                              const TColStd_Array1OfReal& theAddKnots,
                                              const TColStd_Array1OfInteger* theAddMults, Standard_Integer& theNbPoles,
                                              Standard_Integer& theNbKnots, const Standard_Real theEpsilon,
                                              const Standard_Boolean theAdd)
{
  // Runs the same plan as InsertKnots and reports the sizes of its result, so the caller can
  // allocate the arrays. On false the two counts are not set.
  std::vector<Standard_Real>    aK;
  std::vector<Standard_Integer> aM;
  if (!planInsertion(theDegree, thePeriodic, theKnots, theMults, theAddKnots, theAddMults, theEpsilon, theAdd, aK,
                     aM))
    return Standard_False;
  theNbKnots = static_cast<Standard_Integer>(aK.size());
  theNbPoles = polesOf(theDegree, thePeriodic, aM);
  return Standard_True;
}

void BSplCLib::InsertKnots(const Standard_Integer theDegree, const Standard_Boolean thePeriodic,
                           const Standard_Integer theDimension, const TColStd_Array1OfReal& thePoles,
                           const TColStd_Array1OfReal& theKnots, const TColStd_Array1OfInteger& theMults,
                           const TColStd_Array1OfReal& theAddKnots, const TColStd_Array1OfInteger* theAddMults,
                           TColStd_Array1OfReal& theNewPoles, TColStd_Array1OfReal& theNewKnots,
                           TColStd_Array1OfInteger& theNewMults, const Standard_Real theEpsilon,
                           const Standard_Boolean theAdd)
{
  std::vector<Standard_Real>    aK;
  std::vector<Standard_Integer> aM;
  // The plan is made before any pole is touched; here a refusal becomes an exception, as there is
  // no result to report it by.
  if (!planInsertion(theDegree, thePeriodic, theKnots, theMults, theAddKnots, theAddMults, theEpsilon, theAdd, aK,
                     aM))
    Standard_ConstructionError::Raise("BSplCLib::InsertKnots: impossible insertion");
  Spl c = makeSpl(theDegree, thePeriodic, theDimension, thePoles, theKnots, theMults);
  applyInsertion(c, aK, aM);
  // The new arrays must have the sizes given by PrepareInsertKnots for the same arguments.
  writePoles(c, theNewPoles);
  writeKnots(c, theNewKnots, theNewMults);
}

namespace
{
template <class PoleT>
void insertKnotsPoints(const Standard_Integer theDegree, const Standard_Boolean thePeriodic,
                       const TCollection_Array1<PoleT>& thePoles, const TColStd_Array1OfReal* theWeights,
                       const TColStd_Array1OfReal& theKnots, const TColStd_Array1OfInteger& theMults,
                       const TColStd_Array1OfReal& theAddKnots, const TColStd_Array1OfInteger* theAddMults,
                       TCollection_Array1<PoleT>& theNewPoles, TColStd_Array1OfReal* theNewWeights,
                       TColStd_Array1OfReal* theNewKnots, TColStd_Array1OfInteger* theNewMults,
                       const Standard_Real theEpsilon, const Standard_Boolean theAdd)
{
  std::vector<Standard_Real>    aK;
  std::vector<Standard_Integer> aM;
  // The same steps as for plain reals, with the poles made homogeneous when weights are given.
  if (!planInsertion(theDegree, thePeriodic, theKnots, theMults, theAddKnots, theAddMults, theEpsilon, theAdd, aK,
                     aM))
    Standard_ConstructionError::Raise("BSplCLib::InsertKnots: impossible insertion");
  Spl c = makeSplPoints(theDegree, thePeriodic, thePoles, theWeights, theKnots, theMults);
  applyInsertion(c, aK, aM);
  writePoints(c, theWeights != nullptr, theNewPoles, theNewWeights);
  // The knot arrays are optional, because the methods for a single knot do not return them.
  if (theNewKnots != nullptr && theNewMults != nullptr)
    writeKnots(c, *theNewKnots, *theNewMults);
}

// One knot inserted (theAdd true) or raised to a multiplicity (false), over
// one-item arrays on the caller's values: no allocation for the single knot.
template <class PointArray>
void insertOneKnot(const Standard_Real theKnot, const Standard_Integer theMult, const Standard_Integer theDegree,
                   const Standard_Boolean thePeriodic, const PointArray& thePoles,
                   const TColStd_Array1OfReal* theWeights, const TColStd_Array1OfReal& theKnots,
                   const TColStd_Array1OfInteger& theMults, PointArray& theNewPoles,
                   TColStd_Array1OfReal* theNewWeights, const Standard_Boolean theAdd)
{
  // The two arrays refer to the parameters of this call, which live until it returns.
  const TColStd_Array1OfReal    aK(theKnot, 1, 1);
  const TColStd_Array1OfInteger aM(theMult, 1, 1);
  // An epsilon of 0.0 lets only an exactly equal knot gain copies; any other value becomes a new
  // knot.
  insertKnotsPoints(theDegree, thePeriodic, thePoles, theWeights, theKnots, theMults, aK, &aM, theNewPoles,
                    theNewWeights, nullptr, nullptr, 0.0, theAdd);
}
} // namespace

void BSplCLib::InsertKnots(const Standard_Integer theDegree, const Standard_Boolean thePeriodic,
                           const TColgp_Array1OfPnt& thePoles, const TColStd_Array1OfReal* theWeights,
                           const TColStd_Array1OfReal& theKnots, const TColStd_Array1OfInteger& theMults,
                           const TColStd_Array1OfReal& theAddKnots, const TColStd_Array1OfInteger* theAddMults,
                           TColgp_Array1OfPnt& theNewPoles, TColStd_Array1OfReal* theNewWeights,
                           TColStd_Array1OfReal& theNewKnots, TColStd_Array1OfInteger& theNewMults,
                           const Standard_Real theEpsilon, const Standard_Boolean theAdd)
{
  // The new weights may be null when there are no weights, while a rational function without them
  // is refused on writing.
  insertKnotsPoints(theDegree, thePeriodic, thePoles, theWeights, theKnots, theMults, theAddKnots, theAddMults,
                    theNewPoles, theNewWeights, &theNewKnots, &theNewMults, theEpsilon, theAdd);
}

void BSplCLib::InsertKnots(const Standard_Integer theDegree, const Standard_Boolean thePeriodic,
                           const TColgp_Array1OfPnt2d& thePoles, const TColStd_Array1OfReal* theWeights,
                           const TColStd_Array1OfReal& theKnots, const TColStd_Array1OfInteger& theMults,
                           const TColStd_Array1OfReal& theAddKnots, const TColStd_Array1OfInteger* theAddMults,
                           TColgp_Array1OfPnt2d& theNewPoles, TColStd_Array1OfReal* theNewWeights,
                           TColStd_Array1OfReal& theNewKnots, TColStd_Array1OfInteger& theNewMults,
                           const Standard_Real theEpsilon, const Standard_Boolean theAdd)
{
  insertKnotsPoints(theDegree, thePeriodic, thePoles, theWeights, theKnots, theMults, theAddKnots, theAddMults,
                    theNewPoles, theNewWeights, &theNewKnots, &theNewMults, theEpsilon, theAdd);
}

void BSplCLib::InsertKnot(const Standard_Integer, const Standard_Real U, const Standard_Integer theUMult,
                          const Standard_Integer theDegree, const Standard_Boolean thePeriodic,
                          const TColgp_Array1OfPnt& thePoles, const TColStd_Array1OfReal* theWeights,
                          const TColStd_Array1OfReal& theKnots, const TColStd_Array1OfInteger& theMults,
                          TColgp_Array1OfPnt& theNewPoles, TColStd_Array1OfReal* theNewWeights)
{
  // The unnamed first argument is not used: the place of the knot is found from U. theUMult copies
  // are added to those already there.
  insertOneKnot(U, theUMult, theDegree, thePeriodic, thePoles, theWeights, theKnots, theMults, theNewPoles,
                theNewWeights, Standard_True);
}

void BSplCLib::InsertKnot(const Standard_Integer, const Standard_Real U, const Standard_Integer theUMult,
                          const Standard_Integer theDegree, const Standard_Boolean thePeriodic,
                          const TColgp_Array1OfPnt2d& thePoles, const TColStd_Array1OfReal* theWeights,
                          const TColStd_Array1OfReal& theKnots, const TColStd_Array1OfInteger& theMults,
                          TColgp_Array1OfPnt2d& theNewPoles, TColStd_Array1OfReal* theNewWeights)
{
  // As in space, an inner knot that would exceed degree + 1 copies raises an error.
  insertOneKnot(U, theUMult, theDegree, thePeriodic, thePoles, theWeights, theKnots, theMults, theNewPoles,
                theNewWeights, Standard_True);
}

void BSplCLib::RaiseMultiplicity(const Standard_Integer theKnotIndex, const Standard_Integer theMult,
                                 const Standard_Integer theDegree, const Standard_Boolean thePeriodic,
                                 const TColgp_Array1OfPnt& thePoles, const TColStd_Array1OfReal* theWeights,
                                 const TColStd_Array1OfReal& theKnots, const TColStd_Array1OfInteger& theMults,
                                 TColgp_Array1OfPnt& theNewPoles, TColStd_Array1OfReal* theNewWeights)
{
  // The value is taken from the knots themselves, so it matches exactly. theMult is the
  // multiplicity to reach, and a lower one than the present changes nothing.
  insertOneKnot(theKnots(theKnotIndex), theMult, theDegree, thePeriodic, thePoles, theWeights, theKnots, theMults, theNewPoles,
                theNewWeights, Standard_False);
}

void BSplCLib::RaiseMultiplicity(const Standard_Integer theKnotIndex, const Standard_Integer theMult,
                                 const Standard_Integer theDegree, const Standard_Boolean thePeriodic,
                                 const TColgp_Array1OfPnt2d& thePoles, const TColStd_Array1OfReal* theWeights,
                                 const TColStd_Array1OfReal& theKnots, const TColStd_Array1OfInteger& theMults,
                                 TColgp_Array1OfPnt2d& theNewPoles, TColStd_Array1OfReal* theNewWeights)
{
  // For a periodic function, naming the first or the last knot raises both, as they are the same
  // knot.
  insertOneKnot(theKnots(theKnotIndex), theMult, theDegree, thePeriodic, thePoles, theWeights, theKnots, theMults, theNewPoles,
                theNewWeights, Standard_False);
}

Standard_Boolean BSplCLib::RemoveKnot(const Standard_Integer theIndex, const Standard_Integer theMult,
                                      const Standard_Integer theDegree, const Standard_Boolean thePeriodic,
                                      const Standard_Integer theDimension, const TColStd_Array1OfReal& thePoles,
                                      const TColStd_Array1OfReal& theKnots, const TColStd_Array1OfInteger& theMults,
                                      TColStd_Array1OfReal& theNewPoles, TColStd_Array1OfReal& theNewKnots,
                                      TColStd_Array1OfInteger& theNewMults, const Standard_Real theTolerance,
                                      const Standard_Integer theBlockDimension)
{
  // theBlockDimension decides how the deviation is measured: tuples holding several points are
  // judged point by point instead of as one long vector.
  Spl c   = makeSpl(theDegree, thePeriodic, theDimension, thePoles, theKnots, theMults);
  c.block = theBlockDimension;
  // The knot index is made zero-based here. On false the new arrays are not written, so the caller
  // must go on with the old ones.
  if (!removeKnot(c, theIndex - theKnots.Lower(), theMult, theTolerance))
    return Standard_False;
  writePoles(c, theNewPoles);
  writeKnots(c, theNewKnots, theNewMults);
  return Standard_True;
}

namespace
{
template <class PoleT>
Standard_Boolean removeKnotPoints(const Standard_Integer theIndex, const Standard_Integer theMult,
                                  const Standard_Integer theDegree, const Standard_Boolean thePeriodic,
                                  const TCollection_Array1<PoleT>& thePoles, const TColStd_Array1OfReal* theWeights,
                                  const TColStd_Array1OfReal& theKnots, const TColStd_Array1OfInteger& theMults,
                                  TCollection_Array1<PoleT>& theNewPoles, TColStd_Array1OfReal* theNewWeights,
                                  TColStd_Array1OfReal& theNewKnots, TColStd_Array1OfInteger& theNewMults,
                                  const Standard_Real theTolerance)
{
  Spl c = makeSplPoints(theDegree, thePeriodic, thePoles, theWeights, theKnots, theMults);
  // The homogeneous poles need a tighter bound to keep the points within the caller's tolerance.
  const Standard_Real aTol =
    theWeights != nullptr ? homogeneousTolerance(c, PoleTraits<PoleT>::Dim, theTolerance) : theTolerance;
  if (!removeKnot(c, theIndex - theKnots.Lower(), theMult, aTol))
    return Standard_False;
  // The sizes of the new arrays depend on the copies removed, and on knots that vanish with their
  // last copy.
  writePoints(c, theWeights != nullptr, theNewPoles, theNewWeights);
  writeKnots(c, theNewKnots, theNewMults);
  return Standard_True;
}
} // namespace

Standard_Boolean BSplCLib::RemoveKnot(const Standard_Integer theIndex, const Standard_Integer theMult,
                                      const Standard_Integer theDegree, const Standard_Boolean thePeriodic,
                                      const TColgp_Array1OfPnt& thePoles, const TColStd_Array1OfReal* theWeights,
                                      const TColStd_Array1OfReal& theKnots, const TColStd_Array1OfInteger& theMults,
                                      TColgp_Array1OfPnt& theNewPoles, TColStd_Array1OfReal* theNewWeights,
                                      TColStd_Array1OfReal& theNewKnots, TColStd_Array1OfInteger& theNewMults,
                                      const Standard_Real theTolerance)
{
  // theMult counts the copies to be left: removing a simple inner knot altogether takes 0.
  return removeKnotPoints(theIndex, theMult, theDegree, thePeriodic, thePoles, theWeights, theKnots, theMults,
                          theNewPoles, theNewWeights, theNewKnots, theNewMults, theTolerance);
}

Standard_Boolean BSplCLib::RemoveKnot(const Standard_Integer theIndex, const Standard_Integer theMult,
                                      const Standard_Integer theDegree, const Standard_Boolean thePeriodic,
                                      const TColgp_Array1OfPnt2d& thePoles, const TColStd_Array1OfReal* theWeights,
                                      const TColStd_Array1OfReal& theKnots, const TColStd_Array1OfInteger& theMults,
                                      TColgp_Array1OfPnt2d& theNewPoles, TColStd_Array1OfReal* theNewWeights,
                                      TColStd_Array1OfReal& theNewKnots, TColStd_Array1OfInteger& theNewMults,
                                      const Standard_Real theTolerance)
{
  return removeKnotPoints(theIndex, theMult, theDegree, thePeriodic, thePoles, theWeights, theKnots, theMults,
                          theNewPoles, theNewWeights, theNewKnots, theNewMults, theTolerance);
}

Standard_Integer BSplCLib::IncreaseDegreeCountKnots(const Standard_Integer theDegree, const Standard_Integer,
                                                    const Standard_Boolean thePeriodic,
                                                    const TColStd_Array1OfInteger& theMults)
{
  // A periodic function keeps all its knots. Otherwise only those from the start to the end of the
  // definition range remain, as elevation cuts off the rest. Six simple knots of degree 2 leave 2.
  if (thePeriodic)
    return theMults.Length();
  return LastUKnotIndex(theDegree, theMults) - FirstUKnotIndex(theDegree, theMults) + 1;
}

namespace
{
void checkElevation(const Standard_Integer theDegree, const Standard_Integer theNewDegree)
{
  // An equal degree is allowed; a non-periodic function is then merely clamped to its range.
  if (theNewDegree < theDegree || theNewDegree > THE_MAX_DEG)
    Standard_ConstructionError::Raise("BSplCLib::IncreaseDegree: new degree out of range");
}

template <class PoleT>
void increaseDegreePoints(const Standard_Integer theDegree, const Standard_Integer theNewDegree,
                          const Standard_Boolean thePeriodic, const TCollection_Array1<PoleT>& thePoles,
                          const TColStd_Array1OfReal* theWeights, const TColStd_Array1OfReal& theKnots,
                          const TColStd_Array1OfInteger& theMults, TCollection_Array1<PoleT>& theNewPoles,
                          TColStd_Array1OfReal* theNewWeights, TColStd_Array1OfReal& theNewKnots,
                          TColStd_Array1OfInteger& theNewMults)
{
  // The degree is tested before the poles are copied, so a difference below zero cannot reach
  // elevate.
  checkElevation(theDegree, theNewDegree);
  Spl c = makeSplPoints(theDegree, thePeriodic, thePoles, theWeights, theKnots, theMults);
  elevate(c, theNewDegree - theDegree);
  writePoints(c, theWeights != nullptr, theNewPoles, theNewWeights);
  writeKnots(c, theNewKnots, theNewMults);
}

template <class PoleT>
void increaseBezierDegree(const Standard_Integer theNewDegree, const TCollection_Array1<PoleT>& thePoles,
                          const TColStd_Array1OfReal* theWeights, TCollection_Array1<PoleT>& theNewPoles,
                          TColStd_Array1OfReal* theNewWeights)
{
  // A Bezier form needs no knot arrays, as its degree follows from the poles.
  const Standard_Integer p = thePoles.Length() - 1;
  checkElevation(p, theNewDegree);
  if (theNewPoles.Length() != theNewDegree + 1)
    Standard_DimensionError::Raise("BSplCLib::IncreaseDegree: wrong size of the new pole array");
  // Knots 0 and 1 of full multiplicity, given just to pass through makeSplPoints, which makes the
  // poles homogeneous and checks them.
  TColStd_Array1OfReal    aK(1, 2);
  TColStd_Array1OfInteger aM(1, 2);
  aK(1) = 0.0;
  aK(2) = 1.0;
  aM(1) = aM(2) = p + 1;
  Spl c         = makeSplPoints(p, Standard_False, thePoles, theWeights, aK, aM);
  std::vector<Standard_Real> aQ(static_cast<size_t>(theNewDegree + 1) * c.dim);
  // A single segment is raised directly, without the splitting and knot removal of elevate.
  elevateSegment(c.P.data(), p, theNewDegree - p, c.dim, aQ.data());
  c.P.swap(aQ);
  // The knots of c are no longer consistent with the degree after this, but writePoints reads the
  // poles alone.
  c.p = theNewDegree;
  writePoints(c, theWeights != nullptr, theNewPoles, theNewWeights);
}
} // namespace

void BSplCLib::IncreaseDegree(const Standard_Integer theDegree, const Standard_Integer theNewDegree,
                              const Standard_Boolean thePeriodic, const Standard_Integer theDimension,
                              const TColStd_Array1OfReal& thePoles, const TColStd_Array1OfReal& theKnots,
                              const TColStd_Array1OfInteger& theMults, TColStd_Array1OfReal& theNewPoles,
                              TColStd_Array1OfReal& theNewKnots, TColStd_Array1OfInteger& theNewMults)
{
  checkElevation(theDegree, theNewDegree);
  Spl c = makeSpl(theDegree, thePeriodic, theDimension, thePoles, theKnots, theMults);
  // The new poles and knots must have the sizes of the raised function; IncreaseDegreeCountKnots
  // gives the number of knots.
  elevate(c, theNewDegree - theDegree);
  writePoles(c, theNewPoles);
  writeKnots(c, theNewKnots, theNewMults);
}

void BSplCLib::IncreaseDegree(const Standard_Integer theDegree, const Standard_Integer theNewDegree,
                              const Standard_Boolean thePeriodic, const TColgp_Array1OfPnt& thePoles,
                              const TColStd_Array1OfReal* theWeights, const TColStd_Array1OfReal& theKnots,
                              const TColStd_Array1OfInteger& theMults, TColgp_Array1OfPnt& theNewPoles,
                              TColStd_Array1OfReal* theNewWeights, TColStd_Array1OfReal& theNewKnots,
                              TColStd_Array1OfInteger& theNewMults)
{
  increaseDegreePoints(theDegree, theNewDegree, thePeriodic, thePoles, theWeights, theKnots, theMults, theNewPoles,
                       theNewWeights, theNewKnots, theNewMults);
}

void BSplCLib::IncreaseDegree(const Standard_Integer theDegree, const Standard_Integer theNewDegree,
                              const Standard_Boolean thePeriodic, const TColgp_Array1OfPnt2d& thePoles,
                              const TColStd_Array1OfReal* theWeights, const TColStd_Array1OfReal& theKnots,
                              const TColStd_Array1OfInteger& theMults, TColgp_Array1OfPnt2d& theNewPoles,
                              TColStd_Array1OfReal* theNewWeights, TColStd_Array1OfReal& theNewKnots,
                              TColStd_Array1OfInteger& theNewMults)
{
  increaseDegreePoints(theDegree, theNewDegree, thePeriodic, thePoles, theWeights, theKnots, theMults, theNewPoles,
                       theNewWeights, theNewKnots, theNewMults);
}

void BSplCLib::IncreaseDegree(const Standard_Integer theNewDegree, const TColgp_Array1OfPnt& thePoles,
                              const TColStd_Array1OfReal* theWeights, TColgp_Array1OfPnt& theNewPoles,
                              TColStd_Array1OfReal* theNewWeights)
{
  // The new array must have theNewDegree + 1 poles, and weights are raised together with them.
  increaseBezierDegree(theNewDegree, thePoles, theWeights, theNewPoles, theNewWeights);
}

void BSplCLib::IncreaseDegree(const Standard_Integer theNewDegree, const TColgp_Array1OfPnt2d& thePoles,
                              const TColStd_Array1OfReal* theWeights, TColgp_Array1OfPnt2d& theNewPoles,
                              TColStd_Array1OfReal* theNewWeights)
{
  increaseBezierDegree(theNewDegree, thePoles, theWeights, theNewPoles, theNewWeights);
}

void BSplCLib::IncreaseDegree(const Standard_Integer theNewDegree, const TColStd_Array1OfReal& thePoles,
                              const TColStd_Array1OfReal* theWeights, TColStd_Array1OfReal& theNewPoles,
                              TColStd_Array1OfReal* theNewWeights)
{
  increaseBezierDegree(theNewDegree, thePoles, theWeights, theNewPoles, theNewWeights);
}

void BSplCLib::PrepareUnperiodize(const Standard_Integer theDegree, const TColStd_Array1OfInteger& theMults,
                                  Standard_Integer& theNbKnots, Standard_Integer& theNbPoles)
{
  // The knots stay the same in number, only the multiplicities of the two ends grow to degree + 1.
  theNbKnots = theMults.Length();
  // Both ends of full multiplicity give 2 * (degree + 1), of which degree + 1 are subtracted for
  // the count of poles. Degree 2 with four simple knots yields 3 + 2 = 5.
  theNbPoles = theDegree + 1;
  for (Standard_Integer i = theMults.Lower() + 1; i < theMults.Upper(); ++i)
    theNbPoles += theMults(i);
}

void BSplCLib::Unperiodize(const Standard_Integer theDegree, const Standard_Integer theDimension,
                           const TColStd_Array1OfInteger& theMults, const TColStd_Array1OfReal& theKnots,
                           const TColStd_Array1OfReal& thePoles, TColStd_Array1OfInteger& theNewMults,
                           TColStd_Array1OfReal& theNewKnots, TColStd_Array1OfReal& theNewPoles)
{
  // The periodic flag is set here, so makeSpl expects the poles of one period, without the last
  // knot's share.
  Spl c = makeSpl(theDegree, Standard_True, theDimension, thePoles, theKnots, theMults);
  unperiodize(c);
  writePoles(c, theNewPoles);
  writeKnots(c, theNewKnots, theNewMults);
}

namespace
{
template <class PoleT>
void unperiodizePoints(const Standard_Integer theDegree, const TColStd_Array1OfInteger& theMults,
                       const TColStd_Array1OfReal& theKnots, const TCollection_Array1<PoleT>& thePoles,
                       const TColStd_Array1OfReal* theWeights, TColStd_Array1OfInteger& theNewMults,
                       TColStd_Array1OfReal& theNewKnots, TCollection_Array1<PoleT>& theNewPoles,
                       TColStd_Array1OfReal* theNewWeights)
{
  // Homogeneous poles let the seam knot be inserted correctly for a rational function.
  Spl c = makeSplPoints(theDegree, Standard_True, thePoles, theWeights, theKnots, theMults);
  unperiodize(c);
  writePoints(c, theWeights != nullptr, theNewPoles, theNewWeights);
  writeKnots(c, theNewKnots, theNewMults);
}
} // namespace

void BSplCLib::Unperiodize(const Standard_Integer theDegree, const TColStd_Array1OfInteger& theMults,
                           const TColStd_Array1OfReal& theKnots, const TColgp_Array1OfPnt& thePoles,
                           const TColStd_Array1OfReal* theWeights, TColStd_Array1OfInteger& theNewMults,
                           TColStd_Array1OfReal& theNewKnots, TColgp_Array1OfPnt& theNewPoles,
                           TColStd_Array1OfReal* theNewWeights)
{
  unperiodizePoints(theDegree, theMults, theKnots, thePoles, theWeights, theNewMults, theNewKnots, theNewPoles,
                    theNewWeights);
}

void BSplCLib::Unperiodize(const Standard_Integer theDegree, const TColStd_Array1OfInteger& theMults,
                           const TColStd_Array1OfReal& theKnots, const TColgp_Array1OfPnt2d& thePoles,
                           const TColStd_Array1OfReal* theWeights, TColStd_Array1OfInteger& theNewMults,
                           TColStd_Array1OfReal& theNewKnots, TColgp_Array1OfPnt2d& theNewPoles,
                           TColStd_Array1OfReal* theNewWeights)
{
  unperiodizePoints(theDegree, theMults, theKnots, thePoles, theWeights, theNewMults, theNewKnots, theNewPoles,
                    theNewWeights);
}

void BSplCLib::PrepareTrimming(const Standard_Integer theDegree, const Standard_Boolean thePeriodic,
                               const TColStd_Array1OfReal& theKnots, const TColStd_Array1OfInteger& theMults,
                               const Standard_Real theU1, const Standard_Real theU2, Standard_Integer& theNbKnots,
                               Standard_Integer& theNbPoles)
{
  // The same steps on a function of zero poles of one real.
  const Standard_Integer aNb = NbPoles(theDegree, thePeriodic, theMults);
  // An invalid set of multiplicities gives 0 poles, and the array then has one item; makeSpl
  // raises the error.
  TColStd_Array1OfReal   aPoles(1, std::max(aNb, 1));
  aPoles.Init(0.0);
  Spl c = makeSpl(theDegree, thePeriodic, 1, aPoles, theKnots, theMults);
  // Running the real trimming keeps the counts in step with Trimming, including bounds that snap
  // to knots or cross the seam.
  trim(c, theU1, theU2);
  theNbKnots = c.NbKnots();
  theNbPoles = c.NbPoles();
}

void BSplCLib::Trimming(const Standard_Integer theDegree, const Standard_Boolean thePeriodic,
                        const Standard_Integer theDimension, const TColStd_Array1OfReal& theKnots,
                        const TColStd_Array1OfInteger& theMults, const TColStd_Array1OfReal& thePoles,
                        const Standard_Real theU1, const Standard_Real theU2, TColStd_Array1OfReal& theNewKnots,
                        TColStd_Array1OfInteger& theNewMults, TColStd_Array1OfReal& theNewPoles)
{
  Spl c = makeSpl(theDegree, thePeriodic, theDimension, thePoles, theKnots, theMults);
  // Raises an error for an empty range, for one longer than the period, or for bounds outside an
  // open function.
  trim(c, theU1, theU2);
  writePoles(c, theNewPoles);
  writeKnots(c, theNewKnots, theNewMults);
}

namespace
{
template <class PoleT>
void trimPoints(const Standard_Integer theDegree, const Standard_Boolean thePeriodic,
                const TColStd_Array1OfReal& theKnots, const TColStd_Array1OfInteger& theMults,
                const TCollection_Array1<PoleT>& thePoles, const TColStd_Array1OfReal* theWeights,
                const Standard_Real theU1, const Standard_Real theU2, TColStd_Array1OfReal& theNewKnots,
                TColStd_Array1OfInteger& theNewMults, TCollection_Array1<PoleT>& theNewPoles,
                TColStd_Array1OfReal* theNewWeights)
{
  // The cut is made on homogeneous poles, so the weights of the part are also those of the trimmed
  // curve.
  Spl c = makeSplPoints(theDegree, thePeriodic, thePoles, theWeights, theKnots, theMults);
  trim(c, theU1, theU2);
  writePoints(c, theWeights != nullptr, theNewPoles, theNewWeights);
  writeKnots(c, theNewKnots, theNewMults);
}
} // namespace

void BSplCLib::Trimming(const Standard_Integer theDegree, const Standard_Boolean thePeriodic,
                        const TColStd_Array1OfReal& theKnots, const TColStd_Array1OfInteger& theMults,
                        const TColgp_Array1OfPnt& thePoles, const TColStd_Array1OfReal* theWeights,
                        const Standard_Real theU1, const Standard_Real theU2, TColStd_Array1OfReal& theNewKnots,
                        TColStd_Array1OfInteger& theNewMults, TColgp_Array1OfPnt& theNewPoles,
                        TColStd_Array1OfReal* theNewWeights)
{
  trimPoints(theDegree, thePeriodic, theKnots, theMults, thePoles, theWeights, theU1, theU2, theNewKnots,
             theNewMults, theNewPoles, theNewWeights);
}

void BSplCLib::Trimming(const Standard_Integer theDegree, const Standard_Boolean thePeriodic,
                        const TColStd_Array1OfReal& theKnots, const TColStd_Array1OfInteger& theMults,
                        const TColgp_Array1OfPnt2d& thePoles, const TColStd_Array1OfReal* theWeights,
                        const Standard_Real theU1, const Standard_Real theU2, TColStd_Array1OfReal& theNewKnots,
                        TColStd_Array1OfInteger& theNewMults, TColgp_Array1OfPnt2d& theNewPoles,
                        TColStd_Array1OfReal* theNewWeights)
{
  trimPoints(theDegree, thePeriodic, theKnots, theMults, thePoles, theWeights, theU1, theU2, theNewKnots,
             theNewMults, theNewPoles, theNewWeights);
}

//==================================================================== moves

namespace
{
// The basis of the span at U on flat knots (periodic when they are longer
// than theNb + p + 1), and optionally the first derivatives; the basis is
// turned into the rational one (and its derivative) when theW is given.
// Returns the zero-based index of the span's first pole.
Standard_Integer spanBasis(Standard_Real U, const Standard_Integer p, const TColStd_Array1OfReal& theFlat,
                           const Standard_Integer theNb, const Standard_Real* theW, const Standard_Boolean theD1,
                           Standard_Real* theR, Standard_Real* theR1, Standard_Boolean& thePeriodic)
{
  // There is no periodic argument, so it is told from the length of the knots. Three poles of
  // degree 2 need 6 flat knots when open, while the periodic layout has 8, and 8 - 3 = 5 exceeds
  // 3.
  thePeriodic = theFlat.Length() - p - 1 > theNb;
  Standard_Real          aLK[2 * THE_MAX_DEG];
  const Standard_Integer aFirst = BSplCLib_LocalBasis::Prepare(U, 0, p, thePeriodic, theFlat, nullptr, aLK);
  if (!thePeriodic && (aFirst < 0 || aFirst + p >= theNb))
    Standard_OutOfRange::Raise("BSplCLib: poles and knots do not match");
  Standard_Real aB[THE_BASIS];
  // Derivatives are asked for only if the caller wants them and the degree has any.
  BSplCLib_LocalBasis::Derivatives(U, p, theD1 && p > 0 ? 1 : 0, aLK, aB);
  for (Standard_Integer r = 0; r <= p; ++r)
  {
    theR[r] = aB[r];
    if (theD1)
      theR1[r] = p > 0 ? aB[p + 1 + r] : 0.0;
  }
  // Turns B into the rational basis R = B * w / W with W the sum of B * w, so callers can treat
  // the poles as if the function were polynomial.
  if (theW != nullptr)
  {
    Standard_Real W = 0.0, W1 = 0.0;
    for (Standard_Integer r = 0; r <= p; ++r)
    {
      const Standard_Real w = theW[(aFirst + r) % theNb];
      W += theR[r] * w;
      if (theD1)
        W1 += theR1[r] * w;
    }
    for (Standard_Integer r = 0; r <= p; ++r)
    {
      const Standard_Real w = theW[(aFirst + r) % theNb];
      const Standard_Real R = theR[r] * w / W;
      // The quotient rule: R' = (B' * w - R * W') / W, using the new R.
      if (theD1)
        theR1[r] = (theR1[r] * w - R * W1) / W;
      theR[r] = R;
    }
  }
  return aFirst;
}

void movePoint(const Standard_Real U, const Standard_Real* theDispl, const Standard_Integer theDim,
               const Standard_Integer theIndex1, const Standard_Integer theIndex2, const Standard_Integer p,
               const Standard_Boolean theRational, std::vector<Standard_Real>& thePoles,
               const TColStd_Array1OfReal* theWeights, const TColStd_Array1OfReal& theFlat,
               Standard_Integer& theFirst, Standard_Integer& theLast)
{
  // Moves the point at U by a given vector by changing some of the poles, with the smallest sum of
  // squared pole movements.
  const Standard_Integer aNb = static_cast<Standard_Integer>(thePoles.size()) / theDim;
  const Standard_Real*   aW  = theRational && theWeights != nullptr ? theWeights->begin() : nullptr;
  Standard_Real          aR[THE_MAX_DEG + 1];
  Standard_Boolean       aPer;
  const Standard_Integer aSpan = spanBasis(U, p, theFlat, aNb, aW, Standard_False, aR, nullptr, aPer);
  std::vector<Standard_Real> aCoef(static_cast<size_t>(aNb), 0.0);
  for (Standard_Integer r = 0; r <= p; ++r)
  {
    // A pole of a short periodic function may occur more than once in a span, so its coefficients
    // are summed.
    const Standard_Integer q = (aSpan + r) % aNb;
    // The limits count poles from one, and poles outside them stay where they are.
    if (q + 1 >= theIndex1 && q + 1 <= theIndex2)
      aCoef[q] += aR[r];
  }
  Standard_Real aSum = 0.0;
  // Zero in both indices reports that no admissible pole influences the point; the poles are then
  // unchanged.
  theFirst = theLast = 0;
  for (Standard_Integer q = 0; q < aNb; ++q)
    if (aCoef[q] != 0.0)
    {
      aSum += aCoef[q] * aCoef[q];
      if (theFirst == 0)
        theFirst = q + 1;
      theLast = q + 1;
    }
  if (!(aSum > 0.0))
  {
    theFirst = theLast = 0;
    return;
  }
  for (Standard_Integer q = 0; q < aNb; ++q)
    if (aCoef[q] != 0.0)
      for (Standard_Integer d = 0; d < theDim; ++d)
        thePoles[static_cast<size_t>(q) * theDim + d] += aCoef[q] / aSum * theDispl[d];
}

Standard_Integer movePointAndTangent(const Standard_Real U, const Standard_Integer theDim,
                                     const Standard_Real* theDV, const Standard_Real* theDD,
                                     const Standard_Real theTol, const Standard_Integer p,
                                     const Standard_Boolean theRational, const Standard_Integer theStart,
                                     const Standard_Integer theEnd, std::vector<Standard_Real>& thePoles,
                                     const TColStd_Array1OfReal* theWeights, const TColStd_Array1OfReal& theFlat)
{
  // Changes the point and the first derivative at U together. Returns 0 when done or when there is
  // nothing to do, 1 when no pole is free and 2 when the free ones cannot meet both conditions.
  Standard_Real aNV = 0.0, aND = 0.0;
  for (Standard_Integer d = 0; d < theDim; ++d)
  {
    aNV += theDV[d] * theDV[d];
    aND += theDD[d] * theDD[d];
  }
  // Both changes must be small for the call to end here, since a pure change of the tangent leaves
  // the point in place.
  if (std::sqrt(aNV) <= theTol && std::sqrt(aND) <= theTol)
    return 0;
  const Standard_Integer aNb = static_cast<Standard_Integer>(thePoles.size()) / theDim;
  const Standard_Real*   aW  = theRational && theWeights != nullptr ? theWeights->begin() : nullptr;
  Standard_Real          aR[THE_MAX_DEG + 1], aR1[THE_MAX_DEG + 1];
  Standard_Boolean       aPer;
  const Standard_Integer aSpan = spanBasis(U, p, theFlat, aNb, aW, Standard_True, aR, aR1, aPer);
  std::vector<Standard_Real> a(static_cast<size_t>(aNb), 0.0), b(static_cast<size_t>(aNb), 0.0);
  Standard_Boolean           aFree = Standard_False;
  for (Standard_Integer r = 0; r <= p; ++r)
  {
    const Standard_Integer q = (aSpan + r) % aNb;
    // Of an open function, theStart + 1 poles at the beginning and theEnd + 1 at the end are held,
    // which preserves derivatives up to these orders there; -1 holds none. A periodic function has
    // no ends and ignores both.
    if (!aPer && (q <= theStart || q >= aNb - 1 - theEnd))
      continue;
    a[q] += aR[r];
    b[q] += aR1[r];
    aFree = Standard_True;
  }
  if (!aFree)
    return 1;
  // Sums of products of the values a and derivatives b of the free basis functions; they form the
  // two equations for the multipliers below.
  Standard_Real g00 = 0.0, g01 = 0.0, g11 = 0.0;
  for (Standard_Integer q = 0; q < aNb; ++q)
  {
    g00 += a[q] * a[q];
    g01 += a[q] * b[q];
    g11 += b[q] * b[q];
  }
  const Standard_Real aDet = g00 * g11 - g01 * g01;
  // The test is relative to the size of the two rows, so it detects nearly parallel conditions
  // whatever the scale of the parameter. A single free pole always ends here.
  if (!(aDet > 1.e-12 * g00 * g11))
    return 2;
  for (Standard_Integer d = 0; d < theDim; ++d)
  {
    // The poles move by l0 * a + l1 * b, the smallest change that meets both conditions: summed
    // with a it gives g00 * l0 + g01 * l1 = theDV, and with b it gives theDD.
    const Standard_Real l0 = (g11 * theDV[d] - g01 * theDD[d]) / aDet;
    const Standard_Real l1 = (g00 * theDD[d] - g01 * theDV[d]) / aDet;
    for (Standard_Integer q = 0; q < aNb; ++q)
      thePoles[static_cast<size_t>(q) * theDim + d] += l0 * a[q] + l1 * b[q];
  }
  return 0;
}

template <class PoleT>
void movePointPoints(const Standard_Real U, const typename PoleTraits<PoleT>::Vec& theDispl,
                     const Standard_Integer theIndex1, const Standard_Integer theIndex2, const Standard_Integer p,
                     const Standard_Boolean theRational, const TCollection_Array1<PoleT>& thePoles,
                     const TColStd_Array1OfReal* theWeights, const TColStd_Array1OfReal& theFlat,
                     Standard_Integer& theFirst, Standard_Integer& theLast, TCollection_Array1<PoleT>& theNewPoles)
{
  // The displacement is applied to the points themselves and not to homogeneous poles; the weights
  // remain valid for the result.
  constexpr Standard_Integer Dim = PoleTraits<PoleT>::Dim;
  if (theNewPoles.Length() != thePoles.Length())
    Standard_DimensionError::Raise("BSplCLib::MovePoint: wrong size of the new pole array");
  std::vector<Standard_Real> aP = flatten(thePoles);
  Standard_Real              aD[Dim];
  PoleTraits<PoleT>::FromVec(theDispl, aD);
  movePoint(U, aD, Dim, theIndex1, theIndex2, p, theRational, aP, theWeights, theFlat, theFirst, theLast);
  // All the poles are written, including those that did not move, so the result is complete.
  for (Standard_Integer i = 0; i < thePoles.Length(); ++i)
    PoleTraits<PoleT>::Set(theNewPoles.begin()[i], aP.data() + static_cast<size_t>(i) * Dim);
}

template <class PoleT>
void movePointAndTangentPoints(const Standard_Real U, const typename PoleTraits<PoleT>::Vec& theDV,
                               const typename PoleTraits<PoleT>::Vec& theDD, const Standard_Real theTol,
                               const Standard_Integer p, const Standard_Boolean theRational,
                               const Standard_Integer theStart, const Standard_Integer theEnd,
                               const TCollection_Array1<PoleT>& thePoles, const TColStd_Array1OfReal* theWeights,
                               const TColStd_Array1OfReal& theFlat, TCollection_Array1<PoleT>& theNewPoles,
                               Standard_Integer& theStatus)
{
  constexpr Standard_Integer Dim = PoleTraits<PoleT>::Dim;
  if (theNewPoles.Length() != thePoles.Length())
    Standard_DimensionError::Raise("BSplCLib::MovePointAndTangent: wrong size of the new pole array");
  // Works on a copy, so thePoles and theNewPoles may be the same array.
  std::vector<Standard_Real> aP = flatten(thePoles);
  Standard_Real              aV[Dim], aT[Dim];
  PoleTraits<PoleT>::FromVec(theDV, aV);
  PoleTraits<PoleT>::FromVec(theDD, aT);
  theStatus = movePointAndTangent(U, Dim, aV, aT, theTol, p, theRational, theStart, theEnd, aP, theWeights, theFlat);
  // The poles are also written when the status is not 0; they are then equal to the old ones.
  for (Standard_Integer i = 0; i < thePoles.Length(); ++i)
    PoleTraits<PoleT>::Set(theNewPoles.begin()[i], aP.data() + static_cast<size_t>(i) * Dim);
}
} // namespace

void BSplCLib::MovePoint(const Standard_Real U, const gp_Vec& theDisplacement, const Standard_Integer theIndex1,
                         const Standard_Integer theIndex2, const Standard_Integer theDegree,
                         const Standard_Boolean theRational, const TColgp_Array1OfPnt& thePoles,
                         const TColStd_Array1OfReal* theWeights, const TColStd_Array1OfReal& theFlatKnots,
                         Standard_Integer& theFirstIndex, Standard_Integer& theLastIndex,
                         TColgp_Array1OfPnt& theNewPoles)
{
  // theFirstIndex and theLastIndex report the range of the poles that moved, counted from one.
  movePointPoints(U, theDisplacement, theIndex1, theIndex2, theDegree, theRational, thePoles, theWeights,
                  theFlatKnots, theFirstIndex, theLastIndex, theNewPoles);
}

void BSplCLib::MovePoint(const Standard_Real U, const gp_Vec2d& theDisplacement, const Standard_Integer theIndex1,
                         const Standard_Integer theIndex2, const Standard_Integer theDegree,
                         const Standard_Boolean theRational, const TColgp_Array1OfPnt2d& thePoles,
                         const TColStd_Array1OfReal* theWeights, const TColStd_Array1OfReal& theFlatKnots,
                         Standard_Integer& theFirstIndex, Standard_Integer& theLastIndex,
                         TColgp_Array1OfPnt2d& theNewPoles)
{
  movePointPoints(U, theDisplacement, theIndex1, theIndex2, theDegree, theRational, thePoles, theWeights,
                  theFlatKnots, theFirstIndex, theLastIndex, theNewPoles);
}

void BSplCLib::MovePointAndTangent(const Standard_Real U, const Standard_Integer theDimension,
                                   const Standard_Real& theDeltaValue, const Standard_Real& theDeltaDerivative,
                                   const Standard_Real theTolerance, const Standard_Integer theDegree,
                                   const Standard_Boolean theRational, const Standard_Integer theStartCondition,
                                   const Standard_Integer theEndCondition, const TColStd_Array1OfReal& thePoles,
                                   const TColStd_Array1OfReal* theWeights, const TColStd_Array1OfReal& theFlatKnots,
                                   TColStd_Array1OfReal& theNewPoles, Standard_Integer& theStatus)
{
  // The reals must make whole tuples of theDimension, as the number of poles is their quotient.
  if (theDimension < 1 || thePoles.Length() % theDimension != 0 || theNewPoles.Length() != thePoles.Length())
    Standard_DimensionError::Raise("BSplCLib::MovePointAndTangent: wrong array sizes");
  std::vector<Standard_Real> aP(thePoles.begin(), thePoles.end());
  // theDeltaValue and theDeltaDerivative are the first of theDimension consecutive reals each.
  theStatus = movePointAndTangent(U, theDimension, &theDeltaValue, &theDeltaDerivative, theTolerance, theDegree,
                                  theRational, theStartCondition, theEndCondition, aP, theWeights, theFlatKnots);
  std::copy(aP.begin(), aP.end(), theNewPoles.begin());
}

void BSplCLib::MovePointAndTangent(const Standard_Real U, const gp_Vec& theDeltaValue,
                                   const gp_Vec& theDeltaDerivative, const Standard_Real theTolerance,
                                   const Standard_Integer theDegree, const Standard_Boolean theRational,
                                   const Standard_Integer theStartCondition, const Standard_Integer theEndCondition,
                                   const TColgp_Array1OfPnt& thePoles, const TColStd_Array1OfReal* theWeights,
                                   const TColStd_Array1OfReal& theFlatKnots, TColgp_Array1OfPnt& theNewPoles,
                                   Standard_Integer& theStatus)
{
  // theStatus is 0 on success, 1 without a free pole and 2 for dependent conditions.
  movePointAndTangentPoints(U, theDeltaValue, theDeltaDerivative, theTolerance, theDegree, theRational,
                            theStartCondition, theEndCondition, thePoles, theWeights, theFlatKnots, theNewPoles,
                            theStatus);
}

void BSplCLib::MovePointAndTangent(const Standard_Real U, const gp_Vec2d& theDeltaValue,
                                   const gp_Vec2d& theDeltaDerivative, const Standard_Real theTolerance,
                                   const Standard_Integer theDegree, const Standard_Boolean theRational,
                                   const Standard_Integer theStartCondition, const Standard_Integer theEndCondition,
                                   const TColgp_Array1OfPnt2d& thePoles, const TColStd_Array1OfReal* theWeights,
                                   const TColStd_Array1OfReal& theFlatKnots, TColgp_Array1OfPnt2d& theNewPoles,
                                   Standard_Integer& theStatus)
{
  movePointAndTangentPoints(U, theDeltaValue, theDeltaDerivative, theTolerance, theDegree, theRational,
                            theStartCondition, theEndCondition, thePoles, theWeights, theFlatKnots, theNewPoles,
                            theStatus);
}

//=============================================================== extension

namespace
{
// f'(u) = f(-u): knots negated in reverse order, poles reversed.
void reflect(Spl& c)
{
  // Applying it twice restores the function, which lets the extension at the start be made as one
  // at the end.
  std::reverse(c.K.begin(), c.K.end());
  for (Standard_Real& k : c.K)
    k = -k;
  std::reverse(c.M.begin(), c.M.end());
  const Standard_Integer aNb = c.NbPoles();
  // Half the poles are enough, as each step exchanges a pole with its mirror image; a middle one
  // stays.
  for (Standard_Integer i = 0; i < aNb / 2; ++i)
    std::swap_ranges(c.P.begin() + static_cast<std::ptrdiff_t>(i) * c.dim,
                     c.P.begin() + static_cast<std::ptrdiff_t>(i + 1) * c.dim,
                     c.P.begin() + static_cast<std::ptrdiff_t>(aNb - 1 - i) * c.dim);
}

Spl fromFlat(const Standard_Integer p, const Standard_Integer theDim, const Standard_Real* theFlat,
             const Standard_Integer theLen, const Standard_Real* thePoles, const Standard_Integer theNb)
{
  Spl c;
  c.p   = p;
  c.dim = theDim;
  for (Standard_Integer i = 0; i < theLen; ++i)
  {
    // Equal neighbours are gathered by exact comparison into one knot with its multiplicity. The
    // result is open, because the periodic flag keeps its default.
    if (!c.K.empty() && theFlat[i] == c.K.back())
      ++c.M.back();
    else
    {
      c.K.push_back(theFlat[i]);
      c.M.push_back(1);
    }
  }
  c.P.assign(thePoles, thePoles + static_cast<size_t>(theNb) * theDim);
  return c;
}
} // namespace

void BSplCLib::TangExtendToConstraint(const TColStd_Array1OfReal& theFlatKnots, const Standard_Real theC1Coefficient,
                                      const Standard_Integer theNbPoles, const Standard_Real& thePoles,
                                      const Standard_Integer theDimension, const Standard_Integer theDegree,
                                      const TColStd_Array1OfReal& theConstraintPoint,
                                      const Standard_Integer theContinuity, const Standard_Boolean theAfter,
                                      Standard_Integer& theNbPolesResult, Standard_Integer& theNbKnotsResult,
                                      Standard_Real& theKnotsResult, Standard_Real& thePolesResult)
{
  const Standard_Integer p = theDegree, aDim = theDimension;
  // The extension is one polynomial piece over a parameter length of aLambda behind the end of the
  // function.
  const Standard_Real    aLambda = theC1Coefficient;
  if (!(aLambda > 0.0))
    Standard_DomainError::Raise("BSplCLib::TangExtendToConstraint: the extension length must be positive");
  if (p < 1 || p > THE_MAX_DEG)
    Standard_DomainError::Raise("BSplCLib::TangExtendToConstraint: degree out of range");
  if (theFlatKnots.Length() != theNbPoles + p + 1 || theConstraintPoint.Length() < aDim)
    Standard_DimensionError::Raise("BSplCLib::TangExtendToConstraint: wrong array sizes");
  Spl c = fromFlat(p, aDim, theFlatKnots.begin(), theFlatKnots.Length(), &thePoles, theNbPoles);
  // An extension before the start is made at the end of the mirrored function, and mirrored back
  // at the close.
  if (!theAfter)
    reflect(c);
  // A clamped end makes the last pole the end point, to which the new piece is attached.
  clampRange(c);
  // The continuity at the joint is limited to p - 1, since one coefficient above it must be free
  // to reach the target.
  const Standard_Integer k = std::max(0, std::min(theContinuity, p - 1));

  // Derivatives at the end from the last span.
  const std::vector<Standard_Real> t  = flatKnots(c);
  const Standard_Integer           N  = c.NbPoles();
  const Standard_Real              e  = c.K.back();
  const Standard_Integer           j  = locateSpan(t.data(), p, N - 1, e);
  Standard_Real                    aB[THE_BASIS];
  BSplCLib_LocalBasis::Derivatives(e, p, p, t.data() + j - p + 1, aB);
  // Derivatives of orders 0 to p at the end, p + 1 tuples; together they describe the last
  // polynomial piece completely.
  std::vector<Standard_Real> aD(static_cast<size_t>(p + 1) * aDim, 0.0);
  for (Standard_Integer i = 0; i <= p; ++i)
    for (Standard_Integer r = 0; r <= p; ++r)
      for (Standard_Integer d = 0; d < aDim; ++d)
        aD[static_cast<size_t>(i) * aDim + d] += aB[i * (p + 1) + r] * c.P[static_cast<size_t>(j - p + r) * aDim + d];

  // Power coefficients on [0, 1] of the extension: the continued end
  // polynomial plus the gap times s^(k+1).
  std::vector<Standard_Real> aA(static_cast<size_t>(p + 1) * aDim);
  // Becomes aLambda^i / i!, which turns derivative i into the coefficient of s^i, with s running
  // from 0 to 1 over the extension.
  Standard_Real              aScale = 1.0;
  for (Standard_Integer i = 0; i <= p; ++i)
  {
    if (i > 0)
      aScale *= aLambda / i;
    for (Standard_Integer d = 0; d < aDim; ++d)
      aA[static_cast<size_t>(i) * aDim + d] = aD[static_cast<size_t>(i) * aDim + d] * aScale;
  }
  for (Standard_Integer d = 0; d < aDim; ++d)
  {
    // The sum of the coefficients is the continued curve at s = 1. If that is 3 and the target 5,
    // the coefficient k + 1 gains 2; the derivatives up to order k at the joint do not notice.
    Standard_Real aEnd = 0.0;
    for (Standard_Integer i = 0; i <= p; ++i)
      aEnd += aA[static_cast<size_t>(i) * aDim + d];
    aA[static_cast<size_t>(k + 1) * aDim + d] += theConstraintPoint(theConstraintPoint.Lower() + d) - aEnd;
  }
  // Bezier poles b(1) .. b(p) of the extension (b(0) is the old end pole).
  for (Standard_Integer jb = 1; jb <= p; ++jb)
  {
    for (Standard_Integer d = 0; d < aDim; ++d)
    {
      Standard_Real aSum = 0.0;
      // Converts powers to Bezier poles: pole j is the sum over i <= j of C(j, i) / C(p, i) times
      // coefficient i. For p = 2 and coefficients a, b, c the poles are a, a + b / 2, a + b + c.
      for (Standard_Integer i = 0; i <= jb; ++i)
        aSum += binomial(jb, i) / binomial(p, i) * aA[static_cast<size_t>(i) * aDim + d];
      c.P.push_back(aSum);
    }
  }
  // The old end had p + 1 copies; p are right for two segments that share the pole at the joint.
  c.M.back() = p;
  c.K.push_back(e + aLambda);
  c.M.push_back(p + 1);
  // The pieces agree up to order k, so k copies of the joint are redundant, and p - k copies leave
  // exactly that continuity.
  removeExactly(c, c.NbKnots() - 2, k);
  if (!theAfter)
    reflect(c);

  const std::vector<Standard_Real> aFlat = flatKnots(c);
  // The result has p - k poles more than the clamped function. The caller's arrays must hold them
  // and theNbPolesResult + p + 1 flat knots, as they are filled through bare references.
  theNbPolesResult                       = c.NbPoles();
  theNbKnotsResult                       = static_cast<Standard_Integer>(aFlat.size());
  std::copy(aFlat.begin(), aFlat.end(), &theKnotsResult);
  std::copy(c.P.begin(), c.P.end(), &thePolesResult);
}

//==================================================== interpolation, composition

namespace
{
#if defined(__SSE2__)
// The cubic basis values (BSplCLib_LocalBasis::Values at degree 3) at two
// parameters at once, one in each lane: the same operations on each, so
// the same values, with half the divisions.
inline void cubicValues2(const Standard_Real theU0, const Standard_Real* theLK0, const Standard_Real theU1,
                         const Standard_Real* theLK1, Standard_Real* theN0, Standard_Real* theN1) noexcept
{
  // _mm_set_pd takes the high lane first, so theU0 sits in the low lane and theU1 in the high one,
  // here and for the knots.
  const __m128d aU = _mm_set_pd(theU1, theU0);
  __m128d       aLeft[4], aRight[4], aN[4];
  aN[0] = _mm_set1_pd(1.0);
  BSPLCLIB_UNROLL
  for (Standard_Integer j = 1; j <= 3; ++j)
  {
    // The six local knots are numbered so that the span lies between 2 and 3; the left distances
    // run back from 2, the right ones forward from 3.
    aLeft[j]       = _mm_sub_pd(aU, _mm_set_pd(theLK1[3 - j], theLK0[3 - j]));
    aRight[j]      = _mm_sub_pd(_mm_set_pd(theLK1[2 + j], theLK0[2 + j]), aU);
    __m128d aSaved = _mm_setzero_pd();
    BSPLCLIB_UNROLL
    for (Standard_Integer r = 0; r < j; ++r)
    {
      // The usual recurrence from degree j - 1 to j. The shared quotient goes in one part to
      // function r and in the other to its right neighbour through aSaved.
      const __m128d aTemp = _mm_div_pd(aN[r], _mm_add_pd(aRight[r + 1], aLeft[j - r]));
      aN[r]               = _mm_add_pd(aSaved, _mm_mul_pd(aRight[r + 1], aTemp));
      aSaved              = _mm_mul_pd(aLeft[j - r], aTemp);
    }
    aN[j] = aSaved;
  }
  BSPLCLIB_UNROLL
  for (Standard_Integer r = 0; r <= 3; ++r)
  {
    _mm_storel_pd(theN0 + r, aN[r]);
    _mm_storeh_pd(theN1 + r, aN[r]);
  }
}
#endif

// solveBanded for the widths of the common collocations (KL, KU) and D
// right-hand sides known at compile time, the forward substitution done
// with the factorisation; the same pivots and multipliers.  The back
// substitution multiplies by the reciprocals of the pivots, kept in
// theColMax once a column is done.  A singular matrix leaves theB half
// solved: the callers solve a copy.
//
// The rows are written into the band by theRows(i), which writes row i (or
// rows i and i + 1) and answers how many, while the factorisation runs:
// row j + KL just before column j, the last row that reaches that column.
// The evaluation of the rows, bound by the throughput of its divisions,
// then overlaps the factorisation, bound by the latency of its own.
template <int KL, int KU, int D, class Rows>
Standard_Boolean solveBandedFixed(const Standard_Integer theN, Standard_Real* theAB, Standard_Real* theColMax,
                                  Standard_Integer* thePiv, Standard_Real* theB, Rows& theRows)
{
  // The rows arrive in step with the elimination, so the first columns need only the first KL
  // rows.
  Standard_Integer aNbRows = 0; // rows written so far
  while (aNbRows < std::min(KL, theN))
    aNbRows += theRows(aNbRows);
  constexpr Standard_Integer KV = KL + KU, LD = 2 * KL + KU + 1;
  // Entry (r, c) of the band store. Each column has LD reals with the diagonal at KV; for KL = KU
  // = 3 that is 10 reals with the diagonal at 6.
  auto A = [theAB](const Standard_Integer r, const Standard_Integer c) -> Standard_Real& {
    return theAB[static_cast<size_t>(c) * LD + (KV + r - c)];
  };
  auto X = [theB](const Standard_Integer r) { return theB + static_cast<size_t>(r) * D; };
  // Last column that the pivot rows used so far reach; a row swapped up from below extends further
  // right.
  Standard_Integer ju = 0;
  for (Standard_Integer j = 0; j < theN; ++j)
  {
    // Row j + KL is the last one that may hold a pivot for column j, so it must be in place before
    // the search. It has no entry in earlier columns, so it has missed no elimination step.
    while (aNbRows <= j + KL && aNbRows < theN)
      aNbRows += theRows(aNbRows);
    const Standard_Integer km = std::min(KL, theN - 1 - j);
    Standard_Integer       jp = 0;
    Standard_Real          am = std::fabs(A(j, j));
    BSPLCLIB_UNROLL
    for (Standard_Integer k = 1; k <= KL; ++k)
      if (k <= km && std::fabs(A(j + k, j)) > am)
      {
        am = std::fabs(A(j + k, j));
        jp = k;
      }
    // The pivot is compared with the largest entry the column had at first, so the test does not
    // depend on the scale. The column's rows are complete by now, and so is that maximum.
    if (!(am > 1.e-14 * theColMax[j]) || !(am > 0.0))
      return Standard_False;
    thePiv[j] = j + jp;
    ju        = std::max(ju, std::min(j + KU + jp, theN - 1));
    if (jp != 0)
    {
      // Columns left of j hold multipliers, which are not moved, since they have already been
      // applied to the right-hand sides.
      for (Standard_Integer c = j; c <= ju; ++c)
        std::swap(A(j, c), A(j + jp, c));
      BSPLCLIB_UNROLL
      for (Standard_Integer d = 0; d < D; ++d)
        std::swap(X(j)[d], X(j + jp)[d]);
    }
    const Standard_Real aPivot = A(j, j);
    // The maximum of this column has served its purpose, and its place takes the reciprocal of the
    // pivot for the back substitution.
    theColMax[j]               = 1.0 / aPivot;
    BSPLCLIB_UNROLL
    for (Standard_Integer k = 1; k <= KL; ++k)
    {
      if (k > km)
        break;
      Standard_Real& aL = A(j + k, j);
      // Rows with a zero here need no update, which is common in collocation rows that do not fill
      // the band.
      if (aL == 0.0)
        continue;
      aL /= aPivot;
      const Standard_Real l = aL;
      for (Standard_Integer c = j + 1; c <= ju; ++c)
        A(j + k, c) -= l * A(j, c);
      BSPLCLIB_UNROLL
      for (Standard_Integer d = 0; d < D; ++d)
        X(j + k)[d] -= l * X(j)[d];
    }
  }
  // From the last unknown upwards. The pivoting may have filled KL columns more, so the upper band
  // is KV wide and not KU.
  for (Standard_Integer j = theN - 1; j >= 0; --j)
  {
    const Standard_Real anInv = theColMax[j];
    BSPLCLIB_UNROLL
    for (Standard_Integer d = 0; d < D; ++d)
      X(j)[d] *= anInv;
    const Standard_Integer aTop = std::max(0, j - KV);
    for (Standard_Integer i = aTop; i < j; ++i)
    {
      const Standard_Real u = A(i, j);
      if (u != 0.0)
      {
        BSPLCLIB_UNROLL
        for (Standard_Integer d = 0; d < D; ++d)
          X(i)[d] -= u * X(j)[d];
      }
    }
  }
  return Standard_True;
}

// The forward and back substitutions of solveBanded for D (or, with D = 0,
// theDim) right-hand sides.
template <int D>
void substitute(const Standard_Integer theN, const Standard_Integer kl, const Standard_Integer kv,
                const Standard_Real* theAB, const Standard_Integer* thePiv, const Standard_Integer theDim,
                Standard_Real* theB)
{
  // The same layout as in solveBanded, as kl + kv + 1 equals 2 * kl + ku + 1.
  const Standard_Integer aLd  = kl + kv + 1;
  // With D known the compiler sees a constant number of right-hand sides; D = 0 takes it from the
  // argument.
  const Standard_Integer aDim = D > 0 ? D : theDim;
  auto A = [&](const Standard_Integer r, const Standard_Integer c) {
    return theAB[static_cast<size_t>(c) * aLd + (kv + r - c)];
  };
  auto X = [&](const Standard_Integer r) { return theB + static_cast<size_t>(r) * aDim; };
  for (Standard_Integer j = 0; j < theN; ++j)
  {
    // Exchanges and multipliers are applied column by column in the order of the factorisation,
    // since the stored multipliers were not moved by later exchanges.
    if (thePiv[j] != j)
      std::swap_ranges(X(j), X(j) + aDim, X(thePiv[j]));
    const Standard_Integer km = std::min(kl, theN - 1 - j);
    for (Standard_Integer k = 1; k <= km; ++k)
    {
      const Standard_Real l = A(j + k, j);
      if (l != 0.0)
        for (Standard_Integer d = 0; d < aDim; ++d)
          X(j + k)[d] -= l * X(j)[d];
    }
  }
  for (Standard_Integer j = theN - 1; j >= 0; --j)
  {
    const Standard_Real aPivot = A(j, j);
    for (Standard_Integer d = 0; d < aDim; ++d)
      X(j)[d] /= aPivot;
    // An unknown just found is taken out of the equations above it, as far as the widened upper
    // band reaches.
    for (Standard_Integer i = std::max(0, j - kv); i < j; ++i)
    {
      const Standard_Real u = A(i, j);
      if (u != 0.0)
        for (Standard_Integer d = 0; d < aDim; ++d)
          X(i)[d] -= u * X(j)[d];
    }
  }
}

// Banded LU with partial pivoting, in place, of theN x theN matrix held in
// theAB: column c in theLd = 2 kl + ku + 1 entries from c * theLd, entry
// (r, c) at row kl + ku + r - c, the lowest kl rows free for the fill of
// the pivoting.  theColMax holds the largest magnitude of each column,
// thePiv room for theN pivots.  Solves for theDim right-hand sides in theB
// (theN x theDim), overwritten by the solution.  False for a singular
// matrix, theB then untouched.
Standard_Boolean solveBanded(const Standard_Integer theN, const Standard_Integer kl, const Standard_Integer ku,
                             Standard_Real* theAB, const Standard_Real* theColMax, Standard_Integer* thePiv,
                             const Standard_Integer theDim, Standard_Real* theB)
{
  const Standard_Integer kv = kl + ku, aLd = 2 * kl + ku + 1;
  auto A = [&](const Standard_Integer r, const Standard_Integer c) -> Standard_Real& {
    return theAB[static_cast<size_t>(c) * aLd + (kv + r - c)];
  };
  Standard_Integer ju = 0;
  for (Standard_Integer j = 0; j < theN; ++j)
  {
    const Standard_Integer km = std::min(kl, theN - 1 - j);
    Standard_Integer       jp = 0;
    Standard_Real          am = std::fabs(A(j, j));
    for (Standard_Integer k = 1; k <= km; ++k)
      if (std::fabs(A(j + k, j)) > am)
      {
        am = std::fabs(A(j + k, j));
        jp = k;
      }
    // theB is touched only after the whole factorisation, so this return leaves it as it was.
    if (!(am > 1.e-14 * theColMax[j]) || !(am > 0.0))
      return Standard_False;
    thePiv[j] = j + jp;
    // Limits the updates to the columns that the pivot row can reach, which keeps the cost linear
    // in theN for a fixed band.
    ju        = std::max(ju, std::min(j + ku + jp, theN - 1));
    if (jp != 0)
      for (Standard_Integer c = j; c <= ju; ++c)
        std::swap(A(j, c), A(j + jp, c));
    // Rows of the band with nothing in this column (most of them, for the
    // collocation of a spline) are left alone: their updates are zeros.
    const Standard_Real aPivot = A(j, j);
    for (Standard_Integer k = 1; k <= km; ++k)
    {
      Standard_Real& aL = A(j + k, j);
      if (aL == 0.0)
        continue;
      aL /= aPivot;
      const Standard_Real l = aL;
      for (Standard_Integer c = j + 1; c <= ju; ++c)
        A(j + k, c) -= l * A(j, c);
    }
  }
  // Three right-hand sides, points in space, take the form with the constant dimension; the same
  // computation serves the others.
  if (theDim == 3)
    substitute<3>(theN, kl, kv, theAB, thePiv, 3, theB);
  else
    substitute<0>(theN, kl, kv, theAB, thePiv, theDim, theB);
  return Standard_True;
}

// Collocation on flat knots: values theV (theN x theDim) replaced by poles.
// The rows are written straight into the band store of the solver; its
// blocks come from the kernel's allocator, which keeps them warm from one
// call to the next, and the cost is linear in the number of rows.
void interpolate(const Standard_Integer p, const TColStd_Array1OfReal& theFlat, const TColStd_Array1OfReal& theParams,
                 const TColStd_Array1OfInteger* theOrders, const Standard_Integer theDim, Standard_Real* theV,
                 Standard_Integer& theInversion)
{
  // Finds the poles for which the function, or its derivative of the order given for a row, takes
  // the values in theV at the parameters. One condition per pole makes the system square.
  const Standard_Integer aN = theFlat.Length() - p - 1;
  if (p < 0 || p > THE_MAX_DEG || aN < 1 || theParams.Length() != aN
      || (theOrders != nullptr && theOrders->Length() != aN))
    Standard_DimensionError::Raise("BSplCLib::Interpolate: wrong number of conditions");
  const Standard_Real* t = theFlat.begin();
  const Standard_Real* const aParams = theParams.begin();
  // Entries per row, since p + 1 basis functions are not zero on a span.
  const Standard_Integer w = p + 1;
  // The first column of each row (later the pivots), and the band's widths.
  // Rows come mostly in the order of their parameters: the span of the
  // previous row, or the next one, is tried before a search.
  const Standard_BlockDeleter::Block<Standard_Integer> anInts = Standard_BlockDeleter::Make<Standard_Integer>(aN);
  Standard_Integer* const aFirst = anInts.get();
  Standard_Integer        kl = 0, ku = 0, aSpan = p;
  for (Standard_Integer i = 0; i < aN; ++i)
  {
    const Standard_Real u = aParams[i];
    // A search is made only if the parameter lies neither in the span of the previous row nor in
    // the next one, so ordered parameters cost next to nothing.
    if (!(aSpan < aN - 1 && t[aSpan] <= u && u < t[aSpan + 1]))
      aSpan = aSpan + 1 < aN - 1 && t[aSpan + 1] <= u && u < t[aSpan + 2]
                ? aSpan + 1
                : BSplCLib_SpanBasis::LocateSpan(t, p, aN - 1, u);
    aFirst[i] = aSpan - p;
    // The row would reach beyond the poles, so there is no solution; theV is still unchanged.
    if (aFirst[i] < 0 || aFirst[i] + w > aN)
    {
      theInversion = 1;
      return;
    }
    // The widths follow from the rows themselves: how far any of them reaches left or right of the
    // diagonal.
    kl = std::max(kl, i - aFirst[i]);
    ku = std::max(ku, aFirst[i] + w - 1 - i);
  }
  const Standard_Integer aLd = 2 * kl + ku + 1, kv = kl + ku;
  const size_t           aBandSize = static_cast<size_t>(aLd) * aN;
  // One block for the band and, behind it, the largest entry of each column.
  const Standard_BlockDeleter::Block<Standard_Real> aReals =
    Standard_BlockDeleter::Make<Standard_Real>(aBandSize + static_cast<size_t>(aN));
  Standard_Real* const aBand   = aReals.get();
  Standard_Real* const aColMax = aBand + aBandSize;
  // Entries that no row writes must read as zero, including the part kept free for pivoting.
  std::fill(aBand, aBand + aBandSize + aN, 0.0);
  const Standard_Integer* anOrders = theOrders != nullptr ? theOrders->begin() : nullptr;
  // Without orders all the conditions are values.
  auto anOrder = [anOrders](const Standard_Integer i) { return anOrders != nullptr ? anOrders[i] : 0; };
  // Writes the values or derivatives theB of row i into the band.
  auto aPut = [&](const Standard_Integer i, const Standard_Integer o, const Standard_Real* theB) {
    for (Standard_Integer r = 0; r < w; ++r)
    {
      // Column of the entry, counted from the first pole of the row's span.
      const Standard_Integer c = aFirst[i] + r;
      const Standard_Real    v = theB[o * w + r];
      aBand[static_cast<size_t>(c) * aLd + (kv + i - c)] = v;
      aColMax[c] = std::max(aColMax[c], std::fabs(v));
    }
  };
  // Writes row i, or rows i and i + 1, into the band; answers how many.
  auto aRows = [&](const Standard_Integer i) -> Standard_Integer {
    Standard_Real          aB[THE_BASIS];
    const Standard_Real    u = aParams[i];
    const Standard_Integer o = anOrder(i);
    // Basis derivatives beyond the degree are not available; the row is left at zero, so the
    // solver finds no pivot and reports it.
    if (o < 0 || o > p)
      return 1; // a zero row: singular
    // The evaluator of the earlier releases, for the same matrix.
    if (p == 3 && o == 0)
    {
#if defined(__SSE2__)
      // Two value rows share one call with two lanes. A derivative row next, or none, sends this
      // one to the single form.
      if (i + 1 < aN && anOrder(i + 1) == 0)
      {
        Standard_Real aNext[4];
        cubicValues2(u, t + aFirst[i] + 1, aParams[i + 1], t + aFirst[i + 1] + 1, aB, aNext);
        aPut(i, 0, aB);
        aPut(i + 1, 0, aNext);
        return 2;
      }
#endif
      BSplCLib_LocalBasis::Values(u, 3, t + aFirst[i] + 1, aB);
    }
    else
      BSplCLib_LocalBasis::Derivatives(u, p, o, t + aFirst[i] + 1, aB);
    aPut(i, o, aB);
    return 1;
  };
  // aFirst doubles as the pivot store. That works because row j has been written, and its first
  // column read, before the pivot of column j overwrites the entry.
  Standard_Boolean aSolved;
  // The cubics through points (first and last rows reaching three columns
  // on either side), in space and in the plane.
  if (kl == 3 && ku == 3 && theDim == 3)
    aSolved = solveBandedFixed<3, 3, 3>(aN, aBand, aColMax, aFirst, theV, aRows);
  else if (kl == 3 && ku == 3 && theDim == 2)
    aSolved = solveBandedFixed<3, 3, 2>(aN, aBand, aColMax, aFirst, theV, aRows);
  else
  {
    // Here all the rows are written before the factorisation, and the solver takes any widths.
    for (Standard_Integer i = 0; i < aN;)
      i += aRows(i);
    aSolved = solveBanded(aN, kl, ku, aBand, aColMax, aFirst, theDim, theV);
  }
  // 0 means solved and 1 a singular system, in which case theV is not to be used.
  theInversion = aSolved ? 0 : 1;
}

// Value at U of the non-periodic function on flat knots (end spans continued).
void evalFlat(Standard_Real U, const Standard_Integer p, const TColStd_Array1OfReal& theFlat,
              const Standard_Integer theDim, const Standard_Real* thePoles, Standard_Real* theOut)
{
  Standard_Real          aLK[2 * THE_MAX_DEG];
  const Standard_Integer aFirst = BSplCLib_LocalBasis::Prepare(U, 0, p, Standard_False, theFlat, nullptr, aLK);
  Standard_Real          aN[THE_MAX_DEG + 1];
  // The basis is evaluated without limiting U, so beyond the ends the polynomial of the end span
  // goes on.
  BSplCLib_LocalBasis::Values(U, p, aLK, aN);
  for (Standard_Integer d = 0; d < theDim; ++d)
    theOut[d] = 0.0;
  for (Standard_Integer r = 0; r <= p; ++r)
    for (Standard_Integer d = 0; d < theDim; ++d)
      theOut[d] += aN[r] * thePoles[static_cast<size_t>(aFirst + r) * theDim + d];
}

// Shared body of FunctionMultiply (theMultiply) and FunctionReparameterise.
void compose(const BSplCLib_EvaluatorFunction& theFunction, const Standard_Boolean theMultiply,
             const Standard_Integer p, const TColStd_Array1OfReal& theFlat, const Standard_Integer theDim,
             const Standard_Real* thePoles, const TColStd_Array1OfReal& theNewFlat, const Standard_Integer theNewDeg,
             Standard_Real* theNewPoles, Standard_Integer& theStatus)
{
  if (theFlat.Length() - p - 1 < 1 || theNewDeg < 0 || theNewDeg > THE_MAX_DEG)
    Standard_DimensionError::Raise("BSplCLib: wrong knots or degree");
  // The number of new poles, which is also the number of samples, so that the interpolation has
  // one condition for each.
  const Standard_Integer aN = theNewFlat.Length() - theNewDeg - 1;
  if (aN < 1)
    Standard_DimensionError::Raise("BSplCLib: too few new flat knots");
  TColStd_Array1OfReal aParams(1, aN);
  // Each sample lies in the support of its own basis function, which suits a regular system.
  BSplCLib::BuildSchoenbergPoints(theNewDeg, theNewFlat, aParams);
  const Standard_Real*       t = theNewFlat.begin();
  std::vector<Standard_Real> aV(static_cast<size_t>(aN) * theDim);
  std::vector<Standard_Real> aF(static_cast<size_t>(theDim));
  for (Standard_Integer i = 0; i < aN; ++i)
  {
    const Standard_Real    u = aParams(i + 1);
    const Standard_Integer j = locateSpan(t, theNewDeg, aN - 1, u);
    // The evaluator is told the span of the new knots that holds u, for functions that are defined
    // piece by piece.
    const Standard_Real    aSpan[2] = {t[j], t[j + 1]};
    Standard_Real          a        = 0.0;
    Standard_Integer       anErr    = 0;
    theFunction.Evaluate(0, aSpan, u, a, anErr);
    // The evaluator's own error code becomes the status, and no new pole is written.
    if (anErr != 0)
    {
      theStatus = anErr;
      return;
    }
    // Multiplying takes the function at u and scales it by a; reparametrising takes it at the
    // parameter a. With a(u) = 2u and u = 0.3 the first gives 0.6 * f(0.3), the second f(0.6).
    evalFlat(theMultiply ? u : a, p, theFlat, theDim, thePoles, aF.data());
    for (Standard_Integer d = 0; d < theDim; ++d)
      aV[static_cast<size_t>(i) * theDim + d] = theMultiply ? a * aF[d] : aF[d];
  }
  Standard_Integer anInv = 0;
  interpolate(theNewDeg, theNewFlat, aParams, nullptr, theDim, aV.data(), anInv);
  // A singular interpolation also reports through theStatus, and the caller's poles stay
  // untouched.
  if (anInv != 0)
  {
    theStatus = anInv;
    return;
  }
  std::copy(aV.begin(), aV.end(), theNewPoles);
  theStatus = 0;
}

// The collocation of a clamped cubic through its knots has flat knots
// a a a a, simple interior knots, b b b b and, in this order, the rows of
// the value and the first derivative at a, the value at each interior
// knot, the first derivative and the value at b.  Its interior rows reach
// three columns only: the system is tridiagonal between its two end pairs.
//
// True when the ends of the collocation have that form and its knots are
// finite (so that every difference of knots is too); the interior rows are
// checked by solveCubicThroughKnots as it goes.
Standard_Boolean hasCubicThroughKnotsEnds(const Standard_Integer p, const Standard_Integer theN,
                                          const Standard_Real* t, const Standard_Real* u, const Standard_Integer* o)
{
  // Fewer than four poles cannot hold the two pairs at the ends.
  if (p != 3 || theN < 4)
    return Standard_False;
  // theN poles of degree 3 have theN + 4 flat knots, the last four of them equal, so t[theN] is
  // the first copy of the end.
  const Standard_Real a = t[0], b = t[theN];
  // For five poles this accepts the knots 0 0 0 0 1 2 2 2 2 with parameters 0 0 1 2 2 and orders 0
  // 1 0 1 0. The strict steps beside the end knots exclude a fifth copy there.
  return std::isfinite(b - a) && t[1] == a && t[2] == a && t[3] == a && t[3] < t[4] && t[theN - 1] < b
         && t[theN + 1] == b && t[theN + 2] == b && t[theN + 3] == b && o[0] == 0 && o[1] == 1
         && o[theN - 2] == 1 && o[theN - 1] == 0 && u[0] == a && u[1] == a && u[theN - 2] == b
         && u[theN - 1] == b;
}

// One interior row i of that collocation, at its knot t[j], j = i + 2, with
// the spans c, a on its left and b, d on its right: its three basis values
// times s = a + b,
//   l = b (b / L),  m = a (b + d) / R + b (a + c) / L,  r = a (a / R),
// where L = a + b + c and R = a + b + d; the R of a row is the L of the
// next one, so that each row costs one division.  False when the row is
// not a value at a simple interior knot.
struct CubicKnotRow
{
  // The left, middle and right basis values times s. The common factor is moved to the right-hand
  // side, which saves a division.
  Standard_Real l, m, r, s;

  Standard_Boolean Set(const Standard_Real* t, const Standard_Integer i, const Standard_Real theInvL,
                       const Standard_Real theInvR, const Standard_Real* u, const Standard_Integer* o) noexcept
  {
    const Standard_Integer j = i + 2;
    // With the four spans all 1, L and R are 3 and l, m, r, s become 1/3, 4/3, 1/3, 2; divided by
    // s these are the familiar 1/6, 2/3, 1/6.
    const Standard_Real    c = t[j - 1] - t[j - 2], a = t[j] - t[j - 1], b = t[j + 1] - t[j], d = t[j + 2] - t[j + 1];
    l = b * (b * theInvL);
    r = a * (a * theInvR);
    m = a * ((b + d) * theInvR) + b * ((a + c) * theInvL);
    s = a + b;
    // Combined with & so that all three tests are evaluated without branches. An empty span on the
    // left means a multiple knot; the one on the right is tested by the next row.
    return (o[i] == 0) & (u[i] == t[j]) & (a > 0.0);
  }
};

inline Standard_Boolean positiveFinite(const Standard_Real theX) noexcept
{
  // A NaN fails the first comparison, so it counts as a failure as well.
  return (theX > 0.0) & (theX < std::numeric_limits<Standard_Real>::infinity());
}

// Solves the collocation of hasCubicThroughKnotsEnds for theN rows given in
// thePoles, replaced by the poles.  The end pairs give the two first and the
// two last poles at once.  The tridiagonal rows between them are part of the
// collocation of values, which is totally positive, so that they are
// eliminated without pivoting: from the top and from the bottom at once, two
// independent chains of divisions, which meet in the middle.  False, with
// thePoles untouched, when an interior row is not a value at a simple knot,
// or an elimination step is not a positive finite number (knots too close
// for the doubles): the caller then solves the general way.
template <class PoleT>
Standard_Boolean solveCubicThroughKnots(const Standard_Integer theN, const Standard_Real* t, const Standard_Real* u,
                                        const Standard_Integer* o, PoleT* thePoles)
{
  using Traits                 = PoleTraits<PoleT>;
  constexpr Standard_Integer D = Traits::Dim;
  // The first and last poles are the given end values, as the function is clamped, so they are
  // read but need not be computed.
  const Standard_Integer     aLast = theN - 1;
  // The two first and two last poles.
  Standard_Real aV0[D], aV1[D], aVn[D], aVn1[D], aX1[D], aXn[D];
  Traits::Get(thePoles[0], aV0);
  Traits::Get(thePoles[1], aV1);
  Traits::Get(thePoles[aLast - 1], aVn1);
  Traits::Get(thePoles[aLast], aVn);
  // At a clamped end the slope is 3 * (P1 - P0) / h, hence P1 = P0 + h / 3 * slope. A first span
  // of 3 and a slope of 2 put the second pole 2 away from the first.
  const Standard_Real aH1 = (t[4] - t[3]) / 3.0, aHn = (t[theN] - t[theN - 1]) / 3.0;
  BSPLCLIB_UNROLL
  for (Standard_Integer d = 0; d < D; ++d)
  {
    aX1[d] = aV0[d] + aH1 * aV1[d];
    aXn[d] = aVn[d] - aHn * aVn1[d];
  }
  // The interior rows 2 .. theN - 3: the top ones, 2 .. aTop, reduced
  // downwards to x(i) = y(i) - c(i) x(i + 1), the bottom ones upwards to
  // x(i) = z(i) - e(i) x(i - 1); each row keeps its ratio and its reduced
  // value until the substitution.
  const Standard_Integer aNbInner = theN - 4, aTop = 1 + (aNbInner + 1) / 2;
  // With nine poles there are five inner rows, 2 to 6; aTop is 4, so the top chain takes 2, 3, 4
  // and the bottom one 6, 5. The extra real keeps the block from being empty when there is no
  // inner row.
  const Standard_BlockDeleter::Block<Standard_Real> aWork =
    Standard_BlockDeleter::Make<Standard_Real>(static_cast<size_t>(aNbInner) * (D + 1) + 1);
  // Each row keeps D + 1 reals, its ratio first and then its reduced value.
  auto aRow = [&aWork](const Standard_Integer i) { return aWork.get() + static_cast<size_t>(i - 2) * (D + 1); };
  // Both chains begin with a ratio of 0 and the known pole next to the end, so their first rows
  // need no special case.
  Standard_Real aC = 0.0, aE = 0.0, aY[D], aZ[D];
  BSPLCLIB_UNROLL
  for (Standard_Integer d = 0; d < D; ++d)
  {
    aY[d] = aX1[d];
    aZ[d] = aXn[d];
  }
  // Collected over all the steps and tested once after the loops, which keeps branches out of
  // them.
  Standard_Boolean anOk = Standard_True;
  // One step of a chain on row i: theNear is the row's coefficient of the
  // pole already reduced, theFar that of the pole still to come; theRatio
  // and theReduced are the chain's, kept with the row.
  auto aStep = [&](const Standard_Integer i, const CubicKnotRow& R, const Standard_Real theNear,
                   const Standard_Real theFar, Standard_Real& theRatio, Standard_Real* theReduced) {
    // One elimination step: the pole already reduced is replaced by its expression, which leaves
    // this row with the pole still to come.
    const Standard_Real aPivot = R.m - theNear * theRatio;
    anOk &= positiveFinite(aPivot);
    const Standard_Real aInv    = 1.0 / aPivot;
    theRatio                    = theFar * aInv;
    Standard_Real* const aStore = aRow(i);
    Standard_Real        aV[D];
    Traits::Get(thePoles[i], aV);
    aStore[0] = theRatio;
    BSPLCLIB_UNROLL
    for (Standard_Integer d = 0; d < D; ++d)
      aStore[1 + d] = theReduced[d] = (R.s * aV[d] - theNear * theReduced[d]) * aInv;
  };
  // The right quotient of a row is the left one of the next. The first left one for the top chain
  // and the first right one for the bottom chain are prepared here.
  Standard_Real    aInvL = 1.0 / (t[5] - t[2]), aInvR = 1.0 / (t[theN + 1] - t[theN - 2]);
  Standard_Integer q     = 0;
#if defined(__SSE2__)
  // While both chains have rows, their steps run side by side, the top
  // one's in the low lane and the bottom one's in the high lane, through
  // the same operations as one at a time (so to the same values).  The top
  // chain may keep a last row, stepped alone below.
  const Standard_Integer aNbBoth = aLast - 2 - aTop;
  if (aNbBoth > 0)
  {
    const __m128d anOne = _mm_set1_pd(1.0), aZero = _mm_setzero_pd();
    const __m128d anInf = _mm_set1_pd(std::numeric_limits<Standard_Real>::infinity());
    // The reciprocals of the row before: the top chain's left one, the
    // bottom chain's right one.
    __m128d          aPrev  = _mm_set_pd(aInvR, aInvL);
    __m128d          aRatio = _mm_set_pd(aE, aC);
    __m128d          aGood  = _mm_cmpeq_pd(aZero, aZero);
    // Collects the contact orders by OR; it stays 0 only if all the rows are values.
    Standard_Integer anOrders = 0;
    __m128d          aReduced[D];
    BSPLCLIB_UNROLL
    for (Standard_Integer d = 0; d < D; ++d)
      aReduced[d] = _mm_set_pd(aZ[d], aY[d]);
    for (; q < aNbBoth; ++q)
    {
      const Standard_Integer i = 2 + q, k = aLast - 2 - q;
      // The five knots around each row: t[i] to t[i + 4] in the low lane for the top row, and
      // those of row k in the high lane.
      __m128d                T[5];
      BSPLCLIB_UNROLL
      for (Standard_Integer m = 0; m < 5; ++m)
        T[m] = _mm_set_pd(t[k + m], t[i + m]);
      // The new reciprocals, 1 / (t[i + 4] - t[i + 1]) and
      // 1 / (t[k + 3] - t[k]): the top row's right one, the bottom row's
      // left one.
      const __m128d aNew  = _mm_div_pd(anOne, _mm_sub_pd(_mm_move_sd(T[3], T[4]), _mm_move_sd(T[0], T[1])));
      // _mm_move_sd takes the low lane from its second argument. The top row thus gets its left
      // quotient from the step before and its right one from the new division, and the bottom row
      // the other way round.
      const __m128d aInvL2 = _mm_move_sd(aNew, aPrev), aInvR2 = _mm_move_sd(aPrev, aNew);
      aPrev               = aNew;
      // CubicKnotRow::Set on both rows.
      const __m128d c = _mm_sub_pd(T[1], T[0]), a = _mm_sub_pd(T[2], T[1]), b = _mm_sub_pd(T[3], T[2]),
                    d = _mm_sub_pd(T[4], T[3]);
      const __m128d l = _mm_mul_pd(b, _mm_mul_pd(b, aInvL2)), r = _mm_mul_pd(a, _mm_mul_pd(a, aInvR2));
      const __m128d aM = _mm_add_pd(_mm_mul_pd(a, _mm_mul_pd(_mm_add_pd(b, d), aInvR2)),
                                    _mm_mul_pd(b, _mm_mul_pd(_mm_add_pd(a, c), aInvL2)));
      const __m128d aS = _mm_add_pd(a, b);
      anOrders |= o[i] | o[k];
      // A lane remains all ones while its rows pass; the parameter must equal the knot and the
      // left span be positive, as in CubicKnotRow::Set.
      aGood = _mm_and_pd(aGood, _mm_and_pd(_mm_cmpeq_pd(_mm_set_pd(u[k], u[i]), T[2]), _mm_cmpgt_pd(a, aZero)));
      // aStep on both: the top row's near coefficient is its left one, the
      // bottom row's its right one.
      const __m128d aNear = _mm_move_sd(r, l), aFar = _mm_move_sd(l, r);
      const __m128d aPivot = _mm_sub_pd(aM, _mm_mul_pd(aNear, aRatio));
      aGood = _mm_and_pd(aGood, _mm_and_pd(_mm_cmpgt_pd(aPivot, aZero), _mm_cmplt_pd(aPivot, anInf)));
      const __m128d aInv = _mm_div_pd(anOne, aPivot);
      aRatio             = _mm_mul_pd(aFar, aInv);
      Standard_Real* const aTopRow = aRow(i);
      Standard_Real* const aBotRow = aRow(k);
      _mm_storel_pd(aTopRow, aRatio);
      _mm_storeh_pd(aBotRow, aRatio);
      Standard_Real aVi[D], aVk[D];
      Traits::Get(thePoles[i], aVi);
      Traits::Get(thePoles[k], aVk);
      BSPLCLIB_UNROLL
      for (Standard_Integer e = 0; e < D; ++e)
      {
        aReduced[e] = _mm_mul_pd(
          _mm_sub_pd(_mm_mul_pd(aS, _mm_set_pd(aVk[e], aVi[e])), _mm_mul_pd(aNear, aReduced[e])), aInv);
        _mm_storel_pd(aTopRow + 1 + e, aReduced[e]);
        _mm_storeh_pd(aBotRow + 1 + e, aReduced[e]);
      }
    }
    // A mask of 3 means that both lanes passed in all the steps.
    anOk &= anOrders == 0 && _mm_movemask_pd(aGood) == 3;
    // The state of both chains goes back to the scalar variables, so the loop below continues
    // where this one stopped.
    _mm_storel_pd(&aInvL, aPrev);
    _mm_storeh_pd(&aInvR, aPrev);
    _mm_storel_pd(&aC, aRatio);
    _mm_storeh_pd(&aE, aRatio);
    BSPLCLIB_UNROLL
    for (Standard_Integer e = 0; e < D; ++e)
    {
      _mm_storel_pd(aY + e, aReduced[e]);
      _mm_storeh_pd(aZ + e, aReduced[e]);
    }
  }
#endif
  // Without vector support it does all the rows; otherwise at most the last row of a top chain
  // that is one longer.
  for (; 2 + q <= aTop; ++q)
  {
    // The top chain's row, then the bottom chain's, each with its own
    // division, independent of the other's.
    const Standard_Integer i = 2 + q, k = aLast - 2 - q;
    CubicKnotRow           R;
    const Standard_Real    aNextInvR = 1.0 / (t[i + 4] - t[i + 1]);
    anOk &= R.Set(t, i, aInvL, aNextInvR, u, o);
    aInvL = aNextInvR;
    aStep(i, R, R.l, R.r, aC, aY);
    // For an odd number of rows the middle one belongs to the top chain and must not be reduced
    // twice.
    if (k <= aTop)
      continue;
    const Standard_Real aNextInvL = 1.0 / (t[k + 3] - t[k]);
    anOk &= R.Set(t, k, aNextInvL, aInvR, u, o);
    aInvR = aNextInvL;
    aStep(k, R, R.r, R.l, aE, aZ);
  }
  // Up to this point no pole has been written, so the general solver can start from the given
  // values.
  if (!anOk)
    return Standard_False;
  Traits::Set(thePoles[1], aX1);
  Traits::Set(thePoles[aLast - 1], aXn);
  if (aNbInner == 0)
    return Standard_True;
  // Where the chains meet: x(aTop) = y - c x(aTop + 1) and x(aTop + 1) =
  // z - e x(aTop), with e = 0 and z the last pole but one when the bottom
  // chain is empty.
  const Standard_Real aMeet = 1.0 - aC * aE;
  if (!positiveFinite(aMeet))
    return Standard_False;
  Standard_Real aXt[D], aXb[D];
  BSPLCLIB_UNROLL
  for (Standard_Integer d = 0; d < D; ++d)
  {
    // Inserting the bottom equation into the top one gives x * (1 - c * e) = y - c * z for the
    // last pole of the top chain; the bottom one then follows by substitution.
    aXt[d] = (aY[d] - aC * aZ[d]) / aMeet;
    aXb[d] = aZ[d] - aE * aXt[d];
  }
  Traits::Set(thePoles[aTop], aXt);
  // With no bottom chain that place is the last pole but one, which has been set already.
  if (aTop + 1 < aLast - 1)
    Traits::Set(thePoles[aTop + 1], aXb);
  // The substitution outwards from there, each chain with its own ratios.
  auto aBack = [&](const Standard_Integer i, Standard_Real* theX) {
    // Uses the ratio and reduced value stored for the row. theX enters as the neighbouring pole
    // and leaves as the pole of row i, ready for the next step.
    const Standard_Real* const aStore = aRow(i);
    BSPLCLIB_UNROLL
    for (Standard_Integer d = 0; d < D; ++d)
      theX[d] = aStore[1 + d] - aStore[0] * theX[d];
    Traits::Set(thePoles[i], theX);
  };
  // Both chains are followed outwards at once; the bottom one may end a step earlier.
  for (Standard_Integer q = 1; aTop - q >= 2; ++q)
  {
    aBack(aTop - q, aXt);
    if (aTop + 1 + q < aLast - 1)
      aBack(aTop + 1 + q, aXb);
  }
  return Standard_True;
}

template <class PoleT>
void interpolatePoints(const Standard_Integer p, const TColStd_Array1OfReal& theFlat,
                       const TColStd_Array1OfReal& theParams, const TColStd_Array1OfInteger& theOrders,
                       TCollection_Array1<PoleT>& thePoles, Standard_Integer& theInversion)
{
  constexpr Standard_Integer Dim = PoleTraits<PoleT>::Dim;
  // The poles array holds the conditions on entry and the poles on return, so it must have the
  // exact size.
  if (thePoles.Length() != theFlat.Length() - p - 1)
    Standard_DimensionError::Raise("BSplCLib::Interpolate: wrong number of poles");
  const Standard_Integer aNb = thePoles.Length();
  // A curve through points whose collocation is that of a cubic through
  // its knots takes the tridiagonal solve; the real form (laws, fitted
  // parameters) keeps the banded solve and its values.
  if (theParams.Length() == aNb && theOrders.Length() == aNb
      && hasCubicThroughKnotsEnds(p, aNb, theFlat.begin(), theParams.begin(), theOrders.begin())
      && solveCubicThroughKnots(aNb, theFlat.begin(), theParams.begin(), theOrders.begin(), thePoles.begin()))
  {
    theInversion = 0;
    return;
  }
  // The solver may leave its values half changed, so it works on a copy, and the caller's poles
  // are replaced only on success.
  const Standard_BlockDeleter::Block<Standard_Real> aV = Standard_BlockDeleter::Make<Standard_Real>(
    static_cast<size_t>(aNb) * Dim);
  for (Standard_Integer i = 0; i < aNb; ++i)
    PoleTraits<PoleT>::Get(thePoles.begin()[i], aV.get() + static_cast<size_t>(i) * Dim);
  interpolate(p, theFlat, theParams, &theOrders, Dim, aV.get(), theInversion);
  if (theInversion == 0)
    for (Standard_Integer i = 0; i < aNb; ++i)
      PoleTraits<PoleT>::Set(thePoles.begin()[i], aV.get() + static_cast<size_t>(i) * Dim);
}

template <class PoleT>
void composePoints(const BSplCLib_EvaluatorFunction& theFunction, const Standard_Boolean theMultiply,
                   const Standard_Integer p, const TColStd_Array1OfReal& theFlat,
                   const TCollection_Array1<PoleT>& thePoles, const TColStd_Array1OfReal& theNewFlat,
                   const Standard_Integer theNewDeg, TCollection_Array1<PoleT>& theNewPoles,
                   Standard_Integer& theStatus)
{
  constexpr Standard_Integer Dim = PoleTraits<PoleT>::Dim;
  // Both pole arrays are tested against their knots, because compose sees nothing but pointers.
  if (thePoles.Length() != theFlat.Length() - p - 1 || theNewPoles.Length() != theNewFlat.Length() - theNewDeg - 1)
    Standard_DimensionError::Raise("BSplCLib: poles and knots do not match");
  const std::vector<Standard_Real> aP = flatten(thePoles);
  std::vector<Standard_Real>       aQ(static_cast<size_t>(theNewPoles.Length()) * Dim);
  compose(theFunction, theMultiply, p, theFlat, Dim, aP.data(), theNewFlat, theNewDeg, aQ.data(), theStatus);
  // A status other than 0 leaves theNewPoles as they were.
  if (theStatus == 0)
    for (Standard_Integer i = 0; i < theNewPoles.Length(); ++i)
      PoleTraits<PoleT>::Set(theNewPoles.begin()[i], aQ.data() + static_cast<size_t>(i) * Dim);
}
} // namespace

void BSplCLib::Interpolate(const Standard_Integer theDegree, const TColStd_Array1OfReal& theFlatKnots,
                           const TColStd_Array1OfReal& theParameters, const TColStd_Array1OfInteger& theContactOrders,
                           TColgp_Array1OfPnt& thePoles, Standard_Integer& theInversionProblem)
{
  // On entry thePoles hold, for each parameter, the point or the derivative named by
  // theContactOrders.
  interpolatePoints(theDegree, theFlatKnots, theParameters, theContactOrders, thePoles, theInversionProblem);
}

void BSplCLib::Interpolate(const Standard_Integer theDegree, const TColStd_Array1OfReal& theFlatKnots,
                           const TColStd_Array1OfReal& theParameters, const TColStd_Array1OfInteger& theContactOrders,
                           TColgp_Array1OfPnt2d& thePoles, Standard_Integer& theInversionProblem)
{
  interpolatePoints(theDegree, theFlatKnots, theParameters, theContactOrders, thePoles, theInversionProblem);
}

void BSplCLib::Interpolate(const Standard_Integer theDegree, const TColStd_Array1OfReal& theFlatKnots,
                           const TColStd_Array1OfReal& theParameters, const TColStd_Array1OfInteger& theContactOrders,
                           const Standard_Integer theDimension, TColStd_Array1OfReal& thePoles,
                           Standard_Integer& theInversionProblem)
{
  // Each condition has theDimension reals, so the array holds that many times the number of poles.
  if (theDimension < 1 || thePoles.Length() != (theFlatKnots.Length() - theDegree - 1) * theDimension)
    Standard_DimensionError::Raise("BSplCLib::Interpolate: wrong number of poles");
  // A copy for the same reason as in interpolatePoints. This form goes directly to the banded
  // solver.
  const Standard_BlockDeleter::Block<Standard_Real> aV =
    Standard_BlockDeleter::Make<Standard_Real>(static_cast<size_t>(thePoles.Length()));
  std::copy(thePoles.begin(), thePoles.end(), aV.get());
  interpolate(theDegree, theFlatKnots, theParameters, &theContactOrders, theDimension, aV.get(),
              theInversionProblem);
  if (theInversionProblem == 0)
    std::copy(aV.get(), aV.get() + thePoles.Length(), thePoles.begin());
}

void BSplCLib::FunctionReparameterise(const BSplCLib_EvaluatorFunction& theFunction, const Standard_Integer theDegree,
                                      const TColStd_Array1OfReal& theFlatKnots, const Standard_Integer theDimension,
                                      const Standard_Real& thePoles, const TColStd_Array1OfReal& theNewFlatKnots,
                                      const Standard_Integer theNewDegree, Standard_Real& theNewPoles,
                                      Standard_Integer& theStatus)
{
  // thePoles and theNewPoles are the first reals of whole arrays. The new one must hold
  // theDimension reals for each pole of the new flat knots, which is not checked here.
  compose(theFunction, Standard_False, theDegree, theFlatKnots, theDimension, &thePoles, theNewFlatKnots,
          theNewDegree, &theNewPoles, theStatus);
}

void BSplCLib::FunctionReparameterise(const BSplCLib_EvaluatorFunction& theFunction, const Standard_Integer theDegree,
                                      const TColStd_Array1OfReal& theFlatKnots, const TColStd_Array1OfReal& thePoles,
                                      const TColStd_Array1OfReal& theNewFlatKnots, const Standard_Integer theNewDegree,
                                      TColStd_Array1OfReal& theNewPoles, Standard_Integer& theStatus)
{
  // Here the poles are plain reals, a function of dimension one.
  composePoints(theFunction, Standard_False, theDegree, theFlatKnots, thePoles, theNewFlatKnots, theNewDegree,
                theNewPoles, theStatus);
}

void BSplCLib::FunctionReparameterise(const BSplCLib_EvaluatorFunction& theFunction, const Standard_Integer theDegree,
                                      const TColStd_Array1OfReal& theFlatKnots, const TColgp_Array1OfPnt& thePoles,
                                      const TColStd_Array1OfReal& theNewFlatKnots, const Standard_Integer theNewDegree,
                                      TColgp_Array1OfPnt& theNewPoles, Standard_Integer& theStatus)
{
  // The new degree and knots are the caller's choice. The result agrees with the composed function
  // at the sample parameters, and throughout if these knots can represent it.
  composePoints(theFunction, Standard_False, theDegree, theFlatKnots, thePoles, theNewFlatKnots, theNewDegree,
                theNewPoles, theStatus);
}

void BSplCLib::FunctionReparameterise(const BSplCLib_EvaluatorFunction& theFunction, const Standard_Integer theDegree,
                                      const TColStd_Array1OfReal& theFlatKnots, const TColgp_Array1OfPnt2d& thePoles,
                                      const TColStd_Array1OfReal& theNewFlatKnots, const Standard_Integer theNewDegree,
                                      TColgp_Array1OfPnt2d& theNewPoles, Standard_Integer& theStatus)
{
  composePoints(theFunction, Standard_False, theDegree, theFlatKnots, thePoles, theNewFlatKnots, theNewDegree,
                theNewPoles, theStatus);
}

void BSplCLib::FunctionMultiply(const BSplCLib_EvaluatorFunction& theFunction, const Standard_Integer theDegree,
                                const TColStd_Array1OfReal& theFlatKnots, const Standard_Integer theDimension,
                                const Standard_Real& thePoles, const TColStd_Array1OfReal& theNewFlatKnots,
                                const Standard_Integer theNewDegree, Standard_Real& theNewPoles,
                                Standard_Integer& theStatus)
{
  // The function multiplies all the coordinates of a tuple by the same factor.
  compose(theFunction, Standard_True, theDegree, theFlatKnots, theDimension, &thePoles, theNewFlatKnots,
          theNewDegree, &theNewPoles, theStatus);
}

void BSplCLib::FunctionMultiply(const BSplCLib_EvaluatorFunction& theFunction, const Standard_Integer theDegree,
                                const TColStd_Array1OfReal& theFlatKnots, const TColStd_Array1OfReal& thePoles,
                                const TColStd_Array1OfReal& theNewFlatKnots, const Standard_Integer theNewDegree,
                                TColStd_Array1OfReal& theNewPoles, Standard_Integer& theStatus)
{
  // A status of 0 means that theNewPoles are set.
  composePoints(theFunction, Standard_True, theDegree, theFlatKnots, thePoles, theNewFlatKnots, theNewDegree,
                theNewPoles, theStatus);
}

void BSplCLib::FunctionMultiply(const BSplCLib_EvaluatorFunction& theFunction, const Standard_Integer theDegree,
                                const TColStd_Array1OfReal& theFlatKnots, const TColgp_Array1OfPnt& thePoles,
                                const TColStd_Array1OfReal& theNewFlatKnots, const Standard_Integer theNewDegree,
                                TColgp_Array1OfPnt& theNewPoles, Standard_Integer& theStatus)
{
  // A product is represented exactly when the new degree and knots suffice for it. Multiplying by
  // a linear function needs one degree more.
  composePoints(theFunction, Standard_True, theDegree, theFlatKnots, thePoles, theNewFlatKnots, theNewDegree,
                theNewPoles, theStatus);
}

void BSplCLib::FunctionMultiply(const BSplCLib_EvaluatorFunction& theFunction, const Standard_Integer theDegree,
                                const TColStd_Array1OfReal& theFlatKnots, const TColgp_Array1OfPnt2d& thePoles,
                                const TColStd_Array1OfReal& theNewFlatKnots, const Standard_Integer theNewDegree,
                                TColgp_Array1OfPnt2d& theNewPoles, Standard_Integer& theStatus)
{
  // The scalar function is sampled once for each new pole, at the Schoenberg points of the new
  // knots.
  composePoints(theFunction, Standard_True, theDegree, theFlatKnots, thePoles, theNewFlatKnots, theNewDegree,
                theNewPoles, theStatus);
}
