// Files whose references close into cycles, or nest very deep, read and
// translated whole: a fail on the entity where the walk closes (or stops),
// the rest of the file translated, the shapes written back.
#include "../IGESFile/IGESFile_TestFile.hxx"

#include <BRep_Tool.hxx>
#include <IGESControl_Reader.hxx>
#include <IGESControl_Writer.hxx>
#include <IGESData_IGESModel.hxx>
#include <IGESToBRep_ReferenceWalk.hxx>
#include <Interface_Check.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Vertex.hxx>
#include <Transfer_TransientProcess.hxx>

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace
{
struct Ent
{
  int         myType;
  int         myForm;
  std::string myParams;
  int         myTransf = 0; // directory number of a transformation matrix
};

// A file read and its roots translated through the reader.
class Translation
{
public:
  explicit Translation(const std::vector<Ent>& theEnts)
  {
    std::vector<IGESTest::Entity> aRecs;
    for (const Ent& anEnt : theEnts)
    {
      IGESTest::Entity aRec;
      aRec.myDir.myType   = anEnt.myType;
      aRec.myDir.myForm   = anEnt.myForm;
      aRec.myDir.myTransf = anEnt.myTransf;
      aRec.myParams       = anEnt.myParams;
      aRecs.push_back(aRec);
    }
    const IGESTest::TempFile aFile(
      IGESTest::Join(IGESTest::FileRecords({"reference cycles"}, IGESTest::GlobalText(), aRecs)));
    myIsRead = myReader.ReadFile(aFile.Name()) == IFSelect_RetDone;
    if (!myIsRead)
      return;
    myReader.TransferRoots();
    myShape = myReader.OneShape();
  }

  bool                 IsRead() const { return myIsRead; }
  const TopoDS_Shape&  Shape() const { return myShape; }
  Handle(IGESData_IGESEntity) Entity(const int theRank) const { return myReader.IGESModel()->Entity(theRank); }

  // The keys of the fails of the translation on the entity of that rank.
  std::vector<std::string> Fails(const int theRank) const
  {
    std::vector<std::string>      aKeys;
    const Handle(Interface_Check) aCheck = myReader.WS()->MapReader()->Check(Entity(theRank));
    for (int i = 1; !aCheck.IsNull() && i <= aCheck->NbFails(); ++i)
      aKeys.emplace_back(aCheck->CFail(i, Standard_False));
    return aKeys;
  }
  // The text of the first fail on the entity of that rank.
  std::string FailText(const int theRank) const
  {
    const Handle(Interface_Check) aCheck = myReader.WS()->MapReader()->Check(Entity(theRank));
    return aCheck.IsNull() || aCheck->NbFails() == 0 ? std::string() : std::string(aCheck->CFail(1));
  }
  // The ranks of the entities with a fail of that key.
  std::vector<int> RanksWith(const std::string& theKey) const
  {
    std::vector<int> aRanks;
    for (int i = 1; i <= myReader.IGESModel()->NbEntities(); ++i)
      for (const std::string& aKey : Fails(i))
        if (aKey == theKey)
          aRanks.push_back(i);
    return aRanks;
  }

private:
  IGESControl_Reader myReader;
  bool               myIsRead = false;
  TopoDS_Shape       myShape;
};

int nbEdges(const TopoDS_Shape& theShape)
{
  TopTools_IndexedMapOfShape aMap;
  if (!theShape.IsNull())
    TopExp::MapShapes(theShape, TopAbs_EDGE, aMap);
  return aMap.Extent();
}

// Whether an edge of theShape runs from theA to theB (either way).
bool hasEdge(const TopoDS_Shape& theShape, const gp_Pnt& theA, const gp_Pnt& theB)
{
  for (TopExp_Explorer anExp(theShape, TopAbs_EDGE); anExp.More(); anExp.Next())
  {
    TopoDS_Vertex aV1, aV2;
    TopExp::Vertices(TopoDS::Edge(anExp.Current()), aV1, aV2);
    if (aV1.IsNull() || aV2.IsNull())
      continue;
    const gp_Pnt aP1 = BRep_Tool::Pnt(aV1), aP2 = BRep_Tool::Pnt(aV2);
    if ((aP1.Distance(theA) < 1e-6 && aP2.Distance(theB) < 1e-6)
        || (aP1.Distance(theB) < 1e-6 && aP2.Distance(theA) < 1e-6))
      return true;
  }
  return false;
}

// Both writing modes give a file of the shape.
void expectWritten(const TopoDS_Shape& theShape)
{
  for (const int aMode : {0, 1})
  {
    IGESControl_Writer aWriter("MM", aMode);
    EXPECT_TRUE(aWriter.AddShape(theShape)) << aMode;
    aWriter.ComputeModel();
    std::ostringstream aStream;
    EXPECT_TRUE(aWriter.Write(aStream)) << aMode;
    EXPECT_NE(aStream.str().find("S      1"), std::string::npos) << aMode;
  }
}

// A free line at y = 2 after the entities of each case: it must be there.
const char* const THE_FREE_LINE = "110,0.,2.,0.,1.,2.,0.;";

struct CycleCase
{
  const char*      myName;
  std::vector<Ent> myEnts;
  int              myCyclic;  // rank of the entity met again
  const char*      myKey;     // its fail
  const char*      myThrough; // in the text of the fail
  int              myNbEdges; // edges of the whole result
};
} // namespace

TEST(IGESControl_ReferenceCycle, EachKindOfCycleFailsOnItsEntityAndTheRestIsTranslated)
{
  // A bilinear patch on [0, 1] x [0, 1] at z = 0.
  const std::string aPatch = "128,1,1,1,1,0,0,1,0,0,0.,0.,1.,1.,0.,0.,1.,1.,1.,1.,1.,1.,"
                             "0.,0.,0.,1.,0.,0.,0.,1.,0.,1.,1.,0.,0.,1.,0.,1.;";
  const std::vector<CycleCase> aCases = {
    // D1 {D3, D5}; D3 {D7, D3}: the group D3 holds itself.
    {"group",
     {{402, 1, "402,2,3,5;"},
      {402, 1, "402,2,7,3;"},
      {110, 0, "110,0.,0.,0.,1.,0.,0.;"},
      {110, 0, "110,0.,1.,0.,1.,1.,0.;"},
      {110, 0, THE_FREE_LINE}},
     2, "IGES_1006", "D3 > D3", 3},
    // D1 {D3, D5}; D5 {D7, D5}: the composite curve D5 holds itself.
    {"composite curve",
     {{102, 0, "102,2,3,5;"},
      {110, 0, "110,0.,0.,0.,1.,0.,0.;"},
      {102, 0, "102,2,7,5;"},
      {110, 0, "110,1.,0.,0.,2.,0.,0.;"},
      {110, 0, THE_FREE_LINE}},
     3, "IGES_1006", "D5 > D5", 3},
    // The group D1 holds the curve on surface D3, whose model-space curve
    // is D3 itself; its parameter curve D7 still makes its edge.
    {"curve on surface",
     {{402, 1, "402,1,3;"}, {142, 0, "142,0,5,7,3,2;"}, {128, 0, aPatch}, {110, 0, "110,0.,0.,0.,1.,0.,0.;"},
      {110, 0, THE_FREE_LINE}},
     2, "IGES_1006", "D3 > D3", 2},
    // The instance D1 of the definition D3 {D5, D7}, where D7 is another
    // instance of D3.
    {"subfigure",
     {{408, 0, "408,3,0.,0.,0.,1.;"},
      {308, 0, "308,0,3HSUB,2,5,7;"},
      {110, 0, "110,0.,0.,0.,1.,0.,0.;"},
      {408, 0, "408,3,5.,0.,0.,1.;"},
      {110, 0, THE_FREE_LINE}},
     2, "IGES_1006", "D3 > D7 > D3", 2},
    // The line D1 lies in the group D5; its single parent (the property
    // D7) is the line D3, whose single parent (D9) is D1 again.
    {"associativity",
     {{110, 0, "110,0.,0.,0.,1.,0.,0.,0,1,7;"},
      {110, 0, "110,0.,1.,0.,1.,1.,0.,0,1,9;"},
      {402, 1, "402,1,1;"},
      {402, 9, "402,1,1,3,1;"},
      {402, 9, "402,1,1,1,3;"},
      {110, 0, THE_FREE_LINE}},
     1, "IGES_1009", "at D1", 2},
  };
  for (const CycleCase& aCase : aCases)
  {
    SCOPED_TRACE(aCase.myName);
    Translation aT(aCase.myEnts);
    ASSERT_TRUE(aT.IsRead());
    EXPECT_EQ(aT.RanksWith(aCase.myKey), std::vector<int>{aCase.myCyclic});
    const std::string aText = aT.FailText(aCase.myCyclic);
    EXPECT_NE(aText.find(aCase.myThrough), std::string::npos) << aText;
    EXPECT_EQ(nbEdges(aT.Shape()), aCase.myNbEdges);
    EXPECT_TRUE(hasEdge(aT.Shape(), gp_Pnt(0, 2, 0), gp_Pnt(1, 2, 0)));
    expectWritten(aT.Shape());
  }
}

TEST(IGESControl_ReferenceCycle, MatrixChainClosingOnItselfStopsWhereItCloses)
{
  // The line D5 under D1, a translation by (1, 0, 0) itself under D3, a
  // translation by (0, 2, 0) under D1 again: the chain applies D1 then D3
  // once each, (1, 2, 0) in all.
  Translation aT({{124, 0, "124,1.,0.,0.,1.,0.,1.,0.,0.,0.,0.,1.,0.;", 3},
                  {124, 0, "124,1.,0.,0.,0.,0.,1.,0.,2.,0.,0.,1.,0.;", 1},
                  {110, 0, "110,0.,0.,0.,1.,0.,0.;", 1},
                  {110, 0, "110,0.,5.,0.,1.,5.,0.;"}});
  ASSERT_TRUE(aT.IsRead());
  EXPECT_EQ(aT.RanksWith("IGES_1008"), std::vector<int>{3});
  EXPECT_NE(aT.FailText(3).find("D5"), std::string::npos);
  EXPECT_NE(aT.FailText(3).find("at D1"), std::string::npos);
  EXPECT_EQ(nbEdges(aT.Shape()), 2);
  EXPECT_TRUE(hasEdge(aT.Shape(), gp_Pnt(1, 2, 0), gp_Pnt(2, 2, 0)));
  EXPECT_TRUE(hasEdge(aT.Shape(), gp_Pnt(0, 5, 0), gp_Pnt(1, 5, 0)));
}

TEST(IGESControl_ReferenceCycle, DeepChainsStopAtTheDepthBoundWithAFail)
{
  constexpr int aDepth = 10000;
  constexpr int aBound = IGESToBRep_ReferenceWalk::THE_MAX_DEPTH;
  // Each link refers to the entity that follows it; the last one to a line.
  struct Chain
  {
    const char*                      myName;
    std::vector<Ent>                 myEnts;
  };
  std::vector<Chain> aChains(3);
  aChains[0].myName = "groups";
  aChains[1].myName = "subfigure instances";
  aChains[2].myName = "composite curves";
  for (int i = 0; i < aDepth; ++i)
  {
    const std::string aNext = std::to_string(2 * (i + 1) + 1);
    aChains[0].myEnts.push_back({402, 1, "402,1," + aNext + ";"});
    aChains[2].myEnts.push_back({102, 0, "102,1," + aNext + ";"});
    // The instance at rank 2i + 1 of the definition at 2i + 2, which holds
    // the next instance.
    aChains[1].myEnts.push_back({408, 0, "408," + std::to_string(4 * i + 3) + ",0.,0.,0.,1.;"});
    aChains[1].myEnts.push_back({308, 0, "308,0,1HS,1," + std::to_string(4 * i + 5) + ";"});
  }
  for (Chain& aChain : aChains)
    aChain.myEnts.push_back({110, 0, "110,0.,0.,0.,1.,0.,0.;"});

  for (const Chain& aChain : aChains)
  {
    SCOPED_TRACE(aChain.myName);
    Translation aT(aChain.myEnts);
    ASSERT_TRUE(aT.IsRead());
    // The walk holds aBound entities: the next one is refused.
    EXPECT_EQ(aT.RanksWith("IGES_1007"), std::vector<int>{aBound + 1});
    EXPECT_TRUE(aT.RanksWith("IGES_1006").empty());
    EXPECT_EQ(nbEdges(aT.Shape()), 0);
  }
}
