// The dump-and-correction module of the IGES drawing and view entities:
// the dump of their own parameters and their corrections, by case number
// (IGESDraw_ToolTable).
#ifndef IGESDraw_SpecificModule_HeaderFile
#define IGESDraw_SpecificModule_HeaderFile

#include <IGESData_SpecificModule.hxx>

DEFINE_STANDARD_HANDLE(IGESDraw_SpecificModule, IGESData_SpecificModule)

class IGESDraw_SpecificModule : public IGESData_SpecificModule
{
public:
  Standard_EXPORT IGESDraw_SpecificModule();

  Standard_EXPORT void OwnDump(const Standard_Integer             theCN,
                               const Handle(IGESData_IGESEntity)& theEnt,
                               const IGESData_IGESDumper&         theDumper,
                               const Handle(Message_Messenger)&   theS,
                               const Standard_Integer             theOwn) const override;

  // The Tool's correction for the cases that have one (the drawings 3 and
  // 4, the planar associativity 9, the views-visible associativities 13
  // and 14), false for the others without looking at the entity.
  Standard_EXPORT Standard_Boolean OwnCorrect(const Standard_Integer             theCN,
                                              const Handle(IGESData_IGESEntity)& theEnt) const override;

  DEFINE_STANDARD_RTTI(IGESDraw_SpecificModule)
};

#endif
