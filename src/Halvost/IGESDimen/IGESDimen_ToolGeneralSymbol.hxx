// Reads, writes, lists, checks, copies and dumps the own parameters of
// the general symbol (IGESDimen_GeneralSymbol).
#ifndef IGESDimen_ToolGeneralSymbol_HeaderFile
#define IGESDimen_ToolGeneralSymbol_HeaderFile

#include <IGESData_DirChecker.hxx>
#include <IGESData_IGESReaderData.hxx>
#include <IGESDimen_GeneralSymbol.hxx>
#include <Interface_Check.hxx>
#include <Message_Messenger.hxx>

class IGESData_IGESDumper;
class IGESData_IGESWriter;
class IGESData_ParamReader;
class Interface_CopyTool;
class Interface_EntityIterator;
class Interface_ShareTool;

class IGESDimen_ToolGeneralSymbol
{
public:
  DEFINE_STANDARD_ALLOC

  IGESDimen_ToolGeneralSymbol() {}

  Standard_EXPORT void ReadOwnParams(const Handle(IGESDimen_GeneralSymbol)& theEnt,
                                     const Handle(IGESData_IGESReaderData)& theIR,
                                     IGESData_ParamReader&                  thePR) const;

  Standard_EXPORT void WriteOwnParams(const Handle(IGESDimen_GeneralSymbol)& theEnt, IGESData_IGESWriter& theIW) const;

  Standard_EXPORT void OwnShared(const Handle(IGESDimen_GeneralSymbol)& theEnt, Interface_EntityIterator& theIter) const;

  Standard_EXPORT IGESData_DirChecker DirChecker(const Handle(IGESDimen_GeneralSymbol)& theEnt) const;

  Standard_EXPORT void OwnCheck(const Handle(IGESDimen_GeneralSymbol)& theEnt,
                                const Interface_ShareTool& theShares,
                                Handle(Interface_Check)&   theCheck) const;

  Standard_EXPORT void OwnCopy(const Handle(IGESDimen_GeneralSymbol)& theFrom, const Handle(IGESDimen_GeneralSymbol)& theTo, Interface_CopyTool& theTC) const;

  Standard_EXPORT void OwnDump(const Handle(IGESDimen_GeneralSymbol)& theEnt,
                               const IGESData_IGESDumper&       theDumper,
                               const Handle(Message_Messenger)& theS,
                               const Standard_Integer           theLevel) const;
};

#endif
