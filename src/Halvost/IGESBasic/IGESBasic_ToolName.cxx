#include <IGESBasic_ToolName.hxx>

#include <IGESData_ToolHelpers.hxx>

IGESBasic_ToolName::IGESBasic_ToolName() {}

void IGESBasic_ToolName::ReadOwnParams(const Handle(IGESBasic_Name)& theEnt,
                                       const Handle(IGESData_IGESReaderData)&,
                                       IGESData_ParamReader& thePR) const
{
  Standard_Integer                 aNbPropVal = 0;
  Handle(TCollection_HAsciiString) aName;
  thePR.ReadInteger(thePR.Current(), "Number of property values", aNbPropVal);
  thePR.ReadText(thePR.Current(), "Name", aName);
  DirChecker(theEnt).CheckTypeAndForm(thePR.CCheck(), theEnt);
  theEnt->Init(aNbPropVal, aName);
}

void IGESBasic_ToolName::WriteOwnParams(const Handle(IGESBasic_Name)& theEnt, IGESData_IGESWriter& theIW) const
{
  theIW.Send(theEnt->NbPropertyValues());
  theIW.Send(theEnt->Value());
}

void IGESBasic_ToolName::OwnShared(const Handle(IGESBasic_Name)&, Interface_EntityIterator&) const {}

Standard_Boolean IGESBasic_ToolName::OwnCorrect(const Handle(IGESBasic_Name)& theEnt) const
{
  if (theEnt->NbPropertyValues() == 1)
    return Standard_False;
  theEnt->Init(1, theEnt->Value());
  return Standard_True;
}

IGESData_DirChecker IGESBasic_ToolName::DirChecker(const Handle(IGESBasic_Name)&) const
{
  IGESData_DirChecker aDC(406, 15);
  aDC.Structure(IGESData_DefTypeVoid);
  aDC.GraphicsIgnored(-1);
  aDC.BlankStatusIgnored();
  aDC.UseFlagIgnored();
  aDC.HierarchyStatusIgnored();
  return aDC;
}

void IGESBasic_ToolName::OwnCheck(const Handle(IGESBasic_Name)& theEnt,
                                  const Interface_ShareTool&,
                                  Handle(Interface_Check)& theCheck) const
{
  if (theEnt->NbPropertyValues() != 1)
    theCheck->AddFail("Number of Property Values != 1");
}

void IGESBasic_ToolName::OwnCopy(const Handle(IGESBasic_Name)& theFrom,
                                 const Handle(IGESBasic_Name)& theTo,
                                 Interface_CopyTool&) const
{
  theTo->Init(theFrom->NbPropertyValues(), IGESData_ToolHelpers::CopyText(theFrom->Value()));
}

void IGESBasic_ToolName::OwnDump(const Handle(IGESBasic_Name)& theEnt,
                                 const IGESData_IGESDumper&,
                                 const Handle(Message_Messenger)& theS,
                                 const Standard_Integer) const
{
  theS << "IGESBasic_Name" << Message_EndLine;
  theS << "Number of property values : " << theEnt->NbPropertyValues() << Message_EndLine;
  theS << "Name : ";
  IGESData_ToolHelpers::DumpText(theS, theEnt->Value());
  theS << Message_EndLine;
}
