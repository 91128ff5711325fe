#include <IGESGeom_ToolCircularArc.hxx>

#include <IGESData_ToolHelpers.hxx>
#include <IGESGeom_ToolHelpers.hxx>

void IGESGeom_ToolCircularArc::ReadOwnParams(const Handle(IGESGeom_CircularArc)& theEnt,
                                             const Handle(IGESData_IGESReaderData)&,
                                             IGESData_ParamReader& thePR) const
{
  Standard_Real aZT = 0.0;
  gp_XY         aCenter(0.0, 0.0), aStart(0.0, 0.0), anEnd(0.0, 0.0);
  IGESGeom_ToolHelpers::ReadReal(thePR, "XSTEP_75", aZT);
  IGESGeom_ToolHelpers::ReadXY(thePR, "XSTEP_76", aCenter);
  IGESGeom_ToolHelpers::ReadXY(thePR, "XSTEP_77", aStart);
  IGESGeom_ToolHelpers::ReadXY(thePR, "XSTEP_78", anEnd);

  DirChecker(theEnt).CheckTypeAndForm(thePR.CCheck(), theEnt);
  theEnt->Init(aZT, aCenter, aStart, anEnd);
}

void IGESGeom_ToolCircularArc::WriteOwnParams(const Handle(IGESGeom_CircularArc)& theEnt,
                                              IGESData_IGESWriter&                theIW) const
{
  theIW.Send(theEnt->ZPlane());
  for (const gp_Pnt2d& aPoint : {theEnt->Center(), theEnt->StartPoint(), theEnt->EndPoint()})
  {
    theIW.Send(aPoint.X());
    theIW.Send(aPoint.Y());
  }
}

void IGESGeom_ToolCircularArc::OwnShared(const Handle(IGESGeom_CircularArc)&, Interface_EntityIterator&) const {}

IGESData_DirChecker IGESGeom_ToolCircularArc::DirChecker(const Handle(IGESGeom_CircularArc)&) const
{
  IGESData_DirChecker aDC(100, 0);
  aDC.Structure(IGESData_DefTypeVoid);
  aDC.LineFont(IGESData_DefTypeAny);
  aDC.Color(IGESData_DefTypeAny);
  aDC.HierarchyStatusIgnored();
  return aDC;
}

void IGESGeom_ToolCircularArc::OwnCheck(const Handle(IGESGeom_CircularArc)&,
                                        const Interface_ShareTool&,
                                        Handle(Interface_Check)&) const
{}

void IGESGeom_ToolCircularArc::OwnCopy(const Handle(IGESGeom_CircularArc)& theFrom,
                                       const Handle(IGESGeom_CircularArc)& theTo,
                                       Interface_CopyTool&) const
{
  theTo->Init(theFrom->ZPlane(), theFrom->Center().XY(), theFrom->StartPoint().XY(), theFrom->EndPoint().XY());
}

void IGESGeom_ToolCircularArc::OwnDump(const Handle(IGESGeom_CircularArc)& theEnt,
                                       const IGESData_IGESDumper&,
                                       const Handle(Message_Messenger)& theS,
                                       const Standard_Integer           theLevel) const
{
  const Standard_Real aZT = theEnt->ZPlane();
  theS << "CircularArc from IGESGeom" << Message_EndLine;
  theS << "Z-Plane Displacement : " << aZT << Message_EndLine;
  IGESGeom_ToolHelpers::DumpPlanePointLine(theS, "Center      : ", theLevel, *theEnt, theEnt->Center().XY(), aZT);
  IGESGeom_ToolHelpers::DumpPlanePointLine(theS, "Start Point : ", theLevel, *theEnt, theEnt->StartPoint().XY(), aZT);
  IGESGeom_ToolHelpers::DumpPlanePointLine(theS, "End Point   : ", theLevel, *theEnt, theEnt->EndPoint().XY(), aZT);
  if (theLevel <= 5)
    return;
  IGESGeom_ToolHelpers::DumpPointLine(
      theS, "  Normal Axis : ", theLevel, *theEnt, gp_XYZ(0.0, 0.0, 1.0), Standard_True);
}
