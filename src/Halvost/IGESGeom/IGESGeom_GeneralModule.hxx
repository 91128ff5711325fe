// The general module of the IGES curve and surface entities: new empty
// entities, category, shared entities, directory rules, checks and copies of
// their own parameters, by case number (IGESGeom_ToolTable).  No entity of
// the package has implied references.
#ifndef IGESGeom_GeneralModule_HeaderFile
#define IGESGeom_GeneralModule_HeaderFile

#include <IGESData_GeneralModule.hxx>

DEFINE_STANDARD_HANDLE(IGESGeom_GeneralModule, IGESData_GeneralModule)

class IGESGeom_GeneralModule : public IGESData_GeneralModule
{
public:
  Standard_EXPORT IGESGeom_GeneralModule();

  // False outside the cases 1 to 23, theEnt then left alone.
  Standard_EXPORT Standard_Boolean NewVoid(const Standard_Integer      theCN,
                                           Handle(Standard_Transient)& theEnt) const override;

  // "Drawing" for a flash and for a plane or a point that carries a
  // symbol, "Auxiliary" for a transformation matrix, "Shape" otherwise.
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

  DEFINE_STANDARD_RTTI(IGESGeom_GeneralModule)
};

#endif
