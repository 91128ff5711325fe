/*
 * Runs three sort classes over inputs of several shapes and lengths and compares each result with
 * std::sort. The sorts share one signature, so a table of function pointers lets a single loop
 * drive them. Every sorter gets a freshly filled array, because sorting happens in place.
 */
#include <SortTools_QuickSortOfReal.hxx>
#include <SortTools_ShellSortOfReal.hxx>
#include <SortTools_StraightInsertionSortOfReal.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace
{
typedef void (*SortFunction)(TColStd_Array1OfReal&, const TCollection_CompareOfReal&);

struct Sorter
{
  const char*  name;
  SortFunction sort;
};

const Sorter THE_SORTERS[] = {
  {"ShellSort", &SortTools_ShellSortOfReal::Sort},
  {"StraightInsertionSort", &SortTools_StraightInsertionSortOfReal::Sort},
  {"QuickSort", &SortTools_QuickSortOfReal::Sort},
};

// Inputs of the usual difficult shapes, for a given length.
std::vector<std::vector<double>> inputsOfLength(const int theLength, std::mt19937& theGen)
{
  // The generator comes in by reference and moves on, so each length gets new random values.
  std::vector<std::vector<double>> anInputs;
  std::vector<double>              aRandom(theLength), aFewValues(theLength), anAscending(theLength),
    aDescending(theLength), anOrganPipe(theLength), aConstant(theLength, 2.5);
  std::uniform_real_distribution<> aReal(-1e3, 1e3);
  std::uniform_int_distribution<>  aSmall(0, 3);
  for (int i = 0; i < theLength; ++i)
  {
    aRandom[i]     = aReal(theGen);
    // Only 0, 0.5, 1 and 1.5 occur, which makes long runs of equal items.
    aFewValues[i]  = aSmall(theGen) * 0.5;
    anAscending[i] = i;
    aDescending[i] = -i * 1.5;
    // Rises to the middle and falls again: length 5 gives 0, 1, 2, 1, 0.
    anOrganPipe[i] = std::min(i, theLength - 1 - i);
  }
  return {aRandom, aFewValues, anAscending, aDescending, anOrganPipe, aConstant};
}
} // namespace

// Each sort against the standard sort, on arrays whose lower bound is not 1.
TEST(SortToolsSort, AscendingLikeTheStandardSort)
{
  std::mt19937 aGen(99);
  for (const int aLength : {1, 2, 3, 5, 11, 12, 13, 14, 40, 257, 1000, 5000})
  {
    for (const std::vector<double>& anInput : inputsOfLength(aLength, aGen))
    {
      std::vector<double> anExpected = anInput;
      std::sort(anExpected.begin(), anExpected.end());
      for (const Sorter& aSorter : THE_SORTERS)
      {
        // Insertion sort takes quadratic time: 5000 descending items would need 12,497,500 shifts.
        // It therefore stops at length 1000.
        if (aLength > 1000 && aSorter.sort == &SortTools_StraightInsertionSortOfReal::Sort)
          continue;
        // Bounds -3 to aLength - 4 hold exactly aLength items; length 5 gives -3 to 1. A sort that
        // assumed a lower bound of 1 would fail here.
        TColStd_Array1OfReal anArray(-3, aLength - 4);
        for (int i = 0; i < aLength; ++i)
          anArray(-3 + i) = anInput[i];
        aSorter.sort(anArray, TCollection_CompareOfReal());
        const std::vector<double> aSorted(anArray.begin(), anArray.end());
        ASSERT_EQ(aSorted, anExpected) << aSorter.name << ", length " << aLength;
      }
    }
  }
}
