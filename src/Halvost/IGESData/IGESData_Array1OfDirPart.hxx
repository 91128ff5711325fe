/*
 * Names the one-dimensional array that holds directory parts by value.
 */
#ifndef IGESData_Array1OfDirPart_HeaderFile
#define IGESData_Array1OfDirPart_HeaderFile
#include <IGESData_DirPart.hxx>
#include <TCollection_Array1.hxx>
typedef TCollection_Array1<IGESData_DirPart> IGESData_Array1OfDirPart;
#endif
