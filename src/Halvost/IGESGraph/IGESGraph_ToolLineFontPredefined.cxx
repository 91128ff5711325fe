#include <IGESGraph_ToolLineFontPredefined.hxx>

#include <IGESData_ToolHelpers.hxx>

void IGESGraph_ToolLineFontPredefined::ReadOwnParams(const Handle(IGESGraph_LineFontPredefined)& theEnt,
                                                     const Handle(IGESData_IGESReaderData)&,
                                                     IGESData_ParamReader& thePR) const
{
  Standard_Integer aNbProps = 0, aCode = 0;
  thePR.ReadInteger(thePR.Current(), "No. of property values", aNbProps);
  if (aNbProps != 1)
    thePR.AddFail("No. of Property values : Value is not 1");
  thePR.ReadInteger(thePR.Current(), "Line Font Pattern Code", aCode);

  DirChecker(theEnt).CheckTypeAndForm(thePR.CCheck(), theEnt);
  theEnt->Init(aNbProps, aCode);
}

void IGESGraph_ToolLineFontPredefined::WriteOwnParams(const Handle(IGESGraph_LineFontPredefined)& theEnt,
                                                      IGESData_IGESWriter&                        theIW) const
{
  theIW.Send(theEnt->NbPropertyValues());
  theIW.Send(theEnt->LineFontPatternCode());
}

void IGESGraph_ToolLineFontPredefined::OwnShared(const Handle(IGESGraph_LineFontPredefined)&,
                                                 Interface_EntityIterator&) const
{}

Standard_Boolean IGESGraph_ToolLineFontPredefined::OwnCorrect(const Handle(IGESGraph_LineFontPredefined)& theEnt) const
{
  if (theEnt->NbPropertyValues() == 1)
    return Standard_False;
  theEnt->Init(1, theEnt->LineFontPatternCode());
  return Standard_True;
}

IGESData_DirChecker IGESGraph_ToolLineFontPredefined::DirChecker(const Handle(IGESGraph_LineFontPredefined)&) const
{
  IGESData_DirChecker aDC(406, 19);
  aDC.Structure(IGESData_DefTypeVoid);
  aDC.LineFont(IGESData_DefTypeVoid);
  aDC.LineWeight(IGESData_DefTypeVoid);
  aDC.Color(IGESData_DefTypeVoid);
  aDC.BlankStatusIgnored();
  aDC.UseFlagIgnored();
  aDC.HierarchyStatusIgnored();
  return aDC;
}

void IGESGraph_ToolLineFontPredefined::OwnCheck(const Handle(IGESGraph_LineFontPredefined)& theEnt,
                                                const Interface_ShareTool&,
                                                Handle(Interface_Check)& theCheck) const
{
  if (theEnt->NbPropertyValues() != 1)
    theCheck->AddFail("No. of Property values : Value != 1");
}

void IGESGraph_ToolLineFontPredefined::OwnCopy(const Handle(IGESGraph_LineFontPredefined)& theFrom,
                                               const Handle(IGESGraph_LineFontPredefined)& theTo,
                                               Interface_CopyTool&) const
{
  theTo->Init(1, theFrom->LineFontPatternCode());
}

void IGESGraph_ToolLineFontPredefined::OwnDump(const Handle(IGESGraph_LineFontPredefined)& theEnt,
                                               const IGESData_IGESDumper&,
                                               const Handle(Message_Messenger)& theS,
                                               const Standard_Integer) const
{
  theS << "IGESGraph_LineFontPredefined" << Message_EndLine;
  theS << "No. of property values : " << theEnt->NbPropertyValues() << Message_EndLine;
  theS << "Line font pattern code : " << theEnt->LineFontPatternCode() << Message_EndLine;
  theS << Message_EndLine;
}
