// The general module of the IGES dimension and annotation entities: new empty
// entities, category, shared entities, directory rules, checks and copies of
// their own parameters, by case number (IGESDimen_ToolTable).  No entity of
// the package has implied references.
#ifndef IGESDimen_GeneralModule_HeaderFile
#define IGESDimen_GeneralModule_HeaderFile

#include <IGESData_GeneralModule.hxx>

DEFINE_STANDARD_HANDLE(IGESDimen_GeneralModule, IGESData_GeneralModule)

class IGESDimen_GeneralModule : public IGESData_GeneralModule
{
public:
  Standard_EXPORT IGESDimen_GeneralModule();

  // False outside the cases of the package, theEnt then left alone.
  Standard_EXPORT Standard_Boolean NewVoid(const Standard_Integer      theCN,
                                           Handle(Standard_Transient)& theEnt) const override;

  // "Drawing", whatever the case and the entity.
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

  DEFINE_STANDARD_RTTI(IGESDimen_GeneralModule)
};

#endif
