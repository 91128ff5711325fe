#include <Interface_FloatWriter.hxx>

#include <algorithm>
#include <charconv>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace
{
Standard_Integer clampDigits(const Standard_Integer theDigits)
{
  return theDigits < 1 || theDigits > 17 ? 17 : theDigits;
}

Standard_Boolean isDigit(const char theChar)
{
  return theChar >= '0' && theChar <= '9';
}

// printf of one real with a format that IsValidFormat accepted.
std::string format(const char* theForm, const double theValue)
{
#if defined(__GNUC__)
  #pragma GCC diagnostic push
  #pragma GCC diagnostic ignored "-Wformat-nonliteral"
#endif
  const int aLength = std::snprintf(nullptr, 0, theForm, theValue);
  if (aLength <= 0)
    return std::string();
  std::string aText(static_cast<std::size_t>(aLength) + 1, '\0');
  std::snprintf(&aText[0], aText.size(), theForm, theValue);
#if defined(__GNUC__)
  #pragma GCC diagnostic pop
#endif
  aText.resize(static_cast<std::size_t>(aLength));
  return aText;
}

// Removes the zeros that end the fractional part of the mantissa.
void suppressZeros(std::string& theText)
{
  const std::size_t aDot = theText.find('.');
  if (aDot == std::string::npos)
    return;
  std::size_t anEnd = aDot + 1;
  while (anEnd < theText.size() && isDigit(theText[anEnd]))
    ++anEnd;
  std::size_t aKeep = anEnd;
  while (aKeep > aDot + 1 && theText[aKeep - 1] == '0')
    --aKeep;
  theText.erase(aKeep, anEnd - aKeep);
}

// Puts a decimal point after the last digit of the mantissa when there is
// none (nothing for a text without digit: infinities and NaN).
void ensurePoint(std::string& theText)
{
  if (theText.find('.') != std::string::npos)
    return;
  std::size_t aPos = 0;
  while (aPos < theText.size() && !isDigit(theText[aPos]))
    ++aPos;
  if (aPos == theText.size())
    return;
  while (aPos < theText.size() && isDigit(theText[aPos]))
    ++aPos;
  theText.insert(aPos, 1, '.');
}

// Exponent digits as printf writes them: at least two.
char* putExponent(char* theOut, int theExp)
{
  *theOut++ = 'E';
  *theOut++ = theExp < 0 ? '-' : '+';
  if (theExp < 0)
    theExp = -theExp;
  if (theExp >= 100)
    *theOut++ = static_cast<char>('0' + theExp / 100);
  *theOut++ = static_cast<char>('0' + (theExp / 10) % 10);
  *theOut++ = static_cast<char>('0' + theExp % 10);
  return theOut;
}

// Whether theValue is a power of two above the smallest normal: the gap to
// the double below is then half the gap to the one above.
bool isNarrowBelow(const double theValue)
{
  std::uint64_t aBits;
  std::memcpy(&aBits, &theValue, sizeof(aBits));
  const std::uint64_t aMantissa = aBits & ((std::uint64_t(1) << 52) - 1);
  const std::uint64_t anExpBits = (aBits >> 52) & 0x7ff;
  return aMantissa == 0 && anExpBits > 1;
}

// The shortest text reading back to the finite, nonzero theValue, in one
// pass: the shortest digits that round-trip, then the fixed form (123.5) or the exponent
// form (1.235E+02), the shorter one, the fixed form on a tie.  The fixed form
// is taken only when its exponent is below the digits plus 4 and it needs at
// most 20 decimals; an integer of more than 2^53 is then written with its
// exact digits.  theText holds at least THE_SHORTEST_SIZE characters; gives
// the length (no terminating zero).
//
// The texts are those of the search of the fewest digits whose rounding
// reads back (see shortest): the shortest digits are the value rounded to
// their number, as the values that read back lie as far below the value as
// above it.  At a power of two they lie half as far below, and the shortest
// digits may be above the value where its rounding, below, does not read
// back: 0 is then given, and the search decides.
constexpr int THE_SHORTEST_SIZE = 48;

int shortestFull(const double theValue, char* theText)
{
  char                    aSci[40];
  const std::to_chars_result aRes = std::to_chars(aSci, aSci + sizeof(aSci), theValue, std::chars_format::scientific);
  const char*             aPos = aSci;
  const char* const       anEnd = aRes.ptr;
  if (isNarrowBelow(theValue))
  {
    // The rounding to as many digits must be the same text.
    const int aNb = static_cast<int>(anEnd - aSci);
    int       aNbDigits = 0;
    for (int i = 0; i < aNb && aSci[i] != 'e'; ++i)
      aNbDigits += aSci[i] >= '0' && aSci[i] <= '9' ? 1 : 0;
    char                       aRounded[40];
    const std::to_chars_result aRound = std::to_chars(aRounded, aRounded + sizeof(aRounded), theValue,
                                                      std::chars_format::scientific, aNbDigits - 1);
    if (aRound.ptr - aRounded != aNb || std::memcmp(aRounded, aSci, static_cast<std::size_t>(aNb)) != 0)
      return 0;
  }
  const bool              isNegative = *aPos == '-';
  if (isNegative)
    ++aPos;
  char aDigits[20];
  int  aNbDigits        = 0;
  aDigits[aNbDigits++] = *aPos++;
  if (*aPos == '.')
  {
    for (++aPos; aPos < anEnd && *aPos != 'e' && aNbDigits < 20; ++aPos)
      aDigits[aNbDigits++] = *aPos;
  }
  ++aPos; // 'e'
  const bool isExpNegative = *aPos == '-';
  ++aPos;
  int anExp = 0;
  for (; aPos < anEnd; ++aPos)
    anExp = anExp * 10 + (*aPos - '0');
  if (isExpNegative)
    anExp = -anExp;

  // The exponent form.
  char  anExpText[40];
  char* anOut = anExpText;
  if (isNegative)
    *anOut++ = '-';
  *anOut++ = aDigits[0];
  *anOut++ = '.';
  std::memcpy(anOut, aDigits + 1, static_cast<std::size_t>(aNbDigits - 1));
  anOut += aNbDigits - 1;
  anOut                 = putExponent(anOut, anExp);
  const int anExpLength = static_cast<int>(anOut - anExpText);

  const int aDecimals = std::max(0, aNbDigits - 1 - anExp);
  if (anExp < aNbDigits + 4 && aDecimals <= 20)
  {
    char* aFixed = theText;
    if (isNegative)
      *aFixed++ = '-';
    if (anExp < 0)
    {
      // 0.000ddd
      *aFixed++ = '0';
      *aFixed++ = '.';
      std::memset(aFixed, '0', static_cast<std::size_t>(-anExp - 1));
      aFixed += -anExp - 1;
      std::memcpy(aFixed, aDigits, static_cast<std::size_t>(aNbDigits));
      aFixed += aNbDigits;
    }
    else if (anExp < aNbDigits)
    {
      // ddd.ddd, or ddd. when the last digit is the units
      std::memcpy(aFixed, aDigits, static_cast<std::size_t>(anExp + 1));
      aFixed += anExp + 1;
      *aFixed++ = '.';
      std::memcpy(aFixed, aDigits + anExp + 1, static_cast<std::size_t>(aNbDigits - 1 - anExp));
      aFixed += aNbDigits - 1 - anExp;
    }
    else if (std::fabs(theValue) < 9007199254740992.0)
    {
      // An integer that the double holds exactly: its digits, then zeros.
      std::memcpy(aFixed, aDigits, static_cast<std::size_t>(aNbDigits));
      aFixed += aNbDigits;
      std::memset(aFixed, '0', static_cast<std::size_t>(anExp + 1 - aNbDigits));
      aFixed += anExp + 1 - aNbDigits;
      *aFixed++ = '.';
    }
    else
    {
      // Beyond 2^53 the double's own integer, digit for digit.
      const std::to_chars_result anInt =
        std::to_chars(aFixed, theText + THE_SHORTEST_SIZE - 1, std::fabs(theValue), std::chars_format::fixed, 0);
      aFixed    = anInt.ptr;
      *aFixed++ = '.';
    }
    const int aFixedLength = static_cast<int>(aFixed - theText);
    if (aFixedLength <= anExpLength)
      return aFixedLength;
  }
  std::memcpy(theText, anExpText, static_cast<std::size_t>(anExpLength));
  return anExpLength;
}

// The shortest text reading back to theValue rounded to theDigits digits.
std::string shortest(const double theValue, const Standard_Integer theDigits)
{
  if (!std::isfinite(theValue))
    return format("%G", theValue);
  if (theValue == 0.0)
    return std::signbit(theValue) ? "-0." : "0.";
  if (theDigits >= 17)
  {
    char      aText[THE_SHORTEST_SIZE];
    const int aLength = shortestFull(theValue, aText);
    if (aLength > 0)
      return std::string(aText, static_cast<std::size_t>(aLength));
  }
  // Fewer digits, or a power of two: the shortest rounding of the value that
  // reads back as the value rounded to theDigits does.
  char aBuffer[64];
  std::snprintf(aBuffer, sizeof(aBuffer), "%.*E", theDigits - 1, theValue);
  const double aTarget = std::strtod(aBuffer, nullptr);
  Standard_Integer aDigits = theDigits;
  for (Standard_Integer p = 1; p < theDigits; ++p)
  {
    std::snprintf(aBuffer, sizeof(aBuffer), "%.*E", p - 1, theValue);
    if (std::strtod(aBuffer, nullptr) == aTarget)
    {
      aDigits = p;
      break;
    }
  }
  std::snprintf(aBuffer, sizeof(aBuffer), "%.*E", aDigits - 1, theValue);
  std::string anExp(aBuffer);
  const std::size_t aLetter  = anExp.find('E');
  const int         anExpVal = std::atoi(anExp.c_str() + aLetter + 1);
  suppressZeros(anExp);
  ensurePoint(anExp);

  // The fixed form with the same digits, when it is not longer.
  const int aDecimals = std::max(0, aDigits - 1 - anExpVal);
  if (anExpVal < aDigits + 4 && aDecimals <= 20)
  {
    std::snprintf(aBuffer, sizeof(aBuffer), "%.*f", aDecimals, theValue);
    std::string aFixed(aBuffer);
    suppressZeros(aFixed);
    ensurePoint(aFixed);
    if (aFixed.size() <= anExp.size() && std::strtod(aFixed.c_str(), nullptr) == aTarget)
      return aFixed;
  }
  return anExp;
}
} // namespace

Standard_Boolean Interface_FloatWriter::IsValidFormat(const Standard_CString theForm)
{
  if (theForm == nullptr || theForm[0] == '\0')
    return Standard_False;
  Standard_Integer aConversions = 0;
  for (const char* aChar = theForm; *aChar != '\0'; ++aChar)
  {
    if (*aChar != '%')
      continue;
    ++aChar;
    if (*aChar == '%')
      continue;
    while (*aChar != '\0' && std::strchr("-+ #0", *aChar) != nullptr)
      ++aChar;
    Standard_Integer aCount = 0;
    while (isDigit(*aChar))
    {
      ++aChar;
      if (++aCount > 3)
        return Standard_False;
    }
    if (*aChar == '.')
    {
      ++aChar;
      aCount = 0;
      while (isDigit(*aChar))
      {
        ++aChar;
        if (++aCount > 3)
          return Standard_False;
      }
    }
    if (*aChar == '\0' || std::strchr("eEfFgG", *aChar) == nullptr)
      return Standard_False;
    ++aConversions;
  }
  return aConversions == 1;
}

Interface_FloatWriter::Interface_FloatWriter(const Standard_Integer theDigits)
{
  SetDefaults(theDigits);
}

void Interface_FloatWriter::SetDefaults(const Standard_Integer theDigits)
{
  myDigits       = clampDigits(theDigits);
  myZeroSuppress = Standard_True;
  myMainFormat.clear();
  myRangeFormat.clear();
  myRMin = myRMax = 0.0;
}

void Interface_FloatWriter::SetFormat(const Standard_CString theForm, const Standard_Boolean theReset)
{
  myMainFormat = IsValidFormat(theForm) ? theForm : "";
  if (theReset)
  {
    myRangeFormat.clear();
    myRMin = myRMax = 0.0;
  }
}

void Interface_FloatWriter::SetFormatForRange(const Standard_CString theForm,
                                              const Standard_Real    theRMin,
                                              const Standard_Real    theRMax)
{
  myRangeFormat = IsValidFormat(theForm) ? theForm : "";
  myRMin        = theRMin;
  myRMax        = theRMax;
}

void Interface_FloatWriter::Options(Standard_Boolean& theZeroSup,
                                    Standard_Boolean& theRange,
                                    Standard_Real&    theRMin,
                                    Standard_Real&    theRMax) const
{
  theZeroSup = myZeroSuppress;
  theRange   = !myRangeFormat.empty();
  theRMin    = myRMin;
  theRMax    = myRMax;
}

std::string Interface_FloatWriter::text(const Standard_Real theValue) const
{
  const double      aMagnitude = std::fabs(theValue);
  const std::string& aForm =
    !myRangeFormat.empty() && myRMin < myRMax && aMagnitude >= myRMin && aMagnitude <= myRMax ? myRangeFormat
                                                                                              : myMainFormat;
  if (aForm.empty())
    return shortest(theValue, myDigits);
  std::string aText = format(aForm.c_str(), theValue);
  if (myZeroSuppress)
    suppressZeros(aText);
  ensurePoint(aText);
  return aText;
}

TCollection_AsciiString Interface_FloatWriter::Write(const Standard_Real theValue) const
{
  return TCollection_AsciiString(text(theValue).c_str());
}

Standard_Integer Interface_FloatWriter::Write(const Standard_Real    theValue,
                                              Standard_Character*    theText,
                                              const Standard_Integer theSize) const
{
  if (myMainFormat.empty() && myRangeFormat.empty() && myDigits >= 17 && std::isfinite(theValue)
      && theValue != 0.0 && theText != nullptr && theSize >= THE_SHORTEST_SIZE)
  {
    // The default form straight into the caller's buffer.
    const int aLength = shortestFull(theValue, theText);
    if (aLength > 0)
    {
      theText[aLength] = '\0';
      return aLength;
    }
  }
  const std::string aText = text(theValue);
  if (theText != nullptr && theSize > 0)
  {
    const std::size_t aCopied = std::min(aText.size(), static_cast<std::size_t>(theSize - 1));
    std::memcpy(theText, aText.data(), aCopied);
    theText[aCopied] = '\0';
  }
  return static_cast<Standard_Integer>(aText.size());
}

TCollection_AsciiString Interface_FloatWriter::Convert(const Standard_Real    theValue,
                                                       const Standard_Boolean theZeroSup,
                                                       const Standard_Real    theRMin,
                                                       const Standard_Real    theRMax,
                                                       const Standard_CString theMainForm,
                                                       const Standard_CString theRangeForm)
{
  Interface_FloatWriter aWriter(17);
  aWriter.SetFormat(theMainForm, Standard_True);
  aWriter.SetFormatForRange(theRangeForm, theRMin, theRMax);
  aWriter.SetZeroSuppress(theZeroSup);
  return aWriter.Write(theValue);
}
