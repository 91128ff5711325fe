/*
 * Adds the constructor and RTTI to behaviour inherited from the template base.
 */
#include <IGESDimen_SpecificModule.hxx>

#include <IGESDimen_ToolTable.hxx>

IMPLEMENT_STANDARD_RTTI(IGESDimen_SpecificModule, IGESData_SpecificModule)

IGESDimen_SpecificModule::IGESDimen_SpecificModule() {}

