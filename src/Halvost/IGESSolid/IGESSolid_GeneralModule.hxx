// The general module of the IGES solid entities: new empty entities,
// category, shared entities, directory rules, checks and copies of their own
// parameters, by case number (IGESSolid_ToolTable).  No entity of the
// package has implied references or anything to renew.
#ifndef IGESSolid_GeneralModule_HeaderFile
#define IGESSolid_GeneralModule_HeaderFile

#include <IGESData_GeneralModuleOf.hxx>
#include <IGESSolid_ToolTable.hxx>

DEFINE_STANDARD_HANDLE(IGESSolid_GeneralModule, IGESData_GeneralModule)

class IGESSolid_GeneralModule : public IGESData_GeneralModuleOf<IGESSolid_ToolTable>
{
public:
  Standard_EXPORT IGESSolid_GeneralModule();

  // "Shape" for every case and every entity.
  Standard_EXPORT Standard_Integer CategoryNumber(const Standard_Integer            theCN,
                                                  const Handle(Standard_Transient)& theEnt,
                                                  const Interface_ShareTool&        theShares) const override;

  DEFINE_STANDARD_RTTI(IGESSolid_GeneralModule)
};

#endif
