// The dump-and-correction module of the IGES curve and surface entities: the
// dump of their own parameters and their corrections, by case number
// (IGESGeom_ToolTable).
#ifndef IGESGeom_SpecificModule_HeaderFile
#define IGESGeom_SpecificModule_HeaderFile

#include <IGESData_SpecificModule.hxx>

DEFINE_STANDARD_HANDLE(IGESGeom_SpecificModule, IGESData_SpecificModule)

class IGESGeom_SpecificModule : public IGESData_SpecificModule
{
public:
  Standard_EXPORT IGESGeom_SpecificModule();

  Standard_EXPORT void OwnDump(const Standard_Integer             theCN,
                               const Handle(IGESData_IGESEntity)& theEnt,
                               const IGESData_IGESDumper&         theDumper,
                               const Handle(Message_Messenger)&   theS,
                               const Standard_Integer             theOwn) const override;

  // The Tool's correction for the cases that have one (3, 7, 9, 11, 13 and
  // 22), false for the others.
  Standard_EXPORT Standard_Boolean OwnCorrect(const Standard_Integer             theCN,
                                              const Handle(IGESData_IGESEntity)& theEnt) const override;

  DEFINE_STANDARD_RTTI(IGESGeom_SpecificModule)
};

#endif
