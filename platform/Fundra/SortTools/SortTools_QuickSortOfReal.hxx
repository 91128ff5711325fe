/*
 * Names the quick sort for arrays of reals, ordered by the reals' own comparator.
 */
#ifndef SortTools_QuickSortOfReal_HeaderFile
#define SortTools_QuickSortOfReal_HeaderFile
#include <SortTools_QuickSort.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TCollection_CompareOfReal.hxx>
typedef SortTools_QuickSort<TColStd_Array1OfReal, TCollection_CompareOfReal> SortTools_QuickSortOfReal;
#endif
