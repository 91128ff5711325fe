/*
 * Handles the flow associativity (type 402, form 18): three single values and six lists, which
 * IGESAppli_FlowLists reads, writes, shares, copies and dumps. In the file the six counts come
 * first, then the type of flow and the function flag, and only then the items of the lists.
 * Reading therefore keeps the counts in an array until the items are reached, and writing follows
 * the same sequence. The check covers just the single values.
 */
#include <IGESAppli_ToolFlow.hxx>

#include <IGESAppli_FlowLists.hxx>
#include <IGESAppli_PropertyRules.hxx>

void IGESAppli_ToolFlow::ReadOwnParams(const Handle(IGESAppli_Flow)&          theEnt,
                                       const Handle(IGESData_IGESReaderData)& theIR,
                                       IGESData_ParamReader&                  thePR) const
{
  // The texts stand in the order in which the counts are read: associativities, connect points,
  // joins, names, text displays, continuation flows. Changing the order would attach a message to
  // the wrong count.
  static const Standard_CString THE_NOT_POSITIVE[IGESAppli_FlowLists::NbLists] = {
    "Number of Flow Associativities: Not Positive", "Number of Connect Points: Not Positive",
    "Number of Joins: Not Positive",                "Number of Flow Names: Not Positive",
    "Number of Text Displays: Not Positive",        "Number of Continuation Flows Not Positive"};
  // These are the defaults for omitted parameters: 2 context flags, the number OwnCheck demands,
  // and 0 for the type and the function.
  Standard_Integer aNbContextFlags = 2, aTypeOfFlow = 0, aFunctionFlag = 0;
  Standard_Integer aCounts[IGESAppli_FlowLists::NbLists] = {0, 0, 0, 0, 0, 0};
  // An omitted parameter is skipped and the default stays; the skip is needed so that the next
  // read starts at the right parameter.
  if (thePR.DefinedElseSkip())
    thePR.ReadInteger(thePR.Current(), "Number of Context Flags", aNbContextFlags);
  IGESAppli_FlowLists::ReadCounts(thePR, THE_NOT_POSITIVE, aCounts);
  if (thePR.DefinedElseSkip())
    thePR.ReadInteger(thePR.Current(), "Type of Flow", aTypeOfFlow);
  if (thePR.DefinedElseSkip())
    thePR.ReadInteger(thePR.Current(), "Function Flag", aFunctionFlag);
  IGESAppli_FlowLists aLists;
  // Must come after the two flags above, which lie between the counts and the items.
  aLists.ReadItems(thePR, theIR, aCounts, "Continuation Flow Associativities");

  DirChecker(theEnt).CheckTypeAndForm(thePR.CCheck(), theEnt);
  theEnt->Init(aNbContextFlags, aTypeOfFlow, aFunctionFlag, aLists.myFlowAssocs, aLists.myConnectPoints,
               aLists.myJoins, aLists.myFlowNames, aLists.myTextDisplayTemplates, aLists.myContFlowAssocs);
}

void IGESAppli_ToolFlow::WriteOwnParams(const Handle(IGESAppli_Flow)& theEnt, IGESData_IGESWriter& theIW) const
{
  theIW.Send(theEnt->NbContextFlags());
  // The counts are sent apart from the items because the two flags have to go between them.
  IGESAppli_FlowLists::SendCounts(*theEnt, theIW);
  theIW.Send(theEnt->TypeOfFlow());
  theIW.Send(theEnt->FunctionFlag());
  IGESAppli_FlowLists::SendItems(*theEnt, theIW);
}

void IGESAppli_ToolFlow::OwnShared(const Handle(IGESAppli_Flow)& theEnt, Interface_EntityIterator& theIter) const
{
  IGESAppli_FlowLists::Share(*theEnt, theIter);
}

Standard_Boolean IGESAppli_ToolFlow::OwnCorrect(const Handle(IGESAppli_Flow)& theEnt) const
{
  // The correction is left to the entity, whose result is passed on.
  return theEnt->OwnCorrect();
}

IGESData_DirChecker IGESAppli_ToolFlow::DirChecker(const Handle(IGESAppli_Flow)&) const
{
  return IGESAppli_PropertyRules::Checker(402, 18, Standard_True, 3);
}

void IGESAppli_ToolFlow::OwnCheck(const Handle(IGESAppli_Flow)& theEnt,
                                  const Interface_ShareTool&,
                                  Handle(Interface_Check)& theCheck) const
{
  if (theEnt->NbContextFlags() != 2)
    theCheck->AddFail("Number of Context Flags != 2", "");
  // 0 is valid and means not specified, for the type as for the function flag.
  if (theEnt->TypeOfFlow() < 0 || theEnt->TypeOfFlow() > 2)
    theCheck->AddFail("Type of Flow != 0,1,2", "");
  if (theEnt->FunctionFlag() < 0 || theEnt->FunctionFlag() > 2)
    theCheck->AddFail("Function Flag != 0,1,2", "");
}

void IGESAppli_ToolFlow::OwnCopy(const Handle(IGESAppli_Flow)& theFrom,
                                 const Handle(IGESAppli_Flow)& theTo,
                                 Interface_CopyTool&           theTC) const
{
  // The six lists are copied first, with the entities they refer to going through the copy tool,
  // then given to Init along with the single values.
  const IGESAppli_FlowLists aLists = IGESAppli_FlowLists::Copy(*theFrom, theTC);
  theTo->Init(theFrom->NbContextFlags(), theFrom->TypeOfFlow(), theFrom->FunctionFlag(), aLists.myFlowAssocs,
              aLists.myConnectPoints, aLists.myJoins, aLists.myFlowNames, aLists.myTextDisplayTemplates,
              aLists.myContFlowAssocs);
}

void IGESAppli_ToolFlow::OwnDump(const Handle(IGESAppli_Flow)&    theEnt,
                                 const IGESData_IGESDumper&       theDumper,
                                 const Handle(Message_Messenger)& theS,
                                 const Standard_Integer           theLevel) const
{
  theS << "IGESAppli_Flow" << Message_EndLine;
  theS << "Number of Context Flags : " << theEnt->NbContextFlags() << Message_EndLine;
  theS << "Type of Flow : " << theEnt->TypeOfFlow();
  switch (theEnt->TypeOfFlow())
  {
    case 1: theS << " (logical)"; break;
    case 2: theS << " (physical)"; break;
    // Covers 0 and also values that OwnCheck refuses: a type of 5 is shown as "5 (not specified)".
    default: theS << " (not specified)"; break;
  }
  theS << Message_EndLine << "Function Flag : " << theEnt->FunctionFlag();
  switch (theEnt->FunctionFlag())
  {
    case 1: theS << " (electrical signal)"; break;
    case 2: theS << " (fluid flow path)"; break;
    default: theS << " (not specified)"; break;
  }
  theS << Message_EndLine;
  // The line end is passed as a function, so that IGESAppli_FlowLists can place it within its own
  // output.
  IGESAppli_FlowLists::Dump(*theEnt, theDumper, theS, theLevel, [&]() { theS << Message_EndLine; });
}
