// The general module of the IGES dimension and annotation entities: new empty
// entities, category, shared entities, directory rules, checks and copies of
// their own parameters, by case number (IGESDimen_ToolTable).  No entity of
// the package has implied references.
#ifndef IGESDimen_GeneralModule_HeaderFile
#define IGESDimen_GeneralModule_HeaderFile

#include <IGESData_GeneralModuleOf.hxx>
#include <IGESDimen_ToolTable.hxx>

DEFINE_STANDARD_HANDLE(IGESDimen_GeneralModule, IGESData_GeneralModule)

class IGESDimen_GeneralModule : public IGESData_GeneralModuleOf<IGESDimen_ToolTable>
{
public:
  Standard_EXPORT IGESDimen_GeneralModule();

  // "Drawing", whatever the case and the entity.
  Standard_EXPORT Standard_Integer CategoryNumber(const Standard_Integer            theCN,
                                                  const Handle(Standard_Transient)& theEnt,
                                                  const Interface_ShareTool&        theShares) const override;

  DEFINE_STANDARD_RTTI(IGESDimen_GeneralModule)
};

#endif
