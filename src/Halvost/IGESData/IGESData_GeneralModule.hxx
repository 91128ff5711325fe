// The general module of the IGES entities: shared and implied references,
// checks, copies, renewal, deletion and names.  It does, for every IGES
// entity, the work tied to the directory entry, the associativities and the
// properties, and calls the hooks of the entity package for the entity's
// own parameters.
//
// Shared list: the entities of the directory fields (structure, line font,
// level list, view, transformation, label display, colour), then those of
// OwnSharedCase, then the properties.  Implied list: those of
// OwnImpliedCase, then the associativities (which are never shared).
// A check records the directory rules of the case (DirChecker) before the
// package's own findings (OwnCheckCase).  A copy copies the directory part
// (referenced entities through the copy tool), then the own parameters
// (OwnCopyCase), then the properties; associativities are renewed afterwards
// (RenewImpliedCase) only toward entities that were copied as well.
#ifndef IGESData_GeneralModule_HeaderFile
#define IGESData_GeneralModule_HeaderFile

#include <IGESData_DirChecker.hxx>
#include <IGESData_IGESEntity.hxx>
#include <Interface_GeneralModule.hxx>

DEFINE_STANDARD_HANDLE(IGESData_GeneralModule, Interface_GeneralModule)

class IGESData_GeneralModule : public Interface_GeneralModule
{
public:
  Standard_EXPORT void FillSharedCase(const Standard_Integer            theCase,
                                      const Handle(Standard_Transient)& theEnt,
                                      Interface_EntityIterator&         theIter) const override;

  Standard_EXPORT void ListImpliedCase(const Standard_Integer            theCase,
                                       const Handle(Standard_Transient)& theEnt,
                                       Interface_EntityIterator&         theIter) const override;

  Standard_EXPORT void CheckCase(const Standard_Integer            theCase,
                                 const Handle(Standard_Transient)& theEnt,
                                 const Interface_ShareTool&        theShares,
                                 Handle(Interface_Check)&          theCheck) const override;

  // Always true.
  Standard_EXPORT Standard_Boolean CanCopy(const Standard_Integer            theCase,
                                           const Handle(Standard_Transient)& theEnt) const override;

  Standard_EXPORT void CopyCase(const Standard_Integer            theCase,
                                const Handle(Standard_Transient)& theEntFrom,
                                const Handle(Standard_Transient)& theEntTo,
                                Interface_CopyTool&               theTC) const override;

  Standard_EXPORT void RenewImpliedCase(const Standard_Integer            theCase,
                                        const Handle(Standard_Transient)& theEntFrom,
                                        const Handle(Standard_Transient)& theEntTo,
                                        const Interface_CopyTool&         theTC) const override;

  // The entity loses its directory references, label, properties and
  // associativities, then OwnDeleteCase runs.
  Standard_EXPORT void WhenDeleteCase(const Standard_Integer            theCase,
                                      const Handle(Standard_Transient)& theEnt,
                                      const Standard_Boolean            theDispatched) const override;

  // The entity's NameValue (null for an object that is not an IGES entity).
  Standard_EXPORT Handle(TCollection_HAsciiString) Name(const Standard_Integer            theCase,
                                                        const Handle(Standard_Transient)& theEnt,
                                                        const Interface_ShareTool&        theShares) const override;

  // Hooks of the entity packages.
  Standard_EXPORT virtual void OwnSharedCase(const Standard_Integer             theCase,
                                             const Handle(IGESData_IGESEntity)& theEnt,
                                             Interface_EntityIterator&          theIter) const = 0;
  // Nothing here.
  Standard_EXPORT virtual void OwnImpliedCase(const Standard_Integer             theCase,
                                              const Handle(IGESData_IGESEntity)& theEnt,
                                              Interface_EntityIterator&          theIter) const;
  Standard_EXPORT virtual IGESData_DirChecker DirChecker(const Standard_Integer             theCase,
                                                         const Handle(IGESData_IGESEntity)& theEnt) const = 0;
  Standard_EXPORT virtual void OwnCheckCase(const Standard_Integer             theCase,
                                            const Handle(IGESData_IGESEntity)& theEnt,
                                            const Interface_ShareTool&         theShares,
                                            Handle(Interface_Check)&           theCheck) const = 0;
  Standard_EXPORT virtual void OwnCopyCase(const Standard_Integer             theCase,
                                           const Handle(IGESData_IGESEntity)& theEntFrom,
                                           const Handle(IGESData_IGESEntity)& theEntTo,
                                           Interface_CopyTool&                theTC) const = 0;
  // Nothing here.
  Standard_EXPORT virtual void OwnRenewCase(const Standard_Integer             theCase,
                                            const Handle(IGESData_IGESEntity)& theEntFrom,
                                            const Handle(IGESData_IGESEntity)& theEntTo,
                                            const Interface_CopyTool&          theTC) const;
  // Nothing here.
  Standard_EXPORT virtual void OwnDeleteCase(const Standard_Integer             theCase,
                                             const Handle(IGESData_IGESEntity)& theEnt) const;

  DEFINE_STANDARD_RTTI(IGESData_GeneralModule)
};

#endif
