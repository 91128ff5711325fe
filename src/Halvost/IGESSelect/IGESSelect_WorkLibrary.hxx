// The work library of the IGES norm: reads an IGES file into a new model,
// writes a model into a file through the session's IGES file modifiers, and
// dumps an entity at a level of detail (0 to 6, 4 by default).  Built with
// theModeFNES true, it writes the scrambled variant of the file format; it
// reads plain files in both modes.
//
// Every construction registers the solid, application and definition
// packages (each only once in the process); the first one also creates the
// session dumper of the IGES items (IGESSelect_Dumper).
//
// ReadFile returns the status of the file reader: 0 read, negative when the
// file cannot be read ("File not found : <name>" on the default messenger),
// positive for a reading error ("Error when reading file : <name> : <why>",
// the why being the reader's last fail, "IGES file reading : Out of memory:
// <n> bytes asked" when the memory ran out); the model is null unless the
// status is 0.  Running out of memory anywhere in it gives 1, never an
// exception.
//
// WriteFile reports on the default messenger, on one line:
//   " IGES File Name : <name>(<n> ents) ", then for each IGES file modifier
//   " .. FileMod.<i> <label>" followed by " (all model)" or
//   " (<n> entities)", then " Write ", " Done".
// A model or protocol that is not of the IGES kind gives false silently; a
// file that cannot be created gives false, with the fail "IGES File could
// not be created" in the context's global check.  Running out of memory
// gives false, with the fail "Out of memory: <n> bytes asked" in that check
// and " - IGES File could not be written : <name> : <the same>" on the
// messenger.
//
// DumpEntity writes " --- Entity <num>" and the class of the entity (of its
// content, marked ERRONEOUS, when it was read with errors, with the check
// of the reading), then its dump at theLevel with the attached entities at
// (theLevel - 1) / 3; a failure of the dump ends it with
// " **  Dump Interrupt **".
//
// DefineProtocol gives the one protocol of IGES files of the process, made
// on the first call from the solid and application protocols.
#ifndef IGESSelect_WorkLibrary_HeaderFile
#define IGESSelect_WorkLibrary_HeaderFile

#include <IFSelect_WorkLibrary.hxx>
#include <IGESData_Protocol.hxx>

DEFINE_STANDARD_HANDLE(IGESSelect_WorkLibrary, IFSelect_WorkLibrary)

class IGESSelect_WorkLibrary : public IFSelect_WorkLibrary
{
public:
  Standard_EXPORT explicit IGESSelect_WorkLibrary(const Standard_Boolean theModeFNES = Standard_False);

  Standard_EXPORT Standard_Integer ReadFile(const Standard_CString            theName,
                                            Handle(Interface_InterfaceModel)& theModel,
                                            const Handle(Interface_Protocol)& theProtocol) const override;
  Standard_EXPORT Standard_Boolean WriteFile(IFSelect_ContextWrite& theCtx) const override;
  Standard_EXPORT void DumpEntity(const Handle(Interface_InterfaceModel)& theModel,
                                  const Handle(Interface_Protocol)&       theProtocol,
                                  const Handle(Standard_Transient)&       theEntity,
                                  const Handle(Message_Messenger)&        theMessenger,
                                  const Standard_Integer                  theLevel) const override;

  Standard_EXPORT static Handle(IGESData_Protocol) DefineProtocol();

  DEFINE_STANDARD_RTTI(IGESSelect_WorkLibrary)

private:
  Standard_Boolean myModeFNES;
};

#endif
