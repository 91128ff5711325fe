#include <IGESBasic_ToolExternalRefFileName.hxx>

#include <IGESData_ToolHelpers.hxx>

IGESBasic_ToolExternalRefFileName::IGESBasic_ToolExternalRefFileName() {}

void IGESBasic_ToolExternalRefFileName::ReadOwnParams(const Handle(IGESBasic_ExternalRefFileName)& theEnt,
                                                      const Handle(IGESData_IGESReaderData)&,
                                                      IGESData_ParamReader& thePR) const
{
  Handle(TCollection_HAsciiString) aFileId, aName;
  thePR.ReadText(thePR.Current(), "External Reference File Identifier", aFileId);
  thePR.ReadText(thePR.Current(), "External Reference Symbolic Name", aName);
  DirChecker(theEnt).CheckTypeAndForm(thePR.CCheck(), theEnt);
  theEnt->Init(aFileId, aName);
}

void IGESBasic_ToolExternalRefFileName::WriteOwnParams(const Handle(IGESBasic_ExternalRefFileName)& theEnt,
                                                       IGESData_IGESWriter&                         theIW) const
{
  theIW.Send(theEnt->FileId());
  theIW.Send(theEnt->ReferenceName());
}

void IGESBasic_ToolExternalRefFileName::OwnShared(const Handle(IGESBasic_ExternalRefFileName)&,
                                                  Interface_EntityIterator&) const
{
}

IGESData_DirChecker IGESBasic_ToolExternalRefFileName::DirChecker(const Handle(IGESBasic_ExternalRefFileName)&) const
{
  IGESData_DirChecker aDC(416, 0, 2);
  aDC.Structure(IGESData_DefTypeVoid);
  aDC.LineFont(IGESData_DefTypeVoid);
  aDC.LineWeight(IGESData_DefTypeVoid);
  aDC.Color(IGESData_DefTypeVoid);
  aDC.GraphicsIgnored(-1);
  aDC.BlankStatusIgnored();
  aDC.HierarchyStatusIgnored();
  return aDC;
}

void IGESBasic_ToolExternalRefFileName::OwnCheck(const Handle(IGESBasic_ExternalRefFileName)& theEnt,
                                                 const Interface_ShareTool&,
                                                 Handle(Interface_Check)& theCheck) const
{
  if (theEnt->FormNumber() == 1)
    theCheck->AddFail("Invalid Form Number");
}

void IGESBasic_ToolExternalRefFileName::OwnCopy(const Handle(IGESBasic_ExternalRefFileName)& theFrom,
                                                const Handle(IGESBasic_ExternalRefFileName)& theTo,
                                                Interface_CopyTool&) const
{
  theTo->Init(IGESData_ToolHelpers::CopyText(theFrom->FileId()), IGESData_ToolHelpers::CopyText(theFrom->ReferenceName()));
  theTo->SetForEntity(theFrom->FormNumber() == 2);
}

void IGESBasic_ToolExternalRefFileName::OwnDump(const Handle(IGESBasic_ExternalRefFileName)& theEnt,
                                                const IGESData_IGESDumper&,
                                                const Handle(Message_Messenger)& theS,
                                                const Standard_Integer) const
{
  theS << "IGESBasic_ExternalRefFileName" << Message_EndLine;
  theS << "External Reference File Identifier : ";
  IGESData_ToolHelpers::DumpText(theS, theEnt->FileId());
  theS << Message_EndLine;
  theS << "External Reference Symbolic Name : ";
  IGESData_ToolHelpers::DumpText(theS, theEnt->ReferenceName());
  theS << Message_EndLine;
}
