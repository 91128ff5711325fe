// Loads a small message file from a directory named by an environment
// variable, fills a keyed message with arguments, and prints it with a few
// string operations through the default messenger.
#include <Message.hxx>
#include <Message_Msg.hxx>
#include <Message_MsgFile.hxx>
#include <TCollection_HAsciiString.hxx>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

// Writes a one-entry message file into a fresh temporary directory and loads it through an
// environment variable before looking up any key. The string operations that follow work on
// literals and need no file.
int main()
{
  std::string aDirectory = (std::filesystem::temp_directory_path() / "qvr_messages_XXXXXX").string();
  // mkdtemp overwrites the six X in place, so from here on aDirectory holds the real path.
  if (mkdtemp(aDirectory.data()) == nullptr)
    return 1;
  {
    // The enclosing block closes the stream, which flushes the text before LoadFromEnv reads it.
    std::ofstream aFile(std::filesystem::path(aDirectory) / "DEMO");
    aFile << "! messages of the demonstration\n"
          << ".DEMO_1\n"
          << "Entity %d (%s) : parameter %d out of range, value %f\n";
  }
  setenv("QVR_DEMO_MESSAGES", aDirectory.c_str(), 1);
  const bool aLoaded = Message_MsgFile::LoadFromEnv("QVR_DEMO_MESSAGES", "DEMO", "");

  const Handle(Message_Messenger)& aMessenger = Message::DefaultMessenger();
  aMessenger << "message file loaded: " << (aLoaded ? "yes" : "no") << Message_EndLine;

  Message_Msg aMessage("DEMO_1");
  aMessage.Arg(12).Arg("Line").Arg(3).Arg(1.0 / 3.0);
  aMessenger->Send(aMessage, Message_Info);
  Message_Msg anUnknown("DEMO_2");
  aMessenger << "a key without text gives: " << anUnknown.Value() << Message_EndLine;

  Handle(TCollection_HAsciiString) aField = new TCollection_HAsciiString("11HHello world");
  // Positions count from 1: the first H is at 3, so characters 1 to 2 give the count 11 and
  // characters 4 to 14 the text Hello world.
  const int aMarker = aField->Search("H");
  Handle(TCollection_HAsciiString) aCount = aField->SubString(1, aMarker - 1);
  aMessenger << "Hollerith \"" << aField->ToCString() << "\": count " << aCount->IntegerValue()
             << ", text \"" << aField->SubString(aMarker + 1, aField->Length())->ToCString() << "\""
             << Message_EndLine;
  TCollection_AsciiString aDate("20240229.235959");
  aMessenger << "date " << aDate << " is a real: " << (aDate.IsRealValue() ? "yes" : "no")
             << ", second token of \"a b c\": " << TCollection_AsciiString("a b c").Token(" ", 2)
             << ", 0.1 + 0.2 = " << 0.1 + 0.2 << Message_EndLine;

  std::error_code anError;
  // The error_code overload reports failure without throwing, so a failed removal still returns 0.
  std::filesystem::remove_all(aDirectory, anError);
  return 0;
}
