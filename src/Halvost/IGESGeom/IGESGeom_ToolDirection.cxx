#include <IGESGeom_ToolDirection.hxx>

#include <IGESData_ToolHelpers.hxx>
#include <IGESGeom_ToolHelpers.hxx>

void IGESGeom_ToolDirection::ReadOwnParams(const Handle(IGESGeom_Direction)& theEnt,
                                           const Handle(IGESData_IGESReaderData)&,
                                           IGESData_ParamReader& thePR) const
{
  gp_XY         aXY(0.0, 0.0);
  Standard_Real aZ = 0.0;
  thePR.ReadXY(thePR.CurrentList(1, 2), "Direction", aXY);
  if (thePR.DefinedElseSkip())
    thePR.ReadReal(thePR.Current(), "Direction", aZ);

  DirChecker(theEnt).CheckTypeAndForm(thePR.CCheck(), theEnt);
  theEnt->Init(gp_XYZ(aXY.X(), aXY.Y(), aZ));
}

void IGESGeom_ToolDirection::WriteOwnParams(const Handle(IGESGeom_Direction)& theEnt, IGESData_IGESWriter& theIW) const
{
  const gp_Vec aDir = theEnt->Value();
  theIW.Send(aDir.X());
  theIW.Send(aDir.Y());
  theIW.Send(aDir.Z());
}

void IGESGeom_ToolDirection::OwnShared(const Handle(IGESGeom_Direction)&, Interface_EntityIterator&) const {}

IGESData_DirChecker IGESGeom_ToolDirection::DirChecker(const Handle(IGESGeom_Direction)&) const
{
  IGESData_DirChecker aDC(123, 0);
  aDC.Structure(IGESData_DefTypeVoid);
  aDC.LineFont(IGESData_DefTypeAny);
  aDC.Color(IGESData_DefTypeAny);
  aDC.BlankStatusIgnored();
  aDC.SubordinateStatusRequired(1);
  aDC.UseFlagRequired(2);
  aDC.HierarchyStatusIgnored();
  return aDC;
}

void IGESGeom_ToolDirection::OwnCheck(const Handle(IGESGeom_Direction)& theEnt,
                                      const Interface_ShareTool&,
                                      Handle(Interface_Check)& theCheck) const
{
  if (!(theEnt->Value().SquareMagnitude() > 0.0))
    theCheck->AddFail("Direction : The values indicate no direction", "");
}

void IGESGeom_ToolDirection::OwnCopy(const Handle(IGESGeom_Direction)& theFrom,
                                     const Handle(IGESGeom_Direction)& theTo,
                                     Interface_CopyTool&) const
{
  theTo->Init(theFrom->Value().XYZ());
}

void IGESGeom_ToolDirection::OwnDump(const Handle(IGESGeom_Direction)& theEnt,
                                     const IGESData_IGESDumper&,
                                     const Handle(Message_Messenger)& theS,
                                     const Standard_Integer           theLevel) const
{
  theS << "IGESGeom_Direction" << Message_EndLine << Message_EndLine;
  IGESGeom_ToolHelpers::DumpPointLine(theS, "Value : ", theLevel, *theEnt, theEnt->Value().XYZ(), Standard_True);
}
