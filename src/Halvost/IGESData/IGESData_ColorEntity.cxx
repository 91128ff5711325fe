/*
 * Compiles the run-time type data that lets a handle be downcast to this colour class.
 */
#include <IGESData_ColorEntity.hxx>

IMPLEMENT_STANDARD_RTTI(IGESData_ColorEntity, IGESData_IGESEntity)
