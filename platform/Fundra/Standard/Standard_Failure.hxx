// Base of every exception of the kernel and of the system.
//
// Exceptions are ordinary C++ exceptions: Raise throws an object of the
// class itself, so a handler for Standard_Failure (or for any base) catches
// it.  The message may be absent (a null text), which is not the same as an
// empty text: GetMessageString returns nullptr for the former, "" for the
// latter.
#ifndef Standard_Failure_HeaderFile
#define Standard_Failure_HeaderFile

#include <Standard_DefineHandle.hxx>
#include <Standard_OStream.hxx>
#include <Standard_SStream.hxx>

#include <exception>

DEFINE_STANDARD_HANDLE(Standard_Failure, Standard_Transient)

class Standard_Failure : public Standard_Transient, public std::exception
{
public:
  // No message.
  Standard_EXPORT Standard_Failure();
  // A copy of theMessage; a null pointer gives no message.
  Standard_EXPORT explicit Standard_Failure(const Standard_CString theMessage);
  Standard_EXPORT Standard_Failure(const Standard_Failure& theOther);
  Standard_EXPORT Standard_Failure& operator=(const Standard_Failure& theOther);
  Standard_EXPORT ~Standard_Failure() override;

  // The message, nullptr when there is none.
  Standard_CString GetMessageString() const noexcept { return myMessage; }
  Standard_Boolean HasMessage() const noexcept { return myMessage != nullptr; }
  Standard_EXPORT void SetMessageString(const Standard_CString theMessage);

  // The message for std::exception handlers ("" when there is none).
  Standard_EXPORT const char* what() const noexcept override;

  Standard_EXPORT void Print(Standard_OStream& theStream) const;

  // Stores theMessage and throws this exception again.
  Standard_NORETURN Standard_EXPORT void Reraise(const Standard_CString theMessage);
  Standard_NORETURN Standard_EXPORT void Reraise(const Standard_SStream& theReason);

  // Throws a copy of this object as an exception of its own class.
  Standard_NORETURN Standard_EXPORT virtual void Throw() const;

  Standard_NORETURN Standard_EXPORT static void Raise();
  Standard_NORETURN Standard_EXPORT static void Raise(const Standard_CString theMessage);
  Standard_NORETURN Standard_EXPORT static void Raise(const Standard_SStream& theReason);

  // A new exception carrying theMessage, not thrown.
  Standard_EXPORT static Handle_Standard_Failure NewInstance(const Standard_CString theMessage);

  DEFINE_STANDARD_RTTI(Standard_Failure)

private:
  char* myMessage;
};

Standard_EXPORT Standard_OStream& operator<<(Standard_OStream& theStream,
                                             const Standard_Failure& theFailure);

// Declares an exception class C derived from Base, with the interface of
// Standard_Failure; pair it with IMPLEMENT_STANDARD_EXCEPTION(C, Base) in
// the source.
#define DEFINE_STANDARD_EXCEPTION(Class, Base)                                        \
  DEFINE_STANDARD_HANDLE(Class, Base)                                                \
  class Class : public Base                                                          \
  {                                                                                  \
  public:                                                                            \
    Class() {}                                                                       \
    explicit Class(const Standard_CString theMessage) : Base(theMessage) {}          \
    Standard_NORETURN void Throw() const override { throw *this; }                   \
    Standard_NORETURN static void Raise() { throw Class(); }                         \
    Standard_NORETURN static void Raise(const Standard_CString theMessage)           \
    {                                                                                \
      throw Class(theMessage);                                                       \
    }                                                                                \
    Standard_NORETURN static void Raise(const Standard_SStream& theReason)           \
    {                                                                                \
      throw Class(theReason.str().c_str());                                          \
    }                                                                                \
    static Handle_##Class NewInstance(const Standard_CString theMessage)            \
    {                                                                                \
      return new Class(theMessage);                                                  \
    }                                                                                \
    DEFINE_STANDARD_RTTI(Class)                                                      \
  };

#define IMPLEMENT_STANDARD_EXCEPTION(Class, Base) IMPLEMENT_STANDARD_RTTI(Class, Base)

#endif
