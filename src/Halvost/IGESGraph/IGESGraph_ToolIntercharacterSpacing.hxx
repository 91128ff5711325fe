// Reads, writes, lists, checks, copies and dumps the own parameters of
// the intercharacter spacing property (IGESGraph_IntercharacterSpacing).
#ifndef IGESGraph_ToolIntercharacterSpacing_HeaderFile
#define IGESGraph_ToolIntercharacterSpacing_HeaderFile

#include <IGESData_DirChecker.hxx>
#include <IGESData_IGESReaderData.hxx>
#include <IGESGraph_IntercharacterSpacing.hxx>
#include <Interface_Check.hxx>
#include <Message_Messenger.hxx>

// References to these types are all that the declarations below use, so their full definitions are
// not needed here.
class IGESData_IGESDumper;
class IGESData_IGESWriter;
class IGESData_ParamReader;
class Interface_CopyTool;
class Interface_EntityIterator;
class Interface_ShareTool;

// There are no data members and the methods are const, so calls for different entities don't
// affect each other. The entity carries the count and the spacing from one call to the next.
class IGESGraph_ToolIntercharacterSpacing
{
public:
  DEFINE_STANDARD_ALLOC

  IGESGraph_ToolIntercharacterSpacing() {}

  // theEnt must have been created by the caller and is filled through its Init, even when a fail
  // was recorded. The caller learns of problems from the check held by thePR.
  Standard_EXPORT void ReadOwnParams(const Handle(IGESGraph_IntercharacterSpacing)& theEnt,
                                     const Handle(IGESData_IGESReaderData)&         theIR,
                                     IGESData_ParamReader&                          thePR) const;

  // Sends the values as the entity holds them. If a wrong count should not reach the output,
  // OwnCorrect has to be called before.
  Standard_EXPORT void WriteOwnParams(const Handle(IGESGraph_IntercharacterSpacing)& theEnt,
                                      IGESData_IGESWriter&                           theIW) const;

  Standard_EXPORT void OwnShared(const Handle(IGESGraph_IntercharacterSpacing)& theEnt,
                                 Interface_EntityIterator&                      theIter) const;

  // Sets the count of property values right; true when it changed
  // something.
  Standard_EXPORT Standard_Boolean OwnCorrect(const Handle(IGESGraph_IntercharacterSpacing)& theEnt) const;

  Standard_EXPORT IGESData_DirChecker DirChecker(const Handle(IGESGraph_IntercharacterSpacing)& theEnt) const;

  // Reports a wrong count and a spacing outside 0 to 100 in theCheck, without changing the entity.
  // Of these two, OwnCorrect can remove only the first.
  Standard_EXPORT void OwnCheck(const Handle(IGESGraph_IntercharacterSpacing)& theEnt,
                                const Interface_ShareTool&                     theShares,
                                Handle(Interface_Check)&                       theCheck) const;

  // theTo must exist beforehand. Its count is set to 1 whatever theFrom holds.
  Standard_EXPORT void OwnCopy(const Handle(IGESGraph_IntercharacterSpacing)& theFrom,
                               const Handle(IGESGraph_IntercharacterSpacing)& theTo,
                               Interface_CopyTool&                            theTC) const;

  Standard_EXPORT void OwnDump(const Handle(IGESGraph_IntercharacterSpacing)& theEnt,
                               const IGESData_IGESDumper&                     theDumper,
                               const Handle(Message_Messenger)&               theS,
                               const Standard_Integer                         theLevel) const;
};

#endif
