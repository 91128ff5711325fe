// Sends text to a printer: standard output by default, or a chosen stream or
// printer.
//
// Send passes one piece of text with its gravity and says whether the line
// ends after it.  The output operators on a messenger handle send pieces at
// information gravity without ending the line: a text unchanged, a character,
// an integer in decimal, a real in the text form of TCollection_AsciiString;
// Message_EndLine ends the line (an empty text with the line-end flag).
// Nothing is buffered by the messenger itself.  The operators do nothing on a
// null handle, and a messenger without printer discards what it is sent.
//
//   theMessenger << "Count : " << 3 << " at " << 0.5 << Message_EndLine;
#ifndef Message_Messenger_HeaderFile
#define Message_Messenger_HeaderFile

#include <MMgt_TShared.hxx>
#include <Message_Gravity.hxx>
#include <Message_Printer.hxx>
#include <Standard_OStream.hxx>
#include <TCollection_AsciiString.hxx>
#include <TCollection_ExtendedString.hxx>
#include <TCollection_HAsciiString.hxx>

class Message_Msg;

DEFINE_STANDARD_HANDLE(Message_Messenger, MMgt_TShared)

class Message_Messenger : public MMgt_TShared
{
public:
  // A messenger printing to std::cout.
  Standard_EXPORT Message_Messenger();
  // A messenger printing to thePrinter (null: output discarded).
  explicit Message_Messenger(const Handle(Message_Printer)& thePrinter) : myPrinter(thePrinter) {}
  // A messenger printing to theStream, which must outlive it.
  Standard_EXPORT explicit Message_Messenger(Standard_OStream& theStream);

  void SetPrinter(const Handle(Message_Printer)& thePrinter) { myPrinter = thePrinter; }
  const Handle(Message_Printer)& Printer() const noexcept { return myPrinter; }

  void Send(const Standard_CString theText,
            const Message_Gravity  theGravity   = Message_Info,
            const Standard_Boolean theEndOfLine = Standard_True) const
  {
    if (!myPrinter.IsNull())
      myPrinter->Send(theText, theGravity, theEndOfLine);
  }
  void Send(const TCollection_AsciiString& theText,
            const Message_Gravity          theGravity   = Message_Info,
            const Standard_Boolean         theEndOfLine = Standard_True) const
  {
    if (!myPrinter.IsNull())
      myPrinter->Send(theText, theGravity, theEndOfLine);
  }
  void Send(const TCollection_ExtendedString& theText,
            const Message_Gravity             theGravity   = Message_Info,
            const Standard_Boolean            theEndOfLine = Standard_True) const
  {
    if (!myPrinter.IsNull())
      myPrinter->Send(theText, theGravity, theEndOfLine);
  }
  // Sends the current text of a keyed message (Message_Msg::Value).
  Standard_EXPORT void Send(const Message_Msg&     theMessage,
                            const Message_Gravity  theGravity   = Message_Info,
                            const Standard_Boolean theEndOfLine = Standard_True) const;

  DEFINE_STANDARD_RTTI(Message_Messenger)

private:
  Handle(Message_Printer) myPrinter;
};

// A manipulator of the output operators.
typedef const Handle(Message_Messenger)& (*Message_Manipulator)(const Handle(Message_Messenger)&);

// Ends the current line.
Standard_EXPORT const Handle(Message_Messenger)& Message_EndLine(const Handle(Message_Messenger)& theMessenger);

inline const Handle(Message_Messenger)& operator<<(const Handle(Message_Messenger)& theMessenger,
                                                   const Standard_CString           theText)
{
  if (!theMessenger.IsNull())
    theMessenger->Send(theText, Message_Info, Standard_False);
  return theMessenger;
}
inline const Handle(Message_Messenger)& operator<<(const Handle(Message_Messenger)& theMessenger,
                                                   const TCollection_AsciiString&   theText)
{
  if (!theMessenger.IsNull())
    theMessenger->Send(theText, Message_Info, Standard_False);
  return theMessenger;
}
// A null string sends nothing.
inline const Handle(Message_Messenger)& operator<<(const Handle(Message_Messenger)&        theMessenger,
                                                   const Handle(TCollection_HAsciiString)& theText)
{
  if (!theMessenger.IsNull() && !theText.IsNull())
    theMessenger->Send(theText->String(), Message_Info, Standard_False);
  return theMessenger;
}
inline const Handle(Message_Messenger)& operator<<(const Handle(Message_Messenger)&  theMessenger,
                                                   const TCollection_ExtendedString& theText)
{
  if (!theMessenger.IsNull())
    theMessenger->Send(theText, Message_Info, Standard_False);
  return theMessenger;
}
inline const Handle(Message_Messenger)& operator<<(const Handle(Message_Messenger)& theMessenger,
                                                   const Standard_Character         theChar)
{
  if (!theMessenger.IsNull())
    theMessenger->Send(TCollection_AsciiString(theChar), Message_Info, Standard_False);
  return theMessenger;
}
inline const Handle(Message_Messenger)& operator<<(const Handle(Message_Messenger)& theMessenger,
                                                   const Standard_Integer           theValue)
{
  if (!theMessenger.IsNull())
    theMessenger->Send(TCollection_AsciiString(theValue), Message_Info, Standard_False);
  return theMessenger;
}
inline const Handle(Message_Messenger)& operator<<(const Handle(Message_Messenger)& theMessenger,
                                                   const Standard_Real              theValue)
{
  if (!theMessenger.IsNull())
    theMessenger->Send(TCollection_AsciiString(theValue), Message_Info, Standard_False);
  return theMessenger;
}
inline const Handle(Message_Messenger)& operator<<(const Handle(Message_Messenger)& theMessenger,
                                                   const Message_Manipulator        theManipulator)
{
  return theManipulator(theMessenger);
}

#endif
