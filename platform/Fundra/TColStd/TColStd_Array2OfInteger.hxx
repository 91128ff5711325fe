/*
 * Aliases the two-dimensional array of int, indexed by row, then column.
 */
#ifndef TColStd_Array2OfInteger_HeaderFile
#define TColStd_Array2OfInteger_HeaderFile
#include <TCollection_Array2.hxx>
#include <Standard_Integer.hxx>
typedef TCollection_Array2<Standard_Integer> TColStd_Array2OfInteger;
#endif
