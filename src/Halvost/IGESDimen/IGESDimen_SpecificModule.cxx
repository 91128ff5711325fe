#include <IGESDimen_SpecificModule.hxx>

#include <IGESDimen_ToolTable.hxx>

IMPLEMENT_STANDARD_RTTI(IGESDimen_SpecificModule, IGESData_SpecificModule)

IGESDimen_SpecificModule::IGESDimen_SpecificModule() {}

void IGESDimen_SpecificModule::OwnDump(const Standard_Integer             theCN,
                                       const Handle(IGESData_IGESEntity)& theEnt,
                                       const IGESData_IGESDumper&         theDumper,
                                       const Handle(Message_Messenger)&   theS,
                                       const Standard_Integer             theOwn) const
{
  IGESDimen_ToolTable::OwnDump(theCN, theEnt, theDumper, theS, theOwn);
}

Standard_Boolean IGESDimen_SpecificModule::OwnCorrect(const Standard_Integer             theCN,
                                                      const Handle(IGESData_IGESEntity)& theEnt) const
{
  return IGESDimen_ToolTable::OwnCorrect(theCN, theEnt);
}
