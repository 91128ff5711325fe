// The modifier bases, the file modifiers (comments, number format) and the
// modifiers of the global section.
#include "IGESSelect_TestKit.hxx"

#include <IFSelect_ContextModif.hxx>
#include <IGESSelect_AddFileComment.hxx>
#include <IGESSelect_FloatFormat.hxx>
#include <IGESSelect_SetGlobalParameter.hxx>
#include <IGESSelect_SetVersion5.hxx>
#include <IGESSelect_UpdateCreationDate.hxx>
#include <IGESSelect_UpdateFileName.hxx>
#include <IGESSelect_UpdateLastChange.hxx>
#include <Interface_CopyTool.hxx>
#include <Standard_OutOfRange.hxx>

#include <ctime>

using namespace IGESSelectTest;

namespace
{
// Records what reaches Performing.
class Probe : public IGESSelect_ModelModifier
{
public:
  // False tells the base class that this modifier does not change the graph.
  Probe() : IGESSelect_ModelModifier(Standard_False) {}
  void Performing(IFSelect_ContextModif& theCtx, const Handle(IGESData_IGESModel)& theTarget,
                  Interface_CopyTool&) const override
  {
    ++myCalls;
    // The protocol is not an argument of Performing; it is read from the context, where the base
    // class has put it.
    myProtocol = theCtx.Protocol();
    myTarget   = theTarget;
  }
  TCollection_AsciiString Label() const override { return "probe"; }

  // Mutable, because Performing is const and still has to record its call.
  mutable int                        myCalls = 0;
  mutable Handle(Interface_Protocol) myProtocol;
  mutable Handle(IGESData_IGESModel) myTarget;
};

// A protocol of another norm.
class ForeignProtocol : public Interface_Protocol
{
public:
  // With no resource and type number 0 for every type, this protocol recognises no entity. It only
  // has to be a valid protocol that is not an IGES one.
  Standard_Integer           NbResources() const override { return 0; }
  Handle(Interface_Protocol) Resource(const Standard_Integer) const override { return nullptr; }
  Standard_Integer           TypeNumber(const Handle(Standard_Type)&) const override { return 0; }
  Handle(Interface_InterfaceModel) NewModel() const override { return new ForeignModel(); }
  Standard_Boolean IsSuitableModel(const Handle(Interface_InterfaceModel)&) const override { return Standard_True; }
  Handle(Standard_Transient) UnknownEntity() const override { return nullptr; }
  Standard_Boolean           IsUnknownEntity(const Handle(Standard_Transient)&) const override { return Standard_False; }
};

// Performs theModif on theModel in place, as the work session does on the
// copy it sends; gives the global check of the context.
struct Performed
{
  // The modifier runs during construction, so a test reads the context and the model right after
  // declaring the object. Without a file name or protocol argument, the context has no file name
  // and the IGES protocol of the kit is used.
  Performed(const Handle(IFSelect_Modifier)& theModif, const Handle(Interface_InterfaceModel)& theModel,
      const char* theFileName = "", const Handle(Interface_Protocol)& theProtocol = Protocol())
      : myGraph(GraphOf(theModel)), myCtx(myGraph, theFileName)
  {
    // The model is both the source of the copy tool and the target, so changes are seen directly
    // in the model the test holds.
    Interface_CopyTool aTC(theModel, theProtocol);
    theModif->Perform(myCtx, theModel, theProtocol, aTC);
  }
  // Number 0 stands for the model as a whole, as opposed to one of its entities; the messages on
  // the global section are found there.
  Handle(Interface_Check) Global() { return myCtx.CCheck(0); }

  // Must stay declared before myCtx: members are initialised in the order of declaration, and the
  // context is built from this graph.
  Interface_Graph       myGraph;
  IFSelect_ContextModif myCtx;
};

// A model read from a file with the standard global section.
Handle(IGESData_IGESModel) fileModel()
{
  // One line entity is enough, as the tests that use this model look at its global section.
  return ReadModel({Entity(110, 0, "110,0.,0.,0.,1.,0.,0.;")});
}

// A model whose global section has version theVersion.
Handle(IGESData_IGESModel) versionModel(const int theVersion, const char* theLastChange = nullptr)
{
  Handle(IGESData_IGESModel) aModel   = fileModel();
  // A copy is changed and set back, as the model keeps its own section until SetGlobalSection.
  IGESData_GlobalSection     aSection = aModel->GlobalSection();
  aSection.SetIGESVersion(theVersion);
  // Without a text the date is cleared on purpose. The file has a last change date of its own,
  // 20240102.130000, and would otherwise never show the case of a missing one.
  aSection.SetLastChangeDate(theLastChange == nullptr ? Handle(TCollection_HAsciiString)()
                                                      : new TCollection_HAsciiString(theLastChange));
  aModel->SetGlobalSection(aSection);
  return aModel;
}

// Today's date, "YYYYMMDD".
std::string today()
{
  // Local time, to be compared with the day in the stamped dates.
  const std::time_t aNow = std::time(nullptr);
  // Eight digits and the closing null fit in 16 characters; strftime never writes past the size it
  // is given.
  char              aText[16];
  std::strftime(aText, sizeof(aText), "%Y%m%d", std::localtime(&aNow));
  return aText;
}

// Whether theDate is a 15-character date of today (YYYYMMDD.HHNNSS).
void expectToday(const Handle(TCollection_HAsciiString)& theDate, const std::string& theBefore)
{
  // A fatal assertion here leaves only this helper; the calling test goes on.
  ASSERT_FALSE(theDate.IsNull());
  const std::string aDate = theDate->ToCString();
  // The length, 8 digits, a point and 6 digits, is checked before the character at index 8 is
  // read.
  ASSERT_EQ(15u, aDate.size()) << aDate;
  EXPECT_EQ('.', aDate[8]) << aDate;
  const std::string aDay = aDate.substr(0, 8);
  // theBefore is taken before the modifier runs, today() after it. A test that passes midnight is
  // so still right: with theBefore 20240101 and a stamp of 20240102, the second comparison holds.
  EXPECT_TRUE(aDay == theBefore || aDay == today()) << aDate;
  EXPECT_EQ(std::string::npos, aDate.find_first_not_of("0123456789.")) << aDate;
}

// The start lines that a writer on theModel gets from theModif.
std::vector<std::string> startLines(const Handle(IGESSelect_FileModifier)& theModif,
                                    const Handle(IGESData_IGESModel)&      theModel)
{
  IGESData_IGESWriter   aWriter(theModel);
  // The name only fills the context; this helper never prints the writer to a file.
  IFSelect_ContextWrite aCtx(theModel, Protocol(), {}, "unused.igs");
  // The modifier has to act before SendModel: its lines then stand in the start section ahead of
  // those the model sends.
  theModif->Perform(aCtx, aWriter);
  aWriter.SendModel(Protocol());
  std::vector<std::string>                      aLines;
  // Section 1 is the start section. The loop allows for a null list, which gives no lines.
  const Handle(TColStd_HSequenceOfHAsciiString) aStart = aWriter.SectionStrings(1);
  for (int i = 1; !aStart.IsNull() && i <= aStart->Length(); ++i)
  {
    std::string aLine = aStart->Value(i)->ToCString();
    // Removes trailing blanks, so that expected lines need no padding. For a line of blanks only,
    // find_last_not_of gives npos, npos + 1 is 0 and the whole text is erased.
    aLine.erase(aLine.find_last_not_of(' ') + 1);
    aLines.push_back(aLine);
  }
  return aLines;
}
} // namespace

TEST(IGESSelect_ModelModifier, AForeignModelIsRefusedAfterTheModifierIsTraced)
{
  const Standard_Handle<Probe>                    aProbe = new Probe();
  const Handle(Interface_InterfaceModel) aModel = new ForeignModel();
  // The model holds an ordinary IGES line, so the refusal comes from the type of the model and not
  // from its content.
  aModel->AddEntity(Line(gp_XYZ(), gp_XYZ(1, 0, 0)));
  Performed aRun(aProbe, aModel);
  // Performing is not reached, so a derived modifier can count on a non-null IGES model.
  EXPECT_EQ(0, aProbe->myCalls);
  ASSERT_EQ(1, aRun.Global()->NbFails());
  EXPECT_EQ(0, aRun.Global()->NbWarnings());
  EXPECT_STREQ("Model to Modify : unproper type", aRun.Global()->CFail(1));
  // The modifier is entered in the trace before the model is tested, so even a refused run leaves
  // one entry.
  ASSERT_EQ(1, aRun.myCtx.NbTracedModifiers());
  // The probe is converted to the base handle to compare both sides as the same type.
  EXPECT_EQ(Handle(IFSelect_GeneralModifier)(aProbe), aRun.myCtx.TracedModifier(1));
}

TEST(IGESSelect_ModelModifier, TheProtocolReachesPerformingAsAnIGESProtocolOrNull)
{
  const Handle(IGESData_IGESModel) aModel = ModelOf({Line(gp_XYZ(), gp_XYZ(1, 0, 0))});
  const Standard_Handle<Probe>              anIGES = new Probe();
  Performed                              aFirst(anIGES, aModel);
  EXPECT_EQ(1, anIGES->myCalls);
  EXPECT_EQ(aModel, anIGES->myTarget);
  // The very protocol given to Perform arrives, not another instance.
  EXPECT_EQ(Handle(Interface_Protocol)(Protocol()), anIGES->myProtocol);

  const Standard_Handle<Probe> aForeign = new Probe();
  // The model is still an IGES one, so Performing is called. Only the protocol fails the
  // conversion and arrives as null, without a fail; a modifier that needs the protocol must test
  // it.
  Performed                 aSecond(aForeign, aModel, "", new ForeignProtocol());
  EXPECT_EQ(1, aForeign->myCalls);
  EXPECT_TRUE(aForeign->myProtocol.IsNull());
  EXPECT_EQ(0, aSecond.Global()->NbFails());
}

TEST(IGESSelect_AddFileComment, LinesGoFirstInTheStartSectionCutAt72)
{
  const Handle(IGESSelect_AddFileComment) aModif = new IGESSelect_AddFileComment();
  // An empty modifier is valid: it counts 0 lines and leaves the start section to the model.
  EXPECT_EQ("Add 0 Comment Lines (Start Section)", std::string(aModif->Label().ToCString()));
  const Handle(IGESData_IGESModel) aModel = ModelOf({Line(gp_XYZ(), gp_XYZ(1, 0, 0))});
  aModel->AddStartLine("Own line.");
  EXPECT_EQ(std::vector<std::string>{"Own line."}, startLines(aModif, aModel));

  // 150 characters are two full lines of 72 and a rest of 6.
  const std::string aLong(150, 'x');
  aModif->AddLine("First.");
  aModif->AddLine("");
  aModif->AddLine(aLong.c_str());
  Handle(TColStd_HSequenceOfHAsciiString) aMore = new TColStd_HSequenceOfHAsciiString();
  aMore->Append(new TCollection_HAsciiString("Last."));
  aModif->AddLines(aMore);
  // The empty line counts in the list, although it gives no line in the start section.
  EXPECT_EQ(4, aModif->NbLines());
  EXPECT_STREQ("", aModif->Line(2));
  EXPECT_STREQ("Last.", aModif->Line(4));
  // Lines are numbered from 1 to NbLines(), so both 0 and 5 are out of range here.
  EXPECT_THROW(aModif->Line(5), Standard_OutOfRange);
  EXPECT_THROW(aModif->Line(0), Standard_OutOfRange);
  // The label counts the lines as added, 4, not the pieces they are cut into.
  EXPECT_EQ("Add 4 Comment Lines (Start Section)", std::string(aModif->Label().ToCString()));
  // Four added lines give five: the empty one disappears and the long one becomes three. The
  // model's own line follows them.
  const std::vector<std::string> anExpected{"First.",          std::string(72, 'x'), std::string(72, 'x'),
                                            std::string(6, 'x'), "Last.",             "Own line."};
  EXPECT_EQ(anExpected, startLines(aModif, aModel));

  // The list is the modifier's own.
  aModif->Lines()->Clear();
  // Lines() gives access to the list itself and not to a copy, so clearing it empties the
  // modifier.
  EXPECT_EQ(0, aModif->NbLines());
  EXPECT_EQ(std::vector<std::string>{"Own line."}, startLines(aModif, aModel));
}

TEST(IGESSelect_FloatFormat, SettingsFormatAndLabel)
{
  // Gathers the six settings that Format returns by reference, so that one comparison covers them
  // together.
  struct State
  {
    bool        myZeroSup;
    std::string myMain;
    bool        myHasRange;
    std::string myRange;
    double      myMin, myMax;
  };
  const auto aStateOf = [](const IGESSelect_FloatFormat& theModif) {
    Standard_Boolean        aZero = Standard_False, aHas = Standard_False;
    TCollection_AsciiString aMain, aRange;
    Standard_Real           aMin = 0.0, aMax = 0.0;
    theModif.Format(aZero, aMain, aHas, aRange, aMin, aMax);
    return State{aZero, aMain.ToCString(), aHas, aRange.ToCString(), aMin, aMax};
  };
  // Exact comparison of the bounds is right, as they are stored and returned without computation.
  const auto anEqual = [](const State& theA, const State& theB) {
    return theA.myZeroSup == theB.myZeroSup && theA.myMain == theB.myMain && theA.myHasRange == theB.myHasRange
           && theA.myRange == theB.myRange && theA.myMin == theB.myMin && theA.myMax == theB.myMax;
  };
  // The settings of a new modifier, which are also those SetDefault restores for 0 or fewer
  // digits.
  const State aFresh{true, "%E", true, "%f", 0.1, 1000.0};
  EXPECT_TRUE(anEqual(aFresh, aStateOf(IGESSelect_FloatFormat())));
  // The zero suppression part brings its own leading blank, hence two blanks before ZeroSup and a
  // single one before the format in the plain label below.
  EXPECT_EQ("Float Format  ZeroSup %E, in range 0.1 1000.:%f", std::string(IGESSelect_FloatFormat().Label().ToCString()));

  for (const int aDigits : {0, -3})
  {
    IGESSelect_FloatFormat aModif;
    // Zero suppression and range are moved away from their defaults first; otherwise a SetDefault
    // that did nothing would pass.
    aModif.SetZeroSuppress(Standard_False);
    aModif.SetFormatForRange("%g", 2.0, 3.0);
    aModif.SetDefault(aDigits);
    EXPECT_TRUE(anEqual(aFresh, aStateOf(aModif))) << aDigits;
  }
  IGESSelect_FloatFormat aTwelve;
  aTwelve.SetDefault(12);
  // For 12 digits the width is 14, two more than the precision, in both formats; the range stays
  // 0.1 to 1000.
  EXPECT_TRUE(anEqual(State{true, "%14.12E", true, "%14.12f", 0.1, 1000.0}, aStateOf(aTwelve)));

  // No range: none reported, none set on the writer, none in the label.
  const Handle(IGESSelect_FloatFormat) aPlain = new IGESSelect_FloatFormat();
  aPlain->SetZeroSuppress(Standard_False);
  aPlain->SetFormat("%.3E");
  // An empty format switches the range off, yet the bounds are kept as given, even with the lower
  // one, 5.0, above the upper one, 1.0.
  aPlain->SetFormatForRange("", 5.0, 1.0);
  EXPECT_TRUE(anEqual(State{false, "%.3E", false, "", 5.0, 1.0}, aStateOf(*aPlain)));
  EXPECT_EQ("Float Format %.3E", std::string(aPlain->Label().ToCString()));
  const Handle(IGESData_IGESModel) aModel = ModelOf({Line(gp_XYZ(), gp_XYZ(1, 0, 0))});
  IGESData_IGESWriter              aWriter(aModel);
  // The writer gets a range beforehand, so that Perform has to remove it; on a writer without one
  // the check below would prove nothing.
  aWriter.FloatWriter().SetFormatForRange("%f", 1.0, 2.0);
  IFSelect_ContextWrite aCtx(aModel, Protocol(), {}, "unused.igs");
  aPlain->Perform(aCtx, aWriter);
  // Both flags start with the value opposite to the expected one, so the checks fail if Options
  // leaves them untouched.
  Standard_Boolean aZero = Standard_True, aRange = Standard_True;
  Standard_Real    aMin = 0.0, aMax = 0.0;
  aWriter.FloatWriter().Options(aZero, aRange, aMin, aMax);
  EXPECT_FALSE(aZero);
  EXPECT_FALSE(aRange);
  EXPECT_STREQ("%.3E", aWriter.FloatWriter().MainFormat());
  // 1/3 in "%.3E": 3.333E-01.
  EXPECT_STREQ("3.333E-01", aWriter.FloatWriter().Write(1.0 / 3.0).ToCString());

  // With a range, the bounds are set as given.
  IGESSelect_FloatFormat aRanged;
  aRanged.SetFormatForRange("%.2f", 0.5, 50.0);
  // Uses the writer just set by aPlain: each Perform replaces the former settings, and zero
  // suppression comes back on.
  aRanged.Perform(aCtx, aWriter);
  aWriter.FloatWriter().Options(aZero, aRange, aMin, aMax);
  EXPECT_TRUE(aZero && aRange);
  EXPECT_EQ(0.5, aMin);
  EXPECT_EQ(50.0, aMax);
  // 12.5 lies between 0.5 and 50, so "%.2f" applies and gives 12.50; zero suppression then drops
  // the last zero. The main format would have given an exponent.
  EXPECT_STREQ("12.5", aWriter.FloatWriter().Write(12.5).ToCString());
  EXPECT_EQ("Float Format  ZeroSup %E, in range 0.5 50.:%.2f", std::string(aRanged.Label().ToCString()));
}

TEST(IGESSelect_SetGlobalParameter, ANumberOutsideTheListIsAFailAndChangesNothing)
{
  // A fresh model has 24 parameters (no last change date, no protocol); the
  // file model 25.
  struct Case
  {
    Handle(IGESData_IGESModel) myModel;
    int                        myNum;
  };
  // Numbers start at 1, so 0 and -2 are too low, while 26 and 25 are each the first number past
  // the end of their model.
  const Case aCases[] = {{fileModel(), 0}, {fileModel(), -2}, {fileModel(), 26}, {ModelOf({}), 25}};
  for (const Case& aCase : aCases)
  {
    const Handle(IGESSelect_SetGlobalParameter) aModif = new IGESSelect_SetGlobalParameter(aCase.myNum);
    // A value is given so that the fail can come from the number alone, not from a missing value.
    aModif->SetValue(new TCollection_HAsciiString("NAME"));
    const Handle(TCollection_HAsciiString) aBefore = aCase.myModel->GlobalSection().SendName();
    Performed                                    aRun(aModif, aCase.myModel);
    ASSERT_EQ(1, aRun.Global()->NbFails()) << aCase.myNum;
    EXPECT_EQ("Set IGES Global Parameter : Number " + std::to_string(aCase.myNum) + " incorrect",
              std::string(aRun.Global()->CFail(1)));
    // Compares handles and not texts: the sender name must be the same object as before.
    EXPECT_EQ(aBefore, aCase.myModel->GlobalSection().SendName());
  }
}

TEST(IGESSelect_SetGlobalParameter, SetsTextsWithOrWithoutTheirCount)
{
  const Handle(IGESSelect_SetGlobalParameter) aModif = new IGESSelect_SetGlobalParameter(3);
  EXPECT_EQ(3, aModif->GlobalNumber());
  EXPECT_EQ("Set IGES Global Parameter (undefined)", std::string(aModif->Label().ToCString()));
  {
    // Without a value the modifier only warns and leaves the sender as read, TEST.
    const Handle(IGESData_IGESModel) aModel = fileModel();
    Performed                              aRun(aModif, aModel);
    ASSERT_EQ(1, aRun.Global()->NbWarnings());
    EXPECT_EQ(0, aRun.Global()->NbFails());
    EXPECT_STREQ("Set IGES Global Parameter, no value defined, ignored", aRun.Global()->CWarning(1));
    EXPECT_STREQ("TEST", aModel->GlobalSection().SendName()->ToCString());
  }
  // The same text without and with its IGES count: 7H announces the seven characters of NEWSEND.
  // The count must not end up in the name.
  for (const char* aValue : {"NEWSEND", "7HNEWSEND"})
  {
    const Handle(TCollection_HAsciiString) aText = new TCollection_HAsciiString(aValue);
    aModif->SetValue(aText);
    // The modifier keeps the handle it is given, so Value() returns the same object.
    EXPECT_EQ(aText, aModif->Value());
    const Handle(IGESData_IGESModel) aModel = fileModel();
    Performed                              aRun(aModif, aModel);
    EXPECT_EQ(0, aRun.Global()->NbFails()) << aValue;
    EXPECT_STREQ("NEWSEND", aModel->GlobalSection().SendName()->ToCString()) << aValue;
    // The other parameters are kept.
    EXPECT_STREQ("test.igs", aModel->GlobalSection().FileName()->ToCString());
    // A text and a real, read back with their exact values, stand for the parameters that were not
    // addressed.
    EXPECT_EQ(0.01, aModel->GlobalSection().MaxLineWeight());
  }

  // Parameter 12 is the receiver name; the label shows both number and value once a value is set.
  const Handle(IGESSelect_SetGlobalParameter) aReceiver = new IGESSelect_SetGlobalParameter(12);
  aReceiver->SetValue(new TCollection_HAsciiString("RECEIVER"));
  EXPECT_EQ("Set IGES Global Parameter Number 12 to RECEIVER", std::string(aReceiver->Label().ToCString()));
  const Handle(IGESData_IGESModel) aModel = fileModel();
  Performed                              aRun(aReceiver, aModel);
  EXPECT_STREQ("RECEIVER", aModel->GlobalSection().ReceiveName()->ToCString());

  // A default delimiter is a void parameter: setting it changes nothing.
  const Handle(IGESSelect_SetGlobalParameter) aDelimiter = new IGESSelect_SetGlobalParameter(1);
  // "1H/" is the counted form of the single character '/'.
  aDelimiter->SetValue(new TCollection_HAsciiString("1H/"));
  Performed aDelimRun(aDelimiter, aModel);
  EXPECT_EQ(0, aDelimRun.Global()->NbFails());
  EXPECT_EQ(',', aModel->GlobalSection().Separator());
}

TEST(IGESSelect_SetGlobalParameter, AValueTheSectionRefusesLeavesTheSection)
{
  // Unit flag 0 asks the unit name for the unit, and "FOO" names none.
  const Handle(IGESData_IGESModel) aModel   = fileModel();
  IGESData_GlobalSection           aSection = aModel->GlobalSection();
  // The section takes any text as unit name, so the contradiction with flag 0 appears only when
  // the modifier sets the flag.
  aSection.SetUnitName(new TCollection_HAsciiString("FOO"));
  aModel->SetGlobalSection(aSection);
  const Handle(IGESSelect_SetGlobalParameter) aModif = new IGESSelect_SetGlobalParameter(14);
  // The value is a proper integer in itself; it is refused because of the unit name already in the
  // section.
  aModif->SetValue(new TCollection_HAsciiString("0"));
  Performed aRun(aModif, aModel);
  EXPECT_TRUE(aRun.Global()->HasFailed());
  // The flag read from the file, 2, is still there: the new section is set only if it was
  // accepted.
  EXPECT_EQ(2, aModel->GlobalSection().UnitFlag());
}

TEST(IGESSelect_SetVersion5, RaisesOnlyOlderVersionsAndKeepsALastChange)
{
  {
    // 11 is above the target flag 9, so nothing is done: no lower version, no stamped date, no
    // message.
    const Handle(IGESData_IGESModel) aModel = versionModel(11);
    Performed                              aRun(new IGESSelect_SetVersion5(), aModel);
    EXPECT_EQ(11, aModel->GlobalSection().IGESVersion());
    EXPECT_FALSE(aModel->GlobalSection().HasLastChangeDate());
    EXPECT_EQ(0, aRun.Global()->NbFails() + aRun.Global()->NbWarnings());
  }
  {
    // Taken before the modifier runs, for the comparison around midnight in expectToday.
    const std::string                aBefore = today();
    const Handle(IGESData_IGESModel) aModel  = versionModel(8);
    // 8 is just below the limit: the flag becomes 9, which is version 5.1, and the missing last
    // change date is filled with the current one.
    Performed                              aRun(new IGESSelect_SetVersion5(), aModel);
    EXPECT_EQ(9, aModel->GlobalSection().IGESVersion());
    expectToday(aModel->GlobalSection().LastChangeDate(), aBefore);
  }
  {
    const Handle(IGESData_IGESModel) aModel = versionModel(8, "20200101.000000");
    Performed                              aRun(new IGESSelect_SetVersion5(), aModel);
    EXPECT_EQ(9, aModel->GlobalSection().IGESVersion());
    // The version was raised here too, but a date that exists is not replaced.
    EXPECT_STREQ("20200101.000000", aModel->GlobalSection().LastChangeDate()->ToCString());
  }
  EXPECT_EQ("Update IGES Version in Global Section to 5.1", std::string(IGESSelect_SetVersion5().Label().ToCString()));
}

TEST(IGESSelect_UpdateDates, StampTheCurrentDate)
{
  const std::string aBefore = today();
  {
    const Handle(IGESData_IGESModel) aModel = fileModel();
    Performed                              aRun(new IGESSelect_UpdateCreationDate(), aModel);
    expectToday(aModel->GlobalSection().Date(), aBefore);
    EXPECT_FALSE(aRun.Global()->HasFailed());
    // The last change date of the file is untouched.
    EXPECT_STREQ("20240102.130000", aModel->GlobalSection().LastChangeDate()->ToCString());
  }
  // One version below 9 and one above, both without a last change date, to cover the two ways
  // through the modifier.
  for (const int aVersion : {6, 11})
  {
    const Handle(IGESData_IGESModel) aModel = versionModel(aVersion);
    Performed                              aRun(new IGESSelect_UpdateLastChange(), aModel);
    // Stamping the last change also raises an old version: 6 becomes 9, while 11 stays 11.
    EXPECT_EQ(aVersion < 9 ? 9 : aVersion, aModel->GlobalSection().IGESVersion());
    expectToday(aModel->GlobalSection().LastChangeDate(), aBefore);
    // The creation date is that of the file; each of the two modifiers changes its own date only.
    EXPECT_STREQ("20240101.120000", aModel->GlobalSection().Date()->ToCString());
  }
  EXPECT_EQ("Update Creation Date in IGES Global Section",
            std::string(IGESSelect_UpdateCreationDate().Label().ToCString()));
  EXPECT_EQ("Update Last Change Date in IGES Global Section",
            std::string(IGESSelect_UpdateLastChange().Label().ToCString()));
}

TEST(IGESSelect_UpdateFileName, TakesTheNameOfTheFileBeingWritten)
{
  {
    const Handle(IGESData_IGESModel) aModel = fileModel();
    // No file name is given to the context. The modifier then warns and keeps the name, and does
    // not clear it.
    Performed                              aRun(new IGESSelect_UpdateFileName(), aModel);
    ASSERT_EQ(1, aRun.Global()->NbWarnings());
    EXPECT_STREQ("New File Name unknown, former one is kept", aRun.Global()->CWarning(1));
    EXPECT_STREQ("test.igs", aModel->GlobalSection().FileName()->ToCString());
  }
  const Handle(IGESData_IGESModel) aModel = fileModel();
  Performed                              aRun(new IGESSelect_UpdateFileName(), aModel, "/tmp/out/new.igs");
  // The name is taken as the context has it, with its directories, and not cut to new.igs.
  EXPECT_STREQ("/tmp/out/new.igs", aModel->GlobalSection().FileName()->ToCString());
  EXPECT_FALSE(aRun.Global()->HasFailed());
  EXPECT_EQ("Updates IGES File Name to new current one", std::string(IGESSelect_UpdateFileName().Label().ToCString()));
}
