// Saving a work session to a text file and reading it back.
//
// The file is made of lines:
//   !work session 1                  first line
//   item #<id> <class> <param>...    an item of the session
//   part #<id> <class> <param>...    an item that session items refer to
//                                    without its being a session item
//   input #<id> #<id>                the input of a deduct selection
//   direct #<id> 0|1                 the sense of an extract selection
//   selection #<id> #<id>            the selection of a modifier
//   dispatch #<id> #<id>             the dispatch a modifier is for
//   final #<id> #<id>                the final selection of a dispatch
//   name #<id> "<text>"              the name of a session item
//   active #<id> 0|1                 whether a session item is active
//   !end                             last line
// A parameter is a quoted text ("..." with \" \\ \n \r \t and \xHH
// escapes) or a reference #<id> to another item of the file (#0: none).
// Identifiers are the session's own for session items, and follow them for
// parts; reading gives new identifiers in the session read into.
//
// The own parameters of an item are written by the framework for its own
// classes (integer parameters, texts, the model selections, type
// signatures and signature selections), else by the first registered
// session dumper that knows the item's class.  An item no one knows is
// left out with a message (the writing then answers fail); a reference to
// it reads back as none.
//
// Reading checks the whole file before it changes anything: a file that
// cannot be opened answers void; a malformed line (the message gives its
// number) or a missing last line answers error and leaves the session as it
// was.  Otherwise the items are rebuilt, their links set, and the session
// items added in the order of the file with their names and active flags;
// a name already used in the session is refused by the session and the
// item added without it.  Done when every item was rebuilt, fail when some
// were not (the others are added all the same).
#ifndef IFSelect_SessionFile_HeaderFile
#define IFSelect_SessionFile_HeaderFile

#include <IFSelect_ReturnStatus.hxx>
#include <IFSelect_WorkSession.hxx>

#include <iosfwd>
#include <string>
#include <unordered_map>
#include <vector>

class IFSelect_SessionFile
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT explicit IFSelect_SessionFile(const Handle(IFSelect_WorkSession)& theSession);

  const Handle(IFSelect_WorkSession)& WorkSession() const noexcept { return mySession; }

  Standard_EXPORT IFSelect_ReturnStatus Write(const Standard_CString theFileName);
  Standard_EXPORT IFSelect_ReturnStatus Read(const Standard_CString theFileName);
  Standard_EXPORT IFSelect_ReturnStatus Write(std::ostream& theStream);
  Standard_EXPORT IFSelect_ReturnStatus Read(std::istream& theStream);

  // --- For a dumper writing the own parameters of an item
  Standard_EXPORT void SendText(const Standard_CString theText);
  // Written as the item's identifier; a null item as none.
  Standard_EXPORT void SendItem(const Handle(Standard_Transient)& theItem);

  // --- For a dumper rebuilding an item, numbered from 1
  Standard_EXPORT Standard_Integer NbParams() const;
  // The text of a parameter ("#<id>" for a reference), "" outside the range.
  Standard_EXPORT TCollection_AsciiString ParamValue(const Standard_Integer theNum) const;
  // The item a parameter refers to, rebuilt if need be; null for a text,
  // for none, outside the range and for an item that could not be rebuilt.
  Standard_EXPORT Handle(Standard_Transient) ItemValue(const Standard_Integer theNum);

private:
  struct Param
  {
    Standard_Integer myRef = -1; // -1: a text
    std::string      myText;
  };
  struct Record
  {
    Standard_Boolean           mySessionItem = Standard_True;
    std::string                myClass;
    std::vector<Param>         myParams;
    Standard_Integer           myLine  = 0;
    Standard_Integer           myState = 0; // 0 to build, 1 building, 2 built
    Handle(Standard_Transient) myItem;
  };
  struct Link
  {
    std::string      myKind;
    Standard_Integer myFrom = 0;
    Standard_Integer myTo   = 0; // an identifier, or the flag of direct/active
    std::string      myText;     // the name
    Standard_Integer myLine = 0;
  };

  Standard_Integer           identOf(const Handle(Standard_Transient)& theItem);
  Standard_Boolean           writeOwn(const Handle(Standard_Transient)& theItem);
  Standard_Boolean           readOwn(Record& theRecord);
  Handle(Standard_Transient) build(const Standard_Integer theIdent);
  void                       message(const TCollection_AsciiString& theText) const;
  void                       clear();

  Handle(IFSelect_WorkSession)                       mySession;
  // Writing: the items to write by identifier, the parameters being sent.
  std::vector<Handle(Standard_Transient)>            myToWrite;
  std::unordered_map<const Standard_Transient*, Standard_Integer> myIdents;
  std::vector<Param>                                 mySent;
  // Reading: the records by identifier, the links, the record being read.
  std::unordered_map<Standard_Integer, Record>       myRecords;
  std::vector<Standard_Integer>                      myOrder;
  std::vector<Link>                                  myLinks;
  Record*                                            myCurrent = nullptr;
};

#endif
