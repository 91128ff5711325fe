// Generic data: values read by their codes, written back in place, shared,
// checked against the number of property values, copied and dumped.
#include "IGESDefs_TestKit.hxx"

#include <IGESDefs_GenericData.hxx>
#include <Standard_DimensionMismatch.hxx>
#include <Standard_OutOfRange.hxx>
#include <Standard_TypeMismatch.hxx>

using namespace IGESDefsTest;

TEST(IGESDefs_GenericData, ReadsEachCodeAndWritesItBack)
{
  // Codes 0 and 5 take one void parameter, code 7 none (the next parameter
  // is the next code); 2 * 6 + 2 = 14 property values.
  const char* const                aParams = "406,14,4HPROP,6,1,5,6,1,0,,5,,7,2,2.5;";
  // The record reads as 14 values, the name PROP and 6 pairs: (1, 5), (6, 1), (0, void), (5,
  // void), (7) and (2, 2.5). A wrong parameter count for code 0, 5 or 7 would shift all the pairs
  // after it.
  const Handle(IGESData_IGESModel) aModel  = ReadDefs({entity(406, 27, aParams)});
  ASSERT_FALSE(aModel.IsNull());
  EXPECT_TRUE(ReadKeys(aModel, 1).empty());
  const Handle(IGESDefs_GenericData) aData = entityOf<IGESDefs_GenericData>(aModel, 1);
  ASSERT_FALSE(aData.IsNull());
  EXPECT_EQ("PROP", std::string(aData->Name()->ToCString()));
  ASSERT_EQ(6, aData->NbTypeValuePairs());
  const int aCodes[] = {1, 6, 0, 5, 7, 2};
  for (int i = 1; i <= 6; ++i)
    EXPECT_EQ(aCodes[i - 1], aData->Type(i)) << i;
  EXPECT_EQ(5, aData->ValueAsInteger(1));
  EXPECT_TRUE(aData->ValueAsLogical(2));
  // Pairs 3 to 5 carry no value but still count as pairs, so their index is valid and Value gives
  // a null handle instead of throwing.
  for (const int i : {3, 4, 5})
    EXPECT_TRUE(aData->Value(i).IsNull()) << i;
  EXPECT_DOUBLE_EQ(2.5, aData->ValueAsReal(6));
  // The typed accessors do not convert: pair 1 holds the integer 5, and asking for it as a real
  // throws.
  EXPECT_THROW(aData->ValueAsReal(1), Standard_TypeMismatch);
  EXPECT_THROW(aData->Type(7), Standard_OutOfRange);
  EXPECT_TRUE(Keys(CheckDefs(aModel, 1)).empty());
  // The map is keyed by directory number, and an entity takes two directory lines, so entity n is
  // found at 2n - 1. The exact match also proves that the void parameters are kept.
  EXPECT_EQ(aParams, Written(aModel).at(1));
  expectCopyWritesAlike(aModel);

  const std::string aLevel5 = DumpDefs(aModel, 1, 5);
  // The pairs are matched as one run of text, which fixes their order and the form of the pairs
  // without a value as well as the values themselves.
  EXPECT_NE(std::string::npos, aLevel5.find("[1]: Type : 1  Integer, Value : 5\n[2]: Type : 6  Logical, Value : True\n"
                                            "[3]: Type : 0  (Void)\n[4]: Type : 5 (Not used)\n[5]: Type : 7\n"
                                            "[6]: Type : 2  Real   , Value : 2.5\n"));
  const std::string aLevel4 = DumpDefs(aModel, 1, 4);
  EXPECT_NE(std::string::npos, aLevel4.find("Values : Count = 6\n      [ as level > 4 for content ]\n"));
  EXPECT_EQ(std::string::npos, aLevel4.find("[1]"));
}

TEST(IGESDefs_GenericData, CheckAndUnreadableValues)
{
  // 1: 5 property values for one pair (2 * 1 + 2 = 4); 2: a logical of 2 is
  // refused and the pair keeps no value; 3: an empty logical is false; 4:
  // no pair at all.
  const Handle(IGESData_IGESModel) aModel =
    ReadDefs({entity(406, 27, "406,5,1HA,1,1,7;"), entity(406, 27, "406,4,1HB,1,6,2;"),
              entity(406, 27, "406,4,1HC,1,6,;"), entity(406, 27, "406,2,1HD,0;")});
  ASSERT_FALSE(aModel.IsNull());
  // The wrong count is reported by the check of the entity. The pair itself can still be read,
  // since the number of pairs is given separately from the count.
  EXPECT_TRUE(Has(Keys(CheckDefs(aModel, 1)), "Nb. of Property Values not consistent with Nb. of Type/value Pairs"));
  EXPECT_FALSE(ReadKeys(aModel, 2).empty());
  const Handle(IGESDefs_GenericData) aRefused = entityOf<IGESDefs_GenericData>(aModel, 2);
  EXPECT_TRUE(aRefused->Value(1).IsNull());
  // A value that was refused on reading is null, and the accessor throws for it just as for a
  // value of another kind. It does not fall back to false.
  EXPECT_THROW(aRefused->ValueAsLogical(1), Standard_TypeMismatch);
  EXPECT_FALSE(entityOf<IGESDefs_GenericData>(aModel, 3)->ValueAsLogical(1));
  EXPECT_TRUE(Has(ReadKeys(aModel, 4), "Number of TYPE/VALUEs: Not Positive"));
  EXPECT_EQ(0, entityOf<IGESDefs_GenericData>(aModel, 4)->NbTypeValuePairs());
  EXPECT_TRUE(Keys(CheckDefs(aModel, 4)).empty()); // 2 = 2 * 0 + 2

  // The absent value keeps its place as a void parameter, in the copy too.
  const Handle(IGESData_IGESModel) aFresh   = Fresh(aModel);
  // Entities 2, 3 and 4 are found at directory numbers 3, 5 and 7. The second lost its value and
  // writes a void, while the third holds a real false and writes 0.
  const std::map<int, std::string> aWritten = Written(aFresh);
  EXPECT_EQ("406,4,1HB,1,6,;", aWritten.at(3));
  EXPECT_EQ("406,4,1HC,1,6,0;", aWritten.at(5));
  EXPECT_EQ("406,2,1HD,0;", aWritten.at(7));
  expectCopyWritesAlike(aFresh);
  EXPECT_NE(std::string::npos, DumpDefs(aModel, 2, 6).find("[1]: Type : 6  Logical, Value : (undefined)\n"));
}

TEST(IGESDefs_GenericData, EntityValuesAreSharedAndCopiedToTheirImages)
{
  // The data has two pairs, so 2 * 2 + 2 = 6 property values. Code 4 is followed by directory
  // number 1, which is the units entity, and code 3 by an omitted string.
  const Handle(IGESData_IGESModel) aModel =
    ReadDefs({entity(316, 0, "316,1,4HTYPE,2HMM,1.;"), entity(406, 27, "406,6,1HE,2,4,1,3,;")});
  ASSERT_FALSE(aModel.IsNull());
  EXPECT_TRUE(ReadKeys(aModel, 2).empty());
  const Handle(IGESDefs_GenericData) aData = entityOf<IGESDefs_GenericData>(aModel, 2);
  EXPECT_EQ(aModel->Entity(1), aData->ValueAsEntity(1));
  EXPECT_EQ("", std::string(aData->ValueAsString(2)->ToCString()));
  // Only the entity value counts as shared. The string of the second pair is a value too, but it
  // is not an entity of the model and must not be listed.
  Interface_EntityIterator anIter = Interface_ShareTool(aModel, DefsProtocol()).Shareds(aData);
  ASSERT_EQ(1, anIter.NbEntities());
  anIter.Start();
  EXPECT_EQ(Handle(Standard_Transient)(aModel->Entity(1)), anIter.Value());

  const Handle(IGESData_IGESModel) aCopy = CopyOf(aModel, DefsProtocol());
  const Handle(IGESDefs_GenericData) aCopied = entityOf<IGESDefs_GenericData>(aCopy, 2);
  // The copied value must be the image in the new model. A handle still leading to the source
  // model would tie the two models together.
  EXPECT_EQ(aCopy->Entity(1), aCopied->ValueAsEntity(1));
  // This compares the handles and not the characters: the copy has a string object of its own,
  // with the same text as the written records show.
  EXPECT_NE(aData->ValueAsString(2), aCopied->ValueAsString(2));
  EXPECT_EQ(Written(aModel), Written(aCopy));
  EXPECT_NE(std::string::npos, DumpDefs(aModel, 2, 5).find("[2]: Type : 3  String , Value : \"\"\n"));
}

TEST(IGESDefs_GenericData, DumpsOfEntityValuesEndOnCyclesAndDeepChains)
{
  // The dump of a value one level below its holder: D1 and D3, which give
  // each other as their value, and a chain of 10000 values each giving the
  // next, are dumped at most two entities deep at any level.
  std::vector<Entity> aChain;
  // Entity i + 1 sits at directory number 2i + 1, so 2i + 3 is the entity after it: for i = 0,
  // entity 1 points to number 3, which is entity 2. The last one, i = 9999, points to 20001, the
  // entity added after the loop.
  for (int i = 0; i < 10000; ++i)
    aChain.push_back(entity(406, 27, "406,4,1HC,1,4," + std::to_string(2 * i + 3) + ";"));
  // The end of the chain has no pair, so the last pointer has a target that refers to nothing
  // further.
  aChain.push_back(entity(406, 27, "406,2,1HD,0;"));
  const Handle(IGESData_IGESModel) aCycle =
    ReadDefs({entity(406, 27, "406,4,1HA,1,4,3;"), entity(406, 27, "406,4,1HB,1,4,1;")});
  const Handle(IGESData_IGESModel) aDeep = ReadDefs(aChain);
  ASSERT_FALSE(aCycle.IsNull());
  ASSERT_FALSE(aDeep.IsNull());
  for (const Handle(IGESData_IGESModel)& aModel : {aCycle, aDeep})
    for (const int aLevel : {5, 6, 7, 100000})
    {
      // Each dump gets a new stream, so the headings counted below come from one model at one
      // level.
      std::ostringstream        aStream;
      Handle(Message_Messenger) aMessenger = new Message_Messenger(aStream);
      IGESData_IGESDumper(aModel, DefsProtocol()).Dump(aModel->Entity(1), aMessenger, aLevel, 0);
      const std::string aText   = aStream.str();
      // The heading text stands for one dumped generic data entity, so its number of occurrences
      // tells how many entities the dump went through. Searching on from aPos + 1 keeps the same
      // match from being found again.
      std::size_t       aNbData = 0;
      for (std::size_t aPos = aText.find("Number of property values"); aPos != std::string::npos;
           aPos             = aText.find("Number of property values", aPos + 1))
        ++aNbData;
      // Level 6 gives three headings, level 5 two, and levels 7 and 100000 one. The number is the
      // same for the cycle and for the long chain, so the depth depends on the level and not on
      // the data.
      EXPECT_EQ(aNbData, aLevel == 6 ? 3u : aLevel == 5 ? 2u : 1u) << aLevel;
    }
}

TEST(IGESDefs_GenericData, InitTestsOnlyListsGiven)
{
  const Handle(IGESDefs_GenericData) aData = new IGESDefs_GenericData();
  // The first call has lists of lengths 1 and 2. The second has equal lengths but a lower bound of
  // 0, which is refused because the pairs are numbered from 1.
  EXPECT_THROW(aData->Init(4, nullptr, new TColStd_HArray1OfInteger(1, 1), new TColStd_HArray1OfTransient(1, 2)),
               Standard_DimensionMismatch);
  EXPECT_THROW(aData->Init(4, nullptr, new TColStd_HArray1OfInteger(0, 1), new TColStd_HArray1OfTransient(0, 1)),
               Standard_DimensionMismatch);
  // The type number is still 0 after both refusals, so Init tests its lists before it sets the
  // type and form.
  EXPECT_EQ(0, aData->TypeNumber());
  // Null lists are accepted and stand for no pairs. Access by index must then throw instead of
  // reaching through the null handle.
  aData->Init(2, nullptr, nullptr, nullptr);
  EXPECT_EQ(406, aData->TypeNumber());
  EXPECT_EQ(27, aData->FormNumber());
  EXPECT_EQ(0, aData->NbTypeValuePairs());
  EXPECT_THROW(aData->Value(1), Standard_OutOfRange);
}
