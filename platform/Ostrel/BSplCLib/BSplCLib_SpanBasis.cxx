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
  for (; k + 4 <= aNb; k += 4)
    for (Standard_Integer l = 0; l < 4; ++l)
      aHit[l] += anOverlap(k + l);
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
  Standard_Integer     aNext  = 0, aLast = -1, aRun = 0;
  for (Standard_Integer j = 0; j + 1 < aNb; ++j)
  {
    const Standard_Integer b = Bucket(aT[j + 1]);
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
      for (Standard_Integer l = 0; l < THE_ROW; ++l)
        aTo[aNext + l] = aJ;
      aNext = std::max(aNext, b + 1);
    }
    else
      for (; aNext <= b; ++aNext)
        aTo[aNext] = aJ;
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
