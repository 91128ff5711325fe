/*
 * Transfers the width, corner, extension and justification settings of a line widening property,
 * and keeps them consistent. The extension value depends on the extension flag, so reading takes
 * the flag first and decides from it whether a missing value is an error. The check reports wrong
 * codes and a level that is defined though ignored; the correction repairs the count and the level
 * but leaves the codes alone. Copying normalises the count as well, so a copy can differ from its
 * source there.
 */
#include <IGESAppli_ToolLineWidening.hxx>

#include <IGESAppli_DependentLevel.hxx>
#include <IGESAppli_PropertyRules.hxx>
#include <IGESData_ToolHelpers.hxx>

void IGESAppli_ToolLineWidening::ReadOwnParams(const Handle(IGESAppli_LineWidening)& theEnt,
                                               const Handle(IGESData_IGESReaderData)&,
                                               IGESData_ParamReader& thePR) const
{
  Standard_Integer aNbPropVal = 0, aCornering = 0, anExtnFlag = 0, aJustifFlag = 0;
  Standard_Real    aWidth = 0.0, anExtnVal = 0.0;
  thePR.ReadInteger(thePR.Current(), "No. of Property values", aNbPropVal);
  thePR.ReadReal(thePR.Current(), "Width of metalization", aWidth);
  thePR.ReadInteger(thePR.Current(), "Cornering code", aCornering);
  thePR.ReadInteger(thePR.Current(), "Extension Flag", anExtnFlag);
  thePR.ReadInteger(thePR.Current(), "Justification Flag", aJustifFlag);
  // This tests the next parameter without consuming it. If it is absent, the value stays 0.0, and
  // that is an error only for flag 2: flags 0 and 1 pass silently.
  if (thePR.IsParamDefined(thePR.CurrentNumber()))
    thePR.ReadReal(thePR.Current(), "Extension value", anExtnVal);
  else if (anExtnFlag == 2)
    thePR.AddFail("Extension Value not defined while Extension Flag = 2", "");

  DirChecker(theEnt).CheckTypeAndForm(thePR.CCheck(), theEnt);
  // Init takes the values in the order they are read. Cornering code, extension flag and
  // justification flag are all integers, so swapping two of them would compile without complaint.
  theEnt->Init(aNbPropVal, aWidth, aCornering, anExtnFlag, aJustifFlag, anExtnVal);
}

void IGESAppli_ToolLineWidening::WriteOwnParams(const Handle(IGESAppli_LineWidening)& theEnt,
                                                IGESData_IGESWriter&                  theIW) const
{
  theIW.Send(theEnt->NbPropertyValues());
  theIW.Send(theEnt->WidthOfMetalization());
  theIW.Send(theEnt->CorneringCode());
  theIW.Send(theEnt->ExtensionFlag());
  theIW.Send(theEnt->JustificationFlag());
  // The value is sent whatever the flag is. A property read without it under flag 0 is therefore
  // written with an explicit 0.0 in the last position.
  theIW.Send(theEnt->ExtensionValue());
}

void IGESAppli_ToolLineWidening::OwnShared(const Handle(IGESAppli_LineWidening)&, Interface_EntityIterator&) const {}

Standard_Boolean IGESAppli_ToolLineWidening::OwnCorrect(const Handle(IGESAppli_LineWidening)& theEnt) const
{
  Standard_Boolean aChanged = Standard_False;
  // The five values are width, cornering code, extension flag, justification flag and extension
  // value. The count itself is not included.
  if (theEnt->NbPropertyValues() != 5)
  {
    theEnt->Init(5, theEnt->WidthOfMetalization(), theEnt->CorneringCode(), theEnt->ExtensionFlag(),
                 theEnt->JustificationFlag(), theEnt->ExtensionValue());
    aChanged = Standard_True;
  }
  // This runs whether or not the count was repaired, so one call can make both corrections. The
  // result is true if either of them changed the entity.
  if (IGESAppli_DependentLevel::Correct(theEnt))
    aChanged = Standard_True;
  return aChanged;
}

IGESData_DirChecker IGESAppli_ToolLineWidening::DirChecker(const Handle(IGESAppli_LineWidening)&) const
{
  return IGESAppli_PropertyRules::Checker(406, 5, Standard_False);
}

void IGESAppli_ToolLineWidening::OwnCheck(const Handle(IGESAppli_LineWidening)& theEnt,
                                          const Interface_ShareTool&,
                                          Handle(Interface_Check)& theCheck) const
{
  // A level on the entity is just a warning, since it is ignored; the tests that follow concern
  // the entity's own values and are failures. They are independent, so one entity can collect
  // several messages.
  if (IGESAppli_DependentLevel::HasOwnLevel(theEnt))
    theCheck->AddWarning("Level type: defined while ignored", "");
  if (theEnt->NbPropertyValues() != 5)
    theCheck->AddFail("Number of Property Values != 5", "");
  if (theEnt->CorneringCode() != 0 && theEnt->CorneringCode() != 1)
    theCheck->AddFail("Cornering Code incorrect", "");
  // Flags 0, 1 and 2 are accepted, so -1 and 3 both fail. OwnDump names the same three values.
  if (theEnt->ExtensionFlag() < 0 || theEnt->ExtensionFlag() > 2)
    theCheck->AddFail("Extension Flag value incorrect", "");
  if (theEnt->JustificationFlag() < 0 || theEnt->JustificationFlag() > 2)
    theCheck->AddFail("Justification Flag value incorrect", "");
}

void IGESAppli_ToolLineWidening::OwnCopy(const Handle(IGESAppli_LineWidening)& theFrom,
                                         const Handle(IGESAppli_LineWidening)& theTo,
                                         Interface_CopyTool&) const
{
  // The count is written as 5 and not taken from the source: a source holding 6 gives a copy
  // holding 5, with the other values unchanged.
  theTo->Init(5, theFrom->WidthOfMetalization(), theFrom->CorneringCode(), theFrom->ExtensionFlag(),
              theFrom->JustificationFlag(), theFrom->ExtensionValue());
}

void IGESAppli_ToolLineWidening::OwnDump(const Handle(IGESAppli_LineWidening)& theEnt,
                                         const IGESData_IGESDumper&,
                                         const Handle(Message_Messenger)& theS,
                                         const Standard_Integer) const
{
  theS << "IGESAppli_LineWidening" << Message_EndLine;
  theS << "Number of property values : " << theEnt->NbPropertyValues() << Message_EndLine;
  theS << "Width of metalization : " << theEnt->WidthOfMetalization() << Message_EndLine;
  theS << "Cornering Code : ";
  switch (theEnt->CorneringCode())
  {
    case 0: theS << "0 (rounded)"; break;
    case 1: theS << "1 (squared)"; break;
    // An out-of-range code is printed as text without its number. The dump still goes on, so it
    // can be used on an entity that fails OwnCheck.
    default: theS << "incorrect value"; break;
  }
  theS << Message_EndLine << "Extension Flag : ";
  switch (theEnt->ExtensionFlag())
  {
    case 0: theS << "0 (No Extension)"; break;
    case 1: theS << "1 (One-half width extension)"; break;
    case 2: theS << "2 (Extension set by ExtensionValue)"; break;
    default: theS << "incorrect value"; break;
  }
  theS << Message_EndLine << "Justification Flag : ";
  switch (theEnt->JustificationFlag())
  {
    case 0: theS << "0 (Centre justified)"; break;
    case 1: theS << "1 (left justified)"; break;
    case 2: theS << "2 (right justified)"; break;
    default: theS << "incorrect value"; break;
  }
  theS << Message_EndLine;
  // The value is shown only where the flag gives it a meaning. With flag 1, a stored value is left
  // out of the dump, although WriteOwnParams would send it.
  if (theEnt->ExtensionFlag() == 2)
    theS << "Extension Value : " << theEnt->ExtensionValue() << Message_EndLine;
  else
    theS << "No Extension Value (Extension Flag != 2)" << Message_EndLine;
}
