#include <IGESGeom_SpecificModule.hxx>

#include <IGESGeom_ToolTable.hxx>

IMPLEMENT_STANDARD_RTTI(IGESGeom_SpecificModule, IGESData_SpecificModule)

IGESGeom_SpecificModule::IGESGeom_SpecificModule() {}

