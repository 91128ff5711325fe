/*
 * Moves a function code and its descriptive text between an IGES parameter list and a level
 * function entity, and validates, repairs, copies and prints them. Reading collects values in
 * locals and hands them to the entity in one Init call; writing sends them back in the same order.
 * The stored property count should be 2, which the check reports and the correction enforces.
 * Nothing is kept between calls, so the entity carries the whole state.
 */
#include <IGESAppli_ToolLevelFunction.hxx>

#include <IGESAppli_PropertyRules.hxx>
#include <IGESData_ToolHelpers.hxx>

void IGESAppli_ToolLevelFunction::ReadOwnParams(const Handle(IGESAppli_LevelFunction)& theEnt,
                                                const Handle(IGESData_IGESReaderData)&,
                                                IGESData_ParamReader& thePR) const
{
  // The defaults matter: a code that is left out stays 0, and a text that is left out stays a null
  // handle.
  Standard_Integer                 aNbPropVal = 0, aCode = 0;
  Handle(TCollection_HAsciiString) aDescrip;
  thePR.ReadInteger(thePR.Current(), "No. of Property values", aNbPropVal);
  // An undefined parameter is stepped over here, so the cursor still moves on and the description
  // is not read from the slot of the code.
  if (thePR.DefinedElseSkip())
    thePR.ReadInteger(thePR.Current(), "Function description code", aCode);
  if (thePR.DefinedElseSkip())
    thePR.ReadText(thePR.Current(), "Function description", aDescrip);

  DirChecker(theEnt).CheckTypeAndForm(thePR.CCheck(), theEnt);
  // Init runs even when a read has failed. The failures are recorded in the check of thePR, and
  // the entity receives whatever values were obtained.
  theEnt->Init(aNbPropVal, aCode, aDescrip);
}

void IGESAppli_ToolLevelFunction::WriteOwnParams(const Handle(IGESAppli_LevelFunction)& theEnt,
                                                 IGESData_IGESWriter&                   theIW) const
{
  theIW.Send(theEnt->NbPropertyValues());
  theIW.Send(theEnt->FuncDescriptionCode());
  // A null description still takes its place in the output as a void parameter, which the reader
  // then skips and turns back into a null handle.
  if (theEnt->FuncDescription().IsNull())
    theIW.SendVoid();
  else
    theIW.Send(theEnt->FuncDescription());
}

void IGESAppli_ToolLevelFunction::OwnShared(const Handle(IGESAppli_LevelFunction)&, Interface_EntityIterator&) const
{
}

// Returns true only if the entity was changed. With a stored count of 3, the first call sets 2 and
// returns true, and a second call returns false.
Standard_Boolean IGESAppli_ToolLevelFunction::OwnCorrect(const Handle(IGESAppli_LevelFunction)& theEnt) const
{
  if (theEnt->NbPropertyValues() == 2)
    return Standard_False;
  // Init replaces the three values together, so the code and the text are passed back in to
  // survive the change of count.
  theEnt->Init(2, theEnt->FuncDescriptionCode(), theEnt->FuncDescription());
  return Standard_True;
}

IGESData_DirChecker IGESAppli_ToolLevelFunction::DirChecker(const Handle(IGESAppli_LevelFunction)&) const
{
  IGESData_DirChecker aDC = IGESAppli_PropertyRules::Checker(406, 3, Standard_False);
  // This adds to the rules from the shared checker: the subordinate status must be 0.
  aDC.SubordinateStatusRequired(0);
  return aDC;
}

void IGESAppli_ToolLevelFunction::OwnCheck(const Handle(IGESAppli_LevelFunction)& theEnt,
                                           const Interface_ShareTool&,
                                           Handle(Interface_Check)& theCheck) const
{
  // The two values counted are the code and the description; the count parameter does not include
  // itself.
  if (theEnt->NbPropertyValues() != 2)
    theCheck->AddFail("Number of Property Values != 2", "");
}

void IGESAppli_ToolLevelFunction::OwnCopy(const Handle(IGESAppli_LevelFunction)& theFrom,
                                          const Handle(IGESAppli_LevelFunction)& theTo,
                                          Interface_CopyTool&) const
{
  // The count is carried over as it stands, so a source holding a wrong count gives a copy that
  // fails OwnCheck in the same way until OwnCorrect is run.
  theTo->Init(theFrom->NbPropertyValues(), theFrom->FuncDescriptionCode(),
              IGESData_ToolHelpers::CopyText(theFrom->FuncDescription()));
}

void IGESAppli_ToolLevelFunction::OwnDump(const Handle(IGESAppli_LevelFunction)& theEnt,
                                          const IGESData_IGESDumper&,
                                          const Handle(Message_Messenger)& theS,
                                          const Standard_Integer) const
{
  theS << "IGESAppli_LevelFunction" << Message_EndLine;
  theS << "Number of property values : " << theEnt->NbPropertyValues() << Message_EndLine;
  theS << "Function Description code : " << theEnt->FuncDescriptionCode() << Message_EndLine;
  theS << "Function Description : ";
  IGESData_ToolHelpers::DumpText(theS, theEnt->FuncDescription());
  theS << Message_EndLine;
}
