/*
 * Collects messages in three separate lists, for fails, warnings and information, and answers
 * questions about them. The adding methods build each entry through makeEntry, except
 * AddFailInRoom, which fills one directly; either way both string handles of an entry are
 * non-null, and the readers, holds and Mend dereference them without testing. An entry whose
 * original equals its text holds the same handle twice, which Mend later relies on. Strings are
 * shared by handle, so entries copied from one check to another point to the same strings.
 */
#include <Interface_Check.hxx>

#include <Message.hxx>
#include <Standard_OutOfRange.hxx>

#include <cstring>
#include <utility>

IMPLEMENT_STANDARD_RTTI(Interface_Check, MMgt_TShared)

Interface_Check::Interface_Check() {}

Interface_Check::Interface_Check(const Handle(Standard_Transient)& theEntity)
    : myEntity(theEntity)
{
}

// Makes a complete entry out of possibly missing parts. A null message becomes an empty string,
// and a null or empty original becomes the very handle of the text, not an equal copy.
Interface_Check::Entry Interface_Check::makeEntry(const Handle(TCollection_HAsciiString)& theMessage,
                                                  const Handle(TCollection_HAsciiString)& theOriginal)
{
  Entry anEntry;
  anEntry.myText     = theMessage.IsNull() ? new TCollection_HAsciiString("") : theMessage;
  anEntry.myOriginal = theOriginal.IsNull() || theOriginal->IsEmpty() ? anEntry.myText : theOriginal;
  return anEntry;
}

Interface_Check::Entry Interface_Check::makeEntry(const Message_Msg& theMessage)
{
  Entry anEntry;
  // The message value is an extended string; a character that has no ASCII form is replaced by
  // '?'.
  anEntry.myText     = new TCollection_HAsciiString(TCollection_AsciiString(theMessage.Value(), '?'));
  anEntry.myOriginal = new TCollection_HAsciiString(theMessage.Key());
  return anEntry;
}

namespace
{
// Turns a null C string into an empty one, since a string cannot be constructed from a null
// pointer.
Handle(TCollection_HAsciiString) newText(const Standard_CString theText)
{
  return new TCollection_HAsciiString(theText != nullptr ? theText : "");
}
} // namespace

void Interface_Check::AddFail(const Handle(TCollection_HAsciiString)& theMessage,
                              const Handle(TCollection_HAsciiString)& theOriginal)
{
  myFails.push_back(makeEntry(theMessage, theOriginal));
}

void Interface_Check::AddFail(const Handle(TCollection_HAsciiString)& theMessage)
{
  myFails.push_back(makeEntry(theMessage, Handle(TCollection_HAsciiString)()));
}

void Interface_Check::AddFail(const Standard_CString theMessage, const Standard_CString theOriginal)
{
  // A missing original is passed on as a null handle, so that makeEntry shares the text's handle
  // instead of storing a second string.
  const Standard_Boolean aSame = theOriginal == nullptr || theOriginal[0] == '\0';
  myFails.push_back(makeEntry(newText(theMessage), aSame ? Handle(TCollection_HAsciiString)() : newText(theOriginal)));
}

// The room is plain vector capacity, not tied to a particular message: a fail added by another
// method before AddFailInRoom may use it up. The reservation itself can run out of memory, so it
// belongs before the work it protects.
void Interface_Check::ReserveFail()
{
  myFails.reserve(myFails.size() + 1);
}

// Works without makeEntry, which may allocate a string. A null message is refused because entries
// must not hold null handles, and a full vector is refused because growing it would allocate, and
// could throw out of a noexcept method.
Standard_Boolean Interface_Check::AddFailInRoom(const Handle(TCollection_HAsciiString)& theMessage) noexcept
{
  if (theMessage.IsNull() || myFails.size() == myFails.capacity())
    return Standard_False;
  Entry anEntry;
  anEntry.myText     = theMessage;
  anEntry.myOriginal = theMessage;
  myFails.push_back(std::move(anEntry)); // within the capacity: no allocation
  return Standard_True;
}

void Interface_Check::AddWarning(const Handle(TCollection_HAsciiString)& theMessage,
                                 const Handle(TCollection_HAsciiString)& theOriginal)
{
  myWarnings.push_back(makeEntry(theMessage, theOriginal));
}

void Interface_Check::AddWarning(const Handle(TCollection_HAsciiString)& theMessage)
{
  myWarnings.push_back(makeEntry(theMessage, Handle(TCollection_HAsciiString)()));
}

void Interface_Check::AddWarning(const Standard_CString theMessage, const Standard_CString theOriginal)
{
  const Standard_Boolean aSame = theOriginal == nullptr || theOriginal[0] == '\0';
  myWarnings.push_back(
    makeEntry(newText(theMessage), aSame ? Handle(TCollection_HAsciiString)() : newText(theOriginal)));
}

void Interface_Check::AddInfo(const Standard_CString theMessage, const Standard_CString theOriginal)
{
  const Standard_Boolean aSame = theOriginal == nullptr || theOriginal[0] == '\0';
  myInfos.push_back(makeEntry(newText(theMessage), aSame ? Handle(TCollection_HAsciiString)() : newText(theOriginal)));
}

void Interface_Check::SendFail(const Message_Msg& theMessage)
{
  myFails.push_back(makeEntry(theMessage));
}

void Interface_Check::SendWarning(const Message_Msg& theMessage)
{
  myWarnings.push_back(makeEntry(theMessage));
}

void Interface_Check::SendMsg(const Message_Msg& theMessage)
{
  myInfos.push_back(makeEntry(theMessage));
}

// Fails outrank warnings, so the order of the tests matters. Information messages leave the status
// at OK.
Interface_CheckStatus Interface_Check::Status() const
{
  if (!myFails.empty())
    return Interface_CheckFail;
  if (!myWarnings.empty())
    return Interface_CheckWarning;
  return Interface_CheckOK;
}

// Tests the lists against a criterion, where several criteria can hold at once. A check with one
// fail and two warnings answers Fail, Message and Any, but not Warning, which demands that there
// be no fail.
Standard_Boolean Interface_Check::Complies(const Interface_CheckStatus theStatus) const
{
  switch (theStatus)
  {
    case Interface_CheckOK:      return myFails.empty() && myWarnings.empty();
    case Interface_CheckWarning: return myFails.empty() && !myWarnings.empty();
    case Interface_CheckFail:    return !myFails.empty();
    case Interface_CheckAny:     return Standard_True;
    case Interface_CheckMessage: return !myFails.empty() || !myWarnings.empty();
    case Interface_CheckNoFail:  return myFails.empty();
  }
  return Standard_False;
}

// Common reader behind the numbered accessors of the three lists. Numbers start at 1, so number 1
// reads index 0. The result refers to the handle inside the list, so it must not be kept across a
// change of that list; copy the handle instead.
const Handle(TCollection_HAsciiString)& Interface_Check::text(const std::vector<Entry>& theList,
                                                              const Standard_Integer    theNum,
                                                              const Standard_Boolean    theFinal)
{
  if (theNum < 1 || theNum > static_cast<Standard_Integer>(theList.size()))
    Standard_OutOfRange::Raise("Interface_Check : message number out of range");
  const Entry& anEntry = theList[static_cast<std::size_t>(theNum - 1)];
  return theFinal ? anEntry.myText : anEntry.myOriginal;
}

const Handle(TCollection_HAsciiString)& Interface_Check::Fail(const Standard_Integer theNum,
                                                              const Standard_Boolean theFinal) const
{
  return text(myFails, theNum, theFinal);
}

// The pointer belongs to the stored string and is valid only while something still holds that
// string.
Standard_CString Interface_Check::CFail(const Standard_Integer theNum, const Standard_Boolean theFinal) const
{
  return text(myFails, theNum, theFinal)->ToCString();
}

const Handle(TCollection_HAsciiString)& Interface_Check::Warning(const Standard_Integer theNum,
                                                                 const Standard_Boolean theFinal) const
{
  return text(myWarnings, theNum, theFinal);
}

Standard_CString Interface_Check::CWarning(const Standard_Integer theNum, const Standard_Boolean theFinal) const
{
  return text(myWarnings, theNum, theFinal)->ToCString();
}

const Handle(TCollection_HAsciiString)& Interface_Check::InfoMsg(const Standard_Integer theNum,
                                                                 const Standard_Boolean theFinal) const
{
  return text(myInfos, theNum, theFinal);
}

Standard_CString Interface_Check::CInfoMsg(const Standard_Integer theNum, const Standard_Boolean theFinal) const
{
  return text(myInfos, theNum, theFinal)->ToCString();
}

namespace
{
// A template because Entry is a private type of Interface_Check, which a free function cannot name
// but can deduce. The comparison is exact and covers both texts, so a keyed message is found by
// its key as well as by its wording. A null text matches nothing.
template <class List>
Standard_Boolean holds(const List& theList, const Standard_CString theText)
{
  if (theText == nullptr)
    return Standard_False;
  for (const auto& anEntry : theList)
  {
    if (std::strcmp(anEntry.myText->ToCString(), theText) == 0
        || std::strcmp(anEntry.myOriginal->ToCString(), theText) == 0)
      return Standard_True;
  }
  return Standard_False;
}
} // namespace

Standard_Boolean Interface_Check::HasFail(const Standard_CString theText) const
{
  return holds(myFails, theText);
}

Standard_Boolean Interface_Check::HasWarning(const Standard_CString theText) const
{
  return holds(myWarnings, theText);
}

// Empties the lists but leaves the entity set. Clearing a vector keeps its capacity, so room taken
// by ReserveFail is still there afterwards.
void Interface_Check::Clear()
{
  myFails.clear();
  myWarnings.clear();
  myInfos.clear();
}

void Interface_Check::ClearFails()
{
  myFails.clear();
}

void Interface_Check::ClearWarnings()
{
  myWarnings.clear();
}

void Interface_Check::ClearInfoMsgs()
{
  myInfos.clear();
}

// Entries are copied but their strings are shared with theOther, so a stored string must not be
// modified in place.
void Interface_Check::GetMessages(const Handle(Interface_Check)& theOther)
{
  if (theOther.IsNull())
    return;
  // Copies first, so that a check given itself doubles its messages.
  const std::vector<Entry> aFails    = theOther->myFails;
  const std::vector<Entry> aWarnings = theOther->myWarnings;
  const std::vector<Entry> anInfos   = theOther->myInfos;
  myFails.insert(myFails.end(), aFails.begin(), aFails.end());
  myWarnings.insert(myWarnings.end(), aWarnings.begin(), aWarnings.end());
  myInfos.insert(myInfos.end(), anInfos.begin(), anInfos.end());
}

// Works in two steps: the chosen fails are appended to the warnings, then removed together from
// the fails.
Standard_Boolean Interface_Check::Mend(const Standard_CString thePrefix, const Standard_Integer theNum)
{
  // The test for an empty list is needed for number 0, which passes both range tests even when
  // there is nothing to mend.
  if (theNum < 0 || theNum > NbFails() || myFails.empty())
    return Standard_False;
  // The range is half-open and counted from 0. With three fails, number 2 gives 1 to 2, one entry,
  // and number 0 gives 0 to 3, all of them.
  const std::size_t aFirst = theNum == 0 ? 0 : static_cast<std::size_t>(theNum - 1);
  const std::size_t aLast  = theNum == 0 ? myFails.size() : aFirst + 1;
  for (std::size_t i = aFirst; i < aLast; ++i)
  {
    Entry anEntry = myFails[i];
    if (thePrefix != nullptr && thePrefix[0] != '\0')
    {
      // Compares handles, not characters: true when the entry was stored without an original of
      // its own. It must be read before myText is replaced below.
      const Standard_Boolean aSame = anEntry.myOriginal == anEntry.myText;
      TCollection_AsciiString aText(thePrefix);
      aText.AssignCat(": ");
      aText.AssignCat(anEntry.myText->String());
      // A new string is made because the old one may be shared with another check. With prefix
      // "Fixed", the text "Bad radius" becomes "Fixed: Bad radius".
      anEntry.myText = new TCollection_HAsciiString(aText);
      // Keeps the two handles identical, so an entry without a separate original shows the
      // prefixed text both ways, and a separate original is left alone.
      if (aSame)
        anEntry.myOriginal = anEntry.myText;
    }
    myWarnings.push_back(anEntry);
  }
  // Erased only after the loop, since removing entries during it would shift the indices still to
  // be visited.
  myFails.erase(myFails.begin() + static_cast<std::ptrdiff_t>(aFirst),
                myFails.begin() + static_cast<std::ptrdiff_t>(aLast));
  return Standard_True;
}

void Interface_Check::GetEntity(const Handle(Standard_Transient)& theEntity)
{
  if (myEntity.IsNull())
    myEntity = theEntity;
}

// The levels are not a simple scale: 1 prints less than 0. Level 0 passes the test for 1 and stops
// before the information messages, while 2 goes through to the end.
void Interface_Check::Print(const Handle(Message_Messenger)& theMessenger,
                            const Standard_Integer           theLevel,
                            const Standard_Integer           theFinal) const
{
  if (theMessenger.IsNull() || theLevel < 0)
    return;
  const Standard_Boolean aFinal = theFinal >= 0;
  for (const Entry& anEntry : myFails)
    theMessenger << "  Fail    : " << (aFinal ? anEntry.myText : anEntry.myOriginal) << Message_EndLine;
  if (theLevel == 1)
    return;
  for (const Entry& anEntry : myWarnings)
    theMessenger << "  Warning : " << (aFinal ? anEntry.myText : anEntry.myOriginal) << Message_EndLine;
  if (theLevel < 2)
    return;
  for (const Entry& anEntry : myInfos)
    theMessenger << "  Info    : " << (aFinal ? anEntry.myText : anEntry.myOriginal) << Message_EndLine;
}

void Interface_Check::Trace(const Standard_Integer theLevel, const Standard_Integer theFinal) const
{
  Print(Message::DefaultMessenger(), theLevel, theFinal);
}
