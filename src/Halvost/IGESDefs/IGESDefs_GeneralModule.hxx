// The general module of the IGES definition entities: new empty entities,
// category, shared entities, directory rules, checks and copies of their
// own parameters, by case number (IGESDefs_ToolTable).  The definitions
// have no implied references and nothing to renew or to release on
// deletion.
#ifndef IGESDefs_GeneralModule_HeaderFile
#define IGESDefs_GeneralModule_HeaderFile

#include <IGESData_GeneralModuleOf.hxx>
#include <IGESDefs_ToolTable.hxx>

DEFINE_STANDARD_HANDLE(IGESDefs_GeneralModule, IGESData_GeneralModule)

class IGESDefs_GeneralModule : public IGESData_GeneralModuleOf<IGESDefs_ToolTable>
{
public:
  Standard_EXPORT IGESDefs_GeneralModule();

  // "Auxiliary" for any number; the entity is not looked at.
  Standard_EXPORT Standard_Integer CategoryNumber(const Standard_Integer            theCN,
                                                  const Handle(Standard_Transient)& theEnt,
                                                  const Interface_ShareTool&        theShares) const override;

  DEFINE_STANDARD_RTTI(IGESDefs_GeneralModule)
};

#endif
