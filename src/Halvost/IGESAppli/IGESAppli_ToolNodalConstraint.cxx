/*
 * Links one node to a list of tabular data entities, one per case, together with a constraint
 * type. The number of cases comes first in the parameter list, but the type and the node stand
 * between it and the case pointers, so the count must be held until they have been read. The same
 * node and case references are then followed when writing, listing shared entities, copying and
 * dumping. Errors in the count are reported while reading, and the type is judged later by the
 * check.
 */
#include <IGESAppli_ToolNodalConstraint.hxx>

#include <IGESData_ToolHelpers.hxx>

void IGESAppli_ToolNodalConstraint::ReadOwnParams(const Handle(IGESAppli_NodalConstraint)& theEnt,
                                                  const Handle(IGESData_IGESReaderData)&   theIR,
                                                  IGESData_ParamReader&                    thePR) const
{
  // Each case takes one pointer, after the type and the node.
  Standard_Integer                        aNb = 0;
  const IGESData_ToolHelpers::CountStatus aStatus = IGESData_ToolHelpers::ReadCount(thePR, "Number of cases", aNb, 1);
  // A count that is too large and one below 1 give different messages. Neither stops the method:
  // type and node are still read, so their own errors are reported as well.
  if (aStatus == IGESData_ToolHelpers::CountTooLarge)
    IGESData_ToolHelpers::ReportCount(thePR, aStatus, "Number of cases");
  else if (aNb < 1)
    thePR.AddFail("Number of cases: Not Positive", "");
  Standard_Integer       aType = 0;
  Handle(IGESAppli_Node) aNode;
  thePR.ReadInteger(thePR.Current(), "Type of Constraint", aType);
  thePR.ReadEntity(theIR, thePR.Current(), "Node", STANDARD_TYPE(IGESAppli_Node), aNode);
  // The array is created only for a positive count, so the handle is null when there are no cases.
  // The loop then makes no pass and does not touch it.
  Handle(IGESDefs_HArray1OfTabularData) aCases;
  if (aNb > 0)
    aCases = new IGESDefs_HArray1OfTabularData(1, aNb);
  for (Standard_Integer i = 1; i <= aNb; ++i)
  {
    Handle(IGESDefs_TabularData) aData;
    // STANDARD_TYPE restricts what the pointer may refer to. If the read fails, the slot keeps its
    // null handle and the later cases stay at their own index.
    if (thePR.ReadEntity(theIR, thePR.Current(), "Tabular Data Property", STANDARD_TYPE(IGESDefs_TabularData), aData))
      aCases->SetValue(i, aData);
  }

  DirChecker(theEnt).CheckTypeAndForm(thePR.CCheck(), theEnt);
  theEnt->Init(aType, aNode, aCases);
}

void IGESAppli_ToolNodalConstraint::WriteOwnParams(const Handle(IGESAppli_NodalConstraint)& theEnt,
                                                   IGESData_IGESWriter&                     theIW) const
{
  theIW.Send(theEnt->NbCases());
  theIW.Send(theEnt->Type());
  // The handle is converted to the base entity type, so the reference is sent as an entity
  // pointer. The case pointers below are treated the same way.
  theIW.Send(Handle(IGESData_IGESEntity)(theEnt->NodeEntity()));
  for (Standard_Integer i = 1; i <= theEnt->NbCases(); ++i)
    theIW.Send(Handle(IGESData_IGESEntity)(theEnt->TabularData(i)));
}

// The list must cover the references that WriteOwnParams sends, here the node and the tabular
// data. A reference left out would be missing when the entities this one depends on are gathered.
void IGESAppli_ToolNodalConstraint::OwnShared(const Handle(IGESAppli_NodalConstraint)& theEnt,
                                              Interface_EntityIterator&                theIter) const
{
  theIter.GetOneItem(theEnt->NodeEntity());
  for (Standard_Integer i = 1; i <= theEnt->NbCases(); ++i)
    theIter.GetOneItem(theEnt->TabularData(i));
}

IGESData_DirChecker IGESAppli_ToolNodalConstraint::DirChecker(const Handle(IGESAppli_NodalConstraint)&) const
{
  IGESData_DirChecker aDC(418, 0);
  // The void settings require these directory fields to be undefined.
  aDC.Structure(IGESData_DefTypeVoid);
  aDC.LineFont(IGESData_DefTypeVoid);
  aDC.LineWeight(IGESData_DefTypeVoid);
  aDC.Color(IGESData_DefTypeVoid);
  // The -1 stands for no particular hierarchy status, so the graphic attributes count as ignored
  // whatever that status is.
  aDC.GraphicsIgnored(-1);
  aDC.HierarchyStatusIgnored();
  return aDC;
}

void IGESAppli_ToolNodalConstraint::OwnCheck(const Handle(IGESAppli_NodalConstraint)& theEnt,
                                             const Interface_ShareTool&,
                                             Handle(Interface_Check)& theCheck) const
{
  // Types 1 and 2 pass; 0, which is what a failed read of the type leaves behind, is reported.
  if (theEnt->Type() != 1 && theEnt->Type() != 2)
    theCheck->AddFail("Type of Constraint != 1,2", "");
}

void IGESAppli_ToolNodalConstraint::OwnCopy(const Handle(IGESAppli_NodalConstraint)& theFrom,
                                            const Handle(IGESAppli_NodalConstraint)& theTo,
                                            Interface_CopyTool&                      theTC) const
{
  // References are copied with the help of theTC, which knows the results of the running copy, so
  // that the new entity does not simply point back at the source's node.
  const Handle(IGESAppli_Node) aNode = IGESData_ToolHelpers::CopyEntity<IGESAppli_Node>(theFrom->NodeEntity(), theTC);
  Handle(IGESDefs_HArray1OfTabularData) aCases;
  if (theFrom->NbCases() > 0)
    aCases = new IGESDefs_HArray1OfTabularData(1, theFrom->NbCases());
  // The case index is kept, so case i of the copy corresponds to case i of the source.
  for (Standard_Integer i = 1; i <= theFrom->NbCases(); ++i)
    aCases->SetValue(i, IGESData_ToolHelpers::CopyEntity<IGESDefs_TabularData>(theFrom->TabularData(i), theTC));
  theTo->Init(theFrom->Type(), aNode, aCases);
}

void IGESAppli_ToolNodalConstraint::OwnDump(const Handle(IGESAppli_NodalConstraint)& theEnt,
                                            const IGESData_IGESDumper&               theDumper,
                                            const Handle(Message_Messenger)&         theS,
                                            const Standard_Integer                   theLevel) const
{
  theS << "IGESAppli_NodalConstraint" << Message_EndLine;
  theS << "Type of Constraint : " << theEnt->Type() << Message_EndLine;
  theS << "Node : ";
  IGESData_ToolHelpers::DumpRef(theDumper, theS, theLevel, theEnt->NodeEntity());
  theS << Message_EndLine;
  theS << "Tabular Data Properties : ";
  // The lambda turns a 1-based case index into a base entity handle, the form a general entity
  // list can print. It captures theEnt by reference, so it must be used within this call.
  IGESData_ToolHelpers::DumpEntityList(theDumper, theS, theLevel, theEnt->NbCases(), [&](const Standard_Integer i) {
    return Handle(IGESData_IGESEntity)(theEnt->TabularData(i));
  });
  theS << Message_EndLine;
}
