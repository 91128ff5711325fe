/*
 * Takes words off the stream one at a time and converts each as a whole, so "3.5" is refused as an
 * integer instead of leaving ".5" behind. Each public method goes through word(), directly or
 * through Int, and each failure through Refuse, so one failed word makes all later reads on the
 * stream fail too.
 */
#include <GeomTools_RecordReader.hxx>

#include <Standard_Real.hxx>

#include <cerrno>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <string>

namespace
{
// Longer than any real written by the format.
constexpr std::size_t THE_MAX_WORD = 255;
} // namespace

Standard_Boolean GeomTools_RecordReader::word()
{
  if (myIS.fail() || !(myIS >> myWord) || myWord.size() > THE_MAX_WORD)
    return Refuse();
  return Standard_True;
}

Standard_Boolean GeomTools_RecordReader::Int(Standard_Integer& theV)
{
  if (!word())
    return Standard_False;
  // The plain decimal form directly, anything else ("+5") as strtoll reads it.
  const char* const aFirst = myWord.data();
  const char* const aLast  = aFirst + myWord.size();
  Standard_Integer  aFast  = 0;
  const auto        aRes   = std::from_chars(aFirst, aLast, aFast);
  if (aRes.ec == std::errc() && aRes.ptr == aLast)
  {
    theV = aFast;
    return Standard_True;
  }
  // strtoll only sets errno on error and does not reset it, so an old value would look like an
  // overflow.
  errno              = 0;
  char*           anEnd = nullptr;
  const long long aV    = std::strtoll(myWord.c_str(), &anEnd, 10);
  // 3000000000 fits a long long but not an int, and is refused by the last comparison.
  if (errno != 0 || *anEnd != '\0' || anEnd == myWord.c_str() || aV < INT_MIN || aV > INT_MAX)
    return Refuse();
  theV = static_cast<Standard_Integer>(aV);
  return Standard_True;
}

Standard_Boolean GeomTools_RecordReader::Flag(Standard_Boolean& theV)
{
  Standard_Integer aV = 0;
  if (!Int(aV))
    return Standard_False;
  if (aV != 0 && aV != 1)
    return Refuse();
  theV = aV == 1;
  return Standard_True;
}

Standard_Boolean GeomTools_RecordReader::Count(Standard_Integer& theV, const Standard_Integer theMin,
                                               const Standard_Integer theMax)
{
  if (!Int(theV))
    return Standard_False;
  // theV already holds the rejected value here, so callers must rely on the result.
  if (theV < theMin || theV > theMax)
    return Refuse();
  return Standard_True;
}

Standard_Boolean GeomTools_RecordReader::Real(Standard_Real& theV)
{
  theV = 0.0;
  if (!word())
    return Standard_False;
  // Decimal forms directly (correctly rounded, as strtod), any other form
  // ("+1", hexadecimal) as Strtod reads it.
  const char* const aFirst = myWord.data();
  const char* const aLast  = aFirst + myWord.size();
  Standard_Real     aFast  = 0.0;
  const auto        aRes   = std::from_chars(aFirst, aLast, aFast);
  // from_chars also accepts "inf" and "nan", hence the finite test, which is repeated after
  // Strtod.
  if (aRes.ec == std::errc() && aRes.ptr == aLast && std::isfinite(aFast))
  {
    theV = aFast;
    return Standard_True;
  }
  char*               anEnd = nullptr;
  const Standard_Real aV    = Strtod(myWord.c_str(), &anEnd);
  if (anEnd == myWord.c_str() || *anEnd != '\0' || !std::isfinite(aV))
    return Refuse();
  theV = aV;
  return Standard_True;
}
