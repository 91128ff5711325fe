/*
 * Handles a highlight property made of a count, which must be 1, and an integer status. Reading
 * tolerates an absent status but reports a wrong count, and stores that count as it was found.
 * OwnCheck and OwnCorrect then work on the stored count and leave the status alone. The status is
 * passed through as a plain integer in reading, writing, copying and dumping.
 */
#include <IGESGraph_ToolHighLight.hxx>

#include <IGESData_ToolHelpers.hxx>

void IGESGraph_ToolHighLight::ReadOwnParams(const Handle(IGESGraph_HighLight)& theEnt,
                                            const Handle(IGESData_IGESReaderData)&,
                                            IGESData_ParamReader& thePR) const
{
  Standard_Integer aNbProps = 0, aStatus = 0;
  thePR.ReadInteger(thePR.Current(), "No. of property values", aNbProps);
  // The message doesn't end the reading, so the status that follows a wrong count is still picked
  // up.
  if (aNbProps != 1)
    thePR.AddFail("No. of Property values : Value is not 1");
  // A void or missing flag means not highlighted.
  if (thePR.DefinedElseSkip())
    thePR.ReadInteger(thePR.Current(), "Highlight flag", aStatus);

  DirChecker(theEnt).CheckTypeAndForm(thePR.CCheck(), theEnt);
  // When the flag is void or missing, aStatus still has its starting value, so the entity receives
  // 0.
  theEnt->Init(aNbProps, aStatus);
}

void IGESGraph_ToolHighLight::WriteOwnParams(const Handle(IGESGraph_HighLight)& theEnt,
                                             IGESData_IGESWriter&               theIW) const
{
  theIW.Send(theEnt->NbPropertyValues());
  // The status is sent as an integer in every case. A flag left void in the file is therefore
  // written back as an explicit 0.
  theIW.Send(theEnt->HighLightStatus());
}

void IGESGraph_ToolHighLight::OwnShared(const Handle(IGESGraph_HighLight)&, Interface_EntityIterator&) const {}

Standard_Boolean IGESGraph_ToolHighLight::OwnCorrect(const Handle(IGESGraph_HighLight)& theEnt) const
{
  if (theEnt->NbPropertyValues() == 1)
    return Standard_False;
  // The status is read from the entity before Init replaces its contents, so a count of 4 with
  // status 1 becomes a count of 1 with status 1.
  theEnt->Init(1, theEnt->HighLightStatus());
  return Standard_True;
}

IGESData_DirChecker IGESGraph_ToolHighLight::DirChecker(const Handle(IGESGraph_HighLight)&) const
{
  IGESData_DirChecker aDC(406, 20);
  aDC.Structure(IGESData_DefTypeVoid);
  aDC.LineFont(IGESData_DefTypeVoid);
  aDC.LineWeight(IGESData_DefTypeVoid);
  aDC.Color(IGESData_DefTypeVoid);
  aDC.BlankStatusIgnored();
  aDC.UseFlagIgnored();
  aDC.HierarchyStatusIgnored();
  return aDC;
}

void IGESGraph_ToolHighLight::OwnCheck(const Handle(IGESGraph_HighLight)& theEnt,
                                       const Interface_ShareTool&,
                                       Handle(Interface_Check)& theCheck) const
{
  // Only the count is judged here: the status can be any integer without a message.
  if (theEnt->NbPropertyValues() != 1)
    theCheck->AddFail("No. of Property values : Value != 1");
}

void IGESGraph_ToolHighLight::OwnCopy(const Handle(IGESGraph_HighLight)& theFrom,
                                      const Handle(IGESGraph_HighLight)& theTo,
                                      Interface_CopyTool&) const
{
  // The copy gets the right count even if the source has a wrong one, so it needs no OwnCorrect of
  // its own.
  theTo->Init(1, theFrom->HighLightStatus());
}

void IGESGraph_ToolHighLight::OwnDump(const Handle(IGESGraph_HighLight)& theEnt,
                                      const IGESData_IGESDumper&,
                                      const Handle(Message_Messenger)& theS,
                                      const Standard_Integer) const
{
  theS << "IGESGraph_HighLight" << Message_EndLine;
  theS << "No. of property values : " << theEnt->NbPropertyValues() << Message_EndLine;
  theS << "Highlight Status : " << theEnt->HighLightStatus() << Message_EndLine;
  theS << Message_EndLine;
}
