// Part numbers, pin numbers and reference designators: layouts, defaults,
// absent texts, checks, corrections (counts and the level of a dependent
// designator), copies and dumps.
#include "IGESAppli_Lists_TestKit.hxx"

#include <IGESAppli_PartNumber.hxx>
#include <IGESAppli_PinNumber.hxx>
#include <IGESAppli_ReferenceDesignator.hxx>
#include <IGESAppli_ToolPartNumber.hxx>
#include <IGESAppli_ToolPinNumber.hxx>
#include <IGESAppli_ToolReferenceDesignator.hxx>
#include <IGESData_LevelListEntity.hxx>

using namespace IGESAppliTest;

namespace {
// Gives a null handle a printable value of its own. An absent text compares as <null> and an empty
// one as an empty string, two states that the tests below keep apart, and a null handle is not
// dereferenced.
std::string textOf(const Handle(TCollection_HAsciiString)& theText)
{
  return theText.IsNull() ? std::string("<null>") : std::string(theText->ToCString());
}

Entity dependent(const int theForm, const std::string& theParams)
{
  Entity anEnt     = entity(406, theForm, theParams);
  // Position 1 of the status holds the subordinate flag, which SubordinateStatus() gives back as 1
  // after reading. It decides whether a correction clears the level.
  anEnt.myStatus[1] = 1;
  return anEnt;
}
} // namespace

TEST(IGESAppli_PartNumber, ReadsWritesCopiesAndDumpsTheFourTexts)
{
  // The texts stand in the fixed order generic, military, vendor, internal. All four differ, so a
  // getter that returned its neighbour would be noticed.
  const char* const                aParams = "406,4,3HGEN,3HMIL,4HVEND,3HINT;";
  const Handle(IGESData_IGESModel) aModel =
    ReadAppli({entity(406, 9, aParams), entity(406, 9, "406,,1HA,1HB,1HC,1HD;"), entity(406, 9, "406;")});
  ASSERT_FALSE(aModel.IsNull());
  EXPECT_TRUE(ReadKeys(aModel, 1).empty());
  const Handle(IGESAppli_PartNumber) aPart = entityOf<IGESAppli_PartNumber>(aModel, 1);
  ASSERT_FALSE(aPart.IsNull());
  EXPECT_EQ(4, aPart->NbPropertyValues());
  EXPECT_EQ("GEN", textOf(aPart->GenericNumber()));
  EXPECT_EQ("MIL", textOf(aPart->MilitaryNumber()));
  EXPECT_EQ("VEND", textOf(aPart->VendorNumber()));
  EXPECT_EQ("INT", textOf(aPart->InternalNumber()));
  EXPECT_TRUE(Keys(CheckAppli(aModel, 1)).empty());
  EXPECT_EQ(aParams, Written(aModel).at(1));
  // Entity 3 has read fails, so the comparison runs on a model without read checks, where the
  // writer and the copier work from the entities.
  expectCopyWritesAlike(Fresh(aModel, {1, 2, 3}));

  // A void count takes the default 4 and the texts follow it; without any
  // parameter the count is still 4 and each text read fails.
  const Handle(IGESAppli_PartNumber) aDefault = entityOf<IGESAppli_PartNumber>(aModel, 2);
  EXPECT_EQ(4, aDefault->NbPropertyValues());
  EXPECT_EQ("A", textOf(aDefault->GenericNumber()));
  EXPECT_EQ("D", textOf(aDefault->InternalNumber()));
  const Handle(IGESAppli_PartNumber) anEmpty = entityOf<IGESAppli_PartNumber>(aModel, 3);
  EXPECT_EQ(4, anEmpty->NbPropertyValues());
  // Four fails mean one for each text and none for the count, which falls back to its default. The
  // vendor text stays null, not empty.
  EXPECT_EQ(4u, ReadKeys(aModel, 3).size());
  EXPECT_TRUE(anEmpty->VendorNumber().IsNull());

  const std::string aDump = DumpAppli(aModel, 1, 0);
  EXPECT_EQ(
    "IGESAppli_PartNumber\nNumber of property values : 4\nGeneric  Number or Name : \"GEN\"\n"
    "Military Number or Name : \"MIL\"\nVendor   Number or Name : \"VEND\"\nInternal Number or Name : \"INT\"\n",
    aDump);
  // The lowest and the highest level used in these tests give the same dump: the texts are printed
  // in full at both.
  EXPECT_EQ(aDump, DumpAppli(aModel, 1, 6));
}

TEST(IGESAppli_PartNumber, VoidAndUnreadableTexts)
{
  const Handle(IGESData_IGESModel) aModel =
    ReadAppli({entity(406, 9, "406,4,1HA,1HB,,1HD;"), entity(406, 9, "406,4,1HA,1HB,7,1HD;")});
  ASSERT_FALSE(aModel.IsNull());
  // A void text is an empty text, an integer no text at all.
  const Handle(IGESAppli_PartNumber) aVoid = entityOf<IGESAppli_PartNumber>(aModel, 1);
  // The vendor text is the third one, the place left void in entity 1 and filled with the integer
  // 7 in entity 2.
  ASSERT_FALSE(aVoid->VendorNumber().IsNull());
  EXPECT_EQ("", textOf(aVoid->VendorNumber()));
  EXPECT_NE(std::string::npos, DumpAppli(aModel, 1, 1).find("Vendor   Number or Name : \"\"\n"));
  EXPECT_TRUE(ReadKeys(aModel, 1).empty());

  EXPECT_TRUE(Has(ReadKeys(aModel, 2), "Vendor Number or Name : not given as a Text"));
  const Handle(IGESAppli_PartNumber) anInt = entityOf<IGESAppli_PartNumber>(aModel, 2);
  EXPECT_TRUE(anInt->VendorNumber().IsNull());
  // The dump keeps the two states apart as well: a pair of quotes for the empty text above,
  // (undefined) for the null one here.
  EXPECT_NE(std::string::npos, DumpAppli(aModel, 2, 1).find("Vendor   Number or Name : (undefined)\n"));
  const Handle(IGESData_IGESModel) anOwn = Fresh(aModel, {2});
  // A null text is written as a void place. Read again, that place would give an empty text, as
  // entity 1 shows, and no longer a null one.
  EXPECT_EQ("406,4,1HA,1HB,,1HD;", Written(anOwn).at(1));
  // The absent text stays absent in the copy.
  const Handle(IGESAppli_PartNumber) aCopy = entityOf<IGESAppli_PartNumber>(CopyAppli(anOwn), 1);
  ASSERT_FALSE(aCopy.IsNull());
  EXPECT_TRUE(aCopy->VendorNumber().IsNull());
  EXPECT_EQ("D", textOf(aCopy->InternalNumber()));
  // Handles are compared here: the copy holds a text object of its own, although both read D.
  EXPECT_NE(aCopy->InternalNumber(), anInt->InternalNumber());
}

TEST(IGESAppli_PartNumber, CountsAreCheckedAndCorrected)
{
  const Handle(IGESData_IGESModel) aModel =
    ReadAppli({entity(406, 9, "406,3,1HA,1HB,1HC,1HD;"), entity(406, 7, "406,2,2HR1;"), entity(406, 8, "406,2,2HP1;"),
               entity(406, 7, "406,,2HR1;"), entity(406, 8, "406,,2HP1;")});
  ASSERT_FALSE(aModel.IsNull());
  // A part number wants 4 values, a reference designator and a pin number 1 each; the first three
  // entities carry 3, 2 and 2.
  EXPECT_TRUE(Has(Keys(CheckAppli(aModel, 1)), "Number of property values != 4"));
  EXPECT_TRUE(Has(Keys(CheckAppli(aModel, 2)), "Number of Property Values != 1"));
  EXPECT_TRUE(Has(Keys(CheckAppli(aModel, 3)), "Number of Property Values != 1"));
  // A void count of a designator reads as 0.
  EXPECT_EQ(0, entityOf<IGESAppli_ReferenceDesignator>(aModel, 4)->NbPropertyValues());
  EXPECT_EQ(0, entityOf<IGESAppli_PinNumber>(aModel, 5)->NbPropertyValues());
  // The void count still takes up its place in the record, so the text after it is read as usual.
  EXPECT_EQ("P1", textOf(entityOf<IGESAppli_PinNumber>(aModel, 5)->PinNumberVal()));

  const Handle(IGESAppli_PartNumber)          aPart = entityOf<IGESAppli_PartNumber>(aModel, 1);
  const Handle(TCollection_HAsciiString)      aGen  = aPart->GenericNumber();
  const IGESAppli_ToolPartNumber              aPartTool;
  // OwnCorrect tells whether it changed anything: the first call turns 3 into 4 and returns true,
  // the second finds 4 and returns false.
  EXPECT_TRUE(aPartTool.OwnCorrect(aPart));
  EXPECT_EQ(4, aPart->NbPropertyValues());
  // The comparison is between handles, so the correction must keep the text object itself and not
  // an equal copy of it.
  EXPECT_EQ(aGen, aPart->GenericNumber());
  EXPECT_FALSE(aPartTool.OwnCorrect(aPart));

  const Handle(IGESAppli_ReferenceDesignator) aRef = entityOf<IGESAppli_ReferenceDesignator>(aModel, 2);
  EXPECT_TRUE(IGESAppli_ToolReferenceDesignator().OwnCorrect(aRef));
  EXPECT_EQ(1, aRef->NbPropertyValues());
  EXPECT_EQ("R1", textOf(aRef->RefDesignatorText()));
  const Handle(IGESAppli_PinNumber) aPin = entityOf<IGESAppli_PinNumber>(aModel, 3);
  // The pin number tool reports no change for a count of 2 and leaves it as it is; the dump below
  // prints that same 2.
  EXPECT_FALSE(IGESAppli_ToolPinNumber().OwnCorrect(aPin));
  EXPECT_EQ(2, aPin->NbPropertyValues());

  EXPECT_EQ("IGESAppli_PinNumber\nNumber of Property Values : 2\nPinNumber : \"P1\"\n", DumpAppli(aModel, 3, 4));
  // Entity 4 went through no correction, so the dump still shows the 0 read from its void count.
  EXPECT_EQ("IGESAppli_ReferenceDesignator\nNumber of Property Values : 0\nReferenceDesignator : \"R1\"\n",
            DumpAppli(aModel, 4, 4));
}

TEST(IGESAppli_PartNumber, DependentDesignatorsTakeNoLevelOfTheirOwn)
{
  // Dependent designators without a level are accepted by their checks,
  // and their corrections change nothing: a clean model needs no
  // correction.
  const Handle(IGESData_IGESModel) aModel =
    ReadAppli({dependent(8, "406,1,2HP1;"), dependent(7, "406,1,2HR1;"), entity(406, 8, "406,1,2HP2;")});
  ASSERT_FALSE(aModel.IsNull());
  for (const int aNum : {1, 2})
  {
    EXPECT_TRUE(Keys(CheckAppli(aModel, aNum)).empty()) << aNum;
    EXPECT_EQ(1, aModel->Entity(aNum)->SubordinateStatus());
  }
  const Handle(IGESAppli_PinNumber)           aPin = entityOf<IGESAppli_PinNumber>(aModel, 1);
  const Handle(IGESAppli_ReferenceDesignator) aRef = entityOf<IGESAppli_ReferenceDesignator>(aModel, 2);
  // The counts are 1 and no level is set, so neither entity gives its correction anything to do.
  EXPECT_FALSE(Corrected(16, aPin));
  EXPECT_FALSE(Corrected(18, aRef));

  // A level of a dependent designator is cleared, once; an independent one
  // keeps its level.
  aPin->InitLevel(Handle(IGESData_LevelListEntity)(), 5);
  // With a null level list, InitLevel sets the plain level number 5, the value Level() returns for
  // the independent pin number below.
  aRef->InitLevel(Handle(IGESData_LevelListEntity)(), 5);
  const Handle(IGESAppli_PinNumber) anIndependent = entityOf<IGESAppli_PinNumber>(aModel, 3);
  anIndependent->InitLevel(Handle(IGESData_LevelListEntity)(), 5);
  EXPECT_TRUE(IGESAppli_ToolPinNumber().OwnCorrect(aPin));
  // The count is already 1, so the true returned here comes from clearing the level and not from
  // the other correction of this tool.
  EXPECT_TRUE(IGESAppli_ToolReferenceDesignator().OwnCorrect(aRef));
  EXPECT_EQ(0, aPin->Level());
  EXPECT_EQ(0, aRef->Level());
  EXPECT_FALSE(IGESAppli_ToolPinNumber().OwnCorrect(aPin));
  // Entity 3 was built without the subordinate flag; its level 5 is legitimate and the same tool
  // must not touch it.
  EXPECT_FALSE(IGESAppli_ToolPinNumber().OwnCorrect(anIndependent));
  EXPECT_EQ(5, anIndependent->Level());
  EXPECT_TRUE(Keys(CheckAppli(aModel, 1)).empty());
}
