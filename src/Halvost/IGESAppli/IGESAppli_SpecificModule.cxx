#include <IGESAppli_SpecificModule.hxx>

#include <IGESAppli_ToolTable.hxx>

IMPLEMENT_STANDARD_RTTI(IGESAppli_SpecificModule, IGESData_SpecificModule)

IGESAppli_SpecificModule::IGESAppli_SpecificModule() {}

void IGESAppli_SpecificModule::OwnDump(const Standard_Integer             theCN,
                                       const Handle(IGESData_IGESEntity)& theEnt,
                                       const IGESData_IGESDumper&         theDumper,
                                       const Handle(Message_Messenger)&   theS,
                                       const Standard_Integer             theOwn) const
{
  IGESAppli_ToolTable::OwnDump(theCN, theEnt, theDumper, theS, theOwn);
}

Standard_Boolean IGESAppli_SpecificModule::OwnCorrect(const Standard_Integer             theCN,
                                                      const Handle(IGESData_IGESEntity)& theEnt) const
{
  return IGESAppli_ToolTable::OwnCorrect(theCN, theEnt);
}
