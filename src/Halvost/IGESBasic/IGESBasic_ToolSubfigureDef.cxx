#include <IGESBasic_ToolSubfigureDef.hxx>

#include <IGESData_ToolHelpers.hxx>

IGESBasic_ToolSubfigureDef::IGESBasic_ToolSubfigureDef() {}

void IGESBasic_ToolSubfigureDef::ReadOwnParams(const Handle(IGESBasic_SubfigureDef)&  theEnt,
                                               const Handle(IGESData_IGESReaderData)& theIR,
                                               IGESData_ParamReader&                  thePR) const
{
  Standard_Integer                     aDepth = 0;
  Standard_Integer                     aNb    = 0;
  Handle(TCollection_HAsciiString)     aName;
  Handle(IGESData_HArray1OfIGESEntity) aList;

  if (!thePR.ReadInteger(thePR.Current(), aDepth))
    thePR.SendFail(Message_Msg("XSTEP_208"));
  thePR.ReadText(thePR.Current(), Message_Msg("XSTEP_209"), aName);
  if (IGESData_ToolHelpers::ReadCount(thePR, nullptr, aNb) != IGESData_ToolHelpers::CountRead)
    thePR.SendFail(Message_Msg("XSTEP_210"));
  else
    IGESData_ToolHelpers::ReadEntities(thePR, theIR, Message_Msg("XSTEP_211"), aNb, aList);

  DirChecker(theEnt).CheckTypeAndForm(thePR.CCheck(), theEnt);
  theEnt->Init(aDepth, aName, aList);
}

void IGESBasic_ToolSubfigureDef::WriteOwnParams(const Handle(IGESBasic_SubfigureDef)& theEnt,
                                                IGESData_IGESWriter&                  theIW) const
{
  const Standard_Integer aNb = theEnt->NbEntities();
  theIW.Send(theEnt->Depth());
  theIW.Send(theEnt->Name());
  theIW.Send(aNb);
  for (Standard_Integer i = 1; i <= aNb; ++i)
    theIW.Send(theEnt->AssociatedEntity(i));
}

void IGESBasic_ToolSubfigureDef::OwnShared(const Handle(IGESBasic_SubfigureDef)& theEnt,
                                           Interface_EntityIterator&             theIter) const
{
  const Standard_Integer aNb = theEnt->NbEntities();
  for (Standard_Integer i = 1; i <= aNb; ++i)
    theIter.GetOneItem(theEnt->AssociatedEntity(i));
}

IGESData_DirChecker IGESBasic_ToolSubfigureDef::DirChecker(const Handle(IGESBasic_SubfigureDef)& theEnt) const
{
  IGESData_DirChecker aDC(308, 0);
  aDC.Structure(IGESData_DefTypeVoid);
  if (theEnt->HierarchyStatus() == 1)
    aDC.GraphicsIgnored(1);
  else
    aDC.BlankStatusIgnored();
  aDC.UseFlagRequired(2);
  return aDC;
}

void IGESBasic_ToolSubfigureDef::OwnCheck(const Handle(IGESBasic_SubfigureDef)&,
                                          const Interface_ShareTool&,
                                          Handle(Interface_Check)&) const
{
}

void IGESBasic_ToolSubfigureDef::OwnCopy(const Handle(IGESBasic_SubfigureDef)& theFrom,
                                         const Handle(IGESBasic_SubfigureDef)& theTo,
                                         Interface_CopyTool&                   theTC) const
{
  const Standard_Integer               aNb = theFrom->NbEntities();
  Handle(IGESData_HArray1OfIGESEntity) aList;
  if (aNb > 0)
  {
    aList = new IGESData_HArray1OfIGESEntity(1, aNb);
    for (Standard_Integer i = 1; i <= aNb; ++i)
      aList->SetValue(i, IGESData_ToolHelpers::CopyEntity<IGESData_IGESEntity>(theFrom->AssociatedEntity(i), theTC));
  }
  theTo->Init(theFrom->Depth(), IGESData_ToolHelpers::CopyText(theFrom->Name()), aList);
}

void IGESBasic_ToolSubfigureDef::OwnDump(const Handle(IGESBasic_SubfigureDef)& theEnt,
                                         const IGESData_IGESDumper&            theDumper,
                                         const Handle(Message_Messenger)&      theS,
                                         const Standard_Integer                theLevel) const
{
  theS << "IGESBasic_SubfigureDef" << Message_EndLine;
  theS << "Depth of the subfigure : " << theEnt->Depth() << Message_EndLine;
  theS << "Name of subfigure : ";
  IGESData_ToolHelpers::DumpText(theS, theEnt->Name());
  theS << Message_EndLine;
  theS << "The Associated Entities : ";
  IGESData_ToolHelpers::DumpEntityList(theDumper, theS, theLevel, theEnt->NbEntities(), [&](const Standard_Integer i) {
    return theEnt->AssociatedEntity(i);
  });
  theS << Message_EndLine;
}
