// Group rebuilding: the copies are bound by hand in the copy tool, as the
// framework would have made them for a part of the model.
#include "IGESSelect_SelectKit.hxx"

#include <IFSelect_ContextModif.hxx>
#include <IGESBasic_OrderedGroupWithoutBackP.hxx>
#include <IGESSelect_RebuildGroups.hxx>
#include <Interface_CopyTool.hxx>

#include <gtest/gtest.h>

using namespace IGESSelectTest;

TEST(IGESSelect_RebuildGroups, RebuildsPartlyCopiedGroups)
{
  IGESSolid::Init();
  std::vector<Ent> L, C;
  for (int i = 0; i < 5; ++i)
  {
    L.push_back(typed(110));
    C.push_back(typed(110));
  }
  Handle(IGESBasic_OrderedGroupWithoutBackP) anOrdered = new IGESBasic_OrderedGroupWithoutBackP();
  anOrdered->Init(list({L[3], L[0], L[4], L[0]}));
  const Ent anOne    = group({L[1], L[2]});   // one member copied
  const Ent aCopied  = group({L[0], L[3]});   // copied itself
  const Ent aViews   = typed(402, 3);         // not a group

  Handle(IGESData_IGESModel) anOriginal = new IGESData_IGESModel();
  for (const Ent& anEnt : L)
    anOriginal->AddEntity(anEnt);
  for (const Ent& anEnt : {Ent(anOrdered), anOne, aCopied, aViews})
    anOriginal->AddEntity(anEnt);
  Handle(IGESData_IGESModel) aTarget = new IGESData_IGESModel();
  Interface_CopyTool         aTC(anOriginal, IGESSolid::Protocol());
  for (const int i : {0, 2, 3})
  {
    aTC.Bind(L[static_cast<size_t>(i)], C[static_cast<size_t>(i)]);
    aTarget->AddEntity(C[static_cast<size_t>(i)]);
  }
  const Ent aCopyOfGroup = group({C[0], C[3]});
  aTC.Bind(aCopied, aCopyOfGroup);
  aTarget->AddEntity(aCopyOfGroup);

  const Interface_Graph aGraph(anOriginal, IGESSolid::Protocol());
  IFSelect_ContextModif aCtx(aGraph, aTC);
  Handle(IGESSelect_RebuildGroups) aModif = new IGESSelect_RebuildGroups();
  aModif->Perform(aCtx, aTarget, IGESSolid::Protocol(), aTC);

  // One new group, for the ordered one: copies of members 3, 0, 4 (not
  // copied) and 0 again, each once.
  ASSERT_EQ(5, aTarget->NbEntities());
  const Handle(IGESBasic_Group) aNew = Handle(IGESBasic_Group)::DownCast(aTarget->Value(5));
  ASSERT_FALSE(aNew.IsNull());
  EXPECT_TRUE(aNew->IsKind(STANDARD_TYPE(IGESBasic_OrderedGroupWithoutBackP)));
  EXPECT_EQ(15, aNew->FormNumber());
  ASSERT_EQ(2, aNew->NbEntities());
  EXPECT_EQ(C[3].get(), aNew->Entity(1).get());
  EXPECT_EQ(C[0].get(), aNew->Entity(2).get());
  EXPECT_EQ(4, anOrdered->NbEntities()); // the original is untouched
  EXPECT_STREQ("Rebuild Groups", aModif->Label().ToCString());
}
