/*
 * Names the Shell sort for arrays of reals, ordered by the reals' own comparator.
 */
#ifndef SortTools_ShellSortOfReal_HeaderFile
#define SortTools_ShellSortOfReal_HeaderFile
#include <SortTools_ShellSort.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TCollection_CompareOfReal.hxx>
typedef SortTools_ShellSort<TColStd_Array1OfReal, TCollection_CompareOfReal> SortTools_ShellSortOfReal;
#endif
