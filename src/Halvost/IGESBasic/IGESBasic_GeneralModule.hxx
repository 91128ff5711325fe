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

#include <IGESData_GeneralModule.hxx>

DEFINE_STANDARD_HANDLE(IGESBasic_GeneralModule, IGESData_GeneralModule)

class IGESBasic_GeneralModule : public IGESData_GeneralModule
{
public:
  Standard_EXPORT IGESBasic_GeneralModule();

  // False outside the cases 1 to 16, theEnt then left alone.
  Standard_EXPORT Standard_Boolean NewVoid(const Standard_Integer      theCN,
                                           Handle(Standard_Transient)& theEnt) const override;

  // "Description" for the external references (cases 2 to 6), "Auxiliary"
  // for the hierarchy and the name (10, 11), else "Structure".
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

  // Drops the entity parameters of theEnt (its other values are kept).
  Standard_EXPORT void OwnDeleteCase(const Standard_Integer             theCN,
                                     const Handle(IGESData_IGESEntity)& theEnt) const override;

  DEFINE_STANDARD_RTTI(IGESBasic_GeneralModule)
};

#endif
