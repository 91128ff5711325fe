// The dump module of the IGES solid entities: the dump of their own
// parameters, by case number (IGESSolid_ToolTable).  No solid entity has a
// correction: OwnCorrect keeps the base's answer, false.
#ifndef IGESSolid_SpecificModule_HeaderFile
#define IGESSolid_SpecificModule_HeaderFile

#include <IGESData_SpecificModuleOf.hxx>
#include <IGESSolid_ToolTable.hxx>

DEFINE_STANDARD_HANDLE(IGESSolid_SpecificModule, IGESData_SpecificModule)

class IGESSolid_SpecificModule : public IGESData_SpecificModuleOf<IGESSolid_ToolTable>
{
public:
  Standard_EXPORT IGESSolid_SpecificModule();

  DEFINE_STANDARD_RTTI(IGESSolid_SpecificModule)
};

#endif
