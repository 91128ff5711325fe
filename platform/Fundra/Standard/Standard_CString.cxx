/*
 * Hashes a text to a bucket number; null and empty texts share one bucket.
 */
#include <Standard_CString.hxx>

Standard_Integer HashCode(const Standard_CString theText, const Standard_Integer theUpper)
{
  if (theUpper < 1)
    return 1;
  // FNV-1a over the bytes of the text.
  std::uint32_t aHash = 2166136261u;
  for (const char* aChar = theText; aChar != nullptr && *aChar != '\0'; ++aChar)
  {
    aHash ^= static_cast<unsigned char>(*aChar);
    aHash *= 16777619u;
  }
  // With theUpper 10, remainders 0..9 become buckets 1..10.
  return static_cast<Standard_Integer>(aHash % static_cast<std::uint32_t>(theUpper)) + 1;
}
