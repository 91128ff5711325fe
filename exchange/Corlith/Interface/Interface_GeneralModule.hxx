// The general services of the entities of one protocol: the lists of shared
// and implied entities, checking, copying, renewal, deletion, names and
// categories.
//
// A module serves the case numbers of its protocol: every operation takes
// first the case number that the library selection (Interface_GeneralLib)
// gave for the entity.
//
// The framework's own operations: FillShared and ListImplied (called by the
// graph, the share flags, AddWithRefs and the check tool, with the model)
// call FillSharedCase and ListImpliedCase; Dispatch and NewCopiedCase are
// tried by copies before NewVoid and CopyCase and answer false here.
#ifndef Interface_GeneralModule_HeaderFile
#define Interface_GeneralModule_HeaderFile

#include <Interface_EntityIterator.hxx>
#include <MMgt_TShared.hxx>
#include <TCollection_HAsciiString.hxx>

class Interface_CopyTool;
class Interface_ShareTool;
DEFINE_STANDARD_HANDLE(Interface_Check, MMgt_TShared)
DEFINE_STANDARD_HANDLE(Interface_InterfaceModel, MMgt_TShared)

DEFINE_STANDARD_HANDLE(Interface_GeneralModule, MMgt_TShared)

class Interface_GeneralModule : public MMgt_TShared
{
public:
  // FillSharedCase; theModel is given for modules that need it.
  Standard_EXPORT virtual void FillShared(const Handle(Interface_InterfaceModel)& theModel,
                                          const Standard_Integer                  theCase,
                                          const Handle(Standard_Transient)&       theEnt,
                                          Interface_EntityIterator&               theIter) const;

  // Adds to theIter the entities theEnt refers to and needs.
  Standard_EXPORT virtual void FillSharedCase(const Standard_Integer            theCase,
                                              const Handle(Standard_Transient)& theEnt,
                                              Interface_EntityIterator&         theIter) const = 0;

  // Adds theShared to theIter (nothing for a null handle).
  Standard_EXPORT void Share(Interface_EntityIterator& theIter, const Handle(Standard_Transient)& theShared) const;

  // ListImpliedCase; theModel is given for modules that need it.
  Standard_EXPORT virtual void ListImplied(const Handle(Interface_InterfaceModel)& theModel,
                                           const Standard_Integer                  theCase,
                                           const Handle(Standard_Transient)&       theEnt,
                                           Interface_EntityIterator&               theIter) const;

  // Adds the entities theEnt implies (kept only where they are kept); none here.
  Standard_EXPORT virtual void ListImpliedCase(const Standard_Integer            theCase,
                                               const Handle(Standard_Transient)& theEnt,
                                               Interface_EntityIterator&         theIter) const;

  // Records the fails and warnings of theEnt in theCheck.
  Standard_EXPORT virtual void CheckCase(const Standard_Integer            theCase,
                                         const Handle(Standard_Transient)& theEnt,
                                         const Interface_ShareTool&        theShares,
                                         Handle(Interface_Check)&          theCheck) const = 0;

  // Whether entities of the case can be copied; false here.
  Standard_EXPORT virtual Standard_Boolean CanCopy(const Standard_Integer            theCase,
                                                   const Handle(Standard_Transient)& theEnt) const;

  // The entity to put in a split-off model for theEntFrom: the entity itself,
  // not copied (false); redefined by norms whose entities must be copied.
  Standard_EXPORT virtual Standard_Boolean Dispatch(const Standard_Integer            theCase,
                                                    const Handle(Standard_Transient)& theEntFrom,
                                                    Handle(Standard_Transient)&       theEntTo,
                                                    Interface_CopyTool&               theTC) const;

  // Creates an empty entity of the case's class into theEnt; whether it did.
  Standard_EXPORT virtual Standard_Boolean NewVoid(const Standard_Integer      theCase,
                                                   Handle(Standard_Transient)& theEnt) const = 0;

  // Fills the new empty theEntTo as a copy of theEntFrom.
  Standard_EXPORT virtual void CopyCase(const Standard_Integer            theCase,
                                        const Handle(Standard_Transient)& theEntFrom,
                                        const Handle(Standard_Transient)& theEntTo,
                                        Interface_CopyTool&               theTC) const = 0;

  // A copy made in one step; false here, so that the copy tool goes through
  // NewVoid and CopyCase.
  Standard_EXPORT virtual Standard_Boolean NewCopiedCase(const Standard_Integer            theCase,
                                                         const Handle(Standard_Transient)& theEntFrom,
                                                         Handle(Standard_Transient)&       theEntTo,
                                                         Interface_CopyTool&               theTC) const;

  // After a copy, sets in theEntTo the implied references whose targets were
  // copied too; nothing here.
  Standard_EXPORT virtual void RenewImpliedCase(const Standard_Integer            theCase,
                                                const Handle(Standard_Transient)& theEntFrom,
                                                const Handle(Standard_Transient)& theEntTo,
                                                const Interface_CopyTool&         theTC) const;

  // Prepares an entity for removal; nothing here.
  Standard_EXPORT virtual void WhenDeleteCase(const Standard_Integer            theCase,
                                              const Handle(Standard_Transient)& theEnt,
                                              const Standard_Boolean            theDispatched) const;

  // The category of the entity (Interface_Category); 0 here.
  Standard_EXPORT virtual Standard_Integer CategoryNumber(const Standard_Integer            theCase,
                                                          const Handle(Standard_Transient)& theEnt,
                                                          const Interface_ShareTool&        theShares) const;

  // The name of the entity; null here.
  Standard_EXPORT virtual Handle(TCollection_HAsciiString) Name(const Standard_Integer            theCase,
                                                                const Handle(Standard_Transient)& theEnt,
                                                                const Interface_ShareTool&        theShares) const;

  DEFINE_STANDARD_RTTI(Interface_GeneralModule)
};

#endif
