/*
 * Handles an intercharacter spacing property: a count that must be 1 and a spacing given as a
 * percentage of the text height. Reading reports a wrong count but stores both values as found,
 * without testing the spacing. The range of the spacing is tested later by OwnCheck. OwnCorrect
 * repairs the count alone, so an entity can still fail the check after being corrected.
 */
#include <IGESGraph_ToolIntercharacterSpacing.hxx>

#include <IGESData_ToolHelpers.hxx>

void IGESGraph_ToolIntercharacterSpacing::ReadOwnParams(const Handle(IGESGraph_IntercharacterSpacing)& theEnt,
                                                        const Handle(IGESData_IGESReaderData)&,
                                                        IGESData_ParamReader& thePR) const
{
  Standard_Integer aNbProps = 0;
  Standard_Real    aSpace   = 0.0;
  thePR.ReadInteger(thePR.Current(), "No. of property values", aNbProps);
  // Reading continues after this fail, and the next parameter is still taken as the spacing.
  if (aNbProps != 1)
    thePR.AddFail("No. of Property values : Value is not 1");
  thePR.ReadReal(thePR.Current(), "Intercharacter space in % of text height", aSpace);

  DirChecker(theEnt).CheckTypeAndForm(thePR.CCheck(), theEnt);
  // An out-of-range spacing is stored as it is. A value of 120 reaches the entity, and the message
  // comes from OwnCheck.
  theEnt->Init(aNbProps, aSpace);
}

void IGESGraph_ToolIntercharacterSpacing::WriteOwnParams(const Handle(IGESGraph_IntercharacterSpacing)& theEnt,
                                                         IGESData_IGESWriter&                           theIW) const
{
  // Count and spacing go out in the order ReadOwnParams expects, and the count is the stored one,
  // right or wrong.
  theIW.Send(theEnt->NbPropertyValues());
  theIW.Send(theEnt->ISpace());
}

void IGESGraph_ToolIntercharacterSpacing::OwnShared(const Handle(IGESGraph_IntercharacterSpacing)&,
                                                    Interface_EntityIterator&) const
{}

Standard_Boolean IGESGraph_ToolIntercharacterSpacing::OwnCorrect(
    const Handle(IGESGraph_IntercharacterSpacing)& theEnt) const
{
  if (theEnt->NbPropertyValues() == 1)
    return Standard_False;
  // The spacing is handed back unchanged and is not brought into the range 0 to 100, because its
  // intended value can't be told from the count.
  theEnt->Init(1, theEnt->ISpace());
  return Standard_True;
}

IGESData_DirChecker IGESGraph_ToolIntercharacterSpacing::DirChecker(
    const Handle(IGESGraph_IntercharacterSpacing)&) const
{
  IGESData_DirChecker aDC(406, 18);
  aDC.Structure(IGESData_DefTypeVoid);
  aDC.LineFont(IGESData_DefTypeVoid);
  aDC.LineWeight(IGESData_DefTypeVoid);
  aDC.Color(IGESData_DefTypeVoid);
  aDC.BlankStatusIgnored();
  aDC.UseFlagIgnored();
  aDC.HierarchyStatusIgnored();
  return aDC;
}

void IGESGraph_ToolIntercharacterSpacing::OwnCheck(const Handle(IGESGraph_IntercharacterSpacing)& theEnt,
                                                   const Interface_ShareTool&,
                                                   Handle(Interface_Check)& theCheck) const
{
  // Both limits are allowed: 0 and 100 pass, while -1 and 100.5 fail. The value is a percentage,
  // so half the text height is 50, not 0.5.
  if (theEnt->ISpace() < 0.0 || theEnt->ISpace() > 100.0)
    theCheck->AddFail("Intercharacter Space : Value not in the range [0-100]");
  // This test is independent of the one above, so an entity wrong in both ways gets two messages.
  if (theEnt->NbPropertyValues() != 1)
    theCheck->AddFail("No. of Property values : Value != 1");
}

void IGESGraph_ToolIntercharacterSpacing::OwnCopy(const Handle(IGESGraph_IntercharacterSpacing)& theFrom,
                                                  const Handle(IGESGraph_IntercharacterSpacing)& theTo,
                                                  Interface_CopyTool&) const
{
  // The count is set to 1 rather than copied, while the spacing is taken over without a range
  // test. A copy can thus lose a count error but not a spacing error.
  theTo->Init(1, theFrom->ISpace());
}

void IGESGraph_ToolIntercharacterSpacing::OwnDump(const Handle(IGESGraph_IntercharacterSpacing)& theEnt,
                                                  const IGESData_IGESDumper&,
                                                  const Handle(Message_Messenger)& theS,
                                                  const Standard_Integer) const
{
  theS << "IGESGraph_IntercharacterSpacing" << Message_EndLine;
  theS << "No. of property values : " << theEnt->NbPropertyValues() << Message_EndLine;
  theS << "Intercharacter space in % of text height : " << theEnt->ISpace() << Message_EndLine;
  theS << Message_EndLine;
}
