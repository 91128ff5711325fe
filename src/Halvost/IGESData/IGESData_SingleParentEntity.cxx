/*
 * Defines the run-time type information of the abstract single-parent class.
 */
#include <IGESData_SingleParentEntity.hxx>

IMPLEMENT_STANDARD_RTTI(IGESData_SingleParentEntity, IGESData_IGESEntity)
