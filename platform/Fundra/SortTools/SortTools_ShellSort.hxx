// In-place Shell sort of a one-dimensional array, in the order of a
// comparator (IsLower(a, b): a goes before b).
#ifndef SortTools_ShellSort_HeaderFile
#define SortTools_ShellSort_HeaderFile

#include <Standard_DefineAlloc.hxx>
#include <Standard_TypeDef.hxx>

template <class Array, class Comparator>
class SortTools_ShellSort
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

    // Gaps 1, 4, 13, 40, ... (each three times the previous plus one).
    Standard_Integer aGap = 1;
    while (aGap < aLen / 3)
      aGap = 3 * aGap + 1;
    for (; aGap >= 1; aGap /= 3)
    {
      for (Standard_Integer i = aGap; i < aLen; ++i)
      {
        Item             aValue = anItems[i];
        Standard_Integer j      = i;
        for (; j >= aGap && theComp.IsLower(aValue, anItems[j - aGap]); j -= aGap)
          anItems[j] = anItems[j - aGap];
        anItems[j] = aValue;
      }
    }
  }
};

#endif
