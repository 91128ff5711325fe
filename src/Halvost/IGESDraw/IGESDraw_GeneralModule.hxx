// The general module of the IGES drawing and view entities: new empty
// entities, category, shared and implied entities, directory rules, checks,
// copies, renewals and releases on deletion of their own parameters, by
// case number (IGESDraw_ToolTable).  Only the views-visible associativities
// (cases 13 and 14) have implied references, renewals and releases.
#ifndef IGESDraw_GeneralModule_HeaderFile
#define IGESDraw_GeneralModule_HeaderFile

#include <IGESData_GeneralModuleOf.hxx>
#include <IGESDraw_ToolTable.hxx>

DEFINE_STANDARD_HANDLE(IGESDraw_GeneralModule, IGESData_GeneralModule)

class IGESDraw_GeneralModule : public IGESData_GeneralModuleOf<IGESDraw_ToolTable>
{
public:
  Standard_EXPORT IGESDraw_GeneralModule();

  // "Structure" for the circular and rectangular arrays and the connect
  // point (cases 1, 10, 2), "Auxiliary" for the planar associativity (9),
  // "Drawing" for any other number; the entity is not looked at.
  Standard_EXPORT Standard_Integer CategoryNumber(const Standard_Integer            theCN,
                                                  const Handle(Standard_Transient)& theEnt,
                                                  const Interface_ShareTool&        theShares) const override;

  Standard_EXPORT void OwnImpliedCase(const Standard_Integer             theCN,
                                      const Handle(IGESData_IGESEntity)& theEnt,
                                      Interface_EntityIterator&          theIter) const override;

  Standard_EXPORT void OwnRenewCase(const Standard_Integer             theCN,
                                    const Handle(IGESData_IGESEntity)& theEntFrom,
                                    const Handle(IGESData_IGESEntity)& theEntTo,
                                    const Interface_CopyTool&          theTC) const override;

  Standard_EXPORT void OwnDeleteCase(const Standard_Integer             theCN,
                                     const Handle(IGESData_IGESEntity)& theEnt) const override;

  DEFINE_STANDARD_RTTI(IGESDraw_GeneralModule)
};

#endif
