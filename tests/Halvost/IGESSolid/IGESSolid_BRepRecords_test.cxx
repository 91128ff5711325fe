// Records of the boundary-representation entities: what a failed value
// leaves, the forms outside the accepted ranges, the lengths of written
// records, and copies of entities without lists.
#include "IGESSolid_TestKit.hxx"

#include <IGESSolid_EdgeList.hxx>
#include <IGESSolid_Face.hxx>
#include <IGESSolid_GeneralModule.hxx>
#include <IGESSolid_Loop.hxx>
#include <IGESSolid_Shell.hxx>
#include <IGESSolid_ToolEdgeList.hxx>
#include <IGESSolid_ToolFace.hxx>
#include <IGESSolid_ToolLoop.hxx>
#include <IGESSolid_ToolShell.hxx>
#include <IGESSolid_ToolVertexList.hxx>
#include <IGESSolid_VertexList.hxx>

#include <algorithm>

namespace {
using namespace IGESSolidTest;

Entity brep(const int theType, const int theForm, const std::string& theParams)
{
  Entity anEnt      = entity(theType, theForm, theParams);
  anEnt.myStatus[1] = 1;
  return anEnt;
}

std::string joined(const std::vector<std::string>& theKeys)
{
  std::string aRes;
  for (const std::string& aKey : theKeys)
    aRes += aKey + "|";
  return aRes;
}

// The number of parameters of a written record (the type number included).
std::size_t nbParams(const std::string& theRecord)
{
  return static_cast<std::size_t>(std::count(theRecord.begin(), theRecord.end(), ',')) + 1;
}

TEST(IGESSolidBRepRecords, VertexNotWhollyRealIsReportedAndKeepsItsStartValue)
{
  const Handle(IGESData_IGESModel) aModel = ReadFile({brep(502, 1, "502,3,1.,2.,3.,4.,1HA,6.,7.,8.,9.;")});
  ASSERT_FALSE(aModel.IsNull());
  EXPECT_EQ("XSTEP_183|", joined(ReadKeys(aModel, 1)));
  const Handle(IGESSolid_VertexList) aList = entityOf<IGESSolid_VertexList>(aModel, 1);
  ASSERT_EQ(3, aList->NbVertices());
  EXPECT_EQ(0.0, aList->Vertex(1).Distance(gp_Pnt(1.0, 2.0, 3.0)));
  EXPECT_EQ(0.0, aList->Vertex(2).Distance(gp_Pnt(0.0, 0.0, 0.0))); // not a repeat of vertex 1
  EXPECT_EQ(0.0, aList->Vertex(3).Distance(gp_Pnt(7.0, 8.0, 9.0)));
}

// Entities whose count failed keep no list; the tools still write, check,
// copy and dump them, and a copy is as empty, with the same type and form.
TEST(IGESSolidBRepRecords, EntitiesWithoutLists)
{
  const struct
  {
    Entity           myEntity;
    const char*      myFails;
    Standard_Integer myCase;
    Standard_Integer myCheckFails; // the count again (the face: its loops; a loop checks its members only)
  } aCases[] = {
      {brep(502, 1, "502,0;"), "XSTEP_182|", 24, 1},
      {brep(504, 1, "504,-1;"), "XSTEP_184|", 7, 1},
      {brep(508, 0, "508,0;"), "XSTEP_184|", 10, 0},
      {brep(514, 2, "514,1HZ;"), "XSTEP_200|", 15, 1},
      // The face reads its outer-loop flag after a bad count (here a bad one
      // too), then no loop.
      {brep(510, 1, "510,0,1HA,2,5;"), "XSTEP_196|XSTEP_197|XSTEP_198|", 9, 1},
  };
  for (const auto& aCase : aCases)
  {
    SCOPED_TRACE(aCase.myEntity.myParams);
    const Handle(IGESData_IGESModel) aModel = ReadFile({aCase.myEntity});
    ASSERT_FALSE(aModel.IsNull());
    EXPECT_EQ(aCase.myFails, joined(ReadKeys(aModel, 1)));
    const Handle(IGESData_IGESEntity) anEnt = aModel->Entity(1);
    EXPECT_EQ(aCase.myEntity.myType, anEnt->TypeNumber());
    EXPECT_EQ(aCase.myEntity.myForm, anEnt->FormNumber());
    EXPECT_EQ(aCase.myCase, protocol()->TypeNumber(anEnt->DynamicType()));

    Handle(IGESSolid_GeneralModule) aModule = new IGESSolid_GeneralModule();
    Handle(Standard_Transient)      aNew;
    ASSERT_TRUE(aModule->NewVoid(aCase.myCase, aNew));
    const Handle(IGESData_IGESEntity) aTarget = Handle(IGESData_IGESEntity)::DownCast(aNew);
    Interface_CopyTool                aTC(aModel, protocol());
    EXPECT_NO_THROW(aModule->OwnCopyCase(aCase.myCase, anEnt, aTarget, aTC));
    EXPECT_EQ(anEnt->TypeNumber(), aTarget->TypeNumber());
    EXPECT_EQ(anEnt->FormNumber(), aTarget->FormNumber());

    Handle(Interface_Check) aCheck = new Interface_Check(anEnt);
    Interface_ShareTool     aShares(aModel, protocol());
    aModule->OwnCheckCase(aCase.myCase, anEnt, aShares, aCheck);
    EXPECT_EQ(aCase.myCheckFails, aCheck->NbFails());
    EXPECT_NO_THROW(DumpOf(aModel, anEnt, 6));
  }
  const Handle(IGESData_IGESModel) aModel = ReadFile({brep(502, 1, "502,0;")});
  EXPECT_EQ(0, entityOf<IGESSolid_VertexList>(aModel, 1)->NbVertices());
}

// A face read with a fail (no surface) is copied as a face: the shell of the
// copy holds it, and the copy keeps the raw content and the check of the
// reading, so that it writes the same records.
TEST(IGESSolidBRepRecords, CopyKeepsAnEntityReadWithAFail)
{
  const Handle(IGESData_IGESModel) aModel = ReadFile({brep(514, 1, "514,1,3,1;"), brep(510, 1, "510,0,0,0;")});
  ASSERT_FALSE(aModel.IsNull());
  ASSERT_TRUE(aModel->IsRedefinedContent(2));
  const Handle(IGESData_IGESModel) aCopy = CopyOf(aModel);
  ASSERT_EQ(2, aCopy->NbEntities());

  const Handle(IGESSolid_Face) aFace = entityOf<IGESSolid_Face>(aCopy, 2);
  ASSERT_FALSE(aFace.IsNull());
  EXPECT_NE(aModel->Entity(2), aFace);
  EXPECT_EQ(510, aFace->TypeNumber());
  EXPECT_EQ(1, aFace->FormNumber());
  const Handle(IGESSolid_Shell) aShell = entityOf<IGESSolid_Shell>(aCopy, 1);
  ASSERT_FALSE(aShell.IsNull());
  ASSERT_EQ(1, aShell->NbFaces());
  EXPECT_EQ(aFace, aShell->Face(1));

  ASSERT_TRUE(aCopy->IsRedefinedContent(2));
  EXPECT_EQ(aFace, aCopy->ReportEntity(2)->Concerned());
  EXPECT_EQ(ReadKeys(aModel, 2), ReadKeys(aCopy, 2));
  EXPECT_EQ(WrittenParams(aModel), WrittenParams(aCopy));
  EXPECT_EQ(WrittenForms(aModel), WrittenForms(aCopy));
}

TEST(IGESSolidBRepRecords, FormsOutsideTheirRangeGiveTheFormOfInit)
{
  const Handle(IGESData_IGESModel) aModel =
      ReadFile({brep(514, 3, "514,1,3,1;"), brep(510, 1, "510,0,0,0;"), brep(508, 4, "508,1,2,7,1,1,0;"),
                brep(502, 1, "502,1,0.,0.,0.;")});
  ASSERT_FALSE(aModel.IsNull());
  EXPECT_TRUE(Has(ReadKeys(aModel, 1, true), "XSTEP_71"));
  EXPECT_EQ(1, aModel->Entity(1)->FormNumber());
  EXPECT_TRUE(Has(ReadKeys(aModel, 3, true), "XSTEP_71"));
  EXPECT_EQ(1, aModel->Entity(3)->FormNumber());
  // An edge type outside 0 and 1 is read as it stands, and reported by the
  // check.
  EXPECT_TRUE(ReadKeys(aModel, 3).empty());
  EXPECT_EQ(2, entityOf<IGESSolid_Loop>(aModel, 3)->EdgeType(1));
  EXPECT_EQ("XSTEP_190|", joined(Keys(CheckOf(aModel, 3))));
}

TEST(IGESSolidBRepRecords, WrittenRecordLengths)
{
  const Entity                     aLine = entity(110, 0, "110,0.,0.,0.,1.,0.,0.;");
  const Handle(IGESData_IGESModel) aModel =
      ReadFile({brep(502, 1, "502,2,0.,0.,0.,1.,0.,0.;"), aLine, brep(504, 1, "504,3,3,1,1,1,2,3,1,2,1,1,3,1,1,1,2;"),
                brep(508, 1, "508,2,0,5,1,1,0,0,5,2,0,2,1,3,0,3;"), brep(510, 1, "510,3,1,1,7;"),
                brep(514, 1, "514,1,9,1;"), entity(186, 0, "186,11,1,0;"), entity(186, 0, "186,11,0,2,11,1,11,0;")});
  ASSERT_FALSE(aModel.IsNull());
  for (Standard_Integer i = 1; i <= aModel->NbEntities(); ++i)
    EXPECT_TRUE(ReadKeys(aModel, i).empty()) << i;
  const std::map<int, std::string> aWritten = WrittenParams(aModel);
  EXPECT_EQ(1u + 16u, nbParams(aWritten.at(5))); // count and five per edge
  // Members of 0 and of 2 curves: five and nine parameters.
  EXPECT_EQ(1u + 1u + 5u + 9u, nbParams(aWritten.at(7)));
  EXPECT_EQ("508,2,0,5,1,1,0,0,5,2,0,2,1,3,0,3;", aWritten.at(7));
  EXPECT_EQ(1u + 3u, nbParams(aWritten.at(13)));
  EXPECT_EQ(1u + 7u, nbParams(aWritten.at(15)));
  EXPECT_EQ("186,11,0,2,11,1,11,0;", aWritten.at(15));
}
} // namespace
