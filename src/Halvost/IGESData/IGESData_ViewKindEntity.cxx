/*
 * Defines the run-time type data by which kind tests recognise views.
 */
#include <IGESData_ViewKindEntity.hxx>

IMPLEMENT_STANDARD_RTTI(IGESData_ViewKindEntity, IGESData_IGESEntity)
