#include <IGESSolid_SpecificModule.hxx>

#include <IGESSolid_ToolTable.hxx>

IMPLEMENT_STANDARD_RTTI(IGESSolid_SpecificModule, IGESData_SpecificModule)

IGESSolid_SpecificModule::IGESSolid_SpecificModule() {}

void IGESSolid_SpecificModule::OwnDump(const Standard_Integer             theCN,
                                       const Handle(IGESData_IGESEntity)& theEnt,
                                       const IGESData_IGESDumper&         theDumper,
                                       const Handle(Message_Messenger)&   theS,
                                       const Standard_Integer             theOwn) const
{
  IGESSolid_ToolTable::OwnDump(theCN, theEnt, theDumper, theS, theOwn);
}
