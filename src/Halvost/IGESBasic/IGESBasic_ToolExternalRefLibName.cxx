#include <IGESBasic_ToolExternalRefLibName.hxx>

#include <IGESData_ToolHelpers.hxx>

IGESBasic_ToolExternalRefLibName::IGESBasic_ToolExternalRefLibName() {}

void IGESBasic_ToolExternalRefLibName::ReadOwnParams(const Handle(IGESBasic_ExternalRefLibName)& theEnt,
                                                     const Handle(IGESData_IGESReaderData)&,
                                                     IGESData_ParamReader& thePR) const
{
  Handle(TCollection_HAsciiString) aLibName, aName;
  thePR.ReadText(thePR.Current(), "Name of Library", aLibName);
  thePR.ReadText(thePR.Current(), "External Reference Symbolic Name", aName);
  DirChecker(theEnt).CheckTypeAndForm(thePR.CCheck(), theEnt);
  theEnt->Init(aLibName, aName);
}

void IGESBasic_ToolExternalRefLibName::WriteOwnParams(const Handle(IGESBasic_ExternalRefLibName)& theEnt,
                                                      IGESData_IGESWriter&                        theIW) const
{
  theIW.Send(theEnt->LibraryName());
  theIW.Send(theEnt->ReferenceName());
}

void IGESBasic_ToolExternalRefLibName::OwnShared(const Handle(IGESBasic_ExternalRefLibName)&,
                                                 Interface_EntityIterator&) const
{
}

IGESData_DirChecker IGESBasic_ToolExternalRefLibName::DirChecker(const Handle(IGESBasic_ExternalRefLibName)&) const
{
  IGESData_DirChecker aDC(416, 4);
  aDC.Structure(IGESData_DefTypeVoid);
  aDC.LineFont(IGESData_DefTypeVoid);
  aDC.LineWeight(IGESData_DefTypeVoid);
  aDC.Color(IGESData_DefTypeVoid);
  aDC.GraphicsIgnored(-1);
  aDC.BlankStatusRequired(0);
  aDC.HierarchyStatusRequired(0);
  return aDC;
}

void IGESBasic_ToolExternalRefLibName::OwnCheck(const Handle(IGESBasic_ExternalRefLibName)&,
                                                const Interface_ShareTool&,
                                                Handle(Interface_Check)&) const
{
}

void IGESBasic_ToolExternalRefLibName::OwnCopy(const Handle(IGESBasic_ExternalRefLibName)& theFrom,
                                               const Handle(IGESBasic_ExternalRefLibName)& theTo,
                                               Interface_CopyTool&) const
{
  theTo->Init(IGESData_ToolHelpers::CopyText(theFrom->LibraryName()),
              IGESData_ToolHelpers::CopyText(theFrom->ReferenceName()));
}

void IGESBasic_ToolExternalRefLibName::OwnDump(const Handle(IGESBasic_ExternalRefLibName)& theEnt,
                                               const IGESData_IGESDumper&,
                                               const Handle(Message_Messenger)& theS,
                                               const Standard_Integer) const
{
  theS << "IGESBasic_ExternalRefLibName" << Message_EndLine;
  theS << "Name of Library : ";
  IGESData_ToolHelpers::DumpText(theS, theEnt->LibraryName());
  theS << Message_EndLine;
  theS << "External Reference Symbolic Name : ";
  IGESData_ToolHelpers::DumpText(theS, theEnt->ReferenceName());
  theS << Message_EndLine;
}
