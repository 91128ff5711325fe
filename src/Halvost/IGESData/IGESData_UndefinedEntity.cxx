/*
 * Tests the directory part of an entity, keeps its parameters as literals and writes them out
 * again. ReadDir condenses its refusals into one status number with a separate group of codes per
 * field, and the queries on line font, level, view, colour and subscript decode that number before
 * they turn to the entity base. The parameters take another path: ReadOwnParams appends them to
 * the content, which WriteOwnParams walks in order. Entities must be bound to their records before
 * ReadDir runs, since it tests the kind of the entity behind each pointer.
 */
#include <IGESData_UndefinedEntity.hxx>

#include <algorithm>
#include <climits>
#include <cstring>

#include <IGESData_ColorEntity.hxx>
#include <IGESData_IGESReaderData.hxx>
#include <IGESData_IGESWriter.hxx>
#include <IGESData_LabelDisplayEntity.hxx>
#include <IGESData_LevelListEntity.hxx>
#include <IGESData_LineFontEntity.hxx>
#include <IGESData_ParamReader.hxx>
#include <IGESData_TransfEntity.hxx>
#include <IGESData_ViewKindEntity.hxx>
#include <Interface_Check.hxx>
#include <Message_Msg.hxx>

IMPLEMENT_STANDARD_RTTI(IGESData_UndefinedEntity, IGESData_IGESEntity)

namespace
{
// Whether the entity of record theNum exists and is of kind theType.
Standard_Boolean isOfKind(const Handle(IGESData_IGESReaderData)& theData,
                          const long long                        theNum,
                          const Handle(Standard_Type)&           theType)
{
  // Record numbers start at 1. The range is tested on the wide number, so the cast below cannot
  // lose digits.
  if (theNum < 1 || theNum > theData->NbRecords())
    return Standard_False;
  const Handle(Standard_Transient)& anEnt = theData->BoundEntity(static_cast<Standard_Integer>(theNum));
  // A record without a bound entity counts as refused, and the null test must come before IsKind.
  // IsKind also accepts derived types, which is needed because the kinds asked for are base
  // classes.
  return !anEnt.IsNull() && anEnt->IsKind(theType);
}

// A field that holds a value when positive and a pointer when negative:
// refused when the pointer designates no record or a record of another kind.
Standard_Boolean isRefusedValueOrPointer(const Handle(IGESData_IGESReaderData)& theData,
                                         const Standard_Integer                 theValue,
                                         const Handle(Standard_Type)&           theType)
{
  if (theValue >= 0)
    return Standard_False;
  // Widened before the sign changes, because the lowest Standard_Integer has no positive
  // counterpart of its own type.
  const long long aPointer = -static_cast<long long>(theValue);
  if ((aPointer % 2) == 0)
    return Standard_True;
  // A directory entry takes two lines, so odd pointers designate records: the value -7 is pointer
  // 7 and gives record (7 + 1) / 2 = 4, while -6 was refused above as even.
  return !isOfKind(theData, (aPointer + 1) / 2, theType);
}

// A field that holds only a pointer (or 0): refused when negative, or when
// the pointer designates no record or a record of another kind.
Standard_Boolean isRefusedPointer(const Handle(IGESData_IGESReaderData)& theData,
                                  const Standard_Integer                 theValue,
                                  const Handle(Standard_Type)&           theType)
{
  if (theValue == 0)
    return Standard_False;
  if (theValue < 0 || (theValue % 2) == 0)
    return Standard_True;
  // The sum is made in long long because 2147483647 is odd, gets this far, and would overflow with
  // 1 added.
  return !isOfKind(theData, (static_cast<long long>(theValue) + 1) / 2, theType);
}

// The key selects the message text. theCheck must not be null; ReadDir creates one beforehand when
// its caller has none.
void sendFail(const Handle(Interface_Check)& theCheck, const char* theKey)
{
  theCheck->SendFail(Message_Msg(theKey));
}
} // namespace

// The new content is empty and held by this entity alone, which is the state in which
// ReadOwnParams may replace it by one of exact size.
IGESData_UndefinedEntity::IGESData_UndefinedEntity()
    : myDirStatus(0),
      myCont(new Interface_UndefinedContent())
{
}

// The handle is shared, not the content copied: parameters read later are appended to an object
// that its other holders see too. Reading and writing dereference it, so it must not be null by
// then.
void IGESData_UndefinedEntity::SetNewContent(const Handle(Interface_UndefinedContent)& theContent)
{
  myCont = theContent;
}

IGESData_DefType IGESData_UndefinedEntity::DefLineFont() const
{
  // Dividing by 4 drops the code of transformation and label display, and the remainder drops the
  // fields above. Status 520 (512 + 8) gives 520 / 4 = 130 and 130 % 4 = 2, a bad reference.
  const Standard_Integer aPart = (myDirStatus / 4) % 4;
  if (aPart == 0)
    return IGESData_IGESEntity::DefLineFont();
  return aPart == 1 ? IGESData_DefTypeBadValue : IGESData_DefTypeBadReference;
}

IGESData_DefList IGESData_UndefinedEntity::DefLevel() const
{
  // The level group starts at 16, so the code 32 reads as 2 here, whatever the line font group
  // below it holds.
  const Standard_Integer aPart = (myDirStatus / 16) % 4;
  if (aPart == 0)
    return IGESData_IGESEntity::DefLevel();
  return aPart == 1 ? IGESData_DefListBadOne : IGESData_DefListBadSeveral;
}

IGESData_DefList IGESData_UndefinedEntity::DefView() const
{
  // The view group starts at 64: its code 128 reads as 2.
  const Standard_Integer aPart = (myDirStatus / 64) % 4;
  if (aPart == 0)
    return IGESData_IGESEntity::DefView();
  return aPart == 1 ? IGESData_DefListBadOne : IGESData_DefListBadSeveral;
}

IGESData_DefType IGESData_UndefinedEntity::DefColor() const
{
  // The remainder also removes the subscript code: 1536 (1024 + 512) gives 1536 / 256 = 6, and 6 %
  // 4 = 2 for the colour alone.
  const Standard_Integer aPart = (myDirStatus / 256) % 4;
  if (aPart == 0)
    return IGESData_IGESEntity::DefColor();
  return aPart == 1 ? IGESData_DefTypeBadValue : IGESData_DefTypeBadReference;
}

Standard_Boolean IGESData_UndefinedEntity::HasSubScriptNumber() const
{
  // The subscript has a single code at the top of the status, hence a remainder by 2 and not by 4.
  if ((myDirStatus / 1024) % 2 != 0)
    return Standard_False;
  return IGESData_IGESEntity::HasSubScriptNumber();
}

Standard_Boolean IGESData_UndefinedEntity::ReadDir(const Handle(IGESData_IGESReaderData)& theData,
                                                   IGESData_DirPart&                      theDP,
                                                   Handle(Interface_Check)&               theCheck)
{
  // Cleared first because the codes below are added. A second reading on top of an old 8 would
  // make 16, which DefLevel would take for a bad level.
  myDirStatus = 0;
  // Without reader data no pointer can be resolved, so the part is accepted untested.
  if (theData.IsNull())
    return Standard_True;
  // The handle is the caller's own, so a check created here reaches the caller with its fails.
  if (theCheck.IsNull())
    theCheck = new Interface_Check();
  Standard_Integer   v[17];
  Standard_Character aRes1[9], aRes2[9], aLabel[9], aSubs[9];
  theDP.Values(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11], v[12], v[13], v[14],
               v[15], v[16], aRes1, aRes2, aLabel, aSubs);

  if (isRefusedValueOrPointer(theData, v[3], STANDARD_TYPE(IGESData_LineFontEntity)))
  {
    sendFail(theCheck, "XSTEP_60");
    myDirStatus += 8;
    v[3] = 0;
  }
  if (isRefusedValueOrPointer(theData, v[4], STANDARD_TYPE(IGESData_LevelListEntity)))
  {
    sendFail(theCheck, "XSTEP_61");
    myDirStatus += 32;
    v[4] = 0;
  }
  if (isRefusedPointer(theData, v[5], STANDARD_TYPE(IGESData_ViewKindEntity)))
  {
    sendFail(theCheck, "XSTEP_62");
    myDirStatus += 128;
    v[5] = 0;
  }
  if (isRefusedPointer(theData, v[6], STANDARD_TYPE(IGESData_TransfEntity)))
  {
    sendFail(theCheck, "XSTEP_63");
    // Set with an or because the label display below shares this code: both refused must give 1,
    // and adding would give 2.
    myDirStatus |= 1;
    v[6] = 0;
  }
  if (isRefusedPointer(theData, v[7], STANDARD_TYPE(IGESData_LabelDisplayEntity)))
  {
    sendFail(theCheck, "XSTEP_64");
    myDirStatus |= 1;
    v[7] = 0;
  }
  if (isRefusedValueOrPointer(theData, v[14], STANDARD_TYPE(IGESData_ColorEntity)))
  {
    sendFail(theCheck, "XSTEP_70");
    myDirStatus += 512;
    v[14] = 0;
  }
  // Digits and blanks are accepted anywhere in the eight characters, and an early end of text
  // stops the test. "12A" is refused as a whole, not cut to "12".
  for (Standard_Integer i = 0; i < 8 && aSubs[i] != '\0'; ++i)
  {
    if (aSubs[i] != ' ' && (aSubs[i] < '0' || aSubs[i] > '9'))
    {
      sendFail(theCheck, "XSTEP_72");
      myDirStatus += 1024;
      for (Standard_Integer j = 0; j < 8; ++j)
        aSubs[j] = ' ';
      // The refused text may have ended earlier, and its zero has just been overwritten by a
      // blank, so the end is set again.
      aSubs[8] = '\0';
      break;
    }
  }
  if (myDirStatus == 0)
    return Standard_True;
  // Everything is written back together: the corrected fields with the values and texts read at
  // the start.
  theDP.Init(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11], v[12], v[13], v[14], v[15],
             v[16], aRes1, aRes2, aLabel, aSubs);
  return Standard_False;
}

void IGESData_UndefinedEntity::ReadOwnParams(const Handle(IGESData_IGESReaderData)&, IGESData_ParamReader& thePR)
{
  const Standard_Integer aNb = thePR.NbParams();
  // A text is taken to its first zero, as a C string.  The parameters are
  // read a chunk at a time; those of a short list are measured once and
  // kept at hand for the second pass.
  constexpr Standard_Integer THE_CHUNK = 128;
  Interface_ParamList::ParamView      aViews[THE_CHUNK];
  Interface_UndefinedContent::Literal aLiterals[THE_CHUNK];
  // Fills aViews and aLiterals from their beginning with one chunk and returns its text size,
  // counting one closing zero per text. Each call overwrites the chunk before it.
  const auto aMeasure = [&](const Standard_Integer theFirst, const Standard_Integer theCount) {
    thePR.Parameters(theFirst, theCount, aViews);
    long long aNbChars = 0;
    for (Standard_Integer i = 0; i < theCount; ++i)
    {
      const std::size_t aLength = std::strlen(aViews[i].CValue());
      aLiterals[i] = Interface_UndefinedContent::Literal{aViews[i].CValue(), static_cast<Standard_Integer>(aLength),
                                                         aViews[i].ParamType()};
      aNbChars += static_cast<long long>(aLength) + 1;
    }
    return aNbChars;
  };
  const bool isAtHand = aNb <= THE_CHUNK;
  // The content takes exactly the room of the texts: a file of undefined
  // entities is held at about the size of its parameters.
  long long aNbChars = 0;
  // Parameters are numbered from 1: 300 of them are measured as 128, 128 and 44. The sum is kept
  // wide and stops growing once it reaches INT_MAX, so the room below fits a Standard_Integer.
  for (Standard_Integer aFirst = 1; aFirst <= aNb && aNbChars < INT_MAX; aFirst += THE_CHUNK)
    aNbChars += aMeasure(aFirst, std::min(THE_CHUNK, aNb - aFirst + 1));
  const Standard_Integer aRoom = static_cast<Standard_Integer>(std::min<long long>(aNbChars, INT_MAX));
  if (myCont->NbParams() == 0 && myCont->GetRefCount() == 1)
  {
    // An empty content that nothing else holds: the new one takes the
    // parameters in its own block.
    myCont = Interface_UndefinedContent::NewWithRoom(aNb, aRoom);
  }
  else
  {
    // A content with parameters or other holders is extended in place, so that those holders keep
    // seeing the same object. The first count is a total of old and new parameters, whereas the
    // text room covers the new texts only.
    myCont->Reservate(myCont->NbParams() + aNb, 0);
    myCont->ReservateTexts(aRoom);
  }
  // Up to 128 parameters the measuring loop ran at most once, so aLiterals still holds them all.
  if (isAtHand)
    myCont->AddLiterals(aLiterals, aNb);
  else
    for (Standard_Integer aFirst = 1; aFirst <= aNb; aFirst += THE_CHUNK)
    {
      const Standard_Integer aCount = std::min(THE_CHUNK, aNb - aFirst + 1);
      // Called again for its literals, not its size: after the first pass the arrays hold only the
      // last chunk measured.
      aMeasure(aFirst, aCount);
      myCont->AddLiterals(aLiterals, aCount);
    }
  // One past the last parameter, which marks them all as consumed; an empty list gives 1.
  thePR.SetCurrentNumber(aNb + 1);
}

void IGESData_UndefinedEntity::WriteOwnParams(IGESData_IGESWriter& theIW) const
{
  const Standard_Integer aNb = myCont->NbParams();
  for (Standard_Integer i = 1; i <= aNb; ++i)
  {
    Interface_ParamType              aType;
    Handle(Standard_Transient)       anEnt;
    Handle(TCollection_HAsciiString) aValue;
    const Standard_Boolean isEntity = myCont->ParamData(i, aType, anEnt, aValue);
    // Void is tested first, so that a void parameter never reaches the entity or text branches.
    if (aType == Interface_ParamVoid)
      theIW.SendVoid();
    else if (isEntity)
      theIW.Send(Handle(IGESData_IGESEntity)::DownCast(anEnt), Standard_False);
    else
      theIW.SendString(aValue);
  }
}
