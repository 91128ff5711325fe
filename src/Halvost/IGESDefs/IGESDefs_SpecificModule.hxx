// The dump module of the IGES definition entities: the dump of their own
// parameters, by case number (IGESDefs_ToolTable).  The definitions have
// no correction (the base answers false).
#ifndef IGESDefs_SpecificModule_HeaderFile
#define IGESDefs_SpecificModule_HeaderFile

#include <IGESData_SpecificModuleOf.hxx>
#include <IGESDefs_ToolTable.hxx>

DEFINE_STANDARD_HANDLE(IGESDefs_SpecificModule, IGESData_SpecificModule)

class IGESDefs_SpecificModule : public IGESData_SpecificModuleOf<IGESDefs_ToolTable>
{
public:
  Standard_EXPORT IGESDefs_SpecificModule();

  DEFINE_STANDARD_RTTI(IGESDefs_SpecificModule)
};

#endif
