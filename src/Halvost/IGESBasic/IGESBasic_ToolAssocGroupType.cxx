/*
 * Reads, writes, checks, corrects, copies and dumps the three parameters of an associativity group
 * type: a field count, an associativity type and a name. The tool has no state of its own; each
 * method works on the entity it is given. Reading and writing must keep the same parameter order.
 * OwnCheck reports a count other than 2, and OwnCorrect repairs it.
 */
#include <IGESBasic_ToolAssocGroupType.hxx>

#include <IGESData_ToolHelpers.hxx>

IGESBasic_ToolAssocGroupType::IGESBasic_ToolAssocGroupType() {}

void IGESBasic_ToolAssocGroupType::ReadOwnParams(const Handle(IGESBasic_AssocGroupType)& theEnt,
                                                 const Handle(IGESData_IGESReaderData)&,
                                                 IGESData_ParamReader& thePR) const
{
  // The default of 2 stands when the count is left undefined in the file, so such an entity passes
  // OwnCheck.
  Standard_Integer                 aNbData    = 2;
  Standard_Integer                 anAssocType = 0;
  Handle(TCollection_HAsciiString) aName;
  if (thePR.DefinedElseSkip())
    thePR.ReadInteger(thePR.Current(), "Number of data fields", aNbData);
  thePR.ReadInteger(thePR.Current(), "Type of attached associativity", anAssocType);
  thePR.ReadText(thePR.Current(), "Name of attached associativity", aName);
  // Runs before Init, so the type and form compared are those the entity arrived with.
  DirChecker(theEnt).CheckTypeAndForm(thePR.CCheck(), theEnt);
  theEnt->Init(aNbData, anAssocType, aName);
}

void IGESBasic_ToolAssocGroupType::WriteOwnParams(const Handle(IGESBasic_AssocGroupType)& theEnt,
                                                  IGESData_IGESWriter&                    theIW) const
{
  theIW.Send(theEnt->NbData());
  theIW.Send(theEnt->AssocType());
  theIW.Send(theEnt->Name());
}

// Adds nothing, because the parameters are two integers and a text and refer to no other entity.
void IGESBasic_ToolAssocGroupType::OwnShared(const Handle(IGESBasic_AssocGroupType)&, Interface_EntityIterator&) const
{
}

Standard_Boolean IGESBasic_ToolAssocGroupType::OwnCorrect(const Handle(IGESBasic_AssocGroupType)& theEnt) const
{
  // The result tells whether the entity was changed: a count of 3 becomes 2 and gives true, and a
  // second call finds 2 and gives false.
  if (theEnt->NbData() == 2)
    return Standard_False;
  // Init takes all three values at once, so the type and name are passed back to keep them.
  theEnt->Init(2, theEnt->AssocType(), theEnt->Name());
  return Standard_True;
}

IGESData_DirChecker IGESBasic_ToolAssocGroupType::DirChecker(const Handle(IGESBasic_AssocGroupType)&) const
{
  // Type 406 form 23 here must match the pair that CaseIGES maps to case 1.
  IGESData_DirChecker aDC(406, 23);
  aDC.Structure(IGESData_DefTypeVoid);
  aDC.LineFont(IGESData_DefTypeVoid);
  aDC.LineWeight(IGESData_DefTypeVoid);
  aDC.Color(IGESData_DefTypeVoid);
  aDC.GraphicsIgnored(-1);
  aDC.BlankStatusIgnored();
  aDC.UseFlagIgnored();
  aDC.HierarchyStatusIgnored();
  return aDC;
}

void IGESBasic_ToolAssocGroupType::OwnCheck(const Handle(IGESBasic_AssocGroupType)& theEnt,
                                            const Interface_ShareTool&,
                                            Handle(Interface_Check)& theCheck) const
{
  if (theEnt->NbData() != 2)
    theCheck->AddFail("Number of data fields != 2");
}

void IGESBasic_ToolAssocGroupType::OwnCopy(const Handle(IGESBasic_AssocGroupType)& theFrom,
                                           const Handle(IGESBasic_AssocGroupType)& theTo,
                                           Interface_CopyTool&) const
{
  // The count is copied as it stands, even when it is not 2; correcting it is left to OwnCorrect.
  // No entity has to be mapped, so the copy tool is unused.
  theTo->Init(theFrom->NbData(), theFrom->AssocType(), IGESData_ToolHelpers::CopyText(theFrom->Name()));
}

void IGESBasic_ToolAssocGroupType::OwnDump(const Handle(IGESBasic_AssocGroupType)& theEnt,
                                           const IGESData_IGESDumper&,
                                           const Handle(Message_Messenger)& theS,
                                           const Standard_Integer) const
{
  theS << "IGESBasic_AssocGroupType" << Message_EndLine;
  theS << "Number of data fields : " << theEnt->NbData() << Message_EndLine;
  theS << "Type of attached associativity : " << theEnt->AssocType() << Message_EndLine;
  // The line is left open here so that the name follows its label, and is ended after DumpText.
  theS << "Name of attached associativity : ";
  IGESData_ToolHelpers::DumpText(theS, theEnt->Name());
  theS << Message_EndLine;
}
