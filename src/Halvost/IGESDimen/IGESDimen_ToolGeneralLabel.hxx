// Reads, writes, lists, checks, copies and dumps the own parameters of
// the general label (IGESDimen_GeneralLabel).
#ifndef IGESDimen_ToolGeneralLabel_HeaderFile
#define IGESDimen_ToolGeneralLabel_HeaderFile

#include <IGESData_DirChecker.hxx>
#include <IGESData_IGESReaderData.hxx>
#include <IGESDimen_GeneralLabel.hxx>
#include <Interface_Check.hxx>
#include <Message_Messenger.hxx>

class IGESData_IGESDumper;
class IGESData_IGESWriter;
class IGESData_ParamReader;
class Interface_CopyTool;
class Interface_EntityIterator;
class Interface_ShareTool;

class IGESDimen_ToolGeneralLabel
{
public:
  DEFINE_STANDARD_ALLOC

  IGESDimen_ToolGeneralLabel() {}

  Standard_EXPORT void ReadOwnParams(const Handle(IGESDimen_GeneralLabel)& theEnt,
                                     const Handle(IGESData_IGESReaderData)& theIR,
                                     IGESData_ParamReader&                  thePR) const;

  Standard_EXPORT void WriteOwnParams(const Handle(IGESDimen_GeneralLabel)& theEnt, IGESData_IGESWriter& theIW) const;

  Standard_EXPORT void OwnShared(const Handle(IGESDimen_GeneralLabel)& theEnt, Interface_EntityIterator& theIter) const;

  Standard_EXPORT IGESData_DirChecker DirChecker(const Handle(IGESDimen_GeneralLabel)& theEnt) const;

  Standard_EXPORT void OwnCheck(const Handle(IGESDimen_GeneralLabel)& theEnt,
                                const Interface_ShareTool& theShares,
                                Handle(Interface_Check)&   theCheck) const;

  Standard_EXPORT void OwnCopy(const Handle(IGESDimen_GeneralLabel)& theFrom, const Handle(IGESDimen_GeneralLabel)& theTo, Interface_CopyTool& theTC) const;

  Standard_EXPORT void OwnDump(const Handle(IGESDimen_GeneralLabel)& theEnt,
                               const IGESData_IGESDumper&       theDumper,
                               const Handle(Message_Messenger)& theS,
                               const Standard_Integer           theLevel) const;
};

#endif
