/*
 * Aliases the one-dimensional array of handles; copying it shares the objects, not clones them.
 */
#ifndef TColStd_Array1OfTransient_HeaderFile
#define TColStd_Array1OfTransient_HeaderFile
#include <TCollection_Array1.hxx>
#include <Standard_Transient.hxx>
typedef TCollection_Array1<Handle_Standard_Transient> TColStd_Array1OfTransient;
#endif
