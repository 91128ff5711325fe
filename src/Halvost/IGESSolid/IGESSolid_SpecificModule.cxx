/*
 * Adds only construction and type information; the dumping comes from the
 * IGESData_SpecificModuleOf template.
 */
#include <IGESSolid_SpecificModule.hxx>

#include <IGESSolid_ToolTable.hxx>

IMPLEMENT_STANDARD_RTTI(IGESSolid_SpecificModule, IGESData_SpecificModule)

IGESSolid_SpecificModule::IGESSolid_SpecificModule() {}

