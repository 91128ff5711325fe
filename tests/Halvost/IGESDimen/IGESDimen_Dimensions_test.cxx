// Angular, curve, diameter, linear, ordinate, point and radius dimensions
// and flag notes: reading with their references, forms, writing, checks,
// copies, dumps, transformed values and the flag's derived sizes.
#include "IGESDimen_DimenKit.hxx"

#include <IGESDimen_AngularDimension.hxx>
#include <IGESDimen_CurveDimension.hxx>
#include <IGESDimen_DiameterDimension.hxx>
#include <IGESDimen_FlagNote.hxx>
#include <IGESDimen_LinearDimension.hxx>
#include <IGESDimen_OrdinateDimension.hxx>
#include <IGESDimen_PointDimension.hxx>
#include <IGESDimen_RadiusDimension.hxx>
#include <IGESDimen_ToolRadiusDimension.hxx>
#include <Interface_EntityIterator.hxx>
#include <Standard_DimensionMismatch.hxx>
#include <Standard_OutOfRange.hxx>

#include <gtest/gtest.h>

#include <cmath>

using namespace IGESDimenKit;

namespace
{
// Entities 1 to 9 of every file here (directory entries 1 to 17): a note, a
// leader at depth 5, a leader at depth 0, two witness lines, two lines, a
// circular arc and a translation by (1, 2, 3).  The dimensions follow from
// entity 10 on.
std::vector<Entity> Base(const std::vector<Entity>& theDimensions)
{
  std::vector<Entity> aRes = {
    entity(212, 0, NoteRecord()),
    entity(214, 1, LeaderRecord("5.")),
    entity(214, 1, LeaderRecord()),
    entity(106, 40, "106,1,3,0.,0.,0.,1.,0.,2.,0.;"),
    entity(106, 40, "106,1,3,0.,0.,0.,1.,0.,2.,0.;"),
    entity(110, 0, "110,0.,0.,0.,1.,0.,0.;"),
    entity(110, 0, "110,0.,0.,0.,0.,1.,0.;"),
    entity(100, 0, "100,0.,0.,0.,1.,0.,1.,0.;"),
    entity(124, 0, THE_SHIFT),
  };
  // The first appended entity is number 10 at directory entry 19, the next is number 11 at entry
  // 21. The flag note test relies on this when its records point at 21 for their note.
  aRes.insert(aRes.end(), theDimensions.begin(), theDimensions.end());
  return aRes;
}

// All but the last are entity numbers, to pass to Entity(). THE_SHIFT_DE is a directory entry
// instead, 2 * 9 - 1 = 17 for entity 9, because that is what entity() takes as its transformation.
const int THE_NOTE = 1, THE_LEADER5 = 2, THE_LEADER0 = 3, THE_WITNESS = 4, THE_LINE = 6, THE_ARC = 8, THE_SHIFT_DE = 17;

// Counts what entity theNum refers to, as the share tool built with the package's protocol lists
// it. Null references add nothing, so the expected number is the count of pointers that are
// filled, plus the matrix if there is one.
int NbShared(const Handle(IGESData_IGESModel)& theModel, const int theNum)
{
  Interface_ShareTool aShares(theModel, Protocol());
  return aShares.Shareds(theModel->Entity(theNum)).NbEntities();
}

TEST(IGESDimenAngularDimension, ReferencesVertexAndDump)
{
  const Handle(IGESData_IGESModel) aModel = ReadModel(
    Base({entity(202, 0, "202,1,0,0,1.5,2.5,3.5,3,5;", THE_SHIFT_DE), entity(202, 3, "202,1,7,9,0.,0.,1.,3,5;")}));
  ASSERT_FALSE(aModel.IsNull());
  const Handle(IGESDimen_AngularDimension) anAngle = Get<IGESDimen_AngularDimension>(aModel, 10);
  ASSERT_FALSE(anAngle.IsNull());
  // Witness lines are optional, so the two zero pointers must give neither a fail nor a warning.
  EXPECT_EQ("", ReadFails(aModel, 10));
  EXPECT_EQ("", ReadFails(aModel, 10, true));
  EXPECT_FALSE(anAngle->HasFirstWitnessLine());
  EXPECT_FALSE(anAngle->HasSecondWitnessLine());
  EXPECT_EQ(aModel->Entity(THE_NOTE), anAngle->Note());
  EXPECT_EQ(aModel->Entity(THE_LEADER0), anAngle->SecondLeader());
  EXPECT_EQ(3.5, anAngle->Radius());
  // The note, the two leaders and the matrix of the directory entry.
  EXPECT_EQ(4, NbShared(aModel, 10));
  // The null witness lines have to come back as explicit zeros, otherwise the vertex and the
  // parameters after it would shift.
  EXPECT_EQ("202,1,0,0,1.5,2.5,3.5,3,5;", Written(aModel).at(10));
  // The vertex at Z 0 moved by (1, 2, 3), its Z dropped.
  EXPECT_EQ(2.5, anAngle->TransformedVertex().X());
  EXPECT_EQ(4.5, anAngle->TransformedVertex().Y());
  EXPECT_NE(std::string::npos,
            Dump(aModel, 10, 6).find("Vertex Point Co-ords  :  (1.5,2.5)  Transformed : (2.5,4.5)\n"));
  // The transformed vertex belongs to level 6 alone, so the same dump one level lower must not
  // contain the word.
  EXPECT_EQ(std::string::npos, Dump(aModel, 10, 5).find("Transformed"));
  EXPECT_NE(std::string::npos, Dump(aModel, 10, 4).find("First  Witness Entity : (Null)\n"));

  // A form 3 is warned about once, then stored, written and copied as 0.
  const Handle(IGESDimen_AngularDimension) aForm3 = Get<IGESDimen_AngularDimension>(aModel, 11);
  EXPECT_FALSE(ReadFails(aModel, 11, true).empty());
  EXPECT_EQ(0, aForm3->FormNumber());
  // Pointer 9 is entity 5, the second witness line, which shows that the references survive the
  // change of form.
  EXPECT_EQ(aModel->Entity(5), aForm3->SecondWitnessLine());
  EXPECT_EQ(0.0, aForm3->TransformedVertex().X()); // no transformation
  EXPECT_EQ(0, Get<IGESDimen_AngularDimension>(CopyOf(aModel), 11)->FormNumber());
}

TEST(IGESDimenCurveDimension, CurvesOfAnyKindAndTheLinesWarning)
{
  // Entity 10 has a line for each curve. Entity 11 names the note (pointer 1) as its first curve,
  // and entity 12 has a single line and no second curve.
  const Handle(IGESData_IGESModel) aModel = ReadModel(Base({
    entity(204, 0, "204,1,11,13,3,5,7,9;"),
    entity(204, 0, "204,1,1,0,3,5,0,0;"),
    entity(204, 0, "204,1,11,0,3,5,0,0;"),
  }));
  ASSERT_FALSE(aModel.IsNull());
  EXPECT_NE(std::string::npos, CheckFails(aModel, 10, true).find("Both curves are IGESGeom_Line Entities"));
  // Note, two curves, two leaders and two witness lines make seven; this record has no matrix.
  EXPECT_EQ(7, NbShared(aModel, 10));
  EXPECT_EQ("", ReadFails(aModel, 11));
  // The reader does not restrict the class of a curve: even a general note is accepted as one
  // without a fail.
  EXPECT_EQ(aModel->Entity(THE_NOTE), Get<IGESDimen_CurveDimension>(aModel, 11)->FirstCurve());
  EXPECT_FALSE(Get<IGESDimen_CurveDimension>(aModel, 11)->HasSecondCurve());
  // One line alone must not raise the warning, which needs both curves to be present and to be
  // lines.
  EXPECT_EQ(std::string::npos, CheckFails(aModel, 12, true).find("Both curves"));
  EXPECT_EQ("204,1,11,13,3,5,7,9;", Written(aModel).at(10));
  EXPECT_NE(std::string::npos, Dump(aModel, 10, 4).find("Second Curve   Entity : "));
  const Handle(IGESData_IGESModel) aCopy = CopyOf(aModel);
  // The reference must lead to entity 7 of the copy. Comparing with the copied model's own entity
  // would catch a copy that still pointed into the source.
  EXPECT_EQ(aCopy->Entity(7), Get<IGESDimen_CurveDimension>(aCopy, 10)->SecondCurve());
}

TEST(IGESDimenDiameterDimension, OptionalSecondLeaderAndCentre)
{
  // Pointer 3 is the first leader and the 0 after it the second. The second record has 0 for both,
  // which is a fail for the first leader only.
  const Handle(IGESData_IGESModel) aModel =
    ReadModel(Base({entity(206, 0, "206,1,3,0,1.,2.;", THE_SHIFT_DE), entity(206, 0, "206,1,0,0,1.,2.;")}));
  ASSERT_FALSE(aModel.IsNull());
  const Handle(IGESDimen_DiameterDimension) aDiam = Get<IGESDimen_DiameterDimension>(aModel, 10);
  EXPECT_EQ("", ReadFails(aModel, 10));
  EXPECT_FALSE(aDiam->HasSecondLeader());
  // The centre (1,2) moved by the matrix's (1,2) gives (2,4).
  EXPECT_EQ(2.0, aDiam->TransformedCenter().X());
  EXPECT_EQ(4.0, aDiam->TransformedCenter().Y());
  EXPECT_EQ("206,1,3,0,1.,2.;", Written(aModel).at(10));
  EXPECT_NE(std::string::npos, Dump(aModel, 10, 6).find("Center Point :  (1,2)  Transformed : (2,4)\n"));
  EXPECT_EQ("First Leader Entity : Null Reference", ReadFails(aModel, 11));
  EXPECT_TRUE(Get<IGESDimen_DiameterDimension>(aModel, 11)->FirstLeader().IsNull());
  // A missing first leader is only a reading fail: the entity stays in the model, so checks,
  // dumps, the copy, the correction and the writing must all cope with its null handle.
  RunEverything(aModel, 11);
}

TEST(IGESDimenLinearDimension, FormsFromTheDirectoryAreKeptAndCopied)
{
  // The parameters run note, two leaders, two witness lines. The three records differ in the
  // directory's form number, and the last one also has no note.
  const Handle(IGESData_IGESModel) aModel = ReadModel(Base({
    entity(216, 1, "216,1,3,5,0,0;"),
    entity(216, 3, "216,1,3,5,7,9;"),
    entity(216, 2, "216,0,3,5,0,0;"),
  }));
  ASSERT_FALSE(aModel.IsNull());
  const Handle(IGESDimen_LinearDimension) aLinear = Get<IGESDimen_LinearDimension>(aModel, 10);
  EXPECT_EQ("", ReadFails(aModel, 10));
  EXPECT_EQ(1, aLinear->FormNumber());
  EXPECT_FALSE(aLinear->HasFirstWitness());
  EXPECT_EQ("216,1,3,5,0,0;", Written(aModel).at(10));
  EXPECT_NE(std::string::npos, Dump(aModel, 10, 0).find("IGESDimen_LinearDimension\n     (Diameter Form)\n"));

  // Form 3 reads with the directory warning and stays 3; the copy carries
  // it without raising.
  const Handle(IGESDimen_LinearDimension) aForm3 = Get<IGESDimen_LinearDimension>(aModel, 11);
  ASSERT_FALSE(aForm3.IsNull());
  EXPECT_EQ(3, aForm3->FormNumber());
  EXPECT_FALSE(ReadFails(aModel, 11, true).empty());
  EXPECT_TRUE(aForm3->HasSecondWitness());
  // Declared before the macro because the assignment happens inside the macro's own block; a
  // handle declared there would be gone before the lines that inspect the copy.
  Handle(IGESData_IGESModel) aCopy;
  ASSERT_NO_THROW(aCopy = CopyOf(aModel));
  EXPECT_EQ(3, Get<IGESDimen_LinearDimension>(aCopy, 11)->FormNumber());
  EXPECT_EQ(1, Get<IGESDimen_LinearDimension>(aCopy, 10)->FormNumber());
  EXPECT_EQ(aCopy->Entity(5), Get<IGESDimen_LinearDimension>(aCopy, 11)->SecondWitness());

  // The setter is stricter than the reader: it refuses 3 although this entity already holds 3, and
  // a refused call must leave the stored form as it was.
  EXPECT_THROW(aForm3->SetFormNumber(3), Standard_OutOfRange);
  EXPECT_THROW(aForm3->SetFormNumber(-1), Standard_OutOfRange);
  EXPECT_EQ(3, aForm3->FormNumber());

  EXPECT_EQ("General Note Entity : Null Reference", ReadFails(aModel, 12));
  // The form comes from the directory entry, so a fail in the parameters does not reset it to 0.
  EXPECT_EQ(2, Get<IGESDimen_LinearDimension>(aModel, 12)->FormNumber());

  // Init sets the references and not the form. A new object is at 0 after its first Init, and the
  // 2 set afterwards is still there after the second.
  Handle(IGESDimen_LinearDimension) aNew = new IGESDimen_LinearDimension();
  aNew->Init(nullptr, nullptr, nullptr, nullptr, nullptr);
  EXPECT_EQ(0, aNew->FormNumber());
  aNew->SetFormNumber(2);
  aNew->Init(nullptr, nullptr, nullptr, nullptr, nullptr);
  EXPECT_EQ(2, aNew->FormNumber());
}

TEST(IGESDimenOrdinateDimension, TheSingleReferenceAndTheForm)
{
  // Form 0 has one reference after the note, which may be a witness line (7) or a leader (3), and
  // the class of the entity found decides which it is. Form 1 has both, the witness line first.
  const Handle(IGESData_IGESModel) aModel = ReadModel(Base({
    entity(218, 0, "218,1,7;"),
    entity(218, 1, "218,1,7,0;"),
    entity(218, 0, "218,1,1;"),
    entity(218, 1, "218,1,7,3;"),
    entity(218, 0, "218,1,3;"),
  }));
  ASSERT_FALSE(aModel.IsNull());
  const Handle(IGESDimen_OrdinateDimension) aLine = Get<IGESDimen_OrdinateDimension>(aModel, 10);
  EXPECT_TRUE(aLine->IsLine());
  EXPECT_EQ(0, aLine->FormNumber());
  EXPECT_EQ("218,1,7;", Written(aModel).at(10));

  // Form 1 whose leader failed: form 0 with its witness line, which is the
  // reference written back (and read back) as the single one.
  const Handle(IGESDimen_OrdinateDimension) aLost = Get<IGESDimen_OrdinateDimension>(aModel, 11);
  EXPECT_EQ("Leader : Null Reference", ReadFails(aModel, 11));
  EXPECT_EQ(0, aLost->FormNumber());
  EXPECT_TRUE(aLost->IsLine());
  EXPECT_FALSE(aLost->IsLeader());
  EXPECT_EQ("218,1,7;", Written(aModel).at(11));
  // Once the form has dropped to 0, the remaining witness line satisfies the check, so the lost
  // leader shows up only among the reading fails.
  EXPECT_EQ("", CheckFails(aModel, 11));

  // Pointer 1 is the note, which is neither a line nor a leader. Both references therefore stay
  // empty, and the entity's own check reports that separately from the reading.
  EXPECT_EQ("Line or Leader : Type is incorrect", ReadFails(aModel, 12));
  EXPECT_EQ("Neither WitnessLine nor LeaderArrow is defined", CheckFails(aModel, 12));

  const Handle(IGESDimen_OrdinateDimension) aBoth = Get<IGESDimen_OrdinateDimension>(aModel, 13);
  EXPECT_EQ(1, aBoth->FormNumber());
  EXPECT_EQ("218,1,7,3;", Written(aModel).at(13));
  EXPECT_EQ(1, Get<IGESDimen_OrdinateDimension>(CopyOf(aModel), 13)->FormNumber());
  // Entity 2 at directory entry 3 appears as 2:D3, already at level 0.
  EXPECT_NE(std::string::npos, Dump(aModel, 13, 0).find("Leader arrow :        2:D3"));

  EXPECT_TRUE(Get<IGESDimen_OrdinateDimension>(aModel, 14)->IsLeader());
  EXPECT_EQ("218,1,3;", Written(aModel).at(14));
}

TEST(IGESDimenPointDimension, OptionalGeometryAndItsCase)
{
  // The four records have, in order, no third parameter, the arc (15), a line (11) and an explicit
  // 0. The case follows from the class of the entity: 1 for the arc, 3 for the line, 0 when there
  // is none.
  const Handle(IGESData_IGESModel) aModel = ReadModel(Base({
    entity(220, 0, "220,1,3;"),
    entity(220, 0, "220,1,3,15;"),
    entity(220, 0, "220,1,3,11;"),
    entity(220, 0, "220,1,3,0;"),
  }));
  ASSERT_FALSE(aModel.IsNull());
  const Handle(IGESDimen_PointDimension) aNone = Get<IGESDimen_PointDimension>(aModel, 10);
  EXPECT_EQ("", ReadFails(aModel, 10));
  EXPECT_EQ(0, aNone->GeomCase());
  EXPECT_TRUE(aNone->CircularArc().IsNull());
  // The record was read with two parameters but is written with three: the absent geometry becomes
  // an explicit 0.
  EXPECT_EQ("220,1,3,0;", Written(aModel).at(10));
  EXPECT_EQ(1, Get<IGESDimen_PointDimension>(aModel, 11)->GeomCase());
  EXPECT_EQ(aModel->Entity(THE_ARC), Get<IGESDimen_PointDimension>(aModel, 11)->CircularArc());
  EXPECT_EQ(3, Get<IGESDimen_PointDimension>(aModel, 12)->GeomCase());
  // In case 3 the geometry is neither an arc nor a composite curve, so the typed accessor gives a
  // null handle instead of a wrongly typed one.
  EXPECT_TRUE(Get<IGESDimen_PointDimension>(aModel, 12)->CompositeCurve().IsNull());
  EXPECT_EQ(0, Get<IGESDimen_PointDimension>(aModel, 13)->GeomCase());
  EXPECT_NE(std::string::npos, Dump(aModel, 11, 5).find("Enclosing Entity : "));
  EXPECT_EQ(std::string::npos, Dump(aModel, 10, 5).find("Enclosing Entity"));
}

TEST(IGESDimenRadiusDimension, FormsSecondLeaderAndTransformedCentre)
{
  // The parameters run note, first leader, centre X and Y, and in form 1 a second leader. Entity
  // 11 has that pointer at 0, entity 12 leaves it out, and entity 14 has no first leader. Entities
  // 13 and 14 take the matrix.
  const Handle(IGESData_IGESModel) aModel = ReadModel(Base({
    entity(222, 0, "222,1,3,1.,2.,5;"),
    entity(222, 1, "222,1,3,1.,2.,0;"),
    entity(222, 1, "222,1,3,1.,2.;"),
    entity(222, 0, "222,1,3,1.,2.;", THE_SHIFT_DE),
    entity(222, 0, "222,1,0,1.,2.;", THE_SHIFT_DE),
    entity(222, 1, "222,1,3,1.,2.,5;"),
  }));
  ASSERT_FALSE(aModel.IsNull());
  const Handle(IGESDimen_RadiusDimension) aFive = Get<IGESDimen_RadiusDimension>(aModel, 10);
  EXPECT_FALSE(aFive->HasLeader2()); // form 0 ignores a fifth parameter
  // The ignored pointer is not kept for writing either, so the text is one parameter shorter than
  // the one read.
  EXPECT_EQ("222,1,3,1.,2.;", Written(aModel).at(10));
  // The centre at the depth 5 of the first leader.
  ExpectNear(gp_XYZ(1.0, 2.0, 5.0), aFive->TransformedCenter().XYZ(), "centre at the leader's depth");

  const Handle(IGESDimen_RadiusDimension) aZero = Get<IGESDimen_RadiusDimension>(aModel, 11);
  // A second leader given as 0 is allowed and leaves the form at 1. A parameter that is absent
  // altogether is a fail, as entity 12 shows.
  EXPECT_EQ(1, aZero->FormNumber());
  EXPECT_FALSE(aZero->HasLeader2());
  EXPECT_EQ("222,1,3,1.,2.,0;", Written(aModel).at(11));
  EXPECT_EQ("Leader arrow 2 : Parameter number out of range", ReadFails(aModel, 12));

  ExpectNear(gp_XYZ(2.0, 4.0, 8.0), Get<IGESDimen_RadiusDimension>(aModel, 13)->TransformedCenter().XYZ(),
             "(1, 2, 5) moved by (1, 2, 3)");
  EXPECT_NE(std::string::npos, Dump(aModel, 13, 6).find("Arc center :  (1,2)  Transformed : (2,4,8)\n"));

  // No first leader: the centre is taken at depth 0, in the entity and in
  // its dump.
  const Handle(IGESDimen_RadiusDimension) aNoLeader = Get<IGESDimen_RadiusDimension>(aModel, 14);
  EXPECT_EQ("Leader arrow : Null Reference", ReadFails(aModel, 14));
  ExpectNear(gp_XYZ(2.0, 4.0, 3.0), aNoLeader->TransformedCenter().XYZ(), "(1, 2, 0) moved by (1, 2, 3)");
  // The string is declared outside the macro so that the text can still be searched after it.
  std::string aDump;
  ASSERT_NO_THROW(aDump = Dump(aModel, 14, 6));
  EXPECT_NE(std::string::npos, aDump.find("Arc center :  (1,2)  Transformed : (2,4,3)\n"));
  RunEverything(aModel, 14);

  const Handle(IGESDimen_RadiusDimension) aTwo = Get<IGESDimen_RadiusDimension>(aModel, 15);
  // Here the first leader lies at depth 5 (pointer 3) and the second at depth 0 (pointer 5), so
  // mixing up the two would show.
  EXPECT_EQ(aModel->Entity(THE_LEADER0), aTwo->Leader2());
  EXPECT_NE(std::string::npos, Dump(aModel, 15, 4).find("Arc center :  (1,2)\nLeader arrow 2 :         3:D5"));

  // A copy takes the source's form even when it disagrees with the leaders.
  aTwo->InitForm(0);
  EXPECT_EQ(0, Get<IGESDimen_RadiusDimension>(CopyOf(aModel), 15)->FormNumber());
  Handle(Interface_Check) aCheck = new Interface_Check();
  // The tool is called directly, so only the entity's own checks reach aCheck and the text can be
  // compared whole, without messages from the directory rules.
  IGESDimen_ToolRadiusDimension().OwnCheck(aTwo, Interface_ShareTool(aModel, Protocol()), aCheck);
  EXPECT_EQ("Value of Form Number not consistent with presence of Leader2", Texts(aCheck));

  // InitForm comes first on purpose: Init with a null second leader must leave the form at 1
  // rather than derive 0 from the missing leader.
  Handle(IGESDimen_RadiusDimension) aNew = new IGESDimen_RadiusDimension();
  aNew->InitForm(1);
  aNew->Init(nullptr, nullptr, gp_XY(1.0, 2.0), nullptr);
  EXPECT_EQ(1, aNew->FormNumber());
  ExpectNear(gp_XYZ(1.0, 2.0, 0.0), aNew->TransformedCenter().XYZ(), "no leader, no transformation");
}

TEST(IGESDimenFlagNote, DerivedSizesFromTheNoteBoxes)
{
  // Two strings: boxes 10 x 3.5 and 20 x 5.
  const std::string   aNote = "212,2,5,10.,3.5,1,1.5707963267949,0.,0,0,0.,0.,0.,5HHELLO,"
                              "5,20.,5.,1,1.5707963267949,0.,0,0,0.,0.,0.,5HWORLD;";
  // Entity 10 points forward to its note at directory entry 21, which is entity 11. The parameters
  // run corner, angle, note, leader count, leaders. The matrix moves entity 10 only.
  std::vector<Entity> aFile = Base({entity(208, 0, "208,1.,2.,3.,0.5,21,2,3,0;", THE_SHIFT_DE), entity(212, 0, aNote),
                                    entity(208, 0, "208,0.,0.,0.,0.,21,2,3,5;")});
  const Handle(IGESData_IGESModel) aModel = ReadModel(aFile);
  ASSERT_FALSE(aModel.IsNull());
  const Handle(IGESDimen_FlagNote) aFlag = Get<IGESDimen_FlagNote>(aModel, 10);
  ASSERT_FALSE(aFlag.IsNull());
  EXPECT_EQ(aModel->Entity(11), aFlag->Note());
  // The figures build on each other. The character height 5 is that of the taller box, the height
  // is twice that, the text width is 10 + 20 = 30, and the length adds 0.4 * 5 = 2 to the width.
  EXPECT_EQ(5.0, aFlag->CharacterHeight());
  EXPECT_EQ(10.0, aFlag->Height());
  EXPECT_EQ(30.0, aFlag->TextWidth());
  EXPECT_EQ(32.0, aFlag->Length());
  // 10 / tan 35 degrees, halved: 5 / 0.7002075382097097.
  EXPECT_NEAR(7.140740033710573, aFlag->TipLength(), 1e-12);
  ExpectNear(gp_XYZ(2.0, 4.0, 6.0), aFlag->TransformedLowerLeftCorner().XYZ(), "moved corner");

  // The second leader pointer is 0: an empty slot and one fail.
  EXPECT_EQ("Leaders : Null Reference", ReadFails(aModel, 10));
  // This must stop the test on failure, since the accesses below assume two slots. A null pointer
  // keeps its slot, so the count still matches the record.
  ASSERT_EQ(2, aFlag->NbLeaders());
  EXPECT_EQ(aModel->Entity(THE_LEADER5), aFlag->Leader(1));
  EXPECT_TRUE(aFlag->Leader(2).IsNull());
  EXPECT_THROW(aFlag->Leader(3), Standard_OutOfRange);
  EXPECT_EQ("208,1.,2.,3.,0.5,21,2,3,0;", Written(aModel).at(10));

  // The detail grows with the level: 4 gives only the count, 5 names each leader by number and
  // directory entry, 6 starts a numbered list.
  EXPECT_NE(std::string::npos, Dump(aModel, 10, 4).find("Leaders :  (Count : 2) [content : ask level > 4]\n"));
  EXPECT_NE(std::string::npos, Dump(aModel, 10, 5).find("Leaders :  (Count : 2) :         2:D3"));
  EXPECT_NE(std::string::npos, Dump(aModel, 10, 6).find(" :\n[  1]:"));
  EXPECT_NE(std::string::npos, Dump(aModel, 10, 6).find("LowerLeftCorner :  (1,2,3)  Transformed : (2,4,6)\n"));

  // An entity read with a fail is copied as read; the flag note of entity
  // 12 reads cleanly and copies with its leaders.
  const Handle(IGESData_IGESModel) aCopy   = CopyOf(aModel);
  const Handle(IGESDimen_FlagNote) aCopied = Get<IGESDimen_FlagNote>(aCopy, 12);
  ASSERT_FALSE(aCopied.IsNull());
  EXPECT_EQ(aCopy->Entity(THE_LEADER0), aCopied->Leader(2));
  EXPECT_EQ(aCopy->Entity(11), aCopied->Note());
  // The copy carries no matching size of its own to compare; 30 shows that its note came over with
  // both string boxes, 10 and 20 wide.
  EXPECT_EQ(30.0, aCopied->TextWidth());
}

TEST(IGESDimenFlagNote, LeaderCountsAndAMissingNote)
{
  const Handle(IGESData_IGESModel) aModel = ReadModel(Base({
    entity(208, 0, "208,0.,0.,0.,0.,1,0;"),
    entity(208, 0, "208,0.,0.,0.,0.,1,-1;"),
    // 2e9 leader handles (16 GB) with no parameter left.
    entity(208, 0, "208,0.,0.,0.,0.,1,2000000000;"),
    entity(208, 0, "208,0.,0.,0.,0.,0,0;"),
  }));
  ASSERT_FALSE(aModel.IsNull());
  // A count of 0 is valid and gives an empty list. A negative count, or one the record cannot
  // hold, is a fail that also ends with no leaders.
  EXPECT_EQ(0, Get<IGESDimen_FlagNote>(aModel, 10)->NbLeaders());
  EXPECT_EQ("208,0.,0.,0.,0.,1,0;", Written(aModel).at(10));
  EXPECT_NE(std::string::npos, Dump(aModel, 10, 6).find("Number of Leaders : 0   Leaders :  (Empty List)\n"));
  EXPECT_EQ("Number of Leaders: Less than zero", ReadFails(aModel, 11));
  EXPECT_EQ(0, Get<IGESDimen_FlagNote>(aModel, 11)->NbLeaders());
  EXPECT_EQ("Number of Leaders : count exceeds the parameters of the record", ReadFails(aModel, 12));
  EXPECT_EQ(0, Get<IGESDimen_FlagNote>(aModel, 12)->NbLeaders());
  // The refused count must not linger in the entity, or the dump, the copy or the writing would
  // try to walk 2e9 leaders.
  RunEverything(aModel, 12);

  // Without a note every derived size is 0.
  const Handle(IGESDimen_FlagNote) aBare = Get<IGESDimen_FlagNote>(aModel, 13);
  EXPECT_EQ("General Note Entity : Null Reference", ReadFails(aModel, 13));
  EXPECT_EQ(0.0, aBare->CharacterHeight());
  EXPECT_EQ(0.0, aBare->Height());
  EXPECT_EQ(0.0, aBare->TextWidth());
  EXPECT_EQ(0.0, aBare->Length());
  EXPECT_EQ(0.0, aBare->TipLength());
  RunEverything(aModel, 13);

  // A note of one string: its box gives every size.
  const Handle(IGESDimen_FlagNote) aOne = Get<IGESDimen_FlagNote>(aModel, 10);
  // The box of the base note is 10 x 2, so the character height is 2 and the length 10 + 0.4 * 2 =
  // 10.8. Doubles near 10.8 are about 1.8e-15 apart, so the tolerance below demands the very same
  // value.
  EXPECT_EQ(2.0, aOne->CharacterHeight());
  EXPECT_NEAR(10.0 + 0.8, aOne->Length(), 1e-15);

  // The leader array has to start at index 1, and this one starts at 0. Init must refuse it before
  // it stores anything: the note stays, and the corner's X is still 0 and not 9.
  Handle(IGESDimen_HArray1OfLeaderArrow) aShifted = new IGESDimen_HArray1OfLeaderArrow(0, 1);
  EXPECT_THROW(aOne->Init(gp_XYZ(9.0, 9.0, 9.0), 1.0, nullptr, aShifted), Standard_DimensionMismatch);
  EXPECT_EQ(aModel->Entity(THE_NOTE), aOne->Note());
  EXPECT_EQ(0.0, aOne->LowerLeftCorner().X());
}
} // namespace
