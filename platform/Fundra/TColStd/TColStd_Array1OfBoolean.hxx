/*
 * Aliases the one-dimensional array of bool; each item is a whole bool, not a packed bit.
 */
#ifndef TColStd_Array1OfBoolean_HeaderFile
#define TColStd_Array1OfBoolean_HeaderFile
#include <TCollection_Array1.hxx>
#include <Standard_Boolean.hxx>
typedef TCollection_Array1<Standard_Boolean> TColStd_Array1OfBoolean;
#endif
