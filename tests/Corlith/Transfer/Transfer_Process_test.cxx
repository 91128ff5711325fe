#include "../Interface/InterfaceTestKit.hxx"

#include <Standard_DomainError.hxx>
#include <TCollection_HAsciiString.hxx>
#include <Transfer_ActorOfFinderProcess.hxx>
#include <Transfer_ActorOfTransientProcess.hxx>
#include <Transfer_IteratorOfProcessForTransient.hxx>
#include <Transfer_SimpleBinderOfTransient.hxx>
#include <Transfer_TransferOutput.hxx>
#include <Transfer_TransientMapper.hxx>

#include <gtest/gtest.h>

#include <Standard.hxx>

#include <cstdio>
#include <cstring>
#include <new>

#include "../../Fundra/Standard/Standard_TestSanitizer.hxx"

#if defined(__linux__)
  #include <sys/resource.h>
  #include <sys/wait.h>
  #include <unistd.h>
#endif

namespace
{
// Turns a leaf into the text "leaf <value>"; a node into "node <value>",
// transferring its references first; a value of 13 raises.
class TextActor : public Transfer_ActorOfTransientProcess
{
public:
  Standard_Boolean Recognize(const Handle(Standard_Transient)& theStart) override
  {
    return theStart->IsKind(STANDARD_TYPE(KitNode)) || theStart->IsKind(STANDARD_TYPE(KitLeaf));
  }
  Handle(Transfer_Binder) Transfer(const Handle(Standard_Transient)&        theStart,
                                   const Handle(Transfer_TransientProcess)& theProcess) override
  {
    ++myCalls;
    Standard_Integer aValue = 0;
    TCollection_AsciiString aText;
    if (const Handle(KitNode) aNode = Handle(KitNode)::DownCast(theStart); !aNode.IsNull())
    {
      for (const Handle(Standard_Transient)& aRef : aNode->myRefs)
        theProcess->Transfer(aRef);
      aValue = aNode->myValue;
      aText = "node ";
    }
    else
    {
      aValue = Handle(KitLeaf)::DownCast(theStart)->myValue;
      aText = "leaf ";
    }
    if (aValue == 13)
      throw Standard_DomainError("unlucky value");
    if (aValue < 0)
    {
      theProcess->AddWarning(theStart, "negative value");
      return NullResult();
    }
    aText += TCollection_AsciiString(aValue);
    Handle(Transfer_SimpleBinderOfTransient) aBinder = new Transfer_SimpleBinderOfTransient();
    aBinder->SetResult(new TCollection_HAsciiString(aText));
    return aBinder;
  }
  Standard_Integer myCalls = 0;
};

TCollection_AsciiString textOf(const Handle(Transfer_Binder)& theBinder)
{
  const Handle(Transfer_SimpleBinderOfTransient) aSimple = Handle(Transfer_SimpleBinderOfTransient)::DownCast(theBinder);
  if (aSimple.IsNull() || !aSimple->HasResult())
    return "(none)";
  return Handle(TCollection_HAsciiString)::DownCast(aSimple->Result())->String();
}
} // namespace

// Model: 1 node(5) -> 2 leaf(7); 3 leaf(13) raises; 4 leaf(-1) warns;
// 5 node(6) -> 2 leaf(7) too.  Roots: 1, 3, 4, 5 (2 is shared).
TEST(Transfer_TransientProcess, RootsTransferOnceEachWithResultsAndChecks)
{
  InterfaceTestKit::Protocol();
  Handle(KitModel) aModel = InterfaceTestKit::NewModel();
  Handle(KitLeaf)  aShared = new KitLeaf(7);
  Handle(KitNode)  aFirst = InterfaceTestKit::Node(5, {aShared});
  Handle(KitLeaf)  aBad = new KitLeaf(13);
  Handle(KitLeaf)  aNegative = new KitLeaf(-1);
  Handle(KitNode)  aSecond = InterfaceTestKit::Node(6, {aShared});
  for (const Handle(Standard_Transient)& anEnt :
       std::vector<Handle(Standard_Transient)>{aFirst, aShared, aBad, aNegative, aSecond})
    aModel->AddEntity(anEnt);

  Handle(Transfer_TransientProcess) aTP = new Transfer_TransientProcess(aModel->NbEntities());
  Standard_Handle<TextActor>        anActor = new TextActor();
  aTP->SetErrorHandle(Standard_True);
  aTP->SetRootManagement(Standard_True);
  aTP->SetActor(anActor);
  Transfer_TransferOutput anOutput(aTP, aModel);
  EXPECT_EQ(aTP->Model(), aModel);
  anOutput.TransferRoots();

  // The shared leaf is reached twice but transferred once.
  EXPECT_EQ(anActor->myCalls, 5);
  EXPECT_EQ(textOf(aTP->Find(aFirst)), "node 5");
  EXPECT_EQ(textOf(aTP->Find(aShared)), "leaf 7");
  EXPECT_EQ(textOf(aTP->Find(aSecond)), "node 6");
  EXPECT_TRUE(aTP->Find(aBad).IsNull());
  EXPECT_TRUE(aTP->Find(aNegative).IsNull());

  // The roots are the starts transferred from outside, failed ones included,
  // in their order; the shared leaf, transferred from inside, is none.
  ASSERT_EQ(aTP->NbRoots(), 4);
  EXPECT_EQ(aTP->Root(1), aFirst);
  EXPECT_EQ(aTP->Root(2), aBad);
  EXPECT_EQ(aTP->Root(4), aSecond);
  EXPECT_FALSE(aTP->IsRoot(aShared));
  EXPECT_EQ(textOf(aTP->RootItem(4)), "node 6");
  EXPECT_THROW(aTP->Root(5), Standard_OutOfRange);

  // The root results: the roots that have a binder, in root order, each
  // with its result type and, when asked, its start.
  Transfer_IteratorOfProcessForTransient aResults = aTP->RootResult(Standard_True);
  ASSERT_EQ(aResults.Number(), 2);
  std::vector<Handle(Standard_Transient)> aStarts;
  for (aResults.Start(); aResults.More(); aResults.Next())
  {
    EXPECT_TRUE(aResults.HasResult());
    EXPECT_STREQ(aResults.ResultTypeName(), "TCollection_HAsciiString");
    aStarts.push_back(aResults.Starting());
  }
  ASSERT_EQ(aStarts.size(), 2u);
  EXPECT_EQ(aStarts[0], aFirst);
  EXPECT_EQ(aStarts[1], aSecond);
  EXPECT_THROW(aResults.Value(), Standard_NoSuchObject);
  Transfer_IteratorOfProcessForTransient aPlain = aTP->RootResult();
  ASSERT_TRUE(aPlain.More());
  EXPECT_EQ(textOf(aPlain.Value()), "node 5");
  EXPECT_FALSE(aPlain.HasStarting());
  EXPECT_THROW(aPlain.Starting(), Standard_NoSuchObject);

  // The raised failure is a fail of entity 3, the warning of entity 4.
  ASSERT_FALSE(aTP->Check(aBad).IsNull());
  EXPECT_TRUE(aTP->Check(aBad)->HasFail("unlucky value"));
  EXPECT_TRUE(aTP->Check(aNegative)->HasWarning("negative value"));
  Interface_CheckIterator aFails = aTP->CheckList(Standard_True);
  ASSERT_EQ(aFails.NbChecks(), 1);
  aFails.Start();
  EXPECT_EQ(aFails.Number(), 3);
  EXPECT_EQ(aTP->CheckList(Standard_False).NbChecks(), 2);

  // An entity outside the model is refused.
  EXPECT_THROW(anOutput.Transfer(new KitLeaf(1)), Standard_NoSuchObject);
}

TEST(Transfer_TransientProcess, WithoutErrorHandleTheFailureReachesTheCaller)
{
  Handle(Transfer_TransientProcess) aTP = new Transfer_TransientProcess();
  aTP->SetActor(new TextActor());
  EXPECT_THROW(aTP->Transfer(new KitLeaf(13)), Standard_DomainError);
  EXPECT_EQ(aTP->NbRoots(), 0);
}

TEST(Transfer_TransientProcess, RebindingReplacesTheBinderAndKeepsTheCheck)
{
  Handle(Transfer_TransientProcess) aTP = new Transfer_TransientProcess();
  Handle(KitLeaf)                   aLeaf = new KitLeaf(1);
  aTP->AddWarning(aLeaf, "first");
  EXPECT_EQ(aTP->NbMapped(), 1);
  EXPECT_FALSE(aTP->IsBound(aLeaf));
  Handle(Transfer_Binder) aFirst = new Transfer_SimpleBinderOfTransient();
  Handle(Transfer_Binder) aSecond = new Transfer_SimpleBinderOfTransient();
  aTP->Bind(aLeaf, aFirst);
  aTP->Bind(aLeaf, aSecond);
  EXPECT_EQ(aTP->Find(aLeaf), aSecond);
  EXPECT_EQ(aTP->NbMapped(), 1);
  EXPECT_TRUE(aTP->Check(aLeaf)->HasWarning("first"));
  EXPECT_TRUE(aTP->Find(new KitLeaf(1)).IsNull());
  aTP->Clear();
  EXPECT_EQ(aTP->NbMapped(), 0);
  EXPECT_TRUE(aTP->Find(aLeaf).IsNull());
}

namespace
{
// Takes every block of memory it can get, keeps them chained through
// themselves, and raises std::bad_alloc: the transfer process is then left
// without memory for the fail.  The blocks go back at Release.
class GreedyActor : public Transfer_ActorOfTransientProcess
{
public:
  Standard_Boolean Recognize(const Handle(Standard_Transient)&) override { return Standard_True; }
  Handle(Transfer_Binder) Transfer(const Handle(Standard_Transient)&, const Handle(Transfer_TransientProcess)&) override
  {
    for (Standard_Size aSize = 1 << 20; aSize >= sizeof(void*);)
    {
      void* const aBlock = Standard::Allocate(aSize);
      if (aBlock == nullptr)
      {
        aSize /= 2;
        continue;
      }
      *static_cast<void**>(aBlock) = myBlocks;
      myBlocks                     = aBlock;
    }
    throw std::bad_alloc();
  }
  void Release() noexcept
  {
    while (myBlocks != nullptr)
    {
      void* const aNext = *static_cast<void**>(myBlocks);
      Standard::Free(myBlocks);
      myBlocks = aNext;
    }
  }
  void* myBlocks = nullptr;
};
} // namespace

// A start given room for its fail beforehand is mapped with its check, not
// bound; its transfer, run out of memory with none left for the fail's own
// text, still records "Out of memory" in that room.  In a child process
// whose address space is limited, so that the memory can run out.
TEST(Transfer_TransientProcess, RoomTakenAheadRecordsTheFailWhenNoMemoryIsLeft)
{
#if !defined(__linux__) || defined(QVR_TEST_SANITIZED_ALLOCATOR)
  GTEST_SKIP() << "needs a limit on the address space of a plain allocator";
#else
  Handle(Transfer_TransientProcess) aTP   = new Transfer_TransientProcess();
  Handle(KitLeaf)                   aLeaf = new KitLeaf(1);
  aTP->ReserveFail(aLeaf);
  EXPECT_EQ(aTP->NbMapped(), 1);
  EXPECT_FALSE(aTP->IsBound(aLeaf));
  ASSERT_FALSE(aTP->Check(aLeaf).IsNull());
  EXPECT_FALSE(aTP->Check(aLeaf)->HasFailed());

  const pid_t aChild = ::fork();
  ASSERT_GE(aChild, 0);
  if (aChild == 0)
  {
    const Standard_Handle<GreedyActor> anActor = new GreedyActor();
    aTP->SetActor(anActor);
    aTP->SetErrorHandle(Standard_True);
    // 64 MB above what the child has mapped.
    long  aPages = 0;
    FILE* aFile  = std::fopen("/proc/self/statm", "r");
    if (aFile == nullptr || std::fscanf(aFile, "%ld", &aPages) != 1)
      ::_exit(2);
    std::fclose(aFile);
    const rlim_t anAs = static_cast<rlim_t>(aPages) * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE)) + (rlim_t(64) << 20);
    const rlimit aLimit{anAs, anAs};
    if (::setrlimit(RLIMIT_AS, &aLimit) != 0)
      ::_exit(2);
    const Handle(Transfer_Binder) aBinder = aTP->Transfer(aLeaf);
    const Standard_Integer        aFails  = aTP->Check(aLeaf)->NbFails();
    const bool                    isOut   = aFails == 1 && std::strcmp(aTP->Check(aLeaf)->CFail(1), "Out of memory") == 0;
    anActor->Release();
    ::_exit(!aBinder.IsNull() ? 3 : aTP->NbMapped() != 1 ? 4 : !isOut ? 5 : 0);
  }
  int aStatus = 0;
  ASSERT_EQ(::waitpid(aChild, &aStatus, 0), aChild);
  ASSERT_TRUE(WIFEXITED(aStatus));
  EXPECT_EQ(WEXITSTATUS(aStatus), 0);
#endif
}

TEST(Transfer_FinderProcess, NewMappersOnOneObjectFindOneBinding)
{
  Handle(Transfer_FinderProcess) aFP = new Transfer_FinderProcess(10000);
  Handle(KitLeaf)                aLeaf = new KitLeaf(2);
  Handle(Transfer_ActorOfFinderProcess) anActor = new Transfer_ActorOfFinderProcess();
  EXPECT_EQ(anActor->ModeTrans(), 0);
  aFP->Bind(new Transfer_TransientMapper(aLeaf), anActor->TransientResult(aLeaf));
  const Handle(Transfer_SimpleBinderOfTransient) aFound =
    Handle(Transfer_SimpleBinderOfTransient)::DownCast(aFP->Find(new Transfer_TransientMapper(aLeaf)));
  ASSERT_FALSE(aFound.IsNull());
  EXPECT_EQ(aFound->Result(), aLeaf);
  EXPECT_TRUE(aFP->Find(new Transfer_TransientMapper(new KitLeaf(2))).IsNull());
  aFP->AddFail(new Transfer_TransientMapper(aLeaf), "cannot write");
  EXPECT_EQ(aFP->NbMapped(), 1);
  EXPECT_EQ(aFP->CheckList(Standard_True).NbChecks(), 1);
  // The base actor transfers nothing.
  EXPECT_TRUE(anActor->Transfer(new Transfer_TransientMapper(aLeaf), aFP).IsNull());
}
