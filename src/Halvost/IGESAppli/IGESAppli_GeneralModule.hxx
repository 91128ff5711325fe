// The general module of the IGES application entities: new empty entities,
// category, shared entities, directory rules, checks and copies of their
// own parameters, by case number (IGESAppli_ToolTable).  The application
// entities have no implied references and nothing to renew or to release
// on deletion.
#ifndef IGESAppli_GeneralModule_HeaderFile
#define IGESAppli_GeneralModule_HeaderFile

#include <IGESData_GeneralModuleOf.hxx>
#include <IGESAppli_ToolTable.hxx>

DEFINE_STANDARD_HANDLE(IGESAppli_GeneralModule, IGESData_GeneralModule)

class IGESAppli_GeneralModule : public IGESData_GeneralModuleOf<IGESAppli_ToolTable>
{
public:
  Standard_EXPORT IGESAppli_GeneralModule();

  // "Piping" for the flows and the flow line properties (cases 4, 5,
  // 17), "FEA" for the finite-element model and its results (2, 3, 9 to
  // 12), "Professional" for any other number; the entity is not looked at.
  Standard_EXPORT Standard_Integer CategoryNumber(const Standard_Integer            theCN,
                                                  const Handle(Standard_Transient)& theEnt,
                                                  const Interface_ShareTool&        theShares) const override;

  DEFINE_STANDARD_RTTI(IGESAppli_GeneralModule)
};

#endif
