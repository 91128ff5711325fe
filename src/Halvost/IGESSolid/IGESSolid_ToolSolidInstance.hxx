// Reads, writes, lists, checks, copies and dumps the own parameters of
// the solid instance (IGESSolid_SolidInstance).
#ifndef IGESSolid_ToolSolidInstance_HeaderFile
#define IGESSolid_ToolSolidInstance_HeaderFile

#include <IGESData_DirChecker.hxx>
#include <IGESData_IGESReaderData.hxx>
#include <IGESSolid_SolidInstance.hxx>
#include <Interface_Check.hxx>
#include <Message_Messenger.hxx>

class IGESData_IGESDumper;
class IGESData_IGESWriter;
class IGESData_ParamReader;
class Interface_CopyTool;
class Interface_EntityIterator;
class Interface_ShareTool;

// Stateless helper: it has no data members, and its methods are const, so whatever lasts is stored
// in the instance or in the objects passed as arguments.
class IGESSolid_ToolSolidInstance
{
public:
  DEFINE_STANDARD_ALLOC

  IGESSolid_ToolSolidInstance() {}

  // Expects the form number of the directory entry to be set on theEnt already, because it is read
  // before Init and used to recover the B-rep state.
  Standard_EXPORT void ReadOwnParams(const Handle(IGESSolid_SolidInstance)& theEnt,
                                     const Handle(IGESData_IGESReaderData)& theIR,
                                     IGESData_ParamReader&                  thePR) const;

  // Sends the solid reference alone. The B-rep state is part of the form number and is not sent as
  // a parameter.
  Standard_EXPORT void WriteOwnParams(const Handle(IGESSolid_SolidInstance)& theEnt, IGESData_IGESWriter& theIW) const;

  Standard_EXPORT void OwnShared(const Handle(IGESSolid_SolidInstance)& theEnt,
                                 Interface_EntityIterator&              theIter) const;

  // The result does not depend on theEnt, and ReadOwnParams uses it to check type and form.
  Standard_EXPORT IGESData_DirChecker DirChecker(const Handle(IGESSolid_SolidInstance)& theEnt) const;

  Standard_EXPORT void OwnCheck(const Handle(IGESSolid_SolidInstance)& theEnt,
                                const Interface_ShareTool&             theShares,
                                Handle(Interface_Check)&               theCheck) const;

  // The target must exist before the call; it is initialized in place with the copied solid and
  // the B-rep state of theFrom.
  Standard_EXPORT void OwnCopy(const Handle(IGESSolid_SolidInstance)& theFrom,
                               const Handle(IGESSolid_SolidInstance)& theTo,
                               Interface_CopyTool&                    theTC) const;

  Standard_EXPORT void OwnDump(const Handle(IGESSolid_SolidInstance)& theEnt,
                               const IGESData_IGESDumper&             theDumper,
                               const Handle(Message_Messenger)&       theS,
                               const Standard_Integer                 theLevel) const;
};

#endif
