// Reads, writes, checks, corrects, copies and dumps the own parameters of the dimension display data property
// (IGESDimen_DimensionDisplayData).
#ifndef IGESDimen_ToolDimensionDisplayData_HeaderFile
#define IGESDimen_ToolDimensionDisplayData_HeaderFile

#include <IGESData_DirChecker.hxx>
#include <IGESData_IGESReaderData.hxx>
#include <IGESDimen_DimensionDisplayData.hxx>
#include <Interface_Check.hxx>
#include <Message_Messenger.hxx>

class IGESData_IGESDumper;
class IGESData_IGESWriter;
class IGESData_ParamReader;
class Interface_CopyTool;
class Interface_EntityIterator;
class Interface_ShareTool;

class IGESDimen_ToolDimensionDisplayData
{
public:
  DEFINE_STANDARD_ALLOC

  IGESDimen_ToolDimensionDisplayData() {}

  Standard_EXPORT void ReadOwnParams(const Handle(IGESDimen_DimensionDisplayData)& theEnt,
                                     const Handle(IGESData_IGESReaderData)&        theIR,
                                     IGESData_ParamReader&                         thePR) const;

  Standard_EXPORT void WriteOwnParams(const Handle(IGESDimen_DimensionDisplayData)& theEnt,
                                      IGESData_IGESWriter&                          theIW) const;

  Standard_EXPORT void OwnShared(const Handle(IGESDimen_DimensionDisplayData)& theEnt,
                                 Interface_EntityIterator&                     theIter) const;

  // True when the entity was changed.
  Standard_EXPORT Standard_Boolean OwnCorrect(const Handle(IGESDimen_DimensionDisplayData)& theEnt) const;

  Standard_EXPORT IGESData_DirChecker DirChecker(const Handle(IGESDimen_DimensionDisplayData)& theEnt) const;

  Standard_EXPORT void OwnCheck(const Handle(IGESDimen_DimensionDisplayData)& theEnt,
                                const Interface_ShareTool&                    theShares,
                                Handle(Interface_Check)&                      theCheck) const;

  Standard_EXPORT void OwnCopy(const Handle(IGESDimen_DimensionDisplayData)& theFrom,
                               const Handle(IGESDimen_DimensionDisplayData)& theTo,
                               Interface_CopyTool&                           theTC) const;

  Standard_EXPORT void OwnDump(const Handle(IGESDimen_DimensionDisplayData)& theEnt,
                               const IGESData_IGESDumper&                    theDumper,
                               const Handle(Message_Messenger)&              theS,
                               const Standard_Integer                        theLevel) const;
};

#endif
