/*
 * Names the one-dimensional array that holds IGES entities by handle, not by value.
 */
#ifndef IGESData_Array1OfIGESEntity_HeaderFile
#define IGESData_Array1OfIGESEntity_HeaderFile
#include <IGESData_IGESEntity.hxx>
#include <TCollection_Array1.hxx>
typedef TCollection_Array1<Handle(IGESData_IGESEntity)> IGESData_Array1OfIGESEntity;
#endif
