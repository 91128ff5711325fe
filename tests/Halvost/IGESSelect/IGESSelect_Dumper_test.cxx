// Saving the IGES session items and reading them back through the session
// file: the texts and references each class writes, what a read accepts
// and refuses, and the one dumper of the process.
#include <IFSelect_IntParam.hxx>
#include <IGESAppli.hxx>
#include <IGESDefs.hxx>
#include <IGESSolid.hxx>
#include <IFSelect_SessionFile.hxx>
#include <IFSelect_WorkSession.hxx>
#include <IGESSelect_ChangeLevelList.hxx>
#include <IGESSelect_ChangeLevelNumber.hxx>
#include <IGESSelect_DispPerDrawing.hxx>
#include <IGESSelect_Dumper.hxx>
#include <IGESSelect_FloatFormat.hxx>
#include <IGESSelect_SelectBypassGroup.hxx>
#include <IGESSelect_SelectName.hxx>
#include <IGESSelect_SetGlobalParameter.hxx>
#include <IGESSelect_SignColor.hxx>
#include <IGESSelect_SplineToBSpline.hxx>
#include <IGESSelect_WorkLibrary.hxx>
#include <TCollection_HAsciiString.hxx>

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace
{
// A session whose items are saved to, or read from, a text.
struct Session
{
  Handle(IFSelect_WorkSession) ws = new IFSelect_WorkSession();

  Session()
  {
    // The work library creates the process's IGES dumper.
    static const Handle(IGESSelect_WorkLibrary) THE_LIBRARY = new IGESSelect_WorkLibrary();
    // Members are initialised before this body runs, so myOut already exists although it is
    // declared last. Session messages collect there and are printed when a status check fails.
    ws->SetMessenger(new Message_Messenger(myOut));
  }
  // Uses EXPECT rather than ASSERT because a fatal assertion cannot be used in a function that
  // returns a value; after a failure the text written so far is still returned.
  std::string write()
  {
    std::ostringstream   aText;
    IFSelect_SessionFile aFile(ws);
    EXPECT_EQ(aFile.Write(aText), IFSelect_RetDone) << myOut.str();
    return aText.str();
  }
  // Gives the status back unchecked, since some tests expect the read to fail.
  IFSelect_ReturnStatus read(const std::string& theText)
  {
    std::istringstream   aText(theText);
    IFSelect_SessionFile aFile(ws);
    return aFile.Read(aText);
  }
  // The line of the item of identifier theIdent in a saved text.
  std::string itemLine(const std::string& theText, const Standard_Integer theIdent)
  {
    // The trailing space keeps "item #1 " from matching item #10.
    const std::string aHead = "item #" + std::to_string(theIdent) + " ";
    const std::size_t aPos  = theText.find(aHead);
    // An identifier that is not found gives an empty string. Without a final newline the length
    // becomes huge and substr cuts it at the end of the text.
    return aPos == std::string::npos ? std::string() : theText.substr(aPos, theText.find('\n', aPos) - aPos);
  }
  std::ostringstream myOut;
};

// The session text of one item of class theClass with the given parameters.
std::string fileOf(const std::string& theClass, const std::string& theParams)
{
  // theParams goes in as it stands, so texts must already carry their quotes and references their
  // #. With no parameters no space is left after the class name. The item is always named x, the
  // name that readBack looks up.
  return "!work session 1\nitem #1 " + theClass + (theParams.empty() ? "" : " " + theParams) + "\nname #1 \"x\"\n!end\n";
}

// Reads one item back; null when it was not rebuilt.
template <class TheItem>
Standard_Handle<TheItem> readBack(const std::string& theClass, const std::string& theParams)
{
  // The session is local, but the returned handle keeps the item alive after it is gone. The read
  // status is dropped: a refused item leaves nothing under the name x, and the cast then gives a
  // null handle.
  Session aS;
  aS.read(fileOf(theClass, theParams));
  return Standard_Handle<TheItem>::DownCast(aS.ws->NamedItem("x"));
}
} // namespace

TEST(IGESSelect_Dumper, FloatFormatsWriteTheirTextsAndReadBack)
{
  Session                              aS;
  const Handle(IGESSelect_FloatFormat) aRange = new IGESSelect_FloatFormat();
  aRange->SetFormatForRange("%f", 0.1, 1000.0);
  const Handle(IGESSelect_FloatFormat) aNoRange = new IGESSelect_FloatFormat();
  aNoRange->SetZeroSuppress(Standard_False);
  aNoRange->SetFormatForRange("", 0.5, 2.0);
  // A bound of 1e12 has twenty characters in "%f", and is kept whole.
  const Handle(IGESSelect_FloatFormat) aLarge = new IGESSelect_FloatFormat();
  aLarge->SetFormatForRange("%g", 1.0e-7, 1.0e12);
  // Items are numbered in the order they are added, so these are items 1, 2 and 3 in the lines
  // checked below.
  aS.ws->AddNamedItem("range", aRange);
  aS.ws->AddNamedItem("norange", aNoRange);
  aS.ws->AddNamedItem("large", aLarge);

  const std::string aText = aS.write();
  // The bounds are saved as quoted six-decimal texts: 0.1 becomes "0.100000".
  EXPECT_EQ(aS.itemLine(aText, 1), "item #1 IGESSelect_FloatFormat \"zerosup\" \"%E\" \"%f\" \"0.100000\" \"1000.000000\"");
  // Without a range format the line stops after the main format, so the bounds 0.5 and 2.0 are not
  // saved.
  EXPECT_EQ(aS.itemLine(aText, 2), "item #2 IGESSelect_FloatFormat \"nozerosup\" \"%E\"");
  EXPECT_EQ(aS.itemLine(aText, 3),
            "item #3 IGESSelect_FloatFormat \"zerosup\" \"%E\" \"%g\" \"0.000000\" \"1000000000000.000000\"");

  // Reading into a second session ensures that the items found by name come from the text, not
  // from the objects saved above.
  Session aBack;
  ASSERT_EQ(aBack.read(aText), IFSelect_RetDone) << aBack.myOut.str();
  struct Expected
  {
    const char* myName;
    bool        myZeroSup;
    const char* myRange;
    double      myMin, myMax;
  };
  // Without a written range, the default one (a float format is never read
  // back without range); a bound of 1e-7 written with six decimals is 0.
  const Expected anExpected[] = {{"range", true, "%f", 0.1, 1000.0},
                                 {"norange", false, "%f", 0.1, 1000.0},
                                 {"large", true, "%g", 0.0, 1.0e12}};
  for (const Expected& anExp : anExpected)
  {
    const Handle(IGESSelect_FloatFormat) aFormat = Handle(IGESSelect_FloatFormat)::DownCast(aBack.ws->NamedItem(anExp.myName));
    ASSERT_FALSE(aFormat.IsNull()) << anExp.myName;
    Standard_Boolean        aZeroSup = Standard_False, aHasRange = Standard_False;
    TCollection_AsciiString aMain, aRangeForm;
    // The outputs start from values that no expected row has, so a bound that Format left unset
    // would show up as -1.
    Standard_Real           aMin = -1.0, aMax = -1.0;
    aFormat->Format(aZeroSup, aMain, aHasRange, aRangeForm, aMin, aMax);
    EXPECT_EQ(aZeroSup, anExp.myZeroSup) << anExp.myName;
    EXPECT_STREQ(aMain.ToCString(), "%E") << anExp.myName;
    EXPECT_TRUE(aHasRange) << anExp.myName;
    EXPECT_STREQ(aRangeForm.ToCString(), anExp.myRange) << anExp.myName;
    EXPECT_DOUBLE_EQ(aMin, anExp.myMin) << anExp.myName;
    EXPECT_DOUBLE_EQ(aMax, anExp.myMax) << anExp.myName;
  }
}

TEST(IGESSelect_Dumper, ReadingChecksTheFirstTextsAndTheCountOfParameters)
{
  // Only the first character counts, in lower case for float formats and
  // upper case for the spline conversion.
  const Handle(IGESSelect_FloatFormat) aNone = readBack<IGESSelect_FloatFormat>("IGESSelect_FloatFormat", "\"none\" \"%G\"");
  ASSERT_FALSE(aNone.IsNull());
  // Starts as true, the opposite of what "none" must give, so the check below proves that Format
  // really set it.
  Standard_Boolean        aZeroSup = Standard_True, aHasRange = Standard_False;
  TCollection_AsciiString aMain, aRange;
  Standard_Real           aMin = 0.0, aMax = 0.0;
  aNone->Format(aZeroSup, aMain, aHasRange, aRange, aMin, aMax);
  EXPECT_FALSE(aZeroSup);
  EXPECT_STREQ(aMain.ToCString(), "%G");

  // The leading T is what turns the option on, and the leading N in the next case leaves it off.
  const Handle(IGESSelect_SplineToBSpline) aTry = readBack<IGESSelect_SplineToBSpline>("IGESSelect_SplineToBSpline", "\"TryC2\"");
  ASSERT_FALSE(aTry.IsNull());
  EXPECT_TRUE(aTry->OptionTryC2());
  const Handle(IGESSelect_SplineToBSpline) aNormal = readBack<IGESSelect_SplineToBSpline>("IGESSelect_SplineToBSpline", "\"N\"");
  ASSERT_FALSE(aNormal.IsNull());
  EXPECT_FALSE(aNormal->OptionTryC2());

  struct Refused
  {
    const char* myClass;
    const char* myParams;
  };
  // Besides wrong first letters, the rows cover too few parameters: a float format needs two
  // texts, the global parameter a number and a reference, and each level modifier two references.
  // A single #0 is therefore refused for its count, not for being null.
  const Refused aRefused[] = {
    {"IGESSelect_FloatFormat", "\"Zerosup\" \"%E\""},
    {"IGESSelect_FloatFormat", "\"Nozerosup\" \"%E\""},
    {"IGESSelect_FloatFormat", "\"\" \"%E\""},
    {"IGESSelect_FloatFormat", "\"zerosup\""},
    {"IGESSelect_SplineToBSpline", "\"normal\""},
    {"IGESSelect_SplineToBSpline", ""},
    {"IGESSelect_SelectLevelNumber", ""},
    {"IGESSelect_SelectName", ""},
    {"IGESSelect_SetGlobalParameter", "\"13\""},
    {"IGESSelect_ChangeLevelList", "#0"},
    {"IGESSelect_ChangeLevelNumber", "#0"},
    // Not an item the dumper knows, although an IGES class; and the name
    // is compared whole, case included.
    {"IGESSelect_SignColor", ""},
    {"igesselect_dispperdrawing", ""},
    {"IGESSelect_DispPerDrawingX", ""},
  };
  for (const Refused& aCase : aRefused)
  {
    // A new session per row, so that the count of 0 items speaks for that row alone: a refused
    // item must not stay behind half built.
    Session aS;
    EXPECT_EQ(aS.read(fileOf(aCase.myClass, aCase.myParams)), IFSelect_RetFail) << aCase.myClass << " " << aCase.myParams;
    EXPECT_EQ(aS.ws->NbItems(), 0) << aCase.myClass << " " << aCase.myParams;
  }
}

TEST(IGESSelect_Dumper, ItemReferencesWriteAndReadBack)
{
  Session                                 aS;
  const Handle(TCollection_HAsciiString)  aText  = new TCollection_HAsciiString("WIDGET");
  const Handle(IFSelect_IntParam)         anOld  = new IFSelect_IntParam(3);
  const Handle(IFSelect_IntParam)         aNew   = new IFSelect_IntParam(7);
  const Handle(IGESSelect_SelectName)     aName  = new IGESSelect_SelectName();
  const Handle(IGESSelect_SetGlobalParameter) aSet = new IGESSelect_SetGlobalParameter(13);
  const Handle(IGESSelect_ChangeLevelNumber)  aLevel = new IGESSelect_ChangeLevelNumber();
  aName->SetName(aText);
  aSet->SetValue(aText);
  aLevel->SetOldNumber(anOld);
  aLevel->SetNewNumber(aNew);
  // The parameters are added before the items that refer to them, which fixes the numbers expected
  // below: text is #1, old #2, new #3, and the items that use them start at #4.
  aS.ws->AddNamedItem("text", aText);
  aS.ws->AddNamedItem("old", anOld);
  aS.ws->AddNamedItem("new", aNew);
  aS.ws->AddNamedItem("name", aName);
  aS.ws->AddNamedItem("set", aSet);
  aS.ws->AddNamedItem("level", aLevel);
  aS.ws->AddNamedItem("bypass", new IGESSelect_SelectBypassGroup(0));
  aS.ws->AddNamedItem("spline", new IGESSelect_SplineToBSpline(Standard_False));

  const std::string aFile = aS.write();
  // Parameter objects are written as references to their item numbers, while a class's own values,
  // such as the 13 on the next line, are quoted texts.
  EXPECT_EQ(aS.itemLine(aFile, 4), "item #4 IGESSelect_SelectName #1");
  EXPECT_EQ(aS.itemLine(aFile, 5), "item #5 IGESSelect_SetGlobalParameter \"13\" #1");
  EXPECT_EQ(aS.itemLine(aFile, 6), "item #6 IGESSelect_ChangeLevelNumber #2 #3");
  // The 0 given to the constructor does not appear in the text; the class name is the whole line.
  EXPECT_EQ(aS.itemLine(aFile, 7), "item #7 IGESSelect_SelectBypassGroup");
  EXPECT_EQ(aS.itemLine(aFile, 8), "item #8 IGESSelect_SplineToBSpline \"Normal\"");

  Session aBack;
  ASSERT_EQ(aBack.read(aFile), IFSelect_RetDone) << aBack.myOut.str();
  const Handle(Standard_Transient) aTextBack = aBack.ws->NamedItem("text");
  ASSERT_FALSE(aTextBack.IsNull());
  // Compares handles, not characters: the selection must point to the very string object read as
  // item 1. The global parameter is checked against the same object below, so sharing survives the
  // round trip.
  EXPECT_EQ(Handle(IGESSelect_SelectName)::DownCast(aBack.ws->NamedItem("name"))->Name(), aTextBack);
  const Handle(IGESSelect_SetGlobalParameter) aSetBack =
    Handle(IGESSelect_SetGlobalParameter)::DownCast(aBack.ws->NamedItem("set"));
  EXPECT_EQ(aSetBack->GlobalNumber(), 13);
  EXPECT_EQ(aSetBack->Value(), aTextBack);
  const Handle(IGESSelect_ChangeLevelNumber) aLevelBack =
    Handle(IGESSelect_ChangeLevelNumber)::DownCast(aBack.ws->NamedItem("level"));
  // Old and new are checked by identity too, which would catch the two references being swapped on
  // reading.
  EXPECT_EQ(aLevelBack->OldNumber(), aBack.ws->NamedItem("old"));
  EXPECT_EQ(aLevelBack->NewNumber(), aBack.ws->NamedItem("new"));
  EXPECT_EQ(aLevelBack->OldNumber()->Value(), 3);
  EXPECT_FALSE(Handle(IGESSelect_SelectBypassGroup)::DownCast(aBack.ws->NamedItem("bypass")).IsNull());

  // A negative parameter number is accepted, a reference of another kind
  // reads as none; the level list takes its two numbers the same way.
  const Handle(IGESSelect_SetGlobalParameter) aNegative =
    readBack<IGESSelect_SetGlobalParameter>("IGESSelect_SetGlobalParameter", "\"-3\" #0");
  ASSERT_FALSE(aNegative.IsNull());
  EXPECT_EQ(aNegative->GlobalNumber(), -3);
  EXPECT_TRUE(aNegative->Value().IsNull());
  Session aList;
  // Reference #2 names a string where an integer parameter is wanted. The read still ends with
  // RetDone; only the new number comes back null, while #1 gives the old number 4.
  ASSERT_EQ(aList.read("!work session 1\nitem #1 IFSelect_IntParam \"4\"\nitem #2 TCollection_HAsciiString \"t\"\n"
                       "item #3 IGESSelect_ChangeLevelList #1 #2\nname #3 \"x\"\n!end\n"),
            IFSelect_RetDone);
  const Handle(IGESSelect_ChangeLevelList) aListBack = Handle(IGESSelect_ChangeLevelList)::DownCast(aList.ws->NamedItem("x"));
  ASSERT_FALSE(aListBack.IsNull());
  EXPECT_EQ(aListBack->OldNumber()->Value(), 4);
  EXPECT_TRUE(aListBack->NewNumber().IsNull());
}

// A class derived from one the dumper knows is not taken for it.
DEFINE_STANDARD_HANDLE(DerivedDispatch, IGESSelect_DispPerDrawing)
class DerivedDispatch : public IGESSelect_DispPerDrawing
{
public:
  // Gives the class a dynamic type of its own. Without it DynamicType() would answer with the base
  // class, and the test below could not tell the two apart.
  DEFINE_STANDARD_RTTI(DerivedDispatch)
};
IMPLEMENT_STANDARD_RTTI(DerivedDispatch, IGESSelect_DispPerDrawing)

TEST(IGESSelect_Dumper, WritesOnlyTheExactClassesItKnows)
{
  // Creating the session also makes sure that the IGES dumper is registered before the list of
  // dumpers is taken.
  Session                         aS;
  IFSelect_SessionFile            aFile(aS.ws);
  const std::vector<Handle(IFSelect_SessionDumper)> aDumpers = IFSelect_SessionDumper::Dumpers();
  Handle(IGESSelect_Dumper)                          anIGES;
  for (const Handle(IFSelect_SessionDumper)& aD : aDumpers)
    if (aD->DynamicType() == STANDARD_TYPE(IGESSelect_Dumper))
      anIGES = Handle(IGESSelect_Dumper)::DownCast(aD);
  ASSERT_FALSE(anIGES.IsNull());
  // WriteOwn answers false for whatever it does not write: a null handle, a derived class, and an
  // IGES class outside its set. The last call shows that the base of the derived class is itself
  // accepted.
  EXPECT_FALSE(anIGES->WriteOwn(aFile, Handle(Standard_Transient)()));
  EXPECT_FALSE(anIGES->WriteOwn(aFile, new DerivedDispatch()));
  EXPECT_FALSE(anIGES->WriteOwn(aFile, new IGESSelect_SignColor(1)));
  EXPECT_TRUE(anIGES->WriteOwn(aFile, new IGESSelect_DispPerDrawing()));
}

TEST(IGESSelect_Dumper, WorkLibrariesMakeOneDumperWhateverTheThreads)
{
  // The entity packages are registered on one thread first, as the process
  // must; the libraries then race for the dumper only.
  IGESSolid::Init();
  IGESAppli::Init();
  IGESDefs::Init();
  std::vector<std::thread> aThreads;
  for (int i = 0; i < 4; ++i)
    aThreads.emplace_back([]() {
      // Four threads make five libraries each, 20 in all, alternating the constructor flag (true
      // for j = 0, 2 and 4) so that both kinds take part in the race.
      for (int j = 0; j < 5; ++j)
        Handle(IGESSelect_WorkLibrary) aLib = new IGESSelect_WorkLibrary(j % 2 == 0);
    });
  // All threads must end before the dumpers are counted, or the list could still be changing.
  for (std::thread& aThread : aThreads)
    aThread.join();
  // Counts over the whole process, including a dumper made by an earlier test through Session, so
  // the result of 1 does not depend on which tests ran before.
  int aCount = 0;
  for (const Handle(IFSelect_SessionDumper)& aD : IFSelect_SessionDumper::Dumpers())
    aCount += aD->DynamicType() == STANDARD_TYPE(IGESSelect_Dumper) ? 1 : 0;
  EXPECT_EQ(aCount, 1);
}
