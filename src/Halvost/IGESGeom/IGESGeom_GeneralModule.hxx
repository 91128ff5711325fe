// The general module of the IGES curve and surface entities: new empty
// entities, category, shared entities, directory rules, checks and copies of
// their own parameters, by case number (IGESGeom_ToolTable).  No entity of
// the package has implied references.
#ifndef IGESGeom_GeneralModule_HeaderFile
#define IGESGeom_GeneralModule_HeaderFile

#include <IGESData_GeneralModuleOf.hxx>
#include <IGESGeom_ToolTable.hxx>

DEFINE_STANDARD_HANDLE(IGESGeom_GeneralModule, IGESData_GeneralModule)

class IGESGeom_GeneralModule : public IGESData_GeneralModuleOf<IGESGeom_ToolTable>
{
public:
  Standard_EXPORT IGESGeom_GeneralModule();

  // "Drawing" for a flash and for a plane or a point that carries a
  // symbol, "Auxiliary" for a transformation matrix, "Shape" otherwise.
  Standard_EXPORT Standard_Integer CategoryNumber(const Standard_Integer            theCN,
                                                  const Handle(Standard_Transient)& theEnt,
                                                  const Interface_ShareTool&        theShares) const override;

  DEFINE_STANDARD_RTTI(IGESGeom_GeneralModule)
};

#endif
