// Circular and rectangular subfigure arrays: the do/don't rule, reading,
// counts, writing, references, copies and dumps.
#include "IGESDraw_TestKit.hxx"

#include <IGESDraw_CircArraySubfigure.hxx>
#include <IGESDraw_RectArraySubfigure.hxx>
#include <IGESDraw_ToolCircArraySubfigure.hxx>
#include <Standard_DimensionMismatch.hxx>

using namespace IGESDrawTest;

namespace {
// Records name other entities by directory number, which is 1, 3, 5 and so on in reading order,
// while Value, Entity and ReadKeys count 1, 2, 3. This line, second in the model, is therefore
// pointer 3 in a record and Value(2) in a check.
const char* const THE_LINE = "110,0.,0.,0.,1.,0.,0.;";
const char* const THE_MOVE = "124,1.,0.,0.,10.,0.,1.,0.,0.,0.,0.,1.,0.;"; // translation (10, 0, 0)

// A circular array of the line DE 3 with the do/don't part theList.
std::string circular(const std::string& theList)
{
  // After the base pointer 3 come 8 positions, the centre (1, 2, 3), the radius 10, the start
  // angle 0 and a step of a quarter of pi. theList must begin with its own count and the flag:
  // "2,2,3,5" is two positions, flag 2, then positions 3 and 5.
  return "414,3,8,1.,2.,3.,10.,0.,0.7853981633974483," + theList + ";";
}
std::string rectangular(const std::string& theScale, const std::string& theList)
{
  // An empty theScale leaves the parameter void between two commas, which is how the default scale
  // is reached. The grid is 4 columns by 2 rows, so positions run from 1 to 8.
  return "412,3," + theScale + ",1.,2.,3.,4,2,5.,6.,0.5," + theList + ";";
}

Handle(IGESData_IGESModel) readArray(const int theType, const std::string& theRecord, const int theTransf = 0)
{
  return ReadDraw({entity(theType, 0, theRecord, theTransf), entity(110, 0, THE_LINE), entity(124, 0, THE_MOVE)});
}
} // namespace

// PositionNum answers whether a position falls under "don't", not whether it is shown. With
// positions 3 and 5 listed, flag 1 gives true for 3 and 5 and false for 4, and flag 0 gives the
// reverse. Without a list the flag alone decides, as if each position had been named.
TEST(IGESDraw_Arrays, PositionNumFollowsTheFlagAndTheList)
{
  const Handle(TColStd_HArray1OfInteger) aList = new TColStd_HArray1OfInteger(1, 2);
  aList->SetValue(1, 3);
  aList->SetValue(2, 5);
  const struct
  {
    int  myFlag;
    bool myListed;
    bool myExpected[3]; // positions 3, 4, 5
  } THE_RULES[] = {{1, true, {true, false, true}},
                   {0, true, {false, true, false}},
                   {2, true, {true, false, true}},
                   {0, false, {false, false, false}},
                   {1, false, {true, true, true}}};
  for (const auto& aRule : THE_RULES)
  {
    // A null handle, not an array of length zero, is how Init is told that there is no list.
    const Handle(TColStd_HArray1OfInteger) aPositions = aRule.myListed ? aList : Handle(TColStd_HArray1OfInteger)();
    const Handle(IGESDraw_CircArraySubfigure) aCirc = new IGESDraw_CircArraySubfigure();
    aCirc->Init(Handle(IGESData_IGESEntity)(), 8, gp_XYZ(0, 0, 0), 1.0, 0.0, 0.5, aRule.myFlag, aPositions);
    const Handle(IGESDraw_RectArraySubfigure) aRect = new IGESDraw_RectArraySubfigure();
    // Three columns by three rows make nine positions, so the tested positions 3 to 5 exist here
    // as they do among the eight of the circular array.
    aRect->Init(Handle(IGESData_IGESEntity)(), 1.0, gp_XYZ(0, 0, 0), 3, 3, 1.0, 1.0, 0.0, aRule.myFlag, aPositions);
    for (int i = 0; i < 3; ++i)
    {
      EXPECT_EQ(aRule.myExpected[i], aCirc->PositionNum(3 + i)) << aRule.myFlag << " " << i;
      EXPECT_EQ(aRule.myExpected[i], aRect->PositionNum(3 + i)) << aRule.myFlag << " " << i;
    }
    // DisplayFlag depends on the absence of a list and not on the flag: it is true for flag 1
    // without positions as well as for flag 0.
    EXPECT_EQ(!aRule.myListed, aCirc->DisplayFlag());
    EXPECT_EQ(aRule.myFlag != 0, aCirc->DoDontFlag());
    EXPECT_EQ(aRule.myFlag != 0, aRect->DoDontFlag());
  }
}

TEST(IGESDraw_Arrays, DontFlagOtherThanOneSurvivesWritingAndCopying)
{
  // Flag 2 is "don't": positions 3 and 5 are left out, before and after.
  const Handle(IGESData_IGESModel) aModel = readArray(414, circular("2,2,3,5"));
  ASSERT_TRUE(ReadKeys(aModel, 1).empty());
  const Handle(IGESDraw_CircArraySubfigure) anArray = entityOf<IGESDraw_CircArraySubfigure>(aModel, 1);
  ASSERT_FALSE(anArray.IsNull());
  EXPECT_TRUE(anArray->PositionNum(3));
  EXPECT_FALSE(anArray->PositionNum(4));
  const std::string aWritten = Written(aModel).at(1);
  // The flag is held as do or don't, so the 2 that was read comes out as 1. Written as 0 it would
  // turn the rule round and leave out position 4 in place of 3 and 5.
  EXPECT_NE(std::string::npos, aWritten.find(",2,1,3,5;")) << aWritten;

  const Handle(IGESData_IGESModel) aBack = readArray(414, aWritten);
  const Handle(IGESDraw_CircArraySubfigure) aReread = entityOf<IGESDraw_CircArraySubfigure>(aBack, 1);
  EXPECT_TRUE(aReread->PositionNum(3));
  EXPECT_FALSE(aReread->PositionNum(4));

  const Handle(IGESData_IGESModel) aCopy = CopyOf(aModel, DrawProtocol());
  const Handle(IGESDraw_CircArraySubfigure) aCopied = entityOf<IGESDraw_CircArraySubfigure>(aCopy, 1);
  ASSERT_FALSE(aCopied.IsNull());
  EXPECT_TRUE(aCopied->PositionNum(3));
  EXPECT_FALSE(aCopied->PositionNum(4));
  // The copied array must point to the line inside the copied model; a handle to the source line
  // would tie the two models together.
  EXPECT_EQ(aCopy->Value(2), aCopied->BaseEntity());
  EXPECT_EQ(Written(aModel), Written(aCopy));
}

TEST(IGESDraw_Arrays, BothArraysShareTheirBaseEntity)
{
  for (const int aType : {414, 412})
  {
    const Handle(IGESData_IGESModel) aModel =
      readArray(aType, aType == 414 ? circular("0,0") : rectangular("1.", "0,0"));
    ASSERT_TRUE(ReadKeys(aModel, 1).empty()) << aType;
    const Interface_ShareTool aShares(aModel, DrawProtocol());
    const Interface_EntityIterator aShared = aShares.Shareds(aModel->Value(1));
    ASSERT_EQ(1, aShared.NbEntities()) << aType;
    // The iterator has to be started before Value can give the first item.
    aShared.Start();
    EXPECT_EQ(aModel->Value(2), aShared.Value()) << aType;
    // The base is therefore not a root of the model.
    EXPECT_TRUE(aShares.IsShared(aModel->Value(2))) << aType;
  }
}

TEST(IGESDraw_Arrays, ListCountsAreRefusedBeforeAnythingIsMade)
{
  const struct
  {
    int         myType;
    // The record is a std::string because the helpers return temporaries; a plain character
    // pointer into one would dangle once the table is built.
    std::string myRecord;
    const char* myFail;
  } THE_COUNTS[] = {{414, circular("-1,0"), "DO-DONT List Count : Less than Zero"},
                    {414, circular("2000000000,1"), "DO-DONT List Count : too many values to read"},
                    {412, rectangular("1.", "-3,1,4"), "DO-DONT List Count : Less than Zero"},
                    {412, rectangular("1.", "2000000000,0"), "DO-DONT List Count : too many values to read"}};
  for (const auto& aCount : THE_COUNTS)
  {
    const Handle(IGESData_IGESModel) aModel = readArray(aCount.myType, aCount.myRecord);
    ASSERT_FALSE(aModel.IsNull()) << aCount.myRecord;
    // In the second case the count asks for 2000000000 positions while only the flag follows it,
    // so the list must be refused from the record's length, before memory is requested.
    EXPECT_TRUE(Has(ReadKeys(aModel, 1), aCount.myFail)) << aCount.myRecord;
    const Handle(IGESData_IGESEntity) anEnt = aModel->Entity(1);
    // ListCount is reached through the concrete class, so the type number selects the cast. The
    // refused list leaves a usable entity whose count is 0.
    const int aListCount = aCount.myType == 414 ? Handle(IGESDraw_CircArraySubfigure)::DownCast(anEnt)->ListCount()
                                                : Handle(IGESDraw_RectArraySubfigure)::DownCast(anEnt)->ListCount();
    EXPECT_EQ(0, aListCount) << aCount.myRecord;
  }
}

TEST(IGESDraw_Arrays, RectangularRecordsReadWriteBackAndCopy)
{
  // A void scale is 1; flag 2 is written as 1; no list: count 0.
  const Handle(IGESData_IGESModel) aVoid = readArray(412, rectangular("", "0,2"));
  ASSERT_TRUE(ReadKeys(aVoid, 1).empty());
  const Handle(IGESDraw_RectArraySubfigure) anArray = entityOf<IGESDraw_RectArraySubfigure>(aVoid, 1);
  EXPECT_EQ(1.0, anArray->ScaleFactor());
  EXPECT_EQ(4, anArray->NbColumns());
  EXPECT_EQ(2, anArray->NbRows());
  EXPECT_TRUE(anArray->DisplayFlag());
  // Position 7 lies within the 4 by 2 grid. With no list, the nonzero flag makes the answer true
  // for it although DisplayFlag is true as well.
  EXPECT_TRUE(anArray->PositionNum(7));
  EXPECT_EQ(rectangular("1.", "0,1"), Written(aVoid).at(1));

  const Handle(IGESData_IGESModel) aListed = readArray(412, rectangular("2.", "3,0,1,4,8"));
  EXPECT_EQ(rectangular("2.", "3,0,1,4,8"), Written(aListed).at(1));
  expectStableRecords(aListed, DrawProtocol());
  EXPECT_EQ(Written(aListed), Written(CopyOf(aListed, DrawProtocol())));

  const Handle(TColStd_HArray1OfInteger) aFromZero = new TColStd_HArray1OfInteger(0, 1);
  EXPECT_THROW(anArray->Init(anArray->BaseEntity(), 1.0, gp_XYZ(0, 0, 0), 1, 1, 1.0, 1.0, 0.0, 0, aFromZero),
               Standard_DimensionMismatch);
  // The refused call asked for 1 column. Still finding 4 shows that the bounds of the list are
  // tested before a field is changed.
  EXPECT_EQ(4, anArray->NbColumns()); // unchanged
  const Handle(IGESDraw_CircArraySubfigure) aCirc = new IGESDraw_CircArraySubfigure();
  EXPECT_THROW(aCirc->Init(anArray->BaseEntity(), 8, gp_XYZ(0, 0, 0), 1.0, 0.0, 0.5, 0, aFromZero),
               Standard_DimensionMismatch);
  // The type number is set by Init, so 0 on a new entity shows that the exception came before that
  // step.
  EXPECT_EQ(0, aCirc->TypeNumber());
}

TEST(IGESDraw_Arrays, TransformedPointsAndDumps)
{
  const Handle(IGESData_IGESModel) aMoved = readArray(414, circular("2,1,3,5"), 5);
  const Handle(IGESDraw_CircArraySubfigure) aCirc = entityOf<IGESDraw_CircArraySubfigure>(aMoved, 1);
  expectNear(gp_XYZ(1.0, 2.0, 3.0), aCirc->CenterPoint().XYZ(), "stored");
  // The translation applies to the transformed point only: 1 + 10 gives 11 in X, while CenterPoint
  // keeps the stored 1.
  expectNear(gp_XYZ(11.0, 2.0, 3.0), aCirc->TransformedCenterPoint().XYZ(), "moved");

  const std::string aLevel4 = DumpOf(aMoved, aCirc, 4, DrawProtocol());
  EXPECT_NE(std::string::npos, aLevel4.find("The Do-Dont List :  (Count : 2) [content : ask level > 4]\n")) << aLevel4;
  EXPECT_NE(std::string::npos, aLevel4.find("Do-Dont Flag : Dont\n")) << aLevel4;
  // The transformed centre appears from level 6 on, so levels 4 and 5 must not mention it even
  // though the array has a matrix.
  EXPECT_EQ(std::string::npos, aLevel4.find("Transformed"));
  const std::string aLevel5 = DumpOf(aMoved, aCirc, 5, DrawProtocol());
  EXPECT_NE(std::string::npos, aLevel5.find("The Do-Dont List :  (Count : 2) : 3 5\n")) << aLevel5;
  EXPECT_EQ(std::string::npos, aLevel5.find("Transformed"));
  const std::string aLevel6 = DumpOf(aMoved, aCirc, 6, DrawProtocol());
  EXPECT_NE(std::string::npos,
            aLevel6.find("Imaginary Circle. Radius : 1e+01  Center :  (1,2,3)  Transformed : (11,2,3)\n"))
    << aLevel6;

  const Handle(IGESData_IGESModel) aRect = readArray(412, rectangular("2.", "0,0"));
  const std::string aRectDump = DumpOf(aRect, aRect->Entity(1), 6, DrawProtocol());
  EXPECT_NE(std::string::npos, aRectDump.find("Do-Dont Flag : (0)Do  Do-Dont List :  (Empty List)\n")) << aRectDump;
  EXPECT_NE(std::string::npos, aRectDump.find("Scale Factor : 2  Lower Left Corner Of Array :  (1,2,3)\n")) << aRectDump;
  // Without a matrix in the directory part, the transformed corner is the stored corner itself.
  expectNear(gp_XYZ(1.0, 2.0, 3.0),
             entityOf<IGESDraw_RectArraySubfigure>(aRect, 1)->TransformedLowerLeftCorner().XYZ(), "no transformation");
}
