// The dump-and-correction module of the IGES drawing and view entities:
// the dump of their own parameters and their corrections, by case number
// (IGESDraw_ToolTable).
#ifndef IGESDraw_SpecificModule_HeaderFile
#define IGESDraw_SpecificModule_HeaderFile

#include <IGESData_SpecificModuleOf.hxx>
#include <IGESDraw_ToolTable.hxx>

DEFINE_STANDARD_HANDLE(IGESDraw_SpecificModule, IGESData_SpecificModule)

class IGESDraw_SpecificModule : public IGESData_SpecificModuleOf<IGESDraw_ToolTable>
{
public:
  Standard_EXPORT IGESDraw_SpecificModule();

  DEFINE_STANDARD_RTTI(IGESDraw_SpecificModule)
};

#endif
