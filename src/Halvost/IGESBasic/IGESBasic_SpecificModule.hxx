// The dump-and-correction module of the IGES structural entities: dumps of
// their own parameters and their corrections, by case number
// (IGESBasic_ToolTable). Only the groups, the single parent, the hierarchy,
// the name and the associativity group type have a correction.
#ifndef IGESBasic_SpecificModule_HeaderFile
#define IGESBasic_SpecificModule_HeaderFile

#include <IGESData_SpecificModuleOf.hxx>
#include <IGESBasic_ToolTable.hxx>

DEFINE_STANDARD_HANDLE(IGESBasic_SpecificModule, IGESData_SpecificModule)

class IGESBasic_SpecificModule : public IGESData_SpecificModuleOf<IGESBasic_ToolTable>
{
public:
  Standard_EXPORT IGESBasic_SpecificModule();

  DEFINE_STANDARD_RTTI(IGESBasic_SpecificModule)
};

#endif
