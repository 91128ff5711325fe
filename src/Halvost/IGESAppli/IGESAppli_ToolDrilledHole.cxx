/*
 * Moves the six parameters of a drilled hole between the entity and a file, and checks, corrects,
 * copies and dumps them. Reading collects the values in locals, tests the type and form, then
 * hands all of them to Init at once; writing sends them in the same order. The count of property
 * values must be 5: the check reports another number, while the correction and the copy put 5 in
 * its place. The level rule is left to IGESAppli_DependentLevel, in the check as in the
 * correction.
 */
#include <IGESAppli_ToolDrilledHole.hxx>

#include <IGESAppli_DependentLevel.hxx>
#include <IGESAppli_PropertyRules.hxx>
#include <IGESData_ToolHelpers.hxx>

void IGESAppli_ToolDrilledHole::ReadOwnParams(const Handle(IGESAppli_DrilledHole)& theEnt,
                                              const Handle(IGESData_IGESReaderData)&,
                                              IGESData_ParamReader& thePR) const
{
  // The results of the reads below are not tested, so the zeros give Init defined values even when
  // a parameter cannot be read.
  Standard_Integer aNbPropVal = 0, aPlating = 0, aLower = 0, aHigher = 0;
  Standard_Real    aDrill = 0.0, aFinish = 0.0;
  thePR.ReadInteger(thePR.Current(), "No. of Property values", aNbPropVal);
  thePR.ReadReal(thePR.Current(), "Drill diameter size", aDrill);
  thePR.ReadReal(thePR.Current(), "Finish diameter size", aFinish);
  thePR.ReadInteger(thePR.Current(), "Plating Flag", aPlating);
  thePR.ReadInteger(thePR.Current(), "Lower numbered layer", aLower);
  thePR.ReadInteger(thePR.Current(), "Higher numbered layer", aHigher);

  // The type and form are tested on the entity as it stands before Init fills it.
  DirChecker(theEnt).CheckTypeAndForm(thePR.CCheck(), theEnt);
  theEnt->Init(aNbPropVal, aDrill, aFinish, aPlating, aLower, aHigher);
}

void IGESAppli_ToolDrilledHole::WriteOwnParams(const Handle(IGESAppli_DrilledHole)& theEnt,
                                               IGESData_IGESWriter&                 theIW) const
{
  theIW.Send(theEnt->NbPropertyValues());
  theIW.Send(theEnt->DrillDiaSize());
  theIW.Send(theEnt->FinishDiaSize());
  // The order must stay that of ReadOwnParams, since the parameters are told apart by position
  // only.
  theIW.SendBoolean(theEnt->IsPlating());
  theIW.Send(theEnt->NbLowerLayer());
  theIW.Send(theEnt->NbHigherLayer());
}

void IGESAppli_ToolDrilledHole::OwnShared(const Handle(IGESAppli_DrilledHole)&, Interface_EntityIterator&) const {}

Standard_Boolean IGESAppli_ToolDrilledHole::OwnCorrect(const Handle(IGESAppli_DrilledHole)& theEnt) const
{
  Standard_Boolean aChanged = Standard_False;
  if (theEnt->NbPropertyValues() != 5)
  {
    // Init replaces all the values, so the others are passed back unchanged; the flag is read as a
    // boolean but taken as an integer, hence 1 or 0.
    theEnt->Init(5, theEnt->DrillDiaSize(), theEnt->FinishDiaSize(), theEnt->IsPlating() ? 1 : 0,
                 theEnt->NbLowerLayer(), theEnt->NbHigherLayer());
    aChanged = Standard_True;
  }
  // Runs even if the count was already corrected, so one call applies both corrections and the
  // result tells whether either changed something.
  if (IGESAppli_DependentLevel::Correct(theEnt))
    aChanged = Standard_True;
  return aChanged;
}

IGESData_DirChecker IGESAppli_ToolDrilledHole::DirChecker(const Handle(IGESAppli_DrilledHole)&) const
{
  return IGESAppli_PropertyRules::Checker(406, 6, Standard_False);
}

void IGESAppli_ToolDrilledHole::OwnCheck(const Handle(IGESAppli_DrilledHole)& theEnt,
                                         const Interface_ShareTool&,
                                         Handle(Interface_Check)& theCheck) const
{
  IGESAppli_DependentLevel::Check(theEnt, theCheck, "Level type : Not value/reference");
  // The five values are two diameters, the plating flag and two layer numbers; the count itself is
  // not included.
  if (theEnt->NbPropertyValues() != 5)
    theCheck->AddFail("Number of Property Values != 5", "");
}

void IGESAppli_ToolDrilledHole::OwnCopy(const Handle(IGESAppli_DrilledHole)& theFrom,
                                        const Handle(IGESAppli_DrilledHole)& theTo,
                                        Interface_CopyTool&) const
{
  // The count is set and not copied: a source that holds 4 gives a copy that holds 5.
  theTo->Init(5, theFrom->DrillDiaSize(), theFrom->FinishDiaSize(), theFrom->IsPlating() ? 1 : 0,
              theFrom->NbLowerLayer(), theFrom->NbHigherLayer());
}

void IGESAppli_ToolDrilledHole::OwnDump(const Handle(IGESAppli_DrilledHole)& theEnt,
                                        const IGESData_IGESDumper&,
                                        const Handle(Message_Messenger)& theS,
                                        const Standard_Integer) const
{
  theS << "IGESAppli_DrilledHole" << Message_EndLine;
  theS << "Number of property values : " << theEnt->NbPropertyValues() << Message_EndLine;
  theS << "Drill  diameter size :" << theEnt->DrillDiaSize() << "  ";
  theS << "Finish diameter size : " << theEnt->FinishDiaSize() << Message_EndLine;
  theS << "Plating indication flag : " << (theEnt->IsPlating() ? "YES" : "NO") << "  -  ";
  theS << "Lower Numbered Layer  : " << theEnt->NbLowerLayer() << "  ";
  theS << "Higher Numbered Layer : " << theEnt->NbHigherLayer() << Message_EndLine;
}
