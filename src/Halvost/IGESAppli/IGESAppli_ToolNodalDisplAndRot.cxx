/*
 * Stores results of several analysis cases for a set of nodes: one note per case, and for each
 * node a number, a node reference, and a translation and rotation vector per case. The vectors
 * form a table kept as an array of arrays, with the node as the outer index and the case as the
 * inner one. The case count must be known before the nodes can be read, because it fixes how many
 * parameters a node takes. Writing repeats the reading order, and copying rebuilds the same nested
 * arrays.
 */
#include <IGESAppli_ToolNodalDisplAndRot.hxx>

#include <IGESData_ToolHelpers.hxx>

void IGESAppli_ToolNodalDisplAndRot::ReadOwnParams(const Handle(IGESAppli_NodalDisplAndRot)& theEnt,
                                                   const Handle(IGESData_IGESReaderData)&    theIR,
                                                   IGESData_ParamReader&                     thePR) const
{
  // A handle stays null when the count it depends on is 0, and Init is given the null handles in
  // that case.
  Handle(IGESDimen_HArray1OfGeneralNote)  aNotes;
  Handle(TColStd_HArray1OfInteger)        anIdents;
  Handle(IGESAppli_HArray1OfNode)         aNodes;
  Handle(IGESBasic_HArray1OfHArray1OfXYZ) aTrans, aRots;

  // A count that is not read, negative or beyond the entity is 0 and ends
  // the reading of the entity after its own parameters.
  Standard_Integer                  aNbCases = 0, aNbNodes = 0;
  IGESData_ToolHelpers::CountStatus aStatus =
    IGESData_ToolHelpers::ReadCount(thePR, "No. of analysis cases", aNbCases);
  IGESData_ToolHelpers::ReportCount(thePR, aStatus, "No. of analysis cases");
  if (aNbCases > 0)
  {
    aNotes = new IGESDimen_HArray1OfGeneralNote(1, aNbCases);
    for (Standard_Integer j = 1; j <= aNbCases; ++j)
    {
      Handle(IGESDimen_GeneralNote) aNote;
      // A note that cannot be read leaves a null slot, so the remaining notes stay matched to
      // their case numbers.
      if (thePR.ReadEntity(theIR, thePR.Current(), "General Note", STANDARD_TYPE(IGESDimen_GeneralNote), aNote))
        aNotes->SetValue(j, aNote);
    }
  }
  // A node takes its number and its pointer, plus two vectors of three coordinates per case. For 3
  // cases that is 2 + 6 * 3 = 20 parameters; without cases it is 2.
  aStatus = IGESData_ToolHelpers::ReadCount(thePR, "No. of nodes", aNbNodes, 2 + 6 * aNbCases);
  IGESData_ToolHelpers::ReportCount(thePR, aStatus, "No. of nodes");
  if (aNbNodes > 0)
  {
    anIdents = new TColStd_HArray1OfInteger(1, aNbNodes, 0);
    aNodes   = new IGESAppli_HArray1OfNode(1, aNbNodes);
    aTrans   = new IGESBasic_HArray1OfHArray1OfXYZ(1, aNbNodes);
    aRots    = new IGESBasic_HArray1OfHArray1OfXYZ(1, aNbNodes);
  }
  for (Standard_Integer i = 1; i <= aNbNodes; ++i)
  {
    Standard_Integer       anIdent = 0;
    Handle(IGESAppli_Node) aNode;
    if (thePR.ReadInteger(thePR.Current(), "Node number", anIdent))
      anIdents->SetValue(i, anIdent);
    if (thePR.ReadEntity(theIR, thePR.Current(), "Node Directory Entry", STANDARD_TYPE(IGESAppli_Node), aNode))
      aNodes->SetValue(i, aNode);
    // Without cases a node has no vectors. The loop goes on to the next node and the outer slots
    // keep null handles.
    if (aNbCases < 1)
      continue;
    // New inner arrays are made for each node. The outer arrays hold handles, so reusing one array
    // would make the nodes share the vectors of the last one read.
    const Handle(TColgp_HArray1OfXYZ) aNodeTrans = new TColgp_HArray1OfXYZ(1, aNbCases, gp_XYZ(0.0, 0.0, 0.0));
    const Handle(TColgp_HArray1OfXYZ) aNodeRots  = new TColgp_HArray1OfXYZ(1, aNbCases, gp_XYZ(0.0, 0.0, 0.0));
    for (Standard_Integer k = 1; k <= aNbCases; ++k)
    {
      gp_XYZ aXYZ(0.0, 0.0, 0.0);
      // CurrentList(1, 3) takes one group of three parameters as a vector. A group that fails to
      // read leaves the zero vector set when the array was made.
      if (thePR.ReadXYZ(thePR.CurrentList(1, 3), "Translation XYZ", aXYZ))
        aNodeTrans->SetValue(k, aXYZ);
      // The same variable serves both vectors, so it is cleared to keep the translation from
      // showing through in the rotation.
      aXYZ.SetCoord(0.0, 0.0, 0.0);
      if (thePR.ReadXYZ(thePR.CurrentList(1, 3), "Rotational XYZ", aXYZ))
        aNodeRots->SetValue(k, aXYZ);
    }
    aTrans->SetValue(i, aNodeTrans);
    aRots->SetValue(i, aNodeRots);
  }

  DirChecker(theEnt).CheckTypeAndForm(thePR.CCheck(), theEnt);
  // Rotations are passed before translations, the reverse of the order in the parameter list. Both
  // have the same type, so a swap would compile and silently exchange the two tables.
  theEnt->Init(aNotes, anIdents, aNodes, aRots, aTrans);
}

// The order must match ReadOwnParams, with the vectors grouped by node and then by case. With 2
// cases and 3 nodes this sends 1 + 2 + 1 + 3 * (2 + 6 * 2) = 46 parameters.
void IGESAppli_ToolNodalDisplAndRot::WriteOwnParams(const Handle(IGESAppli_NodalDisplAndRot)& theEnt,
                                                    IGESData_IGESWriter&                      theIW) const
{
  theIW.Send(theEnt->NbCases());
  for (Standard_Integer j = 1; j <= theEnt->NbCases(); ++j)
    theIW.Send(theEnt->Note(j));
  theIW.Send(theEnt->NbNodes());
  for (Standard_Integer i = 1; i <= theEnt->NbNodes(); ++i)
  {
    theIW.Send(theEnt->NodeIdentifier(i));
    theIW.Send(theEnt->Node(i));
    for (Standard_Integer k = 1; k <= theEnt->NbCases(); ++k)
    {
      // For each case the translation goes before the rotation; the reader tells them apart by
      // position alone.
      theIW.Send(theEnt->TranslationParameter(i, k));
      theIW.Send(theEnt->RotationalParameter(i, k));
    }
  }
}

// Notes and nodes are the entity references held here. Numbers and vectors are plain values and
// have no place in the list.
void IGESAppli_ToolNodalDisplAndRot::OwnShared(const Handle(IGESAppli_NodalDisplAndRot)& theEnt,
                                               Interface_EntityIterator&                 theIter) const
{
  for (Standard_Integer j = 1; j <= theEnt->NbCases(); ++j)
    theIter.GetOneItem(theEnt->Note(j));
  for (Standard_Integer i = 1; i <= theEnt->NbNodes(); ++i)
    theIter.GetOneItem(theEnt->Node(i));
}

IGESData_DirChecker IGESAppli_ToolNodalDisplAndRot::DirChecker(const Handle(IGESAppli_NodalDisplAndRot)&) const
{
  IGESData_DirChecker aDC(138, 0);
  aDC.Structure(IGESData_DefTypeVoid);
  // With -1 the graphic attributes are ignored for any hierarchy status, and the next call has
  // that status itself ignored.
  aDC.GraphicsIgnored(-1);
  aDC.HierarchyStatusIgnored();
  return aDC;
}

// No test is made here; problems with the two counts are reported during reading.
void IGESAppli_ToolNodalDisplAndRot::OwnCheck(const Handle(IGESAppli_NodalDisplAndRot)&,
                                              const Interface_ShareTool&,
                                              Handle(Interface_Check)&) const
{
}

void IGESAppli_ToolNodalDisplAndRot::OwnCopy(const Handle(IGESAppli_NodalDisplAndRot)& theFrom,
                                             const Handle(IGESAppli_NodalDisplAndRot)& theTo,
                                             Interface_CopyTool&                       theTC) const
{
  const Standard_Integer                  aNbCases = theFrom->NbCases();
  const Standard_Integer                  aNbNodes = theFrom->NbNodes();
  Handle(IGESDimen_HArray1OfGeneralNote)  aNotes;
  Handle(TColStd_HArray1OfInteger)        anIdents;
  Handle(IGESAppli_HArray1OfNode)         aNodes;
  Handle(IGESBasic_HArray1OfHArray1OfXYZ) aTrans, aRots;
  // The outer arrays must be made before the case block below, which stores an inner array in each
  // of their slots.
  if (aNbNodes > 0)
  {
    anIdents = new TColStd_HArray1OfInteger(1, aNbNodes);
    aNodes   = new IGESAppli_HArray1OfNode(1, aNbNodes);
    aTrans   = new IGESBasic_HArray1OfHArray1OfXYZ(1, aNbNodes);
    aRots    = new IGESBasic_HArray1OfHArray1OfXYZ(1, aNbNodes);
    for (Standard_Integer i = 1; i <= aNbNodes; ++i)
    {
      anIdents->SetValue(i, theFrom->NodeIdentifier(i));
      // The node number is copied as a value, but the node itself goes through the copy tool so
      // that the reference belongs to the copied set.
      aNodes->SetValue(i, IGESData_ToolHelpers::CopyEntity<IGESAppli_Node>(theFrom->Node(i), theTC));
    }
  }
  // With nodes but no cases, this block is skipped and the outer vector slots remain null, the
  // same shape that reading produces. With cases but no nodes, the notes are copied and the node
  // loop makes no pass, so the null outer arrays are not touched.
  if (aNbCases > 0)
  {
    aNotes = new IGESDimen_HArray1OfGeneralNote(1, aNbCases);
    for (Standard_Integer j = 1; j <= aNbCases; ++j)
      aNotes->SetValue(j, IGESData_ToolHelpers::CopyEntity<IGESDimen_GeneralNote>(theFrom->Note(j), theTC));
    for (Standard_Integer i = 1; i <= aNbNodes; ++i)
    {
      // Inner arrays are made afresh, so later changes to the copy's vectors do not reach the
      // source. They need no starting value, as the loop sets the slots for the cases 1 to
      // aNbCases.
      const Handle(TColgp_HArray1OfXYZ) aNodeTrans = new TColgp_HArray1OfXYZ(1, aNbCases);
      const Handle(TColgp_HArray1OfXYZ) aNodeRots  = new TColgp_HArray1OfXYZ(1, aNbCases);
      for (Standard_Integer k = 1; k <= aNbCases; ++k)
      {
        aNodeTrans->SetValue(k, theFrom->TranslationParameter(i, k));
        aNodeRots->SetValue(k, theFrom->RotationalParameter(i, k));
      }
      aTrans->SetValue(i, aNodeTrans);
      aRots->SetValue(i, aNodeRots);
    }
  }
  // As in ReadOwnParams, rotations come before translations in this call.
  theTo->Init(aNotes, anIdents, aNodes, aRots, aTrans);
}

void IGESAppli_ToolNodalDisplAndRot::OwnDump(const Handle(IGESAppli_NodalDisplAndRot)& theEnt,
                                             const IGESData_IGESDumper&                theDumper,
                                             const Handle(Message_Messenger)&          theS,
                                             const Standard_Integer                    theLevel) const
{
  const Standard_Integer aNbCases = theEnt->NbCases();
  const Standard_Integer aNbNodes = theEnt->NbNodes();
  theS << "IGESAppli_NodalDisplAndRot" << Message_EndLine;
  theS << "No. of analysis cases : " << aNbCases << Message_EndLine;
  theS << "General Notes : ";
  IGESData_ToolHelpers::DumpEntityList(theDumper, theS, theLevel, aNbCases,
                                       [&](const Standard_Integer j) { return theEnt->Note(j); });
  theS << Message_EndLine;
  // Level 4 adds a short form and levels 5 and 6 the full tables. At other levels the dump ends
  // after the list of notes.
  if (theLevel == 4)
  {
    theS << "Nodes : ";
    IGESData_ToolHelpers::DumpEntityList(theDumper, theS, -4, aNbNodes,
                                         [&](const Standard_Integer i) { return theEnt->Node(i); });
    theS << "NodeIdentifiers : ";
    // The callback is empty because the identifiers are plain integers and their values are not
    // printed at this level.
    IGESData_ToolHelpers::DumpList(theS, -4, aNbNodes, [](Standard_Integer) {});
    theS << "Translation Parameters : " << "Rotational Parameters : " << "  TO BE DONE" << Message_EndLine;
  }
  else if (theLevel == 5 || theLevel == 6)
  {
    for (Standard_Integer j = 1; j <= aNbCases; ++j)
    {
      theS << "[" << j << "]: ";
      // Notes, and the nodes further down, are dumped with fixed levels and not with theLevel, so
      // a more detailed dump of this entity does not expand them further.
      theDumper.Dump(theEnt->Note(j), theS, 1, -1);
      theS << Message_EndLine;
    }
    theS << "Nodes : " << Message_EndLine;
    theS << "Node Identifiers : " << Message_EndLine;
    theS << "Translation Parameters : " << Message_EndLine;
    theS << "Rotational Parameters : Count = " << aNbCases << Message_EndLine;
    for (Standard_Integer i = 1; i <= aNbNodes; ++i)
    {
      theS << "[" << i << "]:  -  NodeIdentifier : " << theEnt->NodeIdentifier(i) << "  -  Node :" << Message_EndLine;
      theS << "Node : ";
      theDumper.Dump(theEnt->Node(i), theS, 1, -1);
      theS << "  -  Parameters : " << Message_EndLine;
      // The inner loop prints one translation and one rotation per case under the node's heading.
      // With no cases it makes no pass, so the vector accessors are not called on missing arrays.
      for (Standard_Integer k = 1; k <= aNbCases; ++k)
      {
        const gp_XYZ aTrans = theEnt->TranslationParameter(i, k);
        const gp_XYZ aRot   = theEnt->RotationalParameter(i, k);
        theS << " [" << k << "]: " << Message_EndLine;
        theS << "Translational Parameter : X=" << aTrans.X() << ", Y=" << aTrans.Y() << ", Z=" << aTrans.Z()
             << Message_EndLine;
        theS << "Rotational Parameter : X=" << aRot.X() << ", Y=" << aRot.Y() << ", Z=" << aRot.Z();
        // The closing bracket follows the rotation of the last case only, marking the end of the
        // node's vectors: with 3 cases it appears when k is 3.
        if (k == aNbCases)
          theS << "] ";
        theS << Message_EndLine;
      }
    }
  }
  theS << Message_EndLine;
}
