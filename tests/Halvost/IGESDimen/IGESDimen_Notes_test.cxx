// General notes and new general notes read from small files: values and
// defaults, font and character-set references, counts the record cannot
// hold, checks, copies, records written back and dumps.
#include "IGESDimen_TestKit.hxx"

#include <IGESDimen_GeneralNote.hxx>
#include <IGESDimen_NewGeneralNote.hxx>
#include <IGESDimen_ToolGeneralNote.hxx>
#include <IGESDimen_ToolNewGeneralNote.hxx>
#include <IGESGraph_TextFontDef.hxx>

#include <chrono>
#include <cmath>

using namespace IGESDimenTest;

namespace {
const char* const THE_FONT  = "310,1,4HSTD1,0,8,0;";
// A line from the origin to (1, 0, 0). It serves as a target that is not a font: a general note
// must refuse it as a font, while a new general note takes it as a character set.
const char* const THE_LINE  = "110,0.,0.,0.,1.,0.,0.;";
// Three rows of four values, the fourth of each row being the shift: 1, 2 and 3 stand at places 4,
// 8 and 12.
const char* const THE_SHIFT = "124,1.,0.,0.,1.,0.,1.,0.,2.,0.,0.,1.,3.;"; // translation (1, 2, 3)

// The 19 fields of a new general note string after the character display
// (the display, widths, ..., texts), with theCharSet as field 12.
std::string newNoteString(const std::string& theCharSet, const std::string& theText = "5HHELLO")
{
  // The empty place after theCharSet is the slant angle, read as pi/2. An empty theCharSet gives a
  // second void place next to it, read as code 1. The character count is fixed at 5, so a text of
  // another length, such as 3HABC, makes the count check fail.
  return "1,0.5,0.75,0.1,0.2,3,0.,2HCC,5,10.,2.," + theCharSet + ",,0.5,0,1,1.,2.,3.," + theText;
}

// theNb is written as given and is not derived from theStrings. Callers must keep the two in step,
// unless the mismatch is the point, as with an empty theStrings and a count of 2000000000.
std::string newNote(const std::string& theStrings, const int theNb = 1, const std::string& theJustify = "1")
{
  // Without strings the comma is left out too, so the record ends right at its count (",1.5,0;").
  // A comma there would add a void parameter after the count.
  return "213,20.,5.," + theJustify + ",1.,2.,3.,0.,4.,5.,6.,1.5," + std::to_string(theNb)
         + (theStrings.empty() ? "" : ",") + theStrings + ";";
}
} // namespace

// Each string of a general note takes 12 parameters: character count, box width and height, font,
// slant, rotation, mirror flag, rotate flag, three coordinates and the text. Here the fourth and
// fifth are void, and the values behind them must still land in their own fields.
TEST(IGESDimen_Notes, GeneralNoteReadsValuesAndDefaults)
{
  // Font and slant void: code 1 and pi/2.
  const Handle(IGESData_IGESModel) aModel = ReadDimen({entity(212, 0, "212,1,5,10.,2.,,,0.5,2,1,1.,2.,3.,5HHELLO;")});
  ASSERT_FALSE(aModel.IsNull());
  const Handle(IGESDimen_GeneralNote) aNote = entityOf<IGESDimen_GeneralNote>(aModel, 1);
  ASSERT_FALSE(aNote.IsNull());
  // Neither fails nor, with the last argument true, warnings: a void font or slant is a legal way
  // to ask for the default.
  EXPECT_TRUE(ReadKeys(aModel, 1).empty());
  EXPECT_TRUE(ReadKeys(aModel, 1, true).empty());
  ASSERT_EQ(1, aNote->NbStrings());
  EXPECT_EQ(5, aNote->NbCharacters(1));
  EXPECT_EQ(10.0, aNote->BoxWidth(1));
  EXPECT_EQ(2.0, aNote->BoxHeight(1));
  EXPECT_EQ(1, aNote->FontCode(1));
  EXPECT_FALSE(aNote->IsFontEntity(1));
  EXPECT_DOUBLE_EQ(M_PI / 2.0, aNote->SlantAngle(1));
  EXPECT_EQ(0.5, aNote->RotationAngle(1));
  EXPECT_EQ(2, aNote->MirrorFlag(1));
  EXPECT_EQ(1, aNote->RotateFlag(1));
  expectNear(gp_XYZ(1.0, 2.0, 3.0), aNote->StartPoint(1).XYZ(), "start");
  EXPECT_EQ("HELLO", std::string(aNote->Text(1)->ToCString()));
  EXPECT_EQ(0, CheckOf(aModel, 1, Protocol())->NbFails());
  // The void font is written as its code.
  const std::string aRecord = WrittenParams(aModel, Protocol()).at(1);
  // The position must be 0, so the record has to begin with this text. The void place after the
  // height has become 1.
  EXPECT_EQ(0u, aRecord.find("212,1,5,10.,2.,1,")) << aRecord;
  expectStableRecords(aModel, Protocol());
}

TEST(IGESDimen_Notes, FontReferenceIsSharedAndWrittenNegated)
{
  const Handle(IGESData_IGESModel) aModel =
    ReadDimen({entity(212, 0, "212,2,5,10.,2.,-3,0.,0.,0,0,1.,2.,3.,5HHELLO,2,1.,1.,7,0.,0.,0,0,0.,0.,0.,2HAB;"),
               entity(310, 0, THE_FONT)});
  ASSERT_FALSE(aModel.IsNull());
  const Handle(IGESDimen_GeneralNote) aNote = entityOf<IGESDimen_GeneralNote>(aModel, 1);
  ASSERT_EQ(2, aNote->NbStrings());
  EXPECT_TRUE(ReadKeys(aModel, 1).empty());
  EXPECT_EQ(-1, aNote->FontCode(1));
  EXPECT_EQ(aModel->Value(2), aNote->FontEntity(1));
  EXPECT_EQ(7, aNote->FontCode(2));
  EXPECT_FALSE(aNote->IsFontEntity(2));
  Interface_EntityIterator anIter;
  IGESDimen_ToolGeneralNote().OwnShared(aNote, anIter);
  // One shared entity for two strings: the string with code 7 has no entity to add.
  ASSERT_EQ(1, anIter.NbEntities());
  EXPECT_EQ(aModel->Value(2), anIter.Value());
  EXPECT_NE(std::string::npos, WrittenParams(aModel, Protocol()).at(1).find("2.,-3,0."));
  expectStableRecords(aModel, Protocol());
}

// The pointer resolves, but to an entity of the wrong kind. The fail is reported, the note stays
// usable, and the refused line must leave no trace: no font entity, and nothing to share.
TEST(IGESDimen_Notes, RefusedFontPointerKeepsTheDefaultCode)
{
  // DE 3 is a line, not a font definition.  The string keeps the void
  // default, not -1, which written back would designate entry 1.
  const Handle(IGESData_IGESModel) aModel =
    ReadDimen({entity(212, 0, "212,1,5,10.,2.,-3,,0.,0,0,1.,2.,0.,5HHELLO;"), entity(110, 0, THE_LINE)});
  ASSERT_FALSE(aModel.IsNull());
  const Handle(IGESDimen_GeneralNote) aNote = entityOf<IGESDimen_GeneralNote>(aModel, 1);
  EXPECT_TRUE(Has(ReadKeys(aModel, 1), "Font Entity : incorrect reference"));
  ASSERT_EQ(1, aNote->NbStrings());
  EXPECT_EQ(1, aNote->FontCode(1));
  EXPECT_FALSE(aNote->IsFontEntity(1));
  Interface_EntityIterator anIter;
  IGESDimen_ToolGeneralNote().OwnShared(aNote, anIter);
  EXPECT_EQ(0, anIter.NbEntities());
  // Written by itself (the model keeps the raw record of a note read with
  // a fail), the string gives its code.
  EXPECT_EQ(0u, WrittenAlone(aModel).at(1).find("212,1,5,10.,2.,1,"));
}

// A text of three characters stands where the font code belongs. It must draw a fail and use up
// exactly one place, otherwise the slant, the flags and the text behind it would all be read one
// place off.
TEST(IGESDimen_Notes, FontParameterThatIsNoIntegerGivesTheDefaultCode)
{
  const Handle(IGESData_IGESModel) aModel = ReadDimen({entity(212, 0, "212,1,5,10.,2.,3HABC,,0.,0,0,1.,2.,0.,5HHELLO;")});
  ASSERT_FALSE(aModel.IsNull());
  const Handle(IGESDimen_GeneralNote) aNote = entityOf<IGESDimen_GeneralNote>(aModel, 1);
  EXPECT_FALSE(ReadKeys(aModel, 1).empty());
  ASSERT_EQ(1, aNote->NbStrings());
  EXPECT_EQ(1, aNote->FontCode(1));
  EXPECT_FALSE(aNote->IsFontEntity(1));
  EXPECT_EQ("HELLO", std::string(aNote->Text(1)->ToCString())); // the next parameters are in place
}

// A count of 0 is a fail on reading, yet the entity is built and has no lists. Writing, dumping
// and copying must each cope with that instead of reaching for a first string.
TEST(IGESDimen_Notes, NoteWithoutStringsIsWrittenAndDumpedEmpty)
{
  const Handle(IGESData_IGESModel) aModel = ReadDimen({entity(212, 0, "212,0;")});
  ASSERT_FALSE(aModel.IsNull());
  const Handle(IGESDimen_GeneralNote) aNote = entityOf<IGESDimen_GeneralNote>(aModel, 1);
  EXPECT_TRUE(Has(ReadKeys(aModel, 1), "Number of Text Strings: Not Positive"));
  EXPECT_EQ(0, aNote->NbStrings());
  EXPECT_EQ("212,0;", WrittenAlone(aModel).at(1));
  const std::string aDump = DumpOf(aModel, aNote, 6, Protocol());
  EXPECT_NE(std::string::npos, aDump.find("Number of Text Strings : 0")) << aDump;
  EXPECT_NE(std::string::npos, aDump.find("Texts :  (Empty List)")) << aDump;
  EXPECT_NO_THROW(CopyOf(aModel, Protocol()));
}

// The declared count must be compared with what the record holds before it sizes any list or
// drives a loop. A refused count leaves a note with zero strings, which is why the Not Positive
// fail is expected as well.
TEST(IGESDimen_Notes, CountsBeyondTheRecordAreRefusedBeforeAnyList)
{
  struct CountCase
  {
    int         myType;
    std::string myParams;
    std::string myFail;
  };
  // The product 12 x 178956971 is 2147483652, just past the 32-bit limit of 2147483647. Wrapped,
  // it would be -2147483644, which a plain "more than available" comparison would let through. The
  // last case declares two billion strings and gives none.
  const CountCase THE_CASES[] = {
    {212, "212,2000000000;", "Number of Text Strings : count exceeds the parameters of the record"},
    // 12 x 178956971 overflows 32 bits.
    {212, "212,178956971,1,2.,3.;", "Number of Text Strings : count exceeds the parameters of the record"},
    {212, "212,1000000;", "Number of Text Strings : count exceeds the parameters of the record"},
    {213, newNote("", 2000000000),
     "Number of Text Strings : count exceeds the parameters of the record"},
  };
  for (const CountCase& aCase : THE_CASES)
  {
    // A steady clock is used because it cannot jump when the system time is set. The limit of 5
    // seconds is loose on purpose: it catches work that grows with the declared count, not small
    // differences in speed.
    const auto                       aStart = std::chrono::steady_clock::now();
    const Handle(IGESData_IGESModel) aModel = ReadDimen({entity(aCase.myType, 0, aCase.myParams)});
    ASSERT_FALSE(aModel.IsNull()) << aCase.myParams;
    EXPECT_LT(std::chrono::steady_clock::now() - aStart, std::chrono::seconds(5)) << aCase.myParams;
    const std::vector<std::string> aFails = ReadKeys(aModel, 1);
    EXPECT_TRUE(Has(aFails, aCase.myFail)) << aCase.myParams;
    EXPECT_TRUE(Has(aFails, "Number of Text Strings: Not Positive")) << aCase.myParams;
    // One report for the count, not one per missing parameter.
    EXPECT_LE(aFails.size(), 3u) << aCase.myParams;
  }
}

// Reading stores odd values as they are and leaves judging them to the check. String 1 declares 5
// characters for the 6 of HELLO! and has rotate flag -1; string 2 has mirror flag 3. With the form
// number that makes four fails.
TEST(IGESDimen_Notes, GeneralNoteChecksAndCopiesAnyReadForm)
{
  const Handle(IGESData_IGESModel) aModel =
    ReadDimen({entity(212, 9, "212,2,5,1.,1.,1,0.,0.,0,-1,0.,0.,0.,6HHELLO!,2,1.,1.,1,0.,0.,3,0,0.,0.,0.,2HAB;")});
  ASSERT_FALSE(aModel.IsNull());
  // Form 9 lies within the directory rule (0 to 105): no warning.
  EXPECT_FALSE(Has(ReadKeys(aModel, 1, true), "XSTEP_71"));
  const std::vector<std::string> aFails = Keys(CheckOf(aModel, 1, Protocol()));
  EXPECT_TRUE(Has(aFails, "Form Number: Not Valid"));
  EXPECT_TRUE(Has(aFails, "1 : Number of Characters != Length of Text String"));
  EXPECT_TRUE(Has(aFails, "1 : Rotate flag != 0, 1"));
  EXPECT_TRUE(Has(aFails, "2 : Mirror flag != 0, 1, 2"));
  // String 2 declares 2 characters and holds AB, so the length check has to work string by string.
  // The total of 4 below rules out fails that are not listed here.
  EXPECT_FALSE(Has(aFails, "2 : Number of Characters != Length of Text String"));
  EXPECT_EQ(4u, aFails.size());

  // The copy keeps form 9 and the counts as stored.
  Handle(IGESData_IGESModel) aCopy;
  // The handle is declared before the macro because the assignment happens in the macro's own
  // block, and the copy is needed after it.
  ASSERT_NO_THROW(aCopy = CopyOf(aModel, Protocol()));
  const Handle(IGESDimen_GeneralNote) aNote = entityOf<IGESDimen_GeneralNote>(aCopy, 1);
  ASSERT_FALSE(aNote.IsNull());
  EXPECT_EQ(9, aNote->FormNumber());
  EXPECT_EQ(212, aNote->TypeNumber());
  EXPECT_EQ(5, aNote->NbCharacters(1));
  EXPECT_EQ("HELLO!", std::string(aNote->Text(1)->ToCString()));
  // Handles compare by the object they designate. The texts are equal, so a difference here shows
  // that the copy has a text object of its own.
  EXPECT_NE(entityOf<IGESDimen_GeneralNote>(aModel, 1)->Text(1), aNote->Text(1)); // a new text
  EXPECT_EQ(WrittenParams(aModel, Protocol()), WrittenParams(aCopy, Protocol()));

  // Form 106 also draws the directory warning.
  const Handle(IGESData_IGESModel) aFar = ReadDimen({entity(212, 106, "212,1,2,1.,1.,1,0.,0.,0,0,0.,0.,0.,2HAB;")});
  EXPECT_TRUE(Has(ReadKeys(aFar, 1, true), "XSTEP_71"));
}

// The last argument of the note's entity, 3, is the directory pointer to its matrix, the second
// entity. String 1 starts at (0, 0, 5) so that the raw and the moved point differ in each
// coordinate.
TEST(IGESDimen_Notes, GeneralNoteDumpByLevel)
{
  const Handle(IGESData_IGESModel) aModel =
    ReadDimen({entity(212, 0, "212,2,5,1.,1.,1,0.,0.,0,0,0.,0.,5.,5HHELLO,6,1.,1.,1,0.,0.,0,0,0.,0.,0.,6HHELLO!;", 3),
               entity(124, 0, THE_SHIFT)});
  ASSERT_FALSE(aModel.IsNull());
  const Handle(IGESDimen_GeneralNote) aNote = entityOf<IGESDimen_GeneralNote>(aModel, 1);
  ASSERT_TRUE(aNote->HasTransf());
  // (0, 0, 5) moved by (1, 2, 3).
  expectNear(gp_XYZ(1.0, 2.0, 8.0), aNote->TransformedStartPoint(1).XYZ(), "moved start");
  // The depth is the z of the point as stored: 5, not the 8 it has after the move.
  EXPECT_EQ(5.0, aNote->ZDepthStartPoint(1));

  // What each level adds: 4 gives the number of strings and a hint, -1 lists the character counts
  // (5 and 6), 5 prints the details of each string, and 6 adds the transformed points. The
  // searches for absent text check that a lower level does not already show what belongs to a
  // higher one.
  const std::string aLevel4 = DumpOf(aModel, aNote, 4, Protocol());
  EXPECT_NE(std::string::npos, aLevel4.find("Texts :  (Count : 2) [content : ask level > 4]\n")) << aLevel4;
  EXPECT_EQ(std::string::npos, aLevel4.find("Details of each String"));
  const std::string aNegative = DumpOf(aModel, aNote, -1, Protocol());
  EXPECT_NE(std::string::npos, aNegative.find("Texts :  (Count : 2) : 5 6\n")) << aNegative;
  const std::string aLevel5 = DumpOf(aModel, aNote, 5, Protocol());
  EXPECT_NE(std::string::npos, aLevel5.find("Texts :  (Count : 2)\nDetails of each String")) << aLevel5;
  EXPECT_NE(std::string::npos, aLevel5.find("\nText : 34HELLO34\n")) << aLevel5;
  EXPECT_EQ(std::string::npos, aLevel5.find("Transformed"));
  const std::string aLevel6 = DumpOf(aModel, aNote, 6, Protocol());
  EXPECT_NE(std::string::npos, aLevel6.find("Start Point :  (0,0,5)  Transformed : (1,2,8)")) << aLevel6;
}

// The character set and the slant of the single string are void, so they must read as 1 and pi/2,
// with no fail. The area and base line points belong to the whole note and come before the string
// count.
TEST(IGESDimen_Notes, NewGeneralNoteReadsAndWritesBack)
{
  const Handle(IGESData_IGESModel) aModel = ReadDimen({entity(213, 0, newNote(newNoteString("")))});
  ASSERT_FALSE(aModel.IsNull());
  const Handle(IGESDimen_NewGeneralNote) aNote = entityOf<IGESDimen_NewGeneralNote>(aModel, 1);
  ASSERT_FALSE(aNote.IsNull());
  EXPECT_TRUE(ReadKeys(aModel, 1).empty());
  EXPECT_EQ(20.0, aNote->TextWidth());
  EXPECT_EQ(5.0, aNote->TextHeight());
  EXPECT_EQ(1, aNote->JustifyCode());
  expectNear(gp_XYZ(1.0, 2.0, 3.0), aNote->AreaLocation().XYZ(), "area");
  expectNear(gp_XYZ(4.0, 5.0, 6.0), aNote->BaseLinePosition().XYZ(), "base line");
  EXPECT_EQ(1.5, aNote->NormalInterlineSpace());
  ASSERT_EQ(1, aNote->NbStrings());
  EXPECT_TRUE(aNote->IsVariable(1));
  EXPECT_EQ(0.75, aNote->CharacterHeight(1));
  EXPECT_EQ(3, aNote->FontStyle(1));
  EXPECT_EQ("CC", std::string(aNote->ControlCodeString(1)->ToCString()));
  EXPECT_EQ(1, aNote->CharSetCode(1)); // void
  EXPECT_FALSE(aNote->IsCharSetEntity(1));
  EXPECT_DOUBLE_EQ(M_PI / 2.0, aNote->SlantAngle(1)); // void
  EXPECT_EQ(0.5, aNote->RotationAngle(1));
  EXPECT_FALSE(aNote->IsMirrored(1));
  EXPECT_EQ(1, aNote->RotateFlag(1));
  EXPECT_EQ("HELLO", std::string(aNote->Text(1)->ToCString()));
  EXPECT_EQ(0, CheckOf(aModel, 1, Protocol())->NbFails());
  expectStableRecords(aModel, Protocol());
}

// Unlike the font of a general note, the character set reference has no restriction on kind, so
// only a pointer that leads nowhere is refused. The refused string falls back to code 1 and shares
// nothing, hence one shared entity for two strings.
TEST(IGESDimen_Notes, NewGeneralNoteCharacterSetEntityOrDefault)
{
  // String 1 points at the line (any kind is accepted); string 2 at entry
  // 99, which the file does not hold.
  const Handle(IGESData_IGESModel) aModel =
    ReadDimen({entity(213, 0, newNote(newNoteString("-3") + "," + newNoteString("-99"), 2)), entity(110, 0, THE_LINE)});
  ASSERT_FALSE(aModel.IsNull());
  const Handle(IGESDimen_NewGeneralNote) aNote = entityOf<IGESDimen_NewGeneralNote>(aModel, 1);
  ASSERT_EQ(2, aNote->NbStrings());
  EXPECT_EQ(-1, aNote->CharSetCode(1));
  EXPECT_EQ(aModel->Value(2), aNote->CharSetEntity(1));
  EXPECT_TRUE(Has(ReadKeys(aModel, 1), "Char Set Interpretation Entity : incorrect reference"));
  EXPECT_EQ(1, aNote->CharSetCode(2));
  EXPECT_FALSE(aNote->IsCharSetEntity(2));
  Interface_EntityIterator anIter;
  IGESDimen_ToolNewGeneralNote().OwnShared(aNote, anIter);
  EXPECT_EQ(1, anIter.NbEntities());
  const std::string aRecord = WrittenAlone(aModel).at(1);
  EXPECT_NE(std::string::npos, aRecord.find(",2.,-3,")) << aRecord;
  // No other field of this record is -1, so finding it would mean that a stored marker was written
  // in place of a pointer or a code.
  EXPECT_EQ(std::string::npos, aRecord.find(",-1,")) << aRecord;

  // The copy holds the line's copy with code -1.
  const Handle(IGESData_IGESModel) aGood =
    ReadDimen({entity(213, 0, newNote(newNoteString("1") + "," + newNoteString("-3"), 2)), entity(110, 0, THE_LINE)});
  ASSERT_TRUE(ReadKeys(aGood, 1).empty());
  const Handle(IGESData_IGESModel)       aCopy  = CopyOf(aGood, Protocol());
  const Handle(IGESDimen_NewGeneralNote) aNote2 = entityOf<IGESDimen_NewGeneralNote>(aCopy, 1);
  ASSERT_FALSE(aNote2.IsNull());
  EXPECT_EQ(1, aNote2->CharSetCode(1));
  EXPECT_EQ(-1, aNote2->CharSetCode(2));
  // The reference must follow the copy: it designates the second entity of the new model and no
  // longer the line of the source model.
  EXPECT_EQ(aCopy->Value(2), aNote2->CharSetEntity(2));
  EXPECT_NE(aGood->Value(2), aNote2->CharSetEntity(2));
  EXPECT_EQ(0, CheckOf(aCopy, 1, Protocol())->NbFails());
  expectStableRecords(aGood, Protocol());
}

// With a void character set there is no entity behind the code. The copy must therefore keep 1; a
// -1 would claim a reference that the string does not have.
TEST(IGESDimen_Notes, NewGeneralNoteCopyKeepsNoForeignCode)
{
  const Handle(IGESData_IGESModel) aModel = ReadDimen({entity(213, 0, newNote(newNoteString("")))});
  const Handle(IGESData_IGESModel)       aCopy  = CopyOf(aModel, Protocol());
  const Handle(IGESDimen_NewGeneralNote) aNote2 = entityOf<IGESDimen_NewGeneralNote>(aCopy, 1);
  ASSERT_FALSE(aNote2.IsNull());
  EXPECT_EQ(1, aNote2->CharSetCode(1));
  EXPECT_FALSE(aNote2->IsCharSetEntity(1));
  EXPECT_EQ(WrittenParams(aModel, Protocol()), WrittenParams(aCopy, Protocol()));
}

TEST(IGESDimen_Notes, NewGeneralNoteChecks)
{
  struct CheckCase
  {
    std::string myCharSet;
    std::string myJustify;
    std::string myFail; // "" for none
  };
  // Justify codes 0 and 3 are the ends of the accepted range, and 4 is the first value beyond it.
  // Among the character sets, 0 and 4 stand for values outside the list of four codes.
  const CheckCase THE_CASES[] = {{"1", "0", ""},
                                 {"1001", "3", ""},
                                 {"1003", "1", ""},
                                 {"0", "1", "1 : Character Set Code != 1, 1001, 1002, 1003"},
                                 {"4", "1", "1 : Character Set Code != 1, 1001, 1002, 1003"},
                                 {"1", "4", "Justify Code != 0, 1, 2, 3"}};
  for (const CheckCase& aCase : THE_CASES)
  {
    const Handle(IGESData_IGESModel) aModel =
      ReadDimen({entity(213, 0, newNote(newNoteString(aCase.myCharSet), 1, aCase.myJustify))});
    const std::vector<std::string> aFails = Keys(CheckOf(aModel, 1, Protocol()));
    // The exact number of fails matters: a bad value must not draw a second report elsewhere, and
    // a good one must draw none.
    EXPECT_EQ(aCase.myFail.empty() ? 0u : 1u, aFails.size()) << aCase.myCharSet << " " << aCase.myJustify;
    if (!aCase.myFail.empty())
    {
      EXPECT_TRUE(Has(aFails, aCase.myFail)) << aCase.myFail;
    }
  }
  // A character display of 2 and a text shorter than its count.
  std::string aString = newNoteString("1", "3HABC");
  // The display is the first character of the built string, so it can be replaced in place;
  // newNoteString has no argument for it.
  aString[0]          = '2';
  const std::vector<std::string> aFails =
    Keys(CheckOf(ReadDimen({entity(213, 0, newNote(aString))}), 1, Protocol()));
  EXPECT_TRUE(Has(aFails, "1 : Character Display != 0, 1"));
  EXPECT_TRUE(Has(aFails, "1 : Number of Characters != Length of Text String"));
}

// Everything about the area precedes the count in the record, so it must survive a note that has
// no strings. The written form ends with the count 0 and no comma after it.
TEST(IGESDimen_Notes, NewGeneralNoteWithoutStringsKeepsItsArea)
{
  const Handle(IGESData_IGESModel) aModel = ReadDimen({entity(213, 0, newNote("", 0))});
  ASSERT_FALSE(aModel.IsNull());
  const Handle(IGESDimen_NewGeneralNote) aNote = entityOf<IGESDimen_NewGeneralNote>(aModel, 1);
  EXPECT_TRUE(Has(ReadKeys(aModel, 1), "Number of Text Strings: Not Positive"));
  EXPECT_EQ(0, aNote->NbStrings());
  EXPECT_EQ(20.0, aNote->TextWidth());
  EXPECT_EQ("213,20.,5.,1,1.,2.,3.,0.,4.,5.,6.,1.5,0;", WrittenAlone(aModel).at(1));
  const std::string aDump = DumpOf(aModel, aNote, 5, Protocol());
  EXPECT_NE(std::string::npos, aDump.find("Texts :  (Empty List)")) << aDump;
  EXPECT_NO_THROW(CopyOf(aModel, Protocol()));
}

// The matrix is the second entity, reached by directory pointer 3. The expected pieces include the
// line ends, or their absence, between neighbouring items: "(1,2,3)Text" fixes that no line end
// follows the start point.
TEST(IGESDimen_Notes, NewGeneralNoteDumpByLevel)
{
  const Handle(IGESData_IGESModel) aModel =
    ReadDimen({entity(213, 0, newNote(newNoteString("")), 3), entity(124, 0, THE_SHIFT)});
  const Handle(IGESDimen_NewGeneralNote) aNote = entityOf<IGESDimen_NewGeneralNote>(aModel, 1);
  const std::string                      aLevel4 = DumpOf(aModel, aNote, 4, Protocol());
  EXPECT_NE(std::string::npos, aLevel4.find("Texts :  (Count : 1) [content : ask level > 4]\n\n")) << aLevel4;
  EXPECT_EQ(std::string::npos, aLevel4.find("Details"));
  const std::string aLevel5 = DumpOf(aModel, aNote, 5, Protocol());
  EXPECT_NE(std::string::npos, aLevel5.find("Start Point :  (1,2,3)Text : 34HELLO34\n")) << aLevel5;
  EXPECT_NE(std::string::npos, aLevel5.find("Control Code String : 34CC34\n")) << aLevel5;
  // (1, 2, 3), (4, 5, 6) and the start point (1, 2, 3) moved by (1, 2, 3).
  const std::string aLevel6 = DumpOf(aModel, aNote, 6, Protocol());
  EXPECT_NE(std::string::npos, aLevel6.find("Text Area Location Point :  (1,2,3)  Transformed : (2,4,6)Rotation"))
    << aLevel6;
  EXPECT_NE(std::string::npos, aLevel6.find("Base Line Position :  (4,5,6)  Transformed : (5,7,9)Normal")) << aLevel6;
  EXPECT_NE(std::string::npos, aLevel6.find("Start Point :  (1,2,3)  Transformed : (2,4,6)Text")) << aLevel6;
}
