// The dump-and-correction module of the IGES dimension and annotation
// entities: the
// dump of their own parameters and their corrections, by case number
// (IGESDimen_ToolTable).
#ifndef IGESDimen_SpecificModule_HeaderFile
#define IGESDimen_SpecificModule_HeaderFile

#include <IGESData_SpecificModule.hxx>

DEFINE_STANDARD_HANDLE(IGESDimen_SpecificModule, IGESData_SpecificModule)

class IGESDimen_SpecificModule : public IGESData_SpecificModule
{
public:
  Standard_EXPORT IGESDimen_SpecificModule();

  Standard_EXPORT void OwnDump(const Standard_Integer             theCN,
                               const Handle(IGESData_IGESEntity)& theEnt,
                               const IGESData_IGESDumper&         theDumper,
                               const Handle(Message_Messenger)&   theS,
                               const Standard_Integer             theOwn) const override;

  // The Tool's correction for the cases that have one (2, 3, 6 to 9, 16,
  // 21 and 23), false for the others without looking at the entity.
  Standard_EXPORT Standard_Boolean OwnCorrect(const Standard_Integer             theCN,
                                              const Handle(IGESData_IGESEntity)& theEnt) const override;

  DEFINE_STANDARD_RTTI(IGESDimen_SpecificModule)
};

#endif
