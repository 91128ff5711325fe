// Reads, writes, lists, checks, copies and dumps the own parameters of
// the shell (IGESSolid_Shell).
#ifndef IGESSolid_ToolShell_HeaderFile
#define IGESSolid_ToolShell_HeaderFile

#include <IGESData_DirChecker.hxx>
#include <IGESData_IGESReaderData.hxx>
#include <IGESSolid_Shell.hxx>
#include <Interface_Check.hxx>
#include <Message_Messenger.hxx>

class IGESData_IGESDumper;
class IGESData_IGESWriter;
class IGESData_ParamReader;
class Interface_CopyTool;
class Interface_EntityIterator;
class Interface_ShareTool;

// Has no data members, and its methods are const, so one instance can serve many shells one after
// another. All results go into the entity, writer, iterator or check passed in.
class IGESSolid_ToolShell
{
public:
  DEFINE_STANDARD_ALLOC

  IGESSolid_ToolShell() {}

  // The shell must already carry the form number of its directory entry, since that number is read
  // first and decides later whether the shell is closed.
  Standard_EXPORT void ReadOwnParams(const Handle(IGESSolid_Shell)&         theEnt,
                                     const Handle(IGESData_IGESReaderData)& theIR,
                                     IGESData_ParamReader&                  thePR) const;

  // Sends the face count and then the faces with their flags. The open or closed state is not sent
  // here, as it belongs to the form number.
  Standard_EXPORT void WriteOwnParams(const Handle(IGESSolid_Shell)& theEnt, IGESData_IGESWriter& theIW) const;

  Standard_EXPORT void OwnShared(const Handle(IGESSolid_Shell)& theEnt, Interface_EntityIterator& theIter) const;

  Standard_EXPORT IGESData_DirChecker DirChecker(const Handle(IGESSolid_Shell)& theEnt) const;

  Standard_EXPORT void OwnCheck(const Handle(IGESSolid_Shell)& theEnt,
                                const Interface_ShareTool&     theShares,
                                Handle(Interface_Check)&       theCheck) const;

  // Fills theTo in place, so the caller has to create it beforehand.
  Standard_EXPORT void OwnCopy(const Handle(IGESSolid_Shell)& theFrom,
                               const Handle(IGESSolid_Shell)& theTo,
                               Interface_CopyTool&            theTC) const;

  Standard_EXPORT void OwnDump(const Handle(IGESSolid_Shell)&   theEnt,
                               const IGESData_IGESDumper&       theDumper,
                               const Handle(Message_Messenger)& theS,
                               const Standard_Integer           theLevel) const;
};

#endif
