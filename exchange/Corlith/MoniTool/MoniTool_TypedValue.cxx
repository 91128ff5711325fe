/*
 * Holds one value as text and tests each new text against a type, limits, a maximum length, enum
 * cases and an optional check function. Every setter ends in SetHStringValue, which asks accept
 * for a verdict, the form to store and the matching integer. Satisfies runs the same accept but
 * stores nothing. The text and its integer change together, so the integer of an Integer or Enum
 * value is read without parsing. Limits and cases are consulted when a value is given, so they
 * must be in place before it.
 */
#include <MoniTool_TypedValue.hxx>

#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

IMPLEMENT_STANDARD_RTTI(MoniTool_TypedValue, MMgt_TShared)

namespace
{
Standard_Boolean isBlank(const char theChar)
{
  return theChar == ' ' || theChar == '\t';
}

// The whole text, blanks at either end apart, is one decimal integer that
// fits an int.
Standard_Boolean parseInteger(const char* theText, Standard_Integer& theValue)
{
  // Blanks are skipped here so that a text of blanks alone is refused before strtol sees it.
  while (isBlank(*theText))
    ++theText;
  if (*theText == '\0')
    return Standard_False;
  char* anEnd = nullptr;
  // strtol sets errno on overflow but does not reset it on success, so an older ERANGE would make
  // a good number fail.
  errno       = 0;
  const long aValue = std::strtol(theText, &anEnd, 10);
  // ERANGE catches overflow where long is as wide as int; the INT_MIN and INT_MAX tests catch it
  // where long is wider.
  if (anEnd == theText || errno == ERANGE || aValue < INT_MIN || aValue > INT_MAX)
    return Standard_False;
  while (isBlank(*anEnd))
    ++anEnd;
  // Anything left after the trailing blanks refuses the text: " 42 " gives 42, while "42x" and "4
  // 2" fail.
  if (*anEnd != '\0')
    return Standard_False;
  theValue = static_cast<Standard_Integer>(aValue);
  return Standard_True;
}

// The whole text, blanks at either end apart, is one finite real.
Standard_Boolean parseReal(const char* theText, Standard_Real& theValue)
{
  while (isBlank(*theText))
    ++theText;
  if (*theText == '\0')
    return Standard_False;
  char*        anEnd  = nullptr;
  const double aValue = std::strtod(theText, &anEnd);
  // strtod also reads "inf" and "nan", and turns "1e999" into infinity; none of these is accepted.
  if (anEnd == theText || !std::isfinite(aValue))
    return Standard_False;
  while (isBlank(*anEnd))
    ++anEnd;
  if (*anEnd != '\0')
    return Standard_False;
  theValue = aValue;
  return Standard_True;
}

Standard_Boolean sameText(const char* theOne, const char* theOther, const Standard_Boolean theExact)
{
  if (theExact)
    return std::strcmp(theOne, theOther) == 0;
  for (; *theOne != '\0' && *theOther != '\0'; ++theOne, ++theOther)
  {
    // tolower is undefined for negative values other than EOF, hence the cast for characters above
    // 127.
    if (std::tolower(static_cast<unsigned char>(*theOne))
        != std::tolower(static_cast<unsigned char>(*theOther)))
      return Standard_False;
  }
  // Both texts must end together, otherwise "Yes" would equal "Yesterday".
  return *theOne == '\0' && *theOther == '\0';
}
} // namespace

MoniTool_TypedValue::MoniTool_TypedValue(const Standard_CString   theName,
                                         const MoniTool_ValueType theType,
                                         const Standard_CString   theInit)
    : myName(theName),
      myType(theType)
{
  // The initial text passes the same tests as any later one; if refused, the object starts without
  // a value.
  if (theInit != nullptr && theInit[0] != '\0')
    SetCStringValue(theInit);
}

TCollection_AsciiString MoniTool_TypedValue::Definition() const
{
  TCollection_AsciiString aDef;
  switch (myType)
  {
    case MoniTool_ValueMisc:    aDef = "Misc"; break;
    case MoniTool_ValueInteger: aDef = "Integer"; break;
    case MoniTool_ValueReal:    aDef = "Real"; break;
    case MoniTool_ValueIdent:   aDef = "Ident"; break;
    case MoniTool_ValueVoid:    aDef = "Void"; break;
    case MoniTool_ValueText:    aDef = "Text"; break;
    case MoniTool_ValueEnum:    aDef = "Enum"; break;
  }
  // With start 1 and cases 1 and 2 named No and Yes, matched without regard to case, the result is
  // "Enum enum 1 1:No 2:Yes".
  if (myType == MoniTool_ValueEnum)
  {
    aDef.AssignCat(myEnumMatch ? " ematch " : " enum ");
    aDef.AssignCat(myEnumStart);
    for (const auto& aCase : myEnums)
    {
      aDef.AssignCat(' ');
      aDef.AssignCat(aCase.first);
      aDef.AssignCat(':');
      aDef.AssignCat(aCase.second);
    }
  }
  if (myHasIntMin)
  {
    aDef.AssignCat(" >= ");
    aDef.AssignCat(myIntMin);
  }
  if (myHasIntMax)
  {
    aDef.AssignCat(" <= ");
    aDef.AssignCat(myIntMax);
  }
  if (myHasRealMin)
  {
    aDef.AssignCat(" >= ");
    aDef.AssignCat(myRealMin);
  }
  if (myHasRealMax)
  {
    aDef.AssignCat(" <= ");
    aDef.AssignCat(myRealMax);
  }
  if (myMaxLength > 0)
  {
    aDef.AssignCat(" max length ");
    aDef.AssignCat(myMaxLength);
  }
  if (!mySatisfiesName.IsEmpty())
  {
    aDef.AssignCat(" satisfies ");
    aDef.AssignCat(mySatisfiesName);
  }
  return aDef;
}

// Sets one bound and leaves the other as it was. Bounds are inclusive, and accept applies them to
// Integer values and to the numbers of enum cases.
void MoniTool_TypedValue::SetIntegerLimit(const Standard_Boolean theMax, const Standard_Integer theValue)
{
  if (theMax)
  {
    myHasIntMax = Standard_True;
    myIntMax    = theValue;
  }
  else
  {
    myHasIntMin = Standard_True;
    myIntMin    = theValue;
  }
}

Standard_Boolean MoniTool_TypedValue::IntegerLimit(const Standard_Boolean theMax,
                                                   Standard_Integer&      theValue) const
{
  // Without a bound on that side, theValue is left untouched.
  if (theMax ? !myHasIntMax : !myHasIntMin)
    return Standard_False;
  theValue = theMax ? myIntMax : myIntMin;
  return Standard_True;
}

void MoniTool_TypedValue::SetRealLimit(const Standard_Boolean theMax, const Standard_Real theValue)
{
  if (theMax)
  {
    myHasRealMax = Standard_True;
    myRealMax    = theValue;
  }
  else
  {
    myHasRealMin = Standard_True;
    myRealMin    = theValue;
  }
}

Standard_Boolean MoniTool_TypedValue::RealLimit(const Standard_Boolean theMax, Standard_Real& theValue) const
{
  if (theMax ? !myHasRealMax : !myHasRealMin)
    return Standard_False;
  theValue = theMax ? myRealMax : myRealMin;
  return Standard_True;
}

// Drops the cases defined so far and restarts automatic numbering at theStart. theMatch decides
// whether case texts are compared exactly or without regard to letter case.
void MoniTool_TypedValue::StartEnum(const Standard_Integer theStart, const Standard_Boolean theMatch)
{
  myEnums.clear();
  myEnumStart = theStart;
  myEnumNext  = theStart;
  myEnumMatch = theMatch;
}

Standard_Boolean MoniTool_TypedValue::AddEnum(const Standard_CString theText)
{
  return AddEnumValue(theText, myEnumNext);
}

Standard_Boolean MoniTool_TypedValue::AddEnumValue(const Standard_CString theText, const Standard_Integer theValue)
{
  // Texts and numbers both stay unique, so a lookup by either finds at most one case. Text
  // uniqueness follows the match mode: without exact match, "NO" is refused once "No" exists.
  if (theText == nullptr || theText[0] == '\0' || enumIndex(theText) >= 0 || enumIndexOf(theValue) >= 0)
    return Standard_False;
  myEnums.emplace_back(theValue, TCollection_AsciiString(theText));
  // The next automatic number only moves up: from start 1, adding 5 makes it 6, and adding 3
  // afterwards leaves it at 6.
  if (theValue >= myEnumNext)
    myEnumNext = theValue + 1;
  return Standard_True;
}

Standard_Boolean MoniTool_TypedValue::EnumDef(Standard_Integer& theStart,
                                              Standard_Integer& theEnd,
                                              Standard_Boolean& theMatch) const
{
  if (myType != MoniTool_ValueEnum)
    return Standard_False;
  // With no cases, both ends equal the start number.
  theStart = theEnd = myEnumStart;
  for (std::size_t i = 0; i < myEnums.size(); ++i)
  {
    const Standard_Integer aNum = myEnums[i].first;
    // The first case replaces the start number, which need not belong to any case: start 1 with
    // cases 5, 2 and 9 gives 2 to 9.
    if (i == 0 || aNum < theStart)
      theStart = aNum;
    if (i == 0 || aNum > theEnd)
      theEnd = aNum;
  }
  theMatch = myEnumMatch;
  return Standard_True;
}

Standard_CString MoniTool_TypedValue::EnumVal(const Standard_Integer theNum) const
{
  const Standard_Integer anIndex = enumIndexOf(theNum);
  return anIndex < 0 ? "" : myEnums[anIndex].second.ToCString();
}

Standard_Integer MoniTool_TypedValue::EnumCase(const Standard_CString theText) const
{
  const Standard_Integer anIndex = theText != nullptr ? enumIndex(theText) : -1;
  if (anIndex >= 0)
    return myEnums[anIndex].first;
  // An unknown text gives a number below the start and every case, so it cannot be taken for a
  // real case: start 1 with cases 1 to 3 gives 0.
  Standard_Integer aLowest = myEnumStart;
  for (const auto& aCase : myEnums)
    if (aCase.first < aLowest)
      aLowest = aCase.first;
  return aLowest - 1;
}

void MoniTool_TypedValue::SetSatisfies(const MoniTool_ValueSatisfies theFunc, const Standard_CString theName)
{
  mySatisfies     = theFunc;
  // A null function removes the check and its name with it, so Definition stops mentioning it.
  mySatisfiesName = theFunc != nullptr && theName != nullptr ? theName : "";
}

Standard_Integer MoniTool_TypedValue::enumIndex(const Standard_CString theText) const
{
  for (std::size_t i = 0; i < myEnums.size(); ++i)
    if (sameText(myEnums[i].second.ToCString(), theText, myEnumMatch))
      return static_cast<Standard_Integer>(i);
  return -1;
}

Standard_Integer MoniTool_TypedValue::enumIndexOf(const Standard_Integer theNum) const
{
  for (std::size_t i = 0; i < myEnums.size(); ++i)
    if (myEnums[i].first == theNum)
      return static_cast<Standard_Integer>(i);
  return -1;
}

// Decides whether theText is a valid value, without changing the object. On success theStored
// receives the text to keep and theInt its integer, which is 0 for types other than Integer and
// Enum. On refusal theStored is not written.
Standard_Boolean MoniTool_TypedValue::accept(const TCollection_AsciiString& theText,
                                             TCollection_AsciiString&       theStored,
                                             Standard_Integer&              theInt) const
{
  // Length and check function judge the text as given, before it is normalised: with a maximum of
  // 3, "0007" is refused although "7" would be stored.
  if (myMaxLength > 0 && theText.Length() > myMaxLength)
    return Standard_False;
  if (mySatisfies != nullptr && !mySatisfies(new TCollection_HAsciiString(theText)))
    return Standard_False;
  theInt = 0;
  switch (myType)
  {
    case MoniTool_ValueVoid:
      return Standard_False;
    case MoniTool_ValueInteger: {
      Standard_Integer aValue = 0;
      if (!parseInteger(theText.ToCString(), aValue) || (myHasIntMin && aValue < myIntMin)
          || (myHasIntMax && aValue > myIntMax))
        return Standard_False;
      // The number is written afresh, so " 007 " is stored as "7".
      theStored = TCollection_AsciiString(aValue);
      theInt    = aValue;
      return Standard_True;
    }
    case MoniTool_ValueReal: {
      Standard_Real aValue = 0.0;
      if (!parseReal(theText.ToCString(), aValue) || (myHasRealMin && aValue < myRealMin)
          || (myHasRealMax && aValue > myRealMax))
        return Standard_False;
      // A real keeps the text as given, so its blanks and digits are preserved.
      theStored = theText;
      return Standard_True;
    }
    case MoniTool_ValueEnum: {
      Standard_Integer anIndex = enumIndex(theText.ToCString());
      Standard_Integer aNum    = 0;
      // The number is tried only when no case text matches. If case 1 is named "2", the text "2"
      // selects case 1, not case 2.
      if (anIndex < 0 && parseInteger(theText.ToCString(), aNum))
        anIndex = enumIndexOf(aNum);
      if (anIndex < 0)
        return Standard_False;
      aNum = myEnums[anIndex].first;
      if ((myHasIntMin && aNum < myIntMin) || (myHasIntMax && aNum > myIntMax))
        return Standard_False;
      // The case's own spelling is stored, whether the input was its number or other letter case.
      theStored = myEnums[anIndex].second;
      theInt    = aNum;
      return Standard_True;
    }
    default:
      theStored = theText;
      return Standard_True;
  }
}

Standard_Boolean MoniTool_TypedValue::Satisfies(const Handle(TCollection_HAsciiString)& theValue) const
{
  if (theValue.IsNull())
    return Standard_False;
  TCollection_AsciiString aStored;
  Standard_Integer        anInt = 0;
  return accept(theValue->String(), aStored, anInt);
}

Standard_Integer MoniTool_TypedValue::IntegerValue() const
{
  if (myValue.IsNull())
    return 0;
  switch (myType)
  {
    case MoniTool_ValueInteger:
    case MoniTool_ValueEnum:
      return myIntValue;
    default: {
      const double aValue = std::strtod(myValue->ToCString(), nullptr);
      // The bounds are open and one unit wider than int because the cast drops the fraction:
      // 2147483647.9 still fits. The negated test also sends NaN to 0.
      if (!(aValue > static_cast<double>(INT_MIN) - 1.0 && aValue < static_cast<double>(INT_MAX) + 1.0))
        return 0;
      return static_cast<Standard_Integer>(aValue);
    }
  }
}

Standard_Real MoniTool_TypedValue::RealValue() const
{
  if (myValue.IsNull())
    return 0.0;
  switch (myType)
  {
    case MoniTool_ValueInteger:
    case MoniTool_ValueEnum:
      return static_cast<Standard_Real>(myIntValue);
    default: {
      // strtod reads the leading number and ignores the rest, giving 0 when there is none.
      const double aValue = std::strtod(myValue->ToCString(), nullptr);
      return std::isfinite(aValue) ? aValue : 0.0;
    }
  }
}

Standard_Boolean MoniTool_TypedValue::SetCStringValue(const Standard_CString theValue)
{
  if (theValue == nullptr)
    return Standard_False;
  return SetHStringValue(new TCollection_HAsciiString(theValue));
}

// Common end of all the setters. A refused text leaves the previous value and integer as they
// were.
Standard_Boolean MoniTool_TypedValue::SetHStringValue(const Handle(TCollection_HAsciiString)& theValue)
{
  if (theValue.IsNull())
    return Standard_False;
  TCollection_AsciiString aStored;
  Standard_Integer        anInt = 0;
  if (!accept(theValue->String(), aStored, anInt))
    return Standard_False;
  // The given string object is itself kept when its text needs no change; a new one is made only
  // for a normalised text.
  myValue    = aStored.IsEqual(theValue->String()) ? theValue : new TCollection_HAsciiString(aStored);
  myIntValue = anInt;
  return Standard_True;
}

Standard_Boolean MoniTool_TypedValue::SetIntegerValue(const Standard_Integer theValue)
{
  if (myType == MoniTool_ValueEnum)
  {
    const Standard_Integer anIndex = enumIndexOf(theValue);
    if (anIndex < 0)
      return Standard_False;
    // An enum number is turned into its case text first, so length and check function judge that
    // text, not the digits.
    return SetCStringValue(myEnums[anIndex].second.ToCString());
  }
  return SetHStringValue(new TCollection_HAsciiString(theValue));
}

Standard_Boolean MoniTool_TypedValue::SetRealValue(const Standard_Real theValue)
{
  if (!std::isfinite(theValue))
    return Standard_False;
  if (myType == MoniTool_ValueInteger || myType == MoniTool_ValueEnum)
  {
    // Only whole numbers within int range go on, which keeps the cast exact: 3.0 becomes 3 and 2.5
    // is refused.
    if (theValue != std::trunc(theValue) || theValue < INT_MIN || theValue > INT_MAX)
      return Standard_False;
    return SetIntegerValue(static_cast<Standard_Integer>(theValue));
  }
  // The shortest text that reads back to the very same real.
  char aText[40];
  // 17 significant digits identify any double, so the loop always ends with a faithful text; 0.1
  // stops at one digit, as "0.1".
  for (int aDigits = 1; aDigits <= 17; ++aDigits)
  {
    std::snprintf(aText, sizeof(aText), "%.*g", aDigits, theValue);
    if (std::strtod(aText, nullptr) == theValue)
      break;
  }
  return SetCStringValue(aText);
}

// Text and integer are reset together; IntegerValue and RealValue then give 0.
void MoniTool_TypedValue::ClearValue()
{
  myValue.Nullify();
  myIntValue = 0;
}
