/*
 * Reads the parameters of one IGES entity from a parameter list and turns them into integers,
 * booleans, reals, points, texts, entities and arrays or lists of these. A read that takes a
 * cursor first goes through prepareRead, which checks the cursor against the entity's parameters,
 * stores its layout in fields and may move the current parameter; a private read then converts the
 * values. Reads come in a named and an unnamed form, and inside the private methods a null name
 * marks the unnamed one. The return value tells whether a result was obtained, messages gather in
 * myCheck, and myLast keeps a status that failures lower.
 */
#include <IGESData_ParamReader.hxx>

#include <Standard_Real.hxx>

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

namespace
{
// The integer written at the head of a parameter text, saturated to the
// range of an integer (texts come from files).
Standard_Integer textInteger(const Standard_CString theText)
{
  // Leading blanks and one sign are skipped, then digits are taken up to the first other
  // character. So "12.5" gives 12, the text "5HHello" gives 5, and a text with no digit at that
  // place gives 0.
  Standard_CString aChar = theText;
  while (*aChar == ' ')
    ++aChar;
  Standard_Boolean aNegative = Standard_False;
  // The pointer moves past either sign, and the flag is raised for a minus alone, so "+7" and "7"
  // give the same value.
  if (*aChar == '+' || *aChar == '-')
    aNegative = *aChar++ == '-';
  long long aValue = 0;
  for (; *aChar >= '0' && *aChar <= '9'; ++aChar)
  {
    // Digits stop counting once the value exceeds 2147483648, which keeps the product far inside a
    // long long however long the text is. For "99999999999" the value stays at 9999999999 after
    // ten digits, and that is already enough to saturate.
    if (aValue <= static_cast<long long>(INT_MAX) + 1)
      aValue = aValue * 10 + (*aChar - '0');
  }
  if (aNegative)
    aValue = -aValue;
  // The bounds are tested after the sign is applied, so "-2147483648" comes out exactly as
  // INT_MIN, while "2147483648" is cut to INT_MAX.
  if (aValue > INT_MAX)
    return INT_MAX;
  if (aValue < INT_MIN)
    return INT_MIN;
  return static_cast<Standard_Integer>(aValue);
}

// Puts theValue in place of one placeholder of theText. This is plain text replacement, not
// printf, so a percent sign inside a value read from the file is not interpreted. A null value
// returns the text as it is.
std::string formatted(const Standard_CString theText, const Standard_CString theValue)
{
  std::string aText(theText);
  if (theValue == nullptr)
    return aText;
  // A "%s" is looked for first and "%d" after it, and a single occurrence is replaced. Numbers
  // therefore arrive already written as text: " : not an Integer, rank %d" with "12" becomes " :
  // not an Integer, rank 12".
  std::size_t aPos = aText.find("%s");
  if (aPos == std::string::npos)
    aPos = aText.find("%d");
  if (aPos != std::string::npos)
    aText.replace(aPos, 2, theValue);
  return aText;
}

std::string numberText(const Standard_Integer theValue)
{
  return std::to_string(theValue);
}

// The warning for a parameter that should hold an entity pointer and holds
// something else (an even number names the second record of a directory
// entry, not an entity): theDone says what became of it.
void warnNotAPointer(const Handle(Interface_Check)& theCheck,
                     const Standard_Integer         theNum,
                     const Standard_CString         theValue,
                     const Standard_CString         theDone)
{
  // Two texts are built side by side: the final one with its values, and the original one that
  // keeps the placeholders. Their wording has to be changed together. The warning goes straight to
  // the check, so the status of the reader is not involved.
  const std::string aText = "Parameter " + numberText(theNum) + " : \"" + theValue
                            + "\" is not an entity pointer (an odd directory sequence number); " + theDone;
  const std::string anOrig = std::string("Parameter %d : \"%s\" is not an entity pointer (an odd directory sequence number); ") + theDone;
  theCheck->AddWarning(aText.c_str(), anOrig.c_str());
}

// The warning for a pointer that designates no entity of the file.
void warnNoEntity(const Handle(Interface_Check)& theCheck,
                  const Standard_Integer         theNum,
                  const Standard_CString         theValue,
                  const Standard_CString         theDone)
{
  // The same pair of texts as above, for a number that did read as a reference but led to no
  // entity. The ending theDone is part of both texts, since it depends on the caller and not on
  // the parameter.
  const std::string aText = "Parameter " + numberText(theNum) + " : pointer " + theValue
                            + " designates no entity of the file; " + theDone;
  const std::string anOrig = std::string("Parameter %d : pointer %s designates no entity of the file; ") + theDone;
  theCheck->AddWarning(aText.c_str(), anOrig.c_str());
}
} // namespace

// The check is created here when none is given, so the other methods use myCheck without testing
// it. The layout fields start as a single item of one term, and each cursor passed to prepareRead
// replaces them.
IGESData_ParamReader::IGESData_ParamReader(const Handle(Interface_ParamList)& theList,
                                           const Handle(Interface_Check)&     theCheck,
                                           const Standard_Integer             theBase,
                                           const Standard_Integer             theNbPar,
                                           const Standard_Integer             theNum)
    : myList(theList),
      myCheck(theCheck.IsNull() ? new Interface_Check() : theCheck),
      myBase(theBase),
      myNbPar(0),
      myNum(theNum),
      myCurr(1),
      myStage(IGESData_ReadOwn),
      myLast(Standard_True),
      myStart(0),
      myCount(0),
      myISize(1),
      myOffset(0),
      myTSize(1)
{
  const Standard_Integer aLength = myList.IsNull() ? 0 : myList->Length();
  // The entity's parameters lie in the list: a count running past it is cut.
  long long aCount = theNbPar >= 1 ? theNbPar : static_cast<long long>(aLength) - theBase + 1;
  // The sum is done in long long so that a huge count cannot wrap. With a list of 100, a base of
  // 90 and a count of 20, the end would be 109, so the count is cut to 11. A count below 1 means
  // all that follows the base, which also gives 11 here.
  if (static_cast<long long>(theBase) + aCount - 1 > aLength)
    aCount = static_cast<long long>(aLength) - theBase + 1;
  // A base before the start of the list names no parameter, so the entity is treated as having
  // none, and the list is not marked.
  if (theBase < 1)
    aCount = 0;
  // The item at theBase is number 0 and is not counted: a count of 11 gives parameters 1 to 10. A
  // negative or zero count, as for a base past the end of the list, gives 0.
  myNbPar = aCount > 1 ? static_cast<Standard_Integer>(aCount - 1) : 0;
  // The entity's parameters are read from their start again and again.
  if (aCount > 0)
    myList->SetMark(theBase);
}

// Goes back to the first parameter and the first stage. The messages in the check, the status and
// the layout of the last cursor are left as they are.
void IGESData_ParamReader::Clear()
{
  myCurr  = 1;
  myStage = IGESData_ReadOwn;
}

// Steps through the stages by adding 1 to the enumeration value, so its values must stay
// consecutive with IGESData_ReadEnd last. At the end the call has no effect.
void IGESData_ParamReader::NextStage()
{
  if (myStage != IGESData_ReadEnd)
    myStage = static_cast<IGESData_ReadStage>(myStage + 1);
}

void IGESData_ParamReader::Parameters(const Standard_Integer          theFirst,
                                      const Standard_Integer          theNb,
                                      Interface_ParamList::ParamView* theViews) const
{
  // The numbers that name a parameter of the list are read at once, the
  // others are void.
  const long long aBegin = theFirst;
  // The bounds are inclusive and kept in long long, so a first number near the integer limit does
  // not wrap. A theNb of 0 puts the end before the beginning, and then nothing is written.
  const long long anEnd  = aBegin + theNb - 1;
  // The range asked for is narrowed to numbers that exist both for the entity and in the list.
  // With a base of 90, a list of 100 and 10 parameters, asking for 5 numbers from 8 gives a low of
  // 8 and a high of 10. Number 0, the item at the base, is allowed.
  const long long aLow   = std::max<long long>(aBegin, std::max<long long>(0, 1LL - myBase));
  const long long aHigh  = myList.IsNull() ? -1
                                           : std::min<long long>(anEnd, std::min<long long>(myNbPar, static_cast<long long>(myList->Length()) - myBase));
  // Nothing of the request is in range, which is also the case for a null list, where the high
  // bound is -1. Leaving here keeps the code below from calling Views with an empty range or on a
  // null list.
  if (aLow > aHigh)
  {
    for (Standard_Integer i = 0; i < theNb; ++i)
      theViews[i] = voidParameter();
    return;
  }
  for (long long aNum = aBegin; aNum < aLow; ++aNum)
    theViews[aNum - aBegin] = voidParameter();
  // The views in range land at the offset that matches their number. In the example above, three
  // views are read from list position 98 into places 0 to 2, and places 3 and 4 are then filled
  // with void parameters. Thus theViews must have room for theNb entries, and each of them is
  // written.
  myList->Views(static_cast<Standard_Integer>(myBase + aLow), static_cast<Standard_Integer>(aHigh - aLow + 1),
                theViews + (aLow - aBegin));
  for (long long aNum = aHigh + 1; aNum <= anEnd; ++aNum)
    theViews[aNum - aBegin] = voidParameter();
}

Interface_ParamType IGESData_ParamReader::ParamType(const Standard_Integer theNum) const
{
  return param(theNum).ParamType();
}

Standard_CString IGESData_ParamReader::ParamValue(const Standard_Integer theNum) const
{
  return param(theNum).CValue();
}

// A number outside 0 to myNbPar is simply not defined, and no message is added. Inside the range a
// void parameter also counts as not defined, so a false result does not tell the two cases apart.
Standard_Boolean IGESData_ParamReader::IsParamDefined(const Standard_Integer theNum) const
{
  if (theNum < 0 || theNum > myNbPar)
    return Standard_False;
  return param(theNum).ParamType() != Interface_ParamVoid;
}

Standard_Integer IGESData_ParamReader::ParamNumber(const Standard_Integer theNum) const
{
  return param(theNum).EntityNumber();
}

Standard_Boolean IGESData_ParamReader::IsParamEntity(const Standard_Integer theNum) const
{
  return ParamNumber(theNum) != 0;
}

// A parameter that is not a reference is a failure here and lowers the status through AddFail.
// Null data gives a null entity without any message, and so does a bound object of another class,
// because of DownCast.
Handle(IGESData_IGESEntity) IGESData_ParamReader::ParamEntity(const Handle(IGESData_IGESReaderData)& theData,
                                                              const Standard_Integer                 theNum)
{
  const Standard_Integer aRef = ParamNumber(theNum);
  if (aRef == 0)
  {
    AddFail("IGES ParamReader : ParamEntity, bad param");
    return Handle(IGESData_IGESEntity)();
  }
  if (theData.IsNull())
    return Handle(IGESData_IGESEntity)();
  return Handle(IGESData_IGESEntity)::DownCast(theData->BoundEntity(aRef));
}

// Tests the current parameter before an optional read. When it is void it is stepped over, so the
// caller must not skip it again; when it is defined the position stays for the read to come. Past
// the last parameter the answer is false and the position does not move.
Standard_Boolean IGESData_ParamReader::DefinedElseSkip()
{
  if (myCurr < 1 || myCurr > myNbPar)
    return Standard_False;
  if (param(myCurr).ParamType() == Interface_ParamVoid)
  {
    ++myCurr;
    return Standard_False;
  }
  return Standard_True;
}

// ---------------------------------------------------------------- checks

void IGESData_ParamReader::SendFail(const Message_Msg& theMsg)
{
  // The message is added first and the status lowered after it. Code that must report without
  // lowering the status calls myCheck directly, as readBoolean does for an exact value.
  myCheck->SendFail(theMsg);
  myLast = Standard_False;
}

// Unlike AddWarning, this lowers the status as a failure does. Private reads that only want to
// warn therefore call myCheck->SendWarning and leave this method aside.
void IGESData_ParamReader::SendWarning(const Message_Msg& theMsg)
{
  myCheck->SendWarning(theMsg);
  myLast = Standard_False;
}

void IGESData_ParamReader::AddFail(const Standard_CString theFail, const Standard_CString theOriginal)
{
  myCheck->AddFail(theFail, theOriginal);
  myLast = Standard_False;
}

void IGESData_ParamReader::AddFail(const Handle(TCollection_HAsciiString)& theFail,
                                   const Handle(TCollection_HAsciiString)& theOriginal)
{
  myCheck->AddFail(theFail, theOriginal);
  myLast = Standard_False;
}

// The status is not touched: a read that adds such a warning can still succeed. namedWarning
// relies on this.
void IGESData_ParamReader::AddWarning(const Standard_CString theWarning, const Standard_CString theOriginal)
{
  myCheck->AddWarning(theWarning, theOriginal);
}

void IGESData_ParamReader::AddWarning(const Handle(TCollection_HAsciiString)& theWarning,
                                      const Handle(TCollection_HAsciiString)& theOriginal)
{
  myCheck->AddWarning(theWarning, theOriginal);
}

// Passes the prefix on to the check and raises the status again, whatever the check still holds
// afterwards.
void IGESData_ParamReader::Mend(const Standard_CString thePrefix)
{
  myCheck->Mend(thePrefix, 0);
  myLast = Standard_True;
}

// Looks at the messages, not at myLast. The two can differ, since some reads add a failure and
// still keep the status raised.
Standard_Boolean IGESData_ParamReader::IsCheckEmpty() const
{
  return !myCheck->HasFailed() && !myCheck->HasWarnings();
}

// Builds the final and the original text and hands them to AddFail, so the status goes down.
// Callers for whom a bad reference must not lower it set myLast back to true right after the call.
void IGESData_ParamReader::namedFail(const Standard_CString theName,
                                     const Standard_CString theText,
                                     const Standard_CString theValue)
{
  // The name is not a format: it is put before the formatted text as it is.
  const std::string aName(theName != nullptr ? theName : "");
  const std::string aText = aName + formatted(theText, theValue);
  const std::string anOrig = aName + theText;
  AddFail(aText.c_str(), anOrig.c_str());
}

// Works as namedFail does, but ends in AddWarning, so the status is kept.
void IGESData_ParamReader::namedWarning(const Standard_CString theName,
                                        const Standard_CString theText,
                                        const Standard_CString theValue)
{
  const std::string aName(theName != nullptr ? theName : "");
  const std::string aText = aName + formatted(theText, theValue);
  const std::string anOrig = aName + theText;
  AddWarning(aText.c_str(), anOrig.c_str());
}

// ---------------------------------------------------------------- preparation

Standard_Boolean IGESData_ParamReader::prepareRead(const IGESData_ParamCursor& thePC,
                                                   const Standard_Boolean      theSeveral,
                                                   const Standard_Integer      theSize,
                                                   const Standard_CString      theName,
                                                   const Message_Msg*          theMsg)
{
  // The layout of the cursor is stored in fields for the value loops that run after this call.
  // Another call in the middle of such a loop would replace myCount and myTSize under it, so one
  // cursor is finished before the next is prepared.
  myStart  = thePC.Start();
  myCount  = thePC.Count();
  myISize  = thePC.ItemSize();
  myOffset = thePC.Offset();
  myTSize  = thePC.TermSize();

  // The readers of a single value refuse a cursor of several items. They pass no message to this
  // method, so in the unnamed form the refusal shows in the return value alone.
  if (!theSeveral && myCount > 1)
  {
    if (theName != nullptr)
      namedFail(theName, " : List not allowed");
    return Standard_False;
  }
  // A point needs its coordinates to fill the term evenly: ReadXY asks for 2 and ReadXYZ for 3. A
  // term of 4 passes for 2 but is refused for 3, as 4 % 3 is 1. The test for a size above 1 spares
  // the readers of plain values this check.
  if (theSize > 1 && myTSize % theSize != 0)
  {
    if (theName != nullptr)
      namedFail(theName, " : term size mismatch");
    return Standard_False;
  }
  // A count read from a file may be negative or far beyond the parameters
  // of the entity: it is refused before anything is allocated.
  if (myCount < 0 || (myCount > 0 && (myISize < 1 || myTSize < 1)))
  {
    if (theName != nullptr)
      namedFail(theName, myCount < 0 ? " : negative count of values" : " : empty item size");
    else if (theMsg != nullptr)
      SendFail(*theMsg);
    return Standard_False;
  }
  // Number of the last parameter covered by the cursor, in long long because the product of two
  // integers may not fit in one. Start 3 with 4 items of size 2 gives 3 - 1 + 8 = 10. A count of 0
  // gives the number just before the start, so an empty list may stand right after the last
  // parameter.
  const long long aLast = static_cast<long long>(myStart) - 1 + static_cast<long long>(myCount) * myISize;
  if (myStart < 1 || aLast > myNbPar)
  {
    // A single item gets its own wording, as its number is what is wrong, while for a list the
    // count is the likely cause. The caller's message is sent for lists.
    if (myCount == 1)
    {
      if (theName != nullptr)
        namedFail(theName, " : Parameter number out of range");
    }
    else if (theName != nullptr)
      namedFail(theName, " : too many values to read");
    else if (theMsg != nullptr)
      SendFail(*theMsg);
    return Standard_False;
  }
  // The position moves only after all checks have passed, so a refused cursor leaves it in place.
  // It moves before the values are converted: a value refused later for its type has been passed
  // all the same. In the example above the next parameter is 11.
  if (thePC.Advance())
    myCurr = static_cast<Standard_Integer>(aLast + 1);
  myLast = Standard_True;
  return Standard_True;
}

// ---------------------------------------------------------------- single values

Standard_Boolean IGESData_ParamReader::readInteger(const IGESData_ParamCursor& thePC,
                                                   const Standard_CString      theName,
                                                   Standard_Integer&           theVal)
{
  // Success here means that the cursor fits, not yet that the value does. Without a name nothing
  // is reported on either refusal, so the caller has to test the result.
  if (!prepareRead(thePC, Standard_False, 1, theName, nullptr))
    return Standard_False;
  const Interface_ParamList::ParamView aParam = param(myStart);
  // A parameter left empty in the file counts as 0 and the read succeeds. Callers that must tell
  // an empty parameter from a written 0 can ask IsParamDefined first.
  if (aParam.ParamType() == Interface_ParamVoid)
  {
    theVal = 0;
    return Standard_True;
  }
  // theVal is left as it was when the type does not match.
  if (aParam.ParamType() != Interface_ParamInteger)
  {
    if (theName != nullptr)
      namedFail(theName, " : not given as an Integer");
    return Standard_False;
  }
  theVal = textInteger(aParam.CValue());
  return Standard_True;
}

Standard_Boolean IGESData_ParamReader::ReadInteger(const IGESData_ParamCursor& thePC, Standard_Integer& theVal)
{
  return readInteger(thePC, nullptr, theVal);
}

// A null name becomes an empty one, because null would select the silent form inside readInteger.
// The failure is then reported without a prefix. The other named reads do the same.
Standard_Boolean IGESData_ParamReader::ReadInteger(const IGESData_ParamCursor& thePC,
                                                   const Standard_CString      theName,
                                                   Standard_Integer&           theVal)
{
  return readInteger(thePC, theName != nullptr ? theName : "", theVal);
}

// One body for both forms. Either theName or theMsg is set, never both, so where the name is null
// theMsg can be used without a test.
Standard_Boolean IGESData_ParamReader::readBoolean(const IGESData_ParamCursor& thePC,
                                                   const Standard_CString      theName,
                                                   const Message_Msg*          theMsg,
                                                   Standard_Boolean&           theVal,
                                                   const Standard_Boolean      theExact)
{
  if (!prepareRead(thePC, Standard_False, 1, theName, nullptr))
    return Standard_False;
  const Interface_ParamList::ParamView aParam = param(myStart);
  // An empty parameter reads as false, even when theExact is set.
  if (aParam.ParamType() == Interface_ParamVoid)
  {
    theVal = Standard_False;
    return Standard_True;
  }
  if (aParam.ParamType() != Interface_ParamInteger)
  {
    if (theName != nullptr)
      namedFail(theName, " : not an Integer (for Boolean)");
    else
      SendFail(*theMsg);
    return Standard_False;
  }
  const Standard_Integer aVal = textInteger(aParam.CValue());
  if (aVal == 0 || aVal == 1)
  {
    theVal = aVal == 1;
    return Standard_True;
  }
  // Neither 0 nor 1: refused when exact (the status stays), else taken.
  if (theExact)
  {
    // The failure goes to myCheck directly because namedFail and SendFail would lower myLast. Only
    // this refusal keeps the status; a parameter that is not an integer, refused above, lowers it.
    if (theName != nullptr)
    {
      const std::string aName(theName);
      myCheck->AddFail((aName + formatted(" : Value is not 0/1, but %s", aParam.CValue())).c_str(),
                       (aName + " : Value is not 0/1, but %s").c_str());
    }
    else
      myCheck->SendFail(*theMsg);
    return Standard_False;
  }
  // The message is a warning that leaves the status raised, and for the unnamed form myCheck is
  // called directly for that reason.
  if (theName != nullptr)
    namedWarning(theName, " : Value is not 0/1, but %s", aParam.CValue());
  else
    myCheck->SendWarning(*theMsg);
  // Any positive value counts as true and any negative one as false: 5 gives true, -1 gives false.
  // The values 0 and 1 have been dealt with above.
  theVal = aVal >= 1;
  return Standard_True;
}

Standard_Boolean IGESData_ParamReader::ReadBoolean(const IGESData_ParamCursor& thePC,
                                                   const Message_Msg&          theMsg,
                                                   Standard_Boolean&           theVal,
                                                   const Standard_Boolean      theExact)
{
  return readBoolean(thePC, nullptr, &theMsg, theVal, theExact);
}

Standard_Boolean IGESData_ParamReader::ReadBoolean(const IGESData_ParamCursor& thePC,
                                                   const Standard_CString      theName,
                                                   Standard_Boolean&           theVal,
                                                   const Standard_Boolean      theExact)
{
  return readBoolean(thePC, theName != nullptr ? theName : "", nullptr, theVal, theExact);
}

// Reads by parameter number and touches neither the layout fields nor the current position. That
// lets the point and list readers call it repeatedly after a single prepareRead.
Standard_Boolean IGESData_ParamReader::readReal(const Standard_Integer theNum,
                                                const Standard_CString theName,
                                                Standard_Real&         theVal)
{
  const Interface_ParamList::ParamView aParam = param(theNum);
  const Interface_ParamType      aType  = aParam.ParamType();
  if (theNum >= 1 && theNum <= myNbPar)
  {
    // A real may be written in the file without a decimal point and is then typed as an integer,
    // so such a parameter is accepted: "3" gives 3.0.
    if (aType == Interface_ParamInteger)
    {
      theVal = textInteger(aParam.CValue());
      return Standard_True;
    }
    // An empty parameter reads as 0.0, so a point with an empty coordinate is still read.
    if (aType == Interface_ParamVoid)
    {
      theVal = 0.0;
      return Standard_True;
    }
    if (aType == Interface_ParamReal || aType == Interface_ParamEnum)
    {
      // At most 49 characters, the Fortran exponent letter read as e (as
      // Atof reads it in a text of that length).
      const Standard_CString aText = aParam.CValue();
      Standard_Real          aVal  = 0.0;
      if (aParam.Length() <= 49)
        aVal = Atof(aText);
      else
      {
        Standard_Character aBuffer[50];
        Standard_Integer   i = 0;
        for (; i < 49 && aText[i] != '\0'; ++i)
          aBuffer[i] = (aText[i] == 'D' || aText[i] == 'd') ? 'e' : aText[i];
        aBuffer[i] = '\0';
        aVal       = Atof(aBuffer);
      }
      // An exponent beyond the doubles converts to an infinity: refused,
      // as no entity has a use for a value that is not finite.
      if (std::isfinite(aVal))
      {
        theVal = aVal;
        return Standard_True;
      }
      if (theName != nullptr)
        namedFail(theName, " : not a finite Real, rank %d", numberText(theNum).c_str());
      return Standard_False;
    }
  }
  // Reached when the number lies outside 1 to myNbPar or when the parameter is of another type,
  // such as a text. theVal is not changed in either case.
  if (theName != nullptr)
    namedFail(theName, " : not given as Real, rank %d", numberText(theNum).c_str());
  return Standard_False;
}

// Takes a number in place of a cursor, so prepareRead is not called and the current parameter
// stays where it is. The caller moves on by itself if it needs to.
Standard_Boolean IGESData_ParamReader::ReadingReal(const Standard_Integer theNum, Standard_Real& theVal)
{
  return readReal(theNum, nullptr, theVal);
}

Standard_Boolean IGESData_ParamReader::ReadingReal(const Standard_Integer theNum,
                                                   const Standard_CString theName,
                                                   Standard_Real&         theVal)
{
  return readReal(theNum, theName != nullptr ? theName : "", theVal);
}

Standard_Boolean IGESData_ParamReader::ReadReal(const IGESData_ParamCursor& thePC, Standard_Real& theVal)
{
  if (!prepareRead(thePC, Standard_False, 1, nullptr, nullptr))
    return Standard_False;
  return readReal(myStart, nullptr, theVal);
}

// The name is made non-null once and handed to both steps, so a bad cursor and a bad value are
// reported with the same prefix.
Standard_Boolean IGESData_ParamReader::ReadReal(const IGESData_ParamCursor& thePC,
                                                const Standard_CString      theName,
                                                Standard_Real&              theVal)
{
  const Standard_CString aName = theName != nullptr ? theName : "";
  if (!prepareRead(thePC, Standard_False, 1, aName, nullptr))
    return Standard_False;
  return readReal(myStart, aName, theVal);
}

Standard_Boolean IGESData_ParamReader::ReadXY(const IGESData_ParamCursor& thePC, const Message_Msg&, gp_XY& theVal)
{
  if (!prepareRead(thePC, Standard_False, 2, nullptr, nullptr))
    return Standard_False;
  Standard_Real aX = 0.0, aY = 0.0;
  const Standard_Integer aFirst = myStart + myOffset;
  if (!readReal(aFirst, nullptr, aX) || !readReal(aFirst + 1, nullptr, aY))
    return Standard_False;
  theVal.SetCoord(aX, aY);
  return Standard_True;
}

// Reads two consecutive reals from the start plus the offset of the term. With a start of 4 and an
// offset of 1 they are parameters 5 and 6.
Standard_Boolean IGESData_ParamReader::ReadXY(const IGESData_ParamCursor& thePC,
                                              const Standard_CString      theName,
                                              gp_XY&                      theVal)
{
  const Standard_CString aName = theName != nullptr ? theName : "";
  if (!prepareRead(thePC, Standard_False, 2, aName, nullptr))
    return Standard_False;
  Standard_Real aX = 0.0, aY = 0.0;
  const Standard_Integer aFirst = myStart + myOffset;
  // The second coordinate is not read when the first fails, so one bad point adds one message.
  // theVal is set after both have succeeded, which keeps a half-read point from the caller.
  if (!readReal(aFirst, aName, aX) || !readReal(aFirst + 1, aName, aY))
    return Standard_False;
  theVal.SetCoord(aX, aY);
  return Standard_True;
}

Standard_Boolean IGESData_ParamReader::ReadXYZ(const IGESData_ParamCursor& thePC, const Message_Msg&, gp_XYZ& theVal)
{
  if (!prepareRead(thePC, Standard_False, 3, nullptr, nullptr))
    return Standard_False;
  Standard_Real aX = 0.0, aY = 0.0, aZ = 0.0;
  const Standard_Integer aFirst = myStart + myOffset;
  if (!readReal(aFirst, nullptr, aX) || !readReal(aFirst + 1, nullptr, aY) || !readReal(aFirst + 2, nullptr, aZ))
    return Standard_False;
  theVal.SetCoord(aX, aY, aZ);
  return Standard_True;
}

// The same steps as ReadXY with a third coordinate. The size of 3 makes prepareRead refuse a term
// that does not hold whole triples.
Standard_Boolean IGESData_ParamReader::ReadXYZ(const IGESData_ParamCursor& thePC,
                                               const Standard_CString      theName,
                                               gp_XYZ&                     theVal)
{
  const Standard_CString aName = theName != nullptr ? theName : "";
  if (!prepareRead(thePC, Standard_False, 3, aName, nullptr))
    return Standard_False;
  Standard_Real aX = 0.0, aY = 0.0, aZ = 0.0;
  const Standard_Integer aFirst = myStart + myOffset;
  if (!readReal(aFirst, aName, aX) || !readReal(aFirst + 1, aName, aY) || !readReal(aFirst + 2, aName, aZ))
    return Standard_False;
  theVal.SetCoord(aX, aY, aZ);
  return Standard_True;
}

// Decodes a Hollerith text, that is a count, the letter H and then the characters. For "5HHello"
// the H is at position 2 of 7 and the result is "Hello". One body serves the single read and the
// arrays, hence the parameter number in place of a cursor.
Standard_Boolean IGESData_ParamReader::readText(const Standard_Integer            theNum,
                                                const Standard_CString            theName,
                                                const Message_Msg*                theMsg,
                                                Handle(TCollection_HAsciiString)& theVal)
{
  const Interface_ParamList::ParamView aParam = param(theNum);
  // An empty parameter gives an empty string, not a null handle, so the caller can use the result
  // without a test.
  if (aParam.ParamType() == Interface_ParamVoid)
  {
    theVal = new TCollection_HAsciiString();
    return Standard_True;
  }
  if (aParam.ParamType() != Interface_ParamText)
  {
    if (theName != nullptr)
      namedFail(theName, " : not given as a Text");
    else if (theMsg != nullptr)
      SendFail(*theMsg);
    return Standard_False;
  }
  const TCollection_AsciiString aText(aParam.CValue());
  const Standard_Integer         aLen  = aText.Length();
  const Standard_Integer         aPosH = aText.Location(1, 'H', 1, aLen);
  // The H must have at least one character before it and one after it. Positions count from 1, so
  // a text starting with H fails on aPosH > 1, and "0H" fails on aPosH < aLen.
  Standard_Boolean               aOK   = aPosH > 1 && aPosH < aLen;
  // All characters before the first H must be digits. This is what shows that the H found is the
  // separator and not a letter of a text written without a count.
  for (Standard_Integer i = 1; aOK && i < aPosH; ++i)
    aOK = aText.Value(i) >= '0' && aText.Value(i) <= '9';
  if (!aOK)
  {
    if (theName != nullptr)
      namedFail(theName, " : not in Hollerith Form");
    else if (theMsg != nullptr)
      SendFail(*theMsg);
    return Standard_False;
  }
  const Standard_Integer aCount = textInteger(aText.ToCString());
  // A count that does not match the characters present is only a warning, and the characters win:
  // "7HHello" still gives "Hello". In the unnamed form the warning goes directly to myCheck so
  // that the status stays raised.
  if (aCount != aLen - aPosH)
  {
    if (theName != nullptr)
      namedWarning(theName, " : bad Hollerith count ");
    else if (theMsg != nullptr)
      myCheck->SendWarning(*theMsg);
  }
  // Both bounds of SubString are inclusive and count from 1. The test above on aPosH guarantees
  // that the range holds at least one character.
  theVal = new TCollection_HAsciiString(aText.SubString(aPosH + 1, aLen));
  return Standard_True;
}

Standard_Boolean IGESData_ParamReader::ReadText(const IGESData_ParamCursor&       thePC,
                                                const Message_Msg&                theMsg,
                                                Handle(TCollection_HAsciiString)& theVal)
{
  if (!prepareRead(thePC, Standard_False, 1, nullptr, nullptr))
    return Standard_False;
  return readText(myStart, nullptr, &theMsg, theVal);
}

Standard_Boolean IGESData_ParamReader::ReadText(const IGESData_ParamCursor&       thePC,
                                                const Standard_CString            theName,
                                                Handle(TCollection_HAsciiString)& theVal)
{
  const Standard_CString aName = theName != nullptr ? theName : "";
  if (!prepareRead(thePC, Standard_False, 1, aName, nullptr))
    return Standard_False;
  return readText(myStart, aName, nullptr, theVal);
}

// ---------------------------------------------------------------- entities

Standard_Boolean IGESData_ParamReader::readEntityNumber(const Standard_Integer theNum,
                                                        const Standard_CString theName,
                                                        Standard_Integer&      theVal)
{
  const Interface_ParamList::ParamView aParam = param(theNum);
  if (theNum >= 1 && theNum <= myNbPar)
  {
    // Any non-zero number is passed on, including a negative one. Whether it leads to an entity is
    // for the caller to find out, through boundEntity.
    if (aParam.EntityNumber() != 0)
    {
      theVal = aParam.EntityNumber();
      return Standard_True;
    }
    // An empty parameter and a written 0 both mean no entity. They are a success with the number
    // 0, which the callers test apart from a refusal. Any other integer that is not a reference
    // falls through to the refusal below.
    if (aParam.ParamType() == Interface_ParamVoid
        || (aParam.ParamType() == Interface_ParamInteger && textInteger(aParam.CValue()) == 0))
    {
      theVal = 0;
      return Standard_True;
    }
  }
  // Not a reference: reported, the status stays.
  if (theName != nullptr)
  {
    // namedFail lowers the status, so it is raised again after it. The failure stays in the check.
    // Without a name nothing is reported here, and readEntity, readEnts and readEntList add their
    // own warning.
    namedFail(theName, " : cannot refer to an Entity");
    myLast = Standard_True;
  }
  return Standard_False;
}

Standard_Boolean IGESData_ParamReader::ReadingEntityNumber(const Standard_Integer theNum, Standard_Integer& theVal)
{
  return readEntityNumber(theNum, nullptr, theVal);
}

Standard_Boolean IGESData_ParamReader::ReadingEntityNumber(const Standard_Integer theNum,
                                                           const Standard_CString theName,
                                                           Standard_Integer&      theVal)
{
  return readEntityNumber(theNum, theName != nullptr ? theName : "", theVal);
}

namespace
{
// The entity bound to record theNum, null for a number outside the records
// of the file.
Handle(IGESData_IGESEntity) boundEntity(const Handle(IGESData_IGESReaderData)& theData, const Standard_Integer theNum)
{
  // Numbers come from the file, so the range is tested before the data is asked. A negative number
  // also ends here and gives a null entity.
  if (theData.IsNull() || theNum < 1 || theNum > theData->NbRecords())
    return Handle(IGESData_IGESEntity)();
  return Handle(IGESData_IGESEntity)::DownCast(theData->BoundEntity(theNum));
}

// An IGES null entity: type 0 both in the entity and in its directory part.
Standard_Boolean isNullEntity(const Handle(IGESData_IGESReaderData)& theData,
                              const Handle(IGESData_IGESEntity)&     theEnt,
                              const Standard_Integer                 theNum)
{
  // An entity with type 0 whose directory part gives another type is not a null entity. Beyond
  // NbEntities the directory part is not consulted, and the type in the entity decides alone.
  if (theEnt->TypeNumber() != 0)
    return Standard_False;
  return theNum > theData->NbEntities() || theData->DirType(theNum).Type() == 0;
}
} // namespace

// Goes from parameter to number and from number to entity, and stops at the first step that fails.
// When theCanBeNul is set, a reference that leads to nothing is a success with a null theVal, so
// callers using that option must test the handle as well as the result.
Standard_Boolean IGESData_ParamReader::readEntity(const Handle(IGESData_IGESReaderData)& theData,
                                                  const IGESData_ParamCursor&            thePC,
                                                  const Standard_CString                 theName,
                                                  IGESData_Status&                       theStatus,
                                                  Handle(IGESData_IGESEntity)&           theVal,
                                                  const Standard_Boolean                 theCanBeNul)
{
  if (!prepareRead(thePC, Standard_False, 1, theName, nullptr))
    return Standard_False;
  Standard_Integer aNum = 0;
  if (!readEntityNumber(myStart, theName, aNum))
  {
    // The named form has already been reported by readEntityNumber, so the warning is added for
    // the unnamed form alone. A parameter that is no reference is refused even when theCanBeNul is
    // set.
    if (theName == nullptr)
      warnNotAPointer(myCheck, myStart, param(myStart).CValue(), "read as no entity");
    return Standard_False;
  }
  if (aNum == 0)
  {
    // The old value is dropped in every case, so the caller cannot take an entity from an earlier
    // read for this one.
    theVal.Nullify();
    if (!theCanBeNul)
    {
      theStatus = IGESData_ReferenceError;
      if (theName != nullptr)
      {
        namedFail(theName, " : Null Reference");
        myLast = Standard_True;
      }
    }
    return theCanBeNul;
  }
  const Handle(IGESData_IGESEntity) anEnt = boundEntity(theData, aNum);
  // The number reads as a reference but no entity is bound to it, or it lies outside the records.
  // This is a warning in both forms, and theCanBeNul decides whether the read succeeds.
  if (anEnt.IsNull())
  {
    theVal.Nullify();
    warnNoEntity(myCheck, myStart, param(myStart).CValue(), "read as no entity");
    return theCanBeNul;
  }
  // The normal case: an entity is bound and is not a null one.
  if (!isNullEntity(theData, anEnt, aNum))
  {
    theStatus = IGESData_EntityOK;
    theVal    = anEnt;
    return Standard_True;
  }
  theVal.Nullify();
  if (!theCanBeNul)
  {
    theStatus = IGESData_EntityError;
    // As for a null reference, the failure is recorded but the status is raised again. In the
    // unnamed form the caller learns the reason from theStatus.
    if (theName != nullptr)
    {
      namedFail(theName, " : IGES Null Entity");
      myLast = Standard_True;
    }
  }
  return theCanBeNul;
}

// Adds a type test to readEntity and leaves its messages and its handling of null references
// unchanged.
Standard_Boolean IGESData_ParamReader::readTypedEntity(const Handle(IGESData_IGESReaderData)& theData,
                                                       const IGESData_ParamCursor&            thePC,
                                                       const Standard_CString                 theName,
                                                       IGESData_Status&                       theStatus,
                                                       const Handle(Standard_Type)&           theType,
                                                       Handle(Standard_Transient)&            theVal,
                                                       const Standard_Boolean                 theCanBeNul)
{
  Handle(IGESData_IGESEntity) anEnt;
  const Standard_Boolean      aRes = readEntity(theData, thePC, theName, theStatus, anEnt, theCanBeNul);
  theVal                           = anEnt;
  // A null entity can come with a true result when theCanBeNul is set. It must leave here, because
  // the type test below calls a method on the entity.
  if (!aRes || anEnt.IsNull())
    return aRes;
  // IsKind also accepts classes derived from theType, so a general type can be asked for. On a
  // mismatch the handle assigned above is cleared again, so no entity of the wrong type gets out.
  if (!anEnt->IsKind(theType))
  {
    theStatus = IGESData_TypeError;
    if (theName != nullptr)
    {
      namedFail(theName, " : Incorrect Type");
      myLast = Standard_True;
    }
    theVal.Nullify();
    return Standard_False;
  }
  return Standard_True;
}

Standard_Boolean IGESData_ParamReader::ReadEntity(const Handle(IGESData_IGESReaderData)& theData,
                                                  const IGESData_ParamCursor&            thePC,
                                                  IGESData_Status&                       theStatus,
                                                  Handle(IGESData_IGESEntity)&           theVal,
                                                  const Standard_Boolean                 theCanBeNul)
{
  return readEntity(theData, thePC, nullptr, theStatus, theVal, theCanBeNul);
}

// The named forms have no status argument: the reason of a refusal is in the message, and the
// local status is dropped.
Standard_Boolean IGESData_ParamReader::ReadEntity(const Handle(IGESData_IGESReaderData)& theData,
                                                  const IGESData_ParamCursor&            thePC,
                                                  const Standard_CString                 theName,
                                                  Handle(IGESData_IGESEntity)&           theVal,
                                                  const Standard_Boolean                 theCanBeNul)
{
  IGESData_Status aStatus = IGESData_EntityOK;
  return readEntity(theData, thePC, theName != nullptr ? theName : "", aStatus, theVal, theCanBeNul);
}

Standard_Boolean IGESData_ParamReader::ReadEntity(const Handle(IGESData_IGESReaderData)& theData,
                                                  const IGESData_ParamCursor&            thePC,
                                                  IGESData_Status&                       theStatus,
                                                  const Handle(Standard_Type)&           theType,
                                                  Handle(Standard_Transient)&            theVal,
                                                  const Standard_Boolean                 theCanBeNul)
{
  return readTypedEntity(theData, thePC, nullptr, theStatus, theType, theVal, theCanBeNul);
}

Standard_Boolean IGESData_ParamReader::ReadEntity(const Handle(IGESData_IGESReaderData)& theData,
                                                  const IGESData_ParamCursor&            thePC,
                                                  const Standard_CString                 theName,
                                                  const Handle(Standard_Type)&           theType,
                                                  Handle(Standard_Transient)&            theVal,
                                                  const Standard_Boolean                 theCanBeNul)
{
  IGESData_Status aStatus = IGESData_EntityOK;
  return readTypedEntity(theData, thePC, theName != nullptr ? theName : "", aStatus, theType, theVal, theCanBeNul);
}

// ---------------------------------------------------------------- lists

Standard_Boolean IGESData_ParamReader::readInts(const IGESData_ParamCursor&       thePC,
                                                const Standard_CString            theName,
                                                const Message_Msg*                theMsg,
                                                Handle(TColStd_HArray1OfInteger)& theVal,
                                                const Standard_Integer            theIndex)
{
  // The bounds of the whole list are checked before the array is created, so the size of the
  // allocation does not rest on an unchecked count.
  if (!prepareRead(thePC, Standard_True, 1, theName, theMsg))
    return Standard_False;
  // An empty list is a success and theVal is left as passed in, since no array is made for it. The
  // same holds for the other array readers.
  if (myCount == 0)
    return Standard_True;
  // The array holds all terms of all items in a row. With 3 items of 2 terms and an index of 1 it
  // runs from 1 to 6. On a failure further on, the array is left partly filled, with zeros after
  // the last value read.
  theVal = new TColStd_HArray1OfInteger(theIndex, theIndex + myCount * myTSize - 1, 0);
  Standard_Integer aRank = theIndex;
  for (Standard_Integer i = 0; i < myCount; ++i)
  {
    for (Standard_Integer j = 0; j < myTSize; ++j)
    {
      // listParam turns the item and the term into a parameter number, which is also the rank
      // given in the message. aRank moves on separately because parameters of an item that are not
      // part of the term leave no gap in the array.
      const Standard_Integer         aNum   = listParam(i, j);
      const Interface_ParamList::ParamView aParam = param(aNum);
      if (aParam.ParamType() == Interface_ParamVoid)
        theVal->SetValue(aRank++, 0);
      else if (aParam.ParamType() == Interface_ParamInteger)
        theVal->SetValue(aRank++, textInteger(aParam.CValue()));
      else
      {
        if (theName != nullptr)
          namedFail(theName, " : not an Integer, rank %d", numberText(aNum).c_str());
        else
          SendFail(*theMsg);
        return Standard_False;
      }
    }
  }
  return Standard_True;
}

Standard_Boolean IGESData_ParamReader::ReadInts(const IGESData_ParamCursor&       thePC,
                                                const Message_Msg&                theMsg,
                                                Handle(TColStd_HArray1OfInteger)& theVal,
                                                const Standard_Integer            theIndex)
{
  return readInts(thePC, nullptr, &theMsg, theVal, theIndex);
}

Standard_Boolean IGESData_ParamReader::ReadInts(const IGESData_ParamCursor&       thePC,
                                                const Standard_CString            theName,
                                                Handle(TColStd_HArray1OfInteger)& theVal,
                                                const Standard_Integer            theIndex)
{
  return readInts(thePC, theName != nullptr ? theName : "", nullptr, theVal, theIndex);
}

Standard_Boolean IGESData_ParamReader::readReals(const IGESData_ParamCursor&    thePC,
                                                 const Standard_CString         theName,
                                                 const Message_Msg*             theMsg,
                                                 Handle(TColStd_HArray1OfReal)& theVal,
                                                 const Standard_Integer         theIndex)
{
  if (!prepareRead(thePC, Standard_True, 1, theName, theMsg))
    return Standard_False;
  if (myCount == 0)
    return Standard_True;
  theVal = new TColStd_HArray1OfReal(theIndex, theIndex + myCount * myTSize - 1, 0.0);
  Standard_Integer aRank = theIndex;
  for (Standard_Integer i = 0; i < myCount; ++i)
  {
    for (Standard_Integer j = 0; j < myTSize; ++j)
    {
      Standard_Real aVal = 0.0;
      // The first value that cannot be read ends the list. An empty parameter is not such a case:
      // it reads as 0.0 and keeps its place.
      if (!readReal(listParam(i, j), theName, aVal))
        return Standard_False;
      theVal->SetValue(aRank++, aVal);
    }
  }
  return Standard_True;
}

Standard_Boolean IGESData_ParamReader::ReadReals(const IGESData_ParamCursor&    thePC,
                                                 const Message_Msg&             theMsg,
                                                 Handle(TColStd_HArray1OfReal)& theVal,
                                                 const Standard_Integer         theIndex)
{
  return readReals(thePC, nullptr, &theMsg, theVal, theIndex);
}

Standard_Boolean IGESData_ParamReader::ReadReals(const IGESData_ParamCursor&    thePC,
                                                 const Standard_CString         theName,
                                                 Handle(TColStd_HArray1OfReal)& theVal,
                                                 const Standard_Integer         theIndex)
{
  return readReals(thePC, theName != nullptr ? theName : "", nullptr, theVal, theIndex);
}

// Each text is decoded by readText, so a bad Hollerith count only warns and the list goes on,
// while a parameter that is not a text ends it. Cells after that point hold null handles.
Standard_Boolean IGESData_ParamReader::readTexts(const IGESData_ParamCursor&              thePC,
                                                 const Standard_CString                   theName,
                                                 const Message_Msg*                       theMsg,
                                                 Handle(Interface_HArray1OfHAsciiString)& theVal,
                                                 const Standard_Integer                   theIndex)
{
  if (!prepareRead(thePC, Standard_True, 1, theName, theMsg))
    return Standard_False;
  if (myCount == 0)
    return Standard_True;
  theVal = new Interface_HArray1OfHAsciiString(theIndex, theIndex + myCount * myTSize - 1);
  Standard_Integer aRank = theIndex;
  for (Standard_Integer i = 0; i < myCount; ++i)
  {
    for (Standard_Integer j = 0; j < myTSize; ++j)
    {
      Handle(TCollection_HAsciiString) aText;
      if (!readText(listParam(i, j), theName, theMsg, aText))
        return Standard_False;
      theVal->SetValue(aRank++, aText);
    }
  }
  return Standard_True;
}

Standard_Boolean IGESData_ParamReader::ReadTexts(const IGESData_ParamCursor&              thePC,
                                                 const Message_Msg&                       theMsg,
                                                 Handle(Interface_HArray1OfHAsciiString)& theVal,
                                                 const Standard_Integer                   theIndex)
{
  return readTexts(thePC, nullptr, &theMsg, theVal, theIndex);
}

Standard_Boolean IGESData_ParamReader::ReadTexts(const IGESData_ParamCursor&              thePC,
                                                 const Standard_CString                   theName,
                                                 Handle(Interface_HArray1OfHAsciiString)& theVal,
                                                 const Standard_Integer                   theIndex)
{
  return readTexts(thePC, theName != nullptr ? theName : "", nullptr, theVal, theIndex);
}

// Unlike the other arrays, this one leaves out what cannot be used and goes on. Places in the
// result therefore do not match places in the file, and the result can be shorter than the list or
// null while the return value is true.
Standard_Boolean IGESData_ParamReader::readEnts(const Handle(IGESData_IGESReaderData)& theData,
                                                const IGESData_ParamCursor&            thePC,
                                                const Standard_CString                 theName,
                                                const Message_Msg*                     theMsg,
                                                Handle(IGESData_HArray1OfIGESEntity)&  theVal,
                                                const Standard_Integer                 theIndex)
{
  if (!prepareRead(thePC, Standard_True, 1, theName, theMsg))
    return Standard_False;
  if (myCount == 0)
    return Standard_True;
  const Standard_Integer aTotal = myCount * myTSize;
  // The array is made for the full count, as the number of entities that will be kept is not known
  // before the references have been followed.
  theVal                        = new IGESData_HArray1OfIGESEntity(theIndex, theIndex + aTotal - 1);
  Standard_Integer aKept = 0, aNbNeg = 0, aNbNul = 0;
  for (Standard_Integer i = 0; i < myCount; ++i)
  {
    for (Standard_Integer j = 0; j < myTSize; ++j)
    {
      Standard_Integer       aNum   = 0;
      const Standard_Integer aParam = listParam(i, j);
      // A parameter that is no reference is reported and left out. In the named form
      // readEntityNumber has added a failure, but the loop still goes on and the read succeeds.
      if (!readEntityNumber(aParam, theName, aNum))
      {
        if (theName == nullptr)
          warnNotAPointer(myCheck, aParam, param(aParam).CValue(), "left out of the list");
        continue;
      }
      // Empty references are dropped without being counted, so they cause no warning at the end.
      if (aNum == 0)
        continue;
      if (aNum < 0)
      {
        ++aNbNeg;
        continue;
      }
      const Handle(IGESData_IGESEntity) anEnt = boundEntity(theData, aNum);
      if (anEnt.IsNull() || isNullEntity(theData, anEnt, aNum))
      {
        ++aNbNul;
        continue;
      }
      // Kept entities are packed from theIndex on, so the first aKept places are filled without
      // gaps. The copy below relies on this.
      theVal->SetValue(theIndex + aKept, anEnt);
      ++aKept;
    }
  }
  if (aKept < aTotal)
  {
    // When something was left out the array is cut to the kept part. With 4 references of which 3
    // are kept and an index of 1, a new array from 1 to 3 replaces it. With nothing kept the
    // handle is cleared, as the range would be empty.
    if (aKept == 0)
      theVal.Nullify();
    else
    {
      Handle(IGESData_HArray1OfIGESEntity) aKeptEnts = new IGESData_HArray1OfIGESEntity(theIndex, theIndex + aKept - 1);
      for (Standard_Integer i = 0; i < aKept; ++i)
        aKeptEnts->SetValue(theIndex + i, theVal->Value(theIndex + i));
      theVal = aKeptEnts;
    }
  }
  // One warning for each kind of skip with its count, not one for each reference. The unnamed form
  // sends its message once for both kinds together.
  if (theName != nullptr)
  {
    if (aNbNeg > 0)
      namedWarning("", "Skipped Negative Pointer(s), count %d", numberText(aNbNeg).c_str());
    if (aNbNul > 0)
      namedWarning("", "Skipped Null Type Entity(ies), count %d", numberText(aNbNul).c_str());
  }
  else if (aNbNeg + aNbNul > 0)
    myCheck->SendWarning(*theMsg);
  return Standard_True;
}

Standard_Boolean IGESData_ParamReader::ReadEnts(const Handle(IGESData_IGESReaderData)& theData,
                                                const IGESData_ParamCursor&            thePC,
                                                const Message_Msg&                     theMsg,
                                                Handle(IGESData_HArray1OfIGESEntity)&  theVal,
                                                const Standard_Integer                 theIndex)
{
  return readEnts(theData, thePC, nullptr, &theMsg, theVal, theIndex);
}

Standard_Boolean IGESData_ParamReader::ReadEnts(const Handle(IGESData_IGESReaderData)& theData,
                                                const IGESData_ParamCursor&            thePC,
                                                const Standard_CString                 theName,
                                                Handle(IGESData_HArray1OfIGESEntity)&  theVal,
                                                const Standard_Integer                 theIndex)
{
  return readEnts(theData, thePC, theName != nullptr ? theName : "", nullptr, theVal, theIndex);
}

Standard_Boolean IGESData_ParamReader::readEntList(const Handle(IGESData_IGESReaderData)& theData,
                                                   const IGESData_ParamCursor&            thePC,
                                                   const Standard_CString                 theName,
                                                   const Message_Msg*                     theMsg,
                                                   Interface_EntityList&                  theList,
                                                   const Standard_Boolean                 theOrd)
{
  // Cleared before the cursor is checked, so a refused cursor leaves an empty list and not the
  // entities of an earlier read.
  theList.Clear();
  if (!prepareRead(thePC, Standard_True, 1, theName, theMsg))
    return Standard_False;
  // Each skip of the message form adds its reason to the same message.
  Message_Msg aMsg;
  // Arg fills a message in place and theMsg is constant, so a copy takes the arguments.
  if (theMsg != nullptr)
    aMsg = *theMsg;
  for (Standard_Integer i = 0; i < myCount; ++i)
  {
    for (Standard_Integer j = 0; j < myTSize; ++j)
    {
      Standard_Integer       aNum   = 0;
      const Standard_Integer aParam = listParam(i, j);
      // Here a parameter that is no reference ends the read, while readEnts goes on. Entities
      // added before it stay in the list, so a false result does not mean an empty one.
      if (!readEntityNumber(aParam, theName, aNum))
      {
        if (theName == nullptr)
          warnNotAPointer(myCheck, aParam, param(aParam).CValue(), "the list is not read");
        return Standard_False;
      }
      if (aNum == 0)
        continue;
      // Skips are reported one by one, in contrast to the counts of readEnts, and do not change
      // the result. The test comes before boundEntity, which would give null for a negative number
      // and so lead to the wrong reason.
      if (aNum < 0)
      {
        if (theName != nullptr)
          namedWarning("", " Negative Pointer, skipped");
        else
        {
          aMsg.Arg(Message_Msg("XSTEP_219").Value());
          myCheck->SendWarning(aMsg);
        }
        continue;
      }
      const Handle(IGESData_IGESEntity) anEnt = boundEntity(theData, aNum);
      if (anEnt.IsNull())
      {
        if (theName != nullptr)
          namedWarning("", " Null Pointer, skipped");
        else
        {
          aMsg.Arg(Message_Msg("XSTEP_216").Value());
          myCheck->SendWarning(aMsg);
        }
        continue;
      }
      if (isNullEntity(theData, anEnt, aNum))
      {
        if (theName != nullptr)
          namedWarning("", " Pointer to IGES Null Entity, skipped");
        else
        {
          const Message_Msg aKey("XSTEP_217");
          myCheck->SendWarning(Message_Msg(TCollection_AsciiString(aKey.Value(), '?')));
        }
        continue;
      }
      // Append puts the entity at the end and so keeps the order of the file. Add makes no promise
      // about order, so theOrd has to be set when the order has a meaning.
      if (theOrd)
        theList.Append(anEnt);
      else
        theList.Add(anEnt);
    }
  }
  return Standard_True;
}

Standard_Boolean IGESData_ParamReader::ReadEntList(const Handle(IGESData_IGESReaderData)& theData,
                                                   const IGESData_ParamCursor&            thePC,
                                                   const Message_Msg&                     theMsg,
                                                   Interface_EntityList&                  theList,
                                                   const Standard_Boolean                 theOrd)
{
  return readEntList(theData, thePC, nullptr, &theMsg, theList, theOrd);
}

Standard_Boolean IGESData_ParamReader::ReadEntList(const Handle(IGESData_IGESReaderData)& theData,
                                                   const IGESData_ParamCursor&            thePC,
                                                   const Standard_CString                 theName,
                                                   Interface_EntityList&                  theList,
                                                   const Standard_Boolean                 theOrd)
{
  return readEntList(theData, thePC, theName != nullptr ? theName : "", nullptr, theList, theOrd);
}
