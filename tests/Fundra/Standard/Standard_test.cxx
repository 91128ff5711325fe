#include <Standard.hxx>
#include <Standard_BlockDeleter.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <deque>
#include <mutex>
#include <random>
#include <thread>
#include <utility>
#include <vector>

#if defined(__linux__)
  #include <malloc.h>
  #include <sys/resource.h>
  #include <unistd.h>
#endif

#include "Standard_TestSanitizer.hxx"

namespace
{
// A live block and the byte it is filled with.
struct Filled
{
  unsigned char* myBlock;
  std::size_t    mySize;
  unsigned char  myByte;
};

Filled fill(const std::size_t theSize, const unsigned char theByte)
{
  unsigned char* aBlock = static_cast<unsigned char*>(Standard::Allocate(theSize));
  if (aBlock != nullptr)
    std::memset(aBlock, theByte, theSize);
  return Filled{aBlock, theSize, theByte};
}

// True when every byte of the block is still its own.
bool intact(const Filled& theFilled)
{
  for (std::size_t i = 0; i < theFilled.mySize; ++i)
    if (theFilled.myBlock[i] != theFilled.myByte)
      return false;
  return true;
}

// Sizes around every boundary of the allocator's classes and pages, up to
// blocks of several megabytes.
std::vector<std::size_t> testSizes()
{
  std::vector<std::size_t> aSizes;
  for (std::size_t aSize = 1; aSize <= 2100; ++aSize)
    aSizes.push_back(aSize);
  for (std::size_t aPower = std::size_t(1) << 11; aPower <= (std::size_t(1) << 23); aPower <<= 1)
    for (const std::size_t aSize : {aPower - 1, aPower, aPower + 1, aPower + aPower / 4, aPower + aPower / 2 + 3})
      aSizes.push_back(aSize);
  return aSizes;
}
} // namespace

TEST(StandardAllocate, BlocksOfEverySizeAreAlignedDistinctAndKeepTheirBytes)
{
  std::vector<Filled> aLive;
  const std::vector<std::size_t> aSizes = testSizes();
  for (std::size_t i = 0; i < aSizes.size(); ++i)
  {
    const Filled aFilled = fill(aSizes[i], static_cast<unsigned char>(i * 37 + 1));
    ASSERT_NE(aFilled.myBlock, nullptr) << aSizes[i];
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(aFilled.myBlock) % 16, 0u) << aSizes[i];
    aLive.push_back(aFilled);
  }
  // No two blocks overlap: sorted by address, each ends before the next.
  std::vector<Filled> aSorted = aLive;
  std::sort(aSorted.begin(), aSorted.end(),
            [](const Filled& theA, const Filled& theB) { return theA.myBlock < theB.myBlock; });
  for (std::size_t i = 1; i < aSorted.size(); ++i)
    EXPECT_LE(aSorted[i - 1].myBlock + aSorted[i - 1].mySize, aSorted[i].myBlock);
  for (const Filled& aFilled : aLive)
    EXPECT_TRUE(intact(aFilled)) << aFilled.mySize;
  // Blocks freed in any order are taken again without harming the others.
  for (std::size_t i = 0; i < aLive.size(); i += 2)
    Standard::Free(aLive[i].myBlock);
  for (std::size_t i = 0; i < aLive.size(); i += 2)
    aLive[i] = fill(aLive[i].mySize, static_cast<unsigned char>(~aLive[i].myByte));
  for (const Filled& aFilled : aLive)
  {
    EXPECT_TRUE(intact(aFilled)) << aFilled.mySize;
    Standard::Free(aFilled.myBlock);
  }
}

TEST(StandardAllocate, ZeroBytesAndNullAddresses)
{
  void* aFirst  = Standard::Allocate(0);
  void* aSecond = Standard::Allocate(0);
  ASSERT_NE(aFirst, nullptr);
  ASSERT_NE(aSecond, nullptr);
  EXPECT_NE(aFirst, aSecond);
  Standard::Free(aFirst);
  Standard::Free(aSecond);
  Standard::Free(nullptr);
  // A null block resized is a new one.
  void* aBlock = Standard::Reallocate(nullptr, 40);
  ASSERT_NE(aBlock, nullptr);
  Standard::Free(aBlock);
}

TEST(StandardAllocate, ResizingKeepsTheContentAcrossEverySize)
{
  // Each step grows or shrinks the block between small, middle-sized and
  // large blocks; the common prefix is kept each time.
  const std::size_t aSteps[] = {5, 17, 16, 1000, 1025, 3000, 70000, 1 << 20, (1 << 20) + 1,
                                5 << 20, 100, 1, 2 << 20, 33};
  std::size_t    aSize  = 3;
  unsigned char* aBlock = static_cast<unsigned char*>(Standard::Allocate(aSize));
  ASSERT_NE(aBlock, nullptr);
  for (std::size_t i = 0; i < aSize; ++i)
    aBlock[i] = static_cast<unsigned char>(i * 7 + 3);
  for (const std::size_t aNewSize : aSteps)
  {
    aBlock = static_cast<unsigned char*>(Standard::Reallocate(aBlock, aNewSize));
    ASSERT_NE(aBlock, nullptr) << aNewSize;
    const std::size_t aKept = std::min(aSize, aNewSize);
    for (std::size_t i = 0; i < aKept; ++i)
      ASSERT_EQ(aBlock[i], static_cast<unsigned char>(i * 7 + 3)) << aSize << " to " << aNewSize << " at " << i;
    for (std::size_t i = aKept; i < aNewSize; ++i)
      aBlock[i] = static_cast<unsigned char>(i * 7 + 3);
    aSize = aNewSize;
  }
  Standard::Free(aBlock);
}

TEST(StandardAllocate, OwningPointerReleasesThroughTheKernel)
{
  std::unique_ptr<char[], Standard_BlockDeleter> aBlock(static_cast<char*>(Standard_BlockDeleter::Allocate(300)));
  ASSERT_NE(aBlock.get(), nullptr);
  std::memset(aBlock.get(), 1, 300);
}

// Threads allocate, pass blocks to one another through a queue and free
// what they receive; threads end with blocks of theirs still alive
// elsewhere.  Every block keeps its bytes to the end, and blocks freed by
// the threads that ended serve later allocations.
TEST(StandardAllocate, BlocksCrossThreadsAndOutliveTheirs)
{
  constexpr int THE_NB_THREADS = 6;
  constexpr int THE_NB_ROUNDS  = 20000;
  std::mutex              aLock;
  std::condition_variable aReady;
  std::deque<Filled>      aQueue;
  std::atomic<int>        aNbBroken{0};
  std::vector<Filled>     aKept[THE_NB_THREADS];
  std::vector<std::thread> aThreads;
  for (int t = 0; t < THE_NB_THREADS; ++t)
    aThreads.emplace_back([&, t]() {
      std::mt19937        aRandom(static_cast<unsigned>(t + 1));
      std::vector<Filled> aMine;
      for (int r = 0; r < THE_NB_ROUNDS; ++r)
      {
        const std::size_t aSize = aRandom() % 8 == 0 ? 1 + aRandom() % 70000 : 1 + aRandom() % 600;
        const Filled      aFilled = fill(aSize, static_cast<unsigned char>(aRandom()));
        if (aFilled.myBlock == nullptr)
        {
          ++aNbBroken;
          continue;
        }
        switch (aRandom() % 3)
        {
          case 0:
            aMine.push_back(aFilled);
            break;
          case 1: {
            std::lock_guard<std::mutex> aGuard(aLock);
            aQueue.push_back(aFilled);
            aReady.notify_one();
            break;
          }
          default:
            if (!intact(aFilled))
              ++aNbBroken;
            Standard::Free(aFilled.myBlock);
        }
        // Blocks of other threads are freed here.
        Filled aTaken{nullptr, 0, 0};
        {
          std::lock_guard<std::mutex> aGuard(aLock);
          if (!aQueue.empty() && aRandom() % 2 == 0)
          {
            aTaken = aQueue.front();
            aQueue.pop_front();
          }
        }
        if (aTaken.myBlock != nullptr)
        {
          if (!intact(aTaken))
            ++aNbBroken;
          Standard::Free(aTaken.myBlock);
        }
        if (aMine.size() > 200)
        {
          if (!intact(aMine.front()))
            ++aNbBroken;
          Standard::Free(aMine.front().myBlock);
          aMine.erase(aMine.begin());
        }
      }
      aKept[t] = std::move(aMine); // outlive the thread
    });
  for (std::thread& aThread : aThreads)
    aThread.join();
  EXPECT_EQ(aNbBroken.load(), 0);
  // What the threads left: still intact, and new blocks overlap none of it.
  std::vector<Filled> aLive(aQueue.begin(), aQueue.end());
  for (const std::vector<Filled>& aList : aKept)
    aLive.insert(aLive.end(), aList.begin(), aList.end());
  for (int i = 0; i < 20000; ++i)
    aLive.push_back(fill(1 + static_cast<std::size_t>(i % 700), static_cast<unsigned char>(i)));
  for (const Filled& aFilled : aLive)
  {
    ASSERT_NE(aFilled.myBlock, nullptr);
    EXPECT_TRUE(intact(aFilled)) << aFilled.mySize;
  }
  for (const Filled& aFilled : aLive)
    Standard::Free(aFilled.myBlock);
}

TEST(StandardAllocate, ManyFreedBlocksComeBackOnceEachInAnyThread)
{
  // Tens of thousands of blocks of one size freed at once: a thread keeps a
  // few runs' worth and gives the rest to the shared store, from which this
  // thread and another one take them again.  Every block comes back at most
  // once: the blocks live at the same time never overlap and keep their
  // bytes.
  for (const std::size_t aSize : {std::size_t(16), std::size_t(48), std::size_t(1000), std::size_t(20000)})
  {
    const std::size_t   aNb = aSize < 1000 ? 40000 : (aSize < 10000 ? 2000 : 200);
    std::vector<Filled> aFirst;
    for (std::size_t i = 0; i < aNb; ++i)
      aFirst.push_back(fill(aSize, static_cast<unsigned char>(i)));
    for (const Filled& aFilled : aFirst)
      Standard::Free(aFilled.myBlock);
    std::vector<Filled> aLive;
    std::thread         anOther([&]() {
      for (std::size_t i = 0; i < aNb / 2; ++i)
        aLive.push_back(fill(aSize, static_cast<unsigned char>(i + 1)));
    });
    anOther.join();
    for (std::size_t i = 0; i < aNb; ++i)
      aLive.push_back(fill(aSize, static_cast<unsigned char>(i + 2)));
    std::vector<unsigned char*> anAddresses;
    for (const Filled& aFilled : aLive)
    {
      ASSERT_NE(aFilled.myBlock, nullptr);
      EXPECT_TRUE(intact(aFilled)) << aSize;
      anAddresses.push_back(aFilled.myBlock);
    }
    std::sort(anAddresses.begin(), anAddresses.end());
    for (std::size_t i = 1; i < anAddresses.size(); ++i)
      ASSERT_GE(static_cast<std::size_t>(anAddresses[i] - anAddresses[i - 1]), aSize) << aSize;
    for (const Filled& aFilled : aLive)
      Standard::Free(aFilled.myBlock);
  }
}

#if defined(__linux__) && !defined(QVR_TEST_SANITIZED_ALLOCATOR)
namespace
{
long minorFaults()
{
  rusage aUsage{};
  getrusage(RUSAGE_SELF, &aUsage);
  return aUsage.ru_minflt;
}

// The resident bytes of the process.
std::size_t residentBytes()
{
  long  aTotal = 0, aResident = 0;
  FILE* aFile  = std::fopen("/proc/self/statm", "r");
  if (aFile == nullptr)
    return 0;
  const int aNbRead = std::fscanf(aFile, "%ld %ld", &aTotal, &aResident);
  std::fclose(aFile);
  return aNbRead == 2 ? static_cast<std::size_t>(aResident) * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE)) : 0;
}
} // namespace

// Blocks beyond the pool's classes, made and released again and again,
// find their pages warm; several threads at a time never share one; and
// what stays kept after a release of many is bounded.  The C library is
// told to map every block above 1 MB on its own, so that it unmaps each at
// its release: without the kernel's keeping, each round would fault in
// every page of its block anew.
TEST(StandardAllocate, LargeBlocksComeBackWarmAndTheirKeepingIsBounded)
{
  ::mallopt(M_MMAP_THRESHOLD, 1 << 20);
  constexpr std::size_t MB = std::size_t(1) << 20;
  for (const std::size_t aSize : {3 * MB, 12 * MB + 5, 30 * MB})
  {
    Standard::Free(fill(aSize, 1).myBlock);
    const long aBefore = minorFaults();
    for (int aRound = 0; aRound < 4; ++aRound)
    {
      const Filled aFilled = fill(aSize, static_cast<unsigned char>(aRound + 2));
      ASSERT_NE(aFilled.myBlock, nullptr);
      EXPECT_TRUE(intact(aFilled));
      Standard::Free(aFilled.myBlock);
    }
    // A page is 4 KB: the fresh pages of one round are thousands.
    EXPECT_LE(minorFaults() - aBefore, 64) << aSize;
  }

  std::atomic<int>         aNbBroken{0};
  std::vector<std::thread> aThreads;
  for (int t = 0; t < 4; ++t)
    aThreads.emplace_back([&aNbBroken, t]() {
      for (int aRound = 0; aRound < 40; ++aRound)
      {
        const Filled aFilled = fill((2 + (aRound + t) % 4) * MB + 16 * static_cast<std::size_t>(t),
                                    static_cast<unsigned char>(16 * t + aRound));
        if (aFilled.myBlock == nullptr || !intact(aFilled))
          ++aNbBroken;
        std::this_thread::yield();
        if (!intact(aFilled))
          ++aNbBroken;
        Standard::Free(aFilled.myBlock);
      }
    });
  for (std::thread& aThread : aThreads)
    aThread.join();
  EXPECT_EQ(aNbBroken.load(), 0);

  // Eight blocks of 16 MB released together: at most 64 MB of them stay.
  const std::size_t   aStart = residentBytes();
  std::vector<Filled> aMany;
  for (int i = 0; i < 8; ++i)
    aMany.push_back(fill(16 * MB, static_cast<unsigned char>(i)));
  for (const Filled& aFilled : aMany)
  {
    ASSERT_NE(aFilled.myBlock, nullptr);
    EXPECT_TRUE(intact(aFilled));
  }
  EXPECT_GE(residentBytes(), aStart + 100 * MB);
  for (const Filled& aFilled : aMany)
    Standard::Free(aFilled.myBlock);
  EXPECT_LE(residentBytes(), aStart + 64 * MB + 4 * MB);
}
#endif

#if defined(__linux__) && !defined(QVR_TEST_SANITIZED_ALLOCATOR)
  #include <Standard_AllocationFailure.hxx>

  #include <sys/wait.h>

namespace
{
// The address space and the resident memory of the process, in bytes.
void processSizes(std::size_t& theMapped, std::size_t& theResident)
{
  long  aTotal = 0, aResident = 0;
  FILE* aFile  = std::fopen("/proc/self/statm", "r");
  ASSERT_NE(aFile, nullptr);
  ASSERT_EQ(std::fscanf(aFile, "%ld %ld", &aTotal, &aResident), 2);
  std::fclose(aFile);
  const std::size_t aPage = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
  theMapped               = static_cast<std::size_t>(aTotal) * aPage;
  theResident             = static_cast<std::size_t>(aResident) * aPage;
}

// Runs theBody in a forked child; its exit code (0: all held), or -1 when
// it did not exit (a crash).
int runInChild(int (*theBody)())
{
  const pid_t aChild = ::fork();
  if (aChild == 0)
    ::_exit(theBody());
  int aStatus = 0;
  if (aChild < 0 || ::waitpid(aChild, &aStatus, 0) != aChild || !WIFEXITED(aStatus))
    return -1;
  return WEXITSTATUS(aStatus);
}
} // namespace

// The pool takes address space as it grows: with some hundred megabytes of
// blocks of every size alive and touched, the process maps less than 1 GB
// more than it holds.
TEST(StandardAllocate, TheAddressSpaceFollowsWhatIsUsed)
{
  std::vector<Filled> aLive;
  std::size_t         aTotal = 0;
  for (int aRound = 0; aTotal < (std::size_t(300) << 20); ++aRound)
    for (const std::size_t aSize : {std::size_t(24), std::size_t(200), std::size_t(3000), std::size_t(40000),
                                    std::size_t(300000), std::size_t(1) << 20, std::size_t(3) << 20})
    {
      aLive.push_back(fill(aSize, static_cast<unsigned char>(aRound)));
      ASSERT_NE(aLive.back().myBlock, nullptr);
      aTotal += aSize;
    }
  std::size_t aMapped = 0, aResident = 0;
  processSizes(aMapped, aResident);
  EXPECT_GE(aResident, aTotal);
  EXPECT_LT(aMapped, aResident + (std::size_t(1) << 30)) << aMapped << " mapped, " << aResident << " resident";
  for (const Filled& aFilled : aLive)
  {
    EXPECT_TRUE(intact(aFilled));
    Standard::Free(aFilled.myBlock);
  }
}

// Under a limit of the address space set after the start (64 MB above what
// is mapped), blocks of every size are served; blocks taken until the
// limit is met end in a null address, with the size asked recorded; once
// they are released, every size is served again from what the process
// holds.
TEST(StandardAllocate, UnderALimitEverySizeIsServedUntilTheLimitAndAgainAfterARelease)
{
  const int aCode = runInChild([]() -> int {
    std::size_t aMapped = 0, aResident = 0;
    processSizes(aMapped, aResident);
    const rlimit aLimit{aMapped + (std::size_t(64) << 20), aMapped + (std::size_t(64) << 20)};
    if (::setrlimit(RLIMIT_AS, &aLimit) != 0)
      return 1;
    // One block of every size, each released before the next.
    const std::vector<std::size_t> aSizes = testSizes();
    for (const std::size_t aSize : aSizes)
    {
      const Filled aFilled = fill(aSize, 7);
      if (aFilled.myBlock == nullptr || !intact(aFilled))
        return 2;
      Standard::Free(aFilled.myBlock);
    }
    // Blocks of 40 KB, 600 B and 2 MB in turn until one is refused: the
    // limit is met within some thousands of them.
    std::vector<void*> aTaken;
    aTaken.reserve(1 << 16);
    const std::size_t aTurn[] = {40000, 600, std::size_t(2) << 20};
    Standard_AllocationFailure::Clear();
    std::size_t aRefused = 0;
    for (std::size_t i = 0; aRefused == 0 && i < aTaken.capacity(); ++i)
    {
      void* aBlock = Standard::Allocate(aTurn[i % 3]);
      if (aBlock == nullptr)
        aRefused = aTurn[i % 3];
      else
      {
        std::memset(aBlock, 1, aTurn[i % 3]);
        aTaken.push_back(aBlock);
      }
    }
    if (aRefused == 0 || Standard_AllocationFailure::LastSize() != aRefused)
      return 3;
    char aText[64];
    Standard_AllocationFailure::Text(aText, sizeof(aText));
    if (std::string(aText) != "Out of memory: " + std::to_string(aRefused) + " bytes asked")
      return 4;
    for (void* aBlock : aTaken)
      Standard::Free(aBlock);
    for (const std::size_t aSize : aSizes)
    {
      const Filled aFilled = fill(aSize, 9);
      if (aFilled.myBlock == nullptr || !intact(aFilled))
        return 5;
      Standard::Free(aFilled.myBlock);
    }
    Standard_AllocationFailure::Clear();
    Standard_AllocationFailure::Text(aText, sizeof(aText));
    return std::string(aText) == "Out of memory" ? 0 : 6;
  });
  EXPECT_EQ(aCode, 0);
}
#endif
