// Locations, the basic editor and the model writing driver, on models built
// in memory with the test package.
#include "IGESData_Read_TestPackage.hxx"

#include <IGESData_BasicEditor.hxx>
#include <IGESData_FreeFormatEntity.hxx>
#include <IGESData_IGESModel.hxx>
#include <IGESData_IGESWriter.hxx>
#include <IGESData_ToolLocation.hxx>
#include <IGESData_UndefinedEntity.hxx>
#include <Interface_Check.hxx>
#include <Interface_ReportEntity.hxx>
#include <Message.hxx>
#include <Message_Printer.hxx>
#include <Standard_DomainError.hxx>
#include <UnitsMethods.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>

namespace
{
// Fixture of the tests below: it registers the package once for the suite and offers short ways to
// build models and curves and to move a point.
class IGESDataTools : public ::testing::Test
{
protected:
  static void SetUpTestSuite()
  {
    // Called for its effect, the registration of the modules; the returned protocol is fetched
    // again where it is needed.
    RdTest::Protocol();
    Message::DefaultMessenger()->SetPrinter(Handle(Message_Printer)());
  }

  // Entities are numbered in the order of the list, from 1, and the tests rely on it: entity n
  // owns directory entries 2n-1 and 2n, so the second one starts at entry 3. References are not
  // followed here, so each test lists what its model is to contain.
  static Handle(IGESData_IGESModel) model(const std::vector<Handle(IGESData_IGESEntity)>& theEnts)
  {
    Handle(IGESData_IGESModel) aModel =
      Handle(IGESData_IGESModel)::DownCast(Interface_InterfaceModel::Template("iges"));
    for (const Handle(IGESData_IGESEntity)& anEnt : theEnts)
      aModel->AddEntity(anEnt);
    return aModel;
  }

  // The type number changes the directory part alone. A curve of type 404 or 402 is still an
  // RdTestCurve, handled by the same case of the modules.
  static Handle(RdTestCurve) curve(const std::vector<Handle(IGESData_IGESEntity)>& theRefs = {},
                                   const Standard_Integer                          theType = 9001)
  {
    Handle(RdTestCurve) aCurve = new RdTestCurve(theType);
    aCurve->myRefs             = theRefs;
    return aCurve;
  }

  // Transforms overwrites its argument, so a copy is moved and the caller's point stays as it was.
  static gp_XYZ applied(const gp_GTrsf& theT, const gp_XYZ& theP)
  {
    gp_XYZ aP = theP;
    theT.Transforms(aP);
    return aP;
  }
  static gp_XYZ applied(const gp_Trsf& theT, const gp_XYZ& theP)
  {
    gp_XYZ aP = theP;
    theT.Transforms(aP);
    return aP;
  }
};
} // namespace

// Builds one entity for each way of having a parent: a single reference, references from two
// entities, two references from one entity, and a single parent associativity.
TEST_F(IGESDataTools, ParentsAndEffectiveLocation)
{
  Handle(RdTestTransf) aT1 = new RdTestTransf(gp_XYZ(1.0, 0.0, 0.0));
  Handle(RdTestTransf) aT2 = new RdTestTransf(gp_XYZ(0.0, 2.0, 0.0));
  Handle(RdTestCurve)  aPart      = curve();
  Handle(RdTestCurve)  aComposite = curve({aPart});
  aPart->InitTransf(aT1);
  aComposite->InitTransf(aT2);
  Handle(RdTestCurve)  aShared = curve();
  Handle(RdTestCurve)  aOther = curve();
  Handle(RdTestCurve)  aUser1 = curve({aShared}), aUser2 = curve({aShared, aOther, aOther});
  Handle(RdTestCurve)  aChild  = curve();
  Handle(RdTestParent) aSP     = new RdTestParent();
  aSP->myParent                = aComposite;
  aSP->myChildren              = {aChild};
  // A transformation that references an entity gives it no parent.
  const Handle(IGESData_IGESModel) aModel =
    model({aT1, aT2, aPart, aComposite, aShared, aUser1, aUser2, aChild, aSP, aOther});
  // The tool is built after the references and the model are complete, since it works out the
  // parents from them.
  Handle(IGESData_ToolLocation) aTool = new IGESData_ToolLocation(aModel, RdTest::Protocol());

  EXPECT_EQ(aComposite, aTool->Parent(aPart));
  EXPECT_FALSE(aTool->HasParent(aComposite));
  // The part's own translation (1, 0, 0) is composed with its parent's (0, 2, 0), so the origin
  // goes to (1, 2, 0).
  const gp_XYZ aMoved = applied(aTool->EffectiveLocation(aPart), gp_XYZ(0.0, 0.0, 0.0));
  EXPECT_NEAR(1.0, aMoved.X(), 1e-15);
  EXPECT_NEAR(2.0, aMoved.Y(), 1e-15);
  EXPECT_NEAR(0.0, aMoved.Z(), 1e-15);

  // Two referencing entities: ambiguous; the same parent twice is one.
  EXPECT_TRUE(aTool->IsAmbiguous(aShared));
  // With two candidates there is no parent to name, so these queries throw instead of choosing
  // one; IsAmbiguous is the question to ask first.
  EXPECT_THROW(aTool->HasParent(aShared), Standard_DomainError);
  EXPECT_THROW(aTool->Parent(aShared), Standard_DomainError);
  EXPECT_THROW(aTool->EffectiveLocation(aShared), Standard_DomainError);
  EXPECT_FALSE(aTool->IsAmbiguous(aUser1));
  EXPECT_EQ(aUser2, aTool->Parent(aOther));

  // A child of a single parent; also referenced by an entity: ambiguous.
  EXPECT_TRUE(aTool->HasParentByAssociativity(aChild));
  // The parent is the one the associativity designates, aComposite, and not the associativity aSP
  // itself.
  EXPECT_EQ(aComposite, aTool->Parent(aChild));
  aTool->SetReference(aUser1, aChild);
  EXPECT_TRUE(aTool->IsAmbiguous(aChild));
  // Resetting forgets both the reference just set and the associativity, so HasParent gives false
  // here instead of throwing.
  aTool->ResetDependences(aChild);
  EXPECT_FALSE(aTool->HasParent(aChild));
  // An entity outside the model simply has no parent.
  EXPECT_FALSE(aTool->HasParent(new RdTestCurve()));
  EXPECT_TRUE(aTool->IsTransf(aT1));
  EXPECT_TRUE(aTool->IsAssociativity(aSP));
}

TEST_F(IGESDataTools, CycleOfParentsEndsTheLocation)
{
  // aB needs aA to exist already, so the reference from aA back to aB is added afterwards.
  Handle(RdTestCurve) aA = curve(), aB = curve({aA});
  aA->myRefs = {aB};
  aA->InitTransf(new RdTestTransf(gp_XYZ(1.0, 0.0, 0.0)));
  aB->InitTransf(new RdTestTransf(gp_XYZ(0.0, 1.0, 0.0)));
  const Handle(IGESData_IGESModel) aModel = model({aA, aB, aA->Transf(), aB->Transf()});
  Handle(IGESData_ToolLocation)    aTool  = new IGESData_ToolLocation(aModel, RdTest::Protocol());
  // A's parent is B, B's parent is A: each is composed once.
  const gp_XYZ aP = applied(aTool->EffectiveLocation(aA), gp_XYZ(0.0, 0.0, 0.0));
  EXPECT_NEAR(1.0, aP.X(), 1e-15);
  EXPECT_NEAR(1.0, aP.Y(), 1e-15);
  aA->myRefs.clear(); // break the cycle of handles
}

// A gp_Trsf holds a rotation, a translation and one scale factor, so a general transformation
// converts only if its rows have equal lengths and are perpendicular, within the precision.
TEST_F(IGESDataTools, ConvertLocationRecognisesSimilarities)
{
  const Standard_Real aPrec = 1e-5;
  gp_Trsf             aResult;
  // A translation, in a unit of 25.4.
  gp_GTrsf aMove;
  aMove.SetTranslationPart(gp_XYZ(5.0, 0.0, 0.0));
  ASSERT_TRUE(IGESData_ToolLocation::ConvertLocation(aPrec, aMove, aResult, 25.4));
  // The unit multiplies the translation, 5 x 25.4 = 127, and leaves the scale factor at 1.
  EXPECT_NEAR(127.0, aResult.TranslationPart().X(), 1e-12);
  EXPECT_NEAR(1.0, aResult.ScaleFactor(), 1e-15);

  // A uniform scale; then rows of lengths 1, 1, 2.
  gp_GTrsf aScale;
  for (int i = 1; i <= 3; ++i)
    aScale.SetValue(i, i, 2.0);
  ASSERT_TRUE(IGESData_ToolLocation::ConvertLocation(aPrec, aScale, aResult));
  EXPECT_NEAR(2.0, aResult.ScaleFactor(), 1e-12);
  // The diagonal becomes 1, 1, 2: the rows are still perpendicular, but one scale factor can no
  // longer describe them.
  aScale.SetValue(1, 1, 1.0);
  aScale.SetValue(2, 2, 1.0);
  EXPECT_FALSE(IGESData_ToolLocation::ConvertLocation(aPrec, aScale, aResult));
  EXPECT_NEAR(0.0, aResult.TranslationPart().Modulus(), 0.0);

  // A rotation of 30 degrees about Z with a translation, and a mirror: the
  // result moves points as the general transformation does.
  const Standard_Real c = std::cos(M_PI / 6.0), s = std::sin(M_PI / 6.0);
  // The point (1, 0, 0) turns to about (0.866, 0.5, 0) and is then moved to (1.866, 2.5, 3).
  gp_GTrsf            aRot;
  const Standard_Real aM[3][3] = {{c, -s, 0.0}, {s, c, 0.0}, {0.0, 0.0, 1.0}};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      aRot.SetValue(i + 1, j + 1, aM[i][j]);
  aRot.SetTranslationPart(gp_XYZ(1.0, 2.0, 3.0));
  gp_GTrsf aMirror;
  // The determinant is -1, a case that a plain rotation cannot represent: diag(1, 1, -1) is the
  // scale -1 times the rotation diag(-1, -1, 1).
  aMirror.SetValue(3, 3, -1.0);
  gp_GTrsf aNotOrtho;
  // The first row becomes (1, 0.5, 0). It is no longer perpendicular to the second, their product
  // being 0.5, and its length is about 1.118 instead of 1.
  aNotOrtho.SetValue(1, 2, 0.5);
  EXPECT_FALSE(IGESData_ToolLocation::ConvertLocation(aPrec, aNotOrtho, aResult));
  for (const gp_GTrsf& aG : {aRot, aMirror})
  {
    ASSERT_TRUE(IGESData_ToolLocation::ConvertLocation(aPrec, aG, aResult));
    for (const gp_XYZ& aP : {gp_XYZ(1.0, 0.0, 0.0), gp_XYZ(0.3, -2.0, 5.0)})
    {
      // Moved points are compared rather than coefficients, so the test does not depend on how the
      // result splits into scale and rotation.
      const gp_XYZ anExpected = applied(aG, aP), aGot = applied(aResult, aP);
      EXPECT_NEAR(0.0, (anExpected - aGot).Modulus(), 1e-12);
    }
  }
}

TEST_F(IGESDataTools, EditorChangesTheUnit)
{
  IGESData_BasicEditor anEditor(RdTest::Protocol());
  ASSERT_FALSE(anEditor.Model().IsNull());
  // Kept before the unit changes, as the later values are expected as quotients of it.
  const Standard_Real aRes = anEditor.Model()->GlobalSection().Resolution();
  ASSERT_TRUE(anEditor.SetUnitValue(25.4));
  EXPECT_EQ(1, anEditor.Model()->GlobalSection().UnitFlag());
  EXPECT_STREQ("INCH", anEditor.Model()->GlobalSection().UnitName()->ToCString());
  // A value that matches no unit, a negative one and a flag outside the table are refused. The
  // unit remains the inch, on which the divisions by 25.4 below depend.
  EXPECT_FALSE(anEditor.SetUnitValue(2.0));
  EXPECT_FALSE(anEditor.SetUnitValue(-1.0));
  EXPECT_FALSE(anEditor.SetUnitFlag(12));
  // Choosing a unit changes its flag and name; ApplyUnit is the step that converts the lengths of
  // the global section. The maximum coordinate was not set, and it remains unset.
  anEditor.ApplyUnit();
  EXPECT_NEAR(aRes / 25.4, anEditor.Model()->GlobalSection().Resolution(), 1e-18);
  EXPECT_NEAR(0.01 / 25.4, anEditor.Model()->GlobalSection().MaxLineWeight(), 1e-18);
  EXPECT_FALSE(anEditor.Model()->GlobalSection().HasMaxCoord());
  // A second call finds the unit already applied and changes nothing; with Standard_True the
  // division is done again, hence 25.4 twice.
  anEditor.ApplyUnit();
  EXPECT_NEAR(aRes / 25.4, anEditor.Model()->GlobalSection().Resolution(), 1e-18);
  anEditor.ApplyUnit(Standard_True);
  EXPECT_NEAR(aRes / 25.4 / 25.4, anEditor.Model()->GlobalSection().Resolution(), 1e-18);

  // The name may come in Hollerith form, a count, the letter H and the text: "2HFT" is FT.
  ASSERT_TRUE(anEditor.SetUnitName("2HFT"));
  EXPECT_EQ(4, anEditor.Model()->GlobalSection().UnitFlag());
  EXPECT_STREQ("FT", anEditor.Model()->GlobalSection().UnitName()->ToCString());
  EXPECT_FALSE(anEditor.SetUnitName("furlong"));
  // Flag 3 leaves the unit to its name, so a name is then accepted as given and the flag stays 3.
  ASSERT_TRUE(anEditor.SetUnitFlag(3));
  ASSERT_TRUE(anEditor.SetUnitName("2HYD"));
  EXPECT_EQ(3, anEditor.Model()->GlobalSection().UnitFlag());
  EXPECT_STREQ("YD", anEditor.Model()->GlobalSection().UnitName()->ToCString());

  // In a system of metres, 1609.27 is the mile.
  UnitsMethods::SetVeltraneLengthUnit(1000.0);
  // The length unit is global to the process. The answer is kept and the unit put back to 1.0
  // before it is checked, so that later tests do not run in metres.
  const Standard_Boolean isMile = anEditor.SetUnitValue(1609.27);
  UnitsMethods::SetVeltraneLengthUnit(1.0);
  EXPECT_TRUE(isMile);
  EXPECT_EQ(5, anEditor.Model()->GlobalSection().UnitFlag());

  // An editor without a model has nothing to edit and answers false.
  IGESData_BasicEditor aNoModel;
  EXPECT_FALSE(aNoModel.SetUnitFlag(1));
  EXPECT_FALSE(aNoModel.AutoCorrect(new RdTestCurve()));
}

// The subordinate status is 0 for an independent entity, 1 for a physical dependence, 2 for a
// logical one and 3 for both.
TEST_F(IGESDataTools, EditorComputesStatusesAndCorrects)
{
  Handle(RdTestView)  aView    = new RdTestView();
  Handle(RdTestCurve) aDrawing = curve({aView}, 404);
  Handle(RdTestCurve) aShared  = curve();
  Handle(RdTestCurve) aComposite = curve({aShared}, 102);
  Handle(RdTestCurve) anAssoc    = curve({aShared}, 402);
  Handle(RdTestCurve) aFree      = curve();
  const Handle(IGESData_IGESModel) aModel = model({aView, aDrawing, aShared, aComposite, anAssoc, aFree});
  // Blank status 1, subordinate 3, use 0, hierarchy 2. Nothing refers to aFree, so the 3 must fall
  // to 0, while the blank and hierarchy values are kept.
  aFree->InitStatus(1, 3, 0, 2);
  IGESData_BasicEditor anEditor(aModel, RdTest::Protocol());
  anEditor.ComputeStatus();
  EXPECT_EQ(2, aView->SubordinateStatus());
  // The composite of type 102 makes aShared physically dependent and the associativity of type 402
  // makes it logically dependent: 1 and 2 together give 3.
  EXPECT_EQ(3, aShared->SubordinateStatus());
  EXPECT_EQ(0, aFree->SubordinateStatus());
  EXPECT_EQ(1, aFree->BlankStatus());
  EXPECT_EQ(2, aFree->HierarchyStatus());

  // An associativity with an entity out of the model is dropped; a curve
  // with a null reference is corrected by its package.
  Handle(RdTestCurve) aGone = curve();
  // This puts aGone in the list of associativities of aFree, though aGone was not added to the
  // model.
  aGone->Associate(aFree);
  ASSERT_EQ(1, aFree->NbAssociativities());
  EXPECT_TRUE(anEditor.AutoCorrect(aFree));
  EXPECT_EQ(0, aFree->NbAssociativities());
  aComposite->myRefs.push_back(nullptr);
  EXPECT_TRUE(anEditor.AutoCorrect(aComposite));
  EXPECT_EQ(1u, aComposite->myRefs.size());
  // Both faults are repaired by now, so a pass over the whole model finds no entity to correct.
  EXPECT_EQ(0, anEditor.AutoCorrectModel());
}

TEST_F(IGESDataTools, SendModelWritesEveryEntityOrSaysWhy)
{
  Handle(RdTestCurve)              aLine   = curve();
  Handle(IGESData_UndefinedEntity) anUndef = new IGESData_UndefinedEntity();
  Handle(RdTestCurve)              aUser   = curve({aLine});
  Handle(IGESData_IGESModel)       aModel  = model({aLine, anUndef, aUser});
  {
    IGESData_IGESWriter aWriter(aModel);
    EXPECT_TRUE(aWriter.SendModel(RdTest::Protocol()));
    EXPECT_EQ(0, aWriter.Check()->NbFails());
    // Section 3 holds the parameters, here one text per entity in model order. In the last one,
    // "9001,1,1;", the type is followed by the count 1 and by directory entry 1, that of aLine.
    // The undefined entity has type 0 and no parameters.
    const Handle(TColStd_HSequenceOfHAsciiString) aLines = aWriter.SectionStrings(3);
    ASSERT_EQ(3, aLines->Length());
    EXPECT_STREQ("9001,0;", aLines->Value(1)->ToCString());
    EXPECT_STREQ("0;", aLines->Value(2)->ToCString());
    EXPECT_STREQ("9001,1,1;", aLines->Value(3)->ToCString());
  }
  // An entity no module writes, and a reference out of the model.
  aModel->AddEntity(new RdTestOrphan());
  aUser->myRefs.push_back(curve());
  {
    // A new writer is taken for the changed model, so its check and sections start empty.
    IGESData_IGESWriter aWriter(aModel);
    EXPECT_FALSE(aWriter.SendModel(RdTest::Protocol()));
    // One fail for the orphan and one for the reference to a curve that has no number in the
    // model. The orphan was added last and still gets a parameter text, reduced to its type.
    EXPECT_EQ(2, aWriter.Check()->NbFails());
    const Handle(TColStd_HSequenceOfHAsciiString) aLines = aWriter.SectionStrings(3);
    EXPECT_STREQ("116;", aLines->Value(aLines->Length())->ToCString());
  }
}

TEST_F(IGESDataTools, RedefinedEntityIsWrittenFromItsContent)
{
  Handle(RdTestCurve) aFirst = curve(), aThird = curve();
  Handle(RdTestCurve) aBroken = curve({aFirst});
  // Colour number 5 serves as a marker: it belongs to the entity and not to the content, so
  // finding it in the output shows where that directory field came from.
  aBroken->InitColor(nullptr, 5);
  Handle(IGESData_IGESModel) aModel = model({aFirst, aBroken, aThird});
  // The content of entity 2: an undefined entity of another type.
  Handle(Interface_ReportEntity)   aReport  = new Interface_ReportEntity(new Interface_Check(aBroken), aBroken);
  Handle(IGESData_FreeFormatEntity) aTyped = new IGESData_FreeFormatEntity();
  aTyped->SetTypeNumber(7777);
  aTyped->SetFormNumber(3);
  aTyped->AddLiteral(Interface_ParamReal, "1.5");
  aReport->SetContent(aTyped);
  // The number 2 is the rank of aBroken in the list given to model().
  ASSERT_TRUE(aModel->SetReportEntity(2, aReport));
  ASSERT_TRUE(aModel->IsRedefinedContent(2));

  IGESData_IGESWriter aWriter(aModel);
  EXPECT_TRUE(aWriter.SendModel(RdTest::Protocol()));
  std::ostringstream anOut;
  ASSERT_TRUE(aWriter.Print(anOut));
  std::istringstream       anIn(anOut.str());
  std::vector<std::string> aRecs;
  for (std::string aLine; std::getline(anIn, aLine);)
    aRecs.push_back(aLine);
  // Entity 2's directory entry and its type parameter carry the content's
  // type; its other directory fields are the entity's.
  const auto aD3 = std::find_if(aRecs.begin(), aRecs.end(), [](const std::string& r) { return r.substr(72) == "D0000003"; });
  // An assertion rather than an expectation, since the iterator is dereferenced just below.
  ASSERT_NE(aRecs.end(), aD3);
  EXPECT_EQ("    7777", aD3->substr(0, 8));
  // A directory entry takes two records. The second holds, in fields of eight characters, the type
  // first, the colour third (from index 16) and the form fifth (from index 32).
  const std::string aD4 = *(aD3 + 1);
  EXPECT_EQ("    7777", aD4.substr(0, 8));
  EXPECT_EQ("       5", aD4.substr(16, 8));
  EXPECT_EQ("       3", aD4.substr(32, 8));
  // In a parameter record, index 72 holds the section letter and the seven characters before it
  // the directory entry of the owner, 3 for entity 2. The size is tested first, so that the index
  // and substr stay inside the record.
  const auto aP = std::find_if(aRecs.begin(), aRecs.end(), [](const std::string& r) {
    return r.size() == 80 && r[72] == 'P' && r.substr(65, 7) == "0000003";
  });
  ASSERT_NE(aRecs.end(), aP);
  // The literal of the content follows its type. The count and the reference that aBroken itself
  // would send do not appear.
  EXPECT_EQ("7777,1.5;", aP->substr(0, 9));
}
