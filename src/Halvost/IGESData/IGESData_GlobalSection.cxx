/*
 * Reads the global section of an IGES file into typed fields and turns those fields back into a
 * parameter set. Init resets the fields, loads them by parameter position, then checks the
 * parameter count and settles the unit flag; setters adjust single values, and Params writes
 * everything out in the same positions. Strings lose their Hollerith prefix in
 * TranslatedFromHollerith on the way in and regain it in a local helper on the way out. Null
 * string handles and myHasMaxCoord mark absent values, so that Params can leave them blank.
 */
#include <IGESData_GlobalSection.hxx>

#include <IGESData_BasicEditor.hxx>
#include <Interface_FloatWriter.hxx>
#include <Message_Msg.hxx>
#include <OSD_Process.hxx>
#include <Standard_Real.hxx>
#include <UnitsMethods.hxx>

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace
{
// The integer at the head of a text: blanks skipped, an optional sign, the
// digits up to the first other character; 0 without digits.  Values beyond
// the range of an integer are saturated.
Standard_Integer headInteger(const Standard_CString theText)
{
  Standard_CString aChar = theText;
  while (*aChar == ' ' || *aChar == '\t')
    ++aChar;
  Standard_Boolean aNegative = Standard_False;
  // The increment steps over the sign whichever it is, so "+7" and "-7" both reach the digit loop
  // at the 7.
  if (*aChar == '+' || *aChar == '-')
    aNegative = *aChar++ == '-';
  long long aValue = 0;
  while (*aChar >= '0' && *aChar <= '9')
  {
    // Growth stops once the value exceeds 2147483648, the magnitude of INT_MIN, so the 64-bit
    // product cannot overflow. 99999999999 stops growing at 9999999999 and is then cut to INT_MAX;
    // the digits left over are still stepped over.
    if (aValue <= static_cast<long long>(INT_MAX) + 1)
      aValue = aValue * 10 + (*aChar - '0');
    ++aChar;
  }
  if (aNegative)
    aValue = -aValue;
  if (aValue > INT_MAX)
    return INT_MAX;
  if (aValue < INT_MIN)
    return INT_MIN;
  return static_cast<Standard_Integer>(aValue);
}

// A real written in a file, read from its first 49 characters with the
// Fortran exponent letter D taken as E.
Standard_Real fileReal(const Standard_CString theText)
{
  Standard_Character aBuffer[50];
  Standard_Integer   i = 0;
  // The bound leaves the last cell of the buffer for the terminator. "1.5D3" is handed to Atof as
  // "1.5e3" and gives 1500.
  for (; i < 49 && theText[i] != '\0'; ++i)
    aBuffer[i] = (theText[i] == 'D' || theText[i] == 'd') ? 'e' : theText[i];
  aBuffer[i] = '\0';
  return Atof(aBuffer);
}

// The Hollerith form of a string, "" when absent or empty.
TCollection_AsciiString hollerith(const Handle(TCollection_HAsciiString)& theText)
{
  // An empty string gives no text rather than "0H", so it is written exactly like an absent one.
  if (theText.IsNull() || theText->IsEmpty())
    return TCollection_AsciiString();
  // The integer constructor writes the count in decimal: for Bolt the result starts as "4" and
  // ends as "4HBolt".
  TCollection_AsciiString aRes(theText->Length());
  aRes += "H";
  aRes += theText->String();
  return aRes;
}

void appendText(const Handle(Interface_ParamSet)& theSet,
                const TCollection_AsciiString&    theText,
                const Interface_ParamType         theType)
{
  // The last argument is an entity number; 0 because a global parameter refers to no entity.
  theSet->Append(theText.ToCString(), theText.Length(), theType, 0);
}

void appendInteger(const Handle(Interface_ParamSet)& theSet, const Standard_Integer theValue)
{
  appendText(theSet, TCollection_AsciiString(theValue), Interface_ParamInteger);
}

// A real in the shortest text that reads back to the same double.
void appendReal(const Handle(Interface_ParamSet)& theSet, const Standard_Real theValue)
{
  appendText(theSet, Interface_FloatWriter::Convert(theValue, Standard_True, 0.0, 0.0, "", ""), Interface_ParamReal);
}

void appendDelimiter(const Handle(Interface_ParamSet)& theSet,
                     const Standard_Character          theChar,
                     const Standard_Character          theDefault)
{
  // A default delimiter goes out void. Init skips void parameters and finds the same character
  // among its defaults, so theDefault has to agree with setDefaults.
  if (theChar == theDefault)
  {
    appendText(theSet, TCollection_AsciiString(), Interface_ParamVoid);
    return;
  }
  // Written raw, a delimiter would be read as the delimiter itself.
  TCollection_AsciiString aText("1H");
  aText += theChar;
  appendText(theSet, aText, Interface_ParamText);
}

Handle(TCollection_HAsciiString) formatDate(const Standard_Integer theYear,
                                            const Standard_Integer theMonth,
                                            const Standard_Integer theDay,
                                            const Standard_Integer theHour,
                                            const Standard_Integer theMinute,
                                            const Standard_Integer theSecond,
                                            const Standard_Integer theMode)
{
  Standard_Character aText[128];
  // Mode 0 keeps only the last two digits of the year (2024 is written 24), so the century has to
  // be inferred when such a date is converted back.
  if (theMode == 0)
    std::snprintf(aText, sizeof(aText), "%2.2d%2.2d%2.2d.%2.2d%2.2d%2.2d", theYear % 100, theMonth, theDay, theHour,
                  theMinute, theSecond);
  else if (theMode == 1)
    std::snprintf(aText, sizeof(aText), "%4.4d-%2.2d-%2.2d:%2.2d-%2.2d-%2.2d", theYear, theMonth, theDay, theHour,
                  theMinute, theSecond);
  else
    std::snprintf(aText, sizeof(aText), "%4.4d%2.2d%2.2d.%2.2d%2.2d%2.2d", theYear, theMonth, theDay, theHour,
                  theMinute, theSecond);
  return new TCollection_HAsciiString(aText);
}

// Positions count from 1, and thePos and thePos + 1 must both hold decimal digits: in
// "240315.101500" position 3 gives 0 * 10 + 3 = 3.
Standard_Integer twoDigits(const Handle(TCollection_HAsciiString)& theText, const Standard_Integer thePos)
{
  return (theText->Value(thePos) - '0') * 10 + (theText->Value(thePos + 1) - '0');
}
} // namespace

IGESData_GlobalSection::IGESData_GlobalSection()
{
  setDefaults();
}

// Shared by the constructor and Init, so that a section filled a second time keeps nothing of the
// previous file.
void IGESData_GlobalSection::setDefaults()
{
  mySeparator = ',';
  myEndMark   = ';';
  mySendName.Nullify();
  myFileName.Nullify();
  mySystemId.Nullify();
  myInterfaceVersion.Nullify();
  myIntegerBits      = 32;
  // Decimal exponents and digit counts of the IEEE single (38 and 6) and double (308 and 15)
  // formats.
  myMaxPower10Single = 38;
  myMaxDigitsSingle  = 6;
  myMaxPower10Double = 308;
  myMaxDigitsDouble  = 15;
  myReceiveName.Nullify();
  myScale    = 1.0;
  // 0 stands for a flag not given; Init then looks for the unit through its name.
  myUnitFlag = 0;
  myUnitName.Nullify();
  myLineWeightGrad = 1;
  myMaxLineWeight  = 0.0;
  myDate.Nullify();
  myResolution  = 0.0;
  myMaxCoord    = 0.0;
  myHasMaxCoord = Standard_False;
  myAuthorName.Nullify();
  myCompanyName.Nullify();
  // A file that leaves parameter 23 void keeps this 11 and is therefore held to the larger
  // parameter count in Init.
  myIGESVersion      = 11;
  myDraftingStandard = 0;
  myLastChangeDate.Nullify();
  myAppliProtocol.Nullify();
}

// Each non-null input gives a new string, even when nothing is removed, so a field filled from the
// result does not share the caller's string.
Handle(TCollection_HAsciiString) IGESData_GlobalSection::TranslatedFromHollerith(
  const Handle(TCollection_HAsciiString)& theText)
{
  if (theText.IsNull())
    return Handle(TCollection_HAsciiString)();
  const Standard_Integer aLength = theText->Length();
  if (aLength == 0)
    return new TCollection_HAsciiString("");
  // Only the first H can be the marker, as the count before it is made of digits. In "3HA,B" it
  // stands at 2 of 5 characters; 5 - 2 equals the count 3, so the result is "A,B".
  Standard_Integer       aPos    = theText->Location(1, 'H', 1, aLength);
  // An H at position 1 has no count before it, and position 0 means there is no H; both leave the
  // text whole.
  if (aPos > 1)
  {
    const TCollection_AsciiString aCount(theText->String().SubString(1, aPos - 1));
    // The text after the marker is the string only when the count says so.
    if (!aCount.IsIntegerValue() || aCount.IntegerValue() != aLength - aPos)
      aPos = 0;
  }
  // "0H" passes the count test but has no character after the marker, so the range to extract
  // would start past the end; it is returned whole.
  if (aPos > 1 && aPos < aLength)
    return theText->SubString(aPos + 1, aLength);
  return new TCollection_HAsciiString(theText->String());
}

void IGESData_GlobalSection::Init(const Handle(Interface_ParamSet)& theParams, const Handle(Interface_Check)& theCheck)
{
  // The reset comes first because void, missing and non-finite parameters leave their field
  // untouched and rely on finding the default there.
  setDefaults();
  const Standard_Integer aNbParams = theParams.IsNull() ? 0 : theParams->NbParams();
  for (Standard_Integer i = 1; i <= aNbParams; ++i)
  {
    const Interface_FileParameter& aParam = theParams->Param(i);
    const Interface_ParamType      aType  = aParam.ParamType();
    const Standard_CString         aText  = aParam.CValue();
    if (aType == Interface_ParamVoid)
      continue;

    Standard_Integer                 anInt  = 0;
    Standard_Real                    aReal  = 0.0;
    Handle(TCollection_HAsciiString) aString;
    if (aType == Interface_ParamInteger)
    {
      anInt = headInteger(aText);
      // These four positions hold reals, yet a file may give them as a bare integer such as 1. The
      // text is then read again as a real, because the switch stores aReal for them.
      if (i == 13 || i == 17 || i == 19 || i == 20)
        aReal = fileReal(aText);
    }
    else if (aType == Interface_ParamReal || aType == Interface_ParamEnum)
      aReal = fileReal(aText);
    else if (aType == Interface_ParamText)
      aString = TranslatedFromHollerith(new TCollection_HAsciiString(aText));
    // A real whose exponent lies beyond the doubles (an infinity once
    // read) keeps its default: the file's other parameters stand.
    if ((i == 13 || i == 17 || i == 19 || i == 20) && !std::isfinite(aReal))
    {
      if (!theCheck.IsNull())
      {
        const std::string aText = "Global section, parameter " + std::to_string(i) + " : not a finite Real";
        theCheck->AddWarning(aText.c_str(), "Global section, parameter %d : not a finite Real");
      }
      // Skipping the switch also leaves myHasMaxCoord false when the parameter is number 20.
      continue;
    }

    switch (i)
    {
      case 1:
      case 2: {
        // Takes a delimiter in raw form (",") or in Hollerith form ("1H,", where the character is
        // at index 2). An empty text, or "1H" with nothing behind it, leaves the default in place.
        Standard_Character aDelim = aText[0];
        if (aDelim != '\0' && aText[1] == 'H')
          aDelim = aText[2];
        if (aDelim != '\0')
        {
          if (i == 1)
            mySeparator = aDelim;
          else
            myEndMark = aDelim;
        }
        break;
      }
      case 3: mySendName = aString; break;
      case 4: myFileName = aString; break;
      case 5: mySystemId = aString; break;
      case 6: myInterfaceVersion = aString; break;
      case 7: myIntegerBits = anInt; break;
      case 8: myMaxPower10Single = anInt; break;
      case 9: myMaxDigitsSingle = anInt; break;
      case 10: myMaxPower10Double = anInt; break;
      case 11: myMaxDigitsDouble = anInt; break;
      case 12: myReceiveName = aString; break;
      case 13: myScale = aReal; break;
      case 14: myUnitFlag = anInt; break;
      case 15: myUnitName = aString; break;
      case 16: myLineWeightGrad = anInt; break;
      case 17: myMaxLineWeight = aReal; break;
      case 18: myDate = aString; break;
      case 19: myResolution = aReal; break;
      case 20:
        // A value that is given counts as present here even when it is 0, whereas SetMaxCoord
        // takes 0 as absent.
        myMaxCoord    = aReal;
        myHasMaxCoord = Standard_True;
        break;
      case 21: myAuthorName = aString; break;
      case 22: myCompanyName = aString; break;
      case 23: myIGESVersion = anInt; break;
      case 24: myDraftingStandard = anInt; break;
      case 25: myLastChangeDate = aString; break;
      case 26: myAppliProtocol = aString; break;
      // Positions past 26 have no field; the count test below reports them.
      default: break;
    }
  }

  if (theCheck.IsNull())
    return;

  // Number of parameters.
  const Standard_Boolean aV511 = myIGESVersion >= 11;
  // From version 11 on, 25 or 26 parameters are accepted; below that, 24 or 25. The version was
  // read in the loop above, so this test has to follow it.
  const Standard_Integer aMin  = aV511 ? 25 : 24;
  if (aNbParams < aMin || aNbParams > aMin + 1)
  {
    Message_Msg aMsg("XSTEP_39");
    aMsg.Arg(aMin);
    aMsg.Arg(aMin + 1);
    // The count is already known to be out of range, so this separates too many from too few: at
    // version 11, 27 parameters give a warning and 24 a failure.
    if (aNbParams > aMin - 1)
      theCheck->SendWarning(aMsg);
    else
      theCheck->SendFail(aMsg);
  }

  // Unit.
  if (myUnitFlag == 0 || myUnitFlag == 3)
  {
    // Flag 3 leaves the unit to its name and 0 means no flag, so in both cases the name decides.
    // Without a name, flag 1, the inch, is taken. A name that is not recognised leaves the flag as
    // it was, with a warning for 3 and a failure for 0.
    const Standard_Integer aFlag =
      myUnitName.IsNull() ? 1 : IGESData_BasicEditor::UnitNameFlag(myUnitName->ToCString());
    if (aFlag >= 1)
      myUnitFlag = aFlag;
    else if (myUnitFlag == 3)
      theCheck->SendWarning(Message_Msg("XSTEP_49"));
    else
      theCheck->SendFail(Message_Msg("XSTEP_48"));
  }
}

void IGESData_GlobalSection::CopyRefs()
{
  // Addresses of the fields, so that the loop can replace the handles themselves. A string field
  // added to the class has to be listed here too, or a copied section would go on sharing it with
  // its source.
  Handle(TCollection_HAsciiString)* const aStrings[] = {
    &mySendName, &myFileName,    &mySystemId,    &myInterfaceVersion, &myReceiveName,   &myUnitName,
    &myDate,     &myAuthorName,  &myCompanyName, &myLastChangeDate,   &myAppliProtocol};
  for (Handle(TCollection_HAsciiString)* aString : aStrings)
  {
    if (!aString->IsNull())
      *aString = new TCollection_HAsciiString((*aString)->String());
  }
}

Handle(Interface_ParamSet) IGESData_GlobalSection::Params() const
{
  // The place in the set is the parameter number, so the order of these calls must match the cases
  // in Init. An absent value still needs an entry, or the ones after it would move up.
  Handle(Interface_ParamSet) aRes = new Interface_ParamSet(26);
  appendDelimiter(aRes, mySeparator, ',');
  appendDelimiter(aRes, myEndMark, ';');
  appendText(aRes, hollerith(mySendName), Interface_ParamText);
  appendText(aRes, hollerith(myFileName), Interface_ParamText);
  appendText(aRes, hollerith(mySystemId), Interface_ParamText);
  appendText(aRes, hollerith(myInterfaceVersion), Interface_ParamText);
  appendInteger(aRes, myIntegerBits);
  appendInteger(aRes, myMaxPower10Single);
  appendInteger(aRes, myMaxDigitsSingle);
  appendInteger(aRes, myMaxPower10Double);
  appendInteger(aRes, myMaxDigitsDouble);
  appendText(aRes, hollerith(myReceiveName), Interface_ParamText);
  appendReal(aRes, myScale);
  appendInteger(aRes, myUnitFlag);
  appendText(aRes, hollerith(myUnitName), Interface_ParamText);
  appendInteger(aRes, myLineWeightGrad);
  appendReal(aRes, myMaxLineWeight);
  appendText(aRes, hollerith(myDate), Interface_ParamText);
  appendReal(aRes, myResolution);
  // An absent maximum is written as empty text, not as 0, which would look like a given value;
  // either way place 20 is filled.
  if (myHasMaxCoord)
    appendReal(aRes, myMaxCoord);
  else
    appendText(aRes, TCollection_AsciiString(), Interface_ParamReal);
  appendText(aRes, hollerith(myAuthorName), Interface_ParamText);
  appendText(aRes, hollerith(myCompanyName), Interface_ParamText);
  appendInteger(aRes, myIGESVersion);
  appendInteger(aRes, myDraftingStandard);
  // With neither a date nor a protocol the set ends at 24 parameters; a date alone makes 25, a
  // protocol 26. Calling SetLastChangeDate beforehand ensures the parameter 25 that Init expects
  // from version 11 on.
  if (HasLastChangeDate())
    appendText(aRes, hollerith(myLastChangeDate), Interface_ParamText);
  else if (HasApplicationProtocol())
    // The protocol is parameter 26: parameter 25 keeps its place, void.
    appendText(aRes, TCollection_AsciiString(), Interface_ParamVoid);
  if (HasApplicationProtocol())
    appendText(aRes, hollerith(myAppliProtocol), Interface_ParamText);
  return aRes;
}

Standard_Real IGESData_GlobalSection::UnitValue() const
{
  // A length in the file is multiplied by this quotient: with a factor of 25.4 for the file's unit
  // and 10 for the system's, it is 2.54.
  return UnitsMethods::GetLengthFactorValue(myUnitFlag) / UnitsMethods::GetVeltraneLengthUnit();
}

// Takes plain text or text with a Hollerith prefix; a null handle makes the field absent again.
// The other string setters work the same way.
void IGESData_GlobalSection::SetSendName(const Handle(TCollection_HAsciiString)& theValue)
{
  mySendName = TranslatedFromHollerith(theValue);
}

void IGESData_GlobalSection::SetFileName(const Handle(TCollection_HAsciiString)& theValue)
{
  myFileName = TranslatedFromHollerith(theValue);
}

void IGESData_GlobalSection::SetSystemId(const Handle(TCollection_HAsciiString)& theValue)
{
  mySystemId = TranslatedFromHollerith(theValue);
}

void IGESData_GlobalSection::SetInterfaceVersion(const Handle(TCollection_HAsciiString)& theValue)
{
  myInterfaceVersion = TranslatedFromHollerith(theValue);
}

void IGESData_GlobalSection::SetReceiveName(const Handle(TCollection_HAsciiString)& theValue)
{
  myReceiveName = TranslatedFromHollerith(theValue);
}

void IGESData_GlobalSection::SetUnitName(const Handle(TCollection_HAsciiString)& theValue)
{
  myUnitName = TranslatedFromHollerith(theValue);
}

void IGESData_GlobalSection::SetDate(const Handle(TCollection_HAsciiString)& theValue)
{
  myDate = TranslatedFromHollerith(theValue);
}

void IGESData_GlobalSection::SetMaxCoord(const Standard_Real theValue)
{
  // The comparison is also false for a NaN, which therefore clears the maximum.
  myHasMaxCoord = theValue > 0.0;
  myMaxCoord    = myHasMaxCoord ? theValue : 0.0;
}

void IGESData_GlobalSection::MaxMaxCoord(const Standard_Real theValue)
{
  const Standard_Real anAbs = std::fabs(theValue);
  // The first value goes through SetMaxCoord, so a first value of 0 leaves the maximum absent.
  // Values -7 and then 3 give 7.
  if (!myHasMaxCoord)
    SetMaxCoord(anAbs);
  else if (anAbs > myMaxCoord)
    myMaxCoord = anAbs;
}

// Coordinates count by magnitude: the point (-12, 5, 3) raises an absent or smaller maximum to 12.
void IGESData_GlobalSection::MaxMaxCoords(const gp_XYZ& theXYZ)
{
  MaxMaxCoord(theXYZ.X());
  MaxMaxCoord(theXYZ.Y());
  MaxMaxCoord(theXYZ.Z());
}

void IGESData_GlobalSection::SetAuthorName(const Handle(TCollection_HAsciiString)& theValue)
{
  myAuthorName = TranslatedFromHollerith(theValue);
}

void IGESData_GlobalSection::SetCompanyName(const Handle(TCollection_HAsciiString)& theValue)
{
  myCompanyName = TranslatedFromHollerith(theValue);
}

void IGESData_GlobalSection::SetLastChangeDate()
{
  // A date already present is kept, so repeated calls change nothing. To renew it, first clear it
  // by giving a null handle to the other overload.
  if (HasLastChangeDate())
    return;
  // Years from 2000 on get the four-digit form and earlier ones the two-digit form. The zero year
  // passed below makes NewDateString read the clock.
  const Standard_Integer aYear = OSD_Process::SystemDate().Year();
  myLastChangeDate             = NewDateString(0, 0, 0, 0, 0, 0, aYear > 1999 ? -1 : 0);
}

void IGESData_GlobalSection::SetLastChangeDate(const Handle(TCollection_HAsciiString)& theValue)
{
  myLastChangeDate = TranslatedFromHollerith(theValue);
}

void IGESData_GlobalSection::SetApplicationProtocol(const Handle(TCollection_HAsciiString)& theValue)
{
  myAppliProtocol = TranslatedFromHollerith(theValue);
}

Handle(TCollection_HAsciiString) IGESData_GlobalSection::NewDateString(const Standard_Integer theYear,
                                                                       const Standard_Integer theMonth,
                                                                       const Standard_Integer theDay,
                                                                       const Standard_Integer theHour,
                                                                       const Standard_Integer theMinute,
                                                                       const Standard_Integer theSecond,
                                                                       const Standard_Integer theMode)
{
  // Only the year is tested: when it is 0, the other date and time arguments are ignored.
  if (theYear != 0)
    return formatDate(theYear, theMonth, theDay, theHour, theMinute, theSecond, theMode);
  Standard_Integer aYear = 0, aMonth = 0, aDay = 0, aHour = 0, aMinute = 0, aSecond = 0, aMilli = 0, aMicro = 0;
  // Values gives month and day before the year, unlike the argument order of formatDate.
  OSD_Process::SystemDate().Values(aMonth, aDay, aYear, aHour, aMinute, aSecond, aMilli, aMicro);
  return formatDate(aYear, aMonth, aDay, aHour, aMinute, aSecond, theMode);
}

Handle(TCollection_HAsciiString) IGESData_GlobalSection::NewDateString(const Handle(TCollection_HAsciiString)& theDate,
                                                                       const Standard_Integer theMode)
{
  // A date that is not converted comes back as the same handle, not as a copy, so a change made
  // through the result would reach the input.
  if (theDate.IsNull())
    return theDate;
  const Standard_Integer aLength = theDate->Length();
  if (aLength != 13 && aLength != 15)
    return theDate;
  // The point follows the date: YYMMDD. or YYYYMMDD.
  const Standard_Integer aYearLen = aLength == 13 ? 2 : 4;
  // The point is character 7 of the short form (2 + 5) and character 9 of the long one (4 + 5).
  if (theDate->Value(aYearLen + 5) != '.')
    return theDate;
  // Two-digit years are placed between 1980 and 2079: 79 becomes 2079 and 80 becomes 1980.
  Standard_Integer aYear = twoDigits(theDate, 1);
  if (aYearLen == 4)
    aYear = aYear * 100 + twoDigits(theDate, 3);
  else
    aYear += aYear < 80 ? 2000 : 1900;
  // Offsets count from the end of the year, and the jump from 3 to 6 passes the day and the point.
  // "240315.101500" in mode 1 gives "2024-03-15:10-15-00".
  return formatDate(aYear, twoDigits(theDate, aYearLen + 1), twoDigits(theDate, aYearLen + 3),
                    twoDigits(theDate, aYearLen + 6), twoDigits(theDate, aYearLen + 8),
                    twoDigits(theDate, aYearLen + 10), theMode);
}
