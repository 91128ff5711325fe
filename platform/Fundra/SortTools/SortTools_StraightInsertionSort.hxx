// In-place straight insertion sort of a one-dimensional array, in the order
// of a comparator (IsLower(a, b): a goes before b).  Equal items keep their
// order.
#ifndef SortTools_StraightInsertionSort_HeaderFile
#define SortTools_StraightInsertionSort_HeaderFile

#include <Standard_DefineAlloc.hxx>
#include <Standard_TypeDef.hxx>

template <class Array, class Comparator>
class SortTools_StraightInsertionSort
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
    for (Standard_Integer i = 1; i < aLen; ++i)
    {
      Item             aValue = anItems[i];
      Standard_Integer j      = i;
      for (; j > 0 && theComp.IsLower(aValue, anItems[j - 1]); --j)
        anItems[j] = anItems[j - 1];
      anItems[j] = aValue;
    }
  }
};

#endif
