/*
 * Defines the run-time type of the line font entity under IGESData_IGESEntity.
 */
#include <IGESData_LineFontEntity.hxx>

IMPLEMENT_STANDARD_RTTI(IGESData_LineFontEntity, IGESData_IGESEntity)
