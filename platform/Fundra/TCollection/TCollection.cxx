/*
 * Picks bucket counts for hashed maps from a fixed ascending table of primes.
 */
#include <TCollection.hxx>

namespace
{
// Each prime is the first one above twice the previous.
const Standard_Integer THE_PRIMES[] = {
  101,      211,      431,       863,       1733,      3467,      6947,      13901,
  27803,    55609,    111227,    222461,    444929,    889871,    1779761,   3559537,
  7119103,  14238221, 28476473,  56952947,  113905901, 227811809, 455623621, 911247257};
const int THE_NB_PRIMES = static_cast<int>(sizeof(THE_PRIMES) / sizeof(THE_PRIMES[0]));
} // namespace

Standard_Integer TCollection::NextPrimeForMap(const Standard_Integer theN)
{
  // The ascending order makes the first match the smallest: 101 gives 101, 102 gives 211, and zero
  // or a negative count gives 101.
  for (int i = 0; i < THE_NB_PRIMES; ++i)
    if (THE_PRIMES[i] >= theN)
      return THE_PRIMES[i];
  // Requests above the last prime get that prime, so the result can be below theN.
  return THE_PRIMES[THE_NB_PRIMES - 1];
}

Standard_Integer TCollection::LargestPrimeForMap()
{
  return THE_PRIMES[THE_NB_PRIMES - 1];
}
