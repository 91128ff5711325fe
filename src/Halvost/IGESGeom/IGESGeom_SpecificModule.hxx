// The dump-and-correction module of the IGES curve and surface entities: the
// dump of their own parameters and their corrections, by case number
// (IGESGeom_ToolTable).
#ifndef IGESGeom_SpecificModule_HeaderFile
#define IGESGeom_SpecificModule_HeaderFile

#include <IGESData_SpecificModuleOf.hxx>
#include <IGESGeom_ToolTable.hxx>

DEFINE_STANDARD_HANDLE(IGESGeom_SpecificModule, IGESData_SpecificModule)

class IGESGeom_SpecificModule : public IGESData_SpecificModuleOf<IGESGeom_ToolTable>
{
public:
  Standard_EXPORT IGESGeom_SpecificModule();

  DEFINE_STANDARD_RTTI(IGESGeom_SpecificModule)
};

#endif
