#include <IGESBasic_ToolExternalRefFile.hxx>

#include <IGESData_ToolHelpers.hxx>

IGESBasic_ToolExternalRefFile::IGESBasic_ToolExternalRefFile() {}

void IGESBasic_ToolExternalRefFile::ReadOwnParams(const Handle(IGESBasic_ExternalRefFile)& theEnt,
                                                  const Handle(IGESData_IGESReaderData)&,
                                                  IGESData_ParamReader& thePR) const
{
  Handle(TCollection_HAsciiString) aFileId;
  thePR.ReadText(thePR.Current(), "External Reference File Identifier", aFileId);
  DirChecker(theEnt).CheckTypeAndForm(thePR.CCheck(), theEnt);
  theEnt->Init(aFileId);
}

void IGESBasic_ToolExternalRefFile::WriteOwnParams(const Handle(IGESBasic_ExternalRefFile)& theEnt,
                                                   IGESData_IGESWriter&                     theIW) const
{
  theIW.Send(theEnt->FileId());
}

void IGESBasic_ToolExternalRefFile::OwnShared(const Handle(IGESBasic_ExternalRefFile)&, Interface_EntityIterator&) const
{
}

IGESData_DirChecker IGESBasic_ToolExternalRefFile::DirChecker(const Handle(IGESBasic_ExternalRefFile)&) const
{
  IGESData_DirChecker aDC(416, 1);
  aDC.Structure(IGESData_DefTypeVoid);
  aDC.LineFont(IGESData_DefTypeVoid);
  aDC.LineWeight(IGESData_DefTypeVoid);
  aDC.Color(IGESData_DefTypeVoid);
  aDC.GraphicsIgnored(-1);
  aDC.BlankStatusIgnored();
  aDC.HierarchyStatusIgnored();
  return aDC;
}

void IGESBasic_ToolExternalRefFile::OwnCheck(const Handle(IGESBasic_ExternalRefFile)&,
                                             const Interface_ShareTool&,
                                             Handle(Interface_Check)&) const
{
}

void IGESBasic_ToolExternalRefFile::OwnCopy(const Handle(IGESBasic_ExternalRefFile)& theFrom,
                                            const Handle(IGESBasic_ExternalRefFile)& theTo,
                                            Interface_CopyTool&) const
{
  theTo->Init(IGESData_ToolHelpers::CopyText(theFrom->FileId()));
}

void IGESBasic_ToolExternalRefFile::OwnDump(const Handle(IGESBasic_ExternalRefFile)& theEnt,
                                            const IGESData_IGESDumper&,
                                            const Handle(Message_Messenger)& theS,
                                            const Standard_Integer) const
{
  theS << "IGESBasic_ExternalRefFile" << Message_EndLine;
  theS << "External Reference File Identifier : ";
  IGESData_ToolHelpers::DumpText(theS, theEnt->FileId());
  theS << Message_EndLine;
}
