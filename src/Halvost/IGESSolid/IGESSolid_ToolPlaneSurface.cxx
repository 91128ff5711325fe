#include <IGESSolid_ToolPlaneSurface.hxx>

#include <IGESData_ToolHelpers.hxx>
#include <Message_Msg.hxx>
#include <IGESData_IGESDumper.hxx>
#include <IGESData_IGESWriter.hxx>
#include <IGESData_ParamReader.hxx>
#include <IGESSolid_Directions.hxx>
#include <IGESSolid_ToolHelpers.hxx>
#include <IGESSolid_ToolValues.hxx>
#include <Interface_CopyTool.hxx>
#include <Interface_EntityIterator.hxx>

typedef IGESSolid_ToolValues Values;

void IGESSolid_ToolPlaneSurface::ReadOwnParams(const Handle(IGESSolid_PlaneSurface)&  theEnt,
                                               const Handle(IGESData_IGESReaderData)& theIR,
                                               IGESData_ParamReader&                  thePR) const
{
  const Handle(IGESGeom_Point)     aPoint  = Values::ReadKeyedRef<IGESGeom_Point>(thePR, theIR, "XSTEP_174");
  const Handle(IGESGeom_Direction) aNormal = Values::ReadKeyedRef<IGESGeom_Direction>(thePR, theIR, "XSTEP_175");
  Handle(IGESGeom_Direction)       aRefDir;
  if (theEnt->FormNumber() == 1)
    aRefDir = Values::ReadKeyedRef<IGESGeom_Direction>(thePR, theIR, "XSTEP_176");

  DirChecker(theEnt).CheckTypeAndForm(thePR.CCheck(), theEnt);
  theEnt->Init(aPoint, aNormal, aRefDir);
}

void IGESSolid_ToolPlaneSurface::WriteOwnParams(const Handle(IGESSolid_PlaneSurface)& theEnt,
                                                IGESData_IGESWriter&                  theIW) const
{
  theIW.Send(theEnt->LocationPoint());
  theIW.Send(theEnt->Normal());
  if (theEnt->IsParametrised())
    theIW.Send(theEnt->ReferenceDir());
}

void IGESSolid_ToolPlaneSurface::OwnShared(const Handle(IGESSolid_PlaneSurface)& theEnt,
                                           Interface_EntityIterator&             theIter) const
{
  theIter.GetOneItem(theEnt->LocationPoint());
  theIter.GetOneItem(theEnt->Normal());
  theIter.GetOneItem(theEnt->ReferenceDir());
}

IGESData_DirChecker IGESSolid_ToolPlaneSurface::DirChecker(const Handle(IGESSolid_PlaneSurface)&) const
{
  return Values::SurfaceChecker(190, Standard_False);
}

void IGESSolid_ToolPlaneSurface::OwnCheck(const Handle(IGESSolid_PlaneSurface)& theEnt,
                                          const Interface_ShareTool&,
                                          Handle(Interface_Check)& theCheck) const
{
  if (Values::FormMismatch(*theEnt, theEnt->IsParametrised()))
    theCheck->SendFail(Message_Msg("XSTEP_177"));
}

void IGESSolid_ToolPlaneSurface::OwnCopy(const Handle(IGESSolid_PlaneSurface)& theFrom,
                                         const Handle(IGESSolid_PlaneSurface)& theTo,
                                         Interface_CopyTool&                   theTC) const
{
  const Handle(IGESGeom_Direction) aRefDir = Values::CopyIf(theFrom->IsParametrised(), theFrom->ReferenceDir(), theTC);
  theTo->Init(IGESData_ToolHelpers::CopyEntity<IGESGeom_Point>(theFrom->LocationPoint(), theTC),
              IGESData_ToolHelpers::CopyEntity<IGESGeom_Direction>(theFrom->Normal(), theTC), aRefDir);
}

void IGESSolid_ToolPlaneSurface::OwnDump(const Handle(IGESSolid_PlaneSurface)& theEnt,
                                         const IGESData_IGESDumper&            theDumper,
                                         const Handle(Message_Messenger)&      theS,
                                         const Standard_Integer                theLevel) const
{
  theS << "IGESSolid_PlaneSurface" << Message_EndLine;
  theS << "Point on axis    : ";
  IGESSolid_ToolHelpers::DumpRef(theDumper, theS, theLevel, theEnt->LocationPoint());
  theS << Message_EndLine << "Normal direction : ";
  IGESSolid_ToolHelpers::DumpRef(theDumper, theS, theLevel, theEnt->Normal());
  theS << Message_EndLine;
  Values::DumpParametrised(theDumper, theS, theLevel, theEnt->ReferenceDir());
}
