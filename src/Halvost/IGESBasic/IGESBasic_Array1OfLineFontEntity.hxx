/*
 * Names an array of line font entity handles, with bounds set at construction.
 */
#ifndef IGESBasic_Array1OfLineFontEntity_HeaderFile
#define IGESBasic_Array1OfLineFontEntity_HeaderFile

#include <IGESData_LineFontEntity.hxx>
#include <TCollection_Array1.hxx>

typedef TCollection_Array1<Handle(IGESData_LineFontEntity)> IGESBasic_Array1OfLineFontEntity;

#endif
