// In-place quick sort of a one-dimensional array, in the order of a
// comparator (IsLower(a, b): a goes before b).
//
// The pivot is the median of the first, middle and last items; short ranges
// are finished by insertion.  The smaller part is sorted first, so the
// pending ranges never exceed the logarithm of the length.
#ifndef SortTools_QuickSort_HeaderFile
#define SortTools_QuickSort_HeaderFile

#include <Standard_DefineAlloc.hxx>
#include <Standard_TypeDef.hxx>

#include <utility>

template <class Array, class Comparator>
class SortTools_QuickSort
{
public:
  DEFINE_STANDARD_ALLOC

  static void Sort(Array& theArray, const Comparator& theComp)
  {
    typedef typename Array::value_type Item;
    const Standard_Integer aLen = theArray.Length();
    if (aLen < 2)
      return;
    Item* anItems = &theArray.ChangeValue(theArray.Lower());

    // Pending ranges [low, high]; 64 entries cover any int length.
    Standard_Integer aStack[64][2];
    Standard_Integer aTop = 0;
    Standard_Integer aLow = 0, aHigh = aLen - 1;
    for (;;)
    {
      while (aHigh - aLow >= THE_SMALL)
      {
        // Median of three: afterwards items[low] <= items[mid] <= items[high].
        const Standard_Integer aMid = aLow + (aHigh - aLow) / 2;
        if (theComp.IsLower(anItems[aMid], anItems[aLow]))
          std::swap(anItems[aMid], anItems[aLow]);
        if (theComp.IsLower(anItems[aHigh], anItems[aMid]))
        {
          std::swap(anItems[aHigh], anItems[aMid]);
          if (theComp.IsLower(anItems[aMid], anItems[aLow]))
            std::swap(anItems[aMid], anItems[aLow]);
        }
        const Item aPivot = anItems[aMid];

        // Hoare partition; the ends already bound the scans.
        Standard_Integer i = aLow, j = aHigh;
        for (;;)
        {
          do
            ++i;
          while (theComp.IsLower(anItems[i], aPivot));
          do
            --j;
          while (theComp.IsLower(aPivot, anItems[j]));
          if (i >= j)
            break;
          std::swap(anItems[i], anItems[j]);
        }
        // [low, j] <= pivot <= [j + 1, high]
        if (j - aLow < aHigh - j)
        {
          aStack[aTop][0] = j + 1;
          aStack[aTop][1] = aHigh;
          aHigh           = j;
        }
        else
        {
          aStack[aTop][0] = aLow;
          aStack[aTop][1] = j;
          aLow            = j + 1;
        }
        ++aTop;
      }
      insertion(anItems, aLow, aHigh, theComp);
      if (aTop == 0)
        return;
      --aTop;
      aLow  = aStack[aTop][0];
      aHigh = aStack[aTop][1];
    }
  }

private:
  static constexpr Standard_Integer THE_SMALL = 12;

  template <class Item>
  static void insertion(Item* theItems, const Standard_Integer theLow, const Standard_Integer theHigh,
                        const Comparator& theComp)
  {
    for (Standard_Integer i = theLow + 1; i <= theHigh; ++i)
    {
      Item             aValue = theItems[i];
      Standard_Integer j      = i;
      for (; j > theLow && theComp.IsLower(aValue, theItems[j - 1]); --j)
        theItems[j] = theItems[j - 1];
      theItems[j] = aValue;
    }
  }
};

#endif
