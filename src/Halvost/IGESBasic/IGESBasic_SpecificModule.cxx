/*
 * Supplies only the run-time type and constructor; the template base does the work.
 */
#include <IGESBasic_SpecificModule.hxx>

#include <IGESBasic_ToolTable.hxx>

IMPLEMENT_STANDARD_RTTI(IGESBasic_SpecificModule, IGESData_SpecificModule)

IGESBasic_SpecificModule::IGESBasic_SpecificModule() {}

