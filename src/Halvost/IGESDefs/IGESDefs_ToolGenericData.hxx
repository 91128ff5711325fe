// Reads, writes, lists, checks, copies and dumps the own parameters of
// the generic data (IGESDefs_GenericData).
#ifndef IGESDefs_ToolGenericData_HeaderFile
#define IGESDefs_ToolGenericData_HeaderFile

#include <IGESData_DirChecker.hxx>
#include <IGESData_IGESReaderData.hxx>
#include <IGESDefs_GenericData.hxx>
#include <Interface_Check.hxx>
#include <Message_Messenger.hxx>

// Forward declarations are enough here because the signatures use these classes only by reference;
// the bodies need the full types.
class IGESData_IGESDumper;
class IGESData_IGESWriter;
class IGESData_ParamReader;
class Interface_CopyTool;
class Interface_EntityIterator;
class Interface_ShareTool;

// Has no data members: the methods work on the entity they are given, so one object can serve many
// entities in turn.
class IGESDefs_ToolGenericData
{
public:
  DEFINE_STANDARD_ALLOC

  IGESDefs_ToolGenericData() {}

  // Fills theEnt by one Init call at the end; problems are reported through thePR and do not stop
  // the read.
  Standard_EXPORT void ReadOwnParams(const Handle(IGESDefs_GenericData)&    theEnt,
                                     const Handle(IGESData_IGESReaderData)& theIR,
                                     IGESData_ParamReader&                  thePR) const;

  // Must send parameters in the order ReadOwnParams expects, so change the two together.
  Standard_EXPORT void WriteOwnParams(const Handle(IGESDefs_GenericData)& theEnt, IGESData_IGESWriter& theIW) const;

  Standard_EXPORT void OwnShared(const Handle(IGESDefs_GenericData)& theEnt, Interface_EntityIterator& theIter) const;

  // The rules do not depend on theEnt, which is unused.
  Standard_EXPORT IGESData_DirChecker DirChecker(const Handle(IGESDefs_GenericData)& theEnt) const;

  // Adds its findings to theCheck and changes nothing in the entity; theShares is not consulted.
  Standard_EXPORT void OwnCheck(const Handle(IGESDefs_GenericData)& theEnt,
                                const Interface_ShareTool&          theShares,
                                Handle(Interface_Check)&            theCheck) const;

  // Replaces the content of theTo by a single Init.
  Standard_EXPORT void OwnCopy(const Handle(IGESDefs_GenericData)& theFrom,
                               const Handle(IGESDefs_GenericData)& theTo,
                               Interface_CopyTool&                 theTC) const;

  Standard_EXPORT void OwnDump(const Handle(IGESDefs_GenericData)& theEnt,
                               const IGESData_IGESDumper&          theDumper,
                               const Handle(Message_Messenger)&    theS,
                               const Standard_Integer              theLevel) const;
};

#endif
