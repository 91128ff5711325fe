#include <IGESGraph_SpecificModule.hxx>

#include <IGESGraph_ToolTable.hxx>

IMPLEMENT_STANDARD_RTTI(IGESGraph_SpecificModule, IGESData_SpecificModule)

IGESGraph_SpecificModule::IGESGraph_SpecificModule() {}

void IGESGraph_SpecificModule::OwnDump(const Standard_Integer             theCN,
                                       const Handle(IGESData_IGESEntity)& theEnt,
                                       const IGESData_IGESDumper&         theDumper,
                                       const Handle(Message_Messenger)&   theS,
                                       const Standard_Integer             theOwn) const
{
  IGESGraph_ToolTable::OwnDump(theCN, theEnt, theDumper, theS, theOwn);
}

Standard_Boolean IGESGraph_SpecificModule::OwnCorrect(const Standard_Integer             theCN,
                                                      const Handle(IGESData_IGESEntity)& theEnt) const
{
  return IGESGraph_ToolTable::OwnCorrect(theCN, theEnt);
}
