#include <Standard_Real.hxx>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

Standard_Real ASin(const Standard_Real theValue)
{
  if (theValue >= 1.0)
    return M_PI / 2.0;
  if (theValue <= -1.0)
    return -M_PI / 2.0;
  return std::asin(theValue);
}

Standard_Real ACos(const Standard_Real theValue)
{
  if (theValue >= 1.0)
    return 0.0;
  if (theValue <= -1.0)
    return M_PI;
  return std::acos(theValue);
}

Standard_Real ACosApprox(const Standard_Real theValue)
{
  return ACos(std::fabs(theValue));
}

Standard_Real Strtod(const Standard_CString theText, char** theEnd)
{
  if (theText == nullptr)
  {
    if (theEnd != nullptr)
      *theEnd = nullptr;
    return 0.0;
  }
  return std::strtod(theText, theEnd);
}

namespace
{
// The powers of ten that are exact doubles.
constexpr double THE_POWERS[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// Reads theText when it is a whole decimal number whose value one rounding
// gives exactly: an optional sign, digits with an optional point, an
// optional exponent (e, E, d or D) with digits, nothing after; at most 19
// significant digits making at most 2^53, scaled by at most 10^22.  The
// digits and the power of ten are then both exact doubles, and a single
// product or quotient is the correctly rounded value, as the C library
// gives it.  False for any other text.
bool readExactDecimal(const char* theText, double& theValue) noexcept
{
  constexpr int THE_MAX_POWER  = 22;
  constexpr int THE_MAX_DIGITS = 19;
  const auto    isDigit        = [](const char theChar) { return theChar >= '0' && theChar <= '9'; };
  const char*   aChar          = theText;
  const bool    isNegative     = *aChar == '-';
  if (*aChar == '-' || *aChar == '+')
    ++aChar;
  std::uint64_t aDigits   = 0;
  int           aNbDigits = 0;
  int           aPower    = 0;
  bool          hasDigit  = false;
  // A digit of the significand; leading zeros are not counted.
  const auto addDigit = [&](const char theChar) {
    hasDigit = true;
    if (aDigits == 0 && theChar == '0')
      return true;
    aDigits = aDigits * 10 + static_cast<std::uint64_t>(theChar - '0');
    return ++aNbDigits <= THE_MAX_DIGITS;
  };
  for (; isDigit(*aChar); ++aChar)
    if (!addDigit(*aChar))
      return false;
  if (*aChar == '.')
    for (++aChar; isDigit(*aChar); ++aChar, --aPower)
      if (!addDigit(*aChar))
        return false;
  if (!hasDigit)
    return false;
  if (*aChar == 'e' || *aChar == 'E' || *aChar == 'd' || *aChar == 'D')
  {
    ++aChar;
    const bool isNegativePower = *aChar == '-';
    if (*aChar == '-' || *aChar == '+')
      ++aChar;
    if (!isDigit(*aChar))
      return false;
    int anExponent = 0;
    for (; isDigit(*aChar); ++aChar)
    {
      if (anExponent > 9999)
        return false;
      anExponent = anExponent * 10 + (*aChar - '0');
    }
    aPower += isNegativePower ? -anExponent : anExponent;
  }
  if (*aChar != '\0')
    return false;
  if (aDigits == 0)
  {
    theValue = isNegative ? -0.0 : 0.0;
    return true;
  }
  if (aDigits > (std::uint64_t(1) << 53) || aPower < -THE_MAX_POWER || aPower > THE_MAX_POWER)
    return false;
  const double aValue = aPower < 0 ? static_cast<double>(aDigits) / THE_POWERS[-aPower]
                                   : static_cast<double>(aDigits) * THE_POWERS[aPower];
  theValue = isNegative ? -aValue : aValue;
  return true;
}
// Any text but the plainest decimals (see Atof), apart from Atof so that
// the plainest ones take no more than they need.
[[gnu::noinline]] Standard_Real readGeneral(const Standard_CString theText)
{
  // Most other numbers of a file are short decimals too, read here without
  // the C library's general conversion.
  double aFast = 0.0;
  if (readExactDecimal(theText, aFast))
    return aFast;
  // Fortran-style "1.5D3" is read like "1.5E3".
  const char* aD = std::strpbrk(theText, "dD");
  if (aD == nullptr)
    return std::strtod(theText, nullptr);
  std::size_t aLen = std::strlen(theText);
  char        aLocal[128];
  char*       aCopy = aLen < sizeof(aLocal) ? aLocal : static_cast<char*>(std::malloc(aLen + 1));
  if (aCopy == nullptr)
    return 0.0;
  std::memcpy(aCopy, theText, aLen + 1);
  for (char* aChar = aCopy; *aChar != '\0'; ++aChar)
    if (*aChar == 'd' || *aChar == 'D')
      *aChar = 'E';
  const Standard_Real aValue = std::strtod(aCopy, nullptr);
  if (aCopy != aLocal)
    std::free(aCopy);
  return aValue;
}
} // namespace

Standard_Real Atof(const Standard_CString theText)
{
  if (theText == nullptr)
    return 0.0;
  {
    // The plainest form, an optional sign and digits with an optional
    // point, at most 15 of them significant and at most 22 after the point:
    // the digits make an exact double, and so does the power of ten, so one
    // quotient is the correctly rounded value.  Leading zeros are passed
    // without counting, so that 0.000123456789012345 is read here too.
    const char* aChar      = theText;
    const bool  isNegative = *aChar == '-';
    if (isNegative || *aChar == '+')
      ++aChar;
    const char* const aStart = aChar;
    while (*aChar == '0')
      ++aChar;
    std::uint64_t aDigits = 0;
    const char*   aFrom   = aChar;
    for (; static_cast<unsigned>(*aChar - '0') < 10; ++aChar)
      aDigits = aDigits * 10 + static_cast<std::uint64_t>(*aChar - '0');
    std::ptrdiff_t aNbDigits   = aChar - aFrom;
    std::ptrdiff_t aNbFraction = 0;
    bool           hasDigit    = aChar != aStart;
    if (*aChar == '.')
    {
      const char* const aFraction = ++aChar;
      if (aNbDigits == 0)
        while (*aChar == '0')
          ++aChar;
      aFrom = aChar;
      for (; static_cast<unsigned>(*aChar - '0') < 10; ++aChar)
        aDigits = aDigits * 10 + static_cast<std::uint64_t>(*aChar - '0');
      aNbDigits += aChar - aFrom;
      aNbFraction = aChar - aFraction;
      hasDigit    = hasDigit || aNbFraction > 0;
    }
    // (Beyond 15 digits the significand may have wrapped: it is not used.)
    if (*aChar == '\0' && hasDigit && aNbDigits <= 15 && aNbFraction <= 22)
    {
      const double aValue = static_cast<double>(aDigits) / THE_POWERS[aNbFraction];
      return isNegative ? -aValue : aValue;
    }
  }
  return readGeneral(theText);
}

Standard_Integer HashCode(const Standard_Real theValue, const Standard_Integer theUpper)
{
  if (theUpper < 1)
    return 1;
  std::uint64_t aBits = 0;
  std::memcpy(&aBits, &theValue, sizeof(aBits));
  const std::uint64_t aMixed = aBits ^ (aBits >> 32);
  return static_cast<Standard_Integer>(aMixed % static_cast<std::uint64_t>(theUpper)) + 1;
}
