#include <IGESGeom_ToolConicArc.hxx>

#include <IGESData_ToolHelpers.hxx>
#include <IGESGeom_ToolHelpers.hxx>

void IGESGeom_ToolConicArc::ReadOwnParams(const Handle(IGESGeom_ConicArc)& theEnt,
                                          const Handle(IGESData_IGESReaderData)&,
                                          IGESData_ParamReader& thePR) const
{
  // Each coefficient has its own place: a bad one is 0 and the others are
  // still read from their places; one fail for them all.
  Standard_Real    aCoefs[6] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
  Standard_Boolean anOk      = Standard_True;
  for (Standard_Real& aCoef : aCoefs)
  {
    const Standard_Integer aNum = thePR.CurrentNumber();
    if (!thePR.ReadReal(thePR.Current(), aCoef))
    {
      aCoef = 0.0;
      anOk  = Standard_False;
      thePR.SetCurrentNumber(aNum + 1);
    }
  }
  if (!anOk)
    thePR.SendFail(Message_Msg("XSTEP_81"));
  Standard_Real aZT = 0.0;
  gp_XY         aStart(0.0, 0.0), anEnd(0.0, 0.0);
  IGESGeom_ToolHelpers::ReadReal(thePR, "XSTEP_82", aZT);
  IGESGeom_ToolHelpers::ReadXY(thePR, "XSTEP_83", aStart);
  IGESGeom_ToolHelpers::ReadXY(thePR, "XSTEP_84", anEnd);

  DirChecker(theEnt).CheckTypeAndForm(thePR.CCheck(), theEnt);
  theEnt->Init(aCoefs[0], aCoefs[1], aCoefs[2], aCoefs[3], aCoefs[4], aCoefs[5], aZT, aStart, anEnd);
}

void IGESGeom_ToolConicArc::WriteOwnParams(const Handle(IGESGeom_ConicArc)& theEnt, IGESData_IGESWriter& theIW) const
{
  Standard_Real A, B, C, D, E, F;
  theEnt->Equation(A, B, C, D, E, F);
  for (const Standard_Real aValue : {A, B, C, D, E, F, theEnt->ZPlane()})
    theIW.Send(aValue);
  for (const gp_Pnt2d& aPoint : {theEnt->StartPoint(), theEnt->EndPoint()})
  {
    theIW.Send(aPoint.X());
    theIW.Send(aPoint.Y());
  }
}

void IGESGeom_ToolConicArc::OwnShared(const Handle(IGESGeom_ConicArc)&, Interface_EntityIterator&) const {}

Standard_Boolean IGESGeom_ToolConicArc::OwnCorrect(const Handle(IGESGeom_ConicArc)& theEnt) const
{
  return theEnt->OwnCorrect();
}

IGESData_DirChecker IGESGeom_ToolConicArc::DirChecker(const Handle(IGESGeom_ConicArc)&) const
{
  IGESData_DirChecker aDC(104, 0, 3);
  aDC.Structure(IGESData_DefTypeVoid);
  aDC.GraphicsIgnored(-1);
  aDC.LineFont(IGESData_DefTypeAny);
  aDC.Color(IGESData_DefTypeAny);
  aDC.HierarchyStatusIgnored();
  return aDC;
}

void IGESGeom_ToolConicArc::OwnCheck(const Handle(IGESGeom_ConicArc)& theEnt,
                                     const Interface_ShareTool&,
                                     Handle(Interface_Check)& theCheck) const
{
  const Standard_Integer aComputed = theEnt->ComputedFormNumber();
  const Standard_Integer aStored   = theEnt->FormNumber();
  if (aComputed != 0 && aStored != 0 && aComputed != aStored)
    theCheck->SendFail(Message_Msg("XSTEP_71"));
}

void IGESGeom_ToolConicArc::OwnCopy(const Handle(IGESGeom_ConicArc)& theFrom,
                                    const Handle(IGESGeom_ConicArc)& theTo,
                                    Interface_CopyTool&) const
{
  Standard_Real A, B, C, D, E, F;
  theFrom->Equation(A, B, C, D, E, F);
  theTo->Init(A, B, C, D, E, F, theFrom->ZPlane(), theFrom->StartPoint().XY(), theFrom->EndPoint().XY());
}

void IGESGeom_ToolConicArc::OwnDump(const Handle(IGESGeom_ConicArc)& theEnt,
                                    const IGESData_IGESDumper&,
                                    const Handle(Message_Messenger)& theS,
                                    const Standard_Integer           theLevel) const
{
  const Standard_Integer aForm = theEnt->FormNumber() != 0 ? theEnt->FormNumber() : theEnt->ComputedFormNumber();
  theS << "IGESGeom_ConicArc" << Message_EndLine;
  switch (aForm)
  {
    case 1: theS << " --     Ellipse     --"; break;
    case 2: theS << " --    Hyperbola    --"; break;
    case 3: theS << " --    Parabola    --"; break;
    default: theS << " --    (Undetermined type of Conic)    --"; break;
  }
  theS << Message_EndLine;
  Standard_Real aCoefs[6];
  theEnt->Equation(aCoefs[0], aCoefs[1], aCoefs[2], aCoefs[3], aCoefs[4], aCoefs[5]);
  static const Standard_CString THE_LABELS[6] = {"Conic Coefficient A : ",
                                                 "Conic Coefficient B : ",
                                                 "Conic Coefficient C : ",
                                                 "Conic Coefficient D : ",
                                                 "Conic Coefficient E : ",
                                                 "Conic Coefficient F : "};
  for (Standard_Integer i = 0; i < 6; ++i)
    theS << THE_LABELS[i] << aCoefs[i] << Message_EndLine;
  const Standard_Real aZT = theEnt->ZPlane();
  theS << "Z-Plane shift : " << aZT << Message_EndLine;
  IGESGeom_ToolHelpers::DumpPlanePointLine(theS, "Start Point : ", theLevel, *theEnt, theEnt->StartPoint().XY(), aZT);
  IGESGeom_ToolHelpers::DumpPlanePointLine(theS, "End   Point : ", theLevel, *theEnt, theEnt->EndPoint().XY(), aZT);
  if (theLevel <= 4)
  {
    theS << " -- Computed Definition : ask level > 4" << Message_EndLine;
    return;
  }
  gp_Pnt        aCenter;
  gp_Dir        anAxis;
  Standard_Real aRMin = 0.0, aRMax = 0.0;
  theEnt->Definition(aCenter, anAxis, aRMin, aRMax);
  theS << " -- Computed Definition (and Transformed if level > 5)" << Message_EndLine;
  if (aForm != 3)
  {
    IGESGeom_ToolHelpers::DumpPointLine(theS, " Center        : ", theLevel, *theEnt, aCenter.XYZ());
  }
  IGESGeom_ToolHelpers::DumpPointLine(theS, " Main Axis   : ", theLevel, *theEnt, anAxis.XYZ(), Standard_True);
  if (aForm == 3)
    theS << " Focal : " << aRMin;
  else if (aRMin != aRMax)
    theS << " Major Radius : " << aRMax << "  Minor Radius : " << aRMin;
  else
    theS << " Radius (Major = Minor) : " << aRMin;
  theS << Message_EndLine;
  IGESGeom_ToolHelpers::DumpPointLine(
      theS, "  Normal Axis : ", theLevel, *theEnt, gp_XYZ(0.0, 0.0, 1.0), Standard_True);
}
