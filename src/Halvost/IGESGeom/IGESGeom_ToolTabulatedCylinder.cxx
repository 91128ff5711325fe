/*
 * Carries a tabulated cylinder between its parameter list and the entity, as the directrix
 * reference followed by the X, Y and Z of the end point. Reading and writing must keep that order,
 * since nothing but position tells the values apart. The directrix is the only reference, so it
 * alone is given to the share iterator and the copy tool, while the point passes as bare
 * coordinates.
 */
#include <IGESGeom_ToolTabulatedCylinder.hxx>

#include <IGESData_ToolHelpers.hxx>
#include <IGESGeom_ToolHelpers.hxx>
#include <IGESGeom_ToolSupport.hxx>

void IGESGeom_ToolTabulatedCylinder::ReadOwnParams(const Handle(IGESGeom_TabulatedCylinder)& theEnt,
                                                   const Handle(IGESData_IGESReaderData)&    theIR,
                                                   IGESData_ParamReader&                     thePR) const
{
  Handle(IGESData_IGESEntity) aDirectrix;
  // Preset so that Init has a defined point even if the coordinates cannot be read.
  gp_XYZ                      anEnd(0.0, 0.0, 0.0);
  // A null pointer is not allowed here, yet a fail does not end the reading: aDirectrix is then
  // null and reaches Init so.
  IGESGeom_ToolSupport::ReadRef(thePR, theIR, "XSTEP_156", aDirectrix, Standard_False);
  IGESGeom_ToolHelpers::ReadXYZ(thePR, "XSTEP_157", anEnd);

  // Compares type and form with the rules of DirChecker; a mismatch goes into the reader's check,
  // and the entity is filled all the same.
  DirChecker(theEnt).CheckTypeAndForm(thePR.CCheck(), theEnt);
  theEnt->Init(aDirectrix, anEnd);
}

void IGESGeom_ToolTabulatedCylinder::WriteOwnParams(const Handle(IGESGeom_TabulatedCylinder)& theEnt,
                                                    IGESData_IGESWriter&                      theIW) const
{
  theIW.Send(theEnt->Directrix());
  // Three separate reals, in the order in which ReadOwnParams takes them back as one gp_XYZ.
  theIW.Send(theEnt->EndPoint().X());
  theIW.Send(theEnt->EndPoint().Y());
  theIW.Send(theEnt->EndPoint().Z());
}

void IGESGeom_ToolTabulatedCylinder::OwnShared(const Handle(IGESGeom_TabulatedCylinder)& theEnt,
                                               Interface_EntityIterator&                 theIter) const
{
  theIter.GetOneItem(theEnt->Directrix());
}

IGESData_DirChecker IGESGeom_ToolTabulatedCylinder::DirChecker(const Handle(IGESGeom_TabulatedCylinder)&) const
{
  // Type 122 with form 0 alone, as both bounds are 0.
  return IGESGeom_ToolSupport::GeometryChecker(122, 0, 0);
}

void IGESGeom_ToolTabulatedCylinder::OwnCheck(const Handle(IGESGeom_TabulatedCylinder)&,
                                              const Interface_ShareTool&,
                                              Handle(Interface_Check)&) const
{}

void IGESGeom_ToolTabulatedCylinder::OwnCopy(const Handle(IGESGeom_TabulatedCylinder)& theFrom,
                                             const Handle(IGESGeom_TabulatedCylinder)& theTo,
                                             Interface_CopyTool&                       theTC) const
{
  // The directrix is replaced by its counterpart in the copy; the coordinates depend on no other
  // entity and need no copy tool.
  theTo->Init(IGESData_ToolHelpers::CopyEntity<IGESData_IGESEntity>(theFrom->Directrix(), theTC),
              theFrom->EndPoint().XYZ());
}

void IGESGeom_ToolTabulatedCylinder::OwnDump(const Handle(IGESGeom_TabulatedCylinder)& theEnt,
                                             const IGESData_IGESDumper&                theDumper,
                                             const Handle(Message_Messenger)&          theS,
                                             const Standard_Integer                    theLevel) const
{
  theS << "IGESGeom_TabulatedCylinder" << Message_EndLine;
  theS << "Directrix       : ";
  // Level 4 and below give the directrix by its number, level 5 and above by its short form.
  IGESGeom_ToolSupport::DumpRef(theDumper, theS, theLevel, theEnt->Directrix());
  theS << Message_EndLine << "Terminate Point : ";
  IGESGeom_ToolHelpers::DumpPoint(theS, theLevel, *theEnt, theEnt->EndPoint().XYZ());
  theS << Message_EndLine;
}
