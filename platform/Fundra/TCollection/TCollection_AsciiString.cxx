/*
 * Implements a byte string whose public positions start at 1, along with its conversions to and
 * from numbers. Editing and extraction methods check the caller's positions first, then subtract 1
 * to index the underlying std::string, so a rejected call leaves the text unchanged. Number
 * reading goes through two scanners that move a caller's position only on success: the Is...Value
 * tests also demand that nothing but blanks remains, while the ...Value readers accept trailing
 * text. Character classes and case changes are plain ASCII comparisons, so the C locale has no
 * influence on them.
 */
#include <TCollection_AsciiString.hxx>

#include <Standard_CString.hxx>
#include <Standard_NumericError.hxx>
#include <Standard_OutOfRange.hxx>
#include <TCollection_ExtendedString.hxx>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>

namespace
{
// Blanks tolerated around a number. Line ends are not included, so "12\n" fails IsIntegerValue
// although IntegerValue still reads 12 from it.
bool isBlank(const char theChar)
{
  return theChar == ' ' || theChar == '\t';
}

// The wider set, used by LeftAdjust and RightAdjust: it adds line ends, form feed and vertical tab
// to the blanks accepted around numbers.
bool isSpace(const char theChar)
{
  return theChar == ' ' || theChar == '\t' || theChar == '\n' || theChar == '\r'
         || theChar == '\f' || theChar == '\v';
}

bool isDigit(const char theChar)
{
  return theChar >= '0' && theChar <= '9';
}

// Reads an integer at theText[thePos]: optional sign, then digits.  On
// success theValue holds it and thePos is moved after it.
bool scanInteger(const std::string& theText, std::size_t& thePos, Standard_Integer& theValue)
{
  // Works on a local copy of the position, so a failed scan leaves both thePos and theValue as the
  // caller had them. scanReal relies on this when it tries an exponent.
  std::size_t aPos      = thePos;
  bool        aNegative = false;
  if (aPos < theText.size() && (theText[aPos] == '+' || theText[aPos] == '-'))
    aNegative = theText[aPos++] == '-';
  const std::size_t aFirstDigit = aPos;
  // Accumulated in a wider type so that the magnitude of INT_MIN, 2147483648, can be held before
  // the sign is applied.
  long long         aValue      = 0;
  while (aPos < theText.size() && isDigit(theText[aPos]))
  {
    aValue = aValue * 10 + (theText[aPos++] - '0');
    // Stops on the first value past 2147483648, which also keeps a very long digit run from
    // overflowing the accumulator. The one extra unit above INT_MAX is let through for the sake of
    // "-2147483648".
    if (aValue > static_cast<long long>(INT_MAX) + 1)
      return false;
  }
  // A sign alone, or no digit at all, is not an integer.
  if (aPos == aFirstDigit)
    return false;
  if (aNegative)
    aValue = -aValue;
  // Settles the case the loop let through: 2147483648 is rejected without a sign, but passes once
  // negated.
  if (aValue > INT_MAX || aValue < INT_MIN)
    return false;
  theValue = static_cast<Standard_Integer>(aValue);
  thePos   = aPos;
  return true;
}

// Reads a real at theText[thePos] (grammar in the class header).
bool scanReal(const std::string& theText, std::size_t& thePos, Standard_Real& theValue)
{
  // As in scanInteger, the outputs are written only at the end, so a failure has no side effects.
  std::size_t aPos      = thePos;
  bool        aNegative = false;
  if (aPos < theText.size() && (theText[aPos] == '+' || theText[aPos] == '-'))
    aNegative = theText[aPos++] == '-';

  // The number is copied in the form from_chars reads: no sign, "e" exponent.
  std::string aNumber;
  // Counts the digits on both sides of the point, so "5." and ".5" are accepted while "." alone is
  // refused.
  int         aNbDigits    = 0;
  int         aMagnitude   = 0; // decimal position of the leading nonzero digit
  bool        aSeenNonZero = false;
  bool        aSeenPoint   = false;
  int         aIntDigits   = 0; // digits before the point counted from the first nonzero one
  int         aLeadZeros   = 0; // zeros after the point before the first nonzero digit
  for (; aPos < theText.size(); ++aPos)
  {
    const char aChar = theText[aPos];
    if (isDigit(aChar))
    {
      ++aNbDigits;
      if (aChar != '0')
        aSeenNonZero = true;
      // Leading zeros do not count: "007.5" gives one integer digit, "250" gives three.
      if (!aSeenPoint && aSeenNonZero)
        ++aIntDigits;
      if (aSeenPoint && !aSeenNonZero)
        ++aLeadZeros;
      aNumber.push_back(aChar);
    }
    else if (aChar == '.' && !aSeenPoint)
    {
      aSeenPoint = true;
      aNumber.push_back(aChar);
    }
    else
      break;
  }
  if (aNbDigits == 0)
    return false;
  // A rough power of ten, used only to tell overflow from underflow later. "250" gives 3 and
  // "0.0025" gives -2, from its two zeros after the point.
  aMagnitude = aIntDigits > 0 ? aIntDigits : -aLeadZeros;

  // Optional exponent; an "e" not followed by an integer is not part of the number.
  if (aPos < theText.size())
  {
    const char aChar = theText[aPos];
    if (aChar == 'e' || aChar == 'E' || aChar == 'd' || aChar == 'D')
    {
      // Scans from a separate position, so that when no integer follows the letter, aPos still
      // points at the letter and the number ends there.
      std::size_t      anExpPos = aPos + 1;
      Standard_Integer anExp    = 0;
      if (scanInteger(theText, anExpPos, anExp))
      {
        // Rewrites the exponent in the single form from_chars takes: "2.5D+03" becomes "2.5e3",
        // losing the "D", the plus sign and the leading zero.
        aNumber.push_back('e');
        aNumber.append(std::to_string(anExp));
        // The sum is made in long long and clamped, since an exponent near the int limits plus the
        // digit count could overflow an int. Only the sign of the result matters. For "1e-400" it
        // is 1 - 400 = -399.
        aMagnitude = static_cast<int>(std::max<long long>(
          INT_MIN / 2, std::min<long long>(INT_MAX / 2, static_cast<long long>(aMagnitude) + anExp)));
        aPos = anExpPos;
      }
    }
  }

  double     aValue  = 0.0;
  const auto aResult = std::from_chars(aNumber.data(), aNumber.data() + aNumber.size(), aValue);
  // from_chars reports the same error for too large and too small and leaves aValue unmodified, so
  // the magnitude decides: "1e-400" (-399) becomes zero, while "1e400" (401) is refused.
  if (aResult.ec == std::errc::result_out_of_range)
  {
    if (!aSeenNonZero || aMagnitude < 0)
      aValue = 0.0; // below the smallest double
    else
      return false; // beyond the largest double
  }
  else if (aResult.ec != std::errc() || aResult.ptr != aNumber.data() + aNumber.size())
    return false;
  // The sign is applied last, because from_chars does not accept a leading plus. "-0" therefore
  // yields negative zero.
  theValue = aNegative ? -aValue : aValue;
  thePos   = aPos;
  return true;
}

std::size_t skipBlanks(const std::string& theText, std::size_t thePos)
{
  while (thePos < theText.size() && isBlank(theText[thePos]))
    ++thePos;
  return thePos;
}

// Bytes outside a-z pass through unchanged, so the bytes of a multi-byte UTF-8 sequence are never
// altered by a case change.
char toUpper(const char theChar)
{
  return theChar >= 'a' && theChar <= 'z' ? static_cast<char>(theChar - 'a' + 'A') : theChar;
}

char toLower(const char theChar)
{
  return theChar >= 'A' && theChar <= 'Z' ? static_cast<char>(theChar - 'A' + 'a') : theChar;
}

// Picks one to four bytes by the size of the code. The lead byte carries the high bits and each
// following byte carries six more: 0xE9 gives C3 A9, and 0x20AC gives E2 82 AC. The caller must
// replace lone surrogates beforehand, as they are not checked here.
void appendUtf8(std::string& theOut, const std::uint32_t theCode)
{
  if (theCode < 0x80)
    theOut.push_back(static_cast<char>(theCode));
  else if (theCode < 0x800)
  {
    theOut.push_back(static_cast<char>(0xC0 | (theCode >> 6)));
    theOut.push_back(static_cast<char>(0x80 | (theCode & 0x3F)));
  }
  else if (theCode < 0x10000)
  {
    theOut.push_back(static_cast<char>(0xE0 | (theCode >> 12)));
    theOut.push_back(static_cast<char>(0x80 | ((theCode >> 6) & 0x3F)));
    theOut.push_back(static_cast<char>(0x80 | (theCode & 0x3F)));
  }
  else
  {
    theOut.push_back(static_cast<char>(0xF0 | (theCode >> 18)));
    theOut.push_back(static_cast<char>(0x80 | ((theCode >> 12) & 0x3F)));
    theOut.push_back(static_cast<char>(0x80 | ((theCode >> 6) & 0x3F)));
    theOut.push_back(static_cast<char>(0x80 | (theCode & 0x3F)));
  }
}
} // namespace

void TCollection_AsciiString::raiseOutOfRange(const char* theWhat)
{
  std::string aText(theWhat);
  aText += " : position out of range";
  Standard_OutOfRange::Raise(aText.c_str());
}

std::string TCollection_AsciiString::RealToText(const Standard_Real theValue)
{
  // Handled before the loop, because a NaN never compares equal to itself and would fail each
  // round-trip test.
  if (std::isnan(theValue))
    return "nan";
  if (std::isinf(theValue))
    return theValue < 0.0 ? "-inf" : "inf";
  char aBuffer[64];
  // Tries increasing precision and keeps the first text that reads back to the same double. For
  // 0.25, one digit gives "0.2", which differs, and two digits give "0.25". Seventeen significant
  // digits are enough for any double, so the last pass returns in any case.
  for (int aPrecision = 1; aPrecision <= 17; ++aPrecision)
  {
    const auto aResult =
      std::to_chars(aBuffer, aBuffer + sizeof(aBuffer), theValue, std::chars_format::general, aPrecision);
    double aBack = 0.0;
    std::from_chars(aBuffer, aResult.ptr, aBack);
    if (aBack == theValue || aPrecision == 17)
    {
      std::string aText(aBuffer, aResult.ptr);
      // The exponent takes at least two digits, as printf writes it.
      const std::size_t anE = aText.find('e');
      if (anE != std::string::npos)
      {
        std::size_t aDigits = anE + 1;
        if (aDigits < aText.size() && (aText[aDigits] == '+' || aText[aDigits] == '-'))
          ++aDigits;
        else
          aText.insert(aDigits++, 1, '+');
        // Pads a one-digit exponent after its sign; longer ones, as in "1e+100", stay as they are.
        if (aText.size() - aDigits < 2)
          aText.insert(aDigits, 1, '0');
      }
      return aText;
    }
  }
  return std::string();
}

TCollection_AsciiString::TCollection_AsciiString(const TCollection_ExtendedString& theString,
                                                 const Standard_Character          theReplacement)
{
  const Standard_Integer aLength = theString.Length();
  const char16_t*        aUnits  = theString.ToExtString();
  // Only a starting capacity: characters that need several UTF-8 bytes make the string grow beyond
  // it.
  myString.reserve(static_cast<std::size_t>(aLength));
  for (Standard_Integer i = 0; i < aLength; ++i)
  {
    const std::uint32_t aUnit = aUnits[i];
    if (aUnit < 0x80)
    {
      myString.push_back(static_cast<char>(aUnit));
      continue;
    }
    std::uint32_t aCode = aUnit;
    // Joins a high and a low surrogate into one code, and tests i + 1 first so as not to read past
    // the end. D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
    if (aUnit >= 0xD800 && aUnit <= 0xDBFF && i + 1 < aLength && aUnits[i + 1] >= 0xDC00
        && aUnits[i + 1] <= 0xDFFF)
    {
      aCode = 0x10000 + ((aUnit - 0xD800) << 10) + (static_cast<std::uint32_t>(aUnits[i + 1]) - 0xDC00);
      // Skips the low surrogate just consumed, so a pair yields one replacement character rather
      // than two.
      ++i;
    }
    else if (aUnit >= 0xD800 && aUnit <= 0xDFFF)
      aCode = 0xFFFD; // a lone surrogate
    if (theReplacement != 0)
      myString.push_back(theReplacement);
    else
      appendUtf8(myString, aCode);
  }
}

Standard_Boolean TCollection_AsciiString::IsSameString(const TCollection_AsciiString& theOther,
                                                       const Standard_Boolean theCaseSensitive) const
{
  if (theCaseSensitive)
    return IsEqual(theOther);
  // Case folding maps one byte to one byte, so strings of different lengths cannot match.
  if (myString.size() != theOther.myString.size())
    return Standard_False;
  for (std::size_t i = 0; i < myString.size(); ++i)
    if (toUpper(myString[i]) != toUpper(theOther.myString[i]))
      return Standard_False;
  return Standard_True;
}

Standard_Integer TCollection_AsciiString::HashCode(const Standard_Integer theUpper) const
{
  // Hashes the C text, so bytes after an embedded zero do not take part. Strings differing only in
  // case are not hashed alike on purpose, so this does not pair with a case-insensitive
  // IsSameString.
  return ::HashCode(myString.c_str(), theUpper);
}

Standard_Integer TCollection_AsciiString::Search(const Standard_CString theWhat) const
{
  // An empty pattern is turned away here because std::string::find would report a match at the
  // start.
  if (theWhat == nullptr || *theWhat == '\0')
    return -1;
  const std::size_t aPos = myString.find(theWhat);
  // Converts the 0-based index to a position: a match at index 0 returns 1. Absence is -1 here,
  // whereas Location returns 0.
  return aPos == std::string::npos ? -1 : static_cast<Standard_Integer>(aPos) + 1;
}

Standard_Integer TCollection_AsciiString::SearchFromEnd(const Standard_CString theWhat) const
{
  if (theWhat == nullptr || *theWhat == '\0')
    return -1;
  const std::size_t aPos = myString.rfind(theWhat);
  return aPos == std::string::npos ? -1 : static_cast<Standard_Integer>(aPos) + 1;
}

Standard_Integer TCollection_AsciiString::Location(const TCollection_AsciiString& theWhat,
                                                   const Standard_Integer         theFrom,
                                                   const Standard_Integer         theTo) const
{
  // An empty string has no valid range, so calling this on one raises even with 1 and 0 as bounds.
  if (theFrom < 1 || theTo > Length() || theFrom > theTo)
    raiseOutOfRange("TCollection_AsciiString::Location");
  if (theWhat.IsEmpty() || theWhat.Length() > theTo - theFrom + 1)
    return 0;
  const std::size_t aPos = myString.find(theWhat.myString, static_cast<std::size_t>(theFrom - 1));
  // Checking the first match is enough, since later ones end further right. Searching "ab" in
  // "xxab" within 1..3 finds index 2, but 2 + 2 > 3, so the result is 0.
  if (aPos == std::string::npos
      || aPos + theWhat.myString.size() > static_cast<std::size_t>(theTo))
    return 0;
  return static_cast<Standard_Integer>(aPos) + 1;
}

Standard_Integer TCollection_AsciiString::Location(const Standard_Integer   theCount,
                                                   const Standard_Character theChar,
                                                   const Standard_Integer   theFrom,
                                                   const Standard_Integer   theTo) const
{
  if (theFrom < 1 || theTo > Length() || theFrom > theTo || theCount < 1)
    raiseOutOfRange("TCollection_AsciiString::Location");
  Standard_Integer aFound = 0;
  // The count goes up only on a matching character, because && evaluates its right side only then.
  for (Standard_Integer i = theFrom; i <= theTo; ++i)
    if (myString[static_cast<std::size_t>(i - 1)] == theChar && ++aFound == theCount)
      return i;
  return 0;
}

TCollection_AsciiString TCollection_AsciiString::Token(const Standard_CString theSeparators,
                                                       const Standard_Integer theWhich) const
{
  if (theWhich < 1)
    raiseOutOfRange("TCollection_AsciiString::Token");
  const char* aSeparators = theSeparators != nullptr ? theSeparators : "";
  const auto  isSeparator = [aSeparators](const char theChar) {
    // strchr also matches the terminating zero of the separator list, so a zero byte in the text
    // has to be excluded explicitly.
    return theChar != '\0' && std::strchr(aSeparators, theChar) != nullptr;
  };
  Standard_Integer aNumber = 0;
  std::size_t      aPos    = 0;
  while (aPos < myString.size())
  {
    // Skipping the whole run of separators means that adjacent ones never produce an empty token:
    // with ",", "a,,b" has "b" as token 2.
    while (aPos < myString.size() && isSeparator(myString[aPos]))
      ++aPos;
    if (aPos == myString.size())
      break;
    std::size_t anEnd = aPos;
    while (anEnd < myString.size() && !isSeparator(myString[anEnd]))
      ++anEnd;
    if (++aNumber == theWhich)
    {
      TCollection_AsciiString aToken;
      aToken.myString.assign(myString, aPos, anEnd - aPos);
      return aToken;
    }
    aPos = anEnd;
  }
  return TCollection_AsciiString();
}

TCollection_AsciiString TCollection_AsciiString::SubString(const Standard_Integer theFrom,
                                                           const Standard_Integer theTo) const
{
  // theTo is compared with Length() before theTo + 1 is computed, so a huge theTo raises instead
  // of overflowing.
  if (theFrom < 1 || theTo > Length() || theFrom > theTo + 1)
    raiseOutOfRange("TCollection_AsciiString::SubString");
  TCollection_AsciiString aResult;
  aResult.myString.assign(myString, static_cast<std::size_t>(theFrom - 1),
                          static_cast<std::size_t>(theTo - theFrom + 1));
  return aResult;
}

void TCollection_AsciiString::Insert(const Standard_Integer theWhere, const Standard_Character theChar)
{
  // Length() + 1 is allowed and appends.
  if (theWhere < 1 || theWhere > Length() + 1)
    raiseOutOfRange("TCollection_AsciiString::Insert");
  myString.insert(static_cast<std::size_t>(theWhere - 1), 1, theChar);
}

void TCollection_AsciiString::Insert(const Standard_Integer theWhere, const Standard_CString theText)
{
  if (theWhere < 1 || theWhere > Length() + 1)
    raiseOutOfRange("TCollection_AsciiString::Insert");
  if (theText != nullptr)
    myString.insert(static_cast<std::size_t>(theWhere - 1), theText);
}

void TCollection_AsciiString::Remove(const Standard_Integer theWhere, const Standard_Integer theHowMany)
{
  // The count is compared with what remains from theWhere, which avoids the overflow theWhere +
  // theHowMany could cause. With length 5 and theWhere 4, at most 2 can go. Even a count of 0
  // needs an existing position.
  if (theHowMany < 0 || theWhere < 1 || theWhere > Length()
      || theHowMany > Length() - theWhere + 1)
    raiseOutOfRange("TCollection_AsciiString::Remove");
  myString.erase(static_cast<std::size_t>(theWhere - 1), static_cast<std::size_t>(theHowMany));
}

void TCollection_AsciiString::Trunc(const Standard_Integer theLength)
{
  if (theLength < 0 || theLength > Length())
    raiseOutOfRange("TCollection_AsciiString::Trunc");
  myString.resize(static_cast<std::size_t>(theLength));
}

void TCollection_AsciiString::LeftAdjust()
{
  std::size_t aPos = 0;
  while (aPos < myString.size() && isSpace(myString[aPos]))
    ++aPos;
  // Erases once after the scan, so the remaining characters are shifted a single time. A text made
  // only of spaces becomes empty.
  myString.erase(0, aPos);
}

void TCollection_AsciiString::RightAdjust()
{
  std::size_t anEnd = myString.size();
  while (anEnd > 0 && isSpace(myString[anEnd - 1]))
    --anEnd;
  myString.resize(anEnd);
}

void TCollection_AsciiString::UpperCase()
{
  for (char& aChar : myString)
    aChar = toUpper(aChar);
}

void TCollection_AsciiString::LowerCase()
{
  for (char& aChar : myString)
    aChar = toLower(aChar);
}

Standard_Boolean TCollection_AsciiString::IsIntegerValue() const
{
  std::size_t      aPos   = skipBlanks(myString, 0);
  Standard_Integer aValue = 0;
  // The scan must run first, because it moves aPos past the number for the second skip. "12 "
  // passes, while "12H" leaves aPos on the "H" and fails.
  return scanInteger(myString, aPos, aValue) && skipBlanks(myString, aPos) == myString.size();
}

Standard_Integer TCollection_AsciiString::IntegerValue() const
{
  std::size_t      aPos   = skipBlanks(myString, 0);
  Standard_Integer aValue = 0;
  // Only a missing or out-of-range number at the head raises; the position after it is
  // deliberately not examined.
  if (!scanInteger(myString, aPos, aValue))
  {
    std::string aText = "TCollection_AsciiString::IntegerValue : not an integer: \"" + myString + "\"";
    Standard_NumericError::Raise(aText.c_str());
  }
  return aValue;
}

Standard_Boolean TCollection_AsciiString::IsRealValue() const
{
  std::size_t   aPos   = skipBlanks(myString, 0);
  Standard_Real aValue = 0.0;
  return scanReal(myString, aPos, aValue) && skipBlanks(myString, aPos) == myString.size();
}

Standard_Real TCollection_AsciiString::RealValue() const
{
  std::size_t   aPos   = skipBlanks(myString, 0);
  Standard_Real aValue = 0.0;
  // Underflow is not an error here, since scanReal succeeds with zero; overflow does raise.
  if (!scanReal(myString, aPos, aValue))
  {
    std::string aText = "TCollection_AsciiString::RealValue : not a real: \"" + myString + "\"";
    Standard_NumericError::Raise(aText.c_str());
  }
  return aValue;
}
