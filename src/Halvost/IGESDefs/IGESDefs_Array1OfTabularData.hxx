/*
 * Names an array of handles, whose elements share tabular data entities.
 */
#ifndef IGESDefs_Array1OfTabularData_HeaderFile
#define IGESDefs_Array1OfTabularData_HeaderFile
#include <IGESDefs_TabularData.hxx>
#include <TCollection_Array1.hxx>
typedef TCollection_Array1<Handle(IGESDefs_TabularData)> IGESDefs_Array1OfTabularData;
#endif
