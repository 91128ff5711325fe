// The session pilot: command lines, item commands recording under a name,
// the framework's own commands and scripts.
#include "IFSelectTestKit.hxx"

#include <IFSelect_Functions.hxx>
#include <IFSelect_SelectModelRoots.hxx>
#include <IFSelect_SessionPilot.hxx>

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

namespace
{
// "kitroots" makes a roots selection; "kitnothing" makes no item; "kitecho"
// writes the line from its first argument on.
class KitCommands : public IFSelect_Activator
{
public:
  // The numbers given here are those that come back as theNumber in Do and Help. The two commands
  // that record an item are added with AddSet, the one that just writes with Add.
  KitCommands()
  {
    AddSet(1, "kitroots");
    AddSet(2, "kitnothing");
    Add(3, "kitecho");
  }
  IFSelect_ReturnStatus Do(const Standard_Integer theNumber, const Handle(IFSelect_SessionPilot)& thePilot) override
  {
    switch (theNumber)
    {
      case 1: return thePilot->RecordItem(new IFSelect_SelectModelRoots());
      // Recording nothing is turned into a failure by the pilot; the command needs no test of its
      // own.
      case 2: return thePilot->RecordItem(nullptr);
      default: thePilot->Messenger() << thePilot->CommandPart(1) << Message_EndLine; return IFSelect_RetVoid;
    }
  }
  // The text starts with a colon of its own, which is why the help output checked below shows two.
  Standard_CString Help(const Standard_Integer theNumber) const override
  {
    return theNumber == 1 ? ": roots of the model" : "";
  }
};

struct Pilot
{
  GroupModel                    myM;
  std::ostringstream            myOut;
  Handle(IFSelect_WorkSession)  myWS    = new IFSelect_WorkSession();
  Handle(IFSelect_SessionPilot) myPilot = new IFSelect_SessionPilot("KIT>");
  Pilot()
  {
    // Static, so the commands are registered once however many pilots the tests make, and the
    // handle keeps them alive until the program ends.
    static const Handle(IFSelect_Activator) theKit = new KitCommands();
    IFSelect_Functions::Init();
    myWS->SetMessenger(new Message_Messenger(myOut));
    myWS->SetModel(myM.myModel);
    myPilot->SetSession(myWS);
  }
};
} // namespace

TEST(IFSelect_SessionPilot, WordsAndCommandParts)
{
  Pilot aP;
  // The name and the "=" are taken off the line before words are counted, so word 0 is the
  // command, and three words remain.
  aP.myPilot->SetCommandLine("  roots = kitroots  one   two ");
  EXPECT_STREQ(aP.myPilot->RecordName(), "roots");
  ASSERT_EQ(aP.myPilot->NbWords(), 3);
  EXPECT_EQ(aP.myPilot->Word(0), "kitroots");
  EXPECT_EQ(aP.myPilot->Word(2), "two");
  EXPECT_EQ(aP.myPilot->Word(3), "");
  // The rest of the line comes back as typed, with its inner and trailing blanks; a command that
  // needs the spacing reads this instead of the words.
  EXPECT_STREQ(aP.myPilot->CommandPart(1), "one   two ");
  EXPECT_STREQ(aP.myPilot->CommandPart(5), "");
  aP.myPilot->SetCommandLine("a = ");
  EXPECT_EQ(aP.myPilot->NbWords(), 2); // no command after "=": taken as words
  EXPECT_STREQ(aP.myPilot->RecordName(), "");
}

TEST(IFSelect_SessionPilot, CommandsRecordItemsUnderTheirNames)
{
  Pilot aP;
  EXPECT_EQ(aP.myPilot->Execute(""), IFSelect_RetVoid);
  EXPECT_EQ(aP.myPilot->Execute("exit"), IFSelect_RetStop);
  EXPECT_EQ(aP.myPilot->Execute("nosuch 1"), IFSelect_RetError);
  // The exact text also shows that the empty line and "exit" wrote nothing.
  EXPECT_EQ(aP.myOut.str(), "Command : nosuch unknown\n");

  ASSERT_EQ(aP.myPilot->Execute("roots = kitroots"), IFSelect_RetDone);
  const Handle(IFSelect_Selection) aRoots = Handle(IFSelect_Selection)::DownCast(aP.myWS->NamedItem("roots"));
  ASSERT_FALSE(aRoots.IsNull());
  EXPECT_EQ(aP.myWS->SelectionResult(aRoots)->Length(), 3);
  // The name is taken: refused, with the session's message.
  aP.myOut.str("");
  EXPECT_EQ(aP.myPilot->Execute("roots = kitroots"), IFSelect_RetFail);
  EXPECT_EQ(aP.myOut.str(), "Name already used : roots\n");
  EXPECT_EQ(aP.myPilot->Execute("kitroots"), IFSelect_RetDone); // without name
  // Two items, from the first and the unnamed command: the refused one was not added without its
  // name.
  EXPECT_EQ(aP.myWS->NbItems(), 2);
  EXPECT_EQ(aP.myPilot->Execute("kitnothing"), IFSelect_RetFail);

  aP.myOut.str("");
  EXPECT_EQ(aP.myPilot->Execute("givecount roots"), IFSelect_RetVoid);
  EXPECT_EQ(aP.myPilot->Execute("givecount 1,2,3"), IFSelect_RetVoid);
  EXPECT_EQ(aP.myPilot->Execute("givecount"), IFSelect_RetError);
  EXPECT_EQ(aP.myPilot->Execute("help kitroots"), IFSelect_RetVoid);
  // The three lines before the help are the answers to the givecount commands: a name, a list of
  // numbers, and the usage text for the missing argument.
  EXPECT_EQ(aP.myOut.str(), "roots : 3 entities\n1,2,3 : 3 entities\nGive a list\nkitroots : : roots of the model\n");
}

TEST(IFSelect_SessionPilot, ScriptRunsUntilExit)
{
  Pilot             aP;
  const std::string aName = ::testing::TempDir() + "pilot_script.txt";
  {
    // The inner block closes the file, which flushes it, before ReadScript opens it.
    std::ofstream aFile(aName);
    // The blank line is passed over, and "x" ends the script like "exit", so the last line must
    // leave no output.
    aFile << "kitecho first line\n\nr = kitroots\nx\nkitecho never\n";
  }
  // Leaving through "x" counts as a script done, not as IFSelect_RetStop, which Execute gives for
  // "exit" alone.
  EXPECT_EQ(aP.myPilot->ReadScript(aName.c_str()), IFSelect_RetDone);
  EXPECT_EQ(aP.myOut.str(), "first line\n");
  EXPECT_FALSE(aP.myWS->NamedItem("r").IsNull());
  std::remove(aName.c_str());
  EXPECT_EQ(aP.myPilot->ReadScript("/nonexistent/script"), IFSelect_RetVoid);
}
