#include <IGESGeom_ToolCurveOnSurface.hxx>

#include <IGESData_ToolHelpers.hxx>
#include <IGESGeom_ToolSupport.hxx>
#include <Message_Msg.hxx>

namespace
{
const Standard_CString THE_MODES[]       = {" <Unspecified>", " Projection of a Curve on a Surface",
                                            " Intersection of two Surfaces", " Isoparametric Curve (either U or V)"};
const Standard_CString THE_PREFERENCES[] = {" <Unspecified>", " Curve B on Surface", " Curve C in 3D Space",
                                            " Curves B & C equally preferred"};
} // namespace

void IGESGeom_ToolCurveOnSurface::ReadOwnParams(const Handle(IGESGeom_CurveOnSurface)& theEnt,
                                                const Handle(IGESData_IGESReaderData)& theIR,
                                                IGESData_ParamReader&                  thePR) const
{
  Standard_Integer            aMode = 0, aPreference = 0;
  Handle(IGESData_IGESEntity) aSurface, aCurveUV, aCurve3D;
  if (!thePR.ReadInteger(thePR.Current(), aMode))
    thePR.SendFail(Message_Msg("XSTEP_276"));
  IGESGeom_ToolSupport::ReadRef(thePR, theIR, "XSTEP_131", aSurface, Standard_False);
  IGESGeom_ToolSupport::ReadRef(thePR, theIR, "XSTEP_132", aCurveUV, Standard_True);
  IGESGeom_ToolSupport::ReadRef(thePR, theIR, "XSTEP_133", aCurve3D, Standard_True);
  if (!thePR.ReadInteger(thePR.Current(), aPreference))
    thePR.SendFail(Message_Msg("XSTEP_277"));

  DirChecker(theEnt).CheckTypeAndForm(thePR.CCheck(), theEnt);
  theEnt->Init(aMode, aSurface, aCurveUV, aCurve3D, aPreference);
}

void IGESGeom_ToolCurveOnSurface::WriteOwnParams(const Handle(IGESGeom_CurveOnSurface)& theEnt,
                                                 IGESData_IGESWriter&                   theIW) const
{
  theIW.Send(theEnt->CreationMode());
  theIW.Send(theEnt->Surface());
  theIW.Send(theEnt->CurveUV());
  theIW.Send(theEnt->Curve3D());
  theIW.Send(theEnt->PreferenceMode());
}

void IGESGeom_ToolCurveOnSurface::OwnShared(const Handle(IGESGeom_CurveOnSurface)& theEnt,
                                            Interface_EntityIterator&              theIter) const
{
  theIter.GetOneItem(theEnt->Surface());
  theIter.GetOneItem(theEnt->CurveUV());
  theIter.GetOneItem(theEnt->Curve3D());
}

Standard_Boolean IGESGeom_ToolCurveOnSurface::OwnCorrect(const Handle(IGESGeom_CurveOnSurface)& theEnt) const
{
  const Handle(IGESData_IGESEntity)& aCurve = theEnt->CurveUV();
  if (aCurve.IsNull() || aCurve->UseFlag() == 5)
    return Standard_False;
  // A curve of a parameter space has the use flag 5.
  aCurve->InitStatus(aCurve->BlankStatus(), aCurve->SubordinateStatus(), 5, aCurve->HierarchyStatus());
  return Standard_True;
}

IGESData_DirChecker IGESGeom_ToolCurveOnSurface::DirChecker(const Handle(IGESGeom_CurveOnSurface)&) const
{
  IGESData_DirChecker aDC(142, 0);
  aDC.Structure(IGESData_DefTypeVoid);
  aDC.LineFont(IGESData_DefTypeAny);
  aDC.Color(IGESData_DefTypeAny);
  aDC.UseFlagRequired(5);
  aDC.HierarchyStatusIgnored();
  return aDC;
}

void IGESGeom_ToolCurveOnSurface::OwnCheck(const Handle(IGESGeom_CurveOnSurface)& theEnt,
                                           const Interface_ShareTool&,
                                           Handle(Interface_Check)& theCheck) const
{
  if (theEnt->CurveUV().IsNull() && theEnt->Curve3D().IsNull())
    theCheck->SendFail(Message_Msg("XSTEP_134"));
}

void IGESGeom_ToolCurveOnSurface::OwnCopy(const Handle(IGESGeom_CurveOnSurface)& theFrom,
                                          const Handle(IGESGeom_CurveOnSurface)& theTo,
                                          Interface_CopyTool&                    theTC) const
{
  theTo->Init(theFrom->CreationMode(), IGESData_ToolHelpers::CopyEntity<IGESData_IGESEntity>(theFrom->Surface(), theTC),
              IGESData_ToolHelpers::CopyEntity<IGESData_IGESEntity>(theFrom->CurveUV(), theTC),
              IGESData_ToolHelpers::CopyEntity<IGESData_IGESEntity>(theFrom->Curve3D(), theTC),
              theFrom->PreferenceMode());
}

void IGESGeom_ToolCurveOnSurface::OwnDump(const Handle(IGESGeom_CurveOnSurface)& theEnt,
                                          const IGESData_IGESDumper&             theDumper,
                                          const Handle(Message_Messenger)&       theS,
                                          const Standard_Integer                 theLevel) const
{
  const Standard_Integer aMode = theEnt->CreationMode(), aPref = theEnt->PreferenceMode();
  theS << "IGESGeom_CurveOnSurface" << Message_EndLine << Message_EndLine;
  theS << "Creation Mode : " << aMode << "  i.e. "
       << (aMode >= 0 && aMode <= 3 ? THE_MODES[aMode] : " <Incorrect Value>") << Message_EndLine;
  theS << "The Surface on which the curve lies : ";
  IGESGeom_ToolSupport::DumpRef(theDumper, theS, theLevel, theEnt->Surface());
  theS << Message_EndLine << "The curve B (in the parametric space (u, v))  : ";
  IGESGeom_ToolSupport::DumpRef(theDumper, theS, theLevel, theEnt->CurveUV());
  theS << Message_EndLine << "The curve C (in the 3D Space) : ";
  IGESGeom_ToolSupport::DumpRef(theDumper, theS, theLevel, theEnt->Curve3D());
  theS << Message_EndLine;
  theS << "Preferred representation mode : " << aPref << "  i.e. "
       << (aPref >= 0 && aPref <= 3 ? THE_PREFERENCES[aPref] : " <Incorrect Value>") << Message_EndLine;
}
