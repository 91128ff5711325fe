// The dump module of the IGES solid entities: the dump of their own
// parameters, by case number (IGESSolid_ToolTable).  No solid entity has a
// correction: OwnCorrect keeps the base's answer, false.
#ifndef IGESSolid_SpecificModule_HeaderFile
#define IGESSolid_SpecificModule_HeaderFile

#include <IGESData_SpecificModule.hxx>

DEFINE_STANDARD_HANDLE(IGESSolid_SpecificModule, IGESData_SpecificModule)

class IGESSolid_SpecificModule : public IGESData_SpecificModule
{
public:
  Standard_EXPORT IGESSolid_SpecificModule();

  Standard_EXPORT void OwnDump(const Standard_Integer             theCN,
                               const Handle(IGESData_IGESEntity)& theEnt,
                               const IGESData_IGESDumper&         theDumper,
                               const Handle(Message_Messenger)&   theS,
                               const Standard_Integer             theOwn) const override;

  DEFINE_STANDARD_RTTI(IGESSolid_SpecificModule)
};

#endif
