// The general module of the IGES graphics-attribute entities: new empty
// entities, category, shared entities, directory rules, checks and copies of
// their own parameters, by case number (IGESGraph_ToolTable).  The package
// holds no implied references; a model that goes releases the entity links
// (template, font, superseded font) that could close a cycle.
#ifndef IGESGraph_GeneralModule_HeaderFile
#define IGESGraph_GeneralModule_HeaderFile

#include <IGESData_GeneralModule.hxx>

DEFINE_STANDARD_HANDLE(IGESGraph_GeneralModule, IGESData_GeneralModule)

class IGESGraph_GeneralModule : public IGESData_GeneralModule
{
public:
  Standard_EXPORT IGESGraph_GeneralModule();

  // False outside the cases 1 to 14, theEnt then left alone.
  Standard_EXPORT Standard_Boolean NewVoid(const Standard_Integer      theCN,
                                           Handle(Standard_Transient)& theEnt) const override;

  // "Drawing" for every case.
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

  Standard_EXPORT void OwnDeleteCase(const Standard_Integer             theCN,
                                     const Handle(IGESData_IGESEntity)& theEnt) const override;

  DEFINE_STANDARD_RTTI(IGESGraph_GeneralModule)
};

#endif
