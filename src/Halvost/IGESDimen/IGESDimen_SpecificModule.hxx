// The dump-and-correction module of the IGES dimension and annotation
// entities: the
// dump of their own parameters and their corrections, by case number
// (IGESDimen_ToolTable).
#ifndef IGESDimen_SpecificModule_HeaderFile
#define IGESDimen_SpecificModule_HeaderFile

#include <IGESData_SpecificModuleOf.hxx>
#include <IGESDimen_ToolTable.hxx>

DEFINE_STANDARD_HANDLE(IGESDimen_SpecificModule, IGESData_SpecificModule)

class IGESDimen_SpecificModule : public IGESData_SpecificModuleOf<IGESDimen_ToolTable>
{
public:
  Standard_EXPORT IGESDimen_SpecificModule();

  DEFINE_STANDARD_RTTI(IGESDimen_SpecificModule)
};

#endif
