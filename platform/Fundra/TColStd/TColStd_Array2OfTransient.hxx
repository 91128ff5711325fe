/*
 * Aliases the two-dimensional array of handles; assignment copies handles, so the objects are
 * shared.
 */
#ifndef TColStd_Array2OfTransient_HeaderFile
#define TColStd_Array2OfTransient_HeaderFile
#include <TCollection_Array2.hxx>
#include <Standard_Transient.hxx>
typedef TCollection_Array2<Handle_Standard_Transient> TColStd_Array2OfTransient;
#endif
