/*
 * Transfers a finite element, made of a topology type, a list of nodes and a type name, between
 * entity and file, and shares, copies and dumps it. The name comes after a node list of variable
 * length, so it can be located only if the node count was read. An element without nodes has a
 * null list, and the methods pass the list as it is to the helpers of IGESData_ToolHelpers.
 */
#include <IGESAppli_ToolFiniteElement.hxx>

#include <IGESData_ToolHelpers.hxx>

void IGESAppli_ToolFiniteElement::ReadOwnParams(const Handle(IGESAppli_FiniteElement)& theEnt,
                                                const Handle(IGESData_IGESReaderData)& theIR,
                                                IGESData_ParamReader&                  thePR) const
{
  Standard_Integer                 aTopology = 0;
  Handle(TCollection_HAsciiString) aName;
  thePR.ReadInteger(thePR.Current(), "Topology type", aTopology);
  // A count of 0 makes no node list; a refused count ends the reading.
  Standard_Integer                        aNb = 0;
  // The 1 is the least number of parameters per item: each node is one reference.
  const IGESData_ToolHelpers::CountStatus aStatus =
    IGESData_ToolHelpers::ReadCount(thePR, "No. of nodes defining element", aNb, 1);
  IGESData_ToolHelpers::ReportCount(thePR, aStatus, "No. of nodes defining element");
  Handle(IGESAppli_HArray1OfNode) aNodes;
  if (aNb > 0)
    aNodes = new IGESAppli_HArray1OfNode(1, aNb);
  for (Standard_Integer i = 1; i <= aNb; ++i)
  {
    Handle(IGESAppli_Node) aNode;
    // A node that cannot be read leaves its slot null, so the nodes after it keep their positions
    // in the list.
    if (thePR.ReadEntity(theIR, thePR.Current(), "Node defining element", STANDARD_TYPE(IGESAppli_Node), aNode))
      aNodes->SetValue(i, aNode);
  }
  // After a refused count the current parameter may be a node and not the name, so the name is
  // left null.
  if (aStatus == IGESData_ToolHelpers::CountRead)
    thePR.ReadText(thePR.Current(), "Element type name", aName);

  DirChecker(theEnt).CheckTypeAndForm(thePR.CCheck(), theEnt);
  theEnt->Init(aTopology, aNodes, aName);
}

void IGESAppli_ToolFiniteElement::WriteOwnParams(const Handle(IGESAppli_FiniteElement)& theEnt,
                                                 IGESData_IGESWriter&                   theIW) const
{
  theIW.Send(theEnt->Topology());
  // The count comes from the list itself, so the number written and the nodes that follow agree.
  IGESData_ToolHelpers::SendCountAndItems(theIW, theEnt->myNodes);
  theIW.Send(theEnt->Name());
}

void IGESAppli_ToolFiniteElement::OwnShared(const Handle(IGESAppli_FiniteElement)& theEnt,
                                            Interface_EntityIterator&              theIter) const
{
  IGESData_ToolHelpers::ShareItems(theIter, theEnt->myNodes);
}

IGESData_DirChecker IGESAppli_ToolFiniteElement::DirChecker(const Handle(IGESAppli_FiniteElement)&) const
{
  // Only type 136 with form 0 is accepted; line font and colour are free, structure and line
  // weight must be void.
  IGESData_DirChecker aDC(136, 0);
  aDC.Structure(IGESData_DefTypeVoid);
  aDC.LineFont(IGESData_DefTypeAny);
  aDC.LineWeight(IGESData_DefTypeVoid);
  aDC.Color(IGESData_DefTypeAny);
  aDC.BlankStatusIgnored();
  aDC.SubordinateStatusIgnored();
  aDC.UseFlagIgnored();
  aDC.HierarchyStatusIgnored();
  return aDC;
}

// There is no rule on the parameters: the topology type is not compared with the number of nodes.
void IGESAppli_ToolFiniteElement::OwnCheck(const Handle(IGESAppli_FiniteElement)&,
                                           const Interface_ShareTool&,
                                           Handle(Interface_Check)&) const
{
}

void IGESAppli_ToolFiniteElement::OwnCopy(const Handle(IGESAppli_FiniteElement)& theFrom,
                                          const Handle(IGESAppli_FiniteElement)& theTo,
                                          Interface_CopyTool&                    theTC) const
{
  // The nodes go through the copy tool so that the new element refers to their copies, whereas the
  // name is a text and needs no such tool.
  theTo->Init(theFrom->Topology(), IGESData_ToolHelpers::CopyEntities(theFrom->myNodes, theTC),
              IGESData_ToolHelpers::CopyText(theFrom->Name()));
}

void IGESAppli_ToolFiniteElement::OwnDump(const Handle(IGESAppli_FiniteElement)& theEnt,
                                          const IGESData_IGESDumper&             theDumper,
                                          const Handle(Message_Messenger)&       theS,
                                          const Standard_Integer                 theLevel) const
{
  theS << "IGESAppli_FiniteElement" << Message_EndLine;
  theS << "Topology type : " << theEnt->Topology() << Message_EndLine;
  theS << "Nodes : ";
  IGESData_ToolHelpers::DumpEntities(theDumper, theS, theLevel, theEnt->myNodes);
  theS << Message_EndLine;
  theS << "Element Name : ";
  // The name may be null, after a refused count for instance, and a null handle cannot be asked
  // for its text.
  if (theEnt->Name().IsNull())
    theS << "(undefined)";
  else
    theS << theEnt->Name()->String();
  theS << Message_EndLine;
}
