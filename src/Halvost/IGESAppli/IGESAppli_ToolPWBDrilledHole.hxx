// Reads, writes, checks, corrects, copies and dumps the own parameters of the
// printed-wiring-board drilled hole (IGESAppli_PWBDrilledHole).
#ifndef IGESAppli_ToolPWBDrilledHole_HeaderFile
#define IGESAppli_ToolPWBDrilledHole_HeaderFile

#include <IGESAppli_PWBDrilledHole.hxx>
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

class IGESAppli_ToolPWBDrilledHole
{
public:
  DEFINE_STANDARD_ALLOC

  IGESAppli_ToolPWBDrilledHole() {}

  Standard_EXPORT void ReadOwnParams(const Handle(IGESAppli_PWBDrilledHole)& theEnt,
                                     const Handle(IGESData_IGESReaderData)& theIR,
                                     IGESData_ParamReader&                  thePR) const;

  Standard_EXPORT void WriteOwnParams(const Handle(IGESAppli_PWBDrilledHole)& theEnt, IGESData_IGESWriter& theIW) const;

  Standard_EXPORT void OwnShared(const Handle(IGESAppli_PWBDrilledHole)& theEnt,
                                 Interface_EntityIterator&               theIter) const;

  // True when the entity was changed.
  Standard_EXPORT Standard_Boolean OwnCorrect(const Handle(IGESAppli_PWBDrilledHole)& theEnt) const;

  Standard_EXPORT IGESData_DirChecker DirChecker(const Handle(IGESAppli_PWBDrilledHole)& theEnt) const;

  Standard_EXPORT void OwnCheck(const Handle(IGESAppli_PWBDrilledHole)& theEnt,
                                const Interface_ShareTool& theShares,
                                Handle(Interface_Check)&   theCheck) const;

  Standard_EXPORT void OwnCopy(const Handle(IGESAppli_PWBDrilledHole)& theFrom,
                               const Handle(IGESAppli_PWBDrilledHole)& theTo,
                               Interface_CopyTool& theTC) const;

  Standard_EXPORT void OwnDump(const Handle(IGESAppli_PWBDrilledHole)& theEnt,
                               const IGESData_IGESDumper&       theDumper,
                               const Handle(Message_Messenger)& theS,
                               const Standard_Integer           theLevel) const;
};

#endif
