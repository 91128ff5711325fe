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
  // parts of the range, and is right on its overlap with that span.
  const Standard_Real aLength = t[theHi + 1] - First;
  Standard_Real       aHit    = 0.0;
  for (Standard_Integer k = 0; k < aNb; ++k)
  {
    if (!(std::abs(t[theLo + k + 1]) < std::numeric_limits<Standard_Real>::infinity()))
      return; // knots that are not numbers: the binary search alone
    const Standard_Real aFrom = First + aLength * k / aNb, aTo = First + aLength * (k + 1) / aNb;
    aHit += std::max(0.0, std::min(aTo, t[theLo + k + 1]) - std::max(aFrom, t[theLo + k]));
  }
  if (8.0 * (aLength - aHit) < aLength)
    return;
  const Standard_Integer aNbBuckets = Buckets * aNb;
  const Standard_Real    aPerBucket = aNbBuckets / aLength;
  if (!(aPerBucket < std::numeric_limits<Standard_Real>::infinity()))
    return;
  Standard_BlockDeleter::Block<std::uint16_t> aTable =
    Standard_BlockDeleter::Make<std::uint16_t>(static_cast<Standard_Size>(aNbBuckets));
  // The buckets as Bucket finds them (no guess with a table).
  const Standard_Real aPerLength = PerLength;
  PerLength                      = aPerBucket;
  Count                          = 0.0;
  // Bucket k gets the first span j whose end lies in bucket k or beyond:
  // every parameter of the bucket lies beyond the ends of the spans
  // before it.  Its last span is the last j that starts in bucket k or
  // before; the steps are the most spans between the two.
  Standard_Integer aFirstJ = theLo, aLastJ = theLo, aSteps = 0;
  for (Standard_Integer k = 0; k < aNbBuckets && aSteps <= Steps; ++k)
  {
    while (aFirstJ < theHi && Bucket(t[aFirstJ + 1]) < k)
      ++aFirstJ;
    while (aLastJ < theHi && Bucket(t[aLastJ + 1]) <= k)
      ++aLastJ;
    aTable[static_cast<std::size_t>(k)] = static_cast<std::uint16_t>(aFirstJ - theLo);
    aSteps                              = std::max(aSteps, aLastJ - aFirstJ);
  }
  if (aSteps > Steps)
  {
    // Knots that cluster: the guess and the binary search, as taken.
    PerLength = aPerLength;
    Count     = static_cast<Standard_Real>(aNb);
    return;
  }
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
