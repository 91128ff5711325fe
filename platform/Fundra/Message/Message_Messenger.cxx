/*
 * Builds messengers on stream printers and defines the two sending functions kept out of the
 * header.
 */
#include <Message_Messenger.hxx>

#include <Message_Msg.hxx>
#include <Message_PrinterOStream.hxx>

IMPLEMENT_STANDARD_RTTI(Message_Messenger, MMgt_TShared)

Message_Messenger::Message_Messenger() : myPrinter(new Message_PrinterOStream()) {}

Message_Messenger::Message_Messenger(Standard_OStream& theStream)
    : myPrinter(new Message_PrinterOStream(theStream))
{
}

// Defined here because the header only forward-declares Message_Msg.
void Message_Messenger::Send(const Message_Msg&     theMessage,
                             const Message_Gravity  theGravity,
                             const Standard_Boolean theEndOfLine) const
{
  Send(theMessage.Value(), theGravity, theEndOfLine);
}

// Has the signature of Message_Manipulator, so operator<< can call it and the chain continues.
const Handle(Message_Messenger)& Message_EndLine(const Handle(Message_Messenger)& theMessenger)
{
  if (!theMessenger.IsNull())
    theMessenger->Send("", Message_Info, Standard_True);
  return theMessenger;
}
