// Reads, writes, lists, checks, copies and dumps the own parameters of the
// nodal displacements and rotations (IGESAppli_NodalDisplAndRot).
#ifndef IGESAppli_ToolNodalDisplAndRot_HeaderFile
#define IGESAppli_ToolNodalDisplAndRot_HeaderFile

#include <IGESAppli_NodalDisplAndRot.hxx>
#include <IGESData_DirChecker.hxx>
#include <IGESData_IGESReaderData.hxx>
#include <Interface_Check.hxx>
#include <Message_Messenger.hxx>

class IGESData_IGESDumper;
class IGESData_IGESWriter;
class IGESData_ParamReader;
class Interface_CopyTool;
class Interface_EntityIterator;
class Interface_ShareTool;

class IGESAppli_ToolNodalDisplAndRot
{
public:
  DEFINE_STANDARD_ALLOC

  IGESAppli_ToolNodalDisplAndRot() {}

  Standard_EXPORT void ReadOwnParams(const Handle(IGESAppli_NodalDisplAndRot)& theEnt,
                                     const Handle(IGESData_IGESReaderData)& theIR,
                                     IGESData_ParamReader&                  thePR) const;

  Standard_EXPORT void WriteOwnParams(const Handle(IGESAppli_NodalDisplAndRot)& theEnt,
                                      IGESData_IGESWriter&                      theIW) const;

  Standard_EXPORT void OwnShared(const Handle(IGESAppli_NodalDisplAndRot)& theEnt,
                                 Interface_EntityIterator&                 theIter) const;

  Standard_EXPORT IGESData_DirChecker DirChecker(const Handle(IGESAppli_NodalDisplAndRot)& theEnt) const;

  Standard_EXPORT void OwnCheck(const Handle(IGESAppli_NodalDisplAndRot)& theEnt,
                                const Interface_ShareTool& theShares,
                                Handle(Interface_Check)&   theCheck) const;

  Standard_EXPORT void OwnCopy(const Handle(IGESAppli_NodalDisplAndRot)& theFrom,
                               const Handle(IGESAppli_NodalDisplAndRot)& theTo,
                               Interface_CopyTool& theTC) const;

  Standard_EXPORT void OwnDump(const Handle(IGESAppli_NodalDisplAndRot)& theEnt,
                               const IGESData_IGESDumper&       theDumper,
                               const Handle(Message_Messenger)& theS,
                               const Standard_Integer           theLevel) const;
};

#endif
