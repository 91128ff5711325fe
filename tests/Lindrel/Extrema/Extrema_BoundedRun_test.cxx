// The child of a bounded run: its memory limit holds in every build (a
// runaway allocation fails, an allocation within the limit succeeds, also
// under the address sanitizer, which maps terabytes before main), and its
// time limit ends a body that never returns.

#include "Extrema_BoundedRun.hxx"

#include <gtest/gtest.h>

#include <cstddef>
#include <new>
#include <vector>

namespace
{
// Allocates theTotalMiB in blocks of 64 MiB, writing one byte of each (the
// rest stays untouched, so that a limit that does not hold costs address
// space, not memory); 0 when every block came.
int allocate(const std::size_t theTotalMiB)
{
  const std::size_t  aBlock = std::size_t(64) << 20;
  std::vector<char*> aKept;
  int                aCode = 0;
  try
  {
    for (std::size_t aDone = 0; aDone < theTotalMiB; aDone += 64)
    {
      char* aData = new char[aBlock];
      aData[aDone % aBlock] = 1;
      aKept.push_back(aData);
    }
  }
  catch (const std::bad_alloc&)
  {
    aCode = 7;
  }
  for (char* aData : aKept)
    delete[] aData;
  return aCode;
}
} // namespace

TEST(Extrema_BoundedRun, MemoryLimitHoldsInEveryBuild)
{
  struct Case
  {
    unsigned long LimitMiB;
    std::size_t   AllocMiB;
    bool          Fits;
  };
  const Case aCases[] = {
    {2048, 256, true},        // well within the default limit
    {2048, 16384, false},     // eight times the limit
    {512, 1024, false},       // a smaller limit is the one applied
    {512, 128, true},
  };
  for (const Case& aCase : aCases)
  {
    const BoundedRun::Outcome aRun =
      BoundedRun::Run([&aCase] { return allocate(aCase.AllocMiB); }, 60, aCase.LimitMiB);
    EXPECT_EQ(aRun.Ok(), aCase.Fits) << aCase.AllocMiB << " MiB under " << aCase.LimitMiB << " MiB: "
                                     << aRun.Describe();
  }
}

TEST(Extrema_BoundedRun, ABodyThatNeverEndsIsStoppedByTheAlarm)
{
  const BoundedRun::Outcome aRun = BoundedRun::Run(
    [] {
      for (;;)
        pause();
      return 0;
    },
    1);
  EXPECT_TRUE(aRun.Signalled) << aRun.Describe();
  EXPECT_EQ(aRun.Code, SIGALRM);
}
