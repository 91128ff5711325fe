// Values computed by the entities, the exact layout of the dumps that depend
// on the level, and the references kept by copies.
#include "IGESGraph_TestKit.hxx"

#include <IGESBasic_SubfigureDef.hxx>
#include <IGESData_TransfEntity.hxx>
#include <IGESGraph_Color.hxx>
#include <IGESGraph_DefinitionLevel.hxx>
#include <IGESGraph_DrawingUnits.hxx>
#include <IGESGraph_LineFontDefPattern.hxx>
#include <IGESGraph_LineFontDefTemplate.hxx>
#include <IGESGraph_TextDisplayTemplate.hxx>
#include <IGESGraph_TextFontDef.hxx>

#include <gtest/gtest.h>

#include <cmath>

// The handle macro comes before the class so that Handle(IGESGraphTest_Translation) can be named.
// The same base class has to be given here, in the class head and in IMPLEMENT_STANDARD_RTTI
// below, since the run-time type chain is built from it.
DEFINE_STANDARD_HANDLE(IGESGraphTest_Translation, IGESData_TransfEntity)
// A transformation entity: the translation by (10, 20, 30).
class IGESGraphTest_Translation : public IGESData_TransfEntity
{
public:
  // 124 is the IGES type number of a transformation matrix, here with form 0.
  IGESGraphTest_Translation() { InitTypeAndForm(124, 0); }
  gp_GTrsf Value() const override
  {
    // A gp_GTrsf starts as the identity, so setting the translation part is enough: the corner
    // (1,2,3) used further down goes to (11,22,33).
    gp_GTrsf aT;
    aT.SetTranslationPart(gp_XYZ(10., 20., 30.));
    return aT;
  }
  DEFINE_STANDARD_RTTI(IGESGraphTest_Translation)
};
IMPLEMENT_STANDARD_RTTI(IGESGraphTest_Translation, IGESData_TransfEntity)

using IGESGraphTest::Entity;

namespace
{
// The entity is taken by value: the caller's one stays as it was, and the changed copy can stand
// directly inside a braced list of entities, as the pattern and copy tests use it.
Entity withFont(Entity theEnt, const int theFont)
{
  theEnt.myFont = theFont;
  return theEnt;
}

TEST(IGESGraphValues, ColorSystems)
{
  // Hue: the angle of the colour around the grey axis over 2 pi, taken in
  // (-1/4, 1/4) through the principal arc tangent.
  struct Case
  {
    // Three inputs, then three expected results. CMY needs no column, because it is derived from
    // the inputs as 100 minus each component.
    double myR, myG, myB, myHue, myLight, mySat;
  };
  const double aR3      = std::sqrt(3.0);
  // The expected hues agree with atan((2R-G-B) / (sqrt(3)(G-B))) / (2 pi). Pure red gives 200/0,
  // so pi/2 and 0.25. For (100,50,0) the quotient is 150/(50 sqrt(3)) = sqrt(3), so 1/6. The
  // lightness is the mean, 150/3 = 50, and the saturation sqrt(10000+2500-5000) = 50 sqrt(3).
  const Case   aCases[] = {
        {100., 0., 0., 0.25, 100. / 3., 100.},      // quotient +infinity
        {0., 100., 0., -1. / 12., 100. / 3., 100.}, // atan(-1/sqrt(3)) = -pi/6
        {0., 0., 100., 1. / 12., 100. / 3., 100.},  // atan(1/sqrt(3)) = pi/6
        {100., 50., 0., 1. / 6., 50., 50. * aR3},   // atan(sqrt(3)) = pi/3
  };
  for (const Case& aCase : aCases)
  {
    Handle(IGESGraph_Color) aColor = new IGESGraph_Color();
    aColor->Init(aCase.myR, aCase.myG, aCase.myB, Handle(TCollection_HAsciiString)());
    Standard_Real aH = 0., aL = 0., aS = 0., aC = 0., aM = 0., aY = 0.;
    aColor->HLSPercentage(aH, aL, aS);
    aColor->CMYIntensity(aC, aM, aY);
    // The hue lies within a quarter turn, so its absolute tolerance can be far tighter than the
    // one for the two percentages, whose size is about 100.
    EXPECT_NEAR(aCase.myHue, aH, 1e-15);
    EXPECT_NEAR(aCase.myLight, aL, 1e-12);
    EXPECT_NEAR(aCase.mySat, aS, 1e-12);
    EXPECT_DOUBLE_EQ(100. - aCase.myR, aC);
    EXPECT_DOUBLE_EQ(100. - aCase.myG, aM);
    EXPECT_DOUBLE_EQ(100. - aCase.myB, aY);
  }
  Handle(IGESGraph_Color) aGrey = new IGESGraph_Color();
  aGrey->Init(40., 40., 40., new TCollection_HAsciiString("GREY"));
  // The saturation starts at 1 so that the 0 expected for a grey proves that the call wrote it.
  Standard_Real aH = 0., aL = 0., aS = 1.;
  aGrey->HLSPercentage(aH, aL, aS);
  // With three equal components the quotient is 0/0, so the hue is not a number. NaN compares
  // unequal even to itself, which is why isnan is used and not a comparison with an expected
  // value.
  EXPECT_TRUE(std::isnan(aH));
  EXPECT_DOUBLE_EQ(40., aL);
  EXPECT_DOUBLE_EQ(0., aS);
  EXPECT_EQ(314, aGrey->TypeNumber());
  EXPECT_STREQ("GREY", aGrey->ColorName()->ToCString());
}

TEST(IGESGraphValues, UnitValues)
{
  // Indexed by the unit flag, in metres per unit: 0.0254 for flag 1, 0.001 for flag 2. Flags 0, 3,
  // 6 and 12 all give 1. The table needs 13 entries to match the loop from 0 to 12, and a change
  // of rounding in an entry fails, since the comparison allows just a few units in the last place.
  const double aValues[] = {1., 0.0254, 0.001, 1., 0.3048, 1609.27, 1., 1000., 2.54e-5, 1e-6, 0.01, 2.54e-8, 1.};
  Handle(IGESGraph_DrawingUnits) aUnits = new IGESGraph_DrawingUnits();
  for (Standard_Integer aFlag = 0; aFlag <= 12; ++aFlag)
  {
    // The unit name is null throughout, so the value has to come from the flag alone.
    aUnits->Init(2, aFlag, Handle(TCollection_HAsciiString)());
    EXPECT_DOUBLE_EQ(aValues[aFlag], aUnits->UnitValue()) << aFlag;
  }
  EXPECT_EQ(17, aUnits->FormNumber());
}

TEST(IGESGraphValues, PatternVisibility)
{
  struct Case
  {
    int         myNb;
    const char* myPattern;
    const char* myVisible; // one character per segment from 1: 'v' visible
  };
  // The pattern is read as a hexadecimal number whose lowest myNb bits count, segment i taking bit
  // myNb - i. With 6 segments, "123" is 0001 0010 0011; its low six bits 100011 make segments 1, 5
  // and 6 visible. Lower case digits work too, and the G of "G3", which is no hexadecimal digit,
  // counts as 0: 000011 leaves segments 5 and 6.
  const Case aCases[] = {
      {8, "F0", "vvvv...."},
      {8, "f0", "vvvv...."},
      {5, "1F", "vvvvv"},
      {5, "10", "v...."},
      {4, "A", "v.v."},
      {6, "G3", "....vv"},
      {6, "123", "v...vv"},
  };
  for (const Case& aCase : aCases)
  {
    Handle(IGESGraph_LineFontDefPattern) aPattern = new IGESGraph_LineFontDefPattern();
    // The lengths are all 1 because visibility depends on their number and not on their values.
    // The array has to start at index 1.
    aPattern->Init(new TColStd_HArray1OfReal(1, aCase.myNb, 1.0), new TCollection_HAsciiString(aCase.myPattern));
    for (Standard_Integer i = 1; i <= aCase.myNb; ++i)
      EXPECT_EQ(aCase.myVisible[i - 1] == 'v', aPattern->IsVisible(i)) << aCase.myPattern << " " << i;
    // A rank outside 1..myNb answers false on both sides and does not throw, unlike Length below.
    EXPECT_FALSE(aPattern->IsVisible(0));
    EXPECT_FALSE(aPattern->IsVisible(aCase.myNb + 1));
  }
  Handle(IGESGraph_LineFontDefPattern) aPattern = new IGESGraph_LineFontDefPattern();
  // The bounds 0..2 are refused for the lower one, which must be 1. The pattern then still has no
  // segment, so even rank 1 is out of range for Length.
  EXPECT_THROW(aPattern->Init(new TColStd_HArray1OfReal(0, 2), Handle(TCollection_HAsciiString)()),
               Standard_DimensionMismatch);
  EXPECT_EQ(0, aPattern->NbSegments());
  EXPECT_THROW(aPattern->Length(1), Standard_OutOfRange);
}

TEST(IGESGraphValues, InitBounds)
{
  Handle(IGESGraph_DefinitionLevel) aLevel = new IGESGraph_DefinitionLevel();
  // As for the line pattern, an array that starts at 0 is refused.
  EXPECT_THROW(aLevel->Init(new TColStd_HArray1OfInteger(0, 2)), Standard_DimensionMismatch);
  Handle(TColStd_HArray1OfInteger) aLevels = new TColStd_HArray1OfInteger(1, 2);
  aLevels->SetValue(1, 5);
  aLevels->SetValue(2, 9);
  aLevel->Init(aLevels);
  EXPECT_EQ(2, aLevel->NbPropertyValues());
  EXPECT_TRUE(aLevel->HasLevelNumber(9));
  // Ranks count from 1, so 0 is the nearest wrong rank below.
  EXPECT_THROW(aLevel->LevelNumber(0), Standard_OutOfRange);

  // The seven lists of a font must agree; a refused Init keeps the former content.
  Handle(IGESGraph_TextFontDef)               aFont  = new IGESGraph_TextFontDef();
  // The contents of these arrays do not matter here, just their bounds, so one array can serve for
  // several of the seven lists. aLists is left unfilled: it has two places but no motion list in
  // either.
  Handle(TColStd_HArray1OfInteger)            aTwo   = new TColStd_HArray1OfInteger(1, 2, 0);
  Handle(TColStd_HArray1OfInteger)            aThree = new TColStd_HArray1OfInteger(1, 3, 0);
  Handle(IGESBasic_HArray1OfHArray1OfInteger) aLists = new IGESBasic_HArray1OfHArray1OfInteger(1, 2);
  aFont->Init(4,
              new TCollection_HAsciiString("F4"),
              0,
              Handle(IGESGraph_TextFontDef)(),
              8,
              aTwo,
              aTwo,
              aTwo,
              aTwo,
              aLists,
              aLists,
              aLists);
  EXPECT_EQ(2, aFont->NbCharacters());
  // The third list runs to 3 while the others run to 2. One list of another length is enough for a
  // refusal.
  EXPECT_THROW(aFont->Init(5,
                           Handle(TCollection_HAsciiString)(),
                           0,
                           Handle(IGESGraph_TextFontDef)(),
                           8,
                           aTwo,
                           aTwo,
                           aThree,
                           aTwo,
                           aLists,
                           aLists,
                           aLists),
               Standard_DimensionMismatch);
  // A single null list among six filled ones is a mismatch as well. Seven null lists together are
  // accepted: the fonts of the release test are built that way.
  EXPECT_THROW(aFont->Init(5,
                           Handle(TCollection_HAsciiString)(),
                           0,
                           Handle(IGESGraph_TextFontDef)(),
                           8,
                           aTwo,
                           aTwo,
                           aTwo,
                           aTwo,
                           aLists,
                           Handle(IGESBasic_HArray1OfHArray1OfInteger)(),
                           aLists),
               Standard_DimensionMismatch);
  // Code 4 and two characters come from the first Init. Had a refused call stored its scalars
  // before checking the lists, the code would now be 5.
  EXPECT_EQ(4, aFont->FontCode());
  EXPECT_EQ(2, aFont->NbCharacters());
  EXPECT_THROW(aFont->ASCIICode(3), Standard_OutOfRange);
  // Character 1 exists, but its motion list was never set, so motion 1 is out of range and must
  // throw, not follow a null handle.
  EXPECT_THROW(aFont->IsPenUp(1, 1), Standard_OutOfRange); // no motion held
}

// A template read with a void font and slant, then moved by a translation.
TEST(IGESGraphValues, TemplateCornerAndForm)
{
  // After the box sizes 2 and 3 come two void fields, font and slant. They read as font code 1 and
  // slant pi/2, the latter written below as acos(0). The last three values are the corner (1,2,3).
  const Handle(IGESData_IGESModel) aModel = IGESGraphTest::Read({{312, 0, "312,2.,3.,,,0.25,0,1,1.,2.,3.;"}});
  // A fatal assertion, because the next line goes through the handle.
  ASSERT_FALSE(aModel.IsNull());
  Handle(IGESGraph_TextDisplayTemplate) aTemplate = Handle(IGESGraph_TextDisplayTemplate)::DownCast(aModel->Entity(1));
  ASSERT_FALSE(aTemplate.IsNull());
  EXPECT_EQ(1, aTemplate->FontCode());
  EXPECT_FALSE(aTemplate->IsFontEntity());
  EXPECT_DOUBLE_EQ(std::acos(0.0), aTemplate->SlantAngle());
  // Without a transformation the corner comes back unchanged, hence the tolerance of 0.
  EXPECT_TRUE(aTemplate->TransformedStartingCorner().IsEqual(gp_Pnt(1., 2., 3.), 0.));

  aTemplate->InitTransf(new IGESGraphTest_Translation());
  EXPECT_TRUE(aTemplate->TransformedStartingCorner().IsEqual(gp_Pnt(11., 22., 33.), 1e-12));
  // The transformation is applied when the transformed corner is asked for; the stored corner must
  // stay as read.
  EXPECT_TRUE(aTemplate->StartingCorner().IsEqual(gp_Pnt(1., 2., 3.), 0.));
  // The transformed corner appears from dump level 6; level 5, checked next, leaves it out.
  EXPECT_NE(std::string::npos,
            IGESGraphTest::DumpOf(aModel, aTemplate, 6)
                .find("Lower Left Corner coordinates :  (1,2,3)  Transformed : (11,22,33)\n"));
  EXPECT_EQ(std::string::npos, IGESGraphTest::DumpOf(aModel, aTemplate, 5).find("Transformed"));

  // The incremental state is carried by the form number: setting it turns form 0 into 1, and the
  // dump then names the same three values increments.
  aTemplate->SetIncremental(Standard_True);
  EXPECT_EQ(1, aTemplate->FormNumber());
  EXPECT_TRUE(aTemplate->IsIncremental());
  EXPECT_NE(std::string::npos,
            IGESGraphTest::DumpOf(aModel, aTemplate, 1).find("Increments from coordinates :  (1,2,3)\n"));
  // The values change but not the form, so a template made incremental stays so after Init. The
  // order matters: the form is set above, before this call.
  aTemplate->Init(1., 1., 2, Handle(IGESGraph_TextFontDef)(), 0., 0., 0, 0, gp_XYZ(0., 0., 0.));
  EXPECT_EQ(1, aTemplate->FormNumber()); // Init keeps the form
}

TEST(IGESGraphValues, DefinitionLevelDumps)
{
  const Handle(IGESData_IGESModel) aModel = IGESGraphTest::Read({{406, 1, "406,3,5,7,9;"}});
  ASSERT_FALSE(aModel.IsNull());
  // The part common to all levels. It is a plain character pointer, so it is wrapped in
  // std::string before each + to make the sum a concatenation.
  const char* const aHead = "IGESGraph_DefinitionLevel\nLevel Numbers :  (Count : 3)";
  EXPECT_EQ(std::string(aHead) + " : 5 7 9\n", IGESGraphTest::DumpOf(aModel, aModel->Entity(1), 1));
  EXPECT_EQ(std::string(aHead) + " : 5 7 9\n", IGESGraphTest::DumpOf(aModel, aModel->Entity(1), 5));
  // Level 4 gives the hint in place of the values, although level 1 lists them; level 0 stops
  // after the count. The output is therefore not monotonic in the level.
  EXPECT_EQ(std::string(aHead) + " [content : ask level > 4]\n", IGESGraphTest::DumpOf(aModel, aModel->Entity(1), 4));
  EXPECT_EQ(std::string(aHead) + "\n", IGESGraphTest::DumpOf(aModel, aModel->Entity(1), 0));
}

TEST(IGESGraphValues, FlagDumps)
{
  // Entity 2 has a void pick flag, entity 5 lacks its third value, and entity 6 leaves both grid
  // counts void. The written parameters are looked up by directory number, 2n-1 for entity n, so
  // the sixth entity is found at 11.
  const Handle(IGESData_IGESModel) aModel = IGESGraphTest::Read({{406, 21, "406,1,1;"},
                                                                 {406, 21, "406,1,;"},
                                                                 {406, 20, "406,1;"},
                                                                 {406, 16, "406,2,1.,2.;"},
                                                                 {406, 13, "406,2,2.5,1HA;"},
                                                                 {406, 22, "406,9,0,1,1,0.5,0.5,1.,2.,,;"}});
  ASSERT_FALSE(aModel.IsNull());
  EXPECT_EQ("IGESGraph_Pick\nNo. of property values : 1\nPick flag : 1 YES\n",
            IGESGraphTest::DumpOf(aModel, aModel->Entity(1), 1));
  // A void flag reads as 0 and is shown as NO, with the property count still 1.
  EXPECT_EQ("IGESGraph_Pick\nNo. of property values : 1\nPick flag : 0 NO\n",
            IGESGraphTest::DumpOf(aModel, aModel->Entity(2), 1));
  EXPECT_EQ("IGESGraph_HighLight\nNo. of property values : 1\nHighlight Status : 0\n\n",
            IGESGraphTest::DumpOf(aModel, aModel->Entity(3), 1));
  EXPECT_EQ("IGESGraph_DrawingSize\nNo. of property values : 2\nDrawing extent along positive X-axis : 1\n"
            "Drawing extent along positive Y-axis : 2\n\n",
            IGESGraphTest::DumpOf(aModel, aModel->Entity(4), 1));
  // The count stays 2 as read, and the absent standard name is shown as undefined.
  EXPECT_EQ("IGESGraph_NominalSize\nNo. of property values : 2\nNominal size value : 2.5\nNominal size name  : \"A\"\n"
            "Name of relevant engineering standard : (undefined)\n",
            IGESGraphTest::DumpOf(aModel, aModel->Entity(5), 1));
  // The flags 0, 1, 1 read as infinite, lines and unweighted. For an infinite grid the dump prints
  // no counts.
  EXPECT_EQ("IGESGraph_UniformRectGrid\nNo. of property values : 9\n"
            "Grid         : Infinite  -  Composed of Lines  -  Unweighted\n"
            "Grid Point   :  (0.5,0.5)  Grid Spacing :  (1,2)\n",
            IGESGraphTest::DumpOf(aModel, aModel->Entity(6), 1));
  // The infinite grid still writes both counts.
  EXPECT_EQ("406,9,0,1,1,0.5,0.5,1.,2.,0,0;", IGESGraphTest::WrittenParams(aModel).at(11));
}

TEST(IGESGraphValues, FontDumps)
{
  // Code 1, name, superseded font 7, scale 8, then two characters. Character 65 has its next
  // origin at (8,0) and two motions, (1,0,0) and (0,4,8); character 66 has (9,0) and one motion,
  // (2,3,4). Each motion is a pen flag followed by a position.
  const Handle(IGESData_IGESModel) aModel =
      IGESGraphTest::Read({{310, 0, "310,1,4HSTD1,7,8,2,65,8,0,2,1,0,0,0,4,8,66,9,0,1,2,3,4;"}});
  ASSERT_FALSE(aModel.IsNull());
  const std::string aHead = "IGESGraph_TextFontDef\nFont Code : 1\nFont Name : \"STD1\"\nSuperseding Font Number : 7\n"
                            "No. of Grid Units eqvt to 1 Text Height : 8\n"
                            "ASCII Codes                              : \n"
                            "Grid Locations of next character origins : \n"
                            "Pen Motions                              : \n"
                            "Pen Positions                            : \n"
                            "Grid Locations the pen moves to          : Count = 2\n";
  // Four levels follow: 4 gives a hint, -1 the bare codes, 5 the characters with their number of
  // motions, and 6 the motions too. The comparison is of whole texts, so spaces and the closing
  // empty line count.
  EXPECT_EQ(aHead + " (Count : 2) [content : ask level > 4]\n\n", IGESGraphTest::DumpOf(aModel, aModel->Entity(1), 4));
  EXPECT_EQ(aHead + " (Count : 2) : 65 66\n\n", IGESGraphTest::DumpOf(aModel, aModel->Entity(1), -1));
  EXPECT_EQ(
      aHead
          + " (Count : 2)\n"
            "[1]: ASCII Code : 65\n"
            "Grid Location of next character's origin : X=8 Y=0  No. of Pen Motions : 2 [ ask level > 5 for Details ]\n"
            "[2]: ASCII Code : 66\n"
            "Grid Location of next character's origin : X=9 Y=0  No. of Pen Motions : 1 [ ask level > 5 for Details ]\n"
            "\n",
      IGESGraphTest::DumpOf(aModel, aModel->Entity(1), 5));
  EXPECT_EQ(aHead
                + " (Count : 2)\n"
                  "[1]: ASCII Code : 65\n"
                  "Grid Location of next character's origin : X=8 Y=0  No. of Pen Motions : 2\n"
                  "Pen up(1) / down(0) flag : 1 Next Pen Position :  X=0 Y=0\n"
                  "Pen up(1) / down(0) flag : 0 Next Pen Position :  X=4 Y=8\n"
                  "[2]: ASCII Code : 66\n"
                  "Grid Location of next character's origin : X=9 Y=0  No. of Pen Motions : 1\n"
                  "Pen up(1) / down(0) flag : 0 Next Pen Position :  X=3 Y=4\n"
                  "\n",
            IGESGraphTest::DumpOf(aModel, aModel->Entity(1), 6));
  // A stored flag of 2 is pen down, written and copied as 0.
  EXPECT_EQ("310,1,4HSTD1,7,8,2,65,8,0,2,1,0,0,0,4,8,66,9,0,1,0,3,4;", IGESGraphTest::WrittenParams(aModel).at(1));
  // The copied model is a temporary; the handle to its entity keeps that entity alive after the
  // statement.
  const Handle(IGESGraph_TextFontDef) aCopy =
      Handle(IGESGraph_TextFontDef)::DownCast(IGESGraphTest::CopyOf(aModel)->Entity(1));
  const Handle(IGESGraph_TextFontDef) aFont = Handle(IGESGraph_TextFontDef)::DownCast(aModel->Entity(1));
  ASSERT_FALSE(aCopy.IsNull());
  // The second character's flag was 2 in the source, and anything but pen up is expected here.
  EXPECT_FALSE(aCopy->IsPenUp(2, 1));
  Standard_Integer aX = 0, aY = 0;
  aCopy->NextCharOrigin(2, aX, aY);
  EXPECT_EQ(9, aX);
  // Comparing handles compares addresses: the copy must have a string of its own, whose text the
  // next line checks.
  EXPECT_NE(aFont->FontName(), aCopy->FontName());
  EXPECT_STREQ("STD1", aCopy->FontName()->ToCString());
}

TEST(IGESGraphValues, PatternDumps)
{
  const Handle(IGESData_IGESModel) aModel =
      IGESGraphTest::Read({withFont({304, 2, "304,8,1.,2.,1.,2.,1.,2.,1.,0.5,2HF0;"}, 1)});
  ASSERT_FALSE(aModel.IsNull());
  // The pattern F0 over 8 segments is 11110000, so the level 5 dump names segments 1 to 4 as
  // visible. Level 4 replaces the lengths by a hint but still shows the pattern.
  const std::string aHead = "IGESGraph_LineFontDefPattern\nVisible-Blank Segments :  (Count : 8)";
  EXPECT_EQ(aHead + " [content : ask level > 4]\nDisplay Pattern : \"F0\"\n",
            IGESGraphTest::DumpOf(aModel, aModel->Entity(1), 4));
  EXPECT_EQ(aHead
                + " : 1 2 1 2 1 2 1 0.5\nDisplay Pattern : \"F0\"\n"
                  " -> Which Segments are Visible (the others are Blank) : \n  1  2  3  4\n",
            IGESGraphTest::DumpOf(aModel, aModel->Entity(1), 5));
  // A copy owns its lengths.
  const Handle(IGESGraph_LineFontDefPattern) aCopy =
      Handle(IGESGraph_LineFontDefPattern)::DownCast(IGESGraphTest::CopyOf(aModel)->Entity(1));
  const Handle(IGESGraph_LineFontDefPattern) aSource =
      Handle(IGESGraph_LineFontDefPattern)::DownCast(aModel->Entity(1));
  Handle(TColStd_HArray1OfReal) aNew = new TColStd_HArray1OfReal(1, 1, 9.0);
  // The copy is cut down to one segment of length 9. If both patterns shared state, the source
  // would lose its 8 segments or its last length of 0.5.
  aCopy->Init(aNew, aCopy->DisplayPattern());
  EXPECT_EQ(8, aSource->NbSegments());
  EXPECT_DOUBLE_EQ(0.5, aSource->Length(8));
  EXPECT_NE(aSource->DisplayPattern(), aCopy->DisplayPattern());
}

// Copies keep the references between the entities of the model: each
// points to the copy of what its source points to.
TEST(IGESGraphValues, CopiesKeepReferences)
{
  // References are directory numbers, 2n-1 for entity n. The line font names 1, entity 1; the
  // template and the last font give -3, where the minus sign marks a reference and 3 is entity 2.
  const std::vector<Entity>        aFile  = {{308, 0, "308,0,4HSUBF,0;"},
                                             {310, 0, "310,2,4HFONT,0,4,1,65,8,0,1,1,0,0;"},
                                             withFont({304, 1, "304,1,1,2.5,0.5;"}, 2),
                                             {312, 1, "312,2.,3.,-3,0.5,0.25,1,0,0.5,0.,0.;"},
                                             {310, 0, "310,3,4HSTD3,-3,8,1,67,8,0,1,1,2,2;"}};
  const Handle(IGESData_IGESModel) aModel = IGESGraphTest::Read(aFile);
  ASSERT_FALSE(aModel.IsNull());
  const Handle(IGESData_IGESModel) aCopy = IGESGraphTest::CopyOf(aModel);
  // The ranks used below rely on the copy having the same entities in the same order.
  ASSERT_EQ(5, aCopy->NbEntities());
  const Handle(IGESGraph_LineFontDefTemplate) aLineFont =
      Handle(IGESGraph_LineFontDefTemplate)::DownCast(aCopy->Entity(3));
  const Handle(IGESGraph_TextDisplayTemplate) aTemplate =
      Handle(IGESGraph_TextDisplayTemplate)::DownCast(aCopy->Entity(4));
  const Handle(IGESGraph_TextFontDef) aFont = Handle(IGESGraph_TextFontDef)::DownCast(aCopy->Entity(5));
  ASSERT_FALSE(aLineFont.IsNull());
  ASSERT_FALSE(aTemplate.IsNull());
  ASSERT_FALSE(aFont.IsNull());
  // Handles are compared with entities of the copied model, so a reference left pointing into the
  // source model would fail.
  EXPECT_EQ(aCopy->Entity(1), aLineFont->TemplateEntity());
  EXPECT_EQ(aCopy->Entity(2), aTemplate->FontEntity());
  // In the copy the code is 0 and the reference alone designates the font.
  EXPECT_EQ(0, aTemplate->FontCode());
  EXPECT_TRUE(aTemplate->IsIncremental());
  EXPECT_EQ(aCopy->Entity(2), aFont->SupersededFontEntity());
  EXPECT_EQ(0, aFont->SupersededFontCode());
  // The original holds the code as read.
  EXPECT_EQ(-3, Handle(IGESGraph_TextDisplayTemplate)::DownCast(aModel->Entity(4))->FontCode());
  // The two classes keep a reference differently: for the same -3 in the file, the template
  // answers -3 and the font -1.
  EXPECT_EQ(-1, Handle(IGESGraph_TextFontDef)::DownCast(aModel->Entity(5))->SupersededFontCode());
  // Source and copy hold different codes yet must write the same parameters, so a writer has to
  // take the reference number from the entity and not from the stored code.
  EXPECT_EQ(IGESGraphTest::WrittenParams(aModel), IGESGraphTest::WrittenParams(aCopy));

  // The shared entities listed by the template and the fonts.
  Interface_ShareTool aShares(aModel, IGESGraph::Protocol());
  // One shared entity apiece: the subfigure, the template's font and the superseded font. Entity 2
  // supersedes font number 0 and refers to no entity, so it lists none.
  EXPECT_EQ(1, aShares.Shareds(aModel->Entity(3)).NbEntities());
  EXPECT_EQ(1, aShares.Shareds(aModel->Entity(4)).NbEntities());
  EXPECT_EQ(1, aShares.Shareds(aModel->Entity(5)).NbEntities());
  EXPECT_EQ(0, aShares.Shareds(aModel->Entity(2)).NbEntities());

  // The template line font's own dump shows the subfigure by its number.
  const std::string aDump = IGESGraphTest::DumpOf(aModel, aModel->Entity(3), 4);
  // The label pairs the entity number with its directory number. The padding after D1 belongs to
  // the expected text.
  EXPECT_NE(std::string::npos, aDump.find("Subfigure Display Entity For Template Display :         1:D1        \n"))
      << aDump;
}
} // namespace
