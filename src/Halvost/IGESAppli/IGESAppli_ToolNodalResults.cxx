#include <IGESAppli_ToolNodalResults.hxx>

#include <IGESAppli_ResultForms.hxx>
#include <IGESData_ToolHelpers.hxx>

void IGESAppli_ToolNodalResults::ReadOwnParams(const Handle(IGESAppli_NodalResults)&  theEnt,
                                               const Handle(IGESData_IGESReaderData)& theIR,
                                               IGESData_ParamReader&                  thePR) const
{
  Handle(IGESDimen_GeneralNote) aNote;
  Standard_Integer              aSubcase = 0, aNbValues = 0, aNbNodes = 0;
  Standard_Real                 aTime = 0.0;
  thePR.ReadEntity(theIR, thePR.Current(), "General Note describing the analysis case",
                   STANDARD_TYPE(IGESDimen_GeneralNote), aNote);
  thePR.ReadInteger(thePR.Current(), "Subcase number", aSubcase);
  thePR.ReadReal(thePR.Current(), "Analysis time used", aTime);
  // A number of values that is not read reads no value; a negative one, or
  // one beyond the parameters left, cannot size the rows and is refused.
  Standard_Boolean aValuesRead = thePR.ReadInteger(thePR.Current(), "No. of values", aNbValues);
  if (aValuesRead && (aNbValues < 0 || !IGESData_ToolHelpers::Holds(thePR, aNbValues)))
  {
    IGESData_ToolHelpers::ReportCount(thePR,
                                      aNbValues < 0 ? IGESData_ToolHelpers::CountNegative
                                                    : IGESData_ToolHelpers::CountTooLarge,
                                      "No. of values");
    IGESData_ToolHelpers::LosePlace(thePR);
    aNbValues   = 0;
    aValuesRead = Standard_False;
  }
  const IGESData_ToolHelpers::CountStatus aStatus =
    IGESData_ToolHelpers::ReadCount(thePR, "No. of nodes", aNbNodes, 2 + aNbValues);
  IGESData_ToolHelpers::ReportCount(thePR, aStatus, "No. of nodes");

  Handle(TColStd_HArray1OfInteger) anIdents;
  Handle(IGESAppli_HArray1OfNode)  aNodes;
  Handle(TColStd_HArray2OfReal)    aData;
  if (aNbNodes > 0)
  {
    if (aNbValues > 0)
      aData = new TColStd_HArray2OfReal(1, aNbNodes, 1, aNbValues, 0.0);
    aNodes   = new IGESAppli_HArray1OfNode(1, aNbNodes);
    anIdents = new TColStd_HArray1OfInteger(1, aNbNodes, 0);
  }
  for (Standard_Integer i = 1; i <= aNbNodes; ++i)
  {
    Standard_Integer       anIdent = 0;
    Handle(IGESAppli_Node) aNode;
    if (thePR.ReadInteger(thePR.Current(), "Node no. identifier", anIdent))
      anIdents->SetValue(i, anIdent);
    if (thePR.ReadEntity(theIR, thePR.Current(), "FEM Node", STANDARD_TYPE(IGESAppli_Node), aNode))
      aNodes->SetValue(i, aNode);
    if (!aValuesRead)
      continue;
    for (Standard_Integer j = 1; j <= aNbValues; ++j)
    {
      Standard_Real aVal = 0.0;
      if (thePR.ReadReal(thePR.Current(), "Value", aVal))
        aData->SetValue(i, j, aVal);
    }
  }

  DirChecker(theEnt).CheckTypeAndForm(thePR.CCheck(), theEnt);
  theEnt->Init(aNote, aSubcase, aTime, anIdents, aNodes, aData);
}

void IGESAppli_ToolNodalResults::WriteOwnParams(const Handle(IGESAppli_NodalResults)& theEnt,
                                                IGESData_IGESWriter&                  theIW) const
{
  theIW.Send(theEnt->Note());
  theIW.Send(theEnt->SubCaseNumber());
  theIW.Send(theEnt->Time());
  theIW.Send(theEnt->NbData());
  theIW.Send(theEnt->NbNodes());
  for (Standard_Integer i = 1; i <= theEnt->NbNodes(); ++i)
  {
    theIW.Send(theEnt->NodeIdentifier(i));
    theIW.Send(theEnt->Node(i));
    for (Standard_Integer j = 1; j <= theEnt->NbData(); ++j)
      theIW.Send(theEnt->Data(i, j));
  }
}

void IGESAppli_ToolNodalResults::OwnShared(const Handle(IGESAppli_NodalResults)& theEnt,
                                           Interface_EntityIterator&             theIter) const
{
  theIter.GetOneItem(theEnt->Note());
  for (Standard_Integer i = 1; i <= theEnt->NbNodes(); ++i)
    theIter.GetOneItem(theEnt->Node(i));
}

IGESData_DirChecker IGESAppli_ToolNodalResults::DirChecker(const Handle(IGESAppli_NodalResults)&) const
{
  IGESData_DirChecker aDC(146, 0, 34);
  aDC.Structure(IGESData_DefTypeVoid);
  aDC.LineFont(IGESData_DefTypeVoid);
  aDC.LineWeight(IGESData_DefTypeVoid);
  aDC.Color(IGESData_DefTypeAny);
  aDC.BlankStatusIgnored();
  aDC.UseFlagRequired(3);
  aDC.HierarchyStatusIgnored();
  return aDC;
}

void IGESAppli_ToolNodalResults::OwnCheck(const Handle(IGESAppli_NodalResults)& theEnt,
                                          const Interface_ShareTool&,
                                          Handle(Interface_Check)& theCheck) const
{
  IGESAppli_ResultForms::Check(theEnt->FormNumber(), theEnt->NbData(), theCheck);
}

void IGESAppli_ToolNodalResults::OwnCopy(const Handle(IGESAppli_NodalResults)& theFrom,
                                         const Handle(IGESAppli_NodalResults)& theTo,
                                         Interface_CopyTool&                   theTC) const
{
  const Standard_Integer           aNbNodes  = theFrom->NbNodes();
  const Standard_Integer           aNbValues = theFrom->NbData();
  Handle(TColStd_HArray1OfInteger) anIdents;
  Handle(IGESAppli_HArray1OfNode)  aNodes;
  Handle(TColStd_HArray2OfReal)    aData;
  if (aNbNodes > 0)
  {
    anIdents = new TColStd_HArray1OfInteger(1, aNbNodes);
    aNodes   = new IGESAppli_HArray1OfNode(1, aNbNodes);
    if (aNbValues > 0)
      aData = new TColStd_HArray2OfReal(1, aNbNodes, 1, aNbValues);
    for (Standard_Integer i = 1; i <= aNbNodes; ++i)
    {
      anIdents->SetValue(i, theFrom->NodeIdentifier(i));
      aNodes->SetValue(i, IGESData_ToolHelpers::CopyEntity<IGESAppli_Node>(theFrom->Node(i), theTC));
      for (Standard_Integer j = 1; j <= aNbValues; ++j)
        aData->SetValue(i, j, theFrom->Data(i, j));
    }
  }
  theTo->Init(IGESData_ToolHelpers::CopyEntity<IGESDimen_GeneralNote>(theFrom->Note(), theTC), theFrom->SubCaseNumber(),
              theFrom->Time(), anIdents, aNodes, aData);
  theTo->SetFormNumber(theFrom->FormNumber());
}

void IGESAppli_ToolNodalResults::OwnDump(const Handle(IGESAppli_NodalResults)& theEnt,
                                         const IGESData_IGESDumper&            theDumper,
                                         const Handle(Message_Messenger)&      theS,
                                         const Standard_Integer                theLevel) const
{
  theS << "IGESAppli_NodalResults" << Message_EndLine;
  theS << "General Note : ";
  IGESData_ToolHelpers::DumpRef(theDumper, theS, theLevel, theEnt->Note());
  theS << Message_EndLine;
  theS << "Analysis subcase number : " << theEnt->SubCaseNumber() << "  ";
  theS << "Time used : " << theEnt->Time() << Message_EndLine;
  theS << "No. of nodes : " << theEnt->NbNodes() << "  ";
  theS << "No. of values for a node : " << theEnt->NbData() << Message_EndLine;
  theS << "Node Identifiers : " << Message_EndLine;
  theS << "Nodes : " << Message_EndLine;
  theS << "Data : ";
  if (theLevel < 6)
    theS << " [ask level > 5]";
  theS << Message_EndLine;
  if (theLevel <= 4)
    return;
  for (Standard_Integer i = 1; i <= theEnt->NbNodes(); ++i)
  {
    theS << "[" << i << "]: ";
    theS << "NodeIdentifier : " << theEnt->NodeIdentifier(i) << "  ";
    theS << "Node : ";
    theDumper.Dump(theEnt->Node(i), theS, 1, -1);
    theS << Message_EndLine;
    if (theLevel < 6)
      continue;
    theS << "Data : [ ";
    for (Standard_Integer j = 1; j <= theEnt->NbData(); ++j)
      theS << "  " << theEnt->Data(i, j);
    theS << " ]" << Message_EndLine;
  }
}
