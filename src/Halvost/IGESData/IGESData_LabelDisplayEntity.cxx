/*
 * Defines the run-time type of the label display entity under IGESData_IGESEntity.
 */
#include <IGESData_LabelDisplayEntity.hxx>

IMPLEMENT_STANDARD_RTTI(IGESData_LabelDisplayEntity, IGESData_IGESEntity)
