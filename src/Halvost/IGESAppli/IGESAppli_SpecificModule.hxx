// The dump-and-correction module of the IGES application entities: the
// dump of their own parameters and their corrections, by case number
// (IGESAppli_ToolTable).
#ifndef IGESAppli_SpecificModule_HeaderFile
#define IGESAppli_SpecificModule_HeaderFile

#include <IGESData_SpecificModuleOf.hxx>
#include <IGESAppli_ToolTable.hxx>

DEFINE_STANDARD_HANDLE(IGESAppli_SpecificModule, IGESData_SpecificModule)

class IGESAppli_SpecificModule : public IGESData_SpecificModuleOf<IGESAppli_ToolTable>
{
public:
  Standard_EXPORT IGESAppli_SpecificModule();

  DEFINE_STANDARD_RTTI(IGESAppli_SpecificModule)
};

#endif
