/*
 * Supplies the run-time type and an empty constructor; the base template does the dumping.
 */
#include <IGESDefs_SpecificModule.hxx>

#include <IGESDefs_ToolTable.hxx>

IMPLEMENT_STANDARD_RTTI(IGESDefs_SpecificModule, IGESData_SpecificModule)

IGESDefs_SpecificModule::IGESDefs_SpecificModule() {}

