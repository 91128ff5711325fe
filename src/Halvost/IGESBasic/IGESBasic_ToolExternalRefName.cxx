#include <IGESBasic_ToolExternalRefName.hxx>

#include <IGESData_ToolHelpers.hxx>

IGESBasic_ToolExternalRefName::IGESBasic_ToolExternalRefName() {}

void IGESBasic_ToolExternalRefName::ReadOwnParams(const Handle(IGESBasic_ExternalRefName)& theEnt,
                                                  const Handle(IGESData_IGESReaderData)&,
                                                  IGESData_ParamReader& thePR) const
{
  Handle(TCollection_HAsciiString) aName;
  thePR.ReadText(thePR.Current(), "External Reference Symbolic Name", aName);
  DirChecker(theEnt).CheckTypeAndForm(thePR.CCheck(), theEnt);
  theEnt->Init(aName);
}

void IGESBasic_ToolExternalRefName::WriteOwnParams(const Handle(IGESBasic_ExternalRefName)& theEnt,
                                                   IGESData_IGESWriter&                     theIW) const
{
  theIW.Send(theEnt->ReferenceName());
}

void IGESBasic_ToolExternalRefName::OwnShared(const Handle(IGESBasic_ExternalRefName)&, Interface_EntityIterator&) const
{
}

IGESData_DirChecker IGESBasic_ToolExternalRefName::DirChecker(const Handle(IGESBasic_ExternalRefName)&) const
{
  IGESData_DirChecker aDC(416, 3);
  aDC.Structure(IGESData_DefTypeVoid);
  aDC.LineFont(IGESData_DefTypeVoid);
  aDC.LineWeight(IGESData_DefTypeVoid);
  aDC.Color(IGESData_DefTypeVoid);
  aDC.GraphicsIgnored(-1);
  aDC.BlankStatusRequired(0);
  aDC.HierarchyStatusRequired(0);
  return aDC;
}

void IGESBasic_ToolExternalRefName::OwnCheck(const Handle(IGESBasic_ExternalRefName)&,
                                             const Interface_ShareTool&,
                                             Handle(Interface_Check)&) const
{
}

void IGESBasic_ToolExternalRefName::OwnCopy(const Handle(IGESBasic_ExternalRefName)& theFrom,
                                            const Handle(IGESBasic_ExternalRefName)& theTo,
                                            Interface_CopyTool&) const
{
  theTo->Init(IGESData_ToolHelpers::CopyText(theFrom->ReferenceName()));
}

void IGESBasic_ToolExternalRefName::OwnDump(const Handle(IGESBasic_ExternalRefName)& theEnt,
                                            const IGESData_IGESDumper&,
                                            const Handle(Message_Messenger)& theS,
                                            const Standard_Integer) const
{
  theS << "IGESBasic_ExternalRefName" << Message_EndLine;
  theS << "External Reference Symbolic Name : ";
  IGESData_ToolHelpers::DumpText(theS, theEnt->ReferenceName());
  theS << Message_EndLine;
}
