#include <AppDef_BandedSplineFit.hxx>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

#if defined(__SSE2__)
  #include <emmintrin.h>
#endif

namespace
{
// The largest degree fitted; a B-spline curve goes to 25.
constexpr Standard_Integer THE_MAX_DEGREE = 30;
// Degrees up to this one run loops of a length fixed at compile time.
constexpr int THE_FIXED_DEGREES = 9;
// Loops of a length fixed at compile time are unrolled whole.
#if defined(__GNUC__)
  #define QVR_UNROLL _Pragma("GCC unroll 16")
#else
  #define QVR_UNROLL
#endif
// theY[k] += theA theX[k], k < theNb, two entries at a time.
inline void addScaled(const Standard_Integer theNb, const Standard_Real theA, const Standard_Real* theX,
                      Standard_Real* theY)
{
  Standard_Integer k = 0;
#if defined(__SSE2__)
  const __m128d aA = _mm_set1_pd(theA);
  QVR_UNROLL
  for (; k + 1 < theNb; k += 2)
    _mm_storeu_pd(theY + k, _mm_add_pd(_mm_loadu_pd(theY + k), _mm_mul_pd(aA, _mm_loadu_pd(theX + k))));
#endif
  QVR_UNROLL
  for (; k < theNb; ++k)
    theY[k] += theA * theX[k];
}

// Whether v is a parameter of the span [K(aSpan), K(aSpan + 1)), the last
// span closed at its end.
inline bool inSpan(const Standard_Real v, const Standard_Real* K, const Standard_Integer theSpan,
                   const Standard_Integer theNbPoles)
{
  return std::isfinite(v) && !(v < K[theSpan] || (theSpan < theNbPoles && v >= K[theSpan + 1]));
}

#if defined(__SSE2__)
// theY[k] += theA theX[k] + theB theZ[k], k < theNb, two entries at a time.
inline void addScaled2(const Standard_Integer theNb, const Standard_Real theA, const Standard_Real* theX,
                       const Standard_Real theB, const Standard_Real* theZ, Standard_Real* theY)
{
  const __m128d    aA = _mm_set1_pd(theA), aB = _mm_set1_pd(theB);
  Standard_Integer k  = 0;
  QVR_UNROLL
  for (; k + 1 < theNb; k += 2)
    _mm_storeu_pd(theY + k, _mm_add_pd(_mm_loadu_pd(theY + k), _mm_add_pd(_mm_mul_pd(aA, _mm_loadu_pd(theX + k)),
                                                                          _mm_mul_pd(aB, _mm_loadu_pd(theZ + k)))));
  QVR_UNROLL
  for (; k < theNb; ++k)
    theY[k] += theA * theX[k] + theB * theZ[k];
}

// The TheW basis functions at u (low lanes) and at v (high lanes) of the
// span whose knot K(L) is theK[0], the reciprocals of the recurrence in
// theInv: the recurrence of one point, two points in the lanes.
template <int TheW>
inline void pairBasis(const Standard_Real u, const Standard_Real v, const Standard_Real* theK,
                      const Standard_Real* theInv, __m128d* N)
{
  constexpr int d  = TheW - 1;
  const __m128d aU = _mm_set_pd(v, u);
  __m128d       aLeft[TheW], aRight[TheW];
  N[0] = _mm_set1_pd(1.0);
  QVR_UNROLL
  for (int j = 1; j <= d; ++j)
  {
    aLeft[j]                = _mm_sub_pd(aU, _mm_set1_pd(theK[1 - j]));
    aRight[j]               = _mm_sub_pd(_mm_set1_pd(theK[j]), aU);
    const Standard_Real* aI = theInv + j * (j - 1) / 2;
    __m128d              aSaved = _mm_setzero_pd();
    QVR_UNROLL
    for (int r = 0; r < j; ++r)
    {
      const __m128d aTemp = _mm_mul_pd(N[r], _mm_set1_pd(aI[r]));
      N[r]                = _mm_add_pd(aSaved, _mm_mul_pd(aRight[r + 1], aTemp));
      aSaved              = _mm_mul_pd(aLeft[j - r], aTemp);
    }
    N[j] = aSaved;
  }
}

// The same into theN (at u) and theM (at v).
template <int TheW>
inline void pairBasis(const Standard_Real u, const Standard_Real v, const Standard_Real* theK,
                      const Standard_Real* theInv, Standard_Real* theN, Standard_Real* theM)
{
  __m128d N[TheW];
  pairBasis<TheW>(u, v, theK, theInv, N);
  QVR_UNROLL
  for (int k = 0; k < TheW; ++k)
  {
    _mm_storel_pd(theN + k, N[k]);
    _mm_storeh_pd(theM + k, N[k]);
  }
}

// The sum of the two lanes of x.
inline Standard_Real laneSum(const __m128d x)
{
  return _mm_cvtsd_f64(_mm_add_sd(x, _mm_unpackhi_pd(x, x)));
}

// The coordinates of theNb 3D points (x, y, z each) into theLanes, each
// coordinate in both lanes of its own pair of doubles.
inline void toLanes(const Standard_Real* thePoints, const std::size_t theNb, std::vector<Standard_Real>& theLanes)
{
  static_assert(__STDCPP_DEFAULT_NEW_ALIGNMENT__ >= alignof(__m128d), "lanes read by aligned loads");
  theLanes.resize(6 * theNb);
  __m128d* const aL = reinterpret_cast<__m128d*>(theLanes.data());
  for (std::size_t k = 0; k < 3 * theNb; k += 3)
  {
    aL[k]     = _mm_set1_pd(thePoints[k]);
    aL[k + 1] = _mm_set1_pd(thePoints[k + 1]);
    aL[k + 2] = _mm_set1_pd(thePoints[k + 2]);
  }
}

// The squared distances of points theQu and theQv to the sums over k of
// theNu[k] theP[k] and theNv[k] theP[k] (3D points in lanes, see toLanes),
// one a lane, into the largest (a NaN distance wins); with theTwo false,
// that of theQu alone.
template <int TheW>
inline void pairDistance(const Standard_Real* theNu, const Standard_Real* theNv, const __m128d* theP,
                         const Standard_Real* theQu, const Standard_Real* theQv, const Standard_Boolean theTwo,
                         Standard_Real& theMax)
{
  __m128d x = _mm_setzero_pd(), y = _mm_setzero_pd(), z = _mm_setzero_pd();
  QVR_UNROLL
  for (int k = 0; k < TheW; ++k)
  {
    const __m128d n = _mm_loadh_pd(_mm_load_sd(theNu + k), theNv + k);
    x               = _mm_add_pd(x, _mm_mul_pd(n, theP[3 * k]));
    y               = _mm_add_pd(y, _mm_mul_pd(n, theP[3 * k + 1]));
    z               = _mm_add_pd(z, _mm_mul_pd(n, theP[3 * k + 2]));
  }
  x                   = _mm_sub_pd(x, _mm_set_pd(theQv[0], theQu[0]));
  y                   = _mm_sub_pd(y, _mm_set_pd(theQv[1], theQu[1]));
  z                   = _mm_sub_pd(z, _mm_set_pd(theQv[2], theQu[2]));
  const __m128d aE    = _mm_add_pd(_mm_add_pd(_mm_mul_pd(x, x), _mm_mul_pd(y, y)), _mm_mul_pd(z, z));
  const Standard_Real e = _mm_cvtsd_f64(aE);
  if (e > theMax || e != e)
    theMax = e;
  if (!theTwo)
    return;
  const Standard_Real f = _mm_cvtsd_f64(_mm_unpackhi_pd(aE, aE));
  if (f > theMax || f != f)
    theMax = f;
}

// theY[0] += the sum of the lanes of x, theY[1] += that of y.
inline void addLaneSums(const __m128d x, const __m128d y, Standard_Real* theY)
{
  const __m128d aSums = _mm_add_pd(_mm_unpacklo_pd(x, y), _mm_unpackhi_pd(x, y));
  _mm_storeu_pd(theY, _mm_add_pd(_mm_loadu_pd(theY), aSums));
}

// Points of one span taken together, two a pair: the basis of a pair in the
// lanes, then the products of a block of pairs summed in registers.
constexpr int THE_BLOCK_PAIRS = 8;
#endif

using FixedDegrees                 = std::integer_sequence<int, 1, 2, 3, 4, 5, 6, 7, 8, THE_FIXED_DEGREES>;
} // namespace

AppDef_BandedSplineFit::AppDef_BandedSplineFit()
    : myNbPoints(0),
      myNb3d(0),
      myNb2d(0),
      myNbCoords(0),
      myNbPoles(0),
      myMaxError3d(0.0),
      myMaxError2d(0.0)
{
}

void AppDef_BandedSplineFit::SetSize(const Standard_Integer theNbPoints, const Standard_Integer theNb3d,
                                     const Standard_Integer theNb2d)
{
  myNbPoints = std::max(theNbPoints, 0);
  myNb3d     = std::max(theNb3d, 0);
  myNb2d     = std::max(theNb2d, 0);
  myNbCoords = 3 * myNb3d + 2 * myNb2d;
  myPoints.assign(static_cast<std::size_t>(myNbPoints) * myNbCoords, 0.0);
  myNbSpans = mySpanDegree = 0;
}

void AppDef_BandedSplineFit::Clear()
{
  for (std::vector<Standard_Real>* aV :
       {&myPoints, &myFlatKnots, &myBasis, &myPoles, &myRhs, &myNormal, &mySums, &myDiagonal, &myBreaks, &mySpanBasis,
        &myMoments, &myAntiDiagonals, &myMomentSums, &myBezier, &myExtraction, &myLanes})
    std::vector<Standard_Real>().swap(*aV);
  for (std::vector<int>* aV : {&myFirstPole, &mySpanOf, &mySpanCount, &mySpanPole, &myExtractionRange})
    std::vector<int>().swap(*aV);
  myNbPoints = myNbCoords = myNb3d = myNb2d = myNbPoles = 0;
  myNbSpans = mySpanDegree = 0;
}

// The flat knots (1-based, K(1 .. NbPoles + Degree + 1)) of theKnots
// (one a multiplicity) and the layout of a fit of theDegree; false on
// multiplicities that do not suit the degree or fewer fitted points than
// unknown poles.
Standard_Boolean AppDef_BandedSplineFit::layout(const Standard_Real* theKnots, const TColStd_Array1OfInteger& theMults,
                                                const Standard_Integer theDegree, const Standard_Boolean theFixFirst,
                                                const Standard_Boolean theFixLast, Layout& theL)
{
  const Standard_Integer aW      = theDegree + 1;
  Standard_Integer       aNbFlat = 0;
  for (Standard_Integer i = theMults.Lower(); i <= theMults.Upper(); ++i)
  {
    if (theMults(i) < 1 || theMults(i) > aW)
      return Standard_False;
    aNbFlat += theMults(i);
  }
  if (theMults(theMults.Lower()) != aW || theMults(theMults.Upper()) != aW)
    return Standard_False;
  const Standard_Integer aNbPoles = aNbFlat - aW;
  myFlatKnots.resize(static_cast<std::size_t>(aNbFlat) + 1);
  std::size_t aPos = 1;
  for (Standard_Integer i = 0; i < theMults.Length(); ++i)
    for (Standard_Integer m = 0; m < theMults(theMults.Lower() + i); ++m)
      myFlatKnots[aPos++] = theKnots[i];
  theL.Degree   = theDegree;
  theL.NbPoles  = aNbPoles;
  theL.FirstFit = theFixFirst ? 1 : 0;
  theL.LastFit  = myNbPoints - 1 - (theFixLast ? 1 : 0);
  theL.FixFirst = theFixFirst;
  theL.FixLast  = theFixLast;
  const Standard_Integer aFirstFree = theFixFirst ? 2 : 1, aLastFree = aNbPoles - (theFixLast ? 1 : 0);
  theL.FirstFree                    = aFirstFree;
  theL.NbUnknowns                   = aLastFree - aFirstFree + 1;
  return theL.NbUnknowns >= 1 && theL.LastFit - theL.FirstFit + 1 >= theL.NbUnknowns && myNbPoints >= 1;
}

Standard_Boolean AppDef_BandedSplineFit::Perform(const Standard_Real* theParameters,
                                                 const TColStd_Array1OfReal& theKnots,
                                                 const TColStd_Array1OfInteger& theMults,
                                                 const Standard_Integer theDegree, const Standard_Boolean theFixFirst,
                                                 const Standard_Boolean theFixLast)
{
  const Standard_Integer d = theDegree, aW = d + 1;
  if (d < 1 || d > THE_MAX_DEGREE || myNbCoords < 1 || theKnots.Length() < 2
      || theKnots.Length() != theMults.Length())
    return Standard_False;
  Layout aL;
  if (!layout(&theKnots(theKnots.Lower()), theMults, d, theFixFirst, theFixLast, aL))
    return Standard_False;
  const Standard_Integer aNbPoles = aL.NbPoles;

  const std::size_t aNbRows = static_cast<std::size_t>(myNbPoints);
  if (myBasis.size() < aNbRows * aW)
  {
    // Room for the usual degrees at once (a run fits them one after the
    // other, growing), nothing of the earlier fits kept.
    myBasis.clear();
    myBasis.resize(aNbRows * std::max(aW, THE_FIXED_DEGREES + 1));
  }
  myFirstPole.resize(aNbRows);
  myRhs.resize(static_cast<std::size_t>(2 * myNbCoords));
  // The normal equations of every pole: row j (from 0) of the band holds
  // (A^T A)(j, j .. j + Degree), row j of the sums (A^T B)(j, 1 ..
  // NbCoords).  A passed-through end pole's share goes to B: the unknown
  // poles are the system of the rows between.
  myNormal.assign(static_cast<std::size_t>(aNbPoles) * aW, 0.0);
  mySums.assign(static_cast<std::size_t>(aNbPoles) * myNbCoords, 0.0);

  // The usual degrees and one 3D curve run loops of fixed length.
  const Standard_Boolean aFixed = d <= THE_FIXED_DEGREES;
  const Standard_Boolean aOne3d = myNbCoords == 3 && myNb3d == 1;
  Standard_Boolean       isOk   = Standard_False;
  if (aFixed && aOne3d)
    isOk = dispatch<3>(theParameters, aL, FixedDegrees());
  else if (aFixed)
    isOk = dispatch<0>(theParameters, aL, FixedDegrees());
  else if (aOne3d)
    isOk = assemble<0, 3>(theParameters, aL) && solveNormal<0, 3>(aL);
  else
    isOk = assemble<0, 0>(theParameters, aL) && solveNormal<0, 0>(aL);
  if (!isOk)
    return Standard_False;

  myNbPoles = aNbPoles;
  myPoles.swap(mySums);
  const Standard_Real* const aFirstPoint = ChangeRow(1);
  const Standard_Real* const aLastPoint  = ChangeRow(myNbPoints);
  for (Standard_Integer c = 0; c < myNbCoords; ++c)
  {
    if (theFixFirst)
      myPoles[c] = aFirstPoint[c];
    if (theFixLast)
      myPoles[static_cast<std::size_t>(aNbPoles - 1) * myNbCoords + c] = aLastPoint[c];
  }

  if (aFixed && aOne3d)
    measureDispatch<3>(aL, FixedDegrees());
  else if (aFixed)
    measureDispatch<0>(aL, FixedDegrees());
  else if (aOne3d)
    measure<0, 3>(aL);
  else
    measure<0, 0>(aL);
  return Standard_True;
}

template <int TheC, int... TheDegrees>
Standard_Boolean AppDef_BandedSplineFit::dispatch(const Standard_Real* theParameters, const Layout& theL,
                                                  std::integer_sequence<int, TheDegrees...>)
{
  Standard_Boolean       isOk = Standard_False;
  const Standard_Boolean aFound =
    ((theL.Degree == TheDegrees ? (isOk = assemble<TheDegrees + 1, TheC>(theParameters, theL)
                                          && solveNormal<TheDegrees + 1, TheC>(theL),
                                   true)
                                : false)
     || ...);
  return aFound ? isOk : assemble<0, TheC>(theParameters, theL) && solveNormal<0, TheC>(theL);
}

template <int TheC, int... TheDegrees>
void AppDef_BandedSplineFit::measureDispatch(const Layout& theL, std::integer_sequence<int, TheDegrees...>)
{
  const Standard_Boolean aFound =
    ((theL.Degree == TheDegrees ? (measure<TheDegrees + 1, TheC>(theL), true) : false) || ...);
  if (!aFound)
    measure<0, TheC>(theL);
}

// The basis of each fitted point and its share of the normal equations, with
// TheW basis functions a point (0: Degree + 1) and TheC coordinates (0:
// NbCoords).  The parameters run from span to span mostly forward: the
// reciprocals of the knot differences of the recurrence are made once a
// span.
template <int TheW, int TheC>
Standard_Boolean AppDef_BandedSplineFit::assemble(const Standard_Real* theParameters, const Layout& theL)
{
  const Standard_Integer     d = TheW > 0 ? TheW - 1 : theL.Degree, aW = d + 1;
  const Standard_Integer     aNbC     = TheC > 0 ? TheC : myNbCoords;
  const Standard_Integer     aNbPoles = theL.NbPoles;
  const Standard_Real* const K        = myFlatKnots.data();
  const Standard_Real* const aFirstPoint = ChangeRow(1);
  const Standard_Real* const aLastPoint  = ChangeRow(myNbPoints);
  Standard_Real* const       aNormal     = myNormal.data();
  Standard_Real* const       aSums       = mySums.data();
  Standard_Real* const       aRhs        = myRhs.data();
  // The span of the last point (none yet), the start of the search of the
  // next one's, and the reciprocals 1 / (K(L + r + 1) - K(L + 1 - j + r))
  // of its span L at aInv[j (j - 1) / 2 + r], j = 1 .. d, r < j.
  Standard_Integer aSpan = -1;
  Standard_Real    aInv[THE_MAX_DEGREE * (THE_MAX_DEGREE + 1) / 2];
  Standard_Real    aLeft[THE_MAX_DEGREE + 1], aRight[THE_MAX_DEGREE + 1];
#if defined(__SSE2__)
  // The passed-through end points in both lanes.
  __m128d aFirst[3], aLast[3];
  for (int c = 0; c < 3; ++c)
  {
    aFirst[c] = _mm_set1_pd(aFirstPoint[c < aNbC ? c : 0]);
    aLast[c]  = _mm_set1_pd(aLastPoint[c < aNbC ? c : 0]);
  }
  (void)aFirst;
  (void)aLast;
#endif
  for (Standard_Integer i = theL.FirstFit; i <= theL.LastFit; ++i)
  {
    const Standard_Real u = theParameters[i];
    if (!std::isfinite(u))
      return Standard_False;
    // The span L (Degree + 1 .. NbPoles) with K(L) <= u < K(L + 1), the last
    // one for u at or past the end.
    if (aSpan < 0 || u < K[aSpan] || (aSpan < aNbPoles && u >= K[aSpan + 1]))
    {
      // A few knots forward (points mostly run forward through spans of a
      // few points), else a search.
      Standard_Integer aNext = aSpan;
      if (aSpan >= 0 && u >= K[aSpan])
        for (Standard_Integer aStep = 0; aStep <= 2 * aW && aNext < aNbPoles && u >= K[aNext + 1]; ++aStep)
          ++aNext;
      if (aNext > aSpan && (aNext == aNbPoles || u < K[aNext + 1]))
        aSpan = aNext;
      else
      {
        const Standard_Real* const aFrom = K + aW + 1;
        const Standard_Real* const aTo   = K + aNbPoles + 1;
        aSpan = static_cast<Standard_Integer>(std::upper_bound(aFrom, aTo, u) - K) - 1;
      }
      if (!(K[aSpan + 1] > K[aSpan]))
        return Standard_False;
      for (Standard_Integer j = 1, q = 0; j <= d; ++j)
        for (Standard_Integer r = 0; r < j; ++r, ++q)
          aInv[q] = 1.0 / (K[aSpan + r + 1] - K[aSpan + 1 - j + r]);
    }
    const Standard_Integer aFirstPole = aSpan - d;
    const Standard_Boolean aAtFirst   = theL.FixFirst && aFirstPole == 1;
    const Standard_Boolean aAtLast    = theL.FixLast && aFirstPole + d == aNbPoles;
#if defined(__SSE2__)
    if constexpr (TheW > 0 && TheC == 3)
    {
      // The points of this span from i on, in blocks of pairs (the last
      // pair of an odd run has a zero basis in its high lanes).
      const std::size_t      aC0 = static_cast<std::size_t>(aFirstPole - 1);
      Standard_Integer       aEnd = i + 1;
      while (aEnd <= theL.LastFit)
      {
        if (!inSpan(theParameters[aEnd], K, aSpan, aNbPoles))
          break;
        ++aEnd;
      }
      for (Standard_Integer s = i; s < aEnd; s += 2 * THE_BLOCK_PAIRS)
      {
        const Standard_Integer aNbPairs = std::min(THE_BLOCK_PAIRS, (aEnd - s + 1) / 2);
        __m128d                aB[THE_BLOCK_PAIRS][TheW], aQ[THE_BLOCK_PAIRS][3];
        for (Standard_Integer p = 0; p < aNbPairs; ++p)
        {
          const Standard_Integer aI = s + 2 * p;
          const Standard_Boolean aTwo = aI + 1 < aEnd;
          __m128d* const         B    = aB[p];
          pairBasis<TheW>(theParameters[aI], aTwo ? theParameters[aI + 1] : theParameters[aI], K + aSpan, aInv,
                          B);
          Standard_Real* const aN = &myBasis[static_cast<std::size_t>(aI) * TheW];
          const Standard_Real* const aP = ChangeRow(aI + 1);
          myFirstPole[static_cast<std::size_t>(aI)] = aFirstPole;
          if (aTwo)
          {
            myFirstPole[static_cast<std::size_t>(aI + 1)] = aFirstPole;
            QVR_UNROLL
            for (int k = 0; k < TheW; ++k)
            {
              _mm_storel_pd(aN + k, B[k]);
              _mm_storeh_pd(aN + TheW + k, B[k]);
            }
            QVR_UNROLL
            for (int c = 0; c < 3; ++c)
              aQ[p][c] = _mm_set_pd(aP[3 + c], aP[c]);
          }
          else
          {
            QVR_UNROLL
            for (int k = 0; k < TheW; ++k)
            {
              _mm_storel_pd(aN + k, B[k]);
              B[k] = _mm_move_sd(_mm_setzero_pd(), B[k]);
            }
            QVR_UNROLL
            for (int c = 0; c < 3; ++c)
              aQ[p][c] = _mm_set_sd(aP[c]);
          }
          // A passed-through end pole's share moves to the right-hand side.
          if (aAtFirst)
          {
            QVR_UNROLL
            for (int c = 0; c < 3; ++c)
              aQ[p][c] = _mm_sub_pd(aQ[p][c], _mm_mul_pd(B[0], aFirst[c]));
          }
          if (aAtLast)
          {
            QVR_UNROLL
            for (int c = 0; c < 3; ++c)
              aQ[p][c] = _mm_sub_pd(aQ[p][c], _mm_mul_pd(B[TheW - 1], aLast[c]));
          }
        }
        QVR_UNROLL
        for (int a = 0; a < TheW; ++a)
        {
          __m128d aG[TheW], aR[3];
          QVR_UNROLL
          for (int b = a; b < TheW; ++b)
            aG[b] = _mm_setzero_pd();
          aR[0] = aR[1] = aR[2] = _mm_setzero_pd();
          for (Standard_Integer p = 0; p < aNbPairs; ++p)
          {
            const __m128d aNa = aB[p][a];
            QVR_UNROLL
            for (int b = a; b < TheW; ++b)
              aG[b] = _mm_add_pd(aG[b], _mm_mul_pd(aNa, aB[p][b]));
            QVR_UNROLL
            for (int c = 0; c < 3; ++c)
              aR[c] = _mm_add_pd(aR[c], _mm_mul_pd(aNa, aQ[p][c]));
          }
          // The lanes of two entries summed at once.
          Standard_Real* const aRow = aNormal + (aC0 + a) * TheW;
          QVR_UNROLL
          for (int b = a; b < TheW; b += 2)
          {
            if (b + 1 < TheW)
              addLaneSums(aG[b], aG[b + 1], aRow + (b - a));
            else
              aRow[b - a] += laneSum(aG[b]);
          }
          Standard_Real* const aSum = aSums + (aC0 + a) * 3;
          addLaneSums(aR[0], aR[1], aSum);
          aSum[2] += laneSum(aR[2]);
        }
      }
      i = aEnd - 1;
      continue;
    }
#endif
    Standard_Real* const   N          = &myBasis[static_cast<std::size_t>(i) * aW];
#if defined(__SSE2__)
    // The next point in the same span is taken with this one, two lanes at
    // a time.
    if (TheW > 0 && i < theL.LastFit)
    {
      const Standard_Real v = theParameters[i + 1];
      if (inSpan(v, K, aSpan, aNbPoles))
      {
        Standard_Real* const M = N + aW;
        pairBasis<TheW>(u, v, K + aSpan, aInv, N, M);
        myFirstPole[static_cast<std::size_t>(i)]     = aFirstPole;
        myFirstPole[static_cast<std::size_t>(i + 1)] = aFirstPole;
        const Standard_Real* aQ = ChangeRow(i + 1);
        const Standard_Real* aR = ChangeRow(i + 2);
        if (aAtFirst || aAtLast)
        {
          Standard_Real* const aRhsR = aRhs + aNbC;
          for (Standard_Integer c = 0; c < aNbC; ++c)
          {
            aRhs[c]  = aQ[c] - (aAtFirst ? N[0] * aFirstPoint[c] : 0.0) - (aAtLast ? N[d] * aLastPoint[c] : 0.0);
            aRhsR[c] = aR[c] - (aAtFirst ? M[0] * aFirstPoint[c] : 0.0) - (aAtLast ? M[d] * aLastPoint[c] : 0.0);
          }
          aQ = aRhs;
          aR = aRhsR;
        }
        const std::size_t aC0 = static_cast<std::size_t>(aFirstPole - 1);
        QVR_UNROLL
        for (Standard_Integer a = 0; a < aW; ++a)
        {
          addScaled2(aW - a, N[a], N + a, M[a], M + a, aNormal + (aC0 + a) * aW);
          addScaled2(aNbC, N[a], aQ, M[a], aR, aSums + (aC0 + a) * aNbC);
        }
        ++i;
        continue;
      }
    }
#endif
    // The non-zero basis functions at u, poles aSpan - d .. aSpan.
    N[0] = 1.0;
    QVR_UNROLL
    for (Standard_Integer j = 1; j <= d; ++j)
    {
      aLeft[j]                      = u - K[aSpan + 1 - j];
      aRight[j]                     = K[aSpan + j] - u;
      const Standard_Real* const aI = aInv + j * (j - 1) / 2;
      Standard_Real              aSaved = 0.0;
      QVR_UNROLL
      for (Standard_Integer r = 0; r < j; ++r)
      {
        const Standard_Real aTemp = N[r] * aI[r];
        N[r]                      = aSaved + aRight[r + 1] * aTemp;
        aSaved                    = aLeft[j - r] * aTemp;
      }
      N[j] = aSaved;
    }
    myFirstPole[static_cast<std::size_t>(i)] = aFirstPole;

    // The point's share, a passed-through end pole's moved to the
    // right-hand side (what is summed in that pole's row and column lies
    // outside the system of the unknown poles and is never read).
    const Standard_Real* aQ = ChangeRow(i + 1);
    if (aAtFirst || aAtLast)
    {
      for (Standard_Integer c = 0; c < aNbC; ++c)
        aRhs[c] = aQ[c] - (aAtFirst ? N[0] * aFirstPoint[c] : 0.0) - (aAtLast ? N[d] * aLastPoint[c] : 0.0);
      aQ = aRhs;
    }
    const std::size_t aC0 = static_cast<std::size_t>(aFirstPole - 1);
    QVR_UNROLL
    for (Standard_Integer a = 0; a < aW; ++a)
    {
      const Standard_Real aVa = N[a];
      addScaled(aW - a, aVa, N + a, aNormal + (aC0 + a) * aW);
      addScaled(aNbC, aVa, aQ, aSums + (aC0 + a) * aNbC);
    }
  }
  return Standard_True;
}

// The Cholesky factor U (A = U^T U) of the system of the unknown poles
// (rows FirstFree - 1 .. of the band, Degree + 1 entries a row from the
// diagonal) in place, each row once done taken away from the rows it
// reaches, then the solutions of every coordinate in place of the sums.
// False on a pivot that is not above 1e-20 times its diagonal entry (a
// singular system), or not finite.
template <int TheW, int TheC>
Standard_Boolean AppDef_BandedSplineFit::solveNormal(const Layout& theL)
{
  const Standard_Integer aW = TheW > 0 ? TheW : theL.Degree + 1, aNbC = TheC > 0 ? TheC : myNbCoords;
  const Standard_Integer n  = theL.NbUnknowns;
  Standard_Real* const   A  = myNormal.data() + static_cast<std::size_t>(theL.FirstFree - 1) * aW;
  Standard_Real* const   X  = mySums.data() + static_cast<std::size_t>(theL.FirstFree - 1) * aNbC;
  myDiagonal.resize(static_cast<std::size_t>(std::max(n, 1)));
  for (Standard_Integer i = 0; i < n; ++i)
    myDiagonal[static_cast<std::size_t>(i)] = A[static_cast<std::size_t>(i) * aW];
  for (Standard_Integer i = 0; i < n; ++i)
  {
    Standard_Real* const aRowI = A + static_cast<std::size_t>(i) * aW;
    const Standard_Real  d     = aRowI[0];
    if (!(d > 1.0e-20 * myDiagonal[static_cast<std::size_t>(i)]) || !std::isfinite(d))
      return Standard_False;
    const Standard_Real    u    = std::sqrt(d);
    const Standard_Real    aInv = 1.0 / u;
    const Standard_Integer aNb  = std::min(aW, n - i);
    aRowI[0]                    = u;
    if (TheW > 0 && aNb == TheW)
    {
      // A whole band row (all but the last rows), in loops of fixed length.
      QVR_UNROLL
      for (Standard_Integer k = 1; k < TheW; ++k)
        aRowI[k] *= aInv;
      QVR_UNROLL
      for (Standard_Integer k = 1; k < TheW; ++k)
        addScaled(TheW - k, -aRowI[k], aRowI + k, aRowI + static_cast<std::size_t>(k) * TheW);
      continue;
    }
    QVR_UNROLL
    for (Standard_Integer k = 1; k < aW; ++k)
      if (k < aNb)
        aRowI[k] *= aInv;
    QVR_UNROLL
    for (Standard_Integer k = 1; k < aW; ++k)
      if (k < aNb)
        addScaled(aNb - k, -aRowI[k], aRowI + k, aRowI + static_cast<std::size_t>(k) * aW);
  }
#if defined(__SSE2__)
  if constexpr (TheW > 0 && TheC == 3)
  {
    // One 3D curve: each solution summed in registers from the rows it
    // reads (x, y in the lanes, z alone), U^T y = b by the columns of U
    // above the diagonal, then U x = y by its rows.
    for (Standard_Integer i = 0; i < n; ++i)
    {
      Standard_Real* const aXi = X + static_cast<std::size_t>(i) * 3;
      __m128d              aXY = _mm_loadu_pd(aXi);
      Standard_Real        aZ  = aXi[2];
      QVR_UNROLL
      for (Standard_Integer k = 1; k < TheW; ++k)
        if (k <= i)
        {
          const Standard_Real        u   = A[static_cast<std::size_t>(i - k) * TheW + k];
          const Standard_Real* const aXk = aXi - static_cast<std::size_t>(k) * 3;
          aXY                            = _mm_sub_pd(aXY, _mm_mul_pd(_mm_set1_pd(u), _mm_loadu_pd(aXk)));
          aZ -= u * aXk[2];
        }
      const Standard_Real aInv = 1.0 / A[static_cast<std::size_t>(i) * TheW];
      _mm_storeu_pd(aXi, _mm_mul_pd(aXY, _mm_set1_pd(aInv)));
      aXi[2] = aZ * aInv;
    }
    for (Standard_Integer i = n - 1; i >= 0; --i)
    {
      const Standard_Real* const aRowI = A + static_cast<std::size_t>(i) * TheW;
      Standard_Real* const       aXi   = X + static_cast<std::size_t>(i) * 3;
      __m128d                    aXY   = _mm_loadu_pd(aXi);
      Standard_Real              aZ    = aXi[2];
      QVR_UNROLL
      for (Standard_Integer k = 1; k < TheW; ++k)
        if (i + k < n)
        {
          const Standard_Real* const aXk = aXi + static_cast<std::size_t>(k) * 3;
          aXY = _mm_sub_pd(aXY, _mm_mul_pd(_mm_set1_pd(aRowI[k]), _mm_loadu_pd(aXk)));
          aZ -= aRowI[k] * aXk[2];
        }
      const Standard_Real aInv = 1.0 / aRowI[0];
      _mm_storeu_pd(aXi, _mm_mul_pd(aXY, _mm_set1_pd(aInv)));
      aXi[2] = aZ * aInv;
      if (!std::isfinite(aXi[0]) || !std::isfinite(aXi[1]) || !std::isfinite(aXi[2]))
        return Standard_False;
    }
    return Standard_True;
  }
#endif
  // U^T y = b, each row once done taken away from the rows below, then
  // U x = y.
  for (Standard_Integer i = 0; i < n; ++i)
  {
    const Standard_Real* const aRowI = A + static_cast<std::size_t>(i) * aW;
    Standard_Real* const       aXi   = X + static_cast<std::size_t>(i) * aNbC;
    const Standard_Real        aInv  = 1.0 / aRowI[0];
    const Standard_Integer     aNb   = std::min(aW, n - i);
    QVR_UNROLL
    for (Standard_Integer c = 0; c < aNbC; ++c)
      aXi[c] *= aInv;
    QVR_UNROLL
    for (Standard_Integer k = 1; k < aW; ++k)
      if (k < aNb)
        addScaled(aNbC, -aRowI[k], aXi, aXi + static_cast<std::size_t>(k) * aNbC);
  }
  for (Standard_Integer i = n - 1; i >= 0; --i)
  {
    const Standard_Real* const aRowI = A + static_cast<std::size_t>(i) * aW;
    Standard_Real* const       aXi   = X + static_cast<std::size_t>(i) * aNbC;
    const Standard_Integer     aNb   = std::min(aW, n - i);
    QVR_UNROLL
    for (Standard_Integer k = 1; k < aW; ++k)
      if (k < aNb)
        addScaled(aNbC, -aRowI[k], aXi + static_cast<std::size_t>(k) * aNbC, aXi);
    const Standard_Real aInv = 1.0 / aRowI[0];
    for (Standard_Integer c = 0; c < aNbC; ++c)
    {
      aXi[c] *= aInv;
      if (!std::isfinite(aXi[c]))
        return Standard_False;
    }
  }
  return Standard_True;
}

// The largest 3D and 2D distances of the fitted points to their curves at
// their parameters (a NaN distance wins).
template <int TheW, int TheC>
void AppDef_BandedSplineFit::measure(const Layout& theL)
{
  const Standard_Integer aW   = TheW > 0 ? TheW : theL.Degree + 1;
  const Standard_Integer aNbC = TheC > 0 ? TheC : myNbCoords;
  Standard_Real          aMax3 = 0.0, aMax2 = 0.0;
#if defined(__SSE2__)
  if constexpr (TheW > 0 && TheC == 3)
  {
    // Two points of one span at a time, one a lane.
    toLanes(myPoles.data(), static_cast<std::size_t>(theL.NbPoles), myLanes);
    const __m128d* const aP = reinterpret_cast<const __m128d*>(myLanes.data());
    for (Standard_Integer i = theL.FirstFit; i <= theL.LastFit;)
    {
      const std::size_t      aI   = static_cast<std::size_t>(i);
      const Standard_Boolean aTwo = i < theL.LastFit && myFirstPole[aI + 1] == myFirstPole[aI];
      const Standard_Real*   aNu  = &myBasis[aI * TheW];
      const Standard_Real*   aQu  = ChangeRow(i + 1);
      pairDistance<TheW>(aNu, aTwo ? aNu + TheW : aNu, aP + static_cast<std::size_t>(myFirstPole[aI] - 1) * 3, aQu,
                         aTwo ? aQu + 3 : aQu, aTwo, aMax3);
      i += aTwo ? 2 : 1;
    }
    myMaxError3d = std::sqrt(aMax3);
    myMaxError2d = 0.0;
    return;
  }
#endif
  for (Standard_Integer i = theL.FirstFit; i <= theL.LastFit; ++i)
  {
    const Standard_Real* const N = &myBasis[static_cast<std::size_t>(i) * aW];
    addDistance<TheW, TheC>(N, aW, &myPoles[static_cast<std::size_t>(myFirstPole[i] - 1) * aNbC], ChangeRow(i + 1),
                            aMax3, aMax2);
  }
  myMaxError3d = std::sqrt(aMax3);
  myMaxError2d = std::sqrt(aMax2);
}

Standard_Boolean AppDef_BandedSplineFit::PrepareSpans(const Standard_Real* theParameters,
                                                      const TColStd_Array1OfReal& theKnots,
                                                      const Standard_Integer theMaxDegree,
                                                      const Standard_Boolean theFixFirst,
                                                      const Standard_Boolean theFixLast)
{
  myNbSpans = mySpanDegree = 0;
  const Standard_Integer aNbSpans = theKnots.Length() - 1, aW = theMaxDegree + 1;
  if (theMaxDegree < 1 || theMaxDegree > THE_FIXED_DEGREES || aNbSpans < 1 || myNbCoords < 1 || myNbPoints < 1)
    return Standard_False;
  myBreaks.resize(static_cast<std::size_t>(aNbSpans) + 1);
  for (Standard_Integer i = 0; i <= aNbSpans; ++i)
  {
    myBreaks[i] = theKnots(theKnots.Lower() + i);
    if (!std::isfinite(myBreaks[i]) || (i > 0 && !(myBreaks[i] > myBreaks[i - 1])))
      return Standard_False;
  }
  const std::size_t aNbRows = static_cast<std::size_t>(myNbPoints);
  mySpanOf.assign(aNbRows, 0);
  mySpanBasis.resize(aNbRows * aW);
  myMoments.resize(static_cast<std::size_t>(aNbSpans) * aW * aW);
  myAntiDiagonals.assign(static_cast<std::size_t>(aNbSpans) * 2 * (2 * aW - 1), 0.0);
  myMomentSums.assign(static_cast<std::size_t>(aNbSpans) * aW * myNbCoords, 0.0);
  mySpanCount.assign(static_cast<std::size_t>(aNbSpans), 0);
  myNbSpans = aNbSpans;
  if (!sumSpansDispatch(theParameters, theFixFirst ? 1 : 0, myNbPoints - 1 - (theFixLast ? 1 : 0), aW,
                        FixedDegrees()))
  {
    myNbSpans = 0;
    return Standard_False;
  }
  // The squares in full, for the products of the fits, from the sums by
  // anti-diagonal: B(D, a) B(D, b) = C(D, a) C(D, b) / C(2 D, a + b)
  // B(2 D, a + b), so that the products of one anti-diagonal are those of
  // its middle entry (a + b = k, a = k / 2) times C(D, a) C(D, b) over
  // C(D, k / 2) C(D, k - k / 2).
  Standard_Real aBinomial[THE_SPAN_WIDTH];
  aBinomial[0] = 1.0;
  for (Standard_Integer a = 1; a < aW; ++a)
    aBinomial[a] = aBinomial[a - 1] * (aW - a) / a;
  for (Standard_Integer j = 0; j < aNbSpans; ++j)
  {
    Standard_Real* const       M = &myMoments[static_cast<std::size_t>(j) * aW * aW];
    const Standard_Real* const G = &myAntiDiagonals[static_cast<std::size_t>(j) * 2 * (2 * aW - 1)];
    for (Standard_Integer a = 0; a < aW; ++a)
      for (Standard_Integer b = a; b < aW; ++b)
      {
        const Standard_Integer k = a + b, aMid = k / 2;
        const Standard_Real    aSum = G[2 * k] + G[2 * k + 1];
        M[a * aW + b] = M[b * aW + a] =
          a == aMid ? aSum : aSum * (aBinomial[a] * aBinomial[b]) / (aBinomial[aMid] * aBinomial[k - aMid]);
      }
  }
  mySpanDegree   = theMaxDegree;
  mySpanFixFirst = theFixFirst;
  mySpanFixLast  = theFixLast;
  return Standard_True;
}

template <int... TheDegrees>
Standard_Boolean AppDef_BandedSplineFit::sumSpansDispatch(const Standard_Real* theParameters,
                                                          const Standard_Integer theFirst,
                                                          const Standard_Integer theLast,
                                                          const Standard_Integer theW,
                                                          std::integer_sequence<int, TheDegrees...>)
{
  Standard_Boolean isOk = Standard_False;
  ((theW == TheDegrees + 1 ? (isOk = sumSpans<TheDegrees + 1>(theParameters, theFirst, theLast), true) : false)
   || ...);
  return isOk;
}

// The span and the Bernstein values (degree TheW - 1, at the parameter
// local to the span) of each fitted point, and their sums by span.
template <int TheW>
Standard_Boolean AppDef_BandedSplineFit::sumSpans(const Standard_Real* theParameters, const Standard_Integer theFirst,
                                                  const Standard_Integer theLast)
{
  constexpr int              d        = TheW - 1;
  const Standard_Integer     aNbSpans = myNbSpans, aNbC = myNbCoords;
  const Standard_Real* const aBreaks  = myBreaks.data();
  Standard_Integer           j        = 0;
  Standard_Real              aStart = aBreaks[0], aScale = 1.0 / (aBreaks[1] - aBreaks[0]);
  for (Standard_Integer i = theFirst; i <= theLast; ++i)
  {
    const Standard_Real u = theParameters[i];
    if (!std::isfinite(u))
      return Standard_False;
    // The span with aBreaks[j] <= u < aBreaks[j + 1], the first one for u
    // below the start, the last one for u at or past the end.
    if ((j > 0 && u < aBreaks[j]) || (j + 1 < aNbSpans && u >= aBreaks[j + 1]))
    {
      if (j + 2 < aNbSpans && u >= aBreaks[j + 1] && u < aBreaks[j + 2])
        ++j;
      else
        j = static_cast<Standard_Integer>(std::upper_bound(aBreaks + 1, aBreaks + aNbSpans, u) - aBreaks) - 1;
      aStart = aBreaks[j];
      aScale = 1.0 / (aBreaks[j + 1] - aBreaks[j]);
    }
    const Standard_Real t = (u - aStart) * aScale, s = 1.0 - t;
    Standard_Real* const B = &mySpanBasis[static_cast<std::size_t>(i) * TheW];
#if defined(__SSE2__)
    // The next point in the same span is taken with this one, two lanes at
    // a time.
    if (i < theLast)
    {
      const Standard_Real v = theParameters[i + 1];
      if (std::isfinite(v) && !(j > 0 && v < aBreaks[j]) && !(j + 1 < aNbSpans && v >= aBreaks[j + 1]))
      {
        const __m128d aT = _mm_set_pd((v - aStart) * aScale, t), aS = _mm_sub_pd(_mm_set1_pd(1.0), aT);
        __m128d       aB[TheW];
        aB[0] = _mm_set1_pd(1.0);
        QVR_UNROLL
        for (int k = 1; k <= d; ++k)
        {
          __m128d aSaved = _mm_setzero_pd();
          QVR_UNROLL
          for (int r = 0; r < k; ++r)
          {
            const __m128d aTemp = aB[r];
            aB[r]               = _mm_add_pd(aSaved, _mm_mul_pd(aS, aTemp));
            aSaved              = _mm_mul_pd(aT, aTemp);
          }
          aB[k] = aSaved;
        }
        Standard_Real* const C = B + TheW;
        QVR_UNROLL
        for (int k = 0; k < TheW; ++k)
        {
          _mm_storel_pd(B + k, aB[k]);
          _mm_storeh_pd(C + k, aB[k]);
        }
        mySpanOf[static_cast<std::size_t>(i)]     = j;
        mySpanOf[static_cast<std::size_t>(i + 1)] = j;
        mySpanCount[static_cast<std::size_t>(j)] += 2;
        // The middle product of each anti-diagonal, a point a lane.
        Standard_Real* const G = &myAntiDiagonals[static_cast<std::size_t>(j) * 2 * (2 * TheW - 1)];
        QVR_UNROLL
        for (int k = 0; k <= 2 * d; ++k)
          _mm_storeu_pd(G + 2 * k, _mm_add_pd(_mm_loadu_pd(G + 2 * k), _mm_mul_pd(aB[k / 2], aB[k - k / 2])));
        Standard_Real* const       R   = &myMomentSums[static_cast<std::size_t>(j) * TheW * aNbC];
        const Standard_Real* const aQ  = ChangeRow(i + 1);
        const Standard_Real* const aQ2 = ChangeRow(i + 2);
        QVR_UNROLL
        for (int a = 0; a < TheW; ++a)
          addScaled2(aNbC, B[a], aQ, C[a], aQ2, R + a * aNbC);
        ++i;
        continue;
      }
    }
#endif
    B[0]                   = 1.0;
    QVR_UNROLL
    for (int k = 1; k <= d; ++k)
    {
      Standard_Real aSaved = 0.0;
      QVR_UNROLL
      for (int r = 0; r < k; ++r)
      {
        const Standard_Real aTemp = B[r];
        B[r]                      = aSaved + s * aTemp;
        aSaved                    = t * aTemp;
      }
      B[k] = aSaved;
    }
    mySpanOf[static_cast<std::size_t>(i)] = j;
    ++mySpanCount[static_cast<std::size_t>(j)];
    Standard_Real* const G = &myAntiDiagonals[static_cast<std::size_t>(j) * 2 * (2 * TheW - 1)];
    QVR_UNROLL
    for (int k = 0; k <= 2 * d; ++k)
      G[2 * k] += B[k / 2] * B[k - k / 2];
    Standard_Real* const       R  = &myMomentSums[static_cast<std::size_t>(j) * TheW * aNbC];
    const Standard_Real* const aQ = ChangeRow(i + 1);
    QVR_UNROLL
    for (int a = 0; a < TheW; ++a)
      addScaled(aNbC, B[a], aQ, R + a * aNbC);
  }
  return Standard_True;
}

// The Bernstein coefficients of degree TheWD - 1 of the TheW basis functions
// (degree d = TheW - 1) of span theSpan (flat span theFlatSpan of theFlat)
// into theE, row a for function a, and the first and the last non-zero
// coefficient of each row into theRange (an empty row: 1, 0).  Coefficient
// k of degree d is the blossom of the basis at (the span's start d - k
// times, its end k times): the basis's recurrence with one argument a
// level, the levels of the start shared by every k; then raised by
// theElevation.
template <int TheWD, int TheW>
void AppDef_BandedSplineFit::spanBasis(const Standard_Integer theSpan, const Standard_Real* theFlat,
                                       const Standard_Integer theFlatSpan,
                                       const Standard_Real (*theElevation)[THE_SPAN_WIDTH], Standard_Real* theE,
                                       int* theRange) const
{
  constexpr int          aNbFactors = THE_SPAN_WIDTH * (THE_SPAN_WIDTH + 1) / 2;
  constexpr int          d          = TheW - 1;
  const Standard_Integer L          = theFlatSpan;
  const Standard_Real    x = myBreaks[theSpan], y = myBreaks[theSpan + 1];
  // The factors of level j, term r, at the start (X) and at the end (Y):
  // right (K(L + r + 1) - v) and left (v - K(L + 1 - j + r)) over their sum.
  Standard_Real aRX[aNbFactors], aLX[aNbFactors], aRY[aNbFactors], aLY[aNbFactors];
  QVR_UNROLL
  for (Standard_Integer j = 1, q = 0; j <= d; ++j)
    QVR_UNROLL
    for (Standard_Integer r = 0; r < j; ++r, ++q)
    {
      const Standard_Real aK1 = theFlat[L + r + 1], aK0 = theFlat[L + 1 - j + r];
      const Standard_Real aInv = 1.0 / (aK1 - aK0);
      aRX[q]                   = (aK1 - x) * aInv;
      aLX[q]                   = (x - aK0) * aInv;
      aRY[q]                   = (aK1 - y) * aInv;
      aLY[q]                   = (y - aK0) * aInv;
    }
  // Level j of the recurrence on N (j terms in, j + 1 out).
  auto aLevel = [](Standard_Real* N, const Standard_Integer j, const Standard_Real* aR, const Standard_Real* aL) {
    const Standard_Integer q      = j * (j - 1) / 2;
    Standard_Real          aSaved = 0.0;
    QVR_UNROLL
    for (Standard_Integer r = 0; r < j; ++r)
    {
      const Standard_Real aTemp = N[r];
      N[r]                      = aSaved + aR[q + r] * aTemp;
      aSaved                    = aL[q + r] * aTemp;
    }
    N[j] = aSaved;
  };
  // aX[j]: the first j levels at the start.
  Standard_Real aX[THE_SPAN_WIDTH][THE_SPAN_WIDTH];
  aX[0][0] = 1.0;
  QVR_UNROLL
  for (Standard_Integer j = 1; j <= d; ++j)
  {
    QVR_UNROLL
    for (Standard_Integer r = 0; r < j; ++r)
      aX[j][r] = aX[j - 1][r];
    aLevel(aX[j], j, aRX, aLX);
  }
  Standard_Real aC[THE_SPAN_WIDTH][THE_SPAN_WIDTH];
  QVR_UNROLL
  for (Standard_Integer k = 0; k <= d; ++k)
  {
    Standard_Real N[THE_SPAN_WIDTH];
    QVR_UNROLL
    for (Standard_Integer r = 0; r <= d - k; ++r)
      N[r] = aX[d - k][r];
    QVR_UNROLL
    for (Standard_Integer j = d - k + 1; j <= d; ++j)
      aLevel(N, j, aRY, aLY);
    QVR_UNROLL
    for (Standard_Integer a = 0; a <= d; ++a)
      aC[a][k] = N[a];
  }
  for (Standard_Integer a = 0; a <= d; ++a)
  {
    Standard_Real* const aRow = theE + static_cast<std::size_t>(a) * TheWD;
    if (d + 1 == TheWD)
    {
      for (Standard_Integer l = 0; l < TheWD; ++l)
        aRow[l] = aC[a][l];
    }
    else
    {
      QVR_UNROLL
      for (Standard_Integer l = 0; l < TheWD; ++l)
        aRow[l] = 0.0;
      // Row k of the elevation is zero outside k .. k + TheWD - 1 - d.
      for (Standard_Integer k = 0; k <= d; ++k)
        if (aC[a][k] != 0.0)
          for (Standard_Integer l = k; l < k + TheWD - d; ++l)
            aRow[l] += aC[a][k] * theElevation[k][l];
    }
    Standard_Integer aLo = 0, aHi = TheWD - 1;
    while (aLo < TheWD && aRow[aLo] == 0.0)
      ++aLo;
    while (aHi >= aLo && aRow[aHi] == 0.0)
      --aHi;
    theRange[2 * a]     = aLo < TheWD ? aLo : 1;
    theRange[2 * a + 1] = aLo < TheWD ? aHi : 0;
  }
}

// spanBasis at the degree of the fit, theDegree (at most TheWD - 1).
template <int TheWD, int... TheDegrees>
void AppDef_BandedSplineFit::spanBasisDispatch(const Standard_Integer theSpan, const Standard_Integer theDegree,
                                               const Standard_Real* theFlat, const Standard_Integer theFlatSpan,
                                               const Standard_Real (*theElevation)[THE_SPAN_WIDTH],
                                               Standard_Real* theE, int* theRange,
                                               std::integer_sequence<int, TheDegrees...>) const
{
  (void)((theDegree == TheDegrees ? (spanBasis<TheWD, (TheDegrees + 1 <= TheWD ? TheDegrees + 1 : TheWD)>(
                                        theSpan, theFlat, theFlatSpan, theElevation, theE, theRange),
                                     true)
                                  : false)
         || ...);
}

Standard_Boolean AppDef_BandedSplineFit::PerformOnSpans(const TColStd_Array1OfInteger& theMults,
                                                        const Standard_Integer        theDegree)
{
  const Standard_Integer d = theDegree, aW = d + 1, D = mySpanDegree, S = myNbSpans;
  if (d < 1 || d > D || S < 1 || theMults.Length() != S + 1)
    return Standard_False;
  Layout aL;
  if (!layout(myBreaks.data(), theMults, d, mySpanFixFirst, mySpanFixLast, aL))
    return Standard_False;
  mySpanPole.resize(static_cast<std::size_t>(S));
  for (Standard_Integer j = 0, aFlatSpan = aW; j < S; ++j)
  {
    if (j > 0)
      aFlatSpan += theMults(theMults.Lower() + j);
    mySpanPole[j] = aFlatSpan;
  }
  return spanDispatch(aL, FixedDegrees());
}

template <int... TheDegrees>
Standard_Boolean AppDef_BandedSplineFit::spanDispatch(const Layout& theL, std::integer_sequence<int, TheDegrees...>)
{
  Standard_Boolean isOk = Standard_False;
  ((mySpanDegree == TheDegrees ? (isOk = performOnSpans<TheDegrees + 1>(theL), true) : false) || ...);
  return isOk;
}

template <int TheC, int... TheDegrees>
Standard_Boolean AppDef_BandedSplineFit::solveDispatch(const Layout& theL, std::integer_sequence<int, TheDegrees...>)
{
  Standard_Boolean isOk = Standard_False;
  const Standard_Boolean aFound =
    ((theL.Degree == TheDegrees ? (isOk = solveNormal<TheDegrees + 1, TheC>(theL), true) : false) || ...);
  return aFound ? isOk : solveNormal<0, TheC>(theL);
}

// The fit of one degree from the sums of the spans (mySpanPole holding each
// span's flat span): with E the Bernstein coefficients of a span's basis,
// its share of the normal equations is E M E^T and E R; the distances are
// measured on the Bezier points E^T P of the curve on each span.
template <int TheWD>
Standard_Boolean AppDef_BandedSplineFit::performOnSpans(const Layout& theL)
{
  const Standard_Integer d = theL.Degree, aW = d + 1, S = myNbSpans, aNbPoles = theL.NbPoles;
  const Standard_Integer aNbC = myNbCoords;
  const std::size_t      aC   = static_cast<std::size_t>(aNbC);
  // B(d, k) = sum over l of C(d, k) C(D - d, l - k) / C(D, l) B(D, l).
  constexpr int D = TheWD - 1;
  Standard_Real aBinomial[THE_SPAN_WIDTH][THE_SPAN_WIDTH] = {};
  for (Standard_Integer n = 0; n <= D; ++n)
  {
    aBinomial[n][0] = aBinomial[n][n] = 1.0;
    for (Standard_Integer k = 1; k < n; ++k)
      aBinomial[n][k] = aBinomial[n - 1][k - 1] + aBinomial[n - 1][k];
  }
  Standard_Real aElevation[THE_SPAN_WIDTH][THE_SPAN_WIDTH] = {};
  for (Standard_Integer k = 0; k <= d; ++k)
    for (Standard_Integer l = k; l <= k + D - d; ++l)
      aElevation[k][l] = aBinomial[d][k] * aBinomial[D - d][l - k] / aBinomial[D][l];

  myNormal.assign(static_cast<std::size_t>(aNbPoles) * aW, 0.0);
  mySums.assign(static_cast<std::size_t>(aNbPoles) * aC, 0.0);
  myExtraction.resize(static_cast<std::size_t>(S) * aW * TheWD);
  Standard_Real* const aNormal = myNormal.data();
  Standard_Real* const aSums   = mySums.data();
  myExtractionRange.resize(static_cast<std::size_t>(S) * 2 * aW);
  alignas(16) Standard_Real aT[THE_SPAN_WIDTH][TheWD];
  for (Standard_Integer j = 0; j < S; ++j)
  {
    Standard_Real* const E = &myExtraction[static_cast<std::size_t>(j) * aW * TheWD];
    int* const           aRange = &myExtractionRange[static_cast<std::size_t>(j) * 2 * aW];
    spanBasisDispatch<TheWD>(j, d, myFlatKnots.data(), mySpanPole[j], aElevation, E, aRange, FixedDegrees());
    if (mySpanCount[j] == 0)
      continue;
    const Standard_Integer     aP0 = mySpanPole[j] - aW;
    const Standard_Real* const M   = &myMoments[static_cast<std::size_t>(j) * TheWD * TheWD];
    const Standard_Real* const R   = &myMomentSums[static_cast<std::size_t>(j) * TheWD * aC];
    // Only the coefficients between the first and the last non-zero one of
    // each row take part: the rest add exact zeros.
    for (Standard_Integer a = 0; a < aW; ++a)
    {
      const Standard_Real* const aEa = E + a * TheWD;
      const int                  aLo = aRange[2 * a], aHi = aRange[2 * a + 1];
      QVR_UNROLL
      for (int l = 0; l < TheWD; ++l)
        aT[a][l] = 0.0;
      for (int m = aLo; m <= aHi; ++m)
        addScaled(TheWD, aEa[m], M + m * TheWD, aT[a]);
      Standard_Real* const aRow = aNormal + static_cast<std::size_t>(aP0 + a) * aW;
      for (Standard_Integer b = a; b < aW; ++b)
      {
        const Standard_Real* const aEb = E + b * TheWD;
        Standard_Real              g   = 0.0;
        for (int l = aRange[2 * b]; l <= aRange[2 * b + 1]; ++l)
          g += aT[a][l] * aEb[l];
        aRow[b - a] += g;
      }
      Standard_Real* const aSum = aSums + static_cast<std::size_t>(aP0 + a) * aC;
      for (int l = aLo; l <= aHi; ++l)
        addScaled(aNbC, aEa[l], R + l * aC, aSum);
    }
  }
  // A passed-through end pole's share goes to the right-hand side.
  const Standard_Real* const aFirstPoint = ChangeRow(1);
  const Standard_Real* const aLastPoint  = ChangeRow(myNbPoints);
  if (theL.FixFirst)
    for (Standard_Integer b = 1; b < std::min(aW, aNbPoles); ++b)
      addScaled(aNbC, -aNormal[b], aFirstPoint, aSums + b * aC);
  if (theL.FixLast)
  {
    const Standard_Integer aLastPole = aNbPoles - 1;
    for (Standard_Integer b = std::max(0, aLastPole - d); b < aLastPole; ++b)
      addScaled(aNbC, -aNormal[static_cast<std::size_t>(b) * aW + (aLastPole - b)], aLastPoint, aSums + b * aC);
  }
  const Standard_Boolean aOne3d = aNbC == 3 && myNb3d == 1;
  if (!(aOne3d ? solveDispatch<3>(theL, FixedDegrees()) : solveDispatch<0>(theL, FixedDegrees())))
    return Standard_False;

  myNbPoles = aNbPoles;
  myPoles.swap(mySums);
  for (std::size_t c = 0; c < aC; ++c)
  {
    if (theL.FixFirst)
      myPoles[c] = aFirstPoint[c];
    if (theL.FixLast)
      myPoles[static_cast<std::size_t>(aNbPoles - 1) * aC + c] = aLastPoint[c];
  }
  myBezier.assign(static_cast<std::size_t>(S) * TheWD * aC, 0.0);
  for (Standard_Integer j = 0; j < S; ++j)
  {
    if (mySpanCount[j] == 0)
      continue;
    const Standard_Real* const E      = &myExtraction[static_cast<std::size_t>(j) * aW * TheWD];
    const int* const           aRange = &myExtractionRange[static_cast<std::size_t>(j) * 2 * aW];
    Standard_Real* const       X      = &myBezier[static_cast<std::size_t>(j) * TheWD * aC];
    for (Standard_Integer a = 0; a < aW; ++a)
    {
      const Standard_Real* const aP = &myPoles[static_cast<std::size_t>(mySpanPole[j] - aW + a) * aC];
      for (int l = aRange[2 * a]; l <= aRange[2 * a + 1]; ++l)
        addScaled(aNbC, E[a * TheWD + l], aP, X + l * aC);
    }
  }
  if (aOne3d)
    measureSpans<TheWD, 3>(theL);
  else
    measureSpans<TheWD, 0>(theL);
  return Standard_True;
}

// The largest 3D and 2D distances of the fitted points to the Bezier pieces
// of their spans (a NaN distance wins).
template <int TheWD, int TheC>
void AppDef_BandedSplineFit::measureSpans(const Layout& theL)
{
  const Standard_Integer aNbC  = TheC > 0 ? TheC : myNbCoords;
  Standard_Real          aMax3 = 0.0, aMax2 = 0.0;
#if defined(__SSE2__)
  if constexpr (TheC == 3)
  {
    // Two points of one span at a time, one a lane.
    toLanes(myBezier.data(), static_cast<std::size_t>(myNbSpans) * TheWD, myLanes);
    const __m128d* const aX = reinterpret_cast<const __m128d*>(myLanes.data());
    for (Standard_Integer i = theL.FirstFit; i <= theL.LastFit;)
    {
      const std::size_t      aI   = static_cast<std::size_t>(i);
      const Standard_Boolean aTwo = i < theL.LastFit && mySpanOf[aI + 1] == mySpanOf[aI];
      const Standard_Real*   aNu  = &mySpanBasis[aI * TheWD];
      const Standard_Real*   aQu  = ChangeRow(i + 1);
      pairDistance<TheWD>(aNu, aTwo ? aNu + TheWD : aNu, aX + static_cast<std::size_t>(mySpanOf[aI]) * TheWD * 3,
                          aQu, aTwo ? aQu + 3 : aQu, aTwo, aMax3);
      i += aTwo ? 2 : 1;
    }
    myMaxError3d = std::sqrt(aMax3);
    myMaxError2d = 0.0;
    return;
  }
#endif
  for (Standard_Integer i = theL.FirstFit; i <= theL.LastFit; ++i)
  {
    addDistance<TheWD, TheC>(&mySpanBasis[static_cast<std::size_t>(i) * TheWD], TheWD,
                             &myBezier[static_cast<std::size_t>(mySpanOf[i]) * TheWD * aNbC], ChangeRow(i + 1), aMax3,
                             aMax2);
  }
  myMaxError3d = std::sqrt(aMax3);
  myMaxError2d = std::sqrt(aMax2);
}

// The squared distances of point theQ to its curves, the sum over k of
// theN[k] theP[k NbCoords + c] for coordinate c, into the largest 3D and 2D
// ones (a NaN distance wins).
template <int TheW, int TheC>
inline void AppDef_BandedSplineFit::addDistance(const Standard_Real* theN, const Standard_Integer theNbN,
                                                const Standard_Real* theP, const Standard_Real* theQ,
                                                Standard_Real& theMax3, Standard_Real& theMax2) const
{
  const Standard_Integer aW = TheW > 0 ? TheW : theNbN, aNbC = TheC > 0 ? TheC : myNbCoords;
  if (TheC == 3)
  {
    Standard_Real x = 0.0, y = 0.0, z = 0.0;
#if defined(__SSE2__)
    __m128d aXY = _mm_setzero_pd();
    QVR_UNROLL
    for (Standard_Integer k = 0; k < aW; ++k)
    {
      aXY = _mm_add_pd(aXY, _mm_mul_pd(_mm_set1_pd(theN[k]), _mm_loadu_pd(theP + 3 * k)));
      z += theN[k] * theP[3 * k + 2];
    }
    _mm_storel_pd(&x, aXY);
    _mm_storeh_pd(&y, aXY);
#else
    QVR_UNROLL
    for (Standard_Integer k = 0; k < aW; ++k)
    {
      x += theN[k] * theP[3 * k];
      y += theN[k] * theP[3 * k + 1];
      z += theN[k] * theP[3 * k + 2];
    }
#endif
    const Standard_Real e =
      (x - theQ[0]) * (x - theQ[0]) + (y - theQ[1]) * (y - theQ[1]) + (z - theQ[2]) * (z - theQ[2]);
    if (e > theMax3 || e != e)
      theMax3 = e;
    return;
  }
  Standard_Integer c = 0;
  for (Standard_Integer q = 0; q < myNb3d + myNb2d; ++q)
  {
    const Standard_Integer aDim = q < myNb3d ? 3 : 2;
    Standard_Real          e    = 0.0;
    for (Standard_Integer a = 0; a < aDim; ++a, ++c)
    {
      Standard_Real aSum = 0.0;
      for (Standard_Integer k = 0; k < aW; ++k)
        aSum += theN[k] * theP[static_cast<std::size_t>(k) * aNbC + c];
      const Standard_Real aDiff = aSum - theQ[c];
      e += aDiff * aDiff;
    }
    Standard_Real& aMax = aDim == 3 ? theMax3 : theMax2;
    if (e > aMax || e != e)
      aMax = e;
  }
}
