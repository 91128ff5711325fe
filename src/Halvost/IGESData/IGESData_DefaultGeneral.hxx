// The general module of the IGESData package: it serves the undefined and
// free-format entities (case 1 for both, as the IGESData protocol gives
// them; NewVoid also makes a free-format entity for case 2).  Its
// constructor registers it for the whole process in the framework's general
// library with the package protocol (IGESData::Protocol), which must exist.
#ifndef IGESData_DefaultGeneral_HeaderFile
#define IGESData_DefaultGeneral_HeaderFile

#include <IGESData_GeneralModule.hxx>

DEFINE_STANDARD_HANDLE(IGESData_DefaultGeneral, IGESData_GeneralModule)

class IGESData_DefaultGeneral : public IGESData_GeneralModule
{
public:
  Standard_EXPORT IGESData_DefaultGeneral();

  // Entities referenced by the raw parameters, in parameter order.
  Standard_EXPORT void OwnSharedCase(const Standard_Integer             theCase,
                                     const Handle(IGESData_IGESEntity)& theEnt,
                                     Interface_EntityIterator&          theIter) const override;
  // Case 1 an undefined entity, 2 a free-format entity; false otherwise.
  Standard_EXPORT Standard_Boolean NewVoid(const Standard_Integer      theCase,
                                           Handle(Standard_Transient)& theEnt) const override;
  // A checker without rule: only the checks made for every entity remain.
  Standard_EXPORT IGESData_DirChecker DirChecker(const Standard_Integer             theCase,
                                                 const Handle(IGESData_IGESEntity)& theEnt) const override;
  // Adds nothing.
  Standard_EXPORT void OwnCheckCase(const Standard_Integer             theCase,
                                    const Handle(IGESData_IGESEntity)& theEnt,
                                    const Interface_ShareTool&         theShares,
                                    Handle(Interface_Check)&           theCheck) const override;
  // Copies the raw parameters (entities through the copy tool), and the
  // negative pointers between free-format entities.
  Standard_EXPORT void OwnCopyCase(const Standard_Integer             theCase,
                                   const Handle(IGESData_IGESEntity)& theEntFrom,
                                   const Handle(IGESData_IGESEntity)& theEntTo,
                                   Interface_CopyTool&                theTC) const override;
  // Before deletion: the raw parameters are dropped (an empty content), so
  // that entities listing each other through them do not stay alive.
  Standard_EXPORT void OwnDeleteCase(const Standard_Integer             theCase,
                                     const Handle(IGESData_IGESEntity)& theEnt) const override;

  DEFINE_STANDARD_RTTI(IGESData_DefaultGeneral)
};

#endif
