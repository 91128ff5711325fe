/*
 * Gives the module its run-time type and constructor; the behaviour is inherited.
 */
#include <IGESAppli_SpecificModule.hxx>

#include <IGESAppli_ToolTable.hxx>

IMPLEMENT_STANDARD_RTTI(IGESAppli_SpecificModule, IGESData_SpecificModule)

IGESAppli_SpecificModule::IGESAppli_SpecificModule() {}

