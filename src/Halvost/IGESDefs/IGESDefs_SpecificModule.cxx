#include <IGESDefs_SpecificModule.hxx>

#include <IGESDefs_ToolTable.hxx>

IMPLEMENT_STANDARD_RTTI(IGESDefs_SpecificModule, IGESData_SpecificModule)

IGESDefs_SpecificModule::IGESDefs_SpecificModule() {}

void IGESDefs_SpecificModule::OwnDump(const Standard_Integer             theCN,
                                       const Handle(IGESData_IGESEntity)& theEnt,
                                       const IGESData_IGESDumper&         theDumper,
                                       const Handle(Message_Messenger)&   theS,
                                       const Standard_Integer             theOwn) const
{
  IGESDefs_ToolTable::OwnDump(theCN, theEnt, theDumper, theS, theOwn);
}
