#include <IGESGeom_SpecificModule.hxx>

#include <IGESGeom_ToolTable.hxx>

IMPLEMENT_STANDARD_RTTI(IGESGeom_SpecificModule, IGESData_SpecificModule)

IGESGeom_SpecificModule::IGESGeom_SpecificModule() {}

void IGESGeom_SpecificModule::OwnDump(const Standard_Integer             theCN,
                                      const Handle(IGESData_IGESEntity)& theEnt,
                                      const IGESData_IGESDumper&         theDumper,
                                      const Handle(Message_Messenger)&   theS,
                                      const Standard_Integer             theOwn) const
{
  IGESGeom_ToolTable::OwnDump(theCN, theEnt, theDumper, theS, theOwn);
}

Standard_Boolean IGESGeom_SpecificModule::OwnCorrect(const Standard_Integer             theCN,
                                                     const Handle(IGESData_IGESEntity)& theEnt) const
{
  return IGESGeom_ToolTable::OwnCorrect(theCN, theEnt);
}
