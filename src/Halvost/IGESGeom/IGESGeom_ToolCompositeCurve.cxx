#include <IGESGeom_ToolCompositeCurve.hxx>

#include <IGESData_ToolHelpers.hxx>
#include <IGESGeom_ToolHelpers.hxx>

void IGESGeom_ToolCompositeCurve::ReadOwnParams(const Handle(IGESGeom_CompositeCurve)& theEnt,
                                                const Handle(IGESData_IGESReaderData)& theIR,
                                                IGESData_ParamReader&                  thePR) const
{
  Standard_Integer                     aNb = 0;
  Handle(IGESData_HArray1OfIGESEntity) aList;
  const Standard_Boolean               aRead = thePR.ReadInteger(thePR.Current(), aNb);
  if (aRead && aNb > 0 && IGESData_ToolHelpers::Holds(thePR, aNb))
    IGESData_ToolHelpers::ReadEntities(thePR, theIR, Message_Msg("XSTEP_80"), aNb, aList);
  else
  {
    thePR.SendFail(Message_Msg("XSTEP_79"));
    // Without a count the end of the members is unknown; a count of 0 has
    // none.
    if (!aRead || aNb != 0)
      IGESData_ToolHelpers::LosePlace(thePR);
  }

  DirChecker(theEnt).CheckTypeAndForm(thePR.CCheck(), theEnt);
  theEnt->Init(aList);
}

void IGESGeom_ToolCompositeCurve::WriteOwnParams(const Handle(IGESGeom_CompositeCurve)& theEnt,
                                                 IGESData_IGESWriter&                   theIW) const
{
  const Standard_Integer aNb = theEnt->NbCurves();
  theIW.Send(aNb);
  for (Standard_Integer i = 1; i <= aNb; ++i)
    theIW.Send(theEnt->Curve(i));
}

void IGESGeom_ToolCompositeCurve::OwnShared(const Handle(IGESGeom_CompositeCurve)& theEnt,
                                            Interface_EntityIterator&              theIter) const
{
  const Standard_Integer aNb = theEnt->NbCurves();
  for (Standard_Integer i = 1; i <= aNb; ++i)
    theIter.GetOneItem(theEnt->Curve(i));
}

IGESData_DirChecker IGESGeom_ToolCompositeCurve::DirChecker(const Handle(IGESGeom_CompositeCurve)&) const
{
  IGESData_DirChecker aDC(102, 0);
  aDC.Structure(IGESData_DefTypeVoid);
  aDC.GraphicsIgnored(-1);
  aDC.LineFont(IGESData_DefTypeAny);
  aDC.Color(IGESData_DefTypeAny);
  return aDC;
}

void IGESGeom_ToolCompositeCurve::OwnCheck(const Handle(IGESGeom_CompositeCurve)&,
                                           const Interface_ShareTool&,
                                           Handle(Interface_Check)&) const
{}

void IGESGeom_ToolCompositeCurve::OwnCopy(const Handle(IGESGeom_CompositeCurve)& theFrom,
                                          const Handle(IGESGeom_CompositeCurve)& theTo,
                                          Interface_CopyTool&                    theTC) const
{
  const Standard_Integer               aNb = theFrom->NbCurves();
  Handle(IGESData_HArray1OfIGESEntity) aList;
  if (aNb > 0)
  {
    aList = new IGESData_HArray1OfIGESEntity(1, aNb);
    for (Standard_Integer i = 1; i <= aNb; ++i)
      aList->SetValue(i, IGESData_ToolHelpers::CopyEntity<IGESData_IGESEntity>(theFrom->Curve(i), theTC));
  }
  theTo->Init(aList);
}

void IGESGeom_ToolCompositeCurve::OwnDump(const Handle(IGESGeom_CompositeCurve)& theEnt,
                                          const IGESData_IGESDumper&             theDumper,
                                          const Handle(Message_Messenger)&       theS,
                                          const Standard_Integer                 theLevel) const
{
  theS << "IGESGeom_CompositeCurve" << Message_EndLine;
  theS << "Curve Entities : " << Message_EndLine;
  IGESData_ToolHelpers::DumpEntityList(
      theDumper, theS, theLevel, theEnt->NbCurves(), [&](const Standard_Integer i) { return theEnt->Curve(i); });
  theS << Message_EndLine;
}
