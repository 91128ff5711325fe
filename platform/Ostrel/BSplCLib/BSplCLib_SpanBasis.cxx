#include <BSplCLib_SpanBasis.hxx>

#include <Standard.hxx>
#include <Standard_BlockDeleter.hxx>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace
{
// Below this many spans the binary search takes few steps, and the table
// would not pay for its room.
constexpr Standard_Integer THE_MIN_SPANS = 8;

// The buckets of the table written by one store.
constexpr Standard_Integer THE_ROW = 8;
} // namespace

void BSplCLib_SpanBasis::IndexedSpans::Take(const Standard_Real* t, const Standard_Integer theLo,
                                            const Standard_Integer theHi)
{
  release();
  Spans::Take(t, theLo, theHi);
  const Standard_Integer aNb = theHi - theLo + 1;
  if (aNb < THE_MIN_SPANS || aNb > std::numeric_limits<std::uint16_t>::max() + 1
      || !(PerLength > 0.0 && PerLength < std::numeric_limits<Standard_Real>::infinity()))
    return;
  // The table pays where the guess misses the span of an eighth of the
  // parameters: the guess names span Lo + k over the k-th of aNb equal
  // parts of the range, and is right on its overlap with that span.  The
  // overlaps are summed four at a time (the sums would otherwise wait on
  // one another), and a knot that is not a number is seen after the loop.
  const Standard_Real  aLength = t[theHi + 1] - First;
  const Standard_Real  aPart   = aLength / aNb;
  const Standard_Real* aT      = t + theLo;
  Standard_Real        aHit[4] = {0.0, 0.0, 0.0, 0.0};
  Standard_Boolean     aFinite = Standard_True;
  auto                 anOverlap = [&](const Standard_Integer k) {
    const Standard_Real aFrom = First + aPart * k, aTo = First + aPart * (k + 1);
    aFinite &= std::abs(aT[k + 1]) < std::numeric_limits<Standard_Real>::infinity();
    // The vector unit's maximum, the same as std::max(0.0, anOver): a
    // branch here would be guessed wrong on uneven knots.
    const Standard_Real anOver = std::min(aTo, aT[k + 1]) - std::max(aFrom, aT[k]);
#if defined(__SSE2__)
    return _mm_cvtsd_f64(_mm_max_sd(_mm_set_sd(anOver), _mm_setzero_pd()));
#else
    return std::max(0.0, anOver);
#endif
  };
  Standard_Integer k = 0;
#if defined(__SSE2__)
  // Two spans a lane pair, in the lanes of the four sums above: the same
  // products, sums, minima and maxima, so the same overlaps and totals.
  {
    const __m128d aFirst2 = _mm_set1_pd(First), aPart2 = _mm_set1_pd(aPart), aZero = _mm_setzero_pd();
    const __m128d anInf   = _mm_set1_pd(std::numeric_limits<Standard_Real>::infinity());
    const __m128d anAbs   = _mm_castsi128_pd(_mm_set1_epi64x(0x7fffffffffffffffLL));
    const __m128d aFour = _mm_set1_pd(4.0);
    __m128d       aK01 = _mm_set_pd(1.0, 0.0), aK23 = _mm_set_pd(3.0, 2.0);
    __m128d       aHit01 = aZero, aHit23 = aZero;
    __m128d       anOk = _mm_castsi128_pd(_mm_set1_epi64x(-1));
    // The part k starts where part k - 1 ends: each start made once.
    __m128d aFrom01 = _mm_add_pd(aFirst2, _mm_mul_pd(aPart2, aK01));
    __m128d aFrom23 = _mm_add_pd(aFirst2, _mm_mul_pd(aPart2, aK23));
    for (; k + 4 <= aNb; k += 4)
    {
      aK01                 = _mm_add_pd(aK01, aFour);
      aK23                 = _mm_add_pd(aK23, aFour);
      const __m128d aNext01 = _mm_add_pd(aFirst2, _mm_mul_pd(aPart2, aK01));
      const __m128d aTo01   = _mm_shuffle_pd(aFrom01, aFrom23, 1);
      const __m128d aTo23   = _mm_shuffle_pd(aFrom23, aNext01, 1);
      const __m128d aLo01 = _mm_loadu_pd(aT + k), aHi01 = _mm_loadu_pd(aT + k + 1);
      const __m128d aLo23 = _mm_loadu_pd(aT + k + 2), aHi23 = _mm_loadu_pd(aT + k + 3);
      anOk = _mm_and_pd(anOk, _mm_cmplt_pd(_mm_and_pd(aHi01, anAbs), anInf));
      anOk = _mm_and_pd(anOk, _mm_cmplt_pd(_mm_and_pd(aHi23, anAbs), anInf));
      // min(aTo, knot) and max(aFrom, knot) as std::min and std::max pick.
      const __m128d anOver01 = _mm_sub_pd(_mm_min_pd(aHi01, aTo01), _mm_max_pd(aLo01, aFrom01));
      const __m128d anOver23 = _mm_sub_pd(_mm_min_pd(aHi23, aTo23), _mm_max_pd(aLo23, aFrom23));
      aHit01 = _mm_add_pd(aHit01, _mm_max_pd(anOver01, aZero));
      aHit23 = _mm_add_pd(aHit23, _mm_max_pd(anOver23, aZero));
      aFrom01 = aNext01;
      aFrom23 = _mm_add_pd(aFirst2, _mm_mul_pd(aPart2, aK23));
    }
    _mm_storeu_pd(aHit, aHit01);
    _mm_storeu_pd(aHit + 2, aHit23);
    aFinite = _mm_movemask_pd(anOk) == 3;
  }
#else
  for (; k + 4 <= aNb; k += 4)
    for (Standard_Integer l = 0; l < 4; ++l)
      aHit[l] += anOverlap(k + l);
#endif
  for (; k < aNb; ++k)
    aHit[0] += anOverlap(k);
  if (!aFinite)
    return; // knots that are not numbers: the binary search alone
  if (8.0 * (aLength - ((aHit[0] + aHit[1]) + (aHit[2] + aHit[3]))) < aLength)
    return;
  const Standard_Integer aNbBuckets = Buckets * aNb;
  const Standard_Real    aPerBucket = aNbBuckets / aLength;
  if (!(aPerBucket < std::numeric_limits<Standard_Real>::infinity()))
    return;
  // The buckets as Bucket finds them (no guess with a table).
  const Standard_Real aPerLength = PerLength;
  PerLength                      = aPerBucket;
  Count                          = 0.0;
  // Bucket b gets the first span j whose end lies in bucket b or beyond:
  // every parameter of the bucket lies beyond the ends of the spans before
  // it.  One walk along the span ends fills the buckets up to each end's;
  // a parameter of bucket b then steps over the ends that lie in b, so no
  // more than Steps of them may: more and the knots cluster, and the
  // guess and the binary search stay, as taken.
  Standard_BlockDeleter::Block<std::uint16_t> aTable =
    Standard_BlockDeleter::Make<std::uint16_t>(static_cast<Standard_Size>(aNbBuckets));
  std::uint16_t* const aTo    = aTable.get();
  const Standard_Real  aFirst = First;
  Standard_Integer     aNext  = 0, aLast = -1, aRun = 0;
#if defined(__SSE2__)
  // The row of span j, stepped with j rather than spread from it anew.
  static_assert(THE_ROW == 8, "one row a store");
  __m128i       aRow  = _mm_setzero_si128();
  const __m128i aStep = _mm_set1_epi16(1);
#endif
  for (Standard_Integer j = 0; j + 1 < aNb; ++j)
  {
    // Bucket(aT[j + 1]), from locals: the stores below might otherwise
    // be taken to change the range.
    const Standard_Integer aK = static_cast<Standard_Integer>((aT[j + 1] - aFirst) * aPerBucket);
    const Standard_Integer b  = aK < aNbBuckets - 1 ? aK : aNbBuckets - 1;
    aRun                     = b == aLast ? aRun + 1 : 1;
    aLast                    = b;
    if (aRun > Steps)
    {
      PerLength = aPerLength;
      Count     = static_cast<Standard_Real>(aNb);
      return;
    }
    // Eight buckets written at once, whatever the end's: those beyond it
    // are written again by the spans after (a branch on the count of each
    // span's buckets would be guessed wrong on uneven knots).
    const std::uint16_t aJ = static_cast<std::uint16_t>(j);
    if (b < aNext + THE_ROW && aNext + THE_ROW <= aNbBuckets)
    {
#if defined(__SSE2__)
      _mm_storeu_si128(reinterpret_cast<__m128i*>(aTo + aNext), aRow);
#else
      for (Standard_Integer l = 0; l < THE_ROW; ++l)
        aTo[aNext + l] = aJ;
#endif
      aNext = std::max(aNext, b + 1);
    }
    else
      for (; aNext <= b; ++aNext)
        aTo[aNext] = aJ;
#if defined(__SSE2__)
    aRow = _mm_add_epi16(aRow, aStep);
#endif
  }
  for (; aNext < aNbBuckets; ++aNext)
    aTo[aNext] = static_cast<std::uint16_t>(aNb - 1);
  Table = aTable.release();
}

const std::uint16_t* BSplCLib_SpanBasis::IndexedSpans::copied(const Spans& theOther)
{
  if (theOther.Table == nullptr)
    return nullptr;
  const Standard_Size aSize =
    sizeof(std::uint16_t) * static_cast<Standard_Size>(Buckets) * static_cast<Standard_Size>(theOther.Hi - theOther.Lo + 1);
  void* const         aCopy = Standard_BlockDeleter::Allocate(aSize);
  std::memcpy(aCopy, theOther.Table, aSize);
  return static_cast<const std::uint16_t*>(aCopy);
}

void BSplCLib_SpanBasis::IndexedSpans::release() noexcept
{
  Standard::Free(const_cast<std::uint16_t*>(Table));
  Table = nullptr;
}
