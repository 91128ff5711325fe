// Reads, writes, lists, checks, copies and dumps the own parameters of
// the entity IGESGeom_RuledSurface.
#ifndef IGESGeom_ToolRuledSurface_HeaderFile
#define IGESGeom_ToolRuledSurface_HeaderFile

#include <IGESData_DirChecker.hxx>
#include <IGESData_IGESReaderData.hxx>
#include <IGESGeom_RuledSurface.hxx>
#include <Interface_Check.hxx>
#include <Message_Messenger.hxx>

// These classes appear below as plain references, so a declaration is enough; code that calls
// their methods has to include the full headers.
class IGESData_IGESDumper;
class IGESData_IGESWriter;
class IGESData_ParamReader;
class Interface_CopyTool;
class Interface_EntityIterator;
class Interface_ShareTool;

// Holds no fields, and its methods are const: what they work on comes in through the arguments, so
// one object can serve any number of entities.
class IGESGeom_ToolRuledSurface
{
public:
  DEFINE_STANDARD_ALLOC

  IGESGeom_ToolRuledSurface() {}

  // Fills theEnt, which must already exist; problems are recorded in the check of thePR instead of
  // being returned.
  Standard_EXPORT void ReadOwnParams(const Handle(IGESGeom_RuledSurface)&   theEnt,
                                     const Handle(IGESData_IGESReaderData)& theIR,
                                     IGESData_ParamReader&                  thePR) const;

  Standard_EXPORT void WriteOwnParams(const Handle(IGESGeom_RuledSurface)& theEnt, IGESData_IGESWriter& theIW) const;

  Standard_EXPORT void OwnShared(const Handle(IGESGeom_RuledSurface)& theEnt, Interface_EntityIterator& theIter) const;

  Standard_EXPORT IGESData_DirChecker DirChecker(const Handle(IGESGeom_RuledSurface)& theEnt) const;

  // The implementation is empty, so theCheck comes back as it was given.
  Standard_EXPORT void OwnCheck(const Handle(IGESGeom_RuledSurface)& theEnt,
                                const Interface_ShareTool&           theShares,
                                Handle(Interface_Check)&             theCheck) const;

  // theTo must exist beforehand; it receives the copied curves, both flags and the form number of
  // theFrom.
  Standard_EXPORT void OwnCopy(const Handle(IGESGeom_RuledSurface)& theFrom,
                               const Handle(IGESGeom_RuledSurface)& theTo,
                               Interface_CopyTool&                  theTC) const;

  Standard_EXPORT void OwnDump(const Handle(IGESGeom_RuledSurface)& theEnt,
                               const IGESData_IGESDumper&           theDumper,
                               const Handle(Message_Messenger)&     theS,
                               const Standard_Integer               theLevel) const;
};

#endif
