// A message given by a key, with its text taken from the loaded message files
// (Message_MsgFile) and arguments filled into it.
//
// Placeholders in a message text are the two-character sequences "%s", "%d"
// and "%f".  Each Arg call fills the next placeholder still open, in the
// order of the text and whatever its letter, with the argument's text: a text
// as it is, an integer in decimal, a real in the text form of
// TCollection_AsciiString.  The text given by an argument is never searched
// for placeholders.  Arguments beyond the last placeholder are ignored;
// placeholders not filled stay in Value().
//
// When no text is loaded for the key, the text of the message is the key
// itself and arguments are ignored: Value() is the key.
#ifndef Message_Msg_HeaderFile
#define Message_Msg_HeaderFile

#include <Standard_DefineAlloc.hxx>
#include <TCollection_AsciiString.hxx>
#include <TCollection_ExtendedString.hxx>
#include <TCollection_HAsciiString.hxx>

#include <memory>

class Message_Msg
{
public:
  DEFINE_STANDARD_ALLOC

  // An empty message without key.
  Message_Msg() = default;
  // The message of theKey.
  Message_Msg(const Standard_CString theKey) { Set(theKey); }
  Message_Msg(const TCollection_AsciiString& theKey) { Set(theKey); }

  // Starts again with the text of theKey and no argument.
  Standard_EXPORT void Set(const TCollection_AsciiString& theKey);
  Standard_EXPORT void Set(const Standard_CString theKey);

  Standard_EXPORT Message_Msg& Arg(const Standard_CString theText);
  Standard_EXPORT Message_Msg& Arg(const TCollection_AsciiString& theText);
  // A null string fills the placeholder with an empty text.
  Standard_EXPORT Message_Msg& Arg(const Handle(TCollection_HAsciiString)& theText);
  Standard_EXPORT Message_Msg& Arg(const TCollection_ExtendedString& theText);
  Standard_EXPORT Message_Msg& Arg(const Standard_Integer theValue);
  Standard_EXPORT Message_Msg& Arg(const Standard_Real theValue);

  // The key given at construction.
  const TCollection_AsciiString& Key() const noexcept { return myKey; }
  // The text before any argument was filled.
  const TCollection_ExtendedString& Original() const noexcept { return myText ? *myText : myOriginal; }
  // The text with the arguments filled so far.
  const TCollection_ExtendedString& Value() const noexcept { return myIsFilled ? myValue : Original(); }
  // True when a text was loaded for the key.
  Standard_Boolean IsKnown() const noexcept { return myIsKnown; }

private:
  void fill(const TCollection_ExtendedString& theText);
  // The text of myKey from the message files, or the key itself.
  void lookUp();

  // A message is made for every value a reading checks, and most are never
  // sent: its text is the loaded one, shared, until an argument is filled
  // into a copy of it (myValue).
  TCollection_AsciiString                           myKey;
  std::shared_ptr<const TCollection_ExtendedString> myText;     // the loaded text, null when none
  TCollection_ExtendedString                        myOriginal; // the text without a loaded one (the key)
  TCollection_ExtendedString                        myValue;
  Standard_Integer                                  mySearchFrom = 1; // where the next placeholder is looked for
  Standard_Boolean                                  myIsKnown    = Standard_False;
  Standard_Boolean                                  myIsFilled   = Standard_False; // myValue holds the text
};

#endif
