// Network subfigure definitions and instances and their connect points:
// reading, writing, references, checks, copies and dumps.
#include "IGESDraw_TestKit.hxx"

#include <IGESDraw_ConnectPoint.hxx>
#include <IGESDraw_NetworkSubfigure.hxx>
#include <IGESDraw_NetworkSubfigureDef.hxx>
#include <IGESDraw_ToolConnectPoint.hxx>
#include <IGESDraw_ToolNetworkSubfigure.hxx>
#include <IGESDraw_ToolNetworkSubfigureDef.hxx>
#include <Standard_DimensionMismatch.hxx>

using namespace IGESDrawTest;

namespace {
// Feeds literal parameter records of connect points (132), network subfigure definitions (320) and
// their instances (420) to the reader, then compares what the entities answer with the record
// written back, the read and check messages, the copy and the dump. The tests share only the
// constant records and the helpers defined here; a test that needs a model builds its own.
// Pointers inside a record are directory numbers: entity n of the list has number 2n - 1, so 5
// names the third entity, and Written(aModel).at(5) is the record of that same entity.
const char* const THE_LINE     = "110,0.,0.,0.,1.,0.,0.;";
const char* const THE_TEMPLATE = "312,2.,3.,1,0.5,0.,0,0,0.,0.,0.;";
const char* const THE_MOVE     = "124,1.,0.,0.,10.,0.,1.,0.,0.,0.,0.,1.,0.;"; // translation (10, 0, 0)

// A connect point at (1, 2, 3) with the given flags, code and swap flag,
// identifier template theIdTemplate, function template theNameTemplate.
std::string point(const int theType, const int theCode, const int theSwap, const int theIdTemplate = 0,
                  const int theNameTemplate = 0)
{
  // The 0 after the coordinates leaves the display geometry out, and a template argument of 0
  // likewise names no template. A string carries its length before the H, so 2HID is ID. Called
  // with (1, 2, 5, 1, 3) this gives 132,1.,2.,3.,0,1,1,2HID,1,4HNAME,3,7,2,5,0; where the swap
  // flag is the 5 near the end.
  return "132,1.,2.,3.,0," + std::to_string(theType) + ",1,2HID," + std::to_string(theIdTemplate) + ",4HNAME,"
         + std::to_string(theNameTemplate) + ",7," + std::to_string(theCode) + "," + std::to_string(theSwap) + ",0;";
}

// The order of the iteration is kept, so comparing the result with a whole vector tests the order
// of the references as well as their content.
std::vector<Handle(Standard_Transient)> items(Interface_EntityIterator& theIter)
{
  std::vector<Handle(Standard_Transient)> aRes;
  for (theIter.Start(); theIter.More(); theIter.Next())
    aRes.push_back(theIter.Value());
  return aRes;
}

// The entities go by handle, in the same order, into a new model that carries no read reports. The
// copy then starts from the entities themselves, not from the raw record kept for one that was
// read with fails. The numbers do not change, so records can be compared under the same directory
// number.
Handle(IGESData_IGESModel) ownCopy(const Handle(IGESData_IGESModel)& theModel)
{
  const Handle(IGESData_IGESModel) anOwn = new IGESData_IGESModel();
  for (Standard_Integer i = 1; i <= theModel->NbEntities(); ++i)
    anOwn->AddEntity(theModel->Value(i));
  return CopyOf(anOwn, DrawProtocol());
}
} // namespace

TEST(IGESDraw_ConnectPoint, FlagRangesAreChecked)
{
  struct Case
  {
    int  myType, myCode;
    bool myTypeOk, myCodeOk;
  };
  // The rows sit on both sides of the limits: type 104 passes and 105 fails, 5000 fails and 5001
  // passes, 9999 passes and 10000 fails; code 49 passes and 50 fails, 97 fails and 98 passes, 99
  // passes and 100 fails. The row (105, 9999) has only one bad value, which shows that the two
  // flags are judged apart.
  const Case THE_CASES[] = {{104, 49, true, true},    {5001, 98, true, true},   {9999, 99, true, true},
                            {105, 9999, false, true}, {200, 50, false, false},  {5000, 97, false, false},
                            {10000, 100, false, false}, {0, 0, true, true},     {203, 5001, true, true}};
  for (const Case& aCase : THE_CASES)
  {
    const Handle(IGESData_IGESModel) aModel = ReadDraw({entity(132, 0, point(aCase.myType, aCase.myCode, 1))});
    ASSERT_FALSE(aModel.IsNull());
    const std::vector<std::string> aKeys = Keys(CheckOf(aModel, 1, DrawProtocol()));
    // Testing for equality with the negated flag covers both directions: the message must be there
    // for a bad value and must be missing for a good one.
    EXPECT_EQ(!aCase.myTypeOk, Has(aKeys, "TypeFlag has Invalid value")) << aCase.myType;
    EXPECT_EQ(!aCase.myCodeOk, Has(aKeys, "FunctionCode has Invalid value")) << aCase.myCode;
    EXPECT_FALSE(Has(aKeys, "SwapFlag has Invalid value"));
  }
}

TEST(IGESDraw_ConnectPoint, SwapFlagIsKeptAsReadAndTemplatesStayApart)
{
  // The templates are entities 1 and 2, so their directory numbers are 1 and 3, and the connect
  // point is entity 3. The swap flag is 5, outside 0 and 1, and the two templates differ so that
  // an exchange of the pointers would show.
  const Handle(IGESData_IGESModel) aModel = ReadDraw(
    {entity(312, 0, THE_TEMPLATE), entity(312, 0, "312,4.,5.,1,0.5,0.,0,0,0.,0.,0.;"), entity(132, 0, point(1, 2, 5, 1, 3))});
  ASSERT_FALSE(aModel.IsNull());
  const Handle(IGESDraw_ConnectPoint) anEnt = entityOf<IGESDraw_ConnectPoint>(aModel, 3);
  ASSERT_FALSE(anEnt.IsNull());
  // A swap flag of 5 is no fault for the reader. It becomes true in the entity, and only the check
  // below reports it.
  EXPECT_TRUE(ReadKeys(aModel, 3).empty());
  EXPECT_TRUE(anEnt->SwapFlag());
  EXPECT_EQ("ID", std::string(anEnt->FunctionIdentifier()->ToCString()));
  EXPECT_EQ("NAME", std::string(anEnt->FunctionName()->ToCString()));
  EXPECT_EQ(7, anEnt->PointIdentifier());
  EXPECT_TRUE(Has(Keys(CheckOf(aModel, 3, DrawProtocol())), "SwapFlag has Invalid value"));
  // The entity holds a flag, not the number read, so the 5 comes back as 1. The template pointers
  // 1 and 3 keep their places.
  EXPECT_EQ("132,1.,2.,3.,0,1,1,2HID,1,4HNAME,3,7,2,1,0;", Written(aModel).at(5));

  const Handle(IGESData_IGESModel)    aCopy   = CopyOf(aModel, DrawProtocol());
  const Handle(IGESDraw_ConnectPoint) aCopied = entityOf<IGESDraw_ConnectPoint>(aCopy, 3);
  ASSERT_FALSE(aCopied.IsNull());
  // The templates must be those of the new model; a copy that kept the handles of the source would
  // fail here.
  EXPECT_EQ(aCopy->Entity(1), aCopied->IdentifierTemplate());
  EXPECT_EQ(aCopy->Entity(2), aCopied->FunctionTemplate());
  EXPECT_FALSE(Has(Keys(CheckOf(aCopy, 3, DrawProtocol())), "SwapFlag has Invalid value")); // stored as 1

  Interface_EntityIterator aShared;
  IGESDraw_ToolConnectPoint().OwnShared(anEnt, aShared);
  // The identifier template comes before the function template, and the absent display geometry
  // adds no item.
  EXPECT_EQ((std::vector<Handle(Standard_Transient)>{aModel->Entity(1), aModel->Entity(2)}), items(aShared));
}

TEST(IGESDraw_ConnectPoint, DumpShowsTheMovedPointAtLevelSix)
{
  // The last argument of the second entity is the directory number of its transformation: 1, the
  // translation. The x coordinate thus goes from 1 to 1 + 10 = 11 while y and z stay.
  const Handle(IGESData_IGESModel) aModel =
    ReadDraw({entity(124, 0, THE_MOVE), entity(132, 0, point(1, 2, 1), 1)});
  ASSERT_FALSE(aModel.IsNull());
  const Handle(IGESDraw_ConnectPoint) anEnt = entityOf<IGESDraw_ConnectPoint>(aModel, 2);
  ASSERT_FALSE(anEnt.IsNull());
  expectNear(gp_XYZ(11.0, 2.0, 3.0), anEnt->TransformedPoint().XYZ(), "moved point");
  const std::string aDump = DumpOf(aModel, anEnt, 6, DrawProtocol());
  EXPECT_NE(std::string::npos,
            aDump.find("Connection Point Coordinate :  (1,2,3)  Transformed : (11,2,3)Display Symbol Geometry Entity : "))
    << aDump;
  EXPECT_NE(std::string::npos, aDump.find("Function Identifier : 34ID34")) << aDump;
}

TEST(IGESDraw_NetworkSubfigureDef, ReadsChildrenDesignatorAndConnectPoints)
{
  // Children 0, 0 and the line: a list of one; connect points 5 and 0.
  const Handle(IGESData_IGESModel) aModel =
    ReadDraw({entity(110, 0, THE_LINE), entity(312, 0, THE_TEMPLATE), entity(132, 0, point(1, 2, 1)),
              entity(320, 0, "320,1,3HNET,3,0,0,1,1,2HU1,3,2,5,0;")});
  ASSERT_FALSE(aModel.IsNull());
  const Handle(IGESDraw_NetworkSubfigureDef) anEnt = entityOf<IGESDraw_NetworkSubfigureDef>(aModel, 4);
  ASSERT_FALSE(anEnt.IsNull());
  EXPECT_TRUE(ReadKeys(aModel, 4).empty());
  EXPECT_EQ(1, anEnt->Depth());
  // Null children are dropped on reading and the list is closed up, so the line, third in the
  // record, becomes Entity(1).
  ASSERT_EQ(1, anEnt->NbEntities());
  EXPECT_EQ(aModel->Entity(1), anEnt->Entity(1));
  EXPECT_EQ(1, anEnt->TypeFlag());
  EXPECT_EQ("U1", std::string(anEnt->Designator()->ToCString()));
  EXPECT_EQ(aModel->Entity(2), anEnt->DesignatorTemplate());
  // Connect points are treated otherwise than children: a null one keeps its place, because the
  // instances match their points to the definition by count. Point 2 is therefore counted but has
  // no entity.
  ASSERT_EQ(2, anEnt->NbPointEntities());
  EXPECT_TRUE(anEnt->HasPointEntity(1));
  EXPECT_FALSE(anEnt->HasPointEntity(2));
  // The count of children is now 1 instead of 3 and the two zeros are gone, while the point list
  // is still 2,5,0. The written record is thus shorter than the one read, though nothing was
  // reported.
  EXPECT_EQ("320,1,3HNET,1,1,1,2HU1,3,2,5,0;", Written(aModel).at(7));
  Interface_EntityIterator aShared;
  IGESDraw_ToolNetworkSubfigureDef().OwnShared(anEnt, aShared);
  // The child comes before the connect point, and the null second point adds nothing.
  EXPECT_EQ((std::vector<Handle(Standard_Transient)>{aModel->Entity(1), aModel->Entity(3)}), items(aShared));
  const std::string aDump = DumpOf(aModel, anEnt, 4, DrawProtocol());
  EXPECT_NE(std::string::npos, aDump.find("Associated Entities          :  (Count : 1) [content : ask level > 4]"))
    << aDump;
  const Handle(IGESData_IGESModel) aCopy = CopyOf(aModel, DrawProtocol());
  EXPECT_EQ(Written(aModel).at(7), Written(aCopy).at(7));
}

TEST(IGESDraw_NetworkSubfigureDef, CountsAndDesignatorFaults)
{
  // A negative child count; a void designator; no connect points.
  const Handle(IGESData_IGESModel) aModel = ReadDraw({entity(320, 0, "320,0,1HN,-1,0,,0;")});
  ASSERT_FALSE(aModel.IsNull());
  const Handle(IGESDraw_NetworkSubfigureDef) anEnt = entityOf<IGESDraw_NetworkSubfigureDef>(aModel, 1);
  ASSERT_FALSE(anEnt.IsNull());
  EXPECT_TRUE(Has(ReadKeys(aModel, 1), "Number Of Child Entities : Not Positive"));
  EXPECT_TRUE(Has(ReadKeys(aModel, 1, true), "Primary Reference Designator : Null"));
  EXPECT_EQ(0, anEnt->NbEntities());
  EXPECT_EQ(0, anEnt->NbPointEntities());
  EXPECT_TRUE(Has(Keys(CheckOf(aModel, 1, DrawProtocol())), "Primary Reference Designator : not defined"));
  EXPECT_NE(std::string::npos, DumpOf(aModel, anEnt, 4, DrawProtocol()).find("(undefined)"));

  // A connect point count beyond the record is refused before the list is
  // made, a negative one reported.
  const Handle(IGESData_IGESModel) aHuge = ReadDraw({entity(320, 0, "320,0,1HN,0,0,1HU,0,2000000000,0;")});
  ASSERT_FALSE(aHuge.IsNull());
  // One parameter follows the count, far fewer than the 2000000000 announced. The entity is still
  // made, with an empty list.
  EXPECT_TRUE(Has(ReadKeys(aHuge, 1), "Number Of Connect Points : count exceeds the parameters of the record"));
  EXPECT_EQ(0, entityOf<IGESDraw_NetworkSubfigureDef>(aHuge, 1)->NbPointEntities());
  const Handle(IGESData_IGESModel) aNegative = ReadDraw({entity(320, 0, "320,0,1HN,0,0,1HU,0,-1;")});
  ASSERT_FALSE(aNegative.IsNull());
  EXPECT_TRUE(Has(ReadKeys(aNegative, 1), "Number Of Connect Points : Less Than Zero"));
}

// Every list given to Init is tested, with or without connect points: an
// entity list from 0 would write one entity less than it counts.
TEST(IGESDraw_NetworkSubfigureDef, InitTestsEachListGiven)
{
  const Handle(IGESDraw_NetworkSubfigureDef) anEnt = new IGESDraw_NetworkSubfigureDef();
  // The array from 0 to 1 has two items but the wrong lower bound. The other list is null, so the
  // exception can come only from the list under test; the next call turns the roles round.
  EXPECT_THROW(anEnt->Init(0, Handle(TCollection_HAsciiString)(), new IGESData_HArray1OfIGESEntity(0, 1), 0,
                           Handle(TCollection_HAsciiString)(), Handle(IGESGraph_TextDisplayTemplate)(),
                           Handle(IGESDraw_HArray1OfConnectPoint)()),
               Standard_DimensionMismatch);
  EXPECT_THROW(anEnt->Init(0, Handle(TCollection_HAsciiString)(), Handle(IGESData_HArray1OfIGESEntity)(), 0,
                           Handle(TCollection_HAsciiString)(), Handle(IGESGraph_TextDisplayTemplate)(),
                           new IGESDraw_HArray1OfConnectPoint(0, 1)),
               Standard_DimensionMismatch);
  // The type number is still 0 after two refused calls: the bounds are tested before the entity is
  // given its type.
  EXPECT_EQ(0, anEnt->TypeNumber());
  // A null child list is accepted, and so are connect points that are themselves null: the array
  // from 1 to 2 counts two.
  anEnt->Init(0, Handle(TCollection_HAsciiString)(), Handle(IGESData_HArray1OfIGESEntity)(), 0,
              Handle(TCollection_HAsciiString)(), Handle(IGESGraph_TextDisplayTemplate)(),
              new IGESDraw_HArray1OfConnectPoint(1, 2));
  EXPECT_EQ(320, anEnt->TypeNumber());
  EXPECT_EQ(2, anEnt->NbPointEntities());
  const Handle(IGESDraw_NetworkSubfigure) anInstance = new IGESDraw_NetworkSubfigure();
  EXPECT_THROW(anInstance->Init(anEnt, gp_XYZ(0.0, 0.0, 0.0), gp_XYZ(1.0, 1.0, 1.0), 0,
                                Handle(TCollection_HAsciiString)(), Handle(IGESGraph_TextDisplayTemplate)(),
                                new IGESDraw_HArray1OfConnectPoint(0, 1)),
               Standard_DimensionMismatch);
}

TEST(IGESDraw_NetworkSubfigure, ScaleFactorsDefaultToTheXFactor)
{
  struct Case
  {
    const char* myScales;
    gp_XYZ      myExpected;
  };
  // The third row tells the X factor from the previous one: with X void and Y 3, Z becomes 1 and
  // not 3. In the second row X is 2.5 and both others follow it.
  const Case THE_CASES[] = {{",,", gp_XYZ(1.0, 1.0, 1.0)},
                            {"2.5,,", gp_XYZ(2.5, 2.5, 2.5)},
                            {",3.,", gp_XYZ(1.0, 3.0, 1.0)}};
  for (const Case& aCase : THE_CASES)
  {
    // The record ends after the designator template: no connect point.
    const std::string aRecord = std::string("420,1,10.,20.,30.,") + aCase.myScales + ",1,2HU1,0;";
    // The definition is entity 1, so the 1 that opens the instance's parameters names it.
    const Handle(IGESData_IGESModel) aModel =
      ReadDraw({entity(320, 0, "320,0,1HN,0,0,1HU,0,0;"), entity(420, 0, aRecord)});
    ASSERT_FALSE(aModel.IsNull());
    const Handle(IGESDraw_NetworkSubfigure) anEnt = entityOf<IGESDraw_NetworkSubfigure>(aModel, 2);
    ASSERT_FALSE(anEnt.IsNull());
    EXPECT_TRUE(ReadKeys(aModel, 2).empty()) << aRecord;
    expectNear(aCase.myExpected, anEnt->ScaleFactors(), aCase.myScales);
    expectNear(gp_XYZ(10.0, 20.0, 30.0), anEnt->TransformedTranslation(), "no transformation");
    EXPECT_EQ(aModel->Entity(1), anEnt->SubfigureDefinition());
    EXPECT_EQ(0, anEnt->NbConnectPoints());
  }
}

TEST(IGESDraw_NetworkSubfigure, ConnectPointsAgainstTheDefinition)
{
  // The definition has three point entities, the instance two.
  const Handle(IGESData_IGESModel) aModel =
    ReadDraw({entity(132, 0, point(1, 2, 1)), entity(320, 0, "320,0,1HN,0,0,1HU,0,3,1,1,1;"),
              entity(420, 0, "420,3,1.,2.,3.,2.,2.,2.,5,2HU2,0,2,1,0;")});
  ASSERT_FALSE(aModel.IsNull());
  const Handle(IGESDraw_NetworkSubfigure) anEnt = entityOf<IGESDraw_NetworkSubfigure>(aModel, 3);
  ASSERT_FALSE(anEnt.IsNull());
  ASSERT_EQ(2, anEnt->NbConnectPoints());
  EXPECT_EQ(aModel->Entity(1), anEnt->ConnectPoint(1));
  EXPECT_TRUE(anEnt->ConnectPoint(2).IsNull());
  const std::vector<std::string> aKeys = Keys(CheckOf(aModel, 3, DrawProtocol()));
  EXPECT_TRUE(Has(aKeys, "Count of associated Connect Points inconsistent with Definition"));
  EXPECT_TRUE(Has(aKeys, "Type Flag : Value != 0/1/2"));
  // The bad type flag and the null point are written as they were read, so writing does not hide
  // what the check reports.
  EXPECT_EQ("420,3,1.,2.,3.,2.,2.,2.,5,2HU2,0,2,1,0;", Written(aModel).at(5));
  Interface_EntityIterator aShared;
  IGESDraw_ToolNetworkSubfigure().OwnShared(anEnt, aShared);
  // The definition comes first, then the connect points that are not null.
  EXPECT_EQ((std::vector<Handle(Standard_Transient)>{aModel->Entity(2), aModel->Entity(1)}), items(aShared));
  const Handle(IGESData_IGESModel) aCopy = ownCopy(aModel);
  EXPECT_EQ(Written(aModel).at(5), Written(aCopy).at(5));
  expectStableRecords(aModel, DrawProtocol());
}

// Records cut short, or holding values of the wrong kind, read without
// raising: the entity keeps its class, writes a record that reads back,
// dumps and copies.
TEST(IGESDraw_NetworkSubfigure, TruncatedAndMistypedRecordsOfTheAssociativitiesAndNetworks)
{
  const Entity THE_RECORDS[] = {
    entity(402, 3, "402,2;"),         entity(402, 3, "402,1HA,1HB,1;"), entity(402, 4, "402,1,0,1;"),
    entity(402, 4, "402,1,0,1,1HA,1HB,1HC,1HD;"), entity(402, 19, "402,1,1;"), entity(402, 19, "402,1,1,1HA,1.,0.5,2.,3.;"),
    entity(402, 5, "402,1,1;"),       entity(402, 16, "402;"),          entity(402, 16, "402,1HA,3,1;"),
    entity(320, 0, "320;"),           entity(320, 0, "320,1,1HN,2,1;"), entity(420, 0, "420;"),
    entity(420, 0, "420,1,1.;"),      entity(132, 0, "132,1.;"),        entity(132, 0, "132,1HA,1HB,1HC,1,1,1,1;")};
  for (const Entity& aRecord : THE_RECORDS)
  {
    // The view in front takes directory number 1, so a pointer 1 in a record names an existing
    // entity, though often not one of the kind wanted. The record under test is entity 2, with
    // directory number 3.
    const Handle(IGESData_IGESModel) aModel = ReadDraw({entity(410, 0, "410,1,1.,0,0,0,0,0,0;"), aRecord});
    ASSERT_FALSE(aModel.IsNull()) << aRecord.myParams;
    const Handle(IGESData_IGESEntity) anEnt = aModel->Entity(2);
    ASSERT_FALSE(anEnt.IsNull()) << aRecord.myParams;
    EXPECT_EQ(aRecord.myType, anEnt->TypeNumber()) << aRecord.myParams;
    EXPECT_EQ(aRecord.myForm, anEnt->FormNumber()) << aRecord.myParams;
    // A number other than 0 means that the protocol knows the class: the faulty record did not
    // fall back to an undefined entity.
    EXPECT_NE(0, DrawProtocol()->TypeNumber(anEnt->DynamicType())) << aRecord.myParams;
    EXPECT_NO_THROW(DumpOf(aModel, anEnt, 6, DrawProtocol())) << aRecord.myParams;
    EXPECT_NO_THROW(CheckOf(aModel, 2, DrawProtocol())) << aRecord.myParams;
    Handle(IGESData_IGESModel) aCopy;
    ASSERT_NO_THROW(aCopy = ownCopy(aModel)) << aRecord.myParams;
    // Both sides come from the entities and not from the raw input, which would otherwise be
    // written for an entity read with fails and make the comparison say nothing about the copy.
    EXPECT_EQ(WrittenOwn(aModel).at(3), Written(aCopy).at(3)) << aRecord.myParams;
    // What the entity writes reads back to the same record.
    const std::string aWritten = WrittenOwn(aModel).at(3);
    const Handle(IGESData_IGESModel) aBack =
      ReadDraw({entity(410, 0, "410,1,1.,0,0,0,0,0,0;"), entity(aRecord.myType, aRecord.myForm, aWritten)});
    ASSERT_FALSE(aBack.IsNull()) << aWritten;
    // The comparison is with the first written record, not with the input: a record cut short may
    // be filled up once, but a second passage must change nothing more.
    EXPECT_EQ(aWritten, WrittenOwn(aBack).at(3)) << aRecord.myParams;
  }
}
