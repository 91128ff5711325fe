// The general module of the IGES application entities: new empty entities,
// category, shared entities, directory rules, checks and copies of their
// own parameters, by case number (IGESAppli_ToolTable).  The application
// entities have no implied references and nothing to renew or to release
// on deletion.
#ifndef IGESAppli_GeneralModule_HeaderFile
#define IGESAppli_GeneralModule_HeaderFile

#include <IGESData_GeneralModule.hxx>

DEFINE_STANDARD_HANDLE(IGESAppli_GeneralModule, IGESData_GeneralModule)

class IGESAppli_GeneralModule : public IGESData_GeneralModule
{
public:
  Standard_EXPORT IGESAppli_GeneralModule();

  // False outside the cases of the package, theEnt then left alone.
  Standard_EXPORT Standard_Boolean NewVoid(const Standard_Integer      theCN,
                                           Handle(Standard_Transient)& theEnt) const override;

  // "Piping" for the flows and the flow line specification (cases 4, 5,
  // 17), "FEA" for the finite-element model and its results (2, 3, 9 to
  // 12), "Professional" for any other number; the entity is not looked at.
  Standard_EXPORT Standard_Integer CategoryNumber(const Standard_Integer            theCN,
                                                  const Handle(Standard_Transient)& theEnt,
                                                  const Interface_ShareTool&        theShares) const override;

  Standard_EXPORT void OwnSharedCase(const Standard_Integer             theCN,
                                     const Handle(IGESData_IGESEntity)& theEnt,
                                     Interface_EntityIterator&          theIter) const override;

  Standard_EXPORT IGESData_DirChecker DirChecker(const Standard_Integer             theCN,
                                                 const Handle(IGESData_IGESEntity)& theEnt) const override;

  Standard_EXPORT void OwnCheckCase(const Standard_Integer             theCN,
                                    const Handle(IGESData_IGESEntity)& theEnt,
                                    const Interface_ShareTool&         theShares,
                                    Handle(Interface_Check)&           theCheck) const override;

  Standard_EXPORT void OwnCopyCase(const Standard_Integer             theCN,
                                   const Handle(IGESData_IGESEntity)& theEntFrom,
                                   const Handle(IGESData_IGESEntity)& theEntTo,
                                   Interface_CopyTool&                theTC) const override;

  DEFINE_STANDARD_RTTI(IGESAppli_GeneralModule)
};

#endif
