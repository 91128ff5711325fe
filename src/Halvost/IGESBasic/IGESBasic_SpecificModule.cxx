#include <IGESBasic_SpecificModule.hxx>

#include <IGESBasic_ToolTable.hxx>

IMPLEMENT_STANDARD_RTTI(IGESBasic_SpecificModule, IGESData_SpecificModule)

IGESBasic_SpecificModule::IGESBasic_SpecificModule() {}

void IGESBasic_SpecificModule::OwnDump(const Standard_Integer             theCN,
                                       const Handle(IGESData_IGESEntity)& theEnt,
                                       const IGESData_IGESDumper&         theDumper,
                                       const Handle(Message_Messenger)&   theS,
                                       const Standard_Integer             theOwn) const
{
  IGESBasic_ToolTable::OwnDump(theCN, theEnt, theDumper, theS, theOwn);
}

Standard_Boolean IGESBasic_SpecificModule::OwnCorrect(const Standard_Integer             theCN,
                                                      const Handle(IGESData_IGESEntity)& theEnt) const
{
  return IGESBasic_ToolTable::OwnCorrect(theCN, theEnt);
}
