/*
 * Splits a command line into words, finds the activator for the first word and runs it, taking
 * lines one at a time from a script or standard input. SetCommandLine leaves the words, their
 * offsets and the name to record in the pilot, which is handed to the activator so that it can
 * read them back. RecordItem uses that same name, so it must be called before another line is set.
 */
#include <IFSelect_SessionPilot.hxx>

#include <Message.hxx>

#include <fstream>
#include <iostream>
#include <string>

IMPLEMENT_STANDARD_RTTI(IFSelect_SessionPilot, MMgt_TShared)

IFSelect_SessionPilot::IFSelect_SessionPilot(const Standard_CString thePrompt) : myPrompt(thePrompt) {}

void IFSelect_SessionPilot::SetCommandLine(const TCollection_AsciiString& theLine)
{
  myWords.clear();
  myStarts.clear();
  myRecordName = TCollection_AsciiString();
  const std::string aText(theLine.ToCString());
  std::size_t       aPos = 0;
  std::vector<std::pair<std::size_t, std::string>> aWords;
  while (true)
  {
    aPos = aText.find_first_not_of(" \t\r\n", aPos);
    if (aPos == std::string::npos)
      break;
    const std::size_t anEnd = aText.find_first_of(" \t\r\n", aPos);
    aWords.emplace_back(aPos, aText.substr(aPos, anEnd == std::string::npos ? std::string::npos : anEnd - aPos));
    aPos = anEnd;
  }
  std::size_t aFirst = 0;
  // Three words are required, so "r =" alone is taken as a command named r.
  if (aWords.size() >= 3 && aWords[1].second == "=")
  {
    myRecordName = TCollection_AsciiString(aWords[0].second.c_str());
    aFirst       = 2;
  }
  // Offsets are counted from the first command word. For "r = cmd  a b" the base is 4, myLine
  // becomes "cmd  a b" and the offsets are 0, 5 and 7.
  const std::size_t aBase = aFirst < aWords.size() ? aWords[aFirst].first : aText.size();
  myLine                  = TCollection_AsciiString(aText.substr(aBase).c_str());
  for (std::size_t i = aFirst; i < aWords.size(); ++i)
  {
    myWords.emplace_back(aWords[i].second.c_str());
    myStarts.push_back(aWords[i].first - aBase);
  }
}

const TCollection_AsciiString& IFSelect_SessionPilot::Word(const Standard_Integer theNum) const
{
  static const TCollection_AsciiString theEmpty;
  return theNum < 0 || theNum >= NbWords() ? theEmpty : myWords[theNum];
}

Standard_CString IFSelect_SessionPilot::CommandPart(const Standard_Integer theNum) const
{
  if (theNum < 0 || theNum >= NbWords())
    return "";
  // Gives the rest of the line with its spacing intact. The pointer goes into myLine, so it holds
  // only until the next SetCommandLine.
  return myLine.ToCString() + myStarts[theNum];
}

Handle(Message_Messenger) IFSelect_SessionPilot::Messenger() const
{
  return mySession.IsNull() ? Message::DefaultMessenger() : mySession->Messenger();
}

IFSelect_ReturnStatus IFSelect_SessionPilot::Execute(const TCollection_AsciiString& theLine)
{
  SetCommandLine(theLine);
  if (NbWords() == 0)
    return IFSelect_RetVoid;
  if (Word(0).IsEqual("x") || Word(0).IsEqual("exit"))
    return IFSelect_RetStop;
  Standard_Integer           aNumber = 0;
  Handle(IFSelect_Activator) anActor;
  Standard_Boolean           aSet = Standard_False;
  if (!IFSelect_Activator::Select(Word(0).ToCString(), aNumber, anActor, aSet))
  {
    Messenger() << "Command : " << Word(0) << " unknown" << Message_EndLine;
    return IFSelect_RetError;
  }
  return anActor->Do(aNumber, this);
}

IFSelect_ReturnStatus IFSelect_SessionPilot::RecordItem(const Handle(Standard_Transient)& theItem)
{
  if (theItem.IsNull())
  {
    Messenger() << "No item produced" << Message_EndLine;
    return IFSelect_RetFail;
  }
  if (mySession.IsNull())
    return IFSelect_RetFail;
  // Unlike reading a session file, a refused name is not followed by an unnamed add: the command
  // just fails.
  const Standard_Integer anIdent = myRecordName.Length() > 0
                                     ? mySession->AddNamedItem(myRecordName.ToCString(), theItem)
                                     : mySession->AddItem(theItem);
  return anIdent > 0 ? IFSelect_RetDone : IFSelect_RetFail;
}

IFSelect_ReturnStatus IFSelect_SessionPilot::ReadScript(const Standard_CString theFile)
{
  const Standard_Boolean anInteractive = theFile == nullptr || theFile[0] == '\0';
  std::ifstream          aFile;
  if (!anInteractive)
  {
    aFile.open(theFile);
    if (!aFile)
      return IFSelect_RetVoid;
  }
  std::istream& anInput = anInteractive ? std::cin : aFile;
  std::string   aLine;
  while (true)
  {
    if (anInteractive)
      std::cout << myPrompt.ToCString() << std::flush;
    if (!std::getline(anInput, aLine))
      break;
    // Other statuses are ignored, so a failed command does not end the script. An exit ends this
    // loop only, and the caller gets done.
    if (Execute(TCollection_AsciiString(aLine.c_str())) == IFSelect_RetStop)
      break;
  }
  return IFSelect_RetDone;
}
