#include <IGESGraph_ToolPick.hxx>

#include <IGESData_ToolHelpers.hxx>

void IGESGraph_ToolPick::ReadOwnParams(const Handle(IGESGraph_Pick)& theEnt,
                                       const Handle(IGESData_IGESReaderData)&,
                                       IGESData_ParamReader& thePR) const
{
  Standard_Integer aNbProps = 0, aFlag = 0;
  thePR.ReadInteger(thePR.Current(), "No. of property values", aNbProps);
  if (aNbProps != 1)
    thePR.AddFail("No. of Property values : Value is not 1");
  // A void or missing flag means pickable.
  if (thePR.DefinedElseSkip())
    thePR.ReadInteger(thePR.Current(), "Pick Flag", aFlag);

  DirChecker(theEnt).CheckTypeAndForm(thePR.CCheck(), theEnt);
  theEnt->Init(aNbProps, aFlag);
}

void IGESGraph_ToolPick::WriteOwnParams(const Handle(IGESGraph_Pick)& theEnt, IGESData_IGESWriter& theIW) const
{
  theIW.Send(theEnt->NbPropertyValues());
  theIW.Send(theEnt->PickFlag());
}

void IGESGraph_ToolPick::OwnShared(const Handle(IGESGraph_Pick)&, Interface_EntityIterator&) const {}

Standard_Boolean IGESGraph_ToolPick::OwnCorrect(const Handle(IGESGraph_Pick)& theEnt) const
{
  if (theEnt->NbPropertyValues() == 1)
    return Standard_False;
  theEnt->Init(1, theEnt->PickFlag());
  return Standard_True;
}

IGESData_DirChecker IGESGraph_ToolPick::DirChecker(const Handle(IGESGraph_Pick)&) const
{
  IGESData_DirChecker aDC(406, 21);
  aDC.Structure(IGESData_DefTypeVoid);
  aDC.LineFont(IGESData_DefTypeVoid);
  aDC.LineWeight(IGESData_DefTypeVoid);
  aDC.Color(IGESData_DefTypeVoid);
  aDC.BlankStatusIgnored();
  aDC.UseFlagIgnored();
  aDC.HierarchyStatusIgnored();
  return aDC;
}

void IGESGraph_ToolPick::OwnCheck(const Handle(IGESGraph_Pick)& theEnt,
                                  const Interface_ShareTool&,
                                  Handle(Interface_Check)& theCheck) const
{
  if (theEnt->NbPropertyValues() != 1)
    theCheck->AddFail("No. of Property values : Value != 1");
  if (theEnt->PickFlag() != 0 && theEnt->PickFlag() != 1)
    theCheck->AddFail("Pick Flag : Value != 0/1");
}

void IGESGraph_ToolPick::OwnCopy(const Handle(IGESGraph_Pick)& theFrom,
                                 const Handle(IGESGraph_Pick)& theTo,
                                 Interface_CopyTool&) const
{
  theTo->Init(1, theFrom->PickFlag());
}

void IGESGraph_ToolPick::OwnDump(const Handle(IGESGraph_Pick)& theEnt,
                                 const IGESData_IGESDumper&,
                                 const Handle(Message_Messenger)& theS,
                                 const Standard_Integer) const
{
  theS << "IGESGraph_Pick" << Message_EndLine;
  theS << "No. of property values : " << theEnt->NbPropertyValues() << Message_EndLine;
  theS << "Pick flag : " << theEnt->PickFlag() << (theEnt->PickFlag() != 0 ? " YES" : " NO") << Message_EndLine;
}
