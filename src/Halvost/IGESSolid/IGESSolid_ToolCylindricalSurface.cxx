#include <IGESSolid_ToolCylindricalSurface.hxx>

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

void IGESSolid_ToolCylindricalSurface::ReadOwnParams(const Handle(IGESSolid_CylindricalSurface)& theEnt,
                                                     const Handle(IGESData_IGESReaderData)&      theIR,
                                                     IGESData_ParamReader&                       thePR) const
{
  const Handle(IGESGeom_Point)     aPoint  = Values::ReadNamedRef<IGESGeom_Point>(thePR, theIR, "Point on axis");
  const Handle(IGESGeom_Direction) anAxis  = Values::ReadNamedRef<IGESGeom_Direction>(thePR, theIR, "Axis direction");
  Standard_Real                    aRadius = 0.0;
  thePR.ReadReal(thePR.Current(), "Radius", aRadius);
  Handle(IGESGeom_Direction) aRefDir;
  if (theEnt->FormNumber() == 1)
    aRefDir = Values::ReadNamedRef<IGESGeom_Direction>(thePR, theIR, "Reference direction");

  DirChecker(theEnt).CheckTypeAndForm(thePR.CCheck(), theEnt);
  theEnt->Init(aPoint, anAxis, aRadius, aRefDir);
}

void IGESSolid_ToolCylindricalSurface::WriteOwnParams(const Handle(IGESSolid_CylindricalSurface)& theEnt,
                                                      IGESData_IGESWriter&                        theIW) const
{
  theIW.Send(theEnt->LocationPoint());
  theIW.Send(theEnt->Axis());
  theIW.Send(theEnt->Radius());
  if (theEnt->IsParametrised())
    theIW.Send(theEnt->ReferenceDir());
}

void IGESSolid_ToolCylindricalSurface::OwnShared(const Handle(IGESSolid_CylindricalSurface)& theEnt,
                                                 Interface_EntityIterator&                   theIter) const
{
  theIter.GetOneItem(theEnt->LocationPoint());
  theIter.GetOneItem(theEnt->Axis());
  theIter.GetOneItem(theEnt->ReferenceDir());
}

IGESData_DirChecker IGESSolid_ToolCylindricalSurface::DirChecker(const Handle(IGESSolid_CylindricalSurface)&) const
{
  return Values::SurfaceChecker(192, Standard_True);
}

void IGESSolid_ToolCylindricalSurface::OwnCheck(const Handle(IGESSolid_CylindricalSurface)& theEnt,
                                                const Interface_ShareTool&,
                                                Handle(Interface_Check)& theCheck) const
{
  if (theEnt->Radius() <= 0.0)
    theCheck->AddFail("Radius : Value <= 0.0", "");
  Values::CheckFormMismatch(theCheck, *theEnt, theEnt->IsParametrised());
}

void IGESSolid_ToolCylindricalSurface::OwnCopy(const Handle(IGESSolid_CylindricalSurface)& theFrom,
                                               const Handle(IGESSolid_CylindricalSurface)& theTo,
                                               Interface_CopyTool&                         theTC) const
{
  const Handle(IGESGeom_Direction) aRefDir = Values::CopyIf(theFrom->IsParametrised(), theFrom->ReferenceDir(), theTC);
  theTo->Init(IGESData_ToolHelpers::CopyEntity<IGESGeom_Point>(theFrom->LocationPoint(), theTC),
              IGESData_ToolHelpers::CopyEntity<IGESGeom_Direction>(theFrom->Axis(), theTC), theFrom->Radius(), aRefDir);
}

void IGESSolid_ToolCylindricalSurface::OwnDump(const Handle(IGESSolid_CylindricalSurface)& theEnt,
                                               const IGESData_IGESDumper&                  theDumper,
                                               const Handle(Message_Messenger)&            theS,
                                               const Standard_Integer                      theLevel) const
{
  theS << "IGESSolid_CylindricalSurface" << Message_EndLine;
  theS << "Point on axis  : ";
  IGESSolid_ToolHelpers::DumpRef(theDumper, theS, theLevel, theEnt->LocationPoint());
  theS << Message_EndLine << "Axis direction : ";
  IGESSolid_ToolHelpers::DumpRef(theDumper, theS, theLevel, theEnt->Axis());
  theS << Message_EndLine << "Radius         : " << theEnt->Radius() << Message_EndLine;
  Values::DumpParametrised(theDumper, theS, theLevel, theEnt->ReferenceDir());
}
