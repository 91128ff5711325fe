// The general module of the IGES graphics-attribute entities: new empty
// entities, category, shared entities, directory rules, checks and copies of
// their own parameters, by case number (IGESGraph_ToolTable).  The package
// holds no implied references; a model that goes releases the entity links
// (template, font, superseded font) that could close a cycle.
#ifndef IGESGraph_GeneralModule_HeaderFile
#define IGESGraph_GeneralModule_HeaderFile

#include <IGESData_GeneralModuleOf.hxx>
#include <IGESGraph_ToolTable.hxx>

DEFINE_STANDARD_HANDLE(IGESGraph_GeneralModule, IGESData_GeneralModule)

class IGESGraph_GeneralModule : public IGESData_GeneralModuleOf<IGESGraph_ToolTable>
{
public:
  Standard_EXPORT IGESGraph_GeneralModule();

  // "Drawing" for every case.
  Standard_EXPORT Standard_Integer CategoryNumber(const Standard_Integer            theCN,
                                                  const Handle(Standard_Transient)& theEnt,
                                                  const Interface_ShareTool&        theShares) const override;

  Standard_EXPORT void OwnDeleteCase(const Standard_Integer             theCN,
                                     const Handle(IGESData_IGESEntity)& theEnt) const override;

  DEFINE_STANDARD_RTTI(IGESGraph_GeneralModule)
};

#endif
