// The general module of the IGES structural entities: new empty entities,
// categories, shared entities, directory rules, checks and copies of their
// own parameters, by case number (IGESBasic_ToolTable).  The package holds
// no implied references.  Before deletion the entities that refer to others
// through their parameters (the groups, the subfigure definition and
// instance, the single parent, the external file index) drop those
// references, so that a group that lists itself, or entities that list each
// other, do not stay alive.
#ifndef IGESBasic_GeneralModule_HeaderFile
#define IGESBasic_GeneralModule_HeaderFile

#include <IGESData_GeneralModuleOf.hxx>
#include <IGESBasic_ToolTable.hxx>

DEFINE_STANDARD_HANDLE(IGESBasic_GeneralModule, IGESData_GeneralModule)

class IGESBasic_GeneralModule : public IGESData_GeneralModuleOf<IGESBasic_ToolTable>
{
public:
  Standard_EXPORT IGESBasic_GeneralModule();

  // "Description" for the external references (cases 2 to 6), "Auxiliary"
  // for the hierarchy and the name (10, 11), else "Structure".
  Standard_EXPORT Standard_Integer CategoryNumber(const Standard_Integer            theCN,
                                                  const Handle(Standard_Transient)& theEnt,
                                                  const Interface_ShareTool&        theShares) const override;

  // Drops the entity parameters of theEnt (its other values are kept).
  Standard_EXPORT void OwnDeleteCase(const Standard_Integer             theCN,
                                     const Handle(IGESData_IGESEntity)& theEnt) const override;

  DEFINE_STANDARD_RTTI(IGESBasic_GeneralModule)
};

#endif
