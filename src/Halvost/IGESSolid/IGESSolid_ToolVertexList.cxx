/*
 * Reads, writes, checks, copies and dumps a list of vertices held as plain coordinates. Reading
 * hands an array to the entity's Init only when a positive count was read, so a refused count
 * leaves the entity without vertices, which the own check then reports and the copy treats apart.
 * The limits on type and form come from one directory checker, which the read uses as well.
 */
#include <IGESSolid_ToolVertexList.hxx>

#include <IGESSolid_ToolHelpers.hxx>

void IGESSolid_ToolVertexList::ReadOwnParams(const Handle(IGESSolid_VertexList)& theEnt,
                                             const Handle(IGESData_IGESReaderData)&,
                                             IGESData_ParamReader& thePR) const
{
  Standard_Integer            aNb = 0;
  Handle(TColgp_HArray1OfXYZ) aVertices;
  if (IGESSolid_ToolHelpers::ReadPositiveCount(thePR, "XSTEP_182", aNb, 3))
  {
    aVertices = new TColgp_HArray1OfXYZ(1, aNb);
    for (Standard_Integer i = 1; i <= aNb; ++i)
    {
      // A vertex that is not wholly real keeps its start value, reported.
      gp_XYZ aXYZ(0.0, 0.0, 0.0);
      if (IGESData_ToolHelpers::ReadXYZ(thePR, "XSTEP_183", aXYZ))
        aVertices->SetValue(i, aXYZ);
    }
  }

  // The check comes before Init, so it looks at the type and form the entity arrived with.
  DirChecker(theEnt).CheckTypeAndForm(thePR.CCheck(), theEnt);
  // Null means the count was refused; Init raises on a list without vertices.
  if (!aVertices.IsNull())
    theEnt->Init(aVertices);
}

void IGESSolid_ToolVertexList::WriteOwnParams(const Handle(IGESSolid_VertexList)& theEnt,
                                              IGESData_IGESWriter&                theIW) const
{
  // The count goes first, as the read expects: two vertices are sent as 2 and then two coordinate
  // triples.
  theIW.Send(theEnt->NbVertices());
  for (Standard_Integer i = 1; i <= theEnt->NbVertices(); ++i)
    theIW.Send(theEnt->Vertex(i).XYZ());
}

// Vertices are coordinates, not entities, so there is nothing to share.
void IGESSolid_ToolVertexList::OwnShared(const Handle(IGESSolid_VertexList)&, Interface_EntityIterator&) const {}

IGESData_DirChecker IGESSolid_ToolVertexList::DirChecker(const Handle(IGESSolid_VertexList)&) const
{
  IGESData_DirChecker aDC = IGESSolid_ToolHelpers::TopologyChecker(502, 1, 1, IGESData_DefTypeAny);
  aDC.HierarchyStatusIgnored();
  return aDC;
}

void IGESSolid_ToolVertexList::OwnCheck(const Handle(IGESSolid_VertexList)& theEnt,
                                        const Interface_ShareTool&,
                                        Handle(Interface_Check)& theCheck) const
{
  if (theEnt->NbVertices() < 1)
    theCheck->SendFail(Message_Msg("XSTEP_182"));
}

void IGESSolid_ToolVertexList::OwnCopy(const Handle(IGESSolid_VertexList)& theFrom,
                                       const Handle(IGESSolid_VertexList)& theTo,
                                       Interface_CopyTool&) const
{
  // Init does not accept an empty list, so this case must return before reaching it.
  if (theFrom->NbVertices() == 0)
  {
    // Nothing to copy: the copy is as empty, with the same type and form.
    theTo->InitTypeAndForm(theFrom->TypeNumber(), theFrom->FormNumber());
    return;
  }
  theTo->Init(IGESData_ToolHelpers::CopyValues(theFrom->myVertices));
}

void IGESSolid_ToolVertexList::OwnDump(const Handle(IGESSolid_VertexList)& theEnt,
                                       const IGESData_IGESDumper&,
                                       const Handle(Message_Messenger)& theS,
                                       const Standard_Integer           theLevel) const
{
  theS << "IGESSolid_VertexList" << Message_EndLine;
  theS << "Vertices : ";
  const Standard_Integer aNb     = theEnt->NbVertices();
  const Standard_Boolean aListed = IGESGeom_ToolSupport::DumpRange(
      theS, theLevel, 1, aNb,
      [&](const Standard_Integer i) { IGESGeom_ToolHelpers::DumpXYZ(theS, theEnt->Vertex(i).XYZ()); },
      " [content : ask level > 4, transformed : level > 5]");
  // With a moving location, level 5 lists the stored coordinates and a hint, level 6 the stored
  // and then the transformed ones.
  if (aListed && IGESGeom_ToolSupport::IsMoving(theEnt->Location()))
  {
    theS << "\n Transformed :";
    if (theLevel == 5)
      theS << " [ask level > 5]";
    else
      for (Standard_Integer i = 1; i <= aNb; ++i)
        IGESGeom_ToolHelpers::DumpXYZ(theS, IGESGeom_ToolHelpers::TransformedPoint(*theEnt, theEnt->Vertex(i).XYZ()));
  }
  theS << Message_EndLine;
}
