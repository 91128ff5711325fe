/*
 * Carries the type 198 toroidal surface between its parameter list and the entity, and checks,
 * copies and prints it. The parameters run centre, axis, major radius, minor radius and, in form
 * 1, a reference direction at the end. Reading picks the form by its number; writing and copying
 * ask IsParametrised, and the dump tests the reference direction itself. OwnCheck ties form number
 * and parametrisation together and compares the radii.
 */
#include <IGESSolid_ToolToroidalSurface.hxx>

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

void IGESSolid_ToolToroidalSurface::ReadOwnParams(const Handle(IGESSolid_ToroidalSurface)& theEnt,
                                                  const Handle(IGESData_IGESReaderData)&   theIR,
                                                  IGESData_ParamReader&                    thePR) const
{
  const Handle(IGESGeom_Point)     aCenter = Values::ReadNamedRef<IGESGeom_Point>(thePR, theIR, "Center point");
  // The axis is read in both forms, so the form decides about the reference direction alone.
  const Handle(IGESGeom_Direction) anAxis  = Values::ReadNamedRef<IGESGeom_Direction>(thePR, theIR, "Axis direction");
  // A radius that fails to read stays 0.0, which OwnCheck reports as not positive.
  Standard_Real                    aMajor = 0.0, aMinor = 0.0;
  thePR.ReadReal(thePR.Current(), "Major Radius", aMajor);
  thePR.ReadReal(thePR.Current(), "Minor Radius", aMinor);
  Handle(IGESGeom_Direction) aRefDir;
  // Form 0 ends after the minor radius; asking for a fifth parameter there would add a fail, since
  // ReadNamedRef does not accept null by default.
  if (theEnt->FormNumber() == 1)
    aRefDir = Values::ReadNamedRef<IGESGeom_Direction>(thePR, theIR, "Reference direction");

  // Adds its fails to the reader's check without stopping, so the entity is filled even when its
  // directory entry is wrong.
  DirChecker(theEnt).CheckTypeAndForm(thePR.CCheck(), theEnt);
  theEnt->Init(aCenter, anAxis, aMajor, aMinor, aRefDir);
}

void IGESSolid_ToolToroidalSurface::WriteOwnParams(const Handle(IGESSolid_ToroidalSurface)& theEnt,
                                                   IGESData_IGESWriter&                     theIW) const
{
  theIW.Send(theEnt->Center());
  theIW.Send(theEnt->Axis());
  theIW.Send(theEnt->MajorRadius());
  theIW.Send(theEnt->MinorRadius());
  // The optional reference comes last, so the first four parameters keep their places in both
  // forms.
  if (theEnt->IsParametrised())
    theIW.Send(theEnt->ReferenceDir());
}

void IGESSolid_ToolToroidalSurface::OwnShared(const Handle(IGESSolid_ToroidalSurface)& theEnt,
                                              Interface_EntityIterator&                theIter) const
{
  theIter.GetOneItem(theEnt->Center());
  theIter.GetOneItem(theEnt->Axis());
  theIter.GetOneItem(theEnt->ReferenceDir());
}

IGESData_DirChecker IGESSolid_ToolToroidalSurface::DirChecker(const Handle(IGESSolid_ToroidalSurface)&) const
{
  // Accepts forms 0 and 1 and requires the subordinate status 1.
  return Values::SurfaceChecker(198, Standard_True);
}

void IGESSolid_ToolToroidalSurface::OwnCheck(const Handle(IGESSolid_ToroidalSurface)& theEnt,
                                             const Interface_ShareTool&,
                                             Handle(Interface_Check)& theCheck) const
{
  if (theEnt->MajorRadius() <= 0.0)
    theCheck->AddFail("Major Radius : Not Positive", "");
  if (theEnt->MinorRadius() <= 0.0)
    theCheck->AddFail("Minor Radius : Not Positive", "");
  // Equal radii are refused as well: major 5 with minor 5 fails, major 5 with minor 4.9 passes.
  // The tests are independent, so two radii left at 0 after failed reads give three fails: each is
  // not positive, and 0 is not less than 0.
  if (theEnt->MinorRadius() >= theEnt->MajorRadius())
    theCheck->AddFail("Minor Radius : Value not < Major radius", "");
  Values::CheckFormMismatch(theCheck, *theEnt, theEnt->IsParametrised());
}

void IGESSolid_ToolToroidalSurface::OwnCopy(const Handle(IGESSolid_ToroidalSurface)& theFrom,
                                            const Handle(IGESSolid_ToroidalSurface)& theTo,
                                            Interface_CopyTool&                      theTC) const
{
  // Null for an unparametrised surface, even if the source holds a reference direction.
  const Handle(IGESGeom_Direction) aRefDir = Values::CopyIf(theFrom->IsParametrised(), theFrom->ReferenceDir(), theTC);
  // Centre and axis are copied in both forms and become the images known to the copy tool, so the
  // new surface does not point into the source model.
  theTo->Init(IGESData_ToolHelpers::CopyEntity<IGESGeom_Point>(theFrom->Center(), theTC),
              IGESData_ToolHelpers::CopyEntity<IGESGeom_Direction>(theFrom->Axis(), theTC), theFrom->MajorRadius(),
              theFrom->MinorRadius(), aRefDir);
}

void IGESSolid_ToolToroidalSurface::OwnDump(const Handle(IGESSolid_ToroidalSurface)& theEnt,
                                            const IGESData_IGESDumper&               theDumper,
                                            const Handle(Message_Messenger)&         theS,
                                            const Standard_Integer                   theLevel) const
{
  theS << "IGESSolid_ToroidalSurface" << Message_EndLine;
  theS << "Center : ";
  IGESSolid_ToolHelpers::DumpRef(theDumper, theS, theLevel, theEnt->Center());
  theS << Message_EndLine << "Axis direction : ";
  IGESSolid_ToolHelpers::DumpRef(theDumper, theS, theLevel, theEnt->Axis());
  theS << Message_EndLine << "Major Radius : " << theEnt->MajorRadius() << "  Minor Radius : " << theEnt->MinorRadius()
       << Message_EndLine;
  // Chooses its text by whether this handle is null, so no test of IsParametrised is needed before
  // the call.
  Values::DumpParametrised(theDumper, theS, theLevel, theEnt->ReferenceDir());
}
