// Entities of a model, references followed by AddWithRefs, templates, labels
// and reports.
#include "InterfaceTestKit.hxx"

#include <Interface_InterfaceModel.hxx>
#include <Standard_OutOfRange.hxx>

#include <gtest/gtest.h>

#include <vector>

using namespace InterfaceTestKit;

namespace
{
// Checks the entity table of a model and what rests on it: references, templates, label search and
// reports. Value and Number are the two directions of one mapping, from 1 to NbEntities, with 0
// for an entity the model doesn't hold. Entities are told apart by handle, so a new KitLeaf with
// an equal value counts as another entity. entitiesOf reads the whole table in number order, which
// lets the AddWithRefs test compare order as well as content.
std::vector<Handle(Standard_Transient)> entitiesOf(const Handle(Interface_InterfaceModel)& theModel)
{
  std::vector<Handle(Standard_Transient)> aList;
  for (Standard_Integer i = 1; i <= theModel->NbEntities(); ++i)
    aList.push_back(theModel->Value(i));
  return aList;
}
} // namespace

TEST(InterfaceModel, EntitiesAreNumberedOnceInOrderOfAddition)
{
  const Handle(KitModel)           aModel = NewModel();
  const Handle(Standard_Transient) anA    = new KitLeaf(1);
  const Handle(Standard_Transient) aB     = new KitLeaf(2);
  aModel->AddEntity(anA);
  // A null handle is passed over without using up a number, so aB gets 2.
  aModel->AddEntity(Handle(Standard_Transient)());
  aModel->AddEntity(aB);
  aModel->AddEntity(anA); // already held: keeps number 1
  ASSERT_EQ(aModel->NbEntities(), 2);
  EXPECT_EQ(aModel->Value(1), anA);
  EXPECT_EQ(aModel->Value(2), aB);
  EXPECT_EQ(aModel->Number(anA), 1);
  EXPECT_EQ(aModel->Number(aB), 2);
  EXPECT_EQ(aModel->Number(new KitLeaf(3)), 0);
  EXPECT_EQ(aModel->Number(Handle(Standard_Transient)()), 0);
  EXPECT_THROW(aModel->Value(0), Standard_OutOfRange);
  EXPECT_THROW(aModel->Value(3), Standard_OutOfRange);

  // Both directions must be emptied together; a leftover in the number table would still give 1
  // for anA.
  aModel->ClearEntities();
  EXPECT_EQ(aModel->NbEntities(), 0);
  EXPECT_EQ(aModel->Number(anA), 0);
}

TEST(InterfaceModel, NumbersStayRightWhileTheTableGrows)
{
  // Thousands of entities added one by one (the table of numbers grows many
  // times), with a reservation midway, and each one added twice.
  const Handle(KitModel)                  aModel = NewModel();
  std::vector<Handle(Standard_Transient)> anEnts;
  for (Standard_Integer i = 0; i < 5000; ++i)
  {
    if (i == 2000)
      aModel->Reservate(10000);
    anEnts.push_back(new KitLeaf(i));
    aModel->AddEntity(anEnts.back());
    // Index i / 2 is always an entity already held (i = 7 gives index 3, number 4; i = 0 gives the
    // one just added), so a repeated addition is tried at each table size and the count must stay
    // i + 1.
    aModel->AddEntity(anEnts[static_cast<std::size_t>(i / 2)]);
  }
  ASSERT_EQ(aModel->NbEntities(), 5000);
  for (Standard_Integer i = 0; i < 5000; ++i)
  {
    ASSERT_EQ(aModel->Number(anEnts[static_cast<std::size_t>(i)]), i + 1);
    ASSERT_EQ(aModel->Value(i + 1), anEnts[static_cast<std::size_t>(i)]);
  }
  EXPECT_FALSE(aModel->Contains(new KitLeaf(0)));
}

TEST(InterfaceModel, AddWithRefsAddsEachEntityBeforeWhatItRefersTo)
{
  // D refers to B and C, B refers to A, C refers to A and B; E is alone.
  const Handle(KitLeaf) anA = new KitLeaf(1);
  const Handle(KitNode) aB  = Node(2, {anA});
  const Handle(KitNode) aC  = Node(3, {anA, aB});
  const Handle(KitNode) aD  = Node(4, {aB, aC});

  const Handle(KitModel) aModel = NewModel();
  aModel->AddWithRefs(aD, Protocol());
  // Depth first: D, then B, then A through B, and last C. A and B are held by the time C is
  // followed, so they aren't added again.
  const std::vector<Handle(Standard_Transient)> anAll = {aD, aB, anA, aC};
  EXPECT_EQ(entitiesOf(aModel), anAll);

  // Level 1: the entity and its direct references only.
  const Handle(KitModel) aShallow = NewModel();
  aShallow->AddWithRefs(aD, Protocol(), 1);
  // A is missing, being two steps away from D, through B or C.
  const std::vector<Handle(Standard_Transient)> aDirect = {aD, aB, aC};
  EXPECT_EQ(entitiesOf(aShallow), aDirect);

  // An entity already held keeps its place; its references are followed only
  // with listall.
  const Handle(KitModel) aHeld = NewModel();
  aHeld->AddEntity(aC);
  aHeld->AddWithRefs(aC, Protocol());
  EXPECT_EQ(aHeld->NbEntities(), 1);
  // C keeps number 1 and its references follow in their own order, A then B.
  aHeld->AddWithRefs(aC, Protocol(), 0, Standard_True);
  const std::vector<Handle(Standard_Transient)> aFollowed = {aC, anA, aB};
  EXPECT_EQ(entitiesOf(aHeld), aFollowed);

  // A cycle of references ends.
  const Handle(KitNode) aLoop1 = Node(5);
  const Handle(KitNode) aLoop2 = Node(6, {aLoop1});
  aLoop1->myRefs.push_back(aLoop2);
  const Handle(KitModel) aCycle = NewModel();
  aCycle->AddWithRefs(aLoop1);
  EXPECT_EQ(aCycle->NbEntities(), 2);
  // Handles count references: left in a cycle, the two nodes would hold each other and never be
  // freed.
  aLoop1->myRefs.clear();
}

TEST(InterfaceModel, TemplateGivesNewModelsWithItsHeaderAndStaysUnchanged)
{
  const Handle(KitModel) aTemplate = NewModel();
  aTemplate->myHeader              = "kit header";
  aTemplate->AddEntity(new KitLeaf(1));
  // Templates are held in a static register, so these two checks are right only before "kit-test"
  // is first set in this process; another test needs a name of its own.
  EXPECT_FALSE(Interface_InterfaceModel::HasTemplate("kit-test"));
  EXPECT_TRUE(Interface_InterfaceModel::Template("kit-test").IsNull());
  ASSERT_TRUE(Interface_InterfaceModel::SetTemplate("kit-test", aTemplate));
  EXPECT_TRUE(Interface_InterfaceModel::HasTemplate("kit-test"));

  const Handle(KitModel) aFirst = Handle(KitModel)::DownCast(Interface_InterfaceModel::Template("kit-test"));
  ASSERT_FALSE(aFirst.IsNull());
  EXPECT_NE(aFirst, aTemplate);
  EXPECT_EQ(aFirst->myHeader, "kit header");
  // Header and protocol come over to the new model, the leaf held by the template does not.
  EXPECT_EQ(aFirst->NbEntities(), 0);
  EXPECT_EQ(aFirst->Protocol(), Handle(Interface_Protocol)(Protocol()));
  aFirst->myHeader = "changed";
  const Handle(KitModel) aSecond = Handle(KitModel)::DownCast(Interface_InterfaceModel::Template("kit-test"));
  EXPECT_EQ(aSecond->myHeader, "kit header");
  EXPECT_EQ(aTemplate->myHeader, "kit header");
}

TEST(InterfaceModel, NextNumberForLabelMatchesExactlyOrByPart)
{
  const Handle(KitModel) aModel = NewModel();
  for (Standard_Integer i = 1; i <= 12; ++i)
    aModel->AddEntity(new KitLeaf(i));
  // The label of entity n is "#n" here. The optional number is the one after which the search
  // starts, and matching is exact unless the last argument is false.
  EXPECT_EQ(aModel->NextNumberForLabel("#12"), 12);
  EXPECT_EQ(aModel->NextNumberForLabel("#1"), 1);
  EXPECT_EQ(aModel->NextNumberForLabel("#1", 1), 0);                 // nothing else is exactly "#1"
  EXPECT_EQ(aModel->NextNumberForLabel("#1", 1, Standard_False), 10); // "#10" holds "#1"
  EXPECT_EQ(aModel->NextNumberForLabel("#99"), 0);
  EXPECT_EQ(aModel->NextNumberForLabel(nullptr), 0);
}

TEST(InterfaceModel, ReportsMarkErrorsAndRedefinedContents)
{
  const Handle(KitModel)           aModel = NewModel();
  const Handle(Standard_Transient) anEnt  = new KitLeaf(1);
  const Handle(Standard_Transient) aRaw   = new KitRaw();
  aModel->AddEntity(anEnt);
  aModel->AddEntity(new KitLeaf(2));

  Handle(Interface_Check) aFailed = new Interface_Check(anEnt);
  aFailed->AddFail("broken", "");
  Handle(Interface_ReportEntity) aReport = new Interface_ReportEntity(aFailed, anEnt);
  // The fail makes entity 1 an error entity; the content, which is never added to the model, makes
  // it redefined and is what EffectiveEntity returns.
  aReport->SetContent(aRaw);
  EXPECT_TRUE(aModel->SetReportEntity(1, aReport));
  EXPECT_FALSE(aModel->SetReportEntity(3, aReport)); // no entity 3

  Handle(Interface_Check) aWarned = new Interface_Check();
  aWarned->AddWarning("doubtful", "");
  aModel->SetReportEntity(2, new Interface_ReportEntity(aWarned, aModel->Value(2)));

  EXPECT_TRUE(aModel->IsErrorEntity(1));
  EXPECT_TRUE(aModel->IsRedefinedContent(1));
  EXPECT_EQ(aModel->EffectiveEntity(1), aRaw);
  EXPECT_FALSE(aModel->IsErrorEntity(2));
  EXPECT_FALSE(aModel->IsRedefinedContent(2));
  EXPECT_EQ(aModel->EffectiveEntity(2), aModel->Value(2));
  EXPECT_EQ(aModel->NbReports(), 2);
  EXPECT_EQ(aModel->NbReports(Standard_True), 0);
  EXPECT_TRUE(aModel->Check(2)->HasWarning("doubtful"));
  EXPECT_TRUE(aModel->Check(3)->IsEmpty());

  // A null report takes the former one away, and the error mark with it.
  aModel->SetReportEntity(1, Handle(Interface_ReportEntity)());
  EXPECT_FALSE(aModel->IsErrorEntity(1));
}
