#include <IGESBasic_ToolExternalRefFileIndex.hxx>

#include <IGESData_ToolHelpers.hxx>

IGESBasic_ToolExternalRefFileIndex::IGESBasic_ToolExternalRefFileIndex() {}

void IGESBasic_ToolExternalRefFileIndex::ReadOwnParams(const Handle(IGESBasic_ExternalRefFileIndex)& theEnt,
                                                       const Handle(IGESData_IGESReaderData)&        theIR,
                                                       IGESData_ParamReader&                         thePR) const
{
  Standard_Integer                        aNb = 0;
  Handle(Interface_HArray1OfHAsciiString) aNames;
  Handle(IGESData_HArray1OfIGESEntity)    anEnts;

  // Each entry is a name and an entity: 2 parameters.
  const IGESData_ToolHelpers::CountStatus aStatus =
    IGESData_ToolHelpers::ReadCount(thePR, "Number of index entries", aNb, 2);
  if (aStatus == IGESData_ToolHelpers::CountTooLarge)
    IGESData_ToolHelpers::ReportCount(thePR, aStatus, "Number of index entries");
  else if (aStatus != IGESData_ToolHelpers::CountRead || aNb == 0)
    thePR.AddFail("Number of index entries: Not Positive");

  if (aNb > 0)
  {
    aNames = new Interface_HArray1OfHAsciiString(1, aNb);
    anEnts = new IGESData_HArray1OfIGESEntity(1, aNb);
    for (Standard_Integer i = 1; i <= aNb; ++i)
    {
      Handle(TCollection_HAsciiString) aName;
      if (thePR.ReadText(thePR.Current(), "External Reference Entity", aName))
        aNames->SetValue(i, aName);
      Handle(IGESData_IGESEntity) anEnt;
      if (thePR.ReadEntity(theIR, thePR.Current(), "Internal Entity", anEnt))
        anEnts->SetValue(i, anEnt);
    }
  }

  DirChecker(theEnt).CheckTypeAndForm(thePR.CCheck(), theEnt);
  theEnt->Init(aNames, anEnts);
}

void IGESBasic_ToolExternalRefFileIndex::WriteOwnParams(const Handle(IGESBasic_ExternalRefFileIndex)& theEnt,
                                                        IGESData_IGESWriter&                          theIW) const
{
  const Standard_Integer aNb = theEnt->NbEntries();
  theIW.Send(aNb);
  for (Standard_Integer i = 1; i <= aNb; ++i)
  {
    theIW.Send(theEnt->Name(i));
    theIW.Send(theEnt->Entity(i));
  }
}

void IGESBasic_ToolExternalRefFileIndex::OwnShared(const Handle(IGESBasic_ExternalRefFileIndex)& theEnt,
                                                   Interface_EntityIterator&                     theIter) const
{
  const Standard_Integer aNb = theEnt->NbEntries();
  for (Standard_Integer i = 1; i <= aNb; ++i)
    theIter.GetOneItem(theEnt->Entity(i));
}

IGESData_DirChecker IGESBasic_ToolExternalRefFileIndex::DirChecker(const Handle(IGESBasic_ExternalRefFileIndex)&) const
{
  IGESData_DirChecker aDC(402, 12);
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

void IGESBasic_ToolExternalRefFileIndex::OwnCheck(const Handle(IGESBasic_ExternalRefFileIndex)&,
                                                  const Interface_ShareTool&,
                                                  Handle(Interface_Check)&) const
{
}

void IGESBasic_ToolExternalRefFileIndex::OwnCopy(const Handle(IGESBasic_ExternalRefFileIndex)& theFrom,
                                                 const Handle(IGESBasic_ExternalRefFileIndex)& theTo,
                                                 Interface_CopyTool&                           theTC) const
{
  const Standard_Integer                  aNb = theFrom->NbEntries();
  Handle(Interface_HArray1OfHAsciiString) aNames;
  Handle(IGESData_HArray1OfIGESEntity)    anEnts;
  if (aNb > 0)
  {
    aNames = new Interface_HArray1OfHAsciiString(1, aNb);
    anEnts = new IGESData_HArray1OfIGESEntity(1, aNb);
    for (Standard_Integer i = 1; i <= aNb; ++i)
    {
      aNames->SetValue(i, IGESData_ToolHelpers::CopyText(theFrom->Name(i)));
      anEnts->SetValue(i, IGESData_ToolHelpers::CopyEntity<IGESData_IGESEntity>(theFrom->Entity(i), theTC));
    }
  }
  theTo->Init(aNames, anEnts);
}

void IGESBasic_ToolExternalRefFileIndex::OwnDump(const Handle(IGESBasic_ExternalRefFileIndex)& theEnt,
                                                 const IGESData_IGESDumper&                    theDumper,
                                                 const Handle(Message_Messenger)&              theS,
                                                 const Standard_Integer                        theLevel) const
{
  const Standard_Integer aNb = theEnt->NbEntries();
  theS << "IGESBasic_ExternalRefFileIndex" << Message_EndLine;
  theS << "External Reference Names : " << Message_EndLine;
  theS << "Internal Entities : ";
  IGESData_ToolHelpers::DumpEntityList(theDumper, theS, -theLevel, aNb, [&](const Standard_Integer i) {
    return theEnt->Entity(i);
  });
  theS << Message_EndLine;
  if (theLevel > 4)
    for (Standard_Integer i = 1; i <= aNb; ++i)
    {
      theS << "[" << i << "]: " << "External Reference Name : ";
      IGESData_ToolHelpers::DumpText(theS, theEnt->Name(i));
      theS << "  Internal Entity : ";
      theDumper.Dump(theEnt->Entity(i), theS, 1, -1);
      theS << Message_EndLine;
    }
  theS << Message_EndLine;
}
