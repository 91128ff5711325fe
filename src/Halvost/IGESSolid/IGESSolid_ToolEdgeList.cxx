#include <IGESSolid_ToolEdgeList.hxx>

#include <IGESSolid_ToolHelpers.hxx>

void IGESSolid_ToolEdgeList::ReadOwnParams(const Handle(IGESSolid_EdgeList)&      theEnt,
                                           const Handle(IGESData_IGESReaderData)& theIR,
                                           IGESData_ParamReader&                  thePR) const
{
  Standard_Integer                      aNb = 0;
  Handle(IGESData_HArray1OfIGESEntity)  aCurves;
  Handle(IGESSolid_HArray1OfVertexList) aStartLists, anEndLists;
  Handle(TColStd_HArray1OfInteger)      aStartIndex, anEndIndex;
  if (IGESSolid_ToolHelpers::ReadPositiveCount(thePR, "XSTEP_184", aNb, 5))
  {
    aCurves     = new IGESData_HArray1OfIGESEntity(1, aNb);
    aStartLists = new IGESSolid_HArray1OfVertexList(1, aNb);
    aStartIndex = new TColStd_HArray1OfInteger(1, aNb, 0);
    anEndLists  = new IGESSolid_HArray1OfVertexList(1, aNb);
    anEndIndex  = new TColStd_HArray1OfInteger(1, aNb, 0);
  }
  for (Standard_Integer i = 1; i <= aNb; ++i)
  {
    Handle(IGESData_IGESEntity) aCurve;
    if (IGESSolid_ToolHelpers::ReadRef(thePR, theIR, "XSTEP_185", aCurve))
      aCurves->SetValue(i, aCurve);
    Handle(IGESSolid_VertexList) aList;
    if (IGESSolid_ToolHelpers::ReadTypedRef(thePR, theIR, "XSTEP_188", aList))
      aStartLists->SetValue(i, aList);
    Standard_Integer anIndex = 0;
    if (thePR.ReadInteger(thePR.Current(), anIndex))
      aStartIndex->SetValue(i, anIndex);
    else
      thePR.SendFail(Message_Msg("XSTEP_186"));
    if (IGESSolid_ToolHelpers::ReadTypedRef(thePR, theIR, "XSTEP_189", aList))
      anEndLists->SetValue(i, aList);
    anIndex = 0;
    if (thePR.ReadInteger(thePR.Current(), anIndex))
      anEndIndex->SetValue(i, anIndex);
    else
      thePR.SendFail(Message_Msg("XSTEP_187"));
  }

  DirChecker(theEnt).CheckTypeAndForm(thePR.CCheck(), theEnt);
  if (aNb > 0)
    theEnt->Init(aCurves, aStartLists, aStartIndex, anEndLists, anEndIndex);
}

void IGESSolid_ToolEdgeList::WriteOwnParams(const Handle(IGESSolid_EdgeList)& theEnt, IGESData_IGESWriter& theIW) const
{
  theIW.Send(theEnt->NbEdges());
  for (Standard_Integer i = 1; i <= theEnt->NbEdges(); ++i)
  {
    theIW.Send(theEnt->Curve(i));
    theIW.Send(theEnt->StartVertexList(i));
    theIW.Send(theEnt->StartVertexIndex(i));
    theIW.Send(theEnt->EndVertexList(i));
    theIW.Send(theEnt->EndVertexIndex(i));
  }
}

void IGESSolid_ToolEdgeList::OwnShared(const Handle(IGESSolid_EdgeList)& theEnt,
                                       Interface_EntityIterator&         theIter) const
{
  for (Standard_Integer i = 1; i <= theEnt->NbEdges(); ++i)
  {
    theIter.GetOneItem(theEnt->Curve(i));
    theIter.GetOneItem(theEnt->StartVertexList(i));
    theIter.GetOneItem(theEnt->EndVertexList(i));
  }
}

IGESData_DirChecker IGESSolid_ToolEdgeList::DirChecker(const Handle(IGESSolid_EdgeList)&) const
{
  IGESData_DirChecker aDC = IGESSolid_ToolHelpers::TopologyChecker(504, 1, 1, IGESData_DefTypeVoid);
  aDC.HierarchyStatusRequired(1);
  return aDC;
}

void IGESSolid_ToolEdgeList::OwnCheck(const Handle(IGESSolid_EdgeList)& theEnt,
                                      const Interface_ShareTool&,
                                      Handle(Interface_Check)& theCheck) const
{
  if (theEnt->NbEdges() < 1)
    theCheck->SendFail(Message_Msg("XSTEP_184"));
}

void IGESSolid_ToolEdgeList::OwnCopy(const Handle(IGESSolid_EdgeList)& theFrom,
                                     const Handle(IGESSolid_EdgeList)& theTo,
                                     Interface_CopyTool&               theTC) const
{
  if (theFrom->NbEdges() == 0)
  {
    // Nothing to copy: the copy is as empty, with the same type and form.
    theTo->InitTypeAndForm(theFrom->TypeNumber(), theFrom->FormNumber());
    return;
  }
  theTo->Init(IGESData_ToolHelpers::CopyEntities(theFrom->myCurves, theTC),
              IGESData_ToolHelpers::CopyEntities(theFrom->myStartVertexList, theTC),
              IGESData_ToolHelpers::CopyValues(theFrom->myStartVertexIndex),
              IGESData_ToolHelpers::CopyEntities(theFrom->myEndVertexList, theTC),
              IGESData_ToolHelpers::CopyValues(theFrom->myEndVertexIndex));
}

void IGESSolid_ToolEdgeList::OwnDump(const Handle(IGESSolid_EdgeList)& theEnt,
                                     const IGESData_IGESDumper&        theDumper,
                                     const Handle(Message_Messenger)&  theS,
                                     const Standard_Integer            theLevel) const
{
  const Standard_Integer aNb = theEnt->NbEdges();
  theS << "IGESSolid_EdgeList" << Message_EndLine;
  theS << "Number of edge tuples : " << aNb << Message_EndLine;
  if (theLevel == 4)
  {
    theS << "Curves : "
         << "Start Vertex List : "
         << "Start Vertex Index : ";
    IGESData_ToolHelpers::DumpValues(theS, 4, theEnt->myStartVertexIndex);
    theS << Message_EndLine << "End Vertex List : "
         << "End Vertex Index : ";
    IGESData_ToolHelpers::DumpValues(theS, 4, theEnt->myEndVertexIndex);
    theS << Message_EndLine;
  }
  else if (theLevel == 5 || theLevel == 6)
  {
    theS << " Curve - Vertices. Start : (VertexList,Index)  End : (VertexList,Index)" << Message_EndLine;
    for (Standard_Integer i = 1; i <= aNb; ++i)
    {
      theS << "[" << i << "]:Curve : ";
      theDumper.Dump(theEnt->Curve(i), theS, theLevel == 5 ? 0 : 1, -1);
      theS << " - Vertices. Start : (";
      theDumper.Dump(theEnt->StartVertexList(i), theS, 0, -1);
      theS << " , " << theEnt->StartVertexIndex(i) << ")  End : (";
      theDumper.Dump(theEnt->EndVertexList(i), theS, 0, -1);
      theS << " , " << theEnt->EndVertexIndex(i) << ")" << Message_EndLine;
    }
  }
  theS << Message_EndLine;
}
