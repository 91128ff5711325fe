// Reads, writes, lists, checks, copies and dumps the own parameters of
// the macro definition (IGESDefs_MacroDef).
#ifndef IGESDefs_ToolMacroDef_HeaderFile
#define IGESDefs_ToolMacroDef_HeaderFile

#include <IGESData_DirChecker.hxx>
#include <IGESData_IGESReaderData.hxx>
#include <IGESDefs_MacroDef.hxx>
#include <Interface_Check.hxx>
#include <Message_Messenger.hxx>

// Named here only for use by reference in the signatures, so their full definitions are left to
// the source file.
class IGESData_IGESDumper;
class IGESData_IGESWriter;
class IGESData_ParamReader;
class Interface_CopyTool;
class Interface_EntityIterator;
class Interface_ShareTool;

// Keeps no state between calls; what a method needs arrives through its arguments.
class IGESDefs_ToolMacroDef
{
public:
  DEFINE_STANDARD_ALLOC

  IGESDefs_ToolMacroDef() {}

  // Works out the number of statements from the parameter types, so theIR is not needed.
  Standard_EXPORT void ReadOwnParams(const Handle(IGESDefs_MacroDef)& theEnt,
                                     const Handle(IGESData_IGESReaderData)& theIR,
                                     IGESData_ParamReader&                  thePR) const;

  // Sends the texts without a statement count, which the reader relies on.
  Standard_EXPORT void WriteOwnParams(const Handle(IGESDefs_MacroDef)& theEnt, IGESData_IGESWriter& theIW) const;

  // Adds nothing to theIter, as the content is texts and one number.
  Standard_EXPORT void OwnShared(const Handle(IGESDefs_MacroDef)& theEnt, Interface_EntityIterator& theIter) const;

  // Gives the same rules for any theEnt; ReadOwnParams uses them to check type and form.
  Standard_EXPORT IGESData_DirChecker DirChecker(const Handle(IGESDefs_MacroDef)& theEnt) const;

  // Accepts any content and adds no messages to theCheck.
  Standard_EXPORT void OwnCheck(const Handle(IGESDefs_MacroDef)& theEnt,
                                const Interface_ShareTool& theShares,
                                Handle(Interface_Check)&   theCheck) const;

  // Copies texts and the number only, so theTC is unused.
  Standard_EXPORT void OwnCopy(const Handle(IGESDefs_MacroDef)& theFrom,
                               const Handle(IGESDefs_MacroDef)& theTo,
                               Interface_CopyTool& theTC) const;

  // theLevel affects only the list of statements; the other fields are printed at any level.
  Standard_EXPORT void OwnDump(const Handle(IGESDefs_MacroDef)& theEnt,
                               const IGESData_IGESDumper&       theDumper,
                               const Handle(Message_Messenger)& theS,
                               const Standard_Integer           theLevel) const;
};

#endif
