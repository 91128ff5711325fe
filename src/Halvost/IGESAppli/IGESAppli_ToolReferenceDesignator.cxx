/*
 * Moves the two own parameters of a reference designator, a property count and a text, between the
 * entity and the reader, writer, checker, copier and messenger. The class works on the entity it
 * is given: reading ends in the entity's Init, and correction and copying go through the same
 * Init. A count other than 1 is read and stored as it is, then reported by OwnCheck and replaced
 * by OwnCorrect. The level rules shared with other properties are left to
 * IGESAppli_DependentLevel.
 */
#include <IGESAppli_ToolReferenceDesignator.hxx>

#include <IGESAppli_DependentLevel.hxx>
#include <IGESAppli_PropertyRules.hxx>
#include <IGESData_ToolHelpers.hxx>

void IGESAppli_ToolReferenceDesignator::ReadOwnParams(const Handle(IGESAppli_ReferenceDesignator)& theEnt,
                                     const Handle(IGESData_IGESReaderData)&,
                                     IGESData_ParamReader& thePR) const
{
  // The count starts at 0 and the text null, so a read that stores nothing leaves values that can
  // still be passed to Init; a count of 0 then fails OwnCheck.
  Standard_Integer                 aNbPropVal = 0;
  Handle(TCollection_HAsciiString) aText;
  thePR.ReadInteger(thePR.Current(), "Number of property values", aNbPropVal);
  thePR.ReadText(thePR.Current(), "ReferenceDesignator", aText);

  // Checked before Init, so the check sees the type and form the entity arrived with.
  DirChecker(theEnt).CheckTypeAndForm(thePR.CCheck(), theEnt);
  theEnt->Init(aNbPropVal, aText);
}

void IGESAppli_ToolReferenceDesignator::WriteOwnParams(const Handle(IGESAppli_ReferenceDesignator)& theEnt,
                                                       IGESData_IGESWriter&                         theIW) const
{
  theIW.Send(theEnt->NbPropertyValues());
  theIW.Send(theEnt->RefDesignatorText());
}

// Adds nothing to the iterator: a count and a text refer to no other entity.
void IGESAppli_ToolReferenceDesignator::OwnShared(const Handle(IGESAppli_ReferenceDesignator)&,
                                                  Interface_EntityIterator&) const
{
}

Standard_Boolean
IGESAppli_ToolReferenceDesignator::OwnCorrect(const Handle(IGESAppli_ReferenceDesignator)& theEnt) const
{
  // The count, then the level of a dependent designator.
  Standard_Boolean aChanged = Standard_False;
  if (theEnt->NbPropertyValues() != 1)
  {
    // Init takes both values together, so the present text is passed back to keep it. A count of 4
    // becomes 1 with the same text.
    theEnt->Init(1, theEnt->RefDesignatorText());
    aChanged = Standard_True;
  }
  // A separate test rather than an else, so the level is corrected whether or not the count was
  // wrong.
  if (IGESAppli_DependentLevel::Correct(theEnt))
    aChanged = Standard_True;
  return aChanged;
}

IGESData_DirChecker IGESAppli_ToolReferenceDesignator::DirChecker(const Handle(IGESAppli_ReferenceDesignator)&) const
{
  return IGESAppli_PropertyRules::Checker(406, 7, Standard_False);
}

void IGESAppli_ToolReferenceDesignator::OwnCheck(const Handle(IGESAppli_ReferenceDesignator)& theEnt,
                                const Interface_ShareTool&,
                                Handle(Interface_Check)& theCheck) const
{
  IGESAppli_DependentLevel::Check(theEnt, theCheck, "Level type: Not value/reference");
  if (theEnt->NbPropertyValues() != 1)
    theCheck->AddFail("Number of Property Values != 1", "");
}

void IGESAppli_ToolReferenceDesignator::OwnCopy(const Handle(IGESAppli_ReferenceDesignator)& theFrom,
                               const Handle(IGESAppli_ReferenceDesignator)& theTo,
                               Interface_CopyTool&) const
{
  // The count is copied even when it is not 1, so the copy gives the same count result in OwnCheck
  // as its source. The text goes through CopyText instead of passing on the source's handle.
  theTo->Init(theFrom->NbPropertyValues(), IGESData_ToolHelpers::CopyText(theFrom->RefDesignatorText()));
}

void IGESAppli_ToolReferenceDesignator::OwnDump(const Handle(IGESAppli_ReferenceDesignator)& theEnt,
                               const IGESData_IGESDumper&,
                               const Handle(Message_Messenger)& theS,
                               const Standard_Integer) const
{
  theS << "IGESAppli_ReferenceDesignator" << Message_EndLine;
  theS << "Number of Property Values : " << theEnt->NbPropertyValues() << Message_EndLine;
  theS << "ReferenceDesignator : ";
  IGESData_ToolHelpers::DumpText(theS, theEnt->RefDesignatorText());
  theS << Message_EndLine;
}
