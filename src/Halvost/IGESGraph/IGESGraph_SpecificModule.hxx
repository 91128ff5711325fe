// The dump-and-correction module of the IGES graphics-attribute entities: the
// dump of their own parameters and the correction of the property counts, by
// case number (IGESGraph_ToolTable).
#ifndef IGESGraph_SpecificModule_HeaderFile
#define IGESGraph_SpecificModule_HeaderFile

#include <IGESData_SpecificModule.hxx>

DEFINE_STANDARD_HANDLE(IGESGraph_SpecificModule, IGESData_SpecificModule)

class IGESGraph_SpecificModule : public IGESData_SpecificModule
{
public:
  Standard_EXPORT IGESGraph_SpecificModule();

  Standard_EXPORT void OwnDump(const Standard_Integer             theCN,
                               const Handle(IGESData_IGESEntity)& theEnt,
                               const IGESData_IGESDumper&         theDumper,
                               const Handle(Message_Messenger)&   theS,
                               const Standard_Integer             theOwn) const override;

  // The Tool's correction for the cases that have one (3, 4, 5, 6, 8, 10,
  // 11 and 14), false for the others.
  Standard_EXPORT Standard_Boolean OwnCorrect(const Standard_Integer             theCN,
                                              const Handle(IGESData_IGESEntity)& theEnt) const override;

  DEFINE_STANDARD_RTTI(IGESGraph_SpecificModule)
};

#endif
