// Finite elements and nodal constraints: nodes and cases read by
// reference, null slots kept in place, empty lists, checks, copies, dumps.
#include "IGESAppli_TestKit.hxx"

#include <IGESAppli_FiniteElement.hxx>
#include <IGESAppli_HArray1OfFiniteElement.hxx>
#include <IGESAppli_NodalConstraint.hxx>
#include <Standard_DimensionMismatch.hxx>
#include <Standard_OutOfRange.hxx>

using namespace IGESAppliTest;

namespace {
// Two nodes (DE 1, 3) and a tabular data (DE 5).
std::vector<IGESTest::Entity> nodesAndTable()
{
  return {record(134, 0, "134,0.,0.,0.,0;"), record(134, 0, "134,1.,0.,0.,0;"),
          record(406, 11, "406,6,1,1,1,3,1,2.5;")};
}

std::vector<IGESTest::Entity> with(std::vector<IGESTest::Entity> theRecords, const IGESTest::Entity& theMore)
{
  theRecords.push_back(theMore);
  return theRecords;
}

// The shared entities of entity theNum, in order.
std::vector<Handle(Standard_Transient)> sharedOf(const Handle(IGESData_IGESModel)& theModel, const int theNum)
{
  std::vector<Handle(Standard_Transient)> aRes;
  Interface_EntityIterator anIter = Interface_ShareTool(theModel, AppliProtocol()).Shareds(theModel->Entity(theNum));
  for (anIter.Start(); anIter.More(); anIter.Next())
    aRes.push_back(anIter.Value());
  return aRes;
}
} // namespace

TEST(IGESAppli_FiniteElement, NodesByReferenceWithNullSlotsKept)
{
  // Three nodes, the second a 0 pointer: one read fail, a null slot.
  const Handle(IGESData_IGESModel) aModel =
    ReadRecords(with(nodesAndTable(), record(136, 0, "136,2,3,1,0,3,4HQUAD;")));
  ASSERT_FALSE(aModel.IsNull());
  EXPECT_EQ(1u, ReadKeys(aModel, 4).size());
  const Handle(IGESAppli_FiniteElement) anElem = entityOf<IGESAppli_FiniteElement>(aModel, 4);
  ASSERT_FALSE(anElem.IsNull());
  EXPECT_EQ(2, anElem->Topology());
  ASSERT_EQ(3, anElem->NbNodes());
  EXPECT_EQ(aModel->Entity(1), anElem->Node(1));
  EXPECT_TRUE(anElem->Node(2).IsNull());
  EXPECT_EQ(aModel->Entity(2), anElem->Node(3));
  EXPECT_THROW(anElem->Node(4), Standard_OutOfRange);
  EXPECT_EQ("QUAD", std::string(anElem->Name()->ToCString()));
  // The null slot is passed over by the iterator.
  const Handle(IGESData_IGESModel)              aFresh  = Fresh(aModel);
  const std::vector<Handle(Standard_Transient)> aShared = sharedOf(aFresh, 4);
  ASSERT_EQ(2u, aShared.size());
  EXPECT_EQ(Handle(Standard_Transient)(aModel->Entity(2)), aShared[1]);

  EXPECT_EQ("136,2,3,1,0,3,4HQUAD;", Written(aFresh).at(7));
  expectCopyWritesAlike(aFresh);
  const std::string aLevel5 = DumpAppli(aModel, 4, 5);
  EXPECT_NE(std::string::npos, aLevel5.find("Topology type : 2\nNodes :  (Count : 3) :         1:D1           D0(Null)"
                                            "           2:D3        \nElement Name : QUAD\n"));
  EXPECT_NE(std::string::npos, DumpAppli(aModel, 4, 4).find("Nodes :  (Count : 3) [content : ask level > 4]\n"));
}

TEST(IGESAppli_FiniteElement, NoNodesAndEmptyName)
{
  // No node: the element is kept with an empty list; an empty name
  // parameter is an empty name, written back empty.
  const Handle(IGESData_IGESModel) aModel =
    ReadRecords({record(136, 0, "136,1,0,;"), record(136, 0, "136,1,-2,;"), record(136, 0, "136,1,2000000000,;"),
                 record(418, 0, "418,2000000000,1,1;")});
  ASSERT_FALSE(aModel.IsNull());
  EXPECT_TRUE(ReadKeys(aModel, 1).empty());
  const Handle(IGESAppli_FiniteElement) anElem = entityOf<IGESAppli_FiniteElement>(aModel, 1);
  ASSERT_FALSE(anElem.IsNull());
  EXPECT_EQ(0, anElem->NbNodes());
  EXPECT_EQ(0, anElem->Name()->Length());
  EXPECT_TRUE(Contains(ReadKeys(aModel, 2), "negative count of values"));
  EXPECT_EQ(0, entityOf<IGESAppli_FiniteElement>(aModel, 2)->NbNodes());
  // Counts beyond the record: refused before any list is made.
  EXPECT_TRUE(Contains(ReadKeys(aModel, 3), "too many values to read"));
  EXPECT_EQ(0, entityOf<IGESAppli_FiniteElement>(aModel, 3)->NbNodes());
  EXPECT_TRUE(Contains(ReadKeys(aModel, 4), "too many values to read"));
  EXPECT_EQ(0, entityOf<IGESAppli_NodalConstraint>(aModel, 4)->NbCases());
  const Handle(IGESData_IGESModel) aFresh = Fresh(aModel);
  EXPECT_EQ("136,1,0,;", Written(aFresh).at(1));
  EXPECT_EQ("136,1,0,;", Written(aFresh).at(3));
  expectCopyWritesAlike(aFresh);
  EXPECT_NE(std::string::npos, DumpAppli(aModel, 1, 5).find("Nodes :  (Empty List)\nElement Name : \n"));
  EXPECT_NE(std::string::npos, DumpAppli(aModel, 2, 5).find("Element Name : (undefined)\n"));

  const Handle(IGESAppli_FiniteElement) aNew = new IGESAppli_FiniteElement();
  EXPECT_THROW(aNew->Init(1, new IGESAppli_HArray1OfNode(0, 1), nullptr), Standard_DimensionMismatch);
  EXPECT_EQ(0, aNew->TypeNumber());
  const Handle(IGESAppli_HArray1OfFiniteElement) aList = new IGESAppli_HArray1OfFiniteElement(1, 2);
  aList->SetValue(2, aNew);
  EXPECT_EQ(aNew, aList->Value(2));
  EXPECT_THROW(aList->SetValue(3, aNew), Standard_OutOfRange);
}

TEST(IGESAppli_NodalConstraint, CasesReadCheckedCopiedAndDumped)
{
  // 1: type 1, node 1, the table twice; 2: type 3; 3: no case.
  const Handle(IGESData_IGESModel) aModel =
    ReadRecords(with(with(with(nodesAndTable(), record(418, 0, "418,2,1,1,5,5;")), record(418, 0, "418,1,3,3,5;")),
                     record(418, 0, "418,0,2,3;")));
  ASSERT_FALSE(aModel.IsNull());
  EXPECT_TRUE(ReadKeys(aModel, 4).empty());
  const Handle(IGESAppli_NodalConstraint) aConstraint = entityOf<IGESAppli_NodalConstraint>(aModel, 4);
  ASSERT_FALSE(aConstraint.IsNull());
  EXPECT_EQ(1, aConstraint->Type());
  EXPECT_EQ(aModel->Entity(1), aConstraint->NodeEntity());
  ASSERT_EQ(2, aConstraint->NbCases());
  EXPECT_EQ(aModel->Entity(3), aConstraint->TabularData(2));
  EXPECT_THROW(aConstraint->TabularData(0), Standard_OutOfRange);
  EXPECT_TRUE(Keys(CheckAppli(aModel, 4)).empty());
  EXPECT_TRUE(Has(Keys(CheckAppli(aModel, 5)), "Type of Constraint != 1,2"));
  EXPECT_TRUE(Has(ReadKeys(aModel, 6), "Number of cases: Not Positive"));
  EXPECT_EQ(0, entityOf<IGESAppli_NodalConstraint>(aModel, 6)->NbCases());
  // The node, then the table (listed once).
  const std::vector<Handle(Standard_Transient)> aShared = sharedOf(aModel, 4);
  ASSERT_EQ(2u, aShared.size());
  EXPECT_EQ(Handle(Standard_Transient)(aModel->Entity(3)), aShared[1]);

  // The copy of a constraint writes its tabular data as read: the table's
  // dependent variable without values stays without values.
  const Handle(IGESData_IGESModel) aFresh   = Fresh(aModel);
  const std::map<int, std::string> aWritten = Written(aFresh);
  EXPECT_EQ("418,2,1,1,5,5;", aWritten.at(7));
  EXPECT_EQ("418,0,2,3;", aWritten.at(11));
  const Handle(IGESData_IGESModel) aCopy = CopyAppli(aFresh);
  EXPECT_EQ(aWritten, Written(aCopy));
  EXPECT_EQ(aCopy->Entity(3), entityOf<IGESAppli_NodalConstraint>(aCopy, 4)->TabularData(1));

  const std::string aLevel4 = DumpAppli(aModel, 4, 4);
  // The node by its directory number below level 5, in short form above.
  EXPECT_NE(std::string::npos, aLevel4.find("Node :         1:D1        \n"
                                            "Tabular Data Properties :  (Count : 2) [content : ask level > 4]\n"));
  const std::string aLevel5 = DumpAppli(aModel, 4, 5);
  EXPECT_NE(std::string::npos, aLevel5.find("Node : 1:D1  Type:134  Form:0   Class:IGESAppli_Node\n"));
  EXPECT_NE(std::string::npos, aLevel5.find("Tabular Data Properties :  (Count : 2) :         3:D5                 3:D5"));
  EXPECT_NE(std::string::npos, DumpAppli(aModel, 6, 5).find("Tabular Data Properties :  (Empty List)\n"));

  const Handle(IGESAppli_NodalConstraint) aNew = new IGESAppli_NodalConstraint();
  EXPECT_THROW(aNew->Init(1, nullptr, new IGESDefs_HArray1OfTabularData(2, 2)), Standard_DimensionMismatch);
  aNew->Init(2, nullptr, nullptr);
  EXPECT_EQ(418, aNew->TypeNumber());
}
