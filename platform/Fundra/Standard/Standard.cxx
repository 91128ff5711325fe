#include <Standard.hxx>

#include <Standard_AllocationFailure.hxx>

#include <cstdlib>
#include <cstring>

// Blocks up to 1 MB (handles' objects, nodes, arrays, the pages of readers)
// come from a pool of size classes; larger blocks from the C library.  The
// pool's memory is a chain of reserved ranges of addresses, each committed
// 2 MB at a time and handed to the system as large pages where it offers
// them: a model of a hundred thousand objects then costs some tens of page
// faults instead of tens of thousands.  The ranges grow as the pool does,
// 8 MB first and twice the former one after that, up to 256 MB each, so that
// the process's address space stays within a range of what it uses and a
// limit put on it (setrlimit) finds the pool as small as its contents.  A
// range the system refuses is asked again at half the size, down to what
// the request needs; when even that is refused the C library serves the
// request, and the pool asks again for the next one.  Classes below 64 KB
// are served from runs of at least 64 KB; every thread keeps its own free
// blocks and runs, so that the common allocation and release take no lock;
// a thread that holds too many free blocks of a class, or that ends, gives
// them to the shared store, where any thread takes them again.  A block of 64 KB or more is a span of its own,
// and a span freed serves later spans and runs of any class.  The pool
// keeps its memory for the process.
//
// A larger block comes from the C library, which would give it back to the
// system at its release and fault fresh pages in for the next one: a front
// that builds and drops arrays of megabytes on every call would spend most
// of its time there.  The last freed large blocks, up to 64 MB in all and
// 32 MB each, are therefore kept and serve later requests of up to their
// size and at least half of it; the oldest go back to the C library when
// more would be kept.  Under the address, thread or memory sanitiser the C
// library serves every block, so that their checks see each one.
//
// A request that nothing can serve is recorded for the calling thread
// (Standard_AllocationFailure), so that the caller that reports the failure
// can say how much was asked.
#if defined(__has_feature)
  #if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)                     \
    || __has_feature(memory_sanitizer)
    #define Standard_NoBlockPool
  #endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__) || !defined(__linux__)
  #define Standard_NoBlockPool
#endif

namespace
{
// theBlock, the size of the request recorded when it is null.
inline void* failedIfNull(void* const theBlock, const std::size_t theSize) noexcept
{
  if (theBlock == nullptr)
    Standard_AllocationFailure::Record(theSize);
  return theBlock;
}
} // namespace

#ifndef Standard_NoBlockPool

  #include <atomic>
  #include <cstdint>
  #include <malloc.h>
  #include <mutex>
  #include <pthread.h>
  #include <sys/mman.h>

namespace
{
// Size classes: 64 of 16-byte steps up to 1 KB, then four per doubling up to
// 1 MB (at most a quarter of a block lost to its rounding).
constexpr std::size_t THE_GRAIN       = 16;
constexpr std::size_t THE_SMALL_BLOCK = 1024;
constexpr int         THE_NB_SMALL    = static_cast<int>(THE_SMALL_BLOCK / THE_GRAIN);
constexpr int         THE_SMALL_LOG   = 10;
constexpr int         THE_MAX_LOG     = 20;
constexpr std::size_t THE_MAX_BLOCK   = std::size_t(1) << THE_MAX_LOG;
constexpr int         THE_NB_CLASSES  = THE_NB_SMALL + 4 * (THE_MAX_LOG - THE_SMALL_LOG);
constexpr int         THE_RUN_SHIFT   = 16;
constexpr std::size_t THE_RUN         = std::size_t(1) << THE_RUN_SHIFT;
constexpr std::size_t THE_CHUNK       = std::size_t(2) << 20;
// The first range, and the largest one the growth goes to.
constexpr std::size_t THE_FIRST_RANGE = std::size_t(8) << 20;
constexpr std::size_t THE_LAST_RANGE  = std::size_t(256) << 20;

constexpr std::size_t classSize(const int theClass)
{
  if (theClass < THE_NB_SMALL)
    return static_cast<std::size_t>(theClass + 1) * THE_GRAIN;
  const int aLog     = THE_SMALL_LOG + (theClass - THE_NB_SMALL) / 4;
  const int aQuarter = (theClass - THE_NB_SMALL) % 4 + 1;
  return (std::size_t(1) << aLog) + static_cast<std::size_t>(aQuarter) * (std::size_t(1) << (aLog - 2));
}

// The class of a block of theSize bytes, 1 to THE_MAX_BLOCK.
inline int classOfSize(const std::size_t theSize)
{
  if (theSize <= THE_SMALL_BLOCK)
    return static_cast<int>((theSize - 1) / THE_GRAIN);
  const int aLog = 63 - __builtin_clzll(static_cast<unsigned long long>(theSize - 1));
  return THE_NB_SMALL + 4 * (aLog - THE_SMALL_LOG)
         + static_cast<int>((theSize - 1 - (std::size_t(1) << aLog)) >> (aLog - 2));
}

constexpr std::size_t roundToRuns(const std::size_t theSize)
{
  return (theSize + THE_RUN - 1) & ~(THE_RUN - 1);
}

// Blocks of 64 KB and more are spans of their own: a span freed serves any
// later span or run of its size or less, whatever its class.
constexpr bool isSpanClass(const int theClass)
{
  return classSize(theClass) >= THE_RUN;
}

// A smaller class is served by runs of 64 KB, or of eight blocks rounded up
// to 64 KB.
constexpr std::size_t runSize(const int theClass)
{
  return isSpanClass(theClass) ? roundToRuns(classSize(theClass))
                               : (8 * classSize(theClass) <= THE_RUN ? THE_RUN : roundToRuns(8 * classSize(theClass)));
}

// The most 64 KB units a span or a run takes.
constexpr std::size_t THE_MAX_UNITS = roundToRuns(THE_MAX_BLOCK) >> THE_RUN_SHIFT;

constexpr std::size_t blocksPerRun(const int theClass)
{
  return isSpanClass(theClass) ? 1 : runSize(theClass) / classSize(theClass);
}

static_assert(classSize(THE_NB_CLASSES - 1) == THE_MAX_BLOCK, "the classes end at the largest block");
static_assert(THE_NB_CLASSES <= 256, "a class is kept in a byte");

// The large blocks kept after their release: at most so many, of at most
// so many bytes each and in all.
constexpr int         THE_NB_KEPT       = 16;
constexpr std::size_t THE_KEPT_BLOCK    = std::size_t(32) << 20;
constexpr std::size_t THE_KEPT_BYTES    = std::size_t(64) << 20;

// A free block's first word links it to the next one.
inline void*& nextOf(void* theBlock)
{
  return *static_cast<void**>(theBlock);
}

// The blocks a thread gives to the shared store at a time, a run's worth,
// go as one batch, chained as free blocks are; the second word of its first
// block links the next batch.  A batch is taken back whole, without
// stepping through its blocks.
constexpr std::size_t batchSize(const int theClass)
{
  return blocksPerRun(theClass);
}
inline void*& nextBatchOf(void* theBlock)
{
  return static_cast<void**>(theBlock)[1];
}

// What is left of a run that a thread gave back: [its first block, End).
struct Spare
{
  Spare* Next;
  char*  End;
};

struct ClassCache
{
  void*         Free;   // free blocks, last freed first
  char*         Bump;   // the untouched rest of the current run
  char*         End;
  std::uint32_t NbFree;
  std::uint32_t Limit;  // more free blocks than this go to the shared store
};

struct ThreadCache
{
  ClassCache Classes[THE_NB_CLASSES];
};

// 1 once the store is set up, 2 when the pool cannot be used.
std::atomic<int> theState{0};

// The size class of every 64 KB unit of the pool, found from its address in
// two steps: a map per 1 GB of the address space that holds a range of the
// pool, made with the range, gives the class of each unit of that gigabyte,
// THE_NOT_POOL for a unit outside the pool or not carved yet.  The maps are
// never released: a unit of the pool stays one.
constexpr int          THE_MAP_SHIFT      = 30;
constexpr std::size_t  THE_NB_MAPS        = std::size_t(1) << (47 - THE_MAP_SHIFT); // the user address space
constexpr std::size_t  THE_UNITS_PER_MAP  = std::size_t(1) << (THE_MAP_SHIFT - THE_RUN_SHIFT);
constexpr std::uint8_t THE_NOT_POOL       = 0xFF;
std::atomic<std::uint8_t*> theClassMaps[THE_NB_MAPS];

static_assert(THE_NB_CLASSES < THE_NOT_POOL, "a class is never taken for a unit outside the pool");

// The class of the unit of theAddress, THE_NOT_POOL outside the pool.
inline int unitClass(const void* theAddress)
{
  const std::uintptr_t anAddress = reinterpret_cast<std::uintptr_t>(theAddress);
  const std::uintptr_t aMapIndex = anAddress >> THE_MAP_SHIFT;
  if (aMapIndex >= THE_NB_MAPS)
    return THE_NOT_POOL;
  const std::uint8_t* aMap = theClassMaps[aMapIndex].load(std::memory_order_relaxed);
  return aMap == nullptr ? THE_NOT_POOL : aMap[(anAddress >> THE_RUN_SHIFT) & (THE_UNITS_PER_MAP - 1)];
}

// Gives the units [theStart, theStart + theSize) the class theClass.
void setUnitClass(const char* theStart, const std::size_t theSize, const std::uint8_t theClass)
{
  for (std::uintptr_t anUnit = reinterpret_cast<std::uintptr_t>(theStart),
                      anEnd  = anUnit + theSize;
       anUnit < anEnd;)
  {
    std::uint8_t*        aMap     = theClassMaps[anUnit >> THE_MAP_SHIFT].load(std::memory_order_relaxed);
    const std::uintptr_t aMapEnd  = ((anUnit >> THE_MAP_SHIFT) + 1) << THE_MAP_SHIFT;
    const std::uintptr_t aPartEnd = anEnd < aMapEnd ? anEnd : aMapEnd;
    std::memset(aMap + ((anUnit >> THE_RUN_SHIFT) & (THE_UNITS_PER_MAP - 1)), theClass,
                (aPartEnd - anUnit) >> THE_RUN_SHIFT);
    anUnit = aPartEnd;
  }
}

// Makes the maps of the gigabytes that [theStart, theStart + theSize)
// touches; false when the system gives no memory for one (those made stay).
bool makeMaps(const char* theStart, const std::size_t theSize)
{
  const std::uintptr_t aFirst = reinterpret_cast<std::uintptr_t>(theStart) >> THE_MAP_SHIFT;
  const std::uintptr_t aLast  = (reinterpret_cast<std::uintptr_t>(theStart) + theSize - 1) >> THE_MAP_SHIFT;
  for (std::uintptr_t i = aFirst; i <= aLast; ++i)
  {
    if (i >= THE_NB_MAPS)
      return false;
    if (theClassMaps[i].load(std::memory_order_relaxed) != nullptr)
      continue;
    void* aMap = ::mmap(nullptr, THE_UNITS_PER_MAP, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (aMap == MAP_FAILED)
      return false;
    std::memset(aMap, THE_NOT_POOL, THE_UNITS_PER_MAP);
    theClassMaps[i].store(static_cast<std::uint8_t*>(aMap), std::memory_order_release);
  }
  return true;
}

// What all threads share; reached under Lock only.
struct SharedStore
{
  std::mutex    Lock;
  void*         Batches[THE_NB_CLASSES]  = {}; // batches given by the threads
  void*         Free[THE_NB_CLASSES]     = {}; // blocks given one by one
  Spare*        Spares[THE_NB_CLASSES]   = {};
  void*         Spans[THE_MAX_UNITS + 1] = {}; // free spans by their number of units
  char*         Next                     = nullptr; // the next run to carve
  char*         Committed                = nullptr; // the end of the usable memory
  char*         End                      = nullptr; // the end of the current range
  std::size_t   NextRange                = THE_FIRST_RANGE; // the size of the next range
  pthread_key_t Key{};
  // Large blocks of the C library kept after their release, oldest first,
  // with their usable sizes.
  void*         Kept[THE_NB_KEPT]        = {};
  std::size_t   KeptSize[THE_NB_KEPT]    = {};
  int           NbKept                   = 0;
  std::size_t   KeptBytes                = 0;
};

SharedStore& shared()
{
  static SharedStore* const THE_STORE = new SharedStore(); // lives as long as the process
  return *THE_STORE;
}

thread_local ThreadCache* theCache __attribute__((tls_model("initial-exec"))) = nullptr;

void releaseCache(void* theCache);

// Sets the store up once; false when the pool cannot be used.  The ranges
// are reserved later, as the pool needs them.
bool setUpStore()
{
  static std::once_flag THE_ONCE;
  std::call_once(THE_ONCE, []() {
    if (::pthread_key_create(&shared().Key, releaseCache) != 0)
    {
      theState.store(2);
      return;
    }
    // A child process starts with the store unlocked.
    ::pthread_atfork([]() { shared().Lock.lock(); },
                     []() { shared().Lock.unlock(); },
                     []() { shared().Lock.unlock(); });
    theState.store(1, std::memory_order_release);
  });
  return theState.load(std::memory_order_acquire) == 1;
}

// A range of theSize bytes (a multiple of THE_CHUNK) on a THE_CHUNK
// boundary, reserved and not committed, with the maps of its units; null
// when the system refuses it.
char* reserveRange(const std::size_t theSize)
{
  void* aRange =
    ::mmap(nullptr, theSize + THE_CHUNK, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  if (aRange == MAP_FAILED)
    return nullptr;
  // Only the aligned part is kept.
  char* const aStart = reinterpret_cast<char*>(aRange);
  char* const aBase =
    reinterpret_cast<char*>((reinterpret_cast<std::uintptr_t>(aRange) + THE_CHUNK - 1) & ~(THE_CHUNK - 1));
  if (aBase != aStart)
    ::munmap(aStart, static_cast<std::size_t>(aBase - aStart));
  if (aBase + theSize != aStart + theSize + THE_CHUNK)
    ::munmap(aBase + theSize, static_cast<std::size_t>(aStart + THE_CHUNK - aBase));
  if (!makeMaps(aBase, theSize))
  {
    ::munmap(aBase, theSize);
    return nullptr;
  }
  return aBase;
}

// Makes a new range the current one, for a span or run of theNeed bytes at
// least, under the store's lock: the next step of the growth, or less when
// the system refuses it; what was left of the former range becomes a free
// span.  False when the system gives no range for theNeed.
bool growRanges(SharedStore& theStore, const std::size_t theNeed)
{
  const std::size_t aLeast = (theNeed + THE_CHUNK - 1) & ~(THE_CHUNK - 1);
  char*             aRange = nullptr;
  std::size_t       aSize  = theStore.NextRange;
  for (; aRange == nullptr && aSize >= aLeast; aSize /= 2)
    if ((aRange = reserveRange(aSize)) != nullptr)
      break;
  if (aRange == nullptr)
    return false;
  if (aSize == theStore.NextRange && aSize < THE_LAST_RANGE)
    theStore.NextRange = 2 * aSize;
  // The rest of the former range (committed, less than a span) serves later
  // spans and runs.
  if (const std::size_t aNbLeft = static_cast<std::size_t>(theStore.End - theStore.Next) >> THE_RUN_SHIFT)
  {
    nextOf(theStore.Next)    = theStore.Spans[aNbLeft];
    theStore.Spans[aNbLeft]  = theStore.Next;
  }
  theStore.Next      = aRange;
  theStore.Committed = aRange;
  theStore.End       = aRange + aSize;
  return true;
}

// The calling thread's cache, made on its first use; null without a pool.
ThreadCache* threadCache()
{
  if (theCache != nullptr)
    return theCache;
  if (!setUpStore())
    return nullptr;
  ThreadCache* aCache = static_cast<ThreadCache*>(std::calloc(1, sizeof(ThreadCache)));
  if (aCache == nullptr)
    return nullptr;
  for (int aClass = 0; aClass < THE_NB_CLASSES; ++aClass)
    aCache->Classes[aClass].Limit = static_cast<std::uint32_t>(2 * batchSize(aClass));
  ::pthread_setspecific(shared().Key, aCache);
  theCache = aCache;
  return aCache;
}

// The units of a span or run of theClass, under the store's lock: a free
// span of that size, else a part of the smallest larger one, else new
// units; null when the system gives no memory for them.
char* takeSpan(SharedStore& theStore, const int theClass)
{
  const std::size_t aNbUnits = runSize(theClass) >> THE_RUN_SHIFT;
  char*             aSpan     = nullptr;
  for (std::size_t aHeld = aNbUnits; aHeld <= THE_MAX_UNITS && aSpan == nullptr; ++aHeld)
    if (void* aFree = theStore.Spans[aHeld])
    {
      theStore.Spans[aHeld] = nextOf(aFree);
      aSpan                 = static_cast<char*>(aFree);
      if (aHeld > aNbUnits)
      {
        void* aRest                          = aSpan + (aNbUnits << THE_RUN_SHIFT);
        nextOf(aRest)                        = theStore.Spans[aHeld - aNbUnits];
        theStore.Spans[aHeld - aNbUnits]    = aRest;
      }
    }
  if (aSpan == nullptr)
  {
    const std::size_t aSize = aNbUnits << THE_RUN_SHIFT;
    while (static_cast<std::size_t>(theStore.Committed - theStore.Next) < aSize)
    {
      if (theStore.Committed == theStore.End)
      {
        if (!growRanges(theStore, aSize))
          return nullptr;
        continue;
      }
      if (::mprotect(theStore.Committed, THE_CHUNK, PROT_READ | PROT_WRITE) != 0)
        return nullptr;
      ::madvise(theStore.Committed, THE_CHUNK, MADV_HUGEPAGE); // a hint: no large pages is no fault
      theStore.Committed += THE_CHUNK;
    }
    aSpan = theStore.Next;
    theStore.Next += aSize;
  }
  setUnitClass(aSpan, aNbUnits << THE_RUN_SHIFT, static_cast<std::uint8_t>(theClass));
  return aSpan;
}

// A block of theClass from the shared store or from a new run, the rest of
// what is taken going to theCache; null when the system gives no memory.
void* refill(ClassCache& theCache, const int theClass)
{
  const std::size_t aSize = classSize(theClass);
  SharedStore&      aStore = shared();
  std::lock_guard<std::mutex> aGuard(aStore.Lock);
  if (void* aFirst = aStore.Batches[theClass])
  {
    aStore.Batches[theClass] = nextBatchOf(aFirst);
    theCache.Free            = nextOf(aFirst);
    theCache.NbFree          = static_cast<std::uint32_t>(batchSize(theClass) - 1);
    return aFirst;
  }
  if (void* aFirst = aStore.Free[theClass])
  {
    // Up to a run's worth of the blocks given back.
    void*       aLast = aFirst;
    std::size_t aNb   = 1;
    for (const std::size_t aMax = blocksPerRun(theClass); aNb < aMax && nextOf(aLast) != nullptr; ++aNb)
      aLast = nextOf(aLast);
    aStore.Free[theClass] = nextOf(aLast);
    nextOf(aLast)         = nullptr;
    theCache.Free         = nextOf(aFirst);
    theCache.NbFree       = static_cast<std::uint32_t>(aNb - 1);
    return aFirst;
  }
  char* aRun    = nullptr;
  char* aRunEnd = nullptr;
  if (Spare* aSpare = aStore.Spares[theClass])
  {
    aStore.Spares[theClass] = aSpare->Next;
    aRun                    = reinterpret_cast<char*>(aSpare);
    aRunEnd                 = aSpare->End;
  }
  else
  {
    aRun = takeSpan(aStore, theClass);
    if (aRun == nullptr)
      return nullptr;
    aRunEnd = aRun + blocksPerRun(theClass) * aSize;
  }
  theCache.Bump = aRun + aSize;
  theCache.End  = aRunEnd;
  return aRun;
}

// Gives the most recently freed half of a class's free blocks (still in
// the cache) to the store, as a batch.
void spill(ClassCache& theCache, const int theClass)
{
  void* aFirst = theCache.Free;
  void* aLast  = aFirst;
  for (std::size_t aNb = 1; aNb < batchSize(theClass); ++aNb)
    aLast = nextOf(aLast);
  theCache.Free = nextOf(aLast);
  theCache.NbFree -= static_cast<std::uint32_t>(batchSize(theClass));
  nextOf(aLast) = nullptr;
  SharedStore&                aStore = shared();
  std::lock_guard<std::mutex> aGuard(aStore.Lock);
  nextBatchOf(aFirst)      = aStore.Batches[theClass];
  aStore.Batches[theClass] = aFirst;
}

// At the end of a thread: its free blocks and the rest of its runs go to
// the shared store.
void releaseCache(void* theData)
{
  ThreadCache* aCache = static_cast<ThreadCache*>(theData);
  {
    SharedStore&                aStore = shared();
    std::lock_guard<std::mutex> aGuard(aStore.Lock);
    for (int aClass = 0; aClass < THE_NB_CLASSES; ++aClass)
    {
      ClassCache& aClassCache = aCache->Classes[aClass];
      if (void* aFirst = aClassCache.Free)
      {
        void* aLast = aFirst;
        while (nextOf(aLast) != nullptr)
          aLast = nextOf(aLast);
        nextOf(aLast)       = aStore.Free[aClass];
        aStore.Free[aClass] = aFirst;
      }
      if (aClassCache.Bump != aClassCache.End)
      {
        Spare* aSpare         = reinterpret_cast<Spare*>(aClassCache.Bump);
        aSpare->Next          = aStore.Spares[aClass];
        aSpare->End           = aClassCache.End;
        aStore.Spares[aClass] = aSpare;
      }
    }
  }
  if (theCache == aCache)
    theCache = nullptr;
  std::free(aCache);
}

// A block of theSize bytes (1 to THE_MAX_BLOCK) from the pool; null when
// the pool has no memory to give.
inline void* poolAllocate(const std::size_t theSize)
{
  const int aClass = classOfSize(theSize);
  if (isSpanClass(aClass))
  {
    if (!setUpStore())
      return nullptr;
    SharedStore&                aStore = shared();
    std::lock_guard<std::mutex> aGuard(aStore.Lock);
    return takeSpan(aStore, aClass);
  }
  ThreadCache* aCache = theCache;
  if (aCache == nullptr && (aCache = threadCache()) == nullptr)
    return nullptr;
  ClassCache& aClassCache = aCache->Classes[aClass];
  if (void* aBlock = aClassCache.Free)
  {
    aClassCache.Free = nextOf(aBlock);
    --aClassCache.NbFree;
    return aBlock;
  }
  if (aClassCache.Bump != aClassCache.End)
  {
    void* aBlock = aClassCache.Bump;
    aClassCache.Bump += classSize(aClass);
    return aBlock;
  }
  return refill(aClassCache, aClass);
}

// Releases theBlock of the pool, of class theClass.
inline void poolFree(void* theBlock, const int theClass)
{
  if (isSpanClass(theClass))
  {
    SharedStore&                aStore = shared();
    std::lock_guard<std::mutex> aGuard(aStore.Lock);
    const std::size_t           aNbUnits = runSize(theClass) >> THE_RUN_SHIFT;
    nextOf(theBlock)                      = aStore.Spans[aNbUnits];
    aStore.Spans[aNbUnits]               = theBlock;
    return;
  }
  ThreadCache* aCache = theCache;
  if (aCache == nullptr && (aCache = threadCache()) == nullptr)
  {
    // No cache can be made for this thread: straight to the store.
    SharedStore&                aStore = shared();
    std::lock_guard<std::mutex> aGuard(aStore.Lock);
    nextOf(theBlock)    = aStore.Free[theClass];
    aStore.Free[theClass] = theBlock;
    return;
  }
  ClassCache& aClassCache = aCache->Classes[theClass];
  nextOf(theBlock)        = aClassCache.Free;
  aClassCache.Free        = theBlock;
  if (++aClassCache.NbFree > aClassCache.Limit)
    spill(aClassCache, theClass);
}
// A block larger than the pool's comes from the C library; the whole large
// pages it spans are offered to the system as such (a hint).
inline void adviseLargePages(void* theBlock, const std::size_t theSize)
{
  if (theBlock == nullptr || theSize < 2 * THE_CHUNK)
    return;
  const std::uintptr_t aStart = (reinterpret_cast<std::uintptr_t>(theBlock) + THE_CHUNK - 1) & ~(THE_CHUNK - 1);
  const std::uintptr_t anEnd  = (reinterpret_cast<std::uintptr_t>(theBlock) + theSize) & ~(THE_CHUNK - 1);
  if (anEnd > aStart)
    ::madvise(reinterpret_cast<void*>(aStart), anEnd - aStart, MADV_HUGEPAGE);
}

// Removes kept block theIndex from the store, under its lock.
void dropKept(SharedStore& theStore, const int theIndex)
{
  theStore.KeptBytes -= theStore.KeptSize[theIndex];
  for (int i = theIndex + 1; i < theStore.NbKept; ++i)
  {
    theStore.Kept[i - 1]     = theStore.Kept[i];
    theStore.KeptSize[i - 1] = theStore.KeptSize[i];
  }
  --theStore.NbKept;
}

// A kept block of theSize bytes or more, but less than twice theSize (the
// smallest such one); null when none fits.
void* takeKept(const std::size_t theSize)
{
  if (!setUpStore())
    return nullptr;
  SharedStore&                aStore = shared();
  std::lock_guard<std::mutex> aGuard(aStore.Lock);
  int                         aBest  = -1;
  for (int i = 0; i < aStore.NbKept; ++i)
    if (aStore.KeptSize[i] >= theSize && aStore.KeptSize[i] / 2 < theSize
        && (aBest < 0 || aStore.KeptSize[i] < aStore.KeptSize[aBest]))
      aBest = i;
  if (aBest < 0)
    return nullptr;
  void* aBlock = aStore.Kept[aBest];
  dropKept(aStore, aBest);
  return aBlock;
}

// Keeps a large block of the C library for later requests, releasing the
// oldest kept ones beyond the bounds; a block too large to keep, or any
// block when there is no store, is released at once.
void keepOrFree(void* theBlock)
{
  const std::size_t aSize = ::malloc_usable_size(theBlock);
  if (aSize <= THE_MAX_BLOCK || aSize > THE_KEPT_BLOCK || !setUpStore())
  {
    std::free(theBlock);
    return;
  }
  void* aReleased[THE_NB_KEPT];
  int   aNbReleased = 0;
  {
    SharedStore&                aStore = shared();
    std::lock_guard<std::mutex> aGuard(aStore.Lock);
    while (aStore.NbKept == THE_NB_KEPT || aStore.KeptBytes + aSize > THE_KEPT_BYTES)
    {
      aReleased[aNbReleased++] = aStore.Kept[0];
      dropKept(aStore, 0);
    }
    aStore.Kept[aStore.NbKept]     = theBlock;
    aStore.KeptSize[aStore.NbKept] = aSize;
    ++aStore.NbKept;
    aStore.KeptBytes += aSize;
  }
  for (int i = 0; i < aNbReleased; ++i)
    std::free(aReleased[i]);
}

// Gives every kept block back to the C library; true when there was one.
bool releaseKept()
{
  if (theState.load(std::memory_order_acquire) != 1)
    return false;
  void* aReleased[THE_NB_KEPT];
  int   aNbReleased = 0;
  {
    SharedStore&                aStore = shared();
    std::lock_guard<std::mutex> aGuard(aStore.Lock);
    for (; aStore.NbKept > 0; dropKept(aStore, aStore.NbKept - 1))
      aReleased[aNbReleased++] = aStore.Kept[aStore.NbKept - 1];
  }
  for (int i = 0; i < aNbReleased; ++i)
    std::free(aReleased[i]);
  return aNbReleased > 0;
}

// A block of the C library; when it has none, the kept blocks go back to
// it and the request is made again.
void* largeAllocate(const std::size_t theSize)
{
  void* aBlock = std::malloc(theSize);
  if (aBlock == nullptr && releaseKept())
    aBlock = std::malloc(theSize);
  adviseLargePages(aBlock, theSize);
  return aBlock;
}
} // namespace

Standard_Address Standard::Allocate(const Standard_Size theSize)
{
  const std::size_t aSize = theSize != 0 ? theSize : 1;
  if (aSize <= THE_MAX_BLOCK)
  {
    if (void* aBlock = poolAllocate(aSize))
      return aBlock;
  }
  else if (aSize <= THE_KEPT_BLOCK)
  {
    if (void* aBlock = takeKept(aSize))
      return aBlock;
  }
  return failedIfNull(largeAllocate(aSize), aSize);
}

void Standard::Free(const Standard_Address theStorage)
{
  const int aClass = unitClass(theStorage);
  if (aClass != THE_NOT_POOL)
    poolFree(theStorage, aClass);
  else if (theStorage != nullptr)
    keepOrFree(theStorage);
}

Standard_Address Standard::Reallocate(const Standard_Address theStorage,
                                      const Standard_Size    theNewSize)
{
  if (theStorage == nullptr)
    return Allocate(theNewSize);
  const int aClass = unitClass(theStorage);
  if (aClass == THE_NOT_POOL)
  {
    const std::size_t aSize  = theNewSize != 0 ? theNewSize : 1;
    void*             aBlock = std::realloc(theStorage, aSize);
    adviseLargePages(aBlock, aSize);
    return failedIfNull(aBlock, aSize);
  }
  const std::size_t anOldSize = classSize(aClass);
  if (theNewSize <= anOldSize)
    return theStorage;
  void* aBlock = Allocate(theNewSize);
  if (aBlock == nullptr)
    return nullptr;
  std::memcpy(aBlock, theStorage, anOldSize);
  poolFree(theStorage, aClass);
  return aBlock;
}

#else

Standard_Address Standard::Allocate(const Standard_Size theSize)
{
  const std::size_t aSize = theSize != 0 ? theSize : 1;
  return failedIfNull(std::malloc(aSize), aSize);
}

void Standard::Free(const Standard_Address theStorage)
{
  std::free(theStorage);
}

Standard_Address Standard::Reallocate(const Standard_Address theStorage,
                                      const Standard_Size    theNewSize)
{
  const std::size_t aSize = theNewSize != 0 ? theNewSize : 1;
  return failedIfNull(std::realloc(theStorage, aSize), aSize);
}

#endif
