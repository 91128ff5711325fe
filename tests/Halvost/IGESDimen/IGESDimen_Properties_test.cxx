// The dimension properties (basic dimension, display data, tolerance,
// units) and the dimensioned geometries: reading with defaults, writing,
// checks, corrections, copies and dumps.
#include "IGESDimen_DimenKit.hxx"

#include <IGESDimen_BasicDimension.hxx>
#include <IGESDimen_DimensionDisplayData.hxx>
#include <IGESDimen_DimensionTolerance.hxx>
#include <IGESDimen_DimensionUnits.hxx>
#include <IGESDimen_DimensionedGeometry.hxx>
#include <IGESDimen_NewDimensionedGeometry.hxx>
#include <Standard_DimensionMismatch.hxx>
#include <Standard_OutOfRange.hxx>

#include <gtest/gtest.h>

#include <cmath>

using namespace IGESDimenKit;

namespace
{
// Filler geometry: the tests look at which entity is designated, not at its shape, so the same
// record can be repeated.
const char* const THE_LINE = "110,0.,0.,0.,1.,0.,0.;";

// The number of lines of a text.
int NbLines(const std::string& theText) { return static_cast<int>(std::count(theText.begin(), theText.end(), '\n')); }

// The record declares 6 values but holds 8: four corners of two coordinates, in the order lower
// left (0, 0), lower right (2, 0), upper right (2, 1), upper left (0, 1). The declared count must
// not limit the reading; it is kept as read, written back and reported by the check.
TEST(IGESDimenBasicDimension, CountIsReportedCorrectedAndNormalisedByCopies)
{
  const Handle(IGESData_IGESModel) aModel = ReadModel({entity(406, 31, "406,6,0.,0.,2.,0.,2.,1.,0.,1.;")});
  ASSERT_FALSE(aModel.IsNull());
  const Handle(IGESDimen_BasicDimension) aBasic = Get<IGESDimen_BasicDimension>(aModel, 1);
  ASSERT_FALSE(aBasic.IsNull());
  EXPECT_EQ(6, aBasic->NbPropertyValues());
  EXPECT_EQ(2.0, aBasic->UpperRight().X());
  EXPECT_EQ(1.0, aBasic->UpperLeft().Y());
  EXPECT_EQ("406,6,0.,0.,2.,0.,2.,1.,0.,1.;", Written(aModel).at(1));
  EXPECT_EQ("Num of Property Values != 8", CheckFails(aModel, 1));
  // The copy gets the count 8 while the source keeps its 6, which the dump below still shows. That
  // dump therefore has to come before the correction.
  EXPECT_EQ(8, Get<IGESDimen_BasicDimension>(CopyOf(aModel), 1)->NbPropertyValues());

  const std::string aDump = Dump(aModel, 1, 0);
  EXPECT_EQ(7, NbLines(aDump));
  EXPECT_NE(std::string::npos, aDump.find("Number of Property Values : 6\n\n  Lower left corner  :  (0,0)\n"));
  EXPECT_NE(std::string::npos, aDump.find("  Upper left corner  :  (0,1)\n"));
  // There are no lists in this property, so the level makes no difference.
  EXPECT_EQ(aDump, Dump(aModel, 1, 6));

  // The result tells whether anything was changed. A second call must return false, and the
  // corners must be the same as before.
  EXPECT_TRUE(Correct(aModel, 1));
  EXPECT_EQ(8, aBasic->NbPropertyValues());
  EXPECT_EQ(2.0, aBasic->LowerRight().X());
  EXPECT_FALSE(Correct(aModel, 1));
  EXPECT_EQ("", CheckFails(aModel, 1));
}

// Entity 1 has void places that take defaults, entity 2 breaks each checked range, and entity 3
// has no notes. In the record a note is a group of three: note, start index, end index. For entity
// 1 the groups are (1, 3, 5) and (4, 6, 8), so the second note is 4 with indices 6 and 8.
TEST(IGESDimenDisplayData, DefaultsNotesChecksAndDumps)
{
  const Handle(IGESData_IGESModel) aModel = ReadModel({
    entity(406, 30, "406,14,0,1,,3HABC,0,,1,,,0,12.5,2,1,3,5,4,6,8;"),
    entity(406, 30, "406,12,3,5,4,,2,0.,2,3,3,2,0.,2,0,1,2,5,3,4;"),
    entity(406, 30, "406,14,0,0,1,,0,0.,0,0,0,0,0.,0;"),
  });
  ASSERT_FALSE(aModel.IsNull());
  const Handle(IGESDimen_DimensionDisplayData) aData = Get<IGESDimen_DimensionDisplayData>(aModel, 1);
  ASSERT_FALSE(aData.IsNull());
  EXPECT_EQ("", ReadFails(aModel, 1));
  EXPECT_EQ(1, aData->CharacterSet());
  EXPECT_EQ("ABC", std::string(aData->LString()->ToCString()));
  // The witness line angle is void in the record and defaults to pi/2. The tolerance covers
  // rounding only.
  EXPECT_NEAR(M_PI / 2.0, aData->WitnessLineAngle(), 1e-15);
  EXPECT_EQ(0, aData->TextLevel());
  EXPECT_EQ(0, aData->TextPlacement());
  EXPECT_EQ(12.5, aData->InitialValue());
  ASSERT_EQ(2, aData->NbSupplementaryNotes());
  EXPECT_EQ(4, aData->SupplementaryNote(2));
  EXPECT_EQ(6, aData->StartIndex(2));
  EXPECT_EQ(8, aData->EndIndex(2));
  EXPECT_THROW(aData->EndIndex(3), Standard_OutOfRange);
  EXPECT_EQ("", CheckFails(aModel, 1));

  EXPECT_NE(std::string::npos, Dump(aModel, 1, 4).find(" (Count : 2) [content : ask level > 4]\n\n"));
  // The short list at level -1 shows the end indices, 5 and 8, and not the notes themselves.
  EXPECT_NE(std::string::npos, Dump(aModel, 1, -1).find(" (Count : 2) : 5 8\n\n"));
  const std::string aFive = Dump(aModel, 1, 5);
  EXPECT_NE(std::string::npos,
            aFive.find(" (Count : 2)\n[1]: \nSupplementary Note : 1, Start Index : 3, End Index : 5\n[2]: \n"))
    << aFive;
  EXPECT_NE(std::string::npos, aFive.find("LString : \"ABC\"\nDecimal Symbol : 0 (.)\n"));

  // Every value out of its range, one fail each, two for the two notes.
  EXPECT_EQ("The No. of property values != 14  | Incorrect Dimension Type | Incorrect Preferred Label Position | "
            "Incorrect Character Set | Incorrect Decimal Symbol | Incorrect Text Alignment | Incorrect Text Level | "
            "Incorrect Text Placement | Incorrect ArrowHead Orientation | Incorrect First supplement note | "
            "Incorrect First supplement note",
            CheckFails(aModel, 2));
  const std::string aBad = Dump(aModel, 2, 0);
  EXPECT_NE(std::string::npos, aBad.find("Character set interpretation : 4 (Not meaningful)"));
  EXPECT_NE(std::string::npos, aBad.find("Decimal Symbol : 1 (,)"));
  EXPECT_NE(std::string::npos, aBad.find("Text Alignment : 2 (Incorrect Value)"));

  // The copy keeps 12 and has its own text; the correction gives 14 and
  // keeps the notes in their roles.
  const Handle(IGESDimen_DimensionDisplayData) aCopy = Get<IGESDimen_DimensionDisplayData>(CopyOf(aModel), 1);
  // Different handles with equal content: source and copy do not share the text object.
  EXPECT_NE(aData->LString(), aCopy->LString());
  EXPECT_EQ("ABC", std::string(aCopy->LString()->ToCString()));
  // In contrast to the basic dimension, copying does not repair the count here; that is left to
  // the correction, which must run after this line because it changes the source model.
  EXPECT_EQ(12, Get<IGESDimen_DimensionDisplayData>(CopyOf(aModel), 2)->NbPropertyValues());
  EXPECT_TRUE(Correct(aModel, 2));
  const Handle(IGESDimen_DimensionDisplayData) aFixed = Get<IGESDimen_DimensionDisplayData>(aModel, 2);
  EXPECT_EQ(14, aFixed->NbPropertyValues());
  // The second group of entity 2 is (5, 3, 4). Only the count is repaired: the note 5, although
  // out of range, stays, and the three lists are not exchanged.
  EXPECT_EQ(5, aFixed->SupplementaryNote(2));
  EXPECT_EQ(3, aFixed->StartIndex(2));
  EXPECT_EQ(4, aFixed->EndIndex(2));
  EXPECT_FALSE(Correct(aModel, 2));

  // No notes: nothing after the count.
  EXPECT_EQ(0, Get<IGESDimen_DimensionDisplayData>(aModel, 3)->NbSupplementaryNotes());
  EXPECT_EQ("406,14,0,0,1,,0,0.,0,0,0,0,0.,0;", Written(aModel).at(3));
  EXPECT_EQ("", ReadFails(aModel, 3));
}

// The count is refused by comparing it with the parameters left in the record, before any of the
// three lists is created. What remains is an entity with zero notes that can still go through the
// other operations.
TEST(IGESDimenDisplayData, NoteCountBeyondTheRecordIsRefused)
{
  // 2e9 groups of three integers (24 GB of lists) with nothing after the
  // count.
  const Handle(IGESData_IGESModel) aModel = ReadModel({entity(406, 30, "406,14,0,0,1,,0,0.,0,0,0,0,0.,2000000000;")});
  ASSERT_FALSE(aModel.IsNull());
  EXPECT_EQ("No. of supplementary notes : count exceeds the parameters of the record", ReadFails(aModel, 1));
  EXPECT_EQ(0, Get<IGESDimen_DimensionDisplayData>(aModel, 1)->NbSupplementaryNotes());
  RunEverything(aModel, 1);

  Handle(IGESDimen_DimensionDisplayData) aData = new IGESDimen_DimensionDisplayData();
  // The three lists run in parallel and must have one length; here they have 2, 2 and 1. The zero
  // read afterwards shows that Init tests the lengths before it stores anything, so a refused call
  // leaves the object as it was.
  EXPECT_THROW(aData->Init(14, 0, 0, 1, nullptr, 0, 0.0, 0, 0, 0, 0, 0.0, new TColStd_HArray1OfInteger(1, 2),
                           new TColStd_HArray1OfInteger(1, 2), new TColStd_HArray1OfInteger(1, 1)),
               Standard_DimensionMismatch);
  EXPECT_EQ(0, aData->NbPropertyValues());
}

// Entity 1 leaves its count and placement void, which gives 8 and 2. Entity 2 has type 11 and
// fraction flag 3, each one past its range, and a void sign flag. Entity 3 has a sign flag that is
// neither 0 nor 1.
TEST(IGESDimenTolerance, DefaultsStrictFlagChecksAndCorrection)
{
  const Handle(IGESData_IGESModel) aModel = ReadModel({
    entity(406, 29, "406,,1,5,,0.1,0.05,1,1,3;"),
    entity(406, 29, "406,5,0,11,1,0.,0.,,3,2;"),
    entity(406, 29, "406,8,0,1,1,0.,0.,2,0,2;"),
  });
  ASSERT_FALSE(aModel.IsNull());
  const Handle(IGESDimen_DimensionTolerance) aTol = Get<IGESDimen_DimensionTolerance>(aModel, 1);
  ASSERT_FALSE(aTol.IsNull());
  EXPECT_EQ(8, aTol->NbPropertyValues());
  EXPECT_EQ(2, aTol->TolerancePlacementFlag());
  EXPECT_TRUE(aTol->SignSuppressionFlag());
  EXPECT_EQ(0.05, aTol->LowerTolerance());
  // The defaults are written out as values, so the void places do not return in the written
  // record.
  EXPECT_EQ("406,8,1,5,2,0.1,0.05,1,1,3;", Written(aModel).at(1));
  EXPECT_EQ("", CheckFails(aModel, 1));
  EXPECT_NE(std::string::npos, Dump(aModel, 1, 0).find("Sign Suppression Flag    : True\n"));

  EXPECT_FALSE(Get<IGESDimen_DimensionTolerance>(aModel, 2)->SignSuppressionFlag());
  // The void sign flag reads as false and is written as 0, while the wrong count 5 is written as
  // it was read.
  EXPECT_EQ("406,5,0,11,1,0.,0.,0,3,2;", Written(aModel).at(2));
  EXPECT_EQ("Number of properties != 8 | Tolerance Type != 1-10 | Fraction Flag != 0-2", CheckFails(aModel, 2));
  // The copy is already at 8, but the source is still at 5, so the correction that follows has
  // something to change and returns true.
  EXPECT_EQ(8, Get<IGESDimen_DimensionTolerance>(CopyOf(aModel), 2)->NbPropertyValues());
  EXPECT_TRUE(Correct(aModel, 2));
  EXPECT_EQ(8, Get<IGESDimen_DimensionTolerance>(aModel, 2)->NbPropertyValues());
  EXPECT_FALSE(Correct(aModel, 2));

  // Any flag other than 0 or 1 is a fail on reading rather than "true for non-zero": the value 2
  // is reported and the flag stays false.
  EXPECT_EQ("Sign Suppression Flag : Value is not 0/1, but 2", ReadFails(aModel, 3));
  EXPECT_FALSE(Get<IGESDimen_DimensionTolerance>(aModel, 3)->SignSuppressionFlag());
}

// Entity 1 takes its count (6) and character set (1) from the defaults. Entity 2 has four values
// outside their ranges: count 5, position 5, character set 1004 and fraction flag 2. Entity 3 is
// valid and has the other kind of fraction flag.
TEST(IGESDimenUnits, DefaultsChecksCopyAndDump)
{
  const Handle(IGESData_IGESModel) aModel = ReadModel({
    entity(406, 28, "406,,2,3,,2HMM,1,16;"),
    entity(406, 28, "406,5,5,0,1004,,2,3;"),
    entity(406, 28, "406,6,0,0,1002,,0,3;"),
  });
  ASSERT_FALSE(aModel.IsNull());
  const Handle(IGESDimen_DimensionUnits) aUnits = Get<IGESDimen_DimensionUnits>(aModel, 1);
  EXPECT_EQ(6, aUnits->NbPropertyValues());
  EXPECT_EQ(1, aUnits->CharacterSet());
  EXPECT_EQ("406,6,2,3,1,2HMM,1,16;", Written(aModel).at(1));
  // The last value changes its meaning with the fraction flag: with 1 it is a denominator (16),
  // with 0 a number of decimals (3).
  EXPECT_NE(std::string::npos, Dump(aModel, 1, 0).find("Fraction Flag   : 1 Fraction , Denominator : 16\n"));
  EXPECT_NE(std::string::npos, Dump(aModel, 3, 0).find("Fraction Flag   : 0 Decimal  , Precision   : 3\n"));
  EXPECT_EQ("", CheckFails(aModel, 3));
  EXPECT_EQ("Number of properties != 6 | Secondary Dimension Position != 0-4 | Character Set != 1,1001-1003 | "
            "Fraction Flag != 0,1",
            CheckFails(aModel, 2));

  const Handle(IGESData_IGESModel) aCopy = CopyOf(aModel);
  // The units copy keeps the wrong count 5, where the tolerance copy sets its own to 8. The
  // correction is what brings it to 6.
  EXPECT_EQ(5, Get<IGESDimen_DimensionUnits>(aCopy, 2)->NbPropertyValues());
  EXPECT_NE(aUnits->FormatString(), Get<IGESDimen_DimensionUnits>(aCopy, 1)->FormatString());
  EXPECT_EQ("MM", std::string(Get<IGESDimen_DimensionUnits>(aCopy, 1)->FormatString()->ToCString()));
  EXPECT_TRUE(Correct(aModel, 2));
  EXPECT_EQ(6, Get<IGESDimen_DimensionUnits>(aModel, 2)->NbPropertyValues());
  EXPECT_FALSE(Correct(aModel, 2));
}

// The record holds the number of dimensions, the number of geometries, the dimension pointer and
// then the geometry pointers. For entity 1 these are 2, 3, pointer 3 (entity 2) and pointers 5, 0
// and 9. The null one is dropped without a fail, which leaves entities 3 and 5.
TEST(IGESDimenDimensionedGeometry, ListsChecksCorrectionAndDump)
{
  Entity aUse4                            = entity(402, 13, "402,1,1,3,5;");
  // The use flag is set directly in the status of the entity, since it belongs to the directory
  // part and not to the parameters.
  aUse4.myStatus[2]                       = 4;
  const Handle(IGESData_IGESModel) aModel = ReadModel({
    entity(402, 13, "402,2,3,3,5,0,9;"),
    entity(110, 0, THE_LINE),
    entity(110, 0, THE_LINE),
    entity(110, 0, THE_LINE),
    entity(110, 0, THE_LINE),
    aUse4,
    entity(402, 13, "402,1,1,0,5;"),
    entity(402, 13, "402,1,1,3,0;"),
  });
  ASSERT_FALSE(aModel.IsNull());
  const Handle(IGESDimen_DimensionedGeometry) aGeom = Get<IGESDimen_DimensionedGeometry>(aModel, 1);
  ASSERT_FALSE(aGeom.IsNull());
  EXPECT_EQ("", ReadFails(aModel, 1));
  ASSERT_EQ(2, aGeom->NbGeometryEntities());
  EXPECT_EQ(aModel->Entity(3), aGeom->GeometryEntity(1));
  EXPECT_EQ(aModel->Entity(5), aGeom->GeometryEntity(2));
  EXPECT_EQ(aModel->Entity(2), aGeom->DimensionEntity());
  // The number of geometries is written from the list that was kept, so it is 2 and no longer 3.
  EXPECT_EQ("402,2,2,3,5,9;", Written(aModel).at(1));
  EXPECT_EQ("NbDimensions != 1", CheckFails(aModel, 1));
  EXPECT_NE(std::string::npos, Dump(aModel, 1, 4).find("Geometry Entities :  (Count : 2) [content : ask level > 4]"));
  EXPECT_NE(std::string::npos, Dump(aModel, 1, 6).find("\n[  1]:"));
  EXPECT_TRUE(Correct(aModel, 1));
  // The correction sets the number of dimensions to 1 and must not touch the list of geometries.
  EXPECT_EQ(1, aGeom->NbDimensions());
  EXPECT_EQ(aModel->Entity(5), aGeom->GeometryEntity(2));
  EXPECT_FALSE(Correct(aModel, 1));

  EXPECT_EQ("Incorrect UseFlag", CheckFails(aModel, 6));
  // A null dimension is reported, unlike a null geometry. The entity keeps its geometry and is
  // written back with 0 in the dimension's place.
  EXPECT_EQ("Dimension Entity : Null Reference", ReadFails(aModel, 7));
  EXPECT_TRUE(Get<IGESDimen_DimensionedGeometry>(aModel, 7)->DimensionEntity().IsNull());
  EXPECT_EQ("402,1,1,0,5;", Written(aModel).at(7));

  // The only geometry pointer is 0: an entity without geometry.
  const Handle(IGESDimen_DimensionedGeometry) anEmpty = Get<IGESDimen_DimensionedGeometry>(aModel, 8);
  ASSERT_FALSE(anEmpty.IsNull());
  EXPECT_EQ(0, anEmpty->NbGeometryEntities());
  EXPECT_EQ("402,1,0,3;", Written(aModel).at(8));
  EXPECT_NE(std::string::npos, Dump(aModel, 8, 6).find("Geometry Entities :  (Empty List)"));
  RunEverything(aModel, 8);
  const Handle(IGESData_IGESModel) aCopy = CopyOf(aModel);
  // Pointers in the copy must lead to the copied lines, at the same rank as in the source: entity
  // 5 for the second geometry.
  EXPECT_EQ(aCopy->Entity(5), Get<IGESDimen_DimensionedGeometry>(aCopy, 1)->GeometryEntity(2));
  EXPECT_EQ(1, Get<IGESDimen_DimensionedGeometry>(aCopy, 6)->NbDimensions());
}

// After the angle come groups of five parameters: geometry pointer, location flag and three
// coordinates. In entity 1 they are (5, 1, point), (7, 2, point) and (0, 3, point), so the
// geometries are entities 3 and 4 and a null. The void number of dimensions reads as 1.
TEST(IGESDimenNewDimensionedGeometry, GroupsTransformationAndCorrection)
{
  const Handle(IGESData_IGESModel) aModel = ReadModel({
    entity(402, 21, "402,,3,3,1,0.5,5,1,1.,2.,3.,7,2,4.,5.,6.,0,3,7.,8.,9.;"),
    entity(110, 0, THE_LINE),
    entity(110, 0, THE_LINE),
    entity(110, 0, THE_LINE),
    entity(402, 21, "402,2,2,3,0,0.,5,1,,,,7,2,1.,1.,1.;", DE(6)),
    entity(124, 0, THE_SHIFT),
    entity(402, 21, "402,1,2,3,0,0.,0,1,0.,0.,0.,7,2,1.,1.,1.;"),
  });
  ASSERT_FALSE(aModel.IsNull());
  const Handle(IGESDimen_NewDimensionedGeometry) aNew = Get<IGESDimen_NewDimensionedGeometry>(aModel, 1);
  ASSERT_FALSE(aNew.IsNull());
  EXPECT_EQ("", ReadFails(aModel, 1));
  EXPECT_EQ(1, aNew->NbDimensions());
  ASSERT_EQ(3, aNew->NbGeometries());
  EXPECT_TRUE(aNew->GeometryEntity(3).IsNull()); // null allowed in the last group
  EXPECT_EQ(2, aNew->DimensionLocationFlag(2));
  ExpectNear(gp_XYZ(4.0, 5.0, 6.0), aNew->Point(2).XYZ(), "point 2");
  EXPECT_THROW(aNew->Point(4), Standard_OutOfRange);
  // The null geometry of the last group is written as 0 and keeps its flag and point, so the
  // number of groups does not shrink as it does for the older dimensioned geometry.
  EXPECT_EQ("402,1,3,3,1,0.5,5,1,1.,2.,3.,7,2,4.,5.,6.,0,3,7.,8.,9.;", Written(aModel).at(1));
  EXPECT_EQ("", CheckFails(aModel, 1));
  EXPECT_NE(std::string::npos, Dump(aModel, 1, 4).find("Points :  (Count : 3) [content : ask level > 4]\n\n"));
  EXPECT_NE(std::string::npos, Dump(aModel, 1, 5).find("[2]: \nGeometry Entity : "));
  EXPECT_NE(std::string::npos, Dump(aModel, 1, 5).find("Point :  (1,2,3)[2]: "));

  // Two dimensions and a matrix: a fail, a warning, a void point read as 0.
  const Handle(IGESDimen_NewDimensionedGeometry) aTwo = Get<IGESDimen_NewDimensionedGeometry>(aModel, 5);
  EXPECT_EQ("", ReadFails(aModel, 5));
  ExpectNear(gp_XYZ(0.0, 0.0, 0.0), aTwo->Point(1).XYZ(), "void point");
  // The second point (1, 1, 1) moved by (1, 2, 3).
  ExpectNear(gp_XYZ(2.0, 3.0, 4.0), aTwo->TransformedPoint(2).XYZ(), "moved by (1, 2, 3)");
  EXPECT_EQ("Number of Dimensions != 1", CheckFails(aModel, 5));
  // A matrix on this entity draws a warning, not a fail, so it is asked for separately from the
  // number of dimensions.
  EXPECT_EQ("Transformation Matrix exists, ignored", CheckFails(aModel, 5, true));
  EXPECT_NE(std::string::npos, Dump(aModel, 5, 6).find("Point :  (1,1,1)  Transformed : (2,3,4)"));
  EXPECT_TRUE(Correct(aModel, 5));
  // One correction repairs both findings: the matrix is removed and the number of dimensions
  // becomes 1. The groups stay, so pointer 7 still leads to entity 4.
  EXPECT_FALSE(aTwo->HasTransf());
  EXPECT_EQ(1, aTwo->NbDimensions());
  EXPECT_EQ(aModel->Entity(4), aTwo->GeometryEntity(2));
  EXPECT_FALSE(Correct(aModel, 5));

  // The null stands in the first of two groups here, where it is not allowed, and so it is
  // reported.
  EXPECT_EQ("Geometry Entity : Null Reference", ReadFails(aModel, 7));

  Handle(IGESDimen_NewDimensionedGeometry) anEnt = new IGESDimen_NewDimensionedGeometry();
  // Three geometries and three points but two flags. As the lists are read by a common index, Init
  // must refuse them and leave the object with no groups.
  EXPECT_THROW(anEnt->Init(1, nullptr, 0, 0.0, new IGESData_HArray1OfIGESEntity(1, 3),
                           new TColStd_HArray1OfInteger(1, 2), new TColgp_HArray1OfXYZ(1, 3)),
               Standard_DimensionMismatch);
  EXPECT_EQ(0, anEnt->NbGeometries());
}

// One entity declares no groups, the other two billion that the record does not hold. The count
// comes before the dimension pointer and the angle, so refusing it must not stop the reading of
// those later values.
TEST(IGESDimenNewDimensionedGeometry, GeometryCountsWithoutGroups)
{
  const Handle(IGESData_IGESModel) aModel = ReadModel({
    entity(402, 21, "402,1,0,3,0,0.;"),
    entity(110, 0, THE_LINE),
    // 2e9 groups of five parameters with none after the angle.
    entity(402, 21, "402,1,2000000000,3,0,0.;"),
  });
  ASSERT_FALSE(aModel.IsNull());
  EXPECT_EQ("Number of Geometries: Not Positive", ReadFails(aModel, 1));
  // Two messages and no more: the refusal itself, then the report on the zero it leaves behind.
  // Missing group parameters are not reported one by one.
  EXPECT_EQ("Number of Geometries : count exceeds the parameters of the record | Number of Geometries: Not Positive",
            ReadFails(aModel, 3));
  // Both entities must end in the same state, an empty list with the dimension kept, and so be
  // written as the same record with the count 0.
  for (const int aNum : {1, 3})
  {
    const Handle(IGESDimen_NewDimensionedGeometry) anEnt = Get<IGESDimen_NewDimensionedGeometry>(aModel, aNum);
    ASSERT_FALSE(anEnt.IsNull());
    EXPECT_EQ(0, anEnt->NbGeometries());
    EXPECT_EQ(aModel->Entity(2), anEnt->DimensionEntity());
    EXPECT_EQ("402,1,0,3,0,0.;", Written(aModel).at(aNum));
    RunEverything(aModel, aNum);
  }
}
} // namespace
