// Boundary-representation entities read from small files: a solid whose
// entities refer to each other, written back to the same records, checked,
// copied and dumped, with their forms kept; and the failures of reading.
#include "IGESSolid_TestKit.hxx"

#include <IGESGeom_Line.hxx>
#include <IGESGeom_Plane.hxx>
#include <IGESSolid_EdgeList.hxx>
#include <IGESSolid_Face.hxx>
#include <IGESSolid_Loop.hxx>
#include <IGESSolid_ManifoldSolid.hxx>
#include <IGESSolid_Shell.hxx>
#include <IGESSolid_VertexList.hxx>
#include <Message_Msg.hxx>
#include <TCollection_AsciiString.hxx>

namespace {
using namespace IGESSolidTest;

// A B-rep entity: subordinate (status 01), as its directory rules require.
Entity brep(const int theType, const int theForm, const std::string& theParams)
{
  Entity anEnt      = entity(theType, theForm, theParams);
  anEnt.myStatus[1] = 1;
  return anEnt;
}

// The unit square of the plane z = 0 as one face of an open shell, inside
// a solid that also has it, reversed, as its void shell; a second loop of
// form 0 holds the vertex 2 alone.  Directory numbers: 1 vertex list, 3 to 9
// the four sides, 11 edge list, 13 plane, 15 loop, 17 face, 19 open shell,
// 21 solid, 23 closed shell, 25 vertex loop.
std::vector<Entity> squareSolid()
{
  return {brep(502, 1, "502,4,0.,0.,0.,1.,0.,0.,1.,1.,0.,0.,1.,0.;"),
          entity(110, 0, "110,0.,0.,0.,1.,0.,0.;"),
          entity(110, 0, "110,1.,0.,0.,1.,1.,0.;"),
          entity(110, 0, "110,1.,1.,0.,0.,1.,0.;"),
          entity(110, 0, "110,0.,1.,0.,0.,0.,0.;"),
          brep(504, 1, "504,4,3,1,1,1,2,5,1,2,1,3,7,1,3,1,4,9,1,4,1,1;"),
          entity(108, 0, "108,0.,0.,1.,0.,0,0.,0.,0.,0.;"),
          brep(508, 1, "508,4,0,11,1,1,1,1,3,0,11,2,1,0,0,11,3,0,0,0,11,4,1,0;"),
          brep(510, 1, "510,13,1,1,15;"),
          brep(514, 2, "514,1,17,1;"),
          entity(186, 0, "186,19,1,1,23,0;"),
          brep(514, 1, "514,1,17,0;"),
          brep(508, 0, "508,1,1,1,2,0,0;")};
}

TEST(IGESSolidBRepFile, ReadsASolidWhoseEntitiesReferToEachOther)
{
  const Handle(IGESData_IGESModel) aModel = ReadFile(squareSolid());
  ASSERT_FALSE(aModel.IsNull());
  ASSERT_EQ(13, aModel->NbEntities());
  for (Standard_Integer i = 1; i <= aModel->NbEntities(); ++i)
  {
    EXPECT_TRUE(ReadKeys(aModel, i).empty()) << i;
    EXPECT_TRUE(ReadKeys(aModel, i, true).empty()) << i;
    EXPECT_EQ(0, CheckOf(aModel, i)->NbFails()) << i;
  }

  const Handle(IGESSolid_VertexList) aVertices = entityOf<IGESSolid_VertexList>(aModel, 1);
  const Handle(IGESSolid_EdgeList)   anEdges   = entityOf<IGESSolid_EdgeList>(aModel, 6);
  ASSERT_EQ(4, anEdges->NbEdges());
  // Each edge runs from one corner to the next, as its line does.
  for (Standard_Integer i = 1; i <= 4; ++i)
  {
    const Handle(IGESGeom_Line) aLine = Handle(IGESGeom_Line)::DownCast(anEdges->Curve(i));
    ASSERT_FALSE(aLine.IsNull());
    EXPECT_EQ(aVertices, anEdges->StartVertexList(i));
    EXPECT_EQ(aVertices, anEdges->EndVertexList(i));
    EXPECT_EQ(i, anEdges->StartVertexIndex(i));
    EXPECT_EQ(i % 4 + 1, anEdges->EndVertexIndex(i));
    EXPECT_EQ(0.0, aLine->StartPoint().Distance(aVertices->Vertex(anEdges->StartVertexIndex(i))));
    EXPECT_EQ(0.0, aLine->EndPoint().Distance(aVertices->Vertex(anEdges->EndVertexIndex(i))));
  }

  const Handle(IGESSolid_Loop) aLoop = entityOf<IGESSolid_Loop>(aModel, 8);
  ASSERT_EQ(4, aLoop->NbEdges());
  for (Standard_Integer i = 1; i <= 4; ++i)
  {
    EXPECT_EQ(0, aLoop->EdgeType(i));
    EXPECT_EQ(Handle(IGESData_IGESEntity)(anEdges), aLoop->Edge(i));
    EXPECT_EQ(i, aLoop->ListIndex(i));
    EXPECT_EQ(i != 3, aLoop->Orientation(i));
  }
  EXPECT_EQ(1, aLoop->NbParameterCurves(1));
  EXPECT_TRUE(aLoop->IsIsoparametric(1, 1));
  EXPECT_EQ(anEdges->Curve(1), aLoop->ParametricCurve(1, 1));
  EXPECT_EQ(0, aLoop->NbParameterCurves(2));
  EXPECT_TRUE(aLoop->IsBound());

  const Handle(IGESSolid_Face) aFace = entityOf<IGESSolid_Face>(aModel, 9);
  EXPECT_EQ(aModel->Entity(7), aFace->Surface());
  EXPECT_TRUE(aFace->HasOuterLoop());
  ASSERT_EQ(1, aFace->NbLoops());
  EXPECT_EQ(aLoop, aFace->Loop(1));

  // The forms of the directory entries are kept: an open shell stays open,
  // a loop of form 0 is not bound.
  const Handle(IGESSolid_Shell) anOpen = entityOf<IGESSolid_Shell>(aModel, 10);
  EXPECT_FALSE(anOpen->IsClosed());
  EXPECT_EQ(2, anOpen->FormNumber());
  EXPECT_EQ(aFace, anOpen->Face(1));
  EXPECT_TRUE(anOpen->Orientation(1));
  const Handle(IGESSolid_Shell) aClosed = entityOf<IGESSolid_Shell>(aModel, 12);
  EXPECT_TRUE(aClosed->IsClosed());
  EXPECT_FALSE(aClosed->Orientation(1));
  const Handle(IGESSolid_Loop) aVertexLoop = entityOf<IGESSolid_Loop>(aModel, 13);
  EXPECT_FALSE(aVertexLoop->IsBound());
  EXPECT_EQ(1, aVertexLoop->EdgeType(1));
  EXPECT_EQ(Handle(IGESData_IGESEntity)(aVertices), aVertexLoop->Edge(1));

  const Handle(IGESSolid_ManifoldSolid) aSolid = entityOf<IGESSolid_ManifoldSolid>(aModel, 11);
  EXPECT_EQ(anOpen, aSolid->Shell());
  EXPECT_TRUE(aSolid->OrientationFlag());
  ASSERT_EQ(1, aSolid->NbVoidShells());
  EXPECT_EQ(aClosed, aSolid->VoidShell(1));
  EXPECT_FALSE(aSolid->VoidOrientationFlag(1));

  // Written back: the same records and forms.
  const std::map<int, std::string> aWritten = WrittenParams(aModel);
  const std::vector<Entity>        aFile    = squareSolid();
  for (const int aDE : {1, 11, 15, 17, 19, 21, 23, 25})
    EXPECT_EQ(aFile[(aDE - 1) / 2].myParams, aWritten.at(aDE)) << aDE;
  const std::map<int, int> aForms = WrittenForms(aModel);
  EXPECT_EQ(2, aForms.at(19));
  EXPECT_EQ(1, aForms.at(23));
  EXPECT_EQ(0, aForms.at(25));
  expectStableRecords(aModel);
}

TEST(IGESSolidBRepFile, CopiesKeepFormsAndReferences)
{
  const Handle(IGESData_IGESModel) aModel = ReadFile(squareSolid());
  const Handle(IGESData_IGESModel) aCopy  = CopyOf(aModel);
  ASSERT_EQ(13, aCopy->NbEntities());
  EXPECT_EQ(WrittenParams(aModel), WrittenParams(aCopy));
  EXPECT_EQ(WrittenForms(aModel), WrittenForms(aCopy));
  const Handle(IGESSolid_Shell) anOpen = entityOf<IGESSolid_Shell>(aCopy, 10);
  EXPECT_FALSE(anOpen->IsClosed());
  EXPECT_FALSE(entityOf<IGESSolid_Loop>(aCopy, 13)->IsBound());
  // The references lead to the copies, never back to the source.
  EXPECT_EQ(aCopy->Entity(9), anOpen->Face(1));
  EXPECT_EQ(aCopy->Entity(6), entityOf<IGESSolid_Loop>(aCopy, 8)->Edge(2));
  EXPECT_EQ(aCopy->Entity(1), entityOf<IGESSolid_EdgeList>(aCopy, 6)->EndVertexList(4));
  EXPECT_EQ(aCopy->Entity(12), entityOf<IGESSolid_ManifoldSolid>(aCopy, 11)->VoidShell(1));
  EXPECT_NE(aModel->Entity(8), aCopy->Entity(8));
}

TEST(IGESSolidBRepFile, SharedEntitiesInOrder)
{
  const Handle(IGESData_IGESModel) aModel = ReadFile(squareSolid());
  Interface_ShareTool              aShares(aModel, protocol());
  const struct
  {
    int              myEntity;
    std::vector<int> myShared; // entity numbers, in order
  } aCases[] = {{1, {}}, {6, {2, 1, 3, 4, 5}}, {8, {6, 2}}, {9, {7, 8}}, {10, {9}}, {11, {10, 12}}, {13, {1}}};
  for (const auto& aCase : aCases)
  {
    std::vector<int> aGot;
    for (Interface_EntityIterator anIter = aShares.Shareds(aModel->Entity(aCase.myEntity)); anIter.More();
         anIter.Next())
      aGot.push_back(aModel->Number(anIter.Value()));
    EXPECT_EQ(aCase.myShared, aGot) << aCase.myEntity;
  }
}

// The messages read for entity 1 of theFile, joined by "|".
std::string readMessages(const std::vector<Entity>& theFile, const Handle(IGESData_IGESModel)& theModel)
{
  (void)theFile;
  std::string aRes;
  for (const std::string& aKey : ReadKeys(theModel, 1))
    aRes += aKey + "|";
  return aRes;
}

TEST(IGESSolidBRepFile, ReadingFailures)
{
  struct Case
  {
    std::vector<Entity> myFile;
    const char*         myFails;  // the reading fails of entity 1, each followed by "|"
    const char*         myReason; // the key whose text the first fail carries, if any
  };
  const Entity aVertices = brep(502, 1, "502,3,0.,0.,0.,1.,0.,0.,0.,1.,0.;");
  const Entity aLine     = entity(110, 0, "110,0.,0.,0.,1.,0.,0.;");
  const Entity aLoop     = brep(508, 1, "508,1,1,3,1,1,0;");
  const Case   aCases[]  = {
         // Counts: not positive, not an integer, more than the entity holds (the
      // last ones overflow 32 bits once multiplied by their item size).
      {{brep(502, 1, "502,0;")}, "XSTEP_182|", nullptr},
      {{brep(502, 1, "502,-2,1.,2.,3.;")}, "XSTEP_182|", nullptr},
      {{brep(502, 1, "502,1HA,1.,2.,3.;")}, "XSTEP_182|", nullptr},
      {{brep(502, 1, "502,2000000000,1.,2.,3.;")}, "XSTEP_182|", nullptr},
      {{brep(504, 1, "504,1000000000,3,3,1,3,2;"), aVertices}, "XSTEP_184|", nullptr},
      {{brep(508, 1, "508,1500000000,1,3,1,1,0;"), aVertices}, "XSTEP_184|", nullptr},
      {{brep(514, 1, "514,1500000000,3,1;")}, "XSTEP_200|", nullptr},
      {{brep(186, 0, "186,0,1,1500000000,3,1;")}, "XSTEP_178|XSTEP_181|", "IGES_216"},
      {{brep(508, 1, "508,1,1,3,1,1,2000000000,1,5;"), aVertices, aLine}, "XSTEP_192|", nullptr},
      // Pointers of the wrong kind or null.
      {{brep(504, 1, "504,1,5,5,1,3,2;"), aVertices, aLine}, "XSTEP_188|", "IGES_218"},
      {{brep(504, 1, "504,1,0,3,1,3,2;"), aVertices}, "XSTEP_185|", "IGES_216"},
      {{brep(508, 1, "508,1,0,5,1,1,0;"), aVertices, aLine}, "XSTEP_190|", nullptr},
      // An edge that cannot be read at all: only its own fail.
      {{brep(508, 1, "508,1,0,0,1,1,0;")}, "XSTEP_193|", "IGES_216"},
      {{brep(508, 1, "508,1,0,3,1,2,0;"), aVertices}, "XSTEP_180|", nullptr},
      {{brep(508, 1, "508,1,0,3,1,1,1,3,0;"), aVertices}, "XSTEP_195|XSTEP_194|", nullptr},
      {{brep(510, 1, "510,0,1,1,3;"), aLoop}, "XSTEP_196|", "IGES_216"},
      {{brep(510, 1, "510,5,2,1,3,7;"), aLoop, aLine, aVertices}, "XSTEP_199|", "IGES_218"},
      {{brep(514, 1, "514,2,3,1,0,0;"), brep(510, 1, "510,0,0,0;")}, "XSTEP_201|", "IGES_216"},
      {{brep(186, 0, "186,3,1,0;"), brep(510, 1, "510,0,0,0;")}, "XSTEP_178|", "IGES_218"},
      {{brep(186, 0, "186,3,1,1,3,2;"), brep(514, 1, "514,0;")}, "XSTEP_180|", nullptr},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.myFile.front().myParams);
    const Handle(IGESData_IGESModel) aModel = ReadFile(aCase.myFile);
    ASSERT_FALSE(aModel.IsNull());
    EXPECT_EQ(aCase.myFails, readMessages(aCase.myFile, aModel));
    const Handle(Interface_Check) aCheck = aModel->Check(1, Standard_False);
    if (aCase.myReason != nullptr && aCheck->NbFails() > 0)
    {
      const TCollection_AsciiString aReason(Message_Msg(aCase.myReason).Value(), '?');
      EXPECT_NE(std::string::npos, std::string(aCheck->CFail(1)).find(aReason.ToCString())) << aCheck->CFail(1);
    }
    // Whatever was read is written, checked, copied and dumped without raising.
    EXPECT_NO_THROW(WrittenParams(aModel));
    EXPECT_NO_THROW(CheckOf(aModel, 1));
    EXPECT_NO_THROW(CopyOf(aModel));
    for (const Standard_Integer aLevel : {0, 4, 5, 6})
      EXPECT_NO_THROW(DumpOf(aModel, aModel->Entity(1), aLevel));
  }
}
} // namespace

namespace {
// Whether theText holds theLine as one whole line.
bool hasLine(const std::string& theText, const std::string& theLine)
{
  std::istringstream aLines(theText);
  std::string        aLine;
  while (std::getline(aLines, aLine))
    if (aLine == theLine)
      return true;
  return false;
}

TEST(IGESSolidBRepFile, DumpsByLevel)
{
  const Handle(IGESData_IGESModel) aModel = ReadFile(squareSolid());
  const auto                       dump   = [&](const int theEnt, const int theLevel) {
    return DumpOf(aModel, aModel->Entity(theEnt), theLevel);
  };
  // Vertex list: the points from level 5, a note at level 4.
  EXPECT_TRUE(hasLine(dump(1, 4), "Vertices :  (Count : 4) [content : ask level > 4, transformed : level > 5]"));
  EXPECT_TRUE(hasLine(dump(1, 5), "Vertices :  (Count : 4) : (0,0,0) (1,0,0) (1,1,0) (0,1,0)"));
  // Edge list: only the counts below level 5.
  const std::string anEdges3 = dump(6, 3);
  EXPECT_EQ("IGESSolid_EdgeList\nNumber of edge tuples : 4\n\n", anEdges3);
  EXPECT_TRUE(hasLine(dump(6, 4), "End Vertex List : End Vertex Index :  (Count : 4) [content : ask level > 4]"));
  const std::string anEdges6 = dump(6, 6);
  EXPECT_NE(std::string::npos, anEdges6.find("[4]:Curve : 5:D9  Type:110"));
  EXPECT_NE(std::string::npos, anEdges6.find(", 4)  End : ("));
  // Loop: the members above level 4, their curves above level 5.
  EXPECT_TRUE(hasLine(dump(8, 4), "Parametric flags  :  (Count : 4) [content : ask level > 4]"));
  const std::string aLoop5 = dump(8, 5);
  EXPECT_NE(std::string::npos, aLoop5.find("Number of parametric curves : 1[ ask level > 5 for content ]"));
  EXPECT_NE(std::string::npos, aLoop5.find("Index : 3, Orientation flag : Negative"));
  EXPECT_NE(std::string::npos, dump(8, 6).find(" [ [1]:  Isoparametric flag : True  Parametric curve : 2:D3"));
  // Face, shell and solid.
  EXPECT_TRUE(hasLine(dump(9, 5), "Outer loop is present (First one)"));
  EXPECT_TRUE(hasLine(dump(9, 6), "[  1]:8:D15  Type:508  Form:1   Class:IGESSolid_Loop"));
  EXPECT_TRUE(hasLine(dump(10, 4), "Orientation flags :  (Count : 1) [content : ask level > 4]"));
  EXPECT_NE(std::string::npos, dump(10, 5).find("[1]:  Face : 9:D17  Type:510"));
  EXPECT_NE(std::string::npos, dump(12, 6).find("  - Orientation flag : False"));
  const std::string aSolid4 = dump(11, 4);
  EXPECT_TRUE(hasLine(aSolid4, "Orientation agrees with the underlying surface"));
  EXPECT_TRUE(hasLine(aSolid4, "Orientation flags :  (Count : 1) [content : ask level > 4]"));
  EXPECT_EQ(std::string::npos, aSolid4.find("Void shell : "));
  EXPECT_NE(std::string::npos, dump(11, 6).find("[1]:  Void shell : 12:D23  Type:514  Form:1"));
}
} // namespace
