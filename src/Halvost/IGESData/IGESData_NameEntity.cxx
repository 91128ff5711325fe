/*
 * Defines the run-time type of the name entity under IGESData_IGESEntity.
 */
#include <IGESData_NameEntity.hxx>

IMPLEMENT_STANDARD_RTTI(IGESData_NameEntity, IGESData_IGESEntity)
