#include <IGESGeom_ToolLine.hxx>

#include <IGESData_ToolHelpers.hxx>
#include <IGESGeom_ToolHelpers.hxx>

void IGESGeom_ToolLine::ReadOwnParams(const Handle(IGESGeom_Line)& theEnt,
                                      const Handle(IGESData_IGESReaderData)&,
                                      IGESData_ParamReader& thePR) const
{
  gp_XYZ aStart(0.0, 0.0, 0.0), anEnd(0.0, 0.0, 0.0);
  IGESGeom_ToolHelpers::ReadXYZ(thePR, "XSTEP_89", aStart);
  IGESGeom_ToolHelpers::ReadXYZ(thePR, "XSTEP_90", anEnd);

  DirChecker(theEnt).CheckTypeAndForm(thePR.CCheck(), theEnt);
  // Init sets form 0: the directory's form (bounded, semi-infinite or
  // infinite) is given back afterwards.
  const Standard_Integer aForm = theEnt->FormNumber();
  theEnt->Init(aStart, anEnd);
  theEnt->SetInfinite(aForm);
}

void IGESGeom_ToolLine::WriteOwnParams(const Handle(IGESGeom_Line)& theEnt, IGESData_IGESWriter& theIW) const
{
  const gp_Pnt aStart = theEnt->StartPoint(), anEnd = theEnt->EndPoint();
  theIW.Send(aStart.X());
  theIW.Send(aStart.Y());
  theIW.Send(aStart.Z());
  theIW.Send(anEnd.X());
  theIW.Send(anEnd.Y());
  theIW.Send(anEnd.Z());
}

void IGESGeom_ToolLine::OwnShared(const Handle(IGESGeom_Line)&, Interface_EntityIterator&) const {}

IGESData_DirChecker IGESGeom_ToolLine::DirChecker(const Handle(IGESGeom_Line)&) const
{
  IGESData_DirChecker aDC(110, 0, 2);
  aDC.Structure(IGESData_DefTypeVoid);
  aDC.LineFont(IGESData_DefTypeAny);
  aDC.Color(IGESData_DefTypeAny);
  aDC.HierarchyStatusIgnored();
  return aDC;
}

void IGESGeom_ToolLine::OwnCheck(const Handle(IGESGeom_Line)&,
                                 const Interface_ShareTool&,
                                 Handle(Interface_Check)&) const
{}

void IGESGeom_ToolLine::OwnCopy(const Handle(IGESGeom_Line)& theFrom,
                                const Handle(IGESGeom_Line)& theTo,
                                Interface_CopyTool&) const
{
  theTo->Init(theFrom->StartPoint().XYZ(), theFrom->EndPoint().XYZ());
  theTo->SetInfinite(theFrom->Infinite());
}

void IGESGeom_ToolLine::OwnDump(const Handle(IGESGeom_Line)& theEnt,
                                const IGESData_IGESDumper&,
                                const Handle(Message_Messenger)& theS,
                                const Standard_Integer           theLevel) const
{
  const Standard_Integer aForm = theEnt->Infinite();
  theS << (aForm == 1 ? "Semi-Infinite Line" : (aForm == 2 ? "Infinite Line" : "Bounded Line")) << Message_EndLine;
  theS << "Line from IGESGeom" << Message_EndLine;
  IGESGeom_ToolHelpers::DumpPointLine(theS, "Starting Point : ", theLevel, *theEnt, theEnt->StartPoint().XYZ());
  IGESGeom_ToolHelpers::DumpPointLine(theS, "End Point : ", theLevel, *theEnt, theEnt->EndPoint().XYZ());
}
