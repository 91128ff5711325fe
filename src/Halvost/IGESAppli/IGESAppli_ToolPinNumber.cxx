#include <IGESAppli_ToolPinNumber.hxx>

#include <IGESAppli_DependentLevel.hxx>
#include <IGESAppli_PropertyRules.hxx>
#include <IGESData_ToolHelpers.hxx>

void IGESAppli_ToolPinNumber::ReadOwnParams(const Handle(IGESAppli_PinNumber)& theEnt,
                                     const Handle(IGESData_IGESReaderData)&,
                                     IGESData_ParamReader& thePR) const
{
  Standard_Integer                 aNbPropVal = 0;
  Handle(TCollection_HAsciiString) aText;
  thePR.ReadInteger(thePR.Current(), "Number of property values", aNbPropVal);
  thePR.ReadText(thePR.Current(), "PinNumber", aText);

  DirChecker(theEnt).CheckTypeAndForm(thePR.CCheck(), theEnt);
  theEnt->Init(aNbPropVal, aText);
}

void IGESAppli_ToolPinNumber::WriteOwnParams(const Handle(IGESAppli_PinNumber)& theEnt,
                                             IGESData_IGESWriter&               theIW) const
{
  theIW.Send(theEnt->NbPropertyValues());
  theIW.Send(theEnt->PinNumberVal());
}

void IGESAppli_ToolPinNumber::OwnShared(const Handle(IGESAppli_PinNumber)&, Interface_EntityIterator&) const {}

Standard_Boolean IGESAppli_ToolPinNumber::OwnCorrect(const Handle(IGESAppli_PinNumber)& theEnt) const
{
  // Only the level of a dependent pin number; the count is left as read.
  return IGESAppli_DependentLevel::Correct(theEnt);
}

IGESData_DirChecker IGESAppli_ToolPinNumber::DirChecker(const Handle(IGESAppli_PinNumber)&) const
{
  return IGESAppli_PropertyRules::Checker(406, 8, Standard_False);
}

void IGESAppli_ToolPinNumber::OwnCheck(const Handle(IGESAppli_PinNumber)& theEnt,
                                const Interface_ShareTool&,
                                Handle(Interface_Check)& theCheck) const
{
  IGESAppli_DependentLevel::Check(theEnt, theCheck, "Level type: Incorrect");
  if (theEnt->NbPropertyValues() != 1)
    theCheck->AddFail("Number of Property Values != 1", "");
}

void IGESAppli_ToolPinNumber::OwnCopy(const Handle(IGESAppli_PinNumber)& theFrom,
                               const Handle(IGESAppli_PinNumber)& theTo,
                               Interface_CopyTool&) const
{
  theTo->Init(theFrom->NbPropertyValues(), IGESData_ToolHelpers::CopyText(theFrom->PinNumberVal()));
}

void IGESAppli_ToolPinNumber::OwnDump(const Handle(IGESAppli_PinNumber)& theEnt,
                               const IGESData_IGESDumper&,
                               const Handle(Message_Messenger)& theS,
                               const Standard_Integer) const
{
  theS << "IGESAppli_PinNumber" << Message_EndLine;
  theS << "Number of Property Values : " << theEnt->NbPropertyValues() << Message_EndLine;
  theS << "PinNumber : ";
  IGESData_ToolHelpers::DumpText(theS, theEnt->PinNumberVal());
  theS << Message_EndLine;
}
