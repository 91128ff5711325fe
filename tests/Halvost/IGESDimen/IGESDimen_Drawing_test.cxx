// Centre lines, sections, witness lines and sectioned areas: reading,
// writing, checks, corrections, copies, dumps and transformed points.
#include "IGESDimen_DimenKit.hxx"

#include <IGESDimen_CenterLine.hxx>
#include <IGESDimen_Section.hxx>
#include <IGESDimen_SectionedArea.hxx>
#include <IGESDimen_WitnessLine.hxx>
#include <IGESGeom_Line.hxx>
#include <Standard_DimensionMismatch.hxx>
#include <Standard_OutOfRange.hxx>

#include <gtest/gtest.h>

#include <cmath>

using namespace IGESDimenKit;

namespace
{
// A quarter turn about Z followed by a translation by (5, 0, 0): (x, y, z)
// goes to (5 - y, x, z).
const char* const THE_TURN = "124,0.,-1.,0.,5.,1.,0.,0.,0.,0.,0.,1.,0.;";

TEST(IGESDimenCenterLine, ReadCheckCorrectAndTransformedPoints)
{
  // The parameters run interpretation flag, number of points, common depth, then an X and Y for
  // each point. Flag 2 is deliberate, as it gives the check something to report and the correction
  // something to change.
  Entity                           aLine  = Points(21, "106,2,4,5.,1.,2.,3.,4.,5.,6.,7.,8.;", DE(2));
  const Handle(IGESData_IGESModel) aModel = ReadModel({aLine, entity(124, 0, THE_SHIFT)});
  ASSERT_FALSE(aModel.IsNull());
  const Handle(IGESDimen_CenterLine) anEnt = Get<IGESDimen_CenterLine>(aModel, 1);
  ASSERT_FALSE(anEnt.IsNull());
  // The wrong flag is no reading fail; it is reported only by the check further down.
  EXPECT_EQ("", ReadFails(aModel, 1));
  EXPECT_EQ(21, anEnt->FormNumber());
  EXPECT_FALSE(anEnt->IsCrossHair());
  EXPECT_EQ(4, anEnt->NbPoints());
  // The second pair (3,4) takes its Z from the common depth 5, and the matrix then moves it to
  // (4,6,8).
  ExpectNear(gp_XYZ(3.0, 4.0, 5.0), anEnt->Point(2).XYZ(), "point 2");
  ExpectNear(gp_XYZ(4.0, 6.0, 8.0), anEnt->TransformedPoint(2).XYZ(), "moved by (1, 2, 3)");
  EXPECT_THROW(anEnt->Point(5), Standard_OutOfRange);
  EXPECT_THROW(anEnt->Point(0), Standard_OutOfRange);

  EXPECT_EQ("Interpretation Flag != 1", CheckFails(aModel, 1));
  // The result tells whether something was changed: true for the call that turns flag 2 into 1,
  // false for the repeat. Form, depth and points must come through unaltered.
  EXPECT_TRUE(Correct(aModel, 1));
  EXPECT_EQ(1, anEnt->Datatype());
  EXPECT_EQ(21, anEnt->FormNumber());
  ExpectNear(gp_XYZ(7.0, 8.0, 5.0), anEnt->Point(4).XYZ(), "point 4 kept");
  EXPECT_FALSE(Correct(aModel, 1));
  // Only the flag differs from the record that was read, 1 in place of 2.
  EXPECT_EQ("106,1,4,5.,1.,2.,3.,4.,5.,6.,7.,8.;", Written(aModel).at(1));

  // Level 6 shows the moved points with their depth, level 5 asks for more,
  // level 4 shows the count only.
  const std::string aSix = Dump(aModel, 1, 6);
  EXPECT_NE(std::string::npos, aSix.find("Through Circle Centers")) << aSix;
  // The depth 8 is the common 5 moved by 3. The untransformed points are listed as pairs, without
  // it.
  EXPECT_NE(std::string::npos, aSix.find(" (Count : 4) : (1,2) (3,4) (5,6) (7,8)\n Transformed : (2,4,8) (4,6,8)"))
    << aSix;
  EXPECT_NE(std::string::npos, Dump(aModel, 1, 5).find("\n Transformed : [ask level > 5]"));
  EXPECT_NE(std::string::npos,
            Dump(aModel, 1, 4).find(" (Count : 4) [content : ask level > 4, transformed : level > 5]"));

  // The copy has its own list and the form of the source.
  const Handle(IGESDimen_CenterLine) aCopy = Get<IGESDimen_CenterLine>(CopyOf(aModel), 1);
  // The copy is made after the correction, and its form 21 has to be carried over explicitly,
  // since Init alone leaves a new centre line at form 0.
  ASSERT_FALSE(aCopy.IsNull());
  EXPECT_EQ(21, aCopy->FormNumber());
  ExpectNear(anEnt->Point(3).XYZ(), aCopy->Point(3).XYZ(), "copied point");
}

TEST(IGESDimenCenterLine, OddCountsAndLineFontAreReported)
{
  // Each entity breaks one rule: the first has three points where an even number is wanted, the
  // second has line font 2. Each expected text can therefore be compared whole.
  Entity aThree                           = Points(20, "106,1,3,0.,1.,2.,3.,4.,5.,6.;");
  Entity aFont                            = Points(20, "106,1,2,0.,1.,2.,3.,4.;");
  aFont.myFont                            = 2;
  const Handle(IGESData_IGESModel) aModel = ReadModel({aThree, aFont});
  ASSERT_FALSE(aModel.IsNull());
  EXPECT_TRUE(Get<IGESDimen_CenterLine>(aModel, 1)->IsCrossHair());
  EXPECT_EQ("Number of data points is not even", CheckFails(aModel, 1));
  EXPECT_EQ("Line Font Pattern != 1", CheckFails(aModel, 2));
  // The correction sets the line font to 1 and then has nothing left to do, so a second call
  // returns false.
  EXPECT_TRUE(Correct(aModel, 2));
  EXPECT_EQ(1, aModel->Entity(2)->RankLineFont());
  EXPECT_FALSE(Correct(aModel, 2));

  // Init does not choose a form, so a new entity is at 0 and is no cross hair until SetCrossHair
  // gives it 20. Only the size of the array matters here, its points are left unset.
  Handle(IGESDimen_CenterLine) aNew = new IGESDimen_CenterLine();
  aNew->Init(1, 0.0, new TColgp_HArray1OfXY(1, 2));
  EXPECT_EQ(0, aNew->FormNumber());
  EXPECT_FALSE(aNew->IsCrossHair());
  aNew->SetCrossHair(Standard_True);
  EXPECT_EQ(20, aNew->FormNumber());
  // A list that starts at index 0 is refused. Both arrays hold two points, so the count after it
  // only confirms that the entity still has a usable list.
  EXPECT_THROW(aNew->Init(1, 0.0, new TColgp_HArray1OfXY(0, 1)), Standard_DimensionMismatch);
  EXPECT_EQ(2, aNew->NbPoints());
}

// Centre lines, sections and witness lines share the copious-data layout: a
// count that is not positive or that the record cannot hold gives an entity
// without points that every operation accepts.
TEST(IGESDimenDataPoints, CountsWithoutPointsAreHeldAsEmptyEntities)
{
  struct Case
  {
    int         myForm;
    const char* myParams;
    const char* myFail;
  };
  // In the last case, doubling 1073741824 for the coordinates gives 2147483648, one more than the
  // largest Standard_Integer. A plain product would overflow there, and a comparison with the
  // parameters left in the record could wrongly pass.
  const Case aCases[] = {
    {20, "106,1,0,5.;", "Number of data points: Not Positive"},
    {21, "106,1,-3,5.;", "Number of data points: Not Positive"},
    {31, "106,1,0,5.;", "Number of data points: Not Positive"},
    {40, "106,1,0,5.;", "Number of data points: Not Positive"},
    // 2e9 points would need 32 GB of pairs: refused before any list.
    {20, "106,1,2000000000,5.;",
     "Number of data points : count exceeds the parameters of the record | Number of data points: Not Positive"},
    {40, "106,1,1073741824,5.,1.,2.;",
     "Number of data points : count exceeds the parameters of the record | Number of data points: Not Positive"},
  };
  for (const Case& aCase : aCases)
  {
    const Handle(IGESData_IGESModel) aModel = ReadModel({Points(aCase.myForm, aCase.myParams)});
    ASSERT_FALSE(aModel.IsNull()) << aCase.myParams;
    // A count too large for the record gives two messages, since it is refused first and then
    // treated as not positive.
    EXPECT_EQ(aCase.myFail, ReadFails(aModel, 1)) << aCase.myParams;
    const Handle(IGESData_IGESEntity) anEnt = aModel->Entity(1);
    // Both start at -1, which no case expects, so a branch that failed to fill them could not pass
    // unnoticed.
    Standard_Integer                  aNb   = -1;
    Standard_Real                     aZ    = -1.0;
    // The class has to match the form, because Get returns a null handle for another class: 20 and
    // 21 are centre lines, 40 is a witness line, and the 31 of the table is a section.
    if (aCase.myForm <= 21)
    {
      aNb = Get<IGESDimen_CenterLine>(aModel, 1)->NbPoints();
      aZ  = Get<IGESDimen_CenterLine>(aModel, 1)->ZDisplacement();
    }
    else if (aCase.myForm == 40)
      aNb = Get<IGESDimen_WitnessLine>(aModel, 1)->NbPoints(),
      aZ  = Get<IGESDimen_WitnessLine>(aModel, 1)->ZDisplacement();
    else
      aNb = Get<IGESDimen_Section>(aModel, 1)->NbPoints(), aZ = Get<IGESDimen_Section>(aModel, 1)->ZDisplacement();
    EXPECT_EQ(0, aNb) << aCase.myParams;
    // The depth follows the count in the record and is still read when the count is refused.
    EXPECT_EQ(5.0, aZ) << aCase.myParams;
    // One text fits all cases: the count written is that of the empty list, not the -3 or
    // 2000000000 that was read, and leftover coordinates are dropped.
    EXPECT_EQ("106,1,0,5.;", Written(aModel).at(1)) << aCase.myParams;
    EXPECT_NE(std::string::npos, Dump(aModel, 1, 6).find(" (Empty List)")) << aCase.myParams;
    RunEverything(aModel, 1);
  }
  // A witness line without points is reported for both of its counts.
  const Handle(IGESData_IGESModel) aModel = ReadModel({Points(40, "106,1,0,0.;")});
  EXPECT_EQ("Number of data points < 3 | Number of data points is not odd", CheckFails(aModel, 1));
}

TEST(IGESDimenWitnessLine, ChecksByCountAndTransformedPoints)
{
  struct Case
  {
    const char* myParams;
    const char* myFails;
  };
  // A witness line wants an odd number of points and at least 3. Two points break both rules and
  // one point only the minimum, with the minimum reported first.
  const Case aCases[] = {
    {"106,1,3,0.,0.,0.,1.,0.,2.,0.;", ""},
    {"106,1,4,0.,0.,0.,1.,0.,2.,0.,3.,0.;", "Number of data points is not odd"},
    {"106,1,1,0.,0.,0.;", "Number of data points < 3"},
    {"106,1,2,0.,0.,0.,1.,0.;", "Number of data points < 3 | Number of data points is not odd"},
    {"106,2,3,0.,0.,0.,1.,0.,2.,0.;", "Interpretation Flag != 1"},
  };
  for (const Case& aCase : aCases)
  {
    const Handle(IGESData_IGESModel) aModel = ReadModel({Points(40, aCase.myParams)});
    EXPECT_EQ(aCase.myFails, CheckFails(aModel, 1)) << aCase.myParams;
  }

  // Flag 2 is rebuilt once; the points stay.
  const Handle(IGESData_IGESModel) aModel =
    ReadModel({Points(40, "106,2,3,4.,1.,2.,3.,5.,-1.,7.;", DE(2)), entity(124, 0, THE_TURN)});
  // The matrix turns as well as moves, so a transformation that applied only the translation would
  // give (8,5,4) for point 2 instead of (0,3,4).
  const Handle(IGESDimen_WitnessLine) aLine = Get<IGESDimen_WitnessLine>(aModel, 1);
  ASSERT_FALSE(aLine.IsNull());
  EXPECT_EQ(40, aLine->FormNumber());
  ExpectNear(gp_XYZ(3.0, 5.0, 4.0), aLine->Point(2).XYZ(), "point 2 at the common depth");
  // (x, y, z) -> (5 - y, x, z): (3, 5, 4) -> (0, 3, 4), (-1, 7, 4) -> (-2, -1, 4).
  ExpectNear(gp_XYZ(0.0, 3.0, 4.0), aLine->TransformedPoint(2).XYZ(), "turned point 2");
  ExpectNear(gp_XYZ(-2.0, -1.0, 4.0), aLine->TransformedPoint(3).XYZ(), "turned point 3");
  // The rebuild with flag 1 must keep the form at 40 and the depth at 4, and the second call finds
  // nothing to change.
  EXPECT_TRUE(Correct(aModel, 1));
  EXPECT_EQ(1, aLine->Datatype());
  EXPECT_EQ(40, aLine->FormNumber());
  EXPECT_FALSE(Correct(aModel, 1));
  EXPECT_EQ("106,1,3,4.,1.,2.,3.,5.,-1.,7.;", Written(aModel).at(1));
  EXPECT_NE(std::string::npos, Dump(aModel, 1, 6)
                                 .find("Data Type   : 1  Number of Data Points : 3  "
                                       "Common Z displacement : 4\nData Points :  (Count : 3) :"));
  // The first point (1,2,4) goes to (5 - 2, 1, 4) = (3,1,4). The dump runs after the correction,
  // which is why the text above shows data type 1.
  EXPECT_NE(std::string::npos, Dump(aModel, 1, 6).find(" Transformed : (3,1,4) (0,3,4) (-2,-1,4)"));
}

TEST(IGESDimenSection, FormsAreKeptAndCopiedAsRead)
{
  Entity aFont = Points(33, "106,1,4,0.,1.,2.,3.,4.,5.,6.,7.,8.;");
  aFont.myFont = 3;
  // Entity 1 has a form outside the directory rules, entity 2 line font 3 and entity 3 an odd
  // number of points, so each shows one deviation.
  const Handle(IGESData_IGESModel) aModel =
    ReadModel({Points(39, "106,1,2,0.,1.,2.,3.,4.;"), aFont, Points(31, "106,1,3,0.,1.,2.,3.,4.,5.,6.;")});
  ASSERT_FALSE(aModel.IsNull());
  const Handle(IGESDimen_Section) aForm39 = Get<IGESDimen_Section>(aModel, 1);
  ASSERT_FALSE(aForm39.IsNull());
  EXPECT_EQ(39, aForm39->FormNumber());
  EXPECT_FALSE(ReadFails(aModel, 1, true).empty()); // the directory rules take 31 to 38

  // Form 39 reads, so it copies: the setter's range is not applied to it.
  Handle(IGESData_IGESModel) aCopy;
  ASSERT_NO_THROW(aCopy = CopyOf(aModel));
  // The form goes over as stored, in or out of the setter's range: 39 and 33 both arrive.
  EXPECT_EQ(39, Get<IGESDimen_Section>(aCopy, 1)->FormNumber());
  EXPECT_EQ(33, Get<IGESDimen_Section>(aCopy, 2)->FormNumber());
  EXPECT_EQ(2, Get<IGESDimen_Section>(aCopy, 1)->NbPoints());

  // The setter takes 31 to 38, so its neighbours 30 and 39 are refused on both sides. The form
  // stays 39 until the accepted 38 replaces it.
  EXPECT_THROW(aForm39->SetFormNumber(39), Standard_OutOfRange);
  EXPECT_THROW(aForm39->SetFormNumber(30), Standard_OutOfRange);
  EXPECT_EQ(39, aForm39->FormNumber());
  aForm39->SetFormNumber(38);
  EXPECT_EQ(38, aForm39->FormNumber());

  EXPECT_EQ("Line Font Pattern != 1", CheckFails(aModel, 2));
  // Only the line font can be put right here; the second call returns false because it is then
  // already 1.
  EXPECT_TRUE(Correct(aModel, 2));
  EXPECT_FALSE(Correct(aModel, 2));
  EXPECT_EQ("Number of data points is not even", CheckFails(aModel, 3));
}

TEST(IGESDimenSectionedArea, ReadWriteCopyAndDump)
{
  // The parameters run exterior curve, pattern, a point's X, Y and Z, distance, angle, island
  // count, islands. In entity 1 the angle is left void between two commas, and pointers 3, 5 and 7
  // are the lines, entities 2 to 4.
  const Handle(IGESData_IGESModel) aModel = ReadModel({
    entity(230, 0, "230,3,7,1.,2.,3.,0.5,,2,5,7;"),
    entity(110, 0, "110,0.,0.,0.,1.,0.,0.;"),
    entity(110, 0, "110,0.,0.,0.,0.,1.,0.;"),
    entity(110, 0, "110,0.,0.,0.,0.,0.,1.;"),
    entity(230, 0, "230,0,1,0.,0.,0.,1.,0.3,0;"),
    entity(230, 1, "230,0,1,0.,0.,0.,1.,0.3,0;"),
    entity(230, 2, "230,3,1,0.,0.,0.,1.,0.3,0;"),
  });
  ASSERT_FALSE(aModel.IsNull());
  const Handle(IGESDimen_SectionedArea) anArea = Get<IGESDimen_SectionedArea>(aModel, 1);
  ASSERT_FALSE(anArea.IsNull());
  EXPECT_EQ("", ReadFails(aModel, 1));
  EXPECT_EQ(aModel->Entity(2), anArea->ExteriorCurve());
  EXPECT_EQ(7, anArea->Pattern());
  // The depth is the Z of the point (1,2,3).
  EXPECT_EQ(3.0, anArea->ZDepth());
  EXPECT_NEAR(M_PI / 4.0, anArea->Angle(), 1e-15); // a void angle
  ASSERT_EQ(2, anArea->NbIslands());
  EXPECT_EQ(aModel->Entity(4), anArea->IslandCurve(2));
  EXPECT_THROW(anArea->IslandCurve(3), Standard_OutOfRange);
  // The default angle is written out as a number, so the text differs from the record read, where
  // the field was void.
  EXPECT_EQ("230,3,7,1.,2.,3.,0.5,0.7853981633974483,2,5,7;", Written(aModel).at(1));
  EXPECT_NE(std::string::npos, Dump(aModel, 1, 5).find("Island Curve :  (Count : 2) : "));

  // Form 0 wants an exterior curve, form 1 does not.
  EXPECT_EQ("Exterior curve : Null Reference", ReadFails(aModel, 5));
  // A null exterior curve is no fail in form 1, where the hatching is inverted. The same
  // parameters in form 0 fail for entity 5.
  EXPECT_EQ("", ReadFails(aModel, 6));
  EXPECT_EQ(0, Get<IGESDimen_SectionedArea>(aModel, 6)->NbIslands());
  EXPECT_TRUE(Get<IGESDimen_SectionedArea>(aModel, 6)->IsInverted());
  EXPECT_EQ("230,0,1,0.,0.,0.,1.,0.3,0;", Written(aModel).at(6));
  EXPECT_NE(std::string::npos, Dump(aModel, 6, 6).find("Inverted Cross Hatches - Exterior curve : (Null)"));
  EXPECT_NE(std::string::npos, Dump(aModel, 6, 6).find("Island Curve :  (Empty List)"));

  // An angle that is there but not a real reads as 0.
  const Handle(IGESData_IGESModel) aText = ReadModel({entity(230, 1, "230,0,1,0.,0.,0.,1.,1HX,0;")});
  // 1HX is a string of one character. Unlike the void field, which falls back to a quarter of pi,
  // it is a fail and leaves the angle at 0.
  EXPECT_NE(std::string::npos, ReadFails(aText, 1).find("Angle between line and X axis"));
  EXPECT_EQ(0.0, Get<IGESDimen_SectionedArea>(aText, 1)->Angle());

  // Copies keep the form as read: 1 stays inverted, 2 stays 2.
  const Handle(IGESData_IGESModel) aCopy = CopyOf(aModel);
  EXPECT_EQ(1, Get<IGESDimen_SectionedArea>(aCopy, 6)->FormNumber());
  EXPECT_EQ(2, Get<IGESDimen_SectionedArea>(aCopy, 7)->FormNumber());
  EXPECT_EQ(aCopy->Entity(4), Get<IGESDimen_SectionedArea>(aCopy, 1)->IslandCurve(2));

  Handle(IGESDimen_SectionedArea) aNew = new IGESDimen_SectionedArea();
  // A null island list is accepted and counts as no islands. Init leaves the form at 0;
  // SetInverted then moves it to 1.
  aNew->Init(nullptr, 1, gp_XYZ(0.0, 0.0, 2.0), 1.0, 0.0, nullptr);
  EXPECT_EQ(0, aNew->NbIslands());
  EXPECT_FALSE(aNew->IsInverted());
  aNew->SetInverted(Standard_True);
  EXPECT_EQ(1, aNew->FormNumber());
  EXPECT_THROW(aNew->Init(nullptr, 1, gp_XYZ(), 1.0, 0.0, new IGESData_HArray1OfIGESEntity(0, 1)),
               Standard_DimensionMismatch);
  // The refused Init passed a point at the origin, so the depth still being 2 shows that the
  // bounds are tested before the values are stored.
  EXPECT_EQ(2.0, aNew->ZDepth());
}
} // namespace
