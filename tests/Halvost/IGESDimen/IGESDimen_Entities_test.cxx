// The note, leader, label and symbol classes: their Init checks, form
// setters, counts and per-item accessors, absent lists included.
#include "IGESDimen_TestKit.hxx"

#include <IGESDimen_GeneralLabel.hxx>
#include <IGESDimen_GeneralNote.hxx>
#include <IGESDimen_GeneralSymbol.hxx>
#include <IGESDimen_HArray1OfGeneralNote.hxx>
#include <IGESDimen_LeaderArrow.hxx>
#include <IGESDimen_NewGeneralNote.hxx>
#include <IGESGeom_Line.hxx>
#include <Standard_DimensionMismatch.hxx>
#include <Standard_OutOfRange.hxx>
#include <Standard_RangeError.hxx>

#include <functional>

using namespace IGESDimenTest;

namespace {
// The message of the exception theCall raises, "" when it raises none;
// theCall must raise a TheFailure when it raises.
template <class TheFailure>
std::string failureOf(const std::function<void()>& theCall)
{
  // An exception of a type other than TheFailure, or derived from it, is not caught here; it
  // escapes to the test, which then fails. Asking for Standard_DimensionMismatch therefore also
  // checks the kind of refusal, not just that something was raised.
  try
  {
    theCall();
  }
  catch (const TheFailure& theFailure)
  {
    // "(none)" keeps an exception without a message apart from a call that raised nothing. An
    // exception whose message is an empty string would still read as no exception, so the tests
    // that only look for a non-empty result depend on the message too.
    return theFailure.GetMessageString() != nullptr ? theFailure.GetMessageString() : "(none)";
  }
  return "";
}

// The eleven lists of a general note of theNb strings, from 1.
struct NoteLists
{
  // These four lists share one type, so the compiler cannot tell them apart if they are swapped in
  // a call. The members are public so that a test can replace a single list and leave the other
  // ten in agreement.
  Handle(TColStd_HArray1OfInteger)        myNbChars, myFontCodes, myMirrors, myRotates;
  Handle(TColStd_HArray1OfReal)           myWidths, myHeights, mySlants, myRotations;
  Handle(IGESGraph_HArray1OfTextFontDef)  myFonts;
  Handle(TColgp_HArray1OfXYZ)             myStarts;
  Handle(Interface_HArray1OfHAsciiString) myTexts;

  // Every list gets the bounds 1 to theNb, so an untouched object always agrees with itself. theNb
  // must be at least 1, since 0 would ask for the reversed bounds 1 to 0. Fonts and texts stay
  // null handles, and each string claims 3 characters.
  explicit NoteLists(const int theNb)
      : myNbChars(new TColStd_HArray1OfInteger(1, theNb, 3)),
        myFontCodes(new TColStd_HArray1OfInteger(1, theNb, 1)),
        myMirrors(new TColStd_HArray1OfInteger(1, theNb, 0)),
        myRotates(new TColStd_HArray1OfInteger(1, theNb, 0)),
        myWidths(new TColStd_HArray1OfReal(1, theNb, 1.0)),
        myHeights(new TColStd_HArray1OfReal(1, theNb, 2.0)),
        mySlants(new TColStd_HArray1OfReal(1, theNb, 0.0)),
        myRotations(new TColStd_HArray1OfReal(1, theNb, 0.0)),
        myFonts(new IGESGraph_HArray1OfTextFontDef(1, theNb)),
        myStarts(new TColgp_HArray1OfXYZ(1, theNb)),
        myTexts(new Interface_HArray1OfHAsciiString(1, theNb))
  {
  }

  void InitNote(const Handle(IGESDimen_GeneralNote)& theNote) const
  {
    // The argument order is that of Init, not of the declarations above: the font codes and fonts
    // stand between the heights and the slants, and the mirror and rotate flags come after the
    // rotations.
    theNote->Init(myNbChars, myWidths, myHeights, myFontCodes, myFonts, mySlants, myRotations, myMirrors, myRotates,
                  myStarts, myTexts);
  }
};
} // namespace

TEST(IGESDimen_Entities, GeneralNoteInitRefusesListsThatDisagree)
{
  const Handle(IGESDimen_GeneralNote) aNote = new IGESDimen_GeneralNote();
  // One list of two items against ten of one: the widths run from 1 to 2 while the others run from
  // 1 to 1.
  NoteLists                           aLonger(1);
  aLonger.myWidths = new TColStd_HArray1OfReal(1, 2, 0.0);
  EXPECT_EQ("IGESDimen_GeneralNote : Init",
            failureOf<Standard_DimensionMismatch>([&]() { aLonger.InitNote(aNote); }));
  // Here the length is right, one item, but the bounds are 0 to 0. A comparison of lengths alone
  // would let this list through, and index 1 would then lie outside it.
  NoteLists aShifted(1);
  aShifted.myTexts = new Interface_HArray1OfHAsciiString(0, 0);
  EXPECT_EQ("IGESDimen_GeneralNote : Init",
            failureOf<Standard_DimensionMismatch>([&]() { aShifted.InitNote(aNote); }));
  // The entity is left as it was.
  EXPECT_EQ(0, aNote->NbStrings());
  // The type number is still 0 after two refused calls, so Init has to compare the lists before it
  // sets anything.
  EXPECT_EQ(0, aNote->TypeNumber());

  // A new note has no strings: every index is out of range.
  EXPECT_EQ("(none)", failureOf<Standard_OutOfRange>([&]() { aNote->Text(1); }));
  EXPECT_EQ("(none)", failureOf<Standard_OutOfRange>([&]() { aNote->StartPoint(1); }));

  // The temporary NoteLists is gone at the end of this statement, so the reads below also show
  // that the note does not depend on the object that supplied its lists.
  NoteLists(1).InitNote(aNote);
  EXPECT_EQ(1, aNote->NbStrings());
  EXPECT_EQ(3, aNote->NbCharacters(1));
  // The font code of the string is 1 and its slot in the font list is null, so the font is given
  // by code. FontEntity then answers with a null handle instead of raising.
  EXPECT_FALSE(aNote->IsFontEntity(1));
  EXPECT_TRUE(aNote->FontEntity(1).IsNull());
  EXPECT_EQ(212, aNote->TypeNumber());
  EXPECT_EQ(0, aNote->FormNumber());
  // With one string the valid range is 1 to 1, so 0 and 2 are the nearest indices on either side.
  // Only the raising is checked, not the text of the message.
  for (const int anIndex : {0, 2})
  {
    EXPECT_FALSE(failureOf<Standard_OutOfRange>([&]() { aNote->BoxWidth(anIndex); }).empty()) << anIndex;
    EXPECT_FALSE(failureOf<Standard_OutOfRange>([&]() { aNote->FontEntity(anIndex); }).empty()) << anIndex;
  }
}

TEST(IGESDimen_Entities, GeneralNoteFormsAreKeptByInit)
{
  const Handle(IGESDimen_GeneralNote) aNote = new IGESDimen_GeneralNote();
  // The accepted values sit on the edges of the ranges 0 to 8 and 100 to 102, plus the lone 105.
  // The refused ones further down are their direct neighbours, such as 9 and 99, or 104 and 106.
  for (const int aForm : {0, 8, 100, 102, 105})
  {
    aNote->SetFormNumber(aForm);
    EXPECT_EQ(aForm, aNote->FormNumber());
  }
  for (const int aForm : {-1, 9, 99, 103, 104, 106})
    EXPECT_EQ("IGESDimen_GeneralNote : SetFormNumber",
              failureOf<Standard_OutOfRange>([&]() { aNote->SetFormNumber(aForm); }))
      << aForm;
  // 105 was the last accepted form, so six refusals in a row have left it alone.
  EXPECT_EQ(105, aNote->FormNumber());
  // Init sets the type to 212 but not the form, so a form chosen beforehand survives it. A caller
  // may thus set the form first and the lists afterwards.
  NoteLists(2).InitNote(aNote);
  EXPECT_EQ(212, aNote->TypeNumber());
  EXPECT_EQ(105, aNote->FormNumber());
}

TEST(IGESDimen_Entities, NewGeneralNoteChecksItsListsAndAcceptsNone)
{
  const Handle(IGESDimen_NewGeneralNote) aNote = new IGESDimen_NewGeneralNote();
  const gp_XYZ                           anOrigin(0.0, 0.0, 0.0);
  // Each call builds a fresh array with bounds 1 to 2, so no two arguments of Init are the same
  // array by accident. The text arrays hold null handles.
  auto anInts  = []() { Handle(TColStd_HArray1OfInteger) a = new TColStd_HArray1OfInteger(1, 2, 0); return a; };
  auto aReals  = []() { Handle(TColStd_HArray1OfReal) a = new TColStd_HArray1OfReal(1, 2, 0.0); return a; };
  auto aTexts  = []() { Handle(Interface_HArray1OfHAsciiString) a = new Interface_HArray1OfHAsciiString(1, 2); return a; };
  const Handle(TColStd_HArray1OfInteger) aDisplays = anInts();
  aDisplays->SetValue(1, 2);
  const Handle(TColStd_HArray1OfInteger) aMirrors = anInts();
  // The flags 2 and -1 are both unusual on purpose: IsMirrored has to treat every non-zero value
  // as mirrored, not just 1 or positive ones.
  aMirrors->SetValue(1, 2);
  aMirrors->SetValue(2, -1);
  // Only the mirror flags vary between calls; the other lists always have two items. A refusal can
  // therefore be put down to the list passed in.
  auto anInit = [&](const Handle(TColStd_HArray1OfInteger)& theMirrors) {
    aNote->Init(1.0, 2.0, 3, anOrigin, 0.5, anOrigin, 0.25, aDisplays, aReals(), aReals(), aReals(), aReals(),
                anInts(), aReals(), aTexts(), anInts(), aReals(), aReals(), anInts(),
                new IGESData_HArray1OfIGESEntity(1, 2), aReals(), aReals(), theMirrors, anInts(),
                new TColgp_HArray1OfXYZ(1, 2), aTexts());
  };
  // A mirror-flag list one shorter than the character counts.
  EXPECT_EQ("IGESDimen_GeneralNote : Init", failureOf<Standard_DimensionMismatch>([&]() {
              anInit(new TColStd_HArray1OfInteger(1, 1, 0));
            }));
  EXPECT_EQ(0, aNote->NbStrings());

  anInit(aMirrors);
  EXPECT_EQ(213, aNote->TypeNumber());
  EXPECT_EQ(0, aNote->FormNumber());
  EXPECT_EQ(2, aNote->NbStrings());
  EXPECT_FALSE(aNote->IsVariable(1)); // a character display of 2
  EXPECT_TRUE(aNote->IsMirrored(1));  // 2
  EXPECT_TRUE(aNote->IsMirrored(2));  // -1
  // 3 is the third argument of Init and 0.25 the seventh, which pins the places of the scalars
  // ahead of the lists.
  EXPECT_EQ(3, aNote->JustifyCode());
  EXPECT_EQ(0.25, aNote->NormalInterlineSpace());

  // Without strings every list is absent.
  aNote->Init(1.0, 2.0, 3, anOrigin, 0.5, anOrigin, 0.25, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
              nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
              nullptr, nullptr);
  // The note held two strings before this second Init, so the absent lists must replace the old
  // ones and not merely be skipped.
  EXPECT_EQ(0, aNote->NbStrings());
  EXPECT_EQ(213, aNote->TypeNumber());
  EXPECT_FALSE(failureOf<Standard_OutOfRange>([&]() { aNote->Text(1); }).empty());
}

TEST(IGESDimen_Entities, LeaderArrowTailsFormsAndPoints)
{
  const Handle(IGESDimen_LeaderArrow) aLeader = new IGESDimen_LeaderArrow();
  EXPECT_EQ(0, aLeader->NbSegments());
  EXPECT_FALSE(failureOf<Standard_OutOfRange>([&]() { aLeader->SegmentTail(1); }).empty());

  // Three points would be enough for a leader, but the array starts at 0. Init insists on a lower
  // bound of 1, since segments are counted from 1.
  EXPECT_EQ("IGESDimen_LeaderArrow : Init", failureOf<Standard_DimensionMismatch>([&]() {
              aLeader->Init(1.0, 2.0, 4.0, gp_XY(1.0, 2.0), new TColgp_HArray1OfXY(0, 2));
            }));
  const Handle(TColgp_HArray1OfXY) aTails = new TColgp_HArray1OfXY(1, 3);
  // The tails become (10, -1), (20, -2) and (30, -3), so a wrong index or swapped coordinates
  // would show up in the values read back.
  for (int i = 1; i <= 3; ++i)
    aTails->SetValue(i, gp_XY(10.0 * i, -i));
  aLeader->Init(1.0, 2.0, 4.0, gp_XY(1.0, 2.0), aTails);
  EXPECT_EQ(214, aLeader->TypeNumber());
  // Form 0 is only the state of a new leader. SetFormNumber refuses 0 further down, so a leader
  // made in code needs its form set explicitly to leave that state.
  EXPECT_EQ(0, aLeader->FormNumber()); // kept
  EXPECT_EQ(3, aLeader->NbSegments());
  EXPECT_EQ(30.0, aLeader->SegmentTail(3).X());
  EXPECT_EQ(-3.0, aLeader->SegmentTail(3).Y());
  for (const int anIndex : {0, 4})
  {
    EXPECT_FALSE(failureOf<Standard_OutOfRange>([&]() { aLeader->SegmentTail(anIndex); }).empty()) << anIndex;
    EXPECT_FALSE(failureOf<Standard_OutOfRange>([&]() { aLeader->TransformedSegmentTail(anIndex); }).empty());
  }
  // Without a transformation the points lie in the plane Z = depth.
  expectNear(gp_XYZ(1.0, 2.0, 4.0), aLeader->TransformedArrowHead().XYZ(), "head");
  // Tail 2 is (20, -2) and the third argument of Init, 4, supplies its Z, which gives (20, -2, 4).
  expectNear(gp_XYZ(20.0, -2.0, 4.0), aLeader->TransformedSegmentTail(2).XYZ(), "tail 2");

  // 1 and 12 are the ends of the accepted range; 0 and 13, just outside it, must raise and leave
  // the form at 12.
  for (const int aForm : {1, 12})
  {
    aLeader->SetFormNumber(aForm);
    EXPECT_EQ(aForm, aLeader->FormNumber());
  }
  for (const int aForm : {0, 13})
    EXPECT_EQ("IGESDimen_LeaderArrow : SetFormNumber",
              failureOf<Standard_OutOfRange>([&]() { aLeader->SetFormNumber(aForm); }));
  EXPECT_EQ(12, aLeader->FormNumber());
}

TEST(IGESDimen_Entities, LabelAndSymbolListsMayBeAbsent)
{
  const Handle(IGESDimen_GeneralNote)  aNote  = new IGESDimen_GeneralNote();
  const Handle(IGESDimen_GeneralLabel) aLabel = new IGESDimen_GeneralLabel();
  // Two leaders with bounds 2 to 3 are refused for their lower bound, while a null list is
  // accepted as no leaders at all.
  EXPECT_EQ("IGESDimen_GeneralLabel : Init", failureOf<Standard_DimensionMismatch>([&]() {
              aLabel->Init(aNote, new IGESDimen_HArray1OfLeaderArrow(2, 3));
            }));
  aLabel->Init(aNote, nullptr);
  EXPECT_EQ(0, aLabel->NbLeaders());
  // Handles compare by the object they point to, so this asks for the very same note. That note
  // was never initialised, and the label takes it all the same.
  EXPECT_EQ(aNote, aLabel->Note());
  EXPECT_EQ(210, aLabel->TypeNumber());
  EXPECT_EQ(0, aLabel->FormNumber());
  EXPECT_FALSE(failureOf<Standard_OutOfRange>([&]() { aLabel->Leader(1); }).empty());

  const Handle(IGESDimen_GeneralSymbol)     aSymbol = new IGESDimen_GeneralSymbol();
  const Handle(IGESData_HArray1OfIGESEntity) aGeoms = new IGESData_HArray1OfIGESEntity(1, 2);
  aGeoms->SetValue(1, new IGESGeom_Line());
  aGeoms->SetValue(2, new IGESGeom_Line());
  // The arguments are note, geometries and leaders. Only the geometries are given, and the type
  // still becomes 228.
  aSymbol->Init(nullptr, aGeoms, nullptr);
  EXPECT_FALSE(aSymbol->HasNote());
  EXPECT_EQ(2, aSymbol->NbGeomEntities());
  EXPECT_EQ(aGeoms->Value(2), aSymbol->GeomEntity(2));
  EXPECT_EQ(0, aSymbol->NbLeaders());
  EXPECT_EQ(228, aSymbol->TypeNumber());

  // The geometry list is tested first; the leaders' text is "$".
  EXPECT_EQ("IGESDimen_GeneralSymbol : Init", failureOf<Standard_DimensionMismatch>([&]() {
              // Both lists start at 0 here, so the message received tells which of them Init looks
              // at first. The next call passes a good geometry list to reach the test on the
              // leaders.
              aSymbol->Init(nullptr, new IGESData_HArray1OfIGESEntity(0, 1), new IGESDimen_HArray1OfLeaderArrow(0, 1));
            }));
  EXPECT_EQ("$", failureOf<Standard_DimensionMismatch>([&]() {
              aSymbol->Init(nullptr, aGeoms, new IGESDimen_HArray1OfLeaderArrow(0, 1));
            }));
  // The accepted forms are 0 to 3 and then 5000 upwards, shown by 123456; 4 and 4999 mark the two
  // ends of the gap.
  for (const int aForm : {0, 3, 5000, 123456})
  {
    aSymbol->SetFormNumber(aForm);
    EXPECT_EQ(aForm, aSymbol->FormNumber());
  }
  for (const int aForm : {-1, 4, 4999})
    EXPECT_EQ("IGESDimen_GeneralSymbol : SetFormNumber",
              failureOf<Standard_OutOfRange>([&]() { aSymbol->SetFormNumber(aForm); }));
}

TEST(IGESDimen_Entities, NoteAndLeaderArraysAreBoundedLists)
{
  const Handle(IGESDimen_HArray1OfLeaderArrow) aLeaders = new IGESDimen_HArray1OfLeaderArrow(1, 2);
  EXPECT_EQ(2, aLeaders->Length());
  // A new array holds null handles, so a slot must be filled before its leader is used.
  EXPECT_TRUE(aLeaders->Value(2).IsNull());
  EXPECT_FALSE(failureOf<Standard_OutOfRange>([&]() { aLeaders->SetValue(3, new IGESDimen_LeaderArrow()); }).empty());
  // The bounds 2 to 1 are reversed, and the constructor itself raises. An empty list therefore
  // cannot be expressed as an array, which is why the entities take a null handle for it.
  EXPECT_EQ("TCollection_Array1::Create",
            failureOf<Standard_RangeError>([&]() { IGESDimen_HArray1OfGeneralNote aNotes(2, 1); }));
}
