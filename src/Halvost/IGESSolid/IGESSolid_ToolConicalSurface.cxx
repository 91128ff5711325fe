#include <IGESSolid_ToolConicalSurface.hxx>

#include <IGESData_ToolHelpers.hxx>
#include <IGESData_IGESDumper.hxx>
#include <IGESData_IGESWriter.hxx>
#include <IGESData_ParamReader.hxx>
#include <IGESSolid_Directions.hxx>
#include <IGESSolid_ToolHelpers.hxx>
#include <IGESSolid_ToolValues.hxx>
#include <Interface_CopyTool.hxx>
#include <Interface_EntityIterator.hxx>

typedef IGESSolid_ToolValues Values;

void IGESSolid_ToolConicalSurface::ReadOwnParams(const Handle(IGESSolid_ConicalSurface)& theEnt,
                                                 const Handle(IGESData_IGESReaderData)&  theIR,
                                                 IGESData_ParamReader&                   thePR) const
{
  const Handle(IGESGeom_Point)     aPoint  = Values::ReadNamedRef<IGESGeom_Point>(thePR, theIR, "Point on axis");
  const Handle(IGESGeom_Direction) anAxis  = Values::ReadNamedRef<IGESGeom_Direction>(thePR, theIR, "Axis direction");
  Standard_Real                    aRadius = 0.0, anAngle = 0.0;
  thePR.ReadReal(thePR.Current(), "Radius", aRadius);
  thePR.ReadReal(thePR.Current(), "Semi-angle", anAngle);
  Handle(IGESGeom_Direction) aRefDir;
  if (theEnt->FormNumber() == 1)
    aRefDir = Values::ReadNamedRef<IGESGeom_Direction>(thePR, theIR, "Reference direction");

  DirChecker(theEnt).CheckTypeAndForm(thePR.CCheck(), theEnt);
  theEnt->Init(aPoint, anAxis, aRadius, anAngle, aRefDir);
}

void IGESSolid_ToolConicalSurface::WriteOwnParams(const Handle(IGESSolid_ConicalSurface)& theEnt,
                                                  IGESData_IGESWriter&                    theIW) const
{
  theIW.Send(theEnt->LocationPoint());
  theIW.Send(theEnt->Axis());
  theIW.Send(theEnt->Radius());
  theIW.Send(theEnt->SemiAngle());
  if (theEnt->IsParametrised())
    theIW.Send(theEnt->ReferenceDir());
}

void IGESSolid_ToolConicalSurface::OwnShared(const Handle(IGESSolid_ConicalSurface)& theEnt,
                                             Interface_EntityIterator&               theIter) const
{
  theIter.GetOneItem(theEnt->LocationPoint());
  theIter.GetOneItem(theEnt->Axis());
  theIter.GetOneItem(theEnt->ReferenceDir());
}

IGESData_DirChecker IGESSolid_ToolConicalSurface::DirChecker(const Handle(IGESSolid_ConicalSurface)&) const
{
  return Values::SurfaceChecker(194, Standard_True);
}

void IGESSolid_ToolConicalSurface::OwnCheck(const Handle(IGESSolid_ConicalSurface)& theEnt,
                                            const Interface_ShareTool&,
                                            Handle(Interface_Check)& theCheck) const
{
  if (theEnt->Radius() < 0.0)
    theCheck->AddFail("Radius : Value Negative", "");
  if (theEnt->SemiAngle() < 0.0 || theEnt->SemiAngle() > 90.0)
    theCheck->AddFail("Semi-angle : Value not in the range [0 - 90]", "");
  Values::CheckFormMismatch(theCheck, *theEnt, theEnt->IsParametrised());
}

void IGESSolid_ToolConicalSurface::OwnCopy(const Handle(IGESSolid_ConicalSurface)& theFrom,
                                           const Handle(IGESSolid_ConicalSurface)& theTo,
                                           Interface_CopyTool&                     theTC) const
{
  const Handle(IGESGeom_Direction) aRefDir = Values::CopyIf(theFrom->IsParametrised(), theFrom->ReferenceDir(), theTC);
  theTo->Init(IGESData_ToolHelpers::CopyEntity<IGESGeom_Point>(theFrom->LocationPoint(), theTC),
              IGESData_ToolHelpers::CopyEntity<IGESGeom_Direction>(theFrom->Axis(), theTC), theFrom->Radius(),
              theFrom->SemiAngle(), aRefDir);
}

void IGESSolid_ToolConicalSurface::OwnDump(const Handle(IGESSolid_ConicalSurface)& theEnt,
                                           const IGESData_IGESDumper&              theDumper,
                                           const Handle(Message_Messenger)&        theS,
                                           const Standard_Integer                  theLevel) const
{
  theS << "IGESSolid_ConicalSurface" << Message_EndLine;
  theS << "Point on axis  : ";
  IGESSolid_ToolHelpers::DumpRef(theDumper, theS, theLevel, theEnt->LocationPoint());
  theS << Message_EndLine << "Axis direction : ";
  IGESSolid_ToolHelpers::DumpRef(theDumper, theS, theLevel, theEnt->Axis());
  theS << Message_EndLine << "Radius         : " << theEnt->Radius() << "  Semi-angle     : " << theEnt->SemiAngle()
       << Message_EndLine;
  if (theEnt->IsParametrised())
  {
    theS << "Surface is Parametrised  -  Reference direction : " << Message_EndLine;
    IGESSolid_ToolHelpers::DumpRef(theDumper, theS, theLevel, theEnt->ReferenceDir());
    theS << Message_EndLine;
  }
  else
    theS << "Surface is UnParametrised" << Message_EndLine;
}
