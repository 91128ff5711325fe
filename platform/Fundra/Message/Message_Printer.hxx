// Destination of the text a messenger sends.
//
// A printer receives the pieces of text in the order they are sent, each
// with its gravity and a flag telling whether the current line ends after
// it.  Derived printers implement the extended-string form; the other two
// forms convert to it unless a printer has a faster way.
#ifndef Message_Printer_HeaderFile
#define Message_Printer_HeaderFile

#include <MMgt_TShared.hxx>
#include <Message_Gravity.hxx>
#include <TCollection_AsciiString.hxx>
#include <TCollection_ExtendedString.hxx>

DEFINE_STANDARD_HANDLE(Message_Printer, MMgt_TShared)

class Message_Printer : public MMgt_TShared
{
public:
  virtual void Send(const TCollection_ExtendedString& theText,
                    const Message_Gravity             theGravity,
                    const Standard_Boolean            theEndOfLine) const = 0;

  Standard_EXPORT virtual void Send(const Standard_CString theText,
                                    const Message_Gravity  theGravity,
                                    const Standard_Boolean theEndOfLine) const;

  Standard_EXPORT virtual void Send(const TCollection_AsciiString& theText,
                                    const Message_Gravity          theGravity,
                                    const Standard_Boolean         theEndOfLine) const;

  DEFINE_STANDARD_RTTI(Message_Printer)
};

#endif
