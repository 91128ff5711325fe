#include "NCollection_TestTools.hxx"

#include <NCollection_DataMap.hxx>
#include <NCollection_IncAllocator.hxx>
#include <NCollection_List.hxx>
#include <NCollection_Sequence.hxx>
#include <NCollection_Vector.hxx>
#include <Standard_OutOfMemory.hxx>

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

using NCollectionTest::messageOf;

namespace
{
bool isAligned(const void* thePtr)
{
  return reinterpret_cast<std::uintptr_t>(thePtr) % alignof(std::max_align_t) == 0;
}
} // namespace

TEST(NCollectionAllocator, CommonAllocatorStandsForNull)
{
  const Handle(NCollection_BaseAllocator)& aCommon = NCollection_BaseAllocator::CommonBaseAllocator();
  ASSERT_FALSE(aCommon.IsNull());
  EXPECT_TRUE(aCommon == NCollection_BaseAllocator::CommonBaseAllocator());
  EXPECT_TRUE(NCollection_BaseAllocator::OrCommon(Handle(NCollection_BaseAllocator)()) == aCommon);
  EXPECT_STREQ(aCommon->DynamicType()->Name(), "NCollection_BaseAllocator");

  void* aBlock = aCommon->Allocate(100);
  EXPECT_TRUE(isAligned(aBlock));
  std::memset(aBlock, 1, 100);
  aCommon->Free(aBlock);
  aCommon->Free(nullptr);

  Handle(NCollection_BaseAllocator) anArena = new NCollection_IncAllocator();
  EXPECT_STREQ(anArena->DynamicType()->Name(), "NCollection_IncAllocator");
  EXPECT_TRUE(anArena->IsKind(STANDARD_TYPE(NCollection_BaseAllocator)));
  EXPECT_FALSE(Handle(NCollection_IncAllocator)::DownCast(anArena).IsNull());
  EXPECT_TRUE(Handle(NCollection_IncAllocator)::DownCast(aCommon).IsNull());
}

TEST(NCollectionIncAllocator, PiecesAreCutFromBlocks)
{
  Handle(NCollection_IncAllocator) anArena = new NCollection_IncAllocator(24600);
  EXPECT_EQ(anArena->BlockSize() % alignof(std::max_align_t), 0u);
  EXPECT_GE(anArena->BlockSize(), 24600u);

  // Small pieces follow each other in one block, each rounded up to the alignment.
  const std::size_t anAlign = alignof(std::max_align_t);
  char*             aFirst  = static_cast<char*>(anArena->Allocate(1));
  char*             aSecond = static_cast<char*>(anArena->Allocate(anAlign + 1));
  char*             aThird  = static_cast<char*>(anArena->Allocate(8));
  EXPECT_TRUE(isAligned(aFirst) && isAligned(aSecond) && isAligned(aThird));
  EXPECT_EQ(aSecond - aFirst, static_cast<std::ptrdiff_t>(anAlign));
  EXPECT_EQ(aThird - aSecond, static_cast<std::ptrdiff_t>(2 * anAlign));

  // A piece larger than a block gets a block of its own; the current block
  // stays in use.
  char* aLarge = static_cast<char*>(anArena->Allocate(100000));
  std::memset(aLarge, 7, 100000);
  char* aFourth = static_cast<char*>(anArena->Allocate(8));
  EXPECT_EQ(aFourth - aThird, static_cast<std::ptrdiff_t>(anAlign));

  // Free gives nothing back: the next piece does not reuse the freed one.
  anArena->Free(aFourth);
  EXPECT_NE(anArena->Allocate(8), static_cast<void*>(aFourth));

  // Many pieces over many blocks, all writable (the sanitizer watches).
  for (int i = 0; i < 5000; ++i)
    std::memset(anArena->Allocate(40), i & 0xff, 40);
}

TEST(NCollectionIncAllocator, ResetStartsAgainInTheKeptBlock)
{
  Handle(NCollection_IncAllocator) anArena = new NCollection_IncAllocator(1000);
  void*                            aStart  = anArena->Allocate(24);
  anArena->Reset();
  EXPECT_EQ(anArena->Allocate(24), aStart);

  char* aLast = nullptr;
  for (int i = 0; i < 200; ++i)
    aLast = static_cast<char*>(anArena->Allocate(64)); // spreads over several blocks
  anArena->Allocate(50000);
  anArena->Reset();
  // The current block is kept: the next piece is its beginning, and the
  // last piece cut before the reset lay in it.
  char* aRestart = static_cast<char*>(anArena->Allocate(24));
  EXPECT_GE(aLast - aRestart, 0);
  EXPECT_LT(aLast - aRestart, static_cast<std::ptrdiff_t>(anArena->BlockSize()));
  std::memset(aRestart, 0, 24);

  // A fresh arena reset before any use stays usable.
  Handle(NCollection_IncAllocator) aFresh = new NCollection_IncAllocator();
  aFresh->Reset();
  EXPECT_NE(aFresh->Allocate(8), nullptr);
}

TEST(NCollectionIncAllocator, SharedByCollectionsThatOutliveTheCallersHandle)
{
  NCollection_Sequence<std::string>*      aSeq    = nullptr;
  NCollection_List<int>*                  aList   = nullptr;
  NCollection_Vector<double>*             aVector = nullptr;
  NCollection_DataMap<int, std::string>*  aMap    = nullptr;
  {
    Handle(NCollection_BaseAllocator) anArena = new NCollection_IncAllocator(24600);
    aSeq    = new NCollection_Sequence<std::string>(anArena);
    aList   = new NCollection_List<int>(anArena);
    aVector = new NCollection_Vector<double>(256, anArena);
    aMap    = new NCollection_DataMap<int, std::string>(1, anArena);
  }
  // The collections hold the arena: it lives on after the caller's handle.
  for (int i = 0; i < 3000; ++i)
  {
    aSeq->Append(std::string(24, 'q'));
    aList->Append(i);
    aVector->Append(i * 0.25);
    aMap->Bind(i, std::to_string(i));
  }
  aSeq->Remove(1, 1000);
  EXPECT_EQ(aSeq->Length(), 2000);
  EXPECT_EQ(aList->Last(), 2999);
  EXPECT_EQ(aVector->Value(2999), 749.75);
  EXPECT_EQ(aMap->Find(1234), "1234");
  EXPECT_TRUE(aSeq->Allocator() == aMap->Allocator());
  delete aSeq;
  delete aList;
  delete aVector;
  delete aMap; // the last holder: the arena goes with everything it gave
}

TEST(NCollectionAllocator, ExhaustedMemoryIsReported)
{
  const std::size_t anImpossible = std::numeric_limits<std::size_t>::max();
  Handle(NCollection_IncAllocator) anArena = new NCollection_IncAllocator();
  EXPECT_EQ(messageOf<Standard_OutOfMemory>([&] { anArena->Allocate(anImpossible - 3); }),
            "NCollection_IncAllocator::Allocate");
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address sanitizer aborts on impossible requests instead of failing them";
#else
  EXPECT_EQ(messageOf<Standard_OutOfMemory>(
              [&] { NCollection_BaseAllocator::CommonBaseAllocator()->Allocate(anImpossible / 2); }),
            "NCollection_BaseAllocator::Allocate");
  EXPECT_EQ(messageOf<Standard_OutOfMemory>([&] { anArena->Allocate(anImpossible / 2); }),
            "NCollection_IncAllocator::Allocate");
#endif
}
