// Saving a work session to a text and reading it back: the framework's own
// items, items written by a registered dumper (with parts they refer to),
// the links between items, names and active flags; malformed files refused
// as a whole; items no one can write or rebuild reported.
#include "IFSelectTestKit.hxx"

#include <IFSelect_IntParam.hxx>
#include <IFSelect_SelectExtract.hxx>
#include <IFSelect_SelectModelRoots.hxx>
#include <IFSelect_SelectSignature.hxx>
#include <IFSelect_SessionDumper.hxx>
#include <IFSelect_SessionFile.hxx>
#include <IFSelect_SignType.hxx>
#include <IFSelect_WorkSession.hxx>
#include <TCollection_HAsciiString.hxx>

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>

// Keeps the nodes whose value is above a limit, a shared integer parameter.
DEFINE_STANDARD_HANDLE(SessionTestAbove, IFSelect_SelectExtract)
class SessionTestAbove : public IFSelect_SelectExtract
{
public:
  // The limit may be a null handle: ReadOwn passes on whatever its DownCast gives, and Sort then
  // has to cope with it.
  explicit SessionTestAbove(const Handle(IFSelect_IntParam)& theLimit) : myLimit(theLimit) {}
  Standard_Boolean Sort(const Standard_Integer, const Handle(Standard_Transient)& theEnt,
                        const Handle(Interface_InterfaceModel)&) const override
  {
    // A leaf is no KitNode, so the cast gives null and the entity fails the test; so does every
    // entity when there is no limit. The comparison is strict: with limit 5, values 10 and 20 pass
    // and 5 does not. A selection set to reversed keeps what fails here, so leaves are then kept.
    const Handle(KitNode) aNode = Handle(KitNode)::DownCast(theEnt);
    return !aNode.IsNull() && !myLimit.IsNull() && aNode->myValue > myLimit->Value();
  }
  TCollection_AsciiString ExtractLabel() const override { return "Value above"; }
  // Public so that the dumper can write it and the tests can look at it. It is a handle to a
  // parameter, not a number, which is why saving it needs a reference to another line of the file.
  Handle(IFSelect_IntParam) myLimit;
  DEFINE_STANDARD_RTTI(SessionTestAbove)
};
IMPLEMENT_STANDARD_RTTI(SessionTestAbove, IFSelect_SelectExtract)

// Bypasses groups down to a level.
DEFINE_STANDARD_HANDLE(SessionTestBypass, IFSelect_SelectExplore)
class SessionTestBypass : public BypassGroups
{
public:
  explicit SessionTestBypass(const Standard_Integer theLevel) : BypassGroups(theLevel) {}
  // Gives the class a dynamic type of its own. The dumper compares exact types when writing and
  // the class name when reading, so without it a saved item would not be recognised.
  DEFINE_STANDARD_RTTI(SessionTestBypass)
};
IMPLEMENT_STANDARD_RTTI(SessionTestBypass, IFSelect_SelectExplore)

// Knows the two classes above; a limit that is not an integer parameter
// reads back as none, a level must be a number.
class SessionTestDumper : public IFSelect_SessionDumper
{
public:
  // Tells by its result whether the item was one of its two classes. The comparison is on the
  // exact type, so a class derived from either would not be taken for it. What is sent here has to
  // match, in number and order, what ReadOwn takes back: one parameter per class.
  Standard_Boolean WriteOwn(IFSelect_SessionFile& theFile, const Handle(Standard_Transient)& theItem) const override
  {
    if (theItem->DynamicType() == STANDARD_TYPE(SessionTestAbove))
    {
      // The limit goes out as a reference, not as a value. When it is not an item of the session,
      // the file gets an extra "part" line for it, as the first test checks.
      theFile.SendItem(Handle(SessionTestAbove)::DownCast(theItem)->myLimit);
      return Standard_True;
    }
    if (theItem->DynamicType() == STANDARD_TYPE(SessionTestBypass))
    {
      // Parameters are texts, so the level is written in decimal: level 2 becomes "2", which
      // ReadOwn checks with IsIntegerValue before converting it.
      theFile.SendText(std::to_string(Handle(SessionTestBypass)::DownCast(theItem)->Level()).c_str());
      return Standard_True;
    }
    return Standard_False;
  }
  // Chooses by class name and sets theItem just before returning True; on False it is left as it
  // came. A False for a class that nothing else rebuilds ends as a "not rebuilt" message from the
  // reader.
  Standard_Boolean ReadOwn(IFSelect_SessionFile& theFile, const TCollection_AsciiString& theType,
                           Handle(Standard_Transient)& theItem) const override
  {
    if (theType == "SessionTestAbove" && theFile.NbParams() >= 1)
    {
      // The cast maps a missing item and an item of another class to the same null handle. The
      // selection is therefore still built, without a limit, instead of the whole line being
      // refused.
      theItem = new SessionTestAbove(Handle(IFSelect_IntParam)::DownCast(theFile.ItemValue(1)));
      return Standard_True;
    }
    // The order of the tests matters: the parameter must exist before it is examined, and be an
    // integer before IntegerValue is called. A level of "x" stops at the last test and falls
    // through to False.
    if (theType == "SessionTestBypass" && theFile.NbParams() >= 1 && theFile.ParamValue(1).IsIntegerValue())
    {
      theItem = new SessionTestBypass(theFile.ParamValue(1).IntegerValue());
      return Standard_True;
    }
    return Standard_False;
  }
};

// Has no dumper.
DEFINE_STANDARD_HANDLE(SessionTestUnsaved, IFSelect_SelectModelRoots)
class SessionTestUnsaved : public IFSelect_SelectModelRoots
{
  // With its own dynamic type the item is no longer seen as a plain IFSelect_SelectModelRoots,
  // which the framework can save. Saving is not inherited from the base class, and the second test
  // relies on that.
  DEFINE_STANDARD_RTTI(SessionTestUnsaved)
};
IMPLEMENT_STANDARD_RTTI(SessionTestUnsaved, IFSelect_SelectModelRoots)

namespace
{
// Called by each Session and by the probe test, in whatever order the tests run, so it has to
// stand repeated calls.
void registerDumper()
{
  // The initialiser of a local static runs once per process, so further calls register no second
  // dumper. The lambda returns a value merely to give the static something to hold.
  static const bool theDone = [] {
    // Constructing the dumper is the whole registration; no pointer to it is stored here.
    new SessionTestDumper(); // kept by the framework
    return true;
  }();
  (void)theDone;
}

// A work session on a model of its own. Two of them hold equal models made of different entities,
// so results are compared across sessions by size or type name, and by handle just within one
// session.
struct Session
{
  GroupModel                   myM;
  // Declared before the work session, whose messenger writes to it: members are destroyed in
  // reverse order, so the stream is still there when myWS lets go of the session.
  std::ostringstream           myOut;
  Handle(IFSelect_WorkSession) myWS = new IFSelect_WorkSession();
  Session()
  {
    // The dumper has to be known before the first write or read, or the test classes would be
    // reported as unknown.
    registerDumper();
    myWS->SetMessenger(new Message_Messenger(myOut));
    myWS->SetModel(myM.myModel);
  }
  // Returns the text whatever the status, since a session saved in part still gives a readable
  // file. The status is checked here against the expected one, so callers that foresee a failure
  // pass IFSelect_RetFail.
  std::string write(const IFSelect_ReturnStatus theExpected = IFSelect_RetDone)
  {
    std::ostringstream   aText;
    IFSelect_SessionFile aFile(myWS);
    EXPECT_EQ(aFile.Write(aText), theExpected);
    return aText.str();
  }
  // Leaves the status to the caller, because the tests tell three outcomes apart: done, some items
  // not rebuilt (IFSelect_RetFail) and a malformed text (IFSelect_RetError).
  IFSelect_ReturnStatus read(const std::string& theText)
  {
    std::istringstream   aText(theText);
    IFSelect_SessionFile aFile(myWS);
    return aFile.Read(aText);
  }
  // Looks the selection up by name so that one call serves the saved and the rebuilt session
  // alike. The name must belong to a selection, as the cast gives null for other items.
  std::vector<Handle(Standard_Transient)> result(const char* theName)
  {
    return myWS->EvalSelection(Handle(IFSelect_Selection)::DownCast(myWS->NamedItem(theName))).Items();
  }
};

// Gives a word for a null handle too, so a name lost in reading shows up as a readable mismatch
// instead of a null access.
std::string typeOf(const Handle(Standard_Transient)& theItem)
{
  return theItem.IsNull() ? "null" : theItem->DynamicType()->Name();
}
} // namespace

// Builds a session of seven items and one part, writes it, reads the text into a second session
// and compares the two item by item, then by results, and at last by writing the second one again.
TEST(IFSelect_SessionFile, ASessionReadsBackWithItsItemsLinksNamesAndFlags)
{
  Session aSource;
  const Handle(IFSelect_SelectModelRoots) aRoots = new IFSelect_SelectModelRoots();
  const Handle(SessionTestBypass)         aBypass = new SessionTestBypass(2);
  aBypass->SetInput(aRoots);
  // The limit is no session item: it is saved as a part of the selection.
  const Handle(SessionTestAbove) anAbove = new SessionTestAbove(new IFSelect_IntParam(5));
  anAbove->SetInput(aBypass);
  // Reversed on purpose: a flag left at its default could be lost in the file without the test
  // noticing.
  anAbove->SetDirect(Standard_False);
  const Handle(IFSelect_SignType)        aSign   = new IFSelect_SignType(Standard_True);
  const Handle(IFSelect_SelectSignature) aBySign = new IFSelect_SelectSignature(aSign, "Kit", Standard_False);
  aSource.myWS->AddNamedItem("roots", aRoots);
  aSource.myWS->AddNamedItem("bypass", aBypass);
  aSource.myWS->AddNamedItem("small", anAbove);
  // Negative and inactive, so that both the sign and a flag of 0 have to survive the trip.
  aSource.myWS->AddNamedItem("count", new IFSelect_IntParam(-42), Standard_False);
  // Holds a quote, a backslash, a newline, a tab and a control character, each needing an escape
  // in a quoted one-line text. The \x01 stands last because a C++ hex escape swallows the hex
  // digits that follow it.
  aSource.myWS->AddNamedItem("note", new TCollection_HAsciiString("say \"hi\"\\\n\tend\x01"));
  // Added without a name, as item 6. The signature selection added next then refers to a session
  // item, where the limit of "small" refers to a part.
  aSource.myWS->AddItem(aSign);
  aSource.myWS->AddNamedItem("by-sign", aBySign);
  const std::string aText = aSource.write();
  // The seven session items are numbered 1 to 7 in the order they were added, so the limit, met as
  // a part, gets 8.
  EXPECT_NE(aText.find("part #8 IFSelect_IntParam \"5\""), std::string::npos) << aText;
  EXPECT_NE(aText.find("item #5 TCollection_HAsciiString \"say \\\"hi\\\"\\\\\\n\\tend\\x01\""), std::string::npos)
    << aText;

  Session aTarget;
  // An assertion, as the lines below use the named items without testing them for null.
  ASSERT_EQ(aTarget.read(aText), IFSelect_RetDone) << aTarget.myOut.str();
  ASSERT_EQ(aTarget.myWS->NbItems(), 7); // the part is no session item
  const std::vector<std::string> aNames = {"roots", "bypass", "small", "count", "note", "by-sign"};
  for (const std::string& aName : aNames)
    EXPECT_EQ(typeOf(aTarget.myWS->NamedItem(aName.c_str())), typeOf(aSource.myWS->NamedItem(aName.c_str())))
      << aName;
  EXPECT_EQ(Handle(IFSelect_IntParam)::DownCast(aTarget.myWS->NamedItem("count"))->Value(), -42);
  EXPECT_FALSE(aTarget.myWS->IsActive(aTarget.myWS->NamedItem("count")));
  EXPECT_TRUE(aTarget.myWS->IsActive(aTarget.myWS->NamedItem("note")));
  EXPECT_STREQ(Handle(TCollection_HAsciiString)::DownCast(aTarget.myWS->NamedItem("note"))->ToCString(),
               "say \"hi\"\\\n\tend\x01");
  const Handle(SessionTestAbove) aSmall = Handle(SessionTestAbove)::DownCast(aTarget.myWS->NamedItem("small"));
  ASSERT_FALSE(aSmall->myLimit.IsNull());
  EXPECT_EQ(aSmall->myLimit->Value(), 5);
  EXPECT_FALSE(aSmall->IsDirect());
  // Compares handles, not contents: the input must be the very item named "bypass", not a second
  // selection rebuilt from the same line.
  EXPECT_EQ(aSmall->Input(), aTarget.myWS->NamedItem("bypass"));
  EXPECT_EQ(Handle(SessionTestBypass)::DownCast(aSmall->Input())->Input(), aTarget.myWS->NamedItem("roots"));
  EXPECT_EQ(Handle(SessionTestBypass)::DownCast(aSmall->Input())->Level(), 2);
  const Handle(IFSelect_SelectSignature) aSig =
    Handle(IFSelect_SelectSignature)::DownCast(aTarget.myWS->NamedItem("by-sign"));
  EXPECT_FALSE(aSig->IsExact());
  EXPECT_STREQ(aSig->SignatureText().ToCString(), "Kit");
  // Identifiers are kept as well: the unnamed signature is item 6 again, and the selection shares
  // it.
  EXPECT_EQ(aSig->Signature(), aTarget.myWS->Item(6));
  EXPECT_TRUE(Handle(IFSelect_SignType)::DownCast(aSig->Signature())->NoPackage());
  // The rebuilt selections give what the saved ones give on the same model.
  for (const char* aName : {"roots", "bypass", "small", "by-sign"})
    EXPECT_EQ(aTarget.result(aName).size(), aSource.result(aName).size()) << aName;
  // Bypassed from the roots H, S, E: S; H's members G (met again through
  // itself) and L1; G's members A and L2; E holds only itself and goes.
  // Reversed "above 5" then drops S (20) and A (10).
  EXPECT_EQ(aTarget.result("bypass"),
            (std::vector<Handle(Standard_Transient)>{aTarget.myM.myS, aTarget.myM.myL1, aTarget.myM.myA, aTarget.myM.myL2}));
  // With limit 5, S (20) and A (10) pass Sort and are dropped by the reversal; L1 and L2 are no
  // KitNode, fail it and stay.
  EXPECT_EQ(aTarget.result("small"), (std::vector<Handle(Standard_Transient)>{aTarget.myM.myL1, aTarget.myM.myL2}));
  // Saving the read session gives the same text.
  EXPECT_EQ(aTarget.write(), aText);
}

TEST(IFSelect_SessionFile, UnknownItemsAreReportedTheOthersKept)
{
  Session aSource;
  aSource.myWS->AddNamedItem("roots", new IFSelect_SelectModelRoots());
  const Handle(SessionTestBypass) aBypass = new SessionTestBypass(0);
  // The input is not an item of the session, so the writer meets it just as a part of "bypass",
  // and finds no way to save it.
  aBypass->SetInput(new SessionTestUnsaved());
  aSource.myWS->AddNamedItem("bypass", aBypass);
  // The status tells that something was left out, but the text is complete enough to be read back
  // below.
  const std::string aText = aSource.write(IFSelect_RetFail);
  EXPECT_NE(aSource.myOut.str().find("has no session dumper : not saved"), std::string::npos);

  Session aTarget;
  // The loss was reported when writing; the text itself is well formed, so reading it is a plain
  // success.
  ASSERT_EQ(aTarget.read(aText), IFSelect_RetDone);
  EXPECT_EQ(aTarget.myWS->NbItems(), 2);
  // The link to the unsaved selection is gone: "bypass" comes back without input, not with a wrong
  // one.
  EXPECT_TRUE(Handle(SessionTestBypass)::DownCast(aTarget.myWS->NamedItem("bypass"))->Input().IsNull());

  // A class no one rebuilds, a bad level: reported, the rest added.
  Session aThird;
  // Items 1 and 2 cannot be rebuilt, and item 3 is added all the same. Its name line still finds
  // it, since "#3" is the number in the file and does not shift when earlier items drop out.
  EXPECT_EQ(aThird.read("!work session 1\nitem #1 NoSuchClass\nitem #2 SessionTestBypass \"x\"\n"
                        "item #3 IFSelect_SelectModelRoots\nname #3 \"roots\"\n!end\n"),
            IFSelect_RetFail);
  EXPECT_EQ(aThird.myWS->NbItems(), 1);
  EXPECT_FALSE(aThird.myWS->NamedItem("roots").IsNull());
  EXPECT_NE(aThird.myOut.str().find("line 2 : item #1 of type NoSuchClass not rebuilt"), std::string::npos)
    << aThird.myOut.str();
  EXPECT_NE(aThird.myOut.str().find("line 3 : item #2 of type SessionTestBypass not rebuilt"), std::string::npos);
}

// Each text breaks one rule of the format. The whole file is refused before the session is
// touched, unlike a well-formed file with an unknown class, which is read in part.
TEST(IFSelect_SessionFile, MalformedFilesChangeNothing)
{
  struct Case
  {
    // The text is given to the reader as it stands; the message needs to be just a part of the
    // output, so a row may quote its beginning alone.
    const char* myText;
    const char* myMessage;
  };
  const Case aCases[] = {
    {"", "line 1 : not a work session file"},
    {"work session\n!end\n", "line 1 : not a work session file"},
    {"!work session 1\nitem #1 IFSelect_IntParam \"1\"\n", "line 2 : the file ends before its last line"},
    {"!work session 1\nitem #1 IFSelect_IntParam \"1\n!end\n", "line 2 : unterminated text"},
    {"!work session 1\nitem #1 IFSelect_IntParam \"\\q\"\n!end\n", "line 2 : bad escape in a text"},
    {"!work session 1\nitem #1 IFSelect_IntParam \"\\x4\"\n!end\n", "line 2 : bad escape in a text"},
    {"!work session 1\nitem #1 IFSelect_IntParam 1\n!end\n", "line 2 : a parameter is a quoted text or a reference"},
    {"!work session 1\nitem #1 IFSelect_IntParam #-1\n!end\n", "line 2 : a parameter is a quoted text"},
    {"!work session 1\nitem #1 IFSelect_IntParam \"1\"\"2\"\n!end\n", "line 2 : text not followed by a space"},
    {"!work session 1\nitem #0 IFSelect_IntParam \"1\"\n!end\n", "line 2 : a line starts with a keyword"},
    {"!work session 1\nitem 1 IFSelect_IntParam \"1\"\n!end\n", "line 2 : a line starts with a keyword"},
    {"!work session 1\nitem #1\n!end\n", "line 2 : an item has a class name"},
    {"!work session 1\nitem #1 A\npart #1 B\n!end\n", "line 3 : identifier defined twice"},
    {"!work session 1\nitem #1 A\nname #1 roots\n!end\n", "line 3 : a name is a quoted text"},
    {"!work session 1\nitem #1 A\nactive #1 2\n!end\n", "line 3 : a flag is 0 or 1"},
    {"!work session 1\nitem #1 A\ninput #1 \"#2\"\n!end\n", "line 3 : a link refers to an identifier"},
    {"!work session 1\nitem #1 A\ninput #1\n!end\n", "line 3 : a link has two values"},
    {"!work session 1\nitem #1 A\nforget #1 #1\n!end\n", "line 3 : unknown keyword forget"},
    {"!work session 1\nitem #1 A\nname #2 \"x\"\n!end\n", "line 3 : a link names an undefined item #2"},
    {"!work session 1\n!end\nitem #1 A\n", "line 3 : text after the end"},
  };
  for (const Case& aCase : aCases)
  {
    // A new session per row, so that a message left by an earlier row cannot satisfy the search in
    // this one.
    Session aS;
    // An item already present shows both sides of "nothing changed": the count stays 1, neither
    // cleared to 0 nor raised by the file's item.
    aS.myWS->AddNamedItem("kept", new IFSelect_IntParam(3));
    EXPECT_EQ(aS.read(aCase.myText), IFSelect_RetError) << aCase.myText;
    EXPECT_NE(aS.myOut.str().find(aCase.myMessage), std::string::npos) << aCase.myText << " -> " << aS.myOut.str();
    EXPECT_EQ(aS.myWS->NbItems(), 1) << aCase.myText;
  }
  Session aS;
  IFSelect_SessionFile aFile(aS.myWS);
  // A file that cannot be opened gives IFSelect_RetVoid, apart from the IFSelect_RetError of a
  // malformed one.
  EXPECT_EQ(aFile.Read("/nonexistent/dir/session.txt"), IFSelect_RetVoid);
}

TEST(IFSelect_SessionFile, LoopsNamesInUseAndDumperParameters)
{
  // Two parts that refer to each other: each is rebuilt once, the loop
  // closed by none; unknown and text references read as none.
  Session aS;
  // Takes the name "roots" beforehand, so the file's name line for item #5 meets a conflict.
  aS.myWS->AddNamedItem("roots", new IFSelect_IntParam(1));
  // Rebuilding #1 asks for #2, which asks for #1 again while it is still under way; that last
  // request gives none, which ends the recursion. "#9" is defined nowhere, and the quoted "#1" is
  // a text, not a reference.
  ASSERT_EQ(aS.read("!work session 1\n"
                    "item #1 SessionTestAbove #2\npart #2 SessionTestAbove #1\n"
                    "item #3 SessionTestAbove #9\nitem #4 SessionTestAbove \"#1\"\n"
                    "item #5 IFSelect_SelectModelRoots\nname #5 \"roots\"\nactive #5 0\n!end\n"),
            IFSelect_RetDone);
  // The name in use is refused by the session, the item added without it.
  EXPECT_NE(aS.myOut.str().find("Name already used : roots"), std::string::npos);
  // The item added above is 1; the file's #1, #3, #4 and #5 become 2 to 5. Its part #2 is not
  // counted. So 2, 3 and 4 are the limit selections tested last, and 5 is the roots selection.
  ASSERT_EQ(aS.myWS->NbItems(), 5);
  EXPECT_EQ(typeOf(aS.myWS->NamedItem("roots")), "IFSelect_IntParam");
  // The flag line is applied although the name line for the same item was refused.
  EXPECT_FALSE(aS.myWS->IsActive(aS.myWS->Item(5)));
  EXPECT_FALSE(aS.myWS->HasName(aS.myWS->Item(5)));
  // SessionTestAbove takes an integer parameter: a selection is no limit.
  for (const Standard_Integer anId : {2, 3, 4})
    EXPECT_TRUE(Handle(SessionTestAbove)::DownCast(aS.myWS->Item(anId))->myLimit.IsNull()) << anId;
}

TEST(IFSelect_SessionFile, ParametersSeenByADumper)
{
  // What a dumper sees: texts, references as "#<n>", nothing beyond.
  class Probe : public IFSelect_SessionDumper
  {
  public:
    // The probe just looks at what a reader is given, so it never claims an item for writing.
    Standard_Boolean WriteOwn(IFSelect_SessionFile&, const Handle(Standard_Transient)&) const override
    {
      return Standard_False;
    }
    Standard_Boolean ReadOwn(IFSelect_SessionFile& theFile, const TCollection_AsciiString& theType,
                             Handle(Standard_Transient)& theItem) const override
    {
      // The probe stays registered after this test, so it must turn down every other class name,
      // or it would answer for items of later tests.
      if (theType != "ProbeClass")
        return Standard_False;
      std::string aSeen;
      // Runs one step past both ends, from 0 to NbParams() + 1, to show that an index out of range
      // gives an empty text and no item. With four parameters that makes six brackets.
      for (Standard_Integer i = 0; i <= theFile.NbParams() + 1; ++i)
        aSeen += std::string("[") + theFile.ParamValue(i).ToCString() + "|" + typeOf(theFile.ItemValue(i)) + "]";
      theItem = new TCollection_HAsciiString(aSeen.c_str());
      return Standard_True;
    }
  };
  registerDumper();
  new Probe(); // kept by the framework
  Session aS;
  // "#0" is accepted as a parameter, though no item can have that number; it reads as the text
  // "#0" with no item. "#2" gives both its text and the rebuilt integer parameter.
  ASSERT_EQ(aS.read("!work session 1\nitem #1 ProbeClass \"a b\" #2 #0 \"\"\npart #2 IFSelect_IntParam \"7\"\n!end\n"),
            IFSelect_RetDone);
  EXPECT_STREQ(Handle(TCollection_HAsciiString)::DownCast(aS.myWS->Item(1))->ToCString(),
               "[|null][a b|null][#2|IFSelect_IntParam][#0|null][|null][|null]");
}
