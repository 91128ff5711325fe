/*
 * Aliases the one-dimensional array of double; copy construction is a single memcpy.
 */
#ifndef TColStd_Array1OfReal_HeaderFile
#define TColStd_Array1OfReal_HeaderFile
#include <TCollection_Array1.hxx>
#include <Standard_Real.hxx>
typedef TCollection_Array1<Standard_Real> TColStd_Array1OfReal;
#endif
