/*
 * Holds the one messenger shared by callers throughout the process.
 */
#include <Message.hxx>

const Handle(Message_Messenger)& Message::DefaultMessenger()
{
  static const Handle(Message_Messenger) THE_MESSENGER = new Message_Messenger();
  return THE_MESSENGER;
}
