#include <IGESBasic_ToolHierarchy.hxx>

#include <IGESData_ToolHelpers.hxx>

IGESBasic_ToolHierarchy::IGESBasic_ToolHierarchy() {}

void IGESBasic_ToolHierarchy::ReadOwnParams(const Handle(IGESBasic_Hierarchy)& theEnt,
                                            const Handle(IGESData_IGESReaderData)&,
                                            IGESData_ParamReader& thePR) const
{
  Standard_Integer aNbPropVal = 0, aLineFont = 0, aView = 0, anEntityLevel = 0;
  Standard_Integer aBlankStatus = 0, aLineWeight = 0, aColorNum = 0;
  thePR.ReadInteger(thePR.Current(), "No. of Property values", aNbPropVal);
  thePR.ReadInteger(thePR.Current(), "LineFont", aLineFont);
  thePR.ReadInteger(thePR.Current(), "View", aView);
  thePR.ReadInteger(thePR.Current(), "Entity level", anEntityLevel);
  thePR.ReadInteger(thePR.Current(), "Blank status", aBlankStatus);
  thePR.ReadInteger(thePR.Current(), "Line weight", aLineWeight);
  thePR.ReadInteger(thePR.Current(), "Color number", aColorNum);
  DirChecker(theEnt).CheckTypeAndForm(thePR.CCheck(), theEnt);
  theEnt->Init(aNbPropVal, aLineFont, aView, anEntityLevel, aBlankStatus, aLineWeight, aColorNum);
}

void IGESBasic_ToolHierarchy::WriteOwnParams(const Handle(IGESBasic_Hierarchy)& theEnt,
                                             IGESData_IGESWriter&               theIW) const
{
  theIW.Send(theEnt->NbPropertyValues());
  theIW.Send(theEnt->NewLineFont());
  theIW.Send(theEnt->NewView());
  theIW.Send(theEnt->NewEntityLevel());
  theIW.Send(theEnt->NewBlankStatus());
  theIW.Send(theEnt->NewLineWeight());
  theIW.Send(theEnt->NewColorNum());
}

void IGESBasic_ToolHierarchy::OwnShared(const Handle(IGESBasic_Hierarchy)&, Interface_EntityIterator&) const {}

Standard_Boolean IGESBasic_ToolHierarchy::OwnCorrect(const Handle(IGESBasic_Hierarchy)& theEnt) const
{
  if (theEnt->NbPropertyValues() == 6)
    return Standard_False;
  theEnt->Init(6,
               theEnt->NewLineFont(),
               theEnt->NewView(),
               theEnt->NewEntityLevel(),
               theEnt->NewBlankStatus(),
               theEnt->NewLineWeight(),
               theEnt->NewColorNum());
  return Standard_True;
}

IGESData_DirChecker IGESBasic_ToolHierarchy::DirChecker(const Handle(IGESBasic_Hierarchy)&) const
{
  IGESData_DirChecker aDC(406, 10);
  aDC.Structure(IGESData_DefTypeVoid);
  aDC.GraphicsIgnored(-1);
  aDC.BlankStatusIgnored();
  aDC.UseFlagIgnored();
  aDC.HierarchyStatusIgnored();
  return aDC;
}

void IGESBasic_ToolHierarchy::OwnCheck(const Handle(IGESBasic_Hierarchy)& theEnt,
                                       const Interface_ShareTool&,
                                       Handle(Interface_Check)& theCheck) const
{
  const auto isSwitch = [](const Standard_Integer theVal) { return theVal == 0 || theVal == 1; };
  if (theEnt->NbPropertyValues() != 6)
    theCheck->AddFail("Number of Property Values != 6");
  if (!isSwitch(theEnt->NewLineFont()))
    theCheck->AddFail("InCorrect LineFont");
  if (!isSwitch(theEnt->NewView()))
    theCheck->AddFail("InCorrect View");
  if (!isSwitch(theEnt->NewEntityLevel()))
    theCheck->AddFail("InCorrect EntityLevel");
  if (!isSwitch(theEnt->NewLineWeight()))
    theCheck->AddFail("InCorrect LineWeight");
  if (!isSwitch(theEnt->NewColorNum()))
    theCheck->AddFail("InCorrect ColorNum");
}

void IGESBasic_ToolHierarchy::OwnCopy(const Handle(IGESBasic_Hierarchy)& theFrom,
                                      const Handle(IGESBasic_Hierarchy)& theTo,
                                      Interface_CopyTool&) const
{
  theTo->Init(6,
              theFrom->NewLineFont(),
              theFrom->NewView(),
              theFrom->NewEntityLevel(),
              theFrom->NewBlankStatus(),
              theFrom->NewLineWeight(),
              theFrom->NewColorNum());
}

void IGESBasic_ToolHierarchy::OwnDump(const Handle(IGESBasic_Hierarchy)& theEnt,
                                      const IGESData_IGESDumper&,
                                      const Handle(Message_Messenger)& theS,
                                      const Standard_Integer) const
{
  theS << "IGESBasic_Hierarchy" << Message_EndLine;
  theS << "Number of property values : " << theEnt->NbPropertyValues() << Message_EndLine;
  theS << "Line Font    : " << theEnt->NewLineFont() << Message_EndLine;
  theS << "View Number  : " << theEnt->NewView() << Message_EndLine;
  theS << "Entity level : " << theEnt->NewEntityLevel() << Message_EndLine;
  theS << "Blank status : " << theEnt->NewBlankStatus() << Message_EndLine;
  theS << "Line weight  : " << theEnt->NewLineWeight() << Message_EndLine;
  theS << "Color number : " << theEnt->NewColorNum() << Message_EndLine;
}
