/*
 * Names the fixed-size array type whose elements are handles to view entities.
 */
#ifndef IGESDraw_Array1OfViewKindEntity_HeaderFile
#define IGESDraw_Array1OfViewKindEntity_HeaderFile
#include <IGESData_ViewKindEntity.hxx>
#include <TCollection_Array1.hxx>
typedef TCollection_Array1<Handle(IGESData_ViewKindEntity)> IGESDraw_Array1OfViewKindEntity;
#endif
