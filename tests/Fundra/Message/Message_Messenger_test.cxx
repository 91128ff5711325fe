/*
 * Follows text from a messenger to its printer. In these tests each streamed value travels as a
 * separate piece that leaves the line open, and Message_EndLine sends an empty piece whose flag
 * closes it, while Send takes gravity and flag from its caller. Results are read back from a
 * string stream, or from a recording printer when the boundaries between pieces matter. Null
 * messengers, null printers, keyed messages and the shared default messenger are covered too.
 */
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <Message_Msg.hxx>
#include <Message_MsgFile.hxx>
#include <Message_PrinterOStream.hxx>

#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace
{
// Keeps every piece a messenger sends, with its gravity and line-end flag.
class RecordingPrinter : public Message_Printer
{
public:
  struct Piece
  {
    std::string     myText;
    Message_Gravity myGravity;
    bool            myEndOfLine;
  };

  void Send(const TCollection_ExtendedString& theText,
            const Message_Gravity             theGravity,
            const Standard_Boolean            theEndOfLine) const override
  {
    // The text is converted to a byte string here, so tests can compare it with plain literals.
    myPieces.push_back({TCollection_AsciiString(theText).ToCString(), theGravity, theEndOfLine});
  }

  // Mutable because Send is const in the printer interface but has to append here.
  mutable std::vector<Piece> myPieces;
};
} // namespace

TEST(MessageMessenger, PiecesStayOnOneLineUntilTheLineEnd)
{
  std::ostringstream        aStream;
  Handle(Message_Messenger) aMessenger = new Message_Messenger(aStream);
  aMessenger << "Count : " << 3 << " at " << 0.5 << ' ' << -1.0e-7 << Message_EndLine;
  // The null string handle adds nothing, so "label" is followed directly by the colon. The two
  // bytes C3 A9 are one accented letter in UTF-8 and must come out as the same two bytes.
  aMessenger << TCollection_AsciiString("label") << Handle(TCollection_HAsciiString)() << ":"
             << TCollection_ExtendedString("\xC3\xA9") << Message_EndLine;
  aMessenger->Send("sent alone", Message_Warning, Standard_True);
  aMessenger->Send("a piece", Message_Info, Standard_False);
  // An empty text with the flag set still closes the line that "a piece" left open.
  aMessenger->Send("", Message_Info, Standard_True);
  // Reals reach the output in the string's text form of a real.
  aMessenger << 1.0 / 3.0 << " " << 2.0e100 << Message_EndLine;
  // One third is expected through the same conversion the messenger should use, so this test does
  // not fix its number of digits.
  EXPECT_EQ(aStream.str(), "Count : 3 at 0.5 -1e-07\n"
                           "label:\xC3\xA9\n"
                           "sent alone\n"
                           "a piece\n"
                           + std::string(TCollection_AsciiString(1.0 / 3.0).ToCString()) + " 2e+100\n");

  // Output operators on a null messenger do nothing.
  Handle(Message_Messenger) aNull;
  aNull << "ignored" << 1 << 2.0 << Message_EndLine;
}

TEST(MessageMessenger, OperatorsSendInformationPiecesAndAnEmptyLineEnd)
{
  Standard_Handle<RecordingPrinter>  aPrinter   = new RecordingPrinter();
  Handle(Message_Messenger) aMessenger = new Message_Messenger(aPrinter);
  aMessenger << "n=" << 12 << Message_EndLine;
  // An assertion rather than an expectation, because the indexed reads below need all three
  // pieces.
  ASSERT_EQ(aPrinter->myPieces.size(), 3u);
  EXPECT_EQ(aPrinter->myPieces[0].myText, "n=");
  EXPECT_EQ(aPrinter->myPieces[1].myText, "12");
  EXPECT_EQ(aPrinter->myPieces[2].myText, "");
  for (const RecordingPrinter::Piece& aPiece : aPrinter->myPieces)
    EXPECT_EQ(aPiece.myGravity, 1);
  EXPECT_FALSE(aPrinter->myPieces[0].myEndOfLine);
  EXPECT_FALSE(aPrinter->myPieces[1].myEndOfLine);
  EXPECT_TRUE(aPrinter->myPieces[2].myEndOfLine);

  aMessenger->Send(TCollection_AsciiString("failed"), Message_Fail, Standard_True);
  EXPECT_EQ(aPrinter->myPieces.back().myGravity, Message_Fail);

  // Without a printer the text goes nowhere.
  aMessenger->SetPrinter(Handle(Message_Printer)());
  aMessenger << "lost" << Message_EndLine;
  // Three pieces from the streamed line plus "failed" make four; the lost text and its line end
  // would have made six.
  EXPECT_EQ(aPrinter->myPieces.size(), 4u);
}

TEST(MessageMessenger, KeyedMessageIsSentAsOneLine)
{
  // The text has to be registered before the message is built, since a message takes its text when
  // it is made.
  ASSERT_TRUE(Message_MsgFile::AddMsg("TEST_MESSENGER_1", "Entity %d : %s"));
  std::ostringstream        aStream;
  Handle(Message_Messenger) aMessenger = new Message_Messenger(aStream);
  Message_Msg               aMessage("TEST_MESSENGER_1");
  aMessage.Arg(7).Arg("no curve");
  aMessenger->Send(aMessage, Message_Info);
  EXPECT_EQ(aStream.str(), "Entity 7 : no curve\n");
}

TEST(MessageMessenger, DefaultMessengerIsOneMessengerOnStandardOutput)
{
  const Handle(Message_Messenger)& aDefault = Message::DefaultMessenger();
  ASSERT_FALSE(aDefault.IsNull());
  EXPECT_EQ(aDefault, Message::DefaultMessenger());
  Handle(Message_PrinterOStream) aPrinter = Handle(Message_PrinterOStream)::DownCast(aDefault->Printer());
  ASSERT_FALSE(aPrinter.IsNull());
  // Compares addresses: the printer must write to std::cout itself, not to another stream.
  EXPECT_EQ(&aPrinter->Stream(), &std::cout);
  EXPECT_STREQ(aDefault->DynamicType()->Name(), "Message_Messenger");
}
