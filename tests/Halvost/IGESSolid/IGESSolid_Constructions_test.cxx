// The solid constructions: solids of revolution and linear extrusion,
// Boolean trees, selected components, solid assemblies and instances, with
// their forms kept through reading and copying.
#include "IGESSolid_CsgKit.hxx"

#include <IGESGeom_TransformationMatrix.hxx>
#include <IGESSolid_BooleanTree.hxx>
#include <IGESSolid_SelectedComponent.hxx>
#include <IGESSolid_SolidAssembly.hxx>
#include <IGESSolid_SolidInstance.hxx>
#include <IGESSolid_SolidOfLinearExtrusion.hxx>
#include <IGESSolid_SolidOfRevolution.hxx>
#include <IGESSolid_ToolBooleanTree.hxx>
#include <IGESSolid_ToolSolidAssembly.hxx>
#include <Standard_DimensionError.hxx>
#include <Standard_OutOfRange.hxx>

using namespace IGESSolidCsgTest;

namespace {
// Start and end point are both (1, 0) around the centre (0, 0), so the arc is the full unit circle
// in the plane z = 0.
const char* const THE_LINE   = "100,0.,0.,0.,1.,0.,1.,0.;"; // a closed curve of type 100
// Radius 1 alone: the parameters after it are left out and take their defaults.
const char* const THE_SPHERE = "158,1.;";

// The slots start as null handles, and a null slot is what makes an item of a Boolean tree an
// operation. The lower bound is a parameter so that a test can also offer an array that does not
// start at 1.
Handle(IGESData_HArray1OfIGESEntity) Operands(const Standard_Integer theLow, const Standard_Integer theUp)
{
  return new IGESData_HArray1OfIGESEntity(theLow, theUp);
}

// All codes start at 0, which is not a valid operation, so a test sets just the positions it looks
// at.
Handle(TColStd_HArray1OfInteger) Codes(const Standard_Integer theLow, const Standard_Integer theUp)
{
  return new TColStd_HArray1OfInteger(theLow, theUp, 0);
}

// Init takes two parallel lists, entities and operation codes. They must both be null or both
// start at 1 with equal lengths; the steps below try each way of breaking this, then the two
// accepted ways.
TEST(IGESSolidConstructions, BooleanTreeInitRules)
{
  Handle(IGESSolid_BooleanTree) aTree = new IGESSolid_BooleanTree();
  EXPECT_EQ(0, aTree->Length());
  // A tree without lists answers with an out-of-range error for index 1, rather than reaching into
  // a null array.
  EXPECT_THROW(aTree->Operand(1), Standard_OutOfRange);
  // The three refusals differ in one point each: lengths 3 and 4, equal lengths but a lower bound
  // of 0, and one list null while the other is given.
  EXPECT_THROW(aTree->Init(Operands(1, 3), Codes(1, 4)), Standard_DimensionError);
  EXPECT_THROW(aTree->Init(Operands(0, 2), Codes(0, 2)), Standard_DimensionError);
  EXPECT_THROW(aTree->Init(Operands(1, 3), nullptr), Standard_DimensionError);
  EXPECT_EQ(0, aTree->TypeNumber()); // nothing stored by a refused Init
  // Two null lists together are accepted and give an empty tree. The type number goes from 0 to
  // 180 here, so it tells whether an Init went through.
  EXPECT_NO_THROW(aTree->Init(nullptr, nullptr));
  EXPECT_EQ(180, aTree->TypeNumber());
  EXPECT_EQ(0, aTree->Length());

  // Slots 1 and 2 get entities and slot 3 stays null, so item 3 is an operation and its code 1
  // counts. The 7 beside operand 1 is hidden: Operation(1) gives 0.
  const Handle(IGESData_HArray1OfIGESEntity) anOperands = Operands(1, 3);
  const Handle(TColStd_HArray1OfInteger)     aCodes     = Codes(1, 3);
  anOperands->SetValue(1, new IGESSolid_SolidInstance());
  anOperands->SetValue(2, new IGESSolid_SolidInstance());
  aCodes->SetValue(1, 7); // not used at an operand position
  aCodes->SetValue(3, 1);
  aTree->Init(anOperands, aCodes);
  EXPECT_TRUE(aTree->IsOperand(1));
  EXPECT_TRUE(aTree->IsOperand(2));
  EXPECT_FALSE(aTree->IsOperand(3));
  EXPECT_EQ(1, aTree->Operation(3));
  EXPECT_EQ(0, aTree->Operation(1));
  EXPECT_TRUE(aTree->Operand(3).IsNull());
  EXPECT_THROW(aTree->Operation(4), Standard_OutOfRange);
}

// The two classes treat the form differently in Init: an assembly goes back to form 0, a solid of
// revolution keeps the form it has. A caller who wants an assembly of form 1 must therefore call
// SetBrep after Init.
TEST(IGESSolidConstructions, AssemblyAndInstanceForms)
{
  Handle(IGESSolid_SolidAssembly) anAssembly = new IGESSolid_SolidAssembly();
  EXPECT_EQ(0, anAssembly->NbItems());
  EXPECT_THROW(anAssembly->Item(0), Standard_OutOfRange);
  EXPECT_THROW(anAssembly->Init(Operands(1, 2), new IGESGeom_HArray1OfTransformationMatrix(1, 3)),
               Standard_DimensionError);
  // Set before Init on purpose: the flag found false afterwards can then only have been cleared by
  // Init.
  anAssembly->SetBrep(Standard_True);
  anAssembly->Init(Operands(1, 2), new IGESGeom_HArray1OfTransformationMatrix(1, 2));
  EXPECT_FALSE(anAssembly->HasBrep()); // Init gives form 0
  // With two items stored, index 0 is still refused, since items count from 1. The null matrix of
  // item 2 is a legal value and is returned as null.
  EXPECT_THROW(anAssembly->Item(0), Standard_OutOfRange);
  EXPECT_TRUE(anAssembly->TransfMatrix(2).IsNull());

  Handle(IGESSolid_SolidOfRevolution) aRevolution = new IGESSolid_SolidOfRevolution();
  // Not closed to the axis is form 1, the value that must still stand after Init.
  aRevolution->SetClosedToAxis(Standard_False);
  aRevolution->Init(nullptr, 1.0, gp_XYZ(0.0, 0.0, 0.0), gp_XYZ(0.0, 0.0, 1.0));
  EXPECT_EQ(1, aRevolution->FormNumber()); // Init keeps the form
  EXPECT_FALSE(aRevolution->IsClosedToAxis());
}

TEST(IGESSolidConstructions, BooleanTreeReadWrittenCheckedDumped)
{
  // length 5; operands at directory entries 1, 3 and 5
  const Handle(IGESData_IGESModel) aModel =
    ReadSolids({entity(158, 0, THE_SPHERE), entity(158, 0, THE_SPHERE), entity(158, 0, THE_SPHERE),
          entity(180, 0, "180,5,-1,-3,1,-5,3;"), entity(180, 0, "180,3,-1,-3,4;"), entity(180, 0, "180,3,-1,-3,-5;"),
          entity(180, 0, "180,4,-1,-3,1HA,1;"), entity(180, 0, "180,3,1,3,2;")});
  ASSERT_FALSE(aModel.IsNull());
  // Entity n has directory number 2n - 1, and a negative item points to an operand: -1, -3 and -5
  // are entities 1, 2 and 3. The items read as (1 union 2) minus 3, with the operations at
  // positions 3 and 5.
  const Handle(IGESSolid_BooleanTree) aTree = Get<IGESSolid_BooleanTree>(aModel, 4);
  ASSERT_EQ(5, aTree->Length());
  EXPECT_EQ(aModel->Entity(1), aTree->Operand(1));
  EXPECT_EQ(aModel->Entity(2), aTree->Operand(2));
  EXPECT_EQ(aModel->Entity(3), aTree->Operand(4));
  EXPECT_EQ(1, aTree->Operation(3));
  EXPECT_EQ(3, aTree->Operation(5));
  EXPECT_TRUE(ReadKeys(aModel, 4).empty());
  EXPECT_TRUE(CheckFails(aModel, 4).empty());
  // The operands must get their minus sign back on writing; without it, -5 at position 4 would
  // come out as an operation code 5.
  EXPECT_EQ("180,5,-1,-3,1,-5,3;", Written(aModel).at(4));
  const std::string aDump = Dump(aModel, 4, 5);
  // The searched text starts the line of an operand as well as that of an operator, so five hits
  // mean that every item is listed at level 5; level 4 lists none.
  EXPECT_EQ(5, Count(aDump, "] Op")) << aDump;
  EXPECT_NE(std::string::npos, aDump.find("[3] Operator : 1 (Union)")) << aDump;
  EXPECT_NE(std::string::npos, aDump.find("[5] Operator : 3 (Difference)")) << aDump;
  EXPECT_EQ(0, Count(Dump(aModel, 4, 4), "] Op"));
  Interface_EntityIterator anOperands;
  // Only operands are shared entities: five items, of which two are operations, leave three.
  IGESSolid_ToolBooleanTree().OwnShared(aTree, anOperands);
  EXPECT_EQ(3, anOperands.NbEntities());

  // Code 4 lies outside the accepted operations; it is read as it stands and refused by the check.
  EXPECT_EQ(std::vector<std::string>{"Item no. 3 Incorrect"}, CheckFails(aModel, 5, true));
  // In the first tree -5 was an operand at position 4. Here it stands at the third and last
  // position, where it is kept as an operation of code -5 instead of a pointer to entity 3, and
  // the check refuses it.
  EXPECT_EQ(-5, Get<IGESSolid_BooleanTree>(aModel, 6)->Operation(3));
  EXPECT_EQ(std::vector<std::string>{"Item no. 3 Incorrect"}, CheckFails(aModel, 6, true));
  // an unreadable code stays an operation of code 0, which the check refuses
  EXPECT_EQ(1u, ReadKeys(aModel, 7).size());
  EXPECT_FALSE(Get<IGESSolid_BooleanTree>(aModel, 7)->IsOperand(3));
  EXPECT_EQ(std::vector<std::string>{"Item no. 3 Incorrect"}, CheckFails(aModel, 7, true));
  // the first two items are operands with either sign
  EXPECT_EQ(aModel->Entity(2), Get<IGESSolid_BooleanTree>(aModel, 8)->Operand(2));

  // the copy refers to the copied operands
  const Handle(IGESData_IGESModel)    aCopy     = CopyOf(aModel);
  const Handle(IGESSolid_BooleanTree) aCopyTree = Get<IGESSolid_BooleanTree>(aCopy, 4);
  ASSERT_EQ(5, aCopyTree->Length());
  EXPECT_EQ(aCopy->Entity(3), aCopyTree->Operand(4));
  EXPECT_EQ(3, aCopyTree->Operation(5));
}

// A tree shorter than three items reads exactly its items: the parameters
// after them stay the additional pointers (here 0 associativities, then one
// property at directory entry 1).
TEST(IGESSolidConstructions, ShortBooleanTreeReadsOnlyItsItems)
{
  const Handle(IGESData_IGESModel) aModel = ReadSolids({entity(406, 15, "406,1,1HA;"), entity(158, 0, THE_SPHERE),
                                                  entity(180, 0, "180,2,-3,-3,0,1,1;"), entity(180, 0, "180,1,-3;")});
  ASSERT_FALSE(aModel.IsNull());
  // After the count 2 come the items -3 and -3, then 0, 1, 1. A reader that always took three
  // items would swallow the 0 as an operation and shift the pointers that follow.
  const Handle(IGESSolid_BooleanTree) aTwo = Get<IGESSolid_BooleanTree>(aModel, 3);
  EXPECT_EQ(2, aTwo->Length());
  EXPECT_TRUE(ReadKeys(aModel, 3).empty());
  EXPECT_EQ(0, aTwo->NbAssociativities());
  ASSERT_EQ(1, aTwo->NbProperties());
  EXPECT_EQ(aModel->Entity(1), aTwo->Properties().Value());
  // The short length is no fail of the reading; only the check refuses it.
  EXPECT_EQ(std::vector<std::string>{"Length of post-order notation : Less than three"}, CheckFails(aModel, 3));

  const Handle(IGESSolid_BooleanTree) aOne = Get<IGESSolid_BooleanTree>(aModel, 4);
  ASSERT_FALSE(aOne.IsNull());
  EXPECT_EQ(1, aOne->Length());
  EXPECT_TRUE(ReadKeys(aModel, 4).empty());
  EXPECT_EQ("180,1,-3;", Written(aModel).at(4));
}

// A count is judged before any list is made: it must be positive, and the record must hold enough
// parameters for it. After a refusal the entity still exists, with zero items, and can be written,
// checked and dumped.
TEST(IGESSolidConstructions, RefusedCountsBuildNoLists)
{
  const Handle(IGESData_IGESModel) aModel =
    ReadSolids({entity(180, 0, "180,0;"), entity(180, 0, "180,-2,-1;"), entity(180, 0, "180,2147483647,-1;"),
          entity(184, 0, "184,0;"), entity(184, 1, "184,1073741824,1,0;")});
  ASSERT_FALSE(aModel.IsNull());
  for (const Standard_Integer aNum : {1, 2})
  {
    EXPECT_TRUE(Has(ReadKeys(aModel, aNum), "Length of post-order : Not Positive")) << aNum;
    EXPECT_EQ(0, Get<IGESSolid_BooleanTree>(aModel, aNum)->Length());
  }
  // The largest 32-bit integer is positive, so it passes the first test; it is refused because
  // just one parameter follows it.
  EXPECT_TRUE(Has(ReadKeys(aModel, 3), "Length of post-order notation : too many values to read"));
  EXPECT_EQ(0, Get<IGESSolid_BooleanTree>(aModel, 3)->Length());
  EXPECT_EQ(std::vector<std::string>{"Length of post-order notation : Less than three"}, CheckFails(aModel, 1));
  EXPECT_EQ("180,0;", Written(aModel).at(1));
  EXPECT_TRUE(Has(ReadKeys(aModel, 4), "Number of Items : Not Positive"));
  EXPECT_EQ(0, Get<IGESSolid_SolidAssembly>(aModel, 4)->NbItems());
  EXPECT_EQ("184,0;", Written(aModel).at(4));
  // The whole text is compared, so that both null lists are seen to be dumped as empty ones at the
  // most detailed level.
  EXPECT_EQ("IGESSolid_SolidAssembly\nItems :  (Empty List)\nMatrices :  (Empty List)\n", Dump(aModel, 4, 6));
  // 2 x 2^30 parameters overflow 32 bits: refused before anything is made
  EXPECT_TRUE(Has(ReadKeys(aModel, 5), "Number of Items : too many values to read"));
  // The product is 2147483648, one more than a signed 32-bit integer can hold.
  EXPECT_EQ(0, Get<IGESSolid_SolidAssembly>(aModel, 5)->NbItems());

  // entities without lists copy to entities without lists (a model read
  // with fails copies those records as they are in the file: the entities
  // are put in a model of their own)
  Handle(IGESData_IGESModel)      aBuilt    = new IGESData_IGESModel();
  Handle(IGESSolid_SolidAssembly) anEmpty   = new IGESSolid_SolidAssembly();
  // Never given an Init, so its own type number is still 0; the 180 found on the copy below is set
  // while copying.
  Handle(IGESSolid_BooleanTree)   anNoItems = new IGESSolid_BooleanTree();
  anEmpty->SetBrep(Standard_True);
  aBuilt->AddEntity(anNoItems);
  aBuilt->AddEntity(anEmpty);
  Handle(IGESData_IGESModel) aCopy;
  ASSERT_NO_THROW(aCopy = CopyOf(aBuilt));
  EXPECT_EQ(0, Get<IGESSolid_BooleanTree>(aCopy, 1)->Length());
  EXPECT_EQ(180, aCopy->Entity(1)->TypeNumber());
  EXPECT_EQ(0, Get<IGESSolid_SolidAssembly>(aCopy, 2)->NbItems());
  EXPECT_EQ(184, aCopy->Entity(2)->TypeNumber());
  // Form 1 survives the copy although Init on its own gives form 0.
  EXPECT_EQ(1, aCopy->Entity(2)->FormNumber());
}

// The form of the directory entry is kept through reading and copying:
// an assembly and an instance of B-reps (form 1), a solid of revolution
// not closed to its axis (form 1).
TEST(IGESSolidConstructions, FormsAreKept)
{
  // Entities 4 to 6 have form 1 and entities 7 to 9 repeat the same types with form 0, so a form
  // that is lost or fixed to one value shows up in one of the halves.
  const Handle(IGESData_IGESModel) aModel =
    ReadSolids({entity(158, 0, THE_SPHERE), entity(124, 0, THE_SHIFT), entity(158, 0, THE_SPHERE),
          entity(184, 1, "184,2,1,5,3,0;"), entity(430, 1, "430,1;"), entity(162, 1, "162,1;"),
          entity(184, 0, "184,1,1,0;"), entity(430, 0, "430,1;"), entity(162, 0, "162,1;")});
  ASSERT_FALSE(aModel.IsNull());
  for (Standard_Integer aNum = 4; aNum <= 9; ++aNum)
    EXPECT_TRUE(ReadKeys(aModel, aNum).empty()) << aNum;
  // After the count 2 come all items, then all matrices: 1 and 5 are entities 1 and 3, while 3 is
  // the matrix of item 1 and 0 means no matrix for item 2.
  const Handle(IGESSolid_SolidAssembly) anAssembly = Get<IGESSolid_SolidAssembly>(aModel, 4);
  ASSERT_EQ(2, anAssembly->NbItems());
  EXPECT_TRUE(anAssembly->HasBrep());
  EXPECT_EQ(aModel->Entity(3), anAssembly->Item(2));
  EXPECT_EQ(aModel->Entity(2), anAssembly->TransfMatrix(1));
  EXPECT_TRUE(anAssembly->TransfMatrix(2).IsNull());
  EXPECT_EQ("184,2,1,5,3,0;", Written(aModel).at(4));
  Interface_EntityIterator aShared;
  IGESSolid_ToolSolidAssembly().OwnShared(anAssembly, aShared);
  EXPECT_EQ(3, aShared.NbEntities()); // two items and one matrix
  EXPECT_TRUE(Get<IGESSolid_SolidInstance>(aModel, 5)->IsBrep());
  EXPECT_FALSE(Get<IGESSolid_SolidOfRevolution>(aModel, 6)->IsClosedToAxis());
  EXPECT_FALSE(Get<IGESSolid_SolidAssembly>(aModel, 7)->HasBrep());
  EXPECT_FALSE(Get<IGESSolid_SolidInstance>(aModel, 8)->IsBrep());
  EXPECT_TRUE(Get<IGESSolid_SolidOfRevolution>(aModel, 9)->IsClosedToAxis());

  const Handle(IGESData_IGESModel) aCopy = CopyOf(aModel);
  for (Standard_Integer aNum = 4; aNum <= 9; ++aNum)
    EXPECT_EQ(aModel->Entity(aNum)->FormNumber(), aCopy->Entity(aNum)->FormNumber()) << aNum;
  // The references of the copy must lead to entities of the copied model, not back to the source.
  EXPECT_EQ(aCopy->Entity(2), Get<IGESSolid_SolidAssembly>(aCopy, 4)->TransfMatrix(1));
  EXPECT_EQ(aCopy->Entity(1), Get<IGESSolid_SolidInstance>(aCopy, 5)->Entity());
  // The null matrix of item 2 is counted too, since the list has one slot per item.
  EXPECT_NE(std::string::npos, Dump(aModel, 4, 5).find("Matrices :  (Count : 2) :")) << Dump(aModel, 4, 5);
}

TEST(IGESSolidConstructions, SweptSolids)
{
  const Handle(IGESData_IGESModel) aModel =
    ReadSolids({entity(100, 0, THE_LINE), entity(162, 0, "162,1;"), entity(162, 0, "162,1,1.5;"), entity(162, 0, "162,1,0.;"),
          entity(164, 0, "164,1,2.,0.,0.,5.;"), entity(164, 0, "164,1,-1.;"), entity(164, 0, "164,0,1.;")});
  ASSERT_FALSE(aModel.IsNull());
  // Only the curve is given in this record. The fraction defaults to 1, the axis point to the
  // origin and the axis to Z, and writing spells all of them out.
  const Handle(IGESSolid_SolidOfRevolution) aRevolution = Get<IGESSolid_SolidOfRevolution>(aModel, 2);
  EXPECT_EQ(1.0, aRevolution->Fraction());
  expectDir(gp_XYZ(0.0, 0.0, 1.0), aRevolution->Axis(), "default axis");
  EXPECT_TRUE(ReadKeys(aModel, 2, true).empty());
  EXPECT_TRUE(CheckFails(aModel, 2).empty());
  EXPECT_EQ("162,1,1.,0.,0.,0.,0.,0.,1.;", Written(aModel).at(2));
  // Both 1.5, more than a full turn, and 0, no turn at all, are outside the range, while the
  // fraction 1 above passes.
  for (const Standard_Integer aNum : {3, 4})
    EXPECT_EQ(std::vector<std::string>{"Fraction of rotation : Incorrect value"}, CheckFails(aModel, aNum)) << aNum;

  // The direction (0, 0, 5) is reported while reading but stored with its length of 5; the written
  // record has the unit vector (0, 0, 1). The extrusion length 2 is a separate parameter and is
  // not multiplied by 5.
  EXPECT_EQ(std::vector<std::string>{"Extrusion Direction poorly unitary, normalized"}, ReadKeys(aModel, 5, true));
  IGESGeomTest::expectNear(gp_XYZ(0.0, 0.0, 5.0),
                           Get<IGESSolid_SolidOfLinearExtrusion>(aModel, 5)->StoredExtrusionDirection(), "stored");
  EXPECT_EQ(2.0, Get<IGESSolid_SolidOfLinearExtrusion>(aModel, 5)->ExtrusionLength());
  EXPECT_EQ("164,1,2.,0.,0.,1.;", Written(aModel).at(5));
  // A negative length is left to the check.
  EXPECT_EQ(std::vector<std::string>{"Length of extrusion : Not Positive"}, CheckFails(aModel, 6));
  // a null curve: a read fail, a written pointer 0
  EXPECT_EQ(1u, ReadKeys(aModel, 7).size());
  EXPECT_TRUE(Get<IGESSolid_SolidOfLinearExtrusion>(aModel, 7)->Curve().IsNull());
  EXPECT_EQ("164,0,1.,0.,0.,1.;", Written(aModel).at(7));

  // the curve is dumped by number at level 4, by its short form above
  EXPECT_EQ(std::string::npos, Dump(aModel, 5, 4).find("Type:"));
  EXPECT_NE(std::string::npos, Dump(aModel, 5, 5).find("Type:100"));
}

// Under the quarter turn about Z with translation (5, 0, 0),
// p -> (5 - y, x, z) and v -> (-y, x, z).
TEST(IGESSolidConstructions, TransformedValues)
{
  const Handle(IGESData_IGESModel) aModel = ReadSolids(
    {entity(124, 0, THE_TURN), entity(100, 0, THE_LINE), entity(162, 0, "162,3,1.,1.,2.,3.,2.,0.,0.;", 1),
     entity(164, 0, "164,3,1.,2.,0.,0.;", 1), entity(180, 0, "180,3,-3,-3,1;"), entity(182, 0, "182,9,1.,2.,3.;", 1)});
  ASSERT_FALSE(aModel.IsNull());
  // The point (1, 2, 3) becomes (5 - 2, 1, 3). The same values serve as axis point of the
  // revolution and as select point of the component.
  const gp_XYZ                              aMoved(3.0, 1.0, 3.0);
  const Handle(IGESSolid_SolidOfRevolution) aRevolution = Get<IGESSolid_SolidOfRevolution>(aModel, 3);
  IGESGeomTest::expectNear(aMoved, aRevolution->TransformedAxisPoint().XYZ(), "axis point");
  // A direction is turned but not shifted, and comes out as a unit vector: (2, 0, 0) turns into
  // (0, 2, 0) and gives (0, 1, 0). The translation of 5 must leave no trace in it.
  expectDir(gp_XYZ(0.0, 1.0, 0.0), aRevolution->TransformedAxis(), "axis");
  expectDir(gp_XYZ(0.0, 1.0, 0.0), Get<IGESSolid_SolidOfLinearExtrusion>(aModel, 4)->TransformedExtrusionDirection(),
            "extrusion");
  const Handle(IGESSolid_SelectedComponent) aSelected = Get<IGESSolid_SelectedComponent>(aModel, 6);
  EXPECT_EQ(aModel->Entity(5), aSelected->Component());
  IGESGeomTest::expectNear(aMoved, aSelected->TransformedSelectPoint().XYZ(), "select point");
  // One transformed value for the axis point and one for the axis, shown from level 6 on.
  EXPECT_EQ(2, Count(Dump(aModel, 3, 6), "Transformed :"));
  EXPECT_EQ(0, Count(Dump(aModel, 3, 5), "Transformed :"));
}

// The component pointer leads to an assembly, which is not a Boolean tree. That gives one fail and
// a null component, written as pointer 0, while the select point after it is still read and
// written.
TEST(IGESSolidConstructions, SelectedComponentNeedsATree)
{
  const Handle(IGESData_IGESModel) aModel = ReadSolids({entity(184, 0, "184,0;"), entity(182, 0, "182,1,1.,2.,3.;")});
  ASSERT_FALSE(aModel.IsNull());
  EXPECT_EQ(1u, ReadKeys(aModel, 2).size());
  EXPECT_TRUE(Get<IGESSolid_SelectedComponent>(aModel, 2)->Component().IsNull());
  EXPECT_EQ("182,0,1.,2.,3.;", Written(aModel).at(2));
}
} // namespace
