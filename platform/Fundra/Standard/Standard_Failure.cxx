/*
 * Holds the message handling and throwing shared by the exception classes. Each object owns a
 * private copy of its text, so a thrown copy stays valid after the original is destroyed. Both
 * Reraise forms store the new text, then go through the virtual Throw, which keeps the object's
 * own class.
 */
#include <Standard_Failure.hxx>

#include <cstring>
#include <exception>

IMPLEMENT_STANDARD_RTTI(Standard_Failure, Standard_Transient)

namespace
{
char* copyMessage(const Standard_CString theMessage)
{
  if (theMessage == nullptr)
    return nullptr;
  const std::size_t aLen  = std::strlen(theMessage);
  // One byte more than the length, for the ending zero: "abc" takes 4.
  char*             aCopy = new char[aLen + 1];
  std::memcpy(aCopy, theMessage, aLen + 1);
  return aCopy;
}
} // namespace

Standard_Failure::Standard_Failure() : myMessage(nullptr) {}

Standard_Failure::Standard_Failure(const Standard_CString theMessage)
    : myMessage(copyMessage(theMessage))
{
}

Standard_Failure::Standard_Failure(const Standard_Failure& theOther)
    : Standard_Transient(theOther),
      std::exception(theOther),
      myMessage(copyMessage(theOther.myMessage))
{
}

Standard_Failure& Standard_Failure::operator=(const Standard_Failure& theOther)
{
  if (this != &theOther)
    SetMessageString(theOther.myMessage);
  return *this;
}

Standard_Failure::~Standard_Failure()
{
  delete[] myMessage;
}

void Standard_Failure::SetMessageString(const Standard_CString theMessage)
{
  // Copied before the old text is released: theMessage may point into myMessage, and if new
  // throws, the old message stays.
  char* aCopy = copyMessage(theMessage);
  delete[] myMessage;
  myMessage = aCopy;
}

const char* Standard_Failure::what() const noexcept
{
  return myMessage != nullptr ? myMessage : "";
}

void Standard_Failure::Print(Standard_OStream& theStream) const
{
  theStream << DynamicType()->Name();
  if (myMessage != nullptr && myMessage[0] != '\0')
    theStream << ": " << myMessage;
}

void Standard_Failure::Reraise(const Standard_CString theMessage)
{
  SetMessageString(theMessage);
  Throw();
  std::terminate(); // Throw never returns
}

void Standard_Failure::Reraise(const Standard_SStream& theReason)
{
  // The temporary string lives to the end of this statement, long enough to be copied.
  SetMessageString(theReason.str().c_str());
  Throw();
  std::terminate(); // Throw never returns
}

void Standard_Failure::Throw() const
{
  // A throw uses the static type, here Standard_Failure, so derived classes must override Throw to
  // avoid being sliced.
  throw *this;
}

void Standard_Failure::Raise()
{
  throw Standard_Failure();
}

void Standard_Failure::Raise(const Standard_CString theMessage)
{
  throw Standard_Failure(theMessage);
}

void Standard_Failure::Raise(const Standard_SStream& theReason)
{
  throw Standard_Failure(theReason.str().c_str());
}

Handle_Standard_Failure Standard_Failure::NewInstance(const Standard_CString theMessage)
{
  return new Standard_Failure(theMessage);
}

Standard_OStream& operator<<(Standard_OStream& theStream, const Standard_Failure& theFailure)
{
  theFailure.Print(theStream);
  return theStream;
}
