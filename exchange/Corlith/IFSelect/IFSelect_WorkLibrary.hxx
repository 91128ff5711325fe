// What a norm gives the work session to read and write its files.
//
// ReadFile(name, model, protocol) reads a file into a new model: 0 when
// read, a negative value when the file cannot be opened, a positive value
// for a reading error.  WriteFile(ctx) writes ctx.Model() to ctx.FileName(),
// applying the file modifiers of the context: true when written completely.
// DumpEntity prints an entity at a level of detail.
//
// CopyModel(original, newModel, list, TC) makes newModel: an empty model of
// the original's kind with its header (NewEmptyModel, GetFromAnother), then
// the copies of the entities of list, made by TC, in the order of list, and
// the implied references renewed.  The entities that the listed ones refer
// to are copied too but not added: pass the complete result of a selection
// to get them.  True when done.
//
// Dump levels: SetDumpLevels(default, max); SetDumpHelp gives the text that
// describes a level (0..max).
#ifndef IFSelect_WorkLibrary_HeaderFile
#define IFSelect_WorkLibrary_HeaderFile

#include <IFSelect_ContextWrite.hxx>
#include <Interface_CopyTool.hxx>
#include <Message_Messenger.hxx>

#include <vector>

DEFINE_STANDARD_HANDLE(IFSelect_WorkLibrary, MMgt_TShared)

class IFSelect_WorkLibrary : public MMgt_TShared
{
public:
  Standard_EXPORT virtual Standard_Integer ReadFile(const Standard_CString            theName,
                                                    Handle(Interface_InterfaceModel)& theModel,
                                                    const Handle(Interface_Protocol)& theProtocol) const = 0;
  Standard_EXPORT virtual Standard_Boolean WriteFile(IFSelect_ContextWrite& theCtx) const = 0;
  Standard_EXPORT virtual Standard_Boolean CopyModel(const Handle(Interface_InterfaceModel)& theOriginal,
                                                     Handle(Interface_InterfaceModel)&       theNewModel,
                                                     const Interface_EntityIterator&         theList,
                                                     Interface_CopyTool&                     theTC) const;
  Standard_EXPORT virtual void DumpEntity(const Handle(Interface_InterfaceModel)& theModel,
                                          const Handle(Interface_Protocol)&       theProtocol,
                                          const Handle(Standard_Transient)&       theEnt,
                                          const Handle(Message_Messenger)&        theMessenger,
                                          const Standard_Integer                  theLevel) const = 0;

  Standard_EXPORT void SetDumpLevels(const Standard_Integer theDefault, const Standard_Integer theMax);
  Standard_EXPORT void DumpLevels(Standard_Integer& theDefault, Standard_Integer& theMax) const;
  // A level outside 0..max is ignored.
  Standard_EXPORT void SetDumpHelp(const Standard_Integer theLevel, const Standard_CString theHelp);
  // "" for a level without help.
  Standard_EXPORT Standard_CString DumpHelp(const Standard_Integer theLevel) const;

  DEFINE_STANDARD_RTTI(IFSelect_WorkLibrary)

protected:
  IFSelect_WorkLibrary() = default;

private:
  Standard_Integer                     myDefaultLevel = 0;
  Standard_Integer                     myMaxLevel     = 0;
  std::vector<TCollection_AsciiString> myHelps;
};

#endif
