// Leader arrows, general labels and general symbols read from small files:
// values, references, counts, checks, copies, records written back, dumps.
#include "IGESDimen_TestKit.hxx"

#include <IGESDimen_GeneralLabel.hxx>
#include <IGESDimen_GeneralNote.hxx>
#include <IGESDimen_GeneralSymbol.hxx>
#include <IGESDimen_LeaderArrow.hxx>
#include <IGESDimen_ToolGeneralLabel.hxx>
#include <IGESDimen_ToolGeneralSymbol.hxx>

using namespace IGESDimenTest;

namespace {
// One string of two characters: 2HAB is the IGES form of a text, with its length ahead of the H.
// The last three numbers before it are the start point.
const char* const THE_NOTE   = "212,1,2,1.,1.,1,0.,0.,0,0,0.,0.,0.,2HAB;";
// One segment, head height 0.5 and width 0.25, depth 0, head at (1, 2) and a single tail at (3,
// 4).
const char* const THE_LEADER = "214,1,0.5,0.25,0.,1.,2.,3.,4.;";
const char* const THE_LINE   = "110,0.,0.,0.,1.,0.,0.;";
const char* const THE_MOVE   = "124,1.,0.,0.,10.,0.,1.,0.,0.,0.,0.,1.,0.;"; // translation (10, 0, 0)

// The entities that theEnt refers to, in order.
template <class TheTool, class TheEnt>
std::vector<Handle(Standard_Transient)> sharedOf(const Standard_Handle<TheEnt>& theEnt)
{
  // TheTool comes first among the template parameters because it must be named by the caller,
  // while TheEnt is deduced from the handle. Repeats are kept as the tool reports them, so the
  // counts below include them.
  Interface_EntityIterator anIter;
  TheTool().OwnShared(theEnt, anIter);
  std::vector<Handle(Standard_Transient)> aRes;
  for (anIter.Start(); anIter.More(); anIter.Next())
    aRes.push_back(anIter.Value());
  return aRes;
}
} // namespace

TEST(IGESDimen_Leaders, LeaderReadsItsPlaneAndWritesBack)
{
  // Two tails and a void Z depth, moved by (10, 0, 0).
  const Handle(IGESData_IGESModel) aModel =
    ReadDimen({entity(214, 1, "214,2,0.5,0.25,,1.,2.,3.,4.,5.,6.;", 3), entity(124, 0, THE_MOVE)});
  // The 3 given with the leader is the directory number of its transformation. Each entity takes
  // two directory lines, so entity n is number 2n - 1 and 3 means the second one.
  ASSERT_FALSE(aModel.IsNull());
  const Handle(IGESDimen_LeaderArrow) aLeader = entityOf<IGESDimen_LeaderArrow>(aModel, 1);
  ASSERT_FALSE(aLeader.IsNull());
  // The void depth is no reading fail; it is taken as 0, and written back as an explicit 0.
  // further down.
  EXPECT_TRUE(ReadKeys(aModel, 1).empty());
  EXPECT_EQ(1, aLeader->FormNumber());
  ASSERT_EQ(2, aLeader->NbSegments());
  EXPECT_EQ(0.5, aLeader->ArrowHeadHeight());
  EXPECT_EQ(0.25, aLeader->ArrowHeadWidth());
  EXPECT_EQ(0.0, aLeader->ZDepth());
  EXPECT_EQ(gp_XY(1.0, 2.0).X(), aLeader->ArrowHead().X());
  EXPECT_EQ(6.0, aLeader->SegmentTail(2).Y());
  // The head (1, 2) at depth 0 is moved by 10 along X, while ArrowHead above still returns the
  // untransformed point.
  expectNear(gp_XYZ(11.0, 2.0, 0.0), aLeader->TransformedArrowHead().XYZ(), "moved head");
  expectNear(gp_XYZ(15.0, 6.0, 0.0), aLeader->TransformedSegmentTail(2).XYZ(), "moved tail");
  EXPECT_EQ("214,2,0.5,0.25,0.,1.,2.,3.,4.,5.,6.;", WrittenParams(aModel, Protocol()).at(1));
  expectStableRecords(aModel, Protocol());

  const std::string aLevel6 = DumpOf(aModel, aLeader, 6, Protocol());
  EXPECT_NE(std::string::npos, aLevel6.find("Arrowhead co-ords  :  (1,2)  Transformed : (11,2,0)\n")) << aLevel6;
  EXPECT_NE(std::string::npos,
            aLevel6.find("Segment Tails :  (Count : 2) : (3,4) (5,6)\n Transformed : (13,4,0) (15,6,0)\n"))
    << aLevel6;
  const std::string aLevel2 = DumpOf(aModel, aLeader, 2, Protocol());
  EXPECT_NE(std::string::npos, aLevel2.find("\n Transformed : (13,4,0) (15,6,0)")) << aLevel2;
  EXPECT_EQ(std::string::npos, aLevel2.find("(11,2,0)")) << aLevel2;
  // Level 5 lists the tails as stored but replaces the transformed ones with a hint; both appear
  // only from level 6.
  const std::string aLevel5 = DumpOf(aModel, aLeader, 5, Protocol());
  EXPECT_NE(std::string::npos, aLevel5.find(" (3,4) (5,6)\n Transformed : [ask level > 5]\n")) << aLevel5;
  const std::string aLevel4 = DumpOf(aModel, aLeader, 4, Protocol());
  EXPECT_NE(std::string::npos,
            aLevel4.find("Segment Tails :  (Count : 2) [content : ask level > 4, transformed : level > 5]\n"))
    << aLevel4;
  // Level 4 gives just the count, so no coordinates of a tail may appear.
  EXPECT_EQ(std::string::npos, aLevel4.find("(3,4)"));
}

TEST(IGESDimen_Leaders, LeaderWithoutSegmentsIsSafe)
{
  const Handle(IGESData_IGESModel) aModel = ReadDimen({entity(214, 1, "214,0,0.5,0.25,4.,1.,2.;")});
  ASSERT_FALSE(aModel.IsNull());
  const Handle(IGESDimen_LeaderArrow) aLeader = entityOf<IGESDimen_LeaderArrow>(aModel, 1);
  EXPECT_TRUE(Has(ReadKeys(aModel, 1), "Count of Segments: Not Positive"));
  EXPECT_EQ(0, aLeader->NbSegments());
  // With no segments Init is not called, so even the good values of the record, such as the depth
  // 4, are lost and zeros are written. The dump and the copy that follow must cope with the
  // missing list.
  EXPECT_EQ("214,0,0.,0.,0.,0.,0.;", WrittenAlone(aModel).at(1)); // never initialised
  const std::string aDump = DumpOf(aModel, aLeader, 6, Protocol());
  EXPECT_NE(std::string::npos, aDump.find("Segment Tails :  (Empty List)")) << aDump;
  EXPECT_NO_THROW(CopyOf(aModel, Protocol()));

  // A count the record cannot hold makes no list.
  const Handle(IGESData_IGESModel) aHuge = ReadDimen({entity(214, 1, "214,2000000000,0.5,0.25,4.,1.,2.;")});
  // The count has to be compared with the record before an array is made from it; otherwise
  // 2000000000 points would be allocated.
  const std::vector<std::string>   aFails = ReadKeys(aHuge, 1);
  EXPECT_TRUE(Has(aFails, "Count of Segments : count exceeds the parameters of the record"));
  EXPECT_TRUE(Has(aFails, "Count of Segments: Not Positive"));
  // Exactly two fails: the oversized count is reported, then treated as not positive, and nothing
  // more is read that could add a third.
  EXPECT_EQ(2u, aFails.size());
}

TEST(IGESDimen_Leaders, LeaderOfAnyReadFormCopies)
{
  // 0 and 13 lie just outside the forms that SetFormNumber accepts, yet a file may carry them.
  for (const int aForm : {0, 13})
  {
    const Handle(IGESData_IGESModel) aModel = ReadDimen({entity(214, aForm, THE_LEADER)});
    ASSERT_FALSE(aModel.IsNull());
    EXPECT_TRUE(Has(ReadKeys(aModel, 1, true), "XSTEP_71")) << aForm;
    Handle(IGESData_IGESModel) aCopy;
    // The copy must carry the form over without going through the range test of SetFormNumber,
    // which would raise for both values. The handle is declared outside the macro so that it can
    // be used afterwards.
    ASSERT_NO_THROW(aCopy = CopyOf(aModel, Protocol())) << aForm;
    const Handle(IGESDimen_LeaderArrow) aLeader = entityOf<IGESDimen_LeaderArrow>(aCopy, 1);
    EXPECT_EQ(aForm, aLeader->FormNumber());
    EXPECT_EQ(214, aLeader->TypeNumber());
    EXPECT_EQ(WrittenParams(aModel, Protocol()), WrittenParams(aCopy, Protocol()));
  }
}

TEST(IGESDimen_Leaders, LabelHoldsItsNoteAndLeaders)
{
  // In the label, 3 is the note, 2 the number of leaders, and 5 and 7 the leaders: entities 2, 3
  // and 4 by the rule 2n - 1.
  const Handle(IGESData_IGESModel) aModel = ReadDimen({entity(210, 0, "210,3,2,5,7;"), entity(212, 0, THE_NOTE),
                                                       entity(214, 1, THE_LEADER), entity(214, 2, THE_LEADER)});
  ASSERT_FALSE(aModel.IsNull());
  const Handle(IGESDimen_GeneralLabel) aLabel = entityOf<IGESDimen_GeneralLabel>(aModel, 1);
  ASSERT_FALSE(aLabel.IsNull());
  EXPECT_TRUE(ReadKeys(aModel, 1).empty());
  EXPECT_EQ(aModel->Value(2), aLabel->Note());
  ASSERT_EQ(2, aLabel->NbLeaders());
  EXPECT_EQ(aModel->Value(4), aLabel->Leader(2));
  const std::vector<Handle(Standard_Transient)> aShared = sharedOf<IGESDimen_ToolGeneralLabel>(aLabel);
  // The note comes first, then the leaders in their order.
  ASSERT_EQ(3u, aShared.size());
  EXPECT_EQ(aModel->Value(2), aShared[0]);
  EXPECT_EQ(aModel->Value(3), aShared[1]);
  EXPECT_EQ("210,3,2,5,7;", WrittenParams(aModel, Protocol()).at(1));
  expectStableRecords(aModel, Protocol());

  const Handle(IGESData_IGESModel)     aCopy   = CopyOf(aModel, Protocol());
  const Handle(IGESDimen_GeneralLabel) aLabel2 = entityOf<IGESDimen_GeneralLabel>(aCopy, 1);
  // The references in the copy must lead to the copied entities; a label still pointing into
  // aModel would fail here.
  EXPECT_EQ(aCopy->Value(2), aLabel2->Note());
  EXPECT_EQ(aCopy->Value(4), aLabel2->Leader(2));

  const std::string aLevel5 = DumpOf(aModel, aLabel, 5, Protocol());
  EXPECT_NE(std::string::npos, aLevel5.find("Leaders :  (Count : 2) : ")) << aLevel5;
  const std::string aLevel6 = DumpOf(aModel, aLabel, 6, Protocol());
  // Level 6 puts each leader on a line of its own with its index, where level 5 keeps them on the
  // line of the count.
  EXPECT_NE(std::string::npos, aLevel6.find("Leaders :  (Count : 2) :\n[  1]:")) << aLevel6;
  EXPECT_NE(std::string::npos, aLevel6.find("\n[  2]:")) << aLevel6;
}

TEST(IGESDimen_Leaders, LabelWithoutNoteOrLeaders)
{
  // A null note is refused but the label is made with its leaders.
  const Handle(IGESData_IGESModel) aNoNote = ReadDimen({entity(210, 0, "210,0,1,3;"), entity(214, 1, THE_LEADER)});
  const Handle(IGESDimen_GeneralLabel) aLabel = entityOf<IGESDimen_GeneralLabel>(aNoNote, 1);
  EXPECT_FALSE(ReadKeys(aNoNote, 1).empty());
  EXPECT_TRUE(aLabel->Note().IsNull());
  EXPECT_EQ(1, aLabel->NbLeaders());
  // The type 210 shows that Init was called in spite of the fail, unlike in the cases below, where
  // the label stays uninitialised.
  EXPECT_EQ(210, aLabel->TypeNumber());

  struct CountCase
  {
    // The label record, and the fail its leader count must cause.
    std::string myParams;
    std::string myFail;
  };
  const CountCase THE_CASES[] = {{"210,3,0;", "Number of Leaders: Not Positive"},
                                 {"210,3,-2;", "Number of Leaders: Not Positive"},
                                 {"210,3,2000000000,5;", "Number of Leaders : count exceeds the parameters of the record"}};
  for (const CountCase& aCase : THE_CASES)
  {
    const Handle(IGESData_IGESModel) aModel = ReadDimen({entity(210, 0, aCase.myParams), entity(212, 0, THE_NOTE)});
    ASSERT_FALSE(aModel.IsNull());
    const Handle(IGESDimen_GeneralLabel) anEmpty = entityOf<IGESDimen_GeneralLabel>(aModel, 1);
    EXPECT_TRUE(Has(ReadKeys(aModel, 1), aCase.myFail)) << aCase.myParams;
    EXPECT_EQ(0, anEmpty->NbLeaders());
    // The note reference 3 was valid, but a bad leader count prevents Init altogether, so the note
    // is lost as well and 0 is written in its place.
    EXPECT_EQ("210,0,0;", WrittenAlone(aModel).at(1)); // never initialised
    EXPECT_NE(std::string::npos, DumpOf(aModel, anEmpty, 6, Protocol()).find("Leaders :  (Empty List)"));
  }
}

TEST(IGESDimen_Leaders, SymbolNoteIsOptionalInFormZeroOnly)
{
  // The same record is read in both forms: no note, one geometry, which is entity 2, and a leader
  // count of 0.
  for (const int aForm : {0, 1})
  {
    const Handle(IGESData_IGESModel) aModel =
      ReadDimen({entity(228, aForm, "228,0,1,3,0;"), entity(110, 0, THE_LINE)});
    ASSERT_FALSE(aModel.IsNull());
    const Handle(IGESDimen_GeneralSymbol) aSymbol = entityOf<IGESDimen_GeneralSymbol>(aModel, 1);
    EXPECT_FALSE(aSymbol->HasNote());
    // Form 0 must read without a fail and form 1 must not. The symbol is made in both cases, so
    // its geometry can be checked either way.
    EXPECT_EQ(aForm == 0, ReadKeys(aModel, 1).empty()) << aForm;
    EXPECT_EQ(1, aSymbol->NbGeomEntities());
    EXPECT_EQ(aModel->Value(2), aSymbol->GeomEntity(1));
    EXPECT_EQ(0, aSymbol->NbLeaders());
    // The comparison of two booleans also requires that the message is absent in form 0.
    EXPECT_EQ(aForm == 1, Has(Keys(CheckOf(aModel, 1, Protocol())), "No General Note defined for form number non 0"));
    EXPECT_EQ("228,0,1,3,0;", WrittenParams(aModel, Protocol()).at(1));
    const std::string aDump = DumpOf(aModel, aSymbol, 6, Protocol());
    EXPECT_NE(std::string::npos, aDump.find("Leader Arrows :  (Empty List)")) << aDump;
  }
}

TEST(IGESDimen_Leaders, SymbolWithNoteGeometryAndLeaders)
{
  // The record reads: note 3, two geometries that are both 5, then one leader, 7. Naming the line
  // twice shows that repeated references are kept.
  const Handle(IGESData_IGESModel) aModel =
    ReadDimen({entity(228, 2, "228,3,2,5,5,1,7;"), entity(212, 0, THE_NOTE), entity(110, 0, THE_LINE),
               entity(214, 1, THE_LEADER)});
  ASSERT_FALSE(aModel.IsNull());
  const Handle(IGESDimen_GeneralSymbol) aSymbol = entityOf<IGESDimen_GeneralSymbol>(aModel, 1);
  EXPECT_TRUE(ReadKeys(aModel, 1).empty());
  EXPECT_TRUE(aSymbol->HasNote());
  EXPECT_EQ(2, aSymbol->NbGeomEntities());
  ASSERT_EQ(1, aSymbol->NbLeaders());
  EXPECT_EQ(aModel->Value(4), aSymbol->LeaderArrow(1));
  const std::vector<Handle(Standard_Transient)> aShared = sharedOf<IGESDimen_ToolGeneralSymbol>(aSymbol);
  // With the line at positions 1 and 2, the leader moves to position 3.
  ASSERT_EQ(4u, aShared.size()); // the note, the line twice, the leader
  EXPECT_EQ(aModel->Value(2), aShared[0]);
  EXPECT_EQ(aModel->Value(3), aShared[2]);
  EXPECT_EQ(aModel->Value(4), aShared[3]);
  EXPECT_EQ(0, CheckOf(aModel, 1, Protocol())->NbFails());
  expectStableRecords(aModel, Protocol());
  const std::string aDump = DumpOf(aModel, aSymbol, 4, Protocol());
  EXPECT_NE(std::string::npos, aDump.find("Geometric Entities :  (Count : 2) [content : ask level > 4]")) << aDump;
}

TEST(IGESDimen_Leaders, SymbolFormsAndCounts)
{
  // Forms the reading admits copy as they are; the check tells the
  // invalid ones.
  struct FormCase
  {
    // The form read, whether the entity check must call it invalid, and whether the reading must
    // already report it.
    int  myForm;
    bool myInvalid;
    bool myWarned;
  };
  for (const FormCase& aCase : {FormCase{4, true, false}, FormCase{4999, true, false}, FormCase{5000, true, false},
                                FormCase{5001, false, false}, FormCase{10000, true, true}})
  {
    const Handle(IGESData_IGESModel) aModel =
      ReadDimen({entity(228, aCase.myForm, "228,3,1,3,0;"), entity(212, 0, THE_NOTE)});
    ASSERT_FALSE(aModel.IsNull());
    // Both flags are compared as booleans, so a message that appears for the wrong form fails just
    // like a missing one. 5001 expects neither message and 10000 expects both.
    EXPECT_EQ(aCase.myWarned, Has(ReadKeys(aModel, 1, true), "XSTEP_71")) << aCase.myForm;
    EXPECT_EQ(aCase.myInvalid, Has(Keys(CheckOf(aModel, 1, Protocol())), "Invalid Form Number")) << aCase.myForm;
    Handle(IGESData_IGESModel) aCopy;
    // SetFormNumber refuses 4 and 4999, so the copy would raise here if it set the form that way.
    ASSERT_NO_THROW(aCopy = CopyOf(aModel, Protocol())) << aCase.myForm;
    EXPECT_EQ(aCase.myForm, entityOf<IGESDimen_GeneralSymbol>(aCopy, 1)->FormNumber());
  }

  // A negative leader count: the symbol is made without leaders.
  const Handle(IGESData_IGESModel) aNegative =
    ReadDimen({entity(228, 0, "228,0,1,3,-1;"), entity(110, 0, THE_LINE)});
  EXPECT_TRUE(Has(ReadKeys(aNegative, 1), "Number of Leaders: Less than zero"));
  // Unlike a label, a symbol may have no leaders, so a bad leader count still leads to Init and
  // the type is 228.
  EXPECT_EQ(228, entityOf<IGESDimen_GeneralSymbol>(aNegative, 1)->TypeNumber());
  EXPECT_EQ(0, entityOf<IGESDimen_GeneralSymbol>(aNegative, 1)->NbLeaders());

  // An empty record in form 0 reads nothing beyond its own parameters.
  const Handle(IGESData_IGESModel) anEmpty = ReadDimen({entity(228, 0, "228;"), entity(110, 0, THE_LINE)});
  // The line is there as a neighbour: its parameters follow the symbol's, and a reader that ran
  // past the end of its own record could take them for a geometry count.
  ASSERT_FALSE(anEmpty.IsNull());
  const std::vector<std::string> aFails = ReadKeys(anEmpty, 1);
  EXPECT_TRUE(Has(aFails, "Number of Geometries: Not Positive"));
  EXPECT_EQ(0, entityOf<IGESDimen_GeneralSymbol>(anEmpty, 1)->NbGeomEntities());

  const Handle(IGESData_IGESModel) aHuge = ReadDimen({entity(228, 0, "228,0,1,3,2000000000;"), entity(110, 0, THE_LINE)});
  EXPECT_TRUE(Has(ReadKeys(aHuge, 1), "Number of Leaders : count exceeds the parameters of the record"));
  // The oversized leader count is dropped before any list is made, while the geometry read ahead
  // of it is kept.
  EXPECT_EQ(1, entityOf<IGESDimen_GeneralSymbol>(aHuge, 1)->NbGeomEntities());
}
