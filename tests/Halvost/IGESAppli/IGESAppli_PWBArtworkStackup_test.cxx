// Artwork stackups and level-to-layer maps: layouts, counts that are not
// positive, dumps by level and copies.
#include "IGESAppli_Lists_TestKit.hxx"

#include <IGESAppli_LevelToPWBLayerMap.hxx>
#include <IGESAppli_PWBArtworkStackup.hxx>
#include <Standard_DimensionMismatch.hxx>
#include <Standard_OutOfRange.hxx>

using namespace IGESAppliTest;

// The record is followed in both directions: the getters are compared after reading, then the
// written parameters with the text that was read, and then the records of a copy.
TEST(IGESAppli_PWBArtworkStackup, ReadsLevelNumbersAndDumpsThemByLevel)
{
  // The leading 4 counts the values after it: the identification, the number of levels and the two
  // levels, 1 + 1 + 2. The prefix 5H announces a text of five characters.
  const char* const                aParams = "406,4,5HSTACK,2,1,3;";
  const Handle(IGESData_IGESModel) aModel  = ReadAppli({entity(406, 25, aParams), entity(406, 25, "406,99,1HX,1,7;")});
  ASSERT_FALSE(aModel.IsNull());
  EXPECT_TRUE(ReadKeys(aModel, 1).empty());
  const Handle(IGESAppli_PWBArtworkStackup) aStack = entityOf<IGESAppli_PWBArtworkStackup>(aModel, 1);
  ASSERT_FALSE(aStack.IsNull());
  EXPECT_EQ(4, aStack->NbPropertyValues());
  EXPECT_EQ("STACK", std::string(aStack->Identification()->ToCString()));
  ASSERT_EQ(2, aStack->NbLevelNumbers());
  EXPECT_EQ(1, aStack->LevelNumber(1));
  EXPECT_EQ(3, aStack->LevelNumber(2));
  // Indices run from 1 to the count 2, so 3 is the first one refused above.
  EXPECT_THROW(aStack->LevelNumber(3), Standard_OutOfRange);
  EXPECT_EQ(aParams, Written(aModel).at(1));
  // An ASSERT inside the helper ends the helper alone; the expectations below still run when the
  // entity counts differ.
  expectCopyWritesAlike(aModel);
  // These dump levels print the level numbers themselves. Level 4, tested after the loop, gives
  // the count and a hint to ask for a higher level.
  for (const int aLevel : {1, 3, 5, 6})
    EXPECT_NE(std::string::npos, DumpAppli(aModel, 1, aLevel).find("Level Numbers :  (Count : 2) : 1 3\n")) << aLevel;
  EXPECT_NE(std::string::npos,
            DumpAppli(aModel, 1, 4).find("Level Numbers :  (Count : 2) [content : ask level > 4]\n"));
  EXPECT_NE(std::string::npos, DumpAppli(aModel, 1, 4).find("Artwork Stackup Identification : \"STACK\"\n"));

  // A count of property values that contradicts the list is kept as it is.
  EXPECT_TRUE(Keys(CheckAppli(aModel, 2)).empty());
  // Key 3 is the directory number of entity 2. Three values follow the 99, yet the number is
  // written back unchanged.
  EXPECT_EQ("406,99,1HX,1,7;", Written(aModel).at(3));
  EXPECT_NE(std::string::npos, DumpAppli(aModel, 2, 0).find("Number of property values : 99\n"));

  // The copy's identification is a text of its own.
  const Handle(IGESAppli_PWBArtworkStackup) aCopy = entityOf<IGESAppli_PWBArtworkStackup>(CopyAppli(aModel), 1);
  EXPECT_NE(aStack->Identification(), aCopy->Identification());
  // AssignCat changes the text in place, so the copy now reads STACK2; a text shared between both
  // entities would have changed the original too.
  aCopy->Identification()->AssignCat("2");
  EXPECT_EQ("STACK", std::string(aStack->Identification()->ToCString()));

  // Bounds 0 to 1 hold two numbers, a valid count; the list is refused because it does not start
  // at 1.
  EXPECT_THROW(aStack->Init(1, aStack->Identification(), new TColStd_HArray1OfInteger(0, 1)),
               Standard_DimensionMismatch);
}

TEST(IGESAppli_PWBArtworkStackup, LevelCountsNotPositive)
{
  const Handle(IGESData_IGESModel) aModel = ReadAppli(
    {entity(406, 25, "406,3,1HX,0;"), entity(406, 25, "406,3,1HX,-2;"), entity(406, 25, "406,3,1HX,1HY;")});
  ASSERT_FALSE(aModel.IsNull());
  // A zero, a negative number and a text in the place of the count all end alike: the fail is
  // noted, the entity exists and it has no level numbers.
  for (const int aNum : {1, 2, 3})
  {
    EXPECT_TRUE(Has(ReadKeys(aModel, aNum), "Number of level numbers: Not Positive")) << aNum;
    const Handle(IGESAppli_PWBArtworkStackup) aStack = entityOf<IGESAppli_PWBArtworkStackup>(aModel, aNum);
    ASSERT_FALSE(aStack.IsNull()) << aNum;
    EXPECT_EQ(0, aStack->NbLevelNumbers());
    // Without a list even index 1 must raise an exception, not reach into a null handle.
    EXPECT_THROW(aStack->LevelNumber(1), Standard_OutOfRange);
  }
  // The empty entity writes its count 0, dumps an empty list and copies.
  const Handle(IGESData_IGESModel) anOwn = Fresh(aModel, {2});
  // This entity was read with the count -2. Alone in anOwn it has directory number 1, and its
  // record now carries 0, the size of its list.
  EXPECT_EQ("406,3,1HX,0;", Written(anOwn).at(1));
  EXPECT_NE(std::string::npos, DumpAppli(aModel, 2, 6).find("Level Numbers :  (Empty List)\n"));
  const Handle(IGESAppli_PWBArtworkStackup) aCopy = entityOf<IGESAppli_PWBArtworkStackup>(CopyAppli(anOwn), 1);
  ASSERT_FALSE(aCopy.IsNull());
  EXPECT_EQ(0, aCopy->NbLevelNumbers());
}

TEST(IGESAppli_LevelToPWBLayerMap, ReadsDefinitionsAndDumpsThemAboveLevel4)
{
  // The 9 is 1 + 2 * 4: the number of definitions, then for each one its exchange level number,
  // native text, physical layer and exchange text. The second definition is thus 2, BOT, 4, BOTX.
  const char* const                aParams = "406,9,2,1,3HTOP,1,4HTOPX,2,3HBOT,4,4HBOTX;";
  const Handle(IGESData_IGESModel) aModel  = ReadAppli({entity(406, 24, aParams), entity(406, 24, "406,1,0;")});
  ASSERT_FALSE(aModel.IsNull());
  EXPECT_TRUE(ReadKeys(aModel, 1).empty());
  const Handle(IGESAppli_LevelToPWBLayerMap) aMap = entityOf<IGESAppli_LevelToPWBLayerMap>(aModel, 1);
  ASSERT_FALSE(aMap.IsNull());
  ASSERT_EQ(2, aMap->NbLevelToLayerDefs());
  EXPECT_EQ(2, aMap->ExchangeFileLevelNumber(2));
  EXPECT_EQ("BOT", std::string(aMap->NativeLevel(2)->ToCString()));
  EXPECT_EQ(4, aMap->PhysicalLayerNumber(2));
  EXPECT_EQ("TOPX", std::string(aMap->ExchangeFileLevelIdent(1)->ToCString()));
  EXPECT_THROW(aMap->NativeLevel(3), Standard_OutOfRange);
  EXPECT_EQ(aParams, Written(aModel).at(1));
  expectCopyWritesAlike(Fresh(aModel, {1, 2}));

  const std::string aHeader = "IGESAppli_LevelToPWBLayerMap\nNumber of property values : 9\n"
                              "Exchange File Level Number : \nNative Level Identification : \n"
                              "Physical Layer Number : \nExchange File Level Identification : ";
  // The whole dump is compared here, so a changed blank or line end fails as well. Level 4 ends
  // with the hint, level 2 with the bare count, and level 5 goes on to the definitions.
  EXPECT_EQ(aHeader + " (Count : 2) [content : ask level > 4]\n", DumpAppli(aModel, 1, 4));
  EXPECT_EQ(aHeader + " (Count : 2)\n", DumpAppli(aModel, 1, 2));
  EXPECT_EQ(aHeader + " (Count : 2)\n[1]: \nExchange File Level Number : 1\nNative Level Identification : \"TOP\"\n"
                      "Physical Layer Number : 1\nExchange File Level Identification : \"TOPX\"\n"
                      "[2]: \nExchange File Level Number : 2\nNative Level Identification : \"BOT\"\n"
                      "Physical Layer Number : 4\nExchange File Level Identification : \"BOTX\"\n",
            DumpAppli(aModel, 1, 5));

  // No definition: the fail, no list, and an entity that still writes,
  // dumps and copies.
  EXPECT_TRUE(Has(ReadKeys(aModel, 2), "Number of definitions: Not Positive"));
  EXPECT_EQ(0, entityOf<IGESAppli_LevelToPWBLayerMap>(aModel, 2)->NbLevelToLayerDefs());
  // Entity 2 failed its read. Fresh leaves the read checks behind, so the record is written from
  // the entity itself and not taken from the one that was read.
  EXPECT_EQ("406,1,0;", Written(Fresh(aModel, {2})).at(1));
  EXPECT_NE(std::string::npos, DumpAppli(aModel, 2, 6).find("Exchange File Level Identification :  (Empty List)\n"));
  EXPECT_EQ(0, entityOf<IGESAppli_LevelToPWBLayerMap>(CopyAppli(Fresh(aModel, {2})), 1)->NbLevelToLayerDefs());

  const Handle(TColStd_HArray1OfInteger)        aNumbers = new TColStd_HArray1OfInteger(1, 2);
  const Handle(Interface_HArray1OfHAsciiString) aTexts   = new Interface_HArray1OfHAsciiString(1, 2);
  // One array of length 3 beside arrays of length 2 is refused: the four lists describe the same
  // definitions and are read with one index.
  EXPECT_THROW(aMap->Init(1, aNumbers, aTexts, new TColStd_HArray1OfInteger(1, 3), aTexts), Standard_DimensionMismatch);
  // Here the lengths agree, two each, but the native texts start at 0, which is enough for a
  // refusal.
  EXPECT_THROW(aMap->Init(1, aNumbers, new Interface_HArray1OfHAsciiString(0, 1), aNumbers, aTexts),
               Standard_DimensionMismatch);
  EXPECT_EQ(2, aMap->NbLevelToLayerDefs());
}
