#include <Standard.hxx>

#include <cstdlib>
#include <cstring>

// Blocks up to 1 MB (handles' objects, nodes, arrays, the pages of readers)
// come from a pool of size classes; larger blocks from the C library.  The
// pool's memory is one reserved range of addresses, committed 2 MB at a time
// and handed to the system as large pages where it offers them: a model of a
// hundred thousand objects then costs some tens of page faults instead of
// tens of thousands.  Classes below 64 KB are served from runs of at least
// 64 KB; every thread keeps its own free blocks and runs, so that the common
// allocation and release take no lock; a thread that holds too many free
// blocks of a class, or that ends, gives them to the shared store, where any
// thread takes them again.  A block of 64 KB or more is a span of its own,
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
#if defined(__has_feature)
  #if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)                     \
    || __has_feature(memory_sanitizer)
    #define Standard_NoBlockPool
  #endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__) || !defined(__linux__)
  #define Standard_NoBlockPool
#endif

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
constexpr std::size_t THE_REGION      = std::size_t(64) << 30;
constexpr std::size_t THE_NB_RUNS     = THE_REGION >> THE_RUN_SHIFT;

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

// The reserved range: 0 while there is none.
std::atomic<std::uintptr_t> theBase{0};
// 1 once the range is reserved, 2 when the pool cannot be used.
std::atomic<int>            theState{0};
// The size class of every 64 KB unit of the runs carved so far.
std::uint8_t                theRunClass[THE_NB_RUNS];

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
  char*         End                      = nullptr; // the end of the range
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

// Reserves the range once; false when the system gives none.
bool reserveRange()
{
  static std::once_flag THE_ONCE;
  std::call_once(THE_ONCE, []() {
    SharedStore& aStore = shared();
    void*        aRange = ::mmap(nullptr, THE_REGION + THE_CHUNK, PROT_NONE,
                                 MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (aRange == MAP_FAILED || ::pthread_key_create(&aStore.Key, releaseCache) != 0)
    {
      theState.store(2);
      return;
    }
    const std::uintptr_t aBase = (reinterpret_cast<std::uintptr_t>(aRange) + THE_CHUNK - 1) & ~(THE_CHUNK - 1);
    aStore.Next      = reinterpret_cast<char*>(aBase);
    aStore.Committed = aStore.Next;
    aStore.End       = aStore.Next + THE_REGION;
    // A child process starts with the store unlocked.
    ::pthread_atfork([]() { shared().Lock.lock(); },
                     []() { shared().Lock.unlock(); },
                     []() { shared().Lock.unlock(); });
    theBase.store(aBase, std::memory_order_release);
    theState.store(1, std::memory_order_release);
  });
  return theState.load(std::memory_order_acquire) == 1;
}

// The calling thread's cache, made on its first use; null without a pool.
ThreadCache* threadCache()
{
  if (theCache != nullptr)
    return theCache;
  if (!reserveRange())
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
// units; null when the range is used up.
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
      if (theStore.Committed == theStore.End
          || ::mprotect(theStore.Committed, THE_CHUNK, PROT_READ | PROT_WRITE) != 0)
        return nullptr;
      ::madvise(theStore.Committed, THE_CHUNK, MADV_HUGEPAGE); // a hint: no large pages is no fault
      theStore.Committed += THE_CHUNK;
    }
    aSpan = theStore.Next;
    theStore.Next += aSize;
  }
  const std::size_t aFirstUnit =
    static_cast<std::size_t>(aSpan - reinterpret_cast<char*>(theBase.load(std::memory_order_relaxed))) >> THE_RUN_SHIFT;
  std::memset(theRunClass + aFirstUnit, theClass, aNbUnits);
  return aSpan;
}

// A block of theClass from the shared store or from a new run, the rest of
// what is taken going to theCache; null when the range is used up.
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

// The size class of a block of the pool.
inline int classOf(const void* theBlock, const std::uintptr_t theBase)
{
  return theRunClass[(reinterpret_cast<std::uintptr_t>(theBlock) - theBase) >> THE_RUN_SHIFT];
}

// The base of the range when theBlock lies in it, 0 otherwise.
inline std::uintptr_t poolBaseOf(const void* theBlock)
{
  const std::uintptr_t aBase = theBase.load(std::memory_order_relaxed);
  return aBase != 0 && reinterpret_cast<std::uintptr_t>(theBlock) - aBase < THE_REGION ? aBase : 0;
}

// A block of theSize bytes (1 to THE_MAX_BLOCK) from the pool; null when
// the pool has no memory to give.
inline void* poolAllocate(const std::size_t theSize)
{
  const int aClass = classOfSize(theSize);
  if (isSpanClass(aClass))
  {
    if (!reserveRange())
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

inline void poolFree(void* theBlock, const std::uintptr_t theBase)
{
  const int aClass = classOf(theBlock, theBase);
  if (isSpanClass(aClass))
  {
    SharedStore&                aStore = shared();
    std::lock_guard<std::mutex> aGuard(aStore.Lock);
    const std::size_t           aNbUnits = runSize(aClass) >> THE_RUN_SHIFT;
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
    nextOf(theBlock)    = aStore.Free[aClass];
    aStore.Free[aClass] = theBlock;
    return;
  }
  ClassCache& aClassCache = aCache->Classes[aClass];
  nextOf(theBlock)        = aClassCache.Free;
  aClassCache.Free        = theBlock;
  if (++aClassCache.NbFree > aClassCache.Limit)
    spill(aClassCache, aClass);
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
  if (!reserveRange())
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
  if (aSize <= THE_MAX_BLOCK || aSize > THE_KEPT_BLOCK || !reserveRange())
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
  return largeAllocate(aSize);
}

void Standard::Free(const Standard_Address theStorage)
{
  if (const std::uintptr_t aBase = poolBaseOf(theStorage))
    poolFree(theStorage, aBase);
  else if (theStorage != nullptr)
    keepOrFree(theStorage);
}

Standard_Address Standard::Reallocate(const Standard_Address theStorage,
                                      const Standard_Size    theNewSize)
{
  if (theStorage == nullptr)
    return Allocate(theNewSize);
  const std::uintptr_t aBase = poolBaseOf(theStorage);
  if (aBase == 0)
  {
    const std::size_t aSize  = theNewSize != 0 ? theNewSize : 1;
    void*             aBlock = std::realloc(theStorage, aSize);
    adviseLargePages(aBlock, aSize);
    return aBlock;
  }
  const std::size_t anOldSize = classSize(classOf(theStorage, aBase));
  if (theNewSize <= anOldSize)
    return theStorage;
  void* aBlock = Allocate(theNewSize);
  if (aBlock == nullptr)
    return nullptr;
  std::memcpy(aBlock, theStorage, anOldSize);
  poolFree(theStorage, aBase);
  return aBlock;
}

#else

Standard_Address Standard::Allocate(const Standard_Size theSize)
{
  return std::malloc(theSize != 0 ? theSize : 1);
}

void Standard::Free(const Standard_Address theStorage)
{
  std::free(theStorage);
}

Standard_Address Standard::Reallocate(const Standard_Address theStorage,
                                      const Standard_Size    theNewSize)
{
  return std::realloc(theStorage, theNewSize != 0 ? theNewSize : 1);
}

#endif
