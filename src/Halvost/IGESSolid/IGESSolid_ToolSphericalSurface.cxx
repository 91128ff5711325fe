/*
 * Carries the type 196 spherical surface between its parameter list and the entity, and checks,
 * copies and prints it. The centre and the directions are references to other entities, so they
 * pass through the reader data, the shared list and the copy tool. Form 0 has a centre and a
 * radius; form 1 adds an axis and a reference direction. Reading goes by the form number, while
 * writing, copying and dumping go by IsParametrised, and OwnCheck reports when the two disagree.
 */
#include <IGESSolid_ToolSphericalSurface.hxx>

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

void IGESSolid_ToolSphericalSurface::ReadOwnParams(const Handle(IGESSolid_SphericalSurface)& theEnt,
                                                   const Handle(IGESData_IGESReaderData)&    theIR,
                                                   IGESData_ParamReader&                     thePR) const
{
  // A failed reference gives a null handle and a fail in the reader's check; reading goes on with
  // the next parameter.
  const Handle(IGESGeom_Point) aCenter = Values::ReadNamedRef<IGESGeom_Point>(thePR, theIR, "Center point");
  Standard_Real                aRadius = 0.0;
  thePR.ReadReal(thePR.Current(), "Radius", aRadius);
  Handle(IGESGeom_Direction) anAxis, aRefDir;
  // The form number comes from the directory entry, so it is already known here. In form 0 both
  // handles stay null and no direction parameter is looked for.
  if (theEnt->FormNumber() == 1)
  {
    anAxis  = Values::ReadNamedRef<IGESGeom_Direction>(thePR, theIR, "Axis direction");
    aRefDir = Values::ReadNamedRef<IGESGeom_Direction>(thePR, theIR, "Reference direction");
  }

  DirChecker(theEnt).CheckTypeAndForm(thePR.CCheck(), theEnt);
  theEnt->Init(aCenter, aRadius, anAxis, aRefDir);
}

void IGESSolid_ToolSphericalSurface::WriteOwnParams(const Handle(IGESSolid_SphericalSurface)& theEnt,
                                                    IGESData_IGESWriter&                      theIW) const
{
  theIW.Send(theEnt->Center());
  theIW.Send(theEnt->Radius());
  // Ends the list after two parameters for an unparametrised surface. If a form 0 entity counted
  // as parametrised, four would be written and two read back, which is the mismatch that OwnCheck
  // looks for.
  if (!theEnt->IsParametrised())
    return;
  theIW.Send(theEnt->Axis());
  theIW.Send(theEnt->ReferenceDir());
}

void IGESSolid_ToolSphericalSurface::OwnShared(const Handle(IGESSolid_SphericalSurface)& theEnt,
                                               Interface_EntityIterator&                 theIter) const
{
  // Lists the references whatever the form; after reading form 0 the two directions are null.
  theIter.GetOneItem(theEnt->Center());
  theIter.GetOneItem(theEnt->Axis());
  theIter.GetOneItem(theEnt->ReferenceDir());
}

IGESData_DirChecker IGESSolid_ToolSphericalSurface::DirChecker(const Handle(IGESSolid_SphericalSurface)&) const
{
  return Values::SurfaceChecker(196, Standard_True);
}

void IGESSolid_ToolSphericalSurface::OwnCheck(const Handle(IGESSolid_SphericalSurface)& theEnt,
                                              const Interface_ShareTool&,
                                              Handle(Interface_Check)& theCheck) const
{
  if (theEnt->Radius() <= 0.0)
    theCheck->AddFail("Radius : Not Positive", "");
  Values::CheckFormMismatch(theCheck, *theEnt, theEnt->IsParametrised());
  // Being parametrised does not imply that there is an axis: its read may have failed while the
  // surface still counts as parametrised.
  if (theEnt->IsParametrised() && theEnt->Axis().IsNull())
    theCheck->AddFail("Parametrised Spherical Surface : no Axis is defined", "");
}

void IGESSolid_ToolSphericalSurface::OwnCopy(const Handle(IGESSolid_SphericalSurface)& theFrom,
                                             const Handle(IGESSolid_SphericalSurface)& theTo,
                                             Interface_CopyTool&                       theTC) const
{
  // the axis belongs to the parametrisation
  const Standard_Boolean           aParam  = theFrom->IsParametrised();
  // An axis held by an unparametrised surface is dropped here, just as WriteOwnParams leaves it
  // out of the file.
  const Handle(IGESGeom_Direction) anAxis  = Values::CopyIf(aParam, theFrom->Axis(), theTC);
  const Handle(IGESGeom_Direction) aRefDir = Values::CopyIf(aParam, theFrom->ReferenceDir(), theTC);
  // The centre goes through the copy tool, so that the copy refers to the image of the point and
  // not to the point of the source model.
  theTo->Init(IGESData_ToolHelpers::CopyEntity<IGESGeom_Point>(theFrom->Center(), theTC), theFrom->Radius(), anAxis,
              aRefDir);
}

void IGESSolid_ToolSphericalSurface::OwnDump(const Handle(IGESSolid_SphericalSurface)& theEnt,
                                             const IGESData_IGESDumper&                theDumper,
                                             const Handle(Message_Messenger)&          theS,
                                             const Standard_Integer                    theLevel) const
{
  theS << "IGESSolid_SphericalSurface" << Message_EndLine;
  theS << "Center : ";
  // DumpRef does not end the line, so each call is followed by an explicit end of line.
  IGESSolid_ToolHelpers::DumpRef(theDumper, theS, theLevel, theEnt->Center());
  theS << Message_EndLine << "Radius : " << theEnt->Radius() << Message_EndLine;
  if (!theEnt->IsParametrised())
  {
    theS << "Surface is UnParametrised" << Message_EndLine;
    return;
  }
  theS << "Surface is Parametrised" << Message_EndLine << "Axis direction      : ";
  IGESSolid_ToolHelpers::DumpRef(theDumper, theS, theLevel, theEnt->Axis());
  theS << Message_EndLine << "Reference direction : ";
  IGESSolid_ToolHelpers::DumpRef(theDumper, theS, theLevel, theEnt->ReferenceDir());
  theS << Message_EndLine;
}
