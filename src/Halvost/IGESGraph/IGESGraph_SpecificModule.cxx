/*
 * Adds only construction and run-time type to the behaviour inherited from
 * IGESData_SpecificModuleOf.
 */
#include <IGESGraph_SpecificModule.hxx>

#include <IGESGraph_ToolTable.hxx>

IMPLEMENT_STANDARD_RTTI(IGESGraph_SpecificModule, IGESData_SpecificModule)

IGESGraph_SpecificModule::IGESGraph_SpecificModule() {}

