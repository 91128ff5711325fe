// The dump module of the IGES definition entities: the dump of their own
// parameters, by case number (IGESDefs_ToolTable).  The definitions have
// no correction (the base answers false).
#ifndef IGESDefs_SpecificModule_HeaderFile
#define IGESDefs_SpecificModule_HeaderFile

#include <IGESData_SpecificModule.hxx>

DEFINE_STANDARD_HANDLE(IGESDefs_SpecificModule, IGESData_SpecificModule)

class IGESDefs_SpecificModule : public IGESData_SpecificModule
{
public:
  Standard_EXPORT IGESDefs_SpecificModule();

  Standard_EXPORT void OwnDump(const Standard_Integer             theCN,
                               const Handle(IGESData_IGESEntity)& theEnt,
                               const IGESData_IGESDumper&         theDumper,
                               const Handle(Message_Messenger)&   theS,
                               const Standard_Integer             theOwn) const override;

  DEFINE_STANDARD_RTTI(IGESDefs_SpecificModule)
};

#endif
