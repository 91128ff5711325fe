/*
 * Aliases the one-dimensional array of int, a plain typedef and no new class.
 */
#ifndef TColStd_Array1OfInteger_HeaderFile
#define TColStd_Array1OfInteger_HeaderFile
#include <TCollection_Array1.hxx>
#include <Standard_Integer.hxx>
typedef TCollection_Array1<Standard_Integer> TColStd_Array1OfInteger;
#endif
