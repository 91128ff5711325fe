/*
 * Holds the parameters of an entity in one block: fixed-size records first, up to the parameter
 * capacity, then the zero-ended literal texts. A record has a type, a kind and an index, which is
 * an offset into the texts for Kind_Text and a slot of the myObjects vector for strings and
 * entities. Records take 3 bytes until an index or type outgrows them, then relayout rewrites the
 * block with 8-byte ones. Appending first makes room, then writes the record, then raises the
 * count. The block is either allocated apart or lies behind the object itself (NewWithRoom), and
 * myIsInline tells which.
 */
#include <Interface_UndefinedContent.hxx>

#include <Interface_CopyTool.hxx>
#include <Interface_ParamList.hxx>
#include <Standard_OutOfRange.hxx>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <new>
#include <string>

IMPLEMENT_STANDARD_RTTI(Interface_UndefinedContent, MMgt_TShared)

namespace
{
// The two forms of a stored parameter.  The narrow one takes 3 bytes: the
// index, then the kind (2 bits) above the type (6 bits).
struct NarrowParam
{
  unsigned char myBytes[3];
};

struct WideParam
{
  // The fields take 6 bytes and the alignment of the index pads the record to 8, which the
  // assertion below checks.
  std::int32_t  myIndex;
  unsigned char myType;
  unsigned char myKind;
};

// The largest index of the narrow form, and its largest type.
const std::size_t   THE_NARROW_LIMIT = 0xFFFF;
// Six bits, so types 0 to 63 fit beside the kind; a larger type forces the wide form.
const unsigned char THE_NARROW_TYPES = 0x3F;

static_assert(sizeof(NarrowParam) == 3 && sizeof(WideParam) == 8, "the forms that textOffset assumes");

std::size_t paramSize(const bool theWide) noexcept
{
  return theWide ? sizeof(WideParam) : sizeof(NarrowParam);
}

// Room asked for a store that grows by appending: at least twice the former.
std::size_t grown(const std::size_t theNeeded, const std::size_t theCapacity, const std::size_t theMinimum)
{
  // Room that suffices is left as it is, so when one half of the block grows the other keeps its
  // capacity.
  if (theNeeded <= theCapacity)
    return theCapacity;
  // Doubling keeps the number of moves low during a long series of appends: with capacity 4 and 5
  // needed the result is 8. The cap at INT_MAX is there because capacities are stored as
  // Standard_Integer.
  const std::size_t aDouble = std::min<std::size_t>(2 * theCapacity, INT_MAX);
  return std::max(theNeeded, std::max(aDouble, theMinimum));
}
} // namespace

Interface_UndefinedContent::Interface_UndefinedContent() {}

Interface_UndefinedContent::Interface_UndefinedContent(const Interface_UndefinedContent& theOther)
    : MMgt_TShared(theOther)
{
  *this = theOther;
}

// Builds the copy apart and swaps it in at the end, so a failed allocation leaves this content as
// it was. Strings and entities are shared through their handles, while records and texts are
// duplicated at their exact size, without spare room.
Interface_UndefinedContent& Interface_UndefinedContent::operator=(const Interface_UndefinedContent& theOther)
{
  if (this == &theOther)
    return *this;
  Interface_UndefinedContent aCopy;
  // The objects come before relayout, which looks at their number when it chooses the record form.
  if (theOther.myObjects)
    aCopy.myObjects.reset(new std::vector<Handle(Standard_Transient)>(*theOther.myObjects));
  if (theOther.myNbParams > 0 || theOther.myTextLength > 0)
  {
    aCopy.relayout(static_cast<std::size_t>(theOther.myNbParams),
                   static_cast<std::size_t>(theOther.myTextLength),
                   theOther.myIsWide);
    // The new form is at least as wide as the source's, so no record written here sets off another
    // relayout. That matters because the count is still 0 and a relayout would drop the records
    // already copied.
    for (std::size_t i = 0; i < static_cast<std::size_t>(theOther.myNbParams); ++i)
      aCopy.setParamAt(i, theOther.paramAt(i));
    aCopy.myNbParams = theOther.myNbParams;
    // Offsets count from the start of the texts, so they stay valid although that start may differ
    // between the two blocks.
    std::memcpy(aCopy.myStore + aCopy.textOffset(),
                theOther.myStore + theOther.textOffset(),
                static_cast<std::size_t>(theOther.myTextLength));
    aCopy.myTextLength = theOther.myTextLength;
  }
  swap(aCopy);
  return *this;
}

Interface_UndefinedContent::~Interface_UndefinedContent()
{
  freeStore();
}

// Allocates the object and its store in one block. Negative counts ask for no room. The room is a
// first guess, not a limit: a content that outgrows it moves to a separate block through relayout.
Handle(Interface_UndefinedContent) Interface_UndefinedContent::NewWithRoom(const Standard_Integer theNbParams,
                                                                           const Standard_Integer theNbChars)
{
  const std::size_t aNbParams = theNbParams > 0 ? static_cast<std::size_t>(theNbParams) : 0;
  const std::size_t aNbChars  = theNbChars > 0 ? static_cast<std::size_t>(theNbChars) : 0;
  // With 65536 characters the highest offset is 65535, which still fits two bytes; one character
  // more needs the wide form.
  const bool        isWide    = aNbChars > THE_NARROW_LIMIT + 1;
  // Rounds the object's size up to a multiple of 8, as 70 would become 72, and the store begins
  // there.
  const std::size_t aHead     = (sizeof(Interface_UndefinedContent) + 7) / 8 * 8;
  void* aPlace = Standard::Allocate(aHead + aNbParams * paramSize(isWide) + aNbChars);
  if (aPlace == nullptr)
    throw std::bad_alloc();
  Interface_UndefinedContent* aContent = new (aPlace) Interface_UndefinedContent();
  aContent->myStore                    = static_cast<char*>(aPlace) + aHead;
  aContent->myParamCapacity            = static_cast<Standard_Integer>(aNbParams);
  aContent->myTextCapacity             = static_cast<Standard_Integer>(aNbChars);
  aContent->myIsWide                   = isWide;
  // Keeps freeStore from releasing an address that lies inside the object's own allocation.
  aContent->myIsInline                 = true;
  return aContent;
}

// An inline store is just forgotten, since its memory belongs to the allocation of the object.
// Capacities, counts and form are left alone, so a caller that goes on using the content must
// reset them, as Clear does.
void Interface_UndefinedContent::freeStore() noexcept
{
  if (!myIsInline)
    Standard::Free(myStore);
  myStore    = nullptr;
  myIsInline = false;
}

// Exchanges pointers and flags without copying, so it cannot fail. If this store is inline,
// theOther then points into this object's memory and must not outlive it; the callers pass a local
// content that is destroyed right after.
void Interface_UndefinedContent::swap(Interface_UndefinedContent& theOther) noexcept
{
  std::swap(myStore, theOther.myStore);
  std::swap(myNbParams, theOther.myNbParams);
  std::swap(myParamCapacity, theOther.myParamCapacity);
  std::swap(myTextLength, theOther.myTextLength);
  std::swap(myTextCapacity, theOther.myTextCapacity);
  std::swap(myIsWide, theOther.myIsWide);
  std::swap(myIsInline, theOther.myIsInline);
  myObjects.swap(theOther.myObjects);
}

// Unpacks a record of either form into a Param. The rank counts from 0 and is not checked: public
// methods get it from rankOf, and loops stay below myNbParams.
inline Interface_UndefinedContent::Param Interface_UndefinedContent::paramAt(const std::size_t theRank) const noexcept
{
  Param aParam;
  if (myIsWide)
  {
    WideParam aStored;
    // Copying the bytes avoids reading a WideParam directly from a character store, whatever the
    // alignment of the address.
    std::memcpy(&aStored, myStore + theRank * sizeof(WideParam), sizeof(WideParam));
    aParam.myIndex = aStored.myIndex;
    aParam.myType  = aStored.myType;
    aParam.myKind  = static_cast<Kind>(aStored.myKind);
  }
  else
  {
    const unsigned char* aStored = reinterpret_cast<const unsigned char*>(myStore) + theRank * sizeof(NarrowParam);
    // The low byte comes first: 0x34 then 0x12 gives 0x1234, that is 4660.
    aParam.myIndex               = aStored[0] | (aStored[1] << 8);
    aParam.myType                = static_cast<unsigned char>(aStored[2] & THE_NARROW_TYPES);
    // The top two bits are the kind: a third byte of 0x45 holds kind 1 and type 5.
    aParam.myKind                = static_cast<Kind>(aStored[2] >> 6);
  }
  return aParam;
}

// Writes a record at a rank for which room must exist already. It may move the whole store, so
// pointers into it have to be taken again afterwards.
inline void Interface_UndefinedContent::setParamAt(const std::size_t theRank, const Param& theParam)
{
  // The capacities stay the same and the records get wider. relayout carries over just the records
  // and characters counted at this moment, which is why callers must have counted a new text
  // before they store its record.
  if (!myIsWide && (static_cast<std::size_t>(theParam.myIndex) > THE_NARROW_LIMIT || theParam.myType > THE_NARROW_TYPES))
    relayout(static_cast<std::size_t>(myParamCapacity), static_cast<std::size_t>(myTextCapacity), true);
  if (myIsWide)
  {
    WideParam aStored = {};
    aStored.myIndex   = theParam.myIndex;
    aStored.myType    = theParam.myType;
    aStored.myKind    = static_cast<unsigned char>(theParam.myKind);
    std::memcpy(myStore + theRank * sizeof(WideParam), &aStored, sizeof(WideParam));
  }
  else
  {
    unsigned char* aStored = reinterpret_cast<unsigned char*>(myStore) + theRank * sizeof(NarrowParam);
    aStored[0]             = static_cast<unsigned char>(theParam.myIndex & 0xFF);
    aStored[1]             = static_cast<unsigned char>((theParam.myIndex >> 8) & 0xFF);
    // The type fits six bits because of the test at the top; the kind has to stay below 4.
    aStored[2]             = static_cast<unsigned char>(theParam.myType | (theParam.myKind << 6));
  }
}

// Moves records and texts to a new separate block with the given capacities, which must not be
// below the present counts. Callers pass myIsWide or true for the form, so a content does not go
// back to narrow records here. Nothing in this content changes until the new block is complete.
void Interface_UndefinedContent::relayout(const std::size_t theParamCapacity,
                                          const std::size_t theTextCapacity,
                                          const bool        theWide)
{
  const std::size_t aNbObjects = myObjects ? myObjects->size() : 0;
  // Besides the caller's wish, text room or object slots beyond 65536 force the wide form, since
  // their last index would exceed 65535.
  const bool        isWide     = theWide || theTextCapacity > THE_NARROW_LIMIT + 1 || aNbObjects > THE_NARROW_LIMIT + 1;
  const std::size_t aParamRoom = theParamCapacity * paramSize(isWide);
  char* aStore = static_cast<char*>(Standard::Allocate(aParamRoom + theTextCapacity));
  if (aStore == nullptr)
    throw std::bad_alloc();
  Interface_UndefinedContent aNew;
  aNew.myStore         = aStore;
  aNew.myParamCapacity = static_cast<Standard_Integer>(theParamCapacity);
  aNew.myTextCapacity  = static_cast<Standard_Integer>(theTextCapacity);
  aNew.myIsWide        = isWide;
  for (std::size_t i = 0; i < static_cast<std::size_t>(myNbParams); ++i)
    aNew.setParamAt(i, paramAt(i));
  // The texts move in one piece and keep their offsets. Characters of removed or replaced literals
  // go along.
  if (myTextLength > 0)
    std::memcpy(aStore + aParamRoom, myStore + textOffset(), static_cast<std::size_t>(myTextLength));
  // The former block goes with aNew (freed unless it is part of this content).
  std::swap(myStore, aNew.myStore);
  std::swap(myIsInline, aNew.myIsInline);
  // These fields change last, because paramAt and textOffset used them above to find the data in
  // the former block.
  myParamCapacity = aNew.myParamCapacity;
  myTextCapacity  = aNew.myTextCapacity;
  myIsWide        = isWide;
}

// Makes sure the store can hold the given totals, which include what is already there; they are
// not increments.
void Interface_UndefinedContent::reserveStore(const std::size_t theNbParams, const std::size_t theNbChars)
{
  if (theNbParams > static_cast<std::size_t>(INT_MAX) || theNbChars > static_cast<std::size_t>(INT_MAX))
    throw std::bad_alloc();
  const std::size_t aParamCapacity = static_cast<std::size_t>(myParamCapacity);
  const std::size_t aTextCapacity  = static_cast<std::size_t>(myTextCapacity);
  // Before the first block exists, the capacities are wishes recorded by reserveRoom. They are
  // honoured as given, without doubling.
  if (myStore == nullptr)
  {
    // The first block: what was asked for, and at least what is needed.
    relayout(std::max(aParamCapacity, theNbParams), std::max(aTextCapacity, theNbChars), myIsWide);
    return;
  }
  if (theNbParams <= aParamCapacity && theNbChars <= aTextCapacity)
    return;
  // With capacities of 4 records and 32 characters, a need of 5 and 20 leads to a block for 8 and
  // 32.
  relayout(grown(theNbParams, aParamCapacity, 4), grown(theNbChars, aTextCapacity, 16), myIsWide);
}

// Turns a parameter number counted from 1 into a rank counted from 0. Number 0, negative numbers
// and those above the count raise, so an empty content refuses each number.
inline std::size_t Interface_UndefinedContent::rankOf(const Standard_Integer theNum) const
{
  if (theNum < 1 || theNum > myNbParams)
    Standard_OutOfRange::Raise("Interface_UndefinedContent : parameter number out of range");
  return static_cast<std::size_t>(theNum - 1);
}

inline const Handle(Standard_Transient)& Interface_UndefinedContent::object(const Param& theParam) const
{
  static const Handle(Standard_Transient) THE_NONE;
  // The index of a text is an offset, not a slot, so it must not reach the vector. The static null
  // handle gives the returned reference something lasting to refer to.
  return theParam.myKind != Kind_Text ? (*myObjects)[static_cast<std::size_t>(theParam.myIndex)] : THE_NONE;
}

// Appends a slot and returns its index. Existing slots do not move to other indexes, so records
// stay valid. The vector is made at the first object, and a content with just texts does without
// it.
Standard_Integer Interface_UndefinedContent::newObject(const Handle(Standard_Transient)& theObject)
{
  if (!myObjects)
    myObjects.reset(new std::vector<Handle(Standard_Transient)>());
  if (myObjects->size() >= static_cast<std::size_t>(INT_MAX))
    throw std::bad_alloc();
  myObjects->push_back(theObject);
  return static_cast<Standard_Integer>(myObjects->size() - 1);
}

void Interface_UndefinedContent::appendParam(const Param& theParam)
{
  reserveStore(static_cast<std::size_t>(myNbParams) + 1, static_cast<std::size_t>(myTextLength));
  setParamAt(static_cast<std::size_t>(myNbParams), theParam);
  // The count rises last: if setParamAt has to widen the store, the new record, not yet written,
  // is not copied as if it were valid.
  ++myNbParams;
}

void Interface_UndefinedContent::appendObject(const Interface_ParamType         theType,
                                              const Handle(Standard_Transient)& theObject,
                                              const Kind                        theKind)
{
  Param aParam;
  aParam.myIndex = newObject(theObject);
  aParam.myType  = static_cast<unsigned char>(theType);
  aParam.myKind  = theKind;
  appendParam(aParam);
}

void Interface_UndefinedContent::appendText(const Interface_ParamType theType,
                                            const char*               theText,
                                            const Standard_Integer    theLength)
{
  // A negative length counts as an empty text, which still takes one character for its ending
  // zero.
  const std::size_t aLength = theLength > 0 ? static_cast<std::size_t>(theLength) : 0;
  const std::size_t anEnd   = static_cast<std::size_t>(myTextLength) + aLength + 1;
  if (anEnd > static_cast<std::size_t>(INT_MAX))
  {
    // Beyond what offsets can hold: the text gets a string of its own.
    appendObject(theType, new TCollection_HAsciiString(std::string(theText, aLength).c_str()), Kind_String);
    return;
  }
  reserveStore(static_cast<std::size_t>(myNbParams) + 1, anEnd);
  Param aParam;
  // The text starts where the former ones end. With myTextLength 10 and the text "abc", the offset
  // is 10, the zero goes to 13 and the new length is 14.
  aParam.myIndex = myTextLength;
  aParam.myType  = static_cast<unsigned char>(theType);
  aParam.myKind  = Kind_Text;
  // Taken after reserveStore, which may have moved the block.
  char* aText    = myStore + textOffset() + myTextLength;
  if (aLength > 0)
    std::memcpy(aText, theText, aLength);
  aText[aLength] = '\0';
  // The text counts before the parameter is stored: a store that moves to
  // the wide form then takes it along.
  myTextLength = static_cast<Standard_Integer>(anEnd);
  setParamAt(static_cast<std::size_t>(myNbParams), aParam);
  ++myNbParams;
}

// Replaces a parameter by a string or entity at the same rank. One that already had an object
// reuses its slot. A former text gets a new slot, and its characters stay behind in the store
// without a record.
void Interface_UndefinedContent::setObject(const std::size_t                 theRank,
                                           const Interface_ParamType         theType,
                                           const Handle(Standard_Transient)& theObject,
                                           const Kind                        theKind)
{
  Param aParam = paramAt(theRank);
  if (aParam.myKind == Kind_Text)
    aParam.myIndex = newObject(theObject);
  else
    (*myObjects)[static_cast<std::size_t>(aParam.myIndex)] = theObject;
  aParam.myType = static_cast<unsigned char>(theType);
  aParam.myKind = theKind;
  setParamAt(theRank, aParam);
}

// Gives null for an entity. A text yields a new string at each call, so changing the result does
// not alter the content; a literal given as a handle yields that same string, shared with the
// caller.
Handle(TCollection_HAsciiString) Interface_UndefinedContent::value(const Param& theParam) const
{
  if (theParam.myKind == Kind_Entity)
    return Handle(TCollection_HAsciiString)();
  if (theParam.myKind == Kind_Text)
    return new TCollection_HAsciiString(myStore + textOffset() + theParam.myIndex);
  return Handle(TCollection_HAsciiString)::DownCast(object(theParam));
}

// Kinds are not counted as parameters are added, so this walks through the records.
Standard_Integer Interface_UndefinedContent::NbLiterals() const
{
  Standard_Integer aCount = 0;
  for (std::size_t i = 0; i < static_cast<std::size_t>(myNbParams); ++i)
    if (paramAt(i).myKind != Kind_Entity)
      ++aCount;
  return aCount;
}

// Sets the three results in each case: the handle that does not apply is null, so a value left
// from an earlier call does not survive. The answer tells an entity from a literal, even when the
// entity is null.
Standard_Boolean Interface_UndefinedContent::ParamData(const Standard_Integer            theNum,
                                                       Interface_ParamType&              theType,
                                                       Handle(Standard_Transient)&       theEnt,
                                                       Handle(TCollection_HAsciiString)& theValue) const
{
  const Param aParam = paramAt(rankOf(theNum));
  theType            = static_cast<Interface_ParamType>(aParam.myType);
  theEnt             = aParam.myKind == Kind_Entity ? object(aParam) : Handle(Standard_Transient)();
  theValue           = value(aParam);
  return aParam.myKind == Kind_Entity;
}

Interface_ParamType Interface_UndefinedContent::ParamType(const Standard_Integer theNum) const
{
  return static_cast<Interface_ParamType>(paramAt(rankOf(theNum)).myType);
}

Standard_Boolean Interface_UndefinedContent::IsParamEntity(const Standard_Integer theNum) const
{
  return paramAt(rankOf(theNum)).myKind == Kind_Entity;
}

// A literal gives a null handle, without an exception; a number out of range raises in rankOf.
Handle(Standard_Transient) Interface_UndefinedContent::ParamEntity(const Standard_Integer theNum) const
{
  const Param aParam = paramAt(rankOf(theNum));
  return aParam.myKind == Kind_Entity ? object(aParam) : Handle(Standard_Transient)();
}

Handle(TCollection_HAsciiString) Interface_UndefinedContent::ParamValue(const Standard_Integer theNum) const
{
  return value(paramAt(rankOf(theNum)));
}

void Interface_UndefinedContent::Reservate(const Standard_Integer theNb, const Standard_Integer theNbLiterals)
{
  // Room for literals of a few characters each; longer ones grow the store.
  const std::size_t aNbParams = theNb > 0 ? static_cast<std::size_t>(theNb) : 0;
  // theNb is a total, but the literals are counted on top of the present texts: with 20 characters
  // stored and 5 literals announced, room for 60 is asked.
  const std::size_t aNbChars  = static_cast<std::size_t>(myTextLength)
                               + (theNbLiterals > 0 ? 8 * static_cast<std::size_t>(theNbLiterals) : 0);
  reserveRoom(aNbParams, std::min<std::size_t>(aNbChars, INT_MAX));
}

// Asks for characters beyond those present. The 0 for the parameters leaves their capacity
// unchanged.
void Interface_UndefinedContent::ReservateTexts(const Standard_Integer theNbChars)
{
  if (theNbChars > 0)
    reserveRoom(0,
                std::min<std::size_t>(static_cast<std::size_t>(myTextLength) + static_cast<std::size_t>(theNbChars),
                                      INT_MAX));
}

void Interface_UndefinedContent::reserveRoom(const std::size_t theNbParams, const std::size_t theNbChars)
{
  // Nothing is allocated here, so several reservations made before the first parameter end up in a
  // single block.
  if (myStore == nullptr)
  {
    // No block yet: the first one is made with this room.
    myParamCapacity = std::max(myParamCapacity, static_cast<Standard_Integer>(theNbParams));
    myTextCapacity  = std::max(myTextCapacity, static_cast<Standard_Integer>(theNbChars));
    return;
  }
  // Grows to the size asked for, without the doubling of reserveStore, and does not shrink: the
  // larger of wish and present capacity is kept for both halves.
  if (theNbParams > static_cast<std::size_t>(myParamCapacity) || theNbChars > static_cast<std::size_t>(myTextCapacity))
    relayout(std::max(theNbParams, static_cast<std::size_t>(myParamCapacity)),
             std::max(theNbChars, static_cast<std::size_t>(myTextCapacity)),
             myIsWide);
}

// Closes the gap in the records, so the parameters that follow move down by one number. The
// characters of a removed text remain in the store.
void Interface_UndefinedContent::RemoveParam(const Standard_Integer theNum)
{
  const std::size_t aRank  = rankOf(theNum);
  const Param       aParam = paramAt(aRank);
  // Emptying the slot releases the object now; erasing it would shift the slots that other records
  // point to.
  if (aParam.myKind != Kind_Text)
    (*myObjects)[static_cast<std::size_t>(aParam.myIndex)].Nullify(); // its slot is not used again
  const std::size_t aSize = paramSize(myIsWide);
  // The ranges overlap, hence memmove. Removing number 2 of 5 gives rank 1 and moves 5 - 1 - 1 = 3
  // records.
  std::memmove(myStore + aRank * aSize,
               myStore + (aRank + 1) * aSize,
               (static_cast<std::size_t>(myNbParams) - aRank - 1) * aSize);
  --myNbParams;
}

// Keeps the handle itself, so a later change to the string shows in the parameter, unlike the form
// with characters, which copies them.
void Interface_UndefinedContent::AddLiteral(const Interface_ParamType               theType,
                                            const Handle(TCollection_HAsciiString)& theValue)
{
  appendObject(theType, theValue, Kind_String);
}

void Interface_UndefinedContent::AddLiteral(const Interface_ParamType theType,
                                            const char*               theText,
                                            const Standard_Integer    theLength)
{
  appendText(theType, theText, theLength);
}

// Adds a series of texts with one reservation, and writes the records directly when the narrow
// form is sure to hold them. Otherwise appendText handles them one by one, with the same result
// for the reader.
void Interface_UndefinedContent::AddLiterals(const Literal* theLiterals, const Standard_Integer theNb)
{
  if (theNb <= 0)
    return;
  std::size_t aNbChars = 0;
  // The one added for each literal is its ending zero; a negative length counts as 0, as in
  // appendText.
  for (Standard_Integer i = 0; i < theNb; ++i)
    aNbChars += static_cast<std::size_t>(std::max(theLiterals[i].myLength, 0)) + 1;
  const std::size_t anEnd = static_cast<std::size_t>(myTextLength) + aNbChars;
  if (anEnd <= static_cast<std::size_t>(INT_MAX) && static_cast<std::size_t>(myNbParams) + theNb <= static_cast<std::size_t>(INT_MAX))
  {
    // The room of them all at once; when every index and type fits the
    // narrow form, each text and parameter goes in place (nothing moves).
    reserveStore(static_cast<std::size_t>(myNbParams) + static_cast<std::size_t>(theNb), anEnd);
    // Tested after reserveStore, because making the room may itself have changed the store to the
    // wide form.
    bool isNarrow = !myIsWide && anEnd <= THE_NARROW_LIMIT + 1;
    for (Standard_Integer i = 0; i < theNb && isNarrow; ++i)
      isNarrow = static_cast<unsigned char>(theLiterals[i].myType) <= THE_NARROW_TYPES;
    if (isNarrow)
    {
      // These two pointers stay valid through the loop, since the room is there and setParamAt,
      // which could move the store, is not called.
      unsigned char* aParams = reinterpret_cast<unsigned char*>(myStore) + static_cast<std::size_t>(myNbParams) * sizeof(NarrowParam);
      char* const    aTexts  = myStore + textOffset();
      std::size_t    anAt    = static_cast<std::size_t>(myTextLength);
      for (Standard_Integer i = 0; i < theNb; ++i, aParams += sizeof(NarrowParam))
      {
        const Literal&    aLiteral = theLiterals[i];
        const std::size_t aLength  = aLiteral.myLength > 0 ? static_cast<std::size_t>(aLiteral.myLength) : 0;
        Interface_ParamList::CopyShort(aTexts + anAt, aLiteral.myText, aLength);
        aTexts[anAt + aLength] = '\0';
        // For the texts "ab" and "c" in an empty content, the offsets stored are 0 and 3, and anAt
        // ends at 5.
        aParams[0]             = static_cast<unsigned char>(anAt & 0xFF);
        aParams[1]             = static_cast<unsigned char>((anAt >> 8) & 0xFF);
        aParams[2]             = static_cast<unsigned char>(static_cast<unsigned char>(aLiteral.myType) | (Kind_Text << 6));
        anAt += aLength + 1;
      }
      myTextLength = static_cast<Standard_Integer>(anAt);
      myNbParams += theNb;
      return;
    }
  }
  // Else one at a time (in the room made, the store may take the wide form;
  // beyond what offsets hold, a text gets a string of its own).
  for (Standard_Integer i = 0; i < theNb; ++i)
    appendText(theLiterals[i].myType, theLiterals[i].myText, theLiterals[i].myLength);
}

void Interface_UndefinedContent::AddEntity(const Interface_ParamType theType, const Handle(Standard_Transient)& theEnt)
{
  appendObject(theType, theEnt, Kind_Entity);
}

void Interface_UndefinedContent::SetLiteral(const Standard_Integer                  theNum,
                                            const Interface_ParamType               theType,
                                            const Handle(TCollection_HAsciiString)& theValue)
{
  setObject(rankOf(theNum), theType, theValue, Kind_String);
}

void Interface_UndefinedContent::SetEntity(const Standard_Integer            theNum,
                                           const Interface_ParamType         theType,
                                           const Handle(Standard_Transient)& theEnt)
{
  setObject(rankOf(theNum), theType, theEnt, Kind_Entity);
}

// Changes the entity and keeps the type already recorded, which is read before the record is
// rewritten.
void Interface_UndefinedContent::SetEntity(const Standard_Integer theNum, const Handle(Standard_Transient)& theEnt)
{
  const std::size_t aRank = rankOf(theNum);
  setObject(aRank, static_cast<Interface_ParamType>(paramAt(aRank).myType), theEnt, Kind_Entity);
}

// Collects the entities in parameter order. One held by several parameters is passed to the list
// once for each.
Interface_EntityList Interface_UndefinedContent::EntityList() const
{
  Interface_EntityList aList;
  if (!myObjects)
    return aList;
  for (std::size_t i = 0; i < static_cast<std::size_t>(myNbParams); ++i)
  {
    const Param aParam = paramAt(i);
    if (aParam.myKind == Kind_Entity)
      aList.Append(object(aParam));
  }
  return aList;
}

// Adds to what the iterator already holds, without clearing it first.
void Interface_UndefinedContent::FillEntities(Interface_EntityIterator& theIter) const
{
  // Only parameters given as objects may be entities.
  if (!myObjects)
    return;
  for (std::size_t i = 0; i < static_cast<std::size_t>(myNbParams); ++i)
  {
    const Param aParam = paramAt(i);
    if (aParam.myKind == Kind_Entity)
      theIter.AddItem(object(aParam));
  }
}

void Interface_UndefinedContent::Clear() noexcept
{
  myNbParams   = 0;
  myTextLength = 0;
  // Drops the references to strings and entities, including slots left unused by earlier changes.
  myObjects.reset();
  // Capacities and record form are kept with the inline room, so the content can be filled again
  // without an allocation as long as it fits.
  if (myIsInline)
    return; // the room made with the content stays, empty
  freeStore();
  // With the block gone, old capacities would act as a reservation for the next one; zero makes
  // the content start small and narrow again.
  myParamCapacity = 0;
  myTextCapacity  = 0;
  myIsWide        = false;
}

// Replaces this content by a copy of theOther in which entities go through the copy tool. It
// measures the texts in a first pass and fills a local content in a second, so this one stays
// unchanged if a step throws. A null theOther leaves it as it is.
void Interface_UndefinedContent::GetFromAnother(const Handle(Interface_UndefinedContent)& theOther,
                                                Interface_CopyTool&                       theTC)
{
  if (theOther.IsNull())
    return;
  // Literal texts are copied into this content's own store, which is made
  // at their exact size; entities are replaced by their copies.
  const Interface_UndefinedContent& anOther = *theOther;
  std::size_t                       aNbChars = 0;
  for (std::size_t i = 0; i < static_cast<std::size_t>(anOther.myNbParams); ++i)
  {
    const Param aParam = anOther.paramAt(i);
    // Texts are measured through the records, so characters that no longer belong to a parameter
    // are not carried into the copy.
    if (aParam.myKind == Kind_Text)
      aNbChars += std::strlen(anOther.myStore + anOther.textOffset() + aParam.myIndex) + 1;
    else if (aParam.myKind == Kind_String)
    {
      const Handle(TCollection_HAsciiString) aValue = Handle(TCollection_HAsciiString)::DownCast(anOther.object(aParam));
      if (!aValue.IsNull())
        aNbChars += static_cast<std::size_t>(aValue->Length()) + 1;
    }
  }
  Interface_UndefinedContent aCopy;
  // The local content has no block yet, so this records the sizes, and the first append allocates
  // once for both halves.
  aCopy.reserveRoom(static_cast<std::size_t>(anOther.myNbParams), std::min<std::size_t>(aNbChars, INT_MAX));
  for (std::size_t i = 0; i < static_cast<std::size_t>(anOther.myNbParams); ++i)
  {
    const Param               aParam = anOther.paramAt(i);
    const Interface_ParamType aType  = static_cast<Interface_ParamType>(aParam.myType);
    if (aParam.myKind == Kind_Entity)
      aCopy.appendObject(aType, theTC.Transferred(anOther.object(aParam)), Kind_Entity);
    else if (aParam.myKind == Kind_Text)
    {
      const char* aText = anOther.myStore + anOther.textOffset() + aParam.myIndex;
      aCopy.appendText(aType, aText, static_cast<Standard_Integer>(std::strlen(aText)));
    }
    else
    {
      const Handle(TCollection_HAsciiString) aValue = Handle(TCollection_HAsciiString)::DownCast(anOther.object(aParam));
      // A null string keeps its kind, so ParamValue still answers null for it; as a text it would
      // turn into an empty string. Other strings become texts of the store and are no longer
      // shared with theOther.
      if (aValue.IsNull())
        aCopy.appendObject(aType, aValue, Kind_String);
      else
        aCopy.appendText(aType, aValue->ToCString(), aValue->Length());
    }
  }
  // The former data leaves with aCopy, which releases it at the end of the method.
  swap(aCopy);
}
