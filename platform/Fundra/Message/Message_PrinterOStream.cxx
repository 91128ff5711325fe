/*
 * Writes each piece of text straight to a stream the printer points to but does not own. The three
 * Send forms work alike: text first, then endLine, which acts only when the flag is set.
 */
#include <Message_PrinterOStream.hxx>

#include <iostream>

IMPLEMENT_STANDARD_RTTI(Message_PrinterOStream, Message_Printer)

Message_PrinterOStream::Message_PrinterOStream() : myStream(&std::cout) {}

void Message_PrinterOStream::Send(const TCollection_ExtendedString& theText,
                                  const Message_Gravity,
                                  const Standard_Boolean theEndOfLine) const
{
  theText.Print(*myStream);
  endLine(theEndOfLine);
}

// Writes the bytes directly, without the base class's conversion to an extended string. A null
// text writes nothing, but a requested line end still goes out.
void Message_PrinterOStream::Send(const Standard_CString theText,
                                  const Message_Gravity,
                                  const Standard_Boolean theEndOfLine) const
{
  if (theText != nullptr)
    *myStream << theText;
  endLine(theEndOfLine);
}

void Message_PrinterOStream::Send(const TCollection_AsciiString& theText,
                                  const Message_Gravity,
                                  const Standard_Boolean theEndOfLine) const
{
  theText.Print(*myStream);
  endLine(theEndOfLine);
}
