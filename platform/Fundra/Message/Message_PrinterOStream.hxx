// A printer writing to a standard output stream (std::cout by default).
//
// Text is written as it comes, in UTF-8; a line end writes "\n" and flushes
// the stream.  The gravity does not change the output.  The stream must
// outlive the printer.
#ifndef Message_PrinterOStream_HeaderFile
#define Message_PrinterOStream_HeaderFile

#include <Message_Printer.hxx>
#include <Standard_OStream.hxx>

DEFINE_STANDARD_HANDLE(Message_PrinterOStream, Message_Printer)

class Message_PrinterOStream : public Message_Printer
{
public:
  // A printer on std::cout.
  Standard_EXPORT Message_PrinterOStream();
  // A printer on theStream.
  explicit Message_PrinterOStream(Standard_OStream& theStream) : myStream(&theStream) {}

  Standard_OStream& Stream() const noexcept { return *myStream; }

  Standard_EXPORT void Send(const TCollection_ExtendedString& theText,
                            const Message_Gravity             theGravity,
                            const Standard_Boolean            theEndOfLine) const override;
  Standard_EXPORT void Send(const Standard_CString theText,
                            const Message_Gravity  theGravity,
                            const Standard_Boolean theEndOfLine) const override;
  Standard_EXPORT void Send(const TCollection_AsciiString& theText,
                            const Message_Gravity          theGravity,
                            const Standard_Boolean         theEndOfLine) const override;

  DEFINE_STANDARD_RTTI(Message_PrinterOStream)

private:
  void endLine(const Standard_Boolean theEndOfLine) const
  {
    if (theEndOfLine)
      *myStream << '\n' << std::flush;
  }

  Standard_OStream* myStream;
};

#endif
