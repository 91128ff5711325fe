/*
 * Supplies only RTTI and an empty constructor; the behaviour is inherited.
 */
#include <IGESDraw_SpecificModule.hxx>

#include <IGESDraw_ToolTable.hxx>

IMPLEMENT_STANDARD_RTTI(IGESDraw_SpecificModule, IGESData_SpecificModule)

IGESDraw_SpecificModule::IGESDraw_SpecificModule() {}

