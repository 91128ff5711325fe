// Runs commands on a work session.  A command line is split into words at
// blanks; its first word names a command registered by an activator.  The
// form "<name> = <command> <args>" runs the command and records the item it
// makes under that name.
//
// Execute(line) runs one line: void for an empty line, stop for "x" or
// "exit", error for an unknown command (the message
// "Command : <word> unknown" goes to the session's messenger), else the
// status of the activator's Do.  RecordItem(item), called by item commands,
// adds the item to the session (under the line's name when it has one):
// done, or fail for a null item or an item the session refuses.
// ReadScript(file) runs the lines of a file ("": the standard input, with
// the prompt before each line) until its end or a stop; void when the file
// cannot be opened.
#ifndef IFSelect_SessionPilot_HeaderFile
#define IFSelect_SessionPilot_HeaderFile

#include <IFSelect_Activator.hxx>
#include <IFSelect_WorkLibrary.hxx>
#include <IFSelect_WorkSession.hxx>

#include <vector>

class IFSelect_SessionPilot : public MMgt_TShared
{
public:
  Standard_EXPORT explicit IFSelect_SessionPilot(const Standard_CString thePrompt = "");

  void SetSession(const Handle(IFSelect_WorkSession)& theWS) { mySession = theWS; }
  const Handle(IFSelect_WorkSession)& Session() const noexcept { return mySession; }
  void SetLibrary(const Handle(IFSelect_WorkLibrary)& theLib) { myLibrary = theLib; }
  const Handle(IFSelect_WorkLibrary)& Library() const noexcept { return myLibrary; }
  Standard_CString                    Prompt() const noexcept { return myPrompt.ToCString(); }

  Standard_EXPORT void SetCommandLine(const TCollection_AsciiString& theLine);
  const TCollection_AsciiString& CommandLine() const noexcept { return myLine; }
  Standard_Integer NbWords() const noexcept { return static_cast<Standard_Integer>(myWords.size()); }
  // Word theNum from 0 (the command); an empty text beyond the last.
  Standard_EXPORT const TCollection_AsciiString& Word(const Standard_Integer theNum) const;
  Standard_CString Arg(const Standard_Integer theNum) const { return Word(theNum).ToCString(); }
  // The line from word theNum on, as written; "" beyond the last word.
  Standard_EXPORT Standard_CString CommandPart(const Standard_Integer theNum = 0) const;
  // The name given by "<name> = ...", "" when none.
  Standard_CString RecordName() const noexcept { return myRecordName.ToCString(); }

  Standard_EXPORT IFSelect_ReturnStatus Execute(const TCollection_AsciiString& theLine);
  Standard_EXPORT IFSelect_ReturnStatus RecordItem(const Handle(Standard_Transient)& theItem);
  Standard_EXPORT IFSelect_ReturnStatus ReadScript(const Standard_CString theFile = "");

  // The session's messenger, the default one without session.
  Standard_EXPORT Handle(Message_Messenger) Messenger() const;

  DEFINE_STANDARD_RTTI(IFSelect_SessionPilot)

private:
  Handle(IFSelect_WorkSession)         mySession;
  Handle(IFSelect_WorkLibrary)         myLibrary;
  TCollection_AsciiString              myPrompt;
  TCollection_AsciiString              myLine;
  TCollection_AsciiString              myRecordName;
  std::vector<TCollection_AsciiString> myWords;
  std::vector<std::size_t>             myStarts; // offset of each word in myLine
};

#endif
