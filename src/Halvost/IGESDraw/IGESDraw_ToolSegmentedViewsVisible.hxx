// Reads, writes, lists, checks, copies and dumps the own parameters of
// the segmented views visible associativity
// (IGESDraw_SegmentedViewsVisible).
#ifndef IGESDraw_ToolSegmentedViewsVisible_HeaderFile
#define IGESDraw_ToolSegmentedViewsVisible_HeaderFile

#include <IGESData_DirChecker.hxx>
#include <IGESData_IGESReaderData.hxx>
#include <IGESDraw_SegmentedViewsVisible.hxx>
#include <Interface_Check.hxx>
#include <Message_Messenger.hxx>

class IGESData_IGESDumper;
class IGESData_IGESWriter;
class IGESData_ParamReader;
class Interface_CopyTool;
class Interface_EntityIterator;
class Interface_ShareTool;

class IGESDraw_ToolSegmentedViewsVisible
{
public:
  DEFINE_STANDARD_ALLOC

  IGESDraw_ToolSegmentedViewsVisible() {}

  Standard_EXPORT void ReadOwnParams(const Handle(IGESDraw_SegmentedViewsVisible)& theEnt,
                                     const Handle(IGESData_IGESReaderData)& theIR,
                                     IGESData_ParamReader&                  thePR) const;

  Standard_EXPORT void WriteOwnParams(const Handle(IGESDraw_SegmentedViewsVisible)& theEnt, IGESData_IGESWriter& theIW) const;

  Standard_EXPORT void OwnShared(const Handle(IGESDraw_SegmentedViewsVisible)& theEnt, Interface_EntityIterator& theIter) const;

  Standard_EXPORT IGESData_DirChecker DirChecker(const Handle(IGESDraw_SegmentedViewsVisible)& theEnt) const;

  Standard_EXPORT void OwnCheck(const Handle(IGESDraw_SegmentedViewsVisible)& theEnt,
                                const Interface_ShareTool& theShares,
                                Handle(Interface_Check)&   theCheck) const;

  Standard_EXPORT void OwnCopy(const Handle(IGESDraw_SegmentedViewsVisible)& theFrom,
                               const Handle(IGESDraw_SegmentedViewsVisible)& theTo,
                               Interface_CopyTool& theTC) const;

  Standard_EXPORT void OwnDump(const Handle(IGESDraw_SegmentedViewsVisible)& theEnt,
                               const IGESData_IGESDumper&       theDumper,
                               const Handle(Message_Messenger)& theS,
                               const Standard_Integer           theLevel) const;
};

#endif
