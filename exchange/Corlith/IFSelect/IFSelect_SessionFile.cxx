/*
 * Saves a session as lines of text and rebuilds items from such lines, keeping the working tables
 * of the running call in the object. Writing walks a list that grows on the way: sending a
 * parameter or a link to an object outside the session appends that object, so the walk reaches it
 * later. Reading goes in stages: parse everything into records and links, build the items on
 * demand, set the links, then add items to the session. Dumpers exchange parameters through mySent
 * while writing and through myCurrent while reading, so their calls have meaning only within those
 * stages.
 */
#include <IFSelect_SessionFile.hxx>

#include <IFSelect_Dispatch.hxx>
#include <IFSelect_GeneralModifier.hxx>
#include <IFSelect_IntParam.hxx>
#include <IFSelect_SelectDeduct.hxx>
#include <IFSelect_SelectExtract.hxx>
#include <IFSelect_SelectModelEntities.hxx>
#include <IFSelect_SelectModelRoots.hxx>
#include <IFSelect_SelectSignature.hxx>
#include <IFSelect_SessionDumper.hxx>
#include <IFSelect_SignType.hxx>
#include <Message_Messenger.hxx>
#include <TCollection_HAsciiString.hxx>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace
{
// Both strings are compared with whole lines, so even a trailing space makes Read refuse the
// header. Changing either one makes the files already saved unreadable.
const char* const THE_HEADER = "!work session 1";
const char* const THE_END    = "!end";

// A decimal integer, the whole text; false for anything else.
Standard_Boolean toInteger(const std::string& theText, Standard_Integer& theValue)
{
  // On an empty text strtol converts nothing and leaves anEnd at the terminator, which the test
  // below would take for a valid 0.
  if (theText.empty())
    return Standard_False;
  // strtol sets errno on overflow but does not reset it on success, so a value left by an earlier
  // call would reject a good number.
  errno          = 0;
  char*      anEnd = nullptr;
  const long aVal  = std::strtol(theText.c_str(), &anEnd, 10);
  // The range test matters where long is wider than int: 3000000000 fits a 64-bit long without any
  // error. A text such as "12a" stops at the 'a' and is refused. theValue is untouched on failure.
  if (errno != 0 || *anEnd != '\0' || aVal < INT_MIN || aVal > INT_MAX)
    return Standard_False;
  theValue = static_cast<Standard_Integer>(aVal);
  return Standard_True;
}

// Keeps a text on one line and in the form splitLine undoes: a bare quote would end the text and a
// bare newline would cut the record in two. Other control bytes become two hex digits, for example
// 0x1B gives \x1B. Bytes from 0x80 up pass unchanged, so UTF-8 text stays as it is.
void writeQuoted(std::ostream& theOut, const std::string& theText)
{
  static const char THE_HEX[] = "0123456789ABCDEF";
  theOut << '"';
  for (const char aChar : theText)
  {
    // Where char is signed, a byte such as 0xC3 is negative: without the cast it would pass the
    // test below 0x20 and index outside THE_HEX.
    const unsigned char aByte = static_cast<unsigned char>(aChar);
    switch (aChar)
    {
      case '"': theOut << "\\\""; break;
      case '\\': theOut << "\\\\"; break;
      case '\n': theOut << "\\n"; break;
      case '\r': theOut << "\\r"; break;
      case '\t': theOut << "\\t"; break;
      default:
        if (aByte < 0x20 || aByte == 0x7F)
          theOut << "\\x" << THE_HEX[aByte >> 4] << THE_HEX[aByte & 15];
        else
          theOut << aChar;
    }
  }
  theOut << '"';
}

// Gives 0 to 15, or -1 for any other character, which splitLine uses to refuse an escape. Lower
// case is accepted although writeQuoted produces upper case.
int hexDigit(const char theChar)
{
  if (theChar >= '0' && theChar <= '9')
    return theChar - '0';
  if (theChar >= 'A' && theChar <= 'F')
    return theChar - 'A' + 10;
  if (theChar >= 'a' && theChar <= 'f')
    return theChar - 'a' + 10;
  return -1;
}

// The words of a line: quoted texts (unescaped, flagged), others as they
// stand.  False, with the reason, for an unterminated text or a bad escape.
struct Word
{
  Standard_Boolean myQuoted = Standard_False;
  std::string      myText;
};

// One pass from left to right, i being the next unread character. A line such as item #3 A "x y"
// gives four words, the last one flagged as quoted. A blank line succeeds with no words. On
// failure theWords still holds the words before the bad one, so it is to be used only after a true
// answer.
Standard_Boolean splitLine(const std::string& theLine, std::vector<Word>& theWords, std::string& theReason)
{
  theWords.clear();
  std::size_t i = 0;
  const std::size_t n = theLine.size();
  while (i < n)
  {
    if (theLine[i] == ' ' || theLine[i] == '\t')
    {
      ++i;
      continue;
    }
    Word aWord;
    if (theLine[i] != '"')
    {
      while (i < n && theLine[i] != ' ' && theLine[i] != '\t')
      {
        // A quote can only open a word: ab"c" is refused instead of being split or joined by
        // guesswork.
        if (theLine[i] == '"')
        {
          theReason = "quote inside a word";
          return Standard_False;
        }
        aWord.myText += theLine[i++];
      }
      theWords.push_back(std::move(aWord));
      continue;
    }
    aWord.myQuoted = Standard_True;
    ++i;
    Standard_Boolean aClosed = Standard_False;
    while (i < n)
    {
      const char aChar = theLine[i++];
      if (aChar == '"')
      {
        aClosed = Standard_True;
        break;
      }
      if (aChar != '\\')
      {
        aWord.myText += aChar;
        continue;
      }
      // A backslash at the very end of the line leaves aClosed false, so the line is reported as
      // unterminated.
      if (i >= n)
        break;
      const char anEsc = theLine[i++];
      switch (anEsc)
      {
        case '"': aWord.myText += '"'; break;
        case '\\': aWord.myText += '\\'; break;
        case 'n': aWord.myText += '\n'; break;
        case 'r': aWord.myText += '\r'; break;
        case 't': aWord.myText += '\t'; break;
        case 'x':
        {
          // Each digit is read only after its position is checked, so a line cut after \x4 gives
          // -1 for the second one. For \x1B the values are 1 and 11, hence the byte 16 + 11 = 27.
          const int aHi = i < n ? hexDigit(theLine[i]) : -1;
          const int aLo = i + 1 < n ? hexDigit(theLine[i + 1]) : -1;
          if (aHi < 0 || aLo < 0)
          {
            theReason = "bad escape in a text";
            return Standard_False;
          }
          aWord.myText += static_cast<char>(aHi * 16 + aLo);
          i += 2;
          break;
        }
        default: theReason = "bad escape in a text"; return Standard_False;
      }
    }
    if (!aClosed)
    {
      theReason = "unterminated text";
      return Standard_False;
    }
    // Without this test, "a""b" would pass as two separate parameters.
    if (i < n && theLine[i] != ' ' && theLine[i] != '\t')
    {
      theReason = "text not followed by a space";
      return Standard_False;
    }
    theWords.push_back(std::move(aWord));
  }
  return Standard_True;
}

// "#<n>" with n >= 0 (not quoted).
Standard_Boolean toRef(const Word& theWord, Standard_Integer& theRef)
{
  // The sign tests are needed because strtol would accept "#+5" and "#-0". "#12" gives 12, and a
  // lone "#" is refused. "#0" passes, so a caller that needs a real item has to exclude 0 itself.
  return !theWord.myQuoted && theWord.myText.size() > 1 && theWord.myText[0] == '#'
      && theWord.myText[1] != '-' && theWord.myText[1] != '+'
      && toInteger(theWord.myText.substr(1), theRef) && theRef >= 0;
}

// Compares the text instead of parsing a number, so 01, +1 and a quoted "1" are all refused.
Standard_Boolean isFlag(const Word& theWord, Standard_Integer& theFlag)
{
  if (theWord.myQuoted || (theWord.myText != "0" && theWord.myText != "1"))
    return Standard_False;
  theFlag = theWord.myText == "1" ? 1 : 0;
  return Standard_True;
}

// The framework's own classes: their parameters.
Standard_Boolean writeBasic(IFSelect_SessionFile& theFile, const Handle(Standard_Transient)& theItem)
{
  // The exact type is compared, so an object of a derived class goes on to the registered dumpers.
  // If it were accepted here, it would be written under its own class name, which readBasic does
  // not know.
  const Handle(Standard_Type)& aType = theItem->DynamicType();
  if (aType == STANDARD_TYPE(IFSelect_IntParam))
  {
    theFile.SendText(TCollection_AsciiString(Handle(IFSelect_IntParam)::DownCast(theItem)->Value()).ToCString());
    return Standard_True;
  }
  if (aType == STANDARD_TYPE(TCollection_HAsciiString))
  {
    theFile.SendText(Handle(TCollection_HAsciiString)::DownCast(theItem)->ToCString());
    return Standard_True;
  }
  // Nothing is sent: the class name alone is enough for readBasic to create them again.
  if (aType == STANDARD_TYPE(IFSelect_SelectModelEntities) || aType == STANDARD_TYPE(IFSelect_SelectModelRoots))
    return Standard_True;
  if (aType == STANDARD_TYPE(IFSelect_SignType))
  {
    theFile.SendText(Handle(IFSelect_SignType)::DownCast(theItem)->NoPackage() ? "nopk" : "pk");
    return Standard_True;
  }
  if (aType == STANDARD_TYPE(IFSelect_SelectSignature))
  {
    const Handle(IFSelect_SelectSignature) aSel = Handle(IFSelect_SelectSignature)::DownCast(theItem);
    // readBasic fetches these by position: signature 1, text 2, mode 3, so both functions must
    // change together. A signature that is not a session item gets its identifier here and is
    // written later as a part.
    theFile.SendItem(aSel->Signature());
    theFile.SendText(aSel->SignatureText().ToCString());
    theFile.SendText(aSel->IsExact() ? "exact" : "contains");
    return Standard_True;
  }
  return Standard_False;
}

// Counterpart of writeBasic, with the same class names and parameter positions. False means either
// an unknown class or unusable parameters, and readOwn then asks the dumpers in both cases.
// Parameters beyond those needed are ignored.
Standard_Boolean readBasic(IFSelect_SessionFile& theFile, const std::string& theClass,
                           Handle(Standard_Transient)& theItem)
{
  const Standard_Integer aNb = theFile.NbParams();
  if (theClass == "IFSelect_IntParam")
  {
    Standard_Integer aValue = 0;
    // A reference in this place comes back as text like "#7", which toInteger refuses.
    if (aNb < 1 || !toInteger(theFile.ParamValue(1).ToCString(), aValue))
      return Standard_False;
    theItem = new IFSelect_IntParam(aValue);
    return Standard_True;
  }
  if (theClass == "TCollection_HAsciiString")
  {
    if (aNb < 1)
      return Standard_False;
    theItem = new TCollection_HAsciiString(theFile.ParamValue(1));
    return Standard_True;
  }
  if (theClass == "IFSelect_SelectModelEntities")
  {
    theItem = new IFSelect_SelectModelEntities();
    return Standard_True;
  }
  if (theClass == "IFSelect_SelectModelRoots")
  {
    theItem = new IFSelect_SelectModelRoots();
    return Standard_True;
  }
  if (theClass == "IFSelect_SignType")
  {
    if (aNb < 1)
      return Standard_False;
    const TCollection_AsciiString aMode = theFile.ParamValue(1);
    if (aMode != "nopk" && aMode != "pk")
      return Standard_False;
    theItem = new IFSelect_SignType(aMode == "nopk");
    return Standard_True;
  }
  if (theClass == "IFSelect_SelectSignature")
  {
    if (aNb < 3)
      return Standard_False;
    const TCollection_AsciiString aMode = theFile.ParamValue(3);
    if (aMode != "exact" && aMode != "contains")
      return Standard_False;
    // ItemValue may build another record first, which moves myCurrent for a while. build puts it
    // back before returning, so parameter 2 is still taken from this record, whichever argument is
    // evaluated first.
    theItem = new IFSelect_SelectSignature(Handle(IFSelect_Signature)::DownCast(theFile.ItemValue(1)),
                                           theFile.ParamValue(2), aMode == "exact");
    return Standard_True;
  }
  return Standard_False;
}
} // namespace

IFSelect_SessionFile::IFSelect_SessionFile(const Handle(IFSelect_WorkSession)& theSession)
    : mySession(theSession)
{
}

// Without a session or a messenger the text is dropped, and the returned status is then the only
// sign of trouble.
void IFSelect_SessionFile::message(const TCollection_AsciiString& theText) const
{
  if (!mySession.IsNull() && !mySession->Messenger().IsNull())
    mySession->Messenger()->Send(theText, Message_Warning, Standard_True);
}

// The tables depend on each other and are emptied together: the raw pointers in myIdents are kept
// alive by the handles in myToWrite, and myCurrent points into myRecords.
void IFSelect_SessionFile::clear()
{
  myToWrite.clear();
  myIdents.clear();
  mySent.clear();
  myRecords.clear();
  myOrder.clear();
  myLinks.clear();
  myCurrent = nullptr;
}

// ---------------------------------------------------------------- writing

Standard_Integer IFSelect_SessionFile::identOf(const Handle(Standard_Transient)& theItem)
{
  // 0 is never given to an item, so it can stand for "none" in a reference.
  if (theItem.IsNull())
    return 0;
  const auto aFound = myIdents.find(theItem.get());
  if (aFound != myIdents.end())
    return aFound->second;
  // Not a session item: a part, numbered after the session's items.
  myToWrite.push_back(theItem);
  // The size after the push is the identifier counted from 1: with 5 session slots the first part
  // gets 6. The stored handle also keeps the object alive, so its address cannot be reused by
  // another object while it serves as a key.
  const Standard_Integer anIdent = static_cast<Standard_Integer>(myToWrite.size());
  myIdents.emplace(theItem.get(), anIdent);
  return anIdent;
}

void IFSelect_SessionFile::SendText(const Standard_CString theText)
{
  Param aParam;
  // myRef keeps its default of -1, which marks the parameter as a text. A null pointer is sent as
  // an empty text.
  aParam.myText = theText == nullptr ? "" : theText;
  mySent.push_back(std::move(aParam));
}

void IFSelect_SessionFile::SendItem(const Handle(Standard_Transient)& theItem)
{
  Param aParam;
  aParam.myRef = identOf(theItem);
  mySent.push_back(std::move(aParam));
}

// Asks the built-in writer, then each dumper until one answers true. mySent is emptied before
// every try, because a dumper may send some parameters and still answer false, and these would end
// up in front of those of the next one.
Standard_Boolean IFSelect_SessionFile::writeOwn(const Handle(Standard_Transient)& theItem)
{
  mySent.clear();
  if (writeBasic(*this, theItem))
    return Standard_True;
  for (const Handle(IFSelect_SessionDumper)& aDumper : IFSelect_SessionDumper::Dumpers())
  {
    mySent.clear();
    if (aDumper->WriteOwn(*this, theItem))
      return Standard_True;
  }
  mySent.clear();
  return Standard_False;
}

IFSelect_ReturnStatus IFSelect_SessionFile::Write(const Standard_CString theFileName)
{
  std::ofstream aFile(theFileName == nullptr ? "" : theFileName, std::ios::out | std::ios::trunc);
  if (!aFile)
  {
    message(TCollection_AsciiString("Session file cannot be written : ") + (theFileName ? theFileName : ""));
    return IFSelect_RetError;
  }
  const IFSelect_ReturnStatus aStatus = Write(aFile);
  // Closing flushes what is still buffered, so a full disk may show only here. This is why the
  // stream is tested again after it. A status of fail from an incomplete save is kept if the file
  // itself is good.
  aFile.close();
  return (aStatus != IFSelect_RetError && aFile.fail()) ? IFSelect_RetError : aStatus;
}

IFSelect_ReturnStatus IFSelect_SessionFile::Write(std::ostream& theStream)
{
  clear();
  if (mySession.IsNull())
    return IFSelect_RetError;
  // Session items keep their identifiers; removed ones leave holes.
  const Standard_Integer aNbItems = mySession->NbItems();
  // Slot k stands for identifier k + 1. Reserving all the session's slots first leaves a null slot
  // for a removed item and makes identOf number the parts from aNbItems + 1.
  myToWrite.resize(static_cast<std::size_t>(aNbItems));
  for (Standard_Integer anId = 1; anId <= aNbItems; ++anId)
  {
    const Handle(Standard_Transient) anItem = mySession->Item(anId);
    myToWrite[static_cast<std::size_t>(anId - 1)] = anItem;
    if (!anItem.IsNull())
      myIdents.emplace(anItem.get(), anId);
  }

  std::ostringstream anItems, aLinks;
  Standard_Boolean   aComplete = Standard_True;
  // A null target gives no line at all. Asking for the identifier of a target can append it as a
  // new part, just as a parameter does.
  auto link = [&](const char* theKind, const Standard_Integer theFrom, const Handle(Standard_Transient)& theTo) {
    if (!theTo.IsNull())
      aLinks << theKind << " #" << theFrom << " #" << identOf(theTo) << '\n';
  };
  // Parts found on the way are appended to myToWrite: loop by index.
  for (std::size_t k = 0; k < myToWrite.size(); ++k)
  {
    // This must be a copy of the handle: writeOwn and link can append to myToWrite, and a
    // reallocation would leave a reference dangling.
    const Handle(Standard_Transient) anItem  = myToWrite[k];
    const Standard_Integer           anIdent = static_cast<Standard_Integer>(k + 1);
    if (anItem.IsNull())
      continue;
    const Standard_Boolean aPart = anIdent > aNbItems;
    if (!writeOwn(anItem))
    {
      message(TCollection_AsciiString("Session item #") + TCollection_AsciiString(anIdent) + " of type " + anItem->DynamicType()->Name()
              + " has no session dumper : not saved");
      // Skipping the rest also leaves out the item's link lines, which matters because Read
      // refuses a whole file when a link starts from an identifier without a record.
      aComplete = Standard_False;
      continue;
    }
    const std::vector<Param> aParams = std::move(mySent);
    mySent.clear();
    anItems << (aPart ? "part #" : "item #") << anIdent << ' ' << anItem->DynamicType()->Name();
    for (const Param& aParam : aParams)
    {
      anItems << ' ';
      // The test includes 0, which is written as "#0"; only -1 marks a text.
      if (aParam.myRef >= 0)
        anItems << '#' << aParam.myRef;
      else
        writeQuoted(anItems, aParam.myText);
    }
    anItems << '\n';

    // These casts accept derived classes, so the links are written for items saved by a dumper
    // too, and the dumper need not send them itself.
    if (const Handle(IFSelect_SelectDeduct) aDeduct = Handle(IFSelect_SelectDeduct)::DownCast(anItem))
      link("input", anIdent, aDeduct->Input());
    if (const Handle(IFSelect_SelectExtract) anExtract = Handle(IFSelect_SelectExtract)::DownCast(anItem))
      aLinks << "direct #" << anIdent << ' ' << (anExtract->IsDirect() ? 1 : 0) << '\n';
    if (const Handle(IFSelect_GeneralModifier) aModif = Handle(IFSelect_GeneralModifier)::DownCast(anItem))
    {
      link("selection", anIdent, aModif->Selection());
      link("dispatch", anIdent, aModif->Dispatch());
    }
    if (const Handle(IFSelect_Dispatch) aDisp = Handle(IFSelect_Dispatch)::DownCast(anItem))
      link("final", anIdent, aDisp->FinalSelection());
    // Name and active flag are asked of the session by item, so they are written only for the
    // session's own items.
    if (!aPart)
    {
      if (const Handle(TCollection_HAsciiString) aName = mySession->Name(anItem))
      {
        aLinks << "name #" << anIdent << ' ';
        writeQuoted(aLinks, aName->ToCString());
        aLinks << '\n';
      }
      aLinks << "active #" << anIdent << ' ' << (mySession->IsActive(anItem) ? 1 : 0) << '\n';
    }
  }
  // Items and links come from the same pass but are gathered apart, so that all item lines precede
  // the link lines. The stream receives nothing before this point.
  theStream << THE_HEADER << '\n' << anItems.str() << aLinks.str() << THE_END << '\n';
  clear();
  if (!theStream)
    return IFSelect_RetError;
  return aComplete ? IFSelect_RetDone : IFSelect_RetFail;
}

// ---------------------------------------------------------------- reading

Standard_Integer IFSelect_SessionFile::NbParams() const
{
  // Outside a build there is no current record: the count is then 0, and the range tests below
  // make ParamValue and ItemValue answer empty and null.
  return myCurrent == nullptr ? 0 : static_cast<Standard_Integer>(myCurrent->myParams.size());
}

TCollection_AsciiString IFSelect_SessionFile::ParamValue(const Standard_Integer theNum) const
{
  if (theNum < 1 || theNum > NbParams())
    return TCollection_AsciiString();
  const Param& aParam = myCurrent->myParams[static_cast<std::size_t>(theNum - 1)];
  if (aParam.myRef >= 0)
    return TCollection_AsciiString("#") + TCollection_AsciiString(aParam.myRef);
  return TCollection_AsciiString(aParam.myText.c_str());
}

Handle(Standard_Transient) IFSelect_SessionFile::ItemValue(const Standard_Integer theNum)
{
  if (theNum < 1 || theNum > NbParams())
    return nullptr;
  const Standard_Integer aRef = myCurrent->myParams[static_cast<std::size_t>(theNum - 1)].myRef;
  // A text holds -1 and "none" holds 0, so only real identifiers reach build.
  return aRef > 0 ? build(aRef) : nullptr;
}

Standard_Boolean IFSelect_SessionFile::readOwn(Record& theRecord)
{
  Handle(Standard_Transient) anItem;
  if (readBasic(*this, theRecord.myClass, anItem))
  {
    theRecord.myItem = anItem;
    return Standard_True;
  }
  const TCollection_AsciiString aClass(theRecord.myClass.c_str());
  // A dumper that answers true but gives a null item is passed over, and the next one is asked.
  for (const Handle(IFSelect_SessionDumper)& aDumper : IFSelect_SessionDumper::Dumpers())
    if (aDumper->ReadOwn(*this, aClass, anItem) && !anItem.IsNull())
    {
      theRecord.myItem = anItem;
      return Standard_True;
    }
  return Standard_False;
}

// Recursive through readOwn and ItemValue, so a referenced item is built first, wherever it stands
// in the file. Each record is tried once: a failed one ends in state 2 with a null item and is not
// reported again. If #1 refers to #2 and #2 back to #1, build(1) starts build(2), which gets null
// for #1, finishes, and lets #1 go on.
Handle(Standard_Transient) IFSelect_SessionFile::build(const Standard_Integer theIdent)
{
  const auto aFound = myRecords.find(theIdent);
  if (aFound == myRecords.end())
    return nullptr;
  Record& aRecord = aFound->second;
  if (aRecord.myState != 0)
    return aRecord.myItem; // built, or being built (a loop gives none)
  // Set before readOwn, so that a reference leading back here stops at the test above instead of
  // recursing without end.
  aRecord.myState      = 1;
  // Nested builds move myCurrent. Restoring it lets the outer reader go on with its own
  // parameters.
  Record* const aSaved = myCurrent;
  myCurrent            = &aRecord;
  if (!readOwn(aRecord))
    message(TCollection_AsciiString("Session file, line ") + TCollection_AsciiString(aRecord.myLine) + " : item #" + TCollection_AsciiString(theIdent) + " of type "
            + aRecord.myClass.c_str() + " not rebuilt");
  myCurrent       = aSaved;
  aRecord.myState = 2;
  return aRecord.myItem;
}

IFSelect_ReturnStatus IFSelect_SessionFile::Read(const Standard_CString theFileName)
{
  std::ifstream aFile(theFileName == nullptr ? "" : theFileName);
  if (!aFile)
  {
    message(TCollection_AsciiString("Session file cannot be opened : ") + (theFileName ? theFileName : ""));
    return IFSelect_RetVoid;
  }
  return Read(aFile);
}

IFSelect_ReturnStatus IFSelect_SessionFile::Read(std::istream& theStream)
{
  clear();
  if (mySession.IsNull())
    return IFSelect_RetError;
  // Called only before any item is built or added, so dropping the tables is enough to give up the
  // read.
  auto fail = [this](const Standard_Integer theLine, const std::string& theReason) {
    message(TCollection_AsciiString("Session file, line ") + TCollection_AsciiString(theLine) + " : " + theReason.c_str());
    clear();
    return IFSelect_RetError;
  };

  std::string       aLine;
  std::vector<Word> aWords;
  std::string       aReason;
  Standard_Integer  aNum   = 0;
  Standard_Boolean  anEnd  = Standard_False;
  while (std::getline(theStream, aLine))
  {
    ++aNum;
    // getline keeps the '\r' of a file with CRLF line ends, and the header and end lines would
    // then not match.
    if (!aLine.empty() && aLine.back() == '\r')
      aLine.pop_back();
    if (aNum == 1)
    {
      if (aLine != THE_HEADER)
        return fail(aNum, "not a work session file");
      continue;
    }
    if (anEnd)
    {
      if (aLine.find_first_not_of(" \t") != std::string::npos)
        return fail(aNum, "text after the end");
      continue;
    }
    if (aLine == THE_END)
    {
      anEnd = Standard_True;
      continue;
    }
    if (!splitLine(aLine, aWords, aReason))
      return fail(aNum, aReason);
    if (aWords.empty())
      continue;
    const std::string& aKind = aWords[0].myText;
    Standard_Integer   aFrom = 0;
    // Identifier 0 means "none" and cannot name a record. This test comes before the keyword is
    // examined, so "!end" followed by another word also fails here.
    if (aWords[0].myQuoted || aWords.size() < 2 || !toRef(aWords[1], aFrom) || aFrom == 0)
      return fail(aNum, "a line starts with a keyword and an identifier");
    if (aKind == "item" || aKind == "part")
    {
      if (aWords.size() < 3 || aWords[2].myQuoted || aWords[2].myText.empty())
        return fail(aNum, "an item has a class name");
      Record aRecord;
      aRecord.mySessionItem = aKind == "item";
      aRecord.myClass       = aWords[2].myText;
      aRecord.myLine        = aNum;
      for (std::size_t i = 3; i < aWords.size(); ++i)
      {
        // myRef stays -1 for a quoted word, so "#3" in quotes is a text while a bare #3 is a
        // reference.
        Param aParam;
        if (aWords[i].myQuoted)
          aParam.myText = aWords[i].myText;
        else if (!toRef(aWords[i], aParam.myRef))
          return fail(aNum, "a parameter is a quoted text or a reference");
        aRecord.myParams.push_back(std::move(aParam));
      }
      // emplace does not replace an existing entry, so a second use of an identifier is detected,
      // even between an item and a part.
      if (!myRecords.emplace(aFrom, std::move(aRecord)).second)
        return fail(aNum, "identifier defined twice");
      // The map has no order of its own; this list keeps the order of the file for building and
      // adding.
      myOrder.push_back(aFrom);
      continue;
    }
    if (aWords.size() != 3)
      return fail(aNum, "a link has two values");
    Link aLink;
    aLink.myKind = aKind;
    aLink.myFrom = aFrom;
    aLink.myLine = aNum;
    if (aKind == "name")
    {
      if (!aWords[2].myQuoted || aWords[2].myText.empty())
        return fail(aNum, "a name is a quoted text");
      aLink.myText = aWords[2].myText;
    }
    else if (aKind == "direct" || aKind == "active")
    {
      if (!isFlag(aWords[2], aLink.myTo))
        return fail(aNum, "a flag is 0 or 1");
    }
    else if (aKind == "input" || aKind == "selection" || aKind == "dispatch" || aKind == "final")
    {
      if (!toRef(aWords[2], aLink.myTo))
        return fail(aNum, "a link refers to an identifier");
    }
    else
      return fail(aNum, "unknown keyword " + aKind);
    myLinks.push_back(std::move(aLink));
  }
  if (aNum == 0)
    return fail(1, "not a work session file");
  if (!anEnd)
    return fail(aNum, "the file ends before its last line");
  // Checked once all lines are read, so a link may stand before its item. Only the starting end is
  // checked: a target without a record is allowed, as for an item left out when writing, and build
  // gives null for it.
  for (const Link& aLink : myLinks)
    if (myRecords.find(aLink.myFrom) == myRecords.end())
      return fail(aLink.myLine, "a link names an undefined item #" + std::to_string(aLink.myFrom));

  // Rebuild, then link.
  Standard_Boolean aComplete = Standard_True;
  // Parts count as well: one that cannot be rebuilt makes the whole result fail.
  for (const Standard_Integer anId : myOrder)
    if (build(anId).IsNull())
      aComplete = Standard_False;
  std::unordered_map<Standard_Integer, std::string> aNames;
  std::unordered_map<Standard_Integer, Standard_Boolean> anActive;
  for (const Link& aLink : myLinks)
  {
    const Handle(Standard_Transient)& anItem = myRecords[aLink.myFrom].myItem;
    if (anItem.IsNull())
      continue;
    // For these three kinds myTo is a flag or unused. Passing it to build would take a flag of 1
    // for item #1.
    const Handle(Standard_Transient) aTo =
      (aLink.myKind == "name" || aLink.myKind == "direct" || aLink.myKind == "active") ? nullptr : build(aLink.myTo);
    if (aLink.myKind == "name")
      aNames[aLink.myFrom] = aLink.myText;
    else if (aLink.myKind == "active")
      anActive[aLink.myFrom] = aLink.myTo != 0;
    else if (aLink.myKind == "direct")
    {
      if (const Handle(IFSelect_SelectExtract) anExtract = Handle(IFSelect_SelectExtract)::DownCast(anItem))
        anExtract->SetDirect(aLink.myTo != 0);
    }
    else if (aLink.myKind == "input")
    {
      // The cast of the target gives null when it is missing or not a selection, and the setter is
      // then called with null.
      if (const Handle(IFSelect_SelectDeduct) aDeduct = Handle(IFSelect_SelectDeduct)::DownCast(anItem))
        aDeduct->SetInput(Handle(IFSelect_Selection)::DownCast(aTo));
    }
    else if (aLink.myKind == "final")
    {
      if (const Handle(IFSelect_Dispatch) aDisp = Handle(IFSelect_Dispatch)::DownCast(anItem))
        aDisp->SetFinalSelection(Handle(IFSelect_Selection)::DownCast(aTo));
    }
    else if (const Handle(IFSelect_GeneralModifier) aModif = Handle(IFSelect_GeneralModifier)::DownCast(anItem))
    {
      // Parsing has refused all other keywords, so only "selection" and "dispatch" can get here.
      if (aLink.myKind == "selection")
        aModif->SetSelection(Handle(IFSelect_Selection)::DownCast(aTo));
      else
        aModif->SetDispatch(Handle(IFSelect_Dispatch)::DownCast(aTo));
    }
  }
  // Adding comes last, when the links between the items are already set.
  for (const Standard_Integer anId : myOrder)
  {
    const Record& aRecord = myRecords[anId];
    if (!aRecord.mySessionItem || aRecord.myItem.IsNull())
      continue;
    const auto             anAct  = anActive.find(anId);
    // An item without an "active" line is added as active.
    const Standard_Boolean isOn   = anAct == anActive.end() || anAct->second;
    const auto             aName  = aNames.find(anId);
    // Without a name the || goes straight to AddItem; with one, it gets there only if the session
    // answers 0.
    if (aName == aNames.end() || mySession->AddNamedItem(aName->second.c_str(), aRecord.myItem, isOn) == 0)
      mySession->AddItem(aRecord.myItem, isOn);
  }
  clear();
  return aComplete ? IFSelect_RetDone : IFSelect_RetFail;
}
