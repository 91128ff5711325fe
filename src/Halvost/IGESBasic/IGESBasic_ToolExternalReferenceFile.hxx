// The Tool of IGESBasic_ExternalReferenceFile: reads, writes, lists, checks, copies and dumps it.
#ifndef IGESBasic_ToolExternalReferenceFile_HeaderFile
#define IGESBasic_ToolExternalReferenceFile_HeaderFile

#include <IGESBasic_ExternalReferenceFile.hxx>
#include <IGESData_DirChecker.hxx>
#include <IGESData_IGESDumper.hxx>
#include <IGESData_IGESReaderData.hxx>
#include <IGESData_IGESWriter.hxx>
#include <IGESData_ParamReader.hxx>
#include <Interface_CopyTool.hxx>
#include <Interface_EntityIterator.hxx>
#include <Interface_ShareTool.hxx>

class IGESBasic_ToolExternalReferenceFile
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT IGESBasic_ToolExternalReferenceFile();

  Standard_EXPORT void ReadOwnParams(const Handle(IGESBasic_ExternalReferenceFile)&        theEnt,
                                     const Handle(IGESData_IGESReaderData)& theIR,
                                     IGESData_ParamReader&                  thePR) const;
  Standard_EXPORT void WriteOwnParams(const Handle(IGESBasic_ExternalReferenceFile)& theEnt, IGESData_IGESWriter& theIW) const;
  Standard_EXPORT void OwnShared(const Handle(IGESBasic_ExternalReferenceFile)& theEnt, Interface_EntityIterator& theIter) const;
  Standard_EXPORT IGESData_DirChecker DirChecker(const Handle(IGESBasic_ExternalReferenceFile)& theEnt) const;
  Standard_EXPORT void OwnCheck(const Handle(IGESBasic_ExternalReferenceFile)& theEnt,
                                const Interface_ShareTool&  theShares,
                                Handle(Interface_Check)&    theCheck) const;
  Standard_EXPORT void OwnCopy(const Handle(IGESBasic_ExternalReferenceFile)& theFrom,
                               const Handle(IGESBasic_ExternalReferenceFile)& theTo,
                               Interface_CopyTool&         theTC) const;
  Standard_EXPORT void OwnDump(const Handle(IGESBasic_ExternalReferenceFile)&      theEnt,
                               const IGESData_IGESDumper&       theDumper,
                               const Handle(Message_Messenger)& theS,
                               const Standard_Integer           theLevel) const;
};

#endif
