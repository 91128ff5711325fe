#include <IGESAppli_ToolPipingFlow.hxx>

#include <IGESAppli_FlowLists.hxx>
#include <IGESAppli_PropertyRules.hxx>

void IGESAppli_ToolPipingFlow::ReadOwnParams(const Handle(IGESAppli_PipingFlow)&    theEnt,
                                             const Handle(IGESData_IGESReaderData)& theIR,
                                             IGESData_ParamReader&                  thePR) const
{
  static const Standard_CString THE_NOT_POSITIVE[IGESAppli_FlowLists::NbLists] = {
    "Number of Flow Associativities: Not Positive", "Number of Connect Points: Not Positive",
    "Number of Joins: Not Positive",                "Number of Flow Names: Not Positive",
    "Number of Text Displays: Not Positive",        "Number of Continuation Flows: Not Positive"};
  Standard_Integer aNbContextFlags = 1, aTypeOfFlow = 0;
  Standard_Integer aCounts[IGESAppli_FlowLists::NbLists] = {0, 0, 0, 0, 0, 0};
  if (thePR.DefinedElseSkip())
    thePR.ReadInteger(thePR.Current(), "Number of Context Flags", aNbContextFlags);
  IGESAppli_FlowLists::ReadCounts(thePR, THE_NOT_POSITIVE, aCounts);
  if (thePR.DefinedElseSkip())
    thePR.ReadInteger(thePR.Current(), "Type of Flow", aTypeOfFlow);
  IGESAppli_FlowLists aLists;
  aLists.ReadItems(thePR, theIR, aCounts, "Continuation Flow Assocs");

  DirChecker(theEnt).CheckTypeAndForm(thePR.CCheck(), theEnt);
  theEnt->Init(aNbContextFlags, aTypeOfFlow, aLists.myFlowAssocs, aLists.myConnectPoints, aLists.myJoins,
               aLists.myFlowNames, aLists.myTextDisplayTemplates, aLists.myContFlowAssocs);
}

void IGESAppli_ToolPipingFlow::WriteOwnParams(const Handle(IGESAppli_PipingFlow)& theEnt,
                                              IGESData_IGESWriter&                theIW) const
{
  theIW.Send(theEnt->NbContextFlags());
  IGESAppli_FlowLists::SendCounts(*theEnt, theIW);
  theIW.Send(theEnt->TypeOfFlow());
  IGESAppli_FlowLists::SendItems(*theEnt, theIW);
}

void IGESAppli_ToolPipingFlow::OwnShared(const Handle(IGESAppli_PipingFlow)& theEnt,
                                         Interface_EntityIterator&           theIter) const
{
  IGESAppli_FlowLists::Share(*theEnt, theIter);
}

Standard_Boolean IGESAppli_ToolPipingFlow::OwnCorrect(const Handle(IGESAppli_PipingFlow)& theEnt) const
{
  return theEnt->OwnCorrect();
}

IGESData_DirChecker IGESAppli_ToolPipingFlow::DirChecker(const Handle(IGESAppli_PipingFlow)&) const
{
  return IGESAppli_PropertyRules::Checker(402, 20, Standard_True, 3);
}

void IGESAppli_ToolPipingFlow::OwnCheck(const Handle(IGESAppli_PipingFlow)& theEnt,
                                        const Interface_ShareTool&,
                                        Handle(Interface_Check)& theCheck) const
{
  if (theEnt->NbContextFlags() != 1)
    theCheck->AddFail("Number of Context Flags != 1", "");
  if (theEnt->TypeOfFlow() < 0 || theEnt->TypeOfFlow() > 2)
    theCheck->AddFail("Type of Flow != 0,1,2", "");
}

void IGESAppli_ToolPipingFlow::OwnCopy(const Handle(IGESAppli_PipingFlow)& theFrom,
                                       const Handle(IGESAppli_PipingFlow)& theTo,
                                       Interface_CopyTool&                 theTC) const
{
  const IGESAppli_FlowLists aLists = IGESAppli_FlowLists::Copy(*theFrom, theTC);
  theTo->Init(theFrom->NbContextFlags(), theFrom->TypeOfFlow(), aLists.myFlowAssocs, aLists.myConnectPoints,
              aLists.myJoins, aLists.myFlowNames, aLists.myTextDisplayTemplates, aLists.myContFlowAssocs);
}

void IGESAppli_ToolPipingFlow::OwnDump(const Handle(IGESAppli_PipingFlow)& theEnt,
                                       const IGESData_IGESDumper&          theDumper,
                                       const Handle(Message_Messenger)&    theS,
                                       const Standard_Integer              theLevel) const
{
  theS << "IGESAppli_PipingFlow" << Message_EndLine;
  theS << "Number of Context Flags : " << theEnt->NbContextFlags() << Message_EndLine;
  theS << "Type of Flow : " << theEnt->TypeOfFlow() << Message_EndLine;
  IGESAppli_FlowLists::Dump(*theEnt, theDumper, theS, theLevel, []() {});
  theS << Message_EndLine;
}
