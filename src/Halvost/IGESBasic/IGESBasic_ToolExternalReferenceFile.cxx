#include <IGESBasic_ToolExternalReferenceFile.hxx>

#include <IGESData_ToolHelpers.hxx>

IGESBasic_ToolExternalReferenceFile::IGESBasic_ToolExternalReferenceFile() {}

void IGESBasic_ToolExternalReferenceFile::ReadOwnParams(const Handle(IGESBasic_ExternalReferenceFile)& theEnt,
                                                        const Handle(IGESData_IGESReaderData)&,
                                                        IGESData_ParamReader& thePR) const
{
  Standard_Integer                        aNb = 0;
  Handle(Interface_HArray1OfHAsciiString) aNames;

  const IGESData_ToolHelpers::CountStatus aStatus =
    IGESData_ToolHelpers::ReadCount(thePR, "Number of list entries", aNb);
  if (aStatus == IGESData_ToolHelpers::CountTooLarge)
    IGESData_ToolHelpers::ReportCount(thePR, aStatus, "Number of list entries");
  else if (aStatus != IGESData_ToolHelpers::CountRead || aNb == 0)
    thePR.AddFail("Number of list entries: Not Positive");
  else
    IGESData_ToolHelpers::ReadTexts(thePR, "External Reference Entity", aNb, aNames);

  DirChecker(theEnt).CheckTypeAndForm(thePR.CCheck(), theEnt);
  theEnt->Init(aNames);
}

void IGESBasic_ToolExternalReferenceFile::WriteOwnParams(const Handle(IGESBasic_ExternalReferenceFile)& theEnt,
                                                         IGESData_IGESWriter&                           theIW) const
{
  const Standard_Integer aNb = theEnt->NbListEntries();
  theIW.Send(aNb);
  for (Standard_Integer i = 1; i <= aNb; ++i)
    theIW.Send(theEnt->Name(i));
}

void IGESBasic_ToolExternalReferenceFile::OwnShared(const Handle(IGESBasic_ExternalReferenceFile)&,
                                                    Interface_EntityIterator&) const
{
}

IGESData_DirChecker IGESBasic_ToolExternalReferenceFile::DirChecker(const Handle(IGESBasic_ExternalReferenceFile)&) const
{
  IGESData_DirChecker aDC(406, 12);
  aDC.Structure(IGESData_DefTypeVoid);
  aDC.LineFont(IGESData_DefTypeVoid);
  aDC.LineWeight(IGESData_DefTypeVoid);
  aDC.Color(IGESData_DefTypeVoid);
  aDC.GraphicsIgnored(-1);
  aDC.BlankStatusIgnored();
  aDC.UseFlagIgnored();
  aDC.HierarchyStatusIgnored();
  return aDC;
}

void IGESBasic_ToolExternalReferenceFile::OwnCheck(const Handle(IGESBasic_ExternalReferenceFile)&,
                                                   const Interface_ShareTool&,
                                                   Handle(Interface_Check)&) const
{
}

void IGESBasic_ToolExternalReferenceFile::OwnCopy(const Handle(IGESBasic_ExternalReferenceFile)& theFrom,
                                                  const Handle(IGESBasic_ExternalReferenceFile)& theTo,
                                                  Interface_CopyTool&) const
{
  const Standard_Integer                  aNb = theFrom->NbListEntries();
  Handle(Interface_HArray1OfHAsciiString) aNames;
  if (aNb > 0)
  {
    aNames = new Interface_HArray1OfHAsciiString(1, aNb);
    for (Standard_Integer i = 1; i <= aNb; ++i)
      aNames->SetValue(i, IGESData_ToolHelpers::CopyText(theFrom->Name(i)));
  }
  theTo->Init(aNames);
}

void IGESBasic_ToolExternalReferenceFile::OwnDump(const Handle(IGESBasic_ExternalReferenceFile)& theEnt,
                                                  const IGESData_IGESDumper&,
                                                  const Handle(Message_Messenger)& theS,
                                                  const Standard_Integer           theLevel) const
{
  const Standard_Integer aNb = theEnt->NbListEntries();
  theS << "IGESBasic_ExternalReferenceFile" << Message_EndLine;
  theS << "External Reference Names : ";
  IGESData_ToolHelpers::DumpList(theS, theLevel, aNb, [&](const Standard_Integer i) {
    theS << "\n[" << Interface_MSG::Blanks(i, 3) << i << "]:";
    IGESData_ToolHelpers::DumpText(theS, theEnt->Name(i));
  });
  if (aNb > 0 && theLevel > 0 && theLevel != 4)
    theS << "\n";
  theS << Message_EndLine;
}
