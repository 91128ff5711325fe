#include <Message_Msg.hxx>
#include <Message_MsgFile.hxx>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace
{
// A temporary directory holding message files, named by an environment
// variable of its own for the time of a test.
class MessageDirectory : public ::testing::Test
{
protected:
  static constexpr const char* THE_VARIABLE = "QVR_TEST_MESSAGE_DIR";

  void SetUp() override
  {
    std::string aTemplate = (std::filesystem::temp_directory_path() / "qvr_msg_XXXXXX").string();
    ASSERT_NE(mkdtemp(aTemplate.data()), nullptr);
    myDirectory = aTemplate;
    ASSERT_EQ(setenv(THE_VARIABLE, myDirectory.c_str(), 1), 0);
  }

  void TearDown() override
  {
    unsetenv(THE_VARIABLE);
    std::error_code anError;
    std::filesystem::remove_all(myDirectory, anError);
  }

  void write(const std::string& theName, const std::string& theContent) const
  {
    std::ofstream aFile(myDirectory / theName, std::ios::binary);
    aFile << theContent;
  }

  std::filesystem::path myDirectory;
};

std::string textOf(const TCollection_ExtendedString& theText)
{
  return TCollection_AsciiString(theText).ToCString();
}
} // namespace

TEST_F(MessageDirectory, LoadsTheFileNamedByTheEnvironment)
{
  write("IGES", "lines before the first key are ignored\n"
                "! a comment\n"
                ".TEST_FILE_1001\n"
                "Entity %d : the curve is not planar\n"
                "\n"
                ".TEST_FILE_1002 anything after the key\r\n"
                "first line\r\n"
                "! comments are skipped inside a text too\n"
                "\n"
                "\\.third line\n"
                "\n\n"
                ".TEST_FILE_EMPTY\n"
                ".\n"
                "text of an empty key, dropped\n");
  ASSERT_TRUE(Message_MsgFile::LoadFromEnv(THE_VARIABLE, "IGES", ""));
  EXPECT_EQ(textOf(Message_MsgFile::Msg("TEST_FILE_1001")), "Entity %d : the curve is not planar");
  EXPECT_EQ(textOf(Message_MsgFile::Msg("TEST_FILE_1002")), "first line\n\n.third line");
  EXPECT_TRUE(Message_MsgFile::HasMsg("TEST_FILE_EMPTY"));
  EXPECT_EQ(textOf(Message_MsgFile::Msg("TEST_FILE_EMPTY")), "");
  EXPECT_FALSE(Message_MsgFile::HasMsg(""));

  // A suffix selects "<file>.<suffix>"; a key loaded again takes the newer text.
  write("IGES.fr", ".TEST_FILE_1001\nEntit\xC3\xA9 %d\n");
  ASSERT_TRUE(Message_MsgFile::LoadFromEnv(THE_VARIABLE, "IGES", "fr"));
  EXPECT_EQ(textOf(Message_MsgFile::Msg("TEST_FILE_1001")), "Entit\xC3\xA9 %d");
  EXPECT_EQ(Message_MsgFile::Msg("TEST_FILE_1001").Length(), 9); // the accent is one character
}

TEST_F(MessageDirectory, MissingFileLoadsNothingAndKeysStayUsable)
{
  // The file is missing, the name is a directory, the variable is unset or empty.
  EXPECT_FALSE(Message_MsgFile::LoadFromEnv(THE_VARIABLE, "NO_SUCH_FILE", ""));
  std::filesystem::create_directory(myDirectory / "ADIR");
  EXPECT_FALSE(Message_MsgFile::LoadFromEnv(THE_VARIABLE, "ADIR", ""));
  write("IGES", ".TEST_MISSING_1\ntext\n");
  EXPECT_FALSE(Message_MsgFile::LoadFromEnv(THE_VARIABLE, "IGES", "us")); // IGES.us is missing
  setenv(THE_VARIABLE, "", 1);
  EXPECT_FALSE(Message_MsgFile::LoadFromEnv(THE_VARIABLE, "IGES", ""));
  unsetenv(THE_VARIABLE);
  EXPECT_FALSE(Message_MsgFile::LoadFromEnv(THE_VARIABLE, "IGES", ""));
  EXPECT_FALSE(Message_MsgFile::LoadFile((myDirectory / "NO_SUCH_FILE").c_str()));
  EXPECT_FALSE(Message_MsgFile::HasMsg("TEST_MISSING_1"));

  // A message whose key has no text gives the key itself; arguments are ignored.
  Message_Msg aMessage("TEST_MISSING_1");
  aMessage.Arg(5).Arg("x").Arg(TCollection_ExtendedString("y"));
  EXPECT_FALSE(aMessage.IsKnown());
  EXPECT_EQ(textOf(aMessage.Value()), "TEST_MISSING_1");
  EXPECT_EQ(textOf(Message_MsgFile::Msg("TEST_MISSING_1")), "");
  EXPECT_EQ(textOf(Message_Msg().Value()), "");
}

TEST(MessageMsg, ArgumentsFillPlaceholdersInCallOrder)
{
  Message_MsgFile::AddMsg("TEST_MSG_ARGS", "Entity %d of %s : %f");
  Message_Msg aMessage("TEST_MSG_ARGS");
  EXPECT_TRUE(aMessage.IsKnown());
  EXPECT_EQ(textOf(aMessage.Value()), "Entity %d of %s : %f");
  aMessage.Arg(5);
  EXPECT_EQ(textOf(aMessage.Value()), "Entity 5 of %s : %f"); // filled so far
  aMessage.Arg(TCollection_AsciiString("Line")).Arg(0.25).Arg("ignored");
  EXPECT_EQ(textOf(aMessage.Value()), "Entity 5 of Line : 0.25");
  EXPECT_EQ(textOf(aMessage.Original()), "Entity %d of %s : %f");
  EXPECT_STREQ(aMessage.Key().ToCString(), "TEST_MSG_ARGS");

  // The letter of a placeholder does not decide which argument it takes.
  Message_Msg aSwapped("TEST_MSG_ARGS");
  aSwapped.Arg("first").Arg(2).Arg(-3);
  EXPECT_EQ(textOf(aSwapped.Value()), "Entity first of 2 : -3");

  // Reals take the string's text form; a null string fills nothing in.
  Message_MsgFile::AddMsg("TEST_MSG_REAL", "[%f] [%s]");
  Message_Msg aReal("TEST_MSG_REAL");
  aReal.Arg(1.0e-7).Arg(Handle(TCollection_HAsciiString)());
  EXPECT_EQ(textOf(aReal.Value()), "[1e-07] []");

  // A copy goes on independently.
  Message_Msg aCopy(aMessage);
  Message_Msg aPartial("TEST_MSG_ARGS");
  aPartial.Arg(1);
  Message_Msg aBranch(aPartial);
  aBranch.Arg("B");
  aPartial.Arg("A");
  EXPECT_EQ(textOf(aPartial.Value()), "Entity 1 of A : %f");
  EXPECT_EQ(textOf(aBranch.Value()), "Entity 1 of B : %f");
}

TEST(MessageMsg, ArgumentTextIsNeverSearchedForPlaceholders)
{
  // The text of another message, placeholders included, passed as an argument.
  Message_MsgFile::AddMsg("TEST_MSG_INNER", "pointer %d is void");
  Message_MsgFile::AddMsg("TEST_MSG_OUTER", "Location point : %s (%d)");
  Message_Msg anInner("TEST_MSG_INNER");
  Message_Msg anOuter("TEST_MSG_OUTER");
  anOuter.Arg(anInner.Value()).Arg(4);
  EXPECT_EQ(textOf(anOuter.Value()), "Location point : pointer %d is void (4)");

  // Non-ASCII arguments and texts; "%" before another letter is no placeholder.
  Message_MsgFile::AddMsg("TEST_MSG_WIDE", TCollection_ExtendedString("100%x \xE2\x82\xAC%s"));
  Message_Msg aWide("TEST_MSG_WIDE");
  aWide.Arg(TCollection_ExtendedString("\xC3\xA9t\xC3\xA9"));
  EXPECT_EQ(textOf(aWide.Value()), "100%x \xE2\x82\xAC\xC3\xA9t\xC3\xA9");
  // A placeholder at the very end, and one cut by the end of the text.
  Message_MsgFile::AddMsg("TEST_MSG_END", "end %s %");
  Message_Msg anEnd("TEST_MSG_END");
  anEnd.Arg("A").Arg("B");
  EXPECT_EQ(textOf(anEnd.Value()), "end A %");
}

TEST(MessageMsg, TextIsTheOneLoadedWhenTheMessageWasMade)
{
  // A message keeps the text its key had when it was made, also after the
  // key is given a new text, and whether or not it was filled since; a
  // message made later takes the new text.  Set starts again from the text
  // loaded then.
  Message_MsgFile::AddMsg("TEST_MSG_AGAIN", "old %d");
  Message_Msg aKept("TEST_MSG_AGAIN");
  Message_Msg aFilled("TEST_MSG_AGAIN");
  aFilled.Arg(1);
  Message_MsgFile::AddMsg("TEST_MSG_AGAIN", "new %d");
  EXPECT_EQ(textOf(aKept.Value()), "old %d");
  EXPECT_EQ(textOf(aKept.Original()), "old %d");
  EXPECT_EQ(textOf(aFilled.Value()), "old 1");
  aKept.Arg(2);
  EXPECT_EQ(textOf(aKept.Value()), "old 2");
  EXPECT_EQ(textOf(aKept.Original()), "old %d");
  EXPECT_EQ(textOf(Message_Msg("TEST_MSG_AGAIN").Value()), "new %d");
  aFilled.Set("TEST_MSG_AGAIN");
  EXPECT_EQ(textOf(aFilled.Value()), "new %d");
  EXPECT_EQ(textOf(Message_MsgFile::Msg("TEST_MSG_AGAIN")), "new %d");

  // Without a loaded text the key is the text and takes no argument; an
  // empty message has no text.
  Message_Msg anUnknown("TEST_MSG_NEVER_LOADED_%d");
  anUnknown.Arg(3);
  EXPECT_FALSE(anUnknown.IsKnown());
  EXPECT_EQ(textOf(anUnknown.Value()), "TEST_MSG_NEVER_LOADED_%d");
  EXPECT_EQ(textOf(anUnknown.Original()), "TEST_MSG_NEVER_LOADED_%d");
  Message_Msg anEmpty;
  anEmpty.Arg("x");
  EXPECT_EQ(textOf(anEmpty.Value()), "");
  EXPECT_TRUE(Message_MsgFile::Text("TEST_MSG_NEVER_LOADED_%d") == nullptr);
  EXPECT_TRUE(Message_MsgFile::Text(nullptr) == nullptr);
}
