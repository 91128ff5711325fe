#include <IGESAppli_ToolPartNumber.hxx>

#include <IGESAppli_PropertyRules.hxx>
#include <IGESData_ToolHelpers.hxx>

void IGESAppli_ToolPartNumber::ReadOwnParams(const Handle(IGESAppli_PartNumber)& theEnt,
                                             const Handle(IGESData_IGESReaderData)&,
                                             IGESData_ParamReader& thePR) const
{
  Standard_Integer aNbPropVal = 4;
  if (thePR.DefinedElseSkip())
    thePR.ReadInteger(thePR.Current(), "Number of property values", aNbPropVal);
  Handle(TCollection_HAsciiString) aGen, aMil, aVend, anInt;
  thePR.ReadText(thePR.Current(), "Generic Number or Name", aGen);
  thePR.ReadText(thePR.Current(), "Military Number or Name", aMil);
  thePR.ReadText(thePR.Current(), "Vendor Number or Name", aVend);
  thePR.ReadText(thePR.Current(), "Internal Number or Name", anInt);

  DirChecker(theEnt).CheckTypeAndForm(thePR.CCheck(), theEnt);
  theEnt->Init(aNbPropVal, aGen, aMil, aVend, anInt);
}

void IGESAppli_ToolPartNumber::WriteOwnParams(const Handle(IGESAppli_PartNumber)& theEnt,
                                              IGESData_IGESWriter&                theIW) const
{
  theIW.Send(theEnt->NbPropertyValues());
  theIW.Send(theEnt->GenericNumber());
  theIW.Send(theEnt->MilitaryNumber());
  theIW.Send(theEnt->VendorNumber());
  theIW.Send(theEnt->InternalNumber());
}

void IGESAppli_ToolPartNumber::OwnShared(const Handle(IGESAppli_PartNumber)&, Interface_EntityIterator&) const {}

Standard_Boolean IGESAppli_ToolPartNumber::OwnCorrect(const Handle(IGESAppli_PartNumber)& theEnt) const
{
  if (theEnt->NbPropertyValues() == 4)
    return Standard_False;
  theEnt->Init(4, theEnt->GenericNumber(), theEnt->MilitaryNumber(), theEnt->VendorNumber(), theEnt->InternalNumber());
  return Standard_True;
}

IGESData_DirChecker IGESAppli_ToolPartNumber::DirChecker(const Handle(IGESAppli_PartNumber)&) const
{
  return IGESAppli_PropertyRules::Checker(406, 9, Standard_True);
}

void IGESAppli_ToolPartNumber::OwnCheck(const Handle(IGESAppli_PartNumber)& theEnt,
                                        const Interface_ShareTool&,
                                        Handle(Interface_Check)& theCheck) const
{
  if (theEnt->NbPropertyValues() != 4)
    theCheck->AddFail("Number of property values != 4", "");
}

void IGESAppli_ToolPartNumber::OwnCopy(const Handle(IGESAppli_PartNumber)& theFrom,
                                       const Handle(IGESAppli_PartNumber)& theTo,
                                       Interface_CopyTool&) const
{
  theTo->Init(theFrom->NbPropertyValues(),
              IGESData_ToolHelpers::CopyText(theFrom->GenericNumber()),
              IGESData_ToolHelpers::CopyText(theFrom->MilitaryNumber()),
              IGESData_ToolHelpers::CopyText(theFrom->VendorNumber()),
              IGESData_ToolHelpers::CopyText(theFrom->InternalNumber()));
}

void IGESAppli_ToolPartNumber::OwnDump(const Handle(IGESAppli_PartNumber)& theEnt,
                                       const IGESData_IGESDumper&,
                                       const Handle(Message_Messenger)& theS,
                                       const Standard_Integer) const
{
  theS << "IGESAppli_PartNumber" << Message_EndLine;
  theS << "Number of property values : " << theEnt->NbPropertyValues() << Message_EndLine;
  theS << "Generic  Number or Name : ";
  IGESData_ToolHelpers::DumpText(theS, theEnt->GenericNumber());
  theS << Message_EndLine;
  theS << "Military Number or Name : ";
  IGESData_ToolHelpers::DumpText(theS, theEnt->MilitaryNumber());
  theS << Message_EndLine;
  theS << "Vendor   Number or Name : ";
  IGESData_ToolHelpers::DumpText(theS, theEnt->VendorNumber());
  theS << Message_EndLine;
  theS << "Internal Number or Name : ";
  IGESData_ToolHelpers::DumpText(theS, theEnt->InternalNumber());
  theS << Message_EndLine;
}
