#include <Standard_StdAllocator.hxx>

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <new>
#include <string>

#if defined(__linux__)
  #include <sys/resource.h>
#endif

#include "Standard_TestSanitizer.hxx"

// Items that own memory of their own are made, copied, moved and destroyed
// in the kernel's blocks as in the default allocator's.
TEST(StandardStdAllocator, HoldsItemsOfAnyType)
{
  Standard_Vector<std::string> aWords;
  for (int i = 0; i < 2000; ++i)
    aWords.push_back(std::string(40, static_cast<char>('a' + i % 26)) + std::to_string(i));
  Standard_Vector<std::string> aCopy(aWords);
  aWords.erase(aWords.begin(), aWords.begin() + 1000);
  aWords.shrink_to_fit();
  ASSERT_EQ(aWords.size(), 1000u);
  ASSERT_EQ(aCopy.size(), 2000u);
  for (int i = 0; i < 1000; ++i)
    ASSERT_EQ(aWords[size_t(i)], aCopy[size_t(i) + 1000]) << i;
  Standard_Vector<std::string> aMoved(std::move(aCopy));
  EXPECT_EQ(aMoved.back(), std::string(40, static_cast<char>('a' + 1999 % 26)) + "1999");
  EXPECT_TRUE(Standard_StdAllocator<int>() == Standard_StdAllocator<std::string>());
}

// A count whose bytes overflow is refused before anything is asked.
TEST(StandardStdAllocator, RefusesCountsBeyondTheAddressSpace)
{
  Standard_StdAllocator<std::uint64_t> anAllocator;
  EXPECT_THROW(anAllocator.allocate(std::numeric_limits<std::size_t>::max() / 4), std::bad_array_new_length);
  EXPECT_THROW(anAllocator.allocate(std::numeric_limits<std::size_t>::max() / 8 - 1), std::bad_alloc);
}

#if defined(__linux__) && !defined(QVR_TEST_SANITIZED_ALLOCATOR)
// Working arrays of a few hundred kilobytes, made and dropped call after
// call, find their pages warm: the C library could give the top of its heap
// back at each release, and every call would then fault its pages in anew.
TEST(StandardStdAllocator, ArraysMadeAgainAndAgainStayWarm)
{
  const auto aMinorFaults = []() {
    rusage aUsage{};
    getrusage(RUSAGE_SELF, &aUsage);
    return aUsage.ru_minflt;
  };
  const auto aCall = [](const int theRound) {
    Standard_Vector<double> aBig(40000, theRound);
    Standard_Vector<double> aMiddle(17000, theRound + 1.0);
    Standard_Vector<int>    aSmall(9000, theRound);
    double                  aSum = 0.0;
    for (size_t i = 0; i < aBig.size(); i += 512)
      aSum += aBig[i];
    return aSum + aMiddle.back() + aSmall.front();
  };
  double aTotal = aCall(0);
  const long aBefore = aMinorFaults();
  for (int aRound = 1; aRound <= 20; ++aRound)
    aTotal += aCall(aRound);
  // A round touches about 140 pages of 4 KB.
  EXPECT_LE(aMinorFaults() - aBefore, 16);
  EXPECT_GT(aTotal, 0.0);
}
#endif
