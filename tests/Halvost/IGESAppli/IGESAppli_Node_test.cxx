// Finite-element nodes: the displacement system, its kind and the moved
// coordinates, the checks, and the record written back, copied and dumped.
#include "IGESAppli_TestKit.hxx"

#include <IGESAppli_HArray1OfNode.hxx>
#include <IGESAppli_Node.hxx>
#include <Standard_DimensionMismatch.hxx>
#include <Standard_OutOfRange.hxx>
#include <Standard_RangeError.hxx>

using namespace IGESAppliTest;

namespace {
// A transformation matrix of the form: identity rotation, translation (1, 2, 3).
IGESTest::Entity translation(const int theForm)
{
  // The twelve values form three rows, each with three rotation factors and then one shift: 1, 0,
  // 0 with 1; 0, 1, 0 with 2; 0, 0, 1 with 3. The shifts differ, so a mixed-up axis would show in
  // the moved point.
  return record(124, theForm, "124,1.,0.,0.,1.,0.,1.,0.,2.,0.,0.,1.,3.;");
}
} // namespace

TEST(IGESAppli_Node, SystemKindAndMovedCoordinates)
{
  // Nodes 1 to 4 (DE 9 to 15): a Cartesian system of form 11, form 0,
  // form 13, none.
  const Handle(IGESData_IGESModel) aModel =
    ReadRecords({translation(11), translation(0), translation(13), record(134, 0, "134,1.,1.,1.,1;"),
                 record(134, 0, "134,1.,1.,1.,3;"), record(134, 0, "134,1.,1.,1.,5;"), record(134, 0, "134,1.,1.,1.;")});
  // ReadRecords hands back a null handle when the file cannot be read, so the test has to stop
  // here, before the model is used.
  ASSERT_FALSE(aModel.IsNull());
  struct Expected
  {
    int  myNum, mySystemType;
    bool myFormFail;
  };
  // The expected system type is the form number of the matrix less 9: form 11 gives 2, form 13
  // gives 4, and form 0 gives -9, the one value here that comes with the form fail. Node 7 names
  // no matrix and gives 0.
  const Expected aCases[] = {{4, 2, false}, {5, -9, true}, {6, 4, false}, {7, 0, false}};
  for (const Expected& aCase : aCases)
  {
    EXPECT_TRUE(ReadKeys(aModel, aCase.myNum).empty()) << aCase.myNum;
    const Handle(IGESAppli_Node) aNode = entityOf<IGESAppli_Node>(aModel, aCase.myNum);
    ASSERT_FALSE(aNode.IsNull());
    EXPECT_EQ(aCase.mySystemType, aNode->SystemType()) << aCase.myNum;
    EXPECT_EQ(aCase.myFormFail, Has(Keys(CheckAppli(aModel, aCase.myNum)), "System : Incorrect FormNumber (not 10-11-12)"))
      << aCase.myNum;
    // Coord() gives the values as read, compared with tolerance 0, whatever the system; the matrix
    // enters only through TransformedNodalCoord().
    EXPECT_TRUE(aNode->Coord().IsEqual(gp_Pnt(1.0, 1.0, 1.0), 0.0));
  }
  // (1, 1, 1) moved by (1, 2, 3); the node without system stays.
  EXPECT_TRUE(entityOf<IGESAppli_Node>(aModel, 4)->TransformedNodalCoord().IsEqual(gp_Pnt(2.0, 3.0, 4.0), 1e-12));
  EXPECT_TRUE(entityOf<IGESAppli_Node>(aModel, 7)->TransformedNodalCoord().IsEqual(gp_Pnt(1.0, 1.0, 1.0), 0.0));
  EXPECT_TRUE(entityOf<IGESAppli_Node>(aModel, 7)->System().IsNull());

  const std::map<int, std::string> aWritten = Written(aModel);
  // The map is keyed by directory number, 2n - 1 for entity n: entity 4 is found at 7 and entity 7
  // at 13. The pointer that the last node left out is written as an explicit 0.
  EXPECT_EQ("134,1.,1.,1.,1;", aWritten.at(7));
  EXPECT_EQ("134,1.,1.,1.,0;", aWritten.at(13));
  const Handle(IGESData_IGESModel) aCopy = CopyAppli(aModel);
  EXPECT_EQ(aWritten, Written(aCopy));
  // The copied node must point at the matrix of its own model; a node still holding the matrix of
  // aModel would fail this comparison of handles.
  EXPECT_EQ(Handle(IGESData_TransfEntity)::DownCast(aCopy->Entity(1)), entityOf<IGESAppli_Node>(aCopy, 4)->System());

  EXPECT_NE(std::string::npos, DumpAppli(aModel, 7, 1).find("IGESAppli_Node\n Nodal Coords : 1st 1  2nd : 1  3rd : 1\n"
                                                            "Nodal Displacement Coordinate System : Global Cartesian "
                                                            "Coordinate System (default)\n"));
  // At level 0 the matrix is named by its number and directory entry; level 1 adds its type and
  // form.
  EXPECT_NE(std::string::npos, DumpAppli(aModel, 4, 0).find("Nodal Displacement Coordinate System :         1:D1"));
  EXPECT_NE(std::string::npos, DumpAppli(aModel, 4, 1).find("Nodal Displacement Coordinate System : 1:D1  Type:124  Form:11"));
}

TEST(IGESAppli_Node, ChecksAndDirectoryForm)
{
  // 1: no subscript, no transformation, use flag 4: the two fails in order.
  // 2: subscript 7, transformation and use flag 4, form 1 in the entry: a
  //    read warning, form 0 kept.
  IGESTest::Entity aBare = record(134, 0, "134,0.,0.,0.,0;");
  aBare.myDir.myUse      = 4;
  IGESTest::Entity aFull = record(134, 1, "134,0.,0.,0.,0;");
  aFull.myDir.myUse      = 4;
  // Directory number 5 is the third record, the translation (2 * 3 - 1). Applied to the
  // coordinates, it would turn the origin into (1, 2, 3), which the last expectation rules out.
  aFull.myDir.myTransf   = 5;
  aFull.myDir.mySubscript = "7";
  const Handle(IGESData_IGESModel) aModel = ReadRecords({aBare, aFull, translation(0)});
  ASSERT_FALSE(aModel.IsNull());
  const std::vector<std::string> aFails = Keys(CheckAppli(aModel, 1));
  ASSERT_EQ(2u, aFails.size());
  EXPECT_EQ("SubScript Number expected (for Node Number) not present", aFails[0]);
  EXPECT_EQ("Transformation Matrix expected, not present", aFails[1]);

  EXPECT_FALSE(ReadKeys(aModel, 2, true).empty());
  const Handle(IGESAppli_Node) aNode = entityOf<IGESAppli_Node>(aModel, 2);
  EXPECT_EQ(0, aNode->FormNumber());
  EXPECT_EQ(7, aNode->SubScriptNumber());
  EXPECT_TRUE(Keys(CheckAppli(aModel, 2)).empty());
  // The directory transformation does not move the nodal coordinates.
  EXPECT_TRUE(aNode->TransformedNodalCoord().IsEqual(gp_Pnt(0.0, 0.0, 0.0), 0.0));
}

TEST(IGESAppli_Node, Arrays)
{
  // An upper bound one below the lower one means length 0, which the array refuses.
  EXPECT_THROW(IGESAppli_HArray1OfNode(1, 0), Standard_RangeError);
  IGESAppli_Array1OfNode aTwo(1, 2), aThree(1, 3);
  // Assign needs equal lengths; here 2 meets 3.
  EXPECT_THROW(aTwo.Assign(aThree), Standard_DimensionMismatch);
  const Handle(IGESAppli_Node) aNode = new IGESAppli_Node();
  // Init puts the one handle in all three places, so the list built from this array gives the same
  // node at index 3.
  aThree.Init(aNode);
  const Handle(IGESAppli_HArray1OfNode) aList = new IGESAppli_HArray1OfNode(aThree);
  EXPECT_EQ(aNode, aList->Value(3));
  EXPECT_THROW(aList->Value(0), Standard_OutOfRange);
}
