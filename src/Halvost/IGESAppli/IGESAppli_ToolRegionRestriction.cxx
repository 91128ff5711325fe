/*
 * Handles the four integers of a region restriction: a property count followed by the restrictions
 * for vias, components and circuits. Reading stores whatever integers arrive, without testing
 * their range, and OwnCheck then judges them. OwnCorrect puts the count right but passes the three
 * restrictions on unchanged, so a bad restriction is reported, not replaced. Each change to the
 * entity's own values goes through its Init, which takes all four together.
 */
#include <IGESAppli_ToolRegionRestriction.hxx>

#include <IGESAppli_DependentLevel.hxx>
#include <IGESAppli_PropertyRules.hxx>
#include <IGESData_ToolHelpers.hxx>

void IGESAppli_ToolRegionRestriction::ReadOwnParams(const Handle(IGESAppli_RegionRestriction)& theEnt,
                                                    const Handle(IGESData_IGESReaderData)&,
                                                    IGESData_ParamReader& thePR) const
{
  // Zero is the starting value for each number. Where a read stores nothing, a restriction of 0
  // still passes OwnCheck, while a count of 0 does not.
  Standard_Integer aNbPropVal = 0, aVias = 0, aCompo = 0, aCkt = 0;
  thePR.ReadInteger(thePR.Current(), "No. of Property values", aNbPropVal);
  thePR.ReadInteger(thePR.Current(), "Electrical vias restriction", aVias);
  thePR.ReadInteger(thePR.Current(), "Electrical components restriction", aCompo);
  thePR.ReadInteger(thePR.Current(), " Electrical circuitary restriction", aCkt);

  // Must stay ahead of Init to test the type and form the entity came with, before its values are
  // set.
  DirChecker(theEnt).CheckTypeAndForm(thePR.CCheck(), theEnt);
  theEnt->Init(aNbPropVal, aVias, aCompo, aCkt);
}

void IGESAppli_ToolRegionRestriction::WriteOwnParams(const Handle(IGESAppli_RegionRestriction)& theEnt,
                                                     IGESData_IGESWriter&                       theIW) const
{
  // Same order as in ReadOwnParams: count, vias, components, circuits. The values carry no label
  // in the parameter list, so swapping two lines here would swap their meaning on the next read.
  theIW.Send(theEnt->NbPropertyValues());
  theIW.Send(theEnt->ElectricalViasRestriction());
  theIW.Send(theEnt->ElectricalComponentRestriction());
  theIW.Send(theEnt->ElectricalCktRestriction());
}

// Empty because all four parameters are plain integers and none points to another entity.
void IGESAppli_ToolRegionRestriction::OwnShared(const Handle(IGESAppli_RegionRestriction)&,
                                                Interface_EntityIterator&) const
{
}

Standard_Boolean IGESAppli_ToolRegionRestriction::OwnCorrect(const Handle(IGESAppli_RegionRestriction)& theEnt) const
{
  Standard_Boolean aChanged = Standard_False;
  if (theEnt->NbPropertyValues() != 3)
  {
    // Only the count changes. With a count of 5 and restrictions 0, 1, 7, the entity ends up with
    // 3 and 0, 1, 7, and the 7 still fails OwnCheck.
    theEnt->Init(3, theEnt->ElectricalViasRestriction(), theEnt->ElectricalComponentRestriction(),
                 theEnt->ElectricalCktRestriction());
    aChanged = Standard_True;
  }
  // Runs even if the count was already right, so the result is true when either step changed
  // something.
  if (IGESAppli_DependentLevel::Correct(theEnt))
    aChanged = Standard_True;
  return aChanged;
}

IGESData_DirChecker IGESAppli_ToolRegionRestriction::DirChecker(const Handle(IGESAppli_RegionRestriction)&) const
{
  return IGESAppli_PropertyRules::Checker(406, 2, Standard_False);
}

void IGESAppli_ToolRegionRestriction::OwnCheck(const Handle(IGESAppli_RegionRestriction)& theEnt,
                                               const Interface_ShareTool&,
                                               Handle(Interface_Check)& theCheck) const
{
  IGESAppli_DependentLevel::Check(theEnt, theCheck, "Level type: Not value/reference");
  if (theEnt->NbPropertyValues() != 3)
    theCheck->AddFail("Number of Property Values != 3", "");
  // Accepts 0, 1 and 2, both ends included: -1 and 3 are rejected. The three tests below are
  // independent, so one entity can collect a failure for each restriction.
  const auto isRestriction = [](const Standard_Integer theVal) { return theVal >= 0 && theVal <= 2; };
  if (!isRestriction(theEnt->ElectricalViasRestriction()))
    theCheck->AddFail("Incorrect value for Electrical Vias Restriction", "");
  if (!isRestriction(theEnt->ElectricalComponentRestriction()))
    theCheck->AddFail("Incorrect value for Electrical Component Restriction", "");
  if (!isRestriction(theEnt->ElectricalCktRestriction()))
    theCheck->AddFail("Incorrect value for Electrical Circuit Restriction", "");
}

void IGESAppli_ToolRegionRestriction::OwnCopy(const Handle(IGESAppli_RegionRestriction)& theFrom,
                                              const Handle(IGESAppli_RegionRestriction)& theTo,
                                              Interface_CopyTool&) const
{
  // The count is written as 3 whatever the source holds, so a source with a count of 5 gives a
  // copy that passes the count test. The restrictions are copied as they are, even when out of
  // range.
  theTo->Init(3, theFrom->ElectricalViasRestriction(), theFrom->ElectricalComponentRestriction(),
              theFrom->ElectricalCktRestriction());
}

void IGESAppli_ToolRegionRestriction::OwnDump(const Handle(IGESAppli_RegionRestriction)& theEnt,
                                              const IGESData_IGESDumper&,
                                              const Handle(Message_Messenger)& theS,
                                              const Standard_Integer) const
{
  theS << "IGESAppli_RegionRestriction" << Message_EndLine;
  theS << "Number of property values : " << theEnt->NbPropertyValues() << Message_EndLine;
  theS << "Electrical vias restriction       : " << theEnt->ElectricalViasRestriction() << Message_EndLine;
  theS << "Electrical components restriction : " << theEnt->ElectricalComponentRestriction() << Message_EndLine;
  theS << "Electrical circuitary restriction : " << theEnt->ElectricalCktRestriction() << Message_EndLine;
}
