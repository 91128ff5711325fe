// The level modifiers on the entities of a small model, modified in place
// as the framework does.
#include "IGESSelect_SelectKit.hxx"

#include <IFSelect_ContextModif.hxx>
#include <IFSelect_IntParam.hxx>
#include <IGESGraph_DefinitionLevel.hxx>
#include <IGESSelect_ChangeLevelList.hxx>
#include <IGESSelect_ChangeLevelNumber.hxx>
#include <Interface_CopyTool.hxx>

#include <gtest/gtest.h>

#include <string>

using namespace IGESSelectTest;

namespace
{
// The null list handle makes the plain number the entity's level, so Level() returns theLevel.
Ent onLevel(const int theLevel)
{
  Ent anEnt = typed(110);
  anEnt->InitLevel(Handle(IGESData_LevelListEntity)(), theLevel);
  return anEnt;
}

// Puts the entity on a level list instead of a number; Level() then reads -1, which the tests use
// to tell that the list is still in place.
Ent onLevels(std::initializer_list<int> theLevels)
{
  Handle(TColStd_HArray1OfInteger) aValues;
  // With no levels the handle stays null, so the list is initialised without an array rather than
  // with bounds 1 to 0.
  if (theLevels.size() > 0)
  {
    aValues = new TColStd_HArray1OfInteger(1, static_cast<int>(theLevels.size()));
    // The array starts at 1, so {4, 9} stores 4 at index 1 and 9 at index 2; index 1 is the first
    // value the list modifier looks at.
    int i   = 1;
    for (const int aLevel : theLevels)
      aValues->SetValue(i++, aLevel);
  }
  Handle(IGESGraph_DefinitionLevel) aList = new IGESGraph_DefinitionLevel();
  aList->Init(aValues);
  Ent anEnt = typed(110);
  anEnt->InitLevel(aList);
  return anEnt;
}

Handle(IFSelect_IntParam) param(const int theValue)
{
  return new IFSelect_IntParam(theValue);
}

// Performs theModif on the entities (each its own result); gives the
// number of entities recorded as changed and the fails of the global check.
int perform(const Handle(IGESSelect_ModelModifier)& theModif,
            const std::vector<Ent>&                 theEntities,
            std::vector<std::string>*               theFails = nullptr)
{
  // Must come before the protocol is used by the graph and the copy tool below.
  IGESSolid::Init();
  // A new model is made on each call, but the entities are shared with the caller, so a second
  // call sees the levels left by the first.
  Handle(IGESData_IGESModel) aModel = new IGESData_IGESModel();
  for (const Ent& anEnt : theEntities)
    aModel->AddEntity(anEnt);
  // Built only once all entities are in the model, since the graph covers what the model holds at
  // that moment.
  const Interface_Graph aGraph(aModel, IGESSolid::Protocol());
  IFSelect_ContextModif aCtx(aGraph);
  Interface_CopyTool    aTC(aModel, IGESSolid::Protocol());
  theModif->Perform(aCtx, aModel, IGESSolid::Protocol(), aTC);
  if (theFails)
  {
    // Check 0 belongs to no entity; refusals of the parameters themselves land there. Its messages
    // are numbered from 1.
    const Handle(Interface_Check) aCheck = aCtx.CCheck(0);
    for (int i = 1; i <= aCheck->NbFails(); ++i)
      theFails->push_back(aCheck->CFail(i));
  }
  return aCtx.Traced().NbEntities();
}
} // namespace

TEST(IGESSelect_ChangeLevelNumber, ChangesSingleLevels)
{
  {
    const std::vector<Ent> anEnts = {onLevel(0), onLevel(5), onLevels({5})};
    Handle(IGESSelect_ChangeLevelNumber) aModif = new IGESSelect_ChangeLevelNumber();
    // With no parameters set, both plain numbers count as changed, even the one already at 0; the
    // list does not, hence 2 of 3.
    EXPECT_EQ(2, perform(aModif, anEnts));
    EXPECT_EQ(0, anEnts[1]->Level());
    EXPECT_EQ(-1, anEnts[2]->Level()); // a level list is left alone
    EXPECT_STREQ("Changes all Level Numbers positive and zero to 0", aModif->Label().ToCString());
  }
  {
    const std::vector<Ent> anEnts = {onLevel(0), onLevel(5), onLevel(6), onLevels({5})};
    Handle(IGESSelect_ChangeLevelNumber) aModif = new IGESSelect_ChangeLevelNumber();
    aModif->SetOldNumber(param(5));
    aModif->SetNewNumber(param(7));
    // Only the entity whose own number is 5 matches. The list that holds 5 is not searched, so the
    // count is 1.
    EXPECT_EQ(1, perform(aModif, anEnts));
    EXPECT_EQ(0, anEnts[0]->Level());
    EXPECT_EQ(7, anEnts[1]->Level());
    EXPECT_EQ(6, anEnts[2]->Level());
    EXPECT_STREQ("Changes Level Number 5 to 7", aModif->Label().ToCString());
    aModif->OldNumber()->SetValue(0); // read anew at each run
    // Here 0 is an exact value to match, not a wildcard: the entity on 0 goes to 7, while those
    // now on 7 and 6 stay.
    EXPECT_EQ(1, perform(aModif, anEnts));
    EXPECT_EQ(7, anEnts[0]->Level());
  }
  {
    const std::vector<Ent> anEnts = {onLevel(3)};
    Handle(IGESSelect_ChangeLevelNumber) aModif = new IGESSelect_ChangeLevelNumber();
    aModif->SetOldNumber(param(-1));
    aModif->SetNewNumber(param(-2));
    std::vector<std::string> aFails;
    // Both parameters are checked before giving up, so two fails come out, old number first, and
    // no entity is touched.
    EXPECT_EQ(0, perform(aModif, anEnts, &aFails));
    EXPECT_EQ((std::vector<std::string>{"ChangeLevelNumber : OldNumber negative",
                                        "ChangeLevelNumber : NewNumber negative"}),
              aFails);
    EXPECT_EQ(3, anEnts[0]->Level());
  }
}

TEST(IGESSelect_ChangeLevelList, ReplacesLevelLists)
{
  {
    const std::vector<Ent> anEnts = {onLevels({4, 9}), onLevels({}), onLevels({-3, 2}), onLevel(8)};
    Handle(IGESSelect_ChangeLevelList) aModif = new IGESSelect_ChangeLevelList();
    // With no new number the first list value is used: {4, 9} gives 4. An empty list, or one
    // starting with a negative value as {-3, 2} does, gives 0. The entity on plain level 8 has no
    // list and is not counted.
    EXPECT_EQ(3, perform(aModif, anEnts));
    EXPECT_EQ(4, anEnts[0]->Level());
    EXPECT_TRUE(anEnts[0]->LevelList().IsNull());
    EXPECT_EQ(0, anEnts[1]->Level());
    EXPECT_EQ(0, anEnts[2]->Level());
    EXPECT_EQ(8, anEnts[3]->Level());
    EXPECT_STREQ("Changes all Level Lists in D.E. 0 to Number = first value in List", aModif->Label().ToCString());
  }
  {
    // An old number selects the lists that hold it.
    const std::vector<Ent> anEnts = {onLevels({4, 9}), onLevels({3, 5}), onLevel(9)};
    Handle(IGESSelect_ChangeLevelList) aModif = new IGESSelect_ChangeLevelList();
    aModif->SetOldNumber(param(9));
    aModif->SetNewNumber(param(12));
    // Any position in the list matches: 9 is second in {4, 9}. The plain level 9 is not a list and
    // stays.
    EXPECT_EQ(1, perform(aModif, anEnts));
    EXPECT_EQ(12, anEnts[0]->Level());
    EXPECT_EQ(-1, anEnts[1]->Level());
    EXPECT_EQ(9, anEnts[2]->Level());
    EXPECT_STREQ("Changes Level Lists containing 9 to Number 12", aModif->Label().ToCString());
    aModif->OldNumber()->SetValue(0); // every list
    // The first entity became plain level 12 in the run above, so {3, 5} is the one list left to
    // change.
    EXPECT_EQ(1, perform(aModif, anEnts));
    EXPECT_EQ(12, anEnts[1]->Level());
  }
  {
    Handle(IGESSelect_ChangeLevelList) aModif = new IGESSelect_ChangeLevelList();
    aModif->SetNewNumber(param(-1));
    std::vector<std::string> aFails;
    const std::vector<Ent>   anEnts = {onLevels({4})};
    // The old number is left unset, which is accepted; the negative new number alone stops the
    // run, and the list survives.
    EXPECT_EQ(0, perform(aModif, anEnts, &aFails));
    EXPECT_EQ(std::vector<std::string>{"ChangeLevelList : NewNumber negative"}, aFails);
    EXPECT_EQ(-1, anEnts[0]->Level());
  }
}
