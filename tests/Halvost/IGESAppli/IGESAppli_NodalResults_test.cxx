// Nodal results and nodal displacements and rotations: layouts, the form
// rules, counts of 0, the dimension checks of Init, the order of the
// translations and rotations, copies and dumps.
#include "IGESAppli_Lists_TestKit.hxx"

#include <IGESAppli_NodalDisplAndRot.hxx>
#include <IGESAppli_NodalResults.hxx>
#include <Standard_DimensionMismatch.hxx>
#include <Standard_OutOfRange.hxx>


using namespace IGESAppliTest;

namespace {
// Directory numbers 1 and 3: nodes; 5: a note.
std::vector<Entity> withNodes(const std::vector<Entity>& theResults, const int theUseFlag = 3)
{
  // The three records come first in every list, so the first result is entity 4 with directory
  // number 7, the next entity 5 with number 9, then entity 6 with number 11. The parameter strings
  // of the tests point to 1, 3 and 5 and depend on this order.
  std::vector<Entity> aRecs = {entity(134, 0, "134,0.,0.,0.,0;"), entity(134, 0, "134,1.,0.,0.,0;"),
                               entity(212, 0, "212,1,2,1.,1.,1,0.,0.,0,0,0.,0.,0.,2HAB;")};
  for (Entity aRec : theResults)
  {
    // Overwrites whatever the record carried in this status entry. The tests of nodal results keep
    // the default 3, those of displacements and rotations pass 0. The loop works on copies, so the
    // caller's list is unchanged.
    aRec.myStatus[2] = theUseFlag;
    aRecs.push_back(aRec);
  }
  return aRecs;
}

// Reads as note 5, subcase 1, time 2.5, then 3 values for each of 2 nodes. After that come
// identifier 101, pointer 1 and the values 1 to 3, then identifier 102, pointer 3 and the values 4
// to 6. The count of values stands before the count of nodes.
const char* const THE_NODAL = "146,5,1,2.5,3,2,101,1,1.,2.,3.,102,3,4.,5.,6.;";

void expectXYZ(const gp_XYZ& theExpected, const gp_XYZ& theGot)
{
  expectNear(theExpected, theGot, "triple");
}
} // namespace

TEST(IGESAppli_NodalResults, ReadsWritesCopiesAndDumps)
{
  const Handle(IGESData_IGESModel) aModel = ReadAppli(withNodes({entity(146, 3, THE_NODAL)}));
  ASSERT_FALSE(aModel.IsNull());
  EXPECT_TRUE(ReadKeys(aModel, 4).empty());
  const Handle(IGESAppli_NodalResults) aRes = entityOf<IGESAppli_NodalResults>(aModel, 4);
  ASSERT_FALSE(aRes.IsNull());
  EXPECT_EQ(aModel->Entity(3), aRes->Note());
  EXPECT_EQ(1, aRes->SubCaseNumber());
  EXPECT_DOUBLE_EQ(2.5, aRes->Time());
  ASSERT_EQ(2, aRes->NbNodes());
  ASSERT_EQ(3, aRes->NbData());
  EXPECT_EQ(102, aRes->NodeIdentifier(2));
  // The pointer 3 in the record is a directory number and leads to entity 2, just as the note's 5
  // leads to entity 3.
  EXPECT_EQ(aModel->Entity(2), aRes->Node(2));
  // The node comes first and the value second, so (2, 3) is the last number of the record, while
  // node 3 in the next line is past the end.
  EXPECT_DOUBLE_EQ(6.0, aRes->Data(2, 3));
  EXPECT_THROW(aRes->Data(3, 1), Standard_OutOfRange);
  EXPECT_TRUE(Keys(CheckAppli(aModel, 4)).empty());
  EXPECT_EQ(THE_NODAL, Written(aModel).at(7));
  const Handle(IGESData_IGESModel) aCopy = CopyAppli(aModel);
  EXPECT_EQ(Written(aModel), Written(aCopy));
  const Handle(IGESAppli_NodalResults) aCopied = entityOf<IGESAppli_NodalResults>(aCopy, 4);
  EXPECT_EQ(3, aCopied->FormNumber());
  // The copied result must refer to the node of its own model. A pointer back into the source
  // model would still write the same text, so the comparison of the records alone does not prove
  // this.
  EXPECT_EQ(aCopy->Entity(1), aCopied->Node(1));

  const std::string aHeader = "IGESAppli_NodalResults\nGeneral Note : ";
  // The dump of the note stands between the header and the rest. The test therefore compares the
  // start and the end of the text and leaves the middle open.
  const std::string aLevel4 = DumpAppli(aModel, 4, 4);
  EXPECT_EQ(0u, aLevel4.find(aHeader));
  const std::string aTail4 =
    "Analysis subcase number : 1  Time used : 2.5\nNo. of nodes : 2  No. of values for a node : 3\n"
    "Node Identifiers : \nNodes : \nData :  [ask level > 5]\n";
  // Without this guard a shorter dump would make the subtraction below wrap round, and substr
  // would throw instead of giving a readable failure.
  ASSERT_GE(aLevel4.size(), aTail4.size());
  EXPECT_EQ(aTail4, aLevel4.substr(aLevel4.size() - aTail4.size()));
  // Level 5 lists the nodes but not yet their values, and level 6 adds the values. The absence of
  // "Data : [ " is what separates the two.
  const std::string aLevel5 = DumpAppli(aModel, 4, 5);
  EXPECT_NE(std::string::npos, aLevel5.find("[2]: NodeIdentifier : 102  Node : "));
  EXPECT_EQ(std::string::npos, aLevel5.find("Data : [ "));
  const std::string aLevel6 = DumpAppli(aModel, 4, 6);
  EXPECT_NE(std::string::npos, aLevel6.find("Data : \n"));
  EXPECT_NE(std::string::npos, aLevel6.find("Data : [   4  5  6 ]\n"));
}

TEST(IGESAppli_NodalResults, FormsInitAndEmptyData)
{
  const Handle(IGESData_IGESModel) aModel = ReadAppli(withNodes(
    {entity(146, 3, THE_NODAL), entity(146, 35, THE_NODAL), entity(146, 0, "146,5,1,2.5,0,2,101,1,102,3;")}));
  ASSERT_FALSE(aModel.IsNull());
  const Handle(IGESAppli_NodalResults) aRes  = entityOf<IGESAppli_NodalResults>(aModel, 4);
  const std::string                    aCount = "Incorrect count of real values in array V for FEM node";
  // The entity keeps its 3 values per node throughout and just the form changes. These forms
  // accept a count of 3, those of the next loop do not, so the fail depends on form and count
  // together.
  for (const int aForm : {0, 3, 12, 22})
  {
    aRes->SetFormNumber(aForm);
    EXPECT_FALSE(Has(Keys(CheckAppli(aModel, 4)), aCount)) << aForm;
  }
  for (const int aForm : {1, 4, 23, 29})
  {
    aRes->SetFormNumber(aForm);
    EXPECT_TRUE(Has(Keys(CheckAppli(aModel, 4)), aCount)) << aForm;
  }
  EXPECT_THROW(aRes->SetFormNumber(35), Standard_OutOfRange);
  // The refused 35 must leave the form as it was, which is 29 from the last pass of the loop
  // above.
  EXPECT_EQ(29, aRes->FormNumber());
  EXPECT_TRUE(Has(ReadKeys(aModel, 5, true), "XSTEP_71"));
  const std::vector<std::string> aForm35 = Keys(CheckAppli(aModel, 5));
  EXPECT_TRUE(Has(aForm35, "Incorrect Form Number"));
  // When the form itself is wrong no count can be expected from it, so the check reports the form
  // and is silent about the values.
  EXPECT_FALSE(Has(aForm35, aCount));

  // No value per node: no data table.
  EXPECT_TRUE(ReadKeys(aModel, 6).empty());
  const Handle(IGESAppli_NodalResults) aNoData = entityOf<IGESAppli_NodalResults>(aModel, 6);
  EXPECT_EQ(2, aNoData->NbNodes());
  EXPECT_EQ(0, aNoData->NbData());
  EXPECT_THROW(aNoData->Data(1, 1), Standard_OutOfRange);
  EXPECT_TRUE(Keys(CheckAppli(aModel, 6)).empty());
  EXPECT_EQ("146,5,1,2.5,0,2,101,1,102,3;", Written(aModel).at(11));
  // The nodes and the note are taken along because the result points to them. Entities 4 and 5
  // stay out, so the comparison covers the result without values.
  expectCopyWritesAlike(Fresh(aModel, {1, 2, 3, 6}));

  // Three identifiers and three nodes are the reference lengths that the data table must match.
  // The node handles stay null, since Init is tested here for its dimensions.
  const Handle(IGESAppli_HArray1OfNode)  aNodes  = new IGESAppli_HArray1OfNode(1, 3);
  const Handle(TColStd_HArray1OfInteger) anIdents = new TColStd_HArray1OfInteger(1, 3);
  const Handle(IGESAppli_NodalResults)   aNew    = new IGESAppli_NodalResults();
  const auto anInit = [&](const Handle(TColStd_HArray2OfReal)& theData) {
    return messageOf([&]() { aNew->Init(nullptr, 0, 0.0, anIdents, aNodes, theData); });
  };
  // Two rows for three nodes is refused. In the next line the rows fit but the columns start at 0,
  // which is refused too. With rows 1 to 3 and columns 1 to 7 Init succeeds, and the number of
  // columns becomes NbData.
  EXPECT_EQ("IGESAppli_NodalResults : Init", anInit(new TColStd_HArray2OfReal(1, 2, 1, 3)));
  EXPECT_EQ("IGESAppli_NodalResults : Init", anInit(new TColStd_HArray2OfReal(1, 3, 0, 5)));
  EXPECT_EQ("", anInit(new TColStd_HArray2OfReal(1, 3, 1, 7)));
  EXPECT_EQ(7, aNew->NbData());
  // Two identifiers against three nodes must raise the mismatch even though no data table is given
  // at all.
  EXPECT_EQ("IGESAppli_NodalResults : Init",
            messageOf([&]() { aNew->Init(nullptr, 0, 0.0, new TColStd_HArray1OfInteger(1, 2), aNodes, nullptr); }));

  // Counts beyond the record are refused before anything is made.
  const Handle(IGESData_IGESModel) aHuge =
    ReadAppli(withNodes({entity(146, 0, "146,5,1,2.5,2147483647,1,101,1;"), entity(146, 0, "146,5,1,2.5,1,-3;")}));
  ASSERT_FALSE(aHuge.IsNull());
  EXPECT_TRUE(Contains(ReadKeys(aHuge, 4), "No. of values : too many values to read"));
  EXPECT_EQ(0, entityOf<IGESAppli_NodalResults>(aHuge, 4)->NbData());
  EXPECT_TRUE(Contains(ReadKeys(aHuge, 5), "No. of nodes : negative count of values"));
  EXPECT_EQ(0, entityOf<IGESAppli_NodalResults>(aHuge, 5)->NbNodes());
}

TEST(IGESAppli_NodalDisplAndRot, TranslationsBeforeRotationsInTheRecord)
{
  // One case, two nodes: each node's translation comes first after its
  // pointer, then its rotation.
  const char* const                aParams = "138,1,5,2,201,1,1.,2.,3.,0.1,0.2,0.3,202,3,4.,5.,6.,7.,8.,9.;";
  const Handle(IGESData_IGESModel) aModel = ReadAppli(withNodes({entity(138, 0, aParams), entity(138, 1, aParams)}, 0));
  ASSERT_FALSE(aModel.IsNull());
  EXPECT_TRUE(ReadKeys(aModel, 4).empty());
  const Handle(IGESAppli_NodalDisplAndRot) aDispl = entityOf<IGESAppli_NodalDisplAndRot>(aModel, 4);
  ASSERT_FALSE(aDispl.IsNull());
  EXPECT_EQ(1, aDispl->NbCases());
  EXPECT_EQ(2, aDispl->NbNodes());
  EXPECT_EQ(aModel->Entity(3), aDispl->Note(1));
  EXPECT_EQ(202, aDispl->NodeIdentifier(2));
  // The arguments are the node and then the case. With one case (2, 1) is valid, while (1, 2)
  // below asks for a second case and must raise.
  expectXYZ(gp_XYZ(4.0, 5.0, 6.0), aDispl->TranslationParameter(2, 1));
  expectXYZ(gp_XYZ(7.0, 8.0, 9.0), aDispl->RotationalParameter(2, 1));
  expectXYZ(gp_XYZ(0.1, 0.2, 0.3), aDispl->RotationalParameter(1, 1));
  EXPECT_THROW(aDispl->TranslationParameter(1, 2), Standard_OutOfRange);
  EXPECT_EQ(aParams, Written(aModel).at(7));
  const Handle(IGESData_IGESModel) aCopy = CopyAppli(aModel);
  EXPECT_EQ(Written(aModel), Written(aCopy));
  const Handle(IGESAppli_NodalDisplAndRot) aCopied = entityOf<IGESAppli_NodalDisplAndRot>(aCopy, 4);
  // Equal written texts could hide an exchange made once in copying and undone in writing, so the
  // rotation is also read from the copy itself.
  expectXYZ(gp_XYZ(7.0, 8.0, 9.0), aCopied->RotationalParameter(2, 1));
  EXPECT_EQ(aCopy->Entity(3), aCopied->Note(1));

  // Form 1 is read with the form warning and becomes form 0.
  EXPECT_TRUE(Has(ReadKeys(aModel, 5, true), "XSTEP_71"));
  EXPECT_EQ(0, aModel->Entity(5)->FormNumber());

  const std::string aLevel4 = DumpAppli(aModel, 4, 4);
  EXPECT_NE(std::string::npos,
            aLevel4.find("General Notes :  (Count : 1) [content : ask level > 4]\nNodes :  (Count : 2) [content : ask "
                         "level > 4]NodeIdentifiers :  (Count : 2) [content : ask level > 4]Translation Parameters : "
                         "Rotational Parameters :   TO BE DONE\n\n"));
  // At level 3 the dump must end before the nodes, at level 4 it gives the counts, and at level 6
  // the triples of each node.
  const std::string aLevel3 = DumpAppli(aModel, 4, 3);
  const std::string anEnd3  = "\n\n";
  EXPECT_EQ(anEnd3, aLevel3.substr(aLevel3.size() - 2));
  EXPECT_EQ(std::string::npos, aLevel3.find("Nodes"));
  const std::string aLevel6 = DumpAppli(aModel, 4, 6);
  EXPECT_NE(std::string::npos, aLevel6.find("Rotational Parameters : Count = 1\n[1]:  -  NodeIdentifier : 201"));
  EXPECT_NE(std::string::npos, aLevel6.find("Translational Parameter : X=4, Y=5, Z=6\nRotational Parameter : X=7, "
                                            "Y=8, Z=9] \n"));
}

TEST(IGESAppli_NodalDisplAndRot, BadTriplesNoCaseAndInit)
{
  // The first record has 2 cases, so two notes, and 1 node. A text, 1HA, stands where the first
  // translation should have its X. The second has 0 cases, so the count of nodes follows at once
  // and nothing comes after the node pointer.
  const Handle(IGESData_IGESModel) aModel = ReadAppli(withNodes(
    {entity(138, 0, "138,2,5,5,1,201,1,1HA,2.,3.,0.1,0.2,0.3,4.,5.,6.,0.4,0.5,0.6;"), entity(138, 0, "138,0,1,201,1;")},
    0));
  ASSERT_FALSE(aModel.IsNull());
  EXPECT_TRUE(Contains(ReadKeys(aModel, 4), "Translation XYZ"));
  const Handle(IGESAppli_NodalDisplAndRot) aBad = entityOf<IGESAppli_NodalDisplAndRot>(aModel, 4);
  ASSERT_FALSE(aBad.IsNull());
  // The bad triple is left at zero and its three parameters are still consumed. That keeps the
  // rest in step: the rotation of case 1 is read from 0.1, and that of case 2 from 0.4.
  expectXYZ(gp_XYZ(0.0, 0.0, 0.0), aBad->TranslationParameter(1, 1));
  expectXYZ(gp_XYZ(0.1, 0.2, 0.3), aBad->RotationalParameter(1, 1));
  expectXYZ(gp_XYZ(0.4, 0.5, 0.6), aBad->RotationalParameter(1, 2));

  // No analysis case: no note and no triple, nothing raised.
  EXPECT_TRUE(ReadKeys(aModel, 5).empty());
  const Handle(IGESAppli_NodalDisplAndRot) aNoCase = entityOf<IGESAppli_NodalDisplAndRot>(aModel, 5);
  ASSERT_FALSE(aNoCase.IsNull());
  EXPECT_EQ(0, aNoCase->NbCases());
  EXPECT_EQ(1, aNoCase->NbNodes());
  // Node 1 exists but has no case, so even the first triple is out of range. Callers must look at
  // NbCases before asking for one.
  EXPECT_THROW(aNoCase->TranslationParameter(1, 1), Standard_OutOfRange);
  EXPECT_EQ("138,0,1,201,1;", Written(aModel).at(9));
  expectCopyWritesAlike(Fresh(aModel, {1, 2, 3, 5}));

  // Builds one inner list per node with a triple for each case. The list numbered theLonger gets
  // one more, and 0 matches no node, so it gives a regular set.
  const auto triples = [](const int theNbNodes, const int theNbCases, const int theLonger) {
    const Handle(IGESBasic_HArray1OfHArray1OfXYZ) aList = new IGESBasic_HArray1OfHArray1OfXYZ(1, theNbNodes);
    for (int i = 1; i <= theNbNodes; ++i)
      aList->SetValue(i, new TColgp_HArray1OfXYZ(1, i == theLonger ? theNbCases + 1 : theNbCases));
    return aList;
  };
  const Handle(IGESDimen_HArray1OfGeneralNote) aNotes = new IGESDimen_HArray1OfGeneralNote(1, 2);
  const Handle(IGESAppli_NodalDisplAndRot)     aNew   = new IGESAppli_NodalDisplAndRot();
  // The two notes set the number of cases to 2, but the translations of node 2 hold 3 triples. The
  // inner lengths are what fails here, as all outer lengths are 2.
  EXPECT_EQ("IGESAppli_NodalDisplAndRot: Init(No. of Param per Node != Nbcases)", messageOf([&]() {
              aNew->Init(aNotes, new TColStd_HArray1OfInteger(1, 2), new IGESAppli_HArray1OfNode(1, 2),
                         triples(2, 2, 2), triples(2, 2, 0));
            }));
  // Now the inner lists are regular, but there are rotations for 3 nodes against 2 identifiers,
  // nodes and translations. This gives the other message.
  EXPECT_EQ("IGESAppli_NodalDisplAndRot : Init(Lengths of arrays inconsistent)", messageOf([&]() {
              aNew->Init(aNotes, new TColStd_HArray1OfInteger(1, 2), new IGESAppli_HArray1OfNode(1, 2),
                         triples(2, 2, 0), triples(3, 2, 0));
            }));
  // A refused Init must not leave part of its arguments behind, so after two failures the entity
  // is still empty.
  EXPECT_EQ(0, aNew->NbNodes());
}
