#include <IGESDraw_SpecificModule.hxx>

#include <IGESDraw_ToolTable.hxx>

IMPLEMENT_STANDARD_RTTI(IGESDraw_SpecificModule, IGESData_SpecificModule)

IGESDraw_SpecificModule::IGESDraw_SpecificModule() {}

void IGESDraw_SpecificModule::OwnDump(const Standard_Integer             theCN,
                                       const Handle(IGESData_IGESEntity)& theEnt,
                                       const IGESData_IGESDumper&         theDumper,
                                       const Handle(Message_Messenger)&   theS,
                                       const Standard_Integer             theOwn) const
{
  IGESDraw_ToolTable::OwnDump(theCN, theEnt, theDumper, theS, theOwn);
}

Standard_Boolean IGESDraw_SpecificModule::OwnCorrect(const Standard_Integer             theCN,
                                                      const Handle(IGESData_IGESEntity)& theEnt) const
{
  return IGESDraw_ToolTable::OwnCorrect(theCN, theEnt);
}
