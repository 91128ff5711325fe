// The entity modifiers (labels, groups, status, correction) on small
// models, modified in place as the framework does.
#include "IGESSelect_SelectKit.hxx"

#include <IFSelect_ContextModif.hxx>
#include <IGESSelect_AddGroup.hxx>
#include <IGESSelect_AutoCorrect.hxx>
#include <IGESSelect_ComputeStatus.hxx>
#include <IGESSelect_SetLabel.hxx>
#include <Interface_CopyTool.hxx>

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace IGESSelectTest;

namespace
{
// Holds a model and what the modifiers run on it reported. Fails and warnings pile up over several
// perform calls, so a test that reuses a run compares them with this in mind; the traced count is
// that of the last call.
struct ModifierRun
{
  Handle(IGESData_IGESModel) myModel = new IGESData_IGESModel();
  std::vector<std::string>   myFails, myWarnings;
  int                        myTraced = 0;

  // The entities are shared with the caller, not copied: a test sees the changes through its own
  // handles, and may put the same entities in a further run.
  explicit ModifierRun(const std::vector<Ent>& theEntities)
  {
    for (const Ent& anEnt : theEntities)
      myModel->AddEntity(anEnt);
  }

  // Performs theModif with theProtocol, restricted to theSelected when
  // given.
  void perform(const Handle(IGESSelect_ModelModifier)& theModif,
               const std::vector<Ent>*                 theSelected = nullptr,
               const bool                              theProtocol = true)
  {
    // The protocol must be set up before the graph is built from it.
    IGESSolid::Init();
    const Interface_Graph aGraph(myModel, IGESSolid::Protocol());
    IFSelect_ContextModif aCtx(aGraph);
    // Without Select the context has no selection at all, which is not the same as an empty one;
    // the group modifier tells the two states apart.
    if (theSelected)
    {
      Interface_EntityIterator aList;
      for (const Ent& anEnt : *theSelected)
        aList.AddItem(anEnt);
      aCtx.Select(aList);
    }
    Interface_CopyTool aTC(myModel, IGESSolid::Protocol());
    // A null protocol handle lets a test reach the refusal of modifiers that need one, while the
    // graph itself is still built with a protocol.
    theModif->Perform(aCtx, myModel,
                      theProtocol ? Handle(Interface_Protocol)(IGESSolid::Protocol()) : Handle(Interface_Protocol)(),
                      aTC);
    // Check number 0 is the global one, where the modifiers report what concerns no single entity.
    const Handle(Interface_Check) aCheck = aCtx.CCheck(0);
    for (int i = 1; i <= aCheck->NbFails(); ++i)
      myFails.push_back(aCheck->CFail(i));
    for (int i = 1; i <= aCheck->NbWarnings(); ++i)
      myWarnings.push_back(aCheck->CWarning(i));
    myTraced = aCtx.Traced().NbEntities();
  }
};

// A missing label becomes a readable text, so a failed comparison prints it instead of following a
// null handle.
std::string label(const Ent& theEnt)
{
  return theEnt->ShortLabel().IsNull() ? "<null>" : theEnt->ShortLabel()->ToCString();
}

// A null theLabel gives an entity with no label, which differs from one with an empty label.
Ent labelled(const char* theLabel, const int theSub = -1)
{
  Ent anEnt = typed(110);
  if (theLabel)
    anEnt->SetLabel(new TCollection_HAsciiString(theLabel), theSub);
  return anEnt;
}
} // namespace

TEST(IGESSelect_SetLabel, DirectoryEntryLabels)
{
  // Entity N gets "DE<2N-1>": DE1, DE3, DE5, ...
  const std::vector<Ent> anEnts = {labelled("DE"),  labelled("DE0"),  labelled(nullptr), labelled("DE17", 4),
                                   labelled("DEX"), labelled("BOLT"), labelled(" DE9")};
  // Mode 1 without enforcement writes where the label is missing or is DE with a positive number.
  // The fourth entity goes from DE17 to DE7, as 2*4-1 = 7; DE, DE0, DEX and the label with a
  // leading blank are kept.
  ModifierRun(anEnts).perform(new IGESSelect_SetLabel(1, false));
  const char* const anExpected[] = {"DE", "DE0", "DE5", "DE7", "DEX", "BOLT", " DE9"};
  for (size_t i = 0; i < anEnts.size(); ++i)
  {
    EXPECT_EQ(anExpected[i], label(anEnts[i])) << i;
    // The fourth entity had subscript 4, so setting a new label must also drop the old subscript.
    EXPECT_FALSE(anEnts[i]->HasSubScriptNumber());
  }
  ModifierRun(anEnts).perform(new IGESSelect_SetLabel(2, true)); // enforced: every label
  // The index i starts at 0 and the entity number is i+1, so 2*(i+1)-1 becomes 2*i+1.
  for (size_t i = 0; i < anEnts.size(); ++i)
    EXPECT_EQ("DE" + std::to_string(2 * i + 1), label(anEnts[i]));
  // Mode 0 clears. The fourth entity still carries its enforced label DE7 at this point, because
  // the runs share the entities.
  ModifierRun(anEnts).perform(new IGESSelect_SetLabel(0, false));
  EXPECT_TRUE(anEnts[3]->ShortLabel().IsNull());

  // Mode 2 has no text of its own, so its label is the enforcement suffix alone or empty.
  const std::pair<Handle(IGESSelect_SetLabel), const char*> aLabels[] = {
    {new IGESSelect_SetLabel(0, true), "Clear Short Label (enforced)"},
    {new IGESSelect_SetLabel(1, false), "Set Short Label to DE Number"},
    {new IGESSelect_SetLabel(2, true), " (enforced)"},
    {new IGESSelect_SetLabel(2, false), ""}};
  for (const auto& aLabel : aLabels)
    EXPECT_STREQ(aLabel.second, aLabel.first->Label().ToCString());
}

TEST(IGESSelect_AddGroup, GathersTheSelection)
{
  const Ent L1 = typed(110), L2 = typed(110), L3 = typed(110), L4 = typed(110);
  ModifierRun       aRun({L1, L2, L3, L4});
  aRun.perform(new IGESSelect_AddGroup()); // no selection
  // Compared before the next perform, as the messages of later calls are added to the same lists.
  EXPECT_EQ(std::vector<std::string>{"Add Group : Selection required not defined"}, aRun.myFails);
  const std::vector<Ent> anOne = {L2}, aThree = {L4, L1, L3};
  // A group of one is refused with a warning, and the model keeps its four entities.
  aRun.perform(new IGESSelect_AddGroup(), &anOne);
  EXPECT_EQ(std::vector<std::string>{"Add Group : ONE entity selected"}, aRun.myWarnings);
  EXPECT_EQ(4, aRun.myModel->NbEntities());
  // The selection is given as L4, L1, L3, out of model order, so that the order inside the group
  // can be told from the order of selection.
  aRun.perform(new IGESSelect_AddGroup(), &aThree);
  ASSERT_EQ(5, aRun.myModel->NbEntities());
  // The new group is appended, so it takes number 5 and the numbers of the four lines do not move.
  const Handle(IGESBasic_Group) aGroup = Handle(IGESBasic_Group)::DownCast(aRun.myModel->Value(5));
  ASSERT_FALSE(aGroup.IsNull());
  EXPECT_EQ(1, aGroup->FormNumber());
  ASSERT_EQ(3, aGroup->NbEntities());
  // In the context's order: the model's.
  EXPECT_EQ(L1.get(), aGroup->Entity(1).get());
  EXPECT_EQ(L3.get(), aGroup->Entity(2).get());
  EXPECT_EQ(L4.get(), aGroup->Entity(3).get());
}

TEST(IGESSelect_ComputeStatus, RecomputesEveryEntity)
{
  const Ent L1 = typed(110), L2 = typed(110);
  const Ent aComp = composite({L1, L2});
  // Starts from a known 0, so the 1 found later can come only from the computation.
  L1->InitStatus(0, 0, 0, 0);
  ModifierRun aRun({L1, L2, aComp});
  // Without protocol the modifier reports a fail and leaves the statuses alone.
  aRun.perform(new IGESSelect_ComputeStatus(), nullptr, false);
  EXPECT_EQ(std::vector<std::string>{"IGES Compute Status, Protocol incorrect"}, aRun.myFails);
  EXPECT_EQ(0, L1->SubordinateStatus());
  const std::vector<Ent> aSel = {aComp};
  // The composite alone is selected, yet the two lines are updated: the selection does not limit
  // the computation.
  aRun.perform(new IGESSelect_ComputeStatus(), &aSel);
  EXPECT_EQ(1, L1->SubordinateStatus()); // members of a composite: physically dependent
  EXPECT_EQ(1, L2->SubordinateStatus());
  EXPECT_EQ(0, aComp->SubordinateStatus());
  // The changes are not traced in the context, so the traced count cannot serve to find what was
  // modified.
  EXPECT_EQ(0, aRun.myTraced);
}

TEST(IGESSelect_AutoCorrect, NeedsTheProtocol)
{
  // One entity is enough, as the missing protocol is reported whatever the model holds.
  ModifierRun aRun({typed(110)});
  aRun.perform(new IGESSelect_AutoCorrect(), nullptr, false);
  EXPECT_EQ(std::vector<std::string>{"IGES Auto Correct, not called with Protocol"}, aRun.myFails);
  EXPECT_STREQ("Auto-Correction of IGES Entities", IGESSelect_AutoCorrect().Label().ToCString());
  EXPECT_STREQ("Add Group", IGESSelect_AddGroup().Label().ToCString());
  EXPECT_STREQ("Compute Status of IGES Entities (Directory Part)", IGESSelect_ComputeStatus().Label().ToCString());
}
