/*
 * Aliases the two-dimensional array of double, stored row by row in one block.
 */
#ifndef TColStd_Array2OfReal_HeaderFile
#define TColStd_Array2OfReal_HeaderFile
#include <TCollection_Array2.hxx>
#include <Standard_Real.hxx>
typedef TCollection_Array2<Standard_Real> TColStd_Array2OfReal;
#endif
