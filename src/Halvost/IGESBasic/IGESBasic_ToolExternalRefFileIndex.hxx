// The Tool of IGESBasic_ExternalRefFileIndex: reads, writes, lists, checks, copies and dumps it.
#ifndef IGESBasic_ToolExternalRefFileIndex_HeaderFile
#define IGESBasic_ToolExternalRefFileIndex_HeaderFile

#include <IGESBasic_ExternalRefFileIndex.hxx>
#include <IGESData_DirChecker.hxx>
#include <IGESData_IGESDumper.hxx>
#include <IGESData_IGESReaderData.hxx>
#include <IGESData_IGESWriter.hxx>
#include <IGESData_ParamReader.hxx>
#include <Interface_CopyTool.hxx>
#include <Interface_EntityIterator.hxx>
#include <Interface_ShareTool.hxx>

class IGESBasic_ToolExternalRefFileIndex
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT IGESBasic_ToolExternalRefFileIndex();

  Standard_EXPORT void ReadOwnParams(const Handle(IGESBasic_ExternalRefFileIndex)&        theEnt,
                                     const Handle(IGESData_IGESReaderData)& theIR,
                                     IGESData_ParamReader&                  thePR) const;
  Standard_EXPORT void WriteOwnParams(const Handle(IGESBasic_ExternalRefFileIndex)& theEnt, IGESData_IGESWriter& theIW) const;
  Standard_EXPORT void OwnShared(const Handle(IGESBasic_ExternalRefFileIndex)& theEnt, Interface_EntityIterator& theIter) const;
  Standard_EXPORT IGESData_DirChecker DirChecker(const Handle(IGESBasic_ExternalRefFileIndex)& theEnt) const;
  Standard_EXPORT void OwnCheck(const Handle(IGESBasic_ExternalRefFileIndex)& theEnt,
                                const Interface_ShareTool&  theShares,
                                Handle(Interface_Check)&    theCheck) const;
  Standard_EXPORT void OwnCopy(const Handle(IGESBasic_ExternalRefFileIndex)& theFrom,
                               const Handle(IGESBasic_ExternalRefFileIndex)& theTo,
                               Interface_CopyTool&         theTC) const;
  Standard_EXPORT void OwnDump(const Handle(IGESBasic_ExternalRefFileIndex)&      theEnt,
                               const IGESData_IGESDumper&       theDumper,
                               const Handle(Message_Messenger)& theS,
                               const Standard_Integer           theLevel) const;
};

#endif
