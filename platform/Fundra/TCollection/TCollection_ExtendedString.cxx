/*
 * Holds text as UTF-16 code units and converts UTF-8 input to that form on construction. Numbers
 * are first formatted by TCollection_AsciiString and then take the same conversion path. Positions
 * and lengths count code units from 1, so a character beyond U+FFFF takes two positions, and
 * editing between them splits the pair. The editing methods check their arguments before touching
 * the string, so a range error leaves it unchanged.
 */
#include <TCollection_ExtendedString.hxx>

#include <Standard_OutOfRange.hxx>
#include <TCollection_AsciiString.hxx>

#include <cstdint>
#include <cstring>

namespace
{
// Appends the UTF-16 form of the UTF-8 bytes theText[0..theLength).
void appendFromUtf8(std::u16string& theOut, const char* theText, const std::size_t theLength)
{
  // Plain char may be signed; a byte such as 0xC3 would then be negative and pass the ASCII test
  // below.
  const auto* aBytes = reinterpret_cast<const unsigned char*>(theText);
  std::size_t i      = 0;
  while (i < theLength)
  {
    const unsigned char aLead = aBytes[i];
    if (aLead < 0x80)
    {
      theOut.push_back(aLead);
      ++i;
      continue;
    }
    std::size_t   aNbCont = 0;
    std::uint32_t aCode   = 0;
    std::uint32_t aMin    = 0;
    // The lead byte gives the number of continuation bytes, the top bits of the code, and the
    // smallest code that needs this length.
    if ((aLead & 0xE0) == 0xC0)
    {
      aNbCont = 1;
      aCode   = aLead & 0x1F;
      aMin    = 0x80;
    }
    else if ((aLead & 0xF0) == 0xE0)
    {
      aNbCont = 2;
      aCode   = aLead & 0x0F;
      aMin    = 0x800;
    }
    else if ((aLead & 0xF8) == 0xF0)
    {
      aNbCont = 3;
      aCode   = aLead & 0x07;
      aMin    = 0x10000;
    }
    bool aValid = aNbCont > 0;
    // Each continuation byte adds six bits: E2 82 AC starts at 2, becomes 0x82, then 0x20AC. The
    // length test comes first, so a sequence cut off at the end is never read past.
    for (std::size_t k = 1; aValid && k <= aNbCont; ++k)
    {
      if (i + k >= theLength || (aBytes[i + k] & 0xC0) != 0x80)
        aValid = false;
      else
        aCode = (aCode << 6) | (aBytes[i + k] & 0x3F);
    }
    // Rejects overlong forms, codes above the Unicode range and encoded surrogates. For example,
    // C0 80 decodes to 0, below its minimum of 0x80.
    if (aValid && (aCode < aMin || aCode > 0x10FFFF || (aCode >= 0xD800 && aCode <= 0xDFFF)))
      aValid = false;
    if (!aValid)
    {
      theOut.push_back(u'\xFFFD');
      // Only the lead byte is skipped, so decoding resumes at the very next byte and valid text
      // after a bad byte is kept; C0 80 yields two replacement characters.
      ++i;
      continue;
    }
    if (aCode >= 0x10000)
    {
      // Splits the remaining 20 bits into two surrogates: U+1F600 leaves 0xF600, giving D83D and
      // DE00.
      aCode -= 0x10000;
      theOut.push_back(static_cast<char16_t>(0xD800 + (aCode >> 10)));
      theOut.push_back(static_cast<char16_t>(0xDC00 + (aCode & 0x3FF)));
    }
    else
      theOut.push_back(static_cast<char16_t>(aCode));
    i += aNbCont + 1;
  }
}
} // namespace

void TCollection_ExtendedString::raiseOutOfRange(const char* theWhat)
{
  std::string aText(theWhat);
  aText += " : position out of range";
  Standard_OutOfRange::Raise(aText.c_str());
}

TCollection_ExtendedString::TCollection_ExtendedString(const Standard_CString theText)
{
  if (theText != nullptr)
    appendFromUtf8(myString, theText, std::strlen(theText));
}

TCollection_ExtendedString::TCollection_ExtendedString(const Standard_ExtString theText)
{
  if (theText != nullptr)
    myString.assign(theText);
}

TCollection_ExtendedString::TCollection_ExtendedString(const Standard_Integer theValue)
{
  const TCollection_AsciiString aText(theValue);
  appendFromUtf8(myString, aText.ToCString(), static_cast<std::size_t>(aText.Length()));
}

TCollection_ExtendedString::TCollection_ExtendedString(const Standard_Real theValue)
{
  const TCollection_AsciiString aText(theValue);
  appendFromUtf8(myString, aText.ToCString(), static_cast<std::size_t>(aText.Length()));
}

TCollection_ExtendedString::TCollection_ExtendedString(const TCollection_AsciiString& theString)
{
  appendFromUtf8(myString, theString.ToCString(), static_cast<std::size_t>(theString.Length()));
}

Standard_Boolean TCollection_ExtendedString::IsAscii() const noexcept
{
  for (const char16_t aUnit : myString)
    if (aUnit >= 0x80)
      return Standard_False;
  return Standard_True;
}

Standard_Integer TCollection_ExtendedString::Search(const TCollection_ExtendedString& theWhat) const
{
  // An empty pattern counts as not found, whereas find would report a match at the start.
  if (theWhat.IsEmpty())
    return -1;
  const std::size_t aPos = myString.find(theWhat.myString);
  return aPos == std::u16string::npos ? -1 : static_cast<Standard_Integer>(aPos) + 1;
}

Standard_Integer TCollection_ExtendedString::SearchFromEnd(const TCollection_ExtendedString& theWhat) const
{
  if (theWhat.IsEmpty())
    return -1;
  const std::size_t aPos = myString.rfind(theWhat.myString);
  return aPos == std::u16string::npos ? -1 : static_cast<Standard_Integer>(aPos) + 1;
}

void TCollection_ExtendedString::Insert(const Standard_Integer            theWhere,
                                        const TCollection_ExtendedString& theWhat)
{
  // Length() + 1 is accepted and appends.
  if (theWhere < 1 || theWhere > Length() + 1)
    raiseOutOfRange("TCollection_ExtendedString::Insert");
  myString.insert(static_cast<std::size_t>(theWhere - 1), theWhat.myString);
}

void TCollection_ExtendedString::Remove(const Standard_Integer theWhere, const Standard_Integer theHowMany)
{
  // Comparing with the count left from theWhere avoids the overflow that theWhere + theHowMany
  // could cause. With length 5 and theWhere 4, at most 2 units can go.
  if (theHowMany < 0 || theWhere < 1 || theWhere > Length() || theHowMany > Length() - theWhere + 1)
    raiseOutOfRange("TCollection_ExtendedString::Remove");
  myString.erase(static_cast<std::size_t>(theWhere - 1), static_cast<std::size_t>(theHowMany));
}

void TCollection_ExtendedString::Trunc(const Standard_Integer theLength)
{
  if (theLength < 0 || theLength > Length())
    raiseOutOfRange("TCollection_ExtendedString::Trunc");
  myString.resize(static_cast<std::size_t>(theLength));
}

Standard_Integer TCollection_ExtendedString::HashCode(const Standard_Integer theUpper) const
{
  if (theUpper < 1)
    return 1;
  // FNV-1a over the code units.
  std::uint32_t aHash = 2166136261u;
  for (const char16_t aUnit : myString)
  {
    aHash ^= static_cast<std::uint32_t>(aUnit);
    aHash *= 16777619u;
  }
  // The remainder is taken unsigned, since a large hash cast first would turn negative. Adding 1
  // gives a bucket number in 1 .. theUpper.
  return static_cast<Standard_Integer>(aHash % static_cast<std::uint32_t>(theUpper)) + 1;
}

void TCollection_ExtendedString::Print(Standard_OStream& theStream) const
{
  TCollection_AsciiString(*this).Print(theStream);
}
