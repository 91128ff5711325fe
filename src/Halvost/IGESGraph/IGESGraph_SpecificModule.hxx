// The dump-and-correction module of the IGES graphics-attribute entities: the
// dump of their own parameters and the correction of the property counts, by
// case number (IGESGraph_ToolTable).
#ifndef IGESGraph_SpecificModule_HeaderFile
#define IGESGraph_SpecificModule_HeaderFile

#include <IGESData_SpecificModuleOf.hxx>
#include <IGESGraph_ToolTable.hxx>

DEFINE_STANDARD_HANDLE(IGESGraph_SpecificModule, IGESData_SpecificModule)

class IGESGraph_SpecificModule : public IGESData_SpecificModuleOf<IGESGraph_ToolTable>
{
public:
  Standard_EXPORT IGESGraph_SpecificModule();

  DEFINE_STANDARD_RTTI(IGESGraph_SpecificModule)
};

#endif
