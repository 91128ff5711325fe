// The dump-and-correction module of the IGES application entities: the
// dump of their own parameters and their corrections, by case number
// (IGESAppli_ToolTable).
#ifndef IGESAppli_SpecificModule_HeaderFile
#define IGESAppli_SpecificModule_HeaderFile

#include <IGESData_SpecificModule.hxx>

DEFINE_STANDARD_HANDLE(IGESAppli_SpecificModule, IGESData_SpecificModule)

class IGESAppli_SpecificModule : public IGESData_SpecificModule
{
public:
  Standard_EXPORT IGESAppli_SpecificModule();

  Standard_EXPORT void OwnDump(const Standard_Integer             theCN,
                               const Handle(IGESData_IGESEntity)& theEnt,
                               const IGESData_IGESDumper&         theDumper,
                               const Handle(Message_Messenger)&   theS,
                               const Standard_Integer             theOwn) const override;

  // The Tool's correction for the cases that have one (1, 4, 6, 8 and 14
  // to 19), false for the others without looking at the entity.
  Standard_EXPORT Standard_Boolean OwnCorrect(const Standard_Integer             theCN,
                                              const Handle(IGESData_IGESEntity)& theEnt) const override;

  DEFINE_STANDARD_RTTI(IGESAppli_SpecificModule)
};

#endif
