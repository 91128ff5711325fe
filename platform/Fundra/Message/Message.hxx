// Services of the message package.
#ifndef Message_HeaderFile
#define Message_HeaderFile

#include <Message_Messenger.hxx>

class Message
{
public:
  DEFINE_STANDARD_ALLOC

  // The process's messenger, printing to std::cout; created on the first call.
  Standard_EXPORT static const Handle(Message_Messenger)& DefaultMessenger();
};

#endif
