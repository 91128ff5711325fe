// Reads, writes, lists, checks, copies and dumps the own parameters of
// the views visible associativity (IGESDraw_ViewsVisible), with its implied
// references (the displayed entities): listed, renewed after a copy and
// released on deletion; it also corrects the displayed list.
#ifndef IGESDraw_ToolViewsVisible_HeaderFile
#define IGESDraw_ToolViewsVisible_HeaderFile

#include <IGESData_DirChecker.hxx>
#include <IGESData_IGESReaderData.hxx>
#include <IGESDraw_ViewsVisible.hxx>
#include <Interface_Check.hxx>
#include <Message_Messenger.hxx>

class IGESData_IGESDumper;
class IGESData_IGESWriter;
class IGESData_ParamReader;
class Interface_CopyTool;
class Interface_EntityIterator;
class Interface_ShareTool;

class IGESDraw_ToolViewsVisible
{
public:
  DEFINE_STANDARD_ALLOC

  IGESDraw_ToolViewsVisible() {}

  Standard_EXPORT void ReadOwnParams(const Handle(IGESDraw_ViewsVisible)& theEnt,
                                     const Handle(IGESData_IGESReaderData)& theIR,
                                     IGESData_ParamReader&                  thePR) const;

  Standard_EXPORT void WriteOwnParams(const Handle(IGESDraw_ViewsVisible)& theEnt, IGESData_IGESWriter& theIW) const;

  Standard_EXPORT void OwnShared(const Handle(IGESDraw_ViewsVisible)& theEnt, Interface_EntityIterator& theIter) const;

  // The displayed entities, in order.
  Standard_EXPORT void OwnImplied(const Handle(IGESDraw_ViewsVisible)& theEnt, Interface_EntityIterator& theIter) const;

  // Gives theTo the copies of the displayed entities of theFrom that the
  // copy made, in order.
  Standard_EXPORT void OwnRenew(const Handle(IGESDraw_ViewsVisible)& theFrom,
                                const Handle(IGESDraw_ViewsVisible)& theTo,
                                const Interface_CopyTool& theTC) const;

  // Releases the displayed entities.
  Standard_EXPORT void OwnWhenDelete(const Handle(IGESDraw_ViewsVisible)& theEnt) const;

  Standard_EXPORT IGESData_DirChecker DirChecker(const Handle(IGESDraw_ViewsVisible)& theEnt) const;

  Standard_EXPORT void OwnCheck(const Handle(IGESDraw_ViewsVisible)& theEnt,
                                const Interface_ShareTool& theShares,
                                Handle(Interface_Check)&   theCheck) const;

  Standard_EXPORT Standard_Boolean OwnCorrect(const Handle(IGESDraw_ViewsVisible)& theEnt) const;

  Standard_EXPORT void OwnCopy(const Handle(IGESDraw_ViewsVisible)& theFrom,
                               const Handle(IGESDraw_ViewsVisible)& theTo,
                               Interface_CopyTool& theTC) const;

  Standard_EXPORT void OwnDump(const Handle(IGESDraw_ViewsVisible)& theEnt,
                               const IGESData_IGESDumper&       theDumper,
                               const Handle(Message_Messenger)& theS,
                               const Standard_Integer           theLevel) const;
};

#endif
