// The IGES commands of the session pilot: registration, the items each
// command records, the messages and statuses of wrong arguments, the
// listings by views and drawings, and the use flag set in place.
#include "IGESSelect_TestKit.hxx"

#include <IFSelect_IntParam.hxx>
#include <IFSelect_SelectModelEntities.hxx>
#include <IFSelect_SelectSignature.hxx>
#include <IFSelect_SessionPilot.hxx>
#include <IGESSelect.hxx>
#include <IGESSelect_Activator.hxx>
#include <IGESSelect_AddGroup.hxx>
#include <IGESSelect_AutoCorrect.hxx>
#include <IGESSelect_ComputeStatus.hxx>
#include <IGESSelect_DispPerDrawing.hxx>
#include <IGESSelect_DispPerSingleView.hxx>
#include <IGESSelect_FloatFormat.hxx>
#include <IGESSelect_IGESTypeForm.hxx>
#include <IGESSelect_RebuildDrawings.hxx>
#include <IGESSelect_RebuildGroups.hxx>
#include <IGESSelect_SelectBypassGroup.hxx>
#include <IGESSelect_SelectDrawingFrom.hxx>
#include <IGESSelect_SelectFromDrawing.hxx>
#include <IGESSelect_SelectFromSingleView.hxx>
#include <IGESSelect_SelectLevelNumber.hxx>
#include <IGESSelect_SelectName.hxx>
#include <IGESSelect_SelectSingleViewFrom.hxx>
#include <IGESSelect_SelectVisibleStatus.hxx>
#include <IGESSelect_SetGlobalParameter.hxx>
#include <IGESSelect_SetVersion5.hxx>
#include <IGESSelect_SplineToBSpline.hxx>
#include <IGESSelect_UpdateCreationDate.hxx>
#include <IGESSelect_UpdateFileName.hxx>
#include <IGESSelect_UpdateLastChange.hxx>

#include <iostream>

using namespace IGESSelectTest;

namespace
{
// While it lives, the standard output goes to Text().
class CapturedCout
{
public:
  // rdbuf installs the new buffer and returns the former one, which is kept for the destructor.
  // myStream must be declared before mySaved: members are built in declaration order, and the
  // initializer of mySaved uses the stream.
  CapturedCout() : mySaved(std::cout.rdbuf(myStream.rdbuf())) {}
  // The body runs before the members are destroyed, so std::cout leaves the buffer of myStream
  // while it still exists.
  ~CapturedCout() { std::cout.rdbuf(mySaved); }
  // A copy would put the buffer back a second time, perhaps while another capture is in force.
  CapturedCout(const CapturedCout&)            = delete;
  CapturedCout& operator=(const CapturedCout&) = delete;
  std::string Text() const { return myStream.str(); }

private:
  std::ostringstream myStream;
  // Not owned: it is the buffer std::cout had before, possibly that of an outer capture.
  std::streambuf*    mySaved;
};

// A pilot on a session of the view model, with the IGES commands.
struct Pilot
{
  ViewModel                     myV;
  // Receives the session's messages, apart from the standard output that run() keeps in myOut.
  // Declared before the session, it is destroyed after it.
  std::ostringstream            myLog;
  Handle(IFSelect_WorkSession)  myWS    = new IFSelect_WorkSession();
  Handle(IFSelect_SessionPilot) myPilot = new IFSelect_SessionPilot("XSTEP-IGES>");
  std::string                   myOut;

  Pilot()
  {
    // One activator serves all pilots of the process, because a second one takes no command. Being
    // a local static, it is made with the first Pilot, whichever test runs first.
    static const Handle(IGESSelect_Activator) THE_COMMANDS = new IGESSelect_Activator();
    myWS->SetMessenger(new Message_Messenger(myLog));
    myWS->SetProtocol(Protocol());
    // The protocol and the model are set before the pilot gets the session, so every command run
    // from here on finds both.
    myWS->SetModel(myV.myModel);
    myPilot->SetSession(myWS);
  }
  IFSelect_ReturnStatus run(const char* theLine)
  {
    // The capture lasts until the function returns, so its text is copied into myOut first. myOut
    // is replaced at each run and holds the output of the last line alone.
    CapturedCout          anOut;
    IFSelect_ReturnStatus aStatus = myPilot->Execute(theLine);
    myOut                         = anOut.Text();
    return aStatus;
  }
  // The last item the session recorded.
  Handle(Standard_Transient) last() const { return myWS->Item(myWS->NbItems()); }
};
} // namespace

TEST(IGESSelect_Activator, RegistersItsCommandsOnce)
{
  // Making a Pilot registers the commands. Without it, a run of this test alone would make aSecond
  // the first activator.
  const Pilot aP; // the first activator
  Standard_Integer           aNumber = 0;
  Handle(IFSelect_Activator) anActor;
  Standard_Boolean           isSet = Standard_False;
  // Select fills the number, the activator and the mode. The mode is true for a command that makes
  // an item, such as splinetobspline, and false for one that lists or acts in place, such as
  // listviews and setuseflag.
  ASSERT_TRUE(IFSelect_Activator::Select("listviews", aNumber, anActor, isSet));
  EXPECT_EQ(aNumber, 5);
  EXPECT_FALSE(isSet);
  EXPECT_STREQ(anActor->Group(), "XSTEP-IGES");
  // Kept apart because each later Select overwrites anActor.
  const Handle(IFSelect_Activator) aFirst = anActor;
  ASSERT_TRUE(IFSelect_Activator::Select("splinetobspline", aNumber, anActor, isSet));
  EXPECT_EQ(aNumber, 60);
  EXPECT_TRUE(isSet);
  ASSERT_TRUE(IFSelect_Activator::Select("setuseflag", aNumber, anActor, isSet));
  EXPECT_EQ(aNumber, 70);
  EXPECT_FALSE(isSet);

  // A second activator takes no command and has no group.
  const Handle(IGESSelect_Activator) aSecond = new IGESSelect_Activator();
  EXPECT_STREQ(aSecond->Group(), "");
  ASSERT_TRUE(IFSelect_Activator::Select("listviews", aNumber, anActor, isSet));
  // The command still belongs to the first activator: a later one does not replace it.
  EXPECT_EQ(anActor, aFirst);
  EXPECT_NE(anActor, Handle(IFSelect_Activator)(aSecond));

  EXPECT_STREQ(aFirst->Help(10), "type:integer [form:integer]  : cree Select IGESType");
  EXPECT_STREQ(aFirst->Help(70), "useflag givelist  :  Set Use Flag to value");
  EXPECT_STREQ(aFirst->Help(8), "??");
  // An unregistered number does nothing.
  Pilot aQ;
  // Do is called directly and not through run(), so the output has to be captured here.
  CapturedCout anOut;
  EXPECT_EQ(aFirst->Do(8, aQ.myPilot), IFSelect_RetVoid);
  EXPECT_EQ(anOut.Text(), "");
  EXPECT_EQ(aQ.myWS->NbItems(), 0);
}

TEST(IGESSelect_Activator, ItemCommandsRecordTheirItems)
{
  struct Case
  {
    const char*                  myLine;
    // A reference to the type descriptor, which STANDARD_TYPE gives and which outlives the table.
    const Handle(Standard_Type)& myType;
  };
  // Two lines carry an argument without effect on success: setversion5 disregards its word, and
  // igesname records its selection although no item is called foo.
  const Case aCases[] = {
    {"bypassgroup", STANDARD_TYPE(IGESSelect_SelectBypassGroup)},
    {"igesvisible", STANDARD_TYPE(IGESSelect_SelectVisibleStatus)},
    {"igesfromdrawing", STANDARD_TYPE(IGESSelect_SelectFromDrawing)},
    {"igesfromview", STANDARD_TYPE(IGESSelect_SelectFromSingleView)},
    {"igesdrawingfrom", STANDARD_TYPE(IGESSelect_SelectDrawingFrom)},
    {"igesviewfrom", STANDARD_TYPE(IGESSelect_SelectSingleViewFrom)},
    {"igesdispdrawing", STANDARD_TYPE(IGESSelect_DispPerDrawing)},
    {"igesdispview", STANDARD_TYPE(IGESSelect_DispPerSingleView)},
    {"setversion5 ignored", STANDARD_TYPE(IGESSelect_SetVersion5)},
    {"updatecreationdate", STANDARD_TYPE(IGESSelect_UpdateCreationDate)},
    {"updatelastchange", STANDARD_TYPE(IGESSelect_UpdateLastChange)},
    {"updatefilename", STANDARD_TYPE(IGESSelect_UpdateFileName)},
    {"autocorrect", STANDARD_TYPE(IGESSelect_AutoCorrect)},
    {"computestatus", STANDARD_TYPE(IGESSelect_ComputeStatus)},
    {"rebuildgroups", STANDARD_TYPE(IGESSelect_RebuildGroups)},
    {"rebuilddrawings", STANDARD_TYPE(IGESSelect_RebuildDrawings)},
    {"addgroup", STANDARD_TYPE(IGESSelect_AddGroup)},
    {"igesname foo", STANDARD_TYPE(IGESSelect_SelectName)},
  };
  for (const Case& aCase : aCases)
  {
    // A new pilot for each line, so that exactly one item shows what that line alone recorded.
    Pilot aP;
    EXPECT_EQ(aP.run(aCase.myLine), IFSelect_RetDone) << aCase.myLine;
    ASSERT_EQ(aP.myWS->NbItems(), 1) << aCase.myLine;
    // The dynamic type is compared for equality, so a derived or a more general class would not
    // pass.
    EXPECT_EQ(aP.last()->DynamicType(), aCase.myType) << aCase.myLine;
    EXPECT_EQ(aP.myOut, "") << aCase.myLine;
  }

  // Named by the line, with the parameters the session holds.
  Pilot aP;
  aP.myWS->AddNamedItem("lev", new IFSelect_IntParam(12));
  aP.myWS->AddNamedItem("txt", new TCollection_HAsciiString("WIDGET"));
  ASSERT_EQ(aP.run("bylevel = igeslevel lev"), IFSelect_RetDone);
  // The handles are equal: the selection refers to the session's own parameter and not to a copy
  // of its value. The same holds for the name and the global value below.
  EXPECT_EQ(Handle(IGESSelect_SelectLevelNumber)::DownCast(aP.myWS->NamedItem("bylevel"))->LevelNumber(),
            aP.myWS->NamedItem("lev"));
  ASSERT_EQ(aP.run("igesname txt"), IFSelect_RetDone);
  EXPECT_EQ(Handle(IGESSelect_SelectName)::DownCast(aP.last())->Name(), aP.myWS->NamedItem("txt"));
  // Without such a text the selection is recorded without a name.
  ASSERT_EQ(aP.run("igesname lev"), IFSelect_RetDone);
  // lev exists but is an integer parameter, so it is no text to take a name from.
  EXPECT_TRUE(Handle(IGESSelect_SelectName)::DownCast(aP.last())->Name().IsNull());
  ASSERT_EQ(aP.run("setglobalparam 13 txt"), IFSelect_RetDone);
  const Handle(IGESSelect_SetGlobalParameter) aSet = Handle(IGESSelect_SetGlobalParameter)::DownCast(aP.last());
  EXPECT_EQ(aSet->GlobalNumber(), 13);
  EXPECT_EQ(aSet->Value(), aP.myWS->NamedItem("txt"));
  for (const char* aLine : {"splinetobspline T", "splinetobspline tryc2", "splinetobspline n"})
  {
    ASSERT_EQ(aP.run(aLine), IFSelect_RetDone) << aLine;
    // "splinetobspline" has 15 characters and the space is at index 15, so index 16 is the first
    // letter of the mode. That letter decides, in either case for t: "T" and "tryc2" turn the
    // option on, "n" turns it off.
    EXPECT_EQ(Handle(IGESSelect_SplineToBSpline)::DownCast(aP.last())->OptionTryC2(), aLine[16] != 'n') << aLine;
  }
}

TEST(IGESSelect_Activator, TypeSelectionsKeepTheirWholeText)
{
  struct Case
  {
    const char* myLine;
    const char* myText;
    bool        myExact;
  };
  // A form after the type makes the match exact, while a type alone also finds its forms. A third
  // word is dropped: "110 0 9" gives "110 0".
  const Case aCases[] = {
    {"igestype 110", "110", false},
    {"igestype 110 0", "110 0", true},
    {"igestype 110 0 9", "110 0", true},
    // Twenty characters: kept whole.
    {"igestype 1234567890 123456789", "1234567890 123456789", true},
  };
  for (const Case& aCase : aCases)
  {
    Pilot aP;
    ASSERT_EQ(aP.run(aCase.myLine), IFSelect_RetDone) << aCase.myLine;
    const Handle(IFSelect_SelectSignature) aSel = Handle(IFSelect_SelectSignature)::DownCast(aP.last());
    ASSERT_FALSE(aSel.IsNull()) << aCase.myLine;
    EXPECT_STREQ(aSel->SignatureText().ToCString(), aCase.myText) << aCase.myLine;
    EXPECT_EQ(aSel->IsExact(), aCase.myExact) << aCase.myLine;
    EXPECT_FALSE(Handle(IGESSelect_IGESTypeForm)::DownCast(aSel->Signature()).IsNull());
  }
  // On the whole model, the selection finds the six lines (type 110, form 0).
  Pilot aP;
  ASSERT_EQ(aP.run("igestype 110 0"), IFSelect_RetDone);
  const Handle(IFSelect_SelectSignature) aSel = Handle(IFSelect_SelectSignature)::DownCast(aP.last());
  // The selection needs an input before it is evaluated; this one supplies all entities of the
  // model.
  aSel->SetInput(new IFSelect_SelectModelEntities());
  EXPECT_EQ(aP.myWS->SelectionResult(aSel)->Length(), 6);
}

TEST(IGESSelect_Activator, FloatFormatsFromTheirArguments)
{
  struct Case
  {
    const char* myLine;
    bool        myZeroSup;
    const char* myMain;
    bool        myHasRange;
    const char* myRange;
    double      myMin, myMax;
  };
  // Digits alone give both formats, the width being the digits plus 2: 7 makes %9.7E and %9.7f. A
  // main format given without a second one switches the range off, and its text is empty though
  // the bounds keep 0.1 and 1000. In "7 %E" the 7 is then read as the suppression letter, and not
  // being z it means no suppression.
  const Case aCases[] = {
    {"floatformat 7", true, "%9.7E", true, "%9.7f", 0.1, 1000.0},
    {"floatformat z", true, "%E", true, "%f", 0.1, 1000.0},
    {"floatformat z %E", true, "%E", false, "", 0.1, 1000.0},
    {"floatformat 7 %E", false, "%E", false, "", 0.1, 1000.0},
    {"floatformat N %G %g", false, "%G", true, "%g", 0.1, 1000.0},
    {"floatformat n %E %f 0.5 10", false, "%E", true, "%f", 0.5, 10.0},
  };
  for (const Case& aCase : aCases)
  {
    Pilot aP;
    ASSERT_EQ(aP.run(aCase.myLine), IFSelect_RetDone) << aCase.myLine;
    const Handle(IGESSelect_FloatFormat) aFormat = Handle(IGESSelect_FloatFormat)::DownCast(aP.last());
    ASSERT_FALSE(aFormat.IsNull()) << aCase.myLine;
    Standard_Boolean        aZeroSup = Standard_False, aHasRange = Standard_False;
    TCollection_AsciiString aMain, aRange;
    // Neither start value occurs in the table, so a bound left unwritten would be noticed.
    Standard_Real           aMin = 0.0, aMax = 0.0;
    aFormat->Format(aZeroSup, aMain, aHasRange, aRange, aMin, aMax);
    EXPECT_EQ(aZeroSup, aCase.myZeroSup) << aCase.myLine;
    EXPECT_STREQ(aMain.ToCString(), aCase.myMain) << aCase.myLine;
    EXPECT_EQ(aHasRange, aCase.myHasRange) << aCase.myLine;
    EXPECT_STREQ(aRange.ToCString(), aCase.myRange) << aCase.myLine;
    EXPECT_DOUBLE_EQ(aMin, aCase.myMin) << aCase.myLine;
    EXPECT_DOUBLE_EQ(aMax, aCase.myMax) << aCase.myLine;
  }
}

TEST(IGESSelect_Activator, WrongArgumentsAreReportedAndChangeNothing)
{
  // The expected texts are compared character for character, line ends included, so a change of
  // wording in a command has to be made here too.
  const std::string aFloatHelp = "floatformat digits, digits=nb de chiffres signifiants, ou\n"
                                 "floatformat NZ %mainformat [%rangeformat [Rmin Rmax]]\n"
                                 "  NZ : N ou n pour Non-zero-suppress, Z ou z pour zero-suppress\n"
                                 " %mainformat  : format principal type printf, ex,: %E\n"
                                 " + optionnel  : format secondaire (flottants autour de 1.) :\n"
                                 " %rangeformat Rmin Rmax : format type printf entre Rmin et Rmax\n"
                                 " %rangeformat tout seul : format type printf entre 0.1 et 1000.\n";
  const std::string aListHelp = "Ajouter un argument pour avoir :\n l : liste resumee c : liste complete par item "
                                "(mais pas pour remaining)\n r : idem + liste complete remaining\n  sur tout le "
                                "modele. Ajouter nom selection pour lister sur une partie\n";
  struct Case
  {
    const char*           myLine;
    IFSelect_ReturnStatus myStatus;
    std::string           myOut;
  };
  // The status is part of the contract: a bare "floatformat" and "listdrawings ?" ask for help and
  // are void, while "listviews" without its argument is an error with the same help. In "listviews
  // l nosuch" the heading of the listing is printed before the name is looked up, so it precedes
  // the message without a line end. A range needs two bounds, both above 0, and a word such as abc
  // is refused like parameter number 0.
  const Case aCases[] = {
    {"listviews", IFSelect_RetError, aListHelp},
    {"listdrawings ?", IFSelect_RetVoid, aListHelp},
    {"listsviews x", IFSelect_RetError, "Parametre de listage non compris\n"},
    {"listviews l nosuch", IFSelect_RetError, "Liste resumeePas une selection : nosuch\n"},
    {"listviews c lev", IFSelect_RetError,
     "Liste complete par item (pas pour Remaining)\nPas une selection : lev\n"},
    {"igestype", IFSelect_RetError,
     "Donner le n0 de type desire, + en option la forme\n  Si pas de forme, prend toutes les formes du type demande\n"},
    {"igesname", IFSelect_RetError, "Donner un Nom de TextParam pour IGESName\n"},
    {"igeslevel", IFSelect_RetError, "Donner nom IntParam pour Level\n"},
    {"igeslevel txt", IFSelect_RetError, "txt : pas un IntParam (pour Level)\n"},
    {"floatformat", IFSelect_RetVoid, aFloatHelp},
    {"floatformat x", IFSelect_RetError, aFloatHelp},
    {"floatformat n %E %f 1", IFSelect_RetError, "floatformat tout court donne les formes admises\n"},
    {"floatformat n %E %f 0 10", IFSelect_RetError, "intervalle : donner reels > 0\n"},
    {"floatformat n %E %f 1 -2", IFSelect_RetError, "intervalle : donner reels > 0\n"},
    {"setglobalparam 13", IFSelect_RetError, "Donner entier=n0 param a changer + nom TextParam pour la valeur\n"},
    {"setglobalparam 0 txt", IFSelect_RetError, "Pas un n0 de param global correct:0\n"},
    {"setglobalparam abc txt", IFSelect_RetError, "Pas un n0 de param global correct:abc\n"},
    {"setglobalparam 13 lev", IFSelect_RetError, "Pas un nom de TextParam:lev\n"},
    {"splinetobspline", IFSelect_RetError, "Pour SplineToBSpline, donner mode :\n n pour normal, t pour tryC2\n"},
    {"splinetobspline x", IFSelect_RetError, " Mode incorrect : x\n"},
  };
  for (const Case& aCase : aCases)
  {
    Pilot aP;
    // One name of each kind is present, so a line can name an item that exists but has the wrong
    // type, such as "igeslevel txt" or "setglobalparam 13 lev".
    aP.myWS->AddNamedItem("lev", new IFSelect_IntParam(12));
    aP.myWS->AddNamedItem("txt", new TCollection_HAsciiString("WIDGET"));
    EXPECT_EQ(aP.run(aCase.myLine), aCase.myStatus) << aCase.myLine;
    EXPECT_EQ(aP.myOut, aCase.myOut) << aCase.myLine;
    // Still the two items added above: a refused line records nothing.
    EXPECT_EQ(aP.myWS->NbItems(), 2) << aCase.myLine;
  }
}

TEST(IGESSelect_Activator, ListsTheSetsOfViewsAndDrawings)
{
  // Of the twelve entities, d1 (number 5) gathers v1, v3, d1, l1, l5 and
  // l6, d2 (number 6) gathers v2, d2 and l2: vv, l3 and l4 remain.
  Pilot aP;
  // A listing changes nothing, hence the void status even when it succeeds.
  ASSERT_EQ(aP.run("listdrawings l"), IFSelect_RetVoid);
  // The counts cover the model: 6 + 3 in the two sets and 3 remaining make 12. The set items are
  // given by entity number, 5 for d1 and 6 for d2.
  EXPECT_EQ(aP.myOut, "Liste resumee --  ViewSorter for Drawings only (complete), on 12 ent.s, give 2 Sets\n"
                      " --  Set n0 1 Item=entity n0: 5  List:6 ent.s:\n"
                      " --  Set n0 2 Item=entity n0: 6  List:3 ent.s:\n"
                      " --  Remaining Entities (not yet sorted) :3\n");
  // The summary is written to the standard output alone; the session's messenger gets no text.
  EXPECT_EQ(aP.myLog.str(), "");

  // Of a selection: the three lines drawn in v1 and v2 and the one in vv
  // go to the sets of v1, v2 and vv; the eight other entities of the model
  // are in no set.
  aP.myWS->AddNamedItem("lines", new GivenList({aP.myV.l1, aP.myV.l2, aP.myV.l3, aP.myV.l5}));
  ASSERT_EQ(aP.run("listviews l lines"), IFSelect_RetVoid);
  // Set 1 holds l1 and l5, set 2 l2 and set 3 l3, which makes 4. The remaining count is taken over
  // the whole model and not over the selection: 12 - 4 = 8.
  EXPECT_EQ(aP.myOut, "Liste resumee --  ViewSorter for Views & Drawings, on 4 ent.s, give 3 Sets\n"
                      " --  Set n0 1 Item=entity n0: 1  List:2 ent.s:\n"
                      " --  Set n0 2 Item=entity n0: 2  List:1 ent.s:\n"
                      " --  Set n0 3 Item=entity n0: 4  List:1 ent.s:\n"
                      " --  Remaining Entities (not yet sorted) :8\n");

  // Complete listings go to the session's listing of entities.
  ASSERT_EQ(aP.run("listsviews r"), IFSelect_RetVoid);
  // rfind from position 0 can match just at the start, so this tests a prefix. What follows the
  // heading is left open.
  EXPECT_EQ(aP.myOut.rfind("Liste complete par item et pour Remaining\n"
                           " --  ViewSorter for Single Views & Drawing Frames, on 12 ent.s, give 5 Sets\n",
                           0),
            0u)
    << aP.myOut;
  EXPECT_NE(aP.myLog.str(), "");
}

TEST(IGESSelect_Activator, SetUseFlagChangesOnlyTheUseFlag)
{
  Pilot aP;
  // The other three statuses get values other than 0, so that a command that reset the whole
  // status would be caught. The use flag starts at 0 and must become 3.
  aP.myV.l1->InitStatus(1, 2, 0, 1);
  aP.myWS->AddNamedItem("two", new GivenList({aP.myV.l1, aP.myV.l2}));
  ASSERT_EQ(aP.run("setuseflag 3 two"), IFSelect_RetDone);
  EXPECT_EQ(aP.myV.l1->BlankStatus(), 1);
  EXPECT_EQ(aP.myV.l1->SubordinateStatus(), 2);
  EXPECT_EQ(aP.myV.l1->UseFlag(), 3);
  EXPECT_EQ(aP.myV.l1->HierarchyStatus(), 1);
  EXPECT_EQ(aP.myV.l2->UseFlag(), 3);
  // l3 is outside the list and keeps its flag.
  EXPECT_EQ(aP.myV.l3->UseFlag(), 0);

  // Without a list, every starting entity; a list that designates nothing
  // changes nothing.
  ASSERT_EQ(aP.run("setuseflag 5"), IFSelect_RetDone);
  for (int i = 1; i <= aP.myV.myModel->NbEntities(); ++i)
    EXPECT_EQ(aP.myV.myModel->Entity(i)->UseFlag(), 5) << i;
  // An unknown name is not taken as a missing list: the command reports success, but the flags
  // stay at 5 and do not become 2.
  ASSERT_EQ(aP.run("setuseflag 2 nosuchlabel"), IFSelect_RetDone);
  EXPECT_EQ(aP.myV.l1->UseFlag(), 5);
  // Without a value the flag is 0, and without a list it goes to the whole model, so l1 falls from
  // 5 to 0.
  ASSERT_EQ(aP.run("setuseflag"), IFSelect_RetDone);
  EXPECT_EQ(aP.myV.l1->UseFlag(), 0);
  EXPECT_EQ(aP.myOut, "");
  // The sole item is the list added above: setting flags records none.
  EXPECT_EQ(aP.myWS->NbItems(), 1);
}

TEST(IGESSelect, WhatIgesAnswersZeroAndTouchesNothing)
{
  const ViewModel                   aV;
  const Interface_Graph             aGraph = GraphOf(aV.myModel);
  // A handle of the base class, as the call takes it by reference. It starts at d1, and the index
  // at 7, so that a write to either would show.
  Handle(IGESData_IGESEntity)       aSup   = aV.d1;
  Standard_Integer                  anIndex = 7;
  EXPECT_EQ(IGESSelect::WhatIges(aV.l1, aGraph, aSup, anIndex), 0);
  // A null entity gets the same answer as a real one.
  EXPECT_EQ(IGESSelect::WhatIges(nullptr, aGraph, aSup, anIndex), 0);
  EXPECT_EQ(aSup, Handle(IGESData_IGESEntity)(aV.d1));
  EXPECT_EQ(anIndex, 7);
}

TEST(IGESSelect, RunReadsCommandsUntilTheEnd)
{
  // A command that records an item, one that prints its help, then x as the last line. Run has to
  // come back after it for the test to go on.
  std::istringstream anInput("igesvisible\nlistviews\nx\n");
  // Run reads std::cin, so its buffer is replaced for the call. It is put back before anInput,
  // which owns the replacement, is destroyed.
  std::streambuf*    aSaved = std::cin.rdbuf(anInput.rdbuf());
  CapturedCout       anOut;
  IGESSelect::Run();
  std::cin.rdbuf(aSaved);
  // The prompt shows that the pilot was started, and the help of listviews that the second line
  // was read and executed.
  EXPECT_NE(anOut.Text().find("XSTEP-IGES>"), std::string::npos);
  EXPECT_NE(anOut.Text().find("Ajouter un argument pour avoir :"), std::string::npos);
}
