#include <IGESGeom_ToolOffsetCurve.hxx>

#include <IGESData_ToolHelpers.hxx>
#include <IGESGeom_ToolHelpers.hxx>

namespace {
// Reads one integer at its place; on failure the fail theKey, and 0.
void readInteger(IGESData_ParamReader& thePR, const Standard_CString theKey, Standard_Integer& theValue)
{
  const Standard_Integer aNum = thePR.CurrentNumber();
  if (thePR.ReadInteger(thePR.Current(), theValue))
    return;
  theValue = 0;
  thePR.SendFail(Message_Msg(theKey));
  thePR.SetCurrentNumber(aNum + 1);
}

// Reads one curve reference at its place; on failure the fail theKey with
// the reason, and a null curve.
void readCurve(IGESData_ParamReader&                  thePR,
               const Handle(IGESData_IGESReaderData)& theIR,
               const Standard_CString                 theKey,
               const Standard_Boolean                 theNullAllowed,
               Handle(IGESData_IGESEntity)&           theCurve)
{
  const Standard_Integer aNum    = thePR.CurrentNumber();
  IGESData_Status        aStatus = IGESData_EntityOK;
  if (thePR.ReadEntity(theIR, thePR.Current(), aStatus, theCurve, theNullAllowed))
    return;
  theCurve.Nullify();
  IGESGeom_ToolHelpers::SendReferenceFail(thePR, theKey, aStatus);
  thePR.SetCurrentNumber(aNum + 1);
}
} // namespace

void IGESGeom_ToolOffsetCurve::ReadOwnParams(const Handle(IGESGeom_OffsetCurve)&    theEnt,
                                             const Handle(IGESData_IGESReaderData)& theIR,
                                             IGESData_ParamReader&                  thePR) const
{
  Handle(IGESData_IGESEntity) aBase, aFunction;
  Standard_Integer            anOffsetType = 0, aFunctionCoord = 0, aTaperedType = 0;
  Standard_Real               aDist1 = 0.0, anArc1 = 0.0, aDist2 = 0.0, anArc2 = 0.0, aStart = 0.0, anEnd = 0.0;
  gp_XYZ                      aNormal(0.0, 0.0, 0.0);
  readCurve(thePR, theIR, "XSTEP_110", Standard_False, aBase);
  readInteger(thePR, "XSTEP_111", anOffsetType);
  readCurve(thePR, theIR, "XSTEP_112", Standard_True, aFunction);
  readInteger(thePR, "XSTEP_113", aFunctionCoord);
  readInteger(thePR, "XSTEP_114", aTaperedType);
  IGESGeom_ToolHelpers::ReadReal(thePR, "XSTEP_115", aDist1);
  IGESGeom_ToolHelpers::ReadReal(thePR, "XSTEP_116", anArc1);
  IGESGeom_ToolHelpers::ReadReal(thePR, "XSTEP_117", aDist2);
  IGESGeom_ToolHelpers::ReadReal(thePR, "XSTEP_118", anArc2);
  IGESGeom_ToolHelpers::ReadXYZ(thePR, "XSTEP_121", aNormal);
  IGESGeom_ToolHelpers::ReadReal(thePR, "XSTEP_119", aStart);
  IGESGeom_ToolHelpers::ReadReal(thePR, "XSTEP_120", anEnd);

  DirChecker(theEnt).CheckTypeAndForm(thePR.CCheck(), theEnt);
  theEnt->Init(aBase,
               anOffsetType,
               aFunction,
               aFunctionCoord,
               aTaperedType,
               aDist1,
               anArc1,
               aDist2,
               anArc2,
               aNormal,
               aStart,
               anEnd);
}

void IGESGeom_ToolOffsetCurve::WriteOwnParams(const Handle(IGESGeom_OffsetCurve)& theEnt,
                                              IGESData_IGESWriter&                theIW) const
{
  theIW.Send(theEnt->BaseCurve());
  theIW.Send(theEnt->OffsetType());
  theIW.Send(theEnt->Function());
  theIW.Send(theEnt->FunctionParameter());
  theIW.Send(theEnt->TaperedOffsetType());
  theIW.Send(theEnt->FirstOffsetDistance());
  theIW.Send(theEnt->ArcLength1());
  theIW.Send(theEnt->SecondOffsetDistance());
  theIW.Send(theEnt->ArcLength2());
  const gp_Vec aNormal = theEnt->NormalVector();
  theIW.Send(aNormal.X());
  theIW.Send(aNormal.Y());
  theIW.Send(aNormal.Z());
  theIW.Send(theEnt->StartParameter());
  theIW.Send(theEnt->EndParameter());
}

void IGESGeom_ToolOffsetCurve::OwnShared(const Handle(IGESGeom_OffsetCurve)& theEnt,
                                         Interface_EntityIterator&           theIter) const
{
  theIter.GetOneItem(theEnt->BaseCurve());
  theIter.GetOneItem(theEnt->Function());
}

namespace {
// theTo initialised with the values of theFrom, the curves as given.
void initFrom(const Handle(IGESGeom_OffsetCurve)& theTo,
              const Handle(IGESGeom_OffsetCurve)& theFrom,
              const Handle(IGESData_IGESEntity)&  theBase,
              const Handle(IGESData_IGESEntity)&  theFunction,
              const Standard_Integer              theFunctionCoord)
{
  theTo->Init(theBase,
              theFrom->OffsetType(),
              theFunction,
              theFunctionCoord,
              theFrom->TaperedOffsetType(),
              theFrom->FirstOffsetDistance(),
              theFrom->ArcLength1(),
              theFrom->SecondOffsetDistance(),
              theFrom->ArcLength2(),
              theFrom->NormalVector().XYZ(),
              theFrom->StartParameter(),
              theFrom->EndParameter());
}
} // namespace

Standard_Boolean IGESGeom_ToolOffsetCurve::OwnCorrect(const Handle(IGESGeom_OffsetCurve)& theEnt) const
{
  if (theEnt->OffsetType() == 3 || !theEnt->HasFunction())
    return Standard_False;
  initFrom(theEnt, theEnt, theEnt->BaseCurve(), Handle(IGESData_IGESEntity)(), 0);
  return Standard_True;
}

IGESData_DirChecker IGESGeom_ToolOffsetCurve::DirChecker(const Handle(IGESGeom_OffsetCurve)&) const
{
  IGESData_DirChecker aDC(130, 0);
  aDC.Structure(IGESData_DefTypeVoid);
  aDC.LineFont(IGESData_DefTypeAny);
  aDC.Color(IGESData_DefTypeAny);
  aDC.HierarchyStatusIgnored();
  return aDC;
}

void IGESGeom_ToolOffsetCurve::OwnCheck(const Handle(IGESGeom_OffsetCurve)& theEnt,
                                        const Interface_ShareTool&,
                                        Handle(Interface_Check)& theCheck) const
{
  const Standard_Integer aType    = theEnt->OffsetType();
  const Standard_Integer aTapered = theEnt->TaperedOffsetType();
  if (aType < 1 || aType > 3)
    theCheck->SendFail(Message_Msg("XSTEP_111"));
  if (aType != 1 && (aTapered < 1 || aTapered > 2))
    theCheck->SendFail(Message_Msg("XSTEP_114"));
}

void IGESGeom_ToolOffsetCurve::OwnCopy(const Handle(IGESGeom_OffsetCurve)& theFrom,
                                       const Handle(IGESGeom_OffsetCurve)& theTo,
                                       Interface_CopyTool&                 theTC) const
{
  initFrom(theTo,
           theFrom,
           IGESData_ToolHelpers::CopyEntity<IGESData_IGESEntity>(theFrom->BaseCurve(), theTC),
           IGESData_ToolHelpers::CopyEntity<IGESData_IGESEntity>(theFrom->Function(), theTC),
           theFrom->FunctionParameter());
}

void IGESGeom_ToolOffsetCurve::OwnDump(const Handle(IGESGeom_OffsetCurve)& theEnt,
                                       const IGESData_IGESDumper&          theDumper,
                                       const Handle(Message_Messenger)&    theS,
                                       const Standard_Integer              theLevel) const
{
  const Standard_Integer aSub = theLevel > 4 ? 1 : 0;
  theS << "IGESGeom_OffsetCurve" << Message_EndLine;
  theS << "The curve to be offset     : " << Message_EndLine;
  theDumper.Dump(theEnt->BaseCurve(), theS, aSub, -1);
  theS << "Offset Distance Flag       : " << theEnt->OffsetType() << Message_EndLine;
  theS << "Curve entity whose coordinate defines the offset : ";
  theDumper.Dump(theEnt->Function(), theS, aSub, -1);
  theS << Message_EndLine;
  theS << "In which Coordinate to use : " << theEnt->FunctionParameter() << Message_EndLine;
  theS << "Tapered Offset Type Flag   : " << theEnt->TaperedOffsetType() << Message_EndLine;
  theS << "First Offset Distance      : " << theEnt->FirstOffsetDistance() << "  "
       << "Arc Length : " << theEnt->ArcLength1() << Message_EndLine;
  theS << "Second Offset Distance     : " << theEnt->SecondOffsetDistance() << "  "
       << "Arc Length : " << theEnt->ArcLength2() << Message_EndLine;
  IGESGeom_ToolHelpers::DumpPointLine(
      theS, "Normal Vector : ", theLevel, *theEnt, theEnt->NormalVector().XYZ(), Standard_True);
  theS << "Offset curve Parameters. Starting : " << theEnt->StartParameter() << "  "
       << "Ending : " << theEnt->EndParameter() << Message_EndLine;
}
