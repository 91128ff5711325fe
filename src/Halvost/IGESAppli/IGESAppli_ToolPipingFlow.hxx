// Reads, writes, lists, checks, corrects, copies and dumps the own parameters
// of the piping flow associativity (IGESAppli_PipingFlow).
#ifndef IGESAppli_ToolPipingFlow_HeaderFile
#define IGESAppli_ToolPipingFlow_HeaderFile

#include <IGESAppli_PipingFlow.hxx>
#include <IGESData_DirChecker.hxx>
#include <IGESData_IGESReaderData.hxx>
#include <Interface_Check.hxx>
#include <Message_Messenger.hxx>

// Forward declarations are enough for these six classes, since the methods below take them by
// reference only.
class IGESData_IGESDumper;
class IGESData_IGESWriter;
class IGESData_ParamReader;
class Interface_CopyTool;
class Interface_EntityIterator;
class Interface_ShareTool;

// Has no fields, and its operations are const: the piping flow data stays in the entity passed to
// each call, so one instance can serve any number of entities.
class IGESAppli_ToolPipingFlow
{
public:
  DEFINE_STANDARD_ALLOC

  IGESAppli_ToolPipingFlow() {}

  // Fills an entity that already exists: the handle is const, so a new entity cannot be handed
  // back through it.
  Standard_EXPORT void ReadOwnParams(const Handle(IGESAppli_PipingFlow)& theEnt,
                                     const Handle(IGESData_IGESReaderData)& theIR,
                                     IGESData_ParamReader&                  thePR) const;

  // The values must go out in the order in which ReadOwnParams takes them, or a written entity
  // would not read back.
  Standard_EXPORT void WriteOwnParams(const Handle(IGESAppli_PipingFlow)& theEnt, IGESData_IGESWriter& theIW) const;

  Standard_EXPORT void OwnShared(const Handle(IGESAppli_PipingFlow)& theEnt, Interface_EntityIterator& theIter) const;

  // True when the entity was changed.
  Standard_EXPORT Standard_Boolean OwnCorrect(const Handle(IGESAppli_PipingFlow)& theEnt) const;

  Standard_EXPORT IGESData_DirChecker DirChecker(const Handle(IGESAppli_PipingFlow)& theEnt) const;

  // Nothing is returned, so findings can leave only through theCheck.
  Standard_EXPORT void OwnCheck(const Handle(IGESAppli_PipingFlow)& theEnt,
                                const Interface_ShareTool& theShares,
                                Handle(Interface_Check)&   theCheck) const;

  // Both entities must exist before the call, because the result goes into theTo. References to
  // other entities can be turned into their copies through theTC.
  Standard_EXPORT void OwnCopy(const Handle(IGESAppli_PipingFlow)& theFrom,
                               const Handle(IGESAppli_PipingFlow)& theTo,
                               Interface_CopyTool& theTC) const;

  Standard_EXPORT void OwnDump(const Handle(IGESAppli_PipingFlow)& theEnt,
                               const IGESData_IGESDumper&       theDumper,
                               const Handle(Message_Messenger)& theS,
                               const Standard_Integer           theLevel) const;
};

#endif
