// Reads, writes, checks, copies and dumps the own parameters of the flow line
// properties (IGESAppli_FlowLineSpec).
#ifndef IGESAppli_ToolFlowLineSpec_HeaderFile
#define IGESAppli_ToolFlowLineSpec_HeaderFile

#include <IGESAppli_FlowLineSpec.hxx>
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

// The class has no data members and its methods are const, so nothing is remembered between calls.
// The entity to work on arrives by handle as an argument, and one instance can serve many flow
// line entities in turn.
class IGESAppli_ToolFlowLineSpec
{
public:
  DEFINE_STANDARD_ALLOC

  IGESAppli_ToolFlowLineSpec() {}

  // There is no return value, so a caller learns of reading errors from the check that thePR
  // keeps, not from this call.
  Standard_EXPORT void ReadOwnParams(const Handle(IGESAppli_FlowLineSpec)& theEnt,
                                     const Handle(IGESData_IGESReaderData)& theIR,
                                     IGESData_ParamReader&                  thePR) const;

  Standard_EXPORT void WriteOwnParams(const Handle(IGESAppli_FlowLineSpec)& theEnt, IGESData_IGESWriter& theIW) const;

  Standard_EXPORT void OwnShared(const Handle(IGESAppli_FlowLineSpec)& theEnt, Interface_EntityIterator& theIter) const;

  // The checker is handed back by value, so a caller can change its copy without touching anything
  // held here.
  Standard_EXPORT IGESData_DirChecker DirChecker(const Handle(IGESAppli_FlowLineSpec)& theEnt) const;

  Standard_EXPORT void OwnCheck(const Handle(IGESAppli_FlowLineSpec)& theEnt,
                                const Interface_ShareTool& theShares,
                                Handle(Interface_Check)&   theCheck) const;

  // theTo must refer to an existing entity: the handle is const here, so it cannot be pointed at a
  // new one, though the entity behind it can be filled.
  Standard_EXPORT void OwnCopy(const Handle(IGESAppli_FlowLineSpec)& theFrom,
                               const Handle(IGESAppli_FlowLineSpec)& theTo,
                               Interface_CopyTool& theTC) const;

  Standard_EXPORT void OwnDump(const Handle(IGESAppli_FlowLineSpec)& theEnt,
                               const IGESData_IGESDumper&       theDumper,
                               const Handle(Message_Messenger)& theS,
                               const Standard_Integer           theLevel) const;
};

#endif
