#include <IGESFile_Read.hxx>

#include <IGESData_IGESReaderData.hxx>
#include <IGESData_IGESReaderTool.hxx>
#include <Interface_Check.hxx>
#include <Interface_ParamType.hxx>
#include <Interface_ReportEntity.hxx>
#include <Message_Msg.hxx>
#include <OSD_OpenFile.hxx>
#include <Standard_AllocationFailure.hxx>
#include <Standard_BlockDeleter.hxx>
#include <Standard_OutOfMemory.hxx>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

// The lexer: plain functions over state that lives in this file only.  Each
// reading sets the state up (lexerInit) and releases it (lexerFree) whatever
// its outcome; nothing of one reading is seen by the next one.

namespace
{

// ---------------------------------------------------------------------------
// Messages
// ---------------------------------------------------------------------------

enum Gravity
{
  Gravity_Fail    = 0,
  Gravity_Warning = 1,
  Gravity_Info    = 2
};

// An argument of a keyed message, kept as text for the case where no
// message file gives the key a text.
struct MsgArg
{
  MsgArg(const Standard_Integer theValue) : myIsInt(true), myInt(theValue) {}
  MsgArg(const char* theText) : myIsInt(false), myInt(0), myText(theText != nullptr ? theText : "") {}
  bool             myIsInt;
  Standard_Integer myInt;
  std::string      myText;
};

// Sends a keyed message to theCheck.  When the key has no text (no message
// file loaded), the message is kept as a literal whose text is the key
// followed by its arguments and whose original is the key, so that neither
// the key nor the arguments are lost.
void sendKeyed(const Handle(Interface_Check)& theCheck,
               const Gravity                  theGravity,
               const char*                    theKey,
               const std::vector<MsgArg>&     theArgs = std::vector<MsgArg>())
{
  Message_Msg aMsg(theKey);
  if (aMsg.IsKnown())
  {
    for (const MsgArg& anArg : theArgs)
    {
      if (anArg.myIsInt)
        aMsg.Arg(anArg.myInt);
      else
        aMsg.Arg(anArg.myText.c_str());
    }
    if (theGravity == Gravity_Fail)
      theCheck->SendFail(aMsg);
    else if (theGravity == Gravity_Warning)
      theCheck->SendWarning(aMsg);
    else
      theCheck->SendMsg(aMsg);
    return;
  }
  std::string aText(theKey);
  for (std::size_t i = 0; i < theArgs.size(); ++i)
  {
    aText += (i == 0 ? " : " : ", ");
    aText += theArgs[i].myIsInt ? std::to_string(theArgs[i].myInt) : theArgs[i].myText;
  }
  if (theGravity == Gravity_Fail)
    theCheck->AddFail(aText.c_str(), theKey);
  else if (theGravity == Gravity_Warning)
    theCheck->AddWarning(aText.c_str(), theKey);
  else
    theCheck->AddInfo(aText.c_str(), theKey);
}

// A literal message about one directory entry, attached to its entity once
// the model is loaded.
struct EntityMessage
{
  Standard_Integer mySeq; // sequence number of the first directory record
  bool             myIsFail;
  std::string      myText;
  std::string      myOriginal;
};

// ---------------------------------------------------------------------------
// Numbers read from file text: never overflow, saturate instead
// ---------------------------------------------------------------------------

constexpr long long THE_SATURATION = 2000000000LL; // below INT_MAX

// Reads an integer like "%d" does: leading blanks skipped, an optional sign,
// then the digits.  False when there is no digit.
inline bool readInteger(const char* theText, const int theLength, Standard_Integer& theValue)
{
  int i = 0;
  while (i < theLength && (theText[i] == ' ' || theText[i] == '\t'))
    ++i;
  bool isNegative = false;
  if (i < theLength && (theText[i] == '+' || theText[i] == '-'))
  {
    isNegative = theText[i] == '-';
    ++i;
  }
  long long aValue   = 0;
  bool      hasDigit = false;
  while (i < theLength && theText[i] >= '0' && theText[i] <= '9')
  {
    hasDigit = true;
    if (aValue < THE_SATURATION)
      aValue = aValue * 10 + (theText[i] - '0');
    ++i;
  }
  if (!hasDigit)
    return false;
  if (aValue > THE_SATURATION)
    aValue = THE_SATURATION;
  theValue = static_cast<Standard_Integer>(isNegative ? -aValue : aValue);
  return true;
}

// The number of a field of seven columns (a sequence number, a directory
// pointer): blanks then digits to its end, as nearly every writer puts them,
// are read at once, anything else as readInteger reads it.
inline bool readSevenColumns(const char* theText, Standard_Integer& theValue)
{
  int i = 0;
  while (i < 7 && theText[i] == ' ')
    ++i;
  if (i == 7)
    return false;
  Standard_Integer aValue = 0;
  for (; i < 7; ++i)
  {
    const unsigned aDigit = static_cast<unsigned>(static_cast<unsigned char>(theText[i])) - '0';
    if (aDigit > 9)
      return readInteger(theText, 7, theValue);
    aValue = aValue * 10 + static_cast<Standard_Integer>(aDigit);
  }
  theValue = aValue;
  return true;
}

// ---------------------------------------------------------------------------
// Storage, by pages: no token or entry is allocated by itself
// ---------------------------------------------------------------------------

constexpr std::size_t THE_STRING_PAGE = 10000;
constexpr std::size_t THE_NODE_PAGE   = 20001;
constexpr std::size_t THE_ENTRY_PAGE  = 1000;
// The first pages of texts, nodes and entries, doubled up to the sizes above.
constexpr std::size_t THE_FIRST_STRING_PAGE = 512;
constexpr std::size_t THE_FIRST_NODE_PAGE   = 64;
constexpr std::size_t THE_FIRST_ENTRY_PAGE  = 16;

// The number of pages of theFirst, 2 theFirst, ... items below theFull.
constexpr std::size_t nbSmallPages(const std::size_t theFirst, const std::size_t theFull) noexcept
{
  return theFirst >= theFull ? 0 : 1 + nbSmallPages(2 * theFirst, theFull);
}

class StringPool
{
public:
  // Room for theSize characters, in the current page or a new one (a page
  // of its own for a large request); the first pages are small.
  char* Allocate(const std::size_t theSize)
  {
    if (myPages.empty() || myUsed + theSize > myPageSize)
    {
      const std::size_t aPage     = myPages.size();
      const std::size_t aPageSize = std::max(aPage < THE_NB_SMALL ? THE_FIRST_STRING_PAGE << aPage : THE_STRING_PAGE, theSize);
      myPages.push_back(Standard_BlockDeleter::Make<char>(aPageSize));
      myPageSize = aPageSize;
      myUsed     = 0;
    }
    char* aPlace = myPages.back().get() + myUsed;
    myUsed += theSize;
    return aPlace;
  }

  void Release()
  {
    myPages.clear();
    myPages.shrink_to_fit();
    myUsed     = 0;
    myPageSize = 0;
  }

private:
  static constexpr std::size_t THE_NB_SMALL = nbSmallPages(THE_FIRST_STRING_PAGE, THE_STRING_PAGE);

  std::vector<Standard_BlockDeleter::Block<char>> myPages;
  std::size_t                                     myUsed     = 0;
  std::size_t                                     myPageSize = 0;
};

// Pages are taken from the allocator untouched: an item is made when it is
// added.  The first pages of a reading are small and double up to PageSize
// (FirstPage, 2 FirstPage, ...), so that a small file takes small blocks: a
// block's cost can follow its size rather than its use (under an
// instrumented allocator, a large block is filled or mapped whole).
template <class T, std::size_t PageSize, std::size_t FirstPage>
class PagedStore
{
  static_assert(std::is_trivially_destructible<T>::value, "items are dropped with their pages");
  static_assert(FirstPage > 0 && FirstPage < PageSize, "growing pages");

  // The small pages: page k holds FirstPage << k items while that is below
  // PageSize; every later page holds PageSize, from item THE_FULL_START on.
  static constexpr std::size_t THE_NB_SMALL   = nbSmallPages(FirstPage, PageSize);
  static constexpr std::size_t THE_FULL_START = FirstPage * ((std::size_t(1) << THE_NB_SMALL) - 1);

public:
  T* Add()
  {
    if (myPages.empty() || myUsedInLast == myLastSize)
    {
      const std::size_t aPage = myPages.size();
      myLastSize              = aPage < THE_NB_SMALL ? FirstPage << aPage : PageSize;
      myPages.push_back(Standard_BlockDeleter::Make<T>(myLastSize));
      myUsedInLast = 0;
    }
    T* anItem = new (myPages.back().get() + myUsedInLast) T();
    ++myUsedInLast;
    ++myCount;
    return anItem;
  }

  std::size_t Count() const noexcept { return myCount; }

  // theIndex below Count().
  T& operator[](const std::size_t theIndex)
  {
    if (theIndex >= THE_FULL_START)
    {
      const std::size_t anOffset = theIndex - THE_FULL_START;
      return myPages[THE_NB_SMALL + anOffset / PageSize][anOffset % PageSize];
    }
    // Page k starts at FirstPage (2^k - 1): k is the rank of the highest bit
    // of theIndex / FirstPage + 1.
    const unsigned long long aRank = theIndex / FirstPage + 1;
    const std::size_t        aPage = static_cast<std::size_t>(63 - __builtin_clzll(aRank));
    return myPages[aPage][theIndex - FirstPage * ((std::size_t(1) << aPage) - 1)];
  }

  void Release()
  {
    myPages.clear();
    myPages.shrink_to_fit();
    myUsedInLast = 0;
    myLastSize   = 0;
    myCount      = 0;
  }

private:
  std::vector<Standard_BlockDeleter::Block<T>> myPages;
  std::size_t                                  myUsedInLast = 0;
  std::size_t                                  myLastSize   = 0;
  std::size_t                                  myCount      = 0;
};

struct ParamNode
{
  ParamNode* myNext     = nullptr;
  char*      myText     = nullptr; // terminated
  int        myLength   = 0;
  int        myCapacity = 0; // characters available at myText, terminator included
  int        myClass    = 0;
};

struct ParamListHead
{
  ParamNode* myFirst = nullptr;
  ParamNode* myLast  = nullptr;
  int        myCount = 0;
};

// The parameters of the entries go straight into one list in the order of
// the file; a run is a stretch of that list read for one entry.  An entry
// whose P records are all together has one run.
struct ParamRun
{
  Standard_Integer myFirst; // rank of its first parameter
  Standard_Integer myCount;
  Standard_Integer myNext; // the entry's next run, -1 none
};

struct DirEntry
{
  Standard_Integer myValues[17] = {};
  char             myTexts[4][9] = {};
  Standard_Integer myNbParams  = 0;
  Standard_Integer myFirstRun  = -1;
  Standard_Integer myLastRun   = -1;
  Standard_Integer mySeq       = 0;     // sequence number of its first D record
  bool             myHasSecond = false; // its second record was read
};

// What a character does to the class of the token it joins.
enum CharKind : unsigned char
{
  Kind_Other = 0,
  Kind_Digit,
  Kind_Sign,
  Kind_Point,
  Kind_Exponent, // E, e, D, d
  Kind_Holl,     // H
  Kind_Blank,
  Kind_Delim,    // the parameter delimiter of the file
  Kind_RecDelim  // its record delimiter
};

struct CharKinds
{
  unsigned char myKind[256];
  constexpr CharKinds() : myKind()
  {
    for (int c = '0'; c <= '9'; ++c)
      myKind[c] = Kind_Digit;
    myKind[static_cast<unsigned char>('+')] = Kind_Sign;
    myKind[static_cast<unsigned char>('-')] = Kind_Sign;
    myKind[static_cast<unsigned char>('.')] = Kind_Point;
    myKind[static_cast<unsigned char>('E')] = Kind_Exponent;
    myKind[static_cast<unsigned char>('e')] = Kind_Exponent;
    myKind[static_cast<unsigned char>('D')] = Kind_Exponent;
    myKind[static_cast<unsigned char>('d')] = Kind_Exponent;
    myKind[static_cast<unsigned char>('H')] = Kind_Holl;
    myKind[static_cast<unsigned char>(' ')] = Kind_Blank;
  }
};
constexpr CharKinds THE_KINDS;

// The class of a token after a character of each kind, from each class (see
// THE_CLASS_TYPES); 'H' after an unsigned integer opens a Hollerith string
// and is handled apart.
constexpr unsigned char THE_NEXT_CLASS[9][6] = {
  // other digit sign point exponent H
  {1, 3, 4, 5, 1, 1}, // 0 empty
  {1, 1, 1, 1, 1, 1}, // 1 miscellaneous
  {1, 2, 1, 1, 1, 1}, // 2 Hollerith string
  {1, 3, 1, 5, 8, 1}, // 3 unsigned integer
  {1, 4, 1, 5, 8, 1}, // 4 signed integer
  {1, 5, 1, 1, 6, 1}, // 5 real with a decimal point
  {1, 7, 6, 1, 1, 1}, // 6 exponent letter without digit
  {1, 7, 1, 1, 1, 1}, // 7 real with exponent
  {1, 8, 8, 1, 1, 1}  // 8 real without decimal point
};

// The steps of the tokeniser: from a class and a character, the next class
// (below Step_Special) or what the character does to the token.
enum TokenStep : unsigned char
{
  Step_Special  = 16,
  Step_Holl     = Step_Special, // 'H' after an unsigned integer opens a Hollerith string
  Step_Blank    = Step_Special + 1,
  Step_Delim    = Step_Special + 2,
  Step_RecDelim = Step_Special + 3
};

// ---------------------------------------------------------------------------
// The lexer's state
// ---------------------------------------------------------------------------

// Token classes, and the parameter type of each.
const Interface_ParamType THE_CLASS_TYPES[9] = {
  Interface_ParamVoid,    // 0 empty
  Interface_ParamMisc,    // 1 miscellaneous text
  Interface_ParamText,    // 2 Hollerith string
  Interface_ParamInteger, // 3 unsigned integer
  Interface_ParamInteger, // 4 signed integer
  Interface_ParamReal,    // 5 real with a decimal point
  Interface_ParamMisc,    // 6 exponent letter without exponent digit
  Interface_ParamReal,    // 7 real with exponent
  Interface_ParamEnum     // 8 real without decimal point (1E5)
};

struct Tokeniser
{
  int       myMode       = 0;     // 0 new parameter, 1 append to the last, -1 last closed by the end of the area
  bool      myInHoll     = false; // a Hollerith string continues in the next record
  long long myMissing    = 0;     // its characters still expected
  bool      myTerminated = true;  // the data read since the reset ended with the record delimiter
  bool      myHasData    = false; // something was read since the reset
};

struct LexerState
{
  StringPool                                   myStrings;
  PagedStore<ParamNode, THE_NODE_PAGE, THE_FIRST_NODE_PAGE>   myNodes;
  PagedStore<DirEntry, THE_ENTRY_PAGE, THE_FIRST_ENTRY_PAGE> myEntries;
  // Entries are found by the sequence number of their first record: by
  // bisection while the entries come in increasing numbers (as in any file
  // written in order), else through a map built at the first look-up that
  // needs it (the first entry of a number stays).
  bool                                         myIsIncreasing = true;
  std::unordered_map<Standard_Integer, std::size_t> myEntryBySeq;
  std::size_t                                  myNbMapped = 0; // entries in the map
  std::size_t                                  myFoundEntry = 0; // the entry found last while they increase
  ParamListHead                                myStartList;
  ParamListHead                                myGlobalList;
  ParamListHead*                               myCurrentList = nullptr; // header lists; null: see myPEntry
  Handle(Interface_ParamList)                  myParams;                // the entries' parameters, packed
  long long                                    myLastLength = 0;        // length of the last of them
  std::vector<ParamRun>                        myRuns;
  std::size_t                                  myNbParams = 0;          // all the entries' parameters

  DirEntry* myOpenEntry = nullptr; // entry whose second record is awaited

  Tokeniser     myTok;
  char          myDelim    = ',';
  char          myRecDelim = ';';
  unsigned char myKinds[256] = {};    // the kind of each character, the delimiters of the file included
  unsigned char mySteps[9][256] = {}; // the step of the tokeniser from each class on each character

  Standard_Integer myPPointer   = 0; // directory pointer of the P records being read, 0 none
  DirEntry*        myPEntry     = nullptr; // receives the parameters when myCurrentList is null
  Standard_Integer myPRun       = -1;      // the run of myPEntry being read
  bool             myPDropping  = false; // the P records being read name no entry
  Standard_Integer myNbDRecords = 0;     // D records met, rejected ones included
  Standard_Integer myWideSeq    = 0;     // the last entry warned of data in column 65

  std::vector<EntityMessage> myEntityMessages;

  // The reading in progress, for the messages of the transfer.
  Standard_Integer myTransferEntity = 0;
  Standard_Integer myTransferParam  = 0;

  bool myIsReading = false;
};

LexerState THE_LEXER;

inline LexerState& lexer()
{
  return THE_LEXER;
}

// The delimiters of the file, in the table of the kinds of characters (the
// parameter delimiter first when both are the same character).
void setDelimiters(const char theDelim, const char theRecDelim)
{
  LexerState& L = lexer();
  L.myDelim     = theDelim;
  L.myRecDelim  = theRecDelim;
  std::memcpy(L.myKinds, THE_KINDS.myKind, sizeof(L.myKinds));
  L.myKinds[static_cast<unsigned char>(theRecDelim)] = Kind_RecDelim;
  L.myKinds[static_cast<unsigned char>(theDelim)]    = Kind_Delim;
  for (int aClass = 0; aClass < 9; ++aClass)
    for (int c = 0; c < 256; ++c)
    {
      const unsigned char aKind = L.myKinds[c];
      unsigned char&      aStep = L.mySteps[aClass][c];
      if (aKind == Kind_Blank)
        aStep = Step_Blank;
      else if (aKind == Kind_Delim)
        aStep = Step_Delim;
      else if (aKind == Kind_RecDelim)
        aStep = Step_RecDelim;
      else if (aKind == Kind_Holl && aClass == 3)
        aStep = Step_Holl;
      else
        aStep = THE_NEXT_CLASS[aClass][aKind];
    }
}

// The lexer's check: it collects the messages of the reading in progress.
Handle(Interface_Check)& lexerCheck()
{
  static Handle(Interface_Check) THE_CHECK = new Interface_Check();
  return THE_CHECK;
}

void lexerFree()
{
  LexerState& L = lexer();
  L.myStrings.Release();
  L.myNodes.Release();
  L.myEntries.Release();
  std::unordered_map<Standard_Integer, std::size_t>().swap(L.myEntryBySeq);
  L.myIsIncreasing = true;
  L.myFoundEntry   = 0;
  L.myNbMapped     = 0;
  L.myStartList   = ParamListHead();
  L.myGlobalList  = ParamListHead();
  L.myCurrentList = nullptr;
  L.myParams.Nullify();
  std::vector<ParamRun>().swap(L.myRuns);
  L.myNbParams  = 0;
  L.myOpenEntry = nullptr;
  L.myPEntry    = nullptr;
  L.myPRun      = -1;
}

void lexerInit()
{
  LexerState& L = lexer();
  lexerFree();
  L.myCurrentList = &L.myStartList;
  L.myParams      = new Interface_ParamList();
  L.myParams->SetPacked();
  L.myLastLength  = 0;
  L.myTok         = Tokeniser();
  setDelimiters(',', ';');
  L.myPPointer    = 0;
  L.myPDropping   = false;
  L.myNbDRecords  = 0;
  L.myWideSeq     = 0;
  L.myEntityMessages.clear();
  L.myTransferEntity = 0;
  L.myTransferParam  = 0;
}

void entityMessage(const Standard_Integer theSeq, const bool theIsFail, const std::string& theText, const char* theOriginal)
{
  lexer().myEntityMessages.push_back(EntityMessage{theSeq, theIsFail, theText, theOriginal});
}

// ---------------------------------------------------------------------------
// Parameter lists
// ---------------------------------------------------------------------------

char* storeString(const char* theText, const int theLength, int& theCapacity)
{
  theCapacity  = theLength + 1;
  char* aPlace = lexer().myStrings.Allocate(static_cast<std::size_t>(theCapacity));
  if (theLength > 0)
    std::memcpy(aPlace, theText, static_cast<std::size_t>(theLength));
  aPlace[theLength] = '\0';
  return aPlace;
}

// The record an integer token designates: an odd directory sequence number
// gives its entity number, anything else none.
Standard_Integer designatedRecord(const int theClass, const char* theText, const int theLength)
{
  if (theClass != 3 && theClass != 4)
    return 0;
  // An integer token starts with its sign or its first digit.
  int i = (theText[0] == '+' || theText[0] == '-') ? 1 : 0;
  long long aValue = 0;
  for (; i < theLength && theText[i] >= '0' && theText[i] <= '9'; ++i)
    if (aValue < THE_SATURATION)
      aValue = aValue * 10 + (theText[i] - '0');
  aValue = std::min(aValue, THE_SATURATION);
  return (aValue % 2) == 1 ? static_cast<Standard_Integer>((aValue + 1) / 2) : 0;
}

void addEntityParam(LexerState& L, const int theClass, const char* theText, const int theLength)
{
  const Standard_Integer aRank = L.myParams->Append(theText, theLength, THE_CLASS_TYPES[theClass],
                                                    designatedRecord(theClass, theText, theLength));
  L.myLastLength                = theLength;
  DirEntry& anEntry = *L.myPEntry;
  if (L.myPRun >= 0 && L.myRuns[static_cast<std::size_t>(L.myPRun)].myFirst
                           + L.myRuns[static_cast<std::size_t>(L.myPRun)].myCount == aRank)
    ++L.myRuns[static_cast<std::size_t>(L.myPRun)].myCount;
  else
  {
    const Standard_Integer aRun = static_cast<Standard_Integer>(L.myRuns.size());
    L.myRuns.push_back(ParamRun{aRank, 1, -1});
    if (anEntry.myLastRun >= 0)
      L.myRuns[static_cast<std::size_t>(anEntry.myLastRun)].myNext = aRun;
    else
      anEntry.myFirstRun = aRun;
    anEntry.myLastRun = aRun;
    L.myPRun          = aRun;
  }
  ++anEntry.myNbParams;
  ++L.myNbParams;
}

void addParam(const int theClass, const char* theText, const int theLength)
{
  LexerState& L = lexer();
  if (L.myCurrentList == nullptr)
  {
    if (L.myPEntry != nullptr)
      addEntityParam(L, theClass, theText, theLength);
    return;
  }
  ParamNode* aNode = L.myNodes.Add();
  aNode->myClass   = theClass;
  aNode->myLength  = theLength;
  aNode->myText    = storeString(theText, theLength, aNode->myCapacity);
  if (L.myCurrentList->myLast == nullptr)
    L.myCurrentList->myFirst = aNode;
  else
    L.myCurrentList->myLast->myNext = aNode;
  L.myCurrentList->myLast = aNode;
  ++L.myCurrentList->myCount;
}

// Appends characters to the last parameter of the current list.  The text
// grows by doubling, so that a long Hollerith string costs linear time.
void appendToLast(const char* theText, const int theLength)
{
  LexerState& L = lexer();
  if (theLength <= 0)
    return;
  if (L.myCurrentList == nullptr)
  {
    // The last parameter of the entry being read is the last of the list.
    if (L.myPEntry != nullptr && L.myPRun >= 0 && L.myParams->Length() > 0
        && L.myLastLength + theLength < THE_SATURATION)
    {
      L.myParams->AppendToLast(theText, theLength);
      L.myLastLength += theLength;
    }
    return;
  }
  if (L.myCurrentList->myLast == nullptr)
    return;
  ParamNode*      aNode   = L.myCurrentList->myLast;
  const long long aNewLen = static_cast<long long>(aNode->myLength) + theLength;
  if (aNewLen >= THE_SATURATION)
    return; // cannot come from a file of sane size; keep what was read
  if (aNewLen + 1 > aNode->myCapacity)
  {
    const long long aCapacity = std::max(aNewLen + 1, 2LL * aNode->myCapacity);
    char*           aPlace    = L.myStrings.Allocate(static_cast<std::size_t>(aCapacity));
    std::memcpy(aPlace, aNode->myText, static_cast<std::size_t>(aNode->myLength));
    aNode->myText     = aPlace;
    aNode->myCapacity = static_cast<int>(aCapacity);
  }
  std::memcpy(aNode->myText + aNode->myLength, theText, static_cast<std::size_t>(theLength));
  aNode->myLength                = static_cast<int>(aNewLen);
  aNode->myText[aNode->myLength] = '\0';
}

// ---------------------------------------------------------------------------
// Tokeniser
// ---------------------------------------------------------------------------

// Closes the data read since the last reset (a section or an entity):
// an unfinished Hollerith string or a missing record delimiter is reported,
// then the tokeniser starts afresh.  theSeq is the entry concerned, 0 for the
// global section.
void closeParams(const Standard_Integer theSeq)
{
  LexerState& L = lexer();
  if (L.myTok.myHasData && (L.myCurrentList != nullptr || L.myPEntry != nullptr))
  {
    if (L.myTok.myInHoll)
    {
      const std::string aMissing = std::to_string(L.myTok.myMissing);
      const std::string aWhere   = theSeq == 0 ? std::string("Global section")
                                               : "Parameters of entity D" + std::to_string(theSeq);
      const std::string aText =
        aWhere + " : Hollerith string shorter than its count, " + aMissing + " character(s) missing, kept as read";
      if (theSeq == 0)
        lexerCheck()->AddFail(aText.c_str(), "%s : Hollerith string shorter than its count, %d character(s) missing, kept as read");
      else
        entityMessage(theSeq,
                      true,
                      aText,
                      "Parameters of entity D%d : Hollerith string shorter than its count, %d character(s) missing, "
                      "kept as read");
    }
    else if (!L.myTok.myTerminated)
    {
      if (theSeq == 0)
        lexerCheck()->AddWarning("Global section : not ended by the record delimiter");
      else
        entityMessage(theSeq,
                      false,
                      "Parameters of entity D" + std::to_string(theSeq) + " : not ended by the record delimiter",
                      "Parameters of entity D%d : not ended by the record delimiter");
    }
  }
  L.myTok = Tokeniser();
}


// Cuts the data area theData (theLength characters, at most 80) into
// parameters of the current list, going on from the state left by the
// previous record of the same section or entity.  A token is the stretch of
// the area from its first non-blank character to the delimiter (blanks
// inside and after it kept), so it is passed on in place.
void splitParams(const char* theData, const int theLength)
{
  LexerState&                L      = lexer();
  Tokeniser&                 T      = L.myTok;
  const unsigned char* const aKinds = L.myKinds;
  T.myHasData                       = true;
  int aPos                          = 0;

  if (T.myInHoll)
  {
    if (T.myMissing > theLength)
    {
      appendToLast(theData, theLength);
      T.myMissing -= theLength;
      return;
    }
    const int aNb = static_cast<int>(T.myMissing);
    appendToLast(theData, aNb);
    aPos        = aNb;
    T.myInHoll  = false;
    T.myMissing = 0;
  }

  const auto aKindAt = [aKinds, theData](const int thePos) {
    return aKinds[static_cast<unsigned char>(theData[thePos])];
  };
  const auto aStepAt = [&L, theData](const int theClass, const int thePos) {
    return L.mySteps[theClass][static_cast<unsigned char>(theData[thePos])];
  };
  for (;;)
  {
    // The blanks before a token; an area that ends there stores nothing.
    while (aPos < theLength && aKindAt(aPos) == Kind_Blank)
      ++aPos;
    if (aPos >= theLength)
      return;
    const int     aStart = aPos;
    int           aClass = 0;
    unsigned char aStep  = aStepAt(0, aPos);
    for (;;)
    {
      if (aStep < Step_Special)
        aClass = aStep;
      else if (aStep == Step_Holl)
      {
        // A Hollerith string: the token's digits are its count.
        long long aCount = 0;
        for (int i = aStart; i < aPos && aCount < THE_SATURATION; ++i)
          aCount = aCount * 10 + (theData[i] - '0');
        aCount = std::min(aCount, THE_SATURATION);
        aClass = 2;
        const long long anAvail = theLength - aPos - 1;
        if (aCount > anAvail)
        {
          addParam(2, theData + aStart, theLength - aStart);
          T.myMode       = 1;
          T.myInHoll     = true;
          T.myMissing    = aCount - anAvail;
          T.myTerminated = false;
          return;
        }
        aPos += static_cast<int>(aCount);
      }
      else if (aStep == Step_Blank)
      {
        // Blanks stay in the token; followed by anything but a delimiter or
        // the end of the area they make it miscellaneous.
        while (aPos < theLength && aKindAt(aPos) == Kind_Blank)
          ++aPos;
        if (aPos < theLength)
        {
          aStep = aStepAt(aClass, aPos);
          if (aStep == Step_Delim || aStep == Step_RecDelim)
            break;
          aClass = 1;
          aStep  = aStepAt(1, aPos);
          continue;
        }
        --aPos; // the end of the area after the blanks
      }
      else
        break; // a delimiter
      if (++aPos >= theLength)
      {
        // End of the area: a token not closed by a delimiter is stored.
        addParam(aClass, theData + aStart, theLength - aStart);
        T.myMode       = -1;
        T.myTerminated = false;
        return;
      }
      aStep = aStepAt(aClass, aPos);
    }

    // A delimiter.
    const int aLen = aPos - aStart;
    if (T.myMode == 0)
      addParam(aClass, theData + aStart, aLen);
    else if (T.myMode == 1)
      appendToLast(theData + aStart, aLen);
    T.myMode = 0;
    ++aPos;
    if (aStep == Step_RecDelim)
    {
      // The rest of the record is not read.
      T.myTerminated = true;
      return;
    }
    T.myTerminated = false;
  }
}

// ---------------------------------------------------------------------------
// Directory entries
// ---------------------------------------------------------------------------

const char* const THE_FIELD_NAMES[17] = {"entity type number",
                                         "parameter data pointer",
                                         "structure",
                                         "line font pattern",
                                         "level",
                                         "view",
                                         "transformation matrix",
                                         "label display associativity",
                                         "blank status",
                                         "subordinate entity switch",
                                         "entity use flag",
                                         "hierarchy",
                                         "entity type number (second record)",
                                         "line weight number",
                                         "color number",
                                         "parameter line count",
                                         "form number"};

// Reads a right-justified integer field of theWidth columns from theStart
// (0-based): the characters after the last blank make the number, an
// optional sign first.  A field holding anything but digits, blanks and
// one leading sign is refused: false, value 0.
// The number of blanks that open the 8 characters at theText (8 for none
// but blanks).
inline int leadingBlanks8(const char* theText) noexcept
{
  std::uint64_t aWord = 0;
  std::memcpy(&aWord, theText, sizeof(aWord));
  const std::uint64_t aNonBlank = aWord ^ 0x2020202020202020ULL; // a zero byte for each blank
  if (aNonBlank == 0)
    return 8;
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
  return __builtin_ctzll(aNonBlank) >> 3;
#elif defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
  return __builtin_clzll(aNonBlank) >> 3;
#else
  int i = 0;
  while (theText[i] == ' ')
    ++i;
  return i;
#endif
}

inline bool fixedInt(const char* theRecord, const int theStart, const int theWidth, Standard_Integer& theValue)
{
  theValue       = 0;
  const char* aF = theRecord + theStart;
  {
    // The usual field: blanks, an optional sign, digits to the end.  The
    // blanks of a field of 8 columns are passed at once.
    int i = 0;
    if (theWidth == 8)
      i = leadingBlanks8(aF);
    else
      while (i < theWidth && aF[i] == ' ')
        ++i;
    const bool isSigned = i < theWidth && (aF[i] == '-' || aF[i] == '+');
    const bool isMinus  = isSigned && aF[i] == '-';
    if (isSigned)
      ++i;
    long long aValue = 0;
    while (i < theWidth && aF[i] >= '0' && aF[i] <= '9')
      aValue = aValue * 10 + (aF[i++] - '0'); // at most 8 digits
    if (i == theWidth)
    {
      theValue = static_cast<Standard_Integer>(isMinus ? -aValue : aValue);
      return true;
    }
  }
  // Any other field, in one pass: each blank starts the number again, so
  // that the run at the right end is what remains; a sign inside that run
  // refuses the field.
  long long aValue = 0;
  bool isNegative  = false;
  bool isInRun     = false;
  bool isBadRun    = false;
  for (int i = 0; i < theWidth; ++i)
  {
    const char c = aF[i];
    if (c == ' ')
    {
      aValue     = 0;
      isNegative = false;
      isInRun    = false;
      isBadRun   = false;
    }
    else if (c >= '0' && c <= '9')
    {
      aValue  = aValue * 10 + (c - '0'); // at most 8 digits
      isInRun = true;
    }
    else if (c == '+' || c == '-')
    {
      if (isInRun)
        isBadRun = true;
      isNegative = c == '-';
      isInRun    = true;
    }
    else
      return false;
  }
  if (isBadRun)
    return false;
  theValue = static_cast<Standard_Integer>(isNegative ? -aValue : aValue);
  return true;
}

// The fail of a field that holds no integer (apart from the reading of the
// fields, which it would slow down).
[[gnu::noinline]] void refuseField(const DirEntry&        theEntry,
                                   const int              theIndex,
                                   const char*            theRecord,
                                   const int              theStart,
                                   const int              theWidth,
                                   const Standard_Integer theSeq)
{
  std::string aText = "Directory entry D" + std::to_string(theEntry.mySeq) + ", record " + std::to_string(theSeq)
                      + " : field " + std::to_string(theIndex + 1) + " (" + THE_FIELD_NAMES[theIndex]
                      + ", columns " + std::to_string(theStart + 1) + "-" + std::to_string(theStart + theWidth)
                      + ") holds \"" + std::string(theRecord + theStart, static_cast<std::size_t>(theWidth))
                      + "\", not an integer; read as 0";
  entityMessage(theEntry.mySeq,
                true,
                aText,
                "Directory entry D%d, record %d : field %d (%s, columns %d-%d) holds \"%s\", not an integer; read as 0");
}

inline void readField(DirEntry&              theEntry,
                      const int              theIndex,
                      const char*            theRecord,
                      const int              theStart,
                      const int              theWidth,
                      const Standard_Integer theSeq)
{
  Standard_Integer aValue = 0;
  if (!fixedInt(theRecord, theStart, theWidth, aValue))
    refuseField(theEntry, theIndex, theRecord, theStart, theWidth, theSeq);
  theEntry.myValues[theIndex] = aValue;
}

// A D record: an odd sequence number opens an entry, an even one completes
// the entry opened just before it; any other record is an orphan, reported
// and dropped.
void readDirRecord(const Standard_Integer theSeq, const char* theRecord)
{
  LexerState& L = lexer();
  if (theSeq > 0 && (theSeq % 2) == 1)
  {
    if (L.myOpenEntry != nullptr)
    {
      entityMessage(L.myOpenEntry->mySeq,
                    false,
                    "Directory entry D" + std::to_string(L.myOpenEntry->mySeq) + " : second record missing",
                    "Directory entry D%d : second record missing");
    }
    if (L.myEntries.Count() > 0 && L.myEntries[L.myEntries.Count() - 1].mySeq >= theSeq)
      L.myIsIncreasing = false;
    DirEntry* anEntry = L.myEntries.Add();
    anEntry->mySeq    = theSeq;
    for (int i = 0; i < 8; ++i)
      readField(*anEntry, i, theRecord, 8 * i, 8, theSeq);
    for (int i = 0; i < 4; ++i)
      readField(*anEntry, 8 + i, theRecord, 64 + 2 * i, 2, theSeq);
    L.myOpenEntry = anEntry;
    return;
  }
  if (theSeq > 0 && L.myOpenEntry != nullptr && L.myOpenEntry->mySeq == theSeq - 1)
  {
    DirEntry& anEntry = *L.myOpenEntry;
    for (int i = 0; i < 5; ++i)
      readField(anEntry, 12 + i, theRecord, 8 * i, 8, theSeq);
    for (int i = 0; i < 4; ++i)
    {
      std::memcpy(anEntry.myTexts[i], theRecord + 40 + 8 * i, 8);
      anEntry.myTexts[i][8] = '\0';
    }
    anEntry.myHasSecond = true;
    L.myOpenEntry       = nullptr;
    return;
  }
  const std::string aText = "D record " + std::to_string(theSeq)
                            + " : no directory entry opened by record " + std::to_string(theSeq - 1)
                            + " for it; record dropped";
  lexerCheck()->AddFail(aText.c_str(), "D record %d : no directory entry opened by record %d for it; record dropped");
}

// ---------------------------------------------------------------------------
// Parameter records
// ---------------------------------------------------------------------------

// The entry whose first record has the sequence number theSeq, Count() for
// none.
std::size_t findEntry(LexerState& L, const Standard_Integer theSeq)
{
  const std::size_t aNb = L.myEntries.Count();
  if (L.myIsIncreasing)
  {
    // Entries of increasing numbers are unique; parameters written in the
    // order of the directory name the entry after the last one found.
    const std::size_t aNext = L.myFoundEntry + 1;
    if (aNext < aNb && L.myEntries[aNext].mySeq == theSeq)
      return L.myFoundEntry = aNext;
    std::size_t aLow = 0, aHigh = aNb;
    while (aLow < aHigh)
    {
      const std::size_t aMid = aLow + (aHigh - aLow) / 2;
      if (L.myEntries[aMid].mySeq < theSeq)
        aLow = aMid + 1;
      else
        aHigh = aMid;
    }
    if (aLow < aNb && L.myEntries[aLow].mySeq == theSeq)
      return L.myFoundEntry = aLow;
    return aNb;
  }
  for (; L.myNbMapped < aNb; ++L.myNbMapped)
    L.myEntryBySeq.emplace(L.myEntries[L.myNbMapped].mySeq, L.myNbMapped); // the first entry of a number stays
  const auto aFound = L.myEntryBySeq.find(theSeq);
  return aFound != L.myEntryBySeq.end() ? aFound->second : aNb;
}

// Selects the entry of a P record by its directory pointer.  A change of
// pointer closes the parameters of the former entry and resets the
// tokeniser; a pointer that names no entry drops the records with a fail.
void startParamLine(const Standard_Integer theSeq, const char* theRecord)
{
  LexerState&      L        = lexer();
  Standard_Integer aPointer = 0;
  if (!readSevenColumns(theRecord + 65, aPointer))
    aPointer = 0;
  if (aPointer == L.myPPointer && (L.myPEntry != nullptr || L.myPDropping))
    return;

  if (L.myPEntry != nullptr)
    closeParams(L.myPEntry->mySeq);
  L.myTok       = Tokeniser();
  L.myPPointer  = aPointer;
  L.myPEntry    = nullptr;
  L.myPRun      = -1;
  L.myPDropping = false;
  L.myCurrentList = nullptr;

  const std::size_t anIndex = findEntry(L, aPointer);
  if (anIndex == L.myEntries.Count())
  {
    L.myCurrentList = nullptr;
    L.myPDropping   = true;
    const std::string aText = "P record " + std::to_string(theSeq) + " : directory pointer " + std::to_string(aPointer)
                              + " names no directory entry; its parameters are dropped";
    lexerCheck()->AddFail(aText.c_str(),
                          "P record %d : directory pointer %d names no directory entry; its parameters are dropped");
    return;
  }
  L.myPEntry = &L.myEntries[anIndex];
}

// The length of the parameter data of a P record: columns 1 to 64, and
// column 65 when it is not blank.  Column 65 separates the data from the
// directory pointer (columns 66 to 72), but some writers put their last
// delimiter there: the data would lose it and run into the next record.
// Such data are read with the column, with one warning on the entity.
int paramAreaLength(const Standard_Integer theSeq, const char* theRecord, const int theDataLen)
{
  if (theDataLen <= 64 || theRecord[64] == ' ')
    return std::min(theDataLen, 64);
  LexerState& L = lexer();
  if (L.myPEntry != nullptr && L.myWideSeq != L.myPEntry->mySeq)
  {
    L.myWideSeq = L.myPEntry->mySeq;
    entityMessage(L.myPEntry->mySeq,
                  false,
                  "P record " + std::to_string(theSeq) + " : parameter data in column 65, read with the data",
                  "P record %d : parameter data in column 65, read with the data");
  }
  return 65;
}

// ---------------------------------------------------------------------------
// Records
// ---------------------------------------------------------------------------

constexpr int THE_RECORD = 80;

inline bool isLineEnd(const int theChar)
{
  return theChar == '\n' || theChar == '\r';
}

// The read buffer: taken from the allocator untouched (the file fills it),
// grown by doubling with its content kept.
class ReadBuffer
{
public:
  explicit ReadBuffer(const std::size_t theSize)
      : myData(Standard_BlockDeleter::Make<char>(theSize)),
        mySize(theSize)
  {
  }

  char*       data() noexcept { return myData.get(); }
  std::size_t size() const noexcept { return mySize; }
  char        operator[](const std::size_t theIndex) const noexcept { return myData[theIndex]; }

  // The allocator keeps the content, and the former block when it has no
  // room for the new one.
  void resize(const std::size_t theSize)
  {
    char* aData = static_cast<char*>(Standard::Reallocate(myData.get(), theSize));
    if (aData == nullptr)
      throw std::bad_alloc();
    myData.release();
    myData.reset(aData);
    mySize = theSize;
  }

private:
  Standard_BlockDeleter::Block<char> myData;
  std::size_t                        mySize;
};

// The size of a file that can be measured (a regular file), read from its
// start; 0 for any other.
std::size_t fileSize(FILE* theFile)
{
  if (std::fseek(theFile, 0, SEEK_END) != 0)
    return 0;
  const long aSize = std::ftell(theFile);
  if (std::fseek(theFile, 0, SEEK_SET) != 0)
    return 0;
  return aSize > 0 ? static_cast<std::size_t>(aSize) : 0;
}

class RecordReader
{
public:
  // theSize: the file's size when known (the buffer then takes no more
  // than the file), 0 otherwise.
  RecordReader(FILE* theFile, const std::size_t theSize)
      : myFile(theFile),
        myBuffer(theSize > 0 && theSize < THE_BUFFER_SIZE ? std::max<std::size_t>(theSize + 1, 512) : THE_BUFFER_SIZE)
  {
  }

  int Get()
  {
    if (myPos == myEnd && !refill())
      return EOF;
    return static_cast<unsigned char>(myBuffer[myPos++]);
  }

  bool HasError() const noexcept { return myError; }

  // Plain records: passes the line ends, then copies into theOut the
  // characters up to and including the next line end, at most theMax of
  // them; gives their number, 0 at the end of the file.
  int GatherLine(char* theOut, const int theMax)
  {
    for (;;)
    {
      while (myPos < myEnd && isLineEnd(myBuffer[myPos]))
        ++myPos;
      if (myPos < myEnd || !refill())
        break;
    }
    int aLen = 0;
    while (aLen < theMax && (myPos < myEnd || refill()))
    {
      const std::size_t aWant  = std::min<std::size_t>(static_cast<std::size_t>(theMax - aLen), myEnd - myPos);
      const char*       aFrom  = myBuffer.data() + myPos;
      const char*       anEnd  = lineEnd(aFrom, aWant);
      const std::size_t aTaken = anEnd != nullptr ? static_cast<std::size_t>(anEnd - aFrom) + 1 : aWant;
      std::memcpy(theOut + aLen, aFrom, aTaken);
      aLen += static_cast<int>(aTaken);
      myPos += aTaken;
      if (anEnd != nullptr)
        break;
    }
    return aLen;
  }

  // After a record of 80 columns: when the rest of its line is only blanks
  // (up to a line end or the end of the file), that rest is passed over;
  // anything else is left to be read.
  void SkipBlankTail()
  {
    std::size_t anAhead = 0;
    for (;;)
    {
      if (myPos + anAhead == myEnd && !fill())
        break; // the end of the file ends the line
      const char c = myBuffer[myPos + anAhead];
      if (isLineEnd(c))
      {
        ++anAhead;
        break;
      }
      if (c != ' ')
        return;
      ++anAhead;
    }
    myPos += anAhead;
  }

private:
  // The first line end among theNb characters, null when there is none.
  static const char* lineEnd(const char* theText, const std::size_t theNb)
  {
    const char* aNewLine = static_cast<const char*>(std::memchr(theText, '\n', theNb));
    const std::size_t aBefore = aNewLine != nullptr ? static_cast<std::size_t>(aNewLine - theText) : theNb;
    const char* aReturn = static_cast<const char*>(std::memchr(theText, '\r', aBefore));
    return aReturn != nullptr ? aReturn : aNewLine;
  }

  // Reads the next part of the file once everything was taken; false at
  // the end of the file.
  bool refill()
  {
    if (myEof)
      return false;
    myEnd = std::fread(myBuffer.data(), 1, myBuffer.size(), myFile);
    myPos = 0;
    if (myEnd == 0)
    {
      myEof   = true;
      myError = std::ferror(myFile) != 0;
      return false;
    }
    return true;
  }

  // Reads more of the file after the characters not yet taken, which are
  // moved to the start of the buffer (grown when they fill it); false at
  // the end of the file.
  bool fill()
  {
    if (myEof)
      return false;
    const std::size_t aKept = myEnd - myPos;
    if (myPos > 0)
      std::memmove(myBuffer.data(), myBuffer.data() + myPos, aKept);
    myPos = 0;
    myEnd = aKept;
    if (myEnd == myBuffer.size())
      myBuffer.resize(2 * myBuffer.size());
    const std::size_t aRead = std::fread(myBuffer.data() + myEnd, 1, myBuffer.size() - myEnd, myFile);
    if (aRead == 0)
    {
      myEof   = true;
      myError = std::ferror(myFile) != 0;
      return false;
    }
    myEnd += aRead;
    return true;
  }


  static constexpr std::size_t THE_BUFFER_SIZE = 1 << 16;

  FILE*             myFile;
  ReadBuffer        myBuffer;
  std::size_t       myPos   = 0;
  std::size_t       myEnd   = 0;
  bool              myEof   = false;
  bool              myError = false;
};


int sectionCode(const char theLetter)
{
  switch (theLetter)
  {
    case 'S': return 1;
    case 'G': return 2;
    case 'D': return 3;
    case 'P': return 4;
    case 'T': return 5;
    default: return 0;
  }
}

// The byte substitution of the scrambled variant: 7-bit characters are
// written with the high bit set, a fixed rotation of the low seven bits
// making the text unreadable as it stands.
inline char unscramble(const char theByte)
{
  const unsigned char aByte = static_cast<unsigned char>(theByte);
  if ((aByte & 0x80) == 0)
    return theByte;
  const unsigned aLow = aByte & 0x7F;
  return static_cast<char>((aLow + 128 - 37) % 128);
}

// One record: its 80 columns (blank-padded), its sequence number and the
// length of its data area.
struct Record
{
  char             myText[THE_RECORD + 1];
  Standard_Integer mySeq     = 0;
  int              myDataLen = 0; // data area: myText[0 .. myDataLen)
};

// Reads the next record; gives its section code, 0 at the end of the file,
// -1 for a read error or a record that is not an IGES record.
int readRecord(RecordReader& theReader, Record& theRecord, const bool theFnes, bool& theIsFirst)
{
  for (;;)
  {
    char aRaw[THE_RECORD + 1];
    int  aLen = 0;
    if (theFnes)
    {
      int c = theReader.Get();
      // One line of up to 98 characters, its line end included; columns
      // beyond 80 are not used.
      int aTotal = 0;
      while (c != EOF)
      {
        if (aLen < THE_RECORD)
          aRaw[aLen++] = static_cast<char>(c);
        ++aTotal;
        if (c == '\n' || aTotal >= 98)
          break;
        c = theReader.Get();
      }
    }
    else
    {
      aLen = theReader.GatherLine(aRaw, THE_RECORD);
      if (aLen == THE_RECORD && !isLineEnd(aRaw[THE_RECORD - 1]))
        theReader.SkipBlankTail();
    }
    if (aLen == 0)
      return theReader.HasError() ? -1 : 0;
    if (std::memchr(aRaw, 26, static_cast<std::size_t>(aLen)) != nullptr)
      return 0; // end of file mark

    if (theFnes && (static_cast<unsigned char>(aRaw[0]) & 0x80) != 0)
      for (int i = 0; i < aLen; ++i)
        aRaw[i] = unscramble(aRaw[i]);

    // Every column is read from a full record: short records are padded.
    char* aRec = theRecord.myText;
    std::memcpy(aRec, aRaw, static_cast<std::size_t>(aLen));
    std::memset(aRec + aLen, ' ', static_cast<std::size_t>(THE_RECORD - aLen));
    aRec[THE_RECORD] = '\0';

    if (aRec[0] == '\0' || isLineEnd(aRec[0]))
      continue; // empty line

    if (theIsFirst)
    {
      theIsFirst = false;
      if (aRec[72] != 'S' && aRec[79] == ' ')
        continue; // a leading line that is not a record, dropped once
    }

    // Normal form: the letter in column 73, the number from column 74.
    Standard_Integer aSeq    = 0;
    const bool       hasSeq  = readSevenColumns(aRec + 73, aSeq);
    int              aCode   = hasSeq ? sectionCode(aRec[72]) : 0;
    if (hasSeq && aCode == 0 && aLen == THE_RECORD && isLineEnd(aRec[79]) && aRec[0] >= '0' && aRec[0] <= '9')
    {
      // Shifted form: a record of 79 characters whose leading real lost its
      // point ("1D3" for ".1D3"), shifted one column to the right.
      int i = 0;
      while (i < 79 && aRec[i] >= '0' && aRec[i] <= '9')
        ++i;
      if (i < 79 && (aRec[i] == 'D' || aRec[i] == 'd'))
      {
        std::memmove(aRec + 1, aRec, 79);
        aRec[0] = '.';
        if (!readSevenColumns(aRec + 73, aSeq))
          aSeq = 0;
      }
      aCode = sectionCode(aRec[72]);
    }
    if (aCode > 0)
    {
      theRecord.mySeq     = aSeq;
      theRecord.myDataLen = 72;
      aRec[72]            = '\0';
    }
    else
    {
      // Free form: the sequence number at the end, the letter before it.
      int anEnd = THE_RECORD;
      while (anEnd > 0 && (aRec[anEnd - 1] == '\0' || aRec[anEnd - 1] == ' ' || isLineEnd(aRec[anEnd - 1])))
        --anEnd;
      int aDigits = anEnd;
      while (aDigits > 0 && aRec[aDigits - 1] >= '0' && aRec[aDigits - 1] <= '9')
        --aDigits;
      if (aDigits == anEnd)
        return -1;
      if (!readInteger(aRec + aDigits, anEnd - aDigits, aSeq))
        return -1;
      int aLetter = aDigits;
      while (aLetter > 0 && aRec[aLetter - 1] == ' ')
        --aLetter;
      if (aLetter == 0)
        return -1;
      aCode = sectionCode(aRec[aLetter - 1]);
      if (aCode == 0)
        return -1;
      theRecord.mySeq     = aSeq;
      theRecord.myDataLen = std::min(aLetter - 1, 72);
      // Nothing after the data area is read as data.
      std::memset(aRec + theRecord.myDataLen, ' ', static_cast<std::size_t>(THE_RECORD - theRecord.myDataLen));
      aRec[theRecord.myDataLen] = '\0';
    }
    // A NUL inside the data area ends it.
    const void* aNul = std::memchr(aRec, '\0', static_cast<std::size_t>(theRecord.myDataLen));
    if (aNul != nullptr)
      theRecord.myDataLen = static_cast<int>(static_cast<const char*>(aNul) - aRec);
    return aCode;
  }
}

const char THE_LETTERS[] = " SGDPT";

struct FileCloser
{
  void operator()(FILE* theFile) const noexcept { std::fclose(theFile); }
};

// The main loop: reads the records, checks their order and numbering and
// dispatches them.  Gives 0, or -1 when the file cannot be opened or its
// first record is not an IGES record.
int loadFile(const char* theName, int theCounts[6], const bool theFnes)
{
  LexerState&                    L      = lexer();
  const Handle(Interface_Check)& aCheck = lexerCheck();
  lexerInit();
  for (int i = 0; i < 6; ++i)
    theCounts[i] = 0;

  // An empty name reads the standard input, which is left open.
  const bool isStdIn = theName[0] == '\0';
  FILE*      aFile   = isStdIn ? stdin : OSD_OpenFile(theName, "rb");
  if (aFile == nullptr)
  {
    const std::string aText = std::string("File \"") + theName + "\" cannot be opened";
    aCheck->AddFail(aText.c_str(), "File \"%s\" cannot be opened");
    return -1;
  }

  // Closed however the reading ends, running out of memory included.
  std::unique_ptr<FILE, FileCloser> aCloser(isStdIn ? nullptr : aFile);

  // The reader keeps its own buffer: the file's buffer would only copy.
  std::size_t aFileSize = 0;
  if (!isStdIn)
  {
    std::setvbuf(aFile, nullptr, _IONBF, 0);
    aFileSize = fileSize(aFile);
  }
  RecordReader aReader(aFile, aFileSize);
  Record       aRec;
  bool         isFirst   = true;
  int          aLast     = 0; // code of the last accepted record
  int          anOrdinal = 0;
  bool         hasTerm   = false;
  bool         isGlobalOpen = false;
  int          aResult   = 0;
  for (;;)
  {
    const int aCode = readRecord(aReader, aRec, theFnes, isFirst);
    if (aCode == 0)
      break;
    ++anOrdinal;
    if (aCode < 0 || aCode < aLast)
    {
      const char aLetter[2] = {THE_LETTERS[aLast], '\0'};
      sendKeyed(aCheck, Gravity_Fail, "XSTEP_18", {MsgArg(anOrdinal), MsgArg(aLetter)});
      if (aLast == 0)
      {
        aResult = -1;
        break;
      }
      ++theCounts[aLast];
      if (aLast == 3)
        ++L.myNbDRecords;
      continue;
    }

    // Leaving the global section closes its parameters.
    if (isGlobalOpen && aCode > 2)
    {
      closeParams(0);
      isGlobalOpen = false;
    }
    aLast = aCode;
    ++theCounts[aCode];
    if (theCounts[aCode] != aRec.mySeq)
    {
      const char aLetter[2] = {THE_LETTERS[aCode], '\0'};
      sendKeyed(aCheck, Gravity_Fail, "XSTEP_19", {MsgArg(anOrdinal), MsgArg(aLetter)});
    }

    char* aData = aRec.myText;
    switch (aCode)
    {
      case 1:
        L.myCurrentList = &L.myStartList;
        addParam(0, aData, aRec.myDataLen);
        break;
      case 2:
        L.myCurrentList = &L.myGlobalList;
        if (!isGlobalOpen && theCounts[2] == 1)
        {
          // The delimiters, from the first global record.
          int  aSecond   = 1;
          char aDelim    = L.myDelim;
          char aRecDelim = L.myRecDelim;
          if (aData[0] != ',')
          {
            if (aData[2] != '\0')
              aDelim = aData[2];
            aSecond = 4;
          }
          if (aData[aSecond] != aDelim && aData[aSecond + 2] != '\0')
            aRecDelim = aData[aSecond + 2];
          setDelimiters(aDelim, aRecDelim);
        }
        isGlobalOpen = true;
        splitParams(aData, aRec.myDataLen);
        break;
      case 3:
        ++L.myNbDRecords;
        L.myCurrentList = nullptr;
        readDirRecord(aRec.mySeq, aData);
        break;
      case 4:
        startParamLine(aRec.mySeq, aData);
        splitParams(aData, paramAreaLength(aRec.mySeq, aData, aRec.myDataLen));
        break;
      default:
        hasTerm = true;
        break;
    }
  }
  aCloser.reset();

  if (isGlobalOpen)
    closeParams(0);
  if (L.myPEntry != nullptr)
    closeParams(L.myPEntry->mySeq);
  if (L.myOpenEntry != nullptr)
    entityMessage(L.myOpenEntry->mySeq,
                  false,
                  "Directory entry D" + std::to_string(L.myOpenEntry->mySeq) + " : second record missing",
                  "Directory entry D%d : second record missing");
  if (aResult == 0 && !hasTerm)
    sendKeyed(aCheck, Gravity_Warning, "XSTEP_20");
  return aResult;
}

// ---------------------------------------------------------------------------
// Transfer to the reader data
// ---------------------------------------------------------------------------

void transferHeader(const Handle(IGESData_IGESReaderData)& theData)
{
  LexerState& L       = lexer();
  bool        isFirst = true;
  for (const ParamNode* aNode = L.myStartList.myFirst; aNode != nullptr; aNode = aNode->myNext)
  {
    // Trailing blanks and control characters go; other bytes stay.
    int aLen = aNode->myLength;
    while (aLen > 0)
    {
      const unsigned char c = static_cast<unsigned char>(aNode->myText[aLen - 1]);
      if (c > 32 && c != 127)
        break;
      --aLen;
    }
    if (isFirst && aLen == 0)
    {
      isFirst = false;
      continue;
    }
    isFirst = false;
    const std::string aLine(aNode->myText, static_cast<std::size_t>(aLen));
    theData->AddStartLine(aLine.c_str());
  }
  for (const ParamNode* aNode = L.myGlobalList.myFirst; aNode != nullptr; aNode = aNode->myNext)
    theData->AddGlobal(THE_CLASS_TYPES[aNode->myClass], aNode->myText);
  theData->SetGlobalSection();
}

// The number of records of the reader data: the highest entity number of
// the directory entries, entries whose number is beyond the count of D
// records read being refused (so that no size comes from the file's text
// unchecked).
Standard_Integer nbRecordsOf(std::vector<std::size_t>& theOrder)
{
  LexerState&       L      = lexer();
  const std::size_t aNb    = L.myEntries.Count();
  const long long   aBound = std::max<long long>(L.myNbDRecords, 1);
  Standard_Integer  aMax   = 0;
  theOrder.clear();
  theOrder.reserve(aNb);
  for (std::size_t i = 0; i < aNb; ++i)
  {
    const DirEntry&        anEntry = L.myEntries[i];
    const Standard_Integer aNum    = (anEntry.mySeq + 1) / 2;
    if (aNum > aBound)
    {
      const std::string aText = "Directory entry D" + std::to_string(anEntry.mySeq)
                                + " : sequence number beyond the directory section; entry dropped";
      lexerCheck()->AddFail(aText.c_str(), "Directory entry D%d : sequence number beyond the directory section; entry dropped");
      continue;
    }
    theOrder.push_back(i);
    aMax = std::max(aMax, aNum);
  }
  const auto isBefore = [&L](const std::size_t a, const std::size_t b) {
    return L.myEntries[a].mySeq < L.myEntries[b].mySeq;
  };
  // A file written in order needs no sort (nor the sort's buffer).
  if (!L.myIsIncreasing)
    std::stable_sort(theOrder.begin(), theOrder.end(), isBefore);
  return aMax;
}

// True when the parameter list holds, in order, exactly the parameters of
// the entries transferred in theOrder, each entry's in one run: the list can
// then be given whole to the reader data.  This is the case of every file
// whose parameter records follow the directory and are not interleaved.
bool isListInOrder(const std::vector<std::size_t>& theOrder)
{
  LexerState&      L        = lexer();
  Standard_Integer aNext    = 1;
  Standard_Integer aLastNum = 0;
  for (const std::size_t anIndex : theOrder)
  {
    const DirEntry&        anEntry = L.myEntries[anIndex];
    const Standard_Integer aNum    = (anEntry.mySeq + 1) / 2;
    if (aNum == aLastNum)
    {
      if (anEntry.myNbParams > 0)
        return false; // dropped with its parameters
      continue;
    }
    aLastNum = aNum;
    if (anEntry.myNbParams == 0)
      continue;
    const ParamRun& aRun = L.myRuns[static_cast<std::size_t>(anEntry.myFirstRun)];
    if (aRun.myNext >= 0 || aRun.myFirst != aNext)
      return false;
    aNext += aRun.myCount;
  }
  return aNext - 1 == L.myParams->Length();
}

// Copies the entries into the reader data in increasing entity number, each
// under its own failure handler: a bad entry is reported and the others are
// transferred.
void transferEntities(const Handle(IGESData_IGESReaderData)& theData, const std::vector<std::size_t>& theOrder)
{
  LexerState&                    L      = lexer();
  const Handle(Interface_Check)& aCheck = lexerCheck();
  const Standard_Integer         aNbRec = theData->NbRecords();
  Standard_Integer               aLastNum = 0;
  const bool                     isWhole  = isListInOrder(theOrder);
  if (isWhole)
    theData->SetParams(L.myParams);
  for (const std::size_t anIndex : theOrder)
  {
    DirEntry&              anEntry = L.myEntries[anIndex];
    const Standard_Integer aNum    = (anEntry.mySeq + 1) / 2;
    if (aNum == aLastNum)
    {
      const std::string aText =
        "Directory entry D" + std::to_string(anEntry.mySeq) + " : given twice; the second one is dropped";
      aCheck->AddFail(aText.c_str(), "Directory entry D%d : given twice; the second one is dropped");
      continue;
    }
    for (Standard_Integer aHole = aLastNum + 1; aHole < aNum; ++aHole)
    {
      const std::string aText = "Directory entry D" + std::to_string(2 * aHole - 1) + " : missing; entity "
                                + std::to_string(aHole) + " is left empty";
      aCheck->AddFail(aText.c_str(), "Directory entry D%d : missing; entity %d is left empty");
    }
    aLastNum = aNum;
    if (aNum < 1 || aNum > aNbRec)
      continue; // cannot happen: the records are sized on the entries

    L.myTransferEntity = aNum;
    L.myTransferParam  = 0;
    try
    {
      const Standard_Integer* v = anEntry.myValues;
      theData->SetDirPart(aNum, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11], v[12],
                          v[13], v[14], v[15], v[16], anEntry.myTexts[0], anEntry.myTexts[1], anEntry.myTexts[2],
                          anEntry.myTexts[3]);
      if (isWhole)
        theData->InitParams(aNum, anEntry.myNbParams);
      else
      {
        for (Standard_Integer aRun = anEntry.myFirstRun; aRun >= 0;
             aRun = L.myRuns[static_cast<std::size_t>(aRun)].myNext)
        {
          const ParamRun& aPart = L.myRuns[static_cast<std::size_t>(aRun)];
          for (Standard_Integer i = 0; i < aPart.myCount; ++i)
          {
            ++L.myTransferParam;
            theData->AddParam(aNum, L.myParams->Value(aPart.myFirst + i));
          }
        }
        theData->InitParams(aNum);
      }
    }
    catch (const Standard_OutOfMemory&)
    {
      throw; // the whole reading fails
    }
    catch (const Standard_Failure&)
    {
      if (isWhole)
        theData->SkipParams(anEntry.myNbParams); // the entity keeps none of them
      if (L.myTransferParam > 0)
        sendKeyed(aCheck, Gravity_Fail, "XSTEP_14", {MsgArg(aNum), MsgArg(L.myTransferParam)});
      else
        sendKeyed(aCheck, Gravity_Fail, "XSTEP_13", {MsgArg(aNum)});
    }
    if (anEntry.myValues[15] > 0 && anEntry.myNbParams == 0)
      entityMessage(anEntry.mySeq,
                    false,
                    "Directory entry D" + std::to_string(anEntry.mySeq) + " : announces "
                      + std::to_string(anEntry.myValues[15]) + " parameter line(s), none was read",
                    "Directory entry D%d : announces %d parameter line(s), none was read");
  }
  L.myTransferEntity = 0;
  L.myTransferParam  = 0;
}

// Gives the messages about directory entries to the checks of their
// entities in the model (the model's global check for an entry that did not
// become an entity).
void attachEntityMessages(const Handle(IGESData_IGESModel)&      theModel,
                          const Handle(IGESData_IGESReaderData)& theData,
                          const std::vector<EntityMessage>&      theMessages)
{
  for (const EntityMessage& aMsg : theMessages)
  {
    const Standard_Integer aRecord = (aMsg.mySeq + 1) / 2;
    Handle(Standard_Transient) anEnt;
    if (!theData.IsNull() && aRecord >= 1 && aRecord <= theData->NbRecords())
      anEnt = theData->BoundEntity(aRecord);
    const Standard_Integer aNum = anEnt.IsNull() ? 0 : theModel->Number(anEnt);
    Handle(Interface_Check) aCheck;
    if (aNum > 0)
    {
      Handle(Interface_ReportEntity) aReport = theModel->ReportEntity(aNum);
      if (aReport.IsNull())
      {
        aReport = new Interface_ReportEntity(new Interface_Check(anEnt), anEnt);
        theModel->SetReportEntity(aNum, aReport);
      }
      aCheck = aReport->Check();
    }
    else
      aCheck = theModel->GlobalCheck();
    if (aMsg.myIsFail)
      aCheck->AddFail(aMsg.myText.c_str(), aMsg.myOriginal.c_str());
    else
      aCheck->AddWarning(aMsg.myText.c_str(), aMsg.myOriginal.c_str());
  }
}

// Appends the messages of theFrom to the global check of theModel, in a new
// check so that no check object is shared between models.
void appendToGlobalCheck(const Handle(IGESData_IGESModel)& theModel, const Handle(Interface_Check)& theFrom)
{
  Handle(Interface_Check) aCheck = new Interface_Check();
  aCheck->GetMessages(theModel->GlobalCheck());
  aCheck->GetMessages(theFrom);
  theModel->SetGlobalCheck(aCheck);
}

// Marks the reading in progress for the whole of a reading.
class ReadingGuard
{
public:
  ReadingGuard() { lexer().myIsReading = true; }
  ~ReadingGuard()
  {
    lexerFree();
    lexer().myEntityMessages.clear();
    lexer().myEntityMessages.shrink_to_fit();
    lexer().myIsReading = false;
  }
  ReadingGuard(const ReadingGuard&)            = delete;
  ReadingGuard& operator=(const ReadingGuard&) = delete;
};

// Reads the file into theModel under the reading guard; a memory failure
// goes on to the caller.
Standard_Integer readFile(const Standard_CString                 theName,
                          const Handle(IGESData_IGESModel)&      theModel,
                          const Handle(IGESData_Protocol)&       theProtocol,
                          const Handle(IGESData_FileRecognizer)& theRecognizer,
                          const Standard_Boolean                 theModeFnes)
{
  Handle(Interface_Check)& aLexCheck = lexerCheck();
  aLexCheck                          = new Interface_Check();
  sendKeyed(aLexCheck, Gravity_Info, "XSTEP_1");

  if (theName == nullptr)
  {
    aLexCheck->AddFail("IGES file reading : no file name given");
    appendToGlobalCheck(theModel, aLexCheck);
    return -1;
  }

  Handle(IGESData_IGESReaderData) aData;
  try
  {
    int aCounts[6];
    if (loadFile(theName, aCounts, theModeFnes) != 0)
    {
      appendToGlobalCheck(theModel, aLexCheck);
      return -1;
    }
    if (aCounts[2] == 0 && aCounts[3] == 0)
    {
      aLexCheck->AddFail("IGES file reading : no global and no directory record, nothing to read");
      appendToGlobalCheck(theModel, aLexCheck);
      return -1;
    }

    LexerState&              L = lexer();
    std::vector<std::size_t> anOrder;
    const Standard_Integer   aNbRecords = nbRecordsOf(anOrder);
    const std::size_t        aNbParams  = std::min<std::size_t>(L.myNbParams, INT_MAX / 2);
    aData = new IGESData_IGESReaderData(aNbRecords, static_cast<Standard_Integer>(aNbParams));

    try
    {
      transferHeader(aData);
    }
    catch (const Standard_OutOfMemory&)
    {
      throw;
    }
    catch (const Standard_Failure&)
    {
      sendKeyed(aLexCheck, Gravity_Warning, "XSTEP_11");
    }
    if (aNbRecords > 0)
      transferEntities(aData, anOrder);
    sendKeyed(aLexCheck, Gravity_Info, "XSTEP_15", {MsgArg(aData->NbRecords())});

    // The entities' data are now in the reader data.
    const std::vector<EntityMessage> anEntityMessages = std::move(L.myEntityMessages);
    lexerFree();

    IGESData_IGESReaderTool aTool(aData, theProtocol);
    aTool.Prepare(theRecognizer);
    aTool.SetErrorHandle(Standard_True);
    aTool.SetReleaseAsRead(Standard_True); // the reader data serve this reading only
    aTool.LoadModel(theModel);
    if (theModel->Protocol().IsNull())
      theModel->SetProtocol(theProtocol);
    attachEntityMessages(theModel, aData, anEntityMessages);
  }
  catch (const Standard_OutOfMemory&)
  {
    throw;
  }
  catch (const Standard_Failure& aFailure)
  {
    std::string aText = std::string("IGES file reading : ") + aFailure.DynamicType()->Name() + " raised";
    if (aFailure.GetMessageString() != nullptr)
      aText += std::string(" : ") + aFailure.GetMessageString();
    aLexCheck->AddFail(aText.c_str(), "IGES file reading : %s raised : %s");
    appendToGlobalCheck(theModel, aLexCheck);
    return -1;
  }

  if (aLexCheck->NbFails() + aLexCheck->NbWarnings() > 0)
  {
    // The model gets a check of its own: the messages of the file first,
    // then those of its header and entities.
    Handle(Interface_Check) aCheck = new Interface_Check();
    aCheck->GetMessages(aLexCheck);
    aCheck->GetMessages(theModel->GlobalCheck());
    theModel->SetGlobalCheck(aCheck);
  }
  aLexCheck->Trace(0, 1);
  return 0;
}

// The end of a reading that ran out of memory: what the reading holds is
// released, the entities it gave a model that had none are removed again,
// and the model's global check gets a fail that says how much was asked.
Standard_Integer readingOutOfMemory(const Handle(IGESData_IGESModel)& theModel, const Standard_Integer theNbBefore)
{
  char aText[128] = "IGES file reading : ";
  const std::size_t aHead = std::strlen(aText);
  Standard_AllocationFailure::Text(aText + aHead, sizeof(aText) - aHead);
  lexerFree();
  if (theNbBefore == 0)
    theModel->ClearEntities();
  try
  {
    Handle(Interface_Check) aCheck = new Interface_Check();
    aCheck->AddFail(aText, "IGES file reading : out of memory");
    appendToGlobalCheck(theModel, aCheck);
  }
  catch (...)
  {
    // No memory even for the message: the result says it.
  }
  errno = ENOMEM;
  return 1;
}

} // namespace

Standard_Integer IGESFile_Read(const Standard_CString                 theName,
                               const Handle(IGESData_IGESModel)&      theModel,
                               const Handle(IGESData_Protocol)&       theProtocol,
                               const Handle(IGESData_FileRecognizer)& theRecognizer,
                               const Standard_Boolean                 theModeFnes)
{
  if (theModel.IsNull())
    return -1;
  const Standard_Integer aNbBefore = theModel->NbEntities();
  return Standard_AllocationFailure::Guard(
    [&] {
      if (lexer().myIsReading)
      {
        Handle(Interface_Check) aCheck = new Interface_Check();
        aCheck->AddFail("IGES file reading : another reading is in progress");
        appendToGlobalCheck(theModel, aCheck);
        return -1;
      }
      {
        ReadingGuard           aGuard;
        const Standard_Integer aStatus = readFile(theName, theModel, theProtocol, theRecognizer, theModeFnes);
        // A request refused on the way fails the reading, even where a part
        // of the reading went on without it.
        if (Standard_AllocationFailure::LastSize() == 0)
          return aStatus;
      }
      return readingOutOfMemory(theModel, aNbBefore);
    },
    [&] { return readingOutOfMemory(theModel, aNbBefore); });
}

Standard_Integer IGESFile_Read(const Standard_CString            theName,
                               const Handle(IGESData_IGESModel)& theModel,
                               const Handle(IGESData_Protocol)&  theProtocol)
{
  return IGESFile_Read(theName, theModel, theProtocol, Handle(IGESData_FileRecognizer)(), Standard_False);
}

Standard_Integer IGESFile_ReadFNES(const Standard_CString            theName,
                                   const Handle(IGESData_IGESModel)& theModel,
                                   const Handle(IGESData_Protocol)&  theProtocol)
{
  return IGESFile_Read(theName, theModel, theProtocol, Handle(IGESData_FileRecognizer)(), Standard_True);
}
