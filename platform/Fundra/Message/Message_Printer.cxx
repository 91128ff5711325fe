/*
 * Gives printers default forms for C strings and ASCII strings. Both convert the text and forward
 * to the extended-string Send that a derived printer must implement, with gravity and line-end
 * flag unchanged.
 */
#include <Message_Printer.hxx>

IMPLEMENT_STANDARD_RTTI(Message_Printer, MMgt_TShared)

void Message_Printer::Send(const Standard_CString theText,
                           const Message_Gravity  theGravity,
                           const Standard_Boolean theEndOfLine) const
{
  Send(TCollection_ExtendedString(theText), theGravity, theEndOfLine);
}

void Message_Printer::Send(const TCollection_AsciiString& theText,
                           const Message_Gravity          theGravity,
                           const Standard_Boolean         theEndOfLine) const
{
  Send(TCollection_ExtendedString(theText), theGravity, theEndOfLine);
}
