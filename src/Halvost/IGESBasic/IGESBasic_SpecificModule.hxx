// The dump-and-correction module of the IGES structural entities: dumps of
// their own parameters and their corrections, by case number
// (IGESBasic_ToolTable). Only the groups, the single parent, the hierarchy,
// the name and the associativity group type have a correction.
#ifndef IGESBasic_SpecificModule_HeaderFile
#define IGESBasic_SpecificModule_HeaderFile

#include <IGESData_SpecificModule.hxx>

DEFINE_STANDARD_HANDLE(IGESBasic_SpecificModule, IGESData_SpecificModule)

class IGESBasic_SpecificModule : public IGESData_SpecificModule
{
public:
  Standard_EXPORT IGESBasic_SpecificModule();

  Standard_EXPORT void OwnDump(const Standard_Integer             theCN,
                               const Handle(IGESData_IGESEntity)& theEnt,
                               const IGESData_IGESDumper&         theDumper,
                               const Handle(Message_Messenger)&   theS,
                               const Standard_Integer             theOwn) const override;

  Standard_EXPORT Standard_Boolean OwnCorrect(const Standard_Integer             theCN,
                                              const Handle(IGESData_IGESEntity)& theEnt) const override;

  DEFINE_STANDARD_RTTI(IGESBasic_SpecificModule)
};

#endif
