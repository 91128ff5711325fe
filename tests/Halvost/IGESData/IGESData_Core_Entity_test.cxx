/*
 * Checks the directory part of an IGES entity through small test classes: what a new entity
 * answers, how its setters choose between a value and a reference, and how location, name and
 * associativities are worked out from linked entities. Several fields take either a handle or a
 * number, and the matching Def method tells which one holds. Some results depend on earlier calls,
 * since the line weight follows both its number and the file's gradation, and the location follows
 * the chain of parents. Each test builds its own entities, so no state passes from one to another.
 */
#include "IGESData_Core_TestKit.hxx"

#include <Interface_InterfaceError.hxx>

#include <gtest/gtest.h>

#include <cstring>

TEST(IGESData_Core_Entity, NewEntityIsVoidEverywhere)
{
  Handle(CoreTestEntity) anEnt = new CoreTestEntity();
  EXPECT_EQ(IGESData_DefTypeVoid, anEnt->DefLineFont());
  EXPECT_EQ(IGESData_DefTypeVoid, anEnt->DefColor());
  EXPECT_EQ(IGESData_DefListNone, anEnt->DefLevel());
  EXPECT_EQ(IGESData_DefListNone, anEnt->DefView());
  // A new entity counts as having a subscript, with the value 0; only a label set with -1 takes it
  // away, as NameFromLabelOrProperty shows.
  EXPECT_TRUE(anEnt->HasSubScriptNumber());
  EXPECT_EQ(0, anEnt->SubScriptNumber());
  EXPECT_FALSE(anEnt->ArePresentAssociativities());
  EXPECT_FALSE(anEnt->ArePresentProperties());
  // The buffers start full of x, eight characters and the terminator, so the empty strings
  // expected below prove that CResValues writes to both even when it returns false.
  char aRes1[9] = "xxxxxxxx", aRes2[9] = "xxxxxxxx";
  EXPECT_FALSE(anEnt->CResValues(aRes1, aRes2));
  EXPECT_STREQ("", aRes1);
  EXPECT_STREQ("", aRes2);
  EXPECT_TRUE(anEnt->DirFieldEntity(9).IsNull());
}

TEST(IGESData_Core_Entity, SwitchesOfLineFontLevelAndColour)
{
  Handle(CoreTestEntity)   anEnt  = new CoreTestEntity();
  Handle(CoreTestLineFont) aFont  = new CoreTestLineFont();
  Handle(CoreTestColor)    aColor = new CoreTestColor();

  // One row per way of calling InitLineFont: the two arguments, then the kind and the rank the
  // entity must answer.
  struct Case
  {
    Handle(IGESData_LineFontEntity) myEnt;
    Standard_Integer                myRank;
    IGESData_DefType                myDef;
    Standard_Integer                myStored;
  };
  // An entity wins over the rank: with aFont the 7 is dropped and -1 stored. Without an entity, 0
  // is void and 3 is a value. A negative rank such as -2 is kept and still counts as a reference
  // although LineFont() is null, so the kind alone does not promise a usable handle.
  const Case aCases[] = {{nullptr, 0, IGESData_DefTypeVoid, 0},
                         {nullptr, 3, IGESData_DefTypeValue, 3},
                         {aFont, 7, IGESData_DefTypeReference, -1},
                         {nullptr, -2, IGESData_DefTypeReference, -2}};
  for (const Case& aCase : aCases)
  {
    // The same entity serves for each row, so a call must also wipe what the row before left; the
    // last row has to drop aFont.
    anEnt->InitLineFont(aCase.myEnt, aCase.myRank);
    EXPECT_EQ(aCase.myDef, anEnt->DefLineFont()) << aCase.myRank;
    EXPECT_EQ(aCase.myStored, anEnt->RankLineFont()) << aCase.myRank;
    EXPECT_EQ(aCase.myEnt, anEnt->LineFont());
  }

  anEnt->InitColor(aColor, 5);
  EXPECT_EQ(IGESData_DefTypeReference, anEnt->DefColor());
  EXPECT_EQ(-1, anEnt->RankColor());
  EXPECT_EQ(aColor, anEnt->Color());
  // A null handle with a rank replaces the earlier reference; aColor must not remain beside the
  // value 3.
  anEnt->InitColor(nullptr, 3);
  EXPECT_EQ(IGESData_DefTypeValue, anEnt->DefColor());
  EXPECT_TRUE(anEnt->Color().IsNull());

  Handle(CoreTestLevelList) aList = new CoreTestLevelList({3, 7, 7});
  anEnt->InitLevel(nullptr, 5);
  EXPECT_EQ(IGESData_DefListOne, anEnt->DefLevel());
  EXPECT_EQ(5, anEnt->Level());
  // A list takes precedence over the number given with it: the 5 is dropped and Level() answers
  // -1. The list holds 7 twice, and 4 lies between its members without being one.
  anEnt->InitLevel(aList, 5);
  EXPECT_EQ(IGESData_DefListSeveral, anEnt->DefLevel());
  EXPECT_EQ(-1, anEnt->Level());
  EXPECT_EQ(aList, anEnt->LevelList());
  EXPECT_TRUE(aList->HasLevelNumber(7));
  EXPECT_FALSE(aList->HasLevelNumber(0));
  EXPECT_FALSE(aList->HasLevelNumber(4));
  Handle(CoreTestLevelList) anEmpty = new CoreTestLevelList();
  EXPECT_FALSE(anEmpty->HasLevelNumber(0));
}

TEST(IGESData_Core_Entity, ViewsSingleAndListed)
{
  Handle(CoreTestEntity) anEnt   = new CoreTestEntity();
  Handle(CoreTestView)   aSingle = new CoreTestView();
  // This view holds other views, which makes it a list for InitView. The same setter takes both
  // kinds, and of SingleView and ViewList the one that does not apply returns null.
  Handle(CoreTestView)   aList   = new CoreTestView({aSingle, new CoreTestView()});
  anEnt->InitView(aSingle);
  EXPECT_EQ(IGESData_DefListOne, anEnt->DefView());
  EXPECT_EQ(aSingle, anEnt->SingleView());
  EXPECT_TRUE(anEnt->ViewList().IsNull());
  anEnt->InitView(aList);
  EXPECT_EQ(IGESData_DefListSeveral, anEnt->DefView());
  EXPECT_EQ(aList, anEnt->ViewList());
  EXPECT_TRUE(anEnt->SingleView().IsNull());
}

TEST(IGESData_Core_Entity, StatusWordPacking)
{
  Handle(CoreTestEntity) anEnt = new CoreTestEntity();
  // Each status keeps four bits: 17 is 10001 in binary and leaves 0001, so 1, while -1 has every
  // bit set and gives 15. The use flag between them stays 3, so the excess bits do not spill into
  // a neighbour.
  anEnt->InitStatus(1, 17, 3, -1);
  EXPECT_EQ(1, anEnt->BlankStatus());
  EXPECT_EQ(1, anEnt->SubordinateStatus());
  EXPECT_EQ(3, anEnt->UseFlag());
  EXPECT_EQ(15, anEnt->HierarchyStatus());

  // A loaded empty list counts as present until the status is replaced.
  anEnt->SetAssociativities(Interface_EntityList());
  EXPECT_TRUE(anEnt->ArePresentAssociativities());
  EXPECT_EQ(0, anEnt->NbAssociativities());
  anEnt->InitStatus(0, 0, 0, 0);
  EXPECT_FALSE(anEnt->ArePresentAssociativities());
}

TEST(IGESData_Core_Entity, LineWeightFollowsItsNumber)
{
  Handle(CoreTestEntity) anEnt = new CoreTestEntity();
  // Number 2 with value 0.5 (max weight 0.25 per gradation).
  anEnt->InitMisc(nullptr, nullptr, 2);
  // The weight is number times maximum over gradations, here 2 * 0.25 / 1. The number has to be
  // set first, because SetLineWeight works from the number it finds.
  anEnt->SetLineWeight(0.0, 0.25, 1);
  EXPECT_DOUBLE_EQ(0.5, anEnt->LineWeight());
  // Changing the number rescales the weight already there: 0.5 * 3 / 2 = 0.75, with no new call to
  // SetLineWeight.
  anEnt->InitMisc(nullptr, nullptr, 3);
  EXPECT_DOUBLE_EQ(0.75, anEnt->LineWeight());
  EXPECT_EQ(3, anEnt->LineWeightNumber());
  anEnt->InitMisc(nullptr, nullptr, 2);
  EXPECT_DOUBLE_EQ(0.5, anEnt->LineWeight()); // two thirds of 0.75

  Handle(CoreTestEntity) aZero = new CoreTestEntity();
  aZero->SetLineWeight(0.3, 1.0, 1); // number 0 takes the default
  // Going from number 0 to 4 leaves 0.3 as it is, since a former number of 0 offers no ratio to
  // scale by.
  aZero->InitMisc(nullptr, nullptr, 4);
  EXPECT_DOUBLE_EQ(0.3, aZero->LineWeight());
  Handle(CoreTestEntity) aNone = new CoreTestEntity();
  aNone->SetLineWeight(0.3, 1.0, 1);
  // Setting number 0 clears the weight, even a default one.
  aNone->InitMisc(nullptr, nullptr, 0);
  EXPECT_DOUBLE_EQ(0.0, aNone->LineWeight());

  Handle(CoreTestEntity) aFour = new CoreTestEntity();
  aFour->InitMisc(nullptr, nullptr, 4);
  // 4 * 1.5 / 1 = 6.0; the default 0.2 plays no part once the number is not 0.
  aFour->SetLineWeight(0.2, 1.5, 1);
  EXPECT_DOUBLE_EQ(6.0, aFour->LineWeight());
  // Computed afresh from the number and not from the 6.0 before it: 4 * 1.5 / 8 = 0.75.
  aFour->SetLineWeight(0.2, 1.5, 8);
  EXPECT_DOUBLE_EQ(0.75, aFour->LineWeight());
  // A file with no gradation: taken as one, no division by zero.
  aFour->SetLineWeight(0.2, 1.5, 0);
  EXPECT_DOUBLE_EQ(6.0, aFour->LineWeight());
  // A negative gradation is also taken as one, so the weight is neither negative nor divided by 3.
  aFour->SetLineWeight(0.2, 1.5, -3);
  EXPECT_DOUBLE_EQ(6.0, aFour->LineWeight());
}

TEST(IGESData_Core_Entity, TransformationOfAnotherKindGivesIdentity)
{
  Handle(CoreTestEntity) anEnt   = new CoreTestEntity();
  Handle(CoreTestEntity) aPoint  = new CoreTestEntity(116, 0);
  // Field 7 holds the transformation, but this setter accepts an entity of another kind. HasTransf
  // only tells that the field is filled, so a caller must still test Transf() for null; Location
  // falls back to the identity.
  anEnt->InitDirFieldEntity(7, aPoint);
  EXPECT_TRUE(anEnt->HasTransf());
  EXPECT_TRUE(anEnt->Transf().IsNull());
  EXPECT_EQ(aPoint, anEnt->DirFieldEntity(7));
  EXPECT_EQ(gp_Identity, anEnt->Location().Form());
  EXPECT_DOUBLE_EQ(0.0, anEnt->Location().TranslationPart().Modulus());

  anEnt->InitTransf(new CoreTestTransf(CoreTestTranslation(1.0, 2.0, 3.0)));
  EXPECT_DOUBLE_EQ(2.0, anEnt->Location().TranslationPart().Y());
  // VectorLocation leaves out the translation, as vectors need: (1, 2, 3) counts for points only.
  EXPECT_DOUBLE_EQ(0.0, anEnt->VectorLocation().TranslationPart().Modulus());
}

TEST(IGESData_Core_Entity, CompoundLocationFollowsSingleParentsAndStopsOnCycle)
{
  // child --(single parent)--> mid --(single parent)--> top
  Handle(CoreTestEntity) aTop   = new CoreTestEntity();
  Handle(CoreTestEntity) aMid   = new CoreTestEntity();
  Handle(CoreTestEntity) aChild = new CoreTestEntity();
  // Each entity moves along an axis of its own, so the coordinates of the result tell which of the
  // three transformations were applied.
  aTop->InitTransf(new CoreTestTransf(CoreTestTranslation(100.0, 0.0, 0.0)));
  aMid->InitTransf(new CoreTestTransf(CoreTestTranslation(0.0, 10.0, 0.0)));
  aChild->InitTransf(new CoreTestTransf(CoreTestTranslation(0.0, 0.0, 1.0)));
  // The link to a parent hangs on the child, as a property naming that parent.
  aChild->AddProperty(new CoreTestSingleParent(aMid, {}));
  aMid->AddProperty(new CoreTestSingleParent(aTop, {}));

  gp_XYZ aP(0.0, 0.0, 0.0);
  // The walk goes from child to mid to top, so the origin ends at (100, 10, 1).
  aChild->CompoundLocation().Transforms(aP);
  EXPECT_DOUBLE_EQ(100.0, aP.X());
  EXPECT_DOUBLE_EQ(10.0, aP.Y());
  EXPECT_DOUBLE_EQ(1.0, aP.Z());
  EXPECT_EQ(aMid, aChild->UniqueParent());

  // A parent that only lists the entity among its associativities does not
  // make it a child.
  Handle(CoreTestEntity) aLoose = new CoreTestEntity();
  aLoose->InitTransf(new CoreTestTransf(CoreTestTranslation(0.0, 0.0, 5.0)));
  Handle(CoreTestSingleParent) anAssoc = new CoreTestSingleParent(aTop, {});
  anAssoc->Associate(aLoose);
  EXPECT_FALSE(aLoose->HasOneParent());
  gp_XYZ aQ(0.0, 0.0, 0.0);
  aLoose->CompoundLocation().Transforms(aQ);
  EXPECT_DOUBLE_EQ(5.0, aQ.Z());
  EXPECT_DOUBLE_EQ(0.0, aQ.X());
  // UniqueParent throws when there is no single parent, so HasOneParent has to be asked first.
  EXPECT_THROW(aLoose->UniqueParent(), Interface_InterfaceError);

  // top becomes a child of child: each entity of the cycle is compounded
  // once.
  Handle(CoreTestSingleParent) aBack = new CoreTestSingleParent(aChild, {});
  aTop->AddProperty(aBack);
  gp_XYZ aR(0.0, 0.0, 0.0);
  // The walk must stop when it meets child again, or it would not end. The three steps before that
  // still count, so the result is the same (100, 10, 1).
  aChild->CompoundLocation().Transforms(aR);
  EXPECT_DOUBLE_EQ(100.0, aR.X());
  EXPECT_DOUBLE_EQ(10.0, aR.Y());
  EXPECT_DOUBLE_EQ(1.0, aR.Z());
  aTop->RemoveProperty(aBack); // the handles of the cycle would keep each other
}

TEST(IGESData_Core_Entity, NameFromLabelOrProperty)
{
  Handle(CoreTestEntity) anEnt = new CoreTestEntity();
  EXPECT_FALSE(anEnt->HasName());
  EXPECT_TRUE(anEnt->NameValue().IsNull());
  // A subscript of -1 means none, and the name carries no brackets. SubScriptNumber returns 0 here
  // as it does for a real subscript 0, so only HasSubScriptNumber tells "ABC" from "ABC(0)".
  anEnt->SetLabel(new TCollection_HAsciiString("ABC"), -1);
  EXPECT_STREQ("ABC", anEnt->NameValue()->ToCString());
  EXPECT_FALSE(anEnt->HasSubScriptNumber());
  EXPECT_EQ(0, anEnt->SubScriptNumber());
  anEnt->SetLabel(new TCollection_HAsciiString("ABC"), 0);
  EXPECT_STREQ("ABC(0)", anEnt->NameValue()->ToCString());
  anEnt->SetLabel(new TCollection_HAsciiString("PT"), 12);
  EXPECT_STREQ("PT(12)", anEnt->NameValue()->ToCString());

  Handle(CoreTestEntity) aNamed = new CoreTestEntity();
  aNamed->AddProperty(new CoreTestName("FIRST"));
  aNamed->AddProperty(new CoreTestName("SECOND"));
  // Two name properties make HasName false, yet NameValue still returns the one added first. A
  // false answer therefore does not mean a null name.
  EXPECT_FALSE(aNamed->HasName());
  EXPECT_STREQ("FIRST", aNamed->NameValue()->ToCString());
}

TEST(IGESData_Core_Entity, AssociateAndDissociate)
{
  Handle(CoreTestEntity) aCurve = new CoreTestEntity();
  Handle(CoreTestEntity) anInst = new CoreTestEntity(402, 1);
  // The call is made on the associativity, but it is the list of aCurve that grows. The null
  // passed next is ignored, so the count stays 1.
  anInst->Associate(aCurve);
  anInst->Associate(nullptr);
  EXPECT_EQ(1, aCurve->NbAssociativities());
  EXPECT_EQ(anInst, aCurve->TypedAssociativity(STANDARD_TYPE(CoreTestEntity)));
  anInst->Dissociate(aCurve);
  EXPECT_EQ(0, aCurve->NbAssociativities());
}
