/*
 * Gives padding as pointers into one constant run of blanks, so nothing is allocated or freed;
 * both width forms end in the count form, which clamps negative counts to none.
 */
#include <Interface_MSG.hxx>

#include <cstring>

namespace
{
const char THE_BLANKS[] = "                                                                            ";
const Standard_Integer THE_MAX = static_cast<Standard_Integer>(sizeof(THE_BLANKS) - 1);
} // namespace

Standard_CString Interface_MSG::Blanks(const Standard_Integer theCount)
{
  const Standard_Integer aCount = theCount < 0 ? 0 : (theCount > THE_MAX ? THE_MAX : theCount);
  // Counting back from the end keeps the terminator: 3 starts at offset 73, leaving three blanks.
  return THE_BLANKS + (THE_MAX - aCount);
}

Standard_CString Interface_MSG::Blanks(const Standard_Integer theValue, const Standard_Integer theWidth)
{
  // Characters of the decimal form, the minus sign included.
  Standard_Integer aLength = theValue < 0 ? 2 : 1;
  // Widened before the negation, because the lowest integer has no positive counterpart in its own
  // type.
  long long        aRest   = theValue < 0 ? -static_cast<long long>(theValue) : theValue;
  while (aRest >= 10)
  {
    aRest /= 10;
    ++aLength;
  }
  return Blanks(theWidth - aLength);
}

Standard_CString Interface_MSG::Blanks(const Standard_CString theValue, const Standard_Integer theWidth)
{
  const Standard_Integer aLength = theValue != nullptr ? static_cast<Standard_Integer>(std::strlen(theValue)) : 0;
  return Blanks(theWidth - aLength);
}
