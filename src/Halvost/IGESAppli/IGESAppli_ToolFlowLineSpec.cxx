/*
 * Handles a flow line specification (type 406, form 14), whose parameters are a count and that
 * many texts, a name followed by modifiers. The texts are the only data given to Init, and writing
 * takes the count from the entity's NbPropertyValues. When there are no texts the array is null,
 * both after reading and after copying. No entity is referred to, so nothing is shared and the
 * copy does not use its copy tool.
 */
#include <IGESAppli_ToolFlowLineSpec.hxx>

#include <IGESAppli_PropertyRules.hxx>
#include <IGESAppli_TextLists.hxx>
#include <IGESData_ToolHelpers.hxx>

void IGESAppli_ToolFlowLineSpec::ReadOwnParams(const Handle(IGESAppli_FlowLineSpec)& theEnt,
                                               const Handle(IGESData_IGESReaderData)&,
                                               IGESData_ParamReader& thePR) const
{
  Handle(Interface_HArray1OfHAsciiString) aTexts;
  Standard_Integer                        aNb = 0;
  const IGESData_ToolHelpers::CountStatus aStatus =
    IGESData_ToolHelpers::ReadCount(thePR, "Number of property values", aNb);
  // At least one text, the name, is required. A count too large for the entity and one below 1 get
  // different messages, and in both cases no text is read and Init receives a null array. A count
  // of 3 reads one name and two modifiers.
  if (aStatus == IGESData_ToolHelpers::CountTooLarge)
    IGESData_ToolHelpers::ReportCount(thePR, aStatus, "Number of property values");
  else if (aNb < 1)
    thePR.AddFail("Number of property values: Not Positive", "");
  else
    IGESData_ToolHelpers::ReadTexts(thePR, "Name and Modifiers", aNb, aTexts);

  DirChecker(theEnt).CheckTypeAndForm(thePR.CCheck(), theEnt);
  theEnt->Init(aTexts);
}

void IGESAppli_ToolFlowLineSpec::WriteOwnParams(const Handle(IGESAppli_FlowLineSpec)& theEnt,
                                                IGESData_IGESWriter&                  theIW) const
{
  // The count must precede the texts, as reading relies on it to know how many follow.
  theIW.Send(theEnt->NbPropertyValues());
  for (Standard_Integer i = 1; i <= theEnt->NbPropertyValues(); ++i)
    theIW.Send(theEnt->Modifier(i));
}

void IGESAppli_ToolFlowLineSpec::OwnShared(const Handle(IGESAppli_FlowLineSpec)&, Interface_EntityIterator&) const
{
}

IGESData_DirChecker IGESAppli_ToolFlowLineSpec::DirChecker(const Handle(IGESAppli_FlowLineSpec)&) const
{
  return IGESAppli_PropertyRules::Checker(406, 14, Standard_True);
}

// Adds no message: a count below 1 is reported during reading and not here.
void IGESAppli_ToolFlowLineSpec::OwnCheck(const Handle(IGESAppli_FlowLineSpec)&,
                                          const Interface_ShareTool&,
                                          Handle(Interface_Check)&) const
{
}

void IGESAppli_ToolFlowLineSpec::OwnCopy(const Handle(IGESAppli_FlowLineSpec)& theFrom,
                                         const Handle(IGESAppli_FlowLineSpec)& theTo,
                                         Interface_CopyTool&) const
{
  Handle(Interface_HArray1OfHAsciiString) aTexts;
  // An empty source leaves the array null, so no array with the bounds 1 to 0 is made.
  if (theFrom->NbPropertyValues() > 0)
  {
    aTexts = new Interface_HArray1OfHAsciiString(1, theFrom->NbPropertyValues());
    // Each text is copied by itself, and its index is kept because the first one is the name.
    for (Standard_Integer i = 1; i <= theFrom->NbPropertyValues(); ++i)
      aTexts->SetValue(i, IGESData_ToolHelpers::CopyText(theFrom->Modifier(i)));
  }
  theTo->Init(aTexts);
}

void IGESAppli_ToolFlowLineSpec::OwnDump(const Handle(IGESAppli_FlowLineSpec)& theEnt,
                                         const IGESData_IGESDumper&,
                                         const Handle(Message_Messenger)& theS,
                                         const Standard_Integer           theLevel) const
{
  theS << "IGESAppli_FlowLineSpec" << Message_EndLine;
  theS << "Name and Modifiers : ";
  IGESAppli_TextLists::Dump(theS, theLevel, theEnt->NbPropertyValues(),
                            [&](const Standard_Integer i) { return theEnt->Modifier(i); });
  // Needed when only the count is shown, since IGESAppli_TextLists breaks the line itself only
  // after listing texts.
  theS << Message_EndLine;
}
